// The two standard courses of the GPS window's "Kurse" tab, drawn: the
// marks, the legs between them in order, the start and finish line and the
// wind.
#pragma once

#include <QWidget>

namespace trg::gui {

enum class StandardCourse { UpDown123, Triangle123 };

class CoursePicture final : public QWidget {
  Q_OBJECT

 public:
  explicit CoursePicture(QWidget* parent);
  void show(StandardCourse course);
  StandardCourse course() const { return course_; }
  QSize sizeHint() const override { return {320, 360}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  StandardCourse course_ = StandardCourse::UpDown123;
};

}  // namespace trg::gui
