// The list view settings: every control of the list window that decides what
// a list shows and how its page looks, as one plain value. The window fills it
// from its controls, the CLI from trg.ini and the regatta file; the list
// builders (result_lists.h) read nothing else of the window.
#pragma once

#include "core/store/ini_document.h"
#include "core/store/race_file.h"

#include <QString>
#include <QStringList>

#include <array>

namespace trg::core {

// The items of the list selection, in their order.
enum class ListKind : int {
  Meldeliste = 0,
  Zieldurchgang = 1,
  Wettfahrtergebnis = 2,
  Gesamtergebnis = 3,
  IMSHandicap = 4,
  ScratchSheets = 5,
  TeamErgebnis = 6,
};
inline constexpr int kListKindCount = 7;

// The grouping choice: one list part for all entries, or one per group.
enum class Grouping : int { AlleMeldungen = 0, Wertungsgruppen = 1, Startgruppen = 2, SpezWettfahrt = 3 };

// The options of a list, in three parts: which columns it has, how its page
// looks, and the race protocol boxes. Their defaults, keys and boxes are
// declared in list_options.h; a new ListViewSettings starts with those
// defaults.
struct DataFields {
  bool lfdNr{};
  bool startnr{};
  bool steuermann{};
  bool meldedatum{};
  bool jahrgang{};
  bool clubNr{};
  bool club{};
  bool clubLang{};
  bool schiffsfarbe{};
  bool bootsklasse{};
  bool loa{};
  bool ukw{};
  bool bootsname{};
  bool referenceNo{};
  bool imsRacerCruiser{};
  bool eigner{};
  bool steuermannErsetzen{};
  bool heimat{};
  bool gruppenzuordnung{};
  bool teamzuordnung{};
  bool ranglistenplatz{};
  bool email{};
  bool telFax{};
  bool adresse{};
  bool crewBelowHelm{};
  bool crewColumns{};
  bool amtlKz{};
  bool flaggen{};
  bool akkreditierung{};
  bool nurSegelnr{};
  bool teilnahme{};
  bool faellig{};
  bool summeMeldegeld{};
  bool nachmeldung{};
  bool bezahlt{};
  bool tqRechnung{};
  bool segelanweisung{};
  bool kategorie{};
  std::array<QString, 6> freeFields;
  bool faktorORC{};
  bool faktorIMS{};
  bool faktorYardstick{};
  bool faktorYardstickOesv{};
  bool faktorBAZ{};
  bool faktorTCF{};
  bool cdl = false;  // ORC cells of the whole fleet: the CDL instead of the GPH
  bool punkte{};
  bool platz{};
  bool handicapJeWertungsart{};
  bool gesegelteZeit{};
  bool berechneteZeit{};
  bool impwind{};
  bool racerCruiser{};
  bool timesStacked{};
  bool placesStacked{};
  bool bsvbNormierung{};
  // Each explained race score marked, its explanation noted under the table.
  bool scoreExplanations{};
  double normierungWert = 100;

  bool operator==(const DataFields&) const = default;
};

struct PageSettings {
  bool landscape{};
  int fontBig{};  // -1 is no choice
  int fontNormal{};
  int fontSmall{};
  QString charset;
  int sonderzeichen{};  // 0: umlauts as entities, 1: as they are
  bool gitter{};
  int color1{};
  int color2{};
  bool linieAb{};
  int linieAbWert{};
  bool pageBreakPerGroup{};
  bool logoOben{};
  bool logoLinks{};
  bool logoRechts{};
  bool logoUnten{};
  bool logoTQ{};
  bool clubadresse{};
  bool schiedsgericht{};
  bool memo{};
  int listenname{};
  bool haftung{};
  QString fontName;

  bool operator==(const PageSettings&) const = default;
};

struct ProtocolBoxes {
  bool start{};
  bool erster{};
  bool letzter{};
  bool bahnlaenge{};
  bool windstaerke{};
  bool windrichtung{};
  bool wetter{};
  bool any() const { return start || erster || letzter || bahnlaenge || windstaerke || windrichtung || wetter; }

  bool operator==(const ProtocolBoxes&) const = default;
};

// The kangaroo (pursuit) start list of the "Spezial" tab; the inputs kept
// in trg.ini are list options too.
struct KangarooInputs {
  QString duration;  // race duration in whole minutes
  QString zeroYardstick;
  QString start;             // start time "hh:mm:ss"
  int race = 1;              // the race choice of the tab (item index + 1)
  bool provisional = false;  // "YS provisorisch (600)": the federation's yardstick
  bool seconds = false;      // times as "hh:mm:ss" rather than "hh:mm"
  bool keepZeroBoat{};       // "Startzeit bei Nullboot belassen"

  bool operator==(const KangarooInputs&) const = default;
};

// The fleet split of the "Gruppensegeln" tab (core/groups/fleet_split.h):
// the item indexes of the group boxes 1 to 4 (-1: none chosen; boxes 5 and
// 6 are not kept), the items of the source ("Einteilung der Gruppen in ")
// and of the direction ("Richtung"), and the number of groups.
struct FleetSplitChoices {
  int box1{};
  int box2{};
  int box3{};
  int box4{};
  int source{};
  int order{};
  int count{};

  bool operator==(const FleetSplitChoices&) const = default;
};

struct ListViewSettings {
  ListViewSettings();  // every list option at its default

  ListKind list = ListKind::Meldeliste;
  Grouping grouping = Grouping::AlleMeldungen;
  // The checked groups ("DiaDataSelectedClasses": "G 1;G 4;").
  QStringList selectedGroups;
  int filterIndex = 0;  // scoring-method filter of the group list
  int race = 1;         // the race choice (item index + 1)
  QString races;        // the race selection of series and team lists
  int discards = 0;
  bool vorgezogeneWertung = false;
  int sortIndex = 0;
  QString sortKey;        // the sort item of the entry list ("Nat+Segelnr" ...)
  bool kangaroo = false;  // `Kaenguruh`: the entry list is the kangaroo list
  KangarooInputs kangarooInputs;
  bool pressReport = false;  // "PressePrint"
  int pressCount = 3;        // "Teilnehmer" of the press report
  DataFields fields;
  // Result lists asked for with named columns (the CLI's --columns): those
  // columns in this order after the sail number; empty: the catalogue order.
  QStringList columnOrder;
  PageSettings page;
  ProtocolBoxes protocol;
  FleetSplitChoices fleetSplit;

  bool operator==(const ListViewSettings&) const = default;
};

// The trg.ini section of a list item: "Default", "Default1" ... "Default6".
QString ViewSectionName(ListKind list);

// The list names of `ComboBoxListenname`, the font sizes and the standard
// colours, by item index; an index out of range gives the first item.
QString ListNameText(int index);
// Every list name, in item order; the item of `name` (in any letter case),
// -1 when the box does not offer it.
QStringList ListNameTexts();
int ListNameIndex(QStringView name);
QString FontSizeText(int index);
QString StandardColorHtml(int index);

// How an empty check-box slot of "DialogDataWerte" is read: the window
// unticks the box (a regatta it never saved starts bare), the CLI keeps the
// trg.ini value or default (a user of the CLI wants the useful page).
enum class EmptySlot { Unchecks, KeepsDefault };

// The settings of list `list` as the window would load them: section
// ViewSectionName(list) of trg.ini (`trgIni`, keys without regard to case)
// over the defaults, then the "Read" slots of "DialogDataWerte" and the
// selected groups of the regatta file. Never fails: unreadable values keep
// their defaults.
ListViewSettings LoadListViewSettings(const TData_RaceFile& store, const IniDocument& trgIni, ListKind list,
                                      EmptySlot emptySlot);

}  // namespace trg::core
