// The pages read their files when a file is chosen, the page is entered or
// the settings change; "Import" reads and checks the shown page's whole input
// again before it writes, so a fault changes nothing. The text grid shows
// the file's columns under the names assigned to them. The column list shows
// the names in the language chosen in trg.ini and keeps each column's German
// name beside it, which is what the core functions and trg.ini take.
#include "gui/imports/TRG_Import.h"
#include "gui/base/translation.h"

#include "core/app/regatta_file_list.h"
#include "core/app/window_geometry.h"
#include "core/entries/entry_record.h"
#include "core/imports/portal_export.h"
#include "core/imports/regatta_copy.h"
#include "core/imports/text_import.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace trg::gui {
namespace {

// The trg.ini section whose key TEXTDATEI holds the portal file path; buildPortalPage reads it and
// chooseFile writes it.
const QString kPortalSection = QStringLiteral("IMPORTPORTAL");
const QString kFileFilter = QStringLiteral("CSV Import (*.csv)|*.csv|TXT Import (*.txt)|*.txt|All files (*.*)|*.*");
constexpr int kTextColumnWidth = 120;

// The button's object name is its caption; callers that look buttons up by another name set it
// again afterwards.
QPushButton* addButton(QBoxLayout* layout, const QString& caption) {
  auto* button = new QPushButton(caption);
  button->setObjectName(caption);
  // Enter in a file name box reads the file; it presses no button.
  button->setAutoDefault(false);
  layout->addWidget(button);
  return button;
}

// Sorting is turned off first, so rows filled one by one keep their places. clear() also drops the
// old header labels. Header names are translated here. Cells beyond the header count are dropped,
// and short rows leave their last cells empty.
void fillTable(QTableWidget& table, const QStringList& headers, const QList<QStringList>& rows) {
  table.setSortingEnabled(false);
  table.clear();
  table.setColumnCount(static_cast<int>(headers.size()));
  table.setHorizontalHeaderLabels(Translated(headers));
  table.setRowCount(static_cast<int>(rows.size()));
  for (int row = 0; row < rows.size(); ++row) {
    for (int column = 0; column < rows[row].size() && column < headers.size(); ++column) {
      table.setItem(row, column, new QTableWidgetItem(rows[row][column]));
    }
  }
}

}  // namespace

// Holds the widgets of all three pages and the logic behind them.
class TTRGImport::Private {
 public:
  Private(TTRGImport& window, ImportContext context)
      : q(window), s(std::move(context)), language(static_cast<core::Language>(core::ReadLanguageIndex(s.trgIni))) {}

  QWidget* buildTextPage();
  QWidget* buildPortalPage();
  QWidget* buildRegattaPage();
  void fillColumns(const QStringList& names, const QStringList& checked);
  QStringList listedColumns(bool checkedOnly) const;
  void chooseFile(QLineEdit* edit);
  void readTextFile();
  void assignColumns();
  core::TextImportOptions textOptions() const;
  void readPortalFile();
  void searchRegattas();
  void runImport();
  bool importText();
  bool importPortal();
  bool importRegattas();
  core::TextImportSettings textSettings() const;

  TTRGImport& q;
  ImportContext s;
  core::Language language;
  QTabWidget* pages = nullptr;
  QPushButton* importButton = nullptr;
  // Text page
  QLineEdit* textFile = nullptr;
  QComboBox* separator = nullptr;
  QSpinBox* firstLine = nullptr;
  QLineEdit* qualifier = nullptr;
  QCheckBox* header = nullptr;
  QListWidget* columns = nullptr;
  QTableWidget* textGrid = nullptr;
  // Portal page
  QLineEdit* portalFile = nullptr;
  QRadioButton* newOnly = nullptr;
  QTableWidget* portalGrid = nullptr;
  // Regatta file page
  std::array<QLineEdit*, 5> search{};
  QTableWidget* regattaGrid = nullptr;
  // The entries of the last search; the column 0 item of each grid row keeps that row's index into
  // this list.
  QList<core::OtherEntry> found;
};

QWidget* TTRGImport::Private::buildTextPage() {
  auto* page = new QWidget;
  auto* layout = new QHBoxLayout(page);
  auto* settings = new QVBoxLayout;
  auto* fileRow = new QHBoxLayout;
  textFile = new QLineEdit;
  textFile->setObjectName(QStringLiteral("textFile"));
  fileRow->addWidget(textFile, 1);
  QPushButton* choose = addButton(fileRow, QObject::tr("Datei wählen"));
  settings->addLayout(fileRow);
  auto* form = new QFormLayout;
  separator = new QComboBox;
  separator->setObjectName(QStringLiteral("Texttrennzeichen"));
  separator->addItems(
      {QStringLiteral("Tab"), QStringLiteral("Komma"), QStringLiteral("Semikolon"), QStringLiteral("Leer")});
  form->addRow(QObject::tr("Texttrennzeichen"), separator);
  firstLine = new QSpinBox;
  firstLine->setObjectName(QStringLiteral("abZeile"));
  // Lines are counted from 1.
  firstLine->setRange(1, 999);
  form->addRow(QObject::tr("Datenimport ab Zeile:"), firstLine);
  qualifier = new QLineEdit;
  qualifier->setObjectName(QStringLiteral("Texterkennungszeichen"));
  // At most one character; textOptions takes it, or a null QChar when the box is empty.
  qualifier->setMaxLength(1);
  qualifier->setFixedWidth(40);
  form->addRow(QObject::tr("Texterkennungszeichen: "), qualifier);
  header = new QCheckBox(QObject::tr("Spaltenüberschrift"));
  header->setObjectName(QStringLiteral("Spaltenueberschrift"));
  form->addRow(header);
  settings->addLayout(form);
  columns = new QListWidget;
  columns->setObjectName(QStringLiteral("columns"));
  auto* moves = new QHBoxLayout;
  QPushButton* up = addButton(moves, QStringLiteral("▲"));
  up->setObjectName(QStringLiteral("up"));
  QPushButton* down = addButton(moves, QStringLiteral("▼"));
  down->setObjectName(QStringLiteral("down"));
  moves->addStretch();
  settings->addWidget(columns, 1);
  settings->addLayout(moves);
  auto* assign = new QPushButton(QObject::tr("Spaltenüberschrift den Spalten zuweisen"));
  assign->setObjectName(QStringLiteral("assign"));
  settings->addWidget(assign);
  textGrid = new QTableWidget;
  textGrid->setObjectName(QStringLiteral("textGrid"));
  textGrid->horizontalHeader()->setDefaultSectionSize(kTextColumnWidth);
  textGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  layout->addLayout(settings);
  layout->addWidget(textGrid, 1);

  // Restores the saved settings; a saved file that no longer exists leaves the file box empty.
  const core::TextImportSettings saved = core::ReadTextImportSettings(s.trgIni);
  separator->setCurrentIndex(saved.separator);
  qualifier->setText(saved.qualifier);
  textFile->setText(QFileInfo::exists(saved.file) ? saved.file : QString());
  firstLine->setValue(saved.firstLine);
  // The header box is ticked only when columns were saved, so the grid shows numbered columns
  // until names are assigned.
  header->setChecked(!saved.columns.isEmpty());
  // The list starts from core::TextColumnList of the saved names, with the saved ones checked.
  fillColumns(core::TextColumnList(saved.columns), saved.columns);
  // A name checked joins the names checked before it, so checking them in
  // the file's column order puts them in that order.
  connect(columns, &QListWidget::itemChanged, &q, [this](QListWidgetItem* item) {
    const QStringList checked = listedColumns(true);
    const QString name = item->data(Qt::UserRole).toString();
    QStringList others = checked;
    others.removeOne(name);
    // The toggled name is removed from `others`, so ArrangeTextColumns gets the names checked
    // besides it apart from the name itself.
    const QStringList arranged = core::ArrangeTextColumns(listedColumns(false), others, name);
    // fillColumns blocks the list's signals, so this refill does not start the handler again.
    fillColumns(arranged, checked);
    columns->setCurrentRow(static_cast<int>(arranged.indexOf(name)));
    // Names being given: they are shown over the file's columns.
    header->setChecked(true);
    readTextFile();
  });
  // Does nothing when no row is chosen or the move would pass either end. The list order is the
  // order listedColumns returns, so moving a checked name changes the column it names.
  const auto move = [this](int by) {
    const int row = columns->currentRow();
    if (row < 0 || row + by < 0 || row + by >= columns->count()) {
      return;
    }
    // takeItem moves the item itself, so its check state and German name go with it.
    columns->insertItem(row + by, columns->takeItem(row));
    columns->setCurrentRow(row + by);
  };
  connect(up, &QPushButton::clicked, &q, [move] { move(-1); });
  connect(down, &QPushButton::clicked, &q, [move] { move(1); });
  // After choosing, assignColumns saves the settings and redraws the grid with the names shown.
  connect(choose, &QPushButton::clicked, &q, [this] {
    chooseFile(textFile);
    assignColumns();
  });
  connect(assign, &QPushButton::clicked, &q, [this] { assignColumns(); });
  // Each setting that affects splitting or headers redraws the grid from the file at once.
  connect(textFile, &QLineEdit::editingFinished, &q, [this] { readTextFile(); });
  connect(separator, &QComboBox::activated, &q, [this] { readTextFile(); });
  connect(qualifier, &QLineEdit::editingFinished, &q, [this] { readTextFile(); });
  connect(header, &QCheckBox::toggled, &q, [this] { readTextFile(); });
  return page;
}

QWidget* TTRGImport::Private::buildPortalPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* row = new QHBoxLayout;
  portalFile = new QLineEdit;
  portalFile->setObjectName(QStringLiteral("portalFile"));
  row->addWidget(portalFile, 1);
  QPushButton* choose = addButton(row, QObject::tr("Datei wählen"));
  choose->setObjectName(QStringLiteral("portalChoose"));
  QPushButton* refresh = addButton(row, QObject::tr("Aktualisieren"));
  refresh->setObjectName(QStringLiteral("portalRefresh"));
  auto* choice = new QGroupBox(QObject::tr("Import"));
  auto* choiceLayout = new QHBoxLayout(choice);
  auto* all = new QRadioButton(QObject::tr("alle"));
  all->setChecked(true);
  newOnly = new QRadioButton(QObject::tr("nur Neu"));
  newOnly->setObjectName(QStringLiteral("nurNeu"));
  choiceLayout->addWidget(all);
  choiceLayout->addWidget(newOnly);
  row->addWidget(choice);
  portalGrid = new QTableWidget;
  portalGrid->setObjectName(QStringLiteral("portalGrid"));
  portalGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  layout->addLayout(row);
  layout->addWidget(portalGrid, 1);
  const QString saved = s.trgIni.readString(kPortalSection, QStringLiteral("TEXTDATEI"));
  portalFile->setText(QFileInfo::exists(saved) ? saved : QString());
  connect(choose, &QPushButton::clicked, &q, [this] {
    chooseFile(portalFile);
    readPortalFile();
  });
  connect(refresh, &QPushButton::clicked, &q, [this] { readPortalFile(); });
  connect(portalFile, &QLineEdit::editingFinished, &q, [this] { readPortalFile(); });
  return page;
}

QWidget* TTRGImport::Private::buildRegattaPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* box = new QGroupBox(QObject::tr("Suchen von (und):"));
  auto* boxLayout = new QHBoxLayout(box);
  const QString captions[] = {QT_TRANSLATE_NOOP("QObject", "Nat"), QT_TRANSLATE_NOOP("QObject", "Segelnr"),
                              QT_TRANSLATE_NOOP("QObject", "Steuermann"), QT_TRANSLATE_NOOP("QObject", "Bootstyp"),
                              QT_TRANSLATE_NOOP("QObject", "Bootsname")};
  for (std::size_t i = 0; i < search.size(); ++i) {
    search[i] = new QLineEdit;
    search[i]->setObjectName(QStringLiteral("search") + captions[i]);
    search[i]->setPlaceholderText(Translated(captions[i]));
    // Nation takes at most 3 characters, the other fields 20.
    search[i]->setMaxLength(i == 0 ? 3 : 20);
    boxLayout->addWidget(search[i]);
    connect(search[i], &QLineEdit::returnPressed, &q, [this] { searchRegattas(); });
  }
  // The nation is turned to upper case as it is typed.
  connect(search[0], &QLineEdit::textEdited, &q, [this](const QString& text) { search[0]->setText(text.toUpper()); });
  auto* buttons = new QHBoxLayout;
  QPushButton* files = addButton(buttons, QObject::tr("Import Dateien"));
  QPushButton* refresh = addButton(buttons, QObject::tr("Aktualisieren"));
  refresh->setObjectName(QStringLiteral("regattaRefresh"));
  QPushButton* all = addButton(buttons, QObject::tr("Alle markieren"));
  QPushButton* none = addButton(buttons, QObject::tr("keine markieren"));
  buttons->addStretch();
  regattaGrid = new QTableWidget;
  regattaGrid->setObjectName(QStringLiteral("regattaGrid"));
  regattaGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  regattaGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  regattaGrid->setSelectionMode(QAbstractItemView::MultiSelection);
  layout->addWidget(box);
  layout->addLayout(buttons);
  layout->addWidget(regattaGrid, 1);
  connect(files, &QPushButton::clicked, &q, [this] {
    // openRegattaFiles may be empty; the search then runs over the file list already in trg.ini.
    if (s.openRegattaFiles) {
      s.openRegattaFiles(&q);
    }
    searchRegattas();
  });
  connect(refresh, &QPushButton::clicked, &q, [this] { searchRegattas(); });
  // The import takes the selected rows, so these two buttons choose what is imported.
  connect(all, &QPushButton::clicked, regattaGrid, &QTableWidget::selectAll);
  connect(none, &QPushButton::clicked, regattaGrid, &QTableWidget::clearSelection);
  return page;
}

void TTRGImport::Private::fillColumns(const QStringList& names, const QStringList& checked) {
  // Blocks itemChanged, so setting check states here does not start the rearrange handler.
  const QSignalBlocker blocker(columns);
  columns->clear();
  for (const QString& name : names) {
    // Shows the name in the chosen language, while UserRole keeps the German name that
    // listedColumns returns.
    auto* item = new QListWidgetItem(core::TextColumnName(name, language), columns);
    item->setData(Qt::UserRole, name);
    item->setCheckState(checked.contains(name) ? Qt::Checked : Qt::Unchecked);
  }
}

// The German names of the list, all or the checked ones, in list order.
QStringList TTRGImport::Private::listedColumns(bool checkedOnly) const {
  QStringList names;
  for (int row = 0; row < columns->count(); ++row) {
    if (!checkedOnly || columns->item(row)->checkState() == Qt::Checked) {
      names.append(columns->item(row)->data(Qt::UserRole).toString());
    }
  }
  return names;
}

void TTRGImport::Private::chooseFile(QLineEdit* edit) {
  const QStringList chosen =
      s.dialogs.chooseFiles({FileRequest::Mode::Open, q.windowTitle(), QFileInfo(edit->text()).path(), kFileFilter});
  // Cancelling keeps the old text.
  if (!chosen.isEmpty()) {
    edit->setText(chosen.front());
  }
  // Only the portal path is written here, even when the choice was cancelled; the text file path
  // is saved with the other text settings.
  if (edit == portalFile) {
    if (const auto error = s.trgIni.writeString(kPortalSection, QStringLiteral("TEXTDATEI"), edit->text())) {
      s.dialogs.error(*error);
    }
  }
}

core::TextImportSettings TTRGImport::Private::textSettings() const {
  return {separator->currentIndex(), qualifier->text(), textFile->text(), firstLine->value(), listedColumns(true)};
}

core::TextImportOptions TTRGImport::Private::textOptions() const {
  return {core::TextSeparator(separator->currentIndex()),
          qualifier->text().isEmpty() ? QChar() : qualifier->text().front(), firstLine->value(), listedColumns(true)};
}

void TTRGImport::Private::readTextFile() {
  // When the file cannot be read, the grid is emptied without a message; messages come only from
  // Import.
  const core::ImportText read = core::ReadImportText(textFile->text());
  if (read.error) {
    fillTable(*textGrid, {}, {});
    return;
  }
  const core::TextImportOptions options = textOptions();
  QList<QStringList> rows;
  int width = 0;
  for (const QString& line : core::TextLines(read.text)) {
    rows.append(core::SplitTextLine(line, options.separator, options.qualifier).cells);
    // The grid is as wide as the longest line, so shorter lines leave their last cells empty.
    width = std::max(width, static_cast<int>(rows.last().size()));
  }
  QStringList headers;
  for (int column = 0; column < width; ++column) {
    // value() gives an empty name for columns beyond the checked names instead of reading past the
    // list.
    headers.append(header->isChecked() ? core::TextColumnName(options.columns.value(column), language)
                                       : QString::number(column + 1));
  }
  fillTable(*textGrid, headers, rows);
}

void TTRGImport::Private::assignColumns() {
  // Saves the settings first, so trg.ini holds the column names now shown.
  if (const auto error = core::WriteTextImportSettings(s.trgIni, textSettings())) {
    s.dialogs.error(*error);
  }
  header->setChecked(true);
  readTextFile();
}

void TTRGImport::Private::readPortalFile() {
  const core::ImportText read = core::ReadImportText(portalFile->text());
  if (read.error) {
    fillTable(*portalGrid, {}, {});
    return;
  }
  const core::PortalExport file = core::ReadPortalExport(portalFile->text(), read.text);
  // A format error is reported, but the rows read are still listed.
  if (file.error) {
    s.dialogs.error(file.error->message());
  }
  const QStringList matches = core::MatchPortalRows(s.store, file);
  QList<QStringList> rows;
  for (qsizetype row = 0; row < file.rows.size(); ++row) {
    // The first cell is "Neu" when a row has no match in the store, otherwise the match; the
    // file's own columns follow.
    rows.append(QStringList{matches[row].isEmpty() ? QStringLiteral("Neu") : matches[row]} + file.rows[row]);
  }
  fillTable(*portalGrid, QStringList{QObject::tr("Info")} + core::PortalExportColumns(), rows);
  // Column 1, the first file column after Info, is hidden.
  portalGrid->hideColumn(1);
}

void TTRGImport::Private::searchRegattas() {
  const core::OtherEntries result = core::SearchOtherRegattas(
      core::ReadRegattaFileList(s.trgIni),
      {search[0]->text(), search[1]->text(), search[2]->text(), search[3]->text(), search[4]->text()});
  for (const QString& error : result.errors) {
    s.dialogs.error(error);
  }
  // Replaces the previous results, whose indices the grid rows held.
  found = result.entries;
  // Boats already entered are listed as such, so that nobody adds them twice unasked.
  const core::EnteredBoats entered(s.store);
  QList<QStringList> rows;
  for (const core::OtherEntry& entry : found) {
    const QString twin = entered.find(entry.nation, entry.sailNumber);
    rows.append({twin.isEmpty() ? QString() : QStringLiteral("schon gemeldet (%1)").arg(twin), entry.file, entry.nation,
                 entry.sailNumber, entry.helm, entry.boatName, entry.boatClass, entry.data()});
  }
  fillTable(*regattaGrid,
            {QObject::tr("Gemeldet"), QObject::tr("Filename"), QObject::tr("Nat"), QObject::tr("Sailno"),
             QObject::tr("Steuermann"), QObject::tr("Yachtname"), QObject::tr("Class"), QStringLiteral("DATA")},
            rows);
  // The row's place in `found` goes with it through every sort.
  for (int row = 0; row < regattaGrid->rowCount(); ++row) {
    regattaGrid->item(row, 0)->setData(Qt::UserRole, row);
  }
  // Clears the sort indicator so a new search shows rows in search order. Sorting is turned on
  // only after each row's index is stored, and the index travels with the row.
  regattaGrid->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  regattaGrid->setSortingEnabled(true);
}

bool TTRGImport::Private::importText() {
  const core::TextImportOptions options = textOptions();
  // Without checked names nothing is read; the header is ticked and the focus goes to the column
  // list.
  if (options.columns.isEmpty()) {
    s.dialogs.message(QObject::tr(" Keine Spalten ausgewählt!"));
    header->setChecked(true);
    columns->setFocus();
    return false;
  }
  // The file is read again instead of taking the grid's cells, so the import uses the file as it
  // is now.
  const core::ImportText read = core::ReadImportText(textFile->text());
  if (read.error) {
    s.dialogs.error(read.error->message());
    return false;
  }
  const core::TextImportPlan plan = core::PlanTextImport(textFile->text(), core::TextLines(read.text), options);
  if (plan.error) {
    s.dialogs.error(plan.error->message());
    return false;
  }
  const core::ImportCounts counts = core::WritePlannedEntries(s.store, plan.entries);
  // Settings are saved only after the entries are written; every error return before this leaves
  // trg.ini unchanged.
  if (const auto error = core::WriteTextImportSettings(s.trgIni, textSettings())) {
    s.dialogs.error(*error);
  }
  // Reports only the number of added yachts.
  s.dialogs.message(QObject::tr("%1  Yachten importiert !").arg(counts.added));
  return true;
}

bool TTRGImport::Private::importPortal() {
  const core::ImportText read = core::ReadImportText(portalFile->text());
  if (read.error) {
    s.dialogs.error(read.error->message());
    return false;
  }
  const core::PortalExport file = core::ReadPortalExport(portalFile->text(), read.text);
  // Unlike readPortalFile, a format error here stops the import.
  if (file.error) {
    s.dialogs.error(file.error->message());
    return false;
  }
  const core::ImportCounts counts =
      core::WritePlannedEntries(s.store, core::PlanPortalImport(s.store, file, newOnly->isChecked()));
  s.dialogs.message(core::ImportCountsMessage(counts));
  return true;
}

bool TTRGImport::Private::importRegattas() {
  QList<core::OtherEntry> chosen;
  QList<core::OtherEntry> fresh;
  QStringList twins;
  const core::EnteredBoats entered(s.store);
  // Rows are walked in display order, sorted or not, and the stored index finds each entry in
  // `found`.
  for (int row = 0; row < regattaGrid->rowCount(); ++row) {
    if (regattaGrid->item(row, 0)->isSelected()) {
      const core::OtherEntry& entry = found[regattaGrid->item(row, 0)->data(Qt::UserRole).toInt()];
      chosen.append(entry);
      const QString twin = entered.find(entry.nation, entry.sailNumber);
      if (twin.isEmpty()) {
        fresh.append(entry);
      } else {
        twins.append(QStringLiteral("%1 %2 (%3)").arg(entry.nation, entry.sailNumber, twin));
      }
    }
  }
  // Yes copies every marked boat, No only those not yet entered, and Cancel nothing. For example,
  // with 3 marked and 1 already entered, No copies 2.
  if (!twins.isEmpty()) {
    const Answer answer = s.dialogs.askYesNoCancel(
        QObject::tr("%1 der markierten Boote sind schon gemeldet:\n").arg(twins.size()) + twins.join(u'\n') +
        QObject::tr("\n\nJa: trotzdem hinzufügen\nNein: nur die neuen hinzufügen\nAbbrechen: nichts importieren"));
    if (answer == Answer::Cancel) {
      return false;
    }
    if (answer == Answer::No) {
      chosen = fresh;
    }
  }
  s.dialogs.message(core::RegattaCopyMessage(core::CopyOtherEntries(s.store, chosen)));
  return true;
}

void TTRGImport::Private::runImport() {
  // The store is flushed before any page imports, and again only after an import succeeds.
  s.store.flushfile();
  bool done = false;
  switch (static_cast<Page>(pages->currentIndex())) {
    case Page::Text:
      done = importText();
      break;
    case Page::Portal:
      done = importPortal();
      break;
    case Page::RegattaFiles:
      done = importRegattas();
      break;
  }
  if (done) {
    s.store.flushfile();
    // After a success Import is hidden, so one window runs at most one successful import; Close
    // stays available.
    importButton->hide();
  }
}

TTRGImport::TTRGImport(ImportContext context, Page page, QWidget* parent)
    : QDialog(parent), d(std::make_unique<Private>(*this, std::move(context))) {
  setWindowTitle(QObject::tr("Talvo NG Import"));
  resize(1000, 600);
  auto* layout = new QVBoxLayout(this);
  d->pages = new QTabWidget(this);
  d->pages->setObjectName(QStringLiteral("pages"));
  d->pages->addTab(d->buildTextPage(), QObject::tr("Text/CSV"));
  d->pages->addTab(d->buildPortalPage(), QObject::tr("CAM-Talvo-Meldeportal"));
  d->pages->addTab(d->buildRegattaPage(), QObject::tr("TalvoNG (*.TRG)"));
  layout->addWidget(d->pages, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  d->importButton = addButton(buttons, QObject::tr("Import"));
  QPushButton* close = addButton(buttons, QObject::tr("Schließen"));
  layout->addLayout(buttons);
  connect(d->importButton, &QPushButton::clicked, this, [this] { d->runImport(); });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  // Switching tabs reads the new page's input again.
  connect(d->pages, &QTabWidget::currentChanged, this, [this](int index) {
    switch (static_cast<Page>(index)) {
      case Page::Text:
        d->readTextFile();
        break;
      case Page::Portal:
        d->readPortalFile();
        break;
      case Page::RegattaFiles:
        d->searchRegattas();
        break;
    }
  });
  // The first tab added is already current, so choosing the Text page emits no currentChanged; it
  // is read directly instead.
  d->pages->setCurrentIndex(static_cast<int>(page));
  if (page == Page::Text) {
    d->readTextFile();
  }
}

TTRGImport::~TTRGImport() = default;

}  // namespace trg::gui
