// The list file is read when the window opens and when another is chosen;
// a search works on what was read.
#include "gui/certificates/TRG_IRCSearch.h"

#include "gui/certificates/certificate_results.h"

#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace trg::gui {

// Pointers to the child widgets; the widgets belong to the dialog through Qt parenting, so the
// `unique_ptr` frees only this struct.
struct TTRGIRCSearch::Controls {
  QLineEdit* file = nullptr;
  QLineEdit* certNo = nullptr;
  QLineEdit* sailNo = nullptr;
  QLineEdit* boatName = nullptr;
  QTableWidget* results = nullptr;
  QProgressBar* progress = nullptr;
};

// Order matters here: `buildCriteria` creates `ui->file` before its text is set from trg.ini.
// `load()` comes last, so the first search already sees the fields that were handed over.
TTRGIRCSearch::TTRGIRCSearch(IRCSearchContext context, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Controls>()), context_(std::move(context)) {
  setObjectName(QStringLiteral("TTRGIRCSearch"));
  setWindowTitle(QObject::tr("Talvo RS  IRC Search"));
  auto* layout = new QVBoxLayout(this);
  buildCriteria(*layout);
  buildSearchButtons(*layout);
  ui->results = NewCertificateTable(HeadingsOf(core::IRCResultColumns()), this);
  ui->results->setObjectName(QStringLiteral("results"));
  layout->addWidget(ui->results, 1);
  ui->progress = new QProgressBar(this);
  ui->progress->setObjectName(QStringLiteral("progress"));
  layout->addWidget(ui->progress);

  auto* bottom = new QHBoxLayout;
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("OK"));
  auto* close = new QPushButton(QObject::tr("Close"), this);
  close->setObjectName(QStringLiteral("Close"));
  bottom->addStretch();
  bottom->addWidget(ok);
  bottom->addWidget(close);
  layout->addLayout(bottom);
  resize(900, 560);

  connect(ok, &QPushButton::clicked, this, &TTRGIRCSearch::OKClick);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);

  // The path shown is the one `load()` reads.
  ui->file->setText(core::ReadIRCListPath(context_.trgIni));
  load();
}

// File, certificate number, sail number and boat name.
void TTRGIRCSearch::buildCriteria(QVBoxLayout& layout) {
  auto* form = new QFormLayout;
  auto* fileRow = new QHBoxLayout;
  ui->file = new QLineEdit(this);
  ui->file->setObjectName(QStringLiteral("file"));
  // The path can change only through `chooseFile`, which reloads `list_`, so the list in memory
  // matches the path shown.
  ui->file->setReadOnly(true);
  auto* choose = new QPushButton(QStringLiteral("..."), this);
  choose->setObjectName(QStringLiteral("chooseFile"));
  fileRow->addWidget(ui->file, 1);
  fileRow->addWidget(choose);
  form->addRow(QObject::tr("File:"), fileRow);
  // `edit` is taken by reference so that the new line edit is stored straight into the `ui`
  // member. Each field starts with the value handed over in `context_.fields`.
  const auto field = [&](QLineEdit*& edit, const QString& caption, const QString& name, const QString& text) {
    edit = new QLineEdit(text, this);
    edit->setObjectName(name);
    form->addRow(caption, edit);
  };
  field(ui->certNo, QObject::tr("Cert. No:"), QStringLiteral("certNo"), context_.fields.certNo);
  field(ui->sailNo, QObject::tr("Sailno:"), QStringLiteral("sailNo"), context_.fields.sailNo);
  field(ui->boatName, QObject::tr("Boatname"), QStringLiteral("boatName"), context_.fields.boatName);
  layout.addLayout(form);

  connect(choose, &QPushButton::clicked, this, &TTRGIRCSearch::chooseFile);
}

void TTRGIRCSearch::buildSearchButtons(QVBoxLayout& layout) {
  auto* buttons = new QHBoxLayout;
  auto* searchButton = new QPushButton(QObject::tr("Search"), this);
  searchButton->setObjectName(QStringLiteral("Search"));
  // Being the default button, Enter in any field runs a normal search.
  searchButton->setDefault(true);
  auto* clear = new QPushButton(QObject::tr("Clear"), this);
  clear->setObjectName(QStringLiteral("Clear"));
  auto* all = new QPushButton(QObject::tr("Search All"), this);
  all->setObjectName(QStringLiteral("Search All"));
  buttons->addWidget(searchButton);
  buttons->addWidget(clear);
  buttons->addWidget(all);
  buttons->addStretch();
  layout.addLayout(buttons);
  connect(searchButton, &QPushButton::clicked, this, [this] { search(false); });
  // Clear empties all three fields and searches again, so the table is rebuilt from empty criteria
  // rather than left holding old hits.
  connect(clear, &QPushButton::clicked, this, [this] {
    for (QLineEdit* edit : {ui->certNo, ui->sailNo, ui->boatName}) {
      edit->clear();
    }
    search(false);
  });
  // Only this button passes `showAll = true` through to `SearchIRCList`.
  connect(all, &QPushButton::clicked, this, [this] { search(true); });
}

TTRGIRCSearch::~TTRGIRCSearch() = default;

// Each time the window becomes active again the results are rebuilt from `list_`. The `missing`
// check keeps a missing file from raising the "File not found" message on every activation.
void TTRGIRCSearch::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !list_.missing) {
    search(false);
  }
}

// `error` and `missing` are checked separately: a read that reports an error but still found the
// file is searched anyway.
void TTRGIRCSearch::load() {
  list_ = core::ReadIRCListFile(ui->file->text());
  if (list_.error) {
    context_.dialogs.error(*list_.error);
  }
  if (!list_.missing) {
    search(false);
  }
}

// A missing file stops here with a message, and the table keeps its previous rows.
void TTRGIRCSearch::search(bool showAll) {
  if (list_.missing) {
    context_.dialogs.message(QObject::tr("File not found: ") + ui->file->text());
    return;
  }
  // The bar spans the number of lines read, for example 0 to 1200 for 1200 lines. It is set to 0
  // here and to its maximum once the search returns, because `SearchIRCList` runs in one call.
  ui->progress->setRange(0, static_cast<int>(list_.lines.size()));
  ui->progress->setValue(0);
  const std::vector<std::size_t> found =
      core::SearchIRCList(list_, {ui->certNo->text(), ui->sailNo->text(), ui->boatName->text()}, showAll);
  std::vector<CertificateRow> rows;
  rows.reserve(found.size());
  // Rows keep the order of the indices returned. Each row pairs the column cells of the record
  // with the raw line, so the line can be handed back unchanged.
  for (const std::size_t index : found) {
    const core::IRCListLine& line = list_.lines[index];
    rows.push_back({CellsOf(core::IRCResultColumns(), line.record), line.raw});
  }
  FillCertificateTable(*ui->results, rows);
  ui->progress->setValue(ui->progress->maximum());
}

// The file dialog opens in the folder of the current file. An empty choice leaves the path,
// trg.ini and `list_` untouched.
void TTRGIRCSearch::chooseFile() {
  const QStringList chosen =
      context_.dialogs.chooseFiles({FileRequest::Mode::Open, windowTitle(), QFileInfo(ui->file->text()).absolutePath(),
                                    QStringLiteral("IRC (*.csv)|*.csv")});
  if (chosen.isEmpty()) {
    return;
  }
  ui->file->setText(chosen.front());
  // The path is stored in trg.ini before reloading. A write error is reported but does not stop
  // the reload.
  if (const auto error = core::WriteIRCListPath(context_.trgIni, chosen.front())) {
    context_.dialogs.error(*error);
  }
  load();
}

// `ChooseCertificate` yields the raw line to hand back. Any further chosen lines go to the
// callback, which adds them to the store as new entries. With nothing chosen the dialog stays
// open.
void TTRGIRCSearch::OKClick() {
  const std::optional<QString> chosen = ChooseCertificate(
      *ui->results, context_.dialogs,
      [this](const QStringList& further) { core::ApplyIRCLinesAsNewEntries(context_.store, further); });
  if (chosen) {
    ircLineOutput_ = *chosen;
    accept();
  }
}

}  // namespace trg::gui
