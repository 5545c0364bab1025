/*
 * Paints the content of one grid cell: selection colours, background picture, tiles or gradient,
 * the selection frame, and then the text as HTML, RTF or plain text, together with filter and sort
 * glyphs. DrawCellText is the entry point. It sets the selection colours, resolves the text
 * (formula base cell, packed wide text, password mask) and shifts the rectangle for fixed and
 * scrolled cells. DrawCellTextIn then runs a fixed order: filter glyph, colour restore,
 * background, selection frame, text. All steps share the TCellPaintContext, whose canvas colours
 * are set early and read later, and which receives TextWidthPx and TextHeightPx back.
 */
#include "grid/painting/TCellTextPainter.h"

#include "grid/cells/TCellProperties.h"
#include "foundation/drawing/DropDownGradient.h"
#include "foundation/drawing/ErrorMarks.h"
#include "foundation/drawing/GradientDrawing.h"
#include "foundation/drawing/RtfCellDrawing.h"
#include "foundation/drawing/TransparentBitmaps.h"
#include "grid/painting/GridMiniHtml.h"
#include "grid/painting/TCellPaintContext.h"
#include "grid/painting/TCellPainterHost.h"
#include "grid/painting/TGridLookSettings.h"
#include "grid/painting/ZoomedFont.h"
#include "grid/settings/TBackGround.h"
#include "grid/settings/TFilter.h"
#include "grid/settings/TFilterDropDown.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TSortSettings.h"
#include "grid/support/TLineSelection.h"
#include "grid/support/TSortIndexList.h"
#include "foundation/text/LinkTexts.h"
#include "foundation/text/TRtfReader.h"
#include "foundation/text/TextKinds.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/core/RectOps.h"
#include "platform/core/Utf8.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TBrush.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TFont.h"
#include "platform/graphics/TPen.h"
#include "platform/graphics/UnmirroredDrawing.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace skelda::grid {

using namespace foundation;

namespace {

// The filter glyph is a square of this size at the cell's right edge, and plain text gives up this
// many pixels on its right while the glyph shows.
constexpr int FilterGlyphWidthPx = 16;

// The five checkbox kinds; a cell holding one of them drops back to its saved colours when
// selection colours would otherwise stay on an unfocused grid.
bool IsCheckBoxKind(TCellType Kind)
{
    return Kind == ctCheckBox || Kind == ctDataCheckBox || Kind == ctVirtCheckBox || Kind == ctRowCheckBox ||
           Kind == ctTriStateCheckBox;
}

// Kinds whose cells take the grid-wide background gradient despite a colour of their own.
bool TakesBackgroundGradient(TCellType Kind)
{
    return Kind == ctCheckBox || Kind == ctDataCheckBox || Kind == ctRadio || Kind == ctButton || Kind == ctRadioButton;
}

// A funnel on the fixed colour, the filter glyph of a column without a glyph of its own.
void DrawDefaultFilterGlyph(plat::TCanvas& Canvas, int X, int Y, plat::TColor Background)
{
    Canvas.Brush().SetColor(Background);
    Canvas.FillRect(plat::Bounds(X, Y, FilterGlyphWidthPx, FilterGlyphWidthPx));
    Canvas.Brush().SetColor(plat::clBlack);
    Canvas.Pen().SetColor(plat::clBlack);
    // The six points form a funnel inside the 16-pixel square: a wide top edge from X+3 to X+12 at
    // Y+4, narrowing to a stem between X+6 and X+9 that runs down to about Y+12.
    Canvas.Polygon({{X + 3, Y + 4}, {X + 12, Y + 4}, {X + 9, Y + 8}, {X + 9, Y + 12}, {X + 6, Y + 11}, {X + 6, Y + 8}});
}

}  // namespace

void TCellTextPainter::DrawCellText(TCellPaintContext& P)
{
    plat::TCanvas& Canvas = P.Canvas;
    plat::TColor LinkColor = Look().GetURLColor();
    // Selection colours go onto the canvas before anything is drawn, and LinkColor, passed by
    // reference, may become the selection text colour; every later step takes it from here.
    ApplyTextSelectionColors(P, LinkColor);

    std::string Text = FHost.FormattedCellText(P.RealCol, P.Row);
    P.TextKind = GetTextKind(Text, Look().GetEnableHTML());
    // A formula cell shows its base cell's raw text rather than the formatted value, and the kind
    // is taken again, so a formula whose raw text is HTML is drawn as HTML.
    if (P.TextKind == tkFormula) {
        const TStoredCell Base = FHost.BaseCell(P.RealCol, P.Row);
        Text = FHost.RawText(Base.Col, Base.Row);
        P.TextKind = GetTextKind(Text, Look().GetEnableHTML());
    }
    // The packed form carries 16-bit characters through a cell; its bytes are not for showing.
    if (IsPackedWideText(Text))
        Text = UnpackWideTextUtf8(Text);
    bool IsPassword = false;
    FHost.QueryPasswordCell(P.RealCol, P.Row, IsPassword);
    if (IsPassword) {
        // One mask character per code point, not per byte: "héllo" is 6 UTF-8 bytes but gives 5
        // mask characters. The kind becomes plain so masked text is never parsed as HTML or RTF.
        Text = std::string(plat::Utf8ToCodePoints(Text).size(), Look().GetPasswordChar());
        P.TextKind = tkPlain;
    }

    plat::TRect T = P.R;
    // Fixed cells start past the grid line on the left and top, so the text does not overlap the
    // line.
    if (P.Fixed) {
        T.Left += FHost.GridLineWidth();
        T.Top += FHost.GridLineWidth();
    }
    if (P.ScrollOffsetPx <= 0) {
        DrawCellTextIn(P, T, std::move(Text), LinkColor);
        return;
    }
    // Only a scrolled cell pays for a clip.
    const int Saved = Canvas.SaveDC();
    Canvas.IntersectClipRect(P.R);
    // T moves up by the offset while the clip stays at P.R: with an offset of 5, the top 5 pixels
    // of the content are hidden. SaveDC and RestoreDC keep the clip from reaching later cells.
    T.Top -= P.ScrollOffsetPx;
    DrawCellTextIn(P, T, std::move(Text), LinkColor);
    Canvas.RestoreDC(Saved);
}

// Text is taken by value and moved along, so DrawCellText's string reaches DrawPlainText without a
// copy. The glyph, background and frame steps run even when the layout draws no text.
void TCellTextPainter::DrawCellTextIn(TCellPaintContext& P, plat::TRect T, std::string Text, plat::TColor LinkColor)
{
    plat::TCanvas& Canvas = P.Canvas;
    if (P.FilterGlyph)
        DrawFilterGlyph(P, T);
    RestoreDisjunctColors(P, LinkColor);
    DrawCellBackground(P, T);
    DrawSelectionRectangle(P, T);
    if (!P.Layout.TextDrawn)
        return;

    // XYOffset indents the text; the right side shrinks too unless only top-left offsetting is
    // set. With X = 2, both Left and Right move inward by 2.
    if (!Look().GetXYOffsetTopLeftOnly())
        T.Right -= Look().GetXYOffset().X;
    T.Left += Look().GetXYOffset().X;
    T.Top += Look().GetXYOffset().Y;
    const TCellGraphicLayout& Layout = P.Layout;
    // The cell's graphic takes WidthPx or HeightPx beside, above or below the text, so the text
    // rectangle shrinks to leave it free. For example, WidthPx 16 with haBeforeText moves Left
    // right by 16.
    if (Layout.HAlign == haBeforeText)
        T.Left += Layout.WidthPx;
    else if (Layout.HAlign == haAfterText)
        T.Right -= Layout.WidthPx;
    if (Layout.VAlign == vaAboveText)
        T.Top += Layout.HeightPx;
    else if (Layout.VAlign == vaUnderText)
        T.Bottom -= Layout.HeightPx;
    // When the graphic stands left of the text, a left-aligned sort indicator is pushed right by
    // the graphic's width, through the offset DrawPlainText adds.
    const bool ObjectLeftOfText = Layout.HAlign == haLeft ||
                                  (Layout.HAlign == haBeforeText && P.Visual.HAlign == plat::taLeftJustify);
    const int SortObjectOffset = ObjectLeftOfText ? Layout.WidthPx : 0;
    const bool SortGlyph = IsSortGlyphCell(P.RealCol, P.Row);

    switch (P.TextKind) {
    case tkHtml:
        // HTML reserves 18 pixels on the right for a filter glyph and 10 for a sort glyph; the
        // indicator is then drawn at T.Right + 2, inside that reserved strip.
        if (P.FilterGlyph)
            T.Right -= 18;
        T.Left -= 1;
        if (SortGlyph)
            T.Right -= 10;
        {
            // The renderer starts its first line at the top whatever room is left, so a cell
            // lower than its offsets would show it in the row below.
            const int Saved = Canvas.SaveDC();
            Canvas.IntersectClipRect(P.R);
            {
                // A right-to-left grid lays the text out left to right in the mirrored place.
                const plat::TUnmirroredDrawing Unmirrored(Canvas);
                // The renderer's returned width plus 2 becomes the cell's text width in the
                // context.
                P.TextWidthPx = DrawGridHtml(Canvas, Text, Unmirrored.Place(T), HtmlRoles(P, LinkColor)) + 2;
            }
            Canvas.RestoreDC(Saved);
        }
        if (SortGlyph)
            DrawSortIndicator(Canvas, P.RealCol, SortGlyphY(P, T), T.Right + 2);
        break;
    case tkRtf:
        // The pen takes the brush colour. The rectangle is filled except when the cell is
        // selected, the grid is unfocused and the selection colour is clNone; in that one case the
        // existing background stays.
        Canvas.Pen().SetColor(Canvas.Brush().GetColor());
        if (!(P.State.Contains(plat::gdSelected) && !FHost.HasFocus() && Look().GetSelectionColor() == plat::clNone))
            Canvas.FillRect(T);
        DrawRtfText(Canvas, TRtfReader::Read(Text), T);
        // Brush style and font colour go back to solid and black after the RTF drawing.
        Canvas.Brush().SetStyle(plat::bsSolid);
        Canvas.Font().SetColor(plat::clBlack);
        break;
    default:
        DrawPlainText(P, T, std::move(Text), LinkColor, SortObjectOffset, SortGlyph);
        break;
    }
}

// Starts from the host's roles for the displayed column, then overrides the link colour (possibly
// the selection text colour), the cell's top-left corner in canvas coordinates and the EnhTextSize
// flag.
TGridHtmlRoles TCellTextPainter::HtmlRoles(const TCellPaintContext& P, plat::TColor LinkColor)
{
    TGridHtmlRoles roles = FHost.HtmlRoles(P.DisplCol, P.Row);
    roles.LinkColor = LinkColor;
    roles.CellTopLeft = {P.R.Left, P.R.Top};
    roles.EnhTextSize = Look().GetEnhTextSize();
    return roles;
}

void TCellTextPainter::ApplyTextSelectionColors(TCellPaintContext& P, plat::TColor& LinkColor)
{
    const plat::TGridRect Selection = FHost.Selection();
    const int Row = P.Row.Index();
    const int Col = P.DisplCol.Index();
    // With goRowSelect, every scrollable column of a row between the selection's top and bottom
    // counts as selected, even when the state lacks gdSelected. With 10 columns, 1 fixed and 1
    // fixed on the right, that is columns 1 to 8.
    const bool RowSelected = FHost.Options().Contains(plat::goRowSelect) && Row >= Selection.Top &&
                             Row <= Selection.Bottom && Col >= FHost.FixedCols() &&
                             Col < FHost.ColCount() - FHost.FixedRightCols();
    // Fixed cells never take selection colours, and neither do cells that are neither selected nor
    // in a selected row.
    if (!(P.State.Contains(plat::gdSelected) || RowSelected) || P.Fixed)
        return;
    if (Look().GetShowSelection()) {
        // A clNone selection colour or text colour leaves that part of the canvas as the caller
        // set it.
        if (Look().GetSelectionColor() != plat::clNone)
            P.Canvas.Brush().SetColor(Look().GetSelectionColor());
        if (Look().GetSelectionTextColor() != plat::clNone) {
            P.Canvas.Font().SetColor(Look().GetSelectionTextColor());
            LinkColor = Look().GetSelectionTextColor();
        }
    }
    const bool CheckBox = P.Layout.Object && IsCheckBoxKind(P.Layout.Object->GetCellType());
    // The saved brush and font colours come back, with the link colour reset to the URL colour,
    // only while ShowSelection is off and the grid is unfocused or the cell holds a checkbox.
    if ((!FHost.HasFocus() || CheckBox) && !Look().GetShowSelection()) {
        P.Canvas.Brush().SetColor(P.SavedBrushColor);
        P.Canvas.Font().SetColor(P.SavedFontColor);
        LinkColor = Look().GetURLColor();
    }
}

// Cells outside a disjunct row or column selection show their own colours again.
void TCellTextPainter::RestoreDisjunctColors(TCellPaintContext& P, plat::TColor& LinkColor)
{
    // Skipped for fixed cells and while the left mouse button is down (a negative key state).
    if (P.Fixed || plat::GetKeyState(plat::VK_LBUTTON) < 0)
        return;
    if (!OutsideDisjunctPicks(P))
        return;
    LinkColor = Look().GetURLColor();
    plat::TFont& CellFont = P.Canvas.Font();
    // Base colours come from the grid; the owner's QueryCellColor may then change font and brush
    // before the zoom is applied once more.
    P.Canvas.Brush().SetColor(FHost.GridColor());
    CellFont.SetColor(FHost.GridFont().GetColor());
    // The zoom is taken off first so that a font the owner leaves alone does not grow twice.
    CellFont.SetSize(P.FontSizeBeforeZoomPt);
    FHost.QueryCellColor(P.RealCol, P.Row, CellFont, P.Canvas.Brush(), P.State);
    ZoomFont(CellFont, Look().GetZoomFactor());
}

bool TCellTextPainter::OutsideDisjunctPicks(const TCellPaintContext& P) const
{
    const TMouseActions& Mouse = FSettings.MouseActions;
    // Either condition is enough: disjunct row mode with the row not picked, or disjunct column
    // mode with the column not picked.
    return (Mouse.GetDisjunctRowSelect() && !FSettings.RowPicked(FHost, P.Row)) ||
           (Mouse.GetDisjunctColSelect() && !FSettings.ColPicks.IsSelected(P.DisplCol));
}

void TCellTextPainter::DrawFilterGlyph(TCellPaintContext& P, const plat::TRect& T)
{
    // A column with an active filter shows the active glyph. An empty bitmap falls back to the
    // drawn funnel on the fixed colour, placed at P.R's right edge and T's top.
    const plat::TBitmap& Glyph = FSettings.Filter.HasFilter(P.RealCol.Index()) ? FSettings.FilterDropDown.GlyphActive()
                                                                       : FSettings.FilterDropDown.Glyph();
    const int X = P.R.Right - FilterGlyphWidthPx;
    if (Glyph.GetEmpty())
        DrawDefaultFilterGlyph(P.Canvas, X, T.Top, FHost.FixedColor());
    else
        DrawBitmapAutoTransparent(P.Canvas, X, T.Top, Glyph);
}

void TCellTextPainter::DrawCellBackground(TCellPaintContext& P, const plat::TRect& T)
{
    const TBackGround& Back = FSettings.BackGround;
    // bcNormal paints only scrollable cells and bcFixed only fixed cells; any other value paints
    // both.
    const bool ClassMatches = P.State.Contains(plat::gdFixed) ? Back.GetCells() != bcNormal
                                                              : Back.GetCells() != bcFixed;
    if (!ClassMatches)
        return;
    const bool Selected = P.State.Contains(plat::gdSelected);
    const int LineWidth = FHost.GridLineWidth();
    const TCellProperties* Record = FHost.CellRecord(P.RealCol, P.Row);
    const bool OwnColor = Record && Record->GetBrushColor() != plat::clNone;
    // The background mode stays transparent for later drawing on this canvas.
    P.Canvas.SetBkMode(plat::TRANSPARENT);
    // The picture is drawn only when one is set, the cell has no brush colour of its own, and the
    // cell is not shown as selected. The rectangle moves by 1 - LineWidth: no shift for a 1-pixel
    // line, one pixel left and up for a 2-pixel line.
    if (!Back.Bitmap().GetEmpty() && !OwnColor && !(Look().GetShowSelection() && Selected)) {
        const plat::TRect B = plat::MovedRect(T, 1 - LineWidth, 1 - LineWidth);
        if (Back.GetDisplay() == bdTile)
            DrawCellTiles(P, B);
        else
            DrawCellPicture(P.Canvas, B);
    }
    const bool GradientDisplay = Back.GetDisplay() == bdGradientHorz || Back.GetDisplay() == bdGradientVert;
    const bool GradientKind = P.Layout.Object && TakesBackgroundGradient(P.Layout.Object->GetCellType());
    const bool Focus = P.State.Contains(plat::gdFocused);
    // A cell counts as painted selected when it is selected without focus, or focused while
    // goDrawFocusSelected is on.
    const bool PaintedSelected = (Selected && !Focus) || (Focus && FHost.Options().Contains(plat::goDrawFocusSelected));
    // Cells with a colour of their own skip the gradient unless their kind takes it anyway;
    // painted-selected cells skip it while ShowSelection is on.
    if (GradientDisplay && (!OwnColor || GradientKind) && (!PaintedSelected || !Look().GetShowSelection()))
        DrawCellGradient(P.Canvas, {T.Left - 1, T.Top - LineWidth, T.Right, T.Bottom + LineWidth - 1});
}

// The part of the picture under B, the picture standing at (BackGround.Left, BackGround.Top).
void TCellTextPainter::DrawCellPicture(plat::TCanvas& Canvas, const plat::TRect& B)
{
    plat::TBitmap& Picture = FSettings.BackGround.Bitmap();
    const int Left = FSettings.BackGround.GetLeft();
    const int Top = FSettings.BackGround.GetTop();
    // Dest is B cut to the picture's place, and the source is Dest moved back by (Left, Top). With
    // Left = 100 and B.Left = 120, copying starts at picture x 20.
    const plat::TRect Dest = plat::IntersectedRect(B, plat::Bounds(Left, Top, Picture.GetWidth(), Picture.GetHeight()));
    if (Dest.IsEmpty())
        return;
    Canvas.CopyRect(Dest, Picture.Canvas(), plat::MovedRect(Dest, -Left, -Top));
}

// Tiles continue from cell to cell: the offset into the picture is the pixel distance from the
// tiling's first cell, taken from the grid's position sums rather than a walk over the lines.
void TCellTextPainter::DrawCellTiles(TCellPaintContext& P, const plat::TRect& B)
{
    plat::TBitmap& Picture = FSettings.BackGround.Bitmap();
    const int WidthPx = Picture.GetWidth();
    const int HeightPx = Picture.GetHeight();
    // Any Cells setting other than bcNormal tiles from cell 0; bcNormal tiles from the first
    // scrollable cell.
    const bool FromFirst = FSettings.BackGround.GetCells() != bcNormal;
    const TShownCol OriginCol(FromFirst ? 0 : FHost.FixedCols());
    const TShownRow OriginRow(FromFirst ? 0 : FHost.FixedRows());
    // Always a non-negative remainder, worked in 64 bits: a distance of -5 with a size of 32 gives
    // (-5 + 32) % 32 = 27.
    const auto Offset = [](std::int64_t DistancePx, int SizePx) {
        return static_cast<int>(((DistancePx % SizePx) + SizePx) % SizePx);
    };
    const int FirstX = Offset(FHost.ColPosition(P.DisplCol) - FHost.ColPosition(OriginCol), WidthPx);
    const int FirstY = Offset(FHost.RowPosition(P.Row) - FHost.RowPosition(OriginRow), HeightPx);
    int SourceY = FirstY;
    // Only the first tile in each direction starts part-way into the picture; later ones start at
    // 0. Rows and columns begin one pixel before B, so the span is B's size plus 1. Width 32,
    // FirstX 27 and a 40-pixel B give copies of 5, 32 and 4.
    for (int Y = B.Top - 1; Y < B.Bottom;) {
        const int TileHeight = std::min(HeightPx - SourceY, B.Bottom - Y);
        int SourceX = FirstX;
        for (int X = B.Left - 1; X < B.Right;) {
            const int TileWidth = std::min(WidthPx - SourceX, B.Right - X);
            P.Canvas.CopyRect(plat::Bounds(X, Y, TileWidth, TileHeight), Picture.Canvas(),
                              plat::Bounds(SourceX, SourceY, TileWidth, TileHeight));
            X += TileWidth;
            SourceX = 0;
        }
        Y += TileHeight;
        SourceY = 0;
    }
}

// One gradient across the whole control: each cell takes the stretch of it under B.
void TCellTextPainter::DrawCellGradient(plat::TCanvas& Canvas, const plat::TRect& B)
{
    const bool Horizontal = FSettings.BackGround.GetDisplay() == bdGradientHorz;
    const int ExtentPx = Horizontal ? FHost.ClientWidth() : FHost.ClientHeight();
    const plat::TColor From = FSettings.BackGround.GetColor();
    const plat::TColor To = FSettings.BackGround.GetColorTo();
    // Both ends are interpolated against the client width or height from 0, so neighbouring cells
    // meet at the same colour and the whole control reads as one gradient.
    const plat::TColor Near = GradientColorAt(From, To, 0, Horizontal ? B.Left : B.Top, ExtentPx);
    const plat::TColor Far = GradientColorAt(From, To, 0, Horizontal ? B.Right : B.Bottom, ExtentPx);
    Canvas.Brush().SetColor(Far);
    Canvas.Pen().SetColor(Far);
    DrawDropDownGradient(Canvas, Near, Far, Horizontal, B, 128);
}

// A merged block paints as its first shown cell: the frame goes round that cell, whichever cell
// of the block the selection names.
void TCellTextPainter::DrawSelectionRectangle(TCellPaintContext& P, const plat::TRect& T)
{
    plat::TGridRect Selection = FHost.Selection();
    const int Col = P.DisplCol.Index();
    const int Row = P.Row.Index();
    // Nothing is drawn unless the rectangle option is on, the cell is not fixed and the selection
    // contains it. Only edges on the selection's border are drawn, so neighbouring cells join into
    // one frame.
    if (!Look().GetSelectionRectangle() || P.Fixed || !Selection.Contains(Col, Row))
        return;
    if (FHost.IsMergedCell(P.RealCol, P.Row)) {
        const plat::TGridRect Block = FHost.ShownBlock(TShownCol(Selection.Left), TShownRow(Selection.Top));
        Selection = {Block.Left, Block.Top, Block.Left, Block.Top};
    }
    plat::TCanvas& Canvas = P.Canvas;
    const int G = FHost.GridLineWidth();
    const bool RightCol = Col == Selection.Right;
    // In the rightmost column the horizontal edges end one pixel short, at the x where that
    // column's vertical edge is drawn.
    const int EndX = RightCol ? T.Right - 1 : T.Right;
    Canvas.Pen().SetColor(Look().GetSelectionRectangleColor());
    // The pen is 2 pixels wide for the frame and goes back to 1 at the end.
    Canvas.Pen().SetWidth(2);
    const auto Line = [&Canvas](int X1, int Y1, int X2, int Y2) {
        Canvas.MoveTo(X1, Y1);
        Canvas.LineTo(X2, Y2);
    };
    if (Col == Selection.Left)
        Line(T.Left - G + 1, T.Bottom, T.Left - G + 1, T.Top - G);
    if (RightCol)
        Line(T.Right - 1, T.Bottom, T.Right - 1, T.Top - G);
    if (Row == Selection.Top)
        Line(T.Left - G, T.Top - G + 1, EndX, T.Top - G + 1);
    if (Row == Selection.Bottom)
        Line(T.Left - G, T.Bottom, EndX, T.Bottom);
    // A resizer square sits at the selection's bottom-right corner, from 4 pixels inside T out to
    // the cell rectangle's corner; the brush colour is restored afterwards.
    if (Look().GetSelectionResizer() && RightCol && Row == Selection.Bottom) {
        const plat::TColor Brush = Canvas.Brush().GetColor();
        const plat::TRect Cell = FHost.CellRect(P.DisplCol, P.Row);
        Canvas.Brush().SetColor(Look().GetSelectionRectangleColor());
        Canvas.FillRect({T.Right - 4, T.Bottom - 4, Cell.Right, Cell.Bottom});
        Canvas.Brush().SetColor(Brush);
    }
    Canvas.Pen().SetWidth(1);
}

void TCellTextPainter::DrawPlainText(TCellPaintContext& P, plat::TRect T, std::string Text, plat::TColor LinkColor,
                                     int SortObjectOffset, bool SortGlyph)
{
    plat::TCanvas& Canvas = P.Canvas;
    const TSortSettings& Sort = FSettings.Sort;
    const plat::TAlignment HAlign = P.Visual.HAlign;
    // Centred text in the sort column of the sort row moves right by 10 pixels, to leave the room
    // where the centred indicator is drawn at T.Left + 8.
    if (HAlign == plat::taCenter && P.Row == TShownRow(Sort.GetRow()) && Sort.GetShow() &&
        P.RealCol == TRealCol(Sort.GetColumn()))
        T.Left += 10;

    const plat::TFontStyles Style = Canvas.Font().GetStyle();
    const TStoredCell Base = FHost.BaseCell(P.RealCol, P.Row);
    // The link test reads the base cell's raw text, while only the shown text loses its protocol.
    // The font style is saved first and put back at the end.
    const bool Link = Look().GetURLShow() && IsURL(FHost.RawText(Base.Col, Base.Row));
    if (Link) {
        if (!Look().GetURLFull())
            StripURLProtocol(Text);
        Canvas.Font().SetStyle(plat::TFontStyles(Style).Include(plat::fsUnderline));
        Canvas.Font().SetColor(LinkColor);
    }

    const std::size_t LineEnd = Text.find_first_of("\r\n");
    const bool Wrap = P.Visual.WordWrap;
    unsigned LineFlag = plat::DT_EDITCONTROL;
    // Text stays on one line unless multiline cells are on and it contains a line break, or it
    // wraps. A single line is cut at the first CR or LF, so "a\r\nb" shows "a"; an ellipsis is
    // added when EnhTextSize is on.
    if (!((Look().GetMultilinecells() && LineEnd != std::string::npos) || Wrap)) {
        if (LineEnd != std::string::npos)
            Text.erase(LineEnd);
        LineFlag = plat::DT_SINGLELINE | (Look().GetEnhTextSize() ? plat::DT_END_ELLIPSIS : 0u);
    }
    if (Wrap && !Look().GetMultilinecells() && Look().GetEnhTextSize())
        LineFlag |= plat::DT_END_ELLIPSIS;
    // The outline's room cuts texts of column 0 that fit the cell without it, row numbers above
    // all: one that lost its last digits, broken off or clipped, would read as another number.
    if (P.Layout.OutlineRoom)
        LineFlag |= plat::DT_END_ELLIPSIS;
    const unsigned VFlag = P.Visual.VAlign == vtaCenter   ? plat::DT_VCENTER
                           : P.Visual.VAlign == vtaBottom ? plat::DT_BOTTOM
                                                          : 0u;
    const unsigned HFlag = HAlign == plat::taRightJustify ? plat::DT_RIGHT
                           : HAlign == plat::taCenter     ? plat::DT_CENTER
                                                          : 0u;
    // DT_NOPREFIX keeps "&" literal and DT_EXPANDTABS expands tabs. Wrapping or multiline cells
    // add word breaking; otherwise the text is single-line.
    const unsigned Format = VFlag | LineFlag | plat::DT_NOPREFIX | plat::DT_EXPANDTABS | HFlag |
                            (Wrap || Look().GetMultilinecells() ? plat::DT_EDITCONTROL | plat::DT_WORDBREAK
                                                                : plat::DT_SINGLELINE);

    Canvas.SetBkMode(plat::TRANSPARENT);
    if (P.FilterGlyph)
        T.Right -= FilterGlyphWidthPx;
    // Width is measured with DT_CALCRECT only when the cell has a graphic and the text is not
    // empty; otherwise TextWidthPx keeps its earlier value. "hg" gives a height that covers
    // ascenders and descenders.
    if (P.Layout.Object && !Text.empty()) {
        plat::TRect Measured = T;
        Canvas.DrawText(Text, Measured, Format | plat::DT_CALCRECT);
        P.TextWidthPx = Measured.Width() + 2;
    }
    P.TextHeightPx = Canvas.TextHeight("hg");
    {
        // The waves run below the line: in a short cell they would reach the next row.
        const TCellGraphic* Marker = P.Layout.Object;
        // Error marks apply only to empty and value kinds with a positive marker length; only then
        // is the clip taken, and Saved is otherwise 0 and unused.
        const bool Marked = Marker && (Marker->GetCellType() == ctEmpty || Marker->GetCellType() == ctValue) &&
                            Marker->GetMarkerLen() > 0;
        const int Saved = Marked ? Canvas.SaveDC() : 0;
        if (Marked)
            Canvas.IntersectClipRect(P.R);
        // A right-to-left grid writes its text unmirrored in the mirrored place, from the right.
        const plat::TUnmirroredDrawing Unmirrored(Canvas);
        plat::TRect Shown = Unmirrored.Place(T);
        Canvas.DrawText(Text, Shown, Unmirrored.TextFormat(Format) | ReadingFormat());
        if (Marked) {
            DrawErrorMarks(Canvas, Text, Marker->GetMarkerLen(), Marker->GetMarkerFrom(), P.TextHeightPx, Shown);
            Canvas.RestoreDC(Saved);
        }
    }

    if (SortGlyph) {
        T = P.R;
        if (P.FilterGlyph)
            T.Right -= FilterGlyphWidthPx;
        // K is the text width, capped at the cell width less 16 and never below 0. In a 100-pixel
        // cell, 120-pixel text gives K = 84, and a left-aligned indicator sits at Left + 84 +
        // offset + 10.
        const int K = std::max(0, std::min(Canvas.TextWidth(Text), T.Width() - 16));
        const int X = HAlign == plat::taRightJustify ? T.Right - K - 10
                      : HAlign == plat::taCenter     ? T.Left + 8
                                                     : T.Left + K + SortObjectOffset + 10;
        DrawSortIndicator(Canvas, P.RealCol, SortGlyphY(P, T), X);
    }
    if (Link)
        Canvas.Font().SetStyle(Style);
}

int TCellTextPainter::SortGlyphY(const TCellPaintContext& P, const plat::TRect& T) const
{
    // The indicator's centre: the middle of T, 8 pixels above the bottom, or 8 pixels below the
    // top. With Top 20 and Bottom 40, centring gives 30.
    switch (P.Visual.VAlign) {
    case vtaCenter:
        return T.Top + (T.Bottom - T.Top) / 2;
    case vtaBottom:
        return T.Bottom - 8;
    default:
        return T.Top + 8;
    }
}

// A merged block counts with its last row.
bool TCellTextPainter::IsSortIndicatorCell(TRealCol ACol, TShownRow ARow)
{
    const TSortSettings& Sort = FSettings.Sort;
    const TStoredCell Base = FHost.BaseCell(ACol, ARow);
    // The span's Y counts the block's extra rows, so a base row 2 with Y = 1 counts as row 3.
    const TShownRow LastRow = Base.Row + FHost.CellSpan(Base.Col, Base.Row).Y;
    // The sort row needs at least two rows below the fixed ones before an indicator shows.
    return LastRow == TShownRow(Sort.GetRow()) && Sort.GetShow() && FHost.RowCount() > FHost.FixedRows() + 1;
}

bool TCellTextPainter::IsSortGlyphCell(TRealCol ACol, TShownRow ARow)
{
    const TSortSettings& Sort = FSettings.Sort;
    // A grid without fixed rows never shows sort glyphs.
    if (FHost.FixedRows() == 0 || !IsSortIndicatorCell(ACol, ARow))
        return false;
    // Position is the column's place in the multi-sort list, negative when it is absent; the
    // column must be the sort column or appear in that list.
    const int Position = FSettings.SortIndexes.FindIndex(ACol.Index());
    if (ACol != TRealCol(Sort.GetColumn()) && Position < 0)
        return false;
    // Fixed columns carry a glyph only when the sort settings allow fixed columns.
    if (FHost.ToShown(ACol).Index() < FHost.FixedCols() && !Sort.GetFixedCols())
        return false;
    // The first sort column, or a column not in the list, always qualifies; later positions
    // qualify only when indexes are shown.
    return Position < 1 || Sort.GetIndexShow();
}

unsigned TCellTextPainter::ReadingFormat() const
{
    // Right-to-left grids read their text right to left.
    return FHost.UseRightToLeftAlignment() ? plat::DT_RTLREADING : 0u;
}

void TCellTextPainter::DrawSortIndicator(plat::TCanvas& Canvas, TRealCol ACol, int Y, int AX)
{
    // A right-to-left grid shows the indicator at its mirrored place, lit and numbered as it
    // is left to right: the shapes about their mirrored centre, glyphs and numbers in their
    // mirrored boxes.
    const plat::TUnmirroredDrawing Unmirrored(Canvas);
    // X is the mirrored centre for the drawn shapes. The Glyph and Number helpers mirror their
    // whole box instead, and Number's box is one pixel high because only its horizontal place is
    // used.
    const int X = Unmirrored.PlaceX(AX);
    const auto Glyph = [&](int Left, int Top, const plat::TBitmap& Picture) {
        const plat::TRect At = Unmirrored.Place(plat::Bounds(Left, Top, Picture.GetWidth(), Picture.GetHeight()));
        DrawBitmapAutoTransparent(Canvas, At.Left, At.Top, Picture);
    };
    const auto Number = [&](int Left, int Top, const std::string& Text) {
        Canvas.TextOut(Unmirrored.Place(plat::Bounds(Left, Top, Canvas.TextWidth(Text), 1)).Left, Top, Text);
    };
    const TSortSettings& Sort = FSettings.Sort;
    const int Position = FSettings.SortIndexes.FindIndex(ACol.Index());
    // Numbered mode shows position + 1 in a 6-point black font. A negative stored value takes the
    // up glyph or a downward-pointing triangle; any other value takes the down glyph or an upward
    // one. Glyphs are used only when both pictures are set.
    if (Sort.GetIndexShow() && Position >= 0) {
        Canvas.Brush().SetColor(Sort.GetIndexColor());
        Canvas.SetBkMode(plat::TRANSPARENT);
        Canvas.Font().SetColor(plat::clBlack);
        Canvas.Font().SetSize(6);
        const bool Glyphs = !Sort.IndexUpGlyph().GetEmpty() && !Sort.IndexDownGlyph().GetEmpty();
        const std::string Text = std::to_string(Position + 1);
        if (FSettings.SortIndexes.GetValue(Position) < 0) {
            if (Glyphs)
                Glyph(AX - 7, Y - 7, Sort.IndexUpGlyph());
            else
                Canvas.Polygon({{X - 7, Y - 5}, {X + 7, Y - 5}, {X, Y + 8}});
            Number(AX - 2, Y - 4, Text);
        } else {
            if (Glyphs)
                Glyph(AX - 7, Y - 7, Sort.IndexDownGlyph());
            else
                Canvas.Polygon({{X - 6, Y + 8}, {X + 6, Y + 8}, {X, Y - 4}});
            Number(AX - 2, Y - 2, Text);
        }
        return;
    }
    // Without numbering, both pictures must be set for glyphs to be used; otherwise the code draws
    // a bevelled triangle from white and grey lines.
    const bool Glyphs = !Sort.UpGlyph().GetEmpty() && !Sort.DownGlyph().GetEmpty();
    const auto Line = [&Canvas](plat::TColor Color, int ToX, int ToY) {
        Canvas.Pen().SetColor(Color);
        Canvas.LineTo(ToX, ToY);
    };
    const plat::TColor Grey = 0x808080;
    // Descending draws an apex at Y + 4 below a grey top edge; other directions draw an apex at Y
    // - 4 above a white base. The pen goes back to black afterwards.
    if (Sort.GetDirection() == sdDescending) {
        if (Glyphs) {
            Glyph(AX - 4, Y - 4, Sort.DownGlyph());
        } else {
            Canvas.MoveTo(X + 4, Y - 4);
            Line(plat::clWhite, X, Y + 4);
            Line(Grey, X - 4, Y - 4);
            Line(Grey, X + 4, Y - 4);
        }
    } else if (Glyphs) {
        Glyph(AX - 4, Y - 4, Sort.UpGlyph());
    } else {
        Canvas.MoveTo(X - 4, Y + 4);
        Line(plat::clWhite, X + 4, Y + 4);
        Line(plat::clWhite, X, Y - 4);
        Line(Grey, X - 4, Y + 4);
    }
    Canvas.Pen().SetColor(plat::clBlack);
}

}  // namespace skelda::grid
