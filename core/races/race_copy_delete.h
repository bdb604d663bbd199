// Copying and deleting the results of one race: the race lines the window
// (gui/races/TRG_copydeleteRace) lists and the checks before each command.
#pragma once

#include "core/store/race_file.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace trg::core {

// One line per race 1..AnzWf: "r:name", with " (label)" when the race has a
// label. Line r-1 stands for race r.
QStringList RaceListLines(const TData_RaceFile& racefile);

struct RaceCommandCheck {
  std::optional<QString> refusal;  // shown instead of doing anything
  QString question;                // asked (Yes/No) before doing it
};
// Races are numbered from 1; 0 means none chosen.
RaceCommandCheck CheckRaceDelete(const QStringList& lines, int race);
RaceCommandCheck CheckRaceCopy(const QStringList& lines, int from, int to);

}  // namespace trg::core
