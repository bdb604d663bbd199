// The store lives from the window's creation until it closes; child windows
// reach it through references and are all closed before it changes file or
// goes away.
#include "gui/app/main_window_private.h"

#include "core/app/main_window_view.h"
#include "core/app/program_files.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>

#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace trg::gui {
namespace {

const QString kComponentName = QStringLiteral("TRGMain");
const QString kFileFilter = QStringLiteral("TALVO ng (*.trg)|*.trg");
// Interactive resizing sends a stream of events; trg.ini is written once it settles.
constexpr int kGeometrySaveDelayMs = 400;
// Toolbar buttons are as wide as their caption plus this, where the row fits.
constexpr int kToolButtonPadding = 60;
// How often a handed-over file looks again whether the user has closed an open dialog.
constexpr int kDialogOpenRetryMs = 500;

}  // namespace

TTRGMain::Private::Private(TTRGMain& window, const MainWindowContext& context)
    : q(window),
      programFolder(context.programFolder),
      dialogs(context.dialogs),
      shell(context.shell),
      internet(context.internet),
      clock(context.clock),
      federationYardsticks(context.federationYardsticks),
      trgIni(context.programFolder + QStringLiteral("trg.ini")) {}

void TTRGMain::Private::buildPanels() {
  auto* info = new QWidget(&q);
  info->setObjectName(QStringLiteral("informationPanel"));
  auto* infoLayout = new QVBoxLayout(info);
  infoLayout->setContentsMargins(12, 8, 12, 8);
  infoLayout->setSpacing(2);
  club = new QLabel(info);
  club->setObjectName(QStringLiteral("club"));
  regatta = new QLabel(info);
  regatta->setObjectName(QStringLiteral("regatta"));
  dates = new QLabel(info);
  dates->setObjectName(QStringLiteral("dates"));
  entries = new QLabel(info);
  entries->setObjectName(QStringLiteral("entries"));
  for (QLabel* label : {club, regatta, dates, entries}) {
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    infoLayout->addWidget(label);
  }

  mdi = new QMdiArea(&q);
  mdi->setObjectName(QStringLiteral("mdiArea"));
  // A window opened over a maximised one opens in its own frame at its own size.
  mdi->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
  // A window larger than the area at a large font is scrolled to; without
  // scroll bars the area would take its size and push the main window, tool
  // bar and status bar included, beyond the screen.
  mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  auto* left = new QWidget(&q);
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  leftLayout->setSpacing(0);
  leftLayout->addWidget(info);
  leftLayout->addWidget(mdi, 1);

  // The news box can be closed (or narrowed) so that wide windows fit a small screen.
  newsPanel = new QWidget(&q);
  newsPanel->setObjectName(QStringLiteral("newsPanel"));
  auto* newsLayout = new QVBoxLayout(newsPanel);
  newsLayout->setContentsMargins(0, 0, 0, 0);
  newsLayout->setSpacing(0);
  auto* closeNews = new QToolButton(newsPanel);
  closeNews->setObjectName(QStringLiteral("closeNews"));
  closeNews->setText(QStringLiteral("×"));
  closeNews->setToolTip(QObject::tr("Nachrichten schließen"));
  closeNews->setAutoRaise(true);
  connect(closeNews, &QToolButton::clicked, newsPanel, &QWidget::hide);
  newsLayout->addWidget(closeNews, 0, Qt::AlignRight);
  news = new QPlainTextEdit(newsPanel);
  news->setObjectName(QStringLiteral("news"));
  news->setReadOnly(true);
  newsLayout->addWidget(news, 1);
  newsPanel->hide();
  auto* splitter = new QSplitter(Qt::Horizontal, &q);
  splitter->addWidget(left);
  splitter->addWidget(newsPanel);
  splitter->setStretchFactor(0, 1);
  splitter->setSizes({960, 220});
  q.setCentralWidget(splitter);
}

void TTRGMain::Private::buildStatusBar() {
  QStatusBar* bar = q.statusBar();
  bar->addWidget(new QLabel(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat), bar));
  bar->addWidget(new QLabel(QLatin1String(core::kProgramVersion), bar));
  statusClub = new QLabel(bar);
  statusClub->setObjectName(QStringLiteral("statusClub"));
  bar->addWidget(statusClub);
  statusLive = new QLabel(bar);
  statusLive->setObjectName(QStringLiteral("statusLive"));
  bar->addWidget(statusLive);
  bar->addWidget(new QLabel(bar), 1);
}

void TTRGMain::Private::refresh() {
  if (!store) {
    return;
  }
  const core::MainWindowView view = core::ComputeMainWindowView(*store);
  q.setWindowTitle(view.caption);
  followOpenFile();
  followJournal();
  groupsTool->setVisible(view.groups);
  followSwitches(core::ReadCommandSwitches(*store));
  club->setText(view.club);
  regatta->setText(view.regattaName);
  dates->setText(view.dates);
  entries->setText(view.entryCount ? QObject::tr("gemeldete Teilnehmer: %1").arg(*view.entryCount)
                                   : QObject::tr("gemeldete Teilnehmer: nicht möglich"));
  statusClub->setText(view.statusClub);

  const core::RecentFiles files = core::ReadRecentFiles(trgIni);
  for (int i = 0; i < core::kRecentFileCount; ++i) {
    // A "&" in a path is text, not an accelerator mark.
    recent[i]->setText(QString(files[i]).replace(u'&', QStringLiteral("&&")));
    recent[i]->setVisible(!files[i].isEmpty());
  }

  ApplyFontSize(q, fontSize());
  QFont clubFont = q.font();
  clubFont.setBold(true);
  club->setFont(clubFont);
  fitToolBar();
}

void TTRGMain::Private::fitToolBar() {
  if (toolBar != nullptr) {
    FitToolBar(*toolBar, q.font(), q.width(), kToolButtonPadding);
  }
}

void TTRGMain::Private::report(const std::optional<QString>& error) {
  if (error) {
    dialogs.error(*error);
  }
}

QString TTRGMain::Private::workFolder() const {
  return trgIni.readString(QStringLiteral("Pfade"), QStringLiteral("Arbeit"), programFolder);
}

bool TTRGMain::Private::settleUnsavedChanges(const QString& question) {
  dropOnSwitch = false;
  if (!store->IsChanged()) {
    return true;
  }
  switch (dialogs.askYesNoCancel(question)) {
    case Answer::Yes:
      return store->savefile();
    case Answer::No:
      // Dropped only once another file is really opened: a choice cancelled
      // or a file refused leaves the regatta with what was typed.
      dropOnSwitch = true;
      return true;
    case Answer::Cancel:
      break;
  }
  return false;
}

bool TTRGMain::Private::switchTo(const QString& name, bool mayCreate) {
  if (const auto problem = core::RegattaFileProblem(name, mayCreate)) {
    dialogs.error(*problem);
    return false;
  }
  // The server follows the file opened next: nothing to ask.
  closeLiveWindows();
  mdi->closeAllSubWindows();
  if (std::exchange(dropOnSwitch, false) && store->IsChanged()) {
    dropUnsavedChanges();
  }
  // Its changes are settled by now, as reopening the open file needs.
  return store->OpenOrNewfile(name);
}

bool TTRGMain::Private::openChosen(const QString& name) {
  const bool opened = switchTo(name, false);
  if (opened) {
    rememberOpenFile();
  }
  refresh();
  return opened;
}

void TTRGMain::Private::rememberOpenFile() {
  const QString name = store->filename();
  report(core::WriteRecentFiles(trgIni, core::PushRecentFile(core::ReadRecentFiles(trgIni), name)));
  report(trgIni.writeString(QStringLiteral("Pfade"), QStringLiteral("Arbeit"), QFileInfo(name).absolutePath()));
}

void TTRGMain::Private::Neu() {
  if (!settleUnsavedChanges(QObject::tr("Möchten Sie die Änderungen speichern? \n") + store->filename())) {
    return;
  }
  const QStringList chosen =
      dialogs.chooseFiles({FileRequest::Mode::Save, QObject::tr("TALVO ng Neue Datei"), workFolder(), kFileFilter});
  if (chosen.isEmpty()) {
    return;
  }
  const QString name = chosen.front();
  const bool existed = QFileInfo::exists(name);
  if (existed && !dialogs.askYesNo(QObject::tr("Datei exisistiert! Datei öffnen"))) {
    return;
  }
  if (switchTo(name, true)) {
    if (existed) {
      dialogs.message(QObject::tr("Neue Regatta könnte nicht geöffnet werden!"));
    } else {
      dialogs.message(QObject::tr("Neue Regatta eröffnet: ") + store->filename());
      rememberOpenFile();
    }
  }
  refresh();
}

void TTRGMain::Private::Oeffnen() {
  if (!settleUnsavedChanges(QObject::tr("Möchten Sie die Änderungen in \n") + store->filename() +
                            QObject::tr(" speichern?"))) {
    return;
  }
  const QStringList chosen =
      dialogs.chooseFiles({FileRequest::Mode::Open, QObject::tr("TALVO ng Datei öffnen"), workFolder(), kFileFilter});
  if (!chosen.isEmpty()) {
    openChosen(chosen.front());
  }
}

void TTRGMain::Private::RecentFile(int index) {
  if (!settleUnsavedChanges(QObject::tr("Möchten Sie die Änderungen speichern?\n") + store->filename())) {
    return;
  }
  const core::RecentFiles files = core::ReadRecentFiles(trgIni);
  const QString& name = files[index];
  if (!QFileInfo::exists(name)) {
    dialogs.message(QObject::tr("Datei: ") + name + QObject::tr(" existiert nicht mehr !"));
  } else if (switchTo(name, false)) {
    report(core::WriteRecentFiles(trgIni, core::MoveRecentFileToTop(files, index)));
  }
  refresh();
}

void TTRGMain::Private::Speichern() {
  store->savefile();
  refresh();
}

void TTRGMain::Private::SpeichernUnter() {
  const QStringList chosen =
      dialogs.chooseFiles({FileRequest::Mode::Save, QObject::tr("TALVO ng Speichern als"), workFolder(), kFileFilter});
  if (chosen.isEmpty()) {
    return;
  }
  // The store saves under the ".trg" name, so that is the one that must not be overwritten unasked.
  const QString target = core::ChangeFileExt(QFileInfo(chosen.front()).absoluteFilePath(), QStringLiteral(".trg"));
  if (QFileInfo::exists(target) && !dialogs.askYesNo(QObject::tr("Soll Datei überschrieben werden ?\n") + target)) {
    return;
  }
  if (store->savefileAs(target)) {
    dialogs.message(QObject::tr("Datei gespeichert als :") + store->filename());
  }
  refresh();
}

TTRGMain::TTRGMain(const MainWindowContext& context) : d(std::make_unique<Private>(*this, context)) {
  d->language = core::ReadLanguageIndex(d->trgIni);
  d->store = std::make_unique<core::TData_RaceFile>(core::StoreContext{d->programFolder, d->dialogs, d->dialogs},
                                                    context.arguments);
  d->attachJournal();
  d->buildMenus();
  d->buildPanels();
  d->buildStatusBar();
  d->geometryTimer.setSingleShot(true);
  d->geometryTimer.setInterval(kGeometrySaveDelayMs);
  connect(&d->geometryTimer, &QTimer::timeout, this, [this] { SaveWindowGeometry(d->trgIni, *this, kComponentName); });
  d->refresh();
  // Without stored values the window takes the whole work area.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect workArea = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
  setGeometry(workArea);
  RestoreWindowGeometry(d->trgIni, *this, kComponentName, workArea);
  d->refresh();
}

TTRGMain::~TTRGMain() {
  // Child windows reach the store until they are gone: they go first.
  qDeleteAll(d->mdi->subWindowList());
}

core::TData_RaceFile& TTRGMain::store() const { return *d->store; }

int TTRGMain::languageIndex() const { return d->language; }

QMdiArea& TTRGMain::mdiArea() const { return *d->mdi; }

bool TTRGMain::openRegattaFile(const QString& name) {
  return d->settleUnsavedChanges(QObject::tr("Möchten Sie die Änderungen in \n") + d->store->filename() +
                                 QObject::tr(" speichern?")) &&
         d->openChosen(name);
}

void TTRGMain::openHandedOverFile(const QString& name) {
  // Opening closes every child window: never under a dialog that is still open.
  if (QApplication::activeModalWidget() != nullptr) {
    QTimer::singleShot(kDialogOpenRetryMs, this, [this, name] { openHandedOverFile(name); });
    return;
  }
  if (isMinimized()) {
    showNormal();
  }
  raise();
  activateWindow();
  if (!d->store) {
    return;
  }
  const QString file = core::ChangeFileExt(QFileInfo(name).absoluteFilePath(), QStringLiteral(".trg"));
  if (file == d->store->filename()) {
    return;
  }
  const bool missing = !QFileInfo::exists(file);
  if (missing && !core::NamesNewRegatta(name)) {
    d->dialogs.error(QObject::tr("Datei existiert nicht: ") + file);
    return;
  }
  if (missing && !d->dialogs.askYesNo(core::NewRegattaQuestion(file))) {
    return;
  }
  if (!d->settleUnsavedChanges(QObject::tr("Möchten Sie die Änderungen in \n") + d->store->filename() +
                               QObject::tr(" speichern?"))) {
    return;
  }
  if (d->switchTo(file, missing)) {
    d->rememberOpenFile();
  }
  d->refresh();
}

void TTRGMain::refresh() { d->refresh(); }

void TTRGMain::endWithoutQuestions() {
  if (!d->store) {
    return;
  }
  d->geometryTimer.stop();
  SaveWindowGeometry(d->trgIni, *this, kComponentName);
  // Without their closing questions: what the child windows show is in the store already.
  qDeleteAll(d->mdi->subWindowList());
  d->store->endWithoutQuestions();
  d->store.reset();
  close();
}

void TTRGMain::closeEvent(QCloseEvent* event) {
  if (!d->store) {
    event->accept();
    return;
  }
  d->geometryTimer.stop();
  SaveWindowGeometry(d->trgIni, *this, kComponentName);
  bool dropChanges = false;
  if (d->store->IsChanged()) {
    const Answer answer = d->dialogs.askYesNoCancel(QStringLiteral("Talvo wird geschlossen\nMöchten Sie die Änderungen "
                                                                   "speichern ? \n") +
                                                    d->store->filename());
    // A failed save keeps the program running: closing now would lose the data.
    if (answer == Answer::Cancel || (answer == Answer::Yes && !d->store->savefile())) {
      event->ignore();
      return;
    }
    dropChanges = answer == Answer::No;
  }
  d->closeLiveWindows();
  d->mdi->closeAllSubWindows();
  // A window that refused to close still works on the regatta: the program
  // stays open with it rather than pull the store from under it.
  if (!d->mdi->subWindowList().isEmpty()) {
    event->ignore();
    return;
  }
  if (dropChanges) {
    d->dropUnsavedChanges();
  }
  d->store.reset();
  event->accept();
}

void TTRGMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  d->fitToolBar();
  if (isVisible()) {
    d->geometryTimer.start();
  }
}

void TTRGMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!d->newsLoaded) {
    d->newsLoaded = true;
    const core::NewsText text = core::ReadNewsText(d->programFolder);
    d->news->setPlainText(text.text);
    d->newsPanel->setVisible(text.visible);
  }
}

void TTRGMain::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    d->refresh();
  }
}

}  // namespace trg::gui
