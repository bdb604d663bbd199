// "Ergebnis-Website": the live results as a static website in a folder that
// any web host or CDN serves (core/live/site_publisher.h), written once or
// after each change of the regatta, with a command run after each update.
// The folder and the command are kept in trg.ini for the regatta file
// (core/live/site_settings.h). An update runs beside the window, so that a
// slow upload never holds the program.
#pragma once

#include "gui/base/window_services.h"

#include <QWidget>

#include <memory>

namespace trg::gui {

class TTRGErgebnisWebsite : public QWidget {
  Q_OBJECT

 public:
  explicit TTRGErgebnisWebsite(const WindowServices& services, QWidget* parent = nullptr);
  ~TTRGErgebnisWebsite() override;  // waits for an update on its way

 private:
  struct Private;
  std::unique_ptr<Private> d;
};

}  // namespace trg::gui
