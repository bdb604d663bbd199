// The check list is indexed by identification, so a file of thousands of
// lines against a regatta of hundreds of entries costs one look-up per line.
// Entries that share an identification are all compared, in list order.
#include "core/certificates/certificate_refresh.h"

#include "core/base/trg_datetime.h"
#include "core/certificates/rms_file.h"
#include "core/store/race_file_lists.h"

#include <QHash>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <vector>

namespace trg::core {
namespace {

// One entry to compare: its ID, the identification a line must give (from
// EntryCertificateIdentity), and the seconds of the certificate it holds. refreshFromFile raises
// that date each time it applies a line, so a later but older line for the same entry is not
// applied.
struct CertificateToCheckType {
  QString id;
  QString identification;
  std::int64_t date = 0;  // of the certificate the entry holds; 0 when it does not read
};

// Holds the entries in the order they were added and, per identification, the indexes of the
// entries that have it, so one file line costs at most two hash look-ups.
class CheckList {
 public:
  void add(CertificateToCheckType element) {
    // The index is taken before the push, so it names the element pushed next.
    byIdentification_[element.identification].push_back(elements_.size());
    elements_.push_back(std::move(element));
  }
  int size() const { return static_cast<int>(elements_.size()); }
  CertificateToCheckType& at(std::size_t index) { return elements_[index]; }

  // The elements a line matches, in list order.
  std::vector<std::size_t> matching(const RMSLineIdentity& identity) const {
    std::vector<std::size_t> found = byIdentification_.value(identity.byFileId);
    // A line can be found under its file ID and under its number. The second look-up is skipped
    // when both keys are equal, because it would list every entry twice. An element sits under one
    // identification only, so the two lists share no index, and the sort restores list order.
    if (!identity.byNumber.isEmpty() && identity.byNumber != identity.byFileId) {
      const std::vector<std::size_t> more = byIdentification_.value(identity.byNumber);
      found.insert(found.end(), more.begin(), more.end());
      std::sort(found.begin(), found.end());
    }
    return found;
  }

 private:
  std::vector<CertificateToCheckType> elements_;
  QHash<QString, std::vector<std::size_t>> byIdentification_;
};

// Collects every entry that has a certificate version. An entry whose identity does not read is
// reported and left out. An entry whose date does not read is reported but kept, and then counts
// as old.
CheckList buildCheckList(const TData_RaceFile& store, QStringList& report) {
  TData_Meldeliste entries(store);
  // The entries are checked in the order ids() gives after this call, and that is the list order
  // matching() keeps.
  entries.GetMeldeliste({}, {}, {}, {}, false, {}, 0, 0);
  CheckList list;
  for (const QString& id : entries.ids()) {
    if (store.Getkey(id, u"Imsbrief_Version").isEmpty()) {
      continue;
    }
    const QString yacht = store.Getkey(id, u"Nat+Segelnr");
    const std::optional<QString> identification = EntryCertificateIdentity(store, id);
    if (!identification) {
      report.append(QStringLiteral("  Skipping ORCint certificate of yacht ") + yacht +
                    QStringLiteral(": Invalid Nat/FileID/Certno."));
      continue;
    }
    std::int64_t date = 0;
    if (DateTimeTextToSeconds(store.Getkey(id, u"Imsbrief_datum"), date) != 0) {
      report.append(QStringLiteral("  Invalid date of ORCint certificate of yacht ") + yacht +
                    QStringLiteral(" is considered to be old."));
    }
    list.add({id, *identification, date});
  }
  return list;
}

// Reads one file and applies its lines. A missing or unreadable file only adds its report lines;
// the caller's loop goes on with the next file.
void refreshFromFile(TData_RaceFile& store, const QString& path, bool updateAll, CheckList& list,
                     CertificateRefreshResult& result) {
  const RMSFileText file = ReadRMSFile(path);
  if (file.missing) {
    result.report.append(QStringLiteral("RMS-File not found: ") + path + QStringLiteral(". Skipped."));
    return;
  }
  result.report.append(QStringLiteral("Reading RMS file: ") + path);
  if (file.error) {
    result.report.append(QStringLiteral("Unexpected error: ") + *file.error);
    return;
  }
  for (const RMSFileText::Line& at : file.lines) {
    const QStringView line = file.line(at);
    const RMSLineIdentity identity = IdentityOfRMSLine(line);
    const std::optional<std::int64_t> date = CertificateSeconds(line);
    if (!date) {
      result.report.append(QStringLiteral("  Ignoring RMS-File certificate: \"%1\" due error in certificate's date "
                                          "(line %2)")
                               .arg(identity.byFileId, QString::number(at.number)));
      continue;
    }
    // A damaged line would put its gaps and garbage over a sound certificate.
    if (const std::optional<QString> fault = RMSNumberFault(line)) {
      result.report.append(QStringLiteral("  Ignoring RMS-File certificate: \"%1\" (line %2): %3")
                               .arg(identity.byFileId, QString::number(at.number), *fault));
      continue;
    }
    // read counts only lines that passed both the date check and the number check. matched counts
    // every entry a line finds, so one line shared by two entries adds two.
    ++result.read;
    for (const std::size_t index : list.matching(identity)) {
      CertificateToCheckType& element = list.at(index);
      ++result.matched;
      // Example: an entry holding a certificate dated at second 100 takes a line dated 200, and
      // its date becomes 200, so a later line dated 150 is skipped. With updateAll every matching
      // line is applied, and the last one read stays.
      if (updateAll || element.date < *date) {
        store.SetRMSDataToID(ReadRMSLine(line), element.id);
        element.date = *date;
        ++result.updated;
        result.report.append(QStringLiteral("  Certificate of yacht ") + store.Getkey(element.id, u"Nat+Segelnr") +
                             (updateAll ? QStringLiteral(" updated.(ALL)") : QStringLiteral(" updated.")));
      }
    }
  }
}

}  // namespace

// Flushes, builds the check list, runs the files in the given order and appends the summary. On an
// exception it returns to the flushed data and zeroes updated, while read and matched keep what
// was counted.
CertificateRefreshResult RefreshCertificates(TData_RaceFile& store, const QStringList& rmsFiles, bool updateAll) {
  CertificateRefreshResult result;
  result.report = {QStringLiteral("Results of the global certificate refresh: "), QString()};
  // The state to return to; without it a failure could not be undone.
  if (!store.flushfile()) {
    result.report.append(
        QStringLiteral("Unexpected error: the regatta file could not be written first; "
                       "no certificate was refreshed."));
    result.failed = true;
    return result;
  }
  try {
    CheckList list = buildCheckList(store, result.report);
    result.report.append(QStringLiteral("There are %1 valid certificates (ORCint + ORC Club) in TalvoNG to be checked "
                                        "for updates.")
                             .arg(list.size()));
    result.report.append(QString());
    for (const QString& path : rmsFiles) {
      refreshFromFile(store, path, updateAll, list, result);
    }
  } catch (const std::exception& error) {
    // Undoes every SetRMSDataToID applied so far, so `failed` can promise that no entry changed.
    store.ReturnToFlushFileData();
    result.report.append(QStringLiteral("Unexpected error: ") + QString::fromLocal8Bit(error.what()) +
                         QStringLiteral("; no certificate was refreshed."));
    result.failed = true;
    result.updated = 0;
    return result;
  }
  result.report.append(
      {QString(), QStringLiteral("SUMMARY: "),
       QString::number(result.read) + QStringLiteral(" certificates in RMS-files read."),
       QString::number(result.matched) + QStringLiteral(" certificates in RMS-files match to certificates in TalvoNG."),
       QString::number(result.updated) + QStringLiteral(" certificates in TALVOng were updated."), QString(),
       QStringLiteral("Global certificate refresh completed."), QString()});
  return result;
}

}  // namespace trg::core
