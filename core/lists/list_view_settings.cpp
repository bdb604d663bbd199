/*
 * Loads the list window's view settings for one list, reading first its trg.ini section and then
 * the regatta file's "DialogDataWerte" slots. The constructor puts each option at its table
 * default. LoadListViewSettings then reads grouping, sort and filter, every option kept in
 * trg.ini, and the sort key. After that come the slots for race, races, discards and slot-read
 * options, and finally it unticks boxes the regatta does not offer. The item-text lookups fall
 * back to item 0 for an index out of range.
 */
#include "core/lists/list_view_settings.h"

#include "core/base/value_text.h"
#include "core/lists/list_options.h"
#include "core/lists/list_selection.h"
#include "core/store/master_data.h"

#include <array>
#include <type_traits>
#include <variant>

namespace trg::core {
namespace {

constexpr std::array<QStringView, 5> kListNames = {u"vorläufige Ergebnisliste", u"Ergebnis", u"Gesamtrangliste",
                                                   u"Gesamtergebnis", u"Zwischenergebnis"};
constexpr std::array<QStringView, 6> kFontSizes = {u"6", u"8", u"10", u"12", u"14", u"18"};
// The 16 standard colours of the colour boxes, in their item order.
constexpr std::array<QStringView, 16> kStandardColors = {
    u"#000000", u"#800000", u"#008000", u"#808000", u"#000080", u"#800080", u"#008080", u"#808080",
    u"#C0C0C0", u"#FF0000", u"#00FF00", u"#FFFF00", u"#0000FF", u"#FF00FF", u"#00FFFF", u"#FFFFFF"};

template <std::size_t N>
QString itemOf(const std::array<QStringView, N>& items, int index) {
  // Any index outside 0..N-1 gives item 0: FontSizeText(9) and FontSizeText(-1) both give "6".
  return (index >= 0 && index < static_cast<int>(N) ? items[static_cast<std::size_t>(index)] : items[0]).toString();
}

// One view section of trg.ini, read with the window's defaults.
class ViewSection {
 public:
  // Keeps a reference to `ini`, so the IniDocument must outlive the section.
  ViewSection(const IniDocument& ini, QString section) : ini_(ini), section_(std::move(section)) {}

  bool flag(QStringView key, bool fallback) const {
    const QString* text = ini_.value(section_, key);
    // A key whose text is not a number gives the fallback; any nonzero number ticks, so "2" is
    // true.
    return text == nullptr ? fallback : TextToIntDef(*text, fallback ? 1 : 0) != 0;
  }
  int number(QStringView key, int fallback) const {
    const QString* text = ini_.value(section_, key);
    return text == nullptr ? fallback : TextToIntDef(*text, fallback);
  }
  QString text(QStringView key, const QString& fallback) const {
    const QString* text = ini_.value(section_, key);
    // A key that is present but empty gives empty text, not the fallback.
    return text == nullptr ? fallback : *text;
  }

 private:
  const IniDocument& ini_;
  QString section_;
};

// An option of trg.ini over its default; one trg.ini does not keep stays
// at the default a new ListViewSettings has.
void readOption(const ViewSection& ini, const TData_RaceFile& store, const ListOption& option,
                ListViewSettings& settings) {
  // Options without a trg.ini key keep the value the constructor gave them.
  if (option.kept.iniKey.isEmpty()) {
    return;
  }
  std::visit(
      [&](auto* value) {
        using T = std::remove_pointer_t<decltype(value)>;
        if constexpr (std::is_same_v<T, bool>) {
          const MasterDataKey& from = option.fallbackFrom;
          // A bool's default comes either from the table or, when fallbackFrom names a key, from
          // that master switch of the regatta.
          const bool fallback = from.key.isEmpty() ? std::get<bool>(option.fallback)
                                                   : MasterSwitch(store, from.key, from.idx1, from.idx2);
          *value = option.kept.form == Form::ItemIndex ? ini.number(option.kept.iniKey, fallback ? 1 : 0) == 1
                                                       : ini.flag(option.kept.iniKey, fallback);
        } else if constexpr (std::is_same_v<T, int>) {
          *value = ini.number(option.kept.iniKey, std::get<int>(option.fallback));
        } else {
          *value = ini.text(option.kept.iniKey, std::get<QStringView>(option.fallback).toString());
        }
      },
      ValueOf(settings, option));
}

// A "Read" slot of "DialogDataWerte" over trg.ini.
void readSlot(const QString& text, const ListOption& option, ListViewSettings& settings, EmptySlot emptySlot) {
  // With KeepsDefault an empty slot leaves the trg.ini value; otherwise an empty slot overwrites
  // it through IsYes or as empty text.
  if (text.isEmpty() && emptySlot == EmptySlot::KeepsDefault) {
    return;
  }
  const OptionValueRef value = ValueOf(settings, option);
  if (bool* const* flag = std::get_if<bool*>(&value)) {
    **flag = IsYes(text);
  } else {
    *std::get<QString*>(value) = text;
  }
}

}  // namespace

QString ViewSectionName(ListKind list) {
  const int item = static_cast<int>(list);
  // List 0 reads section "Default", list 3 "Default3".
  return item == 0 ? QStringLiteral("Default") : QStringLiteral("Default") + QString::number(item);
}

QString ListNameText(int index) { return itemOf(kListNames, index); }
QString FontSizeText(int index) { return itemOf(kFontSizes, index); }

QStringList ListNameTexts() {
  QStringList names;
  for (QStringView name : kListNames) {
    names.append(name.toString());
  }
  return names;
}

int ListNameIndex(QStringView name) {
  for (std::size_t i = 0; i < kListNames.size(); ++i) {
    // Matches in any letter case; -1 when no list name matches.
    if (kListNames[i].compare(name, Qt::CaseInsensitive) == 0) {
      return static_cast<int>(i);
    }
  }
  return -1;
}
QString StandardColorHtml(int index) { return itemOf(kStandardColors, index); }

ListViewSettings::ListViewSettings() {
  for (const ListOption& option : ListOptions()) {
    std::visit(
        [&option](auto* value) {
          using T = std::remove_pointer_t<decltype(value)>;
          if constexpr (std::is_same_v<T, QString>) {
            *value = std::get<QStringView>(option.fallback).toString();
          } else {
            *value = std::get<T>(option.fallback);
          }
        },
        ValueOf(*this, option));
  }
}

ListViewSettings LoadListViewSettings(const TData_RaceFile& store, const IniDocument& trgIni, ListKind list,
                                      EmptySlot emptySlot) {
  ListViewSettings settings;
  settings.list = list;
  const ViewSection ini(trgIni, ViewSectionName(list));
  // A stored grouping is bounded to 0..3, so a value like 7 becomes Grouping 3.
  settings.grouping = static_cast<Grouping>(qBound(0, ini.number(u"VMeldungen", 0), 3));
  settings.vorgezogeneWertung = ini.flag(u"VvorgezogeneW", false);
  settings.sortIndex = qMax(0, ini.number(u"VSort", 0));
  settings.filterIndex = qMax(0, ini.number(u"VFilter", 0));
  for (const ListOption& option : ListOptions()) {
    readOption(ini, store, option, settings);
  }
  SettleExcludedOptions(settings);
  const QStringList sortChoices = EntrySortChoices(store);
  // The nine fixed sort items are always offered, so front() always exists. An index past the
  // choices, say 12 of 10, takes "Nat+Segelnr".
  settings.sortKey = sortChoices.value(settings.sortIndex, sortChoices.front());

  auto slot = [&store](int n) { return store.Getkey(kMasterDataSection, u"DialogDataWerte", n, 0); };
  // Slot 0 holds a zero-based race: "2" gives race 3, bounded to AnzWf. Without races, or with
  // unreadable text, the race is 1.
  settings.race = qBound(1, TextToIntDef(slot(0), 0) + 1, qMax(1, store.AnzWf()));
  settings.races = slot(1);
  settings.discards = qMax(0, TextToIntDef(slot(2), 0));
  for (const ListOption& option : ListOptions()) {
    if (option.kept.use == SlotUse::Read) {
      readSlot(slot(option.kept.slot), option, settings, emptySlot);
    }
  }
  // Boxes the regatta's switches hide stay unticked, whatever was stored.
  for (const ListOption& option : ListOptions()) {
    if (!IsOffered(store, option)) {
      FlagOf(settings, option) = false;
    }
  }
  // Group IDs are stored separated by ";", and empty pieces are dropped.
  settings.selectedGroups = store.Getkey(kMasterDataSection, u"DiaDataSelectedClasses").split(u';', Qt::SkipEmptyParts);
  return settings;
}

}  // namespace trg::core
