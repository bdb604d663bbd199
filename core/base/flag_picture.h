// The flag picture of a nation in the program folder's "Flaggen" folder,
// used by the entry window and by the flag cells of the lists.
#pragma once

#include <QString>

namespace trg::core {

// True for a nation text of one to three letters (after trimming): only
// such a text may become part of a picture's path.
bool IsFlagNation(const QString& nation);

// The existing file "Flaggen/<nation>.jpg" in `programFolder` (found without
// regard to case), or "" when the nation is no flag nation or there is no
// such file.
QString FlagPicturePath(const QString& programFolder, const QString& nation);

}  // namespace trg::core
