// The main window's commands that open windows: each through the one guard
// (openWindow), a child window once per class at its kept geometry, a modal
// one over the main window; all in the program's font size.
#include "gui/app/main_window_private.h"

#include "core/app/help_page.h"
#include "core/app/window_geometry.h"
#include "core/courses/course_settings.h"
#include "gui/app/TRG_Info.h"
#include "gui/app/TRG_Scale.h"
#include "gui/app/TRG_trgFiles.h"
#include "gui/app/trg_filesplt.h"
#include "gui/base/TRG_Sprache.h"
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
#include "gui/groups/TRG_Gruppen.h"
#include "gui/groups/TRG_GruppenAutoZuord.h"
#include "gui/groups/TRG_PickUpSpez.h"
#include "gui/imports/TRG_ImportWFNET.h"
#include "gui/imports/TRG_SwissSailing.h"
#include "gui/imports/blw_series_import.h"
#include "gui/imports/trg_dbimport.h"
#include "gui/lists/TRG_view.h"
#include "gui/races/TRG_Entscheidung.h"
#include "gui/races/TRG_Wettfahrt.h"
#include "gui/races/TRG_WettfahrtDefinition.h"
#include "gui/races/TRG_copydeleteRace.h"
#include "gui/settings/TRG_Stammdaten.h"
#include "gui/settings/TRG_Yardstick.h"
#include "gui/settings/trg_Logos.h"

#include <QAbstractButton>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace trg::gui {

// Every window command comes through here: the store is written out, the window is opened under
// RunGuarded with prefix naming the step in any error it reports, the store is written again, and
// the main window is refreshed. The store must exist on entry; the second write is skipped when
// the store is gone after the call.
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
    // OpenOrBringToFront calls the factory only when no split window exists yet; the flag marks a
    // new window, so the kept geometry is restored only on first opening and a window already open
    // keeps its place.
    TTRGFileSplit* window = OpenOrBringToFront<TTRGFileSplit>(*mdi, [this, &created] {
      created = true;
      // The split window can open a regatta file through the main window, which leaves the current
      // file as openRegattaFile does.
      return new TTRGFileSplit({services(), [this](const QString& name) { return q.openRegattaFile(name); }});
    });
    if (created) {
      RestoreWindowGeometry(trgIni, *window, QStringLiteral("TRGFileSplit"), mdi->viewport()->rect());
    }
    // The font size is applied on each call, also to a split window only brought to the front.
    ApplyFontSize(*window, fontSize());
  });
}

void TTRGMain::Private::Regattadateien() {
  openWindow(QStringLiteral("Create TRGtrgFiles:"), [this] { showRegattaFiles(&q); });
}

// Runs modally and blocks until closed; the parent lets the entry list show it over its own
// window.
void TTRGMain::Private::showRegattaFiles(QWidget* parent) {
  TTRGtrgFiles window(trgIni, dialogs, shell, programFolder, parent);
  ApplyFontSize(window, fontSize());
  window.exec();
}

// Each open entry list window reloads, so entries an import has written into the store appear in
// it.
void TTRGMain::Private::reloadEntries() {
  for (QMdiSubWindow* frame : mdi->subWindowList()) {
    if (auto* entries = qobject_cast<TTRGMeldeliste*>(frame->widget())) {
      entries->reload();
    }
  }
}

void TTRGMain::Private::Import(TTRGImport::Page page) {
  openModal<TTRGImport>(QStringLiteral("Create Import:"), importContext(), page);
  // Runs once the modal import has closed, and also when opening it failed.
  reloadEntries();
}

void TTRGMain::Private::ImportSwiss() {
  openModal<TTRGSwissSailing>(QStringLiteral("Create TRG Swiss Sailing"), services());
  reloadEntries();
}

void TTRGMain::Private::ImportBlw() {
  // The blw series import is a plain function run under the guard, not a window of its own.
  openWindow(QStringLiteral("Create Import blw:"), [this] { ImportBlwSeriesFile(services()); });
  reloadEntries();
}

void TTRGMain::Private::SucheClub() {
  // The club search writes no entries, so the entry lists are not reloaded after it.
  openModal<TTRGDBImport>(QStringLiteral("Create DB Clubs(Main):"), services(), QString(), 0);
}

void TTRGMain::Private::RaceOffice() {
  openModal<TTRGImportWFNET>(QStringLiteral("Create Import RaceOffice:"), services());
  reloadEntries();
}

void TTRGMain::Private::WettfahrtKopierenLoeschen() {
  openModal<TTRGcopydeleteRace>(QStringLiteral("Create TRGcopydeleteRace:"), *store, dialogs);
}

// Returns the groups window, or null when openChildWindow gives none; callers check for null.
TTRGGruppen* TTRGMain::Private::openGroupsWindow() {
  return openChildWindow<TTRGGruppen>(QStringLiteral("Create Gruppen:"), QStringLiteral("TRGGruppen"), [this] {
    // The language index is passed as a core::Language; refresh lets the groups window bring the
    // main window up to date.
    GruppenContext context{services(), static_cast<core::Language>(language), [this] { refresh(); }};
    // The groups window opens the assignment and pick-up windows through the main window, so they
    // too go through the guard.
    context.openAssignment = [this](const QString& group) { openAssignment(group); };
    context.openPickUp = [this] { PickUpWertung(); };
    return new TTRGGruppen(std::move(context));
  });
}

void TTRGMain::Private::openAssignment(const QString& group) {
  TTRGGruppenAutoZuord* window = openChildWindow<TTRGGruppenAutoZuord>(
      QStringLiteral("Create Gruppen AutoZuord:"), QStringLiteral("TRGGruppenAutoZuord"),
      [this] { return new TTRGGruppenAutoZuord(services()); });
  // An empty group name opens or raises the assignment window without selecting a group.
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
  // Start times are shown inside the groups window, which is opened or brought to the front first.
  if (TTRGGruppen* window = openGroupsWindow()) {
    window->showStartTimes();
  }
}

void TTRGMain::Private::Wettfahrt() {
  openChildWindow<TTRGWettfahrt>(QStringLiteral("Create Wettfahrt:"), QStringLiteral("TRGWettfahrt"), [this] {
    // The race window gets the font size, the clock it takes finishes by, and callbacks into the
    // main window for start times, refresh and the three course windows.
    return new TTRGWettfahrt({services(), static_cast<core::Language>(language), [this] { return fontSize(); }, clock,
                              [this] { Startzeiten(); }, [this] { refresh(); }, [this] { OrcIntCourses(); },
                              [this] { OrcCourses(); }, [this] { YardstickCourses(); }});
  });
}

// True when at least one group uses one of methods; otherwise a note is shown and the caller opens
// no course window.
bool TTRGMain::Private::courseGroupsExist(const QStringList& methods) {
  if (core::CourseGroups(*store, methods).isEmpty()) {
    dialogs.message(QObject::tr("Keine Gruppen definiert!"));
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
  // Groups of any of these three methods lead to the same yardstick course window.
  if (courseGroupsExist({QStringLiteral("Yardstick"), QStringLiteral("Yardstick ÖSV"), QStringLiteral("B.A.Z.")})) {
    openChildWindow<Ttrg_Spez_DHYST>(QStringLiteral("Create DHORC Course Settings Dialog:"),
                                     QStringLiteral("trg_Spez_DHYST"),
                                     [this] { return new Ttrg_Spez_DHYST(services()); });
  }
}

void TTRGMain::Private::ratingKinds(core::RatingKind kind) {
  // The kind's method decides which groups must exist; the one rating window then shows the
  // settings of that kind.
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

void TTRGMain::Private::JuryEntscheidung() {
  openChildWindow<TTRGEntscheidung>(QStringLiteral("Create Jury-Entscheidung:"), QStringLiteral("TRGEntscheidung"),
                                    [this] {
                                      return new TTRGEntscheidung({services(), [this] { refresh(); }});
                                    });
}

void TTRGMain::Private::Stammdaten() {
  openChildWindow<TTRGStammdaten>(QStringLiteral("Create TRGStammdaten:"), QStringLiteral("TRGStammdaten"), [this] {
    // The base-data window can open the race definition and entry fee windows through the main
    // window.
    return new TTRGStammdaten({services(), [this] { return fontSize(); }, [this] { refresh(); },
                               [this] { WettfahrtDefinition(); }, [this] { Meldegeld(); }});
  });
}

void TTRGMain::Private::Meldungen() {
  openChildWindow<TTRGMeldeliste>(QStringLiteral("Create Meldung:"), QStringLiteral("TRGMeldeliste"), [this] {
    MeldelisteContext context{services(), [this] { return fontSize(); }, [this] { Meldegeld(); },
                              [this] { refresh(); }};
    // The entry list opens automatic assignment and the regatta file list through the main window,
    // and gets the federation yardsticks for its yardstick look-up.
    context.openAssignment = [this] { AutoZuordnung(); };
    context.openRegattaFiles = [this](QWidget* parent) { showRegattaFiles(parent); };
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
  openModal<TTRGMessbriefRefresh>(QStringLiteral("Create Certificat Refresh"), services());
}

// For looking certificates up only: the window offers no "Apply".
void TTRGMain::Private::SucheCertificates() {
  // Answering no leaves without opening the certificate window.
  if (!dialogs.askYesNo(
          QObject::tr("Sie können IMS Certifikate suchen, diese werden keinen Teilnehmer zugewiesen !"))) {
    return;
  }
  // The last field puts the certificate window in look-up mode.
  openModal<TTRGMessbrief07>(QStringLiteral("Create Messbrief:"), Messbrief07Context{services(), {}, true});
}

void TTRGMain::Private::Logos() {
  openModal<TtrgLogos>(QStringLiteral("Create Logos"), LogosContext{trgIni, dialogs, programFolder});
}

// For looking yardsticks up only: the window offers no "Übernehmen".
void TTRGMain::Private::SucheYardstick() {
  openModal<TTRGYardstick>(QStringLiteral("Find Yardstick"),
                           YardstickContext{services(), {}, true, federationYardsticks});
}

// A new list window every time, so that several lists can be compared.
void TTRGMain::Private::Listen() {
  openWindow(QStringLiteral("Create TRGView:"), [this] {
    // Not through openChildWindow, so no single-window rule and no restored geometry; each call
    // adds another list window.
    OpenListWindow(*mdi, {services(), static_cast<core::Language>(language)}, fontSize());
  });
}

void TTRGMain::Private::Ansicht() {
  openWindow(QStringLiteral("Create TRGScale:"), [this] {
    // The dialog starts at the size read from the ini file, while the dialog itself is drawn in
    // the current program size.
    TTRGScale window(core::FontSizeForScaleWindow(trgIni), &q);
    ApplyFontSize(window, fontSize());
    window.exec();
    // Whatever size the slider shows when the dialog closes is written, however it was closed.
    report(core::WriteFontSize(trgIni, window.fontSize()));
    // Every open window follows at once, each fitted to the area again.
    for (QMdiSubWindow* frame : mdi->subWindowList()) {
      if (QWidget* child = frame->widget()) {
        ApplyFontSize(*child, window.fontSize());
        // Each window is fitted to the area again, since a larger font can make it outgrow its
        // frame.
        FitIntoArea(*frame, mdi->viewport()->rect(), AreaFit::GrowToPreferred);
      }
    }
  });
}

void TTRGMain::Private::Sprache() {
  openWindow(QStringLiteral("Create TRGSprache:"), [this] {
    TtrgFormSprachen window(language, dialogs, &q);
    ApplyFontSize(window, fontSize());
    // Accepting the language already in use writes nothing and shows no note.
    if (window.exec() == QDialog::Accepted && window.languageIndex() != language) {
      language = window.languageIndex();
      // Only the stored index changes; open windows keep the language they were built in.
      report(core::WriteLanguageIndex(trgIni, language));
      // The windows are built in one language; the next start builds them in the new one.
      dialogs.message(QObject::tr("Die neue Sprache gilt ab dem nächsten Start des Programms."));
    }
  });
}

void TTRGMain::Private::Impressum() { openModal<TTRG_AboutBox>(QStringLiteral("Create TRGInfo:")); }

// The page of the child window in front, through its own "Hilfe"; else the contents.
void TTRGMain::Private::Hilfe() {
  const QMdiSubWindow* front = mdi->currentSubWindow();
  if (QWidget* window = front != nullptr ? front->widget() : nullptr) {
    // Buttons are searched before actions; the first enabled one whose text, without the '&' of
    // its shortcut, reads "Hilfe" is used.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
      if (button->text().remove(u'&') == QObject::tr("Hilfe") && button->isEnabled()) {
        button->click();
        return;
      }
    }
    for (QAction* action : window->findChildren<QAction*>()) {
      if (action->text().remove(u'&') == QObject::tr("Hilfe") && action->isEnabled()) {
        action->trigger();
        return;
      }
    }
  }
  // Reached when no child window is in front or none offers an enabled "Hilfe"; shows the help
  // contents.
  core::ShowHelpPage(shell, dialogs, programFolder);
}
}  // namespace trg::gui
