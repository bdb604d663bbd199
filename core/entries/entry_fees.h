// Entry fees: the amount an entry owes under the fee rules of section
// "MELDEGELD", and the editing of those rules (the fee window in
// gui/entries/trg_meldegeld and `trg-cli entries --fees` use it).
#pragma once

#include "core/store/race_file.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

namespace trg::core {

inline constexpr QStringView kFeeSection = u"MELDEGELD";

// The seven keys of one rule, stored at (k, 0) for rule k = 0, 1, ...
inline constexpr std::array<QStringView, 7> kFeeRuleKeys = {u"fee_group",           u"fee_category", u"fee_race",
                                                            u"fee_lengthfrom",      u"fee_lengthto", u"fee_amount",
                                                            u"fee_additionalcharge"};

// More rules than any fee table holds; a larger stored counter (a damaged or
// crafted file) must not make the fee window build millions of rows.
inline constexpr int kMaxFeeRules = 999;

// "fee_counter", at most kMaxFeeRules; 0 when it does not read as a number
// or is negative.
int FeeRuleCount(const TData_RaceFile& store);

// The sum of "fee_amount" (plus "fee_additionalcharge" for a late entry) of
// every rule that applies to `entry`. Unreadable numbers count as 0, so the
// result is always a number.
double MeldegeldAmountDue(const TData_RaceFile& store, QStringView entry);

// The amount as the windows and the CLI show it: two decimals with ".".
QString FeeAmountText(double amount);

// Appends an empty rule; returns its index.
int AddFeeRule(TData_RaceFile& store);

// Removes rule `k` (out of range: the last rule); later rules move up one
// place. Nothing happens when there are no rules.
void DeleteFeeRule(TData_RaceFile& store, int k);

// The categories the rules name, trimmed and upper-cased, in rule order.
QStringList FeeCategories(const TData_RaceFile& store);
// The hint of the entry's category field: how to type several, then the
// categories the rules name, one a line.
QString FeeCategoryHint(const TData_RaceFile& store);

}  // namespace trg::core
