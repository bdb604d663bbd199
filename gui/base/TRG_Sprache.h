// The language window: German or English, for race names and later texts;
// the main window's "Sprache" and the list window's "Language" ask it.
#pragma once

#include "gui/base/dialogs.h"

#include <QDialog>

#include <memory>

namespace trg::gui {

class TtrgFormSprachen final : public QDialog {
  Q_OBJECT

 public:
  TtrgFormSprachen(int languageIndex, Dialogs& dialogs, QWidget* parent = nullptr);
  ~TtrgFormSprachen() override;

  // 0 German, 1 English.
  int languageIndex() const;

 private:
  struct Controls;
  std::unique_ptr<Controls> ui;
};

}  // namespace trg::gui
