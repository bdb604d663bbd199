// "Live-Ergebnisse": the addresses at which phones and the club-house screen
// reach the live results, and a QR code of the first one. The main window
// owns the server (core/live/live_server.h); this window only shows where
// it is and offers to end it.
#pragma once

#include <QDialog>
#include <QImage>
#include <QStringList>

namespace trg::gui {

class TTRGLiveErgebnisse : public QDialog {
  Q_OBJECT

 public:
  TTRGLiveErgebnisse(const QStringList& addresses, QWidget* parent = nullptr);

  // The QR code of `text`, `scale` pixels a module, with the quiet zone of
  // four modules that scanners need; a null image when it cannot be encoded.
  static QImage QrImage(const QString& text, int scale);

 Q_SIGNALS:
  void stopRequested();
};

}  // namespace trg::gui
