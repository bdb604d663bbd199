// A default route is what "connected" means here, the nearest Linux has to
// the desktop's connection-state query: no route, no internet. The interface
// state comes from /sys/class/net/<name>/operstate; an interface whose state
// cannot be read (or reads "unknown", as tunnels do) is taken as up.
#include "core/base/system_services.h"

#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QStringList>

#include <optional>

namespace trg::core {
namespace {

constexpr unsigned kRouteUp = 0x0001;      // RTF_UP
constexpr unsigned kRouteReject = 0x0200;  // RTF_REJECT
constexpr int kXdgMimeTimeoutMs = 5000;

std::optional<QString> readSystemFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return std::nullopt;
  }
  return QString::fromLatin1(file.readAll());
}

bool isZeroHex(const QString& field) { return !field.isEmpty() && field.count(u'0') == field.size(); }

bool isUsableRoute(const QString& flagsHex) {
  bool ok = false;
  const unsigned flags = flagsHex.toUInt(&ok, 16);
  return ok && (flags & kRouteUp) != 0 && (flags & kRouteReject) == 0;
}

// Fields: Iface Destination Gateway Flags RefCnt Use Metric Mask ...
bool hasIpv4DefaultRoute(const QString& table, const std::function<bool(const QString&)>& isUp) {
  const QStringList lines = table.split(u'\n', Qt::SkipEmptyParts);
  for (qsizetype i = 1; i < lines.size(); ++i) {  // line 0 is the header
    const QStringList fields = lines[i].simplified().split(u' ');
    if (fields.size() >= 8 && isZeroHex(fields[1]) && isZeroHex(fields[7]) && isUsableRoute(fields[3]) &&
        isUp(fields[0])) {
      return true;
    }
  }
  return false;
}

// Fields: dest dest_plen src src_plen next_hop metric refcnt use flags iface
bool hasIpv6DefaultRoute(const QString& table, const std::function<bool(const QString&)>& isUp) {
  for (const QString& line : table.split(u'\n', Qt::SkipEmptyParts)) {
    const QStringList fields = line.simplified().split(u' ');
    if (fields.size() >= 10 && isZeroHex(fields[0]) && isZeroHex(fields[1]) && isUsableRoute(fields[8]) &&
        fields[9] != u"lo" && isUp(fields[9])) {
      return true;
    }
  }
  return false;
}

bool isInterfaceUp(const QString& name) {
  const auto state = readSystemFile(QStringLiteral("/sys/class/net/%1/operstate").arg(name));
  if (!state) {
    return true;
  }
  const QString trimmed = state->trimmed();
  return trimmed == u"up" || trimmed == u"unknown";
}

}  // namespace

bool HasDefaultRoute(const QString& ipv4Routes, const QString& ipv6Routes,
                     const std::function<bool(const QString& interfaceName)>& isInterfaceUp) {
  return hasIpv4DefaultRoute(ipv4Routes, isInterfaceUp) || hasIpv6DefaultRoute(ipv6Routes, isInterfaceUp);
}

bool IsInternetConnected() {
  const auto ipv4 = readSystemFile(QStringLiteral("/proc/net/route"));
  const auto ipv6 = readSystemFile(QStringLiteral("/proc/net/ipv6_route"));
  if (!ipv4 && !ipv6) {
    return false;
  }
  return HasDefaultRoute(ipv4.value_or(QString()), ipv6.value_or(QString()), isInterfaceUp);
}

bool XdgShell::hasHandlerFor(const QString& extension) {
  const QMimeType type =
      QMimeDatabase().mimeTypeForFile(QStringLiteral("file.") + extension, QMimeDatabase::MatchExtension);
  if (!type.isValid() || type.isDefault()) {
    return false;
  }
  QProcess query;
  query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), type.name()});
  if (!query.waitForFinished(kXdgMimeTimeoutMs)) {
    query.kill();
    query.waitForFinished();
    return false;
  }
  return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0 &&
         !query.readAllStandardOutput().trimmed().isEmpty();
}

bool XdgShell::openUrl(const QString& url) { return QProcess::startDetached(QStringLiteral("xdg-open"), {url}); }

}  // namespace trg::core
