// Named events: a lock file per name, held with flock while a handle of this process is open,
// so the name disappears with the last process that holds it.
#include "backend.h"
#include "standin/control.h"
#include "standin/state.h"

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <unistd.h>
#include <unordered_map>

namespace platform::standin {

namespace {

std::string lockPathFor(const std::wstring& name)
{
    static const char digits[] = "0123456789abcdef";
    std::string utf8 = toUtf8(name), enc;
    for (unsigned char c : utf8) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-')
            enc += char(c);
        else { // other characters (upper case included: names are case-sensitive) as %XX
            enc += '%';
            enc += digits[c >> 4];
            enc += digits[c & 15];
        }
    }
    std::string dir = detail::pathOf("events");
    detail::makeDirs(dir);
    return dir + "/" + enc + ".lock";
}

class StandinEvents final : public Events
{
public:
    uint32_t createEvent(const std::wstring& name, Handle& event, bool& alreadyExisted) override
    {
        event = kNullHandle;
        alreadyExisted = false;
        if (uint32_t code = detail::knobCode("event.error"))
            return code;
        std::lock_guard<std::mutex> g(mutex_);
        Handle h = detail::newHandle();
        if (name.empty()) { // an unnamed event is private to its handle
            handles_[h] = {};
            event = h;
            return err::kSuccess;
        }
        auto held = names_.find(name);
        if (held != names_.end()) {
            ++held->second.refs;
            handles_[h] = name;
            event = h;
            alreadyExisted = true;
            return err::kSuccess;
        }
        int fd = ::open(lockPathFor(name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0)
            return err::kAccessDenied;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            // Another process holds the event: this handle refers to it.
            ::close(fd);
            handles_[h] = {};
            event = h;
            alreadyExisted = true;
            return err::kSuccess;
        }
        names_[name] = Held {fd, 1};
        handles_[h] = name;
        event = h;
        return err::kSuccess;
    }

    void close(Handle event) override
    {
        std::lock_guard<std::mutex> g(mutex_);
        auto it = handles_.find(event);
        if (it == handles_.end())
            return;
        std::wstring name = it->second;
        handles_.erase(it);
        if (name.empty())
            return;
        auto held = names_.find(name);
        if (held != names_.end() && --held->second.refs == 0) {
            ::close(held->second.fd);
            names_.erase(held);
        }
    }

private:
    struct Held
    {
        int fd = -1;
        int refs = 0;
    };
    std::mutex mutex_;
    std::unordered_map<Handle, std::wstring> handles_; // empty name: refers to no lock of ours
    std::map<std::wstring, Held> names_;
};

} // namespace

Events* events()
{
    static StandinEvents instance;
    return &instance;
}

} // namespace platform::standin
