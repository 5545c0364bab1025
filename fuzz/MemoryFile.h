#pragma once

// An input as a file in memory, named through /proc, for the code under test that opens its
// files by name (chmlib, the spreadsheet's workbooks).

#include "FuzzSupport.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace skelda::fuzz {

class MemoryFile {
public:
    MemoryFile(const char* Name, const std::uint8_t* Data, std::size_t Size) : FDescriptor(memfd_create(Name, 0))
    {
        Check(FDescriptor >= 0, "no file in memory");
        for (std::size_t done = 0; done < Size;) {
            const ssize_t written = write(FDescriptor, Data + done, Size - done);
            Check(written > 0, "the input cannot be written");
            done += static_cast<std::size_t>(written);
        }
    }
    ~MemoryFile() { close(FDescriptor); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    std::string Name() const { return "/proc/self/fd/" + std::to_string(FDescriptor); }

private:
    int FDescriptor;
};

}  // namespace skelda::fuzz
