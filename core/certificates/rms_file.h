// ORC certificate data files (".rms"): one certificate per line in fixed
// columns, in the DOS code page 850, after a header line. The line reader,
// the identity that ties a line to an entry, and the installation's list of
// such files in trg.ini. Searching is in certificate_search.h, the refresh of
// entries in certificate_refresh.h; the record itself and its copying into an
// entry are in core/store/certificate_records.h.
#pragma once

#include "core/store/certificate_records.h"
#include "core/store/ini_file.h"
#include "core/store/race_file.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace trg::core {

// A count of files beyond this in a hand-edited trg.ini is cut to it.
inline constexpr int kMaxRMSFileListSize = 1000;

// One field of a certificate line: its name in the record and its columns,
// 1-based and inclusive. Neighbouring ranges may share columns.
struct RMSColumn {
  QStringView name;
  QString RMSdatatype::*field;
  int first;
  int last;
};
// Every field of `RMSdatatype`, in record order.
std::span<const RMSColumn> RMSColumns();

// The columns of one field of `line`: shorter, or empty, when the line ends
// before them. Not trimmed.
QStringView RMSFieldText(QStringView line, const RMSColumn& column);
QStringView RMSFieldText(QStringView line, QString RMSdatatype::*field);
// A line cut into every field as RMSFieldText gives it (the store trims
// what it keeps).
RMSdatatype ReadRMSLine(QStringView line);

// The certificate lines of one file, converted from code page 850.
struct RMSFileText {
  struct Line {
    int number;  // 1-based line number in the file
    qsizetype start;
    qsizetype size;
  };
  QString text;
  std::vector<Line> lines;       // the header and empty lines left out
  bool missing = false;          // the file does not exist
  std::optional<QString> error;  // it exists but could not be read (the text names it)

  QStringView line(const Line& at) const { return QStringView(text).sliced(at.start, at.size); }
};
// Lines end with CR LF, LF or CR. A missing or unreadable file gives no lines.
[[nodiscard]] RMSFileText ReadRMSFile(const QString& path);
// The same for the bytes of a file.
RMSFileText ReadRMSText(QByteArrayView bytes);

// The certificate's date and time in seconds (day 0 is 2002-01-01), read
// from the fixed positions of its `hh_mm_ss` and `dd_mm_yyyy` fields; nothing
// when that does not read as a date and a time of day that exist.
std::optional<std::int64_t> CertificateSeconds(QStringView line);

// A certificate line runs at least to the end of its last handicap series
// (the allowances for a run): a shorter one was cut.
inline constexpr int kRMSMinimumLineLength = 1193;

// Why a certificate line cannot be taken into an entry, in English: cut
// short, a handicap field that is not blank and not a plain number from 0
// to below 100,000 (series: each of the numbers an entry keeps), or a date
// or time that does not exist. Nothing for a sound line.
std::optional<QString> RMSLineFault(QStringView line);
// The same but for the date, for a caller that has read it already.
std::optional<QString> RMSNumberFault(QStringView line);

// What ties a certificate line to an entry: the trimmed nation and file ID
// joined, upper-cased; for a German certificate also nation and certificate
// number (`byNumber`, else empty).
struct RMSLineIdentity {
  QString byFileId;
  QString byNumber;
};
RMSLineIdentity IdentityOfRMSLine(QStringView line);

// The identification of the ORC data an entry holds (upper-cased, trimmed):
// "Imsbrief_nat" + "Imsbrief_fileID" when both are set, else nation +
// "Imsbrief_certnr" for a German certificate with a number; nothing when
// neither applies.
std::optional<QString> EntryCertificateIdentity(const TData_RaceFile& store, QStringView id);

// The list of RMS files in trg.ini ("TRG_IMSCount", "TRG_IMS0" ...).
QStringList ReadRMSFileList(const IniFile& settings);
[[nodiscard]] std::optional<QString> WriteRMSFileList(const IniFile& settings, const QStringList& files);

}  // namespace trg::core
