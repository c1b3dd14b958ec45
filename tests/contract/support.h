// Small portable helpers of the contract suite (no platform backend code).
#pragma once

#include "fixture.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <process.h>
#define CONTRACT_GETPID _getpid
#else
#include <unistd.h>
#define CONTRACT_GETPID getpid
#endif

namespace contract {

inline const platform::Platform& os()
{
    return platform::current();
}

inline std::string utf8(const std::wstring& w)
{
    std::string out;
    for (size_t i = 0; i < w.size(); ++i) {
        uint32_t c = uint32_t(w[i]);
        if (sizeof(wchar_t) == 2 && c >= 0xD800 && c < 0xDC00 && i + 1 < w.size()) {
            c = 0x10000 + ((c - 0xD800) << 10) + (uint32_t(w[++i]) - 0xDC00);
        }
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

inline std::wstring wide(const std::string& s)
{
    std::wstring out;
    for (size_t i = 0; i < s.size();) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : 3;
        uint32_t c = extra == 0 ? b : b & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < s.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        i += size_t(extra) + 1;
        if (sizeof(wchar_t) == 2 && c >= 0x10000) {
            c -= 0x10000;
            out += wchar_t(0xD800 + (c >> 10));
            out += wchar_t(0xDC00 + (c & 0x3FF));
        } else {
            out += wchar_t(c);
        }
    }
    return out;
}

inline std::filesystem::path fsPath(const std::wstring& p)
{
#ifdef _WIN32
    return std::filesystem::path(p);
#else
    return std::filesystem::path(utf8(p));
#endif
}

// A name no other case or run uses.
inline std::wstring uniqueName(const std::wstring& prefix)
{
    static std::atomic<int> counter {0};
    return prefix + L"_" + std::to_wstring(CONTRACT_GETPID()) + L"_" + std::to_wstring(++counter);
}

inline std::wstring inScratch(const std::wstring& name)
{
    return fixture().scratchDir() + L"/" + name;
}

// One argument quoted by Windows' command-line rules (what the utility's own quoting does).
inline std::wstring quoteArg(const std::wstring& a)
{
    if (!a.empty() && a.find_first_of(L" \t\n\v\"") == std::wstring::npos)
        return a;
    std::wstring out = L"\"";
    size_t backslashes = 0;
    for (wchar_t c : a) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    out.append(backslashes * 2, L'\\');
    return out + L"\"";
}

inline std::wstring joinQuoted(const std::vector<std::wstring>& args)
{
    std::wstring out;
    for (const auto& a : args) {
        if (!out.empty())
            out += L' ';
        out += quoteArg(a);
    }
    return out;
}

// The file that lets a helper in "wait-for" mode end: made by release(), or at the latest when
// the case ends, so that a case that failed half-way leaves no helper waiting.
class HelperRelease
{
public:
    HelperRelease() : path_(inScratch(uniqueName(L"release"))) { }
    ~HelperRelease() { release(); }
    HelperRelease(const HelperRelease&) = delete;
    HelperRelease& operator=(const HelperRelease&) = delete;

    // The helper's parameters.
    std::wstring parameters() const { return L"wait-for " + quoteArg(path_); }
    void release() { std::ofstream(fsPath(path_), std::ios::binary | std::ios::app); }

private:
    std::wstring path_;
};

// Runs the helper through the shell and waits for it; the exit code, or ~0u when it did not end.
inline uint32_t runHelper(const std::wstring& verb, const std::wstring& parameters,
                          uint32_t waitMs = 30000)
{
    platform::Handle process = platform::kNullHandle;
    uint32_t rc = os().shell->execute(verb, fixture().helperProgram(), parameters, process);
    EXPECT_EQ(rc, 0u) << "ShellExecuteEx failed";
    if (rc != 0 || !platform::isValid(process))
        return ~0u;
    uint32_t code = ~0u;
    if (os().processes->wait(process, waitMs) == platform::WaitResult::Signalled) {
        EXPECT_EQ(os().processes->exitCode(process, code), 0u);
    }
    os().processes->closeHandle(process);
    return code;
}

inline std::vector<std::string> readLines(const std::wstring& path)
{
    std::ifstream in(fsPath(path), std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

// Polls for a condition that another process brings about (not a timing assertion: the limit
// only keeps a broken run from hanging).
template<typename F> bool eventually(F condition, int seconds = 20)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

} // namespace contract
