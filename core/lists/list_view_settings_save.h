// Keeping the list view settings: the counterpart of LoadListViewSettings
// (list_view_settings.h) that the list window runs when a list is refreshed
// and when it loses focus, and the memo texts of the page (list_page.h).
#pragma once

#include "core/lists/list_view_settings.h"
#include "core/store/ini_document.h"
#include "core/store/race_file.h"

#include <QString>
#include <QStringList>

namespace trg::core {

// Writes `settings` into trg.ini (`trgIni`, section ViewSectionName of its
// list, marked as the one saved last in "Default0"/"LastSaveString" and
// "Desktop"/"Aktuell") and into the regatta's "DialogDataWerte" slots and
// "DiaDataSelectedClasses". Loading the result with LoadListViewSettings
// gives back every stored field.
void SaveListViewSettings(const ListViewSettings& settings, IniDocument& trgIni, TData_RaceFile& store);

// The list the window opens with: the item named by the last character of
// "LastSaveString" in "Default0" ("Default4" is item 4); item 0 when there is
// none or it names no list.
ListKind LastSavedListKind(const IniDocument& trgIni);

// The settings the list window opens with: those of LastSavedListKind. A
// regatta the window has saved before decides its boxes by its slots (an
// empty slot unticks); one it never saved (no list stored in slot 3) takes
// the boxes trg.ini keeps for the list, or their defaults, so that its first
// page shows the columns the race office chose last rather than bare sail
// numbers.
// Without a stored grouping a regatta that scores ORCint, ORC club or DH is
// listed by scoring groups; an empty race selection is every race, and
// without a stored discard count the regatta's "NumDiscards" shows.
ListViewSettings LoadWindowViewSettings(const TData_RaceFile& store, const IniDocument& trgIni);

// The settings the window shows when it comes to the front again: `stored`
// (LoadWindowViewSettings) with the choices neither file keeps taken from
// `shown`, what the window showed before: the list options that are not
// IsStored (list_options.h), the norm value, the ORC cells' GPH or CDL, the
// kangaroo list's race, yardstick and time format, and the count of the
// press report.
ListViewSettings WithUnstoredChoices(ListViewSettings stored, const ListViewSettings& shown);

// The memo lines of "memoTop" or "memoBottom": from index 0 up to the first
// empty one, at most 250.
QStringList ReadMemoLines(const TData_RaceFile& store, QStringView key);
// Stores `lines` (at most 250) and empties the ones stored after them, so
// that reading stops at the last line written.
void WriteMemoLines(TData_RaceFile& store, QStringView key, const QStringList& lines);

}  // namespace trg::core
