// The hand-over is one line: the file's URL, percent-encoded (so a line break
// in a name cannot split it), and "\n"; the running program answers "OK\n"
// once it has the whole line.
#include "core/app/single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QUrl>

namespace trg::core {
namespace {

const QByteArray kTaken = QByteArrayLiteral("OK\n");
// A path is far shorter; a peer that sends more is not one of ours.
constexpr qsizetype kMaxLineBytes = 64 * 1024;

QString socketPath(const QString& folder) { return QDir(folder).filePath(QStringLiteral("TalvoNG.socket")); }

}  // namespace

SingleInstanceLock::SingleInstanceLock(const QString& folder)
    : folder_(folder), lock_(std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("TalvoNG.lock")))) {
  // Held for the whole run: only a dead owner makes the lock stale, never its age.
  lock_->setStaleLockTime(0);
  lock_->tryLock(0);
}

SingleInstanceLock::~SingleInstanceLock() = default;

bool SingleInstanceLock::acquired() const { return lock_->isLocked(); }

bool SingleInstanceLock::listen(std::function<void(const QString& file)> open) {
  if (!acquired()) {
    return false;
  }
  const QString path = socketPath(folder_);
  // The lock is ours, so a socket left there belongs to a run that crashed.
  QLocalServer::removeServer(path);
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(path)) {
    server_.reset();
    return false;
  }
  QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [server = server_.get(), open] {
    while (QLocalSocket* socket = server->nextPendingConnection()) {
      QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, open] {
        if (!socket->canReadLine()) {
          if (socket->bytesAvailable() > kMaxLineBytes) {
            socket->abort();
          }
          return;
        }
        QByteArray line = socket->readLine(kMaxLineBytes);
        if (!line.endsWith('\n')) {
          socket->abort();
          return;
        }
        line.chop(1);
        const QString file = QUrl::fromEncoded(line, QUrl::StrictMode).toLocalFile();
        socket->write(kTaken);
        socket->flush();
        socket->disconnectFromServer();
        if (!file.isEmpty()) {
          open(file);
        }
      });
    }
  });
  return true;
}

QString FileToHandOver(const QStringList& arguments, const QString& workingFolder) {
  if (arguments.isEmpty() || arguments.front().isEmpty()) {
    return {};
  }
  return QFileInfo(QDir(workingFolder), arguments.front()).absoluteFilePath();
}

bool HandFileToRunningProgram(const QString& folder, const QString& file, int timeoutMs) {
  const QDeadlineTimer deadline(timeoutMs);
  QLocalSocket socket;
  socket.connectToServer(socketPath(folder));
  if (!socket.waitForConnected(deadline.remainingTime())) {
    return false;
  }
  socket.write(QUrl::fromLocalFile(file).toEncoded() + '\n');
  if (!socket.waitForBytesWritten(deadline.remainingTime())) {
    return false;
  }
  QByteArray answer;
  while (answer.size() < kTaken.size() && socket.waitForReadyRead(deadline.remainingTime())) {
    answer += socket.readAll();
  }
  return answer.startsWith(kTaken);
}

}  // namespace trg::core
