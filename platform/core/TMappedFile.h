#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

// A whole file's bytes, seen read-only where they lie: the system brings the file's pages in as
// they are read, so a large file is neither zero-filled nor copied into memory of its own.
// Opening raises what TFileStream raises for fmOpenRead (a missing file: EFOpenError). A file the
// system cannot map (a pipe, a device) is read whole as TFileStream reads it, with its errors.
// As with any mapping, the file must not be cut shorter by another program while it is seen.
class TMappedFile {
public:
    explicit TMappedFile(const std::string& FileName);
    ~TMappedFile();
    TMappedFile(const TMappedFile&) = delete;
    TMappedFile& operator=(const TMappedFile&) = delete;

    std::string_view Bytes() const { return FBytes; }

private:
    void* FMapping = nullptr;
    std::size_t FMappedSize = 0;
    std::string FRead;
    std::string_view FBytes;
};

}  // namespace plat
