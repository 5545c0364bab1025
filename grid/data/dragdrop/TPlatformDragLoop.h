#pragma once

#include "grid/data/dragdrop/OleInterfaces.h"

#include "platform/system/TMimeData.h"

namespace plat {
class TBitmap;
}

namespace skelda::grid {

// The drag loop of the drag protocol run by the platform's drag service (plat::DoDragDrop): the
// data object's formats become MIME types (the reverse of TMimeDataObject), the service's
// feedback reaches the source's GiveFeedback, and the end of the drag its QueryContinueDrag once,
// as a release for a drop and as Escape for a cancel. The window system draws the picture and
// moves it with the pointer, so the source is not polled while the drag runs.
class TPlatformDragLoop final : public IDragDropLoop {
public:
    // Source: the window the drag starts from; Image (or nullptr) stands 4 pixels right of and
    // below the pointer and must live until the drag ends.
    TPlatformDragLoop(plat::HWND Source, const plat::TBitmap* Image) : FSource(Source), FImage(Image) {}

    HRESULT DoDragDrop(const std::shared_ptr<IDataObject>& DataObject, const std::shared_ptr<IDropSource>& Source,
                       std::uint32_t AllowedEffects, std::uint32_t& Effect) override;

private:
    plat::HWND FSource;
    const plat::TBitmap* FImage;
};

// What a data object offers, as MIME types: Unicode text (or 8-bit text without it), RTF, a
// column and a cell stream; formats the object lists but cannot give are left out.
plat::TMimeData MimeDataOf(IDataObject& DataObject);

}  // namespace skelda::grid
