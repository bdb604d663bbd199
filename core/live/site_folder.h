// The results website (live_site.h) written into a folder for any web host
// or CDN: only the files whose bytes changed are written, each through a
// temporary file and a rename, so that a sync tool copies only what changed
// and a reader never sees half a page.
#pragma once

#include "core/live/live_site.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace trg::core {

struct SiteFolderResult {
  QStringList written;           // paths in the folder, in the site's order
  QStringList removed;           // files an earlier run wrote that the site no longer has
  std::optional<QString> error;  // the first failure; what was written before it stays
};

// Writes `site` into `folder` (made when missing). Files of an earlier run
// that the site no longer holds (a deleted group, the style sheet's former
// name) are removed; the folder's list of them, ".trg-site", is all this
// touches besides the site's own files.
SiteFolderResult WriteSiteFolder(const LiveSite& site, const QString& folder);

}  // namespace trg::core
