#pragma once

#include "platform/core/Types.h"

#include <memory>
#include <string>
#include <vector>

namespace skelda::grid {

class TCellGraphic;
class TCellNode;

// What the outline asks of its grid. Rows are display rows unless a name says real: a real row
// may be hidden, and then its column-0 cell is read and written where the hidden-row store
// parks it. Columns are real columns.
class TOutlineHost {
public:
    // ---- Lines and their maps -----------------------------------------------------------------
    virtual int RowCount() const = 0;
    virtual int ColCount() const = 0;
    // The shown columns and the hidden ones.
    virtual int TotalColCount() const = 0;
    virtual bool IsHiddenColumn(int ARealCol) const = 0;
    virtual int FixedRows() const = 0;
    virtual int FixedFooters() const = 0;
    virtual int NumHiddenRows() const = 0;
    virtual int RealColIndex(int ADisplCol) const = 0;
    virtual int RealRowIndex(int ADisplRow) const = 0;
    virtual int DisplRowIndex(int ARealRow) const = 0;
    virtual bool IsHiddenRow(int ARealRow) const = 0;
    // Every hidden real row, ascending.
    virtual std::vector<int> HiddenRealRows() const = 0;

    // ---- Column 0 of a real row: the node object and the level record -------------------------
    virtual TCellGraphic* RowObject(int ARealRow) const = 0;
    // Stores Value (nullptr: none) in the row's column-0 record, freeing the object it held.
    virtual void SetRowObject(int ARealRow, std::unique_ptr<TCellGraphic> Value) = 0;
    virtual bool HasLevelRecord(int ARealRow) const = 0;
    // 0 for a row without a record.
    virtual int RowLevel(int ARealRow) const = 0;
    // Makes the record when the row has none.
    virtual void SetRowLevel(int ARealRow, int ALevel) = 0;

    // ---- Hiding and structure ----------------------------------------------------------------
    // Ascending real rows, each call one pass through the hidden-row store; rows already hidden
    // (shown) are skipped.
    virtual void HideRealRows(const std::vector<int>& ASortedRealRows) = 0;
    virtual void ShowRealRows(const std::vector<int>& ASortedRealRows) = 0;
    virtual void InsertRows(int ARow, int ACount) = 0;
    virtual void DeleteRows(int ARow, int ACount) = 0;
    // The text the cell stores, not the text the grid shows for it.
    virtual std::string StoredText(int ACol, int ARow) = 0;
    virtual void SetStoredText(int ACol, int ARow, const std::string& Value) = 0;
    // The integer tag a cell keeps beside its text.
    virtual int CellTag(int ACol, int ARow) = 0;
    virtual void SetCellTag(int ACol, int ARow, int ATag) = 0;

    // ---- Cells of expand rows ------------------------------------------------------------------
    virtual plat::TPoint BaseCell(int ACol, int ARow) const = 0;
    virtual TCellGraphic* CellObject(int ACol, int ARow) const = 0;
    // Replaces the cell's object by an empty one the cell owns.
    virtual TCellGraphic* CreateCellObject(int ACol, int ARow) = 0;
    virtual void RemoveCellObject(int ACol, int ARow) = 0;
    virtual int RowHeight(int ARow) const = 0;

    // ---- The current cell, the view and repaints ----------------------------------------------
    // Display columns.
    virtual int CurrentCol() const = 0;
    virtual void SetCurrentCol(int ADisplCol) = 0;
    virtual void HideEditor() = 0;
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
    virtual void RepaintGrid() = 0;
    virtual void RepaintRow(int ARow) = 0;
    virtual const TCellNode& CellNode() const = 0;
    virtual bool RightToLeft() const = 0;
    // The column-0 cell of a display row in client pixels as the screen shows it (mirrored in a
    // right-to-left grid).
    virtual plat::TRect NodeCellRect(int ADisplRow) const = 0;

protected:
    ~TOutlineHost() = default;
};

}  // namespace skelda::grid
