#include "gui/courses/course_pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <vector>

namespace trg::gui {
namespace {

// Positions in a unit square, wind from the top: the start and finish line
// at the bottom, the windward mark at the top.
struct Mark {
  QPointF at;
  QString name;
};

struct Course {
  std::vector<Mark> marks;
  std::vector<QPointF> route;  // the marks in the order sailed
  // Each leg's track drawn this far to the side (pixels), so that a leg
  // sailed twice shows twice; one more than the route for the finish.
  std::vector<double> sides;
};

Course courseOf(StandardCourse course) {
  const QPointF windward(0.5, 0.1);
  if (course == StandardCourse::UpDown123) {
    const QPointF leeward(0.5, 0.7);
    return {{{windward, QStringLiteral("1, 3")}, {leeward, QStringLiteral("2")}},
            {windward, leeward, windward},
            {-24, 24, -10, 10}};
  }
  const QPointF wing(0.15, 0.45);
  const QPointF leeward(0.5, 0.8);
  return {{{windward, QStringLiteral("1")}, {wing, QStringLiteral("2")}, {leeward, QStringLiteral("3")}},
          {windward, wing, leeward},
          {-12, 0, 0, 12}};
}

// An arrow from `from` that stops `shortBy` pixels before `to` (outside a mark).
constexpr double kMarkRadius = 8;

void arrow(QPainter& painter, QPointF from, QPointF to, double shortBy = 0) {
  const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
  to -= QPointF(shortBy * std::cos(angle), shortBy * std::sin(angle));
  painter.drawLine(from, to);
  constexpr double kHead = 10;
  constexpr double kSpread = 0.45;
  QPainterPath head(to);
  head.lineTo(to - QPointF(kHead * std::cos(angle - kSpread), kHead * std::sin(angle - kSpread)));
  head.lineTo(to - QPointF(kHead * std::cos(angle + kSpread), kHead * std::sin(angle + kSpread)));
  head.closeSubpath();
  painter.fillPath(head, painter.pen().color());
}

}  // namespace

CoursePicture::CoursePicture(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("coursePicture"));
  setMinimumSize(240, 260);
}

void CoursePicture::show(StandardCourse course) {
  course_ = course;
  update();
}

void CoursePicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), QColor(214, 234, 248));
  const QRectF area = QRectF(rect()).adjusted(30, 30, -30, -30);
  const auto place = [&](QPointF unit) {
    return QPointF(area.left() + unit.x() * area.width(), area.top() + unit.y() * area.height());
  };
  // The wind, from the top.
  painter.setPen(QPen(QColor(60, 60, 60), 2));
  arrow(painter, QPointF(area.right() - 10, area.top() - 20), QPointF(area.right() - 10, area.top() + 30));
  painter.drawText(QPointF(area.right() - 60, area.top() + 8), QObject::tr("Wind"));
  // The start and finish line between the committee boat and its pin.
  const QPointF pin = place({0.3, 0.95});
  const QPointF committee = place({0.7, 0.95});
  painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
  painter.drawLine(pin, committee);
  painter.setPen(Qt::black);
  painter.drawText(committee + QPointF(8, 4), QObject::tr("Start / Ziel"));
  // The legs in order, from the middle of the line round every mark and back.
  const Course shown = courseOf(course_);
  painter.setPen(QPen(QColor(0, 90, 160), 2));
  QPointF from = place({0.5, 0.95});
  for (std::size_t i = 0; i <= shown.route.size(); ++i) {
    const QPointF shift(shown.sides[i], 0);
    const QPointF to = i < shown.route.size() ? place(shown.route[i]) : place({0.5, 0.95});
    arrow(painter, from + shift, to + shift, i < shown.route.size() ? kMarkRadius + 3 : 0);
    from = to;
  }
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(QColor(255, 170, 0));
  for (const Mark& mark : shown.marks) {
    const QPointF centre = place(mark.at);
    painter.drawEllipse(centre, kMarkRadius, kMarkRadius);
    painter.drawText(centre + QPointF(32, 5), mark.name);
  }
}

}  // namespace trg::gui
