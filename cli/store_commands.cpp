// Key-level access to a regatta file: the catalogue, reading and writing one
// key, and a readable dump of everything.
#include "cli/commands.h"

#include "core/store/key_catalogue.h"
#include "core/store/packed_value.h"
#include "core/store/trg_datetime.h"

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
    const QString hint = other == 0 ? QString()
                                    : QStringLiteral(" (did you mean \"%1\"?)")
                                          .arg(core::KeyCatalogueRowOf(other).name.toString());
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
void printDumpedKey(const QString& key, const QString& value) {
  if (!value.contains(core::kSegmentSeparator) && !value.contains(core::kItemSeparator)) {
    printLine(QStringLiteral("  %1 = %2").arg(key, value));
    return;
  }
  const QStringList segments = value.split(core::kSegmentSeparator);
  for (qsizetype i = 0; i < segments.size(); ++i) {
    const QStringList items = segments[i].split(core::kItemSeparator);
    for (qsizetype j = 0; j < items.size(); ++j) {
      if (!items[j].isEmpty()) {
        printLine(QStringLiteral("  %1 (%2,%3) = %4").arg(key).arg(i).arg(j).arg(items[j]));
      }
    }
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
  printLine(store->Getkey(id, key, idx1, idx2));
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
      throw CommandError(kExitUsage, QStringLiteral("the ID \"%1\" is not a valid section name").arg(id));
    }
  }
  // A finish or race start no clock shows ("25:61:61") would be read as a
  // plausible time of another hour.
  if ((key == u"Zielzeit" || key == u"wettfahrtstart") && !value.trimmed().isEmpty() &&
      !core::ReadStrictTimeOfDay(value)) {
    throw CommandError(kExitUsage, QStringLiteral("\"%1\" is not a time of day for %2: hours 0-23, minutes and "
                                                  "seconds 0-59, and a date that exists")
                                       .arg(value, key));
  }
  const auto store = openForWriting(invocation, path);
  store->Setkey(id, key, idx1, idx2, value);
  saveOrFail(*store);
  return kExitOk;
}

int runDump(const Invocation& invocation) {
  const QString path = requireArgument(invocation, 0, "FILE");
  const auto store = openForReading(invocation, path);
  const core::IniDocument& document = store->document();
  for (const QString& section : document.sectionNames()) {
    printLine(QStringLiteral("[%1]").arg(section));
    for (const auto& entry : document.entries(section)) {
      const int id = core::GetKeyIDIgnoringCase(entry.key);
      const QString value =
          id == 0 ? entry.value : core::StringFromIniFileString(entry.value, core::KeyCatalogueRowOf(id).type);
      printDumpedKey(entry.key, value);
    }
  }
  return kExitOk;
}

}  // namespace trg::cli
