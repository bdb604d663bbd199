// `TFormRaceOffice`: the dialog for one race official (role, first name,
// name, club, licence), used by the settings window's officials table.
#pragma once

#include "core/settings/officials.h"

#include <QDialog>

#include <memory>

namespace trg::gui {

class TFormRaceOffice final : public QDialog {
  Q_OBJECT

 public:
  explicit TFormRaceOffice(QWidget* parent = nullptr);
  ~TFormRaceOffice() override;

  core::Official official() const;
  void setOfficial(const core::Official& official);

 private:
  struct Controls;
  std::unique_ptr<Controls> ui;
};

}  // namespace trg::gui
