/*
 * Takes a target folder and an after-write command, keeps them per regatta file in trg.ini, and
 * runs site updates on a worker thread, either once on "Jetzt schreiben" or once a second while
 * "Nach jeder Änderung schreiben" is ticked. takeSettings checks and stores the typed settings and
 * prepares a `core::SiteWatch`. step then runs one step of that watch on a new QThread. Its
 * finished handler, back on the window's thread, appends the update's log lines, deletes the
 * thread and drops the watch unless following. There is at most one worker at a time: both step
 * and the button check `worker`, so timer ticks during a slow update are skipped, not queued.
 */
#include "gui/lists/TRG_ErgebnisWebsite.h"

#include "core/lists/list_language.h"
#include "core/live/site_publisher.h"
#include "core/live/site_settings.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QThread>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

namespace trg::gui {
namespace {

constexpr int kLookMilliseconds = 1000;  // how often a followed file is looked at

// Turns a command's outcome into a log line; Done gives an empty text, but logLines calls this
// only when `failed()` holds. Only NotStarted adds the system's error text.
QString failureText(const core::AfterWriteResult& after) {
  using Outcome = core::AfterWriteResult::Outcome;
  switch (after.outcome) {
    case Outcome::NotStarted:
      return QObject::tr("Der Befehl startet nicht: ") + after.systemError;
    case Outcome::Crashed:
      return QObject::tr("Der Befehl ist abgestürzt.");
    case Outcome::TooLong:
      return QObject::tr("Der Befehl lief zu lange und wurde beendet.");
    case Outcome::Failed:
      return QObject::tr("Der Befehl endete mit %1.").arg(after.exitCode);
    case Outcome::Done:
      break;
  }
  return {};
}

// The lines the log shows for one update.
QStringList logLines(const core::SiteUpdate& update) {
  // Only the first line carries the time stamp, and a read error gives that single line. For
  // example, written a.html and b.html with nothing removed gives "12:00:01 geschrieben: a.html,
  // b.html".
  const QString time = QTime::currentTime().toString(u"hh:mm:ss ");
  if (update.readError) {
    return {time + QObject::tr("Fehler: ") + *update.readError};
  }
  QStringList lines;
  // Removed files also count as a change, so an update that only removed files does not log
  // "unverändert".
  const qsizetype changed = update.folder.written.size() + update.folder.removed.size();
  lines.append(time + (changed == 0 ? QObject::tr("unverändert")
                                    : QObject::tr("geschrieben: ") + update.folder.written.join(QStringLiteral(", "))));
  if (!update.folder.removed.isEmpty()) {
    lines.append(QObject::tr("entfernt: ") + update.folder.removed.join(QStringLiteral(", ")));
  }
  if (update.folder.error) {
    lines.append(QObject::tr("Fehler: ") + *update.folder.error);
  }
  if (update.after) {
    const QString output = QString::fromUtf8(update.after->output).trimmed();
    if (!output.isEmpty()) {
      lines.append(output);
    }
    if (update.after->failed()) {
      lines.append(failureText(*update.after));
    }
  }
  return lines;
}

}  // namespace

struct TTRGErgebnisWebsite::Private {
  explicit Private(const WindowServices& services) : services(services) {}

  WindowServices services;
  QString regattaFile;
  QLineEdit* folder = nullptr;
  QLineEdit* command = nullptr;
  QCheckBox* follow = nullptr;
  QPushButton* write = nullptr;
  QPlainTextEdit* log = nullptr;
  QTimer timer;
  std::optional<core::SiteWatch> watch;
  QThread* worker = nullptr;
  std::optional<core::SiteUpdate> update;  // the worker's, read once it ended
  core::StandardErrorReporter reporter;    // the worker's: it never asks

  // The settings as typed, kept for the regatta; false when there is no folder.
  bool takeSettings() {
    const core::SiteSettings settings{folder->text().trimmed(), command->text().trimmed()};
    if (settings.folder.isEmpty()) {
      services.dialogs.error(QObject::tr("Bitte den Ordner der Ergebnis-Website angeben."));
      return false;
    }
    // trg.ini is written only when the stored settings differ, so clicking again with unchanged
    // fields leaves the file alone; a write error is shown, but the update still goes ahead.
    if (!(core::ReadSiteSettings(services.trgIni, regattaFile) == settings)) {
      if (const std::optional<QString> error = core::WriteSiteSettings(services.trgIni, regattaFile, settings)) {
        services.dialogs.error(*error);
      }
    }
    if (worker == nullptr) {  // else the update on its way keeps its watch
      watch.emplace(core::SitePublishing{
          regattaFile, settings.folder, settings.afterWrite, false, {}, core::ReadListLanguage(services.trgIni)});
    }
    return true;
  }

  void step(QObject* owner) {
    if (worker != nullptr || !watch) {
      return;
    }
    // The lambda runs on the worker thread and touches only `update`, `watch` and `reporter`; the
    // window's thread reads `update` only in the finished handler, after the thread has ended.
    worker = QThread::create([this] { update = watch->step(reporter); });
    // With `owner` as context, the handler runs on the window's thread. deleteLater is used
    // because the thread object is still emitting this signal.
    QObject::connect(worker, &QThread::finished, owner, [this] {
      worker->deleteLater();
      worker = nullptr;
      if (update) {
        log->appendPlainText(logLines(*update).join(u'\n'));
        update.reset();
      }
      // While following, the same watch carries over from tick to tick; a one-off write builds a
      // new one next time through takeSettings.
      if (!follow->isChecked()) {
        watch.reset();
      }
    });
    worker->start();
  }
};

TTRGErgebnisWebsite::TTRGErgebnisWebsite(const WindowServices& services, QWidget* parent)
    : QWidget(parent), d(std::make_unique<Private>(services)) {
  setObjectName(QStringLiteral("TRGErgebnisWebsite"));
  setWindowTitle(QObject::tr("Ergebnis-Website"));
  // The settings are looked up by the regatta's file name as it is when the window opens.
  d->regattaFile = services.store.filename();
  const core::SiteSettings settings = core::ReadSiteSettings(services.trgIni, d->regattaFile);
  auto* layout = new QVBoxLayout(this);
  auto* intro = new QLabel(QStringLiteral("Die Live-Ergebnisse als Website in einem Ordner, den jeder Webspace "
                                          "ausliefert. Geschrieben werden nur geänderte Dateien."),
                           this);
  intro->setWordWrap(true);
  layout->addWidget(intro);
  auto* form = new QFormLayout;
  d->folder = new QLineEdit(settings.folder, this);
  d->folder->setObjectName(QStringLiteral("folder"));
  form->addRow(QObject::tr("Ordner:"), d->folder);
  d->command = new QLineEdit(settings.afterWrite, this);
  d->command->setObjectName(QStringLiteral("command"));
  d->command->setPlaceholderText(QObject::tr("z. B. rsync -a ./ club@webspace:ergebnisse/"));
  form->addRow(QObject::tr("Befehl danach:"), d->command);
  layout->addLayout(form);
  d->follow = new QCheckBox(QObject::tr("Nach jeder Änderung schreiben"), this);
  d->follow->setObjectName(QStringLiteral("follow"));
  layout->addWidget(d->follow);
  d->write = new QPushButton(QObject::tr("Jetzt schreiben"), this);
  d->write->setObjectName(QStringLiteral("write"));
  layout->addWidget(d->write);
  d->log = new QPlainTextEdit(this);
  d->log->setObjectName(QStringLiteral("log"));
  d->log->setReadOnly(true);
  layout->addWidget(d->log, 1);

  // The button does nothing while an update runs; with an empty folder, takeSettings shows the
  // error and nothing starts.
  connect(d->write, &QPushButton::clicked, this, [this] {
    if (d->worker == nullptr && d->takeSettings()) {
      d->step(this);
    }
  });
  // Folder and command are locked while following, so the watch keeps matching what is shown. When
  // takeSettings refuses, unticking runs this handler again with `on` false, which only stops the
  // timer and unlocks the fields.
  connect(d->follow, &QCheckBox::toggled, this, [this](bool on) {
    d->folder->setEnabled(!on);
    d->command->setEnabled(!on);
    if (!on) {
      d->timer.stop();
    } else if (d->takeSettings()) {
      d->timer.start(kLookMilliseconds);
      d->step(this);
    } else {
      d->follow->setChecked(false);
    }
  });
  // A tick that comes while a worker runs returns early in step.
  connect(&d->timer, &QTimer::timeout, this, [this] { d->step(this); });
}

// The worker's lambda writes into Private, so it must end before `d` is destroyed; the thread
// object is then deleted here directly.
TTRGErgebnisWebsite::~TTRGErgebnisWebsite() {
  d->timer.stop();
  if (d->worker != nullptr) {
    d->worker->wait();
    delete d->worker;
  }
}

}  // namespace trg::gui
