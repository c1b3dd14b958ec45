/*
 * Implements Win32Shell and the process side of Win32Processes: starting programs through
 * ShellExecuteExW or CreateProcessW, splitting command lines, waiting for processes and reading
 * their exit codes, and reading the system directory. The process handles returned are released
 * through closeHandle.
 */
#include "backend.h"

#include <objbase.h>
#include <shellapi.h>

namespace platform::win32 {

uint32_t Win32Shell::execute(const std::wstring& verb, const std::wstring& file,
                             const std::wstring& parameters, Handle& process)
{
    SHELLEXECUTEINFOW info {};
    info.cbSize = sizeof(info);
    // NOCLOSEPROCESS keeps hProcess open for the caller. FLAG_NO_UI suppresses error dialogs, so
    // failures come back only as codes.
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    info.lpVerb = verb.c_str();
    info.lpFile = file.c_str();
    info.lpParameters = parameters.c_str();
    info.nShow = SW_HIDE;

    // ShellExecuteEx may hand the work to shell extensions that need COM; it runs on pool
    // threads that have not initialised it. A thread already in another apartment
    // (RPC_E_CHANGED_MODE) keeps it, and only a successful call here is balanced.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    const BOOL launched = ShellExecuteExW(&info);
    // The error is read before CoUninitialize, which could overwrite the thread's last error.
    const DWORD error = launched ? ERROR_SUCCESS : GetLastError();
    if (SUCCEEDED(com))
        CoUninitialize();

    if (!launched) {
        process = kNullHandle;
        return error;
    }
    process = toHandle(info.hProcess);
    return err::kSuccess;
}

bool Win32Shell::commandLineToArgv(const std::wstring& commandLine,
                                   std::vector<std::wstring>& arguments)
{
    int count = 0;
    LPWSTR* argv = CommandLineToArgvW(commandLine.c_str(), &count);
    if (!argv)
        return false;
    arguments.assign(argv, argv + count);
    // The strings were copied first, so the single LocalFree of the array block releases
    // everything CommandLineToArgvW allocated.
    LocalFree(argv);
    return true;
}

WaitResult Win32Processes::wait(Handle process, uint32_t milliseconds)
{
    // Not alertable. WAIT_ABANDONED, WAIT_FAILED and any other result all map to Failed.
    switch (WaitForSingleObjectEx(fromHandle<HANDLE>(process), milliseconds, FALSE)) {
    case WAIT_OBJECT_0:
        return WaitResult::Signalled;
    case WAIT_TIMEOUT:
        return WaitResult::Timeout;
    default:
        return WaitResult::Failed;
    }
}

uint32_t Win32Processes::exitCode(Handle process, uint32_t& code)
{
    DWORD c = 0;
    if (!GetExitCodeProcess(fromHandle<HANDLE>(process), &c))
        return GetLastError();
    // A process that is still running reports STILL_ACTIVE here, not an error.
    code = c;
    return err::kSuccess;
}

void Win32Processes::closeHandle(Handle handle)
{
    CloseHandle(fromHandle<HANDLE>(handle));
}

uint32_t Win32Processes::createProcess(const std::wstring& application,
                                       const std::wstring& commandLine, Handle& process)
{
    // CreateProcessW may write into the command line, so it gets a copy of its own.
    std::vector<wchar_t> line(commandLine.begin(), commandLine.end());
    line.push_back(L'\0');
    STARTUPINFOW startup {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info {};
    // An empty application passes null, so the first token of the command line names the program.
    // No handles are inherited, and CREATE_NO_WINDOW keeps console programs from opening a window.
    if (!CreateProcessW(application.empty() ? nullptr : application.c_str(), line.data(), nullptr,
                        nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr, &startup, &info)) {
        process = kNullHandle;
        return GetLastError();
    }
    // Only the process handle is handed out, so the thread handle is closed at once.
    CloseHandle(info.hThread);
    process = toHandle(info.hProcess);
    return err::kSuccess;
}

uint32_t Win32Processes::systemDirectory(uint32_t capacityChars, std::wstring& directory,
                                         uint32_t& lastError)
{
    std::vector<wchar_t> buffer(capacityChars + 1, L'\0');
    // The returned value has three cases. 0 is failure, with lastError set. A value below
    // capacityChars is the path length, and directory is set. Anything else is the size needed,
    // counting the terminator, and directory is left unchanged. For example, capacity 10 and a
    // 19-character path return 20.
    const UINT result = GetSystemDirectoryW(buffer.data(), capacityChars);
    if (result == 0)
        lastError = GetLastError();
    else if (result < capacityChars)
        directory.assign(buffer.data(), result);
    return result;
}

uint32_t Win32Processes::openFileExclusiveRead(const std::wstring& path, Handle& file)
{
    // Sharing only FILE_SHARE_READ blocks writers and deleters for as long as the handle is open.
    HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        file = kInvalidHandle;
        return GetLastError();
    }
    file = toHandle(h);
    return err::kSuccess;
}

} // namespace platform::win32
