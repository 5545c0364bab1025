/*
 * Paints the content of one string-grid cell by running a fixed sequence of steps over one shared
 * TCellPaintContext, whose working rectangle R the steps narrow, widen and shift as they go, and
 * later steps see those changes. DrawCellContent fills the context, lets the host's
 * VisualProperties set the canvas font and brush, then runs the fixed-cell, indicator, marker,
 * button, text, border, edge, tree, object, owner and focus steps in turn. Text goes to
 * TCellTextPainter and cell objects to TCellObjectPainter. The painter also keeps the hovered
 * fixed cell and the filter-glyph row set by mouse handling, and repaints what a change of either
 * touches.
 */
#include "grid/painting/TCellPainter.h"

#include "foundation/ColorTones.h"
#include "foundation/drawing/CellButtonDrawing.h"
#include "foundation/drawing/ColorRoutines.h"
#include "foundation/drawing/DrawingBasics.h"
#include "foundation/drawing/GradientDrawing.h"
#include "foundation/drawing/TransparentBitmaps.h"
#include "grid/painting/TCellLook.h"
#include "grid/painting/TCellPaintContext.h"
#include "grid/painting/TCellPainterHost.h"
#include "grid/painting/TreeLines.h"
#include "grid/painting/ZoomedFont.h"
#include "grid/settings/TCellNode.h"
#include "grid/painting/TGridLookSettings.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TShowModified.h"
#include "grid/settings/TSortSettings.h"
#include "platform/core/ChangeValue.h"
#include "platform/core/RectOps.h"
#include "platform/graphics/ScrollBarFace.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TBrush.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TFont.h"
#include "platform/graphics/TPen.h"

#include <algorithm>
#include <utility>

namespace skelda::grid {

using namespace foundation;

namespace {

// Width each always-visible editor button takes off the content's right edge, and the width of a
// hovered header's drop-down part.
constexpr int InCellButtonWidthPx = 16;
// Widest in-cell scroll bar; a cell narrower than this gets a bar exactly as wide as the cell.
constexpr int InCellScrollBarWidthPx = 17;

}  // namespace

// FObjects is handed FText, which is declared before it and so is already constructed; the member
// order in the header must keep that.
TCellPainter::TCellPainter(TCellPainterHost& AHost, const TCellPaintSettings& ASettings, TCellLook& ALook)
    : FHost(AHost)
    , FSettings(ASettings)
    , FCellLook(ALook)
    , FText(AHost, ASettings)
    , FObjects(AHost, ASettings, FText)
    , FMeasure(AHost, ASettings)
{
}

void TCellPainter::SetFilterDropDownRow(TShownRow Value)
{
    // Only fixed rows can carry filter glyphs; a row outside 0..FixedRows-1 is ignored and the old
    // row stays.
    if (Value.Index() < 0 || Value.Index() >= FHost.FixedRows())
        return;
    // The whole grid is repainted only when ChangeValue reports that the stored row changed.
    if (plat::ChangeValue(FFilterDropDownRow, Value))
        FHost.RepaintGrid();
}

void TCellPainter::SetFixedCellHover(const TFixedCellHover& Value)
{
    // Setting an equal hover repaints nothing.
    if (Value == FFixedCellHover)
        return;
    // Both the old and the new hover are repainted, so the cell that loses the highlight and the
    // one that gains it are both redrawn; moving from (2,0) to (3,0) repaints both cells.
    const TFixedCellHover Old = std::exchange(FFixedCellHover, Value);
    for (const TFixedCellHover& Hover : {Old, Value}) {
        // A negative Col or Row means no hovered cell; a MovingCol of 0 or more repaints its whole
        // shown column, because IsHoveredFixedCell matches every row of a moving column.
        if (Hover.Col >= 0 && Hover.Row >= 0)
            FHost.RepaintCell(TShownCol(Hover.Col), TShownRow(Hover.Row));
        if (Hover.MovingCol >= 0)
            FHost.RepaintCol(TShownCol(Hover.MovingCol));
    }
}

bool TCellPainter::IsHoverFixedCell(TShownCol ACol, TShownRow ARow) const
{
    // Negative indices count as neither fixed column nor fixed row.
    const bool InFixedCols = ACol.Index() >= 0 && ACol.Index() < FHost.FixedCols();
    const bool InFixedRows = ARow.Index() >= 0 && ARow.Index() < FHost.FixedRows();
    // With hfFixedRows and FixedRows 1, the cell at row 0 may light up but a fixed-column cell at
    // row 3 may not; an unknown setting lights nothing.
    switch (Look().GetHoverFixedCells()) {
    case hfAll:
        return InFixedCols || InFixedRows;
    case hfFixedColumns:
        return InFixedCols;
    case hfFixedRows:
        return InFixedRows;
    default:
        return false;
    }
}

// ---- The content painter ------------------------------------------------------------------

void TCellPainter::DrawCellContent(plat::TCanvas& Canvas, TShownCol ACol, TShownRow ARow, const plat::TRect& ARect,
                                   plat::TGridDrawState AState)
{
    TCellPaintContext P(Canvas);
    P.DisplCol = ACol;
    // Records and owner events use the real column, while geometry, hover and focus tests use the
    // shown column kept in DisplCol.
    P.RealCol = FHost.ToReal(ACol);
    P.Row = ARow;
    P.State = AState;
    P.R = ARect;
    // The filter row is one of the fixed rows.
    if (ARow == FFilterDropDownRow && ARow.Index() < FHost.FixedRows())
        P.FilterGlyph = FHost.FilterItems(P.RealCol);

    // The layout is read first because the in-cell scroll bar needs it and trims R before any look
    // is computed.
    P.Layout = FCellLook.GetCellGraphicLayout(P.RealCol, ARow);
    PaintInCellScrollBar(P);

    // VisualProperties sets the canvas font and brush directly; later steps read these colours
    // back from the canvas.
    FHost.VisualProperties(ACol, ARow, P.Visual, Canvas.Font(), Canvas.Brush(), false, false, P.State);
    // Disabled-row greying applies only below the fixed rows and overrides the font colour
    // VisualProperties gave.
    if (ARow.Index() >= FHost.FixedRows() && FHost.RowDisabled(ARow))
        Canvas.Font().SetColor(Look().GetDisabledFontColor());
    // An unfocused grid with no SelectionColor paints a selected cell in the system highlight
    // colour.
    if (P.State.Contains(plat::gdSelected) && !FHost.HasFocus() && Look().GetSelectionColor() == plat::clNone)
        Canvas.Brush().SetColor(plat::clHighlight);
    // Recorded before zooming, so a font the owner sets again can start from the unzoomed size.
    P.FontSizeBeforeZoomPt = Canvas.Font().GetSize();
    ZoomFont(Canvas.Font(), Look().GetZoomFactor());
    // Saved after the overrides and the zoom; they are put back once the text step has run,
    // whatever it changed.
    P.SavedBrushColor = Canvas.Brush().GetColor();
    P.SavedFontColor = Canvas.Font().GetColor();
    // A cell is fixed when the host says so (footer, right fixed column, owner) or when it lies in
    // the fixed columns or rows.
    P.Fixed =
        FHost.IsFixedCell(P.RealCol, ARow) || ACol.Index() < FHost.FixedCols() || ARow.Index() < FHost.FixedRows();

    if (P.Fixed && IsGradientLook())
        PaintFixedGradient(P);
    // The indicator moves R.Left only when it draws; comparing before and after tells whether its
    // width must be given back after the borders.
    const int LeftBeforeIndicator = P.R.Left;
    PaintRowIndicator(P);
    const bool IndicatorShown = P.R.Left != LeftBeforeIndicator;
    if (P.Fixed && Look().GetLook() == glListView && !Look().GetFlat())
        PaintListViewHeader(P);
    PaintModifiedMarker(P);
    FHost.CustomCellBackground(Canvas, P.RealCol, ARow, P.State, P.R);

    // Editor buttons narrow R.Right; the width is restored after the text so the borders span the
    // whole cell.
    const int RightBeforeButtons = P.R.Right;
    if (!P.Fixed)
        PaintEditorButtons(P);

    // Background interfaced objects paint before the text so that the text lands on top of them.
    FObjects.PaintBackground(P);
    // With NoDefaultDraw and a cell draw event assigned the owner draws the text; with
    // NoImageAndText a cell that has an object shows only that object.
    const bool OwnerDrawsText = Look().GetNoDefaultDraw() && FHost.HasCellDrawEvents();
    if (!(P.Layout.Object && Look().GetNoImageAndText()) && !OwnerDrawsText)
        FText.DrawCellText(P);

    P.R.Right = RightBeforeButtons;
    Canvas.Brush().SetColor(P.SavedBrushColor);
    Canvas.Font().SetColor(P.SavedFontColor);
    // Grown by one pixel on each side, so borders, edges and the object cover the cell's grid
    // lines.
    P.R = plat::InflatedRect(P.R, 1, 1);
    DrawCellBorders(P);
    // With a 10-pixel indicator on a cell whose Left is 0, R.Left goes 0, then 12 after the
    // indicator, 11 after growing, and 1 here.
    if (IndicatorShown)
        P.R.Left -= Look().RowIndicator().GetWidth();

    if (P.Fixed)
        PaintFixedEdges(P);
    // Tree lines are drawn only in real column 0 below the fixed rows, and only while ShowTree is
    // set and the grid has nodes.
    if (P.RealCol == TRealCol(0) && ARow.Index() >= FHost.FixedRows() && FHost.CellNode().GetShowTree() &&
        FHost.HasNodes())
        DrawTreeLines(P, FHost);
    if (P.Layout.Object)
        FObjects.DrawCellGraphic(P);

    // Shifted one pixel right and down and trimmed by the line width; R (-1,-1,101,21) with line
    // width 1 gives (0,0,101,21).
    const plat::TRect Owner{P.R.Left + 1, P.R.Top + 1, P.R.Right + 1 - FHost.GridLineWidth(),
                            P.R.Bottom + 1 - FHost.GridLineWidth()};
    // The owner's drawing runs after everything else the painter draws, and the focus rectangle
    // after it so it stays visible.
    FHost.OwnerDrawCell(P.RealCol, ARow, Owner, P.State);
    FHost.CustomCellDraw(Canvas, P.RealCol, ARow, P.State, P.R);
    PaintFocusRect(P);
}

// A picture of a scroll bar at the cell's right edge; the text scrolls by its position. The
// grid's scroll-bar control is never moved for it.
void TCellPainter::PaintInCellScrollBar(TCellPaintContext& P)
{
    const TCellGraphic* Object = P.Layout.Object;
    // Only a ctScrollbar object draws a bar here; any other object is left to the later steps.
    if (!Object || Object->GetCellType() != ctScrollbar)
        return;
    // A cell narrower than a bar gets a narrower bar rather than one reaching into its neighbour.
    const plat::TRect Bar{std::max(P.R.Left, P.R.Right - InCellScrollBarWidthPx), P.R.Top, P.R.Right, P.R.Bottom};
    plat::DrawScrollBarFace(P.Canvas, Bar, true, 0, Object->GetCellErrFrom(), Object->GetCellIndex(),
                            Object->GetCellAngle(), true);
    // The content ends where the bar begins, so the text is not drawn under it.
    P.R.Right = Bar.Left;
    // The object's CellIndex is both passed to the bar face and kept as the offset the text step
    // moves up by.
    P.ScrollOffsetPx = Object->GetCellIndex();
}

bool TCellPainter::IsGradientLook() const
{
    const TGridLook GridLook = Look().GetLook();
    // Only these looks paint fixed cells with a gradient; the others keep the background drawn
    // before.
    return GridLook == glZOR || GridLook == glXP || GridLook == glVista || GridLook == glWin7 ||
           GridLook == glOffice2007;
}

bool TCellPainter::IsActiveHeaderCell(TShownCol ACol, TShownRow ARow) const
{
    // The active header is the last fixed column on the current row or the last fixed row on the
    // current column; with FixedCols 1 and current row 5, cell (0,5) is active.
    return (FHost.FixedCols() > 0 && ARow == FHost.CurrentRow() && ACol.Index() == FHost.FixedCols() - 1) ||
           (FHost.FixedRows() > 0 && ACol == FHost.CurrentCol() && ARow.Index() == FHost.FixedRows() - 1);
}

bool TCellPainter::IsHoveredFixedCell(const TCellPaintContext& P) const
{
    const TFixedCellHover& Hover = FFixedCellHover;
    // While a column is being moved, every row of that shown column counts as hovered.
    if (Hover.MovingCol >= 0)
        return TShownCol(Hover.MovingCol) == P.DisplCol;
    return TShownCol(Hover.Col) == P.DisplCol && TShownRow(Hover.Row) == P.Row;
}

void TCellPainter::PaintFixedGradient(TCellPaintContext& P)
{
    // Hover highlighting is off at design time; a hovered cell takes precedence over the
    // active-header, sort and plain gradients.
    const bool Hovered = IsHoverFixedCell(P.DisplCol, P.Row) && IsHoveredFixedCell(P) && !FHost.IsDesigning();
    if (Hovered) {
        PaintHoveredFixedCell(P);
        return;
    }
    if (Look().GetActiveCellShow() && IsActiveHeaderCell(P.DisplCol, P.Row)) {
        DrawMirroredGradient(P.Canvas, P.R, Look().GetActiveCellColor(), true, false, plat::clNone, true, plat::clNone,
                             plat::clNone, Look().GetActiveCellColorTo());
        return;
    }
    const TSortSettings& Sort = FSettings.Sort;
    // The sort header is the last fixed row's cell of the sorted real column, only with a header
    // colour set, and in a fixed column only when the sort settings allow fixed columns.
    const bool SortHeader = Sort.GetColumn() != -1 && Sort.GetHeaderColor() != plat::clNone &&
                            P.RealCol == TRealCol(Sort.GetColumn()) && P.Row.Index() == FHost.FixedRows() - 1 &&
                            (P.DisplCol.Index() >= FHost.FixedCols() || Sort.GetFixedCols());
    if (SortHeader) {
        DrawMirroredGradient(P.Canvas, P.R, Sort.GetHeaderColor(), true, false, plat::clNone, true,
                             Sort.GetHeaderMirrorColorTo(), Sort.GetHeaderMirrorColor(), Sort.GetHeaderColorTo());
        return;
    }
    // A flat grid gets no plain gradient and keeps the background already drawn.
    if (!Look().GetFlat()) {
        const bool Vista = Look().GetLook() == glVista;
        DrawMirroredGradient(P.Canvas, P.R, P.Canvas.Brush().GetColor(), true, Vista,
                             Vista ? plat::clWhite : plat::clNone, true, P.Visual.MirrorColorTo, P.Visual.MirrorColor,
                             P.Visual.ColorTo);
    }
}

void TCellPainter::PaintHoveredFixedCell(TCellPaintContext& P)
{
    const TControlLook& Look = FSettings.ControlLook;
    const TFixedCellHover& Hover = FFixedCellHover;
    const auto Face = [&](const plat::TRect& Rect, bool Down) {
        if (Down)
            DrawMirroredGradient(P.Canvas, Rect, Look.GetFixedGradientDownFrom(), true, false,
                                 Look.GetFixedGradientDownBorder(), true, Look.GetFixedGradientDownMirrorTo(),
                                 Look.GetFixedGradientDownMirrorFrom(), Look.GetFixedGradientDownTo());
        else
            DrawMirroredGradient(P.Canvas, Rect, Look.GetFixedGradientHoverFrom(), true, false,
                                 Look.GetFixedGradientHoverBorder(), true, Look.GetFixedGradientHoverMirrorTo(),
                                 Look.GetFixedGradientHoverMirrorFrom(), Look.GetFixedGradientHoverTo());
    };
    // This extra pixel stays in P.R, so every later step sees a rectangle one pixel taller.
    ++P.R.Bottom;
    // A column being moved draws pressed, as does a mouse-down on the header.
    const bool Pressed = Hover.MouseDown || Hover.MovingCol >= 0;
    if (!(Look.GetFixedDropDownButton() && FHost.CanShowFixedDropDown(P.RealCol))) {
        Face(P.R, Pressed);
        return;
    }
    // The last 16 pixels become the drop-down part; a header from 0 to 100 splits into a face
    // 0..84 and a button 84..100.
    const int ButtonLeft = P.R.Right - InCellButtonWidthPx;
    // The main face shows pressed only while the drop-down part is not, so at most one part looks
    // down.
    Face({P.R.Left, P.R.Top, ButtonLeft, P.R.Bottom}, Pressed && !Hover.DropDownDown);
    Face({ButtonLeft, P.R.Top, P.R.Right, P.R.Bottom}, Hover.DropDownDown);
    P.Canvas.Pen().SetColor(Hover.DropDownDown ? Look.GetFixedGradientDownBorder()
                                               : Look.GetFixedGradientHoverBorder());
    P.Canvas.MoveTo(ButtonLeft, P.R.Top);
    P.Canvas.LineTo(ButtonLeft, P.R.Bottom);
    DrawDropArrow(P.Canvas, P.R.Right - 8, P.R.Top + 8, plat::clBlack);
    // The content ends left of the button, so the text does not run under the arrow.
    P.R.Right = ButtonLeft;
}

void TCellPainter::PaintRowIndicator(TCellPaintContext& P)
{
    // The indicator shows only in real column 0 of the current row, needs at least one fixed
    // column and a non-empty bitmap.
    if (P.RealCol != TRealCol(0) || P.Row != FHost.CurrentRow() || FHost.FixedCols() == 0 ||
        Look().RowIndicator().GetEmpty())
        return;
    const int HeightPx = Look().RowIndicator().GetHeight();
    int Y = P.R.Top;
    // With a 20-pixel cell and an 8-pixel bitmap, centring puts it at Top + 6 and bottom alignment
    // at Bottom - 8.
    if (Look().GetVAlignment() == vtaCenter)
        Y = P.R.Top + (P.R.Height() - HeightPx) / 2;
    else if (Look().GetVAlignment() == vtaBottom)
        Y = P.R.Bottom - HeightPx;
    DrawBitmapAutoTransparent(P.Canvas, P.R.Left + 2, Y, Look().RowIndicator());
    // R.Left moves past the bitmap plus a 2-pixel margin; DrawCellContent detects this move.
    P.R.Left += Look().RowIndicator().GetWidth() + 2;
}

// Without a theme binding the header item is drawn as the classic one.
void TCellPainter::PaintListViewHeader(TCellPaintContext& P)
{
    P.Canvas.Brush().SetColor(plat::clBtnFace);
    P.Canvas.Pen().SetColor(plat::clWhite);
    P.Canvas.Rectangle(P.R);
}

void TCellPainter::PaintModifiedMarker(TCellPaintContext& P)
{
    // The marker is drawn only in shown column 0, as a 4-pixel bar along that cell's right edge.
    if (P.DisplCol != TShownCol(0) || !FSettings.ShowModified.GetEnabled() || !FHost.RowModified(P.Row))
        return;
    const plat::TColor Brush = P.Canvas.Brush().GetColor();
    P.Canvas.Brush().SetColor(FSettings.ShowModified.GetColor());
    P.Canvas.Pen().SetColor(FSettings.ShowModified.GetColor());
    P.Canvas.Rectangle(P.R.Right - 4, P.R.Top, P.R.Right, P.R.Bottom);
    // The brush colour is put back for the steps that follow.
    P.Canvas.Brush().SetColor(Brush);
}

void TCellPainter::PaintEditorButtons(TCellPaintContext& P)
{
    const TControlLook& Look = FSettings.ControlLook;
    // With neither button kind always visible there is nothing to draw.
    if (!Look.GetDropDownAlwaysVisible() && !Look.GetSpinButtonsAlwaysVisible())
        return;
    const TCellButtonStyle Style = Look.GetFlatButton() ? TCellButtonStyle::Flat
                                   : FHost.IsWinXP()    ? TCellButtonStyle::Themed
                                                        : TCellButtonStyle::Classic;
    bool CanEdit = true;
    // CanEdit starts true and the owner may clear it; a cell that cannot be edited shows disabled
    // buttons.
    FHost.CanEditCellCheck(P.RealCol, P.Row, CanEdit);
    const TCellButtonState State = CanEdit ? TCellButtonState::Normal : TCellButtonState::Disabled;
    const foundation::TColorTones Tones;
    // Each drawn button takes 16 pixels off R.Right, so with both kinds the spin buttons are drawn
    // against the already narrowed rectangle.
    if (Look.GetDropDownAlwaysVisible() && FHost.HasComboBox(P.RealCol, P.Row)) {
        DrawComboButton(P.Canvas, {P.R.Left - 2, P.R.Top - 1, P.R.Right + 1, P.R.Bottom}, Tones, State, Style);
        P.R.Right -= InCellButtonWidthPx;
    }
    if (Look.GetSpinButtonsAlwaysVisible() && FHost.HasSpinEdit(P.RealCol, P.Row)) {
        // As the combo button's, the spin buttons' rectangle starts one pixel above the content.
        DrawSpinButtons(P.Canvas, plat::MovedRect(P.R, 0, -1), Tones, State, Style);
        P.R.Right -= InCellButtonWidthPx;
    }
}

void TCellPainter::DrawCellBorders(TCellPaintContext& P)
{
    plat::TCanvas& Canvas = P.Canvas;
    plat::TPen Saved;
    // The pen is saved so the owner's border pens do not leak into later steps.
    Saved.Assign(Canvas.Pen());
    TCellBorders Borders;
    FHost.CellBorder(P.RealCol, P.Row, Borders, Canvas.Pen());
    plat::TPen Left, Top, Right, Bottom;
    // Each side's pen starts as a copy of the pen CellBorder set, so the owner only changes the
    // sides it cares about.
    for (plat::TPen* Pen : {&Left, &Top, &Right, &Bottom})
        Pen->Assign(Canvas.Pen());
    FHost.CellBorderPens(P.RealCol, P.Row, Left, Top, Right, Bottom);

    // Half the pen width, rounded up, is inset on the axes that have grid lines; a pen width of 3
    // gives 2.
    const int Half = (Canvas.Pen().GetWidth() + 1) / 2;
    const int Side = FHost.Options().Contains(plat::goVertLine) ? Half : 0;
    const int V = FHost.Options().Contains(plat::goHorzLine) ? Half : 0;
    const plat::TRect R = plat::InflatedRect(P.R, -Side, -V);
    const int LineWidth = FHost.GridLineWidth();
    if (Borders.Contains(cbLeft)) {
        Canvas.Pen().Assign(Left);
        // Clamping at 0 keeps the first column's left border on the canvas; vertical lines start V
        // above the inset top.
        Canvas.MoveTo(std::max(0, R.Left), R.Top - V);
        Canvas.LineTo(std::max(0, R.Left), R.Bottom);
    }
    if (Borders.Contains(cbRight)) {
        Canvas.Pen().Assign(Right);
        Canvas.MoveTo(R.Right - 1, R.Top - V);
        Canvas.LineTo(R.Right - 1, R.Bottom);
    }
    if (Borders.Contains(cbTop)) {
        Canvas.Pen().Assign(Top);
        // The top line sits LineWidth above the inset top, clamped at 0, or one pixel below it
        // without grid lines; an inset top of 5 with width 1 gives y 4.
        const int Y = LineWidth != 0 ? std::max(0, R.Top - LineWidth) : R.Top + 1;
        Canvas.MoveTo(R.Left, Y);
        Canvas.LineTo(R.Right, Y);
    }
    if (Borders.Contains(cbBottom)) {
        Canvas.Pen().Assign(Bottom);
        // The bottom line starts LineWidth + 1 pixels left of the inset rectangle.
        Canvas.MoveTo(R.Left - LineWidth - 1, R.Bottom - 1);
        Canvas.LineTo(R.Right, R.Bottom - 1);
    }
    Canvas.Pen().Assign(Saved);
}

void TCellPainter::PaintFixedEdges(TCellPaintContext& P)
{
    plat::TCanvas& Canvas = P.Canvas;
    plat::TRect& R = P.R;
    const bool HorzLines = FHost.Options().Contains(plat::goFixedHorzLine);
    const bool VertLines = FHost.Options().Contains(plat::goFixedVertLine);
    // The dark edge colour is derived from the fixed colour by HalveColor.
    const plat::TColor Shade = HalveColor(FHost.FixedColor());
    const auto Line = [&Canvas](plat::TColor Color, int X1, int Y1, int X2, int Y2) {
        Canvas.Pen().SetColor(Color);
        Canvas.MoveTo(X1, Y1);
        Canvas.LineTo(X2, Y2);
    };
    if (!Look().GetFlat()) {
        switch (Look().GetLook()) {
        case glClassic: {
            // These changes to R persist, so the cell object and owner drawing that follow see the
            // adjusted rectangle.
            R.Left += 1;
            R.Top += 1;
            R.Bottom += 1;
            plat::TRect Edge = R;
            Canvas.DrawEdge(Edge, plat::BDR_RAISEDINNER, plat::BF_LEFT | plat::BF_TOP);
            Edge = R;
            Canvas.DrawEdge(Edge, plat::EDGE_RAISED, plat::BF_RIGHT | plat::BF_BOTTOM);
            Line(plat::clBlack, R.Right - 1, R.Top, R.Right - 1, R.Bottom);
            Line(plat::clBlack, R.Left, R.Bottom - 1, R.Right, R.Bottom - 1);
            break;
        }
        case glZOR:
        case glXP:
            R.Bottom += 1;
            if (HorzLines) {
                Line(Shade, R.Left, R.Bottom - 1, R.Right - 1, R.Bottom - 1);
                Line(plat::clWhite, R.Right - 2, R.Top + 1, R.Left + 1, R.Top + 1);
                // LineTo continues from the white top line's end, so the highlight runs down the
                // left side.
                Canvas.LineTo(R.Left + 1, R.Bottom - 1);
            }
            break;
        case glSoft:
            // Ctl3D goes with a grid that is not flat.
            R.Right += 1;
            R.Bottom += 1;
            if (HorzLines) {
                Line(Shade, R.Left, R.Bottom - 1, R.Right - 1, R.Bottom - 1);
                Line(plat::clWhite, R.Right, R.Top, R.Left, R.Top);
                Canvas.LineTo(R.Left, R.Bottom - 1);
            }
            if (VertLines) {
                Line(Shade, R.Right - 2, R.Top, R.Right - 2, R.Bottom);
                Line(plat::clWhite, R.Right - 1, R.Top, R.Right - 1, R.Bottom);
            }
            break;
        default:
            break;
        }
    }
    // Right fixed columns of a flat grid stand apart by their own lines.
    if (IsRightFixedCol(P.RealCol) && Look().GetLook() != glClassic && Look().GetFlat()) {
        const plat::TColor Color = 0x808080;
        if (HorzLines) {
            Line(Color, R.Left - 1, R.Top - 1, R.Right + 1, R.Top - 1);
            Line(Color, R.Left - 1, R.Bottom, R.Right + 1, R.Bottom);
        }
        if (VertLines) {
            Line(Color, R.Left - 1, R.Top - 1, R.Left - 1, R.Bottom + 1);
            Line(Color, R.Right, R.Top - 1, R.Right, R.Bottom + 1);
        }
    }
}

// The fixed right columns are the last real ones.
bool TCellPainter::IsRightFixedCol(TRealCol ACol) const
{
    // With 10 columns in total and 2 right fixed, real columns 8 and 9 are right fixed.
    return ACol.Index() >= FHost.TotalColCount() - FHost.FixedRightCols();
}

// The focus goes round the block as the keys stand on it: its first shown cell, which is its
// base unless the base's column is hidden.
void TCellPainter::PaintFocusRect(TCellPaintContext& P)
{
    // No focus rectangle when it is hidden, the grid is unfocused, or whole rows are selected.
    if (Look().GetHideFocusRect() || !FHost.HasFocus() || FHost.Options().Contains(plat::goRowSelect))
        return;
    const plat::TGridRect Block = FHost.ShownBlock(P.DisplCol, P.Row);
    const TShownCol Col = FHost.CurrentCol();
    const TShownRow Row = FHost.CurrentRow();
    // Only the block whose first shown cell is the current cell gets the rectangle, and never in
    // the fixed lines.
    if (TShownCol(Block.Left) != Col || TShownRow(Block.Top) != Row || Col.Index() < FHost.FixedCols() ||
        Row.Index() < FHost.FixedRows())
        return;
    // With line width 1 the rectangle is not grown and only loses a pixel at the right and bottom.
    plat::TRect Focus = plat::InflatedRect(P.R, FHost.GridLineWidth() - 1, FHost.GridLineWidth() - 1);
    --Focus.Right;
    --Focus.Bottom;
    P.Canvas.DrawFocusRect(Focus);
}

}  // namespace skelda::grid
