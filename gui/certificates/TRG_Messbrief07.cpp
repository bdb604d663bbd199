/*
 * Searches the RMS certificate files listed in trg.ini with six fields and hands one chosen raw
 * line back. The constructor builds a search tab and a links tab, but the checkable file list is
 * filled only when the window is shown, and again after the add/remove dialog closes.
 * `SearchClick` trims the fields, gathers the checked files, runs `SearchRMSFiles` and fills the
 * results. `ApplyClick` stores the chosen line in `rmsLineOutput_` and accepts. Fields and
 * criteria members are tied by position in `kSearchFields`, which both the build loop and the
 * search loop walk by index.
 */
#include "gui/certificates/TRG_Messbrief07.h"

#include "core/base/value_text.h"
#include "core/certificates/rms_file.h"
#include "gui/certificates/TRG_rmsFileAddRemove.h"
#include "gui/certificates/certificate_results.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>

namespace trg::gui {
namespace {

// Pairs a field's caption with a pointer to its member of `RMSSearchCriteria`. Index `i` in
// `kSearchFields` is also index `i` in `Controls::fields`, so adding a field means adding one
// entry here.
struct SearchField {
  const char* caption;  // also the control's name
  QString core::RMSSearchCriteria::*value;
};
constexpr std::array<SearchField, 6> kSearchFields = {{
    {"Nat", &core::RMSSearchCriteria::nat},
    {"FileID", &core::RMSSearchCriteria::fileId},
    {"Certno", &core::RMSSearchCriteria::certNo},
    {"SailNo", &core::RMSSearchCriteria::sailNo},
    {"Yachtname", &core::RMSSearchCriteria::name},
    {"Class", &core::RMSSearchCriteria::boatClass},
}};

}  // namespace

struct TTRGMessbrief07::Controls {
  // Sized from `kSearchFields` and value-initialised to null until `buildSearchPage` fills every
  // slot.
  std::array<QLineEdit*, kSearchFields.size()> fields{};
  QListWidget* files = nullptr;
  QTableWidget* results = nullptr;
  QLabel* count = nullptr;
};

TTRGMessbrief07::TTRGMessbrief07(Messbrief07Context context, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Controls>()), context_(std::move(context)) {
  setObjectName(QStringLiteral("TTRGMessbrief07"));
  setWindowTitle(QObject::tr("Talvo Regatta Certificate Search (ORCInt & ORC Club)"));
  auto* layout = new QVBoxLayout(this);
  auto* pages = new QTabWidget(this);
  layout->addWidget(pages);

  pages->addTab(buildSearchPage(*pages), QObject::tr("Search"));
  pages->addTab(buildLinksPage(*pages), QObject::tr("RMS Links"));
  resize(1100, 640);
}

QWidget* TTRGMessbrief07::buildSearchPage(QWidget& pages) {
  auto* searchPage = new QWidget(&pages);
  auto* searchLayout = new QVBoxLayout(searchPage);
  auto* top = new QHBoxLayout;
  auto* form = new QFormLayout;
  for (std::size_t i = 0; i < kSearchFields.size(); ++i) {
    // Each edit starts with the handed-over value read through the member pointer. For example, `i
    // = 2` reads `criteria.certNo` into the edit named "Certno".
    auto* edit = new QLineEdit(context_.criteria.*kSearchFields[i].value, searchPage);
    edit->setObjectName(QLatin1String(kSearchFields[i].caption));
    form->addRow(QLatin1String(kSearchFields[i].caption), edit);
    ui->fields[i] = edit;
  }
  top->addLayout(form, 1);
  auto* fileColumn = new QVBoxLayout;
  ui->files = new QListWidget(searchPage);
  ui->files->setObjectName(QStringLiteral("files"));
  fileColumn->addWidget(ui->files, 1);
  auto* addRemove = new QPushButton(QObject::tr("RMS Add/Remove"), searchPage);
  addRemove->setObjectName(QStringLiteral("RMS Add/Remove"));
  fileColumn->addWidget(addRemove);
  // The stretch factors of 1 and 2 give the file list twice the width of the search form.
  top->addLayout(fileColumn, 2);
  searchLayout->addLayout(top);

  auto* buttons = new QHBoxLayout;
  auto* clear = new QPushButton(QObject::tr("Clear Values"), searchPage);
  clear->setObjectName(QStringLiteral("Clear Values"));
  auto* search = new QPushButton(QObject::tr("Search"), searchPage);
  search->setObjectName(QStringLiteral("Search"));
  search->setDefault(true);
  ui->count = new QLabel(QObject::tr("Count:"), searchPage);
  ui->count->setObjectName(QStringLiteral("count"));
  buttons->addWidget(clear);
  buttons->addWidget(search);
  buttons->addWidget(ui->count);
  buttons->addStretch();
  searchLayout->addLayout(buttons);

  ui->results = NewCertificateTable(HeadingsOf(core::RMSResultColumns()), searchPage);
  ui->results->setObjectName(QStringLiteral("results"));
  searchLayout->addWidget(ui->results, 1);

  auto* bottom = new QHBoxLayout;
  auto* apply = new QPushButton(QObject::tr("Apply"), searchPage);
  apply->setObjectName(QStringLiteral("Apply"));
  // Hidden in look-up-only mode; it stays connected but cannot be clicked.
  apply->setVisible(!context_.lookUpOnly);
  auto* close = new QPushButton(QObject::tr("Close"), searchPage);
  close->setObjectName(QStringLiteral("Close"));
  bottom->addStretch();
  bottom->addWidget(apply);
  bottom->addWidget(close);
  searchLayout->addLayout(bottom);

  // The add/remove dialog gets the services part of the context and saves the list when it closes.
  // `showFiles` then rereads it, which also rechecks every file.
  connect(addRemove, &QPushButton::clicked, this, [this] {
    TTRGrmsFileAddRemove list(context_, this);
    list.exec();
    showFiles();
  });
  // Only the search fields are emptied: no search runs, and the results and count stay as they
  // were.
  connect(clear, &QPushButton::clicked, this, [this] {
    for (QLineEdit* edit : ui->fields) {
      edit->clear();
    }
  });
  connect(search, &QPushButton::clicked, this, &TTRGMessbrief07::SearchClick);
  connect(apply, &QPushButton::clicked, this, &TTRGMessbrief07::ApplyClick);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  return searchPage;
}

QWidget* TTRGMessbrief07::buildLinksPage(QWidget& pages) {
  auto* linksPage = new QWidget(&pages);
  auto* linksLayout = new QVBoxLayout(linksPage);
  auto* download = new QPushButton(QObject::tr("ORC certificate files (RMS) download"), linksPage);
  download->setObjectName(QStringLiteral("RMS download"));
  // The same address is shown as text and opened through the shell by the button below.
  linksLayout->addWidget(new QLabel(QLatin1String(kRmsDownloadPage), linksPage));
  linksLayout->addWidget(download);
  linksLayout->addStretch();
  connect(download, &QPushButton::clicked, this, [this] { context_.shell.openUrl(QLatin1String(kRmsDownloadPage)); });
  return linksPage;
}

TTRGMessbrief07::~TTRGMessbrief07() = default;

// Refilling on every show picks up list changes made while the window was hidden.
void TTRGMessbrief07::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  showFiles();
}

// Every file of the list, all checked.
void TTRGMessbrief07::showFiles() {
  // Cleared first so that repeated calls do not duplicate entries; any unchecking done earlier is
  // lost.
  ui->files->clear();
  for (const QString& file : core::ReadRMSFileList(context_.trgIni)) {
    auto* item = new QListWidgetItem(file, ui->files);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
  }
}

void TTRGMessbrief07::SearchClick() {
  core::RMSSearchCriteria criteria;
  for (std::size_t i = 0; i < kSearchFields.size(); ++i) {
    // The trimmed text is written back into the edit, so the user sees exactly what was searched
    // for.
    ui->fields[i]->setText(core::TrimControl(ui->fields[i]->text()));
    criteria.*kSearchFields[i].value = ui->fields[i]->text();
  }
  // Only an empty list gets this message. If every file is unchecked, the search still runs on an
  // empty file list.
  if (ui->files->count() == 0) {
    context_.dialogs.message(QObject::tr("No *.rms files in list!"));
    return;
  }
  QStringList checked;
  for (int row = 0; row < ui->files->count(); ++row) {
    if (ui->files->item(row)->checkState() == Qt::Checked) {
      checked.append(ui->files->item(row)->text());
    }
  }
  const core::RMSSearchResult result = core::SearchRMSFiles(checked, criteria);
  // Each problem is shown in its own message, one after another, before the table is filled.
  for (const QString& problem : result.problems) {
    context_.dialogs.message(problem);
  }
  std::vector<CertificateRow> rows;
  rows.reserve(result.hits.size());
  for (const core::RMSSearchHit& hit : result.hits) {
    rows.push_back({CellsOf(core::RMSResultColumns(), core::RMSResultRowOf(hit)), hit.raw});
  }
  FillCertificateTable(*ui->results, rows);
  // For example, 12 hits show "Count:12".
  ui->count->setText(QObject::tr("Count:") + QString::number(rows.size()));
}

// Same flow as in the IRC search: further chosen lines become new entries in the store, and the
// dialog closes only once a line is chosen.
void TTRGMessbrief07::ApplyClick() {
  const std::optional<QString> chosen = ChooseCertificate(
      *ui->results, context_.dialogs,
      [this](const QStringList& further) { core::ApplyRMSLinesAsNewEntries(context_.store, further); });
  if (chosen) {
    rmsLineOutput_ = *chosen;
    accept();
  }
}

}  // namespace trg::gui
