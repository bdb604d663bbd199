// The leveled log of the network and federation code: levels 1 "Error" to
// 5 "Debugmeldung (fein)"; only levels up to the threshold (2) are written,
// as the time, the level's name and the text, to standard error unless a
// test gives its own sink. Callers never pass passwords to it.
#pragma once

#include <QString>

#include <functional>

namespace trg::core {

enum class LogLevel { Error = 1, Warning = 2, Info = 3, Debug = 4, FineDebug = 5 };

class ErrLogger {
 public:
  using Sink = std::function<void(const QString& line)>;
  // Lines go to standard error.
  ErrLogger();
  explicit ErrLogger(Sink sink, int threshold = kThreshold);

  static constexpr int kThreshold = 2;

  // "hh:mm:ss.zzz Level: text" when `level` is at most the threshold.
  void log(const QString& text, LogLevel level) const;
  // Under the same rule, saves `text` to a dump file in the temporary folder
  // and logs `title` + " saved as: " + its path.
  void dump(const QString& title, const QString& text, LogLevel level) const;

 private:
  Sink sink_;
  int threshold_;
};

}  // namespace trg::core
