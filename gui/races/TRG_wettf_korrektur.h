// `TTRGWf_Korrektur`: the result details dialog. It shows one boat's result
// in one race (finish time or place, result code with its details, time
// correction, marks to go, discard switch) and writes it on "Übernehmen";
// the rules are in core/races/result_correction.h.
#pragma once

#include "core/races/result_correction.h"
#include "gui/base/window_services.h"

#include <QDialog>

#include <memory>

namespace trg::gui {

struct ResultDetailsContext : WindowServices {
  QString entryId;
  int race = 0;
  QString preset;  // "DPI", "SCP", "ZFP" or empty
};

class TTRGWf_Korrektur final : public QDialog {
  Q_OBJECT

 public:
  explicit TTRGWf_Korrektur(const ResultDetailsContext& context, QWidget* parent = nullptr);
  ~TTRGWf_Korrektur() override;

  // True unless the dialog was left with "Übernehmen".
  bool abbruch() const { return abbruch_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Controls;
  void build();
  void display(const core::ResultDetails& details);
  void followStatus();
  void followCorrection();
  void newPlaceEdited();
  void uebernehmen();
  core::ResultDetails collect() const;

  std::unique_ptr<Controls> ui;
  ResultDetailsContext context_;
  core::ResultDetails loaded_;
  bool abbruch_ = true;
};

}  // namespace trg::gui
