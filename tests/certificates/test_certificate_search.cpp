// The certificate search over RMS files: its passes, its result rows, what
// the entries window hands to it, and taking found certificates in.
#include "core/certificates/certificate_search.h"

#include "support/certificate_files.h"
#include "support/recording_services.h"
#include "support/temp_folder.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <vector>

namespace trg::core {
namespace {

// Sets the identity and boat fields a search looks at. Every other column keeps the
// test::RmsCertificate default, which is why the row test sees an owner, type and GPH it never
// set.
test::RmsCertificate certificate(const QString& nat, const QString& fileId, const QString& certNo, const QString& sail,
                                 const QString& name, const QString& boatClass) {
  test::RmsCertificate c;
  c.nat = nat;
  c.fileId = fileId;
  c.certNo = certNo;
  c.sail = sail;
  c.name = name;
  c.boatClass = boatClass;
  return c;
}

class CertificateSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    // With its certificate kind blanked, this line, a:6, is listed when no criteria are given but
    // is never found through its identity.
    test::RmsCertificate noKind = certificate(u"GER"_qs, u"GER00005"_qs, u"1005"_qs, u"GER 5"_qs, u"Foxtrot"_qs, {});
    noKind.kind.clear();
    folder.write(QStringLiteral("a.rms"),
                 test::RmsFile({
                     certificate(u"GER"_qs, u"GER00001"_qs, u"1001"_qs, u"GER 123"_qs, u"Alpha"_qs, u"X-41"_qs),
                     certificate(u"AUT"_qs, u"AUT00002"_qs, u"2"_qs, u"AUT-1234"_qs, u"Bravo"_qs, u"Dehler 34"_qs),
                     certificate(u"ITA"_qs, u"ITA00003"_qs, u"3"_qs, u"12-3"_qs, u"Charlie"_qs, u"First 40.7"_qs),
                     certificate(u"GER"_qs, u"GER00004"_qs, u"1004"_qs, u"GER 132"_qs, u"Delta 123"_qs, u"X-41"_qs),
                     noKind,
                 }));
    folder.write(
        QStringLiteral("b.rms"),
        test::RmsFile({certificate(u"GER"_qs, u"GER00006"_qs, u"1006"_qs, u"GER 7"_qs, u"Echo"_qs, u"x 41"_qs)}));
  }

  QStringList files() const { return {folder.path(u"a.rms"_qs), folder.path(u"b.rms"_qs)}; }

  // "a:2" for line 2 of a.rms.
  static QStringList found(const RMSSearchResult& result) {
    QStringList hits;
    for (const RMSSearchHit& hit : result.hits) {
      // baseName drops the folder and the .rms extension, which gives the short form the cases
      // list.
      hits.append(QFileInfo(hit.file).baseName() + u':' + QString::number(hit.line));
    }
    return hits;
  }

  test::TempFolder folder;
};

TEST_F(CertificateSearch, BestMatchesComeFirst) {
  struct Case {
    const char* name;
    RMSSearchCriteria criteria;
    QStringList hits;
  };
  // Sail numbers compare with blanks and dashes removed. So "123" is inside GER123, AUT1234 and
  // 123 but not GER132, and Delta's name "Delta 123" is not searched by it. File IDs compare
  // case-blind. A nation and file ID are joined before comparing, so GE with RGER00001 meets GER
  // with GER00001. Within one pass, hits come in file order.
  const Case cases[] = {
      {"sail number as a part, without blanks and dashes", {.sailNo = u"123"_qs}, {u"a:2"_qs, u"a:3"_qs, u"a:4"_qs}},
      {"file ID before sail numbers",
       {.fileId = u"ger00004"_qs, .sailNo = u"123"_qs},
       {u"a:5"_qs, u"a:2"_qs, u"a:3"_qs, u"a:4"_qs}},
      {"nation and number", {.nat = u"GER"_qs, .certNo = u"1004"_qs}, {u"a:5"_qs}},
      {"nation and number of another nation", {.nat = u"AUT"_qs, .certNo = u"1004"_qs}, {}},
      {"nation joined with the file ID", {.nat = u"GE"_qs, .fileId = u"RGER00001"_qs}, {u"a:2"_qs}},
      {"a line without a certificate kind is no identity match", {.fileId = u"GER00005"_qs}, {}},
      {"class without blanks and dashes, in either file", {.boatClass = u"x41"_qs}, {u"a:2"_qs, u"a:5"_qs, u"b:2"_qs}},
      {"name and class both", {.name = u"delta"_qs, .boatClass = u"X-41"_qs}, {u"a:5"_qs}},
      {"sail numbers before names",
       {.sailNo = u"123"_qs, .name = u"Delta"_qs},
       {u"a:2"_qs, u"a:3"_qs, u"a:4"_qs, u"a:5"_qs}},
      {"nothing given lists every line", {}, {u"a:2"_qs, u"a:3"_qs, u"a:4"_qs, u"a:5"_qs, u"a:6"_qs, u"b:2"_qs}},
      {"a nation alone finds nothing", {.nat = u"GER"_qs}, {}},
  };
  // The same over the files read once beforehand, as trg-cli checks them first.
  const std::vector<RMSFileText> texts = {ReadRMSFile(files()[0]), ReadRMSFile(files()[1])};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SearchRMSFiles reads the files itself. SearchRMSTexts must list the same lines in the same
    // order from the texts read once above.
    const RMSSearchResult result = SearchRMSFiles(files(), c.criteria);
    EXPECT_EQ(found(result), c.hits);
    EXPECT_TRUE(result.problems.isEmpty());
    EXPECT_EQ(found(SearchRMSTexts(files(), texts, c.criteria)), c.hits);
  }
}

// The missing file costs only a problem line. a.rms before it and b.rms after it are still
// searched and keep their own line numbers.
TEST_F(CertificateSearch, AMissingFileIsReportedAndTheOthersSearched) {
  const QString missing = folder.path(u"gone.rms"_qs);
  const RMSSearchResult result =
      SearchRMSFiles({folder.path(u"a.rms"_qs), missing, folder.path(u"b.rms"_qs)}, {.boatClass = u"X41"_qs});
  EXPECT_EQ(result.problems, QStringList{u"File not found: "_qs + missing});
  EXPECT_EQ(found(result), (QStringList{u"a:2"_qs, u"a:5"_qs, u"b:2"_qs}));
}

TEST_F(CertificateSearch, ResultRowShowsTrimmedValuesAndTheDateInFileOrder) {
  // With blanks removed, GER123 matches only Alpha's sail GER 123, which the ASSERT_EQ checks
  // before the row is read.
  const RMSSearchResult result = SearchRMSFiles(files(), {.sailNo = u"GER123"_qs});
  ASSERT_EQ(result.hits.size(), 1u);
  const RMSResultRow row = RMSResultRowOf(result.hits.front());
  // The row holds the file name without its folder and each field trimmed, as the file ID GER00001
  // shows.
  EXPECT_EQ(row.file, u"a.rms");
  EXPECT_EQ(row.nation, u"GER");
  EXPECT_EQ(row.fileId, u"GER00001");
  EXPECT_EQ(row.certNo, u"1001");
  // The date is rebuilt as year-month-day followed by the line's time.
  EXPECT_EQ(row.date, u"2016-03-03 10:11:12");
  EXPECT_EQ(row.certType, u"INTL");
  EXPECT_EQ(row.sailNumber, u"GER 123");
  EXPECT_EQ(row.boatName, u"Alpha");
  EXPECT_EQ(row.owner, u"Hans Meyer");
  EXPECT_EQ(row.boatClass, u"X-41");
  EXPECT_EQ(row.gph, u"612.3");
  EXPECT_EQ(row.racerCruiser, u"R");
  EXPECT_EQ(row.referenceNo, u"REF-1");
  // raw keeps the whole line as read: 1444 columns with no line end.
  EXPECT_EQ(result.hits.front().raw.size(), 1444);
}

class EntryHandOver : public ::testing::Test {
 protected:
  // M 1 gets a nation, sail number, class and name only; each test adds the certificate keys it
  // needs.
  void SetUp() override {
    folder.write(QStringLiteral("r.trg"), QByteArray());
    store = TData_RaceFile::openDetached(folder.path(QStringLiteral("r.trg")), reporter).store;
    ASSERT_NE(store, nullptr);
    for (const auto& [key, value] : {std::pair{u"Nation", u"GER"},
                                     {u"SegelNr", u"4711"},
                                     {u"Bootsklasse", u"X-41"},
                                     {u"Bootsname", u"Seeadler"}}) {
      store->Setkey(u"M 1", key, 0, 0, QString::fromUtf16(value));
    }
  }

  test::TempFolder folder;
  test::RecordingReporter reporter;
  std::unique_ptr<TData_RaceFile> store;
};

TEST_F(EntryHandOver, AFullCertificateIdentityIsSearchedAlone) {
  struct Case {
    const char* name;
    CertificateSearchKind kind;
    QString certNo;
    RMSSearchCriteria expected;
  };
  // The sail criterion joins nation and sail number with one blank, so GER and 4711 give "GER
  // 4711".
  const RMSSearchCriteria byBoat{.sailNo = u"GER 4711"_qs, .name = u"Seeadler"_qs, .boatClass = u"X-41"_qs};
  RMSSearchCriteria partialIdentity = byBoat;
  partialIdentity.nat = u"GER"_qs;
  partialIdentity.fileId = u"GER10001"_qs;
  // With a nation, file ID and number, only the identity is handed over and the boat fields stay
  // empty. An ORCint entry lacking the number gets its nation and file ID plus the boat fields. An
  // ORC Club entry is searched by the boat only, even though it has a number.
  const Case cases[] = {
      {"ORCint with nation, file ID and number",
       CertificateSearchKind::OrcInt,
       u"1234"_qs,
       {.nat = u"GER"_qs, .fileId = u"GER10001"_qs, .certNo = u"1234"_qs}},
      {"ORCint without a number", CertificateSearchKind::OrcInt, {}, partialIdentity},
      {"ORC Club by the boat", CertificateSearchKind::OrcClub, u"1234"_qs, byBoat},
  };
  store->Setkey(u"M 1", u"Imsbrief_nat", 0, 0, u"GER"_qs);
  store->Setkey(u"M 1", u"Imsbrief_fileID", 0, 0, u"GER10001"_qs);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the number changes per case; the nation and file ID written before the loop stay.
    store->Setkey(u"M 1", u"Imsbrief_certnr", 0, 0, c.certNo);
    const RMSSearchCriteria criteria = SearchCriteriaOfEntry(*store, u"M 1", c.kind);
    EXPECT_EQ(criteria.nat, c.expected.nat);
    EXPECT_EQ(criteria.fileId, c.expected.fileId);
    EXPECT_EQ(criteria.certNo, c.expected.certNo);
    EXPECT_EQ(criteria.sailNo, c.expected.sailNo);
    EXPECT_EQ(criteria.name, c.expected.name);
    EXPECT_EQ(criteria.boatClass, c.expected.boatClass);
  }
}

TEST_F(EntryHandOver, FurtherChosenCertificatesBecomeNewEntries) {
  test::RmsCertificate club;
  club.kind = u"CLUB"_qs;
  club.sail = u"AUT-77"_qs;
  club.name = u"Blauer Peter"_qs;
  // The new entry takes the next id after M 1. Its sail AUT-77 is split into nation AUT and sail
  // number 77, the CLUB kind makes it a club certificate, and its date is stored as
  // year-month-day.
  const QStringList ids = ApplyRMSLinesAsNewEntries(*store, {test::RmsLine(club)});
  ASSERT_EQ(ids, QStringList{u"M 2"_qs});
  EXPECT_EQ(store->Getkey(u"M 2", u"Nation"), u"AUT");
  EXPECT_EQ(store->Getkey(u"M 2", u"SegelNr"), u"77");
  EXPECT_EQ(store->Getkey(u"M 2", u"Bootsname"), u"Blauer Peter");
  EXPECT_EQ(store->GetCertificateType(u"M 2"), certificateType::_ClubCertificate);
  EXPECT_EQ(store->Getkey(u"M 2", u"Imsbrief_datum"), u"2016-03-03 10:11:12");
}

}  // namespace
}  // namespace trg::core
