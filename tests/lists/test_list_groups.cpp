// The group list of the list window: the method filter offers exactly the
// groups scored by the chosen method.
#include "core/lists/list_groups.h"

#include "support/regatta_builder.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// Collects the offered group ids in order, so a case can compare them with a plain list.
QStringList idsOf(const std::vector<ListGroupItem>& items) {
  QStringList ids;
  for (const ListGroupItem& item : items) {
    ids.append(item.id);
  }
  return ids;
}

// The regatta type is Mixed, and the yardstick switch is set in both slots along with the IRC
// switch, so the filter offers every method. Each method must then select only the group scored by
// it, and Alle must select all four in entry order.
TEST(ListGroups, TheMethodFilterOffersTheGroupsOfThatMethod) {
  test::RegattaBuilder regatta(1);
  regatta.master(u"Zentral_TRGTyp", QStringLiteral("Mixed"))
      .set(u"STAMMDATEN", u"Zentral_YSZFunktionen", 0, 0, QStringLiteral("Y"))
      .set(u"STAMMDATEN", u"Zentral_YSZFunktionen", 0, 1, QStringLiteral("Y"))
      .master(u"Zentral_IRCFunktionen", QStringLiteral("Y"))
      .group(QStringLiteral("G 1"), QStringLiteral("Class"))
      .group(QStringLiteral("G 2"), QStringLiteral("Yardstick"))
      .group(QStringLiteral("G 3"), QStringLiteral("Yardstick ÖSV"))
      .group(QStringLiteral("G 4"), QStringLiteral("IRC"));
  const QStringList choices = GroupFilterChoices(regatta.store());
  const struct {
    const char* choice;
    QStringList groups;
  } cases[] = {
      {"Alle", {u"G 1"_qs, u"G 2"_qs, u"G 3"_qs, u"G 4"_qs}},
      {"Class", {u"G 1"_qs}},
      {"Yardstick", {u"G 2"_qs}},
      {"Yardstick ÖSV", {u"G 3"_qs}},
      {"IRC", {u"G 4"_qs}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.choice);
    ListViewSettings settings;
    // The filter is stored as an index into the offered choices, so it is looked up by text. A
    // result of -1 means the choice was not offered, which the assertion rejects.
    settings.filterIndex = static_cast<int>(choices.indexOf(QString::fromUtf8(c.choice)));
    ASSERT_GE(settings.filterIndex, 0) << "offered while its switch is on";
    EXPECT_EQ(idsOf(ListGroupItems(regatta.store(), settings)), c.groups);
  }
}

}  // namespace
}  // namespace trg::core
