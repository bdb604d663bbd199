// The upload of a file to a web service (the regatta portal's result
// upload) over the one HTTP(S) transfer of core/net/http_transport:
// the query values percent-encoded, success exactly HTTP 200, and the last
// answer kept for the caller's message.
#pragma once

#include "core/net/err_logger.h"
#include "core/net/network_settings.h"

#include <QByteArray>
#include <QString>

namespace trg::core {

class CHttpUploader {
 public:
  // The time-outs, low-speed limit, CA file and plain-http rule of `settings`.
  CHttpUploader(const NetworkSettings& settings, const ErrLogger& log) : settings_(settings), log_(log) {}

  // POSTs the bytes of `srcFileName` to `url` + "?user=" + `userEncoded` +
  // "&pass=" + `passEncoded` (+ "&eid=" + `eventId` when it is not empty),
  // each value percent-encoded, so that "+", "/" and "=" of Base64 arrive as
  // they are. True exactly when the answer is HTTP 200. The account goes in
  // the query: plain http is refused unless "AllowPlainHttp" is set.
  bool upload(const QString& url, const QString& userEncoded, const QString& srcFileName, const QString& eventId,
              const QString& passEncoded);

  // The last answer's HTTP status; 0 when none came.
  int lastHttpResult() const { return status_; }
  // The last answer's body.
  const QByteArray& responseText() const { return response_; }
  // Why no answer came (refused, connection, time-out, unreadable file);
  // empty when one came.
  const QString& errorText() const { return error_; }
  // Why the last upload failed, for a message: "HTTP 401", or the error.
  // Never holds the query, which carries the account.
  QString failureText() const;

 private:
  NetworkSettings settings_;
  const ErrLogger& log_;
  int status_ = 0;
  QByteArray response_;
  QString error_;
};

}  // namespace trg::core
