// The machine's network adapters through the IP Helper of the platform seam, as the legacy
// restore needs them. Failures of Windows functions are reported through `report` as complete
// message texts (the caller decides how to log them) and end in empty results.
#pragma once

#include "networkinterface.h"

#include <platform/platform.h>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace LegacyAppSupport::net {

using Report = std::function<void(const std::string& message)>;

// The adapters of one family (0: IPv4, 1: IPv6) in Windows' order, keeping those with a
// connector, a row in the IPv4 route table and a first unicast, anycast or multicast address.
std::vector<NetworkInterface> networkInterfaces(int family, const Report& report);
// The indexes of the interfaces that have a connector.
std::set<uint32_t> physicalInterfaces(const Report& report);
// Interface index to the primary metric of its IPv4 route (the last row wins).
std::map<uint32_t, uint32_t> interfaceMetrics(const Report& report);
// The address as text; empty when Winsock cannot write it.
std::wstring addressText(const platform::SocketAddress& address, const Report& report);

} // namespace LegacyAppSupport::net
