// The stand-in daemon on Windows: its service through the Service Control Manager, its
// steering through the environment.
#include "system.h"

#include "platform/text.h"

#include <windows.h>

#include <shellapi.h>

namespace tarvod {

namespace {

std::wstring widen(const std::string& s)
{
    return platform::fromUtf8(s);
}

std::string narrow(const std::wstring& w)
{
    return platform::toUtf8(w);
}

constexpr int kFailure = 1;

} // namespace

// Ignores argc and argv and splits the process's wide command line itself, so every argument
// reaches the caller as UTF-8; index 0, the program name, is skipped, and a failed split yields no
// arguments.
std::vector<std::string> arguments(int, char**)
{
    std::vector<std::string> args;
    int n = 0;
    LPWSTR* w = CommandLineToArgvW(GetCommandLineW(), &n);
    for (int i = 1; w && i < n; ++i)
        args.push_back(narrow(w[i]));
    if (w)
        LocalFree(w);
    return args;
}

std::string knobValue(const std::string& key)
{
    std::string name = "BREVANE_";
    // Builds the variable name, so "daemon.pin" becomes BREVANE_DAEMON_PIN; only ASCII a to z are
    // upper-cased.
    for (char c : key)
        name += c == '.' ? '_' : char(c >= 'a' && c <= 'z' ? c - 32 : c);
    wchar_t buf[512];
    DWORD n = GetEnvironmentVariableW(widen(name).c_str(), buf, 512);
    // When the value needs 512 characters or more, GetEnvironmentVariableW returns the size it
    // needs rather than a count, so such a value is treated as unset, like a missing or empty
    // variable.
    return n > 0 && n < 512 ? narrow(std::wstring(buf, n)) : std::string();
}

// Windows keeps a process's full 32-bit exit code, so nothing needs noting here.
int finish(int code)
{
    return code;
}

std::string ownPath()
{
    std::wstring buf(32768, L'\0');
    DWORD n = GetModuleFileNameW(nullptr, buf.data(), DWORD(buf.size()));
    // Trims the buffer to the length returned; a failed call returns 0 and so yields an empty
    // path.
    buf.resize(n);
    return narrow(buf);
}

long localTime(std::time_t t, std::tm& local)
{
    localtime_s(&local, &t);
    std::tm utc {};
    gmtime_s(&utc, &t);
    utc.tm_isdst = local.tm_isdst;
    // mktime reads both broken-down times as local time, so their difference is the offset: at
    // UTC+2, local 14:00 against utc 12:00 gives 7200. Copying tm_isdst keeps mktime from shifting
    // only one of them by an hour.
    return long(std::difftime(std::mktime(&local), std::mktime(&utc)));
}

FILE* openFile(const std::string& path, const char* mode)
{
    return _wfopen(widen(path).c_str(), widen(mode).c_str());
}

// Always grants; missing rights show up instead as OpenSCManager failing, with its error code, in
// installService or uninstallService.
bool mayManageServices(std::string&)
{
    return true;
}

bool installService(const std::string& commandLine, std::string& error)
{
    SC_HANDLE scm =
        OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT | SC_MANAGER_CREATE_SERVICE);
    if (!scm) {
        error = "OpenSCManager failed " + std::to_string(GetLastError());
        return false;
    }
    std::wstring cmd = widen(commandLine);
    SC_HANDLE svc = CreateServiceW(
        scm, L"tarvo", L"tarvo", SERVICE_ALL_ACCESS, SERVICE_WIN32_OWN_PROCESS, SERVICE_AUTO_START,
        SERVICE_ERROR_NORMAL, cmd.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr);
    // An existing service is reused with its binary path set to the new command line, so a
    // repeated start updates it rather than failing.
    if (!svc && GetLastError() == ERROR_SERVICE_EXISTS) {
        svc = OpenServiceW(scm, L"tarvo", SERVICE_ALL_ACCESS);
        if (svc)
            ChangeServiceConfigW(svc, SERVICE_NO_CHANGE, SERVICE_NO_CHANGE, SERVICE_NO_CHANGE,
                                 cmd.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    if (!svc) {
        error = "CreateService failed " + std::to_string(GetLastError());
        CloseServiceHandle(scm);
        return false;
    }
    // A service that is already running counts as started.
    bool ok = StartServiceW(svc, 0, nullptr) || GetLastError() == ERROR_SERVICE_ALREADY_RUNNING;
    if (!ok)
        error = "StartService failed " + std::to_string(GetLastError());
    CloseServiceHandle(svc);
    CloseServiceHandle(scm);
    return ok;
}

bool uninstallService(std::string& error)
{
    SC_HANDLE scm = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT);
    if (!scm) {
        error = "OpenSCManager failed " + std::to_string(GetLastError());
        return false;
    }
    SC_HANDLE svc = OpenServiceW(scm, L"tarvo", SERVICE_STOP | SERVICE_QUERY_STATUS | DELETE);
    if (!svc) {
        DWORD e = GetLastError();
        CloseServiceHandle(scm);
        if (e == ERROR_SERVICE_DOES_NOT_EXIST)
            return true;
        error = "OpenService failed " + std::to_string(e);
        return false;
    }
    SERVICE_STATUS status {};
    // The stop result is not checked; deletion goes ahead either way, and an already pending
    // deletion counts as success.
    ControlService(svc, SERVICE_CONTROL_STOP, &status);
    bool ok = DeleteService(svc) || GetLastError() == ERROR_SERVICE_MARKED_FOR_DELETE;
    if (!ok)
        error = "DeleteService failed " + std::to_string(GetLastError());
    CloseServiceHandle(svc);
    CloseServiceHandle(scm);
    return ok;
}

std::string serviceLogPath()
{
    // No path is read back here, so uninstall opens its Log with an empty path and writes nothing.
    return {};
}

namespace {

// Shared by serviceMain, which sets both, and the control handler, which uses them.
SERVICE_STATUS_HANDLE gStatusHandle = nullptr;
HANDLE gStopEvent = nullptr;

void report(DWORD state)
{
    SERVICE_STATUS s {};
    s.dwServiceType = SERVICE_WIN32_OWN_PROCESS;
    s.dwCurrentState = state;
    // Only a running service accepts stop and shutdown.
    s.dwControlsAccepted =
        state == SERVICE_RUNNING ? SERVICE_ACCEPT_STOP | SERVICE_ACCEPT_SHUTDOWN : 0;
    SetServiceStatus(gStatusHandle, &s);
}

DWORD WINAPI control(DWORD code, DWORD, LPVOID, LPVOID)
{
    if (code == SERVICE_CONTROL_STOP || code == SERVICE_CONTROL_SHUTDOWN) {
        report(SERVICE_STOP_PENDING);
        // Signals the event that serviceMain waits on; serviceMain then reports the service
        // stopped.
        SetEvent(gStopEvent);
    }
    return NO_ERROR;
}

void WINAPI serviceMain(DWORD, LPWSTR*)
{
    gStatusHandle = RegisterServiceCtrlHandlerExW(L"tarvo", control, nullptr);
    if (!gStatusHandle)
        return;
    // Manual-reset and initially unsignalled.
    gStopEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    report(SERVICE_RUNNING);
    WaitForSingleObject(gStopEvent, INFINITE);
    report(SERVICE_STOPPED);
}

} // namespace

int runService()
{
    wchar_t name[] = L"tarvo";
    SERVICE_TABLE_ENTRYW table[] = {{name, serviceMain}, {nullptr, nullptr}};
    // Blocks until the service has stopped; it fails, returning 1, when the process was not
    // started by the Service Control Manager.
    return StartServiceCtrlDispatcherW(table) ? 0 : kFailure;
}

} // namespace tarvod
