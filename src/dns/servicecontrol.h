// Read-only access to the Service Control Manager. Every Windows failure is thrown as
// std::system_error (system category) whose message names the step and the service or machine.
#pragma once

#include <platform/platform.h>

#include <cstdint>
#include <string>

class ServiceControl
{
public:
    ServiceControl() = default;
    ~ServiceControl();
    ServiceControl(const ServiceControl&) = delete;
    ServiceControl& operator=(const ServiceControl&) = delete;

    // Closes the service (if open), then the manager (if open).
    void close();
    // Opens the manager of `machine` (null: this computer); closes everything first.
    void openSCM(uint32_t desiredAccess, const wchar_t* machine);
    // Opens a service of the open manager; an open service is closed first.
    void openService(const wchar_t* name, uint32_t desiredAccess);
    // Whether the service can be opened for its status. Throws only for a null name.
    bool isServiceInstalled(const wchar_t* name);
    // The open service's configured command line.
    std::wstring queryServiceConfig();
    // The first argument of that command line (the executable), empty when there is none.
    std::wstring executablePath();
    // The open service's current state (a SERVICE_* state such as SERVICE_RUNNING).
    uint32_t queryServiceStatus();
    // The machine's name for messages: "local_pc" for this computer.
    std::wstring machineText() const;

private:
    std::wstring machineName;
    std::wstring serviceName;
    platform::Handle scmHandle = platform::kNullHandle;
    platform::Handle serviceHandle = platform::kNullHandle;
};
