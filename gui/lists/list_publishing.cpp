/*
 * Implements the portal send panel and the federation export, both working from the kept series.
 * The panel's constructor lays out its controls hidden. fill() decides whether the list chosen now
 * may go to the portal and loads the stored account into the edits; send() uploads the kept
 * series' result and reports the outcome. SendToFederation turns the kept series into a result
 * file, writes it under the program folder and opens the federation window on it. The panel holds
 * `services` and `kept` by reference, so both must outlive it.
 */
#include "gui/lists/list_publishing.h"

#include "core/base/atomic_file.h"
#include "core/net/network_settings.h"
#include "core/publishing/federation_result.h"
#include "gui/base/translation.h"
#include "gui/federation/TRG_OeSV.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextOption>
#include <QVBoxLayout>

namespace trg::gui {

// Uses the settings, series total and page file the series was built with, so send() transfers the
// kept build even when the window now shows another list; fill() checks the list chosen now
// instead.
core::PortalListChoice KeptSeries::choice(const core::TData_RaceFile& store) const {
  return core::PortalChoiceOf(store, settings, build.series.gesamtzahl, page);
}

struct SendPanel::Controls {
  QPlainTextEdit* log = nullptr;
  QComboBox* listTypeChoice = nullptr;
  QLineEdit* loginEdit = nullptr;
  QLineEdit* passwordEdit = nullptr;
  QLineEdit* eventIdEdit = nullptr;
};

SendPanel::SendPanel(const WindowServices& services, const KeptSeries& kept, QWidget* parent)
    : QGroupBox(QObject::tr("Regattaportal"), parent), ui(std::make_unique<Controls>()), c(services), kept_(kept) {
  setObjectName(QStringLiteral("GroupBoxSichtRO"));
  // Caps the panel at the width of sixty 'x' characters in its own font, so the page beside it
  // keeps most of the window.
  setMaximumWidth(fontMetrics().horizontalAdvance(u'x') * 60);
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  ui->listTypeChoice = new QComboBox(this);
  ui->listTypeChoice->setObjectName(QStringLiteral("ComboBoxListentyp"));
  ui->listTypeChoice->setEnabled(false);  // the list name the kept series was built with
  form->addRow(QObject::tr("Listentyp"), ui->listTypeChoice);
  ui->loginEdit = new QLineEdit(this);
  ui->loginEdit->setObjectName(QStringLiteral("EditLogin"));
  form->addRow(QObject::tr("Login"), ui->loginEdit);
  ui->passwordEdit = new QLineEdit(this);
  ui->passwordEdit->setObjectName(QStringLiteral("EditPW"));
  ui->passwordEdit->setEchoMode(QLineEdit::Password);
  form->addRow(QObject::tr("Passwort"), ui->passwordEdit);
  ui->eventIdEdit = new QLineEdit(this);
  ui->eventIdEdit->setObjectName(QStringLiteral("EditEventID"));
  form->addRow(QObject::tr("Event ID"), ui->eventIdEdit);
  layout->addLayout(form);
  auto* sendButton = new QPushButton(QObject::tr("Ergebnisliste zu RO senden"), this);
  sendButton->setObjectName(QStringLiteral("BitBtnSend"));
  layout->addWidget(sendButton);
  ui->log = new QPlainTextEdit(this);
  ui->log->setObjectName(QStringLiteral("MemoSend"));
  ui->log->setReadOnly(true);
  // The panel is narrow: the notes and each step's line wrap at its width
  // rather than being cut; scrolling to the end still shows the last one.
  ui->log->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  ui->log->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout->addWidget(ui->log, 1);
  // Starts hidden; filling it does not show it.
  hide();

  // textEdited fires only on the user's typing, never on setText, so fill() loading the account
  // below writes nothing back to the store.
  connect(ui->loginEdit, &QLineEdit::textEdited, this,
          [this](const QString& text) { core::StorePortalLogin(c.store, text); });
  connect(ui->passwordEdit, &QLineEdit::textEdited, this,
          [this](const QString& text) { core::StorePortalPassword(c.store, text); });
  connect(ui->eventIdEdit, &QLineEdit::textEdited, this,
          [this](const QString& text) { core::StorePortalEventId(c.store, text); });
  connect(sendButton, &QPushButton::clicked, this, [this] { send(); });
}

SendPanel::~SendPanel() = default;

bool SendPanel::fill(const core::ListViewSettings& chosen) {
  // Only the host part of the configured portal address is needed to decide whether the panel can
  // be used.
  const QString host = core::PortalHost(core::ReadNetworkSettings(c.trgIni).portalUrl);
  const core::PortalListChoice choice =
      core::PortalChoiceOf(c.store, chosen, kept_.build.series.gesamtzahl, kept_.page);
  // When a refusal comes back, its text is shown and the panel's fields and log are left as they
  // were.
  if (const auto refusal = core::PortalPanelRefusal(choice, host)) {
    c.dialogs.message(WindowText(*refusal));
    return false;
  }
  ui->log->setPlainText(
      QStringLiteral("HINWEIS:\n"
                     "1.) Ein Abgleich der Meldedaten mit RO ist noch nicht möglich\n"
                     "2.) Es wird nur die Ergebnisliste übertragen"));
  ui->listTypeChoice->clear();
  ui->listTypeChoice->addItems(core::ListNameTexts());
  // The list name the kept series was built with: it is what is sent.
  ui->listTypeChoice->setCurrentIndex(kept_.settings.page.listenname);
  // The account is read fresh from the store on each fill, so what was typed before and stored at
  // once reappears.
  const core::PortalAccount account = core::ReadPortalAccount(c.store);
  ui->loginEdit->setText(account.login);
  ui->passwordEdit->setText(account.password);
  ui->eventIdEdit->setText(account.eventId);
  return true;
}

void SendPanel::send() {
  const core::NetworkSettings network = core::ReadNetworkSettings(c.trgIni);
  // The upload runs synchronously, so the wait cursor stays up until it returns and is restored on
  // every path after it.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The account is read from the store again rather than from the edits, which works because each
  // edit stores its text as it is typed; every progress line the upload reports is appended to the
  // panel's log through the callback.
  const core::PortalSendResult sent = core::SendPortalResult(
      c.store, kept_.choice(c.store), core::ReadPortalAccount(c.store), network, transferLog, QDir::homePath(),
      QDateTime::currentDateTime(), [this](const QString& line) { ui->log->appendPlainText(line); });
  QApplication::restoreOverrideCursor();
  // The last line, which says how it ended, in view.
  ui->log->verticalScrollBar()->setValue(ui->log->verticalScrollBar()->maximum());
  // A refused send gets no dialog.
  if (sent.refused) {
    return;  // the panel's log says why
  }
  const QString caption = QObject::tr("Connect To ") + core::PortalHost(network.portalUrl) + QStringLiteral("\n\n");
  if (sent.sent) {
    c.dialogs.message(caption + QObject::tr("Ergebnis erfolgreich zu RaceOffice übertragen!"));
  } else {
    // The failure is turned into window text and appended below the host caption.
    c.dialogs.error(caption + QObject::tr("Ergebnis nicht erfolgreich übertragen!\n") + WindowText(sent.failure));
  }
}

void SendToFederation(const WindowServices& services, const KeptSeries& kept, QWidget* parent) {
  const core::PortalListChoice choice = kept.choice(services.store);
  // Groups count only when the kept list was not built over all entries; the checked groups come
  // from the kept choice.
  const core::FederationSource source = core::FederationSourceOf(
      choice.starters, kept.settings.grouping != core::Grouping::AlleMeldungen, choice.checkedGroups);
  if (source.refusal) {
    services.dialogs.message(*source.refusal);
    return;
  }
  // An empty question means no confirmation is needed; answering no stops before any file is
  // written.
  if (!source.question.isEmpty() && !services.dialogs.askYesNo(source.question)) {
    return;
  }
  const core::FederationResultFile file = core::FederationResultXml(services.store, source.groupId, kept.build.series,
                                                                    kept.build.seriesBoats, choice.listName);
  // The file's path depends on the program folder, the regatta file's name and the current time.
  const QString path =
      core::FederationResultPath(services.programFolder, services.store.filename(), QDateTime::currentDateTime());
  // mkpath also succeeds when the folder already exists; only a failure to create it stops here.
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
    services.dialogs.error(QObject::tr("Der Ordner kann nicht angelegt werden: ") + QFileInfo(path).absolutePath());
    return;
  }
  // An error text comes back only on failure; then the dialog shows it and the federation window
  // does not open.
  if (const std::optional<QString> error = core::WriteFileAtomically(path, core::FederationResultBytes(file))) {
    services.dialogs.error(*error);
    return;
  }
  // The federation window opens on its send page with the file just written and whether that file
  // lacks a regatta number.
  OeSVContext opening{services};
  opening.page = OeSVContext::Page::Send;
  opening.sendFile = path;
  opening.sendFileWithoutNumber = file.noRegattaNumber;
  TTRGOeSV window(std::move(opening), parent);
  // Runs modally; the window lives on this stack frame and is destroyed when the dialog closes.
  window.exec();
}

}  // namespace trg::gui
