// Putting back the DNS settings that an earlier version changed in native mode.
#include "legacyappsupport.h"
#include "net/ipliteral.h"

#include <platform/text.h>

#include <QDebug>

#include <algorithm>
#include <cstring>

namespace LegacyAppSupport {

namespace {

constexpr uint32_t kInterfaceNameCapacity = 2048; // 1024 wide characters

QString q(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

// A saved 4- or 8-byte number; 0 when it cannot be read.
template<typename T> T savedNumber(const std::wstring& key, const std::wstring& name)
{
    // The buffer starts zeroed, so a stored value shorter than T leaves its high bytes zero; the
    // bytes are copied in host order.
    uint8_t bytes[sizeof(T)] = {};
    uint32_t size = sizeof(T);
    if (!getRegistryKeyValue(key, name, bytes, &size))
        return 0;
    T value = 0;
    std::memcpy(&value, bytes, sizeof(T));
    return value;
}

std::wstring lowered(const std::string& adapterName)
{
    return QString::fromUtf8(adapterName).toLower().toStdWString();
}

std::wstring dohInterfaceSettingsKey(const std::string& adapterName)
{
    return kDnscacheInterfaceParametersKey + lowered(adapterName) + L"\\DohInterfaceSettings\\";
}

// netsh gets the saved server as its own argument: only an address literal of the family may
// stand there, so that no saved text can add arguments.
bool acceptedServer(const std::wstring& server, int family)
{
    if (isIpLiteral(server, family))
        return true;
    qWarning() << "changeDnsServers skipped a saved DNS server that is no IP address:" << q(server);
    return false;
}

} // namespace

bool restoreDnsConfiguration()
{
    uint8_t nameBytes[kInterfaceNameCapacity] = {};
    uint32_t nameSize = kInterfaceNameCapacity;
    std::wstring name;
    // The name stays empty when the value is missing, and std::min keeps the length within the
    // buffer if the reported size is larger. An empty name means nothing to restore, but the
    // clean-up at the end still runs.
    if (getRegistryKeyValue(kLastChangedInterfaceKey, kNetworkInterfaceValue, nameBytes, &nameSize))
        name = registryText(nameBytes, std::min(nameSize, kInterfaceNameCapacity));

    bool result = true;
    if (name.empty()) {
        qInfo() << "restoreDnsConfiguration no network interface to restore.";
    } else {
        qInfo() << "restoreDnsConfiguration found network interface to restore:" << q(name);
        // The name goes between double quotes on netsh's command line; one of its own would
        // end the quoting and let the rest of the name become further arguments.
        if (name.find(L'"') != std::wstring::npos) {
            qWarning() << "restoreDnsConfiguration network interface name holds a double quote, "
                          "nothing restored:"
                       << q(name);
            return false;
        }
        // IPv4 adapters are searched first, then IPv6; only the adapter name and the friendly name
        // of the record found are used below.
        NetworkInterface networkInterface = getInterfaceByFriendlyName(name, kIpv4);
        if (networkInterface.friendlyName.empty())
            networkInterface = getInterfaceByFriendlyName(name, kIpv6);
        if (networkInterface.friendlyName.empty()) {
            qWarning() << "restoreDnsConfiguration network interface was not located. Nothing to "
                          "restore or error occured.";
            return false;
        }

        for (int family : {kIpv4, kIpv6}) {
            const std::wstring& key =
                family == kIpv4 ? kLastChangedInterfaceIpv4Key : kLastChangedInterfaceIpv6Key;
            const std::vector<std::wstring> saved = enumerateRegistrySubKeys(key);
            // A set automaticDns value means the interface had no static servers: an empty list is
            // written to the registry, and the saved server subkeys are left for
            // clearRestoreRegistryKeys to delete.
            if (savedNumber<uint32_t>(key, kAutomaticDnsValue) != 0) {
                setDnsServersInRegistry(networkInterface.adapterName, family, {});
                continue;
            }
            if (saved.empty())
                continue;

            std::vector<std::wstring> servers;
            std::map<std::wstring, uint64_t> dohFlags;
            for (const std::wstring& server : saved) {
                const std::wstring serverKey = key + L"\\" + server;
                // The server marked primary moves to the front and becomes the preferred one; if
                // several are marked, the last one enumerated ends up first. Example: subkeys A, B
                // (primary), C give B, A, C.
                if (savedNumber<uint32_t>(serverKey, kPrimaryValue) != 0)
                    servers.insert(servers.begin(), server);
                else
                    servers.push_back(server);
                // Flags that cannot be read are kept as 0 and written back as 0 below.
                dohFlags[server] = savedNumber<uint64_t>(serverKey, kDohFlagsValue);
            }

            auto configuration = std::make_shared<DnsConfiguration>();
            (family == kIpv4 ? configuration->ipv4DnsServers : configuration->ipv6DnsServers) =
                servers;
            // After one family fails, the later family is not applied, but its DoH flags are still
            // written and the function returns false.
            if (result)
                result = changeDnsServers(family, networkInterface, configuration);

            // changeDnsServers deleted these DoH subkeys for the servers it set; here they are
            // created again and given the saved flags as 8-byte values.
            const std::wstring dohKey = dohInterfaceSettingsKey(networkInterface.adapterName) +
                (family == kIpv4 ? L"Doh\\" : L"Doh6\\");
            for (const std::wstring& server : saved) {
                if (!createRegistryIfNotExists(dohKey + server))
                    continue;
                const uint64_t flags = dohFlags[server];
                setRegistryKeyValue(dohKey + server, kDohFlagsValue, platform::reg::kQword,
                                    reinterpret_cast<const uint8_t*>(&flags), sizeof(flags));
            }
        }
    }

    // These steps run after the restore because the restore reads the saved keys. They also run
    // when nothing was saved, but not after the early returns above, and their results do not
    // change the returned value.
    clearConfiguredDnsRegistryKeys();
    clearRestoreRegistryKeys();
    // ipconfig /registerdns makes Windows refresh its leases and re-register its DNS names.
    execCmd(QString::fromStdWString(getSystemDirectory() + L"\\ipconfig.exe"),
            {QStringLiteral("/registerdns")});
    return result;
}

bool changeDnsServers(int family, const NetworkInterface& networkInterface,
                      std::shared_ptr<DnsConfiguration> configuration)
{
    // The DoH subkeys of the servers about to be set are deleted first, even when the list below
    // turns out to be empty.
    clearDohDnsCache(networkInterface, configuration);
    const std::vector<std::wstring>& servers =
        family == kIpv6 ? configuration->ipv6DnsServers : configuration->ipv4DnsServers;
    const std::wstring familyWord = family == kIpv6 ? L"ipv6" : L"ipv4";
    // An empty list counts as a failure, which also keeps restoreDnsConfiguration from applying
    // the later family.
    if (servers.empty()) {
        qInfo() << "changeDnsServers no dns servers to configure.";
        return false;
    }

    // Between quotation marks by the Windows argument rules: backslashes that end the name are
    // doubled, or the last one would escape the closing mark and join the rest of the line to
    // the name. (A quotation mark in the name was refused before.)
    const std::wstring quotedName = platform::quoteArgumentAlways(networkInterface.friendlyName);
    if (acceptedServer(servers[0], family))
        execNetsh(L"interface " + familyWord + L" set dns " + quotedName + L" static " +
                  servers[0]);
    if (servers.size() > 1 && !servers[1].empty() && acceptedServer(servers[1], family))
        execNetsh(L"interface " + familyWord + L" add dns " + quotedName + L" index=2 " +
                  servers[1]);

    // Success is judged by what reached the registry: every server in the list, including any
    // beyond the second, must appear among the family's registry servers, and one missing server
    // gives false.
    const std::vector<std::wstring> found = getDnsServers(networkInterface.adapterName, family);
    const std::set<std::wstring> applied(found.begin(), found.end());
    for (const std::wstring& server : servers) {
        if (!applied.count(server)) {
            qInfo() << "changeDnsServers DNS server" << q(server) << "was not set";
            return false;
        }
    }
    return true;
}

void clearDohDnsCache(const NetworkInterface& networkInterface,
                      std::shared_ptr<DnsConfiguration> configuration)
{
    const std::wstring base = dohInterfaceSettingsKey(networkInterface.adapterName);
    // Both families' DoH subkeys are listed, but the configuration from restoreDnsConfiguration
    // holds only one family, so one of the calls below walks an empty list.
    const std::vector<std::wstring> doh = enumerateRegistrySubKeys(base + L"Doh");
    const std::vector<std::wstring> doh6 = enumerateRegistrySubKeys(base + L"Doh6");
    auto clear = [](const std::vector<std::wstring>& servers,
                    const std::vector<std::wstring>& present, const std::wstring& parent) {
        for (const std::wstring& server : servers) {
            // Only subkeys that are listed are deleted, so servers without a DoH entry cause no
            // removal attempt.
            if (std::find(present.begin(), present.end(), server) != present.end())
                removeRegistryKey(parent, server);
        }
    };
    clear(configuration->ipv4DnsServers, doh, base + L"Doh");
    clear(configuration->ipv6DnsServers, doh6, base + L"Doh6");
    qInfo() << "clearDohDnsCache DNS cache was successfully cleared for"
            << QString::fromUtf8(networkInterface.adapterName);
}

bool clearConfiguredDnsRegistryKeys()
{
    // Subkeys are removed first because removeRegistryKey deletes only keys without subkeys of
    // their own; the first failure stops the clear and leaves the remaining keys in place.
    for (const std::wstring& name : enumerateRegistrySubKeys(kConfiguredDnsServersKey)) {
        if (!removeRegistryKey(kConfiguredDnsServersKey, name)) {
            qCritical() << "clearConfiguredDnsRegistryKeys failed to remove subkey" << q(name)
                        << "for" << q(kConfiguredDnsServersKey);
            return false;
        }
    }
    if (!removeRegistryKey(kBrevaneKey, kConfiguredDnsServers)) {
        qCritical() << "clearConfiguredDnsRegistryKeys failed to remove registry key"
                    << q(kConfiguredDnsServersKey);
        return false;
    }
    return true;
}

bool clearRestoreRegistryKeys()
{
    // As above, the saved server subkeys under ipv4 and ipv6 are removed before those two keys
    // themselves.
    for (const std::wstring* key : {&kLastChangedInterfaceIpv4Key, &kLastChangedInterfaceIpv6Key}) {
        for (const std::wstring& name : enumerateRegistrySubKeys(*key)) {
            if (!removeRegistryKey(*key, name)) {
                qCritical() << "clearRestoreRegistryKeys failed to remove last saved DNS settings "
                               "before storing current:"
                            << q(name);
                return false;
            }
        }
    }
    // Because of short-circuit evaluation, ipv6 is not tried when removing ipv4 fails.
    if (!removeRegistryKey(kLastChangedInterfaceKey, L"ipv4") ||
        !removeRegistryKey(kLastChangedInterfaceKey, L"ipv6")) {
        qCritical() << "clearRestoreRegistryKeys failed to remove either ipv4 or ipv6 registry.";
        return false;
    }
    return true;
}

} // namespace LegacyAppSupport
