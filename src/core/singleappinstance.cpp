/*
 * Guards against a second interactive instance with a named event from the platform layer. The
 * first process keeps the handle in its private object until close or destruction. A later process
 * sees that the event already exists, drops its own handle and is told to stop. Failures of the
 * guard go to a small log file in the app data folder, which writeGuardLog formats printf-style
 * and starts anew once it reaches its size limit.
 */
#include "singleappinstance.h"

#include "utilities.h"

#include <platform/platform.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstdarg>

namespace tarvo {

namespace {
const wchar_t* const kEventName = L"BREVANEUTIL_SINGLEAPPINSTANCE_EVENT";
// A guard log of this size or more starts over.
constexpr qint64 kGuardLogLimit = 0x80001;
} // namespace

class SingleAppInstancePrivate : public QObject
{
    Q_OBJECT
public:
    platform::Handle event = platform::kNullHandle;

    void closeEvent()
    {
        if (platform::isValid(event))
            platform::current().events->close(event);
        event = platform::kNullHandle;
    }
};

SingleAppInstance::SingleAppInstance() : d(new SingleAppInstancePrivate) { }

SingleAppInstance::~SingleAppInstance()
{
    d->closeEvent();
    delete d;
}

bool SingleAppInstance::createSingleton()
{
    // A second call while this object still holds the event answers false without creating
    // another.
    if (platform::isValid(d->event))
        return false;

    bool alreadyExisted = false;
    platform::Handle event = platform::kNullHandle;
    platform::current().events->createEvent(kEventName, event, alreadyExisted);
    d->event = event;
    if (platform::isValid(d->event)) {
        // First creator: the handle stays open, and that open handle is what a later process finds
        // as already existing.
        if (!alreadyExisted)
            return false;
        d->closeEvent();
        return true;
    }
    d->event = platform::kNullHandle;
    writeGuardLog("SingleAppInstance could not create the app singleton event object.");
    return true;
}

void SingleAppInstance::close()
{
    d->closeEvent();
}

void writeGuardLog(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const QString text = QString::vasprintf(format, arguments);
    va_end(arguments);
    if (text.isEmpty())
        return;

    QFile file(appDataDirPath() + QStringLiteral("/brevane_singleappinstanceguard.log"));
    // A missing file reports size 0 and so is appended to, which creates it.
    const QIODevice::OpenMode mode = QFileInfo(file.fileName()).size() < kGuardLogLimit
        ? QIODevice::Append
        : QIODevice::WriteOnly | QIODevice::Truncate;
    if (!file.open(mode | QIODevice::Text))
        return;
    QTextStream out(&file);
    out << QDateTime::currentDateTimeUtc().toString(Qt::ISODate) << ' ' << text << '\n';
    out.flush();
    file.close();
}

} // namespace tarvo

#include "singleappinstance.moc"
