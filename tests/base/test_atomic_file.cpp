// Whole-file copies: the target holds the old file or the complete new one.
#include "core/base/atomic_file.h"

#include "support/temp_folder.h"

#include <QDir>

#include <gtest/gtest.h>

namespace trg::core {
namespace {

TEST(AtomicFile, CopyReplacesTheTargetOnlyWithACompleteCopy) {
  struct CopyCase {
    const char* name;
    bool sourceExists;
    bool targetExists;
    bool fails;
    QByteArray target;
  };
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
    QDir().mkpath(folder.path(QStringLiteral("page")));
    if (row.targetExists) folder.write(QStringLiteral("page/logo.png"), "old");
    const std::optional<QString> error =
        CopyFileAtomically(folder.path(QStringLiteral("logo.png")), folder.path(QStringLiteral("page/logo.png")));
    EXPECT_EQ(error.has_value(), row.fails);
    EXPECT_EQ(folder.read(QStringLiteral("page/logo.png")), row.target);
    EXPECT_EQ(QDir(folder.path(QStringLiteral("page"))).entryList(QDir::Files).size(), row.target.isEmpty() ? 0 : 1)
        << "no temporary file is left behind";
  }
}

TEST(AtomicFile, CopyOntoItselfKeepsTheFile) {
  test::TempFolder folder;
  folder.write(QStringLiteral("logo.png"), "logo");
  EXPECT_FALSE(CopyFileAtomically(folder.path(QStringLiteral("logo.png")), folder.path(QStringLiteral("logo.png"))));
  EXPECT_EQ(folder.read(QStringLiteral("logo.png")), QByteArray("logo"));
}

}  // namespace
}  // namespace trg::core
