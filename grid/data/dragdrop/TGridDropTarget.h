#pragma once

#include "grid/data/dragdrop/TDragDropHost.h"
#include "grid/data/dragdrop/TGridDragState.h"
#include "grid/data/dragdrop/TVEEDropTarget.h"

#include <optional>

namespace skelda::grid {

// The string grid as a drop target: where a drag may land (cells below the fixed rows for text,
// the header for a column, anywhere in the cells for grid cells, anywhere at all for a file),
// the arrows that mark the spot, scrolling at the edges, and what each kind of dropped data does
// to the grid.
//
// It takes columns, unlike the plain target: a column is only ever dragged to be reordered or
// handed over, which the grid does itself. Its accept flags follow the grid's settings at every
// drag; text (and so rich text), links and grid cells only while the grid's paste stores anything
// (TakesEdits). Dropped files count only one at a time and only by their extension: ".csv" loads as
// delimited text, ".xls" and ".xlsx" as a workbook. A drop on the grid while it drags its own
// cells out is remembered (TGridDragState), so that a move clears or removes only what it left.
//
// Errors of the grid's loaders (a bad cell stream, an unreadable file) pass through after the
// indicators are hidden. Points are screen pixels; cells are the cells as they show.
class TGridDropTarget : public TVEEDropTarget {
public:
    TGridDropTarget(TDragDropHost& AHost, TGridDragState& AState);

    HRESULT DragEnter(const std::shared_ptr<IDataObject>& DataObject, std::uint32_t KeyState, plat::TPoint Point,
                      std::uint32_t& Effect) override;

    bool DropText(plat::TPoint Point, const std::string& Text) override;
    bool DropStream(plat::TPoint Point, plat::TMemoryStream& Stream) override;
    bool DropCol(plat::TPoint Point, int Col) override;
    bool DropRTF(plat::TPoint Point, const std::string& Rtf) override;
    bool DropFiles(plat::TPoint Point, const std::vector<std::string>& Files) override;
    bool DropURL(plat::TPoint Point, const std::string& Url) override;
    void DragMouseMove(plat::TPoint Point, bool& Allow, TDropFormats DropFormats) override;
    void DragMouseLeave() override;

    // The accept flags from the grid's settings.
    void TakeAcceptFlags();

private:
    // The cell a drag is over: its column and row, none for a line outside the cells.
    struct TDropCell {
        std::optional<TShownCol> Col;
        std::optional<TShownRow> Row;
        bool Append = false;

        bool InCells() const { return Col && Row; }
    };

    // The cell under the point; below the last row of an entire-rows grid that appends, the
    // first normal column of the last row, marked as an append.
    TDropCell CellAt(plat::TPoint Point, bool ColumnDrag);
    void AutoScroll(const TDropCell& Cell, plat::TPoint ClientPt);
    void ShowIndicators(TDropCell Cell, bool Allow, bool ColumnDrag);
    void HideIndicators();
    void InsertDroppedRows(TShownRow ARow, int Count, bool Append);
    void NoteDroppedOnSelf(const plat::TGridRect& ARect);
    // Whether the paste stores into any cell of the block of Cols x Lines at the cell.
    bool PasteStoresIn(TShownCol ACol, TShownRow ARow, int Cols, int Lines);
    // A rich text or a link put into the cell under the point.
    bool DropIntoCell(plat::TPoint Point, const std::string& Text, bool Url);
    void MoveColumnTo(TShownCol AFrom, TShownCol ATo);
    // Whether the row lies among the fixed rows a drop of text passes over.
    bool AmongFixedRows(TShownRow ARow) const;

    TDragDropHost& FHost;
    TGridDragState& FState;
};

}  // namespace skelda::grid
