/*
 * Starts a program through the platform shell, elevated on request, and can wait for it to exit
 * and return its exit code. Each argument is quoted by the platform's rules, and the results are
 * joined by spaces into one parameter string. The debug line gets the same string, except that a
 * PIN argument is masked. After a successful launch, a scope guard closes any valid process handle
 * on every return. The int result is either a platform error code from the launch, wait or
 * exit-code query, or the program's own exit code.
 */
#include "utilities.h"

#include <platform/platform.h>
#include <platform/text.h>

#include <QDebug>
#include <QScopeGuard>

namespace tarvo {

namespace {

// Matched as a prefix of one argument, so "--pin=1234" is logged as "--pin=****".
const QString kPinOption = QStringLiteral("--pin=");

// The parameter string as the debug line shows it: a deactivation PIN never reaches the log.
QString maskedParameters(const QStringList& arguments)
{
    QStringList shown;
    shown.reserve(arguments.size());
    for (const QString& argument : arguments) {
        if (argument.startsWith(kPinOption))
            shown << kPinOption + QStringLiteral("****");
        else
            shown << quoteArgument(argument);
    }
    return shown.join(QLatin1Char(' '));
}

} // namespace

// Round-trips through wide text so that the quoting rules stay in the platform layer;
// executeCommand and maskedParameters both use it, so the logged and the executed strings agree.
QString quoteArgument(const QString& argument)
{
    return QString::fromStdWString(platform::quoteArgument(argument.toStdWString()));
}

int executeCommand(const QString& program, const QStringList& arguments, bool elevated,
                   int waitMilliseconds)
{
    QStringList quoted;
    quoted.reserve(arguments.size());
    for (const QString& argument : arguments)
        quoted << quoteArgument(argument);
    const QString parameters = quoted.join(QLatin1Char(' '));

    qDebug() << "executeCommand:" << program << maskedParameters(arguments);

    const platform::Platform& os = platform::current();
    platform::Handle process = platform::kNullHandle;
    // The "runas" verb asks the shell for elevation; the new process's handle comes back through
    // process.
    const uint32_t launched
            = os.shell->execute(elevated ? L"runas" : L"open", program.toStdWString(),
                                parameters.toStdWString(), process);
    if (launched != platform::err::kSuccess) {
        // A declined elevation prompt is logged only at info level, but its code is still returned
        // to the caller.
        if (launched == platform::err::kCancelled)
            qInfo() << "executeCommand user cancelled the request to run the command as admin.";
        else
            qCritical() << "executeCommand ShellExecuteEx failed:" << launched;
        return static_cast<int>(launched);
    }

    // Set up only after a successful launch and holding the handle by value, so the no-wait return
    // also closes it.
    auto closeHandleGuard = qScopeGuard([&os, process] {
        if (platform::isValid(process))
            os.processes->closeHandle(process);
    });

    if (waitMilliseconds == 0)
        return 0;

    // Checked only when waiting: a launch without a handle is accepted when the caller asked for
    // no wait.
    if (!platform::isValid(process)) {
        qCritical() << "executeCommand ShellExecuteEx returned an invalid process handle";
        return platform::err::kInvalidHandle;
    }

    // Only Signalled goes on to read the exit code; a timeout or a failed wait returns its own
    // error code.
    switch (os.processes->wait(process, static_cast<uint32_t>(waitMilliseconds))) {
    case platform::WaitResult::Timeout:
        qWarning() << "executeCommand timed out waiting for process to exit";
        return platform::err::kTimeout;
    case platform::WaitResult::Failed:
        qCritical() << "executeCommand ShellExecuteEx wait for process to exit failed";
        return platform::err::kProcessAborted;
    case platform::WaitResult::Signalled:
        break;
    }

    uint32_t exitCode = 0;
    const uint32_t read = os.processes->exitCode(process, exitCode);
    if (read != platform::err::kSuccess) {
        // Without an exit code nothing says the program succeeded: report the failure.
        qCritical() << "executeCommand GetExitCodeProcess failed:" << read;
        return static_cast<int>(read);
    }
    // A nonzero exit code is only logged as a warning and returned as it is.
    if (exitCode != 0)
        qWarning() << "executeCommand process exited with a failure code:" << exitCode;
    return static_cast<int>(exitCode);
}

} // namespace tarvo
