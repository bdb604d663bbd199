// libFuzzer target for reading race exchange files, which come from timing
// devices and other programs: any bytes read into a race of a small regatta
// (times and places, one-day and multi-day races) must not crash, must take
// results only for the regatta's boats, and must leave every other line as
// it was.
#include "core/base/services.h"
#include "core/races/race_exchange.h"
#include "core/store/race_file.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

class QuietReporter final : public trg::core::Reporter {
 public:
  void error(const QString&) override {}
  void message(const QString&) override {}
};

// Race 1 with times in one day, race 2 over several days, race 3 by places.
const QByteArray kRegatta =
    "[STAMMDATEN]\r\nanzahl_wettfahrten=3\r\nwettfahrtstart=\xFF"
    "10:00:00\xFF"
    "2026-06-01 10:00:00\r\n"
    "Zentral_EintaegigeWf=\xFFY\xFFN\xFFY\r\nKanguruhStart=\xFF\xFF\xFFY\r\n\r\n"
    "[G 1]\r\nName=Opti\r\nWertungsart=Class\r\nRelStartzeit=\xFF"
    "00:00:00\xFF"
    "00:00:00\xFF"
    "00:00:00\r\n\r\n"
    "[M 1]\r\nSegelNr=1\r\nClassesAssignedToYacht=G 1;\r\nParticipationsOfYacht=\xFFG 1\r\n\r\n"
    "[M 2]\r\nSegelNr=2\r\nClassesAssignedToYacht=G 1;\r\nParticipationsOfYacht=\xFFG 1\r\n\r\n"
    "[M 3]\r\nSegelNr=3\r\nClassesAssignedToYacht=G 1;\r\nParticipationsOfYacht=\xFFG 1\r\n\r\n"
    "[Counter]\r\nMeldungen=3\r\nGruppen=1\r\n\r\n"
    "[FormatConversions]\r\nClassAndParticipationAssignments=DONE\r\nCertificatesIMSORCunificationV2=DONE\r\n\r\n";

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "fuzz_race_exchange: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static QTemporaryDir folder;
  static QuietReporter reporter;
  const QString regatta = folder.filePath(QStringLiteral("r.trg"));
  QFile file(regatta);
  if (!file.open(QIODevice::WriteOnly) || file.write(kRegatta) != kRegatta.size()) {
    fail("cannot write the regatta");
  }
  file.close();
  const auto opened = trg::core::TData_RaceFile::openDetached(regatta, reporter);
  if (!opened.store) {
    fail("cannot open the regatta");
  }
  const QStringList lines =
      QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)).split(u'\n');
  const QDateTime clock(QDate(2026, 6, 1), QTime(12, 0, 0));
  for (int race = 1; race <= 3; ++race) {
    const trg::core::ExchangeImport import = trg::core::ImportExchangeLines(*opened.store, race, lines, clock);
    if (import.lines.size() != lines.size() || import.taken > 3) {
      fail("lines lost or more results than boats");
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
      if (import.lines[i] != lines[i] && import.lines[i] != lines[i] + QStringLiteral(";Bib found - time asigned")) {
        fail("a line was changed beyond its mark");
      }
    }
    if (opened.store->document().sectionNames(u"M ").size() != 3) {
      fail("an import made or removed an entry");
    }
  }
  return 0;
}
