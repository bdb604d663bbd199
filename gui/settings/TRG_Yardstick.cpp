// Every tab shows what core reads from the table file at the moment; the
// window keeps only the lines of the chosen import file.
#include "gui/settings/TRG_Yardstick.h"
#include "gui/base/translation.h"

#include "core/store/master_data.h"
#include "gui/base/window_helpers.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace trg::gui {
namespace {

// Key under which RestoreWindowGeometry and SaveWindowGeometry keep this dialog's geometry in the
// trgIni file.
const QString kComponentName = QStringLiteral("TRGYardstick");
// The result columns from the keyword to the sail number; the yardstick's
// as wide as its heading.
constexpr int kResultColumnWidths[] = {100, 180, 70, 100, 80, 100};
// Widths of the federation list's class, deep-water and lake columns; newTable stretches the last
// one to fill the table anyway.
constexpr int kFederationColumnWidths[] = {300, 100, 100};
// Preview column 0 holds the raw import line at this fixed width, and each field column is widened
// to at least kPreviewMinimumWidth after fitting its contents.
constexpr int kPreviewLineWidth = 200;
constexpr int kPreviewMinimumWidth = 60;
// Upper bound of the "Datenimport ab Zeile:" spin box, whose lower bound is 1.
constexpr int kMaxStartRow = 999;

// Builds a read-only, single-selection table with one column per heading. Column i takes
// widths[i], so `widths` must hold at least as many entries as `headings`. The headings pass
// through Translated, the row header is hidden and the last column stretches.
QTableWidget* newTable(const QStringList& headings, const int* widths, QWidget* parent) {
  auto* table = new QTableWidget(0, static_cast<int>(headings.size()), parent);
  table->setHorizontalHeaderLabels(Translated(headings));
  for (int column = 0; column < headings.size(); ++column) {
    table->setColumnWidth(column, widths[column]);
  }
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->verticalHeader()->hide();
  table->horizontalHeader()->setStretchLastSection(true);
  return table;
}

// The caption also becomes the object name, so each button can be found under the text it was
// created with.
QPushButton* newButton(const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(caption);
  return button;
}

}  // namespace

// Plain pointers to child widgets that Qt owns through their parents; the build...Page methods
// fill them in the constructor.
struct TTRGYardstick::Controls {
  QTabWidget* tabs = nullptr;
  QWidget* searchPage = nullptr;
  QLabel* missingTable = nullptr;  // says how to fill a table that is not there yet
  QWidget* managePage = nullptr;
  QWidget* importPage = nullptr;
  QWidget* federationPage = nullptr;
  QComboBox* filter = nullptr;
  QLineEdit* searchText = nullptr;
  QComboBox* field = nullptr;
  QTableWidget* results = nullptr;
  QListWidget* keywords = nullptr;
  QLineEdit* importFile = nullptr;
  QWidget* importPanel = nullptr;
  QComboBox* separator = nullptr;
  QSpinBox* startRow = nullptr;
  QListWidget* importFields = nullptr;
  QTableWidget* preview = nullptr;
  QLineEdit* keyword = nullptr;
  QPushButton* importButton = nullptr;
  QTableWidget* federationList = nullptr;
};

// tablePath_ is derived from context_.programFolder after context_ has been moved in, which works
// because context_ is declared before tablePath_.
TTRGYardstick::TTRGYardstick(YardstickContext context, QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Controls>()),
      context_(std::move(context)),
      tablePath_(core::YardstickTablePath(context_.programFolder)) {
  setObjectName(QStringLiteral("TTRGYardstick"));
  setWindowTitle(QObject::tr("Talvo RS Yardstick"));
  // The field names skip the first table column, so the "in" box and the import tick list start at
  // the second column, while the results table shows every column.
  QStringList fieldNames;
  for (const core::YardstickColumn& column : core::YardstickColumns().subspan(1)) {
    fieldNames.append(column.heading.toString());
  }
  auto* layout = new QVBoxLayout(this);
  ui->tabs = new QTabWidget(this);
  ui->tabs->setObjectName(QStringLiteral("tabs"));
  layout->addWidget(ui->tabs, 1);

  // The federation page comes last because it is inserted either in front of the other tabs or
  // after them.
  buildSearchPage(fieldNames);
  buildManagePage();
  buildImportPage(fieldNames);
  buildFederationPage();

  auto* bottom = new QHBoxLayout;
  auto* take = newButton(QObject::tr("Übernehmen"), this);
  // In look-up-only mode the accept button is hidden and chooseByDoubleClick does nothing, so the
  // dialog can only be closed with reject.
  take->setVisible(!context_.lookUpOnly);
  auto* close = newButton(QObject::tr("Schließen"), this);
  bottom->addStretch();
  bottom->addWidget(take);
  bottom->addWidget(close);
  layout->addLayout(bottom);

  // Default size for when no geometry is stored; restoring needs a primary screen, whose available
  // area bounds the stored geometry.
  resize(900, 560);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    RestoreWindowGeometry(context_.trgIni, *this, kComponentName, screen->availableGeometry());
  }

  // Every tab switch reloads that tab from the table file, so a change made on one tab shows on
  // the next.
  connect(ui->tabs, &QTabWidget::currentChanged, this, [this] { refreshTab(); });
  connect(take, &QPushButton::clicked, this, &QDialog::accept);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);

  // Fills the keyword lists and refreshes the front tab; on the search page this runs a first
  // search for context_.searchText.
  showSettings();
}

void TTRGYardstick::buildSearchPage(const QStringList& fieldNames) {
  ui->searchPage = new QWidget(ui->tabs);
  auto* searchLayout = new QVBoxLayout(ui->searchPage);
  auto* searchRow = new QHBoxLayout;
  ui->filter = new QComboBox(ui->searchPage);
  ui->filter->setObjectName(QStringLiteral("Filter"));
  ui->filter->setMinimumContentsLength(12);
  ui->searchText = new QLineEdit(context_.searchText, ui->searchPage);
  ui->searchText->setObjectName(QStringLiteral("searchText"));
  ui->field = new QComboBox(ui->searchPage);
  ui->field->setObjectName(QStringLiteral("field"));
  // Entry 0, "all", becomes field -1 in search; every later entry i becomes field i - 1.
  ui->field->addItems(QStringList{QStringLiteral("all")} + fieldNames);
  auto* searchButton = newButton(QObject::tr("Suchen"), ui->searchPage);
  searchRow->addWidget(new QLabel(QObject::tr("Filter:"), ui->searchPage));
  searchRow->addWidget(ui->filter);
  searchRow->addWidget(new QLabel(QObject::tr("Suchen"), ui->searchPage));
  searchRow->addWidget(ui->searchText, 1);
  searchRow->addWidget(new QLabel(QObject::tr("in"), ui->searchPage));
  searchRow->addWidget(ui->field);
  searchRow->addWidget(searchButton);
  searchLayout->addLayout(searchRow);
  QStringList headings;
  for (const core::YardstickColumn& column : core::YardstickColumns()) {
    headings.append(column.heading.toString());
  }
  // The heading is the table's header: it cannot be chosen like a line.
  ui->results = newTable(headings, kResultColumnWidths, ui->searchPage);
  ui->results->setObjectName(QStringLiteral("results"));
  ui->results->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Shown only while readTable returns no lines; search sets its visibility.
  ui->missingTable = new QLabel(QStringLiteral("Die Yardstick-Tabelle fehlt noch oder ist leer. Füllen Sie sie auf "
                                               "der Seite \"Import\" mit einer veröffentlichten Yardstick-Liste "
                                               "(oder mit: trg-cli yardstick-import LISTE)."),
                                ui->searchPage);
  ui->missingTable->setObjectName(QStringLiteral("missingTable"));
  ui->missingTable->setWordWrap(true);
  ui->missingTable->hide();
  searchLayout->addWidget(ui->missingTable);
  searchLayout->addWidget(ui->results, 1);
  ui->tabs->addTab(ui->searchPage, QObject::tr("Suchen"));
  connect(searchButton, &QPushButton::clicked, this, &TTRGYardstick::search);
  connect(ui->searchText, &QLineEdit::returnPressed, this, &TTRGYardstick::search);
  // Choosing a keyword in the filter searches at once, while typed text needs Return or the
  // button.
  connect(ui->filter, &QComboBox::activated, this, &TTRGYardstick::search);
  connect(ui->results, &QTableWidget::cellDoubleClicked, this, &TTRGYardstick::chooseByDoubleClick);
}

void TTRGYardstick::buildManagePage() {
  ui->managePage = new QWidget(ui->tabs);
  auto* manageLayout = new QVBoxLayout(ui->managePage);
  manageLayout->addWidget(new QLabel(QObject::tr("Liste der Schlüsselwörter"), ui->managePage));
  ui->keywords = new QListWidget(ui->managePage);
  ui->keywords->setObjectName(QStringLiteral("keywords"));
  manageLayout->addWidget(ui->keywords, 1);
  auto* manageButtons = new QHBoxLayout;
  auto* renameButton = newButton(QObject::tr("Ändern"), ui->managePage);
  auto* deleteButton = newButton(QObject::tr("Löschen"), ui->managePage);
  manageButtons->addWidget(renameButton);
  manageButtons->addWidget(deleteButton);
  manageButtons->addStretch();
  manageLayout->addLayout(manageButtons);
  ui->tabs->addTab(ui->managePage, QObject::tr("Verwalten"));
  connect(renameButton, &QPushButton::clicked, this, &TTRGYardstick::renameKeyword);
  connect(deleteButton, &QPushButton::clicked, this, &TTRGYardstick::deleteKeyword);
}

void TTRGYardstick::buildImportPage(const QStringList& fieldNames) {
  ui->importPage = new QWidget(ui->tabs);
  auto* importLayout = new QVBoxLayout(ui->importPage);
  auto* fileRow = new QHBoxLayout;
  ui->importFile = new QLineEdit(ui->importPage);
  ui->importFile->setObjectName(QStringLiteral("importFile"));
  ui->importFile->setReadOnly(true);
  // Read-only: the path changes only through chooseImportFile.
  auto* chooseButton = new QPushButton(QStringLiteral("..."), ui->importPage);
  chooseButton->setObjectName(QStringLiteral("chooseImportFile"));
  fileRow->addWidget(new QLabel(QObject::tr("Import Datei"), ui->importPage));
  fileRow->addWidget(ui->importFile, 1);
  fileRow->addWidget(chooseButton);
  importLayout->addLayout(fileRow);
  // Hidden until a file has been read; refreshTab and chooseImportFile show it only while
  // importFile holds text.
  ui->importPanel = new QWidget(ui->importPage);
  ui->importPanel->setObjectName(QStringLiteral("importPanel"));
  auto* panelLayout = new QHBoxLayout(ui->importPanel);
  panelLayout->setContentsMargins(0, 0, 0, 0);
  auto* options = new QFormLayout;
  ui->separator = new QComboBox(ui->importPanel);
  ui->separator->setObjectName(QStringLiteral("separator"));
  // The order of these entries is taken as core::YardstickSeparator, because showPreview and
  // import cast the current index straight to that enum.
  ui->separator->addItems(
      {QStringLiteral("Tab"), QStringLiteral("Semikolon"), QStringLiteral("Komma"), QStringLiteral("Blank")});
  ui->startRow = new QSpinBox(ui->importPanel);
  ui->startRow->setObjectName(QStringLiteral("startRow"));
  ui->startRow->setRange(1, kMaxStartRow);
  ui->importFields = new QListWidget(ui->importPanel);
  ui->importFields->setObjectName(QStringLiteral("importFields"));
  // One ticked item per field name, in column order; ticked() and showPreview read items 0 to
  // kYardstickFields - 1, so the list needs at least that many.
  for (const QString& name : fieldNames) {
    auto* item = new QListWidgetItem(name, ui->importFields);
    item->setCheckState(Qt::Checked);
  }
  ui->importFields->setMaximumWidth(160);
  ui->keyword = new QLineEdit(ui->importPanel);
  ui->keyword->setObjectName(QStringLiteral("keyword"));
  ui->importButton = newButton(QObject::tr("Import"), ui->importPanel);
  options->addRow(QObject::tr("Texttrennzeichen"), ui->separator);
  options->addRow(QObject::tr("Datenimport ab Zeile:"), ui->startRow);
  options->addRow(ui->importFields);
  options->addRow(QObject::tr("Schlüsselwort:"), ui->keyword);
  options->addRow(ui->importButton);
  auto* optionsColumn = new QVBoxLayout;
  optionsColumn->addLayout(options);
  optionsColumn->addStretch();
  panelLayout->addLayout(optionsColumn);
  ui->preview = new QTableWidget(ui->importPanel);
  ui->preview->setObjectName(QStringLiteral("preview"));
  ui->preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
  panelLayout->addWidget(ui->preview, 1);
  importLayout->addWidget(ui->importPanel, 1);
  importLayout->addStretch();
  ui->tabs->addTab(ui->importPage, QObject::tr("Import"));
  connect(chooseButton, &QPushButton::clicked, this, &TTRGYardstick::chooseImportFile);
  connect(ui->separator, &QComboBox::currentIndexChanged, this, &TTRGYardstick::showPreview);
  connect(ui->importFields, &QListWidget::itemChanged, this, &TTRGYardstick::showPreview);
  connect(ui->importButton, &QPushButton::clicked, this, &TTRGYardstick::import);
}

void TTRGYardstick::buildFederationPage() {
  ui->federationPage = new QWidget(ui->tabs);
  auto* federationLayout = new QVBoxLayout(ui->federationPage);
  auto* federationButton = newButton(QObject::tr("OeSV aktualisieren"), ui->federationPage);
  auto* federationRow = new QHBoxLayout;
  federationRow->addWidget(federationButton);
  federationRow->addStretch();
  federationLayout->addLayout(federationRow);
  ui->federationList = newTable({QObject::tr("Klasse"), QObject::tr("YS Tiefwasser"), QObject::tr("YS NeusiedlerSee")},
                                kFederationColumnWidths, ui->federationPage);
  ui->federationList->setObjectName(QStringLiteral("federationList"));
  federationLayout->addWidget(ui->federationList, 1);
  // A federation club looks its yardsticks up in the federation's list first.
  ui->tabs->insertTab(core::HasFederationClub(context_.store) ? 0 : ui->tabs->count(), ui->federationPage,
                      QObject::tr("OeSV Import"));
  // The currentChanged connection is made later in the constructor, so this switch to tab 0 starts
  // no refresh. Tab 0 is the federation page for a federation club and the search page otherwise.
  ui->tabs->setCurrentIndex(0);
  connect(federationButton, &QPushButton::clicked, this, &TTRGYardstick::loadFederationList);
  connect(ui->federationList, &QTableWidget::cellDoubleClicked, this, &TTRGYardstick::chooseByDoubleClick);
}

// A double click chooses like "Übernehmen", where the window offers it.
void TTRGYardstick::chooseByDoubleClick() {
  if (!context_.lookUpOnly) {
    accept();
  }
}

// Runs from the constructor and whenever the window becomes active. It restores start row and
// filter index from trgIni, rebuilds both keyword lists from the table file and refreshes the
// front tab.
void TTRGYardstick::showSettings() {
  const core::YardstickWindowSettings settings = core::ReadYardstickWindowSettings(context_.trgIni);
  ui->startRow->setValue(settings.startRow);
  fillKeywords(settings.filter);
  refreshTab();
}

TTRGYardstick::~TTRGYardstick() = default;

// The line comes from the UserRole data of column 0 in the selected row, which search sets to the
// whole table line. The federation part is set only when the current cell is in column 1 or 2:
// class from column 0 of that row, yardstick from the cell. Both parts can be set at once, and
// both stay empty when nothing is chosen.
core::YardstickChoice TTRGYardstick::choice() const {
  core::YardstickChoice chosen;
  const QList<QTableWidgetItem*> selected = ui->results->selectedItems();
  if (!selected.isEmpty()) {
    chosen.line = ui->results->item(selected.front()->row(), 0)->data(Qt::UserRole).toString();
  }
  // The class column holds no number to take.
  const QTableWidgetItem* cell = ui->federationList->currentItem();
  if (cell != nullptr && cell->column() > 0) {
    chosen.federationClass = ui->federationList->item(cell->row(), 0)->text();
    chosen.federationYardstick = cell->text();
  }
  return chosen;
}

core::YardstickWindowSettings TTRGYardstick::shownSettings() const {
  // Clamped to 0 because currentIndex is -1 while the filter combo is empty; for example an empty
  // combo gives {0, startRow}.
  return {qMax(0, ui->filter->currentIndex()), ui->startRow->value()};
}

// On gaining focus the settings and the table are read again. On losing it, filter and start row
// are written only when they differ from what trgIni holds, so a plain focus change writes
// nothing.
void TTRGYardstick::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::ActivationChange) {
    return;
  }
  if (isActiveWindow()) {
    showSettings();
  } else if (core::ReadYardstickWindowSettings(context_.trgIni) != shownSettings()) {
    if (const auto error = core::WriteYardstickWindowSettings(context_.trgIni, shownSettings())) {
      context_.dialogs.error(*error);
    }
  }
}

// Unlike changeEvent, this always writes the settings, then saves the geometry. A write error is
// reported but does not stop the close.
void TTRGYardstick::done(int result) {
  if (const auto error = core::WriteYardstickWindowSettings(context_.trgIni, shownSettings())) {
    context_.dialogs.error(*error);
  }
  SaveWindowGeometry(context_.trgIni, *this, kComponentName);
  QDialog::done(result);
}

// On a read error the error is shown, and table.lines is still returned for the caller to use as
// the table's content.
QStringList TTRGYardstick::readTable() {
  core::YardstickTable table = core::ReadYardstickTable(tablePath_);
  if (table.error) {
    context_.dialogs.error(*table.error);
  }
  return table.lines;
}

// The two callers here ignore the result and call refreshTab anyway, so the lists show what the
// file holds after the attempt.
bool TTRGYardstick::writeTable(const QStringList& lines) {
  if (const auto error = core::WriteYardstickTable(tablePath_, lines)) {
    context_.dialogs.error(*error);
    return false;
  }
  return true;
}

// Search page: refill the keywords, keeping the filter index, reset the field to "all" and search
// again. Manage page: refill only. Import page: show the panel only once a file is loaded. The
// federation tab is left alone, so its list changes only through its button.
void TTRGYardstick::refreshTab() {
  QWidget* page = ui->tabs->currentWidget();
  if (page == ui->searchPage) {
    fillKeywords(ui->filter->currentIndex());
    ui->field->setCurrentIndex(0);
    search();
  } else if (page == ui->managePage) {
    fillKeywords(ui->filter->currentIndex());
  } else if (page == ui->importPage) {
    ui->importPanel->setVisible(!ui->importFile->text().isEmpty());
  }
}

// "no" sits at filter index 0, so keyword k is at filter index k + 1 but at row k in the keyword
// list. An index out of range falls back to 0; for example index 5 after the keywords shrank to 3
// (4 entries) gives "no".
void TTRGYardstick::fillKeywords(int filterIndex) {
  const QStringList keywords = core::YardstickKeywords(readTable());
  ui->filter->clear();
  ui->filter->addItem(QStringLiteral("no"));
  ui->filter->addItems(keywords);
  ui->filter->setCurrentIndex(filterIndex >= 0 && filterIndex < ui->filter->count() ? filterIndex : 0);
  ui->keywords->clear();
  ui->keywords->addItems(keywords);
}

// "no" (index 0) sends an empty filter. The field is the combo index minus one; for example combo
// index 2 gives field 1, the second field name, which is the third table column.
void TTRGYardstick::search() {
  const core::YardstickSearch request{ui->filter->currentIndex() > 0 ? ui->filter->currentText() : QString(),
                                      ui->searchText->text(), ui->field->currentIndex() - 1};
  const QStringList table = readTable();
  ui->missingTable->setVisible(table.isEmpty());
  const QStringList found = core::SearchYardsticks(table, request);
  // The window searches again whenever it comes to the front; the chosen line stays chosen.
  const QString chosen = choice().line;
  ui->results->clearContents();
  ui->results->setRowCount(static_cast<int>(found.size()));
  const auto columns = core::YardstickColumns();
  for (int row = 0; row < found.size(); ++row) {
    const core::YardstickRecord record = core::ReadYardstickLine(found[row]);
    for (int column = 0; column < static_cast<int>(columns.size()); ++column) {
      // Each column entry holds a pointer to a member of YardstickRecord, which picks that
      // column's text out of the parsed line.
      ui->results->setItem(row, column, new QTableWidgetItem(record.*columns[column].value));
    }
    // The whole table line rides on column 0 for choice() and for choosing the line again after a
    // later search.
    ui->results->item(row, 0)->setData(Qt::UserRole, found[row]);
  }
  // The line is chosen again only if the same text is found again. indexOf gives the first match,
  // so among identical lines the first is selected.
  if (const qsizetype row = found.indexOf(chosen); !chosen.isEmpty() && row >= 0) {
    ui->results->selectRow(static_cast<int>(row));
  }
}

// Does nothing without a selected keyword. It stops on cancel, on empty or unchanged text, or on
// No.
void TTRGYardstick::renameKeyword() {
  const QListWidgetItem* item = ui->keywords->currentItem();
  if (item == nullptr) {
    return;
  }
  const QString keyword = item->text();
  const std::optional<QString> renamed =
      context_.dialogs.askText(QObject::tr("Schlüsselwort ändern"), QObject::tr("Schlüsselwort"), keyword);
  if (!renamed || renamed->isEmpty() || *renamed == keyword ||
      !context_.dialogs.askYesNo(QObject::tr("Sollen das Schlüsselwort ersetzt werden ?"))) {
    return;
  }
  // The whole table is read and written back with core's renamed lines; refreshTab then rebuilds
  // the lists even if the write failed.
  writeTable(core::RenameYardstickKeyword(readTable(), keyword, *renamed));
  refreshTab();
}

// After Yes, core drops every line with this keyword and the remaining lines are written back.
void TTRGYardstick::deleteKeyword() {
  const QListWidgetItem* item = ui->keywords->currentItem();
  if (item == nullptr || !context_.dialogs.askYesNo(QObject::tr("Sollen alle Einträge mit gelöscht werden ?"))) {
    return;
  }
  writeTable(core::DeleteYardstickKeyword(readTable(), item->text()));
  refreshTab();
}

void TTRGYardstick::chooseImportFile() {
  const QStringList chosen = context_.dialogs.chooseFiles({FileRequest::Mode::Open, QObject::tr("Import Yardstick"),
                                                           QFileInfo(ui->importFile->text()).absolutePath(),
                                                           QStringLiteral("Text (*.csv *.txt)|*.csv;*.txt")});
  // The previous file and its lines are dropped before the new read, so a cancelled or failed
  // choice leaves the panel hidden and the preview empty.
  importLines_.clear();
  ui->importFile->clear();
  if (!chosen.isEmpty()) {
    if (const std::optional<QStringList> lines = core::ReadImportFile(chosen.front())) {
      importLines_ = *lines;
      ui->importFile->setText(chosen.front());
      ui->keyword->setText(core::ProposedKeyword(chosen.front()));
      // Enabled again for each file read; a successful import disables it until another file is
      // chosen.
      ui->importButton->setEnabled(true);
    } else {
      context_.dialogs.message(QObject::tr("Datei exisistiert nicht !"));
    }
  }
  ui->importPanel->setVisible(!ui->importFile->text().isEmpty());
  showPreview();
}

// Tick state of the first kYardstickFields list items, in field order.
core::YardstickTicks TTRGYardstick::ticked() const {
  core::YardstickTicks ticks{};
  for (int i = 0; i < core::kYardstickFields; ++i) {
    ticks[i] = ui->importFields->item(i)->checkState() == Qt::Checked;
  }
  return ticks;
}

// Column 0 holds the raw line and columns 1 to kYardstickFields hold the cells core splits out
// with the chosen separator and ticks. Unticked fields keep their column but hide it. For example
// 3 import lines give rows labelled 0, 1 and 2.
void TTRGYardstick::showPreview() {
  const QChar separator =
      core::SeparatorCharacter(static_cast<core::YardstickSeparator>(ui->separator->currentIndex()));
  const core::YardstickTicks ticks = ticked();
  QStringList headings{QStringLiteral("Zeile")};
  QStringList rowNumbers;
  for (int i = 0; i < core::kYardstickFields; ++i) {
    headings.append(ui->importFields->item(i)->text());
  }
  ui->preview->clear();
  ui->preview->setColumnCount(static_cast<int>(headings.size()));
  ui->preview->setHorizontalHeaderLabels(Translated(headings));
  ui->preview->setRowCount(static_cast<int>(importLines_.size()));
  for (int row = 0; row < importLines_.size(); ++row) {
    // Numbered from 0 as "Datenimport ab Zeile:" counts.
    rowNumbers.append(QString::number(row));
    ui->preview->setItem(row, 0, new QTableWidgetItem(importLines_[row]));
    const core::YardstickCells cells = core::SplitImportLine(importLines_[row], separator, ticks);
    for (int i = 0; i < core::kYardstickFields; ++i) {
      ui->preview->setItem(row, i + 1, new QTableWidgetItem(cells[i]));
    }
  }
  ui->preview->setVerticalHeaderLabels(rowNumbers);
  // First fit the contents, then fix column 0 at 200 and raise each field column to at least 60.
  // For example a 35-pixel column becomes 60 and a 120-pixel one stays 120.
  ui->preview->resizeColumnsToContents();
  ui->preview->setColumnWidth(0, kPreviewLineWidth);
  for (int i = 0; i < core::kYardstickFields; ++i) {
    ui->preview->setColumnHidden(i + 1, !ticks[i]);
    ui->preview->setColumnWidth(i + 1, qMax(kPreviewMinimumWidth, ui->preview->columnWidth(i + 1)));
  }
}

// Needs a keyword, which groups the imported lines. Core reads importLines_ with separator, ticks
// and start row and writes into the table file; on an error the button stays enabled.
void TTRGYardstick::import() {
  if (ui->keyword->text().isEmpty()) {
    context_.dialogs.message(
        QObject::tr("Bitte ein Schlüsselwort (Gruppierung) eingeben !\rz.B. Yst2005, Bodensee2005, ..."));
    ui->keyword->setFocus();
    return;
  }
  const core::YardstickImport request{static_cast<core::YardstickSeparator>(ui->separator->currentIndex()), ticked(),
                                      ui->startRow->value(), ui->keyword->text()};
  if (const auto error = core::ImportYardsticks(tablePath_, importLines_, request)) {
    context_.dialogs.error(*error);
    return;
  }
  ui->importButton->setEnabled(false);
  context_.dialogs.message(QObject::tr("Import erfolgreich!"));
}

void TTRGYardstick::loadFederationList() {
  // Cleared first, so a failed load or a load with a message leaves the list empty.
  ui->federationList->setRowCount(0);
  const core::FederationYardstickList list =
      core::LoadFederationYardsticks(context_.store, context_.federationYardsticks);
  if (!list.message.isEmpty()) {
    context_.dialogs.message(list.message);
    return;
  }
  ui->federationList->setRowCount(static_cast<int>(list.rows.size()));
  for (int row = 0; row < static_cast<int>(list.rows.size()); ++row) {
    const core::FederationYardstick& item = list.rows[row];
    auto* boatClass = new QTableWidgetItem(item.boatClass);
    // Class cells carry only the enabled flag, so they cannot be selected like the number cells.
    boatClass->setFlags(Qt::ItemIsEnabled);
    ui->federationList->setItem(row, 0, boatClass);
    ui->federationList->setItem(row, 1, new QTableWidgetItem(QString::number(item.deepWater)));
    ui->federationList->setItem(row, 2, new QTableWidgetItem(QString::number(item.lake)));
  }
}

}  // namespace trg::gui
