// Control of the stand-in machine: what tests, the stand-in daemon and the signing tool use to
// set up and inspect the pretend Windows machine that the standin backend simulates.
//
// The machine lives in files under rootDir(); every call re-reads them, and changes are written
// atomically under a file lock, so all processes that share the folder see one machine.
#pragma once

#include "platform/text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::standin {

// The machine's folder: $BREVANE_STANDIN_ROOT, else $XDG_DATA_HOME/brevane-standin, else
// $HOME/.local/share/brevane-standin. Created on first use.
std::string rootDir();

// Knobs steer the machine (string values; an empty value counts as unset):
//   "admin"="1"               every process counts as administrator
//   "elevation"="refuse"      runas answers 1223 and runs nothing
//   "shell.error"=<code>      ShellExecuteEx fails with that code
//   "scm.error", "scm.status.error", "scm.config.error"=<code>
//   "event.error"=<code>      CreateEvent fails with that code
//   "registry.write.error"=<code>  RegSetValueEx and RegDeleteValue fail with that code
//   "os.major", "os.minor", "os.build", "os.product", "os.csd"; "os.rtl"="missing"
//   "messagebox.result"=<n>   what MessageBox answers (default 1, IDOK)
//   "trust.untrusted"=<name>  files signed by that signer fail with CERT_E_UNTRUSTEDROOT
//   "daemon.pin", "daemon.start.exit", "daemon.stop.exit", "daemon.hang" (the stand-in daemon)
void setKnob(const std::string& key, const std::string& value);
std::string knob(const std::string& key, const std::string& fallback = {});
void clearKnob(const std::string& key);

// ---------------------------------------------------------------- services
struct ServiceEntry
{
    std::wstring name;
    std::wstring commandLine;
    uint32_t state = 4; // SERVICE_RUNNING (4) or SERVICE_STOPPED (1)
    bool denied = false; // every open answers 5
};
// Adds or replaces (by name, case-insensitive) a service.
void putService(const ServiceEntry& entry);
bool removeService(const std::wstring& name);
std::optional<ServiceEntry> findService(const std::wstring& name);
std::vector<ServiceEntry> services();

// ---------------------------------------------------------------- journal
// One line per event, UTF-8:
//   "launch <verb> <file> <params>"      a program started through the shell
//   "refused <verb> <file> <params>"     the elevation prompt was refused (knob "elevation")
//   "process <application> | <commandLine>"   CreateProcess started a program
//   "messagebox <title> | <text>"             (also written to standard error, as
//                                             "[message box] <title>: <text>")
//   "netsh [<arg>]...", "ipconfig [<arg>]..."  the system folder's stand-in tools ran, with
//                                               each argument they were given in brackets
std::vector<std::string> journal();
void clearJournal();
void appendJournal(const std::string& line);

// ---------------------------------------------------------------- signatures and versions
// Appends the trailer that the stand-in's Trust and FileVersion read, replacing any trailer the
// file already has. An empty productVersion leaves the file without a version resource.
bool signFile(const std::string& path, const std::string& signer,
              const std::string& productVersion);
// A trailer that carries a version but no signature.
bool setVersionOnly(const std::string& path, const std::string& productVersion);
// Removes the trailer: the file is unsigned and without version afterwards.
bool stripTrailer(const std::string& path);

struct TrailerSpec
{
    bool isSigned = false;
    std::string signer; // UTF-8; may be empty for a signature without a name
    bool hasVersion = false;
    std::string productVersion; // UTF-8
};
// Copies `in` without its trailer (if any) to `out` and appends a trailer made from spec.
// in and out may be the same path.
bool writeTrailer(const std::string& in, const std::string& out, const TrailerSpec& spec);
// Reads a file's trailer; no value when the file has none. digestMatches tells whether the
// digest in the trailer matches the bytes before it.
struct TrailerInfo
{
    TrailerSpec spec;
    bool digestMatches = false;
};
std::optional<TrailerInfo> readTrailer(const std::string& path);

// ---------------------------------------------------------------- network adapters
// What GetAdaptersAddresses, GetIfTable2 and GetIpForwardTable report, kept in
// "<root>/adapters.txt". Addresses are texts of either family; each query lists those of its
// own family. Knobs make the calls fail:
//   "iphelper.adapters.error"=<code>   GetAdaptersAddresses
//   "iphelper.iftable.error"=<code>    GetIfTable2
//   "iphelper.forward.error"=<code>    GetIpForwardTable, the size query included
//   "iphelper.forward.read.error"=<code>   GetIpForwardTable with a buffer only
//   "sysdir.error"=<code>              GetSystemDirectory answers 0 with that last error
struct AdapterEntry
{
    uint32_t ifIndex = 0;
    uint32_t ipv6IfIndex = 0;
    std::string adapterName; // the GUID text in braces
    std::wstring friendlyName;
    bool connectorPresent = true;
    std::optional<uint32_t> routeMetric = 25; // its IPv4 route's metric; none: no route
    std::vector<std::string> unicast;
    std::vector<std::string> anycast;
    std::vector<std::string> multicast;
    std::vector<std::string> dnsServers;
};
void setAdapters(const std::vector<AdapterEntry>& adapters);
std::vector<AdapterEntry> adapters();

// Copies a program (the stand-in netsh.exe or ipconfig.exe, say) into the system folder under
// `name`, executable.
bool installSystemProgram(const std::string& sourcePath, const std::string& name);

// ---------------------------------------------------------------- the process itself
// True when this process counts as administrator: knob "admin"="1", or it was started through
// the stand-in shell with verb "runas" (BREVANE_STANDIN_ELEVATED=1 in its environment).
bool isElevated();

// Leaves this process's full exit code for the parent's GetExitCodeProcess (the system passes
// only its low 8 bits). Call just before exiting with that code.
void reportExitCode(uint32_t code);

// The pretend system folder ("<root>/Windows/System32"), created on demand.
std::string systemDirectory();

// Wide/UTF-8 conversions used throughout the stand-in.
using platform::fromUtf8;
using platform::toUtf8;

} // namespace platform::standin
