// The text is first reduced to numbers, "-" and single blanks, with a blank
// at the end so that every number is closed by one; the reader then needs no
// look-ahead. Numbers stop growing once they pass the last race, which keeps
// long digit runs from overflowing.
#include "core/store/race_list.h"

#include <QStringList>

#include <algorithm>

namespace trg::core {
namespace {

constexpr int kFirstRace = 1;
constexpr int kLastRace = 32;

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

}  // namespace

Twettfahrtenliste ParseRaceList(const QString& text) {
  Twettfahrtenliste races;
  int number = 0;
  int rangeStart = -1;  // -1: no range open
  for (const QChar ch : simplifyRaceText(text)) {
    if (ch >= u'0' && ch <= u'9') {
      if (number <= kLastRace) {
        number = number * 10 + (ch.unicode() - u'0');
      }
    } else if (ch == u'-') {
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

int CountCommonValues(const Twettfahrtenliste& a, const Twettfahrtenliste& b) {
  int common = 0;
  for (const int value : a) {
    common += static_cast<int>(std::count(b.begin(), b.end(), value));
  }
  return common;
}

}  // namespace trg::core
