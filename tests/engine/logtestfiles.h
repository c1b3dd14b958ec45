// What the log tests write: log lines of the logger's form and files with given contents.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QString>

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

} // namespace tarvo::testsupport
