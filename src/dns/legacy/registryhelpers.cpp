/*
 * Defines the registry locations of the legacy native-mode data and wraps the platform registry
 * for them. Each helper opens its key under HKEY_LOCAL_MACHINE through openKey with one shared
 * access mask, does a single operation, and closes the handle before checking the result, so no
 * handle outlives a call. registryText turns the raw bytes of a string value into a wide string.
 */
#include "legacyappsupport.h"

#include <platform/platform.h>

#include <QDebug>

namespace LegacyAppSupport {

// Spelled out: the base key is defined in another file, whose initialisation may come later.
const std::wstring kLastChangedInterfaceIpv4Key = L"SOFTWARE\\Brevane\\LastChangedInterface\\ipv4";
const std::wstring kLastChangedInterfaceIpv6Key = L"SOFTWARE\\Brevane\\LastChangedInterface\\ipv6";
const std::wstring kAutomaticDnsValue = L"automaticDns";
const std::wstring kPrimaryValue = L"primary";
const std::wstring kNetworkInterfaceValue = L"networkInterface";
const std::wstring kDohFlagsValue = L"DohFlags";
const std::wstring kDnscacheInterfaceParametersKey
        = L"SYSTEM\\CurrentControlSet\\Services\\Dnscache\\InterfaceSpecificParameters\\";

namespace {

// The 64-bit view makes a 32-bit build see the same keys as a 64-bit build, not the redirected
// copies.
constexpr uint32_t kAccess = platform::reg::kAllAccess | platform::reg::kWow64_64Key;
// Capacity passed to enumKey for each subkey name; an index whose name cannot be enumerated is
// left out of the list.
constexpr uint32_t kSubKeyNameCapacity = 1024;

QString q(const std::wstring& text) { return QString::fromStdWString(text); }

uint32_t openKey(const std::wstring& path, platform::Handle& key)
{
    return platform::current().registry->openKey(platform::RegRoot::LocalMachine, path, kAccess,
                                                 key);
}

} // namespace

// Byte pairs are read as little-endian UTF-16 units; an odd last byte is dropped and the first
// zero unit ends the text. Example: bytes 41 00 42 00 00 00 give "AB" with size 6; with size 5 the
// loop stops at i = 4 and still gives "AB".
std::wstring registryText(const uint8_t* data, uint32_t size)
{
    std::u16string units;
    for (uint32_t i = 0; i + 1 < size; i += 2) {
        const char16_t unit = char16_t(data[i] | data[i + 1] << 8);
        if (unit == 0)
            break;
        units += unit;
    }
    return QString::fromStdU16String(units).toStdWString();
}

bool getRegistryKeyValue(const std::wstring& keyPath, const std::wstring& valueName, uint8_t* data,
                         uint32_t* size)
{
    platform::Registry* registry = platform::current().registry;
    platform::Handle key = platform::kNullHandle;
    if (openKey(keyPath, key) != platform::err::kSuccess) {
        qCritical() << "getRegistryKeyValue failed to open key:" << q(keyPath);
        return false;
    }
    // No type is asked for, so a value of any type is copied as raw bytes; `size` carries the
    // capacity in and the stored length out.
    const uint32_t result = registry->queryValue(key, valueName, nullptr, data, size);
    // The key is closed before the result is checked, so both outcomes release the handle.
    registry->closeKey(key);
    if (result != platform::err::kSuccess) {
        qCritical() << "getRegistryKeyValue value" << q(valueName) << "not found for key"
                    << q(keyPath);
        return false;
    }
    return true;
}

bool setRegistryKeyValue(const std::wstring& keyPath, const std::wstring& valueName, uint32_t type,
                         const uint8_t* data, uint32_t size)
{
    platform::Registry* registry = platform::current().registry;
    platform::Handle key = platform::kNullHandle;
    if (openKey(keyPath, key) != platform::err::kSuccess) {
        qCritical() << "setRegistryKeyValue failed to open key:" << q(keyPath);
        return false;
    }
    const uint32_t result = registry->setValue(key, valueName, type, data, size);
    registry->closeKey(key);
    if (result != platform::err::kSuccess) {
        qCritical() << "setRegistryKeyValue failed to set value" << q(valueName) << "for key"
                    << q(keyPath);
        return false;
    }
    return true;
}

bool createRegistryIfNotExists(const std::wstring& keyPath)
{
    platform::Registry* registry = platform::current().registry;
    platform::Handle key = platform::kNullHandle;
    // Opening first leaves an existing key untouched; createKey is tried only when that open
    // fails, whatever the cause.
    if (openKey(keyPath, key) == platform::err::kSuccess) {
        registry->closeKey(key);
        return true;
    }
    if (registry->createKey(platform::RegRoot::LocalMachine, keyPath, kAccess, key)
        == platform::err::kSuccess) {
        registry->closeKey(key);
        return true;
    }
    qCritical() << "createRegistryIfNotExists failed to create registry key:" << q(keyPath);
    return false;
}

bool removeRegistryKey(const std::wstring& parentPath, const std::wstring& subKey)
{
    platform::Registry* registry = platform::current().registry;
    platform::Handle parent = platform::kNullHandle;
    if (openKey(parentPath, parent) != platform::err::kSuccess) {
        qCritical() << "removeRegistryKey failed to open key:" << q(parentPath);
        // A parent that cannot be opened still returns true, so the clear functions go on past
        // keys that are already gone.
        return true;
    }
    const uint32_t result = registry->deleteKey(parent, subKey);
    registry->closeKey(parent);
    // A subkey that is already missing counts as removed, so running a clear a second time does
    // not fail.
    if (result == platform::err::kSuccess || result == platform::err::kFileNotFound)
        return true;
    qCritical() << "removeRegistryKey failed to remove key:" << q(parentPath) << result;
    return false;
}

std::vector<std::wstring> enumerateRegistrySubKeys(const std::wstring& keyPath)
{
    platform::Registry* registry = platform::current().registry;
    platform::Handle key = platform::kNullHandle;
    std::vector<std::wstring> names;
    if (openKey(keyPath, key) != platform::err::kSuccess)
        return names;
    uint32_t subKeys = 0;
    uint32_t values = 0;
    // The subkey count is read once and indexes 0 to count-1 are walked; an index whose name
    // cannot be read is skipped, not retried.
    if (registry->queryInfoKey(key, subKeys, values) != platform::err::kSuccess) {
        registry->closeKey(key);
        return names;
    }
    for (uint32_t index = 0; index < subKeys; ++index) {
        std::wstring name;
        if (registry->enumKey(key, index, kSubKeyNameCapacity, name) == platform::err::kSuccess)
            names.push_back(name);
    }
    registry->closeKey(key);
    return names;
}

} // namespace LegacyAppSupport
