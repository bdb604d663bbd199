// The rows are made anew for every entry shown: their number follows the
// entry, and each edit writes its own key of its own row.
#include "gui/entries/meldeliste_crew.h"

#include "core/app/command_guard.h"
#include "core/entries/club_lookup.h"
#include "core/entries/entry_record.h"
#include "core/store/master_data.h"
#include "gui/entries/meldeliste_lookups.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace trg::gui {

// rows_ holds only the crew grid, which showRows() empties and refills for each entry.
MeldelisteCrewPage::MeldelisteCrewPage(MeldelisteShared& shared, QWidget* parent) : QWidget(parent), s_(shared) {
  auto* layout = new QVBoxLayout(this);
  rows_ = new QWidget(this);
  grid_ = new QGridLayout(rows_);
  grid_->setContentsMargins(2, 2, 2, 2);
  grid_->setVerticalSpacing(1);
  layout->addWidget(rows_);
  auto* newCrew = new QPushButton(QObject::tr("Neue Crew"), this);
  newCrew->setObjectName(QStringLiteral("NeueCrew"));
  // Only the row count grows. The new row's keys are written once one of its fields is typed into.
  connect(newCrew, &QPushButton::clicked, this, [this] {
    if (!s_.shownId.isEmpty()) {
      ++rowCount_;
      showRows();
    }
  });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(newCrew);
  memberSearch_ = new QPushButton(QObject::tr("OeSV Segler suchen und hinzufügen"), this);
  memberSearch_->setObjectName(QStringLiteral("OeSV Segler suchen und hinzufügen"));
  connect(memberSearch_, &QPushButton::clicked, this, [this] { RunMemberSearch(s_, true); });
  buttons->addWidget(memberSearch_);
  buttons->addStretch();
  layout->addLayout(buttons);
  layout->addStretch();
}

void MeldelisteCrewPage::showEntry() {
  // The store supplies the number of rows to show for this entry, given the minimum crew setting.
  rowCount_ = core::CrewRowCount(s_.store, s_.shownId, core::ReadCrewMinimum(s_.store));
  showRows();
}

// The member search is offered only where the store has a federation club.
void MeldelisteCrewPage::applySwitches() { memberSearch_->setVisible(core::HasFederationClub(s_.store)); }

void MeldelisteCrewPage::showRows() {
  while (QLayoutItem* item = grid_->takeAt(0)) {
    // Later: the control whose signal got here may be among them.
    if (QWidget* widget = item->widget()) {
      widget->hide();
      // Cleared so findChild() by name, for example "EditVorschoterKz_%1", cannot hit a hidden
      // widget that is still waiting for deletion.
      widget->setObjectName(QString());
      widget->deleteLater();
    }
    delete item;
  }
  // No entry leaves the grid empty.
  if (s_.shownId.isEmpty()) {
    return;
  }
  const core::EntryEditorView view = core::ReadEntryEditorView(s_.store);
  const auto on = [this](core::EntryFieldSwitch id) { return core::ReadEntryFieldSwitch(s_.store, id); };
  // Indexed by column in addRow(). It must have one flag per crew field, in the same order as
  // core::CrewFields(). The first column is always shown.
  const bool shown[] = {true,
                        on(core::EntryFieldSwitch::MemberId),
                        view.yearOfBirth,
                        on(core::EntryFieldSwitch::Accreditation),
                        on(core::EntryFieldSwitch::ClubKz),
                        on(core::EntryFieldSwitch::ClubNr)};
  loading_ = true;
  for (int row = 1; row <= rowCount_; ++row) {
    addRow(row, shown);
  }
  grid_->setColumnStretch(0, 1);
  loading_ = false;
}

void MeldelisteCrewPage::addRow(int row, const bool shown[]) {
  int column = 0;
  for (const core::CrewField& field : core::CrewFields()) {
    // Crew rows count from 1 in the store and from 0 in the grid.
    auto* edit = new QLineEdit(s_.store.Getkey(s_.shownId, field.key, row, field.idx2), rows_);
    edit->setObjectName(field.name.toString() + QString::number(row));
    edit->setToolTip(field.hint.toString());
    edit->setPlaceholderText(field.hint.toString());
    edit->setMinimumWidth(field.width);
    edit->setVisible(shown[column]);
    grid_->addWidget(edit, row - 1, column++);
    // Each keystroke writes that field's own key for this row straight to the store.
    connect(edit, &QLineEdit::textEdited, this, [this, &field, row](const QString& text) {
      if (!loading_ && !s_.shownId.isEmpty()) {
        s_.store.Setkey(s_.shownId, field.key, row, field.idx2, text);
      }
    });
    if (field.key == u"VorschoterClub") {
      connect(edit, &QLineEdit::editingFinished, this, [this, edit, row] {
        // editingFinished also fires on focus loss after Return. Resetting the modified flag stops
        // the club lookup from running twice for one edit.
        if (!edit->isModified() || s_.shownId.isEmpty()) {
          return;
        }
        edit->setModified(false);
        // Fills the row's club data from the entered number, reports every message, then shows the
        // abbreviation the lookup stored.
        s_.reportAll(core::FillClubOfCrewRow(s_.store, s_.shownId, row, s_.c.programFolder));
        if (auto* abbreviation = rows_->findChild<QLineEdit*>(QStringLiteral("EditVorschoterKz_%1").arg(row))) {
          abbreviation->setText(s_.store.Getkey(s_.shownId, u"VorschoterClubKz", row, 0));
        }
      });
    }
    // Each finished field edit commits the working copy.
    connect(edit, &QLineEdit::editingFinished, this, [this] { s_.committed(); });
  }
  auto* club = new QPushButton(QObject::tr("Club"), rows_);
  club->setObjectName(QStringLiteral("ButtonVorschoterDB_%1").arg(row));
  club->setToolTip(QObject::tr("Club Datenbank"));
  connect(club, &QPushButton::clicked, this, [this, row] { openClubs(row); });
  // The club database button follows the club number switch, as that column does.
  club->setVisible(core::ReadEntryFieldSwitch(s_.store, core::EntryFieldSwitch::ClubNr));
  grid_->addWidget(club, row - 1, column++);
  auto* remove = new QPushButton(QStringLiteral("DEL"), rows_);
  remove->setObjectName(QStringLiteral("ButtonVorschoterDEL_%1").arg(row));
  remove->setToolTip(QObject::tr("Crew entfernen"));
  grid_->addWidget(remove, row - 1, column++);
  connect(remove, &QPushButton::clicked, this, [this, row] { deleteRow(row); });
}

void MeldelisteCrewPage::openClubs(int row) {
  if (s_.shownId.isEmpty()) {
    return;
  }
  // After the club database dialog, the row's club number and abbreviation are read back from the
  // store into their fields.
  RunClubDatabase(s_, row);
  for (const auto& [name, key] : {std::pair{QStringLiteral("EditVorschoterNr_%1"), u"VorschoterClub"},
                                  std::pair{QStringLiteral("EditVorschoterKz_%1"), u"VorschoterClubKz"}}) {
    if (auto* edit = rows_->findChild<QLineEdit*>(name.arg(row))) {
      edit->setText(s_.store.Getkey(s_.shownId, key, row, 0));
    }
  }
}

void MeldelisteCrewPage::deleteRow(int row) {
  core::RunGuarded(
      s_.c.dialogs, QStringLiteral("Create DEL Vorschoter:"),
      [this, row] {
        // Deleting a row renumbers the rows after it, so showEntry() recounts and rebuilds them
        // all.
        core::DeleteCrewRow(s_.store, s_.shownId, row);
        s_.committed();
        showEntry();
      },
      kMeldelisteUnit);
}

}  // namespace trg::gui
