// The list language of trg.ini: what the "Sprache" command writes is read
// back, it leaves the program's own language alone, and a hand-edited value
// reads as German.
#include "core/app/window_geometry.h"
#include "core/lists/list_language.h"

#include "support/temp_folder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// The list language is kept under Language/ViewNeu, apart from the program's language index, and
// reads as German while trg.ini does not yet exist. The writes are checked with ASSERT_FALSE, so a
// false return means the write went through.
TEST(ListLanguage, TheChoiceIsStoredAndReadBack) {
  test::TempFolder folder;
  const IniFile trgIni(folder.path(QStringLiteral("trg.ini")));
  EXPECT_EQ(ReadListLanguage(trgIni), Language::German) << "no trg.ini yet";
  ASSERT_FALSE(WriteLanguageIndex(trgIni, 1));
  // English, German, English switches the stored value both ways. The program's index of 1 must
  // survive each switch, and the last English leaves 2 stored, as checked after the loop.
  for (const Language language : {Language::English, Language::German, Language::English}) {
    SCOPED_TRACE(static_cast<int>(language));
    ASSERT_FALSE(WriteListLanguage(trgIni, language));
    EXPECT_EQ(ReadListLanguage(trgIni), language);
    EXPECT_EQ(ReadLanguageIndex(trgIni), 1) << "the program's language is a key of its own";
  }
  EXPECT_EQ(trgIni.readString(QStringLiteral("Language"), QStringLiteral("ViewNeu")), u"2");
  EXPECT_EQ(ListLanguageChoices(), (QStringList{QStringLiteral("German (DE)"), QStringLiteral("English (EN)")}));
}

// Only the stored 2 reads as English. A 1, 0, 3, a letter or an empty value all read as German.
TEST(ListLanguage, AnyOtherStoredValueIsGerman) {
  struct Case {
    const char* stored;
    Language read;
  };
  const Case cases[] = {{"1", Language::German}, {"2", Language::English}, {"0", Language::German},
                        {"3", Language::German}, {"x", Language::German},  {"", Language::German}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    test::TempFolder folder;
    QFile file(folder.path(QStringLiteral("trg.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Written by hand with CRLF line ends, so the value reaches ReadListLanguage the way a
    // hand-edited trg.ini would hold it.
    file.write(QByteArray("[Language]\r\nViewNeu=") + c.stored + "\r\n");
    file.close();
    EXPECT_EQ(ReadListLanguage(IniFile(file.fileName())), c.read);
  }
}

}  // namespace
}  // namespace trg::core
