/*
 * Formats and filters the lines of ErrLogger: log stamps each text with the current time of day
 * and its level's name and hands the line to the sink, while dump writes a longer text to its own
 * file in the temporary folder and logs only where that file went.
 */
#include "core/net/err_logger.h"

#include "core/base/atomic_file.h"

#include <QDateTime>
#include <QDir>
#include <QTime>

#include <cstdio>

namespace trg::core {
namespace {

QString levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Error:
      return QStringLiteral("Error");
    case LogLevel::Warning:
      return QStringLiteral("Warning");
    case LogLevel::Info:
      return QStringLiteral("Info");
    case LogLevel::Debug:
      return QStringLiteral("Debugmeldung");
    case LogLevel::FineDebug:
      return QStringLiteral("Debugmeldung (fein)");
  }
  return {};
}

}  // namespace

ErrLogger::ErrLogger() : ErrLogger([](const QString& line) { std::fprintf(stderr, "%s\n", qPrintable(line)); }) {}

ErrLogger::ErrLogger(Sink sink, int threshold) : sink_(std::move(sink)), threshold_(threshold) {}

void ErrLogger::log(const QString& text, LogLevel level) const {
  // A level passes when its number is at most the threshold, so the default 2 lets Error and
  // Warning through and drops Info and both debug levels.
  if (static_cast<int>(level) <= threshold_) {
    sink_(QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")) + u' ' + levelName(level) +
          QStringLiteral(": ") + text);
  }
}

void ErrLogger::dump(const QString& title, const QString& text, LogLevel level) const {
  if (static_cast<int>(level) > threshold_) {
    return;
  }
  const QString path =
      QDir::temp().filePath(QStringLiteral("trg-dump-%1.txt")
                                .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmsszzz"))));
  // A failed write logs the error at level 1 instead of the title, whatever `level` was.
  if (const auto error = WriteFileAtomically(path, text.toUtf8())) {
    log(*error, LogLevel::Error);
    return;
  }
  log(title + QStringLiteral(" saved as: ") + path, level);
}

}  // namespace trg::core
