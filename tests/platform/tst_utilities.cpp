// Validation, naming, quoting, the message box and executeCommand's decisions on injected
// answers of the shell and the process calls.
#include "support.h"

#include <platform/text.h>
#include "utilities.h"

#include <QtTest>

namespace {

// A shell that answers one launch result and hands out one process handle.
class FakeShell : public platform::Shell {
public:
    // Returned unchanged as the launch result. `handle` is handed back as the process whatever the
    // result.
    uint32_t result = 0;
    platform::Handle handle = 0;
    std::wstring verb, file, parameters;

    uint32_t execute(const std::wstring& v, const std::wstring& f, const std::wstring& p,
                     platform::Handle& process) override
    {
        verb = v;
        file = f;
        parameters = p;
        process = handle;
        return result;
    }
    bool commandLineToArgv(const std::wstring&, std::vector<std::wstring>&) override
    {
        return false;
    }
};

// Only wait, exitCode and closeHandle take part here. The file and process creation calls answer 5
// and do nothing.
class FakeProcesses : public platform::Processes {
public:
    platform::WaitResult waitResult = platform::WaitResult::Signalled;
    // A nonzero exitRead is returned as exitCode's failure, and the code is then set to 0xDEAD
    // instead of `exit`.
    uint32_t exitRead = 0;
    uint32_t exit = 0;
    // Every handle passed to closeHandle, in order, duplicates included.
    QList<platform::Handle> closed;
    uint32_t waitedFor = 0;

    platform::WaitResult wait(platform::Handle, uint32_t ms) override
    {
        waitedFor = ms;
        return waitResult;
    }
    uint32_t exitCode(platform::Handle, uint32_t& code) override
    {
        code = exitRead ? 0xDEAD : exit;
        return exitRead;
    }
    void closeHandle(platform::Handle h) override { closed << h; }
    uint32_t createProcess(const std::wstring&, const std::wstring&, platform::Handle&) override
    {
        return 5;
    }
    uint32_t systemDirectory(uint32_t, std::wstring&, uint32_t&) override { return 0; }
    uint32_t openFileExclusiveRead(const std::wstring&, platform::Handle&) override { return 5; }
    uint32_t fileAttributes(const std::wstring&, uint32_t&) override { return 5; }
    uint32_t setFileAttributes(const std::wstring&, uint32_t) override { return 5; }
    uint32_t createNewFile(const std::wstring&, platform::Handle&) override { return 5; }
    uint32_t writeFile(platform::Handle, const uint8_t*, uint32_t) override { return 5; }
    uint32_t flushFile(platform::Handle) override { return 5; }
    uint32_t replaceFile(const std::wstring&, const std::wstring&) override { return 5; }
    uint32_t deleteFile(const std::wstring&) override { return 5; }
};

class FakeDialogs : public platform::Dialogs {
public:
    std::wstring text, title;
    uint32_t type = 0;
    platform::Handle owner = 0;
    // Returned as the dialog's answer; errorMessageBox expects it back unchanged.
    int answer = 7;
    int messageBox(platform::Handle o, const std::wstring& t, const std::wstring& ti,
                   uint32_t ty) override
    {
        owner = o;
        text = t;
        title = ti;
        type = ty;
        return answer;
    }
};

} // namespace

class TestUtilities : public QObject {
    Q_OBJECT

private slots:
    void resolverId_data();
    void resolverId();
    void clientName_data();
    void clientName();
    void quoteArgument_data();
    void quoteArgument();
    void quoteArgumentSpaces();
    void executeCommandOutcome_data();
    void executeCommandOutcome();
    void executeCommandLaunch();
    void errorMessageBox();
};

// Bounds: 32 characters pass, 33 and empty fail. Only ASCII letters, digits and dashes are
// accepted.
void TestUtilities::resolverId_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("32 characters") << QString(32, QLatin1Char('a')) << true;
    QTest::newRow("33 characters") << QString(33, QLatin1Char('a')) << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("letters, digits, dash") << QStringLiteral("Ab-09-zZ") << true;
    QTest::newRow("dash only") << QStringLiteral("-") << true;
    QTest::newRow("space") << QStringLiteral("ab cd") << false;
    QTest::newRow("only a space") << QStringLiteral(" ") << false;
    QTest::newRow("underscore") << QStringLiteral("ab_cd") << false;
    QTest::newRow("accented letter") << QStringLiteral("caf\u00e9") << false;
    // Non-ASCII characters fail even where Unicode counts them as letters.
    QTest::newRow("Kelvin sign") << QStringLiteral("\u212a") << false;
    QTest::newRow("fullwidth letter") << QStringLiteral("\uff41bc") << false;
    // A line feed fails at either end of the text.
    QTest::newRow("trailing line feed") << QStringLiteral("abc\n") << false;
    QTest::newRow("leading line feed") << QStringLiteral("\nabc") << false;
}

void TestUtilities::resolverId()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(tarvo::isValidResolverId(text), valid);
}

// Each space becomes one dash ("a  b" gives "a--b"), while underscores, dots, tabs and non-ASCII
// characters are dropped. For example, "My PC_1" gives "My-PC1", and an empty name stays empty.
void TestUtilities::clientName_data()
{
    QTest::addColumn<QString>("hostName");
    QTest::addColumn<QString>("clientName");
    QTest::newRow("space and underscore") << QStringLiteral("My PC_1") << QStringLiteral("My-PC1");
    QTest::newRow("plain") << QStringLiteral("desk-01") << QStringLiteral("desk-01");
    QTest::newRow("domain dots") << QStringLiteral("pc.example.org")
                                 << QStringLiteral("pcexampleorg");
    QTest::newRow("non-ASCII dropped")
            << QStringLiteral("\u00dcber PC") << QStringLiteral("ber-PC");
    QTest::newRow("tab is not a space") << QStringLiteral("a\tb") << QStringLiteral("ab");
    QTest::newRow("two spaces") << QStringLiteral("a  b") << QStringLiteral("a--b");
    QTest::newRow("empty") << QString() << QString();
}

void TestUtilities::clientName()
{
    QFETCH(QString, hostName);
    QFETCH(QString, clientName);
    QCOMPARE(tarvo::clientNameFromHostName(hostName), clientName);
}

// Arguments are quoted only when empty or containing white space or a quote. Inside quotes, each
// run of backslashes before a quote or the closing quote is doubled and the quote gets one more;
// other backslashes stay as they are.
void TestUtilities::quoteArgument_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("empty") << QString() << QStringLiteral("\"\"");
    QTest::newRow("no space") << QStringLiteral("--vn=abc/My-PC")
                              << QStringLiteral("--vn=abc/My-PC");
    QTest::newRow("backslashes without space")
            << QStringLiteral("C:\\dir\\") << QStringLiteral("C:\\dir\\");
    QTest::newRow("space") << QStringLiteral("a b") << QStringLiteral("\"a b\"");
    QTest::newRow("tab") << QStringLiteral("a\tb") << QStringLiteral("\"a\tb\"");
    QTest::newRow("no-break space") << QStringLiteral("a\u00a0b") << QStringLiteral("\"a\u00a0b\"");
    // "C:\Program Files\" has a space, so its trailing backslash is doubled before the closing
    // quote.
    QTest::newRow("space, trailing backslash")
            << QStringLiteral("C:\\Program Files\\") << QStringLiteral("\"C:\\Program Files\\\\\"");
    QTest::newRow("space, two trailing backslashes")
            << QStringLiteral("a b\\\\") << QStringLiteral("\"a b\\\\\\\\\"");
    QTest::newRow("quote") << QStringLiteral("a\"b") << QStringLiteral("\"a\\\"b\"");
    // For a\"b, the single backslash doubles to two and a third escapes the quote.
    QTest::newRow("one backslash before quote")
            << QStringLiteral("a\\\"b") << QStringLiteral("\"a\\\\\\\"b\"");
    QTest::newRow("two backslashes before quote")
            << QStringLiteral("a\\\\\"b") << QStringLiteral("\"a\\\\\\\\\\\"b\"");
    QTest::newRow("backslash inside stays")
            << QStringLiteral("a\\b c") << QStringLiteral("\"a\\b c\"");
    QTest::newRow("only a quote") << QStringLiteral("\"") << QStringLiteral("\"\\\"\"");
}

void TestUtilities::quoteArgument()
{
    QFETCH(QString, argument);
    QFETCH(QString, quoted);
    QCOMPARE(tarvo::quoteArgument(argument), quoted);
}

// The Qt-free rule must see exactly the white space that QChar::isSpace sees.
void TestUtilities::quoteArgumentSpaces()
{
    QStringList mismatches;
    // Covers every code unit from 1 to 0xFFFE, skipping lone surrogates. The bound stays below
    // 0xFFFF, so the char16_t counter ends the loop instead of wrapping round.
    for (char16_t c = 1; c < 0xFFFF; ++c) {
        if (QChar::isSurrogate(c))
            continue;
        const QString argument = QStringLiteral("a") + QChar(c) + QStringLiteral("b");
        const bool quoted = tarvo::quoteArgument(argument).startsWith(QLatin1Char('"'));
        // A quote forces quoting too, so it counts as expected alongside white space.
        const bool expected = QChar(c).isSpace() || c == u'"';
        if (quoted != expected)
            mismatches << QString::number(c, 16);
    }
    QCOMPARE(mismatches, QStringList());
}

// Columns: launch result, process handle, wait time, wait result, exit-code read failure, exit
// code, expected return, expected log level (-1 for none) and expected message.
void TestUtilities::executeCommandOutcome_data()
{
    QTest::addColumn<uint>("launch");
    QTest::addColumn<quintptr>("handle");
    QTest::addColumn<int>("waitMs");
    QTest::addColumn<int>("wait");
    QTest::addColumn<uint>("exitRead");
    QTest::addColumn<uint>("exitCode");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("message");

    const int signalled = int(platform::WaitResult::Signalled);
    const quintptr h = 0x42;
    const quintptr none = 0;
    // A zero exit returns 0 and adds nothing beyond the debug line.
    QTest::newRow("exit 0") << 0u << h << 1000 << signalled << 0u << 0u << 0 << -1 << QString();
    QTest::newRow("exit 3") << 0u << h << 1000 << signalled << 0u << 3u << 3 << int(QtWarningMsg)
                            << QStringLiteral(
                                       "executeCommand process exited with a failure code: 3");
    // When the exit code cannot be read, the read failure 5 is returned instead of any exit code.
    QTest::newRow("exit code unreadable")
            << 0u << h << 1000 << signalled << 5u << 0u << 5 << int(QtCriticalMsg)
            << QStringLiteral("executeCommand GetExitCodeProcess failed: 5");
    QTest::newRow("time-out") << 0u << h << 1000 << int(platform::WaitResult::Timeout) << 0u << 0u
                              << 1460 << int(QtWarningMsg)
                              << QStringLiteral(
                                         "executeCommand timed out waiting for process to exit");
    QTest::newRow("wait failed")
            << 0u << h << 1000 << int(platform::WaitResult::Failed) << 0u << 0u << 1067
            << int(QtCriticalMsg)
            << QStringLiteral("executeCommand ShellExecuteEx wait for process to exit failed");
    // A null or invalid process handle returns 6 before any wait, and is never closed.
    QTest::newRow("no process handle")
            << 0u << none << 1000 << signalled << 0u << 0u << 6 << int(QtCriticalMsg)
            << QStringLiteral("executeCommand ShellExecuteEx returned an invalid process handle");
    QTest::newRow("invalid process handle")
            << 0u << quintptr(platform::kInvalidHandle) << 1000 << signalled << 0u << 0u << 6
            << int(QtCriticalMsg)
            << QStringLiteral("executeCommand ShellExecuteEx returned an invalid process handle");
    // With a wait time of 0, the Failed wait result and exit code 9 are never used: 0 is returned
    // without logging, and the handle is still closed.
    QTest::newRow("no wait") << 0u << h << 0 << int(platform::WaitResult::Failed) << 0u << 9u << 0
                             << -1 << QString();
    // A launch answer of 1223 is logged at info level and returned as it is.
    QTest::newRow("elevation refused")
            << 1223u << none << 1000 << signalled << 0u << 0u << 1223 << int(QtInfoMsg)
            << QStringLiteral(
                       "executeCommand user cancelled the request to run the command as admin.");
    QTest::newRow("launch failed")
            << 2u << none << 1000 << signalled << 0u << 0u << 2 << int(QtCriticalMsg)
            << QStringLiteral("executeCommand ShellExecuteEx failed: 2");
}

void TestUtilities::executeCommandOutcome()
{
    QFETCH(uint, launch);
    QFETCH(quintptr, handle);
    QFETCH(int, waitMs);
    QFETCH(int, wait);
    QFETCH(uint, exitRead);
    QFETCH(uint, exitCode);
    QFETCH(int, result);
    QFETCH(int, level);
    QFETCH(QString, message);

    FakeShell shell;
    shell.result = launch;
    shell.handle = handle;
    FakeProcesses processes;
    // The row stores the wait result as int; it is cast back to the enum here.
    processes.waitResult = platform::WaitResult(wait);
    processes.exitRead = exitRead;
    processes.exit = exitCode;
    platform::Platform fakes;
    fakes.shell = &shell;
    fakes.processes = &processes;
    ScopedPlatform scope(fakes);
    LogCapture log;

    // `true` asks for elevation, which executeCommandLaunch shows as the "runas" verb.
    QCOMPARE(tarvo::executeCommand(QStringLiteral("C:/x/tarvo.exe"), {QStringLiteral("start")},
                                   true, waitMs),
             result);

    // Exactly one line beyond the debug line, of the expected level, or none.
    QStringList expected;
    if (level >= 0)
        expected << message;
    QCOMPARE(log.reported(), expected);
    if (level >= 0)
        QCOMPARE(log.texts(QtMsgType(level)), expected);

    // Every valid handle obtained is closed exactly once; nothing else is.
    const bool valid = launch == 0 && platform::isValid(handle);
    QCOMPARE(processes.closed, valid ? QList<platform::Handle>{handle} : QList<platform::Handle>{});
}

void TestUtilities::executeCommandLaunch()
{
    FakeShell shell;
    shell.handle = 0x42;
    FakeProcesses processes;
    platform::Platform fakes;
    fakes.shell = &shell;
    fakes.processes = &processes;
    ScopedPlatform scope(fakes);
    LogCapture log;

    const QStringList arguments{QStringLiteral("uninstall"), QStringLiteral("--pin=12 34"),
                                QStringLiteral("-vv"), QStringLiteral("C:\\Program Files\\")};
    QCOMPARE(tarvo::executeCommand(QStringLiteral("C:/Program Files/tarvo.exe"), arguments, true,
                                   90000),
             0);
    QCOMPARE(shell.verb, std::wstring(L"runas"));
    QCOMPARE(shell.file, std::wstring(L"C:/Program Files/tarvo.exe"));
    // Arguments are joined with single spaces, each one quoted by quoteArgument's rule.
    QCOMPARE(QString::fromStdWString(shell.parameters),
             QStringLiteral("uninstall \"--pin=12 34\" -vv \"C:\\Program Files\\\\\""));
    QCOMPARE(processes.waitedFor, 90000u);
    // The debug line quotes program and parameters, and the PIN never shows.
    QCOMPARE(log.texts(QtDebugMsg),
             QStringList{QStringLiteral("executeCommand: \"C:/Program Files/tarvo.exe\" "
                                        "\"uninstall --pin=**** -vv \\\"C:\\\\Program "
                                        "Files\\\\\\\\\\\"\"")});

    // Without elevation the verb is "open", and an empty argument list gives empty parameters.
    QCOMPARE(tarvo::executeCommand(QStringLiteral("notepad"), {}, false, 10), 0);
    QCOMPARE(shell.verb, std::wstring(L"open"));
    QCOMPARE(shell.parameters, std::wstring());
}

void TestUtilities::errorMessageBox()
{
    FakeDialogs dialogs;
    platform::Platform fakes;
    fakes.dialogs = &dialogs;
    ScopedPlatform scope(fakes);

    int owner = 0;
    // A printf-style format with UTF-8 arguments: "%%" gives one percent sign, and the two-byte é
    // arrives as a single wide character.
    QCOMPARE(tarvo::showErrorMessageBox(&owner, QStringLiteral("Brevane Utility"), 0x10,
                                        "%s is %d%%", "caf\xc3\xa9", 5),
             7);
    QCOMPARE(QString::fromStdWString(dialogs.text), QStringLiteral("caf\u00e9 is 5%"));
    QCOMPARE(QString::fromStdWString(dialogs.title), QStringLiteral("Brevane Utility"));
    QCOMPARE(dialogs.type, 0x10u);
    // The owner pointer reaches the dialog unchanged, as a handle.
    QCOMPARE(dialogs.owner, reinterpret_cast<platform::Handle>(&owner));

    // Longer texts are cut to what a buffer of 1024 wide characters holds.
    const QByteArray longText(3000, 'x');
    tarvo::showErrorMessageBox(nullptr, QStringLiteral("t"), 0, "%s", longText.constData());
    // 1023 characters, with the last of the 1024 slots taken by the terminating zero.
    QCOMPARE(dialogs.text, std::wstring(1023, L'x'));
}

QTEST_GUILESS_MAIN(TestUtilities)
#include "tst_utilities.moc"
