// Setkeys, the batch write: every sequence of writes leaves the file, the
// change flags and the reported misuse exactly as Setkey for each write in
// turn does.
#include "core/store/race_file.h"

#include "support/recording_services.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace trg::core {
namespace {

constexpr char kRegatta[] =
    "[STAMMDATEN]\r\nanzahl_wettfahrten=4\r\n"
    "[M 1]\r\nSegelNr=7\r\nImsbrief_HandicapOlympic=1.5\xFE\x32\r\nTeilnahme=\xFF\xFE\x4E\r\n"
    "Wertungsgruppen=\xFFG 1\r\n"
    // Items with blanks at their ends, as older files hold them: which item
    // is the value's last decides what the storing trims.
    "Notiz=x \xFE y \xFF z \xFE\xFE\r\nBootslaenge=1 \xFE 2\xFF\xFE 3 \r\n";

class RaceFileBatch : public ::testing::Test {
 protected:
  // The same regatta opened twice: one store takes the writes as a batch,
  // the other one by one.
  void SetUp() override {
    batchReporter.errors.clear();
    singleReporter.errors.clear();
    batch = open(QStringLiteral("batch"));
    single = open(QStringLiteral("single"));
  }

  std::unique_ptr<TData_RaceFile> open(const QString& name) {
    const QString file = name + QStringLiteral(".trg");
    folder.write(file, QByteArray(kRegatta));
    return TData_RaceFile::openDetached(folder.path(file), name == u"batch" ? batchReporter : singleReporter).store;
  }

  void expectSameAfter(QStringView id, const std::vector<KeyWrite>& writes) {
    batch->Setkeys(id, writes);
    for (const KeyWrite& write : writes) {
      single->Setkey(id, write.key, write.idx1, write.idx2, write.value);
    }
    EXPECT_EQ(batch->document().serialize(), single->document().serialize());
    EXPECT_EQ(batch->IsChanged(), single->IsChanged());
    EXPECT_EQ(batch->IsChangedSinceLastFlush(), single->IsChangedSinceLastFlush());
    EXPECT_EQ(batchReporter.errors, singleReporter.errors);
  }

  test::TempFolder folder;
  test::RecordingReporter batchReporter, singleReporter;
  std::unique_ptr<TData_RaceFile> batch, single;
};

TEST_F(RaceFileBatch, LeavesTheFileAsWritesOneByOne) {
  struct Case {
    const char* name;
    const char16_t* id;
    std::vector<KeyWrite> writes;
  };
  const std::vector<Case> cases = {
      {"items of one key", u"M 1", {{u"Zielzeit", 3, 0, u"10:00:00"_qs}, {u"Zielzeit", 1, 0, u"09:00:00"_qs}}},
      {"an item set and cleared again", u"M 1", {{u"Zielzeit", 4, 0, u"10:00:00"_qs}, {u"Zielzeit", 4, 0, QString()}}},
      {"number keys read a comma as a point before the next item",
       u"M 1",
       {{u"Imsbrief_HandicapOlympic", 0, 1, u"1,75"_qs},
        {u"Imsbrief_HandicapOlympic", 0, 1, u"1.75"_qs},
        {u"Imsbrief_HandicapOlympic", 0, 3, u"2'5"_qs}}},
      {"escapes, separators and blanks",
       u"M 1",
       {{u"Notiz", 0, 0, u"#1 \t a\r\nb"_qs},
        {u"Bootsname", 0, 0, u" a\u00FFb\u00FEc "_qs},
        {u"Notiz", 0, 0, u"##"_qs}}},
      {"the default is stored empty", u"M 1", {{u"MitSpi", 0, 0, u"Y"_qs}, {u"Teilnahme", 0, 2, u"Y"_qs}}},
      {"no change leaves the flags unset", u"M 1", {{u"SegelNr", 0, 0, u"7"_qs}}},
      {"participation and groups rebuild the derived keys",
       u"M 1",
       {{u"Teilnahme", 1, 3, u"N"_qs}, {u"Wertungsgruppen", 2, 0, u"G 2"_qs}, {u"Teilnahme", 2, 1, u"N"_qs}}},
      {"a group taken away", u"M 1", {{u"Wertungsgruppen", 1, 0, QString()}}},
      {"a new entry",
       u"M 2",
       {{u"Nation", 0, 0, u"AUT"_qs}, {u"SegelNr", 0, 0, u"12"_qs}, {u"Teilnahme", 0, 1, u"N"_qs}}},
      {"the race count, then items of its races",
       u"STAMMDATEN",
       {{u"anzahl_wettfahrten", 0, 0, u"6"_qs}, {u"ausgesch_wf", 5, 0, u"x"_qs}}},
      {"misuse is reported and skipped",
       u"M 1",
       {{u"Nat+Segelnr", 0, 0, u"GER 1"_qs},
        {u"NoSuchKey", 0, 0, u"x"_qs},
        {u"Zielzeit", -1, 0, u"x"_qs},
        {u"SegelNr", 0, 0, u"8"_qs}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    expectSameAfter(c.id, c.writes);
  }
}

// Random writes over a few keys of both kinds with the characters that the
// storing changes: commas, apostrophes, "#", blanks, tabs and separators.
TEST_F(RaceFileBatch, RandomWritesLeaveTheSameFile) {
  const std::vector<QStringView> keys = {u"Zielzeit", u"Imsbrief_HandicapOlympic", u"Notiz", u"Teilnahme",
                                         u"Bootslaenge"};
  const QString alphabet = u"0123,.'# \tab\u00FE\u00FF"_qs;
  std::mt19937 random(45);
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    SetUp();
    std::vector<KeyWrite> writes;
    for (int n = 0; n < 30; ++n) {
      QString value;
      for (int length = static_cast<int>(random() % 5); length > 0; --length) {
        value += alphabet[static_cast<qsizetype>(random() % alphabet.size())];
      }
      writes.push_back(
          {keys[random() % keys.size()], static_cast<int>(random() % 3), static_cast<int>(random() % 4), value});
    }
    expectSameAfter(u"M 1", writes);
  }
}

}  // namespace
}  // namespace trg::core
