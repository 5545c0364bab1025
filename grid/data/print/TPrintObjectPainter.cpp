/*
 * Draws a cell's graphic object (bitmap, icon, image-list image, picture, check box, radio group,
 * node box, progress bar or pie, or an IGridCell) on the print canvas. Place sizes the object in
 * screen pixels for the cell, scales it by the run's ScreenToPrint, positions it in the cell
 * rectangle C.R and shrinks the text rectangle C.T so that text and object do not overlap; Draw
 * then dispatches on the object's cell type to a drawer for its rectangle. Coordinates are y-up:
 * Top exceeds Bottom, heights are Top minus Bottom, and moving down subtracts. Raster sources are
 * first drawn into a screen-sized bitmap filled with the cell's brush and then stretched onto the
 * page.
 */
#include "grid/data/print/TPrintObjectPainter.h"

#include "grid/data/print/PrintBitmaps.h"
#include "grid/data/print/TPrintCellContext.h"
#include "grid/data/print/TPrintCellHost.h"
#include "grid/data/print/TPrintRun.h"
#include "foundation/drawing/ProgressDrawing.h"
#include "foundation/drawing/TCheckDrawer.h"
#include "grid/painting/CellObjectPlacement.h"
#include "grid/painting/IGridCell.h"
#include "grid/settings/TCellNode.h"
#include "grid/settings/TControlLook.h"
#include "grid/support/TCellGraphic.h"
#include "grid/support/TFilePicture.h"
#include "grid/support/TIntList.h"
#include "platform/core/Exception.h"
#include "platform/core/TStrings.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TIcon.h"
#include "platform/graphics/TImageList.h"
#include "platform/graphics/TPicture.h"
#include "platform/system/MathRoutines.h"

#include <algorithm>
#include <cmath>

namespace skelda::grid {

using namespace foundation;

namespace {

// The node box and its sign, in tenths of a millimetre.
constexpr int NodeBoxSide = 20;
// How far the node's minus and plus strokes stay from the box's edges.
constexpr int NodeSignInset = 4;

plat::TColor Inverted(plat::TColor Color)
{
    // The colour is turned into RGB first so that the XOR flips every channel byte, e.g. 0x0000FF
    // becomes 0xFFFF00.
    return plat::ColorToRGB(Color) ^ 0xFFFFFF;
}

}  // namespace

int TPrintObjectPainter::Scaled(double Px) const
{
    const double Value = Px * FRun.ScreenToPrint;
    // A non-finite product, such as one from an infinite scale, gives 0 instead of an undefined
    // conversion to int.
    return std::isfinite(Value) ? static_cast<int>(plat::Round(Value)) : 0;
}

plat::TSize TPrintObjectPainter::PrintSize(const TPrintCellContext& C)
{
    // A non-positive scale falls back to 1 so that the divisions below stay defined.
    const double ScreenToPrint = FRun.ScreenToPrint > 0 ? FRun.ScreenToPrint : 1.0;
    // The object is measured in the cell as the screen would show it, then grown to paper.
    const int RowPx = static_cast<int>(plat::Round((C.R.Top - C.R.Bottom) / ScreenToPrint));
    const int ColPx = static_cast<int>(plat::Round(C.R.Width() / ScreenToPrint));
    const plat::TSize Px = FHost.CellGraphicPrintSize(C.RealCol, C.Row, 1.0, RowPx, ColPx);
    return {Scaled(Px.cx), Scaled(Px.cy)};
}

plat::TRect TPrintObjectPainter::Place(TPrintCellContext& C, const TCellGraphic& Object)
{
    const plat::TSize Size = PrintSize(C);
    const plat::TRect& R = C.R;
    // Starts anchored at the cell's top-left corner; the alignment cases below move it.
    plat::TRect G{R.Left, R.Top, R.Left + Size.cx, R.Top - Size.cy};

    if (C.Text.empty() && IsCheckKind(Object.GetCellType())) {
        // A box without a text stands where the cell's text would.
        if (C.Visual.HAlign == plat::taRightJustify)
            G.Left = R.Right - Size.cx;
        else if (C.Visual.HAlign == plat::taCenter)
            G.Left = R.Left + (R.Width() - Size.cx) / 2;
        else
            G.Left = R.Left + Scaled(1);
        G.Right = G.Left + Size.cx;
    } else {
        // On paper an object at either side pushes the text aside rather than covering it; the
        // cell's measure leaves room for both.
        switch (Object.GetCellHAlign()) {
        case haRight:
        case haAfterText:
            G.Left = R.Right - Size.cx;
            // haAfterText is placed like haRight on paper, and the text's right edge is pulled in
            // to the object's left edge.
            C.T.Right = std::min(C.T.Right, G.Left);
            break;
        case haCenter:
            G.Left = R.Left + (R.Width() - Size.cx) / 2;
            break;
        case haFull:
            G.Left = R.Left;
            break;
        default:
            G.Left = R.Left + Scaled(1);
            // Any other alignment puts the object at the left and moves the text's left edge past
            // it.
            C.T.Left = std::max(C.T.Left, G.Left + Size.cx);
            break;
        }
        // haFull stretches the object over the cell's whole width, whatever its measured width.
        G.Right = Object.GetCellHAlign() == haFull ? R.Right : G.Left + Size.cx;
    }

    switch (Object.GetCellVAlign()) {
    case vaBottom:
        // Adding the height to the cell's bottom makes the object's bottom rest on R.Bottom.
        G.Top = R.Bottom + Size.cy;
        break;
    case vaUnderText:
        G.Top = R.Bottom + Size.cy;
        // The text's bottom is raised above the object so the text stays clear of it.
        C.T.Bottom = std::max(C.T.Bottom, G.Top);
        break;
    case vaCenter:
        // Worked example: R.Top 100, R.Bottom 40 and height 20 give G.Top 80 and G.Bottom 60,
        // leaving 20 above and 20 below.
        G.Top = R.Top - (R.Top - R.Bottom - Size.cy) / 2;
        break;
    case vaAboveText:
        G.Top = R.Top;
        // The text's top is lowered to just under the object.
        C.T.Top = std::min(C.T.Top, G.Top - Size.cy);
        break;
    default:
        G.Top = R.Top;
        break;
    }
    // vaFull stretches the object down to the cell's bottom.
    G.Bottom = Object.GetCellVAlign() == vaFull ? R.Bottom : G.Top - Size.cy;
    return G;
}

void TPrintObjectPainter::Draw(const TPrintCellContext& C, const TCellGraphic& Object, const plat::TRect& G)
{
    plat::TCanvas& Canvas = *FRun.Canvas;
    switch (Object.GetCellType()) {
    case ctBitmap:
        if (const auto* Bitmap = Object.CellBitmap().As<plat::TBitmap>())
            StretchBitmapToCanvas(Canvas, G, *Bitmap);
        break;
    case ctIcon:
        // Drawn with its alpha: the mask-and-invert way leaves black boxes on devices without
        // raster operations (a PDF has none).
        if (const auto* Icon = Object.CellIcon().As<plat::TIcon>())
            Canvas.StretchDraw(G, Icon);
        break;
    case ctImageList:
        DrawListImage(C, Object.GetCellIndex(), G);
        break;
    case ctDataImage:
        // The image index is the cell's integer value offset by the object's own index.
        DrawListImage(C, FHost.CellIntValue(C.RealCol, C.Row) + Object.GetCellIndex(), G);
        break;
    case ctImages:
        DrawImages(C, Object, G);
        break;
    case ctPicture:
    case ctFilePicture:
        DrawPicture(C, Object, G);
        break;
    case ctCheckBox:
    case ctDataCheckBox:
    case ctVirtCheckBox:
    case ctRowCheckBox:
    case ctTriStateCheckBox:
    case ctRadioButton:
        DrawCheck(C, Object, G);
        break;
    case ctRadio:
        DrawRadio(C, Object, G);
        break;
    case ctNode:
        DrawNode(Object, G);
        break;
    case ctProgress:
        DrawProgress(C, Object, G);
        break;
    case ctProgressPie:
        DrawProgressPie(Canvas, G, Object.CellBitmap().GetColor(), true, Object.GetCellAngle());
        break;
    case ctInterface:
        DrawInterface(C, Object, G);
        break;
    default:
        break;
    }
}

void TPrintObjectPainter::Prepare(plat::TBitmap& Bitmap, const TPrintCellContext& C, int WidthPx, int HeightPx)
{
    Bitmap.SetSize(WidthPx, HeightPx);
    // A cell without a brush colour gets a white backing, so transparent parts of the image print
    // as white.
    Bitmap.Canvas().Brush().SetColor(C.BrushColor == plat::clNone ? plat::clWhite : C.BrushColor);
    Bitmap.Canvas().FillRect({0, 0, WidthPx, HeightPx});
}

void TPrintObjectPainter::DrawListImage(const TPrintCellContext& C, int Index, const plat::TRect& G)
{
    const plat::TImageList* Images = FHost.GridImages(C.RealCol, C.Row);
    // A missing image list or an index out of range draws nothing.
    if (!Images || Index < 0 || Index >= Images->GetCount())
        return;
    plat::TBitmap Bitmap;
    Prepare(Bitmap, C, Images->GetWidth(), Images->GetHeight());
    Images->Draw(Bitmap.Canvas(), 0, 0, Index, true);
    StretchBitmapToCanvas(*FRun.Canvas, G, Bitmap);
}

void TPrintObjectPainter::DrawImages(const TPrintCellContext& C, const TCellGraphic& Object, const plat::TRect& G)
{
    const plat::TImageList* Images = FHost.GridImages(C.RealCol, C.Row);
    const auto* Indexes = Object.CellBitmap().As<TIntList>();
    if (!Images || !Indexes)
        return;
    // Every image takes the list's image size scaled to paper; this is both the drawn size and the
    // step to the next image.
    const int Width = Scaled(Images->GetWidth());
    const int Height = Scaled(Images->GetHeight());
    plat::TPoint At{G.Left, G.Top};
    for (int i = 0; i < Indexes->Count(); ++i) {
        const int Index = Indexes->GetValue(i);
        // An index out of range draws nothing, but the position below still advances, so it leaves
        // a gap.
        if (Index >= 0 && Index < Images->GetCount()) {
            plat::TBitmap Bitmap;
            Prepare(Bitmap, C, Images->GetWidth(), Images->GetHeight());
            Images->Draw(Bitmap.Canvas(), 0, 0, Index, true);
            StretchBitmapToCanvas(*FRun.Canvas, {At.X, At.Y, At.X + Width, At.Y - Height}, Bitmap);
        }
        // GetCellBoolean lays the images out left to right; otherwise they go downward, which
        // means decreasing y on paper.
        if (Object.GetCellBoolean())
            At.X += Width;
        else
            At.Y -= Height;
    }
}

void TPrintObjectPainter::DrawPicture(const TPrintCellContext& C, const TCellGraphic& Object, const plat::TRect& G)
{
    plat::TBitmap Bitmap;
    if (const auto* File = Object.CellBitmap().As<TFilePicture>()) {
        // A file picture with a non-positive size is skipped before any bitmap is sized.
        if (File->GetWidth() <= 0 || File->GetHeight() <= 0)
            return;
        Prepare(Bitmap, C, File->GetWidth(), File->GetHeight());
        // A file that is gone or unreadable prints nothing in its place.
        try {
            File->DrawPicture(Bitmap.Canvas(), {0, 0, File->GetWidth(), File->GetHeight()});
        } catch (const plat::Exception&) {
            return;
        }
    } else {
        const auto* Picture = Object.CellBitmap().As<plat::TPicture>();
        // A picture without a graphic or without a positive size draws nothing.
        if (!Picture || !Picture->GetGraphic() || Picture->GetWidth() <= 0 || Picture->GetHeight() <= 0)
            return;
        Prepare(Bitmap, C, Picture->GetWidth(), Picture->GetHeight());
        Bitmap.Canvas().StretchDraw({0, 0, Picture->GetWidth(), Picture->GetHeight()}, Picture->GetGraphic());
    }
    StretchBitmapToCanvas(*FRun.Canvas, G, Bitmap);
}

void TPrintObjectPainter::DrawCheck(const TPrintCellContext& C, const TCellGraphic& Object, plat::TRect G)
{
    const TCellType Kind = Object.GetCellType();
    bool Checked = false;
    unsigned State = plat::DFCS_BUTTONCHECK;
    if (Kind == ctRadioButton) {
        State = plat::DFCS_BUTTONRADIO;
        Checked = Object.GetCellBoolean();
    } else if (Kind == ctTriStateCheckBox) {
        // A grayed tri-state box draws as checked with the inactive flag added.
        Checked = Object.GetCellCheckBoxState() != cbUnchecked;
        if (Object.GetCellCheckBoxState() == cbGrayed)
            State |= plat::DFCS_INACTIVE;
    } else {
        // The remaining check kinds get their state from the host, using the cell's real row.
        FHost.GetCheckBoxState(C.RealCol, FHost.ToReal(C.Row), Checked);
    }
    if (Checked)
        State |= plat::DFCS_CHECKED;
    // The flat style carries over to the frame control; any other style draws the default look.
    if (FHost.ControlLook().GetControlStyle() == csFlat)
        State |= plat::DFCS_FLAT;
    FRun.Canvas->DrawFrameControl(G, plat::DFC_BUTTON, State);
}

void TPrintObjectPainter::DrawRadio(const TPrintCellContext& C, const TCellGraphic& Object, const plat::TRect& G)
{
    const TControlLook& Look = FHost.ControlLook();
    TRadioGroupItems Group;
    Group.Rect = G;
    // Paper takes the frame-control buttons, which grow to the page's scale.
    Group.Style = Look.GetControlStyle() == csFlat ? csFlat : csClassic;
    Group.Captions = Object.CellBitmap().As<plat::TStrings>();
    Group.Count = Group.Captions ? Group.Captions->Count() : 0;
    Group.CheckedIndex = Object.GetCellIndex();
    Group.CellText = FHost.CellDisplayText(C.RealCol, C.Row);
    Group.Horizontal = Object.GetCellBoolean();
    // The group is laid out bottom-up to match the page's upward y axis.
    Group.BottomUp = true;
    Group.Scale = FRun.ScreenToPrint;
    TCheckDrawer(*FRun.Canvas, Look).DrawRadioGroup(Group);
}

void TPrintObjectPainter::DrawNode(const TCellGraphic& Object, const plat::TRect& G)
{
    plat::TCanvas& Canvas = *FRun.Canvas;
    const int Left = G.Left + (G.Width() - NodeBoxSide) / 2;
    // Centres the fixed-size box in G; with G 60 wide, the box starts 20 in from G.Left.
    const int Top = G.Top - (G.Top - G.Bottom - NodeBoxSide) / 2;
    Canvas.Pen().SetColor(plat::clBlack);
    Canvas.Pen().SetWidth(1);
    Canvas.Brush().SetStyle(plat::bsSolid);
    Canvas.Brush().SetColor(FHost.CellNode().GetNodeColor());
    Canvas.Rectangle(Left, Top, Left + NodeBoxSide, Top - NodeBoxSide);
    const int Middle = Top - NodeBoxSide / 2;
    // The minus stroke is always drawn; only a contracted node adds the vertical stroke.
    Canvas.MoveTo(Left + NodeSignInset, Middle);
    Canvas.LineTo(Left + NodeBoxSide - NodeSignInset, Middle);
    // A contracted node shows the plus that expands it.
    if (Object.GetCellBoolean()) {
        const int Centre = Left + NodeBoxSide / 2;
        Canvas.MoveTo(Centre, Top - NodeSignInset);
        Canvas.LineTo(Centre, Top - NodeBoxSide + NodeSignInset);
    }
}

void TPrintObjectPainter::DrawProgress(const TPrintCellContext& C, const TCellGraphic& Object, const plat::TRect& G)
{
    const TControlLook& Look = FHost.ControlLook();
    const plat::TColor Fill = Object.CellBitmap().GetColor();
    const plat::TColor Rest = Object.CellIcon().GetColor();
    const bool OwnTextColors = Object.GetCellBoolean();
    // With OwnTextColors set, the text colours come from the object's index and angle fields;
    // otherwise each is the inverse of the colour it is drawn on.
    const plat::TColor FillText = OwnTextColors ? Object.GetCellIndex() : Inverted(Fill);
    const plat::TColor RestText = OwnTextColors ? Object.GetCellAngle() : Inverted(Rest);
    // The bar takes its margins off a y-down rectangle; on the page the vertical one goes the
    // other way.
    DrawProgressBar(*FRun.Canvas, G, Fill, FillText, Rest, RestText, FHost.CellFloatValue(C.RealCol, C.Row),
                    Scaled(Look.GetProgressMarginX()), -Scaled(Look.GetProgressMarginY()), Object.GetCellErrFrom(),
                    Object.GetCellErrLen(), Object.GetCellText(), Look.GetProgressBorderColor(), true);
}

void TPrintObjectPainter::DrawInterface(const TPrintCellContext& C, const TCellGraphic& Object, const plat::TRect& G)
{
    IGridCell* Cell = GridCellOf(Object);
    const double ScreenToPrint = FRun.ScreenToPrint > 0 ? FRun.ScreenToPrint : 1.0;
    // The target is turned back into screen pixels so that the cell draws at its screen size
    // before being stretched; a missing cell or a non-positive size draws nothing.
    const int WidthPx = static_cast<int>(plat::Round(G.Width() / ScreenToPrint));
    const int HeightPx = static_cast<int>(plat::Round((G.Top - G.Bottom) / ScreenToPrint));
    if (!Cell || WidthPx <= 0 || HeightPx <= 0)
        return;
    plat::TBitmap Bitmap;
    Prepare(Bitmap, C, WidthPx, HeightPx);
    // The bitmap is drawn at the origin, so the cell's own coordinates start at (0, 0) whatever
    // the object's place on the page.
    Cell->Draw(Bitmap.Canvas(), {0, 0, WidthPx, HeightPx}, C.RealCol.Index(), C.Row.Index(), false, FHost.GridObject());
    StretchBitmapToCanvas(*FRun.Canvas, G, Bitmap);
}

}  // namespace skelda::grid
