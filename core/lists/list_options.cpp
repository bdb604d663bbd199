/*
 * Describes every option of the list window once, in kOptions, and leads from a row to the setting
 * it controls. A row names its member (a pointer into one of the five parts of ListViewSettings,
 * or a free column index), where it is kept, its fallback, the master-data switch that offers it,
 * its box in the window and its CLI name. ValueOf visits the member and, through partOf and
 * valueAt, returns a pointer into the given settings, so callers read and write an option without
 * knowing its part. The table keeps trg.ini key order; OptionsInWindowOrder sorts it by box, and
 * kCrewPlaces is the one pair that excludes each other.
 */
#include "core/lists/list_options.h"

#include "core/store/master_data.h"

#include <algorithm>
#include <tuple>
#include <type_traits>
#include <utility>

namespace trg::core {
namespace {

using F = DataFields;
using P = PageSettings;
using B = ProtocolBoxes;
using K = KangarooInputs;
using S = FleetSplitChoices;

using enum Form;
using enum OptionBox;
using enum SlotUse;

// Rows in the order the keys stand in trg.ini; slots 0 to 8 belong to the
// list choice (list_view_settings_save.cpp).
constexpr ListOption kOptions[] = {
    // The "Datenfelder" tab.
    {.member = &F::startnr, .kept = {u"VStartnr", 9, Read}, .box = {u"Startnr.", Fields, 1}, .cli = {u"startnr"}},
    {.member = &F::steuermann,
     .kept = {u"VSteuermann", 10, Read},
     .fallback = true,
     .box = {u"Steuermann", Fields, 2},
     .cli = {u"helm"}},
    {.member = &F::meldedatum,
     .kept = {u"VMeldedatum", 11, Read},
     .box = {u"Meldedatum", Fields, 21},
     .cli = {u"entry-date"}},
    {.member = &F::jahrgang,
     .kept = {u"VJahrgang", 12, Read},
     .fallback = true,
     .offeredWith = {u"Zentral_Jahrgang"},
     .box = {u"Jahrgang", Fields, 6},
     .cli = {u"born"}},
    {.member = &F::clubNr, .kept = {u"VClub-Nr", 13, Read}, .box = {u"Club-Nr", Fields, 15}, .cli = {u"club-no"}},
    {.member = &F::club,
     .kept = {u"VClub", 14, Read},
     .fallback = true,
     .box = {u"Club", Fields, 14},
     .cli = {u"club"}},
    {.member = &F::clubLang,
     .kept = {u"VClub-Lang", 15, Read},
     .box = {u"Clubname (lang)", Fields, 16},
     .cli = {u"club-name"}},
    {.member = &F::lfdNr, .kept = {u"VLfdNr", 16, Read}, .box = {u"Lfd-Nr.", Fields, 0}, .cli = {u"lfdnr"}},
    {.member = &F::schiffsfarbe,
     .kept = {u"VRumpffarbe", 17, Read},
     .fallback = true,
     .box = {u"Schiffsfarbe", Fields, 11},
     .cli = {u"colour"}},
    {.member = &F::bootsklasse,
     .kept = {u"VBootsklasse", 18, Read},
     .fallback = true,
     .box = {u"Bootsklasse", Fields, 9},
     .cli = {u"class"}},
    {.member = &F::loa, .kept = {u"VLoA", 19, Read}, .fallback = true, .box = {u"Loa", Fields, 10}, .cli = {u"loa"}},
    {.member = &F::ukw, .kept = {u"VUKW", 20, Read}, .box = {u"UKW", Fields, 13}, .cli = {u"vhf"}},
    {.member = &F::bootsname,
     .kept = {u"VBootsname", 21, Read},
     .fallback = true,
     .box = {u"Bootsname", Fields, 8},
     .cli = {u"boat"}},
    {.member = &F::referenceNo,
     .kept = {u"VRefNo", 22, Read},
     .box = {u"ReferenceNo", Fields, 25},
     .cli = {u"reference"}},
    // The entry list's "ORCint Racer / Cruiser".
    {.member = &F::imsRacerCruiser,
     .kept = {u"VIMS", 23, Read},
     .box = {u"ORCint Racer / Cruiser", Fields, 26},
     .cli = {u"racer-cruiser"}},
    {.member = &F::eigner, .kept = {u"VEigner", 24, Read}, .box = {u"Eigner", Fields, 7}, .cli = {u"owner"}},
    {.member = &F::steuermannErsetzen,
     .kept = {u"VOverwrite", 25, Read},
     .box = {u"Steuermann ersetzen", Fields, 3},
     .cli = {u"replace-helm", false}},
    {.member = &F::heimat, .kept = {u"VHeimat", 26, Read}, .box = {u"Heimat", Fields, 17}, .cli = {u"home"}},
    {.member = &F::gruppenzuordnung,
     .kept = {u"VGruppen", 27, Read},
     .box = {u"Gruppenzuordnung", Fields, 27},
     .cli = {u"groups"}},
    {.member = &F::ranglistenplatz,
     .kept = {u"VRanglistenpl", 28, Read},
     .box = {u"Ranglistenplatz", Fields, 29},
     .cli = {u"ranking"}},
    // The headings of the entry list's free columns ("freieSpalte" for a line to write on).
    {.member = FreeColumn{0}, .kept = {u"VfreiFeld1", 29, Read}, .fallback = u""},
    {.member = FreeColumn{1}, .kept = {u"VfreiFeld2", 30, Read}, .fallback = u""},
    {.member = FreeColumn{2}, .kept = {u"VfreiFeld3", 31, Read}, .fallback = u""},
    {.member = FreeColumn{3}, .kept = {u"VfreiFeld4", 32, Read}, .fallback = u""},
    {.member = FreeColumn{4}, .kept = {u"VfreiFeld5", 33, Read}, .fallback = u""},
    {.member = FreeColumn{5}, .kept = {u"VfreiFeld6", 34, Read}, .fallback = u""},
    {.member = &F::email, .kept = {u"VMail", 35, Read}, .box = {u"eMail", Fields, 18}, .cli = {u"email"}},
    {.member = &F::telFax, .kept = {u"VTel", 36, Read}, .box = {u"Tel/Fax", Fields, 19}, .cli = {u"phone"}},
    // The crew below the helm or as columns: the two exclude each other
    // (kCrewPlaces).
    {.member = &F::crewBelowHelm,
     .kept = {u"VVorschoter", 37},
     .fallback = true,
     .offeredWith = {u"Zentral_Vorschoter"},
     .box = {u"Vorschoter/Mannschaft", Fields, 4},
     .cli = {u"crew"}},
    {.member = &F::crewColumns,
     .kept = {u"VVorschoterZ1", 38},
     .fallbackFrom = {u"Zentral_Vorschoter"},
     .offeredWith = {u"Zentral_Vorschoter"},
     .box = {u"Vorschoter/Mannschaft", Fields, 5},
     .cli = {u"crew-columns", false}},
    {.member = &F::adresse, .kept = {u"VAdresse", 39, Read}, .box = {u"Adresse", Fields, 20}, .cli = {u"address"}},
    // The handicap boxes.
    {.member = &F::faktorORC,
     .kept = {u"VFaktorORC", 40},
     .fallback = true,
     .offeredWith = {u"Zentral_ORCFunktionen"},
     .box = {u"ORC Club", Handicap, 0},
     .cli = {u"orc"}},
    {.member = &F::faktorIMS,
     .kept = {u"VFaktorIMS", 41},
     .fallback = true,
     .offeredWith = {u"Zentral_IMSFunktionen"},
     .box = {u"ORCint", Handicap, 1},
     .cli = {u"orcint"}},
    {.member = &F::faktorYardstick,
     .kept = {u"VFaktorYSZ", 42},
     .fallback = true,
     .fallbackFrom = {u"Zentral_YSZFunktionen", 0, 1},
     .offeredWith = {u"Zentral_YSZFunktionen"},
     .box = {u"Yardstick", Handicap, 2},
     .cli = {u"ys"}},
    {.member = &F::faktorTCF,
     .kept = {u"VFaktorTCF", 43},
     .fallback = true,
     .offeredWith = {u"Zentral_TCFFunktionen"},
     .box = {u"TCF", Handicap, 5},
     .cli = {u"tcf"}},
    {.member = &F::faktorBAZ,
     .kept = {u"VFaktorBAZ", -1},
     .fallback = true,
     .offeredWith = {u"Zentral_BAZFunktionen"},
     .box = {u"BAZ", Handicap, 4},
     .cli = {u"baz"}},
    // The result boxes.
    {.member = &F::punkte, .kept = {u"VPunkte", 47, Read}, .fallback = true, .box = {u"Punkte", Result, 0}},
    {.member = &F::platz, .kept = {u"VPlatz", 48, Read}, .fallback = true, .box = {u"Platz", Result, 1}},
    {.member = &F::handicapJeWertungsart,
     .kept = {u"VFaktor", 49, Read},
     .box = {u"Handicap (je Wertungsart)", Result, 6}},
    {.member = &F::gesegelteZeit,
     .kept = {u"VgesZeit", 50, Read},
     .fallback = true,
     .box = {u"gesegelte Zeit", Result, 3}},
    {.member = &F::berechneteZeit,
     .kept = {u"VberZeit", 51, Read},
     .fallback = true,
     .box = {u"berechnete Zeit", Result, 4}},
    {.member = &F::impwind, .kept = {u"VImpwind", 52, Read}, .box = {u"Impwind", Result, 7}},
    {.member = &F::racerCruiser, .kept = {u"VRacerCruiser", 53, Read}, .box = {u"Racer/Cruiser", Result, 8}},
    {.member = &F::flaggen, .kept = {u"VFlaggen", 67}, .box = {u"Flaggen", Fields, 22}, .cli = {u"flag"}},
    {.member = &F::akkreditierung,
     .kept = {u"VAkkreditierung", 68},
     .box = {u"Akkreditierung nat./ISAF", Fields, 23},
     .cli = {u"accreditation"}},
    {.member = &F::amtlKz,
     .kept = {u"VAmtlKz", 119, Read},
     .box = {u"Amtl Kennzeichen", Fields, 12},
     .cli = {u"plate"}},
    {.member = &F::teamzuordnung,
     .kept = {u"VTeamZ", 127, Read},
     .box = {u"Teamzuordnung", Fields, 28},
     .cli = {u"team"}},
    // The fee columns of the entry list; "Fällig" is the amount due under
    // the fee rules, "Summe Meldegeld" a row with the due and paid totals.
    {.member = &F::faellig, .kept = {u"Vfaellig", 88}, .box = {u"Fällig", Fields, 31}, .cli = {u"due"}},
    {.member = &F::bezahlt, .kept = {u"Vbezahlt", 89}, .box = {u"Bezahlt", Fields, 33}, .cli = {u"paid"}},
    {.member = &F::tqRechnung, .kept = {u"VTQRechnr", 90}, .box = {u"TQ Rechnung", Fields, 34}, .cli = {u"invoice"}},
    {.member = &F::segelanweisung,
     .kept = {u"VSegelanw", 91},
     .box = {u"Segelanweisung", Fields, 35},
     .cli = {u"instructions"}},
    {.member = &F::kategorie, .kept = {u"VKategorie", 92}, .box = {u"Kategorie", Fields, 36}, .cli = {u"category"}},
    {.member = &F::nachmeldung,
     .kept = {u"VNachmeldung", 93},
     .box = {u"Nachmeldung", Fields, 32},
     .cli = {u"late-entry"}},
    {.member = &F::summeMeldegeld,
     .kept = {u"VSumme", 94},
     .box = {u"Summe Meldegeld", Fields, 37},
     .cli = {u"fee-total"}},
    // "Wettfahrten": the races an entry sails, while participation is free.
    {.member = &F::teilnahme,
     .kept = {u"VTeilnahme", 95},
     .fallbackFrom = {u"keine teilnahmen Beschraenkung"},
     .offeredWith = {u"keine teilnahmen Beschraenkung"},
     .box = {u"Wettfahrten", Fields, 30},
     .cli = {u"races"}},
    // The "untereinander" boxes of times and of places/points: the regatta file only.
    {.member = &F::timesStacked, .kept = {{}, 103, Read}, .box = {u"untereinander", Result, 5}},
    {.member = &F::placesStacked, .kept = {{}, 104, Read}, .box = {u"untereinander", Result, 2}},
    // Boxes kept by neither file.
    {.member = &F::nurSegelnr, .box = {u"nur Segelnr (ohne NAT)", Fields, 24}, .cli = {u"sail-only", false}},
    {.member = &F::faktorYardstickOesv, .box = {u"Yardstick-ÖSV", Handicap, 3}, .cli = {u"ys-oesv"}},
    {.member = &F::bsvbNormierung, .box = {u"BSVb Normierung", Result, 9}},
    // A key of our own in trg.ini only: printed lists show no explanations
    // unless asked.
    {.member = &F::scoreExplanations,
     .kept = {u"VErklaerungen"},
     .box = {u"Erklärungen", Result, 10},
     .cli = {u"explain", false}},

    // The "Layout" tab.
    {.member = &P::memo, .kept = {u"VMemo", 54, Read}, .box = {u"Memo", Page, 3}},
    {.member = &P::clubadresse, .kept = {u"VClubadresse", 55}, .fallback = true, .box = {u"Clubadresse", Page, 1}},
    {.member = &P::schiedsgericht,
     .kept = {u"VSchiedsgericht", 56},
     .fallback = true,
     .box = {u"Schiedsgericht", Page, 2}},
    {.member = &P::logoOben, .kept = {u"Vlogooben", 57}, .box = {u"Logo oben", Page, 4}},
    {.member = &P::logoRechts, .kept = {u"Vlogorechts", 58}, .box = {u"Logo rechts", Page, 6}},
    {.member = &P::logoLinks, .kept = {u"Vlogolinks", 59}, .box = {u"Logo links", Page, 5}},
    {.member = &P::logoUnten, .kept = {u"Vlogounten", 60}, .box = {u"Logo unten", Page, 7}},
    // Indexes into the 16 standard colours: white and silver.
    {.member = &P::color1, .kept = {u"VColor1", 61}, .fallback = 15},
    {.member = &P::color2, .kept = {u"VColor2", 62}, .fallback = 8},
    {.member = &P::charset, .kept = {u"VCharset", 63}, .fallback = u"ISO-8859-1"},
    {.member = &P::gitter, .kept = {u"VGitter", 64}, .box = {u"Gitterrahmen / -linien", Page, 0}},
    {.member = &P::linieAb, .kept = {u"VLinieAb", 65}},
    {.member = &P::linieAbWert, .kept = {u"VLinieAbWert", 66}, .fallback = 10},
    // Item indexes of the font sizes "6", "8", "10", "12", "14", "18".
    {.member = &P::fontBig, .kept = {u"VGrGross", 69}, .fallback = 2},
    {.member = &P::fontNormal, .kept = {u"VGrNormal", 70}, .fallback = 1},
    {.member = &P::fontSmall, .kept = {u"VGrKlein", 71}, .fallback = 1},
    {.member = &P::fontName, .kept = {u"VSchriftart", 72}, .fallback = u"Arial"},
    {.member = &P::sonderzeichen, .kept = {u"VSonderzeichen", 77}, .fallback = 0},
    {.member = &P::listenname, .kept = {u"VListenname", 85}, .fallback = 0},
    {.member = &P::pageBreakPerGroup, .kept = {u"VSeitenumbruch", 86, Written, ItemIndex}},
    {.member = &P::landscape, .kept = {u"VAusrichtung", 87, Written, ItemIndex}},
    // The banner image is not shipped, so off.
    {.member = &P::logoTQ, .box = {u"Logo Talvo Regatta", Page, 8}},
    // The signature list "Haftungsausschluß" of the entry list.
    {.member = &P::haftung, .cli = {u"signature", false}},

    // The race protocol boxes.
    {.member = &B::start,
     .kept = {u"VStartzeit", 78},
     .fallbackFrom = {u"Zentral_ORCFunktionen"},
     .box = {u"Start", Protocol, 0}},
    {.member = &B::erster, .kept = {u"VErster", 79}, .box = {u"Zielzeit (Erster)", Protocol, 1}},
    {.member = &B::letzter, .kept = {u"VLetzter", 80}, .fallback = true, .box = {u"Zielzeit (Letzter)", Protocol, 2}},
    {.member = &B::bahnlaenge, .kept = {u"VBahnlaenge", 81}, .box = {u"Bahnlänge", Protocol, 3}},
    {.member = &B::windrichtung, .kept = {u"VWindrichtung", 82}, .box = {u"Windrichtung", Protocol, 5}},
    {.member = &B::wetter, .kept = {u"VWetter", 83}, .box = {u"Wetter", Protocol, 6}},
    {.member = &B::windstaerke, .kept = {u"VStaerke", 84}, .box = {u"Windstärke", Protocol, 4}},

    // The kangaroo start of the "Spezial" tab.
    {.member = &K::duration, .kept = {u"KDauer", 73}, .fallback = u""},
    {.member = &K::keepZeroBoat, .kept = {u"VSChalterNullboot", 74}},
    {.member = &K::zeroYardstick, .kept = {u"KNullboot", 75}, .fallback = u"100"},
    {.member = &K::start, .kept = {u"KStart", 76}, .fallback = u""},

    // The fleet split of the "Gruppensegeln" tab: item indexes, -1 for a
    // group box without a choice.
    {.member = &S::box1, .kept = {u"GSBox1", 96}, .fallback = -1},
    {.member = &S::box2, .kept = {u"GSBox2", 97}, .fallback = -1},
    {.member = &S::box3, .kept = {u"GSBox3", 98}, .fallback = -1},
    {.member = &S::box4, .kept = {u"GSBox4", 99}, .fallback = -1},
    {.member = &S::source, .kept = {u"GSListe", 100}, .fallback = 0},
    {.member = &S::order, .kept = {u"GSRichtung", 101}, .fallback = 0},
    {.member = &S::count, .kept = {u"GSAnz", 102}, .fallback = 2},
};

// The options that exclude each other; the first wins where both are on.
constexpr std::pair<bool DataFields::*, bool DataFields::*> kCrewPlaces{&F::crewBelowHelm, &F::crewColumns};

// A linear scan of kOptions for the row whose member is this bool field of DataFields; get_if
// passes over rows of any other member type, such as the layout flags or the free columns. Returns
// the first match, or null when no row has the field.
const ListOption* optionOf(bool DataFields::*field) {
  for (const ListOption& option : kOptions) {
    if (const auto* member = std::get_if<bool DataFields::*>(&option.member); member != nullptr && *member == field) {
      return &option;
    }
  }
  return nullptr;
}

// Chosen at compile time from the part type of a member pointer; the static_assert makes a pointer
// into any sixth type fail to build instead of falling into the kangaroo branch.
template <class Part>
Part& partOf(ListViewSettings& settings) {
  if constexpr (std::is_same_v<Part, DataFields>) {
    return settings.fields;
  } else if constexpr (std::is_same_v<Part, PageSettings>) {
    return settings.page;
  } else if constexpr (std::is_same_v<Part, ProtocolBoxes>) {
    return settings.protocol;
  } else if constexpr (std::is_same_v<Part, FleetSplitChoices>) {
    return settings.fleetSplit;
  } else {
    static_assert(std::is_same_v<Part, KangarooInputs>);
    return settings.kangarooInputs;
  }
}

template <class T, class Part>
OptionValueRef valueAt(ListViewSettings& settings, T Part::*member) {
  // The pointer returned points into `settings` itself and is good only while that object lives;
  // the member's type picks the alternative of OptionValueRef it becomes.
  return &(partOf<Part>(settings).*member);
}

OptionValueRef valueAt(ListViewSettings& settings, FreeColumn column) {
  // The table uses indexes 0 to 5, one for each of VfreiFeld1 to VfreiFeld6.
  return &settings.fields.freeFields.at(static_cast<std::size_t>(column.index));
}

}  // namespace

std::span<const ListOption> ListOptions() { return kOptions; }

std::vector<const ListOption*> OptionsInWindowOrder() {
  std::vector<const ListOption*> options;
  for (const ListOption& option : kOptions) {
    options.push_back(&option);
  }
  // Rows whose box group is None sort after every boxed row; the rest go by group and then by
  // their place in it, so within Fields "Lfd-Nr." (0) comes before "Startnr." (1) and "Steuermann"
  // (2).
  const auto order = [](const ListOption* option) {
    return std::tuple(option->box.group == None, option->box.group, option->box.place);
  };
  // stable_sort keeps rows with equal keys, the boxless ones among them, in table order, which is
  // trg.ini order.
  std::stable_sort(options.begin(), options.end(),
                   [&order](const ListOption* a, const ListOption* b) { return order(a) < order(b); });
  return options;
}

// Stored when the row has a trg.ini key or a regatta-file slot: the "untereinander" rows have a
// slot alone, and "VFaktorBAZ" has slot -1 and a key alone.
bool IsStored(const ListOption& option) { return !option.kept.iniKey.isEmpty() || option.kept.slot >= 0; }

OptionValueRef ValueOf(ListViewSettings& settings, const ListOption& option) {
  // The visitor is built for each alternative of the member: a member pointer goes to the template
  // valueAt, a FreeColumn to its own overload.
  return std::visit([&settings](auto member) { return valueAt(settings, member); }, option.member);
}

bool& FlagOf(ListViewSettings& settings, const ListOption& option) {
  // Only for rows whose member is a bool; for any other, such as a free column's text, std::get
  // throws std::bad_variant_access.
  return *std::get<bool*>(ValueOf(settings, option));
}

bool FlagOf(const ListViewSettings& settings, const ListOption& option) {
  // The const_cast lets the shared lookup run; the flag is only read and returned by value, never
  // written.
  return FlagOf(const_cast<ListViewSettings&>(settings), option);
}

bool IsOffered(const TData_RaceFile& store, const ListOption& option) {
  const MasterDataKey& key = option.offeredWith;
  // A row without a switch key is always offered; otherwise the regatta's setting decides, so the
  // two crew rows show only when "Zentral_Vorschoter" is switched on.
  return key.key.isEmpty() || MasterSwitch(store, key.key, key.idx1, key.idx2);
}

const ListOption* ExcludedOption(const ListOption& option) {
  // Only DataFields flag rows can exclude; the pair is checked both ways, so each crew row names
  // the other.
  const auto* field = std::get_if<bool DataFields::*>(&option.member);
  if (field == nullptr) {
    return nullptr;
  }
  if (*field == kCrewPlaces.first) {
    return optionOf(kCrewPlaces.second);
  }
  return *field == kCrewPlaces.second ? optionOf(kCrewPlaces.first) : nullptr;
}

void SettleExcludedOptions(ListViewSettings& settings) {
  // The first of the pair wins: with both on, the crew columns go off and the crew stays below the
  // helm; with only the columns on, nothing changes.
  if (settings.fields.*kCrewPlaces.first) {
    settings.fields.*kCrewPlaces.second = false;
  }
}

}  // namespace trg::core
