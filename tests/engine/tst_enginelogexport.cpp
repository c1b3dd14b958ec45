// The 7-Zip export of the four logs: the archive's entries, contents and compression, and what
// is refused or cleaned up when the archive cannot be written.
#include "engine.h"
#include "logcapture.h"
#include "logger.h"
#include "logtestfiles.h"
#include "testmain.h"
#include "utilities.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QUrl>

#include <archive.h>
#include <archive_entry.h>

#include <csignal>
#include <cstdio>

#include <sys/resource.h>
#include <unistd.h>

using namespace tarvo;
using namespace tarvo::testsupport;

namespace {

struct ArchiveEntry
{
    QString name;
    QByteArray data;
};

QByteArray noise(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray data(size, Qt::Uninitialized);
    for (char& c : data)
        c = char(random.bounded(256));
    return data;
}

// What one 7-Zip streams-info record says about its one folder.
struct SevenZipStreams
{
    quint64 packPos = 0;
    quint64 packSize = 0;
    quint64 unpackSize = 0;
    QByteArray coder; // method ID
    QByteArray properties;
};

// Reads the streams info at `pos` (after its property ID), with one pack stream and one folder
// of one simple coder, as libarchive writes it. False on anything else.
bool readStreamsInfo(const QByteArray& data, int& pos, SevenZipStreams* streams)
{
    const auto byte = [&](quint8* value) {
        if (pos >= data.size())
            return false;
        *value = quint8(data.at(pos++));
        return true;
    };
    // 7-Zip's numbers: the leading one bits of the first byte count the bytes that follow.
    const auto number = [&](quint64* value) {
        quint8 first = 0;
        if (!byte(&first))
            return false;
        *value = 0;
        quint8 mask = 0x80;
        for (int i = 0; i < 8; ++i, mask >>= 1) {
            if (!(first & mask)) {
                *value |= quint64(first & (mask - 1)) << (8 * i);
                return true;
            }
            quint8 next = 0;
            if (!byte(&next))
                return false;
            *value |= quint64(next) << (8 * i);
        }
        return true;
    };
    const auto expect = [&](quint64 wanted) {
        quint64 value = 0;
        return number(&value) && value == wanted;
    };
    quint64 flags = 0, size = 0;
    if (!expect(0x06) || !number(&streams->packPos) || !expect(1) || !expect(0x09) ||
        !number(&streams->packSize))
        return false;
    if (!expect(0x00) || !expect(0x07) || !expect(0x0b) || !expect(1) || !expect(0) || !expect(1) ||
        !number(&flags) || (flags & 0x10))
        return false;
    streams->coder = data.mid(pos, int(flags & 0x0f));
    pos += int(flags & 0x0f);
    if (flags & 0x20) {
        if (!number(&size))
            return false;
        streams->properties = data.mid(pos, int(size));
        pos += int(size);
    }
    return expect(0x0c) && number(&streams->unpackSize);
}

// The method ID of the coder that compressed the logs in the archive, from the 7-Zip header
// at the archive's end. With several entries libarchive compresses that header with LZMA
// itself; it is then unpacked through libarchive's reader of raw LZMA streams.
QByteArray archiveCoder(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "unreadable";
    const QByteArray archive = file.readAll();
    if (archive.size() < 32 || !archive.startsWith(QByteArray("7z\xbc\xaf\x27\x1c", 6)))
        return "no 7-Zip signature";
    quint64 offset = 0;
    for (int i = 0; i < 8; ++i)
        offset |= quint64(quint8(archive.at(12 + i))) << (8 * i);
    QByteArray header = archive.mid(int(32 + offset));

    int pos = 1;
    SevenZipStreams streams;
    if (header.startsWith('\x17')) { // kEncodedHeader
        if (!readStreamsInfo(header, pos, &streams) || streams.coder != "\x03\x01\x01" ||
            streams.properties.size() != 5)
            return "encoded header not understood: " + header.toHex();
        QByteArray alone = streams.properties;
        for (int i = 0; i < 8; ++i)
            alone += char(quint8(streams.unpackSize >> (8 * i)));
        alone += archive.mid(int(32 + streams.packPos), int(streams.packSize));
        struct archive* reader = archive_read_new();
        archive_read_support_filter_lzma(reader);
        archive_read_support_format_raw(reader);
        struct archive_entry* entry = nullptr;
        header.clear();
        if (archive_read_open_memory(reader, alone.constData(), size_t(alone.size())) ==
                ARCHIVE_OK &&
            archive_read_next_header(reader, &entry) == ARCHIVE_OK) {
            char buffer[4096];
            la_ssize_t n = 0;
            while ((n = archive_read_data(reader, buffer, sizeof buffer)) > 0)
                header.append(buffer, int(n));
        }
        archive_read_free(reader);
        pos = 1;
    }
    // kHeader, kMainStreamsInfo
    if (!header.startsWith("\x01\x04") || !(++pos, readStreamsInfo(header, pos, &streams)))
        return "header not understood: " + header.toHex();
    return streams.coder;
}

// Collects what is written to the process's standard output while it lives.
class StandardOutputCapture
{
public:
    StandardOutputCapture()
    {
        std::fflush(stdout);
        saved = ::dup(STDOUT_FILENO);
        file.open();
        ::dup2(file.handle(), STDOUT_FILENO);
    }
    ~StandardOutputCapture() { restore(); }
    QByteArray take()
    {
        restore();
        file.seek(0);
        return file.readAll();
    }

private:
    void restore()
    {
        if (saved < 0)
            return;
        std::fflush(stdout);
        ::dup2(saved, STDOUT_FILENO);
        ::close(saved);
        saved = -1;
    }
    QTemporaryFile file;
    int saved = -1;
};

// A limit on the size of every file the process writes, as a full disk would set one; a write
// beyond it fails instead of ending the process.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = saved;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    struct rlimit saved
    {
    };
    void (*previousHandler)(int) = nullptr;
};

// Reads a 7-Zip archive back with libarchive's reader.
QList<ArchiveEntry> readArchive(const QString& path, QString* error)
{
    QList<ArchiveEntry> entries;
    struct archive* reader = archive_read_new();
    archive_read_support_format_7zip(reader);
    archive_read_support_filter_all(reader);
    if (archive_read_open_filename(reader, QFile::encodeName(path).constData(), 10240) !=
        ARCHIVE_OK) {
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

} // namespace

class TestEngineLogExport : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    QString daemonLog;

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        daemonLog = appDirPath() + QStringLiteral("/tarvo.log");
    }

    void init() { startWithoutLogs(folder, daemonLog); }

    void exportLogs_data()
    {
        QTest::addColumn<QStringList>("present"); // which of the four logs exist
        QTest::addColumn<QStringList>("expectedNames");
        QTest::addColumn<bool>("prevIsFolder");

        const QStringList all = {QStringLiteral("brevane_utility.log"),
                                 QStringLiteral("brevane_utility_prev.log"),
                                 QStringLiteral("tarvo.log"), QStringLiteral("tarvo.log.1")};
        QTest::newRow("only the current log")
            << QStringList {QStringLiteral("app")} << QStringList {all.at(0)} << false;
        QTest::newRow("all four, in order")
            << QStringList {QStringLiteral("app"), QStringLiteral("prev"), QStringLiteral("daemon"),
                            QStringLiteral("daemon-prev")}
            << all << false;
        QTest::newRow("daemon logs only")
            << QStringList {QStringLiteral("daemon"), QStringLiteral("daemon-prev")} << all.mid(2)
            << false;
        QTest::newRow("an unopenable log is left out")
            << QStringList {QStringLiteral("app"), QStringLiteral("daemon")}
            << QStringList {all.at(0), all.at(2)} << true;
    }

    void exportLogs()
    {
        QFETCH(QStringList, present);
        QFETCH(QStringList, expectedNames);
        QFETCH(bool, prevIsFolder);

        const QHash<QString, QString> paths = {
            {QStringLiteral("app"), logFilePath},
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

        const QString archivePath =
            folder.filePath(QStringLiteral("export %1.7z")).arg(QTest::currentDataTag());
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
        QCOMPARE(archiveCoder(archivePath), QByteArray::fromHex("030101")); // LZMA
        QCOMPARE(
            log.contains(QtWarningMsg,
                         QStringLiteral("exportLogs - failed to open \"%1\"").arg(prevLogFilePath)),
            prevIsFolder);
        QVERIFY(!log.contains(QtCriticalMsg, QStringLiteral("exportLogs")));
    }

    // All four logs into a folder whose name the local 8-bit encoding of many systems cannot
    // spell; the archive holds them in their fixed order, byte for byte, compressed with LZMA.
    void exportIntoANonAsciiFolder()
    {
        const QList<std::pair<QString, QByteArray>> logs = {
            {logFilePath, randomLog(3000, 11)},
            {prevLogFilePath, randomLog(200, 12)},
            {daemonLog, QByteArray("daemon log, not JSON\n\xff\xfe raw bytes\n")},
            {daemonLog + QStringLiteral(".1"), randomLog(50, 13)}};
        for (const auto& [path, data] : logs)
            QVERIFY(writeFile(path, data));

        const QString archivePath =
            folder.filePath(QStringLiteral("Журнал 日志 ログ/Экспорт 导出.7z"));
        QVERIFY(QDir().mkpath(QFileInfo(archivePath).absolutePath()));
        LogCapture log;
        Engine engine;
        engine.exportLogs(QUrl::fromLocalFile(archivePath));
        QVERIFY2(log.texts(QtCriticalMsg).isEmpty(), qPrintable(log.texts().join('\n')));

        QString error;
        const QList<ArchiveEntry> entries = readArchive(archivePath, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(entries.size(), logs.size());
        for (int i = 0; i < logs.size(); ++i) {
            QCOMPARE(entries.at(i).name, QFileInfo(logs.at(i).first).fileName());
            QVERIFY(entries.at(i).data == logs.at(i).second);
        }
        QCOMPARE(archiveCoder(archivePath), QByteArray::fromHex("030101")); // LZMA
    }

    // Qt 6.4's Qt Quick file dialog hands a typed name over as the folder's path and the name,
    // parsed as a URL without a scheme; that is a local file as much as a file URL is.
    void exportToAPathWithoutScheme_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << QStringLiteral("walk-export.7z");
        QTest::newRow("spaces and non-ASCII") << QStringLiteral("Журнал 日志 export.7z");
        QTest::newRow("percent sign") << QStringLiteral("100% logs.7z");
        QTest::newRow("question mark and hash") << QStringLiteral("logs?v=2#final.7z");
    }

    void exportToAPathWithoutScheme()
    {
        QFETCH(QString, name);
        QVERIFY(writeFile(logFilePath, randomLog(10, 1)));
        QVERIFY(writeFile(daemonLog, randomLog(5, 2)));
        const QString archivePath = folder.filePath(name);
        QFile::remove(archivePath);
        const QUrl url(QDir::cleanPath(folder.path()) + QLatin1Char('/') + name);
        QVERIFY(url.scheme().isEmpty());

        LogCapture log;
        Engine engine;
        engine.exportLogs(url);
        QVERIFY2(log.texts(QtCriticalMsg).isEmpty(), qPrintable(log.texts().join('\n')));
        QString error;
        QStringList names;
        for (const ArchiveEntry& e : readArchive(archivePath, &error))
            names << e.name;
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(names,
                 QStringList({QStringLiteral("brevane_utility.log"), QStringLiteral("tarvo.log")}));
    }

    // libarchive writes to standard output when it gets no file name.
    void exportRefusesWhatIsNoLocalFile_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::newRow("empty") << QUrl();
        QTest::newRow("empty file URL") << QUrl(QStringLiteral("file:"));
        QTest::newRow("relative") << QUrl(QStringLiteral("logs.7z"));
        QTest::newRow("relative in a folder") << QUrl(QStringLiteral("logs/export.7z"));
        QTest::newRow("dot relative") << QUrl(QStringLiteral("./export.7z"));
        QTest::newRow("fragment only") << QUrl(QStringLiteral("#export.7z"));
        QTest::newRow("host without scheme") << QUrl(QStringLiteral("//fileserver/logs.7z"));
        QTest::newRow("web") << QUrl(QStringLiteral("https://www.brevane.example/logs.7z"));
        QTest::newRow("web without host") << QUrl(QStringLiteral("https:/tmp/logs.7z"));
    }

    void exportRefusesWhatIsNoLocalFile()
    {
        QFETCH(QUrl, url);
        QVERIFY(writeFile(logFilePath, randomLog(10, 1)));
        const QStringList before = QDir::current().entryList(QDir::Files);

        LogCapture log;
        Engine engine;
        QByteArray standardOutput;
        {
            StandardOutputCapture capture;
            engine.exportLogs(url);
            standardOutput = capture.take();
        }
        QVERIFY(!standardOutput.contains(QByteArray("7z\xbc\xaf\x27\x1c", 6)));
        QCOMPARE(QDir::current().entryList(QDir::Files), before);
        QVERIFY2(log.contains(QtCriticalMsg, QStringLiteral("exportLogs - not a local file:")),
                 qPrintable(log.texts().join('\n')));
    }

    void exportToAFileThatCannotBeCreated_data()
    {
        QTest::addColumn<QString>("archivePath");
        QTest::addColumn<QString>("existingFolder"); // must survive the attempt
        QTest::newRow("missing folder")
            << folder.filePath(QStringLiteral("missing/logs.7z")) << QString();
        QTest::newRow("below a file")
            << folder.filePath(QStringLiteral("plain.txt/logs.7z")) << QString();
        QTest::newRow("a folder of that name") << folder.filePath(QStringLiteral("taken.7z"))
                                               << folder.filePath(QStringLiteral("taken.7z"));
    }

    void exportToAFileThatCannotBeCreated()
    {
        QFETCH(QString, archivePath);
        QFETCH(QString, existingFolder);
        QVERIFY(writeFile(logFilePath, randomLog(10, 1)));
        QVERIFY(writeFile(folder.filePath(QStringLiteral("plain.txt")), "x"));
        if (!existingFolder.isEmpty()) {
            QVERIFY(QDir().mkpath(existingFolder));
            QVERIFY(writeFile(existingFolder + QStringLiteral("/keep"), "keep"));
        }

        LogCapture log;
        Engine engine;
        engine.exportLogs(QUrl::fromLocalFile(archivePath));
        QVERIFY(log.contains(QtCriticalMsg,
                             QStringLiteral("exportLogs - archive_write_open_filename failed:")));
        if (existingFolder.isEmpty())
            QVERIFY(!QFileInfo::exists(archivePath));
        else
            QVERIFY(QFileInfo::exists(existingFolder + QStringLiteral("/keep")));
    }

    // A file-size limit stands in for a full disk: the compressed data goes to a temporary
    // file while entries are written, the archive itself is written when it is closed.
    void exportThatCannotBeWrittenWhole_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("data") << QStringLiteral("exportLogs - archive_write_data failed:");
        QTest::newRow("close") << QStringLiteral("exportLogs - archive_write_close failed:");
    }

    void exportThatCannotBeWrittenWhole()
    {
        QFETCH(QString, failure);
        const QString archivePath = folder.filePath(QStringLiteral("full.7z"));
        QFile::remove(archivePath);
        rlim_t limit = 0;
        if (failure.contains(QLatin1String("write_data"))) {
            // Hardly compressible and far larger than the writer's buffer. The encoder takes
            // in a whole first log before its output reaches the file, so the failure shows
            // with the second.
            QVERIFY(writeFile(logFilePath, noise(512 * 1024, 3).toHex()));
            QVERIFY(writeFile(prevLogFilePath, noise(512 * 1024, 4).toHex()));
            limit = 64 * 1024;
        } else {
            // Every byte but the last of the archive fits.
            QVERIFY(writeFile(logFilePath, randomLog(300, 5)));
            Engine engine;
            engine.exportLogs(QUrl::fromLocalFile(archivePath));
            const qint64 size = QFileInfo(archivePath).size();
            QVERIFY(size > 0);
            QVERIFY(QFile::remove(archivePath));
            limit = rlim_t(size - 1);
        }

        LogCapture log;
        {
            FileSizeLimit fileSizeLimit(limit);
            Engine engine;
            engine.exportLogs(QUrl::fromLocalFile(archivePath));
        }
        QVERIFY2(log.contains(QtCriticalMsg, failure), qPrintable(log.texts().join('\n')));
        QCOMPARE(log.texts(QtCriticalMsg).size(), 1);
        QVERIFY(!QFileInfo::exists(archivePath));
    }

    // A device is no archive to remove when writing to it fails.
    void exportToAFullDevice()
    {
        if (!QFileInfo::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full here");
        QVERIFY(writeFile(logFilePath, randomLog(10, 1)));
        LogCapture log;
        Engine engine;
        engine.exportLogs(QUrl::fromLocalFile(QStringLiteral("/dev/full")));
        QVERIFY(log.contains(QtCriticalMsg,
                             QStringLiteral("exportLogs - archive_write_close failed:")));
        QVERIFY(QFileInfo::exists(QStringLiteral("/dev/full")));
    }
};

BREVANE_GUI_TEST_MAIN(TestEngineLogExport)
#include "tst_enginelogexport.moc"
