// `TTRGGPSBerechnung` ("GPS Berechnung"): a course calculator that turns the
// legs of a course into its mark positions and back, rotates and scales it,
// and saves and loads course files. It keeps its course in its grid and in
// the program folder's last course file, never in the regatta
// (core/courses/course_grid.h).
#pragma once

#include "gui/base/window_services.h"

#include <QWidget>

#include <memory>

namespace trg::gui {

using GPSBerechnungContext = WindowServices;

class TTRGGPSBerechnung final : public QWidget {
  Q_OBJECT

 public:
  explicit TTRGGPSBerechnung(GPSBerechnungContext context, QWidget* parent = nullptr);
  ~TTRGGPSBerechnung() override;

  // Nothing of the regatta to show again.
  void reload() {}

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  struct Controls;
  void build();
  void showTotal();

  GPSBerechnungContext context_;
  std::unique_ptr<Controls> ui;
};

}  // namespace trg::gui
