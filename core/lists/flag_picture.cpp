#include "core/lists/flag_picture.h"

#include "core/lists/html_data_text.h"
#include "core/store/program_folder_files.h"

#include <QFileInfo>

namespace trg::core {
namespace {

bool isNationCode(const QString& nation) {
  if (nation.isEmpty() || nation.size() > 3) {
    return false;
  }
  for (const QChar ch : nation) {
    if (!((ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z'))) {
      return false;
    }
  }
  return true;
}

// The source stands in single quotes: a quote of the folder name must not end it.
QString attributeText(const QString& text) { return HtmlDataText(text).replace(u'\'', QStringLiteral("&#39;")); }

}  // namespace

QString FlagPictures::picture(const QString& nation) const {
  const QString code = nation.trimmed();
  const auto known = pictures_.constFind(code);
  if (known != pictures_.constEnd()) {
    return *known;
  }
  const QString& programFolder = programFolder_;
  QString path = findPathIgnoringCase(programFolder, QStringLiteral("Flaggen/transparent.gif"));
  if (isNationCode(code)) {
    const QString flag = findPathIgnoringCase(programFolder, QStringLiteral("Flaggen/") + code + QStringLiteral(".jpg"));
    if (QFileInfo::exists(flag)) {
      path = flag;
    }
  }
  const QString tag = QStringLiteral("<img src='") + attributeText(path.replace(u'\\', u'/')) + QStringLiteral("' alt =\"\">");
  pictures_.insert(code, tag);
  return tag;
}

}  // namespace trg::core
