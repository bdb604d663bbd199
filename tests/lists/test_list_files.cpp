// A list and its files: the builder and page file a list takes, the PDFs
// printed from the page, and a page exported with its logos.
#include "core/lists/list_files.h"

#include "support/recording_services.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// TEMPE.HTML is on disk in capitals. Lists that use it must get that exact spelling back, so the
// lookup ignores case. Entry and kangaroo lists get tempM.html, which the folder does not hold, so
// that name does not depend on the file existing.
TEST(ListFiles, EntryAndKangarooListsTakeTheEntryBuilderAndItsPageFile) {
  test::TempFolder folder;
  folder.write(QStringLiteral("TEMPE.HTML"), "old page");
  const struct {
    const char* name;
    ListKind list;
    bool kangaroo;
    bool entryList;
    const char* pageFile;
    bool sheetBySheet;
  } cases[] = {
      {"entry list", ListKind::Meldeliste, false, true, "tempM.html", false},
      {"series, found whatever the case of its file", ListKind::Gesamtergebnis, false, false, "TEMPE.HTML", false},
      {"kangaroo list beside a race result", ListKind::Wettfahrtergebnis, true, true, "tempM.html", false},
      {"scratch sheets", ListKind::ScratchSheets, false, false, "TEMPE.HTML", true},
      {"kangaroo list beside scratch sheets", ListKind::ScratchSheets, true, true, "tempM.html", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ListViewSettings settings;
    settings.list = c.list;
    settings.kangaroo = c.kangaroo;
    // IsEntryList follows the kangaroo flag as well as the list kind: a race result or scratch
    // sheets with kangaroo set count as an entry list and take the entry builder's page.
    EXPECT_EQ(IsEntryList(settings), c.entryList);
    EXPECT_EQ(WindowPageFile(folder.path(), settings), folder.path(QString::fromLatin1(c.pageFile)));
    // Only scratch sheets shown as themselves print sheet by sheet. With kangaroo set the same
    // kind prints the entry builder's single page instead.
    EXPECT_EQ(PrintsSheetBySheet(settings), c.sheetBySheet);
  }
}

// CsvExportOf decides which list the csv export writes. Most lists write themselves. The team
// result writes the entry list and resets the choice to it. The Spezial tab is refused with a
// message, and its list field then reads as the entry list.
TEST(ListFiles, CsvExportRefusesTheSpecialTabAndWritesTheEntryListForTheTeamResult) {
  const QString refused = QStringLiteral("Export to csv for \"Special\" ist not possible");
  const struct {
    const char* name;
    ListKind list;
    bool specialTab;
    std::optional<QString> refusal;
    ListKind written;
    bool resetsChoice;
  } cases[] = {
      {"entry list", ListKind::Meldeliste, false, std::nullopt, ListKind::Meldeliste, false},
      {"race result", ListKind::Wettfahrtergebnis, false, std::nullopt, ListKind::Wettfahrtergebnis, false},
      {"scratch sheets, the last list the result builder writes", ListKind::ScratchSheets, false, std::nullopt,
       ListKind::ScratchSheets, false},
      {"team result: the entry list, and the choice goes back to it", ListKind::TeamErgebnis, false, std::nullopt,
       ListKind::Meldeliste, true},
      {"the kangaroo list of the Spezial tab", ListKind::Gesamtergebnis, true, refused, ListKind::Meldeliste, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The refusal is compared as an optional, so an exportable list must yield no message at all,
    // not an empty one.
    const CsvExportChoice choice = CsvExportOf(c.list, c.specialTab);
    EXPECT_EQ(choice.refusal, c.refusal);
    EXPECT_EQ(choice.list, c.written);
    EXPECT_EQ(choice.resetsChoice, c.resetsChoice);
  }
}

// Entry order is kept only for the plain entry list, and the series only for the plain series
// list. Setting kangaroo, or asking for a press report of the series, turns either off, and the
// other kinds keep neither.
TEST(ListFiles, TheWindowKeepsTheEntryOrderOfTheEntryListAndTheSeriesOfTheSeriesList) {
  const struct {
    const char* name;
    ListKind list;
    bool kangaroo;
    bool pressReport;
    bool entryOrder;
    bool series;
  } cases[] = {
      {"entry list", ListKind::Meldeliste, false, false, true, false},
      {"kangaroo list of the Spezial tab beside the entry list", ListKind::Meldeliste, true, false, false, false},
      {"series", ListKind::Gesamtergebnis, false, false, false, true},
      {"press report of the series", ListKind::Gesamtergebnis, false, true, false, false},
      {"kangaroo list of the Spezial tab beside the series", ListKind::Gesamtergebnis, true, false, false, false},
      {"race result", ListKind::Wettfahrtergebnis, false, false, false, false},
      {"team result", ListKind::TeamErgebnis, false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ListViewSettings settings;
    settings.list = c.list;
    settings.kangaroo = c.kangaroo;
    settings.pressReport = c.pressReport;
    EXPECT_EQ(KeepsEntryOrder(settings), c.entryOrder);
    EXPECT_EQ(KeepsSeries(settings), c.series);
  }
}

// The preview PDF swaps the page's last suffix for .pdf, and the printer PDF puts -druck before
// it. The list.v2 case shows that only the last dot counts: list.v2.html becomes
// list.v2-druck.pdf.
TEST(ListFiles, PdfsStandBesideThePage) {
  EXPECT_EQ(PreviewPdfPath(u"/data/trg/tempE.html"_qs), u"/data/trg/tempE.pdf"_qs);
  EXPECT_EQ(PrinterPdfPath(u"/data/trg/tempE.html"_qs), u"/data/trg/tempE-druck.pdf"_qs);
  EXPECT_EQ(PrinterPdfPath(u"/data/trg/list.v2.html"_qs), u"/data/trg/list.v2-druck.pdf"_qs);
  // With a target file, sheet 3 goes into that file's folder with the number appended to its base
  // name, so sheets.pdf becomes sheets3.pdf. With an empty target it falls back to the page's
  // printer PDF.
  EXPECT_EQ(SheetPdfPath(u"/data/trg/tempE.html"_qs, u"/home/rc/sheets.pdf"_qs, 3), u"/home/rc/sheets3.pdf"_qs);
  EXPECT_EQ(SheetPdfPath(u"/data/trg/tempE.html"_qs, QString(), 3), u"/data/trg/tempE-druck.pdf"_qs)
      << "each sheet goes to the print system in turn";
}

// ExportPage copies the page to the regatta file's name with .html in its place and copies the
// logos it can find beside it. It returns a note listing what must be passed on. A missing logo
// costs one error but not the export. A missing page returns nullopt and writes nothing.
TEST(ListFiles, AnExportedPageNeverReplacesARegattaFileAndTakesItsLogosAlong) {
  test::TempFolder folder;
  folder.write(QStringLiteral("tempE.html"), "page");
  ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Logos")));
  ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("out")));
  folder.write(QStringLiteral("Logos/club.png"), "logo");
  folder.write(QStringLiteral("out/ergebnis.trg"), "regatta");
  const QStringList logos = {folder.path(QStringLiteral("Logos/club.png")),
                             folder.path(QStringLiteral("Logos/missing.png"))};
  test::RecordingReporter reporter;

  const std::optional<QString> note =
      ExportPage(folder.path(QStringLiteral("tempE.html")), folder.path(QStringLiteral("out/ergebnis.trg")), logos,
                 folder.path(), reporter);
  ASSERT_TRUE(note.has_value());
  EXPECT_EQ(folder.read(QStringLiteral("out/ergebnis.html")), "page");
  // The regatta file only lends the page its name and folder, so its bytes must stay as they were.
  EXPECT_EQ(folder.read(QStringLiteral("out/ergebnis.trg")), "regatta");
  EXPECT_EQ(folder.read(QStringLiteral("out/club.png")), "logo");
  // The note lists the exported page, then the flags pattern under the data folder, then each
  // copied logo. The missing logo does not appear in it.
  EXPECT_EQ(*note,
            u"HINWEIS:\nZur Weitergabe der fehlerfreien html-Seite\nmüssen folgende Dateien übergeben werden:\n"_qs +
                folder.path(QStringLiteral("out/ergebnis.html")) + u'\n' + folder.path() + u"Flaggen/*.jpg\n"_qs +
                folder.path(QStringLiteral("out/club.png")));
  ASSERT_EQ(reporter.errors.size(), 1);
  EXPECT_TRUE(reporter.errors.front().contains(u"missing.png")) << reporter.errors.front().toStdString();

  reporter.errors.clear();
  // A page that does not exist ends the export with exactly one error, and no file is created
  // under the target name.
  EXPECT_EQ(ExportPage(folder.path(QStringLiteral("gone.html")), folder.path(QStringLiteral("out/x.html")), {},
                       folder.path(), reporter),
            std::nullopt);
  EXPECT_EQ(reporter.errors.size(), 1);
  EXPECT_FALSE(folder.exists(QStringLiteral("out/x.html")));
}

// A logo goes beside the exported page under its own name only where that
// replaces nothing: never the regatta, its working copy or a lock, the page
// itself, nor another file of that name. The page links the copy.
TEST(ListFiles, ALogoCopyNeverReplacesAFileBesideThePage) {
  // Each case places a logo and sometimes a clashing file with other bytes, exports a page that
  // links the logo by its absolute path, and checks the copy's name and the rewritten link. Names
  // a regatta could use, in any case, get .logo appended. Other clashes, including the page's own
  // name, get -2 before the suffix.
  const struct {
    const char* name;
    const char* logo;   // the logo's file name
    const char* there;  // a file of that name beside the page, with other bytes; null: none
    const char* page;   // the name the page is exported under
    const char* copy;   // the copy's name the page links
  } cases[] = {
      {"a free name", "club.png", nullptr, "ergebnis.html", "club.png"},
      {"the regatta", "r.trg", "r.trg", "ergebnis.html", "r.trg.logo"},
      {"the regatta, in capitals", "R.TRG", "R.TRG", "ergebnis.html", "R.TRG.logo"},
      {"the working copy", "r.~trg", "r.~trg", "ergebnis.html", "r.~trg.logo"},
      {"the desktop's lock", "r.trg.open.lock", "r.trg.open.lock", "ergebnis.html", "r.trg.open.lock.logo"},
      {"the write lock", "r.trg.write.lock", "r.trg.write.lock", "ergebnis.html", "r.trg.write.lock.logo"},
      {"another picture", "club.png", "club.png", "ergebnis.html", "club-2.png"},
      {"a file without a suffix", "club", "club", "ergebnis.html", "club-2"},
      {"the page itself", "ergebnis.html", nullptr, "ergebnis.html", "ergebnis-2.html"},
      {"a name with blanks and a percent sign", "a %2b.png", nullptr, "ergebnis.html", "a%20%252b.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Logos")));
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("out")));
    const QString logo = folder.path(u"Logos/"_qs + QString::fromUtf8(c.logo));
    folder.write(u"Logos/"_qs + QString::fromUtf8(c.logo), "logo bytes");
    if (c.there != nullptr) {
      // The clashing file holds bytes unlike the logo's, so it is not taken as an existing copy of
      // it, as the following test allows for identical bytes.
      folder.write(u"out/"_qs + QString::fromUtf8(c.there), "[STAMMDATEN]\r\n");
    }
    // The page links the logo by its absolute path; the export must replace that src with the
    // copy's relative name.
    folder.write(QStringLiteral("tempE.html"), "<img src=\"" + logo.toUtf8() + "\" alt=\"+Logosoben\">");
    test::RecordingReporter reporter;

    const std::optional<QString> note =
        ExportPage(folder.path(QStringLiteral("tempE.html")), folder.path(u"out/"_qs + QString::fromUtf8(c.page)),
                   {logo}, folder.path(), reporter);
    ASSERT_TRUE(note.has_value());
    EXPECT_TRUE(reporter.errors.isEmpty()) << reporter.errors.join(u'\n').toStdString();
    if (c.there != nullptr) {
      EXPECT_EQ(folder.read(u"out/"_qs + QString::fromUtf8(c.there)), "[STAMMDATEN]\r\n");
    }
    // c.copy is the name as it appears in the page's link. Decoding it gives the name on disk, so
    // a%20%252b.png is read back from the file a %2b.png.
    const QString copy = QUrl::fromPercentEncoding(c.copy);
    EXPECT_EQ(folder.read(u"out/"_qs + copy), "logo bytes");
    EXPECT_TRUE(note->endsWith(u'\n' + folder.path(u"out/"_qs + copy))) << note->toStdString();
    // Only the src changes; the rest of the img tag, including its alt text, must come through
    // byte for byte.
    EXPECT_EQ(folder.read(u"out/"_qs + QString::fromUtf8(c.page)),
              "<img src=\"" + QByteArray(c.copy) + "\" alt=\"+Logosoben\">");
  }
}

// The same logo beside the page already is taken as its copy; a second
// export writes no second copy.
TEST(ListFiles, TheSameLogoBesideThePageIsItsCopy) {
  test::TempFolder folder;
  folder.write(QStringLiteral("club.png"), "logo bytes");
  ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("out")));
  folder.write(QStringLiteral("out/club.png"), "logo bytes");
  test::RecordingReporter reporter;
  // out/club.png already holds the logo's bytes, so each round must return it as the copy. The
  // second round must not treat it as a clash and write club-2.png; the final listing checks that.
  for (int round = 0; round < 2; ++round) {
    const QList<LogoCopy> copies = CopyLogosBeside(folder.path(QStringLiteral("out/page.html")),
                                                   {folder.path(QStringLiteral("club.png"))}, reporter);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(copies.front().copy, folder.path(QStringLiteral("out/club.png")));
  }
  EXPECT_EQ(QDir(folder.path(QStringLiteral("out"))).entryList(QDir::Files), QStringList{u"club.png"_qs});
  EXPECT_TRUE(reporter.errors.isEmpty());
}

}  // namespace
}  // namespace trg::core
