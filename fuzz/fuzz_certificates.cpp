// libFuzzer target for certificate files, which come from the rating
// authorities and from anywhere a user downloads them: any bytes read as an
// ORC certificate file (".rms") and as an IRC list must not crash; a search
// by a line's own sail number finds it; and a certificate line applied to an
// entry reads back into a record that, applied again, changes nothing.
#include "core/base/services.h"
#include "core/certificates/certificate_search.h"
#include "core/certificates/irc_list.h"
#include "core/certificates/rms_file.h"
#include "core/store/key_catalogue.h"
#include "core/store/packed_value.h"
#include "core/store/race_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

class QuietReporter final : public trg::core::Reporter {
 public:
  void error(const QString&) override {}
  void message(const QString&) override {}
};

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "fuzz_certificates: %s\n", what);
  std::abort();
}

void write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    fail("cannot write a file");
  }
}

// Every key of the entry as the store reads it (a number key reads "," and
// "'" as "."), so a record applied again is compared by what it means.
QStringList readValues(const trg::core::TData_RaceFile& store, const QString& id) {
  QStringList values;
  for (const trg::core::IniDocument::Entry& entry : store.document().entries(id)) {
    const int keyId = trg::core::GetKeyIDIgnoringCase(entry.key);
    const trg::core::KEYTYP_type type =
        keyId == 0 ? trg::core::KEYTYP_type::_strkey : trg::core::KeyCatalogueRowOf(keyId).type;
    values.append(entry.key + u'=' + trg::core::StringFromIniFileString(entry.value, type));
  }
  return values;
}

// Every line of the ORC file, applied to an entry of its own, reads back
// into the record that was stored.
void applyAndReadBack(const trg::core::RMSFileText& file, const QString& regatta) {
  static QuietReporter reporter;
  write(regatta, "[FormatConversions]\r\nCertificatesIMSORCunificationV2=DONE\r\n");
  const auto opened = trg::core::TData_RaceFile::openDetached(regatta, reporter);
  if (!opened.store) {
    fail("cannot open the regatta");
  }
  trg::core::TData_RaceFile& store = *opened.store;
  for (const trg::core::RMSFileText::Line& at : file.lines) {
    const QString id = store.NewMeldungID();
    store.SetRMSDataToID(trg::core::ReadRMSLine(file.line(at)), id);
    const QStringList stored = readValues(store, id);
    store.SetRMSDataToID(store.GetRMSDataOfID(id), id);
    if (readValues(store, id) != stored) {
      fail("a stored certificate read back into a record changes when applied again");
    }
  }
}

void searchOrc(const trg::core::RMSFileText& file, const QString& path) {
  for (const trg::core::RMSFileText::Line& at : file.lines) {
    (void)trg::core::IdentityOfRMSLine(file.line(at));
    (void)trg::core::CertificateSeconds(file.line(at));
  }
  if (file.lines.empty()) {
    return;
  }
  const trg::core::RMSSearchCriteria criteria{.sailNo = trg::core::ReadRMSLine(file.line(file.lines.front())).sailnumb};
  const trg::core::RMSSearchResult result = trg::core::SearchRMSFiles({path}, criteria);
  if (result.hits.size() > file.lines.size()) {
    fail("more hits than lines");
  }
  for (const trg::core::RMSSearchHit& hit : result.hits) {
    (void)trg::core::RMSResultRowOf(hit);
  }
  const QString searched = QString(criteria.sailNo).remove(u' ').remove(u'-').trimmed();
  const bool found = std::any_of(result.hits.begin(), result.hits.end(), [&](const trg::core::RMSSearchHit& hit) {
    return hit.line == file.lines.front().number;
  });
  if (!searched.isEmpty() && !found) {
    fail("a search by a line's own sail number does not find it");
  }
}

void searchIrc(const QByteArray& bytes) {
  const trg::core::IRCListFile file = trg::core::ReadIRCListText(bytes);
  for (std::size_t i = 0; i < file.lines.size() && i < 16; ++i) {
    const trg::core::IRCdatatype& record = file.lines[i].record;
    const std::vector<std::size_t> found =
        trg::core::SearchIRCList(file, {record.CertNo, record.SailNo, record.BoatName});
    if (found.size() > file.lines.size()) {
      fail("more IRC hits than lines");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static QTemporaryDir folder;
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QString path = folder.filePath(QStringLiteral("input.rms"));
  write(path, bytes);
  const trg::core::RMSFileText file = trg::core::ReadRMSFile(path);
  if (file.error) {
    fail("a written file cannot be read");
  }
  searchOrc(file, path);
  applyAndReadBack(file, folder.filePath(QStringLiteral("r.trg")));
  searchIrc(bytes);
  return 0;
}
