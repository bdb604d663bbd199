/*
 * Builds a frameless splash window showing the program title and version as a heading, a "Loading"
 * label and a busy progress bar. The window is sized to its content and centred on its screen.
 */
#include "gui/app/trg_splashscreen.h"

#include "core/app/main_window_view.h"

#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace trg::gui {

TSplashScreen::TSplashScreen(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setWindowTitle(QObject::tr("Tallvo Regatta Scoring"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(32, 24, 32, 24);
  auto* text = new QLabel(
      QStringLiteral("<h2>%1</h2>%2").arg(QLatin1String(core::kProgramTitle), QLatin1String(core::kProgramVersion)),
      this);
  text->setAlignment(Qt::AlignCenter);
  auto* progress = new QProgressBar(this);
  progress->setRange(0, 0);  // busy: the start has no measurable steps
  progress->setFormat(QStringLiteral("Loading"));
  progress->setTextVisible(true);
  layout->addWidget(text);
  layout->addWidget(new QLabel(QObject::tr("Loading"), this));
  layout->addWidget(progress);
  adjustSize();
  // `adjustSize` must run first so `rect()` has its final size. For example, an available area of
  // 1920x1040 at 0,0 has centre (959,519), and a 400x200 window has centre (199,99), so the window
  // moves to (760,420).
  move(screen()->availableGeometry().center() - rect().center());
}

}  // namespace trg::gui
