// The seam between the utility and the operating system.
//
// Each facility is a small interface at the level of the raw Win32 call, in standard C++ only:
// wide strings, Windows error codes as uint32_t, byte vectors, plain structs and opaque handles.
// Everything the utility itself decides (message texts, buffer retries, quoting, mapping of
// codes) lives above this seam, so it can be exercised on any platform by injecting codes.
//
// Two backends exist: win32 (forwards to Windows) and standin (keeps a simulated machine in
// files, for development and tests on other systems). `platform::current()` returns the one
// chosen at start-up; tests may replace single facilities with `platform::setCurrent`.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// An opaque handle. 0 is the null handle; kInvalidHandle mirrors INVALID_HANDLE_VALUE.
using Handle = std::uintptr_t;
constexpr Handle kNullHandle = 0;
constexpr Handle kInvalidHandle = ~Handle(0);
inline bool isValid(Handle h)
{
    return h != kNullHandle && h != kInvalidHandle;
}

// Windows error codes that the layers above interpret.
namespace err {
constexpr uint32_t kSuccess = 0;
constexpr uint32_t kFileNotFound = 2;
constexpr uint32_t kPathNotFound = 3;
constexpr uint32_t kAccessDenied = 5;
constexpr uint32_t kInvalidHandle = 6;
constexpr uint32_t kSharingViolation = 32;
constexpr uint32_t kInvalidParameter = 87;
constexpr uint32_t kBufferOverflow = 111;
constexpr uint32_t kInsufficientBuffer = 122;
constexpr uint32_t kInvalidName = 123;
constexpr uint32_t kAlreadyExists = 183;
constexpr uint32_t kNoData = 232;
constexpr uint32_t kMoreData = 234;
constexpr uint32_t kNoMoreItems = 259;
constexpr uint32_t kProcessAborted = 1067;
constexpr uint32_t kServiceDoesNotExist = 1060;
constexpr uint32_t kCancelled = 1223;
constexpr uint32_t kTimeout = 1460;
} // namespace err

// ---------------------------------------------------------------- Service Control Manager
namespace scm {
constexpr uint32_t kManagerConnect = 0x0001; // SC_MANAGER_CONNECT
constexpr uint32_t kQueryConfig = 0x0001; // SERVICE_QUERY_CONFIG
constexpr uint32_t kQueryStatus = 0x0004; // SERVICE_QUERY_STATUS
constexpr uint32_t kStopped = 1; // SERVICE_STOPPED
constexpr uint32_t kRunning = 4; // SERVICE_RUNNING
} // namespace scm

class ServiceManager
{
public:
    virtual ~ServiceManager() = default;
    // OpenSCManagerW on the default database; machine null for the local computer.
    virtual uint32_t openManager(const wchar_t* machine, uint32_t access, Handle& manager) = 0;
    // OpenServiceW.
    virtual uint32_t openService(Handle manager, const wchar_t* name, uint32_t access,
                                 Handle& service) = 0;
    // QueryServiceStatus: the dwCurrentState.
    virtual uint32_t queryStatus(Handle service, uint32_t& currentState) = 0;
    // QueryServiceConfigW into a buffer of bufferSize bytes. Answers 122 and sets bytesNeeded
    // when the configuration does not fit; on success binaryPathName is lpBinaryPathName.
    virtual uint32_t queryConfig(Handle service, uint32_t bufferSize, uint32_t& bytesNeeded,
                                 std::wstring& binaryPathName) = 0;
    // CloseServiceHandle.
    virtual void close(Handle handle) = 0;
};

// ---------------------------------------------------------------- Registry
enum class RegRoot { LocalMachine, CurrentUser };

namespace reg {
constexpr uint32_t kAllAccess = 0xF003F; // KEY_ALL_ACCESS
constexpr uint32_t kRead = 0x20019; // KEY_READ
constexpr uint32_t kWrite = 0x20006; // KEY_WRITE
constexpr uint32_t kWow64_64Key = 0x0100; // KEY_WOW64_64KEY
constexpr uint32_t kNone = 0; // REG_NONE
constexpr uint32_t kSz = 1; // REG_SZ
constexpr uint32_t kBinary = 3; // REG_BINARY
constexpr uint32_t kDword = 4; // REG_DWORD
constexpr uint32_t kQword = 11; // REG_QWORD
} // namespace reg

class Registry
{
public:
    virtual ~Registry() = default;
    // RegOpenKeyExW (2 when the key is missing, 5 when the access is denied).
    virtual uint32_t openKey(RegRoot root, const std::wstring& path, uint32_t access,
                             Handle& key) = 0;
    // RegCreateKeyExW, REG_OPTION_NON_VOLATILE, default security; creates missing parents.
    virtual uint32_t createKey(RegRoot root, const std::wstring& path, uint32_t access,
                               Handle& key) = 0;
    // RegQueryValueExW. `size` is the buffer's capacity in bytes on entry and the value's size
    // on return; with data null only the size (and type) is reported. 234 with the needed size
    // when the buffer is too small, 2 when the value is missing. String values are returned as
    // stored (UTF-16 bytes, normally with their terminating zero).
    virtual uint32_t queryValue(Handle key, const std::wstring& name, uint32_t* type, uint8_t* data,
                                uint32_t* size) = 0;
    // RegSetValueExW.
    virtual uint32_t setValue(Handle key, const std::wstring& name, uint32_t type,
                              const uint8_t* data, uint32_t size) = 0;
    // RegDeleteValueW.
    virtual uint32_t deleteValue(Handle key, const std::wstring& name) = 0;
    // RegDeleteKeyW: removes only a subkey without subkeys of its own (5 otherwise).
    virtual uint32_t deleteKey(Handle parent, const std::wstring& subKey) = 0;
    // RegQueryInfoKeyW: the numbers of subkeys and of values.
    virtual uint32_t queryInfoKey(Handle key, uint32_t& subKeys, uint32_t& values) = 0;
    // RegEnumKeyExW with a name buffer of capacityChars characters (the zero included):
    // 234 when the name does not fit, 259 past the last subkey. Names come in sorted order.
    virtual uint32_t enumKey(Handle key, uint32_t index, uint32_t capacityChars,
                             std::wstring& name) = 0;
    // RegEnumValueW, names only, with the same buffer rules.
    virtual uint32_t enumValue(Handle key, uint32_t index, uint32_t capacityChars,
                               std::wstring& name) = 0;
    // RegCloseKey.
    virtual void closeKey(Handle key) = 0;
};

// ---------------------------------------------------------------- Shell execution
class Shell
{
public:
    virtual ~Shell() = default;
    // ShellExecuteExW with SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI and SW_HIDE, verb
    // "runas" or "open", no working directory, no owner window. Answers 0 and the process
    // handle (which may be null) or the GetLastError code (1223: elevation refused).
    virtual uint32_t execute(const std::wstring& verb, const std::wstring& file,
                             const std::wstring& parameters, Handle& process) = 0;
    // CommandLineToArgvW; false when it fails.
    virtual bool commandLineToArgv(const std::wstring& commandLine,
                                   std::vector<std::wstring>& arguments) = 0;
};

// ---------------------------------------------------------------- Processes and files
enum class WaitResult { Signalled, Timeout, Failed };

class Processes
{
public:
    virtual ~Processes() = default;
    // WaitForSingleObjectEx, not alertable.
    virtual WaitResult wait(Handle process, uint32_t milliseconds) = 0;
    // GetExitCodeProcess: 0 and the code, or the GetLastError code.
    virtual uint32_t exitCode(Handle process, uint32_t& code) = 0;
    // CloseHandle of a process, thread or file handle.
    virtual void closeHandle(Handle handle) = 0;
    // CreateProcessW with CREATE_NO_WINDOW, no inheritance, the caller's environment and
    // folder. The thread handle is closed at once; the process handle is returned.
    virtual uint32_t createProcess(const std::wstring& application, const std::wstring& commandLine,
                                   Handle& process) = 0;
    // GetSystemDirectoryW into a buffer of capacityChars characters: returns what the call
    // returns (the length, the needed size, or 0 with lastError set).
    virtual uint32_t systemDirectory(uint32_t capacityChars, std::wstring& directory,
                                     uint32_t& lastError) = 0;
    // CreateFileW for reading with FILE_SHARE_READ only: while the handle is held nobody can
    // write, replace or delete the file.
    virtual uint32_t openFileExclusiveRead(const std::wstring& path, Handle& file) = 0;

    // What replacing a file in place needs. A read-only file refuses to be written, replaced or
    // deleted by every user, administrators included, until the attribute is cleared.
    // GetFileAttributesW: 0 and the attributes (file::k*), or the error code (2: nothing there).
    // A link is not followed: its own attributes carry file::kReparsePoint.
    virtual uint32_t fileAttributes(const std::wstring& path, uint32_t& attributes) = 0;
    // SetFileAttributesW.
    virtual uint32_t setFileAttributes(const std::wstring& path, uint32_t attributes) = 0;
    // CreateFileW with GENERIC_WRITE, no sharing and CREATE_NEW: fails with file::kExists when
    // anything is at the path, a link included (nothing is followed).
    virtual uint32_t createNewFile(const std::wstring& path, Handle& file) = 0;
    // WriteFile of all `size` bytes; a short write is an error.
    virtual uint32_t writeFile(Handle file, const uint8_t* data, uint32_t size) = 0;
    // FlushFileBuffers.
    virtual uint32_t flushFile(Handle file) = 0;
    // MoveFileExW with MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH: `source` takes the
    // place of `target`. A link at the target is replaced itself, never followed.
    virtual uint32_t replaceFile(const std::wstring& source, const std::wstring& target) = 0;
    // DeleteFileW.
    virtual uint32_t deleteFile(const std::wstring& path) = 0;
};

namespace file {
constexpr uint32_t kReadOnly = 0x1; // FILE_ATTRIBUTE_READONLY
constexpr uint32_t kDirectory = 0x10; // FILE_ATTRIBUTE_DIRECTORY
constexpr uint32_t kArchive = 0x20; // FILE_ATTRIBUTE_ARCHIVE
constexpr uint32_t kNormal = 0x80; // FILE_ATTRIBUTE_NORMAL
constexpr uint32_t kReparsePoint = 0x400; // FILE_ATTRIBUTE_REPARSE_POINT
constexpr uint32_t kExists = 80; // ERROR_FILE_EXISTS
} // namespace file

// ---------------------------------------------------------------- Named event
class Events
{
public:
    virtual ~Events() = default;
    // CreateEventW (no security attributes, manual reset, not signalled). Answers 0 and a
    // handle with alreadyExisted telling GetLastError() == ERROR_ALREADY_EXISTS, or the error
    // code with a null handle.
    virtual uint32_t createEvent(const std::wstring& name, Handle& event, bool& alreadyExisted) = 0;
    virtual void close(Handle event) = 0;
};

// ---------------------------------------------------------------- Message box
namespace mb {
constexpr uint32_t kIconError = 0x10; // MB_ICONERROR
constexpr uint32_t kOk = 0x0; // MB_OK
} // namespace mb

class Dialogs
{
public:
    virtual ~Dialogs() = default;
    // MessageBoxW; answers its result.
    virtual int messageBox(Handle owner, const std::wstring& text, const std::wstring& title,
                           uint32_t type) = 0;
};

// ---------------------------------------------------------------- File version resource
class FileVersion
{
public:
    virtual ~FileVersion() = default;
    // GetFileVersionInfoSizeW: 0 when the file has no version resource (or is missing).
    virtual uint32_t infoSize(const std::wstring& path) = 0;
    // GetFileVersionInfoW into a block of `size` bytes.
    virtual bool info(const std::wstring& path, uint32_t size, std::vector<uint8_t>& block) = 0;
    // VerQueryValueW on a block from info(): the value's bytes ("\VarFileInfo\Translation" gives
    // 4-byte entries; a string value gives UTF-16 characters). False when missing.
    virtual bool queryValue(const std::vector<uint8_t>& block, const std::wstring& subBlock,
                            std::vector<uint8_t>& value) = 0;
};

// ---------------------------------------------------------------- OS version
struct OsVersionInfo
{
    uint32_t major = 0;
    uint32_t minor = 0;
    uint32_t build = 0;
    uint8_t productType =
        0; // VER_NT_WORKSTATION = 1, VER_NT_DOMAIN_CONTROLLER = 2, VER_NT_SERVER = 3
    std::wstring servicePack;
};

class OsInfo
{
public:
    virtual ~OsInfo() = default;
    // RtlGetVersion from ntdll; false when that function cannot be found.
    virtual bool rtlGetVersion(OsVersionInfo& info) = 0;
    // FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS) of a Windows
    // error code in the user's language, without its trailing line break; empty when the
    // system has no text for the code.
    virtual std::wstring errorMessage(uint32_t code) = 0;
};

// ---------------------------------------------------------------- Authenticode
class Trust
{
public:
    virtual ~Trust() = default;
    // WinVerifyTrust with WINTRUST_ACTION_GENERIC_VERIFY_V2, WTD_UI_NONE, WTD_REVOKE_NONE,
    // WTD_CACHE_ONLY_URL_RETRIEVAL, followed by WTD_STATEACTION_CLOSE. When `file` is a valid
    // handle it is given to the verifier, so the check reads exactly the held file.
    // Answers the first call's result (0: trusted).
    virtual int32_t verifyTrust(const std::wstring& path, Handle file) = 0;
    // CryptQueryObject accepting only an embedded PKCS #7 signature in binary form.
    virtual uint32_t queryEmbeddedSignature(const std::wstring& path, Handle& store,
                                            Handle& message) = 0;
    // CryptMsgGetParam(CMSG_SIGNER_INFO_PARAM, 0) without buffer: the size.
    virtual uint32_t signerInfoSize(Handle message, uint32_t& size) = 0;
    // CryptMsgGetParam(CMSG_SIGNER_INFO_PARAM, 0) into `info` (sized by the caller).
    virtual uint32_t signerInfo(Handle message, std::vector<uint8_t>& info) = 0;
    // CertFindCertificateInStore(CERT_FIND_SUBJECT_CERT) with the issuer and serial number of
    // the signer information.
    virtual uint32_t findSignerCertificate(Handle store, const std::vector<uint8_t>& info,
                                           Handle& certificate) = 0;
    // CertGetNameStringW(CERT_NAME_SIMPLE_DISPLAY_TYPE): with buffer null the length in
    // characters including the zero; otherwise fills up to `chars` characters and answers the
    // same kind of count.
    virtual uint32_t certNameString(Handle certificate, wchar_t* buffer, uint32_t chars) = 0;
    virtual void freeCertificate(Handle certificate) = 0;
    virtual void closeStore(Handle store) = 0;
    virtual void closeMessage(Handle message) = 0;
};

// ---------------------------------------------------------------- IP Helper and Winsock
// A socket address as raw SOCKADDR bytes (sockaddr_in or sockaddr_in6 layout of Windows).
struct SocketAddress
{
    std::vector<uint8_t> bytes;
};

struct AdapterAddresses
{
    uint32_t ifIndex = 0;
    uint32_t ipv6IfIndex = 0;
    std::string adapterName; // AdapterName, the GUID text in braces
    std::wstring friendlyName; // FriendlyName
    std::vector<SocketAddress> unicast;
    std::vector<SocketAddress> anycast;
    std::vector<SocketAddress> multicast;
    std::vector<SocketAddress> dnsServers;
};

struct InterfaceRow
{
    uint32_t interfaceIndex = 0;
    bool connectorPresent = false;
};

struct ForwardRow
{
    uint32_t ifIndex = 0;
    uint32_t metric1 = 0;
};

class IpHelper
{
public:
    virtual ~IpHelper() = default;
    // GetAdaptersAddresses(AF_INET for family 0, AF_INET6 for 1, GAA_FLAG_INCLUDE_PREFIX) into a
    // buffer of bufferSize bytes: 111 with bufferSize set to the needed size when it does not
    // fit, 232 when there is no adapter.
    virtual uint32_t adaptersAddresses(int family, uint32_t& bufferSize,
                                       std::vector<AdapterAddresses>& adapters) = 0;
    // GetIfTable2 (and FreeMibTable).
    virtual uint32_t ifTable2(std::vector<InterfaceRow>& rows) = 0;
    // GetIpForwardTable, not sorted: with size 0 answers 122 and the needed size.
    virtual uint32_t ipForwardTable(uint32_t& size, std::vector<ForwardRow>& rows) = 0;
    // WSAAddressToStringW into a buffer of capacityChars characters: 0 or WSAGetLastError.
    virtual uint32_t addressToString(const SocketAddress& address, uint32_t capacityChars,
                                     std::wstring& text) = 0;
};

// ---------------------------------------------------------------- The bundle
struct Platform
{
    ServiceManager* services = nullptr;
    Registry* registry = nullptr;
    Shell* shell = nullptr;
    Processes* processes = nullptr;
    Events* events = nullptr;
    Dialogs* dialogs = nullptr;
    FileVersion* fileVersion = nullptr;
    OsInfo* os = nullptr;
    Trust* trust = nullptr;
    IpHelper* ipHelper = nullptr;
};

// The backend this build was made for (win32 on Windows, standin elsewhere).
const Platform& defaultPlatform();
// The facilities in use; the default backend until setCurrent replaces them.
const Platform& current();
// Replaces the facilities in use (tests). Null members keep the default backend's facility.
void setCurrent(const Platform& replacement);
// Back to the default backend.
void resetCurrent();

} // namespace platform
