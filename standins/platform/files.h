// The file operations of the stand-in's Processes facility (see files.cpp).
#pragma once

#include "platform/platform.h"

#include <string>

namespace platform::standin::files {

uint32_t attributes(const std::wstring& path, uint32_t& attributes);
uint32_t setAttributes(const std::wstring& path, uint32_t attributes);
uint32_t createNew(const std::wstring& path, Handle& handle);
uint32_t write(Handle handle, const uint8_t* data, uint32_t size);
uint32_t flush(Handle handle);
uint32_t replace(const std::wstring& source, const std::wstring& target);
uint32_t remove(const std::wstring& path);

} // namespace platform::standin::files
