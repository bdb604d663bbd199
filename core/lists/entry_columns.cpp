/*
 * Decides which columns an entry-list table has and what text each cell holds. Catalogue goes
 * through a fixed column order and adds a column only when its data-field box, a master-data
 * switch or a list setting asks for it. The handicap columns depend on whether the part has a
 * group and on that group's scoring method. EntryCells is made once per table: for each cell it
 * asks the shared entry data cells (data_) first and uses its own per-kind cases only when they
 * give nothing. While it makes the due and paid cells it adds up their amounts, so its totals
 * cover only the cells made so far.
 */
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
#include "core/store/group_ids.h"
#include "core/store/packed_items.h"

#include <QLocale>

#include <algorithm>

namespace trg::core {
namespace {

// The header a group's scoring method gives its one handicap column.
QString handicapOfMethod(const QString& method) {
  // Maps a scoring method to its column header, e.g. "IRC" gives "TCC" and "IMS" gives "ORCint"; a
  // method not in the table gives an empty header, which addHandicaps takes as no column.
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

// Holds references to the store, settings and part, so these must outlive it; EntryColumns uses it
// as a temporary, and build moves columns_ out, so each object builds once.
class Catalogue {
 public:
  Catalogue(const TData_RaceFile& store, const ListViewSettings& settings, const EntryListPart& part)
      : store_(store), s_(settings), f_(settings.fields), part_(part) {}

  std::vector<EntryColumn> build() {
    // The order of the add calls is the table's left-to-right order; the ID column always comes
    // first, and the list writer skips it when writing header and cells.
    add(u"ID", ColumnKind::ID);
    if (f_.lfdNr) add(u"Lfnr", ColumnKind::LaufendeNr);
    addData(ColumnKind::Startnr);
    addData(ColumnKind::Flaggen);
    add(heading(ColumnKind::Segelnr), ColumnKind::Segelnr);
    addData(ColumnKind::Bootsname);
    // The reference-number column also needs the ORC or IMS central functions switched on in
    // master data.
    if (f_.referenceNo &&
        (MasterSwitch(store_, u"Zentral_ORCFunktionen") || MasterSwitch(store_, u"Zentral_IMSFunktionen"))) {
      add(heading(ColumnKind::Imsbrief), ColumnKind::Imsbrief);
    }
    addData(ColumnKind::Steuermann);
    addData(ColumnKind::Akkreditierung);
    addData(ColumnKind::Jahrgang);
    addData(ColumnKind::Eigner);
    if (f_.crewColumns) {
      // One column per crew place up to the largest crew in the store; with a crew count of 3 this
      // adds the crew heading followed by 1, 2 and 3, with the number as the column index.
      const int crew = MaxCrewCount(store_);
      for (int n = 1; n <= crew; ++n) {
        add(heading(ColumnKind::Mannschaft).toString() + QString::number(n), ColumnKind::Mannschaft, n);
      }
    }
    addData(ColumnKind::Bootsklasse);
    addData(ColumnKind::LoA);
    addData(ColumnKind::Schiffsfarbe);
    // Only a group's table has a scoring method; the all-entries table passes an empty one.
    const QString method = part_.groupId.isEmpty() ? QString() : store_.Getkey(part_.groupId, u"Wertungsart");
    // Never in a kangaroo list; in a group's table only when that group is scored by IMS.
    if (f_.imsRacerCruiser && !s_.kangaroo && (part_.groupId.isEmpty() || method == u"IMS")) {
      add(heading(ColumnKind::RacerCruiser), ColumnKind::RacerCruiser);
    }
    addHandicaps(method);
    addData(ColumnKind::Club);
    addData(ColumnKind::Clubnr);
    addData(ColumnKind::Clubname);
    addData(ColumnKind::Heimat);
    if (f_.meldedatum) add(u"Meldedatum", ColumnKind::Meldedatum);
    addData(ColumnKind::AmtlKz);
    addData(ColumnKind::UKW);
    addData(ColumnKind::EMail);
    if (f_.faellig) add(u"Fällig", ColumnKind::Faellig);
    if (f_.nachmeldung) add(u"Nachmeldung", ColumnKind::Nachmeldung);
    if (f_.bezahlt) add(u"Bezahlt", ColumnKind::Bezahlt);
    if (f_.tqRechnung) add(u"TQ Rechnung", ColumnKind::TQRechnung);
    if (f_.segelanweisung) add(u"Segelanweisung", ColumnKind::Segelanweisung);
    if (f_.kategorie) add(u"Kategorie", ColumnKind::Kategorie);
    if (f_.teilnahme) add(u"Wettfahrten", ColumnKind::Wettfahrten);
    if (s_.kangaroo) add(u"Kaenguruh Startzeit", ColumnKind::Kaenguruh);
    addData(ColumnKind::Team);
    addData(ColumnKind::Gruppen);
    // Six free fields; a field gets a column only when it has a name, and its position i goes to
    // the cell as index.
    for (int i = 0; i < 6; ++i) {
      const QString& name = f_.freeFields[static_cast<std::size_t>(i)];
      if (!name.isEmpty()) {
        add(name, ColumnKind::FreeField, i);
      }
    }
    addData(ColumnKind::Ranglistenplatz);
    if (s_.page.haftung) add(u"Unterschrift", ColumnKind::Unterschrift);
    return std::move(columns_);
  }

 private:
  void add(QStringView name, ColumnKind kind, int index = 0) { columns_.push_back({name.toString(), kind, index}); }
  void add(const QString& name, ColumnKind kind, int index = 0) { columns_.push_back({name, kind, index}); }
  static QStringView heading(ColumnKind kind) { return EntryDataColumnOf(kind)->entryHeading; }
  // A column of the entry's own data, when its list option is on.
  void addData(ColumnKind kind) {
    // option is a pointer to a DataFields member, so this reads the box for this column from the
    // list's data fields.
    if (f_.*EntryDataColumnOf(kind)->option) {
      add(heading(kind), kind);
    }
  }

  void addHandicaps(const QString& method) {
    // No handicap column when the store scores classes only; a group's table gets at most the one
    // its method names, while the all-entries table gets one for each option that is on.
    if (store_.NurKlassenwertungen()) {
      return;
    }
    if (!part_.groupId.isEmpty()) {
      const QString header = handicapOfMethod(method);
      if (!header.isEmpty()) {
        add(header, ColumnKind::Handicap);
      }
      return;
    }
    const bool perMethod = f_.handicapJeWertungsart;
    // Both yardstick columns have the kind Handicap, so handicapCell tells them apart by their
    // header text.
    if ((perMethod && MasterSwitch(store_, u"Zentral_YSZFunktionen", 0, 0)) || f_.faktorYardstick)
      add(u"YS", ColumnKind::Handicap);
    if ((perMethod && MasterSwitch(store_, u"Zentral_YSZFunktionen", 0, 1)) || f_.faktorYardstickOesv) {
      add(u"YS-ÖSV", ColumnKind::Handicap);
    }
    if (f_.faktorBAZ) add(u"B.A.Z.", ColumnKind::Handicap);
    if (f_.faktorTCF) add(u"TCF", ColumnKind::Handicap);
    if (f_.faktorORC) add(u"ORC-Club", ColumnKind::Handicap);
    if (f_.faktorIMS) add(u"ORCint", ColumnKind::Handicap);
  }

  const TData_RaceFile& store_;
  const ListViewSettings& s_;
  const DataFields& f_;
  const EntryListPart& part_;
  std::vector<EntryColumn> columns_;
};

// N(x, d): the system's number form with thousands separators.
QString number(double value, int decimals) { return QLocale().toString(value, 'f', decimals); }

// Three certificate values for low, medium and high wind, three decimals each; 0.812, 0.905 and
// 0.951 give "0.812 / 0.905 / 0.951" in an English locale. Set 0 is read for the offshore kinds
// and 1 for the inshore ones.
QString triple(const TData_RaceFile& store, const QString& id, int set) {
  QStringList values;
  for (const TripleNumberWind wind : {TripleNumberWind::Low, TripleNumberWind::Medium, TripleNumberWind::High}) {
    values.append(number(CertificateTripleToD(store, id, set, wind), 3));
  }
  return values.join(QStringLiteral(" / "));
}

QString performanceLine(const TData_RaceFile& store, const QString& id, int selector) {
  // Time factor with three decimals and distance factor with one; 612.3456 and 45.67 give "612.346
  // / 45.7" in an English locale.
  const PerformanceLineFactors line = CertificatePLS(store, id, selector);
  return number(line.timeFactor, 3) + QStringLiteral(" / ") + number(line.distanceFactor, 1);
}

}  // namespace

std::vector<EntryColumn> EntryColumns(const TData_RaceFile& store, const ListViewSettings& settings,
                                      const EntryListPart& part) {
  return Catalogue(store, settings, part).build();
}

// The heading of each of these columns is centred by the same test, so it lines up with its
// values.
bool CentredEntryColumn(const EntryColumn& column) {
  switch (column.kind) {
    case ColumnKind::Flaggen:
    case ColumnKind::Faellig:
    case ColumnKind::Nachmeldung:
    case ColumnKind::Bezahlt:
    case ColumnKind::TQRechnung:
    case ColumnKind::Segelanweisung:
    case ColumnKind::Kategorie:
      return true;
    default:
      return false;
  }
}

QString EntryCells::money(double amount) const {
  // Formatted with the object's locale and its currency symbol, then escaped by the page like any
  // other cell.
  return page_.data(locale_.toCurrencyString(amount, currencySymbol_, 2));
}

// certificateRace_ is read from part_, because part was moved into it; a part without a race reads
// race 1. locale_ is declared before currencySymbol_, so it exists when the symbol is taken from
// it.
EntryCells::EntryCells(const TData_RaceFile& store, const ListPage& page, EntryListPart part)
    : store_(store),
      page_(page),
      part_(std::move(part)),
      certificateRace_(part_.race > 0 ? part_.race : 1),
      dateFormat_(store.Getkey(kMasterDataSection, u"DateFormat")),
      currencySymbol_(locale_.currencySymbol()),
      data_(store, page) {}

QString EntryCells::entry(const QString& id, QStringView key, int idx1, int idx2) const {
  return page_.data(store_.Getkey(id, key, idx1, idx2));
}

// Starts from the helm and crew cell of the shared data and appends the address and the phone
// numbers when their boxes are on.
QString EntryCells::helmCell(const QString& id) const {
  const DataFields& f = page_.settings().fields;
  // The office's address list: in a CSV file every part of the address is
  // a field of its own, and a page leaves out an empty address line; the
  // result lists keep one compact line.
  QString text = data_.helmAndCrew(id);
  // With "1" the owner's name goes with the address; otherwise CSV names the helm and a page names
  // nobody.
  const bool ownersAddress = store_.Getkey(id, u"ZuordnungAdresse") == u"1";
  const QString address[] = {entry(id, u"Strasse"), entry(id, u"PLZ"), entry(id, u"Ort"), entry(id, u"Land")};
  // A page shows no empty address line; a CSV file keeps its fields.
  const bool noAddress =
      std::all_of(std::begin(address), std::end(address), [](const QString& part) { return part.trimmed().isEmpty(); });
  // In CSV the name and all four address parts become fields of their own, even empty ones, so
  // every row has the same number of fields.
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
    // On a page the phone line is left out when both numbers are blank; CSV always writes both
    // labels.
    if (page_.csv() || !(phone + mobile).trimmed().isEmpty()) {
      text += sep() + QStringLiteral("Tel: ") + phone + gap + QStringLiteral("Mobil: ") + mobile;
    }
  }
  return text;
}

QString EntryCells::accreditationCell(const QString& id) const {
  const QString national = store_.Getkey(id, u"CrewAkreditierungen");
  const QString isaf = store_.Getkey(id, u"CrewAkreditierungenISAF");
  // With an ISAF licence the two are joined, e.g. "GER 123" and "X1" give "GER 123/ X1"; without
  // one only the trimmed national licence is shown. The crew's lines follow.
  const QString text = isaf.isEmpty() ? national.trimmed() : (national + QStringLiteral("/ ") + isaf).trimmed();
  return page_.data(text) + data_.crewLines(id, u"CrewAkreditierungen", true);
}

QString EntryCells::orcFleetCell(const QString& id) const {
  // With the cdl box on, certificate value 3 with two decimals; otherwise value 0 with one
  // decimal.
  return page_.settings().fields.cdl ? number(CertificateToD(store_, id, 3), 2)
                                     : number(CertificateToD(store_, id, 0), 1);
}

QString EntryCells::orcClubCell(const QString& id) const {
  // The calculation kind is the group's setting for certificateRace_; an unknown or empty kind
  // gives an empty cell.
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
  // The triple kinds are answered whatever the method; the other kinds pick selector 1, 0 or 2,
  // and -1 for any other text.
  const QString kind = store_.Getkey(part_.groupId, u"IMS-Handicap", certificateRace_, 0);
  const QString method = store_.Getkey(part_.groupId, u"IMS_Calculation_Method", certificateRace_, 0);
  if (kind == u"TripleNumber Offshore") return triple(store_, id, 0);
  if (kind == u"TripleNumber Inshore") return triple(store_, id, 1);
  const int selector = kind == u"Simple Inshore"    ? 1
                       : kind == u"Simple Offshore" ? 0
                       : kind == u"Doublehanded"    ? 2
                                                    : -1;
  // Time-on-time needs a known kind; e.g. "Simple Offshore" gives selector 0 and the time-on-time
  // factor with four decimals.
  if (method == u"time-on-time") {
    return selector < 0 ? QString() : number(CertificateToT(store_, id, selector), 4);
  }
  // Any method starting with time-on-distance shows the performance line of the kind, or the fleet
  // cell when the kind is unknown; other methods give an empty cell.
  if (method.startsWith(u"time-on-distance")) {
    return selector < 0 ? orcFleetCell(id) : performanceLine(store_, id, selector);
  }
  return {};
}

QString EntryCells::handicapCell(const QString& header, const QString& id) const {
  // Every handicap column has the kind Handicap, so the header text chosen by Catalogue decides
  // which value is shown.
  if (header == u"YS") return entry(id, u"Yardstick", 0, 0);
  if (header == u"YS-ÖSV") return entry(id, u"Yardstick", 0, 1);
  if (header == u"B.A.Z.") return entry(id, u"B.A.Z.");
  if (header == u"TCF") return entry(id, u"TCFScoringFactor");
  // The calculation kinds are the group's for a race, as for the ORC cells:
  // the columns only stand in a group's table.
  if (header == u"TCC") {
    const QString kind = store_.Getkey(part_.groupId, u"IRC-Berechnungsart", certificateRace_, 0);
    // "normal" and "short handed" pick their fields; any other kind, an empty one included, reads
    // the non-spinnaker value.
    return entry(id, kind == u"normal"         ? u"IRCbrief_TCC"
                     : kind == u"short handed" ? u"IRCbrief_Short_Handed"
                                               : u"IRCbrief_TCCNonspi");
  }
  if (header == u"DH") {
    return store_.Getkey(part_.groupId, u"DH-Berechnungsart", certificateRace_, 0) == u"time-on-time"
               ? entry(id, u"Dansk-TOT")
               : entry(id, u"Dansk-TOD");
  }
  if (header == u"Catstick") {
    return entry(id, u"Catstick", 1) + QStringLiteral("/") + entry(id, u"Catstick", 2) + QStringLiteral("/") +
           entry(id, u"Catstick", 3);
  }
  // The certificate reads below can throw ERaceCalculationError; the catch turns that into an
  // empty cell.
  try {
    // In the all-entries table any header not matched above shows the fleet cell.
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
  const QStringList groups = GroupIdsOf(store_, id);
  if (groups.isEmpty()) {
    return {};
  }
  // The boat's first group, unless the list is grouped by special race; then it is the first of
  // its groups that sails the part's race, and the first group when none does.
  QString chosen = groups.front();
  if (page_.settings().grouping == Grouping::SpezWettfahrt) {
    for (const QString& group : groups) {
      if (GroupSailsRace(store_, group, part_.race)) {
        chosen = group;
        break;
      }
    }
  }
  return entry(chosen, u"Name");
}

QString EntryCells::cell(const EntryColumn& column, const QString& id, int rowNumber, const QString& kangaroo) const {
  // Shared entry-data cells win over the cases below.
  if (const auto shared = data_.cell(column.kind, id, column.index)) {
    return *shared;
  }
  switch (column.kind) {
    case ColumnKind::LaufendeNr:
      return QString::number(rowNumber);
    case ColumnKind::Steuermann:
      return helmCell(id);
    case ColumnKind::Akkreditierung:
      return accreditationCell(id);
    case ColumnKind::RacerCruiser:
      // One letter: the entry list is a check list, not a result.
      return entry(id, u"Imsbrief_YachtTyp").left(1);
    case ColumnKind::Handicap:
      return handicapCell(column.Name, id);
    case ColumnKind::Gruppen:
      return groupsCell(id);
    case ColumnKind::Meldedatum:
      return page_.data(DateTextToDisplay(store_.Getkey(id, u"Meldedatum"), dateFormat_));
    // Each call adds to the running sums, so each cell must be made exactly once per row for the
    // totals to be right.
    case ColumnKind::Faellig: {
      const double due = MeldegeldAmountDue(store_, id);
      dueTotal_ += due;
      return money(due);
    }
    case ColumnKind::Nachmeldung:
      return entry(id, u"Meldung_AdditionalCharge");
    case ColumnKind::Bezahlt: {
      double paid = 0;
      // A paid amount that does not parse counts as 0, both in the cell and in the total.
      if (TryTextToFloat(NumberTextToLocal(store_.Getkey(id, u"Meldung_AmountPaid")), paid) != 0) {
        paid = 0;
      }
      paidTotal_ += paid;
      return money(paid);
    }
    case ColumnKind::TQRechnung: {
      // Invoice date and number are kept under Meldedatum with second index 2 and 3; the cell
      // stays empty only when both are empty, e.g. "D" and "17" give "D R-nr: 17".
      const QString date = entry(id, u"Meldedatum", 0, 2);
      const QString number = entry(id, u"Meldedatum", 0, 3);
      return date.isEmpty() && number.isEmpty() ? QString() : date + QStringLiteral(" R-nr: ") + number;
    }
    case ColumnKind::Segelanweisung:
      return entry(id, u"Meldung_PickedUpInstructions");
    case ColumnKind::Kategorie:
      return entry(id, u"Meldung_FeeCategory");
    case ColumnKind::Wettfahrten:
      return page_.data(store_.TeilnahmeUebersicht(id, part_.groupId));
    case ColumnKind::Kaenguruh:
      return kangaroo;
    case ColumnKind::FreeField:
      // Only reached when the shared cells give nothing: a column named "freieSpalte" gets a line
      // of 44 underscores to write on, any other one stays empty.
      return column.Name == u"freieSpalte" ? QString(44, u'_') : QString();
    default:
      return {};
  }
}

}  // namespace trg::core
