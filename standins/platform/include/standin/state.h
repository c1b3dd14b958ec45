// Internals of the stand-in: the machine's files, their lock and the handle numbers.
#pragma once

#include "platform/platform.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::standin::detail {

// Holds the machine's lock (flock on "<root>/.lock") for its lifetime; exclusive for
// read-modify-write, shared for plain reads. Several threads of one process exclude each other
// too, since each lock uses its own open file description.
class StateLock
{
public:
    explicit StateLock(bool exclusive = true);
    ~StateLock();
    StateLock(const StateLock&) = delete;
    StateLock& operator=(const StateLock&) = delete;

private:
    int fd_ = -1;
};

std::string pathOf(const std::string& name);
// Whole file or empty; `exists` tells whether it could be read.
std::string readFile(const std::string& path, bool* exists = nullptr);
// Writes a temporary file beside `path` and renames it over `path`.
bool writeFileAtomic(const std::string& path, const std::string& content);
// Writes all `size` bytes, resuming after interruptions; false on a failed write.
bool writeAll(int fd, const void* data, size_t size);
bool makeDirs(const std::string& path);

// Fields are separated by tabs, records by newlines: both are escaped inside a field.
std::string escapeField(const std::string& text);
std::string unescapeField(const std::string& text);
std::vector<std::string> splitFields(const std::string& line);
std::vector<std::string> splitLines(const std::string& text);

std::map<std::string, std::string> readKnobs(); // caller holds the lock
std::string knobUnlocked(const std::string& key, const std::string& fallback = {});
// A knob that holds an error code; 0 when unset or not a number.
uint32_t knobCode(const std::string& key);

// Unique, never reused handle numbers for every kind of stand-in handle.
Handle newHandle();

// What the handles of one facility refer to, safe for several threads; lookups answer a copy.
template<typename T> class HandleTable
{
public:
    Handle add(T value)
    {
        Handle id = newHandle();
        std::lock_guard<std::mutex> g(mutex_);
        entries_.emplace(id, std::move(value));
        return id;
    }

    std::optional<T> get(Handle h)
    {
        std::lock_guard<std::mutex> g(mutex_);
        auto it = entries_.find(h);
        if (it == entries_.end())
            return std::nullopt;
        return it->second;
    }

    void remove(Handle h)
    {
        std::lock_guard<std::mutex> g(mutex_);
        entries_.erase(h);
    }

private:
    std::mutex mutex_;
    std::unordered_map<Handle, T> entries_;
};

// Case-insensitive comparison in the way the registry and the service table compare names.
wchar_t foldCase(wchar_t c);
int compareNoCase(const std::wstring& a, const std::wstring& b);
struct NoCaseLess
{
    bool operator()(const std::wstring& a, const std::wstring& b) const
    {
        return compareNoCase(a, b) < 0;
    }
};

// CommandLineToArgvW's rules; `fullCommandLine` applies the special rule of the program name.
std::vector<std::wstring> splitCommandLine(const std::wstring& line, bool fullCommandLine);

} // namespace platform::standin::detail
