/*
 * Builds the certificate page: the certificate fields go into one EntryFieldEdits, and each field
 * is placed in the ORC or IRC group box by its shown kind. The box buttons open the search, editor
 * and refresh dialogs. Each of them flushes the store first and runs under RunGuarded. Afterwards
 * changed() commits, relists, redraws the entry and notifies the window. showEntry() reads the
 * certificate type, yacht type and version key of the shown entry to set the label, the combo box
 * and which buttons are visible.
 */
#include "gui/entries/meldeliste_certificates.h"

#include "core/app/command_guard.h"
#include "core/certificates/certificate_editor.h"
#include "core/certificates/irc_list.h"
#include "gui/certificates/TRG_IMSORCEdit.h"
#include "gui/certificates/TRG_IRCSearch.h"
#include "gui/certificates/TRG_Messbrief07.h"
#include "gui/certificates/TRG_MessbriefRefresh.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace trg::gui {

// The fields are added before buildBox(), which looks each one up by name through fields_.at().
MeldelisteCertificatePage::MeldelisteCertificatePage(MeldelisteShared& shared, QWidget* parent)
    : QWidget(parent), s_(shared), fields_(shared, *this, [](const core::EntryField&, const QString&) {}) {
  for (const core::EntryField& field : core::EntryCertificateFields()) {
    fields_.add(field, this, this);
  }
  auto* layout = new QHBoxLayout(this);
  orcBox_ = buildBox(
      QStringLiteral("ORC"), core::EntryFieldShown::Orc,
      {{QStringLiteral("Search ORCInt-Certificate"), [this] { searchOrc(core::CertificateSearchKind::OrcInt); }},
       {QStringLiteral("Edit ORCInt Certificate"), [this] { edit(false); }},
       {QStringLiteral("View ORCInt Certificate"), [this] { edit(true); }},
       {QStringLiteral("Discard ORCInt Certificate"), [this] { discard(); }}});
  // Found by object name, which buildBox() sets to the button caption. Changing a caption breaks
  // this lookup.
  viewButton_ = orcBox_->findChild<QPushButton*>(QStringLiteral("View ORCInt Certificate"));
  discardButton_ = orcBox_->findChild<QPushButton*>(QStringLiteral("Discard ORCInt Certificate"));
  auto* orcForm = orcBox_->findChild<QFormLayout*>();
  certificateKind_ = new QLabel(orcBox_);
  certificateKind_->setObjectName(QStringLiteral("certificateKind"));
  // Row 1 places the certificate kind right after the first ORC field.
  orcForm->insertRow(1, QString(), certificateKind_);
  yachtType_ = new QComboBox(orcBox_);
  yachtType_->setObjectName(QStringLiteral("ComboBoxYachtTyp"));
  for (const core::YachtType type : {core::YachtType::Cruiser, core::YachtType::Racer, core::YachtType::Sportboat}) {
    // The enum value is stored as item data, so showEntry() can select the item with findData().
    yachtType_->addItem(core::YachtTypeCaption(type), static_cast<int>(type));
  }
  yachtType_->setEnabled(false);  // shown only: the certificate decides it
  orcForm->addRow(QObject::tr("Typ"), yachtType_);
  ircBox_ = buildBox(QStringLiteral("IRC"), core::EntryFieldShown::Irc,
                     {{QStringLiteral("Search IRC-Certificate"), [this] { searchIrc(); }}});
  layout->addWidget(orcBox_);
  layout->addWidget(ircBox_);
}

QGroupBox* MeldelisteCertificatePage::buildBox(const QString& title, core::EntryFieldShown kind,
                                               const Buttons& buttons) {
  auto* box = new QGroupBox(title, this);
  auto* column = new QVBoxLayout(box);
  auto* fields = new QWidget(box);
  auto* form = new QFormLayout(fields);
  form->setContentsMargins(0, 0, 0, 0);
  for (const core::EntryField& field : core::EntryCertificateFields()) {
    if (field.shown == kind) {
      QLineEdit* edit = fields_.at(field.name.toString());
      form->addRow(field.caption.toString(), edit);
      fields_.placed(edit, form);
    }
  }
  column->addWidget(fields);
  auto* row = new QGridLayout;
  // Buttons fill a grid two to a row: buttons 0 and 1 go in row 0, buttons 2 and 3 in row 1.
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    auto* button = new QPushButton(buttons[i].first, box);
    button->setObjectName(buttons[i].first);
    connect(button, &QPushButton::clicked, this, buttons[i].second);
    row->addWidget(button, static_cast<int>(i / 2), static_cast<int>(i % 2));
  }
  column->addLayout(row);
  column->addStretch();
  return box;
}

void MeldelisteCertificatePage::showEntry() {
  fields_.showEntry();
  const QString& id = s_.shownId;
  const core::CertificateKind kind = core::CertificateKindOf(s_.store.GetCertificateType(id));
  certificateKind_->setText(core::CertificateKindLabel(kind));
  yachtType_->setCurrentIndex(
      yachtType_->findData(static_cast<int>(core::YachtTypeOf(s_.store.Getkey(id, u"Imsbrief_YachtTyp")))));
  // View and Discard appear only when the entry holds ORC data, which is taken to mean a non-empty
  // Imsbrief_Version.
  const bool holdsOrcData = !s_.store.Getkey(id, u"Imsbrief_Version").isEmpty();
  viewButton_->setVisible(holdsOrcData);
  discardButton_->setVisible(holdsOrcData);
}

void MeldelisteCertificatePage::applySwitches(const core::EntryEditorView& view) {
  fields_.applySwitches(view);
  orcBox_->setVisible(view.orc);
  ircBox_->setVisible(view.irc);
}

bool MeldelisteCertificatePage::eventFilter(QObject* watched, QEvent* event) {
  // The locked-field toggle sees the event first. Anything it does not consume goes on to the
  // default handling.
  return ToggleLockedField(watched, event) || QWidget::eventFilter(watched, event);
}

// Commit first, so the relist and redraw read the dialog's changes. Notify last, once the page is
// current.
void MeldelisteCertificatePage::changed() {
  s_.committed();
  s_.relist();
  s_.showEntry();
  s_.entriesChanged();
}

void MeldelisteCertificatePage::searchOrc(core::CertificateSearchKind kind) {
  // With no entry shown there is nothing to search for.
  if (s_.shownId.isEmpty()) {
    return;
  }
  core::RunGuarded(
      s_.c.dialogs, QStringLiteral("Create Messbrief:"),
      [&] {
        // Flushed so the dialog works on the stored state. changed() then runs even if the dialog
        // was cancelled.
        s_.store.flushfile();
        TTRGMessbrief07 search({s_.c, core::SearchCriteriaOfEntry(s_.store, s_.shownId, kind)}, &s_.window);
        if (search.exec() == QDialog::Accepted) {
          core::ApplyRMSLine(s_.store, s_.shownId, search.RmsLineOutput());
        }
        changed();
      },
      kMeldelisteUnit);
}

void MeldelisteCertificatePage::searchIrc() {
  if (s_.shownId.isEmpty()) {
    return;
  }
  core::RunGuarded(
      s_.c.dialogs, QStringLiteral("Create IRC Search:"),
      [&] {
        s_.store.flushfile();
        TTRGIRCSearch search({s_.c, core::IRCSearchFieldsOfEntry(s_.store, s_.shownId)}, &s_.window);
        if (search.exec() == QDialog::Accepted) {
          s_.store.SetIRCDataToID(core::ReadIRCLine(search.IRCLineOutput()), s_.shownId);
        }
        changed();
      },
      kMeldelisteUnit);
}

void MeldelisteCertificatePage::edit(bool view) {
  if (s_.shownId.isEmpty()) {
    return;
  }
  // Editing an entry without a certificate asks first. Answering no clears Imsbrief_Version and
  // skips the editor; answering yes opens it anyway.
  if (!view && s_.store.GetCertificateType(s_.shownId) == core::certificateType::_NoCertificate &&
      !s_.c.dialogs.askYesNo(QObject::tr("Certificat is wrong"))) {
    s_.store.Setkey(s_.shownId, u"Imsbrief_Version", 0, 0, QString());
    changed();
    return;
  }
  core::RunGuarded(
      s_.c.dialogs, QStringLiteral("Create Ergebnisse:"),
      [&] {
        s_.store.flushfile();
        TtrgIMSORCEdit editor({s_.c, s_.shownId, view}, &s_.window);
        editor.exec();
        changed();
      },
      kMeldelisteUnit);
}

void MeldelisteCertificatePage::discard() {
  // Nothing happens without an entry shown and a confirmed question.
  if (s_.shownId.isEmpty() || !s_.c.dialogs.askYesNo(QObject::tr("Aktuelles Certificat löschen ?"))) {
    return;
  }
  core::DiscardCertificate(s_.store, s_.shownId);
  changed();
}

void MeldelisteCertificatePage::refresh() {
  // Works on all entries rather than the one shown, so it needs no shownId.
  core::RunGuarded(
      s_.c.dialogs, QStringLiteral("Create Certificat Refresh"),
      [&] {
        s_.store.flushfile();
        TTRGMessbriefRefresh refresh(s_.c, &s_.window);
        refresh.exec();
        changed();
      },
      kMeldelisteUnit);
}

}  // namespace trg::gui
