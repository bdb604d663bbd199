// Benchmarks of the result journal on a generated regatta (1000 entries):
// a flush with and without the journal (goal: at most 10 % more), the
// change list of a journal of a week of events (about 100,000 changed keys;
// goal < 100 ms) and an undo with the redo after it (goal < 50 ms each).
//
// Usage: bench_journal [benchmark options] [REGATTA.trg]
#include "bench/bench_regatta.h"
#include "bench/quiet_services.h"

#include "core/base/atomic_file.h"
#include "core/journal/journal_file.h"
#include "core/journal/journal_history.h"
#include "core/journal/journal_session.h"
#include "core/journal/journal_text.h"
#include "core/journal/regatta_journal.h"
#include "core/store/packed_value.h"
#include "core/store/race_file.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using trg::bench::QuietServices;
using trg::core::TData_RaceFile;

// Each of the kSets change sets names kKeysPerSet entries, so weekOfChanges yields kSets ×
// kKeysPerSet key changes in all.
constexpr int kSets = 5000;
constexpr int kKeysPerSet = 20;  // 100,000 changed keys in all

// A private copy of the regatta opened by the store, optionally with a journal file already beside
// it and a RegattaJournal attached. Members are destroyed in reverse order, so the store goes
// before the services and the temporary folder it was given.
struct WorkingStore {
  QTemporaryDir folder;
  QuietServices services;
  std::unique_ptr<TData_RaceFile> store;
  std::shared_ptr<trg::core::RegattaJournal> journal;

  WorkingStore(const QString& path, bool journaled, const QByteArray& journalText = {}) {
    const QString copy = folder.filePath(QStringLiteral("regatta.trg"));
    QFile::copy(path, copy);
    // The journal text is written to the copy's journal path before the store is constructed, so
    // it is already on disk when the copy is opened.
    if (!journalText.isEmpty()) {
      static_cast<void>(trg::core::WriteFileAtomically(trg::core::JournalPath(copy), journalText));
    }
    store = std::make_unique<TData_RaceFile>(trg::core::StoreContext{folder.path() + u'/', services, services},
                                             QStringList{copy});
    // The journal is held here as well as by the store, so BM_UndoRedo can hand it to
    // JournalSession::apply.
    if (journaled) {
      journal = std::make_shared<trg::core::RegattaJournal>(QStringLiteral("bench"));
      store->setJournal(journal);
    }
  }
};

// A week of finishes: sets of 20 entries' finish times each.
QByteArray weekOfChanges() {
  // Builds kSets change sets with ids 1..kSets, all with the same timestamps and origin, and
  // concatenates their JournalText.
  QByteArray text;
  for (int id = 1; id <= kSets; ++id) {
    trg::core::ChangeSet set;
    set.id = id;
    set.utc = QStringLiteral("2026-06-14T10:00:00Z");
    set.local = QStringLiteral("2026-06-14T12:00:00+02:00");
    set.user = QStringLiteral("office");
    set.host = QStringLiteral("laptop");
    set.source = QStringLiteral("Wettfahrt: Zielzeit");
    // Races run 1..32: id 1 gives race 2, id 31 race 32, id 32 race 1.
    const int race = 1 + id % 32;
    for (int k = 0; k < kKeysPerSet; ++k) {
      // Each value carries `race` copies of kSegmentSeparator before the time, so race 2 puts two
      // separators before it; only the seconds of the new value differ, 00..19 by k.
      const QString before = QString(race, trg::core::kSegmentSeparator) + QStringLiteral("12:00:00");
      const QString after =
          QString(race, trg::core::kSegmentSeparator) + QStringLiteral("12:00:%1").arg(k, 2, 10, u'0');
      // Entry numbers wrap into M 1..M 1000: id 1 with k 0 gives M 21, id 49 with k 19 gives M
      // 1000.
      set.keys.push_back({QStringLiteral("M %1").arg(1 + (id * kKeysPerSet + k) % 1000), QStringLiteral("Zielzeit"),
                          before, after, 3, 3});
    }
    text += trg::core::JournalText(set);
  }
  return text;
}

// Alternating between two times makes every Setkey a change, so each iteration flushes a changed
// store; a failed flush stops the run.
void flushLoop(benchmark::State& state, TData_RaceFile& store) {
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    store.Setkey(u"M 500", u"Zielzeit", 7, 0, flip ? QStringLiteral("12:00:01") : QStringLiteral("12:00:02"));
    if (!store.flushfile()) {
      state.SkipWithError("the flush failed");
      break;
    }
  }
}

void BM_Flush(benchmark::State& state, const QString& path) {
  WorkingStore working(path, false);
  flushLoop(state, *working.store);
  state.SetLabel("without journal");
}

// Identical to BM_Flush except for the attached journal, so the difference between the two timings
// is the journal's cost.
void BM_FlushJournaled(benchmark::State& state, const QString& path) {
  WorkingStore working(path, true);
  flushLoop(state, *working.store);
  state.SetLabel("goal <= flush + 10 %");
}

// The week of changes is written beside the copy but no journal is attached; each iteration reads
// and parses the journal file before selecting, so file reading is timed together with the
// selection.
void BM_History(benchmark::State& state, const QString& path, int race) {
  WorkingStore working(path, false, weekOfChanges());
  const QString journal = trg::core::JournalPath(working.store->filename());
  std::size_t items = 0;
  for (auto _ : state) {
    const trg::core::JournalRead read = trg::core::ReadJournal(journal);
    trg::core::HistoryFilter filter;
    filter.race = race;
    const auto history = trg::core::SelectHistory(read.journal.sets, working.store->document(), filter);
    // Reset each round so the counter reports one selection's item count rather than a running
    // total.
    items = 0;
    for (const auto& set : history) {
      items += set.items.size();
    }
    benchmark::DoNotOptimize(items);
  }
  state.counters["items"] = static_cast<double>(items);
  state.SetLabel("100,000 changed keys; goal < 100 ms");
}

// One change is flushed after the session begins so there is a set to undo; the loop then
// alternates undo and redo of it, one per iteration.
void BM_UndoRedo(benchmark::State& state, const QString& path) {
  WorkingStore working(path, true, weekOfChanges());
  TData_RaceFile& store = *working.store;
  trg::core::JournalSession session;
  session.begin(store.filename());
  store.Setkey(u"M 500", u"Zielzeit", 7, 0, QStringLiteral("12:34:56"));
  store.flushfile();
  bool undo = true;
  for (auto _ : state) {
    // A false result ends the run, since the following round would have nothing to alternate with.
    if (!session.apply(store, *working.journal, undo ? trg::core::ChangeKind::Undo : trg::core::ChangeKind::Redo)) {
      state.SkipWithError("nothing to undo or redo");
      break;
    }
    undo = !undo;
  }
  state.SetLabel("one undo or redo, flush included; goal < 50 ms");
}

}  // namespace

int main(int argc, char** argv) {
  // Initialize comes first so it removes the benchmark flags, leaving only the optional regatta
  // path for regattaArgumentOrExit.
  benchmark::Initialize(&argc, argv);
  // Declared in main so a generated regatta stays on disk until every benchmark has run.
  QTemporaryDir generated;
  const QString path = trg::bench::regattaArgumentOrExit(argc, argv, generated, "bench_journal");
  benchmark::RegisterBenchmark("journal/flush_without_journal", BM_Flush, path)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("journal/flush_journaled", BM_FlushJournaled, path)->Unit(benchmark::kMillisecond);
  // Race 0 and race 4 are passed as the filter's race; the names mark the first as the whole
  // history.
  benchmark::RegisterBenchmark("journal/history_all_100k", BM_History, path, 0)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("journal/history_race_4_100k", BM_History, path, 4)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("journal/undo_or_redo", BM_UndoRedo, path)->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
