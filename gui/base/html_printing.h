// Printing a page shown in an embedded browser: loading a page file and
// waiting for it, printing and waiting for the print, and the print preview
// (which paints synchronously while the browser prints asynchronously).
#pragma once

#include <QString>

class QPrinter;
class QWebEngineView;
class QWidget;

namespace trg::gui {

// Loads the local file into `view` and returns once it is loaded; false
// when it could not be.
bool LoadPageAndWait(QWebEngineView& view, const QString& file);

// Prints the page of `view` on `printer` and returns once it is printed.
bool PrintPageAndWait(QWebEngineView& view, QPrinter& printer);

// The print preview of the page of `view`; the user prints from there.
void PreviewPage(QWebEngineView& view, QPrinter& printer, QWidget* parent);

}  // namespace trg::gui
