// Certificate files: the fixed columns, the file reader, the identity that
// ties a line to an entry, and the list of files in trg.ini.
#include "core/certificates/rms_file.h"

#include "core/store/ini_file.h"
#include "support/certificate_files.h"
#include "support/recording_services.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// A line whose every column holds a character of its own, so a cut shows
// exactly which columns it took.
QString numberedColumns(int width) {
  QString line;
  for (int column = 1; column <= width; ++column) {
    // Column 1 holds U+0101 and column 1445 holds U+05A5; no two columns share a character.
    line += QChar(0x100 + column);
  }
  return line;
}

// Columns count from 1 and both ends are included, so columns(1, 3) is the first three characters.
QString columns(int first, int last) { return numberedColumns(last).sliced(first - 1, last - first + 1); }

TEST(RmsLine, FieldsAreCutAtTheirColumnsOverlapsIncluded) {
  struct Case {
    const char* name;
    QString RMSdatatype::*field;
    int first;
    int last;
  };
  // Fields may overlap. The gybe angles begin at 662 while the beat angles run to 668, the inshore
  // high's last column 1241 is the double-handed ToD's first, and CDL and DSPS share 1313. Each
  // field gets every column of its range, shared ones too.
  const Case cases[] = {
      {"nation", &RMSdatatype::nat, 1, 3},
      {"sail number", &RMSdatatype::sailnumb, 18, 29},
      {"certificate kind", &RMSdatatype::c_type, 257, 265},
      {"date", &RMSdatatype::dd_mm_yyyy, 273, 283},
      {"inshore PLT, far from its neighbours in the record", &RMSdatatype::pltI, 1255, 1260},
      {"beat angles", &RMSdatatype::uangle, 620, 668},
      {"gybe angles, starting inside the beat angles", &RMSdatatype::dangle, 662, 710},
      {"offshore triple numbers", &RMSdatatype::TriOff, 1194, 1217},
      {"their high value, inside them", &RMSdatatype::OTNHIG, 1210, 1217},
      {"inshore high, one column into the double-handed ToD", &RMSdatatype::ITNHIG, 1234, 1241},
      {"double-handed ToD", &RMSdatatype::DHToD, 1241, 1247},
      {"CDL", &RMSdatatype::cdl, 1306, 1313},
      {"DSPS, sharing the CDL's last column", &RMSdatatype::dsps, 1313, 1320},
      {"the last field", &RMSdatatype::GDHTOT, 1438, 1445},
  };
  // 1445 columns reach the end of GDHTOT, the last field.
  const RMSdatatype record = ReadRMSLine(numberedColumns(1445));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(record.*c.field, columns(c.first, c.last));
  }
}

TEST(RmsLine, AShortLineGivesShortOrEmptyFields) {
  struct Case {
    const char* name;
    int width;
    QString RMSdatatype::*field;
    QString expected;
  };
  // A field past the end of the line is empty, and a field the line ends inside keeps the part
  // that is present. A 1360-column line ends exactly with asym, and a 1444-column line stops one
  // short of GDHTOT.
  const Case cases[] = {
      {"a 2016 line ends with the sail areas", 1360, &RMSdatatype::asym, columns(1353, 1360)},
      {"after them nothing", 1360, &RMSdatatype::OTDLOW, QString()},
      {"a field the line ends inside", 1300, &RMSdatatype::referenceno, columns(1294, 1300)},
      {"a 2019 line lacks the last column", 1444, &RMSdatatype::GDHTOT, columns(1438, 1444)},
      {"an empty line", 0, &RMSdatatype::nat, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadRMSLine(numberedColumns(c.width)).*c.field, c.expected);
  }
}

TEST(RmsFile, SkipsTheHeaderAndReadsCodePage850) {
  test::TempFolder folder;
  test::RmsCertificate first;
  first.name = QStringLiteral("M\x94we");  // "ö" in code page 850
  test::RmsCertificate second;
  second.nat = QStringLiteral("SSF");  // not a nation, still a certificate
  second.certNo.clear();
  const QByteArray bytes = test::RmsFile({first, second});
  // The trailing CRLF after the last line must not add a third, empty line.
  folder.write(QStringLiteral("a.rms"), bytes + "\r\n");

  const RMSFileText file = ReadRMSFile(folder.path(QStringLiteral("a.rms")));
  ASSERT_FALSE(file.error.has_value());
  ASSERT_EQ(file.lines.size(), 2u);
  EXPECT_EQ(file.lines[0].number, 2);
  EXPECT_EQ(file.lines[1].number, 3);
  const RMSdatatype record = ReadRMSLine(file.line(file.lines[0]));
  EXPECT_EQ(record.name.trimmed(), QStringLiteral("Möwe"));
  EXPECT_EQ(file.line(file.lines[0]).size(), 1444);  // no CR left
  // The reader keeps the line with nation SSF as it is and does not check the nation.
  EXPECT_EQ(ReadRMSLine(file.line(file.lines[1])).nat, QStringLiteral("SSF"));
}

TEST(RmsFile, EveryLineEndEndsALine) {
  const QString line = test::RmsLine({});
  for (const char* end : {"\r\n", "\n", "\r"}) {
    SCOPED_TRACE(end);
    // Each pass builds header, line and line, with one kind of line end between them and none at
    // the close. The last line must have number 3 and come back without any line end.
    const QByteArray bytes = "header" + QByteArray(end) + line.toLatin1() + end + line.toLatin1();
    const RMSFileText file = ReadRMSText(bytes);
    ASSERT_EQ(file.lines.size(), 2u);
    EXPECT_EQ(file.lines[1].number, 3);
    EXPECT_EQ(file.line(file.lines[1]), line);
  }
}

TEST(RmsLine, DamagedLinesAreNamedAndSoundOnesPass) {
  struct Case {
    const char* name;
    int column;  // where `text` goes; 0 cuts the line after `text.size()` columns
    QString text;
    const char16_t* fault;  // a part of the reason; nullptr for a sound line
  };
  // A sound line may stop at 1360 columns, but 300 columns is too short. The GPH must be a number
  // from 0 to below 100000: 99999.9 and 0009999 pass, while 100000, 9999999, -5, nan and 1e308
  // fail. A decimal comma fails ilcga at 354, and a bad value in the wind row at 375 is quoted on
  // its own.
  const Case cases[] = {
      {"as published", 0, QString(1444, u' '), nullptr},
      {"a 2016 line that ends with the sail areas", 0, QString(1360, u' '), nullptr},
      {"cut at column 300", 0, QString(300, u' '), u"ends at column 300"},
      {"a GPH of letters", 340, u" abc.de"_qs, u"gph (columns 340-346) holds \"abc.de\""},
      {"a GPH not a number", 340, u"    nan"_qs, u"\"nan\""},
      {"a GPH beyond any handicap", 340, u"  1e308"_qs, u"\"1e308\""},
      {"a negative GPH", 340, u"     -5"_qs, u"\"-5\""},
      {"a huge GPH in digits", 340, u"9999999"_qs, u"\"9999999\""},
      {"a GPH just below the limit", 340, u"99999.9"_qs, nullptr},
      {"a GPH at the limit", 340, u" 100000"_qs, u"\"100000\""},
      {"a GPH after leading zeros", 340, u"0009999"_qs, nullptr},
      {"a word in a wind row", 375, u"801.1 70x.2"_qs, u"wl (columns 375-423) holds \"70x.2\""},
      {"a decimal comma", 354, u"  0,971"_qs, u"ilcga"},
      {"a day February does not have", 273, u"31 02 2026"_qs, u"date \"31 02 2026\""},
      {"a time no clock shows", 284, u"99:99:99"_qs, u"time \"99:99:99\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts from a published line of defaults; a column of 0 cuts the line instead of overwriting
    // it.
    QString line = test::RmsLine({});
    if (c.column == 0) {
      line = line.left(c.text.size());
    } else {
      test::PutAt(line, c.column, c.text);
    }
    const std::optional<QString> fault = RMSLineFault(line);
    if (c.fault == nullptr) {
      // The streamed text is evaluated only when the expectation fails, that is, only when fault
      // holds a value, so a sound line never reaches the dereference.
      EXPECT_FALSE(fault.has_value()) << fault->toStdString();
      continue;
    }
    ASSERT_TRUE(fault.has_value());
    // Only a part of the reason is checked, so any text around it passes.
    EXPECT_TRUE(fault->contains(QString::fromUtf16(c.fault))) << fault->toStdString();
  }
}

TEST(RmsFile, MissingAndUnreadableFilesGiveNoLines) {
  test::TempFolder folder;
  // A file that does not exist sets missing, while a folder passed as a file gives an error
  // instead; neither yields lines.
  const RMSFileText missing = ReadRMSFile(folder.path(QStringLiteral("none.rms")));
  EXPECT_TRUE(missing.missing);
  EXPECT_TRUE(missing.lines.empty());
  const RMSFileText folderAsFile = ReadRMSFile(folder.path());
  ASSERT_TRUE(folderAsFile.error.has_value());
  EXPECT_TRUE(folderAsFile.lines.empty());
}

TEST(RmsLine, DateIsReadByPosition) {
  struct Case {
    const char* name;
    QString date;
    QString time;
    bool reads;
  };
  // The date is taken by position, so dots read as well as blanks. The time is required, and an
  // impossible day or time gives no result.
  const Case cases[] = {
      {"blanks as published", QStringLiteral("03 03 2016"), QStringLiteral("10:11:12"), true},
      {"dots", QStringLiteral("03.03.2016"), QStringLiteral("10:11:12"), true},
      {"no time", QStringLiteral("03 03 2016"), QString(), false},
      {"a word", QStringLiteral("yesterday"), QStringLiteral("10:11:12"), false},
      {"a day February does not have", QStringLiteral("31 02 2026"), QStringLiteral("10:11:12"), false},
      {"a time no clock shows", QStringLiteral("03 03 2016"), QStringLiteral("99:99:99"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::RmsCertificate certificate;
    certificate.date = c.date;
    certificate.time = c.time;
    const std::optional<std::int64_t> seconds = CertificateSeconds(test::RmsLine(certificate));
    EXPECT_EQ(seconds.has_value(), c.reads);
    if (c.reads) {
      // 2016-03-03 is day 5175 after 2002-01-01.
      EXPECT_EQ(*seconds, 5175 * 86400 + 10 * 3600 + 11 * 60 + 12);
    }
  }
}

TEST(CertificateIdentity, LineAndEntryMatchByFileIdOrGermanNumber) {
  test::RmsCertificate german;
  german.fileId = QStringLiteral(" ger77 ");
  // The file ID is trimmed, upper-cased and joined to the nation, so " ger77 " gives GERGER77. A
  // German line also gets nation plus certificate number, GER1234, which the Austrian line below
  // does not.
  const RMSLineIdentity germanLine = IdentityOfRMSLine(test::RmsLine(german));
  EXPECT_EQ(germanLine.byFileId, QStringLiteral("GERGER77"));
  EXPECT_EQ(germanLine.byNumber, QStringLiteral("GER1234"));
  test::RmsCertificate austrian;
  austrian.nat = QStringLiteral("AUT");
  EXPECT_TRUE(IdentityOfRMSLine(test::RmsLine(austrian)).byNumber.isEmpty());

  test::TempFolder folder;
  folder.write(QStringLiteral("r.trg"), QByteArray());
  test::RecordingReporter reporter;
  auto store = TData_RaceFile::openDetached(folder.path(QStringLiteral("r.trg")), reporter).store;
  struct Case {
    const char* name;
    QString nat, fileId, certNo;
    std::optional<QString> identity;
  };
  // An entry's identity is nation plus file ID, upper-cased, so aut and a1 give AUTA1. Without a
  // file ID, only a German entry falls back to its number. Without a nation there is no identity.
  const Case cases[] = {
      {"nation and file ID", u"aut"_qs, u"a1"_qs, u"9"_qs, u"AUTA1"_qs},
      {"German with a number only", u"GER"_qs, {}, u"1234"_qs, u"GER1234"_qs},
      {"Austrian with a number only", u"AUT"_qs, {}, u"1234"_qs, std::nullopt},
      {"no nation", {}, u"A1"_qs, u"1234"_qs, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store->Setkey(u"M 1", u"Imsbrief_nat", 0, 0, c.nat);
    store->Setkey(u"M 1", u"Imsbrief_fileID", 0, 0, c.fileId);
    store->Setkey(u"M 1", u"Imsbrief_certnr", 0, 0, c.certNo);
    EXPECT_EQ(EntryCertificateIdentity(*store, u"M 1"), c.identity);
  }
}

TEST(RmsFileList, KeptInTrgIniWithABoundedCount) {
  test::TempFolder folder;
  const IniFile settings(folder.path(QStringLiteral("trg.ini")));
  // A false return means the list was written. The count and each path are stored under their own
  // keys, the second path under TRG_IMS1.
  ASSERT_FALSE(WriteRMSFileList(settings, {u"/a/x.rms"_qs, u"/a/y.rms"_qs}));
  EXPECT_EQ(ReadRMSFileList(settings), (QStringList{u"/a/x.rms"_qs, u"/a/y.rms"_qs}));
  EXPECT_TRUE(folder.read(QStringLiteral("trg.ini")).contains("TRG_IMSCount=2"));
  EXPECT_TRUE(folder.read(QStringLiteral("trg.ini")).contains("TRG_IMS1=/a/y.rms"));
  // A count far beyond the limit, written straight into the TALVONG section, is cut to
  // kMaxRMSFileListSize when read.
  ASSERT_FALSE(settings.writeString(u"TALVONG"_qs, u"TRG_IMSCount"_qs, u"2000000000"_qs));
  EXPECT_EQ(ReadRMSFileList(settings).size(), kMaxRMSFileListSize);
}

}  // namespace
}  // namespace trg::core
