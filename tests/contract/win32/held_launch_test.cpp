// The signature check pins the daemon's file: it is held open with read sharing only from before
// the trust check until the launch has returned. The launch must work while that handle is held.
#include "fixture.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

namespace {

using platform::Handle;

class HeldFileLaunch : public ::testing::TestWithParam<const wchar_t*> {};

TEST_P(HeldFileLaunch, RunsTheProgramWhileItsFileIsHeld)
{
    auto& fx = contract::fixture();
    const platform::Platform& p = platform::current();
    const std::wstring file = fx.signedFile(contract::SignedKind::Publisher);
    ASSERT_FALSE(file.empty());

    Handle held = platform::kNullHandle;
    ASSERT_EQ(platform::err::kSuccess, p.processes->openFileExclusiveRead(file, held));
    ASSERT_TRUE(platform::isValid(held));

    // The verdict through the held handle is the verdict on the path.
    EXPECT_EQ(p.trust->verifyTrust(file, platform::kNullHandle), p.trust->verifyTrust(file, held));

    Handle process = platform::kNullHandle;
    const uint32_t rc = p.shell->execute(GetParam(), file, L"exit 7", process);
    EXPECT_EQ(platform::err::kSuccess, rc);
    if (rc == platform::err::kSuccess) {
        ASSERT_TRUE(platform::isValid(process));
        EXPECT_EQ(platform::WaitResult::Signalled, p.processes->wait(process, 30000));
        uint32_t code = 0;
        EXPECT_EQ(platform::err::kSuccess, p.processes->exitCode(process, code));
        EXPECT_EQ(7u, code);
        p.processes->closeHandle(process);
    }
    p.processes->closeHandle(held);
}

INSTANTIATE_TEST_SUITE_P(Verbs, HeldFileLaunch, ::testing::Values(L"runas", L"open"),
                         [](const ::testing::TestParamInfo<const wchar_t*>& info) {
                             return std::wstring(info.param) == L"runas" ? std::string("runas")
                                                                         : std::string("open");
                         });

} // namespace
