// The main window's menus and tool bar: every command with its caption,
// shortcut and handler, and the switches of the open regatta that enable
// them.
#include "gui/app/main_window_private.h"

#include <QMenuBar>
#include <QToolBar>

namespace trg::gui {
namespace {

constexpr char kHandledProperty[] = "trgHandled";

// Enabled only while its switch is on and its window exists.
void FollowSwitch(QAction* action, bool on) {
  if (action != nullptr) {
    action->setEnabled(on && action->property(kHandledProperty).toBool());
  }
}

}  // namespace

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

  buildEditMenu();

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
  addCommand(imports, QStringLiteral(".blw"), &Private::ImportBlw);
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
  addCommand(races, QStringLiteral("Jury-Entscheidung"), &Private::JuryEntscheidung);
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

void TTRGMain::Private::followSwitches(const core::CommandSwitches& switches) {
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
}

}  // namespace trg::gui
