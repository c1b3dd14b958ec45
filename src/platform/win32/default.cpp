/*
 * Builds the process-wide Platform from one function-local static instance of each win32 facility,
 * so every call to defaultPlatform returns the same object, built on first use and shared from
 * then on.
 */
#include "backend.h"

namespace platform {

const Platform& defaultPlatform()
{
    static win32::Win32ServiceManager services;
    static win32::Win32Registry registry;
    static win32::Win32Shell shell;
    static win32::Win32Processes processes;
    static win32::Win32Events events;
    static win32::Win32Dialogs dialogs;
    static win32::Win32FileVersion fileVersion;
    static win32::Win32OsInfo os;
    static win32::Win32Trust trust;
    static win32::Win32IpHelper ipHelper;
    static const Platform p {&services, &registry,    &shell, &processes, &events,
                             &dialogs,  &fileVersion, &os,    &trust,     &ipHelper};
    return p;
}

} // namespace platform
