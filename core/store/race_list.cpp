// The text is first reduced to numbers, "-" and single blanks, with a blank
// at the end so that every number is closed by one; the reader then needs no
// look-ahead. Numbers stop growing once they pass the last race, which keeps
// long digit runs from overflowing.
#include "core/store/race_list.h"

#include <QStringList>

#include <algorithm>

namespace trg::core {
namespace {

// Race numbers run 1..32; numbers outside this range are read but skipped.
constexpr int kFirstRace = 1;
constexpr int kLastRace = 32;

// Example: "1..3, 5" becomes "1-3, 5", then "1-3  5", then "1-3 5" once the blanks collapse, and
// "1-3 5 " with the closing blank. Blanks around "-" are removed only after collapsing, so "1 - 3"
// also becomes "1-3".
QString simplifyRaceText(const QString& text) {
  QString simple = text;
  simple.replace(QStringLiteral(".."), QStringLiteral("-"));
  simple.replace(u',', u' ');
  simple.replace(u';', u' ');
  while (simple.contains(QStringLiteral("  "))) {
    simple.replace(QStringLiteral("  "), QStringLiteral(" "));
  }
  simple.replace(QStringLiteral(" -"), QStringLiteral("-"));
  simple.replace(QStringLiteral("- "), QStringLiteral("-"));
  return simple + u' ';
}

bool isRace(int n) { return n >= kFirstRace && n <= kLastRace; }

Twettfahrtenliste sortedOnce(Twettfahrtenliste races) {
  std::sort(races.begin(), races.end());
  races.erase(std::unique(races.begin(), races.end()), races.end());
  return races;
}

}  // namespace

Twettfahrtenliste ParseRaceList(const QString& text) {
  Twettfahrtenliste races;
  int number = 0;
  int rangeStart = -1;  // -1: no range open
  for (const QChar ch : simplifyRaceText(text)) {
    if (ch >= u'0' && ch <= u'9') {
      // A number above 32 is already no race, so further digits are dropped: "999" stays 99 and is
      // skipped.
      if (number <= kLastRace) {
        number = number * 10 + (ch.unicode() - u'0');
      }
    } else if (ch == u'-') {
      // A "-" with no number before it opens a range at 0, which isRace rejects.
      rangeStart = number;
      number = 0;
    } else if (ch == u' ') {
      if (rangeStart < 0) {
        if (isRace(number)) {
          races.push_back(number);
        }
      } else if (isRace(rangeStart) && rangeStart <= number && isRace(number)) {
        for (int race = rangeStart; race <= number; ++race) {
          races.push_back(race);
        }
      }
      number = 0;
      rangeStart = -1;
    }
  }
  return races;
}

QString RaceListText(const Twettfahrtenliste& races) {
  QStringList numbers;
  for (const int race : races) {
    numbers.append(QString::number(race));
  }
  return numbers.join(QStringLiteral(", "));
}

// A blank text gives 1..raceCount capped at 32, which is empty for a raceCount of 0; otherwise
// races past raceCount are dropped before sorting.
Twettfahrtenliste SelectedRaces(const QString& text, int raceCount) {
  Twettfahrtenliste races;
  if (text.trimmed().isEmpty()) {
    for (int race = kFirstRace; race <= qMin(raceCount, kLastRace); ++race) {
      races.push_back(race);
    }
    return races;
  }
  for (const int race : ParseRaceList(text)) {
    if (race <= raceCount) {
      races.push_back(race);
    }
  }
  return sortedOnce(races);
}

// Example: 5, 1, 2, 3, 7, 8 sorts to 1, 2, 3, 5, 7, 8 and gives "1-3,5,7,8"; two races in a row
// stay separate.
QString RaceSelectionText(Twettfahrtenliste races) {
  races = sortedOnce(races);
  QStringList parts;
  for (std::size_t first = 0; first < races.size();) {
    std::size_t last = first;
    while (last + 1 < races.size() && races[last + 1] == races[last] + 1) {
      ++last;
    }
    if (last - first >= 2) {
      parts.append(QStringLiteral("%1-%2").arg(races[first]).arg(races[last]));
    } else {
      for (std::size_t k = first; k <= last; ++k) {
        parts.append(QString::number(races[k]));
      }
    }
    first = last + 1;
  }
  return parts.join(u',');
}

// Duplicates count once per pair: a = 1, 1 and b = 1, 1 give 4.
int CountCommonValues(const Twettfahrtenliste& a, const Twettfahrtenliste& b) {
  int common = 0;
  for (const int value : a) {
    common += static_cast<int>(std::count(b.begin(), b.end(), value));
  }
  return common;
}

}  // namespace trg::core
