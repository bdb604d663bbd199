// The entry window's page "Crew": one row of edits per crew member of the
// entry shown, at least the crew minimum, with the club look-up and the
// member search.
#pragma once

#include "gui/entries/meldeliste_shared.h"

#include <QWidget>

class QGridLayout;
class QPushButton;

namespace trg::gui {

class MeldelisteCrewPage final : public QWidget {
 public:
  MeldelisteCrewPage(MeldelisteShared& shared, QWidget* parent);

  // The rows of the entry shown, built again.
  void showEntry();
  void applySwitches();

 private:
  void showRows();
  void addRow(int row, const bool shown[]);
  void deleteRow(int row);
  void openClubs(int row);

  MeldelisteShared& s_;
  bool loading_ = false;
  int rowCount_ = 0;
  QWidget* rows_ = nullptr;
  QGridLayout* grid_ = nullptr;
  QPushButton* memberSearch_ = nullptr;
};

}  // namespace trg::gui
