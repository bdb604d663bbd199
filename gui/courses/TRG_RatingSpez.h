// `TTRGRatingSpez` ("YS Spez", "DH Spez", "CAT Spez", "IRC Spez"): the
// calculation kind of each group and race of the methods no course window
// serves: the IRC, Danish handicap, B.A.Z. and ORCint calculation kinds, the
// Danish course length per mark and the Catstick wind periods. Every change
// is stored at once (core/courses/course_settings.h).
#pragma once

#include "core/courses/course_settings.h"
#include "gui/base/window_services.h"

#include <QWidget>

#include <memory>

namespace trg::gui {

using RatingSpezContext = WindowServices;

class TTRGRatingSpez final : public QWidget {
  Q_OBJECT

 public:
  explicit TTRGRatingSpez(RatingSpezContext context, QWidget* parent = nullptr);
  ~TTRGRatingSpez() override;

  // Fills the lists again; done on every activation.
  void reload();
  // Selects the first group of `kind`'s method.
  void select(core::RatingKind kind);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  struct Controls;
  void build();
  void showCourseSettings();
  void showFields();
  void showPeriods(const std::vector<core::CatstickPeriod>& periods);
  void storePeriods();
  QString groupId() const;
  int race() const;

  RatingSpezContext context_;
  std::unique_ptr<Controls> ui;
  bool loading_ = false;
};

}  // namespace trg::gui
