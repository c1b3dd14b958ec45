// Message boxes and the OS version of the stand-in machine.
#include "backend.h"
#include "standin/control.h"
#include "standin/state.h"

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform::standin {

void reportExitCode(uint32_t code)
{
    std::string dir = detail::pathOf("exitcodes");
    detail::makeDirs(dir);
    detail::writeFileAtomic(exitCodePath(long(::getpid())), std::to_string(code));
}

namespace {

class StandinDialogs final : public Dialogs
{
public:
    int messageBox(Handle, const std::wstring& text, const std::wstring& title, uint32_t) override
    {
        appendJournal("messagebox " + toUtf8(title) + " | " + toUtf8(text));
        std::string r = knob("messagebox.result");
        return r.empty() ? 1 : std::atoi(r.c_str());
    }
};

class StandinOsInfo final : public OsInfo
{
public:
    bool rtlGetVersion(OsVersionInfo& info) override
    {
        auto knobs = [] {
            detail::StateLock lock(false);
            return detail::readKnobs();
        }();
        auto get = [&](const char* k, const char* fallback) {
            auto it = knobs.find(k);
            return it == knobs.end() ? std::string(fallback) : it->second;
        };
        if (get("os.rtl", "") == "missing")
            return false;
        info.major = uint32_t(std::strtoul(get("os.major", "10").c_str(), nullptr, 10));
        info.minor = uint32_t(std::strtoul(get("os.minor", "0").c_str(), nullptr, 10));
        info.build = uint32_t(std::strtoul(get("os.build", "22631").c_str(), nullptr, 10));
        info.productType = uint8_t(std::strtoul(get("os.product", "1").c_str(), nullptr, 10));
        info.servicePack = fromUtf8(get("os.csd", ""));
        return true;
    }
};

} // namespace

Dialogs* dialogs()
{
    static StandinDialogs instance;
    return &instance;
}

OsInfo* osInfo()
{
    static StandinOsInfo instance;
    return &instance;
}

} // namespace platform::standin
