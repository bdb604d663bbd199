// The flag picture of an entry's nation in a list page: the lists of
// result_cells.h and entry_columns.h show it in their "Flaggen" column.
#pragma once

#include <QHash>
#include <QString>

namespace trg::core {

// Finds the flag pictures of one list, each nation's once.
class FlagPictures {
 public:
  // `programFolder` ends with "/".
  explicit FlagPictures(QString programFolder) : programFolder_(std::move(programFolder)) {}

  // An <img> of "Flaggen/" + nation + ".jpg" in the program folder when the
  // nation is one to three letters and that picture exists, else of
  // "Flaggen/transparent.gif". Any other nation text never reaches the
  // path, so a file cannot point the page elsewhere.
  QString picture(const QString& nation) const;

 private:
  QString programFolder_;
  mutable QHash<QString, QString> pictures_;
};

}  // namespace trg::core
