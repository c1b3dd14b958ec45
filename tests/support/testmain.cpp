/*
 * Starts every test executable as the utility would. startAsUtility first answers an elevated
 * "--update-tarvo" run and returns its code, so such a run never copies itself. Otherwise, on
 * Linux, the test moves into a private copy of its executable, and both paths then take the
 * utility's identity.
 */
#include "testmain.h"

#include "application.h"
#include "tarvomanager.h"

#include <QByteArray>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#if !defined(_WIN32)
#include "standin/control.h"
#include <cstdlib>
#include <unistd.h>
#endif

namespace tarvo::testsupport {

namespace {

// Set just before the re-exec so the copy sees it through the inherited environment and does not
// copy itself again.
const char* const kPrivateCopyMarker = "BREVANE_TEST_PRIVATE_COPY";

} // namespace

void setUtilityIdentity()
{
    tarvo::Application::setIdentity();
}

std::optional<int> handleUpdateTarvo(int argc, char** argv)
{
    bool update = false;
    for (int i = 1; i < argc; ++i)
        update = update || std::strcmp(argv[i], "--update-tarvo") == 0;
    if (!update)
        return std::nullopt;

    // The same as the utility's update-only mode: identity, application object, update step.
    setUtilityIdentity();
    int code = 0;
    {
        QCoreApplication app(argc, argv);
        code = tarvo::TarvoManager(nullptr).update();
    }
#if !defined(_WIN32)
    // The cast to uint32_t turns a negative code into a large unsigned value; for example, -1
    // becomes 4294967295.
    platform::standin::reportExitCode(uint32_t(code));
#endif
    return code;
}

void runFromPrivateAppFolder(int argc, char** argv)
{
#if defined(__linux__)
    (void)argc;
    const QByteArray tmp = qgetenv("BREVANE_TEST_TMP");
    if (tmp.isEmpty() || qEnvironmentVariableIsSet(kPrivateCopyMarker))
        return;
    namespace fs = std::filesystem;
    std::error_code ec;
    // Without /proc/self/exe the running file is unknown, so the test runs from where it is.
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return;
    const fs::path folder = fs::path(tmp.toStdString()) / "app";
    fs::create_directories(folder, ec);
    const fs::path copy = folder / self.filename();
    if (ec || !fs::copy_file(self, copy, fs::copy_options::overwrite_existing, ec) || ec) {
        std::fprintf(stderr, "runFromPrivateAppFolder: cannot copy %s: %s\n", self.c_str(),
                     ec.message().c_str());
        return;
    }
    ::setenv(kPrivateCopyMarker, "1", 1);
    ::execv(copy.c_str(), argv);
    // execv returns only when it fails, so the marker is removed again and the test goes on from
    // the original file.
    std::fprintf(stderr, "runFromPrivateAppFolder: cannot run %s\n", copy.c_str());
    ::unsetenv(kPrivateCopyMarker);
#else
    (void)argc;
    (void)argv;
#endif
}

} // namespace tarvo::testsupport
