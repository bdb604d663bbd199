/*
 * Checks where the program folder comes from and how it is filled: ResolveProgramFolder ranks a
 * command-line option over the TRG_PROGRAM_FOLDER variable, that over a writable build tree marked
 * by a trg-build-tree file, and that over a trg folder under XDG_DATA_HOME; SeedProgramFolder
 * copies shipped files that are missing or older; and PrepareProgramFolder does both for an
 * installed binary. ScopedEnvironment changes variables per case and puts them back.
 */
#include "core/base/program_folder.h"

#include "support/temp_folder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// Sets an environment variable for one scope and restores it after.
class ScopedEnvironment {
 public:
  // The old state is read before it is changed; a null QString unsets the variable, while an empty
  // one would set it to empty.
  ScopedEnvironment(const char* name, const QString& value)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    if (value.isNull()) {
      qunsetenv(name);
    } else {
      qputenv(name, value.toUtf8());
    }
  }
  // The variable is restored to its old value only if it was set before; otherwise it is removed
  // again.
  ~ScopedEnvironment() { had_ ? qputenv(name_, old_) : qunsetenv(name_); }

 private:
  // Only the pointer is kept, so the name must outlive the object.
  const char* name_;
  bool had_;
  QByteArray old_;
};

TEST(ProgramFolder, WhereEachProgramKeepsItsFolder) {
  test::TempFolder root;
  for (const char* folder : {"build/gui", "readonly-build", "usr/bin", "home/data", "chosen"}) {
    ASSERT_TRUE(QDir().mkpath(root.path(QLatin1String(folder))));
  }
  // An empty trg-build-tree file beside the executable is what marks a build tree.
  root.write(QStringLiteral("build/gui/trg-build-tree"), "");
  root.write(QStringLiteral("readonly-build/trg-build-tree"), "");
  // The owner loses write access, so this build tree cannot be used.
  QFile::setPermissions(root.path(QStringLiteral("readonly-build")), QFile::ReadOwner | QFile::ExeOwner);
  // A user who can still write here is taken to be root, and for root the read-only tree is
  // chosen, so the expected folder depends on it.
  const bool runningAsRoot = QFileInfo(root.path(QStringLiteral("readonly-build"))).isWritable();
  // Pointing XDG_DATA_HOME into the temporary folder puts the user folder at home/data/trg/.
  const ScopedEnvironment dataHome("XDG_DATA_HOME", root.path(QStringLiteral("home/data")));
  const QString userFolder = root.path(QStringLiteral("home/data/trg/"));
  struct Case {
    const char* name;
    QString executable;
    QString variable;  // TRG_PROGRAM_FOLDER; null: not set
    QString option;
    QString folder;
  };
  // Every expected folder ends in a slash.
  const Case cases[] = {
      {"run from the build tree", QStringLiteral("build/gui/trg"), {}, {}, root.path(QStringLiteral("build/gui/"))},
      {"installed", QStringLiteral("usr/bin/trg"), {}, {}, userFolder},
      {"a build tree that cannot be written",
       QStringLiteral("readonly-build/trg"),
       {},
       {},
       runningAsRoot ? root.path(QStringLiteral("readonly-build/")) : userFolder},
      {"named by the environment",
       QStringLiteral("usr/bin/trg"),
       root.path(QStringLiteral("chosen")),
       {},
       root.path(QStringLiteral("chosen/"))},
      {"the environment beats the build tree",
       QStringLiteral("build/gui/trg"),
       root.path(QStringLiteral("chosen")),
       {},
       root.path(QStringLiteral("chosen/"))},
      {"an option beats the environment", QStringLiteral("usr/bin/trg"), root.path(QStringLiteral("usr")),
       root.path(QStringLiteral("chosen")), root.path(QStringLiteral("chosen/"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set per case: a null `variable` unsets it, so earlier cases cannot leak in.
    const ScopedEnvironment variable(kProgramFolderVariable, c.variable);
    EXPECT_EQ(ResolveProgramFolder(root.path(c.executable), c.option), c.folder);
  }
  QFile::setPermissions(root.path(QStringLiteral("readonly-build")),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(ProgramFolder, SeedingCopiesWhatIsMissingOrOlderAndKeepsTheUsersChanges) {
  test::TempFolder shipped;
  test::TempFolder program;
  ASSERT_TRUE(QDir().mkpath(shipped.path(QStringLiteral("documentation/german"))));
  ASSERT_TRUE(QDir().mkpath(shipped.path(QStringLiteral("Vorlagen"))));
  ASSERT_TRUE(QDir().mkpath(program.path(QStringLiteral("Vorlagen"))));
  shipped.write(QStringLiteral("documentation/german/index.htm"), "Inhalt");
  shipped.write(QStringLiteral("Vorlagen/Quittung.html"), "shipped");
  shipped.write(QStringLiteral("Vorlagen/Haftung.html"), "shipped");
  shipped.write(QStringLiteral("sample-regatta.trg"), "[STAMMDATEN]\r\n");
  QFile::setPermissions(shipped.path(QStringLiteral("sample-regatta.trg")), QFile::ReadOwner | QFile::ReadOther);
  program.write(QStringLiteral("Vorlagen/Quittung.html"), "changed by the user");
  program.write(QStringLiteral("Vorlagen/Haftung.html"), "from an older installation");
  // Moves a file's modification time by `seconds` from now: +60 makes the user's copy newer than
  // the shipped one, -60 older.
  const auto age = [](const QString& path, int seconds) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(seconds), QFileDevice::FileModificationTime));
  };
  age(program.path(QStringLiteral("Vorlagen/Quittung.html")), 60);
  age(program.path(QStringLiteral("Vorlagen/Haftung.html")), -60);

  EXPECT_EQ(SeedProgramFolder(shipped.path(), program.path()), std::nullopt);
  EXPECT_EQ(program.read(QStringLiteral("documentation/german/index.htm")), QByteArray("Inhalt"));
  EXPECT_EQ(program.read(QStringLiteral("Vorlagen/Quittung.html")), QByteArray("changed by the user"));
  // The newer user copy is kept; the older one is overwritten by the shipped file.
  EXPECT_EQ(program.read(QStringLiteral("Vorlagen/Haftung.html")), QByteArray("shipped"));
  // The race office's copy of read-only installed data can be changed.
  EXPECT_TRUE(QFileInfo(program.path(QStringLiteral("sample-regatta.trg"))).isWritable());
  // Logos and Flaggen are created even though the shipped folder has neither.
  EXPECT_TRUE(QFileInfo(program.path(QStringLiteral("Logos"))).isDir());
  EXPECT_TRUE(QFileInfo(program.path(QStringLiteral("Flaggen"))).isDir());
  // A shipped folder that does not exist is not reported as an error.
  EXPECT_EQ(SeedProgramFolder(shipped.path(QStringLiteral("none")), program.path()), std::nullopt);
}

// A binary in usr/bin takes its shipped files from usr/share/trg and its program folder from
// XDG_DATA_HOME.
TEST(ProgramFolder, AnInstalledProgramIsSeededFromItsShareFolder) {
  test::TempFolder root;
  ASSERT_TRUE(QDir().mkpath(root.path(QStringLiteral("usr/bin"))));
  ASSERT_TRUE(QDir().mkpath(root.path(QStringLiteral("usr/share/trg"))));
  root.write(QStringLiteral("usr/share/trg/readme.txt"), "Neu");
  const ScopedEnvironment dataHome("XDG_DATA_HOME", root.path(QStringLiteral("home")));
  // The variable is unset so it cannot override the installed path.
  const ScopedEnvironment variable(kProgramFolderVariable, QString());

  const PreparedProgramFolder prepared = PrepareProgramFolder(root.path(QStringLiteral("usr/bin/trg-cli")));
  EXPECT_EQ(prepared.path, root.path(QStringLiteral("home/trg/")));
  EXPECT_EQ(prepared.problem, QString());
  EXPECT_EQ(root.read(QStringLiteral("home/trg/readme.txt")), "Neu");
}

}  // namespace
}  // namespace trg::core
