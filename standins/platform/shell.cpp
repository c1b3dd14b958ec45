// Shell execution and processes: real child processes started with posix_spawn.
#include "backend.h"
#include "files.h"
#include "standin/control.h"
#include "standin/state.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <list>
#include <mutex>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <unordered_map>

// The calling process's environment, which spawn copies into each child.
extern char** environ;

namespace platform::standin {

// Turns a Windows-style path into a UTF-8 POSIX one by swapping every backslash for a slash and
// changing nothing else: L"tools\\run.sh" becomes "tools/run.sh".
std::string nativePath(const std::wstring& path)
{
    std::string p = toUtf8(path);
    for (char& c : p)
        if (c == '\\')
            c = '/';
    return p;
}

// One side file per pid under exitcodes in the root; exitCode reads it for a code wider than the
// wait status holds, and closing a finished child deletes it.
std::string exitCodePath(long pid)
{
    return detail::pathOf("exitcodes") + "/" + std::to_string(pid);
}

namespace {

constexpr uint32_t kStillActive = 259; // STILL_ACTIVE
constexpr uint32_t kNoAssociation = 1155; // ERROR_NO_ASSOCIATION
constexpr uint32_t kBadExeFormat = 193; // ERROR_BAD_EXE_FORMAT

// Maps an errno value, including the value posix_spawn returns, to a Windows-style code.
// EWOULDBLOCK comes from the non-blocking flock in openFileExclusiveRead; any errno not listed
// becomes access denied.
uint32_t codeOfErrno(int e)
{
    switch (e) {
    case ENOENT:
        return err::kFileNotFound;
    case ENOTDIR:
        return err::kPathNotFound;
    case EACCES:
    case EPERM:
        return err::kAccessDenied;
    case ENOEXEC:
        return kBadExeFormat;
    case EWOULDBLOCK:
        return err::kSharingViolation;
    default:
        return err::kAccessDenied;
    }
}

bool isRegularFile(const std::string& path)
{
    struct stat st;
    // stat follows symbolic links, so a link to a regular file counts and a directory does not.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Windows runs any readable executable; a copy made without the execute bit gets it here.
void ensureExecutable(const std::string& path)
{
    if (::access(path.c_str(), X_OK) == 0)
        return;
    struct stat st;
    // Only the owner may chmod. Each read bit is copied to the execute bit of its class: 0644 &
    // 0444 is 0444, shifted right by two it is 0111, so the mode becomes 0755. A failed chmod is
    // ignored, and the spawn then fails with access denied.
    if (::stat(path.c_str(), &st) == 0 && st.st_uid == ::geteuid())
        ::chmod(path.c_str(), st.st_mode | ((st.st_mode & 0444) >> 2));
}

// The program the way Windows finds it: a path is taken as it is, a bare name is looked for
// in the current folder, the system folder and then along PATH.
std::string resolveProgram(const std::string& file)
{
    // Any slash makes it a path, relative or absolute, used as it is without a search.
    if (file.find('/') != std::string::npos)
        return isRegularFile(file) ? file : std::string();
    std::vector<std::string> dirs {".", systemDirectory()};
    if (const char* path = std::getenv("PATH")) {
        std::string all = path;
        size_t start = 0;
        // The <= lets a trailing colon yield a last empty entry: "/usr/bin::/bin:" gives /usr/bin,
        // ., /bin and ., and an empty PATH gives a single ".".
        while (start <= all.size()) {
            size_t colon = all.find(':', start);
            if (colon == std::string::npos)
                colon = all.size();
            dirs.push_back(colon > start ? all.substr(start, colon - start) : ".");
            start = colon + 1;
        }
    }
    for (const auto& d : dirs) {
        std::string candidate = d + "/" + file;
        if (isRegularFile(candidate))
            return candidate;
    }
    // Empty means not found; callers turn it into file-not-found.
    return {};
}

// A child's reaped state. waitpid reports an exit only once, so done and status keep it for later
// calls.
struct Child
{
    pid_t pid = -1;
    bool done = false;
    int status = 0;
};

// Process-wide table from process handles to children, plus the children whose handles were closed
// while they ran. One mutex guards both, and poll is only called with it held.
class ProcessTable
{
public:
    static ProcessTable& instance()
    {
        static ProcessTable t;
        return t;
    }

    uint32_t spawn(const std::string& program, const std::vector<std::wstring>& args, bool elevated,
                   Handle& process)
    {
        // argv[0] is the resolved program path; args[0], the name as the caller wrote it, is
        // dropped and the rest follow in order.
        std::vector<std::string> argStore;
        argStore.push_back(program);
        for (size_t i = 1; i < args.size(); ++i)
            argStore.push_back(toUtf8(args[i]));
        std::vector<char*> argv;
        for (auto& a : argStore)
            argv.push_back(a.data());
        argv.push_back(nullptr);

        std::vector<std::string> envStore;
        for (char** e = environ; e && *e; ++e) {
            // An inherited elevation variable is dropped so an elevated child gets exactly one
            // copy, set to 1. A non-elevated spawn copies the environment as it is, so the child
            // of an elevated process keeps the variable.
            if (elevated && std::strncmp(*e, "BREVANE_STANDIN_ELEVATED=", 25) == 0)
                continue;
            envStore.emplace_back(*e);
        }
        if (elevated)
            envStore.emplace_back("BREVANE_STANDIN_ELEVATED=1");
        std::vector<char*> envp;
        for (auto& e : envStore)
            envp.push_back(e.data());
        envp.push_back(nullptr);

        // Windows programs started this way have no console: no inherited standard streams.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        // Standard error reaches the parent's only while BREVANE_STANDIN_CHILD_STDERR is set.
        if (!std::getenv("BREVANE_STANDIN_CHILD_STDERR"))
            posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = -1;
        int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        // posix_spawn returns the errno value instead of setting errno.
        if (rc != 0)
            return codeOfErrno(rc);
        // While it runs, its program can be neither replaced nor deleted.
        files::noteRunning(long(pid), program);
        process = detail::newHandle();
        std::lock_guard<std::mutex> g(mutex_);
        children_[process] = Child {pid, false, 0};
        return err::kSuccess;
    }

    // Polls every 5 ms and drops the mutex while asleep, so other calls can reap or close.
    // 0xFFFFFFFF waits forever and 0 polls once. For 12 ms it checks at 0, 5 and 10, sleeps the
    // last 2 ms up to the deadline, checks once more, then reports Timeout. An unknown handle,
    // including one closed during the wait, gives Failed.
    WaitResult wait(Handle process, uint32_t milliseconds)
    {
        using clock = std::chrono::steady_clock;
        const bool infinite = milliseconds == 0xFFFFFFFFu;
        const auto deadline = clock::now() + std::chrono::milliseconds(milliseconds);
        for (;;) {
            {
                std::lock_guard<std::mutex> g(mutex_);
                auto it = children_.find(process);
                if (it == children_.end())
                    return WaitResult::Failed;
                if (poll(it->second))
                    return WaitResult::Signalled;
            }
            auto now = clock::now();
            if (!infinite && now >= deadline)
                return WaitResult::Timeout;
            auto step = std::chrono::milliseconds(5);
            if (!infinite && deadline - now < step)
                std::this_thread::sleep_until(deadline);
            else
                std::this_thread::sleep_for(step);
        }
    }

    // Returns false for an unknown handle and leaves code and result untouched.
    bool exitCode(Handle process, uint32_t& code, uint32_t& result)
    {
        std::lock_guard<std::mutex> g(mutex_);
        auto it = children_.find(process);
        if (it == children_.end())
            return false;
        Child& c = it->second;
        if (!poll(c)) {
            code = kStillActive;
        } else if (WIFEXITED(c.status)) {
            code = uint32_t(WEXITSTATUS(c.status));
            std::string side = exitCodePath(c.pid);
            std::string text = detail::readFile(side);
            if (!text.empty()) {
                // The side file is used only when its low byte equals the exit status. Status 232
                // with a file holding 1000 gives 1000, since 1000 & 0xFF is 232; any other pairing
                // keeps the status.
                uint32_t full = uint32_t(std::strtoul(text.c_str(), nullptr, 10));
                if ((full & 0xFF) == code)
                    code = full;
            }
        } else if (WIFSIGNALED(c.status)) {
            // Death by a signal reports 128 plus the signal number, e.g. 137 for signal 9.
            code = 128 + uint32_t(WTERMSIG(c.status));
        } else {
            code = err::kProcessAborted;
        }
        result = err::kSuccess;
        return true;
    }

    bool close(Handle process)
    {
        std::lock_guard<std::mutex> g(mutex_);
        auto it = children_.find(process);
        if (it == children_.end())
            return false;
        // A running child moves to detached_ so a later close can still reap it; a finished one
        // has its side file deleted now.
        if (!poll(it->second))
            detached_.push_back(it->second);
        else
            ::unlink(exitCodePath(it->second.pid).c_str());
        children_.erase(it);
        // Reap children whose handles were closed while they ran, like Windows forgets them.
        for (auto d = detached_.begin(); d != detached_.end();) {
            if (poll(*d)) {
                ::unlink(exitCodePath(d->pid).c_str());
                d = detached_.erase(d);
            } else {
                ++d;
            }
        }
        return true;
    }

private:
    // Non-blocking check. waitpid returning 0 means the child still runs, and -1 for any reason
    // but EINTR is taken as an end with status -1.
    static bool poll(Child& c)
    {
        if (c.done)
            return true;
        int status = 0;
        pid_t r;
        do {
            r = ::waitpid(c.pid, &status, WNOHANG);
        } while (r < 0 && errno == EINTR);
        if (r == c.pid) {
            c.done = true;
            c.status = status;
        } else if (r < 0) {
            // Someone else reaped it: it ended, its code is lost.
            c.done = true;
            c.status = -1;
        }
        return c.done;
    }

    std::mutex mutex_;
    std::unordered_map<Handle, Child> children_;
    std::list<Child> detached_;
};

// Handles for files opened here, mapped to their descriptors. They come from newHandle like
// process handles, so one value is never in both tables.
class FileTable
{
public:
    static FileTable& instance()
    {
        static FileTable t;
        return t;
    }
    Handle add(int fd)
    {
        Handle h = detail::newHandle();
        std::lock_guard<std::mutex> g(mutex_);
        files_[h] = fd;
        return h;
    }
    int fd(Handle h)
    {
        std::lock_guard<std::mutex> g(mutex_);
        auto it = files_.find(h);
        // -1 for an unknown handle.
        return it == files_.end() ? -1 : it->second;
    }
    // Closing the descriptor also releases any flock taken on it.
    bool close(Handle h)
    {
        std::lock_guard<std::mutex> g(mutex_);
        auto it = files_.find(h);
        if (it == files_.end())
            return false;
        ::close(it->second);
        files_.erase(it);
        return true;
    }

private:
    std::mutex mutex_;
    std::unordered_map<Handle, int> files_;
};

class StandinShell final : public Shell
{
public:
    // Only "open", "runas" and the empty verb are known. The shell.error knob fails the call
    // before anything runs, and the elevation knob set to refuse makes runas journal the attempt
    // and return cancelled without starting anything.
    uint32_t execute(const std::wstring& verb, const std::wstring& file,
                     const std::wstring& parameters, Handle& process) override
    {
        process = kNullHandle;
        const bool runas = verb == L"runas";
        if (!runas && verb != L"open" && !verb.empty())
            return kNoAssociation;
        if (uint32_t code = detail::knobCode("shell.error"))
            return code;
        const std::string line = toUtf8(verb) + " " + toUtf8(file) + " " + toUtf8(parameters);
        if (runas && knob("elevation") == "refuse") {
            appendJournal("refused " + line);
            return err::kCancelled;
        }
        // file goes through the same lookup as a bare name or a path in resolveProgram.
        std::string program = resolveProgram(nativePath(file));
        if (program.empty())
            return err::kFileNotFound;
        ensureExecutable(program);
        // file becomes args[0], which spawn replaces with the resolved path; parameters are split
        // without a program name.
        std::vector<std::wstring> args {file};
        for (auto& a : detail::splitCommandLine(parameters, false))
            args.push_back(std::move(a));
        uint32_t rc = ProcessTable::instance().spawn(program, args, runas, process);
        // Only successful launches are journaled, with verb, file and parameters.
        if (rc == err::kSuccess)
            appendJournal("launch " + line);
        return rc;
    }

    bool commandLineToArgv(const std::wstring& commandLine,
                           std::vector<std::wstring>& arguments) override
    {
        if (commandLine.empty()) {
            // Like Windows: the empty command line names the calling program.
            char buf[4096];
            // readlink does not NUL-terminate, so the length comes from its return value; if it
            // fails the result is one empty string. The call always succeeds.
            ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
            arguments.assign(1, n > 0 ? fromUtf8(std::string(buf, size_t(n))) : std::wstring());
            return true;
        }
        arguments = detail::splitCommandLine(commandLine, true);
        return true;
    }
};

class StandinProcesses final : public Processes
{
public:
    WaitResult wait(Handle process, uint32_t milliseconds) override
    {
        return ProcessTable::instance().wait(process, milliseconds);
    }

    uint32_t exitCode(Handle process, uint32_t& code) override
    {
        // Stays kInvalidHandle when the table does not know the handle, since exitCode then leaves
        // it alone.
        uint32_t result = err::kInvalidHandle;
        ProcessTable::instance().exitCode(process, code, result);
        return result;
    }

    void closeHandle(Handle handle) override
    {
        // The handle is tried as a process first; only a file handle that the file table actually
        // closed is dropped from the held-file record.
        if (!ProcessTable::instance().close(handle) && FileTable::instance().close(handle))
            files::forgetHeld(handle);
    }

    uint32_t createProcess(const std::wstring& application, const std::wstring& commandLine,
                           Handle& process) override
    {
        process = kNullHandle;
        std::vector<std::wstring> args = detail::splitCommandLine(commandLine, true);
        // An empty full command line splits to one empty name; then, or when nothing splits out,
        // the application alone is the argument list.
        if (args.empty() || (args.size() == 1 && args[0].empty() && commandLine.empty()))
            args.assign(1, application);
        // With no application the first token is the program and is searched like a bare name; a
        // given application is an exact path with no search. For "tool -x" with no application,
        // tool is searched in ., the system folder and PATH, and the child gets the found path and
        // -x.
        std::wstring name = application.empty() ? args[0] : application;
        // Neither the application nor the command line gives a name.
        if (name.empty())
            return err::kPathNotFound;
        std::string program;
        if (application.empty()) {
            program = resolveProgram(nativePath(name));
        } else {
            program = nativePath(name);
            if (!isRegularFile(program))
                program.clear();
        }
        if (program.empty())
            return err::kFileNotFound;
        ensureExecutable(program);
        uint32_t rc = ProcessTable::instance().spawn(program, args, false, process);
        if (rc == err::kSuccess)
            appendJournal("process " + toUtf8(application) + " | " + toUtf8(commandLine));
        return rc;
    }

    uint32_t systemDirectory(uint32_t capacityChars, std::wstring& directory,
                             uint32_t& lastError) override
    {
        // The sysdir.error knob makes the call return 0 with that code in lastError.
        if (uint32_t code = detail::knobCode("sysdir.error")) {
            lastError = code;
            return 0;
        }
        std::wstring dir = fromUtf8(standin::systemDirectory());
        lastError = err::kSuccess;
        // Follows the GetSystemDirectory contract: too small a capacity returns the length plus a
        // terminator and leaves directory alone, otherwise the length without it is returned. A
        // 30-character folder gives 31 for capacity 30 and 30 for capacity 31.
        if (capacityChars < dir.size() + 1)
            return uint32_t(dir.size() + 1);
        directory = dir;
        return uint32_t(dir.size());
    }

    // Others may still read the file. The lock keeps cooperating writers out, and the in-use
    // record keeps the seam's own replacing move and delete from touching the file, in every
    // process of the machine, as Windows' sharing mode does.
    uint32_t openFileExclusiveRead(const std::wstring& path, Handle& file) override
    {
        // Failure leaves kInvalidHandle here, not kNullHandle.
        file = kInvalidHandle;
        std::string p = nativePath(path);
        int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return codeOfErrno(errno);
        struct stat st;
        if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
            ::close(fd);
            return err::kAccessDenied;
        }
        // The shared lock admits other shared holders; an exclusive flock held elsewhere makes
        // this fail at once with EWOULDBLOCK, reported as a sharing violation.
        if (::flock(fd, LOCK_SH | LOCK_NB) != 0) {
            int e = errno;
            ::close(fd);
            return codeOfErrno(e);
        }
        file = FileTable::instance().add(fd);
        // closeHandle drops this record when it closes the handle.
        files::noteHeld(file, fd);
        return err::kSuccess;
    }

    uint32_t fileAttributes(const std::wstring& path, uint32_t& attributes) override
    {
        return files::attributes(path, attributes);
    }
    uint32_t setFileAttributes(const std::wstring& path, uint32_t attributes) override
    {
        return files::setAttributes(path, attributes);
    }
    uint32_t createNewFile(const std::wstring& path, Handle& file) override
    {
        return files::createNew(path, file);
    }
    uint32_t writeFile(Handle file, const uint8_t* data, uint32_t size) override
    {
        return files::write(file, data, size);
    }
    uint32_t flushFile(Handle file) override { return files::flush(file); }
    uint32_t replaceFile(const std::wstring& source, const std::wstring& target) override
    {
        return files::replace(source, target);
    }
    uint32_t deleteFile(const std::wstring& path) override { return files::remove(path); }
};

} // namespace

int fileDescriptor(Handle file)
{
    return FileTable::instance().fd(file);
}

Handle addFileHandle(int fd)
{
    return FileTable::instance().add(fd);
}

// Each accessor returns one instance per process, built on the first call.
Shell* shell()
{
    static StandinShell instance;
    return &instance;
}

Processes* processes()
{
    static StandinProcesses instance;
    return &instance;
}

} // namespace platform::standin
