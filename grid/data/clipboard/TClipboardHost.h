#pragma once

#include "grid/data/clipboard/TClipOperation.h"
#include "grid/data/clipboard/TClipboardSettings.h"
#include "grid/support/TGridExportState.h"
#include "grid/support/TGridImportState.h"
#include "platform/core/Types.h"
#include "platform/grids/GridTypes.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace plat {
class TStream;
}  // namespace plat

namespace skelda::grid {

// What the grid's clipboard exchange asks of its grid: the lines, the save range, the
// selection, the cells with their hooks, the owner's paste events, the binary cell stream and
// the notices. Columns are display columns unless a name or comment says real; rows are display
// rows.
class TClipboardHost {
public:
    virtual TClipboardSettings ClipboardSettings() const = 0;

    // ---- Lines ----------------------------------------------------------------------------------
    // The visible counts: hidden columns are not counted.
    virtual int ColCount() const = 0;
    virtual int RowCount() const = 0;
    virtual int FixedCols() const = 0;
    virtual int FixedRows() const = 0;
    virtual int FixedRightCols() const = 0;
    virtual void SetColCount(int ACount) = 0;
    virtual void SetRowCount(int Value) = 0;
    virtual int RealColIndex(int ADisplCol) const = 0;
    // A hidden column answers the place it would take when shown.
    virtual int DisplColIndex(int ARealCol) const = 0;
    virtual int RealRowIndex(int ADisplRow) const = 0;
    virtual int NumHiddenColumns() const = 0;
    // RCount empty rows before RowIndex, the cell controls following their rows when asked.
    virtual void InsertRows(int RowIndex, int RCount, bool UpdateCellControls) = 0;
    virtual void SetRowModified(int ARow, bool State) = 0;
    // Whole rows or columns emptied, hidden columns included.
    virtual void ClearRows(int RowIndex, int RCount) = 0;
    virtual void ClearCols(int ColIndex, int CCount) = 0;

    // ---- Save range -----------------------------------------------------------------------------
    virtual int SaveStartCol() const = 0;
    virtual int SaveEndCol() const = 0;
    virtual int SaveStartRow() const = 0;
    virtual int SaveEndRow() const = 0;

    // ---- Selection ------------------------------------------------------------------------------
    virtual plat::TGridRect Selection() const = 0;
    virtual void SetSelection(const plat::TGridRect& ARect) = 0;
    // The disjunct selection's flag of a row (its real index with RowSelectPersistent) or column.
    virtual bool RowSelected(int ARow) const = 0;
    virtual bool ColSelected(int ACol) const = 0;
    // The current row or column moved, with the grid's events.
    virtual void SetCurrentRow(int ARow) = 0;
    virtual void SetCurrentCol(int ACol) = 0;
    virtual void Repaint() = 0;

    // ---- Cells (real columns) -------------------------------------------------------------------
    virtual plat::TPoint BaseCell(int ACol, int ARow) const = 0;
    virtual plat::TPoint CellSpan(int ACol, int ARow) const = 0;
    virtual bool IsMergedCell(int ACol, int ARow) const = 0;
    // The cell's display text (the base cell's for a merged cell).
    virtual std::string CellDisplayText(int ACol, int ARow) = 0;
    // The text without its mini-HTML tags.
    virtual std::string CellPlainText(int ACol, int ARow) = 0;
    virtual void SetCellText(int ACol, int ARow, const std::string& Value) = 0;
    virtual void SaveCell(int ACol, int ARow, std::string& Value) = 0;
    // Whether the user may edit the cell shown at the display column (the grid maps it to its
    // real column itself).
    virtual bool IsEditable(int ADisplCol, int ADisplRow) = 0;
    virtual bool HasCheckBox(int ACol, int ARow) = 0;
    // The box's state by its real row, as the grid's check box states are read.
    virtual bool GetCheckBoxState(int ARealCol, int ARealRow, bool& State) = 0;
    // Any check box kind set, firing the check box's change event when it changed.
    virtual bool ApplyCheckBoxState(int ACol, int ARow, bool State) = 0;
    // The cells' records and objects freed (colours, fonts, cell objects).
    virtual void FreeCellProperties(int ACol1, int ARow1, int ACol2, int ARow2) = 0;
    virtual void RepaintCell(int ACol, int ARow) = 0;

    // ---- The attached undo component; nothing without one ----------------------------------------
    virtual void StartUndoSequence() = 0;
    virtual void StopUndoSequence() = 0;
    virtual void RecordTextChange(int ACol, int ARow, const std::string& OldText, const std::string& NewText) = 0;

    // ---- The grid's hooks, which descendants override -------------------------------------------
    virtual void PasteCellText(int ACol, int ARow, const std::string& Value) = 0;
    virtual void CellsPasted(const plat::TPoint& SourceTopLeft, const plat::TRect& Target, TClipOperation Op) = 0;
    virtual void PasteBegin() = 0;
    virtual void PasteEnd() = 0;
    virtual bool CanPasteCells() = 0;
    virtual void ExportNotification(TGridExportState AState, int ARow) = 0;
    virtual void ImportNotification(TGridImportState AState, int ARow) = 0;

    // ---- The owner's paste events; each answers Allow -------------------------------------------
    virtual bool BeforePasteCell(int ACol, int ARow, std::string& Value) = 0;
    virtual bool BeforePasteWideCell(int ACol, int ARow, std::u16string& Value) = 0;
    virtual void AfterPasteCell(int ACol, int ARow, const std::string& Value) = 0;
    virtual void AfterPasteWideCell(int ACol, int ARow, const std::u16string& Value) = 0;

    // ---- Binary cells and HTML ------------------------------------------------------------------
    // Real columns, as the cell stream numbers them.
    virtual void SaveRectToBinStream(const plat::TRect& RealRect, plat::TStream& Stream) = 0;
    virtual void LoadAtPointFromBinStream(const plat::TPoint& RealPoint, plat::TStream& Stream) = 0;
    // The rectangle's size and the writing grid's ID of a cell stream, checked whole; the stream's
    // error for a damaged one.
    virtual void ReadCellStreamHeader(std::string_view Bytes, int& ColCount, int& RowCount, std::int64_t& ID) = 0;
    // What tells this grid apart from others in the same program (a stream's ID).
    virtual std::int64_t GridID() const = 0;
    // The cells as an HTML table, without picture files.
    virtual std::string HTMLTableWithoutPictures() = 0;

    // ---- Notices --------------------------------------------------------------------------------
    virtual void CellsChanged(const plat::TRect& R) = 0;
    // The grid's (virtual) calculation of one footer column, -1 for all.
    virtual void CalcFooterColumn(int ACol) = 0;

protected:
    ~TClipboardHost() = default;
};

}  // namespace skelda::grid
