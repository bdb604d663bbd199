// Benchmarks of the certificate files: a search by sail number in a file of
// 10,000 ORC certificates (lines of 1,444 columns, about 14 MB, as the 2019
// files are cut), read from disk as the search window does on every search,
// and a refresh of a 1,000-entry regatta against that file, where every
// entry finds a newer certificate.
//
// Usage: bench_certificates [benchmark options]
#include "bench/generate_certificates.h"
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

trg::bench::QuietServices reporter;

class Certificates {
 public:
  Certificates() {
    file_ = folder_.filePath(QStringLiteral("certificates.rms"));
    if (!trg::bench::writeCertificateFile(file_, kCertificates)) {
      std::fprintf(stderr, "bench_certificates: cannot write %s\n", qPrintable(file_));
      std::exit(1);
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
