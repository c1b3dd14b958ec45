// The win32 backend: every facility forwards to the Windows function of the same purpose and
// hands its result back unchanged. Handles cross the seam as the Windows handle values.
#pragma once

#include "platform/platform.h"

#include <windows.h>

namespace platform::win32 {

// Turns a seam Handle back into the Windows type T with reinterpret_cast, so the value passes
// through unchanged with no lookup and no change of ownership; each method that takes a Handle
// uses this to reach its Windows call.
template<typename T> inline T fromHandle(Handle h)
{
    return reinterpret_cast<T>(h);
}

// The inverse of fromHandle: wraps a Windows handle, pointer or certificate context as a Handle
// with the same bits, so fromHandle<T>(toHandle(h)) gives h back.
template<typename T> inline Handle toHandle(T h)
{
    return reinterpret_cast<Handle>(h);
}

// openManager and openService store the handle even when it is null, so callers must go by the
// returned code; handles from both are released with close. queryConfig answers a too-small
// bufferSize with ERROR_INSUFFICIENT_BUFFER and fills bytesNeeded, so a caller can retry with that
// size.
class Win32ServiceManager final : public ServiceManager
{
public:
    uint32_t openManager(const wchar_t* machine, uint32_t access, Handle& manager) override;
    uint32_t openService(Handle manager, const wchar_t* name, uint32_t access,
                         Handle& service) override;
    uint32_t queryStatus(Handle service, uint32_t& currentState) override;
    uint32_t queryConfig(Handle service, uint32_t bufferSize, uint32_t& bytesNeeded,
                         std::wstring& binaryPathName) override;
    void close(Handle handle) override;
};

// Reaches HKEY_LOCAL_MACHINE or HKEY_CURRENT_USER through the 64-bit view. Every method returns
// the Win32 status unchanged, and keys from openKey or createKey are released with closeKey.
class Win32Registry final : public Registry
{
public:
    uint32_t openKey(RegRoot root, const std::wstring& path, uint32_t access, Handle& key) override;
    uint32_t createKey(RegRoot root, const std::wstring& path, uint32_t access,
                       Handle& key) override;
    uint32_t queryValue(Handle key, const std::wstring& name, uint32_t* type, uint8_t* data,
                        uint32_t* size) override;
    uint32_t setValue(Handle key, const std::wstring& name, uint32_t type, const uint8_t* data,
                      uint32_t size) override;
    uint32_t deleteValue(Handle key, const std::wstring& name) override;
    uint32_t deleteKey(Handle parent, const std::wstring& subKey) override;
    uint32_t queryInfoKey(Handle key, uint32_t& subKeys, uint32_t& values) override;
    uint32_t enumKey(Handle key, uint32_t index, uint32_t capacityChars,
                     std::wstring& name) override;
    uint32_t enumValue(Handle key, uint32_t index, uint32_t capacityChars,
                       std::wstring& name) override;
    void closeKey(Handle key) override;
};

// execute returns the launched process handle for the caller to release through
// Processes::closeHandle; commandLineToArgv returns false only when the split itself fails.
class Win32Shell final : public Shell
{
public:
    uint32_t execute(const std::wstring& verb, const std::wstring& file,
                     const std::wstring& parameters, Handle& process) override;
    bool commandLineToArgv(const std::wstring& commandLine,
                           std::vector<std::wstring>& arguments) override;
};

// Besides launching, waiting on and reading the exit code of processes, this facility carries the
// file operations. Each one returns a Win32 error code, and handles it opens are released with
// closeHandle.
class Win32Processes final : public Processes
{
public:
    WaitResult wait(Handle process, uint32_t milliseconds) override;
    uint32_t exitCode(Handle process, uint32_t& code) override;
    void closeHandle(Handle handle) override;
    uint32_t createProcess(const std::wstring& application, const std::wstring& commandLine,
                           Handle& process) override;
    uint32_t systemDirectory(uint32_t capacityChars, std::wstring& directory,
                             uint32_t& lastError) override;
    // Opens an existing file for reading while letting others read it too, but not write to or
    // delete it, for as long as the handle is held.
    uint32_t openFileExclusiveRead(const std::wstring& path, Handle& file) override;
    uint32_t fileAttributes(const std::wstring& path, uint32_t& attributes) override;
    uint32_t setFileAttributes(const std::wstring& path, uint32_t attributes) override;
    uint32_t createNewFile(const std::wstring& path, Handle& file) override;
    uint32_t writeFile(Handle file, const uint8_t* data, uint32_t size) override;
    uint32_t flushFile(Handle file) override;
    uint32_t replaceFile(const std::wstring& source, const std::wstring& target) override;
    uint32_t deleteFile(const std::wstring& path) override;
};

// createEvent makes a manual-reset event that starts unsignalled. An empty name makes it unnamed,
// and alreadyExisted reports that a named event was opened instead of created.
class Win32Events final : public Events
{
public:
    uint32_t createEvent(const std::wstring& name, Handle& event, bool& alreadyExisted) override;
    void close(Handle event) override;
};

class Win32Dialogs final : public Dialogs
{
public:
    int messageBox(Handle owner, const std::wstring& text, const std::wstring& title,
                   uint32_t type) override;
};

// Used in order: infoSize gives the block size (0 on failure), info fills a block of that size,
// and queryValue copies one sub-block value out of that block.
class Win32FileVersion final : public FileVersion
{
public:
    uint32_t infoSize(const std::wstring& path) override;
    bool info(const std::wstring& path, uint32_t size, std::vector<uint8_t>& block) override;
    bool queryValue(const std::vector<uint8_t>& block, const std::wstring& subBlock,
                    std::vector<uint8_t>& value) override;
};

class Win32OsInfo final : public OsInfo
{
public:
    bool rtlGetVersion(OsVersionInfo& info) override;
    std::wstring errorMessage(uint32_t code) override;
};

// verifyTrust returns the WinVerifyTrust result, where 0 means the signature verified. For signer
// lookup, queryEmbeddedSignature opens a store and message, signerInfoSize and then signerInfo
// copy the signer record, and findSignerCertificate finds its certificate. freeCertificate,
// closeStore and closeMessage release the three.
class Win32Trust final : public Trust
{
public:
    int32_t verifyTrust(const std::wstring& path, Handle file) override;
    uint32_t queryEmbeddedSignature(const std::wstring& path, Handle& store,
                                    Handle& message) override;
    uint32_t signerInfoSize(Handle message, uint32_t& size) override;
    uint32_t signerInfo(Handle message, std::vector<uint8_t>& info) override;
    uint32_t findSignerCertificate(Handle store, const std::vector<uint8_t>& info,
                                   Handle& certificate) override;
    uint32_t certNameString(Handle certificate, wchar_t* buffer, uint32_t chars) override;
    void freeCertificate(Handle certificate) override;
    void closeStore(Handle store) override;
    void closeMessage(Handle message) override;
};

// adaptersAddresses and ipForwardTable take an in/out buffer size and report the size they need
// when it is too small, so callers repeat the call. Socket addresses are carried as raw sockaddr
// bytes, which addressToString formats.
class Win32IpHelper final : public IpHelper
{
public:
    uint32_t adaptersAddresses(int family, uint32_t& bufferSize,
                               std::vector<AdapterAddresses>& adapters) override;
    uint32_t ifTable2(std::vector<InterfaceRow>& rows) override;
    uint32_t ipForwardTable(uint32_t& size, std::vector<ForwardRow>& rows) override;
    uint32_t addressToString(const SocketAddress& address, uint32_t capacityChars,
                             std::wstring& text) override;
};

} // namespace platform::win32
