// `TEnhancedEdit`: the edit field for numbers. It accepts "." and "," as
// decimal mark whatever the system uses, keeps the number it shows as a
// double and an integer, moves on with Enter and undoes an edit with
// Escape. The number rules are in core/base/enhanced_edit_number.h.
#pragma once

#include "core/base/enhanced_edit_number.h"

#include <QLineEdit>

namespace trg::gui {

class TEnhancedEdit final : public QLineEdit {
  Q_OBJECT

 public:
  explicit TEnhancedEdit(QWidget* parent = nullptr);

  // The decimal mark users type here, besides "." and ","; the system's by default.
  QChar DecSeparator() const { return FDecSeparator; }
  void setDecSeparator(QChar separator) { FDecSeparator = separator; }
  // Decimals of a formatted value; least width of a formatted integer.
  int Digits() const { return FDigits; }
  void setDigits(int digits);
  bool ExitOnEnterKey() const { return FExitOnEnterKey; }
  void setExitOnEnterKey(bool exit) { FExitOnEnterKey = exit; }
  core::TFloatFormat Format() const { return FFormat; }
  void setFormat(core::TFloatFormat format);
  // Off: a disabled field keeps the normal text colour.
  bool GrayDisabled() const { return FGrayDisabled; }
  void setGrayDisabled(bool gray);
  int Precision() const { return FPrecision; }
  void setPrecision(int precision);
  double Value() const { return FValue; }
  void setValue(double value);
  int ValueInt() const { return FValueInt; }
  void setValueInt(int value);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  void readText(const QString& text);
  void showValue();

  QChar FDecSeparator;
  int FDigits = 2;
  bool FExitOnEnterKey = true;
  core::TFloatFormat FFormat = core::TFloatFormat::ffNumber;
  bool FGrayDisabled = true;
  int FPrecision = 8;
  double FValue = 0;
  int FValueInt = 0;
  QString FOldText;
};

}  // namespace trg::gui
