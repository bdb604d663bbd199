// The race window's page "Protokoll": the race record (name, start, first
// and last finisher, wind, weather, course length, day race, fixed points)
// and each group's start and finishers in the race, as core/races/
// race_record.h reads and writes them. Texts are stored as typed, times
// when they are left or confirmed.
#pragma once

#include "core/base/services.h"
#include "core/scoring/race_labels.h"
#include "core/store/race_file.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace trg::core {
struct RaceRecord;
}

namespace trg::gui {

class RaceRecordPage final : public QWidget {
  Q_OBJECT

 public:
  // `race` gives the race shown (below 1: none); `changed` is called after
  // every change written.
  RaceRecordPage(core::TData_RaceFile& store, core::Reporter& dialogs, core::Language language,
                 std::function<int()> race, std::function<void()> changed, QWidget* parent);
  ~RaceRecordPage() override;

  // Shows the race's record from the store; only reads.
  void fill();
  // The group grid with central groups, the day-race row in a regatta with
  // handicap groups.
  void followRegatta();

 private:
  struct Controls;
  void build();
  core::RaceRecord typedRecord() const;
  void writeRecord();
  void commitRecordTimes();
  void writeGroupCell(int row, int column);

  std::unique_ptr<Controls> ui;
  core::TData_RaceFile& store_;
  core::Reporter& dialogs_;
  core::Language language_;
  std::function<int()> race_;
  std::function<void()> changed_;
  bool loading_ = false;
};

}  // namespace trg::gui
