// The main window's inner state, shared by TRG_Main.cpp (the window, its
// panels and the file commands) and the files that hold its parts:
// main_window_menus.cpp (menus and tool bar), main_window_commands.cpp (the
// commands that open windows), main_window_live.cpp (the live result server),
// main_window_edit.cpp (undo, redo and the change list of "Bearbeiten").
#pragma once

#include "core/app/command_guard.h"
#include "core/app/recent_files.h"
#include "core/app/window_geometry.h"
#include "core/courses/course_settings.h"
#include "core/journal/journal_session.h"
#include "core/journal/regatta_journal.h"
#include "core/live/live_server.h"
#include "core/settings/command_switches.h"
#include "gui/app/TRG_Main.h"
#include "gui/base/window_helpers.h"
#include "gui/imports/TRG_Import.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolBar>

#include <array>
#include <memory>

namespace trg::gui {

class TTRGGruppen;

class TTRGMain::Private {
 public:
  Private(TTRGMain& window, const MainWindowContext& context);

  using Handler = void (Private::*)();
  // A menu command; without a handler its window comes later and it stays disabled.
  QAction* addCommand(QMenu* menu, const char* caption, Handler handler = nullptr, const QKeySequence& shortcut = {});
  QAction* addTool(const char* caption, Handler handler = nullptr);
  void buildMenus();
  // Enables the commands whose switch is on in the open regatta.
  void followSwitches(const core::CommandSwitches& switches);
  void buildPanels();
  void buildStatusBar();
  void refresh();
  void fitToolBar();
  int fontSize() const { return core::ReadFontSize(trgIni); }

  // Asks Yes/No/Cancel when something is unsaved. False when the command must
  // stop: cancelled, or the user wanted to save and saving failed.
  bool settleUnsavedChanges(const QString& question);
  bool dropOnSwitch = false;  // "Nicht speichern" was answered: switchTo drops the changes
  bool switchTo(const QString& name, bool mayCreate);
  bool openChosen(const QString& name);
  // The open file goes on top of the recent files; its folder is where dialogs start next.
  void rememberOpenFile();
  QString workFolder() const;
  void report(const std::optional<QString>& error);

  void Neu();
  void Oeffnen();
  void RecentFile(int index);
  void Speichern();
  void SpeichernUnter();
  void Ende() { q.close(); }
  void DateiTeilen();
  void Regattadateien();
  // The list of regatta files to import from, over `parent`.
  void showRegattaFiles(QWidget* parent);
  void Import(TTRGImport::Page page);
  void ImportSwiss();
  void ImportBlw();
  void SucheClub();
  void RaceOffice();
  // After an import: the open entry list shows the new entries.
  void reloadEntries();
  void WettfahrtKopierenLoeschen();
  void Gruppen() { openGroupsWindow(); }
  void AutoZuordnung() { openAssignment({}); }
  // The automatic group assignment, with `group` chosen when one is given.
  void openAssignment(const QString& group);
  void PickUpWertung();
  void Startzeiten();
  TTRGGruppen* openGroupsWindow();
  void Wettfahrt();
  void WettfahrtDefinition();
  void JuryEntscheidung();
  void GpsBerechnung();
  void OrcIntCourses();
  void OrcCourses();
  void YardstickCourses();
  void YsSpez() { ratingKinds(core::RatingKind::Baz); }
  void DhSpez() { ratingKinds(core::RatingKind::DanishHandicap); }
  void CatSpez() { ratingKinds(core::RatingKind::Catstick); }
  void IrcSpez() { ratingKinds(core::RatingKind::Irc); }
  void ratingKinds(core::RatingKind kind);
  // False, after "Keine Gruppen definiert!", when no group has one of `methods`.
  bool courseGroupsExist(const QStringList& methods);
  void Stammdaten();
  void Meldungen();
  void Meldegeld();
  void Team();
  void RefreshCertificates();
  void SucheCertificates();
  void Logos();
  void SucheYardstick();
  void Listen();
  // Starts serving the open regatta on the club's network (and shows where),
  // or stops it.
  void LiveErgebnisse();
  void ErgebnisWebsite();  // main_window_site.cpp
  void startLive();
  void stopLive();
  // The live window closed with its ×: the user says whether the server stops.
  void liveWindowClosed();
  // Without asking: the server stopped, or every child window closes.
  void closeLiveWindows();
  void followOpenFile();
  // "Bearbeiten" (main_window_edit.cpp): undo and redo over the change sets
  // of the journal since the file was opened, the change list.
  void buildEditMenu();
  void attachJournal();
  // A file opened since: its session of change sets begins.
  void followJournal();
  void Rueckgaengig() { undoOrRedo(core::ChangeKind::Undo); }
  void Wiederholen() { undoOrRedo(core::ChangeKind::Redo); }
  void undoOrRedo(core::ChangeKind kind);
  void Aenderungsliste();
  // Every open window shows the store anew.
  void reloadAllWindows();
  // "Don't save": the store goes back to the regatta file, journaled as a
  // set that reverts the flushed changes.
  void dropUnsavedChanges();
  // The caption of the window a change comes from.
  QString activeWindowCaption() const;
  void Ansicht();
  void Sprache();
  void Impressum();
  void Hilfe();

  // Flushes, runs `open` inside the guard, refreshes; modal windows flush again.
  void openWindow(const QString& prefix, const std::function<void()>& open);
  // The modal window `Dialog`, made of `args` and the main window as parent.
  template <class Dialog, class... Args>
  void openModal(const QString& prefix, Args&&... args) {
    openWindow(prefix, [&] {
      Dialog window(std::forward<Args>(args)..., &q);
      ApplyFontSize(window, fontSize());
      window.exec();
    });
  }
  // The one child window of class `Window`: made by `create` with the
  // geometry kept as `component`, or brought to the front and reloaded.
  template <class Window, class Create>
  Window* openChildWindow(const QString& prefix, const QString& component, Create create) {
    Window* opened = nullptr;
    openWindow(prefix, [&] {
      bool created = false;
      Window* window = OpenOrBringToFront<Window>(*mdi, [&] {
        created = true;
        return create();
      });
      if (created) {
        RestoreWindowGeometry(trgIni, *window, component, mdi->viewport()->rect());
      } else {
        window->reload();
      }
      ApplyFontSize(*window, fontSize());
      // A size kept at a smaller font may no longer hold the window's controls.
      FitIntoArea(FrameOf(*window), mdi->viewport()->rect());
      opened = window;
    });
    return opened;
  }

  WindowServices services() { return {*store, trgIni, dialogs, shell, programFolder, internet}; }
  ImportContext importContext() {
    ImportContext context{services()};
    context.openRegattaFiles = [this](QWidget* parent) { showRegattaFiles(parent); };
    return context;
  }

  TTRGMain& q;
  QString programFolder;
  Dialogs& dialogs;
  core::Shell& shell;
  core::InternetCheck& internet;
  std::function<QDateTime()> clock;
  core::FederationYardstickSource federationYardsticks;
  core::IniFile trgIni;
  int language = 0;
  std::unique_ptr<core::TData_RaceFile> store;
  std::shared_ptr<core::RegattaJournal> journal;
  core::JournalSession session;
  QAction* undoAction = nullptr;
  QAction* redoAction = nullptr;

  QMdiArea* mdi = nullptr;
  QLabel* club = nullptr;
  QLabel* regatta = nullptr;
  QLabel* dates = nullptr;
  QLabel* entries = nullptr;
  QWidget* newsPanel = nullptr;
  QPlainTextEdit* news = nullptr;
  QToolBar* toolBar = nullptr;
  QLabel* statusClub = nullptr;
  QLabel* statusLive = nullptr;
  QAction* liveAction = nullptr;  // checked while serving; in the menu and the tool bar
  std::unique_ptr<core::LiveServer> live;
  std::array<QAction*, core::kRecentFileCount> recent{};
  QAction* groupsTool = nullptr;
  QAction* portalTool = nullptr;
  QTimer geometryTimer;
  bool newsLoaded = false;
};

}  // namespace trg::gui
