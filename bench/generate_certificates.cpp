/*
 * Builds fixed-width certificate lines by overwriting fields of a blank line at 1-based columns,
 * and writes them with CRLF endings after a header line.
 */
#include "bench/generate_certificates.h"

#include <QFile>

namespace trg::bench {
namespace {

constexpr int kLineWidth = 1444;

// Replacing text.size() bytes keeps the line at kLineWidth; a longer text overwrites the columns
// after its field instead of growing the line. Column 4 starts at index 3.
void putAt(QByteArray& line, int first, const QByteArray& text) { line.replace(first - 1, text.size(), text); }

// One decimal, right-aligned: number(642, 7) gives "  642.0".
QByteArray number(double value, int width) { return QByteArray::number(value, 'f', 1).rightJustified(width); }

}  // namespace

QByteArray certificateLine(int n) {
  static const char* const kNations[] = {"GER", "AUT", "ITA", "FRA", "GBR"};
  // Nations cycle by n % 5, so certificate 1 is AUT and certificate 5 is GER.
  const QByteArray nation = kNations[n % 5];
  QByteArray line(kLineWidth, ' ');
  putAt(line, 1, nation);
  putAt(line, 4, QByteArray::number(n).rightJustified(6));
  putAt(line, 10, nation + QByteArray::number(10000 + n));
  putAt(line, 18, nation + ' ' + QByteArray::number(n));
  putAt(line, 30, "Boat " + QByteArray::number(n));
  putAt(line, 54, n % 2 == 0 ? "X-41" : "Dehler 34");
  putAt(line, 149, "Owner " + QByteArray::number(n));
  putAt(line, 221, QByteArray::number(10000 + n) + " Town");
  putAt(line, 257, n % 3 == 0 ? "CLUB" : "INTL");
  putAt(line, 266, "R");
  putAt(line, 273, QByteArrayLiteral("01 ") + QByteArray::number(1 + n % 12).rightJustified(2, '0') + " 2024");
  putAt(line, 284, "10:11:12");
  putAt(line, 340, number(600 + n % 100, 7));
  for (int series = 0; series < 16; ++series) {  // wl .. down, seven winds each
    QByteArray winds;
    for (int wind = 0; wind < 7; ++wind) {
      winds += number(500 + series + wind, 7);
    }
    // Each series is seven 7-column values, 49 columns, so series 15 starts at column 1110.
    putAt(line, 375 + 49 * series, winds);
  }
  // Thirty 7-wide fields spaced 8 columns apart, the last starting at column 1426.
  for (int first = 1194; first <= 1431; first += 8) {
    putAt(line, first, number(1, 7));
  }
  return line;
}

bool writeCertificateFile(const QString& path, int count) {
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly)) {
    return false;
  }
  out.write("NAT CERTNO FILEID SAILNUMB NAME ...\r\n");
  for (int n = 1; n <= count; ++n) {
    out.write(certificateLine(n) + "\r\n");
  }
  return out.flush();
}

}  // namespace trg::bench
