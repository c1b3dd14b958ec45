// The log viewer's reader and the 7-Zip export of the four logs.
#include "engine.h"
#include "logcapture.h"
#include "logger.h"
#include "testmain.h"
#include "utilities.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QUrl>

#include <archive.h>
#include <archive_entry.h>

using namespace tarvo;
using tarvo::testsupport::LogCapture;

namespace {

QByteArray line(const QByteArray& level, const QByteArray& time, const QByteArray& message)
{
    return QByteArray("{\"level\":\"") + level + "\",\"time\":\"" + time + "\",\"message\":\""
            + message + "\"}\n";
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

struct ArchiveEntry {
    QString name;
    QByteArray data;
};

// Reads a 7-Zip archive back with libarchive's reader.
QList<ArchiveEntry> readArchive(const QString& path, QString* error)
{
    QList<ArchiveEntry> entries;
    struct archive* reader = archive_read_new();
    archive_read_support_format_7zip(reader);
    archive_read_support_filter_all(reader);
    if (archive_read_open_filename(reader, QFile::encodeName(path).constData(), 10240)
        != ARCHIVE_OK) {
        *error = QString::fromLocal8Bit(archive_error_string(reader));
        archive_read_free(reader);
        return entries;
    }
    struct archive_entry* entry = nullptr;
    while (archive_read_next_header(reader, &entry) == ARCHIVE_OK) {
        ArchiveEntry e;
        e.name = QString::fromLocal8Bit(archive_entry_pathname(entry));
        char buffer[8192];
        la_ssize_t n = 0;
        while ((n = archive_read_data(reader, buffer, sizeof buffer)) > 0)
            e.data.append(buffer, int(n));
        entries.append(e);
    }
    archive_read_free(reader);
    return entries;
}

// Waits for every log-reading task and delivers their finished notices.
void settleReads()
{
    QThreadPool::globalInstance()->waitForDone();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

} // namespace

class TestEngineLogs : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    QString daemonLog;

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        daemonLog = appDirPath() + QStringLiteral("/tarvo.log");
    }

    void init()
    {
        logFilePath = folder.filePath(QStringLiteral("brevane_utility.log"));
        prevLogFilePath = folder.filePath(QStringLiteral("brevane_utility_prev.log"));
        for (const QString& path :
             {logFilePath, prevLogFilePath, daemonLog, daemonLog + QStringLiteral(".1")}) {
            QFile::remove(path);
            QDir(path).removeRecursively();
        }
    }

    void readLogFile_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("errorsOnly");
        QTest::addColumn<QString>("expected");

        const QByteArray levels = line("debug", "2024-03-05T14:07:09+01:00.001", "d")
                + line("info", "2024-03-05T14:07:09+01:00.002", "i")
                + line("warning", "2024-03-05T14:07:09+01:00.003", "w")
                + line("critical", "2024-03-05T14:07:09+01:00.004", "c")
                + line("fatal", "2024-03-05T14:07:09+01:00.005", "f")
                + line("trace", "2024-03-05T14:07:09+01:00.006", "t");
        QTest::newRow("every level") << levels << false
                                     << QStringLiteral("1    2024-03-05 14:07:09.001 debug   d\n"
                                                       "2    2024-03-05 14:07:09.002 info    i\n"
                                                       "3    2024-03-05 14:07:09.003 warning w\n"
                                                       "4    2024-03-05 14:07:09.004 error   c\n"
                                                       "5    2024-03-05 14:07:09.005 fatal   f\n"
                                                       "6    2024-03-05 14:07:09.006 trace   t\n");
        QTest::newRow("errors only keeps the numbering")
                << levels << true
                << QStringLiteral("3    2024-03-05 14:07:09.003 warning w\n"
                                  "4    2024-03-05 14:07:09.004 error   c\n"
                                  "5    2024-03-05 14:07:09.005 fatal   f\n"
                                  "6    2024-03-05 14:07:09.006 trace   t\n");
        // Only the exact names are skipped.
        QTest::newRow("errors only, other spellings")
                << line("Info", "2024-03-05T14:07:09+01:00.001", "a")
                        + line("debug ", "2024-03-05T14:07:09+01:00.002", "b")
                << true
                << QStringLiteral("1    2024-03-05 14:07:09.001 Info    a\n"
                                  "2    2024-03-05 14:07:09.002 debug   b\n");

        QByteArray seven;
        QString sevenText;
        for (int i = 1; i <= 6; ++i) {
            seven += line("debug", "2024-03-05T14:07:09+00:00.000", "before");
            sevenText += QStringLiteral("%1    2024-03-05 14:07:09.000 debug   before\n").arg(i);
        }
        seven += line("info", "2024-12-31T23:59:58+00:00.999", "seventh");
        sevenText += QStringLiteral("7    2024-12-31 23:59:58.999 info    seventh\n");
        QTest::newRow("line 7 of level info") << seven << false << sevenText;

        QTest::newRow("times in the offset they carry")
                << line("warning", "2024-03-05T14:07:09+00:00.100", "utc")
                        + line("warning", "2024-03-05T14:07:09-04:30.200", "west")
                        + line("warning", "2024-03-05T14:07:09+05:30.300", "east")
                        + line("warning", "2024-03-05T00:00:00+01:00.400", "midnight")
                << false
                << QStringLiteral("1    2024-03-05 14:07:09.100 warning utc\n"
                                  "2    2024-03-05 14:07:09.200 warning west\n"
                                  "3    2024-03-05 14:07:09.300 warning east\n"
                                  "4    2024-03-05 00:00:00.400 warning midnight\n");
        QTest::newRow("unreadable time") << line("warning", "yesterday", "x") << false
                                         << QStringLiteral("1     warning x\n");

        const QByteArray broken = QByteArray("\n") + "plain text\n" + "[1,2]\n"
                + line("critical", "2024-03-05T14:07:09+01:00.004", "kept")
                + "{\"level\":\"info\",\"ti";
        const QString brokenText = QStringLiteral(
                "Failed to parse JSON at line 1: illegal value\n"
                "Failed to parse JSON at line 2: illegal value\n"
                "Failed to parse JSON at line 3: the line is not a valid JSON object\n"
                "4    2024-03-05 14:07:09.004 error   kept\n"
                "Failed to parse JSON at line 5: unterminated string\n");
        QTest::newRow("parse errors") << broken << false << brokenText;
        QTest::newRow("parse errors, errors only") << broken << true << brokenText;

        QTest::newRow("CRLF line ends")
                << QByteArray(line("warning", "2024-03-05T14:07:09+01:00.001", "one"))
                                .replace("\n", "\r\n")
                        + QByteArray(line("info", "2024-03-05T14:07:09+01:00.002", "two"))
                                  .replace("\n", "\r\n")
                << false
                << QStringLiteral("1    2024-03-05 14:07:09.001 warning one\n"
                                  "2    2024-03-05 14:07:09.002 info    two\n");
        QTest::newRow("placeholders in messages stay")
                << line("warning", "2024-03-05T14:07:09+01:00.001", "%1 %2 100%") << false
                << QStringLiteral("1    2024-03-05 14:07:09.001 warning %1 %2 100%\n");
        QTest::newRow("empty file") << QByteArray() << false << QString();
    }

    void readLogFile()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, errorsOnly);
        QFETCH(QString, expected);
        QVERIFY(writeFile(logFilePath, contents));
        QCOMPARE(Engine::readLogFile(logFilePath, errorsOnly), expected);
    }

    // What the logger writes reads back unchanged, whatever the message holds.
    void loggerRoundTrip()
    {
        qSetMessagePattern(Logger::messagePattern());
        Logger::instance().init(QStringLiteral("brevane_utility"));
        const QString message = QStringLiteral("Grüße – 日本語 ✓ \"quoted\" back\\slash %1");
        qWarning().noquote() << message;
        qCritical().noquote() << "second";
        Logger::instance().close();
        // Qt's default pattern again.
        qSetMessagePattern(QStringLiteral("%{if-category}%{category}: %{endif}%{message}"));

        const QString text = Engine::readLogFile(logFilePath, true);
        const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.at(0).startsWith(QLatin1String("1    ")), qPrintable(lines.at(0)));
        QVERIFY(lines.at(0).endsWith(QStringLiteral(" warning ") + message));
        QVERIFY(lines.at(1).startsWith(QLatin1String("2    ")));
        QVERIFY(lines.at(1).endsWith(QLatin1String(" error   second")));
        // The time is shown as it was written, local time here.
        const QString shown = lines.at(0).mid(5, 23);
        QVERIFY(QDateTime::fromString(shown, QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).isValid());
    }

    void missingLogAnswersAtOnce()
    {
        Engine engine;
        QSignalSpy contents(&engine, &Engine::logContents);
        engine.loadAppLog(false);
        QCOMPARE(contents.count(), 1);
        QCOMPARE(contents.at(0).at(0).toString(), QStringLiteral("Log file not found"));
    }

    void unreadableLog()
    {
        // A folder exists but cannot be opened as a file (also for root).
        QVERIFY(QDir().mkpath(logFilePath));
        Engine engine;
        QSignalSpy contents(&engine, &Engine::logContents);
        engine.loadAppLog(false);
        QTRY_COMPARE(contents.count(), 1);
        const QString text = contents.at(0).at(0).toString();
        QVERIFY2(text.startsWith(QStringLiteral("Failed to open %1 (").arg(logFilePath)),
                 qPrintable(text));
        QVERIFY(text.endsWith(QLatin1Char(')')));
    }

    void eachSlotReadsItsLog()
    {
        QVERIFY(writeFile(logFilePath, line("warning", "2024-03-05T14:07:09+01:00.001", "app")));
        QVERIFY(writeFile(prevLogFilePath,
                          line("warning", "2024-03-05T14:07:09+01:00.001", "prev")));
        QVERIFY(writeFile(daemonLog, line("warning", "2024-03-05T14:07:09+01:00.001", "daemon")));
        QVERIFY(writeFile(daemonLog + QStringLiteral(".1"),
                          line("warning", "2024-03-05T14:07:09+01:00.001", "daemon-prev")));

        Engine engine;
        QSignalSpy contents(&engine, &Engine::logContents);
        const QList<std::pair<void (Engine::*)(bool), QString>> loaders
                = {{&Engine::loadAppLog, QStringLiteral("app")},
                   {&Engine::loadPrevAppLog, QStringLiteral("prev")},
                   {&Engine::loadTarvoLog, QStringLiteral("daemon")},
                   {&Engine::loadPrevTarvoLog, QStringLiteral("daemon-prev")}};
        for (const auto& [load, message] : loaders) {
            contents.clear();
            (engine.*load)(true);
            QTRY_COMPARE(contents.count(), 1);
            QCOMPARE(contents.at(0).at(0).toString(),
                     QStringLiteral("1    2024-03-05 14:07:09.001 warning ") + message
                             + QLatin1Char('\n'));
        }
    }

    void secondLoadWins()
    {
        // The first log is large, so its task is still running when the second load starts.
        QByteArray big;
        for (int i = 0; i < 20000; ++i)
            big += line("warning", "2024-03-05T14:07:09+01:00.001", "first log");
        QVERIFY(writeFile(logFilePath, big));
        QVERIFY(writeFile(prevLogFilePath,
                          line("warning", "2024-03-05T14:07:09+01:00.001", "second")));

        Engine engine;
        QSignalSpy contents(&engine, &Engine::logContents);
        engine.loadAppLog(false);
        engine.loadPrevAppLog(false);
        QTRY_COMPARE(contents.count(), 1);
        settleReads();
        QCOMPARE(contents.count(), 1);
        QCOMPARE(contents.at(0).at(0).toString(),
                 QStringLiteral("1    2024-03-05 14:07:09.001 warning second\n"));

        // The same again after the first task has finished but before its notice arrived.
        contents.clear();
        engine.loadAppLog(false);
        QThreadPool::globalInstance()->waitForDone();
        engine.loadPrevAppLog(true);
        QTRY_COMPARE(contents.count(), 1);
        settleReads();
        QCOMPARE(contents.count(), 1);
        QCOMPARE(contents.at(0).at(0).toString(),
                 QStringLiteral("1    2024-03-05 14:07:09.001 warning second\n"));
    }

    void exportLogs_data()
    {
        QTest::addColumn<QStringList>("present"); // which of the four logs exist
        QTest::addColumn<QStringList>("expectedNames");
        QTest::addColumn<bool>("prevIsFolder");

        const QStringList all = {QStringLiteral("brevane_utility.log"),
                                 QStringLiteral("brevane_utility_prev.log"),
                                 QStringLiteral("tarvo.log"), QStringLiteral("tarvo.log.1")};
        QTest::newRow("only the current log")
                << QStringList{QStringLiteral("app")} << QStringList{all.at(0)} << false;
        QTest::newRow("all four, in order")
                << QStringList{QStringLiteral("app"), QStringLiteral("prev"),
                               QStringLiteral("daemon"), QStringLiteral("daemon-prev")}
                << all << false;
        QTest::newRow("daemon logs only")
                << QStringList{QStringLiteral("daemon"), QStringLiteral("daemon-prev")}
                << all.mid(2) << false;
        QTest::newRow("an unopenable log is left out")
                << QStringList{QStringLiteral("app"), QStringLiteral("daemon")}
                << QStringList{all.at(0), all.at(2)} << true;
    }

    void exportLogs()
    {
        QFETCH(QStringList, present);
        QFETCH(QStringList, expectedNames);
        QFETCH(bool, prevIsFolder);

        const QHash<QString, QString> paths
                = {{QStringLiteral("app"), logFilePath},
                   {QStringLiteral("prev"), prevLogFilePath},
                   {QStringLiteral("daemon"), daemonLog},
                   {QStringLiteral("daemon-prev"), daemonLog + QStringLiteral(".1")}};
        QHash<QString, QByteArray> written;
        for (const QString& key : present) {
            // Non-ASCII and a few kilobytes, so compression is at work.
            QByteArray data;
            for (int i = 0; i < 200; ++i)
                data += line("info", "2024-03-05T14:07:09+01:00.001",
                             QByteArray(key.toUtf8() + " Grüße " + QByteArray::number(i)));
            QVERIFY(writeFile(paths.value(key), data));
            written.insert(QFileInfo(paths.value(key)).fileName(), data);
        }
        if (prevIsFolder)
            QVERIFY(QDir().mkpath(prevLogFilePath));

        const QString archivePath
                = folder.filePath(QStringLiteral("export %1.7z")).arg(QTest::currentDataTag());
        QFile::remove(archivePath);
        LogCapture log;
        Engine engine;
        engine.exportLogs(QUrl::fromLocalFile(archivePath));

        QString error;
        const QList<ArchiveEntry> entries = readArchive(archivePath, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList names;
        for (const ArchiveEntry& e : entries) {
            names << e.name;
            QCOMPARE(e.data, written.value(e.name));
        }
        QCOMPARE(names, expectedNames);
        QCOMPARE(log.contains(
                         QtWarningMsg,
                         QStringLiteral("exportLogs - failed to open \"%1\"").arg(prevLogFilePath)),
                 prevIsFolder);
        QVERIFY(!log.contains(QtCriticalMsg, QStringLiteral("exportLogs")));
    }

    void exportToAFolderThatDoesNotExist()
    {
        QVERIFY(writeFile(logFilePath, line("info", "2024-03-05T14:07:09+01:00.001", "x")));
        const QString archivePath = folder.filePath(QStringLiteral("missing/logs.7z"));
        LogCapture log;
        Engine engine;
        engine.exportLogs(QUrl::fromLocalFile(archivePath));
        QVERIFY(!QFile::exists(archivePath));
        QVERIFY(log.contains(QtCriticalMsg,
                             QStringLiteral("exportLogs - archive_write_open_filename failed:")));
    }
};

BREVANE_GUI_TEST_MAIN(TestEngineLogs)
#include "tst_enginelogs.moc"
