// trg-cli publish-site: the live results as a static website in a folder,
// once or with --watch after each change of the file until Ctrl+C or a
// termination signal. It only reads the regatta file (and the desktop
// program's working copy while that has the file open) and writes the
// site's folder alone.
#include "cli/commands.h"

#include "core/base/program_folder.h"
#include "core/live/site_publisher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTime>

#include <pthread.h>
#include <csignal>
#include <cstdio>
#include <ctime>

namespace trg::cli {

namespace {

// The watch loop waits this long for a signal between steps: 200 ms becomes 200,000,000 ns in the
// timespec below.
constexpr long kPollMilliseconds = 200;

// Done yields an empty text; report calls this only for an after-write result whose failed() is
// true.
QString failureText(const core::AfterWriteResult& after) {
  using Outcome = core::AfterWriteResult::Outcome;
  switch (after.outcome) {
    case Outcome::NotStarted:
      return u"the command did not start: "_qs + after.systemError;
    case Outcome::Crashed:
      return u"the command crashed"_qs;
    case Outcome::TooLong:
      return u"the command ran too long and was stopped"_qs;
    case Outcome::Failed:
      return QStringLiteral("the command exited with %1").arg(after.exitCode);
    case Outcome::Done:
      break;
  }
  return {};
}

// What an update did: the files, the command's output, each failure.
void report(const core::SiteUpdate& update, bool watching) {
  // While watching, each line starts with the time of day, such as "14:03:07 "; a single run has
  // no prefix.
  const QString prefix = watching ? QTime::currentTime().toString(u"hh:mm:ss ") : QString();
  // A read error is the whole report: no files and no command output follow it.
  if (update.readError) {
    printErrorLine(u"trg-cli publish-site: "_qs + prefix + *update.readError);
    return;
  }
  for (const QString& file : update.folder.written) {
    printLine(prefix + u"written "_qs + file);
  }
  for (const QString& file : update.folder.removed) {
    printLine(prefix + u"removed "_qs + file);
  }
  // "unchanged" is printed only when nothing was written or removed and there was no folder error.
  if (update.folder.written.isEmpty() && update.folder.removed.isEmpty() && !update.folder.error) {
    printLine(prefix + u"unchanged"_qs);
  }
  if (update.folder.error) {
    printErrorLine(u"trg-cli publish-site: "_qs + prefix + *update.folder.error);
  }
  if (update.after) {
    // The after-write command's output goes to standard output byte for byte, without conversion.
    std::fwrite(update.after->output.constData(), 1, static_cast<std::size_t>(update.after->output.size()), stdout);
    if (update.after->failed()) {
      printErrorLine(u"trg-cli publish-site: "_qs + prefix + u"--after-write \""_qs + update.after->command +
                     u"\": "_qs + failureText(*update.after));
    }
  }
  // Flushed after each update, so a long watch shows each report at once even when its output is
  // piped.
  std::fflush(stdout);
  std::fflush(stderr);
}

core::SitePublishing publishingOf(const Invocation& invocation, const QString& path) {
  if (invocation.out.isEmpty()) {
    throw CommandError(kExitUsage, u"missing --out DIR, the site's folder"_qs);
  }
  // A folder that does not exist yet is accepted; an existing plain file is not.
  if (QFileInfo(invocation.out).exists() && !QFileInfo(invocation.out).isDir()) {
    throw CommandError(kExitUsage, QStringLiteral("--out \"%1\" is a file, not a folder").arg(invocation.out));
  }
  if (invocation.pdf && !invocation.pdfModuleError.isEmpty()) {
    throw CommandError(kExitFailure, invocation.pdfModuleError);
  }
  core::SitePublishing publishing;
  publishing.regattaFile = QFileInfo(path).absoluteFilePath();
  publishing.folder = QDir(invocation.out).absolutePath();
  publishing.afterWrite = invocation.afterWrite;
  publishing.printedLists = invocation.pdf;
  publishing.language = pageLanguage(invocation);
  // The program folder is found only for printed lists; a problem with it is reported, but the
  // command goes on.
  if (invocation.pdf) {
    const core::PreparedProgramFolder programFolder =
        core::PrepareProgramFolder(QCoreApplication::applicationFilePath());
    if (!programFolder.problem.isEmpty()) {
      invocation.reporter.message(programFolder.problem);
    }
    publishing.programFolder = programFolder.path;
  }
  return publishing;
}

}  // namespace

int runPublishSite(const Invocation& invocation) {
  const QString path = requireArgument(invocation, 0, "FILE");
  requireRegattaFile(path, false, false);
  const core::SitePublishing publishing = publishingOf(invocation, path);
  if (!invocation.watch) {
    const core::SiteUpdate update = core::PublishSiteOnce(publishing, invocation.reporter);
    report(update, false);
    // The journal is marked only after a run without failure.
    if (!update.failed()) {
      markJournal(path, QStringLiteral("published"));
    }
    return update.failed() ? kExitFailure : kExitOk;
  }
  // As in serve: the signals end the loop below instead of the process.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // Blocking SIGINT and SIGTERM leaves them pending for sigtimedwait below instead of ending the
  // process; threads started later inherit this mask.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  printLine(QStringLiteral("Publishing \"%1\" to \"%2\" after each change (Ctrl+C stops)")
                .arg(publishing.regattaFile, publishing.folder));
  core::SiteWatch watch(publishing);
  bool lastFailed = false;
  const timespec poll{0, kPollMilliseconds * 1000 * 1000};
  do {
    // step gives an update only when it has one to report; otherwise the loop just waits again.
    if (const std::optional<core::SiteUpdate> update = watch.step(invocation.reporter)) {
      report(*update, true);
      lastFailed = update->failed();
    }
  } while (sigtimedwait(&signals, nullptr, &poll) < 0);
  printLine(QStringLiteral("Publishing stopped."));
  // The exit status follows only the last reported update, so an earlier failure followed by a
  // success exits 0.
  return lastFailed ? kExitFailure : kExitOk;
}

}  // namespace trg::cli
