// Entry and group lists: filters, sort orders and their edge cases.
#include "core/store/race_file_lists.h"

#include "support/recording_services.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// Five entries in three groups; G 3 includes G 2.
const QByteArray kFleet =
    "[STAMMDATEN]\r\nanzahl_wettfahrten=4\r\n\r\n"
    "[G 1]\r\nName=Laser\r\nGruppenSortierkriterium=2\r\nRelStartzeit=\xFF"
    "00:00:00\r\n\r\n"
    "[G 2]\r\nName=Yardstick\r\nfreigabe=\xFFN\r\nRelStartzeit=\xFF"
    "00:05:00\r\n\r\n"
    "[G 3]\r\nName=Alle\r\nincludes=1\xFFG 2\r\nGruppenSortierkriterium=0\r\nRelStartzeit=\xFF"
    "00:00:00\r\n\r\n"
    "[M 1]\r\nSegelNr=100\r\nNation=AUT\r\nSteuermann=Max Bauer\r\nBootsklasse=Laser\r\nBootslaenge=4.2\r\n"
    "ClassesAssignedToYacht=G 1;\r\nParticipationsOfYacht=\xFFG 1\r\n\r\n"
    "[M 2]\r\nSegelNr=99\r\nNation=GER\r\nSteuermann=Anna Zeller\r\nBootsklasse=Laser\r\nBootslaenge=12\r\n"
    "ClassesAssignedToYacht=G 1;\r\nParticipationsOfYacht=\xFE\xFEN\xFFG 1\r\n\r\n"
    "[M 3]\r\nSteuermann=Zeller, Anna\r\nBootsklasse=J/70\r\nYardstick=98\r\nCatstick=\xFF"
    "620\xFF"
    "540\xFF"
    "500\r\n"
    "ClassesAssignedToYacht=G 2;\r\nParticipationsOfYacht=\xFFG 2\xFE\xFEN\r\n\r\n"
    "[M 4]\r\nSegelNr=7\r\nNation=AUT\r\nSteuermann=J\xFCrgen Gro\xDF\r\nBootsklasse=Pirat\r\nYardstick=112\r\n"
    "Catstick=\xFF"
    "580\xFF"
    "600\xFF"
    "610\r\n"
    "ClassesAssignedToYacht=G 2;G 1;\r\nParticipationsOfYacht=\xFFG 2\xFE\xFE\xFE\xFEN\xFFG 1\r\n\r\n"
    "[M 10]\r\nSegelNr=5\r\nSteuermann=Otto Meier\r\nBootsklasse=Laser\r\nClub=SCM\r\n\r\n"
    "[FormatConversions]\r\nClassAndParticipationAssignments=DONE\r\nCertificatesIMSORCunificationV2=DONE\r\n";

// Each test gets a fresh copy of kFleet in its own temporary folder, opened as a detached store,
// so no case sees changes made by another. Errors from loading and listing go to `reporter`, and
// several tests check that it stays empty.
class RaceFileLists : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.write(QStringLiteral("r.trg"), kFleet);
    store = TData_RaceFile::openDetached(folder.path(QStringLiteral("r.trg")), reporter).store;
    // An ASSERT in SetUp ends the test before its body runs, so no test body ever dereferences a
    // null store.
    ASSERT_TRUE(store);
  }

  // Builds a new entry list for each call and returns only its IDs in list order. The last
  // argument of GetMeldeliste is always 0 here. An empty `sort` leaves the entries in file order.
  QStringList entries(const QString& group, const QString& races, const QString& wildcard, const QString& words,
                      bool invert, const QString& sort, int idx1 = 0) {
    TData_Meldeliste list(*store);
    list.GetMeldeliste(group, races, wildcard, words, invert, sort, idx1, 0);
    return list.ids();
  }

  test::TempFolder folder;
  test::RecordingReporter reporter;
  std::unique_ptr<TData_RaceFile> store;
};

// Turns C string literals into a QStringList so that expected ID lists can be compared with
// list.ids().
QStringList ids(std::initializer_list<const char*> names) {
  QStringList list;
  for (const char* name : names) {
    list.append(QString::fromUtf8(name));
  }
  return list;
}

TEST_F(RaceFileLists, EntryFilters) {
  // Y joins each key to its value, and each pair to the next, in the wildcard filter.
  const QString Y = QString(QChar(0xFF));
  struct Case {
    const char* name;
    QString group, races, wildcard, words;
    bool invert;
    QStringList expected;
  };
  // Worked cases: "laser aut" keeps only M 1, because M 2 is Laser but GER and M 4 is AUT but
  // Pirat. The wildcard pairs match substrings without case: "pir" finds M 4's Pirat, and "anna"
  // finds both "Anna Zeller" (M 2) and "Zeller, Anna" (M 3). G 3 has no members of its own, so its
  // result M 3, M 4 comes entirely from the G 2 it includes. Inverting G 1 gives every other
  // entry, and inverting with no filter gives nothing.
  const Case cases[] = {
      {"no filter keeps file order", {}, {}, {}, {}, false, ids({"M 1", "M 2", "M 3", "M 4", "M 10"})},
      {"invert without filter is empty", {}, {}, {}, {}, true, {}},
      {"race list drops boats not sailing any",
       {},
       QStringLiteral("2"),
       {},
       {},
       false,
       ids({"M 1", "M 3", "M 4", "M 10"})},
      {"race list '1..3, 5'", {}, QStringLiteral("1..3, 5"), {}, {}, false, ids({"M 1", "M 2", "M 3", "M 4", "M 10"})},
      {"full text needs every word", {}, {}, {}, QStringLiteral("laser aut"), false, ids({"M 1"})},
      {"full text in club", {}, {}, {}, QStringLiteral("scm"), false, ids({"M 10"})},
      {"wildcard pairs: any pair",
       {},
       {},
       QStringLiteral("Bootsklasse") + Y + QStringLiteral("pir") + Y + QStringLiteral("Steuermann") + Y +
           QStringLiteral("anna"),
       {},
       false,
       ids({"M 2", "M 3", "M 4"})},
      {"group", QStringLiteral("G 1"), {}, {}, {}, false, ids({"M 1", "M 2", "M 4"})},
      {"group with included group", QStringLiteral("G 3"), {}, {}, {}, false, ids({"M 3", "M 4"})},
      {"group and race: group participation", QStringLiteral("G 2"), QStringLiteral("2"), {}, {}, false, ids({"M 4"})},
      {"group and race 4: M 4 sails it in G 1",
       QStringLiteral("G 1"),
       QStringLiteral("4"),
       {},
       {},
       false,
       ids({"M 1", "M 2", "M 4"})},
      {"inverted group", QStringLiteral("G 1"), {}, {}, {}, true, ids({"M 3", "M 10"})},
  };
  // SCOPED_TRACE puts the case name on any failure, so a broken row can be found in the table.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(entries(c.group, c.races, c.wildcard, c.words, c.invert, {}), c.expected);
  }
  // Checked once after all cases. None of these filters may report an error.
  EXPECT_EQ(reporter.errors, QStringList());
}

// Sort keys take a single key, a combined key such as "Nat+Segelnr", several keys joined by Y, or
// a key with "InvertedSorting" appended for descending order.
TEST_F(RaceFileLists, EntrySortOrders) {
  const QString Y = QString(QChar(0xFF));
  struct Case {
    const char* name;
    QString sort;
    int idx1;
    QStringList expected;
  };
  // Worked orders: SegelNr compares numerically, giving M 10 (5), M 4 (7), M 2 (99), M 1 (100),
  // with M 3, which has none, first. A text comparison would put "100" before "99". Bootslaenge
  // puts 4.2 before 12, and the entries without a value follow in file order. Descending Yardstick
  // reverses the whole ascending list, so the missing values come first in reverse file order.
  // Catstick sorts on the first value only: M 4's 580 comes before M 3's 620, even though M 4's
  // other two values are higher. Class then sail number gives J/70, then Laser by 5, 99, 100, then
  // Pirat.
  const Case cases[] = {
      {"sail numbers as numbers, empty first", QStringLiteral("SegelNr"), 0, ids({"M 3", "M 10", "M 4", "M 2", "M 1"})},
      {"descending", QStringLiteral("SegelNrInvertedSorting"), 0, ids({"M 1", "M 2", "M 4", "M 10", "M 3"})},
      {"nation then sail number", QStringLiteral("Nat+Segelnr"), 0, ids({"M 3", "M 10", "M 4", "M 1", "M 2"})},
      {"helm by surname; comma form as written", QStringLiteral("Steuermann"), 0,
       ids({"M 1", "M 4", "M 10", "M 2", "M 3"})},
      {"float key numerically, missing last", QStringLiteral("Bootslaenge"), 0,
       ids({"M 1", "M 2", "M 3", "M 4", "M 10"})},
      {"yardstick as a number (98 before 112), missing last", QStringLiteral("Yardstick"), 0,
       ids({"M 3", "M 4", "M 1", "M 2", "M 10"})},
      {"yardstick descending, missing first", QStringLiteral("YardstickInvertedSorting"), 0,
       ids({"M 10", "M 2", "M 1", "M 4", "M 3"})},
      {"catstick by its light-wind number", QStringLiteral("Catstick"), 0, ids({"M 4", "M 3", "M 1", "M 2", "M 10"})},
      {"catstick descending", QStringLiteral("CatstickInvertedSorting"), 0, ids({"M 10", "M 2", "M 1", "M 3", "M 4"})},
      {"class then sail number", QStringLiteral("Bootsklasse") + Y + QStringLiteral("SegelNr"), 0,
       ids({"M 3", "M 10", "M 2", "M 1", "M 4"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the sort key and idx1 vary here. The filters are left empty, so all five entries take
    // part in every order.
    EXPECT_EQ(entries({}, {}, {}, {}, false, c.sort, c.idx1), c.expected);
  }
  EXPECT_EQ(reporter.errors, QStringList());

  // The unknown first key is skipped, so this yields the same order as SegelNr alone. The error
  // text is reported exactly once.
  EXPECT_EQ(entries({}, {}, {}, {}, false, QStringLiteral("Nonsense") + Y + QStringLiteral("SegelNr")),
            ids({"M 3", "M 10", "M 4", "M 2", "M 1"}));
  EXPECT_EQ(reporter.errors,
            QStringList{QStringLiteral(
                "Interner Fehler: Sort-Key \"Nonsense\" übergeben an GetMeldeliste() ist undefiniert.")});
}

// MaxStrLength returns 12 because "Zeller, Anna" is the longest helm name, one character longer
// than "Anna Zeller" and "Jürgen Groß".
TEST_F(RaceFileLists, ListOperations) {
  TData_Meldeliste list(*store);
  list.GetMeldeliste({}, {}, {}, {}, false, {}, 0, 0);
  EXPECT_EQ(list.MaxStrLength(u"Steuermann", 0, 0), 12);
  // Index 0 removes M 1. Index 17 is beyond the list and the unknown ID "M 77" is not in it; both
  // calls leave the list unchanged.
  list.RemoveIDX(0);
  list.RemoveIDX(17);
  list.RemoveID(QStringLiteral("M 4"));
  list.RemoveID(QStringLiteral("M 77"));
  EXPECT_EQ(list.ids(), ids({"M 2", "M 3", "M 10"}));
  EXPECT_EQ(list.id(2), u"M 10");
  // Indexes past the end, or negative ones, return an empty ID instead of failing.
  EXPECT_EQ(list.id(3), u"");
  EXPECT_EQ(list.id(-1), u"");
  // A list that was never filled measures 0.
  TData_Meldeliste empty(*store);
  EXPECT_EQ(empty.MaxStrLength(u"Steuermann", 0, 0), 0);
}

// Group lists are built the same way as entry lists, but by default they follow
// GruppenSortierkriterium. G 3's 0 comes before G 1's 2, and G 2, which has no value, comes last.
TEST_F(RaceFileLists, GroupListsFollowTheGroupOrder) {
  const QString Y = QString(QChar(0xFF));
  struct Case {
    const char* name;
    QString races, wildcard;
    bool invert;
    QString sort;
    int idx1;
    QStringList expected;
  };
  // Worked cases: the freigabe value of G 2 takes it out of race 1, and inverting that filter
  // returns G 2 alone. Unlike the entry filter, the group wildcard needs the whole value: "Laser"
  // matches G 1, while "Las" matches nothing. Sorting by Name gives Alle, Laser, Yardstick. For
  // race 1, G 3 and G 1 start at 00:00:00 and G 2 five minutes later. No group has a start time
  // for race 2, so that list is empty.
  const Case cases[] = {
      {"group order; equal positions keep file order", {}, {}, false, {}, 0, ids({"G 3", "G 1", "G 2"})},
      {"released for race 1", QStringLiteral("1"), {}, false, {}, 0, ids({"G 3", "G 1"})},
      {"not released for race 1", QStringLiteral("1"), {}, true, {}, 0, ids({"G 2"})},
      {"wildcard equals", {}, QStringLiteral("Name") + Y + QStringLiteral("Laser"), false, {}, 0, ids({"G 1"})},
      {"wildcard is not a search", {}, QStringLiteral("Name") + Y + QStringLiteral("Las"), false, {}, 0, {}},
      {"by name", {}, {}, false, QStringLiteral("Name"), 0, ids({"G 3", "G 1", "G 2"})},
      {"by start time, groups without a start left out",
       {},
       {},
       false,
       QStringLiteral("RelStartzeit"),
       1,
       ids({"G 3", "G 1", "G 2"})},
      {"no start in race 2", {}, {}, false, QStringLiteral("RelStartzeit"), 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new list per case, so no result carries over from the previous case.
    TData_Wertungsgruppenliste list(*store);
    list.GetWertungsgruppenListe(c.races, c.wildcard, c.invert, c.sort, c.idx1, 0);
    EXPECT_EQ(list.ids(), c.expected);
  }
  EXPECT_EQ(reporter.errors, QStringList());

  TData_Wertungsgruppenliste list(*store);
  // A wildcard with no Y in it names no value, so the list is empty. Looking up the empty key
  // reports one error for each of the three groups.
  list.GetWertungsgruppenListe({}, QStringLiteral("Laser"), false, {}, 0, 0);
  EXPECT_EQ(list.ids(), QStringList());
  EXPECT_EQ(reporter.errors,
            QStringList(3, QStringLiteral("Internal error: Key \"\" given to Getkey() is undefined.")));
}

}  // namespace
}  // namespace trg::core
