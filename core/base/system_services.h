// What the program asks of the system: whether the machine is online (also
// as an InternetCheck), and a Shell that opens documents through the freedesktop tools (xdg-mime,
// xdg-open) for the CLI and any front end without a desktop toolkit.
#pragma once

#include "core/base/services.h"

#include <QString>

#include <functional>

namespace trg::core {

// Whether the kernel route tables, given as the texts of /proc/net/route and
// /proc/net/ipv6_route, hold a default route that is up on an interface for
// which `isInterfaceUp` holds (IPv6 routes on "lo" do not count). Unreadable
// lines are skipped.
bool HasDefaultRoute(const QString& ipv4Routes, const QString& ipv6Routes,
                     const std::function<bool(const QString& interfaceName)>& isInterfaceUp);

// True when the system has a default route on an interface that is up;
// false when the route tables cannot be read.
bool IsInternetConnected();

// IsInternetConnected, asked anew each time.
class SystemInternetCheck final : public InternetCheck {
 public:
  bool isConnected() override { return IsInternetConnected(); }
};

class XdgShell final : public Shell {
 public:
  // True when "xdg-mime query default" names a program for the extension's
  // MIME type; false when xdg-mime is missing or the type is unknown.
  bool hasHandlerFor(const QString& extension) override;
  // Starts "xdg-open url" detached; false if it could not be started.
  bool openUrl(const QString& url) override;
};

}  // namespace trg::core
