#include "platform/core/TFileContents.h"

#include "platform/core/Exception.h"
#include "platform/core/TStream.h"

#include <cerrno>
#include <unistd.h>

namespace plat {

TFileContents::TFileContents(const std::string& FileName)
{
    TFileStream File(FileName, fmOpenRead);
    const std::int64_t Size = File.GetSize();
    if (Size <= 0)
        return;
    // Default-initialised: the read fills what the text is, and nothing else is looked at.
    FBuffer.reset(new char[static_cast<std::size_t>(Size)]);
    const std::size_t Wanted = static_cast<std::size_t>(Size);
    while (FLength < Wanted) {
        const ssize_t Step = ::read(File.FHandle, FBuffer.get() + FLength, Wanted - FLength);
        if (Step < 0 && errno == EINTR)
            continue;
        if (Step < 0)
            throw EReadError("Stream read error");
        // The file was cut shorter since it was opened.
        if (Step == 0)
            break;
        FLength += static_cast<std::size_t>(Step);
    }
}

TFileContents::~TFileContents() = default;

}  // namespace plat
