// `TTRGORCCourseSpez` ("ORC Spez"): the ORC club course settings of
// each ORC club group and race: handicap kind, method, wind range and the
// course length per mark, copied to other groups and races; a view of every
// group's races. Every change is stored at once (core/courses/course_settings.h).
#pragma once

#include "gui/base/window_services.h"

#include <QWidget>

#include <memory>

namespace trg::gui {

using ORCCourseSpezContext = WindowServices;

class TTRGORCCourseSpez final : public QWidget {
  Q_OBJECT

 public:
  explicit TTRGORCCourseSpez(ORCCourseSpezContext context, QWidget* parent = nullptr);
  ~TTRGORCCourseSpez() override;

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
  void store(QStringView key, const QString& value);
  void copy();
  void fillView();
  QString groupId() const;
  int race() const;

  ORCCourseSpezContext context_;
  std::unique_ptr<Controls> ui;
  bool loading_ = false;
};

}  // namespace trg::gui
