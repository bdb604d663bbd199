/*
 * Asks for a save path, writes the regatta's chosen groups as a Sailwave series file, then reports
 * either the save error or the writer's notes.
 */
#include "gui/lists/blw_series_export.h"

#include "core/imports/blw_writer.h"

#include <QCoreApplication>

namespace trg::gui {

void ExportBlwSeriesFile(const WindowServices& services, const QStringList& groups) {
  const QStringList files = services.dialogs.chooseFiles(
      {FileRequest::Mode::Save, QCoreApplication::translate("BlwSeriesExport", "Sailwave-Serie exportieren"),
       services.programFolder, u"Sailwave (*.blw)|*.blw"_qs});
  // Cancelling the dialog writes nothing; the series is built only once a path is chosen.
  if (files.isEmpty()) {
    return;
  }
  const core::BlwWritten written = core::WriteBlwSeries(services.store, groups);
  // Only the first chosen file is used; notes are shown only after a successful save.
  if (const std::optional<QString> error = core::SaveBlwSeries(files.first(), written)) {
    services.dialogs.error(*error);
  } else if (!written.notes.isEmpty()) {
    services.dialogs.message(written.notes.join(u'\n'));
  }
}

}  // namespace trg::gui
