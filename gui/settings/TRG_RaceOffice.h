// `TFormRaceOffice`: the dialog for one race official (role, first name,
// name, club, licence), used by the settings window's officials table.
#pragma once

#include "core/federation/member_search.h"
#include "core/settings/officials.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

namespace trg::gui {

class TFormRaceOffice final : public QDialog {
  Q_OBJECT

 public:
  explicit TFormRaceOffice(QWidget* parent = nullptr);
  ~TFormRaceOffice() override;

  core::Official official() const;
  void setOfficial(const core::Official& official);
  // Offers "OeSV Mitgleid suchen": the search gets first name and surname
  // and a member it returns fills first name, name and club.
  using MemberSearch = std::function<std::optional<core::MemberRow>(const QString& firstName, const QString& surname)>;
  void setMemberSearch(MemberSearch search);

 private:
  struct Controls;
  std::unique_ptr<Controls> ui;
  MemberSearch search_;
};

}  // namespace trg::gui
