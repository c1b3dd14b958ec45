// Replacing a file in place: the read-only attribute, new files that must not exist yet, and a
// move that replaces a link instead of writing through it.
#include "support.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace contract {
namespace {

using platform::Handle;
namespace err = platform::err;
namespace file = platform::file;

std::string contentOf(const std::wstring& path)
{
    std::ifstream in(fsPath(path), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void put(const std::wstring& path, const std::string& text)
{
    std::ofstream(fsPath(path), std::ios::binary | std::ios::trunc) << text;
}

uint32_t attributesOf(const std::wstring& path)
{
    uint32_t attributes = 0;
    EXPECT_EQ(os().processes->fileAttributes(path, attributes), 0u);
    return attributes;
}

// A link at `link` to `target`; false where this system will not make one for this user.
bool makeLink(const std::wstring& target, const std::wstring& link)
{
#ifdef _WIN32
    return CreateSymbolicLinkW(link.c_str(), target.c_str(),
                               SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) != 0;
#else
    std::error_code ec;
    std::filesystem::create_symlink(fsPath(target), fsPath(link), ec);
    return !ec;
#endif
}

TEST(Replace, ReadOnlyFileRefusesReplaceAndDeleteUntilCleared)
{
    const std::wstring target = inScratch(uniqueName(L"readonly"));
    const std::wstring source = inScratch(uniqueName(L"source"));
    put(target, "old");
    put(source, "new");
    const uint32_t plain = attributesOf(target);
    EXPECT_EQ(plain & file::kReadOnly, 0u);
    ASSERT_EQ(os().processes->setFileAttributes(target, plain | file::kReadOnly), 0u);
    EXPECT_NE(attributesOf(target) & file::kReadOnly, 0u);

    EXPECT_EQ(os().processes->replaceFile(source, target), err::kAccessDenied);
    EXPECT_EQ(os().processes->deleteFile(target), err::kAccessDenied);
    EXPECT_EQ(contentOf(target), "old");

    ASSERT_EQ(os().processes->setFileAttributes(target, plain), 0u);
    EXPECT_EQ(os().processes->replaceFile(source, target), 0u);
    EXPECT_EQ(contentOf(target), "new");
    EXPECT_FALSE(std::filesystem::exists(fsPath(source)));
    EXPECT_EQ(os().processes->deleteFile(target), 0u);
}

TEST(Replace, MissingFileHasNoAttributes)
{
    uint32_t attributes = 7;
    EXPECT_EQ(os().processes->fileAttributes(inScratch(uniqueName(L"missing")), attributes),
              err::kFileNotFound);
    EXPECT_EQ(os().processes->deleteFile(inScratch(uniqueName(L"missing"))), err::kFileNotFound);
}

TEST(Replace, NewFileIsWrittenAndNeverOpensAnExistingName)
{
    const std::wstring path = inScratch(uniqueName(L"new"));
    Handle handle = platform::kInvalidHandle;
    ASSERT_EQ(os().processes->createNewFile(path, handle), 0u);
    const std::string text = "carried bytes";
    EXPECT_EQ(os().processes->writeFile(handle, reinterpret_cast<const uint8_t*>(text.data()),
                                        uint32_t(text.size())),
              0u);
    EXPECT_EQ(os().processes->flushFile(handle), 0u);
    os().processes->closeHandle(handle);
    EXPECT_EQ(contentOf(path), text);

    Handle again = platform::kInvalidHandle;
    EXPECT_EQ(os().processes->createNewFile(path, again), file::kExists);
    EXPECT_FALSE(platform::isValid(again));
    EXPECT_EQ(contentOf(path), text);
}

TEST(Replace, LinksAreNeitherOpenedNorFollowed)
{
    const std::wstring victim = inScratch(uniqueName(L"victim"));
    const std::wstring link = inScratch(uniqueName(L"link"));
    const std::wstring source = inScratch(uniqueName(L"source"));
    put(victim, "victim");
    put(source, "new");
    if (!makeLink(victim, link))
        GTEST_SKIP() << "no symbolic links here for this user";

    EXPECT_NE(attributesOf(link) & file::kReparsePoint, 0u);
    Handle handle = platform::kInvalidHandle;
    EXPECT_EQ(os().processes->createNewFile(link, handle), file::kExists);

    EXPECT_EQ(os().processes->replaceFile(source, link), 0u);
    EXPECT_EQ(attributesOf(link) & file::kReparsePoint, 0u);
    EXPECT_EQ(contentOf(link), "new");
    EXPECT_EQ(contentOf(victim), "victim");
}

} // namespace
} // namespace contract
