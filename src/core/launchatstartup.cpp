/*
 * Manages the value under the current user's Run key that starts this program at logon. It can
 * check whether the value exists, write it as the quoted executable path plus a
 * --launchedAtStartup flag, or delete it. All registry access goes through the platform layer. The
 * check looks only at whether the value is present, not at what command it holds.
 */
#include "utilities.h"

#include <platform/platform.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>

namespace tarvo {

namespace {

const wchar_t* const kRunKey = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
const wchar_t* const kRunValue = L"BrevaneUtility";

} // namespace

bool isLaunchAtStartupConfiguredInOS()
{
    platform::Registry* registry = platform::current().registry;
    platform::Handle key = platform::kNullHandle;
    // A Run key that is missing or cannot be opened for reading counts as not configured.
    if (registry->openKey(platform::RegRoot::CurrentUser, kRunKey, platform::reg::kRead, key) !=
        platform::err::kSuccess)
        return false;
    uint32_t size = 0;
    // Only the result code is used; no data buffer is passed, so the value's contents are never
    // read.
    const uint32_t result = registry->queryValue(key, kRunValue, nullptr, nullptr, &size);
    registry->closeKey(key);
    return result == platform::err::kSuccess;
}

bool launchAtStartup(bool launch)
{
    platform::Registry* registry = platform::current().registry;
    platform::Handle key = platform::kNullHandle;

    if (!launch) {
        const uint32_t opened =
            registry->openKey(platform::RegRoot::CurrentUser, kRunKey,
                              platform::reg::kRead | platform::reg::kWrite, key);
        if (opened == platform::err::kFileNotFound)
            return true; // no Run key, so no value either
        if (opened != platform::err::kSuccess) {
            qCritical() << "launchAtStartup RegOpenKeyEx failed:" << opened;
            return false;
        }
        const uint32_t removed = registry->deleteValue(key, kRunValue);
        registry->closeKey(key);
        // A value that is already gone counts as removed, so turning the option off twice still
        // succeeds.
        if (removed != platform::err::kSuccess && removed != platform::err::kFileNotFound) {
            qCritical() << "launchAtStartup RegDeleteValue failed:" << removed;
            return false;
        }
        return true;
    }

    // Quoted so that a folder with spaces stays one argument, e.g. "C:\My Apps\app.exe"
    // --launchedAtStartup.
    const QString command = QLatin1Char('"') +
        QDir::toNativeSeparators(QCoreApplication::applicationFilePath()) +
        QStringLiteral("\" --launchedAtStartup");
    // Creating rather than opening covers a profile that has no Run key yet, which the removal
    // path simply treats as nothing to do.
    const uint32_t created = registry->createKey(platform::RegRoot::CurrentUser, kRunKey,
                                                 platform::reg::kRead | platform::reg::kWrite, key);
    if (created != platform::err::kSuccess) {
        qCritical() << "launchAtStartup RegCreateKeyEx failed:" << created;
        return false;
    }
    // REG_SZ: UTF-16 with its terminating zero.
    const std::u16string text = command.toStdU16String();
    // The size counts the terminating zero: a 40-character command is written as 41 UTF-16 units,
    // 82 bytes.
    const uint32_t written = registry->setValue(key, kRunValue, platform::reg::kSz,
                                                reinterpret_cast<const uint8_t*>(text.c_str()),
                                                uint32_t((text.size() + 1) * sizeof(char16_t)));
    registry->closeKey(key);
    if (written != platform::err::kSuccess) {
        qCritical() << "launchAtStartup RegSetValueEx failed:" << written;
        return false;
    }
    return true;
}

} // namespace tarvo
