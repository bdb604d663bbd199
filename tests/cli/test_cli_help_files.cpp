// The manual pages and the bash completion are made from the programs' help
// in the build; each must know every command and option trg-cli offers.
#include "support/cli_runner.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace trg::test {
namespace {

// Reads a whole file as UTF-8. A failed open is recorded as a test failure and gives an empty
// string, so the checks that follow fail rather than crash.
QString readText(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return QString::fromUtf8(file.readAll());
}

// The command and option names trg-cli's help lists.
QStringList namesInHelp() {
  const CliRun help = runCli({u"--help"_qs});
  QStringList names;
  // A command or option begins a help line after exactly two blanks. Description lines, indented
  // further, have a blank as their third character and do not match. A name found twice is kept
  // once.
  const QRegularExpression name(QStringLiteral("^  ([a-z][a-z-]*|--[a-z-]+)"), QRegularExpression::MultilineOption);
  for (auto match = name.globalMatch(help.out); match.hasNext();) {
    const QString found = match.next().captured(1);
    if (!names.contains(found)) {
      names.append(found);
    }
  }
  return names;
}

TEST(CliHelpFiles, ManualPageAndCompletionKnowEveryCommandAndOption) {
  const QStringList names = namesInHelp();
  // Guards the parse: if nothing matched, the loop below would pass with no names checked.
  ASSERT_TRUE(names.contains(u"score"_qs) && names.contains(u"--force"_qs));
  // roff writes a hyphen as "\-".
  const QString manual = readText(QStringLiteral(TRG_MAN_PAGE_FOLDER "/trg-cli.1")).remove(u'\\');
  const QString completion = readText(QStringLiteral(TRG_COMPLETION));
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_TRUE(manual.contains(name));
    // A name must stand as a whole word of a completion word list: between newlines, or next to a
    // list's opening or closing quote. This way, for example, --for inside --force does not count.
    EXPECT_TRUE(completion.contains(u'\n' + name + u'\n') || completion.contains(u'"' + name + u'\n') ||
                completion.contains(u'\n' + name + u'"'));
  }
  // The main program's page must show how its file argument is named.
  EXPECT_TRUE(readText(QStringLiteral(TRG_MAN_PAGE_FOLDER "/trg.1")).contains(u"FILE.trg"_qs));
}

TEST(CliHelpFiles, ManualPagesHaveExamplesFilesEnvironmentAndExitStatus) {
  // Both pages must have the same sections and mention the same files, folders and environment
  // variables.
  for (const char* page : {TRG_MAN_PAGE_FOLDER "/trg-cli.1", TRG_MAN_PAGE_FOLDER "/trg.1"}) {
    SCOPED_TRACE(page);
    const QString manual = readText(QString::fromUtf8(page)).remove(u'\\');
    for (const char* part :
         {".SH EXAMPLES", ".SH FILES", ".SH ENVIRONMENT", ".SH \"EXIT STATUS\"", "TRG_PROGRAM_FOLDER",
          "TRG_PORTAL_PASSWORD", "trg.ini", "RaceOffice", ".~trg", ".open.lock"}) {
      EXPECT_TRUE(manual.contains(QLatin1String(part))) << part;
    }
  }
}

// Each command is offered its own options only: --force only to the
// commands that write; --format, --list and --method their values.
TEST(CliHelpFiles, CompletionOffersEachCommandItsOwnOptionsAndValues) {
  const QString completion = readText(QStringLiteral(TRG_COMPLETION));
  // Finds a case label of the completion script and returns the newline-separated words up to the
  // closing quote. Command cases are indented six blanks and option-value cases four, so each head
  // matches only its own kind.
  const auto wordsAfter = [&](const QString& head) {
    const qsizetype start = completion.indexOf(head);
    EXPECT_GE(start, 0) << head.toStdString();
    const qsizetype from = start + head.size();
    return completion.mid(from, completion.indexOf(u'"', from) - from).split(u'\n');
  };
  // dump is offered --show-secrets and nothing else.
  EXPECT_EQ(wordsAfter(u"      dump) words=\""_qs), QStringList{u"--show-secrets"_qs});
  EXPECT_FALSE(wordsAfter(u"      score) words=\""_qs).contains(u"--force"_qs));
  EXPECT_TRUE(wordsAfter(u"      set) words=\""_qs).contains(u"--force"_qs));
  EXPECT_TRUE(wordsAfter(u"      portal-account) words=\""_qs).contains(u"--login"_qs));
  // --format is offered exactly these three values, in this order.
  EXPECT_EQ(wordsAfter(u"    --format) words=\""_qs), (QStringList{u"text"_qs, u"csv"_qs, u"json"_qs}));
  EXPECT_TRUE(wordsAfter(u"    --list) words=\""_qs).contains(u"series"_qs));
  const QStringList methods = wordsAfter(u"    --method) words=\""_qs);
  EXPECT_TRUE(methods.contains(u"Class"_qs) && methods.contains(u"Yardstick ÖSV"_qs))
      << methods.join(u'|').toStdString();
}

}  // namespace
}  // namespace trg::test
