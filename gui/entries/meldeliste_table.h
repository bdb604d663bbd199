// The entry window's page "Tabellen Ansicht": the entries of one group or
// all in a read-only table whose columns follow the field switches and the
// handicap columns ticked on the settings page.
#pragma once

#include "gui/entries/meldeliste_shared.h"

#include <QString>
#include <QWidget>

class QComboBox;
class QTableWidget;

namespace trg::gui {

class MeldelisteTablePage final : public QWidget {
 public:
  MeldelisteTablePage(MeldelisteShared& shared, QWidget* parent);

  // The group box ("All" and the groups) and the sorts, from the store.
  void rebuildChoices();
  // The left list's sort chosen: the table takes it too.
  void followSort(int index);
  void rebuild();

  // The row the cursor is on (-1: none) and the entry of a row.
  int currentRow() const;
  int rowCount() const;
  QString idAt(int row) const;
  void setCurrentRow(int row);

 private:
  MeldelisteShared& s_;
  QComboBox* group_ = nullptr;
  QComboBox* sort_ = nullptr;
  QTableWidget* table_ = nullptr;
  bool sizingColumns_ = false;  // the table sizes its columns itself
};

}  // namespace trg::gui
