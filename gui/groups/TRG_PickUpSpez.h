// `TTRGPickUpSpez` ("PickUp Wertung"): the source groups of a pick-up group,
// race by race, one check list per race. Every check is stored at once
// (core/groups/pickup_choices.h).
#pragma once

#include "core/scoring/race_labels.h"
#include "gui/base/store_window.h"
#include "gui/base/window_services.h"

#include <QWidget>

#include <memory>

class QListWidget;

namespace trg::gui {

struct PickUpSpezContext : WindowServices {
  core::Language language = core::Language::German;
};

class TTRGPickUpSpez final : public StoreWindow {
  Q_OBJECT

 public:
  explicit TTRGPickUpSpez(PickUpSpezContext context, QWidget* parent = nullptr);
  ~TTRGPickUpSpez() override;

  // Refills the group list and the race lists; done on every activation.
  void reload() override;

 protected:
  // The race lists follow the height of their area.
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool closing() override;

 private:
  struct Controls;
  void build();
  void showRaces();
  // The race lists as high as the area that holds them.
  void fitRaceLists();
  QString chosenGroup() const;
  void checked(QObject* sender);

  PickUpSpezContext context_;
  std::unique_ptr<Controls> ui;
  bool loading_ = false;
};

}  // namespace trg::gui
