#include "gui/base/window_helpers.h"

#include "core/app/window_geometry.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPointer>
#include <QTableView>

#include <algorithm>
#include <vector>

namespace trg::gui {
namespace {

constexpr char kNormalGeometry[] = "trgNormalGeometry";

// A tool bar too narrow for its captions: no less padding and no smaller font than these.
constexpr int kToolButtonMinimumPadding = 16;
constexpr int kToolBarSmallestFont = 9;
// What the bar needs beyond its buttons: handle, separators, margins.
constexpr int kToolBarReserve = 60;

bool MinimisedOrMaximised(const QWidget& frame) {
  return (frame.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) != 0;
}

// An MDI frame has no normal geometry of its own to ask for once minimised
// or maximised: it is kept here from every move and resize in between.
class NormalGeometryKeeper final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
      auto* frame = static_cast<QWidget*>(watched);
      if (!MinimisedOrMaximised(*frame)) {
        frame->setProperty(kNormalGeometry, frame->geometry());
      }
    }
    return false;
  }
};

// From the first restore on: the geometry SaveWindowGeometry stores.
void KeepNormalGeometry(QWidget& frame) {
  if (frame.isWindow() || frame.property(kNormalGeometry).isValid()) {
    return;
  }
  frame.installEventFilter(new NormalGeometryKeeper(&frame));
  frame.setProperty(kNormalGeometry, frame.geometry());
}

// The geometry the window has when neither minimised nor maximised.
QRect NormalGeometry(const QWidget& frame) {
  if (!MinimisedOrMaximised(frame)) {
    return frame.geometry();
  }
  if (frame.isWindow()) {
    return frame.normalGeometry();
  }
  const QRect kept = frame.property(kNormalGeometry).toRect();
  return kept.isValid() ? kept : frame.geometry();
}

// Fits a frame to its window once the window's layout settles after a
// change, when the window then needs more than the frame gives it.
class FrameFitter final : public QObject {
 public:
  FrameFitter(QMdiSubWindow& frame, QMdiArea& area) : QObject(&frame), frame_(frame), area_(&area) {}

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::LayoutRequest && !pending_) {
      pending_ = true;
      QMetaObject::invokeMethod(
          this, [this] { fit(); }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  void fit() {
    pending_ = false;
    const QWidget* window = frame_.widget();
    if (area_ == nullptr || window == nullptr || MinimisedOrMaximised(frame_)) {
      return;
    }
    const QSize needed = window->minimumSizeHint() + (frame_.size() - window->size());
    if (needed.width() > frame_.width() || needed.height() > frame_.height()) {
      FitIntoArea(frame_, area_->viewport()->rect());
    }
  }

  QMdiSubWindow& frame_;
  QPointer<QMdiArea> area_;
  bool pending_ = false;
};

// Room for the header's margins and sort mark beside a caption.
constexpr int kCaptionPadding = 16;

// The columns of `table` whose width is set (not fitted to their contents
// or stretched) keep their share of the text after a change of font from
// one `charWidth` wide; none is narrower than its caption.
void ScaleColumns(QTableView& table, int charWidth) {
  QHeaderView& header = *table.horizontalHeader();
  const int now = table.fontMetrics().averageCharWidth();
  if (charWidth <= 0 || now <= 0) {
    return;
  }
  const auto scaled = [&](int width) { return (width * now + charWidth / 2) / charWidth; };
  header.setDefaultSectionSize(std::max(header.minimumSectionSize(), scaled(header.defaultSectionSize())));
  for (int column = 0; column < header.count(); ++column) {
    const QHeaderView::ResizeMode mode = header.sectionResizeMode(column);
    if (header.isSectionHidden(column) || (mode != QHeaderView::Interactive && mode != QHeaderView::Fixed)) {
      continue;
    }
    header.resizeSection(column, std::max(scaled(header.sectionSize(column)), CaptionWidth(table, column)));
  }
}

}  // namespace

int CaptionWidth(const QTableView& table, int column) {
  const QString caption = table.model() != nullptr
                              ? table.model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString()
                              : QString();
  return caption.isEmpty() ? 0 : table.horizontalHeader()->fontMetrics().horizontalAdvance(caption) + kCaptionPadding;
}

int WidthInFont(const QWidget& widget, int width) {
  const int usual = QFontMetrics(QApplication::font()).averageCharWidth();
  return usual > 0 ? (width * widget.fontMetrics().averageCharWidth() + usual / 2) / usual : width;
}

void ApplyFontSize(QWidget& window, int pointSize) {
  // Column widths are set in pixels for the font a table was built in.
  const QList<QTableView*> tables = window.findChildren<QTableView*>();
  std::vector<int> charWidths;
  charWidths.reserve(static_cast<std::size_t>(tables.size()));
  for (const QTableView* table : tables) {
    charWidths.push_back(table->fontMetrics().averageCharWidth());
  }
  QFont font = window.font();
  font.setPointSize(pointSize);
  window.setFont(font);
  // A header not shown yet misses the font its table passes on (Qt 6.4);
  // told to take its table's font, it does.
  for (QHeaderView* header : window.findChildren<QHeaderView*>()) {
    header->setFont(QFont());
  }
  for (qsizetype i = 0; i < tables.size(); ++i) {
    ScaleColumns(*tables[i], charWidths[static_cast<std::size_t>(i)]);
  }
  // A combo box keeps the least width it measured in its first font, and a
  // layout short of room cuts its text to that; a style change makes it
  // measure again.
  for (QComboBox* combo : window.findChildren<QComboBox*>()) {
    QEvent restyled(QEvent::StyleChange);
    QCoreApplication::sendEvent(combo, &restyled);
  }
}

QWidget& FrameOf(QWidget& window) {
  auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget());
  return frame != nullptr ? *frame : window;
}

void KeepFrameFitted(QMdiSubWindow& frame, QMdiArea& area) {
  if (QWidget* window = frame.widget()) {
    window->installEventFilter(new FrameFitter(frame, area));
  }
}

void FitIntoArea(QWidget& frame, const QRect& area, AreaFit fit) {
  // A new font reaches the layouts' sizes only through their pending requests.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  QSize needed = frame.minimumSizeHint();
  QSize preferred = frame.sizeHint();
  // A minimum a window sets for itself at the usual font may be below what
  // its controls need at a large one.
  if (const auto* mdiFrame = qobject_cast<const QMdiSubWindow*>(&frame); mdiFrame && mdiFrame->widget()) {
    const QSize decoration = frame.size() - mdiFrame->widget()->size();
    needed = needed.expandedTo(mdiFrame->widget()->minimumSizeHint() + decoration);
    preferred = preferred.expandedTo(mdiFrame->widget()->sizeHint() + decoration);
  }
  QSize size = frame.size().boundedTo(area.size());
  if (fit == AreaFit::GrowToPreferred) {
    size = size.expandedTo(preferred.boundedTo(area.size()));
  }
  size = size.expandedTo(needed);
  frame.resize(size);
  const int left = std::clamp(frame.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width()));
  const int top = std::clamp(frame.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()));
  frame.move(left, top);
}

void FitToolBar(QToolBar& bar, const QFont& font, int width, int padding) {
  QList<QAction*> shown;
  for (QAction* action : bar.actions()) {
    if (bar.widgetForAction(action) != nullptr && !action->isSeparator() && action->isVisible()) {
      shown.append(action);
    }
  }
  if (shown.isEmpty()) {
    return;
  }
  const auto captionsWidth = [&](const QFont& candidate) {
    const QFontMetrics metrics(candidate);
    int sum = 0;
    for (const QAction* action : shown) {
      sum += metrics.horizontalAdvance(action->text()) + kToolButtonMinimumPadding;
    }
    return sum;
  };
  const int available = width - kToolBarReserve;
  QFont barFont = font;
  while (barFont.pointSize() > kToolBarSmallestFont && captionsWidth(barFont) > available) {
    barFont.setPointSize(barFont.pointSize() - 1);
  }
  bar.setFont(barFont);
  const int spare = std::max(0, available - captionsWidth(barFont));
  const int fitted = std::min(padding, kToolButtonMinimumPadding + spare / static_cast<int>(shown.size()));
  const QFontMetrics metrics(barFont);
  for (QAction* action : shown) {
    bar.widgetForAction(action)->setMinimumWidth(metrics.horizontalAdvance(action->text()) + fitted);
  }
}

bool FollowActivation(QWidget& window, const std::function<void()>& activated,
                      const std::function<void()>& deactivated) {
  auto* frame = qobject_cast<QMdiSubWindow*>(&FrameOf(window));
  if (frame == nullptr || frame->property("trgFollowsActivation").toBool()) {
    return false;
  }
  frame->setProperty("trgFollowsActivation", true);
  QObject::connect(frame, &QMdiSubWindow::windowStateChanged, &window,
                   [activated, deactivated](Qt::WindowStates before, Qt::WindowStates now) {
                     if (now.testFlag(Qt::WindowActive) && !before.testFlag(Qt::WindowActive)) {
                       activated();
                     } else if (before.testFlag(Qt::WindowActive) && !now.testFlag(Qt::WindowActive)) {
                       deactivated();
                     }
                   });
  return true;
}

void SaveWindowGeometry(const core::IniFile& trgIni, QWidget& window, const QString& componentName) {
  const QRect rect = NormalGeometry(FrameOf(window));
  const core::WindowGeometry geometry{rect.height(), rect.width(), rect.left(), rect.top(), window.font().pointSize()};
  // Losing a window position is not worth interrupting the user for.
  if (const auto error = core::WriteWindowGeometry(trgIni, componentName, geometry)) {
    qWarning().noquote() << *error;
  }
}

void RestoreWindowGeometry(const core::IniFile& trgIni, QWidget& window, const QString& componentName,
                           const QRect& workArea) {
  QWidget& frame = FrameOf(window);
  const QRect rect = frame.geometry();
  const core::WindowGeometry current{rect.height(), rect.width(), rect.left(), rect.top(), window.font().pointSize()};
  const QSize minimum = frame.minimumSize().expandedTo(frame.minimumSizeHint());
  const core::WindowGeometry stored = core::IgnoreBelowMinimum(core::ReadWindowGeometry(trgIni, componentName, current),
                                                               current, minimum.width(), minimum.height());
  const core::WindowGeometry fitted = core::FitToWorkArea(stored, workArea);
  frame.setGeometry(fitted.left, fitted.top, fitted.width, fitted.height);
  KeepNormalGeometry(frame);
  if (fitted.fontSize > 0) {
    ApplyFontSize(window, fitted.fontSize);
  }
}

}  // namespace trg::gui
