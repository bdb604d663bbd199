// The window shown while the program starts.
#pragma once

#include <QWidget>

namespace trg::gui {

class TSplashScreen final : public QWidget {
  Q_OBJECT

 public:
  explicit TSplashScreen(QWidget* parent = nullptr);
};

}  // namespace trg::gui
