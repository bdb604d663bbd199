/*
 * Stores window placement, column and splitter widths, font size and language choice in the
 * settings file, and fits stored geometry to the screen. Geometry reads and writes walk one shared
 * key table: the table gives the sections and the component name is the key. The font slider maps
 * five positions to fixed sizes, with 11 as the fallback.
 */
#include "core/app/window_geometry.h"

#include <array>

namespace trg::core {
namespace {

constexpr std::array<int, kFontSizePositions> kSliderSizes = {7, 9, 11, 14, 18};
constexpr int kMiddleSize = 11;

constexpr int kSplitterCap = 1000;
constexpr int kCappedSplitterWidth = 400;

const QString kFontSection = QStringLiteral("FontSize");
const QString kFontKey = QStringLiteral("Faktor");

// One axis of FitToWorkArea: start and extent against the area's start and extent.
void fitAxis(int& start, int& extent, int areaStart, int areaExtent) {
  // Reaching or passing the area's end resets the axis to the whole area. For example, left 1800
  // and width 400 on an area 1920 wide gives left 0 and width 1920; left 1520 gives the same
  // result.
  if (start + extent >= areaStart + areaExtent || extent > areaExtent) {
    start = areaStart;
    extent = areaExtent;
  }
  // Otherwise only a start before the area is moved in, and the extent is kept.
  if (start < areaStart) {
    start = areaStart;
  }
}

struct GeometryKey {
  const char* section;
  int WindowGeometry::*field;
};
constexpr GeometryKey kGeometryKeys[] = {
    {"ScreenHIGH", &WindowGeometry::height},       {"ScreenWIDTH", &WindowGeometry::width},
    {"ScreenLEFT", &WindowGeometry::left},         {"ScreenTOP", &WindowGeometry::top},
    {"ScreenFontSize", &WindowGeometry::fontSize},
};

QString columnKey(const QString& header) { return QStringLiteral("Spalte ") + header; }

}  // namespace

int ReadSplitterWidth(const IniFile& settings, const QString& section, const QString& key, int fallback) {
  const int width = settings.readInteger(section, key, fallback);
  // A stored width above 1000 becomes 400 rather than 1000; 1000 itself passes unchanged.
  return width > kSplitterCap ? kCappedSplitterWidth : width;
}

std::optional<int> ReadColumnWidth(const IniFile& settings, const QString& section, const QString& header) {
  const int width = settings.readInteger(section, columnKey(header), 0);
  // A zero, negative or missing width gives no value.
  return width > 0 ? std::optional<int>(width) : std::nullopt;
}

std::optional<QString> WriteColumnWidth(const IniFile& settings, const QString& section, const QString& header,
                                        int width) {
  return settings.writeInteger(section, columnKey(header), width);
}

WindowGeometry ReadWindowGeometry(const IniFile& settings, const QString& componentName,
                                  const WindowGeometry& current) {
  WindowGeometry geometry = current;
  for (const GeometryKey& key : kGeometryKeys) {
    // Each key falls back to the current value, so a missing key leaves that field unchanged.
    geometry.*key.field = settings.readInteger(QLatin1String(key.section), componentName, current.*key.field);
  }
  return geometry;
}

std::optional<QString> WriteWindowGeometry(const IniFile& settings, const QString& componentName,
                                           const WindowGeometry& geometry) {
  for (const GeometryKey& key : kGeometryKeys) {
    // Stops at the first failed write; keys written before it stay written.
    if (auto error = settings.writeInteger(QLatin1String(key.section), componentName, geometry.*key.field)) {
      return error;
    }
  }
  return std::nullopt;
}

WindowGeometry FitToWorkArea(WindowGeometry geometry, const QRect& workArea) {
  fitAxis(geometry.left, geometry.width, workArea.left(), workArea.width());
  fitAxis(geometry.top, geometry.height, workArea.top(), workArea.height());
  return geometry;
}

WindowGeometry IgnoreBelowMinimum(WindowGeometry stored, const WindowGeometry& current, int minimumWidth,
                                  int minimumHeight) {
  if (stored.width < minimumWidth) {
    // Each axis is judged alone: a too-narrow stored width is replaced while the stored height can
    // still be kept.
    stored.width = current.width;
  }
  if (stored.height < minimumHeight) {
    stored.height = current.height;
  }
  return stored;
}

// Unlike FontSizeForScaleWindow, this defaults to 10 and does no range check.
int ReadFontSize(const IniFile& settings) { return settings.readInteger(kFontSection, kFontKey, 10); }

std::optional<QString> WriteFontSize(const IniFile& settings, int size) {
  return settings.writeInteger(kFontSection, kFontKey, size);
}

int FontSizeForScaleWindow(const IniFile& settings) {
  const int size = settings.readInteger(kFontSection, kFontKey, kMiddleSize);
  // Values outside 7 to 18 fall back to 11. A value inside that range but not on the slider, such
  // as 10, is kept.
  return size < kSliderSizes.front() || size > kSliderSizes.back() ? kMiddleSize : size;
}

int SliderPositionOfFontSize(int size) {
  for (int position = 1; position <= kFontSizePositions; ++position) {
    if (kSliderSizes[position - 1] == size) {
      return position;
    }
  }
  // A size not on the slider maps to position 3, the middle position (size 11).
  return 3;
}

int FontSizeOfSliderPosition(int position) {
  return position >= 1 && position <= kFontSizePositions ? kSliderSizes[position - 1] : kMiddleSize;
}

int ReadLanguageIndex(const IniFile& settings) {
  return settings.readInteger(QStringLiteral("Language"), QStringLiteral("Select"), 0);
}

std::optional<QString> WriteLanguageIndex(const IniFile& settings, int index) {
  return settings.writeInteger(QStringLiteral("Language"), QStringLiteral("Select"), index);
}

int LanguageIndexOfLocale(const QString& localeName) {
  const bool german =
      localeName.startsWith(u"de") || localeName == u"C" || localeName == u"POSIX" || localeName.isEmpty();
  // "C", "POSIX" and an empty name count with the "de" names and give 0.
  return german ? 0 : 1;
}

std::pair<int, std::optional<QString>> SettleLanguageIndex(const IniFile& settings, const QString& localeName) {
  // The stored text is tested rather than the integer, because a missing key would read as 0 and
  // look like a stored choice.
  if (!settings.readString(QStringLiteral("Language"), QStringLiteral("Select")).isEmpty()) {
    return {ReadLanguageIndex(settings), std::nullopt};
  }
  const int index = LanguageIndexOfLocale(localeName);
  // On the first run the locale's choice is stored, and any write error is returned together with
  // the index.
  return {index, WriteLanguageIndex(settings, index)};
}

}  // namespace trg::core
