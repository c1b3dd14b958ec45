// The pretend Service Control Manager: a table of services in "<root>/services.txt".
#include "backend.h"
#include "standin/control.h"
#include "standin/state.h"

#include <algorithm>
#include <optional>

namespace platform::standin {

namespace {

// Parses services.txt, one service per line as tab-separated escaped fields: name, command line,
// decimal state and a denied flag that is set only by exactly "1". Lines with fewer than four
// fields are skipped and extra fields are ignored; a state that is not a number reads as 0.
// Callers hold the StateLock.
std::vector<ServiceEntry> readServices()
{
    std::vector<ServiceEntry> out;
    for (const auto& line : detail::splitLines(detail::readFile(detail::pathOf("services.txt")))) {
        auto f = detail::splitFields(line);
        if (f.size() < 4)
            continue;
        ServiceEntry e;
        e.name = fromUtf8(f[0]);
        e.commandLine = fromUtf8(f[1]);
        e.state = static_cast<uint32_t>(std::strtoul(f[2].c_str(), nullptr, 10));
        e.denied = f[3] == "1";
        out.push_back(std::move(e));
    }
    return out;
}

// Rewrites the whole table in the order given, in the four-field form readServices parses, through
// an atomic replace so readers see the old or the new file, never a half-written one.
void writeServices(const std::vector<ServiceEntry>& entries)
{
    std::string text;
    for (const auto& e : entries)
        text += detail::escapeField(toUtf8(e.name)) + "\t" +
            detail::escapeField(toUtf8(e.commandLine)) + "\t" + std::to_string(e.state) + "\t" +
            (e.denied ? "1" : "0") + "\n";
    detail::writeFileAtomic(detail::pathOf("services.txt"), text);
}

// Takes the shared lock, so lookups can run side by side but not during a write. The first entry
// whose name matches without regard to case is returned as a copy, which a later put does not
// change.
std::optional<ServiceEntry> lookup(const std::wstring& name)
{
    detail::StateLock lock(false);
    for (auto& e : readServices())
        if (detail::compareNoCase(e.name, name) == 0)
            return e;
    return std::nullopt;
}

} // namespace

void putService(const ServiceEntry& entry)
{
    // The exclusive lock spans the read, the change and the write, so two concurrent puts cannot
    // both read the old table and lose each other's entry.
    detail::StateLock lock;
    auto all = readServices();
    bool replaced = false;
    // Every case-insensitive match is overwritten, duplicates included, and the stored name
    // becomes entry.name, so putting "SPOOLER" over "Spooler" also changes its spelling.
    for (auto& e : all) {
        if (detail::compareNoCase(e.name, entry.name) == 0) {
            e = entry;
            replaced = true;
        }
    }
    if (!replaced)
        all.push_back(entry);
    writeServices(all);
}

// Drops every entry whose name matches without regard to case; when nothing matched it returns
// false and the file is not rewritten.
bool removeService(const std::wstring& name)
{
    detail::StateLock lock;
    auto all = readServices();
    size_t before = all.size();
    all.erase(std::remove_if(
                  all.begin(), all.end(),
                  [&](const ServiceEntry& e) { return detail::compareNoCase(e.name, name) == 0; }),
              all.end());
    if (all.size() == before)
        return false;
    writeServices(all);
    return true;
}

std::optional<ServiceEntry> findService(const std::wstring& name)
{
    return lookup(name);
}

std::vector<ServiceEntry> services()
{
    detail::StateLock lock(false);
    return readServices();
}

namespace {

// One open handle, either the manager or a service by name. The access mask given at open is
// stored and checked by each query rather than at open.
struct ScHandle
{
    bool isManager = false;
    std::wstring service;
    uint32_t access = 0;
};

class StandinServiceManager final : public ServiceManager
{
public:
    // The machine name is ignored. A nonzero scm.error knob makes every open fail with that code,
    // leaving manager null.
    uint32_t openManager(const wchar_t* machine, uint32_t access, Handle& manager) override
    {
        manager = kNullHandle;
        (void)machine;
        if (uint32_t code = detail::knobCode("scm.error"))
            return code;
        manager = handles_.add({true, {}, access});
        return err::kSuccess;
    }

    uint32_t openService(Handle manager, const wchar_t* name, uint32_t access,
                         Handle& service) override
    {
        // Checks run in this order: a valid manager handle, a non-null and then non-empty name, an
        // existing entry, and last its denied flag.
        service = kNullHandle;
        auto m = handles_.get(manager);
        if (!m || !m->isManager)
            return err::kInvalidHandle;
        if (!name)
            return err::kInvalidParameter;
        if (!*name)
            return err::kInvalidName;
        auto entry = lookup(name);
        if (!entry)
            return err::kServiceDoesNotExist;
        if (entry->denied)
            return err::kAccessDenied;
        // Only the table's spelling of the name is kept; each query looks the entry up again, so a
        // later putService or removeService is seen through an open handle.
        service = handles_.add({false, entry->name, access});
        return err::kSuccess;
    }

    uint32_t queryStatus(Handle service, uint32_t& currentState) override
    {
        auto s = handles_.get(service);
        if (!s || s->isManager)
            return err::kInvalidHandle;
        if (!(s->access & scm::kQueryStatus))
            return err::kAccessDenied;
        if (uint32_t code = detail::knobCode("scm.status.error"))
            return code;
        auto entry = lookup(s->service);
        // The entry was removed after the handle was opened.
        if (!entry)
            return kMarkedForDelete;
        currentState = entry->state;
        return err::kSuccess;
    }

    uint32_t queryConfig(Handle service, uint32_t bufferSize, uint32_t& bytesNeeded,
                         std::wstring& binaryPathName) override
    {
        auto s = handles_.get(service);
        if (!s || s->isManager)
            return err::kInvalidHandle;
        if (!(s->access & scm::kQueryConfig))
            return err::kAccessDenied;
        if (uint32_t code = detail::knobCode("scm.config.error"))
            return code;
        auto entry = lookup(s->service);
        if (!entry)
            return kMarkedForDelete;
        // A caller can first pass a small buffer to learn bytesNeeded, which is set on both paths,
        // then call again with at least that size.
        uint32_t needed = configSize(*entry);
        if (bufferSize < needed) {
            bytesNeeded = needed;
            return err::kInsufficientBuffer;
        }
        bytesNeeded = needed;
        binaryPathName = entry->commandLine;
        return err::kSuccess;
    }

    void close(Handle handle) override { handles_.remove(handle); }

private:
    static constexpr uint32_t kMarkedForDelete = 1072; // ERROR_SERVICE_MARKED_FOR_DELETE

    // QUERY_SERVICE_CONFIGW of a 64-bit process (64 bytes) followed by its strings: binary path,
    // empty load-order group, empty dependency list, "LocalSystem" and the display name.
    static uint32_t configSize(const ServiceEntry& e)
    {
        // Each string counts its terminator. For a 10-character command line and a 7-character
        // name: 64 + 22 + 2 + 4 + 24 + 16 = 132 bytes.
        auto chars = [](size_t n) { return uint32_t((n + 1) * sizeof(char16_t)); };
        return 64 + chars(e.commandLine.size()) + chars(0) + 2 * sizeof(char16_t) + chars(11) +
            chars(e.name.size());
    }

    detail::HandleTable<ScHandle> handles_;
};

} // namespace

// One manager per process, built on the first call.
ServiceManager* serviceManager()
{
    static StandinServiceManager instance;
    return &instance;
}

} // namespace platform::standin
