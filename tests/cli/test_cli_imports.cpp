// The import commands end to end: each reads its whole input first, takes
// nothing from a bad one, and saves what it imported at once.
#include "support/cli_runner.h"

#include <QDir>
#include <QStringEncoder>

#include <algorithm>

namespace trg::test {
namespace {

// Each test gets its own empty regatta and its own program folder. TRG_PROGRAM_FOLDER points the
// CLI at the program folder, so the trg.ini and club files it reads are the ones the test writes.
class CliImports : public ::testing::Test {
 protected:
  void SetUp() override {
    environment.insert(u"TRG_PROGRAM_FOLDER"_qs, programFolder.path());
    // Every test starts from this empty regatta, so entry ids begin at M 1.
    ASSERT_EQ(run({u"new"_qs, regatta()}).exitCode, 0);
  }
  QString regatta() const { return folder.path(u"r.trg"_qs); }
  CliRun run(const QStringList& arguments) const { return runCli(arguments, environment); }
  // The index is passed through after the key; it defaults to 0, and tests give 1 where a value is
  // held per race or per position.
  QString get(const QString& id, const QString& key, const QString& idx1 = u"0"_qs) const {
    return run({u"get"_qs, regatta(), id, key, idx1}).out.trimmed();
  }

  TempFolder folder;
  TempFolder programFolder;
  // A copy of the system environment, so the CLI keeps its usual variables alongside
  // TRG_PROGRAM_FOLDER.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

TEST_F(CliImports, TextLinesBecomeEntriesAndABadLineTakesNothing) {
  QByteArray text = "Nation;Segelnr;Name\r\n";
  for (int i = 1; i <= 300; ++i) {
    text += "GER;" + QByteArray::number(i) + ";\"Meier, Hans\"\r\n";
  }
  folder.write(u"boats.csv"_qs, text);
  const QStringList arguments{u"import-text"_qs,
                              regatta(),
                              folder.path(u"boats.csv"_qs),
                              u"--separator"_qs,
                              u"semicolon"_qs,
                              u"--map"_qs,
                              u"Nation,Segelnr,Steuerm.Name"_qs,
                              u"--from-line"_qs,
                              u"2"_qs};
  const CliRun imported = run(arguments);
  ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
  EXPECT_EQ(imported.out.trimmed(), u"300 entries added, 0 updated"_qs);
  EXPECT_EQ(get(u"M 300"_qs, u"Steuermann"_qs), u"Meier, Hans"_qs);
  EXPECT_EQ(get(u"M 300"_qs, u"SegelNr"_qs), u"300"_qs);

  text.replace("GER;150;\"Meier, Hans\"", "GER;150;\"Meier, Hans");
  folder.write(u"boats.csv"_qs, text);
  const QByteArray before = folder.read(u"r.trg"_qs);
  const CliRun bad = run(arguments);
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_TRUE(bad.err.contains(u"boats.csv: line 151: the text qualifier \" is not closed"_qs))
      << bad.err.toStdString();
  EXPECT_EQ(folder.read(u"r.trg"_qs), before);

  // Without --separator; a name in --map that is not a known column is refused by name.
  const CliRun unknown =
      run({u"import-text"_qs, regatta(), folder.path(u"boats.csv"_qs), u"--map"_qs, u"Nation,Nope"_qs});
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_TRUE(unknown.err.contains(u"unknown column name \"Nope\""_qs));
}

// --map takes the English names as well; the order saved by a window that
// showed English names is read too.
TEST_F(CliImports, TextColumnsAreNamedInEitherLanguage) {
  // The columns are named in English. Nat+Sailn# splits "GER 5" into nation and sail number. The
  // first crew member's first-name and name columns are joined, first name first, into Vorschoter.
  folder.write(u"boats.csv"_qs, "GER 5;Hans;Huber;Eva\r\n");
  const CliRun english =
      run({u"import-text"_qs, regatta(), folder.path(u"boats.csv"_qs), u"--separator"_qs, u"semicolon"_qs, u"--map"_qs,
           u"Nat+Sailn#,Helmsman Firstname,VS-Name #1,Firstname Team #1"_qs});
  ASSERT_EQ(english.exitCode, 0) << english.err.toStdString();
  EXPECT_EQ(get(u"M 1"_qs, u"SegelNr"_qs), u"5"_qs);
  EXPECT_EQ(get(u"M 1"_qs, u"Steuermann"_qs, u"1"_qs), u"Hans"_qs);
  EXPECT_EQ(get(u"M 1"_qs, u"Vorschoter"_qs, u"1"_qs), u"Eva Huber"_qs);

  // This run gives neither --separator nor --map, so both come from the IMPORT section of trg.ini
  // in the program folder. The saved map uses an English and a German name side by side.
  programFolder.write(u"trg.ini"_qs,
                      "[IMPORT]\r\nTEXTTRENNER=2\r\nIMPTXT0I=Nat+Sailn#\r\nIMPTXT1I=Steuerm.Vorname\r\n");
  folder.write(u"boats.csv"_qs, "GER 6;Hans;Huber;Eva\r\n");  // another boat: GER 5 is entered now
  const CliRun saved = run({u"import-text"_qs, regatta(), folder.path(u"boats.csv"_qs)});
  ASSERT_EQ(saved.exitCode, 0) << saved.err.toStdString();
  EXPECT_EQ(get(u"M 2"_qs, u"Nation"_qs), u"GER"_qs);
  EXPECT_EQ(get(u"M 2"_qs, u"Steuermann"_qs, u"1"_qs), u"Hans"_qs);

  // The refusal lists every accepted name, the English ones included.
  const CliRun unknown = run({u"import-text"_qs, regatta(), folder.path(u"boats.csv"_qs), u"--map"_qs, u"Sailno"_qs});
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_TRUE(unknown.err.contains(u"; in English: Nation, Start#, Sail#, Nat+Sailn#,"_qs))
      << unknown.err.toStdString();
}

// A spreadsheet saved as CSV by a German office program: Windows-1252, its
// own header row, a separator inside quotes, a boat without a sail number.
// Importing it again would enter every boat twice: refused, unless the rows
// update their entries or are wanted as new ones.
TEST_F(CliImports, AHeaderRowNamesTheColumnsAndBoatsAreNotEnteredTwice) {
  // The header row maps columns by name in any letter case. The non-ASCII byte is read as
  // Windows-1252, and the quoted field keeps its semicolon. The last row has an empty sail number.
  const QByteArray sheet =
      "NATION;segelnr;Steuerm.Name;Boatname\r\n"
      "AUT;12;\"M\xFCller; Hans\";Flotte Lotte\r\n"
      "ger;7 01;Anna Weiss;\r\n"
      "ITA;;Carla Rossi;Vento\r\n";
  folder.write(u"sheet.csv"_qs, sheet);
  const QStringList arguments{u"import-text"_qs, regatta(), folder.path(u"sheet.csv"_qs), u"--separator"_qs,
                              u"semicolon"_qs};
  const CliRun first = run(arguments);
  ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
  // A row without a sail number is reported on standard output but still added, so three data rows
  // give three entries.
  EXPECT_EQ(first.out,
            folder.path(u"sheet.csv"_qs) + u": line 4: no sail number (a new entry)\n3 entries added, 0 updated\n"_qs);
  EXPECT_EQ(get(u"M 1"_qs, u"Steuermann"_qs), u"Müller; Hans"_qs);
  EXPECT_EQ(get(u"M 1"_qs, u"Bootsname"_qs), u"Flotte Lotte"_qs);
  EXPECT_EQ(get(u"M 2"_qs, u"SegelNr"_qs), u"7 01"_qs);
  // The entries listing prints one header line, hence minus one.
  const auto entries = [&] { return run({u"entries"_qs, regatta()}).out.count(u'\n') - 1; };
  EXPECT_EQ(entries(), 3);  // none from the header row

  // The same boats again: "GER 701" is "ger 7 01" (letter case and blanks aside).
  folder.write(u"sheet.csv"_qs, QByteArray(sheet).replace("ger;7 01;Anna Weiss;", "GER;701;Anna Weiss;Blitz"));
  const QByteArray before = folder.read(u"r.trg"_qs);
  // Each match is reported with its line and entry before the import is refused, and the file
  // stays as it was.
  const CliRun again = run(arguments);
  EXPECT_EQ(again.exitCode, 2);
  EXPECT_TRUE(again.err.contains(u"sheet.csv: line 2: AUT 12 is entered already (M 1)\n"_qs))
      << again.err.toStdString();
  EXPECT_TRUE(again.err.contains(u"sheet.csv: line 3: GER 701 is entered already (M 2)\n"_qs))
      << again.err.toStdString();
  EXPECT_TRUE(again.err.contains(u"nothing was imported: --update"_qs)) << again.err.toStdString();
  EXPECT_EQ(folder.read(u"r.trg"_qs), before);

  const CliRun updated = run(arguments + QStringList{u"--update"_qs});
  ASSERT_EQ(updated.exitCode, 0) << updated.err.toStdString();
  EXPECT_TRUE(updated.out.endsWith(u"1 entries added, 2 updated\n"_qs)) << updated.out.toStdString();
  EXPECT_EQ(get(u"M 2"_qs, u"Bootsname"_qs), u"Blitz"_qs);
  EXPECT_EQ(get(u"M 2"_qs, u"SegelNr"_qs), u"701"_qs);
  EXPECT_EQ(entries(), 4);  // a boat without a sail number is nobody's twin

  // --add-duplicates enters all three rows as new ones: 4 + 3 = 7.
  const CliRun added = run(arguments + QStringList{u"--add-duplicates"_qs});
  ASSERT_EQ(added.exitCode, 0) << added.err.toStdString();
  EXPECT_TRUE(added.out.endsWith(u"3 entries added, 0 updated\n"_qs)) << added.out.toStdString();
  EXPECT_EQ(entries(), 7);
  // --update and --add-duplicates together are refused.
  EXPECT_EQ(run({u"import-text"_qs, regatta(), folder.path(u"sheet.csv"_qs), u"--update"_qs, u"--add-duplicates"_qs})
                .exitCode,
            2);
}

TEST_F(CliImports, ABoatTwiceInTheFileAndColumnsSkipped) {
  struct Case {
    const char* name;
    QByteArray text;
    QStringList options;
    int exitCode;
    QString message;  // on standard error, or on standard output when the import ran
  };
  // Rows in one file are compared like rows against entries, so ITA 7 and ita 7 are one boat.
  // --update does not accept such a twin, but --add-duplicates does. A "-" in --map skips a
  // column. With --map, a header row is still not entered as a boat.
  const Case cases[] = {
      {"a boat twice",
       "Nation;Sail#\r\nITA;7\r\nAUT;1\r\nita;7\r\n",
       {},
       2,
       u"s.csv: line 4: ita 7 is in line 2 already\nnothing was imported: a boat given twice in the file is imported "
       "only with --add-duplicates"_qs},
      {"a boat twice, with --update",
       "Nation;Sail#\r\nITA;7\r\nITA;7\r\n",
       {u"--update"_qs},
       2,
       u"line 3: ITA 7 is in line 2 already"_qs},
      {"a boat twice, added",
       "Nation;Sail#\r\nITA;7\r\nITA;7\r\n",
       {u"--add-duplicates"_qs},
       0,
       u"2 entries added, 0 updated"_qs},
      {"a column skipped by --map",
       "ITA;x;7\r\n",
       {u"--map"_qs, u"nation,-,SEGELNR"_qs},
       0,
       u"1 entries added, 0 updated"_qs},
      {"a header column unknown",
       "Nation;Sail#;Remarks\r\nITA;7;late\r\n",
       {},
       2,
       u"s.csv: line 1: the header row names no column \"Remarks\"; name the columns with --map (- skips a column)"_qs},
      {"a header row skipped under --map",
       "Nation;Sail#;Remarks\r\nITA;7;late\r\n",
       {u"--map"_qs, u"Nation,Sail#,-"_qs},
       0,
       u"1 entries added, 0 updated"_qs},
  };
  // A case that imports must leave ITA 7 as M 1. Afterwards r.trg is overwritten by a freshly made
  // empty regatta, so the next case again starts empty.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    folder.write(u"s.csv"_qs, c.text);
    const QByteArray before = folder.read(u"r.trg"_qs);
    const CliRun result =
        run(QStringList{u"import-text"_qs, regatta(), folder.path(u"s.csv"_qs), u"--separator"_qs, u"semicolon"_qs} +
            c.options);
    EXPECT_EQ(result.exitCode, c.exitCode) << result.err.toStdString();
    EXPECT_TRUE((c.exitCode == 0 ? result.out : result.err).contains(c.message))
        << result.out.toStdString() << result.err.toStdString();
    if (c.exitCode == 0) {
      EXPECT_EQ(get(u"M 1"_qs, u"Nation"_qs), u"ITA"_qs);
      EXPECT_EQ(get(u"M 1"_qs, u"SegelNr"_qs), u"7"_qs);
      ASSERT_EQ(run({u"new"_qs, folder.path(u"n.trg"_qs)}).exitCode, 0);
      folder.write(u"r.trg"_qs, folder.read(u"n.trg"_qs));
      QFile::remove(folder.path(u"n.trg"_qs));
    } else {
      EXPECT_EQ(folder.read(u"r.trg"_qs), before);
    }
  }
}

TEST_F(CliImports, PortalExportUpdatesOnASecondImport) {
  // A header line and two rows. The second import with --new-only finds both boats known and adds
  // nothing. A plain import then updates both.
  folder.write(u"p.csv"_qs, "h\n17;GER;101;Meier;Hans\n18;AUT;7;Wolf\n");
  const QStringList arguments{u"import-portal-export"_qs, regatta(), folder.path(u"p.csv"_qs)};
  EXPECT_EQ(run(arguments).out.trimmed(), u"2 entries added, 0 updated"_qs);
  EXPECT_EQ(run(arguments + QStringList{u"--new-only"_qs}).out.trimmed(), u"0 entries added, 0 updated"_qs);
  EXPECT_EQ(run(arguments).out.trimmed(), u"0 entries added, 2 updated"_qs);
  EXPECT_EQ(get(u"M 2"_qs, u"Steuermann"_qs), u"Wolf"_qs);
}

TEST_F(CliImports, EntryFileStoresTheEventAndAnotherEventNeedsYes) {
  // Builds an entry file whose EVENT section holds the event name. Only that name differs between
  // the two files written below.
  const auto file = [](const char* event) {
    return QByteArray("[EVENT]\n") + event +
           ";Preis\n[/EVENT]\n[ENTRIES]\nh\n;P1;;;GER;5;;;;;;;;;;;;;Hans;Meier\n[/ENTRIES]\n";
  };
  folder.write(u"e.csv"_qs, file("E1"));
  const CliRun first = run({u"import-entry-file"_qs, regatta(), folder.path(u"e.csv"_qs)});
  ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
  EXPECT_EQ(first.out.trimmed(), u"1 entries added, 0 updated"_qs);
  // The imported event name is stored under STAMMDATEN's regatta key at index 1.
  EXPECT_EQ(get(u"STAMMDATEN"_qs, u"regatta"_qs, u"1"_qs), u"E1"_qs);

  folder.write(u"e.csv"_qs, file("E2"));
  const QByteArray before = folder.read(u"r.trg"_qs);
  // A file of another event is refused without --yes and writes nothing. With --yes its one boat
  // matches the entry made before and is updated.
  const CliRun refused = run({u"import-entry-file"_qs, regatta(), folder.path(u"e.csv"_qs)});
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_EQ(folder.read(u"r.trg"_qs), before);
  const CliRun yes = run({u"import-entry-file"_qs, regatta(), folder.path(u"e.csv"_qs), u"--yes"_qs});
  EXPECT_EQ(yes.out.trimmed(), u"0 entries added, 1 updated"_qs);
  EXPECT_EQ(get(u"STAMMDATEN"_qs, u"regatta"_qs, u"1"_qs), u"E2"_qs);
}

TEST_F(CliImports, SwissImportReplacesAnEarlierOneOnlyWithYes) {
  // A minimal export: a regatta id and one entry with sail number 42.
  folder.write(u"s.xml"_qs,
               "<?xml version=\"1.0\"?><x><regatta><regattaID>5</regattaID></regatta><anmeldungen>"
               "<a><segelnummer>42</segelnummer></a></anmeldungen></x>");
  const QStringList arguments{u"import-swiss"_qs, regatta(), folder.path(u"s.xml"_qs)};
  const CliRun first = run(arguments);
  ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
  EXPECT_TRUE(first.out.contains(u"1 entries imported"_qs)) << first.out.toStdString();
  const QByteArray before = folder.read(u"r.trg"_qs);
  // The same regatta imported again is refused without --yes. A broken file is refused even with
  // --yes, and the regatta keeps its entries.
  const CliRun refused = run(arguments);
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_TRUE(refused.err.contains(u"--yes replaces its entries; nothing was imported"_qs))
      << refused.err.toStdString();
  EXPECT_EQ(folder.read(u"r.trg"_qs), before);
  folder.write(u"broken.xml"_qs, "<x><regatta>");
  EXPECT_EQ(run({u"import-swiss"_qs, regatta(), folder.path(u"broken.xml"_qs), u"--yes"_qs}).exitCode, 2);
  EXPECT_EQ(folder.read(u"r.trg"_qs), before);
  // With --yes the earlier import's entries are replaced. The boat is now M 2, and M 1 has no sail
  // number.
  EXPECT_EQ(run(arguments + QStringList{u"--yes"_qs}).exitCode, 0);
  EXPECT_EQ(get(u"M 2"_qs, u"SegelNr"_qs), u"42"_qs);
  EXPECT_EQ(get(u"M 1"_qs, u"SegelNr"_qs), QString());
}

TEST_F(CliImports, TrgCopiesTheNamedEntries) {
  const QString other = folder.path(u"other.trg"_qs);
  ASSERT_EQ(run({u"new"_qs, other}).exitCode, 0);
  // The other file gets two entries, each with a sail number and a finish in race 1.
  for (const char* sail : {"1", "2"}) {
    const QString id = run({u"entry-new"_qs, other}).out.trimmed();
    ASSERT_EQ(run({u"set"_qs, other, id, u"SegelNr"_qs, u"0"_qs, u"0"_qs, QString::fromLatin1(sail)}).exitCode, 0);
    ASSERT_EQ(run({u"set"_qs, other, id, u"Zielzeit"_qs, u"1"_qs, u"0"_qs, u"10:00:00"_qs}).exitCode, 0);
  }
  // Only M 2 of the other file is copied, and it becomes M 1 here. Its race-1 finish is not
  // copied. An id the other file lacks is refused.
  const CliRun copied = run({u"import-trg"_qs, regatta(), other, u"--entry"_qs, u"M 2"_qs});
  ASSERT_EQ(copied.exitCode, 0) << copied.err.toStdString();
  EXPECT_EQ(copied.out.trimmed(), u"1 entries copied: M 1"_qs);
  EXPECT_EQ(get(u"M 1"_qs, u"SegelNr"_qs), u"2"_qs);
  EXPECT_EQ(get(u"M 1"_qs, u"Zielzeit"_qs, u"1"_qs), QString());
  EXPECT_EQ(run({u"import-trg"_qs, regatta(), other, u"--entry"_qs, u"M 7"_qs}).exitCode, 2);
}

// A spreadsheet's "Unicode text" (UTF-16 with its mark) and a file whose
// lines end with CR alone read like any other.
TEST_F(CliImports, TextFilesReadInEveryEncodingAndLineEnd) {
  // The same three lines with CR as the only line end, written once as Latin-1 and once as UTF-16
  // little-endian with a byte order mark. Each case imports into a fresh regatta named after it.
  const QString text = u"Nation;Segelnr\rGER;1\rAUT;2\r"_qs;
  struct Case {
    const char* name;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"CR alone", text.toLatin1()},
      {"UTF-16", QByteArray(QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom)(text))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = folder.path(QString::fromUtf8(c.name) + u".trg"_qs);
    ASSERT_EQ(run({u"new"_qs, file}).exitCode, 0);
    folder.write(u"t.txt"_qs, c.bytes);
    const CliRun imported = run({u"import-text"_qs, file, folder.path(u"t.txt"_qs), u"--separator"_qs, u"semicolon"_qs,
                                 u"--map"_qs, u"Nation,Segelnr"_qs, u"--from-line"_qs, u"2"_qs});
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    EXPECT_EQ(imported.out.trimmed(), u"2 entries added, 0 updated"_qs);
    EXPECT_EQ(run({u"get"_qs, file, u"M 2"_qs, u"Nation"_qs}).out.trimmed(), u"AUT"_qs);
  }
}

// An import that finds nothing, or reads what is no import file, says why,
// exits 2 and leaves the regatta as it was.
TEST_F(CliImports, WhatIsNoImportFileIsRefusedAndChangesNothing) {
  QByteArray binary;
  // 4000 generated bytes that are not text; the pattern includes zero bytes.
  for (int i = 0; i < 4000; ++i) {
    binary += static_cast<char>((i * 7919 + 13) % 256);
  }
  folder.write(u"README.md"_qs, "# trg\n\nA regatta scoring program.\n");
  folder.write(u"binary.bin"_qs, binary);
  folder.write(u"header-only.csv"_qs, "Nation;Segelnr\r\n");
  folder.write(u"nul.txt"_qs, QByteArray("Nation;Segelnr\r\nGER;1\r\nA") + '\0' + "UT;2\r\n");
  // One byte more than 16 MB.
  folder.write(u"big.txt"_qs, QByteArray(16 * 1024 * 1024 + 1, 'x'));
  const QStringList text{u"--map"_qs, u"Nation,Segelnr"_qs, u"--from-line"_qs, u"2"_qs};
  struct Case {
    const char* name;
    QStringList arguments;
    QString message;
  };
  const Case cases[] = {
      {"import-trg of a text file", {u"import-trg"_qs, u"README.md"_qs}, u"README.md: no entries"_qs},
      {"a text file of nothing but its header", QStringList{u"import-text"_qs, u"header-only.csv"_qs} + text,
       u"header-only.csv: no entries: no line from line 2 on holds a value"_qs},
      {"a binary text file", QStringList{u"import-text"_qs, u"binary.bin"_qs} + text, u"a NUL character"_qs},
      {"a NUL byte", QStringList{u"import-text"_qs, u"nul.txt"_qs} + text, u"nul.txt: line 3: a NUL character"_qs},
      {"a binary portal export", {u"import-portal-export"_qs, u"binary.bin"_qs}, u"binary.bin: line"_qs},
      {"a binary entry file", {u"import-entry-file"_qs, u"binary.bin"_qs}, u"binary.bin: line"_qs},
      {"a file beyond the limit", QStringList{u"import-text"_qs, u"big.txt"_qs} + text,
       u"big.txt: the file is larger than 16 MB, the limit of an import; nothing was imported"_qs},
  };
  // Each case names its input relative to the test folder. The loop turns it into a full path and
  // puts the regatta in front of it.
  const QByteArray before = folder.read(u"r.trg"_qs);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QStringList arguments = c.arguments;
    arguments[1] = folder.path(arguments[1]);
    arguments.insert(1, regatta());
    const CliRun refused = run(arguments);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains(c.message)) << refused.err.toStdString();
    EXPECT_EQ(folder.read(u"r.trg"_qs), before);
  }
  // Each import's help states the limit.
  const QStringList help = run({u"--help"_qs}).out.split(u'\n');
  for (const char* command :
       {"import-text", "import-trg", "import-portal-export", "import-entry-file", "import-swiss"}) {
    SCOPED_TRACE(command);
    auto usage = std::find_if(help.begin(), help.end(), [&](const QString& text) {
      return text.startsWith(QStringLiteral("  %1 FILE").arg(QString::fromUtf8(command)));
    });
    ASSERT_NE(usage, help.end());
    QString description;
    for (auto next = usage + 1; next != help.end() && next->startsWith(u"      "); ++next) {
      description += *next;
    }
    EXPECT_TRUE(description.contains(u"files up to 16 MB"_qs)) << description.toStdString();
  }
}

// Club files are read from the clubs subfolder of the program folder. "yacht" finds the club whose
// name holds that word in another letter case, and "SCM" finds the one with that abbreviation. The
// text form ends with a Count line.
TEST_F(CliImports, ClubSearchListsClubsOfAllFiles) {
  ASSERT_TRUE(QDir(programFolder.path()).mkpath(u"clubs"_qs));
  programFolder.write(u"clubs/TRG_DBCLUBS_DSV.TXT"_qs, "100\tYCB\tYacht Club Berlin\n200\tSCM\tSegelclub\n");
  const CliRun text = run({u"club-search"_qs, u"yacht"_qs});
  ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
  EXPECT_EQ(text.out, u"Database\tClubNO\tClubABK\tClubNAME\nGermany\t100\tYCB\tYacht Club Berlin\nCount:1\n"_qs);
  const CliRun json = run({u"club-search"_qs, u"SCM"_qs, u"--format"_qs, u"json"_qs});
  EXPECT_EQ(
      json.out.trimmed(),
      u"{\"clubs\":[{\"database\":\"Germany\",\"number\":\"200\",\"abbreviation\":\"SCM\",\"name\":\"Segelclub\"}]}"_qs);
}

}  // namespace
}  // namespace trg::test
