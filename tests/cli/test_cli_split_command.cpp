// trg-cli split end to end: the new file holds one group's entries, the
// source stays as it was, and bad arguments write nothing.
#include "support/cli_runner.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace trg::test {
namespace {

// A small regatta in the file's CRLF layout: one race, two groups, and three entries (one in G 1,
// two in G 2). The counter section matches these numbers, so a split has consistent input.
const QByteArray kRegatta =
    "[STAMMDATEN]\r\nanzahl_wettfahrten=1\r\n\r\n"
    "[G 1]\r\nName=Laser\r\n\r\n"
    "[G 2]\r\nName=Yardstick\r\n\r\n"
    "[M 1]\r\nSegelNr=1\r\nClassesAssignedToYacht=G 1;\r\nParticipationsOfYacht=\xFFG 1\r\n\r\n"
    "[M 2]\r\nSegelNr=2\r\nClassesAssignedToYacht=G 2;\r\nParticipationsOfYacht=\xFFG 2\r\n\r\n"
    "[M 3]\r\nSegelNr=3\r\nClassesAssignedToYacht=G 2;\r\nParticipationsOfYacht=\xFFG 2\r\n\r\n"
    "[Counter]\r\nMeldungen=3\r\nGruppen=2\r\n\r\n"
    "[FormatConversions]\r\nClassAndParticipationAssignments=DONE\r\nCertificatesIMSORCunificationV2=DONE\r\n\r\n";

// Splitting out G 2 prints the target path, a tab and the number of entries copied. The new file
// lists exactly those entries, and the source keeps every byte.
TEST(CliSplit, NewFileHoldsTheGroupsEntries) {
  TempFolder folder;
  folder.write(QStringLiteral("r.trg"), kRegatta);
  const QString target = folder.path(QStringLiteral("yardstick.trg"));
  const CliRun result =
      runCli({QStringLiteral("split"), folder.path(QStringLiteral("r.trg")), QStringLiteral("G 2"), target});
  ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
  EXPECT_EQ(result.out, target + QStringLiteral("\t2 entries\n"));
  // entries prints a header line first, so three lines mean the two G 2 entries and nothing from G
  // 1.
  EXPECT_EQ(runCli({QStringLiteral("entries"), target}).out.count(u'\n'), 1 + 2);  // the header and two entries
  EXPECT_EQ(folder.read(QStringLiteral("r.trg")), kRegatta);
}

// Every refused call exits with status 2, creates no n.trg, and leaves r.trg byte for byte as it
// was written.
TEST(CliSplit, BadArgumentsWriteNothing) {
  TempFolder folder;
  folder.write(QStringLiteral("r.trg"), kRegatta);
  const QString source = folder.path(QStringLiteral("r.trg"));
  struct Case {
    const char* name;
    QStringList arguments;
  };
  const Case cases[] = {
      {"missing new file", {QStringLiteral("split"), source, QStringLiteral("G 1")}},
      {"unknown group", {QStringLiteral("split"), source, QStringLiteral("G 7"), folder.path(QStringLiteral("n.trg"))}},
      {"an entry is no group",
       {QStringLiteral("split"), source, QStringLiteral("M 1"), folder.path(QStringLiteral("n.trg"))}},
      {"new file exists (the source itself)", {QStringLiteral("split"), source, QStringLiteral("G 1"), source}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CliRun result = runCli(c.arguments);
    EXPECT_EQ(result.exitCode, 2) << result.err.toStdString();
    EXPECT_FALSE(folder.exists(QStringLiteral("n.trg")));
    // In the last case the target is the source itself. Only this comparison shows that an
    // existing file is refused rather than overwritten.
    EXPECT_EQ(folder.read(QStringLiteral("r.trg")), kRegatta);
  }
}

}  // namespace
}  // namespace trg::test
