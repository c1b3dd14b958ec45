#include "settingsstore.h"

#include "constants.h"
#include "legacysettings.h"
#include "utilities.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryFile>

namespace tarvo::SettingsStore {

namespace {

const QString kFileNameFormat = QStringLiteral("%1/brevane_utility.ini");

std::function<void(CheckStep)> checkObserver;

enum class FileCheck { Clean, Unclean, ReadOnly, NoLock };

// QSettings rewrites the whole file from what it could parse, so a write into a file it could
// not read (fully) would drop every other setting in it. Writers therefore go ahead only when
// the file reads back cleanly. The check parses a private copy: QSettings keeps parsed files
// cached per path within the process and reports a parse failure only to the first object
// that read the file.
// The file is read under the lock QSettings' writers hold from their re-read until their new
// copy has replaced the file ("<file>.lock", a QLockFile, which also keeps threads of this
// process apart): on Windows a file held open without delete sharing makes that replace fail,
// and the write would be lost. Writers check before their QSettings holds a change, so the lock
// is never theirs already; it is released before the copy is parsed.
// The check waits for that lock as the write after it would: while its holder runs, under
// QLockFile's stale-lock rules (the holder died, or the lock is older than QLockFile's default
// 30 s), so a slow writer delays a setting and never drops it. The caller waits about as long
// as QSettings' write alone: the write finds the lock free once the check has had it. A file
// QSettings would refuse to write is not waited for, and a lock that cannot be made at all (no
// write access to the folder, where QSettings' write fails as well) ends the check.
FileCheck checkFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return FileCheck::Clean;
    if (!info.isWritable())
        return FileCheck::ReadOnly;
    QByteArray data;
    {
        if (checkObserver)
            checkObserver(CheckStep::Locking);
        QLockFile lock(path + QStringLiteral(".lock"));
        if (!lock.lock())
            return FileCheck::NoLock;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return FileCheck::Unclean;
        if (checkObserver)
            checkObserver(CheckStep::Reading);
        data = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return FileCheck::Unclean;
    }

    QTemporaryFile copy(QDir::tempPath() + QStringLiteral("/brevane_settings_check_XXXXXX.ini"));
    if (!copy.open() || copy.write(data) != data.size() || !copy.flush())
        return FileCheck::Unclean;
    copy.close();
    QSettings settings(copy.fileName(), QSettings::IniFormat);
    settings.allKeys();
    return settings.status() == QSettings::NoError ? FileCheck::Clean : FileCheck::Unclean;
}

bool writable(QSettings& settings, const char* writer)
{
    settings.allKeys();
    const FileCheck check = settings.status() == QSettings::NoError ? checkFile(settings.fileName())
                                                                    : FileCheck::Unclean;
    switch (check) {
    case FileCheck::Clean:
        return true;
    case FileCheck::ReadOnly:
        qWarning() << writer << "- the settings file is not writable, nothing written:"
                   << settings.fileName();
        break;
    case FileCheck::NoLock:
        qWarning() << writer << "- the lock of the settings file cannot be made, nothing written:"
                   << settings.fileName();
        break;
    case FileCheck::Unclean:
        qWarning() << writer << "- the settings file does not read back cleanly, nothing written:"
                   << settings.fileName();
        break;
    }
    return false;
}

// Writes what `settings` holds now. QSettings reports a failed write (a data folder that
// cannot be made or written, say) only through its status, which nobody else reads.
void commit(QSettings& settings, const char* writer)
{
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qWarning() << writer << "- QSettings::sync failed, nothing written:" << settings.fileName()
                   << settings.status();
}

} // namespace

void setCheckObserverForTesting(std::function<void(CheckStep)> observer)
{
    checkObserver = std::move(observer);
}

QString filePath()
{
    return kFileNameFormat.arg(appDataDirPath());
}

QString clientName()
{
    QString name;
    {
        QSettings settings(filePath(), QSettings::IniFormat);
        if (settings.contains(kClientNameKey))
            name = settings.value(kClientNameKey).toString();
    }
    return clientNameOrFallback(name);
}

QString clientNameOrFallback(const QString& name)
{
    if (!name.isEmpty())
        return name;
    const QString legacy = LegacyAppSupport::clientName();
    return legacy.isEmpty() ? defaultClientName() : legacy;
}

void setClientName(const QString& clientName)
{
    QSettings settings(filePath(), QSettings::IniFormat);
    if (!writable(settings, "setClientName"))
        return;
    settings.setValue(kClientNameKey, clientName);
    commit(settings, "setClientName");
}

QString resolverId()
{
    QString id;
    bool stored = false;
    {
        QSettings settings(filePath(), QSettings::IniFormat);
        stored = settings.contains(kResolverIdKey);
        if (stored)
            id = settings.value(kResolverIdKey).toString();
    }
    if (!stored)
        id = LegacyAppSupport::resolverId();
    return isValidResolverId(id) ? id : QString();
}

void setResolverId(const QString& resolverId)
{
    QSettings settings(filePath(), QSettings::IniFormat);
    if (!writable(settings, "setResolverId"))
        return;
    if (isValidResolverId(resolverId))
        settings.setValue(kResolverIdKey, resolverId);
    else
        settings.remove(kResolverIdKey);
    commit(settings, "setResolverId");
}

QString language()
{
    QSettings settings(filePath(), QSettings::IniFormat);
    settings.beginGroup(kPreferencesGroup);
    return settings.contains(kLanguageKey) ? settings.value(kLanguageKey).toString() : QString();
}

void setLanguage(const QString& language)
{
    if (language.isEmpty())
        return;
    QSettings settings(filePath(), QSettings::IniFormat);
    if (!writable(settings, "setLanguage"))
        return;
    settings.beginGroup(kPreferencesGroup);
    settings.setValue(kLanguageKey, language);
    commit(settings, "setLanguage");
}

int mode()
{
    QSettings settings(filePath(), QSettings::IniFormat);
    settings.beginGroup(kPreferencesGroup);
    return settings.contains(kModeKey) && settings.value(kModeKey).toInt() == 1 ? 1 : 0;
}

QString protocol()
{
    QSettings settings(filePath(), QSettings::IniFormat);
    settings.beginGroup(kPreferencesGroup);
    const bool doh3 = settings.contains(kProtocolKey) && settings.value(kProtocolKey).toInt() == 1;
    return doh3 ? QStringLiteral("doh3") : QStringLiteral("doh");
}

bool isNativeModeConfigured()
{
    return LegacyAppSupport::isNativeModeConfigured();
}

void migrate()
{
    const QString oldPath = kFileNameFormat.arg(appDirPath());
    const QString newPath = filePath();
    if (!QFile::exists(oldPath) || QFile::exists(newPath))
        return;
    QDir().mkpath(appDataDirPath());
    QFile::copy(oldPath, newPath);
}

} // namespace tarvo::SettingsStore
