// What the log tests write: log lines of the logger's form and files with given contents.
#pragma once

#include "logger.h"
#include <QByteArray>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QString>
#include <QTemporaryDir>

namespace tarvo::testsupport {

inline QByteArray line(const QByteArray& level, const QByteArray& time, const QByteArray& message)
{
    return QByteArray("{\"level\":\"") + level + "\",\"time\":\"" + time + "\",\"message\":\"" +
        message + "\"}\n";
}

inline bool writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

// Log lines of the logger's form with varied messages, the same for the same seed.
inline QByteArray randomLog(int lines, quint32 seed)
{
    QRandomGenerator random(seed);
    static const QByteArray levels[] = {"debug", "info", "warning", "critical"};
    QByteArray log;
    for (int i = 0; i < lines; ++i)
        log += line(levels[random.bounded(4)], "2024-03-05T14:07:09+01:00.001",
                    "Grüße \\\"" + QByteArray::number(random.generate64(), 36) + "\\\" " +
                        QByteArray::number(i));
    return log;
}

// Points the utility's two logs into `folder` and removes all four logs (the daemon's two
// beside `daemonLog`), whatever a previous test left in their place.
inline void startWithoutLogs(const QTemporaryDir& folder, const QString& daemonLog)
{
    logFilePath = folder.filePath(QStringLiteral("brevane_utility.log"));
    prevLogFilePath = folder.filePath(QStringLiteral("brevane_utility_prev.log"));
    for (const QString& path :
         {logFilePath, prevLogFilePath, daemonLog, daemonLog + QStringLiteral(".1")}) {
        QFile::remove(path);
        QDir(path).removeRecursively();
    }
}

} // namespace tarvo::testsupport
