/*
 * Small helpers over Qt and the platform layer: folder paths from Qt, host-name cleaning and
 * resolver ID checks by regular expression, decoding of UTF-16 bytes, and reading a
 * HKEY_LOCAL_MACHINE value through the platform registry interface with a bounded retry.
 */
#include "utilities.h"

#include <platform/platform.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>

#include <algorithm>
#include <cstring>

namespace tarvo {

QString appDataDirPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString appDirPath()
{
    return QCoreApplication::applicationDirPath();
}

QString clientNameFromHostName(const QString& hostName)
{
    static const QRegularExpression disallowed(QStringLiteral("[^a-zA-Z0-9-]"));
    QString name = hostName;
    // Spaces become "-" before the removal, which would otherwise drop them: "My PC_1" gives
    // "My-PC1".
    name.replace(QLatin1Char(' '), QLatin1Char('-'));
    name.remove(disallowed);
    return name;
}

QString defaultClientName()
{
    return clientNameFromHostName(QSysInfo::machineHostName());
}

bool isValidResolverId(const QString& text)
{
    static const QRegularExpression allowed(
        QRegularExpression::anchoredPattern(QStringLiteral("[a-zA-Z0-9-]+")));
    // Between 1 and 32 characters, and the anchored pattern must cover all of them: "abc-12"
    // passes, while "abc_12" and a 33-character ID fail.
    if (text.isEmpty() || text.size() > 32)
        return false;
    return allowed.match(text).hasMatch();
}

QString utf16Text(const std::vector<uint8_t>& bytes)
{
    // An odd trailing byte is ignored: 7 bytes give 3 characters, copied in the machine's byte
    // order.
    std::u16string text(bytes.size() / 2, u'\0');
    if (!text.empty())
        std::memcpy(text.data(), bytes.data(), text.size() * sizeof(char16_t));
    const auto zero = text.find(u'\0');
    if (zero != std::u16string::npos)
        text.resize(zero);
    return QString::fromStdU16String(text);
}

bool readLocalMachineValue(const std::wstring& keyPath, uint32_t access,
                           const std::wstring& valueName, uint32_t& type,
                           std::vector<uint8_t>& data)
{
    platform::Registry* registry = platform::current().registry;
    platform::Handle key = platform::kNullHandle;
    if (registry->openKey(platform::RegRoot::LocalMachine, keyPath, access, key) !=
        platform::err::kSuccess)
        return false;

    uint32_t size = 0;
    data.clear();
    // The first query passes no buffer and only learns the type and the size the value needs.
    uint32_t result = registry->queryValue(key, valueName, &type, nullptr, &size);
    for (int attempt = 0;
         attempt < 3 && (result == platform::err::kSuccess || result == platform::err::kMoreData);
         ++attempt) {
        data.assign(size, 0);
        result = registry->queryValue(key, valueName, &type, data.data(), &size);
        // kMoreData means the value grew since its size was learnt; the next pass reallocates to
        // the size that call reported.
        if (result != platform::err::kMoreData)
            break;
    }
    // Once opened, the key is closed on every path, also when all three reads fell short.
    registry->closeKey(key);
    if (result != platform::err::kSuccess)
        return false;
    // Never beyond what the call says it stored.
    data.resize(std::min<std::size_t>(size, data.size()));
    return true;
}

} // namespace tarvo
