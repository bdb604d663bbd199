// The certificate editor's record logic (gui/certificates/TRG_IMSORCEdit):
// what it shows of an entry's ORC data, how typed values are converted, and
// writing them back through SetRMSDataToID on top of what the entry holds,
// so that values the editor does not show keep theirs. Also the boat type
// table, the labels of certificate kinds and discarding a certificate, which
// the entries window uses as well.
#pragma once

#include "core/store/certificate_records.h"
#include "core/store/race_file.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <array>
#include <span>
#include <vector>

namespace trg::core {

// "Imsbrief_YachtTyp" by its first character, without regard to case: "C"
// Cruiser, "R" Racer, "S" Sportboat; any other text reads as Cruiser.
enum class YachtType { Cruiser, Racer, Sportboat };
YachtType YachtTypeOf(const QString& stored);
QString YachtTypeLetter(YachtType type);
QString YachtTypeCaption(YachtType type);

// The kind of certificate as the editor offers it.
enum class CertificateKind { None, OrcInt, OrcClub };
CertificateKind CertificateKindOf(certificateType type);
// "ORCi", "ORC Club" or "" (the label after an entry's certificate type).
QString CertificateKindLabel(CertificateKind kind);
// "INTL", "CLUB" or "" (the editor's version information).
QString CertificateVersionLabel(CertificateKind kind);
// The editor's caption: ORCint, else ORC Club.
QString CertificateEditorCaption(CertificateKind kind);

// How a typed value is written into the record.
enum class CertificateConversion {
  None,
  DecimalPoint,  // the first system decimal mark becomes "." (unless there is a second)
  Fixed,         // a number with one decimal and ".", "" as 0, behind one blank (" 612.3")
};

// A single value of the editor, with the name of its control.
struct CertificateEditorField {
  QStringView name;
  QStringView group;  // "" for the top of the window, "Offshore:", "Inshore:", "Double handed"
  QStringView caption;
  QStringView key;
  QString RMSdatatype::*field;  // nullptr: shown only (the entry's identity)
  CertificateConversion conversion;
  int maxLength;  // what may be typed (a longer stored value is shown whole); 0: any
};
std::span<const CertificateEditorField> CertificateEditorFields();

// A row of the seven-wind table ("6kt" .. "20kt").
inline constexpr int kCertificateWindCount = 7;
struct CertificateEditorRow {
  QStringView caption;
  QStringView key;  // "" for the non-spinnaker row, which is always shown empty
  QString RMSdatatype::*field;
};
std::span<const CertificateEditorRow> CertificateEditorRows();

using CertificateWindCells = std::array<QString, kCertificateWindCount>;

struct CertificateEditorValues {
  QHash<QString, QString> fields;  // by control name (CertificateEditorFields)
  CertificateKind kind = CertificateKind::None;
  YachtType yachtType = YachtType::Cruiser;
  QString date;                   // always "dd.mm.yyyy", whatever the regatta's date form
  QString time;                   // "hh:mm:ss"
  std::array<QString, 3> triOff;  // low, medium, high
  std::array<QString, 3> triIn;
  std::vector<CertificateWindCells> wind;  // one per CertificateEditorRows()
};

CertificateEditorValues ReadCertificateEditor(const TData_RaceFile& store, QStringView id);
// Starts from the record of what the entry holds (GetRMSDataOfID), puts the
// editor's values over it and applies it with SetRMSDataToID. Its rules
// decide what is stored: identity keys only where empty, no certificate
// value without a kind. A table cell that does not read as a number is
// written as 0, like an empty one.
void WriteCertificateEditor(TData_RaceFile& store, QStringView id, const CertificateEditorValues& values);

QString ConvertCertificateText(const QString& text, CertificateConversion conversion);

// Whether a typed table cell is taken: empty, or a number with either decimal mark.
bool IsCertificateCellText(const QString& text);
// The "(CS)" cell: the sum of the cells that read as numbers, one decimal,
// seven wide.
QString CertificateRowSum(const CertificateWindCells& cells);

// The edit masks of the date (always day.month.year) and the time.
QString CertificateDateMask();
QString CertificateTimeMask();

// "Discard ORCInt Certificate": empties length, colour and radio, every
// certificate value and the certificate kind.
void DiscardCertificate(TData_RaceFile& store, QStringView id);

}  // namespace trg::core
