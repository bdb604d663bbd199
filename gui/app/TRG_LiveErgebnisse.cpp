/*
 * Builds the live-results window: the server's addresses as links, a board link made from the
 * first address and a QR code of that address. The "beenden" button only emits `stopRequested`.
 * `closeQuietly` sets `quiet_` before closing the frame, so `closeEvent` emits `closedByUser` only
 * when the user closes the window.
 */
#include "gui/app/TRG_LiveErgebnisse.h"

#include "core/live/qr_code.h"
#include "gui/base/window_helpers.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace trg::gui {
namespace {

// Blank border on each side, in modules.
constexpr int kQuietZone = 4;
constexpr int kModulePixels = 8;

}  // namespace

QImage TTRGLiveErgebnisse::QrImage(const QString& text, int scale) {
  const core::QrCode code = core::EncodeQrCode(text);
  // A size of 0 means the text could not be encoded; the caller gets a null image.
  if (code.size == 0) {
    return {};
  }
  // For example, a code of 21 modules at scale 8 gives (21 + 2 × 4) × 8 = 232 pixels a side.
  const int side = (code.size + 2 * kQuietZone) * scale;
  QImage image(side, side, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  for (int y = 0; y < code.size; ++y) {
    for (int x = 0; x < code.size; ++x) {
      if (code.isDark(x, y)) {
        painter.fillRect((x + kQuietZone) * scale, (y + kQuietZone) * scale, scale, scale, Qt::black);
      }
    }
  }
  return image;
}

TTRGLiveErgebnisse::TTRGLiveErgebnisse(const QStringList& addresses, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TRGLiveErgebnisse"));
  setWindowTitle(QObject::tr("Live-Ergebnisse"));
  auto* layout = new QVBoxLayout(this);
  auto* intro = new QLabel(QStringLiteral("Die Ergebnisse sind im Netz des Clubs zu sehen, solange diese Regatta "
                                          "offen ist. Im selben WLAN mit dem Handy scannen oder eintippen:"),
                           this);
  intro->setWordWrap(true);
  layout->addWidget(intro);
  auto* list = new QLabel(this);
  list->setObjectName(QStringLiteral("addresses"));
  QStringList links;
  for (const QString& address : addresses) {
    links.append(QStringLiteral("<a href=\"%1\">%1</a>").arg(address.toHtmlEscaped()));
  }
  // Each address is HTML-escaped before it goes into the link; the board link is the first address
  // with "board" appended, shown only when there is an address.
  list->setText(links.join(QStringLiteral("<br>")) +
                (addresses.isEmpty() ? QString()
                                     : QObject::tr("<br><br>Anzeigetafel im Clubhaus: <a href=\"%1board\">%1board</a>")
                                           .arg(addresses.front().toHtmlEscaped())));
  list->setTextInteractionFlags(Qt::TextBrowserInteraction);
  list->setOpenExternalLinks(true);
  layout->addWidget(list);
  auto* code = new QLabel(this);
  code->setObjectName(QStringLiteral("qrCode"));
  // With no address the label stays empty.
  if (!addresses.isEmpty()) {
    code->setPixmap(QPixmap::fromImage(QrImage(addresses.front(), kModulePixels)));
  }
  layout->addWidget(code, 0, Qt::AlignHCenter);
  auto* stop = new QPushButton(QObject::tr("Live-Ergebnisse beenden"), this);
  stop->setObjectName(QStringLiteral("stop"));
  connect(stop, &QPushButton::clicked, this, [this] { Q_EMIT stopRequested(); });
  layout->addWidget(stop);
}

void TTRGLiveErgebnisse::closeQuietly() {
  quiet_ = true;
  FrameOf(*this).close();
}

void TTRGLiveErgebnisse::closeEvent(QCloseEvent* event) {
  // The close is always accepted; setting `quiet_` makes `closedByUser` fire at most once and
  // makes `isClosing` true from then on.
  event->accept();
  if (!quiet_) {
    quiet_ = true;
    Q_EMIT closedByUser();
  }
}

}  // namespace trg::gui
