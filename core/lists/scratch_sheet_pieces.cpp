/*
 * Splits a rendered page into one byte array per printed sheet and names the file each sheet is
 * saved to. The page is walked line by line, and each line keeps its newline.
 */
#include "core/lists/scratch_sheet_pieces.h"

#include <QFileInfo>

namespace trg::core {

// A page that is empty or has no rule line gives no pieces, and bytes after the last rule line
// belong to no piece.
std::vector<QByteArray> ScratchSheetPieces(const QByteArray& page) {
  // Later pieces get the page's head too, so that every sheet prints with the
  // page's style sheet.
  const qsizetype body = page.toLower().indexOf("<body");
  // The head runs to the end of the line holding the body tag. Without such a tag it stays empty,
  // and later pieces get nothing put before them.
  const qsizetype headEnd = body < 0 ? -1 : page.indexOf('\n', body);
  const QByteArray head = headEnd < 0 ? QByteArray() : page.left(headEnd + 1);
  std::vector<QByteArray> pieces;
  QByteArray piece;
  qsizetype start = 0;
  while (start < page.size()) {
    qsizetype end = page.indexOf('\n', start);
    end = end < 0 ? page.size() : end + 1;
    const QByteArray line = page.mid(start, end - start);
    piece += line;
    if (line.contains("<HR ")) {
      pieces.push_back(pieces.empty() ? piece : head + piece);
      piece.clear();
    }
    start = end;
  }
  return pieces;
}

QString NumberedPiecePath(const QString& pageFile, int number) {
  const QFileInfo file(pageFile);
  const QString suffix = file.suffix();
  // A name without a suffix takes the number at its end: "sheet" with 2 gives "sheet2".
  const QString base = suffix.isEmpty() ? pageFile : pageFile.left(pageFile.size() - suffix.size() - 1);
  return base + QString::number(number) + (suffix.isEmpty() ? QString() : u'.' + suffix);
}

}  // namespace trg::core
