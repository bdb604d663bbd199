/*
 * Checks the file a series list goes to the portal in. Event lines are built from the regatta and
 * a list choice, and the Base64 of the page file follows them. The result is CRLF-ended bytes,
 * compared with a reference after decoding as Windows-1252. Further cases cover each refusal
 * before sending, how the account is stored in the regatta's master data, and the path the file is
 * saved under.
 */
#include "core/base/base64_text.h"
#include "core/base/codepages.h"
#include "core/publishing/portal_result.h"
#include "lists/list_test_support.h"

#include <gtest/gtest.h>

namespace trg::test {
namespace {

using core::PortalListChoice;

// A choice that is ready to send: a series list, grouped, one checked group, one discard, four
// starters and the given page. Each variant below changes one field to reach one refusal.
PortalListChoice seriesOfOneGroup(const QString& pageFile) {
  PortalListChoice choice;
  choice.seriesList = true;
  choice.grouped = true;
  choice.checkedGroups = {QStringLiteral("G 1;Yardstick <A> (Yardstick)")};
  choice.listName = QStringLiteral("Ergebnisliste");
  choice.listKind = QStringLiteral("Gesamtergebnis");
  choice.discards = 1;
  choice.starters = 4;
  choice.pageFile = pageFile;
  return choice;
}

TEST(PortalResult, FileMatchesItsReference) {
  RegattaBuilder regatta = resultsRegatta();
  regatta.set(u"G 1", u"Name", 1, 0, QStringLiteral("S-17"));
  regatta.master(u"Zentral_Vorschoter", QStringLiteral("2008"));
  regatta.master(u"Ranglistenpunkte", QStringLiteral("1,2"));
  TempFolder folder;
  // The page holds the byte 0xF6, which the file carries only inside the Base64 of the page's raw
  // bytes.
  folder.write(QStringLiteral("tempE.html"), QByteArray("<html>M\xF6we</html>"));
  const QStringList lines = core::PortalEventLines(regatta.store(), seriesOfOneGroup(folder.path(u"tempE.html"_qs)),
                                                   QDateTime(QDate(2026, 9, 20), QTime(17, 5, 9)));
  const std::optional<QByteArray> bytes = core::PortalResultFileBytes(lines, folder.path(u"tempE.html"_qs));
  ASSERT_TRUE(bytes);
  // There are nine CRLF line ends in all, the last one after the Base64 line.
  EXPECT_EQ(bytes->count("\r\n"), 9);
  EXPECT_TRUE(bytes->endsWith(QByteArray("<html>M\xF6we</html>").toBase64() + "\r\n"));
  // The bytes are decoded as Windows-1252 before they are compared with the reference text.
  expectMatchesReference(core::DecodeWindows1252(*bytes), QStringLiteral("portal-result.csv"), folder.path());

  // Not grouped: no Sid, the class is "Alle".
  PortalListChoice all = seriesOfOneGroup(QString());
  all.grouped = false;
  // The fourth line starts with an empty field, then Herbstpreis, then Alle in place of the class,
  // then the list name.
  EXPECT_TRUE(core::PortalEventLines(regatta.store(), all, QDateTime::currentDateTime())[3].startsWith(
      u";Herbstpreis;Alle;Ergebnisliste;"_qs));
  // A missing page gives no bytes at all.
  EXPECT_FALSE(core::PortalResultFileBytes(lines, folder.path(u"missing.html"_qs)));
}

TEST(PortalResult, SendingIsRefusedUntilEverythingIsThere) {
  TempFolder folder;
  folder.write(QStringLiteral("tempE.html"), QByteArray("<html></html>"));
  const QString page = folder.path(u"tempE.html"_qs);
  const core::PortalAccount account{u"club"_qs, u"secret"_qs, u"815"_qs};
  struct Case {
    const char* name;
    core::PortalAccount account;
    PortalListChoice choice;
    QString refusal;
  };
  PortalListChoice none = seriesOfOneGroup(page);
  none.starters = 0;
  PortalListChoice noPage = seriesOfOneGroup(folder.path(u"gone.html"_qs));
  PortalListChoice raceList = seriesOfOneGroup(page);
  raceList.seriesList = false;
  PortalListChoice twoGroups = seriesOfOneGroup(page);
  twoGroups.checkedGroups.append(u"G 2;Opti (Class)"_qs);
  // A password of two blanks counts as undefined, just like a missing login. The host passed in
  // appears in the refusals for a race list and for two groups.
  const Case cases[] = {
      {"ready", account, seriesOfOneGroup(page), QString()},
      {"blank password",
       {u"club"_qs, u"  "_qs, u"815"_qs},
       seriesOfOneGroup(page),
       u"Login oder Passwort nicht definiert!"_qs},
      {"no login",
       {QString(), u"secret"_qs, u"815"_qs},
       seriesOfOneGroup(page),
       u"Login oder Passwort nicht definiert!"_qs},
      {"no event",
       {u"club"_qs, u"secret"_qs, QString()},
       seriesOfOneGroup(page),
       u"Es gibt keine RaceOffice Event ID"_qs},
      {"no series built", account, none, u"Bitte zuerste eine Gesamtergebnisliste erzeugen!"_qs},
      {"no page", account, noPage, u"Ergebnisdatei existiert nicht! Bitte zuerst Ergebnis erzeugen."_qs},
      {"race list", account, raceList, u"Bitte wähle Gesamtergebnisliste für die Übertragung zu portal.example!"_qs},
      {"two groups", account, twoGroups,
       u"ACHTUNG: Es kann immer nur eine Wertungsgruppe gewählt werden für die Übertragung zu portal.example!"_qs},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const auto refusal = core::PortalSendRefusal(row.account, row.choice, u"portal.example"_qs);
    // When there is no refusal, the result compares as an empty string.
    EXPECT_EQ(refusal ? core::GermanText(*refusal) : QString(), row.refusal);
  }
  // The host is the URL without its scheme, port and path.
  EXPECT_EQ(core::PortalHost(u"https://portal.example:8443/ws"_qs), u"portal.example"_qs);
}

TEST(PortalResult, AccountIsStoredAsBase64AndTheEventIdAsItIs) {
  RegattaBuilder regatta(1);
  // Its Base64 holds "+", "/" and "=".
  const QString password = QStringLiteral("~~>?>>?");
  core::StorePortalLogin(regatta.store(), u"Club Ä"_qs);
  core::StorePortalPassword(regatta.store(), password);
  // The event id is stored as text, not as Base64, and reads back without its blanks.
  core::StorePortalEventId(regatta.store(), u" 815 "_qs);
  // The password is stored as Base64 at index 2 of TalvoUserName; the login uses index 1, as the
  // next test sets them.
  EXPECT_EQ(regatta.store().Getkey(u"STAMMDATEN", u"TalvoUserName", 2, 0), u"fn4+Pz4+Pw=="_qs);
  const core::PortalAccount account = core::ReadPortalAccount(regatta.store());
  EXPECT_EQ(account.login, u"Club Ä"_qs);
  EXPECT_EQ(account.password, password);
  EXPECT_EQ(account.eventId, u"815"_qs);
  EXPECT_EQ(
      core::PortalResultPath(u"/home/a"_qs, u"/r/Herbst.preis.trg"_qs, QDateTime(QDate(2026, 6, 13), QTime(14, 25, 1))),
      u"/home/a/RaceOffice/Herbst_20260613_142501.csv"_qs);
}

// A login or password typed into the file raw is no Base64 of a text: it
// reads as empty, and the send button says why instead of "not defined".
TEST(PortalResult, AnAccountStoredRawIsUnreadable) {
  const QString login = core::Base64EncodeText(u"club"_qs);
  const QString password = core::Base64EncodeText(u"secret"_qs);
  struct Case {
    const char* name;
    QString login;  // as stored
    QString password;
    bool unreadable;
    QString refusal;
  };
  const QString unreadable =
      u"Login oder Passwort ist gespeichert, aber nicht lesbar (nicht Base64-kodiert)! Bitte neu "
      u"eingeben."_qs;
  // Either raw value marks the account unreadable, and so does text that decodes to control
  // characters. With nothing stored, the account is only undefined.
  const Case cases[] = {
      {"both Base64", login, password, false, QString()},
      {"login raw", u"club"_qs, password, true, unreadable},
      {"password raw", login, u"secret"_qs, true, unreadable},
      {"raw text that reads as Base64 of control characters", login, u"AAAA"_qs, true, unreadable},
      {"nothing stored", QString(), QString(), false, u"Login oder Passwort nicht definiert!"_qs},
  };
  TempFolder folder;
  folder.write(QStringLiteral("tempE.html"), QByteArray("<html></html>"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RegattaBuilder regatta(1);
    regatta.set(u"STAMMDATEN", u"TalvoUserName", 1, 0, c.login);
    regatta.set(u"STAMMDATEN", u"TalvoUserName", 2, 0, c.password);
    // The event id is set so that only the login and password decide the refusal.
    regatta.set(u"STAMMDATEN", u"regatta", 1, 0, u"815"_qs);
    const core::PortalAccount account = core::ReadPortalAccount(regatta.store());
    EXPECT_EQ(account.unreadable, c.unreadable);
    const auto refusal =
        core::PortalSendRefusal(account, seriesOfOneGroup(folder.path(u"tempE.html"_qs)), u"portal.example"_qs);
    EXPECT_EQ(refusal ? core::GermanText(*refusal) : QString(), c.refusal);
  }
}

}  // namespace
}  // namespace trg::test
