// `TTRGORCCourseSpez` ("ORC Spez"): the ORC club course settings of
// each ORC club group and race: handicap kind, method, wind range and the
// course length per mark, copied to other groups and races; a view of every
// group's races. Every change is stored at once
// (gui/courses/course_settings_frame.h).
#pragma once

#include "gui/courses/course_settings_frame.h"

namespace trg::gui {

class TTRGORCCourseSpez final : public CourseSettingsFrame {
  Q_OBJECT

 public:
  explicit TTRGORCCourseSpez(WindowServices services, QWidget* parent = nullptr);

 private:
  void copyTo(const core::CourseCopyTargets& targets) override;
  void showCourseSettings() override;
  void showFields() override;
  QStringList viewRow(const QString& groupId, int race) const override;

  QComboBox* kind_ = nullptr;
  QComboBox* method_ = nullptr;
  QComboBox* windRange_ = nullptr;
};

}  // namespace trg::gui
