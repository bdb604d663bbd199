// Benchmarks of the entry list editor's core work on a generated regatta
// (1000 entries, 10 groups, 32 races): showing another entry (every field,
// crew rows, groups, race participation, fee due and the duplicate
// sail-number check against the whole list) and rebuilding the left list
// for a search, a group filter and a sort. Goal: each at most 20 ms.
//
// Usage: bench_entries [benchmark options] [REGATTA.trg]
// Without a file the regatta is generated into a temporary folder first.
#include "bench/bench_regatta.h"
#include "bench/quiet_services.h"

#include "core/base/services.h"
#include "core/entries/entry_fees.h"
#include "core/entries/entry_list.h"
#include "core/entries/entry_record.h"
#include "core/scoring/race_labels.h"
#include "core/store/race_file.h"
#include "core/store/race_file_lists.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using trg::core::TData_RaceFile;

using trg::bench::QuietServices;

std::unique_ptr<TData_RaceFile> open(const QString& path, QuietServices& services) {
  return TData_RaceFile::openDetached(path, services).store;
}

// What the editor reads when the selection moves to another entry.
void BM_ShowEntry(benchmark::State& state, const QString& path) {
  QuietServices services;
  const auto store = open(path, services);
  const trg::core::EntrySortChoice sort = trg::core::EntrySortAt(*store, 0, false);
  const std::vector<trg::core::EntryLine> lines = trg::core::BuildEntryLines(*store, {}, {}, sort);
  QStringList listed;
  for (const trg::core::EntryLine& line : lines) {
    listed.append(line.id);
  }
  trg::core::TData_Wertungsgruppenliste groups(*store);
  groups.GetWertungsgruppenListe({}, {}, false, {}, 0, 0);
  qsizetype next = 0;
  for (auto _ : state) {
    const QString id = listed[next++ % listed.size()];
    QStringList texts;
    for (const trg::core::EntryField& field : trg::core::EntryTextFields()) {
      texts.append(trg::core::ReadEntryField(*store, id, field));
    }
    const int rows = trg::core::CrewRowCount(*store, id, trg::core::ReadCrewMinimum(*store));
    for (int row = 1; row <= rows; ++row) {
      for (const trg::core::CrewField& field : trg::core::CrewFields()) {
        texts.append(store->Getkey(id, field.key, row, field.idx2));
      }
    }
    QString firstGroup;
    for (const QString& group : groups.ids()) {
      if (trg::core::IsAssignedToGroup(*store, id, group) && firstGroup.isEmpty()) {
        firstGroup = group;
      }
    }
    for (const auto& race : trg::core::ReadParticipation(*store, id, firstGroup)) {
      texts.append(trg::core::RaceLabel(*store, race.race, trg::core::Language::German));
    }
    benchmark::DoNotOptimize(trg::core::MeldegeldAmountDue(*store, id));
    benchmark::DoNotOptimize(trg::core::HasDuplicateSailNumber(*store, id, listed));
    benchmark::DoNotOptimize(texts);
  }
  state.SetLabel("goal <= 20 ms");
}

// The left list rebuilt for a search text, a group and a sort.
void BM_FilterList(benchmark::State& state, const QString& path, int sortIndex, QString group, QString search) {
  QuietServices services;
  const auto store = open(path, services);
  const trg::core::EntrySortChoice sort = trg::core::EntrySortAt(*store, sortIndex, false);
  std::size_t shown = 0;
  for (auto _ : state) {
    const std::vector<trg::core::EntryLine> lines = trg::core::BuildEntryLines(*store, group, search, sort);
    shown = lines.size();
    benchmark::DoNotOptimize(lines.data());
  }
  state.counters["entries"] = static_cast<double>(shown);
  state.SetLabel("goal <= 20 ms");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  QTemporaryDir generated;
  const QString path = trg::bench::regattaArgumentOrExit(argc, argv, generated, "bench_entries");
  benchmark::RegisterBenchmark("entries/show_entry", BM_ShowEntry, path)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("entries/list_all_by_sail_number", BM_FilterList, path, 0, QString(), QString())
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("entries/list_search_by_helm", BM_FilterList, path, 2, QString(), QStringLiteral("a 1"))
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("entries/list_group_by_class", BM_FilterList, path, 3, QStringLiteral("G 3"), QString())
      ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
