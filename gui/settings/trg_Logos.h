// `TtrgLogos`: the logo dialog. One tab per place of a list page, each with
// the picture path, width, height, zoom, file size and a preview; the
// values live in trg.ini (core/settings/logo_settings.h). Opened modally
// from the main window and from windows that print lists.
#pragma once

#include "core/settings/logo_settings.h"
#include "core/store/ini_file.h"
#include "gui/base/dialogs.h"

#include <QDialog>

#include <memory>

namespace trg::gui {

struct LogosContext {
  const core::IniFile& trgIni;
  Dialogs& dialogs;
  QString programFolder;  // ends with "/"; the chooser starts in its "Logos"
};

class TtrgLogos final : public QDialog {
  Q_OBJECT

 public:
  explicit TtrgLogos(LogosContext context, QWidget* parent = nullptr);
  ~TtrgLogos() override;

  // Writes the four places, however the dialog is closed.
  void done(int result) override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* buildPlacePage(int i, QWidget& tabs);
  struct Place;
  void choose(int place);
  void clear(int place);
  void showPlace(int place, const core::LogoTab& tab);
  core::LogoTab shownPlace(int place) const;
  void scalePreview(int place);

  std::unique_ptr<Place[]> places_;
  LogosContext context_;
};

}  // namespace trg::gui
