// Escaping of the texts a list takes from the regatta file or trg.ini before
// they land in a page: names, clubs, paths. Memo lines keep a little markup
// of their own (memo_markup.h).
#pragma once

#include <QString>

namespace trg::core {

// `text` with "&", "<", ">" and '"' as entities, so that a boat name cannot
// break the page or carry a script. Run it before UmlautsToHtmlEntities,
// which adds entities of its own that must not be escaped again.
QString HtmlDataText(const QString& text);

}  // namespace trg::core
