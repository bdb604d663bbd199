/*
 * Checks HasDefaultRoute, which reads IPv4 and IPv6 route tables given as text in the Linux
 * route-table layouts and asks an injected callback whether an interface is up, and XdgShell,
 * which runs xdg-mime and xdg-open found through PATH. The XdgShell fixture points PATH at a
 * temporary folder of fake shell scripts that write their arguments to a record file, which the
 * tests read back.
 */
#include "core/base/system_services.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

namespace trg::core {
namespace {

const QString kIpv4Header =
    QStringLiteral("Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n");
const QString kIpv4Default = QStringLiteral("eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n");
const QString kIpv4Local = QStringLiteral("eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n");
const QString kIpv6Default = QStringLiteral(
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
    "fd000000000000000000000000000001 00000400 00000002 00000000 00000003     eth0\n");
const QString kIpv6Local = QStringLiteral(
    "fd000000000000000000000000000000 40 00000000000000000000000000000000 00 "
    "00000000000000000000000000000000 00000100 00000001 00000000 00000001     eth0\n");
// The kernel's own unreachable default on the loopback interface.
const QString kIpv6LoopbackReject = QStringLiteral(
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
    "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200       lo\n");

// Only a default route on an interface the callback reports as up counts; local routes, a route
// whose flags mark it not up, or a zero destination with a non-zero mask do not.
TEST(SystemServices, HasDefaultRouteLooksForAnUpDefaultRoute) {
  struct Case {
    const char* name;
    QString ipv4;
    QString ipv6;
    bool interfaceUp;
    bool expected;
  };
  const Case cases[] = {
      {"ipv4 default", kIpv4Header + kIpv4Default + kIpv4Local, kIpv6Local, true, true},
      {"ipv6 default", kIpv4Header + kIpv4Local, kIpv6Local + kIpv6Default, true, true},
      {"local routes only", kIpv4Header + kIpv4Local, kIpv6Local + kIpv6LoopbackReject, true, false},
      {"default on a down interface", kIpv4Header + kIpv4Default, kIpv6Default, false, false},
      {"route not up", kIpv4Header + QStringLiteral("eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n"),
       QString(), true, false},
      {"zero destination with a mask is no default",
       kIpv4Header + QStringLiteral("eth0\t00000000\t00000000\t0001\t0\t0\t0\t000000FF\t0\t0\t0\n"), QString(), true,
       false},
      {"header only", kIpv4Header, QString(), true, false},
      {"garbage", QStringLiteral("x\ny y y\n"), QStringLiteral("z\n"), true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QStringList asked;
    // Records every interface asked about, so the test can see which routes reached the callback.
    const auto isUp = [&](const QString& name) {
      asked.append(name);
      return c.interfaceUp;
    };
    EXPECT_EQ(HasDefaultRoute(c.ipv4, c.ipv6, isUp), c.expected);
    // The loopback reject route must be skipped before its interface is asked about.
    EXPECT_FALSE(asked.contains(u"lo"));
  }
}

// Runs XdgShell against fake xdg-mime and xdg-open scripts, with PATH holding
// nothing else.
class XdgShellTest : public ::testing::Test {
 protected:
  // PATH holds only the temporary folder, so the system's own xdg tools cannot be found; the old
  // value is saved for TearDown.
  void SetUp() override {
    ASSERT_TRUE(bin_.isValid());
    savedPath_ = qgetenv("PATH");
    qputenv("PATH", bin_.path().toLocal8Bit());
  }
  void TearDown() override { qputenv("PATH", savedPath_); }

  void writeScript(const QString& name, const QByteArray& body) {
    QFile script(bin_.filePath(name));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The shebang lets the file run as a shell script; the owner execute bit set below is needed
    // as well.
    script.write("#!/bin/sh\n" + body);
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }

  QString record() const { return bin_.filePath(QStringLiteral("record")); }

  // What the fake script recorded, waiting up to `waitMs` for a detached one.
  QString readRecord(int waitMs) const {
    const QDeadlineTimer deadline(waitMs);
    while (QFileInfo(record()).size() == 0 && !deadline.hasExpired()) {
      QThread::msleep(20);
    }
    QFile file(record());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }

  QTemporaryDir bin_;
  QByteArray savedPath_;
};

TEST_F(XdgShellTest, HasHandlerForAsksXdgMimeForTheMimeType) {
  // The fake writes each argument followed by a blank, then prints a desktop file name as the
  // default handler.
  writeScript(QStringLiteral("xdg-mime"),
              "printf '%s ' \"$@\" > '" + record().toLocal8Bit() + "'\necho firefox.desktop\n");
  XdgShell shell;
  EXPECT_TRUE(shell.hasHandlerFor(QStringLiteral("html")));
  // The extension "html" must be asked about as the MIME type text/html, and no wait is needed,
  // because the record is expected to be complete when hasHandlerFor returns.
  EXPECT_EQ(readRecord(0), QStringLiteral("query default text/html "));
}

TEST_F(XdgShellTest, HasHandlerForIsFalseWithoutAProgram) {
  XdgShell shell;
  // Three ways to fail: no xdg-mime, no output from it, and an extension with no known MIME type.
  EXPECT_FALSE(shell.hasHandlerFor(QStringLiteral("html"))) << "xdg-mime missing";
  writeScript(QStringLiteral("xdg-mime"), "exit 0\n");
  EXPECT_FALSE(shell.hasHandlerFor(QStringLiteral("html"))) << "no default program";
  writeScript(QStringLiteral("xdg-mime"), "echo firefox.desktop\n");
  EXPECT_FALSE(shell.hasHandlerFor(QStringLiteral("no-such-extension"))) << "unknown type";
}

TEST_F(XdgShellTest, OpenUrlStartsXdgOpen) {
  XdgShell shell;
  // With xdg-open missing, openUrl reports failure.
  EXPECT_FALSE(shell.openUrl(QStringLiteral("file:///x.htm"))) << "xdg-open missing";
  writeScript(QStringLiteral("xdg-open"), "printf '%s' \"$1\" > '" + record().toLocal8Bit() + "'\n");
  EXPECT_TRUE(shell.openUrl(QStringLiteral("file:///my%20trg/x.htm")));
  // The URL must reach xdg-open unchanged, with %20 still encoded; the wait covers a program that
  // is started detached.
  EXPECT_EQ(readRecord(5000), QStringLiteral("file:///my%20trg/x.htm"));
}

}  // namespace
}  // namespace trg::core
