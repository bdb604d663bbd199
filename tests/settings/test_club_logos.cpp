// The installation's club data and list logos in trg.ini, the logo size
// text and the JPEG size reader over hand-made marker sequences (the
// window tests add files that Qt's own JPEG writer made).
#include "core/settings/club_data.h"
#include "core/settings/jpeg_size.h"
#include "core/settings/logo_settings.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// Builds one JPEG segment: 0xFF, the marker, a big-endian length that counts its own two bytes
// plus the payload, then the payload; a 14-byte payload gives length 16, written 0x00 0x10.
QByteArray segment(char marker, const QByteArray& payload) {
  const int length = static_cast<int>(payload.size()) + 2;
  return QByteArray("\xFF", 1) + marker + char(length >> 8) + char(length & 0xFF) + payload;
}

// A frame header: precision 8, height, width, one component.
QByteArray frame(char marker, int width, int height) {
  // Height comes before width, each as two big-endian bytes (320 is 0x01 0x40); nine payload bytes
  // make a 13-byte segment.
  const char payload[] = {8, char(height >> 8), char(height & 0xFF), char(width >> 8), char(width & 0xFF), 1, 1, 0x11,
                          0};
  return segment(marker, QByteArray(payload, sizeof payload));
}

const QByteArray kStart("\xFF\xD8", 2);
const QByteArray kApp0 = segment('\xE0', QByteArray("JFIF\0\1\1\0\0\1\0\1\0\0", 14));

TEST(JpegPictureSize, ReadsTheFrameHeader) {
  struct Case {
    const char* name;
    QByteArray bytes;
    std::optional<QSize> size;
  };
  // Only the C0 and C1 frames give a size: a C2 frame alone gives none, and one before a C0 frame
  // is passed over. kApp0.mid(1) drops its own leading 0xFF, so the reader must skip the three
  // 0xFF fill bytes; 0x01 and 0xD3 carry no length, so none may be read after them.
  const Case cases[] = {
      {"baseline", kStart + kApp0 + frame('\xC0', 320, 200), QSize(320, 200)},
      {"extended", kStart + kApp0 + frame('\xC1', 4000, 3000), QSize(4000, 3000)},
      {"fill bytes before a marker", kStart + QByteArray("\xFF\xFF\xFF", 3) + kApp0.mid(1) + frame('\xC0', 16, 9),
       QSize(16, 9)},
      {"markers without length", kStart + QByteArray("\xFF\x01\xFF\xD3", 4) + frame('\xC0', 64, 48), QSize(64, 48)},
      {"progressive only", kStart + kApp0 + frame('\xC2', 320, 200), std::nullopt},
      {"progressive before baseline", kStart + frame('\xC2', 1, 1) + frame('\xC0', 80, 60), QSize(80, 60)},
      {"truncated in the frame header", (kStart + kApp0 + frame('\xC0', 320, 200)).chopped(7), std::nullopt},
      {"truncated in a segment", (kStart + kApp0).chopped(3), std::nullopt},
      {"only the start marker", kStart, std::nullopt},
      {"a segment length below 2", kStart + QByteArray("\xFF\xE1\x00\x00", 4) + frame('\xC0', 8, 8), std::nullopt},
      {"no marker after a segment", kStart + kApp0 + QByteArray("\x00", 1) + frame('\xC0', 8, 8), std::nullopt},
      {"PNG", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), std::nullopt},
      {"empty", QByteArray(), std::nullopt},
  };
  // A length of 0, or 0x00 where 0xFF belongs, ends the search with no size although a valid frame
  // follows; chopping 7 bytes leaves 6 of the 13 frame bytes, cutting into the height.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(JpegPictureSize(c.bytes), c.size);
  }
  // The path overload reads a file; a path that does not exist gives no size rather than an error.
  EXPECT_EQ(JpegPictureSize(QStringLiteral("/no/such/logo.jpg")), std::nullopt);
}

TEST(LogoSettings, SizeTextInKilobytes) {
  struct Case {
    qint64 bytes;
    const char* text;
  };
  // Sizes are thousands of bytes, rounded to the nearest with exact halves going to the even
  // number (1500 to 2, 2500 to 2, 3500 to 4) and never below 1, so 0 and 999 both show 1.
  const Case cases[] = {{0, "1"},    {999, "1"},  {1000, "1"}, {1499, "1"}, {1500, "2"},
                        {1501, "2"}, {2500, "2"}, {3500, "4"}, {2499, "2"}, {123456, "123"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(LogoSizeText(c.bytes), QLatin1String(c.text));
  }
}

class LogoTabs : public ::testing::Test {
 protected:
  test::TempFolder folder;
  // Declared after folder, so folder exists when its path is taken for trg.ini.
  IniFile trgIni{folder.path(QStringLiteral("trg.ini"))};

  QString logo(const QString& name, const QByteArray& bytes) {
    folder.write(name, bytes);
    return folder.path(name);
  }
};

TEST_F(LogoTabs, AnExistingLogoShowsItsOwnSize) {
  const QString path =
      logo(QStringLiteral("club.jpg"), kStart + kApp0 + frame('\xC0', 240, 120) + QByteArray(1500, '\0'));
  ASSERT_FALSE(trgIni.writeString(QStringLiteral("Logos"), QStringLiteral("links"), path));
  ASSERT_FALSE(trgIni.writeInteger(QStringLiteral("Logos"), QStringLiteral("BreiteLol"), 50));
  // Tab 1 reads links and BreiteLol; tab 0 below uses oben, BreiteLo and Zoomo, and tab 3 uses
  // unten, BreiteLu and ZoomU.
  const LogoTab tab = ReadLogoTab(trgIni, 1);
  EXPECT_EQ(tab, (LogoTab{path, QStringLiteral("240"), QStringLiteral("120"), 100, QStringLiteral("2"), false, true}));
}

TEST_F(LogoTabs, AMissingLogoKeepsItsStoredSize) {
  ASSERT_FALSE(
      trgIni.writeString(QStringLiteral("Logos"), QStringLiteral("oben"), folder.path(QStringLiteral("weg.jpg"))));
  ASSERT_FALSE(trgIni.writeInteger(QStringLiteral("Logos"), QStringLiteral("BreiteLo"), 300));
  ASSERT_FALSE(trgIni.writeInteger(QStringLiteral("Logos"), QStringLiteral("Zoomo"), 50));
  const LogoTab tab = ReadLogoTab(trgIni, 0);
  EXPECT_TRUE(tab.missing);
  EXPECT_EQ(tab.width, QString());
  EXPECT_EQ(tab.sizeText, QString());
  EXPECT_EQ(tab.zoom, 50);
  // With the file gone, width and size text are empty, so writing the tab back leaves BreiteLo at
  // 300 and writes no HoeheLo.
  ASSERT_FALSE(WriteLogoTab(trgIni, 0, tab));
  EXPECT_EQ(trgIni.readInteger(QStringLiteral("Logos"), QStringLiteral("BreiteLo"), 0), 300);
  EXPECT_EQ(trgIni.readInteger(QStringLiteral("Logos"), QStringLiteral("HoeheLo"), 0), 0);  // never written
}

TEST_F(LogoTabs, ChooseAndClear) {
  const QString baseline = logo(QStringLiteral("a.jpg"), kStart + kApp0 + frame('\xC0', 300, 100));
  const QString progressive =
      logo(QStringLiteral("p.jpg"), kStart + kApp0 + frame('\xC2', 640, 480) + QByteArray(2500, '\0'));
  // a.jpg is 2 + 18 + 13 = 33 bytes, shown as the minimum "1".
  LogoTab tab = ChooseLogo(LogoTab{}, baseline);
  EXPECT_EQ(tab,
            (LogoTab{baseline, QStringLiteral("300"), QStringLiteral("100"), 100, QStringLiteral("1"), false, true}));
  // A picture without a size leaves the fields as they were.
  tab = ChooseLogo(tab, progressive);
  // p.jpg is 33 + 2500 = 2533 bytes, so only the path and the size text "3" change.
  EXPECT_EQ(
      tab, (LogoTab{progressive, QStringLiteral("300"), QStringLiteral("100"), 100, QStringLiteral("3"), false, true}));
  // An empty path, as from a cancelled choice, empties the path and flips both flags but keeps the
  // other fields.
  const LogoTab cancelled = ChooseLogo(tab, QString());
  EXPECT_EQ(cancelled,
            (LogoTab{QString(), QStringLiteral("300"), QStringLiteral("100"), 100, QStringLiteral("3"), true, false}));
  const LogoTab cleared = ClearLogo(tab);
  EXPECT_EQ(cleared, (LogoTab{QString(), QString(), QString(), 100, QStringLiteral("3"), false, false}));
  ASSERT_FALSE(trgIni.writeInteger(QStringLiteral("Logos"), QStringLiteral("BreiteLu"), 77));
  // The empty width leaves BreiteLu at 77, while unten is written empty (the "-" default is not
  // returned) and ZoomU gets 100.
  ASSERT_FALSE(WriteLogoTab(trgIni, 3, cleared));
  EXPECT_EQ(trgIni.readInteger(QStringLiteral("Logos"), QStringLiteral("BreiteLu"), 0), 77);
  EXPECT_EQ(trgIni.readString(QStringLiteral("Logos"), QStringLiteral("unten"), QStringLiteral("-")), QString());
  EXPECT_EQ(trgIni.readInteger(QStringLiteral("Logos"), QStringLiteral("ZoomU"), 0), 100);
}

TEST(ClubData, ClosingWritesAllNineKeys) {
  test::TempFolder folder;
  const IniFile trgIni(folder.path(QStringLiteral("trg.ini")));
  folder.write(QStringLiteral("trg.ini"), "[Vereinsdaten]\r\nVerein=Alter Name\r\nStr=Seeweg 1\r\nTel=0711 123\r\n");
  // The name passed in replaces the stored Verein, and index 2 holds Str.
  const ClubData shown = ReadClubData(trgIni, QStringLiteral("SC Mühlsee"));
  EXPECT_EQ(shown[0], QStringLiteral("SC Mühlsee"));
  EXPECT_EQ(shown[2], QStringLiteral("Seeweg 1"));
  ASSERT_FALSE(WriteClubData(trgIni, shown));
  const QByteArray written = folder.read(QStringLiteral("trg.ini"));
  for (const ClubDataField& field : ClubDataFields()) {
    // The "\n" in front checks that each key starts a line of its own rather than appearing inside
    // another line.
    EXPECT_TRUE(written.contains("\n" + field.key.toUtf8() + "=")) << field.key.toString().toStdString();
  }
  EXPECT_EQ(trgIni.readString(QStringLiteral("Vereinsdaten"), QStringLiteral("Verein")), QStringLiteral("SC Mühlsee"));
  EXPECT_EQ(trgIni.readString(QStringLiteral("Vereinsdaten"), QStringLiteral("Tel")), QStringLiteral("0711 123"));
}

}  // namespace
}  // namespace trg::core
