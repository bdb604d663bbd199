/*
 * Reads the Network section of trg.ini into NetworkSettings, with the struct's own defaults
 * standing in for absent numbers, and words the message for an endpoint setting that is empty.
 */
#include "core/net/network_settings.h"

#include <algorithm>

namespace trg::core {

NetworkSettings ReadNetworkSettings(const IniFile& trgIni) {
  const QString section = QString::fromUtf16(kNetworkSection);
  const NetworkSettings defaults;
  // Clamps to at least 1, so 0 or -5 becomes 1; this also keeps LowSpeedMs from being 0, which
  // SendHttp divides by.
  const auto positive = [&](const char16_t* key, int fallback) {
    return std::max(1, trgIni.readInteger(section, QString::fromUtf16(key), fallback));
  };
  NetworkSettings settings;
  // Strings are trimmed, so a value of only blanks reads as empty.
  settings.federationUrl = trgIni.readString(section, QStringLiteral("FederationUrl")).trimmed();
  settings.portalUrl = trgIni.readString(section, QStringLiteral("PortalUrl")).trimmed();
  settings.caFile = trgIni.readString(section, QStringLiteral("CAFile")).trimmed();
  settings.timeoutMs = positive(u"TimeoutMs", defaults.timeoutMs);
  settings.connectTimeoutMs = positive(u"ConnectTimeoutMs", defaults.connectTimeoutMs);
  settings.lowSpeedBytes = positive(u"LowSpeedBytes", defaults.lowSpeedBytes);
  settings.lowSpeedMs = positive(u"LowSpeedMs", defaults.lowSpeedMs);
  settings.allowPlainHttp = trgIni.readBool(section, QStringLiteral("AllowPlainHttp"), false);
  return settings;
}

QString MissingEndpointText(QStringView setting) {
  return QStringLiteral("%1 in the [Network] section of trg.ini is empty: no address to connect to")
      .arg(setting.toString());
}

}  // namespace trg::core
