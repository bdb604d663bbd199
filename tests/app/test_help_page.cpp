/*
 * Tests how the program finds files in its folder when the case of names differs, how help pages
 * become file URLs, and how ShowHelpPage opens a page through a shell service or tells the user
 * why it cannot. ProgramFolderTest builds a temporary program folder with a blank in its name. One
 * test checks the help pages shipped with the program for every page and anchor the windows ask
 * for.
 */
#include "core/app/help_page.h"
#include "core/base/program_folder_files.h"
#include "support/recording_services.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>

namespace trg::core {
namespace {

// A program folder with a blank in its name and the documentation folders
// spelt as an installer on another system might.
class ProgramFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root_.isValid());
    folder_ = root_.path() + QStringLiteral("/my trg/");
    ASSERT_TRUE(QDir().mkpath(folder_ + QStringLiteral("Documentation/GERMAN")));
    touch(QStringLiteral("Documentation/GERMAN/index.htm"));
    ASSERT_TRUE(QDir().mkpath(folder_ + QStringLiteral("Logos")));
    ASSERT_TRUE(QDir().mkpath(folder_ + QStringLiteral("logos")));
  }

  // Creates an empty file under the program folder.
  void touch(const QString& relative) {
    QFile file(folder_ + relative);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }

  QTemporaryDir root_;
  QString folder_;  // with trailing "/", as the program folder is given
};

// Each part of the path takes the spelling found on disk when a name matches ignoring case, and an
// exact match is preferred when names differ only in case. Once a part is not found, it and every
// later part keep the spelling given, so only the existing folders are respelt.
TEST_F(ProgramFolderTest, FindPathIgnoringCaseUsesTheNamesOnDisk) {
  struct Case {
    const char* name;
    const char* relative;
    const char* expected;
  };
  const Case cases[] = {
      {"folders matched ignoring case", "documentation/german/INDEX.HTM", "Documentation/GERMAN/index.htm"},
      {"exact match wins", "logos", "logos"},
      {"other exact match wins", "Logos", "Logos"},
      {"missing file keeps its spelling", "documentation/german/Neu.htm", "Documentation/GERMAN/Neu.htm"},
      {"names after a missing one stay", "Flaggen/Ger.png", "Flaggen/Ger.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FindPathIgnoringCase(folder_, QString::fromUtf8(c.relative)), folder_ + QString::fromUtf8(c.expected));
  }
  // A folder given without its trailing slash still gets the slash between it and the found name.
  EXPECT_EQ(FindPathIgnoringCase(folder_.chopped(1), QStringLiteral("DOCUMENTATION")),
            folder_ + QStringLiteral("Documentation"))
      << "folder given without trailing slash";
}

TEST_F(ProgramFolderTest, HelpPageUrlIsAFileUrlWithEncodedBlanks) {
  const QString expected =
      QStringLiteral("file://") + root_.path() + QStringLiteral("/my%20trg/Documentation/GERMAN/index.htm");
  // The blank in "my trg" is encoded as %20, and the absolute path's leading slash makes exactly
  // three slashes after "file:".
  EXPECT_EQ(HelpPageUrl(folder_, QStringLiteral("index.htm")), expected);
  EXPECT_FALSE(HelpPageUrl(folder_, QStringLiteral("index.htm")).startsWith(u"file:////"));
  // An anchor stays an anchor: it is not part of the file name.
  EXPECT_EQ(HelpPageUrl(folder_, QStringLiteral("index.htm#start")), expected + QStringLiteral("#start"));
}

TEST_F(ProgramFolderTest, ShowHelpPageOpensThePageWhenABrowserIsThere) {
  test::RecordingShell shell;
  test::RecordingReporter reporter;
  // With no page given, index.htm is shown; the shell is first asked for a handler of "html".
  ShowHelpPage(shell, reporter, folder_);
  EXPECT_EQ(shell.queried, QStringList{QStringLiteral("html")});
  EXPECT_EQ(shell.opened, QStringList{HelpPageUrl(folder_, QStringLiteral("index.htm"))});
  EXPECT_TRUE(reporter.messages.isEmpty());
  EXPECT_TRUE(reporter.errors.isEmpty());
}

TEST_F(ProgramFolderTest, ShowHelpPageTellsTheUserWhenNoBrowserIsThere) {
  test::RecordingShell shell;
  shell.hasHandler = false;
  test::RecordingReporter reporter;
  ShowHelpPage(shell, reporter, folder_, QStringLiteral("regeln.htm"));
  EXPECT_TRUE(shell.opened.isEmpty());
  // With no handler, nothing is opened and the message ends with the local path of the page.
  EXPECT_EQ(reporter.messages,
            QStringList{QStringLiteral("No browser found to display help (Mozilla, Netscape or IExplorer)!\n") +
                        FindPathIgnoringCase(folder_, QStringLiteral("documentation/german/regeln.htm"))});
}

TEST_F(ProgramFolderTest, ShowHelpPageSaysWhenThePageIsMissing) {
  test::RecordingShell shell;
  test::RecordingReporter reporter;
  ShowHelpPage(shell, reporter, folder_, QStringLiteral("view.htm#selectwfsyntax"));
  EXPECT_TRUE(shell.opened.isEmpty());
  // The reported path drops the anchor and uses the folder names as they are on disk.
  EXPECT_EQ(reporter.errors, QStringList{QStringLiteral("Hilfeseite nicht gefunden: ") + folder_ +
                                         QStringLiteral("Documentation/GERMAN/view.htm")});
}

// Every page and anchor the windows ask for is shipped in data/.
TEST(ShippedHelpPages, EveryPageTheWindowsAskForIsThere) {
  // TRG_SAMPLE_DIR comes from the build as a folder path. For both sets, the part before "#" must
  // open, and an anchor must appear in the page as an id attribute with that name.
  const QString shipped = QStringLiteral(TRG_SAMPLE_DIR "/");
  const char* const pages[] = {
      "index.htm",
      "view.htm",
      "view.htm#selectwfsyntax",
      "settings.htm#global",
      "settings.htm#race",
      "settings.htm#registrationfee",
      "yachts.htm#addremoveimportfiles",
      "yachts.htm#rmsfileslist",
      "yachts.htm#dbimport",
      "groups.htm#pickupscoring",
      "races.htm#gps",
      "races.htm#imscoursesettings",
      "races.htm#yardstickcoursesettings",
  };
  for (const char* set : {"german", "english"}) {
    for (const char* page : pages) {
      SCOPED_TRACE(std::string(set) + "/" + page);
      const QString name = QString::fromLatin1(page);
      QFile file(FindPathIgnoringCase(
          shipped, QStringLiteral("documentation/%1/").arg(QLatin1String(set)) + name.section(u'#', 0, 0)));
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      if (name.contains(u'#')) {
        EXPECT_TRUE(file.readAll().contains("id=\"" + name.section(u'#', 1).toUtf8() + '"'));
      }
    }
  }
}

// The English program opens the English page where there is one, else the German.
TEST_F(ProgramFolderTest, TheEnglishProgramOpensTheEnglishPageWhereThereIsOne) {
  // Select=1 in the program folder's trg.ini picks English, and a page missing from the English
  // set falls back to the German one. trg.ini is rewritten with Truncate for each case, so empty
  // content leaves no language chosen and gives German.
  ASSERT_TRUE(QDir().mkpath(folder_ + QStringLiteral("Documentation/english")));
  touch(QStringLiteral("Documentation/english/index.htm"));
  const QString german = QStringLiteral("file://") + root_.path() + QStringLiteral("/my%20trg/Documentation/GERMAN/");
  const QString english = QStringLiteral("file://") + root_.path() + QStringLiteral("/my%20trg/Documentation/english/");
  struct Case {
    const char* name;
    QByteArray trgIni;
    QString page;
    QString url;
  };
  const Case cases[] = {
      {"German by default", {}, QStringLiteral("index.htm"), german + QStringLiteral("index.htm")},
      {"German chosen", "[Language]\r\nSelect=0\r\n", QStringLiteral("index.htm"),
       german + QStringLiteral("index.htm")},
      {"English chosen", "[Language]\r\nSelect=1\r\n", QStringLiteral("index.htm#erste"),
       english + QStringLiteral("index.htm#erste")},
      {"English without the page", "[Language]\r\nSelect=1\r\n", QStringLiteral("view.htm"),
       german + QStringLiteral("view.htm")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile trgIni(folder_ + QStringLiteral("trg.ini"));
    ASSERT_TRUE(trgIni.open(QIODevice::WriteOnly | QIODevice::Truncate));
    trgIni.write(c.trgIni);
    trgIni.close();
    EXPECT_EQ(HelpPageUrl(folder_, c.page), c.url);
  }
}

}  // namespace
}  // namespace trg::core
