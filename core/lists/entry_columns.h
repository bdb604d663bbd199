// The columns of the entry lists: which columns a list part has, from the
// data-field boxes, the grouping and the group of the part, and the text of
// each cell for an entry. Internal to the entry list builder (entry_lists.h).
#pragma once

#include "core/lists/flag_picture.h"
#include "core/lists/list_columns.h"
#include "core/lists/list_page.h"
#include "core/lists/list_view_settings.h"
#include "core/store/race_file.h"

#include <QLocale>
#include <QString>
#include <vector>

namespace trg::core {

struct EntryColumn {
  QString Name;  // header text
  ColumnKind kind = ColumnKind::ID;
  int index = 0;
};

// One table of an entry list: all entries (no group) or one group's.
struct EntryListPart {
  QString groupId;
  int race = 0;  // the race of the list part; 0 for none
};

// The columns of a list part, descriptor 0 the hidden "ID".
std::vector<EntryColumn> EntryColumns(const TData_RaceFile& store, const ListViewSettings& settings,
                                      const EntryListPart& part);

// True for the columns whose cells stand centred.
bool CentredEntryColumn(const EntryColumn& column);

class EntryCells {
 public:
  EntryCells(const TData_RaceFile& store, const ListPage& page, EntryListPart part);

  // The cell of `column` for entry `id`, escaped for the page in HTML mode.
  // `rowNumber` counts the table's rows from 1; `kangaroo` is the entry's
  // start time cell of a kangaroo list.
  QString cell(const EntryColumn& column, const QString& id, int rowNumber, const QString& kangaroo) const;
  // An amount in the system's currency form with two decimals.
  QString money(double amount) const;
  // The sums of the due and paid cells written so far.
  double dueTotal() const { return dueTotal_; }
  double paidTotal() const { return paidTotal_; }

 private:
  QString entry(const QString& id, QStringView key, int idx1 = 0, int idx2 = 0) const;
  // The cells below differ from the result lists' on purpose: the entry
  // list is the office's address and check list.
  QString helmCell(const QString& id) const;
  // The national licence and the ISAF one, the crew's below (the result
  // lists show the ISAF one alone).
  QString accreditationCell(const QString& id) const;
  // The certificate's numbers by the group's calculation kind (the result
  // lists show what the race was scored with).
  QString handicapCell(const QString& header, const QString& id) const;
  QString orcClubCell(const QString& id) const;
  QString orcIntCell(const QString& id) const;
  QString orcFleetCell(const QString& id) const;
  // The group the boat sails in, the released one in a special race (the
  // result lists name every group).
  QString groupsCell(const QString& id) const;
  QString sep() const { return page_.cellBreak(); }

  mutable double dueTotal_ = 0;
  mutable double paidTotal_ = 0;
  const TData_RaceFile& store_;
  const ListPage& page_;
  EntryListPart part_;
  int certificateRace_;
  QString dateFormat_;
  QLocale locale_;
  QString currencySymbol_;
  EntryDataCells data_;
};

}  // namespace trg::core
