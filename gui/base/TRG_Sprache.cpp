/*
 * A dialog with two radio buttons, preset from the index it is given. On OK it shows a bilingual
 * note through `dialogs`, then accepts. The caller reads `languageIndex` after the dialog closes.
 */
#include "gui/base/TRG_Sprache.h"

#include <QDialogButtonBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace trg::gui {

struct TtrgFormSprachen::Controls {
  QRadioButton* german = nullptr;
  QRadioButton* english = nullptr;
};

TtrgFormSprachen::TtrgFormSprachen(int languageIndex, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Controls>()) {
  setWindowTitle(QObject::tr("Sprache"));
  auto* layout = new QVBoxLayout(this);
  ui->german = new QRadioButton(QObject::tr("German (DE)"), this);
  ui->english = new QRadioButton(QObject::tr("English (EN)"), this);
  ui->english->setObjectName(QStringLiteral("english"));
  (languageIndex == 1 ? ui->english : ui->german)->setChecked(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(ui->german);
  layout->addWidget(ui->english);
  layout->addWidget(buttons);
  // `dialogs` is captured by reference, so it must outlive the dialog, or at least stay alive
  // until OK is pressed.
  connect(buttons, &QDialogButtonBox::accepted, this, [this, &dialogs] {
    dialogs.message(
        QStringLiteral("DE: Übersetzungfehler bitte per ScreenShot an uns schicken. Danke!\n"
                       "EN: Please send translation errors to us via screenshot. Thanks."));
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

TtrgFormSprachen::~TtrgFormSprachen() = default;

// Exactly one button is checked, so the result is 0 or 1.
int TtrgFormSprachen::languageIndex() const { return ui->english->isChecked() ? 1 : 0; }

}  // namespace trg::gui
