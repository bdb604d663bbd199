// The window keeps the team names it shows (a new team lives here until its
// first boat is checked) and nothing of the entries.
#include "gui/entries/TRG_Team.h"

#include "core/entries/teams.h"
#include "core/store/race_file_lists.h"
#include "gui/base/window_helpers.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QVBoxLayout>

namespace trg::gui {
namespace {

// Passed with the store and trg.ini to StoreWindow in the constructor.
const QString kComponentName = QStringLiteral("trgTeam");
// Starting frame size. firstShown shrinks it to fit the MDI area, so an 800x600 area gives
// 800x500.
constexpr QSize kFirstSize(900, 500);

// Seven columns after the hidden ID, from these left edges, as one line of text.
QString columnText(const QString& line) {
  // Field 0 is the hidden ID and is skipped. Fields 1 to 7 are padded or cut to their widths:
  // "Sailboat" in a width of 6 becomes "Sailbo". Fields the line lacks come back empty from
  // value() and only pad. The final trimmed() drops the trailing blanks.
  const QStringList parts = line.split(u';');
  static constexpr int widths[] = {6, 7, 22, 18, 5, 14, 10};
  QString text;
  for (int i = 0; i < 7; ++i) {
    text += parts.value(i + 1).leftJustified(widths[i], u' ', true) + u' ';
  }
  return text.trimmed();
}

}  // namespace

// Holds the widgets and the entry query for one team window. It keeps no team membership; that is
// read back from the store on each showTeam().
class TtrgTeam::Private {
 public:
  // Member order matters. c is moved in before store binds to c.store, so store refers to the copy
  // held here.
  Private(TtrgTeam& window, TeamContext context)
      : q(window), c(std::move(context)), store(c.store), Meldeliste(store) {}

  void build();
  void showTeam();

  TtrgTeam& q;
  TeamContext c;
  core::TData_RaceFile& store;
  core::TData_Meldeliste Meldeliste;
  // Raised by reload() while it refills the widgets, so setValue() and item creation do not write
  // back to the store.
  bool loading = false;
  QSpinBox* perTeam = nullptr;
  QComboBox* sort = nullptr;
  QListWidget* teams = nullptr;
  QListWidget* entries = nullptr;
};

void TtrgTeam::Private::build() {
  auto* layout = new QVBoxLayout(&q);
  auto* top = new QHBoxLayout;
  auto* neu = new QPushButton(QObject::tr("Neu"), &q);
  neu->setObjectName(QStringLiteral("Neu"));
  perTeam = new QSpinBox(&q);
  perTeam->setObjectName(QStringLiteral("MeldungenProTeam"));
  perTeam->setRange(1, 99);
  sort = new QComboBox(&q);
  sort->setObjectName(QStringLiteral("Sortierung"));
  sort->addItems(core::TeamSortCaptions());
  top->addWidget(neu);
  top->addSpacing(20);
  top->addWidget(new QLabel(QObject::tr("Meldungen pro Team"), &q));
  top->addWidget(perTeam);
  top->addSpacing(20);
  top->addWidget(new QLabel(QObject::tr("Sortierung:"), &q));
  top->addWidget(sort);
  top->addStretch();
  layout->addLayout(top);

  auto* splitter = new QSplitter(Qt::Horizontal, &q);
  auto* teamBox = new QWidget(splitter);
  auto* teamLayout = new QVBoxLayout(teamBox);
  teamLayout->setContentsMargins(0, 0, 0, 0);
  teamLayout->addWidget(new QLabel(QObject::tr("Team"), teamBox));
  teams = new QListWidget(teamBox);
  teams->setObjectName(QStringLiteral("Team"));
  teamLayout->addWidget(teams);
  auto* entryBox = new QWidget(splitter);
  auto* entryLayout = new QVBoxLayout(entryBox);
  entryLayout->setContentsMargins(0, 0, 0, 0);
  entryLayout->addWidget(new QLabel(QObject::tr("Meldungen"), entryBox));
  entries = new QListWidget(entryBox);
  entries->setObjectName(QStringLiteral("Meldungen"));
  QFont fixed(QStringLiteral("Monospace"));
  fixed.setStyleHint(QFont::TypeWriter);
  entries->setFont(fixed);
  entryLayout->addWidget(entries);
  splitter->addWidget(teamBox);
  splitter->addWidget(entryBox);
  splitter->setStretchFactor(1, 1);
  layout->addWidget(splitter, 1);
  auto* bottom = new QHBoxLayout;
  auto* close = new QPushButton(QObject::tr("Schließen"), &q);
  bottom->addStretch();
  bottom->addWidget(close);
  layout->addLayout(bottom);

  // Cancel and blank names give an empty string and are ignored. A new name exists only in this
  // list until a boat is checked for it.
  connect(neu, &QPushButton::clicked, &q, [this] {
    const QString name = c.dialogs.askText(QObject::tr("Team"), QObject::tr("Team"), {}).value_or(QString()).trimmed();
    if (!name.isEmpty()) {
      teams->addItem(name);
      teams->setCurrentRow(teams->count() - 1);
    }
  });
  // Every spin change is written to the store at once, except while reload() sets the value read
  // from the store.
  connect(perTeam, &QSpinBox::valueChanged, &q, [this](int boats) {
    if (!loading) {
      core::WriteBoatsPerTeamResult(store, boats);
    }
  });
  // A new sort order needs the entries queried again, so the whole window is reloaded.
  connect(sort, &QComboBox::activated, &q, [this] { q.reload(); });
  connect(teams, &QListWidget::currentRowChanged, &q, [this] { showTeam(); });
  // The check state is written for whichever team is selected. With no team selected, a click
  // changes the box but nothing is stored.
  connect(entries, &QListWidget::itemChanged, &q, [this](QListWidgetItem* item) {
    const QListWidgetItem* team = teams->currentItem();
    if (loading || team == nullptr) {
      return;
    }
    core::SetTeamMember(store, item->data(Qt::UserRole).toString(), team->text(), item->checkState() == Qt::Checked);
  });
  connect(close, &QPushButton::clicked, &q, [this] { FrameOf(q).close(); });
}

// Sets every entry's check box from the store for the selected team. With no team selected, every
// box is cleared.
void TtrgTeam::Private::showTeam() {
  const QListWidgetItem* team = teams->currentItem();
  // Blocked rather than flagged: reload() calls this halfway and must stay quiet to its end.
  const QSignalBlocker quiet(entries);
  for (int i = 0; i < entries->count(); ++i) {
    QListWidgetItem* item = entries->item(i);
    const bool member = team != nullptr && core::IsInTeam(store, item->data(Qt::UserRole).toString(), team->text());
    item->setCheckState(member ? Qt::Checked : Qt::Unchecked);
  }
}

// Remembers the selected team, rebuilds the entry rows in the chosen sort, then derives the team
// names from those entries. It then selects the remembered team again, or the first one if it is
// gone.
void TtrgTeam::reload() {
  d->loading = true;
  // Read before clear(), which drops the items.
  const QString current = d->teams->currentItem() != nullptr ? d->teams->currentItem()->text() : QString();
  d->Meldeliste.GetMeldeliste({}, {}, {}, {}, false, core::TeamSortKey(d->sort->currentIndex()), 0, 0);
  d->entries->clear();
  for (const QString& id : d->Meldeliste.ids()) {
    auto* item = new QListWidgetItem(columnText(core::TeamEntryLine(d->store, id)), d->entries);
    item->setData(Qt::UserRole, id);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  d->teams->clear();
  d->teams->addItems(core::TeamNames(d->store, d->Meldeliste.ids()));
  // A stored value below 1 is shown as 1, the spin box minimum. loading is still set, so this does
  // not write back.
  d->perTeam->setValue(qMax(1, core::BoatsPerTeamResult(d->store)));
  d->loading = false;
  const QList<QListWidgetItem*> same = d->teams->findItems(current, Qt::MatchExactly);
  // An empty team list leaves no current item here, and the showTeam() below then clears all
  // boxes.
  d->teams->setCurrentRow(same.isEmpty() ? 0 : d->teams->row(same.front()));
  // Called directly as well, since the row change may not emit a signal.
  d->showTeam();
}

TtrgTeam::TtrgTeam(TeamContext context, QWidget* parent)
    : StoreWindow(context.store, context.trgIni, kComponentName, parent),
      d(std::make_unique<Private>(*this, std::move(context))) {
  setObjectName(QStringLiteral("TtrgTeam"));
  setWindowTitle(QObject::tr("Talvo RS Team"));
  d->build();
  reload();
}

TtrgTeam::~TtrgTeam() = default;

// The first size; a size kept in trg.ini replaces it.
void TtrgTeam::firstShown() {
  // Only an MDI frame with a parent area gets the first size. Without one, the size is left as it
  // is.
  if (const QWidget* area = FrameOf(*this).parentWidget(); area != nullptr) {
    FrameOf(*this).resize(kFirstSize.boundedTo(area->size()));
  }
}

}  // namespace trg::gui
