// tarvo: the stand-in resolver daemon that the utility carries and installs.
//
//   tarvo start --vn=ID[/NAME] --proto P --log PATH [--dev] [-vv]
//       registers the service "tarvo" (command line: "<this program>" run --vn=... --proto P
//       --log PATH), marks it running, writes its log at PATH (the old log moves to PATH.1)
//   tarvo uninstall [--pin=PIN] [-vv]
//       exits 126 when a deactivation PIN is configured and PIN is missing or differs;
//       otherwise removes the service
//   tarvo run ...        the service itself, which idles until stopped (on the stand-in machine:
//                        while the service "tarvo" is registered as running)
//
// Exit codes: 0 success, 2 bad usage, 126 PIN required or wrong, 1 any other failure (such as
// running without administrator rights).
// Steering (the stand-in machine's knobs; on Windows the environment variables
// BREVANE_DAEMON_PIN, BREVANE_DAEMON_START_EXIT, BREVANE_DAEMON_STOP_EXIT, BREVANE_DAEMON_HANG):
//   daemon.pin, daemon.start.exit, daemon.stop.exit, daemon.hang (seconds to sleep first).
// It changes no DNS setting of the machine.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "platform/text.h"

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>
#else
#include "platform/platform.h"
#include "standin/control.h"
#include <climits>
#include <unistd.h>
#endif

namespace {

// Reported in the first line start writes to the log.
constexpr const char* kVersion = "1.0.0";
constexpr int kUsage = 2;
constexpr int kFailure = 1;
constexpr int kPinRefused = 126;

std::wstring widen(const std::string& s)
{
    return platform::fromUtf8(s);
}

std::string narrow(const std::wstring& w)
{
    return platform::toUtf8(w);
}

std::string knobValue(const std::string& key)
{
#ifdef _WIN32
    std::string name = "BREVANE_";
    for (char c : key)
        name += c == '.' ? '_' : char(c >= 'a' && c <= 'z' ? c - 32 : c);
    wchar_t buf[512];
    DWORD n = GetEnvironmentVariableW(widen(name).c_str(), buf, 512);
    return n > 0 && n < 512 ? narrow(std::wstring(buf, n)) : std::string();
#else
    return platform::standin::knob(key);
#endif
}

int finish(int code)
{
#ifndef _WIN32
    if (code < 0 || code > 255)
        platform::standin::reportExitCode(uint32_t(code));
#endif
    return code;
}

// One argument as Windows programs split their command line back.
std::string quote(const std::string& a)
{
    // Used for the values put on the service command line so that spaces and quotes survive when
    // serviceLogPath splits it again.
    return narrow(platform::quoteArgument(widen(a)));
}

std::string ownPath()
{
#ifdef _WIN32
    // 32768 wide characters is the longest path Windows returns; the buffer is then shrunk to the
    // length GetModuleFileNameW reports.
    std::wstring buf(32768, L'\0');
    DWORD n = GetModuleFileNameW(nullptr, buf.data(), DWORD(buf.size()));
    buf.resize(n);
    return narrow(buf);
#else
    char buf[PATH_MAX];
    // readlink adds no terminating zero, so its returned length sizes the string; on failure the
    // name "tarvo.exe" is used.
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, size_t(n)) : std::string("tarvo.exe");
#endif
}

// Local time as year-month-day, 'T', hours:minutes:seconds, then the UTC offset, then
// milliseconds: an offset of 3600 s with 7 ms ends in "+01:00.007".
std::string timestamp()
{
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    int ms = int(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm local {};
    long offset = 0;
#ifdef _WIN32
    localtime_s(&local, &t);
    std::tm utc {};
    gmtime_s(&utc, &t);
    // Giving the UTC breakdown the local daylight flag makes mktime read both under the same rule,
    // so their difference is the offset in seconds.
    utc.tm_isdst = local.tm_isdst;
    offset = long(std::difftime(std::mktime(&local), std::mktime(&utc)));
#else
    localtime_r(&t, &local);
    offset = local.tm_gmtoff;
#endif
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
    char rest[32];
    // The sign is printed apart and hours and minutes come from the absolute value: -19800 s gives
    // 5 and 330 % 60 = 30, so "-05:30".
    long a = offset < 0 ? -offset : offset;
    std::snprintf(rest, sizeof rest, "%c%02ld:%02ld.%03d", offset < 0 ? '-' : '+', a / 3600,
                  (a / 60) % 60, ms);
    return std::string(date) + rest;
}

std::string jsonString(const std::string& s)
{
    std::string out = "\"";
    for (unsigned char c : s) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char b[8];
                std::snprintf(b, sizeof b, "\\u%04x", c);
                out += b;
            } else {
                out += char(c);
            }
        }
    }
    return out + "\"";
}

FILE* openFile(const std::string& path, const char* mode)
{
#ifdef _WIN32
    return _wfopen(widen(path).c_str(), widen(mode).c_str());
#else
    return std::fopen(path.c_str(), mode);
#endif
}

// Keeps one previous log: an existing PATH.1 is replaced, and when PATH does not exist nothing
// moves.
void rotate(const std::string& path)
{
    std::string previous = path + ".1";
#ifdef _WIN32
    if (GetFileAttributesW(widen(path).c_str()) != INVALID_FILE_ATTRIBUTES)
        MoveFileExW(widen(path).c_str(), widen(previous).c_str(), MOVEFILE_REPLACE_EXISTING);
#else
    if (access(path.c_str(), F_OK) == 0)
        std::rename(path.c_str(), previous.c_str());
#endif
}

// Writes JSON lines with level, time and message. An empty path or a file that fails to open
// leaves file_ null, and then every write does nothing.
class Log
{
public:
    // start truncates after rotate moved the old file away; uninstall appends to the log the
    // service was installed with.
    Log(const std::string& path, bool append, bool verbose)
        : file_(path.empty() ? nullptr : openFile(path, append ? "ab" : "wb")), verbose_(verbose)
    { }
    ~Log()
    {
        if (file_)
            std::fclose(file_);
    }
    explicit operator bool() const { return file_ != nullptr; }
    void info(const std::string& m) { write("info", m); }
    void debug(const std::string& m)
    {
        if (verbose_)
            write("debug", m);
    }
    void error(const std::string& m) { write("critical", m); }

private:
    // Each line is flushed at once, so the file holds every line written even if the process is
    // then ended.
    void write(const char* level, const std::string& m)
    {
        if (!file_)
            return;
        std::string line = std::string("{\"level\":\"") + level + "\",\"time\":\"" + timestamp() +
            "\",\"message\":" + jsonString(m) + "}\n";
        std::fwrite(line.data(), 1, line.size(), file_);
        std::fflush(file_);
    }
    FILE* file_;
    bool verbose_;
};

// ---------------------------------------------------------------- the service table
#ifdef _WIN32
bool installService(const std::string& commandLine, std::string& error)
{
    // An existing service is reopened and only its program path and arguments are changed;
    // starting one that already runs counts as success.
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
        // A service that does not exist counts as removed.
        if (e == ERROR_SERVICE_DOES_NOT_EXIST)
            return true;
        error = "OpenService failed " + std::to_string(e);
        return false;
    }
    SERVICE_STATUS status {};
    // The result of the stop request is ignored; deletion goes ahead, and a service already marked
    // for deletion counts as removed.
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
    // On Windows uninstall gets no log path, so its Log writes nothing.
    return {};
}

SERVICE_STATUS_HANDLE gStatusHandle = nullptr;
HANDLE gStopEvent = nullptr;

void report(DWORD state)
{
    SERVICE_STATUS s {};
    s.dwServiceType = SERVICE_WIN32_OWN_PROCESS;
    s.dwCurrentState = state;
    // Stop and shutdown are accepted only while running; every other state accepts no controls.
    s.dwControlsAccepted =
        state == SERVICE_RUNNING ? SERVICE_ACCEPT_STOP | SERVICE_ACCEPT_SHUTDOWN : 0;
    SetServiceStatus(gStatusHandle, &s);
}

DWORD WINAPI control(DWORD code, DWORD, LPVOID, LPVOID)
{
    if (code == SERVICE_CONTROL_STOP || code == SERVICE_CONTROL_SHUTDOWN) {
        report(SERVICE_STOP_PENDING);
        SetEvent(gStopEvent);
    }
    return NO_ERROR;
}

void WINAPI serviceMain(DWORD, LPWSTR*)
{
    gStatusHandle = RegisterServiceCtrlHandlerExW(L"tarvo", control, nullptr);
    if (!gStatusHandle)
        return;
    // Manual-reset and unsignalled; control() sets it, and the service reports stopped once the
    // wait returns.
    gStopEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    report(SERVICE_RUNNING);
    WaitForSingleObject(gStopEvent, INFINITE);
    report(SERVICE_STOPPED);
}

int runService()
{
    wchar_t name[] = L"tarvo";
    SERVICE_TABLE_ENTRYW table[] = {{name, serviceMain}, {nullptr, nullptr}};
    // StartServiceCtrlDispatcherW blocks until the service stops and fails when the process was
    // not started by the service control manager, e.g. from a console, which gives exit 1.
    return StartServiceCtrlDispatcherW(table) ? 0 : kFailure;
}
#else
bool installService(const std::string& commandLine, std::string&)
{
    // Registration here always reports success and puts the entry in as already running.
    platform::standin::ServiceEntry e;
    e.name = L"tarvo";
    e.commandLine = platform::standin::fromUtf8(commandLine);
    e.state = 4; // SERVICE_RUNNING
    platform::standin::putService(e);
    return true;
}

bool uninstallService(std::string&)
{
    platform::standin::removeService(L"tarvo");
    return true;
}

// The log path on the installed service's command line, if any.
std::string serviceLogPath()
{
    auto e = platform::standin::findService(L"tarvo");
    if (!e)
        return {};
    std::vector<std::wstring> args;
    // The stored command line is split with Windows rules, matching how start quoted it; only the
    // separate "--log PATH" form, the one start writes, is found.
    if (!platform::defaultPlatform().shell->commandLineToArgv(e->commandLine, args))
        return {};
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == L"--log")
            return platform::standin::toUtf8(args[i + 1]);
    return {};
}

// The service's own process: it runs while the stand-in machine has the service "tarvo" running
// (so its program is in use, as a Windows service's is), at most ten minutes.
int runService()
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(10);
    for (;;) {
        auto e = platform::standin::findService(L"tarvo");
        // Polls every 20 ms and returns 0 as soon as the entry is gone, is not in state 4, or ten
        // minutes have passed.
        if (!e || e->state != 4 || std::chrono::steady_clock::now() >= deadline)
            return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}
#endif

// Installing and removing services takes administrator rights (Windows refuses the service
// calls otherwise; the stand-in machine is told by its elevation state).
bool mayManageServices(std::string& error)
{
#ifdef _WIN32
    (void)error;
    return true;
#else
    if (platform::standin::isElevated())
        return true;
    error = "administrator rights required";
    return false;
#endif
}

void hangIfAsked()
{
    // Seconds, possibly fractional: "1.5" sleeps 1500 ms; text atof cannot read gives 0 and no
    // sleep.
    std::string hang = knobValue("daemon.hang");
    if (!hang.empty())
        std::this_thread::sleep_for(
            std::chrono::milliseconds(long(std::atof(hang.c_str()) * 1000)));
}

bool forcedExit(const char* key, int& code)
{
    std::string v = knobValue(key);
    if (v.empty())
        return false;
    // Base 0 accepts decimal, 0x hex and leading-0 octal, so "126" and "0x7e" give the same code;
    // text that is no number gives 0.
    code = int(std::strtol(v.c_str(), nullptr, 0));
    return true;
}

// "--name VALUE" or "--name=VALUE".
bool takeValue(const std::vector<std::string>& args, size_t& i, const std::string& name,
               std::string& value)
{
    const std::string& a = args[i];
    if (a == name) {
        if (i + 1 >= args.size())
            return false;
        value = args[++i];
        return true;
    }
    // The prefix compared includes the '=', so "--protocol" does not match "--proto". A bare
    // "--proto" as the last argument fails, which start treats as bad usage.
    if (a.compare(0, name.size() + 1, name + "=") == 0) {
        value = a.substr(name.size() + 1);
        return true;
    }
    return false;
}

int start(const std::vector<std::string>& args)
{
    std::string vn, proto, log;
    bool dev = false, verbose = false;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        // "-v" and "-vv" both only turn on the debug lines.
        if (a.compare(0, 5, "--vn=") == 0)
            vn = a.substr(5);
        else if (a == "--dev")
            dev = true;
        else if (a == "-vv" || a == "-v")
            verbose = true;
        else if (takeValue(args, i, "--proto", proto) || takeValue(args, i, "--log", log))
            continue;
        else
            return kUsage;
    }
    // The ID before any '/' must be non-empty: "--vn=abc/Home" logs resolver abc and client name
    // Home, while "--vn=/Home" is bad usage.
    if (vn.empty() || vn[0] == '/' || proto.empty() || log.empty())
        return kUsage;

    // The hang and the forced exit come before anything is touched, so a forced exit leaves no log
    // and no service; the log is rotated and opened before the rights check, so a refused start
    // still writes its error there.
    hangIfAsked();
    int forced = 0;
    if (forcedExit("daemon.start.exit", forced))
        return forced;

    rotate(log);
    Log out(log, false, verbose);
    std::string error;
    if (!mayManageServices(error)) {
        out.error("service installation failed: " + error);
        std::fprintf(stderr, "tarvo: %s\n", error.c_str());
        return kFailure;
    }
    out.info(std::string("tarvo ") + kVersion + " starting");
    out.info("resolver: " + vn.substr(0, vn.find('/')));
    if (vn.find('/') != std::string::npos)
        out.info("client name: " + vn.substr(vn.find('/') + 1));
    out.info("protocol: " + proto);
    if (dev)
        out.info("development mode");
    out.debug("verbose logging on");

    // Only the program path is quoted by hand; the other values go through quote so serviceLogPath
    // can split the log path back out.
    const std::string commandLine = "\"" + ownPath() + "\" run " + quote("--vn=" + vn) +
        " --proto " + quote(proto) + " --log " + quote(log);
    if (!installService(commandLine, error)) {
        out.error("service installation failed: " + error);
        std::fprintf(stderr, "tarvo: %s\n", error.c_str());
        return kFailure;
    }
    out.info("service tarvo installed and running");
    return 0;
}

int uninstall(const std::vector<std::string>& args)
{
    std::string pin;
    bool hasPin = false, verbose = false;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.compare(0, 6, "--pin=") == 0) {
            pin = a.substr(6);
            hasPin = true;
        } else if (a == "-vv" || a == "-v") {
            verbose = true;
        } else {
            return kUsage;
        }
    }
    // The rights check precedes the PIN check, so without administrator rights the exit is 1 even
    // with a wrong PIN; an empty or unset daemon.pin asks for no PIN.
    hangIfAsked();
    int forced = 0;
    if (forcedExit("daemon.stop.exit", forced))
        return forced;

    Log out(serviceLogPath(), true, verbose);
    std::string error;
    if (!mayManageServices(error)) {
        out.error("service removal failed: " + error);
        std::fprintf(stderr, "tarvo: %s\n", error.c_str());
        return kFailure;
    }
    const std::string expected = knobValue("daemon.pin");
    // An empty "--pin=" still counts as given, so it is reported as wrong rather than missing.
    if (!expected.empty() && (!hasPin || pin != expected)) {
        out.info(hasPin ? "uninstall refused: wrong deactivation PIN"
                        : "uninstall refused: deactivation PIN required");
        return kPinRefused;
    }
    if (!uninstallService(error)) {
        out.error("service removal failed: " + error);
        std::fprintf(stderr, "tarvo: %s\n", error.c_str());
        return kFailure;
    }
    out.info("service tarvo stopped and removed");
    return 0;
}

int dispatch(const std::vector<std::string>& args)
{
    if (args.empty()) {
        std::fprintf(stderr,
                     "usage: tarvo start --vn=ID[/NAME] --proto P --log PATH [--dev] [-vv]\n"
                     "       tarvo uninstall [--pin=PIN] [-vv]\n");
        return kUsage;
    }
    if (args[0] == "start")
        return start(args);
    if (args[0] == "uninstall")
        return uninstall(args);
    if (args[0] == "run")
        return runService();
    // An unknown command prints the usage and exits 2 through the empty-argument case.
    return dispatch({});
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args;
#ifdef _WIN32
    (void)argc;
    (void)argv;
    int n = 0;
    // On Windows the arguments come from the wide command line, so characters outside the ANSI
    // code page reach the program intact as UTF-8.
    LPWSTR* w = CommandLineToArgvW(GetCommandLineW(), &n);
    for (int i = 1; w && i < n; ++i)
        args.push_back(narrow(w[i]));
    if (w)
        LocalFree(w);
#else
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
#endif
    // finish sees every exit code, forced ones included, before main returns it.
    return finish(dispatch(args));
}
