// trg-cli club-import: a club file put in place of one database of the club
// database (core/imports/club_search), so that club-search, the club
// database window and the entry editor's club look-up find its clubs. An
// existing file is replaced only with --replace.
#include "cli/commands.h"
#include "core/imports/club_search.h"

namespace trg::cli {
namespace {

core::ClubDatabase databaseArgument(const QString& text) {
  if (text.isEmpty()) {
    return core::ClubDatabase::IndividualFile;
  }
  const QStringList& names = core::ClubDatabaseNames();
  for (int i = 0; i < names.size(); ++i) {
    if (text.compare(names[i], Qt::CaseInsensitive) == 0 && i != static_cast<int>(core::ClubDatabase::All)) {
      return static_cast<core::ClubDatabase>(i);
    }
  }
  throw CommandError(kExitUsage, QStringLiteral("--database \"%1\": give Germany, Austria, Switzerland or "
                                                "IndividualFile")
                                     .arg(text));
}

}  // namespace

int runClubImport(const Invocation& invocation) {
  const QString source = requireArgument(invocation, 0, "CLUBFILE");
  const core::ClubDatabase database = databaseArgument(invocation.database);
  const QString folder = programFolder();
  const qsizetype before = core::SearchClubs(folder, database, {}).clubs.size();
  if (before > 0 && !invocation.replace) {
    throw CommandError(kExitUsage,
                       QStringLiteral("the club database %1 holds %2 clubs already; give --replace to "
                                      "replace them; nothing was imported")
                           .arg(core::ClubDatabaseNames()[static_cast<int>(database)], QString::number(before)));
  }
  const core::ClubFileImport import = core::ImportClubFile(folder, database, source);
  if (import.error) {
    const bool written = import.error->file != source;
    throw CommandError(written ? kExitFailure : kExitUsage,
                       import.error->message() + QStringLiteral("; nothing was imported"));
  }
  printLine(
      (import.clubs == 1 ? u"%1 club imported into the club database %2 (%3)"_qs
                         : u"%1 clubs imported into the club database %2 (%3)"_qs)
          .arg(QString::number(import.clubs), core::ClubDatabaseNames()[static_cast<int>(database)], import.path));
  return kExitOk;
}

}  // namespace trg::cli
