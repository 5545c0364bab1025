#pragma once

#include "grid/support/GridLines.h"
#include "platform/core/Types.h"

#include <memory>

namespace skelda::grid {

class TPrintCellHost;
struct TPrintRun;

// What the cell painter asks of the page layout during a run.
class IPrintLayout {
public:
    // The measured (or fixed, or screen) height of a row, asked again cheaply.
    virtual int GetPrintRowHeight(TShownRow ARow) = 0;
    virtual bool IsPrintCol(TShownCol ACol) const = 0;
    virtual bool IsPrintRow(TShownRow ARow) const = 0;

protected:
    ~IPrintLayout() = default;
};

// A cell's content size. Without WidthExact, Size.X is only an upper bound of the width, found
// no greater than the bound the measuring was given, and the width was not measured.
struct TPrintCellSize {
    plat::TPoint Size;
    bool WidthExact = true;
};

// What the page layout asks of the cells during a run. Sizes are in tenths of a millimetre of
// the run (TPrintRun). Nothing is drawn while the run counts or while its page lies outside the
// page range; sizes are returned all the same.
class IPrintCells {
public:
    virtual ~IPrintCells() = default;
    // The content's width and height of the cell.
    virtual plat::TPoint MeasurePrintCell(TRealCol ACol, TShownRow ARow) = 0;
    // The same, but a width that cannot exceed WidthBound may come back as an upper bound
    // instead, when that saves shaping the text and the owner does not see the size
    // (OnCustomCellSize). The height is always exact.
    virtual TPrintCellSize MeasurePrintCellUpTo(TRealCol ACol, TShownRow ARow, int WidthBound) = 0;
    // Draws columns FirstCol..LastCol of a row whose top is at Y; returns the row pitch.
    virtual int PrintRow(int Y, TShownCol FirstCol, TShownCol LastCol, TShownRow ARow) = 0;
    // The frame and lines that close the table of the page ending at Y.
    virtual void PrintClosingLines(TShownCol FirstCol, TShownCol LastCol, int Y) = 0;
};

// Measures and draws the grid's cells on a page: a cell's content size, one row of a column band
// with its backgrounds, texts, cell objects and borders, and the lines that close a page's table.
class TPrintCells final : public IPrintCells {
public:
    TPrintCells(TPrintCellHost& AHost, TPrintRun& ARun, IPrintLayout& ALayout);
    ~TPrintCells() override;
    TPrintCells(const TPrintCells&) = delete;
    TPrintCells& operator=(const TPrintCells&) = delete;

    plat::TPoint MeasurePrintCell(TRealCol ACol, TShownRow ARow) override;
    TPrintCellSize MeasurePrintCellUpTo(TRealCol ACol, TShownRow ARow, int WidthBound) override;
    int PrintRow(int Y, TShownCol FirstCol, TShownCol LastCol, TShownRow ARow) override;
    void PrintClosingLines(TShownCol FirstCol, TShownCol LastCol, int Y) override;

private:
    struct TImpl;
    std::unique_ptr<TImpl> FImpl;
};

}  // namespace skelda::grid
