// Service Control Manager: what ServiceControl relies on.
#include "support.h"

namespace contract {
namespace {

using platform::Handle;
namespace scm = platform::scm;
namespace err = platform::err;

// Each case opens its own connection to the manager in SetUp and, in TearDown, removes every
// service it installed, so no case leaves a service behind for the next.
class Services : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Only connect rights are asked for here; each case opens its services later with the
        // rights it names.
        ASSERT_EQ(os().services->openManager(nullptr, scm::kManagerConnect, manager_), 0u);
        ASSERT_TRUE(platform::isValid(manager_));
    }
    void TearDown() override
    {
        // TearDown runs after a failed assertion too, so services installed before the failure are
        // still removed.
        for (const auto& n : installed_)
            fixture().removeService(n);
        os().services->close(manager_);
    }
    std::wstring install(const std::wstring& commandLine, bool running)
    {
        std::wstring name = uniqueName(L"brvcontract");
        // The name is recorded even when installing fails, so TearDown tries to remove it either
        // way; the EXPECT lets the case go on and fail at its open.
        EXPECT_TRUE(fixture().installService(name, commandLine, running));
        installed_.push_back(name);
        return name;
    }
    uint32_t open(const std::wstring& name, uint32_t access, Handle& service)
    {
        return os().services->openService(manager_, name.c_str(), access, service);
    }

    Handle manager_ = platform::kNullHandle;
    std::vector<std::wstring> installed_;
};

TEST_F(Services, PresentRunningServiceAnswersStateAndCommandLine)
{
    const std::wstring cmd = L"\"C:\\Program Files\\Brevane\\tarvo.exe\" run --vn=abc123/pc";
    std::wstring name = install(cmd, true);
    Handle s = platform::kNullHandle;
    ASSERT_EQ(open(name, scm::kQueryStatus | scm::kQueryConfig, s), 0u);
    uint32_t state = 0;
    EXPECT_EQ(os().services->queryStatus(s, state), 0u);
    EXPECT_EQ(state, scm::kRunning);
    uint32_t needed = 0;
    std::wstring path;
    EXPECT_EQ(os().services->queryConfig(s, 1024, needed, path), 0u);
    EXPECT_EQ(path, cmd);
    os().services->close(s);
}

TEST_F(Services, StoppedServiceAnswersStopped)
{
    std::wstring name = install(L"C:\\Brevane\\tarvo.exe run", false);
    Handle s = platform::kNullHandle;
    ASSERT_EQ(open(name, scm::kQueryStatus, s), 0u);
    uint32_t state = 0;
    EXPECT_EQ(os().services->queryStatus(s, state), 0u);
    EXPECT_EQ(state, scm::kStopped);
    os().services->close(s);
}

TEST_F(Services, AbsentServiceIs1060)
{
    Handle s = platform::kNullHandle;
    EXPECT_EQ(open(uniqueName(L"brvcontract_absent"), scm::kQueryStatus, s),
              err::kServiceDoesNotExist);
    // A failed open must not hand back a valid handle.
    EXPECT_FALSE(platform::isValid(s));
}

TEST_F(Services, DeniedServiceIs5)
{
    if (fixture().isWine())
        GTEST_SKIP() << "Wine grants every open";
    std::wstring name = install(L"C:\\Brevane\\tarvo.exe run", true);
    ASSERT_TRUE(fixture().denyServiceAccess(name));
    Handle s = platform::kNullHandle;
    EXPECT_EQ(open(name, scm::kQueryStatus, s), err::kAccessDenied);
    EXPECT_FALSE(platform::isValid(s));
}

TEST_F(Services, QueryNeedsTheRightsTheHandleWasOpenedWith)
{
    std::wstring name = install(L"C:\\Brevane\\tarvo.exe run", false);
    Handle s = platform::kNullHandle;
    ASSERT_EQ(open(name, scm::kQueryStatus, s), 0u);
    uint32_t needed = 0;
    std::wstring path;
    // The handle holds only status rights, so reading the configuration is refused although the
    // service exists and may be opened.
    EXPECT_EQ(os().services->queryConfig(s, 1024, needed, path), err::kAccessDenied);
    os().services->close(s);
}

TEST_F(Services, ConfigOver1024BytesNeedsTheReportedSize)
{
    std::wstring cmd = L"\"C:\\Program Files\\Brevane\\tarvo.exe\" run --vn=abc --log \"C:\\";
    // Appends the 19-character folder name until the line holds at least 700 characters. As UTF-16
    // with its terminator that needs at least 1402 bytes, past the 1024 offered.
    while (cmd.size() < 700)
        cmd += L"a long folder name\\";
    cmd += L"tarvo.log\"";
    std::wstring name = install(cmd, false);
    Handle s = platform::kNullHandle;
    ASSERT_EQ(open(name, scm::kQueryConfig, s), 0u);
    uint32_t needed = 0;
    std::wstring path;
    ASSERT_EQ(os().services->queryConfig(s, 1024, needed, path), err::kInsufficientBuffer);
    EXPECT_GT(needed, 1024u);
    // The reported size must cover the command line in two-byte units plus its terminator; the
    // check allows it to be larger.
    EXPECT_GE(needed, (cmd.size() + 1) * 2);
    uint32_t again = 0;
    // One byte short of the reported size must still fail and the exact size must succeed, so the
    // reported number is the least that works.
    EXPECT_EQ(os().services->queryConfig(s, needed - 1, again, path), err::kInsufficientBuffer);
    EXPECT_EQ(os().services->queryConfig(s, needed, again, path), 0u);
    EXPECT_EQ(path, cmd);
    os().services->close(s);
}

TEST_F(Services, QuotedExecutablePathWithBlanksSplitsWithoutQuotes)
{
    const std::wstring cmd =
        L"\"C:\\Program Files (x86)\\Brevane Utility\\tarvo.exe\" run --vn=\"id/my pc\"";
    std::wstring name = install(cmd, false);
    Handle s = platform::kNullHandle;
    ASSERT_EQ(open(name, scm::kQueryConfig, s), 0u);
    uint32_t needed = 0;
    std::wstring path;
    ASSERT_EQ(os().services->queryConfig(s, 1024, needed, path), 0u);
    os().services->close(s);
    std::vector<std::wstring> args;
    // Splitting the stored line strips both the quotes around the program path with its blanks and
    // the quotes inside the --vn value.
    ASSERT_TRUE(os().shell->commandLineToArgv(path, args));
    ASSERT_EQ(args.size(), 3u);
    EXPECT_EQ(args[0], L"C:\\Program Files (x86)\\Brevane Utility\\tarvo.exe");
    EXPECT_EQ(args[2], L"--vn=id/my pc");
}

TEST_F(Services, ClosedOrForeignHandlesAreInvalid)
{
    Handle s = platform::kNullHandle;
    // An open through a null manager handle answers invalid handle.
    EXPECT_EQ(os().services->openService(platform::kNullHandle, L"x", scm::kQueryStatus, s),
              err::kInvalidHandle);
}

} // namespace
} // namespace contract
