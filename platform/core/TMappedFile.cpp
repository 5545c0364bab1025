#include "platform/core/TMappedFile.h"

#include "platform/core/TStream.h"

#include <sys/mman.h>

namespace plat {

TMappedFile::TMappedFile(const std::string& FileName)
{
    TFileStream File(FileName, fmOpenRead);
    const std::int64_t Size = File.GetSize();
    // An empty file has nothing to map, and the system refuses a mapping of no bytes.
    if (Size <= 0)
        return;
    void* Mapping = ::mmap(nullptr, static_cast<std::size_t>(Size), PROT_READ, MAP_PRIVATE, File.FHandle, 0);
    if (Mapping != MAP_FAILED) {
        FMapping = Mapping;
        FMappedSize = static_cast<std::size_t>(Size);
        // The reader goes through the file once from its start.
        ::madvise(FMapping, FMappedSize, MADV_SEQUENTIAL);
        FBytes = std::string_view(static_cast<const char*>(FMapping), FMappedSize);
        return;
    }
    FRead.resize(static_cast<std::size_t>(Size));
    File.ReadBuffer(FRead.data(), Size);
    FBytes = FRead;
}

TMappedFile::~TMappedFile()
{
    if (FMapping)
        ::munmap(FMapping, FMappedSize);
}

}  // namespace plat
