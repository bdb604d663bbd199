// The key catalogue: the 278 keys a regatta file may hold, in their fixed
// order, with default text and value type. The store (race_file.h) refuses
// every other key name.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>

namespace trg::core {

enum class KEYTYP_type { _strkey = 0, _integerkey = 1, _floatkey = 2 };

struct KeyCatalogueRow {
  QStringView name;
  QStringView defaultValue;
  KEYTYP_type type;
};

inline constexpr int kKeyCatalogueSize = 291;

// All rows; row number n (1-based, as `GetKeyID` returns it) is index n - 1.
std::span<const KeyCatalogueRow> KeyCatalogue();

// Position 1..278 of the key, compared exactly (case-sensitive); 0 if absent.
int GetKeyID(QStringView key);

// The same, ignoring case (INI files may spell a key in any case); 0 if absent.
int GetKeyIDIgnoringCase(QStringView key);

// The row of a key ID from `GetKeyID`; the ID must be 1..278.
const KeyCatalogueRow& KeyCatalogueRowOf(int keyId);

// Whether the value at ("key", idx1, idx2) is a password: "OeSV_PW", and
// the portal password, "TalvoUserName" (2, 0). The key is compared ignoring
// case. Such values are shown as kMaskedSecret.
bool IsSecretValue(QStringView key, int idx1, int idx2);
inline constexpr QStringView kMaskedSecret = u"********";

// Every name that equals an earlier one ignoring case, in upper case, once
// per equal pair. Empty for a sound catalogue.
QStringList DoublyDefinedKeyNames(std::span<const KeyCatalogueRow> rows);

}  // namespace trg::core
