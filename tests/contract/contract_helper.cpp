// The contract suite's helper program (see Fixture::helperProgram):
//   exit N | wait-for FILE | argv FILE ARG... | hold-event NAME READYFILE
// The modes that wait do so for the suite alone, however long that takes, but end with the
// process that started them: a failed case leaves nothing running.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>

#include <tlhelp32.h>
#else
#include "platform/platform.h"
#include "standin/control.h"
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
using Arg = std::wstring;
std::string utf8(const std::wstring& w)
{
    if (w.empty())
        return {};
    int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), int(w.size()), nullptr, 0, nullptr, nullptr);
    std::string s(size_t(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.data(), int(w.size()), s.data(), n, nullptr, nullptr);
    return s;
}
FILE* openFile(const Arg& path, const wchar_t* mode)
{
    return _wfopen(path.c_str(), mode);
}
bool exists(const Arg& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}
#else
using Arg = std::string;
std::string utf8(const std::string& s)
{
    return s;
}
FILE* openFile(const Arg& path, const char* mode)
{
    return std::fopen(path.c_str(), mode);
}
bool exists(const Arg& path)
{
    return access(path.c_str(), F_OK) == 0;
}
#endif

// The process that started this one, watched while a mode waits for the suite.
class Parent
{
public:
#ifdef _WIN32
    Parent()
    {
        HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
        if (snapshot == INVALID_HANDLE_VALUE)
            return;
        PROCESSENTRY32W entry {};
        entry.dwSize = sizeof entry;
        for (BOOL more = Process32FirstW(snapshot, &entry); more;
             more = Process32NextW(snapshot, &entry)) {
            if (entry.th32ProcessID == GetCurrentProcessId()) {
                process_ = OpenProcess(SYNCHRONIZE, FALSE, entry.th32ParentProcessID);
                break;
            }
        }
        CloseHandle(snapshot);
    }
    ~Parent()
    {
        if (process_)
            CloseHandle(process_);
    }
    // A parent that could not be opened has ended already.
    bool ended() const
    {
        return !process_ || WaitForSingleObject(process_, 0) == WAIT_OBJECT_0;
    }

private:
    HANDLE process_ = nullptr;
#else
    // An orphan is adopted by another process.
    bool ended() const
    {
        return getppid() != process_;
    }

private:
    pid_t process_ = getppid();
#endif
};

// Polls the condition until it holds or the parent has ended; true when it held.
template<typename F> bool awaitSuite(F condition)
{
    const Parent parent;
    while (!condition()) {
        if (parent.ended())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

int exitWith(int code)
{
#ifndef _WIN32
    if (code < 0 || code > 255)
        platform::standin::reportExitCode(uint32_t(code));
#endif
    return code;
}

int holdEvent(const Arg& name, const Arg& ready)
{
#ifdef _WIN32
    HANDLE event = CreateEventW(nullptr, TRUE, FALSE, name.c_str());
    if (!event)
        return 3;
#else
    platform::Handle event = platform::kNullHandle;
    bool existed = false;
    if (platform::defaultPlatform().events->createEvent(platform::standin::fromUtf8(name), event,
                                                        existed) != 0)
        return 3;
#endif
#ifdef _WIN32
    FILE* f = openFile(ready, L"wb");
#else
    FILE* f = openFile(ready, "wb");
#endif
    if (!f)
        return 4;
    std::fclose(f);
    // Held until the suite removes the ready file; the process ends without closing the event,
    // so the system must release it.
    return awaitSuite([&] { return !exists(ready); }) ? 0 : 5;
}

int run(const std::vector<Arg>& args)
{
    if (args.size() >= 2 && utf8(args[0]) == "exit")
        return exitWith(std::atoi(utf8(args[1]).c_str()));
    if (args.size() >= 2 && utf8(args[0]) == "wait-for")
        return awaitSuite([&] { return exists(args[1]); }) ? 0 : 5;
    if (args.size() >= 2 && utf8(args[0]) == "argv") {
#ifdef _WIN32
        FILE* f = openFile(args[1], L"wb");
#else
        FILE* f = openFile(args[1], "wb");
#endif
        if (!f)
            return 4;
        for (size_t i = 2; i < args.size(); ++i) {
            std::string line = utf8(args[i]) + "\n";
            std::fwrite(line.data(), 1, line.size(), f);
        }
        std::fclose(f);
        return 0;
    }
    if (args.size() >= 3 && utf8(args[0]) == "hold-event")
        return holdEvent(args[1], args[2]);
    std::fprintf(stderr,
                 "usage: contract_helper exit N | wait-for FILE | argv FILE ARG... | "
                 "hold-event NAME READYFILE\n");
    return 2;
}

} // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv)
#else
int main(int argc, char** argv)
#endif
{
    std::vector<Arg> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return run(args);
}
