// What the PDF module (gui/pdf_module/, loaded by list_pdf.cpp) exports:
// both sides are built from these declarations, which kPdfModuleVersion
// checks. Qt Core only, so that core and the module can share it.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace trg::core {

struct PdfPrintJob {
  QString page;  // a local page file
  QString pdf;
  bool landscape = false;
  bool letter = false;  // US Letter instead of A4
};

inline constexpr int kPdfModuleVersion = 1;
inline constexpr const char* kPdfModuleFile = "libtrg-pdf.so";
// The program's application object, on the offscreen platform; nullptr for
// another version.
inline constexpr const char* kPdfModuleApplication = "TrgMakePrintingApplication";
using PdfApplicationEntry = QCoreApplication* (*)(int version, int& argc, char** argv);
// Prints `job.page` to `job.pdf` with 10 mm margins; false with the reason
// in `error`.
inline constexpr const char* kPdfModulePrint = "TrgPrintPageToPdf";
using PdfPrintEntry = bool (*)(int version, const PdfPrintJob& job, QString& error);

}  // namespace trg::core
