#pragma once

#include "grid/data/dragdrop/DropCells.h"
#include "grid/data/dragdrop/TDragDropHost.h"
#include "grid/data/dragdrop/TGridDragState.h"
#include "grid/data/dragdrop/TVEEDropTarget.h"

#include <optional>
#include <string>

namespace skelda::grid {

// What a drop stores into the grid, whatever carries it: text, the grid's own cells, a rich text
// or a link for one cell, a file. The one place that asks, before anything changes, whether a drop
// may go in: the spot (a cell, never a fixed one (OnFixedCell), save the header of a one-row grid,
// which passes what lands there to row 1; a merged block at its top-left, the cell it shows), the
// grid's paste rule (TakesEdits), the owner (OnOleDrop; OnOleDropURL for a link, OnOleDropFile and
// then OnOleDrop for a file) and the cells it lands on (PasteStoresAt: cells the user sees and
// edits). The paste then asks the owner about each field.
//
// A field is stored in a cell the user sees and edits, or not at all: one that lands on a covered
// cell of a merged block, in a hidden column, on a read-only or fixed cell (but for the labels of
// whole rows) or outside the grid stays out. What a drop stores of a drag out of a grid of this
// program it reports, field by field and cell by cell, to that drag (TCellDragOut), whose source
// gives up only that.
// Each drop answers what it kept (TDropTaken): all of it only when every dragged field was stored,
// whole rows with their labels, which lets a source move it away; a part only as a copy; nothing,
// after the rows opened for it and the lines the paste grew the grid by are taken back. A file is
// read, never taken: a copy.
//
// Where lines land: with OleEntireRows in the columns they came from, whatever column the pointer
// is on (text from column 0, its fixed cells in the fixed cells; the grid's own cells in their own
// columns), the rows' labels going into the fixed cells whether the user may edit those or not;
// on a row-select grid from the first normal column; else from the cell under the pointer. With
// OleInsertRows, the grid's paInsert, or below the last row of a grid that appends there, rows
// open for them first, and the cells a move out of this grid clears afterwards go down with them.
//
// The grid's own cells go in as the clipboard pastes them, each asked of the owner as a text's field
// is, only where every one of them that lands on a cell the user sees takes the paste; otherwise
// the drag's text goes in cell by cell, as any text. A rich text or a link for one cell is asked
// the same.
//
// An owner's drop event that frees the grid ends the drop there, as one that stored nothing, and
// sets GridGone, through which the target learns that nothing of the grid may be touched again.
class TDropStore {
public:
    TDropStore(TDragDropHost& AHost, TGridDragState& AState, bool& AGridGone)
        : FHost(AHost), FState(AState), FGridGone(AGridGone)
    {
    }

    TDropTaken Text(plat::TPoint Point, const std::string& Text);
    // Text: the same cells as the drag's text, empty when it offers none.
    TDropTaken Cells(plat::TPoint Point, plat::TMemoryStream& Stream, const std::string& Text);
    // A rich text, or a link (Url), as the text of the cell under the point.
    TDropTaken IntoCell(plat::TPoint Point, const std::string& Text, bool Url);
    // A file by its extension: ".csv" as delimited text, ".xls" and ".xlsx" as a workbook.
    TDropTaken File(plat::TPoint Point, const std::string& FileName);

private:
    // The grid as it was before a drop opened rows for it.
    struct TBefore {
        int RowCount = 0;
        int ColCount = 0;
        TShownRow TopRow{0};
        plat::TGridRect Dragged{};
        TShownRow InsertedAt{0};
        int Inserted = 0;
    };

    // The cell under the point where a drop may land, none elsewhere.
    std::optional<TDropCell> LandingCell(plat::TPoint Point);
    // Text and cells drop as whole rows (OleEntireRows).
    bool WholeRows() const;
    // The column the first field of a line lands in, the pointer being on Pointer.
    TShownCol LineColumn(TShownCol Pointer) const;
    // The row the first line lands on.
    TShownRow FirstRow(TShownRow Pointer) const;
    [[nodiscard]] bool Allowed(int ARow, int ACol, const std::string& Data, bool Url = false);
    TDropTaken PasteText(const TDropCell& Cell, TShownCol ACol, const std::string& Text);
    // Whether the paste stores into any cell of the block of Cols x Lines at the cell.
    [[nodiscard]] bool AnyStoresIn(TShownCol ACol, TShownRow ARow, int Cols, int Lines);
    // Whether every cell of the block lies in the grid and each that the user sees there takes the
    // paste; cells in hidden columns and covered cells of merged blocks pass, the paste leaving
    // them out.
    [[nodiscard]] bool AllStoreIn(TRealCol ACol, TShownRow ARow, const TStreamBlock& Block);
    // Opens Count rows at ARow (after it for an append, ARow then moving onto the first of them)
    // when the drop opens rows. A grid the owner freed meanwhile sets GridGone.
    TBefore OpenRows(TShownRow& ARow, int Count, bool Append);
    void TakeBack(const TBefore& Before);
    plat::TGridRect SelectDropped(TShownCol ACol, TShownRow ARow, int Fields, int Lines);
    // The drag out of this grid running now, when there is one: a drop on the grid itself.
    TCellDragOut* OwnRunningDrag() const;

    // Whether the grid lives after one of the owner's events: Fired is what the event told.
    bool Alive(bool Fired);

    TDragDropHost& FHost;
    TGridDragState& FState;
    bool& FGridGone;
};

}  // namespace skelda::grid
