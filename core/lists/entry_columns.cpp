#include "core/lists/entry_columns.h"

#include "core/entries/entry_fees.h"
#include "core/entries/entry_record.h"
#include "core/store/master_data.h"

#include "core/base/trg_datetime.h"
#include "core/base/value_text.h"
#include "core/lists/result_columns.h"
#include "core/scoring/orc_certificates.h"
#include "core/scoring/race_calculation_types.h"
#include "core/store/certificate_records.h"
#include "core/store/packed_items.h"

#include <QLocale>

#include <algorithm>

namespace trg::core {
namespace {

// Crew members are read until the first empty one; a file cannot hold more.
constexpr int kMaxCrew = 100;

// The header a group's scoring method gives its one handicap column.
QString handicapOfMethod(const QString& method) {
  struct Header {
    QStringView method, header;
  };
  constexpr Header kHeaders[] = {{u"B.A.Z.", u"B.A.Z."}, {u"Yardstick", u"YS"},      {u"Yardstick ÖSV", u"YS-ÖSV"},
                                 {u"TCF", u"TCF"},       {u"Catstick", u"Catstick"}, {u"DH", u"DH"},
                                 {u"IRC", u"TCC"},       {u"ORC", u"ORC-Club"},      {u"IMS", u"ORCint"}};
  for (const Header& header : kHeaders) {
    if (header.method == method) {
      return header.header.toString();
    }
  }
  return {};
}

class Catalogue {
 public:
  Catalogue(const TData_RaceFile& store, const ListViewSettings& settings, const EntryListPart& part)
      : store_(store), s_(settings), f_(settings.fields), part_(part) {}

  std::vector<EntryColumn> build() {
    add(u"ID", EntryColumnKind::ID);
    if (f_.lfdNr) add(u"Lfnr", EntryColumnKind::Lfnr);
    if (f_.startnr) add(u"Startnr", EntryColumnKind::Startnr);
    if (f_.flaggen) add(u"Flaggen", EntryColumnKind::Flaggen);
    add(u"Segelnr", EntryColumnKind::Segelnr);
    if (f_.bootsname) add(u"Bootsname", EntryColumnKind::Bootsname);
    if (f_.referenceNo &&
        (MasterSwitch(store_, u"Zentral_ORCFunktionen") || MasterSwitch(store_, u"Zentral_IMSFunktionen"))) {
      add(u"Imsbrief", EntryColumnKind::Imsbrief);
    }
    if (f_.steuermann) add(u"Steuermann/-frau", EntryColumnKind::Steuermann);
    if (f_.akkreditierung) add(u"Akkredtierng", EntryColumnKind::Akkreditierung);
    if (f_.jahrgang) add(u"Jahrgang", EntryColumnKind::Jahrgang);
    if (f_.eigner) add(u"Eigner", EntryColumnKind::Eigner);
    if (f_.crewColumns) {
      const int crew = MaxCrewCount(store_);
      for (int n = 1; n <= crew; ++n) {
        add(QStringLiteral("Mannschaft") + QString::number(n), EntryColumnKind::Mannschaft, n);
      }
    }
    if (f_.bootsklasse) add(u"Bootsklasse", EntryColumnKind::Bootsklasse);
    if (f_.loa) add(u"LoA", EntryColumnKind::LoA);
    if (f_.schiffsfarbe) add(u"Schiffsfarbe", EntryColumnKind::Schiffsfarbe);
    const QString method = part_.groupId.isEmpty() ? QString() : store_.Getkey(part_.groupId, u"Wertungsart");
    if (f_.imsRacerCruiser && !s_.kangaroo && (part_.groupId.isEmpty() || method == u"IMS")) {
      add(u"R/C", EntryColumnKind::RacerCruiser);
    }
    addHandicaps(method);
    if (f_.club) add(u"Club", EntryColumnKind::Club);
    if (f_.clubNr) add(u"Clubno", EntryColumnKind::Clubno);
    if (f_.clubLang) add(u"Clubname", EntryColumnKind::Clubname);
    if (f_.heimat) add(u"Heimat/Home", EntryColumnKind::Heimat);
    if (f_.meldedatum) add(u"Meldedatum", EntryColumnKind::Meldedatum);
    if (f_.amtlKz) add(u"amtl. Kz", EntryColumnKind::AmtlKz);
    if (f_.ukw) add(u"UKW", EntryColumnKind::UKW);
    if (f_.email) add(u"Mail", EntryColumnKind::Mail);
    if (f_.faellig) add(u"Fällig", EntryColumnKind::Faellig);
    if (f_.nachmeldung) add(u"Nachmeldung", EntryColumnKind::Nachmeldung);
    if (f_.bezahlt) add(u"Bezahlt", EntryColumnKind::Bezahlt);
    if (f_.tqRechnung) add(u"TQ Rechnung", EntryColumnKind::TQRechnung);
    if (f_.segelanweisung) add(u"Segelanweisung", EntryColumnKind::Segelanweisung);
    if (f_.kategorie) add(u"Kategorie", EntryColumnKind::Kategorie);
    if (f_.teilnahme) add(u"Wettfahrten", EntryColumnKind::Wettfahrten);
    if (s_.kangaroo) add(u"Kaenguruh Startzeit", EntryColumnKind::Kaenguruh);
    if (f_.teamzuordnung) add(u"Team", EntryColumnKind::Team);
    if (f_.gruppenzuordnung) add(u"Gruppen", EntryColumnKind::Gruppen);
    for (int i = 0; i < 6; ++i) {
      const QString& name = f_.freeFields[static_cast<std::size_t>(i)];
      if (!name.isEmpty()) {
        add(name, EntryColumnKind::FreeField, i);
      }
    }
    if (f_.ranglistenplatz) add(u"Ranglistenplatz", EntryColumnKind::Ranglistenplatz);
    if (s_.page.haftung) add(u"Unterschrift", EntryColumnKind::Unterschrift);
    return std::move(columns_);
  }

 private:
  void add(QStringView name, EntryColumnKind kind, int index = 0) {
    columns_.push_back({name.toString(), kind, index});
  }
  void add(const QString& name, EntryColumnKind kind, int index = 0) { columns_.push_back({name, kind, index}); }

  void addHandicaps(const QString& method) {
    if (store_.Getkey(kMasterDataSection, u"Zentral_TRGTyp") == u"Klasse") {
      return;
    }
    if (!part_.groupId.isEmpty()) {
      const QString header = handicapOfMethod(method);
      if (!header.isEmpty()) {
        add(header, EntryColumnKind::Handicap);
      }
      return;
    }
    const bool perMethod = f_.handicapJeWertungsart;
    if ((perMethod && MasterSwitch(store_, u"Zentral_YSZFunktionen", 0, 0)) || f_.faktorYardstick)
      add(u"YS", EntryColumnKind::Handicap);
    if ((perMethod && MasterSwitch(store_, u"Zentral_YSZFunktionen", 0, 1)) || f_.faktorYardstickOesv) {
      add(u"YS-ÖSV", EntryColumnKind::Handicap);
    }
    if (f_.faktorBAZ) add(u"B.A.Z.", EntryColumnKind::Handicap);
    if (f_.faktorTCF) add(u"TCF", EntryColumnKind::Handicap);
    if (f_.faktorORC) add(u"ORC-Club", EntryColumnKind::Handicap);
    if (f_.faktorIMS) add(u"ORCint", EntryColumnKind::Handicap);
  }

  const TData_RaceFile& store_;
  const ListViewSettings& s_;
  const DataFields& f_;
  const EntryListPart& part_;
  std::vector<EntryColumn> columns_;
};

// N(x, d): the system's number form with thousands separators.
QString number(double value, int decimals) { return QLocale().toString(value, 'f', decimals); }

QString triple(const TData_RaceFile& store, const QString& id, int set) {
  QStringList values;
  for (const TripleNumberWind wind : {TripleNumberWind::Low, TripleNumberWind::Medium, TripleNumberWind::High}) {
    values.append(number(CertificateTripleToD(store, id, set, wind), 3));
  }
  return values.join(QStringLiteral(" / "));
}

QString performanceLine(const TData_RaceFile& store, const QString& id, int selector) {
  const PerformanceLineFactors line = CertificatePLS(store, id, selector);
  return number(line.timeFactor, 3) + QStringLiteral(" / ") + number(line.distanceFactor, 1);
}

}  // namespace

std::vector<EntryColumn> EntryColumns(const TData_RaceFile& store, const ListViewSettings& settings,
                                      const EntryListPart& part) {
  return Catalogue(store, settings, part).build();
}

bool CentredEntryColumn(const EntryColumn& column) {
  switch (column.kind) {
    case EntryColumnKind::Flaggen:
    case EntryColumnKind::Faellig:
    case EntryColumnKind::Nachmeldung:
    case EntryColumnKind::Bezahlt:
    case EntryColumnKind::TQRechnung:
    case EntryColumnKind::Segelanweisung:
    case EntryColumnKind::Kategorie:
      return true;
    default:
      return false;
  }
}

QString EntryCells::money(double amount) const {
  return page_.data(locale_.toCurrencyString(amount, currencySymbol_, 2));
}

EntryCells::EntryCells(const TData_RaceFile& store, const ListPage& page, EntryListPart part)
    : store_(store),
      page_(page),
      part_(std::move(part)),
      certificateRace_(part_.race > 0 ? part_.race : 1),
      dateFormat_(store.Getkey(kMasterDataSection, u"DateFormat")),
      crewKept_(store.Getkey(kMasterDataSection, u"Zentral_Vorschoter").trimmed() != u"N"),
      currencySymbol_(locale_.currencySymbol()),
      flags_(page.environment().programFolder) {}

QString EntryCells::entry(const QString& id, QStringView key, int idx1, int idx2) const {
  return page_.data(store_.Getkey(id, key, idx1, idx2));
}

bool EntryCells::crew() const { return page_.settings().fields.crewBelowHelm && crewKept_; }

QString EntryCells::crewValues(const QString& id, QStringView key, bool trimmed) const {
  QString text;
  // Crew years, clubs and licences line up with the crew names below the
  // helm; without the helm column they would stand unexplained.
  if (!crew() || (key != u"Vorschoter" && !page_.settings().fields.steuermann)) {
    return text;
  }
  const PackedItems members(store_, id, key);
  for (int n = 1; n <= kMaxCrew; ++n) {
    const QStringView value = members.at(n, 0);
    if (value.isEmpty()) {
      break;
    }
    text += sep() + page_.data((trimmed ? value.trimmed() : value).toString());
  }
  return text;
}

QString EntryCells::helmCell(const QString& id) const {
  const DataFields& f = page_.settings().fields;
  QString text;
  if (f.steuermannErsetzen && !f.eigner && store_.Getkey(id, u"Steuermann", 0, 0).isEmpty()) {
    text = entry(id, u"Eigner");
  } else {
    text = page_.data(HelmListName(store_, id));
  }
  text += crewValues(id, u"Vorschoter");
  const bool ownersAddress = store_.Getkey(id, u"ZuordnungAdresse") == u"1";
  const QString address[] = {entry(id, u"Strasse"), entry(id, u"PLZ"), entry(id, u"Ort"), entry(id, u"Land")};
  // A page shows no empty address line; a CSV file keeps its fields.
  const bool noAddress =
      std::all_of(std::begin(address), std::end(address), [](const QString& part) { return part.trimmed().isEmpty(); });
  if (f.adresse && page_.csv()) {
    text += sep() + (ownersAddress ? entry(id, u"Eigner") : HelmListName(store_, id)) + sep() +
            QStringList(std::begin(address), std::end(address)).join(sep());
  } else if (f.adresse && !noAddress) {
    text += QStringLiteral("<br>") + (ownersAddress ? entry(id, u"Eigner") + QStringLiteral(" ") : QString()) +
            QStringList(std::begin(address), std::end(address)).join(u' ');
  }
  if (f.telFax) {
    const QString phone = entry(id, u"Telefon");
    const QString mobile = entry(id, u"Mobiltelefon");
    const QString gap = page_.csv() ? sep() : QStringLiteral("  ");
    if (page_.csv() || !(phone + mobile).trimmed().isEmpty()) {
      text += sep() + QStringLiteral("Tel: ") + phone + gap + QStringLiteral("Mobil: ") + mobile;
    }
  }
  return text;
}

QString EntryCells::accreditationCell(const QString& id) const {
  const QString national = store_.Getkey(id, u"CrewAkreditierungen");
  const QString isaf = store_.Getkey(id, u"CrewAkreditierungenISAF");
  const QString text = isaf.isEmpty() ? national.trimmed() : (national + QStringLiteral("/ ") + isaf).trimmed();
  return page_.data(text) + crewValues(id, u"CrewAkreditierungen", true);
}

QString EntryCells::orcFleetCell(const QString& id) const {
  return page_.settings().fields.cdl ? number(CertificateToD(store_, id, 3), 2)
                                     : number(CertificateToD(store_, id, 0), 1);
}

QString EntryCells::orcClubCell(const QString& id) const {
  const QString kind = store_.Getkey(part_.groupId, u"ORC_Handicap", certificateRace_, 0);
  if (kind == u"Triple Number Offshore") return triple(store_, id, 0);
  if (kind == u"Triple Number Inshore") return triple(store_, id, 1);
  if (kind == u"Non-Spi-NordseeWoche") return number(CertificateNonSpi(store_, id, 0), 4);
  if (kind == u"Single Number Inshore") return number(CertificateToT(store_, id, 1), 4);
  if (kind == u"Single Number Offshore") return number(CertificateToT(store_, id, 0), 4);
  if (kind == u"Doublehanded") return number(CertificateToT(store_, id, 2), 4);
  if (kind == u"PLS Inshore") return performanceLine(store_, id, 1);
  if (kind == u"PLS Offshore") return performanceLine(store_, id, 0);
  if (kind == u"PLS doublehanded") return performanceLine(store_, id, 2);
  return {};
}

QString EntryCells::orcIntCell(const QString& id) const {
  const QString kind = store_.Getkey(part_.groupId, u"IMS-Handicap", certificateRace_, 0);
  const QString method = store_.Getkey(part_.groupId, u"IMS_Calculation_Method", certificateRace_, 0);
  if (kind == u"TripleNumber Offshore") return triple(store_, id, 0);
  if (kind == u"TripleNumber Inshore") return triple(store_, id, 1);
  const int selector = kind == u"Simple Inshore"    ? 1
                       : kind == u"Simple Offshore" ? 0
                       : kind == u"Doublehanded"    ? 2
                                                    : -1;
  if (method == u"time-on-time") {
    return selector < 0 ? QString() : number(CertificateToT(store_, id, selector), 4);
  }
  if (method.startsWith(u"time-on-distance")) {
    return selector < 0 ? orcFleetCell(id) : performanceLine(store_, id, selector);
  }
  return {};
}

QString EntryCells::handicapCell(const QString& header, const QString& id) const {
  if (header == u"YS") return entry(id, u"Yardstick", 0, 0);
  if (header == u"YS-ÖSV") return entry(id, u"Yardstick", 0, 1);
  if (header == u"B.A.Z.") return entry(id, u"B.A.Z.");
  if (header == u"TCF") return entry(id, u"TCFScoringFactor");
  // The calculation kinds are the group's: the columns only stand in a group's table.
  if (header == u"TCC") {
    return store_.Getkey(part_.groupId, u"IRC-Berechnungsart") == u"normal" ? entry(id, u"IRCbrief_TCC")
                                                                            : entry(id, u"IRCbrief_TCCNonspi");
  }
  if (header == u"DH") {
    return store_.Getkey(part_.groupId, u"DH-Berechnungsart") == u"time-on-time" ? entry(id, u"Dansk-TOT")
                                                                                 : entry(id, u"Dansk-TOD");
  }
  if (header == u"Catstick") {
    return entry(id, u"Catstick", 1) + QStringLiteral("/") + entry(id, u"Catstick", 2) + QStringLiteral("/") +
           entry(id, u"Catstick", 3);
  }
  try {
    if (part_.groupId.isEmpty()) {
      // Most boats of a mixed fleet have no certificate: no need to ask for its numbers.
      return store_.GetCertificateType(id) == certificateType::_NoCertificate ? QString() : orcFleetCell(id);
    }
    if (header == u"ORC-Club") return orcClubCell(id);
    if (header == u"ORCint") return orcIntCell(id);
  } catch (const ERaceCalculationError&) {
    // No readable certificate value: the cell stays empty.
  }
  return {};
}

QString EntryCells::groupsCell(const QString& id) const {
  const QStringList groups = store_.Getkey(id, u"ClassesAssignedToYacht").split(u';', Qt::SkipEmptyParts);
  if (groups.isEmpty()) {
    return {};
  }
  QString chosen = groups.front().trimmed();
  if (page_.settings().grouping == Grouping::SpezWettfahrt) {
    for (const QString& group : groups) {
      if (IsYes(store_.Getkey(group.trimmed(), u"freigabe", part_.race, 0))) {
        chosen = group.trimmed();
        break;
      }
    }
  }
  return entry(chosen, u"Name");
}

QString EntryCells::cell(const EntryColumn& column, const QString& id, int rowNumber, const QString& kangaroo) const {
  const DataFields& f = page_.settings().fields;
  switch (column.kind) {
    case EntryColumnKind::ID:
      return {};
    case EntryColumnKind::Lfnr:
      return QString::number(rowNumber);
    case EntryColumnKind::Startnr:
      return entry(id, u"StartNr");
    case EntryColumnKind::Flaggen:
      return page_.csv() ? QString() : flags_.picture(store_.Getkey(id, u"Nation"));
    case EntryColumnKind::Segelnr:
      return f.nurSegelnr ? entry(id, u"SegelNr") : entry(id, u"Nat+Segelnr");
    case EntryColumnKind::Bootsname:
      return entry(id, u"Bootsname");
    case EntryColumnKind::Imsbrief:
      return entry(id, u"Imsbrief_referenceNo");
    case EntryColumnKind::Steuermann:
      return helmCell(id);
    case EntryColumnKind::Akkreditierung:
      return accreditationCell(id);
    case EntryColumnKind::Jahrgang:
      return entry(id, u"SteuermannJG") + crewValues(id, u"VorschoterJG");
    case EntryColumnKind::Eigner:
      return entry(id, u"Eigner");
    case EntryColumnKind::Mannschaft:
      return entry(id, u"Vorschoter", column.index);
    case EntryColumnKind::Bootsklasse:
      return entry(id, u"Bootsklasse");
    case EntryColumnKind::LoA:
      return entry(id, u"Bootslaenge");
    case EntryColumnKind::Schiffsfarbe:
      return entry(id, u"Bootsfarbe");
    case EntryColumnKind::RacerCruiser:
      return entry(id, u"Imsbrief_YachtTyp").left(1);
    case EntryColumnKind::Handicap:
      return handicapCell(column.Name, id);
    case EntryColumnKind::Club:
      return entry(id, u"ClubKz") + crewValues(id, u"VorschoterClubKz");
    case EntryColumnKind::Clubno:
      return entry(id, u"Club") + crewValues(id, u"VorschoterClub");
    case EntryColumnKind::Clubname:
      return entry(id, u"ClubLangname");
    case EntryColumnKind::Heimat:
      return entry(id, u"Herkunft");
    case EntryColumnKind::Meldedatum:
      return page_.data(DateTextToDisplay(store_.Getkey(id, u"Meldedatum"), dateFormat_));
    case EntryColumnKind::AmtlKz:
      return entry(id, u"AmtKennz");
    case EntryColumnKind::UKW:
      return entry(id, u"Ukw");
    case EntryColumnKind::Mail:
      return entry(id, u"Email");
    case EntryColumnKind::Faellig: {
      const double due = MeldegeldAmountDue(store_, id);
      dueTotal_ += due;
      return money(due);
    }
    case EntryColumnKind::Nachmeldung:
      return entry(id, u"Meldung_AdditionalCharge");
    case EntryColumnKind::Bezahlt: {
      double paid = 0;
      if (TryTextToFloat(NumberTextToLocal(store_.Getkey(id, u"Meldung_AmountPaid")), paid) != 0) {
        paid = 0;
      }
      paidTotal_ += paid;
      return money(paid);
    }
    case EntryColumnKind::TQRechnung: {
      const QString date = entry(id, u"Meldedatum", 0, 2);
      const QString number = entry(id, u"Meldedatum", 0, 3);
      return date.isEmpty() && number.isEmpty() ? QString() : date + QStringLiteral(" R-nr: ") + number;
    }
    case EntryColumnKind::Segelanweisung:
      return entry(id, u"Meldung_PickedUpInstructions");
    case EntryColumnKind::Kategorie:
      return entry(id, u"Meldung_FeeCategory");
    case EntryColumnKind::Wettfahrten:
      return page_.data(store_.TeilnahmeUebersicht(id, part_.groupId));
    case EntryColumnKind::Kaenguruh:
      return kangaroo;
    case EntryColumnKind::Team:
      return entry(id, u"Mannschaftskennung");
    case EntryColumnKind::Gruppen:
      return groupsCell(id);
    case EntryColumnKind::FreeField:
      return column.Name == u"freieSpalte" ? QString(44, u'_') : QString();
    case EntryColumnKind::Ranglistenplatz:
      return entry(id, u"Qualiplatz");
    case EntryColumnKind::Unterschrift:
      return {};
  }
  return {};
}

}  // namespace trg::core
