// `TEnhancedEdit` with both decimal marks, formatting, Enter, Escape, paste.
#include "gui_tests.h"

#include "gui/base/EnhEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QVBoxLayout>

namespace trg::test {

// Each slot gets a fresh form from init with two edits, so no text, focus or digit setting carries
// over from one slot to the next.
class EnhancedEditTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QWidget> form;
  gui::TEnhancedEdit* edit = nullptr;
  // The second field on the form gives Return somewhere to move the focus to.
  gui::TEnhancedEdit* next = nullptr;

 private Q_SLOTS:
  void init() {
    form = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(form.get());
    edit = new gui::TEnhancedEdit(form.get());
    next = new gui::TEnhancedEdit(form.get());
    layout->addWidget(edit);
    layout->addWidget(next);
    form->show();
    QApplication::setActiveWindow(form.get());
    edit->setFocus();
    // Key clicks only reach the edit once the form is the active window, so the slot waits for
    // that before any test starts typing.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
  }

  void typedNumbers_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("valueInt");
    QTest::newRow("point") << QStringLiteral("12.5") << 12.5 << 12;
    QTest::newRow("comma") << QStringLiteral("12,5") << 12.5 << 12;
    // Text that does not read as a number gives 0 from both getters, and so does a field emptied
    // by clear().
    QTest::newRow("letters") << QStringLiteral("x1") << 0.0 << 0;
  }
  void typedNumbers() {
    QFETCH(QString, typed);
    QFETCH(double, value);
    QFETCH(int, valueInt);
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->Value(), value);
    QCOMPARE(edit->ValueInt(), valueInt);
    edit->clear();
    QCOMPARE(edit->Value(), 0.0);
  }

  void formatsValues() {
    edit->setValueInt(7);
    // With the default digits an integer comes out padded to two places, so 7 shows as "07"; after
    // setDigits(0), 8 shows as "8".
    QCOMPARE(edit->text(), QStringLiteral("07"));
    edit->setDigits(0);
    edit->setValueInt(8);
    QCOMPARE(edit->text(), QStringLiteral("8"));
    edit->setDigits(2);
    edit->setValue(1234.5);
    // With two digits the text puts a dot between thousands and a comma before the decimals, so
    // 1234.5 shows as "1.234,50", yet Value() reads that text back as 1234.5.
    QCOMPARE(edit->text(), QStringLiteral("1.234,50"));
    QCOMPARE(edit->Value(), 1234.5);
    edit->setValue(1);
    QCOMPARE(edit->text(), QStringLiteral("1,00"));
  }

  void enterMovesOnAndEscapeUndoes() {
    edit->setText(QStringLiteral("5"));
    // Focus leaves and comes back before typing, so "5" is the text the field was entered with,
    // and Escape returns to it after the typed "9".
    next->setFocus();
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("9"));
    QTest::keyClick(edit, Qt::Key_Escape);
    QCOMPARE(edit->text(), QStringLiteral("5"));
    QCOMPARE(edit->Value(), 5.0);
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(next->hasFocus());
  }

  void pasteTakesTheFirstLine() {
    QApplication::clipboard()->setText(QStringLiteral("3,5\n4,5"));
    // Only the clipboard's first line "3,5" lands in the field; the second line "4,5" is dropped.
    QTest::keySequence(edit, QKeySequence::Paste);
    QCOMPARE(edit->text(), QStringLiteral("3,5"));
    QCOMPARE(edit->Value(), 3.5);
  }
};

TRG_GUI_TEST(EnhancedEditTest);

}  // namespace trg::test

#include "test_enhanced_edit.moc"
