// The contract suite's fixture on Windows (and under Wine): real services through the Service
// Control Manager, and files signed and versioned at build time (tests/contract/win32).
#include "fixture.h"

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

namespace contract {

namespace {

// Gets the running executable's full path and cuts it at the last backslash or slash. The buffer
// doubles until GetModuleFileNameW returns fewer characters than it holds. For example, a
// 300-character path does not fit in MAX_PATH (260), so the buffer grows to 520 and the call is
// repeated. If the call fails, or the path has no separator, the result is ".".
std::wstring moduleDir()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (n == 0)
            return L".";
        // A result equal to the buffer size means the path was cut short, so only a strictly
        // shorter result is taken as complete.
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    const auto slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? L"." : path.substr(0, slash);
}

// Counts only an existing non-directory as present; a failed attribute query counts the same as
// absent.
bool fileExists(const std::wstring& path)
{
    const DWORD a = GetFileAttributesW(path.c_str());
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

// Keeps a path with spaces as one argument on a service command line; quotes inside the path are
// not escaped.
std::wstring quoted(const std::wstring& path)
{
    return L"\"" + path + L"\"";
}

// Owns one Service Control Manager handle and closes it when the scope ends. Copying is deleted so
// each handle is closed once, and a null handle tests false and is never closed.
struct ScHandle
{
    SC_HANDLE h = nullptr;
    explicit ScHandle(SC_HANDLE handle) : h(handle) { }
    ~ScHandle()
    {
        if (h)
            CloseServiceHandle(h);
    }
    ScHandle(const ScHandle&) = delete;
    ScHandle& operator=(const ScHandle&) = delete;
    explicit operator bool() const { return h != nullptr; }
};

// Polls the service every 20 ms until it reports the wanted state. A failed status query or a
// passed deadline gives false, and the state is checked before the deadline so a state reached
// right at the limit still counts.
bool waitForState(SC_HANDLE service, DWORD wanted, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        SERVICE_STATUS status {};
        if (!QueryServiceStatus(service, &status))
            return false;
        if (status.dwCurrentState == wanted)
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

class Win32Fixture final : public Fixture
{
public:
    // data_ points at the "win32" folder only when the test service program is found there;
    // otherwise every data file is looked up beside the executable.
    Win32Fixture() : dir_(moduleDir())
    {
        // The build puts its signed and versioned files into a "win32" folder beside the
        // suite's executable.
        data_ = dir_ + L"\\win32";
        if (!fileExists(data_ + L"\\contract_service.exe"))
            data_ = dir_;
    }

    // Removes only a folder that scratchDir created, and ignores errors so the destructor never
    // throws.
    ~Win32Fixture() override
    {
        if (!scratch_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(scratch_, ignored);
        }
    }

    // Beside the suite's executable; programs built in the "win32" folder look one level up.
    std::wstring helperProgram() override
    {
        const std::wstring beside = dir_ + L"\\contract_helper.exe";
        const std::wstring above = dir_ + L"\\..\\contract_helper.exe";
        // The parent folder is chosen only when no helper is beside the executable and one exists
        // above; with neither present, the path beside is returned.
        return fileExists(beside) || !fileExists(above) ? beside : above;
    }

    bool installService(const std::wstring& name, const std::wstring& commandLine,
                        bool running) override
    {
        // Clears any leftover service of the same name first, so CreateServiceW does not fail
        // because the name is already taken.
        removeService(name);
        ScHandle manager(OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS));
        if (!manager)
            return false;
        // A running service needs a program that talks to the Service Control Manager: the
        // test service starts it, and its configuration then gets the wanted command line.
        const std::wstring initial =
            running ? quoted(data_ + L"\\contract_service.exe") + L" " + quoted(name) : commandLine;
        ScHandle service(CreateServiceW(manager.h, name.c_str(), name.c_str(), SERVICE_ALL_ACCESS,
                                        SERVICE_WIN32_OWN_PROCESS, SERVICE_DEMAND_START,
                                        SERVICE_ERROR_IGNORE, initial.c_str(), nullptr, nullptr,
                                        nullptr, nullptr, nullptr));
        if (!service)
            return false;
        if (!running)
            return true;
        // The configuration changes only after the service reports RUNNING, so the live process
        // stays the test service while the stored command line becomes the one asked for.
        if (!StartServiceW(service.h, 0, nullptr) ||
            !waitForState(service.h, SERVICE_RUNNING, std::chrono::seconds(30)))
            return false;
        return ChangeServiceConfigW(service.h, SERVICE_NO_CHANGE, SERVICE_NO_CHANGE,
                                    SERVICE_NO_CHANGE, commandLine.c_str(), nullptr, nullptr,
                                    nullptr, nullptr, nullptr, nullptr) != FALSE;
    }

    // Best effort and silent: returns if the manager or the service cannot be opened, stops a
    // service that is not stopped and waits up to 30 s, then deletes it. The results of the stop
    // and the delete are ignored.
    void removeService(const std::wstring& name) override
    {
        ScHandle manager(OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS));
        if (!manager)
            return;
        ScHandle service(OpenServiceW(manager.h, name.c_str(), SERVICE_ALL_ACCESS));
        if (!service)
            return;
        SERVICE_STATUS status {};
        if (QueryServiceStatus(service.h, &status) && status.dwCurrentState != SERVICE_STOPPED) {
            ControlService(service.h, SERVICE_CONTROL_STOP, &status);
            waitForState(service.h, SERVICE_STOPPED, std::chrono::seconds(30));
        }
        DeleteService(service.h);
    }

    // Wine grants every access.
    bool denyServiceAccess(const std::wstring&) override { return false; }

    // Maps each kind to a fixed file name under data_; a value outside the enumerators gives an
    // empty path.
    std::wstring signedFile(SignedKind kind) override
    {
        switch (kind) {
        case SignedKind::Unsigned:
            return data_ + L"\\signed_none.exe";
        case SignedKind::Publisher:
            return data_ + L"\\signed_publisher.exe";
        case SignedKind::Tampered:
            return data_ + L"\\signed_tampered.exe";
        case SignedKind::OtherPublisher:
            return data_ + L"\\signed_other.exe";
        case SignedKind::CaseDiffers:
            return data_ + L"\\signed_case.exe";
        case SignedKind::ZeroInName:
            return data_ + L"\\signed_zero.exe";
        }
        return {};
    }

    std::wstring versionedFile(VersionKind kind) override
    {
        switch (kind) {
        case VersionKind::None:
            return data_ + L"\\version_none.exe";
        case VersionKind::Release:
            return data_ + L"\\version_release.exe";
        case VersionKind::Dev:
            return data_ + L"\\version_dev.exe";
        }
        return {};
    }

    // Created once and reused for the fixture's lifetime. Names are the temp path plus the process
    // id and a counter that climbs past folders that already exist, so process 1234 first tries
    // "...-1234-0". Any other creation error returns empty without caching, so a later call tries
    // again.
    std::wstring scratchDir() override
    {
        if (scratch_.empty()) {
            wchar_t temp[MAX_PATH + 1] = {};
            const DWORD n = GetTempPathW(MAX_PATH + 1, temp);
            // If GetTempPathW fails, the executable's folder with a trailing backslash is used as
            // the base.
            std::wstring base = n ? std::wstring(temp, n) : dir_ + L"\\";
            for (unsigned i = 0;; ++i) {
                std::wstring candidate = base + L"brevane-contract-" +
                    std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(i);
                if (CreateDirectoryW(candidate.c_str(), nullptr)) {
                    scratch_ = candidate;
                    break;
                }
                if (GetLastError() != ERROR_ALREADY_EXISTS)
                    return {};
            }
        }
        return scratch_;
    }

    // Wine is detected by ntdll exporting wine_get_version.
    bool isWine() override
    {
        HMODULE ntdll = GetModuleHandleA("ntdll");
        return ntdll && GetProcAddress(ntdll, "wine_get_version");
    }

private:
    std::wstring dir_;
    std::wstring data_;
    // Stays empty until scratchDir creates a folder; the destructor uses this to decide whether
    // there is anything to remove.
    std::wstring scratch_;
};

} // namespace

// Function-local static: built on the first call and destroyed at program exit, which is when the
// scratch folder goes.
Fixture& fixture()
{
    static Win32Fixture f;
    return f;
}

} // namespace contract
