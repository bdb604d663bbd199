// Runs the real trg-cli executable and collects what it printed.
#pragma once

#include "support/temp_folder.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace trg::test {

struct CliRun {
  int exitCode = -1;
  QString out;
  QString err;
};

// `input` is what the command reads on standard input, which then ends.
inline CliRun runCli(const QStringList& arguments,
                     const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                     const QByteArray& input = {}) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(TRG_CLI_PATH), arguments);
  process.write(input);
  process.closeWriteChannel();
  EXPECT_TRUE(process.waitForFinished(60000));
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

// A copy of the sample regatta as "r.trg" in a temporary folder, so a test
// may change it; `original` keeps its bytes.
class SampleRegattaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QFile sample(QStringLiteral(TRG_SAMPLE_DIR "/sample-regatta.trg"));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    original = sample.readAll();
    folder.write(QStringLiteral("r.trg"), original);
  }
  QString file() const { return folder.path(QStringLiteral("r.trg")); }
  // Writes "r.trg" with a code the engine does not know, as a hand edit
  // leaves it (set refuses it): M 1's DNF of race 3 becomes XYZ.
  void writeUnknownCode() {
    QByteArray edited = original;
    const QByteArray dnf(
        "Status=\xFF\xFF\xFF"
        "DNF");
    ASSERT_GE(edited.indexOf(dnf), 0);
    edited.replace(edited.indexOf(dnf), dnf.size(),
                   QByteArray("Status=\xFF\xFF\xFF"
                              "XYZ"));
    folder.write(QStringLiteral("r.trg"), edited);
  }

  TempFolder folder;
  QByteArray original;
};

}  // namespace trg::test
