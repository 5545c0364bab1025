/*
 * Tests MatchesFileMask and FindFiles. Masks ignore case, including non-ASCII letters. "?" matches
 * exactly one character, "*" matches any run, and "*.*" or "name.*" also match a name without a
 * dot. FindFilesTest fills a temporary folder with two png files spelled in different cases, a
 * text file, a name without extension and a folder named sub.png. It checks that FindFiles lists
 * every entry, ".", ".." included, with a folder flag and in byte order of the names, so "README"
 * comes before "a.png".
 */
#include "platform/system/FileSearch.h"

#include "tests/platform/core/TempFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using plat::FindFiles;
using plat::MatchesFileMask;
using plat::TFileSearchEntry;

namespace {

TEST(FileMaskTest, MatchesAsTheFileSearchDoes)
{
    struct Case {
        const char* Name;
        const char* Mask;
        bool Matches;
    } const cases[] = {
        {"photo.png", "*.png", true},
        {"PHOTO.PNG", "*.png", true},
        {"photo.png", "*.PnG", true},
        {"ÄRGER.png", "är*", true},
        {"photo.png.bak", "*.png", false},
        {"photo.jpg", "*.png", false},
        {"photo", "*.*", true},
        {"photo.png", "*.*", true},
        {".", "*.*", true},
        {"photo", "photo.*", true},
        {"photos", "photo.*", false},
        {"photo", "*.png", false},
        {"a.png", "?.png", true},
        {".png", "?.png", false},
        {"ab.png", "?.png", false},
        {"äb.png", "??.png", true},
        {"", "*", true},
        {"", "", true},
        {"a", "", false},
        {"aXbXc", "*b*c", true},
        {"aXbXcX", "*b*c", false},
        {"mississippi", "*sip*", true},
        {"mississippi", "m*iss*ppi", true},
        {"mississippi", "m*iss*ppx", false},
        {"a*b", "a*b", true},
        {"ab", "a**b", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchesFileMask(c.Name, c.Mask), c.Matches) << '"' << c.Name << "\" against \"" << c.Mask << '"';
}

// Matches a search entry by its name and its folder flag.
MATCHER_P2(Entry, Name, Directory, "")
{
    return arg.Name == Name && arg.Directory == Directory;
}

class FindFilesTest : public ::testing::Test {
protected:
    FindFilesTest()
    {
        // The files are created out of name order, so the sorted results cannot come from the
        // order of creation.
        WriteBytes(folder.File("b.PNG"), "x");
        WriteBytes(folder.File("a.png"), "x");
        WriteBytes(folder.File("notes.txt"), "x");
        WriteBytes(folder.File("README"), "x");
        std::filesystem::create_directory(folder.File("sub.png"));
    }

    // Puts the temporary folder's path in front of a mask.
    std::string Mask(const std::string& Mask) const { return folder.File(Mask); }

    TempFolder folder;
};

TEST_F(FindFilesTest, ListsMatchingEntriesTellingFoldersFromFiles)
{
    // The folder sub.png matches "*.png" like the files do and is flagged as a folder.
    EXPECT_THAT(FindFiles(Mask("*.png")),
                ::testing::ElementsAre(Entry("a.png", false), Entry("b.PNG", false), Entry("sub.png", true)));
    EXPECT_THAT(FindFiles(Mask("*.*")),
                ::testing::ElementsAre(Entry(".", true), Entry("..", true), Entry("README", false),
                                       Entry("a.png", false), Entry("b.PNG", false), Entry("notes.txt", false),
                                       Entry("sub.png", true)));
    // Only "a.png" and "b.PNG" have exactly five characters; "README" has six, "sub.png" seven and
    // "notes.txt" nine.
    EXPECT_THAT(FindFiles(Mask("?????")), ::testing::ElementsAre(Entry("a.png", false), Entry("b.PNG", false)));
}

TEST_F(FindFilesTest, AMissingFolderOrAMaskMatchingNothingGivesNoEntries)
{
    EXPECT_THAT(FindFiles(Mask("missing/*.*")), ::testing::IsEmpty());
    EXPECT_THAT(FindFiles(Mask("*.gif")), ::testing::IsEmpty());
    // A mask made of the folder path alone, with nothing to match, yields no entries.
    EXPECT_THAT(FindFiles(Mask("")), ::testing::IsEmpty()) << "a folder without a mask";
}

TEST_F(FindFilesTest, APathWithoutFolderSearchesTheCurrentFolder)
{
    const std::filesystem::path before = std::filesystem::current_path();
    // The working folder is switched for the call only and restored at once, so later tests run
    // where they started.
    std::filesystem::current_path(std::filesystem::path(folder.File("")));
    const std::vector<TFileSearchEntry> found = FindFiles("*.txt");
    std::filesystem::current_path(before);
    EXPECT_THAT(found, ::testing::ElementsAre(Entry("notes.txt", false)));
}

}  // namespace
