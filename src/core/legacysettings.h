// What an earlier version of the utility left in the registry under
// HKEY_LOCAL_MACHINE\SOFTWARE\Brevane: its client name and resolver ID, and the marker of a
// native-mode configuration. Read only; the restore of that configuration lives with the DNS
// management.
#pragma once

#include <QString>

#include <string>

namespace LegacyAppSupport {

// Each key is opened with all access rights, also for reading, so a process that may not do
// that (in practice one without administrator rights) sees no native mode and empty values.
bool isNativeModeConfigured();
QString clientName();
QString resolverId();

// The keys, relative to HKEY_LOCAL_MACHINE.
extern const std::wstring kBrevaneKey;              // SOFTWARE\Brevane
extern const std::wstring kLastChangedInterface;    // LastChangedInterface
extern const std::wstring kLastChangedInterfaceKey; // SOFTWARE\Brevane\LastChangedInterface
extern const std::wstring kConfiguredDnsServers;    // ConfiguredDnsServers
extern const std::wstring kConfiguredDnsServersKey; // SOFTWARE\Brevane\ConfiguredDnsServers

} // namespace LegacyAppSupport
