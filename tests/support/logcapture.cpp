/*
 * Routes every Qt message into one process-wide list, guarded by a mutex, while a LogCapture
 * lives. The constructor empties the list and installs handler(), which appends each message under
 * the lock and then calls the handler that was installed before. The destructor reinstalls that
 * earlier handler. Each query copies the list under the lock first and then filters the copy.
 */
#include "logcapture.h"

#include <QMutex>

namespace tarvo::testsupport {

namespace {

QMutex& captureMutex()
{
    static QMutex m;
    return m;
}

QList<LogCapture::Entry>& captured()
{
    static QList<LogCapture::Entry> list;
    return list;
}

QtMessageHandler& previousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

// The lock is released before the previous handler runs, so a message logged from inside that
// handler can take the non-recursive mutex again.
void handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    {
        QMutexLocker lock(&captureMutex());
        captured().append({type, text});
    }
    if (QtMessageHandler previous = previousHandler())
        previous(type, context, text);
}

} // namespace

LogCapture::LogCapture()
{
    QMutexLocker lock(&captureMutex());
    captured().clear();
    previousHandler() = qInstallMessageHandler(&handler);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(previousHandler());
}

QList<LogCapture::Entry> LogCapture::entries() const
{
    QMutexLocker lock(&captureMutex());
    return captured();
}

QStringList LogCapture::texts(QtMsgType type) const
{
    QStringList out;
    for (const Entry& e : entries())
        if (e.type == type)
            out << e.text;
    return out;
}

QStringList LogCapture::texts() const
{
    QStringList out;
    for (const Entry& e : entries())
        out << e.text;
    return out;
}

// Keeps warning, critical, fatal and info messages, and drops only QtDebugMsg.
QStringList LogCapture::reported() const
{
    QStringList out;
    for (const Entry& e : entries())
        if (e.type != QtDebugMsg)
            out << e.text;
    return out;
}

bool LogCapture::contains(QtMsgType type, const QString& part) const
{
    for (const Entry& e : entries())
        if (e.type == type && e.text.contains(part))
            return true;
    return false;
}

bool LogCapture::contains(const QString& part) const
{
    for (const Entry& e : entries())
        if (e.text.contains(part))
            return true;
    return false;
}

void LogCapture::clear()
{
    QMutexLocker lock(&captureMutex());
    captured().clear();
}

} // namespace tarvo::testsupport
