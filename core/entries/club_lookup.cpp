// Lines are "number TAB abbreviation TAB long name" except in the
// federation's file, which has "number TAB long name TAB abbreviation" and
// is searched by abbreviation. A missing last tab ends the field at the end
// of the line.
#include "core/entries/club_lookup.h"

#include "core/base/atomic_file.h"
#include "core/base/codepages.h"
#include "core/base/program_folder_files.h"
#include "core/base/value_text.h"

#include <QFileInfo>

namespace trg::core {
namespace {

struct ClubFile {
  const char* name;
  int keyField;
  int abbreviationField;
  int longNameField;
};

constexpr ClubFile kClubFiles[] = {
    {"TRG_DBCLUBS_SSV.TXT", 0, 1, 2},
    {"TRG_DBCLUBS_DSV.TXT", 0, 1, 2},
    {"TRG_DBCLUBS_OESV.TXT", 2, 2, 1},
    {"TRG_DBCLUBS_CLUB.TXT", 0, 1, 2},
};

QString comparable(const QString& text) { return RemoveBlanks(text.trimmed().toUpper()); }

}  // namespace

ClubFound LookupClub(const QString& programFolder, const QString& key) {
  ClubFound found;
  const QString wanted = comparable(key);
  if (wanted.isEmpty()) {
    return found;
  }
  for (const ClubFile& file : kClubFiles) {
    const QString path = FindPathIgnoringCase(programFolder, QStringLiteral("clubs/") + QLatin1String(file.name));
    if (!QFileInfo::exists(path)) {
      continue;
    }
    const FileBytes read = ReadWholeFile(path);
    if (read.error) {
      found.errors.append(*read.error);
      continue;
    }
    for (QString line : DecodeUtf8OrWindows1252(read.bytes).split(u'\n')) {
      if (line.endsWith(u'\r')) {
        line.chop(1);
      }
      const QStringList fields = line.split(u'\t');
      if (comparable(fields.value(file.keyField)) == wanted) {
        found.abbreviation = fields.value(file.abbreviationField).trimmed();
        found.longName = fields.value(file.longNameField).trimmed();
        return found;
      }
    }
  }
  return found;
}

QStringList FillClubOfEntry(TData_RaceFile& store, QStringView id, const QString& programFolder, bool replace) {
  const QString number = store.Getkey(id, u"Club");
  const bool complete = !store.Getkey(id, u"ClubKz").isEmpty() && !store.Getkey(id, u"ClubLangname").isEmpty();
  if (number.trimmed().isEmpty() || (complete && !replace)) {
    return {};
  }
  const ClubFound found = LookupClub(programFolder, number);
  const std::pair<QStringView, QString> fields[] = {{u"ClubKz", found.abbreviation}, {u"ClubLangname", found.longName}};
  for (const auto& [key, value] : fields) {
    if (!value.isEmpty() && (replace || store.Getkey(id, key).isEmpty())) {
      store.Setkey(id, key, 0, 0, value);
    }
  }
  return found.errors;
}

QStringList FillClubOfCrewRow(TData_RaceFile& store, QStringView id, int row, const QString& programFolder) {
  const ClubFound found = LookupClub(programFolder, store.Getkey(id, u"VorschoterClub", row, 0));
  if (!found.abbreviation.isEmpty()) {
    store.Setkey(id, u"VorschoterClubKz", row, 0, found.abbreviation);
  }
  return found.errors;
}

}  // namespace trg::core
