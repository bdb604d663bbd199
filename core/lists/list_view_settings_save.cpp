/*
 * Writes a list's view settings into trg.ini and into the regatta's "DialogDataWerte" slots, and
 * builds the settings the list window opens with. SaveListViewSettings puts each value in both
 * files through a ViewWriter: the fixed slots 0 to 8 for race, races, discards, list, grouping,
 * early scoring, sort, filter and group ticks, then each entry of ListOptions at its own key and
 * slot. LoadWindowViewSettings takes the list named by LastSavedListKind and fills the gaps the
 * files leave, and WithUnstoredChoices adds what neither file keeps. Memo texts are kept as
 * indexed keys, read up to the first empty one.
 */
#include "core/lists/list_view_settings_save.h"

#include "core/base/value_text.h"
#include "core/lists/list_groups.h"
#include "core/lists/list_options.h"
#include "core/lists/list_selection.h"
#include "core/store/master_data.h"

#include <type_traits>
#include <variant>

namespace trg::core {
namespace {

// The master data key whose indexed values are the window's slots.
constexpr QStringView kSlots = u"DialogDataWerte";
// Shared by ReadMemoLines and WriteMemoLines, so lines at this index or beyond are never read,
// written or cleared.
constexpr int kMaxMemoLines = 250;

// The trg.ini form of a bool; the slots use YesNo instead.
QString flagText(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

// One view section of trg.ini and the regatta's slots, written side by side.
class ViewWriter {
 public:
  // Keeps references to both files, so they must outlive the writer; the section name is held by
  // value.
  ViewWriter(IniDocument& ini, QString section, TData_RaceFile& store)
      : ini_(ini), section_(std::move(section)), store_(store) {}

  // The same decimal text goes to both files: list item 4 is "4" under `key` and "4" in slot
  // `slot`.
  void number(const QString& key, int value, int slot) {
    ini_.setValue(section_, key, QString::number(value));
    this->slot(slot, QString::number(value));
  }
  // idx2 is the slot's second index; here only slot 8 uses it, one value per group position.
  void slot(int n, const QString& value, int idx2 = 0) { store_.Setkey(kMasterDataSection, kSlots, n, idx2, value); }

  // A bool is "1"/"0" in trg.ini and "Y"/"N" in its slot, unless it is an item index.
  void option(const ListOption& option, const ListViewSettings& settings) {
    // ValueOf gives a pointer to a bool, int or QString field; the lambda only reads through it,
    // and the const_cast exists only because ValueOf takes a non-const settings.
    QString iniText;
    QString slotText;
    std::visit(
        [&](const auto* value) {
          using T = std::remove_cvref_t<decltype(*value)>;
          if constexpr (std::is_same_v<T, bool>) {
            iniText = flagText(*value);
            // An item-index option keeps "1"/"0" in its slot as well, so the slot reads back as an
            // index rather than as "Y"/"N".
            slotText = option.kept.form == Form::ItemIndex ? iniText : YesNo(*value);
          } else if constexpr (std::is_same_v<T, int>) {
            iniText = slotText = QString::number(*value);
          } else {
            iniText = slotText = *value;
          }
        },
        ValueOf(const_cast<ListViewSettings&>(settings), option));
    // An option without a trg.ini key is written only to its slot, one with a negative slot only
    // to trg.ini, one with neither nowhere.
    if (!option.kept.iniKey.isEmpty()) {
      ini_.setValue(section_, option.kept.iniKey.toString(), iniText);
    }
    if (option.kept.slot >= 0) {
      slot(option.kept.slot, slotText);
    }
  }

 private:
  IniDocument& ini_;
  QString section_;
  TData_RaceFile& store_;
};

}  // namespace

void SaveListViewSettings(const ListViewSettings& settings, IniDocument& trgIni, TData_RaceFile& store) {
  const QString section = ViewSectionName(settings.list);
  ViewWriter w(trgIni, section, store);
  // The race is stored as item index: race 3 becomes "2".
  w.slot(0, QString::number(settings.race - 1));
  w.slot(1, settings.races);
  w.slot(2, QString::number(settings.discards));
  // Both keys name the section just written, such as "Default4"; LastSavedListKind later reads its
  // last digit.
  trgIni.setValue(QStringLiteral("Desktop"), QStringLiteral("Aktuell"), section);
  trgIni.setValue(QStringLiteral("Default0"), QStringLiteral("LastSaveString"), section);

  // Slot 3 also serves LoadWindowViewSettings as the sign that the window saved this regatta
  // before.
  w.number(QStringLiteral("VListen"), static_cast<int>(settings.list), 3);
  w.number(QStringLiteral("VMeldungen"), static_cast<int>(settings.grouping), 4);
  trgIni.setValue(section, QStringLiteral("VvorgezogeneW"), flagText(settings.vorgezogeneWertung));
  w.slot(5, YesNo(settings.vorgezogeneWertung));
  w.number(QStringLiteral("VSort"), settings.sortIndex, 6);
  w.number(QStringLiteral("VFilter"), settings.filterIndex, 7);
  // The group ticks go by position: keys "LGruppe0", "LGruppe1" ... and slot 8 with second index
  // 0, 1 ...
  const std::vector<ListGroupItem> groups = ListGroupItems(store, settings);
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const int position = static_cast<int>(g);
    trgIni.setValue(section, QStringLiteral("LGruppe") + QString::number(position), flagText(groups[g].checked));
    w.slot(8, YesNo(groups[g].checked), position);
  }
  for (const ListOption& option : ListOptions()) {
    w.option(option, settings);
  }

  // Each non-empty id is followed by ";": {"G 1", "", "G 4"} gives "G 1;G 4;"; no ids give an
  // empty value.
  QString selected;
  for (const QString& id : settings.selectedGroups) {
    if (!id.isEmpty()) {
      selected += id + u';';
    }
  }
  store.Setkey(kMasterDataSection, u"DiaDataSelectedClasses", 0, 0, selected);
}

ListKind LastSavedListKind(const IniDocument& trgIni) {
  const QString* name = trgIni.value(u"Default0", u"LastSaveString");
  // A missing key, an empty value or a last character that is no digit gives item 0.
  if (name == nullptr || name->isEmpty() || !name->back().isDigit()) {
    return ListKind::Meldeliste;
  }
  // Only the last character counts, so "Default4" gives 4; a digit 7 to 9 is out of range and also
  // falls back to item 0.
  const int item = name->back().digitValue();
  return item < kListKindCount ? static_cast<ListKind>(item) : ListKind::Meldeliste;
}

ListViewSettings LoadWindowViewSettings(const TData_RaceFile& store, const IniDocument& trgIni) {
  const ListKind list = LastSavedListKind(trgIni);
  // Slot 3 is written on every save, so an empty slot 3 means the window never saved this regatta.
  const bool savedBefore = !store.Getkey(kMasterDataSection, kSlots, 3, 0).isEmpty();
  ListViewSettings settings =
      LoadListViewSettings(store, trgIni, list, savedBefore ? EmptySlot::Unchecks : EmptySlot::KeepsDefault);
  // Only a missing "VMeldungen" key counts; a key with any value keeps the loaded grouping.
  if (trgIni.value(ViewSectionName(list), u"VMeldungen") == nullptr) {
    settings.grouping = DefaultGrouping(store);
  }
  // A regatta the window never saved lists every group, not "Keine Gruppe
  // selektiert !".
  if (!savedBefore && settings.selectedGroups.isEmpty()) {
    settings.selectedGroups = AllGroupIds(store);
  }
  // The discard count the regatta scores with, until the window stores its own.
  if (store.Getkey(kMasterDataSection, kSlots, 2, 0).isEmpty()) {
    // An unreadable or negative "NumDiscards" gives 0.
    settings.discards = qMax(0, TextToIntDef(store.Getkey(kMasterDataSection, u"NumDiscards"), 0));
  }
  // With 5 races an empty selection becomes "1-5"; with no races it stays empty.
  if (settings.races.trimmed().isEmpty() && store.AnzWf() > 0) {
    settings.races = QStringLiteral("1-%1").arg(store.AnzWf());
  }
  return settings;
}

// `stored` is taken by value and returned changed; everything not copied below keeps its stored
// value.
ListViewSettings WithUnstoredChoices(ListViewSettings stored, const ListViewSettings& shown) {
  for (const ListOption& option : ListOptions()) {
    if (!IsStored(option)) {
      // FlagOf gives a reference to the field, so the flag is overwritten in place.
      FlagOf(stored, option) = FlagOf(shown, option);
    }
  }
  stored.fields.normierungWert = shown.fields.normierungWert;
  stored.fields.cdl = shown.fields.cdl;
  stored.kangarooInputs.race = shown.kangarooInputs.race;
  stored.kangarooInputs.provisional = shown.kangarooInputs.provisional;
  stored.kangarooInputs.seconds = shown.kangarooInputs.seconds;
  stored.pressCount = shown.pressCount;
  return stored;
}

QStringList ReadMemoLines(const TData_RaceFile& store, QStringView key) {
  QStringList lines;
  // An empty line ends the memo, so any lines after an empty one are never read.
  for (int i = 0; i < kMaxMemoLines; ++i) {
    QString line = store.Getkey(kMasterDataSection, key, i, 0);
    if (line.isEmpty()) {
      break;
    }
    lines.append(std::move(line));
  }
  return lines;
}

void WriteMemoLines(TData_RaceFile& store, QStringView key, const QStringList& lines) {
  // Lines past 250 are dropped.
  const int count = static_cast<int>(qMin<qsizetype>(lines.size(), kMaxMemoLines));
  for (int i = 0; i < count; ++i) {
    store.Setkey(kMasterDataSection, key, i, 0, lines[i]);
  }
  for (int i = count; i < kMaxMemoLines && !store.Getkey(kMasterDataSection, key, i, 0).isEmpty(); ++i) {
    store.Setkey(kMasterDataSection, key, i, 0, QString());
  }
}

}  // namespace trg::core
