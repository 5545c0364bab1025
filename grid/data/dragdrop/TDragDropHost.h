#pragma once

#include "grid/controls/TArrowWindow.h"
#include "grid/data/dragdrop/TCellDragOut.h"
#include "grid/data/dragdrop/TGridDragState.h"
#include "grid/support/TGridLines.h"
#include "platform/core/TStream.h"
#include "platform/core/Types.h"
#include "platform/grids/GridTypes.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plat {
class TBitmap;
}

namespace skelda::grid {

class TDragDropSettings;

// What a paste of dropped text or cells did: the fields of the text (the cells of the stream), and
// how many of them a cell took.
struct TDropPasted {
    int Fields = 0;
    int Stored = 0;
    // Whether the grid lives after the paste, whose events the owner hears.
    bool Alive = true;
    // Those a cell took: line and field of a text, row and column of a stream.
    std::vector<std::pair<int, int>> StoredAt{};
};

// The block of cells a cell stream carries: its size, and the real column of its first cell in
// the grid it came from.
struct TStreamBlock {
    int Cols = 0;
    int Rows = 0;
    TRealCol FirstCol{0};
};

// What the grid's drop target, drop source and drag starts ask of their grid besides its lines.
// A drop lands on the cells as they show; each cell is written at its real column. Points are
// screen pixels unless a name says client. The owner's events hand over the cell under the
// pointer as it shows, -1 for a line outside the cells.
class TDragDropHost : public virtual TGridLines {
public:
    // ---- Lines and the view ---------------------------------------------------------------------
    // Whether the grid lives after it: the owner hears of the changed cells.
    [[nodiscard]] virtual bool SetRowCount(int Value) = 0;
    // The shown columns. Whether the grid lives after it, as for SetRowCount.
    [[nodiscard]] virtual bool SetColCount(int Value) = 0;
    // One fixed header row stays even when FixedRows is 0.
    virtual bool FixedRowAlways() const = 0;
    // Whether the grid lives after them: the owner hears of the scroll (OnTopLeftChanged).
    [[nodiscard]] virtual bool SetTopRow(TShownRow ARow) = 0;
    [[nodiscard]] virtual bool SetLeftCol(TShownCol ACol) = 0;
    // The grid option goRowSelect.
    virtual bool RowSelectGrid() const = 0;
    virtual bool DisjunctRowSelect() const = 0;
    // Whether the row is picked in the disjunct row selection.
    virtual bool RowPicked(TShownRow ARow) const = 0;
    // The shown cell under a client point; -1 for a column (row) outside the cells.
    virtual plat::TGridCoord CellAtClient(plat::TPoint ClientPt) = 0;
    virtual plat::TPoint ScreenToClient(plat::TPoint ScreenPt) const = 0;
    virtual plat::TPoint ClientToScreen(plat::TPoint ClientPt) const = 0;
    // In client pixels; empty for a cell that is not on view.
    virtual plat::TRect CellRect(TShownCol ACol, TShownRow ARow) = 0;
    // The counter of the grid's periodic timer; drags scroll sideways once per tick.
    virtual int TimerTicks() const = 0;
    virtual void SetTimerTicks(int Value) = 0;
    virtual const TDragDropSettings& DragDropSettings() const = 0;
    virtual bool Designing() const = 0;
    // The grid's window, made when it has none yet; 0 when it cannot have one.
    virtual plat::HWND GridWindowHandle() = 0;
    // The grid, as a reference that empties when the grid is freed: a drag out holds it across
    // the window system's drag loop, in which a handler of either grid may free it.
    virtual plat::TControlRef<> GridRef() = 0;

    // ---- Selection ------------------------------------------------------------------------------
    // Shown cells.
    virtual void SetSelection(const plat::TGridRect& ARect) = 0;
    // The cells of the grid's last drag out, which a move clears or removes afterwards.
    virtual plat::TGridRect DropSelection() const = 0;
    virtual void SetDropSelection(const plat::TGridRect& ARect) = 0;

    // ---- Cells ----------------------------------------------------------------------------------
    // RCount empty rows at ARow; the row selection and the grid's row bookkeeping follow. Whether
    // the grid lives after it: the owner hears of the changed cells.
    [[nodiscard]] virtual bool InsertRows(TShownRow ARow, int RCount, bool UpdateCellControls) = 0;
    // Whether the grid lives after it, as for InsertRows.
    [[nodiscard]] virtual bool RemoveRows(TShownRow ARow, int RCount) = 0;
    // The rows, in ascending order, in one pass. Whether the grid lives after it, as for InsertRows.
    [[nodiscard]] virtual bool RemoveRowsAt(const std::vector<TShownRow>& ASortedRows) = 0;
    // The fields of each line of the text as the paste splits it: empty inner lines too, but not
    // the empty rest after a final break.
    virtual std::vector<int> LineFields(std::string_view Text) = 0;
    // Whether the grid's paste stores anything: it edits (goEditing, RangeSelectAndEdit) or pastes
    // into any cell (AllowClipboardAlways).
    virtual bool TakesEdits() const = 0;
    // Whether a drop stores a field into the cell: a cell the user sees and edits (editable, or any
    // with AllowClipboardAlways), never a fixed cell nor a covered cell of a merged block.
    // WholeRows: the field is of a whole row, whose fixed columns take its labels, editable or not.
    [[nodiscard]] virtual bool PasteStoresAt(TShownCol ACol, TShownRow ARow, bool WholeRows) = 0;
    // Closes the cell editor when one is open, as leaving its cell does: its value goes into its
    // cell first. Whether the grid lives after it: the owner hears of the edit.
    [[nodiscard]] virtual bool CloseEditor() = 0;
    // Whether the grid's paste opens a row for each line (paInsert).
    virtual bool PasteInsertsRows() const = 0;
    // Tab- and line-separated text with its top-left at the cell, over the cells there whatever
    // the grid's paste action: a drop opens the rows it needs itself. Each field goes into the cell
    // it lands on where PasteStoresAt says so (WholeRows as there), after the owner allowed it
    // (OnClipboardBeforePasteCell); the paste may grow the grid for what does not fit. Own, when
    // given, holds cells of this grid's own drag by line and field: such a field stands for its
    // cell as it was held, not as its text reads.
    virtual TDropPasted PasteTextAt(TShownCol ACol, TShownRow ARow, std::string_view Text, const TDraggedCells* Own,
                                    bool WholeRows) = 0;
    // Raises on a bad stream.
    virtual TStreamBlock CellStreamBlock(const plat::TMemoryStream& Stream) = 0;
    // The stream's first cell at the stored cell, into the cells PasteStoresAt names (WholeRows as
    // there); a cell in a hidden column is not stored, save in whole rows (WholeRows) dropped into
    // rows opened for them (Opened), where it travels along with its row and counts as stored. The paste asks the owner about each cell it
    // stores before any changes, as about a text's field, and a refused cell keeps what it holds.
    // Fields: the stream's cells. Raises on a bad stream and leaves the grid as it was.
    virtual TDropPasted PasteCellsAt(TStoredCell ATopLeft, const plat::TMemoryStream& Stream, bool WholeRows,
                                     bool Opened) = 0;
    // One cell's text, asked of the owner as a text's field is: one field.
    virtual TDropPasted PasteCellAt(TShownCol ACol, TShownRow ARow, const std::string& Value) = 0;
    virtual void LoadFromCSV(const std::string& FileName, int MaxRows) = 0;
    virtual void LoadFromXLS(const std::string& FileName) = 0;

    // ---- A drag of cells out -------------------------------------------------------------------
    // The cell as a drag's text writes it: the clipboard's field of the text it shows.
    virtual std::string DragFieldText(TShownCol ACol, TShownRow ARow) = 0;
    // The text a field of pasted text stands for.
    virtual std::string FieldValue(std::string_view Field) = 0;
    // The text the cell holds, exactly as stored; as it shows (a covered cell of a merged block
    // shows its block's); and as the grid saves it (SaveCell).
    virtual std::string HeldText(TRealCol ACol, TShownRow ARow) = 0;
    virtual std::string ShownText(TRealCol ACol, TShownRow ARow) = 0;
    virtual std::string SavedText(TRealCol ACol, TShownRow ARow) = 0;
    // Whether the cell keeps a record: a look, a cell object, a merged block, ...
    virtual bool HasRecord(TRealCol ACol, TShownRow ARow) const = 0;
    // The grid's cell stream of the cells, their lines and columns one after the other: its first
    // cell is that of the first line and column, and the stream numbers the others on from it.
    virtual void WriteCellStream(const TDragCells& Cells, plat::TMemoryStream& Stream) = 0;
    // Empties the cells, their texts and records. Whether the grid lives after it: the owner hears
    // of the changed cells.
    [[nodiscard]] virtual bool ClearCells(const std::vector<TStoredCell>& ACells) = 0;

    // ---- Columns --------------------------------------------------------------------------------
    // Where a column numbered as before any move stands now; column 0 when the grid's
    // column-order list does not hold it, the column itself while the list is empty (no column
    // has moved).
    virtual TRealCol ColumnOrderPosition(int AOriginalCol) const = 0;
    virtual void UnHideColumn(TRealCol ACol) = 0;
    // Widths and settings go with the column for the move.
    virtual void MoveColumnEnhanced(TShownCol AFrom, TShownCol ATo) = 0;

    // ---- Indicators and the drag's pictures -----------------------------------------------------
    virtual void PlaceArrow(TArrowDirection Dir, plat::TPoint ScreenPt) = 0;
    virtual void HideArrow(TArrowDirection Dir) = 0;
    virtual void HideMoveButton() = 0;
    virtual plat::TPoint CursorPos() const = 0;
    // The window with the dragged cells, when there is one, its top-left at the point.
    virtual void PlaceDragImage(plat::TPoint ScreenPt) = 0;
    // The header button's bottom-left at the point.
    virtual void PlaceHeaderButton(plat::TPoint ScreenPt) = 0;
    virtual void FreeDragImage() = 0;
    // The picture of the dragged cells for the window system to draw, or nullptr; the window that
    // showed it is hidden, since it cannot follow the pointer everywhere. Lives until
    // FreeDragImage.
    virtual const plat::TBitmap* TakeDragPicture() = 0;

    // ---- The owner's events ---------------------------------------------------------------------
    // Each answers whether the grid is still there: the owner's handler may free it.
    [[nodiscard]] virtual bool OleDragOver(int ARow, int ACol, bool& Allow) = 0;
    [[nodiscard]] virtual bool OleDrop(int ARow, int ACol, const std::string& Data, bool& Allow) = 0;
    [[nodiscard]] virtual bool OleDropped(const plat::TGridRect& ARect) = 0;
    // DropCol: the dragged column as its grid numbered it.
    [[nodiscard]] virtual bool OleDropCol(int ARow, int ACol, int DropCol) = 0;
    [[nodiscard]] virtual bool OleDropFile(int ARow, int ACol, const std::string& FileName, bool& Allow) = 0;
    [[nodiscard]] virtual bool OleDropURL(int ARow, int ACol, const std::string& URL, bool& Allow) = 0;

protected:
    ~TDragDropHost() = default;
};

}  // namespace skelda::grid
