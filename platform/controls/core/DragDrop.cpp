/*
 * Releases any mouse capture before running the drag through the drag service, then narrows the
 * target's answer to one allowed effect.
 */
#include "platform/controls/core/DragDrop.h"

#include "platform/controls/core/DropTargets.h"
#include "platform/controls/core/TControl.h"
#include "platform/controls/services/UiServices.h"

namespace plat {

std::uint32_t DoDragDrop(const TDragRequest& Request)
{
    IDragDropService& drags = Drags();
    ReleaseCapture();
    return AllowedDropEffect(drags.Execute(Request), Request.AllowedEffects);
}

}  // namespace plat
