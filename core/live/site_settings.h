// Where the desktop program's "Ergebnis-Website" writes a regatta's site
// and the command it runs after each update, kept in trg.ini per regatta
// file ([Ergebnis-Website PATH] "Ordner", "Befehl"), never in the regatta
// file: a file passed from club to club must not carry a command that runs.
#pragma once

#include "core/store/ini_file.h"

#include <QString>

#include <optional>

namespace trg::core {

struct SiteSettings {
  QString folder;      // empty: not chosen yet
  QString afterWrite;  // empty: none
  bool operator==(const SiteSettings&) const = default;
};

// The settings of `regattaFile` (any form of its path); empty ones for a
// file never published.
SiteSettings ReadSiteSettings(const IniFile& trgIni, const QString& regattaFile);
// An error text naming trg.ini when it cannot be written.
[[nodiscard]] std::optional<QString> WriteSiteSettings(const IniFile& trgIni, const QString& regattaFile,
                                                       const SiteSettings& settings);

}  // namespace trg::core
