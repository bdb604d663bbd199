// The main window's live result server: "Live-Ergebnisse" starts and stops it,
// its window, and the server following the file opened next.
#include "gui/app/main_window_private.h"

#include "gui/app/TRG_LiveErgebnisse.h"

#include "core/lists/list_language.h"

#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace trg::gui {

void TTRGMain::Private::LiveErgebnisse() {
  if (!live) {
    startLive();
    return;
  }
  // A live window behind others comes to the front; the server stops when
  // its window is in front or closed.
  for (TTRGLiveErgebnisse* window : q.findChildren<TTRGLiveErgebnisse*>()) {
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    if (!window->isClosing() && frame != nullptr && (frame != mdi->activeSubWindow() || frame->isMinimized())) {
      frame->showNormal();
      mdi->setActiveSubWindow(frame);
      liveAction->setChecked(true);
      return;
    }
  }
  stopLive();
}

void TTRGMain::Private::startLive() {
  core::LiveServerOptions options;
  options.regattaFile = store->filename();
  options.language = core::ReadListLanguage(trgIni);
  live = std::make_unique<core::LiveServer>(options);
  if (!live->start()) {
    // Another program has the usual port: any free one will do, the window shows it.
    options.port = 0;
    live = std::make_unique<core::LiveServer>(options);
    if (!live->start()) {
      dialogs.error(QObject::tr("Live-Ergebnisse können nicht starten: ") + live->error());
      live.reset();
      liveAction->setChecked(false);
      return;
    }
  }
  const QStringList addresses = core::LiveAddresses(options.bind, live->port());
  static_cast<void>(
      core::MarkJournal(store->filename(), core::ChangeKind::Publish, QObject::tr("Live-Ergebnisse gestartet")));
  liveAction->setChecked(true);
  statusLive->setText(QObject::tr("Live: ") + addresses.front());
  // A child window like any other: it covers no other window's buttons.
  auto* window = OpenOrBringToFront<TTRGLiveErgebnisse>(*mdi, [&] { return new TTRGLiveErgebnisse(addresses); });
  connect(window, &TTRGLiveErgebnisse::stopRequested, &q, [this] { stopLive(); });
  connect(window, &TTRGLiveErgebnisse::closedByUser, &q, [this] { liveWindowClosed(); });
  ApplyFontSize(*window, fontSize());
}

void TTRGMain::Private::liveWindowClosed() {
  if (!live) {
    return;
  }
  const QString address = core::LiveAddresses(core::LiveServerOptions().bind, live->port()).front();
  if (dialogs.askYesNo(QStringLiteral("Live-Ergebnisse beenden?\nJa: der Server wird beendet.\nNein: die "
                                      "Ergebnisse bleiben unter ") +
                       address + QObject::tr(" erreichbar."))) {
    stopLive();
    statusLive->setText(QObject::tr("Live-Ergebnisse beendet"));
  } else {
    statusLive->setText(QObject::tr("Live: ") + address + QObject::tr(" (läuft weiter)"));
  }
}

void TTRGMain::Private::closeLiveWindows() {
  for (TTRGLiveErgebnisse* window : q.findChildren<TTRGLiveErgebnisse*>()) {
    window->closeQuietly();
  }
}

// After "Öffnen" the server goes on at the same address with the regatta
// now open.
void TTRGMain::Private::followOpenFile() {
  if (!live || QFileInfo(live->regattaFile()) == QFileInfo(store->filename())) {
    return;
  }
  core::LiveServerOptions options;
  options.regattaFile = store->filename();
  options.language = core::ReadListLanguage(trgIni);
  options.port = live->port();
  live.reset();
  live = std::make_unique<core::LiveServer>(options);
  if (!live->start()) {
    dialogs.error(QObject::tr("Live-Ergebnisse können nicht starten: ") + live->error());
    stopLive();
  }
}

void TTRGMain::Private::stopLive() {
  live.reset();
  liveAction->setChecked(false);
  statusLive->clear();
  closeLiveWindows();
}

}  // namespace trg::gui
