// The record is started from the entry's own keys and only what the editor
// shows is laid over it: SetRMSDataToID writes every certificate key, and a
// record filled from the controls alone would empty the ones it does not show.
#include "core/certificates/certificate_editor.h"

#include "core/base/edit_masks.h"
#include "core/base/locale_service.h"
#include "core/base/value_text.h"

#include <array>

namespace trg::core {
namespace {

using R = RMSdatatype;
using C = CertificateConversion;

// One table backs YachtTypeOf, YachtTypeLetter and YachtTypeCaption, so the stored letter and the
// caption of a type cannot drift apart.
struct YachtTypeRow {
  YachtType type;
  QStringView letter;
  QStringView caption;
};
constexpr std::array<YachtTypeRow, 3> kYachtTypes = {{
    {YachtType::Cruiser, u"C", u"Cruiser"},
    {YachtType::Racer, u"R", u"Racer"},
    {YachtType::Sportboat, u"S", u"Sportboat"},
}};

// Linear search over three rows; a type missing from the table falls back to the first row
// (Cruiser), the same default YachtTypeOf uses.
const YachtTypeRow& rowOf(YachtType type) {
  for (const YachtTypeRow& row : kYachtTypes) {
    if (row.type == type) {
      return row;
    }
  }
  return kYachtTypes.front();
}

// The store key of each row is read into the field map by ReadCertificateEditor. Only rows with a
// member pointer are written back by WriteCertificateEditor; the first six (nation to address)
// have none, so they are shown but never saved from here. The conversion decides how the text is
// normalised on writing.
constexpr std::array<CertificateEditorField, 27> kFields = {{
    {u"EditNation", u"", u"Nation", u"Nation", nullptr, C::None, 0},
    {u"EditSailno", u"", u"Sailno.:", u"SegelNr", nullptr, C::None, 0},
    {u"EditClub", u"", u"Club", u"ClubKz", nullptr, C::None, 0},
    {u"EditOwner", u"", u"Owner", u"Eigner", nullptr, C::None, 0},
    {u"EditAdress1", u"", u"Adress 1 (Street)", u"Strasse", nullptr, C::None, 0},
    {u"EditAdress2", u"", u"Adress2 (zip + town)", u"Ort", nullptr, C::None, 0},
    {u"EditClass", u"", u"Class", u"Bootsklasse", &R::type_, C::None, 0},
    {u"EditBoatname", u"", u"Boatname", u"Bootsname", &R::name, C::None, 0},
    {u"EditAge", u"", u"Age", u"Imsbrief_baujahr", &R::yr1999, C::None, 0},
    {u"EditCrew", u"", u"Crew", u"Imsbrief_crwgt", &R::crew, C::DecimalPoint, 0},
    {u"EditLoA", u"", u"LoA", u"Bootslaenge", &R::loa, C::DecimalPoint, 0},
    {u"EditDA", u"", u"DA", u"Imsbrief_da", &R::da, C::DecimalPoint, 0},
    // As wide as their columns in a certificate file.
    {u"EditNat", u"", u"Nat", u"Imsbrief_nat", &R::nat, C::None, 3},
    {u"EditFileID", u"", u"FileID", u"Imsbrief_fileID", &R::fileID, C::None, 8},
    {u"EditCertno", u"", u"Certno", u"Imsbrief_certnr", &R::certnr, C::None, 6},
    {u"EditGPH", u"Offshore:", u"GP (ToD)", u"Imsbrief_gp", &R::gph, C::Fixed, 0},
    {u"EditOffshoreToT", u"Offshore:", u"ToT", u"Imsbrief_tmfoff", &R::tmf_off, C::DecimalPoint, 0},
    {u"EditOffshorePLT", u"Offshore:", u"PLT", u"Imsbrief_pltO", &R::pltO, C::DecimalPoint, 0},
    {u"EditOffshorePLD", u"Offshore:", u"PLD", u"Imsbrief_pldO", &R::pldO, C::Fixed, 0},
    {u"EditILC", u"Inshore:", u"ILC (ToD)", u"Imsbrief_ilcga", &R::ilcga, C::Fixed, 0},
    {u"EditInshoreToT", u"Inshore:", u"ToT", u"Imsbrief_tmf", &R::tmf, C::DecimalPoint, 0},
    {u"EditInshorePLT", u"Inshore:", u"PLT", u"Imsbrief_pltI", &R::pltI, C::DecimalPoint, 0},
    {u"EditInshorePLD", u"Inshore:", u"PLD", u"Imsbrief_pldI", &R::pldI, C::Fixed, 0},
    {u"EditDHToT", u"Double handed", u"ToT", u"Imsbrief_DHToT", &R::DHToT, C::DecimalPoint, 0},
    {u"EditDHToD", u"Double handed", u"ToD", u"Imsbrief_DHToD", &R::DHToD, C::Fixed, 0},
    {u"EditDHPLT", u"Double handed", u"PLT", u"Imsbrief_plt2h", &R::PLT2H, C::DecimalPoint, 0},
    {u"EditDHPLD", u"Double handed", u"PLD", u"Imsbrief_pld2h", &R::PLD2H, C::Fixed, 0},
}};

// Rows of per-wind values, one store key read per wind index. values.wind is indexed in step with
// this array, so the order must match on read and on write. "Non-Spinnaker" has no key, so its
// cells are read empty, yet it is still written.
constexpr std::array<CertificateEditorRow, 17> kRows = {{
    {u"Windward-Leeward", u"Imsbrief_HandicapWindwardLeeward", &R::wl},
    {u"Olympic", u"Imsbrief_HandicapOlympic", &R::ol},
    {u"Circular Random", u"Imsbrief_HandicapCircularRandom", &R::cr},
    {u"Non-Spinnaker", u"", &R::nsp},
    {u"Ocean Course", u"Imsbrief_HandicapOceanCourse", &R::oc},
    {u"Beat Angles", u"Imsbrief_AngleVariableUp", &R::uangle},
    {u"Beat", u"Imsbrief_HandicapVariableBeat", &R::up},
    {u"Reach 52", u"Imsbrief_HandicapVariable52", &R::r52},
    {u"Reach 60", u"Imsbrief_HandicapVariable60", &R::r60},
    {u"Reach 75", u"Imsbrief_HandicapVariable75", &R::r75},
    {u"Reach 90", u"Imsbrief_HandicapVariable90", &R::r90},
    {u"Reach 110", u"Imsbrief_HandicapVariable110", &R::r110},
    {u"Reach 120", u"Imsbrief_HandicapVariable120", &R::r120},
    {u"Reach 135", u"Imsbrief_HandicapVariable135", &R::r135},
    {u"Reach 150", u"Imsbrief_HandicapVariable150", &R::r150},
    {u"Run", u"Imsbrief_HandicapVariableRun", &R::down},
    {u"Gybe Angles ", u"Imsbrief_AngleVariableDown", &R::dangle},
}};

// TryTextToFloat trims and accepts the system decimal separator; "nan", "inf" and text with two
// separators fail.
bool readsAsNumber(const QString& text, double& value) { return TryTextToFloat(text, value) == 0; }

// Turns the one system separator into ".". With "," as separator, "12,5" gives "12.5". Text with
// no separator or with two, or any text when the separator is already ".", comes back only
// trimmed.
QString decimalPoint(const QString& text) {
  const QString trimmed = TrimControl(text);
  const QChar separator = DecimalSeparator();
  const qsizetype first = trimmed.indexOf(separator);
  if (separator == u'.' || first < 0 || trimmed.indexOf(separator, first + 1) >= 0) {
    return trimmed;
  }
  QString converted = trimmed;
  converted[first] = u'.';
  return converted;
}

// Numbers get one decimal with "." and a leading blank: "7" gives " 7.0", and "3.25" gives " 3.3"
// because halves round away from zero. Text that is not a number is kept trimmed, and blank text
// becomes " 0".
QString fixed(const QString& text) {
  const QString trimmed = TrimControl(text);
  double value = 0;
  if (readsAsNumber(trimmed, value)) {
    return u' ' + FloatToDotText(value, 0, 1);
  }
  return u' ' + (trimmed.isEmpty() ? QStringLiteral("0") : trimmed);
}

}  // namespace

// Only the first character after trimming counts, in either case: "racer" gives Racer. Empty or
// unknown text gives Cruiser.
YachtType YachtTypeOf(const QString& stored) {
  const QString letter = TrimControl(stored).left(1).toUpper();
  for (const YachtTypeRow& row : kYachtTypes) {
    if (letter == row.letter) {
      return row.type;
    }
  }
  return YachtType::Cruiser;
}

QString YachtTypeLetter(YachtType type) { return rowOf(type).letter.toString(); }

QString YachtTypeCaption(YachtType type) { return rowOf(type).caption.toString(); }

// Only IMS and club certificates map to an editor kind; every other type gives None.
CertificateKind CertificateKindOf(certificateType type) {
  switch (type) {
    case certificateType::_IMSCertificate:
      return CertificateKind::OrcInt;
    case certificateType::_ClubCertificate:
      return CertificateKind::OrcClub;
    case certificateType::_NoCertificate:
    case certificateType::_DHCertificate:
    case certificateType::_NSCertificate:
      break;
  }
  return CertificateKind::None;
}

QString CertificateKindLabel(CertificateKind kind) {
  switch (kind) {
    case CertificateKind::OrcInt:
      return QStringLiteral("ORCi");
    case CertificateKind::OrcClub:
      return QStringLiteral("ORC Club");
    case CertificateKind::None:
      break;
  }
  return {};
}

QString CertificateVersionLabel(CertificateKind kind) {
  switch (kind) {
    case CertificateKind::OrcInt:
      return QStringLiteral("INTL");
    case CertificateKind::OrcClub:
      return QStringLiteral("CLUB");
    case CertificateKind::None:
      break;
  }
  return {};
}

// Every kind other than OrcInt, None included, gets the club caption.
QString CertificateEditorCaption(CertificateKind kind) {
  return kind == CertificateKind::OrcInt ? QStringLiteral("TalvoNG ORCint Certificate Edit")
                                         : QStringLiteral("TalvoNG ORC-Club Certificate Edit");
}

std::span<const CertificateEditorField> CertificateEditorFields() { return kFields; }

std::span<const CertificateEditorRow> CertificateEditorRows() { return kRows; }

// Keys in the field map are control names. The stored date is split into date and time parts, the
// three range values go to slots 0..2, and one cell array is appended per row, so wind always has
// kRows.size() entries.
CertificateEditorValues ReadCertificateEditor(const TData_RaceFile& store, QStringView id) {
  CertificateEditorValues values;
  for (const CertificateEditorField& field : kFields) {
    values.fields.insert(field.name.toString(), store.Getkey(id, field.key));
  }
  values.kind = CertificateKindOf(store.GetCertificateType(id));
  values.yachtType = YachtTypeOf(store.Getkey(id, u"Imsbrief_YachtTyp"));
  const DateAndTime dated = DisplayedDateAndTime(store.Getkey(id, u"Imsbrief_datum"), u"dd.mm.yyyy");
  values.date = dated.date;
  values.time = dated.time;
  for (int range = 1; range <= 3; ++range) {
    values.triOff[range - 1] = store.Getkey(id, u"Imsbrief_TriNumOff", 0, range);
    values.triIn[range - 1] = store.Getkey(id, u"Imsbrief_TriNumIn", 0, range);
  }
  for (const CertificateEditorRow& row : kRows) {
    CertificateWindCells& cells = values.wind.emplace_back();
    for (int wind = 1; !row.key.isEmpty() && wind <= kCertificateWindCount; ++wind) {
      cells[wind - 1] = store.Getkey(id, row.key, 0, wind);
    }
  }
  return values;
}

void WriteCertificateEditor(TData_RaceFile& store, QStringView id, const CertificateEditorValues& values) {
  // Starts from the stored record, so members that no field or row touches keep their values.
  RMSdatatype record = store.GetRMSDataOfID(id);
  for (const CertificateEditorField& field : kFields) {
    if (field.field != nullptr) {
      record.*field.field = ConvertCertificateText(values.fields.value(field.name.toString()), field.conversion);
    }
  }
  switch (values.kind) {
    case CertificateKind::OrcInt:
      record.c_type = QStringLiteral("I");
      break;
    case CertificateKind::OrcClub:
      record.c_type = QStringLiteral("C");
      break;
    case CertificateKind::None:
      record.c_type.clear();
      break;
  }
  // The type letter is always written; an unknown type in the values would be saved as "C" through
  // rowOf's fallback.
  record.d = YachtTypeLetter(values.yachtType);
  // A mask with nothing typed in counts as blank and clears the stored date or time instead of
  // saving the mask's placeholder characters.
  record.dd_mm_yyyy = IsBlankMaskText(values.date) ? QString() : TrimControl(values.date);
  record.hh_mm_ss = IsBlankMaskText(values.time) ? QString() : TrimControl(values.time);
  const auto triple = [](const std::array<QString, 3>& items) {
    QStringList converted;
    for (const QString& item : items) {
      converted.append(ConvertCertificateText(item, C::DecimalPoint));
    }
    return JoinSeriesItems(converted);
  };
  record.TriOff = triple(values.triOff);
  record.TriIn = triple(values.triIn);
  // Bounded by both sizes, so if values.wind is shorter, the remaining rows keep their stored
  // text. A cell that is neither blank nor a number is saved as if blank, and "fixed" turns both
  // into " 0".
  for (std::size_t row = 0; row < kRows.size() && row < values.wind.size(); ++row) {
    QStringList cells;
    for (const QString& cell : values.wind[row]) {
      cells.append(ConvertCertificateText(IsCertificateCellText(cell) ? cell : QString(), C::Fixed));
    }
    record.*kRows[row].field = JoinSeriesItems(cells);
  }
  // Written once, after every member is set, because the call replaces all certificate keys of the
  // entry.
  store.SetRMSDataToID(record, id);
}

QString ConvertCertificateText(const QString& text, CertificateConversion conversion) {
  switch (conversion) {
    case C::None:
      return text;
    case C::DecimalPoint:
      return decimalPoint(text);
    case C::Fixed:
      return fixed(text);
  }
  return text;
}

// Blank counts as valid, so a cell may be left empty; anything else must read as a finite number.
bool IsCertificateCellText(const QString& text) {
  double value = 0;
  return TrimControl(text).isEmpty() || readsAsNumber(text, value);
}

// Cells that are not numbers are skipped. "1.5" and "2" sum to 3.5, written as "    3.5": width 7,
// one decimal, system separator.
QString CertificateRowSum(const CertificateWindCells& cells) {
  double sum = 0;
  for (const QString& cell : cells) {
    double value = 0;
    if (readsAsNumber(cell, value)) {
      sum += value;
    }
  }
  return FloatToLocalText(sum, 7, 1);
}

QString CertificateDateMask() { return QStringLiteral("99.99.9999;_"); }

QString CertificateTimeMask() { return TimeEditMask(); }

// Clears three of the entry's own keys, then replaces the certificate with an empty record whose
// c_type is "IMS". The version key is cleared after that record has been written.
void DiscardCertificate(TData_RaceFile& store, QStringView id) {
  for (const QStringView key : {u"Bootslaenge", u"Bootsfarbe", u"Ukw"}) {
    store.Setkey(id, key, 0, 0, QString());
  }
  RMSdatatype empty;
  empty.c_type = QStringLiteral("IMS");
  store.SetRMSDataToID(empty, id);
  store.Setkey(id, u"Imsbrief_Version", 0, 0, QString());
}

}  // namespace trg::core
