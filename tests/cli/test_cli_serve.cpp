// trg-cli serve: the JSON the live server gives is the JSON of trg-cli
// score, the command refuses what every command refuses, and says why when
// its HTTP module is missing. The server itself is tested in tests/live.
#include "core/live/live_server.h"
#include "support/cli_runner.h"
#include "support/curl_client.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

namespace trg::test {
namespace {

class CliServe : public SampleRegattaTest {};

QJsonObject withoutFile(const QByteArray& json) {
  QJsonObject root = QJsonDocument::fromJson(json).object();
  root.remove(u"file"_qs);
  return root;
}

TEST_F(CliServe, TheServersJsonIsTheJsonOfScore) {
  core::LiveServer server(core::LiveServerOptions{file(), "127.0.0.1", 0});
  ASSERT_TRUE(server.start()) << server.error().toStdString();
  const std::string base = "http://127.0.0.1:" + std::to_string(server.port()) + "/api/results";
  const CliRun all = runCli({u"score"_qs, file(), u"--format"_qs, u"json"_qs});
  ASSERT_EQ(all.exitCode, 0);
  const QJsonObject served = withoutFile(QByteArray::fromStdString(HttpRequest(base).body));
  EXPECT_FALSE(served.isEmpty());
  EXPECT_TRUE(served == withoutFile(all.out.toUtf8()));
  const CliRun one = runCli({u"score"_qs, file(), u"--group"_qs, u"G 3"_qs, u"--format"_qs, u"json"_qs});
  EXPECT_TRUE(withoutFile(QByteArray::fromStdString(HttpRequest(base + "/3").body)) == withoutFile(one.out.toUtf8()));
  // It names the file, never its folder.
  EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(HttpRequest(base).body)).object()[u"file"_qs].toString(),
            u"r.trg"_qs);
}

TEST_F(CliServe, RefusesWhatIsNoRegattaAndBadArguments) {
  folder.write(QStringLiteral("notes.txt"), "hello");
  struct Case {
    QStringList arguments;
    int exit;
    QString message;
  };
  const Case cases[] = {
      {{u"serve"_qs, folder.path(u"notes.txt"_qs)}, 2, u".trg"_qs},
      {{u"serve"_qs, file(), u"--port"_qs, u"http"_qs}, 2, u"--port \"http\" is not a port"_qs},
      {{u"serve"_qs, file(), u"--port"_qs, u"70000"_qs}, 2, u"is not a port"_qs},
      {{u"serve"_qs, file(), u"--bind"_qs, u"10.255.255.254"_qs, u"--port"_qs, u"0"_qs}, 1, u"cannot listen"_qs},
      {{u"serve"_qs, file(), u"--format"_qs, u"json"_qs}, 2, u"--format"_qs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(u' ').toStdString());
    const CliRun run = runCli(c.arguments);
    EXPECT_EQ(run.exitCode, c.exit);
    EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
  }
  EXPECT_EQ(folder.read(QStringLiteral("r.trg")), original);
}

TEST_F(CliServe, WithoutItsHttpModuleItSaysWhyAndChangesNothing) {
  // The module is looked for in lib/…/trg beside the program's folder: a copy
  // of the program in a folder of its own has none there.
  ASSERT_TRUE(QDir().mkpath(folder.path(u"bin"_qs)));
  const QString program = folder.path(u"bin/trg-cli"_qs);
  ASSERT_TRUE(QFile::copy(QStringLiteral(TRG_CLI_PATH), program));
  QProcess process;
  process.start(program, {u"serve"_qs, file(), u"--bind"_qs, u"127.0.0.1"_qs, u"--port"_qs, u"0"_qs});
  ASSERT_TRUE(process.waitForFinished(60000));
  EXPECT_EQ(process.exitCode(), 1);
  const QString err = QString::fromUtf8(process.readAllStandardError());
  EXPECT_TRUE(err.contains(u"the HTTP module cannot be loaded"_qs)) << err.toStdString();
  EXPECT_TRUE(err.contains(folder.path(QStringLiteral(TRG_MODULE_DIR "/libtrg-http.so")))) << err.toStdString();
  EXPECT_EQ(folder.read(QStringLiteral("r.trg")), original);
}

// The server looks whether the desktop program has the file open on every
// reload; that look once took the open-lock for a moment, and a writer
// meeting it refused to write.
TEST_F(CliServe, WritersUnderARunningServerAndABoardClientAllSucceed) {
  core::LiveServer server(core::LiveServerOptions{file(), "127.0.0.1", 0});
  ASSERT_TRUE(server.start()) << server.error().toStdString();
  const std::string board = "http://127.0.0.1:" + std::to_string(server.port()) + "/board";
  std::atomic<bool> writing{true};
  std::atomic<int> polls{0};
  std::thread client([&] {
    while (writing) {
      HttpRequest(board);
      ++polls;
    }
  });
  constexpr int kWrites = 60;
  const auto loop = [&](const QString& entry) {
    auto process = std::make_unique<QProcess>();
    process->start(u"sh"_qs, {u"-c"_qs,
                              u"i=1; while [ $i -le %1 ]; do \"$0\" set \"$1\" \"$2\" Bootsname 0 0 \"W$i\" || exit 1; "
                              "i=$((i+1)); done"_qs.arg(kWrites),
                              QStringLiteral(TRG_CLI_PATH), file(), entry});
    return process;
  };
  const auto first = loop(u"M 1"_qs);
  const auto second = loop(u"M 2"_qs);
  for (QProcess* process : {first.get(), second.get()}) {
    ASSERT_TRUE(process->waitForFinished(300000));
    EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
  }
  writing = false;
  client.join();
  EXPECT_GT(polls.load(), 0);
  for (const QString& entry : {u"M 1"_qs, u"M 2"_qs}) {
    EXPECT_EQ(runCli({u"get"_qs, file(), entry, u"Bootsname"_qs}).out, u"W%1\n"_qs.arg(kWrites));
  }
}

}  // namespace
}  // namespace trg::test
