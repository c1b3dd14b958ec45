/*
 * Implements Win32ServiceManager over the service control manager API. openManager produces the
 * manager handle that openService needs. queryStatus and queryConfig read from a service handle,
 * and close releases either kind. Each method returns err::kSuccess or the GetLastError() code.
 */
#include "backend.h"

#include <memory>

namespace platform::win32 {

uint32_t Win32ServiceManager::openManager(const wchar_t* machine, uint32_t access, Handle& manager)
{
    SC_HANDLE h = OpenSCManagerW(machine, nullptr, access);
    // The handle is stored even when it is null, so callers must check the returned code.
    manager = toHandle(h);
    return h ? err::kSuccess : GetLastError();
}

uint32_t Win32ServiceManager::openService(Handle manager, const wchar_t* name, uint32_t access,
                                          Handle& service)
{
    SC_HANDLE h = OpenServiceW(fromHandle<SC_HANDLE>(manager), name, access);
    service = toHandle(h);
    return h ? err::kSuccess : GetLastError();
}

uint32_t Win32ServiceManager::queryStatus(Handle service, uint32_t& currentState)
{
    SERVICE_STATUS status {};
    if (!QueryServiceStatus(fromHandle<SC_HANDLE>(service), &status))
        return GetLastError();
    currentState = status.dwCurrentState;
    return err::kSuccess;
}

uint32_t Win32ServiceManager::queryConfig(Handle service, uint32_t bufferSize,
                                          uint32_t& bytesNeeded, std::wstring& binaryPathName)
{
    // QUERY_SERVICE_CONFIGW holds pointers: the buffer must be pointer aligned.
    std::unique_ptr<uint64_t[]> buffer(bufferSize ? new uint64_t[(bufferSize + 7) / 8]() : nullptr);
    auto* config = reinterpret_cast<QUERY_SERVICE_CONFIGW*>(buffer.get());
    DWORD needed = 0;
    if (!QueryServiceConfigW(fromHandle<SC_HANDLE>(service), config, bufferSize, &needed)) {
        const DWORD code = GetLastError();
        // bytesNeeded changes only for this code.
        if (code == ERROR_INSUFFICIENT_BUFFER)
            bytesNeeded = needed;
        return code;
    }
    // lpBinaryPathName points inside buffer, so it is copied before buffer is freed on return.
    binaryPathName = config->lpBinaryPathName ? config->lpBinaryPathName : L"";
    return err::kSuccess;
}

void Win32ServiceManager::close(Handle handle)
{
    CloseServiceHandle(fromHandle<SC_HANDLE>(handle));
}

} // namespace platform::win32
