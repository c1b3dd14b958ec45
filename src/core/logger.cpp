#include "logger.h"

#include "commandlineoptions.h"
#include "utilities.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLatin1String>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QRegularExpression>

#include <atomic>

QFile* logFile = nullptr;
QString logFilePath;
QString prevLogFilePath;
QMutex logMutex;

namespace {

QtMessageHandler previousMessageHandler = nullptr;

// True while no file is open, and from closing on: the handler then neither formats nor takes
// logMutex, so a message logged during shut-down never waits for the lock.
std::atomic<bool> logClosed {true};

// A warning raised while this thread writes a line (for example by the file engine) must not
// come back into the handler and lock logMutex a second time.
thread_local bool insideHandler = false;

// Kept as plain literals: messages can still arrive during static destruction, after any
// container built on first use would already be gone.
const QLatin1String kIgnoredMessageFragments[] = {
    QLatin1String("OpenType support missing for"),
};

QString offsetText(int offsetSeconds)
{
    const QChar sign = offsetSeconds < 0 ? QLatin1Char('-') : QLatin1Char('+');
    const int minutes = qAbs(offsetSeconds) / 60;
    return sign +
        QStringLiteral("%1:%2")
            .arg(minutes / 60, 2, 10, QLatin1Char('0'))
            .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// The "time" and "message" members: what the pattern's %{message} receives.
QString memberText(const QString& text)
{
    QJsonObject object;
    object.insert(QLatin1String("message"), text);
    QByteArray member = QJsonDocument(object).toJson(QJsonDocument::Compact);
    member.chop(1); // "}"
    member.remove(0, 1); // "{"
    return QLatin1String("\"time\":\"") + Logger::formatTime(QDateTime::currentDateTime()) +
        QLatin1String("\",") + QString::fromUtf8(member);
}

} // namespace

Logger& Logger::instance()
{
    static Logger logger;
    return logger;
}

QString Logger::timeFormat()
{
    return QStringLiteral("yyyy-MM-ddThh:mm:ssttt.zzz");
}

QString Logger::messagePattern()
{
    return QStringLiteral("{\"level\":\"%{type}\",%{message}}");
}

QString Logger::formatTime(const QDateTime& time)
{
    if (!time.isValid())
        return QString();
    return time.toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")) + offsetText(time.offsetFromUtc()) +
        time.toString(QStringLiteral(".zzz"));
}

QDateTime Logger::parseTime(const QString& text)
{
    static const QRegularExpression form(QRegularExpression::anchoredPattern(QStringLiteral(
        "(\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d)([+-]\\d\\d:\\d\\d|Z)(\\.\\d{3})")));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return QDateTime();
    // ISO 8601 wants the fraction before the offset.
    return QDateTime::fromString(match.captured(1) + match.captured(3) + match.captured(2),
                                 Qt::ISODateWithMs);
}

void Logger::installMessageHandler()
{
    const QtMessageHandler previous = qInstallMessageHandler(messageHandler);
    if (previous != messageHandler)
        previousMessageHandler = previous;
}

void Logger::init(const QString& baseName)
{
    QLoggingCategory::setFilterRules(
        QStringLiteral("qt.tlsbackend.ossl=false\nqt.network.ssl=false"));

    const QString folder = tarvo::appDataDirPath();
    QDir().mkpath(folder);
    logFilePath = folder + QLatin1Char('/') + baseName + QLatin1String(".log");
    prevLogFilePath = folder + QLatin1Char('/') + baseName + QLatin1String("_prev.log");

    if (QFile::exists(logFilePath)) {
        QFile::remove(prevLogFilePath);
        QFile::copy(logFilePath, prevLogFilePath);
    }

    QMutexLocker lock(&logMutex);
    logClosed.store(true);
    delete logFile;
    logFile = new QFile(logFilePath);
    if (logFile->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        const QtMessageHandler previous = qInstallMessageHandler(messageHandler);
        // A second init must not make the handler its own predecessor.
        if (previous != messageHandler)
            previousMessageHandler = previous;
        logClosed.store(false);
    }
}

void Logger::close()
{
    QMutexLocker lock(&logMutex);
    logClosed.store(true);
    if (logFile)
        logFile->close();
}

void Logger::messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.isEmpty())
        return;
    if (type == QtDebugMsg && !CommandLineOptions::verbose)
        return;
    for (const QLatin1String& fragment : kIgnoredMessageFragments) {
        if (text.contains(fragment, Qt::CaseSensitive))
            return;
    }

    // The handler before this one gets the members too, so that it prints, through the same
    // pattern, the very line the file gets.
    const QString members = memberText(text);
    if (!logClosed.load() && !insideHandler) {
        insideHandler = true;
        QByteArray line = qFormatLogMessage(type, context, members).toUtf8();
        // "\n" on every platform; the file is not opened in text mode.
        line.append('\n');
        {
            QMutexLocker lock(&logMutex);
            if (logFile && logFile->isOpen()) {
                logFile->write(line);
                logFile->flush();
            }
        }
        insideHandler = false;
    }

    if (previousMessageHandler)
        previousMessageHandler(type, context, members);
}

Logger::~Logger()
{
    QMutexLocker lock(&logMutex);
    logClosed.store(true);
    if (logFile) {
        logFile->close();
        delete logFile;
        logFile = nullptr;
    }
}
