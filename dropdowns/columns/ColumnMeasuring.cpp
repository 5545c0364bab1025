#include "dropdowns/columns/ColumnMeasuring.h"

#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TImageList.h"

namespace skelda::dropdowns::columns {

namespace {

// Room measured texts keep beside (single line) and below (wrapped) them.
constexpr int MeasuredTextMarginPx = 6;
constexpr int MeasureWidthPx = 1000;
constexpr int MeasureHeightPx = 500;

}  // namespace

int CellExtentPx(plat::TCanvas& Canvas, const std::string& Text, const plat::TImageList* Images, int WrapWidthPx)
{
    const bool wrapped = WrapWidthPx > 0;
    int extent = 0;
    if (!Text.empty()) {
        plat::TRect measured{0, 0, wrapped ? WrapWidthPx : MeasureWidthPx, MeasureHeightPx};
        Canvas.DrawText(Text, measured, plat::DT_CALCRECT | (wrapped ? plat::DT_WORDBREAK : plat::DT_SINGLELINE));
        extent = (wrapped ? measured.Height() : measured.Width()) + MeasuredTextMarginPx;
    }
    if (!Images)
        return extent;
    // One line: the image stands before the text. Wrapped: the text is at least as high.
    return wrapped ? std::max(extent, Images->GetHeight() + MeasuredTextMarginPx)
                   : extent + Images->GetWidth() + ImageTextGapPx;
}

}  // namespace skelda::dropdowns::columns
