// Codes: the file defines the codes this program knows, scored as the engine
// scores them (DNF by the boats of the series, or with "DNCA9" by the boats
// that came to the start, + 1), and one code per penalty size used: "SCP30"
// for a 30 % scoring penalty, "DPI2.5" for 2.5 points. Results are written
// from what the race office recorded; "rpts" and "rdisc" and the standings
// from the scores.
#include "core/imports/blw_writer.h"

#include "core/base/atomic_file.h"
#include "core/base/trg_datetime.h"
#include "core/base/codepages.h"
#include "core/imports/blw_reader.h"
#include "core/scoring/points_text.h"
#include "core/scoring/scoring_request.h"
#include "core/store/group_ids.h"
#include "core/store/master_data.h"

#include <QMap>

#include <algorithm>

namespace trg::core {

namespace {

constexpr QStringView kRoot = u"1";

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

QString ratingSystem(const QString& method) {
  if (method == u"Yardstick" || method == u"Yardstick ÖSV") {
    return QStringLiteral("PY");
  }
  return method == u"TCF" ? QStringLiteral("TCF") : QStringLiteral("None");
}

QString rating(const TData_RaceFile& store, const QString& entry, const QString& method) {
  if (method == u"Yardstick") {
    return store.Getkey(entry, u"Yardstick").trimmed();
  }
  if (method == u"Yardstick ÖSV") {
    return store.Getkey(entry, u"Yardstick", 0, 1).trimmed();
  }
  return method == u"TCF" ? store.Getkey(entry, u"TCFScoringFactor").trimmed() : QString();
}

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

QString codeRow(QStringView code, QStringView method, QStringView value, bool discardable, bool cameToStart,
                QStringView handle) {
  return QStringList{code.toString(), method.toString(), value.toString(), discardable ? u"Yes"_qs : u"No"_qs,
                     cameToStart ? u"Yes"_qs : u"No"_qs, QString(), u"spare|spare|spare|spare|spare|No|No|No"_qs,
                     handle.toString(), QString(), QString()}
      .join(u'|');
}

void writeSystems(Writer& w, const QList<QPair<QString, QString>>& groups) {
  const QString discards = discardList(w);
  const auto system = [&](const QString& handle, const QString& parent, const QString& ratings) {
    w.row(u"scrname", handle == kRoot ? QStringLiteral("Low point") : ratings, handle);
    w.row(u"scrparent", parent, handle);
    w.row(u"scrpointssystem", QStringLiteral("Low point"), handle);
    w.row(u"scrratingsystem", ratings, handle);
    w.row(u"scrsfield", QStringLiteral("Fleet"), handle);
    w.row(u"scrdiscardlist", discards, handle);
  };
  system(kRoot.toString(), QStringLiteral("0"), QStringLiteral("None"));
  for (qsizetype g = 0; g < groups.size(); ++g) {
    const QString ratings = ratingSystem(w.store.Getkey(groups[g].first, u"Wertungsart").trimmed());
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
  for (auto it = w.extraCodes.cbegin(); it != w.extraCodes.cend(); ++it) {
    const QString method = it.value().section(u'|', 0, 0);
    w.row(u"scrcode", codeRow(it.key(), method, it.value().section(u'|', 1, 1), true, true, kRoot));
  }
}

QString dotted(const QString& time) { return QString(time).replace(u':', u'.'); }

QString number(double value) { return QString::number(value, 'g', 10); }

// The code a result is written with, and the penalty codes it needs.
QString resultCode(Writer& w, const QString& entry, int race, const QString& status) {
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
};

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
  if (!finished || (!status.isEmpty() && !penalty)) {
    w.row(u"rrestyp", QStringLiteral("3"), handle, rh);
  } else if (!finish.isEmpty()) {
    w.row(u"rrestyp", QStringLiteral("4"), handle, rh);
    w.row(u"rst", dotted(start), handle, rh);
    w.row(u"rft", dotted(finish), handle, rh);
  } else {
    w.row(u"rrestyp", QStringLiteral("1"), handle, rh);
    w.row(u"rrecpos", place, handle, rh);
  }
  if (!code.isEmpty()) {
    w.row(u"rcod", code, handle, rh);
  }
  if (scored.boat == nullptr) {
    return;
  }
  const auto at = std::find(scored.data->wettfahrtnummern.begin(), scored.data->wettfahrtnummern.end(), race);
  if (at == scored.data->wettfahrtnummern.end()) {
    return;
  }
  const gErgWfErg& result = scored.boat->wErgs[static_cast<std::size_t>(at - scored.data->wettfahrtnummern.begin())];
  if (result.wPlatz > 0) {
    w.row(u"rpos", QString::number(result.wPlatz), handle, rh);
  }
  w.row(u"rpts", PointsFigure(result.wPunkte), handle, rh);
  w.row(u"rdisc", result.gestrichen == Streichung::_ja ? QStringLiteral("1") : QStringLiteral("0"), handle, rh);
}

}  // namespace

BlwWritten WriteBlwSeries(const TData_RaceFile& store, const QStringList& selected) {
  Writer w{store, {}, {}, {}};
  QList<QPair<QString, QString>> groups;  // ID, name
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
  std::swap(head, w.lines);
  // Competitors, races and results first: they decide the penalty codes.
  QHash<QString, QString> primary;  // entry -> its first handle
  int next = 0;
  for (const auto& [group, name] : groups) {
    const ScoredGroup scored = ScoreGroup(store, group, ScoringRequest{});
    if (!scored.error.isEmpty()) {
      w.notes.append(QStringLiteral("%1: no standings: %2").arg(name, scored.error));
    }
    const QString method = store.Getkey(group, u"Wertungsart").trimmed();
    if (ratingSystem(method) == u"None" && method != u"Class") {
      w.notes.append(QStringLiteral("%1: method %2 has no single rating; written unrated").arg(name, method));
    }
    for (const QString& entry : store.document().sectionNames(u"M ")) {
      if (!GroupIdsOf(store, entry).contains(group)) {
        continue;
      }
      const QString handle = QString::number(++next);
      const QString alias = primary.value(entry, QStringLiteral("0"));
      primary.insert(entry, alias == u"0" ? handle : alias);
      for (const auto& [key, field] : {std::pair{u"compsailno", u"SegelNr"}, {u"compnat", u"Nation"},
                                       {u"comphelmname", u"Steuermann"}, {u"compclub", u"ClubKz"},
                                       {u"compclass", u"Bootsklasse"}, {u"compboat", u"Bootsname"}}) {
        if (const QString value = store.Getkey(entry, field).trimmed(); !value.isEmpty()) {
          w.row(key, value, handle);
        }
      }
      QStringList crew;
      for (int n = 1; n <= 16 && !store.Getkey(entry, u"Vorschoter", n).trimmed().isEmpty(); ++n) {
        crew.append(store.Getkey(entry, u"Vorschoter", n).trimmed());
      }
      if (!crew.isEmpty()) {
        w.row(u"compcrewname", crew.join(u", "), handle);
      }
      w.row(u"compfleet", name, handle);
      if (const QString r = rating(store, entry, method); !r.isEmpty()) {
        w.row(u"comprating", r, handle);
      }
      w.row(u"compexclude", QStringLiteral("0"), handle);
      w.row(u"compalias", alias, handle);
      Scored boat;
      for (const gErgInhType& b : scored.seriesBoats) {
        if (scored.error.isEmpty() && b.ID == entry) {
          boat = {&b, &scored.series};
          w.row(u"comprank", QString::number(b.gPlatz), handle);
          w.row(u"compnett", PointsFigure(b.gPunkte), handle);
        }
      }
      for (int race = 1; race <= store.AnzWf(); ++race) {
        const std::int64_t start = store.GetWertungsgruppenStartzeit(group, race);
        writeResult(w, handle, entry, race, start >= 0 ? SecondsToTimeText(start) : QString(), boat);
      }
    }
  }
  QStringList results;
  std::swap(results, w.lines);
  for (int race = 1; race <= store.AnzWf(); ++race) {
    const QString rh = QString::number(race);
    w.row(u"racerank", rh, {}, rh);
    w.row(u"racename", w.master(u"wettfahrtname", race), {}, rh);
    w.row(u"racesailed", sailed(store, race) ? QStringLiteral("1") : QStringLiteral("0"), {}, rh);
    int k = 0;
    for (const auto& [group, name] : groups) {
      const std::int64_t start = store.GetWertungsgruppenStartzeit(group, race);
      const QString gun = start >= 0 ? dotted(SecondsToTimeText(start)) : QString();
      w.row(u"racestart",
            QStringLiteral("Fleet^%1^^^^^^^^^^^=^=^=^=^=^=|%2|%3|Start %4|||0||0|0||||1")
                .arg(QString(name).replace(u'|', u' ').replace(u'^', u' '), gun,
                     gun.isEmpty() ? QStringLiteral("Place") : QStringLiteral("Finish time"))
                .arg(++k),
            {}, rh);
    }
  }
  QStringList races;
  std::swap(races, w.lines);
  writeCodes(w);
  const QStringList all = head + w.lines + races + results;
  return {EncodeWindows1252(all.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")), w.notes};
}

std::optional<QString> SaveBlwSeries(const QString& path, const BlwWritten& written) {
  return WriteFileAtomically(path, written.bytes);
}

}  // namespace trg::core
