#include "idle.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QFutureWatcherBase>
#include <QNetworkReply>
#include <QObject>
#include <QThreadPool>

namespace tarvo::testsupport {

namespace {

bool busy(QObject* root, const QString& heldPath)
{
    if (QThreadPool::globalInstance()->activeThreadCount() > 0)
        return true;
    for (const QFutureWatcherBase* watcher : root->findChildren<QFutureWatcherBase*>()) {
        if (watcher->isRunning())
            return true;
    }
    for (const QNetworkReply* reply : root->findChildren<QNetworkReply*>()) {
        if (!reply->isFinished() && (heldPath.isEmpty() || reply->url().path() != heldPath))
            return true;
    }
    return false;
}

} // namespace

bool waitUntilIdle(QObject* root, int timeoutMs, const QString& heldPath)
{
    QDeadlineTimer deadline(timeoutMs);
    // A finished task's call-out, a reply's deletion or a handler's next request may still sit
    // in the event queue when everything looks quiet: idle means quiet twice in a row with the
    // queue delivered in between.
    int quietRounds = 0;
    while (quietRounds < 2) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (busy(root, heldPath)) {
            quietRounds = 0;
            QThreadPool::globalInstance()->waitForDone(5);
        } else {
            ++quietRounds;
        }
    }
    return true;
}

} // namespace tarvo::testsupport
