// What the list window publishes: the last series list it built (the kept
// series), sent to the regatta portal from the send panel beside the page
// (core/lists/portal_result.h) or written as the federation's result file
// and handed to the federation window (core/lists/federation_result.h).
// Both read that build and never score again.
#pragma once

#include "core/lists/list_view_settings.h"
#include "core/lists/result_lists.h"
#include "core/net/err_logger.h"
#include "core/publishing/portal_result.h"
#include "gui/base/window_services.h"

#include <QGroupBox>
#include <QString>

#include <memory>

namespace trg::gui {

// The last series list built: its build (the series the engine scored,
// also dealt by the fleet split), the settings it was built with, and its
// page file while that still holds it.
struct KeptSeries {
  core::ResultListBuild build;
  core::ListViewSettings settings;
  QString page;

  // The kept series as the portal and the federation name it.
  core::PortalListChoice choice(const core::TData_RaceFile& store) const;
};

// "Regattaportal": the account, the event and the log of a transfer. Each
// edit stores what is typed at once; filling them in stores nothing.
class SendPanel final : public QGroupBox {
  Q_OBJECT

 public:
  // `services` and `kept` outlive the panel, which starts hidden.
  SendPanel(const WindowServices& services, const KeptSeries& kept, QWidget* parent);
  ~SendPanel() override;

  // Fills the panel for the kept series and the list chosen now (`chosen`);
  // false, with the reason shown, when that cannot be sent.
  bool fill(const core::ListViewSettings& chosen);

 private:
  struct Controls;
  void send();

  std::unique_ptr<Controls> ui;
  const WindowServices& c;
  const KeptSeries& kept_;
  core::ErrLogger transferLog;  // the upload's own log lines, on standard error
};

// "zum OeSV senden": writes the federation's result file of the kept series
// into the program folder and opens the federation window on it, over `parent`.
void SendToFederation(const WindowServices& services, const KeptSeries& kept, QWidget* parent);

}  // namespace trg::gui
