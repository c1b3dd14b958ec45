// The contract suite's helper program (see Fixture::helperProgram):
//   exit N | sleep MS | argv FILE ARG... | hold-event NAME READYFILE
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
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
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (exists(ready) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return 0;
}

int run(const std::vector<Arg>& args)
{
    if (args.size() >= 2 && utf8(args[0]) == "exit")
        return exitWith(std::atoi(utf8(args[1]).c_str()));
    if (args.size() >= 2 && utf8(args[0]) == "sleep") {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atol(utf8(args[1]).c_str())));
        return 0;
    }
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
                 "usage: contract_helper exit N | sleep MS | argv FILE ARG... | "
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
