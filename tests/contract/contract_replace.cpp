// Replacing a file in place: the read-only attribute, new files that must not exist yet, a
// move that replaces a link instead of writing through it, and files in use (held open without
// delete sharing, or a running program), which refuse to be replaced or deleted.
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

    // Wine keeps the attribute in the file's permission bits, which do not stop root.
    if (!fixture().isWine()) {
        EXPECT_EQ(os().processes->replaceFile(source, target), err::kAccessDenied);
        EXPECT_EQ(os().processes->deleteFile(target), err::kAccessDenied);
        EXPECT_EQ(contentOf(target), "old");
    }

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
    if (fixture().isWine())
        GTEST_SKIP() << "Wine makes no Windows links";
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

// A file in use answers with the sharing violation where an open handle does not share the
// delete access that the step needs, and with access denied where the file may not go (a
// running program's image, or the target of a replacing move while it is open). Wine answers
// as Windows does.
TEST(Replace, FileHeldOpenCannotBeReplacedOrDeletedUntilClosed)
{
    const std::wstring held = inScratch(uniqueName(L"held"));
    const std::wstring source = inScratch(uniqueName(L"source"));
    const std::wstring other = inScratch(uniqueName(L"other"));
    put(held, "old");
    put(source, "new");
    Handle file = platform::kInvalidHandle;
    ASSERT_EQ(os().processes->openFileExclusiveRead(held, file), 0u);

    EXPECT_EQ(os().processes->replaceFile(source, held), err::kAccessDenied);
    EXPECT_EQ(os().processes->deleteFile(held), err::kSharingViolation);
    // Nor can it be moved away itself.
    EXPECT_EQ(os().processes->replaceFile(held, other), err::kSharingViolation);
    EXPECT_EQ(contentOf(held), "old");
    EXPECT_EQ(contentOf(source), "new");

    // A second reader is welcome.
    Handle second = platform::kInvalidHandle;
    EXPECT_EQ(os().processes->openFileExclusiveRead(held, second), 0u);
    os().processes->closeHandle(second);

    os().processes->closeHandle(file);
    EXPECT_EQ(os().processes->replaceFile(source, held), 0u);
    EXPECT_EQ(contentOf(held), "new");
    EXPECT_EQ(os().processes->deleteFile(held), 0u);
}

TEST(Replace, RunningProgramCannotBeReplacedOrDeletedUntilItEnds)
{
    // A copy of the helper of its own, so that no other case meets it running.
    const std::wstring program = inScratch(uniqueName(L"running") + L".exe");
    const std::wstring source = inScratch(uniqueName(L"source"));
    std::error_code ec;
    std::filesystem::copy_file(fsPath(fixture().helperProgram()), fsPath(program), ec);
    ASSERT_FALSE(ec) << ec.message();
    const std::string original = contentOf(program);
    put(source, "new");

    const std::wstring ready = inScratch(uniqueName(L"ready"));
    Handle child = platform::kNullHandle;
    ASSERT_EQ(os().shell->execute(L"open", program,
                                  L"hold-event " + quoteArg(uniqueName(L"BREVANE_CONTRACT_RUN")) +
                                      L" " + quoteArg(ready),
                                  child),
              0u);
    ASSERT_TRUE(eventually([&] { return std::filesystem::exists(fsPath(ready)); }));

    EXPECT_EQ(os().processes->replaceFile(source, program), err::kAccessDenied);
    EXPECT_EQ(os().processes->deleteFile(program), err::kAccessDenied);
    EXPECT_EQ(contentOf(program), original);

    std::filesystem::remove(fsPath(ready));
    ASSERT_EQ(os().processes->wait(child, 60000), platform::WaitResult::Signalled);
    os().processes->closeHandle(child);
    EXPECT_EQ(os().processes->replaceFile(source, program), 0u);
    EXPECT_EQ(contentOf(program), "new");
    EXPECT_EQ(os().processes->deleteFile(program), 0u);
}

TEST(Replace, ErrorCodesHaveTheSystemsTexts)
{
    for (uint32_t code :
         {err::kFileNotFound, err::kAccessDenied, err::kSharingViolation, file::kExists}) {
        const std::wstring text = os().os->errorMessage(code);
        EXPECT_FALSE(text.empty()) << code;
        EXPECT_FALSE(text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ') << code;
    }
}

} // namespace
} // namespace contract
