/*
 * Implements CHttpUploader::upload by reading the whole source file, building the credential query
 * and sending it through SendHttp with the stored settings. It then keeps the status, body and
 * error for lastHttpResult, responseText, errorText and failureText.
 */
#include "core/publishing/http_upload.h"

#include "core/net/http_transport.h"

#include <QFile>
#include <QUrl>

namespace trg::core {

bool CHttpUploader::upload(const QString& url, const QString& userEncoded, const QString& srcFileName,
                           const QString& eventId, const QString& passEncoded) {
  // Reset first, so a file that cannot be opened does not leave the previous upload's status or
  // answer behind.
  status_ = 0;
  response_.clear();
  error_.clear();
  QFile file(srcFileName);
  if (!file.open(QIODevice::ReadOnly)) {
    error_ = QStringLiteral("cannot read \"%1\": %2").arg(srcFileName, file.errorString());
    return false;
  }
  QByteArray query = "?user=" + QUrl::toPercentEncoding(userEncoded) + "&pass=" + QUrl::toPercentEncoding(passEncoded);
  if (!eventId.isEmpty()) {
    query += "&eid=" + QUrl::toPercentEncoding(eventId);
  }
  HttpRequest request;
  request.url = url + QString::fromLatin1(query);
  request.headers = {{"Content-Type", "text/plain"}};
  request.body = file.readAll();
  request.carriesCredentials = true;
  request.urlSetting = QStringLiteral("PortalUrl");
  const HttpResponse response = SendHttp(request, settings_, log_);
  status_ = response.status;
  response_ = response.body;
  error_ = response.error;
  // A transfer that got, say, 201 or 302 still fails here; failureText then reads "HTTP 201".
  return response.transferred() && status_ == 200;
}

QString CHttpUploader::failureText() const {
  // A transport error wins over the status, which is 0 in that case.
  if (!error_.isEmpty()) {
    return error_;
  }
  return QStringLiteral("HTTP %1").arg(status_);
}

}  // namespace trg::core
