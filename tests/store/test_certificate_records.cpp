// Certificate records: the shared text helpers, the IRC line reader, and
// copying ORC and IRC data sets into an entry.
#include "core/store/certificate_records.h"
#include "core/store/race_file.h"

#include "support/recording_services.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <optional>

namespace trg::core {
namespace {

// The leading letters count as a nation only when they form a recognised code: "gbr" is taken and
// upper-cased, while "ABC" and "X" are left in the number. Dashes and blanks between code and
// number are dropped, and both parts are trimmed. Text shorter than three letters or empty has no
// code.
TEST(CertificateTexts, SailNumberSplitsOffANationCode) {
  struct Case {
    const char* name;
    QString sailNumber;
    QString nation;
    QString rest;
  };
  const Case cases[] = {
      {"code and dash", QStringLiteral("GER-1234"), QStringLiteral("GER"), QStringLiteral("1234")},
      {"no code", QStringLiteral("X-99"), QString(), QStringLiteral("X-99")},
      {"code and blank", QStringLiteral("AUT 12"), QStringLiteral("AUT"), QStringLiteral("12")},
      {"several dashes and blanks", QStringLiteral("NED -- 7 "), QStringLiteral("NED"), QStringLiteral("7")},
      {"lower-case code", QStringLiteral("gbr123"), QStringLiteral("GBR"), QStringLiteral("123")},
      {"leading blanks of a column", QStringLiteral("  SUI 5  "), QStringLiteral("SUI"), QStringLiteral("5")},
      {"letters that are no code", QStringLiteral("ABC123"), QString(), QStringLiteral("ABC123")},
      {"code only", QStringLiteral("ITA"), QStringLiteral("ITA"), QString()},
      {"shorter than a code", QStringLiteral("GE"), QString(), QStringLiteral("GE")},
      {"empty", QString(), QString(), QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const NationAndSailNumber split = SplitSailNumber(c.sailNumber);
    EXPECT_EQ(split.nation, c.nation);
    EXPECT_EQ(split.sailNumber, c.rest);
  }
}

// The post code runs from the start of the text to the end of the first run of at least four
// digits. "Box 12, 6020 Innsbruck" therefore gives "Box 12, 6020", because "12" is too short to
// end it. Without such a run, the whole trimmed text is the town.
TEST(CertificateTexts, PostCodeEndsWithTheFirstRunOfFourDigits) {
  struct Case {
    const char* name;
    QString text;
    QString postCode;
    QString town;
  };
  const Case cases[] = {
      {"German address", QStringLiteral("80331 M\u00FCnchen"), QStringLiteral("80331"), QStringLiteral("M\u00FCnchen")},
      {"town only", QStringLiteral("Wien"), QString(), QStringLiteral("Wien")},
      {"country prefix", QStringLiteral("A-1010  Wien "), QStringLiteral("A-1010"), QStringLiteral("Wien")},
      {"short number first", QStringLiteral("Box 12, 6020 Innsbruck"), QStringLiteral("Box 12, 6020"),
       QStringLiteral("Innsbruck")},
      {"three digits are no post code", QStringLiteral("123 Main"), QString(), QStringLiteral("123 Main")},
      {"empty", QString(), QString(), QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PostCodeAndTown split = SplitPostCode(c.text);
    EXPECT_EQ(split.postCode, c.postCode);
    EXPECT_EQ(split.town, c.town);
  }
}

// Numbers are runs of digits and points, counted from 1. Letters and signs only separate runs, so
// "-7.5" gives "7.5". An n of 0, or one past the last run, gives an empty string.
TEST(CertificateTexts, NthNumberCountsRunsOfDigitsAndPoints) {
  struct Case {
    const char* name;
    QString text;
    int n;
    QString number;
  };
  const Case cases[] = {
      {"second of a series", QStringLiteral(" 612.3  540.1 498.0"), 2, QStringLiteral("540.1")},
      {"beyond the series", QStringLiteral("612.3 540.1"), 3, QString()},
      {"letters separate", QStringLiteral("12a34"), 2, QStringLiteral("34")},
      {"sign is a separator", QStringLiteral("-7.5"), 1, QStringLiteral("7.5")},
      {"zeroth", QStringLiteral("1 2"), 0, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NthNumberOfText(c.text, c.n), c.number);
  }
}

TEST(CertificateTexts, IrcLineFillsTheFieldsInOrder) {
  // The fields are comma-separated in a fixed order, starting with boat name, sail number,
  // certificate number, valid date, year and TCC. The category is the 23rd field. Each field is
  // trimmed, and the trailing CR does not end up in the last field.
  const IRCdatatype full = ReadIRCLine(
      QStringLiteral(" Blue Moon ,GBR 1234,C-77,31/12/2024,2024,1.023,E1,0.998,0.981,6,HF,180,10.5,3.4,1.9,2,"
                     "S1,A1,Solent,SSS,31,120,Cat 2,extra\r"));
  EXPECT_EQ(full.BoatName, u"Blue Moon");
  EXPECT_EQ(full.SailNo, u"GBR 1234");
  EXPECT_EQ(full.TCC, u"1.023");
  EXPECT_EQ(full.tccShortHanded, u"0.998");
  EXPECT_EQ(full.TCCNonspi, u"0.981");
  EXPECT_EQ(full.Category, u"Cat 2");  // a 24th field is ignored

  struct Case {
    const char* name;
    QString line;
    QString BoatName;
    QString SailNo;
    QString CertNo;
    QString Category;
  };
  // Missing trailing fields stay empty. A quoted field may hold commas, and a doubled quote inside
  // it becomes one quote. A quote that is never closed is kept as plain text. An unquoted ", "
  // still splits, which shifts every later field by one.
  const Case cases[] = {
      {"missing trailing fields", QStringLiteral("Wave,GER 5"), QStringLiteral("Wave"), QStringLiteral("GER 5"),
       QString(), QString()},
      {"empty line", QString(), QString(), QString(), QString(), QString()},
      {"quoted comma stays in its field", QStringLiteral("\"Foo, Bar\",FRA 9,\"say \"\"hi\"\"\""),
       QStringLiteral("Foo, Bar"), QStringLiteral("FRA 9"), QStringLiteral("say \"hi\""), QString()},
      {"unclosed quote is plain text", QStringLiteral("\"Foo,FRA 9"), QStringLiteral("\"Foo"), QStringLiteral("FRA 9"),
       QString(), QString()},
      {"unquoted comma splits", QStringLiteral("Foo, Bar,FRA 9"), QStringLiteral("Foo"), QStringLiteral("Bar"),
       QStringLiteral("FRA 9"), QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const IRCdatatype record = ReadIRCLine(c.line);
    EXPECT_EQ(record.BoatName, c.BoatName);
    EXPECT_EQ(record.SailNo, c.SailNo);
    EXPECT_EQ(record.CertNo, c.CertNo);
    EXPECT_EQ(record.Category, c.Category);
  }
}

// An ORC International data set with distinct values in every copied field.
RMSdatatype intlCertificate() {
  // Every copied field holds a distinct value so that each key checked below can only have come
  // from one field. The builder and the nsp series are given values that the tests expect not to
  // be stored.
  RMSdatatype c;
  c.nat = QStringLiteral("GER");
  c.certnr = QStringLiteral("123456");
  c.fileID = QStringLiteral("04400123");
  c.sailnumb = QStringLiteral("GER-1234");
  c.name = QStringLiteral("Seeadler");
  c.type_ = QStringLiteral("X-41");
  c.builder = QStringLiteral("Werft Nord");
  c.yr1999 = QStringLiteral("2008");
  c.club = QStringLiteral("NRV");
  c.owner = QStringLiteral("Hans Meyer");
  c.adrs1 = QStringLiteral("Hafenweg 1");
  // "24103 Kiel" is split into PLZ and Ort by SplitPostCode.
  c.adrs2 = QStringLiteral("24103 Kiel");
  // The first letter of the kind decides the certificate type; see
  // KindLetterDecidesWhetherValuesAreStored.
  c.c_type = QStringLiteral("INTL");
  c.d = QStringLiteral("R");
  c.crew = QStringLiteral("640");
  // Date and time are stored together only when both parse; see CertificateDateNeedsDateAndTime.
  c.dd_mm_yyyy = QStringLiteral("12.03.2023");
  c.hh_mm_ss = QStringLiteral("14:05:09");
  c.loa = QStringLiteral("12.50");
  c.da = QStringLiteral("1.5");
  c.gph = QStringLiteral("612.3");
  c.tmf = QStringLiteral("1.0123");
  c.ilcga = QStringLiteral("1.1");
  c.pltO = QStringLiteral("1.2");
  c.pldO = QStringLiteral("1.3");
  c.pltI = QStringLiteral("1.4");
  c.pldI = QStringLiteral("1.5");
  c.wl = QStringLiteral("801.1 702.2 650.3 620.4 600.5 590.6 585.7");
  c.ol = QStringLiteral("700.1 600.2 550.3 520.4 500.5 490.6 480.7");
  c.nsp = QStringLiteral("999.9 999.9 999.9 999.9 999.9 999.9 999.9");
  c.uangle = QStringLiteral("42.1 41.2 40.3 39.4 38.5 38.6 38.7");
  c.r150 = QStringLiteral("900.1 800.2 700.3 600.4 500.5 450.6 400.7");
  c.down = QStringLiteral("950.1 850.2 750.3 650.4 550.5 500.6 450.7");
  // The three triple numbers fill items 1 to 3 of segment 0. OTNLOW and OTNHIG are also stored on
  // their own, in segments 1 and 3.
  c.TriOff = QStringLiteral("0.971 0.998 1.012");
  c.TriIn = QStringLiteral("0.961 0.987 1.002");
  c.OTNLOW = QStringLiteral("0.971");
  c.OTNHIG = QStringLiteral("1.012");
  c.ITDMED = QStringLiteral("655.5");
  c.DHToD = QStringLiteral("620.1");
  c.DHToT = QStringLiteral("0.95");
  c.tmf_off = QStringLiteral("0.99");
  c.PLT2H = QStringLiteral("2.1");
  c.PLD2H = QStringLiteral("2.2");
  c.osn = QStringLiteral("630.9");
  c.referenceno = QStringLiteral("REF-9");
  c.cdl = QStringLiteral("10.25");
  c.NS_TOD = QStringLiteral("640.4");
  c.NS_TOT = QStringLiteral("0.94");
  c.GNSTOD = QStringLiteral("1.01");
  c.GDHTOT = QStringLiteral("1.04");
  return c;
}

class CertificateStore : public ::testing::Test {
 protected:
  // Each test starts from an empty race file; open can be called again to replace the store with
  // given content.
  void SetUp() override { open(QByteArray()); }

  void open(const QByteArray& content) {
    folder.write(QStringLiteral("regatta.trg"), content);
    // The reporter collects errors raised while the file is opened and edited, so tests can assert
    // that none occurred.
    store = TData_RaceFile::openDetached(folder.path(QStringLiteral("regatta.trg")), reporter).store;
    ASSERT_NE(store, nullptr);
  }

  // idx1 selects the segment and idx2 the item within it, both in entry "M 1".
  QString key(QStringView name, int idx1 = 0, int idx2 = 0) const { return store->Getkey(u"M 1", name, idx1, idx2); }

  // Returns the stored string with its separators, or "<absent>", so a missing key can be told
  // from an empty one.
  QString raw(QStringView name) const {
    const QString* value = store->document().value(u"M 1", name);
    return value == nullptr ? QStringLiteral("<absent>") : *value;
  }

  test::TempFolder folder;
  test::RecordingReporter reporter;
  std::unique_ptr<TData_RaceFile> store;
};

TEST_F(CertificateStore, OrcCertificateFillsAFreshEntry) {
  store->SetRMSDataToID(intlCertificate(), u"M 1");

  // The sail number "GER-1234" is split into Nation and SegelNr. The length comes from loa, and
  // the post code and town come from the second address line.
  const std::pair<QStringView, QString> identity[] = {
      {u"Nation", QStringLiteral("GER")},         {u"SegelNr", QStringLiteral("1234")},
      {u"Bootsname", QStringLiteral("Seeadler")}, {u"Bootsklasse", QStringLiteral("X-41")},
      {u"Bootslaenge", QStringLiteral("12.50")},  {u"ClubKz", QStringLiteral("NRV")},
      {u"Eigner", QStringLiteral("Hans Meyer")},  {u"Strasse", QStringLiteral("Hafenweg 1")},
      {u"PLZ", QStringLiteral("24103")},          {u"Ort", QStringLiteral("Kiel")},
  };
  for (const auto& [name, value] : identity) {
    SCOPED_TRACE(name.toString().toStdString());
    EXPECT_EQ(key(name), value);
  }

  EXPECT_EQ(store->GetCertificateType(u"M 1"), certificateType::_IMSCertificate);
  EXPECT_EQ(key(u"Imsbrief_YachtTyp"), u"R");
  EXPECT_EQ(key(u"Imsbrief_baujahr"), u"2008");
  EXPECT_EQ(key(u"Imsbrief_crwgt"), u"640");
  EXPECT_EQ(key(u"Imsbrief_gp"), u"612.3");
  EXPECT_EQ(key(u"Imsbrief_CDL"), u"10.25");
  EXPECT_EQ(key(u"Imsbrief_tmfoff"), u"0.99");
  EXPECT_EQ(key(u"Imsbrief_plt2h"), u"2.1");
  EXPECT_EQ(key(u"Imsbrief_referenceNo"), u"REF-9");
  // "12.03.2023" and "14:05:09" combine into "2023-03-12 14:05:09".
  EXPECT_EQ(key(u"Imsbrief_datum"), u"2023-03-12 14:05:09");

  // Seven-wind series go to items 1..7 of the first segment.
  EXPECT_EQ(raw(u"Imsbrief_HandicapWindwardLeeward"),
            QStringLiteral("\u00FE801.1\u00FE702.2\u00FE650.3\u00FE620.4\u00FE600.5\u00FE590.6\u00FE585.7"));
  EXPECT_EQ(key(u"Imsbrief_HandicapOlympic", 0, 7), u"480.7");
  EXPECT_EQ(key(u"Imsbrief_AngleVariableUp", 0, 1), u"42.1");
  EXPECT_EQ(key(u"Imsbrief_HandicapVariable150", 0, 4), u"600.4");
  EXPECT_EQ(key(u"Imsbrief_HandicapVariableRun", 0, 7), u"450.7");

  // Triple numbers: the series in the first segment, the details below.
  EXPECT_EQ(key(u"Imsbrief_TriNumOff", 0, 2), u"0.998");
  // Segment 1 holds OTNLOW and segment 3 holds OTNHIG, while TriNumIn's segment 5 holds ITDMED.
  EXPECT_EQ(key(u"Imsbrief_TriNumOff", 1, 0), u"0.971");
  EXPECT_EQ(key(u"Imsbrief_TriNumOff", 3, 0), u"1.012");
  EXPECT_EQ(key(u"Imsbrief_TriNumIn", 0, 3), u"1.002");
  EXPECT_EQ(key(u"Imsbrief_TriNumIn", 5, 0), u"655.5");
  // NS_TOD and NS_TOT go to segments 1 and 2 of the non-spinnaker key.
  EXPECT_EQ(key(u"Imsbrief_HandicapNonSpi", 1, 0), u"640.4");
  EXPECT_EQ(key(u"Imsbrief_HandicapNonSpi", 2, 0), u"0.94");
  // Segments are separated by U+00FF, so GNSTOD's value sits in segment 2 after two empty
  // segments.
  EXPECT_EQ(raw(u"GNSTOD"), QStringLiteral("\u00FF\u00FF1.01"));
  EXPECT_EQ(key(u"GDHTOT", 2, 0), u"1.04");

  // Data the scoring does not use stay out of the file.
  const QByteArray file = store->document().serialize();
  EXPECT_FALSE(file.contains("Werft Nord"));
  EXPECT_FALSE(file.contains("999.9"));
  EXPECT_TRUE(reporter.errors.isEmpty()) << reporter.errors.join(u'\n').toStdString();
}

TEST_F(CertificateStore, CertificateKeepsWhatTheEntryAlreadyHas) {
  // The entry has an identity of its own, but no SegelNr, Strasse or Ort.
  open(
      "[M 1]\r\nNation=AUT\r\nBootsname=Alte Liebe\r\nBootsklasse=Dehler 34\r\n"
      "PLZ=1010\r\nEigner=Eva Berg\r\n");
  store->SetRMSDataToID(intlCertificate(), u"M 1");
  EXPECT_EQ(key(u"Nation"), u"AUT");
  // Each identity field is filled only where the entry lacks it. SegelNr comes from the
  // certificate even though the entry's nation differs.
  EXPECT_EQ(key(u"SegelNr"), u"1234");
  EXPECT_EQ(key(u"Bootsname"), u"Alte Liebe");
  EXPECT_EQ(key(u"Bootsklasse"), u"Dehler 34");
  EXPECT_EQ(key(u"Eigner"), u"Eva Berg");
  EXPECT_EQ(key(u"Strasse"), u"Hafenweg 1");
  // Post code and town belong together: one of them set keeps both.
  EXPECT_EQ(key(u"PLZ"), u"1010");
  EXPECT_EQ(key(u"Ort"), u"");
  // The certificate's own nation is stored regardless of the entry's Nation.
  EXPECT_EQ(key(u"Imsbrief_nat"), u"GER");
}

TEST_F(CertificateStore, KindLetterDecidesWhetherValuesAreStored) {
  struct Case {
    const char* name;
    QString c_type;
    certificateType type;
  };
  const Case cases[] = {
      {"international", QStringLiteral("INTL"), certificateType::_IMSCertificate},
      {"double-handed letter", QStringLiteral("DH"), certificateType::_IMSCertificate},
      {"club in lower case", QStringLiteral("club"), certificateType::_ClubCertificate},
      {"blank before the letter", QStringLiteral(" C"), certificateType::_ClubCertificate},
      {"unknown letter", QStringLiteral("NS"), certificateType::_NoCertificate},
      {"empty", QString(), certificateType::_NoCertificate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reopens an empty file for each case, so that the stored values of an earlier kind cannot
    // satisfy a later case.
    open(QByteArray());
    RMSdatatype certificate = intlCertificate();
    certificate.c_type = c.c_type;
    store->SetRMSDataToID(certificate, u"M 1");
    EXPECT_EQ(store->GetCertificateType(u"M 1"), c.type);
    const bool stored = c.type != certificateType::_NoCertificate;
    EXPECT_EQ(key(u"Imsbrief_gp"), stored ? QStringLiteral("612.3") : QString());
    EXPECT_EQ(key(u"Bootsname"), u"Seeadler");  // identity is taken either way
  }
}

TEST_F(CertificateStore, CertificateWithoutKindLeavesTheOldOneAlone) {
  store->SetRMSDataToID(intlCertificate(), u"M 1");
  const QByteArray before = store->document().serialize();
  RMSdatatype unknown = intlCertificate();
  // An unknown kind together with a changed gph. The serialized bytes stay identical, so neither
  // the new gph nor anything else is written over the stored certificate.
  unknown.c_type = QStringLiteral("?");
  unknown.gph = QStringLiteral("500.0");
  store->SetRMSDataToID(unknown, u"M 1");
  EXPECT_EQ(store->document().serialize(), before);
}

TEST_F(CertificateStore, NewCertificateLeavesNothingOfTheOldOne) {
  store->SetRMSDataToID(intlCertificate(), u"M 1");
  RMSdatatype club;
  club.c_type = QStringLiteral("CLUB");
  club.gph = QStringLiteral("655.0");
  club.wl = QStringLiteral("820.0 720.0");
  // The club data set holds only a kind, a gph and a two-wind series, so each key it lacks tests
  // the removal of the first certificate's values.
  store->SetRMSDataToID(club, u"M 1");

  EXPECT_EQ(store->GetCertificateType(u"M 1"), certificateType::_ClubCertificate);
  EXPECT_EQ(key(u"Imsbrief_gp"), u"655.0");
  EXPECT_EQ(raw(u"Imsbrief_HandicapWindwardLeeward"), QStringLiteral("\u00FE820.0\u00FE720.0"));
  const QStringView cleared[] = {u"Imsbrief_nat",
                                 u"Imsbrief_datum",
                                 u"Imsbrief_TriNumOff",
                                 u"Imsbrief_HandicapNonSpi",
                                 u"GNSTOD",
                                 u"Imsbrief_HandicapVariableRun"};
  // Removed keys are absent from the entry, not kept with empty values.
  for (QStringView name : cleared) {
    SCOPED_TRACE(name.toString().toStdString());
    EXPECT_EQ(raw(name), u"<absent>");
  }
  // The boat name comes from the first certificate, which the entry already held, and a blank name
  // does not clear it.
  EXPECT_EQ(key(u"Bootsname"), u"Seeadler");
}

TEST_F(CertificateStore, CertificateDateNeedsDateAndTime) {
  struct Case {
    const char* name;
    QString date;
    QString time;
    QString stored;
  };
  const Case cases[] = {
      {"both", QStringLiteral("01.06.2024"), QStringLiteral("09:30:00"), QStringLiteral("2024-06-01 09:30:00")},
      {"date only", QStringLiteral("01.06.2024"), QString(), QString()},
      {"time only", QString(), QStringLiteral("09:30:00"), QString()},
      {"not a date", QStringLiteral("xx.06.2024"), QStringLiteral("09:30:00"), QString()},
  };
  // The same store is used in every case. The empty results therefore also show that a certificate
  // without a usable date removes the date stored by the case before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RMSdatatype certificate = intlCertificate();
    certificate.dd_mm_yyyy = c.date;
    certificate.hh_mm_ss = c.time;
    store->SetRMSDataToID(certificate, u"M 1");
    EXPECT_EQ(key(u"Imsbrief_datum"), c.stored);
  }
}

TEST_F(CertificateStore, IrcCertificateFillsItsKeysAndKeepsTheBoatName) {
  open("[M 1]\r\nBootsname=Alte Liebe\r\n");
  const IRCdatatype irc =
      ReadIRCLine(QStringLiteral("Blue Moon,GBR-1234,C77,31/12/2024,2024,1.023,E1,0.998,0.981,6,HF,180,10.5,3.4,1.9,2,"
                                 "S1,A1,Solent,SSS,31,120,Cat 2"));
  store->SetIRCDataToID(irc, u"M 1");

  // The nation and number come from splitting "GBR-1234", while IRCbrief_SailNo keeps the text
  // unsplit. The existing boat name is kept.
  EXPECT_EQ(key(u"Nation"), u"GBR");
  EXPECT_EQ(key(u"SegelNr"), u"1234");
  EXPECT_EQ(key(u"Bootsname"), u"Alte Liebe");
  const std::pair<QStringView, QString> certificate[] = {
      {u"IRCbrief_BoatName", QStringLiteral("Blue Moon")},
      {u"IRCbrief_SailNo", QStringLiteral("GBR-1234")},
      {u"IRCbrief_CertNo", QStringLiteral("C77")},
      {u"IRCbrief_ValidDate", QStringLiteral("31/12/2024")},
      {u"IRCbrief_CertYear", QStringLiteral("2024")},
      {u"IRCbrief_TCC", QStringLiteral("1.023")},
      {u"IRCbrief_E", QStringLiteral("E1")},
      {u"IRCbrief_Short_Handed", QStringLiteral("0.998")},
      {u"IRCbrief_TCCNonspi", QStringLiteral("0.981")},
      {u"IRCbrief_Crew", QStringLiteral("6")},
      {u"IRCbrief_HullFactor", QStringLiteral("HF")},
      {u"IRCbrief_DLR", QStringLiteral("180")},
      {u"IRCbrief_LOA", QStringLiteral("10.5")},
      {u"IRCbrief_Beam", QStringLiteral("3.4")},
      {u"IRCbrief_Draft", QStringLiteral("1.9")},
      {u"IRCbrief_Headsails", QStringLiteral("2")},
      {u"IRCbrief_SeriesDate", QStringLiteral("S1")},
      {u"IRCbrief_AgeDate", QStringLiteral("A1")},
      {u"IRCbrief_Racingarea", QStringLiteral("Solent")},
      {u"IRCbrief_SSSBaseValue", QStringLiteral("SSS")},
      {u"IRCbrief_STIX", QStringLiteral("31")},
      {u"IRCbrief_AVS", QStringLiteral("120")},
      {u"IRCbrief_Category", QStringLiteral("Cat 2")},
  };
  for (const auto& [name, value] : certificate) {
    SCOPED_TRACE(name.toString().toStdString());
    EXPECT_EQ(key(name), value);
  }
  // IRC data never touch the ORC kind.
  EXPECT_EQ(store->GetCertificateType(u"M 1"), certificateType::_NoCertificate);
}

TEST_F(CertificateStore, CertificateTypeReadsTheStoredVersion) {
  struct Case {
    const char* name;
    QString version;
    certificateType type;
  };
  const Case cases[] = {
      {"ORC International", QStringLiteral("IMS1.1"), certificateType::_IMSCertificate},
      {"ORC Club", QStringLiteral("ORC1.1"), certificateType::_ClubCertificate},
      {"not yet converted", QStringLiteral("V1.1"), certificateType::_NoCertificate},
      {"other case", QStringLiteral("ims1.1"), certificateType::_NoCertificate},
      {"none", QString(), certificateType::_NoCertificate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Writes the version to segment 0, item 0. Only exactly "IMS1.1" and "ORC1.1" are recognised,
    // and the comparison is case-sensitive.
    store->Setkey(u"M 1", u"Imsbrief_Version", 0, 0, c.version);
    EXPECT_EQ(store->GetCertificateType(u"M 1"), c.type);
  }
}

TEST_F(CertificateStore, OlderVersionIsConvertedOnOpen) {
  // Written after opening, "V1.1" gives no certificate, as the case above shows. Present in the
  // file when it is opened, it reads as ORC International.
  open("[M 1]\r\nImsbrief_Version=V1.1\r\n");
  EXPECT_EQ(store->GetCertificateType(u"M 1"), certificateType::_IMSCertificate);
}

// What the certificate editor starts from: the record of what an entry
// holds, applied again, changes nothing, whatever the entry holds.
TEST_F(CertificateStore, RecordOfAnEntryAppliedAgainChangesNothing) {
  struct Case {
    const char* name;
    QByteArray file;
    std::optional<RMSdatatype> certificate;
  };
  RMSdatatype club = intlCertificate();
  club.c_type = QStringLiteral("CLUB");
  club.wl = QStringLiteral("801.1 702.2 650.3");  // a short series: later winds stay empty
  // The last case holds stray certificate values but no kind, and the round trip must still leave
  // its bytes untouched.
  const Case cases[] = {
      {"ORC International", {}, intlCertificate()},
      {"ORC Club over an identity of its own",
       "[M 1]\r\nNation=AUT\r\nSegelNr=7\r\nBootsname=Alte Liebe\r\nPLZ=1010\r\n", club},
      {"no certificate, stray values", "[M 1]\r\nSegelNr=7\r\nImsbrief_gp=600\r\nImsbrief_CDL=9.5\r\n", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(c.file);
    if (c.certificate) {
      store->SetRMSDataToID(*c.certificate, u"M 1");
    }
    const QByteArray before = store->document().serialize();
    // The record read from the entry is applied back to the same entry, and the serialized bytes
    // must not change.
    store->SetRMSDataToID(store->GetRMSDataOfID(u"M 1"), u"M 1");
    EXPECT_EQ(store->document().serialize(), before);
  }
}

TEST(SeriesItems, JoinedSoThatEachNumberKeepsItsPlace) {
  struct Case {
    const char* name;
    QStringList items;
    QString joined;
  };
  // Items are joined with blanks, and trailing empty items are dropped. An empty item before a
  // number, or text that is not a number such as "1,5", becomes "0" so that later numbers keep
  // their place. Items are trimmed, and all-empty input gives an empty string.
  const Case cases[] = {
      {"numbers", {u"1.5"_qs, u"2"_qs, u"3"_qs}, u"1.5 2 3"_qs},
      {"trailing empties dropped", {u"1"_qs, u"2"_qs, {}, {}}, u"1 2"_qs},
      {"an empty before a number", {u"1"_qs, {}, u"3"_qs}, u"1 0 3"_qs},
      {"text before a number", {u"abc"_qs, u"1,5"_qs, u"3"_qs}, u"0 0 3"_qs},
      {"blanks around", {u" 612.3"_qs, u" 0"_qs}, u"612.3 0"_qs},
      {"nothing", {{}, {}}, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(JoinSeriesItems(c.items), c.joined);
  }
}

}  // namespace
}  // namespace trg::core
