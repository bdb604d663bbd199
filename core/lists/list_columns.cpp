/*
 * Keeps the table of entry-data columns, each kind with its option flag, the key it reads and two
 * texts, and answers lookups on it. EntryDataCells fills one cell per kind and entry. A few kinds
 * are composed in code, the rest read the table's key, and every stored text passes the page's
 * data escaping. Crew values are added below the helm's value, each after a cell break.
 */
#include "core/lists/list_columns.h"

#include "core/entries/entry_record.h"
#include "core/lists/list_options.h"
#include "core/store/master_data.h"
#include "core/store/packed_items.h"

#include <algorithm>

namespace trg::core {
namespace {

using F = DataFields;
using enum ColumnKind;

// Crew members are read until the first empty one; a file cannot hold more.
constexpr int kMaxCrew = 100;

// A row with an empty key gets no value from cell unless cell handles that kind itself.
constexpr EntryDataColumn kEntryData[] = {
    {Flaggen, &F::flaggen, {}, u"Flaggen", u"Flaggen"},
    {Startnr, &F::startnr, u"StartNr", u"Startnr", u"Startnr"},
    {Segelnr, nullptr, {}, u"Segelnr", u"Segelnr"},
    {Bootsname, &F::bootsname, u"Bootsname", u"Bootsname", u"Bootsname"},
    {Imsbrief, &F::referenceNo, u"Imsbrief_referenceNo", u"Imsbrief", u"Imsbrief"},
    {Steuermann, &F::steuermann, {}, u"Steuermann/-frau", u"Steuermann/-frau"},
    {Akkreditierung, &F::akkreditierung, {}, u"Akkredtierng", u"Akkreditierung"},
    {Jahrgang, &F::jahrgang, {}, u"Jahrgang", u"Jahrgang"},
    {Eigner, &F::eigner, u"Eigner", u"Eigner", u"Eigner"},
    {Mannschaft, &F::crewColumns, u"Vorschoter", u"Mannschaft", u"Mannschaft"},
    {Bootsklasse, &F::bootsklasse, u"Bootsklasse", u"Bootsklasse", u"Bootsklasse"},
    {LoA, &F::loa, u"Bootslaenge", u"LoA", u"LoA"},
    {Schiffsfarbe, &F::schiffsfarbe, u"Bootsfarbe", u"Schiffsfarbe", u"Schiffsfarbe"},
    {AmtlKz, &F::amtlKz, u"AmtKennz", u"amtl. Kz", u"amtl- Kz"},
    {UKW, &F::ukw, u"Ukw", u"UKW", u"UKW"},
    {Club, &F::club, {}, u"Club", u"Club"},
    {Clubnr, &F::clubNr, {}, u"Clubno", u"Clubnr"},
    {Clubname, &F::clubLang, u"ClubLangname", u"Clubname", u"Clubname"},
    {Heimat, &F::heimat, u"Herkunft", u"Heimat/Home", u"Heimat/Home"},
    {EMail, &F::email, u"Email", u"Mail", u"eMail"},
    {RacerCruiser, nullptr, {}, u"R/C", u"R/C"},
    {Handicap, nullptr, {}, {}, {}},
    {Team, &F::teamzuordnung, u"Mannschaftskennung", u"Team", u"Team"},
    {Gruppen, &F::gruppenzuordnung, {}, u"Gruppen", u"Gruppen"},
    {Ranglistenplatz, &F::ranglistenplatz, u"Qualiplatz", u"Ranglistenplatz", u"Ranglistenplatz"},
};

}  // namespace

std::span<const EntryDataColumn> EntryDataColumns() { return kEntryData; }

const EntryDataColumn* EntryDataColumnOf(ColumnKind kind) {
  const auto found =
      std::find_if(std::begin(kEntryData), std::end(kEntryData), [kind](const auto& row) { return row.kind == kind; });
  // A kind absent from the table gives null, which MayBeLeftOut and cell take as no entry-data
  // column.
  return found == std::end(kEntryData) ? nullptr : &*found;
}

bool MayBeLeftOut(ColumnKind kind) {
  // Flags and sail number always stay; the other table kinds and three more kinds may be dropped.
  if (kind == Flaggen || kind == Segelnr) {
    return false;
  }
  return EntryDataColumnOf(kind) != nullptr || kind == Meldedatum || kind == ImpWind || kind == Tonne;
}

QString ColumnCliName(ColumnKind kind) {
  const EntryDataColumn* column = EntryDataColumnOf(kind);
  // Kinds without an option member (Segelnr, RacerCruiser, Handicap) have no command-line name.
  if (column == nullptr || column->option == nullptr) {
    return {};
  }
  for (const ListOption& option : ListOptions()) {
    // Only bool options are compared, and the first whose member pointer matches the column's
    // gives the name.
    const auto* member = std::get_if<bool DataFields::*>(&option.member);
    if (member != nullptr && *member == column->option) {
      return option.cli.name.toString();
    }
  }
  return {};
}

EntryDataCells::EntryDataCells(const TData_RaceFile& store, const ListPage& page)
    : store_(store),
      page_(page),
      crewKept_(MasterSwitch(store, u"Zentral_Vorschoter")),
      flags_(page.environment().programFolder) {}

QString EntryDataCells::entry(const QString& id, QStringView key) const { return page_.data(store_.Getkey(id, key)); }

QString EntryDataCells::crewLines(const QString& id, QStringView key, bool trimmed) const {
  const DataFields& f = page_.settings().fields;
  QString text;
  // Crew years and clubs line up with the crew names below the helm;
  // without the helm column they would stand unexplained.
  if (!f.crewBelowHelm || !crewKept_ || (key != u"Vorschoter" && !f.steuermann)) {
    return text;
  }
  const PackedItems members(store_, id, key);
  // Counting starts at 1, and at kMaxCrew the loop stops even without an empty member.
  for (int n = 1; n <= kMaxCrew; ++n) {
    const QStringView member = members.at(n, 0);
    // "," is what a crew member without either name is kept as.
    if (member.isEmpty() || member.trimmed() == u",") {
      break;
    }
    // Each member gets its own line after a cell break: for example, two crew give value, break,
    // first, break, second.
    text += page_.cellBreak() + page_.data((trimmed ? member.trimmed() : member).toString());
  }
  return text;
}

QString EntryDataCells::helmAndCrew(const QString& id) const {
  const DataFields& f = page_.settings().fields;
  // The owner stands in only when asked, when the owner column is not shown anyway, and when no
  // helm is stored.
  const bool byOwner = f.steuermannErsetzen && !f.eigner && store_.Getkey(id, u"Steuermann").isEmpty();
  return (byOwner ? entry(id, u"Eigner") : page_.data(HelmListName(store_, id))) + crewLines(id, u"Vorschoter");
}

std::optional<QString> EntryDataCells::cell(ColumnKind kind, const QString& id, int index) const {
  if (kind == Flaggen) {
    // A CSV file gets an empty flag cell, while a page gets the <img> tag cached per nation.
    return page_.csv() ? QString() : flags_.picture(store_.Getkey(id, u"Nation"));
  }
  if (kind == Jahrgang) {
    return entry(id, u"SteuermannJG") + crewLines(id, u"VorschoterJG");
  }
  if (kind == Club) {
    return entry(id, u"ClubKz") + crewLines(id, u"VorschoterClubKz");
  }
  if (kind == Clubnr) {
    return entry(id, u"Club") + crewLines(id, u"VorschoterClub");
  }
  if (kind == Segelnr) {
    // nurSegelnr chooses the bare sail number over the one with the nation.
    return page_.data(store_.Getkey(id, page_.settings().fields.nurSegelnr ? u"SegelNr" : u"Nat+Segelnr"));
  }
  const EntryDataColumn* column = EntryDataColumnOf(kind);
  if (column == nullptr || column->key.isEmpty()) {
    return std::nullopt;
  }
  // Only Mannschaft passes index as the first position into the key; every other column reads
  // position 0, 0.
  return page_.data(store_.Getkey(id, column->key, kind == Mannschaft ? index : 0, 0));
}

}  // namespace trg::core
