#include "grid/data/dragdrop/TGridDropSource.h"

#include "grid/settings/TDragDropSettings.h"

namespace skelda::grid {

namespace {
// The picture of the dragged cells stands this far right of and below the pointer.
constexpr int ImageOffsetPx = 4;
}  // namespace

void TGridDropSource::DragDropEnded()
{
    if (FGrid && FHost.DragDropSettings().GetShowCells())
        FHost.FreeDragImage();
}

void TGridDropSource::CurrentEffect(std::uint32_t Effect)
{
    if (Effect == DROPEFFECT_COPY || Effect == DROPEFFECT_MOVE)
        FLastEffect = Effect;
}

void TGridDropSource::QueryDrag()
{
    if (!FGrid)
        return;
    const plat::TPoint Cursor = FHost.CursorPos();
    if (FHost.DragDropSettings().GetShowCells())
        FHost.PlaceDragImage({Cursor.X + ImageOffsetPx, Cursor.Y + ImageOffsetPx});
    else
        FHost.PlaceHeaderButton(Cursor);
}

}  // namespace skelda::grid
