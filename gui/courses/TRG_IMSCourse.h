// `TTRGIMSCourseSpez` ("ORCint"): the ORCint course settings of each
// ORCint group and race: the handicap kind and method, wind, scratch boat,
// the course length per mark or a constructed course of legs, copied to
// other groups and races; a view of every group's races. Every change is
// stored at once (core/courses/course_settings.h).
#pragma once

#include "gui/base/window_services.h"

#include <QWidget>

#include <memory>

namespace trg::gui {

using IMSCourseSpezContext = WindowServices;

class TTRGIMSCourseSpez final : public QWidget {
  Q_OBJECT

 public:
  explicit TTRGIMSCourseSpez(IMSCourseSpezContext context, QWidget* parent = nullptr);
  ~TTRGIMSCourseSpez() override;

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
  void storeSetting(QStringView key, const QString& value);
  void storeKind();
  void storeMethod();
  void storeLength();
  void storeLegCount(int legs);
  void storeGrid();
  void copy();
  void fillView();
  void viewChosen(int row);
  QString groupId() const;
  int race() const;
  bool storing() const;

  IMSCourseSpezContext context_;
  std::unique_ptr<Controls> ui;
  bool loading_ = false;
};

}  // namespace trg::gui
