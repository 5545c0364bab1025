#include "app/ProgramVersion.h"

#include "platform/system/Environment.h"
#include "platform/system/PlatformInformation.h"
#include "platform/system/ProgramFile.h"

namespace skelda::app {

std::string BuildText()
{
    const std::optional<plat::TFileVersionInfo> version = plat::Env().Platform->GetFileVersionInfo(plat::ProgramFileName());
    return version ? "Build " + version->Text() : std::string();
}

std::string MainWindowCaption(const std::string& buildText)
{
    // Appended piece by piece: GCC 12 reads a chain of + on temporaries, once inlined into a
    // larger batch, as writing out of bounds (a false -Warray-bounds).
    return std::string(kProgramTitle).append(kAuthorCredit).append(" - ").append(buildText);
}

}  // namespace skelda::app
