// The list options declared once: each row names the member of
// ListViewSettings (list_view_settings.h), its default, its trg.ini key and
// regatta-file slot, the check box of the list window and the CLI's column
// name. Loading and saving the settings, the window's boxes and `--columns`
// all walk ListOptions(); the list choice itself (list, grouping, groups,
// races, sort) is read and written beside it.
#pragma once

#include "core/lists/list_view_settings.h"
#include "core/settings/regatta_settings.h"
#include "core/store/race_file.h"

#include <QString>
#include <QStringView>

#include <span>
#include <variant>
#include <vector>

namespace trg::core {

// The heading of free column `index` of the entry list (DataFields::freeFields).
struct FreeColumn {
  int index;
};

// Where an option's value lives in ListViewSettings.
using OptionMember = std::variant<bool DataFields::*, bool PageSettings::*, bool ProtocolBoxes::*,
                                  bool KangarooInputs::*, int PageSettings::*, int FleetSplitChoices::*,
                                  QString PageSettings::*, QString KangarooInputs::*, FreeColumn>;

// A default of the member's type: bool, int or a text.
using OptionValue = std::variant<bool, int, QStringView>;

// Where the files keep an option.
enum class SlotUse { Written, Read };  // Read: loading takes the slot over trg.ini (see EmptySlot)
enum class Form { Plain, ItemIndex };  // ItemIndex: a bool kept as the item (0 or 1) of a choice of two
struct OptionKeeping {
  QStringView iniKey{};  // in the list's view section of trg.ini; empty: not there
  int slot = -1;         // the index of "DialogDataWerte" in the regatta file; -1: not there
  SlotUse use = SlotUse::Written;
  Form form = Form::Plain;
};

// The check box of the list window: its caption, its group box and its
// place there, counted along the rows.
enum class OptionBox { None, Fields, Handicap, Result, Protocol, Page };
struct WindowBox {
  QStringView caption{};
  OptionBox group = OptionBox::None;
  int place = -1;
};

// The name `trg-cli list --columns` gives the option; "all" includes it
// unless `inAll` is false. The help of --columns (cli/main.cpp) lists the
// names in its own words; a test holds it to the table.
struct CliColumn {
  QStringView name{};
  bool inAll = true;
};

struct ListOption {
  OptionMember member{};
  OptionKeeping kept{};
  // The value when nothing is stored, and that of a new ListViewSettings.
  OptionValue fallback{};
  // When set, the regatta's switch that is the value when nothing is stored.
  MasterDataKey fallbackFrom{};
  // When set, the option is off unless this switch of the regatta is on,
  // whatever is stored.
  MasterDataKey offeredWith{};
  WindowBox box{};
  CliColumn cli{};
};

// Every option, in the order trg.ini keeps their keys.
std::span<const ListOption> ListOptions();

// Every option in the window's order: those with a check box by group box
// and place, then the others in table order. The CLI names its columns in
// this order too.
std::vector<const ListOption*> OptionsInWindowOrder();

// Whether trg.ini or the regatta file keeps the option.
bool IsStored(const ListOption& option);

// The option's value in `settings`.
using OptionValueRef = std::variant<bool*, int*, QString*>;
OptionValueRef ValueOf(ListViewSettings& settings, const ListOption& option);

// The value of an option that is a bool (every option with a check box or
// a CLI name); throws std::bad_variant_access for any other.
bool& FlagOf(ListViewSettings& settings, const ListOption& option);
bool FlagOf(const ListViewSettings& settings, const ListOption& option);

// Whether the regatta offers the option (see `offeredWith`).
bool IsOffered(const TData_RaceFile& store, const ListOption& option);

// The crew below the helm and the crew as columns exclude each other: a
// tick of either box unticks the other (ExcludedOption gives the other, or
// nothing for every other option), and where both are on otherwise (stored,
// or named on the command line) below the helm wins.
const ListOption* ExcludedOption(const ListOption& option);
void SettleExcludedOptions(ListViewSettings& settings);

}  // namespace trg::core
