// libFuzzer target for Sailwave series files (.blw), which come from other
// clubs' scoring programs: the bytes are read as rows, gathered into a series
// and imported into a fresh regatta. Nothing may crash; an import that fails
// leaves the regatta as it was; one that succeeds plans no more entries than
// the file has competitors, and its regatta written as a series file reads
// back as one.
#include "core/base/services.h"
#include "core/imports/blw_import.h"
#include "core/imports/blw_writer.h"
#include "core/store/race_file.h"

#include <QFile>
#include <QTemporaryDir>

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
  std::fprintf(stderr, "fuzz_blw: %s\n", what);
  std::abort();
}

std::unique_ptr<trg::core::TData_RaceFile> freshRegatta() {
  static QTemporaryDir folder;
  static QuietReporter reporter;
  const QString regatta = folder.filePath(QStringLiteral("r.trg"));
  QFile file(regatta);
  if (!file.open(QIODevice::WriteOnly)) {
    fail("cannot write the regatta");
  }
  file.close();
  auto opened = trg::core::TData_RaceFile::openDetached(regatta, reporter);
  if (!opened.store) {
    fail("cannot open the regatta");
  }
  return std::move(opened.store);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const trg::core::BlwRows rows = trg::core::ReadBlwRows(QStringLiteral("f.blw"), bytes);
  if (rows.error) {
    return 0;
  }
  const trg::core::BlwSeriesRead read = trg::core::GatherBlwSeries(QStringLiteral("f.blw"), rows.rows);
  if (read.error) {
    return 0;
  }
  const auto store = freshRegatta();
  const QByteArray before = store->document().serialize();
  const trg::core::BlwImported imported = trg::core::ImportBlwSeries(*store, read.series, QStringLiteral("f.blw"));
  if (imported.error) {
    if (store->document().serialize() != before) {
      fail("a failed import changed the regatta");
    }
    return 0;
  }
  if (imported.report.entries > read.series.competitors.size()) {
    fail("more entries than competitors");
  }
  const trg::core::BlwWritten written = trg::core::WriteBlwSeries(*store, {});
  if (trg::core::ReadBlwRows(QStringLiteral("w.blw"), written.bytes).error) {
    fail("the regatta written does not read back");
  }
  return 0;
}
