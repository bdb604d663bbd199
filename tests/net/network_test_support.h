// What the network tests share: short time-outs, a log that records its
// lines, and a trg.ini with a Network section.
#pragma once

#include "core/net/err_logger.h"
#include "core/net/network_settings.h"
#include "support/fake_federation.h"

#include <QStringList>

namespace trg::test {

// Time-outs short enough that a failing case ends quickly.
inline core::NetworkSettings ShortTimeouts() {
  core::NetworkSettings settings;
  settings.timeoutMs = 300;
  settings.connectTimeoutMs = 300;
  return settings;
}

// Records the lines up to level 3 (Info), below the dumps of level 4.
struct RecordedLog {
  QStringList lines;
  core::ErrLogger logger{[this](const QString& line) { lines.append(line); }, 3};
};

// Short time-outs, plain http allowed, and the fake's address.
inline core::NetworkSettings FakeFederationSettings(const FakeFederation& fake) {
  core::NetworkSettings settings = ShortTimeouts();
  settings.federationUrl = fake.url();
  settings.allowPlainHttp = true;
  return settings;
}

}  // namespace trg::test
