// trg-cli's arguments: options that do not apply and arguments a command does
// not take are refused with the command's usage; help and version.
#include "support/cli_runner.h"

#include <gtest/gtest.h>

namespace trg::test {
namespace {

// Runs trg-cli as a separate process on the sample regatta that SampleRegattaTest provides, and
// checks exit code, standard error and standard output. The first test gives commands options and
// extra arguments they do not take. Each must exit 2 with its message and print nothing on
// standard output. Each must also show the command's usage, except when an option is repeated, and
// leave the regatta file's bytes as they were. The second test checks that --version, --help, help
// COMMAND and COMMAND --help exit 0 with text that begins as expected, and that help for an
// unknown command exits 2.
class CliArguments : public SampleRegattaTest {};

TEST_F(CliArguments, RefusesWhatDoesNotApply) {
  struct Case {
    QStringList arguments;  // after the command name and the file
    QString message;
  };
  // The loop puts the regatta file between the command and its arguments, so no case names the
  // file itself.
  const struct {
    QString command;
    Case c;
  } cases[] = {
      {u"list"_qs,
       {{u"--list"_qs, u"kangaroo"_qs, u"--group"_qs, u"G 1"_qs},
        u"--group does not apply to list --list kangaroo"_qs}},
      {u"list"_qs,
       {{u"--list"_qs, u"series"_qs, u"--format"_qs, u"csv"_qs},
        u"--format does not apply to list --list series; use --csv"_qs}},
      {u"list"_qs, {{u"--list"_qs, u"series"_qs, u"--race"_qs, u"2"_qs}, u"--race does not apply"_qs}},
      {u"list"_qs, {{u"--list"_qs, u"race"_qs, u"--sort"_qs, u"Segelnr"_qs}, u"--sort does not apply"_qs}},
      {u"score"_qs, {{u"--csv"_qs}, u"--csv does not apply to score; use --format csv"_qs}},
      {u"score"_qs, {{u"--force"_qs}, u"--force does not apply to score"_qs}},
      {u"dump"_qs, {{u"--group"_qs, u"G 1"_qs}, u"--group does not apply to dump"_qs}},
      {u"entries"_qs, {{u"--out"_qs, u"x.html"_qs}, u"--out does not apply to entries"_qs}},
      {u"set"_qs,
       {{u"M 1"_qs, u"Status"_qs, u"1"_qs, u"0"_qs, u"DNF"_qs, u"more"_qs}, u"unexpected argument \"more\""_qs}},
      {u"dump"_qs, {{u"extra"_qs}, u"unexpected argument \"extra\""_qs}},
      {u"score"_qs, {{u"--race"_qs, u"1"_qs, u"--race"_qs, u"2"_qs}, u"option --race given twice"_qs}},
  };
  for (const auto& [command, c] : cases) {
    SCOPED_TRACE((command + u' ' + c.arguments.join(u' ')).toStdString());
    const CliRun run = runCli(QStringList{command, file()} + c.arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
    // A repeated option is refused with its message alone, so the usage check is skipped for the
    // --race given twice case, the only message holding "twice".
    if (!c.message.contains(u"twice")) {
      EXPECT_TRUE(run.err.contains(u"Usage: trg-cli "_qs + command)) << run.err.toStdString();
    }
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    // Comparing r.trg with original after every case shows that a refused command never writes the
    // regatta.
    EXPECT_EQ(folder.read(u"r.trg"_qs), original);
  }
}

TEST_F(CliArguments, HelpAndVersion) {
  struct Case {
    QStringList arguments;
    QString starts;  // the output begins with it
    QString absent;  // and does not hold this
  };
  // The absent column shows the help is the command's own: score's help lacks --duration and
  // list's lacks --format. An empty absent skips that check. keys's usage ends right after the
  // name, so it takes no FILE.
  const Case cases[] = {
      {{u"--version"_qs}, QStringLiteral("trg-cli " TRG_VERSION "\n"), {}},
      {{u"--help"_qs}, u"Usage: trg-cli COMMAND"_qs, {}},
      {{u"help"_qs, u"score"_qs}, u"Usage: trg-cli score FILE"_qs, u"--duration"_qs},
      {{u"list"_qs, u"--help"_qs}, u"Usage: trg-cli list FILE"_qs, u"--format"_qs},
      {{u"keys"_qs, u"--help"_qs}, u"Usage: trg-cli keys\n"_qs, u"Options"_qs},
      {{u"dump"_qs, file(), u"--help"_qs}, u"Usage: trg-cli dump FILE [--show-secrets]\n"_qs, u"--format"_qs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(u' ').toStdString());
    const CliRun run = runCli(c.arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(c.starts)) << run.out.toStdString();
    if (!c.absent.isEmpty()) {
      EXPECT_FALSE(run.out.contains(c.absent)) << run.out.toStdString();
    }
  }
  // Help for a command that does not exist is a usage error with exit code 2, not help text.
  EXPECT_EQ(runCli({u"help"_qs, u"frobnicate"_qs}).exitCode, 2);
}

}  // namespace
}  // namespace trg::test
