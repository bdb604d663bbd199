// Window size, position and font size kept in trg.ini under a window's
// component name, fitted to the screen when restored; and the font-size
// rules of the main window and its font-size window. The windows that use
// them are in gui/app.
#pragma once

#include "core/store/ini_file.h"

#include <QRect>
#include <QString>

#include <optional>
#include <utility>

namespace trg::core {

struct WindowGeometry {
  int height = 0;
  int width = 0;
  int left = 0;
  int top = 0;
  int fontSize = 0;
  friend bool operator==(const WindowGeometry&, const WindowGeometry&) = default;
};

// The five "Screen..." values of `componentName`; each missing one is taken
// from `current`.
WindowGeometry ReadWindowGeometry(const IniFile& settings, const QString& componentName, const WindowGeometry& current);
[[nodiscard]] std::optional<QString> WriteWindowGeometry(const IniFile& settings, const QString& componentName,
                                                         const WindowGeometry& geometry);

// A window that reaches the right edge of the work area, or is wider than it,
// gets the work area's left edge and full width; a left edge outside the
// work area moves onto it. The same for top and height.
WindowGeometry FitToWorkArea(WindowGeometry geometry, const QRect& workArea);

// A stored width or height below the window's minimum is no size the user
// gave it (a minimised window's strip, kept by an older version): that
// side keeps `current`. Position and font size stay as stored.
WindowGeometry IgnoreBelowMinimum(WindowGeometry stored, const WindowGeometry& current, int minimumWidth,
                                  int minimumHeight);

// The width of a splitter's first pane kept in trg.ini: `fallback` when
// absent; beyond 1000 (kept on a larger screen since gone) 400.
int ReadSplitterWidth(const IniFile& settings, const QString& section, const QString& key, int fallback);
// The width the user gave a list column, kept by its header ("Spalte " +
// header), so that it follows the column when the columns shown change.
std::optional<int> ReadColumnWidth(const IniFile& settings, const QString& section, const QString& header);
[[nodiscard]] std::optional<QString> WriteColumnWidth(const IniFile& settings, const QString& section,
                                                      const QString& header, int width);

// The font size of the main window and every window opened from it:
// [FontSize] "Faktor", 10 when absent.
int ReadFontSize(const IniFile& settings);
[[nodiscard]] std::optional<QString> WriteFontSize(const IniFile& settings, int size);
// The size the font-size window starts from: "Faktor", 11 when absent or
// outside 7..18.
int FontSizeForScaleWindow(const IniFile& settings);

// The font-size slider has five positions for the sizes 7, 9, 11, 14, 18;
// any other size shows position 3.
inline constexpr int kFontSizePositions = 5;
int SliderPositionOfFontSize(int size);
// The size of slider position 1..5 (11 outside).
int FontSizeOfSliderPosition(int position);

// The language index (0 German, 1 English) in [Language] "Select".
int ReadLanguageIndex(const IniFile& settings);
[[nodiscard]] std::optional<QString> WriteLanguageIndex(const IniFile& settings, int index);

// The language index a desktop of the locale `localeName` ("de_AT", "en_GB",
// "C") starts with: German for German and for no locale at all (C, POSIX),
// English for every other, as more clubs read English than German.
int LanguageIndexOfLocale(const QString& localeName);

// The language index of [Language] "Select"; on the first start, when it is
// not there yet, the locale's, which is then kept there. Returns the index
// and whatever went wrong writing it.
std::pair<int, std::optional<QString>> SettleLanguageIndex(const IniFile& settings, const QString& localeName);

}  // namespace trg::core
