// libcurl is used through its easy interface, one handle per transfer.
// Signals are off so that a time-out does not need SIGALRM (the desktop
// program runs other threads). libcurl has no time-out of a pause in the
// answer: the transfer runs in a multi handle that wakes every kWakeMs to
// keep the read time-out.
#include "core/net/http_transport.h"

#include "core/net/curl_library.h"

#include <QUrl>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>

namespace trg::core {
namespace {

// The longest wait in multiWait between two checks of the read time-out, so a pause is noticed at
// most about 50 ms late; activity on the transfer wakes it sooner.
constexpr int kWakeMs = 50;

struct Answer {
  QByteArray body;
  bool tooLarge = false;
};

// libcurl's write callback appends each chunk to the Answer. Returning fewer bytes than given
// makes libcurl end the transfer with a write error, which SendHttp reports as too large because
// it checks tooLarge before the code. An answer of exactly kMaxAnswerBytes still fits; one more
// byte fails.
size_t collect(char* data, size_t size, size_t count, void* target) {
  auto* answer = static_cast<Answer*>(target);
  const size_t bytes = size * count;
  if (answer->body.size() + static_cast<qsizetype>(bytes) > kMaxAnswerBytes) {
    answer->tooLarge = true;
    return 0;  // ends the transfer
  }
  answer->body.append(data, static_cast<qsizetype>(bytes));
  return bytes;
}

// Logs the method, the address without its query and the reason at level 1, and returns status 0
// with the reason, so transferred() is false.
HttpResponse failed(const QString& reason, const HttpRequest& request, const ErrLogger& log) {
  log.log(QStringLiteral("%1 %2: %3").arg(QString::fromLatin1(request.method), AddressForLog(request.url), reason),
          LogLevel::Error);
  return {0, {}, reason};
}

// Runs the transfer of `handle`. Connecting keeps libcurl's own time-out;
// once connected, the transfer ends when no byte has gone either way for
// `readTimeout`. Returns libcurl's result, or nothing when the read time-out
// ended the transfer.
std::optional<CURLcode> perform(const CurlLibrary& api, CURL* handle, std::chrono::milliseconds readTimeout) {
  // The multi handle lives only for this transfer and is cleaned up on every return, after the
  // easy handle has been removed from it.
  const std::unique_ptr<CURLM, decltype(api.multiCleanup)> multi(api.multiInit(), api.multiCleanup);
  if (!multi || api.multiAddHandle(multi.get(), handle) != CURLM_OK) {
    return CURLE_FAILED_INIT;
  }
  std::optional<CURLcode> result;
  // -1 matches no byte total, so the first check after connecting always restarts the pause clock.
  curl_off_t moved = -1;
  auto since = std::chrono::steady_clock::now();
  while (true) {
    int running = 0;
    if (api.multiPerform(multi.get(), &running) != CURLM_OK) {
      result = CURLE_FAILED_INIT;
      break;
    }
    // running drops to 0 only when the one easy handle has finished; its result then comes from
    // the CURLMSG_DONE message, and anything else counts as a failed start.
    if (running == 0) {
      int left = 0;
      const CURLMsg* message = api.multiInfoRead(multi.get(), &left);
      result = message != nullptr && message->msg == CURLMSG_DONE ? message->data.result : CURLE_FAILED_INIT;
      break;
    }
    curl_off_t connected = 0;
    curl_off_t downloaded = 0;
    curl_off_t uploaded = 0;
    long headers = 0;
    api.easyGetinfo(handle, CURLINFO_PRETRANSFER_TIME_T, &connected);
    api.easyGetinfo(handle, CURLINFO_SIZE_DOWNLOAD_T, &downloaded);
    api.easyGetinfo(handle, CURLINFO_SIZE_UPLOAD_T, &uploaded);
    api.easyGetinfo(handle, CURLINFO_HEADER_SIZE, &headers);
    const auto now = std::chrono::steady_clock::now();
    const curl_off_t total = downloaded + uploaded + headers;
    // While the pretransfer time is still 0 the connection is not up, so the clock keeps
    // restarting and only the connect time-out applies; once connected, any change of the byte
    // total restarts it. With TimeoutMs 3000, a total stuck at 512 bytes ends the loop about 3000
    // ms after it last changed, leaving result empty.
    if (connected == 0 || total != moved) {
      moved = connected == 0 ? -1 : total;
      since = now;
    } else if (now - since >= readTimeout) {
      break;
    }
    api.multiWait(multi.get(), nullptr, 0, kWakeMs, nullptr);
  }
  // Removed here, before SendHttp cleans up the easy handle and before the multi handle is
  // destroyed on return.
  api.multiRemoveHandle(multi.get(), handle);
  return result;
}

}  // namespace

QString AddressForLog(const QString& url) {
  return QUrl(url).adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
}

HttpResponse SendHttp(const HttpRequest& request, const NetworkSettings& settings, const ErrLogger& log) {
  const QUrl url(request.url);
  const QString scheme = url.scheme().toLower();
  // Only absolute http or https addresses with a host reach libcurl; CURLOPT_PROTOCOLS_STR below
  // keeps it to those two as well.
  if (!url.isValid() || (scheme != u"https" && scheme != u"http") || url.host().isEmpty()) {
    return failed(QStringLiteral("\"%1\" is no http or https address").arg(AddressForLog(request.url)), request, log);
  }
  if (scheme == u"http") {
    // Credentials over plain http are refused before libcurl is loaded; without credentials, plain
    // http goes ahead with a warning.
    if (request.carriesCredentials && !settings.allowPlainHttp) {
      const QString where = request.urlSetting.isEmpty() ? QStringLiteral("the address") : request.urlSetting;
      return failed(QStringLiteral("refused to send the account over plain http; use https in %1, or set "
                                   "AllowPlainHttp=1 in the [Network] section of trg.ini")
                        .arg(where),
                    request, log);
    }
    log.log(QStringLiteral("%1 goes over plain http, unencrypted").arg(AddressForLog(request.url)), LogLevel::Warning);
  }
  QString loadError;
  // The first call loads libcurl; a failure to load comes back as an ordinary failed response.
  const CurlLibrary* const library = LoadCurlLibrary(loadError);
  if (library == nullptr) {
    return failed(loadError, request, log);
  }
  const CurlLibrary& api = *library;
  const std::unique_ptr<CURL, decltype(api.easyCleanup)> curl(api.easyInit(), api.easyCleanup);
  if (!curl) {
    return failed(QStringLiteral("libcurl could not start a transfer"), request, log);
  }
  curl_slist* headerList = nullptr;
  for (const auto& [name, value] : request.headers) {
    // Each header goes as one "Name: value" line; the list is freed when `headers` goes out of
    // scope, after the transfer.
    headerList = api.slistAppend(headerList, (name + ": " + value).constData());
  }
  const std::unique_ptr<curl_slist, decltype(api.slistFreeAll)> headers(headerList, api.slistFreeAll);
  const QByteArray address = request.url.toUtf8();
  const QByteArray caFile = settings.caFile.toLocal8Bit();
  Answer answer;
  // Filled by libcurl with a detail of the failure, which is preferred over the generic text for
  // the code; it must outlive the transfer.
  char errorText[CURL_ERROR_SIZE] = {};
  CURL* handle = curl.get();
  api.easySetopt(handle, CURLOPT_URL, address.constData());
  api.easySetopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are not followed, so a 3xx answer comes back as it is, with its status.
  api.easySetopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
  api.easySetopt(handle, CURLOPT_NOSIGNAL, 1L);
  // Both the peer certificate and the host name are checked; CAINFO replaces the default
  // certificate store only when CAFile is set.
  api.easySetopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  api.easySetopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!caFile.isEmpty()) {
    api.easySetopt(handle, CURLOPT_CAINFO, caFile.constData());
  }
  api.easySetopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.connectTimeoutMs));
  // libcurl counts bytes per second over whole seconds.
  const long perSecond = std::max(
      1L, static_cast<long>((1000LL * settings.lowSpeedBytes + settings.lowSpeedMs - 1) / settings.lowSpeedMs));
  // Rounded up to whole bytes per second, and at least 1: the defaults, 1 byte per 10000 ms, give
  // (1000 + 9999) / 10000 = 1 byte/s over 10 s; 5000 bytes per 3000 ms give 1667 bytes/s over 3 s.
  // A LowSpeedMs under 1000 still gives a time of 1 s.
  api.easySetopt(handle, CURLOPT_LOW_SPEED_LIMIT, perSecond);
  api.easySetopt(handle, CURLOPT_LOW_SPEED_TIME, std::max(1L, static_cast<long>(settings.lowSpeedMs / 1000)));
  api.easySetopt(handle, CURLOPT_HTTPHEADER, headers.get());
  api.easySetopt(handle, CURLOPT_WRITEFUNCTION, collect);
  api.easySetopt(handle, CURLOPT_WRITEDATA, &answer);
  api.easySetopt(handle, CURLOPT_ERRORBUFFER, errorText);
  // Any other method leaves libcurl at its default GET. libcurl does not copy POSTFIELDS, so
  // request.body must not change until the transfer ends.
  if (request.method == "POST") {
    api.easySetopt(handle, CURLOPT_POST, 1L);
    api.easySetopt(handle, CURLOPT_POSTFIELDS, request.body.constData());
    api.easySetopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  }
  const std::optional<CURLcode> code = perform(api, handle, std::chrono::milliseconds(settings.timeoutMs));
  // Too large is checked first, since collect's refusal also ends the transfer with an error code;
  // the read time-out comes next, then any other libcurl error.
  if (answer.tooLarge) {
    return failed(QStringLiteral("the answer is larger than %1 bytes").arg(kMaxAnswerBytes), request, log);
  }
  if (!code) {
    return failed(
        QStringLiteral("timed out: no answer for %1 ms, the read time-out (TimeoutMs)").arg(settings.timeoutMs),
        request, log);
  }
  if (*code != CURLE_OK) {
    const QString detail =
        errorText[0] != '\0' ? QString::fromLocal8Bit(errorText) : QString::fromLatin1(api.easyStrerror(*code));
    return failed(detail, request, log);
  }
  long status = 0;
  // Any status counts as transferred here; judging it, for example accepting 200 only, is left to
  // the caller.
  api.easyGetinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  return {static_cast<int>(status), answer.body, {}};
}

}  // namespace trg::core
