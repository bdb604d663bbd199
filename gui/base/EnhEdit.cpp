/*
 * A line edit that keeps the number it shows. Every text change is parsed by the core reader into
 * `FValue` and `FValueInt`. The format setters rewrite the text only when a value really changes.
 * Escape restores the text the field had when it gained focus.
 */
#include "gui/base/EnhEdit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

namespace trg::gui {

TEnhancedEdit::TEnhancedEdit(QWidget* parent) : QLineEdit(parent) {
  const QString decimal = QLocale().decimalPoint();
  // If the locale reports an empty decimal point, '.' is used.
  FDecSeparator = decimal.isEmpty() ? u'.' : decimal.front();
  // Connected first, so the number is current when the window's own handler runs.
  connect(this, &QLineEdit::textChanged, this, &TEnhancedEdit::readText);
}

// This runs on every `textChanged`, including the `setText` calls of the setters. The stored
// numbers therefore always match the text shown, not the value that was set.
void TEnhancedEdit::readText(const QString& text) {
  const core::EnhancedNumber number = core::ReadEnhancedNumber(text, FDecSeparator, QLocale());
  FValue = number.value;
  FValueInt = number.valueInt;
}

void TEnhancedEdit::showValue() { setText(core::FormatEnhancedValue(FValue, FFormat, FPrecision, FDigits, QLocale())); }

// Setting the same value again does not reformat the text. After `showValue`, `FValue` is whatever
// is read back from the formatted text.
void TEnhancedEdit::setValue(double value) {
  if (value != FValue) {
    FValue = value;
    showValue();
  }
}

// `FDigits` is used as the least width of the integer. The new text also refreshes `FValue`
// through `readText`.
void TEnhancedEdit::setValueInt(int value) {
  if (value != FValueInt) {
    FValueInt = value;
    setText(core::FormatEnhancedInt(value, FDigits));
  }
}

// The digits, format and precision setters all re-show `FValue`, never `FValueInt`.
void TEnhancedEdit::setDigits(int digits) {
  if (digits != FDigits) {
    FDigits = digits;
    showValue();
  }
}

void TEnhancedEdit::setFormat(core::TFloatFormat format) {
  if (format != FFormat) {
    FFormat = format;
    showValue();
  }
}

void TEnhancedEdit::setPrecision(int precision) {
  if (precision != FPrecision) {
    FPrecision = precision;
    showValue();
  }
}

void TEnhancedEdit::setGrayDisabled(bool gray) {
  FGrayDisabled = gray;
  // Starting from a fresh `QLineEdit` palette drops any earlier change. When gray is off, the
  // disabled text colour copies the active one.
  QPalette colours = QLineEdit().palette();
  if (!gray) {
    colours.setColor(QPalette::Disabled, QPalette::Text, colours.color(QPalette::Active, QPalette::Text));
  }
  setPalette(colours);
}

void TEnhancedEdit::keyPressEvent(QKeyEvent* event) {
  // Enter is consumed even when `FExitOnEnterKey` is off, so the base class never handles this key
  // and never emits `returnPressed` for it.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (FExitOnEnterKey) {
      focusNextChild();
    }
    return;
  }
  // Restoring through `setText` also re-reads the numbers.
  if (event->key() == Qt::Key_Escape) {
    setText(FOldText);
    return;
  }
  // Clipboard text goes through `PastableText` before it is inserted at the cursor.
  if (event->matches(QKeySequence::Paste)) {
    insert(core::PastableText(QGuiApplication::clipboard()->text()));
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void TEnhancedEdit::focusInEvent(QFocusEvent* event) {
  // Saved before the base handler runs, so Escape returns to the text from the start of this
  // focus.
  FOldText = text();
  QLineEdit::focusInEvent(event);
}

}  // namespace trg::gui
