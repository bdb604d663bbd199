// Publishing the results website into a folder, once or following the
// regatta file as the live server does, with a command run after each
// update (an rsync to the club's web space, say). trg-cli publish-site and
// the desktop program's "Ergebnis-Website" both drive it.
#pragma once

#include "core/base/language.h"
#include "core/live/followed_file.h"
#include "core/live/site_folder.h"
#include "core/store/race_file.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>
#include <utility>

namespace trg::core {

struct AfterWriteResult {
  enum class Outcome { Done, NotStarted, Crashed, TooLong, Failed };
  QString command;
  QByteArray output;  // standard output and error, as they came
  Outcome outcome = Outcome::Done;
  int exitCode = 0;     // Failed: its exit status
  QString systemError;  // NotStarted: why

  bool failed() const { return outcome != Outcome::Done; }
};

// Runs `command` through /bin/sh in `folder`, at most `limit` long (then it
// is stopped).
AfterWriteResult RunAfterWrite(const QString& command, const QString& folder,
                               std::chrono::milliseconds limit = std::chrono::minutes(10));

struct SitePublishing {
  QString regattaFile;
  QString folder;
  QString afterWrite;  // empty: none
  // The printed lists beside the pages (site_pdf.h); needs a program that
  // can print (MakePrintingApplication).
  bool printedLists = false;
  QString programFolder;                 // where the lists' templates, logos and trg.ini are
  Language language = Language::German;  // of the pages and lists (list_language.h)
};

struct SiteUpdate {
  FileStamp stamp;                        // what was published
  std::optional<QString> readError;       // the file did not read: nothing was written
  SiteFolderResult folder;                // the files written
  std::optional<AfterWriteResult> after;  // the command, run when files changed

  bool failed() const;
};

// Publishes what the file that stands for the regatta holds now
// (FollowedFileStamp): reads it, writes the changed files, and runs the
// command when any changed.
SiteUpdate PublishSiteOnce(const SitePublishing& publishing, Reporter& reporter);

// Follows the file as the live server does: each step publishes when the
// followed file changed since the last one (the first step always). A
// failure (the file, the folder, the command) is reported in its update;
// the next change is published all the same.
class SiteWatch {
 public:
  explicit SiteWatch(SitePublishing publishing) : publishing_(std::move(publishing)) {}

  // The update, or nullopt when the file did not change.
  std::optional<SiteUpdate> step(Reporter& reporter);

 private:
  SitePublishing publishing_;
  std::optional<FileStamp> published_;
};

}  // namespace trg::core
