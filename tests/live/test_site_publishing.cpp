// The results website written into a folder: a change rewrites only the
// files it concerns, every link stays inside the folder, texts are escaped,
// nothing private is written, each group's JSON is its part of the whole
// document, and a failing command after a write is reported while the
// watch goes on.
#include "core/live/site_publisher.h"

#include "core/base/services.h"
#include "core/store/race_file.h"
#include "support/temp_folder.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// Each test gets a fresh fixture: a temporary folder holding the sample regatta as r.trg, changed
// to hold markup and private values, with its site written into the site subfolder.
class SitePublishingTest : public ::testing::Test {
 protected:
  // If an ASSERT fails here, gtest skips the test body, so no test runs against a missing or
  // unchanged regatta.
  void SetUp() override {
    QFile sample(QStringLiteral(TRG_SAMPLE_DIR "/sample-regatta.trg"));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    folder.write(QStringLiteral("r.trg"), sample.readAll());
    // The markup in a boat name and a group name is looked for later in escaped form. The private
    // values all start with PRIVATE-, so one search over every written file finds any of them.
    change({{u"M 5", u"Bootsname", QStringLiteral("<script>alert(1)</script>")},
            {u"G 2", u"Name", QStringLiteral("Yardstick <b>&</b> \"Gäste\"")},
            {u"M 6", u"Strasse", QStringLiteral("PRIVATE-STREET")},
            {u"M 6", u"Email", QStringLiteral("PRIVATE-MAIL")},
            {u"M 6", u"Telefon", QStringLiteral("PRIVATE-PHONE")},
            {u"STAMMDATEN", u"OeSV_PW", QStringLiteral("PRIVATE-PASSWORD")}});
    publishing.regattaFile = folder.path(QStringLiteral("r.trg"));
    publishing.folder = folder.path(QStringLiteral("site"));
  }

  struct Value {
    QStringView id;
    QStringView key;
    QString value;
    int idx1 = 0;
  };

  // Changes saved as the CLI saves them.
  void change(std::initializer_list<Value> values) {
    // The regatta file is opened detached for change, each value is set in the given order, and
    // the store is saved once at the end.
    auto opened = TData_RaceFile::openDetached(folder.path(QStringLiteral("r.trg")), reporter,
                                               TData_RaceFile::DetachedUse::Change);
    ASSERT_TRUE(opened.store);
    for (const Value& value : values) {
      opened.store->Setkey(value.id, value.key, value.idx1, 0, value.value);
    }
    ASSERT_TRUE(opened.store->savefile());
  }

  // Lists every file under the site folder at any depth, as a relative path such as group/1.html.
  // The list is sorted so it compares equal whatever order the walk yields.
  QStringList siteFiles() const {
    QStringList files;
    QDirIterator it(publishing.folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      files.append(QDir(publishing.folder).relativeFilePath(it.next()));
    }
    files.sort();
    return files;
  }

  QByteArray site(const QString& name) const { return folder.read(u"site/"_qs + name); }

  test::TempFolder folder;
  StandardErrorReporter reporter;
  SitePublishing publishing;
};

// A first publishing writes the whole site. Backdating every file to one old time then lets each
// later rewrite show in its modification time.
TEST_F(SitePublishingTest, AChangeRewritesOnlyTheFilesItConcerns) {
  const SiteUpdate first = PublishSiteOnce(publishing, reporter);
  ASSERT_FALSE(first.failed());
  EXPECT_EQ(first.folder.written.size(), 15) << first.folder.written.join(u' ').toStdString();
  const QDateTime old(QDate(2001, 1, 1), QTime(12, 0));
  for (const QString& name : siteFiles()) {
    QFile file(publishing.folder + u'/' + name);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(old, QFileDevice::FileModificationTime));
  }
  // Backdated files still count as current: with the regatta unchanged, nothing is written.
  EXPECT_TRUE(PublishSiteOnce(publishing, reporter).folder.written.isEmpty());

  change({{u"M 5", u"Status", QStringLiteral("DNF"), 1}});  // a boat of group 1
  {
    // The overview shows the time of the change to the second: one later
    // than the first publishing, however fast this runs.
    QFile regatta(publishing.regattaFile);
    ASSERT_TRUE(regatta.open(QIODevice::ReadWrite));
    ASSERT_TRUE(regatta.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
  }
  const SiteUpdate second = PublishSiteOnce(publishing, reporter);
  ASSERT_FALSE(second.failed());
  QStringList written = second.folder.written;
  written.sort();
  // A status change of a group-1 boat concerns results.json, group 1's page and JSON, and the
  // overview pages. The other groups' pages and JSON must keep the old time.
  const QStringList concerned{u"board.html"_qs, u"group/1.html"_qs, u"index.html"_qs, u"results.json"_qs,
                              u"results/1.json"_qs};
  EXPECT_EQ(written, concerned);
  for (const QString& name : siteFiles()) {
    SCOPED_TRACE(name.toStdString());
    // A file still has the old time exactly when it is not among those concerned.
    EXPECT_EQ(QFileInfo(publishing.folder + u'/' + name).lastModified() == old, !concerned.contains(name));
  }
  EXPECT_TRUE(site(u"results/1.json"_qs).contains("\"code\":\"DNF\""));
}

// Every href and src names a file of the site by a relative path, so the
// folder works from any path and from a disk.
TEST_F(SitePublishingTest, EveryLinkIsRelativeAndLeadsToAFileOfTheSite) {
  ASSERT_FALSE(PublishSiteOnce(publishing, reporter).failed());
  const QRegularExpression link(QStringLiteral("(?:href|src|data-json)=\"([^\"]*)\""));
  int links = 0;
  for (const QString& name : siteFiles()) {
    if (!name.endsWith(u".html")) {
      continue;
    }
    const QString page = QString::fromUtf8(site(name));
    for (auto match = link.globalMatch(page); match.hasNext();) {
      const QString target = match.next().captured(1);
      SCOPED_TRACE((name + u" -> "_qs + target).toStdString());
      ++links;
      // A leading slash ties the page to the disk root, and // marks a scheme or host, so both are
      // ruled out, as is an empty link.
      EXPECT_FALSE(target.startsWith(u'/') || target.contains(u"//") || target.isEmpty());
      // Links resolve from the page's own folder. From group/1.html, the link ../index.html gives
      // group/../index.html, which cleans to index.html; a result starting with .. has left the
      // site folder.
      const QString resolved = QDir::cleanPath(QFileInfo(name).path() + u'/' + target);
      EXPECT_FALSE(resolved.startsWith(u".."));
      EXPECT_TRUE(QFileInfo(publishing.folder + u'/' + resolved).isFile());
    }
  }
  EXPECT_GT(links, 30);
}

TEST_F(SitePublishingTest, TextsAreEscapedAndNothingPrivateIsWritten) {
  ASSERT_FALSE(PublishSiteOnce(publishing, reporter).failed());
  for (const QString& name : siteFiles()) {
    SCOPED_TRACE(name.toStdString());
    const QByteArray bytes = site(name);
    EXPECT_FALSE(bytes.contains("PRIVATE-"));
    if (name.endsWith(u".html")) {
      EXPECT_FALSE(bytes.contains("<script>alert"));
      EXPECT_FALSE(bytes.contains("<b>&</b>"));
    }
  }
  // Exact escaped forms: < > & become entities and the quote becomes &quot;, while the umlaut
  // stays plain UTF-8.
  EXPECT_TRUE(site(u"group/1.html"_qs).contains("&lt;script&gt;alert(1)&lt;/script&gt;"));
  EXPECT_TRUE(site(u"index.html"_qs).contains("Yardstick &lt;b&gt;&amp;&lt;/b&gt; &quot;Gäste&quot;"));
}

TEST_F(SitePublishingTest, EachGroupsJsonIsItsPartOfTheWholeDocument) {
  ASSERT_FALSE(PublishSiteOnce(publishing, reporter).failed());
  const QJsonObject whole = QJsonDocument::fromJson(site(u"results.json"_qs)).object();
  const QJsonArray groups = whole[u"results"].toArray();
  ASSERT_EQ(groups.size(), 4);
  for (const QJsonValue& group : groups) {
    // The group's id without its first two characters names its file, so G 1 gives results/1.json.
    const QString key = group[u"group"].toString().mid(2);
    SCOPED_TRACE(key.toStdString());
    const QJsonObject own = QJsonDocument::fromJson(site(u"results/"_qs + key + u".json"_qs)).object();
    EXPECT_EQ(own[u"file"], whole[u"file"]);
    // The group's JSON carries the same file value and a results array holding only this group's
    // entry, equal to the whole document's entry.
    EXPECT_EQ(own[u"results"].toArray(), QJsonArray{group});
  }
}

// A group page's explained scores carry their German text for a tap and the
// number of their note under the table; the group's JSON carries them too.
TEST_F(SitePublishingTest, GroupPagesExplainTheirScores) {
  ASSERT_FALSE(PublishSiteOnce(publishing, reporter).failed());
  const QString page = QString::fromUtf8(site(u"group/1.html"_qs));
  const QString dnf = u"DNF: 21 = 20 Meldungen + 1, A5.2; Streichergebnis 1 von 1"_qs;
  // The discarded cell carries both classes and the text for a tap in data-explain. The score
  // follows in parentheses, with a superscript for its note number.
  EXPECT_TRUE(page.contains(u"<td class=\"discard explained\" data-explain=\""_qs + dnf + u"\">(21 DNF<sup>"_qs))
      << page.toStdString();
  EXPECT_EQ(page.count(u"<li>"_qs + dnf + u"</li>"_qs), 1);
  EXPECT_TRUE(page.contains(u"<ol class=\"notes\">"_qs));
  const QString yardstick = QString::fromUtf8(site(u"group/2.html"_qs));
  // Worked: 01:02:38 is 3758 s; 3758 × 100 / 95 = 3955.8, rounded to 3956 s, which is 01:05:56.
  EXPECT_TRUE(yardstick.contains(u"data-explain=\"Yardstick 95: 01:02:38 × 100 / 95 = 01:05:56; Platz 1\""_qs));
  const QJsonObject group = QJsonDocument::fromJson(site(u"results/1.json"_qs)).object();
  int explained = 0;
  for (const QJsonValue& boat : group[u"results"][0][u"boats"].toArray()) {
    for (const QJsonValue& race : boat[u"races"].toArray()) {
      if (race.toObject().contains(u"explain")) {
        ++explained;
        // Each explained race in the JSON has a result equal to its points. Its text lacks the
        // word Meldungen, which the page's text holds.
        EXPECT_EQ(race[u"explain"][u"result"].toDouble(), race[u"points"].toDouble());
        EXPECT_FALSE(race[u"explain"][u"text"].toString().contains(u"Meldungen"));
      }
    }
  }
  EXPECT_GT(explained, 20);
}

TEST_F(SitePublishingTest, AFailingCommandIsReportedAndTheWatchGoesOn) {
  // The command lists results.json relative to its working directory, so its output shows it runs
  // inside the site folder after the files are written. It then exits with 3.
  publishing.afterWrite = QStringLiteral("echo \"synced $(ls results.json)\"; exit 3");
  SiteWatch watch(publishing);
  const std::optional<SiteUpdate> first = watch.step(reporter);
  ASSERT_TRUE(first && first->after);
  // The update fails through the command alone, even though the site was written.
  EXPECT_TRUE(first->failed());
  EXPECT_EQ(first->after->output, "synced results.json\n");
  EXPECT_EQ(first->after->outcome, AfterWriteResult::Outcome::Failed);
  EXPECT_EQ(first->after->exitCode, 3);
  EXPECT_FALSE(watch.step(reporter));  // nothing changed

  change({{u"M 5", u"Status", QStringLiteral("DNF"), 1}});
  // The watch publishes again after the earlier failure: the change is written and the command
  // runs again, with the same exit code.
  const std::optional<SiteUpdate> second = watch.step(reporter);
  ASSERT_TRUE(second);
  EXPECT_TRUE(second->folder.written.contains(u"results/1.json"_qs));
  ASSERT_TRUE(second->after);
  EXPECT_EQ(second->after->exitCode, 3);
}

}  // namespace
}  // namespace trg::core
