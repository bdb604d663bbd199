// An entry's group list as every reader reads it: whole IDs, in order.
#include "core/store/group_ids.h"

#include "support/regatta_builder.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// Each case checks both readers: GroupIdsIn gives the whole list and HasGroupId finds every ID in
// it. The blanks case shows that spaces around an ID are trimmed, and that an empty slot between
// two ";" yields no ID.
TEST(GroupIds, AListHoldsWholeTrimmedIds) {
  struct Case {
    const char* name;
    QString list;
    QStringList ids;
  };
  const Case cases[] = {
      {"as written", QStringLiteral("G 1;G 11;"), {QStringLiteral("G 1"), QStringLiteral("G 11")}},
      {"last one without its \";\"", QStringLiteral("G 2;G 1"), {QStringLiteral("G 2"), QStringLiteral("G 1")}},
      {"blanks around and between", QStringLiteral(" G 1 ; ;G 3;"), {QStringLiteral("G 1"), QStringLiteral("G 3")}},
      {"empty", QString(), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GroupIdsIn(c.list), c.ids);
    for (const QString& id : c.ids) {
      EXPECT_TRUE(HasGroupId(c.list, id)) << id.toStdString();
    }
  }
  // A part of an ID is no ID.
  EXPECT_FALSE(HasGroupId(QStringLiteral("G 11;"), QStringLiteral("G 1")));
  // "G 11" contains both "G 1" and "1", but neither is found, so matching compares whole IDs and
  // never substrings.
  EXPECT_FALSE(HasGroupId(QStringLiteral("G 11;"), QStringLiteral("1")));
}

TEST(GroupIds, AnEntrysGroupsComeFromItsList) {
  test::RegattaBuilder regatta(1);
  // The stored order is kept, so "G 2" comes before "G 1".
  regatta.set(u"M 1", u"ClassesAssignedToYacht", 0, 0, QStringLiteral("G 2;G 1"));
  EXPECT_EQ(GroupIdsOf(regatta.store(), u"M 1"), (QStringList{QStringLiteral("G 2"), QStringLiteral("G 1")}));
}

}  // namespace
}  // namespace trg::core
