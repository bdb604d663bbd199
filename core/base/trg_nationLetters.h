// The nation table: three-letter sailing nation codes with their country
// names, in the program's fixed order. Sail numbers and the entry lists look
// codes up here.
#pragma once

#include <QString>
#include <QStringView>

#include <span>

namespace trg::core {

struct NationEntry {
  QStringView code;  // three upper-case letters
  QStringView name;
};

// All 120 entries in their fixed order.
std::span<const NationEntry> NationTable();

// The country name of the upper-cased code (exact match), or empty.
QString NationName(const QString& code);

}  // namespace trg::core
