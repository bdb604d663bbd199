// Scratch sheets print one sheet per piece: the page file is cut after every
// line holding a rule ("<HR "), and each piece is saved beside the page file
// with its number before the extension.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace trg::core {

// The pieces of a page, bytes kept as they are: each ends with a rule line;
// the pieces after the first start with the page's head (up to the body tag).
std::vector<QByteArray> ScratchSheetPieces(const QByteArray& page);

// "…/tempE.html" with piece number 3 gives "…/tempE3.html".
QString NumberedPiecePath(const QString& pageFile, int number);

}  // namespace trg::core
