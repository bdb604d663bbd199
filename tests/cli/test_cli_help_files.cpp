// The manual pages and the bash completion are made from the programs' help
// in the build; each must know every command and option trg-cli offers.
#include "support/cli_runner.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace trg::test {
namespace {

QString readText(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return QString::fromUtf8(file.readAll());
}

// The command and option names trg-cli's help lists.
QStringList namesInHelp() {
  const CliRun help = runCli({u"--help"_qs});
  QStringList names;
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
  ASSERT_TRUE(names.contains(u"score"_qs) && names.contains(u"--force"_qs));
  // roff writes a hyphen as "\-".
  const QString manual = readText(QStringLiteral(TRG_MAN_PAGE_FOLDER "/trg-cli.1")).remove(u'\\');
  const QString completion = readText(QStringLiteral(TRG_COMPLETION));
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_TRUE(manual.contains(name));
    EXPECT_TRUE(completion.contains(u'\n' + name + u'\n') || completion.contains(u'"' + name + u'\n') ||
                completion.contains(u'\n' + name + u'"'));
  }
  EXPECT_TRUE(readText(QStringLiteral(TRG_MAN_PAGE_FOLDER "/trg.1")).contains(u"FILE.trg"_qs));
}

}  // namespace
}  // namespace trg::test
