#pragma once

#include "grid/data/print/TPrintCells.h"
#include "platform/grids/GridTypes.h"

namespace skelda::grid {

class IPrintPageFrame;
class TPrintHost;
class TPrintMeasures;
struct TPrintRun;

// Lays a block of the grid out on pages: column widths measured (or taken from the screen, or
// fixed) and fitted to the page, the columns cut into bands that each fit between the page's left
// and right margins (centred between them when the settings say so), and each band's rows poured
// onto pages between the header and the footer. The same layout counts
// pages and draws them, so both give the same breaks; the cells and the header and footer are
// drawn by IPrintCells and IPrintPageFrame, which draw nothing while the run counts or while its
// page lies outside the run's page range.
//
// Lengths are in tenths of a millimetre, y upward (TPrintRun). The run's caller sets its canvas
// (in the metric mode), mode, page size, page range, scales and the selected-only flag; the
// layout sets the rest. Sizes are asked of the measures of the command first (TPrintMeasures).
//
// Always ends: a row taller than a page's room goes alone on a page, clipped; a band holds at
// least one column besides the fixed ones while any remain, and one too wide for the margins
// starts at the left one and ends at the right one; a page break the owner asks for on a page without rows is ignored. In the
// drawing modes the layout ends once the last page of the page range is complete.
class TPrintLayout final : public IPrintLayout {
public:
    TPrintLayout(TPrintHost& AHost, TPrintRun& ARun, TPrintMeasures& AMeasures);

    // Lays Range (shown columns and rows, inclusive) out; returns the pages laid out, 0 for an
    // empty range. The canvas's pen, font and brush are put back afterwards, also on failure.
    int PrintPages(const plat::TGridRect& Range, IPrintCells& Cells, IPrintPageFrame& Frame);

    int GetPrintRowHeight(TShownRow ARow) override;
    bool IsPrintCol(TShownCol ACol) const override;
    bool IsPrintRow(TShownRow ARow) const override;

    // Of the last band laid out: its width with repeated fixed columns, its first and last column.
    int PrintPageWidth() const { return FPrintPageWidth; }
    TShownCol PrintColStart() const { return FPrintColStart; }
    TShownCol PrintColEnd() const { return FPrintColEnd; }

private:
    void SetUp();
    void MeasureFonts();
    void SetUpColumns();
    void CalcPrintColumnWidths();
    double FitScale() const;
    int ColumnPitch(TShownCol ACol) const;
    // The run's width and left edge of a shown column (TPrintRun's tables).
    int& MaxWidth(TShownCol ACol);
    int& Indent(TShownCol ACol);
    // The cell's width at font scale 1, or, when the cell cannot be wider than Widest, possibly
    // a bound of it no greater than Widest: either decides the column's widest alike.
    int MeasuredWidth(TShownCol ACol, TShownRow ARow, int Widest);
    int MeasuredHeight(TShownCol ACol, TShownRow ARow, double FontScale);
    TPrintCellSize MeasureCell(TShownCol ACol, TShownRow ARow, double FontScale, int WidthBound);
    int MeasureRowHeight(TShownRow ARow);
    // Sets the band's columns and x positions; returns its last column.
    TShownCol LayOutBand(TShownCol Start);
    void LayOutPageBlocks();
    void PrintBandRows(TShownCol Start, TShownCol End);
    int DrawRow(int Y, TShownCol Start, TShownCol End, TShownRow ARow);
    void BeginPage();
    bool RangeDone() const;

    TPrintHost& FHost;
    TPrintRun& FRun;
    TPrintMeasures& FMeasures;
    IPrintCells* FCells = nullptr;
    IPrintPageFrame* FFrame = nullptr;
    plat::TGridRect FRange;
    int FLimit = 0;
    int FPagesPrinted = 0;
    // Cancelled by the owner, or the last page of the page range is complete.
    bool FStop = false;
    int FPrintPageWidth = 0;
    TShownCol FPrintColStart;
    TShownCol FPrintColEnd;
};

}  // namespace skelda::grid
