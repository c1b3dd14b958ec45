// The log viewer's reader and the 7-Zip export of the four logs.
#include "engine.h"
#include "logcapture.h"
#include "logger.h"
#include "testmain.h"
#include "utilities.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QThreadPool>
#include <QUrl>

#include <archive.h>
#include <archive_entry.h>

#include <csignal>
#include <cstdio>

#include <sys/resource.h>
#include <unistd.h>

using namespace tarvo;
using tarvo::testsupport::LogCapture;

namespace {

// Builds one log line in the logger's JSON form without escaping anything, so callers pass text
// that is already valid inside a JSON string. For example, line("info", "t", "m") gives
// {"level":"info","time":"t","message":"m"} followed by a line feed.
QByteArray line(const QByteArray& level, const QByteArray& time, const QByteArray& message)
{
    return QByteArray("{\"level\":\"") + level + "\",\"time\":\"" + time + "\",\"message\":\"" +
        message + "\"}\n";
}

bool writeFile(const QString& path, const QByteArray& data)
{
    // The parent folder is created first, so a path can point into a folder that does not exist
    // yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // False if the file cannot be opened, for instance when a folder already has that name, or if
    // fewer bytes are written than given.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

// One file read back from an archive: its stored path and its unpacked bytes.
struct ArchiveEntry
{
    QString name;
    QByteArray data;
};

// Log lines of the logger's form with varied messages, the same for the same seed.
QByteArray randomLog(int lines, quint32 seed)
{
    // A fixed seed gives the same lines on every run, so a failing comparison can be repeated.
    QRandomGenerator random(seed);
    // The four level names the logger writes. Levels are picked uniformly with bounded(4).
    static const QByteArray levels[] = {"debug", "info", "warning", "critical"};
    QByteArray log;
    for (int i = 0; i < lines; ++i)
        log += line(levels[random.bounded(4)], "2024-03-05T14:07:09+01:00.001",
                    "Grüße \\\"" + QByteArray::number(random.generate64(), 36) + "\\\" " +
                        QByteArray::number(i));
    // Each message carries escaped quotes, non-ASCII text, a random base-36 number and the line
    // index, so no two lines are alike.
    return log;
}

// Random bytes from a seeded generator, so the same size and seed always give the same data.
QByteArray noise(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    // Left uninitialized because the loop below overwrites every byte.
    QByteArray data(size, Qt::Uninitialized);
    for (char& c : data)
        c = char(random.bounded(256));
    return data;
}

// What one 7-Zip streams-info record says about its one folder.
struct SevenZipStreams
{
    // Offset of the packed data, counted from the end of the archive's 32-byte start header (see
    // archiveCoder).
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
    // Reads one byte at pos and moves past it. It returns false at the end of the data instead of
    // reading beyond it.
    const auto byte = [&](quint8* value) {
        if (pos >= data.size())
            return false;
        *value = quint8(data.at(pos++));
        return true;
    };
    // 7-Zip's numbers: the leading one bits of the first byte count the bytes that follow.
    const auto number = [&](quint64* value) {
        // Example: the bytes 0x85 0x10 decode to 0x0510. Bit 0x80 of the first byte is set, so
        // 0x10 fills bits 0–7. Bit 0x40 is clear, so the loop ends and the first byte's low six
        // bits (0x05) fill bits 8–15. A lone 0x7f is simply 0x7f.
        quint8 first = 0;
        if (!byte(&first))
            return false;
        *value = 0;
        quint8 mask = 0x80;
        // With all eight top bits set, eight whole bytes follow and the loop ends without a stop
        // bit. That is why success is also returned after it.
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
    // Reads one number and checks it against a fixed value. The layout accepted here is a fixed
    // sequence of these checks.
    const auto expect = [&](quint64 wanted) {
        quint64 value = 0;
        return number(&value) && value == wanted;
    };
    // flags is the coder's flag byte. Its low four bits give the length of the method ID, bit 0x20
    // means a property size and block follow, and a set bit 0x10 makes the record rejected.
    quint64 flags = 0, size = 0;
    // Pack part: a fixed ID, the pack position, exactly one pack stream, another fixed ID, then
    // that stream's size.
    if (!expect(0x06) || !number(&streams->packPos) || !expect(1) || !expect(0x09) ||
        !number(&streams->packSize))
        return false;
    // Folder part: fixed IDs and counts requiring one folder with exactly one coder. Then comes
    // the coder's flag byte.
    if (!expect(0x00) || !expect(0x07) || !expect(0x0b) || !expect(1) || !expect(0) || !expect(1) ||
        !number(&flags) || (flags & 0x10))
        return false;
    // The method ID is copied as raw bytes, so the caller compares it with a byte string such as
    // 03 01 01.
    streams->coder = data.mid(pos, int(flags & 0x0f));
    pos += int(flags & 0x0f);
    if (flags & 0x20) {
        if (!number(&size))
            return false;
        streams->properties = data.mid(pos, int(size));
        pos += int(size);
    }
    // The record must end with the fixed ID that introduces the unpacked size.
    return expect(0x0c) && number(&streams->unpackSize);
}

// The method ID of the coder that compressed the logs in the archive, from the 7-Zip header
// at the archive's end. With several entries libarchive compresses that header with LZMA
// itself; it is then unpacked through libarchive's reader of raw LZMA streams.
QByteArray archiveCoder(const QString& path)
{
    // Failures come back as readable text instead of a method ID. A test comparing the result with
    // the LZMA ID then prints why it failed.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "unreadable";
    const QByteArray archive = file.readAll();
    // The signature check and the 32-byte minimum cover the start header: the offset of the
    // closing header sits in bytes 12 to 19, and that header begins at 32 plus this offset.
    if (archive.size() < 32 || !archive.startsWith(QByteArray("7z\xbc\xaf\x27\x1c", 6)))
        return "no 7-Zip signature";
    quint64 offset = 0;
    // The offset is stored little-endian, so byte 12 is the lowest.
    for (int i = 0; i < 8; ++i)
        offset |= quint64(quint8(archive.at(12 + i))) << (8 * i);
    QByteArray header = archive.mid(int(32 + offset));

    // Starts after the header's first byte, the ID tested just below.
    int pos = 1;
    SevenZipStreams streams;
    if (header.startsWith('\x17')) { // kEncodedHeader
        // Only an LZMA-coded header with exactly five property bytes is understood here. Anything
        // else returns the header in hex for the failure message.
        if (!readStreamsInfo(header, pos, &streams) || streams.coder != "\x03\x01\x01" ||
            streams.properties.size() != 5)
            return "encoded header not understood: " + header.toHex();
        // Rebuilds the encoded header as a .lzma stream for libarchive's LZMA filter: the five
        // property bytes, then the unpacked size as eight little-endian bytes, then the packed
        // bytes taken from the archive.
        QByteArray alone = streams.properties;
        for (int i = 0; i < 8; ++i)
            alone += char(quint8(streams.unpackSize >> (8 * i)));
        // packPos is relative to the end of the 32-byte start header, hence the added 32.
        alone += archive.mid(int(32 + streams.packPos), int(streams.packSize));
        struct archive* reader = archive_read_new();
        archive_read_support_filter_lzma(reader);
        // The raw format hands back the filter's output as a single entry, with no archive
        // structure around it.
        archive_read_support_format_raw(reader);
        struct archive_entry* entry = nullptr;
        // Cleared first, so a failed decode leaves an empty header and the check below reports it
        // instead of reusing the encoded bytes.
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
        // The decoded header again starts with its own ID byte, so reading restarts just after it.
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
    // Any C stdio output still buffered is flushed first, so it goes to the real standard output
    // and not into the capture.
    StandardOutputCapture()
    {
        std::fflush(stdout);
        // A duplicate of the original descriptor is kept, so restore() can put it back over
        // descriptor 1.
        saved = ::dup(STDOUT_FILENO);
        file.open();
        ::dup2(file.handle(), STDOUT_FILENO);
    }
    // Restores on destruction too, so an early return from a failing test does not leave standard
    // output redirected.
    ~StandardOutputCapture() { restore(); }
    QByteArray take()
    {
        // Output is restored and flushed before reading, so everything written while capturing is
        // in the file when it is read from the start.
        restore();
        file.seek(0);
        return file.readAll();
    }

private:
    // Safe to call more than once: saved is set to -1 after the first call, which turns later
    // calls into no-ops.
    void restore()
    {
        if (saved < 0)
            return;
        std::fflush(stdout);
        ::dup2(saved, STDOUT_FILENO);
        ::close(saved);
        saved = -1;
    }
    // Descriptor 1 is pointed at this file while capturing. Its contents are read back in take().
    QTemporaryFile file;
    int saved = -1;
};

// A limit on the size of every file the process writes, as a full disk would set one; a write
// beyond it fails instead of ending the process.
class FileSizeLimit
{
public:
    // Only the soft limit is lowered, and the previous limits are kept for the destructor.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved);
        // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
        // process with the signal.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = saved;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the limits first and the signal handler second, so later writes by the test run are
    // not cut short.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    // The limits as they were before construction.
    struct rlimit saved
    {
    };
    void (*previousHandler)(int) = nullptr;
};

// Reads a 7-Zip archive back with libarchive's reader.
QList<ArchiveEntry> readArchive(const QString& path, QString* error)
{
    // On an open failure the error text is set and the list comes back empty. Otherwise error is
    // left as the caller set it.
    QList<ArchiveEntry> entries;
    struct archive* reader = archive_read_new();
    archive_read_support_format_7zip(reader);
    // Every filter is enabled, so headers compressed with any supported method can be read back.
    archive_read_support_filter_all(reader);
    // 10240 is the block size libarchive reads the file in.
    if (archive_read_open_filename(reader, QFile::encodeName(path).constData(), 10240) !=
        ARCHIVE_OK) {
        *error = QString::fromLocal8Bit(archive_error_string(reader));
        archive_read_free(reader);
        return entries;
    }
    struct archive_entry* entry = nullptr;
    // Entries are collected in archive order, which the export tests compare with their expected
    // order.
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

// The reader's rules in their plainest form, line by line through Qt's JSON and date-time
// parsers: what Engine::readLogFile must give for any log.
QString plainReading(const QByteArray& log, bool errorsOnly)
{
    // A reference implementation. Each line goes through QJsonDocument and Logger::parseTime, and
    // the tests compare Engine::readLogFile's output with this text exactly.
    QString contents;
    int lineNumber = 0;
    QBuffer buffer;
    buffer.setData(log);
    buffer.open(QIODevice::ReadOnly);
    while (!buffer.atEnd()) {
        // readLine keeps the line's own line feed, and the JSON parser accepts it as trailing
        // whitespace.
        QByteArray line = buffer.readLine();
        // Text mode's line end.
        if (line.endsWith("\r\n"))
            line.remove(line.size() - 2, 1);
        // Counted for every line, including lines that fail or are filtered out, so the numbers
        // shown are always the file's own line numbers.
        ++lineNumber;
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(line, &parseError);
        // Parse errors are reported in both modes; the errors-only filter is applied after this
        // check.
        if (parseError.error != QJsonParseError::NoError) {
            contents += QStringLiteral("Failed to parse JSON at line %1: %2\n")
                            .arg(QString::number(lineNumber), parseError.errorString());
            continue;
        }
        if (!document.isObject()) {
            contents += QStringLiteral("Failed to parse JSON at line %1: the line is not a "
                                       "valid JSON object\n")
                            .arg(lineNumber);
            continue;
        }
        const QJsonObject object = document.object();
        QString level = object.value(QLatin1String("level")).toString();
        // Only the exact strings "debug" and "info" are dropped. "Info" or "debug " stay.
        if (errorsOnly && (level == QLatin1String("debug") || level == QLatin1String("info")))
            continue;
        // critical is shown as error, and every other level is shown as written.
        if (level == QLatin1String("critical"))
            level = QStringLiteral("error");
        // A missing or unreadable time gives an invalid QDateTime, which leaves the time column
        // empty.
        const QDateTime time = Logger::parseTime(object.value(QLatin1String("time")).toString());
        contents +=
            QStringLiteral("%1 %2 %3 %4\n")
                .arg(QString::number(lineNumber).leftJustified(4),
                     time.isValid() ? time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))
                                    : QString(),
                     level.leftJustified(7), object.value(QLatin1String("message")).toString());
    }
    return contents;
}

// Waits for every log-reading task and delivers their finished notices.
void settleReads()
{
    // Blocks until every task in the global pool has finished. Their results are then waiting as
    // queued events.
    QThreadPool::globalInstance()->waitForDone();
    // Several passes of the event loop deliver those queued notices and any events they post in
    // turn.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

} // namespace

// Test cases for reading logs through Engine and exporting them to 7-Zip. Each case writes its
// logs into a temporary folder and beside the application, then checks Engine's signals, log
// messages and the resulting archive.
class TestEngineLogs : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    // The daemon's log beside the test binary. Its rotated copy has the suffix .1.
    QString daemonLog;

private slots:
    void initTestCase()
    {
        // Every log path is built inside this folder, so a failed creation stops the whole run.
        QVERIFY(folder.isValid());
        daemonLog = appDirPath() + QStringLiteral("/tarvo.log");
    }

    // Runs before each test function and each data row. All four logs are removed, so no row sees
    // files left by another.
    void init()
    {
        logFilePath = folder.filePath(QStringLiteral("brevane_utility.log"));
        prevLogFilePath = folder.filePath(QStringLiteral("brevane_utility_prev.log"));
        for (const QString& path :
             {logFilePath, prevLogFilePath, daemonLog, daemonLog + QStringLiteral(".1")}) {
            QFile::remove(path);
            // Some cases create a folder at a log's path. A plain remove would not delete it.
            QDir(path).removeRecursively();
        }
    }

    void readLogFile_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("errorsOnly");
        QTest::addColumn<QString>("expected");

        // Six lines with six levels, so each row can check both the level names and the line
        // numbers.
        const QByteArray levels = line("debug", "2024-03-05T14:07:09+01:00.001", "d") +
            line("info", "2024-03-05T14:07:09+01:00.002", "i") +
            line("warning", "2024-03-05T14:07:09+01:00.003", "w") +
            line("critical", "2024-03-05T14:07:09+01:00.004", "c") +
            line("fatal", "2024-03-05T14:07:09+01:00.005", "f") +
            line("trace", "2024-03-05T14:07:09+01:00.006", "t");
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
            << line("Info", "2024-03-05T14:07:09+01:00.001", "a") +
                line("debug ", "2024-03-05T14:07:09+01:00.002", "b")
            << true
            << QStringLiteral("1    2024-03-05 14:07:09.001 Info    a\n"
                              "2    2024-03-05 14:07:09.002 debug   b\n");

        // Six identical debug lines, then an info line that is the seventh line. The row checks
        // numbering and padding beyond the first few lines.
        QByteArray seven;
        QString sevenText;
        for (int i = 1; i <= 6; ++i) {
            seven += line("debug", "2024-03-05T14:07:09+00:00.000", "before");
            sevenText += QStringLiteral("%1    2024-03-05 14:07:09.000 debug   before\n").arg(i);
        }
        seven += line("info", "2024-12-31T23:59:58+00:00.999", "seventh");
        sevenText += QStringLiteral("7    2024-12-31 23:59:58.999 info    seventh\n");
        QTest::newRow("line 7 of level info") << seven << false << sevenText;

        // Each time is shown with the clock reading written in the line, not converted to another
        // zone.
        QTest::newRow("times in the offset they carry")
            << line("warning", "2024-03-05T14:07:09+00:00.100", "utc") +
                line("warning", "2024-03-05T14:07:09-04:30.200", "west") +
                line("warning", "2024-03-05T14:07:09+05:30.300", "east") +
                line("warning", "2024-03-05T00:00:00+01:00.400", "midnight")
            << false
            << QStringLiteral("1    2024-03-05 14:07:09.100 warning utc\n"
                              "2    2024-03-05 14:07:09.200 warning west\n"
                              "3    2024-03-05 14:07:09.300 warning east\n"
                              "4    2024-03-05 00:00:00.400 warning midnight\n");
        // The time column is empty, but both separating spaces remain. "1   " + " " + "" + " "
        // gives the five spaces before "warning".
        QTest::newRow("unreadable time")
            << line("warning", "yesterday", "x") << false << QStringLiteral("1     warning x\n");

        // An empty line, plain text, a JSON array, one good line, and a last line cut off with no
        // line feed. They give two illegal-value errors, one non-object error, one entry and one
        // unterminated string.
        const QByteArray broken = QByteArray("\n") + "plain text\n" + "[1,2]\n" +
            line("critical", "2024-03-05T14:07:09+01:00.004", "kept") + "{\"level\":\"info\",\"ti";
        const QString brokenText =
            QStringLiteral("Failed to parse JSON at line 1: illegal value\n"
                           "Failed to parse JSON at line 2: illegal value\n"
                           "Failed to parse JSON at line 3: the line is not a valid JSON object\n"
                           "4    2024-03-05 14:07:09.004 error   kept\n"
                           "Failed to parse JSON at line 5: unterminated string\n");
        QTest::newRow("parse errors") << broken << false << brokenText;
        // The errors-only filter does not hide parse errors, so the text is the same as without
        // it.
        QTest::newRow("parse errors, errors only") << broken << true << brokenText;

        // The carriage returns must not reach the output or break parsing.
        QTest::newRow("CRLF line ends")
            << QByteArray(line("warning", "2024-03-05T14:07:09+01:00.001", "one"))
                    .replace("\n", "\r\n") +
                QByteArray(line("info", "2024-03-05T14:07:09+01:00.002", "two"))
                    .replace("\n", "\r\n")
            << false
            << QStringLiteral("1    2024-03-05 14:07:09.001 warning one\n"
                              "2    2024-03-05 14:07:09.002 info    two\n");
        // The message is substituted last, so placeholders inside it are not replaced by later
        // arguments.
        QTest::newRow("placeholders in messages stay")
            << line("warning", "2024-03-05T14:07:09+01:00.001", "%1 %2 100%") << false
            << QStringLiteral("1    2024-03-05 14:07:09.001 warning %1 %2 100%\n");
        // An empty file gives an empty string, not an error.
        QTest::newRow("empty file") << QByteArray() << false << QString();
    }

    void readLogFile()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, errorsOnly);
        QFETCH(QString, expected);
        QVERIFY(writeFile(logFilePath, contents));
        // readLogFile is called directly and synchronously here, without the asynchronous task.
        QCOMPARE(Engine::readLogFile(logFilePath, errorsOnly), expected);
    }

    // Lines at the edges of the logger's own form, each read as the plain rules read it.
    void readLogFileAsTheParsersRead_data()
    {
        QTest::addColumn<QByteArray>("contents");
        // A valid time in the logger's form, shared by most rows.
        const QByteArray t = "2024-03-05T14:07:09+01:00.001";
        const auto row = [](const char* name, const QByteArray& contents) {
            QTest::newRow(name) << contents;
        };
        row("escapes", line("info", t, R"(q\" b\\ s\/ \b\f\n\r\t end)"));
        row("unicode escape", line("info", t, R"(\u00e9 \ud83d\ude00 \u0000 \ud800 lone)"));
        row("unknown escape", line("info", t, R"(\x41 \a)"));
        // The message ends in a backslash with no closing quote or brace, and no line feed.
        row("escape at the end", QByteArray(R"({"level":"info","time":"x","message":"\)"));
        row("escaped level", line(R"(crit\u0069cal)", t, "m") + line(R"(de\/bug)", t, "m"));
        row("escaped quote in level", line(R"(in\"fo)", t, "m"));
        row("non-ASCII", line("warning", t, "Пётр 张伟 ✓ 😀 \xef\xbb\xbf bom"));
        row("non-ASCII level", line("Ошибка", t, "m") + line("日志级别很长", t, "m"));
        row("overlong UTF-8", line("info", t, "a \xc0\x80 b"));
        row("UTF-8 surrogate", line("info", t, "a \xed\xa0\x80 b"));
        row("beyond U+10FFFF", line("info", t, "a \xf4\x90\x80\x80 b"));
        row("truncated UTF-8", line("info", t, "a \xe6\x97 b"));
        row("noncharacters", line("info", t, "a \xef\xbf\xbf \xef\xbf\xbe b"));
        row("raw control characters",
            line("info", t,
                 QByteArray("a\tb\x01"
                            "c\x7f",
                            6)));
        row("NUL byte", line("info", t, QByteArray("a\0b", 3)));
        // A carriage return inside the message, and a line ending CR CR LF, where only the last CR
        // is removed.
        row("raw carriage return", line("info", t, "a\rb") + "{\"level\":\"info\"}\r\r\n");
        row("CR LF and spaces", QByteArray(line("info", t, "m")).replace("}\n", "} \t \r\n"));
        row("garbage after the object", QByteArray(line("info", t, "m")).replace("}\n", "}x\n"));
        row("two objects", QByteArray(line("info", t, "m")).replace("}\n", "}{}\n"));
        row("whitespace inside",
            QByteArray(
                R"({ "level" : "info", "time":"2024-03-05T14:07:09+01:00.001" ,"message":"m"})") +
                "\n");
        row("other order",
            QByteArray(
                R"({"time":"2024-03-05T14:07:09+01:00.001","level":"warning","message":"m"})") +
                "\n");
        row("duplicate member",
            QByteArray(
                R"({"level":"info","time":"2024-03-05T14:07:09+01:00.001","message":"a","message":"b"})") +
                "\n");
        row("extra member",
            QByteArray(
                R"({"level":"info","time":"2024-03-05T14:07:09+01:00.001","message":"a","x":1})") +
                "\n");
        row("values of other types",
            QByteArray(R"({"level":1,"time":null,"message":["a"]})") + "\n" +
                R"({"level":"info","time":"2024-03-05T14:07:09+01:00.001","message":7})" + "\n");
        row("empty values", line("", "", ""));
        row("missing members", QByteArray("{}\n{\"message\":\"only\"}\n"));
        row("blank and plain lines", QByteArray("\n\r\n   \nplain\n[1]\n\"s\"\n"));
        row("no final line end", line("info", t, "a") + line("info", t, "b").chopped(1));
        row("a long line", line("warning", t, QByteArray(300000, 'x')));
        // Three mebibytes in one line, so a reader that reads in fixed pieces has to join them.
        row("a line longer than any buffer", line("warning", t, QByteArray(3 << 20, 'y')));
        row("levels",
            line("critical", t, "a") + line("fatal", t, "b") + line("warningx", t, "c") +
                line("criticalx", t, "d") + line("Critical", t, "e"));

        // Impossible dates and times, odd offsets, other orders, full-width digits and escaped
        // signs, one per line. The logger's parseTime decides each one, and readLogFile must
        // agree.
        QByteArray times;
        for (const char* time :
             {"2024-02-29T23:59:59+14:00.999",     "2023-02-29T10:00:00+01:00.000",
              "2024-04-31T10:00:00+01:00.000",     "2024-13-01T10:00:00+01:00.000",
              "2024-00-10T10:00:00+01:00.000",     "2024-01-00T10:00:00+01:00.000",
              "2024-01-01T24:00:00+01:00.000",     "2024-01-01T23:60:00+01:00.000",
              "2024-01-01T23:59:60+01:00.000",     "2024-01-01T10:00:00+14:01.000",
              "2024-01-01T10:00:00-14:00.000",     "2024-01-01T10:00:00+23:59.000",
              "2024-01-01T10:00:00+24:00.000",     "2024-01-01T10:00:00+05:60.000",
              "2024-01-01T10:00:00-00:00.000",     "2024-01-01T10:00:00Z.123",
              "2024-01-01T10:00:00+01:00.12",      "2024-01-01T10:00:00+01:00.1234",
              "2024-01-01T10:00:00.123+01:00",     "2024-01-01 10:00:00+01:00.123",
              "0999-01-01T10:00:00+01:00.000",     "0000-01-01T10:00:00+01:00.000",
              "9999-12-31T23:59:59-12:00.999",     "2024-1a-01T10:00:00+01:00.000",
              "2024-01-01T10:00:00+01:00.00a",     "2024-01-01T10:00:00+0100.000",
              "２０２４-01-01T10:00:00+01:00.000", R"(2024-01-01T10:00:00\u002b01:00.000)",
              "1900-02-29T00:00:00+00:00.000",     "2000-02-29T00:00:00+00:00.000"})
            times += line("warning", time, time);
        row("times", times);
    }

    void readLogFileAsTheParsersRead()
    {
        QFETCH(QByteArray, contents);
        QVERIFY(writeFile(logFilePath, contents));
        // Both filter modes must match the plain rules.
        for (const bool errorsOnly : {false, true})
            QCOMPARE(Engine::readLogFile(logFilePath, errorsOnly),
                     plainReading(contents, errorsOnly));
    }

    // Logger lines damaged at random places read as the plain rules read them.
    void readLogFileOfDamagedLines()
    {
        // A fixed seed, so the same damage is done on every run.
        QRandomGenerator random(20240305);
        // Bytes that matter to JSON, line ends, UTF-8 lead and continuation bytes, and a few
        // ordinary ones. sizeof minus one leaves out the string's terminating zero.
        static const char replacements[] = "\"\\{}:,\n\r\t /\x01\x80\xc3\xa9\xff0u";
        const QByteArray valid = randomLog(400, 7);
        QByteArray damaged = valid;
        // 400 edits at random places: a byte replaced, inserted or removed, with equal odds.
        for (int i = 0; i < 400; ++i) {
            const int at = int(random.bounded(damaged.size()));
            switch (random.bounded(3)) {
            case 0:
                damaged[at] = replacements[random.bounded(int(sizeof replacements) - 1)];
                break;
            case 1:
                damaged.insert(at, replacements[random.bounded(int(sizeof replacements) - 1)]);
                break;
            default:
                damaged.remove(at, 1);
            }
        }
        // The undamaged log is checked first, so a failure there is not mistaken for a damage
        // case.
        for (const QByteArray& log : {valid, damaged}) {
            QVERIFY(writeFile(logFilePath, log));
            for (const bool errorsOnly : {false, true}) {
                const QStringList read =
                    Engine::readLogFile(logFilePath, errorsOnly).split(QLatin1Char('\n'));
                const QStringList expected = plainReading(log, errorsOnly).split(QLatin1Char('\n'));
                // Compared line by line first, so a failure names the first line that differs. The
                // counts are compared after.
                for (int i = 0; i < qMin(read.size(), expected.size()); ++i)
                    QCOMPARE(read.at(i), expected.at(i));
                QCOMPARE(read.size(), expected.size());
            }
        }
    }

    // What the logger writes reads back unchanged, whatever the message holds.
    void loggerRoundTrip()
    {
        // The logger's pattern is set before init so messages are written in its JSON form.
        qSetMessagePattern(Logger::messagePattern());
        Logger::instance().init(QStringLiteral("brevane_utility"));
        const QString message = QStringLiteral("Grüße – 日本語 ✓ \"quoted\" back\\slash %1");
        qWarning().noquote() << message;
        qCritical().noquote() << "second";
        // Closing flushes the file before it is read.
        Logger::instance().close();
        // Qt's default pattern again.
        qSetMessagePattern(QStringLiteral("%{if-category}%{category}: %{endif}%{message}"));

        // In errors-only mode the warning and critical lines both remain, so exactly two lines are
        // expected.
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
        // Not QTRY: the answer for a missing file must be emitted before loadAppLog returns.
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
        // Waits, because the failure comes from the reading task after loadAppLog returns.
        QTRY_COMPARE(contents.count(), 1);
        const QString text = contents.at(0).at(0).toString();
        QVERIFY2(text.startsWith(QStringLiteral("Failed to open %1 (").arg(logFilePath)),
                 qPrintable(text));
        // The message is expected to end with a reason in parentheses. Only its frame is checked,
        // because the reason's wording can vary.
        QVERIFY(text.endsWith(QLatin1Char(')')));
    }

    void eachSlotReadsItsLog()
    {
        // Each of the four files holds one line whose message names its slot, so a slot reading
        // the wrong file shows up as a wrong message.
        QVERIFY(writeFile(logFilePath, line("warning", "2024-03-05T14:07:09+01:00.001", "app")));
        QVERIFY(
            writeFile(prevLogFilePath, line("warning", "2024-03-05T14:07:09+01:00.001", "prev")));
        QVERIFY(writeFile(daemonLog, line("warning", "2024-03-05T14:07:09+01:00.001", "daemon")));
        QVERIFY(writeFile(daemonLog + QStringLiteral(".1"),
                          line("warning", "2024-03-05T14:07:09+01:00.001", "daemon-prev")));

        Engine engine;
        QSignalSpy contents(&engine, &Engine::logContents);
        // Each slot paired with the message its file holds.
        const QList<std::pair<void (Engine::*)(bool), QString>> loaders = {
            {&Engine::loadAppLog, QStringLiteral("app")},
            {&Engine::loadPrevAppLog, QStringLiteral("prev")},
            {&Engine::loadTarvoLog, QStringLiteral("daemon")},
            {&Engine::loadPrevTarvoLog, QStringLiteral("daemon-prev")}};
        for (const auto& [load, message] : loaders) {
            // The spy is cleared so each slot is counted on its own.
            contents.clear();
            (engine.*load)(true);
            QTRY_COMPARE(contents.count(), 1);
            QCOMPARE(contents.at(0).at(0).toString(),
                     QStringLiteral("1    2024-03-05 14:07:09.001 warning ") + message +
                         QLatin1Char('\n'));
        }
    }

    void secondLoadWins()
    {
        // The first log is large, so its task is still running when the second load starts.
        QByteArray big;
        // About 20000 lines, so reading them takes long enough to overlap the second load.
        for (int i = 0; i < 20000; ++i)
            big += line("warning", "2024-03-05T14:07:09+01:00.001", "first log");
        QVERIFY(writeFile(logFilePath, big));
        QVERIFY(
            writeFile(prevLogFilePath, line("warning", "2024-03-05T14:07:09+01:00.001", "second")));

        Engine engine;
        QSignalSpy contents(&engine, &Engine::logContents);
        engine.loadAppLog(false);
        engine.loadPrevAppLog(false);
        // The later load's text arrives first.
        QTRY_COMPARE(contents.count(), 1);
        // After every task has finished and its notices have been delivered, there must still be
        // only one notice: the first load's text is never sent.
        settleReads();
        QCOMPARE(contents.count(), 1);
        QCOMPARE(contents.at(0).at(0).toString(),
                 QStringLiteral("1    2024-03-05 14:07:09.001 warning second\n"));

        // The same again after the first task has finished but before its notice arrived.
        contents.clear();
        engine.loadAppLog(false);
        // The first task has finished here, but its notice is still queued because no events have
        // been processed.
        QThreadPool::globalInstance()->waitForDone();
        engine.loadPrevAppLog(true);
        QTRY_COMPARE(contents.count(), 1);
        settleReads();
        // The queued result of the earlier load must be discarded, not delivered after the newer
        // one.
        QCOMPARE(contents.count(), 1);
        QCOMPARE(contents.at(0).at(0).toString(),
                 QStringLiteral("1    2024-03-05 14:07:09.001 warning second\n"));
    }

    void exportLogs_data()
    {
        // Keys "app", "prev", "daemon" and "daemon-prev", mapped to paths in exportLogs.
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
        // prevIsFolder puts a folder at the previous log's path. It cannot be opened, so it is
        // left out with a warning and the export goes on.
        QTest::newRow("an unopenable log is left out")
            << QStringList {QStringLiteral("app"), QStringLiteral("daemon")}
            << QStringList {all.at(0), all.at(2)} << true;
    }

    void exportLogs()
    {
        QFETCH(QStringList, present);
        QFETCH(QStringList, expectedNames);
        QFETCH(bool, prevIsFolder);

        // Maps each key of the present column to the file it stands for.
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
            // Keyed by file name, the name each entry is expected to have in the archive.
            written.insert(QFileInfo(paths.value(key)).fileName(), data);
        }
        if (prevIsFolder)
            QVERIFY(QDir().mkpath(prevLogFilePath));

        // The data tag is in the file name, so rows do not overwrite each other's archives.
        const QString archivePath =
            folder.filePath(QStringLiteral("export %1.7z")).arg(QTest::currentDataTag());
        QFile::remove(archivePath);
        // Created before the export, so it sees every message the export logs.
        LogCapture log;
        Engine engine;
        engine.exportLogs(QUrl::fromLocalFile(archivePath));

        QString error;
        const QList<ArchiveEntry> entries = readArchive(archivePath, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList names;
        for (const ArchiveEntry& e : entries) {
            names << e.name;
            // A missing name would yield an empty array and fail here, so entries not written by
            // the test are caught as well.
            QCOMPARE(e.data, written.value(e.name));
        }
        QCOMPARE(names, expectedNames);
        // The coder is read from the archive's header, so reading back byte-for-byte alone would
        // not hide another compression method.
        QCOMPARE(archiveCoder(archivePath), QByteArray::fromHex("030101")); // LZMA
        QCOMPARE(
            log.contains(QtWarningMsg,
                         QStringLiteral("exportLogs - failed to open \"%1\"").arg(prevLogFilePath)),
            prevIsFolder);
        // No critical message in any row, including the row where one log is left out.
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
        // The non-ASCII folder is created first, so only the export's handling of the name is
        // tested.
        QVERIFY(QDir().mkpath(QFileInfo(archivePath).absolutePath()));
        LogCapture log;
        Engine engine;
        engine.exportLogs(QUrl::fromLocalFile(archivePath));
        // Shows every captured message when a critical one appears.
        QVERIFY2(log.texts(QtCriticalMsg).isEmpty(), qPrintable(log.texts().join('\n')));

        QString error;
        const QList<ArchiveEntry> entries = readArchive(archivePath, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(entries.size(), logs.size());
        for (int i = 0; i < logs.size(); ++i) {
            QCOMPARE(entries.at(i).name, QFileInfo(logs.at(i).first).fileName());
            // QVERIFY rather than QCOMPARE, so a mismatch of several megabytes is not printed.
            QVERIFY(entries.at(i).data == logs.at(i).second);
        }
        QCOMPARE(archiveCoder(archivePath), QByteArray::fromHex("030101")); // LZMA
    }

    // libarchive writes to standard output when it gets no file name.
    void exportRefusesWhatIsNoLocalFile_data()
    {
        QTest::addColumn<QUrl>("url");
        // Each of these URLs must be refused before libarchive is given a file name.
        QTest::newRow("empty") << QUrl();
        QTest::newRow("empty file URL") << QUrl(QStringLiteral("file:"));
        QTest::newRow("relative") << QUrl(QStringLiteral("logs.7z"));
        QTest::newRow("web") << QUrl(QStringLiteral("https://www.brevane.example/logs.7z"));
    }

    void exportRefusesWhatIsNoLocalFile()
    {
        QFETCH(QUrl, url);
        // A log exists, so a refused export cannot be put down to there being nothing to export.
        QVERIFY(writeFile(logFilePath, randomLog(10, 1)));
        // Listed before the export, so any file left in the current folder shows up in the
        // comparison.
        const QStringList before = QDir::current().entryList(QDir::Files);

        LogCapture log;
        Engine engine;
        QByteArray standardOutput;
        {
            // Standard output is captured only around the export, and restored when this scope
            // ends.
            StandardOutputCapture capture;
            engine.exportLogs(url);
            standardOutput = capture.take();
        }
        // The archive signature must not appear in what was written to standard output.
        QVERIFY(!standardOutput.contains(QByteArray("7z\xbc\xaf\x27\x1c", 6)));
        QCOMPARE(QDir::current().entryList(QDir::Files), before);
        QVERIFY2(log.contains(QtCriticalMsg, QStringLiteral("exportLogs - not a local file:")),
                 qPrintable(log.texts().join('\n')));
    }

    void exportToAFileThatCannotBeCreated_data()
    {
        QTest::addColumn<QString>("archivePath");
        QTest::addColumn<QString>("existingFolder"); // must survive the attempt
        // Each row names a path the export cannot create.
        QTest::newRow("missing folder")
            << folder.filePath(QStringLiteral("missing/logs.7z")) << QString();
        QTest::newRow("below a file")
            << folder.filePath(QStringLiteral("plain.txt/logs.7z")) << QString();
        // The folder already holds a file, and the failed export must leave it in place.
        QTest::newRow("a folder of that name") << folder.filePath(QStringLiteral("taken.7z"))
                                               << folder.filePath(QStringLiteral("taken.7z"));
    }

    void exportToAFileThatCannotBeCreated()
    {
        QFETCH(QString, archivePath);
        QFETCH(QString, existingFolder);
        QVERIFY(writeFile(logFilePath, randomLog(10, 1)));
        // Makes plain.txt an ordinary file, so "below a file" has a file where a folder would be
        // needed.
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
        // With no folder in the way, no archive file may be left at the path.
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
        // The data case uses two large logs. The close case uses one small log and a limit one
        // byte below the archive's full size.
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
            // A first export without a limit measures the archive's full size. It is then removed
            // before the limited run.
            Engine engine;
            engine.exportLogs(QUrl::fromLocalFile(archivePath));
            const qint64 size = QFileInfo(archivePath).size();
            QVERIFY(size > 0);
            QVERIFY(QFile::remove(archivePath));
            // One byte below that size, so everything but the final byte can be written.
            limit = rlim_t(size - 1);
        }

        LogCapture log;
        {
            // The limit applies only while this scope lasts. It is restored before the checks, so
            // the test's own files are not cut short.
            FileSizeLimit fileSizeLimit(limit);
            Engine engine;
            engine.exportLogs(QUrl::fromLocalFile(archivePath));
        }
        QVERIFY2(log.contains(QtCriticalMsg, failure), qPrintable(log.texts().join('\n')));
        // Exactly one critical message: the failure is reported once.
        QCOMPARE(log.texts(QtCriticalMsg).size(), 1);
        // The partial archive is removed after the failure.
        QVERIFY(!QFileInfo::exists(archivePath));
    }

    // A device is no archive to remove when writing to it fails.
    void exportToAFullDevice()
    {
        // Skipped on systems without the device.
        if (!QFileInfo::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full here");
        QVERIFY(writeFile(logFilePath, randomLog(10, 1)));
        LogCapture log;
        Engine engine;
        // Writes to this device fail for lack of space, so the failure shows when the archive is
        // written out at close.
        engine.exportLogs(QUrl::fromLocalFile(QStringLiteral("/dev/full")));
        QVERIFY(log.contains(QtCriticalMsg,
                             QStringLiteral("exportLogs - archive_write_close failed:")));
        // The path of a failed write is removed afterwards, and this check fails if that removal
        // takes the device itself.
        QVERIFY(QFileInfo::exists(QStringLiteral("/dev/full")));
    }
};

BREVANE_GUI_TEST_MAIN(TestEngineLogs)
#include "tst_enginelogs.moc"
