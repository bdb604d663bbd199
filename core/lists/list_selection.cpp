#include "core/lists/list_selection.h"

namespace trg::core {
namespace {

constexpr QStringView kMasterData = u"STAMMDATEN";

bool isYes(const TData_RaceFile& store, QStringView key) { return store.Getkey(kMasterData, key).trimmed() == u"Y"; }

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
