// What the store would show during a benchmark goes nowhere: errors are only
// counted and every question is answered No.
#pragma once

#include "core/base/services.h"

namespace trg::bench {

class QuietServices final : public core::Reporter, public core::Questioner {
 public:
  void error(const QString&) override { ++errors; }
  void message(const QString&) override {}
  bool askYesNo(const QString&) override { return false; }

  int errors = 0;
};

}  // namespace trg::bench
