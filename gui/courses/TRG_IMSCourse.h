// `TTRGIMSCourseSpez` ("ORCint"): the ORCint course settings of each
// ORCint group and race: the handicap kind and method, wind, scratch boat,
// the course length per mark or a constructed course of legs, copied to
// other groups and races; a view of every group's races. Every change is
// stored at once (gui/courses/course_settings_frame.h).
#pragma once

#include "gui/courses/course_settings_frame.h"

namespace trg::gui {

class CourseGridTable;

// The constructed course's legs and their commands beside the fields.
class TTRGIMSCourseSpez final : public CourseSettingsFrame {
  Q_OBJECT

 public:
  explicit TTRGIMSCourseSpez(WindowServices services, QWidget* parent = nullptr);

 private:
  void build();
  void buildLegs();
  void showCourseSettings() override;
  void showStoredCourse();
  void showFields() override;
  void storeKind();
  void storeMethod();
  void storeLegCount(int legs);
  void storeGrid();
  void copyTo(const core::CourseCopyTargets& targets) override;
  QStringList viewRow(const QString& groupId, int race) const override;

  QComboBox* kind_ = nullptr;
  QComboBox* method_ = nullptr;
  QComboBox* scratchBoat_ = nullptr;
  QComboBox* windRange_ = nullptr;
  QComboBox* windSpeed_ = nullptr;
  QWidget* legsPanel_ = nullptr;
  QSpinBox* legs_ = nullptr;
  CourseGridTable* grid_ = nullptr;
};

}  // namespace trg::gui
