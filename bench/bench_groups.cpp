// Benchmarks of the group tools on a generated regatta (1000 entries, 10
// groups, 32 races): the automatic assignment of every entry to a yardstick
// group by its range (goal: at most 50 ms), and a fleet split of all 1000
// boats into four groups with the clean-up (goal: at most 20 ms). Each run
// alternates between two settings so that every run writes.
//
// Usage: bench_groups [benchmark options] [REGATTA.trg]
// Without a file the regatta is generated into a temporary folder first.
#include "bench/bench_regatta.h"
#include "bench/quiet_services.h"

#include "core/groups/fleet_split.h"
#include "core/groups/group_assignment.h"
#include "core/store/race_file.h"
#include "core/store/race_file_lists.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using trg::bench::QuietServices;
using trg::core::TData_RaceFile;

void BM_Assign(benchmark::State& state, const QString& path) {
  QuietServices services;
  const auto store = TData_RaceFile::openDetached(path, services).store;
  trg::core::AssignmentOptions options;
  options.group = QStringLiteral("G 3");
  bool narrow = false;
  for (auto _ : state) {
    store->Setkey(options.group, u"grenzeLo", 0, 0, narrow ? QStringLiteral("100") : QStringLiteral("80"));
    narrow = !narrow;
    const trg::core::AssignmentRun run = trg::core::RunAssignment(*store, options, services, services);
    benchmark::DoNotOptimize(run.changed);
  }
}

void BM_SplitFleet(benchmark::State& state, const QString& path) {
  QuietServices services;
  const auto store = TData_RaceFile::openDetached(path, services).store;
  trg::core::TData_Meldeliste entries(*store);
  entries.GetMeldeliste({}, {}, {}, {}, false, {}, 0, 0);
  trg::core::FleetSplitOptions options;
  options.targets = QStringList{u"G 1"_qs, u"G 2"_qs, u"G 3"_qs, u"G 4"_qs};
  for (auto _ : state) {
    options.order =
        options.order == trg::core::SplitOrder::ZigZag ? trg::core::SplitOrder::Loop : trg::core::SplitOrder::ZigZag;
    const QStringList log = trg::core::SplitFleet(*store, entries.ids(), options, true);
    benchmark::DoNotOptimize(log.size());
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  QTemporaryDir generated;
  const QString path = trg::bench::regattaArgumentOrExit(argc, argv, generated, "bench_groups");
  benchmark::RegisterBenchmark("groups/assign_1000", BM_Assign, path)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("groups/split_fleet_1000", BM_SplitFleet, path)->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
