// Receipts from the entry list editor: the template filled for the shown
// entry, loaded into the editor's browser and printed at once.
#include "window_test.h"

#include "gui/app/TRG_Main.h"
#include "gui/entries/TRG_Meldeliste.h"

#include <QAction>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QWebEngineView>

namespace trg::test {

class ReceiptPrintTest : public WindowTest {
  Q_OBJECT

 private Q_SLOTS:
  void receiptOfTheShownEntryIsFilledAndPrinted() {
    // mkpath returns false when the folder cannot be made, and the template has to sit in this
    // folder before the click looks for it.
    QVERIFY(QDir(folder->path()).mkpath(QStringLiteral("Vorlagen")));
    folder->write(QStringLiteral("Vorlagen/Quittung.html"),
                  "<html><body><p>$$Segelnummer$$ $$Regatta$$: $$Meldegeld$$ ($$BetraginWorten$$)</p></body></html>\n");
    folder->write(QStringLiteral("r.trg"), kRegatta);
    gui::TTRGMain main(context());
    // Paid amount 25 for entry "M 1" is what the template's $$Meldegeld$$ and $$BetraginWorten$$
    // turn into: "25.00 (fünfundzwanzig Euro)" in the check on the filled page.
    main.store().Setkey(u"M 1", u"Meldung_AmountPaid", 0, 0, QStringLiteral("25"));
    main.findChild<QAction*>(QStringLiteral("tool Meldungen"))->trigger();
    auto* window = qobject_cast<gui::TTRGMeldeliste*>(main.mdiArea().subWindowList().front()->widget());
    QVERIFY(window != nullptr);
    QVERIFY(!window->findChild<QPushButton*>(QStringLiteral("Haftung"))->isEnabled());
    auto* receipt = window->findChild<QPushButton*>(QStringLiteral("Quittung"));
    QVERIFY(receipt->isEnabled());
    receipt->click();
    // Printed at once: without a printer that is said, not swallowed.
    const QStringList expected =
        QPrinter().printerName().isEmpty()
            ? QStringList{QStringLiteral("Create Quittung failed: Kein Drucker eingerichtet. (TRG_Meldeliste)")}
            : QStringList();
    // The expected errors depend on the machine: an empty default printer name means exactly one
    // "Kein Drucker eingerichtet" error, otherwise none.
    QCOMPARE(dialogs->errors, expected);
    // The filled page is written beside the template under the TRG_ name, and the browser must
    // show that same file, not the template.
    const QByteArray page = folder->read(QStringLiteral("Vorlagen/TRG_Quittung.html"));
    QVERIFY2(page.contains("1 Herbstpreis: 25.00 (fünfundzwanzig Euro)"), page.constData());
    auto* browser = window->findChild<QWebEngineView*>(QStringLiteral("WebBrowserDialog"));
    QVERIFY(browser != nullptr);
    QCOMPARE(browser->url(), QUrl::fromLocalFile(folder->path(QStringLiteral("Vorlagen/TRG_Quittung.html"))));

    // Errors are cleared first so the next comparison sees only what the second click reports.
    dialogs->errors.clear();
    // With the template gone, the second click must report its full path instead of printing.
    QVERIFY(QFile::remove(folder->path(QStringLiteral("Vorlagen/Quittung.html"))));
    receipt->click();
    QCOMPARE(dialogs->errors, QStringList{QStringLiteral("Vorlage nicht gefunden: ") +
                                          folder->path(QStringLiteral("Vorlagen/Quittung.html"))});
  }
};

TRG_BROWSER_GUI_TEST(ReceiptPrintTest);

}  // namespace trg::test

#include "test_receipt_printing.moc"
