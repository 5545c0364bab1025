#include "platform/core/Exception.h"
#include "platform/core/TFileContents.h"
#include "tests/platform/core/TempFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace plat;

// Every byte, up to the last of a file whose end falls inside, on or just past a page, and none
// beyond it.
TEST(FileContents, SeesEveryByteOfTheFile)
{
    TempFolder folder;
    std::string binary;
    for (int i = 0; i < 256; ++i)
        binary += static_cast<char>(i);
    const std::vector<std::string> cases = {
        "", "x", std::string(1, '\0'), binary, std::string(4095, 'a') + "z", std::string(4096, 'b') + "z",
        std::string(3 * 4096 - 1, 'c') + "\xE9",
    };
    for (const std::string& bytes : cases) {
        const std::string file = folder.File("bytes.bin");
        WriteBytes(file, bytes);
        const TFileContents contents(file);
        EXPECT_EQ(contents.Bytes(), bytes) << bytes.size() << " bytes";
    }
}

TEST(FileContents, OpeningRaisesAsTheFileStream)
{
    TempFolder folder;
    const std::string missing = folder.File("missing.txt");
    const struct {
        std::string file;
        std::string message;
    } cases[] = {
        {missing, "Cannot open file \"" + missing + "\". No such file or directory"},
        {folder.File(""), "Cannot open file \"" + folder.File("") + "\". Is a directory"},
    };
    for (const auto& c : cases) {
        try {
            TFileContents contents(c.file);
            ADD_FAILURE() << c.file << " opened";
        } catch (const EFOpenError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

// A system file the system tells no size for is read to its end, as any reader of it would; a
// file of more than the bytes asked at most is refused, whether its size is told or not.
TEST(FileContents, ReadsAFileOfNoToldSizeAndKeepsToTheCap)
{
    const TFileContents status("/proc/self/status");
    EXPECT_TRUE(status.Bytes().starts_with("Name:")) << status.Bytes();
    EXPECT_NE(status.Bytes().find("\nPid:"), std::string_view::npos);

    TempFolder folder;
    const std::string file = folder.File("ten.bin");
    WriteBytes(file, "0123456789");
    EXPECT_EQ(TFileContents(file, 10).Bytes(), "0123456789");
    const struct {
        std::string file;
        std::size_t maxBytes;
    } cases[] = {{file, 9}, {"/proc/self/status", 10}};
    for (const auto& c : cases) {
        try {
            TFileContents contents(c.file, c.maxBytes);
            ADD_FAILURE() << c.file << " read whole";
        } catch (const EFOpenError& e) {
            EXPECT_EQ(e.Message(),
                      "Cannot open file \"" + c.file + "\". It holds more than " + std::to_string(c.maxBytes) + " bytes");
        }
    }
}
