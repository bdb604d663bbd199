// The global certificate refresh: every entry with ORC data takes the newest
// matching certificate of the RMS files (rms_file.h). The refresh window
// (gui/certificates/TRG_MessbriefRefresh) and `trg-cli cert-refresh` run it.
#pragma once

#include "core/store/race_file.h"

#include <QStringList>

namespace trg::core {

struct CertificateRefreshResult {
  QStringList report;  // the report, line by line
  int read = 0;        // certificate lines with a readable date
  int matched = 0;     // matches of a line with an entry
  int updated = 0;
  bool failed = false;  // stopped by an error; no entry was changed
};

// Compares every certificate line of `rmsFiles` with the entries that hold
// ORC data and applies a line to an entry whose certificate is older (or,
// with `updateAll`, to every entry it matches), so that the newest line wins
// whatever the order of files and lines. A missing or unreadable file and a
// line whose date does not read are reported and skipped. The store is
// flushed first; any other failure returns it to that state and sets
// `failed`.
CertificateRefreshResult RefreshCertificates(TData_RaceFile& store, const QStringList& rmsFiles, bool updateAll);

}  // namespace trg::core
