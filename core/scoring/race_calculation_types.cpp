/*
 * Maps each BoatStatus to its display text through one table of names indexed by the enum's value,
 * and reads stored result codes back through the same table. StatusText builds its QString copies
 * once, on its first call, and hands out references into them. ReadResultCode and ResultCodeNames
 * walk only the DNC to NSC range, so the empty text of a regular finisher and the engine's two own
 * statuses are neither read nor offered. The file also wraps values in quotes for error texts and
 * names the tie-break steps.
 */
#include "core/scoring/race_calculation_types.h"

#include <array>

namespace trg::core {

namespace {

// Indexed by the BoatStatus value, so the order must follow the enum's; the static_assert below
// checks the count only.
constexpr QStringView kStatusNames[] = {u"",
                                        u"DNC",
                                        u"DNS",
                                        u"OCS",
                                        u"UFD",
                                        u"ZFP",
                                        u"BFD",
                                        u"DNF",
                                        u"RAF",
                                        u"RET",
                                        u"SCP",
                                        u"DPI",
                                        u"DSQ",
                                        u"DNE",
                                        u"DGM",
                                        u"RDG",
                                        u"NSC",
                                        u"NimmtNichtTeil",
                                        u"NochNichtDurchsZiel"};
constexpr std::size_t kStatusCount = std::size(kStatusNames);
static_assert(kStatusCount == static_cast<std::size_t>(BoatStatus::NochNichtDurchsZiel) + 1);

}  // namespace

const QString& StatusText(BoatStatus status) {
  // Built on the first call; the returned references point into this array and stay valid for
  // every later call.
  static const auto texts = [] {
    std::array<QString, kStatusCount> all;
    for (std::size_t i = 0; i < kStatusCount; ++i) {
      all[i] = kStatusNames[i].toString();
    }
    return all;
  }();
  return texts[static_cast<std::size_t>(status)];
}

bool ReadResultCode(QStringView text, BoatStatus& status) {
  // An exact, case-sensitive match. Each name appears once in this range, so at most one index can
  // match.
  for (std::size_t i = static_cast<std::size_t>(BoatStatus::DNC); i <= static_cast<std::size_t>(BoatStatus::NSC); ++i) {
    if (text == kStatusNames[i]) {
      status = static_cast<BoatStatus>(i);
      return true;
    }
  }
  return false;
}

QStringList ResultCodeNames() {
  QStringList names;
  for (std::size_t i = static_cast<std::size_t>(BoatStatus::DNC); i <= static_cast<std::size_t>(BoatStatus::NSC); ++i) {
    names.append(kStatusNames[i].toString());
  }
  return names;
}

QString Quoted(QStringView text) {
  QString quoted;
  quoted.reserve(text.size() + 2);
  quoted += u'"';
  quoted += text;
  quoted += u'"';
  return quoted;
}

QString TieRuleName(TieRule rule) {
  switch (rule) {
    case TieRule::KeptScores:
      return QStringLiteral("A8.1");
    case TieRule::LastRace:
      return QStringLiteral("A8.2");
    case TieRule::StillTied:
      break;
  }
  // StillTied, and any value outside the enum, falls through to "tied".
  return QStringLiteral("tied");
}

}  // namespace trg::core
