// Whole-file copies: the target holds the old file or the complete new one.
#include "core/base/atomic_file.h"

#include "support/file_size_limit.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// Each row sets up source and target, copies, then checks the error flag, the target's bytes and
// the number of files in the target's folder.
TEST(AtomicFile, CopyReplacesTheTargetOnlyWithACompleteCopy) {
  struct CopyCase {
    const char* name;
    bool sourceExists;
    bool targetExists;
    bool fails;
    QByteArray target;
  };
  // In the two failing rows the source is never written, so the only content that can reach the
  // target is the "old" written before the copy.
  const CopyCase cases[] = {
      {"copies", true, false, false, "logo"},
      {"replaces", true, true, false, "logo"},
      {"a missing source leaves the target", false, true, true, "old"},
      {"a missing source makes no target", false, false, true, QByteArray()},
  };
  for (const CopyCase& row : cases) {
    SCOPED_TRACE(row.name);
    test::TempFolder folder;
    if (row.sourceExists) folder.write(QStringLiteral("logo.png"), "logo");
    // The target's folder is made in every row, so a missing folder is never why a copy fails.
    QDir().mkpath(folder.path(QStringLiteral("page")));
    if (row.targetExists) folder.write(QStringLiteral("page/logo.png"), "old");
    // An engaged optional is the failure; its absence means the copy succeeded.
    const std::optional<QString> error =
        CopyFileAtomically(folder.path(QStringLiteral("logo.png")), folder.path(QStringLiteral("page/logo.png")));
    EXPECT_EQ(error.has_value(), row.fails);
    // Where no target should exist, row.target is an empty QByteArray and the read must match it.
    EXPECT_EQ(folder.read(QStringLiteral("page/logo.png")), row.target);
    // A surviving target counts one file and a missing one zero, so any leftover temporary file in
    // the folder raises the count above what is expected.
    EXPECT_EQ(QDir(folder.path(QStringLiteral("page"))).entryList(QDir::Files).size(), row.target.isEmpty() ? 0 : 1)
        << "no temporary file is left behind";
  }
}

TEST(AtomicFile, CopyOntoItselfKeepsTheFile) {
  test::TempFolder folder;
  folder.write(QStringLiteral("logo.png"), "logo");
  // Source and target are the same path; an empty optional means the copy reports success.
  EXPECT_FALSE(CopyFileAtomically(folder.path(QStringLiteral("logo.png")), folder.path(QStringLiteral("logo.png"))));
  EXPECT_EQ(folder.read(QStringLiteral("logo.png")), QByteArray("logo"));
}

// A full disk: writes smaller than Qt's buffer once replaced the file with an
// empty one and reported success.
TEST(AtomicFile, AFailedWriteKeepsTheOldFileAndSaysSo) {
  // Both sizes exceed the 1000-byte limit below, one below and one above the write buffer, so each
  // buffering path must hit the limit.
  const struct {
    const char* name;
    qsizetype size;
  } cases[] = {
      {"smaller than the write buffer", 2000},
      {"larger than the write buffer", 100000},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    test::TempFolder folder;
    folder.write(QStringLiteral("r.trg"), "old");
    std::optional<QString> error;
    {
      // The inner block ends the limit's lifetime before the file is read back and the folder is
      // listed.
      const test::FileSizeLimit full(1000);
      error = WriteFileAtomically(folder.path(QStringLiteral("r.trg")), QByteArray(row.size, 'x'));
    }
    ASSERT_TRUE(error.has_value());
    // The message must name the target's path.
    EXPECT_TRUE(error->contains(folder.path(QStringLiteral("r.trg")))) << error->toStdString();
    EXPECT_EQ(folder.read(QStringLiteral("r.trg")), QByteArray("old"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("r.trg")})
        << "no temporary file is left behind";
  }
}

TEST(AtomicFile, AWriteKeepsTheFilesPermissions) {
  // With no owner write bit, this mode must not stop the replacement.
  const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
  const QFileDevice::Permissions shared = readOnly | QFileDevice::WriteOwner | QFileDevice::WriteGroup;
  for (const QFileDevice::Permissions mode : {readOnly, shared}) {
    SCOPED_TRACE(static_cast<int>(mode));
    test::TempFolder folder;
    const QString path = folder.path(QStringLiteral("r.trg"));
    folder.write(QStringLiteral("r.trg"), "old");
    ASSERT_TRUE(QFile::setPermissions(path, mode));
    // An empty optional means success, even for the read-only mode.
    EXPECT_FALSE(WriteFileAtomically(path, "new"));
    EXPECT_EQ(folder.read(QStringLiteral("r.trg")), QByteArray("new"));
    // Masking with 0x7077 keeps the owner, group and other bits and drops Qt's user bits (0x0700),
    // which describe the running user rather than the file's mode.
    EXPECT_EQ(QFile::permissions(path) & 0x7077, mode) << "owner, group and others as before";
  }
}

}  // namespace
}  // namespace trg::core
