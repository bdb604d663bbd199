#include "core/lists/list_request.h"

#include "core/lists/list_groups.h"
#include "core/lists/result_lists.h"
#include "core/store/atomic_file.h"
#include "core/store/program_folder_files.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace trg::core {
namespace {

struct NamedList {
  QStringView name;
  ListKind list;
  bool press;
};
constexpr NamedList kNamedLists[] = {{u"finish", ListKind::Zieldurchgang, false},
                                     {u"race", ListKind::Wettfahrtergebnis, false},
                                     {u"series", ListKind::Gesamtergebnis, false},
                                     {u"handicap", ListKind::IMSHandicap, false},
                                     {u"scratch", ListKind::ScratchSheets, false},
                                     {u"team", ListKind::TeamErgebnis, false},
                                     {u"press", ListKind::Gesamtergebnis, true}};

bool storedGrouping(const IniDocument& trgIni, ListKind list) {
  return trgIni.value(ViewSectionName(list), u"VMeldungen") != nullptr;
}

void chooseGroups(const TData_RaceFile& store, const ListRequest& request, ListViewSettings& settings) {
  if (!request.groups.isEmpty()) {
    settings.selectedGroups = request.groups;
    settings.grouping = Grouping::Wertungsgruppen;
    return;
  }
  const std::vector<ListGroupItem> items = ListGroupItems(store, settings);
  const bool anyStored = std::any_of(items.begin(), items.end(), [](const ListGroupItem& item) { return item.checked; });
  if (!anyStored) {
    settings.selectedGroups.clear();
    for (const ListGroupItem& item : items) {
      settings.selectedGroups.append(item.id);
    }
  }
}

}  // namespace

QStringList ListRequestNames() {
  QStringList names;
  for (const NamedList& named : kNamedLists) {
    names.append(named.name.toString());
  }
  return names;
}

std::optional<ListViewSettings> RequestSettings(const TData_RaceFile& store, const IniDocument& trgIni,
                                                const ListRequest& request) {
  const auto named = std::find_if(std::begin(kNamedLists), std::end(kNamedLists),
                                  [&](const NamedList& entry) { return entry.name == request.list; });
  if (named == std::end(kNamedLists)) {
    return std::nullopt;
  }
  ListViewSettings settings = LoadListViewSettings(store, trgIni, named->list, EmptySlot::KeepsDefault);
  settings.pressReport = named->press;
  if (!storedGrouping(trgIni, named->list)) {
    const QStringList sections = store.document().sectionNames();
    const bool groups = store.Getkey(u"STAMMDATEN", u"Zentral_Gruppen").trimmed() != u"N" &&
                        std::any_of(sections.cbegin(), sections.cend(),
                                    [](const QString& section) { return section.startsWith(u"G "); });
    settings.grouping = groups ? Grouping::Wertungsgruppen : Grouping::AlleMeldungen;
  }
  // The handicap list is always by scoring groups, as the window sets it.
  if (named->list == ListKind::IMSHandicap) {
    settings.grouping = Grouping::Wertungsgruppen;
  }
  if (request.race > 0) {
    settings.race = request.race;
  }
  if (!request.races.isEmpty()) {
    settings.races = request.races;
  } else if (settings.races.trimmed().isEmpty()) {
    settings.races = QStringLiteral("1-%1").arg(qMax(1, store.AnzWf()));
  }
  chooseGroups(store, request, settings);
  return settings;
}

IniDocument ReadProgramSettings(const QString& programFolder) {
  return IniDocument::parse(readWholeFile(findPathIgnoringCase(programFolder, QStringLiteral("trg.ini"))).bytes);
}

ListFileResult WriteRequestedList(const TData_RaceFile& store, const ListRequest& request,
                                  const ListEnvironment& environment, const QString& path, Reporter& reporter) {
  const IniDocument trgIni = ReadProgramSettings(environment.programFolder);
  const std::optional<ListViewSettings> settings = RequestSettings(store, trgIni, request);
  if (!settings) {
    return {false, QStringLiteral("unknown list \"%1\": %2").arg(request.list, ListRequestNames().join(u", "))};
  }
  const ResultListBuild build = BuildResultList(store, *settings, environment, trgIni, request.csv, reporter);
  if (!build.built) {
    return {false, QStringLiteral("no list was built for \"%1\"").arg(path)};
  }
  if (const std::optional<QString> error = writeFileAtomically(path, PageBytes(build.output))) {
    return {false, *error};
  }
  // A page shown from elsewhere finds its logos beside it.
  const QString folder = QFileInfo(path).absolutePath();
  for (const QString& logo : build.output.logoFiles) {
    const QString target = folder + u'/' + QFileInfo(logo).fileName();
    if (QFileInfo(logo).absoluteFilePath() != QFileInfo(target).absoluteFilePath()) {
      QFile::remove(target);
      QFile::copy(logo, target);
    }
  }
  return {true, {}};
}

}  // namespace trg::core
