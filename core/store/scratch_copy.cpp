#include "core/store/scratch_copy.h"

#include <QDir>
#include <QTemporaryFile>

namespace trg::core {

std::unique_ptr<TData_RaceFile> ScratchCopy(const TData_RaceFile& store) {
  // The store reads regattas from files only: the copy goes through one
  // that lives as long as the reading.
  QTemporaryFile file(QDir::tempPath() + QStringLiteral("/trg-scratch-XXXXXX.trg"));
  if (!file.open() || file.write(store.document().serialize()) < 0 || !file.flush()) {
    store.reporter().error(QStringLiteral("Cannot make a copy of the regatta: ") + file.errorString());
    return nullptr;
  }
  TData_RaceFile::DetachedOpen copy = TData_RaceFile::openDetached(file.fileName(), store.reporter());
  if (!copy.store) {
    store.reporter().error(copy.error);
  }
  return std::move(copy.store);
}

}  // namespace trg::core
