// The text page of the entry import: delimited text files whose columns the
// user names from a fixed table of column names, the settings kept in
// trg.ini [IMPORT], and the plan of the entries a file gives. The window is
// gui/imports/TRG_Import; the other pages are portal_export and regatta_copy.
#pragma once

#include "core/base/language.h"
#include "core/imports/imported_entries.h"
#include "core/store/ini_file.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace trg::core {

// The column name that stands for a column of the file that is not
// imported; any other name that names no column does the same.
inline constexpr QStringView kSkippedTextColumn = u"-";

// The column names in `language`, in table order (the order the column list
// offers them).
const QStringList& TextColumnNames(Language language);
// The German name of the column that `name` names in either language, or
// nothing. The German name is how the column is kept in trg.ini and passed
// between the functions below, whatever the language shown.
// Letter case does not matter.
std::optional<QString> TextColumnNamed(const QString& name);
// The name in `language` of the column that `name` names; an unknown name
// comes back as it is.
QString TextColumnName(const QString& name, Language language);

// The delimiter choices in their order: Tab, Komma, Semikolon, Leer.
inline constexpr int kTextSeparatorCount = 4;
QChar TextSeparator(int index);
// The choice for a name ("tab", "comma", "semicolon", "space"), or nothing.
std::optional<int> TextSeparatorNamed(QStringView name);

struct SplitLine {
  QStringList cells;
  bool unclosed = false;  // a cell opened with the qualifier never closes
};
// Cuts a line at the separator. A cell that begins with the qualifier (blanks
// before it aside) runs to its closing qualifier: separators inside do not
// cut it and a doubled qualifier stands for one. A null qualifier quotes
// nothing. Cells are trimmed.
SplitLine SplitTextLine(QStringView line, QChar separator, QChar qualifier);

struct TextImportOptions {
  QChar separator = u';';
  QChar qualifier = u'"';
  int firstLine = 1;    // the first line (1-based) that holds data
  QStringList columns;  // column names (either language) for the file's columns 0, 1, ...
};

struct TextImportPlan {
  QList<PlannedEntry> entries;  // one new entry per data line that is not blank
  std::optional<ImportError> error;
};
// Every line from the first data line on becomes a new entry; a line whose
// cells are all empty is skipped. A column beyond `columns`, or named by no
// column name, stores nothing. An unclosed qualifier is an error naming the
// line, and then nothing is planned; so is a file that gives no entry.
TextImportPlan PlanTextImport(const QString& fileName, const QStringList& lines, const TextImportOptions& options);

// The file's own header row: the first line that is not blank from
// `options.firstLine` on, when more of its cells name a column (in either
// language, any letter case) than name none.
struct TextHeader {
  int line = 0;         // 1-based
  QStringList columns;  // per cell the German column name, or kSkippedTextColumn
  QStringList unknown;  // the non-empty cells that name no column
};
std::optional<TextHeader> FindTextHeader(const QStringList& lines, const TextImportOptions& options);

// What the text page keeps in trg.ini [IMPORT].
struct TextImportSettings {
  int separator = 0;  // index of the delimiter choice
  QString qualifier;  // one character or empty; the double quote until one is saved
  QString file;
  int firstLine = 1;
  QStringList columns;  // the checked column names in list order, German
};
// Names kept in either language are read as the German ones, and the German
// ones are written, so a column order outlasts a change of language.
TextImportSettings ReadTextImportSettings(const IniFile& settings);
[[nodiscard]] std::optional<QString> WriteTextImportSettings(const IniFile& settings, const TextImportSettings& values);
// The column list in German names: `saved` first, then every other column in
// table order.
QStringList TextColumnList(const QStringList& saved);
// The list after `name` was checked or unchecked, so that names checked one
// after the other in the file's column order stand in that order: the other
// checked names, then `name` (the last checked, or the first unchecked),
// then the other unchecked names.
QStringList ArrangeTextColumns(const QStringList& list, const QStringList& checked, const QString& name);

}  // namespace trg::core
