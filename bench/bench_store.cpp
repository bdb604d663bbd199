// Benchmarks of the regatta file store on a generated regatta (1000 entries,
// 10 groups, 32 races): opening a file, reading keys the way lists and the
// scoring engine do, and flushing one change to the working copy. The
// parse, serialize and write benchmarks split the first and last of these
// into their parts.
//
// Usage: bench_store [benchmark options] [REGATTA.trg]
// Without a file the regatta is generated into a temporary folder first.
#include "bench/bench_regatta.h"
#include "bench/quiet_services.h"

#include "core/base/atomic_file.h"
#include "core/base/services.h"
#include "core/store/ini_document.h"
#include "core/store/race_file.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <optional>

namespace {

using trg::core::TData_RaceFile;

constexpr int kGetkeyCalls = 1'000'000;

using trg::bench::QuietServices;

QByteArray fileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void BM_OpenDetached(benchmark::State& state, const QString& path) {
  QuietServices services;
  for (auto _ : state) {
    auto opened = TData_RaceFile::openDetached(path, services);
    if (!opened.store) {
      state.SkipWithError(qPrintable(opened.error));
      break;
    }
    benchmark::DoNotOptimize(opened.store.get());
    // Opening is measured; freeing the regatta again is not.
    state.PauseTiming();
    opened.store.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
  state.SetLabel("goal <= 10 ms");
}

void BM_ParseDocument(benchmark::State& state, const QString& path) {
  const QByteArray bytes = fileBytes(path);
  for (auto _ : state) {
    trg::core::IniDocument document = trg::core::IniDocument::parse(bytes);
    benchmark::DoNotOptimize(&document);
    state.PauseTiming();
    document = trg::core::IniDocument();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * bytes.size());
}

// How a reader visits one entry: plain keys, keys that are absent and read
// their default, and per-race keys at (r, 0) or participation at (0, r).
enum class Indexing { Plain, Race, Participation };
struct Read {
  QStringView key;
  Indexing indexing;
};
constexpr Read kEntryVisit[] = {
    {u"SegelNr", Indexing::Plain},
    {u"Nation", Indexing::Plain},
    {u"Steuermann", Indexing::Plain},
    {u"Bootsklasse", Indexing::Plain},
    {u"Bootsname", Indexing::Plain},
    {u"ClubKz", Indexing::Plain},
    {u"Yardstick", Indexing::Plain},
    {u"ClassesAssignedToYacht", Indexing::Plain},
    {u"MitSpi", Indexing::Plain},
    {u"Mannschaftskennung", Indexing::Plain},
    {u"Qualiplatz", Indexing::Plain},
    {u"Meldung_AmountPaid", Indexing::Plain},
    {u"ParticipationsOfYacht", Indexing::Participation},
    {u"Zielzeit", Indexing::Race},
    {u"Status", Indexing::Race},
    {u"SCP-Count", Indexing::Race},
    {u"Zeitkorr", Indexing::Race},
    {u"RDG-Type", Indexing::Race},
};

// Exactly kGetkeyCalls reads, visiting the entries in turn as often as that
// takes; returns the total length read so nothing can be optimised away.
qsizetype readMix(const TData_RaceFile& store, const QStringList& entries, int races) {
  qsizetype total = 0;
  int calls = 0;
  const auto get = [&](const QString& id, QStringView key, int idx1, int idx2) {
    total += store.Getkey(id, key, idx1, idx2).size();
    return ++calls < kGetkeyCalls;
  };
  for (;;) {
    for (const QString& id : entries) {
      for (const Read& read : kEntryVisit) {
        if (read.indexing == Indexing::Plain) {
          if (!get(id, read.key, 0, 0)) {
            return total;
          }
          continue;
        }
        for (int race = 1; race <= races; ++race) {
          const bool more = read.indexing == Indexing::Race ? get(id, read.key, race, 0) : get(id, read.key, 0, race);
          if (!more) {
            return total;
          }
        }
      }
    }
  }
}

void BM_Getkey1M(benchmark::State& state, const QString& path) {
  QuietServices services;
  const auto opened = TData_RaceFile::openDetached(path, services);
  if (!opened.store) {
    state.SkipWithError(qPrintable(opened.error));
    return;
  }
  QStringList entries;
  for (const QString& section : opened.store->document().sectionNames()) {
    if (section.startsWith(u"M ")) {
      entries.append(section);
    }
  }
  if (entries.isEmpty() || opened.store->AnzWf() < 1) {
    state.SkipWithError("the regatta has no entries or no races");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(readMix(*opened.store, entries, opened.store->AnzWf()));
  }
  if (services.errors != 0) {
    state.SkipWithError("Getkey reported errors");
  }
  state.counters["Getkey/s"] = benchmark::Counter(kGetkeyCalls, benchmark::Counter::kIsIterationInvariantRate);
  state.SetLabel("goal <= 50 ms");
}

// The normal store on a private copy, so its working copy (and trg.ini) land
// in a temporary folder and never meet another run's.
struct WorkingStore {
  QTemporaryDir folder;
  QuietServices services;
  std::unique_ptr<TData_RaceFile> store;
  QString error;

  explicit WorkingStore(const QString& path) {
    const QString copy = folder.filePath(QStringLiteral("regatta.trg"));
    if (!folder.isValid() || !QFile::copy(path, copy)) {
      error = QStringLiteral("cannot copy the regatta into a temporary folder");
      return;
    }
    store = std::make_unique<TData_RaceFile>(trg::core::StoreContext{folder.path() + u'/', services, services},
                                             QStringList{copy});
    if (store->filename() != copy || !QFileInfo::exists(store->workfilename())) {
      error = QStringLiteral("the store did not open the copy with a working copy");
    }
  }
};

void BM_FlushAfterSetkey(benchmark::State& state, const QString& path) {
  WorkingStore working(path);
  if (!working.error.isEmpty()) {
    state.SkipWithError(qPrintable(working.error));
    return;
  }
  TData_RaceFile& store = *working.store;
  bool flip = false;
  for (auto _ : state) {
    // Alternate the value so that every Setkey is a change and every flush writes.
    flip = !flip;
    store.Setkey(u"M 500", u"Zielzeit", 7, 0, flip ? QStringLiteral("12:00:01") : QStringLiteral("12:00:02"));
    if (!store.IsChangedSinceLastFlush() || !store.flushfile()) {
      state.SkipWithError("Setkey made no change or the flush failed");
      break;
    }
  }
  state.SetBytesProcessed(state.iterations() * QFileInfo(store.workfilename()).size());
  state.SetLabel("goal <= 10 ms");
}

void BM_SerializeDocument(benchmark::State& state, const QString& path) {
  const trg::core::IniDocument document = trg::core::IniDocument::parse(fileBytes(path));
  for (auto _ : state) {
    benchmark::DoNotOptimize(document.serialize());
  }
}

void BM_WriteFileAtomically(benchmark::State& state, const QString& path) {
  const QByteArray bytes = fileBytes(path);
  QTemporaryDir folder;
  const QString target = folder.filePath(QStringLiteral("written.trg"));
  for (auto _ : state) {
    if (const auto error = trg::core::WriteFileAtomically(target, bytes)) {
      state.SkipWithError(qPrintable(*error));
      break;
    }
  }
  state.SetBytesProcessed(state.iterations() * bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  QTemporaryDir generated;
  const QString path = trg::bench::regattaArgumentOrExit(argc, argv, generated, "bench_store");

  benchmark::RegisterBenchmark("store/open_detached", BM_OpenDetached, path)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("store/getkey_1M", BM_Getkey1M, path)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("store/flush_after_setkey", BM_FlushAfterSetkey, path)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("parts/parse_document", BM_ParseDocument, path)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("parts/serialize_document", BM_SerializeDocument, path)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("parts/write_file_atomically", BM_WriteFileAtomically, path)
      ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
