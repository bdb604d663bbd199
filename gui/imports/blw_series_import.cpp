/*
 * Imports a Sailwave series file chosen starting in the program folder. Reading the rows,
 * gathering the series, asking about existing entries and importing run in turn. Any error or a No
 * stops there, so the store changes only in ImportBlwSeries. The closing message also compares the
 * regatta's overall standings with the file's.
 */
#include "gui/imports/blw_series_import.h"

#include "core/imports/blw_import.h"
#include "core/imports/blw_standings.h"

#include <QCoreApplication>

namespace trg::gui {

namespace {

// One line of counts, an exclusion line only when someone was excluded, and the agreement count,
// followed by the differences, the entries not compared and the notes, one per line.
QString reportText(const core::BlwImportReport& report, const core::BlwAgreement& agreement) {
  QStringList lines{QCoreApplication::translate(
                        "BlwSeriesImport", "%1 Meldungen, %2 Gruppen, %3 Wettfahrten und %4 Ergebnisse importiert.")
                        .arg(report.entries)
                        .arg(report.groups)
                        .arg(report.races)
                        .arg(report.results)};
  if (report.excluded > 0) {
    lines.append(
        QCoreApplication::translate("BlwSeriesImport", "%1 in der Datei ausgeschlossene Teilnehmer nicht importiert.")
            .arg(report.excluded));
  }
  lines.append(QCoreApplication::translate("BlwSeriesImport", "Gesamtwertung: %1 von %2 Teilnehmern wie in der Datei.")
                   .arg(agreement.agreed)
                   .arg(agreement.compared));
  lines += agreement.differences;
  lines += agreement.notCompared;
  lines += report.notes;
  return lines.join(u'\n');
}

}  // namespace

void ImportBlwSeriesFile(const WindowServices& services) {
  const QStringList files = services.dialogs.chooseFiles(
      {FileRequest::Mode::Open, QCoreApplication::translate("BlwSeriesImport", "Sailwave-Serie importieren"),
       services.programFolder, u"Sailwave (*.blw)|*.blw"_qs});
  if (files.isEmpty()) {
    return;
  }
  const core::BlwRows rows = core::ReadBlwFile(files.first());
  if (rows.error) {
    services.dialogs.error(rows.error->message());
    return;
  }
  const core::BlwSeriesRead read = core::GatherBlwSeries(files.first(), rows.rows);
  if (read.error) {
    services.dialogs.error(read.error->message());
    return;
  }
  if (core::EntryCount(services.store) > 0 &&
      !services.dialogs.askYesNo(QCoreApplication::translate(
          "BlwSeriesImport", "Die Regatta hat schon Meldungen. Die Serie zu ihnen hinzufügen?"))) {
    return;
  }
  const core::BlwImported imported = core::ImportBlwSeries(services.store, read.series, files.first());
  if (imported.error) {
    services.dialogs.error(imported.error->message());
    return;
  }
  services.dialogs.message(
      reportText(imported.report, core::CompareBlwStandings(services.store, read.series, imported)));
}

}  // namespace trg::gui
