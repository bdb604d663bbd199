/*
 * Builds the "Impressum" dialog: the program title in bold, its version, and an OK button that
 * accepts the dialog.
 */
#include "gui/app/TRG_Info.h"

#include "core/app/main_window_view.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace trg::gui {

TTRG_AboutBox::TTRG_AboutBox(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QObject::tr("Impressum"));
  auto* layout = new QVBoxLayout(this);
  // The title is put into rich text as it stands, without HTML escaping.
  auto* title = new QLabel(QStringLiteral("<b>%1</b>").arg(QLatin1String(core::kProgramTitle)), this);
  auto* version = new QLabel(QObject::tr("Version ") + QLatin1String(core::kProgramVersion), this);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  layout->addWidget(title);
  layout->addWidget(version);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

}  // namespace trg::gui
