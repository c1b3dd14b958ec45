#include "standin/state.h"

#include "standin/control.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cwctype>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::standin {

// The first non-empty of BREVANE_STANDIN_ROOT, XDG_DATA_HOME and HOME picks the folder, else a
// fixed one under /tmp. Each call rereads the environment and creates the folder, and every path
// helper calls it, so a changed variable takes effect on the next call.
std::string rootDir()
{
    std::string root;
    if (const char* r = std::getenv("BREVANE_STANDIN_ROOT"); r && *r)
        root = r;
    else if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x)
        root = std::string(x) + "/brevane-standin";
    else if (const char* h = std::getenv("HOME"); h && *h)
        root = std::string(h) + "/.local/share/brevane-standin";
    else
        root = "/tmp/brevane-standin";
    detail::makeDirs(root);
    return root;
}

bool isElevated()
{
    // spawn sets this variable to 1 for runas children; otherwise the admin knob decides.
    if (const char* e = std::getenv("BREVANE_STANDIN_ELEVATED"); e && std::string(e) == "1")
        return true;
    return knob("admin") == "1";
}

std::string systemDirectory()
{
    std::string dir = rootDir() + "/Windows/System32";
    detail::makeDirs(dir);
    return dir;
}

void setKnob(const std::string& key, const std::string& value)
{
    detail::StateLock lock;
    auto knobs = detail::readKnobs();
    // An empty value deletes the key, which is how clearKnob works; readKnobs ignores empty values
    // too.
    if (value.empty())
        knobs.erase(key);
    else
        knobs[key] = value;
    std::string text;
    // std::map yields keys in sorted order, so the file is always rewritten sorted by key.
    for (const auto& [k, v] : knobs)
        text += detail::escapeField(k) + "\t" + detail::escapeField(v) + "\n";
    detail::writeFileAtomic(detail::pathOf("knobs.txt"), text);
}

std::string knob(const std::string& key, const std::string& fallback)
{
    detail::StateLock lock(false);
    return detail::knobUnlocked(key, fallback);
}

void clearKnob(const std::string& key)
{
    setKnob(key, {});
}

std::vector<std::string> journal()
{
    detail::StateLock lock(false);
    std::vector<std::string> out;
    for (const auto& line : detail::splitLines(detail::readFile(detail::pathOf("journal.txt"))))
        out.push_back(detail::unescapeField(line));
    return out;
}

void clearJournal()
{
    // Removing the file empties the journal, since readFile of a missing file gives an empty
    // string.
    detail::StateLock lock;
    ::unlink(detail::pathOf("journal.txt").c_str());
}

void appendJournal(const std::string& line)
{
    detail::StateLock lock;
    // Escaping keeps a line with its own newlines as one record; journal() unescapes it.
    std::string record = detail::escapeField(line) + "\n";
    int fd = ::open(detail::pathOf("journal.txt").c_str(),
                    O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    // A journal that cannot be opened is skipped silently.
    if (fd < 0)
        return;
    detail::writeAll(fd, record.data(), record.size());
    ::close(fd);
}

} // namespace platform::standin

namespace platform::standin::detail {

namespace {
// A thread that already holds the machine's lock takes it again without blocking on itself.
thread_local int lockDepth = 0;
} // namespace

StateLock::StateLock(bool exclusive)
{
    // Only the outermost lock on a thread opens .lock and flocks it; nested ones just count, and
    // their exclusive flag has no effect. If the file cannot be opened the caller runs without a
    // lock.
    if (lockDepth++ > 0)
        return;
    fd_ = ::open(pathOf(".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ >= 0) {
        // Retried when a signal interrupts the wait.
        while (::flock(fd_, exclusive ? LOCK_EX : LOCK_SH) != 0 && errno == EINTR) { }
    }
}

StateLock::~StateLock()
{
    --lockDepth;
    // Closing the descriptor releases the flock.
    if (fd_ >= 0)
        ::close(fd_);
}

std::string pathOf(const std::string& name)
{
    return rootDir() + "/" + name;
}

// A missing file gives an empty string and, when asked, *exists false; a read error ends with what
// was read so far.
std::string readFile(const std::string& path, bool* exists)
{
    std::string out;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (exists)
        *exists = fd >= 0;
    if (fd < 0)
        return out;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        out.append(buf, size_t(n));
    }
    ::close(fd);
    return out;
}

bool writeAll(int fd, const void* data, size_t size)
{
    auto* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        // A write of 0 bytes counts as failure so the loop cannot spin.
        if (n <= 0)
            return false;
        p += n;
        size -= size_t(n);
    }
    return true;
}

bool writeFileAtomic(const std::string& path, const std::string& content)
{
    // The temporary sits beside the target, so rename replaces the target in one step within one
    // file system and readers see the old or the new content. The pid in its name keeps processes
    // from sharing one temporary.
    std::string tmp = path + ".tmp." + std::to_string(::getpid());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = writeAll(fd, content.data(), content.size());
    ok = ::close(fd) == 0 && ok;
    // On any failure the temporary is removed and the target stays as it was.
    if (!ok || ::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

bool makeDirs(const std::string& path)
{
    if (path.empty())
        return false;
    struct stat st;
    // An existing path succeeds only when it is a directory.
    if (::stat(path.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode);
    auto slash = path.find_last_of('/');
    // Parents are made first; their failure shows when mkdir fails. EEXIST is accepted for a
    // directory made by someone else in between.
    if (slash != std::string::npos && slash > 0)
        makeDirs(path.substr(0, slash));
    return ::mkdir(path.c_str(), 0755) == 0 || errno == EEXIST;
}

// Escapes backslash, tab, newline and carriage return so a value fits one field on one line: a,
// tab, b becomes a, backslash, t, b.
std::string escapeField(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string unescapeField(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A lone backslash at the end stays; any escape other than t, n or r yields the character
        // after the backslash, so two backslashes give one.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        char n = text[++i];
        out += n == 't' ? '\t' : n == 'n' ? '\n' : n == 'r' ? '\r' : n;
    }
    return out;
}

std::vector<std::string> splitFields(const std::string& line)
{
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t tab = line.find('\t', start);
        // With no tab left, tab - start wraps and substr takes the rest. a, tab, tab, b gives "a",
        // "" and "b"; an empty line gives one empty field.
        out.push_back(unescapeField(line.substr(start, tab - start)));
        if (tab == std::string::npos)
            break;
        start = tab + 1;
    }
    return out;
}

std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> out;
    size_t start = 0;
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        if (nl == std::string::npos)
            nl = text.size();
        // Empty lines are dropped, so "a\n\nb\n" gives two lines; a last line needs no newline,
        // and carriage returns are kept.
        if (nl > start)
            out.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
    return out;
}

std::map<std::string, std::string> readKnobs()
{
    std::map<std::string, std::string> knobs;
    for (const auto& line : splitLines(readFile(pathOf("knobs.txt")))) {
        auto f = splitFields(line);
        // Lines without a value are skipped, and a later line for the same key wins.
        if (f.size() >= 2 && !f[1].empty())
            knobs[f[0]] = f[1];
    }
    return knobs;
}

// Reads without locking, for callers that already hold the StateLock.
std::string knobUnlocked(const std::string& key, const std::string& fallback)
{
    auto knobs = readKnobs();
    auto it = knobs.find(key);
    return it == knobs.end() ? fallback : it->second;
}

uint32_t knobCode(const std::string& key)
{
    std::string v = knob(key);
    if (v.empty())
        return 0;
    char* end = nullptr;
    // Base 0 accepts decimal, 0x hex and leading-0 octal, so "0x20" is 32. Text with no digits
    // gives 0, and the cast keeps the low 32 bits, so "-1" gives 0xFFFFFFFF.
    long long n = std::strtoll(v.c_str(), &end, 0);
    if (end == v.c_str())
        return 0;
    return static_cast<uint32_t>(n);
}

Handle newHandle()
{
    // Atomic, so threads never get the same value; values start at 0x1000, rise by 4, and are
    // shared by every table that calls this.
    static std::atomic<Handle> next {0x1000};
    return next.fetch_add(4);
}

wchar_t foldCase(wchar_t c)
{
    // ASCII letters fold by arithmetic and other ASCII stays; only wider characters go through
    // towupper, which depends on the current locale.
    if (c >= L'a' && c <= L'z')
        return wchar_t(c - 32);
    if (c < 0x80)
        return c;
    return static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
}

int compareNoCase(const std::wstring& a, const std::wstring& b)
{
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        wchar_t x = foldCase(a[i]), y = foldCase(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    // Equal up to the shorter length, the shorter string sorts first.
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

// The rules of CommandLineToArgvW:
// - the program name (full command lines only) runs up to the next quotation mark when it
//   starts with one, else up to the first blank; backslashes mean nothing in it;
// - elsewhere blanks (space, tab) outside quotes separate arguments; 2n backslashes before a
//   quotation mark give n backslashes and the mark toggles quoting; 2n+1 give n backslashes and
//   a literal mark; backslashes before anything else are literal;
// - inside quotes, a quotation mark directly after the closing one is literal (three marks in a
//   row give one literal mark).
std::vector<std::wstring> splitCommandLine(const std::wstring& line, bool fullCommandLine)
{
    std::vector<std::wstring> args;
    size_t i = 0;
    const size_t n = line.size();
    auto blank = [](wchar_t c) { return c == L' ' || c == L'\t'; };
    // The program name ends at the closing mark even without a blank after it; an unclosed mark
    // takes the rest of the line, and a line starting with a blank or an empty line gives an empty
    // name.
    if (fullCommandLine) {
        std::wstring program;
        if (i < n && line[i] == L'"') {
            ++i;
            while (i < n && line[i] != L'"')
                program += line[i++];
            if (i < n)
                ++i;
        } else {
            while (i < n && !blank(line[i]))
                program += line[i++];
        }
        args.push_back(program);
    }
    while (i < n && blank(line[i]))
        ++i;
    while (i < n) {
        std::wstring arg;
        // qcount is 1 inside quotes and 2 just after a closing mark; bcount counts the backslashes
        // directly before the current character.
        int qcount = 0;
        size_t bcount = 0;
        while (i < n) {
            wchar_t c = line[i];
            if (blank(c) && qcount == 0) {
                break;
            } else if (c == L'\\') {
                arg += c;
                ++bcount;
                ++i;
            } else if (c == L'"') {
                // The backslashes were already appended, so half are taken back. For a, three
                // backslashes, a mark and b, the odd count removes two backslashes and appends a
                // literal mark, giving a, one backslash, a mark and b.
                if ((bcount & 1) == 0) {
                    arg.resize(arg.size() - bcount / 2);
                    ++qcount;
                } else {
                    arg.resize(arg.size() - bcount / 2 - 1);
                    arg += L'"';
                }
                ++i;
                bcount = 0;
                // Each further mark raises qcount; reaching three appends one literal mark and
                // leaves the quotes.
                while (i < n && line[i] == L'"') {
                    if (++qcount == 3) {
                        arg += L'"';
                        qcount = 0;
                    }
                    ++i;
                }
                // A plain closing mark ends quoting.
                if (qcount == 2)
                    qcount = 0;
            } else {
                arg += c;
                bcount = 0;
                ++i;
            }
        }
        // A quoted empty argument such as "" is kept as an empty string.
        args.push_back(arg);
        while (i < n && blank(line[i]))
            ++i;
    }
    return args;
}

} // namespace platform::standin::detail
