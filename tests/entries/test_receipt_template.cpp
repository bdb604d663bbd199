// Filling receipt and waiver templates from an entry.
#include "core/entries/receipt_template.h"

#include "support/regatta_builder.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// Amounts may use "." or "," as the decimal separator. "1234,5" means fifty cents, and cents are
// spelled after the euros. Zero gives "null Euro", while text that is not a number, or a negative
// amount, gives "---".
TEST(ReceiptTemplate, AmountInWords) {
  const std::pair<const char*, const char*> cases[] = {
      {"150.00", "einhundertfünfzig Euro"},
      {"1", "ein Euro"},
      {"101.01", "einhunderteins Euro ein Cent"},
      {"13", "dreizehn Euro"},
      {"21", "einundzwanzig Euro"},
      {"1234,5", "eintausendzweihundertvierunddreißig Euro fünfzig Cent"},
      {"0", "null Euro"},
      {"zehn", "---"},
      {"-5", "---"},
  };
  for (const auto& [amount, words] : cases) {
    SCOPED_TRACE(amount);
    EXPECT_EQ(AmountInWords(QString::fromUtf8(amount)), QString::fromUtf8(words));
  }
}

// Three entries are paid 150, 20.5 and "x". M 1 alone has a helmsman: index 0 holds "Muster" and
// index 1 "Hans", which the Name variable joins as "Hans Muster". Its boat name holds markup and a
// variable marker.
class ReceiptTemplateFill : public ::testing::Test {
 protected:
  ReceiptTemplateFill() {
    // The regatta name's angle brackets and the club's "&" check that the values are HTML-escaped.
    regatta.master(u"regatta", QStringLiteral("Herbstpreis <2026>"));
    regatta.master(u"yachtclub", QStringLiteral("SC A&B"));
    for (const auto& [id, paid] : {std::pair{u"M 1", u"150"}, {u"M 2", u"20.5"}, {u"M 3", u"x"}}) {
      regatta.set(id, u"SegelNr", 0, 0, QStringLiteral("7"));
      regatta.set(id, u"Meldung_AmountPaid", 0, 0, QString::fromUtf16(paid));
    }
    regatta.set(u"M 1", u"Steuermann", 0, 0, QStringLiteral("Muster"));
    regatta.set(u"M 1", u"Steuermann", 1, 0, QStringLiteral("Hans"));
    regatta.set(u"M 1", u"Bootsname", 0, 0, QStringLiteral("<script>$$Regatta$$"));
  }
  test::RegattaBuilder regatta{1};
  // The date and format are fixed, so Datum always fills as "12.12.26".
  ReceiptFill fill{regatta.store(), QDate(2026, 12, 12), QStringLiteral("dd.MM.yy")};
};

TEST_F(ReceiptTemplateFill, VariablesAreReplacedAndEscaped) {
  const QString id = QStringLiteral("M 1");
  // Meldegeld shows the entry's Meldung_AmountPaid with two decimals, "150" becoming "150.00".
  EXPECT_EQ(FillReceiptLine(fill, id, QStringLiteral("Betrag: $$Meldegeld$$ ($$BetraginWorten$$)")),
            QStringLiteral("Betrag: 150.00 (einhundertfünfzig Euro)"));
  EXPECT_EQ(FillReceiptLine(fill, id, QStringLiteral("$$Verein$$: $$Regatta$$, $$Name$$, $$Datum$$")),
            QStringLiteral("SC A&amp;B: Herbstpreis &lt;2026&gt;, Hans Muster, 12.12.26"));
  // A variable the fill does not know stays in the text, wrapped as ERROR(...).
  EXPECT_EQ(FillReceiptLine(fill, id, QStringLiteral("$$Vorname$$")), QStringLiteral("ERROR($$Vorname$$)"));
  // A value from the file is text, also when it holds "$$".
  EXPECT_EQ(FillReceiptLine(fill, id, QStringLiteral("<b>$$Bootsname$$</b>")),
            QStringLiteral("<b>&lt;script&gt;$$Regatta$$</b>"));
  // Six adjacent markers come out as one literal "$$Club$$", with no ERROR( text.
  EXPECT_EQ(FillReceiptLine(fill, id, QStringLiteral("$$Club$$$$Club$$$$Club$$$$Club$$$$Club$$$$Club$$")),
            QStringLiteral("$$Club$$"));
}

// The words are the entry's own amount wherever they stand: a receipt never
// shows the amount of the entry printed before it.
TEST_F(ReceiptTemplateFill, WordsAreTheEntrysOwnAmount) {
  // The words are worked out from the entry named in each call. The M 2 call in between must not
  // change what M 1's words read.
  EXPECT_EQ(FillReceiptLine(fill, QStringLiteral("M 1"), QStringLiteral("$$BetraginWorten$$")),
            QStringLiteral("einhundertfünfzig Euro"));
  (void)FillReceiptLine(fill, QStringLiteral("M 2"), QStringLiteral("$$Meldegeld$$"));
  EXPECT_EQ(FillReceiptLine(fill, QStringLiteral("M 1"), QStringLiteral("$$BetraginWorten$$ $$Meldegeld$$")),
            QStringLiteral("einhundertfünfzig Euro 150.00"));
  EXPECT_EQ(FillReceiptLine(fill, QStringLiteral("M 3"), QStringLiteral("$$BetraginWorten$$")), QStringLiteral("---"))
      << "an amount that is not a number has no words";
  const QStringList ids = {QStringLiteral("M 1"), QStringLiteral("M 2")};
  // With true, every listed entry gets its own copy of the lines. M 2's "20.5" reads "zwanzig Euro
  // fünfzig Cent: 20.50".
  const QString page = FillReceiptPage(fill, ids, {QStringLiteral("<p>$$BetraginWorten$$: $$Meldegeld$$</p>")}, true);
  EXPECT_TRUE(page.contains(QStringLiteral("<p>einhundertfünfzig Euro: 150.00</p>"))) << page.toStdString();
  EXPECT_TRUE(page.contains(QStringLiteral("<p>zwanzig Euro fünfzig Cent: 20.50</p>"))) << page.toStdString();
}

TEST_F(ReceiptTemplateFill, SerialPrintPutsEveryEntryOnAPageOfItsOwn) {
  const QStringList ids = {QStringLiteral("M 1"), QStringLiteral("M 2"), QStringLiteral("M 3")};
  const QString page = FillReceiptPage(fill, ids, {QStringLiteral("<p>$$Meldegeld$$</p>")}, true);
  // Each of the three entries ends with one page break.
  EXPECT_EQ(page.count(QStringLiteral("page-break-after:always")), 3);
  EXPECT_EQ(page.count(QStringLiteral("<h1><p></p></h1>")), 2);
  EXPECT_TRUE(page.contains(QStringLiteral("<p>20.50</p>")));
  // With false, only the first entry, M 1, is filled: one line, ended by "\n", with no page break.
  const QString single = FillReceiptPage(fill, ids, {QStringLiteral("<p>$$Meldegeld$$</p>")}, false);
  EXPECT_EQ(single, QStringLiteral("<p>150.00</p>\n"));
}

// The templates the program ships know every variable they use; the page
// is written beside the template.
TEST_F(ReceiptTemplateFill, ShippedTemplatesFillCompletely) {
  test::TempFolder folder;
  ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Vorlagen")));
  // The settings file in the empty temp folder holds no template path of its own.
  const IniFile settings(folder.path(QStringLiteral("trg.ini")));
  for (const ReceiptKind kind : {ReceiptKind::Receipt, ReceiptKind::Waiver}) {
    const QString name =
        kind == ReceiptKind::Receipt ? QStringLiteral("Quittung.html") : QStringLiteral("Haftung.html");
    SCOPED_TRACE(name.toStdString());
    // Before the shipped file is copied into Vorlagen, no template path is found.
    EXPECT_EQ(ReadReceiptSettings(settings, kind, folder.path()).templatePath, QString());
    ASSERT_TRUE(QFile::copy(QStringLiteral(TRG_SAMPLE_DIR "/Vorlagen/") + name,
                            folder.path(QStringLiteral("Vorlagen/") + name)));
    const ReceiptSettings shipped = ReadReceiptSettings(settings, kind, folder.path());
    EXPECT_EQ(shipped.templatePath, folder.path(QStringLiteral("Vorlagen/") + name));
    // A template found in the folder's Vorlagen comes with withoutPreview set to true.
    EXPECT_TRUE(shipped.withoutPreview);

    // The filled page is written beside the template under the "TRG_" prefix, and an empty error
    // marks success.
    const ReceiptPage page = WriteReceiptPage(fill, shipped.templatePath, {QStringLiteral("M 1")}, false);
    ASSERT_EQ(page.error, QString());
    EXPECT_EQ(page.path, folder.path(QStringLiteral("Vorlagen/TRG_") + name));
    const QString text = QString::fromUtf8(folder.read(QStringLiteral("Vorlagen/TRG_") + name));
    // No ERROR( text in the page means the template uses only variables the fill knows.
    EXPECT_FALSE(text.contains(QStringLiteral("ERROR("))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("$$Name$$")));
    EXPECT_TRUE(text.contains(QStringLiteral("Hans Muster")));
    EXPECT_TRUE(text.contains(QStringLiteral("Herbstpreis &lt;2026&gt;")));
  }
  // Both writes return std::nullopt here. Read back, the path given replaces the shipped template,
  // and withoutPreview is false.
  ASSERT_EQ(WriteReceiptTemplatePath(settings, ReceiptKind::Receipt, QStringLiteral("/x/Meine.html")), std::nullopt);
  ASSERT_EQ(WriteReceiptWithoutPreview(settings, ReceiptKind::Receipt, false), std::nullopt);
  const ReceiptSettings own = ReadReceiptSettings(settings, ReceiptKind::Receipt, folder.path());
  EXPECT_EQ(own.templatePath, QStringLiteral("/x/Meine.html"));
  EXPECT_FALSE(own.withoutPreview);
}

}  // namespace
}  // namespace trg::core
