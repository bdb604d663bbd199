// Readers and formatters for numbers and switches as the regatta file and the
// lists write them. Dates and times are in trg_datetime.h; race lists, nation
// names and HTML helpers have their own units beside this one.
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

namespace trg::core {

// Trimmed text read as a decimal integer with optional sign; `fallback` when
// it is not one (or does not fit 32 bits).
int TextToIntDef(const QString& text, int fallback);

// 0 on success, else the 1-based position of the first offending character
// of the trimmed text; `value` is set only on success.
[[nodiscard]] int TryTextToInt(QStringView text, int& value);

// Finite decimal numbers only ("nan", "inf" and overflowing exponents fail).
// The first system decimal separator is taken as "."; a second one fails.
// Returns 0 on success, else the 1-based position of the fault; `value` is
// set only on success.
[[nodiscard]] int TryTextToFloat(const QString& text, double& value);
[[nodiscard]] int TryTextToSingle(const QString& text, float& value);

// Trimmed "Y" gives true, "N" false (result 0); else result 1 and the flag
// stays as it was.
[[nodiscard]] int TryTextToYN(QStringView text, bool& flag);

// The one decimal mark of a number text converted to the system separator;
// "" becomes "0"; texts with both marks or several of one are returned as is.
QString NumberTextToLocal(const QString& text);

// `value` with `decimals` decimals (halves round away from zero), padded with
// blanks on the left to `width`, with the system decimal separator.
QString FloatToLocalText(double value, int width, int decimals);

// The same with "." whatever the system says (the file's form).
QString FloatToDotText(double value, int width, int decimals);

QString IntToZeroPadded(std::int64_t n, int width);
QString PadRightToWidth(int width, const QString& text);
QString RemoveBlanks(const QString& text);

// "#RRGGBB" of a colour value whose lowest byte is red, then green, then blue.
QString ColorToHtml(std::uint32_t colour);

// Trims blanks and control characters at both ends (code <= 32), as the
// regatta file's own trim does.
QString TrimControl(const QString& text);
QStringView TrimControl(QStringView text);

}  // namespace trg::core
