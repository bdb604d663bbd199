// `TTRGMain`: the main window. It owns the one regatta file store, holds
// every other window as a child window, and runs the file commands; every
// command that opens a window goes through one guard.
#pragma once

#include "core/base/services.h"
#include "core/settings/yardstick_table.h"
#include "core/store/race_file.h"
#include "gui/base/dialogs.h"

#include <QDateTime>
#include <QMainWindow>

#include <functional>

#include <memory>

class QMdiArea;

namespace trg::gui {

struct MainWindowContext {
  QString programFolder;  // ends with "/"
  QStringList arguments;  // the command line after the program name
  Dialogs& dialogs;
  core::Shell& shell;
  core::InternetCheck& internet;
  // The PC clock the race window takes finishes by.
  std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
  // The federation's yardstick list for the yardstick table window.
  core::FederationYardstickSource federationYardsticks = {};
};

class TTRGMain final : public QMainWindow {
  Q_OBJECT

 public:
  // Opens the regatta file chosen at start (the store may ask about a
  // left-over working copy) and restores the window's geometry.
  explicit TTRGMain(const MainWindowContext& context);
  ~TTRGMain() override;

  // The store; valid until the window has closed.
  core::TData_RaceFile& store() const;
  int languageIndex() const;
  QMdiArea& mdiArea() const;

  // Leaves the current file (asking about unsaved changes, as Open does) and
  // opens `name`, which becomes the first recent file. False when it was not
  // opened; the current file then stays open.
  bool openRegattaFile(const QString& name);
  // A file handed over by a later start of the program: the window comes to
  // the front and opens it as Open does (a missing "*.trg" is started as a
  // new regatta after asking), once no dialog of its own is open.
  void openHandedOverFile(const QString& name);
  // Brings the window up to date with the open regatta.
  void refresh();
  // Ends as "Ende" does but asks nothing (the program was told to stop):
  // unsaved work stays in the working copy for the next start to offer.
  void endWithoutQuestions();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  class Private;
  std::unique_ptr<Private> d;
};

}  // namespace trg::gui
