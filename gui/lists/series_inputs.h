// The inputs of the list window's series list (the team list shares the
// first two): the race selection text `EditWfs`, typed or chosen in the race
// selection dialog (TRG_SelectWfs.h) that a double click on it or its button
// opens; the discards; and the press report's command with the number of
// boats it names per group.
#pragma once

#include "core/lists/list_view_settings.h"
#include "gui/base/window_services.h"

class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;

namespace trg::gui {

struct SeriesInputs {
  QWidget* panel = nullptr;
  QLineEdit* races = nullptr;  // a choice made in the dialog ends its editing (editingFinished)
  QSpinBox* discards = nullptr;
  QWidget* pressPanel = nullptr;
  QSpinBox* pressCount = nullptr;  // "Teilnehmer"
  QPushButton* press = nullptr;    // "Pressebericht"
};

// The dialog lists the races of `services.store`; `services` outlives the panel.
SeriesInputs BuildSeriesInputs(const WindowServices& services, QWidget* parent);

// The races, the discards (0 to `raceCount`) and the press report's count
// of `settings` shown, and read back into `settings`.
void ShowSeriesInputs(const SeriesInputs& inputs, const core::ListViewSettings& settings, int raceCount);
void ReadSeriesInputs(const SeriesInputs& inputs, core::ListViewSettings& settings);

}  // namespace trg::gui
