// One blocking HTTP(S) transfer over libcurl, for the federation's web
// service and the regatta portal: certificates verified (the "CAFile" of
// the Network settings when set), no redirects followed, bounded time-outs
// and answer size. A transfer never throws: a failure is a response with
// its reason.
#pragma once

#include "core/net/err_logger.h"
#include "core/net/network_settings.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace trg::core {

struct HttpRequest {
  QString url;
  QByteArray method = "POST";  // "GET" or "POST"
  QList<std::pair<QByteArray, QByteArray>> headers;
  QByteArray body;
  // Whether an account or password goes with the request: then a plain
  // "http" address is refused unless the settings allow it.
  bool carriesCredentials = false;
  // The trg.ini setting the address comes from, named in the refusal.
  QString urlSetting;
};

struct HttpResponse {
  int status = 0;   // the HTTP status; 0 when no answer came
  QByteArray body;  // the answer, at most kMaxAnswerBytes
  QString error;    // why the transfer failed; empty when an answer came
  bool transferred() const { return error.isEmpty(); }
};

inline constexpr qsizetype kMaxAnswerBytes = 16 * 1024 * 1024;

// Sends `request`. Connecting (with its TLS handshake) ends after the connect
// time-out; once connected, the transfer ends when no byte has gone either
// way for the read time-out, or when it falls below the low-speed limit. An
// answer that keeps coming is read however long it takes altogether.
// Every failure is logged at level 1 with its reason; a transfer over plain
// http is logged as a warning. The address is logged without its query,
// which may hold credentials.
HttpResponse SendHttp(const HttpRequest& request, const NetworkSettings& settings, const ErrLogger& log);

// The address without query and fragment, for messages.
QString AddressForLog(const QString& url);

}  // namespace trg::core
