/*
 * Runs a drag out of the grid through the platform's drag service. MimeDataOf converts the data
 * object's formats into MIME data. DoDragDrop passes that data, the picture and the allowed
 * effects to plat::DoDragDrop, then reports the outcome to the source once.
 */
#include "grid/data/dragdrop/TPlatformDragLoop.h"

#include "grid/data/dragdrop/DropBlocks.h"
#include "grid/data/dragdrop/DropFormats.h"

#include "platform/controls/core/DragDrop.h"
#include "platform/system/MimeTypes.h"

#include <array>

namespace skelda::grid {

namespace {

// The picture's top-left 4 pixels right of and below the pointer.
constexpr plat::TPoint ImageHotSpot{-4, -4};

std::string AsString(std::span<const std::uint8_t> Bytes)
{
    return {reinterpret_cast<const char*>(Bytes.data()), Bytes.size()};
}

}  // namespace

plat::TMimeData MimeDataOf(IDataObject& DataObject)
{
    plat::TMimeData Data;
    std::shared_ptr<IEnumFormatEtc> Enum;
    if (DataObject.EnumFormatEtc(TDataDirection::Get, Enum) != plat::S_OK || !Enum)
        return Data;
    std::optional<std::string> AnsiText;
    bool HasUnicode = false;
    std::array<TFormatEtc, 1> Entry{};
    // Entries are pulled one at a time; with one slot, Next answers S_FALSE as soon as nothing is
    // left, which ends the loop.
    while (Enum->Next(Entry, nullptr) == plat::S_OK) {
        const std::uint16_t Format = Entry[0].Format;
        TStgMedium Medium;
        // A format the object lists but cannot give is skipped, not treated as an error.
        if (Format == 0 || DataObject.GetData(Entry[0], Medium) != plat::S_OK || !Medium.HGlobal)
            continue;
        const TGlobalMemory& Block = *Medium.HGlobal;
        if (Format == CF_UNICODETEXT) {
            Data.SetData(plat::kMimeText, ReadUnicodeText(Block));
            HasUnicode = true;
        } else if (Format == CF_TEXT) {
            // 8-bit text is held back and used only when no Unicode text came, whatever order the
            // formats are listed in.
            AnsiText = ReadAnsiText(Block);
        } else if (Format == CF_RTF()) {
            Data.SetData(plat::kMimeRtf, ReadAnsiText(Block));
        } else if (Format == CF_GRIDCOL()) {
            // Only the first 4 bytes of a column block are kept, and a shorter block is dropped.
            if (Block.size() >= 4)
                Data.SetData(plat::kMimeGridColumn, AsString(std::span(Block).first(4)));
        } else if (Format == CF_GRIDCELLS()) {
            // A cell block whose stream ReadGridCellsStream rejects is left out.
            if (const auto Stream = ReadGridCellsStream(Block))
                Data.SetData(plat::kMimeGridCells, AsString(*Stream));
        }
    }
    if (!HasUnicode && AnsiText)
        Data.SetData(plat::kMimeText, *AnsiText);
    return Data;
}

HRESULT TPlatformDragLoop::DoDragDrop(const std::shared_ptr<IDataObject>& DataObject,
                                      const std::shared_ptr<IDropSource>& Source, std::uint32_t AllowedEffects,
                                      std::uint32_t& Effect)
{
    plat::TDragRequest Request;
    Request.Source = FSource;
    Request.Data = MimeDataOf(*DataObject);
    Request.AllowedEffects = AllowedEffects;
    Request.Image = FImage;
    Request.HotSpot = ImageHotSpot;
    // The lambda refers to Source by reference, so it is valid only while this call runs.
    Request.OnFeedback = [&Source](std::uint32_t Given) { Source->GiveFeedback(Given); };
    Effect = plat::DoDragDrop(Request);
    // Any effect other than DROPEFFECT_NONE counts as a drop, and Effect carries the service's
    // answer back unchanged.
    const bool Dropped = Effect != DROPEFFECT_NONE;
    // The drag is over: the source hears it ended as a drop or a cancel.
    Source->QueryContinueDrag(!Dropped, 0);
    return Dropped ? DRAGDROP_S_DROP : DRAGDROP_S_CANCEL;
}

}  // namespace skelda::grid
