// The regatta portal ("RaceOffice"): the stored login, password and event
// ID, the checks before a series result is sent, and the result file the
// portal takes (8 lines of the event, then the page as Base64). The upload
// itself is http_upload.h; the list window's send panel and `trg-cli
// publish` drive both.
#pragma once

#include "core/base/core_message.h"
#include "core/lists/list_view_settings.h"
#include "core/net/err_logger.h"
#include "core/net/network_settings.h"
#include "core/store/race_file.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace trg::core {

// What the send panel shows and stores: master-data "TalvoUserName" (1,0)
// and (2,0) as Base64 of the text, the event ID "regatta" (1,0) as it is.
// A stored login or password that is no Base64 of a text (typed into the
// file by hand) reads as empty and marks the account unreadable.
struct PortalAccount {
  QString login;
  QString password;
  QString eventId;
  bool unreadable = false;
};
PortalAccount ReadPortalAccount(const TData_RaceFile& store);
// Whether the item ("key", idx1, idx2) keeps the login or the password as
// Base64 of the typed text: "TalvoUserName" (1, 0) and (2, 0).
bool IsPortalAccountItem(QStringView key, int idx1, int idx2);
void StorePortalLogin(TData_RaceFile& store, const QString& login);
void StorePortalPassword(TData_RaceFile& store, const QString& password);
void StorePortalEventId(TData_RaceFile& store, const QString& eventId);

// The list the window (or the CLI) built last, as the portal file names it.
struct PortalListChoice {
  bool seriesList = false;    // the list selection is "Gesamtergebnis"
  bool grouped = false;       // "nach Wertungsgruppen"
  QStringList checkedGroups;  // the checked group items' texts ("G 1;ILCA 7 (Class)"), in order
  QString listName;           // the text of the list name box
  QString listKind;           // the text of the list selection's item
  int discards = 0;
  int starters = 0;  // rows of the last series result; 0: none built
  QString pageFile;  // the series result page
};

// The choice of the list built with `settings`: its checked groups as the
// group list shows them, the names of its list and list name boxes.
PortalListChoice PortalChoiceOf(const TData_RaceFile& store, const ListViewSettings& settings, int starters,
                                const QString& pageFile);

// The portal's host for the messages ("Connect To " + host): the host of
// "PortalUrl", or the address itself when it has none.
QString PortalHost(const QString& portalUrl);

// Why the result cannot be sent (the checks of the send button, in order):
// login or password stored unreadably, login or password blank, no event ID, no series built, no page file, not
// the series list, more than one group. Nothing when it can be sent.
std::optional<CoreMessage> PortalSendRefusal(const PortalAccount& account, const PortalListChoice& choice,
                                             const QString& portalHost);

// Why the send panel does not open: not the series list, or more than one
// group checked. Nothing when it opens.
std::optional<CoreMessage> PortalPanelRefusal(const PortalListChoice& choice, const QString& portalHost);

// Lines 1 to 8 of the portal result file, the event line with the time `now`.
QStringList PortalEventLines(const TData_RaceFile& store, const PortalListChoice& choice, const QDateTime& now);

// The whole file: `eventLines`, then the Base64 of the page file, each line
// ended by CR LF, in Windows-1252. Nothing when the page cannot be read.
std::optional<QByteArray> PortalResultFileBytes(const QStringList& eventLines, const QString& pageFile);

// "RaceOffice" in `homeFolder` + the regatta file's name up to its first "."
// + "_" + `now` as yyyyMMdd_HHmmss + ".csv".
QString PortalResultPath(const QString& homeFolder, const QString& regattaFile, const QDateTime& now);

// The path of the portal's result upload, appended to "PortalUrl".
inline constexpr char16_t kPortalResultsPath[] = u"/webservices/talvo/2016/results.php";

struct PortalSendResult {
  bool sent = false;     // the portal answered HTTP 200
  bool refused = false;  // stopped by a check (PortalSendRefusal, no "PortalUrl"): nothing written or sent
  QString file;          // the portal result file once written; it stays on disk
  int status = 0;        // the portal's HTTP status; 0 when none came
  CoreMessage failure{MessageCode::Text};  // why it was not sent; never holds the password
};

// Sends the series result of `choice` to the portal: the checks, the folder
// "RaceOffice" in `homeFolder` (made when missing), the result file, the
// upload to "PortalUrl" + kPortalResultsPath with the account Base64-encoded.
// Each step's line goes to `progress` (the send panel's log); a transfer over
// plain http, when allowed, is warned of there. The regatta is only read.
PortalSendResult SendPortalResult(const TData_RaceFile& store, const PortalListChoice& choice,
                                  const PortalAccount& account, const NetworkSettings& settings, const ErrLogger& log,
                                  const QString& homeFolder, const QDateTime& now,
                                  const std::function<void(const QString&)>& progress);

}  // namespace trg::core
