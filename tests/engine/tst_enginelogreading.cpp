// The log viewer's reader: the JSON-lines log as text, through Engine::readLogFile and the four
// load slots.
#include "engine.h"
#include "logger.h"
#include "logtestfiles.h"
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
#include <QTest>
#include <QThreadPool>

using namespace tarvo;
using namespace tarvo::testsupport;

namespace {

// The reader's rules in their plainest form, line by line through Qt's JSON and date-time
// parsers: what Engine::readLogFile must give for any log.
QString plainReading(const QByteArray& log, bool errorsOnly)
{
    // Output is built one text line per input line, each ending in '\n', so an empty log gives an
    // empty string, as the "empty file" row expects.
    QString contents;
    // Counts every line read, including those that fail to parse or are dropped by errorsOnly, so
    // each shown line keeps its place in the file; the "errors only keeps the numbering" row
    // expects 3 to 6.
    int lineNumber = 0;
    // QBuffer::readLine splits the bytes as a file device would, keeping each line's '\n'; a last
    // line without one is still returned, as the "no final line end" row needs.
    QBuffer buffer;
    buffer.setData(log);
    buffer.open(QIODevice::ReadOnly);
    while (!buffer.atEnd()) {
        QByteArray line = buffer.readLine();
        // Text mode's line end.
        if (line.endsWith("\r\n"))
            line.remove(line.size() - 2, 1);
        // Incremented before any continue, so failure messages carry the right number too.
        ++lineNumber;
        QJsonParseError parseError;
        // Qt's own parser decides what is valid; its error string goes straight into the text,
        // e.g. a blank line gives "illegal value".
        const QJsonDocument document = QJsonDocument::fromJson(line, &parseError);
        // Parse failures are reported whatever errorsOnly says, which is why both "parse errors"
        // rows share one expected text.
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
        // A missing or non-string level reads as an empty string, so such lines are kept when only
        // errors are wanted.
        QString level = object.value(QLatin1String("level")).toString();
        // Only the exact names are dropped: "Info" or "debug " with a trailing space stay.
        if (errorsOnly && (level == QLatin1String("debug") || level == QLatin1String("info")))
            continue;
        // Renamed after the filter, so a critical line is always kept and shown as "error" padded
        // to seven columns.
        if (level == QLatin1String("critical"))
            level = QStringLiteral("error");
        // An invalid time leaves the column empty: "yesterday" gives "1" padded to four, a space,
        // nothing, a space, then "warning x", i.e. "1     warning x".
        const QDateTime time = Logger::parseTime(object.value(QLatin1String("time")).toString());
        // leftJustified pads but never truncates, so longer levels and line numbers past 9999
        // widen their column. The multi-argument arg() substitutes in one pass, so "%1 %2 100%"
        // inside a message is left as it is.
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
    // Blocks until every task in the global pool has finished, then event processing delivers the
    // notices those tasks queued.
    QThreadPool::globalInstance()->waitForDone();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

} // namespace

// Each case writes a log file first and then either calls the static Engine::readLogFile directly
// or goes through a load slot and watches logContents.
class TestEngineLogReading : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    // The current daemon log; the previous one is the same path with ".1" appended.
    QString daemonLog;

private slots:
    // Runs once; every test writes its files under this temporary folder.
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        daemonLog = appDirPath() + QStringLiteral("/tarvo.log");
    }

    // Runs before every test function, so each one starts from what startWithoutLogs sets up for
    // this folder and daemon log path.
    void init() { startWithoutLogs(folder, daemonLog); }

    // Each row gives raw file bytes, the errors-only flag and the exact text readLogFile must
    // return.
    void readLogFile_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("errorsOnly");
        QTest::addColumn<QString>("expected");

        // One line per level with distinct milliseconds, so any dropped or reordered line shows in
        // the comparison.
        const QByteArray levels = line("debug", "2024-03-05T14:07:09+01:00.001", "d") +
            line("info", "2024-03-05T14:07:09+01:00.002", "i") +
            line("warning", "2024-03-05T14:07:09+01:00.003", "w") +
            line("critical", "2024-03-05T14:07:09+01:00.004", "c") +
            line("fatal", "2024-03-05T14:07:09+01:00.005", "f") +
            line("trace", "2024-03-05T14:07:09+01:00.006", "t");
        // The layout: line number padded to four, space, time, space, level padded to seven,
        // space, message.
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

        // Six debug lines and then an info line, so the seventh line's number and level land in
        // the right columns.
        QByteArray seven;
        QString sevenText;
        for (int i = 1; i <= 6; ++i) {
            seven += line("debug", "2024-03-05T14:07:09+00:00.000", "before");
            sevenText += QStringLiteral("%1    2024-03-05 14:07:09.000 debug   before\n").arg(i);
        }
        seven += line("info", "2024-12-31T23:59:58+00:00.999", "seventh");
        sevenText += QStringLiteral("7    2024-12-31 23:59:58.999 info    seventh\n");
        QTest::newRow("line 7 of level info") << seven << false << sevenText;

        // Each time is shown in the offset it carries, not converted: 14:07:09 at -04:30 still
        // reads 14:07:09.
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
        QTest::newRow("unreadable time")
            << line("warning", "yesterday", "x") << false << QStringLiteral("1     warning x\n");

        // A blank line, plain text, a JSON array, one good critical line and a cut-off object with
        // no line end; each failure is numbered where it sits.
        const QByteArray broken = QByteArray("\n") + "plain text\n" + "[1,2]\n" +
            line("critical", "2024-03-05T14:07:09+01:00.004", "kept") + "{\"level\":\"info\",\"ti";
        const QString brokenText =
            QStringLiteral("Failed to parse JSON at line 1: illegal value\n"
                           "Failed to parse JSON at line 2: illegal value\n"
                           "Failed to parse JSON at line 3: the line is not a valid JSON object\n"
                           "4    2024-03-05 14:07:09.004 error   kept\n"
                           "Failed to parse JSON at line 5: unterminated string\n");
        QTest::newRow("parse errors") << broken << false << brokenText;
        // Same expected text with errorsOnly, because failure lines are never filtered and the
        // good line is critical.
        QTest::newRow("parse errors, errors only") << broken << true << brokenText;

        // Lines ending in "\r\n" must read like lines ending in "\n".
        QTest::newRow("CRLF line ends")
            << QByteArray(line("warning", "2024-03-05T14:07:09+01:00.001", "one"))
                    .replace("\n", "\r\n") +
                QByteArray(line("info", "2024-03-05T14:07:09+01:00.002", "two"))
                    .replace("\n", "\r\n")
            << false
            << QStringLiteral("1    2024-03-05 14:07:09.001 warning one\n"
                              "2    2024-03-05 14:07:09.002 info    two\n");
        QTest::newRow("placeholders in messages stay")
            << line("warning", "2024-03-05T14:07:09+01:00.001", "%1 %2 100%") << false
            << QStringLiteral("1    2024-03-05 14:07:09.001 warning %1 %2 100%\n");
        // No bytes and no lines give an empty result.
        QTest::newRow("empty file") << QByteArray() << false << QString();
    }

    // readLogFile is static, so no Engine object is needed for these rows.
    void readLogFile()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, errorsOnly);
        QFETCH(QString, expected);
        QVERIFY(writeFile(logFilePath, contents));
        QCOMPARE(Engine::readLogFile(logFilePath, errorsOnly), expected);
    }

    // Lines at the edges of the logger's own form, each read as the plain rules read it.
    void readLogFileAsTheParsersRead_data()
    {
        // These rows have no fixed expected text; plainReading computes it, so readLogFile must
        // agree with Qt's JSON and date parsers at every edge.
        QTest::addColumn<QByteArray>("contents");
        const QByteArray t = "2024-03-05T14:07:09+01:00.001";
        // Adds one row with the given name and bytes.
        const auto row = [](const char* name, const QByteArray& contents) {
            QTest::newRow(name) << contents;
        };
        row("escapes", line("info", t, R"(q\" b\\ s\/ \b\f\n\r\t end)"));
        row("unicode escape", line("info", t, R"(\u00e9 \ud83d\ude00 \u0000 \ud800 lone)"));
        row("unknown escape", line("info", t, R"(\x41 \a)"));
        // The only line ends in a lone backslash inside the string and has no line end.
        row("escape at the end", QByteArray(R"({"level":"info","time":"x","message":"\)"));
        row("escaped level", line(R"(crit\u0069cal)", t, "m") + line(R"(de\/bug)", t, "m"));
        row("escaped quote in level", line(R"(in\"fo)", t, "m"));
        row("non-ASCII", line("warning", t, "Пётр 张伟 ✓ 😀 \xef\xbb\xbf bom"));
        row("non-ASCII level", line("Ошибка", t, "m") + line("日志级别很长", t, "m"));
        // Malformed UTF-8 in several forms; whatever Qt's parser makes of each is what readLogFile
        // must give.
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
        // Carriage returns inside a message and before a final "\r\n": only that last pair is
        // turned into a plain line end.
        row("raw carriage return", line("info", t, "a\rb") + "{\"level\":\"info\"}\r\r\n");
        // Spaces and a tab after the object, then CRLF.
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
        // Messages of 300000 bytes and of 3 << 20 = 3145728 bytes, the second beyond any reading
        // buffer.
        row("a long line", line("warning", t, QByteArray(300000, 'x')));
        row("a line longer than any buffer", line("warning", t, QByteArray(3 << 20, 'y')));
        row("levels",
            line("critical", t, "a") + line("fatal", t, "b") + line("warningx", t, "c") +
                line("criticalx", t, "d") + line("Critical", t, "e"));

        // Each line's message is its own time string, so a mismatch names the time at fault;
        // invalid fields, odd offsets, fraction widths, other separators, full-width digits and
        // leap days are covered.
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

    // Each row is checked with and without errorsOnly.
    void readLogFileAsTheParsersRead()
    {
        QFETCH(QByteArray, contents);
        QVERIFY(writeFile(logFilePath, contents));
        for (const bool errorsOnly : {false, true})
            QCOMPARE(Engine::readLogFile(logFilePath, errorsOnly),
                     plainReading(contents, errorsOnly));
    }

    // Logger lines damaged at random places read as the plain rules read them.
    void readLogFileOfDamagedLines()
    {
        // A fixed seed, so the same damage is made on every run.
        QRandomGenerator random(20240305);
        // sizeof counts the terminating NUL, so bounded(sizeof - 1) picks only the listed bytes.
        static const char replacements[] = "\"\\{}:,\n\r\t /\x01\x80\xc3\xa9\xff"
                                           "0u";
        const QByteArray valid = randomLog(400, 7);
        QByteArray damaged = valid;
        // 400 edits, each replacing, inserting or removing one byte at a random position; the
        // position's bound is taken from the current size each time, since inserts and removals
        // change it.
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
        // The undamaged log runs through the same check as a control.
        for (const QByteArray& log : {valid, damaged}) {
            QVERIFY(writeFile(logFilePath, log));
            for (const bool errorsOnly : {false, true}) {
                const QStringList read =
                    Engine::readLogFile(logFilePath, errorsOnly).split(QLatin1Char('\n'));
                const QStringList expected = plainReading(log, errorsOnly).split(QLatin1Char('\n'));
                // Compares line by line first, so a failure names the first differing line rather
                // than only the counts.
                for (int i = 0; i < qMin(read.size(), expected.size()); ++i)
                    QCOMPARE(read.at(i), expected.at(i));
                QCOMPARE(read.size(), expected.size());
            }
        }
    }

    // What the logger writes reads back unchanged, whatever the message holds.
    void loggerRoundTrip()
    {
        // Logger's pattern is set before logging and Qt's default restored afterwards, so later
        // tests see Qt's usual formatting.
        qSetMessagePattern(Logger::messagePattern());
        Logger::instance().init(QStringLiteral("brevane_utility"));
        // Non-ASCII text, a quote, a backslash and "%1", each of which must survive JSON escaping
        // and reading back.
        const QString message = QStringLiteral("Grüße – 日本語 ✓ \"quoted\" back\\slash %1");
        qWarning().noquote() << message;
        qCritical().noquote() << "second";
        // Closed before reading, so the file holds both lines.
        Logger::instance().close();
        // Qt's default pattern again.
        qSetMessagePattern(QStringLiteral("%{if-category}%{category}: %{endif}%{message}"));

        // With errorsOnly both the warning and the critical line pass; the critical one shows as
        // "error".
        const QString text = Engine::readLogFile(logFilePath, true);
        const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        // "1    " is the number padded to four plus the separating space.
        QVERIFY2(lines.at(0).startsWith(QLatin1String("1    ")), qPrintable(lines.at(0)));
        QVERIFY(lines.at(0).endsWith(QStringLiteral(" warning ") + message));
        QVERIFY(lines.at(1).startsWith(QLatin1String("2    ")));
        QVERIFY(lines.at(1).endsWith(QLatin1String(" error   second")));
        // The time is shown as it was written, local time here.
        const QString shown = lines.at(0).mid(5, 23);
        QVERIFY(QDateTime::fromString(shown, QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).isValid());
    }

    // No waiting before the check: a missing file is answered inside the call, with exactly one
    // signal.
    void missingLogAnswersAtOnce()
    {
        Engine engine;
        QSignalSpy contents(&engine, &Engine::logContents);
        engine.loadAppLog(false);
        QCOMPARE(contents.count(), 1);
        QCOMPARE(contents.at(0).at(0).toString(), QStringLiteral("Log file not found"));
    }

    // A folder at the log's path exists yet fails to open, so the failure comes from opening, not
    // from a missing file.
    void unreadableLog()
    {
        // A folder exists but cannot be opened as a file (also for root).
        QVERIFY(QDir().mkpath(logFilePath));
        Engine engine;
        QSignalSpy contents(&engine, &Engine::logContents);
        engine.loadAppLog(false);
        // Unlike the missing log, this answer can come later, so the count is polled for up to a
        // minute.
        QTRY_COMPARE_WITH_TIMEOUT(contents.count(), 1, 60000);
        const QString text = contents.at(0).at(0).toString();
        QVERIFY2(text.startsWith(QStringLiteral("Failed to open %1 (").arg(logFilePath)),
                 qPrintable(text));
        QVERIFY(text.endsWith(QLatin1Char(')')));
    }

    // Each log gets its own message, so a slot reading the wrong file is caught.
    void eachSlotReadsItsLog()
    {
        QVERIFY(writeFile(logFilePath, line("warning", "2024-03-05T14:07:09+01:00.001", "app")));
        QVERIFY(
            writeFile(prevLogFilePath, line("warning", "2024-03-05T14:07:09+01:00.001", "prev")));
        QVERIFY(writeFile(daemonLog, line("warning", "2024-03-05T14:07:09+01:00.001", "daemon")));
        QVERIFY(writeFile(daemonLog + QStringLiteral(".1"),
                          line("warning", "2024-03-05T14:07:09+01:00.001", "daemon-prev")));

        Engine engine;
        QSignalSpy contents(&engine, &Engine::logContents);
        const QList<std::pair<void (Engine::*)(bool), QString>> loaders = {
            {&Engine::loadAppLog, QStringLiteral("app")},
            {&Engine::loadPrevAppLog, QStringLiteral("prev")},
            {&Engine::loadTarvoLog, QStringLiteral("daemon")},
            {&Engine::loadPrevTarvoLog, QStringLiteral("daemon-prev")}};
        for (const auto& [load, message] : loaders) {
            // Cleared before every load, so each count reflects that load alone.
            contents.clear();
            (engine.*load)(true);
            QTRY_COMPARE_WITH_TIMEOUT(contents.count(), 1, 60000);
            QCOMPARE(contents.at(0).at(0).toString(),
                     QStringLiteral("1    2024-03-05 14:07:09.001 warning ") + message +
                         QLatin1Char('\n'));
        }
    }

    // Only the latest load's result may reach logContents; a slower earlier read must be dropped.
    void secondLoadWins()
    {
        // The first log is large, so its task is still running when the second load starts.
        QByteArray big;
        // 20000 lines make the first read slow enough to still be running when the second load
        // starts.
        for (int i = 0; i < 20000; ++i)
            big += line("warning", "2024-03-05T14:07:09+01:00.001", "first log");
        QVERIFY(writeFile(logFilePath, big));
        QVERIFY(
            writeFile(prevLogFilePath, line("warning", "2024-03-05T14:07:09+01:00.001", "second")));

        Engine engine;
        QSignalSpy contents(&engine, &Engine::logContents);
        // Two loads back to back; only the prev log's text may arrive.
        engine.loadAppLog(false);
        engine.loadPrevAppLog(false);
        QTRY_COMPARE_WITH_TIMEOUT(contents.count(), 1, 60000);
        // The first task's notice is delivered here too, and the count must still be one.
        settleReads();
        QCOMPARE(contents.count(), 1);
        QCOMPARE(contents.at(0).at(0).toString(),
                 QStringLiteral("1    2024-03-05 14:07:09.001 warning second\n"));

        // The same again after the first task has finished but before its notice arrived.
        contents.clear();
        // waitForDone lets the first task finish, but without event processing its notice stays
        // queued until after the second load has started.
        engine.loadAppLog(false);
        QThreadPool::globalInstance()->waitForDone();
        engine.loadPrevAppLog(true);
        QTRY_COMPARE_WITH_TIMEOUT(contents.count(), 1, 60000);
        settleReads();
        QCOMPARE(contents.count(), 1);
        QCOMPARE(contents.at(0).at(0).toString(),
                 QStringLiteral("1    2024-03-05 14:07:09.001 warning second\n"));
    }
};

BREVANE_GUI_TEST_MAIN(TestEngineLogReading)
#include "tst_enginelogreading.moc"
