#include "legacysettings.h"

#include "utilities.h"

#include <platform/platform.h>

#include <cstring>

// The earlier version read these through native-format QSettings; reading the registry
// directly gives the same answers on Windows and leaves no stray settings file elsewhere.

namespace LegacyAppSupport {

const std::wstring kBrevaneKey = L"SOFTWARE\\Brevane";
const std::wstring kLastChangedInterface = L"LastChangedInterface";
const std::wstring kLastChangedInterfaceKey = kBrevaneKey + L"\\" + kLastChangedInterface;
const std::wstring kConfiguredDnsServers = L"ConfiguredDnsServers";
const std::wstring kConfiguredDnsServersKey = kBrevaneKey + L"\\" + kConfiguredDnsServers;

namespace {

constexpr uint32_t kAllAccess = platform::reg::kAllAccess | platform::reg::kWow64_64Key;
constexpr uint32_t kReadAccess = platform::reg::kRead | platform::reg::kWow64_64Key;

// Only a process that may open the key with all access rights sees the legacy state.
bool mayOpenWithAllAccess(const std::wstring& path)
{
    platform::Registry* registry = platform::current().registry;
    platform::Handle key = platform::kNullHandle;
    if (registry->openKey(platform::RegRoot::LocalMachine, path, kAllAccess, key) !=
        platform::err::kSuccess)
        return false;
    registry->closeKey(key);
    return true;
}

// A value as QVariant::toString would give it; empty when it is missing.
QString valueText(const std::wstring& path, const std::wstring& name)
{
    uint32_t type = platform::reg::kNone;
    std::vector<uint8_t> data;
    if (!tarvo::readLocalMachineValue(path, kReadAccess, name, type, data))
        return {};

    switch (type) {
    case platform::reg::kSz:
    case 2: // REG_EXPAND_SZ
        return tarvo::utf16Text(data);
    case platform::reg::kDword:
        if (data.size() >= 4) {
            uint32_t value = 0;
            std::memcpy(&value, data.data(), 4);
            return QString::number(value);
        }
        return {};
    case platform::reg::kQword:
        if (data.size() >= 8) {
            uint64_t value = 0;
            std::memcpy(&value, data.data(), 8);
            return QString::number(value);
        }
        return {};
    default:
        return {};
    }
}

QString storedValue(const std::wstring& name)
{
    if (!mayOpenWithAllAccess(kLastChangedInterfaceKey))
        return {};
    return valueText(kLastChangedInterfaceKey, name);
}

} // namespace

bool isNativeModeConfigured()
{
    if (!mayOpenWithAllAccess(kConfiguredDnsServersKey))
        return false;
    // Only subkeys count; values directly in the key do not.
    platform::Registry* registry = platform::current().registry;
    platform::Handle key = platform::kNullHandle;
    if (registry->openKey(platform::RegRoot::LocalMachine, kConfiguredDnsServersKey, kReadAccess,
                          key) != platform::err::kSuccess)
        return false;
    uint32_t subKeys = 0;
    uint32_t values = 0;
    const uint32_t result = registry->queryInfoKey(key, subKeys, values);
    registry->closeKey(key);
    return result == platform::err::kSuccess && subKeys > 0;
}

QString clientName()
{
    return storedValue(L"clientName");
}

QString resolverId()
{
    return storedValue(L"resolverId");
}

} // namespace LegacyAppSupport
