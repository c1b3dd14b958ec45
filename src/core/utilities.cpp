#include "utilities.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>

namespace tarvo {

QString appDataDirPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString appDirPath() { return QCoreApplication::applicationDirPath(); }

QString clientNameFromHostName(const QString& hostName)
{
    static const QRegularExpression disallowed(QStringLiteral("[^a-zA-Z0-9-]"));
    QString name = hostName;
    name.replace(QLatin1Char(' '), QLatin1Char('-'));
    name.remove(disallowed);
    return name;
}

QString defaultClientName() { return clientNameFromHostName(QSysInfo::machineHostName()); }

bool isValidResolverId(const QString& text)
{
    static const QRegularExpression allowed(
            QRegularExpression::anchoredPattern(QStringLiteral("[a-zA-Z0-9-]+")));
    if (text.isEmpty() || text.size() > 32)
        return false;
    return allowed.match(text).hasMatch();
}

} // namespace tarvo
