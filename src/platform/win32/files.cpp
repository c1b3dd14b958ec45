/*
 * Implements the file operations of Win32Processes. Each one is a single Windows file call: a
 * FALSE or INVALID_HANDLE_VALUE result becomes GetLastError(), and success becomes err::kSuccess.
 */
#include "backend.h"

namespace platform::win32 {

uint32_t Win32Processes::fileAttributes(const std::wstring& path, uint32_t& attributes)
{
    const DWORD result = GetFileAttributesW(path.c_str());
    if (result == INVALID_FILE_ATTRIBUTES) {
        // On failure attributes is zeroed, so the caller never reads a stale value.
        attributes = 0;
        return GetLastError();
    }
    attributes = result;
    return err::kSuccess;
}

uint32_t Win32Processes::setFileAttributes(const std::wstring& path, uint32_t attributes)
{
    return SetFileAttributesW(path.c_str(), attributes) ? err::kSuccess : GetLastError();
}

uint32_t Win32Processes::createNewFile(const std::wstring& path, Handle& file)
{
    // Share mode 0 and CREATE_NEW: the call fails with ERROR_FILE_EXISTS if the path exists, and
    // no other opener can reach the file while this handle is held.
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        file = kInvalidHandle;
        return GetLastError();
    }
    file = toHandle(h);
    return err::kSuccess;
}

uint32_t Win32Processes::writeFile(Handle file, const uint8_t* data, uint32_t size)
{
    DWORD written = 0;
    if (!WriteFile(fromHandle<HANDLE>(file), data, size, &written, nullptr))
        return GetLastError();
    // A write that reports success but moves fewer bytes becomes ERROR_WRITE_FAULT; for example,
    // 100 bytes requested and 60 written is an error.
    return written == size ? err::kSuccess : uint32_t(ERROR_WRITE_FAULT);
}

uint32_t Win32Processes::flushFile(Handle file)
{
    return FlushFileBuffers(fromHandle<HANDLE>(file)) ? err::kSuccess : GetLastError();
}

uint32_t Win32Processes::replaceFile(const std::wstring& source, const std::wstring& target)
{
    // REPLACE_EXISTING lets the move overwrite target, and WRITE_THROUGH makes the call return
    // only once the move has reached the disk.
    return MoveFileExW(source.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
        ? err::kSuccess
        : GetLastError();
}

uint32_t Win32Processes::deleteFile(const std::wstring& path)
{
    return DeleteFileW(path.c_str()) ? err::kSuccess : GetLastError();
}

} // namespace platform::win32
