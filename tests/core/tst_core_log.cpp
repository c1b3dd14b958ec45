// The JSON-lines log: drop rules, escaping, the time member, rotation, threads and shut-down.
#include "files.h"
#include "commandlineoptions.h"
#include "logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QSet>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimeZone>

#include <memory>
#include <vector>

using tarvo::testsupport::readFile;

namespace {

// Stands for the handler installed before the log's (Qt's default one in the utility): records
// the line it would print, formatted through the pattern as the default handler does it, and
// whether logMutex was free at that moment (the log must call it outside its lock).
struct Captured
{
    // The level the message arrived with; dropRules compares it with the row's type.
    QtMsgType type;
    QByteArray line;
    // True when tryLock succeeded inside the handler, that is, no thread held logMutex at that
    // moment.
    bool logMutexFree;

    // The "message" member of the line; a null string when the line is no JSON object.
    QString message() const
    {
        // fromJson yields a null document on a parse error, which is not an object, so a broken
        // line gives a null QString.
        const QJsonDocument document = QJsonDocument::fromJson(line);
        if (!document.isObject())
            return QString();
        return document.object().value(QLatin1String("message")).toString();
    }
};
// Guards captured, because threadsNeverInterleave and afterCloseNothingWrittenAndNoWait reach the
// handler from other threads.
QMutex capturedMutex;
// Every line handed on to the previous handler, in arrival order; openLog and the tests that
// install captureHandler themselves clear it first.
QList<Captured> captured;

// logMutex is probed before capturedMutex is taken, so the result shows the log's lock state at
// the moment of the call; it is unlocked at once so the probe never holds the log up.
void captureHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const bool free = logMutex.tryLock();
    if (free)
        logMutex.unlock();
    // Formats through the pattern set in initTestCase, Logger::messagePattern(), so dropRules can
    // compare this line byte for byte with the one in the file.
    const QByteArray line = qFormatLogMessage(type, context, text).toUtf8();
    QMutexLocker lock(&capturedMutex);
    captured.append({type, line, free});
}

// A default QMessageLogger carries no category, file or line; any type other than debug, info or
// warning goes out as critical, so a QtFatalMsg row would never abort the test.
void logAs(QtMsgType type, const QString& text)
{
    // "%s" keeps the text exactly as given (QDebug would drop a trailing space).
    const QByteArray utf8 = text.toUtf8();
    QMessageLogger logger;
    switch (type) {
    case QtDebugMsg:
        logger.debug("%s", utf8.constData());
        break;
    case QtInfoMsg:
        logger.info("%s", utf8.constData());
        break;
    case QtWarningMsg:
        logger.warning("%s", utf8.constData());
        break;
    default:
        logger.critical("%s", utf8.constData());
        break;
    }
}

// Splits at "\n"; every line must be ended by one.
QList<QByteArray> lines(const QByteArray& data)
{
    // split keeps an empty last element after a final "\n": "a\nb\n" gives ["a", "b", ""], and
    // removing it leaves 2 lines; empty data gives [""], which becomes 0 lines, and a last line
    // without "\n" is kept.
    QList<QByteArray> result = data.split('\n');
    if (!result.isEmpty() && result.last().isEmpty())
        result.removeLast();
    return result;
}

} // namespace

// Each test runs between init and cleanup, which give it its own data folder and put back the
// handler, verbose and TZ.
class LogTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dropRules_data();
    void dropRules();
    void oneLinePerMessage_data();
    void oneLinePerMessage();
    void timeMember_data();
    void timeMember();
    void timeOfWrittenLine_data();
    void timeOfWrittenLine();
    void parseTimeRejects_data();
    void parseTimeRejects();
    void rotation();
    void fileCannotBeOpened();
    void threadsNeverInterleave();
    void afterCloseNothingWrittenAndNoWait();
    void linesBeforeTheFileIsOpen();
    void filterRules();

private:
    // Replaced in each init, which deletes the previous temporary folder, so every test starts
    // with no log file and no previous log.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The handler QTest had installed when init ran; cleanup reinstalls it after the log has
    // installed its own.
    QtMessageHandler m_testHandler = nullptr;
    // TZ as found at start; qgetenv returns a null QByteArray when it is unset, so cleanup can
    // tell unset apart from empty.
    QByteArray m_tz;
    QString logPath() const
    {
        // Under the temporary XDG_DATA_HOME from init, with the organization and application names
        // from initTestCase as folders.
        return m_dir->path() + QStringLiteral("/Brevane/Brevane Utility App/brevane_utility.log");
    }
    // captureHandler is installed before init, so it is the handler the log finds in place and
    // passes messages on to.
    void openLog()
    {
        captured.clear();
        qInstallMessageHandler(captureHandler);
        Logger::instance().init(QStringLiteral("brevane_utility"));
    }
};

void LogTest::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Brevane"));
    QCoreApplication::setApplicationName(QStringLiteral("Brevane Utility App"));
    // Set once for the process, so the default formatting in captureHandler and the log produce
    // the same line.
    qSetMessagePattern(Logger::messagePattern());
    m_tz = qgetenv("TZ");
}

void LogTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Points the data location at this test's temporary folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir->path()));
    // dropRules sets verbose per row, so each test starts from false.
    CommandLineOptions::verbose = false;
    // qInstallMessageHandler returns the handler it replaces; installing nullptr and then putting
    // that one back reads the current handler without changing it.
    m_testHandler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(m_testHandler);
}

void LogTest::cleanup()
{
    // Closed first, so the next test's openLog starts from a fresh init.
    Logger::instance().close();
    qInstallMessageHandler(m_testHandler);
    CommandLineOptions::verbose = false;
    // timeOfWrittenLine changes TZ; it is restored, or removed if it was unset before.
    if (m_tz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", m_tz);
}

void LogTest::dropRules_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("verbose");
    // Rows with an empty level expect neither a file line nor a handed-on line for the message.
    QTest::addColumn<QString>("level"); // empty: dropped, neither written nor passed on

    // Debug is written only with verbose; empty text is dropped even with verbose.
    QTest::newRow("debug without verbose") << int(QtDebugMsg) << "probe" << false << QString();
    QTest::newRow("debug with verbose") << int(QtDebugMsg) << "probe" << true << "debug";
    QTest::newRow("info") << int(QtInfoMsg) << "probe" << false << "info";
    QTest::newRow("warning") << int(QtWarningMsg) << "probe" << false << "warning";
    QTest::newRow("critical") << int(QtCriticalMsg) << "probe" << false << "critical";
    QTest::newRow("empty") << int(QtWarningMsg) << "" << true << QString();
    // The fragment drops a message wherever it appears in the text and whatever its level.
    QTest::newRow("OpenType fragment")
        << int(QtWarningMsg) << "qt.text.font: OpenType support missing for \"Foo\", script 11"
        << true << QString();
    // Found as a substring at the end of the text and at info level.
    QTest::newRow("OpenType fragment at the end")
        << int(QtInfoMsg) << "xOpenType support missing for" << false << QString();
    // These three rows show the match is case-sensitive and needs the whole fragment: one letter
    // short, and the message is kept.
    QTest::newRow("fragment in lower case")
        << int(QtWarningMsg) << "opentype support missing for \"Foo\"" << false << "warning";
    QTest::newRow("fragment in other case")
        << int(QtWarningMsg) << "OpenType Support Missing For \"Foo\"" << false << "warning";
    QTest::newRow("fragment cut short")
        << int(QtWarningMsg) << "OpenType support missing fo" << false << "warning";
}

void LogTest::dropRules()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(bool, verbose);
    QFETCH(QString, level);

    CommandLineOptions::verbose = verbose;
    openLog();
    logAs(QtMsgType(type), text);
    // The marker is always kept, so a dropped row still proves the log was open and writing: the
    // file then holds just this one line.
    logAs(QtInfoMsg, QStringLiteral("marker"));

    const QList<QByteArray> written = lines(readFile(logPath()));
    QList<Captured> passed;
    {
        QMutexLocker lock(&capturedMutex);
        passed = captured;
    }
    // Dropped: only the marker reached the file and the previous handler.
    if (level.isEmpty()) {
        QCOMPARE(written.size(), 1);
        QCOMPARE(passed.size(), 1);
        QCOMPARE(passed.at(0).message(), QStringLiteral("marker"));
        return;
    }
    QCOMPARE(written.size(), 2);
    const QJsonObject object = QJsonDocument::fromJson(written.at(0)).object();
    QCOMPARE(object.value(QLatin1String("level")).toString(), level);
    QCOMPARE(object.value(QLatin1String("message")).toString(), text);
    QCOMPARE(passed.size(), 2);
    QCOMPARE(int(passed.at(0).type), type);
    // What the previous handler prints is the very line in the file.
    QCOMPARE(passed.at(0).line, written.at(0));
    QCOMPARE(passed.at(1).line, written.at(1));
    // Only the first message is checked, and no other thread writes here, so the lock cannot be
    // held by anyone else.
    QVERIFY2(passed.at(0).logMutexFree, "the previous handler was called under logMutex");
}

// Texts that could break one JSON object per line: quotes, backslashes, line breaks, C0 controls
// and DEL, text shaped like JSON or like pattern placeholders, non-ASCII text, a character needing
// a surrogate pair, and Unicode line separators.
void LogTest::oneLinePerMessage_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("quotes") << "say \"hi\" and 'bye'";
    QTest::newRow("backslashes") << "C:\\Program Files\\Brevane\\ \\\\server\\share\\";
    QTest::newRow("line feed") << "first\nsecond\n";
    QTest::newRow("carriage return line feed") << "first\r\nsecond\r\n";
    QTest::newRow("lone carriage return") << "first\rsecond";
    // The literal is split because "\x01c" would read as one hex escape taking the c; likewise
    // "\x1f" and d.
    QTest::newRow("tab and controls") << QStringLiteral("a\tb\x01"
                                                        "c\x1f"
                                                        "d\x7f");
    QTest::newRow("looks like JSON") << "\"},{\"level\":\"fatal\",\"message\":\"{";
    QTest::newRow("looks like a pattern") << "%{type} %{time} %{message} %1 %s";
    QTest::newRow("trailing space") << "ends in a space ";
    QTest::newRow("German") << QStringLiteral("Gr\u00fc\u00dfe aus K\u00f6ln");
    QTest::newRow("Chinese") << QStringLiteral("\u914d\u7f6e DNS \u5931\u8d25");
    QTest::newRow("Arabic") << QStringLiteral(
        "\u062e\u0637\u0623 \u0641\u064a \u0627\u0644\u0627\u062a\u0635\u0627\u0644");
    QTest::newRow("emoji outside the BMP") << QStringLiteral("ok \U0001F600 done");
    QTest::newRow("line and paragraph separators") << QStringLiteral("a\u2028b\u2029c\u0085d");
}

void LogTest::oneLinePerMessage()
{
    QFETCH(QString, text);
    openLog();
    logAs(QtWarningMsg, text);
    // Closed before reading, so everything written is in the file.
    Logger::instance().close();

    const QByteArray data = readFile(logPath());
    QVERIFY(data.endsWith('\n'));
    // A carriage return in the text must be escaped, never written raw.
    QVERIFY2(!data.contains('\r'), "raw carriage return in the file");
    // Exactly one "\n", so the whole message, line feeds included, is on one line.
    QCOMPARE(data.count('\n'), 1);

    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoder keeps state, so hasError reports any invalid UTF-8 sequence met while decoding.
    const QString decoded = utf8(data);
    QVERIFY2(!utf8.hasError(), "the line is not valid UTF-8");

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QVERIFY(document.isObject());
    const QJsonObject object = document.object();
    // Exactly three members: level, time and message.
    QCOMPARE(object.keys().size(), 3);
    QCOMPARE(object.value(QLatin1String("message")).toString(), text);
    QCOMPARE(object.value(QLatin1String("level")).toString(), QStringLiteral("warning"));
    // Members in the order level, time, message.
    QVERIFY2(decoded.startsWith(QLatin1String("{\"level\":\"warning\",\"time\":\"")),
             qPrintable(decoded));
    // The positions in the raw text prove the order, which a QJsonObject does not keep.
    const int time = decoded.indexOf(QLatin1String("\"time\":"));
    const int message = decoded.indexOf(QLatin1String("\"message\":"));
    QVERIFY(time > 0 && message > time);
}

void LogTest::timeMember_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("text");
    // The milliseconds follow the offset rather than the seconds: 42 ms at offset 0 gives
    // "07:05:03+00:00.042".
    QTest::newRow("UTC") << 0 << "2024-03-09T07:05:03+00:00.042";
    QTest::newRow("+01:00") << 3600 << "2024-03-09T07:05:03+01:00.042";
    // Offsets are in seconds: -16200 is -4.5 hours, printed "-04:30"; 19800 is "+05:30" and 50400
    // is "+14:00".
    QTest::newRow("-04:30") << -16200 << "2024-03-09T07:05:03-04:30.042";
    QTest::newRow("+05:30") << 19800 << "2024-03-09T07:05:03+05:30.042";
    QTest::newRow("+14:00") << 50400 << "2024-03-09T07:05:03+14:00.042";
}

void LogTest::timeMember()
{
    QFETCH(int, offset);
    QFETCH(QString, text);
    // QTimeZone(int) is a fixed offset from UTC in seconds.
    const QDateTime time(QDate(2024, 3, 9), QTime(7, 5, 3, 42), QTimeZone(offset));

    QCOMPARE(Logger::formatTime(time), text);
    const QDateTime parsed = Logger::parseTime(text);
    QVERIFY(parsed.isValid());
    // QDateTime equality compares the instant only; the next check proves the offset was kept as
    // well.
    QCOMPARE(parsed, time);
    QCOMPARE(parsed.offsetFromUtc(), offset);
    // Read back in the offset the line carries, as it was written.
    QCOMPARE(parsed.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")),
             QStringLiteral("2024-03-09 07:05:03.042"));
}

void LogTest::timeOfWrittenLine_data()
{
    QTest::addColumn<QByteArray>("tz");
    QTest::addColumn<QString>("offset");
    // POSIX TZ strings count west of UTC as positive, so "XXX-1" is UTC+01:00 and "NST+4:30" is
    // UTC-04:30.
    QTest::newRow("UTC") << QByteArray("UTC0") << "+00:00";
    QTest::newRow("+01:00") << QByteArray("XXX-1") << "+01:00";
    QTest::newRow("-04:30") << QByteArray("NST+4:30") << "-04:30";
    QTest::newRow("+05:30") << QByteArray("IST-5:30") << "+05:30";
}

void LogTest::timeOfWrittenLine()
{
    QFETCH(QByteArray, tz);
    QFETCH(QString, offset);
    // Set before the log opens and writes; cleanup restores it.
    qputenv("TZ", tz);

    openLog();
    // The written time must fall between these two readings of the clock.
    const QDateTime before = QDateTime::currentDateTime();
    logAs(QtInfoMsg, QStringLiteral("tick"));
    const QDateTime after = QDateTime::currentDateTime();

    const QJsonObject object = QJsonDocument::fromJson(readFile(logPath())).object();
    const QString text = object.value(QLatin1String("time")).toString();
    // "2024-03-09T07:05:03" is 19 characters, the offset takes the next 6, and ".042" makes 29 in
    // all.
    QCOMPARE(text.mid(19, 6), offset);
    QCOMPARE(text.size(), 29);
    const QDateTime written = Logger::parseTime(text);
    QVERIFY2(written.isValid(), qPrintable(text));
    QVERIFY(written >= before.addMSecs(-1) && written <= after);
}

// Each row differs from the accepted form in one way.
void LogTest::parseTimeRejects_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("no offset") << "2024-03-09T07:05:03.042";
    QTest::newRow("no milliseconds") << "2024-03-09T07:05:03+01:00";
    QTest::newRow("ISO order") << "2024-03-09T07:05:03.042+01:00";
    QTest::newRow("zone abbreviation of a 6.4 ttt") << "2024-03-09T07:05:03CETCETCET.042";
    QTest::newRow("offset without colon") << "2024-03-09T07:05:03+0100.042";
    // February 30 does not exist, though every field has the right shape.
    QTest::newRow("no such day") << "2024-02-30T07:05:03+01:00.042";
    // A trailing space fails: the whole string must match.
    QTest::newRow("trailing text") << "2024-03-09T07:05:03+01:00.042 ";
}

void LogTest::parseTimeRejects()
{
    QFETCH(QString, text);
    QVERIFY(!Logger::parseTime(text).isValid());
}

void LogTest::rotation()
{
    const QString folder = QFileInfo(logPath()).path();
    const QString prev = folder + QStringLiteral("/brevane_utility_prev.log");

    // No log yet: an existing previous log stays as it is.
    QVERIFY(QDir().mkpath(folder));
    {
        QFile old(prev);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("kept\n");
    }
    openLog();
    // The paths the log records on init.
    QCOMPARE(logFilePath, logPath());
    QCOMPARE(prevLogFilePath, prev);
    QCOMPARE(readFile(prev), QByteArray("kept\n"));
    logAs(QtInfoMsg, QStringLiteral("first run"));
    Logger::instance().close();
    const QByteArray firstRun = readFile(logPath());
    QCOMPARE(lines(firstRun).size(), 1);

    // The next start copies the log to the previous one and starts empty.
    openLog();
    QCOMPARE(readFile(prev), firstRun);
    // After rotation the log is empty until the first message.
    QCOMPARE(readFile(logPath()), QByteArray());
    logAs(QtInfoMsg, QStringLiteral("second run"));
    // Read while the log is still open: each message is already in the file.
    const QByteArray secondRun = readFile(logPath());
    QVERIFY(secondRun.contains("second run"));
    QVERIFY(!secondRun.contains("first run"));
}

void LogTest::fileCannotBeOpened()
{
    // A folder where the log should be: no handler is installed, messages only go on.
    QVERIFY(QDir().mkpath(logPath()));
    captured.clear();
    qInstallMessageHandler(captureHandler);
    Logger::instance().init(QStringLiteral("brevane_utility"));
    // Installing again returns the current handler; getting captureHandler back shows init left it
    // in place.
    const QtMessageHandler installed = qInstallMessageHandler(captureHandler);
    QVERIFY(installed == QtMessageHandler(captureHandler));
    logAs(QtInfoMsg, QStringLiteral("still shown"));
    // The message went straight to the previous handler, just once.
    QCOMPARE(captured.size(), 1);
    QVERIFY(QFileInfo(logPath()).isDir());
}

void LogTest::threadsNeverInterleave()
{
    constexpr int kThreads = 4;
    constexpr int kLines = 2000;
    openLog();

    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back(QThread::create([t] {
            // Long, escaped, multi-byte lines make a torn write visible.
            const QString padding = QStringLiteral("\"\\\u00e4\u914d\n").repeated(40);
            for (int i = 0; i < kLines; ++i)
                logAs(QtWarningMsg, QStringLiteral("%1 %2 %3").arg(t).arg(i).arg(padding));
        }));
    }
    // All threads are created before any starts, so they run against each other as much as
    // possible.
    for (auto& thread : threads)
        thread->start();
    for (auto& thread : threads)
        QVERIFY(thread->wait());
    Logger::instance().close();

    const QList<QByteArray> written = lines(readFile(logPath()));
    QCOMPARE(written.size(), kThreads * kLines);
    // next[t] is the index expected next from thread t.
    QList<int> next(kThreads, 0);
    for (const QByteArray& line : written) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        QVERIFY2(error.error == QJsonParseError::NoError && document.isObject(), line.left(200));
        const QStringList parts =
            document.object().value(QLatin1String("message")).toString().split(QLatin1Char(' '));
        // value() gives an empty string for a missing part, and toInt gives 0.
        const int t = parts.value(0).toInt();
        QVERIFY(t >= 0 && t < kThreads);
        // Each thread's lines arrive complete and in its own order.
        QCOMPARE(parts.value(1).toInt(), next[t]);
        ++next[t];
    }
    // Every message was also handed on once.
    QCOMPARE(captured.size(), kThreads * kLines);
}

void LogTest::afterCloseNothingWrittenAndNoWait()
{
    openLog();
    logAs(QtInfoMsg, QStringLiteral("before close"));
    Logger::instance().close();
    const QByteArray closed = readFile(logPath());

    // While another thread holds logMutex, a late message must neither be written nor wait.
    std::unique_ptr<QThread> late(QThread::create([] { logAs(QtWarningMsg, "late"); }));
    // If the late message tried to take logMutex, its thread would block until this unlock, which
    // comes only after the 30 s wait has failed, so finished would be false.
    logMutex.lock();
    late->start();
    const bool finished = late->wait(QDeadlineTimer(30000));
    logMutex.unlock();
    QVERIFY2(finished, "a message after close waited for logMutex");
    // Waits again in either case, so the thread has ended before it is destroyed.
    late->wait();

    QCOMPARE(readFile(logPath()), closed);
    // "before close" and "late": after close, messages are still handed on.
    QCOMPARE(captured.size(), 2);
    QCOMPARE(captured.at(1).message(), QStringLiteral("late"));
}

// Before the file is open (and in the update-only mode, which never opens it) the lines that
// go on are complete log lines too.
void LogTest::linesBeforeTheFileIsOpen()
{
    captured.clear();
    qInstallMessageHandler(captureHandler);
    // The log's handler without init, so no file is opened.
    Logger::instance().installMessageHandler();
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    QMessageLogger().info() << "App version:" << QStringLiteral("1.5.1.1");
    // The trailing line feed is kept in the message and escaped in the line.
    logAs(QtCriticalMsg, QStringLiteral("tarvo extraction failed: \"x\"\n"));
    // Debug is still dropped, since init left verbose false.
    logAs(QtDebugMsg, QStringLiteral("dropped without verbose"));

    QCOMPARE(captured.size(), 2);
    const QStringList levels{QStringLiteral("info"), QStringLiteral("critical")};
    const QStringList messages{QStringLiteral("App version: \"1.5.1.1\""),
                               QStringLiteral("tarvo extraction failed: \"x\"\n")};
    for (int i = 0; i < 2; ++i) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(captured.at(i).line, &error);
        QVERIFY2(error.error == QJsonParseError::NoError, captured.at(i).line.constData());
        const QJsonObject object = document.object();
        QCOMPARE(object.keys().size(), 3);
        QCOMPARE(object.value(QLatin1String("level")).toString(), levels.at(i));
        QCOMPARE(object.value(QLatin1String("message")).toString(), messages.at(i));
        const QDateTime time = Logger::parseTime(object.value(QLatin1String("time")).toString());
        QVERIFY(time.isValid() && time >= before);
        QVERIFY(captured.at(i).line.startsWith("{\"level\":"));
    }
    // The handler alone never creates the log file.
    QVERIFY(!QFileInfo::exists(logPath()));
}

void LogTest::filterRules()
{
    openLog();
    for (const char* name : {"qt.tlsbackend.ossl", "qt.network.ssl"}) {
        const QLoggingCategory category(name);
        QVERIFY2(!category.isDebugEnabled() && !category.isInfoEnabled() &&
                     !category.isWarningEnabled() && !category.isCriticalEnabled(),
                 name);
    }
    QVERIFY(QLoggingCategory("qt.network.http2").isWarningEnabled());
}

QTEST_GUILESS_MAIN(LogTest)
#include "tst_core_log.moc"
