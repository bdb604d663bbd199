// `TTRGOeSV`: the federation window, a modal dialog. It keeps the offline
// copy of the federation's regatta calendar and takes an entry over into
// the master data or a group, sends a federation result file, and compares
// the helms of an entry list with the federation's member records, taking
// the federation's data over into the entries the user confirms. Every
// call to the service asks the internet check first; the calendar can be
// browsed offline. The rules are in core/federation (oesv_calendar,
// oesv_connector).
#pragma once

#include "core/federation/oesv_calendar.h"
#include "gui/base/window_services.h"

#include <QDialog>
#include <QStringList>

#include <memory>

namespace trg::gui {

struct OeSVContext : WindowServices {
  enum class Page { Calendar, Update, Send };
  Page page = Page::Calendar;
  QString searchText{};                // the calendar's filter when opened
  core::CalendarTarget target{};       // where "übernehmen" writes
  QStringList entryIds{};              // the entries compared on "Update Teilnehmer"
  QString sendFile{};                  // the federation result file of "XML an OeSV senden"
  bool sendFileWithoutNumber = false;  // its regatta number is "NULL"
};

class TTRGOeSV final : public QDialog {
  Q_OBJECT

 public:
  explicit TTRGOeSV(OeSVContext context, QWidget* parent = nullptr);
  ~TTRGOeSV() override;

 private:
  class Private;
  std::unique_ptr<Private> d;
};

}  // namespace trg::gui
