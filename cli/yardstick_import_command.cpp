// trg-cli yardstick-import: a published yardstick list into the
// installation's yardstick table under a keyword, as the yardstick window's
// page "Import" takes it (core/settings/yardstick_table). The whole list is
// read and checked first; the table is written whole or not at all.
#include "cli/commands.h"
#include "core/imports/imported_entries.h"
#include "core/settings/yardstick_table.h"
#include "core/store/ini_file.h"

namespace trg::cli {
namespace {

// Matches case-insensitively, so "Comma" works as well as "comma"; an empty --separator means tab.
core::YardstickSeparator separatorArgument(const QString& text) {
  const QString name = text.toLower();
  if (name.isEmpty() || name == u"tab") {
    return core::YardstickSeparator::Tab;
  }
  if (name == u"semicolon") {
    return core::YardstickSeparator::Semicolon;
  }
  if (name == u"comma") {
    return core::YardstickSeparator::Comma;
  }
  if (name == u"space") {
    return core::YardstickSeparator::Blank;
  }
  throw CommandError(kExitUsage, QStringLiteral("--separator \"%1\": give tab, comma, semicolon or space").arg(text));
}

// --map: the table's fields the list's columns fill, in the table's order
// (the window's ticks); by the window's names or the JSON keys.
core::YardstickTicks ticksArgument(const QString& map) {
  // Without --map every field in this initializer is ticked, so the list's columns fill all of
  // them in the table's order.
  core::YardstickTicks ticks{true, true, true, true, true};
  if (map.isEmpty()) {
    return ticks;
  }
  // With a map, every field is cleared first, and only the fields it names are ticked.
  ticks.fill(false);
  // subspan(1) skips the first column, so index i here lines up with ticks[i].
  const auto columns = core::YardstickColumns().subspan(1);
  int next = 0;
  for (const QString& name : map.split(u',')) {
    int field = -1;
    for (int i = 0; i < core::kYardstickFields; ++i) {
      // A name matches by the window's heading or by the JSON key, trimmed and ignoring case; the
      // last matching field is the one used.
      if (name.trimmed().compare(columns[i].heading, Qt::CaseInsensitive) == 0 ||
          name.trimmed().compare(columns[i].key, Qt::CaseInsensitive) == 0) {
        field = i;
      }
    }
    // This catches an unknown name (field stays -1, below any next) as well as a repeated or
    // out-of-order field: with "B,A", where B is field 1 and A is field 0, B sets next to 2 and A
    // then fails.
    if (field < next) {
      QStringList names;
      for (const core::YardstickColumn& column : columns) {
        names.append(column.heading.toString());
      }
      throw CommandError(kExitUsage, QStringLiteral("--map \"%1\": the fields %2, each once and in this order")
                                         .arg(map, names.join(QStringLiteral(", "))));
    }
    ticks[field] = true;
    next = field + 1;
  }
  return ticks;
}

// The first line holding data as the window's start row: default the row
// the window last used.
int startRowArgument(const QString& fromLine) {
  if (fromLine.isEmpty()) {
    // The start row is read from the settings file at trgIniPath, as the window last stored it.
    return core::ReadYardstickWindowSettings(core::IniFile(trgIniPath())).startRow;
  }
  bool ok = false;
  const int line = fromLine.toInt(&ok);
  if (!ok || line < 1 || line > 1000) {
    throw CommandError(kExitUsage, QStringLiteral("--from-line \"%1\": a line number from 1 to 1000").arg(fromLine));
  }
  return line - 1;
}

}  // namespace

// Options and the keyword are checked first, then the whole list is read and checked, and only
// then is the table read and written once, so any error leaves the table as it was.
int runYardstickImport(const Invocation& invocation) {
  const QString source = requireArgument(invocation, 0, "LISTFILE");
  core::YardstickImport import;
  import.separator = separatorArgument(invocation.separator);
  import.ticked = ticksArgument(invocation.map);
  import.startRow = startRowArgument(invocation.fromLine);
  import.keyword = (invocation.keyword.isEmpty() ? core::ProposedKeyword(source) : invocation.keyword).trimmed();
  // The keyword is trimmed before this check, so a keyword of blanks only counts as empty.
  if (import.keyword.isEmpty() || import.keyword.contains(u';')) {
    throw CommandError(kExitUsage, QStringLiteral("give a keyword (--keyword) without \";\" that groups the list, "
                                                  "e.g. Yst2025"));
  }
  const core::ImportText read = core::ReadImportText(source);
  if (read.error) {
    throw CommandError(kExitUsage, read.error->message() + QStringLiteral("; nothing was imported"));
  }
  const QStringList lines = core::TextLines(read.text);
  // The returned numbers are 1-based, hence lines[line - 1]; every bad line is reported before
  // anything is refused.
  const QList<int> bad = core::ImportRowsWithoutYardstick(lines, import);
  for (const int line : bad) {
    printErrorLine(QStringLiteral("trg-cli yardstick-import: %1: line %2: no yardstick number in \"%3\"")
                       .arg(source, QString::number(line), lines[line - 1]));
  }
  if (!bad.isEmpty()) {
    throw CommandError(kExitUsage, QStringLiteral("nothing was imported (check --from-line, --separator and --map)"));
  }
  const QStringList imported = core::ImportedYardstickLines(lines, import);
  if (imported.isEmpty()) {
    throw CommandError(kExitUsage, QStringLiteral("%1 holds no line to import; nothing was imported").arg(source));
  }
  const QString tablePath = core::YardstickTablePath(programFolder());
  const core::YardstickTable table = core::ReadYardstickTable(tablePath);
  if (table.error) {
    throw CommandError(kExitFailure, *table.error);
  }
  // An existing keyword needs --replace; without it the command stops before anything is written.
  const bool known = core::YardstickKeywords(table.lines).contains(import.keyword);
  if (known && !invocation.replace) {
    throw CommandError(kExitUsage, QStringLiteral("the yardstick table holds lines of the keyword \"%1\" already; give "
                                                  "--replace to replace them, or another --keyword")
                                       .arg(import.keyword));
  }
  // The keyword's old lines are dropped and the new ones appended after the lines that are kept;
  // the difference in size is the count reported as replaced.
  const QStringList kept = core::DeleteYardstickKeyword(table.lines, import.keyword);
  if (const std::optional<QString> error = core::WriteYardstickTable(tablePath, kept + imported)) {
    throw CommandError(kExitFailure, *error);
  }
  printLine(QStringLiteral("%1 lines imported under the keyword \"%2\"%3 into %4")
                .arg(QString::number(imported.size()), import.keyword,
                     known ? QStringLiteral(", replacing %1").arg(table.lines.size() - kept.size()) : QString(),
                     tablePath));
  return kExitOk;
}

}  // namespace trg::cli
