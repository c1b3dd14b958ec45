// Message boxes, the OS version and the IP Helper of the stand-in machine.
#include "backend.h"
#include "control.h"
#include "state.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform::standin {

// Creates the "exitcodes" directory first, then writes the code as decimal text to the path
// exitCodePath gives for this process's id.
void reportExitCode(uint32_t code)
{
    std::string dir = detail::pathOf("exitcodes");
    detail::makeDirs(dir);
    detail::writeFileAtomic(exitCodePath(long(::getpid())), std::to_string(code));
}

namespace {

class StandinDialogs final : public Dialogs {
public:
    // Records title and text in the journal; the answer is the "messagebox.result" knob, 1 when it
    // is unset, and 0 when it holds text atoi cannot read.
    int messageBox(Handle, const std::wstring& text, const std::wstring& title, uint32_t) override
    {
        appendJournal("messagebox " + toUtf8(title) + " | " + toUtf8(text));
        std::string r = knob("messagebox.result");
        return r.empty() ? 1 : std::atoi(r.c_str());
    }
};

class StandinOsInfo final : public OsInfo {
public:
    bool rtlGetVersion(OsVersionInfo& info) override
    {
        // All knobs are read once under a StateLock, so every lookup below works on the same map.
        auto knobs = [] {
            detail::StateLock lock(false);
            return detail::readKnobs();
        }();
        auto get = [&](const char* k, const char* fallback) {
            auto it = knobs.find(k);
            return it == knobs.end() ? std::string(fallback) : it->second;
        };
        // The "os.rtl" knob set to "missing" makes the call fail as if ntdll lacked RtlGetVersion;
        // info is then left untouched.
        if (get("os.rtl", "") == "missing")
            return false;
        // Defaults give version 10.0.22631 with product type 1; a knob strtoul cannot read becomes
        // 0, and the product value keeps only its low 8 bits.
        info.major = uint32_t(std::strtoul(get("os.major", "10").c_str(), nullptr, 10));
        info.minor = uint32_t(std::strtoul(get("os.minor", "0").c_str(), nullptr, 10));
        info.build = uint32_t(std::strtoul(get("os.build", "22631").c_str(), nullptr, 10));
        info.productType = uint8_t(std::strtoul(get("os.product", "1").c_str(), nullptr, 10));
        info.servicePack = fromUtf8(get("os.csd", ""));
        return true;
    }
};

// The Windows family numbers stored in the address bytes; inet_pton and inet_ntop below take the
// host's own AF_INET and AF_INET6 instead.
constexpr uint16_t kAfInet = 2;   // AF_INET on Windows
constexpr uint16_t kAfInet6 = 23; // AF_INET6 on Windows
// Winsock error codes that addressToString answers.
constexpr uint32_t kWsaEFault = 10014;
constexpr uint32_t kWsaEInval = 10022;

// Little-endian reads, independent of the host's byte order, matching the layout that parseAddress
// writes.
uint16_t le16(const uint8_t* p)
{
    return uint16_t(p[0] | p[1] << 8);
}
uint32_t le32(const uint8_t* p)
{
    return uint32_t(p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24);
}

// Adapters come from "<root>/adapters.txt" (none when the file is missing). One record per
// line, tab-separated:
//   adapter <ifIndex> <ipv6IfIndex> <adapterName> <friendlyName> [connected 0|1] [metric]
//   unicast|anycast|multicast|dns <address>      (belongs to the adapter above it)
struct StandinAdapter {
    AdapterAddresses addresses;
    // Used when the adapter line has no connected field; any value other than "1" means
    // disconnected.
    bool connected = true;
    // Used when the adapter line has no metric field; it becomes the route metric in
    // ipForwardTable.
    uint32_t metric = 25;
};

// Builds a sockaddr_in of 16 bytes with the address at offset 4, or a sockaddr_in6 of 28 bytes
// with the address at offset 8. Port, flow info and scope stay zero, and only the family's low
// byte is written because both values fit in it. When neither form parses, ok stays false and the
// bytes stay empty.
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

std::vector<StandinAdapter> loadAdapters()
{
    std::vector<StandinAdapter> out;
    detail::StateLock lock(false);
    for (const auto& line : detail::splitLines(detail::readFile(detail::pathOf("adapters.txt")))) {
        auto f = detail::splitFields(line);
        // An adapter line needs at least five fields; any shorter line is handled by the address
        // branch below.
        if (f[0] == "adapter" && f.size() >= 5) {
            StandinAdapter a;
            a.addresses.ifIndex = uint32_t(std::strtoul(f[1].c_str(), nullptr, 10));
            a.addresses.ipv6IfIndex = uint32_t(std::strtoul(f[2].c_str(), nullptr, 10));
            a.addresses.adapterName = f[3];
            a.addresses.friendlyName = fromUtf8(f[4]);
            if (f.size() >= 6)
                a.connected = f[5] == "1";
            if (f.size() >= 7)
                a.metric = uint32_t(std::strtoul(f[6].c_str(), nullptr, 10));
            out.push_back(std::move(a));
        } else if (!out.empty() && f.size() >= 2) {
            bool ok = false;
            SocketAddress s = parseAddress(f[1], ok);
            if (!ok)
                continue;
            auto& a = out.back().addresses;
            if (f[0] == "unicast")
                a.unicast.push_back(s);
            else if (f[0] == "anycast")
                a.anycast.push_back(s);
            else if (f[0] == "multicast")
                a.multicast.push_back(s);
            else if (f[0] == "dns")
                a.dnsServers.push_back(s);
        }
    }
    return out;
}

class StandinIpHelper final : public IpHelper {
public:
    uint32_t adaptersAddresses(int family, uint32_t& bufferSize,
                               std::vector<AdapterAddresses>& adapters) override
    {
        // Every adapter is kept, but only its addresses of the requested family. An adapter with
        // none of that family still counts, so kNoData means that no adapter is listed at all.
        auto all = loadAdapters();
        const uint16_t wanted = family == 0 ? kAfInet : kAfInet6;
        std::vector<AdapterAddresses> picked;
        uint32_t needed = 0;
        for (auto& a : all) {
            AdapterAddresses x = a.addresses;
            auto keep = [wanted](std::vector<SocketAddress>& v) {
                std::vector<SocketAddress> r;
                for (auto& s : v)
                    if (le16(s.bytes.data()) == wanted)
                        r.push_back(s);
                v = r;
            };
            keep(x.unicast);
            keep(x.anycast);
            keep(x.multicast);
            keep(x.dnsServers);
            // IP_ADAPTER_ADDRESSES (448 bytes) and its names, plus each address entry.
            needed += 448 + uint32_t(x.adapterName.size() + 1)
                      + uint32_t(x.friendlyName.size() + 1) * 2
                      + 64
                            * uint32_t(x.unicast.size() + x.anycast.size() + x.multicast.size()
                                       + x.dnsServers.size());
            picked.push_back(std::move(x));
        }
        if (picked.empty())
            return err::kNoData;
        // On overflow only bufferSize changes and adapters keeps its old contents.
        if (bufferSize < needed) {
            bufferSize = needed;
            return err::kBufferOverflow;
        }
        adapters = std::move(picked);
        return err::kSuccess;
    }

    uint32_t ifTable2(std::vector<InterfaceRow>& rows) override
    {
        rows.clear();
        // One row per adapter, whatever its addresses; the answer is always success.
        for (auto& a : loadAdapters())
            rows.push_back({a.addresses.ifIndex, a.connected});
        return err::kSuccess;
    }

    uint32_t ipForwardTable(uint32_t& size, std::vector<ForwardRow>& rows) override
    {
        auto all = loadAdapters();
        // Example: three adapters need 4 + 3 × 56 = 172 bytes, so a size of 0 answers 122 with
        // size set to 172.
        uint32_t needed = 4 + 56 * uint32_t(all.size()); // dwNumEntries + MIB_IPFORWARDROW each
        if (size < needed) {
            size = needed;
            return err::kInsufficientBuffer;
        }
        rows.clear();
        for (auto& a : all)
            rows.push_back({a.addresses.ifIndex, a.metric});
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
            // The port sits in network byte order and is shown only when it is nonzero.
            uint16_t port = uint16_t(b[2] << 8 | b[3]);
            inet_ntop(AF_INET, &b[4], buf, sizeof buf);
            out = buf;
            if (port)
                out += ":" + std::to_string(port);
        } else if (family == kAfInet6 && b.size() >= 28) {
            uint16_t port = uint16_t(b[2] << 8 | b[3]);
            inet_ntop(AF_INET6, &b[8], buf, sizeof buf);
            out = buf;
            // The IPv6 scope id is read little-endian at offset 24; with a port the whole form
            // becomes "[addr%scope]:port".
            uint32_t scope = le32(&b[24]);
            if (scope)
                out += "%" + std::to_string(scope);
            if (port)
                out = "[" + out + "]:" + std::to_string(port);
        } else {
            return kWsaEInval;
        }
        if (capacityChars < out.size() + 1)
            return kWsaEFault;
        text = fromUtf8(out);
        return err::kSuccess;
    }
};

} // namespace

Dialogs* dialogs()
{
    // A function-local static, built on first call; every call returns the same pointer.
    static StandinDialogs instance;
    return &instance;
}

OsInfo* osInfo()
{
    static StandinOsInfo instance;
    return &instance;
}

IpHelper* ipHelper()
{
    static StandinIpHelper instance;
    return &instance;
}

} // namespace platform::standin
