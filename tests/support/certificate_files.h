// Made-up certificate files for the tests: ".rms" lines in fixed columns as
// the rating authority publishes them (CR LF, shorter than the last column,
// dates written with blanks) and IRC list lines.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace trg::test {

// One ORC certificate; the fields a test does not name get plausible values.
struct RmsCertificate {
  QString nat = QStringLiteral("GER");
  QString certNo = QStringLiteral("1234");
  QString fileId = QStringLiteral("GER10001");
  QString sail = QStringLiteral("GER 4711");
  QString name = QStringLiteral("Seeadler");
  QString boatClass = QStringLiteral("X-41");
  QString owner = QStringLiteral("Hans Meyer");
  QString kind = QStringLiteral("INTL");  // "c_type"
  QString racerCruiser = QStringLiteral("R");
  QString date = QStringLiteral("03 03 2016");
  QString time = QStringLiteral("10:11:12");
  QString gph = QStringLiteral("612.3");
  QString windwardLeeward = QStringLiteral("801.1 702.2 650.3 620.4 600.5 590.6 585.7");
  QString cdl = QStringLiteral("10.25");
  QString reference = QStringLiteral("REF-1");
};

// `text` put at the 1-based column `first` of `line`, which grows with
// blanks as needed.
inline void PutAt(QString& line, int first, const QString& text) {
  if (line.size() < first - 1 + text.size()) {
    line = line.leftJustified(first - 1 + text.size(), u' ');
  }
  line.replace(first - 1, text.size(), text);
}

// The certificate in the columns of a certificate file line, 1,444 wide
// (as in the 2019 files).
inline QString RmsLine(const RmsCertificate& c) {
  QString line = QString(1444, u' ');
  PutAt(line, 1, c.nat);
  PutAt(line, 4, c.certNo.rightJustified(6));
  PutAt(line, 10, c.fileId);
  PutAt(line, 18, c.sail);
  PutAt(line, 30, c.name);
  PutAt(line, 54, c.boatClass);
  PutAt(line, 149, c.owner);
  PutAt(line, 257, c.kind);
  PutAt(line, 266, c.racerCruiser);
  PutAt(line, 273, c.date);
  PutAt(line, 284, c.time);
  PutAt(line, 340, c.gph.rightJustified(7));
  PutAt(line, 375, c.windwardLeeward);
  PutAt(line, 1294, c.reference);
  PutAt(line, 1306, c.cdl.rightJustified(7));
  return line;
}

// A file of a header line and the given lines, CR LF, in code page 850
// (the test texts are ASCII).
inline QByteArray RmsFile(const QStringList& lines) {
  QByteArray file = "NATCERTNOFILEID SAILNUMB    NAME ... (the header does not give the columns)\r\n";
  for (const QString& line : lines) {
    file += line.toLatin1() + "\r\n";
  }
  return file;
}

inline QByteArray RmsFile(const QList<RmsCertificate>& certificates) {
  QStringList lines;
  for (const RmsCertificate& certificate : certificates) {
    lines.append(RmsLine(certificate));
  }
  return RmsFile(lines);
}

// An IRC list line: boat name, sail number, certificate number, valid date,
// year, TCC, and the rest of the 23 columns.
inline QByteArray IrcLine(const QString& boat, const QString& sail, const QString& certNo, const QString& tcc) {
  return (boat + u',' + sail + u',' + certNo + QStringLiteral(",31/12/2024,2024,") + tcc +
          QStringLiteral(",E1,0.998,0.981,6,HF,180,10.5,3.4,1.9,2,SD,AD,RA,SSS,STX,AVS,CAT\r\n"))
      .toUtf8();
}

}  // namespace trg::test
