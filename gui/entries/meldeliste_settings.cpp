// Each box writes its setting at once: the field switches and central
// switches to the regatta, the check and the templates to trg.ini.
#include "gui/entries/meldeliste_settings.h"
#include "gui/base/translation.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace trg::gui {
namespace {

// The trg.ini key, in kMeldelisteSection, for the duplicate sail-number check. showSwitches reads
// it, with false when it is absent, and a click on the box writes it.
const QString kDuplicateCheckKey = QStringLiteral("PruefenDoppelteSegelnummer");

}  // namespace

// The field switches and the handicap columns fill row 0 of the grid. The central box and the
// templates fill row 1, and the stretch on row 2 keeps both rows at the top when the page is
// taller.
MeldelisteSettingsPage::MeldelisteSettingsPage(MeldelisteShared& shared, QWidget* parent)
    : QScrollArea(parent), s_(shared) {
  auto* content = new QWidget(this);
  auto* layout = new QGridLayout(content);
  buildFields(*layout, content);
  layout->addWidget(buildCentral(content), 1, 0);
  layout->addWidget(buildTemplates(content), 1, 1);
  layout->setRowStretch(2, 1);
  setWidget(content);
  setWidgetResizable(true);
  setFrameShape(QFrame::NoFrame);
}

void MeldelisteSettingsPage::buildFields(QGridLayout& layout, QWidget* content) {
  auto* fields = new QGroupBox(QObject::tr("Felder"), content);
  auto* fieldsLayout = new QGridLayout(fields);
  auto* columns = new QGroupBox(QObject::tr("Tabellen Ansicht: Handicaps"), content);
  auto* columnsLayout = new QVBoxLayout(columns);
  int index = 0;
  for (const core::EntryFieldSwitchField& field : core::EntryFieldSwitches()) {
    // Items 15 to 22 go into the handicap column box. The others fill the "Felder" grid three to a
    // row: the fifth field, index 4, lands in row 1, column 1.
    const bool column = field.item >= 15 && field.item <= 22;
    auto* box = new QCheckBox(Translated(field.caption.toString().trimmed()), column ? columns : fields);
    // The object name uses the untranslated caption, so it stays the same in every language.
    box->setObjectName(QStringLiteral("switch ") + field.caption.toString().trimmed());
    switchBoxes_[field.id] = box;
    if (column) {
      columnsLayout->addWidget(box);
    } else {
      fieldsLayout->addWidget(box, index / 3, index % 3);
      ++index;
    }
    // clicked fires only on a user's click, not on setChecked, so showSwitches can tick boxes
    // without writing them back. After the write, switched lets the pages follow.
    connect(box, &QCheckBox::clicked, this, [this, id = field.id](bool on) {
      core::WriteEntryFieldSwitch(s_.store, id, on);
      switched();
    });
  }
  layout.addWidget(fields, 0, 0);
  layout.addWidget(columns, 0, 1);
}

QWidget* MeldelisteSettingsPage::buildCentral(QWidget* content) {
  auto* central = new QGroupBox(QObject::tr("Regatta"), content);
  auto* centralLayout = new QFormLayout(central);
  const std::pair<core::EntryMasterSwitch, QString> masters[] = {
      {core::EntryMasterSwitch::Groups, QStringLiteral("Gruppen / Klassen")},
      {core::EntryMasterSwitch::Crew, QStringLiteral("Vorschoter/Crew")},
      {core::EntryMasterSwitch::YearOfBirth, QStringLiteral("Jahrgang")},
      {core::EntryMasterSwitch::Teams, QStringLiteral("Teamwertung")}};
  for (const auto& [which, caption] : masters) {
    auto* box = new QCheckBox(Translated(caption), central);
    box->setObjectName(QStringLiteral("master ") + caption);
    masterBoxes_[which] = box;
    centralLayout->addRow(box);
    // The regatta's switch is written at once. centralSwitched then lets the window rebuild its
    // choices and pages.
    connect(box, &QCheckBox::clicked, this, [this, which = which](bool on) {
      core::WriteEntryMasterSwitch(s_.store, which, on);
      centralSwitched();
    });
  }
  defaultNation_ = new QLineEdit(central);
  defaultNation_->setObjectName(QStringLiteral("VorbelegungNation"));
  defaultNation_->setMaximumWidth(80);
  centralLayout->addRow(QObject::tr("Vorbelegung Nation"), defaultNation_);
  // textEdited fires only for typing, not for setText in showSwitches, so loading the stored
  // nation writes nothing.
  connect(defaultNation_, &QLineEdit::textEdited, this,
          [this](const QString& text) { core::WriteDefaultNation(s_.store, text); });
  crewMinimum_ = new QSpinBox(central);
  crewMinimum_->setObjectName(QStringLiteral("CrewMinimum"));
  crewMinimum_->setRange(0, 20);
  crewMinimum_->setMaximumWidth(80);
  centralLayout->addRow(QObject::tr("Crew (minimum)"), crewMinimum_);
  // valueChanged also fires for setValue. loading_ stops showSwitches from writing the stored
  // minimum straight back.
  connect(crewMinimum_, &QSpinBox::valueChanged, this, [this](int rows) {
    if (!loading_) {
      core::WriteCrewMinimum(s_.store, rows);
    }
  });
  duplicateCheck_ = new QCheckBox(QObject::tr("Prüfen doppelte Segelnummer"), central);
  duplicateCheck_->setObjectName(QStringLiteral("PruefenDoppelteSegelnummer"));
  centralLayout->addRow(duplicateCheck_);
  connect(duplicateCheck_, &QCheckBox::clicked, this, [this](bool on) {
    // Goes to trg.ini, not to the regatta, so the check holds for every regatta. A write error is
    // shown through report.
    s_.report(s_.c.trgIni.writeBool(kMeldelisteSection, kDuplicateCheckKey, on));
    duplicateSwitched();
  });
  return central;
}

QWidget* MeldelisteSettingsPage::buildTemplates(QWidget* content) {
  // Builds one box for a receipt kind and registers its edit and check boxes in three maps keyed
  // by that kind. Only Receipt and Waiver are built, and the maps' at() elsewhere throws for any
  // other kind.
  const auto templateGroup = [&](core::ReceiptKind kind, const QString& title, const QString& serialCaption) {
    auto* box = new QGroupBox(title, content);
    auto* form = new QVBoxLayout(box);
    auto* row = new QHBoxLayout;
    auto* edit = new QLineEdit(box);
    edit->setObjectName(kind == core::ReceiptKind::Receipt ? QStringLiteral("EditQuittung")
                                                           : QStringLiteral("EditHaftung"));
    // Read-only: the name changes only through chooseTemplate.
    edit->setReadOnly(true);
    edit->setToolTip(QObject::tr("hier klicken, um den Dateinamen zu ändern"));
    auto* choose = new QPushButton(QStringLiteral("..."), box);
    choose->setToolTip(edit->toolTip());
    row->addWidget(edit, 1);
    row->addWidget(choose);
    form->addLayout(row);
    auto* atOnce = new QCheckBox(QObject::tr("Sofort Drucken ohne Vorschau"), box);
    // The serial box has no handler. Its state lives only on the page and is read through
    // printsSerially.
    auto* serial = new QCheckBox(serialCaption, box);
    form->addWidget(atOnce);
    form->addWidget(serial);
    templates_[kind] = edit;
    withoutPreview_[kind] = atOnce;
    serial_[kind] = serial;
    connect(choose, &QPushButton::clicked, this, [this, kind] { chooseTemplate(kind); });
    connect(atOnce, &QCheckBox::clicked, this,
            [this, kind](bool on) { s_.report(core::WriteReceiptWithoutPreview(s_.c.trgIni, kind, on)); });
    return box;
  };
  auto* templates = new QWidget(content);
  auto* templatesLayout = new QVBoxLayout(templates);
  templatesLayout->setContentsMargins(0, 0, 0, 0);
  templatesLayout->addWidget(templateGroup(core::ReceiptKind::Receipt, QObject::tr("Quittung"),
                                           QObject::tr("Seriendruck (Alle Quittungen aller Teilnehmer)")));
  templatesLayout->addWidget(templateGroup(core::ReceiptKind::Waiver, QObject::tr("Haftungsausschluss"),
                                           QObject::tr("Seriendruck (Alle Haftungen aller Teilnehmer)")));
  auto* variables = new QPlainTextEdit(templates);
  variables->setObjectName(QStringLiteral("Variablen"));
  variables->setReadOnly(true);
  // The placeholders a template may contain, shown for reference only.
  variables->setPlainText(
      QStringLiteral("$$Verein$$\n$$Regatta$$\n$$Vorname$$\n$$Name$$\n$$Club$$\n$$Segelnummer$$\n"
                     "$$Bootsklasse$$\n$$Bootsname$$\n$$Yst$$\n$$Meldegeld$$\n$$Datum$$\n"
                     "$$BetraginWorten$$\n$$Rechnr$$"));
  templatesLayout->addWidget(new QLabel(QObject::tr("Variablen"), templates));
  templatesLayout->addWidget(variables, 1);
  return templates;
}

void MeldelisteSettingsPage::showSwitches() {
  const core::EntryEditorView view = core::ReadEntryEditorView(s_.store);
  // The field switches and the nation are shown through clicked and textEdited, which setChecked
  // and setText do not fire. loading_ matters for the spin box, whose valueChanged does fire.
  loading_ = true;
  for (const auto& [id, box] : switchBoxes_) {
    // Each field switch is read from the store on its own, while the central switches come from
    // the view read once above.
    box->setChecked(core::ReadEntryFieldSwitch(s_.store, id));
  }
  const std::pair<core::EntryMasterSwitch, bool> masters[] = {{core::EntryMasterSwitch::Groups, view.groups},
                                                              {core::EntryMasterSwitch::Crew, view.crew},
                                                              {core::EntryMasterSwitch::YearOfBirth, view.yearOfBirth},
                                                              {core::EntryMasterSwitch::Teams, view.teams}};
  for (const auto& [which, on] : masters) {
    masterBoxes_[which]->setChecked(on);
  }
  defaultNation_->setText(core::ReadDefaultNation(s_.store));
  crewMinimum_->setValue(core::ReadCrewMinimum(s_.store));
  duplicateCheck_->setChecked(s_.c.trgIni.readBool(kMeldelisteSection, kDuplicateCheckKey, false));
  loading_ = false;
}

void MeldelisteSettingsPage::showReceiptSettings() {
  for (const core::ReceiptKind kind : {core::ReceiptKind::Receipt, core::ReceiptKind::Waiver}) {
    const core::ReceiptSettings settings = core::ReadReceiptSettings(s_.c.trgIni, kind, s_.c.programFolder);
    const QString fallback =
        kind == core::ReceiptKind::Receipt ? QStringLiteral("Quittung.html") : QStringLiteral("Haftung.html");
    // An empty stored path shows the default file name. templateName returns this shown text, so
    // callers get the fallback name as well.
    templates_.at(kind)->setText(settings.templatePath.isEmpty() ? fallback : settings.templatePath);
    withoutPreview_.at(kind)->setChecked(settings.withoutPreview);
  }
}

bool MeldelisteSettingsPage::checksDuplicates() const { return duplicateCheck_->isChecked(); }

bool MeldelisteSettingsPage::printsSerially(core::ReceiptKind kind) const { return serial_.at(kind)->isChecked(); }

QString MeldelisteSettingsPage::templateName(core::ReceiptKind kind) const { return templates_.at(kind)->text(); }

void MeldelisteSettingsPage::chooseTemplate(core::ReceiptKind kind) {
  QLineEdit* edit = templates_.at(kind);
  // The "Arbeit" path from section "Pfade", or the program folder when it is absent, with
  // "/Vorlagen" added.
  const QString folder = s_.c.trgIni.readString(QStringLiteral("Pfade"), QStringLiteral("Arbeit"), s_.c.programFolder) +
                         QStringLiteral("/Vorlagen");
  const QStringList chosen = s_.c.dialogs.chooseFiles(
      {FileRequest::Mode::Open, QObject::tr("Vorlage"), folder, QStringLiteral("html (*.html)|*.html")});
  // When the dialog is cancelled the shown name stays. It is still written to trg.ini below, so a
  // fallback name that was only shown becomes the stored path.
  if (!chosen.isEmpty()) {
    edit->setText(chosen.front());
  }
  s_.report(core::WriteReceiptTemplatePath(s_.c.trgIni, kind, edit->text()));
  templateChosen();
}

}  // namespace trg::gui
