// Message boxes and the OS version of the stand-in machine.
#include "backend.h"
#include "standin/control.h"
#include "standin/state.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform::standin {

// Leaves the full code in a file for this process id under the machine's "exitcodes" folder, so a
// parent can read more than the low 8 bits the system passes on. The folder is made first because
// the temporary file is written beside the target and needs the folder to exist.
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
    // No box appears here: its title and text go to standard error as well, or a person at the
    // demo would get no answer at all (the second start, say, ends silently).
    int messageBox(Handle, const std::wstring& text, const std::wstring& title, uint32_t) override
    {
        // The owner handle and style flags go unused. Standard error is flushed at once so the
        // text is out even if the process exits right after, and the journal line lets tests check
        // the same title and text.
        const std::string utf8Title = toUtf8(title), utf8Text = toUtf8(text);
        std::fprintf(stderr, "[message box] %s: %s\n", utf8Title.c_str(), utf8Text.c_str());
        std::fflush(stderr);
        appendJournal("messagebox " + utf8Title + " | " + utf8Text);
        // An unset knob answers 1 (IDOK); a value that is not a number makes atoi answer 0.
        std::string r = knob("messagebox.result");
        return r.empty() ? 1 : std::atoi(r.c_str());
    }
};

class StandinOsInfo final : public OsInfo
{
public:
    bool rtlGetVersion(OsVersionInfo& info) override
    {
        // Reads all knobs once under a shared lock, released when the lambda returns, so the
        // lookups below see one state and hold no lock while parsing.
        auto knobs = [] {
            detail::StateLock lock(false);
            return detail::readKnobs();
        }();
        auto get = [&](const char* k, const char* fallback) {
            auto it = knobs.find(k);
            return it == knobs.end() ? std::string(fallback) : it->second;
        };
        // "os.rtl"="missing" makes the call fail and leaves info untouched.
        if (get("os.rtl", "") == "missing")
            return false;
        // Unset knobs give major 10, minor 0, build 22631 and product type 1; text that is not a
        // number parses as 0.
        info.major = uint32_t(std::strtoul(get("os.major", "10").c_str(), nullptr, 10));
        info.minor = uint32_t(std::strtoul(get("os.minor", "0").c_str(), nullptr, 10));
        info.build = uint32_t(std::strtoul(get("os.build", "22631").c_str(), nullptr, 10));
        info.productType = uint8_t(std::strtoul(get("os.product", "1").c_str(), nullptr, 10));
        info.servicePack = fromUtf8(get("os.csd", ""));
        return true;
    }

    // Windows' English texts of the codes this machine answers.
    std::wstring errorMessage(uint32_t code) override
    {
        // Only the codes listed get a text; any other code answers an empty string.
        switch (code) {
        case 0:
            return L"The operation completed successfully.";
        case 2:
            return L"The system cannot find the file specified.";
        case 3:
            return L"The system cannot find the path specified.";
        case 5:
            return L"Access is denied.";
        case 6:
            return L"The handle is invalid.";
        case 29:
            return L"The system cannot write to the specified device.";
        case 32:
            return L"The process cannot access the file because it is being used by another "
                   L"process.";
        case 80:
            return L"The file exists.";
        case 87:
            return L"The parameter is incorrect.";
        case 112:
            return L"There is not enough space on the disk.";
        case 122:
            return L"The data area passed to a system call is too small.";
        case 123:
            return L"The filename, directory name, or volume label syntax is incorrect.";
        case 183:
            return L"Cannot create a file when that file already exists.";
        case 193:
            return L"%1 is not a valid Win32 application.";
        case 1060:
            return L"The specified service does not exist as an installed service.";
        case 1223:
            return L"The operation was canceled by the user.";
        case 1460:
            return L"This operation returned because the timeout period expired.";
        default:
            return {};
        }
    }
};

} // namespace

Dialogs* dialogs()
{
    // Created on first call and shared by every caller for the rest of the process; the class
    // keeps no state of its own.
    static StandinDialogs instance;
    return &instance;
}

OsInfo* osInfo()
{
    static StandinOsInfo instance;
    return &instance;
}

} // namespace platform::standin
