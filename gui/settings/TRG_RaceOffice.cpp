/*
 * A dialog form for one official, with an editable role list, first name, name, club and licence.
 * setOfficial() fills the fields, and official() reads them back trimmed. The member search button
 * is hidden until setMemberSearch() gets a non-empty callable. A click passes the trimmed first
 * name and name to it, and a result overwrites first name, name and club. OK and Cancel map to
 * accept and reject.
 */
#include "gui/settings/TRG_RaceOffice.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace trg::gui {

// Widgets are owned by the dialog through Qt's parent tree.
struct TFormRaceOffice::Controls {
  QComboBox* role = nullptr;
  QLineEdit* firstName = nullptr;
  QLineEdit* name = nullptr;
  QLineEdit* club = nullptr;
  QLineEdit* licence = nullptr;
  QPushButton* memberSearch = nullptr;
};

TFormRaceOffice::TFormRaceOffice(QWidget* parent) : QDialog(parent), ui(std::make_unique<Controls>()) {
  setWindowTitle(QObject::tr("Talvo RS Offizielle"));
  auto* form = new QFormLayout(this);
  ui->role = new QComboBox(this);
  ui->role->setObjectName(QStringLiteral("Aufgabe"));
  ui->role->setEditable(true);
  // The usual roles; any other can be typed.
  ui->role->addItems({QStringLiteral("Wettfahrtleiter"), QStringLiteral("Schiedsgericht"), QStringLiteral("Auswertung"),
                      QStringLiteral("Organisation"), QStringLiteral("Vermessung")});
  // No role is preselected, so the role starts empty.
  ui->role->setCurrentIndex(-1);
  const auto edit = [this](const char* name) {
    auto* field = new QLineEdit(this);
    field->setObjectName(QLatin1String(name));
    field->setMinimumWidth(260);
    return field;
  };
  ui->firstName = edit("Vorname");
  ui->name = edit("Name");
  ui->club = edit("Club");
  ui->licence = edit("Lizenznr");
  form->addRow(QObject::tr("Aufgabe"), ui->role);
  form->addRow(QObject::tr("Vorname"), ui->firstName);
  form->addRow(QObject::tr("Name"), ui->name);
  form->addRow(QObject::tr("Club"), ui->club);
  form->addRow(QObject::tr("Lizenznr"), ui->licence);
  ui->memberSearch = new QPushButton(QObject::tr("OeSV Mitgleid suchen"), this);
  ui->memberSearch->setObjectName(QStringLiteral("OeSV Mitgleid suchen"));
  // Shown only once setMemberSearch() gets a callable, so a click always has search_ set.
  ui->memberSearch->hide();
  form->addRow(ui->memberSearch);
  connect(ui->memberSearch, &QPushButton::clicked, this, [this] {
    // The licence stays: the federation's answer holds none.
    if (const auto member = search_(ui->firstName->text().trimmed(), ui->name->text().trimmed())) {
      ui->firstName->setText(member->firstName);
      ui->name->setText(member->surname);
      ui->club->setText(member->club);
    }
  });
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Cancel)->setText(QObject::tr("Abbrechen"));
  form->addRow(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

TFormRaceOffice::~TFormRaceOffice() = default;

// Order: role, first name, name, club, licence, each trimmed.
core::Official TFormRaceOffice::official() const {
  return {ui->role->currentText().trimmed(), ui->firstName->text().trimmed(), ui->name->text().trimmed(),
          ui->club->text().trimmed(), ui->licence->text().trimmed()};
}

void TFormRaceOffice::setOfficial(const core::Official& official) {
  // On an editable combo this sets the text even for a role not in the list.
  ui->role->setCurrentText(official.role);
  ui->firstName->setText(official.firstName);
  ui->name->setText(official.name);
  ui->club->setText(official.club);
  ui->licence->setText(official.licence);
}

void TFormRaceOffice::setMemberSearch(MemberSearch search) {
  search_ = std::move(search);
  ui->memberSearch->setVisible(static_cast<bool>(search_));
}

}  // namespace trg::gui
