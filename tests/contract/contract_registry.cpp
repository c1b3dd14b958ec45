// Registry: sizes, codes, order and letter case that the registry helpers rely on.
#include "support.h"

#include <cstring>

namespace contract {
namespace {

using platform::Handle;
using platform::RegRoot;
namespace reg = platform::reg;
namespace err = platform::err;

// Encodes the text as little-endian UTF-16 with a two-byte terminator, the stored form of a string
// value. sz(L"abc") is 8 bytes and sz(L"") is 2.
std::vector<uint8_t> sz(const std::wstring& text)
{
    std::vector<uint8_t> out;
    for (wchar_t c : text) {
        out.push_back(uint8_t(uint32_t(c) & 0xFF));
        out.push_back(uint8_t((uint32_t(c) >> 8) & 0xFF));
    }
    out.push_back(0);
    out.push_back(0);
    return out;
}

class Registry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each case works in its own uniquely named key under the current user, so cases never
        // share keys.
        base_ = L"Software\\BrevaneContract\\" + uniqueName(L"case");
        ASSERT_EQ(os().registry->createKey(RegRoot::CurrentUser, base_, reg::kAllAccess, key_), 0u);
    }
    void TearDown() override
    {
        os().registry->closeKey(key_);
        // The fixture's handle is closed before its tree is removed.
        removeTree(base_);
    }
    // Deletes depth first. Subkey names are collected and the key closed before recursing, because
    // deleteKey refuses a key that still has subkeys. The key is then deleted through its parent,
    // and a key that cannot be opened is left alone.
    void removeTree(const std::wstring& path)
    {
        Handle k = platform::kNullHandle;
        if (os().registry->openKey(RegRoot::CurrentUser, path, reg::kAllAccess, k) != 0)
            return;
        std::vector<std::wstring> children;
        std::wstring name;
        // Collecting stops at the first index for which enumKey returns non-zero.
        for (uint32_t i = 0; os().registry->enumKey(k, i, 256, name) == 0; ++i)
            children.push_back(name);
        os().registry->closeKey(k);
        for (const auto& c : children)
            removeTree(path + L"\\" + c);
        // Every path passed here lies under base_, which contains backslashes, so the parent is
        // everything before the last one.
        auto slash = path.rfind(L'\\');
        Handle parent = platform::kNullHandle;
        if (os().registry->openKey(RegRoot::CurrentUser, path.substr(0, slash), reg::kAllAccess,
                                   parent) == 0) {
            os().registry->deleteKey(parent, path.substr(slash + 1));
            os().registry->closeKey(parent);
        }
    }
    // Creates or opens a subkey of base_; a failure is recorded, but the handle is still returned.
    Handle child(const std::wstring& name)
    {
        Handle k = platform::kNullHandle;
        EXPECT_EQ(os().registry->createKey(RegRoot::CurrentUser, base_ + L"\\" + name,
                                           reg::kAllAccess, k),
                  0u);
        return k;
    }
    uint32_t set(const std::wstring& name, uint32_t type, const std::vector<uint8_t>& data)
    {
        return os().registry->setValue(key_, name, type, data.data(), uint32_t(data.size()));
    }

    std::wstring base_;
    Handle key_ = platform::kNullHandle;
};

struct TypedValue
{
    // label becomes the instance's test name through the name generator below.
    const char* label;
    uint32_t type;
    std::vector<uint8_t> data;
};

class RegistryValues : public Registry, public ::testing::WithParamInterface<TypedValue>
{
};

TEST_P(RegistryValues, SizeQueryShortBufferAndFullRead)
{
    const TypedValue& v = GetParam();
    ASSERT_EQ(set(L"value", v.type, v.data), 0u);
    const uint32_t n = uint32_t(v.data.size());

    uint32_t type = 0, size = 0;
    // A null data buffer asks for the type and size only.
    ASSERT_EQ(os().registry->queryValue(key_, L"value", &type, nullptr, &size), 0u);
    EXPECT_EQ(type, v.type);
    EXPECT_EQ(size, n);

    // For a non-empty value, a buffer one byte short must fail with kMoreData and still report the
    // full size. An empty value has no shorter buffer to try.
    if (n > 0) {
        std::vector<uint8_t> small(n - 1, 0xAA);
        size = n - 1;
        EXPECT_EQ(os().registry->queryValue(key_, L"value", &type, small.data(), &size),
                  err::kMoreData);
        EXPECT_EQ(size, n);
    }

    // The eight extra bytes are prefilled with 0xAA, so an unchanged buf[n] shows nothing was
    // written past the value. For sz(L"Ethernet 2"), n is 22.
    std::vector<uint8_t> buf(n + 8, 0xAA);
    size = uint32_t(buf.size());
    ASSERT_EQ(os().registry->queryValue(key_, L"value", &type, buf.data(), &size), 0u);
    EXPECT_EQ(size, n);
    EXPECT_TRUE(std::equal(v.data.begin(), v.data.end(), buf.begin()));
    EXPECT_EQ(buf[n], 0xAA) << "written past the value";
}

INSTANTIATE_TEST_SUITE_P(
    Types, RegistryValues,
    ::testing::Values(TypedValue {"sz", reg::kSz, sz(L"Ethernet 2")},
                      TypedValue {"emptySz", reg::kSz, sz(L"")},
                      TypedValue {"dword", reg::kDword, {1, 0, 0, 0}},
                      TypedValue {"qword", reg::kQword, {0x11, 0x22, 0x33, 0x44, 0, 0, 0, 0x80}},
                      TypedValue {"binary", reg::kBinary, {0, 1, 2, 0, 255}},
                      TypedValue {"emptyBinary", reg::kBinary, {}}),
    [](const ::testing::TestParamInfo<TypedValue>& i) { return std::string(i.param.label); });

TEST_F(Registry, MissingKeyAndValueAre2)
{
    Handle k = platform::kNullHandle;
    // The 2 in the name is kFileNotFound, returned alike for a missing key, a missing value, and
    // deleting either.
    EXPECT_EQ(os().registry->openKey(RegRoot::CurrentUser, base_ + L"\\missing", reg::kRead, k),
              err::kFileNotFound);
    uint32_t size = 0;
    EXPECT_EQ(os().registry->queryValue(key_, L"missing", nullptr, nullptr, &size),
              err::kFileNotFound);
    EXPECT_EQ(os().registry->deleteValue(key_, L"missing"), err::kFileNotFound);
    EXPECT_EQ(os().registry->deleteKey(key_, L"missing"), err::kFileNotFound);
}

TEST_F(Registry, DeletingAKeyWithSubkeysIs5)
{
    // One call creates both outer and outer\inner.
    Handle inner = child(L"outer\\inner");
    os().registry->closeKey(inner);
    // A key that still has a subkey cannot be deleted: the result is kAccessDenied, the 5 in the
    // name, until inner has been removed.
    EXPECT_EQ(os().registry->deleteKey(key_, L"outer"), err::kAccessDenied);
    Handle outer = platform::kNullHandle;
    ASSERT_EQ(
        os().registry->openKey(RegRoot::CurrentUser, base_ + L"\\outer", reg::kAllAccess, outer),
        0u);
    EXPECT_EQ(os().registry->deleteKey(outer, L"inner"), 0u);
    os().registry->closeKey(outer);
    EXPECT_EQ(os().registry->deleteKey(key_, L"outer"), 0u);
    // Deleting it again finds nothing.
    EXPECT_EQ(os().registry->deleteKey(key_, L"outer"), err::kFileNotFound);
}

TEST_F(Registry, SubkeysEnumerateSortedWithoutRegardToCase)
{
    // The subkeys are created out of order and in mixed case.
    for (const wchar_t* n : {L"gamma", L"Beta", L"alpha", L"ALPHA2", L"delta9"})
        os().registry->closeKey(child(n));
    uint32_t subKeys = 0, values = 0;
    ASSERT_EQ(os().registry->queryInfoKey(key_, subKeys, values), 0u);
    EXPECT_EQ(subKeys, 5u);
    EXPECT_EQ(values, 0u);
    std::vector<std::wstring> names;
    std::wstring name;
    uint32_t i = 0;
    for (; os().registry->enumKey(key_, i, 1024, name) == 0; ++i)
        names.push_back(name);
    EXPECT_EQ(os().registry->enumKey(key_, i, 1024, name), err::kNoMoreItems);
    // Sorting ignores case, giving alpha, ALPHA2, Beta, delta9, gamma, and each name keeps the
    // case it was created with.
    EXPECT_EQ(names,
              (std::vector<std::wstring> {L"alpha", L"ALPHA2", L"Beta", L"delta9", L"gamma"}));
}

TEST_F(Registry, NameLongerThanTheBufferIs234)
{
    os().registry->closeKey(child(L"twelve_chars"));
    std::wstring name;
    // The size passed counts the terminating zero, so the 12-character name fails with 12
    // (kMoreData, the 234 in the name) and succeeds with 13.
    EXPECT_EQ(os().registry->enumKey(key_, 0, 12, name), err::kMoreData);
    EXPECT_EQ(os().registry->enumKey(key_, 0, 13, name), 0u);
    EXPECT_EQ(name, L"twelve_chars");

    ASSERT_EQ(set(L"ValueName", reg::kDword, {0, 0, 0, 0}), 0u);
    // ValueName has 9 characters, so 9 fails and 10 succeeds, and index 1 is already past the only
    // value.
    EXPECT_EQ(os().registry->enumValue(key_, 0, 9, name), err::kMoreData);
    EXPECT_EQ(os().registry->enumValue(key_, 0, 10, name), 0u);
    EXPECT_EQ(name, L"ValueName");
    EXPECT_EQ(os().registry->enumValue(key_, 1, 10, name), err::kNoMoreItems);
}

TEST_F(Registry, LookupIgnoresCaseAndKeepsTheStoredCase)
{
    os().registry->closeKey(child(L"MixedCase"));
    ASSERT_EQ(set(L"ResolverId", reg::kSz, sz(L"abc")), 0u);

    Handle k = platform::kNullHandle;
    // The key opens even when the case of its name differs.
    ASSERT_EQ(os().registry->openKey(RegRoot::CurrentUser, base_ + L"\\MIXEDCASE", reg::kRead, k),
              0u);
    os().registry->closeKey(k);
    uint32_t size = 0;
    EXPECT_EQ(os().registry->queryValue(key_, L"resolverid", nullptr, nullptr, &size), 0u);
    // The lowercase name still finds ResolverId, whose data sz(L"abc") is 8 bytes.
    EXPECT_EQ(size, 8u);
    // Writing under another case replaces the value but keeps its name.
    ASSERT_EQ(set(L"RESOLVERID", reg::kSz, sz(L"abcd")), 0u);
    uint32_t subKeys = 0, values = 0;
    ASSERT_EQ(os().registry->queryInfoKey(key_, subKeys, values), 0u);
    // Still one value, so RESOLVERID replaced ResolverId and did not add a second value.
    EXPECT_EQ(values, 1u);

    std::wstring name;
    ASSERT_EQ(os().registry->enumKey(key_, 0, 256, name), 0u);
    EXPECT_EQ(name, L"MixedCase");
    ASSERT_EQ(os().registry->enumValue(key_, 0, 256, name), 0u);
    // Enumeration reports the names as they were first stored.
    EXPECT_EQ(name, L"ResolverId");
}

TEST_F(Registry, ValuesDirectlyInAKeyAreNoSubkeys)
{
    ASSERT_EQ(set(L"one", reg::kDword, {1, 0, 0, 0}), 0u);
    ASSERT_EQ(set(L"two", reg::kSz, sz(L"2")), 0u);
    // subKeys starts at 9, so a reported 0 shows that the call wrote it.
    uint32_t subKeys = 9, values = 0;
    ASSERT_EQ(os().registry->queryInfoKey(key_, subKeys, values), 0u);
    EXPECT_EQ(subKeys, 0u);
    EXPECT_EQ(values, 2u);
    std::wstring name;
    // With only values present, index 0 of enumKey is already past the end.
    EXPECT_EQ(os().registry->enumKey(key_, 0, 256, name), err::kNoMoreItems);
    EXPECT_EQ(os().registry->deleteValue(key_, L"one"), 0u);
    ASSERT_EQ(os().registry->queryInfoKey(key_, subKeys, values), 0u);
    EXPECT_EQ(values, 1u);
}

TEST_F(Registry, CreateKeyMakesMissingParentsAndOpensExistingKeys)
{
    // Creating a\b\c also creates a and a\b; creating it a second time opens the existing key.
    Handle k = child(L"a\\b\\c");
    os().registry->closeKey(k);
    k = child(L"a\\b\\c");
    EXPECT_TRUE(platform::isValid(k));
    os().registry->closeKey(k);
    Handle a = platform::kNullHandle;
    ASSERT_EQ(os().registry->openKey(RegRoot::CurrentUser, base_ + L"\\a\\b", reg::kRead, a), 0u);
    uint32_t subKeys = 0, values = 0;
    EXPECT_EQ(os().registry->queryInfoKey(a, subKeys, values), 0u);
    // a\b has exactly one subkey, so the second create added no duplicate.
    EXPECT_EQ(subKeys, 1u);
    os().registry->closeKey(a);
}

TEST_F(Registry, MachineKeysNeedAdministratorForWriteAccess)
{
    if (fixture().isWine())
        GTEST_SKIP() << "Wine grants every process write access to HKLM";
    Handle k = platform::kNullHandle;
    // Both opening for all access and creating under the machine root must be refused with
    // kAccessDenied.
    EXPECT_EQ(os().registry->openKey(RegRoot::LocalMachine, L"SOFTWARE", reg::kAllAccess, k),
              err::kAccessDenied);
    EXPECT_EQ(os().registry->createKey(RegRoot::LocalMachine,
                                       L"SOFTWARE\\" + uniqueName(L"BrevaneContract"),
                                       reg::kAllAccess, k),
              err::kAccessDenied);
}

} // namespace
} // namespace contract
