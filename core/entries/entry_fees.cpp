// A rule applies when each of its conditions holds: group, category, race,
// lower and upper length. The limits compare with a small tolerance so that
// a boat of exactly the limit's length is inside.
#include "core/entries/entry_fees.h"

#include "core/base/value_text.h"
#include "core/store/group_ids.h"
#include "core/store/master_data.h"

#include <algorithm>
#include <initializer_list>

namespace trg::core {
namespace {

constexpr double kLengthTolerance = 0.000001;

float numberOr0(const QString& text) {
  float value = 0;
  return TryTextToSingle(text, value) == 0 ? value : 0.0F;
}

// Money is summed in double: single precision loses the cents of a large sum.
double amountOr0(const QString& text) {
  double value = 0;
  return TryTextToFloat(text, value) == 0 ? value : 0.0;
}

// The entry takes part in `race`, for `group` when it has an assignment to it.
bool sailsRace(const TData_RaceFile& store, QStringView entry, const QString& group, int race) {
  if (store.Getkey(entry, u"ParticipationsOfYacht", 0, race) == u"N") {
    return false;
  }
  if (group.isEmpty()) {
    return true;
  }
  for (int n = 1; n <= kMaxRaceCount * 4; ++n) {
    const QString slotGroup = store.Getkey(entry, u"ParticipationsOfYacht", n, 0);
    if (slotGroup.isEmpty()) {
      break;
    }
    if (slotGroup == group) {
      return store.Getkey(entry, u"ParticipationsOfYacht", n, race) != u"N";
    }
  }
  return true;
}

// The rules up to the last one that stores one of `keys`: a rule beyond
// holds none of them, and "fee_counter" alone must not drive the loop.
int rulesHolding(const TData_RaceFile& store, std::initializer_list<QStringView> keys) {
  int last = 0;
  for (QStringView key : keys) {
    last = std::max(last, store.lastStoredSegment(kFeeSection, key));
  }
  return std::min(FeeRuleCount(store), last + 1);
}

}  // namespace

int FeeRuleCount(const TData_RaceFile& store) {
  return qBound(0, TextToIntDef(store.Getkey(kFeeSection, u"fee_counter"), 0), kMaxFeeRules);
}

double MeldegeldAmountDue(const TData_RaceFile& store, QStringView entry) {
  const float length = numberOr0(store.Getkey(entry, u"Bootslaenge"));
  const bool lateEntry = IsYes(store.Getkey(entry, u"Meldung_AdditionalCharge"));
  const QString categories = u' ' + store.Getkey(entry, u"Meldung_FeeCategory").toUpper() + u' ';
  const QStringList groups = GroupIdsOf(store, entry);
  const int races = store.AnzWf();
  double sum = 0;
  const int rules = rulesHolding(store, {u"fee_amount", u"fee_additionalcharge"});
  for (int k = 0; k < rules; ++k) {
    const QString group = store.Getkey(kFeeSection, u"fee_group", k, 0);
    if (!group.isEmpty() && !groups.contains(group)) {
      continue;
    }
    const QString category = store.Getkey(kFeeSection, u"fee_category", k, 0).trimmed().toUpper();
    if (!category.isEmpty() && !categories.contains(u' ' + category + u' ')) {
      continue;
    }
    int race = TextToIntDef(store.Getkey(kFeeSection, u"fee_race", k, 0), 0);
    if (race > races || race < 0) {
      race = 0;
    }
    if (race != 0 && !sailsRace(store, entry, group, race)) {
      continue;
    }
    const float from = numberOr0(store.Getkey(kFeeSection, u"fee_lengthfrom", k, 0));
    if (from > kLengthTolerance && !(length - from > -kLengthTolerance)) {
      continue;
    }
    const float to = numberOr0(store.Getkey(kFeeSection, u"fee_lengthto", k, 0));
    if (to > kLengthTolerance && !(to - length > -kLengthTolerance)) {
      continue;
    }
    sum += amountOr0(store.Getkey(kFeeSection, u"fee_amount", k, 0));
    if (lateEntry) {
      sum += amountOr0(store.Getkey(kFeeSection, u"fee_additionalcharge", k, 0));
    }
  }
  return sum;
}

QString FeeAmountText(double amount) { return FloatToDotText(amount, 0, 2); }

int AddFeeRule(TData_RaceFile& store) {
  const int k = FeeRuleCount(store);
  store.Setkey(kFeeSection, u"fee_counter", 0, 0, QString::number(k + 1));
  return k;
}

void DeleteFeeRule(TData_RaceFile& store, int k) {
  const int count = FeeRuleCount(store);
  if (count == 0) {
    return;
  }
  if (k < 0 || k >= count) {
    k = count - 1;
  }
  for (int j = k + 1; j < count; ++j) {
    for (QStringView key : kFeeRuleKeys) {
      store.Setkey(kFeeSection, key, j - 1, 0, store.Getkey(kFeeSection, key, j, 0));
    }
  }
  for (QStringView key : kFeeRuleKeys) {
    store.Setkey(kFeeSection, key, count - 1, 0, QString());
  }
  store.Setkey(kFeeSection, u"fee_counter", 0, 0, QString::number(count - 1));
}

QStringList FeeCategories(const TData_RaceFile& store) {
  QStringList categories;
  for (int k = 0; k < rulesHolding(store, {u"fee_category"}); ++k) {
    categories.append(store.Getkey(kFeeSection, u"fee_category", k, 0).trimmed().toUpper());
  }
  return categories;
}

QString FeeCategoryHint(const TData_RaceFile& store) {
  QString hint = QStringLiteral("Kategorien mit Leerzeichen trennen.");
  for (const QString& category : FeeCategories(store)) {
    if (!category.isEmpty()) {
      hint += u'\n' + category;
    }
  }
  return hint;
}

}  // namespace trg::core
