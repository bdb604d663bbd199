// The files are read by the club look-up's reader (entries/club_lookup). Blanks are taken out of the
// number and, save in the Austrian file, the abbreviation. The own list is
// written UTF-8 with CR LF ends, so that reading and writing it again leaves
// it as it is.
#include "core/imports/club_search.h"

#include "core/base/atomic_file.h"
#include "core/base/text_lines.h"
#include "core/base/value_text.h"
#include "core/store/master_data.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace trg::core {
namespace {

// The database choice of each file, in the order "All" searches them.
constexpr std::pair<ClubFile, ClubDatabase> kFiles[] = {
    {ClubFile::Swiss, ClubDatabase::Switzerland},
    {ClubFile::German, ClubDatabase::Germany},
    {ClubFile::Austrian, ClubDatabase::Austria},
    {ClubFile::Own, ClubDatabase::IndividualFile},
};

struct ClubLines {
  QList<Club> clubs;
  std::optional<QString> error;
};

// Gives each club the name of its database choice, looked up in ClubDatabaseNames by the enum's
// index, so the enum order and that list must stay in step. Any lines that come back are kept even
// when an error is set, so the caller gets both the clubs and the error.
ClubLines readClubs(const QString& path, ClubFile file, ClubDatabase database) {
  const ClubFileLines read = ReadClubFile(path, file);
  ClubLines lines{{}, read.error};
  const QString name = ClubDatabaseNames()[static_cast<int>(database)];
  for (const ClubLine& line : read.lines) {
    const Club club{name, RemoveBlanks(line.number),
                    file == ClubFile::Austrian ? line.abbreviation : RemoveBlanks(line.abbreviation), line.longName};
    // Only a line whose three fields are all empty is dropped. A line with just a name is kept.
    if (!club.number.isEmpty() || !club.abbreviation.isEmpty() || !club.name.isEmpty()) {
      lines.clubs.append(club);
    }
  }
  return lines;
}

// An empty search text matches any field, so an all-empty ClubCriteria matches every club. For
// example, the field "SV Musterdorf" holds the text "muster".
bool holds(const QString& field, const QString& text) {
  return text.isEmpty() || field.contains(text, Qt::CaseInsensitive);
}

// Number, abbreviation and name must each hold their text. `any` adds one more condition, which is
// met when any one of the three fields holds it.
bool matches(const Club& club, const ClubCriteria& criteria) {
  return holds(club.number, criteria.number) && holds(club.abbreviation, criteria.abbreviation) &&
         holds(club.name, criteria.name) &&
         (criteria.any.isEmpty() || holds(club.number, criteria.any) || holds(club.abbreviation, criteria.any) ||
          holds(club.name, criteria.any));
}

}  // namespace

// The index of each name equals its ClubDatabase value. StoredClubDatabase and readClubs depend on
// this when they cast between the two.
const QStringList& ClubDatabaseNames() {
  static const QStringList names{QStringLiteral("Germany"), QStringLiteral("Austria"), QStringLiteral("Switzerland"),
                                 QStringLiteral("IndividualFile"), QStringLiteral("All")};
  return names;
}

std::optional<ClubDatabase> StoredClubDatabase(const TData_RaceFile& store) {
  // The match is exact and case-sensitive. "Austria" gives index 1, which is Austria, and "All"
  // gives 4, which is All; "austria" gives nothing.
  const qsizetype index = ClubDatabaseNames().indexOf(store.Getkey(kMasterDataSection, u"dbland"));
  return index < 0 ? std::nullopt : std::optional(static_cast<ClubDatabase>(index));
}

ClubSearch SearchClubs(const QString& programFolder, ClubDatabase database, const ClubCriteria& criteria) {
  ClubSearch search;
  for (const auto& [file, choice] : kFiles) {
    // Under All every file passes. Otherwise only the file paired with the chosen database passes,
    // so a single choice has at most one missing path.
    if (database != ClubDatabase::All && database != choice) {
      continue;
    }
    const QString path = ClubFilePath(programFolder, file);
    // A missing file or a read error is recorded and the loop goes on, so one broken file does not
    // hide the clubs of the others.
    if (!QFileInfo::exists(path)) {
      search.missing.append(path);
      continue;
    }
    const ClubLines lines = readClubs(path, file, choice);
    if (lines.error) {
      search.errors.append(*lines.error);
    }
    for (const Club& club : lines.clubs) {
      if (matches(club, criteria)) {
        search.clubs.append(club);
      }
    }
  }
  return search;
}

int ClubDatabaseNotFoundCount(ClubDatabase database, const ClubSearch& search) {
  if (database != ClubDatabase::All) {
    return static_cast<int>(search.missing.size());
  }
  // For example, under All with three of the four files missing the count is 0; with all four
  // missing it is 1.
  return search.missing.size() == static_cast<qsizetype>(std::size(kFiles)) ? 1 : 0;
}

bool ClubDatabaseMissing(const QString& programFolder) {
  return std::none_of(std::begin(kFiles), std::end(kFiles),
                      [&](const auto& file) { return QFileInfo::exists(ClubFilePath(programFolder, file.first)); });
}

ClubCriteria ClubCriteriaOf(const TData_RaceFile& store, QStringView id, int person) {
  if (person == 0) {
    // The helm reads number, abbreviation and long name. A crew row has no long-name key, so only
    // number and abbreviation narrow the search.
    return {store.Getkey(id, u"Club"), store.Getkey(id, u"ClubKz"), store.Getkey(id, u"ClubLangname"), {}};
  }
  return {store.Getkey(id, u"VorschoterClub", person, 0), store.Getkey(id, u"VorschoterClubKz", person, 0), {}, {}};
}

void TakeClub(TData_RaceFile& store, QStringView id, int person, const Club& club) {
  if (person == 0) {
    store.Setkey(id, u"ClubKz", 0, 0, club.abbreviation);
    store.Setkey(id, u"Club", 0, 0, club.number);
    store.Setkey(id, u"ClubLangname", 0, 0, club.name);
    return;
  }
  // A crew row keeps no long name, so club.name is not written for crew.
  store.Setkey(id, u"VorschoterClubKz", person, 0, club.abbreviation);
  store.Setkey(id, u"VorschoterClub", person, 0, club.number);
}

ClubFileImport ImportClubFile(const QString& programFolder, ClubDatabase database, const QString& source) {
  // All has no pair in kFiles, so it is refused before the source is read. Every line is checked
  // before the folder is made and the file written, so an error on any line leaves the existing
  // file as it was.
  const auto file =
      std::find_if(std::begin(kFiles), std::end(kFiles), [&](const auto& f) { return f.second == database; });
  if (file == std::end(kFiles)) {
    return {0, {}, ImportError{source, 0, QStringLiteral("no single club database was chosen")}};
  }
  const ImportText read = ReadImportText(source);
  if (read.error) {
    return {0, {}, read.error};
  }
  ClubFileImport import;
  QString text;
  const QStringList lines = TextLines(read.text);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    // The split happens before the blank check, but blank lines are skipped without counting.
    // Error lines are 1-based (i + 1).
    const QStringList fields = lines[i].split(u'\t');
    if (lines[i].trimmed().isEmpty()) {
      continue;
    }
    // Text without a tab yields a single field. For example, "123 ABC Name" separated by spaces
    // fails on its own line.
    if (fields.size() < 2) {
      return {0,
              {},
              ImportError{source, static_cast<int>(i + 1),
                          QStringLiteral("no tab: a club line holds its number, abbreviation and name "
                                         "separated by tabs")}};
    }
    // Each field is trimmed and the fields are joined again by tabs. Lines with more than three
    // fields keep all of them.
    QStringList trimmed;
    for (const QString& field : fields) {
      trimmed.append(field.trimmed());
    }
    text += trimmed.join(u'\t') + u"\r\n"_qs;
    ++import.clubs;
  }
  // A source of only blank lines is an error, and nothing is written.
  if (import.clubs == 0) {
    return {0, {}, ImportError{source, 0, QStringLiteral("no club line")}};
  }
  const QString path = ClubFilePath(programFolder, file->first);
  // mkpath(".") on the file's folder makes the folder when it is absent and succeeds when it
  // exists.
  if (!QFileInfo(path).dir().mkpath(QStringLiteral("."))) {
    return {0, {}, ImportError{path, 0, QStringLiteral("the folder cannot be made")}};
  }
  if (const std::optional<QString> error = WriteFileAtomically(path, text.toUtf8())) {
    return {0, {}, ImportError{path, 0, *error}};
  }
  import.path = path;
  return import;
}

OwnClubList ReadOwnClubList(const QString& programFolder) {
  const QString path = ClubFilePath(programFolder, ClubFile::Own);
  if (!QFileInfo::exists(path)) {
    return {};
  }
  const ClubLines lines = readClubs(path, ClubFile::Own, ClubDatabase::IndividualFile);
  // Unlike SearchClubs, a read error here drops every club that was read.
  if (lines.error) {
    return {{}, u"Unexpected reading file "_qs + path + u": "_qs + *lines.error};
  }
  return {lines.clubs, std::nullopt};
}

std::optional<QString> WriteOwnClubList(const QString& programFolder, const QList<Club>& clubs) {
  QString text;
  for (const Club& club : clubs) {
    // A row with any field blank after trimming is left out without notice. An empty list writes
    // an empty file over the old one.
    if (!club.number.trimmed().isEmpty() && !club.abbreviation.trimmed().isEmpty() && !club.name.trimmed().isEmpty()) {
      text += club.number.trimmed() + u'\t' + club.abbreviation.trimmed() + u'\t' + club.name.trimmed() + u"\r\n"_qs;
    }
  }
  const QString path = ClubFilePath(programFolder, ClubFile::Own);
  if (!QFileInfo(path).dir().mkpath(QStringLiteral("."))) {
    return u"Unexpected Writeing file "_qs + path + u": the folder cannot be made"_qs;
  }
  if (const std::optional<QString> error = WriteFileAtomically(path, text.toUtf8())) {
    return u"Unexpected Writeing file "_qs + path + u": "_qs + *error;
  }
  return std::nullopt;
}

}  // namespace trg::core
