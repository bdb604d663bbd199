// `TTRGSelectWfs`: the race selection dialog of the list window. It lists
// every race of the regatta with a tick, ticks the races a race selection
// text picks and gives the ticked ones back as such a text
// (core/store/race_list.h), for the text field `EditWfs` of the series
// list.
#pragma once

#include "gui/base/window_services.h"

#include <QDialog>

class QListWidget;

namespace trg::gui {

class TTRGSelectWfs final : public QDialog {
  Q_OBJECT

 public:
  TTRGSelectWfs(const WindowServices& services, const QString& selection, QWidget* parent = nullptr);

  // The ticked races as a race selection text ("1-3,5").
  QString selection() const;

 private:
  const WindowServices& services_;
  QListWidget* races_ = nullptr;
};

}  // namespace trg::gui
