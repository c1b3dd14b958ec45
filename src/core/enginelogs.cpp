// Log viewing and export of the Engine: the JSON-lines reader behind the log viewer and the
// 7-Zip archive of all four logs.
#include "engine.h"

#include "logger.h"
#include "logtext.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStringList>
#include <QtConcurrent/QtConcurrentRun>

#include <archive.h>
#include <archive_entry.h>

#include <cstring>

#if defined(Q_OS_WIN) && QT_VERSION < QT_VERSION_CHECK(6, 6, 0)
extern Q_CORE_EXPORT int qt_ntfs_permission_lookup;
#endif

namespace tarvo {

void Engine::loadAppLog(bool errorsOnly)
{
    getLogContents(logFilePath, errorsOnly);
}

void Engine::loadPrevAppLog(bool errorsOnly)
{
    getLogContents(prevLogFilePath, errorsOnly);
}

void Engine::loadTarvoLog(bool errorsOnly)
{
    getLogContents(dnsManager.tarvoManager().logPath(false), errorsOnly);
}

void Engine::loadPrevTarvoLog(bool errorsOnly)
{
    getLogContents(dnsManager.tarvoManager().logPath(true), errorsOnly);
}

void Engine::getLogContents(const QString& path, bool errorsOnly)
{
    if (!QFile::exists(path)) {
        emit logContents(QStringLiteral("Log file not found"));
        return;
    }

    connect(&logWatcher, &QFutureWatcher<QString>::finished, this, [this] {
        // A finished notice of a future that a newer load replaced: the newer one answers.
        if (!logWatcher.isFinished())
            return;
        // One finished signal runs one handler, however many loads connected one.
        disconnect(&logWatcher, nullptr, nullptr, nullptr);
        emit logContents(logWatcher.result());
    });
    logWatcher.setFuture(QtConcurrent::run(&Engine::readLogFile, path, errorsOnly));
}

QString Engine::readLogFile(const QString& path, bool errorsOnly)
{
    QFile file(path);
    // Read in large blocks and cut into lines here: reads in text mode would drop every "\r",
    // where readLine only turns a "\r\n" line end into "\n" (LogTextBuilder does that).
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("Failed to open %1 (%2)").arg(file.fileName(), file.errorString());

    LogTextBuilder text(errorsOnly, file.size());
    QByteArray pending; // the start of a line that the next block goes on with
    // Small enough to come from the heap again and again rather than from fresh pages.
    QByteArray block(64 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 size = file.read(block.data(), block.size());
        if (size <= 0)
            break;
        const char* const data = block.constData();
        qsizetype start = 0;
        for (;;) {
            const void* const lineEnd = std::memchr(data + start, '\n', size_t(size - start));
            if (!lineEnd) {
                pending.append(data + start, size - start);
                break;
            }
            const qsizetype end = static_cast<const char*>(lineEnd) - data;
            if (pending.isEmpty()) {
                text.addLine(QByteArrayView(data + start, end + 1 - start));
            } else {
                pending.append(data + start, end + 1 - start);
                text.addLine(pending);
                pending.clear();
            }
            start = end + 1;
        }
    }
    // A last line without a line end (the log may be written while it is read).
    if (!pending.isEmpty())
        text.addLine(pending);
    return text.take();
}

namespace {

// The archive's path for the URL that the file dialog gave, or empty when it names no local
// file. Qt 6.4's own Qt Quick file dialog gives an absolute path without a scheme for a typed
// name; a relative path would depend on the working folder and is refused like a remote URL.
QString localArchivePath(const QUrl& selectedFile)
{
    if (selectedFile.isLocalFile())
        return selectedFile.toLocalFile();
    if (!selectedFile.scheme().isEmpty() || !selectedFile.authority().isEmpty())
        return QString();
    QString path = selectedFile.path();
    if (!QDir::isAbsolutePath(path))
        return QString();
    // Such a URL was parsed from the path: a "?" or "#" of the typed name began a query or a
    // fragment.
    if (selectedFile.hasQuery())
        path += QLatin1Char('?') + selectedFile.query(QUrl::FullyDecoded);
    if (selectedFile.hasFragment())
        path += QLatin1Char('#') + selectedFile.fragment(QUrl::FullyDecoded);
    return path;
}

} // namespace

void Engine::exportLogs(const QUrl& selectedFile)
{
    // libarchive takes an empty file name for standard output: refuse what is no local file
    // before anything is written.
    const QString archivePath = localArchivePath(selectedFile);
    if (archivePath.isEmpty()) {
        qCritical() << "exportLogs - not a local file:" << selectedFile;
        return;
    }

    const QStringList files = {logFilePath, prevLogFilePath,
                               dnsManager.tarvoManager().logPath(false),
                               dnsManager.tarvoManager().logPath(true)};

    struct archive* archive = archive_write_new();
    if (!archive) {
        qCritical() << "exportLogs - archive_write_new failed.";
        return;
    }
    auto archiveWriteFreeGuard = qScopeGuard([archive] { archive_write_free(archive); });

    if (archive_write_set_format_7zip(archive) != ARCHIVE_OK) {
        qCritical() << "exportLogs - archive_write_set_format_7zip failed:"
                    << archive_error_string(archive);
        return;
    }

#ifdef Q_OS_WIN
    // The 8-bit form of a path is in the ANSI code page, which cannot spell every folder name
    // (a Cyrillic or Chinese user name); the wide-character call takes the path as it is.
    const std::wstring nativePath = QDir::toNativeSeparators(archivePath).toStdWString();
    if (archive_write_open_filename_w(archive, nativePath.c_str()) != ARCHIVE_OK) {
        qCritical() << "exportLogs - archive_write_open_filename_w failed:"
                    << archive_error_string(archive);
        return;
    }
#else
    if (archive_write_open_filename(archive, QFile::encodeName(archivePath).constData()) !=
        ARCHIVE_OK) {
        qCritical() << "exportLogs - archive_write_open_filename failed:"
                    << archive_error_string(archive);
        return;
    }
#endif

    // From here on the file exists; a failed write leaves a broken archive behind unless it
    // is removed.
    bool writeFailed = false;
    {
        // Readability must reflect the files' access rights, which Qt only looks up on NTFS
        // when asked to.
#ifdef Q_OS_WIN
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0) // Qt 6.6 and later: the scoped guard
        const QNtfsPermissionCheckGuard permissionCheckGuard;
#else // before Qt 6.6: the process-wide counter
        ++qt_ntfs_permission_lookup;
        const auto permissionLookupGuard = qScopeGuard([] { --qt_ntfs_permission_lookup; });
#endif
#endif
        for (const QString& path : files) {
            const QFileInfo info(path);
            if (!info.exists() || !info.isReadable())
                continue;

            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                qWarning() << "exportLogs - failed to open" << path << file.errorString();
                continue;
            }
            const QByteArray data = file.readAll();
            file.close();

            struct archive_entry* entry = archive_entry_new();
            if (!entry) {
                qCritical() << "exportLogs - archive_entry_new failed";
                break;
            }
            auto archiveEntryFreeGuard = qScopeGuard([entry] { archive_entry_free(entry); });

            archive_entry_set_pathname(entry, info.fileName().toLocal8Bit().constData());
            archive_entry_set_size(entry, data.size());
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_perm(entry, 0644);

            if (archive_write_header(archive, entry) != ARCHIVE_OK) {
                qCritical() << "exportLogs - archive_write_header failed:"
                            << archive_error_string(archive);
                break;
            }
            const la_ssize_t written =
                archive_write_data(archive, data.constData(), size_t(data.size()));
            if (written != la_ssize_t(data.size())) {
                qCritical() << "exportLogs - archive_write_data failed:"
                            << archive_error_string(archive);
                writeFailed = true;
                break;
            }
        }
    }

    // The 7-Zip writer puts the archive's header and the compressed data into the file only
    // now, so a full disk shows here at the latest.
    if (archive_write_close(archive) != ARCHIVE_OK) {
        if (!writeFailed)
            qCritical() << "exportLogs - archive_write_close failed:"
                        << archive_error_string(archive);
        writeFailed = true;
    }
    archiveWriteFreeGuard.dismiss();
    archive_write_free(archive);

    // Only a regular file is removed: a device the user picked stays.
    if (writeFailed && QFileInfo(archivePath).isFile() && !QFile::remove(archivePath))
        qCritical() << "exportLogs - failed to remove the incomplete archive" << archivePath;
}

} // namespace tarvo
