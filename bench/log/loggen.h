// Logs of the utility's own form for the log benchmarks: the JSON lines the logger writes, with
// the mix of levels, quoted values, Windows paths and non-ASCII text that a real log holds.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <QString>

namespace bench {

// Appends whole JSON lines until the log reaches or passes `bytes`, so it always ends in a newline
// and may run over by up to one line; a size of zero or less gives an empty log. A fixed seed
// gives the same log every time.
inline QByteArray logOfSize(qint64 bytes, quint32 seed = 1)
{
    // Repetition weights the draw: of the nine slots, three are debug, four info, one warning and
    // one critical.
    static const char* const levels[] = {"debug", "debug", "debug",   "info",    "info",
                                         "info",  "info",  "warning", "critical"};
    // Each message already holds its JSON escapes, so it goes between the quotes unchanged.
    static const char* const messages[] = {
        "DnsManager - profile request finished: \\\"Res-1a2b\\\" type \\\"free\\\"",
        "TarvoManager - starting \\\"C:\\\\Program Files\\\\Brevane\\\\tarvo.exe\\\" start "
        "--vn=Res-1a2b --proto doh --log \\\"C:\\\\Program Files\\\\Brevane\\\\tarvo.log\\\"",
        "Engine - state monitor: configured by the app",
        "executeCommand - ShellExecuteExW failed 1223",
        "LanguageController - loaded \\\":/translations/brevane_utility_ru.qm\\\" "
        "(Русский)",
        "Client name \\\"Пётр-ПК\\\" saved; 用户 \\\"张伟\\\"",
        "OS version: Windows 11 Pro 23H2 (10.0.22631), CPU architecture: x86_64, UI "
        "languages: QList(\\\"en-US\\\", \\\"de-DE\\\")",
        "getNetworkInterfaces - GetAdaptersAddresses failed 111"};
    QRandomGenerator random(seed);
    QByteArray log;
    log.reserve(bytes + 512);
    int millis = 0;
    while (log.size() < bytes) {
        // Each line moves the clock 1 to 900 ms on, wrapping at a minute. 12345 ms gives minute 10
        // + 2 = 12, second 10 + 12 % 50 = 22 and fraction 100 + 645 = 745, so every field keeps a
        // fixed width.
        millis = (millis + 1 + int(random.bounded(900))) % 60000;
        const QByteArray time = "2026-12-15T07:" + QByteArray::number(10 + millis / 6000) + ":" +
            QByteArray::number(10 + millis / 1000 % 50) + "+01:00." +
            QByteArray::number(100 + millis % 900);
        log += QByteArray("{\"level\":\"") + levels[random.bounded(9)] + "\",\"time\":\"" + time +
            "\",\"message\":\"" + messages[random.bounded(8)] + "\"}\n";
    }
    return log;
}

inline bool writeLog(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

} // namespace bench
