#include "core/lists/flag_picture.h"

#include "core/base/flag_picture.h"
#include "core/base/html_text.h"
#include "core/base/program_folder_files.h"

namespace trg::core {
namespace {

// The source stands in single quotes: a quote of the folder name must not end it.
QString attributeText(const QString& text) { return HtmlEscape(text).replace(u'\'', QStringLiteral("&#39;")); }

}  // namespace

QString FlagPictures::picture(const QString& nation) const {
  const QString code = nation.trimmed();
  const auto known = pictures_.constFind(code);
  if (known != pictures_.constEnd()) {
    return *known;
  }
  QString path = FlagPicturePath(programFolder_, code);
  if (path.isEmpty()) {
    path = FindPathIgnoringCase(programFolder_, QStringLiteral("Flaggen/transparent.gif"));
  }
  const QString tag =
      QStringLiteral("<img src='") + attributeText(path.replace(u'\\', u'/')) + QStringLiteral("' alt =\"\">");
  pictures_.insert(code, tag);
  return tag;
}

}  // namespace trg::core
