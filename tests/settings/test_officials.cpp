// The race officials table: the migration from the older single fields,
// counts that a damaged file gets wrong, and what writing leaves behind.
#include "core/settings/officials.h"

#include "settings/settings_fixture.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

using test::SettingsFile;

// Two rows: the race officer and the jury, with club and licence.
const QByteArray kTwoRows =
    "[STAMMDATEN]\r\norganisation=%1\xFF\xFEWettfahrtleiter\xFESchiedsgericht\xFF\xFE"
    "Karin\xFEHelmut\xFF\xFE"
    "Lechner\xFE"
    "Fr\xFChwirth\xFF\xFESCM\xFEYCL\xFF\xFEWL-2291\r\n";

// Puts the separator byte and the given count where %1 stands, so each test can store any count
// text before the same two rows.
QByteArray twoRowsCounted(const QByteArray& count) {
  QByteArray bytes = kTwoRows;
  return bytes.replace("%1", "\xFE" + count);
}

const Official kKarin{QStringLiteral("Wettfahrtleiter"), QStringLiteral("Karin"), QStringLiteral("Lechner"),
                      QStringLiteral("SCM"), QStringLiteral("WL-2291")};
// kHelmut has no licence, so his row ends after the club.
const Official kHelmut{QStringLiteral("Schiedsgericht"), QStringLiteral("Helmut"), QStringLiteral("Frühwirth"),
                       QStringLiteral("YCL"), QString()};

TEST(Officials, ReadsTheStoredRows) {
  SettingsFile file(twoRowsCounted("2"));
  EXPECT_EQ(ReadOfficials(file.store()), (std::vector<Official>{kKarin, kHelmut}));
}

TEST(Officials, ADamagedCountReadsOnlyTheRowsStored) {
  struct Case {
    const char* name;
    QByteArray count;
    std::vector<Official> rows;
  };
  // 2147483647 is the largest int, so it parses and reading stops at the two rows stored;
  // 99999999999 does not fit an int, and a negative count gives no rows.
  const Case cases[] = {
      {"largest integer", "2147483647", {kKarin, kHelmut}},
      {"count too large by far", "99999999999", {}},  // not an integer: no table, no older fields
      {"one row", "1", {kKarin}},
      {"negative", "-5", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SettingsFile file(twoRowsCounted(c.count));
    EXPECT_EQ(ReadOfficials(file.store()), c.rows);
  }
}

TEST(Officials, NeverMoreThanTheMaximum) {
  QByteArray names;
  // The count 9999 and kMaxOfficials + 20 names both exceed the cap, so reading returns exactly
  // kMaxOfficials rows.
  for (int row = 1; row <= kMaxOfficials + 20; ++row) {
    names += "\xFEName";
  }
  SettingsFile file(
      "[STAMMDATEN]\r\norganisation=\xFE"
      "9999\xFF\xFF\xFF" +
      names + "\r\n");
  EXPECT_EQ(ReadOfficials(file.store()).size(), static_cast<std::size_t>(kMaxOfficials));
}

TEST(Officials, RowsWithoutANameAreNotShown) {
  SettingsFile file;
  // The middle row has neither first nor last name, so reading back skips it and keeps the other
  // two in order.
  WriteOfficials(file.store(),
                 {kKarin, Official{QStringLiteral("Startschiff"), {}, {}, QStringLiteral("SCM"), {}}, kHelmut});
  EXPECT_EQ(ReadOfficials(file.store()), (std::vector<Official>{kKarin, kHelmut}));
}

TEST(Officials, OlderSingleFieldsBecomeTheTable) {
  SettingsFile file("[STAMMDATEN]\r\nwettfahrtleiter=Karin Lechner\r\nauswertung=Sabine Oberhuber\r\n");
  // Each older field becomes a row with its title as function and the whole text as last name.
  const std::vector<Official> expected{{QStringLiteral("Wettfahrtleiter"), {}, QStringLiteral("Karin Lechner"), {}, {}},
                                       {QStringLiteral("Auswertung"), {}, QStringLiteral("Sabine Oberhuber"), {}, {}}};
  const QByteArray before = file.store().document().serialize();
  EXPECT_EQ(ReadOfficials(file.store()), expected);
  EXPECT_EQ(file.store().document().serialize(), before);  // reading alone writes nothing
  // Migration writes the table with count 2 at (0, 1) and empties the older fields, which is why
  // emptying the table later cannot bring them back.
  MigrateOfficials(file.store());
  EXPECT_EQ(file.master(u"organisation", 0, 1), QStringLiteral("2"));
  EXPECT_EQ(file.master(u"wettfahrtleiter"), QString());
  EXPECT_EQ(ReadOfficials(file.store()), expected);
  // Emptied by the user, the table stays empty.
  WriteOfficials(file.store(), {});
  MigrateOfficials(file.store());
  EXPECT_EQ(ReadOfficials(file.store()), std::vector<Official>{});
}

TEST(Officials, MigrationLeavesAFileWithoutOfficialsUnchanged) {
  SettingsFile file;
  const QByteArray before = file.store().document().serialize();
  // With neither older fields nor a table there is nothing to move, and the serialized document
  // stays byte for byte the same.
  MigrateOfficials(file.store());
  EXPECT_EQ(file.store().document().serialize(), before);
  EXPECT_EQ(file.raw(u"organisation"), QString());
}

TEST(Officials, WritingAShorterTableLeavesNothingBehind) {
  SettingsFile file(twoRowsCounted("2"));
  WriteOfficials(file.store(), {kHelmut});
  // The whole stored value is compared, so any field of the former second row, or an empty
  // licence, left in it would fail.
  EXPECT_EQ(file.raw(u"organisation"), QStringLiteral("\u00FE1\u00FF\u00FESchiedsgericht\u00FF\u00FEHelmut\u00FF\u00FE"
                                                      "Frühwirth\u00FF\u00FEYCL"));
}

TEST(Officials, MoveStaysInsideTheTable) {
  struct Case {
    const char* name;
    int row;
    int step;
    bool moved;
    std::vector<Official> after;
  };
  const Case cases[] = {
      {"second up", 1, -1, true, {kHelmut, kKarin}}, {"first down", 0, 1, true, {kHelmut, kKarin}},
      {"first up", 0, -1, false, {kKarin, kHelmut}}, {"last down", 1, 1, false, {kKarin, kHelmut}},
      {"no row", -1, 1, false, {kKarin, kHelmut}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Official> rows{kKarin, kHelmut};
    // MoveOfficial swaps a row with the one step away only when both lie in the table and returns
    // whether it did; otherwise the rows stay as they were.
    EXPECT_EQ(MoveOfficial(rows, c.row, c.step), c.moved);
    EXPECT_EQ(rows, c.after);
  }
}

}  // namespace
}  // namespace trg::core
