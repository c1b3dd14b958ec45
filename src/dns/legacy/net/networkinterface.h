// The records that the legacy restore passes around: one network adapter as seen for one IP
// family, and the DNS servers that one change of an interface applies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace LegacyAppSupport {

// IP families as the legacy support numbers them.
constexpr int kIpv4 = 0;
constexpr int kIpv6 = 1;

// One network adapter as seen for one IP family. The empty record (nothing found) has the
// index 0xFFFFFFFF, the metric -1 and an empty friendly name.
struct NetworkInterface
{
    uint32_t index = 0xFFFFFFFF;
    std::wstring friendlyName;
    int32_t metric = -1;
    std::vector<std::wstring> ipv4DnsServers;
    std::vector<std::wstring> ipv6DnsServers;
    std::vector<std::wstring> addresses; // the first unicast address, when there is one
    std::string adapterName; // the GUID text that names the adapter's keys
    bool ipv4AutomaticDns = false;
    bool ipv6AutomaticDns = false;
};

// The DNS servers that one change of an interface applies, the first one preferred.
struct DnsConfiguration
{
    std::vector<std::wstring> ipv4DnsServers;
    std::vector<std::wstring> ipv6DnsServers;
};

} // namespace LegacyAppSupport
