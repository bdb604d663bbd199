/*
 * Reads a Swiss Sailing XML registration file and imports it into the regatta, logging to the
 * page's read-only box. The constructor builds an import page with a file box, a chooser and the
 * Import button, plus an empty "Export XML" page; importFile does the rest. A read error is only
 * logged. The store changes only after a full read, the answer about an earlier import and the
 * club question.
 */
#include "gui/imports/TRG_SwissSailing.h"

#include "core/imports/swiss_import.h"
#include "core/store/master_data.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace trg::gui {

// The two widgets importFile uses; the constructor sets both before any click can reach it.
struct TTRGSwissSailing::Controls {
  QLineEdit* file = nullptr;
  QPlainTextEdit* log = nullptr;
};

TTRGSwissSailing::TTRGSwissSailing(WindowServices services, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Controls>()), s(std::move(services)) {
  setWindowTitle(QObject::tr("Talvo RS Swiss Sailing"));
  resize(700, 520);
  auto* layout = new QVBoxLayout(this);
  auto* pages = new QTabWidget(this);
  auto* importPage = new QWidget;
  auto* importLayout = new QVBoxLayout(importPage);
  auto* fileBox = new QGroupBox(QObject::tr("Dateiname"));
  auto* fileRow = new QHBoxLayout(fileBox);
  ui->file = new QLineEdit;
  ui->file->setObjectName(QStringLiteral("file"));
  auto* choose = new QPushButton(QStringLiteral("..."));
  choose->setObjectName(QStringLiteral("choose"));
  auto* run = new QPushButton(QObject::tr("Import"));
  run->setObjectName(QStringLiteral("Import"));
  fileRow->addWidget(ui->file, 1);
  fileRow->addWidget(choose);
  fileRow->addWidget(run);
  ui->log = new QPlainTextEdit;
  ui->log->setObjectName(QStringLiteral("log"));
  ui->log->setReadOnly(true);
  importLayout->addWidget(fileBox);
  importLayout->addWidget(ui->log, 1);
  pages->addTab(importPage, QObject::tr("Import XML"));
  pages->addTab(new QWidget, QObject::tr("Export XML"));
  layout->addWidget(pages, 1);
  auto* footer = new QHBoxLayout;
  footer->addWidget(new QLabel(QObject::tr("Version 2012")));
  footer->addStretch();
  auto* close = new QPushButton(QObject::tr("Schließen"));
  footer->addWidget(close);
  layout->addLayout(footer);
  connect(choose, &QPushButton::clicked, this, [this] {
    const QStringList chosen =
        s.dialogs.chooseFiles({FileRequest::Mode::Open, windowTitle(), QFileInfo(ui->file->text()).path(),
                               QStringLiteral("XML Document (*.xml)|*.xml")});
    // A cancelled choice keeps the name already in the box.
    if (!chosen.isEmpty()) {
      ui->file->setText(chosen.front());
    }
  });
  connect(run, &QPushButton::clicked, this, &TTRGSwissSailing::importFile);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

TTRGSwissSailing::~TTRGSwissSailing() = default;

void TTRGSwissSailing::importFile() {
  // The log shows only the latest run.
  ui->log->clear();
  const core::SwissRead read = core::ReadSwissFile(ui->file->text());
  if (read.error) {
    ui->log->appendPlainText(read.error->message());
    return;
  }
  // A question comes back only when core sees an earlier import. No logs that the earlier data
  // stays and ends the run; otherwise its presence is passed on to ImportSwiss.
  const std::optional<QString> question = core::SwissEarlierImportQuestion(s.store);
  if (question && !s.dialogs.askYesNo(*question)) {
    ui->log->appendPlainText(core::SwissKeptMessage());
    return;
  }
  // The organising club is the regatta's own: replaced only when the user says so.
  core::SwissFile file = read.file;
  const QString club = s.store.Getkey(core::kMasterDataSection, u"yachtclub");
  // The question comes only when a club is set and differs from the file's. On No the stored club
  // overwrites the file's, so the import writes the club already set.
  if (!club.isEmpty() && club != file.club &&
      !s.dialogs.askYesNo(QObject::tr("Veranstaltenden Club in den Einstellungen ersetzen?\nBisher: ") + club +
                          QObject::tr("\nNeu: ") + file.club)) {
    file.club = club;
  }
  // The store is written before the import and again after it; ImportSwiss returns the lines to
  // log.
  s.store.flushfile();
  for (const QString& line : core::ImportSwiss(s.store, file, question.has_value())) {
    ui->log->appendPlainText(line);
  }
  s.store.flushfile();
}

}  // namespace trg::gui
