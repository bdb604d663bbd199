// A list as the list window prints it, as a PDF, for trg-cli: the page as
// printed (PrintRendition; scratch sheets sheet by sheet) through the same
// web engine. The engine lives in a module of its own (lib/trg/libtrg-pdf.so,
// from gui/pdf_module/) that is loaded only when a PDF is asked for: linked,
// Qt Gui and the web engine would load at every call of the CLI. The web
// engine needs a GUI application object, so the module makes the program's
// one (on the offscreen platform: no display needed).
#pragma once

#include "core/base/services.h"
#include "core/lists/list_request.h"
#include "core/lists/pdf_module.h"
#include "core/store/race_file.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <memory>

namespace trg::core {

// The application object of a program that is to print: the module's, or
// nullptr when it cannot be loaded, with the reason in `error`.
std::unique_ptr<QCoreApplication> MakePrintingApplication(int& argc, char** argv, QString& error);

struct ListPdfResult {
  ListFileResult list;  // the page as built; `written` once every PDF is
  QStringList pdfs;     // the files written: `path`, or one PDF per scratch sheet
};

// Builds the list of `request` (WriteRequestedList, into a folder of its own
// that is removed afterwards) and prints it to `path` on the paper of trg.ini
// (PaperOf) in the list's orientation, with the 10 mm margins of the list
// window. Scratch sheets go one PDF per sheet, numbered as the window numbers
// them (SheetPdfPath). Needs the application of MakePrintingApplication.
ListPdfResult WriteRequestedListPdf(const TData_RaceFile& store, const ListRequest& request,
                                    const ListEnvironment& environment, const QString& path, Reporter& reporter);

}  // namespace trg::core
