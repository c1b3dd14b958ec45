#include "settingsstore.h"

#include "constants.h"
#include "legacysettings.h"
#include "utilities.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryFile>

namespace tarvo::SettingsStore {

namespace {

const QString kFileNameFormat = QStringLiteral("%1/brevane_utility.ini");

// QSettings rewrites the whole file from what it could parse, so a write into a file it could
// not read (fully) would drop every other setting in it. Writers therefore go ahead only when
// the file reads back cleanly. The check parses a private copy: QSettings keeps parsed files
// cached per path within the process and reports a parse failure only to the first object
// that read the file.
bool parsesCleanly(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    file.close();

    QTemporaryFile copy(QDir::tempPath() + QStringLiteral("/brevane_settings_check_XXXXXX.ini"));
    if (!copy.open() || copy.write(data) != data.size() || !copy.flush())
        return false;
    copy.close();
    QSettings settings(copy.fileName(), QSettings::IniFormat);
    settings.allKeys();
    return settings.status() == QSettings::NoError;
}

bool writable(QSettings& settings, const char* writer)
{
    settings.allKeys();
    if (settings.status() == QSettings::NoError && parsesCleanly(settings.fileName()))
        return true;
    qWarning() << writer << "- the settings file does not read back cleanly, nothing written:"
               << settings.fileName();
    return false;
}

} // namespace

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
    if (writable(settings, "setClientName"))
        settings.setValue(kClientNameKey, clientName);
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
