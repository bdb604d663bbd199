// The "Network" section of trg.ini: the endpoints of the federation's web
// service and of the regatta portal, the CA file and the time-outs every
// transfer (http_transport.h) keeps to.
#pragma once

#include "core/store/ini_file.h"

#include <QString>

namespace trg::core {

inline constexpr char16_t kNetworkSection[] = u"Network";

struct NetworkSettings {
  QString federationUrl;        // "FederationUrl": the federation's SOAP address
  QString portalUrl;            // "PortalUrl": the regatta portal's web service
  QString caFile;               // "CAFile": certificates to trust instead of the system's
  int timeoutMs = 3000;         // "TimeoutMs": the longest pause in the answer once connected
  int connectTimeoutMs = 5000;  // "ConnectTimeoutMs"
  int lowSpeedBytes = 1;        // "LowSpeedBytes" per "LowSpeedMs": slower ends the transfer
  int lowSpeedMs = 10000;
  bool allowPlainHttp = false;  // "AllowPlainHttp": let credentials go over http
};

// The section as stored; absent or unreadable numbers keep the defaults,
// and time-outs are at least 1 ms.
NetworkSettings ReadNetworkSettings(const IniFile& trgIni);

// "<setting> in the [Network] section of trg.ini is empty", for a command
// that needs that endpoint.
QString MissingEndpointText(QStringView setting);

}  // namespace trg::core
