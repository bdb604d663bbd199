/*
 * Reads and writes a regatta's site folder and after-write command in trg.ini, under a section
 * named by the file's absolute path, so that every form of that path finds the same section.
 */
#include "core/live/site_settings.h"

#include <QFileInfo>

namespace trg::core {
namespace {

QString sectionOf(const QString& regattaFile) {
  return QStringLiteral("Ergebnis-Website ") + QFileInfo(regattaFile).absoluteFilePath();
}

}  // namespace

SiteSettings ReadSiteSettings(const IniFile& trgIni, const QString& regattaFile) {
  const QString section = sectionOf(regattaFile);
  return {trgIni.readString(section, QStringLiteral("Ordner")), trgIni.readString(section, QStringLiteral("Befehl"))};
}

std::optional<QString> WriteSiteSettings(const IniFile& trgIni, const QString& regattaFile,
                                         const SiteSettings& settings) {
  const QString section = sectionOf(regattaFile);
  // The folder is written first; when that fails, its error is returned and the command is left
  // unwritten.
  if (std::optional<QString> error = trgIni.writeString(section, QStringLiteral("Ordner"), settings.folder)) {
    return error;
  }
  return trgIni.writeString(section, QStringLiteral("Befehl"), settings.afterWrite);
}

}  // namespace trg::core
