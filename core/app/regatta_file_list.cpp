/*
 * Binds the regatta file list to its trg.ini keys. Reading and writing both go through the one
 * kList description, so they share section, keys and limit.
 */
#include "core/app/regatta_file_list.h"

namespace trg::core {
namespace {

const IniPathList kList{QStringLiteral("TALVONG"), QStringLiteral("TRG_Files"), QStringLiteral("TRG_Files"),
                        kMaxRegattaFileListSize};

}  // namespace

QStringList ReadRegattaFileList(const IniFile& settings) { return ReadPathList(settings, kList); }

std::optional<QString> WriteRegattaFileList(const IniFile& settings, const QStringList& files) {
  return WritePathList(settings, kList, files);
}

}  // namespace trg::core
