// Items read once from a packed value give what Getkey gives item by item.
#include "core/store/packed_items.h"

#include "support/regatta_builder.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

TEST(PackedItems, ReadLikeGetkey) {
  test::RegattaBuilder regatta(3);
  // These writes leave gaps: segment 0 has only item 2 set, and segment 1 has items 0 and 3 set.
  regatta.set(u"M 1", u"ParticipationsOfYacht", 0, 2, u"N"_qs);
  regatta.set(u"M 1", u"ParticipationsOfYacht", 1, 0, u"G 1"_qs);
  regatta.set(u"M 1", u"ParticipationsOfYacht", 1, 3, u"N"_qs);
  regatta.set(u"M 1", u"Vorschoter", 2, 0, u"Anna #1 Berger"_qs);
  const TData_RaceFile& store = regatta.store();
  const struct {
    const char* key;
    int idx1;
    int idx2;
  } cases[] = {{"ParticipationsOfYacht", 0, 1},
               {"ParticipationsOfYacht", 0, 2},
               {"ParticipationsOfYacht", 1, 0},
               {"ParticipationsOfYacht", 1, 3},
               {"ParticipationsOfYacht", 1, 9},
               {"ParticipationsOfYacht", 7, 0},
               {"Vorschoter", 1, 0},
               {"Vorschoter", 2, 0},
               {"Bootsname", 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.idx1) + "," + std::to_string(c.idx2));
    const QString key = QString::fromUtf8(c.key);
    // The cases also read gaps, an item past the end (1,9), a missing segment (7,0), an item of
    // another key and a key never set (Bootsname).
    const PackedItems items(store, u"M 1", key);
    // For every case the item read from the once-read value must equal Getkey's answer for that
    // index pair.
    EXPECT_EQ(items.at(c.idx1, c.idx2).toString(), store.Getkey(u"M 1", key, c.idx1, c.idx2));
  }
}

}  // namespace
}  // namespace trg::core
