// The network interfaces of the legacy restore and their static DNS servers in the registry.
#include "legacyappsupport.h"
#include "net/enumeration.h"

#include <QDebug>

namespace LegacyAppSupport {

namespace {

// The adapter name is appended straight after the trailing backslash. IPv6 interfaces live under
// the Tcpip6 key.
const std::wstring kTcpipInterfacesKey =
    L"SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\";
const std::wstring kTcpip6InterfacesKey =
    L"SYSTEM\\CurrentControlSet\\Services\\Tcpip6\\Parameters\\Interfaces\\";
// These patterns only pick out runs of digits and dots, or of letters, digits and colons. They do
// not check that an address is well formed.
const std::wregex kIpv4Pattern(L"[0-9]+\\.[0-9\\.]+");
const std::wregex kIpv6Pattern(L"[0-9a-zA-Z]+:[0-9a-zA-Z:]+");
const std::wstring kNameServerValue = L"NameServer";

// Size in bytes of the buffer the NameServer value is read into.
constexpr uint32_t kNameServerCapacity = 2048; // 1024 wide characters

void logCritical(const std::string& message)
{
    qCritical().noquote() << QString::fromStdString(message);
}

// Any family other than kIpv6 gets the IPv4 key.
std::wstring interfacesKey(const std::string& adapterName, int family)
{
    return (family == kIpv6 ? kTcpip6InterfacesKey : kTcpipInterfacesKey) +
        QString::fromUtf8(adapterName).toStdWString();
}

} // namespace

// Takes the first interface whose friendly name matches exactly and reads its servers for the
// given family only. An empty server list marks that family as automatic DNS. If no interface
// matches, a critical line is logged and a default NetworkInterface is returned.
NetworkInterface getInterfaceByFriendlyName(const std::wstring& friendlyName, int family)
{
    for (const NetworkInterface& candidate : getNetworkInterfaces(family)) {
        if (candidate.friendlyName != friendlyName)
            continue;
        NetworkInterface result = candidate;
        std::vector<std::wstring> servers = getDnsServers(result.adapterName, family);
        const bool automatic = servers.empty();
        if (family == kIpv6) {
            result.ipv6DnsServers = std::move(servers);
            result.ipv6AutomaticDns = automatic;
        } else {
            result.ipv4DnsServers = std::move(servers);
            result.ipv4AutomaticDns = automatic;
        }
        return result;
    }
    qCritical() << "getInterfaceByFriendlyName did not find the interface for"
                << QString::fromStdWString(friendlyName);
    return NetworkInterface();
}

// Each of these wrappers forwards to net with logCritical as the error sink.
std::vector<NetworkInterface> getNetworkInterfaces(int family)
{
    return net::networkInterfaces(family, logCritical);
}

std::set<uint32_t> getPhysicalNetworkInterfaces()
{
    return net::physicalInterfaces(logCritical);
}

std::map<uint32_t, uint32_t> getInterfacesMetrics()
{
    return net::interfaceMetrics(logCritical);
}

std::wstring socketAddrToString(const platform::SocketAddress& address)
{
    return net::addressText(address, logCritical);
}

std::vector<std::wstring> getDnsServers(const std::string& adapterName, int family)
{
    const std::wstring key = interfacesKey(adapterName, family);
    uint8_t buffer[kNameServerCapacity] = {};
    uint32_t size = kNameServerCapacity;
    // size goes in as the buffer's capacity and comes back as the length the read reports.
    if (!getRegistryKeyValue(key, kNameServerValue, buffer, &size)) {
        qCritical() << "getDnsServers NameServer value not found for registry key"
                    << QString::fromStdWString(key);
        return {};
    }
    std::vector<std::wstring> servers;
    // A value of two bytes or less holds no text and yields an empty list, which is logged below.
    // The size is clamped to the capacity before the text is read.
    if (size > 2)
        servers = regexMatches(registryText(buffer, std::min(size, kNameServerCapacity)),
                               family == kIpv6 ? kIpv6Pattern : kIpv4Pattern);
    if (servers.empty())
        qCritical() << "getDnsServers DNS servers not found for guid"
                    << QString::fromStdString(adapterName) << "and ipStack" << family;
    return servers;
}

std::vector<std::wstring> regexMatches(const std::wstring& text, const std::wregex& pattern)
{
    std::vector<std::wstring> matches;
    for (auto it = std::wsregex_iterator(text.begin(), text.end(), pattern);
         it != std::wsregex_iterator(); ++it)
        matches.push_back(it->str());
    return matches;
}

bool setDnsServersInRegistry(const std::string& adapterName, int family,
                             const std::vector<std::wstring>& servers)
{
    std::wstring text;
    for (const std::wstring& server : servers)
        text += server + L",";
    const std::u16string units = QString::fromStdWString(text).toStdU16String();
    std::vector<uint8_t> bytes;
    // Each UTF-16 unit is stored low byte first. The two zero bytes after the loop end the string.
    for (char16_t unit : units) {
        bytes.push_back(uint8_t(unit & 0xFF));
        bytes.push_back(uint8_t(unit >> 8));
    }
    bytes.push_back(0);
    bytes.push_back(0);
    return setRegistryKeyValue(interfacesKey(adapterName, family), kNameServerValue,
                               platform::reg::kSz, bytes.data(), uint32_t(bytes.size()));
}

} // namespace LegacyAppSupport
