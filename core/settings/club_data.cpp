/*
 * Reads and writes the club's address in trg.ini section "Vereinsdaten", one key per field in the
 * order of ClubDataFields.
 */
#include "core/settings/club_data.h"

namespace trg::core {
namespace {

const QString kSection = QStringLiteral("Vereinsdaten");

}  // namespace

const std::array<ClubDataField, kClubDataFields>& ClubDataFields() {
  static constexpr std::array<ClubDataField, kClubDataFields> kFields{{
      {u"Verein", u"Club"},
      {u"c_o", u"c/o"},
      {u"Str", u"Strasse"},
      {u"PlzOrt", u"Plz / Ort"},
      {u"Land", u"Land"},
      {u"Mail", u"Mail"},
      {u"Internet", u"Internet"},
      {u"Tel", u"Telefon"},
      {u"Fax", u"Fax"},
  }};
  return kFields;
}

ClubData ReadClubData(const IniFile& trgIni, const QString& clubName) {
  ClubData values;
  // Index 0 always takes the caller's club name, so the loop starts at 1 and the stored "Verein"
  // value is never read.
  values[0] = clubName;
  for (int i = 1; i < kClubDataFields; ++i) {
    values[i] = trgIni.readString(kSection, ClubDataFields()[i].key.toString());
  }
  return values;
}

std::optional<QString> WriteClubData(const IniFile& trgIni, const ClubData& values) {
  std::optional<QString> firstError;
  // Every value is written even after a failure, and only the first error is returned.
  for (int i = 0; i < kClubDataFields; ++i) {
    const std::optional<QString> error = trgIni.writeString(kSection, ClubDataFields()[i].key.toString(), values[i]);
    if (error && !firstError) {
      firstError = error;
    }
  }
  return firstError;
}

}  // namespace trg::core
