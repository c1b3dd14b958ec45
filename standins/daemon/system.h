// What the stand-in daemon needs of the system it runs on beyond the platform seam: one
// implementation for Windows (system_win32.cpp), one for the stand-in machine
// (system_standin.cpp).
#pragma once

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace tarvod {

// The program's arguments after its name, in UTF-8.
std::vector<std::string> arguments(int argc, char** argv);
// A steering value (the stand-in machine's knob, on Windows the environment variable
// BREVANE_<KEY> with dots as underscores); empty when unset.
std::string knobValue(const std::string& key);
// The exit code as the process returns it (the stand-in machine notes codes beyond 0-255).
int finish(int code);
// This executable's own path.
std::string ownPath();
// The local time of t, and its offset from UTC in seconds.
long localTime(std::time_t t, std::tm& local);
FILE* openFile(const std::string& path, const char* mode);

// Installing and removing services takes administrator rights (Windows refuses the service
// calls otherwise; the stand-in machine is told by its elevation state).
bool mayManageServices(std::string& error);
// Registers the service "tarvo" with that command line and starts it.
bool installService(const std::string& commandLine, std::string& error);
// Stops and removes the service "tarvo"; no such service counts as removed.
bool uninstallService(std::string& error);
// The log path on the installed service's command line, if any.
std::string serviceLogPath();
// The service itself ("tarvo run").
int runService();

} // namespace tarvod
