// `Ttrg_Spez_DHYST` (the race window's "YS"): the yardstick course
// settings of each yardstick and B.A.Z. group and race: time-on-time or
// time-on-distance, the sea-mile factor and the course length per mark.
// Every change is stored at once (core/courses/course_settings.h).
#pragma once

#include "gui/base/window_services.h"

#include <QWidget>

#include <memory>

namespace trg::gui {

using SpezDHYSTContext = WindowServices;

class Ttrg_Spez_DHYST final : public QWidget {
  Q_OBJECT

 public:
  explicit Ttrg_Spez_DHYST(SpezDHYSTContext context, QWidget* parent = nullptr);
  ~Ttrg_Spez_DHYST() override;

  // Fills the lists again and shows the selected group's race; done on
  // every activation.
  void reload();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  struct Controls;
  void build();
  void showCourseSettings();
  void showFields();
  QString groupId() const;
  int race() const;

  SpezDHYSTContext context_;
  std::unique_ptr<Controls> ui;
  bool loading_ = false;
};

}  // namespace trg::gui
