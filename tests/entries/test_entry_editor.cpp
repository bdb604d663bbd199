// Editing entries as the entry editor does: fields, new entries, the helm's
// name, crew rows, groups, participation, the list and its checks.
#include "core/base/flag_picture.h"
#include "core/entries/entry_list.h"
#include "core/entries/entry_record.h"

#include "support/regatta_builder.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// field finds an entry text field by its editor name and throws when none matches, so a renamed
// field fails the test loudly.
const EntryField& field(QStringView name) {
  for (const EntryField& f : EntryTextFields()) {
    if (f.name == name) {
      return f;
    }
  }
  throw std::logic_error("no such field");
}

// NewEntry gives the first id "M 1" and the default nation. The date is stored as year-month-day
// and shown in the editor as day.month.year.
TEST(EntryEditor, FieldsAreWrittenWithTheirRules) {
  test::RegattaBuilder regatta(3);
  TData_RaceFile& store = regatta.store();
  const QString id = NewEntry(store, QDate(2026, 5, 17));
  EXPECT_EQ(id, QStringLiteral("M 1"));
  EXPECT_EQ(store.Getkey(id, u"Nation"), QStringLiteral("GER"));
  EXPECT_EQ(store.Getkey(id, u"Meldedatum"), QStringLiteral("2026-05-17"));
  EXPECT_EQ(ReadEntryField(store, id, field(u"EditMeldedatum")), QStringLiteral("17.05.2026"));

  // The nation is trimmed and upper-cased, and nation and sail number form the padded combined
  // key. "150,5" is stored with a point and two decimals. The note goes to index 2 of Meldedatum
  // and leaves the date at index 0.
  WriteEntryField(store, id, field(u"EditNation"), QStringLiteral(" AUT "));
  WriteEntryField(store, id, field(u"EditSegelnr"), QStringLiteral(" 123 "));
  WriteEntryField(store, id, field(u"EditVorname"), QStringLiteral("Hans"));
  WriteEntryField(store, id, field(u"Editbezahlt"), QStringLiteral("150,5"));
  WriteEntryField(store, id, field(u"EditNotiz"), QStringLiteral("bar"));
  EXPECT_EQ(store.Getkey(id, u"Nat+Segelnr"), QStringLiteral("AUT    123"));
  EXPECT_EQ(store.Getkey(id, u"Steuermann", 1, 0), QStringLiteral("Hans"));
  EXPECT_EQ(store.Getkey(id, u"Meldung_AmountPaid"), QStringLiteral("150.50"));
  EXPECT_EQ(store.Getkey(id, u"Meldedatum", 0, 2), QStringLiteral("bar"));
  EXPECT_EQ(store.Getkey(id, u"Meldedatum", 0, 0), QStringLiteral("2026-05-17"));
  // A text that is not a date clears the stored date.
  WriteEntryField(store, id, field(u"EditMeldedatum"), QStringLiteral("kein Datum"));
  EXPECT_EQ(store.Getkey(id, u"Meldedatum", 0, 0), QString());

  // A new entry takes the default nation last written to the regatta.
  WriteDefaultNation(store, QStringLiteral("ITA"));
  EXPECT_EQ(store.Getkey(NewEntry(store, QDate(2026, 5, 18)), u"Nation"), QStringLiteral("ITA"));
}

// Before any switch is written, boat class and fee are on, the start number is off, and the sort
// index is 0.
TEST(EntryEditor, FieldSwitchesStartWithTheFirstNeededFields) {
  test::RegattaBuilder regatta(1);
  TData_RaceFile& store = regatta.store();
  EXPECT_TRUE(ReadEntryFieldSwitch(store, EntryFieldSwitch::BoatClass));
  EXPECT_TRUE(ReadEntryFieldSwitch(store, EntryFieldSwitch::Fee));
  EXPECT_FALSE(ReadEntryFieldSwitch(store, EntryFieldSwitch::StartNr));
  EXPECT_EQ(ReadEntrySortIndex(store), 0);
  // Another setting written first keeps the defaults.
  WriteEntrySortIndex(store, 3);
  EXPECT_EQ(ReadEntrySortIndex(store), 3);
  EXPECT_TRUE(ReadEntryFieldSwitch(store, EntryFieldSwitch::BoatClass));
  // Switches read back as written, and the ones not written keep their defaults.
  WriteEntryFieldSwitch(store, EntryFieldSwitch::BoatClass, false);
  WriteEntryFieldSwitch(store, EntryFieldSwitch::StartNr, true);
  EXPECT_FALSE(ReadEntryFieldSwitch(store, EntryFieldSwitch::BoatClass));
  EXPECT_TRUE(ReadEntryFieldSwitch(store, EntryFieldSwitch::StartNr));
  EXPECT_TRUE(ReadEntryFieldSwitch(store, EntryFieldSwitch::BoatName));
  // Switching the boat data off takes the start number with it.
  WriteEntryFieldSwitch(store, EntryFieldSwitch::BoatData, false);
  EXPECT_FALSE(ReadEntryFieldSwitch(store, EntryFieldSwitch::StartNr));
  EXPECT_EQ(ReadDefaultNation(store), QStringLiteral("GER"));
  // The crew minimum is kept apart from the switches and reads back as written.
  WriteCrewMinimum(store, 2);
  EXPECT_EQ(ReadCrewMinimum(store), 2);
}

// With IRC functions on and IMS and ORC off, the IRC certificate field shows and the IMS one does
// not. The yardstick field shows. Team scoring and the start number stay hidden, the start number
// by its default switch.
TEST(EntryEditor, FieldsFollowTheRatingSwitches) {
  test::RegattaBuilder regatta(1);
  regatta.master(u"Zentral_IRCFunktionen", QStringLiteral("Y"));
  regatta.master(u"Zentral_IMSFunktionen", QStringLiteral("N"));
  regatta.master(u"Zentral_ORCFunktionen", QStringLiteral("N"));
  const TData_RaceFile& store = regatta.store();
  const EntryEditorView view = ReadEntryEditorView(store);
  const auto shown = [&](QStringView name) {
    for (std::span<const EntryField> fields : {EntryTextFields(), EntryCertificateFields()}) {
      for (const EntryField& f : fields) {
        if (f.name == name) {
          return EntryFieldIsShown(store, view, f);
        }
      }
    }
    throw std::logic_error("no such field");
  };
  EXPECT_TRUE(shown(u"EditCertNo"));
  EXPECT_FALSE(shown(u"EditIMSGPH"));
  EXPECT_TRUE(shown(u"EditYSZ"));
  EXPECT_FALSE(shown(u"EditTeamwertung"));
  EXPECT_TRUE(shown(u"EditClass"));
  EXPECT_FALSE(shown(u"Editstartnr"));
  // A class regatta offers no handicap or certificate fields.
  regatta.master(u"Zentral_TRGTyp", QStringLiteral("Klasse"));
  const EntryEditorView classes = ReadEntryEditorView(store);
  EXPECT_FALSE(classes.handicaps);
  EXPECT_FALSE(classes.irc);
  EXPECT_FALSE(classes.yardstick);
}

// Fee, address and boat data are switched off, and the entry date on.
TEST(EntryEditor, EditorBoxesFollowTheFieldSwitches) {
  test::RegattaBuilder regatta(1);
  TData_RaceFile& store = regatta.store();
  const auto set = [&](EntryFieldSwitch id, bool on) { WriteEntryFieldSwitch(store, id, on); };
  set(EntryFieldSwitch::Fee, false);
  set(EntryFieldSwitch::EntryDate, true);
  set(EntryFieldSwitch::Address, false);
  set(EntryFieldSwitch::BoatData, false);
  EntryEditorView view = ReadEntryEditorView(store);
  EXPECT_TRUE(view.entryBox);  // for the entry date alone
  EXPECT_FALSE(view.feeRows);
  EXPECT_FALSE(view.address);
  EXPECT_TRUE(view.boat);  // the handicaps are edited there
  set(EntryFieldSwitch::EntryDate, false);
  regatta.master(u"Zentral_TRGTyp", QStringLiteral("Klasse"));
  view = ReadEntryEditorView(store);
  // In a class regatta with the entry date and fee off, the entry box goes. The boat box also
  // goes, as no handicaps are left to edit there.
  EXPECT_FALSE(view.entryBox);
  EXPECT_FALSE(view.boat);
  set(EntryFieldSwitch::Fee, true);
  EXPECT_TRUE(ReadEntryEditorView(store).entryBox);
  EXPECT_TRUE(ReadEntryEditorView(store).feeRows);
}

// A surname splits only when the first name is empty and the text holds a comma followed by a
// blank. SplitHelmName writes both parts back and reports whether it split.
TEST(EntryEditor, HelmNameSplit) {
  struct Case {
    const char* surname;
    const char* firstName;
    bool split;
    const char* surnameAfter;
    const char* firstNameAfter;
  };
  const Case cases[] = {
      {"Muster, Hans", "", true, "Muster", "Hans"},
      {"Muster,Hans", "", false, "Muster,Hans", ""},
      {"Hans Muster", "", false, "Hans Muster", ""},
      {"Muster, Hans", "Otto", false, "Muster, Hans", "Otto"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.surname);
    const std::optional<HelmName> split = HelmNameSplit(QString::fromUtf8(c.surname), QString::fromUtf8(c.firstName));
    EXPECT_EQ(split.has_value(), c.split);
    if (split) {
      EXPECT_EQ(split->surname, QString::fromUtf8(c.surnameAfter));
      EXPECT_EQ(split->firstName, QString::fromUtf8(c.firstNameAfter));
    }
    test::RegattaBuilder regatta(1);
    regatta.set(u"M 1", u"Steuermann", 0, 0, QString::fromUtf8(c.surname));
    regatta.set(u"M 1", u"Steuermann", 1, 0, QString::fromUtf8(c.firstName));
    EXPECT_EQ(SplitHelmName(regatta.store(), u"M 1"), c.split);
    EXPECT_EQ(regatta.store().Getkey(u"M 1", u"Steuermann", 0, 0), QString::fromUtf8(c.surnameAfter));
    EXPECT_EQ(regatta.store().Getkey(u"M 1", u"Steuermann", 1, 0), QString::fromUtf8(c.firstNameAfter));
  }
}

// Every crew field of rows 1 to 3 gets a value made of its name and row. Deleting row 1 must move
// rows 2 and 3 up in every field and leave row 3 empty.
TEST(EntryEditor, DeletingACrewRowMovesEveryFieldOfTheLaterRows) {
  test::RegattaBuilder regatta(1);
  TData_RaceFile& store = regatta.store();
  for (int row = 1; row <= 3; ++row) {
    for (const CrewField& crew : CrewFields()) {
      store.Setkey(u"M 1", crew.key, row, crew.idx2, QStringLiteral("%1-%2").arg(crew.name).arg(row));
    }
  }
  EXPECT_EQ(CrewRowCount(store, u"M 1", 0), 3);
  DeleteCrewRow(store, u"M 1", 1);
  EXPECT_EQ(CrewRowCount(store, u"M 1", 0), 2);
  for (const CrewField& crew : CrewFields()) {
    SCOPED_TRACE(crew.name.toString().toStdString());
    EXPECT_EQ(store.Getkey(u"M 1", crew.key, 1, crew.idx2), QStringLiteral("%1-2").arg(crew.name));
    EXPECT_EQ(store.Getkey(u"M 1", crew.key, 2, crew.idx2), QStringLiteral("%1-3").arg(crew.name));
    EXPECT_EQ(store.Getkey(u"M 1", crew.key, 3, crew.idx2), QString());
  }
}

// The second argument is a minimum row count: with no crew, 3 gives 3. A value in row 2, even at
// index 3 of its key, makes 2 rows for a minimum of 0 or 1.
TEST(EntryEditor, CrewRowsShown) {
  test::RegattaBuilder regatta(1);
  TData_RaceFile& store = regatta.store();
  EXPECT_EQ(CrewRowCount(store, u"M 1", 3), 3);
  store.Setkey(u"M 1", u"Vorschoter", 2, 3, QStringLiteral("4711"));
  EXPECT_EQ(CrewRowCount(store, u"M 1", 0), 2);
  EXPECT_EQ(CrewRowCount(store, u"M 1", 1), 2);
}

// The assigned groups are stored as one list, each name ended by a semicolon.
TEST(EntryEditor, GroupsAndParticipation) {
  test::RegattaBuilder regatta(4);
  regatta.group(QStringLiteral("G 1"), QStringLiteral("Class")).group(QStringLiteral("G 2"), QStringLiteral("Class"));
  for (const int race : {1, 2, 3}) {
    regatta.raceMaster(u"wettfahrtgruppenkennzeichen", race, QStringLiteral("Q"));
  }
  TData_RaceFile& store = regatta.store();
  WriteAssignedGroups(store, u"M 1", {QStringLiteral("G 1"), QStringLiteral("G 2")});
  EXPECT_EQ(store.Getkey(u"M 1", u"ClassesAssignedToYacht"), QStringLiteral("G 1;G 2;"));
  EXPECT_TRUE(IsAssignedToGroup(store, u"M 1", QStringLiteral("G 2")));

  // A race group mark shared by races 1-3: unchecking one unchecks all three.
  EXPECT_TRUE(WriteParticipation(store, u"M 1", {}, 2, false));
  // Only race 4 stays checked, and every race stays enabled in the general slot.
  std::vector<RaceParticipation> general = ReadParticipation(store, u"M 1", {});
  ASSERT_EQ(general.size(), 4U);
  for (const RaceParticipation& race : general) {
    SCOPED_TRACE(race.race);
    EXPECT_EQ(race.checked, race.race == 4);
    EXPECT_TRUE(race.enabled);
  }
  // The group's slot is made on first use; a race the boat does not sail is disabled there.
  EXPECT_TRUE(WriteParticipation(store, u"M 1", QStringLiteral("G 2"), 4, false));
  // The group's slot holds its name at index 0 and a flag per race at that race's index, "N" for
  // race 4 here.
  EXPECT_EQ(store.Getkey(u"M 1", u"ParticipationsOfYacht", 1, 0), QStringLiteral("G 2"));
  EXPECT_EQ(store.Getkey(u"M 1", u"ParticipationsOfYacht", 1, 4), QStringLiteral("N"));
  const std::vector<RaceParticipation> inGroup = ReadParticipation(store, u"M 1", QStringLiteral("G 2"));
  // In G 2, races 1 to 3 are disabled because they were unchecked in the general slot. Race 4 is
  // enabled but unchecked. G 1 has no slot of its own, so its race 4 follows the general
  // "checked".
  EXPECT_FALSE(inGroup[0].enabled);
  EXPECT_FALSE(inGroup[0].checked);
  EXPECT_TRUE(inGroup[3].enabled);
  EXPECT_FALSE(inGroup[3].checked);
  EXPECT_TRUE(ReadParticipation(store, u"M 1", QStringLiteral("G 1"))[3].checked);

  // A change meant for a group that is gone writes nothing, the general slot included.
  const QByteArray before = store.document().serialize();
  for (const QString& gone : {QStringLiteral("G 7"), QStringLiteral("M 1")}) {
    SCOPED_TRACE(gone.toStdString());
    EXPECT_FALSE(WriteParticipation(store, u"M 1", gone, 4, true, {1, 2, 3, 4}));
    EXPECT_EQ(store.document().serialize(), before);
  }
}

TEST(EntryEditor, ListSortSearchGroupAndDuplicates) {
  test::RegattaBuilder regatta(1);
  regatta.group(QStringLiteral("G 1"), QStringLiteral("Class"));
  regatta.entry(QStringLiteral("M 1"), QStringLiteral("100"), QStringLiteral("G 1;"))
      .entry(QStringLiteral("M 2"), QStringLiteral("99"), QString())
      .entry(QStringLiteral("M 3"), QStringLiteral("100"), QString());
  regatta.set(u"M 1", u"Steuermann", 0, 0, QStringLiteral("Zeller"));
  regatta.set(u"M 1", u"Steuermann", 1, 0, QStringLiteral("Anna"));
  regatta.set(u"M 2", u"Steuermann", 0, 0, QStringLiteral("Bauer"));
  regatta.set(u"M 2", u"Bootsklasse", 0, 0, QStringLiteral("Laser"));
  const TData_RaceFile& store = regatta.store();

  const auto ids = [](const std::vector<EntryLine>& lines) {
    QStringList result;
    for (const EntryLine& line : lines) {
      result.append(line.id);
    }
    return result;
  };
  // Sorted by sail number, "99" comes before both "100"s, and each line shows the combined nation
  // and sail key.
  const std::vector<EntryLine> bySail = BuildEntryLines(store, {}, {}, EntrySortAt(store, 1, false));
  EXPECT_EQ(ids(bySail), (QStringList{QStringLiteral("M 2"), QStringLiteral("M 1"), QStringLiteral("M 3")}));
  EXPECT_EQ(bySail[0].text, store.Getkey(u"M 2", u"Nat+Segelnr"));
  // Sorted by helm, the entry without a helm comes first, and each line reads "surname, first
  // name".
  const std::vector<EntryLine> byHelm = BuildEntryLines(store, {}, {}, EntrySortAt(store, 2, false));
  EXPECT_EQ(ids(byHelm), (QStringList{QStringLiteral("M 3"), QStringLiteral("M 2"), QStringLiteral("M 1")}));
  EXPECT_EQ(byHelm[2].text, QStringLiteral("Zeller, Anna"));
  // The search matches the boat class regardless of case. Choosing the group lists only its
  // members.
  EXPECT_EQ(ids(BuildEntryLines(store, {}, QStringLiteral("laser"), EntrySortAt(store, 3, false))),
            QStringList{QStringLiteral("M 2")});
  const std::vector<EntryLine> inGroup =
      BuildEntryLines(store, QStringLiteral("G 1"), {}, EntrySortAt(store, 0, false));
  EXPECT_EQ(ids(inGroup), QStringList{QStringLiteral("M 1")});

  // The check sees only the entries listed.
  EXPECT_TRUE(HasDuplicateSailNumber(store, u"M 1", ids(bySail)));
  EXPECT_FALSE(HasDuplicateSailNumber(store, u"M 2", ids(bySail)));
  EXPECT_FALSE(HasDuplicateSailNumber(store, u"M 1", ids(inGroup)));
}

// "Yardstick-ÖSV" and "IRC" order the list and the table by the boat's number
// as a number, low first (98 before 112, 0.998 before 1.1), boats of one
// number by sail number, boats without one last.
TEST(EntryEditor, HandicapSortsOrderByTheirNumbers) {
  struct Case {
    const char* caption;
    const char* method;
    const char16_t* key;
    int idx2;
    const char* values[4];  // of the boats sailing 11, 22, 33, 44; null: none
    QStringList order;
  };
  // Expected orders: 98, 98, 112, none, with the equal 98s by sail number (22 before 44). Then
  // 0.998, 1.012, 1.1, none. Then 0.9, 1.05 for sail 11, 1.05 for sail 22, and 1.3.
  const Case cases[] = {
      {"Yardstick-ÖSV", "Yardstick ÖSV", u"Yardstick", 1, {"112", "98", nullptr, "98"}, {"M 2", "M 4", "M 1", "M 3"}},
      {"IRC", "IRC", u"IRCbrief_TCC", 0, {"1.1", "0.998", "1.012", nullptr}, {"M 2", "M 3", "M 1", "M 4"}},
      {"IRC", "IRC", u"IRCbrief_TCC", 0, {"1.05", "1.05", "0.9", "1.3"}, {"M 3", "M 1", "M 2", "M 4"}},
  };
  for (const Case& c : cases) {
    test::RegattaBuilder regatta(1);
    regatta.group(QStringLiteral("G 1"), QString::fromUtf8(c.method));
    // The yardstick functions switch is set at index 1 of its key.
    regatta.set(u"STAMMDATEN", u"Zentral_YSZFunktionen", 0, 1, QStringLiteral("Y"));
    regatta.master(u"Zentral_IRCFunktionen", QStringLiteral("Y"));
    for (int i = 0; i < 4; ++i) {
      const QString id = QStringLiteral("M %1").arg(i + 1);
      regatta.entry(id, QString::number(11 * (i + 1)));
      // The club's own yardstick, at (0, 0), must not decide.
      regatta.set(id, u"Yardstick", 0, 0, QString::number(200 - i));
      if (c.values[i] != nullptr) {
        regatta.set(id, QStringView(c.key), 0, c.idx2, QString::fromUtf8(c.values[i]));
      }
    }
    const TData_RaceFile& store = regatta.store();
    // The list and the table each offer the sort under the same caption and must give the same
    // order.
    for (const bool tableView : {false, true}) {
      SCOPED_TRACE(std::string(c.caption) + " " + c.values[0] + (tableView ? " table" : " list"));
      const std::vector<EntrySortChoice> choices = EntrySortChoices(store, tableView);
      const auto found = std::find_if(choices.begin(), choices.end(), [&](const EntrySortChoice& s) {
        return s.caption == QString::fromUtf8(c.caption);
      });
      ASSERT_NE(found, choices.end());
      QStringList order;
      for (const EntryLine& line : BuildEntryLines(store, {}, {}, *found)) {
        order.append(line.id);
      }
      EXPECT_EQ(order, c.order);
    }
  }
}

// The one rule of the same boat, which the entry window, the imports and
// the race window's sail number search share.
TEST(EntryEditor, TheSameBoatIsTheSameNationAndSailNumber) {
  // The key is the trimmed, upper-cased nation, a blank, and the sail number with all whitespace
  // removed. An empty nation leaves the leading blank. An empty or blank sail number gives an
  // empty key.
  struct Case {
    const char16_t* nation;
    const char16_t* sail;
    const char16_t* key;
  };
  const Case cases[] = {
      {u"AUT", u"466", u"AUT 466"}, {u" aut ", u"4 66", u"AUT 466"},  {u"", u"466", u" 466"}, {u"AUT", u"", u""},
      {u"AUT", u"  ", u""},         {u"sui", u"1\t234", u"SUI 1234"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.nation).toStdString() + '|' + QString::fromUtf16(c.sail).toStdString());
    EXPECT_EQ(BoatKey(QString::fromUtf16(c.nation), QString::fromUtf16(c.sail)), QString::fromUtf16(c.key));
  }
}

// An edit to the key that orders the list relists it; one to a key shown in its lines only
// relabels. Nation relists under sort 0 and relabels under sort 1. Nation and sail number start
// the duplicate check, the nation changes the flag, and boat length and fee category change the
// fee.
TEST(EntryEditor, AnEditChangesTheListFlagAndFeeOnlyWhereItMatters) {
  struct Case {
    const char16_t* key;
    int sort;
    bool relist, relabel, duplicateCheck, flag, fee;
  };
  const Case cases[] = {
      {u"Nation", 0, true, false, true, true, false},
      {u"Nation", 1, false, true, true, true, false},
      {u"SegelNr", 1, true, false, true, false, false},
      {u"SegelNr", 2, false, true, true, false, false},
      {u"Steuermann", 2, true, false, false, false, false},
      {u"Steuermann", 0, false, false, false, false, false},
      {u"StartNr", 5, true, false, false, false, false},
      {u"Email", 0, false, false, false, false, false},
      {u"Bootslaenge", 0, false, false, false, false, true},
      {u"Meldung_FeeCategory", 3, false, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.key).toStdString() + " sorted by " + std::to_string(c.sort));
    const EntryEditEffects effects = EffectsOfEntryEdit(QStringView(c.key), c.sort);
    EXPECT_EQ(effects.relist, c.relist);
    EXPECT_EQ(effects.relabel, c.relabel);
    EXPECT_EQ(effects.duplicateCheck, c.duplicateCheck);
    EXPECT_EQ(effects.flag, c.flag);
    EXPECT_EQ(effects.fee, c.fee);
  }
}

TEST(EntryEditor, MailLinkIsPercentEncoded) {
  test::RegattaBuilder regatta(1);
  regatta.master(u"regatta", QStringLiteral("Preis von A&B? 100%"));
  regatta.set(u"M 1", u"SegelNr", 0, 0, QStringLiteral("1"));
  // Without an email address there is no link.
  EXPECT_EQ(EntryMailLink(regatta.store(), u"M 1"), QString());
  regatta.set(u"M 1", u"Email", 0, 0, QStringLiteral("anna@example.org"));
  // The regatta name's blanks, "&", "?" and "%" are percent-encoded in the subject. The link
  // therefore keeps only one "?" and one "&", both its own.
  const QString link = EntryMailLink(regatta.store(), u"M 1");
  EXPECT_TRUE(
      link.startsWith(QStringLiteral("mailto:anna@example.org?subject=TalvoNG%20-Preis%20von%20A%26B%3F%20100%25")))
      << link.toStdString();
  const QUrl url(link);
  EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
  EXPECT_EQ(link.count(u'&'), 1);
  EXPECT_EQ(link.count(u'?'), 1);
}

TEST(EntryEditor, OnlyShortLetterNationsBecomeFlagPaths) {
  test::TempFolder folder;
  ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Flaggen")));
  folder.write(QStringLiteral("Flaggen/AUT.jpg"), QByteArray("x"));
  struct Case {
    const char* nation;
    bool flagNation;
    bool found;
  };
  const Case cases[] = {{"AUT", true, true}, {" aut ", true, true},  {"A", true, false},     {"GER", true, false},
                        {"", false, false},  {"AUTX", false, false}, {"../x", false, false}, {"A/B", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nation);
    EXPECT_EQ(IsFlagNation(QString::fromUtf8(c.nation)), c.flagNation);
    EXPECT_EQ(!FlagPicturePath(folder.path(), QString::fromUtf8(c.nation)).isEmpty(), c.found);
  }
}

}  // namespace
}  // namespace trg::core
