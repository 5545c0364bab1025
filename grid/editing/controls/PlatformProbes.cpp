/*
 * Answers the two platform questions by reading version numbers from the environment's platform
 * information on each call.
 */
#include "grid/editing/controls/PlatformProbes.h"

#include "platform/system/Environment.h"
#include "platform/system/PlatformInformation.h"

namespace skelda::grid {

namespace {

const plat::IPlatformInformation& Platform()
{
    return *plat::Env().Platform;
}

}  // namespace

bool CommonControlsThemed()
{
    // Example: a major version of 6 gives true, and a major version of 5 gives false.
    return Platform().GetCommonControlsVersion().Major > 5;
}

bool IsVistaOrLater()
{
    return Platform().GetVersionEx().MajorVersion >= 6;
}

}  // namespace skelda::grid
