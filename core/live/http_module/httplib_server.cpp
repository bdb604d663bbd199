// The live result server's HTTP over cpp-httplib, built as the module that
// core/live/http_server.cpp loads. It serves every keep-alive connection on
// a thread of its pool. Bodies held elsewhere go out through content
// providers: the library then never compresses them on its own, and stored
// gzip bytes are sent as they are.
#include "core/live/http_server.h"

#include <httplib.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace trg::core {
namespace {

LiveRequest requestOf(const httplib::Request& request) {
  LiveRequest plain{request.method, request.path, {}};
  plain.headers.assign(request.headers.begin(), request.headers.end());
  return plain;
}

void answer(LiveResponse&& plain, httplib::Response& response) {
  response.status = plain.status;
  for (auto& [name, value] : plain.headers) {
    response.set_header(name, value);
  }
  if (plain.nextChunk) {
    response.set_chunked_content_provider(
        plain.contentType,
        [next = std::move(plain.nextChunk)](std::size_t, httplib::DataSink& sink) {
          std::string chunk;
          return next(chunk) && sink.write(chunk.data(), chunk.size());
        },
        [ended = std::move(plain.streamEnded)](bool) {
          if (ended) {
            ended();
          }
        });
  } else if (plain.keep) {
    response.set_content_provider(plain.bytes.size(), plain.contentType,
                                  [keep = std::move(plain.keep), bytes = plain.bytes](
                                      std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                    return sink.write(bytes.data() + offset, length);
                                  });
  } else if (!plain.contentType.empty()) {
    response.set_content(plain.text, plain.contentType);
  }
}

class HttplibServer final : public HttpServer {
 public:
  HttplibServer(const HttpServerSettings& settings, HttpHandler handler) : handler_(std::move(handler)) {
    server_.new_task_queue = [threads = settings.threads] { return new httplib::ThreadPool(threads); };
    server_.set_payload_max_length(settings.maxBody);
    server_.set_keep_alive_max_count(settings.keepAliveMaxCount);
    server_.set_keep_alive_timeout(settings.keepAliveSeconds);
    server_.set_read_timeout(settings.readTimeoutSeconds);
    server_.set_write_timeout(settings.writeTimeoutSeconds);
    // The library's default also shares the port with any other server
    // (SO_REUSEPORT), so a second server on a port in use would start and
    // take half of the requests; only a restart's leftovers are allowed.
    // The library sends a response's head and body in two writes: with
    // Nagle's algorithm the body then waited for the client's delayed
    // acknowledgement, some 40 ms per request on a kept-alive connection.
    // Linux hands TCP_NODELAY on from the listening socket to each accepted one.
    server_.set_socket_options([](int socket) {
      const int yes = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
      setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    });
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
      LiveResponse plain;
      handler_(requestOf(request), plain);
      answer(std::move(plain), response);
    };
    server_.Get(".*", serve)
        .Post(".*", serve)
        .Put(".*", serve)
        .Patch(".*", serve)
        .Delete(".*", serve)
        .Options(".*", serve);
    server_.set_exception_handler(
        [](const httplib::Request&, httplib::Response& response, std::exception_ptr) { response.status = 500; });
  }

  int bind(const std::string& host, int port) override {
    if (port == 0) {
      return server_.bind_to_any_port(host);
    }
    return server_.bind_to_port(host, port) ? port : -1;
  }
  void listen() override { server_.listen_after_bind(); }
  bool isRunning() const override { return server_.is_running(); }
  void stop() override { server_.stop(); }

 private:
  HttpHandler handler_;
  httplib::Server server_;
};

}  // namespace
}  // namespace trg::core

extern "C" __attribute__((visibility("default"))) trg::core::HttpServer* TrgMakeHttpServer(
    int version, const trg::core::HttpServerSettings& settings, trg::core::HttpHandler handler) {
  if (version != trg::core::kHttpModuleVersion) {
    return nullptr;
  }
  return new trg::core::HttplibServer(settings, std::move(handler));
}
