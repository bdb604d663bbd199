/*
 * Shows the portal's entry file and then imports it into the regatta. A file name is taken from
 * trg.ini at start, or typed, chosen or refreshed, and is read through core into `shown`. That
 * read fills the counts, the event labels, the class list and the entry table, and enables the
 * import button only when it reported no error. runImport hands `shown` to core, marks every table
 * row as read in and hides the button. The store is flushed before the import, and again
 * afterwards when it changed.
 */
#include "gui/imports/TRG_ImportWFNET.h"

#include "core/imports/entry_file.h"
#include "gui/base/translation.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace trg::gui {
namespace {

const QString kPortalName = QStringLiteral("RaceOffice");
const QString kSettingsSection = QStringLiteral("IMPORTPORTAL");
// Under section IMPORTPORTAL in trg.ini this key keeps the name of the last file read.
const QString kSettingsKey = kPortalName + QStringLiteral(" (CSV)");
// Table column that stays hidden after a read; after an import it shows "eingelesen" in every row.
constexpr int kIdColumn = 0;

}  // namespace

// Holds the widgets and the last file read; `q` is the owning dialog and `s` the services that
// reading and importing go through.
class TTRGImportWFNET::Private {
 public:
  Private(TTRGImportWFNET& window, WindowServices services) : q(window), s(std::move(services)) {}

  void build();
  void load();
  // Reads the named file and keeps its name in trg.ini.
  void readNamed();
  void read();
  void runImport();

  TTRGImportWFNET& q;
  WindowServices s;
  QLineEdit* file = nullptr;
  QLabel* classCount = nullptr;
  QLabel* entryCount = nullptr;
  // Labels for the event's fields 1 to 3, in the order regatta, first date, last date.
  std::array<QLabel*, 3> event{};
  QListWidget* classes = nullptr;
  QTableWidget* entries = nullptr;
  QPushButton* importButton = nullptr;
  // Last file read; it is replaced on every read, even a failed one, and runImport imports it.
  core::EntryFile shown;
};

// Creates every widget; the pointer fields stay null until this runs, so the constructor calls it
// before anything reads them.
void TTRGImportWFNET::Private::build() {
  auto* layout = new QVBoxLayout(&q);
  auto* fileRow = new QHBoxLayout;
  file = new QLineEdit;
  file->setObjectName(QStringLiteral("file"));
  auto* choose = new QPushButton(QObject::tr("Datei laden"));
  choose->setObjectName(QStringLiteral("Datei laden"));
  auto* refresh = new QPushButton(QObject::tr("Datei aktualisieren"));
  refresh->setObjectName(QStringLiteral("Datei aktualisieren"));
  fileRow->addWidget(new QLabel(QObject::tr("Datei wählen")));
  fileRow->addWidget(file, 1);
  fileRow->addWidget(choose);
  fileRow->addWidget(refresh);
  layout->addLayout(fileRow);

  auto* top = new QHBoxLayout;
  auto* counts = new QVBoxLayout;
  classCount = new QLabel(QObject::tr("Anzahl Klassen:"));
  classCount->setObjectName(QStringLiteral("classCount"));
  entryCount = new QLabel(QObject::tr("Anzahl Segler:"));
  entryCount->setObjectName(QStringLiteral("entryCount"));
  counts->addWidget(classCount);
  counts->addWidget(entryCount);
  counts->addStretch();
  auto* eventBox = new QGroupBox(QObject::tr("Event:"));
  auto* eventForm = new QFormLayout(eventBox);
  const QString rows[] = {QObject::tr("Regatta: "), QObject::tr("Datum von: "), QObject::tr("Datum bis: ")};
  for (std::size_t i = 0; i < event.size(); ++i) {
    event[i] = new QLabel;
    event[i]->setObjectName(QStringLiteral("event%1").arg(i + 1));
    eventForm->addRow(rows[i], event[i]);
  }
  auto* classBox = new QGroupBox(QObject::tr("Klassen / Gruppen"));
  auto* classLayout = new QVBoxLayout(classBox);
  classes = new QListWidget;
  classes->setObjectName(QStringLiteral("classes"));
  classLayout->addWidget(classes);
  top->addLayout(counts);
  top->addWidget(eventBox, 1);
  top->addWidget(classBox, 1);
  layout->addLayout(top);

  auto* entryBox = new QGroupBox(QObject::tr("Meldungen"));
  auto* entryLayout = new QVBoxLayout(entryBox);
  entries = new QTableWidget;
  entries->setObjectName(QStringLiteral("entries"));
  entries->setEditTriggers(QAbstractItemView::NoEditTriggers);
  entryLayout->addWidget(entries);
  layout->addWidget(entryBox, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  importButton = new QPushButton(QObject::tr("Import Talvo Regatta"));
  importButton->setObjectName(QStringLiteral("Import Talvo Regatta"));
  auto* close = new QPushButton(QObject::tr("Schließen"));
  buttons->addWidget(importButton);
  buttons->addWidget(close);
  layout->addLayout(buttons);

  // Enter in the file name box reads the file; it opens no file dialog.
  for (QPushButton* button : {choose, refresh, importButton, close}) {
    button->setAutoDefault(false);
  }
  connect(file, &QLineEdit::returnPressed, &q, [this] { readNamed(); });
  connect(choose, &QPushButton::clicked, &q, [this] { load(); });
  connect(refresh, &QPushButton::clicked, &q, [this] { readNamed(); });
  connect(importButton, &QPushButton::clicked, &q, [this] { runImport(); });
  connect(close, &QPushButton::clicked, &q, &QDialog::reject);
}

// Opens the chooser at the folder of the current name. On cancel `chosen` is empty, so value(0)
// empties the name box and nothing is read.
void TTRGImportWFNET::Private::load() {
  const QStringList chosen =
      s.dialogs.chooseFiles({FileRequest::Mode::Open, QObject::tr("Datei von ") + kPortalName + QObject::tr(" laden"),
                             QFileInfo(file->text()).path(),
                             QStringLiteral("CSV Import (*.csv)|*.csv|TXT Import (*.txt)|*.txt|All files (*.*)|*.*")});
  file->setText(chosen.value(0));
  if (!chosen.isEmpty()) {
    readNamed();
  }
}

void TTRGImportWFNET::Private::readNamed() {
  // The file read is the one offered next time, however it was named.
  if (const auto error = s.trgIni.writeString(kSettingsSection, kSettingsKey, file->text())) {
    // A failed write is reported but does not stop the read.
    s.dialogs.error(*error);
  }
  read();
}

// When the name is not a regular file only a message is shown and the earlier view stays. A failed
// text read becomes the EntryFileRead's error with an empty file, so the parse is skipped. Any
// error is shown, yet the view is still refilled from the file that came back; only the import
// button reflects the error.
void TTRGImportWFNET::Private::read() {
  if (!QFileInfo(file->text()).isFile()) {
    s.dialogs.message(QObject::tr("Datei existiert nicht!"));
    return;
  }
  const core::ImportText text = core::ReadImportText(file->text());
  const core::EntryFileRead read =
      text.error ? core::EntryFileRead{{}, text.error} : core::ReadEntryFile(file->text(), text.text);
  if (read.error) {
    s.dialogs.error(read.error->message());
  }
  shown = read.file;
  classCount->setText(QObject::tr("Anzahl Klassen: %1").arg(shown.classes.size()));
  entryCount->setText(QObject::tr("Anzahl Segler: %1").arg(shown.entries.size()));
  for (std::size_t i = 0; i < event.size(); ++i) {
    // i runs from 0 to 2 but reads event fields 1 to 3; value() gives empty text for a field the
    // file lacks.
    event[i]->setText(shown.event.value(static_cast<qsizetype>(i + 1)));
  }
  classes->clear();
  for (const QString& line : shown.classes) {
    classes->addItem(core::EntryFileClassName(line));
  }
  const QStringList& captions = core::EntryFileColumns();
  // clear() drops the earlier file's items and headers before the column count is set from the
  // captions.
  entries->clear();
  entries->setColumnCount(static_cast<int>(captions.size()));
  entries->setHorizontalHeaderLabels(Translated(captions));
  entries->setRowCount(static_cast<int>(shown.entries.size()));
  for (int row = 0; row < shown.entries.size(); ++row) {
    const QStringList cells = core::EntryFileCells(shown.entries[row]);
    // A row with fewer cells than captions leaves its last columns empty.
    for (int column = 0; column < cells.size(); ++column) {
      entries->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
  }
  entries->resizeColumnsToContents();
  entries->hideColumn(kIdColumn);
  importButton->setEnabled(read.error == std::nullopt);
}

void TTRGImportWFNET::Private::runImport() {
  // Nothing happens when no entry was read.
  if (shown.entries.isEmpty()) {
    return;
  }
  // The warning always comes first. A question comes back only when core finds something to ask
  // about the event, and a No ends the import before the store is touched.
  s.dialogs.message(core::EntryFileImportWarning());
  if (const auto question = core::EntryFileEventQuestion(s.store, shown);
      question && !s.dialogs.askYesNo(WindowText(*question))) {
    return;
  }
  s.store.flushfile();
  const core::ImportCounts counts = core::ImportEntryFile(s.store, shown);
  // Every row gets "eingelesen", whatever the counts say, and the column is then shown.
  for (int row = 0; row < entries->rowCount(); ++row) {
    entries->item(row, kIdColumn)->setText(QObject::tr("eingelesen"));
  }
  entries->showColumn(kIdColumn);
  importButton->hide();
  s.dialogs.message(core::ImportCountsMessage(counts));
  if (s.store.IsChangedSinceLastFlush()) {
    s.store.flushfile();
  }
}

// The stored name is read at once only when it names an existing file. read() is used rather than
// readNamed(), so trg.ini is not written again. The button starts disabled because nothing is
// shown yet.
TTRGImportWFNET::TTRGImportWFNET(WindowServices services, QWidget* parent)
    : QDialog(parent), d(std::make_unique<Private>(*this, std::move(services))) {
  setWindowTitle(QObject::tr("Talvo Import ") + kPortalName);
  resize(1000, 650);
  d->build();
  d->file->setText(d->s.trgIni.readString(kSettingsSection, kSettingsKey));
  d->importButton->setEnabled(false);
  if (QFileInfo(d->file->text()).isFile()) {
    d->read();
  }
}

TTRGImportWFNET::~TTRGImportWFNET() = default;

}  // namespace trg::gui
