#pragma once

#include "tests/platform/core/TempFiles.h"

#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Paths in a test's folder and on the system that are there but are no file, each with the
// reason a file stream gives when it refuses to open it: the folder itself, a named pipe without
// a writer (whose opening would wait for one), one with a writer that has written a line, and an
// endless device.
class TNoFilePaths {
public:
    struct TPath {
        std::string Name;
        std::string Reason;
        // Outside the test's folder: never a target of a save, which would put a file in its
        // place were the path let through.
        bool System = false;
    };

    explicit TNoFilePaths(const TempFolder& Folder)
    {
        const std::string Pipe = Folder.File("pipe.csv");
        const std::string Written = Folder.File("written.csv");
        EXPECT_EQ(::mkfifo(Pipe.c_str(), 0600), 0);
        EXPECT_EQ(::mkfifo(Written.c_str(), 0600), 0);
        // Both ends at once, which opening for reading and writing gives without waiting.
        FWriter = ::open(Written.c_str(), O_RDWR | O_NONBLOCK);
        EXPECT_GE(FWriter, 0);
        EXPECT_EQ(::write(FWriter, "a,b\r\n", 5), 5);
        FPaths = {{Folder.File(""), "Is a directory"},
                  {Pipe, "Is a named pipe (FIFO)"},
                  {Written, "Is a named pipe (FIFO)"},
                  {"/dev/zero", "Is a character device", true}};
    }
    ~TNoFilePaths() { ::close(FWriter); }
    TNoFilePaths(const TNoFilePaths&) = delete;
    TNoFilePaths& operator=(const TNoFilePaths&) = delete;

    const std::vector<TPath>& Paths() const { return FPaths; }

private:
    int FWriter = -1;
    std::vector<TPath> FPaths;
};
