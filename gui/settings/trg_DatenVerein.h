// `TtrgDatenVerein`: the club data dialog. It edits the organising club's
// address in trg.ini (core/settings/club_data.h) and never the regatta file.
#pragma once

#include "core/base/services.h"
#include "core/store/ini_file.h"

#include <QDialog>

#include <memory>

namespace trg::gui {

class TtrgDatenVerein final : public QDialog {
  Q_OBJECT

 public:
  // `clubName` is the regatta's "yachtclub"; trg.ini write errors go to `reporter`.
  TtrgDatenVerein(const core::IniFile& trgIni, core::Reporter& reporter, const QString& clubName,
                  QWidget* parent = nullptr);
  ~TtrgDatenVerein() override;

  // Writes all nine fields, however the dialog is closed.
  void done(int result) override;

 private:
  struct Controls;
  std::unique_ptr<Controls> ui;
  const core::IniFile& trgIni_;
  core::Reporter& reporter_;
};

}  // namespace trg::gui
