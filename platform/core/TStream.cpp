#include "platform/core/TStream.h"

#include "platform/core/Exception.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

void TStream::ReadBuffer(void* Buffer, std::int64_t Count)
{
    if (Count != 0 && Read(Buffer, Count) != Count)
        throw EReadError("Stream read error");
}

void TStream::WriteBuffer(const void* Buffer, std::int64_t Count)
{
    if (Count != 0 && Write(Buffer, Count) != Count)
        throw EWriteError("Stream write error");
}

std::int64_t TStream::CopyFrom(TStream& Source, std::int64_t Count)
{
    if (Count == 0) {
        Source.SetPosition(0);
        Count = Source.GetSize();
    }
    // Blocks keep a large copy from needing the whole source in memory twice.
    constexpr std::int64_t blockBytes = 64 * 1024;
    std::vector<std::uint8_t> block(static_cast<std::size_t>(std::min(Count, blockBytes)));
    std::int64_t copied = 0;
    while (copied < Count) {
        const std::int64_t step = std::min(Count - copied, blockBytes);
        Source.ReadBuffer(block.data(), step);
        WriteBuffer(block.data(), step);
        copied += step;
    }
    return copied;
}

std::vector<std::uint8_t> TStream::ReadRest()
{
    const std::int64_t rest = std::max<std::int64_t>(0, GetSize() - GetPosition());
    std::vector<std::uint8_t> data(static_cast<std::size_t>(rest));
    ReadBuffer(data.data(), rest);
    return data;
}

std::int64_t TMemoryStream::Read(void* Buffer, std::int64_t Count)
{
    const std::int64_t available = GetSize() - FPosition;
    const std::int64_t moved = std::clamp<std::int64_t>(Count, 0, std::max<std::int64_t>(0, available));
    if (moved > 0)
        std::memcpy(Buffer, FData.data() + FPosition, static_cast<std::size_t>(moved));
    FPosition += moved;
    return moved;
}

std::int64_t TMemoryStream::Write(const void* Buffer, std::int64_t Count)
{
    if (Count <= 0)
        return 0;
    const auto* bytes = static_cast<const std::uint8_t*>(Buffer);
    const auto count = static_cast<std::size_t>(Count);
    const auto position = static_cast<std::size_t>(FPosition);
    // A gap left by a seek past the end reads as zeros.
    if (position > FData.size())
        FData.resize(position);
    // What lies past the end is appended rather than zero-filled first and then overwritten.
    const std::size_t overwritten = std::min(count, FData.size() - position);
    if (overwritten > 0)
        std::memcpy(FData.data() + position, bytes, overwritten);
    FData.insert(FData.end(), bytes + overwritten, bytes + count);
    FPosition += Count;
    return Count;
}

std::int64_t TMemoryStream::Seek(std::int64_t Offset, TSeekOrigin Origin)
{
    const std::int64_t base = Origin == soBeginning ? 0 : Origin == soCurrent ? FPosition : GetSize();
    if (base + Offset < 0)
        throw EStreamError("Invalid stream position");
    FPosition = base + Offset;
    return FPosition;
}

void TMemoryStream::SetSize(std::int64_t NewSize)
{
    if (NewSize < 0)
        throw EStreamError("Invalid stream size");
    FData.resize(static_cast<std::size_t>(NewSize));
}

void TMemoryStream::Clear()
{
    FData.clear();
    FData.shrink_to_fit();
    FPosition = 0;
}

void TMemoryStream::Reserve(std::int64_t Count)
{
    if (Count > 0)
        FData.reserve(static_cast<std::size_t>(Count));
}

void TMemoryStream::LoadFromStream(TStream& Source)
{
    Source.SetPosition(0);
    std::vector<std::uint8_t> data = Source.ReadRest();
    FData = std::move(data);
    FPosition = 0;
}

void TMemoryStream::SaveToStream(TStream& Dest) const
{
    Dest.WriteBuffer(FData);
}

namespace {

int OpenFlags(TFileMode mode)
{
    switch (mode) {
    case fmCreate:
        return O_RDWR | O_CREAT | O_TRUNC;
    case fmOpenRead:
        return O_RDONLY;
    case fmOpenWrite:
        return O_WRONLY;
    case fmOpenReadWrite:
        return O_RDWR;
    }
    return O_RDONLY;
}

// Why a path that opened is no file a stream can stand on, or nullptr for a regular file. A
// folder opens for reading but reads nothing, and must not pass for an empty file; a pipe, a
// device or a socket has no size and no place to seek to, and an endless device no end.
const char* NoFileReason(mode_t Mode)
{
    if (S_ISREG(Mode))
        return nullptr;
    if (S_ISDIR(Mode))
        return std::strerror(EISDIR);
    if (S_ISFIFO(Mode))
        return "Is a named pipe (FIFO)";
    if (S_ISCHR(Mode))
        return "Is a character device";
    if (S_ISBLK(Mode))
        return "Is a block device";
    if (S_ISSOCK(Mode))
        return "Is a socket";
    return "Is no regular file";
}

}  // namespace

TFileStream::TFileStream(const std::string& FileName, TFileMode Mode) : FFileName(FileName)
{
    const bool create = Mode == fmCreate;
    const auto fail = [&](const char* reason) {
        if (create)
            throw EFCreateError("Cannot create file \"%s\". %s", {FileName, reason});
        throw EFOpenError("Cannot open file \"%s\". %s", {FileName, reason});
    };
    // Without O_NONBLOCK, opening a named pipe waits for the other end, for ever when none comes.
    do
        FHandle = ::open(FileName.c_str(), OpenFlags(Mode) | O_CLOEXEC | O_NONBLOCK, 0666);
    while (FHandle < 0 && errno == EINTR);
    struct stat status {};
    if (FHandle < 0) {
        const int error = errno;
        // A named pipe without a reader refuses a writer, a socket anyone: say what the path is.
        const bool noDevice = error == ENXIO && ::stat(FileName.c_str(), &status) == 0 && NoFileReason(status.st_mode);
        fail(noDevice ? NoFileReason(status.st_mode) : std::strerror(error));
    }
    const char* reason = ::fstat(FHandle, &status) != 0 ? std::strerror(errno) : NoFileReason(status.st_mode);
    const int flags = reason ? 0 : ::fcntl(FHandle, F_GETFL);
    if (!reason && (flags < 0 || ::fcntl(FHandle, F_SETFL, flags & ~O_NONBLOCK) != 0))
        reason = std::strerror(errno);
    if (reason) {
        ::close(FHandle);
        fail(reason);
    }
}

TFileStream::~TFileStream()
{
    ::close(FHandle);
}

namespace {

// Calls Step (the system's read or write) until Count bytes moved, the file ends or the system
// refuses; an interrupted call is made again. Returns the bytes moved.
template <typename TBytes, typename TStep>
std::int64_t MoveAll(TBytes* Bytes, std::int64_t Count, TStep Step)
{
    std::int64_t moved = 0;
    while (moved < Count) {
        const ssize_t step = Step(Bytes + moved, static_cast<std::size_t>(Count - moved));
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0)
            break;
        moved += step;
    }
    return moved;
}

}  // namespace

std::int64_t TFileStream::Read(void* Buffer, std::int64_t Count)
{
    return MoveAll(static_cast<char*>(Buffer), Count,
                   [this](char* At, std::size_t Size) { return ::read(FHandle, At, Size); });
}

std::int64_t TFileStream::Write(const void* Buffer, std::int64_t Count)
{
    return MoveAll(static_cast<const char*>(Buffer), Count,
                   [this](const char* At, std::size_t Size) { return ::write(FHandle, At, Size); });
}

std::int64_t TFileStream::Seek(std::int64_t Offset, TSeekOrigin Origin)
{
    const int whence = Origin == soBeginning ? SEEK_SET : Origin == soCurrent ? SEEK_CUR : SEEK_END;
    const off_t position = ::lseek(FHandle, static_cast<off_t>(Offset), whence);
    if (position < 0)
        throw EStreamError("Invalid stream position");
    return position;
}

std::int64_t TFileStream::GetSize() const
{
    struct stat status {};
    if (::fstat(FHandle, &status) != 0)
        throw EStreamError("Cannot read the size of file \"%s\". %s", {FFileName, std::strerror(errno)});
    return status.st_size;
}

void TFileStream::SetSize(std::int64_t NewSize)
{
    if (NewSize < 0)
        throw EStreamError("Invalid stream size");
    if (::ftruncate(FHandle, static_cast<off_t>(NewSize)) != 0)
        throw EWriteError("Stream write error");
}

namespace {

[[noreturn]] void FailCreating(const std::string& fileName, int error)
{
    throw EFCreateError("Cannot create file \"%s\". %s", {fileName, std::strerror(error)});
}

// A link stays a link: the file it leads to is the one replaced. A link that leads nowhere is
// replaced itself.
std::string ReplacedFile(const std::string& fileName)
{
    struct stat status {};
    if (::lstat(fileName.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
        return fileName;
    char* resolved = ::realpath(fileName.c_str(), nullptr);
    if (resolved == nullptr)
        return fileName;
    std::string target(resolved);
    std::free(resolved);
    return target;
}

}  // namespace

TReplacingFileStream::TReplacingFileStream(const std::string& FileName)
    : FFileName(FileName), FTargetName(ReplacedFile(FileName))
{
    static std::atomic<unsigned> counter{0};
    int handle = -1;
    // A name of its own beside the file, so that the rename stays within one file system.
    for (int attempt = 0; handle < 0; ++attempt) {
        FNewName = FTargetName + ".~" + std::to_string(::getpid()) + "." + std::to_string(counter++);
        handle = ::open(FNewName.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (handle < 0 && (errno != EEXIST || attempt > 100) && errno != EINTR)
            FailCreating(FileName, errno);
    }
    struct stat status {};
    if (::stat(FTargetName.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) {
            ::close(handle);
            ::unlink(FNewName.c_str());
            FailCreating(FileName, EISDIR);
        }
        ::fchmod(handle, status.st_mode & 07777);
    }
    FFile.reset(new TFileStream(FNewName, handle));
}

TReplacingFileStream::~TReplacingFileStream()
{
    if (FFile) {
        FFile.reset();
        ::unlink(FNewName.c_str());
    }
}

void TReplacingFileStream::Commit()
{
    FFile.reset();
    if (::rename(FNewName.c_str(), FTargetName.c_str()) != 0) {
        const int error = errno;
        ::unlink(FNewName.c_str());
        FailCreating(FFileName, error);
    }
}

}  // namespace plat
