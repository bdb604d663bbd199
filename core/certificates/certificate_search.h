// Finding ORC certificates in RMS files (rms_file.h) by certificate identity,
// sail number, boat name or class, the rows the search window and
// `trg-cli cert-search` show for them, what the entries window hands to the
// search, and taking found certificates into the regatta.
#pragma once

#include "core/certificates/rms_file.h"
#include "core/store/race_file.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

namespace trg::core {

// The six search fields; all texts are trimmed before use.
struct RMSSearchCriteria {
  QString nat{};
  QString fileId{};
  QString certNo{};
  QString sailNo{};
  QString name{};
  QString boatClass{};
};

struct RMSSearchHit {
  QString file;  // the path as given
  int line = 0;  // 1-based in its file
  QString raw;   // the line in Windows-1252 characters
  int pass = 0;  // 1 certificate identity, 2 sail number, 3 name and class, 4 no criteria
};

struct RMSSearchResult {
  std::vector<RMSSearchHit> hits;
  QStringList problems;  // one message per file that is missing or unreadable
};

// The certificates of `files` that match, best first: those whose identity
// matches (nation with file ID or certificate number; only lines with a
// certificate kind), then those whose sail number contains the searched one,
// then those whose name and class contain the searched ones, and with no
// field given every line. Sail number, name and class are compared without
// blanks and "-" and without regard to case. A missing file is reported as
// "File not found: " + path, an unreadable one with its error; the others
// are still searched.
RMSSearchResult SearchRMSFiles(const QStringList& files, const RMSSearchCriteria& criteria);
// The same over files already read (ReadRMSFile), `texts[n]` being the file
// `files[n]`: a caller that checks the files first reads each of them once.
RMSSearchResult SearchRMSTexts(const QStringList& files, std::span<const RMSFileText> texts,
                               const RMSSearchCriteria& criteria);

// What a result row shows, every value trimmed.
struct RMSResultRow {
  QString file;  // the file name without its folder
  QString nation, fileId, certNo;
  QString date;  // "yyyy-mm-dd hh:mm:ss" cut from the fixed positions
  QString certType, sailNumber, boatName, owner, boatClass, gph, racerCruiser, referenceNo;
};
RMSResultRow RMSResultRowOf(const RMSSearchHit& hit);

struct RMSResultColumn {
  QStringView heading;  // as the search window shows it
  QStringView key;      // its name for scripts
  QString RMSResultRow::*value;
};
// The result columns in the order the window shows them.
std::span<const RMSResultColumn> RMSResultColumns();

// Which search the entries window opens for an entry.
enum class CertificateSearchKind { OrcInt, OrcClub };
// The fields handed over: nation, a blank and sail number, the boat class and
// name; for ORCint also the certificate's nation, file ID and number, and
// when all three are set only those (a search by certificate identity).
RMSSearchCriteria SearchCriteriaOfEntry(const TData_RaceFile& store, QStringView id, CertificateSearchKind kind);

// The certificate a search names for `trg-cli cert-apply`: among the hits
// of the best pass that found any, the only one, or the newest when they
// are all lines of one certificate identity (as a refresh would take it).
// Otherwise nothing is chosen and `candidates` holds them.
struct CertificateChoice {
  std::optional<RMSSearchHit> chosen;
  std::vector<RMSSearchHit> candidates;
};
CertificateChoice ChooseCertificate(const RMSSearchResult& result);

// Applies a chosen certificate line to the entry.
void ApplyRMSLine(TData_RaceFile& store, QStringView id, const QString& raw);
// Makes one new entry per line, filled from it; their IDs.
QStringList ApplyRMSLinesAsNewEntries(TData_RaceFile& store, const QStringList& raws);

}  // namespace trg::core
