#include "core/lists/list_view_settings.h"

#include "core/base/value_text.h"
#include "core/lists/list_selection.h"
#include "core/store/master_data.h"

#include <array>

namespace trg::core {
namespace {

constexpr std::array<QStringView, 5> kListNames = {u"vorläufige Ergebnisliste", u"Ergebnis", u"Gesamtrangliste",
                                                   u"Gesamtergebnis", u"Zwischenergebnis"};
constexpr std::array<QStringView, 6> kFontSizes = {u"6", u"8", u"10", u"12", u"14", u"18"};
// The 16 standard colours of the colour boxes, in their item order.
constexpr std::array<QStringView, 16> kStandardColors = {
    u"#000000", u"#800000", u"#008000", u"#808000", u"#000080", u"#800080", u"#008080", u"#808080",
    u"#C0C0C0", u"#FF0000", u"#00FF00", u"#FFFF00", u"#0000FF", u"#FF00FF", u"#00FFFF", u"#FFFFFF"};

template <std::size_t N>
QString itemOf(const std::array<QStringView, N>& items, int index) {
  return (index >= 0 && index < static_cast<int>(N) ? items[static_cast<std::size_t>(index)] : items[0]).toString();
}

// One view section of trg.ini, read with the window's defaults.
class ViewSection {
 public:
  ViewSection(const IniDocument& ini, QString section) : ini_(ini), section_(std::move(section)) {}

  bool flag(QStringView key, bool fallback) const {
    const QString* text = ini_.value(section_, key);
    return text == nullptr ? fallback : TextToIntDef(*text, fallback ? 1 : 0) != 0;
  }
  int number(QStringView key, int fallback) const {
    const QString* text = ini_.value(section_, key);
    return text == nullptr ? fallback : TextToIntDef(*text, fallback);
  }
  QString text(QStringView key, const QString& fallback) const {
    const QString* text = ini_.value(section_, key);
    return text == nullptr ? fallback : *text;
  }

 private:
  const IniDocument& ini_;
  QString section_;
};

void readFields(const ViewSection& ini, const TData_RaceFile& store, DataFields& f) {
  f.lfdNr = ini.flag(u"VLfdNr", false);
  f.startnr = ini.flag(u"VStartnr", false);
  f.steuermann = ini.flag(u"VSteuermann", true);
  f.meldedatum = ini.flag(u"VMeldedatum", false);
  f.clubNr = ini.flag(u"VClub-Nr", false);
  f.clubLang = ini.flag(u"VClub-Lang", false);
  f.amtlKz = ini.flag(u"VAmtlKz", false);
  f.ukw = ini.flag(u"VUKW", false);
  f.referenceNo = ini.flag(u"VRefNo", false);
  f.imsRacerCruiser = ini.flag(u"VIMS", false);
  f.eigner = ini.flag(u"VEigner", false);
  f.steuermannErsetzen = ini.flag(u"VOverwrite", false);
  f.heimat = ini.flag(u"VHeimat", false);
  f.gruppenzuordnung = ini.flag(u"VGruppen", false);
  f.teamzuordnung = ini.flag(u"VTeamZ", false);
  f.ranglistenplatz = ini.flag(u"VRanglistenpl", false);
  f.telFax = ini.flag(u"VTel", false);
  f.email = ini.flag(u"VMail", false);
  f.adresse = ini.flag(u"VAdresse", false);
  f.club = ini.flag(u"VClub", true);
  f.bootsklasse = ini.flag(u"VBootsklasse", true);
  f.loa = ini.flag(u"VLoA", true);
  f.schiffsfarbe = ini.flag(u"VRumpffarbe", true);
  f.bootsname = ini.flag(u"VBootsname", true);

  const bool jahrgang = MasterSwitch(store, u"Zentral_Jahrgang");
  f.jahrgang = jahrgang && ini.flag(u"VJahrgang", jahrgang);
  const bool crew = MasterSwitch(store, u"Zentral_Vorschoter");
  f.crewBelowHelm = crew && ini.flag(u"VVorschoter", crew);
  f.crewColumns = crew && ini.flag(u"VVorschoterZ1", crew);
  // The two crew boxes exclude each other in the window; below the helm wins.
  if (f.crewBelowHelm) {
    f.crewColumns = false;
  }
  for (int i = 0; i < 6; ++i) {
    f.freeFields[static_cast<std::size_t>(i)] = ini.text(QStringLiteral("VfreiFeld") + QString::number(i + 1), {});
  }

  f.faktorORC = MasterSwitch(store, u"Zentral_ORCFunktionen") && ini.flag(u"VFaktorORC", true);
  f.faktorIMS = MasterSwitch(store, u"Zentral_IMSFunktionen") && ini.flag(u"VFaktorIMS", true);
  f.faktorBAZ = MasterSwitch(store, u"Zentral_BAZFunktionen") && ini.flag(u"VFaktorBAZ", true);
  f.faktorTCF = MasterSwitch(store, u"Zentral_TCFFunktionen") && ini.flag(u"VFaktorTCF", true);
  f.faktorYardstick = MasterSwitch(store, u"Zentral_YSZFunktionen", 0, 0) &&
                      ini.flag(u"VFaktorYSZ", MasterSwitch(store, u"Zentral_YSZFunktionen", 0, 1));
  f.punkte = ini.flag(u"VPunkte", true);
  f.platz = ini.flag(u"VPlatz", true);
  f.gesegelteZeit = ini.flag(u"VgesZeit", true);
  f.berechneteZeit = ini.flag(u"VberZeit", true);
  f.handicapJeWertungsart = ini.flag(u"VFaktor", false);
  f.impwind = ini.flag(u"VImpwind", false);
  f.racerCruiser = ini.flag(u"VRacerCruiser", false);
  f.flaggen = ini.flag(u"VFlaggen", false);
  f.akkreditierung = ini.flag(u"VAkkreditierung", false);
  f.faellig = ini.flag(u"Vfaellig", false);
  f.summeMeldegeld = ini.flag(u"VSumme", false);
  f.nachmeldung = ini.flag(u"VNachmeldung", false);
  f.bezahlt = ini.flag(u"Vbezahlt", false);
  f.tqRechnung = ini.flag(u"VTQRechnr", false);
  f.segelanweisung = ini.flag(u"VSegelanw", false);
  f.kategorie = ini.flag(u"VKategorie", false);
  const bool unrestricted = MasterSwitch(store, u"keine teilnahmen Beschraenkung");
  f.teilnahme = unrestricted && ini.flag(u"VTeilnahme", unrestricted);
}

void readPage(const ViewSection& ini, PageSettings& p) {
  p.memo = ini.flag(u"VMemo", false);
  p.clubadresse = ini.flag(u"VClubadresse", true);
  p.schiedsgericht = ini.flag(u"VSchiedsgericht", true);
  p.logoOben = ini.flag(u"Vlogooben", false);
  p.logoRechts = ini.flag(u"Vlogorechts", false);
  p.logoLinks = ini.flag(u"Vlogolinks", false);
  p.logoUnten = ini.flag(u"Vlogounten", false);
  p.color1 = ini.number(u"VColor1", 15);
  p.color2 = ini.number(u"VColor2", 8);
  p.charset = ini.text(u"VCharset", QStringLiteral("ISO-8859-1"));
  p.gitter = ini.flag(u"VGitter", false);
  p.linieAb = ini.flag(u"VLinieAb", false);
  p.linieAbWert = ini.number(u"VLinieAbWert", 10);
  p.fontBig = ini.number(u"VGrGross", 2);
  p.fontNormal = ini.number(u"VGrNormal", 1);
  p.fontSmall = ini.number(u"VGrKlein", 1);
  p.fontName = ini.text(u"VSchriftart", QStringLiteral("Arial"));
  p.sonderzeichen = ini.number(u"VSonderzeichen", 0);
  p.listenname = ini.number(u"VListenname", 0);
  p.pageBreakPerGroup = ini.number(u"VSeitenumbruch", 0) == 1;
  p.landscape = ini.number(u"VAusrichtung", 0) == 1;
}

void readKangaroo(const ViewSection& ini, KangarooInputs& k) {
  k.duration = ini.text(u"KDauer", {});
  k.zeroYardstick = ini.text(u"KNullboot", k.zeroYardstick);
  k.start = ini.text(u"KStart", {});
  k.keepZeroBoat = ini.flag(u"VSChalterNullboot", false);
}

void readProtocol(const ViewSection& ini, const TData_RaceFile& store, ProtocolBoxes& b) {
  b.start = ini.flag(u"VStartzeit", MasterSwitch(store, u"Zentral_ORCFunktionen"));
  b.erster = ini.flag(u"VErster", false);
  b.letzter = ini.flag(u"VLetzter", true);
  b.bahnlaenge = ini.flag(u"VBahnlaenge", false);
  b.windrichtung = ini.flag(u"VWindrichtung", false);
  b.wetter = ini.flag(u"VWetter", false);
  b.windstaerke = ini.flag(u"VStaerke", false);
}

// The "Read" check-box slots of "DialogDataWerte" and the box each decides.
struct SlotBox {
  int slot;
  bool DataFields::*box;
};
constexpr SlotBox kSlotBoxes[] = {
    {9, &DataFields::startnr},
    {10, &DataFields::steuermann},
    {11, &DataFields::meldedatum},
    {12, &DataFields::jahrgang},
    {13, &DataFields::clubNr},
    {14, &DataFields::club},
    {15, &DataFields::clubLang},
    {16, &DataFields::lfdNr},
    {17, &DataFields::schiffsfarbe},
    {18, &DataFields::bootsklasse},
    {19, &DataFields::loa},
    {20, &DataFields::ukw},
    {21, &DataFields::bootsname},
    {22, &DataFields::referenceNo},
    {23, &DataFields::imsRacerCruiser},
    {24, &DataFields::eigner},
    {25, &DataFields::steuermannErsetzen},
    {26, &DataFields::heimat},
    {27, &DataFields::gruppenzuordnung},
    {28, &DataFields::ranglistenplatz},
    {35, &DataFields::email},
    {36, &DataFields::telFax},
    {39, &DataFields::adresse},
    {47, &DataFields::punkte},
    {48, &DataFields::platz},
    {49, &DataFields::handicapJeWertungsart},
    {50, &DataFields::gesegelteZeit},
    {51, &DataFields::berechneteZeit},
    {52, &DataFields::impwind},
    {53, &DataFields::racerCruiser},
    {103, &DataFields::timesStacked},
    {104, &DataFields::placesStacked},
    {119, &DataFields::amtlKz},
    {127, &DataFields::teamzuordnung},
};
constexpr int kMemoSlot = 54;

void applySlot(const QString& value, bool& box, EmptySlot emptySlot) {
  if (value.isEmpty() && emptySlot == EmptySlot::KeepsDefault) {
    return;
  }
  box = IsYes(value);
}

}  // namespace

QString ViewSectionName(ListKind list) {
  const int item = static_cast<int>(list);
  return item == 0 ? QStringLiteral("Default") : QStringLiteral("Default") + QString::number(item);
}

QString ListNameText(int index) { return itemOf(kListNames, index); }
QString FontSizeText(int index) { return itemOf(kFontSizes, index); }
QString StandardColorHtml(int index) { return itemOf(kStandardColors, index); }

ListViewSettings LoadListViewSettings(const TData_RaceFile& store, const IniDocument& trgIni, ListKind list,
                                      EmptySlot emptySlot) {
  ListViewSettings settings;
  settings.list = list;
  const ViewSection ini(trgIni, ViewSectionName(list));
  settings.grouping = static_cast<Grouping>(qBound(0, ini.number(u"VMeldungen", 0), 3));
  settings.vorgezogeneWertung = ini.flag(u"VvorgezogeneW", false);
  settings.sortIndex = qMax(0, ini.number(u"VSort", 0));
  settings.filterIndex = qMax(0, ini.number(u"VFilter", 0));
  readFields(ini, store, settings.fields);
  readPage(ini, settings.page);
  readProtocol(ini, store, settings.protocol);
  readKangaroo(ini, settings.kangarooInputs);
  const QStringList sortChoices = EntrySortChoices(store);
  settings.sortKey = sortChoices.value(settings.sortIndex, sortChoices.front());

  auto slot = [&store](int n) { return store.Getkey(kMasterDataSection, u"DialogDataWerte", n, 0); };
  settings.race = qBound(1, TextToIntDef(slot(0), 0) + 1, qMax(1, store.AnzWf()));
  settings.races = slot(1);
  settings.discards = qMax(0, TextToIntDef(slot(2), 0));
  for (const SlotBox& slotBox : kSlotBoxes) {
    applySlot(slot(slotBox.slot), settings.fields.*slotBox.box, emptySlot);
  }
  applySlot(slot(kMemoSlot), settings.page.memo, emptySlot);
  for (int i = 0; i < 6; ++i) {
    const QString text = slot(29 + i);
    if (!text.isEmpty() || emptySlot == EmptySlot::Unchecks) {
      settings.fields.freeFields[static_cast<std::size_t>(i)] = text;
    }
  }
  // Boxes the regatta's switches hide stay unticked, whatever was stored.
  if (!MasterSwitch(store, u"Zentral_Jahrgang")) {
    settings.fields.jahrgang = false;
  }
  settings.selectedGroups = store.Getkey(kMasterDataSection, u"DiaDataSelectedClasses").split(u';', Qt::SkipEmptyParts);
  return settings;
}

}  // namespace trg::core
