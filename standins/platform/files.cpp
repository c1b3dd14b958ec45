// Files as Windows treats them, on this system's files: the read-only attribute is the absence
// of every write permission bit and, as on Windows, refuses a write, a replacement or a delete
// to every user (root included) until it is cleared; a symbolic link stands for a Windows link
// and is never followed.
#include "files.h"
#include "backend.h"
#include "standin/control.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::standin::files {

namespace {

constexpr uint32_t kWriteFault = 29; // ERROR_WRITE_FAULT
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

uint32_t codeOf(int e)
{
    switch (e) {
    case ENOENT:
        return err::kFileNotFound;
    case ENOTDIR:
        return err::kPathNotFound;
    case EEXIST:
        return file::kExists;
    case ENAMETOOLONG:
        return err::kInvalidName;
    default:
        return err::kAccessDenied;
    }
}

bool isReadOnly(const struct stat& st)
{
    return S_ISREG(st.st_mode) && (st.st_mode & kWriteBits) == 0;
}

} // namespace

uint32_t attributes(const std::wstring& path, uint32_t& attributes)
{
    attributes = 0;
    struct stat st;
    if (::lstat(nativePath(path).c_str(), &st) != 0)
        return codeOf(errno);
    if (S_ISLNK(st.st_mode))
        attributes = file::kReparsePoint | file::kArchive;
    else if (S_ISDIR(st.st_mode))
        attributes = file::kDirectory;
    else
        attributes = file::kArchive | (isReadOnly(st) ? file::kReadOnly : 0);
    return err::kSuccess;
}

uint32_t setAttributes(const std::wstring& path, uint32_t attributes)
{
    const std::string p = nativePath(path);
    struct stat st;
    if (::lstat(p.c_str(), &st) != 0)
        return codeOf(errno);
    // A link's own attributes mean nothing here; a directory keeps its permissions.
    if (!S_ISREG(st.st_mode))
        return err::kSuccess;
    const mode_t mode =
        (attributes & file::kReadOnly) ? (st.st_mode & ~kWriteBits) : (st.st_mode | S_IWUSR);
    return ::chmod(p.c_str(), mode & 07777) == 0 ? err::kSuccess : codeOf(errno);
}

uint32_t createNew(const std::wstring& path, Handle& handle)
{
    handle = kInvalidHandle;
    // Executable, since Windows runs any readable program.
    const int fd = ::open(nativePath(path).c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0755);
    if (fd < 0)
        return codeOf(errno);
    handle = addFileHandle(fd);
    return err::kSuccess;
}

uint32_t write(Handle handle, const uint8_t* data, uint32_t size)
{
    const int fd = fileDescriptor(handle);
    if (fd < 0)
        return err::kInvalidHandle;
    uint32_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return kWriteFault;
        }
        done += uint32_t(n);
    }
    return err::kSuccess;
}

uint32_t flush(Handle handle)
{
    const int fd = fileDescriptor(handle);
    if (fd < 0)
        return err::kInvalidHandle;
    return ::fsync(fd) == 0 ? err::kSuccess : kWriteFault;
}

uint32_t replace(const std::wstring& source, const std::wstring& target)
{
    const std::string from = nativePath(source);
    const std::string to = nativePath(target);
    struct stat st;
    if (::lstat(from.c_str(), &st) != 0)
        return codeOf(errno);
    if (::lstat(to.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode) || isReadOnly(st))
            return err::kAccessDenied;
    }
    // rename replaces a link at the target itself.
    return ::rename(from.c_str(), to.c_str()) == 0 ? err::kSuccess : codeOf(errno);
}

uint32_t remove(const std::wstring& path)
{
    const std::string p = nativePath(path);
    struct stat st;
    if (::lstat(p.c_str(), &st) != 0)
        return codeOf(errno);
    if (S_ISDIR(st.st_mode) || isReadOnly(st))
        return err::kAccessDenied;
    return ::unlink(p.c_str()) == 0 ? err::kSuccess : codeOf(errno);
}

} // namespace platform::standin::files
