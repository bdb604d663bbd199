// The ORC certificate search (core/certificates/certificate_search.h): six
// search fields, the RMS files to search, the results best first, and
// "Apply", which hands the chosen certificate back (`RmsLineOutput`) and may
// make further chosen ones new entries. Modal; the entries window opens it
// for its entry, "Suche Certificates" for looking up only.
#pragma once

#include "core/certificates/certificate_search.h"
#include "gui/base/window_services.h"

#include <QDialog>

#include <memory>

namespace trg::gui {

// Where the rating authority publishes its certificate files (the "RMS Links" page).
inline constexpr char kRmsDownloadPage[] = "https://data.orc.org/public/WPub.dll";

struct Messbrief07Context : WindowServices {
  core::RMSSearchCriteria criteria;  // the search fields as handed over
  bool lookUpOnly = false;           // nothing is assigned: "Apply" is not offered
};

class TTRGMessbrief07 final : public QDialog {
  Q_OBJECT

 public:
  explicit TTRGMessbrief07(Messbrief07Context context, QWidget* parent = nullptr);
  ~TTRGMessbrief07() override;

  // The raw line of the certificate chosen with "Apply"; empty otherwise.
  const QString& RmsLineOutput() const { return rmsLineOutput_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* buildSearchPage(QWidget& pages);
  QWidget* buildLinksPage(QWidget& pages);
  void showFiles();
  void SearchClick();
  void ApplyClick();

  struct Controls;
  std::unique_ptr<Controls> ui;
  Messbrief07Context context_;
  QString rmsLineOutput_;
};

}  // namespace trg::gui
