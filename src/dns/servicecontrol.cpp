/*
 * Opens the Service Control Manager and then one service through the platform's service manager,
 * reads that service's configured command line and current state, and turns every failing status
 * code into a std::system_error. openSCM must come first, because openService and
 * isServiceInstalled pass the stored manager handle and the query methods pass the stored service
 * handle. The object owns both handles and the names recorded beside them, which are used only in
 * messages and machineText. close releases the service before the manager, and the destructor
 * calls it.
 */
#include "servicecontrol.h"

#include <QString>

#include <system_error>

namespace {

// First buffer size offered to queryConfig; a larger configuration is fetched by a second call
// with the size the first one reports.
constexpr uint32_t kConfigBufferSize = 1024;

// The code becomes the error_code value in the system category, so callers can compare
// e.code().value() with a platform::err code, as stop does with kServiceDoesNotExist.
[[noreturn]] void fail(uint32_t code, const std::wstring& message)
{
    throw std::system_error(static_cast<int>(code), std::system_category(),
                            QString::fromStdWString(message).toStdString());
}

// Lets a message be built for a null name: null gives an empty string.
std::wstring text(const wchar_t* name)
{
    return name ? std::wstring(name) : std::wstring();
}

} // namespace

ServiceControl::~ServiceControl()
{
    close();
}

void ServiceControl::close()
{
    platform::ServiceManager* scm = platform::current().services;
    // The service goes first, since it was opened through the manager; each name is cleared
    // together with its handle.
    if (serviceHandle != platform::kNullHandle) {
        scm->close(serviceHandle);
        serviceHandle = platform::kNullHandle;
        serviceName.clear();
    }
    if (scmHandle != platform::kNullHandle) {
        scm->close(scmHandle);
        scmHandle = platform::kNullHandle;
        machineName.clear();
    }
}

void ServiceControl::openSCM(uint32_t desiredAccess, const wchar_t* machine)
{
    // Opening a manager drops any open service too, so a service handle never outlives the manager
    // it came from.
    close();
    platform::Handle handle = platform::kNullHandle;
    const uint32_t code = platform::current().services->openManager(machine, desiredAccess, handle);
    if (code == platform::err::kSuccess) {
        scmHandle = handle;
        // A null machine leaves machineName empty, which machineText reports as "local_pc".
        if (machine)
            machineName = machine;
        return;
    }
    // Name the machine that was asked for; machineName is stored only once it is open.
    const std::wstring server = machine && *machine ? std::wstring(machine) : L"local_pc";
    // fail never returns, so no case needs a break and none falls through.
    switch (code) {
    case platform::err::kAccessDenied:
        fail(code, L"openSCM: insufficient user rights to open SCM on server " + server);
    case platform::err::kInvalidParameter:
        fail(code, L"openSCM: one of the parameters is incorrect");
    default:
        fail(code,
             L"openSCM failed to open SCM on server " + server + L" - " + std::to_wstring(code));
    }
}

void ServiceControl::openService(const wchar_t* name, uint32_t desiredAccess)
{
    // A null name skips the platform call and is reported as kInvalidName.
    uint32_t code = platform::err::kInvalidName;
    if (name) {
        platform::ServiceManager* scm = platform::current().services;
        // The previous service is closed even if the new open then fails, so a failed openService
        // leaves no service open.
        if (serviceHandle != platform::kNullHandle) {
            scm->close(serviceHandle);
            serviceHandle = platform::kNullHandle;
            serviceName.clear();
        }
        platform::Handle handle = platform::kNullHandle;
        code = scm->openService(scmHandle, name, desiredAccess, handle);
        if (code == platform::err::kSuccess) {
            serviceHandle = handle;
            serviceName = name;
            return;
        }
    }
    const std::wstring service = text(name);
    switch (code) {
    case platform::err::kAccessDenied:
        fail(code, L"openService: insufficient user rights to open service - " + service);
    case platform::err::kInvalidHandle:
        fail(code, L"openService: the SCM is not open to access service - " + service);
    case platform::err::kInvalidName:
        fail(code, L"openService: service name parameter has an invalid format - " + service);
    case platform::err::kServiceDoesNotExist:
        fail(code,
             L"openService: no service with the specified name exists on this server - " + service);
    default:
        fail(code,
             L"openService failed to open service " + service + L" - " + std::to_wstring(code));
    }
}

bool ServiceControl::isServiceInstalled(const wchar_t* name)
{
    // Only a null name throws; every other outcome is answered with true or false.
    if (!name)
        fail(platform::err::kInvalidName,
             L"isServiceInstalled: the service name parameter cannot be null");
    platform::ServiceManager* scm = platform::current().services;
    platform::Handle handle = platform::kNullHandle;
    // Any failure, lack of rights included, counts as not installed.
    if (scm->openService(scmHandle, name, platform::scm::kQueryStatus, handle) !=
        platform::err::kSuccess)
        return false;
    // The probe handle is closed at once; the object's own service handle is not touched.
    scm->close(handle);
    return true;
}

std::wstring ServiceControl::queryServiceConfig()
{
    platform::ServiceManager* scm = platform::current().services;
    std::wstring binaryPathName;
    uint32_t bytesNeeded = 0;
    // Two-step query: if 1024 bytes are too few, bytesNeeded carries the required size, say 1500,
    // and the second call asks with 1500. A second kInsufficientBuffer throws.
    uint32_t code = scm->queryConfig(serviceHandle, kConfigBufferSize, bytesNeeded, binaryPathName);
    if (code == platform::err::kInsufficientBuffer) {
        const uint32_t bufferSize = bytesNeeded;
        code = scm->queryConfig(serviceHandle, bufferSize, bytesNeeded, binaryPathName);
        if (code == platform::err::kInsufficientBuffer)
            fail(code,
                 L"queryServiceConfig: insufficient buffer space to query the service's "
                 L"configuration - " +
                     serviceName);
    }
    // Also reports the first call's code when it was something other than kInsufficientBuffer.
    switch (code) {
    case platform::err::kSuccess:
        return binaryPathName;
    case platform::err::kAccessDenied:
        fail(code,
             L"queryServiceConfig: insufficient user rights to query the service's "
             L"configuration - " +
                 serviceName);
    case platform::err::kInvalidHandle:
        fail(code, L"queryServiceConfig: the service has not been opened - " + serviceName);
    default:
        fail(code,
             L"queryServiceConfig failed to query the service " + serviceName + L" - " +
                 std::to_wstring(code));
    }
}

std::wstring ServiceControl::executablePath()
{
    // Throws on any query failure; an empty result here means the service has an empty command
    // line.
    const std::wstring commandLine = queryServiceConfig();
    if (commandLine.empty())
        return {};
    std::vector<std::wstring> arguments;
    // A command line that cannot be split, or that yields no arguments, also gives an empty path.
    if (!platform::current().shell->commandLineToArgv(commandLine, arguments) || arguments.empty())
        return {};
    return arguments.front();
}

uint32_t ServiceControl::queryServiceStatus()
{
    // Returned only when the query succeeds; every other code throws.
    uint32_t state = 0;
    const uint32_t code = platform::current().services->queryStatus(serviceHandle, state);
    switch (code) {
    case platform::err::kSuccess:
        return state;
    case platform::err::kAccessDenied:
        fail(code,
             L"queryServiceStatus: insufficient user rights to query the service - " + serviceName);
    case platform::err::kInvalidHandle:
        fail(code, L"queryServiceStatus: the service has not been opened - " + serviceName);
    default:
        fail(code,
             L"queryServiceStatus failed to query the service " + serviceName + L" - " +
                 std::to_wstring(code));
    }
}

std::wstring ServiceControl::machineText() const
{
    return machineName.empty() ? std::wstring(L"local_pc") : machineName;
}
