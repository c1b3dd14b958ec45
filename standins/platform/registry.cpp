// The pretend registry: two roots (HKLM, HKCU) in "<root>/registry.txt". Names compare without
// regard to letter case and keep the case they were created with; subkeys and values are kept
// (and enumerated) in case-insensitive order.
#include "backend.h"
#include "standin/control.h"
#include "standin/state.h"

#include <cstring>
#include <map>

namespace platform::standin {

namespace {

constexpr uint32_t kQueryValue = 0x0001; // KEY_QUERY_VALUE
constexpr uint32_t kSetValue = 0x0002; // KEY_SET_VALUE
constexpr uint32_t kEnumerateSubKeys = 0x0008; // KEY_ENUMERATE_SUB_KEYS
// Rights that alter a key: KEY_SET_VALUE, KEY_CREATE_SUB_KEY, KEY_CREATE_LINK, DELETE,
// WRITE_DAC, WRITE_OWNER.
constexpr uint32_t kAlteringRights = 0x0002 | 0x0004 | 0x0020 | 0x10000 | 0x40000 | 0x80000;
constexpr uint32_t kKeyDeleted = 1018; // ERROR_KEY_DELETED
constexpr uint32_t kBadPathName = 161; // ERROR_BAD_PATHNAME

// The name keeps the case it was first written with; data holds raw bytes, saved as hex.
struct Value
{
    std::wstring name;
    uint32_t type = 0;
    std::vector<uint8_t> data;
};

// Both maps order and look up names without regard to case, while name keeps the stored case.
struct Key
{
    std::wstring name;
    std::map<std::wstring, Key, detail::NoCaseLess> subkeys;
    std::map<std::wstring, Value, detail::NoCaseLess> values;
};

struct Tree
{
    Key machine;
    Key user;
    // Any root other than LocalMachine maps to the user tree.
    Key& root(RegRoot r) { return r == RegRoot::LocalMachine ? machine : user; }
};

// Empty segments are skipped, so "\A\\B\" and "A\B" both give {A, B}, and an empty path gives no
// parts, meaning the root itself.
std::vector<std::wstring> splitPath(const std::wstring& path)
{
    std::vector<std::wstring> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t bs = path.find(L'\\', start);
        if (bs == std::wstring::npos)
            bs = path.size();
        if (bs > start)
            parts.push_back(path.substr(start, bs - start));
        start = bs + 1;
    }
    return parts;
}

// Two lowercase digits per byte: {0x1f, 0xa0} becomes "1fa0".
std::string hex(const std::vector<uint8_t>& data)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(data.size() * 2);
    for (uint8_t b : data) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// A character that is not a hex digit reads as 0, and a trailing odd digit is dropped.
std::vector<uint8_t> unhex(const std::string& text)
{
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return 0;
    };
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < text.size(); i += 2)
        out.push_back(uint8_t(nibble(text[i]) << 4 | nibble(text[i + 1])));
    return out;
}

// Walks subkeys by case-insensitive name; with create, missing keys are added in the case given,
// otherwise the first missing one answers null.
Key* descend(Key& from, const std::vector<std::wstring>& parts, bool create)
{
    Key* k = &from;
    for (const auto& p : parts) {
        auto it = k->subkeys.find(p);
        if (it == k->subkeys.end()) {
            if (!create)
                return nullptr;
            Key child;
            child.name = p;
            it = k->subkeys.emplace(p, std::move(child)).first;
        }
        k = &it->second;
    }
    return k;
}

// Keys every Windows machine has, so that opening them answers by rights, not by absence.
void seed(Tree& t)
{
    // These keys are added on every load, before the file is read, so they exist even when
    // registry.txt is empty or absent.
    descend(t.machine, {L"SOFTWARE", L"Microsoft", L"Windows NT", L"CurrentVersion"}, true);
    descend(t.machine, {L"SYSTEM", L"CurrentControlSet", L"Services"}, true);
    descend(t.user, {L"Software", L"Microsoft", L"Windows", L"CurrentVersion", L"Run"}, true);
}

Tree load()
{
    Tree t;
    seed(t);
    // A K line names a key; a V line adds root, path, value name, type and hex data. Both create
    // every key on their path. A root text other than "HKLM" means HKCU, and lines with fewer than
    // three fields are skipped.
    for (const auto& line : detail::splitLines(detail::readFile(detail::pathOf("registry.txt")))) {
        auto f = detail::splitFields(line);
        if (f.size() < 3)
            continue;
        RegRoot r = f[1] == "HKLM" ? RegRoot::LocalMachine : RegRoot::CurrentUser;
        Key* k = descend(t.root(r), splitPath(fromUtf8(f[2])), true);
        if (f[0] == "V" && f.size() >= 6) {
            Value v;
            v.name = fromUtf8(f[3]);
            v.type = static_cast<uint32_t>(std::strtoul(f[4].c_str(), nullptr, 10));
            v.data = unhex(f[5]);
            k->values[v.name] = std::move(v);
        }
    }
    return t;
}

// Writes a K line for every key, then its values, then its subkeys depth-first, so keys without
// values survive a save; paths join stored names with backslashes, and the root has an empty path.
void saveKey(const Key& k, const char* root, const std::string& path, std::string& out)
{
    out += "K\t" + std::string(root) + "\t" + detail::escapeField(path) + "\n";
    for (const auto& [n, v] : k.values)
        out += "V\t" + std::string(root) + "\t" + detail::escapeField(path) + "\t" +
            detail::escapeField(toUtf8(v.name)) + "\t" + std::to_string(v.type) + "\t" +
            hex(v.data) + "\n";
    for (const auto& [n, c] : k.subkeys)
        saveKey(c, root, path.empty() ? toUtf8(c.name) : path + "\\" + toUtf8(c.name), out);
}

// Rewrites the whole file; callers hold the exclusive lock from load to here so that no change
// made in between is lost.
void save(const Tree& t)
{
    std::string out;
    saveKey(t.machine, "HKLM", "", out);
    saveKey(t.user, "HKCU", "", out);
    detail::writeFileAtomic(detail::pathOf("registry.txt"), out);
}

// A handle remembers the path, not the key, so each call finds the key again and answers 1018 once
// it has been deleted.
struct OpenKey
{
    RegRoot root;
    std::vector<std::wstring> parts;
    uint32_t access;
};

class StandinRegistry final : public Registry
{
public:
    uint32_t openKey(RegRoot root, const std::wstring& path, uint32_t access, Handle& key) override
    {
        key = kNullHandle;
        bool admin = isElevated();
        auto parts = splitPath(path);
        // Existence is checked before rights, so a missing key answers not found even to a caller
        // without rights; non-administrators may open HKLM keys only without altering rights.
        detail::StateLock lock(false);
        Tree t = load();
        Key* k = descend(t.root(root), parts, false);
        if (!k)
            return err::kFileNotFound;
        if (root == RegRoot::LocalMachine && !admin && (access & kAlteringRights))
            return err::kAccessDenied;
        // The handle keeps the path in its stored case and the access asked for, which later calls
        // check.
        key = handles_.add({root, canonical(t.root(root), parts), access});
        return err::kSuccess;
    }

    uint32_t createKey(RegRoot root, const std::wstring& path, uint32_t access,
                       Handle& key) override
    {
        key = kNullHandle;
        bool admin = isElevated();
        auto parts = splitPath(path);
        // Exclusive, since a missing key may be created and saved.
        detail::StateLock lock;
        Tree t = load();
        Key* k = descend(t.root(root), parts, false);
        // Non-administrators may neither create keys under HKLM nor open existing ones there with
        // altering rights; opening an existing key saves nothing.
        if (root == RegRoot::LocalMachine && !admin && (!k || (access & kAlteringRights)))
            return err::kAccessDenied;
        if (!k) {
            descend(t.root(root), parts, true);
            save(t);
        }
        key = handles_.add({root, canonical(t.root(root), parts), access});
        return err::kSuccess;
    }

    uint32_t queryValue(Handle key, const std::wstring& name, uint32_t* type, uint8_t* data,
                        uint32_t* size) override
    {
        auto h = handles_.get(key);
        if (!h)
            return err::kInvalidHandle;
        if (!(h->access & kQueryValue))
            return err::kAccessDenied;
        // A buffer without a size is refused; a size without a buffer is a size query.
        if (data && !size)
            return err::kInvalidParameter;
        detail::StateLock lock(false);
        Tree t = load();
        Key* k = descend(t.root(h->root), h->parts, false);
        if (!k)
            return kKeyDeleted;
        auto it = k->values.find(name);
        if (it == k->values.end())
            return err::kFileNotFound;
        const Value& v = it->second;
        if (type)
            *type = v.type;
        uint32_t needed = uint32_t(v.data.size());
        // Example: a 6-byte value with *size 4 answers kMoreData and sets *size to 6; with data
        // null, *size is set to 6 and the call succeeds.
        if (!data) {
            if (size)
                *size = needed;
            return err::kSuccess;
        }
        if (*size < needed) {
            *size = needed;
            return err::kMoreData;
        }
        if (needed)
            std::memcpy(data, v.data.data(), needed);
        *size = needed;
        return err::kSuccess;
    }

    uint32_t setValue(Handle key, const std::wstring& name, uint32_t type, const uint8_t* data,
                      uint32_t size) override
    {
        std::optional<OpenKey> h;
        if (uint32_t code = openForValueWrite(key, h))
            return code;
        // Checked after the handle, its access and the test knob: a null buffer with a nonzero
        // size answers 998.
        if (!data && size)
            return kNoAccessData;
        detail::StateLock lock;
        Tree t = load();
        Key* k = descend(t.root(h->root), h->parts, false);
        if (!k)
            return kKeyDeleted;
        Value v;
        v.type = type;
        if (size)
            v.data.assign(data, data + size);
        // The lookup ignores case, so writing "path" over "Path" replaces that entry and keeps
        // "Path" as its name.
        auto it = k->values.find(name);
        v.name = it == k->values.end() ? name : it->second.name;
        k->values[name] = std::move(v);
        save(t);
        return err::kSuccess;
    }

    uint32_t deleteValue(Handle key, const std::wstring& name) override
    {
        std::optional<OpenKey> h;
        if (uint32_t code = openForValueWrite(key, h))
            return code;
        detail::StateLock lock;
        Tree t = load();
        Key* k = descend(t.root(h->root), h->parts, false);
        if (!k)
            return kKeyDeleted;
        // erase answers 0 when no value matches the name in any case.
        if (k->values.erase(name) == 0)
            return err::kFileNotFound;
        save(t);
        return err::kSuccess;
    }

    uint32_t deleteKey(Handle parent, const std::wstring& subKey) override
    {
        auto h = handles_.get(parent);
        if (!h)
            return err::kInvalidHandle;
        auto rel = splitPath(subKey);
        // An empty or all-backslash subKey has no name to delete.
        if (rel.empty())
            return kBadPathName;
        bool admin = isElevated();
        detail::StateLock lock;
        Tree t = load();
        Key* p = descend(t.root(h->root), h->parts, false);
        if (!p)
            return kKeyDeleted;
        // subKey may span several levels: all its names but the last lead to the key whose child
        // is removed, so "A\B" removes B under A.
        std::vector<std::wstring> upper(rel.begin(), rel.end() - 1);
        Key* direct = descend(*p, upper, false);
        if (!direct)
            return err::kFileNotFound;
        auto it = direct->subkeys.find(rel.back());
        if (it == direct->subkeys.end())
            return err::kFileNotFound;
        // Rights are checked only once the key is found, so a missing key answers not found first.
        // Only keys without subkeys can be deleted; one with children answers access denied, and a
        // deleted key's values go with it.
        if (h->root == RegRoot::LocalMachine && !admin)
            return err::kAccessDenied;
        if (!it->second.subkeys.empty())
            return err::kAccessDenied;
        direct->subkeys.erase(it);
        save(t);
        return err::kSuccess;
    }

    uint32_t queryInfoKey(Handle key, uint32_t& subKeys, uint32_t& values) override
    {
        auto h = handles_.get(key);
        if (!h)
            return err::kInvalidHandle;
        // Counting needs query access, as enumerating values does.
        if (!(h->access & kQueryValue))
            return err::kAccessDenied;
        detail::StateLock lock(false);
        Tree t = load();
        Key* k = descend(t.root(h->root), h->parts, false);
        if (!k)
            return kKeyDeleted;
        subKeys = uint32_t(k->subkeys.size());
        values = uint32_t(k->values.size());
        return err::kSuccess;
    }

    uint32_t enumKey(Handle key, uint32_t index, uint32_t capacityChars,
                     std::wstring& name) override
    {
        return enumerate(key, index, capacityChars, name, true);
    }

    uint32_t enumValue(Handle key, uint32_t index, uint32_t capacityChars,
                       std::wstring& name) override
    {
        return enumerate(key, index, capacityChars, name, false);
    }

    void closeKey(Handle key) override { handles_.remove(key); }

private:
    static constexpr uint32_t kNoAccessData = 998; // ERROR_NOACCESS

    uint32_t enumerate(Handle key, uint32_t index, uint32_t capacityChars, std::wstring& name,
                       bool keys)
    {
        auto h = handles_.get(key);
        if (!h)
            return err::kInvalidHandle;
        if (!(h->access & (keys ? kEnumerateSubKeys : kQueryValue)))
            return err::kAccessDenied;
        detail::StateLock lock(false);
        Tree t = load();
        Key* k = descend(t.root(h->root), h->parts, false);
        if (!k)
            return kKeyDeleted;
        std::wstring found;
        if (keys) {
            // The index follows the case-insensitive order of names, which shifts as keys and
            // values are added; std::next walks from the start on each call.
            if (index >= k->subkeys.size())
                return err::kNoMoreItems;
            found = std::next(k->subkeys.begin(), index)->second.name;
        } else {
            if (index >= k->values.size())
                return err::kNoMoreItems;
            found = std::next(k->values.begin(), index)->second.name;
        }
        // capacityChars must hold the name and its terminator: "Run" needs 4.
        if (found.size() + 1 > capacityChars)
            return err::kMoreData;
        name = found;
        return err::kSuccess;
    }

    // The path with each name in its stored case.
    static std::vector<std::wstring> canonical(Key& root, const std::vector<std::wstring>& parts)
    {
        // If a name is missing, the given parts are answered unchanged; lookups by handle ignore
        // case either way.
        std::vector<std::wstring> out;
        Key* k = &root;
        for (const auto& p : parts) {
            auto it = k->subkeys.find(p);
            if (it == k->subkeys.end())
                return parts;
            out.push_back(it->second.name);
            k = &it->second;
        }
        return out;
    }

    // The open key behind a handle that may change values, or why it may not (as Windows checks:
    // the handle, then its access; then a failure set for the tests).
    uint32_t openForValueWrite(Handle key, std::optional<OpenKey>& h)
    {
        h = handles_.get(key);
        if (!h)
            return err::kInvalidHandle;
        if (!(h->access & kSetValue))
            return err::kAccessDenied;
        // 0 when the knob is unset, letting the write go on; otherwise the knob's code.
        return detail::knobCode("registry.write.error");
    }

    // Handles live in this process only; each lookup answers a copy of its OpenKey.
    detail::HandleTable<OpenKey> handles_;
};

} // namespace

Registry* registry()
{
    // Created on first call and shared by every caller; the registry itself is re-read from the
    // file on each call.
    static StandinRegistry instance;
    return &instance;
}

} // namespace platform::standin
