// netsh.exe of the stand-in machine. It knows the commands that change an interface's DNS
// servers and keeps their result where Windows does, in the interface's "NameServer" value:
//   interface ipv4|ipv6 set dns[servers] [name=]<name> [source=]static|dhcp [[address=]<address>]
//   interface ipv4|ipv6 add dns[servers] [name=]<name> [address=]<address> [[index=]<n>]
// The interface is looked up by its friendly name among the machine's adapters (without regard
// to letter case, as netsh does). Every run is noted in the journal with its arguments.
#include "platform/platform.h"
#include "standin/control.h"
#include "standin/state.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

namespace sb = platform::standin;

int fail(const char* message)
{
    std::printf("%s\n", message);
    return 1;
}

// ASCII-only lowering; bytes of multibyte UTF-8 characters are left as they are, which is enough
// for the keywords and tags compared below.
std::string lower(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return s;
}

bool isAddress(const std::string& text, bool ipv6)
{
    unsigned char buf[16];
    return inet_pton(ipv6 ? AF_INET6 : AF_INET, text.c_str(), buf) == 1;
}

// The arguments after the verb, by slot: tagged ones ("name=x") by their tag, the others in
// the order of the slots not yet tagged.
std::map<std::string, std::string> slots(const std::vector<std::string>& args,
                                         const std::vector<std::string>& order)
{
    std::map<std::string, std::string> out;
    std::vector<std::string> loose;
    for (const auto& a : args) {
        const auto eq = a.find('=');
        // A tag is the text before the first '='; an argument without '=' or whose tag is not one
        // of the six known ones is treated as positional.
        const std::string tag = eq == std::string::npos ? std::string() : lower(a.substr(0, eq));
        if (!tag.empty() &&
            (tag == "name" || tag == "source" || tag == "address" || tag == "index" ||
             tag == "register" || tag == "validate")) {
            out[tag] = a.substr(eq + 1);
        } else {
            loose.push_back(a);
        }
    }
    size_t next = 0;
    for (const auto& slot : order) {
        if (out.count(slot) || next == loose.size())
            continue;
        out[slot] = loose[next++];
    }
    return out;
}

// Encodes the text as UTF-16LE with a terminating zero unit, the byte layout of a REG_SZ value.
std::vector<uint8_t> utf16z(const std::string& text)
{
    std::vector<uint8_t> out;
    for (wchar_t c : sb::fromUtf8(text)) {
        uint32_t u = uint32_t(c);
        auto put = [&out](uint32_t unit) {
            out.push_back(uint8_t(unit & 0xFF));
            out.push_back(uint8_t(unit >> 8));
        };
        // Code points above the BMP become a surrogate pair: U+1F600 leaves 0xF600, giving
        // 0xD800+0x3D=0xD83D and 0xDC00+0x200=0xDE00.
        if (u >= 0x10000) {
            u -= 0x10000;
            put(0xD800 + (u >> 10));
            put(0xDC00 + (u & 0x3FF));
        } else {
            put(u);
        }
    }
    out.push_back(0);
    out.push_back(0);
    return out;
}

std::string fromUtf16(const std::vector<uint8_t>& bytes)
{
    std::wstring out;
    // Reads little-endian 16-bit units and stops at the first zero unit or when fewer than two
    // bytes remain.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const wchar_t unit = wchar_t(bytes[i] | bytes[i + 1] << 8);
        if (unit == 0)
            break;
        out += unit;
    }
    return sb::toUtf8(out);
}

std::vector<std::string> splitServers(const std::string& value)
{
    std::vector<std::string> out;
    std::string current;
    for (char c : value + ",") {
        if (c == ',' || c == ' ') {
            if (!current.empty())
                out.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string line = "netsh";
    for (const auto& a : args)
        line += " [" + a + "]";
    sb::appendJournal(line);

    // At least five arguments are needed: "interface", the family, the verb, the noun and one
    // value for the first slot.
    if (args.size() < 5 || lower(args[0]) != "interface" ||
        (lower(args[1]) != "ipv4" && lower(args[1]) != "ipv6"))
        return fail("The following command was not found.");
    const bool ipv6 = lower(args[1]) == "ipv6";
    const std::string verb = lower(args[2]);
    const std::string noun = lower(args[3]);
    if ((verb != "set" && verb != "add") || (noun != "dns" && noun != "dnsservers"))
        return fail("The following command was not found.");
    const std::vector<std::string> rest(args.begin() + 4, args.end());
    // The positional order depends on the verb: set takes name, source, address; add takes name,
    // address, index.
    auto values = verb == "set" ? slots(rest, {"name", "source", "address"})
                                : slots(rest, {"name", "address", "index"});

    const std::wstring name = sb::fromUtf8(values["name"]);
    std::string adapterName;
    for (const auto& a : sb::adapters()) {
        // The first adapter whose friendly name matches without regard to case wins; its
        // adapterName, not the friendly name, names the registry key.
        if (platform::standin::detail::compareNoCase(a.friendlyName, name) == 0) {
            adapterName = a.adapterName;
            break;
        }
    }
    if (adapterName.empty())
        return fail("The filename, directory name, or volume label syntax is incorrect.");

    const std::string address = values["address"];
    // An empty address passes here; whether it is allowed is decided per verb below.
    if (!address.empty() && !isAddress(address, ipv6))
        return fail("The parameter is incorrect.");

    const std::wstring key = std::wstring(L"SYSTEM\\CurrentControlSet\\Services\\") +
        (ipv6 ? L"Tcpip6" : L"Tcpip") + L"\\Parameters\\Interfaces\\" + sb::fromUtf8(adapterName);
    platform::Registry* registry = platform::current().registry;
    platform::Handle handle = platform::kNullHandle;
    // Opened for full access in the 64-bit registry view; any failure to open is reported with
    // netsh's elevation message.
    if (registry->openKey(platform::RegRoot::LocalMachine, key,
                          platform::reg::kAllAccess | platform::reg::kWow64_64Key,
                          handle) != platform::err::kSuccess)
        return fail("The requested operation requires elevation (Run as administrator).");

    std::vector<std::string> servers;
    if (verb == "set") {
        const std::string source = lower(values["source"]);
        // static replaces the whole list with the one address; dhcp leaves the list empty, so
        // NameServer is written as an empty string. Each early return closes the key first.
        if (source == "static") {
            if (address.empty()) {
                registry->closeKey(handle);
                return fail("The parameter is incorrect.");
            }
            servers.push_back(address);
        } else if (source != "dhcp") {
            registry->closeKey(handle);
            return fail("The parameter is incorrect.");
        }
    } else {
        if (address.empty()) {
            registry->closeKey(handle);
            return fail("The parameter is incorrect.");
        }
        uint32_t size = 0;
        std::vector<uint8_t> data;
        // The first query has no buffer and only learns the size; the second may report fewer
        // bytes, so data is cut to that. A failed read clears data and the list starts empty.
        if (registry->queryValue(handle, L"NameServer", nullptr, nullptr, &size) ==
                platform::err::kSuccess &&
            size > 0) {
            data.resize(size);
            if (registry->queryValue(handle, L"NameServer", nullptr, data.data(), &size) !=
                platform::err::kSuccess)
                data.clear();
            data.resize(std::min<size_t>(data.size(), size));
        }
        servers = splitServers(fromUtf16(data));
        // The index is 1-based and a missing one appends. strtoul gives 0 for non-numeric text,
        // clamped to 1; too large appends. With servers [A,B], index=2 inserts at position 1:
        // [A,new,B].
        size_t index = servers.size() + 1;
        if (!values["index"].empty())
            index = size_t(std::strtoul(values["index"].c_str(), nullptr, 10));
        if (index < 1)
            index = 1;
        if (index > servers.size() + 1)
            index = servers.size() + 1;
        servers.insert(servers.begin() + long(index - 1), address);
    }

    std::string joined;
    for (const auto& s : servers)
        joined += (joined.empty() ? "" : ",") + s;
    const auto bytes = utf16z(joined);
    // The key is closed before a failed write is reported, and the list is stored comma-separated
    // without spaces.
    const uint32_t rc = registry->setValue(handle, L"NameServer", platform::reg::kSz, bytes.data(),
                                           uint32_t(bytes.size()));
    registry->closeKey(handle);
    if (rc != platform::err::kSuccess)
        return fail("Access is denied.");
    std::printf("Ok.\n\n");
    return 0;
}
