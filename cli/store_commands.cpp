// Key-level access to a regatta file: the catalogue, reading and writing one
// key, and a readable dump of everything.
#include "cli/commands.h"

#include "core/base/atomic_file.h"
#include "core/base/trg_datetime.h"
#include "core/races/race_record.h"
#include "core/scoring/rating_system.h"
#include "core/store/key_catalogue.h"
#include "core/store/packed_value.h"
#include "core/store/regatta_locks.h"

#include <QFileInfo>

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

QString requireId(const Invocation& invocation, int index) {
  const QString id = requireArgument(invocation, index, "ID");
  if (id.trimmed().isEmpty()) {
    throw CommandError(kExitUsage, QStringLiteral("the ID (section name) must not be empty"));
  }
  return id;
}

// One line per item of a packed value; a plain value stays on one line.
// The value is walked in place: a huge packed value must not be split into
// lists of all its items at once.
// Passwords are masked unless `showSecrets`.
void printDumpedKey(const QString& key, const QString& value, bool showSecrets) {
  const auto shown = [&](int segment, int item, const QString& text) {
    return showSecrets || text.isEmpty() || !core::IsSecretValue(key, segment, item) ? text
                                                                                     : core::kMaskedSecret.toString();
  };
  if (!value.contains(core::kSegmentSeparator) && !value.contains(core::kItemSeparator)) {
    printLine(QStringLiteral("  ") + key + QStringLiteral(" = ") + shown(0, 0, value));
    return;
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
  const QString value = store->Getkey(id, key, idx1, idx2);
  printLine(invocation.showSecrets || !core::IsSecretValue(key, idx1, idx2) || value.isEmpty()
                ? value
                : core::kMaskedSecret.toString());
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
  // A finish or race start no clock shows ("25:61:61") would be read as a
  // plausible time of another hour.
  if ((key == u"Zielzeit" || key == u"wettfahrtstart") && !value.trimmed().isEmpty() &&
      !core::ReadStrictTimeOfDay(value)) {
    throw CommandError(kExitUsage, QStringLiteral("\"%1\" is not a time of day for %2: hours 0-23, minutes and "
                                                  "seconds 0-59, and a date that exists")
                                       .arg(value, key));
  }
  // A course length is checked as the file keeps it ("8,5" as 8.5).
  constexpr core::KEYTYP_type kLength = core::KEYTYP_type::_floatkey;
  if (core::IsCourseLengthKey(key) && !value.trimmed().isEmpty() &&
      !core::ReadCourseLength(core::StringFromIniFileString(core::StringToIniFileString(value, kLength), kLength))) {
    throw CommandError(kExitUsage, QStringLiteral("\"%1\" is not a course length for %2: nautical miles from 0 to %3")
                                       .arg(value, key, QString::number(core::kLongestCourse)));
  }
  const auto store = openForWriting(invocation, path);
  store->Setkey(id, key, idx1, idx2, value);
  // The race protocol of the lists reads each group's first and last finisher.
  if (key.compare(u"Zielzeit", Qt::CaseInsensitive) == 0 && idx1 >= 1 && idx1 <= store->AnzWf()) {
    core::StoreGroupFinishers(*store, idx1);
  }
  saveOrFail(*store);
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
  for (const QString& section : document.sectionNames()) {
    printLine(u'[' + section + u']');
    for (const auto& entry : document.entries(section)) {
      const int id = core::GetKeyIDIgnoringCase(entry.key);
      const QString value =
          id == 0 ? entry.value : core::StringFromIniFileString(entry.value, core::KeyCatalogueRowOf(id).type);
      printDumpedKey(entry.key, value, invocation.showSecrets);
    }
  }
  return kExitOk;
}

}  // namespace trg::cli
