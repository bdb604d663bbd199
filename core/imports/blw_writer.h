// A regatta (or some of its groups) as a Sailwave series file (".blw"):
// series name, venue and discard profile, a scoring system per handicap
// method, the entries as competitors of their group's fleet (an entry in a
// second group as an alias of the first), the races with their starts,
// every result with its code, and the standings `trg-cli score` gives. The
// reader is blw_import.
#pragma once

#include "core/store/race_file.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace trg::core {

struct BlwWritten {
  QByteArray bytes;   // Windows-1252, CRLF lines
  QStringList notes;  // what the file cannot hold
};

// `groups` empty: every group.
BlwWritten WriteBlwSeries(const TData_RaceFile& store, const QStringList& groups);

// WriteBlwSeries saved atomically at `path`; the error text, or nothing.
std::optional<QString> SaveBlwSeries(const QString& path, const BlwWritten& written);

}  // namespace trg::core
