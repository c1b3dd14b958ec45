// Files as Windows treats them, on this system's files: the read-only attribute is the absence
// of every write permission bit and, as on Windows, refuses a write, a replacement or a delete
// to every user (root included) until it is cleared; a symbolic link stands for a Windows link
// and is never followed; a file in use (held open, or a running program) stays where it is.
#include "files.h"
#include "backend.h"
#include "standin/control.h"
#include "standin/state.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sstream>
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

// ---------------------------------------------------------------- files in use
enum class Use { None, Held, Running };

const char* const kHeldPrefix = "held-";
const char* const kRunningPrefix = "run-";

std::string inUseDir()
{
    return detail::pathOf("inuse");
}

// A process's start time (clock ticks since boot), which tells it from a later process with the
// same id; 0 when there is no such process or it has ended (a zombie).
unsigned long long startTimeOf(long pid)
{
    const std::string stat = detail::readFile("/proc/" + std::to_string(pid) + "/stat");
    const auto close = stat.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::istringstream fields(stat.substr(close + 1));
    std::string state;
    fields >> state;
    if (state == "Z" || state == "X" || state == "x")
        return 0;
    // Fields 4 to 21 come before the start time (field 22).
    std::string skipped;
    for (int i = 4; i <= 21 && fields >> skipped; ++i) { }
    unsigned long long start = 0;
    fields >> start;
    return start;
}

void writeRecord(const std::string& name, const struct stat& st, long pid)
{
    const std::string dir = inUseDir();
    detail::makeDirs(dir);
    std::ostringstream text;
    text << st.st_dev << ' ' << st.st_ino << ' ' << pid << ' ' << startTimeOf(pid) << '\n';
    detail::writeFileAtomic(dir + "/" + name, text.str());
}

std::string heldRecordName(Handle handle)
{
    return kHeldPrefix + std::to_string(::getpid()) + "-" + std::to_string(handle);
}

// How the file at `path` is in use; a link is a file of its own, never its target.
Use useOf(const std::string& path)
{
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return Use::None;
    const std::string dir = inUseDir();
    DIR* d = ::opendir(dir.c_str());
    if (!d)
        return Use::None;
    Use use = Use::None;
    while (dirent* entry = ::readdir(d)) {
        const std::string name = entry->d_name;
        const bool held = name.rfind(kHeldPrefix, 0) == 0;
        const bool running = name.rfind(kRunningPrefix, 0) == 0;
        if ((!held && !running) || name.find(".tmp.") != std::string::npos)
            continue;
        std::istringstream record(detail::readFile(dir + "/" + name));
        unsigned long long dev = 0, ino = 0, start = 0;
        long pid = 0;
        if (!(record >> dev >> ino >> pid >> start))
            continue;
        if (startTimeOf(pid) != start || start == 0) {
            // Its process has ended: the system released the file with it.
            ::unlink((dir + "/" + name).c_str());
            continue;
        }
        if (dev != static_cast<unsigned long long>(st.st_dev) ||
            ino != static_cast<unsigned long long>(st.st_ino))
            continue;
        // A running program's image weighs more than an open handle.
        if (running)
            use = Use::Running;
        else if (use == Use::None)
            use = Use::Held;
    }
    ::closedir(d);
    return use;
}

} // namespace

void noteHeld(Handle handle, int fd)
{
    struct stat st;
    if (::fstat(fd, &st) == 0)
        writeRecord(heldRecordName(handle), st, long(::getpid()));
}

void forgetHeld(Handle handle)
{
    ::unlink((inUseDir() + "/" + heldRecordName(handle)).c_str());
}

void noteRunning(long pid, const std::string& program)
{
    struct stat st;
    if (::stat(program.c_str(), &st) == 0)
        writeRecord(kRunningPrefix + std::to_string(pid), st, pid);
}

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
    // Moving needs delete access to the source, which an open handle does not share; a running
    // program itself may be renamed.
    if (useOf(from) == Use::Held)
        return err::kSharingViolation;
    if (::lstat(to.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode) || isReadOnly(st))
            return err::kAccessDenied;
        // An open or running target may not be replaced.
        if (useOf(to) != Use::None)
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
    switch (useOf(p)) {
    case Use::Running:
        return err::kAccessDenied;
    case Use::Held:
        return err::kSharingViolation;
    case Use::None:
        break;
    }
    return ::unlink(p.c_str()) == 0 ? err::kSuccess : codeOf(errno);
}

} // namespace platform::standin::files
