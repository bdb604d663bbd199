/*
 * Opens the club database and the federation's member search for the entry shown, each inside a
 * guarded command, and then brings the window up to date. Both return at once when no entry is
 * shown. The working copy is flushed before either dialog opens, so the dialog reads what was
 * typed. Afterwards the working copy is flushed again and the left list is rebuilt.
 */
#include "gui/entries/meldeliste_lookups.h"

#include "core/app/command_guard.h"
#include "core/entries/club_lookup.h"
#include "core/federation/member_search.h"
#include "gui/base/window_helpers.h"
#include "gui/federation/TRG_oesvSucheMitglied.h"
#include "gui/imports/trg_dbimport.h"

namespace trg::gui {

void RunClubDatabase(MeldelisteShared& shared, int person) {
  if (shared.shownId.isEmpty()) {
    return;
  }
  core::RunGuarded(
      shared.c.dialogs, QStringLiteral("Create DB Clubs(Main):"),
      [&] {
        shared.store.flushfile();
        TTRGDBImport window(shared.c, shared.shownId, person, &shared.window);
        window.exec();
      },
      kMeldelisteUnit);
  // These follow the guarded call, so the working copy and the left list take in whatever the club
  // database wrote into the entry.
  shared.committed();
  shared.relist();
}

void RunMemberSearch(MeldelisteShared& shared, bool crew) {
  if (shared.shownId.isEmpty()) {
    return;
  }
  core::RunGuarded(
      shared.c.dialogs, QStringLiteral("Create OeSV Suche Mitglied:"),
      [&] {
        core::TData_RaceFile& store = shared.store;
        const QString& id = shared.shownId;
        store.flushfile();
        MemberSearchContext opening{shared.c};
        opening.memberId = store.Getkey(id, u"SwissSailingMitgliedsID");
        opening.surname = store.Getkey(id, u"Steuermann", 0, 0);
        opening.firstName = store.Getkey(id, u"Steuermann", 1, 0);
        TTRGoesvsuchemitglied search(std::move(opening), &shared.window);
        ApplyFontSize(search, shared.c.fontSize());
        if (search.exec() != QDialog::Accepted) {
          return;
        }
        // A returned row of 0 means the member became the helm, so the entry's club is filled. Any
        // other row is the crew row that took the member, and only that row's club is filled.
        const int row = core::TakeMemberIntoEntry(store, id, search.chosen(), crew);
        shared.reportAll(row == 0 ? core::FillClubOfEntry(store, id, shared.c.programFolder, true)
                                  : core::FillClubOfCrewRow(store, id, row, shared.c.programFolder));
        shared.committed();
        // The helm's name and club stand in the list line too.
        shared.relist();
        shared.showEntry();
        shared.entriesChanged();
      },
      kMeldelisteUnit);
}

}  // namespace trg::gui
