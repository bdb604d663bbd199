// The first and last day of the regatta ("ueberschrift" (1,0) and (2,0)) as
// the settings window's date pickers show and write them.
#pragma once

#include "core/store/race_file.h"

#include <QDate>
#include <QString>

#include <optional>

namespace trg::core {

enum class RegattaDay { First = 1, Last = 2 };

// The system's short date form with the year in four digits: a stored day
// must not lose its century ("dd.MM.yyyy" in German).
QString RegattaDayFormat();

// The stored day: read in RegattaDayFormat or in the file's own date forms ("2026-09-19", "19.09.2026"); nothing when
// it does not read (the picker then shows today and writes nothing).
std::optional<QDate> ReadRegattaDay(const TData_RaceFile& store, RegattaDay day);

// Stores `date` in RegattaDayFormat.
void WriteRegattaDay(TData_RaceFile& store, RegattaDay day, const QDate& date);

}  // namespace trg::core
