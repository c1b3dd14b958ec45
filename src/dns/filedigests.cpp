#include "filedigests.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <filesystem>
#include <system_error>

namespace tarvo {

namespace {

constexpr qint64 kHashChunk = 65536;

bool isResource(const QString& path)
{
    return path.startsWith(QLatin1Char(':'));
}

std::filesystem::path nativePath(const QString& path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

} // namespace

QByteArray hashFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "hashFile - failed to open" << path << "for reading:" << file.errorString();
        return {};
    }
    QCryptographicHash hash(QCryptographicHash::Sha1);
    QByteArray chunk;
    for (;;) {
        chunk = file.read(kHashChunk);
        if (chunk.isEmpty())
            break;
        hash.addData(chunk);
    }
    if (file.error() != QFileDevice::NoError) {
        qWarning() << "hashFile - failed to read" << path << ":" << file.errorString();
        return {};
    }
    return hash.result();
}

FileDigests::Stamp FileDigests::stampOf(const QString& path)
{
    // The standard library keeps the file system's full time resolution; QDateTime would round
    // to milliseconds, and a rewrite within one would go unnoticed.
    std::error_code error;
    const std::filesystem::path native = nativePath(path);
    Stamp stamp;
    stamp.size = std::filesystem::file_size(native, error);
    if (error)
        return {};
    const auto modified = std::filesystem::last_write_time(native, error);
    if (error)
        return {};
    stamp.modified = std::int64_t(modified.time_since_epoch().count());
    stamp.valid = true;
    return stamp;
}

QByteArray FileDigests::digest(const QString& path)
{
    if (isResource(path)) {
        {
            QMutexLocker lock(&mutex);
            const auto kept = entries.constFind(path);
            if (kept != entries.constEnd())
                return kept->digest;
        }
        const QByteArray digest = hashFile(path);
        if (!digest.isEmpty()) {
            QMutexLocker lock(&mutex);
            entries.insert(path, {Stamp(), digest});
        }
        return digest;
    }

    // A file that no longer opens answers as hashFile does, whatever was kept for it.
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return hashFile(path);
    }
    // Keyed by the file a path leads to, so the service's spelling of the path and the
    // application's own share one entry, and a link turned to another file misses.
    const QString key = QFileInfo(path).canonicalFilePath();
    const Stamp before = stampOf(path);
    if (!key.isEmpty() && before.valid) {
        QMutexLocker lock(&mutex);
        const auto kept = entries.constFind(key);
        if (kept != entries.constEnd() && kept->stamp == before)
            return kept->digest;
    }

    const QByteArray digest = hashFile(path);
    // Kept only when the file did not change while it was read.
    if (!digest.isEmpty() && !key.isEmpty() && before.valid && stampOf(path) == before) {
        QMutexLocker lock(&mutex);
        entries.insert(key, {before, digest});
    }
    return digest;
}

} // namespace tarvo
