// Another writer of the settings file, as a process of its own: takes the QLockFile that
// QSettings' writers take, says "locked" on standard output, holds the lock, releases it and
// says "released".
//   settings_lock_holder <lock file> <milliseconds>
// A negative time holds the lock until standard input ends (or the process is killed).
#include <QCoreApplication>
#include <QLockFile>
#include <QThread>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    // The application object gives the lock its holder's name, by which QLockFile tells a live
    // holder from a process that reuses the id of a dead one.
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: settings_lock_holder <lock file> <milliseconds>\n");
        return 2;
    }
    QLockFile lock(QString::fromLocal8Bit(argv[1]));
    if (!lock.tryLock(0)) {
        std::printf("busy\n");
        return 1;
    }
    std::printf("locked\n");
    std::fflush(stdout);

    const long milliseconds = std::strtol(argv[2], nullptr, 10);
    if (milliseconds >= 0) {
        QThread::msleep(static_cast<unsigned long>(milliseconds));
    } else {
        while (std::getchar() != EOF) { }
    }
    lock.unlock();
    std::printf("released\n");
    std::fflush(stdout);
    return 0;
}
