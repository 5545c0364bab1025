// Dropped or pasted file and link lists from any program: every URI read is a non-empty line
// that is no comment, and asking for the local file it names ends normally.

#include "FuzzSupport.h"

#include "platform/system/UriList.h"

#include <string>
#include <string_view>

using skelda::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string_view Bytes(reinterpret_cast<const char*>(Data), Size);
    for (const std::string& Uri : plat::ReadUriList(Bytes)) {
        Check(!Uri.empty() && Uri.find('\n') == std::string::npos, "a URI beside a line", Uri);
        Check(Uri.front() != '#', "a comment read as a URI", Uri);
        plat::LocalFileOfUri(Uri);
    }
    return 0;
}
