// The IP Helper of the stand-in machine: adapters, interface and route tables from
// "<root>/adapters.txt", and the address texts of Winsock.
#include "backend.h"
#include "standin/control.h"
#include "standin/state.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>

namespace platform::standin {

namespace {

// Family numbers as Windows writes them in the first two bytes of a socket address, little-endian;
// they need not match the host's values that inet_pton and inet_ntop take.
constexpr uint16_t kAfInet = 2; // AF_INET on Windows
constexpr uint16_t kAfInet6 = 23; // AF_INET6 on Windows
// Winsock's codes for an output buffer that is too small and for an address that can't be
// formatted.
constexpr uint32_t kWsaEFault = 10014;
constexpr uint32_t kWsaEInval = 10022;

// Little-endian reads of the Windows socket address layout: the family at byte 0, an IPv6 scope id
// at byte 24.
uint16_t le16(const uint8_t* p)
{
    return uint16_t(p[0] | p[1] << 8);
}
uint32_t le32(const uint8_t* p)
{
    return uint32_t(p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24);
}

SocketAddress parseAddress(const std::string& text, bool& ok)
{
    SocketAddress a;
    ok = false;
    in_addr v4;
    in6_addr v6;
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1) {
        a.bytes.assign(16, 0);
        a.bytes[0] = kAfInet & 0xFF;
        std::memcpy(&a.bytes[4], &v4, 4);
        ok = true;
    } else if (inet_pton(AF_INET6, text.c_str(), &v6) == 1) {
        a.bytes.assign(28, 0);
        a.bytes[0] = kAfInet6 & 0xFF;
        std::memcpy(&a.bytes[8], &v6, 16);
        ok = true;
    }
    return a;
}

// One record per line, tab-separated:
//   adapter <ifIndex> <ipv6IfIndex> <adapterName> <friendlyName> <connector 0|1> <metric|->
//   unicast|anycast|multicast|dns <address>      (belongs to the adapter above it)
std::vector<AdapterEntry> parseAdapters(const std::string& text)
{
    std::vector<AdapterEntry> out;
    for (const auto& line : detail::splitLines(text)) {
        auto f = detail::splitFields(line);
        // An adapter line needs five fields; the connector and metric fields may be left off,
        // keeping the defaults true and 25.
        if (f[0] == "adapter" && f.size() >= 5) {
            AdapterEntry a;
            a.ifIndex = uint32_t(std::strtoul(f[1].c_str(), nullptr, 10));
            a.ipv6IfIndex = uint32_t(std::strtoul(f[2].c_str(), nullptr, 10));
            a.adapterName = f[3];
            a.friendlyName = fromUtf8(f[4]);
            if (f.size() >= 6)
                a.connectorPresent = f[5] == "1";
            if (f.size() >= 7) {
                // "-" marks an adapter without an IPv4 route.
                if (f[6] == "-")
                    a.routeMetric.reset();
                else
                    a.routeMetric = uint32_t(std::strtoul(f[6].c_str(), nullptr, 10));
            }
            out.push_back(std::move(a));
        } else if (!out.empty() && f.size() >= 2) {
            auto& a = out.back();
            if (f[0] == "unicast")
                a.unicast.push_back(f[1]);
            else if (f[0] == "anycast")
                a.anycast.push_back(f[1]);
            else if (f[0] == "multicast")
                a.multicast.push_back(f[1]);
            else if (f[0] == "dns")
                a.dnsServers.push_back(f[1]);
        }
    }
    return out;
}

std::vector<AdapterEntry> loadAdapters()
{
    // Each query re-reads the file under the shared lock, so it sees the latest setAdapters from
    // any process.
    detail::StateLock lock(false);
    return parseAdapters(detail::readFile(detail::pathOf("adapters.txt")));
}

// The addresses of one family, in their order.
std::vector<SocketAddress> ofFamily(const std::vector<std::string>& texts, uint16_t family)
{
    std::vector<SocketAddress> out;
    for (const auto& t : texts) {
        bool ok = false;
        SocketAddress s = parseAddress(t, ok);
        // Texts that don't parse, and those of the other family, are dropped, so an adapter may
        // come back with no addresses at all.
        if (ok && le16(s.bytes.data()) == family)
            out.push_back(std::move(s));
    }
    return out;
}

class StandinIpHelper final : public IpHelper
{
public:
    uint32_t adaptersAddresses(int family, uint32_t& bufferSize,
                               std::vector<AdapterAddresses>& adapters) override
    {
        if (uint32_t code = detail::knobCode("iphelper.adapters.error"))
            return code;
        // family 1 asks for IPv6 addresses; any other value asks for IPv4.
        const uint16_t wanted = family == 1 ? kAfInet6 : kAfInet;
        std::vector<AdapterAddresses> picked;
        uint32_t needed = 0;
        for (const auto& a : loadAdapters()) {
            AdapterAddresses x;
            x.ifIndex = a.ifIndex;
            x.ipv6IfIndex = a.ipv6IfIndex;
            x.adapterName = a.adapterName;
            x.friendlyName = a.friendlyName;
            x.unicast = ofFamily(a.unicast, wanted);
            x.anycast = ofFamily(a.anycast, wanted);
            x.multicast = ofFamily(a.multicast, wanted);
            x.dnsServers = ofFamily(a.dnsServers, wanted);
            // IP_ADAPTER_ADDRESSES (448 bytes) and its names, plus each address entry.
            needed += 448 + uint32_t(x.adapterName.size() + 1) +
                uint32_t(x.friendlyName.size() + 1) * 2 +
                64 *
                    uint32_t(x.unicast.size() + x.anycast.size() + x.multicast.size() +
                             x.dnsServers.size());
            // Example: an adapter name of 38 characters, friendly name "Ethernet" and two
            // addresses of the family need 448 + 39 + 9 * 2 + 2 * 64 = 633 bytes.
            picked.push_back(std::move(x));
        }
        // No adapters at all answer kNoData before the size is checked; an adapter with no
        // addresses of the family still counts.
        if (picked.empty())
            return err::kNoData;
        // A short buffer learns the total needed and adapters is left as it was, so a second call
        // with that size succeeds unless the file changes in between.
        if (bufferSize < needed) {
            bufferSize = needed;
            return err::kBufferOverflow;
        }
        adapters = std::move(picked);
        return err::kSuccess;
    }

    uint32_t ifTable2(std::vector<InterfaceRow>& rows) override
    {
        if (uint32_t code = detail::knobCode("iphelper.iftable.error"))
            return code;
        rows.clear();
        // One row per interface index; an adapter's IPv6 index names the same interface.
        std::set<uint32_t> seen;
        for (const auto& a : loadAdapters()) {
            // Example: ifIndex 7 and ipv6IfIndex 7 give one row, and index 0 gives none. An index
            // named by two adapters takes the connector state of the first.
            for (uint32_t index : {a.ifIndex, a.ipv6IfIndex}) {
                if (index != 0 && seen.insert(index).second)
                    rows.push_back({index, a.connectorPresent});
            }
        }
        return err::kSuccess;
    }

    uint32_t ipForwardTable(uint32_t& size, std::vector<ForwardRow>& rows) override
    {
        if (uint32_t code = detail::knobCode("iphelper.forward.error"))
            return code;
        std::vector<ForwardRow> routes;
        for (const auto& a : loadAdapters()) {
            // Each adapter with a metric gives one IPv4 route, on its ifIndex; the others give no
            // route.
            if (a.routeMetric)
                routes.push_back({a.ifIndex, *a.routeMetric});
        }
        // Example: two routes need 4 + 2 * 56 = 116 bytes.
        uint32_t needed = 4 + 56 * uint32_t(routes.size()); // dwNumEntries + MIB_IPFORWARDROW each
        if (size < needed) {
            size = needed;
            return err::kInsufficientBuffer;
        }
        // The read error is checked only once the size fits, so the size query still succeeds and
        // only the call with a buffer fails.
        if (uint32_t code = detail::knobCode("iphelper.forward.read.error"))
            return code;
        rows = std::move(routes);
        return err::kSuccess;
    }

    uint32_t addressToString(const SocketAddress& address, uint32_t capacityChars,
                             std::wstring& text) override
    {
        const auto& b = address.bytes;
        if (b.size() < 2)
            return kWsaEInval;
        uint16_t family = le16(b.data());
        char buf[INET6_ADDRSTRLEN + 16] = {};
        std::string out;
        if (family == kAfInet && b.size() >= 16) {
            // The port sits in network byte order at bytes 2 and 3, unlike the little-endian
            // family.
            uint16_t port = uint16_t(b[2] << 8 | b[3]);
            inet_ntop(AF_INET, &b[4], buf, sizeof buf);
            out = buf;
            if (port)
                out += ":" + std::to_string(port);
        } else if (family == kAfInet6 && b.size() >= 28) {
            uint16_t port = uint16_t(b[2] << 8 | b[3]);
            inet_ntop(AF_INET6, &b[8], buf, sizeof buf);
            out = buf;
            uint32_t scope = le32(&b[24]);
            if (scope)
                out += "%" + std::to_string(scope);
            if (port)
                out = "[" + out + "]:" + std::to_string(port);
        } else {
            return kWsaEInval;
        }
        // capacityChars must hold the text and its terminator; the text is ASCII, so its byte
        // count is its character count.
        if (capacityChars < out.size() + 1)
            return kWsaEFault;
        text = fromUtf8(out);
        return err::kSuccess;
    }
};

} // namespace

void setAdapters(const std::vector<AdapterEntry>& adapters)
{
    // The whole text is built before the lock is taken and replaces the file entirely, in the
    // format parseAdapters reads, with "-" for an adapter without a route.
    std::string text;
    for (const auto& a : adapters) {
        text += "adapter\t" + std::to_string(a.ifIndex) + "\t" + std::to_string(a.ipv6IfIndex) +
            "\t" + detail::escapeField(a.adapterName) + "\t" +
            detail::escapeField(toUtf8(a.friendlyName)) + "\t" + (a.connectorPresent ? "1" : "0") +
            "\t" + (a.routeMetric ? std::to_string(*a.routeMetric) : std::string("-")) + "\n";
        auto lines = [&text](const char* kind, const std::vector<std::string>& addresses) {
            for (const auto& address : addresses)
                text += std::string(kind) + "\t" + detail::escapeField(address) + "\n";
        };
        lines("unicast", a.unicast);
        lines("anycast", a.anycast);
        lines("multicast", a.multicast);
        lines("dns", a.dnsServers);
    }
    detail::StateLock lock;
    detail::writeFileAtomic(detail::pathOf("adapters.txt"), text);
}

std::vector<AdapterEntry> adapters()
{
    return loadAdapters();
}

bool installSystemProgram(const std::string& sourcePath, const std::string& name)
{
    bool exists = false;
    // An unreadable source is told apart by exists rather than by empty content, so an empty
    // program can still be copied.
    const std::string bytes = detail::readFile(sourcePath, &exists);
    if (!exists)
        return false;
    const std::string target = systemDirectory() + "/" + name;
    // The copy is written atomically and then made executable; a failed chmod fails the call
    // though the file is already in place.
    if (!detail::writeFileAtomic(target, bytes))
        return false;
    return ::chmod(target.c_str(), 0755) == 0;
}

IpHelper* ipHelper()
{
    // Created on first call and shared by every caller; each query re-reads the machine's files.
    static StandinIpHelper instance;
    return &instance;
}

} // namespace platform::standin
