// A minimal Windows service for the contract fixture: it reports running until it is told to
// stop. Usage (as a service's command line): contract_service.exe NAME
#include <windows.h>

#include <string>

namespace {

// Set from the first argument in main before the dispatcher starts, since serviceMain registers
// its control handler under this name.
std::wstring serviceName;
SERVICE_STATUS_HANDLE statusHandle = nullptr;
HANDLE stopEvent = nullptr;

// Accepts the stop control only while running; pending and stopped states carry a 3000 ms wait
// hint and running carries none.
void report(DWORD state)
{
    SERVICE_STATUS status {};
    status.dwServiceType = SERVICE_WIN32_OWN_PROCESS;
    status.dwCurrentState = state;
    status.dwControlsAccepted = state == SERVICE_RUNNING ? SERVICE_ACCEPT_STOP : 0;
    status.dwWin32ExitCode = NO_ERROR;
    status.dwWaitHint = state == SERVICE_RUNNING ? 0 : 3000;
    SetServiceStatus(statusHandle, &status);
}

// Stop and shutdown both report stop-pending and then signal the event that serviceMain waits on;
// every other code is ignored and answered with NO_ERROR.
DWORD WINAPI control(DWORD code, DWORD, LPVOID, LPVOID)
{
    if (code == SERVICE_CONTROL_STOP || code == SERVICE_CONTROL_SHUTDOWN) {
        report(SERVICE_STOP_PENDING);
        SetEvent(stopEvent);
    }
    return NO_ERROR;
}

void WINAPI serviceMain(DWORD, LPWSTR*)
{
    // If registration fails, the service returns without reporting any state.
    statusHandle = RegisterServiceCtrlHandlerExW(serviceName.c_str(), control, nullptr);
    if (!statusHandle)
        return;
    report(SERVICE_RUNNING);
    WaitForSingleObject(stopEvent, INFINITE);
    report(SERVICE_STOPPED);
}

} // namespace

int main()
{
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    // Exits with 2 when no service name is given.
    if (!argv || argc < 2)
        return 2;
    serviceName = argv[1];
    LocalFree(argv);
    // A manual-reset event, unsignalled at first; it is created before the dispatcher runs so both
    // the handler and serviceMain can use it.
    stopEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    SERVICE_TABLE_ENTRYW table[] = {{serviceName.data(), serviceMain}, {nullptr, nullptr}};
    // Returns 0 once the dispatcher ends after the service stopped, otherwise the dispatcher's own
    // error code.
    return StartServiceCtrlDispatcherW(table) ? 0 : int(GetLastError());
}
