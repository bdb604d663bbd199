// The file split window: a new regatta file with the entries of one scoring
// group only (core/app/file_split.h). A child window of the main window.
#pragma once

#include "gui/base/window_services.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace trg::gui {

struct FileSplitContext : WindowServices {
  // The main window's way of leaving the current file for another.
  std::function<bool(const QString&)> openRegattaFile;
};

class TTRGFileSplit final : public QWidget {
  Q_OBJECT

 public:
  explicit TTRGFileSplit(FileSplitContext context, QWidget* parent = nullptr);
  ~TTRGFileSplit() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void TestlaufClick();
  void StartSplitClick();
  QString chosenGroup() const;
  QString target() const;

  struct Controls;
  std::unique_ptr<Controls> ui;
  FileSplitContext context_;
  QStringList groupIds_;  // the groups listed, in list order
  QString NewPath;
};

}  // namespace trg::gui
