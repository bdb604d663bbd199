#include "core/lists/list_selection.h"

namespace trg::core {
namespace {

constexpr QStringView kMasterData = u"STAMMDATEN";

bool isYes(const TData_RaceFile& store, QStringView key, int idx2 = 0) {
  return store.Getkey(kMasterData, key, 0, idx2).trimmed() == u"Y";
}

}  // namespace

QStringList ListItemTexts() {
  return {QStringLiteral("Meldeliste"),      QStringLiteral("Zieldurchgang"),
          QStringLiteral("Wettfahrtergebnis"), QStringLiteral("Gesamtergebnis"),
          QStringLiteral("ORCint Handicapberechung"), QStringLiteral("Scratch Sheets"),
          QStringLiteral("Team Ergebnis")};
}

QStringList GroupingItemTexts() {
  return {QStringLiteral("alle Meldungen"), QStringLiteral("nach Wertungsgruppen"), QStringLiteral("nach Startgruppen"),
          QStringLiteral("nach spez. Wettfahrt")};
}

Grouping DefaultGrouping(const TData_RaceFile& store) {
  const bool handicapSystems = isYes(store, u"Zentral_IMSFunktionen") || isYes(store, u"Zentral_ORCFunktionen") ||
                               isYes(store, u"Zentral_DHFunktionen");
  return handicapSystems ? Grouping::Wertungsgruppen : Grouping::AlleMeldungen;
}

ListSelectionView ComputeListSelectionView(const TData_RaceFile& store, ListKind list, Grouping wanted) {
  ListSelectionView view;
  const bool races = store.AnzWf() > 0;
  const bool orcInt = isYes(store, u"Zentral_IMSFunktionen");
  view.listEnabled = {true, races, races, races, orcInt, orcInt, isYes(store, u"Zentral_Mannschaften")};

  const bool groups = isYes(store, u"Zentral_Gruppen");
  view.groupingEnabled = {true, groups, groups, false};
  if (list == ListKind::Meldeliste) {
    view.groupingEnabled[3] = groups && store.Getkey(kMasterData, u"keine teilnahmen Beschraenkung").trimmed() != u"N";
  }
  if (list == ListKind::Wettfahrtergebnis || list == ListKind::Gesamtergebnis || list == ListKind::TeamErgebnis) {
    view.groupingEnabled[2] = false;
  }

  view.allEntriesText = GroupingItemTexts().front();
  if ((list == ListKind::Wettfahrtergebnis || list == ListKind::Gesamtergebnis) && !store.NurKlassenwertungen()) {
    // The all-entries result of these lists is the yardstick result of all boats.
    view.allEntriesText += QStringLiteral(" (YS).");
  }

  int grouping = static_cast<int>(list == ListKind::IMSHandicap ? Grouping::Wertungsgruppen : wanted);
  if (!view.groupingEnabled[static_cast<std::size_t>(grouping)]) {
    const bool above = grouping >= 2 && view.groupingEnabled[static_cast<std::size_t>(grouping - 1)];
    grouping = above ? grouping - 1 : 0;
  }
  view.grouping = static_cast<Grouping>(grouping);

  const bool byRace = view.grouping == Grouping::Startgruppen || view.grouping == Grouping::SpezWettfahrt;
  switch (list) {
    case ListKind::Meldeliste:
      view.raceChoice = byRace;
      view.sortPanel = true;
      view.signaturePanel = true;
      break;
    case ListKind::Zieldurchgang:
    case ListKind::Wettfahrtergebnis:
      view.raceChoice = true;
      view.vorgezogeneWertung = true;
      break;
    case ListKind::IMSHandicap:
    case ListKind::ScratchSheets:
      view.raceChoice = true;
      break;
    case ListKind::Gesamtergebnis:
    case ListKind::TeamErgebnis:
      view.raceChoice = byRace;
      view.raceSelection = !byRace;
      break;
  }
  view.groupList = view.grouping != Grouping::AlleMeldungen;
  return view;
}

std::vector<bool DataFields::*> HiddenFieldBoxes(const TData_RaceFile& store) {
  std::vector<bool DataFields::*> hidden;
  const auto hideUnless = [&hidden](bool offered, std::initializer_list<bool DataFields::*> boxes) {
    if (!offered) {
      hidden.insert(hidden.end(), boxes);
    }
  };
  const bool orc = isYes(store, u"Zentral_ORCFunktionen") || isYes(store, u"Zentral_IMSFunktionen");
  hideUnless(orc, {&DataFields::imsRacerCruiser, &DataFields::racerCruiser, &DataFields::impwind,
                   &DataFields::referenceNo, &DataFields::handicapJeWertungsart});
  hideUnless(isYes(store, u"Zentral_ORCFunktionen"), {&DataFields::faktorORC});
  hideUnless(isYes(store, u"Zentral_IMSFunktionen"), {&DataFields::faktorIMS});
  hideUnless(isYes(store, u"Zentral_BAZFunktionen"), {&DataFields::faktorBAZ});
  hideUnless(isYes(store, u"Zentral_TCFFunktionen"), {&DataFields::faktorTCF});
  hideUnless(isYes(store, u"Zentral_YSZFunktionen"), {&DataFields::faktorYardstick});
  hideUnless(isYes(store, u"Zentral_Jahrgang"), {&DataFields::jahrgang});
  hideUnless(isYes(store, u"Zentral_Vorschoter"), {&DataFields::crewBelowHelm, &DataFields::crewColumns});
  hideUnless(isYes(store, u"keine teilnahmen Beschraenkung"), {&DataFields::teilnahme});
  hideUnless(!store.NurKlassenwertungen(),
             {&DataFields::gesegelteZeit, &DataFields::berechneteZeit, &DataFields::timesStacked});
  return hidden;
}

QStringList EntrySortChoices(const TData_RaceFile& store) {
  QStringList choices{QStringLiteral("Nat+Segelnr"), QStringLiteral("Segelnr"),    QStringLiteral("Steuermann/-frau"),
                      QStringLiteral("Bootsklasse"), QStringLiteral("Bootsname"),  QStringLiteral("Startnr"),
                      QStringLiteral("Mclub"),       QStringLiteral("Meldedatum"), QStringLiteral("Ranglsitenpunkte")};
  if (isYes(store, u"Zentral_Mannschaften")) {
    choices.append(QStringLiteral("Team"));
  }
  if (store.NurKlassenwertungen()) {
    return choices;
  }
  struct Items {
    QStringView key;
    int idx2;
    QStringList items;
  };
  const Items kHandicapItems[] = {
      {u"Zentral_YSZFunktionen", 0, {QStringLiteral("YS")}},
      {u"Zentral_YSZFunktionen", 1, {QStringLiteral("YS-ÖSV")}},
      {u"Zentral_BAZFunktionen", 0, {QStringLiteral("B.A.Z.")}},
      {u"Zentral_TCFFunktionen", 0, {QStringLiteral("TCF")}},
      {u"Zentral_IMSFunktionen", 0, {QStringLiteral("ORCInt GP"), QStringLiteral("ORCInt ILC")}},
      {u"Zentral_ORCFunktionen", 0, {QStringLiteral("ORC GP"), QStringLiteral("TCC")}},
      {u"Zentral_DHFunktionen", 0, {QStringLiteral("DH ToD"), QStringLiteral("DH ToT")}},
      {u"Zentral_CATFunktionen", 0, {QStringLiteral("Catstick LW")}},
  };
  for (const Items& entry : kHandicapItems) {
    if (isYes(store, entry.key, entry.idx2)) {
      choices.append(entry.items);
    }
  }
  return choices;
}

EntrySort EntrySortKey(const QString& item) {
  struct Sort {
    QStringView item;
    QStringView key;
    int idx1;
  };
  constexpr Sort kSorts[] = {
      {u"Nat+Segelnr", u"Nat+Segelnr", 0}, {u"Segelnr", u"SegelNr", 0},
      {u"Steuermann/-frau", u"Steuermann", 0}, {u"Bootsklasse", u"Bootsklasse", 0},
      {u"Bootsname", u"Bootsname", 0},     {u"Startnr", u"StartNr", 0},
      {u"Mclub", u"ClubKz", 0},            {u"Meldedatum", u"Meldedatum", 0},
      {u"Ranglsitenpunkte", u"Qualiplatz", 0}, {u"Team", u"Mannschaftskennung", 0},
      {u"YS", u"Yardstick", 0},            {u"YS-ÖSV", u"Yardstick", 1},
      {u"B.A.Z.", u"B.A.Z.", 0},           {u"TCF", u"TCFScoringFactor", 0},
      {u"ORCInt GP", u"Imsbrief_gp", 0},   {u"ORC GP", u"Imsbrief_gp", 0},
      {u"ORCInt ILC", u"Imsbrief_ilcga", 0}, {u"TCC", u"IRCbrief_TCC", 0},
      {u"DH ToD", u"Dansk-TOD", 0},        {u"DH ToT", u"Dansk-TOT", 0},
      {u"Catstick LW", u"Catstick", 0},
  };
  for (const Sort& sort : kSorts) {
    if (sort.item == item) {
      return {sort.key.toString(), sort.idx1};
    }
  }
  return {};
}

QStringList RaceChoiceTexts(const TData_RaceFile& store) {
  QStringList texts;
  for (int race = 1; race <= store.AnzWf(); ++race) {
    QString text = QStringLiteral("(%1) ").arg(race) + store.Getkey(kMasterData, u"wettfahrtname", race, 0);
    const QString mark = store.Getkey(kMasterData, u"wettfahrtgruppenkennzeichen", race, 0);
    if (!mark.isEmpty()) {
      text += QStringLiteral(" (") + mark + u')';
    }
    texts.append(text);
  }
  return texts;
}

}  // namespace trg::core
