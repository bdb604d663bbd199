/*
 * Builds the entry editor's list and table. EntrySortChoices assembles the sort choices from the
 * editor view's switches, and EntrySortAt picks one by position. BuildEntryLines asks
 * TData_Meldeliste for a group's ids, filtered by the search text and sorted by that choice's key,
 * and gives each id a line text from EntryLineText. EntryTableColumns chooses the table's columns
 * from the field switches and the view, and EntryTableCell reads each cell. The chosen sort also
 * shapes the table: its caption adds the Team or IRC column.
 */
#include "core/entries/entry_list.h"

#include "core/base/trg_datetime.h"
#include "core/entries/entry_record.h"
#include "core/store/certificate_records.h"
#include "core/store/master_data.h"
#include "core/store/packed_value.h"
#include "core/store/race_file_lists.h"

namespace trg::core {
namespace {

using Extra = EntryLineExtra;

// The helper fills only caption, sort key, extra kind and extra key; sortIdx1 keeps the struct's
// default unless it is set afterwards.
EntrySortChoice choice(const QString& caption, const QString& key, Extra extra = Extra::None,
                       const QString& extraKey = {}) {
  return {caption, key, extra, extraKey};
}

}  // namespace

std::vector<EntrySortChoice> EntrySortChoices(const TData_RaceFile& store, bool tableView) {
  const QString sail = QStringLiteral("Nat+Segelnr");
  // These six choices are always present, so the list is never empty. The later ones depend on the
  // view, so the same index can name a different choice once the switches change.
  std::vector<EntrySortChoice> choices = {
      choice(QStringLiteral("Nation  Segelnr."), sail),
      choice(QStringLiteral("Segelnr."), QStringLiteral("SegelNr")),
      choice(QStringLiteral("Steuermann/-frau"), QStringLiteral("Steuermann"), Extra::Helm),
      choice(QStringLiteral("Bootsklasse"), QStringLiteral("Bootsklasse"), Extra::Key, QStringLiteral("Bootsklasse")),
      choice(QStringLiteral("Bootsname"), QStringLiteral("Bootsname"), Extra::Key, QStringLiteral("Bootsname")),
      choice(QStringLiteral("Startnr"), QStringLiteral("StartNr"), Extra::Key, QStringLiteral("StartNr")),
  };
  const EntryEditorView view = ReadEntryEditorView(store);
  if (view.teams) {
    // Team sorting joins the team id and the sail number with kSegmentSeparator, so boats of one
    // team stay in sail number order.
    choices.push_back(choice(QStringLiteral("Team"),
                             QStringLiteral("Mannschaftskennung") + kSegmentSeparator + QStringLiteral("SegelNr")));
  }
  // Without handicaps no rating choice is offered, whatever the rating switches say.
  if (!view.handicaps) {
    return choices;
  }
  if (view.yardstick) {
    choices.push_back(
        choice(QStringLiteral("Yardstick"), QStringLiteral("Yardstick"), Extra::Key, QStringLiteral("Yardstick")));
  }
  // Boats of one number stay in sail number order.
  const QString thenSail = kSegmentSeparator + sail;
  if (view.yardstickOesv) {
    EntrySortChoice federation = choice(QStringLiteral("Yardstick-ÖSV"), QStringLiteral("Yardstick") + thenSail);
    // This choice sorts on the same "Yardstick" key as the plain one but reads index 1 of it.
    federation.sortIdx1 = 1;
    choices.push_back(federation);
  }
  if (view.tcf) {
    choices.push_back(choice(QStringLiteral("TCF"), QStringLiteral("TCFScoringFactor")));
  }
  if (view.irc) {
    choices.push_back(choice(QStringLiteral("IRC"), QStringLiteral("IRCbrief_TCC") + thenSail));
  }
  // The ORCint GP choice is offered only in the table view, not in the plain list.
  if (tableView && view.orc) {
    choices.push_back(choice(QStringLiteral("ORCint GP"), QStringLiteral("Imsbrief_gp")));
  }
  if (view.dh) {
    choices.push_back(choice(QStringLiteral("DH ToD"), QStringLiteral("Dansk-TOD")));
    choices.push_back(choice(QStringLiteral("DH ToT"), QStringLiteral("Dansk-TOT")));
  }
  if (view.catstick) {
    choices.push_back(choice(QStringLiteral("Catstick LW"), QStringLiteral("CatstickInvertedSorting")));
  }
  return choices;
}

EntrySortChoice EntrySortAt(const TData_RaceFile& store, int index, bool tableView) {
  const std::vector<EntrySortChoice> choices = EntrySortChoices(store, tableView);
  // An index out of range falls back to the first choice, "Nation  Segelnr.".
  return index >= 0 && index < static_cast<int>(choices.size()) ? choices[index] : choices.front();
}

QString EntryLineText(const TData_RaceFile& store, const QString& id, const EntrySortChoice& sort) {
  switch (sort.extra) {
    case Extra::Helm:
      return HelmDisplayName(store, id);
    case Extra::Key:
      // The sail number and the extra key's value are joined by ";". For example, "GER 123" with
      // Bootsname "Aurora" gives "GER 123;Aurora".
      return store.Getkey(id, u"Nat+Segelnr") + u';' + store.Getkey(id, sort.extraKey);
    case Extra::None:
      break;
  }
  return store.Getkey(id, u"Nat+Segelnr");
}

std::vector<EntryLine> BuildEntryLines(const TData_RaceFile& store, const QString& groupId, const QString& search,
                                       const EntrySortChoice& sort) {
  TData_Meldeliste list(store);
  // The group, the search text and the choice's key and first index decide the result; the other
  // arguments stay empty, false or 0.
  list.GetMeldeliste(groupId, {}, {}, search, false, sort.sortKey, sort.sortIdx1, 0);
  std::vector<EntryLine> lines;
  lines.reserve(list.ids().size());
  for (const QString& id : list.ids()) {
    lines.push_back({id, EntryLineText(store, id, sort)});
  }
  return lines;
}

std::vector<EntryTableColumn> EntryTableColumns(const TData_RaceFile& store, const EntrySortChoice& sort) {
  const auto on = [&store](EntryFieldSwitch id) { return ReadEntryFieldSwitch(store, id); };
  std::vector<EntryTableColumn> columns;
  // A column is added only when shown, in the order of the calls below, which is the table's
  // left-to-right order.
  const auto add = [&columns](bool shown, const QString& header, const QString& key, int idx1 = 0, int idx2 = 0) {
    if (shown) {
      columns.push_back({header, key, idx1, idx2});
    }
  };
  using Sw = EntryFieldSwitch;
  add(on(Sw::StartNr), QStringLiteral("Startnr"), QStringLiteral("StartNr"));
  add(true, QStringLiteral("Nation  Segelnr."), QStringLiteral("Nation"));
  add(true, QStringLiteral("Segelnr."), QStringLiteral("SegelNr"));
  add(on(Sw::BoatName), QStringLiteral("Bootsname"), QStringLiteral("Bootsname"));
  // An empty key marks the helm column, which EntryTableCell fills with HelmDisplayName.
  add(true, QStringLiteral("Steuermann/-frau"), QString());
  add(on(Sw::BoatClass), QStringLiteral("Bootsklasse"), QStringLiteral("Bootsklasse"));
  // The Team and IRC columns follow the chosen sort, not a field switch. These caption texts must
  // match the ones in EntrySortChoices.
  add(sort.caption == u"Team", QStringLiteral("Team"), QStringLiteral("Mannschaftskennung"));
  const EntryEditorView view = ReadEntryEditorView(store);
  add(on(Sw::ColumnYardstick) && view.yardstick, QStringLiteral("YSZ"), QStringLiteral("Yardstick"));
  add(on(Sw::ColumnTcf) && view.tcf, QStringLiteral("TCF"), QStringLiteral("TCFScoringFactor"));
  add(sort.caption == u"IRC", QStringLiteral("IRC"), QStringLiteral("IRCbrief_TCC"));
  add(on(Sw::ColumnDhTot) && view.dh, QStringLiteral("DH ToT"), QStringLiteral("Dansk-TOT"));
  add(on(Sw::ColumnDhTod) && view.dh, QStringLiteral("DH ToD"), QStringLiteral("Dansk-TOD"));
  // Both kinds of ORC data keep their GP in one key; the club column shows it for club certificates only.
  const bool orcInt = view.handicaps && MasterSwitch(store, u"Zentral_IMSFunktionen");
  add(on(Sw::ColumnOrcIntGp) && orcInt, QStringLiteral("ORCint GP"), QStringLiteral("Imsbrief_gp"));
  add(on(Sw::ColumnOrcIntIlc) && orcInt, QStringLiteral("ORCint ILC"), QStringLiteral("Imsbrief_ilcga"));
  if (on(Sw::ColumnOrcClubGp) && view.handicaps && MasterSwitch(store, u"Zentral_ORCFunktionen")) {
    // The last field, true, marks the club-certificate-only column, which reads the same GP key as
    // ORCint GP.
    columns.push_back({QStringLiteral("ORC Club GP"), QStringLiteral("Imsbrief_gp"), 0, 0, true});
  }
  // The Catstick column reads index 1 of its key.
  add(on(Sw::ColumnCatstick) && view.catstick, QStringLiteral("CS"), QStringLiteral("Catstick"), 1, 0);
  add(on(Sw::ClubKz), QStringLiteral("Club"), QStringLiteral("ClubKz"));
  add(on(Sw::ClubNr), QStringLiteral("Club-Nr."), QStringLiteral("Club"));
  add(on(Sw::ClubLongName), QStringLiteral("Clubname (lang)"), QStringLiteral("ClubLangname"));
  add(on(Sw::EntryDate), QStringLiteral("Meldedatum"), QStringLiteral("Meldedatum"));
  return columns;
}

QString EntryTableCell(const TData_RaceFile& store, const QString& id, const EntryTableColumn& column) {
  if (column.key.isEmpty()) {
    return HelmDisplayName(store, id);
  }
  // For a boat whose certificate is not a club certificate, the ORC Club GP cell stays empty.
  if (column.clubCertificatesOnly && store.GetCertificateType(id) != certificateType::_ClubCertificate) {
    return {};
  }
  const QString value = store.Getkey(id, column.key, column.idx1, column.idx2);
  // An entry date is shown in the master data's DateFormat. When that conversion yields nothing,
  // the stored text is shown as it is.
  if (column.key == u"Meldedatum" && !value.isEmpty()) {
    const QString shown = DateTextToDisplay(value, store.Getkey(kMasterDataSection, u"DateFormat"));
    return shown.isEmpty() ? value : shown;
  }
  return value;
}

}  // namespace trg::core
