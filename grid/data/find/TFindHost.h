#pragma once

#include "grid/support/TGridExportState.h"
#include "platform/core/Types.h"
#include "platform/grids/GridTypes.h"

#include <string>

namespace skelda::grid {

class TSortIndexList;
class TSortSettings;

// What finding, replacing and highlighting ask of their grid: the lines and the current cell,
// the cells' texts, the hidden lines, the outline's nodes, the selection and the grid's notices.
// Columns are real indexes unless a name says display; rows are display rows unless a name says
// real.
class TFindHost {
public:
    // ---- Lines, the current cell and the view ---------------------------------------------------
    // The visible counts: hidden columns and rows are not counted.
    virtual int ColCount() const = 0;
    virtual int RowCount() const = 0;
    virtual int FixedCols() const = 0;
    virtual int FixedRows() const = 0;
    virtual int FixedRightCols() const = 0;
    virtual int FixedFooters() const = 0;
    virtual int NumHiddenColumns() const = 0;
    virtual int NumHiddenRows() const = 0;
    virtual int RealColIndex(int ADisplCol) const = 0;
    virtual int DisplColIndex(int ACol) const = 0;
    virtual int RealRowIndex(int ARow) const = 0;
    virtual int DisplRowIndex(int ARealRow) const = 0;
    virtual bool IsHiddenRow(int ARealRow) const = 0;
    // The current cell, in display columns.
    virtual int CurrentCol() const = 0;
    virtual int CurrentRow() const = 0;
    virtual void SetCurrentCol(int ACol) = 0;
    virtual void SetCurrentRow(int ARow) = 0;
    // In display columns.
    virtual plat::TGridRect Selection() const = 0;
    virtual int TopRow() const = 0;
    virtual void SetTopRow(int ARow) = 0;
    virtual int VisibleRowCount() const = 0;
    virtual bool FloatingFooterVisible() const = 0;
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;

    // ---- Cells ----------------------------------------------------------------------------------
    // The text the grid shows (merged blocks and the display-text hooks applied).
    virtual std::string CellText(int ACol, int ARow) = 0;
    // The shown text without mini-HTML tags.
    virtual std::string CellPlainText(int ACol, int ARow) = 0;
    // The shown text of a real row, a hidden one too.
    virtual std::string GetAllCellText(int ACol, int ARealRow) = 0;
    // The stored text of exactly that cell: no merged blocks, hooks or repaints.
    virtual const std::string& RawText(int ACol, int ARow) const = 0;
    // Whether every cell shows its stored text: no display-text hook, link or count is added and
    // no merged block maps a cell to another. Only then may a find read the stored texts.
    virtual bool DisplayTextIsStored() const = 0;
    // Whether the owner rewrites shown texts (OnGetDisplText is assigned).
    virtual bool HasDisplTextEvent() const = 0;
    // Stores the text in the base cell of the block holding the cell and repaints it.
    virtual void SetCellText(int ACol, int ARow, const std::string& Value) = 0;
    // The top-left cell of the merged block holding the cell; the cell itself when unmerged.
    virtual plat::TPoint BaseCell(int ACol, int ARow) const = 0;
    virtual bool IsIgnoredColumn(int ACol) const = 0;

    // ---- Rows -----------------------------------------------------------------------------------
    virtual bool DisjunctRowSelect() const = 0;
    virtual void ClearRowSelect() = 0;
    virtual void SetRowSelect(int ARow, bool Select) = 0;
    // ShowModified.Enabled, and a row marked modified.
    virtual bool ShowModifiedEnabled() const = 0;
    virtual void MarkRowModified(int ARow) = 0;

    // ---- Outline --------------------------------------------------------------------------------
    // The real row of the nearest node whose span covers the real row; -1 for none.
    virtual int NodeRowCovering(int ARealRow) = 0;
    // Shows the rows a contracted node hides; nothing for an expanded node.
    virtual void ExpandNode(int ARealRow) = 0;

    // ---- The type-ahead search's column ---------------------------------------------------------
    virtual TSortSettings& SortSettings() = 0;
    virtual TSortIndexList& SortIndexes() = 0;

    // ---- The grid's notices --------------------------------------------------------------------
    // The grid's (virtual) ExportNotification; a find tells its start, each row and its end.
    virtual void ExportNotification(TGridExportState AState, int ARow) = 0;

protected:
    ~TFindHost() = default;
};

}  // namespace skelda::grid
