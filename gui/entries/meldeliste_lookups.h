// The look-ups the helm and every crew row of the entry window open: the
// club database and the federation's member search.
#pragma once

#include "gui/entries/meldeliste_shared.h"

namespace trg::gui {

// The club database for the helm (person 0) or crew row `person` of the
// entry shown; what it took is in the working copy and the left list
// afterwards.
void RunClubDatabase(MeldelisteShared& shared, int person);

// The federation's member search; the member chosen becomes the helm, or
// the last crew row with `crew`, with the club looked up. The entry is
// shown again.
void RunMemberSearch(MeldelisteShared& shared, bool crew);

}  // namespace trg::gui
