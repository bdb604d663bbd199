// The store lives from the window's creation until it closes; child windows
// reach it through references and are all closed before it changes file or
// goes away.
#include "gui/app/main_window_private.h"

#include "core/app/command_guard.h"
#include "core/app/help_page.h"
#include "core/app/main_window_view.h"
#include "core/app/program_files.h"
#include "core/app/recent_files.h"
#include "core/app/window_geometry.h"
#include "core/courses/course_settings.h"
#include "core/live/live_server.h"
#include "core/settings/command_switches.h"
#include "gui/app/TRG_Info.h"
#include "gui/app/TRG_LiveErgebnisse.h"
#include "gui/app/TRG_Scale.h"
#include "gui/app/TRG_Sprache.h"
#include "gui/app/TRG_copydeleteRace.h"
#include "gui/app/TRG_trgFiles.h"
#include "gui/app/trg_filesplt.h"
#include "gui/app/window_helpers.h"
#include "gui/certificates/TRG_Messbrief07.h"
#include "gui/certificates/TRG_MessbriefRefresh.h"
#include "gui/courses/TRG_DHYST_Course.h"
#include "gui/courses/TRG_IMSCourse.h"
#include "gui/courses/TRG_ORCCourse.h"
#include "gui/courses/TRG_RatingSpez.h"
#include "gui/courses/TRG_gpsberechnung.h"
#include "gui/entries/TRG_Meldeliste.h"
#include "gui/entries/TRG_Team.h"
#include "gui/entries/trg_meldegeld.h"
#include "gui/imports/TRG_Import.h"
#include "gui/imports/TRG_ImportWFNET.h"
#include "gui/imports/TRG_SwissSailing.h"
#include "gui/imports/trg_dbimport.h"
#include "gui/lists/TRG_view.h"
#include "gui/races/TRG_Gruppen.h"
#include "gui/races/TRG_GruppenAutoZuord.h"
#include "gui/races/TRG_PickUpSpez.h"
#include "gui/races/TRG_Wettfahrt.h"
#include "gui/races/TRG_WettfahrtDefinition.h"
#include "gui/settings/TRG_Stammdaten.h"
#include "gui/settings/TRG_Yardstick.h"
#include "gui/settings/trg_Logos.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace trg::gui {
namespace {

const QString kComponentName = QStringLiteral("TRGMain");
const QString kFileFilter = QStringLiteral("TALVO ng (*.trg)|*.trg");
// Interactive resizing sends a stream of events; trg.ini is written once it settles.
constexpr int kGeometrySaveDelayMs = 400;
// Toolbar buttons are as wide as their caption plus this, where the row fits.
constexpr int kToolButtonPadding = 60;
constexpr char kHandledProperty[] = "trgHandled";
// How often a handed-over file looks again whether the user has closed an open dialog.
constexpr int kDialogOpenRetryMs = 500;

// Enabled only while its switch is on and its window exists.
void FollowSwitch(QAction* action, bool on) {
  if (action != nullptr) {
    action->setEnabled(on && action->property(kHandledProperty).toBool());
  }
}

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

QAction* TTRGMain::Private::addCommand(QMenu* menu, const QString& caption, Handler handler,
                                       const QKeySequence& shortcut) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(caption);
  action->setShortcut(shortcut);
  // Commands without a window of their own stay disabled whatever the switches say.
  action->setProperty(kHandledProperty, handler != nullptr);
  if (handler != nullptr) {
    connect(action, &QAction::triggered, &q, [this, handler] { (this->*handler)(); });
  } else {
    action->setEnabled(false);
  }
  return action;
}

QAction* TTRGMain::Private::addTool(const QString& caption, Handler handler) {
  QAction* action = toolBar->addAction(caption);
  action->setObjectName(QStringLiteral("tool ") + caption);
  action->setProperty(kHandledProperty, handler != nullptr);
  if (handler != nullptr) {
    connect(action, &QAction::triggered, &q, [this, handler] { (this->*handler)(); });
  } else {
    action->setEnabled(false);
  }
  return action;
}

void TTRGMain::Private::buildMenus() {
  QMenuBar* bar = q.menuBar();
  QMenu* file = bar->addMenu(QStringLiteral("&Datei"));
  addCommand(file, QStringLiteral("Neu"), &Private::Neu, QKeySequence(Qt::CTRL | Qt::Key_N));
  addCommand(file, QStringLiteral("Öffnen"), &Private::Oeffnen, QKeySequence(Qt::CTRL | Qt::Key_O));
  addCommand(file, QStringLiteral("Speichern"), &Private::Speichern, QKeySequence(Qt::CTRL | Qt::Key_S));
  addCommand(file, QStringLiteral("Speichern unter"), &Private::SpeichernUnter);
  file->addSeparator();
  for (int i = 0; i < core::kRecentFileCount; ++i) {
    recent[i] = file->addAction(QString());
    recent[i]->setObjectName(QStringLiteral("recent%1").arg(i + 1));
    connect(recent[i], &QAction::triggered, &q, [this, i] { RecentFile(i); });
  }
  file->addSeparator();
  addCommand(file, QStringLiteral("Datei teilen"), &Private::DateiTeilen);
  // Until the entry import opens it, the list of import files is kept from here.
  addCommand(file, QStringLiteral("Regattadateien"), &Private::Regattadateien);
  file->addSeparator();
  addCommand(file, QStringLiteral("Ende"), &Private::Ende);

  QMenu* master = bar->addMenu(QStringLiteral("&Stammdaten"));
  addCommand(master, QStringLiteral("Einstellungen"), &Private::Stammdaten);
  addCommand(master, QStringLiteral("Logos"), &Private::Logos);

  QMenu* entryMenu = bar->addMenu(QStringLiteral("&Meldungen"));
  addCommand(entryMenu, QStringLiteral("Meldungen"), &Private::Meldungen);
  addCommand(entryMenu, QStringLiteral("Meldegeld"), &Private::Meldegeld);
  addCommand(entryMenu, QStringLiteral("Team"), &Private::Team);
  entryMenu->addSeparator();
  QMenu* imports = entryMenu->addMenu(QStringLiteral("Import"));
  imports->menuAction()->setObjectName(QStringLiteral("Import"));
  imports->addAction(QStringLiteral("csv Import"), &q, [this] { Import(TTRGImport::Page::Text); })
      ->setObjectName(QStringLiteral("csv Import"));
  imports->addAction(QStringLiteral("trg Import"), &q, [this] { Import(TTRGImport::Page::RegattaFiles); })
      ->setObjectName(QStringLiteral("trg Import"));
  imports->addAction(QStringLiteral("Mondsee-Meldeportal"), &q, [this] { Import(TTRGImport::Page::Portal); })
      ->setObjectName(QStringLiteral("Mondsee-Meldeportal"));
  addCommand(imports, QStringLiteral("Import Swiss"), &Private::ImportSwiss);
  addCommand(entryMenu, QStringLiteral("Refresh Certificates"), &Private::RefreshCertificates);
  addCommand(entryMenu, QStringLiteral("Suche Certificates"), &Private::SucheCertificates);
  addCommand(entryMenu, QStringLiteral("Suche Club"), &Private::SucheClub);

  QMenu* groups = bar->addMenu(QStringLiteral("&Gruppen"));
  addCommand(groups, QStringLiteral("Gruppen"), &Private::Gruppen, QKeySequence(Qt::CTRL | Qt::Key_G));
  addCommand(groups, QStringLiteral("Startzeiten"), &Private::Startzeiten);
  addCommand(groups, QStringLiteral("Automatische Gruppen Zuordnung"), &Private::AutoZuordnung);
  addCommand(groups, QStringLiteral("PickUp Wertung"), &Private::PickUpWertung);

  QMenu* races = bar->addMenu(QStringLiteral("&Wettfahrt"));
  addCommand(races, QStringLiteral("Wettfahrt"), &Private::Wettfahrt);
  addCommand(races, QStringLiteral("Wettfahrt Defintion"), &Private::WettfahrtDefinition);
  addCommand(races, QStringLiteral("Wettfahrt kopieren / löschen"), &Private::WettfahrtKopierenLoeschen);
  races->addSeparator();
  addCommand(races, QStringLiteral("GPS Berechnung"), &Private::GpsBerechnung);
  addCommand(races, QStringLiteral("ORCint"), &Private::OrcIntCourses);
  addCommand(races, QStringLiteral("ORC Spez"), &Private::OrcCourses);
  addCommand(races, QStringLiteral("YS Spez"), &Private::YsSpez);
  addCommand(races, QStringLiteral("DH Spez"), &Private::DhSpez);
  addCommand(races, QStringLiteral("CAT Spez"), &Private::CatSpez);
  addCommand(races, QStringLiteral("IRC Spez"), &Private::IrcSpez);

  QMenu* lists = bar->addMenu(QStringLiteral("&Listen"));
  addCommand(lists, QStringLiteral("Listen"), &Private::Listen);
  liveAction = addCommand(lists, QStringLiteral("Live-Ergebnisse"), &Private::LiveErgebnisse);
  liveAction->setCheckable(true);
  addCommand(lists, QStringLiteral("Ergebnis-Website"), &Private::ErgebnisWebsite);

  QMenu* help = bar->addMenu(QStringLiteral("&Hilfe"));
  addCommand(help, QStringLiteral("Hilfe"), &Private::Hilfe, QKeySequence::HelpContents);
  addCommand(help, QStringLiteral("Ansicht"), &Private::Ansicht);
  QMenu* language = help->addMenu(QStringLiteral("Sprache"));
  addCommand(language, QStringLiteral("Auswählen"), &Private::Sprache);
  addCommand(help, QStringLiteral("Suche Yardstick"), &Private::SucheYardstick);
  help->addSeparator();
  addCommand(help, QStringLiteral("Impressum"), &Private::Impressum);

  toolBar = q.addToolBar(QStringLiteral("Werkzeuge"));
  toolBar->setObjectName(QStringLiteral("toolBar"));
  toolBar->setMovable(false);
  addTool(QStringLiteral("Öffnen"), &Private::Oeffnen);
  addTool(QStringLiteral("Speichern"), &Private::Speichern);
  toolBar->addSeparator();
  addTool(QStringLiteral("Stammdaten"), &Private::Stammdaten);
  addTool(QStringLiteral("Meldungen"), &Private::Meldungen);
  groupsTool = addTool(QStringLiteral("Gruppen"), &Private::Gruppen);
  addTool(QStringLiteral("Wettfahrt"), &Private::Wettfahrt);
  addTool(QStringLiteral("Listen"), &Private::Listen);
  toolBar->addAction(liveAction);
  portalTool = addTool(QStringLiteral("Race Office"), &Private::RaceOffice);
  toolBar->addSeparator();
  addTool(QStringLiteral("Ansicht"), &Private::Ansicht);
  addTool(QStringLiteral("Hilfe"), &Private::Hilfe);
}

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
  closeNews->setToolTip(QStringLiteral("Nachrichten schließen"));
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
  groupsTool->setVisible(view.groups);
  const core::CommandSwitches switches = core::ReadCommandSwitches(*store);
  portalTool->setVisible(switches.portal);
  for (QAction* action : q.findChildren<QAction*>(QStringLiteral("Gruppen"))) {
    FollowSwitch(action, switches.groups);
  }
  for (QAction* action : q.findChildren<QAction*>(QStringLiteral("Startzeiten"))) {
    FollowSwitch(action, switches.groups);
  }
  FollowSwitch(q.findChild<QAction*>(QStringLiteral("ORCint")), switches.orcInt);
  FollowSwitch(q.findChild<QAction*>(QStringLiteral("ORC Spez")), switches.orc);
  FollowSwitch(q.findChild<QAction*>(QStringLiteral("IRC Spez")), switches.irc);
  FollowSwitch(q.findChild<QAction*>(QStringLiteral("Team")), switches.teams);
  club->setText(view.club);
  regatta->setText(view.regattaName);
  dates->setText(view.dates);
  entries->setText(view.entries);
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
  if (!store->IsChanged()) {
    return true;
  }
  switch (dialogs.askYesNoCancel(question)) {
    case Answer::Yes:
      return store->savefile();
    case Answer::No:
      store->flushfile();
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
  if (!settleUnsavedChanges(QStringLiteral("Möchten Sie die Änderungen speichern? \n") + store->filename())) {
    return;
  }
  const QStringList chosen =
      dialogs.chooseFiles({FileRequest::Mode::Save, QStringLiteral("TALVO ng Neue Datei"), workFolder(), kFileFilter});
  if (chosen.isEmpty()) {
    return;
  }
  const QString name = chosen.front();
  const bool existed = QFileInfo::exists(name);
  if (existed && !dialogs.askYesNo(QStringLiteral("Datei exisistiert! Datei öffnen"))) {
    return;
  }
  if (switchTo(name, true)) {
    if (existed) {
      dialogs.message(QStringLiteral("Neue Regatta könnte nicht geöffnet werden!"));
    } else {
      dialogs.message(QStringLiteral("Neue Regatta eröffnet: ") + store->filename());
      rememberOpenFile();
    }
  }
  refresh();
}

void TTRGMain::Private::Oeffnen() {
  if (!settleUnsavedChanges(QStringLiteral("Möchten Sie die Änderungen in \n") + store->filename() +
                            QStringLiteral(" speichern?"))) {
    return;
  }
  const QStringList chosen = dialogs.chooseFiles(
      {FileRequest::Mode::Open, QStringLiteral("TALVO ng Datei öffnen"), workFolder(), kFileFilter});
  if (!chosen.isEmpty()) {
    openChosen(chosen.front());
  }
}

void TTRGMain::Private::RecentFile(int index) {
  if (!settleUnsavedChanges(QStringLiteral("Möchten Sie die Änderungen speichern?\n") + store->filename())) {
    return;
  }
  const core::RecentFiles files = core::ReadRecentFiles(trgIni);
  const QString& name = files[index];
  if (!QFileInfo::exists(name)) {
    dialogs.message(QStringLiteral("Datei: ") + name + QStringLiteral(" existiert nicht mehr !"));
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
  const QStringList chosen = dialogs.chooseFiles(
      {FileRequest::Mode::Save, QStringLiteral("TALVO ng Speichern als"), workFolder(), kFileFilter});
  if (chosen.isEmpty()) {
    return;
  }
  // The store saves under the ".trg" name, so that is the one that must not be overwritten unasked.
  const QString target = core::ChangeFileExt(QFileInfo(chosen.front()).absoluteFilePath(), QStringLiteral(".trg"));
  if (QFileInfo::exists(target) && !dialogs.askYesNo(QStringLiteral("Soll Datei überschrieben werden ?\n") + target)) {
    return;
  }
  if (store->savefileAs(target)) {
    dialogs.message(QStringLiteral("Datei gespeichert als :") + store->filename());
  }
  refresh();
}

void TTRGMain::Private::openWindow(const QString& prefix, const std::function<void()>& open) {
  store->flushfile();
  core::RunGuarded(dialogs, prefix, open);
  if (store) {
    store->flushfile();
  }
  refresh();
}

void TTRGMain::Private::DateiTeilen() {
  openWindow(QStringLiteral("Create TRGFileSplit:"), [this] {
    bool created = false;
    TTRGFileSplit* window = OpenOrBringToFront<TTRGFileSplit>(*mdi, [this, &created] {
      created = true;
      return new TTRGFileSplit({services(), [this](const QString& name) { return q.openRegattaFile(name); }});
    });
    if (created) {
      RestoreWindowGeometry(trgIni, *window, QStringLiteral("TRGFileSplit"), mdi->viewport()->rect());
    }
    ApplyFontSize(*window, fontSize());
  });
}

void TTRGMain::Private::Regattadateien() {
  openWindow(QStringLiteral("Create TRGtrgFiles:"), [this] {
    TTRGtrgFiles window(trgIni, dialogs, shell, programFolder, &q);
    ApplyFontSize(window, fontSize());
    window.exec();
  });
}

void TTRGMain::Private::reloadEntries() {
  for (QMdiSubWindow* frame : mdi->subWindowList()) {
    if (auto* entries = qobject_cast<TTRGMeldeliste*>(frame->widget())) {
      entries->reload();
    }
  }
}

void TTRGMain::Private::Import(TTRGImport::Page page) {
  openWindow(QStringLiteral("Create Import:"), [this, page] {
    TTRGImport window(services(), page, &q);
    ApplyFontSize(window, fontSize());
    window.exec();
  });
  reloadEntries();
}

void TTRGMain::Private::ImportSwiss() {
  openWindow(QStringLiteral("Create TRG Swiss Sailing"), [this] {
    TTRGSwissSailing window(services(), &q);
    ApplyFontSize(window, fontSize());
    window.exec();
  });
  reloadEntries();
}

void TTRGMain::Private::SucheClub() {
  openWindow(QStringLiteral("Create DB Clubs(Main):"), [this] {
    TTRGDBImport window(services(), QString(), 0, &q);
    ApplyFontSize(window, fontSize());
    window.exec();
  });
}

void TTRGMain::Private::RaceOffice() {
  openWindow(QStringLiteral("Create Import RaceOffice:"), [this] {
    TTRGImportWFNET window(services(), &q);
    ApplyFontSize(window, fontSize());
    window.exec();
  });
  reloadEntries();
}

void TTRGMain::Private::WettfahrtKopierenLoeschen() {
  openWindow(QStringLiteral("Create TRGcopydeleteRace:"), [this] {
    TTRGcopydeleteRace window(*store, dialogs, &q);
    ApplyFontSize(window, fontSize());
    window.exec();
  });
}

TTRGGruppen* TTRGMain::Private::openGroupsWindow() {
  return openChildWindow<TTRGGruppen>(QStringLiteral("Create Gruppen:"), QStringLiteral("TRGGruppen"), [this] {
    GruppenContext context{services(), static_cast<core::Language>(language), [this] { refresh(); }};
    context.openAssignment = [this](const QString& group) { openAssignment(group); };
    context.openPickUp = [this] { PickUpWertung(); };
    return new TTRGGruppen(std::move(context));
  });
}

void TTRGMain::Private::openAssignment(const QString& group) {
  TTRGGruppenAutoZuord* window = openChildWindow<TTRGGruppenAutoZuord>(
      QStringLiteral("Create Gruppen AutoZuord:"), QStringLiteral("TRGGruppenAutoZuord"),
      [this] { return new TTRGGruppenAutoZuord(services()); });
  if (window != nullptr && !group.isEmpty()) {
    window->selectGroup(group);
  }
}

void TTRGMain::Private::PickUpWertung() {
  openChildWindow<TTRGPickUpSpez>(QStringLiteral("Create PickUp Spez:"), QStringLiteral("TRGPickUpSpez"), [this] {
    return new TTRGPickUpSpez({services(), static_cast<core::Language>(language)});
  });
}

void TTRGMain::Private::Startzeiten() {
  if (TTRGGruppen* window = openGroupsWindow()) {
    window->showStartTimes();
  }
}

void TTRGMain::Private::Wettfahrt() {
  openChildWindow<TTRGWettfahrt>(QStringLiteral("Create Wettfahrt:"), QStringLiteral("TRGWettfahrt"), [this] {
    return new TTRGWettfahrt({services(), static_cast<core::Language>(language), [this] { return fontSize(); }, clock,
                              [this] { Startzeiten(); }, [this] { refresh(); }, [this] { OrcIntCourses(); },
                              [this] { OrcCourses(); }, [this] { YardstickCourses(); }});
  });
}

bool TTRGMain::Private::courseGroupsExist(const QStringList& methods) {
  if (core::CourseGroups(*store, methods).isEmpty()) {
    dialogs.message(QStringLiteral("Keine Gruppen definiert!"));
    return false;
  }
  return true;
}

void TTRGMain::Private::GpsBerechnung() {
  openChildWindow<TTRGGPSBerechnung>(QStringLiteral("Create GPS Berechnung:"), QStringLiteral("TRGGPSBerechnung"),
                                     [this] { return new TTRGGPSBerechnung(services()); });
}

void TTRGMain::Private::OrcIntCourses() {
  if (courseGroupsExist({QStringLiteral("IMS")})) {
    openChildWindow<TTRGIMSCourseSpez>(QStringLiteral("Create ORCint Course Settings:"),
                                       QStringLiteral("TRGIMSCourseSpez"),
                                       [this] { return new TTRGIMSCourseSpez(services()); });
  }
}

void TTRGMain::Private::OrcCourses() {
  if (courseGroupsExist({QStringLiteral("ORC")})) {
    openChildWindow<TTRGORCCourseSpez>(QStringLiteral("Create ORC-Club Course Settings:"),
                                       QStringLiteral("TRGORCCourseSpez"),
                                       [this] { return new TTRGORCCourseSpez(services()); });
  }
}

void TTRGMain::Private::YardstickCourses() {
  if (courseGroupsExist({QStringLiteral("Yardstick"), QStringLiteral("Yardstick ÖSV"), QStringLiteral("B.A.Z.")})) {
    openChildWindow<Ttrg_Spez_DHYST>(QStringLiteral("Create DHORC Course Settings Dialog:"),
                                     QStringLiteral("trg_Spez_DHYST"),
                                     [this] { return new Ttrg_Spez_DHYST(services()); });
  }
}

void TTRGMain::Private::ratingKinds(core::RatingKind kind) {
  if (!courseGroupsExist({core::RatingSettingOf(kind).method})) {
    return;
  }
  if (auto* window =
          openChildWindow<TTRGRatingSpez>(QStringLiteral("Create Rating Settings:"), QStringLiteral("TRGRatingSpez"),
                                          [this] { return new TTRGRatingSpez(services()); })) {
    window->select(kind);
  }
}

void TTRGMain::Private::WettfahrtDefinition() {
  openChildWindow<TTRGWettfahrtDef>(QStringLiteral("Create Wettfahrt Definition:"), QStringLiteral("TRGWettfahrtDef"),
                                    [this] { return new TTRGWettfahrtDef(services()); });
}

void TTRGMain::Private::Stammdaten() {
  openChildWindow<TTRGStammdaten>(QStringLiteral("Create TRGStammdaten:"), QStringLiteral("TRGStammdaten"), [this] {
    return new TTRGStammdaten({services(), [this] { return fontSize(); }, [this] { refresh(); },
                               [this] { WettfahrtDefinition(); }, [this] { Meldegeld(); }});
  });
}

void TTRGMain::Private::Meldungen() {
  openChildWindow<TTRGMeldeliste>(QStringLiteral("Create Meldung:"), QStringLiteral("TRGMeldeliste"), [this] {
    MeldelisteContext context{services(), [this] { return fontSize(); }, [this] { Meldegeld(); },
                              [this] { refresh(); }};
    context.openAssignment = [this] { AutoZuordnung(); };
    context.federationYardsticks = federationYardsticks;
    return new TTRGMeldeliste(std::move(context));
  });
}

void TTRGMain::Private::Meldegeld() {
  openChildWindow<TTRGMeldegeld>(QStringLiteral("Create Meldegeld"), QStringLiteral("TRGMeldegeld"),
                                 [this] { return new TTRGMeldegeld(services()); });
}

void TTRGMain::Private::Team() {
  openChildWindow<TtrgTeam>(QStringLiteral("Create Team:"), QStringLiteral("trgTeam"),
                            [this] { return new TtrgTeam(services()); });
}

void TTRGMain::Private::RefreshCertificates() {
  openWindow(QStringLiteral("Create Certificat Refresh"), [this] {
    TTRGMessbriefRefresh window(services(), &q);
    ApplyFontSize(window, fontSize());
    window.exec();
  });
}

// For looking certificates up only: the window offers no "Apply".
void TTRGMain::Private::SucheCertificates() {
  if (!dialogs.askYesNo(
          QStringLiteral("Sie können IMS Certifikate suchen, diese werden keinen Teilnehmer zugewiesen !"))) {
    return;
  }
  openWindow(QStringLiteral("Create Messbrief:"), [this] {
    TTRGMessbrief07 window({services(), {}, true}, &q);
    ApplyFontSize(window, fontSize());
    window.exec();
  });
}

void TTRGMain::Private::Logos() {
  openWindow(QStringLiteral("Create Logos"), [this] {
    TtrgLogos window({trgIni, dialogs, programFolder}, &q);
    ApplyFontSize(window, fontSize());
    window.exec();
  });
}

// For looking yardsticks up only: the window offers no "Übernehmen".
void TTRGMain::Private::SucheYardstick() {
  openWindow(QStringLiteral("Find Yardstick"), [this] {
    TTRGYardstick window({services(), {}, true, federationYardsticks}, &q);
    ApplyFontSize(window, fontSize());
    window.exec();
  });
}

// A new list window every time, so that several lists can be compared.
void TTRGMain::Private::Listen() {
  openWindow(QStringLiteral("Create TRGView:"), [this] {
    OpenListWindow(*mdi, {services(), static_cast<core::Language>(language)}, fontSize());
  });
}

void TTRGMain::Private::Ansicht() {
  openWindow(QStringLiteral("Create TRGScale:"), [this] {
    TTRGScale window(core::FontSizeForScaleWindow(trgIni), &q);
    ApplyFontSize(window, fontSize());
    window.exec();
    report(core::WriteFontSize(trgIni, window.fontSize()));
    // Every open window follows at once, each fitted to the area again.
    for (QMdiSubWindow* frame : mdi->subWindowList()) {
      if (QWidget* child = frame->widget()) {
        ApplyFontSize(*child, window.fontSize());
        FitIntoArea(*frame, mdi->viewport()->rect());
      }
    }
  });
}

void TTRGMain::Private::Sprache() {
  openWindow(QStringLiteral("Create TRGSprache:"), [this] {
    TtrgFormSprachen window(language, dialogs, &q);
    ApplyFontSize(window, fontSize());
    if (window.exec() == QDialog::Accepted) {
      language = window.languageIndex();
      report(core::WriteLanguageIndex(trgIni, language));
    }
  });
}

void TTRGMain::Private::Impressum() {
  openWindow(QStringLiteral("Create TRGInfo:"), [this] {
    TTRG_AboutBox window(&q);
    ApplyFontSize(window, fontSize());
    window.exec();
  });
}

// The page of the child window in front, through its own "Hilfe"; else the contents.
void TTRGMain::Private::Hilfe() {
  const QMdiSubWindow* front = mdi->currentSubWindow();
  if (QWidget* window = front != nullptr ? front->widget() : nullptr) {
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
      if (button->text().remove(u'&') == u"Hilfe" && button->isEnabled()) {
        button->click();
        return;
      }
    }
    for (QAction* action : window->findChildren<QAction*>()) {
      if (action->text().remove(u'&') == u"Hilfe" && action->isEnabled()) {
        action->trigger();
        return;
      }
    }
  }
  core::ShowHelpPage(shell, dialogs, programFolder);
}

TTRGMain::TTRGMain(const MainWindowContext& context) : d(std::make_unique<Private>(*this, context)) {
  d->language = core::ReadLanguageIndex(d->trgIni);
  d->store = std::make_unique<core::TData_RaceFile>(core::StoreContext{d->programFolder, d->dialogs, d->dialogs},
                                                    context.arguments);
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
  return d->settleUnsavedChanges(QStringLiteral("Möchten Sie die Änderungen in \n") + d->store->filename() +
                                 QStringLiteral(" speichern?")) &&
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
    d->dialogs.error(QStringLiteral("Datei existiert nicht: ") + file);
    return;
  }
  if (missing && !d->dialogs.askYesNo(core::NewRegattaQuestion(file))) {
    return;
  }
  if (!d->settleUnsavedChanges(QStringLiteral("Möchten Sie die Änderungen in \n") + d->store->filename() +
                               QStringLiteral(" speichern?"))) {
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
  if (d->store->IsChanged()) {
    const Answer answer = d->dialogs.askYesNoCancel(QStringLiteral("Talvo wird geschlossen\nMöchten Sie die Änderungen "
                                                                   "speichern ? \n") +
                                                    d->store->filename());
    // A failed save keeps the program running: closing now would lose the data.
    if (answer == Answer::Cancel || (answer == Answer::Yes && !d->store->savefile())) {
      event->ignore();
      return;
    }
  }
  d->closeLiveWindows();
  d->mdi->closeAllSubWindows();
  // A window that refused to close still works on the regatta: the program
  // stays open with it rather than pull the store from under it.
  if (!d->mdi->subWindowList().isEmpty()) {
    event->ignore();
    return;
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
