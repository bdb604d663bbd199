// The command runs through /bin/sh, as a crontab line would, in the site's
// folder, so that "rsync -a ./ host:www/" needs no path. Its output is kept
// whole for the caller to log.
#include "core/live/site_publisher.h"

#include "core/live/site_pdf.h"

#include <QFileInfo>
#include <QProcess>

#include <pthread.h>
#include <csignal>

namespace trg::core {

AfterWriteResult RunAfterWrite(const QString& command, const QString& folder, std::chrono::milliseconds limit) {
  using Outcome = AfterWriteResult::Outcome;
  AfterWriteResult result{command, {}, Outcome::Done, 0, {}};
  QProcess process;
  process.setWorkingDirectory(folder);
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.setStandardInputFile(QProcess::nullDevice());
  // A watch blocks SIGINT and SIGTERM to end cleanly; the command must not
  // inherit that, or Ctrl+C would not reach it.
  process.setChildProcessModifier([] {
    sigset_t none;
    sigemptyset(&none);
    pthread_sigmask(SIG_SETMASK, &none, nullptr);
  });
  process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
  if (!process.waitForStarted()) {
    result.outcome = Outcome::NotStarted;
    result.systemError = process.errorString();
    return result;
  }
  const bool ended = process.waitForFinished(static_cast<int>(limit.count()));
  if (!ended) {
    process.kill();
    process.waitForFinished();
  }
  result.output = process.readAll();
  result.exitCode = process.exitCode();
  if (!ended) {
    result.outcome = Outcome::TooLong;
  } else if (process.exitStatus() != QProcess::NormalExit) {
    result.outcome = Outcome::Crashed;
  } else if (result.exitCode != 0) {
    result.outcome = Outcome::Failed;
  }
  return result;
}

bool SiteUpdate::failed() const { return readError || folder.error || (after && after->failed()); }

SiteUpdate PublishSiteOnce(const SitePublishing& publishing, Reporter& reporter) {
  SiteUpdate update;
  update.stamp = FollowedFileStamp(publishing.regattaFile);
  auto opened = TData_RaceFile::openDetached(update.stamp.path, reporter);
  if (!opened.store) {
    update.readError = opened.error;
    return update;
  }
  const TData_RaceFile& store = *opened.store;
  const LiveSite site =
      RenderLiveSite(store, QFileInfo(publishing.regattaFile).fileName(), QFileInfo(update.stamp.path).lastModified(),
                     SiteOptions{publishing.printedLists, publishing.language});
  update.folder = WriteSiteFolder(site, publishing.folder);
  if (publishing.printedLists && !update.folder.error) {
    WritePrintedLists(store, site, publishing.folder, publishing.programFolder,
                      QFileInfo(update.stamp.path).lastModified(), update.folder, reporter, publishing.language);
  }
  if (!publishing.afterWrite.isEmpty() && !update.folder.error &&
      !(update.folder.written.isEmpty() && update.folder.removed.isEmpty())) {
    update.after = RunAfterWrite(publishing.afterWrite, publishing.folder);
  }
  return update;
}

std::optional<SiteUpdate> SiteWatch::step(Reporter& reporter) {
  const FileStamp now = FollowedFileStamp(publishing_.regattaFile);
  if (published_ && *published_ == now) {
    return std::nullopt;
  }
  SiteUpdate update = PublishSiteOnce(publishing_, reporter);
  // A file that did not read is tried again at its next change.
  published_ = update.stamp;
  return update;
}

}  // namespace trg::core
