// The memo lines of a regatta file ("memoTop", "memoBottom") as they may
// stand in a list page: simple formatting kept, everything else shown as
// text. The page composer (list_page.h) writes them.
#pragma once

#include <QString>

namespace trg::core {

// `line` with the tags b, i, u, br, p, span, font and links to http or https
// kept (rebuilt with only their harmless attributes: align, color, size,
// face, a plain style, href and target) and every other "<", ">" and stray
// "&" escaped, so that a memo carries no script, no event attribute and no
// "javascript:" link. Entities such as "&auml;" stay.
QString MemoLineHtml(const QString& line);

}  // namespace trg::core
