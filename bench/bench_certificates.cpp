// Benchmarks of the certificate files: a search by sail number in a file of
// 10,000 ORC certificates (lines of 1,444 columns, about 14 MB, as the 2019
// files are cut), read from disk as the search window does on every search,
// and a refresh of a 1,000-entry regatta against that file, where every
// entry finds a newer certificate.
//
// Usage: bench_certificates [benchmark options]
#include "bench/quiet_services.h"
#include "core/certificates/certificate_refresh.h"
#include "core/certificates/certificate_search.h"
#include "core/certificates/rms_file.h"
#include "core/store/race_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using trg::core::TData_RaceFile;

constexpr int kCertificates = 10000;
constexpr int kEntries = 1000;
constexpr int kLineWidth = 1444;

trg::bench::QuietServices reporter;

void putAt(QByteArray& line, int first, const QByteArray& text) { line.replace(first - 1, text.size(), text); }

QByteArray number(double value, int width) { return QByteArray::number(value, 'f', 1).rightJustified(width); }

// Certificate n: nations in turn, a sail number, a file ID of its own, a
// date in 2024, and every series filled.
QByteArray certificateLine(int n) {
  static const char* const kNations[] = {"GER", "AUT", "ITA", "FRA", "GBR"};
  const QByteArray nation = kNations[n % 5];
  QByteArray line(kLineWidth, ' ');
  putAt(line, 1, nation);
  putAt(line, 4, QByteArray::number(n).rightJustified(6));
  putAt(line, 10, nation + QByteArray::number(10000 + n));
  putAt(line, 18, nation + ' ' + QByteArray::number(n));
  putAt(line, 30, "Boat " + QByteArray::number(n));
  putAt(line, 54, n % 2 == 0 ? "X-41" : "Dehler 34");
  putAt(line, 149, "Owner " + QByteArray::number(n));
  putAt(line, 221, QByteArray::number(10000 + n) + " Town");
  putAt(line, 257, n % 3 == 0 ? "CLUB" : "INTL");
  putAt(line, 266, "R");
  putAt(line, 273, QByteArrayLiteral("01 ") + QByteArray::number(1 + n % 12).rightJustified(2, '0') + " 2024");
  putAt(line, 284, "10:11:12");
  putAt(line, 340, number(600 + n % 100, 7));
  for (int series = 0; series < 16; ++series) {  // wl .. down, seven winds each
    QByteArray winds;
    for (int wind = 0; wind < 7; ++wind) {
      winds += number(500 + series + wind, 7);
    }
    putAt(line, 375 + 49 * series, winds);
  }
  for (int first = 1194; first <= 1431; first += 8) {
    putAt(line, first, number(1, 7));
  }
  return line;
}

class Certificates {
 public:
  Certificates() {
    file_ = folder_.filePath(QStringLiteral("certificates.rms"));
    QFile out(file_);
    if (!out.open(QIODevice::WriteOnly)) {
      std::fprintf(stderr, "bench_certificates: cannot write %s\n", qPrintable(file_));
      std::exit(1);
    }
    out.write("NAT CERTNO FILEID SAILNUMB NAME ...\r\n");
    for (int n = 1; n <= kCertificates; ++n) {
      out.write(certificateLine(n) + "\r\n");
    }
  }
  const QString& file() const { return file_; }
  QString folder() const { return folder_.path(); }

 private:
  QTemporaryDir folder_;
  QString file_;
};

const Certificates& certificates() {
  static const Certificates made;
  return made;
}

// Entries holding older certificates of every tenth boat of the file.
std::unique_ptr<TData_RaceFile> regatta(const QString& folder) {
  const QString path = folder + QStringLiteral("/r.trg");
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    std::exit(1);
  }
  file.close();
  auto store = TData_RaceFile::openDetached(path, reporter).store;
  static const char* const kNations[] = {"GER", "AUT", "ITA", "FRA", "GBR"};
  for (int entry = 1; entry <= kEntries; ++entry) {
    const int n = entry * 10;
    const QString id = QStringLiteral("M %1").arg(entry);
    const QString nation = QLatin1String(kNations[n % 5]);
    store->Setkey(id, u"Nation", 0, 0, nation);
    store->Setkey(id, u"SegelNr", 0, 0, QString::number(n));
    store->Setkey(id, u"Imsbrief_Version", 0, 0, QStringLiteral("IMS1.1"));
    store->Setkey(id, u"Imsbrief_nat", 0, 0, nation);
    store->Setkey(id, u"Imsbrief_fileID", 0, 0, nation + QString::number(10000 + n));
    store->Setkey(id, u"Imsbrief_datum", 0, 0, QStringLiteral("2023-01-01 00:00:00"));
  }
  return store;
}

// What every search and refresh starts with: the file read and cut into lines.
void BM_ReadFile(benchmark::State& state) {
  const QString file = certificates().file();
  for (auto _ : state) {
    const trg::core::RMSFileText text = trg::core::ReadRMSFile(file);
    benchmark::DoNotOptimize(text.lines.size());
  }
}
BENCHMARK(BM_ReadFile)->Unit(benchmark::kMillisecond);

void BM_SearchBySailNumber(benchmark::State& state) {
  const QString file = certificates().file();
  std::size_t hits = 0;
  for (auto _ : state) {
    const trg::core::RMSSearchResult result = trg::core::SearchRMSFiles({file}, {.sailNo = u"GER 4710"_qs});
    hits = result.hits.size();
    benchmark::DoNotOptimize(hits);
  }
  state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_SearchBySailNumber)->Unit(benchmark::kMillisecond);

void BM_Refresh1000Entries(benchmark::State& state) {
  const QString file = certificates().file();
  int updated = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto store = regatta(certificates().folder());
    state.ResumeTiming();
    updated = trg::core::RefreshCertificates(*store, {file}, false).updated;
    benchmark::DoNotOptimize(updated);
    state.PauseTiming();
    store.reset();
    state.ResumeTiming();
  }
  state.counters["updated"] = updated;
}
BENCHMARK(BM_Refresh1000Entries)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
