// File dialog filters as the windows write them ("Description|*.a;*.b|..."),
// turned into what Qt's file dialog takes.
#pragma once

#include <QString>
#include <QStringList>

namespace trg::core {

struct DialogFilter {
  QStringList nameFilters;  // "Description (*.a *.b)", one per pair
  QString defaultSuffix;    // the first pattern's extension ("" for "*.*")
};

// Pairs of description and ";"-separated patterns joined by "|". A text
// without "|" is taken as a single description whose patterns stand in its
// parentheses.
DialogFilter DialogFilterOf(const QString& filter);

}  // namespace trg::core
