// The table of list options, walked: each kept option comes back from where
// it is kept, no key, slot, place or name is taken twice, and the two crew
// places exclude each other.
#include "core/lists/list_options.h"
#include "core/lists/list_view_settings_save.h"

#include "list_test_support.h"

#include <map>
#include <set>

namespace trg::core {
namespace {

// A regatta that offers every option.
test::RegattaBuilder offeringRegatta() {
  // Sets each option's offeredWith and fallbackFrom switch to Y in the master data, skipping
  // options without such a key, so no option is hidden or replaced by a fallback.
  test::RegattaBuilder regatta(3);
  for (const ListOption& option : ListOptions()) {
    for (const MasterDataKey& key : {option.offeredWith, option.fallbackFrom}) {
      if (!key.key.isEmpty()) {
        regatta.set(u"STAMMDATEN", key.key, key.idx1, key.idx2, u"Y"_qs);
      }
    }
  }
  return regatta;
}

// Renders a bool, int or string value as text, so values of any type compare and print through one
// EXPECT_EQ.
QString textOf(const OptionValueRef& value) {
  return std::visit(
      [](auto* v) {
        using T = std::remove_pointer_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>) {
          return *v ? u"true"_qs : u"false"_qs;
        } else if constexpr (std::is_same_v<T, int>) {
          return QString::number(*v);
        } else {
          return *v;
        }
      },
      value);
}

// Names an option by its ini key and slot for failure messages; an unslotted option shows its
// negative slot.
QString describe(const ListOption& option) {
  return QStringLiteral("%1 slot %2").arg(option.kept.iniKey).arg(option.kept.slot);
}

// Every option is moved off its default and saved. It is then loaded from trg.ini alone, from the
// race file's slots alone, and from both. Each source must give back the written value for the
// options it keeps.
TEST(ListOptions, EveryKeptOptionReadsBackWhatWasWritten) {
  test::RegattaBuilder regatta = offeringRegatta();
  // Every option away from what a regatta without stored settings shows.
  ListViewSettings written =
      LoadListViewSettings(regatta.store(), IniDocument(), ListKind::Gesamtergebnis, EmptySlot::KeepsDefault);
  for (const ListOption& option : ListOptions()) {
    // Each value changes by type: a bool is inverted, an int is raised by one, and a string gets
    // an x appended. Each therefore differs from what the loader gives without stored settings.
    std::visit(
        [](auto* value) {
          using T = std::remove_pointer_t<decltype(value)>;
          if constexpr (std::is_same_v<T, bool>) {
            *value = !*value;
          } else if constexpr (std::is_same_v<T, int>) {
            *value += 1;
          } else {
            *value += u"x"_qs;
          }
        },
        ValueOf(written, option));
  }
  IniDocument ini;
  // The save goes both to the ini document and to the regatta's own slots, which is why the
  // regatta serves as the slot source below.
  SaveListViewSettings(written, ini, regatta.store());

  // noSlots is a fresh regatta with the same switches but no saved slots, and noIni is empty. Each
  // therefore isolates the other source.
  const test::RegattaBuilder noSlots = offeringRegatta();
  const IniDocument noIni;
  const struct {
    const char* name;
    const TData_RaceFile& store;
    const IniDocument& ini;
    bool (*kept)(const ListOption&);
  } cases[] = {
      {"trg.ini alone", noSlots.store(), ini, [](const ListOption& o) { return !o.kept.iniKey.isEmpty(); }},
      {"the slots alone", regatta.store(), noIni, [](const ListOption& o) { return o.kept.use == SlotUse::Read; }},
      {"both", regatta.store(), ini, IsStored},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ListViewSettings loaded = LoadListViewSettings(c.store, c.ini, ListKind::Gesamtergebnis, EmptySlot::KeepsDefault);
    for (const ListOption& option : ListOptions()) {
      // Only options the source under test keeps are compared; the others may fall back to their
      // defaults.
      if (c.kept(option)) {
        EXPECT_EQ(textOf(ValueOf(loaded, option)), textOf(ValueOf(written, option))) << describe(option).toStdString();
      }
    }
  }
}

// Walks the table once, collecting ini keys ignoring case, slots, check box places per group box
// and command-line names. Any repeat fails its insert. Each option's value type must also fit how
// it is shown and stored.
TEST(ListOptions, KeysSlotsPlacesAndNamesAreEachTakenOnce) {
  std::set<QString> keys;
  std::set<int> slots;
  // all is seeded as taken, so no option may use it as its command-line name.
  std::set<QString> names{u"all"_qs};
  std::map<OptionBox, std::set<int>> places;
  ListViewSettings settings;
  for (const ListOption& option : ListOptions()) {
    SCOPED_TRACE(describe(option).toStdString() + ' ' + option.box.caption.toString().toStdString());
    if (!option.kept.iniKey.isEmpty()) {
      EXPECT_TRUE(keys.insert(option.kept.iniKey.toString().toLower()).second);
    }
    if (option.kept.slot >= 0) {
      // The slot number must also be unique; an option with a negative slot has no slot and may
      // only be written.
      EXPECT_GT(option.kept.slot, 8) << "slots 0 to 8 hold the list choice";
      EXPECT_TRUE(slots.insert(option.kept.slot).second);
    }
    EXPECT_TRUE(option.kept.use == SlotUse::Written || option.kept.slot >= 0);
    const OptionValueRef value = ValueOf(settings, option);
    const bool flag = std::holds_alternative<bool*>(value);
    // The default is a variant of values while the member is a variant of pointers. Equal indexes
    // mean the default has the member's type.
    EXPECT_EQ(value.index(), option.fallback.index()) << "a default of the member's type";
    // An option that is not a bool must be kept in plain form and depend on no switch, either to
    // be offered or to fall back.
    EXPECT_TRUE(flag || (option.kept.form == Form::Plain && option.fallbackFrom.key.isEmpty() &&
                         option.offeredWith.key.isEmpty()));
    EXPECT_TRUE(flag || IsStored(option)) << "the list window keeps what is not stored as a check box";
    EXPECT_EQ(option.box.group != OptionBox::None, !option.box.caption.isEmpty());
    if (option.box.group != OptionBox::None) {
      EXPECT_TRUE(flag) << "a check box";
      EXPECT_GE(option.box.place, 0);
      EXPECT_TRUE(places[option.box.group].insert(option.box.place).second);
    }
    if (!option.cli.name.isEmpty()) {
      EXPECT_TRUE(flag) << "a column is there or not";
      EXPECT_TRUE(names.insert(option.cli.name.toString()).second);
    }
  }
  // A set is sorted, so once every insert was unique, a largest place equal to the count minus one
  // means the places run 0 to n-1. For example, {0,1,2} passes, but {0,2} fails because 2 is not
  // 1.
  for (const auto& [box, taken] : places) {
    EXPECT_EQ(*taken.rbegin(), static_cast<int>(taken.size()) - 1) << "the places of a group box follow each other";
  }
}

// Exactly two options exclude each other, crew below the helm and crew in columns, and each names
// the other. SettleExcludedOptions clears crew in columns whenever crew below the helm is set and
// otherwise leaves both as they are.
TEST(ListOptions, TheCrewPlacesExcludeEachOtherAndBelowTheHelmWins) {
  std::vector<bool DataFields::*> excluding;
  for (const ListOption& option : ListOptions()) {
    if (const ListOption* excluded = ExcludedOption(option)) {
      SCOPED_TRACE(option.box.caption.toString().toStdString());
      EXPECT_EQ(ExcludedOption(*excluded), &option) << "each unticks the other";
      // std::get throws if an excluding option's member is not a bool field, which would end the
      // test here.
      excluding.push_back(std::get<bool DataFields::*>(option.member));
    }
  }
  EXPECT_EQ(excluding, (std::vector<bool DataFields::*>{&DataFields::crewBelowHelm, &DataFields::crewColumns}))
      << "only the crew places, in table order";

  const struct {
    bool below, columns;
    bool settledColumns;
  } cases[] = {{true, true, false}, {true, false, false}, {false, true, true}, {false, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.below) + " " + std::to_string(c.columns));
    ListViewSettings settings;
    settings.fields.crewBelowHelm = c.below;
    settings.fields.crewColumns = c.columns;
    SettleExcludedOptions(settings);
    EXPECT_EQ(settings.fields.crewBelowHelm, c.below);
    EXPECT_EQ(settings.fields.crewColumns, c.settledColumns);
  }
}

}  // namespace
}  // namespace trg::core
