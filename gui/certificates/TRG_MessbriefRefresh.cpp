/*
 * Runs the certificate refresh over every RMS file listed in trg.ini and shows the report it
 * returns. The list is filled in the constructor and reloaded after the add/remove dialog closes.
 * `RefreshClick` reads the list from trg.ini again rather than from the widget, passes the "Update
 * all" state, flushes the store and replaces the report text.
 */
#include "gui/certificates/TRG_MessbriefRefresh.h"

#include "core/certificates/certificate_refresh.h"
#include "core/certificates/rms_file.h"
#include "gui/certificates/TRG_rmsFileAddRemove.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace trg::gui {

struct TTRGMessbriefRefresh::Controls {
  QListWidget* files = nullptr;
  QCheckBox* updateAll = nullptr;
  QPlainTextEdit* report = nullptr;
};

TTRGMessbriefRefresh::TTRGMessbriefRefresh(const WindowServices& services, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Controls>()), services_(services) {
  setObjectName(QStringLiteral("TTRGMessbriefRefresh"));
  setWindowTitle(QObject::tr("Talvo Regatta Certificate Refresh (ORCInt & ORC Club)"));
  auto* layout = new QVBoxLayout(this);
  ui->files = new QListWidget(this);
  ui->files->setObjectName(QStringLiteral("files"));
  // The list is for display only: nothing can be selected, and its height is capped at about six
  // text lines.
  ui->files->setSelectionMode(QAbstractItemView::NoSelection);
  ui->files->setMaximumHeight(ui->files->fontMetrics().height() * 6);
  layout->addWidget(ui->files);

  auto* row = new QHBoxLayout;
  auto* addRemove = new QPushButton(QObject::tr("Add/Remove"), this);
  addRemove->setObjectName(QStringLiteral("AddRemove"));
  ui->updateAll = new QCheckBox(QObject::tr("Update all"), this);
  ui->updateAll->setObjectName(QStringLiteral("UpdateAll"));
  auto* refresh = new QPushButton(QObject::tr("Refresh "), this);
  refresh->setObjectName(QStringLiteral("Refresh"));
  row->addWidget(addRemove);
  row->addWidget(ui->updateAll);
  row->addStretch();
  row->addWidget(refresh);
  layout->addLayout(row);

  ui->report = new QPlainTextEdit(this);
  ui->report->setObjectName(QStringLiteral("report"));
  ui->report->setReadOnly(true);
  ui->report->setLineWrapMode(QPlainTextEdit::NoWrap);
  layout->addWidget(ui->report, 1);
  auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
  layout->addWidget(close);
  resize(760, 560);

  // Filled once here, unlike the search window, which refills on each show.
  showFiles();
  connect(addRemove, &QPushButton::clicked, this, [this] {
    TTRGrmsFileAddRemove list(services_, this);
    list.exec();
    showFiles();
  });
  connect(refresh, &QPushButton::clicked, this, &TTRGMessbriefRefresh::RefreshClick);
  connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

TTRGMessbriefRefresh::~TTRGMessbriefRefresh() = default;

void TTRGMessbriefRefresh::showFiles() {
  ui->files->clear();
  ui->files->addItems(core::ReadRMSFileList(services_.trgIni));
}

void TTRGMessbriefRefresh::RefreshClick() {
  // The refresh flushes before it changes anything; what it changed goes
  // to the working copy at once.
  const core::CertificateRefreshResult result =
      core::RefreshCertificates(services_.store, core::ReadRMSFileList(services_.trgIni), ui->updateAll->isChecked());
  services_.store.flushfile();
  // Each run replaces the previous report; its lines are joined with newlines.
  ui->report->setPlainText(result.report.join(u'\n'));
}

}  // namespace trg::gui
