#pragma once

#include "grid/support/GridLines.h"

namespace skelda::grid {

class TCellContentMeasure;
class TSizingHost;
struct TSizingSettings;

// Columns and rows sized to their content: the widest (highest) cell's need plus the text
// inset and the grid lines, clamped to MinColWidth .. MaxColWidth (MinRowHeight ..
// MaxRowHeight). With SizeGrowOnly a line never shrinks. A column's width is its shown column's,
// measured over the cells of the real column it shows; lines outside the grid size nothing.
class TLineSizing {
public:
    TLineSizing(TSizingHost& AHost, TCellContentMeasure& AMeasure)
        : FHost(AHost)
        , FMeasure(AMeasure)
    {
    }

    // Each answers whether the grid lives after the owner heard of the widths (OnUpdateColumnSize).
    [[nodiscard]] bool AutoSizeCol(TShownCol ACol, int Padding);
    // The normal columns, or every column with DoFixedCols.
    [[nodiscard]] bool AutoSizeColumns(bool DoFixedCols, int Padding);
    void AutoSizeRow(TShownRow ARow, int Padding);
    // The normal rows, or every row with DoFixedRows: with WordWrap each to its wrapped content,
    // otherwise to the most lines a cell of it holds. Reports its progress row by row.
    void AutoSizeRows(bool DoFixedRows, int Padding);
    // Widths and heights at once, each cell's need being its text and object side by side.
    void AutoSizeCells(bool DoFixedCells, int PaddingX, int PaddingY);

private:
    [[nodiscard]] bool SizeColumnToContent(TShownCol ACol, bool GrowOnly, const TSizingSettings& Settings);
    int ColumnCellWidth(TShownCol ADisplCol, TRealCol ACol, TShownRow ARow, const TSizingSettings& Settings);
    void SizeRowToContent(TShownRow ARow, bool GrowOnly, const TSizingSettings& Settings);
    int RowCellHeight(TShownCol ACol, TShownRow ARow, const TSizingSettings& Settings);
    void SetRowHeightForLines(TShownRow ARow, int Lines, int Extra, const TSizingSettings& Settings);
    void PadCol(TShownCol ACol, int Padding, const TSizingSettings& Settings);
    void PadRow(TShownRow ARow, int Padding, const TSizingSettings& Settings);
    bool AllRowsInView() const;

    TSizingHost& FHost;
    TCellContentMeasure& FMeasure;
};

}  // namespace skelda::grid
