// ShellExecuteEx runs with COM initialised for the call, and leaves the calling thread's COM
// state exactly as it found it, whatever apartment the thread was in.
#include "fixture.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <objbase.h>

#include <thread>

namespace {

// Runs the contract helper through the shell and waits for its exit code.
uint32_t runHelper()
{
    const platform::Platform& os = platform::current();
    platform::Handle process = platform::kNullHandle;
    const uint32_t rc = os.shell->execute(L"open", contract::fixture().helperProgram(), L"exit 3",
                                          process);
    if (rc != 0)
        return 0x10000 + rc;
    uint32_t code = ~0u;
    if (os.processes->wait(process, 30000) == platform::WaitResult::Signalled)
        os.processes->exitCode(process, code);
    os.processes->closeHandle(process);
    return code;
}

template <typename F> void onNewThread(F body)
{
    std::thread thread(body);
    thread.join();
}

TEST(Win32Shell, ThreadWithoutComIsLeftWithoutIt)
{
    onNewThread([] {
        EXPECT_EQ(runHelper(), 3u);
        // A first initialisation answers S_OK; S_FALSE would mean the call left one behind.
        const HRESULT after = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        EXPECT_EQ(after, S_OK);
        if (SUCCEEDED(after))
            CoUninitialize();
    });
}

TEST(Win32Shell, SingleThreadedApartmentKeepsItsCount)
{
    onNewThread([] {
        ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
        EXPECT_EQ(runHelper(), 3u);
        CoUninitialize();
        // The thread's own initialisation was the only one left: it is gone now.
        const HRESULT after = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        EXPECT_EQ(after, S_OK);
        if (SUCCEEDED(after))
            CoUninitialize();
    });
}

TEST(Win32Shell, MultithreadedApartmentIsNotUninitialised)
{
    onNewThread([] {
        ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
        EXPECT_EQ(runHelper(), 3u);
        // Still in the multithreaded apartment: asking for it again answers S_FALSE.
        const HRESULT again = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        EXPECT_EQ(again, S_FALSE);
        if (SUCCEEDED(again))
            CoUninitialize();
        CoUninitialize();
    });
}

} // namespace
