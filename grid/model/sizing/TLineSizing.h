#pragma once

namespace skelda::grid {

class TCellContentMeasure;
class TSizingHost;
struct TSizingSettings;

// Columns and rows sized to their content: the widest (highest) cell's need plus the text
// inset and the grid lines, clamped to MinColWidth .. MaxColWidth (MinRowHeight ..
// MaxRowHeight). With SizeGrowOnly a line never shrinks. Columns are display columns; indexes
// outside the grid size nothing.
class TLineSizing {
public:
    TLineSizing(TSizingHost& AHost, TCellContentMeasure& AMeasure)
        : FHost(AHost)
        , FMeasure(AMeasure)
    {
    }

    void AutoSizeCol(int ACol, int Padding);
    // The normal columns, or every column with DoFixedCols.
    void AutoSizeColumns(bool DoFixedCols, int Padding);
    void AutoSizeRow(int ARow, int Padding);
    // The normal rows, or every row with DoFixedRows: with WordWrap each to its wrapped content,
    // otherwise to the most lines a cell of it holds. Reports its progress row by row.
    void AutoSizeRows(bool DoFixedRows, int Padding);
    // Widths and heights at once, each cell's need being its text and object side by side.
    void AutoSizeCells(bool DoFixedCells, int PaddingX, int PaddingY);

private:
    void SizeColumnToContent(int ADisplCol, bool GrowOnly, const TSizingSettings& Settings);
    int ColumnCellWidth(int ADisplCol, int ACol, int ARow, const TSizingSettings& Settings);
    void SizeRowToContent(int ARow, bool GrowOnly, const TSizingSettings& Settings);
    int RowCellHeight(int ADisplCol, int ARow, const TSizingSettings& Settings);
    void SetRowHeightForLines(int ARow, int Lines, int Extra, const TSizingSettings& Settings);
    void PadCol(int ADisplCol, int Padding, const TSizingSettings& Settings);
    void PadRow(int ARow, int Padding, const TSizingSettings& Settings);
    bool AllRowsInView() const;

    TSizingHost& FHost;
    TCellContentMeasure& FMeasure;
};

}  // namespace skelda::grid
