// trg: the desktop program. Shows the splash window, keeps to one running
// instance, creates the main window and runs until it closes.
#include "core/app/main_window_view.h"
#include "core/app/program_files.h"
#include "core/app/single_instance.h"
#include "gui/app/TRG_Main.h"
#include "gui/app/dialogs.h"
#include "gui/app/trg_splashscreen.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QStandardPaths>

#include <unistd.h>

int main(int argc, char** argv) {
  // The embedded browser of the list window refuses to start its sandbox for
  // root and would end the program; root runs it without one instead.
  if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("trg"));
  trg::gui::TSplashScreen splash;
  splash.show();
  QApplication::processEvents();

  const trg::core::SingleInstanceLock instance(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
  if (!instance.acquired()) {
    QMessageBox::critical(nullptr, QLatin1String(trg::core::kProgramTitle),
                          QLatin1String(trg::core::kSecondInstanceMessage));
    return 1;
  }

  const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QDir().mkpath(userFolder);
  trg::gui::MessageBoxDialogs dialogs;
  trg::gui::DesktopServicesShell shell;
  trg::gui::TTRGMain window(
      {trg::core::DesktopProgramFolder(QCoreApplication::applicationFilePath(), userFolder),
       QCoreApplication::arguments().mid(1), dialogs, shell});
  dialogs.setParent(&window);
  window.show();
  splash.close();
  return app.exec();
}
