// trg-cli publish-site: what it writes and says, a watch that goes on after
// its command failed and follows a change, and the refusals. The site's
// files themselves are tested in tests/live.
#include "support/cli_runner.h"
#include "support/temp_folder.h"

#include <QDeadlineTimer>
#include <QProcess>

#include <gtest/gtest.h>

namespace trg::test {
namespace {

// The site goes into a site/ subfolder that no test creates beforehand.
class CliPublishSite : public SampleRegattaTest {
 protected:
  QString site() const { return folder.path(u"site"_qs); }
};

TEST_F(CliPublishSite, WritesTheSiteThenOnlyWhatChanged) {
  // A first run writes every page and JSON file and reports each one as "written <relative path>".
  const CliRun first = runCli({u"publish-site"_qs, file(), u"--out"_qs, site()});
  EXPECT_EQ(first.exitCode, 0) << first.err.toStdString();
  for (const QString& line : {u"written index.html\n"_qs, u"written group/1.html\n"_qs, u"written results.json\n"_qs,
                              u"written results/4.json\n"_qs}) {
    EXPECT_TRUE(first.out.contains(line)) << line.toStdString() << first.out.toStdString();
  }
  // A second run with nothing changed writes nothing and prints only "unchanged"; neither run
  // touches the regatta file.
  const CliRun again = runCli({u"publish-site"_qs, file(), u"--out"_qs, site()});
  EXPECT_EQ(again.exitCode, 0);
  EXPECT_EQ(again.out, u"unchanged\n"_qs);
  EXPECT_EQ(folder.read(u"r.trg"_qs), original);
}

// The command fails at every update; the watch reports it, goes on, and
// publishes the next change.
TEST_F(CliPublishSite, AWatchReportsAFailingCommandAndGoesOn) {
  // The watch does not end by itself, so it runs as its own QProcess; after each update
  // --after-write runs a command that prints "synced" and exits with 3.
  QProcess watch;
  watch.start(QStringLiteral(TRG_CLI_PATH), {u"publish-site"_qs, file(), u"--out"_qs, site(), u"--watch"_qs,
                                             u"--after-write"_qs, u"echo synced; exit 3"_qs});
  ASSERT_TRUE(watch.waitForStarted());
  QString out;
  QString err;
  // Polls in 200 ms steps, adding everything read from both streams, until done() holds, 60 s pass
  // or the process stops; it returns done() as it stands at that moment.
  const auto waitFor = [&](const auto& done) {
    const QDeadlineTimer deadline(60000);
    while (!done() && !deadline.hasExpired() && watch.state() == QProcess::Running) {
      watch.waitForReadyRead(200);
      out += QString::fromUtf8(watch.readAllStandardOutput());
      err += QString::fromUtf8(watch.readAllStandardError());
    }
    return done();
  };
  // The first update's failing command is reported on stderr, and the watch keeps running.
  ASSERT_TRUE(waitFor([&] { return err.contains(u"exited with 3"_qs); })) << out.toStdString() << err.toStdString();
  EXPECT_TRUE(err.contains(u"--after-write \"echo synced; exit 3\": the command exited with 3"_qs))
      << err.toStdString();

  // Changing M 5's race 1 Status is the change the watch should follow; a second "exited with 3"
  // shows that a second update ran.
  const CliRun finish = runCli({u"set"_qs, file(), u"M 5"_qs, u"Status"_qs, u"1"_qs, u"0"_qs, u"DNF"_qs});
  ASSERT_EQ(finish.exitCode, 0) << finish.err.toStdString();
  EXPECT_TRUE(waitFor([&] { return err.count(u"exited with 3"_qs) == 2; })) << out.toStdString() << err.toStdString();
  // terminate() is the only way the watch ends; output still buffered at exit is read after
  // waitForFinished.
  watch.terminate();
  ASSERT_TRUE(watch.waitForFinished(30000));
  out += QString::fromUtf8(watch.readAllStandardOutput());
  // The exit code follows the last update's command.
  EXPECT_EQ(watch.exitCode(), 1);  // the last update's command failed
  EXPECT_EQ(out.count(u"written results/1.json"_qs), 2) << out.toStdString();
  EXPECT_EQ(out.count(u"written results/2.json"_qs), 1) << out.toStdString();
  EXPECT_EQ(out.count(u"synced\n"_qs), 2);
  EXPECT_TRUE(out.endsWith(u"Publishing stopped.\n"_qs)) << out.toStdString();
}

TEST_F(CliPublishSite, RefusesBadArgumentsAndChangesNothing) {
  // notes.txt serves as an --out path that is a file and as an input that is not a .trg file.
  folder.write(u"notes.txt"_qs, "hello");
  struct Case {
    QStringList arguments;
    QString message;
  };
  const Case cases[] = {
      {{u"publish-site"_qs, file()}, u"missing --out DIR"_qs},
      {{u"publish-site"_qs, file(), u"--out"_qs, folder.path(u"notes.txt"_qs)}, u"is a file, not a folder"_qs},
      {{u"publish-site"_qs, folder.path(u"notes.txt"_qs), u"--out"_qs, site()}, u".trg"_qs},
      {{u"list"_qs, file(), u"--list"_qs, u"series"_qs, u"--watch"_qs}, u"option --watch does not apply to list"_qs},
      {{u"publish-site"_qs, file(), u"--out"_qs, site(), u"--format"_qs, u"json"_qs}, u"--format"_qs},
  };
  // Each case is refused with exit 2 and names its fault; the list case shows that --watch is
  // refused for a command other than publish-site.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(u' ').toStdString());
    const CliRun run = runCli(c.arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
  }
  // No case creates the site folder or changes the regatta file.
  EXPECT_FALSE(folder.exists(u"site"_qs));
  EXPECT_EQ(folder.read(u"r.trg"_qs), original);
}

}  // namespace
}  // namespace trg::test
