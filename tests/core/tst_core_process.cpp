// The utility as a real process: help and version, the start-up log, its rotation, the
// update-only mode and the single-instance guard.
#include "files.h"
#include "logger.h"

#include <standin/control.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using tarvo::testsupport::readFile;

namespace {

// One pretend machine and user per case: the utility's copy in its own folder (so the daemon
// copy it extracts stays there), its data folder and the stand-in machine.
class Machine
{
public:
    Machine()
    {
        m_app = m_dir.path() + QStringLiteral("/app");
        QDir().mkpath(m_app);
        m_program = m_app + QStringLiteral("/brevane_utility");
        QFile::copy(QStringLiteral(BREVANE_UTILITY_PATH), m_program);
        // Control calls of this test (journal) address the same machine.
        qputenv("BREVANE_STANDIN_ROOT", QFile::encodeName(root()));
    }
    bool isValid() const { return m_dir.isValid() && QFileInfo(m_program).isExecutable(); }

    QString appFolder() const { return m_app; }
    QString root() const { return m_dir.path() + QStringLiteral("/machine"); }
    QString dataFolder() const
    {
        return m_dir.path() + QStringLiteral("/data/Brevane/Brevane Utility App");
    }
    QString logPath() const { return dataFolder() + QStringLiteral("/brevane_utility.log"); }
    QString prevLogPath() const
    {
        return dataFolder() + QStringLiteral("/brevane_utility_prev.log");
    }

    std::unique_ptr<QProcess> start(const QStringList& arguments = {}) const
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.path() + QStringLiteral("/data"));
        environment.insert(QStringLiteral("BREVANE_STANDIN_ROOT"), root());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process->setProcessEnvironment(environment);
        process->setWorkingDirectory(m_dir.path());
        process->start(m_program, arguments);
        return process;
    }

    struct Result
    {
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };
    Result run(const QStringList& arguments) const
    {
        auto process = start(arguments);
        Result result;
        if (!process->waitForFinished(60000)) {
            process->kill();
            process->waitForFinished();
            return result;
        }
        result.exitCode =
            process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1000;
        result.out = process->readAllStandardOutput();
        result.err = process->readAllStandardError();
        return result;
    }

private:
    QTemporaryDir m_dir;
    QString m_app;
    QString m_program;
};

// Every line a complete log line (what the console copy of the log must be).
bool allLogLines(const QByteArray& text, QByteArray& offending)
{
    for (const QByteArray& line : text.split('\n')) {
        if (line.isEmpty())
            continue;
        QJsonParseError error;
        const QJsonObject object = QJsonDocument::fromJson(line, &error).object();
        if (error.error != QJsonParseError::NoError ||
            object.keys() !=
                QStringList {QStringLiteral("level"), QStringLiteral("message"),
                             QStringLiteral("time")} ||
            !Logger::parseTime(object.value(QLatin1String("time")).toString()).isValid()) {
            offending = line;
            return false;
        }
    }
    return true;
}

int lineCount(const QString& path)
{
    return int(readFile(path).count('\n'));
}

// Whether the process runs at this moment. state() keeps what Qt last heard: a start it has not
// been told of yet (it stays Starting until events are handled or a wait asks), or a run that
// ended while the test waited for something else. The waits ask the system now.
bool runsNow(QProcess& process)
{
    return process.waitForStarted(60000) && !process.waitForFinished(0) &&
        process.state() == QProcess::Running;
}

// Ends a running utility (it waits in its event loop for the user) once its start is logged.
void stop(QProcess& process)
{
    if (process.state() != QProcess::NotRunning) {
        process.terminate();
        if (!process.waitForFinished(30000)) {
            process.kill();
            process.waitForFinished();
        }
    }
}

} // namespace

class ProcessTest : public QObject
{
    Q_OBJECT
private slots:
    void help_data();
    void help();
    void version_data();
    void version();
    void unknownOption();
    void startLines_data();
    void startLines();
    void secondStartRotatesLog();
    void updateOnlyMode_data();
    void updateOnlyMode();
    void secondInstance();
};

void ProcessTest::help_data()
{
    QTest::addColumn<QString>("option");
    QTest::newRow("--help") << "--help";
    QTest::newRow("-help") << "-help";
    QTest::newRow("-h") << "-h";
}

void ProcessTest::help()
{
    QFETCH(QString, option);
    Machine machine;
    QVERIFY(machine.isValid());
    const Machine::Result result = machine.run({option});
    QCOMPARE(result.exitCode, 0);
    const QString text = QString::fromLocal8Bit(result.out);
    QVERIFY2(text.contains(QLatin1String("Brevane Utility App")), qPrintable(text));
    QVERIFY(text.contains(QLatin1String("--verbose")));
    QVERIFY(text.contains(QLatin1String("Produce more verbose log output")));
    QVERIFY(text.contains(QLatin1String("--version")));
    for (const char* hidden : {"--dev", "launchedAtStartup", "update-tarvo"})
        QVERIFY2(!text.contains(QLatin1String(hidden)), hidden);
    // Help ends the process before anything else starts.
    QVERIFY(!QFileInfo::exists(machine.logPath()));
}

void ProcessTest::version_data()
{
    QTest::addColumn<QString>("option");
    QTest::newRow("--version") << "--version";
    QTest::newRow("-version") << "-version";
    QTest::newRow("-v") << "-v";
}

void ProcessTest::version()
{
    QFETCH(QString, option);
    Machine machine;
    QVERIFY(machine.isValid());
    const Machine::Result result = machine.run({option});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out.trimmed(), QByteArray("Brevane Utility App 1.5.1.1"));
    QVERIFY(!QFileInfo::exists(machine.logPath()));
}

void ProcessTest::unknownOption()
{
    Machine machine;
    QVERIFY(machine.isValid());
    const Machine::Result result = machine.run({QStringLiteral("--verbos")});
    QVERIFY(result.exitCode != 0);
    QVERIFY2(result.err.contains("verbos"), result.err.constData());
    QVERIFY(!QFileInfo::exists(machine.logPath()));
}

void ProcessTest::startLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no options") << QStringList();
    QTest::newRow("-verbose") << QStringList {"-verbose"};
    QTest::newRow("--verbose --dev -launchedAtStartup")
        << QStringList {"--verbose", "--dev", "-launchedAtStartup"};
}

void ProcessTest::startLines()
{
    QFETCH(QStringList, arguments);
    Machine machine;
    QVERIFY(machine.isValid());
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    auto process = machine.start(arguments);
    QTRY_VERIFY_WITH_TIMEOUT(
        lineCount(machine.logPath()) >= 6 || process->state() == QProcess::NotRunning, 60000);
    stop(*process);

    const QByteArray data = readFile(machine.logPath());
    // The console gets the same lines as the file.
    const QByteArray console = process->readAllStandardError();
    QByteArray offending;
    QVERIFY2(allLogLines(console, offending), offending.constData());
    const QList<QByteArray> consoleLines = console.split('\n');
    for (const QByteArray& line : data.split('\n').mid(0, 6))
        QVERIFY2(consoleLines.contains(line), line.constData());

    QVERIFY2(!data.contains('\r'), "line endings must be \"\\n\" alone");
    const QList<QByteArray> lines = data.split('\n');
    QVERIFY2(lines.size() > 6, data.constData());

    const char* const labels[] = {"App start time: \"",      "App version: \"1.5.1.1\"",
                                  "Platform: \"offscreen\"", "OS Version: \"",
                                  "CPU architecture: \"",    "UI languages: QList("};
    for (int i = 0; i < 6; ++i) {
        QJsonParseError error;
        const QJsonObject line = QJsonDocument::fromJson(lines.at(i), &error).object();
        QVERIFY2(error.error == QJsonParseError::NoError, lines.at(i).constData());
        QCOMPARE(line.value(QLatin1String("level")).toString(), QStringLiteral("info"));
        const QString message = line.value(QLatin1String("message")).toString();
        QVERIFY2(message.startsWith(QLatin1String(labels[i])), qPrintable(message));
        QVERIFY2(message.endsWith(i == 5 ? QLatin1Char(')') : QLatin1Char('"')),
                 qPrintable(message));
        const QDateTime time = Logger::parseTime(line.value(QLatin1String("time")).toString());
        QVERIFY(time.isValid());
        QVERIFY(time >= before);
    }
}

void ProcessTest::secondStartRotatesLog()
{
    Machine machine;
    QVERIFY(machine.isValid());
    // A previous log without a current one stays as it is.
    QVERIFY(QDir().mkpath(machine.dataFolder()));
    {
        QFile old(machine.prevLogPath());
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("{\"level\":\"info\",\"time\":\"\",\"message\":\"older\"}\n");
    }
    const QByteArray older = readFile(machine.prevLogPath());

    auto first = machine.start();
    QTRY_VERIFY_WITH_TIMEOUT(lineCount(machine.logPath()) >= 6, 60000);
    stop(*first);
    const QByteArray firstLog = readFile(machine.logPath());
    QCOMPARE(readFile(machine.prevLogPath()), older);

    // The first run's log stays in place until the second start copies it away.
    auto second = machine.start();
    QTRY_COMPARE_WITH_TIMEOUT(readFile(machine.prevLogPath()), firstLog, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(lineCount(machine.logPath()) >= 6, 60000);
    stop(*second);
    QCOMPARE(readFile(machine.prevLogPath()), firstLog);
    const QByteArray secondLog = readFile(machine.logPath());
    QVERIFY(secondLog.startsWith("{\"level\":\"info\""));
    QVERIFY(secondLog != firstLog);
}

void ProcessTest::updateOnlyMode_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("blocked"); // a folder stands where the daemon copy goes
    QTest::addColumn<int>("exitCode");
    QTest::newRow("--update-tarvo") << "--update-tarvo" << false << 0;
    QTest::newRow("-update-tarvo") << "-update-tarvo" << false << 0;
    QTest::newRow("copy cannot be replaced") << "--update-tarvo" << true << 4;
}

void ProcessTest::updateOnlyMode()
{
    QFETCH(QString, option);
    QFETCH(bool, blocked);
    QFETCH(int, exitCode);
    Machine machine;
    QVERIFY(machine.isValid());
    const QString daemon = machine.appFolder() + QStringLiteral("/tarvo.exe");
    if (blocked)
        QVERIFY(QDir().mkpath(daemon + QStringLiteral("/in-use")));

    const Machine::Result result = machine.run({option});
    QCOMPARE(result.exitCode, exitCode);
    // Without a log file the console still gets complete log lines.
    QByteArray offending;
    QVERIFY2(allLogLines(result.err, offending), offending.constData());
    if (blocked)
        QVERIFY2(result.err.contains("failed to remove existing tarvo utility:"),
                 result.err.constData());
    QCOMPARE(QFileInfo(daemon).isFile(), !blocked);
    if (!blocked)
        QVERIFY(QFileInfo(daemon).size() > 0);
    // No log, no window, no guard: nothing in the data folder, no message box.
    QVERIFY(!QFileInfo::exists(machine.logPath()));
    QVERIFY(!QFileInfo::exists(machine.prevLogPath()));
    for (const std::string& line : platform::standin::journal())
        QVERIFY2(line.rfind("messagebox", 0) != 0, line.c_str());

    // The elevated update must work while an interactive instance holds the guard.
    if (!blocked) {
        auto interactive = machine.start();
        QTRY_VERIFY_WITH_TIMEOUT(lineCount(machine.logPath()) >= 6, 60000);
        const Machine::Result beside = machine.run({option});
        const bool running = runsNow(*interactive);
        stop(*interactive);
        QVERIFY(running);
        QCOMPARE(beside.exitCode, 0);
    }
}

void ProcessTest::secondInstance()
{
    Machine machine;
    QVERIFY(machine.isValid());
    auto first = machine.start();
    QTRY_VERIFY_WITH_TIMEOUT(lineCount(machine.logPath()) >= 6, 60000);
    const QByteArray firstStart = readFile(machine.logPath()).split('\n').value(0);
    platform::standin::clearJournal();

    const Machine::Result second = machine.run({});
    const bool firstRunning = runsNow(*first);
    stop(*first);
    QVERIFY2(firstRunning, "the first instance ended by itself");

    QCOMPARE(second.exitCode, 0);
    // The second start opened no log: the first run's log was neither rotated nor restarted.
    QVERIFY(!QFileInfo::exists(machine.prevLogPath()));
    QCOMPARE(readFile(machine.logPath()).split('\n').value(0), firstStart);

    QStringList boxes;
    for (const std::string& line : platform::standin::journal()) {
        if (line.rfind("messagebox", 0) == 0)
            boxes << QString::fromStdString(line);
    }
    QCOMPARE(boxes,
             QStringList {"messagebox Brevane Utility | The Brevane utility is already running on "
                          "your computer."});
    // The person who started it sees the box's title and text in the terminal.
    QVERIFY2(second.err.contains("[message box] Brevane Utility: The Brevane utility is already "
                                 "running on your computer.\n"),
             second.err.constData());

    // Once the first instance is gone, a new start goes ahead.
    auto third = machine.start();
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(machine.prevLogPath()), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(lineCount(machine.logPath()) >= 6, 60000);
    stop(*third);
}

QTEST_GUILESS_MAIN(ProcessTest)
#include "tst_core_process.moc"
