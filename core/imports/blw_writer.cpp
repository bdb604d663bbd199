// Codes: the file defines the codes this program knows, scored as the engine
// scores them (DNF by the boats of the series, or with "DNCA9" by the boats
// that came to the start, + 1), and one code per penalty size used: "SCP30"
// for a 30 % scoring penalty, "DPI2.5" for 2.5 points. Results are written
// from what the race office recorded; "rpts" and "rdisc" and the standings
// from the scores.
#include "core/imports/blw_writer.h"

#include "core/base/atomic_file.h"
#include "core/base/codepages.h"
#include "core/base/trg_datetime.h"
#include "core/entries/entry_record.h"
#include "core/imports/blw_reader.h"
#include "core/scoring/orc_certificates.h"
#include "core/scoring/points_text.h"
#include "core/scoring/scoring_request.h"
#include "core/store/group_ids.h"
#include "core/store/master_data.h"

#include <QMap>

#include <algorithm>

namespace trg::core {

namespace {

// The root scoring system's handle: serscoringhandle names it, and every child system and code is
// attached to it.
constexpr QStringView kRoot = u"1";

// Collects output lines. WriteBlwSeries swaps lines out between sections, so parts can be written
// in an order other than the file's. extraCodes fills while results are written and is read
// afterwards by writeCodes.
struct Writer {
  const TData_RaceFile& store;
  QStringList lines;
  QMap<QString, QString> extraCodes;  // code -> "method|value"
  QStringList notes;

  void row(QStringView key, const QString& value, QStringView handle = {}, QStringView race = {}) {
    lines.append(BlwLine(key, value, handle, race));
  }
  QString master(QStringView key, int idx1 = 0, int idx2 = 0) const {
    return store.Getkey(kMasterDataSection, key, idx1, idx2).trimmed();
  }
};

// How a group's boats are rated in the file: Sailwave's "PY" for yardsticks,
// its time-on-time factor "TCF" for every method that multiplies the elapsed
// time by one number per boat (TCF, IRC, ORC single number time-on-time);
// "None" for class groups and for methods of no single number.
struct Rating {
  QString system;  // "None", "PY", "TCF"
  QString key;     // the entry key of the number, or empty
  // Passed as the entry key's second index: 1 picks the second yardstick for "Yardstick ÖSV".
  int idx2 = 0;
  int orcSelector = -1;  // ORC: the certificate's single number
};

// Yardstick maps to PY and TCF to TCF; IRC maps to TCF, with its entry key chosen by calculation
// kind. ORC maps to TCF only when race 1's handicap is a single number and every race keeps it
// with time-on-time. Everything else is None.
Rating ratingOf(const TData_RaceFile& store, const QString& group) {
  const QString method = store.Getkey(group, u"Wertungsart").trimmed();
  if (method == u"Yardstick" || method == u"Yardstick ÖSV") {
    return {QStringLiteral("PY"), QStringLiteral("Yardstick"), method == u"Yardstick" ? 0 : 1, -1};
  }
  if (method == u"TCF") {
    return {QStringLiteral("TCF"), QStringLiteral("TCFScoringFactor"), 0, -1};
  }
  if (method == u"IRC") {
    const QString kind = store.Getkey(group, u"IRC-Berechnungsart").trimmed();
    const QString key = kind == u"non spi"        ? QStringLiteral("IRCbrief_TCCNonspi")
                        : kind == u"short handed" ? QStringLiteral("IRCbrief_Short_Handed")
                                                  : QStringLiteral("IRCbrief_TCC");
    return {QStringLiteral("TCF"), key, 0, -1};
  }
  // ORC settings are kept per race: one number only when every race uses the same.
  const QString orc = store.Getkey(group, u"ORC_Handicap", 1).trimmed();
  bool single = method == u"ORC" && (orc == u"Single Number Offshore" || orc == u"Single Number Inshore");
  // The loop stops at the first race that differs, leaving single false.
  for (int race = 1; single && race <= store.AnzWf(); ++race) {
    single = store.Getkey(group, u"ORC_Handicap", race).trimmed() == orc &&
             store.Getkey(group, u"ORC_Calculation_Method", race).trimmed() == u"time-on-time";
  }
  if (single) {
    return {QStringLiteral("TCF"), {}, 0, orc == u"Single Number Inshore" ? 1 : 0};
  }
  return {QStringLiteral("None"), {}, 0, -1};
}

// An ORC rating comes from the certificate, written with 17 significant digits when positive;
// otherwise the entry key the Rating names. An empty result means no rating row is written.
QString rating(const TData_RaceFile& store, const QString& entry, const Rating& rating) {
  if (rating.orcSelector >= 0) {
    const double tot = CertificateToT(store, entry, rating.orcSelector);
    return tot > 0 ? QString::number(tot, 'g', 17) : QString();
  }
  return rating.key.isEmpty() ? QString() : store.Getkey(entry, rating.key, 0, rating.idx2).trimmed();
}

// Sums the discard definitions into one count per race: definition i adds NumDiscards to each race
// from DiscardsFromRaces on. E.g. five races and one definition of 1 from race 4 give "0,0,0,1,1".
// There is at least one count even with no races.
QString discardList(const Writer& w) {
  QList<int> counts(std::max(w.store.AnzWf(), 1), 0);
  for (int i = 0; i < kDiscardDefinitions; ++i) {
    const int n = w.master(u"NumDiscards", i).toInt();
    const int from = std::max(1, w.master(u"DiscardsFromRaces", i).toInt());
    for (qsizetype k = from - 1; n > 0 && k < counts.size(); ++k) {
      counts[k] += n;
    }
  }
  QStringList texts;
  for (const int n : counts) {
    texts.append(QString::number(n));
  }
  return texts.join(u',');
}

// Builds a 17-part value: code, method, value, the two flags, an empty part, five spares and three
// Nos, then the handle as part 15, where GatherBlwSeries reads it.
QString codeRow(QStringView code, QStringView method, QStringView value, bool discardable, bool cameToStart,
                QStringView handle) {
  return QStringList{code.toString(),
                     method.toString(),
                     value.toString(),
                     discardable ? u"Yes"_qs : u"No"_qs,
                     cameToStart ? u"Yes"_qs : u"No"_qs,
                     QString(),
                     u"spare|spare|spare|spare|spare|No|No|No"_qs,
                     handle.toString(),
                     QString(),
                     QString()}
      .join(u'|');
}

// Writes root "1", which scores every competitor, then one child for each group rated other than
// None, with handle 100 plus the group's index, so handles can skip numbers. A child follows the
// root's codes and discards and takes the competitors whose Fleet is the group name.
void writeSystems(Writer& w, const QList<QPair<QString, QString>>& groups) {
  const QString discards = discardList(w);
  const auto system = [&](const QString& handle, const QString& parent, const QString& ratings) {
    // Only the root is named "Low point"; a child is named after its rating system.
    w.row(u"scrname", handle == kRoot ? QStringLiteral("Low point") : ratings, handle);
    w.row(u"scrparent", parent, handle);
    w.row(u"scrpointssystem", QStringLiteral("Low point"), handle);
    w.row(u"scrratingsystem", ratings, handle);
    w.row(u"scrsfield", QStringLiteral("Fleet"), handle);
    w.row(u"scrdiscardlist", discards, handle);
  };
  system(kRoot.toString(), QStringLiteral("0"), QStringLiteral("None"));
  for (qsizetype g = 0; g < groups.size(); ++g) {
    const QString ratings = ratingOf(w.store, groups[g].first).system;
    if (ratings != u"None") {
      const QString handle = QString::number(100 + g);
      system(handle, kRoot.toString(), ratings);
      w.row(u"scrfollowcodes", QStringLiteral("1"), handle);
      w.row(u"scrfollowdiscards", QStringLiteral("1"), handle);
      w.row(u"scrfield", QStringLiteral("Fleet"), handle);
      w.row(u"scrvalue", groups[g].second, handle);
    }
  }
}

// Every code is defined on the root, and children take them through scrfollowcodes. DNC counts the
// series' boats plus one and is marked as not at the start; DNF counts the same, or the race's
// boats when DNCA9 is set. DNE and DGM score like DSQ and cannot be discarded.
void writeCodes(Writer& w) {
  const bool a9 = IsYes(w.master(u"DNCA9"));
  w.row(u"scrcode", codeRow(u"DNC", u"Boats in series +", u"1", true, false, kRoot));
  w.row(u"scrcode", codeRow(u"DNF", a9 ? u"Boats in race +" : u"Boats in series +", u"1", true, true, kRoot));
  for (const QStringView code : {u"DNS", u"OCS", u"DSQ", u"UFD", u"BFD", u"RAF", u"RET", u"NSC"}) {
    w.row(u"scrcode", codeRow(code, u"Score like", u"DNF", true, true, kRoot));
  }
  for (const QStringView code : {u"DNE", u"DGM"}) {
    w.row(u"scrcode", codeRow(code, u"Score like", u"DSQ", false, true, kRoot));
  }
  w.row(u"scrcode", codeRow(u"RDG", u"Set points by hand", u"", true, true, kRoot));
  w.row(u"scrcode", codeRow(u"RDGa", u"Average (all)", u"", true, true, kRoot));
  w.row(u"scrcode", codeRow(u"RDGb", u"Average (before)", u"", true, true, kRoot));
  // The penalty codes gathered while results were written, in name order, each "method|value"
  // split back into its two parts.
  for (auto it = w.extraCodes.cbegin(); it != w.extraCodes.cend(); ++it) {
    const QString method = it.value().section(u'|', 0, 0);
    w.row(u"scrcode", codeRow(it.key(), method, it.value().section(u'|', 1, 1), true, true, kRoot));
  }
}

QString dotted(const QString& time) { return QString(time).replace(u':', u'.'); }

// The group's start: the race's start plus the group's offset, "" when the
// race has no start.
QString groupStart(const TData_RaceFile& store, const QString& group, int race) {
  // A group start below zero means none is set; the race's own start is then used if it reads as a
  // time of day.
  const std::int64_t start = store.GetWertungsgruppenStartzeit(group, race);
  if (start >= 0) {
    return SecondsToTimeText(start);
  }
  return ReadStrictTimeOfDay(store.Getkey(kMasterDataSection, u"wettfahrtstart", race).trimmed()).has_value()
             ? store.Getkey(kMasterDataSection, u"wettfahrtstart", race).trimmed()
             : QString();
}

QString number(double value) { return QString::number(value, 'g', 10); }

// The code a result is written with, and the penalty codes it needs.
QString resultCode(Writer& w, const QString& entry, int race, const QString& status) {
  // The size is the count times the percentage: one penalty of 30, or two of 15, gives "SCP30". A
  // size of exactly 20 keeps the bare code. Each name is recorded with its size so that writeCodes
  // defines it.
  const auto penalty = [&](QStringView code, QStringView count, QStringView percent) {
    const double size = w.store.Getkey(entry, count, race).toDouble() * w.store.Getkey(entry, percent, race).toDouble();
    const QString name = size == 20 ? code.toString() : code.toString() + number(size);
    w.extraCodes.insert(name, u"Percentage penalty|"_qs + number(size));
    return name;
  };
  if (status == u"SCP") {
    return penalty(u"SCP", u"SCP-Count", u"SCP-PlacesPercentage");
  }
  if (status == u"ZFP") {
    return penalty(u"ZFP", u"ZFP-Count", u"ZFP-PlacesPercentage");
  }
  if (status == u"DPI") {
    // The points become part of the name, so "DPI-Points" 2.5 gives the code "DPI2.5" with a fixed
    // penalty of 2.5.
    const QString points = number(w.store.Getkey(entry, u"DPI-Points", race).toDouble());
    w.extraCodes.insert(u"DPI"_qs + points, u"Fixed penalty|"_qs + points);
    return u"DPI"_qs + points;
  }
  if (status == u"RDG") {
    const QString kind = w.store.Getkey(entry, u"RDG-Type", race).trimmed();
    return kind == u"RDGa" || kind == u"RDGb" ? kind : QStringLiteral("RDG");
  }
  return status;
}

bool sailed(const TData_RaceFile& store, int race) {
  // A race counts as sailed when any entry has a status, finish time or place recorded for it.
  for (const QString& entry : store.document().sectionNames(u"M ")) {
    for (const QStringView key : {u"Status", u"Zielzeit", u"Zielplatz"}) {
      if (!store.Getkey(entry, key, race).trimmed().isEmpty()) {
        return true;
      }
    }
  }
  return false;
}

struct Scored {
  const gErgInhType* boat = nullptr;
  const gDataType* data = nullptr;
  bool byCorrected = false;  // the group has no single rating: its corrected times stand for the finishes

  // Finds the race number's position in the scored race list and returns the boat's result there;
  // null without a boat or when the race was not scored.
  const gErgWfErg* race(int number) const {
    if (boat == nullptr) {
      return nullptr;
    }
    const auto at = std::find(data->wettfahrtnummern.begin(), data->wettfahrtnummern.end(), number);
    return at == data->wettfahrtnummern.end()
               ? nullptr
               : &boat->wErgs[static_cast<std::size_t>(at - data->wettfahrtnummern.begin())];
  }
};

// The finish written: as recorded, or the start plus the corrected time.
QString finishWritten(const QString& finish, const QString& start, const Scored& scored, int race) {
  const gErgWfErg* result = scored.race(race);
  // Only groups scored by corrected time rewrite the finish; a missing finish, a negative
  // corrected time or an unreadable start keeps the recorded one. E.g. a start of 14:00:00 and a
  // corrected time of 3725 seconds give 15:02:05.
  if (!scored.byCorrected || finish.isEmpty() || result == nullptr || result->wBerZeit < 0) {
    return finish;
  }
  const std::optional<std::int64_t> gun = ReadStrictTimeOfDay(start);
  return gun ? SecondsToTimeText(*gun + result->wBerZeit) : finish;
}

void writeResult(Writer& w, const QString& handle, const QString& entry, int race, const QString& start,
                 const Scored& scored) {
  const QString rh = QString::number(race);
  const QString status = w.store.Getkey(entry, u"Status", race).trimmed();
  const QString finish = w.store.Getkey(entry, u"Zielzeit", race).trimmed();
  const QString place = w.store.Getkey(entry, u"Zielplatz", race).trimmed();
  const bool finished = !finish.isEmpty() || !place.isEmpty();
  if (status.isEmpty() && !finished) {
    w.row(u"rrestyp", QStringLiteral("0"), handle, rh);
    return;
  }
  const QString code = status.isEmpty() ? QString() : resultCode(w, entry, race, status);
  // Beside a finish a reader takes only a penalty; any other code stands alone.
  const bool penalty = status == u"SCP" || status == u"ZFP" || status == u"DPI";
  // rrestyp 3 writes the code alone, 4 the start and finish times (preferred when both a finish
  // time and a place exist), and 1 the recorded place.
  if (!finished || (!status.isEmpty() && !penalty)) {
    w.row(u"rrestyp", QStringLiteral("3"), handle, rh);
  } else if (!finish.isEmpty()) {
    w.row(u"rrestyp", QStringLiteral("4"), handle, rh);
    w.row(u"rst", dotted(start), handle, rh);
    w.row(u"rft", dotted(finishWritten(finish, start, scored, race)), handle, rh);
  } else {
    w.row(u"rrestyp", QStringLiteral("1"), handle, rh);
    w.row(u"rrecpos", place, handle, rh);
  }
  if (!code.isEmpty()) {
    w.row(u"rcod", code, handle, rh);
  }
  // Place, points and discard are written only for a boat with standings and a scored result for
  // this race.
  const gErgWfErg* scoredRace = scored.race(race);
  if (scoredRace == nullptr) {
    return;
  }
  const gErgWfErg& result = *scoredRace;
  if (result.wPlatz > 0) {
    w.row(u"rpos", QString::number(result.wPlatz), handle, rh);
  }
  w.row(u"rpts", PointsFigure(result.wPunkte), handle, rh);
  w.row(u"rdisc", result.gestrichen == Streichung::_ja ? QStringLiteral("1") : QStringLiteral("0"), handle, rh);
}

using Groups = QList<QPair<QString, QString>>;  // ID, name

// The competitor's own rows: who sails and what.
void writeCompetitor(Writer& w, const QString& handle, const QString& entry, const QString& fleet) {
  const TData_RaceFile& store = w.store;
  for (const auto& [key, field] : {std::pair{u"compsailno", u"SegelNr"},
                                   {u"compnat", u"Nation"},
                                   {u"compclub", u"ClubKz"},
                                   {u"compclass", u"Bootsklasse"},
                                   {u"compboat", u"Bootsname"}}) {
    if (const QString value = store.Getkey(entry, field).trimmed(); !value.isEmpty()) {
      w.row(key, value, handle);
    }
  }
  if (const QString helm = HelmListName(store, entry).trimmed(); !helm.isEmpty()) {
    w.row(u"comphelmname", helm, handle);
  }
  QStringList crew;
  // Crew names are read from index 1 to 16 and stop at the first empty one.
  for (int n = 1; n <= 16 && !store.Getkey(entry, u"Vorschoter", n).trimmed().isEmpty(); ++n) {
    crew.append(store.Getkey(entry, u"Vorschoter", n).trimmed());
  }
  if (!crew.isEmpty()) {
    w.row(u"compcrewname", crew.join(u", "), handle);
  }
  // The fleet is the group name, which child systems and race starts select on.
  w.row(u"compfleet", fleet, handle);
}

// One group's competitors with their rating, standing and results; an entry
// met in an earlier group becomes an alias of its first record.
void writeGroup(Writer& w, const QString& group, const QString& name, QHash<QString, QString>& primary, int& next) {
  const TData_RaceFile& store = w.store;
  // The group is scored once; on error its entries are still written, but without standings or
  // points.
  const ScoredGroup scored = ScoreGroup(store, group, ScoringRequest{});
  if (!scored.error.isEmpty()) {
    w.notes.append(QStringLiteral("%1: no standings: %2").arg(name, scored.error));
  }
  const QString method = store.Getkey(group, u"Wertungsart").trimmed();
  const Rating groupRating = ratingOf(store, group);
  const bool byCorrected = groupRating.system == u"None" && method != u"Class";
  if (byCorrected) {
    w.notes.append(QStringLiteral("%1: method %2 has no single rating: its corrected times are written as the finishes")
                       .arg(name, method));
  }
  for (const QString& entry : store.document().sectionNames(u"M ")) {
    if (!GroupIdsOf(store, entry).contains(group)) {
      continue;
    }
    // Handles count up from 1 across all groups, so an entry in two groups gets two handles.
    const QString handle = QString::number(++next);
    // An entry's first record gets alias "0" and stores its own handle; each later record aliases
    // that first handle.
    const QString alias = primary.value(entry, QStringLiteral("0"));
    primary.insert(entry, alias == u"0" ? handle : alias);
    writeCompetitor(w, handle, entry, name);
    if (const QString r = rating(store, entry, groupRating); !r.isEmpty()) {
      w.row(u"comprating", r, handle);
    }
    w.row(u"compexclude", QStringLiteral("0"), handle);
    w.row(u"compalias", alias, handle);
    Scored boat;
    // boat stays empty when the group failed to score or the entry is not among its boats; then no
    // comprank or compnett is written.
    for (const gErgInhType& b : scored.seriesBoats) {
      if (scored.error.isEmpty() && b.ID == entry) {
        boat = {&b, &scored.series, byCorrected};
        w.row(u"comprank", QString::number(b.gPlatz), handle);
        w.row(u"compnett", PointsFigure(b.gPunkte), handle);
      }
    }
    // Every race gets rows for every competitor, rrestyp 0 when nothing is recorded.
    for (int race = 1; race <= store.AnzWf(); ++race) {
      writeResult(w, handle, entry, race, groupStart(store, group, race), boat);
    }
  }
}

void writeRaces(Writer& w, const Groups& groups) {
  for (int race = 1; race <= w.store.AnzWf(); ++race) {
    const QString rh = QString::number(race);
    // A race's handle and rank are both its number, so the file keeps this program's race order.
    w.row(u"racerank", rh, {}, rh);
    w.row(u"racename", w.master(u"wettfahrtname", race), {}, rh);
    w.row(u"racesailed", sailed(w.store, race) ? QStringLiteral("1") : QStringLiteral("0"), {}, rh);
    int k = 0;
    for (const auto& [group, name] : groups) {
      const QString gun = dotted(groupStart(w.store, group, race));
      // One start per group, selecting Fleet equal to the group name, with "|" and "^" in the name
      // turned into spaces so they cannot split the value. Without a gun the start is scored by
      // place, otherwise by finish time.
      w.row(u"racestart",
            QStringLiteral("Fleet^%1^^^^^^^^^^^=^=^=^=^=^=|%2|%3|Start %4|||0||0|0||||1")
                .arg(QString(name).replace(u'|', u' ').replace(u'^', u' '), gun,
                     gun.isEmpty() ? QStringLiteral("Place") : QStringLiteral("Finish time"))
                .arg(++k),
            {}, rh);
    }
  }
}

}  // namespace

BlwWritten WriteBlwSeries(const TData_RaceFile& store, const QStringList& selected) {
  Writer w{store, {}, {}, {}};
  Groups groups;
  // Groups are the sections named with "G ", in section order; an empty selection takes them all.
  for (const QString& id : store.document().sectionNames(u"G ")) {
    if (selected.isEmpty() || selected.contains(id)) {
      groups.append({id, store.Getkey(id, u"Name").trimmed()});
    }
  }
  w.row(u"serversion", QStringLiteral("2.19.8"));
  w.row(u"serevent", w.master(u"regatta"));
  w.row(u"servenue", w.master(u"regatta", 0, 1));
  w.row(u"serdatespec", QStringLiteral("y-m-d"));
  w.row(u"serscoringhandle", kRoot.toString());
  writeSystems(w, groups);
  QStringList head;
  // Header and systems are set aside so that the codes, written last, can still be placed right
  // after them.
  std::swap(head, w.lines);
  // Competitors and results first: they decide the penalty codes.
  QHash<QString, QString> primary;  // entry -> its first handle
  int next = 0;
  for (const auto& [group, name] : groups) {
    writeGroup(w, group, name, primary, next);
  }
  QStringList results;
  std::swap(results, w.lines);
  writeRaces(w, groups);
  QStringList races;
  std::swap(races, w.lines);
  writeCodes(w);
  // File order: header and systems, codes, races, then competitors with their results.
  const QStringList all = head + w.lines + races + results;
  // Joined with CRLF, a final CRLF included, and encoded as Windows-1252.
  return {EncodeWindows1252(all.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")), w.notes};
}

std::optional<QString> SaveBlwSeries(const QString& path, const BlwWritten& written) {
  return WriteFileAtomically(path, written.bytes);
}

}  // namespace trg::core
