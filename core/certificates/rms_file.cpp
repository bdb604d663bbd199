// The column table is the one place that knows where a field stands; the
// search and the refresh cut only the fields they compare, and a whole record
// only for a line that is shown or applied, since a file holds thousands.
#include "core/certificates/rms_file.h"

#include "core/base/codepages.h"
#include "core/base/text_lines.h"
#include "core/base/trg_datetime.h"
#include "core/base/value_text.h"
#include "core/certificates/certificate_file.h"

#include <algorithm>
#include <array>
#include <optional>

namespace trg::core {
namespace {

using R = RMSdatatype;

// Each row gives a field's name, its member pointer and its 1-based, inclusive columns.
// RMSFieldText turns `first` into a 0-based start, so "nat" 1..3 gives the first three characters.
// Ranges may cover the same characters: TriOff 1194..1217 spans OTNLOW, OTNMED and OTNHIG, so the
// series field and its parts cut the same text. Rows follow record order, which RMSColumns hands
// out, not column order: pltI at 1255 stands between pldO and wl.
constexpr std::array<RMSColumn, 83> kColumns = {{
    {u"nat", &R::nat, 1, 3},
    {u"certnr", &R::certnr, 4, 9},
    {u"fileID", &R::fileID, 10, 17},
    {u"sailnumb", &R::sailnumb, 18, 29},
    {u"name", &R::name, 30, 53},
    {u"type_", &R::type_, 54, 71},
    {u"builder", &R::builder, 72, 89},
    {u"designer", &R::designer, 90, 107},
    {u"yr1999", &R::yr1999, 108, 112},
    {u"club", &R::club, 113, 148},
    {u"owner", &R::owner, 149, 184},
    {u"adrs1", &R::adrs1, 185, 220},
    {u"adrs2", &R::adrs2, 221, 256},
    {u"c_type", &R::c_type, 257, 265},
    {u"d", &R::d, 266, 267},
    {u"crew", &R::crew, 268, 272},
    {u"dd_mm_yyyy", &R::dd_mm_yyyy, 273, 283},
    {u"hh_mm_ss", &R::hh_mm_ss, 284, 292},
    {u"loa", &R::loa, 293, 298},
    {u"imsl", &R::imsl, 299, 305},
    {u"draft", &R::draft, 306, 311},
    {u"bmax", &R::bmax, 312, 318},
    {u"dspl", &R::dspl, 319, 326},
    {u"index", &R::index, 327, 332},
    {u"da", &R::da, 333, 339},
    {u"gph", &R::gph, 340, 346},
    {u"tmf", &R::tmf, 347, 353},
    {u"ilcga", &R::ilcga, 354, 360},
    {u"pltO", &R::pltO, 361, 367},
    {u"pldO", &R::pldO, 368, 374},
    {u"pltI", &R::pltI, 1255, 1260},
    {u"pldI", &R::pldI, 1261, 1266},
    {u"wl", &R::wl, 375, 423},
    {u"ol", &R::ol, 424, 472},
    {u"cr", &R::cr, 473, 521},
    {u"nsp", &R::nsp, 522, 570},
    {u"oc", &R::oc, 571, 619},
    {u"uangle", &R::uangle, 620, 668},
    {u"dangle", &R::dangle, 662, 710},
    {u"up", &R::up, 704, 752},
    {u"r52", &R::r52, 753, 801},
    {u"r60", &R::r60, 802, 850},
    {u"r75", &R::r75, 851, 899},
    {u"r90", &R::r90, 900, 948},
    {u"r110", &R::r110, 949, 997},
    {u"r120", &R::r120, 998, 1046},
    {u"r135", &R::r135, 1047, 1095},
    {u"r150", &R::r150, 1096, 1144},
    {u"down", &R::down, 1145, 1193},
    {u"TriOff", &R::TriOff, 1194, 1217},
    {u"TriIn", &R::TriIn, 1218, 1240},
    {u"OTNLOW", &R::OTNLOW, 1194, 1201},
    {u"OTNMED", &R::OTNMED, 1202, 1209},
    {u"OTNHIG", &R::OTNHIG, 1210, 1217},
    {u"ITNLOW", &R::ITNLOW, 1218, 1225},
    {u"ITNMED", &R::ITNMED, 1226, 1233},
    {u"ITNHIG", &R::ITNHIG, 1234, 1241},
    {u"DHToD", &R::DHToD, 1241, 1247},
    {u"DHToT", &R::DHToT, 1248, 1254},
    {u"tmf_off", &R::tmf_off, 1267, 1273},
    {u"PLT2H", &R::PLT2H, 1274, 1280},
    {u"PLD2H", &R::PLD2H, 1281, 1286},
    {u"osn", &R::osn, 1287, 1293},
    {u"referenceno", &R::referenceno, 1294, 1305},
    {u"cdl", &R::cdl, 1306, 1313},
    {u"dsps", &R::dsps, 1313, 1320},
    {u"wss", &R::wss, 1321, 1328},
    {u"main", &R::main, 1329, 1336},
    {u"genoa", &R::genoa, 1337, 1344},
    {u"sys", &R::sys, 1345, 1352},
    {u"asym", &R::asym, 1353, 1360},
    {u"OTDLOW", &R::OTDLOW, 1361, 1368},
    {u"OTDMED", &R::OTDMED, 1368, 1375},
    {u"OTDHIG", &R::OTDHIG, 1375, 1382},
    {u"ITDLOW", &R::ITDLOW, 1382, 1389},
    {u"ITDMED", &R::ITDMED, 1389, 1396},
    {u"ITDHIG", &R::ITDHIG, 1396, 1403},
    {u"NS_TOD", &R::NS_TOD, 1403, 1410},
    {u"NS_TOT", &R::NS_TOT, 1410, 1417},
    {u"GNSTOD", &R::GNSTOD, 1417, 1424},
    {u"GNSTOT", &R::GNSTOT, 1424, 1431},
    {u"GDHTOD", &R::GDHTOD, 1431, 1438},
    {u"GDHTOT", &R::GDHTOT, 1438, 1445},
}};

// The fields an entry keeps as numbers: the scoring reads every one.
constexpr std::array kNumberFields = {
    &R::yr1999, &R::crew,   &R::da,     &R::gph,    &R::tmf,    &R::ilcga,  &R::pltO,    &R::pldO,
    &R::wl,     &R::ol,     &R::cr,     &R::oc,     &R::uangle, &R::dangle, &R::up,      &R::r52,
    &R::r60,    &R::r75,    &R::r90,    &R::r110,   &R::r120,   &R::r135,   &R::r150,    &R::down,
    &R::TriOff, &R::TriIn,  &R::DHToD,  &R::DHToT,  &R::pltI,   &R::pldI,   &R::tmf_off, &R::PLT2H,
    &R::PLD2H,  &R::osn,    &R::cdl,    &R::OTDLOW, &R::OTDMED, &R::OTDHIG, &R::ITDLOW,  &R::ITDMED,
    &R::ITDHIG, &R::NS_TOD, &R::NS_TOT, &R::GNSTOD, &R::GNSTOT, &R::GDHTOD, &R::GDHTOT,
};

// Handicaps, years and weights all stay below this; a bigger number is damage.
constexpr double kNumberLimit = 100000;

// Only '0'..'9' count. Any other Unicode digit makes its word not plain.
bool isAsciiDigit(char16_t ch) { return ch >= u'0' && ch <= u'9'; }

// The first word of `text` that is not a plain number, or nothing. Blanks
// part the numbers of a series; a field cut between two overlapping columns
// still gives plain numbers. A plain number is digits with at most one "."
// among them, as the rating authority writes its numbers: no sign, no
// exponent, no "nan". In one pass over the plain code units: a refresh
// checks every number of every line of a file of thousands.
std::optional<QStringView> firstBadNumber(QStringView text) {
  const char16_t* const units = text.utf16();
  const qsizetype size = text.size();
  for (qsizetype i = 0; i < size;) {
    // Runs of blanks before, between and after words are skipped. An empty or all-blank field
    // therefore yields nothing and counts as sound.
    if (units[i] == u' ') {
      ++i;
      continue;
    }
    const qsizetype start = i;
    // Per word: `dot` lets one '.' through, `digit` demands at least one digit so that a lone "."
    // is bad, and `plain` falls on any other unit, a second '.' included.
    bool dot = false;
    bool digit = false;
    bool plain = true;
    int wholeDigits = 0;  // before the dot, leading zeros aside
    for (; i < size && units[i] != u' '; ++i) {
      const char16_t ch = units[i];
      if (ch == u'.' && !dot) {
        dot = true;
      } else if (isAsciiDigit(ch)) {
        digit = true;
        // A digit counts as whole only before the dot and only once a non-zero digit has been
        // seen. "007.5" gives 1, "12345.0" gives 5 and "0.99999" gives 0.
        wholeDigits += !dot && (wholeDigits > 0 || ch != u'0') ? 1 : 0;
      } else {
        plain = false;
      }
    }
    // The word runs to the next blank or to the field's end. `i` then stands on that blank for the
    // outer loop.
    const QStringView word = text.sliced(start, i - start);
    // Four whole digits stay below the limit however the fraction rounds;
    // only longer numbers are read.
    if (!plain || !digit || (wholeDigits > 4 && !(word.toString().toDouble() < kNumberLimit))) {
      // Examples of an offending word: "-3" (sign), "1.2.3" (second dot), "." (no digit), or
      // "123456" (six whole digits, read as 123456, not below 100000). "00099999" passes: its five
      // whole digits read as 99999.
      return word;
    }
  }
  // Every word was plain and in range, or the field held no word at all.
  return std::nullopt;
}

// Linear search by member pointer over the table; the first match wins. Every field this file
// looks up has a row.
const RMSColumn& columnOf(QString RMSdatatype::*field) {
  for (const RMSColumn& column : kColumns) {
    if (column.field == field) {
      return column;
    }
  }
  return kColumns.front();
}

// The columns of kNumberFields, looked up once.
const std::array<const RMSColumn*, kNumberFields.size()>& numberColumns() {
  // The function-local static is built once, on first call, and C++ guarantees that even under
  // concurrent first calls. RMSNumberFault then walks 47 ready pointers instead of searching 83
  // rows for each field of each line.
  static const auto columns = [] {
    std::array<const RMSColumn*, kNumberFields.size()> found{};
    for (std::size_t i = 0; i < kNumberFields.size(); ++i) {
      found[i] = &columnOf(kNumberFields[i]);
    }
    return found;
  }();
  return columns;
}

// Trimmed with TrimControl and upper-cased, so "ger" and "GER" give one key part.
QString upperTrimmed(QStringView text) { return TrimControl(text).toString().toUpper(); }

// The group, count key and key prefix of the file list, and the cap on its size. ReadPathList and
// WritePathList use the same object, so reading and writing agree.
const IniPathList kFileList{QStringLiteral("TALVONG"), QStringLiteral("TRG_IMSCount"), QStringLiteral("TRG_IMS"),
                            kMaxRMSFileListSize};

}  // namespace

std::span<const RMSColumn> RMSColumns() { return kColumns; }

QStringView RMSFieldText(QStringView line, const RMSColumn& column) {
  // Columns are 1-based and inclusive, so the 0-based start is first - 1 and the length is last -
  // start. "certnr" 4..9 gives start 3 and six characters.
  const qsizetype start = column.first - 1;
  // A line that ends before the field gives an empty view instead of an out-of-range slice.
  if (start >= line.size()) {
    return {};
  }
  // A line that stops inside the field yields only what it has. "loa" 293..298 has start 292: a
  // 300-unit line gives min(6, 8) = 6 units, a 295-unit line gives 3.
  return line.sliced(start, std::min<qsizetype>(column.last - start, line.size() - start));
}

QStringView RMSFieldText(QStringView line, QString RMSdatatype::*field) { return RMSFieldText(line, columnOf(field)); }

RMSdatatype ReadRMSLine(QStringView line) {
  RMSdatatype record;
  // All 83 fields are copied untrimmed. Where ranges overlap, the same characters land in more
  // than one field.
  for (const RMSColumn& column : kColumns) {
    record.*column.field = RMSFieldText(line, column).toString();
  }
  return record;
}

RMSFileText ReadRMSFile(const QString& path) {
  // Reading the file is left to ReadCertificateFile. Its bytes are cut into lines by ReadRMSText.
  return ReadCertificateFile<RMSFileText>(path, [](QByteArrayView bytes) { return ReadRMSText(bytes); });
}

RMSFileText ReadRMSText(QByteArrayView bytes) {
  RMSFileText file;
  // The whole file is decoded once and kept in the result. Each Line is only an offset and size
  // into this text, so views from RMSFileText::line live only as long as `text`.
  file.text = DecodeCp850(bytes);
  const QStringView text(file.text);
  qsizetype start = 0;
  int number = 0;
  while (start < text.size()) {
    // FindLineEnd gives where the content ends and where the next line begins, so the two units of
    // CR LF are skipped together.
    const LineEnd end = FindLineEnd(text, start);
    const qsizetype size = end.end - start;
    // The first line is the header, whatever it holds.
    if (++number > 1 && !TrimControl(text.sliced(start, size)).isEmpty()) {
      // `++number` runs for every line before the `&&` test, header and blank lines included. So
      // `number` stays the line number a user sees in the file. A line of only control characters
      // is left out.
      file.lines.push_back({number, start, size});
    }
    start = end.next;
  }
  return file;
}

std::optional<std::int64_t> CertificateSeconds(QStringView line) {
  // Both fields are cut untrimmed and joined by CertificateDateTimeText. ReadStrictDateTime gives
  // nothing when the date or the time does not exist.
  return ReadStrictDateTime(
      CertificateDateTimeText(RMSFieldText(line, &R::hh_mm_ss), RMSFieldText(line, &R::dd_mm_yyyy)));
}

std::optional<QString> RMSNumberFault(QStringView line) {
  // A line shorter than 1193 units cannot hold every handicap series, so it is reported before any
  // field is checked. Fields past that column, up to 1445, may still be short or empty and then
  // read as blank.
  if (line.size() < kRMSMinimumLineLength) {
    return QStringLiteral("the line ends at column %1; a certificate runs to column %2 at least")
        .arg(QString::number(line.size()), QString::number(kRMSMinimumLineLength));
  }
  // Fields are checked in kNumberFields order and the first bad word wins, so the message names
  // one field. For example, gph holding "12a" reports gph (columns 340-346) holds "12a".
  for (const RMSColumn* column : numberColumns()) {
    if (const std::optional<QStringView> bad = firstBadNumber(RMSFieldText(line, *column))) {
      return QStringLiteral("%1 (columns %2-%3) holds \"%4\", not a number from 0 to below 100000")
          .arg(column->name.toString(), QString::number(column->first), QString::number(column->last), bad->toString());
    }
  }
  return std::nullopt;
}

std::optional<QString> RMSLineFault(QStringView line) {
  // Numbers are checked first, then the date, so a cut line is reported as cut rather than as a
  // bad date.
  if (std::optional<QString> fault = RMSNumberFault(line)) {
    return fault;
  }
  if (!CertificateSeconds(line)) {
    return QStringLiteral("the date \"%1\" and time \"%2\" are no date and time of day that exist")
        .arg(RMSFieldText(line, &R::dd_mm_yyyy).trimmed().toString(),
             RMSFieldText(line, &R::hh_mm_ss).trimmed().toString());
  }
  return std::nullopt;
}

RMSLineIdentity IdentityOfRMSLine(QStringView line) {
  // byFileId joins nation and file ID: "ger" and "12ab" give "GER12AB". This is the same form
  // EntryCertificateIdentity builds from an entry's keys.
  const QString nation = upperTrimmed(RMSFieldText(line, &R::nat));
  RMSLineIdentity identity{nation + upperTrimmed(RMSFieldText(line, &R::fileID)), {}};
  // Only a German line gets byNumber. For every other nation it stays empty.
  if (nation == u"GER") {
    identity.byNumber = nation + upperTrimmed(RMSFieldText(line, &R::certnr));
  }
  return identity;
}

std::optional<QString> EntryCertificateIdentity(const TData_RaceFile& store, QStringView id) {
  const QString nation = upperTrimmed(store.Getkey(id, u"Imsbrief_nat"));
  const QString number = upperTrimmed(store.Getkey(id, u"Imsbrief_certnr"));
  const QString fileId = upperTrimmed(store.Getkey(id, u"Imsbrief_fileID"));
  // When nation and file ID are both set, the file ID form wins, matching IdentityOfRMSLine's
  // byFileId.
  if (!nation.isEmpty() && !fileId.isEmpty()) {
    return nation + fileId;
  }
  // A German entry without a file ID falls back to its certificate number, matching byNumber. Any
  // other entry without a file ID gives nothing.
  if (nation == u"GER" && !number.isEmpty()) {
    return nation + number;
  }
  return std::nullopt;
}

QStringList ReadRMSFileList(const IniFile& settings) { return ReadPathList(settings, kFileList); }

std::optional<QString> WriteRMSFileList(const IniFile& settings, const QStringList& files) {
  return WritePathList(settings, kFileList, files);
}

}  // namespace trg::core
