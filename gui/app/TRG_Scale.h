// The font-size window: a slider of five sizes, previewed on its caption.
#pragma once

#include <QDialog>

#include <memory>

namespace trg::gui {

class TTRGScale final : public QDialog {
  Q_OBJECT

 public:
  // `startSize` as from core::FontSizeForScaleWindow.
  explicit TTRGScale(int startSize, QWidget* parent = nullptr);
  ~TTRGScale() override;

  // The size of the slider's position.
  int fontSize() const;

 private:
  struct Controls;
  std::unique_ptr<Controls> ui;
};

}  // namespace trg::gui
