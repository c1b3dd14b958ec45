// executeCommand and quoteArgument against the stand-in machine: real processes started through
// its shell, elevated or refused, and arguments that must arrive exactly as they were given.
#include "files.h"
#include "support.h"

#include "utilities.h"
#include <platform/text.h>

#include <standin/control.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

using tarvo::testsupport::readFile;

namespace {

const QString kHelper = QStringLiteral(PLATFORM_HELPER);

// Arguments that trip naive quoting.
QStringList hostileArguments()
{
    // The empty string comes first, so an argument that vanishes or shifts the rest is caught.
    // Later entries cover trailing backslashes before a closing quote, lone and embedded quotes,
    // backslash runs followed by a quote, a UNC-like path, shell metacharacters, non-ASCII text
    // with an ideographic space, and a line feed.
    return {QString(),
            QStringLiteral("plain"),
            QStringLiteral("two words"),
            QStringLiteral("  leading and trailing  "),
            QStringLiteral("tab\there"),
            QStringLiteral("C:\\Program Files\\"),
            QStringLiteral("C:\\dir\\"),
            QStringLiteral("ends with two\\\\"),
            QStringLiteral("\""),
            QStringLiteral("\"\""),
            QStringLiteral("say \"hi\""),
            QStringLiteral("a\\\"b"),
            QStringLiteral("a\\\\\"b c"),
            QStringLiteral("\\\\server\\share\\x y"),
            QStringLiteral("--vn=abc/My PC"),
            QStringLiteral("--pin=12\"34"),
            QStringLiteral("100%"),
            QStringLiteral("&|<>^"),
            QStringLiteral("caf\u00e9 \u3000 ideographic space"),
            QStringLiteral("\\"),
            QStringLiteral("\\ "),
            QStringLiteral("line\nfeed")};
}

} // namespace

class TestExecute : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function, so a refusal or shell error set by one case cannot carry
    // over into the next, and the journal holds only the launches of the current case.
    void init()
    {
        platform::standin::clearKnob("elevation");
        platform::standin::clearKnob("shell.error");
        platform::standin::clearJournal();
        QVERIFY(dir.isValid());
    }

    void exitCodes_data();
    void exitCodes();
    void refusedElevation();
    void timeOut();
    void launchFailure_data();
    void launchFailure();
    void elevation();
    void splitterRoundTrip();
    void processRoundTrip();
    void pinNeverLogged();

private:
    // Created once with the test object, not per function, so each function writes to its own file
    // name inside it.
    QTemporaryDir dir;
};

// The 1067 row is above 255, so the elevated path must return the full exit code and not cut it to
// a single byte.
void TestExecute::exitCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("elevated");
    QTest::newRow("0") << 0 << false;
    QTest::newRow("0 elevated") << 0 << true;
    QTest::newRow("126 elevated") << 126 << true;
    QTest::newRow("3") << 3 << false;
    QTest::newRow("above 255") << 1067 << true;
}

void TestExecute::exitCodes()
{
    QFETCH(int, code);
    QFETCH(bool, elevated);
    LogCapture log;
    // The helper exits with the code it is given, and executeCommand returns that code unchanged.
    // A zero exit must leave no message, while a nonzero one leaves exactly one warning naming the
    // code; 3, for example, gives the text ending in ': 3'.
    QCOMPARE(tarvo::executeCommand(kHelper, {QStringLiteral("exit"), QString::number(code)},
                                   elevated, 30000),
             code);
    const QStringList expected = code == 0
        ? QStringList()
        : QStringList {
              QStringLiteral("executeCommand process exited with a failure code: %1").arg(code)};
    QCOMPARE(log.reported(), expected);
    QCOMPARE(log.texts(QtWarningMsg), expected);
}

void TestExecute::refusedElevation()
{
    platform::standin::setKnob("elevation", "refuse");
    const QString marker = dir.filePath(QStringLiteral("ran"));
    LogCapture log;
    QCOMPARE(tarvo::executeCommand(kHelper, {QStringLiteral("elevated"), marker}, true, 30000),
             1223);
    QCOMPARE(log.texts(QtInfoMsg),
             QStringList {QStringLiteral(
                 "executeCommand user cancelled the request to run the command as admin.")});
    // The marker is absent, which shows the helper never started, so the refusal happened before
    // launch.
    QVERIFY(!QFile::exists(marker));

    // Only the elevation is refused; a plain run goes ahead.
    QCOMPARE(tarvo::executeCommand(kHelper, {QStringLiteral("elevated"), marker}, false, 30000), 0);
    // The helper records '0' when it runs without elevation; elevation() shows that an elevated
    // run records '1'.
    QCOMPARE(readFile(marker), QByteArray("0"));
}

// The helper runs until the test lets it end, so the wait times out however long the test pauses
// between the launch and the wait.
void TestExecute::timeOut()
{
    // The helper blocks until this file exists. The scope guard writes it when the function
    // returns, whether it passes or a QCOMPARE fails, so the helper is never left waiting.
    const QString release = dir.filePath(QStringLiteral("release"));
    const auto letItEnd = qScopeGuard([&release] { tarvo::testsupport::writeFile(release, {}); });
    LogCapture log;
    // A 50 ms wait ends long before the helper can finish, because the helper only ends once the
    // guard fires. executeCommand therefore gives up, returns 1460 and logs one warning.
    QCOMPARE(tarvo::executeCommand(kHelper, {QStringLiteral("wait-for"), release}, false, 50),
             1460);
    QCOMPARE(log.texts(QtWarningMsg),
             QStringList {QStringLiteral("executeCommand timed out waiting for process to exit")});
    // Without waiting the launch alone counts.
    QCOMPARE(
        tarvo::executeCommand(kHelper, {QStringLiteral("exit"), QStringLiteral("9")}, false, 0), 0);
}

// There are two ways for the launch itself to fail. A program path that does not exist gives 2,
// and the shell.error knob makes the shell fail with the given code, here 5.
void TestExecute::launchFailure_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("shellError");
    QTest::addColumn<int>("result");
    QTest::newRow("missing program")
        << dir.filePath(QStringLiteral("missing.exe")) << QByteArray() << 2;
    QTest::newRow("shell refuses") << kHelper << QByteArray("5") << 5;
}

void TestExecute::launchFailure()
{
    QFETCH(QString, program);
    QFETCH(QByteArray, shellError);
    QFETCH(int, result);
    // An empty shellError leaves the knob as init cleared it, so the missing-program row fails on
    // its own.
    if (!shellError.isEmpty())
        platform::standin::setKnob("shell.error", shellError.toStdString());
    LogCapture log;
    QCOMPARE(
        tarvo::executeCommand(program, {QStringLiteral("exit"), QStringLiteral("0")}, true, 30000),
        result);
    // A launch failure is logged as critical and carries the same number that executeCommand
    // returned.
    QCOMPARE(log.texts(QtCriticalMsg),
             QStringList {QStringLiteral("executeCommand ShellExecuteEx failed: %1").arg(result)});
}

// The helper writes '1' to the marker when it runs elevated and '0' otherwise, so the marker shows
// how each launch went.
void TestExecute::elevation()
{
    const QString marker = dir.filePath(QStringLiteral("elevated"));
    QCOMPARE(tarvo::executeCommand(kHelper, {QStringLiteral("elevated"), marker}, true, 30000), 0);
    QCOMPARE(readFile(marker), QByteArray("1"));
    QCOMPARE(tarvo::executeCommand(kHelper, {QStringLiteral("elevated"), marker}, false, 30000), 0);
    QCOMPARE(readFile(marker), QByteArray("0"));

    // The journal records each shell launch with its verb, in order: the elevated run uses runas
    // and the plain run uses open. Because init cleared the journal, exactly these two entries
    // remain.
    const std::vector<std::string> journal = platform::standin::journal();
    QCOMPARE(journal.size(), std::size_t(2));
    QVERIFY(QString::fromStdString(journal[0]).startsWith(QStringLiteral("launch runas ")));
    QVERIFY(QString::fromStdString(journal[1]).startsWith(QStringLiteral("launch open ")));
}

// Quoted and joined, every argument comes back from the Windows splitting rules unchanged.
void TestExecute::splitterRoundTrip()
{
    const QStringList arguments = hostileArguments();
    // A quoted program path leads the line, as on a real command line, and must come back without
    // its quotes at the head of the expected list.
    QStringList quoted {QStringLiteral("\"C:\\Program Files\\Brevane\\tarvo.exe\"")};
    for (const QString& argument : arguments)
        quoted << tarvo::quoteArgument(argument);
    std::vector<std::wstring> split;
    // Splitting the whole joined line must give back the program and then every argument in order.
    // A dropped empty argument or a quote that swallows its neighbour would shift or merge the
    // entries.
    QVERIFY(platform::current().shell->commandLineToArgv(
        quoted.join(QLatin1Char(' ')).toStdWString(), split));
    QStringList back;
    for (const std::wstring& a : split)
        back << QString::fromStdWString(a);
    QCOMPARE(back,
             QStringList {QStringLiteral("C:\\Program Files\\Brevane\\tarvo.exe")} + arguments);

    // Each one alone, too, and the Qt-free rule gives the same text.
    for (const QString& argument : arguments) {
        // platform::quoteArgument works on std::wstring without Qt and must produce exactly the
        // text that tarvo::quoteArgument produces for the same argument.
        QCOMPARE(QString::fromStdWString(platform::quoteArgument(argument.toStdWString())),
                 tarvo::quoteArgument(argument));
        // Each argument is quoted alone after a dummy program name, and splitting must give
        // exactly two entries, the second equal to the original.
        QVERIFY(platform::current().shell->commandLineToArgv(
            (L"x.exe " + tarvo::quoteArgument(argument).toStdWString()), split));
        QCOMPARE(split.size(), std::size_t(2));
        QCOMPARE(QString::fromStdWString(split[1]), argument);
    }
}

// End to end, the elevated helper writes the argv it received as a JSON array, which must equal
// the hostile list exactly. This checks quoting on the real launch path, not only in the splitter.
void TestExecute::processRoundTrip()
{
    const QString output = dir.filePath(QStringLiteral("argv.json"));
    const QStringList arguments = hostileArguments();
    QCOMPARE(tarvo::executeCommand(
                 kHelper, QStringList {QStringLiteral("argv"), output} + arguments, true, 30000),
             0);
    QStringList received;
    for (const QJsonValue& v : QJsonDocument::fromJson(readFile(output)).array())
        received << v.toString();
    QCOMPARE(received, arguments);
}

// The single debug line shows the quoted program and the arguments joined by spaces, with the
// --pin value masked as ****. No captured entry at any level may contain the secret.
void TestExecute::pinNeverLogged()
{
    const QString output = dir.filePath(QStringLiteral("pin.json"));
    LogCapture log;
    QCOMPARE(tarvo::executeCommand(kHelper,
                                   {QStringLiteral("argv"), output, QStringLiteral("uninstall"),
                                    QStringLiteral("--pin=S3cr3t"), QStringLiteral("-vv")},
                                   true, 30000),
             0);
    const QStringList debug = log.texts(QtDebugMsg);
    QCOMPARE(debug.size(), 1);
    QCOMPARE(debug.first(),
             QStringLiteral("executeCommand: \"%1\" \"argv %2 uninstall --pin=**** -vv\"")
                 .arg(kHelper, output));
    for (const LogCapture::Entry& e : log.entries())
        QVERIFY2(!e.text.contains(QStringLiteral("S3cr3t")), qPrintable(e.text));
    // The program itself still gets the PIN.
    QCOMPARE(QJsonDocument::fromJson(readFile(output)).array().at(1).toString(),
             QStringLiteral("--pin=S3cr3t"));
}

QTEST_GUILESS_MAIN(TestExecute)
#include "tst_execute.moc"
