// `TTRGoesvsuchemitglied`: the federation's member search, a modal dialog
// opened by the entry editor and the officials dialog. It searches by first
// name and surname (core/federation/member_search) and, on "Übernehmen",
// hands the chosen member back.
#pragma once

#include "core/federation/member_search.h"
#include "gui/base/window_services.h"

#include <QDialog>

#include <memory>

namespace trg::gui {

struct MemberSearchContext : WindowServices {
  QString memberId{};  // shown until a member is chosen
  QString surname{};
  QString firstName{};
};

class TTRGoesvsuchemitglied final : public QDialog {
  Q_OBJECT

 public:
  explicit TTRGoesvsuchemitglied(MemberSearchContext context, QWidget* parent = nullptr);
  ~TTRGoesvsuchemitglied() override;

  // The member of the chosen row, once the dialog was accepted.
  const core::MemberRow& chosen() const;

 private:
  class Private;
  std::unique_ptr<Private> d;
};

}  // namespace trg::gui
