/*
 * Turns a command-line list request (a list name plus optional groups, race, columns, sort, races
 * and kangaroo inputs) into list view settings, checks it and writes the page. RequestSettings
 * starts from the settings stored in trg.ini and lays the request over them. ListRequestError and
 * missingGroupsError reject titles, columns, sort orders, kangaroo inputs and group choices that
 * cannot produce a list. WriteRequestedList reads trg.ini, runs both checks, builds the list while
 * holding back its messages, copies the logos beside the target and writes the page with
 * WriteFileAtomically.
 */
#include "core/lists/list_request.h"

#include "core/base/atomic_file.h"
#include "core/base/held_messages.h"
#include "core/base/program_folder_files.h"
#include "core/lists/kangaroo_start.h"
#include "core/lists/list_files.h"
#include "core/lists/list_groups.h"
#include "core/lists/list_options.h"
#include "core/lists/list_selection.h"
#include "core/lists/result_columns.h"
#include "core/scoring/series_calculation.h"
#include "core/store/master_data.h"

#include <algorithm>
#include <functional>
#include <set>

namespace trg::core {
namespace {

// Pairs each request name with the list kind it builds. "press" is the series list with
// pressReport set, and "kangaroo" is the entry list with its kangaroo inputs.
struct NamedList {
  QStringView name;
  ListKind list;
  bool press;
  bool kangaroo;
};
constexpr NamedList kNamedLists[] = {
    {u"entries", ListKind::Meldeliste, false, false},    {u"kangaroo", ListKind::Meldeliste, false, true},
    {u"finish", ListKind::Zieldurchgang, false, false},  {u"race", ListKind::Wettfahrtergebnis, false, false},
    {u"series", ListKind::Gesamtergebnis, false, false}, {u"handicap", ListKind::IMSHandicap, false, false},
    {u"scratch", ListKind::ScratchSheets, false, false}, {u"team", ListKind::TeamErgebnis, false, false},
    {u"press", ListKind::Gesamtergebnis, true, false}};

// Names must match exactly. Any other name gives nullptr, which callers report as an unknown list.
const NamedList* namedList(const QString& name) {
  const auto named = std::find_if(std::begin(kNamedLists), std::end(kNamedLists),
                                  [&](const NamedList& entry) { return entry.name == name; });
  return named == std::end(kNamedLists) ? nullptr : &*named;
}

// "--columns all": every option that ListOption::inAll marks.
constexpr QStringView kAllColumns = u"all";

// Options of the result lists' columns that are no column of their own.
constexpr QStringView kResultOptions[] = {u"lfdnr", u"crew", u"replace-helm", u"sail-only", u"explain"};

// A name counts as a result column when it is the CLI name of an entry data column or one of
// kResultOptions, such as "crew".
bool isResultColumnName(QStringView name) {
  for (const EntryDataColumn& column : EntryDataColumns()) {
    if (ColumnCliName(column.kind) == name) {
      return true;
    }
  }
  return std::find(std::begin(kResultOptions), std::end(kResultOptions), name) != std::end(kResultOptions);
}

// Only the named columns: every box of a column that `applies` is set from
// the names.
void chooseColumns(const QStringList& names, ListViewSettings& settings,
                   const std::function<bool(QStringView)>& applies) {
  // Every option with a CLI name that `applies` accepts is overwritten. A column left unnamed is
  // therefore switched off rather than kept as stored, and "all" switches on only the options
  // marked inAll.
  const bool all = names.contains(kAllColumns.toString());
  for (const ListOption& option : ListOptions()) {
    if (!option.cli.name.isEmpty() && applies(option.cli.name)) {
      FlagOf(settings, option) = (all && option.cli.inAll) || names.contains(option.cli.name.toString());
    }
  }
  SettleExcludedOptions(settings);
}

// Every named option applies here, and handicapJeWertungsart is cleared whatever was named.
void chooseEntryColumns(const QStringList& names, ListViewSettings& settings) {
  chooseColumns(names, settings, [](QStringView) { return true; });
  settings.fields.handicapJeWertungsart = false;
}

// The names exactly as given, "all" included and in their order, become columnOrder.
void chooseResultColumns(const QStringList& names, ListViewSettings& settings) {
  chooseColumns(names, settings, isResultColumnName);
  settings.columnOrder = names;
}

// A request value replaces the stored one only when it is non-empty, and it is trimmed first. A
// provisional list with no zero yardstick given takes ProvisionalZeroYardstick. keepZeroBoat can
// be switched on but never off from here. A race of 0 or less becomes race 1.
void chooseKangarooInputs(const TData_RaceFile& store, const ListRequest& request, ListViewSettings& settings) {
  KangarooInputs& inputs = settings.kangarooInputs;
  const KangarooRequest& asked = request.kangaroo;
  if (!asked.duration.isEmpty()) inputs.duration = asked.duration.trimmed();
  if (!asked.start.isEmpty()) inputs.start = asked.start.trimmed();
  if (!asked.zeroYardstick.isEmpty()) {
    inputs.zeroYardstick = asked.zeroYardstick.trimmed();
  } else if (asked.provisional) {
    inputs.zeroYardstick = ProvisionalZeroYardstick(store);
  }
  inputs.provisional = asked.provisional;
  inputs.seconds = asked.seconds;
  inputs.keepZeroBoat = inputs.keepZeroBoat || asked.keepZeroBoat;
  inputs.race = request.race > 0 ? request.race : 1;
}

// The races sailed so far by any group of the list (by all entries when it
// is not by groups).
Twettfahrtenliste racesSailedSoFar(const TData_RaceFile& store, const ListViewSettings& settings) {
  if (settings.grouping == Grouping::AlleMeldungen) {
    return RacesSailedSoFar(store, {});
  }
  // The set merges the groups' races, sorted and without duplicates, so races {1,2} and {2,3} give
  // {1,2,3}. No selected group gives no races.
  std::set<int> races;
  for (const QString& group : settings.selectedGroups) {
    const Twettfahrtenliste sailed = RacesSailedSoFar(store, group);
    races.insert(sailed.begin(), sailed.end());
  }
  return {races.begin(), races.end()};
}

// The race a list without a race asked for shows: the race just sailed, the
// last with results (where none has any, the stored choice).
void chooseLastSailedRace(const TData_RaceFile& store, ListViewSettings& settings) {
  const Twettfahrtenliste sailed = racesSailedSoFar(store, settings);
  // With no races sailed, the stored race stays.
  if (!sailed.empty()) {
    settings.race = *std::max_element(sailed.begin(), sailed.end());
  }
}

ListViewSettings entrySettings(const TData_RaceFile& store, const IniDocument& trgIni, const ListRequest& request,
                               bool kangaroo) {
  // Grouping follows the request alone: asking for no groups lists all entries. A kangaroo list
  // without a race keeps the stored race rather than the last sailed one.
  ListViewSettings settings = LoadListViewSettings(store, trgIni, ListKind::Meldeliste, EmptySlot::KeepsDefault);
  settings.kangaroo = kangaroo;
  settings.grouping = request.groups.isEmpty() ? Grouping::AlleMeldungen : Grouping::Wertungsgruppen;
  settings.selectedGroups = request.groups;
  if (request.race > 0) {
    settings.race = request.race;
  } else if (!kangaroo) {
    chooseLastSailedRace(store, settings);
  }
  if (request.columns) {
    chooseEntryColumns(*request.columns, settings);
  }
  if (!request.sort.isEmpty()) {
    const EntrySortOrder order = ReadEntrySortOrder(store, request.sort, false);
    settings.sortKey = order.items.join(u',');
    // A first sort item that is not among the choices gives -1, which qMax turns into 0.
    settings.sortIndex = qMax(0, EntrySortChoices(store).indexOf(order.items.value(0)));
  }
  if (kangaroo) {
    chooseKangarooInputs(store, request, settings);
  }
  return settings;
}

// Only when trg.ini has no VMeldungen key for the list does RequestSettings derive the grouping
// from the regatta.
bool storedGrouping(const IniDocument& trgIni, ListKind list) {
  return trgIni.value(ViewSectionName(list), u"VMeldungen") != nullptr;
}

// Requested groups replace the selection and force grouping by scoring groups. Otherwise, when no
// offered group is checked, every offered group is selected.
void chooseGroups(const TData_RaceFile& store, const ListRequest& request, ListViewSettings& settings) {
  if (!request.groups.isEmpty()) {
    settings.selectedGroups = request.groups;
    settings.grouping = Grouping::Wertungsgruppen;
    return;
  }
  const std::vector<ListGroupItem> items = ListGroupItems(store, settings);
  const bool anyStored =
      std::any_of(items.begin(), items.end(), [](const ListGroupItem& item) { return item.checked; });
  if (!anyStored) {
    settings.selectedGroups.clear();
    for (const ListGroupItem& item : items) {
      settings.selectedGroups.append(item.id);
    }
  }
}

// A result list by groups with no group to list: which groups it takes.
std::optional<QString> missingGroupsError(const TData_RaceFile& store, const ListViewSettings& settings) {
  // Entry lists and lists of all entries need no group. For the others, when no offered group is
  // checked, the message lists each offered group as "id" (name), or says there is none.
  if (settings.list == ListKind::Meldeliste || settings.grouping == Grouping::AlleMeldungen) {
    return std::nullopt;
  }
  const std::vector<ListGroupItem> items = ListGroupItems(store, settings);
  if (std::any_of(items.begin(), items.end(), [](const ListGroupItem& item) { return item.checked; })) {
    return std::nullopt;
  }
  QStringList fitting;
  for (const ListGroupItem& item : items) {
    fitting.append(QStringLiteral("\"%1\" (%2)").arg(item.id, item.name));
  }
  const QString needs = settings.list == ListKind::IMSHandicap
                            ? QStringLiteral("the handicap list needs ORCint groups (scoring method \"IMS\")")
                            : QStringLiteral("no scoring group to list");
  return needs + (fitting.isEmpty() ? QStringLiteral("; the regatta has none")
                                    : QStringLiteral("; it takes ") + fitting.join(QStringLiteral(", ")));
}

}  // namespace

// "all" comes first, then each option that has a CLI name, in window order.
QStringList EntryColumnNames() {
  QStringList names{kAllColumns.toString()};
  for (const ListOption* option : OptionsInWindowOrder()) {
    if (!option->cli.name.isEmpty()) {
      names.append(option->cli.name.toString());
    }
  }
  return names;
}

// Filtering EntryColumnNames keeps its window order and its leading "all".
QStringList ResultColumnNames() {
  QStringList names;
  for (const QString& name : EntryColumnNames()) {
    if (name == kAllColumns || isResultColumnName(name)) {
      names.append(name);
    }
  }
  return names;
}

std::optional<QString> ListRequestError(const TData_RaceFile& store, const IniDocument& trgIni,
                                        const ListRequest& request) {
  // An unknown list is no error here; RequestSettings returns nullopt for it, and
  // WriteRequestedList reports that first.
  const NamedList* named = namedList(request.list);
  if (named == nullptr) {
    return std::nullopt;
  }
  if (!request.title.isEmpty() && ListNameIndex(request.title) < 0) {
    return QStringLiteral("unknown list name \"%1\": %2")
        .arg(request.title, QStringLiteral("\"") + ListNameTexts().join(QStringLiteral("\", \"")) + u'"');
  }
  const QStringList known = named->list == ListKind::Meldeliste ? EntryColumnNames() : ResultColumnNames();
  for (const QString& name : request.columns.value_or(QStringList())) {
    if (!known.contains(name)) {
      return QStringLiteral("unknown column \"%1\": %2").arg(name, known.join(u", "));
    }
  }
  // Only entry lists go on to the sort check and, for kangaroo, the input check.
  if (named->list != ListKind::Meldeliste) {
    return std::nullopt;
  }
  if (const QString error = ReadEntrySortOrder(store, request.sort, false).error; !error.isEmpty()) {
    return error;
  }
  if (named->kangaroo) {
    // The settings are built as RequestSettings would build them, so inputs kept in trg.ini count
    // as given. Each input the window names is translated into the option that supplies it, and
    // names not in the table are dropped.
    const ListViewSettings settings = entrySettings(store, trgIni, request, true);
    // The window's names of the inputs, in the order it names them, as the options that give them.
    const std::pair<QStringView, QStringView> options[] = {{u"Wettfahrtdauer", u"--duration (KDauer)"},
                                                           {u"Yardstick Nullboot", u"--zero-yardstick (KNullboot)"},
                                                           {u"Startzeit", u"--start (KStart)"},
                                                           {u"Wettfahrt", u"--race"}};
    QStringList missing;
    for (const QString& input : KangarooMissingInputs(settings.kangarooInputs, store.AnzWf())) {
      for (const auto& [name, option] : options) {
        if (input == name) {
          missing.append(option.toString());
        }
      }
    }
    if (!missing.isEmpty()) {
      return QStringLiteral("the kangaroo list needs %1, given as options or kept in trg.ini").arg(missing.join(u", "));
    }
  }
  return std::nullopt;
}

QStringList ListRequestNames() {
  QStringList names;
  for (const NamedList& named : kNamedLists) {
    names.append(named.name.toString());
  }
  return names;
}

std::optional<ListViewSettings> RequestSettings(const TData_RaceFile& store, const IniDocument& trgIni,
                                                const ListRequest& request) {
  const NamedList* named = namedList(request.list);
  if (named == nullptr) {
    return std::nullopt;
  }
  if (named->list == ListKind::Meldeliste) {
    return entrySettings(store, trgIni, request, named->kangaroo);
  }
  // Order matters here: chooseLastSailedRace and the default races both read selectedGroups and
  // grouping, so both are settled before the race and races are chosen.
  ListViewSettings settings = LoadListViewSettings(store, trgIni, named->list, EmptySlot::KeepsDefault);
  settings.pressReport = named->press;
  if (!storedGrouping(trgIni, named->list)) {
    const QStringList sections = store.document().sectionNames();
    // Without stored grouping, the list goes by groups only when the Zentral_Gruppen switch passes
    // MasterSwitchOnUnlessN and some section name starts with "G ".
    const bool groups = MasterSwitchOnUnlessN(store, u"Zentral_Gruppen") &&
                        std::any_of(sections.cbegin(), sections.cend(),
                                    [](const QString& section) { return section.startsWith(u"G "); });
    settings.grouping = groups ? Grouping::Wertungsgruppen : Grouping::AlleMeldungen;
  }
  // The handicap list is always by scoring groups, as the window sets it.
  if (named->list == ListKind::IMSHandicap) {
    settings.grouping = Grouping::Wertungsgruppen;
  }
  // An empty or unknown title gives a negative index and keeps the stored listenname.
  if (const int name = ListNameIndex(request.title); name >= 0) {
    settings.page.listenname = name;
  }
  if (request.pressCount > 0) {
    settings.pressCount = request.pressCount;
  }
  chooseGroups(store, request, settings);
  if (request.race > 0) {
    settings.race = request.race;
  } else if (named->list == ListKind::Zieldurchgang || named->list == ListKind::Wettfahrtergebnis) {
    chooseLastSailedRace(store, settings);
  }
  if (request.columns) {
    chooseResultColumns(*request.columns, settings);
  }
  // Races asked for replace the stored text. A blank stored text gets the races sailed so far,
  // written by RaceListText.
  if (!request.races.isEmpty()) {
    settings.races = request.races;
  } else if (settings.races.trimmed().isEmpty()) {
    settings.races = RaceListText(racesSailedSoFar(store, settings));
  }
  return settings;
}

IniDocument ReadProgramSettings(const QString& programFolder) {
  // The file name is matched ignoring case within the program folder.
  return IniDocument::parse(ReadWholeFile(FindPathIgnoringCase(programFolder, QStringLiteral("trg.ini"))).bytes);
}

ListFileResult WriteRequestedList(const TData_RaceFile& store, const ListRequest& request,
                                  const ListEnvironment& environment, const QString& path, Reporter& reporter) {
  // Every error result before the build has its third field set to true. The checks run in order:
  // unknown list, request errors, missing groups.
  const IniDocument trgIni = ReadProgramSettings(environment.programFolder);
  const std::optional<ListViewSettings> settings = RequestSettings(store, trgIni, request);
  if (!settings) {
    return {false, QStringLiteral("unknown list \"%1\": %2").arg(request.list, ListRequestNames().join(u", ")), true};
  }
  if (const std::optional<QString> error = ListRequestError(store, trgIni, request)) {
    return {false, *error, true};
  }
  if (const std::optional<QString> error = missingGroupsError(store, *settings)) {
    return {false, *error, true};
  }
  ListFileResult result;
  HeldMessages held(reporter);
  result.build = BuildList(store, *settings, environment, trgIni, request.csv, held);
  if (!result.build.built) {
    held.release();
    return {false, QStringLiteral("no list was built for \"%1\"").arg(path), true};
  }
  // A page shown from elsewhere finds its logos beside it.
  const QList<LogoCopy> logos = CopyLogosBeside(path, result.build.output.logoFiles, reporter);
  if (const std::optional<QString> error =
          WriteFileAtomically(path, LinkLogoCopies(PageBytes(result.build.output), logos))) {
    result.error = *error;
    return result;
  }
  held.release();
  result.written = true;
  return result;
}

}  // namespace trg::core
