// The certificate editor's record logic: the boat type table, the typed
// value conversions, and writing back over what the entry holds.
#include "core/certificates/certificate_editor.h"

#include "core/certificates/certificate_search.h"
#include "support/certificate_files.h"
#include "support/recording_services.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// The type is chosen from the first letter after leading blanks, in either case. Empty or unknown
// text counts as Cruiser, and each type is written back as its capital letter.
TEST(YachtTypes, FirstLetterCruiserRacerSportboat) {
  struct Case {
    QString stored;
    YachtType type;
    QString caption;
    QString written;
  };
  const Case cases[] = {
      {u"C"_qs, YachtType::Cruiser, u"Cruiser"_qs, u"C"_qs},
      {u"cruiser"_qs, YachtType::Cruiser, u"Cruiser"_qs, u"C"_qs},
      {u"R"_qs, YachtType::Racer, u"Racer"_qs, u"R"_qs},
      {u" racer"_qs, YachtType::Racer, u"Racer"_qs, u"R"_qs},
      {u"s"_qs, YachtType::Sportboat, u"Sportboat"_qs, u"S"_qs},
      {QString(), YachtType::Cruiser, u"Cruiser"_qs, u"C"_qs},
      {u"X"_qs, YachtType::Cruiser, u"Cruiser"_qs, u"C"_qs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.toStdString());
    EXPECT_EQ(YachtTypeOf(c.stored), c.type);
    EXPECT_EQ(YachtTypeCaption(c.type), c.caption);
    EXPECT_EQ(YachtTypeLetter(c.type), c.written);
  }
}

// DecimalPoint trims the text and turns a single comma into a dot. Fixed writes one decimal behind
// a blank, so 612,34 becomes 612.3, and None keeps the text with its blanks.
TEST(CertificateTexts, TypedValuesAreConverted) {
  struct Case {
    const char* name;
    QString typed;
    CertificateConversion conversion;
    QString written;
  };
  const Case cases[] = {
      {"decimal comma", u" 1,5 "_qs, CertificateConversion::DecimalPoint, u"1.5"_qs},
      {"decimal point stays", u"1.5"_qs, CertificateConversion::DecimalPoint, u"1.5"_qs},
      {"two commas stay", u"1,5,0"_qs, CertificateConversion::DecimalPoint, u"1,5,0"_qs},
      {"fixed: one decimal behind a blank", u"612,34"_qs, CertificateConversion::Fixed, u" 612.3"_qs},
      {"fixed: empty is 0", QString(), CertificateConversion::Fixed, u" 0"_qs},
      {"fixed: text stays", u"abc"_qs, CertificateConversion::Fixed, u" abc"_qs},
      {"none", u" Hans "_qs, CertificateConversion::None, u" Hans "_qs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ConvertCertificateText(c.typed, c.conversion), c.written);
  }
  // The row sum adds 1.5 + 2.25 = 3.75, skips the word and the empty cell, and shows 3,8
  // right-aligned in seven characters.
  EXPECT_EQ(CertificateRowSum({u"1,5"_qs, u"2.25"_qs, u"x"_qs, QString()}), u"    3,8");
  EXPECT_TRUE(IsCertificateCellText(u"1,5"_qs));
  EXPECT_TRUE(IsCertificateCellText(u"1.5"_qs));
  EXPECT_FALSE(IsCertificateCellText(u"1.5a"_qs));
}

class CertificateEditor : public ::testing::Test {
 protected:
  void SetUp() override { open(QByteArray()); }

  // Replaces store with r.trg reopened detached, holding the given content, so a test can start
  // again from other file contents.
  void open(const QByteArray& content) {
    folder.write(u"r.trg"_qs, content);
    store = TData_RaceFile::openDetached(folder.path(u"r.trg"_qs), reporter).store;
    ASSERT_NE(store, nullptr);
  }

  // An entry with an ORCint certificate from a file line, every value the
  // editor shows as it writes it (an empty table cell or allowance would be
  // written as 0), and values the editor does not show.
  void entryWithCertificate() {
    // The tests below expect this line to give the date 03.03.2016, the time 10:11:12, an ORCint
    // kind, a Racer type and the name Seeadler.
    ApplyRMSLine(*store, u"M 1", test::RmsLine({}));
    // Rows without a key are skipped; wind column w gets 600 + w with .5 added, which has one
    // decimal, so the editor writes it back unchanged.
    for (const CertificateEditorRow& row : CertificateEditorRows()) {
      for (int wind = 1; !row.key.isEmpty() && wind <= kCertificateWindCount; ++wind) {
        store->Setkey(u"M 1", row.key, 0, wind, QString::number(600 + wind) + u".5"_qs);
      }
    }
    for (const QStringView name :
         {u"Imsbrief_ilcga", u"Imsbrief_pldO", u"Imsbrief_pldI", u"Imsbrief_DHToD", u"Imsbrief_pld2h"}) {
      store->Setkey(u"M 1", name, 0, 0, u"650.5"_qs);
    }
    // These indices are not shown by the editor, so their values must survive writing back.
    store->Setkey(u"M 1", u"Imsbrief_TriNumOff", 0, 1, u"0.971"_qs);
    store->Setkey(u"M 1", u"Imsbrief_TriNumOff", 4, 0, u"655.5"_qs);
    store->Setkey(u"M 1", u"Imsbrief_HandicapNonSpi", 2, 0, u"0.94"_qs);
    store->Setkey(u"M 1", u"GDHTOT", 2, 0, u"1.04"_qs);
  }

  QString key(QStringView name, int idx1 = 0, int idx2 = 0) const { return store->Getkey(u"M 1", name, idx1, idx2); }

  test::TempFolder folder;
  test::RecordingReporter reporter;
  std::unique_ptr<TData_RaceFile> store;
};

// In both date formats the editor shows the date as day.month.year, and writing the unchanged
// values back leaves the serialized document exactly as it was.
TEST_F(CertificateEditor, OpeningAndClosingKeepsEveryKey) {
  struct Case {
    const char* name;
    QString dateFormat;
  };
  const Case cases[] = {{"day.month.year", u"dd.mm.yyyy"_qs}, {"year-month-day", u"yyyy-mm-dd"_qs}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(QByteArray());
    store->Setkey(u"STAMMDATEN", u"DateFormat", 0, 0, c.dateFormat);
    entryWithCertificate();
    const QByteArray before = store->document().serialize();
    const CertificateEditorValues values = ReadCertificateEditor(*store, u"M 1");
    EXPECT_EQ(values.date, u"03.03.2016");
    EXPECT_EQ(values.time, u"10:11:12");
    EXPECT_EQ(values.kind, CertificateKind::OrcInt);
    EXPECT_EQ(values.yachtType, YachtType::Racer);
    WriteCertificateEditor(*store, u"M 1", values);
    EXPECT_EQ(store->document().serialize(), before);
  }
}

// Typed commas become dots and GPH gets one decimal, so 600,06 becomes 600.1. The new date keeps
// the entry's time, empty or non-numeric wind cells become 0, and whole numbers gain .0.
TEST_F(CertificateEditor, EditsAreWrittenOverWhatTheEntryHolds) {
  entryWithCertificate();
  // The class key is set first, so the typed class must leave it as it is.
  store->Setkey(u"M 1", u"Bootsklasse", 0, 0, u"X-41"_qs);
  CertificateEditorValues values = ReadCertificateEditor(*store, u"M 1");
  values.fields[u"EditCrew"_qs] = u"1,5"_qs;
  values.fields[u"EditClass"_qs] = u"Dehler 34"_qs;
  values.fields[u"EditGPH"_qs] = u"600,06"_qs;
  values.yachtType = YachtType::Cruiser;
  values.kind = CertificateKind::OrcClub;
  values.date = u"05.04.2024"_qs;
  values.wind[0] = {u"500"_qs, QString(), u"abc"_qs, u"480,5"_qs, u"470"_qs, u"460"_qs, u"450"_qs};
  WriteCertificateEditor(*store, u"M 1", values);

  EXPECT_EQ(key(u"Imsbrief_crwgt"), u"1.5");
  EXPECT_EQ(key(u"Bootsklasse"), u"X-41");  // the entry's own class stays
  EXPECT_EQ(key(u"Imsbrief_gp"), u"600.1");
  EXPECT_EQ(key(u"Imsbrief_YachtTyp"), u"C");
  EXPECT_EQ(store->GetCertificateType(u"M 1"), certificateType::_ClubCertificate);
  EXPECT_EQ(key(u"Imsbrief_datum"), u"2024-04-05 10:11:12");
  const QStringList winds = {u"500.0"_qs, u"0"_qs, u"0"_qs, u"480.5"_qs, u"470.0"_qs, u"460.0"_qs, u"450.0"_qs};
  for (int wind = 1; wind <= 7; ++wind) {
    EXPECT_EQ(key(u"Imsbrief_HandicapWindwardLeeward", 0, wind), winds[wind - 1]) << wind;
  }
  EXPECT_EQ(key(u"Imsbrief_TriNumOff", 4, 0), u"655.5");
  EXPECT_EQ(key(u"GDHTOT", 2, 0), u"1.04");
}

TEST_F(CertificateEditor, WithoutAKindNoCertificateValueChanges) {
  // An entry with no certificate kind: its GPH has to stay 600, and no version key may be written.
  open("[M 1]\r\nSegelNr=7\r\nImsbrief_gp=600\r\n");
  CertificateEditorValues values = ReadCertificateEditor(*store, u"M 1");
  EXPECT_EQ(values.kind, CertificateKind::None);
  values.fields[u"EditGPH"_qs] = u"555"_qs;
  values.fields[u"EditBoatname"_qs] = u"Neu"_qs;
  WriteCertificateEditor(*store, u"M 1", values);
  EXPECT_EQ(key(u"Imsbrief_gp"), u"600");
  EXPECT_EQ(key(u"Imsbrief_Version"), QString());
  EXPECT_EQ(key(u"Bootsname"), u"Neu");  // an empty identity key is filled all the same
}

// Discarding clears the certificate keys, including length, radio and index 4 of TriNumOff, and
// sets the type to no certificate, while the boat name stays.
TEST_F(CertificateEditor, DiscardEmptiesTheCertificate) {
  entryWithCertificate();
  store->Setkey(u"M 1", u"Bootslaenge", 0, 0, u"12.5"_qs);
  store->Setkey(u"M 1", u"Ukw", 0, 0, u"16"_qs);
  DiscardCertificate(*store, u"M 1");
  EXPECT_EQ(store->GetCertificateType(u"M 1"), certificateType::_NoCertificate);
  for (const QStringView name : {u"Imsbrief_gp", u"Imsbrief_datum", u"Imsbrief_CDL", u"Bootslaenge", u"Ukw"}) {
    EXPECT_EQ(key(name), QString()) << name.toString().toStdString();
  }
  EXPECT_EQ(key(u"Imsbrief_TriNumOff", 4, 0), QString());
  EXPECT_EQ(key(u"Bootsname"), u"Seeadler");
}

}  // namespace
}  // namespace trg::core
