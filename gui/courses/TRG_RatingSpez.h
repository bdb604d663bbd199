// `TTRGRatingSpez` ("YS Spez", "DH Spez", "CAT Spez", "IRC Spez"): the
// calculation kind of each group and race of the methods no course window
// serves: the IRC, Danish handicap, B.A.Z. and ORCint calculation kinds, the
// Danish course length per mark and the Catstick wind periods. Every change
// is stored at once (gui/courses/course_settings_frame.h).
#pragma once

#include "gui/courses/course_settings_frame.h"

#include <optional>

class QLabel;
class QTableWidget;

namespace trg::gui {

// One group's kind at a time, by its scoring method.
class TTRGRatingSpez final : public CourseSettingsFrame {
  Q_OBJECT

 public:
  explicit TTRGRatingSpez(WindowServices services, QWidget* parent = nullptr);

  // Selects the first group of `kind`'s method.
  void select(core::RatingKind kind);

 private:
  QStringList courseGroups() const override;
  void listed() override;
  std::optional<core::RatingSetting> setting() const;
  // The selected group's kind.
  core::CourseKind courseKind() const override;
  void showCourseSettings() override;
  void showPeriods(const std::vector<core::CatstickPeriod>& periods);
  void storePeriods();
  void showFields() override;

  QLabel* method_ = nullptr;
  QComboBox* kind_ = nullptr;
  QSpinBox* periodCount_ = nullptr;
  QTableWidget* periods_ = nullptr;
};

}  // namespace trg::gui
