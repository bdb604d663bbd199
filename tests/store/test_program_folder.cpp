/*
 * Tests how the program picks its working folder and fills it. resolveProgramFolder takes the
 * option first, then TRG_PROGRAM_FOLDER. Next it takes the executable's folder when a
 * trg-build-tree marker is beside it and that folder can be written; otherwise it uses trg/ under
 * XDG_DATA_HOME. SeedProgramFolder copies into the folder whatever it lacks from a data folder and
 * creates Logos and Flaggen. PrepareProgramFolder resolves the folder for an executable and seeds
 * it, for an installed one from share/trg beside its bin folder.
 */
#include "core/store/program_folder.h"

#include "support/temp_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// Sets an environment variable for one scope and restores it after.
class ScopedEnvironment {
 public:
  // A null value unsets the variable, while an empty but non-null one sets it to empty. The
  // initializer records whether the variable was set, and its old value, before any change.
  ScopedEnvironment(const char* name, const QString& value)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    if (value.isNull()) {
      qunsetenv(name);
    } else {
      qputenv(name, value.toUtf8());
    }
  }
  // The variable gets its old value back or is removed if it was unset, so no case leaks its
  // setting into the next.
  ~ScopedEnvironment() { had_ ? qputenv(name_, old_) : qunsetenv(name_); }

 private:
  const char* name_;
  bool had_;
  QByteArray old_;
};

TEST(ProgramFolder, WhereEachProgramKeepsItsFolder) {
  test::TempFolder root;
  for (const char* folder : {"build/gui", "readonly-build", "usr/bin", "home/data", "chosen"}) {
    ASSERT_TRUE(QDir().mkpath(root.path(QLatin1String(folder))));
  }
  root.write(QStringLiteral("build/gui/trg-build-tree"), "");
  root.write(QStringLiteral("readonly-build/trg-build-tree"), "");
  // Only read and execute are left for the owner, so this build tree cannot be written.
  QFile::setPermissions(root.path(QStringLiteral("readonly-build")), QFile::ReadOwner | QFile::ExeOwner);
  // A root user can still write there, so the expected folder for that case depends on this check.
  const bool runningAsRoot = QFileInfo(root.path(QStringLiteral("readonly-build"))).isWritable();
  // With XDG_DATA_HOME pointing here, the installed folder is home/data/trg/.
  const ScopedEnvironment dataHome("XDG_DATA_HOME", root.path(QStringLiteral("home/data")));
  const QString userFolder = root.path(QStringLiteral("home/data/trg/"));
  struct Case {
    const char* name;
    QString executable;
    QString variable;  // TRG_PROGRAM_FOLDER; null: not set
    QString option;
    QString folder;
  };
  // Every resolved folder ends with "/".
  const Case cases[] = {
      {"run from the build tree", QStringLiteral("build/gui/trg"), {}, {}, root.path(QStringLiteral("build/gui/"))},
      {"installed", QStringLiteral("usr/bin/trg"), {}, {}, userFolder},
      {"a build tree that cannot be written", QStringLiteral("readonly-build/trg"), {}, {},
       runningAsRoot ? root.path(QStringLiteral("readonly-build/")) : userFolder},
      {"named by the environment", QStringLiteral("usr/bin/trg"), root.path(QStringLiteral("chosen")), {},
       root.path(QStringLiteral("chosen/"))},
      {"the environment beats the build tree", QStringLiteral("build/gui/trg"), root.path(QStringLiteral("chosen")), {},
       root.path(QStringLiteral("chosen/"))},
      {"an option beats the environment", QStringLiteral("usr/bin/trg"), root.path(QStringLiteral("usr")),
       root.path(QStringLiteral("chosen")), root.path(QStringLiteral("chosen/"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A null variable in a case unsets TRG_PROGRAM_FOLDER for that case.
    const ScopedEnvironment variable(kProgramFolderVariable, c.variable);
    EXPECT_EQ(resolveProgramFolder(root.path(c.executable), c.option), c.folder);
  }
  // Write permission is restored so that the temporary folder can be removed.
  QFile::setPermissions(root.path(QStringLiteral("readonly-build")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(ProgramFolder, SeedingCopiesWhatIsMissingAndKeepsWhatIsThere) {
  test::TempFolder data;
  test::TempFolder folder;
  ASSERT_TRUE(QDir().mkpath(data.path(QStringLiteral("Vorlagen"))));
  ASSERT_TRUE(QDir().mkpath(data.path(QStringLiteral("documentation/german"))));
  data.write(QStringLiteral("readme.txt"), "Neu");
  data.write(QStringLiteral("sample-regatta.trg"), "[STAMMDATEN]\r\n");
  data.write(QStringLiteral("Vorlagen/Quittung.html"), "<p>Quittung</p>");
  data.write(QStringLiteral("documentation/german/index.htm"), "<h1>Hilfe</h1>");
  // The source sample file is read-only, and its copy must still be writable.
  QFile::setPermissions(data.path(QStringLiteral("sample-regatta.trg")), QFile::ReadOwner | QFile::ReadOther);
  folder.write(QStringLiteral("readme.txt"), "the race office's own news");

  // std::nullopt means seeding met no problem. The race office's own readme is not replaced, while
  // the missing files and subfolders are copied.
  EXPECT_EQ(SeedProgramFolder(data.path(), folder.path()), std::nullopt);
  EXPECT_EQ(folder.read(QStringLiteral("readme.txt")), "the race office's own news");
  EXPECT_EQ(folder.read(QStringLiteral("Vorlagen/Quittung.html")), "<p>Quittung</p>");
  EXPECT_EQ(folder.read(QStringLiteral("documentation/german/index.htm")), "<h1>Hilfe</h1>");
  EXPECT_TRUE(QFileInfo(folder.path(QStringLiteral("sample-regatta.trg"))).isWritable());
  // Logos and Flaggen do not exist in the data folder and are created anyway.
  EXPECT_TRUE(QFileInfo(folder.path(QStringLiteral("Logos"))).isDir());
  EXPECT_TRUE(QFileInfo(folder.path(QStringLiteral("Flaggen"))).isDir());

  folder.write(QStringLiteral("Vorlagen/Quittung.html"), "<p>our receipt</p>");
  // A second seeding leaves the edited receipt template as it is.
  EXPECT_EQ(SeedProgramFolder(data.path(), folder.path()), std::nullopt);
  EXPECT_EQ(folder.read(QStringLiteral("Vorlagen/Quittung.html")), "<p>our receipt</p>");
}

TEST(ProgramFolder, AnInstalledProgramIsSeededFromItsShareFolder) {
  test::TempFolder root;
  ASSERT_TRUE(QDir().mkpath(root.path(QStringLiteral("usr/bin"))));
  ASSERT_TRUE(QDir().mkpath(root.path(QStringLiteral("usr/share/trg"))));
  root.write(QStringLiteral("usr/share/trg/readme.txt"), "Neu");
  const ScopedEnvironment dataHome("XDG_DATA_HOME", root.path(QStringLiteral("home")));
  // With TRG_PROGRAM_FOLDER unset, the installed-program path applies.
  const ScopedEnvironment variable(kProgramFolderVariable, QString());

  // The executable is in usr/bin, so seeding reads from usr/share/trg, and the folder lands under
  // XDG_DATA_HOME as home/trg/ with no problem reported.
  const PreparedProgramFolder prepared = PrepareProgramFolder(root.path(QStringLiteral("usr/bin/trg-cli")));
  EXPECT_EQ(prepared.path, root.path(QStringLiteral("home/trg/")));
  EXPECT_EQ(prepared.problem, QString());
  EXPECT_EQ(root.read(QStringLiteral("home/trg/readme.txt")), "Neu");
}

}  // namespace
}  // namespace trg::core
