// Race lists: the races a list or a calculation covers, read from texts such
// as '1..3, 5' that users type in the list window and the race windows.
#pragma once

#include <QString>

#include <vector>

namespace trg::core {

// Race numbers in the order given; a race may occur twice.
using Twettfahrtenliste = std::vector<int>;

// Reads single races and ranges ("a-b" or "a..b") separated by blanks, ","
// or ";". Races outside 1..32, ranges with a > b and other characters are
// skipped; a malformed text yields a shorter (possibly empty) list, never an
// error.
Twettfahrtenliste ParseRaceList(const QString& text);

// "1, 2, 5": the text of a race list, read back by ParseRaceList.
QString RaceListText(const Twettfahrtenliste& races);

// The races of `raceCount` that a race selection text picks (ParseRaceList),
// each once and in race order; a blank text picks every race.
Twettfahrtenliste SelectedRaces(const QString& text, int raceCount);

// "1-3,5": the race selection text of `races`, each race once and in race
// order, three or more races in a row written as a range.
QString RaceSelectionText(Twettfahrtenliste races);

// The number of pairs (i, j) with a[i] == b[j].
int CountCommonValues(const Twettfahrtenliste& a, const Twettfahrtenliste& b);

}  // namespace trg::core
