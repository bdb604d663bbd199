// Benchmarks of the imports: a text file of 1,000 entries with eight named
// columns (quoted cells, a crew member's first name put before the surname)
// read, planned and written into a new regatta, and a Swiss registration
// file of 500 registrations with a helm and two crew members each, read and
// imported. Each run starts from an empty regatta, as the import windows do.
//
// Usage: bench_imports [benchmark options]
#include "bench/quiet_services.h"
#include "core/imports/swiss_import.h"
#include "core/imports/text_import.h"
#include "core/store/race_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

using trg::core::TData_RaceFile;

constexpr int kTextEntries = 1000;
constexpr int kRegistrations = 500;

trg::bench::QuietServices reporter;

// Each call creates or empties r.trg in the given folder and opens it, so every iteration imports
// into an empty regatta; a file that cannot be written ends the program.
std::unique_ptr<TData_RaceFile> emptyRegatta(const QTemporaryDir& folder) {
  const QString path = folder.filePath(QStringLiteral("r.trg"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    std::exit(1);
  }
  file.close();
  return TData_RaceFile::openDetached(path, reporter).store;
}

// A header of eight columns and 1000 lines ending in CRLF; the name and boat-name cells are quoted
// because they hold a comma and the separator, so for n = 7 the line reads GER 7;"Meier,
// 7";Hans;SC M;Pirat;"Boot; 7";Huber;Eva.
QString textFile() {
  QString text = QStringLiteral("Boot;Name;Vorname;Club;Klasse;Bootsname;Crew;Crew Vorname\r\n");
  for (int n = 1; n <= kTextEntries; ++n) {
    text += QStringLiteral("GER %1;\"Meier, %1\";Hans;SC M;Pirat;\"Boot; %1\";Huber;Eva\r\n").arg(n);
  }
  return text;
}

// One regatta block followed by 500 registrations, each with three persons of whom only the first
// is marked skipper; all three share the registration number as swisssailingnr.
QByteArray swissFile() {
  QByteArray xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><export><regatta><regattaID>77</regattaID><club>ZYC</club>"
      "<wettfahrtleiter><nachname>Keller</nachname><vorname>Urs</vorname></wettfahrtleiter>"
      "<jury><p><nachname>A</nachname></p></jury></regatta><anmeldungen>";
  const auto person = [](const QByteArray& name, int n, bool skipper) {
    return "<p><nachname>" + name + "</nachname><vorname>V</vorname><club>ZYC</club><swisssailingnr>" +
           QByteArray::number(n) + "</swisssailingnr><geburtsdatum>1985-04-12</geburtsdatum><skipper>" +
           (skipper ? "true" : "false") + "</skipper></p>";
  };
  for (int n = 1; n <= kRegistrations; ++n) {
    xml += "<a><startkategorie>Open</startkategorie><registrationid>R" + QByteArray::number(n) +
           "</registrationid><bootstyp>Laser</bootstyp><bootsname>Blitz</bootsname><landeszeichen>SUI"
           "</landeszeichen><segelnummer>" +
           QByteArray::number(n) + "</segelnummer><crew>" + person("Muster", n, true) + person("Frei", n, false) +
           person("Zweit", n, false) + "</crew></a>";
  }
  return xml + "</anmeldungen></export>";
}

void BM_TextImport1000(benchmark::State& state) {
  const QString text = textFile();
  // The eight column names are given in the order of the header row, one per column.
  const trg::core::TextImportOptions options{
      u';',
      u'"',
      2,
      {QStringLiteral("Nat+Segelnr"), QStringLiteral("Steuerm.Name"), QStringLiteral("Steuerm.Vorname"),
       QStringLiteral("Club-Kz"), QStringLiteral("Bootsklasse"), QStringLiteral("Bootsname"),
       QStringLiteral("VS-Name #1"), QStringLiteral("VS-Vorname #1")}};
  for (auto _ : state) {
    // Only the folder and the empty store are made with the clock paused; their destruction at the
    // end of the iteration is timed.
    state.PauseTiming();
    QTemporaryDir folder;
    auto store = emptyRegatta(folder);
    state.ResumeTiming();
    const trg::core::TextImportPlan plan =
        trg::core::PlanTextImport(QStringLiteral("boats.csv"), trg::core::TextLines(text), options);
    const trg::core::ImportCounts counts = trg::core::WritePlannedEntries(*store, plan.entries);
    // Every one of the 1000 lines has to be added; otherwise the run is reported as skipped.
    if (counts.added != kTextEntries) {
      state.SkipWithError("not every line became an entry");
    }
  }
}
BENCHMARK(BM_TextImport1000)->Unit(benchmark::kMillisecond);

void BM_SwissImport500(benchmark::State& state) {
  const QByteArray xml = swissFile();
  for (auto _ : state) {
    state.PauseTiming();
    QTemporaryDir folder;
    auto store = emptyRegatta(folder);
    state.ResumeTiming();
    const trg::core::SwissRead read = trg::core::ReadSwissXml(QStringLiteral("s.xml"), xml);
    const QStringList log = trg::core::ImportSwiss(*store, read.file, false);
    // The import counts as whole only if the store lists 500 sections for the "M " prefix.
    if (store->document().sectionNames(u"M ").size() != kRegistrations) {
      state.SkipWithError("not every registration became an entry");
    }
    // The log size goes to DoNotOptimize so the import's log is kept.
    benchmark::DoNotOptimize(log.size());
  }
}
BENCHMARK(BM_SwissImport500)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
