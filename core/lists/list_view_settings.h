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

// The "Datenfelder" tab: which columns a list has.
struct DataFields {
  bool lfdNr = false;
  bool startnr = false;
  bool steuermann = true;  // the sailors' names stand on every list unless unticked
  bool meldedatum = false;
  bool jahrgang = true;
  bool clubNr = false;
  bool club = true;
  bool clubLang = false;
  bool schiffsfarbe = true;
  bool bootsklasse = true;
  bool loa = true;
  bool ukw = false;
  bool bootsname = true;
  bool referenceNo = false;
  bool imsRacerCruiser = false;  // entry lists' "ORCint Racer / Cruiser"
  bool eigner = false;
  bool steuermannErsetzen = false;
  bool heimat = false;
  bool gruppenzuordnung = false;
  bool teamzuordnung = false;
  bool ranglistenplatz = false;
  bool email = false;
  bool telFax = false;
  bool adresse = false;
  bool crewBelowHelm = true;  // "Vorschoter/Mannschaft" below the helm
  bool crewColumns = false;   // "Vorschoter/Mannschaft" as columns
  bool amtlKz = false;
  bool flaggen = false;
  bool akkreditierung = false;
  bool nurSegelnr = false;  // "nur Segelnr (ohne NAT)"
  bool teilnahme = false;   // "Wettfahrten"
  // Fee columns of the entry list.
  bool faellig = false;         // the amount due under the fee rules
  bool summeMeldegeld = false;  // a row with the due and paid totals
  bool nachmeldung = false;
  bool bezahlt = false;
  bool tqRechnung = false;
  bool segelanweisung = false;
  bool kategorie = false;
  // Free columns of the entry list headed by these texts; "freieSpalte"
  // holds a line to write on.
  std::array<QString, 6> freeFields;
  // Handicap boxes.
  bool faktorORC = true;
  bool faktorIMS = true;
  bool faktorYardstick = true;
  bool faktorYardstickOesv = false;
  bool faktorBAZ = true;
  bool faktorTCF = true;
  bool cdl = false;  // ORC cells of the whole fleet: the CDL instead of the GPH
  // Result options.
  bool punkte = true;
  bool platz = true;
  bool handicapJeWertungsart = false;
  bool gesegelteZeit = true;
  bool berechneteZeit = true;
  bool impwind = false;
  bool racerCruiser = false;
  bool timesStacked = false;   // "untereinander" for times
  bool placesStacked = false;  // "untereinander" for places/points
  bool bsvbNormierung = false;
  double normierungWert = 100;

  bool operator==(const DataFields&) const = default;
};

// How the page looks.
struct PageSettings {
  bool landscape = false;
  // Item indexes of the font sizes "6", "8", "10", "12", "14", "18"; -1 is
  // no choice.
  int fontBig = 2;
  int fontNormal = 1;
  int fontSmall = 1;
  QString charset = QStringLiteral("ISO-8859-1");
  int sonderzeichen = 0;  // 0: umlauts as entities, 1: as they are
  bool gitter = false;
  int color1 = 15;  // index into the 16 standard colours (white)
  int color2 = 8;   // silver
  bool linieAb = false;
  int linieAbWert = 10;
  bool pageBreakPerGroup = false;
  bool logoOben = false;
  bool logoLinks = false;
  bool logoRechts = false;
  bool logoUnten = false;
  bool logoTQ = false;  // the banner image is not shipped, so off
  bool clubadresse = true;
  bool schiedsgericht = true;
  bool memo = false;
  int listenname = 0;
  bool haftung = false;
  QString fontName = QStringLiteral("Arial");

  bool operator==(const PageSettings&) const = default;
};

// The race protocol boxes.
struct ProtocolBoxes {
  bool start = false;
  bool erster = false;
  bool letzter = true;
  bool bahnlaenge = false;
  bool windstaerke = false;
  bool windrichtung = false;
  bool wetter = false;
  bool any() const { return start || erster || letzter || bahnlaenge || windstaerke || windrichtung || wetter; }

  bool operator==(const ProtocolBoxes&) const = default;
};

// The kangaroo (pursuit) start list of the "Spezial" tab.
struct KangarooInputs {
  QString duration;  // race duration in whole minutes
  QString zeroYardstick = QStringLiteral("100");
  QString start;              // start time "hh:mm:ss"
  int race = 1;               // the race choice of the tab (item index + 1)
  bool provisional = false;   // "YS provisorisch (600)": the federation's yardstick
  bool seconds = false;       // times as "hh:mm:ss" rather than "hh:mm"
  bool keepZeroBoat = false;  // "Startzeit bei Nullboot belassen"

  bool operator==(const KangarooInputs&) const = default;
};

struct ListViewSettings {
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

  bool operator==(const ListViewSettings&) const = default;
};

// The trg.ini section of a list item: "Default", "Default1" ... "Default6".
QString ViewSectionName(ListKind list);

// The list names of `ComboBoxListenname`, the font sizes and the standard
// colours, by item index; an index out of range gives the first item.
QString ListNameText(int index);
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
