// Reading a certificate file whole for one of its parsers: a missing file
// and one that exists but cannot be read are told apart, as the search and
// the refresh report them.
#pragma once

#include "core/base/atomic_file.h"

#include <QFileInfo>
#include <QString>

namespace trg::core {

// `Result` has `bool missing` and `std::optional<QString> error`; `parse`
// turns the file's bytes into a Result.
template <typename Result, typename Parse>
Result ReadCertificateFile(const QString& path, Parse parse) {
  Result file;
  if (!QFileInfo::exists(path)) {
    file.missing = true;
    return file;
  }
  const FileBytes bytes = ReadWholeFile(path);
  if (bytes.error) {
    file.error = bytes.error;
    return file;
  }
  return parse(bytes.bytes);
}

}  // namespace trg::core
