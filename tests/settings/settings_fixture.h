// A regatta file for the settings tests, opened from the bytes a test gives,
// with the store open for reading and writing.
#pragma once

#include "core/store/race_file.h"
#include "support/recording_services.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <memory>

namespace trg::test {

class SettingsFile {
 public:
  explicit SettingsFile(const QByteArray& bytes = "[STAMMDATEN]\r\n") {
    folder_.write(QStringLiteral("r.trg"), bytes);
    store_ = core::TData_RaceFile::openDetached(folder_.path(QStringLiteral("r.trg")), reporter_).store;
    EXPECT_TRUE(store_ != nullptr);
  }

  core::TData_RaceFile& store() { return *store_; }
  QString master(QStringView key, int idx1 = 0, int idx2 = 0) const {
    return store_->Getkey(u"STAMMDATEN", key, idx1, idx2);
  }
  // The value as it stands in the file, packing and all.
  QString raw(QStringView key) const {
    const QString* value = store_->document().value(u"STAMMDATEN", key);
    return value == nullptr ? QString() : *value;
  }
  const TempFolder& folder() const { return folder_; }
  const RecordingReporter& reporter() const { return reporter_; }

 private:
  TempFolder folder_;
  RecordingReporter reporter_;
  std::unique_ptr<core::TData_RaceFile> store_;
};

}  // namespace trg::test
