#pragma once

#include "grid/data/clipboard/TClipOperation.h"
#include "grid/data/clipboard/TClipboardSettings.h"
#include "grid/support/TGridExportState.h"
#include "grid/support/TGridImportState.h"
#include "grid/support/TGridLines.h"
#include "platform/core/Types.h"
#include "platform/grids/GridTypes.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plat {
class TStream;
}  // namespace plat

namespace skelda::grid {

// A cell of a cell stream: its place counted from the stream's first cell, and its text.
struct TStreamCellText {
    int Col = 0;
    int Row = 0;
    std::string Text;
};
// Cells of a cell stream by their place counted from its first cell (column, row), each with the
// text it is to take.
using TPastedStreamCells = std::map<std::pair<int, int>, std::string>;

// What the grid's clipboard exchange asks of its grid besides its lines: the save range, the
// selection, the cells with their hooks, the owner's paste events, the binary cell stream and the
// notices. The copies and pastes work on the cells as they show; each cell is read and written at
// its real column, and the cell stream numbers real columns.
class TClipboardHost : public virtual TGridLines {
public:
    virtual TClipboardSettings ClipboardSettings() const = 0;

    // ---- Lines ----------------------------------------------------------------------------------
    // Each answers whether the grid lives after it: the owner hears of the changed cells.
    [[nodiscard]] virtual bool SetColCount(int ACount) = 0;
    [[nodiscard]] virtual bool SetRowCount(int Value) = 0;
    // RCount empty rows before ARow, the cell controls following their rows when asked.
    [[nodiscard]] virtual bool InsertRows(TShownRow ARow, int RCount, bool UpdateCellControls) = 0;
    virtual void SetRowModified(TShownRow ARow, bool State) = 0;

    // ---- Save range -----------------------------------------------------------------------------
    // The cells a whole-grid copy takes, as they show.
    virtual TShownCol SaveStartCol() const = 0;
    virtual TShownCol SaveEndCol() const = 0;
    virtual TShownRow SaveStartRow() const = 0;
    virtual TShownRow SaveEndRow() const = 0;

    // ---- Selection ------------------------------------------------------------------------------
    // Shown columns and rows.
    virtual void SetSelection(const plat::TGridRect& ARect) = 0;
    // The disjunct selection's flag of a row or column, wherever the grid keeps it.
    virtual bool RowSelected(TShownRow ARow) const = 0;
    virtual bool ColSelected(TShownCol ACol) const = 0;
    // The current row or column moved, with the grid's events. Whether the grid lives: the
    // owner's handlers of the move may free it.
    [[nodiscard]] virtual bool SetCurrentRow(TShownRow ARow) = 0;
    [[nodiscard]] virtual bool SetCurrentCol(TShownCol ACol) = 0;
    virtual void Repaint() = 0;

    // ---- Cells ----------------------------------------------------------------------------------
    // The cell's display text (the base cell's for a merged cell).
    virtual std::string CellDisplayText(TRealCol ACol, TShownRow ARow) = 0;
    // The text without its mini-HTML tags.
    virtual std::string CellPlainText(TRealCol ACol, TShownRow ARow) = 0;
    virtual void SetCellText(TRealCol ACol, TShownRow ARow, const std::string& Value) = 0;
    virtual void SaveCell(TRealCol ACol, TShownRow ARow, std::string& Value) = 0;
    [[nodiscard]] virtual bool HasCheckBox(TRealCol ACol, TShownRow ARow) = 0;
    // The box's state, by the row as the grid's check box states are kept.
    virtual bool GetCheckBoxState(TRealCol ACol, TRealRow ARow, bool& State) = 0;
    // Any check box kind set, firing the check box's change event when it changed; whether the
    // grid lives after the owner heard of it.
    [[nodiscard]] virtual bool ApplyCheckBoxState(TRealCol ACol, TShownRow ARow, bool State) = 0;
    // The cell's record and object freed (colours, fonts, cell objects).
    virtual void FreeCellProperties(TRealCol ACol, TShownRow ARow) = 0;
    virtual void RepaintCell(TShownCol ACol, TShownRow ARow) = 0;

    // ---- The attached undo component; nothing without one ----------------------------------------
    virtual void StartUndoSequence() = 0;
    virtual void StopUndoSequence() = 0;
    virtual void RecordTextChange(TRealCol ACol, TShownRow ARow, const std::string& OldText,
                                  const std::string& NewText) = 0;

    // ---- The grid's hooks, which descendants override -------------------------------------------
    // Whether the grid lives: a check box's change event may free it.
    [[nodiscard]] virtual bool PasteCellText(TShownCol ACol, TShownRow ARow, const std::string& Value) = 0;
    // The cells as they show.
    virtual void CellsPasted(const plat::TPoint& SourceTopLeft, const plat::TRect& Target, TClipOperation Op) = 0;
    virtual void PasteBegin() = 0;
    virtual void PasteEnd() = 0;
    [[nodiscard]] virtual bool CanPasteCells() = 0;
    // The rows as they show.
    virtual void ExportNotification(TGridExportState AState, int ARow) = 0;
    virtual void ImportNotification(TGridImportState AState, int ARow) = 0;

    // ---- The owner's paste events, by the cells as they show -------------------------------------
    // Each answers whether the grid lives: the owner's handler may free it, and the paste then
    // ends at once. The before events answer the owner's Allow as well.
    [[nodiscard]] virtual bool BeforePasteCell(TShownCol ACol, TShownRow ARow, std::string& Value, bool& Allow) = 0;
    [[nodiscard]] virtual bool BeforePasteWideCell(TShownCol ACol, TShownRow ARow, std::u16string& Value,
                                                   bool& Allow) = 0;
    [[nodiscard]] virtual bool AfterPasteCell(TShownCol ACol, TShownRow ARow, const std::string& Value) = 0;
    [[nodiscard]] virtual bool AfterPasteWideCell(TShownCol ACol, TShownRow ARow, const std::u16string& Value) = 0;

    // ---- Binary cells and HTML ------------------------------------------------------------------
    // The stored cells from ATopLeft to ABottomRight.
    virtual void SaveRectToBinStream(TStoredCell ATopLeft, TStoredCell ABottomRight, plat::TStream& Stream) = 0;
    // The cells of a stream, checked whole; the stream's error for a damaged one.
    virtual std::vector<TStreamCellText> CellStreamTexts(std::string_view Bytes) = 0;
    // Only the picked cells of the stream, with the texts given them, its first cell at ATopLeft;
    // the others keep what the grid holds.
    virtual void LoadPickedFromBinStream(TStoredCell ATopLeft, std::string_view Bytes,
                                         const TPastedStreamCells& Picked) = 0;
    // The rectangle's size and the writing grid's ID of a cell stream, checked whole; the stream's
    // error for a damaged one.
    virtual void ReadCellStreamHeader(std::string_view Bytes, int& ColCount, int& RowCount, std::int64_t& ID) = 0;
    // What tells this grid apart from others in the same program (a stream's ID).
    virtual std::int64_t GridID() const = 0;
    // The cells as an HTML table, without picture files.
    virtual std::string HTMLTableWithoutPictures() = 0;

    // ---- Notices --------------------------------------------------------------------------------
    // The cells as the operation names them: the selection as it shows, a pasted text's cells by
    // their real columns.
    // Whether the grid lives after the owner's OnCellsChanged.
    [[nodiscard]] virtual bool CellsChanged(const plat::TRect& R) = 0;
    // The grid's (virtual) calculation of every footer column.
    virtual void CalcFooterColumns() = 0;

protected:
    ~TClipboardHost() = default;
};

}  // namespace skelda::grid
