// `TTRGWettfahrt`: the race window. Page "Wettfahrt" takes finishes (by the
// PC clock, by hand in the result details dialog, or as places), result
// codes and deletions; "Protokoll" keeps the race record; "Optionen" the
// race's switches. The lists (race_result_lists.h) are rebuilt from the store
// after every change; the rules are in core/races/finish_taking.h,
// race_record.h and race_exchange.h.
#pragma once

#include "core/races/finish_taking.h"
#include "core/scoring/race_labels.h"
#include "gui/base/store_window.h"
#include "gui/base/window_services.h"

#include <QDateTime>
#include <QWidget>

#include <functional>
#include <memory>

namespace trg::gui {

struct WettfahrtContext : WindowServices {
  core::Language language = core::Language::German;
  std::function<int()> fontSize;
  std::function<QDateTime()> now;        // the PC clock
  std::function<void()> openStartTimes;  // the groups window on its start-time page
  std::function<void()> changed;         // after every change
  // The course windows: ORCint, ORC club, yardstick.
  std::function<void()> openOrcIntCourses;
  std::function<void()> openOrcCourses;
  std::function<void()> openYardstickCourses;
};

class TTRGWettfahrt final : public StoreWindow {
  Q_OBJECT

 public:
  explicit TTRGWettfahrt(WettfahrtContext context, QWidget* parent = nullptr);
  ~TTRGWettfahrt() override;

  // Restores the race last chosen and rebuilds every page; done on every
  // activation.
  void reload() override;
  int race() const;

 protected:
  void leaving() override;
  bool closing() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Controls;
  void build();
  QWidget* buildEntryPage();
  QWidget* buildOptionsPage();
  void raceChosen();
  void fillUnplaced();
  void fillPlaced();
  void fillLists();
  void fillOptions();
  void showClock();
  QString selectedUnplaced() const;
  QString selectedPlaced() const;
  // Enter in the search, pressed at `pressed`: the boat typed
  // (core::LineToTime), or with no search the one highlighted; a beep when
  // it is not clear which.
  void finishFromSearch(const QDateTime& pressed);
  // The finish of `entry` at `pressed` (the PC time the key or click came).
  void takeFinish(const QString& entry, const QDateTime& pressed);
  void showTaken(const QString& entry);
  void warnIfBeforeStart(const QString& entry);
  void setCode(const QString& code);
  void openDetails(const QString& entryId, const QString& preset);
  void deleteResult();
  void shiftTime(int seconds);
  void correctClock(int step);
  void writeOptions();
  void exportUnplaced();
  void exportRace();
  // Asks for a file and writes `lines` to it.
  void exportLines(const QString& title, const QStringList& lines);
  void importResults();
  // Writes a change (with the reason of a final race reopened for it) and
  // tells the main window.
  void afterChange();
  void notifyChanged();
  void saveRaceIndex();

  std::unique_ptr<Controls> ui;
  WettfahrtContext context_;
  core::KeyPressClock keyClock_;
  bool loading_ = false;
};

}  // namespace trg::gui
