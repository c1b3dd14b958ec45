// Recognition and restore of a native-mode DNS configuration that an earlier version wrote
// straight into Windows' settings. This version never writes one.
#pragma once

#include "legacysettings.h"
#include "net/networkinterface.h"

#include <platform/platform.h>

#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace LegacyAppSupport {

// Puts the saved DNS settings of the interface back, deletes the native-mode keys and has
// Windows re-register its DNS names. True when every static change was verified (also when
// nothing was saved); false, with nothing changed, when the interface is gone or its name
// cannot be passed to netsh.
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

// Registry strings arrive as UTF-16 bytes that need not end with a zero: the text of at most
// `size` bytes, up to the first zero character.
std::wstring registryText(const uint8_t* data, uint32_t size);

// ---------------------------------------------------------------- network interfaces
// Adapters for one IP family (kIpv4, kIpv6) and their static DNS servers in Windows' TCP/IP
// keys ("NameServer"). Failures are logged at critical level and give empty results.

// The first adapter of the family whose friendly name is exactly `friendlyName`, with the
// family's DNS servers as the registry holds them; the empty record when none matches.
NetworkInterface getInterfaceByFriendlyName(const std::wstring& friendlyName, int family);
std::vector<NetworkInterface> getNetworkInterfaces(int family);
std::set<uint32_t> getPhysicalNetworkInterfaces();
std::map<uint32_t, uint32_t> getInterfacesMetrics();
std::wstring socketAddrToString(const platform::SocketAddress& address);
std::vector<std::wstring> getDnsServers(const std::string& adapterName, int family);
std::vector<std::wstring> regexMatches(const std::wstring& text, const std::wregex& pattern);
bool setDnsServersInRegistry(const std::string& adapterName, int family,
                             const std::vector<std::wstring>& servers);

// ---------------------------------------------------------------- the restore's steps
// Applies the family's servers through netsh (the first two; only address literals are passed
// on) and checks that every one of them reached "NameServer".
bool changeDnsServers(int family, const NetworkInterface& networkInterface,
                      std::shared_ptr<DnsConfiguration> configuration);
void clearDohDnsCache(const NetworkInterface& networkInterface,
                      std::shared_ptr<DnsConfiguration> configuration);
bool clearConfiguredDnsRegistryKeys();
bool clearRestoreRegistryKeys();
// Runs the system folder's netsh.exe with these arguments, without a window, for up to 20 s.
void execNetsh(const std::wstring& arguments);
// Runs a program and logs its exit code and output (up to 30 s to start, 30 s to finish).
void execCmd(const QString& program, const QStringList& arguments);
// The Windows system directory; "C:\Windows\System32" when Windows cannot tell.
std::wstring getSystemDirectory();

} // namespace LegacyAppSupport
