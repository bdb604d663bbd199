// `TTRGView`: the list window. Its controls select a list and how its page
// looks (core/lists/list_view_settings.h); refreshing builds the list in
// core, writes the page file into the program folder and shows it in the
// embedded browser, which prints, previews and saves it. The main window
// opens a new one for every "Listen" command.
#pragma once

#include "gui/lists/list_window_context.h"

#include <QWidget>

#include <memory>

class QMdiArea;
class QPrinter;

namespace trg::gui {

class TTRGView final : public QWidget {
  Q_OBJECT

 public:
  explicit TTRGView(const ListWindowContext& context, QWidget* parent = nullptr);
  ~TTRGView() override;

  // The page file of the list shown last; empty before the first list.
  QString pageFileName() const;

  // Prints the page shown as PDF, its text kept as text: into the printer's
  // output file when it prints to a file, else through the print system
  // ("lp"). printFinished follows once it is done.
  void printTo(QPrinter& printer);

 Q_SIGNALS:
  // The browser has loaded the page file (or failed to).
  void pageShown(bool ok);
  void printFinished(bool ok);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  class Private;
  std::unique_ptr<Private> d;
};

// Opens a new list window in `area`: at the left edge with the area's full
// width, then where it was last closed (kept in trg.ini), in `fontSize`.
TTRGView* OpenListWindow(QMdiArea& area, const ListWindowContext& context, int fontSize);

}  // namespace trg::gui
