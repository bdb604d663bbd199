// A list asked for from outside the list window (the CLI): the list by its
// short name, groups and races, turned into the view settings the window
// would use for it, and the page or CSV bytes written to a file.
#pragma once

#include "core/base/services.h"
#include "core/lists/list_page.h"
#include "core/lists/list_view_settings.h"
#include "core/lists/result_lists.h"
#include "core/store/race_file.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace trg::core {

// The inputs of the kangaroo list; an empty text takes the one trg.ini
// keeps ("KDauer", "KNullboot", "KStart").
struct KangarooRequest {
  QString duration;
  QString zeroYardstick;  // with `provisional` and none given: the greatest federation yardstick
  QString start;
  bool provisional = false;
  bool seconds = false;
  bool keepZeroBoat = false;
};

struct ListRequest {
  QString list;        // entries, kangaroo, finish, race, series, handicap, scratch, team or press
  QStringList groups;  // group IDs; empty: the stored selection, else all (entry lists: all entries)
  QString races;       // series and team lists; empty: the stored text, else the races sailed so far
  // Race lists, the entry list and the kangaroo list. 0: the last race with
  // results (where none has any, the stored choice); the kangaroo list: race 1.
  int race = 0;
  bool csv = false;
  // The columns by EntryColumnNames, for result lists by ResultColumnNames
  // (none: the stored boxes); entry lists: a sort item of EntrySortChoices
  // (empty: the stored one).
  std::optional<QStringList> columns;
  QString sort;
  KangarooRequest kangaroo;
  // The list name of the heading, one of ListNameTexts() (in any letter
  // case); empty: the one the list window keeps.
  QString title;
  // The press report's boats per group; 0: the window's default.
  int pressCount = 0;
};

// The list names ListRequest::list accepts, in list item order.
QStringList ListRequestNames();

// The names of `ListRequest::columns`: "all", which stands for every column,
// then the list options' CLI names (list_options.h) in the order of the list
// window's boxes.
QStringList EntryColumnNames();

// The names of `ListRequest::columns` for result lists: the entry list's
// names of the columns a result list has ("helm", "club" ...) and of the
// options that shape them ("crew", "replace-helm", "sail-only", "lfdnr");
// "all" stands for every column. The rank, the sail number and the results
// are always there; the named columns follow the sail number in the order
// given.
QStringList ResultColumnNames();

// What is wrong with a list request: an unknown column, list name or sort item, or the
// kangaroo inputs that are missing ("Missing Data: Kanguru" and their
// captions). Nothing when it can be built.
std::optional<QString> ListRequestError(const TData_RaceFile& store, const IniDocument& trgIni,
                                        const ListRequest& request);

// The view settings for a request: those the window keeps for the list
// (trg.ini section "Default" + item, the regatta file's slots), where none
// are stored the defaults, and the request's groups and races on top. With
// no stored grouping a regatta with scoring groups lists them group by group.
// Nothing when the list name is unknown.
std::optional<ListViewSettings> RequestSettings(const TData_RaceFile& store, const IniDocument& trgIni,
                                                const ListRequest& request);

struct ListFileResult {
  bool written = false;
  QString error;            // names the file when the write failed
  bool badRequest = false;  // the request itself was at fault, nothing was written
  // The list as built: the engine's errors it holds and the series it
  // worked on, which what is published from it reads instead of scoring again.
  ResultListBuild build{};
};

// Builds the list of `request` (an entry list with BuildEntryList, the
// others with BuildResultList) and writes it to `path` (atomically), with
// the logo files the page expects copied beside it. trg.ini is read from
// the program folder of `environment`. Messages of the build (no group,
// export done) go to `reporter`.
ListFileResult WriteRequestedList(const TData_RaceFile& store, const ListRequest& request,
                                  const ListEnvironment& environment, const QString& path, Reporter& reporter);

// trg.ini of a program folder, read once; empty when there is none.
IniDocument ReadProgramSettings(const QString& programFolder);

}  // namespace trg::core
