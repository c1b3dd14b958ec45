// Facility stand-ins that answer what the tests above the platform seam need.
#pragma once

#include "logcapture.h"

#include <platform/platform.h>

using tarvo::testsupport::LogCapture;

// Replaces facilities for the life of the object.
class ScopedPlatform {
public:
    // Makes `replacement` the current facilities until the destructor calls resetCurrent.
    explicit ScopedPlatform(const platform::Platform& replacement)
    {
        platform::setCurrent(replacement);
    }
    ~ScopedPlatform() { platform::resetCurrent(); }
};

// Forwards to the default backend's registry; tests override single calls and may count the
// keys left open.
class ForwardingRegistry : public platform::Registry {
public:
    // Bound when the object is made to the default backend's registry, not the current one, so
    // calls forwarded while a ScopedPlatform holds this object reach the real backend.
    platform::Registry& inner = *platform::defaultPlatform().registry;
    // Rises on each successful open or create and falls on each closeKey, so 0 after a call shows
    // that it closed every key it opened.
    int openKeys = 0;

    uint32_t openKey(platform::RegRoot root, const std::wstring& path, uint32_t access,
                     platform::Handle& key) override
    {
        // Only a result of 0 counts as an opened key; a failed open leaves the count unchanged.
        const uint32_t r = inner.openKey(root, path, access, key);
        if (r == 0)
            ++openKeys;
        return r;
    }
    uint32_t createKey(platform::RegRoot root, const std::wstring& path, uint32_t access,
                       platform::Handle& key) override
    {
        const uint32_t r = inner.createKey(root, path, access, key);
        if (r == 0)
            ++openKeys;
        return r;
    }
    uint32_t queryValue(platform::Handle key, const std::wstring& name, uint32_t* type,
                        uint8_t* data, uint32_t* size) override
    {
        return inner.queryValue(key, name, type, data, size);
    }
    uint32_t setValue(platform::Handle key, const std::wstring& name, uint32_t type,
                      const uint8_t* data, uint32_t size) override
    {
        return inner.setValue(key, name, type, data, size);
    }
    uint32_t deleteValue(platform::Handle key, const std::wstring& name) override
    {
        return inner.deleteValue(key, name);
    }
    uint32_t deleteKey(platform::Handle parent, const std::wstring& subKey) override
    {
        return inner.deleteKey(parent, subKey);
    }
    uint32_t queryInfoKey(platform::Handle key, uint32_t& subKeys, uint32_t& values) override
    {
        return inner.queryInfoKey(key, subKeys, values);
    }
    uint32_t enumKey(platform::Handle key, uint32_t index, uint32_t capacityChars,
                     std::wstring& name) override
    {
        return inner.enumKey(key, index, capacityChars, name);
    }
    uint32_t enumValue(platform::Handle key, uint32_t index, uint32_t capacityChars,
                       std::wstring& name) override
    {
        return inner.enumValue(key, index, capacityChars, name);
    }
    void closeKey(platform::Handle key) override
    {
        // The count falls for every close, whatever the handle.
        --openKeys;
        inner.closeKey(key);
    }
};
