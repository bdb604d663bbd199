// The program in English: with the English translation installed, the main
// window and every window its menu opens show no caption, label, button,
// tab, menu or tool tip in German where the translation has an English one.
#include "window_commands.h"
#include "window_test.h"

#include "gui/app/TRG_Main.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QTranslator>

#include <set>

namespace trg::test {

class EnglishWindowsTest : public WindowTest {
  Q_OBJECT

 public:
  EnglishWindowsTest() : WindowTest(QByteArray()) {}

 private:
  // `text` as a German source that the translation words otherwise, in the
  // context of the window texts ("QObject") or of a class around `widget`.
  bool untranslated(const QObject& widget, const QString& text) const {
    if (text.trimmed().isEmpty()) {
      return false;
    }
    const QByteArray source = text.toUtf8();
    std::set<QByteArray> contexts{"QObject", "CoreMessage"};
    for (const QObject* around = &widget; around != nullptr; around = around->parent()) {
      contexts.insert(around->metaObject()->className());
    }
    for (const QByteArray& context : contexts) {
      const QString english = english_.translate(context.constData(), source.constData());
      if (!english.isEmpty() && english != text) {
        return true;
      }
    }
    return false;
  }

  void note(const QObject& widget, const QString& text, QStringList& found) const {
    if (untranslated(widget, text)) {
      found.append(QStringLiteral("%1 (%2)").arg(text, QString::fromUtf8(widget.metaObject()->className())));
    }
  }

  // Every German text the widget `top` and its children still show.
  QStringList germanTexts(QWidget& top) const {
    QStringList found;
    note(top, top.windowTitle(), found);
    for (QWidget* widget : top.findChildren<QWidget*>()) {
      note(*widget, widget->toolTip(), found);
      if (auto* label = qobject_cast<QLabel*>(widget)) note(*label, label->text(), found);
      if (auto* button = qobject_cast<QAbstractButton*>(widget)) note(*button, button->text(), found);
      if (auto* box = qobject_cast<QGroupBox*>(widget)) note(*box, box->title(), found);
      if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i) note(*tabs, tabs->tabText(i), found);
      }
      if (auto* table = qobject_cast<QTableWidget*>(widget)) {
        for (int i = 0; i < table->columnCount(); ++i) {
          if (const QTableWidgetItem* item = table->horizontalHeaderItem(i)) note(*table, item->text(), found);
        }
      }
    }
    for (QAction* action : top.findChildren<QAction*>()) {
      note(*action, action->text(), found);
      note(*action, action->toolTip(), found);
    }
    return found;
  }

  QTranslator english_;

 private Q_SLOTS:
  void init() {
    WindowTest::init();
    QVERIFY2(english_.load(QStringLiteral("trg_en"), QStringLiteral(TRG_QM_DIR)), TRG_QM_DIR);
    QVERIFY(QCoreApplication::installTranslator(&english_));
  }
  void cleanup() { QCoreApplication::removeTranslator(&english_); }

  void everyWindowOfTheMainMenuSpeaksEnglish() {
    folder->write(QStringLiteral("r.trg"), regattaWithEveryCommand());
    gui::TTRGMain main(RegattaContext(*folder, *dialogs, shell));
    const auto hideFirst = qScopeGuard([&main] { main.hide(); });
    main.show();
    QStringList german = germanTexts(main);
    QCOMPARE(main.findChild<QAction*>(QStringLiteral("Meldungen"))->text(), QStringLiteral("Entries"));
    // A window shown modally is looked at and closed as soon as it is up.
    QTimer closer;
    connect(&closer, &QTimer::timeout, [this, &german] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        german += germanTexts(*modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
          dialog->reject();
        } else {
          modal->close();
        }
      }
    });
    closer.start(20);
    for (const char* command : kWindowCommands) {
      QAction* action = main.findChild<QAction*>(QString::fromUtf8(command));
      QVERIFY2(action != nullptr, command);
      action->trigger();
    }
    for (QMdiSubWindow* frame : main.mdiArea().subWindowList()) {
      german += germanTexts(*frame);
    }
    QVERIFY(main.mdiArea().subWindowList().size() >= 12);
    german.removeDuplicates();
    for (const QString& text : german) {
      qWarning("still German: %s", qPrintable(text));
    }
    QCOMPARE(german.size(), 0);
  }
};

TRG_BROWSER_GUI_TEST(EnglishWindowsTest);

}  // namespace trg::test

#include "test_english_windows.moc"
