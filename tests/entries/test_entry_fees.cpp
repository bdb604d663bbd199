// The amount an entry owes under the fee rules, and editing the rules.
#include "core/entries/entry_fees.h"

#include "support/regatta_builder.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

struct Rule {
  QString group, category, race, from, to, amount, charge;
};

// Writes the rule count to fee_counter first, then rule k's seven fields at index k and second
// index 0. The field order must match kFeeRuleKeys, since field i is stored under key i.
void writeRules(test::RegattaBuilder& regatta, const std::vector<Rule>& rules) {
  regatta.set(kFeeSection, u"fee_counter", 0, 0, QString::number(rules.size()));
  for (int k = 0; k < static_cast<int>(rules.size()); ++k) {
    const Rule& rule = rules[k];
    const QString values[] = {rule.group, rule.category, rule.race, rule.from, rule.to, rule.amount, rule.charge};
    for (int i = 0; i < 7; ++i) {
      regatta.set(kFeeSection, kFeeRuleKeys[i], k, 0, values[i]);
    }
  }
}

// Each case builds a fresh regatta, so no rules or entry values carry over into the next case. The
// amounts of all matching rules add up: the everyone rule (50) plus groupOne (20) gives 70 for an
// entry in G 1, and only 50 for an entry in no group.
TEST(EntryFees, AmountDueUnderTheRules) {
  // One value of the entry's own section, under its key and two indexes, as passed to
  // RegattaBuilder::set.
  struct EntryValue {
    QStringView key;
    int idx1, idx2;
    QString value;
  };
  struct Case {
    const char* name;
    std::vector<Rule> rules;
    std::vector<EntryValue> entry;
    float due;
  };
  const QString g1 = QStringLiteral("G 1");
  // A rule with every field empty except its amount applies to every entry, so an empty field puts
  // no limit on that field.
  const Rule everyone{{}, {}, {}, {}, {}, QStringLiteral("50"), {}};
  const Rule groupOne{g1, {}, {}, {}, {}, QStringLiteral("20"), {}};
  // The lowercase category with spaces around it still matches "Senior Jugend" but not
  // "Jugendlich". So a category is trimmed, compared without regard to case, and must equal one
  // whole word of the entry's category.
  const Rule youth{{}, QStringLiteral(" jugend "), {}, {}, {}, QStringLiteral("10"), {}};
  // Both limits are inclusive: lengths 8 and 10 pay 30, and 10.01 pays nothing. An entry with no
  // length fails a lower limit, yet it matches upToTen, which has only an upper limit.
  const Rule eightToTen{{}, {}, {}, QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("30"), {}};
  const Rule upToTen{{}, {}, {}, {}, QStringLiteral("10"), QStringLiteral("30"), {}};
  // This rule still charges 5 although the entry's slot (0, 3) holds "N". The case name puts race
  // 3 beyond the regatta's races.
  const Rule race3{{}, {}, QStringLiteral("3"), {}, {}, QStringLiteral("5"), {}};
  const Rule race2GroupOne{g1, {}, QStringLiteral("2"), {}, {}, QStringLiteral("5"), {}};
  // For an entry with Meldung_AdditionalCharge set to "Y", every matching rule adds its charge to
  // its amount: 40 + 15 + 50 + 0 = 105.
  const Rule withCharge{{}, {}, {}, {}, {}, QStringLiteral("40"), QStringLiteral("15")};
  // An amount that is not a number counts as 0, so with everyone the entry owes 0 + 50 = 50.
  const Rule unreadable{{}, {}, {}, {}, {}, QStringLiteral("vierzig"), {}};
  const EntryValue inGroupOne{u"ClassesAssignedToYacht", 0, 0, QStringLiteral("G 1;")};
  // Participation slot 1 names group G 1. An "N" at (1, 2) or at (0, 2) stops the race-2 rule for
  // G 1, while with neither the entry pays 5.
  const EntryValue slotGroupOne{u"ParticipationsOfYacht", 1, 0, g1};
  const Case cases[] = {
      {"no rules", {}, {inGroupOne}, 0},
      {"every group and group one, entry in group one", {everyone, groupOne}, {inGroupOne}, 70},
      {"every group and group one, entry in no group", {everyone, groupOne}, {}, 50},
      {"category among the entry's words",
       {youth},
       {{u"Meldung_FeeCategory", 0, 0, QStringLiteral("Senior Jugend")}},
       10},
      {"category is a whole word", {youth}, {{u"Meldung_FeeCategory", 0, 0, QStringLiteral("Jugendlich")}}, 0},
      {"length at the lower limit", {eightToTen}, {{u"Bootslaenge", 0, 0, QStringLiteral("8")}}, 30},
      {"length at the upper limit", {eightToTen}, {{u"Bootslaenge", 0, 0, QStringLiteral("10")}}, 30},
      {"length above the upper limit", {eightToTen}, {{u"Bootslaenge", 0, 0, QStringLiteral("10.01")}}, 0},
      {"no length and a lower limit", {eightToTen}, {}, 0},
      {"no length and only an upper limit", {upToTen}, {}, 30},
      {"race beyond the regatta's races", {race3}, {{u"ParticipationsOfYacht", 0, 3, QStringLiteral("N")}}, 5},
      {"group slot does not sail the race",
       {race2GroupOne},
       {inGroupOne, slotGroupOne, {u"ParticipationsOfYacht", 1, 2, QStringLiteral("N")}},
       0},
      {"boat does not sail the race at all",
       {race2GroupOne},
       {inGroupOne, slotGroupOne, {u"ParticipationsOfYacht", 0, 2, QStringLiteral("N")}},
       0},
      {"group slot sails the race", {race2GroupOne}, {inGroupOne, slotGroupOne}, 5},
      {"late entry pays the charge of every rule",
       {withCharge, everyone},
       {{u"Meldung_AdditionalCharge", 0, 0, QStringLiteral("Y")}},
       105},
      {"unreadable amount adds nothing", {unreadable, everyone}, {}, 50},
      // The entry's groups are read as every other reader reads them: whole IDs.
      {"group list without its last \";\"",
       {groupOne},
       {{u"ClassesAssignedToYacht", 0, 0, QStringLiteral("G 2;G 1")}},
       20},
      {"group named by a part of an ID only",
       {{QStringLiteral("1"), {}, {}, {}, {}, QStringLiteral("20"), {}}},
       {{u"ClassesAssignedToYacht", 0, 0, QStringLiteral("G 11;")}},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The argument 2 is passed on to the builder as in every fee case here. Rules are written
    // before the entry's values.
    test::RegattaBuilder regatta(2);
    writeRules(regatta, c.rules);
    regatta.set(u"M 1", u"SegelNr", 0, 0, QStringLiteral("1"));
    for (const EntryValue& value : c.entry) {
      regatta.set(u"M 1", value.key, value.idx1, value.idx2, value.value);
    }
    EXPECT_FLOAT_EQ(MeldegeldAmountDue(regatta.store(), u"M 1"), c.due);
  }
}

// 16777217 is 2^24 + 1, which a float cannot hold exactly. The sum must still print as
// 16777217.10, with the cents of the 0.10 rule kept.
TEST(EntryFees, LargeSumsKeepTheirCentsAndAHugeCounterAddsNoRules) {
  test::RegattaBuilder regatta(2);
  writeRules(regatta,
             {{{}, {}, {}, {}, {}, QStringLiteral("16777217"), {}}, {{}, {}, {}, {}, {}, QStringLiteral("0.10"), {}}});
  // Overwrites the counter written by writeRules with INT_MAX. FeeRuleCount caps it at
  // kMaxFeeRules, and the amount due still comes from the two rules written.
  regatta.set(kFeeSection, u"fee_counter", 0, 0, QStringLiteral("2147483647"));
  regatta.set(u"M 1", u"SegelNr", 0, 0, QStringLiteral("1"));
  EXPECT_EQ(FeeAmountText(MeldegeldAmountDue(regatta.store(), u"M 1")), u"16777217.10");
  EXPECT_EQ(FeeRuleCount(regatta.store()), kMaxFeeRules);  // the fee window's rows
}

TEST(EntryFees, DeletingARuleMovesTheLaterOnesUp) {
  test::RegattaBuilder regatta(2);
  writeRules(regatta,
             {{QStringLiteral("G 1"), {}, {}, {}, {}, QStringLiteral("1"), {}},
              {{}, QStringLiteral("A"), {}, {}, {}, QStringLiteral("2"), {}},
              {{}, QStringLiteral("B"), QStringLiteral("1"), {}, {}, QStringLiteral("3"), QStringLiteral("4")}});
  // Deleting rule 0 moves rules 1 and 2 down to indexes 0 and 1 and clears index 2.
  DeleteFeeRule(regatta.store(), 0);
  const TData_RaceFile& store = regatta.store();
  EXPECT_EQ(FeeRuleCount(store), 2);
  EXPECT_EQ(store.Getkey(kFeeSection, u"fee_category", 0, 0), QStringLiteral("A"));
  // Rule A's own empty group replaces the G 1 that rule 0 held, so nothing of the deleted rule is
  // left behind.
  EXPECT_EQ(store.Getkey(kFeeSection, u"fee_group", 0, 0), QString());
  EXPECT_EQ(store.Getkey(kFeeSection, u"fee_category", 1, 0), QStringLiteral("B"));
  EXPECT_EQ(store.Getkey(kFeeSection, u"fee_additionalcharge", 1, 0), QStringLiteral("4"));
  EXPECT_EQ(store.Getkey(kFeeSection, u"fee_category", 2, 0), QString());
  // Categories are listed in rule order. The hint puts an instruction line in front of them, then
  // one category per line.
  EXPECT_EQ(FeeCategories(store), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
  EXPECT_EQ(FeeCategoryHint(store), QStringLiteral("Kategorien mit Leerzeichen trennen.\nA\nB"));
  // AddFeeRule returns the index of the new rule, which equals the old count of 2, and raises the
  // count to 3.
  EXPECT_EQ(AddFeeRule(regatta.store()), 2);
  EXPECT_EQ(FeeRuleCount(store), 3);
  EXPECT_EQ(FeeAmountText(70.0F), QStringLiteral("70.00"));
}

}  // namespace
}  // namespace trg::core
