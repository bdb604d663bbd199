/*
 * Shows each race from RaceSelectionItems as a checkable row, ticks the races that the given
 * selection text picks, and turns the ticked rows back into such a text through selection(). Row r
 * stands for race r+1 in both directions. OK stays disabled until at least one race is ticked.
 */
#include "gui/lists/TRG_SelectWfs.h"

#include "core/app/help_page.h"
#include "core/lists/list_selection.h"
#include "core/store/race_list.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace trg::gui {

TTRGSelectWfs::TTRGSelectWfs(const WindowServices& services, const QString& selection, QWidget* parent)
    : QDialog(parent), services_(services) {
  setObjectName(QStringLiteral("TTRGSelectWfs"));
  setWindowTitle(QObject::tr("Wettfahrten"));
  auto* layout = new QVBoxLayout(this);
  races_ = new QListWidget(this);
  races_->setObjectName(QStringLiteral("CheckListBoxWfs"));
  const QStringList items = core::RaceSelectionItems(services.store);
  // SelectedRaces is given the race count, so the text is read against the races that exist; race
  // numbers start at 1.
  const core::Twettfahrtenliste picked = core::SelectedRaces(selection, static_cast<int>(items.size()));
  for (int race = 1; race <= items.size(); ++race) {
    auto* item = new QListWidgetItem(items[race - 1], races_);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    // For example, race 2 (row 1) is ticked when `picked` contains 2.
    const bool ticked = std::find(picked.begin(), picked.end(), race) != picked.end();
    item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
  }
  layout->addWidget(races_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  layout->addWidget(buttons);
  // No race ticked would read as every race: OK waits for one.
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  // Runs once now for the initial ticks, then again on every tick change.
  auto offerOk = [this, ok] { ok->setEnabled(!this->selection().isEmpty()); };
  offerOk();
  connect(races_, &QListWidget::itemChanged, this, offerOk);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this, [this] {
    core::ShowHelpPage(services_.shell, services_.dialogs, services_.programFolder,
                       QStringLiteral("view.htm#selectwfsyntax"));
  });
}

// Collects 1-based race numbers in row order, so they are ascending. For example, ticked rows 0,
// 1, 2 and 4 give 1, 2, 3, 5 for RaceSelectionText.
QString TTRGSelectWfs::selection() const {
  core::Twettfahrtenliste ticked;
  for (int row = 0; row < races_->count(); ++row) {
    if (races_->item(row)->checkState() == Qt::Checked) {
      ticked.push_back(row + 1);
    }
  }
  return core::RaceSelectionText(ticked);
}

}  // namespace trg::gui
