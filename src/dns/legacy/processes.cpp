// The programs of the system folder that the legacy restore runs: netsh and ipconfig.
#include "legacyappsupport.h"

#include <QDebug>
#include <QProcess>

namespace LegacyAppSupport {

namespace {

constexpr uint32_t kSystemDirectoryCapacity = 260;
constexpr uint32_t kNetshWaitMs = 20000;
constexpr int kCmdStartMs = 30000;
constexpr int kCmdFinishMs = 30000;

} // namespace

std::wstring getSystemDirectory()
{
    std::wstring directory;
    uint32_t lastError = 0;
    const uint32_t length = platform::current().processes->systemDirectory(kSystemDirectoryCapacity,
                                                                           directory, lastError);
    if (length == 0 || length >= kSystemDirectoryCapacity) {
        qCritical() << "GetSystemDirectory failed" << lastError;
        return L"C:\\Windows\\System32";
    }
    return directory;
}

void execNetsh(const std::wstring& arguments)
{
    const std::wstring program = getSystemDirectory() + L"\\netsh.exe";
    const std::wstring commandLine = program + L" " + arguments;
    qInfo() << "execNetsh:" << QString::fromStdWString(commandLine);
    platform::Processes* processes = platform::current().processes;
    platform::Handle process = platform::kNullHandle;
    const uint32_t result = processes->createProcess(program, commandLine, process);
    if (result != platform::err::kSuccess) {
        qCritical() << "execNetsh CreateProcess failed" << result;
        return;
    }
    // netsh's own verdict is not read here: the caller checks what reached the registry.
    processes->wait(process, kNetshWaitMs);
    processes->closeHandle(process);
}

void execCmd(const QString& program, const QStringList& arguments)
{
    QString path = program;
#if !defined(Q_OS_WIN)
    // The stand-in machine names its system folder in this system's form; the file name was
    // joined to it the Windows way.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
#endif
    QProcess process;
    process.start(path, arguments, QIODevice::ReadWrite);
    if (!process.waitForStarted(kCmdStartMs)) {
        qCritical() << "execCmd failed:" << process.error();
        return;
    }
    if (process.waitForFinished(kCmdFinishMs))
        qInfo() << "execCmd exitCode" << process.exitCode() << ": output" << process.readAll();
    else
        qCritical() << "execCmd wait timed out:" << process.error();
}

} // namespace LegacyAppSupport
