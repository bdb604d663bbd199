// Benchmarks of handicap scoring: a 100-boat ORCint group on a 6-leg
// constructed course scored by the performance curve (one race and a
// 10-race series, on the program's curve and on the rating authority's),
// and a 200-boat yardstick group (one race). The fleets are
// written through the store, as a race office's file would hold them.
//
// Usage: bench_handicaps [benchmark options]
#include "bench/quiet_services.h"
#include "core/base/services.h"
#include "core/scoring/series_calculation.h"
#include "core/scoring/single_race.h"
#include "core/store/master_data.h"
#include "core/store/race_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTime>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <memory>

namespace {

using trg::core::kMasterDataSection;
using trg::core::TData_RaceFile;

// One QuietServices instance is shared by every regatta built here.
trg::bench::QuietServices reporter;
// Race count of the ORCint regattas, matching the "1-10" range the series benchmark scores.
constexpr int kRaces = 10;
// The one group every boat is assigned to and every benchmark scores.
const QString kGroup = QStringLiteral("G 1");

// Creates or empties the named file, opens it as a store and writes the race count and a 10:00:00
// start for each race from 1 to races; a file that cannot be written ends the program.
std::unique_ptr<TData_RaceFile> emptyRegatta(const QTemporaryDir& folder, const QString& name, int races) {
  const QString path = folder.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    std::fprintf(stderr, "bench_handicaps: cannot write %s\n", qPrintable(path));
    std::exit(1);
  }
  file.close();
  auto store = TData_RaceFile::openDetached(path, reporter).store;
  store->Setkey(kMasterDataSection, u"anzahl_wettfahrten", 0, 0, QString::number(races));
  for (int race = 1; race <= races; ++race) {
    store->Setkey(kMasterDataSection, u"wettfahrtstart", race, 0, QStringLiteral("10:00:00"));
  }
  return store;
}

// Boat n of the group, sailing every race, finishing after `elapsed` seconds.
void addBoat(TData_RaceFile& store, int n, int races, int elapsed) {
  const QString id = QStringLiteral("M %1").arg(n);
  store.Setkey(id, u"SegelNr", 0, 0, QString::number(n));
  store.Setkey(id, u"Nation", 0, 0, QStringLiteral("GER"));
  // The group id is written with a trailing semicolon in the assignment list, and as the
  // participation at first index 1.
  store.Setkey(id, u"ClassesAssignedToYacht", 0, 0, kGroup + u';');
  store.Setkey(id, u"ParticipationsOfYacht", 1, 0, kGroup);
  // Finish times are 10:00 plus elapsed plus 37 seconds per race number, so every boat gains the
  // same 37 s each race and the order stays fixed; boat 1 of the ORCint fleet (elapsed 4313)
  // finishes race 1 at 11:12:30.
  for (int race = 1; race <= races; ++race) {
    store.Setkey(id, u"Zielzeit", race, 0,
                 QTime(10, 0).addSecs(elapsed + 37 * race).toString(QStringLiteral("hh:mm:ss")));
  }
}

// A hundred boats with polars a little apart, on six legs round the wind,
// scored on `curve` ("ORCKurve").
std::unique_ptr<TData_RaceFile> imsRegatta(const QTemporaryDir& folder, const QString& curve) {
  // The curve goes into the file name, so calls with different curves get separate files in the
  // same folder.
  auto store = emptyRegatta(folder, QStringLiteral("ims%1.trg").arg(curve), kRaces);
  store->Setkey(kMasterDataSection, u"ORCKurve", 0, 0, curve);
  store->Setkey(kGroup, u"Name", 0, 0, QStringLiteral("ORCint"));
  store->Setkey(kGroup, u"Wertungsart", 0, 0, QStringLiteral("IMS"));
  struct Leg {
    const char* length;
    const char* course;
    const char* wind;
  };
  constexpr Leg kLegs[] = {{"1.5", "0", "0"},   {"0.8", "90", "0"},  {"1.5", "180", "0"},
                           {"1.2", "45", "10"}, {"0.7", "270", "0"}, {"1.0", "200", "350"}};
  for (int race = 1; race <= kRaces; ++race) {
    // Writes a group setting at the current race's first index; idx2 carries the leg number for
    // the per-leg keys.
    const auto set = [&](QStringView key, const QString& value, int idx2 = 0) {
      store->Setkey(kGroup, key, race, idx2, value);
    };
    set(u"RelStartzeit", QStringLiteral("00:00:00"));
    set(u"freigabe", QStringLiteral("Y"));
    set(u"IMS-Handicap", QStringLiteral("Variable Course"));
    set(u"IMS_Calculation_Method", QStringLiteral("time-on-distance performance-curve"));
    set(u"IMS_Calculation_Method_OPTION", QStringLiteral("PCS-Option: WindOfWinner"));
    set(u"Scratch_Boat", QStringLiteral("Standard"));
    set(u"IMS_Spez_schenkelanzahl", QString::number(std::size(kLegs)));
    // Legs are counted from 1, so leg k of the table is stored at second index k.
    int l = 0;
    for (const Leg& leg : kLegs) {
      ++l;
      set(u"IMS_Spez_schenkel_laenge", QString::fromLatin1(leg.length), l);
      set(u"IMS_Spez_schenkel_kursdir", QString::fromLatin1(leg.course), l);
      set(u"IMS_Spez_schenkel_winddir", QString::fromLatin1(leg.wind), l);
    }
  }
  // Seven factors, one per polar column; each stored allowance is the base value times
  // kWindScale[k] times the boat factor.
  constexpr std::array<double, 7> kWindScale = {1.5, 1.3, 1.15, 1.05, 1.0, 0.96, 0.9};
  const std::pair<const char16_t*, double> polar[] = {
      {u"Imsbrief_HandicapVariable52", 800},    {u"Imsbrief_HandicapVariable60", 740},
      {u"Imsbrief_HandicapVariable75", 690},    {u"Imsbrief_HandicapVariable90", 680},
      {u"Imsbrief_HandicapVariable110", 670},   {u"Imsbrief_HandicapVariable120", 690},
      {u"Imsbrief_HandicapVariable135", 750},   {u"Imsbrief_HandicapVariable150", 850},
      {u"Imsbrief_HandicapVariableBeat", 1100}, {u"Imsbrief_HandicapVariableRun", 1000}};
  for (int n = 1; n <= 100; ++n) {
    // Elapsed time grows by 13 s per boat, from 4313 s for boat 1 to 5600 s for boat 100.
    addBoat(*store, n, kRaces, 4300 + 13 * n);
    const QString id = QStringLiteral("M %1").arg(n);
    store->Setkey(id, u"Imsbrief_Version", 0, 0, QStringLiteral("IMS1.1"));
    // Boat factors run from 1.0 to 1.048 in steps of 0.002 and repeat every 25 boats, so boats 25,
    // 50, 75 and 100 share the same polar.
    const double boat = 1.0 + 0.002 * (n % 25);
    for (const auto& [key, allowance] : polar) {
      for (int k = 0; k < 7; ++k) {
        // Columns 1 to 7 take scale entries 0 to 6; for boat 1 the Beat value in column 1 is 1100
        // × 1.5 × 1.002 = 1653.3, written with ten significant digits.
        store->Setkey(id, key, 0, k + 1, QString::number(allowance * kWindScale[k] * boat, 'g', 10));
      }
    }
    // Every boat gets the same 42 and 160 in all seven angle columns, so only the allowances tell
    // the boats apart.
    for (int k = 1; k <= 7; ++k) {
      store->Setkey(id, u"Imsbrief_AngleVariableUp", 0, k, QStringLiteral("42"));
      store->Setkey(id, u"Imsbrief_AngleVariableDown", 0, k, QStringLiteral("160"));
    }
  }
  return store;
}

std::unique_ptr<TData_RaceFile> yardstickRegatta(const QTemporaryDir& folder) {
  // A single race is enough here, as the yardstick benchmark scores race 1 only.
  auto store = emptyRegatta(folder, QStringLiteral("yardstick.trg"), 1);
  store->Setkey(kGroup, u"Name", 0, 0, QStringLiteral("Yardstick"));
  store->Setkey(kGroup, u"Wertungsart", 0, 0, QStringLiteral("Yardstick"));
  store->Setkey(kGroup, u"RelStartzeit", 1, 0, QStringLiteral("00:00:00"));
  store->Setkey(kGroup, u"freigabe", 1, 0, QStringLiteral("Y"));
  for (int n = 1; n <= 200; ++n) {
    addBoat(*store, n, 1, 3600 + 11 * n);
    // Yardstick numbers are 90 plus n modulo 40, so they run from 90 to 129; boat 40 gets 90 and
    // boat 39 gets 129.
    store->Setkey(QStringLiteral("M %1").arg(n), u"Yardstick", 0, 0, QString::number(90 + n % 40));
  }
  return store;
}

// The store is borrowed: main owns it and keeps it until the benchmarks have run. Fresh holders
// are made on each iteration, and the first error ends the run as skipped.
void BM_OneRace(benchmark::State& state, const TData_RaceFile* store) {
  for (auto _ : state) {
    trg::core::wDataType data;
    trg::core::wErgType results;
    const QString error =
        trg::core::SingleRaceCalculation(*store, kGroup, {}, QStringLiteral("1"), data, results, false);
    if (!error.isEmpty()) {
      state.SkipWithError(qPrintable(error));
      return;
    }
  }
}

// Scores the series over races 1 to 10 of the group, with fresh holders on every iteration.
void BM_Series(benchmark::State& state, const TData_RaceFile* store) {
  for (auto _ : state) {
    trg::core::gDataType data;
    trg::core::gErgType results;
    const QString error = trg::core::SeriesCalculation(*store, kGroup, {}, QStringLiteral("1-10"), data, results);
    if (!error.isEmpty()) {
      state.SkipWithError(qPrintable(error));
      return;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  QTemporaryDir folder;
  // Built once before registration; the two ORCint stores differ only in the ORCKurve value.
  const auto ims = imsRegatta(folder, {});
  const auto imsOrcCurve = imsRegatta(folder, QStringLiteral("ORC"));
  const auto yardstick = yardstickRegatta(folder);
  benchmark::RegisterBenchmark("handicaps/ims_100_boats_6_legs_one_race", BM_OneRace, ims.get())
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("handicaps/ims_100_boats_6_legs_10_race_series", BM_Series, ims.get())
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("handicaps/ims_100_boats_6_legs_one_race_orc_curve", BM_OneRace, imsOrcCurve.get())
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("handicaps/ims_100_boats_6_legs_10_race_series_orc_curve", BM_Series, imsOrcCurve.get())
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("handicaps/yardstick_200_boats_one_race", BM_OneRace, yardstick.get())
      ->Unit(benchmark::kMicrosecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
