// `TTRGEntscheidung`: the jury's decisions. A decision on one boat's result
// in one race is previewed first (each group's series without and with it,
// side by side, boats whose rank changes marked), then applied as one
// change with its hearing number; below, the jury's list, printable. The
// rules are in core/races/jury_decision.h and core/lists/jury_list.h.
#pragma once

#include "core/races/jury_decision.h"
#include "gui/base/store_window.h"
#include "gui/base/window_services.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace trg::gui {

struct EntscheidungContext : WindowServices {
  std::function<void()> changed;  // after a decision was applied
};

class TTRGEntscheidung final : public StoreWindow {
  Q_OBJECT

 public:
  explicit TTRGEntscheidung(EntscheidungContext context, QWidget* parent = nullptr);
  ~TTRGEntscheidung() override;

  // The races and the jury's list from the store; done on every activation.
  void reload() override;

 private:
  struct Controls;
  void build();
  // The decision the controls describe; nothing (after saying why) when
  // they describe none.
  std::optional<core::JuryDecision> decision();
  void preview();
  void apply();
  void print();
  void showPreview(const std::vector<core::GroupPreview>& groups);
  void showList();

  std::unique_ptr<Controls> ui;
  EntscheidungContext context_;
};

}  // namespace trg::gui
