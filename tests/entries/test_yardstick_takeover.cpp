// An entry's class and yardstick taken from the yardstick table window: the
// table's line or, for a federation club, the federation list's cell, and
// the question before a class the entry has is replaced.
#include "core/entries/yardstick_takeover.h"

#include "support/recording_services.h"
#include "support/regatta_builder.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// The table line is ";"-separated. Its second field "Laser" becomes the class, and its third field
// "Yst 113,5" becomes yardstick 113. "470er" and "104" are the federation list's class and cell.
const YardstickChoice kChosen{u"Yst2005;Laser;Yst 113,5;Blitz;;GER 7"_qs, u"470er"_qs, u"104"_qs};

TEST(YardstickTakeOver, TakesClassAndNumberIntoTheirFields) {
  struct Case {
    const char* name;
    bool federationClub;
    QString boatClass;  // the entry's before
    YardstickChoice choice;
    bool answer;
    QString classAfter;
    QString yardstick;            // (0, 0)
    QString federationYardstick;  // (0, 1)
    QString question;
  };
  // Asked before a table line replaces a different class already in the entry.
  const QString listQuestion = u"Soll die Bootsklasse übernommen werden?"_qs;
  // The federation question lists the old and new class, each line ended by "\r".
  const QString federationQuestion =
      u"Soll die Bootsklasse übernommen /überschrrieben werden?\rbisher: Pirat\rneu: 470er\r"_qs;
  // A line without a number, or no line at all, leaves yardstick 99 in place. With no line chosen
  // the class stays too and nothing is asked. For a federation club the class comes from the
  // cell's class, its number goes to (0, 1), and (0, 0) keeps 99.
  const Case cases[] = {
      {"a line into an entry without class", false, {}, kChosen, false, u"Laser"_qs, u"113"_qs, {}, {}},
      {"a line over a class: Yes", false, u"Pirat"_qs, kChosen, true, u"Laser"_qs, u"113"_qs, {}, listQuestion},
      {"a line over a class: No keeps it, takes the number",
       false,
       u"Pirat"_qs,
       kChosen,
       false,
       u"Pirat"_qs,
       u"113"_qs,
       {},
       listQuestion},
      {"the same class is not asked about", false, u"Laser"_qs, kChosen, false, u"Laser"_qs, u"113"_qs, {}, {}},
      {"a line without a number", false, {}, {u"Yst;Laser;;;;"_qs}, false, u"Laser"_qs, u"99"_qs, {}, {}},
      {"no line chosen", false, u"Pirat"_qs, {{}, u"470er"_qs, u"104"_qs}, true, u"Pirat"_qs, u"99"_qs, {}, {}},
      {"federation cell into YS-ÖSV", true, {}, kChosen, false, u"470er"_qs, u"99"_qs, u"104"_qs, {}},
      {"federation cell over a class: No", true, u"Pirat"_qs, kChosen, false, u"Pirat"_qs, u"99"_qs, u"104"_qs,
       federationQuestion},
      {"federation: no cell chosen", true, u"Pirat"_qs, {kChosen.line}, true, u"Pirat"_qs, u"99"_qs, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::RegattaBuilder regatta(1);
    // A federation club here is one with both Zentral_Verbandsclub and Zentral_VerbandID set in
    // the master data.
    if (c.federationClub) {
      regatta.master(u"Zentral_Verbandsclub", u"123"_qs).master(u"Zentral_VerbandID", u"UYC"_qs);
    }
    regatta.set(u"M 1", u"SegelNr", 0, 0, u"7"_qs).set(u"M 1", u"Bootsklasse", 0, 0, c.boatClass);
    regatta.set(u"M 1", u"Yardstick", 0, 0, u"99"_qs);
    // The questioner answers with c.answer and records every question it is asked in asked.
    test::ScriptedQuestioner questioner({c.answer});
    TakeOverYardstick(regatta.store(), u"M 1", c.choice, questioner);
    EXPECT_EQ(regatta.store().Getkey(u"M 1", u"Bootsklasse"), c.classAfter);
    EXPECT_EQ(regatta.store().Getkey(u"M 1", u"Yardstick", 0, 0), c.yardstick);
    EXPECT_EQ(regatta.store().Getkey(u"M 1", u"Yardstick", 0, 1), c.federationYardstick);
    // A question is asked only when the entry already has a class different from the one to be
    // taken over.
    EXPECT_EQ(questioner.asked, c.question.isEmpty() ? QStringList() : QStringList{c.question});
  }
}

}  // namespace
}  // namespace trg::core
