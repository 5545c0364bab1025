#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace plat {

// A whole file's bytes, read once into memory of its own that is never zero-filled first (a
// large file is read at the speed of the system's copy, with no pass over it before).
// The bytes are read, not mapped: a file cut shorter by another program while it is read (or a
// network share that goes away) must end the text or raise, never stop the program with a bus
// error as a mapping's pages past the new end would.
// Opening raises what TFileStream raises for fmOpenRead (a missing file, a folder, a named pipe
// or a device: EFOpenError), and so does a file of more than MaxBytes, before more is read; a
// read the system refuses raises EReadError "Stream read error". A file that ends before the
// size it had when opened gives the bytes it still has; one that grew gives the bytes it had. A
// file the system tells no size for (a system file under /proc) is read to its end.
class TFileContents {
public:
    explicit TFileContents(const std::string& FileName, std::size_t MaxBytes = SIZE_MAX);
    ~TFileContents();
    TFileContents(const TFileContents&) = delete;
    TFileContents& operator=(const TFileContents&) = delete;

    // An empty file's bytes point at an empty text, not at no memory.
    std::string_view Bytes() const { return FBuffer ? std::string_view(FBuffer.get(), FLength) : std::string_view(""); }

private:
    std::unique_ptr<char[]> FBuffer;
    std::size_t FLength = 0;
};

}  // namespace plat
