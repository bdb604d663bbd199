// Lines are "number TAB abbreviation TAB long name" except in the
// Austrian federation's file, which has "number TAB long name TAB
// abbreviation" and is searched by abbreviation. A missing last tab ends the
// field at the end of the line.
#include "core/entries/club_lookup.h"

#include "core/base/atomic_file.h"
#include "core/base/codepages.h"
#include "core/base/program_folder_files.h"
#include "core/base/text_lines.h"
#include "core/base/value_text.h"

#include <QFileInfo>

namespace trg::core {
namespace {

QString comparable(const QString& text) { return RemoveBlanks(text.trimmed().toUpper()); }

}  // namespace

QString ClubFilePath(const QString& programFolder, ClubFile file) {
  constexpr const char* names[] = {"TRG_DBCLUBS_SSV.TXT", "TRG_DBCLUBS_DSV.TXT", "TRG_DBCLUBS_OESV.TXT",
                                   "TRG_DBCLUBS_CLUB.TXT"};
  return FindPathIgnoringCase(programFolder, QStringLiteral("clubs/") + QLatin1String(names[static_cast<int>(file)]));
}

ClubFileLines ReadClubFile(const QString& path, ClubFile file) {
  const FileBytes read = ReadWholeFile(path);
  if (read.error) {
    return {{}, *read.error};
  }
  const bool austrian = file == ClubFile::Austrian;
  ClubFileLines lines;
  for (const QString& line : TextLines(DecodeUtf8OrWindows1252(read.bytes))) {
    const QStringList fields = line.split(u'\t');
    lines.lines.append({fields.value(0).trimmed(), fields.value(austrian ? 2 : 1).trimmed(),
                        fields.value(austrian ? 1 : 2).trimmed()});
  }
  return lines;
}

ClubFound LookupClub(const QString& programFolder, const QString& key) {
  ClubFound found;
  const QString wanted = comparable(key);
  if (wanted.isEmpty()) {
    return found;
  }
  for (const ClubFile file : kClubFiles) {
    const QString path = ClubFilePath(programFolder, file);
    if (!QFileInfo::exists(path)) {
      continue;
    }
    const ClubFileLines read = ReadClubFile(path, file);
    if (read.error) {
      found.errors.append(*read.error);
      continue;
    }
    for (const ClubLine& line : read.lines) {
      if (comparable(file == ClubFile::Austrian ? line.abbreviation : line.number) == wanted) {
        found.abbreviation = line.abbreviation;
        found.longName = line.longName;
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
