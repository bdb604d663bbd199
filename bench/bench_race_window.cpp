// The race window at the finish line of a generated regatta (1000 entries,
// 10 groups, 32 races): race 3 with 900 boats timed, a sail number typed
// into the search (untimed), then Enter until the window has drawn the lists again
// (the finish stored, the working copy flushed, both lists rebuilt, every
// event handled). Goal: at most 50 ms. Each boat taken is put back outside
// the timing, so every round takes the 901st finish.
//
// Usage: bench_race_window [benchmark options] [REGATTA.trg]
// Without a file the regatta is generated into a temporary folder first;
// the window works on a copy either way. Runs on the offscreen platform
// unless QT_QPA_PLATFORM names another.
#include "bench/bench_regatta.h"
#include "bench/quiet_services.h"

#include "core/races/finish_taking.h"
#include "core/store/race_file.h"
#include "gui/base/dialogs.h"
#include "gui/races/TRG_Wettfahrt.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

using trg::core::TData_RaceFile;

constexpr int kRace = 3;
constexpr int kTimed = 900;

class QuietDialogs final : public trg::gui::Dialogs {
 public:
  void error(const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
  void message(const QString&) override {}
  bool askYesNo(const QString&) override { return false; }
  trg::gui::Answer askYesNoCancel(const QString&) override { return trg::gui::Answer::Cancel; }
  QStringList chooseFiles(const trg::gui::FileRequest&) override { return {}; }
  std::optional<QString> askText(const QString&, const QString&, const QString&) override { return {}; }
};

class NoShell final : public trg::core::Shell {
 public:
  bool hasHandlerFor(const QString&) override { return false; }
  bool openUrl(const QString&) override { return false; }
};

class Offline final : public trg::core::InternetCheck {
 public:
  bool isConnected() override { return false; }
};

QString sailNumber(const TData_RaceFile& store, const QString& entry) {
  QString sail = store.Getkey(entry, u"Nation") + store.Getkey(entry, u"SegelNr");
  return sail.remove(u' ').toUpper();
}

void press(QWidget* target, int key, const QString& text = {}) {
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &down);
  QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &up);
}

void BM_TakeFinish(benchmark::State& state, const QString& regatta) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("race.trg"));
  QFile::copy(regatta, path);
  QuietDialogs dialogs;
  NoShell shell;
  Offline offline;
  const QString programFolder = folder.path() + u'/';
  TData_RaceFile store({programFolder, dialogs, dialogs}, {path});
  const trg::core::IniFile trgIni(programFolder + QStringLiteral("trg.ini"));
  // Race 3 as the office finds it after 900 finishes: one a second from
  // 11:00. The boats left are those whose sail number no other boat has, so
  // that typing it times exactly that one.
  QStringList boats;
  QStringList shared;
  {
    QHash<QString, int> count;
    const QStringList sailing = trg::core::RaceEntryIds(store, kRace);
    for (const QString& entry : sailing) {
      ++count[sailNumber(store, entry)];
    }
    for (const QString& entry : sailing) {
      (count[sailNumber(store, entry)] > 1 ? shared : boats).append(entry);
    }
    boats = shared + boats;
  }
  if (boats.size() <= kTimed || shared.size() > kTimed) {
    state.SkipWithError("race 3 has too few boats, or too few with a sail number of their own");
    return;
  }
  for (const QString& entry : boats) {
    for (QStringView key : {u"Zielplatz", u"Status", u"Zielzeit"}) {
      store.Setkey(entry, key, kRace, 0, {});
    }
  }
  const QDateTime start(QDate(2026, 6, 1), QTime(11, 0, 0));
  for (int i = 0; i < kTimed && i < boats.size(); ++i) {
    store.Setkey(boats[i], u"Zielzeit", kRace, 0, trg::core::ClockFinish(store, kRace, start.addSecs(i)));
  }
  store.flushfile();
  QDateTime now = start.addSecs(kTimed);
  trg::gui::TTRGWettfahrt window({{store, trgIni, dialogs, shell, programFolder, offline},
                                  trg::core::Language::German,
                                  [] { return 9; },
                                  [&now] { return now; },
                                  {},
                                  {},
                                  {},
                                  {},
                                  {}});
  window.resize(1400, 850);
  window.show();
  window.findChild<QComboBox*>(QStringLiteral("races"))->setCurrentIndex(kRace - 1);
  QApplication::processEvents();
  auto* search = window.findChild<QLineEdit*>(QStringLiteral("search"));
  int next = kTimed;
  for (auto _ : state) {
    const QString entry = boats[next];
    // Typing narrows the list at every key; the finish is the Enter.
    state.PauseTiming();
    for (const QChar digit : sailNumber(store, entry)) {
      press(search, 0, QString(digit));
    }
    QApplication::processEvents();
    state.ResumeTiming();
    press(search, Qt::Key_Return);
    QApplication::processEvents();
    state.PauseTiming();
    if (store.Getkey(entry, u"Zielzeit", kRace, 0).isEmpty()) {
      state.SkipWithError("the boat typed was not timed");
      break;
    }
    trg::core::DeleteResult(store, kRace, entry);
    next = kTimed + (next + 1 - kTimed) % static_cast<int>(boats.size() - kTimed);
    now = now.addSecs(1);
    state.ResumeTiming();
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  QTemporaryDir generated;
  const QString path = trg::bench::regattaArgumentOrExit(argc, argv, generated, "bench_race_window");
  benchmark::RegisterBenchmark("race_window/take_finish_901", BM_TakeFinish, path)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
