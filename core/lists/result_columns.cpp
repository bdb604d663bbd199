/*
 * Decides which columns a result or entry list shows and in what order. Catalogue reads the list
 * kind, the data options, the group's scoring method and the race switches from the ColumnContext
 * once. build then appends the columns in a fixed sequence: ID, the first column, the entry data,
 * the handicaps, the race columns, the series columns and the trailing columns. An asked column
 * order is applied to that sequence last. MaxCrewCount sizes the crew columns, and PrintRoleOf
 * tells the print plan how each kind fits into the printed blocks.
 */
#include "core/lists/result_columns.h"

#include "core/store/master_data.h"
#include "core/store/packed_value.h"
#include "core/store/race_file_lists.h"

#include <algorithm>

namespace trg::core {
namespace {

// The named columns right after the sail number, in the order asked for;
// the others keep their places.
std::vector<spaltentyp> inAskedOrder(std::vector<spaltentyp> columns, const QStringList& order) {
  // Columns without a command line name, or whose name is not in the order, get -1 and keep their
  // places.
  auto position = [&order](const spaltentyp& column) {
    const QString name = ColumnCliName(column.kind);
    return name.isEmpty() ? -1 : static_cast<int>(order.indexOf(name));
  };
  std::vector<spaltentyp> named;
  std::vector<spaltentyp> others;
  for (spaltentyp& column : columns) {
    (position(column) >= 0 ? named : others).push_back(std::move(column));
  }
  // The sort is stable, so columns sharing a name stay in build order: the crew columns all have
  // one name and keep 1, 2, 3.
  std::stable_sort(named.begin(), named.end(),
                   [&](const spaltentyp& a, const spaltentyp& b) { return position(a) < position(b); });
  const auto sail = std::find_if(others.begin(), others.end(),
                                 [](const spaltentyp& column) { return column.kind == ColumnKind::Segelnr; });
  // The named columns go right after the sail number, or at the end when no sail number column
  // exists. With the order "Club,Steuermann", ID, PL and Segelnr are followed by Club and
  // Steuermann, then the remaining columns.
  others.insert(sail == others.end() ? others.end() : sail + 1, named.begin(), named.end());
  return others;
}

class Catalogue {
 public:
  // normalSpecial_ excludes the finishing-times and handicaps-only calculations. noKangaroo_ is
  // the negation of MasterSwitchOnUnlessN for KanguruhStart in the listed race, and the time
  // columns need it true. groupMethod_ is empty for ungrouped lists.
  explicit Catalogue(const ColumnContext& context)
      : c_(context),
        f_(context.settings.fields),
        list_(context.settings.list),
        grouped_(!context.groupId.isEmpty()),
        classesOnly_(context.store.NurKlassenwertungen()),
        normalSpecial_(context.special != SpecialCalculation::FinishingTimes &&
                       context.special != SpecialCalculation::HandicapsOnly),
        noKangaroo_(!MasterSwitchOnUnlessN(context.store, u"KanguruhStart", context.settings.race)),
        groupMethod_(grouped_ ? context.store.Getkey(context.groupId, u"Wertungsart") : QString()) {}

  // The order of the calls below is the column order of the list, unless settings.columnOrder asks
  // for another.
  std::vector<spaltentyp> build() {
    add(u"ID", ColumnKind::ID, 0);
    addFirstColumn();
    addEntryColumns();
    addHandicapColumns();
    addRaceColumns();
    addSeriesColumns();
    addTrailingColumns();
    if (!c_.settings.columnOrder.isEmpty()) {
      return inAskedOrder(std::move(columns_), c_.settings.columnOrder);
    }
    return std::move(columns_);
  }

 private:
  bool is(ListKind kind) const { return list_ == kind; }
  bool raceList() const { return is(ListKind::Zieldurchgang) || is(ListKind::Wettfahrtergebnis); }
  bool seriesList() const { return is(ListKind::Gesamtergebnis) || is(ListKind::TeamErgebnis); }

  void add(QStringView name, ColumnKind kind, int width, int index = 0) {
    columns_.push_back(spaltentyp{name.toString(), width, 1, kind, index});
  }
  void add(const QString& name, ColumnKind kind, int width, int index = 0) {
    columns_.push_back(spaltentyp{name, width, 1, kind, index});
  }
  static QStringView heading(ColumnKind kind) { return EntryDataColumnOf(kind)->resultHeading; }
  // A column of the entry's own data, when its list option is on.
  void addData(ColumnKind kind, int width = 0) {
    // option is a pointer to a DataFields bool; the column takes its result heading from the same
    // table entry.
    if (f_.*EntryDataColumnOf(kind)->option) {
      add(heading(kind), kind, width);
    }
  }

  void addFirstColumn() {
    // The running number shows only on finish, IMS handicap and scratch lists with lfdNr on. Race
    // results start with their place and series lists with the series place; other lists get no
    // first column.
    if ((is(ListKind::Zieldurchgang) || is(ListKind::IMSHandicap) || is(ListKind::ScratchSheets)) && f_.lfdNr) {
      add(u"Laufende Nr", ColumnKind::LaufendeNr, 5);
    } else if (is(ListKind::Wettfahrtergebnis)) {
      add(u"PL", ColumnKind::RacePlace, 5);
    } else if (seriesList()) {
      add(u"G-PL", ColumnKind::SeriesPlace, 5);
    }
  }

  void addEntryColumns() {
    addData(ColumnKind::Flaggen, 1);
    addData(ColumnKind::Startnr);
    // The sail number is always added; an asked column order places its named columns after it.
    add(heading(ColumnKind::Segelnr), ColumnKind::Segelnr, 0);
    addData(ColumnKind::Bootsname);
    if (f_.referenceNo &&
        (MasterSwitch(c_.store, u"Zentral_ORCFunktionen") || MasterSwitch(c_.store, u"Zentral_IMSFunktionen"))) {
      add(heading(ColumnKind::Imsbrief), ColumnKind::Imsbrief, 0);
    }
    addData(ColumnKind::Steuermann);
    addData(ColumnKind::Akkreditierung);
    addData(ColumnKind::Jahrgang);
    addData(ColumnKind::Eigner);
    if (f_.crewColumns) {
      // One crew column per crew slot up to MaxCrewCount, with the slot number appended to the
      // heading and kept as the column index.
      const int crew = MaxCrewCount(c_.store);
      for (int n = 1; n <= crew; ++n) {
        add(heading(ColumnKind::Mannschaft).toString() + QString::number(n), ColumnKind::Mannschaft, 0, n);
      }
    }
    addData(ColumnKind::Bootsklasse);
    addData(ColumnKind::LoA);
    addData(ColumnKind::Schiffsfarbe);
    addData(ColumnKind::AmtlKz);
    addData(ColumnKind::UKW);
    addData(ColumnKind::Club);
    addData(ColumnKind::Clubnr);
    addData(ColumnKind::Clubname);
    addData(ColumnKind::Heimat);
    addData(ColumnKind::EMail);
    if (f_.racerCruiser && c_.raceMethod == u"IMS" && is(ListKind::Wettfahrtergebnis)) {
      add(heading(ColumnKind::RacerCruiser), ColumnKind::RacerCruiser, 3);
    }
  }

  void addHandicap(QStringView name) {
    // Widths: 8 for B.A.Z., 5 for YS, YS-ÖSV, DH and TCC/noSpi, 20 for the others.
    add(name, ColumnKind::Handicap,
        name == u"B.A.Z."                                                               ? 8
        : (name == u"YS" || name == u"YS-ÖSV" || name == u"DH" || name == u"TCC/noSpi") ? 5
                                                                                        : 20);
  }

  void addHandicapColumns() {
    // Ungrouped lists show the yardstick unless only classes are scored. With the per-method
    // option, only four list kinds show handicaps. After that the group's method picks its own
    // column, and YS and YS-ÖSV also appear under Class or the per-method option.
    if (!grouped_) {
      if (!classesOnly_) addHandicap(u"YS");
      return;
    }
    const bool perMethod = f_.handicapJeWertungsart;
    if (perMethod && !(is(ListKind::Wettfahrtergebnis) || is(ListKind::Gesamtergebnis) || is(ListKind::IMSHandicap) ||
                       is(ListKind::ScratchSheets))) {
      return;
    }
    const QString& m = groupMethod_;
    if (m == u"B.A.Z." && f_.faktorBAZ) addHandicap(u"B.A.Z.");
    if (f_.faktorYardstick && (perMethod || m == u"Yardstick" || m == u"Class")) addHandicap(u"YS");
    if (f_.faktorYardstickOesv && (perMethod || m == u"Yardstick ÖSV" || m == u"Class")) addHandicap(u"YS-ÖSV");
    if (m == u"TCF") addHandicap(u"TCF");
    if (m == u"Catstick") addHandicap(u"Catstick");
    if (m == u"DH") addHandicap(u"DH");
    if (m == u"IRC") addHandicap(u"TCC/noSpi");
    if (m == u"ORC") addHandicap(u"ORC-Club");
    if (m == u"IMS") addHandicap(u"GPH");
  }

  void addRaceColumns() {
    const bool raceResult = is(ListKind::Wettfahrtergebnis);
    // The times, marks and corrected times appear only on race results and not for classes-only
    // scoring. The finishing times column belongs to that special calculation. A kangaroo start
    // suppresses every time column.
    if (f_.gesegelteZeit && normalSpecial_ && raceResult && !classesOnly_ && noKangaroo_) {
      add(u"ges.Zeit", ColumnKind::GesZeit, 5);
    }
    if (c_.special == SpecialCalculation::FinishingTimes && !classesOnly_ && noKangaroo_) {
      add(u"Zielzeit", ColumnKind::Zielzeit, 5);
    }
    if (grouped_ && raceResult && f_.impwind && normalSpecial_ && !classesOnly_ && groupMethod_ != u"Class") {
      const QString handicap = c_.store.Getkey(c_.groupId, u"IMS-Handicap", c_.settings.race, 0);
      // Groups scored by Simple Offshore or Simple Inshore get no implied wind column.
      if (handicap != u"Simple Offshore" && handicap != u"Simple Inshore") {
        add(u"ImpWind", ColumnKind::ImpWind, 5);
      }
    }
    if ((f_.berechneteZeit || f_.gesegelteZeit) && raceResult && !classesOnly_ &&
        MasterSwitch(c_.store, u"Zentral_Tonnenwertung", c_.settings.race)) {
      add(u"Tonne", ColumnKind::Tonne, 5);
    }
    if (f_.berechneteZeit && raceResult && !classesOnly_ && noKangaroo_) {
      add(u"ber.Zeit", ColumnKind::BerZeit, 5);
    }
    if (f_.punkte && raceResult && normalSpecial_) {
      add(u"Punkte", ColumnKind::Punkte, 5);
    }
  }

  void addSeriesColumns() {
    // Team lists get no time columns. For each series race, i is the race's position in
    // seriesRaces, and seriesCell uses it to find the boat's result for that race. The totals
    // follow: G-PKT, then G-PL for series lists or T-PL for team lists.
    if (!seriesList() || c_.seriesRaces == nullptr) {
      return;
    }
    const bool series = is(ListKind::Gesamtergebnis);
    for (int i = 0; i < static_cast<int>(c_.seriesRaces->size()); ++i) {
      const QString label = RaceLabel(c_.store, (*c_.seriesRaces)[static_cast<std::size_t>(i)], c_.language);
      if (series && !classesOnly_) {
        if (f_.timesStacked && f_.gesegelteZeit) {
          add(QStringLiteral("ges/ber.Zeit(") + label + QStringLiteral(")"), ColumnKind::SeriesGesBerZeit, 5, i);
        } else {
          if (f_.gesegelteZeit)
            add(QStringLiteral("ges.Zeit(") + label + QStringLiteral(")"), ColumnKind::SeriesGesZeit, 5, i);
          if (f_.berechneteZeit)
            add(QStringLiteral("ber.Zeit(") + label + QStringLiteral(")"), ColumnKind::SeriesBerZeit, 5, i);
        }
      }
      if (f_.placesStacked) {
        if (f_.platz) add(QStringLiteral("PL/PKT(") + label + QStringLiteral(")"), ColumnKind::SeriesPLPKT, 5, i);
      } else {
        if (f_.platz) add(QStringLiteral("PL(") + label + QStringLiteral(")"), ColumnKind::SeriesPL, 5, i);
        if (f_.punkte) add(QStringLiteral("PKT(") + label + QStringLiteral(")"), ColumnKind::SeriesPKT, 5, i);
      }
    }
    add(u"G-PKT", ColumnKind::GPKT, 5);
    if (series) {
      add(u"G-PL", ColumnKind::GPL, 5);
    } else {
      add(u"T-PL", ColumnKind::TPL, 5);
    }
  }

  void addTrailingColumns() {
    // The heading carries the scaling value, such as "PKT-Nor.(100)".
    if (f_.bsvbNormierung) {
      add(QStringLiteral("PKT-Nor.(") + QString::number(f_.normierungWert) + QStringLiteral(")"), ColumnKind::Normiert,
          0);
    }
    addData(ColumnKind::Team);
    addData(ColumnKind::Gruppen);
    addData(ColumnKind::Ranglistenplatz, 3);
  }

  const ColumnContext& c_;
  const DataFields& f_;
  ListKind list_;
  bool grouped_;
  bool classesOnly_;
  bool normalSpecial_;
  bool noKangaroo_;
  QString groupMethod_;
  std::vector<spaltentyp> columns_;
};

}  // namespace

// Looks at the "M " sections and finds the highest crew index with a non-empty Vorschoter item.
// Each section is read from its last segment down, and only indexes above the highest found so far
// are checked. Four segments with index 3 empty and index 2 filled give 2. Index 0 never counts,
// and a file without such sections gives 0.
int MaxCrewCount(const TData_RaceFile& store) {
  int highest = 0;
  for (const QString& section : store.document().sectionNames()) {
    if (!section.startsWith(u"M ")) {
      continue;
    }
    const QString* raw = store.document().value(section, u"Vorschoter");
    if (raw == nullptr) {
      continue;
    }
    const QStringList segments = raw->split(kSegmentSeparator);
    for (int k = static_cast<int>(segments.size()) - 1; k > highest; --k) {
      if (!store.Getkey(section, u"Vorschoter", k, 0).isEmpty()) {
        highest = k;
        break;
      }
    }
  }
  return highest;
}

std::vector<spaltentyp> ResultColumns(const ColumnContext& context) { return Catalogue(context).build(); }

// Place, sail number, boat name and helm repeat in every printed block, and the series race
// columns form the race blocks. Every other kind is Info or Total, as the caller's afterRaces
// says.
PrintColumn::Role PrintRoleOf(ColumnKind kind, bool afterRaces) {
  switch (kind) {
    case ColumnKind::LaufendeNr:
    case ColumnKind::RacePlace:
    case ColumnKind::SeriesPlace:
    case ColumnKind::Segelnr:
    case ColumnKind::Bootsname:
    case ColumnKind::Steuermann:
      return PrintColumn::Role::Repeated;
    case ColumnKind::SeriesGesZeit:
    case ColumnKind::SeriesBerZeit:
    case ColumnKind::SeriesGesBerZeit:
    case ColumnKind::SeriesPL:
    case ColumnKind::SeriesPKT:
    case ColumnKind::SeriesPLPKT:
      return PrintColumn::Role::Race;
    default:
      return afterRaces ? PrintColumn::Role::Total : PrintColumn::Role::Info;
  }
}

}  // namespace trg::core
