// The regatta is a few days of racing, four races a day, with groups starting
// in pairs five minutes apart. Class groups alternate with Yardstick groups;
// entries are dealt to the groups in turn. Every value is drawn from one
// seeded generator in a fixed order, so a shape names exactly one file.
#include "bench/generate_regatta.h"

#include "core/base/atomic_file.h"
#include "core/store/ini_document.h"
#include "core/store/master_data.h"

#include <QDate>
#include <QTime>

#include <array>

namespace trg::bench {
namespace {

// Races run four a day, so the race number past each multiple of four starts a new day's schedule
// (see raceStart).
constexpr int kRacesPerDay = 4;
// Seconds after midnight: the first race of each day starts at 10:00, and the next ones follow two
// hours apart at 12:00, 14:00 and 16:00.
constexpr int kFirstStart = 10 * 3600;
constexpr int kRaceSpacing = 2 * 3600;
// Seconds between start pairs: groups 1 and 2 start together, and groups 3 and 4 start five
// minutes later (see groupOffset).
constexpr int kStartInterval = 300;
// Upper bounds that shapeError enforces before anything is generated.
constexpr int kMaxEntries = 100000;
constexpr int kMaxGroups = 1000;

// splitmix64: the same numbers on every platform and compiler, which the
// <random> distributions do not promise.
class SeededRandom {
 public:
  // The seed fixes the whole sequence, so two generators with equal seeds give equal numbers in
  // equal order.
  explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Reduces one draw to 0..bound-1 by remainder, so bound must be positive; below(6) yields 0..5.
  int below(int bound) { return static_cast<int>(next() % static_cast<std::uint64_t>(bound)); }
  // True for draws 0..chance-1 out of 1000, so perMille(50) holds about 5 percent of the time;
  // each call costs one draw.
  bool perMille(int chance) { return below(1000) < chance; }
  template <typename T, std::size_t N>
  const T& pick(const std::array<T, N>& items) {
    // Each pick costs exactly one draw, whatever the array size, so later draws stay aligned.
    return items[static_cast<std::size_t>(below(static_cast<int>(N)))];
  }

 private:
  std::uint64_t state_;
};

struct Club {
  QStringView code;
  QStringView name;
  QStringView number;
  QStringView nation;
};

struct BoatType {
  QStringView name;
  int crew;       // besides the helmsman
  int yardstick;  // 0 for one-design classes
};

constexpr std::array<QStringView, 22> kFirstNames = {
    u"Jürgen", u"Sören", u"Björn",  u"Jörg",       u"Käthe",    u"Günther", u"Anna", u"Lukas",
    u"Felix",  u"Marie", u"Sophie", u"Maximilian", u"Ole",      u"Hannes",  u"Lena", u"Mia",
    u"Paul",   u"Jonas", u"Frieda", u"José",       u"François", u"Åsa"};

constexpr std::array<QStringView, 20> kLastNames = {
    u"Müller",  u"Schröder",     u"Weiß",       u"Groß",    u"Köhler",      u"Bäcker", u"Hoffmann",
    u"Schmidt", u"Becker",       u"Wagner",     u"Fischer", u"Krüger",      u"Lührs",  u"Jäger",
    u"Nielsen", u"van der Berg", u"Østergaard", u"Straßer", u"Öhlschläger", u"Dümmler"};

constexpr std::array<Club, 10> kClubs = {{
    {u"KYC", u"Kieler Yacht-Club", u"1001", u"GER"},
    {u"NRV", u"Norddeutscher Regatta Verein", u"1002", u"GER"},
    {u"YCÜ", u"Yacht-Club Überlingen", u"1003", u"GER"},
    {u"BYC", u"Bayerischer Yacht-Club", u"1004", u"GER"},
    {u"SVAe", u"Segler-Vereinigung Ägir", u"1005", u"GER"},
    {u"UYCWö", u"Union-Yacht-Club Wörthersee", u"2001", u"AUT"},
    {u"UYCAs", u"Union-Yacht-Club Attersee", u"2002", u"AUT"},
    {u"SCZ", u"Segelclub Zürichsee", u"3001", u"SUI"},
    {u"KDY", u"Kongelig Dansk Yachtklub", u"4001", u"DEN"},
    {u"KWV", u"Koninklijke Watersport Vereniging", u"5001", u"NED"},
}};

constexpr std::array<QStringView, 6> kGuestNations = {u"SWE", u"NOR", u"ITA", u"FRA", u"POL", u"CZE"};

constexpr std::array<BoatType, 10> kClasses = {{
    {u"Pirat", 1, 0},
    {u"Zugvogel", 2, 0},
    {u"Folkeboot", 2, 0},
    {u"J/70", 3, 0},
    {u"Drachen", 2, 0},
    {u"H-Boot", 2, 0},
    {u"470er", 1, 0},
    {u"OK-Jolle", 0, 0},
    {u"Laser Standard", 0, 0},
    {u"Jollenkreuzer 20 m²", 2, 0},
}};

constexpr std::array<BoatType, 10> kYardstickBoats = {{
    {u"Varianta", 2, 124},
    {u"Dehler 34", 4, 92},
    {u"Bavaria 32", 3, 105},
    {u"Hallberg-Rassy 31", 3, 102},
    {u"Sunbeam 22", 2, 111},
    {u"Kielzugvogel", 2, 118},
    {u"Trias", 2, 101},
    {u"Ixylon", 1, 113},
    {u"X-99", 4, 94},
    {u"Bénéteau First 27", 3, 100},
}};

constexpr std::array<QStringView, 12> kBoatNames = {u"Möwe",       u"Seeräuber",   u"Wellenläufer", u"Blauer Peter",
                                                    u"Windsbraut", u"Frühlingsbö", u"Team #7",      u"Düsenjäger",
                                                    u"Tümmler",    u"Ægir",        u"Flußpferd",    u"Nordstern"};

constexpr std::array<QStringView, 5> kWindDirections = {u"N", u"NW", u"W", u"SW", u"O"};

// What became of a boat in one race; per mille of starters.
struct Outcome {
  QStringView status;  // empty: finished
  bool hasTime;
  int perMille;
};
constexpr std::array<Outcome, 5> kOutcomes = {{
    {u"DNF", false, 20},
    {u"DNS", false, 15},
    {u"OCS", true, 5},
    {u"DSQ", true, 5},
    {u"RET", false, 10},
}};

// Wraps past midnight by the remainder, so 90000 s reads 01:00:00.
QString timeText(int seconds) { return QTime(0, 0).addSecs(seconds % 86400).toString(u"hh:mm:ss"); }

QString dateText(const QDate& date) { return date.toString(u"yyyy-MM-dd"); }

// Races count from 1: race 5 gives (4 % 4) = 0 and so starts at 10:00 like race 1, on the next
// day.
int raceStart(int race) { return kFirstStart + ((race - 1) % kRacesPerDay) * kRaceSpacing; }

// Groups start in pairs: group 5 gives ((5 - 1) / 2) * 300 = 600 s after the race start.
int groupOffset(int group) { return ((group - 1) / 2) * kStartInterval; }

// Groups 3, 6, 9 and so on are Yardstick groups; all the others are class groups.
bool isYardstickGroup(int group) { return group % 3 == 0; }

QString groupId(int group) { return QStringLiteral("G %1").arg(group); }

// Collects the values in the order they are produced; take hands the whole list out once, at the
// end of generation.
class ValueList {
 public:
  void add(const QString& section, QStringView key, int idx1, int idx2, QString value) {
    values_.push_back({section, key, idx1, idx2, std::move(value)});
  }
  // Unindexed keys are stored with both indices 0.
  void add(const QString& section, QStringView key, QString value) { add(section, key, 0, 0, std::move(value)); }
  std::vector<GeneratedValue> take() { return std::move(values_); }

 private:
  std::vector<GeneratedValue> values_;
};

// Writes the regatta heading, then five values per race; each race costs four draws, so the draws
// used here depend only on shape.races.
void addMasterData(ValueList& values, const RegattaShape& shape, SeededRandom& random) {
  const QString id = core::kMasterDataSection.toString();
  const QDate firstDay(2024, 6, 1);
  values.add(id, u"regatta", QStringLiteral("Bodensee-Woche Überlingen"));
  values.add(id, u"regatta", 0, 1, QStringLiteral("Internationale Meisterschaft der Jollen und Kielboote"));
  values.add(id, u"yachtclub", QStringLiteral("Yacht-Club Überlingen e.V."));
  values.add(id, u"ueberschrift", 1, 0, dateText(firstDay));
  // The last day is the first day plus the day of the last race: 32 races give (31 / 4) = 7 days
  // later.
  values.add(id, u"ueberschrift", 2, 0, dateText(firstDay.addDays((shape.races - 1) / kRacesPerDay)));
  values.add(id, u"anzahl_wettfahrten", QString::number(shape.races));
  // One discard per five races, rounded down: 32 races give 6, and 4 races give none.
  const int discards = shape.races / 5;
  values.add(id, u"ausgesch_wf", QStringLiteral("%1 Wettfahrten geplant, %2 Streicher").arg(shape.races).arg(discards));
  values.add(id, u"wertungssystem", QStringLiteral("Low-Point"));
  values.add(id, u"NumDiscards", QString::number(discards));
  values.add(id, u"memoTop", QStringLiteral("Ergebnisse vorläufig\r\nProteste bis 18:00 Uhr"));
  for (int race = 1; race <= shape.races; ++race) {
    values.add(id, u"wettfahrtname", race, 0, QStringLiteral("%1. Wettfahrt").arg(race));
    values.add(id, u"wettfahrtstart", race, 0, timeText(raceStart(race)));
    // Course length as text from "2.0" to "7.9", using two draws.
    values.add(id, u"wettfahrtbahnl", race, 0, QStringLiteral("%1.%2").arg(2 + random.below(6)).arg(random.below(10)));
    values.add(id, u"wettfahrtwindr", race, 0, random.pick(kWindDirections).toString());
    // Wind force 1 to 5 Bft.
    values.add(id, u"wettfahrtwinds", race, 0, QStringLiteral("%1 Bft").arg(1 + random.below(5)));
  }
}

// Which races each group is released for; most groups sail every race.
std::vector<std::vector<bool>> addGroups(ValueList& values, const RegattaShape& shape, SeededRandom& random) {
  // Indexed by group and by race number from 1, so row 0 and entry 0 of each row stay unused;
  // addEntries reads the row of each entry's group.
  std::vector<std::vector<bool>> released(static_cast<std::size_t>(shape.groups) + 1);
  for (int group = 1; group <= shape.groups; ++group) {
    const QString id = groupId(group);
    const bool yardstick = isYardstickGroup(group);
    // Yardstick groups are numbered by group / 3, so group 6 is "Yardstick 2". Class groups cycle
    // through kClasses, so group 11 sails the same class as group 1.
    const QString name = yardstick ? QStringLiteral("Yardstick %1").arg(group / 3)
                                   : kClasses[static_cast<std::size_t>(group - 1) % kClasses.size()].name.toString();
    values.add(id, u"Name", name);
    values.add(id, u"Wertungsart", yardstick ? QStringLiteral("Yardstick") : QStringLiteral("Class"));
    values.add(id, u"GruppenSortierkriterium", QString::number(group));
    auto& races = released[static_cast<std::size_t>(group)];
    races.assign(static_cast<std::size_t>(shape.races) + 1, true);
    for (int race = 1; race <= shape.races; ++race) {
      // About 5 percent of races are not released for a group. Each race costs one draw here,
      // whether or not it is released.
      races[static_cast<std::size_t>(race)] = !random.perMille(50);
      // The relative start depends only on the group, so every race carries the same offset.
      values.add(id, u"RelStartzeit", race, 0, timeText(groupOffset(group)));
      values.add(id, u"freigabe", race, 0,
                 races[static_cast<std::size_t>(race)] ? QStringLiteral("Y") : QStringLiteral("N"));
    }
  }
  return released;
}

// Writes one entry's participation flags for every race of its single group. Result values are
// written only where the boat sails and the group is released.
void addRaceResults(ValueList& values, const QString& id, int group, const std::vector<bool>& released, int races,
                    SeededRandom& random) {
  // Index (1,0) names the group whose per-race flags follow at (1,race); the flags at (0,race) say
  // whether the boat itself sails.
  values.add(id, u"ParticipationsOfYacht", 1, 0, groupId(group));
  for (int race = 1; race <= races; ++race) {
    // Drawn before the release check, so every race costs this draw even when the group is not
    // released.
    const bool sails = !random.perMille(20);
    const bool inGroup = released[static_cast<std::size_t>(race)];
    values.add(id, u"ParticipationsOfYacht", 0, race, sails ? QStringLiteral("Y") : QStringLiteral("N"));
    values.add(id, u"ParticipationsOfYacht", 1, race, inGroup ? QStringLiteral("Y") : QStringLiteral("N"));
    if (!sails || !inGroup) {
      continue;
    }
    // Worked example: roll 37 passes DNF (37 ≥ 20, leaving 17), then DNS (17 ≥ 15, leaving 2), and
    // 2 < 5 picks OCS.
    int roll = random.below(1000);
    const Outcome* outcome = nullptr;
    for (const Outcome& candidate : kOutcomes) {
      if (roll < candidate.perMille) {
        outcome = &candidate;
        break;
      }
      roll -= candidate.perMille;
    }
    if (outcome != nullptr) {
      values.add(id, u"Status", race, 0, outcome->status.toString());
    }
    // Plain finishers, OCS and DSQ get a finish time; DNF, DNS and RET get none and use no draw
    // for it.
    if (outcome == nullptr || outcome->hasTime) {
      // Elapsed time is 2400..5999 s. For race 1, group 3 and elapsed 2400: 36000 + 300 + 2400 =
      // 38700 s, which reads 10:45:00.
      const int elapsed = 2400 + random.below(3600);
      values.add(id, u"Zielzeit", race, 0, timeText(raceStart(race) + groupOffset(group) + elapsed));
    }
    // Only plain finishers can get a count, about 2 percent of them, with the value 1 or 2; the
    // draw for the value is made only in that case.
    if (outcome == nullptr && random.perMille(20)) {
      values.add(id, u"SCP-Count", race, 0, QString::number(1 + random.below(2)));
    }
  }
}

void addEntries(ValueList& values, const RegattaShape& shape, const std::vector<std::vector<bool>>& released,
                SeededRandom& random) {
  const QDate firstDay(2024, 6, 1);
  for (int entry = 1; entry <= shape.entries; ++entry) {
    const QString id = QStringLiteral("M %1").arg(entry);
    // Entries are dealt to the groups in turn: with 10 groups, entry 11 joins group 1 again.
    const int group = (entry - 1) % shape.groups + 1;
    const bool yardstick = isYardstickGroup(group);
    // Only Yardstick entries spend a draw on their boat; class entries take their group's class
    // without drawing.
    const BoatType& boat =
        yardstick ? random.pick(kYardstickBoats) : kClasses[static_cast<std::size_t>(group - 1) % kClasses.size()];
    const Club& club = random.pick(kClubs);
    // Two statements: the operands of + are evaluated in no fixed order.
    const auto person = [&random] {
      const QString first = random.pick(kFirstNames).toString();
      return first + u' ' + random.pick(kLastNames).toString();
    };

    // Sail numbers run from 100 to 9999.
    values.add(id, u"SegelNr", QString::number(100 + random.below(9900)));
    // About 90 percent keep their club's nation; the rest spend a second draw on a guest nation.
    values.add(id, u"Nation", random.perMille(900) ? club.nation.toString() : random.pick(kGuestNations).toString());
    values.add(id, u"Steuermann", person());
    // Birth years run from 1950 to 2005.
    values.add(id, u"SteuermannJG", QString::number(1950 + random.below(56)));
    // One name per crew member besides the helmsman; single-handers with crew 0 get none.
    for (int crew = 1; crew <= boat.crew; ++crew) {
      values.add(id, u"Vorschoter", crew, 0, person());
    }
    values.add(id, u"Club", club.number.toString());
    values.add(id, u"ClubKz", club.code.toString());
    values.add(id, u"ClubLangname", club.name.toString());
    values.add(id, u"Bootsklasse", boat.name.toString());
    // About 70 percent of entries get a boat name, and a fifth of those carry " II".
    if (random.perMille(700)) {
      const QString name = random.pick(kBoatNames).toString();
      values.add(id, u"Bootsname", random.perMille(200) ? name + QStringLiteral(" II") : name);
    }
    if (yardstick) {
      values.add(id, u"Yardstick", QString::number(boat.yardstick));
    }
    // The entry date is 1 to 60 days before the first racing day.
    values.add(id, u"Meldedatum", dateText(firstDay.addDays(-1 - random.below(60))));
    if (random.perMille(50)) {
      values.add(id, u"Notiz", QStringLiteral("Meldung per Fax\r\nbezahlt am Steg"));
    }
    // The group list ends in ';', here holding the single group the entry was dealt to.
    values.add(id, u"ClassesAssignedToYacht", groupId(group) + u';');
    // Called last for each entry, so its race draws follow the entry's own draws in a fixed order.
    addRaceResults(values, id, group, released[static_cast<std::size_t>(group)], shape.races, random);
  }
}

// Keeps every error text so writeGeneratedRegatta can return the first one; plain messages are
// dropped.
class RecordingReporter final : public core::Reporter {
 public:
  void error(const QString& text) override { errors.append(text); }
  void message(const QString&) override {}

  QStringList errors;
};

}  // namespace

// Checks entries, then groups, then races, and returns only the first count out of range. Zero
// entries is allowed; zero groups is not, since addEntries takes the entry number modulo
// shape.groups.
std::optional<QString> shapeError(const RegattaShape& shape) {
  if (shape.entries < 0 || shape.entries > kMaxEntries) {
    return QStringLiteral("entries must be 0..%1").arg(kMaxEntries);
  }
  if (shape.groups < 1 || shape.groups > kMaxGroups) {
    return QStringLiteral("groups must be 1..%1").arg(kMaxGroups);
  }
  if (shape.races < 1 || shape.races > core::kMaxRaceCount) {
    return QStringLiteral("races must be 1..%1").arg(core::kMaxRaceCount);
  }
  return std::nullopt;
}

// Runs master data, groups and entries in this order because they consume the draws in sequence
// and entries need the release table from addGroups. Reordering them would change every value
// after the change.
std::vector<GeneratedValue> generateRegattaValues(const RegattaShape& shape) {
  SeededRandom random(shape.seed);
  ValueList values;
  addMasterData(values, shape, random);
  const auto released = addGroups(values, shape, random);
  addEntries(values, shape, released, random);
  return values.take();
}

std::optional<QString> writeGeneratedRegatta(const QString& path, const RegattaShape& shape) {
  if (const auto error = shapeError(shape)) {
    return QStringLiteral("Cannot generate \"%1\": %2").arg(path, *error);
  }
  // The counter lives outside the catalogue, so it goes in raw before the
  // store opens the file.
  core::IniDocument skeleton;
  skeleton.setValue(QStringLiteral("Counter"), QStringLiteral("Meldungen"), QString::number(shape.entries));
  skeleton.setValue(QStringLiteral("Counter"), QStringLiteral("Gruppen"), QString::number(shape.groups));
  // Replaces any file at path. If this write fails, the function returns before the store is
  // opened.
  if (const auto error = core::WriteFileAtomically(path, skeleton.serialize())) {
    return error;
  }
  RecordingReporter reporter;
  auto opened = core::TData_RaceFile::openDetached(path, reporter);
  if (!opened.store) {
    return opened.error;
  }
  for (const GeneratedValue& value : generateRegattaValues(shape)) {
    opened.store->Setkey(value.section, value.key, value.idx1, value.idx2, value.value);
  }
  // Refusals are gathered over all the values and checked only once, afterwards; only the first is
  // returned, and nothing is saved in that case.
  if (!reporter.errors.isEmpty()) {
    return QStringLiteral("The store refused a value for \"%1\": %2").arg(path, reporter.errors.front());
  }
  if (!opened.store->savefile()) {
    // A failed save returns the first error the store reported, or a generic text when it reported
    // none.
    return reporter.errors.value(0, QStringLiteral("Cannot write \"%1\"").arg(path));
  }
  return std::nullopt;
}

QStringList differencesFromGenerated(const core::TData_RaceFile& store, const RegattaShape& shape, int limit) {
  QStringList differences;
  const auto report = [&differences](const QString& where, const QString& read, const QString& expected) {
    differences.append(QStringLiteral("%1: read '%2', expected '%3'").arg(where, read, expected));
  };
  // A missing counter is reported as read ''.
  const QString* entries = store.document().value(u"Counter", u"Meldungen");
  const QString* groups = store.document().value(u"Counter", u"Gruppen");
  if (entries == nullptr || *entries != QString::number(shape.entries)) {
    report(QStringLiteral("Counter Meldungen"), entries ? *entries : QString(), QString::number(shape.entries));
  }
  if (groups == nullptr || *groups != QString::number(shape.groups)) {
    report(QStringLiteral("Counter Gruppen"), groups ? *groups : QString(), QString::number(shape.groups));
  }
  // Regenerates the values from the shape and compares each one through Getkey. The limit is
  // checked before each comparison, so the loop stops once the list, counter lines included,
  // reaches limit.
  for (const GeneratedValue& value : generateRegattaValues(shape)) {
    if (differences.size() >= limit) {
      break;
    }
    const QString read = store.Getkey(value.section, value.key, value.idx1, value.idx2);
    if (read != value.value) {
      report(QStringLiteral("%1 %2(%3,%4)").arg(value.section, value.key.toString()).arg(value.idx1).arg(value.idx2),
             read, value.value);
    }
  }
  return differences;
}

}  // namespace trg::bench
