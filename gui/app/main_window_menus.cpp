// The main window's menus and tool bar: every command with its caption,
// shortcut and handler, and the switches of the open regatta that enable
// them.
#include "gui/app/main_window_private.h"

#include <QMenuBar>
#include <QToolBar>

namespace trg::gui {
namespace {

// Dynamic property set on every action made by addCommand and addTool, recording whether it got a
// handler; FollowSwitch reads it so that no switch can enable a command that has nothing
// connected.
constexpr char kHandledProperty[] = "trgHandled";

// Enabled only while its switch is on and its window exists.
void FollowSwitch(QAction* action, bool on) {
  // findChild returns nullptr when no action carries the looked-up object name, so a missing
  // command is skipped rather than dereferenced.
  if (action != nullptr) {
    // Both must hold: for "ORC Spez" with a handler, switches.orc false gives disabled and true
    // gives enabled, while an action made without a handler stays disabled even when its switch is
    // on.
    action->setEnabled(on && action->property(kHandledProperty).toBool());
  }
}

}  // namespace

// The empty default shortcut leaves the command without one; the returned action is what callers
// keep, as buildEditMenu does for undo and redo and buildMenus for liveAction.
QAction* TTRGMain::Private::addCommand(QMenu* menu, const char* caption, Handler handler,
                                       const QKeySequence& shortcut) {
  // Named by its German caption whatever the language shows.
  QAction* action = menu->addAction(QObject::tr(caption));
  // followSwitches finds actions by this untranslated name, so changing a caption here also
  // changes which switch, if any, reaches the command.
  action->setObjectName(QString::fromUtf8(caption));
  action->setShortcut(shortcut);
  // Commands without a window of their own stay disabled whatever the switches say.
  action->setProperty(kHandledProperty, handler != nullptr);
  if (handler != nullptr) {
    // The member pointer is captured by value and called on this; q as the context object ends the
    // connection when the main window is destroyed.
    connect(action, &QAction::triggered, &q, [this, handler] { (this->*handler)(); });
  } else {
    action->setEnabled(false);
  }
  return action;
}

// Works like addCommand without a shortcut, on the tool bar instead of a menu.
QAction* TTRGMain::Private::addTool(const char* caption, Handler handler) {
  QAction* action = toolBar->addAction(QObject::tr(caption));
  // The "tool " prefix keeps tool buttons from sharing object names with menu commands, so the
  // name lookups in followSwitches reach only the menu actions; tools that must follow a switch
  // are kept as members instead.
  action->setObjectName(QStringLiteral("tool ") + QString::fromUtf8(caption));
  action->setProperty(kHandledProperty, handler != nullptr);
  if (handler != nullptr) {
    connect(action, &QAction::triggered, &q, [this, handler] { (this->*handler)(); });
  } else {
    action->setEnabled(false);
  }
  return action;
}

// The order of the addMenu calls is the order in the menu bar; buildEditMenu is called between
// Datei and Stammdaten so "Bearbeiten" lands there. liveAction, groupsTool and portalTool are set
// here, so this must run before followSwitches or the live commands use them.
void TTRGMain::Private::buildMenus() {
  QMenuBar* bar = q.menuBar();
  QMenu* file = bar->addMenu(QObject::tr("&Datei"));
  addCommand(file, QT_TRANSLATE_NOOP("QObject", "Neu"), &Private::Neu, QKeySequence(Qt::CTRL | Qt::Key_N));
  addCommand(file, QT_TRANSLATE_NOOP("QObject", "Öffnen"), &Private::Oeffnen, QKeySequence(Qt::CTRL | Qt::Key_O));
  addCommand(file, QT_TRANSLATE_NOOP("QObject", "Speichern"), &Private::Speichern, QKeySequence(Qt::CTRL | Qt::Key_S));
  addCommand(file, QT_TRANSLATE_NOOP("QObject", "Speichern unter"), &Private::SpeichernUnter);
  file->addSeparator();
  // Each slot is made with an empty caption and named recent1, recent2 and so on; i is captured by
  // value, so slot 0 always calls RecentFile(0).
  for (int i = 0; i < core::kRecentFileCount; ++i) {
    recent[i] = file->addAction(QString());
    recent[i]->setObjectName(QStringLiteral("recent%1").arg(i + 1));
    connect(recent[i], &QAction::triggered, &q, [this, i] { RecentFile(i); });
  }
  file->addSeparator();
  addCommand(file, QT_TRANSLATE_NOOP("QObject", "Datei teilen"), &Private::DateiTeilen);
  // Until the entry import opens it, the list of import files is kept from here.
  addCommand(file, QT_TRANSLATE_NOOP("QObject", "Regattadateien"), &Private::Regattadateien);
  file->addSeparator();
  addCommand(file, QT_TRANSLATE_NOOP("QObject", "Ende"), &Private::Ende);

  buildEditMenu();

  QMenu* master = bar->addMenu(QObject::tr("&Stammdaten"));
  addCommand(master, QT_TRANSLATE_NOOP("QObject", "Einstellungen"), &Private::Stammdaten);
  addCommand(master, QT_TRANSLATE_NOOP("QObject", "Logos"), &Private::Logos);

  QMenu* entryMenu = bar->addMenu(QObject::tr("&Meldungen"));
  addCommand(entryMenu, QT_TRANSLATE_NOOP("QObject", "Meldungen"), &Private::Meldungen);
  addCommand(entryMenu, QT_TRANSLATE_NOOP("QObject", "Meldegeld"), &Private::Meldegeld);
  addCommand(entryMenu, QT_TRANSLATE_NOOP("QObject", "Team"), &Private::Team);
  entryMenu->addSeparator();
  // The first three imports are plain actions with lambdas, not addCommand, so they carry no
  // handled property and FollowSwitch never touches them; their object names are set by hand.
  QMenu* imports = entryMenu->addMenu(QObject::tr("Import"));
  imports->menuAction()->setObjectName(QStringLiteral("Import"));
  imports->addAction(QObject::tr("csv Import"), &q, [this] { Import(TTRGImport::Page::Text); })
      ->setObjectName(QStringLiteral("csv Import"));
  imports->addAction(QObject::tr("trg Import"), &q, [this] { Import(TTRGImport::Page::RegattaFiles); })
      ->setObjectName(QStringLiteral("trg Import"));
  imports->addAction(QObject::tr("Mondsee-Meldeportal"), &q, [this] { Import(TTRGImport::Page::Portal); })
      ->setObjectName(QStringLiteral("Mondsee-Meldeportal"));
  // These two go through addCommand, so they are named by caption and follow the handled property.
  addCommand(imports, QT_TRANSLATE_NOOP("QObject", "Import Swiss"), &Private::ImportSwiss);
  addCommand(imports, QT_TRANSLATE_NOOP("QObject", ".blw"), &Private::ImportBlw);
  addCommand(entryMenu, QT_TRANSLATE_NOOP("QObject", "Refresh Certificates"), &Private::RefreshCertificates);
  addCommand(entryMenu, QT_TRANSLATE_NOOP("QObject", "Suche Certificates"), &Private::SucheCertificates);
  addCommand(entryMenu, QT_TRANSLATE_NOOP("QObject", "Suche Club"), &Private::SucheClub);

  QMenu* groups = bar->addMenu(QObject::tr("&Gruppen"));
  addCommand(groups, QT_TRANSLATE_NOOP("QObject", "Gruppen"), &Private::Gruppen, QKeySequence(Qt::CTRL | Qt::Key_G));
  addCommand(groups, QT_TRANSLATE_NOOP("QObject", "Startzeiten"), &Private::Startzeiten);
  addCommand(groups, QT_TRANSLATE_NOOP("QObject", "Automatische Gruppen Zuordnung"), &Private::AutoZuordnung);
  addCommand(groups, QT_TRANSLATE_NOOP("QObject", "PickUp Wertung"), &Private::PickUpWertung);

  QMenu* races = bar->addMenu(QObject::tr("&Wettfahrt"));
  addCommand(races, QT_TRANSLATE_NOOP("QObject", "Wettfahrt"), &Private::Wettfahrt);
  addCommand(races, QT_TRANSLATE_NOOP("QObject", "Wettfahrt Defintion"), &Private::WettfahrtDefinition);
  addCommand(races, QT_TRANSLATE_NOOP("QObject", "Wettfahrt kopieren / löschen"), &Private::WettfahrtKopierenLoeschen);
  addCommand(races, QT_TRANSLATE_NOOP("QObject", "Jury-Entscheidung"), &Private::JuryEntscheidung);
  races->addSeparator();
  addCommand(races, QT_TRANSLATE_NOOP("QObject", "GPS Berechnung"), &Private::GpsBerechnung);
  addCommand(races, QT_TRANSLATE_NOOP("QObject", "ORCint"), &Private::OrcIntCourses);
  addCommand(races, QT_TRANSLATE_NOOP("QObject", "ORC Spez"), &Private::OrcCourses);
  addCommand(races, QT_TRANSLATE_NOOP("QObject", "YS Spez"), &Private::YsSpez);
  addCommand(races, QT_TRANSLATE_NOOP("QObject", "DH Spez"), &Private::DhSpez);
  addCommand(races, QT_TRANSLATE_NOOP("QObject", "CAT Spez"), &Private::CatSpez);
  addCommand(races, QT_TRANSLATE_NOOP("QObject", "IRC Spez"), &Private::IrcSpez);

  QMenu* lists = bar->addMenu(QObject::tr("&Listen"));
  addCommand(lists, QT_TRANSLATE_NOOP("QObject", "Listen"), &Private::Listen);
  // Checkable so that its checked state can show whether the live server runs; startLive and
  // stopLive set it.
  liveAction = addCommand(lists, QT_TRANSLATE_NOOP("QObject", "Live-Ergebnisse"), &Private::LiveErgebnisse);
  liveAction->setCheckable(true);
  addCommand(lists, QT_TRANSLATE_NOOP("QObject", "Ergebnis-Website"), &Private::ErgebnisWebsite);

  QMenu* help = bar->addMenu(QObject::tr("&Hilfe"));
  addCommand(help, QT_TRANSLATE_NOOP("QObject", "Hilfe"), &Private::Hilfe, QKeySequence::HelpContents);
  addCommand(help, QT_TRANSLATE_NOOP("QObject", "Ansicht"), &Private::Ansicht);
  QMenu* language = help->addMenu(QObject::tr("Sprache"));
  addCommand(language, QT_TRANSLATE_NOOP("QObject", "Auswählen"), &Private::Sprache);
  addCommand(help, QT_TRANSLATE_NOOP("QObject", "Suche Yardstick"), &Private::SucheYardstick);
  help->addSeparator();
  addCommand(help, QT_TRANSLATE_NOOP("QObject", "Impressum"), &Private::Impressum);

  // The tool bar is created only after all menus, since the live command below reuses the menu's
  // action.
  toolBar = q.addToolBar(QObject::tr("Werkzeuge"));
  toolBar->setObjectName(QStringLiteral("toolBar"));
  toolBar->setMovable(false);
  addTool(QT_TRANSLATE_NOOP("QObject", "Öffnen"), &Private::Oeffnen);
  addTool(QT_TRANSLATE_NOOP("QObject", "Speichern"), &Private::Speichern);
  toolBar->addSeparator();
  addTool(QT_TRANSLATE_NOOP("QObject", "Stammdaten"), &Private::Stammdaten);
  addTool(QT_TRANSLATE_NOOP("QObject", "Meldungen"), &Private::Meldungen);
  groupsTool = addTool(QT_TRANSLATE_NOOP("QObject", "Gruppen"), &Private::Gruppen);
  addTool(QT_TRANSLATE_NOOP("QObject", "Wettfahrt"), &Private::Wettfahrt);
  addTool(QT_TRANSLATE_NOOP("QObject", "Listen"), &Private::Listen);
  // The same QAction as in the Listen menu, not a copy, so checking or enabling it changes both
  // places at once.
  toolBar->addAction(liveAction);
  // Kept so followSwitches can show or hide it directly.
  portalTool = addTool(QT_TRANSLATE_NOOP("QObject", "Race Office"), &Private::RaceOffice);
  toolBar->addSeparator();
  addTool(QT_TRANSLATE_NOOP("QObject", "Ansicht"), &Private::Ansicht);
  addTool(QT_TRANSLATE_NOOP("QObject", "Hilfe"), &Private::Hilfe);
}

// Switches for names that match no action do nothing, since FollowSwitch skips null and the loops
// over findChildren run zero times.
void TTRGMain::Private::followSwitches(const core::CommandSwitches& switches) {
  // The portal tool is hidden rather than disabled; portalTool must already exist, so buildMenus
  // has to run first.
  portalTool->setVisible(switches.portal);
  // findChildren instead of findChild so that every action with this name follows the switch,
  // however many there are.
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
