#include "grid/model/GridModuleIds.h"

#include "platform/controls/core/Messages.h"
#include "platform/system/ClipboardFormats.h"

namespace skelda::grid {

const TGridModuleIds& GridModuleIds()
{
    static const TGridModuleIds Ids{plat::RegisterWindowMessage("GridEditDone"),
                                    plat::RegisterWindowMessage("DTPShiftFocus"),
                                    plat::RegisterClipboardFormat("TVezEzuzorEvad Cells")};
    return Ids;
}

namespace {

// Registered when the module starts, so the ids are fixed before any window exists.
[[maybe_unused]] const TGridModuleIds& StartUpIds = GridModuleIds();

}  // namespace

}  // namespace skelda::grid
