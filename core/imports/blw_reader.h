// The rows of a Sailwave series file (".blw"): a Windows-1252 CSV file whose
// every line holds four quoted fields, key, value, the competitor or scoring
// system handle and the race handle. blw_series pivots the rows into a
// series; blw_writer writes them.
#pragma once

#include "core/imports/imported_entries.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace trg::core {

struct BlwRow {
  QString key;
  QString value;
  QString handle;  // competitor or scoring system
  QString race;
  int line = 0;  // 1-based
};

struct BlwRows {
  QList<BlwRow> rows;
  std::optional<ImportError> error;
};

// The rows of `bytes` (Windows-1252; UTF-8 only behind its byte-order mark).
// Blank lines are skipped; a line that is not four fields, each quoted with
// quotes doubled inside, is an error naming its line, and so is a file
// without any series ("ser") row.
BlwRows ReadBlwRows(const QString& fileName, const QByteArray& bytes);
// The same for a file; a missing, unreadable or too large one is an error.
BlwRows ReadBlwFile(const QString& path);

// One line as the readers expect it, without its line end.
QString BlwLine(QStringView key, QStringView value, QStringView handle = {}, QStringView race = {});

}  // namespace trg::core
