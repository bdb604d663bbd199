// `Ttrg_Spez_DHYST` (the race window's "YS"): the yardstick course
// settings of each yardstick and B.A.Z. group and race: time-on-time or
// time-on-distance, the sea-mile factor and the course length per mark.
// Every change is stored at once (gui/courses/course_settings_frame.h).
#pragma once

#include "gui/courses/course_settings_frame.h"

class QLineEdit;
class QPlainTextEdit;

namespace trg::gui {

// B.A.Z. groups keep the yardstick keys here.
class Ttrg_Spez_DHYST final : public CourseSettingsFrame {
  Q_OBJECT

 public:
  explicit Ttrg_Spez_DHYST(WindowServices services, QWidget* parent = nullptr);

 private:
  QStringList courseGroups() const override;
  void showCourseSettings() override;
  void showFields() override;

  QComboBox* method_ = nullptr;
  QLineEdit* factor_ = nullptr;
  QPlainTextEdit* note_ = nullptr;
};

}  // namespace trg::gui
