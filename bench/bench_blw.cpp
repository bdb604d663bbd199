// Benchmarks of Sailwave series files: the generated regatta of 1,000
// entries (10 groups, 32 races) written as a series file, and that file read,
// checked and imported into an empty regatta, as `trg-cli import-blw` does
// before it compares the standings.
//
// Usage: bench_blw [benchmark options]
#include "bench/bench_regatta.h"
#include "bench/quiet_services.h"
#include "core/imports/blw_import.h"
#include "core/imports/blw_writer.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

using trg::core::TData_RaceFile;

trg::bench::QuietServices reporter;

std::unique_ptr<TData_RaceFile> openRegatta(const QString& path) {
  return TData_RaceFile::openDetached(path, reporter).store;
}

std::unique_ptr<TData_RaceFile> emptyRegatta(const QTemporaryDir& folder) {
  const QString path = folder.filePath(QStringLiteral("r.trg"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    std::exit(1);
  }
  file.close();
  return openRegatta(path);
}

// The generated regatta's series file, made once.
const QByteArray& seriesFile() {
  static const QByteArray bytes = [] {
    QTemporaryDir folder;
    const QString path = trg::bench::generatedRegattaOrExit(folder, QStringLiteral("big.trg"), {}, "bench_blw");
    return trg::core::WriteBlwSeries(*openRegatta(path), {}).bytes;
  }();
  return bytes;
}

void BM_BlwExport1000(benchmark::State& state) {
  QTemporaryDir folder;
  const QString path = trg::bench::generatedRegattaOrExit(folder, QStringLiteral("big.trg"), {}, "bench_blw");
  const auto store = openRegatta(path);
  for (auto _ : state) {
    benchmark::DoNotOptimize(trg::core::WriteBlwSeries(*store, {}).bytes.size());
  }
}
BENCHMARK(BM_BlwExport1000)->Unit(benchmark::kMillisecond);

void BM_BlwImport1000(benchmark::State& state) {
  const QByteArray& bytes = seriesFile();
  state.counters["bytes"] = static_cast<double>(bytes.size());
  for (auto _ : state) {
    state.PauseTiming();
    QTemporaryDir folder;
    auto store = emptyRegatta(folder);
    state.ResumeTiming();
    const trg::core::BlwRows rows = trg::core::ReadBlwRows(QStringLiteral("big.blw"), bytes);
    const trg::core::BlwSeriesRead read = trg::core::GatherBlwSeries(QStringLiteral("big.blw"), rows.rows);
    const trg::core::BlwImported imported = trg::core::ImportBlwSeries(*store, read.series, QStringLiteral("big.blw"));
    if (imported.error || imported.report.entries != 1000) {
      state.SkipWithError("the series did not import whole");
    }
  }
}
BENCHMARK(BM_BlwImport1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
