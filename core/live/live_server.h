// The live result server: serves the pages of live_site.h over HTTP to the
// club's network, read-only, and follows the regatta file: while the
// desktop program has it open, what its working copy holds. A watcher
// thread renders the pages once per change of the file; requests are served
// from those bytes on the server's own threads.
#pragma once

#include "core/base/language.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace trg::core {

inline constexpr int kLiveDefaultPort = 8080;

struct LiveServerOptions {
  QString regattaFile;
  std::string bind = "0.0.0.0";         // all interfaces
  int port = kLiveDefaultPort;          // 0: any free port (see LiveServer::port)
  std::chrono::milliseconds poll{200};  // how often the file is looked at
  // How long one change stream is kept; then the server ends it and the
  // browser, told so at its start, connects again two seconds later.
  std::chrono::milliseconds eventStreamLife{std::chrono::minutes(2)};
  Language language = Language::German;  // of the pages (list_language.h)
};

class LiveServer {
 public:
  explicit LiveServer(LiveServerOptions options);
  ~LiveServer();  // stops serving
  LiveServer(const LiveServer&) = delete;
  LiveServer& operator=(const LiveServer&) = delete;

  // Reads the file, renders the pages and starts listening; false, with
  // `error()` saying why, when the file does not read or the address cannot
  // be bound.
  bool start();
  // Ends every connection (the change streams too) and the threads.
  void stop();

  bool running() const;
  const QString& regattaFile() const;
  int port() const;
  // Counts the contents served so far: 1 after start, one more per change.
  std::uint64_t version() const;
  const QString& error() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The addresses a phone on the same network types: "http://ADDRESS:PORT/"
// for each IPv4 address of this machine's running interfaces, the
// loopback address last. With a bind address other than all interfaces,
// only that one.
QStringList LiveAddresses(const std::string& bind, int port);

}  // namespace trg::core
