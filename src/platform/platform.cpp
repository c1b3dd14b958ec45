/*
 * Keeps one process-wide Platform bundle, copied from defaultPlatform() on first use and guarded
 * by a mutex. current() hands out a reference to that bundle, setCurrent overwrites each facility
 * pointer with the replacement's or, where the replacement holds null, the default's, and
 * resetCurrent copies the default bundle back whole.
 */
#include "platform/platform.h"

#include <mutex>

namespace platform {

namespace {
std::mutex& currentMutex()
{
    static std::mutex m;
    return m;
}

Platform& active()
{
    static Platform p = defaultPlatform();
    return p;
}

template<typename T> T* pick(T* replacement, T* fallback)
{
    return replacement ? replacement : fallback;
}
} // namespace

const Platform& current()
{
    std::lock_guard<std::mutex> lock(currentMutex());
    return active();
}

void setCurrent(const Platform& r)
{
    const Platform& d = defaultPlatform();
    std::lock_guard<std::mutex> lock(currentMutex());
    Platform& p = active();
    // Each facility is chosen separately, so a test can replace only the registry, for example,
    // and keep the default backend for everything else.
    p.services = pick(r.services, d.services);
    p.registry = pick(r.registry, d.registry);
    p.shell = pick(r.shell, d.shell);
    p.processes = pick(r.processes, d.processes);
    p.events = pick(r.events, d.events);
    p.dialogs = pick(r.dialogs, d.dialogs);
    p.fileVersion = pick(r.fileVersion, d.fileVersion);
    p.os = pick(r.os, d.os);
    p.trust = pick(r.trust, d.trust);
    p.ipHelper = pick(r.ipHelper, d.ipHelper);
}

void resetCurrent()
{
    std::lock_guard<std::mutex> lock(currentMutex());
    active() = defaultPlatform();
}

} // namespace platform
