// Shared pieces of the list tests: a fixed moment and a program folder for
// the pages, a small regatta that exercises the result cells, and the
// comparison of a written list with its reference file beside the tests.
#pragma once

#include "core/lists/list_page.h"
#include "core/lists/list_view_settings.h"
#include "core/lists/result_lists.h"
#include "support/recording_services.h"
#include "support/regatta_builder.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace trg::test {

inline core::ListEnvironment fixedEnvironment(const TempFolder& folder) {
  return {folder.path(), QDateTime(QDate(2031, 1, 2), QTime(3, 4, 5)), core::Language::German};
}

// Date, time and the program folder are what changes between runs and
// machines; they are masked the same way in both texts.
inline QString maskVolatile(QString text, const QString& programFolder) {
  text.replace(programFolder, QStringLiteral("<FOLDER>/"));
  static const QRegularExpression date(QStringLiteral("\\b\\d\\d\\.\\d\\d\\.\\d\\d\\b"));
  static const QRegularExpression stamp(QStringLiteral("<DATE>( - |  | )\\d\\d:\\d\\d:\\d\\d"));
  text.replace(date, QStringLiteral("<DATE>"));
  text.replace(stamp, QStringLiteral("<DATE>\\1<TIME>"));
  return text;
}

// Compares `actual` with tests/lists/data/`name`; prints only the lines
// that differ. TRG_UPDATE_REFERENCE=1 writes the reference instead.
inline void expectMatchesReference(const QString& actual, const QString& name, const QString& programFolder) {
  const QString path = QDir::cleanPath(QStringLiteral(TRG_TEST_DATA_DIR "/../lists/data/") + name);
  const QString masked = maskVolatile(actual, programFolder);
  if (qEnvironmentVariableIsSet("TRG_UPDATE_REFERENCE")) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(masked.toUtf8());
    return;
  }
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "missing reference " << path.toStdString();
  const QStringList expected = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
  const QStringList got = masked.split(QStringLiteral("\r\n"));
  QString report;
  int differences = 0;
  for (qsizetype i = 0; i < qMax(expected.size(), got.size()); ++i) {
    const QString want = i < expected.size() ? expected[i] : QStringLiteral("<no line>");
    const QString have = i < got.size() ? got[i] : QStringLiteral("<no line>");
    if (want != have && ++differences <= 20) {
      report += QStringLiteral("line %1\n  expected: %2\n  actual:   %3\n").arg(i + 1).arg(want, have);
    }
  }
  EXPECT_EQ(differences, 0) << name.toStdString() << " differs in " << differences << " lines:\n"
                            << report.toStdString();
}

// Three races of a yardstick group: a DPI penalty, a boat still racing in
// race 3 (preliminary scoring), one discard, two teams, and names that a
// page must escape.
inline RegattaBuilder resultsRegatta() {
  RegattaBuilder regatta(3);
  regatta.master(u"yachtclub", QStringLiteral("Segelclub Mühlsee & <Freunde>"));
  regatta.set(u"STAMMDATEN", u"regatta", 0, 0, QStringLiteral("Herbstpreis"));
  regatta.set(u"STAMMDATEN", u"ueberschrift", 1, 0, QStringLiteral("2026-09-19"));
  regatta.set(u"STAMMDATEN", u"ueberschrift", 2, 0, QStringLiteral("2026-09-20"));
  regatta.master(u"NumDiscards", QStringLiteral("1"));
  regatta.master(u"AssumeA9ifNotScored", QStringLiteral("Y"));
  regatta.master(u"Zentral_Mannschaften", QStringLiteral("Y"));
  regatta.master(u"Zentral_MannschaftenYachtenProErgebnis", QStringLiteral("1"));
  regatta.group(QStringLiteral("G 1"), QStringLiteral("Yardstick"));
  regatta.set(u"G 1", u"Name", 0, 0, QStringLiteral("Yardstick <A>"));
  const char* sails[] = {"101", "102", "103", "104"};
  const char* names[] = {"Möwe", "<script>alert(1)</script>", "Tom & Jerry", "\"Quote\""};
  const char* yardsticks[] = {"100", "105", "110", "95"};
  const char* teams[] = {"Nord", "Süd", "Nord", ""};
  const QStringList finishes[] = {{"10:50:00", "10:52:00", "10:51:00"},
                                  {"10:51:00", "10:50:00", "DNF"},
                                  {"10:55:00", "10:54:00", "10:53:00"},
                                  {"10:49:00", "DNS", ""}};
  for (int i = 0; i < 4; ++i) {
    const QString id = QStringLiteral("M %1").arg(i + 1);
    regatta.entry(id, QString::fromUtf8(sails[i])).results(id, finishes[i]);
    regatta.set(id, u"Nation", 0, 0, QStringLiteral("AUT"));
    regatta.set(id, u"Bootsname", 0, 0, QString::fromUtf8(names[i]));
    regatta.set(id, u"Yardstick", 0, 0, QString::fromUtf8(yardsticks[i]));
    regatta.set(id, u"Steuermann", 0, 0, QStringLiteral("Huber"));
    regatta.set(id, u"Steuermann", 1, 0, QStringLiteral("Jörg"));
    regatta.set(id, u"ClubKz", 0, 0, QStringLiteral("SCM"));
    regatta.set(id, u"Mannschaftskennung", 0, 0, QString::fromUtf8(teams[i]));
  }
  regatta.set(u"M 1", u"Status", 2, 0, QStringLiteral("DPI"));
  regatta.set(u"M 1", u"DPI-Points", 2, 0, QStringLiteral("2"));
  return regatta;
}

// The settings of a result list of group G 1 as the window would have them.
inline core::ListViewSettings groupSettings(core::ListKind list) {
  core::ListViewSettings settings;
  settings.list = list;
  settings.grouping = core::Grouping::Wertungsgruppen;
  settings.selectedGroups = QStringList{QStringLiteral("G 1")};
  settings.races = QStringLiteral("1-3");
  settings.race = 1;
  return settings;
}

struct BuiltList {
  core::ResultListBuild build;
  QStringList messages;
};

inline BuiltList buildList(const core::TData_RaceFile& store, const core::ListViewSettings& settings,
                           const TempFolder& folder, bool csv = false,
                           core::Language pageLanguage = core::Language::German) {
  RecordingReporter reporter;
  const core::IniDocument ini;
  core::ListEnvironment environment = fixedEnvironment(folder);
  environment.pageLanguage = pageLanguage;
  BuiltList built{core::BuildResultList(store, settings, environment, ini, csv, reporter), {}};
  built.messages = reporter.messages + reporter.errors;
  return built;
}

}  // namespace trg::test
