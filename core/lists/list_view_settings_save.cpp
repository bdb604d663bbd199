#include "core/lists/list_view_settings_save.h"

#include "core/base/value_text.h"
#include "core/lists/list_groups.h"
#include "core/lists/list_selection.h"
#include "core/store/master_data.h"

namespace trg::core {
namespace {

constexpr QStringView kSlots = u"DialogDataWerte";
constexpr int kMaxMemoLines = 250;

QString flagText(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }
QString slotText(bool value) { return value ? QStringLiteral("Y") : QStringLiteral("N"); }

// One view section of trg.ini and the regatta's slots, written side by side.
class ViewWriter {
 public:
  ViewWriter(IniDocument& ini, QString section, TData_RaceFile& store)
      : ini_(ini), section_(std::move(section)), store_(store) {}

  void flag(const QString& key, bool value, int slot = -1) {
    ini_.setValue(section_, key, flagText(value));
    if (slot >= 0) {
      store_.Setkey(kMasterDataSection, kSlots, slot, 0, slotText(value));
    }
  }
  void number(const QString& key, int value, int slot = -1) {
    ini_.setValue(section_, key, QString::number(value));
    if (slot >= 0) {
      this->slot(slot, QString::number(value));
    }
  }
  void text(const QString& key, const QString& value, int slot = -1) {
    ini_.setValue(section_, key, value);
    if (slot >= 0) {
      this->slot(slot, value);
    }
  }
  void slot(int n, const QString& value, int idx2 = 0) { store_.Setkey(kMasterDataSection, kSlots, n, idx2, value); }

 private:
  IniDocument& ini_;
  QString section_;
  TData_RaceFile& store_;
};

void writeFields(const DataFields& f, ViewWriter& w) {
  w.flag(QStringLiteral("VStartnr"), f.startnr, 9);
  w.flag(QStringLiteral("VSteuermann"), f.steuermann, 10);
  w.flag(QStringLiteral("VMeldedatum"), f.meldedatum, 11);
  w.flag(QStringLiteral("VJahrgang"), f.jahrgang, 12);
  w.flag(QStringLiteral("VClub-Nr"), f.clubNr, 13);
  w.flag(QStringLiteral("VClub"), f.club, 14);
  w.flag(QStringLiteral("VClub-Lang"), f.clubLang, 15);
  w.flag(QStringLiteral("VLfdNr"), f.lfdNr, 16);
  w.flag(QStringLiteral("VRumpffarbe"), f.schiffsfarbe, 17);
  w.flag(QStringLiteral("VBootsklasse"), f.bootsklasse, 18);
  w.flag(QStringLiteral("VLoA"), f.loa, 19);
  w.flag(QStringLiteral("VUKW"), f.ukw, 20);
  w.flag(QStringLiteral("VBootsname"), f.bootsname, 21);
  w.flag(QStringLiteral("VRefNo"), f.referenceNo, 22);
  w.flag(QStringLiteral("VIMS"), f.imsRacerCruiser, 23);
  w.flag(QStringLiteral("VEigner"), f.eigner, 24);
  w.flag(QStringLiteral("VOverwrite"), f.steuermannErsetzen, 25);
  w.flag(QStringLiteral("VHeimat"), f.heimat, 26);
  w.flag(QStringLiteral("VGruppen"), f.gruppenzuordnung, 27);
  w.flag(QStringLiteral("VRanglistenpl"), f.ranglistenplatz, 28);
  for (int i = 0; i < 6; ++i) {
    w.text(QStringLiteral("VfreiFeld") + QString::number(i + 1), f.freeFields[static_cast<std::size_t>(i)], 29 + i);
  }
  w.flag(QStringLiteral("VMail"), f.email, 35);
  w.flag(QStringLiteral("VTel"), f.telFax, 36);
  w.flag(QStringLiteral("VVorschoter"), f.crewBelowHelm, 37);
  w.flag(QStringLiteral("VVorschoterZ1"), f.crewColumns, 38);
  w.flag(QStringLiteral("VAdresse"), f.adresse, 39);
  w.flag(QStringLiteral("VFaktorORC"), f.faktorORC, 40);
  w.flag(QStringLiteral("VFaktorIMS"), f.faktorIMS, 41);
  w.flag(QStringLiteral("VFaktorYSZ"), f.faktorYardstick, 42);
  w.flag(QStringLiteral("VFaktorTCF"), f.faktorTCF, 43);
  w.flag(QStringLiteral("VFaktorBAZ"), f.faktorBAZ);
  w.flag(QStringLiteral("VPunkte"), f.punkte, 47);
  w.flag(QStringLiteral("VPlatz"), f.platz, 48);
  w.flag(QStringLiteral("VFaktor"), f.handicapJeWertungsart, 49);
  w.flag(QStringLiteral("VgesZeit"), f.gesegelteZeit, 50);
  w.flag(QStringLiteral("VberZeit"), f.berechneteZeit, 51);
  w.flag(QStringLiteral("VImpwind"), f.impwind, 52);
  w.flag(QStringLiteral("VRacerCruiser"), f.racerCruiser, 53);
  w.flag(QStringLiteral("VFlaggen"), f.flaggen, 67);
  w.flag(QStringLiteral("VAkkreditierung"), f.akkreditierung, 68);
  w.flag(QStringLiteral("VAmtlKz"), f.amtlKz, 119);
  w.flag(QStringLiteral("VTeamZ"), f.teamzuordnung, 127);
  w.flag(QStringLiteral("Vfaellig"), f.faellig, 88);
  w.flag(QStringLiteral("Vbezahlt"), f.bezahlt, 89);
  w.flag(QStringLiteral("VTQRechnr"), f.tqRechnung, 90);
  w.flag(QStringLiteral("VSegelanw"), f.segelanweisung, 91);
  w.flag(QStringLiteral("VKategorie"), f.kategorie, 92);
  w.flag(QStringLiteral("VNachmeldung"), f.nachmeldung, 93);
  w.flag(QStringLiteral("VSumme"), f.summeMeldegeld, 94);
  w.flag(QStringLiteral("VTeilnahme"), f.teilnahme, 95);
  // The "untereinander" boxes live in the regatta file only.
  w.slot(103, slotText(f.timesStacked));
  w.slot(104, slotText(f.placesStacked));
}

void writePage(const PageSettings& p, ViewWriter& w) {
  w.flag(QStringLiteral("VMemo"), p.memo, 54);
  w.flag(QStringLiteral("VClubadresse"), p.clubadresse, 55);
  w.flag(QStringLiteral("VSchiedsgericht"), p.schiedsgericht, 56);
  w.flag(QStringLiteral("Vlogooben"), p.logoOben, 57);
  w.flag(QStringLiteral("Vlogorechts"), p.logoRechts, 58);
  w.flag(QStringLiteral("Vlogolinks"), p.logoLinks, 59);
  w.flag(QStringLiteral("Vlogounten"), p.logoUnten, 60);
  w.number(QStringLiteral("VColor1"), p.color1, 61);
  w.number(QStringLiteral("VColor2"), p.color2, 62);
  w.text(QStringLiteral("VCharset"), p.charset, 63);
  w.flag(QStringLiteral("VGitter"), p.gitter, 64);
  w.flag(QStringLiteral("VLinieAb"), p.linieAb, 65);
  w.number(QStringLiteral("VLinieAbWert"), p.linieAbWert, 66);
  w.number(QStringLiteral("VGrGross"), p.fontBig, 69);
  w.number(QStringLiteral("VGrNormal"), p.fontNormal, 70);
  w.number(QStringLiteral("VGrKlein"), p.fontSmall, 71);
  w.text(QStringLiteral("VSchriftart"), p.fontName, 72);
  w.number(QStringLiteral("VSonderzeichen"), p.sonderzeichen, 77);
  w.number(QStringLiteral("VListenname"), p.listenname, 85);
  w.number(QStringLiteral("VSeitenumbruch"), p.pageBreakPerGroup ? 1 : 0, 86);
  w.number(QStringLiteral("VAusrichtung"), p.landscape ? 1 : 0, 87);
}

void writeKangaroo(const KangarooInputs& k, ViewWriter& w) {
  w.text(QStringLiteral("KDauer"), k.duration, 73);
  w.flag(QStringLiteral("VSChalterNullboot"), k.keepZeroBoat, 74);
  w.text(QStringLiteral("KNullboot"), k.zeroYardstick, 75);
  w.text(QStringLiteral("KStart"), k.start, 76);
}

void writeProtocol(const ProtocolBoxes& b, ViewWriter& w) {
  w.flag(QStringLiteral("VStartzeit"), b.start, 78);
  w.flag(QStringLiteral("VErster"), b.erster, 79);
  w.flag(QStringLiteral("VLetzter"), b.letzter, 80);
  w.flag(QStringLiteral("VBahnlaenge"), b.bahnlaenge, 81);
  w.flag(QStringLiteral("VWindrichtung"), b.windrichtung, 82);
  w.flag(QStringLiteral("VWetter"), b.wetter, 83);
  w.flag(QStringLiteral("VStaerke"), b.windstaerke, 84);
}

}  // namespace

void SaveListViewSettings(const ListViewSettings& settings, IniDocument& trgIni, TData_RaceFile& store) {
  const QString section = ViewSectionName(settings.list);
  ViewWriter w(trgIni, section, store);
  w.slot(0, QString::number(settings.race - 1));
  w.slot(1, settings.races);
  w.slot(2, QString::number(settings.discards));
  trgIni.setValue(QStringLiteral("Desktop"), QStringLiteral("Aktuell"), section);
  trgIni.setValue(QStringLiteral("Default0"), QStringLiteral("LastSaveString"), section);

  w.number(QStringLiteral("VListen"), static_cast<int>(settings.list), 3);
  w.number(QStringLiteral("VMeldungen"), static_cast<int>(settings.grouping), 4);
  w.flag(QStringLiteral("VvorgezogeneW"), settings.vorgezogeneWertung, 5);
  w.number(QStringLiteral("VSort"), settings.sortIndex, 6);
  w.number(QStringLiteral("VFilter"), settings.filterIndex, 7);
  const std::vector<ListGroupItem> groups = ListGroupItems(store, settings);
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const int position = static_cast<int>(g);
    trgIni.setValue(section, QStringLiteral("LGruppe") + QString::number(position), flagText(groups[g].checked));
    w.slot(8, slotText(groups[g].checked), position);
  }
  writeFields(settings.fields, w);
  writePage(settings.page, w);
  writeProtocol(settings.protocol, w);
  writeKangaroo(settings.kangarooInputs, w);

  QString selected;
  for (const QString& id : settings.selectedGroups) {
    if (!id.isEmpty()) {
      selected += id + u';';
    }
  }
  store.Setkey(kMasterDataSection, u"DiaDataSelectedClasses", 0, 0, selected);
}

ListKind LastSavedListKind(const IniDocument& trgIni) {
  const QString* name = trgIni.value(u"Default0", u"LastSaveString");
  if (name == nullptr || name->isEmpty() || !name->back().isDigit()) {
    return ListKind::Meldeliste;
  }
  const int item = name->back().digitValue();
  return item < kListKindCount ? static_cast<ListKind>(item) : ListKind::Meldeliste;
}

ListViewSettings LoadWindowViewSettings(const TData_RaceFile& store, const IniDocument& trgIni) {
  const ListKind list = LastSavedListKind(trgIni);
  const bool savedBefore = !store.Getkey(kMasterDataSection, kSlots, 3, 0).isEmpty();
  ListViewSettings settings =
      LoadListViewSettings(store, trgIni, list, savedBefore ? EmptySlot::Unchecks : EmptySlot::KeepsDefault);
  if (trgIni.value(ViewSectionName(list), u"VMeldungen") == nullptr) {
    settings.grouping = DefaultGrouping(store);
  }
  // A regatta the window never saved lists every group, not "Keine Gruppe
  // selektiert !".
  if (!savedBefore && settings.selectedGroups.isEmpty()) {
    settings.selectedGroups = AllGroupIds(store);
  }
  // The discard count the regatta scores with, until the window stores its own.
  if (store.Getkey(kMasterDataSection, kSlots, 2, 0).isEmpty()) {
    settings.discards = qMax(0, TextToIntDef(store.Getkey(kMasterDataSection, u"NumDiscards"), 0));
  }
  if (settings.races.trimmed().isEmpty() && store.AnzWf() > 0) {
    settings.races = QStringLiteral("1-%1").arg(store.AnzWf());
  }
  return settings;
}

QStringList ReadMemoLines(const TData_RaceFile& store, QStringView key) {
  QStringList lines;
  for (int i = 0; i < kMaxMemoLines; ++i) {
    QString line = store.Getkey(kMasterDataSection, key, i, 0);
    if (line.isEmpty()) {
      break;
    }
    lines.append(std::move(line));
  }
  return lines;
}

void WriteMemoLines(TData_RaceFile& store, QStringView key, const QStringList& lines) {
  const int count = static_cast<int>(qMin<qsizetype>(lines.size(), kMaxMemoLines));
  for (int i = 0; i < count; ++i) {
    store.Setkey(kMasterDataSection, key, i, 0, lines[i]);
  }
  for (int i = count; i < kMaxMemoLines && !store.Getkey(kMasterDataSection, key, i, 0).isEmpty(); ++i) {
    store.Setkey(kMasterDataSection, key, i, 0, QString());
  }
}

}  // namespace trg::core
