/*
 * Paints the graphic object attached to a grid cell, with one routine for each kind of object.
 * DrawCellGraphic is the entry point for the foreground. Objects backed by an IGridCell that
 * report IsBackground are left to PaintBackground; every other object goes through PaintClipped.
 * PaintClipped saves the canvas, clips to the cell and calls PaintKind. PaintKind shrinks the
 * rectangle by the look's XY offset for most kinds, places the object with PlaceObject and then
 * dispatches on the kind. The host supplies cell values, texts, images, edit permission, node data
 * and colours, and the settings supply the control look and mouse actions. The painters change
 * pen, brush, font and background mode freely, and rely on the guard opened in PaintClipped to
 * undo those changes.
 */
#include "grid/painting/TCellObjectPainter.h"

#include "foundation/ColorTones.h"
#include "foundation/drawing/CellButtonDrawing.h"
#include "foundation/drawing/ProgressDrawing.h"
#include "foundation/drawing/RotatedTextPlacement.h"
#include "foundation/drawing/ShapeDrawing.h"
#include "foundation/drawing/TCheckDrawer.h"
#include "foundation/drawing/ThemedParts.h"
#include "foundation/drawing/TransparentBitmaps.h"
#include "grid/painting/CellObjectPlacement.h"
#include "grid/painting/IGridCell.h"
#include "grid/painting/NodeGlyphPlacement.h"
#include "grid/painting/NodeGlyphs.h"
#include "grid/painting/TCellPaintContext.h"
#include "grid/painting/TCellPainterHost.h"
#include "grid/painting/TCellTextPainter.h"
#include "grid/painting/TGridLookSettings.h"
#include "grid/settings/TCellNode.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TGridProgressAppearance.h"
#include "grid/settings/TMouseActions.h"
#include "grid/support/CellObjectTypes.h"
#include "grid/support/TFilePicture.h"
#include "grid/support/TIntList.h"
#include "grid/support/TLineSelection.h"
#include "platform/core/Exception.h"
#include "platform/core/RectOps.h"
#include "platform/core/TStrings.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TBrush.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/UnmirroredDrawing.h"
#include "platform/graphics/TFont.h"
#include "platform/graphics/TIcon.h"
#include "platform/graphics/TImageList.h"
#include "platform/graphics/TPen.h"
#include "platform/graphics/TPicture.h"
#include "platform/graphics/ThemeParts.h"
#include "platform/system/MathRoutines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <variant>

namespace skelda::grid {

using namespace foundation;

namespace {

// Side of the square expand button, which PaintButton places in the top right corner of the cell
// for ctExpand.
constexpr int ExpandButtonPx = 13;

// Kinds laid out in the whole cell rather than in the room XYOffset leaves.
bool UsesWholeCell(TCellType Kind)
{
    // These kinds get the rectangle unshrunk because they apply their own margins: the progress
    // margins for the bars and the range indicator, and a one pixel step in from the grid line for
    // nodes.
    return Kind == ctNode || Kind == ctProgress || Kind == ctRangeIndicator || Kind == ctXPProgress;
}

plat::TRect Shrunk(const plat::TRect& R, int Dx, int Dy)
{
    // The negated amounts move each side inward, so with 2 and 2 a rectangle of (0,0,100,20)
    // becomes (2,2,98,18).
    return plat::InflatedRect(R, -Dx, -Dy);
}

// A stored shape number outside the shapes draws as a rectangle.
TCellShape ShapeOf(int Value)
{
    // PaintKind feeds this from the angle field for ctShape, so any stored number below
    // csRectangle or above csHalfStar falls back to a rectangle.
    return Value >= csRectangle && Value <= csHalfStar ? static_cast<TCellShape>(Value) : csRectangle;
}

plat::TColor Inverted(plat::TColor Color)
{
    // ColorToRGB first resolves system colours to a plain RGB value; the XOR then flips all 24
    // colour bits, so 0x0000FF becomes 0xFFFF00. Progress text uses this to contrast with the part
    // of the bar behind it.
    return plat::ColorToRGB(Color) ^ 0xFFFFFF;
}

// Restores the canvas's clip and background mode, and its font, however the drawing ends.
class TCanvasStateGuard {
public:
    // Saves the device context state at construction, so everything drawn while the guard lives is
    // undone in one step.
    explicit TCanvasStateGuard(plat::TCanvas& Canvas)
        : FCanvas(Canvas)
        , FSaved(Canvas.SaveDC())
    {
        // The font is copied by value, so later changes to colour or orientation on the canvas
        // font do not reach the copy and can be assigned back.
        FFont.Assign(Canvas.Font());
    }
    // Restores the saved DC first and then assigns the copied font back to the canvas.
    ~TCanvasStateGuard()
    {
        FCanvas.RestoreDC(FSaved);
        FCanvas.Font().Assign(FFont);
    }
    // Copying is forbidden so that each SaveDC is matched by exactly one RestoreDC.
    TCanvasStateGuard(const TCanvasStateGuard&) = delete;
    TCanvasStateGuard& operator=(const TCanvasStateGuard&) = delete;

private:
    plat::TCanvas& FCanvas;
    // Token returned by SaveDC and handed back to RestoreDC.
    int FSaved;
    plat::TFont FFont;
};

}  // namespace

// The text painter is used here only for the sort indicator on rotated cells.
TCellObjectPainter::TCellObjectPainter(TCellPainterHost& AHost, const TCellPaintSettings& ASettings,
                                       TCellTextPainter& AText)
    : FHost(AHost)
    , FSettings(ASettings)
    , FText(AText)
{
}

// Draws only objects backed by an IGridCell that report IsBackground; DrawCellGraphic skips
// exactly these, so each interfaced cell is drawn by one of the two paths.
void TCellObjectPainter::PaintBackground(TCellPaintContext& P)
{
    const TCellGraphic* Object = P.Layout.Object;
    IGridCell* Cell = Object ? GridCellOf(*Object) : nullptr;
    if (!Cell || !Cell->IsBackground())
        return;
    // The clip grows by one pixel on every side, so a cell of (10,10,50,30) clips to (9,9,51,31).
    const plat::TRect R = plat::InflatedRect(P.R, 1, 1);
    TCanvasStateGuard Guard(P.Canvas);
    P.Canvas.IntersectClipRect(R);
    // The cell is handed a rectangle one more pixel to the left and top, (8,8,51,31) in the
    // example, together with its real column and row indexes, its selection state and the grid
    // object.
    Cell->Draw(P.Canvas, {R.Left - 1, R.Top - 1, R.Right, R.Bottom}, P.RealCol.Index(), P.Row.Index(),
               P.State.Contains(plat::gdSelected), FHost.GridObject());
}

// Entry point for the object in front of the cell text. It returns at once when the cell has no
// object.
void TCellObjectPainter::DrawCellGraphic(TCellPaintContext& P)
{
    const TCellGraphic* Object = P.Layout.Object;
    if (!Object)
        return;
    if (IGridCell* Cell = GridCellOf(*Object)) {
        // A foreground interfaced cell is clipped to the cell and, as ctInterface, reaches
        // PaintInterface through PaintKind.
        if (!Cell->IsBackground())
            PaintClipped(P, P.R, P.R);
        return;
    }
    plat::TRect R = P.R;
    // Fixed cells start the object one pixel lower, while the clip still covers the whole cell.
    if (P.Fixed)
        ++R.Top;
    PaintClipped(P, P.R, R);
}

void TCellObjectPainter::PaintClipped(TCellPaintContext& P, const plat::TRect& Cell, const plat::TRect& R)
{
    // The guard lives until PaintKind returns, so clip and canvas changes made by any kind are
    // undone on return, also when an exception leaves the function.
    TCanvasStateGuard Guard(P.Canvas);
    P.Canvas.IntersectClipRect(Cell);
    PaintKind(P, *P.Layout.Object, R);
}

// Fills a placement record from the object's size, the width of the cell text, and the horizontal
// and vertical alignment. The vertical alignment comes from CheckKindVAlign, which takes the kind,
// the object's own alignment, the cell's alignment and the look's default. PlaceCellObject turns
// that record into the rectangle where the object is drawn.
plat::TRect TCellObjectPainter::PlaceObject(const TCellPaintContext& P, const TCellGraphic& Object,
                                            const plat::TRect& R) const
{
    TCellObjectPlacement Place;
    Place.R = R;
    Place.WidthPx = P.Layout.WidthPx;
    Place.HeightPx = P.Layout.HeightPx;
    Place.TextWidthPx = P.TextWidthPx;
    Place.HAlign = Object.GetCellHAlign();
    Place.VAlign = CheckKindVAlign(Object.GetCellType(), Object.GetCellVAlign(), P.Visual.VAlign,
                                   Look().GetVAlignment());
    Place.TextAlign = P.Visual.HAlign;
    return PlaceCellObject(Place);
}

bool TCellObjectPainter::CellEnabled(const TCellPaintContext& P) const
{
    // The cell counts as enabled unless the host clears the flag through the reference.
    bool CanEdit = true;
    FHost.CanEditCellCheck(P.RealCol, P.Row, CanEdit);
    return CanEdit;
}

void TCellObjectPainter::PaintKind(TCellPaintContext& P, const TCellGraphic& Object, plat::TRect R)
{
    // Keeps the unshrunk rectangle for comments, buttons and interfaced cells, which need the true
    // cell edges.
    const plat::TRect Cell = R;
    const TCellType Kind = Object.GetCellType();
    if (!UsesWholeCell(Kind)) {
        const plat::TPoint Offset = Look().GetXYOffset();
        // The offset less one is removed from each side; an offset of (3,2) moves the left and
        // right sides in by 2 and the top and bottom by 1.
        R = Shrunk(R, Offset.X - 1, Offset.Y - 1);
    }
    const plat::TRect G = PlaceObject(P, Object, R);
    const TControlLook& ControlLook = FSettings.ControlLook;
    plat::TCanvas& Canvas = P.Canvas;

    switch (Kind) {
    case ctBitmap:
        PaintBitmap(P, Object, G);
        break;
    case ctIcon:
        PaintIcon(P, Object, G);
        break;
    case ctImageList:
    case ctDataImage:
    case ctImages:
        PaintImages(P, Object, G);
        break;
    case ctPicture:
    case ctFilePicture:
        PaintPicture(P, Object, G);
        break;
    case ctCheckBox:
    case ctDataCheckBox:
    case ctVirtCheckBox:
    case ctRowCheckBox:
    case ctTriStateCheckBox:
    case ctRadioButton:
        // Check kinds also get R, because PaintCheckKind recomputes the horizontal position
        // itself.
        PaintCheckKind(P, Object, R, G);
        break;
    case ctRadio:
        PaintRadio(P, Object, R);
        break;
    case ctRotated:
        PaintRotated(P, Object, R, G);
        break;
    case ctNode:
        PaintNode(P, Object, R);
        break;
    case ctProgress:
        PaintProgress(P, Object, R);
        break;
    case ctXPProgress:
        PaintProgressXP(P, Object, R);
        break;
    case ctRangeIndicator:
        // The range indicator draws inside the progress margins, using the cell's integer value,
        // the object's index, its two stored colours and its boolean.
        DrawRangeIndicator(Canvas,
                           Shrunk(R, ControlLook.GetProgressMarginX(), ControlLook.GetProgressMarginY()),
                           FHost.CellIntValue(P.RealCol, P.Row), Object.GetCellIndex(), Object.CellIcon().GetColor(),
                           Object.CellBitmap().GetColor(), Object.GetCellBoolean());
        break;
    case ctProgressPie:
        // The pie is a square of PieSidePx placed at the object's top left corner, filled with the
        // bitmap slot's colour and using the angle field.
        DrawProgressPie(Canvas, plat::Bounds(G.Left, G.Top, PieSidePx, PieSidePx), Object.CellBitmap().GetColor(),
                        false, Object.GetCellAngle());
        break;
    case ctComment:
        PaintComment(P, Object, Cell);
        break;
    case ctButton:
    case ctBitButton:
    case ctExpand:
        PaintButton(P, Object, Cell, R, G);
        break;
    case ctInterface:
        PaintInterface(P, Object, Cell);
        break;
    case ctShape:
        // Height and width are passed one pixel smaller than the placed rectangle.
        DrawShape(Canvas, G.Left, G.Top, Object.CellBitmap().GetColor(), Object.GetCellIndex(),
                  ShapeOf(Object.GetCellAngle()), G.Height() - 1, G.Width() - 1);
        break;
    case ctRating:
        PaintRating(P, Object, G);
        break;
    default:
        break;
    }
}

// ---- Pictures ---------------------------------------------------------------------------------

void TCellObjectPainter::PaintBitmap(TCellPaintContext& P, const TCellGraphic& Object, const plat::TRect& G)
{
    // When the stored graphic is no bitmap, nothing is drawn.
    const auto* Bitmap = Object.CellBitmap().As<plat::TBitmap>();
    if (!Bitmap)
        return;
    // Pictures show unmirrored at their mirrored place in a right-to-left grid.
    const plat::TUnmirroredDrawing Unmirrored(P.Canvas);
    // The drawn size is the bitmap's own size, not the size of the placed rectangle.
    const plat::TRect At = Unmirrored.Place(plat::Bounds(G.Left, G.Top, Bitmap->GetWidth(), Bitmap->GetHeight()));
    if (Object.GetCellTransparent())
        DrawBitmapAutoTransparent(P.Canvas, At.Left, At.Top, *Bitmap);
    else
        P.Canvas.Draw(At.Left, At.Top, Bitmap);
}

void TCellObjectPainter::PaintIcon(TCellPaintContext& P, const TCellGraphic& Object, const plat::TRect& G)
{
    // As with bitmaps, nothing is drawn without an icon, and the icon keeps its own size.
    const auto* Icon = Object.CellIcon().As<plat::TIcon>();
    if (!Icon)
        return;
    const plat::TUnmirroredDrawing Unmirrored(P.Canvas);
    const plat::TRect At = Unmirrored.Place(plat::Bounds(G.Left, G.Top, Icon->GetWidth(), Icon->GetHeight()));
    P.Canvas.Draw(At.Left, At.Top, Icon);
}

void TCellObjectPainter::PaintImages(TCellPaintContext& P, const TCellGraphic& Object, plat::TRect G)
{
    // Every image kind draws nothing when the host has no image list for the cell.
    const plat::TImageList* Images = FHost.GridImages(P.RealCol, P.Row);
    if (!Images)
        return;
    switch (Object.GetCellType()) {
    case ctImageList:
        Images->Draw(P.Canvas, G.Left, G.Top, Object.GetCellIndex(), true);
        break;
    case ctDataImage: {
        // The sum is taken in 64 bits so that a large cell value and offset cannot overflow. With
        // value 3 and index 2, image 5 is drawn, and only when the list holds at least 6 images.
        const std::int64_t Index = std::int64_t{FHost.CellIntValue(P.RealCol, P.Row)} + Object.GetCellIndex();
        if (Index >= 0 && Index < Images->GetCount())
            Images->Draw(P.Canvas, G.Left, G.Top, static_cast<int>(Index), true);
        break;
    }
    default:
        if (const auto* Indexes = Object.CellBitmap().As<TIntList>()) {
            // Draws each listed image, stepping right by the image width when the boolean is set
            // and down by the height otherwise. The loop stops once the next position leaves the
            // cell. With 16 pixel images from left 0 in a cell whose right edge is 40, images are
            // drawn at 0, 16 and 32, and the loop stops at 48.
            for (int i = 0; i < Indexes->Count() && G.Left < P.R.Right && G.Top < P.R.Bottom; ++i) {
                Images->Draw(P.Canvas, G.Left, G.Top, Indexes->GetValue(i), true);
                if (Object.GetCellBoolean())
                    G.Left += Images->GetWidth();
                else
                    G.Top += Images->GetHeight();
            }
        }
        break;
    }
}

void TCellObjectPainter::PaintPicture(TCellPaintContext& P, const TCellGraphic& Object, plat::TRect G)
{
    const plat::TUnmirroredDrawing Unmirrored(P.Canvas);
    // File pictures and stored pictures both use the unmirrored placement.
    G = Unmirrored.Place(G);
    if (const auto* File = Object.CellBitmap().As<TFilePicture>()) {
        // The file is read on every paint; one that is gone or unreadable shows nothing.
        try {
            File->DrawPicture(P.Canvas, G);
        } catch (const plat::Exception&) {
        }
        return;
    }
    const auto* Picture = Object.CellBitmap().As<plat::TPicture>();
    // An empty picture draws nothing.
    if (!Picture || !Picture->GetGraphic())
        return;
    // Any angle value other than noStretch stretches the graphic to the placed rectangle;
    // noStretch draws it at natural size from the top left corner.
    if (Object.GetCellAngle() != noStretch)
        P.Canvas.StretchDraw(G, Picture->GetGraphic());
    else
        P.Canvas.Draw(G.Left, G.Top, Picture->GetGraphic());
}

// ---- Check boxes and radio buttons ------------------------------------------------------------

void TCellObjectPainter::PaintCheckKind(TCellPaintContext& P, const TCellGraphic& Object, const plat::TRect& R,
                                        plat::TRect G)
{
    const TControlLook& ControlLook = FSettings.ControlLook;
    const TCellType Kind = Object.GetCellType();
    const int W = P.Layout.WidthPx;
    // CheckBoxLeft sets the left edge from the kind, the shrunk rectangle, the box width, the text
    // width and the text alignment, and the box is then made exactly W wide.
    G.Left = CheckBoxLeft(Kind, R, W, P.TextWidthPx, P.Visual.HAlign);
    G.Right = G.Left + W;
    const bool Enabled = CellEnabled(P);
    const TControlStyle Style = ControlLook.GetControlStyle();
    // An angle of 1 or more draws the box greyed, except for the data and virtual kinds, which
    // always pass false.
    const bool Greyed = Object.GetCellAngle() >= 1;
    TCheckDrawer Drawer(P.Canvas, ControlLook);
    switch (Kind) {
    case ctDataCheckBox:
    case ctVirtCheckBox: {
        // These boxes are checked when the cell's text equals the host's text for true in this
        // cell.
        const bool Checked = FHost.CellText(P.RealCol, P.Row) == FHost.CheckTrueText(P.RealCol, P.Row);
        Drawer.DrawCheck(G, Checked, cbUnchecked, false, Style, false, Enabled);
        break;
    }
    case ctTriStateCheckBox:
        Drawer.DrawCheck(G, false, Object.GetCellCheckBoxState(), true, Style, Greyed, Enabled);
        break;
    case ctRadioButton: {
        TRadioGroupItems Button;
        const int SidePx = ControlLook.GetRadioSize();
        // A square of the look's radio size, moved right by the look's X offset.
        Button.Rect = plat::Bounds(G.Left + Look().GetXYOffset().X, G.Top, SidePx, SidePx);
        Button.Style = Style;
        Button.Count = 1;
        // Index 0 marks the single item as checked and -1 leaves it empty.
        Button.CheckedIndex = Object.GetCellBoolean() ? 0 : -1;
        Button.Inactive = !Enabled;
        Drawer.DrawRadioGroup(Button);
        break;
    }
    default:
        Drawer.DrawCheck(G, Object.GetCellBoolean(), cbUnchecked, false, Style, Greyed, Enabled);
        break;
    }
}

void TCellObjectPainter::PaintRadio(TCellPaintContext& P, const TCellGraphic& Object, const plat::TRect& R)
{
    TRadioGroupItems Group;
    // The radio group fills the shrunk rectangle. Its captions are the stored string list, or no
    // items when none is stored.
    Group.Rect = R;
    Group.Style = FSettings.ControlLook.GetControlStyle();
    Group.Captions = Object.CellBitmap().As<plat::TStrings>();
    Group.Count = Group.Captions ? Group.Captions->Count() : 0;
    Group.CheckedIndex = Object.GetCellIndex();
    Group.CellText = FHost.CellText(P.RealCol, P.Row);
    Group.Horizontal = Object.GetCellBoolean();
    Group.Inactive = !CellEnabled(P);
    // Selected cells draw their captions in the selection text colour so they stay readable on the
    // selection.
    if (P.State.Contains(plat::gdSelected))
        Group.CaptionColor = Look().GetSelectionTextColor();
    TCheckDrawer(P.Canvas, FSettings.ControlLook).DrawRadioGroup(Group);
}

// ---- Rotated text and nodes -------------------------------------------------------------------

void TCellObjectPainter::PaintRotated(TCellPaintContext& P, const TCellGraphic& Object, plat::TRect R,
                                      const plat::TRect& G)
{
    plat::TCanvas& Canvas = P.Canvas;
    const std::string Text = FHost.CellText(P.RealCol, P.Row);
    // A stored angle may lie outside 0..360 (it is a field any caller can write); tenths of
    // any turn must fit the font's orientation.
    const int Angle = (Object.GetCellAngle() % 360 + 360) % 360;
    // The angle is now between 0 and 359, so -90 becomes 270 and 450 becomes 90. The orientation
    // set below is in tenths of a degree, so 270 is set as 2700.
    const plat::TPoint Start = PlaceRotatedTextInCell(Canvas, R, Angle, static_cast<plat::TTextLayout>(P.Visual.VAlign),
                                                      P.Visual.HAlign, Text);
    // The caller's guard puts the canvas's own font back.
    Canvas.Font().SetOrientation(Angle * 10);
    // The brush is cleared around the text call so that the text does not fill its box, and the
    // previous style is put back afterwards.
    const plat::TBrushStyle BrushStyle = Canvas.Brush().GetStyle();
    Canvas.Brush().SetStyle(plat::bsClear);
    // The text is clipped to the rectangle shrunk by 2 pixels on each side and starts at the point
    // computed for the rotation.
    Canvas.TextRect(Shrunk(R, 2, 2), Start.X, Start.Y, Text);
    Canvas.Brush().SetStyle(BrushStyle);
    // The sort indicator goes 8 pixels below the top and 10 pixels left of the right edge of the
    // placed rectangle.
    if (FText.IsSortGlyphCell(P.RealCol, P.Row))
        FText.DrawSortIndicator(Canvas, P.RealCol, G.Top + 8, G.Right - 10);
}

void TCellObjectPainter::PaintNode(TCellPaintContext& P, const TCellGraphic& Object, plat::TRect R)
{
    plat::TCanvas& Canvas = P.Canvas;
    const TCellNode& Node = FHost.CellNode();
    const int IndentPx = Node.GetNodeIndent();
    const int RowIndentPx = FHost.NodeIndent(P.Row);
    const bool Contracted = Object.GetCellBoolean();
    // R holds the grid line left of the cell; the glyph counts from the cell's own edge, as the
    // click does. The canvas mirrors a right-to-left grid, so the painting is left to right.
    const TNodeGlyphSpot Spot{{R.Left + 1, R.Top, R.Right, R.Bottom}, FHost.NodeLevel(P.Row), Contracted, false};

    // Tree lines are drawn only when the tree is shown and only below the fixed rows.
    if (Node.GetShowTree() && P.Row.Index() >= FHost.FixedRows()) {
        Canvas.Pen().SetColor(Node.GetTreeColor());
        Canvas.Pen().SetWidth(1);
        // The middle of the row's own indentation slot. With the cell from 101, an indent of 12
        // and a row indent of 24, this is 101+24-12+2+6 = 121.
        const int X = Spot.Cell.Left + RowIndentPx - IndentPx + 2 + IndentPx / 2;
        const int Middle = R.Top + R.Height() / 2;
        // The lower half line is drawn when a next row exists and is indented, unless this node is
        // contracted and the next row is less indented.
        if ((P.Row + 1).Index() < FHost.RowCount()) {
            const int NextIndentPx = FHost.NodeIndent(P.Row + 1);
            if (NextIndentPx >= 1 && !(Contracted && NextIndentPx < RowIndentPx)) {
                Canvas.MoveTo(X, Middle);
                Canvas.LineTo(X, R.Bottom);
            }
        }
        // A short stub is drawn from the top when the previous row is indented at least as deep as
        // this one.
        if (P.Row > TShownRow(0) && FHost.NodeIndent(P.Row - 1) >= RowIndentPx) {
            Canvas.MoveTo(X, R.Top);
            Canvas.LineTo(X, R.Top + 6);
        }
    }

    // The glyph needs a solid background. A canvas brush of clNone is replaced by the fixed colour
    // when fixed columns exist, and by the grid colour otherwise.
    plat::TColor Background = Canvas.Brush().GetColor();
    if (Background == plat::clNone)
        Background = FHost.FixedCols() > 0 ? FHost.FixedColor() : FHost.GridColor();
    if (Look().GetShowSelection()) {
        // With disjunct selection the row must be picked in the grid's settings, row select must
        // be on, and the column must lie past the fixed columns. Otherwise the cell's selected
        // state decides.
        const bool Disjunct = FSettings.MouseActions.GetDisjunctRowSelect();
        if ((P.State.Contains(plat::gdSelected) && !Disjunct) ||
            (Disjunct && FSettings.RowPicked(FHost, P.Row) && FHost.Options().Contains(plat::goRowSelect) &&
             P.DisplCol.Index() >= FHost.FixedCols()))
            Background = Look().GetSelectionColor();
    }
    DrawNodeGlyph(Canvas, Spot, Node, Background);
}

// ---- Progress bars ----------------------------------------------------------------------------

void TCellObjectPainter::PaintProgress(TCellPaintContext& P, const TCellGraphic& Object, plat::TRect R)
{
    const TControlLook& ControlLook = FSettings.ControlLook;
    const double Value = FHost.CellFloatValue(P.RealCol, P.Row);
    const int MarginX = ControlLook.GetProgressMarginX();
    const int MarginY = ControlLook.GetProgressMarginY();
    const TControlStyle Style = ControlLook.GetControlStyle();
    // The themed bar is tried only for the XP or theme style on an XP host with the look's XP
    // progress on. If the bar part cannot be drawn, the plain bar below is used.
    if ((Style == csWinXP || Style == csTheme) && FHost.IsWinXP() && ControlLook.GetProgressXP()) {
        plat::TRect Bar = Shrunk(R, MarginX, MarginY);
        if (DrawThemedPart(P.Canvas, "PROGRESS", plat::PP_BAR, 0, Bar)) {
            Bar = Shrunk(Bar, 2, 2);
            // A value of 37.5 in a bar 200 pixels wide fills 75 pixels; the clamp keeps values
            // outside 0 to 100 inside the bar.
            const auto FilledPx = plat::Round(std::clamp(Value, 0.0, 100.0) * Bar.Width() / 100);
            DrawThemedPart(P.Canvas, "PROGRESS", plat::PP_CHUNK, 1,
                           {Bar.Left, Bar.Top, Bar.Left + static_cast<int>(FilledPx), Bar.Bottom});
            return;
        }
    }
    R = Shrunk(R, 2, 2);
    const plat::TColor Fill = Object.CellBitmap().GetColor();
    const plat::TColor Rest = Object.CellIcon().GetColor();
    // When set, the text colours are taken from the index field and the angle field; otherwise
    // each text colour is the inverse of the part of the bar behind it.
    const bool OwnTextColors = Object.GetCellBoolean();
    const plat::TColor FillText = OwnTextColors ? Object.GetCellIndex() : Inverted(Fill);
    const plat::TColor RestText = OwnTextColors ? Object.GetCellAngle() : Inverted(Rest);
    // The plain bar gets the cell value, the margins, the object's error start and length, its
    // text and the look's border colour.
    DrawProgressBar(P.Canvas, R, Fill, FillText, Rest, RestText, Value, MarginX, MarginY, Object.GetCellErrFrom(),
                    Object.GetCellErrLen(), Object.GetCellText(), ControlLook.GetProgressBorderColor(), false);
}

void TCellObjectPainter::PaintProgressXP(TCellPaintContext& P, const TCellGraphic& Object, plat::TRect R)
{
    // Copies the grid's progress appearance field by field into the drawing record, together with
    // the grid font's name, size and style.
    const TGridProgressAppearance& Source = FHost.ProgressAppearance();
    TProgressXPAppearance Appearance;
    Appearance.Level0Color = Source.GetLevel0Color();
    Appearance.Level0ColorTo = Source.GetLevel0ColorTo();
    Appearance.Level1Color = Source.GetLevel1Color();
    Appearance.Level1ColorTo = Source.GetLevel1ColorTo();
    Appearance.Level2Color = Source.GetLevel2Color();
    Appearance.Level2ColorTo = Source.GetLevel2ColorTo();
    Appearance.Level3Color = Source.GetLevel3Color();
    Appearance.Level3ColorTo = Source.GetLevel3ColorTo();
    Appearance.Level1Perc = Source.GetLevel1Perc();
    Appearance.Level2Perc = Source.GetLevel2Perc();
    Appearance.BorderColor = Source.GetBorderColor();
    Appearance.ShowBorder = Source.GetShowBorder();
    Appearance.Stacked = Source.GetStacked();
    Appearance.ShowPercentage = Source.GetShowPercentage();
    Appearance.FontName = FHost.GridFont().GetName();
    Appearance.FontSizePt = FHost.GridFont().GetSize();
    Appearance.FontStyle = FHost.GridFont().GetStyle();
    Appearance.CompleteFontColor = Source.GetCompleteFontColor();
    Appearance.CompletionSmooth = Source.GetCompletionSmooth();
    Appearance.ShowGradient = Source.GetShowGradient();
    Appearance.Steps = Source.GetSteps();
    // clNone for the incomplete part means the grid colour shows behind the bar.
    Appearance.BackColor =
        Source.GetUnCompleteColor() != plat::clNone ? Source.GetUnCompleteColor() : FHost.GridColor();

    const TControlLook& ControlLook = FSettings.ControlLook;
    R = Shrunk(R, ControlLook.GetProgressMarginX(), ControlLook.GetProgressMarginY());
    // Drops the last column and row of pixels, so the bar ends inside the margin.
    --R.Right;
    --R.Bottom;
    const std::int64_t Minimum = Object.GetCellErrFrom();
    // The error start and length act as minimum and maximum. With 10 and 60 the range is 50, and a
    // value of 35 lies 25 away, giving 50 percent; a value of 70 gives 120, which clamps to 100.
    // When the length is below the start, the range is negative and the percent clamps to 0. The
    // arithmetic is 64 bit, so the subtractions cannot overflow.
    const std::int64_t Range = std::int64_t{Object.GetCellErrLen()} - Minimum;
    const std::int64_t Distance = std::llabs(std::int64_t{FHost.CellIntValue(P.RealCol, P.Row)} - Minimum);
    // An empty range shows nothing done.
    const double Percent = Range == 0 ? 0.0 : static_cast<double>(Distance) / static_cast<double>(Range) * 100;
    DrawProgressXP(P.Canvas, R, static_cast<int>(plat::Round(std::clamp(Percent, 0.0, 100.0))), Appearance);
}

// ---- Comments, buttons, ratings and interfaced cells ------------------------------------------

void TCellObjectPainter::PaintComment(TCellPaintContext& P, const TCellGraphic& Object, const plat::TRect& Cell)
{
    const plat::TColor LookColor = FSettings.ControlLook.GetCommentColor();
    // A comment colour of clNone in the look turns comment marks off for the whole grid.
    if (LookColor == plat::clNone)
        return;
    const plat::TColor Color = Object.GetCellIndex() != static_cast<int>(plat::clNone) ? Object.GetCellIndex()
                                                                                        : LookColor;
    plat::TCanvas& Canvas = P.Canvas;
    Canvas.Pen().SetColor(Color);
    Canvas.Brush().SetColor(Color);
    // A small filled triangle in the top right corner, 5 pixels on each leg and 2 pixels in from
    // the right edge.
    Canvas.Polygon({{Cell.Right - 7, Cell.Top}, {Cell.Right - 2, Cell.Top}, {Cell.Right - 2, Cell.Top + 5}});
    // The brush is left in the grid colour rather than the one it had before.
    Canvas.Brush().SetColor(FHost.GridColor());
}

void TCellObjectPainter::PaintButton(TCellPaintContext& P, const TCellGraphic& Object, const plat::TRect& Cell,
                                     const plat::TRect& R, plat::TRect G)
{
    plat::TCanvas& Canvas = P.Canvas;
    const TControlLook& ControlLook = FSettings.ControlLook;
    const TCellType Kind = Object.GetCellType();
    FHost.StoreButtonOffset(P.RealCol, P.Row,
                            static_cast<double>((std::int64_t{G.Top - Cell.Top} << 16) | ((G.Left - Cell.Left) & 0xFFFF)));
    // A look with NoDisabledButtonLook draws every button as enabled, whatever the host says about
    // editing.
    const bool Enabled = ControlLook.GetNoDisabledButtonLook() || CellEnabled(P);

    const foundation::TColorTones& Tones = FHost.ColorTones();
    TCellButtonStyle Style = ControlLook.GetFlatButton() ? TCellButtonStyle::Flat
                             : FHost.IsWinXP()           ? TCellButtonStyle::Themed
                                                         : TCellButtonStyle::Classic;
    // A flat look with a background tone overrides the style chosen above.
    if (Look().GetFlat() && Tones.Background.BrushColor != plat::clNone)
        Style = TCellButtonStyle::Tones;
    TCellButtonState State = TCellButtonState::Normal;
    // A pressed object wins over hover. Disabled then overrides both, except on expand buttons,
    // which never show as disabled.
    if (Object.GetCellBoolean())
        State = TCellButtonState::Pressed;
    else if (FHost.HoverButtonCell() == TShownCell{P.DisplCol, P.Row})
        State = TCellButtonState::Hot;
    if (!Enabled && Kind != ctExpand)
        State = TCellButtonState::Disabled;

    if (Kind == ctExpand)
        G = {R.Right - ExpandButtonPx, R.Top, R.Right, R.Top + ExpandButtonPx};
    // Only the part inside the cell shows: a themed face is rendered whole before it is clipped,
    // and a stored size of up to 65535 pixels square would ask for gigabytes.
    G = plat::IntersectedRect(G, Cell);
    // The face is drawn on a button face brush, and the canvas brush is set back afterwards.
    const plat::TColor Brush = Canvas.Brush().GetColor();
    Canvas.Brush().SetColor(plat::clBtnFace);
    DrawEditButton(Canvas, G, Tones, State, Style);
    Canvas.Brush().SetColor(Brush);
    // A pressed button shifts its glyph and caption one pixel right and down, so they look pushed
    // in.
    if (State == TCellButtonState::Pressed)
        G = plat::MovedRect(G, 1, 1);

    if (Kind == ctExpand) {
        // Only a stored boolean true counts as expanded. Expanded draws a chevron with its point
        // up, and any other value draws it with its point down, both near the top right corner.
        const bool Expanded = std::holds_alternative<bool>(Object.GetCellVar()) && std::get<bool>(Object.GetCellVar());
        Canvas.Pen().SetColor(plat::clBlack);
        Canvas.Pen().SetWidth(1);
        if (Expanded)
            Canvas.Polyline({{R.Right - 10, R.Top + 8}, {R.Right - 7, R.Top + 5}, {R.Right - 3, R.Top + 9}});
        else
            Canvas.Polyline({{R.Right - 10, R.Top + 5}, {R.Right - 7, R.Top + 8}, {R.Right - 3, R.Top + 4}});
        return;
    }
    if (Kind == ctBitButton) {
        const auto* Glyph = Object.CellBitmap().As<plat::TBitmap>();
        // An empty glyph is skipped; otherwise the caption starts 2 pixels past the glyph's width.
        if (Glyph && !Glyph->GetEmpty()) {
            DrawBitmapAutoTransparent(Canvas, G.Left + 1, G.Top + 1, *Glyph);
            G.Left += Glyph->GetWidth() + 2;
        }
    }
    ++G.Left;
    Canvas.SetBkMode(plat::TRANSPARENT);
    if (Style == TCellButtonStyle::Tones) {
        const foundation::TColorTone* ByState[] = {&Tones.Background, &Tones.Hover, &Tones.Selected, &Tones.Disabled};
        // The tone is picked by the state's numeric value from the Background, Hover, Selected,
        // Disabled order.
        Canvas.Font().SetColor(ByState[static_cast<int>(State)]->TextColor);
    } else if (P.State.Contains(plat::gdSelected)) {
        // The face is the button's own, not the selection's: the selection's text colour would
        // vanish on it.
        Canvas.Font().SetColor(plat::clBtnText);
    }
    const std::string& Caption = Object.GetCellText();
    // A caption holding a carriage return is laid out on several lines; any other caption is one
    // line, centred vertically.
    const unsigned Lines = Caption.find('\r') != std::string::npos ? 0u : plat::DT_SINGLELINE | plat::DT_VCENTER;
    const plat::TUnmirroredDrawing Unmirrored(Canvas);
    plat::TRect T = Unmirrored.Place(G);
    Canvas.DrawText(Caption, T, plat::DT_CENTER | plat::DT_END_ELLIPSIS | Lines);
}

void TCellObjectPainter::PaintRating(TCellPaintContext& P, const TCellGraphic& Object, plat::TRect G)
{
    // Rounds the value to the nearest half: 3.3 gives 6.6, rounds to 7 and becomes 3.5.
    const double Value = static_cast<double>(plat::Round(FHost.CellFloatValue(P.RealCol, P.Row) * 2)) / 2;
    const plat::TColor Fill = Object.GetCellIndex();
    const plat::TColor Empty = Object.CellBitmap().GetColor();
    // Stars past the cell would not show.
    for (int Star = 1; Star <= Object.GetCellAngle() && G.Left < P.R.Right; ++Star) {
        // With 3.5, stars 1 to 3 are filled and star 5 is empty. Star 4 is drawn empty and then
        // gets a filled half star on top, since 3 lies below 3.5.
        const bool Beyond = Star > Value;
        const plat::TColor Color = Beyond ? Empty : Fill;
        DrawShape(P.Canvas, G.Left, G.Top, Color, Color, csStar, StarSidePx, StarSidePx);
        if (Beyond && Star - 1 < Value)
            DrawShape(P.Canvas, G.Left, G.Top, Fill, Fill, csHalfStar, StarSidePx, StarSidePx);
        G.Left += StarPitchPx;
    }
}

void TCellObjectPainter::PaintInterface(TCellPaintContext& P, const TCellGraphic& Object, const plat::TRect& R)
{
    // R is the unshrunk cell here, and the object is drawn on the same rectangle as in
    // PaintBackground, one pixel out to the left and top.
    if (IGridCell* Cell = GridCellOf(Object))
        Cell->Draw(P.Canvas, {R.Left - 1, R.Top - 1, R.Right, R.Bottom}, P.RealCol.Index(), P.Row.Index(),
                   P.State.Contains(plat::gdSelected), FHost.GridObject());
}

}  // namespace skelda::grid
