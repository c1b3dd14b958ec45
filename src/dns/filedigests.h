// SHA-1 digests of files, kept so that a question asked on the GUI thread can reuse a digest
// computed earlier on a pool thread. A kept digest counts only while the file still opens and
// its size and modification time are those it had when it was hashed; a Qt resource cannot
// change within a run and is hashed once.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>

#include <cstdint>

namespace tarvo {

// Reads the file in pieces of 64 KiB and answers its SHA-1 digest; empty (after a warning)
// when it cannot be opened or read.
QByteArray hashFile(const QString& path);

class FileDigests
{
public:
    // The digest hashFile would answer now. Thread-safe.
    QByteArray digest(const QString& path);

private:
    struct Stamp
    {
        bool valid = false;
        std::uintmax_t size = 0;
        std::int64_t modified = 0; // in the file system's own resolution
        bool operator==(const Stamp& other) const
        {
            return valid && other.valid && size == other.size && modified == other.modified;
        }
    };
    struct Entry
    {
        Stamp stamp;
        QByteArray digest;
    };
    static Stamp stampOf(const QString& path);

    QMutex mutex;
    QHash<QString, Entry> entries;
};

} // namespace tarvo
