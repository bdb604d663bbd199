// The live result server on 127.0.0.1 and a free port, asked by libcurl:
// every route, caching and compression, what it refuses, that nothing of
// the disk is reachable, that names cannot carry a script, and that a
// change of the file or of the desktop program's working copy reaches the
// pages and the change stream.
#include "core/live/live_server.h"

#include "core/base/services.h"
#include "core/store/race_file.h"
#include "core/store/regatta_locks.h"
#include "support/curl_client.h"
#include "support/temp_folder.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace trg::core {
namespace {

using test::HttpAnswer;
using test::HttpRequest;

// Each test gets its own copy of the sample in a temporary folder, a file beside it that must
// never be served, a boat name that looks like a script, and a server on 127.0.0.1. Port 0 lets
// the system choose, and port() then tells which port was taken.
class LiveServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QFile sample(QStringLiteral(TRG_SAMPLE_DIR "/sample-regatta.trg"));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    folder.write(QStringLiteral("r.trg"), sample.readAll());
    folder.write(QStringLiteral("secret.txt"), "not for the network");
    // The name is planted before start, so the first data the server reads already holds it.
    setValue(u"M 5", u"Bootsname", 0, QStringLiteral("<script>alert(1)</script>"));
    server = std::make_unique<LiveServer>(LiveServerOptions{file(), "127.0.0.1", 0, std::chrono::milliseconds(50)});
    ASSERT_TRUE(server->start()) << server->error().toStdString();
  }

  QString file() const { return folder.path(QStringLiteral("r.trg")); }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(server->port()) + path; }

  // A change saved as the CLI saves one.
  void setValue(QStringView id, QStringView key, int idx1, const QString& value) {
    // The change is opened, written and saved to disk as an outside writer would do it. A failed
    // ASSERT here returns only from this helper; the test goes on with the failure recorded.
    auto opened = TData_RaceFile::openDetached(file(), reporter, TData_RaceFile::DetachedUse::Change);
    ASSERT_TRUE(opened.store);
    opened.store->Setkey(id, key, idx1, 0, value);
    ASSERT_TRUE(opened.store->savefile());
  }

  // Waits (generously, never timing) until the server has seen `version`.
  void waitForVersion(std::uint64_t version) const {
    // At most 400 waits of 25 ms, 10 s in all, ending as soon as the version is reached. The
    // ASSERT records a failure if it never is.
    for (int i = 0; i < 400 && server->version() < version; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    ASSERT_GE(server->version(), version);
  }

  // Bytes sent as they are, and the first line of the answer.
  std::string rawStatusLine(const std::string& request) const {
    // A bare socket sends malformed requests exactly as given, where an HTTP client would reshape
    // them. One recv of up to 512 bytes is enough for the status line.
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(server->port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string answer;
    if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::send(socket, request.data(), request.size(), 0) == static_cast<ssize_t>(request.size())) {
      char buffer[512];
      const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
      // A failed or empty recv leaves the answer empty, as does a failed connect or short send;
      // the caller then gets an empty line.
      answer.assign(buffer, got > 0 ? static_cast<std::size_t>(got) : 0);
    }
    ::close(socket);
    return answer.substr(0, answer.find("\r\n"));
  }

  test::TempFolder folder;
  StandardErrorReporter reporter;
  std::unique_ptr<LiveServer> server;
};

TEST_F(LiveServerTest, EveryRouteAnswersWithItsTypeAndTheSafetyHeaders) {
  struct Case {
    std::string path;
    std::string type;
    std::string holds;
  };
  // /group/G%201 reaches the same group by its name, with the space encoded.
  const Case cases[] = {
      {"/", "text/html; charset=utf-8", "href=\"group/1.html\""},
      {"/index.html", "text/html; charset=utf-8", "href=\"group/1.html\""},
      {"/group/1", "text/html; charset=utf-8", "Gesamtergebnis"},
      {"/group/1.html", "text/html; charset=utf-8", "Gesamtergebnis"},
      {"/group/G%201", "text/html; charset=utf-8", "Gesamtergebnis"},
      {"/entries", "text/html; charset=utf-8", "Meldeliste"},
      {"/board", "text/html; charset=utf-8", "class=\"slide\""},
      {"/api/results", "application/json", "\"results\":[{\"group\":\"G 1\""},
      {"/results.json", "application/json", "\"results\":[{\"group\":\"G 1\""},
      {"/api/results/2", "application/json", "\"results\":[{\"group\":\"G 2\""},
      {"/results/2.json", "application/json", "\"results\":[{\"group\":\"G 2\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    HttpAnswer answer = HttpRequest(url(c.path));
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.headers["content-type"], c.type);
    EXPECT_NE(answer.body.find(c.holds), std::string::npos);
    EXPECT_NE(answer.headers["content-security-policy"].find("script-src 'self'"), std::string::npos);
    EXPECT_EQ(answer.headers["x-content-type-options"], "nosniff");
    // HEAD must answer 200 with the same content length the GET body had.
    HttpAnswer head = HttpRequest(url(c.path), {}, "HEAD");
    EXPECT_EQ(head.status, 200);
    EXPECT_EQ(head.headers["content-length"], std::to_string(answer.body.size()));
  }
}

// The style sheet and the script go by their content's name: the pages say
// which, and a cache may keep them for a year.
TEST_F(LiveServerTest, TheStyleAndScriptNamedByTheirContent) {
  const std::string page = HttpRequest(url("/group/1")).body;
  struct Case {
    std::string prefix;
    std::string type;
    std::string holds;
  };
  for (const Case& c : {Case{"href=\"../style-", "text/css; charset=utf-8", "table{"},
                        Case{"src=\"../live-", "text/javascript; charset=utf-8", "EventSource"}}) {
    SCOPED_TRACE(c.prefix);
    const std::size_t at = page.find(c.prefix);
    ASSERT_NE(at, std::string::npos) << page.substr(0, 600);
    // find gives the opening quote of the attribute value. Adding 4 skips that quote and ../, so
    // name is the bare file name, which the test then fetches from the root.
    const std::size_t start = page.find('"', at) + 4;  // after `"../`
    const std::string name = page.substr(start, page.find('"', start) - start);
    HttpAnswer answer = HttpRequest(url("/" + name));
    EXPECT_EQ(answer.status, 200) << name;
    EXPECT_EQ(answer.headers["content-type"], c.type);
    EXPECT_NE(answer.body.find(c.holds), std::string::npos);
    // 31536000 seconds is 365 days.
    EXPECT_EQ(answer.headers["cache-control"], "public, max-age=31536000, immutable");
  }
  // The page itself is no-cache, so a cache must check it again on each use; the content-named
  // files do not need this.
  EXPECT_EQ(HttpRequest(url("/group/1")).headers["cache-control"], "no-cache");
}

TEST_F(LiveServerTest, CachingAndCompression) {
  HttpAnswer plain = HttpRequest(url("/group/1"));
  ASSERT_FALSE(plain.headers["etag"].empty());
  // The ETag of a full answer, sent back in If-None-Match, gives 304; any other tag gets the full
  // page.
  EXPECT_EQ(HttpRequest(url("/group/1"), {"If-None-Match: " + plain.headers["etag"]}).status, 304);
  EXPECT_EQ(HttpRequest(url("/group/1"), {"If-None-Match: \"other\""}).status, 200);

  HttpAnswer packed = HttpRequest(url("/group/1"), {"Accept-Encoding: gzip"});
  EXPECT_EQ(packed.headers["content-encoding"], "gzip");
  ASSERT_GE(packed.body.size(), 2u);
  // 0x1f is the first byte of every gzip stream.
  EXPECT_EQ(static_cast<unsigned char>(packed.body[0]), 0x1f);
  EXPECT_LT(packed.body.size(), plain.body.size());
  EXPECT_EQ(HttpRequest(url("/group/1"), {}, "GET", true).body, plain.body);
  // q=0 refuses gzip, so the page comes uncompressed.
  EXPECT_TRUE(HttpRequest(url("/group/1"), {"Accept-Encoding: gzip;q=0"}).headers["content-encoding"].empty());

  // Brotli where the client asks for it, else gzip; the bytes are made once.
  HttpAnswer brotli = HttpRequest(url("/api/results/1"), {"Accept-Encoding: gzip, deflate, br"});
  EXPECT_EQ(brotli.headers["content-encoding"], "br");
  EXPECT_LT(brotli.body.size(), HttpRequest(url("/api/results/1")).body.size());
  EXPECT_EQ(HttpRequest(url("/api/results/1"), {"Accept-Encoding: br"}).body, brotli.body);
  // br;q=0 refuses Brotli, which leaves gzip.
  EXPECT_EQ(HttpRequest(url("/api/results/1"), {"Accept-Encoding: gzip, br;q=0"}).headers["content-encoding"], "gzip");
}

TEST_F(LiveServerTest, RefusalsAndNothingOfTheDisk) {
  struct Case {
    const char* name;
    std::string path;
    std::string method;
    long status;
  };
  // Each refusal's body is also checked for the text of secret.txt. A path of 9000 characters must
  // get 414.
  const Case cases[] = {
      {"an unknown group", "/group/99", "GET", 404},
      {"an unknown page", "/admin", "GET", 404},
      {"POST", "/", "POST", 405},
      {"PUT", "/group/1", "PUT", 405},
      {"DELETE", "/", "DELETE", 405},
      {"a file beside the regatta", "/secret.txt", "GET", 404},
      {"the regatta itself", "/r.trg", "GET", 404},
      {"dot segments", "/../../etc/passwd", "GET", 404},
      {"encoded dot segments", "/%2e%2e/%2e%2e/etc/passwd", "GET", 404},
      {"encoded slashes", "/group/..%2f..%2fsecret.txt", "GET", 404},
      {"an oversized address", "/" + std::string(9000, 'a'), "GET", 414},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HttpAnswer answer = HttpRequest(url(c.path), {}, c.method);
    EXPECT_EQ(answer.status, c.status);
    EXPECT_EQ(answer.body.find("not for the network"), std::string::npos);
  }
  // A request line that is not HTTP must get 400.
  EXPECT_EQ(rawStatusLine("NONSENSE\r\n\r\n").substr(0, 12), "HTTP/1.1 400");
  // For the 20000-byte header only the status class is required, so any 4xx answer passes.
  EXPECT_EQ(rawStatusLine("GET / HTTP/1.1\r\nHost: x\r\nX-Long: " + std::string(20000, 'b') + "\r\n\r\n").substr(0, 10),
            "HTTP/1.1 4");
  // The server goes on.
  EXPECT_EQ(HttpRequest(url("/")).status, 200);
}

TEST_F(LiveServerTest, NamesAreTextNeverScript) {
  // The planted name must appear HTML-escaped on each page that lists boats, and never as markup.
  for (const std::string path : {"/group/1", "/entries", "/board"}) {
    SCOPED_TRACE(path);
    const std::string body = HttpRequest(url(path)).body;
    EXPECT_EQ(body.find("<script>alert"), std::string::npos);
    EXPECT_NE(body.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
  }
}

TEST_F(LiveServerTest, AChangeOfTheFileReachesThePagesAndTheChangeStream) {
  // The 300 ms delay lets the stream open and send its first version before the change is saved; M
  // 5's race 1 status then becomes DNF.
  std::thread writer([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    setValue(u"M 5", u"Status", 1, QStringLiteral("DNF"));
  });
  // The callback returns true while the body lacks data: 2, so reading goes on until the changed
  // version arrives or the 20000 limit passed here runs out.
  HttpAnswer stream = HttpRequest(url("/api/events"), {}, "GET", false, 20000,
                                  [](const std::string& body) { return body.find("data: 2\n") == std::string::npos; });
  writer.join();
  // rfind at position 0 checks the start: the stream must open with a 2000 retry and version 1.
  EXPECT_EQ(stream.body.rfind("retry: 2000\ndata: 1\n\n", 0), 0u) << stream.body;
  EXPECT_NE(stream.body.find("data: 2\n\n"), std::string::npos) << stream.body;
  // Group 1's results now carry M 5's DNF.
  EXPECT_NE(HttpRequest(url("/api/results/1")).body.find("\"code\":\"DNF\""), std::string::npos);
}

// The first two boats of the yardstick group have no finish in race 6 yet:
// the series of races 1 to 5 with race 6 beside it as running, never the
// engine's error.
TEST_F(LiveServerTest, ARaceBeingTimedShowsTheSeriesSoFarAndTheRaceAsRunning) {
  {
    // Clearing the race 6 finish times of M 1 and M 2 and saving makes version 2, which the test
    // waits for before asking.
    auto opened = TData_RaceFile::openDetached(file(), reporter, TData_RaceFile::DetachedUse::Change);
    ASSERT_TRUE(opened.store);
    for (const char16_t* id : {u"M 1", u"M 2"}) {
      opened.store->Setkey(QString::fromUtf16(id), u"Zielzeit", 6, 0, QString());
    }
    ASSERT_TRUE(opened.store->savefile());
  }
  waitForVersion(2);
  const std::string json = HttpRequest(url("/api/results/2")).body;
  EXPECT_NE(json.find("\"error\":\"\",\"pointSystem\":\"Low-Point\",\"races\":[1,2,3,4,5]"), std::string::npos) << json;
  EXPECT_NE(json.find("\"running\":[{\"race\":6,\"finished\":13,\"sailing\":15,\"error\":\"\""), std::string::npos)
      << json;
  // E:661 must not appear in any group's results.
  EXPECT_EQ(HttpRequest(url("/api/results")).body.find("E:661"), std::string::npos);
  const std::string page = HttpRequest(url("/group/2")).body;
  EXPECT_NE(page.find("<h2>Gesamtergebnis</h2>"), std::string::npos);
  EXPECT_NE(page.find("<h2>6. Wettfahrt – läuft: 13 von 15 im Ziel</h2>"), std::string::npos) << page;
  EXPECT_NE(page.find("noch nicht im Ziel"), std::string::npos);
  EXPECT_EQ(page.find("Fehler"), std::string::npos);
  EXPECT_NE(HttpRequest(url("/board")).body.find("6. Wettfahrt – läuft"), std::string::npos);
  EXPECT_NE(HttpRequest(url("/")).body.find("6. Wettfahrt läuft"), std::string::npos);
}

TEST_F(LiveServerTest, WhileTheDesktopProgramHasTheFileOpenItsWorkingCopyIsServed) {
  // Holding the open lock, as the desktop program does, makes the server read r.~trg beside the
  // file. The copy differs only in one title text, so seeing that text proves which file was
  // served.
  const RegattaLock open(OpenLockPath(file()), std::chrono::milliseconds(1000));
  ASSERT_TRUE(open.held());
  QByteArray copy = folder.read(QStringLiteral("r.trg"));
  copy.replace("Herbstpreis am M", "Working copy of M");
  folder.write(QStringLiteral("r.~trg"), copy);
  waitForVersion(2);
  EXPECT_NE(HttpRequest(url("/")).body.find("Working copy of M"), std::string::npos);
}

// Clients that ask for the change stream and never read keep none of its
// slots: every stream ends after its life, and a browser, which reads, has
// one again.
TEST_F(LiveServerTest, ClientsThatNeverReadKeepNoChangeStreamSlot) {
  LiveServerOptions options{file(), "127.0.0.1", 0, std::chrono::milliseconds(50)};
  // A separate server whose event streams live 1000 ms, so the test waits only that long for
  // stalled streams to end.
  options.eventStreamLife = std::chrono::milliseconds(1000);
  LiveServer streams(options);
  ASSERT_TRUE(streams.start()) << streams.error().toStdString();
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(streams.port()));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Each stalled client sends a full event request and then never reads.
  const std::string request = "GET /api/events HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  std::vector<int> stalled;
  for (int i = 0; i < 128; ++i) {  // every slot
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::send(socket, request.data(), request.size(), 0), static_cast<ssize_t>(request.size()));
    stalled.push_back(socket);
    // The server listens with a short queue: a burst would wait for the
    // retries of its refused connections.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // After one stream life, every stalled stream should have ended and freed its slot.
  std::this_thread::sleep_for(options.eventStreamLife);

  const std::string events = "http://127.0.0.1:" + std::to_string(streams.port()) + "/api/events";
  HttpAnswer stream;
  // Up to 300 tries, 100 ms apart. Each try reads until data: 1 arrives or its 5000 limit runs
  // out, and only a 200 ends the loop.
  for (int i = 0; i < 300 && stream.status != 200; ++i) {
    stream = HttpRequest(events, {}, "GET", false, 5000,
                         [](const std::string& body) { return body.find("data: 1\n") == std::string::npos; });
    if (stream.status != 200) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }
  EXPECT_EQ(stream.status, 200);
  EXPECT_NE(stream.body.find("data: 1\n"), std::string::npos) << stream.body;
  // The server has closed each of them: what it sent, then the end.
  for (const int socket : stalled) {
    // The sockets are only drained once a new stream got its slot; otherwise they are just closed.
    if (stream.status == 200) {
      const timeval wait{30, 0};
      // A 30 s receive timeout bounds the drain. recv returning 0 means the server closed the
      // connection; -1 would mean the timeout passed first.
      setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
      char buffer[4096];
      ssize_t got = 0;
      while ((got = ::recv(socket, buffer, sizeof buffer, 0)) > 0) {
      }
      EXPECT_EQ(got, 0);
    }
    ::close(socket);
  }
}

// A real browser runs the pages' own script (the notice board turns its
// slides) and shows the ranks; the boat named "<script>" stays text, and
// the only script element is the server's.
TEST_F(LiveServerTest, ABrowserRendersTheBoardAndAGroupPage) {
  const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
  if (chromium.isEmpty()) {
    GTEST_SKIP() << "chromium is not installed";
  }
  for (const std::string path : {"/board?seconds=3", "/group/1"}) {
    SCOPED_TRACE(path);
    QProcess browser;
    // A profile folder in the temporary folder keeps the browser apart from any user profile.
    // --dump-dom prints the DOM once the page has loaded.
    browser.start(chromium, {u"--headless"_qs, u"--no-sandbox"_qs, u"--disable-gpu"_qs,
                             u"--user-data-dir="_qs + folder.path(u"browser"_qs), u"--dump-dom"_qs,
                             QString::fromStdString(url(path))});
    ASSERT_TRUE(browser.waitForFinished(90000));
    const QString dom = QString::fromUtf8(browser.readAllStandardOutput());
    EXPECT_TRUE(dom.contains(u"<td>1</td>"_qs)) << dom.left(2000).toStdString();
    EXPECT_TRUE(dom.contains(u"&lt;script&gt;alert(1)&lt;/script&gt;"_qs));
    EXPECT_FALSE(dom.contains(u"<script>alert"_qs));
    // There must be exactly one <script in the DOM: the server's own, and none from the boat name.
    EXPECT_EQ(dom.count(u"<script"_qs), 1);
    if (path.rfind("/board", 0) == 0) {
      EXPECT_TRUE(dom.contains(u"class=\"slide shown\""_qs));  // the script ran
    }
  }
}

// A file holding only the [STAMMDATEN] line is enough for the first server to start. The second
// server asks for the first one's port and must fail to listen.
TEST(LiveServer, AFileThatDoesNotReadOrAPortInUseIsAnError) {
  test::TempFolder folder;
  // Starting on a path that does not exist must fail and give the reason in error().
  LiveServer missing(LiveServerOptions{folder.path(QStringLiteral("none.trg")), "127.0.0.1", 0});
  EXPECT_FALSE(missing.start());
  EXPECT_TRUE(missing.error().contains(u"does not exist")) << missing.error().toStdString();

  folder.write(QStringLiteral("r.trg"), "[STAMMDATEN]\r\n");
  LiveServer first(LiveServerOptions{folder.path(QStringLiteral("r.trg")), "127.0.0.1", 0});
  ASSERT_TRUE(first.start());
  LiveServer second(LiveServerOptions{folder.path(QStringLiteral("r.trg")), "127.0.0.1", first.port()});
  EXPECT_FALSE(second.start());
  EXPECT_TRUE(second.error().contains(u"cannot listen")) << second.error().toStdString();
}

}  // namespace
}  // namespace trg::core
