// libFuzzer target for the import readers, whose files come from
// spreadsheets, entry portals and a federation: the same bytes are read as a
// delimited text file through a column map, as the regional portal's export,
// as the portal entry file and as the Swiss registration file. Nothing may
// crash; a reader that reports no error plans no more entries than the file
// has lines, and writing the plan makes exactly the entries it planned.
#include "core/base/codepages.h"
#include "core/base/services.h"
#include "core/imports/entry_file.h"
#include "core/imports/portal_export.h"
#include "core/imports/swiss_import.h"
#include "core/imports/text_import.h"
#include "core/store/race_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Drops every error and message, so the readers' complaints about bad input do not flood the
// fuzzer's output.
class QuietReporter final : public trg::core::Reporter {
 public:
  void error(const QString&) override {}
  void message(const QString&) override {}
};

// A regatta with one entry that carries a Swiss registration ID and a counter of one. The Swiss
// check below needs this earlier entry gone after the import.
const QByteArray kRegatta =
    "[STAMMDATEN]\r\nanzahl_wettfahrten=1\r\nregatta=\xFF"
    "E1\r\n\r\n"
    "[M 1]\r\nSegelNr=1\xFFP1\r\nNation=GER\xFF"
    "17\r\nYachtImportFromSwissSailingRegattaID=SwissSailingRegattaID=1\r\n\r\n"
    "[Counter]\r\nMeldungen=1\r\n\r\n"
    "[FormatConversions]\r\nClassAndParticipationAssignments=DONE\r\nCertificatesIMSORCunificationV2=DONE\r\n\r\n";

// Aborting makes libFuzzer record the input as a crash, so each broken invariant is kept as a
// reproducer.
[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "fuzz_imports: %s\n", what);
  std::abort();
}

// The folder lives for the whole run, and each call writes the same bytes to the same file again,
// so every store starts from the same regatta.
std::unique_ptr<trg::core::TData_RaceFile> freshRegatta() {
  static QTemporaryDir folder;
  static QuietReporter reporter;
  const QString regatta = folder.filePath(QStringLiteral("r.trg"));
  QFile file(regatta);
  if (!file.open(QIODevice::WriteOnly) || file.write(kRegatta) != kRegatta.size()) {
    fail("cannot write the regatta");
  }
  file.close();
  auto opened = trg::core::TData_RaceFile::openDetached(regatta, reporter);
  if (!opened.store) {
    fail("cannot open the regatta");
  }
  return std::move(opened.store);
}

// Checks that the planned entries split exactly into updated and added ones, and that the entry
// sections grow by the added count. With a plan of 3, one updated and two added, the entries go
// from 1 to 3.
void checkWrite(const QList<trg::core::PlannedEntry>& planned) {
  const auto store = freshRegatta();
  const qsizetype before = store->document().sectionNames(u"M ").size();
  const trg::core::ImportCounts counts = trg::core::WritePlannedEntries(*store, planned);
  if (counts.added + counts.updated != planned.size() ||
      store->document().sectionNames(u"M ").size() != before + counts.added) {
    fail("the entries written are not the ones planned");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  // Decoded once for the text readers; the Swiss reader below gets the raw bytes.
  const QString text = trg::core::DecodeUtf8OrWindows1252(bytes);
  const QStringList lines = trg::core::TextLines(text);

  // Semicolon-separated fields with double quotes, read through five named columns.
  const trg::core::TextImportPlan plan = trg::core::PlanTextImport(
      QStringLiteral("f"), lines,
      {u';',
       u'"',
       1,
       {QStringLiteral("Nat+Segelnr"), QStringLiteral("VS-Vorname #1"), QStringLiteral("VS-Name #1"),
        QStringLiteral("TCF"), QStringLiteral("Steuerm.Name")}});
  // A plan that reports an error must be empty, and no plan may hold more entries than there are
  // lines.
  if ((plan.error && !plan.entries.isEmpty()) || plan.entries.size() > lines.size()) {
    fail("text: entries beyond the lines, or entries with an error");
  }
  // Also runs for an empty or failed plan, which must add nothing.
  checkWrite(plan.entries);

  const trg::core::PortalExport portal = trg::core::ReadPortalExport(QStringLiteral("p"), text);
  if (portal.rows.size() > lines.size()) {
    fail("portal: rows beyond the lines");
  }
  // Every portal row must have exactly one field per export column, however short or long its line
  // was.
  for (const QStringList& row : portal.rows) {
    if (row.size() != trg::core::PortalExportColumns().size()) {
      fail("portal: a row without its 24 fields");
    }
  }
  {
    // The plan is made against one fresh store and written into another by checkWrite; both start
    // from the same regatta.
    const auto store = freshRegatta();
    checkWrite(trg::core::PlanPortalImport(*store, portal, false));
  }

  const trg::core::EntryFileRead entries = trg::core::ReadEntryFile(QStringLiteral("e"), text);
  if (entries.file.entries.size() > lines.size()) {
    fail("entry file: entries beyond the lines");
  }
  for (const QStringList& entry : entries.file.entries) {
    if (trg::core::EntryFileCells(entry).size() != trg::core::EntryFileColumns().size()) {
      fail("entry file: cells beside the columns");
    }
  }
  {
    // Asked only to show that it does not crash; the answer is ignored.
    const auto store = freshRegatta();
    (void)trg::core::EntryFileEventQuestion(*store, entries.file);
    checkWrite(trg::core::PlanEntryFileImport(*store, entries.file));
  }

  const trg::core::SwissRead swiss = trg::core::ReadSwissXml(QStringLiteral("s"), bytes);
  if (!swiss.error) {
    const auto store = freshRegatta();
    (void)trg::core::ImportSwiss(*store, swiss.file, true);
    // With the replacing flag set, the entries afterwards must be exactly the file's
    // registrations, so the earlier entry from `kRegatta` must be gone.
    if (store->document().sectionNames(u"M ").size() != swiss.file.registrations.size()) {
      fail("swiss: the earlier import stayed or a registration was lost");
    }
  }
  return 0;
}
