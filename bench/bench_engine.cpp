// Benchmarks of lists, record operations, scoring and result pages on
// generated regattas: 1000 entries in 10 groups over 32 races, for the series
// also 5000 entries in 50 groups (the time should grow with the finishes,
// five times), and for the single race a file whose groups hold 200 boats
// each.
//
// Usage: bench_engine [benchmark options]
#include "bench/bench_regatta.h"
#include "bench/quiet_services.h"

#include "core/base/services.h"
#include "core/lists/entry_lists.h"
#include "core/lists/list_page.h"
#include "core/lists/list_request.h"
#include "core/scoring/series_calculation.h"
#include "core/scoring/single_race.h"
#include "core/store/race_file.h"
#include "core/store/race_file_lists.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using trg::core::TData_RaceFile;

// One QuietServices instance, shared by every benchmark in this file, is handed to each store
// opening and to the list writer.
trg::bench::QuietServices reporter;

// Opens the regatta with openDetached; when no store comes back, the run is marked skipped with
// the returned error text, and the empty pointer is still returned.
std::unique_ptr<TData_RaceFile> openOrSkip(benchmark::State& state, const QString& path) {
  auto opened = TData_RaceFile::openDetached(path, reporter);
  if (!opened.store) {
    state.SkipWithError(qPrintable(opened.error));
  }
  // The store is a member of the returned result, so it has to be moved out explicitly, because a
  // unique_ptr member is not moved implicitly on return.
  return std::move(opened.store);
}

// Loads the scoring-group list with empty filters and returns its ids, which the scoring
// benchmarks use to choose the groups they score.
QStringList groupsOf(const TData_RaceFile& store) {
  trg::core::TData_Wertungsgruppenliste groups(store);
  groups.GetWertungsgruppenListe({}, {}, false, {}, 0, 0);
  return groups.ids();
}

// The list object is rebuilt on every iteration, so both building and sorting by SegelNr are
// timed; the count goes to DoNotOptimize so the work is kept.
void BM_EntryListBySailNumber(benchmark::State& state, const QString& path) {
  const auto store = openOrSkip(state, path);
  for (auto _ : state) {
    trg::core::TData_Meldeliste list(*store);
    list.GetMeldeliste({}, {}, {}, {}, false, QStringLiteral("SegelNr"), 0, 0);
    benchmark::DoNotOptimize(list.anzahl());
  }
}

// Deletes entries "M 1", "M 2" and so on, one per iteration, from a store opened once, so no id is
// deleted twice within a run.
void BM_DeleteEntry(benchmark::State& state, const QString& path) {
  const auto store = openOrSkip(state, path);
  int next = 1;
  for (auto _ : state) {
    store->DeleteID(QStringLiteral("M %1").arg(next++));
    // After "M 1000" is deleted, next is 1001 and the run stops as skipped.
    if (next > 1000) {
      state.PauseTiming();
      state.SkipWithError("ran out of entries to delete");
      break;
    }
  }
}

// One iteration scores the series over races "1-32" for every group in turn; the first error text
// returned marks the run skipped and ends it.
void BM_SeriesOfEveryGroup(benchmark::State& state, const QString& path) {
  const auto store = openOrSkip(state, path);
  const QStringList groups = groupsOf(*store);
  for (auto _ : state) {
    for (const QString& group : groups) {
      trg::core::gDataType data;
      trg::core::gErgType results;
      const QString error = trg::core::SeriesCalculation(*store, group, {}, QStringLiteral("1-32"), data, results);
      if (!error.isEmpty()) {
        state.SkipWithError(qPrintable(error));
        return;
      }
    }
  }
}

// Scores race "5" of the first group only; on the file whose groups hold 200 boats each, that is
// one race of 200 boats.
void BM_OneRaceOf200Boats(benchmark::State& state, const QString& path) {
  const auto store = openOrSkip(state, path);
  const QString group = groupsOf(*store).front();
  for (auto _ : state) {
    trg::core::wDataType data;
    trg::core::wErgType results;
    const QString error =
        trg::core::SingleRaceCalculation(*store, group, {}, QStringLiteral("5"), data, results, false);
    if (!error.isEmpty()) {
      state.SkipWithError(qPrintable(error));
      return;
    }
  }
}

// A list page as the list window or `trg-cli list` writes it to a file.
void BM_ListPage(benchmark::State& state, const QString& path, const trg::core::ListRequest& request) {
  const auto store = openOrSkip(state, path);
  QTemporaryDir folder;
  // The environment gets the temporary folder with a trailing slash, the current time and German;
  // the folder lives for the whole benchmark, so the output path stays valid.
  const trg::core::ListEnvironment environment{folder.path() + u'/', QDateTime::currentDateTime(),
                                               trg::core::Language::German};
  const QString out = folder.filePath(QStringLiteral("list.html"));
  // Every iteration writes list.html again, so the timing includes building the page and writing
  // it to disk.
  for (auto _ : state) {
    const trg::core::ListFileResult result = trg::core::WriteRequestedList(*store, request, environment, out, reporter);
    if (!result.written) {
      state.SkipWithError(qPrintable(result.error));
      return;
    }
  }
}

// The series results of every group, and the entry list of every entry with
// every column (`trg-cli list --list entries --columns all`).
trg::core::ListRequest seriesRequest() {
  trg::core::ListRequest request;
  request.list = QStringLiteral("series");
  return request;
}

trg::core::ListRequest allEntryColumnsRequest() {
  trg::core::ListRequest request;
  request.list = QStringLiteral("entries");
  // The single column name "all" asks for every entry column, as --columns all does on the command
  // line.
  request.columns = QStringList{QStringLiteral("all")};
  return request;
}

// The same page built in memory (text and bytes), without the file.
void BM_EntryPageAllColumnsInMemory(benchmark::State& state, const QString& path) {
  const auto store = openOrSkip(state, path);
  QTemporaryDir folder;
  const trg::core::ListEnvironment environment{folder.path() + u'/', QDateTime::currentDateTime(),
                                               trg::core::Language::German};
  const trg::core::IniDocument trgIni;
  // The settings are worked out once, before the loop, from an empty ini document, so only the
  // list build and its conversion to bytes are timed.
  const auto settings = trg::core::RequestSettings(*store, trgIni, allEntryColumnsRequest());
  for (auto _ : state) {
    const trg::core::ResultListBuild build =
        trg::core::BuildEntryList(*store, *settings, environment, trgIni, false, reporter);
    benchmark::DoNotOptimize(trg::core::PageBytes(build.output));
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Initialize runs first so the benchmark flags are taken out of argv; the three regattas are
  // then generated into one folder that lives until main returns.
  benchmark::Initialize(&argc, argv);
  QTemporaryDir folder;
  const QString regatta =
      trg::bench::generatedRegattaOrExit(folder, QStringLiteral("bench-1000x32.trg"), {}, "bench_engine");
  const QString large = trg::bench::generatedRegattaOrExit(folder, QStringLiteral("bench-5000x32x50.trg"),
                                                           {5000, 50, 32, 1}, "bench_engine");
  // 1000 entries over 5 groups give the 200 boats per group that the single-race benchmark needs.
  const QString wideGroups =
      trg::bench::generatedRegattaOrExit(folder, QStringLiteral("bench-5x200.trg"), {1000, 5, 32, 1}, "bench_engine");

  benchmark::RegisterBenchmark("lists/entry_list_by_sail_number", BM_EntryListBySailNumber, regatta)
      ->Unit(benchmark::kMillisecond);
  // A fixed count of 500 iterations keeps each run to entries "M 1" through "M 500", well short of
  // the skip after "M 1000".
  benchmark::RegisterBenchmark("records/delete_entry", BM_DeleteEntry, regatta)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(500);
  benchmark::RegisterBenchmark("scoring/series_of_every_group", BM_SeriesOfEveryGroup, regatta)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("scoring/series_of_every_group_5000x32x50", BM_SeriesOfEveryGroup, large)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("scoring/one_race_of_200_boats", BM_OneRaceOf200Boats, wideGroups)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("lists/series_page_of_every_group", BM_ListPage, regatta, seriesRequest())
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("lists/entry_page_all_columns", BM_ListPage, regatta, allEntryColumnsRequest())
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("lists/entry_page_all_columns_in_memory", BM_EntryPageAllColumnsInMemory, regatta)
      ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
