/*
 * Shows the result journal's change sets that the filter row chooses, in a tree with the newest
 * set first and each set's changes as its children. `buildFilters` makes the filter widgets and
 * `Private::filter` turns their state into a `core::HistoryFilter`. Every filter change, the
 * constructor and each activation of the window call `reload`. `reload` reads the journal next to
 * the store's file again, picks sets with `SelectHistory` against the store's document and
 * rebuilds the tree. `print` writes that same selection, `shown`, as an HTML page and prints it
 * after the print dialog.
 */
#include "gui/app/TRG_Aenderungsliste.h"

#include "core/journal/journal_file.h"
#include "core/journal/journal_history.h"
#include "core/journal/journal_page.h"
#include "core/store/race_file.h"
#include "gui/base/html_printing.h"
#include "gui/base/window_helpers.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace trg::gui {

// Holds the filter widgets, every set of the journal as last read (`sets`) and the part the filter
// chose (`shown`); `print` uses `shown`, so the page matches the tree.
class TTRGAenderungsliste::Private {
 public:
  explicit Private(const WindowServices& s) : services(s) {}
  void buildFilters(QWidget& window, QBoxLayout& layout);

  core::HistoryFilter filter() const {
    core::HistoryFilter chosen;
    // The spin box's 0 is displayed as "alle".
    chosen.race = race->value();
    const QString boatText = boat->text().trimmed();
    // A boat text starting with "M " in any case, such as "m 12", is taken as an entry ID; any
    // other text, empty included, is taken as a sail number.
    if (boatText.startsWith(u"M ", Qt::CaseInsensitive)) {
      chosen.entry = boatText;
    } else {
      chosen.sail = boatText;
    }
    // The time bound is set only while its box is ticked, so the date field alone filters nothing.
    if (sinceOn->isChecked()) {
      chosen.since = since->dateTime();
    }
    chosen.sincePublish = sincePublish->isChecked();
    return chosen;
  }

  WindowServices services;
  std::vector<core::ChangeSet> sets;
  // Kept in the order `SelectHistory` gives; `reload` walks it backwards to show the newest first.
  std::vector<core::HistorySet> shown;
  QSpinBox* race = nullptr;
  QLineEdit* boat = nullptr;
  QCheckBox* sinceOn = nullptr;
  QDateTimeEdit* since = nullptr;
  QCheckBox* sincePublish = nullptr;
  QTreeWidget* tree = nullptr;
  QLabel* warning = nullptr;
};

// Every widget gets the window as its parent, so the window owns and deletes them.
void TTRGAenderungsliste::Private::buildFilters(QWidget& window, QBoxLayout& layout) {
  auto* filters = new QHBoxLayout;
  layout.addLayout(filters);
  filters->addWidget(new QLabel(tr("Wettfahrt"), &window));
  race = new QSpinBox(&window);
  race->setObjectName(QStringLiteral("race"));
  race->setRange(0, core::kMaxRaceCount);
  race->setSpecialValueText(tr("alle"));
  filters->addWidget(race);
  filters->addWidget(new QLabel(tr("Boot (Segelnummer oder ID)"), &window));
  boat = new QLineEdit(&window);
  boat->setObjectName(QStringLiteral("boat"));
  filters->addWidget(boat);
  sinceOn = new QCheckBox(tr("seit"), &window);
  sinceOn->setObjectName(QStringLiteral("sinceOn"));
  filters->addWidget(sinceOn);
  // Starts at midnight of today.
  since = new QDateTimeEdit(QDateTime(QDate::currentDate(), QTime(0, 0)), &window);
  since->setDisplayFormat(QStringLiteral("dd.MM.yyyy HH:mm"));
  filters->addWidget(since);
  sincePublish = new QCheckBox(tr("seit der letzten Veröffentlichung"), &window);
  sincePublish->setObjectName(QStringLiteral("sincePublish"));
  filters->addWidget(sincePublish);
  filters->addStretch();
}

TTRGAenderungsliste::TTRGAenderungsliste(const WindowServices& services, QWidget* parent)
    : QWidget(parent), d(std::make_unique<Private>(services)) {
  setObjectName(QStringLiteral("TRGAenderungsliste"));
  setWindowTitle(tr("Änderungsliste"));
  auto* layout = new QVBoxLayout(this);
  d->buildFilters(*this, *layout);
  d->warning = new QLabel(this);
  d->warning->setVisible(false);
  layout->addWidget(d->warning);
  d->tree = new QTreeWidget(this);
  d->tree->setObjectName(QStringLiteral("changes"));
  d->tree->setHeaderLabels({tr("Nr."), tr("Zeit"), tr("Benutzer"), tr("Änderung")});
  d->tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  layout->addWidget(d->tree, 1);
  auto* buttons = new QHBoxLayout;
  layout->addLayout(buttons);
  buttons->addStretch();
  auto* print = new QPushButton(tr("Drucken"), this);
  print->setObjectName(QStringLiteral("Drucken"));
  auto* close = new QPushButton(tr("Schließen"), this);
  buttons->addWidget(print);
  buttons->addWidget(close);

  // Every filter change reads the journal file again instead of only filtering the sets already
  // held.
  const auto refilter = [this] { reload(); };
  connect(d->race, &QSpinBox::valueChanged, this, refilter);
  // Reloads when editing ends rather than on every keystroke.
  connect(d->boat, &QLineEdit::editingFinished, this, refilter);
  connect(d->sinceOn, &QCheckBox::toggled, this, refilter);
  connect(d->since, &QDateTimeEdit::dateTimeChanged, this, refilter);
  connect(d->sincePublish, &QCheckBox::toggled, this, refilter);
  connect(close, &QPushButton::clicked, this, [this] { FrameOf(*this).close(); });
  connect(print, &QPushButton::clicked, this, &TTRGAenderungsliste::print);
  reload();
}

void TTRGAenderungsliste::print() {
  // The page goes through the program's HTML printing, as the lists do.
  QTemporaryDir folder;
  // The page lives in a temporary folder that is removed when `print` returns, so it must be
  // printed before then.
  const QString page = folder.path() + QStringLiteral("/aenderungen.html");
  QFile file(page);
  if (!folder.isValid() || !file.open(QIODevice::WriteOnly)) {
    d->services.dialogs.error(tr("Die Änderungsliste kann nicht gedruckt werden."));
    return;
  }
  // The page's title is the window title, ": " and the regatta file name.
  file.write(core::HistoryPage(d->shown, windowTitle() + QStringLiteral(": ") + d->services.store.filename()).toUtf8());
  file.close();
  QPrinter printer;
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) {
    return;
  }
  QWebEngineView view;
  // A page that does not load is not printed.
  if (LoadPageAndWait(view, page)) {
    PrintPageAndWait(view, printer);
  }
}

TTRGAenderungsliste::~TTRGAenderungsliste() = default;

void TTRGAenderungsliste::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Hands `reload` as the first callback and a do-nothing callback as the second.
  FollowActivation(
      *this, [this] { reload(); }, [] {});
}

namespace {

QString sourceWithNote(const core::ChangeSet& set) {
  const QString source = core::HistorySourceText(set);
  // With a note the text reads "source (note)"; without one only the source.
  return set.note.isEmpty() ? source : source + QStringLiteral(" (") + set.note + u')';
}

}  // namespace

void TTRGAenderungsliste::reload() {
  const core::JournalRead read = core::ReadJournal(core::JournalPath(d->services.store.filename()));
  d->sets = read.journal.sets;
  // A read error takes the place of the journal's warnings; the label is hidden while its text is
  // empty.
  d->warning->setText(read.error ? *read.error : read.journal.warnings.join(u'\n'));
  d->warning->setVisible(!d->warning->text().isEmpty());
  d->shown = core::SelectHistory(d->sets, d->services.store.document(), d->filter());
  d->tree->clear();
  // The newest first: the jury asks what changed last.
  for (auto set = d->shown.rbegin(); set != d->shown.rend(); ++set) {
    auto* item =
        new QTreeWidgetItem(d->tree, {QString::number(set->set->id), set->set->local.left(19).replace(u'T', u' '),
                                      set->set->user, sourceWithNote(*set->set)});
    for (const core::HistoryItem& change : set->items) {
      new QTreeWidgetItem(item, {QString(), QString(), QString(), core::HistoryItemText(change)});
    }
    // Sets of more than 20 changes start collapsed, so one large set does not push the rest out of
    // view.
    item->setExpanded(set->items.size() <= 20);
  }
}

}  // namespace trg::gui
