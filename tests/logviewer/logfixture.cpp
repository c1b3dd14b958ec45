/*
 * Gives the log window's QML tests control over the files around the application: it writes or
 * removes the four logs by name, builds log lines, and can turn the current log into a FIFO whose
 * reader blocks until releaseAppLog writes to it. It also reads and writes the INI settings file,
 * lists the entries of 7z archives through libarchive, and makes or removes the Downloads folder.
 * The only state kept between calls is m_heldPipe, the path of the FIFO from holdAppLog; it stays
 * set until releaseAppLog, which the destructor calls with an empty text if a pipe is still held.
 */
#include "logfixture.h"

#include "idle.h"
#include "logger.h"
#include "settingsstore.h"
#include "utilities.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

#include <archive.h>
#include <archive_entry.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

LogFixture::LogFixture(QObject* parent) : QObject(parent) { }

LogFixture::~LogFixture()
{
    // A reader still waiting would keep the thread pool from ending.
    if (!m_heldPipe.isEmpty())
        releaseAppLog(QString());
}

namespace {

// Any name besides the three below, "app" included, maps to the current log.
QString logPath(const QString& which)
{
    if (which == QLatin1String("prev"))
        return prevLogFilePath;
    if (which == QLatin1String("daemon"))
        return tarvo::appDirPath() + QStringLiteral("/tarvo.log");
    if (which == QLatin1String("daemon-prev"))
        return tarvo::appDirPath() + QStringLiteral("/tarvo.log.1");
    return logFilePath;
}

} // namespace

void LogFixture::writeLog(const QString& which, const QString& text)
{
    const QString path = logPath(which);
    // Removing first also drops a FIFO left at the path, since opening one for writing would wait
    // for a reader; a failed open is silent.
    QFile::remove(path);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text.toUtf8());
}

void LogFixture::removeLogs()
{
    for (const char* which : {"app", "prev", "daemon", "daemon-prev"})
        QFile::remove(logPath(QLatin1String(which)));
}

// With levels {"info","debug"} this gives two lines, at minutes 00 and 01, with "message 1" and
// "message 2". The minute is i % 60, so from the 61st line on the times repeat.
QString LogFixture::logLines(const QStringList& levels) const
{
    QString text;
    for (int i = 0; i < levels.size(); ++i)
        text += QStringLiteral("{\"level\":\"%1\",\"time\":\"2026-12-15T07:%2:00+01:00.000\","
                               "\"message\":\"message %3\"}\n")
                    .arg(levels.at(i))
                    .arg(i % 60, 2, 10, QLatin1Char('0'))
                    .arg(i + 1);
    return text;
}

bool LogFixture::holdAppLog()
{
    // The old log is removed even when mkfifo then fails, and m_heldPipe is set only on success.
    QFile::remove(logFilePath);
    if (::mkfifo(QFile::encodeName(logFilePath).constData(), 0600) != 0)
        return false;
    m_heldPipe = logFilePath;
    return true;
}

void LogFixture::releaseAppLog(const QString& text)
{
    if (m_heldPipe.isEmpty())
        return;
    // A text is released to a reader that is on its way: its pool task may not have opened
    // the pipe yet (ENXIO), so wait for it, as long as the suite's generous wait. Without a text
    // nothing waits for a reader.
    const QByteArray pipe = QFile::encodeName(m_heldPipe);
    // A deadline of 0 has expired at once, so with an empty text only one open is tried.
    // O_NONBLOCK makes open fail with ENXIO while no reader has the pipe open, instead of
    // blocking.
    QDeadlineTimer deadline(text.isEmpty() ? 0 : 60000);
    int fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
    while (fd < 0 && errno == ENXIO && !deadline.hasExpired()) {
        QThread::msleep(2);
        fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
    }
    if (fd >= 0) {
        const QByteArray data = text.toUtf8();
        // Writes until all bytes are out or a write returns 0 or less, which ends the loop early.
        for (qsizetype written = 0; written < data.size();) {
            const ssize_t n =
                ::write(fd, data.constData() + written, size_t(data.size() - written));
            if (n <= 0)
                break;
            written += n;
        }
        ::close(fd);
    }
    // The pipe is removed whether or not a reader got the text.
    QFile::remove(m_heldPipe);
    m_heldPipe.clear();
}

QVariant LogFixture::storedValue(const QString& key) const
{
    // Each call opens the settings file anew, so it sees what the Engine wrote; QSettings writes
    // its changes when it is destroyed.
    return QSettings(tarvo::SettingsStore::filePath(), QSettings::IniFormat).value(key);
}

void LogFixture::store(const QString& key, const QVariant& value)
{
    QSettings settings(tarvo::SettingsStore::filePath(), QSettings::IniFormat);
    settings.setValue(key, value);
}

void LogFixture::clearSettings()
{
    QSettings settings(tarvo::SettingsStore::filePath(), QSettings::IniFormat);
    settings.clear();
}

QStringList LogFixture::archiveEntries(const QString& path) const
{
    QStringList names;
    struct archive* reader = archive_read_new();
    archive_read_support_format_7zip(reader);
    // Only the 7-Zip format is enabled, so any other archive fails to open and gives an empty
    // list. A failed header read ends the list with the names read so far.
    if (archive_read_open_filename(reader, QFile::encodeName(path).constData(), 10240) ==
        ARCHIVE_OK) {
        struct archive_entry* entry = nullptr;
        while (archive_read_next_header(reader, &entry) == ARCHIVE_OK)
            names << QString::fromUtf8(archive_entry_pathname(entry));
    }
    archive_read_free(reader);
    return names;
}

bool LogFixture::isSevenZip(const QString& path) const
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(6) == QByteArray("7z\xbc\xaf\x27\x1c", 6);
}

bool LogFixture::exists(const QString& path) const
{
    return QFileInfo::exists(path);
}

bool LogFixture::waitUntilIdle(QObject* engine) const
{
    return engine && tarvo::testsupport::waitUntilIdle(engine);
}

QString LogFixture::downloadsFolder() const
{
    return QStandardPaths::standardLocations(QStandardPaths::DownloadLocation).value(0);
}

bool LogFixture::setDownloadsFolderPresent(bool present)
{
    const QString folder = downloadsFolder();
    // Refusing the home folder keeps removeRecursively from ever deleting it.
    if (folder.isEmpty() || folder == homeFolder())
        return false;
    return present ? QDir().mkpath(folder) : QDir(folder).removeRecursively();
}

QString LogFixture::homeFolder() const
{
    return QStandardPaths::standardLocations(QStandardPaths::HomeLocation).value(0);
}

QString LogFixture::resolvedFamily(const QFont& font) const
{
    return QFontInfo(font).family();
}
