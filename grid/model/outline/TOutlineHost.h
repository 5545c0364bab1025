#pragma once

#include "grid/support/GridLines.h"
#include "grid/support/TGridLines.h"
#include "platform/core/Types.h"

#include <memory>
#include <string>
#include <vector>

namespace skelda::grid {

class TCellGraphic;
class TCellNode;

// What the outline asks of its grid besides its lines. A real row may be hidden: then its
// column-0 cell, the node column, is read and written where the hidden-row store parks it.
class TOutlineHost : public virtual TGridLines {
public:
    // Every hidden row, ascending.
    virtual std::vector<TRealRow> HiddenRealRows() const = 0;
    // The hidden real rows AFrom .. AEnd - 1 that contracted nodes hide (HideRealRows), ascending:
    // rows hidden otherwise (a filter, the user, code) are not the outline's to show.
    virtual std::vector<TRealRow> OutlineRows(TRealRow AFrom, TRealRow AEnd) const = 0;
    // Whether any row is hidden by a contracted node; asked before every row change, so cheap.
    virtual bool HidesOutlineRows() const = 0;

    // ---- Column 0 of a real row: the node object and the level record -------------------------
    virtual TCellGraphic* RowObject(TRealRow ARow) const = 0;
    // Stores Value (nullptr: none) in the row's column-0 record, freeing the object it held.
    virtual void SetRowObject(TRealRow ARow, std::unique_ptr<TCellGraphic> Value) = 0;
    // Hands the row's column-0 object over, the record keeping none; nullptr for none.
    virtual std::unique_ptr<TCellGraphic> TakeRowObject(TRealRow ARow) = 0;
    // Whether the cell of a real row keeps an object in its record, of whatever class.
    virtual bool HoldsObject(TRealCol ACol, TRealRow ARow) const = 0;
    virtual bool HasLevelRecord(TRealRow ARow) const = 0;
    // 0 for a row without a record.
    virtual int RowLevel(TRealRow ARow) const = 0;
    // Makes the record when the row has none.
    virtual void SetRowLevel(TRealRow ARow, int ALevel) = 0;
    // The row's level, -1 for none, taken out of it: the row keeps none, and a column-0 record
    // level 0.
    virtual int TakeRowLevel(TRealRow ARow) = 0;
    // Gives the row ALevel (-1: none) where a row keeps it: in column 0's record when there is
    // one (level 0 for none), else in the row, making no record.
    virtual void PutRowLevel(TRealRow ARow, int ALevel) = 0;
    // The levels of real rows AFirst .. AEnd - 1 moved by ADelta, none below 0, as
    // SetRowLevel(R, max(0, RowLevel(R) + ADelta)) would move them, in one pass over the rows.
    virtual void ShiftLevels(TRealRow AFirst, TRealRow AEnd, int ADelta) = 0;
    // Whether every real row of AFirst .. AEnd - 1 is shown and keeps no column-0 record: then a
    // row's level is the row's alone, and ShiftBareLevels may move it. Asked once before many
    // nodes are placed, which one look at the rows answers for all of them.
    virtual bool BareLevels(TRealRow AFirst, TRealRow AEnd) const = 0;
    // The levels of real rows AFirst .. AEnd - 1, for which BareLevels held, moved by ADelta,
    // none below 0, as SetRowLevel(R, max(0, RowLevel(R) + ADelta)) would move them.
    virtual void ShiftBareLevels(TRealRow AFirst, TRealRow AEnd, int ADelta) = 0;

    // ---- Hiding and structure ----------------------------------------------------------------
    // Ascending rows, each call one pass through the hidden-row store; rows already hidden
    // (shown) are skipped. HideRealRows hides them as the outline's: OutlineRows names them.
    // Both answer whether the grid lives: the owner's handler of the cells-changed notice may
    // free it.
    [[nodiscard]] virtual bool HideRealRows(const std::vector<TRealRow>& ASortedRows) = 0;
    [[nodiscard]] virtual bool ShowRealRows(const std::vector<TRealRow>& ASortedRows) = 0;
    virtual void InsertRows(TShownRow ARow, int ACount) = 0;
    virtual void DeleteRows(TShownRow ARow, int ACount) = 0;
    // The text the cell stores, not the text the grid shows for it.
    virtual std::string StoredText(TRealCol ACol, TShownRow ARow) = 0;
    virtual void SetStoredText(TRealCol ACol, TShownRow ARow, const std::string& Value) = 0;
    // The integer tag a cell keeps beside its text.
    virtual int CellTag(TRealCol ACol, TShownRow ARow) = 0;
    virtual void SetCellTag(TRealCol ACol, TShownRow ARow, int ATag) = 0;

    // ---- Cells of expand rows ------------------------------------------------------------------
    virtual TCellGraphic* CellObject(TRealCol ACol, TShownRow ARow) const = 0;
    // Replaces the cell's object by an empty one the cell owns.
    virtual TCellGraphic* CreateCellObject(TRealCol ACol, TShownRow ARow) = 0;
    virtual void RemoveCellObject(TRealCol ACol, TShownRow ARow) = 0;
    virtual int RowHeight(TShownRow ARow) const = 0;

    // ---- The current cell, the view and repaints ----------------------------------------------
    virtual void SetCurrentCol(TShownCol ACol) = 0;
    virtual void HideEditor() = 0;
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
    virtual void RepaintGrid() = 0;
    virtual void RepaintRow(TShownRow ARow) = 0;
    virtual const TCellNode& CellNode() const = 0;
    virtual bool RightToLeft() const = 0;
    // The node column's cell of a shown row in client pixels as the screen shows it (mirrored in
    // a right-to-left grid).
    virtual plat::TRect NodeCellRect(TShownRow ARow) const = 0;

protected:
    ~TOutlineHost() = default;
};

}  // namespace skelda::grid
