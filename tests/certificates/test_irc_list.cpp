// IRC certificate lists: reading a list file, the search passes, and what
// the entries window hands over and takes back.
#include "core/certificates/irc_list.h"

#include "support/certificate_files.h"
#include "support/recording_services.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

using test::IrcLine;

class IrcList : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.write(u"irc.csv"_qs, "BoatName,SailNo,CertNo,ValidDate,CertYear,TCC,E,ShortHanded\r\n" +
                                    IrcLine(u"Blue Moon"_qs, u"GBR1234"_qs, u"C1"_qs, u"1.023"_qs) +
                                    IrcLine(u"Red Sky"_qs, u"GBR 1"_qs, u"C2"_qs, u"0.998"_qs) + "\r\n" +
                                    IrcLine(u"Green Bay"_qs, u"GBR-12"_qs, u"C3"_qs, u"1.100"_qs) +
                                    IrcLine(u"Sea Gbr1"_qs, u"FRA 5"_qs, u"GBR-1"_qs, u"1.050"_qs));
    file = ReadIRCListFile(folder.path(u"irc.csv"_qs));
  }

  // The line numbers of what a search lists.
  QList<int> numbers(const std::vector<std::size_t>& found) const {
    QList<int> result;
    for (const std::size_t index : found) {
      // SearchIRCList returns indices into file.lines. Each line keeps its number in the file,
      // which counts the header and the empty line.
      result.append(file.lines[index].number);
    }
    return result;
  }

  test::TempFolder folder;
  IRCListFile file;
};

TEST_F(IrcList, AHeaderAndEmptyLinesAreLeftOut) {
  ASSERT_FALSE(file.error.has_value());
  EXPECT_EQ(numbers(SearchIRCList(file, {}, true)), (QList<int>{2, 3, 5, 6}));
  EXPECT_EQ(file.lines.front().record.BoatName, u"Blue Moon");
  EXPECT_EQ(file.lines.front().record.TCC, u"1.023");

  // Without a header the single line is kept, so the first line is dropped only when it is a
  // header.
  folder.write(u"plain.csv"_qs, IrcLine(u"Blue Moon"_qs, u"GBR1234"_qs, u"C1"_qs, u"1.023"_qs));
  EXPECT_EQ(ReadIRCListFile(folder.path(u"plain.csv"_qs)).lines.size(), 1u);
}

TEST_F(IrcList, ExactMatchesComeBeforeParts) {
  struct Case {
    const char* name;
    IRCSearchFields fields;
    QList<int> lines;
  };
  const Case cases[] = {
      {"sail number equal, then containing it", {.sailNo = u"GBR 1"_qs}, {3, 2, 5}},
      {"certificate number", {.certNo = u"c2"_qs}, {3}},
      {"boat name as a part", {.boatName = u"moon"_qs}, {2}},
      {"one text for all three, each line once",
       {.certNo = u"GBR1"_qs, .sailNo = u"GBR1"_qs, .boatName = u"GBR1"_qs},
       {6, 3, 2, 5}},
      {"nothing given lists every line", {}, {2, 3, 5, 6}},
      {"nothing found", {.sailNo = u"USA"_qs}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(numbers(SearchIRCList(file, c.fields)), c.lines);
  }
}

TEST(IrcListFile, ReadsUtf8OrWindows1252) {
  test::TempFolder folder;
  const QByteArray line = IrcLine(u"M\u00F6we"_qs, u"GER 1"_qs, u"C1"_qs, u"1.0"_qs);
  // One file starts with the UTF-8 byte order mark. In the other, the UTF-8 form of ö is replaced
  // by its single Windows-1252 byte. Both must give the same name.
  folder.write(u"utf8.csv"_qs, "\xEF\xBB\xBF" + line);
  folder.write(u"ansi.csv"_qs, QByteArray(line).replace("M\xC3\xB6we", "M\xF6we"));
  for (const QString& name : {u"utf8.csv"_qs, u"ansi.csv"_qs}) {
    SCOPED_TRACE(name.toStdString());
    const IRCListFile file = ReadIRCListFile(folder.path(name));
    ASSERT_EQ(file.lines.size(), 1u);
    EXPECT_EQ(file.lines.front().record.BoatName, u"M\u00F6we");
  }
  EXPECT_TRUE(ReadIRCListFile(folder.path(u"none.csv"_qs)).missing);
}

TEST(IrcHandOver, EntryFieldsGoToTheSearchAndFurtherLinesBecomeEntries) {
  test::TempFolder folder;
  folder.write(u"r.trg"_qs, QByteArray());
  test::RecordingReporter reporter;
  auto store = TData_RaceFile::openDetached(folder.path(u"r.trg"_qs), reporter).store;
  store->Setkey(u"M 1", u"Nation", 0, 0, u"GBR"_qs);
  store->Setkey(u"M 1", u"SegelNr", 0, 0, u"1234"_qs);
  store->Setkey(u"M 1", u"Bootsname", 0, 0, u"Blue Moon"_qs);
  store->Setkey(u"M 1", u"IRCbrief_CertNo", 0, 0, u"C1"_qs);
  // The sail field joins nation and sail number with a blank, so GBR and 1234 give "GBR 1234".
  const IRCSearchFields fields = IRCSearchFieldsOfEntry(*store, u"M 1");
  EXPECT_EQ(fields.certNo, u"C1");
  EXPECT_EQ(fields.sailNo, u"GBR 1234");
  EXPECT_EQ(fields.boatName, u"Blue Moon");

  // The line with sail GBR-77 becomes M 2. It takes its nation from the sail, its TCC from the
  // line, and CAT as category.
  const QStringList ids = ApplyIRCLinesAsNewEntries(
      *store, {QString::fromUtf8(IrcLine(u"Red Sky"_qs, u"GBR-77"_qs, u"C2"_qs, u"0.998"_qs))});
  ASSERT_EQ(ids, QStringList{u"M 2"_qs});
  EXPECT_EQ(store->Getkey(u"M 2", u"Nation"), u"GBR");
  EXPECT_EQ(store->Getkey(u"M 2", u"IRCbrief_TCC"), u"0.998");
  EXPECT_EQ(store->Getkey(u"M 2", u"IRCbrief_Category"), u"CAT");
}

TEST(IrcListPath, KeptInTrgIni) {
  test::TempFolder folder;
  const IniFile settings(folder.path(u"trg.ini"_qs));
  // A false return means the path was written, as the read-back and the TRG_IRCFile key show.
  ASSERT_FALSE(WriteIRCListPath(settings, u"/lists/irc.csv"_qs));
  EXPECT_EQ(ReadIRCListPath(settings), u"/lists/irc.csv");
  EXPECT_TRUE(folder.read(u"trg.ini"_qs).contains("TRG_IRCFile=/lists/irc.csv"));
}

}  // namespace
}  // namespace trg::core
