/*
 * Measures the room a cell's object asks for, either for sizing rows and columns on the screen or
 * for printing at a given zoom and cell size. Both entry points share Measure, whose Print flag
 * decides the rules. On the screen only the sides that stand beside the text count, and full
 * alignments take the whole row or column. On paper most objects count their natural size.
 */
#include "grid/painting/TCellObjectMeasure.h"

#include "grid/painting/CellObjectPlacement.h"
#include "grid/painting/IGridCell.h"
#include "grid/painting/TCellPainterHost.h"
#include "grid/painting/TGridLookSettings.h"
#include "grid/settings/TControlLook.h"
#include "grid/support/TCellGraphic.h"
#include "grid/support/TIntList.h"
#include "platform/core/TStrings.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TIcon.h"
#include "platform/graphics/TImageList.h"
#include "platform/system/MathRoutines.h"

#include <algorithm>

namespace skelda::grid {

namespace {

// The room each radio item takes beyond its text.
constexpr int RadioItemExtraPx = 12;
// The least height of one radio line in the vertical layout.
constexpr int RadioLinePx = 16;
constexpr int NodePrintSidePx = 20;

}  // namespace

// Screen sizing uses zoom 1 and the grid's own row height and column width.
plat::TSize TCellObjectMeasure::GetCellGraphicSize(TRealCol ACol, TShownRow ARow)
{
    const TCellGraphic* Object = FHost.CellGraphic(ACol, ARow);
    if (!Object)
        return {};
    return Measure(*Object, ACol, ARow, false, 1, FHost.RowHeight(ARow), FHost.RealColWidth(ACol));
}

// Printing passes its own zoom and cell sizes.
plat::TSize TCellObjectMeasure::GetCellGraphicSizeEx(TRealCol ACol, TShownRow ARow, double Zoom, int RowHeightPx,
                                                     int ColWidthPx)
{
    const TCellGraphic* Object = FHost.CellGraphic(ACol, ARow);
    if (!Object)
        return {};
    return Measure(*Object, ACol, ARow, true, Zoom, RowHeightPx, ColWidthPx);
}

plat::TSize TCellObjectMeasure::RadioSize(const TCellGraphic& Object)
{
    // The item strings are kept in the object's CellBitmap reference; without them there is no
    // size.
    const auto* Items = Object.CellBitmap().As<plat::TStrings>();
    if (!Items)
        return {};
    plat::TCanvas& Canvas = FHost.MeasureCanvas();
    const int LinePx = Canvas.TextHeight("gh");
    int SumPx = 0;
    int WidestPx = RadioItemExtraPx;
    for (int i = 0; i < Items->Count(); ++i) {
        const int ItemPx = Canvas.TextWidth(Items->GetStrings(i)) + RadioItemExtraPx;
        SumPx += ItemPx;
        WidestPx = std::max(WidestPx, ItemPx);
    }
    // Items of widths 8 and 14 become 20 and 26: in a row they take 46 by one line, and stacked
    // they take 26 by two lines of at least 16. With no items the row layout is {0, LinePx} and
    // the stacked layout {12, 0}.
    if (Object.GetCellBoolean())
        return {SumPx, LinePx};
    return {WidestPx, Items->Count() * std::max(RadioLinePx, LinePx)};
}

plat::TSize TCellObjectMeasure::Measure(const TCellGraphic& Object, TRealCol ACol, TShownRow ARow, bool Print,
                                        double Zoom, int RowHeightPx, int ColWidthPx)
{
    const TControlLook& ControlLook = FSettings.ControlLook;
    const bool HasText = !FHost.CellText(ACol, ARow).empty();
    const TCellHAlign HAlign = Object.GetCellHAlign();
    const TCellVAlign VAlign = Object.GetCellVAlign();
    // Beside a text only the sides that stand before, after, above or under it count.
    const bool WidthCounts = HAlign == haBeforeText || HAlign == haAfterText || !HasText;
    const bool HeightCounts = VAlign == vaUnderText || VAlign == vaAboveText || !HasText;
    const auto Beside = [&](int WidthPx, int HeightPx) {
        return plat::TSize{WidthCounts ? WidthPx : 0, HeightCounts ? HeightPx : 0};
    };
    const auto Square = [](int SidePx) { return plat::TSize{SidePx, SidePx}; };
    const plat::TImageList* Images = FHost.GridImages(ACol, ARow);
    bool FullWidthApplies = true;
    plat::TSize Size;

    switch (Object.GetCellType()) {
    case ctBitmap:
        // On paper a bitmap counts at its full size, whatever text stands beside it.
        if (const auto* Bitmap = Object.CellBitmap().As<plat::TBitmap>())
            Size = Print ? plat::TSize{Bitmap->GetWidth(), Bitmap->GetHeight()}
                         : Beside(Bitmap->GetWidth(), Bitmap->GetHeight());
        break;
    case ctIcon:
        if (const auto* Icon = Object.CellIcon().As<plat::TIcon>())
            Size = {Print || WidthCounts ? Icon->GetWidth() : 0, Icon->GetHeight()};
        break;
    case ctImageList:
        if (Images)
            Size = {Beside(Images->GetWidth(), 0).cx, Print ? Images->GetHeight() : Beside(0, Images->GetHeight()).cy};
        break;
    case ctDataImage:
        if (Images)
            Size = Print ? plat::TSize{Images->GetWidth(), Images->GetHeight()}
                         : Beside(Images->GetWidth(), Images->GetHeight());
        break;
    case ctImages:
        // Image strips count fully in both modes, laid out as in the layout code.
        if (const auto* Indexes = Object.CellBitmap().As<TIntList>(); Images && Indexes) {
            const int Count = Indexes->Count();
            Size = Object.GetCellBoolean() ? plat::TSize{Count * Images->GetWidth(), Images->GetHeight()}
                                           : plat::TSize{Images->GetWidth(), Count * Images->GetHeight()};
        }
        break;
    case ctCheckBox:
    case ctDataCheckBox:
    case ctVirtCheckBox:
    case ctRowCheckBox:
    case ctTriStateCheckBox:
        Size = Square(ControlLook.GetCheckSize());
        break;
    case ctRadioButton:
        Size = Square(ControlLook.GetRadioSize());
        break;
    case ctRadio:
        Size = RadioSize(Object);
        break;
    case ctNode:
        // A node takes no room on the screen and a fixed square on paper.
        if (Print)
            Size = Square(NodePrintSidePx);
        break;
    case ctPicture:
    case ctFilePicture:
        Size = Object.GetPictureSize(ColWidthPx, RowHeightPx);
        // A 200-pixel picture at zoom 2 counts as 100; a zoom of 0 or less leaves the size
        // unscaled.
        if (Print && Zoom > 0)
            Size = {static_cast<int>(plat::Round(Size.cx / Zoom)), static_cast<int>(plat::Round(Size.cy / Zoom))};
        break;
    case ctProgress:
    case ctXPProgress:
        if (Print)
            Size = {ColWidthPx, RowHeightPx};
        break;
    case ctButton:
    case ctBitButton: {
        // Width and height come packed in CellIndex, low and high 16 bits. On paper that packed
        // size stands.
        Size = {Object.GetCellIndex() & 0xFFFF, (Object.GetCellIndex() >> 16) & 0xFFFF};
        if (Print)
            break;
        const int CaptionPx = FHost.MeasureCanvas().TextWidth(Object.GetCellText()) + 4;
        // With text, a centred button adds no width and a full-width one takes its caption width
        // plus 4. A button above or under the text adds no width; otherwise it adds no height.
        if (HasText) {
            if (HAlign == haCenter)
                Size.cx = 0;
            else if (HAlign == haFull)
                Size.cx = CaptionPx;
            if (VAlign == vaUnderText || VAlign == vaAboveText)
                Size.cx = 0;
            else
                Size.cy = 0;
        } else if (HAlign == haFull) {
            Size.cx = CaptionPx;
            // Without text, a full-width button keeps its caption width, because the full-width
            // step below is skipped.
            FullWidthApplies = false;
        }
        break;
    }
    case ctProgressPie:
        Size = Square(PieSidePx);
        break;
    case ctInterface:
        if (IGridCell* Cell = GridCellOf(Object)) {
            Size = {Cell->GetWidth(), Cell->GetHeight()};
            // A side of 0 means the cell's own side, so it takes the column width or the row
            // height.
            if (Size.cx == 0 || Size.cy == 0)
                Size = {Size.cx == 0 ? ColWidthPx : Size.cx, Size.cy == 0 ? RowHeightPx : Size.cy};
        }
        break;
    case ctShape:
        if (Print)
            Size = Square(RowHeightPx - 2 * FSettings.Look.GetXYOffset().Y);
        break;
    case ctRating:
        Size = {RatingWidthPx(Object.GetCellAngle()), StarSidePx};
        // A rating keeps its star width even when its alignment is full.
        FullWidthApplies = false;
        break;
    default:
        break;
    }
    // Full alignments on the screen take the whole row height or column width; printing leaves the
    // measured size as it is.
    if (!Print) {
        if (VAlign == vaFull)
            Size.cy = RowHeightPx;
        if (HAlign == haFull && FullWidthApplies)
            Size.cx = ColWidthPx;
    }
    return Size;
}

}  // namespace skelda::grid
