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
//   daemon.pin, daemon.start.exit, daemon.stop.exit, daemon.hang (seconds to sleep first, or
//   "held": wait until the knob says otherwise, which only the stand-in machine's knobs can).
// It changes no DNS setting of the machine.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "platform/platform.h"
#include "platform/text.h"
#include "system.h"

namespace {

using namespace tarvod;

constexpr const char* kVersion = "1.0.0";
constexpr int kUsage = 2;
constexpr int kFailure = 1;
constexpr int kPinRefused = 126;

// One argument as Windows programs split their command line back.
std::string quote(const std::string& a)
{
    return platform::toUtf8(platform::quoteArgument(platform::fromUtf8(a)));
}

std::string timestamp()
{
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    int ms = int(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm local {};
    const long offset = localTime(t, local);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
    char rest[32];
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

void rotate(const std::string& path)
{
    auto* files = platform::defaultPlatform().processes;
    const std::wstring current = platform::fromUtf8(path);
    uint32_t attributes = 0;
    if (files->fileAttributes(current, attributes) == 0)
        files->replaceFile(current, platform::fromUtf8(path + ".1"));
}

class Log
{
public:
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

void hangIfAsked()
{
    std::string hang = knobValue("daemon.hang");
    // Held, the daemon goes on only when the test lets it: no pause of the test can outlast it.
    while (hang == "held") {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        hang = knobValue("daemon.hang");
    }
    if (!hang.empty())
        std::this_thread::sleep_for(
            std::chrono::milliseconds(long(std::atof(hang.c_str()) * 1000)));
}

bool forcedExit(const char* key, int& code)
{
    std::string v = knobValue(key);
    if (v.empty())
        return false;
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
    if (vn.empty() || vn[0] == '/' || proto.empty() || log.empty())
        return kUsage;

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
    return dispatch({});
}

} // namespace

int main(int argc, char** argv)
{
    return tarvod::finish(dispatch(tarvod::arguments(argc, argv)));
}
