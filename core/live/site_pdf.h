// The printed lists of the results website: the series and each race as the
// list window prints them (list_pdf.h), in the site's folder "pdf/" beside
// the page that lists them. A PDF differs at every print (its time stamp),
// so a list is printed again only when its page, built without the time,
// changed: a finish in race 5 prints the series and race 5 alone.
#pragma once

#include "core/base/services.h"
#include "core/live/live_site.h"
#include "core/live/site_folder.h"
#include "core/store/race_file.h"

#include <QDateTime>
#include <QString>

namespace trg::core {

// Writes the PDFs of `site.printedLists` into `folder`, adding what it wrote
// (and removed) to `result`, and its first failure as `result.error`. Needs
// the application of MakePrintingApplication. `programFolder` holds trg.ini,
// the templates and logos; `changed` is the time the lists show; the lists
// speak `language`.
void WritePrintedLists(const TData_RaceFile& store, const LiveSite& site, const QString& folder,
                       const QString& programFolder, const QDateTime& changed, SiteFolderResult& result,
                       Reporter& reporter, Language language = Language::German);

}  // namespace trg::core
