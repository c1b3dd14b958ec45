/*
 * Implements the registry facility. rootKey maps the two roots and sam adds the 64-bit view flag
 * to every requested access. Each method passes the Win32 status through as uint32_t. Keys from
 * openKey and createKey come back as Handles that closeKey releases, or kNullHandle on failure.
 */
#include "backend.h"

#include <vector>

namespace platform::win32 {

namespace {
HKEY rootKey(RegRoot root)
{
    // Any root other than LocalMachine maps to HKEY_CURRENT_USER.
    return root == RegRoot::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

// Always the 64-bit view, whatever the bitness of the calling process.
REGSAM sam(uint32_t access)
{
    return access | KEY_WOW64_64KEY;
}
} // namespace

uint32_t Win32Registry::openKey(RegRoot root, const std::wstring& path, uint32_t access,
                                Handle& key)
{
    HKEY h = nullptr;
    const LSTATUS rc = RegOpenKeyExW(rootKey(root), path.c_str(), 0, sam(access), &h);
    key = rc == ERROR_SUCCESS ? toHandle(h) : kNullHandle;
    return static_cast<uint32_t>(rc);
}

uint32_t Win32Registry::createKey(RegRoot root, const std::wstring& path, uint32_t access,
                                  Handle& key)
{
    HKEY h = nullptr;
    // Opens the key if it already exists; no disposition is requested, so the caller cannot tell
    // which happened.
    const LSTATUS rc = RegCreateKeyExW(rootKey(root), path.c_str(), 0, nullptr,
                                       REG_OPTION_NON_VOLATILE, sam(access), nullptr, &h, nullptr);
    key = rc == ERROR_SUCCESS ? toHandle(h) : kNullHandle;
    return static_cast<uint32_t>(rc);
}

uint32_t Win32Registry::queryValue(Handle key, const std::wstring& name, uint32_t* type,
                                   uint8_t* data, uint32_t* size)
{
    DWORD t = 0;
    // Null type or size pointers are forwarded as null, so a caller can test for existence or,
    // with data null, ask for the size. Both outputs are written even on failure; ERROR_MORE_DATA
    // leaves the required byte count in *size.
    DWORD s = size ? *size : 0;
    const LSTATUS rc = RegQueryValueExW(fromHandle<HKEY>(key), name.c_str(), nullptr,
                                        type ? &t : nullptr, data, size ? &s : nullptr);
    if (type)
        *type = t;
    if (size)
        *size = s;
    return static_cast<uint32_t>(rc);
}

uint32_t Win32Registry::setValue(Handle key, const std::wstring& name, uint32_t type,
                                 const uint8_t* data, uint32_t size)
{
    return static_cast<uint32_t>(
        RegSetValueExW(fromHandle<HKEY>(key), name.c_str(), 0, type, data, size));
}

uint32_t Win32Registry::deleteValue(Handle key, const std::wstring& name)
{
    return static_cast<uint32_t>(RegDeleteValueW(fromHandle<HKEY>(key), name.c_str()));
}

uint32_t Win32Registry::deleteKey(Handle parent, const std::wstring& subKey)
{
    return static_cast<uint32_t>(RegDeleteKeyW(fromHandle<HKEY>(parent), subKey.c_str()));
}

uint32_t Win32Registry::queryInfoKey(Handle key, uint32_t& subKeys, uint32_t& values)
{
    // The class name is fetched into a fixed 260-character buffer and then discarded; only the two
    // counts are returned.
    wchar_t className[260] = {};
    DWORD classChars = 260;
    DWORD s = 0;
    DWORD v = 0;
    const LSTATUS rc = RegQueryInfoKeyW(fromHandle<HKEY>(key), className, &classChars, nullptr, &s,
                                        nullptr, nullptr, &v, nullptr, nullptr, nullptr, nullptr);
    // On failure subKeys and values are left as the caller had them.
    if (rc == ERROR_SUCCESS) {
        subKeys = s;
        values = v;
    }
    return static_cast<uint32_t>(rc);
}

uint32_t Win32Registry::enumKey(Handle key, uint32_t index, uint32_t capacityChars,
                                std::wstring& name)
{
    std::vector<wchar_t> buffer(capacityChars + 1, L'\0');
    // RegEnumKeyExW counts the terminator in the size it is given, so names of up to
    // capacityChars-1 characters fit. A longer name gives ERROR_MORE_DATA and leaves name
    // unchanged, and ERROR_NO_MORE_ITEMS marks the end of the enumeration.
    DWORD chars = capacityChars;
    const LSTATUS rc = RegEnumKeyExW(fromHandle<HKEY>(key), index, buffer.data(), &chars, nullptr,
                                     nullptr, nullptr, nullptr);
    // On success chars holds the length without the terminator.
    if (rc == ERROR_SUCCESS)
        name.assign(buffer.data(), chars);
    return static_cast<uint32_t>(rc);
}

uint32_t Win32Registry::enumValue(Handle key, uint32_t index, uint32_t capacityChars,
                                  std::wstring& name)
{
    std::vector<wchar_t> buffer(capacityChars + 1, L'\0');
    // Same capacity rule as enumKey: capacityChars includes the terminator.
    DWORD chars = capacityChars;
    const LSTATUS rc = RegEnumValueW(fromHandle<HKEY>(key), index, buffer.data(), &chars, nullptr,
                                     nullptr, nullptr, nullptr);
    if (rc == ERROR_SUCCESS)
        name.assign(buffer.data(), chars);
    return static_cast<uint32_t>(rc);
}

void Win32Registry::closeKey(Handle key)
{
    // The RegCloseKey status is dropped.
    RegCloseKey(fromHandle<HKEY>(key));
}

} // namespace platform::win32
