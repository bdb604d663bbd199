#include "core/app/regatta_file_list.h"

#include <algorithm>

namespace trg::core {
namespace {

const QString kSection = QStringLiteral("TALVONG");
const QString kKey = QStringLiteral("TRG_Files");

}  // namespace

QStringList ReadRegattaFileList(const IniFile& settings) {
  const int count = std::min(settings.readInteger(kSection, kKey, 0), kMaxRegattaFileListSize);
  QStringList files;
  for (int i = 0; i < count; ++i) {
    files.append(settings.readString(kSection, kKey + QString::number(i)));
  }
  return files;
}

std::optional<QString> WriteRegattaFileList(const IniFile& settings, const QStringList& files) {
  if (auto error = settings.writeInteger(kSection, kKey, static_cast<int>(files.size()))) {
    return error;
  }
  for (qsizetype i = 0; i < files.size(); ++i) {
    if (auto error = settings.writeString(kSection, kKey + QString::number(i), files[i])) {
      return error;
    }
  }
  return std::nullopt;
}

}  // namespace trg::core
