// Shell execution, processes, command-line splitting and the named event.
#include "support.h"

namespace contract {
namespace {

using platform::Handle;
using platform::WaitResult;
namespace err = platform::err;

// The exit code a process reports while it is still running, as the timeout case checks.
constexpr uint32_t kStillActive = 259;

TEST(Shell, LaunchWaitAndExitCode)
{
    // Each launch expects back the number the helper was told to exit with, through both the plain
    // and the elevated verb.
    EXPECT_EQ(runHelper(L"open", L"exit 0"), 0u);
    EXPECT_EQ(runHelper(L"open", L"exit 7"), 7u);
    EXPECT_EQ(runHelper(L"runas", L"exit 126"), 126u);
}

// The helper runs until the case lets it end, so the short wait times out however long the case
// pauses before it.
TEST(Shell, TimeOutLeavesTheProcessRunning)
{
    HelperRelease helper;
    Handle process = platform::kNullHandle;
    ASSERT_EQ(os().shell->execute(L"open", fixture().helperProgram(), helper.parameters(), process),
              0u);
    ASSERT_TRUE(platform::isValid(process));
    // The helper has not been released yet, so a 10 ms wait must time out and the exit code must
    // still read kStillActive.
    EXPECT_EQ(os().processes->wait(process, 10), WaitResult::Timeout);
    uint32_t code = 0;
    EXPECT_EQ(os().processes->exitCode(process, code), 0u);
    EXPECT_EQ(code, kStillActive);
    helper.release();
    EXPECT_EQ(os().processes->wait(process, 60000), WaitResult::Signalled);
    EXPECT_EQ(os().processes->exitCode(process, code), 0u);
    EXPECT_EQ(code, 0u);
    os().processes->closeHandle(process);
}

TEST(Shell, MissingProgramIs2)
{
    Handle process = platform::kNullHandle;
    EXPECT_EQ(
        os().shell->execute(L"open", inScratch(uniqueName(L"missing") + L".exe"), L"", process),
        err::kFileNotFound);
}

TEST(Shell, RefusedElevationIs1223AndRunsNothing)
{
    // The refusal is switched off again right after the launch and before the checks, so later
    // cases are not refused.
    if (fixture().isWine() || !fixture().refuseElevation(true))
        GTEST_SKIP() << "no elevation prompt to refuse here";
    std::wstring marker = inScratch(uniqueName(L"refused"));
    Handle process = platform::kNullHandle;
    uint32_t rc = os().shell->execute(L"runas", fixture().helperProgram(),
                                      L"argv " + quoteArg(marker) + L" x", process);
    fixture().refuseElevation(false);
    EXPECT_EQ(rc, err::kCancelled);
    EXPECT_FALSE(platform::isValid(process));
    // Only the helper's argv mode writes the marker file, so its absence shows that nothing ran.
    EXPECT_FALSE(std::filesystem::exists(fsPath(marker)));
    // A plain launch is not affected by the refusal.
    EXPECT_EQ(runHelper(L"open", L"exit 3"), 3u);
}

TEST(Processes, CreateProcessRunsTheFirstArgument)
{
    std::wstring cmd = quoteArg(fixture().helperProgram()) + L" exit 5";
    Handle process = platform::kNullHandle;
    // With no application name, the program is taken from the first, quoted token of the command
    // line.
    ASSERT_EQ(os().processes->createProcess(L"", cmd, process), 0u);
    ASSERT_EQ(os().processes->wait(process, 30000), WaitResult::Signalled);
    uint32_t code = 0;
    EXPECT_EQ(os().processes->exitCode(process, code), 0u);
    EXPECT_EQ(code, 5u);
    os().processes->closeHandle(process);

    // Naming the program as well must give the same run and the same exit code 5.
    ASSERT_EQ(os().processes->createProcess(fixture().helperProgram(), cmd, process), 0u);
    ASSERT_EQ(os().processes->wait(process, 30000), WaitResult::Signalled);
    EXPECT_EQ(os().processes->exitCode(process, code), 0u);
    EXPECT_EQ(code, 5u);
    os().processes->closeHandle(process);
}

TEST(Processes, SystemDirectoryAnswersLengthOrNeededSize)
{
    std::wstring dir;
    uint32_t lastError = 0;
    // With room for zero characters the call answers the size needed, terminator included, and
    // fills nothing. For a 19-character directory it answers 20 to sizes 0 and 19, and 19 to size
    // 20.
    uint32_t needed = os().processes->systemDirectory(0, dir, lastError);
    ASSERT_GT(needed, 1u);
    EXPECT_TRUE(dir.empty());
    EXPECT_EQ(os().processes->systemDirectory(needed - 1, dir, lastError), needed);
    EXPECT_EQ(os().processes->systemDirectory(needed, dir, lastError), needed - 1);
    EXPECT_EQ(dir.size(), needed - 1);
}

// Arguments that a command line must carry through unchanged.
const std::vector<std::wstring>& hostileArguments()
{
    // Built once and shared by the cases below. It covers empty text, backslashes before quotes
    // and at the end, bare quotes, blanks at the edges, shell metacharacters and non-ASCII
    // letters.
    static const std::vector<std::wstring> args = {
        L"plain",
        L"",
        L"two words",
        L"tab\there",
        L"trailing\\",
        L"with space\\",
        L"ends in two\\\\",
        L"\"quoted\"",
        L"a\\\"b",
        L"a\\\\\"b c",
        L"\\\\server\\share\\folder with blank\\",
        L"C:\\Program Files\\Brevane\\tarvo.exe",
        L"--pin=12 34",
        L"--vn=abc/My-PC",
        L"semi;colon&amp|pipe<gt>",
        L"%PATH%",
        L"\"",
        L"\\",
        L"\\\\",
        L"\\\"",
        L" leading",
        L"trailing ",
        L"many   blanks",
        L"caf\u00e9 \u65e5\u672c",
    };
    return args;
}

TEST(CommandLine, QuotedHostileArgumentsSplitBack)
{
    for (const auto& a : hostileArguments()) {
        std::vector<std::wstring> out;
        // Each argument sits between a fixed program name and a fixed last word, so a bad quoting
        // that swallows or splits a neighbour changes the count.
        std::wstring line = L"C:\\x\\prog.exe " + quoteArg(a) + L" last";
        ASSERT_TRUE(os().shell->commandLineToArgv(line, out));
        ASSERT_EQ(out.size(), 3u) << utf8(line);
        EXPECT_EQ(out[1], a) << utf8(line);
        EXPECT_EQ(out[2], L"last");
    }
    std::vector<std::wstring> out;
    ASSERT_TRUE(os().shell->commandLineToArgv(L"p.exe " + joinQuoted(hostileArguments()), out));
    // The first element, the program name, is dropped before all arguments are compared at once.
    EXPECT_EQ(std::vector<std::wstring>(out.begin() + 1, out.end()), hostileArguments());
}

struct Split
{
    const wchar_t* line;
    std::vector<std::wstring> args;
};

TEST(CommandLine, DocumentedSplittingRules)
{
    // After the program name, backslashes are literal unless a quotation mark follows. Before a
    // quote, 2n backslashes give n and the quote toggles quoting, while 2n+1 give n and a literal
    // quote. So in the third row a\\\"b becomes a\"b, and in the fourth row four backslashes give
    // two and open quoting, which keeps b c as one argument.
    const std::vector<Split> table = {
        {L"\"abc\" d e", {L"abc", L"d", L"e"}},
        {L"p a\\\\\\b d\"e f\"g h", {L"p", L"a\\\\\\b", L"de fg", L"h"}},
        {L"p a\\\\\\\"b c d", {L"p", L"a\\\"b", L"c", L"d"}},
        {L"p a\\\\\\\\\"b c\" d e", {L"p", L"a\\\\b c", L"d", L"e"}},
        {L"p \t  spaced\t\targs  ", {L"p", L"spaced", L"args"}},
        {L"p \"\" x", {L"p", L"", L"x"}},
        // The program name ends at the next quotation mark; backslashes mean nothing there.
        {L"\"C:\\Program Files\\a\\\" b", {L"C:\\Program Files\\a\\", L"b"}},
        {L"C:\\a\\\\\"b c", {L"C:\\a\\\\\"b", L"c"}},
        {L"\"C:\\Program Files\\tarvo.exe\"", {L"C:\\Program Files\\tarvo.exe"}},
    };
    for (const auto& row : table) {
        std::vector<std::wstring> out;
        ASSERT_TRUE(os().shell->commandLineToArgv(row.line, out));
        EXPECT_EQ(out, row.args) << utf8(row.line);
    }
}

TEST(CommandLine, HostileArgumentsSurviveARealLaunch)
{
    // Both verbs must carry the arguments to the helper unchanged. The helper writes every
    // argument after the file name to that file, one per line in UTF-8, so the lines hold only the
    // hostile arguments, in order.
    for (const wchar_t* verb : {L"open", L"runas"}) {
        std::wstring file = inScratch(uniqueName(L"argv") + L".txt");
        std::wstring params = L"argv " + quoteArg(file) + L" " + joinQuoted(hostileArguments());
        ASSERT_EQ(runHelper(verb, params), 0u) << utf8(verb);
        std::vector<std::string> lines = readLines(file);
        std::vector<std::string> expected;
        for (const auto& a : hostileArguments())
            expected.push_back(utf8(a));
        EXPECT_EQ(lines, expected) << utf8(verb);
    }
}

TEST(Events, SecondCreateSeesTheFirst)
{
    std::wstring name = uniqueName(L"BREVANE_CONTRACT_EVENT");
    Handle first = platform::kNullHandle, second = platform::kNullHandle;
    bool existed = true;
    ASSERT_EQ(os().events->createEvent(name, first, existed), 0u);
    EXPECT_TRUE(platform::isValid(first));
    EXPECT_FALSE(existed);
    // Creating the same name while the first handle is still open reports that it existed.
    ASSERT_EQ(os().events->createEvent(name, second, existed), 0u);
    EXPECT_TRUE(platform::isValid(second));
    EXPECT_TRUE(existed);
    os().events->close(second);
    os().events->close(first);
    // Once both handles are closed the event is gone, so creating it again reports a new one.
    ASSERT_EQ(os().events->createEvent(name, first, existed), 0u);
    EXPECT_FALSE(existed);
    os().events->close(first);
}

TEST(Events, EventHeldByAnotherProcessDiesWithIt)
{
    std::wstring name = uniqueName(L"BREVANE_CONTRACT_EVENT");
    std::wstring ready = inScratch(uniqueName(L"ready"));
    Handle child = platform::kNullHandle;
    ASSERT_EQ(os().shell->execute(L"open", fixture().helperProgram(),
                                  L"hold-event " + quoteArg(name) + L" " + quoteArg(ready), child),
              0u);
    // Waiting for the ready file makes sure the child has created the event before this process
    // looks for it.
    ASSERT_TRUE(eventually([&] { return std::filesystem::exists(fsPath(ready)); }));

    Handle event = platform::kNullHandle;
    bool existed = false;
    ASSERT_EQ(os().events->createEvent(name, event, existed), 0u);
    EXPECT_TRUE(platform::isValid(event));
    EXPECT_TRUE(existed);
    os().events->close(event);

    // Removing the ready file is what lets the child exit with 0.
    std::filesystem::remove(fsPath(ready));
    ASSERT_EQ(os().processes->wait(child, 60000), WaitResult::Signalled);
    uint32_t code = 1;
    EXPECT_EQ(os().processes->exitCode(child, code), 0u);
    EXPECT_EQ(code, 0u);
    os().processes->closeHandle(child);

    // The child's handle went away with it and this process closed its own, so the name is free
    // again.
    ASSERT_EQ(os().events->createEvent(name, event, existed), 0u);
    EXPECT_FALSE(existed);
    os().events->close(event);
}

} // namespace
} // namespace contract
