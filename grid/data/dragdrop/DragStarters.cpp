/*
 * Starts an OLE drag out of the grid, either of cells or of one column. Both entry points build a
 * TSourceDataObject and hand it with the drop source to RunDrag, which runs the loop and narrows
 * its result and effect.
 */
#include "grid/data/dragdrop/DragStarters.h"

#include "grid/data/dragdrop/TSourceDataObject.h"

namespace skelda::grid {

namespace {

HRESULT RunDrag(IDragDropLoop& Loop, std::shared_ptr<TVEEDropSource> Source, std::shared_ptr<IDataObject> Data,
                std::uint32_t AllowedEffects, std::uint32_t& Effect)
{
    // Effect is cleared first, so a failure or cancel reports no effect.
    Effect = DROPEFFECT_NONE;
    std::uint32_t Given = DROPEFFECT_NONE;
    HRESULT Result = Loop.DoDragDrop(Data, Source, AllowedEffects, Given);
    // The source's no-accept state overrides whatever the loop returned.
    if (Source->GetNoAccept())
        Result = DRAGDROP_S_CANCEL;
    // Only a drop reports an effect, masked by AllowedEffects.
    if (Result == DRAGDROP_S_DROP)
        Effect = Given & AllowedEffects;
    return Result;
}

}  // namespace

// The span only views the stream's bytes, so the stream has to outlive the call.
HRESULT StartCellDragDrop(IDragDropLoop& Loop, std::shared_ptr<TVEEDropSource> Source, const std::string& Text,
                          const std::string& Rtf, std::uint32_t& Effect, std::uint32_t AllowedEffects,
                          const plat::TMemoryStream* Stream)
{
    std::optional<std::span<const std::uint8_t>> Cells;
    if (Stream != nullptr)
        Cells = std::span<const std::uint8_t>(Stream->Bytes());
    // A cell drag carries -1 as its column.
    return RunDrag(Loop, std::move(Source), std::make_shared<TSourceDataObject>(Text, Rtf, -1, Cells), AllowedEffects,
                   Effect);
}

HRESULT StartColumnDragDrop(IDragDropLoop& Loop, std::shared_ptr<TVEEDropSource> Source, std::int32_t Column,
                            std::uint32_t AllowedEffects, std::uint32_t& Effect)
{
    // A column drag carries no text, no RTF and no cell stream, only the column index.
    return RunDrag(Loop, std::move(Source),
                   std::make_shared<TSourceDataObject>(std::string(), std::string(), Column, std::nullopt),
                   AllowedEffects, Effect);
}

}  // namespace skelda::grid
