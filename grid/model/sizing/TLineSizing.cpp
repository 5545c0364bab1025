/*
 * Sizes columns and rows to the content TCellContentMeasure reports, reading and writing through
 * the host. Each public call takes the settings once and hands them down, so one call sizes
 * everything with the same limits and insets. Column sizing asks the owner through
 * UpdateColumnSize and stops as soon as it reports the grid gone.
 */
#include "grid/support/ScopedUpdate.h"
#include "grid/model/sizing/TLineSizing.h"

#include "grid/model/sizing/TCellContentMeasure.h"
#include "grid/model/sizing/TSizingHost.h"
#include "grid/support/SizeLimits.h"
#include "grid/support/TCellGraphic.h"
#include "platform/graphics/TCanvas.h"

#include <algorithm>

namespace skelda::grid {

namespace {

// Room the painter keeps beside a cell's text for its buttons and glyphs.
constexpr int DropDownButtonPx = 16;
constexpr int FilterGlyphPx = 12;
constexpr int SortGlyphPx = 10;

int HorzInset(const TSizingSettings& S)
{
    return S.XYOffsetTopLeftOnly ? S.XYOffset.X : 2 * S.XYOffset.X;
}

int VertInset(const TSizingSettings& S)
{
    return S.XYOffsetTopLeftOnly ? S.XYOffset.Y : 2 * S.XYOffset.Y;
}

int ClampWidth(int Width, const TSizingSettings& S)
{
    return LimitValue(Width, S.MinColWidth, S.MaxColWidth);
}

int ClampHeight(int Height, const TSizingSettings& S)
{
    return LimitValue(Height, S.MinRowHeight, S.MaxRowHeight);
}

// Kinds whose row takes the default height whatever their text.
bool IsBoxKind(TCellType Kind)
{
    return Kind == ctCheckBox || Kind == ctDataCheckBox || Kind == ctVirtCheckBox || Kind == ctRadioButton;
}

}  // namespace

// A column outside the grid sizes nothing yet reports the grid alive. Padding is added after the
// clamp and clamped again, and it is skipped when the owner's notice ended the grid.
bool TLineSizing::AutoSizeCol(TShownCol ACol, int Padding)
{
    if (ACol.Index() < 0 || ACol.Index() >= FHost.ColCount())
        return true;
    const TSizingSettings Settings = FHost.SizingSettings();
    if (!SizeColumnToContent(ACol, Settings.SizeGrowOnly, Settings))
        return false;
    if (Padding != 0)
        PadCol(ACol, Padding, Settings);
    return true;
}

// Stops at the first column after which the grid is gone; right fixed columns are left out unless
// DoFixedCols is set.
bool TLineSizing::AutoSizeColumns(bool DoFixedCols, int Padding)
{
    const TShownCol First(DoFixedCols ? 0 : FHost.FixedCols());
    const int End = DoFixedCols ? FHost.ColCount() : FHost.ColCount() - FHost.FixedRightCols();
    // The owner may take columns away as it hears of one.
    for (TShownCol Col = First; Col.Index() < std::min(End, FHost.ColCount()); ++Col)
        if (!AutoSizeCol(Col, Padding))
            return false;
    return true;
}

void TLineSizing::AutoSizeRow(TShownRow ARow, int Padding)
{
    if (ARow.Index() < 0 || ARow.Index() >= FHost.RowCount())
        return;
    const TSizingSettings Settings = FHost.SizingSettings();
    SizeRowToContent(ARow, Settings.SizeGrowOnly, Settings);
    if (Padding != 0)
        PadRow(ARow, Padding, Settings);
}

void TLineSizing::AutoSizeRows(bool DoFixedRows, int Padding)
{
    const TShownRow First(DoFixedRows ? 0 : FHost.FixedRows());
    if (First.Index() >= FHost.RowCount())
        return;
    const TSizingSettings Settings = FHost.SizingSettings();
    // A start beyond the last row sends no notice at all; otherwise the notices run start, then
    // one per row, then done with -1.
    FHost.ExportNotification(esExportStart, First.Index());
    for (TShownRow Row = First; Row.Index() < FHost.RowCount(); ++Row) {
        if (Settings.WordWrap) {
            SizeRowToContent(Row, Settings.SizeGrowOnly, Settings);
            if (Padding != 0)
                PadRow(Row, Padding, Settings);
        } else {
            // This branch sets the height whatever SizeGrowOnly says, and Padding goes in before
            // the clamp rather than after it.
            SetRowHeightForLines(Row, FHost.MaxRowLines(Row), Padding, Settings);
        }
        FHost.ExportNotification(esExportNextRow, Row.Index());
    }
    FHost.ExportNotification(esExportDone, -1);
    FHost.UpdateScrollBarsAlways();
}

void TLineSizing::AutoSizeCells(bool DoFixedCells, int PaddingX, int PaddingY)
{
    const TSizingSettings Settings = FHost.SizingSettings();
    const TScopedUpdate Block(FHost);
    const TShownRow FirstRow(DoFixedCells ? 0 : FHost.FixedRows());
    for (TShownCol Displ(DoFixedCells ? 0 : FHost.FixedCols()); Displ.Index() < FHost.ColCount(); ++Displ) {
        const TRealCol Col = FHost.ToReal(Displ);
        // With SizeGrowOnly the column starts from its own width and can only widen; otherwise it
        // starts from 0 and may narrow, but a column with no counted cell keeps its width.
        const int StartWidth = Settings.SizeGrowOnly ? FHost.ColWidth(Displ) : 0;
        int Width = StartWidth;
        for (TShownRow Row = FirstRow; Row.Index() < FHost.RowCount(); ++Row) {
            const plat::TSize Text = FMeasure.MeasureCellContent(Col, Displ, Row, false, false, Settings);
            const plat::TSize Object = FHost.CellGraphicSize(Col, Row);
            const plat::TPoint Span = FHost.CellSpan(Col, Row);
            if (Span.X == 0)
                Width = std::max(Width, ClampWidth(Text.cx + Object.cx + PaddingX + Settings.XYOffset.X, Settings));
            const int Height = ClampHeight(Text.cy + Object.cy + PaddingY + Settings.XYOffset.Y, Settings);
            // Rows only grow in this walk, whatever SizeGrowOnly says; cells with a row span leave
            // the height alone.
            if (Span.Y == 0 && Height > FHost.RowHeight(Row))
                FHost.SetRowHeight(Row, Height);
        }
        if (Width > StartWidth)
            FHost.SetColWidth(Displ, Width);
    }
}

bool TLineSizing::SizeColumnToContent(TShownCol ACol, bool GrowOnly, const TSizingSettings& Settings)
{
    const TRealCol Col = FHost.ToReal(ACol);
    int First = 0;
    int Last = FHost.RowCount() - 1;
    // arNormal counts the rows between the fixed rows and the fixed footers, arFixed only the
    // fixed rows, and any other value every row.
    if (Settings.ColumnSizeRows == arNormal) {
        First = FHost.FixedRows();
        Last = FHost.RowCount() - FHost.FixedFooters() - 1;
    } else if (Settings.ColumnSizeRows == arFixed) {
        Last = FHost.FixedRows() - 1;
    }
    int Widest = 0;
    for (TShownRow Row(First); Row.Index() <= Last; ++Row) {
        if (FHost.CellSpan(Col, Row).X == 0)
            Widest = std::max(Widest, ColumnCellWidth(ACol, Col, Row, Settings));
    }
    // Widest 80, XYOffset.X 2 on both sides, line width 1: 80 + 4 + 2 + 2 = 88.
    int Width = Widest + HorzInset(Settings) + 2 * FHost.GridLineWidth() + 2;
    if (GrowOnly && FHost.ColWidth(ACol) >= Width)
        return true;
    // The owner sees the unclamped width and may change it through the reference; false means the
    // grid is gone, and nothing more may touch it.
    if (!FHost.UpdateColumnSize(ACol, Width))
        return false;
    // The owner may have taken the column away as it heard of it.
    if (ACol.Index() < FHost.ColCount())
        FHost.SetColWidth(ACol, ClampWidth(Width, Settings));
    return true;
}

// The cell's need across: its object and its unwrapped text, plus the room of each button or glyph
// the painter draws there. An empty SortColumn matches no column, so no sort glyph is counted
// while the grid is unsorted.
int TLineSizing::ColumnCellWidth(TShownCol ADisplCol, TRealCol ACol, TShownRow ARow, const TSizingSettings& Settings)
{
    int ObjectWidth = FHost.CellGraphicSize(ACol, ARow).cx;
    // A haFull object's width is reduced by both grid lines, a pixel beside each, and one X
    // offset.
    if (const TCellGraphic* Object = FHost.CellGraphic(ACol, ARow); Object && Object->GetCellHAlign() == haFull)
        ObjectWidth -= 2 * (FHost.GridLineWidth() + 1) + Settings.XYOffset.X;
    int Width = ObjectWidth + FMeasure.MeasureCellContent(ACol, ADisplCol, ARow, false, false, Settings).cx;
    if (Settings.DropDownAlwaysVisible && FHost.HasComboBox(ACol, ARow))
        Width += DropDownButtonPx;
    // The filter glyph shows in the filter row, one of the fixed rows.
    if (Settings.FilterDropDownAuto && ARow == Settings.FilterDropDownRow && ARow.Index() < FHost.FixedRows() &&
        FHost.FilterItems(ACol))
        Width += FilterGlyphPx;
    // The painter draws the sort glyph at the sort column's cells wherever that column shows.
    if (ACol == Settings.SortColumn && FHost.IsSortIndicatorCell(ACol, ARow))
        Width += SortGlyphPx;
    return Width;
}

void TLineSizing::SizeRowToContent(TShownRow ARow, bool GrowOnly, const TSizingSettings& Settings)
{
    int Highest = 0;
    for (TShownCol Displ(0); Displ.Index() < FHost.ColCount(); ++Displ) {
        const TRealCol Col = FHost.ToReal(Displ);
        // Cells with a row span and columns the host ignores don't count; fixed columns do.
        if (FHost.CellSpan(Col, ARow).Y == 0 && !FHost.IsIgnoredColumn(Col))
            Highest = std::max(Highest, RowCellHeight(Displ, ARow, Settings));
    }
    // Highest 15, Y 2, line width 1: 15 + 2 + 2 + 2 = 21 with top-left insets, and 15 + 4 + 2 = 21
    // with both.
    const int Height =
        Highest + VertInset(Settings) + 2 * FHost.GridLineWidth() + (Settings.XYOffsetTopLeftOnly ? 2 : 0);
    if (GrowOnly && FHost.RowHeight(ARow) >= Height)
        return;
    // Growing a row while typing can push the edited row out of view; the editor follows.
    const bool WatchEditor = Settings.SizeWhileTypingHeight && FHost.Editing() && AllRowsInView();
    FHost.SetRowHeight(ARow, ClampHeight(Height, Settings));
    if (WatchEditor && !AllRowsInView())
        FHost.ShowEditorAtEnd();
}

int TLineSizing::RowCellHeight(TShownCol ACol, TShownRow ARow, const TSizingSettings& Settings)
{
    const TRealCol Col = FHost.ToReal(ACol);
    // Only the cell a merge is based on counts; every other cell of the block gives 0.
    if (FHost.BaseCell(Col, ARow) != TStoredCell{Col, ARow})
        return 0;
    const TCellType Kind = FHost.CellType(Col, ARow);
    if (IsBoxKind(Kind))
        return FHost.DefaultRowHeight();
    int Text = FMeasure.MeasureCellContent(Col, ACol, ARow, Settings.WordWrap, false, Settings).cy;
    int Object = 0;
    if (const TCellGraphic* Graphic = FHost.CellGraphic(Col, ARow)) {
        Object = FHost.CellGraphicSize(Col, ARow).cy;
        // A vaFull object adds nothing beside text, and gives the default row height when the cell
        // has no text.
        if (Graphic->GetCellVAlign() == vaFull)
            Object = Text != 0 ? 0 : FHost.DefaultRowHeight();
    }
    return Text + Object;
}

void TLineSizing::SetRowHeightForLines(TShownRow ARow, int Lines, int Extra, const TSizingSettings& Settings)
{
    // The font of the first normal column, or of the last column when there are no more columns
    // than fixed ones.
    const TShownCol Displ(std::min(FHost.FixedCols(), FHost.ColCount() - 1));
    plat::TCanvas& Canvas = FHost.MeasureCanvas();
    FHost.CellFont(Displ, FHost.ToReal(Displ), ARow, Canvas.Font());
    const int TextHeight = Canvas.TextHeight("gh");
    // An eighth of the text height is added per line: a text height of 16 gives 18, so 3 lines
    // with Extra 4 give 58 before the clamp.
    const int LineHeight = TextHeight + TextHeight / 8;
    FHost.SetRowHeight(ARow, ClampHeight(Lines * LineHeight + Extra, Settings));
}

void TLineSizing::PadCol(TShownCol ACol, int Padding, const TSizingSettings& Settings)
{
    FHost.SetColWidth(ACol, ClampWidth(FHost.ColWidth(ACol) + Padding, Settings));
}

void TLineSizing::PadRow(TShownRow ARow, int Padding, const TSizingSettings& Settings)
{
    FHost.SetRowHeight(ARow, ClampHeight(FHost.RowHeight(ARow) + Padding, Settings));
}

bool TLineSizing::AllRowsInView() const
{
    return FHost.VisibleRowCount() + FHost.FixedRows() >= FHost.RowCount();
}

}  // namespace skelda::grid
