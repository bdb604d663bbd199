// `TtrgTeam`: the team window. It lists the teams (the names entries carry
// in "Mannschaftskennung") and every entry with a check box: checking puts
// the boat into the selected team. The rules are in core/entries/teams.
#pragma once

#include "gui/base/store_window.h"
#include "gui/base/window_services.h"

#include <QWidget>

#include <memory>

namespace trg::gui {

// The dialogs ask for a new team's name.
using TeamContext = WindowServices;

class TtrgTeam final : public StoreWindow {
  Q_OBJECT

 public:
  explicit TtrgTeam(TeamContext context, QWidget* parent = nullptr);
  ~TtrgTeam() override;

  // Reads teams and entries again; done on every activation.
  void reload() override;

 protected:
  void firstShown() override;

 private:
  class Private;
  std::unique_ptr<Private> d;
};

}  // namespace trg::gui
