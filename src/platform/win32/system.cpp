/*
 * Implements events, message boxes, file version resources and OS information. Each method is one
 * Windows call plus the copying and checks needed to return results in standard containers.
 * queryValue bounds what it copies to the version block it was given.
 */
#include "backend.h"

#include <cwctype>

namespace platform::win32 {

uint32_t Win32Events::createEvent(const std::wstring& name, Handle& event, bool& alreadyExisted)
{
    // TRUE makes the event manual-reset, and FALSE makes it start unsignalled; an empty name
    // creates an unnamed event.
    HANDLE h = CreateEventW(nullptr, TRUE, FALSE, name.empty() ? nullptr : name.c_str());
    // Read at once: any further call may overwrite the thread's last error.
    const DWORD code = GetLastError();
    if (!h) {
        event = kNullHandle;
        alreadyExisted = false;
        return code;
    }
    event = toHandle(h);
    // When the named event already existed, h refers to that event, and its reset mode and state
    // are those it already had.
    alreadyExisted = code == ERROR_ALREADY_EXISTS;
    return err::kSuccess;
}

void Win32Events::close(Handle event)
{
    CloseHandle(fromHandle<HANDLE>(event));
}

int Win32Dialogs::messageBox(Handle owner, const std::wstring& text, const std::wstring& title,
                             uint32_t type)
{
    return MessageBoxW(fromHandle<HWND>(owner), text.c_str(), title.c_str(), type);
}

uint32_t Win32FileVersion::infoSize(const std::wstring& path)
{
    DWORD ignored = 0;
    return GetFileVersionInfoSizeW(path.c_str(), &ignored);
}

bool Win32FileVersion::info(const std::wstring& path, uint32_t size, std::vector<uint8_t>& block)
{
    // The block is resized to size zero bytes whatever the outcome; a size of 0 returns false
    // without calling GetFileVersionInfoW.
    block.assign(size, 0);
    return size != 0 && GetFileVersionInfoW(path.c_str(), 0, size, block.data());
}

namespace {
bool isStringValue(const std::wstring& subBlock)
{
    static const wchar_t prefix[] = L"\\StringFileInfo\\";
    const size_t n = sizeof(prefix) / sizeof(prefix[0]) - 1;
    if (subBlock.size() < n)
        return false;
    for (size_t i = 0; i < n; ++i) {
        if (std::towlower(subBlock[i]) != std::towlower(prefix[i]))
            return false;
    }
    return true;
}
} // namespace

bool Win32FileVersion::queryValue(const std::vector<uint8_t>& block, const std::wstring& subBlock,
                                  std::vector<uint8_t>& value)
{
    if (block.empty())
        return false;
    void* data = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.data(), subBlock.c_str(), &data, &length) || !data)
        return false;
    // String values report their length in characters, everything else in bytes.
    size_t bytes = isStringValue(subBlock) ? size_t(length) * sizeof(wchar_t) : size_t(length);
    // The value lies inside the block; never copy past its end.
    const auto* begin = static_cast<const uint8_t*>(data);
    const uint8_t* blockBegin = block.data();
    const uint8_t* blockEnd = blockBegin + block.size();
    // A pointer outside the block is rejected.
    if (begin < blockBegin || begin > blockEnd)
        return false;
    // Clamps the copy to the block's end; for example, a 10-character string (20 bytes) with 16
    // bytes left in the block copies 16 bytes.
    if (bytes > size_t(blockEnd - begin))
        bytes = size_t(blockEnd - begin);
    value.assign(begin, begin + bytes);
    return true;
}

bool Win32OsInfo::rtlGetVersion(OsVersionInfo& info)
{
    using RtlGetVersionFn = LONG(WINAPI*)(PRTL_OSVERSIONINFOW);
    // GetModuleHandleA takes no reference, so nothing needs freeing. RtlGetVersion is looked up at
    // run time and reports the real version, without the compatibility shims that affect
    // GetVersionEx.
    HMODULE ntdll = GetModuleHandleA("ntdll");
    if (!ntdll)
        return false;
    auto fn = reinterpret_cast<RtlGetVersionFn>(
        reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")));
    if (!fn)
        return false;
    RTL_OSVERSIONINFOEXW v {};
    v.dwOSVersionInfoSize = sizeof(v);
    fn(reinterpret_cast<PRTL_OSVERSIONINFOW>(&v));
    info.major = v.dwMajorVersion;
    info.minor = v.dwMinorVersion;
    info.build = v.dwBuildNumber;
    info.productType = v.wProductType;
    // The service pack text is copied up to its first null.
    info.servicePack = v.szCSDVersion;
    return true;
}

std::wstring Win32OsInfo::errorMessage(uint32_t code)
{
    wchar_t* buffer = nullptr;
    const DWORD n = FormatMessageW(
        FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_ALLOCATE_BUFFER,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text = n && buffer ? std::wstring(buffer, n) : std::wstring();
    if (buffer)
        LocalFree(buffer);
    // System messages end with a line break, which is trimmed here along with any other trailing
    // whitespace.
    while (!text.empty() && std::iswspace(wint_t(text.back())))
        text.pop_back();
    return text;
}

} // namespace platform::win32
