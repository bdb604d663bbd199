/*
 * Shows one line edit per club data field, filled from trgIni for the given club name, and writes
 * every field back however the dialog closes. The order of core::ClubDataFields() is the index
 * into both the edit array and core::ClubData.
 */
#include "gui/settings/trg_DatenVerein.h"

#include "core/settings/club_data.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace trg::gui {

struct TtrgDatenVerein::Controls {
  std::array<QLineEdit*, core::kClubDataFields> fields{};
};

// trgIni and reporter are kept as references, so both must outlive the dialog.
TtrgDatenVerein::TtrgDatenVerein(const core::IniFile& trgIni, core::Reporter& reporter, const QString& clubName,
                                 QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Controls>()), trgIni_(trgIni), reporter_(reporter) {
  setWindowTitle(QObject::tr("Talvo RS Clubdaten"));
  auto* form = new QFormLayout(this);
  const core::ClubData values = core::ReadClubData(trgIni_, clubName);
  for (int i = 0; i < core::kClubDataFields; ++i) {
    const core::ClubDataField& field = core::ClubDataFields()[i];
    ui->fields[i] = new QLineEdit(values[i], this);
    ui->fields[i]->setObjectName(field.key.toString());
    ui->fields[i]->setMinimumWidth(320);
    form->addRow(field.label.toString(), ui->fields[i]);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setText(QObject::tr("Schließen"));
  form->addRow(buttons);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

TtrgDatenVerein::~TtrgDatenVerein() = default;

void TtrgDatenVerein::done(int result) {
  core::ClubData values;
  for (int i = 0; i < core::kClubDataFields; ++i) {
    values[i] = ui->fields[i]->text();
  }
  // A write error is reported, but the dialog still closes.
  if (const std::optional<QString> error = core::WriteClubData(trgIni_, values)) {
    reporter_.error(*error);
  }
  QDialog::done(result);
}

}  // namespace trg::gui
