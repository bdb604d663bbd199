// Sailwave series files end to end: the sample exported and imported into a
// new regatta scores the same; a regatta with entries is refused without
// --yes; a bad file takes nothing.
#include "support/cli_runner.h"

namespace trg::test {
namespace {

class CliBlw : public SampleRegattaTest {
 protected:
  QString series() const { return folder.path(u"s.blw"_qs); }
  QString target() const { return folder.path(u"t.trg"_qs); }
};

TEST_F(CliBlw, TheSampleComesBackScoringTheSame) {
  const CliRun exported = runCli({u"export-blw"_qs, file(), u"--out"_qs, series()});
  ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
  EXPECT_EQ(exported.out, series() + u'\n');
  EXPECT_EQ(folder.read(u"r.trg"_qs), original);
  ASSERT_EQ(runCli({u"new"_qs, target()}).exitCode, 0);
  const CliRun imported = runCli({u"import-blw"_qs, target(), series()});
  ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
  EXPECT_TRUE(imported.out.contains(u"standings: "_qs)) << imported.out.toStdString();
  EXPECT_FALSE(imported.out.contains(u"differs: "_qs)) << imported.out.toStdString();
  // Every line alike but the entry IDs, which the new regatta hands out anew.
  const auto scores = [](const QString& regatta) {
    QStringList lines = runCli({u"score"_qs, regatta, u"--format"_qs, u"csv"_qs}).out.split(u'\n');
    for (QString& line : lines) {
      QStringList cells = line.split(u',');
      cells.removeAt(std::min<qsizetype>(2, cells.size() - 1));
      line = cells.join(u',');
    }
    return lines;
  };
  const QStringList before = scores(file());
  EXPECT_GT(before.size(), 50);
  EXPECT_EQ(scores(target()), before);
}

TEST_F(CliBlw, ARegattaWithEntriesNeedsYesAndABadFileTakesNothing) {
  ASSERT_EQ(runCli({u"export-blw"_qs, file(), u"--out"_qs, series(), u"--group"_qs, u"G 1"_qs}).exitCode, 0);
  const CliRun refused = runCli({u"import-blw"_qs, file(), series()});
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_TRUE(refused.err.contains(u"--yes adds the series to them; nothing was imported"_qs))
      << refused.err.toStdString();
  EXPECT_EQ(folder.read(u"r.trg"_qs), original);
  folder.write(u"bad.blw"_qs, "\"serevent\",\"x\",\"\",\"\"\r\n\"compsailno\",\"1\",\"1\"\r\n");
  const CliRun bad = runCli({u"import-blw"_qs, file(), folder.path(u"bad.blw"_qs), u"--yes"_qs});
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_TRUE(bad.err.contains(u"bad.blw: line 2: 3 fields where a series file has 4; nothing was imported"_qs))
      << bad.err.toStdString();
  EXPECT_EQ(folder.read(u"r.trg"_qs), original);
  EXPECT_EQ(runCli({u"import-blw"_qs, file(), series(), u"--yes"_qs}).exitCode, 0);
  EXPECT_NE(folder.read(u"r.trg"_qs), original);
}

}  // namespace
}  // namespace trg::test
