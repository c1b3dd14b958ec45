// A program the tests start as a real process, through the stand-in shell or QProcess.
//   exit N               exits with N
//   wait-for FILE        exits 0 once FILE exists
//   argv FILE ARG...     writes its arguments after FILE to FILE as a JSON array
//   elevated FILE        writes 1 when it runs elevated, else 0
//   guard FILE           takes the single-instance guard, writes the answer ("true": refused) to
//                        FILE, and holds the guard until FILE is removed
// The modes that wait do so for the test alone, however long that takes, but end with the
// process that started them (exit 102 then): a failed test leaves nothing running.
#include "singleappinstance.h"

#include <standin/control.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QThread>

#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

bool writeFile(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() &&
        file.commit();
}

// Polls the condition until it holds, or until the starting process has ended (an orphan is
// adopted by another process); true when it held.
template<typename F> bool awaitTest(F condition)
{
    const pid_t parent = getppid();
    while (!condition()) {
        if (getppid() != parent)
            return false;
        QThread::msleep(10);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return 100;
    const std::string mode = argv[1];
    const QString target = QString::fromUtf8(argv[2]);

    if (mode == "exit") {
        const uint32_t code = uint32_t(std::strtoul(argv[2], nullptr, 10));
        platform::standin::reportExitCode(code);
        return int(code);
    }
    if (mode == "wait-for")
        return awaitTest([&] { return QFile::exists(target); }) ? 0 : 102;
    if (mode == "argv") {
        QJsonArray arguments;
        for (int i = 3; i < argc; ++i)
            arguments.append(QString::fromUtf8(argv[i]));
        return writeFile(target, QJsonDocument(arguments).toJson()) ? 0 : 101;
    }
    if (mode == "elevated")
        return writeFile(target, platform::standin::isElevated() ? "1" : "0") ? 0 : 101;
    if (mode == "guard") {
        QCoreApplication app(argc, argv);
        tarvo::SingleAppInstance guard;
        const bool refused = guard.createSingleton();
        if (!writeFile(target, refused ? "true" : "false"))
            return 101;
        const bool released = awaitTest([&] { return !QFile::exists(target); });
        guard.close();
        return released ? 0 : 102;
    }
    return 100;
}
