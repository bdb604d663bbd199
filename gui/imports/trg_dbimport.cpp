/*
 * Searches the club databases under the program folder, writes the chosen club to an entry's
 * person, and edits the own club list. With a non-empty entry id the search fields are prefilled
 * from that entry and a search runs at once. A taken club goes through TakeClub and the store is
 * flushed; a double click takes the club and closes. The second page reloads the own list from its
 * file on each visit and writes it back on save. Every close flushes the store in done().
 */
#include "gui/imports/trg_dbimport.h"

#include "core/app/help_page.h"
#include "core/imports/club_search.h"
#include "core/store/master_data.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace trg::gui {

class TTRGDBImport::Private {
 public:
  Private(TTRGDBImport& window, WindowServices services, QString id, int who)
      : q(window), s(std::move(services)), entryId(std::move(id)), person(who) {}

  QWidget* buildSearchPage();
  QWidget* buildOwnListPage();
  void search();
  bool take();
  void showOwnList();
  void saveOwnList();

  TTRGDBImport& q;
  WindowServices s;
  QString entryId;
  // Passed unchanged to ClubCriteriaOf and TakeClub.
  int person;
  // Filled from ClubDatabaseNames, and its index is cast to core::ClubDatabase, so the list order
  // must match that enum.
  QComboBox* database = nullptr;
  QLineEdit* number = nullptr;
  QLineEdit* abbreviation = nullptr;
  QLineEdit* name = nullptr;
  QTableWidget* clubs = nullptr;
  QLabel* missing = nullptr;  // says how to fill a club database that is not there yet
  QTableWidget* ownList = nullptr;
};

QWidget* TTRGDBImport::Private::buildSearchPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* form = new QFormLayout;
  database = new QComboBox;
  database->setObjectName(QStringLiteral("Datenbank"));
  database->addItems(core::ClubDatabaseNames());
  number = new QLineEdit;
  number->setObjectName(QStringLiteral("ClubID"));
  abbreviation = new QLineEdit;
  abbreviation->setObjectName(QStringLiteral("Abk"));
  name = new QLineEdit;
  name->setObjectName(QStringLiteral("Name"));
  form->addRow(QObject::tr("Datenbank:"), database);
  form->addRow(QObject::tr("ClubID:"), number);
  form->addRow(QObject::tr("Abk:"), abbreviation);
  form->addRow(QObject::tr("Name:"), name);
  auto* refresh = new QPushButton(QObject::tr("Aktualisieren"));
  refresh->setObjectName(QStringLiteral("Aktualisieren"));
  form->addRow(refresh);
  clubs = new QTableWidget(0, 3);
  clubs->setObjectName(QStringLiteral("clubs"));
  clubs->setHorizontalHeaderLabels({QObject::tr("ClubNO"), QObject::tr("ClubABK"), QObject::tr("ClubNAME")});
  clubs->setColumnWidth(0, 80);
  clubs->setColumnWidth(1, 80);
  clubs->setColumnWidth(2, 300);
  clubs->horizontalHeader()->setStretchLastSection(true);
  clubs->setEditTriggers(QAbstractItemView::NoEditTriggers);
  clubs->setSelectionBehavior(QAbstractItemView::SelectRows);
  clubs->setSelectionMode(QAbstractItemView::SingleSelection);
  auto* takeButton = new QPushButton(QObject::tr("Übernehmen"));
  takeButton->setObjectName(QStringLiteral("Uebernehmen"));
  missing =
      new QLabel(QStringLiteral("Die Clubdatenbank fehlt noch: keine ihrer Dateien liegt im Ordner "
                                "\"clubs\". Tragen Sie Clubs auf der Seite \"Club Liste bearbeiten\" ein "
                                "(oder mit: trg-cli club-import CLUBDATEI)."));
  missing->setObjectName(QStringLiteral("missing"));
  missing->setWordWrap(true);
  missing->hide();
  layout->addLayout(form);
  layout->addWidget(missing);
  layout->addWidget(clubs, 1);
  layout->addWidget(takeButton, 0, Qt::AlignRight);

  // The database kept in the store preselects the box; with none stored no entry is shown until
  // search sets All.
  const std::optional<core::ClubDatabase> stored = core::StoredClubDatabase(s.store);
  database->setCurrentIndex(stored ? static_cast<int>(*stored) : -1);
  connect(database, &QComboBox::activated, &q, [this] {
    // The choice is stored under "dbland" as its shown text, then the search runs.
    s.store.Setkey(core::kMasterDataSection, u"dbland", 0, 0, database->currentText());
    search();
  });
  connect(refresh, &QPushButton::clicked, &q, [this] { search(); });
  connect(number, &QLineEdit::returnPressed, &q, [this] { search(); });
  connect(takeButton, &QPushButton::clicked, &q, [this] { take(); });
  // The dialog closes only when take() succeeded, so an error leaves it open.
  connect(clubs, &QTableWidget::cellDoubleClicked, &q, [this] {
    if (take()) {
      q.accept();
    }
  });
  return page;
}

QWidget* TTRGDBImport::Private::buildOwnListPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  ownList = new QTableWidget(0, 4);
  ownList->setObjectName(QStringLiteral("ownList"));
  ownList->setHorizontalHeaderLabels(
      {QString(), QObject::tr("ClubNO"), QObject::tr("ClubABK"), QObject::tr("ClubNAME")});
  // Column 0 holds the row number and cannot be edited; the other three are the club's number,
  // abbreviation and name.
  const int widths[] = {30, 50, 50, 400};
  for (int column = 0; column < 4; ++column) {
    ownList->setColumnWidth(column, widths[column]);
  }
  ownList->verticalHeader()->hide();
  auto* buttons = new QHBoxLayout;
  auto* add = new QPushButton(QObject::tr("Hinzufügen"));
  add->setObjectName(QStringLiteral("Hinzufuegen"));
  auto* save = new QPushButton(QObject::tr("Speichern"));
  save->setObjectName(QStringLiteral("Speichern"));
  buttons->addWidget(add);
  buttons->addWidget(save);
  buttons->addStretch();
  layout->addWidget(ownList, 1);
  layout->addLayout(buttons);
  // A new row gets only its number; its empty cells have no items until edited.
  connect(add, &QPushButton::clicked, &q, [this] {
    const int row = ownList->rowCount();
    ownList->insertRow(row);
    auto* numberItem = new QTableWidgetItem(QString::number(row + 1));
    numberItem->setFlags(Qt::ItemIsEnabled);
    ownList->setItem(row, 0, numberItem);
  });
  connect(save, &QPushButton::clicked, &q, [this] { saveOwnList(); });
  return page;
}

void TTRGDBImport::Private::search() {
  // When no database is chosen, All is set and shown before the search.
  if (database->currentIndex() < 0) {
    database->setCurrentIndex(static_cast<int>(core::ClubDatabase::All));
  }
  const auto choice = static_cast<core::ClubDatabase>(database->currentIndex());
  const core::ClubSearch found =
      core::SearchClubs(s.programFolder, choice, {number->text(), abbreviation->text(), name->text(), {}});
  // The hint shows whenever the "clubs" folder holds no database file, whatever the choice.
  missing->setVisible(core::ClubDatabaseMissing(s.programFolder));
  // One error message for each database that core counts as not found for this choice and result.
  for (int i = 0; i < core::ClubDatabaseNotFoundCount(choice, found); ++i) {
    s.dialogs.error(core::kClubDatabaseNotFound.toString());
  }
  for (const QString& error : found.errors) {
    s.dialogs.error(error);
  }
  // Sorting stays off while rows are filled, because a sorted table moves a row as its items are
  // set and later setItem calls would land in the wrong row.
  clubs->setSortingEnabled(false);
  clubs->setRowCount(static_cast<int>(found.clubs.size()));
  for (int row = 0; row < found.clubs.size(); ++row) {
    const core::Club& club = found.clubs[row];
    const QString cells[] = {club.number, club.abbreviation, club.name};
    for (int column = 0; column < 3; ++column) {
      clubs->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
  }
  // Listed in file order until a column header is clicked.
  clubs->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  clubs->setSortingEnabled(true);
}

bool TTRGDBImport::Private::take() {
  // currentRow alone can name a row that is not selected, so the selection is checked as well.
  const int row = clubs->currentRow();
  if (row < 0 || clubs->selectedItems().isEmpty()) {
    s.dialogs.message(QObject::tr("Error"));
    return false;
  }
  // Without an entry id no entry can receive the club.
  if (entryId.isEmpty()) {
    s.dialogs.message(QObject::tr("IDS_NoID"));
    return false;
  }
  // The Club is built like those in the tables: an empty first field, then number, abbreviation
  // and name from the chosen row.
  core::TakeClub(s.store, entryId, person,
                 {QString(), clubs->item(row, 0)->text(), clubs->item(row, 1)->text(), clubs->item(row, 2)->text()});
  s.store.flushfile();
  return true;
}

void TTRGDBImport::Private::showOwnList() {
  // A read error is shown, and the clubs that did come back are still listed, numbered from 1.
  const core::OwnClubList list = core::ReadOwnClubList(s.programFolder);
  if (list.error) {
    s.dialogs.error(*list.error);
  }
  ownList->setRowCount(static_cast<int>(list.clubs.size()));
  for (int row = 0; row < list.clubs.size(); ++row) {
    const core::Club& club = list.clubs[row];
    const QString cells[] = {QString::number(row + 1), club.number, club.abbreviation, club.name};
    for (int column = 0; column < 4; ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      if (column == 0) {
        item->setFlags(Qt::ItemIsEnabled);
      }
      ownList->setItem(row, column, item);
    }
  }
}

void TTRGDBImport::Private::saveOwnList() {
  // Cells that were never filled have no item and count as empty text.
  const auto text = [this](int row, int column) {
    const QTableWidgetItem* item = ownList->item(row, column);
    return item == nullptr ? QString() : item->text();
  };
  QList<core::Club> list;
  for (int row = 0; row < ownList->rowCount(); ++row) {
    // Every row is written, empty ones too; column 0 is only the row number and is not saved.
    list.append({QString(), text(row, 1), text(row, 2), text(row, 3)});
  }
  if (const auto error = core::WriteOwnClubList(s.programFolder, list)) {
    s.dialogs.error(*error);
    return;
  }
  // Reading the list back renumbers the rows and shows it as stored.
  showOwnList();
  s.dialogs.message(QObject::tr("ready!"));
}

TTRGDBImport::TTRGDBImport(WindowServices services, QString entryId, int person, QWidget* parent)
    : QDialog(parent), d(std::make_unique<Private>(*this, std::move(services), std::move(entryId), person)) {
  setWindowTitle(QObject::tr("Talvo RS Clubs"));
  resize(620, 520);
  auto* layout = new QVBoxLayout(this);
  auto* pages = new QTabWidget(this);
  pages->setObjectName(QStringLiteral("pages"));
  pages->addTab(d->buildSearchPage(), QObject::tr("Club Namen"));
  pages->addTab(d->buildOwnListPage(), QObject::tr("Club Liste bearbeiten"));
  layout->addWidget(pages, 1);
  auto* buttons = new QHBoxLayout;
  auto* help = new QPushButton(QObject::tr("&Hilfe"));
  auto* close = new QPushButton(QObject::tr("Schließen"));
  buttons->addWidget(help);
  buttons->addStretch();
  buttons->addWidget(close);
  layout->addLayout(buttons);
  // Each switch to the second page re-reads the list from its file, replacing any unsaved edits.
  connect(pages, &QTabWidget::currentChanged, this, [this](int index) {
    if (index == 1) {
      d->showOwnList();
    }
  });
  connect(help, &QPushButton::clicked, this, [this] {
    core::ShowHelpPage(d->s.shell, d->s.dialogs, d->s.programFolder, QStringLiteral("yachts.htm#dbimport"));
  });
  // The help key, QKeySequence::HelpContents, clicks the Hilfe button.
  connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, help, &QPushButton::click);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  // Prefill happens only for a known entry; with an empty id the fields stay empty and no search
  // runs.
  if (!d->entryId.isEmpty()) {
    const core::ClubCriteria criteria = core::ClubCriteriaOf(d->s.store, d->entryId, person);
    d->number->setText(criteria.number);
    d->abbreviation->setText(criteria.abbreviation);
    d->name->setText(criteria.name);
    d->search();
  }
}

TTRGDBImport::~TTRGDBImport() = default;

// Schließen, Escape and a double-click take all end here, so the store is written even when
// nothing was taken.
void TTRGDBImport::done(int result) {
  d->s.store.flushfile();
  QDialog::done(result);
}

}  // namespace trg::gui
