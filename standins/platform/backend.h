// The stand-in's facility objects, one per interface of the seam.
#pragma once

#include "platform/platform.h"

namespace platform::standin {

ServiceManager* serviceManager();
Registry* registry();
Shell* shell();
Processes* processes();
Events* events();
Dialogs* dialogs();
FileVersion* fileVersion();
OsInfo* osInfo();
Trust* trust();
IpHelper* ipHelper();

} // namespace platform::standin

#include <string>

namespace platform::standin {
// The descriptor behind a file handle of Processes::openFileExclusiveRead or createNewFile,
// or -1.
int fileDescriptor(Handle file);
// A handle for an open descriptor, closed by Processes::closeHandle.
Handle addFileHandle(int fd);
// A path as the seam receives it (Windows separators allowed) in this system's form.
std::string nativePath(const std::wstring& path);
// Where a child may leave its full 32-bit exit code (POSIX passes only 8 bits).
std::string exitCodePath(long pid);
} // namespace platform::standin
