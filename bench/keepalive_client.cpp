// Times requests on one kept-alive connection to a web server, as a phone
// reloading a live page does: COUNT requests for PATH, each sent when the
// answer before it is read whole, on a fresh connection per round; prints
// each round's total and the median. Plain sockets, so that no client
// library's own buffering is measured.
//
// Usage: trg-keepalive-client PORT PATH [COUNT=30] [ROUNDS=9]   (127.0.0.1)
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

int connectTo(int port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (socket < 0 || connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    std::perror("connect");
    std::exit(1);
  }
  return socket;
}

// Reads one answer whole (head, then Content-Length bytes); false when the
// connection ends first or the answer has no length.
bool readAnswer(int socket, std::string& buffer) {
  char chunk[65536];
  std::size_t headEnd;
  while ((headEnd = buffer.find("\r\n\r\n")) == std::string::npos) {
    const ssize_t got = read(socket, chunk, sizeof chunk);
    if (got <= 0) {
      return false;
    }
    buffer.append(chunk, static_cast<std::size_t>(got));
  }
  std::string head = buffer.substr(0, headEnd);
  std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
  const std::size_t at = head.find("content-length:");
  if (at == std::string::npos) {
    return false;
  }
  const std::size_t total = headEnd + 4 + std::strtoul(head.c_str() + at + 15, nullptr, 10);
  while (buffer.size() < total) {
    const ssize_t got = read(socket, chunk, sizeof chunk);
    if (got <= 0) {
      return false;
    }
    buffer.append(chunk, static_cast<std::size_t>(got));
  }
  buffer.erase(0, total);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: trg-keepalive-client PORT PATH [COUNT] [ROUNDS]\n");
    return 2;
  }
  const int port = std::atoi(argv[1]);
  const std::string request = std::string("GET ") + argv[2] + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  const int count = argc > 3 ? std::atoi(argv[3]) : 30;
  const int rounds = argc > 4 ? std::atoi(argv[4]) : 9;
  std::vector<double> totals;
  for (int round = 0; round < rounds; ++round) {
    const int socket = connectTo(port);
    std::string buffer;
    const auto start = std::chrono::steady_clock::now();
    for (int n = 0; n < count; ++n) {
      if (write(socket, request.data(), request.size()) != static_cast<ssize_t>(request.size()) ||
          !readAnswer(socket, buffer)) {
        std::fprintf(stderr, "request %d of round %d failed\n", n + 1, round + 1);
        return 1;
      }
    }
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    close(socket);
    totals.push_back(took.count());
    std::printf("round %d: %d requests in %.1f ms\n", round + 1, count, took.count());
  }
  std::sort(totals.begin(), totals.end());
  std::printf("median: %d requests on one connection in %.1f ms\n", count, totals[totals.size() / 2]);
  return 0;
}
