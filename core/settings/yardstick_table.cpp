// The table is a list of lines kept as they are in the file; fields are cut
// out of a line when needed, so a line a user edited by hand survives a
// rename or an import untouched.
#include "core/settings/yardstick_table.h"

#include "core/base/atomic_file.h"
#include "core/base/codepages.h"
#include "core/base/program_folder_files.h"
#include "core/base/text_lines.h"
#include "core/base/value_text.h"
#include "core/store/master_data.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace trg::core {
namespace {

// The section and keys in the program ini file that hold the window settings.
const QString kSection = QStringLiteral("YardstickDB");
const QString kFilterKey = QStringLiteral("Filter");
const QString kStartRowKey = QStringLiteral("EditImport");

QStringView keywordOf(QStringView line) {
  const qsizetype end = line.indexOf(u';');
  // The keyword is everything before the first ";", or the whole line when it has none.
  return end < 0 ? line : line.left(end);
}

// Every line of a text file, without line ends; the end of the last line
// opens no further one.
QStringList linesOf(QByteArrayView bytes) { return TextLines(DecodeUtf8OrWindows1252(bytes)); }

// A ";" would move every later field of the line one place on.
QString cell(QString text) { return text.replace(u';', u','); }

}  // namespace

std::span<const YardstickColumn> YardstickColumns() {
  // ReadYardstickLine fills these members in order from a line's fields, so the keyword must come
  // first, matching keywordOf and the field offsets in SearchYardsticks.
  static constexpr YardstickColumn kColumns[] = {
      {u"Schlüsselwort", u"keyword", &YardstickRecord::keyword},
      {u"Bootsklasse", u"boatClass", &YardstickRecord::boatClass},
      {u"Yardstick", u"yardstick", &YardstickRecord::yardstick},
      {u"Bootsname", u"boatName", &YardstickRecord::boatName},
      {u"Bemerkung", u"remark", &YardstickRecord::remark},
      {u"Segelnr", u"sailNumber", &YardstickRecord::sailNumber},
  };
  return kColumns;
}

YardstickRecord ReadYardstickLine(QStringView line) {
  YardstickRecord record;
  const auto columns = YardstickColumns();
  std::size_t i = 0;
  for (const QStringView field : line.tokenize(u';')) {
    // Fields past the sixth are ignored and missing ones stay empty; "K;Laser;114" fills only
    // keyword, boatClass and yardstick.
    if (i == columns.size()) {
      break;
    }
    record.*columns[i++].value = field.toString();
  }
  return record;
}

QString YardstickTablePath(const QString& programFolder) {
  return FindPathIgnoringCase(programFolder, QStringLiteral("yardstick/Talvongystdb.csv"));
}

YardstickTable ReadYardstickTable(const QString& path) {
  const FileBytes read = ReadWholeFile(path);
  // A read error is carried in the table, which then holds whatever lines the returned bytes give.
  YardstickTable table{{}, read.error};
  for (const QString& line : linesOf(read.bytes)) {
    // Blank lines are dropped on reading, so writing the table back removes them.
    if (!line.trimmed().isEmpty()) {
      table.lines.append(line);
    }
  }
  return table;
}

std::optional<QString> WriteYardstickTable(const QString& path, const QStringList& lines) {
  const QString folder = QFileInfo(path).absolutePath();
  if (!QDir().mkpath(folder)) {
    return QStringLiteral("Cannot create the folder \"") + folder + u'"';
  }
  QString text;
  for (const QString& line : lines) {
    // Every line, the last included, ends with CR LF.
    text += line + QStringLiteral("\r\n");
  }
  return WriteFileAtomically(path, EncodeWindows1252(text));
}

QStringList YardstickKeywords(const QStringList& lines) {
  QStringList keywords;
  for (const QString& line : lines) {
    keywords.append(keywordOf(line).toString());
  }
  // Duplicates are removed case-sensitively, then sorted ignoring case; the stable sort keeps
  // first-seen order for keywords that differ only in case.
  keywords.removeDuplicates();
  std::stable_sort(keywords.begin(), keywords.end(),
                   [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  return keywords;
}

QStringList SearchYardsticks(const QStringList& lines, const YardstickSearch& search) {
  QStringList found;
  for (const QString& line : lines) {
    // An empty keyword matches every line; this match ignores case, while rename and delete
    // compare exactly.
    if (!search.keyword.isEmpty() && keywordOf(line).compare(search.keyword, Qt::CaseInsensitive) != 0) {
      continue;
    }
    // field counts the fields after the keyword from 0, hence the +1: field 1 searches section 2,
    // the yardstick. A negative field searches the whole line, and an empty search text matches
    // every line.
    const QString searched = search.field < 0 ? line : line.section(u';', search.field + 1, search.field + 1);
    if (searched.contains(search.text, Qt::CaseInsensitive)) {
      found.append(line);
    }
  }
  return found;
}

QStringList RenameYardstickKeyword(const QStringList& lines, const QString& keyword, const QString& renamed) {
  QStringList result;
  for (const QString& line : lines) {
    const QStringView old = keywordOf(line);
    // Only an exact, case-sensitive keyword match is rewritten; the rest of the line is kept as it
    // was.
    result.append(old == keyword ? cell(renamed) + line.mid(old.size()) : line);
  }
  return result;
}

QStringList DeleteYardstickKeyword(const QStringList& lines, const QString& keyword) {
  QStringList result;
  for (const QString& line : lines) {
    if (keywordOf(line) != keyword) {
      result.append(line);
    }
  }
  return result;
}

QChar SeparatorCharacter(YardstickSeparator separator) {
  switch (separator) {
    case YardstickSeparator::Tab:
      return u'\t';
    case YardstickSeparator::Semicolon:
      return u';';
    case YardstickSeparator::Comma:
      return u',';
    case YardstickSeparator::Blank:
      return u' ';
  }
  // Fallback for a value outside the enumerators.
  return u'\t';
}

YardstickCells SplitImportLine(QStringView line, QChar separator, const YardstickTicks& ticked) {
  YardstickCells cells;
  QStringView rest = line;
  bool restTaken = false;
  // Unticked cells stay empty. Once a ticked cell takes the remainder, later ticked cells stay
  // empty: with cells 0, 1 and 3 ticked, "Laser,114" gives cell 0 "Laser" and cell 1 "114", and
  // cell 3 stays empty.
  for (int i = 0; i < kYardstickFields && !restTaken; ++i) {
    if (!ticked[i]) {
      continue;
    }
    const qsizetype end = rest.indexOf(separator);
    if (end < 0) {
      cells[i] = rest.trimmed().toString();
      restTaken = true;
    } else {
      cells[i] = rest.left(end).trimmed().toString();
      rest = rest.mid(end + 1);
    }
  }
  return cells;
}

std::optional<QStringList> ReadImportFile(const QString& path) {
  if (!QFileInfo(path).isFile()) {
    // A path that is not a file and a read error both give nullopt, with no detail.
    return std::nullopt;
  }
  const FileBytes read = ReadWholeFile(path);
  if (read.error) {
    return std::nullopt;
  }
  return linesOf(read.bytes);
}

// The file name up to its first dot: "club.list.csv" gives "club".
QString ProposedKeyword(const QString& path) { return QFileInfo(path).fileName().section(u'.', 0, 0); }

QStringList ImportedYardstickLines(const QStringList& fileLines, const YardstickImport& import) {
  const QChar separator = SeparatorCharacter(import.separator);
  QStringList lines;
  // startRow is a 0-based index into the file lines, and a negative value starts at 0; blank lines
  // are skipped.
  for (qsizetype row = qMax(0, import.startRow); row < fileLines.size(); ++row) {
    if (fileLines[row].trimmed().isEmpty()) {
      continue;
    }
    QString line = cell(import.keyword);
    // Every cell is appended, empty ones included, so each imported line has the same number of
    // fields.
    for (const QString& value : SplitImportLine(fileLines[row], separator, import.ticked)) {
      line += u';' + cell(value);
    }
    lines.append(line);
  }
  return lines;
}

QList<int> ImportRowsWithoutYardstick(const QStringList& fileLines, const YardstickImport& import) {
  QList<int> rows;
  // When the yardstick cell is not ticked, nothing is checked and no row is reported.
  if (!import.ticked[1]) {
    return rows;
  }
  for (qsizetype row = qMax(0, import.startRow); row < fileLines.size(); ++row) {
    if (fileLines[row].trimmed().isEmpty()) {
      continue;
    }
    QString yardstick = SplitImportLine(fileLines[row], SeparatorCharacter(import.separator), import.ticked)[1];
    double value = 0;
    // A decimal comma is accepted by turning it into a dot; a nonzero result counts as unreadable.
    // Rows are reported from 1, so file line index 4 is reported as 5.
    if (TryTextToFloat(yardstick.replace(u',', u'.'), value) != 0) {
      rows.append(static_cast<int>(row + 1));
    }
  }
  return rows;
}

std::optional<QString> ImportYardsticks(const QString& tablePath, const QStringList& fileLines,
                                        const YardstickImport& import) {
  YardstickTable table = ReadYardstickTable(tablePath);
  // A read error stops the import before writing, so the file is not replaced by the imported
  // lines alone.
  if (table.error) {
    return table.error;
  }
  table.lines.append(ImportedYardstickLines(fileLines, import));
  return WriteYardstickTable(tablePath, table.lines);
}

YardstickWindowSettings ReadYardstickWindowSettings(const IniFile& trgIni) {
  const YardstickWindowSettings defaults;
  // Missing keys take the values of a default-constructed YardstickWindowSettings.
  return {trgIni.readInteger(kSection, kFilterKey, defaults.filter),
          trgIni.readInteger(kSection, kStartRowKey, defaults.startRow)};
}

std::optional<QString> WriteYardstickWindowSettings(const IniFile& trgIni, const YardstickWindowSettings& settings) {
  // The filter is written first; when that fails, the start row is not written.
  if (auto error = trgIni.writeInteger(kSection, kFilterKey, settings.filter)) {
    return error;
  }
  return trgIni.writeInteger(kSection, kStartRowKey, settings.startRow);
}

FederationYardstickList LoadFederationYardsticks(const TData_RaceFile& store, const FederationYardstickSource& source) {
  const QString account = store.Getkey(kMasterDataSection, u"OeSV_Account");
  if (account.isEmpty()) {
    return {{}, QStringLiteral("Sie sind nicht berechtigt die OeSV Liste zu laden.")};
  }
  std::optional<std::vector<FederationYardstick>> rows;
  // An empty source is treated like a failed load.
  if (source) {
    rows = source(account, store.Getkey(kMasterDataSection, u"OeSV_PW"));
  }
  if (!rows) {
    return {{}, QStringLiteral("Fehler beim laden der Liste.")};
  }
  return {std::move(*rows), {}};
}

}  // namespace trg::core
