// Shared pieces of the window tests: dialogs answered from a script, a
// registry of test classes (run one by naming it: trggui_tests CLASS), and a
// program folder with a regatta.
#pragma once

#include "gui/app/TRG_Main.h"
#include "gui/base/dialogs.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <map>
#include <memory>

namespace trg::test {

class ScriptedDialogs final : public gui::Dialogs {
 public:
  void error(const QString& text) override { errors.append(text); }
  void message(const QString& text) override { messages.append(text); }
  bool askYesNo(const QString& text) override {
    questions.append(text);
    return take(yesNo, false);
  }
  gui::Answer askYesNoCancel(const QString& text) override {
    questions.append(text);
    return take(threeWay, gui::Answer::Cancel);
  }
  QStringList chooseFiles(const gui::FileRequest& request) override {
    fileTitles.append(request.title);
    fileFolders.append(request.folder);
    return take(files, QStringList());
  }
  std::optional<QString> askText(const QString& caption, const QString&, const QString&) override {
    textCaptions.append(caption);
    return take(texts, std::optional<QString>());
  }

  std::deque<bool> yesNo;
  std::deque<gui::Answer> threeWay;
  std::deque<QStringList> files;
  std::deque<std::optional<QString>> texts;
  QStringList textCaptions;
  QStringList errors;
  QStringList messages;
  QStringList questions;
  QStringList fileTitles;
  QStringList fileFolders;

 private:
  template <class T>
  static T take(std::deque<T>& answers, T fallback) {
    if (answers.empty()) {
      return fallback;
    }
    T answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

class RecordingShell final : public core::Shell {
 public:
  bool hasHandlerFor(const QString&) override { return true; }
  bool openUrl(const QString& url) override {
    opened.append(url);
    return true;
  }
  QStringList opened;
};

// An internet check a test switches on and off; off at first, since a
// loopback fake server is not the internet.
class SwitchableInternet final : public core::InternetCheck {
 public:
  bool isConnected() override { return connected; }
  bool connected = false;
};

// The check of the windows that do not ask it: always offline.
inline core::InternetCheck& Offline() {
  static SwitchableInternet offline;
  return offline;
}

// A program folder in a temporary directory.
class ProgramFolder {
 public:
  QString path(const QString& name = {}) const { return dir_.path() + u'/' + name; }
  void write(const QString& name, const QByteArray& bytes) const {
    QFile file(path(name));
    if (file.open(QIODevice::WriteOnly)) {
      file.write(bytes);
    }
  }
  QByteArray read(const QString& name) const {
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

 private:
  QTemporaryDir dir_;
};

// The main window's context that opens "r.trg" of the program folder.
inline gui::MainWindowContext RegattaContext(const ProgramFolder& folder, gui::Dialogs& dialogs, core::Shell& shell,
                                             core::InternetCheck& internet = Offline()) {
  return gui::MainWindowContext{folder.path(), {folder.path(QStringLiteral("r.trg"))}, dialogs, shell, internet};
}

// Two groups, three entries, three races with results.
inline const QByteArray kRegatta =
    "[STAMMDATEN]\r\nregatta=Herbstpreis\r\nyachtclub=SC M\xFChlsee\r\nanzahl_wettfahrten=3\r\n"
    "wettfahrtname=\xFF"
    "1. Wettfahrt\xFF"
    "2. Wettfahrt\xFF"
    "3. Wettfahrt\r\n\r\n"
    "[G 1]\r\nName=Laser\r\nGruppenSortierkriterium=0\r\n\r\n"
    "[G 2]\r\nName=Yardstick\r\nGruppenSortierkriterium=1\r\n\r\n"
    "[M 1]\r\nSegelNr=1\r\nClassesAssignedToYacht=G 1;\r\nParticipationsOfYacht=\xFFG 1\r\n"
    "Zielzeit=\xFF"
    "10:40:00\r\nStatus=\xFF\xFF"
    "DNF\r\n\r\n"
    "[M 2]\r\nSegelNr=2\r\nClassesAssignedToYacht=G 2;\r\nParticipationsOfYacht=\xFFG 2\r\n\r\n"
    "[M 3]\r\nSegelNr=3\r\nClassesAssignedToYacht=G 2;\r\nParticipationsOfYacht=\xFFG 2\r\n\r\n"
    "[Counter]\r\nMeldungen=3\r\nGruppen=2\r\n\r\n"
    "[FormatConversions]\r\nClassAndParticipationAssignments=DONE\r\nCertificatesIMSORCunificationV2=DONE\r\n\r\n";

// The child of `parent` named `name`; a warning names a missing one.
template <class T>
T* child(QObject& parent, const QString& name) {
  T* found = parent.findChild<T*>(name);
  if (found == nullptr) {
    qWarning("no child %s", qPrintable(name));
  }
  return found;
}

// The first child window of class `Window` in the area.
template <class Window>
Window* childWindow(QMdiArea& area) {
  for (QMdiSubWindow* frame : area.subWindowList()) {
    if (auto* window = qobject_cast<Window*>(frame->widget())) {
      return window;
    }
  }
  return nullptr;
}

// Runs `answer` on the modal dialog the next step opens.
template <class Dialog>
void answerModal(const std::function<void(Dialog&)>& answer) {
  QTimer::singleShot(0, [answer] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog != nullptr);
    answer(*dialog);
  });
}

using TestFactory = std::function<std::unique_ptr<QObject>()>;
std::map<QString, TestFactory>& GuiTests();

struct RegisterGuiTest {
  RegisterGuiTest(const char* name, TestFactory factory) { GuiTests()[QLatin1String(name)] = std::move(factory); }
};

}  // namespace trg::test

// Registers a window test class; tests/CMakeLists.txt makes a CTest test of
// each class it finds registered. A class whose windows show pages in the
// embedded browser registers with TRG_BROWSER_GUI_TEST, so that it runs in
// the browser's environment.
#define TRG_GUI_TEST(Class) \
  static const trg::test::RegisterGuiTest register##Class(#Class, [] { return std::make_unique<Class>(); })
#define TRG_BROWSER_GUI_TEST(Class) TRG_GUI_TEST(Class)
