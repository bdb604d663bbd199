// "Live-Ergebnisse": the addresses at which phones and the club-house screen
// reach the live results, and a QR code of the first one. The main window
// owns the server (core/live/live_server.h); this window only shows where
// it is and offers to end it. An ordinary child window: closed with its ×,
// it lets the main window ask whether the server stops.
#pragma once

#include <QImage>
#include <QStringList>
#include <QWidget>

namespace trg::gui {

class TTRGLiveErgebnisse : public QWidget {
  Q_OBJECT

 public:
  TTRGLiveErgebnisse(const QStringList& addresses, QWidget* parent = nullptr);

  // The QR code of `text`, `scale` pixels a module, with the quiet zone of
  // four modules that scanners need; a null image when it cannot be encoded.
  static QImage QrImage(const QString& text, int scale);

  // Closes without `closedByUser`: the server has stopped, or the main
  // window closes all its windows.
  void closeQuietly();
  // Closed or on its way out: no longer the window of a running server.
  bool isClosing() const { return quiet_; }

 Q_SIGNALS:
  void stopRequested();
  // Closed by the user (×) while the server may still run.
  void closedByUser();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  bool quiet_ = false;
};

}  // namespace trg::gui
