// The global certificate refresh: which entries take which certificate line,
// and the report it writes.
#include "core/certificates/certificate_refresh.h"

#include "core/store/certificate_records.h"
#include "support/certificate_files.h"
#include "support/recording_services.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// Each test starts from an empty r.trg opened through openDetached, and the fixture owns the
// returned store. The ASSERT_NE stops the test in SetUp when opening yields no store, so the test
// bodies may dereference it.
class CertificateRefresh : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.write(QStringLiteral("r.trg"), QByteArray());
    store = TData_RaceFile::openDetached(folder.path(QStringLiteral("r.trg")), reporter).store;
    ASSERT_NE(store, nullptr);
  }

  // An entry holding a certificate of `nat`/`fileId`/`certNo` dated `datum`.
  void entry(const QString& id, const QString& sail, const QString& nat, const QString& fileId, const QString& certNo,
             const QString& datum = u"2020-01-01 00:00:00"_qs) {
    // Nation and SegelNr give the yacht label the report prints: nation GER and sail 4711 show as
    // "GER   4711". The Imsbrief_ keys are the certificate that RMS lines are compared against.
    store->Setkey(id, u"Nation", 0, 0, nat);
    store->Setkey(id, u"SegelNr", 0, 0, sail);
    store->Setkey(id, u"Imsbrief_Version", 0, 0, u"IMS1.1"_qs);
    store->Setkey(id, u"Imsbrief_nat", 0, 0, nat);
    store->Setkey(id, u"Imsbrief_fileID", 0, 0, fileId);
    store->Setkey(id, u"Imsbrief_certnr", 0, 0, certNo);
    // The default date of 2020 is older than every line these tests write (2023 and 2024), so a
    // matching line counts as newer unless a case passes another date.
    store->Setkey(id, u"Imsbrief_datum", 0, 0, datum);
  }

  // Only the file ID, date and GPH are set. Nation and certificate number keep the
  // test::RmsCertificate defaults, so ReportNamesEverySkipAndUpdate can find its German entry with
  // number 1234 through a line whose file ID is OTHER.
  static test::RmsCertificate dated(const QString& fileId, const QString& date, const QString& gph) {
    test::RmsCertificate c;
    c.fileId = fileId;
    c.date = date;
    c.gph = gph;
    return c;
  }

  QString file(const QString& name) const { return folder.path(name); }

  test::TempFolder folder;
  test::RecordingReporter reporter;
  std::unique_ptr<TData_RaceFile> store;
};

TEST_F(CertificateRefresh, TheNewestLineWinsInEitherOrder) {
  const test::RmsCertificate older = dated(u"GER10001"_qs, u"01 06 2023"_qs, u"650.0"_qs);
  const test::RmsCertificate newer = dated(u"GER10001"_qs, u"01 06 2024"_qs, u"640.0"_qs);
  struct Case {
    const char* name;
    QList<test::RmsCertificate> lines;
    bool updateAll;
    QString gph;
    int updated;
  };
  // Without updateAll a line is taken only when it is newer than what the entry holds. Older
  // first: 2023 replaces 2020, then 2024 replaces 2023, two updates ending at 640.0. Newer first:
  // 2024 is taken and the 2023 line is then older, one update. With updateAll both lines are taken
  // and the later one in the file, 650.0, stays.
  const Case cases[] = {
      {"older first", {older, newer}, false, u"640.0"_qs, 2},
      {"newer first", {newer, older}, false, u"640.0"_qs, 1},
      {"update all: the last line in file order", {newer, older}, true, u"650.0"_qs, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rewriting the entry on each pass puts its date back to 2020. Otherwise the 2024 date stored
    // by the previous case would make every line look old.
    entry(u"M 1"_qs, u"4711"_qs, u"GER"_qs, u"GER10001"_qs, {});
    folder.write(u"a.rms"_qs, test::RmsFile(c.lines));
    const CertificateRefreshResult result = RefreshCertificates(*store, {file(u"a.rms"_qs)}, c.updateAll);
    EXPECT_EQ(store->Getkey(u"M 1", u"Imsbrief_gp"), c.gph);
    EXPECT_EQ(result.updated, c.updated);
    // matched counts every line whose identity meets an entry, updated or not, so it is 2 in all
    // three cases.
    EXPECT_EQ(result.matched, 2);
    EXPECT_FALSE(result.failed);
  }
}

TEST_F(CertificateRefresh, ADamagedLineLeavesTheCertificateAndIsNamed) {
  struct Case {
    const char* name;
    int column;  // where `text` goes; 0 cuts the line after `text.size()` columns
    QString text;
    QString report;
  };
  const Case cases[] = {
      {"cut at column 300", 0, QString(300, u' '),
       u"  Ignoring RMS-File certificate: \"GERGER10001\" (line 2): the line ends at column 300; a certificate "
       "runs to column 1193 at least"_qs},
      {"a GPH of letters", 340, u" abc.de"_qs,
       u"  Ignoring RMS-File certificate: \"GERGER10001\" (line 2): gph (columns 340-346) holds \"abc.de\", not "
       "a number from 0 to below 100000"_qs},
      {"nan", 340, u"    nan"_qs, {}},
      {"1e308", 340, u"  1e308"_qs, {}},
      {"-5", 340, u"     -5"_qs, {}},
      {"31 February", 273, u"31 02 2026"_qs,
       u"  Ignoring RMS-File certificate: \"GERGER10001\" due error in certificate's date (line 2)"_qs},
      {"99:99:99", 284, u"99:99:99"_qs,
       u"  Ignoring RMS-File certificate: \"GERGER10001\" due error in certificate's date (line 2)"_qs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    entry(u"M 1"_qs, u"4711"_qs, u"GER"_qs, u"GER10001"_qs, {});
    // 700.0 and the 2020 date are what a damaged line must leave alone; a sound line would write
    // 640.0 and its 2024 date.
    store->Setkey(u"M 1", u"Imsbrief_gp", 0, 0, u"700.0"_qs);
    QString line = test::RmsLine(dated(u"GER10001"_qs, u"01 06 2024"_qs, u"640.0"_qs));
    if (c.column == 0) {
      line = line.left(c.text.size());
    } else {
      // PutAt counts columns from 1 and covers as many as the text is long, so " abc.de" at 340
      // fills columns 340-346, the span the report quotes.
      test::PutAt(line, c.column, c.text);
    }
    folder.write(u"a.rms"_qs, test::RmsFile(QStringList{line}));
    const CertificateRefreshResult result = RefreshCertificates(*store, {file(u"a.rms"_qs)}, true);
    EXPECT_EQ(result.updated, 0);
    EXPECT_EQ(store->Getkey(u"M 1", u"Imsbrief_gp"), u"700.0");
    EXPECT_EQ(store->Getkey(u"M 1", u"Imsbrief_datum"), u"2020-01-01 00:00:00");
    if (!c.report.isEmpty()) {
      EXPECT_TRUE(result.report.contains(c.report)) << result.report.join(u'\n').toStdString();
    }
  }
}

TEST_F(CertificateRefresh, ReportNamesEverySkipAndUpdate) {
  entry(u"M 1"_qs, u"4711"_qs, u"GER"_qs, {}, u"1234"_qs);                          // German: by number
  entry(u"M 2"_qs, u"12"_qs, u"AUT"_qs, {}, u"1234"_qs);                            // no identification
  entry(u"M 3"_qs, u"3"_qs, u"ITA"_qs, u"ITA3"_qs, {}, u"yesterday"_qs);            // taken for old
  entry(u"M 4"_qs, u"4"_qs, u"FRA"_qs, u"FRA4"_qs, {}, u"2030-01-01 00:00:00"_qs);  // newer than the file
  store->Setkey(u"M 5", u"SegelNr", 0, 0, u"5"_qs);                                 // no certificate at all

  test::RmsCertificate german = dated(u"OTHER"_qs, u"01 06 2024"_qs, u"640.0"_qs);
  test::RmsCertificate italian = dated(u"ITA3"_qs, u"01 06 2024"_qs, u"630.0"_qs);
  italian.nat = u"ITA"_qs;
  test::RmsCertificate french = dated(u"FRA4"_qs, u"01 06 2024"_qs, u"620.0"_qs);
  french.nat = u"FRA"_qs;
  test::RmsCertificate undated = dated(u"GER9"_qs, u"someday"_qs, u"610.0"_qs);
  folder.write(u"a.rms"_qs, test::RmsFile({german, undated, italian, french}));
  const QString missing = file(u"gone.rms"_qs);

  // The missing file comes first; it is reported and skipped before a.rms is read. Without
  // updateAll, M 4's 2030 date is newer than its 2024 line, so it matches but is not updated. M
  // 3's unreadable "yesterday" counts as old and is replaced.
  const CertificateRefreshResult result = RefreshCertificates(*store, {missing, file(u"a.rms"_qs)}, false);
  const QStringList expected = {
      u"Results of the global certificate refresh: "_qs,
      QString(),
      u"  Skipping ORCint certificate of yacht AUT     12: Invalid Nat/FileID/Certno."_qs,
      u"  Invalid date of ORCint certificate of yacht ITA      3 is considered to be old."_qs,
      u"There are 3 valid certificates (ORCint + ORC Club) in TalvoNG to be checked for updates."_qs,
      QString(),
      u"RMS-File not found: "_qs + missing + u". Skipped."_qs,
      u"Reading RMS file: "_qs + file(u"a.rms"_qs),
      u"  Certificate of yacht GER   4711 updated."_qs,
      u"  Ignoring RMS-File certificate: \"GERGER9\" due error in certificate's date (line 3)"_qs,
      u"  Certificate of yacht ITA      3 updated."_qs,
      QString(),
      u"SUMMARY: "_qs,
      u"3 certificates in RMS-files read."_qs,
      u"3 certificates in RMS-files match to certificates in TalvoNG."_qs,
      u"2 certificates in TALVOng were updated."_qs,
      QString(),
      u"Global certificate refresh completed."_qs,
      QString(),
  };
  EXPECT_EQ(result.report, expected);
  // The file's day-month-year 01 06 2024 and the line's time are stored as year-month-day.
  EXPECT_EQ(store->Getkey(u"M 1", u"Imsbrief_datum"), u"2024-06-01 10:11:12");
  EXPECT_EQ(store->Getkey(u"M 2", u"Imsbrief_gp"), QString());
  EXPECT_EQ(store->Getkey(u"M 4", u"Imsbrief_datum"), u"2030-01-01 00:00:00");
  EXPECT_EQ(store->Getkey(u"M 5", u"Imsbrief_Version"), QString());
}

}  // namespace
}  // namespace trg::core
