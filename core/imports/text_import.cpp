// The column table: each column has a German and an English name and fills
// one entry key at (idx1, 0); a few columns combine their value with another
// one of the same line (nation and sail number in one cell, a crew member's
// first name put before the surname). Either name finds its column, and no
// name of one language is another column's name in the other, so a name
// means the same whatever the language; the German name is the one kept.
// Names are looked up once per import, not once per cell.
#include "core/imports/text_import.h"

#include "core/base/value_text.h"

#include <QHash>

#include <array>
#include <string>

namespace trg::core {
namespace {

// Tells putCell how to write a cell: Plain as it stands, NationAndSail split into two keys, Tcf
// only when it reads as a number, and CrewFirstName put before the surname already planned.
enum class ColumnKind { Plain, NationAndSail, Tcf, CrewFirstName };

struct TextColumn {
  const char16_t* german;
  const char16_t* english;
  const char16_t* key;
  int idx1;
  ColumnKind kind;
};

// The table's size bounds the settings positions IMPTXT0I onward. Some columns share a key:
// "Bootsfarbe" and "Schiffsfarbe", and the two helm first-name spellings. When a file maps both
// columns of a pair, the cell further right replaces the other through PutValue.
constexpr TextColumn kColumns[] = {
    {u"Nation", u"Nation", u"Nation", 0, ColumnKind::Plain},
    {u"Startnr", u"Start#", u"StartNr", 0, ColumnKind::Plain},
    {u"Segelnr", u"Sail#", u"SegelNr", 0, ColumnKind::Plain},
    {u"Nat+Segelnr", u"Nat+Sailn#", u"", 0, ColumnKind::NationAndSail},
    {u"Eigner", u"Owner", u"Eigner", 0, ColumnKind::Plain},
    {u"Steuerm.Name", u"Helmsman", u"Steuermann", 0, ColumnKind::Plain},
    {u"Akkreditierung", u"Accreditation", u"CrewAkreditierungen", 0, ColumnKind::Plain},
    {u"Jahrgang", u"Age", u"SteuermannJG", 0, ColumnKind::Plain},
    {u"Club-Nr", u"Club#", u"Club", 0, ColumnKind::Plain},
    {u"Club-Kz", u"Club-Code", u"ClubKz", 0, ColumnKind::Plain},
    {u"Home", u"Home", u"Herkunft", 0, ColumnKind::Plain},
    {u"Meldedatum", u"Reg.-Date", u"Meldedatum", 0, ColumnKind::Plain},
    {u"Bootsklasse", u"Class", u"Bootsklasse", 0, ColumnKind::Plain},
    {u"Bootsname", u"Boatname", u"Bootsname", 0, ColumnKind::Plain},
    {u"LoA", u"LoA", u"Bootslaenge", 0, ColumnKind::Plain},
    {u"Bootsfarbe", u"Color of Boat", u"Bootsfarbe", 0, ColumnKind::Plain},
    {u"Strasse", u"Street", u"Strasse", 0, ColumnKind::Plain},
    {u"Plz", u"Zip-Code", u"PLZ", 0, ColumnKind::Plain},
    {u"Ort", u"City", u"Ort", 0, ColumnKind::Plain},
    {u"Land", u"Country", u"Land", 0, ColumnKind::Plain},
    {u"E-Mail", u"E-Mail", u"Email", 0, ColumnKind::Plain},
    {u"Yardstick", u"Yardstick", u"Yardstick", 0, ColumnKind::Plain},
    {u"Schiffsfarbe", u"Color of Ship", u"Bootsfarbe", 0, ColumnKind::Plain},
    {u"VS-Name #1", u"Name Team #1", u"Vorschoter", 1, ColumnKind::Plain},
    {u"VS-Club #1", u"Club Team #1", u"VorschoterClubKz", 1, ColumnKind::Plain},
    {u"VS-Jahrgang #1", u"Age Team #1", u"VorschoterJG", 1, ColumnKind::Plain},
    {u"VS.Name #2", u"Name Team #2", u"Vorschoter", 2, ColumnKind::Plain},
    {u"VS-Club #2", u"Club Team #2", u"VorschoterClubKz", 2, ColumnKind::Plain},
    {u"VS-Jahrgang #2", u"Age Team #2", u"VorschoterJG", 2, ColumnKind::Plain},
    {u"VS-Akkreditierung #1", u"Accreditation Team #1", u"CrewAkreditierungen", 1, ColumnKind::Plain},
    {u"VS-Akkreditierung #2", u"Accreditation Team #2", u"CrewAkreditierungen", 2, ColumnKind::Plain},
    {u"Team", u"Team", u"Mannschaftskennung", 0, ColumnKind::Plain},
    {u"amtl. Kz", u"Official Reg.", u"AmtKennz", 0, ColumnKind::Plain},
    {u"Memo", u"Memo", u"Notiz", 0, ColumnKind::Plain},
    {u"TCF", u"TCF", u"TCFScoringFactor", 0, ColumnKind::Tcf},
    {u"Steuerm.Vorname", u"Helmsman Firstname", u"Steuermann", 1, ColumnKind::Plain},
    {u"VS-Vorname #1", u"Firstname Team #1", u"Vorschoter", 1, ColumnKind::CrewFirstName},
    {u"VS-Vorname #2", u"Firstname Team #2", u"Vorschoter", 2, ColumnKind::CrewFirstName},
    {u"Tel", u"Phone", u"Telefon", 0, ColumnKind::Plain},
    {u"Mobil", u"Mobile", u"Mobiltelefon", 0, ColumnKind::Plain},
    {u"Clubname-lang", u"Clubname-long", u"ClubLangname", 0, ColumnKind::Plain},
    {u"VS-Name #3", u"Name Team #3", u"Vorschoter", 3, ColumnKind::Plain},
    {u"VS-Club #3", u"Club Team #3", u"VorschoterClubKz", 3, ColumnKind::Plain},
    {u"VS-Jahrgang #3", u"Age Team #3", u"VorschoterJG", 3, ColumnKind::Plain},
    {u"VS-Name #4", u"Name Team #4", u"Vorschoter", 4, ColumnKind::Plain},
    {u"VS-Club #4", u"Club Team #4", u"VorschoterClubKz", 4, ColumnKind::Plain},
    {u"VS-Jahrgang #4", u"Age Team #4", u"VorschoterJG", 4, ColumnKind::Plain},
    {u"Steuerm. Vorname", u"Helmsman First Name", u"Steuermann", 1, ColumnKind::Plain},
    {u"VS-Vorname #3", u"Firstname Team #3", u"Vorschoter", 3, ColumnKind::CrewFirstName},
    {u"VS-Vorname #4", u"Firstname Team #4", u"Vorschoter", 4, ColumnKind::CrewFirstName},
    {u"VS-Akkreditierung #3", u"Accreditation Team #3", u"CrewAkreditierungen", 3, ColumnKind::Plain},
    {u"VS-Akkreditierung #4", u"Accreditation Team #4", u"CrewAkreditierungen", 4, ColumnKind::Plain},
    {u"bezahlt", u"Paid", u"Meldung_AmountPaid", 0, ColumnKind::Plain},
};

// Compares against both names regardless of case, and the first match in table order wins. A name
// no column has, or an empty one, gives nullptr.
const TextColumn* columnNamed(const QString& name) {
  for (const TextColumn& column : kColumns) {
    if (name.compare(QStringView(column.german), Qt::CaseInsensitive) == 0 ||
        name.compare(QStringView(column.english), Qt::CaseInsensitive) == 0) {
      return &column;
    }
  }
  return nullptr;
}

void putCell(QList<EntryValue>& values, const TextColumn& column, const QString& cell) {
  // The table's texts live for the whole run: the key needs no copy, and a
  // file holds thousands of cells.
  const QString key =
      QString::fromRawData(reinterpret_cast<const QChar*>(column.key), std::char_traits<char16_t>::length(column.key));
  switch (column.kind) {
    case ColumnKind::Plain:
      PutValue(values, key, column.idx1, cell);
      return;
    case ColumnKind::NationAndSail: {
      // Splits at the first blank. "GER 1234" gives "GER" and "1234", and "GER 12 A" gives "GER"
      // and "12 A". A cell without a blank becomes the nation alone, with an empty sail number.
      const qsizetype blank = cell.indexOf(u' ');
      PutValue(values, QStringLiteral("Nation"), 0, blank < 0 ? cell : cell.left(blank).trimmed());
      PutValue(values, QStringLiteral("SegelNr"), 0, blank < 0 ? QString() : cell.mid(blank + 1).trimmed());
      return;
    }
    case ColumnKind::Tcf: {
      double factor = 0;
      // When TryTextToFloat returns 0, the cell's own text is kept rather than the parsed number;
      // any other result plans an empty value.
      PutValue(values, key, column.idx1, TryTextToFloat(cell, factor) == 0 ? cell : QString());
      return;
    }
    case ColumnKind::CrewFirstName:
      // Joins with what the surname column planned, so "Anna" before "Meyer" gives "Anna Meyer".
      // This needs the surname column to the left in the file; a surname cell further right
      // replaces the joined value.
      PutValue(values, key, column.idx1, (cell + u' ' + PlannedValue(values, key, column.idx1)).trimmed());
      return;
  }
}

const QString kSettingsSection = QStringLiteral("IMPORT");

// Position 3 gives "IMPTXT3I".
QString columnKey(int position) { return QStringLiteral("IMPTXT%1I").arg(position); }

}  // namespace

// Both lists are built once, in table order. Any language other than English gets the German list.
const QStringList& TextColumnNames(Language language) {
  static const std::array<QStringList, 2> names{TableTexts(kColumns, &TextColumn::german),
                                                TableTexts(kColumns, &TextColumn::english)};
  return names[language == Language::English ? 1 : 0];
}

// A name in either language gives the German name, which is the form that settings and column
// lists keep.
std::optional<QString> TextColumnNamed(const QString& name) {
  const TextColumn* column = columnNamed(name);
  return column == nullptr ? std::nullopt : std::optional<QString>(QString::fromUtf16(column->german));
}

// An unknown name comes back as it was given.
QString TextColumnName(const QString& name, Language language) {
  const TextColumn* column = columnNamed(name);
  if (column == nullptr) {
    return name;
  }
  return QString::fromUtf16(language == Language::English ? column->english : column->german);
}

// Indexes 0 to 3 give tab, comma, semicolon and space. Any index outside that range falls back to
// tab.
QChar TextSeparator(int index) {
  constexpr char16_t separators[kTextSeparatorCount] = {u'\t', u',', u';', u' '};
  return index >= 0 && index < kTextSeparatorCount ? QChar(separators[index]) : QChar(u'\t');
}

// Case does not matter, so "Comma" gives 1.
std::optional<int> TextSeparatorNamed(QStringView name) {
  constexpr QStringView names[kTextSeparatorCount] = {u"tab", u"comma", u"semicolon", u"space"};
  for (int index = 0; index < kTextSeparatorCount; ++index) {
    if (name.compare(names[index], Qt::CaseInsensitive) == 0) {
      return index;
    }
  }
  return std::nullopt;
}

// Cells are cut at each separator that lies outside a qualified part. Blanks before a cell are
// skipped unless blank is the separator, and a doubled qualifier stands for one. Text after the
// closing qualifier, up to the next separator, is appended. With "," and '"', the line a, "b,c"
// ,"x""y" gives three cells: a, then b,c, then x"y. An unclosed qualifier reads to the end of the
// line and sets unclosed.
SplitLine SplitTextLine(QStringView line, QChar separator, QChar qualifier) {
  SplitLine split;
  split.cells.reserve(line.count(separator) + 1);
  qsizetype at = 0;
  const qsizetype size = line.size();
  while (true) {
    QString cell;
    qsizetype start = at;
    while (start < size && line[start] == u' ' && separator != u' ') {
      ++start;
    }
    if (!qualifier.isNull() && start < size && line[start] == qualifier) {
      at = start + 1;
      bool closed = false;
      while (at < size) {
        if (line[at] == qualifier) {
          if (at + 1 < size && line[at + 1] == qualifier) {
            cell += qualifier;
            at += 2;
            continue;
          }
          ++at;
          closed = true;
          break;
        }
        cell += line[at++];
      }
      split.unclosed = split.unclosed || !closed;
    }
    const qsizetype end = line.indexOf(separator, at);
    const QStringView rest = line.mid(at, end < 0 ? size - at : end - at);
    // Most cells are unquoted: taken from the line in one piece.
    if (cell.isEmpty()) {
      split.cells.append(rest.trimmed().toString());
    } else {
      cell += rest;
      split.cells.append(cell.trimmed());
    }
    if (end < 0) {
      return split;
    }
    at = end + 1;
  }
}

// options.columns[i] names the column for cell i. An unknown name leaves its cells out, and cells
// beyond the named columns are ignored. A line with fewer cells plans fewer values. Every entry is
// new, with its id left empty.
TextImportPlan PlanTextImport(const QString& fileName, const QStringList& lines, const TextImportOptions& options) {
  std::vector<const TextColumn*> columns;
  for (const QString& name : options.columns) {
    columns.push_back(columnNamed(name));
  }
  TextImportPlan plan;
  // firstLine is 1-based, and any value below 1 counts as 1; index + 1 turns back into the file
  // line.
  for (qsizetype index = std::max(options.firstLine, 1) - 1; index < lines.size(); ++index) {
    const SplitLine split = SplitTextLine(lines[index], options.separator, options.qualifier);
    // One unclosed qualifier fails the whole import, and the entries planned so far are dropped.
    if (split.unclosed) {
      plan.entries.clear();
      plan.error = ImportError{fileName, static_cast<int>(index + 1),
                               QStringLiteral("the text qualifier %1 is not closed").arg(options.qualifier)};
      return plan;
    }
    // A line whose cells are all empty, such as ";;;" with ";" as separator, plans no entry.
    if (std::all_of(split.cells.begin(), split.cells.end(), [](const QString& cell) { return cell.isEmpty(); })) {
      continue;
    }
    PlannedEntry entry;
    entry.line = static_cast<int>(index + 1);
    entry.values.reserve(static_cast<qsizetype>(columns.size()) + 1);
    const qsizetype count = std::min<qsizetype>(split.cells.size(), static_cast<qsizetype>(columns.size()));
    for (qsizetype column = 0; column < count; ++column) {
      if (columns[column] != nullptr) {
        putCell(entry.values, *columns[column], split.cells[column]);
      }
    }
    plan.entries.append(entry);
  }
  if (plan.entries.isEmpty()) {
    plan.error = ImportError{
        fileName, 0,
        QStringLiteral("no entries: no line from line %1 on holds a value").arg(std::max(options.firstLine, 1))};
  }
  return plan;
}

// Only the first non-blank line from firstLine on is judged; if it is no header, the search stops
// there. header.columns keeps one name per cell, in cell order, with kSkippedTextColumn for each
// cell that no column has.
std::optional<TextHeader> FindTextHeader(const QStringList& lines, const TextImportOptions& options) {
  for (qsizetype index = std::max(options.firstLine, 1) - 1; index < lines.size(); ++index) {
    const SplitLine split = SplitTextLine(lines[index], options.separator, options.qualifier);
    TextHeader header{static_cast<int>(index + 1), {}, {}};
    qsizetype named = 0;
    for (const QString& cell : split.cells) {
      const TextColumn* column = columnNamed(cell);
      header.columns.append(column == nullptr ? kSkippedTextColumn.toString() : QString::fromUtf16(column->german));
      if (column != nullptr) {
        ++named;
      } else if (!cell.isEmpty()) {
        header.unknown.append(cell);
      }
    }
    if (named == 0 && header.unknown.isEmpty()) {
      continue;  // a blank line
    }
    // Data rows hardly ever hold a column name; a header row names mostly columns.
    if (named > header.unknown.size()) {
      // "Segelnr;Name;Bootsname" has two known names against one unknown cell ("Name"), so it is a
      // header with the columns Segelnr, skipped, Bootsname. A tie is no header, and empty cells
      // count on neither side.
      return header;
    }
    return std::nullopt;
  }
  return std::nullopt;
}

// Stored values outside their range are brought into it: the separator is clamped to 0..3, the
// qualifier is cut to its first character and the first line is raised to 1. Columns are read from
// IMPTXT0I on as German names, with unknown and repeated ones dropped.
TextImportSettings ReadTextImportSettings(const IniFile& settings) {
  TextImportSettings values;
  values.separator =
      std::clamp(settings.readInteger(kSettingsSection, QStringLiteral("TEXTTRENNER"), 0), 0, kTextSeparatorCount - 1);
  values.qualifier =
      settings.readString(kSettingsSection, QStringLiteral("TEXTERKENNUNG"), QStringLiteral("\"")).left(1);
  values.file = settings.readString(kSettingsSection, QStringLiteral("TEXTDATEI"));
  values.firstLine = std::max(1, settings.readInteger(kSettingsSection, QStringLiteral("ABZEILE"), 1));
  for (int position = 0; position < std::ssize(kColumns); ++position) {
    const std::optional<QString> name = TextColumnNamed(settings.readString(kSettingsSection, columnKey(position)));
    if (name && !values.columns.contains(*name)) {
      values.columns.append(*name);
    }
  }
  return values;
}

// The first failed write keeps its error, and every write after it is skipped. Every position up
// to the table's size is written, with an empty value past the chosen columns, so names left over
// from a longer earlier list are cleared.
std::optional<QString> WriteTextImportSettings(const IniFile& settings, const TextImportSettings& values) {
  std::optional<QString> error =
      settings.writeInteger(kSettingsSection, QStringLiteral("TEXTTRENNER"), values.separator);
  const auto write = [&](const QString& key, const QString& value) {
    if (!error) {
      error = settings.writeString(kSettingsSection, key, value);
    }
  };
  write(QStringLiteral("TEXTERKENNUNG"), values.qualifier);
  write(QStringLiteral("TEXTDATEI"), values.file);
  write(QStringLiteral("ABZEILE"), QString::number(values.firstLine));
  for (int position = 0; position < std::ssize(kColumns); ++position) {
    write(columnKey(position), TextColumnNamed(values.columns.value(position)).value_or(QString()));
  }
  return error;
}

// Saved names come first, in their saved order and in German, then every other column in table
// order, each once. Saved "Sail#" and "Nation" give "Segelnr", "Nation", "Startnr", …
QStringList TextColumnList(const QStringList& saved) {
  QStringList list;
  for (const QString& name : saved) {
    const std::optional<QString> german = TextColumnNamed(name);
    if (german && !list.contains(*german)) {
      list.append(*german);
    }
  }
  for (const QString& name : TextColumnNames(Language::German)) {
    if (!list.contains(name)) {
      list.append(name);
    }
  }
  return list;
}

// Moves `name` behind the checked columns and before the unchecked ones, keeping both groups in
// list order. The list A, B, C, D with A and C checked and name D gives A, C, D, B. The name is
// placed even when the list lacks it.
QStringList ArrangeTextColumns(const QStringList& list, const QStringList& checked, const QString& name) {
  QStringList before;
  QStringList after;
  for (const QString& column : list) {
    if (column != name) {
      (checked.contains(column) ? before : after).append(column);
    }
  }
  return before + QStringList{name} + after;
}

}  // namespace trg::core
