/*
 * Runs the file streams against real files in a fresh TempFolder per test. Plain TFileStream is
 * checked for seeking, reading, writing, resizing and open modes, and TReplacingFileStream for
 * writing aside and touching the target only on Commit. TMemoryStream is checked for in-memory
 * overwrites and gaps. Failure cases check both the exception type and the exact message, which
 * joins the quoted path with the system's reason. Openings that could block on a named pipe go
 * through CallInChild, so a hang comes back as a timeout answer instead of stopping the run.
 */
#include "platform/core/Exception.h"
#include "platform/core/TStream.h"
#include "tests/platform/core/ForkedCall.h"
#include "tests/platform/core/NoFilePaths.h"
#include "tests/platform/core/TempFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace plat;

TEST(FileStream, WritesSeeksAndReadsBack)
{
    TempFolder folder;
    const std::string file = folder.File("data.bin");
    {
        TFileStream stream(file, fmCreate);
        stream.WriteBuffer("hello world", 11);
        EXPECT_EQ(stream.GetSize(), 11);
        // Seek returns the new position: size 11 minus 5 gives 6, where "world" starts, so the
        // next write overwrites it with "there".
        EXPECT_EQ(stream.Seek(-5, soEnd), 6);
        stream.WriteBuffer("there", 5);
        EXPECT_EQ(stream.Seek(2, soEnd), 13);  // past the end: a later write fills with zeros
        // Writing at 13 leaves offsets 11 and 12 as zero bytes and makes the file 14 bytes long.
        stream.WriteBuffer("!", 1);
        stream.SetPosition(0);
        char head[5] = {};
        stream.ReadBuffer(head, 5);
        EXPECT_EQ(std::string(head, 5), "hello");
        // After reading five bytes the position is 5; one more from the current position gives 6,
        // the start of "there".
        EXPECT_EQ(stream.Seek(1, soCurrent), 6);

        char rest[16] = {};
        EXPECT_EQ(stream.Read(rest, sizeof rest), 8);  // fewer at the end of the file
        EXPECT_EQ(std::string(rest, 8), std::string("there\0\0!", 8));
        // At the end Read answers 0 without raising, while ReadBuffer insists on the full count
        // and raises EReadError.
        EXPECT_EQ(stream.Read(rest, 4), 0);
        EXPECT_THROW(stream.ReadBuffer(rest, 1), EReadError);
        // The refused seek leaves the position where it was, at the end (14).
        EXPECT_THROW(stream.Seek(-1, soBeginning), EStreamError);
        EXPECT_EQ(stream.GetPosition(), 14);
    }
    EXPECT_EQ(ReadBytes(file), std::string("hello there\0\0!", 14));  // closed, so all written
}

TEST(FileStream, SizeCutsAndExtendsKeepingThePosition)
{
    TempFolder folder;
    const std::string file = folder.File("size.bin");
    TFileStream stream(file, fmCreate);
    stream.WriteBuffer("abcdef", 6);
    // Shrinking does not pull the position back: it stays at 6, past the new end of 3.
    stream.SetSize(3);
    EXPECT_EQ(stream.GetSize(), 3);
    EXPECT_EQ(stream.GetPosition(), 6);
    stream.SetSize(5);
    // Growing again fills the two new bytes with zeros; the cut "de" does not come back.
    EXPECT_EQ(ReadBytes(file), std::string("abc\0\0", 5));
    EXPECT_THROW(stream.SetSize(-1), EStreamError);
}

TEST(FileStream, ModesOpenCreateAndTruncate)
{
    TempFolder folder;
    const std::string file = folder.File("modes.txt");
    WriteBytes(file, "old content");

    {
        TFileStream reader(file, fmOpenRead);
        EXPECT_EQ(reader.GetSize(), 11);
        // "old content" is 11 bytes, which the read-only stream reports as its size.
        EXPECT_THROW(reader.WriteBuffer("x", 1), EWriteError);  // the mode does not allow it
    }
    {
        TFileStream writer(file, fmOpenWrite);  // opens without emptying
        // "new" overwrites the first three bytes in place, giving "new content".
        writer.WriteBuffer("new", 3);
        char c = 0;
        EXPECT_THROW(writer.ReadBuffer(&c, 1), EReadError);
    }
    EXPECT_EQ(ReadBytes(file), "new content");
    {
        TFileStream both(file, fmOpenReadWrite);
        // Seeking to the end appends "!" at offset 11; position 4 is then where "content" starts.
        both.Seek(0, soEnd);
        both.WriteBuffer("!", 1);
        both.SetPosition(4);
        char word[7] = {};
        both.ReadBuffer(word, 7);
        EXPECT_EQ(std::string(word, 7), "content");
    }
    EXPECT_EQ(ReadBytes(file), "new content!");
    {
        // fmCreate on an existing file empties it before anything is written.
        TFileStream created(file, fmCreate);
        EXPECT_EQ(created.GetSize(), 0);
    }
    EXPECT_EQ(ReadBytes(file), "");
}

TEST(FileStream, FailuresNameTheFileAndTheReason)
{
    TempFolder folder;
    const std::string missing = folder.File("missing.txt");
    struct Case {
        std::string name;
        TFileMode mode;
        std::string message;
    };
    // Every open mode gives the same message for a missing file; a folder is refused with "Is a
    // directory".
    const Case opens[] = {
        {missing, fmOpenRead, "Cannot open file \"" + missing + "\". No such file or directory"},
        {missing, fmOpenWrite, "Cannot open file \"" + missing + "\". No such file or directory"},
        {missing, fmOpenReadWrite, "Cannot open file \"" + missing + "\". No such file or directory"},
        {folder.File(""), fmOpenRead, "Cannot open file \"" + folder.File("") + "\". Is a directory"},
    };
    for (const Case& c : opens) {
        try {
            TFileStream stream(c.name, c.mode);
            ADD_FAILURE() << c.name << " opened";
        } catch (const EFOpenError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
    EXPECT_FALSE(std::filesystem::exists(missing));  // opening never creates

    // A missing parent folder makes fmCreate fail with EFCreateError, and its message starts
    // "Cannot create file" rather than "Cannot open file".
    const std::string nowhere = folder.File("no/such/folder.txt");
    try {
        TFileStream stream(nowhere, fmCreate);
        ADD_FAILURE() << "created in a missing folder";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message(), "Cannot create file \"" + nowhere + "\". No such file or directory");
    }
}

// Only a regular file opens, and at once: a folder, a named pipe (without a writer its opening
// would wait for one, with one it has no size and no end) and a device are refused in every mode,
// saying what the path is. Each opening runs in a child of its own, so a wait cannot hang the test.
TEST(FileStream, RefusesWhatIsNoFileWithoutWaiting)
{
    TempFolder folder;
    // Holds the folder, two named pipes (one with a writer that has written a line) and /dev/zero,
    // each with its expected reason; it must outlive the loop, because its destructor closes the
    // pipe's writer end.
    const TNoFilePaths paths(folder);
    for (const auto& path : paths.Paths()) {
        for (const TFileMode mode : {fmOpenRead, fmOpenWrite, fmOpenReadWrite, fmCreate}) {
            SCOPED_TRACE(path.Name + " in mode " + std::to_string(mode));
            // Both open and create errors derive from EStreamError and come back as their message;
            // "opened" or CallInChild's own "(no answer in time)" fails the comparison below.
            const std::string answer = CallInChild([&] {
                try {
                    TFileStream stream(path.Name, mode);
                    return std::string("opened");
                } catch (const EStreamError& e) {
                    return e.Message();
                }
            });
            EXPECT_EQ(answer, std::string(mode == fmCreate ? "Cannot create file \"" : "Cannot open file \"") +
                                  path.Name + "\". " + path.Reason);
        }
    }
}

TEST(ReplacingFileStream, TheOldFileStaysUntilTheNewOneIsCommitted)
{
    TempFolder folder;
    const std::string file = folder.File("grid.txt");
    // Counts every entry in the folder, so any leftover temporary file beside grid.txt would push
    // the count above 1.
    const auto entries = [&] {
        return std::distance(std::filesystem::directory_iterator(folder.File("")), std::filesystem::directory_iterator());
    };
    WriteBytes(file, "old content");
    // An unusual mode is set so the check after Commit can show that the replacement keeps the old
    // file's permissions.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
    {
        // Destroyed without Commit: the target keeps its old bytes and nothing else stays in the
        // folder.
        TReplacingFileStream abandoned(file);
        abandoned.WriteBuffer("half", 4);
        EXPECT_EQ(ReadBytes(file), "old content");
    }
    EXPECT_EQ(ReadBytes(file), "old content");
    EXPECT_EQ(entries(), 1);  // nothing left beside it

    TReplacingFileStream stream(file);
    stream.WriteBuffer("new", 3);
    stream.Commit();
    EXPECT_EQ(ReadBytes(file), "new");
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);

    // A target that does not exist yet is created by Commit.
    const std::string fresh = folder.File("fresh.txt");
    TReplacingFileStream created(fresh);
    created.WriteBuffer("x", 1);
    created.Commit();
    EXPECT_EQ(ReadBytes(fresh), "x");
}

TEST(ReplacingFileStream, ALinkStaysALink)
{
    TempFolder folder;
    const std::string data = folder.File("data.txt");
    const std::string link = folder.File("link.txt");
    WriteBytes(data, "old");
    // After Commit the link is still a link and the file it points at holds the new bytes.
    std::filesystem::create_symlink(data, link);
    TReplacingFileStream stream(link);
    stream.WriteBuffer("new", 3);
    stream.Commit();
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(data), "new");
}

TEST(ReplacingFileStream, FailuresNameTheFileItWasToReplace)
{
    TempFolder folder;
    const std::string nowhere = folder.File("no/such/folder.txt");
    const std::string aFolder = folder.File("");
    const struct {
        std::string name;
        std::string reason;
    } cases[] = {{nowhere, "No such file or directory"}, {aFolder, "Is a directory"}};
    for (const auto& c : cases) {
        try {
            TReplacingFileStream stream(c.name);
            ADD_FAILURE() << c.name << " created";
        } catch (const EFCreateError& e) {
            EXPECT_EQ(e.Message(), "Cannot create file \"" + c.name + "\". " + c.reason);
        }
    }
}

// A write that overlaps the end overwrites what is there and appends the rest; one after a seek
// past the end leaves zeros in the gap, as a file does.
TEST(MemoryStream, OverwritesAppendsAndFillsGapsWithZeros)
{
    TMemoryStream stream;
    stream.WriteBuffer("hello world", 11);
    // Position 6; "there!" overwrites five bytes and appends one, so the size becomes 12.
    stream.Seek(-5, soEnd);
    stream.WriteBuffer("there!", 6);
    EXPECT_EQ(stream.GetSize(), 12);
    // Position 14; writing "?" there leaves offsets 12 and 13 as zeros and makes the size 15.
    stream.Seek(2, soEnd);
    stream.WriteBuffer("?", 1);
    stream.SetPosition(1);
    // Overwrites the 'e' at offset 1 and moves the position to 2.
    stream.WriteBuffer("a", 1);
    EXPECT_EQ(std::string(stream.Bytes().begin(), stream.Bytes().end()), std::string("hallo there!\0\0?", 15));
    EXPECT_EQ(stream.GetPosition(), 2);
}
