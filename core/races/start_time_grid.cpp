/*
 * Builds the start-time grid from the store, checks what is typed into its cells, and writes the
 * grid back. ReadStartTimeGrid fills a table of rows by races + 1 columns: captions in column 0,
 * four race rows, then one row per scoring group. Group cells hold "***" where the group does not
 * start and "undefiniert" where it has no offset. Edited cells go through CheckStartTimeCell,
 * which decides the shown text and the red mark. WriteStartTimeGrid joins date and time per race
 * and converts each group cell again, never writing "***" cells.
 */
#include "core/races/start_time_grid.h"

#include "core/base/edit_masks.h"
#include "core/base/trg_datetime.h"
#include "core/base/value_text.h"
#include "core/store/master_data.h"
#include "core/store/race_file_lists.h"

namespace trg::core {
namespace {

// 23:59:59 in seconds; longer offsets are capped to it, e.g. a stored 30-hour offset shows
// 23:59:59.
constexpr std::int64_t kLastSecondOfDay = 86399;

// An offset cell as shown: "undefiniert" for none. A zero offset shows as
// such: the engine scores only groups with an offset, so writing the grid
// back must not turn a start with the race into none.
QString offsetCellText(const QString& stored) {
  std::int64_t seconds = 0;
  if (stored.trimmed().isEmpty() || TimeTextToSeconds(stored, seconds) != 0) {
    return kUndefinedCell.toString();
  }
  return SecondsToTimeText(std::min(seconds, kLastSecondOfDay));
}

}  // namespace

bool GroupStartsInRace(const TData_RaceFile& store, const QString& group, int race) {
  const QString included = store.Getkey(group, u"includes", 0, 0).trimmed();
  // An empty "includes" and "0" both count as including no group; any other value hides the
  // group's offset cell as "***".
  return GroupSailsRace(store, group, race) && (included.isEmpty() || included == u"0");
}

bool StartTimeGrid::editable(int row, int column) const {
  // Only rows from the start date down and race columns; captions, label and name rows, and "***"
  // cells cannot be edited.
  return row >= kDateRow && row < rows() && column >= 1 && column <= races() && cell(row, column) != kNotStartingCell;
}

std::optional<QString> StartTimeGrid::copyIntoColumn(int row, int column) {
  // Only group rows qualify. "***" cells are skipped, so groups not starting in the race stay that
  // way.
  if (row < kFirstGroupRow || row >= rows() || column < 1 || column > races()) {
    return QStringLiteral("Kopieren nur in der rel. Startverschiebung möglich!");
  }
  const QString value = cell(row, column);
  for (int target = kFirstGroupRow; target < rows(); ++target) {
    if (cell(target, column) != kNotStartingCell) {
      setCell(target, column, value);
    }
  }
  return std::nullopt;
}

void StartTimeGrid::copyIntoRow(int row, int column) {
  // Any row below the label row qualifies, including the name, date and time rows; "***" cells are
  // skipped as in copyIntoColumn.
  if (row <= kLabelRow || row >= rows() || column < 1 || column > races()) {
    return;
  }
  const QString value = cell(row, column);
  for (int target = 1; target <= races(); ++target) {
    if (cell(row, target) != kNotStartingCell) {
      setCell(row, target, value);
    }
  }
}

StartTimeGrid ReadStartTimeGrid(const TData_RaceFile& store, Language language) {
  StartTimeGrid grid;
  TData_Wertungsgruppenliste groups(store);
  groups.GetWertungsgruppenListe({}, {}, false, {}, 0, 0);
  const int races = store.AnzWf();
  // The default grid has rows() 0 and races() 0, which hides it.
  if (groups.anzahl() == 0 || races == 0) {
    return grid;
  }
  const QString dateFormat = DateFormatOf(store);
  grid.groupIds_ = groups.ids();
  // Each row gets races + 1 cells, so race r sits in column r and column 0 holds the caption.
  grid.cells_.assign(StartTimeGrid::kFirstGroupRow + groups.anzahl(), QStringList(races + 1));
  grid.cells_[StartTimeGrid::kLabelRow][0] = QStringLiteral("Wettfahrt:");
  grid.cells_[StartTimeGrid::kNameRow][0] = QStringLiteral("Wf-Name:");
  grid.cells_[StartTimeGrid::kDateRow][0] = QStringLiteral("Start-Tag:");
  grid.cells_[StartTimeGrid::kTimeRow][0] = QStringLiteral("Start-Zeit:");
  for (int k = 0; k < groups.anzahl(); ++k) {
    grid.cells_[StartTimeGrid::kFirstGroupRow + k][0] = store.Getkey(groups.id(k), u"Name", 0, 0);
  }
  for (int race = 1; race <= races; ++race) {
    const DateAndTime start =
        DisplayedDateAndTime(store.Getkey(kMasterDataSection, u"wettfahrtstart", race, 0), dateFormat);
    grid.cells_[StartTimeGrid::kLabelRow][race] = RaceLabel(store, race, language);
    grid.cells_[StartTimeGrid::kNameRow][race] = store.Getkey(kMasterDataSection, u"wettfahrtname", race, 0);
    grid.cells_[StartTimeGrid::kDateRow][race] = start.date;
    // A race with no stored start time shows midnight, so writing back stores 00:00:00.
    grid.cells_[StartTimeGrid::kTimeRow][race] = start.time.isEmpty() ? QStringLiteral("00:00:00") : start.time;
    for (int k = 0; k < groups.anzahl(); ++k) {
      const QString& group = grid.groupIds_[k];
      grid.cells_[StartTimeGrid::kFirstGroupRow + k][race] =
          GroupStartsInRace(store, group, race) ? offsetCellText(store.Getkey(group, u"RelStartzeit", race, 0))
                                                : kNotStartingCell.toString();
    }
  }
  return grid;
}

CheckedCell CheckStartTimeCell(int row, const QString& text, QStringView dateFormat) {
  // Placeholders and the label and name rows pass unchanged and are never marked red.
  if (text == kUndefinedCell || text == kNotStartingCell || row < StartTimeGrid::kDateRow) {
    return {text, false};
  }
  if (row == StartTimeGrid::kDateRow) {
    QString stored;
    // A blank date mask clears the date without a red mark. A date that does not convert stays as
    // typed and red, and a good one is reshown in dateFormat.
    if (IsBlankMaskText(text)) {
      return {QString(), false};
    }
    const bool valid = DateTextToFileForm(text, stored) == 0;
    return {valid ? DateTextToDisplay(text, dateFormat) : text, !valid};
  }
  if (row == StartTimeGrid::kTimeRow) {
    const std::optional<QString> stored = StoredTimeOfDay(text);
    if (!stored) {
      // A time that does not read shows "undefiniert", red unless the box was left blank.
      return {kUndefinedCell.toString(), !IsBlankMaskText(text)};
    }
    return {*stored, false};
  }
  if (IsBlankMaskText(text)) {
    return {kUndefinedCell.toString(), false};
  }
  // An offset typed "0:05" is five minutes.
  if (const std::optional<QString> stored = TypedDurationToFileForm(text)) {
    return {*stored, false};
  }
  std::int64_t seconds = 0;
  // Text that is no duration but reads as a time beyond a day shows 23:59:59; anything else shows
  // 0:00:00. Both are red.
  if (TimeTextToSeconds(text, seconds) == 0 && seconds > kLastSecondOfDay) {
    return {QStringLiteral("23:59:59"), true};
  }
  return {QStringLiteral("0:00:00"), true};
}

QString StartTimeEditMask(const TData_RaceFile& store, int row, int race) {
  if (row == StartTimeGrid::kDateRow) {
    return DateEditMask(DateFormatOf(store));
  }
  const bool oneDay = IsOneDayRace(store, race);
  // Over several days the hours run past 24.
  return oneDay ? TimeEditMask() : QStringLiteral("999:99:99;_");
}

void WriteStartTimeGrid(TData_RaceFile& store, const StartTimeGrid& grid) {
  for (int race = 1; race <= grid.races(); ++race) {
    // Date and time rows are joined into one stored start per race.
    store.Setkey(kMasterDataSection, u"wettfahrtstart", race, 0,
                 StoredDateAndTime(grid.cell(StartTimeGrid::kDateRow, race), grid.cell(StartTimeGrid::kTimeRow, race)));
    for (int k = 0; k < grid.groupIds().size(); ++k) {
      const QString& text = grid.cell(StartTimeGrid::kFirstGroupRow + k, race);
      if (text == kNotStartingCell) {
        continue;
      }
      QString offset;
      // "undefiniert" and blank cells store an empty offset. Other text is checked as a group cell
      // and converted again, and a failed conversion stores empty.
      if (text != kUndefinedCell && !IsBlankMaskText(text)) {
        const CheckedCell checked = CheckStartTimeCell(StartTimeGrid::kFirstGroupRow + k, text, {});
        offset = TypedDurationToFileForm(checked.text).value_or(QString());
      }
      store.Setkey(grid.groupIds()[k], u"RelStartzeit", race, 0, offset);
    }
  }
}

}  // namespace trg::core
