// trg-cli yardstick-import and club-import: a fresh installation's
// yardstick table and club database filled from the command line, and the
// searches that say so while they are missing.
#include "support/cli_runner.h"

namespace trg::test {
namespace {

// Fixture for the installation-table tests: each test gets an empty program folder, so the
// yardstick table and club database start out missing, and a separate folder for the files to
// import.
class CliInstallationTables : public ::testing::Test {
 protected:
  // The program folder reaches trg-cli only through TRG_PROGRAM_FOLDER, copied onto the system
  // environment so the rest of it passes through unchanged.
  void SetUp() override { environment.insert(u"TRG_PROGRAM_FOLDER"_qs, programFolder.path()); }
  // Every command in a test runs with the same environment, so later runs see what earlier ones
  // wrote.
  CliRun run(const QStringList& arguments) const { return runCli(arguments, environment); }

  TempFolder programFolder;
  TempFolder sources;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

TEST_F(CliInstallationTables, AYardstickListIsImportedOnceUnderItsKeyword) {
  // Tab-separated with CRLF ends, a heading line, a comma decimal and a blank last line; only the
  // two data lines are counted in "2 lines imported".
  sources.write(u"Yst2025.txt"_qs, "Klasse\tYS\tBemerkung\r\n470\t101\tJolle\r\nLaser\t113,5\t\r\n\r\n");
  const QString list = sources.path(u"Yst2025.txt"_qs);
  // Relative to the program folder; every refused case checks that this table was never created.
  const QString table = u"yardstick/Talvongystdb.csv"_qs;
  struct Case {
    const char* name;
    QStringList options;
    int exitCode;
    const char16_t* message;
  };
  const Case refused[] = {
      {"the heading taken for data", {u"--from-line"_qs, u"1"_qs}, 2, u"Yst2025.txt: line 1: no yardstick number"},
      {"fields out of order", {u"--map"_qs, u"Yardstick,Bootsklasse"_qs}, 2, u"each once and in this order"},
      {"a keyword with the separator", {u"--keyword"_qs, u"a;b"_qs}, 2, u"without \";\""},
      {"an unknown separator", {u"--separator"_qs, u"pipe"_qs}, 2, u"give tab, comma, semicolon or space"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    // The case's options follow the list path.
    const CliRun result = run(QStringList{u"yardstick-import"_qs, list} + c.options);
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_TRUE(result.err.contains(QString::fromUtf16(c.message))) << result.err.toStdString();
    EXPECT_FALSE(programFolder.exists(table));
  }

  // Without --keyword, the keyword is the file's base name, "Yst2025", as the first run's output
  // confirms.
  const QStringList import{u"yardstick-import"_qs, list, u"--map"_qs, u"boatClass,yardstick,Bemerkung"_qs};
  const CliRun first = run(import);
  ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
  EXPECT_TRUE(first.out.startsWith(u"2 lines imported under the keyword \"Yst2025\" into "_qs))
      << first.out.toStdString();
  // One row per data line, led by the keyword. The comma decimal "113,5" is kept as written, and
  // the empty remark of Laser leaves its field empty.
  EXPECT_EQ(programFolder.read(table), "Yst2025;470;101;;Jolle;\r\nYst2025;Laser;113,5;;;\r\n");

  // The keyword is already in the table, so a second import is refused with exit 2 unless
  // --replace is given.
  const CliRun again = run(import);
  EXPECT_EQ(again.exitCode, 2);
  EXPECT_TRUE(again.err.contains(u"give --replace to replace them"_qs)) << again.err.toStdString();
  const CliRun replaced = run(import + QStringList{u"--replace"_qs});
  ASSERT_EQ(replaced.exitCode, 0) << replaced.err.toStdString();
  EXPECT_TRUE(replaced.out.contains(u", replacing 2 into"_qs)) << replaced.out.toStdString();
  // Still two lines, not four: replacing drops the keyword's old rows before writing the new ones.
  EXPECT_EQ(programFolder.read(table).count('\n'), 2);

  // The lower-case "laser" finds "Laser", and the output ends with a Count line.
  const CliRun found = run({u"yardstick-search"_qs, u"laser"_qs});
  ASSERT_EQ(found.exitCode, 0) << found.err.toStdString();
  EXPECT_TRUE(found.out.endsWith(u"Yst2025\tLaser\t113,5\t\t\t\nCount:1\n"_qs)) << found.out.toStdString();
}

TEST_F(CliInstallationTables, AClubFileBecomesADatabaseOfTheClubDatabase) {
  // Before any import, club-search fails with exit 1 and names the import command to run.
  const CliRun missing = run({u"club-search"_qs, u"yc"_qs});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_TRUE(missing.err.contains(u"the club database is missing"_qs)) << missing.err.toStdString();
  EXPECT_TRUE(missing.err.contains(u"trg-cli club-import CLUBFILE"_qs));

  sources.write(u"bad.txt"_qs, "1001\tUYCAs\tUnion-Yacht-Club Attersee\r\nno tab here\r\n");
  const CliRun bad = run({u"club-import"_qs, sources.path(u"bad.txt"_qs)});
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_TRUE(bad.err.contains(u"bad.txt: line 2: no tab"_qs)) << bad.err.toStdString();
  EXPECT_EQ(run({u"club-search"_qs, u"yc"_qs}).exitCode, 1);

  // The second line has blanks around its first two fields. The search below expects "1002\tYCT",
  // so the fields are trimmed.
  sources.write(u"clubs.txt"_qs, "1001\tUYCAs\tUnion-Yacht-Club Attersee\r\n1002 \t YCT \tYacht Club Traunsee\r\n");
  const CliRun imported = run({u"club-import"_qs, sources.path(u"clubs.txt"_qs)});
  ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
  // Without --database, clubs go into the database named IndividualFile.
  EXPECT_TRUE(imported.out.startsWith(u"2 clubs imported into the club database IndividualFile ("_qs));
  const CliRun found = run({u"club-search"_qs, u"traun"_qs});
  ASSERT_EQ(found.exitCode, 0) << found.err.toStdString();
  EXPECT_TRUE(found.out.contains(u"IndividualFile\t1002\tYCT\tYacht Club Traunsee\n"_qs)) << found.out.toStdString();

  // Importing the same file again needs --replace, just as the yardstick table does.
  EXPECT_EQ(run({u"club-import"_qs, sources.path(u"clubs.txt"_qs)}).exitCode, 2);
  EXPECT_EQ(run({u"club-import"_qs, sources.path(u"clubs.txt"_qs), u"--replace"_qs}).exitCode, 0);
  // A second database named austria is added beside IndividualFile, so the search finds Traunsee
  // once in each, twice in all.
  const CliRun austrian = run({u"club-import"_qs, sources.path(u"clubs.txt"_qs), u"--database"_qs, u"austria"_qs});
  ASSERT_EQ(austrian.exitCode, 0) << austrian.err.toStdString();
  EXPECT_EQ(run({u"club-search"_qs, u"traun"_qs}).out.count(u"Traunsee"_qs), 2);
  // The name All is refused as a database to import into.
  EXPECT_EQ(run({u"club-import"_qs, sources.path(u"clubs.txt"_qs), u"--database"_qs, u"All"_qs}).exitCode, 2);
}

}  // namespace
}  // namespace trg::test
