// The single-instance guard across real processes on the stand-in machine, and its log.
#include "files.h"
#include "support.h"

#include "singleappinstance.h"
#include "utilities.h"

#include <standin/control.h>

#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using tarvo::testsupport::readFile;

namespace {

// Tests tarvo::SingleAppInstance across separate processes and within one process. Its
// createSingleton returns true when another instance already holds the guard and false when the
// caller takes it. OtherInstance starts the helper in guard mode; the helper writes its own
// createSingleton answer to a file and keeps running until that file is removed, so the file
// serves as both report and stop signal. Failure to create the event, forced through the
// event.error knob, also counts as a running instance and adds a line to a guard log under the app
// data folder. The test checks that log's size rule and format.
const QString kHelper = QStringLiteral(PLATFORM_HELPER);
// The exact text that must follow the timestamp in the guard log when the event cannot be created.
const QString kFailureLine
        = QStringLiteral("SingleAppInstance could not create the app singleton event object.");

// initTestCase sets the organization and application names before any test builds this path.
QString guardLogPath()
{
    return tarvo::appDataDirPath() + QStringLiteral("/brevane_singleappinstanceguard.log");
}

// Another instance of the utility: holds the guard until stop() (or its destruction).
class OtherInstance {
public:
    explicit OtherInstance(const QString& answerFile)
        : answer(answerFile)
    {
        // Started without waiting. The helper's answer is read only from the answer file, never
        // from the process output.
        process.start(kHelper, {QStringLiteral("guard"), answer});
    }
    ~OtherInstance() { stop(); }
    // Its own answer, once it has one: "false" when it holds the guard.
    QByteArray waitForAnswer()
    {
        // Polls every 10 ms for up to 3000 rounds, about 30 seconds, before reading the file.
        for (int i = 0; i < 3000 && !QFile::exists(answer); ++i)
            QThread::msleep(10);
        return readFile(answer);
    }
    // Removing the answer file tells the helper to let go and exit. The wait makes sure the guard
    // is released before the caller continues. The destructor calls this again, when the file is
    // already gone.
    void stop()
    {
        QFile::remove(answer);
        process.waitForFinished(30000);
    }

private:
    QString answer;
    QProcess process;
};

} // namespace

class TestGuard : public QObject {
    Q_OBJECT

private slots:
    // Set once, before any test calls appDataDirPath.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Brevane"));
        QCoreApplication::setApplicationName(QStringLiteral("Brevane Utility App"));
        QVERIFY(dir.isValid());
    }
    // Each test starts with event creation working, the app data folder present and no guard log,
    // so any log found later was written by that test.
    void init()
    {
        platform::standin::clearKnob("event.error");
        QDir().mkpath(tarvo::appDataDirPath());
        QFile::remove(guardLogPath());
    }

    void secondProcess();
    void sameProcess();
    void logSizeRule_data();
    void logSizeRule();
    void logWithoutFolder();

private:
    QTemporaryDir dir;
};

// Inside the block the first helper holds the guard, so both this process and a third helper see
// it as taken. Leaving the block destroys and stops every helper, which frees the guard.
void TestGuard::secondProcess()
{
    {
        OtherInstance first(dir.filePath(QStringLiteral("first")));
        QCOMPARE(first.waitForAnswer(), QByteArray("false"));

        tarvo::SingleAppInstance second;
        QVERIFY(second.createSingleton());
        // The refused attempt left the first instance's event in place.
        QVERIFY(second.createSingleton());
        OtherInstance third(dir.filePath(QStringLiteral("third")));
        QCOMPARE(third.waitForAnswer(), QByteArray("true"));
    }
    // The first instance has ended: a new start succeeds, and then holds the guard itself.
    tarvo::SingleAppInstance next;
    // With the first holder gone, this process takes the guard, and a later helper then sees it as
    // taken.
    QVERIFY(!next.createSingleton());
    OtherInstance later(dir.filePath(QStringLiteral("later")));
    QCOMPARE(later.waitForAnswer(), QByteArray("true"));
    // The later helper is stopped first so that only this process still holds the guard. After
    // close, a fresh helper takes the guard itself.
    later.stop();
    next.close();
    OtherInstance afterClose(dir.filePath(QStringLiteral("afterClose")));
    QCOMPARE(afterClose.waitForAnswer(), QByteArray("false"));
    // None of these outcomes is a failure, so nothing is written to the guard log.
    QVERIFY(!QFile::exists(guardLogPath()));
}

// Within one process, a holder asked again still gets false, and after close a new object can take
// the guard again.
void TestGuard::sameProcess()
{
    tarvo::SingleAppInstance guard;
    QVERIFY(!guard.createSingleton());
    QVERIFY(!guard.createSingleton()); // already holds it
    guard.close();
    guard.close(); // closing twice is harmless
    tarvo::SingleAppInstance again;
    QVERIFY(!again.createSingleton());
}

// before is the log size ahead of the failure, with -1 meaning no file. A log of up to 524288
// bytes is appended to; one byte more makes the log start over with only the new line.
void TestGuard::logSizeRule_data()
{
    QTest::addColumn<qint64>("before");
    QTest::addColumn<bool>("keeps");
    QTest::newRow("missing") << qint64(-1) << false;
    QTest::newRow("empty") << qint64(0) << true;
    QTest::newRow("524288 bytes grows") << qint64(524288) << true;
    QTest::newRow("524289 bytes starts over") << qint64(524289) << false;
    QTest::newRow("larger starts over") << qint64(600000) << false;
}

void TestGuard::logSizeRule()
{
    QFETCH(qint64, before);
    QFETCH(bool, keeps);
    // The old log is filled with 'o' bytes so that a kept prefix can be recognised; a missing or
    // empty log has no prefix.
    const QByteArray old(before > 0 ? before : 0, 'o');
    if (before >= 0) {
        QFile file(guardLogPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }

    // Forcing event creation to fail with this code makes createSingleton report another instance
    // and write one log line.
    platform::standin::setKnob("event.error", "5");
    // One second of slack on each side allows for the whole-second timestamp.
    const QDateTime start = QDateTime::currentDateTimeUtc().addSecs(-1);
    tarvo::SingleAppInstance guard;
    QVERIFY(guard.createSingleton()); // a failed creation counts as a running instance

    // Once a kept prefix is cut off, one short line must remain: a timestamp without spaces, a
    // space, the failure text and a line feed. The timestamp must parse as ISO with a UTC time
    // spec.
    QByteArray content = readFile(guardLogPath());
    if (keeps) {
        QVERIFY(content.startsWith(old));
        content = content.mid(old.size());
    }
    QVERIFY2(content.size() < 200, content.left(200).constData());
    const QRegularExpression line(QStringLiteral("^(\\S+) (.*)\n$"));
    const auto match = line.match(QString::fromUtf8(content));
    QVERIFY2(match.hasMatch(), content.constData());
    QCOMPARE(match.captured(2), kFailureLine);
    const QDateTime when = QDateTime::fromString(match.captured(1), Qt::ISODate);
    QVERIFY(when.isValid());
    QCOMPARE(when.timeSpec(), Qt::UTC);
    QVERIFY(when >= start && when <= QDateTime::currentDateTimeUtc().addSecs(1));

    // An empty text writes nothing; printf-style arguments are formatted.
    const qint64 size = QFileInfo(guardLogPath()).size();
    tarvo::writeGuardLog("");
    QCOMPARE(QFileInfo(guardLogPath()).size(), size);
    // The formatted text is written after the timestamp and a space, and ends with a line feed.
    tarvo::writeGuardLog("code %d, %s", 5, "denied");
    QVERIFY(readFile(guardLogPath()).endsWith(" code 5, denied\n"));
}

// With the app data folder removed, a failed event creation still counts as a running instance,
// but no guard log appears.
void TestGuard::logWithoutFolder()
{
    QVERIFY(QDir(tarvo::appDataDirPath()).removeRecursively());
    platform::standin::setKnob("event.error", "1450");
    tarvo::SingleAppInstance guard;
    QVERIFY(guard.createSingleton());
    QVERIFY(!QFile::exists(guardLogPath()));
}

QTEST_GUILESS_MAIN(TestGuard)
#include "tst_guard.moc"
