// The stand-in daemon on the stand-in machine: its service in the machine's service table,
// its steering through the machine's knobs.
#include "system.h"

#include "platform/platform.h"
#include "standin/control.h"

#include <chrono>
#include <climits>
#include <thread>
#include <unistd.h>

namespace tarvod {

std::vector<std::string> arguments(int argc, char** argv)
{
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

std::string knobValue(const std::string& key)
{
    return platform::standin::knob(key);
}

int finish(int code)
{
    if (code < 0 || code > 255)
        platform::standin::reportExitCode(uint32_t(code));
    return code;
}

std::string ownPath()
{
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, size_t(n)) : std::string("tarvo.exe");
}

long localTime(std::time_t t, std::tm& local)
{
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

FILE* openFile(const std::string& path, const char* mode)
{
    return std::fopen(path.c_str(), mode);
}

bool mayManageServices(std::string& error)
{
    if (platform::standin::isElevated())
        return true;
    error = "administrator rights required";
    return false;
}

bool installService(const std::string& commandLine, std::string&)
{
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

std::string serviceLogPath()
{
    auto e = platform::standin::findService(L"tarvo");
    if (!e)
        return {};
    std::vector<std::wstring> args;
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
        if (!e || e->state != 4 || std::chrono::steady_clock::now() >= deadline)
            return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

} // namespace tarvod
