// trg.ini: read and written key by key, keys without regard to case.
#include "core/store/ini_file.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// Section and key names are matched ignoring case. A missing key gives the default passed, and so
// does a missing section for readBool.
TEST(IniFile, ReadsAndWritesKeyByKeyIgnoringCase) {
  test::TempFolder folder;
  folder.write(QStringLiteral("trg.ini"), "[Files]\r\nActual=C:\\old.trg\r\n\r\n[FontSize]\r\nFaktor=12\r\n\r\n");
  const IniFile ini(folder.path(QStringLiteral("trg.ini")));
  EXPECT_EQ(ini.readString(QStringLiteral("files"), QStringLiteral("ACTUAL")), u"C:\\old.trg");
  EXPECT_EQ(ini.readInteger(QStringLiteral("FontSize"), QStringLiteral("Faktor"), 10), 12);
  EXPECT_EQ(ini.readInteger(QStringLiteral("FontSize"), QStringLiteral("Missing"), 10), 10);
  EXPECT_TRUE(ini.readBool(QStringLiteral("X"), QStringLiteral("Y"), true));

  // Writes return nothing on success and an error text on failure. The differently cased names
  // update the existing line, which keeps its spelling "[Files]" and "Actual".
  ASSERT_FALSE(ini.writeString(QStringLiteral("FILES"), QStringLiteral("actual"), QStringLiteral("/r/new.trg")));
  ASSERT_FALSE(ini.writeBool(QStringLiteral("Default"), QStringLiteral("LGruppe1"), false));
  // The new section Default is appended after the others with a blank line, and false is stored as
  // "0".
  EXPECT_EQ(folder.read(QStringLiteral("trg.ini")),
            QByteArray("[Files]\r\nActual=/r/new.trg\r\n\r\n[FontSize]\r\nFaktor=12\r\n\r\n"
                       "[Default]\r\nLGruppe1=0\r\n\r\n"));

  // Another program's change is seen at the next read: nothing is cached.
  folder.write(QStringLiteral("trg.ini"), "[Files]\r\nActual=/r/other.trg\r\n");
  // The same IniFile object sees the file written from outside.
  EXPECT_EQ(ini.readString(QStringLiteral("Files"), QStringLiteral("Actual")), u"/r/other.trg");
}

TEST(IniFile, ValuesKeepTheirTextAndLines) {
  test::TempFolder folder;
  const IniFile ini(folder.path(QStringLiteral("trg.ini")));
  ASSERT_FALSE(ini.writeString(QStringLiteral("Files"), QStringLiteral("1"), QStringLiteral("/home/jürgen/a.trg")));
  // ü is stored as the single byte \xFC, so this value is written in Windows-1252.
  EXPECT_EQ(folder.read(QStringLiteral("trg.ini")), QByteArray("[Files]\r\n1=/home/j\xFCrgen/a.trg\r\n\r\n"));
  // A name Windows-1252 cannot hold moves the file to UTF-8 instead of "?".
  ASSERT_FALSE(ini.writeString(QStringLiteral("Files"), QStringLiteral("2"), QStringLiteral("/home/łukasz/b.trg")));
  // After the file moves to UTF-8, the earlier value with ü still reads back unchanged.
  EXPECT_EQ(ini.readString(QStringLiteral("Files"), QStringLiteral("1")), u"/home/jürgen/a.trg");
  EXPECT_EQ(ini.readString(QStringLiteral("Files"), QStringLiteral("2")), u"/home/łukasz/b.trg");
  // A line break would split the INI line.
  ASSERT_FALSE(ini.writeString(QStringLiteral("Memo"), QStringLiteral("m"), QStringLiteral("a\r\nb=c")));
  // CR and LF each become a space, so "a\r\nb=c" reads back as "a  b=c" with two spaces.
  EXPECT_EQ(ini.readString(QStringLiteral("Memo"), QStringLiteral("m")), u"a  b=c");
}

TEST(IniFile, AFailedWriteIsReported) {
  test::TempFolder folder;
  // No folder along this path exists, so the write must fail, and its message names the file.
  const IniFile ini(folder.path(QStringLiteral("no/such/folder/trg.ini")));
  const auto error = ini.writeString(QStringLiteral("Files"), QStringLiteral("Actual"), QStringLiteral("x"));
  ASSERT_TRUE(error);
  EXPECT_TRUE(error->contains(u"trg.ini"));
}

}  // namespace
}  // namespace trg::core
