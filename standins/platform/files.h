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

// Files in use, as Windows keeps them: a file held open through Processes::openFileExclusiveRead
// (which shares no delete access) and the program of a running process can be neither replaced
// nor deleted. The records live in the machine's folder, so every process sees them, and name
// the file by device and inode and its user by process id and start time: a record of a process
// that has ended counts for nothing.
void noteHeld(Handle handle, int fd);
void forgetHeld(Handle handle);
void noteRunning(long pid, const std::string& program);

} // namespace platform::standin::files
