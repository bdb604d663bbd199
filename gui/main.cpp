// trg: the desktop program. Shows the splash window, keeps to one running
// instance, creates the main window and runs until it closes.
#include "core/app/main_window_view.h"
#include "core/app/single_instance.h"
#include "core/app/window_geometry.h"
#include "core/base/program_folder.h"
#include "core/base/program_folder_files.h"
#include "core/base/system_services.h"
#include "core/federation/oesv_connector.h"
#include "core/settings/yardstick_table.h"
#include "gui/app/TRG_Main.h"
#include "gui/app/display_check.h"
#include "gui/app/termination_signals.h"
#include "gui/app/trg_splashscreen.h"
#include "gui/base/dialogs.h"
#include "gui/base/translation.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTranslator>

#include <cstdio>
#include <cstring>
#include <optional>

#include <unistd.h>

namespace {

// --help and --version answer on the terminal, before any window (or a
// display) is needed.
bool answeredOnTerminal(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("trg %s\n", trg::core::kProgramVersion);
      return true;
    }
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::puts(
          "Usage: trg [FILE.trg]\n"
          "  The desktop program of the regatta scorer. Opens FILE, else the regatta open last,\n"
          "  else (the first time) the sample regatta, else noname.trg in the program folder.\n\n"
          "  -h, --help     this text\n"
          "  --version      the program's version\n\n"
          "The command line front end is trg-cli (trg-cli --help).");
      return true;
    }
  }
  return false;
}

// Another trg runs: a file opened from the file manager while it runs opens
// there (0); without one, or when the hand-over fails, the user is told (1).
int HandOverToRunningProgram(const QString& runtimeFolder) {
  const QString file = trg::core::FileToHandOver(QCoreApplication::arguments().mid(1), QDir::currentPath());
  if (!file.isEmpty() && trg::core::HandFileToRunningProgram(runtimeFolder, file)) {
    return 0;
  }
  QMessageBox::critical(nullptr, QLatin1String(trg::core::kProgramTitle),
                        QLatin1String(trg::core::kSecondInstanceMessage));
  return 1;
}

// The yardstick table's federation list, asked of the federation's web
// service when the machine is online.
trg::core::FederationYardstickSource FederationYardsticks(const QString& programFolder,
                                                          trg::core::InternetCheck& internet,
                                                          const trg::core::ErrLogger& log) {
  return [programFolder, &internet, &log](
             const QString& account,
             const QString& password) -> std::optional<std::vector<trg::core::FederationYardstick>> {
    if (!internet.isConnected()) {
      return std::nullopt;
    }
    const trg::core::IniFile trgIni(trg::core::FindPathIgnoringCase(programFolder, QStringLiteral("trg.ini")));
    trg::core::COeSVConnector connector(trg::core::ReadNetworkSettings(trgIni), account, password, log);
    trg::core::Coesv_YardStickListe list;
    if (connector.requestYardstick(&list) != trg::core::kOesvOk) {
      return std::nullopt;
    }
    std::vector<trg::core::FederationYardstick> rows;
    for (const trg::core::Coesv_YardStickDO& yardstick : list) {
      rows.push_back({yardstick.YS_Klasse, yardstick.YS_Tiefwasser, yardstick.YS_NeusiedlerSee});
    }
    return rows;
  };
}

// The program speaks German, or English when the user chose it (or, on the
// first start, when the desktop speaks another language than German); Qt's
// own buttons and file dialogs ("Ja", "Abbrechen") follow.
void InstallLanguage(const QString& programFolder, QTranslator& programTexts, QTranslator& qtTexts) {
  const trg::core::IniFile trgIni(trg::core::FindPathIgnoringCase(programFolder, QStringLiteral("trg.ini")));
  const auto [languageIndex, problem] = trg::core::SettleLanguageIndex(trgIni, QLocale::system().name());
  if (problem) {
    qWarning("%s:%d: %s", __FILE__, __LINE__, qPrintable(*problem));
  }
  if (!trg::gui::InstallTranslations(languageIndex, programTexts, qtTexts)) {
    qWarning("%s:%d: the English texts are missing in %s", __FILE__, __LINE__,
             qPrintable(trg::gui::TranslationFolder()));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (answeredOnTerminal(argc, argv)) {
    return 0;
  }
  // The embedded browser of the list window refuses to start its sandbox for
  // root and would end the program; root runs it without one instead.
  if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  }
  if (!trg::gui::DisplayGiven(argc, argv)) {
    trg::gui::SayDisplayNeeded();
    return 1;
  }
  std::optional<trg::gui::DisplayFailureGuard> displayFailure(std::in_place);
  QApplication app(argc, argv);
  displayFailure.reset();
  QApplication::setApplicationName(QStringLiteral("trg"));
  // A stop request ends the program as "Ende" does, without questions. One
  // that comes while the regatta opens (its questions included) waits until
  // the window runs, so no question is answered by it.
  trg::gui::TerminationSignals termination;
  trg::gui::TSplashScreen splash;
  splash.show();
  QApplication::processEvents();

  const QString runtimeFolder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  trg::core::SingleInstanceLock instance(runtimeFolder);
  if (!instance.acquired()) {
    return HandOverToRunningProgram(runtimeFolder);
  }

  const trg::core::PreparedProgramFolder folder =
      trg::core::PrepareProgramFolder(QCoreApplication::applicationFilePath());
  QTranslator programTexts;
  QTranslator qtTexts;
  InstallLanguage(folder.path, programTexts, qtTexts);
  if (!folder.problem.isEmpty()) {
    QMessageBox::warning(nullptr, QLatin1String(trg::core::kProgramTitle), folder.problem);
  }
  trg::gui::MessageBoxDialogs dialogs;
  trg::gui::DesktopServicesShell shell;
  trg::core::SystemInternetCheck internet;
  const trg::core::ErrLogger federationLog;
  trg::gui::TTRGMain window({.programFolder = folder.path,
                             .arguments = QCoreApplication::arguments().mid(1),
                             .dialogs = dialogs,
                             .shell = shell,
                             .internet = internet,
                             .federationYardsticks = FederationYardsticks(folder.path, internet, federationLog)});
  dialogs.setParent(&window);
  window.show();
  splash.close();
  if (!instance.listen([&window](const QString& file) { window.openHandedOverFile(file); })) {
    qWarning("%s:%d: later starts cannot hand their file over", __FILE__, __LINE__);
  }
  // Every event loop (an open question box included) returns before the
  // store ends, so no command is left halfway with the store gone.
  bool terminated = false;
  QObject::connect(&termination, &trg::gui::TerminationSignals::received, &app, [&terminated] {
    terminated = true;
    QCoreApplication::exit(0);
  });
  termination.deliver();
  const int result = app.exec();
  if (terminated) {
    window.endWithoutQuestions();
  }
  return result;
}
