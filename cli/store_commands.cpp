// Key-level access to a regatta file: the catalogue, reading and writing one
// key, and a readable dump of everything.
#include "cli/commands.h"

#include "core/base/atomic_file.h"
#include "core/base/base64_text.h"
#include "core/base/trg_datetime.h"
#include "core/entries/entry_fees.h"
#include "core/publishing/portal_result.h"
#include "core/races/race_record.h"
#include "core/scoring/race_calculation_types.h"
#include "core/scoring/rating_system.h"
#include "core/store/key_catalogue.h"
#include "core/store/master_data.h"
#include "core/store/packed_value.h"
#include "core/store/regatta_locks.h"

#include <QFileInfo>

#include <algorithm>
#include <iterator>

namespace trg::cli {
namespace {

QString typeName(core::KEYTYP_type type) {
  switch (type) {
    case core::KEYTYP_type::_strkey:
      return QStringLiteral("string");
    case core::KEYTYP_type::_integerkey:
      return QStringLiteral("integer");
    case core::KEYTYP_type::_floatkey:
      return QStringLiteral("float");
  }
  return {};
}

int catalogueKey(const QString& key, bool forWriting) {
  const int id = core::GetKeyID(key);
  if (id == 0) {
    const int other = core::GetKeyIDIgnoringCase(key);
    const QString hint =
        other == 0 ? QString()
                   : QStringLiteral(" (did you mean \"%1\"?)").arg(core::KeyCatalogueRowOf(other).name.toString());
    throw CommandError(kExitUsage, QStringLiteral("unknown key \"%1\"%2; trg-cli keys lists them").arg(key, hint));
  }
  if (forWriting && key == u"Nat+Segelnr") {
    throw CommandError(kExitUsage, QStringLiteral("\"Nat+Segelnr\" is composed of \"Nation\" and \"SegelNr\" and "
                                                  "cannot be set; set those keys instead"));
  }
  return id;
}

// The stored form of a value `set` takes for a key, or nullopt when the key
// refuses it. An empty value clears the item under every rule.
using StoredForm = std::optional<QString> (*)(QStringView value);

std::optional<QString> resultCode(QStringView value) {
  const QString code = value.trimmed().toString().toUpper();
  core::BoatStatus status{};
  return core::ReadResultCode(code, status) ? std::optional<QString>(code) : std::nullopt;
}

// A number of races, `from` to the most a regatta has.
template <int from>
std::optional<QString> raceCount(QStringView value) {
  bool number = false;
  const int count = value.trimmed().toInt(&number);
  return number && count >= from && count <= core::kMaxRaceCount ? std::optional<QString>(QString::number(count))
                                                                 : std::nullopt;
}

// Minutes of the protest time limit: 0 to a day.
std::optional<QString> protestMinutes(QStringView value) {
  bool number = false;
  const int minutes = value.trimmed().toInt(&number);
  return number && minutes >= 0 && minutes <= 24 * 60 ? std::optional<QString>(QString::number(minutes)) : std::nullopt;
}

// The checks `set` makes on a value, one row per key: a value that would read
// as something else than meant, or make the regatta unscorable, is refused
// before the file is opened. Keys without a row are stored as given.
struct ValueRule {
  QStringView key;
  StoredForm storedForm;
  const char* expected;               // what the key takes, for the refusal
  bool (*holds)(int idx2) = nullptr;  // the items it holds; all when nullptr
};

constexpr char kTimeOfDay[] =
    "a time of day hh:mm or hh:mm:ss (\"14:30\" is 14:30:00), hours 0-23, minutes and seconds 0-59, with or "
    "without a date that exists";
constexpr ValueRule kValueRules[] = {
    {u"wettfahrtstart", core::TypedTimeOfDayToFileForm, kTimeOfDay},
    {u"wettfahrterster", core::TypedTimeOfDayToFileForm, kTimeOfDay},
    {u"wettfahrtende", core::TypedTimeOfDayToFileForm, kTimeOfDay},
    {u"Zielzeit", core::TypedTimeOfDayToFileForm, kTimeOfDay},
    {u"ClassWettfahrtstart", core::TypedTimeOfDayToFileForm, kTimeOfDay},
    {u"ClassWettfahrterster", core::TypedTimeOfDayToFileForm, kTimeOfDay},
    {u"ClassWettfahrtende", core::TypedTimeOfDayToFileForm, kTimeOfDay},
    {u"RelStartzeit", core::TypedDurationToFileForm,
     "an offset from the race's start h:mm or h:mm:ss (\"0:05\" is five minutes), below 24 hours"},
    {u"Status", resultCode, nullptr},
    {u"NumDiscards", raceCount<0>, "a number of discards, 0 to 32"},
    {u"DiscardsFromRaces", raceCount<1>, "the number of completed races from which the discards apply, 1 to 32"},
    {u"Protestfrist", protestMinutes, "the minutes after a group's last finisher, 0 to 1440"},
    {u"ProtestfristZeit", core::TypedTimeOfDayToFileForm, kTimeOfDay},
    // Wind periods: a wind at (r, 2i - 2), the time until which it held at (r, 2i - 1).
    {u"Catstick-Berechnung", core::TypedTimeOfDayToFileForm, kTimeOfDay, [](int idx2) { return idx2 % 2 == 1; }},
};

// The value as `set` stores it, or a usage error naming what the key takes.
QString storedValue(const QString& key, int idx2, const QString& value) {
  const auto rule = std::find_if(std::begin(kValueRules), std::end(kValueRules), [&](const ValueRule& r) {
    return r.key == key && (r.holds == nullptr || r.holds(idx2));
  });
  if (rule == std::end(kValueRules) || value.trimmed().isEmpty()) {
    return rule == std::end(kValueRules) ? value : QString();
  }
  if (const std::optional<QString> stored = rule->storedForm(value)) {
    return *stored;
  }
  const QString expected = rule->expected != nullptr
                               ? QString::fromUtf8(rule->expected)
                               : QStringLiteral("a result code: ") + core::ResultCodeNames().join(u", ");
  throw CommandError(kExitUsage, QStringLiteral("\"%1\" for %2 is not %3 (\"\" clears it)").arg(value, key, expected));
}

// Refuses an ID that names no record of the file: set would create it, get
// would read nothing but defaults. The master data and the fee table always
// exist; entries and groups are made by entry-new and group-new.
void requireRecord(const core::TData_RaceFile& store, const QString& id) {
  for (const QStringView always : {core::kMasterDataSection, core::kFeeSection}) {
    if (id.compare(always, Qt::CaseInsensitive) == 0) {
      return;
    }
  }
  if (id.startsWith(u"M ") || id.startsWith(u"G ")) {
    existingRecord(store, id, id.first(2));
    return;
  }
  throw CommandError(kExitUsage, QStringLiteral("no record \"%1\" in \"%2\": an ID is STAMMDATEN, MELDEGELD, an "
                                                "entry (\"M 1\", see entries) or a scoring group (\"G 1\", see "
                                                "groups)")
                                     .arg(id, store.filename()));
}

QString requireId(const Invocation& invocation, int index) {
  const QString id = requireArgument(invocation, index, "ID");
  if (id.trimmed().isEmpty()) {
    throw CommandError(kExitUsage, QStringLiteral("the ID (section name) must not be empty"));
  }
  return id;
}

// What get and dump show of a stored item: a password masked unless
// `showSecrets`, a text kept as Base64 decoded. Such a text that is no
// Base64 (typed into the file raw) is shown as stored and marked.
struct ShownItem {
  QString text;
  bool unreadable = false;
};

ShownItem shownItem(const QString& key, int idx1, int idx2, const QString& value, bool showSecrets) {
  ShownItem shown{value};
  if (value.isEmpty()) {
    return shown;
  }
  if (core::IsPortalAccountItem(key, idx1, idx2)) {
    const std::optional<QString> text = core::Base64DecodeTypedText(value);
    shown.unreadable = !text;
    shown.text = text.value_or(value);
  }
  if (!showSecrets && core::IsSecretValue(key, idx1, idx2)) {
    shown.text = core::kMaskedSecret.toString();
  }
  return shown;
}

QString unreadableText(const QString& id, const QString& key, int idx1, int idx2) {
  return QStringLiteral(
             "%1 %2 (%3,%4) cannot be read: the program keeps it as Base64 of the text, and the stored "
             "value is not; store the portal account again with trg-cli portal-account")
      .arg(id, key)
      .arg(idx1)
      .arg(idx2);
}

// One line per item of a packed value; a plain value stays on one line.
// The value is walked in place: a huge packed value must not be split into
// lists of all its items at once. Returns the number of items that cannot
// be read, each named on standard error.
int printDumpedKey(const QString& section, const QString& key, const QString& value, bool showSecrets) {
  int unreadable = 0;
  const auto shown = [&](int segment, int item, const QString& text) {
    const ShownItem each = shownItem(key, segment, item, text, showSecrets);
    if (each.unreadable) {
      ++unreadable;
      printErrorLine(u"trg-cli dump: "_qs + unreadableText(section, key, segment, item));
    }
    return each.text;
  };
  if (!value.contains(core::kSegmentSeparator) && !value.contains(core::kItemSeparator)) {
    printLine(QStringLiteral("  ") + key + QStringLiteral(" = ") + shown(0, 0, value));
    return unreadable;
  }
  qsizetype segment = 0;
  qsizetype item = 0;
  qsizetype start = 0;
  while (start <= value.size()) {
    qsizetype end = start;
    while (end < value.size() && value[end] != core::kSegmentSeparator && value[end] != core::kItemSeparator) {
      ++end;
    }
    if (end > start) {
      printLine(QStringLiteral("  ") + key + QStringLiteral(" (") + QString::number(segment) + u',' +
                QString::number(item) + QStringLiteral(") = ") +
                shown(static_cast<int>(segment), static_cast<int>(item), value.mid(start, end - start)));
    }
    if (end < value.size() && value[end] == core::kSegmentSeparator) {
      ++segment;
      item = 0;
    } else {
      ++item;
    }
    start = end + 1;
  }
  return unreadable;
}

}  // namespace

int runKeys(const Invocation&) {
  const auto rows = core::KeyCatalogue();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    printLine(QStringLiteral("%1\t%2\t%3\t%4")
                  .arg(i + 1)
                  .arg(rows[i].name.toString(), typeName(rows[i].type), rows[i].defaultValue.toString()));
  }
  return kExitOk;
}

int runGet(const Invocation& invocation) {
  const QString path = requireArgument(invocation, 0, "FILE");
  const QString id = requireId(invocation, 1);
  const QString key = requireArgument(invocation, 2, "KEY");
  catalogueKey(key, false);
  const int idx1 = invocation.arguments.size() > 3 ? indexArgument(invocation.arguments[3], "IDX1") : 0;
  const int idx2 = invocation.arguments.size() > 4 ? indexArgument(invocation.arguments[4], "IDX2") : 0;
  const auto store = openForReading(invocation, path);
  requireRecord(*store, id);
  const ShownItem shown = shownItem(key, idx1, idx2, store->Getkey(id, key, idx1, idx2), invocation.showSecrets);
  printLine(shown.text);
  if (shown.unreadable) {
    printErrorLine(u"trg-cli get: "_qs + unreadableText(id, key, idx1, idx2));
    return kExitFailure;
  }
  return kExitOk;
}

int runSet(const Invocation& invocation) {
  const QString path = requireArgument(invocation, 0, "FILE");
  const QString id = requireId(invocation, 1);
  const QString key = requireArgument(invocation, 2, "KEY");
  catalogueKey(key, true);
  const int idx1 = indexArgument(requireArgument(invocation, 3, "IDX1"), "IDX1");
  const int idx2 = indexArgument(requireArgument(invocation, 4, "IDX2"), "IDX2");
  const QString value = requireArgument(invocation, 5, "VALUE");
  for (const QChar ch : id) {
    if (ch.unicode() < 32 || ch == u'[' || ch == u']') {
      throw CommandError(kExitUsage,
                         QStringLiteral("the ID \"") + id + QStringLiteral("\" is not a valid section name"));
    }
  }
  // Sections are read without surrounding blanks: "[ M 1]" would merge into
  // "M 1", whose own value wins, and the value set here would be lost.
  if (id != id.trimmed()) {
    throw CommandError(kExitUsage, QStringLiteral("the ID \"") + id +
                                       QStringLiteral("\" begins or ends with a blank; section names are read "
                                                      "without them"));
  }
  // A course length is checked as the file keeps it ("8,5" as 8.5).
  constexpr core::KEYTYP_type kLength = core::KEYTYP_type::_floatkey;
  if (core::IsCourseLengthKey(key) && !value.trimmed().isEmpty() &&
      !core::ReadCourseLength(core::StringFromIniFileString(core::StringToIniFileString(value, kLength), kLength))) {
    throw CommandError(kExitUsage, QStringLiteral("\"%1\" is not a course length for %2: nautical miles from 0 to %3")
                                       .arg(value, key, QString::number(core::kLongestCourse)));
  }
  const QString stored = storedValue(key, idx2, value);
  const auto store = openForWriting(invocation, path);
  requireRecord(*store, id);
  store->Setkey(id, key, idx1, idx2, stored);
  // The race protocol of the lists reads each group's first and last finisher.
  if (key.compare(u"Zielzeit", Qt::CaseInsensitive) == 0 && idx1 >= 1 && idx1 <= store->AnzWf()) {
    core::StoreGroupFinishers(*store, idx1);
  }
  saveOrFail(*store, commandNote(invocation, "set"));
  return kExitOk;
}

int runNew(const Invocation& invocation) {
  const QString path = requireArgument(invocation, 0, "FILE");
  requireRegattaFile(path, true, true);
  const auto exists = [&] {
    if (QFileInfo::exists(path)) {
      throw CommandError(kExitUsage, u'"' + path + QStringLiteral("\" exists already; new makes a new file only"));
    }
  };
  exists();
  const core::RegattaLock lock(core::WriteLockPath(QFileInfo(path).absoluteFilePath()), core::kWriteLockWait);
  if (lock.busy()) {
    throw CommandError(kExitFailure, u'"' + path +
                                         QStringLiteral("\" is being written by another program; nothing "
                                                        "was written"));
  }
  exists();
  if (const auto error = core::WriteFileAtomically(path, QByteArray(core::kNewRegattaFileText))) {
    throw CommandError(kExitFailure, *error);
  }
  printLine(QFileInfo(path).absoluteFilePath());
  return kExitOk;
}

int runDump(const Invocation& invocation) {
  const QString path = requireArgument(invocation, 0, "FILE");
  const auto store = openForReading(invocation, path);
  const core::IniDocument& document = store->document();
  int unreadable = 0;
  for (const QString& section : document.sectionNames()) {
    printLine(u'[' + section + u']');
    for (const auto& entry : document.entries(section)) {
      const int id = core::GetKeyIDIgnoringCase(entry.key);
      const QString value =
          id == 0 ? entry.value : core::StringFromIniFileString(entry.value, core::KeyCatalogueRowOf(id).type);
      unreadable += printDumpedKey(section, entry.key, value, invocation.showSecrets);
    }
  }
  return unreadable == 0 ? kExitOk : kExitFailure;
}

}  // namespace trg::cli
