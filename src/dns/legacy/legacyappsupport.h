// Recognition and restore of a native-mode DNS configuration that an earlier version wrote
// straight into Windows' settings. This version never writes one.
#pragma once

#include "legacysettings.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace LegacyAppSupport {

bool restoreDnsConfiguration();

// Further keys and values that the earlier version left, relative to HKEY_LOCAL_MACHINE.
extern const std::wstring kLastChangedInterfaceIpv4Key; // ...\LastChangedInterface\ipv4
extern const std::wstring kLastChangedInterfaceIpv6Key; // ...\LastChangedInterface\ipv6
extern const std::wstring kAutomaticDnsValue;           // automaticDns
extern const std::wstring kPrimaryValue;                // primary
extern const std::wstring kNetworkInterfaceValue;       // networkInterface
extern const std::wstring kDohFlagsValue;               // DohFlags
// The per-interface DNS cache parameters (SYSTEM\...\Dnscache\InterfaceSpecificParameters),
// with a closing backslash.
extern const std::wstring kDnscacheInterfaceParametersKey;

// Registry helpers on HKEY_LOCAL_MACHINE (64-bit view). Every key is opened with all access
// rights, also for reading, so they work only where the process may do so (administrators).
// Each logs its own failure at critical level.

// Reads a value into `data`; `size` holds the capacity in bytes and receives the bytes stored.
// A string value need not end with a zero: use at most `size` bytes and cut at the first zero.
bool getRegistryKeyValue(const std::wstring& keyPath, const std::wstring& valueName, uint8_t* data,
                         uint32_t* size);
bool setRegistryKeyValue(const std::wstring& keyPath, const std::wstring& valueName, uint32_t type,
                         const uint8_t* data, uint32_t size);
// True when the key exists afterwards (missing parents are created).
bool createRegistryIfNotExists(const std::wstring& keyPath);
// Deletes a subkey without subkeys of its own. False only when that delete failed; a missing
// subkey, or a parent that cannot be opened, counts as done.
bool removeRegistryKey(const std::wstring& parentPath, const std::wstring& subKey);
// The subkeys' names; empty when there are none or the key cannot be read. Logs nothing.
std::vector<std::wstring> enumerateRegistrySubKeys(const std::wstring& keyPath);

// The DNS servers that one change of an interface applies, the first one preferred.
struct DnsConfiguration {
    std::vector<std::wstring> ipv4DnsServers;
    std::vector<std::wstring> ipv6DnsServers;
};

// One network adapter as seen for one IP family (0: IPv4, 1: IPv6).
struct NetworkInterface {
    uint32_t index = 0xFFFFFFFF;
    std::wstring friendlyName;
    int32_t metric = -1;
    std::vector<std::wstring> ipv4DnsServers;
    std::vector<std::wstring> ipv6DnsServers;
    std::vector<std::wstring> addresses;
    std::string adapterName;
    bool ipv4AutomaticDns = false;
    bool ipv6AutomaticDns = false;
};

} // namespace LegacyAppSupport
