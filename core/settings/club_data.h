// The organising club's address in trg.ini section "Vereinsdaten": it
// belongs to the installation, not to one regatta. The club data dialog
// (gui/settings/trg_DatenVerein) edits it; the list page composer prints it.
#pragma once

#include "core/store/ini_file.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace trg::core {

inline constexpr int kClubDataFields = 9;

struct ClubDataField {
  QStringView key;
  QStringView label;
};

// In dialog order; the club name "Verein" first.
const std::array<ClubDataField, kClubDataFields>& ClubDataFields();

using ClubData = std::array<QString, kClubDataFields>;

// What the dialog shows: `clubName` (the regatta's "yachtclub") and the
// other eight stored values; "Verein" itself is never read back.
ClubData ReadClubData(const IniFile& trgIni, const QString& clubName);

// Writes all nine values; the first error, naming the file, if any.
[[nodiscard]] std::optional<QString> WriteClubData(const IniFile& trgIni, const ClubData& values);

}  // namespace trg::core
