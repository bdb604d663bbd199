// The list logos in trg.ini section "Logos": four places, each with a
// picture path, width, height and zoom; and what one tab of the logo dialog
// (gui/settings/trg_Logos) shows and writes, as plain data. The list page
// composer (core/lists/list_page) reads the same keys.
#pragma once

#include "core/store/ini_file.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace trg::core {

inline constexpr int kLogoPlaces = 4;

struct LogoPlaceKeys {
  QStringView tab;  // tab caption
  QStringView path;
  QStringView width;
  QStringView height;
  QStringView zoom;
};

// Above the list, left and right at the top, below the list.
const std::array<LogoPlaceKeys, kLogoPlaces>& LogoPlaces();

// One place as its tab shows it; empty width or height fields are not written.
struct LogoTab {
  QString path;
  QString width;
  QString height;
  int zoom = 100;
  QString sizeText;      // the "kB" field
  bool missing = false;  // the path names no file: shown in red
  bool preview = false;  // there is a file to preview
  friend bool operator==(const LogoTab&, const LogoTab&) = default;
};

// "1" below 1000 bytes, else the kilobytes rounded half to even.
QString LogoSizeText(qint64 bytes);

// On show: the stored values; for an existing file its size text and, when
// the file yields one, its picture size; for a missing one empty width,
// height and size fields.
LogoTab ReadLogoTab(const IniFile& trgIni, int place);

// The chosen picture ("" when the choice was cancelled). A path that names
// no file is emptied and shown in red, nothing else changes; otherwise the
// picture's size (when it yields one) and the size text are taken.
LogoTab ChooseLogo(LogoTab tab, const QString& chosen);

// Path, width and height emptied and the preview hidden; the size text stays.
LogoTab ClearLogo(LogoTab tab);

// On close: the path and zoom; width and height only when their fields hold
// a whole number, so an emptied field keeps the stored value.
[[nodiscard]] std::optional<QString> WriteLogoTab(const IniFile& trgIni, int place, const LogoTab& tab);

}  // namespace trg::core
