/*
 * Maps the four logo places of trg.ini section "Logos" to and from LogoTab values. Reading takes
 * the stored path and zoom. For an existing file it also takes the stored width and height, then
 * the file's byte size and, when its JPEG header yields one, its picture size. Choosing and
 * clearing change a tab without touching the ini file. Writing always stores path and zoom, and
 * stores width and height only when they parse.
 */
#include "core/settings/logo_settings.h"

#include "core/base/value_text.h"
#include "core/settings/jpeg_size.h"

#include <QFileInfo>

namespace trg::core {
namespace {

const QString kSection = QStringLiteral("Logos");
constexpr int kDefaultNumber = 100;

// Size text and picture size of an existing file.
LogoTab withFile(LogoTab tab) {
  const QFileInfo file(tab.path);
  tab.missing = false;
  tab.preview = true;
  tab.sizeText = LogoSizeText(file.size());
  // A size read from the file replaces the stored width and height. When the file yields none, the
  // earlier values stay.
  if (const std::optional<QSize> size = JpegPictureSize(tab.path)) {
    tab.width = QString::number(size->width());
    tab.height = QString::number(size->height());
  }
  return tab;
}

bool namesFile(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

}  // namespace

const std::array<LogoPlaceKeys, kLogoPlaces>& LogoPlaces() {
  static constexpr std::array<LogoPlaceKeys, kLogoPlaces> kPlaces{{
      {u"Top", u"oben", u"BreiteLo", u"HoeheLo", u"Zoomo"},
      {u"Top (Links)", u"links", u"BreiteLol", u"HoeheLol", u"ZoomOl"},
      {u"Top (Rechts)", u"rechts", u"BreiteLor", u"HoeheLor", u"ZoomOr"},
      {u"Unten", u"unten", u"BreiteLu", u"HoeheLu", u"ZoomU"},
  }};
  return kPlaces;
}

QString LogoSizeText(qint64 bytes) {
  if (bytes < 1000) {
    return QStringLiteral("1");
  }
  qint64 kilobytes = bytes / 1000;
  const qint64 rest = bytes % 1000;
  // Rounds half to even on the remainder: 1500 bytes gives 2, 2500 gives 2, 2501 gives 3.
  if (rest > 500 || (rest == 500 && kilobytes % 2 == 1)) {
    ++kilobytes;
  }
  return QString::number(kilobytes);
}

LogoTab ReadLogoTab(const IniFile& trgIni, int place) {
  const LogoPlaceKeys& keys = LogoPlaces()[place];
  LogoTab tab;
  tab.path = trgIni.readString(kSection, keys.path.toString());
  tab.zoom = trgIni.readInteger(kSection, keys.zoom.toString(), kDefaultNumber);
  // A missing file keeps its path and zoom but leaves width, height and size text empty.
  if (!namesFile(tab.path)) {
    tab.missing = true;
    return tab;
  }
  tab.width = QString::number(trgIni.readInteger(kSection, keys.width.toString(), kDefaultNumber));
  tab.height = QString::number(trgIni.readInteger(kSection, keys.height.toString(), kDefaultNumber));
  return withFile(tab);
}

LogoTab ChooseLogo(LogoTab tab, const QString& chosen) {
  if (!namesFile(chosen)) {
    tab.path.clear();
    tab.missing = true;
    tab.preview = false;
    return tab;
  }
  tab.path = chosen;
  return withFile(tab);
}

LogoTab ClearLogo(LogoTab tab) {
  tab.path.clear();
  tab.width.clear();
  tab.height.clear();
  tab.preview = false;
  return tab;
}

std::optional<QString> WriteLogoTab(const IniFile& trgIni, int place, const LogoTab& tab) {
  const LogoPlaceKeys& keys = LogoPlaces()[place];
  std::optional<QString> error = trgIni.writeString(kSection, keys.path.toString(), tab.path);
  const auto writeNumber = [&](QStringView key, const QString& text) {
    int value = 0;
    // An empty or non-numeric field writes nothing, so the stored number stays.
    if (!text.trimmed().isEmpty() && TryTextToInt(text, value) == 0) {
      const std::optional<QString> failed = trgIni.writeInteger(kSection, key.toString(), value);
      if (!error) {
        error = failed;
      }
    }
  };
  writeNumber(keys.width, tab.width);
  writeNumber(keys.height, tab.height);
  // Every write runs even after a failure, and only the first error is kept.
  if (const std::optional<QString> failed = trgIni.writeInteger(kSection, keys.zoom.toString(), tab.zoom); !error) {
    error = failed;
  }
  return error;
}

}  // namespace trg::core
