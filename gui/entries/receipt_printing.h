// The browser of the entry editor in which receipts and waivers are loaded
// and printed, made on the first print.
#pragma once

#include <QPrinter>
#include <QString>

class QWebEngineView;
class QWidget;

namespace trg::gui {

class ReceiptPrinter {
 public:
  explicit ReceiptPrinter(QWidget& window);

  // Loads the filled page and prints it: at once on the default printer
  // when `withoutPreview`, else through the print preview.
  void print(const QString& pageFile, bool withoutPreview);

 private:
  QWidget& window_;
  QWebEngineView* WebBrowserDialog = nullptr;  // a hidden child of the window
  QPrinter printer_{QPrinter::HighResolution};
};

}  // namespace trg::gui
