// Runs the real trg-cli executable and collects what it printed.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace trg::test {

struct CliRun {
  int exitCode = -1;
  QString out;
  QString err;
};

inline CliRun runCli(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral(TRG_CLI_PATH), arguments);
  EXPECT_TRUE(process.waitForFinished(60000));
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace trg::test
