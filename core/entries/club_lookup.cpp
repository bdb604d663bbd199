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

// Keys are compared trimmed, upper-cased and with blanks removed, so a typed key and the file's
// field match whatever their case or spacing.
QString comparable(const QString& text) { return RemoveBlanks(text.trimmed().toUpper()); }

}  // namespace

QString ClubFilePath(const QString& programFolder, ClubFile file) {
  // The array is indexed by the enum's value, so its order must follow ClubFile: Swiss, German,
  // Austrian, Own. A new enumerator needs its name at the same place.
  constexpr const char* names[] = {"TRG_DBCLUBS_SSV.TXT", "TRG_DBCLUBS_DSV.TXT", "TRG_DBCLUBS_OESV.TXT",
                                   "TRG_DBCLUBS_CLUB.TXT"};
  // The files sit under "clubs/" in the program folder, and FindPathIgnoringCase finds a name
  // written in any letter case.
  return FindPathIgnoringCase(programFolder, QStringLiteral("clubs/") + QLatin1String(names[static_cast<int>(file)]));
}

ClubFileLines ReadClubFile(const QString& path, ClubFile file) {
  const FileBytes read = ReadWholeFile(path);
  // On a read error the lines stay empty and only the error text is passed on.
  if (read.error) {
    return {{}, *read.error};
  }
  const bool austrian = file == ClubFile::Austrian;
  ClubFileLines lines;
  for (const QString& line : TextLines(DecodeUtf8OrWindows1252(read.bytes))) {
    const QStringList fields = line.split(u'\t');
    // fields.value gives an empty string for a field the line lacks, so a short line yields empty
    // names instead of failing. The Austrian file swaps fields 1 and 2, so ClubLine always holds
    // number, abbreviation and long name. For example, "12\tLong\tAB" there gives abbreviation
    // "AB" and long name "Long".
    lines.lines.append({fields.value(0).trimmed(), fields.value(austrian ? 2 : 1).trimmed(),
                        fields.value(austrian ? 1 : 2).trimmed()});
  }
  return lines;
}

ClubFound LookupClub(const QString& programFolder, const QString& key) {
  ClubFound found;
  const QString wanted = comparable(key);
  // An empty or all-blank key returns empty names without opening any file, so it cannot match a
  // line whose key field is empty.
  if (wanted.isEmpty()) {
    return found;
  }
  for (const ClubFile file : kClubFiles) {
    const QString path = ClubFilePath(programFolder, file);
    // A missing file is skipped silently and is not reported as an error.
    if (!QFileInfo::exists(path)) {
      continue;
    }
    const ClubFileLines read = ReadClubFile(path, file);
    // An unreadable file is reported and the search goes on with the next file.
    if (read.error) {
      found.errors.append(*read.error);
      continue;
    }
    for (const ClubLine& line : read.lines) {
      // The first match in kClubFiles order returns at once, so a later file's line with the same
      // key is never seen.
      if (comparable(file == ClubFile::Austrian ? line.abbreviation : line.number) == wanted) {
        found.abbreviation = line.abbreviation;
        found.longName = line.longName;
        return found;
      }
    }
  }
  return found;
}

ClubNames CompleteClubNames(const ClubNames& stored, const ClubFound& found, bool replace) {
  // An empty finding never clears a stored name. For example, stored {"AB", ""} with found {"XY",
  // "Long"} gives {"AB", "Long"} without replace and {"XY", "Long"} with it.
  const auto complete = [replace](const QString& kept, const QString& looked) {
    return !looked.isEmpty() && (replace || kept.isEmpty()) ? looked : kept;
  };
  return {complete(stored.abbreviation, found.abbreviation), complete(stored.longName, found.longName)};
}

namespace {

ClubNames StoredClubNames(const TData_RaceFile& store, QStringView id) {
  return {store.Getkey(id, u"ClubKz"), store.Getkey(id, u"ClubLangname")};
}

// Without `replace` a club whose names are both set needs no look-up.
bool NeedsLookup(const TData_RaceFile& store, QStringView id, bool replace) {
  const ClubNames stored = StoredClubNames(store, id);
  const bool complete = !stored.abbreviation.isEmpty() && !stored.longName.isEmpty();
  // Without a club number there is nothing to look up, even when both names are empty.
  return !store.Getkey(id, u"Club").trimmed().isEmpty() && (replace || !complete);
}

}  // namespace

QStringList FillClubOfEntry(TData_RaceFile& store, QStringView id, const QString& programFolder, bool replace) {
  if (!NeedsLookup(store, id, replace)) {
    return {};
  }
  const ClubFound found = LookupClub(programFolder, store.Getkey(id, u"Club"));
  const ClubNames stored = StoredClubNames(store, id);
  const ClubNames completed = CompleteClubNames(stored, found, replace);
  // Only a name that changed is written, so an unchanged key is left untouched in the store.
  if (completed.abbreviation != stored.abbreviation) {
    store.Setkey(id, u"ClubKz", 0, 0, completed.abbreviation);
  }
  if (completed.longName != stored.longName) {
    store.Setkey(id, u"ClubLangname", 0, 0, completed.longName);
  }
  return found.errors;
}

ClubNames SuggestedClubNames(const TData_RaceFile& store, QStringView id, const QString& programFolder) {
  if (!NeedsLookup(store, id, false)) {
    return {};
  }
  const ClubNames stored = StoredClubNames(store, id);
  const ClubNames completed = CompleteClubNames(stored, LookupClub(programFolder, store.Getkey(id, u"Club")), false);
  // The suggestion holds only names that differ from the stored ones. The look-up's read errors
  // are dropped here.
  return {completed.abbreviation == stored.abbreviation ? QString() : completed.abbreviation,
          completed.longName == stored.longName ? QString() : completed.longName};
}

QStringList FillClubOfCrewRow(TData_RaceFile& store, QStringView id, int row, const QString& programFolder) {
  // The crew row is looked up by its own "VorschoterClub" number. Only the abbreviation is
  // written, and it overwrites a stored one whenever a club is found.
  const ClubFound found = LookupClub(programFolder, store.Getkey(id, u"VorschoterClub", row, 0));
  if (!found.abbreviation.isEmpty()) {
    store.Setkey(id, u"VorschoterClubKz", row, 0, found.abbreviation);
  }
  return found.errors;
}

}  // namespace trg::core
