#include "platform/core/TFileContents.h"

#include "platform/core/Exception.h"
#include "platform/core/TStream.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <unistd.h>

namespace plat {

namespace {

// The first block read of a file the system gives no size for; each further one doubles it.
constexpr std::size_t UnsizedBlockBytes = 4096;

[[noreturn]] void FailTooLarge(const std::string& FileName, std::size_t MaxBytes)
{
    throw EFOpenError("Cannot open file \"%s\". It holds more than %s bytes", {FileName, std::to_string(MaxBytes)});
}

}  // namespace

TFileContents::TFileContents(const std::string& FileName, std::size_t MaxBytes)
{
    TFileStream File(FileName, fmOpenRead);
    const std::int64_t Size = File.GetSize();
    if (static_cast<std::uint64_t>(Size) > MaxBytes)
        FailTooLarge(FileName, MaxBytes);
    // A file the system gives no size for (a system file under /proc) is read to its end, in
    // blocks that grow, up to one byte past MaxBytes to tell a file that holds more.
    const bool Unsized = Size == 0;
    const std::size_t Wanted = Unsized ? std::max(MaxBytes, MaxBytes + 1) : static_cast<std::size_t>(Size);
    std::size_t Room = Unsized ? std::min(Wanted, UnsizedBlockBytes) : Wanted;
    while (FLength < Wanted) {
        if (FLength == Room || !FBuffer) {
            Room = FBuffer ? std::min(Wanted, Room * 2) : Room;
            // Default-initialised: the read fills what the text is, and nothing else is looked at.
            std::unique_ptr<char[]> Grown(new char[Room]);
            std::copy_n(FBuffer.get(), FLength, Grown.get());
            FBuffer = std::move(Grown);
        }
        const ssize_t Step = ::read(File.FHandle, FBuffer.get() + FLength, Room - FLength);
        if (Step < 0 && errno == EINTR)
            continue;
        if (Step < 0)
            throw EReadError("Stream read error");
        // The file ends: it had no size, or it was cut shorter since it was opened.
        if (Step == 0)
            break;
        FLength += static_cast<std::size_t>(Step);
    }
    if (FLength > MaxBytes)
        FailTooLarge(FileName, MaxBytes);
}

TFileContents::~TFileContents() = default;

}  // namespace plat
