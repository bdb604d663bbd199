// trg.ini settings of the desktop program: recent files, window geometry,
// font size, language, the regatta file list.
#include "core/app/recent_files.h"
#include "core/app/regatta_file_list.h"
#include "core/app/window_geometry.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// All four slots are filled, so any push must drop the last.
const RecentFiles kFour = {QStringLiteral("/a.trg"), QStringLiteral("/b.trg"), QStringLiteral("/c.trg"),
                           QStringLiteral("/d.trg")};

TEST(RecentFiles, PushAndMoveToTop) {
  struct Case {
    const char* name;
    RecentFiles result;
    RecentFiles expected;
  };
  const Case cases[] = {
      {"push drops the fourth",
       PushRecentFile(kFour, QStringLiteral("/n.trg")),
       {QStringLiteral("/n.trg"), QStringLiteral("/a.trg"), QStringLiteral("/b.trg"), QStringLiteral("/c.trg")}},
      {"push of the first lists it twice",
       PushRecentFile(kFour, QStringLiteral("/a.trg")),
       {QStringLiteral("/a.trg"), QStringLiteral("/a.trg"), QStringLiteral("/b.trg"), QStringLiteral("/c.trg")}},
      {"push onto an empty list", PushRecentFile({}, QStringLiteral("/n.trg")), {QStringLiteral("/n.trg"), {}, {}, {}}},
      {"third to the top",
       MoveRecentFileToTop(kFour, 2),
       {QStringLiteral("/c.trg"), QStringLiteral("/a.trg"), QStringLiteral("/b.trg"), QStringLiteral("/d.trg")}},
      {"first stays", MoveRecentFileToTop(kFour, 0), kFour},
      {"outside changes nothing", MoveRecentFileToTop(kFour, 4), kFour},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.result, c.expected);
  }
}

TEST(RecentFiles, KeptInTrgIni) {
  test::TempFolder folder;
  const IniFile settings(folder.path(QStringLiteral("trg.ini")));
  EXPECT_EQ(ReadRecentFiles(settings), RecentFiles{});  // no trg.ini: all four items hidden
  // The write signals success by a false result; the read-back must then give the same four names.
  ASSERT_FALSE(WriteRecentFiles(settings, kFour));
  EXPECT_EQ(ReadRecentFiles(settings), kFour);
  // Entries are stored under [File] with keys counted from 1 and CRLF line ends.
  EXPECT_TRUE(folder.read(QStringLiteral("trg.ini")).contains("[File]\r\n1=/a.trg\r\n2=/b.trg\r\n"));
}

// Geometry is height, width, left, top and a fifth value that is passed through. A window ending
// past the work area's right edge gets full width at left 0; 480 + 800 = 1280 counts as past,
// since the area's last column is 1279. Likewise 400 + 600 = 1000 passes the bottom at 800 and
// gives full height at top 0. A negative left or top is only moved to the edge.
TEST(WindowGeometry, FitsTheWorkArea) {
  const QRect workArea(0, 0, 1280, 800);
  struct Case {
    const char* name;
    WindowGeometry stored;
    WindowGeometry expected;
  };
  const Case cases[] = {
      {"inside stays", {600, 800, 100, 50, 10}, {600, 800, 100, 50, 10}},
      {"beyond the right edge: full width", {600, 800, 900, 50, 10}, {600, 1280, 0, 50, 10}},
      {"exactly to the right edge: full width", {600, 800, 480, 50, 10}, {600, 1280, 0, 50, 10}},
      {"wider than the screen", {600, 2000, 0, 50, 10}, {600, 1280, 0, 50, 10}},
      {"left of the screen", {600, 800, -40, 50, 10}, {600, 800, 0, 50, 10}},
      {"below the bottom: full height", {600, 800, 100, 400, 10}, {800, 800, 100, 0, 10}},
      {"above the top", {600, 800, 100, -10, 10}, {600, 800, 100, 0, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FitToWorkArea(c.stored, workArea), c.expected);
  }
  // A work area beside a panel on the left.
  EXPECT_EQ(FitToWorkArea({600, 800, 10, 50, 10}, QRect(64, 0, 1216, 800)), (WindowGeometry{600, 800, 64, 50, 10}));
}

// A size below the window's minimum (a minimised window's strip, kept by an
// older version) is not restored; the other side and the place stay.
TEST(WindowGeometry, SizeBelowTheMinimumIsIgnored) {
  // The cases show a minimum of 500 wide and 400 high. A side below it is taken from current, so
  // 196 high becomes 600 and 160 wide becomes 900, while the place and the fifth value come from
  // stored.
  const WindowGeometry current{600, 900, 0, 0, 11};
  struct Case {
    const char* name;
    WindowGeometry stored;
    WindowGeometry expected;
  };
  const Case cases[] = {
      {"at the minimum stays", {400, 500, 30, 40, 9}, {400, 500, 30, 40, 9}},
      {"a minimised strip's height", {196, 700, 30, 40, 9}, {600, 700, 30, 40, 9}},
      {"too narrow", {450, 160, 30, 40, 9}, {450, 900, 30, 40, 9}},
      {"both", {30, 160, 30, 40, 9}, {600, 900, 30, 40, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IgnoreBelowMinimum(c.stored, current, 500, 400), c.expected);
  }
}

TEST(WindowGeometry, KeptUnderTheComponentName) {
  test::TempFolder folder;
  const IniFile settings(folder.path(QStringLiteral("trg.ini")));
  const WindowGeometry current{500, 700, 10, 20, 9};
  // With nothing stored yet, the current geometry comes back unchanged.
  EXPECT_EQ(ReadWindowGeometry(settings, QStringLiteral("TRGMain"), current), current);
  ASSERT_FALSE(WriteWindowGeometry(settings, QStringLiteral("TRGMain"), {600, 800, 30, 40, 11}));
  // The component name is matched ignoring case.
  EXPECT_EQ(ReadWindowGeometry(settings, QStringLiteral("trgmain"), current), (WindowGeometry{600, 800, 30, 40, 11}));
  // The height is kept in [ScreenHIGH] under the component name.
  EXPECT_TRUE(folder.read(QStringLiteral("trg.ini")).contains("[ScreenHIGH]\r\nTRGMain=600\r\n"));
}

TEST(FontSize, SliderPositionsAndStoredSize) {
  const int sizes[] = {7, 9, 11, 14, 18};
  for (int position = 1; position <= kFontSizePositions; ++position) {
    // Positions 1 to kFontSizePositions map to the five sizes and back.
    EXPECT_EQ(FontSizeOfSliderPosition(position), sizes[position - 1]);
    EXPECT_EQ(SliderPositionOfFontSize(sizes[position - 1]), position);
  }
  // A size between two steps, here 12, maps to position 3.
  EXPECT_EQ(SliderPositionOfFontSize(12), 3);

  test::TempFolder folder;
  const IniFile settings(folder.path(QStringLiteral("trg.ini")));
  // Without trg.ini the font size reads as 10, the scale window's size as 11 and the language
  // index as 0.
  EXPECT_EQ(ReadFontSize(settings), 10);
  EXPECT_EQ(FontSizeForScaleWindow(settings), 11);
  EXPECT_EQ(ReadLanguageIndex(settings), 0);
  struct Case {
    int stored;
    int scaleWindow;
  };
  // A stored size inside the slider's range, 12 or 18, reaches the scale window as stored; 6 and
  // 19 lie outside and give 11.
  for (const Case c : {Case{12, 12}, Case{6, 11}, Case{19, 11}, Case{18, 18}}) {
    SCOPED_TRACE(c.stored);
    ASSERT_FALSE(WriteFontSize(settings, c.stored));
    EXPECT_EQ(ReadFontSize(settings), c.stored);
    EXPECT_EQ(FontSizeForScaleWindow(settings), c.scaleWindow);
  }
  // "Faktor" 12: the slider shows position 3, which stands for 11.
  EXPECT_EQ(FontSizeOfSliderPosition(SliderPositionOfFontSize(12)), 11);
}

// The count is kept under TRG_Files and the names under TRG_Files0 onward. Writing three after
// five lowers the count to 3 but leaves the old TRG_Files4 holding /r/5.trg, so the reader must
// stop at the count rather than at the last key present.
TEST(RegattaFileList, RemovingLeavesOldKeysUnread) {
  test::TempFolder folder;
  const IniFile settings(folder.path(QStringLiteral("trg.ini")));
  EXPECT_TRUE(ReadRegattaFileList(settings).isEmpty());
  const QStringList five = {QStringLiteral("/r/1.trg"), QStringLiteral("/r/2.trg"), QStringLiteral("/r/3.trg"),
                            QStringLiteral("/r/4.trg"), QStringLiteral("/r/5.trg")};
  ASSERT_FALSE(WriteRegattaFileList(settings, five));
  EXPECT_EQ(ReadRegattaFileList(settings), five);
  const QStringList three = {QStringLiteral("/r/1.trg"), QStringLiteral("/r/3.trg"), QStringLiteral("/r/5.trg")};
  ASSERT_FALSE(WriteRegattaFileList(settings, three));
  EXPECT_EQ(ReadRegattaFileList(settings), three);
  EXPECT_EQ(settings.readInteger(QStringLiteral("TALVONG"), QStringLiteral("TRG_Files"), 0), 3);
  EXPECT_EQ(settings.readString(QStringLiteral("TALVONG"), QStringLiteral("TRG_Files4")), u"/r/5.trg");
}

TEST(RegattaFileList, HugeCountIsBounded) {
  test::TempFolder folder;
  folder.write(QStringLiteral("trg.ini"), "[TALVONG]\r\nTRG_Files=2000000000\r\nTRG_Files0=/r/1.trg\r\n");
  const QStringList files = ReadRegattaFileList(IniFile(folder.path(QStringLiteral("trg.ini"))));
  // A count of 2000000000 is bounded to kMaxRegattaFileListSize entries, with the one stored name
  // first.
  EXPECT_EQ(files.size(), kMaxRegattaFileListSize);
  EXPECT_EQ(files.front(), u"/r/1.trg");
}

}  // namespace
}  // namespace trg::core
