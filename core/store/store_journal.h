// What the store tells a journal of its writes (core/journal/ keeps one): the
// store calls it under the file's write-lock before it writes, so that the
// journal always knows of a write before the file holds it.
#pragma once

#include "core/store/ini_document.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace trg::core {

struct StoreWrite {
  QString regattaFile;          // the regatta file the write belongs to
  const IniDocument& document;  // what is written; its changedSections() since the last write
  const QByteArray& bytes;      // the document as written
  // The bytes the store read, while no write since has been journaled: what
  // the journal's last state must match.
  std::optional<QByteArray> loaded;
  bool toRegattaFile = false;  // else the desktop program's working copy
  QString source;              // who writes, when the front end said (else the journal's own)
  bool loadedMatched = false;  // set by the journal once it has compared `loaded` with its last state
};

class StoreJournal {
 public:
  virtual ~StoreJournal() = default;
  // Appends what the write changes, flushed to disk. An error stops the write.
  [[nodiscard]] virtual std::optional<QString> record(StoreWrite& write) = 0;
  // The write just recorded failed: the journal says so.
  virtual void unwritten() = 0;
  // The next write's change set carries `note` too (a hearing number, why a
  // final race was reopened).
  virtual void noteNextWrite(const QString& note) = 0;
};

}  // namespace trg::core
