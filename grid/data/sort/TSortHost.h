#pragma once

#include "grid/settings/SortTypes.h"
#include "grid/settings/TSortSettingsHost.h"
#include "grid/support/TCellType.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace plat {
class TObject;
}  // namespace plat

namespace skelda::grid {

class TIntList;
class TSortSettings;

// A merged block as the stored cells it covers, both corners included.
struct TStoredBlock {
    TRealCol Left;
    TShownRow Top;
    TRealCol Right;
    TShownRow Bottom;
};

// What sorting asks of its grid besides its lines and what the sort settings ask: the cells as
// the comparisons read them, the row exchange and the lists kept per row, the settings of other
// groups and the grid's virtual operations and events. A sort compares and moves the cells of
// every real column (hidden columns stay in the grid at their place) in the shown rows, hidden
// rows taking no part; the scratch rows a sort opens lie after the shown rows.
class TSortHost : public TSortSettingsHost {
public:
    // ---- Lines ----------------------------------------------------------------------------------
    // ACount empty rows after the last row, beyond the normal rows (no display-text hook reaches
    // them) and taking no footer along: the footer rows stay where they are. Whatever the store
    // kept in those rows from an earlier, larger grid is freed first.
    virtual void OpenScratchRows(int ACount) = 0;
    // The last ACount rows, opened above, are emptied (texts and object slots, nothing freed:
    // they hold copies of slots of other rows) and removed; the normal row count is RowCount
    // again.
    virtual void CloseScratchRows(int ACount) = 0;
    // How many scratch rows a sort and a sort pass open, and close again.
    static constexpr int ScratchRows = 3;
    virtual void SetCurrentRow(TShownRow ARow) = 0;
    virtual void SetTopRow(TShownRow ARow) = 0;
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;

    // ---- Cells ----------------------------------------------------------------------------------
    // The stored text and object slot of exactly that cell: no merged blocks, hooks or repaints.
    virtual const std::string& RawText(TRealCol ACol, TShownRow ARow) const = 0;
    virtual void SetRawText(TRealCol ACol, TShownRow ARow, const std::string& Value) = 0;
    // RawText of that cell is read soon: its memory may be fetched ahead. Changes nothing.
    virtual void ExpectRawText(TRealCol ACol, TShownRow ARow) = 0;
    // RawText of column ACol in the rows from AFirstRow on, one per entry of ATexts and in order,
    // read in one pass over the rows. Valid as RawText's.
    virtual void RawColumnTexts(TRealCol ACol, TShownRow AFirstRow, std::span<const std::string*> ATexts) const = 0;
    virtual plat::TObject* RawObject(TRealCol ACol, TShownRow ARow) const = 0;
    virtual void SetRawObject(TRealCol ACol, TShownRow ARow, plat::TObject* Value) = 0;
    // Column 0's cells are about to part from their rows (left in place while the rows move, or
    // sorted alone): what the grid keeps with a row for its column-0 cell, an outline level,
    // goes into the cell's object slot first, to stay with the cell.
    virtual void DetachFirstColumn() = 0;
    // The text the grid shows (merged blocks and display hooks applied).
    virtual std::string CellText(TRealCol ACol, TShownRow ARow) = 0;
    // The shown text without mini-HTML tags.
    virtual std::string CellPlainText(TRealCol ACol, TShownRow ARow) = 0;
    virtual TCellType CellType(TRealCol ACol, TShownRow ARow) = 0;
    // Whether CellType answers ctEmpty for every cell of the column without asking anything of
    // the cell: no cell record, event or row check box gives one a type.
    virtual bool ColumnCellsUntyped(TRealCol ACol) const = 0;
    // The state of a check box of any kind in the cell; false for a cell without one.
    [[nodiscard]] virtual bool CellChecked(TRealCol ACol, TShownRow ARow) = 0;
    // What orders image cells: the image index, or the identity of the picture; -1 otherwise.
    virtual std::intptr_t CellImageKey(TRealCol ACol, TShownRow ARow) = 0;
    // Whether every cell shows its stored text: no display-text hook, link or count is added and
    // no merged block maps a cell to another. Only then may a sort read each text once.
    virtual bool DisplayTextIsStored() const = 0;

    // ---- Merged blocks --------------------------------------------------------------------------
    // Whether the grid may hold merged blocks.
    virtual bool HasMergedBlocks() const = 0;
    // The merged blocks, each as the cells it covers.
    virtual std::vector<TStoredBlock> MergedBlocks() const = 0;
    // Undoes the block holding the cell; false, nothing changed, for a cell in no block.
    virtual bool SplitCells(TRealCol ACol, TShownRow ARow) = 0;

    // ---- Rows -----------------------------------------------------------------------------------
    // The two rows' texts and object slots (records and cell objects with them) change places.
    // A merged block within one of the rows goes along with it; one holding either row and
    // reaching beyond it is split first.
    virtual void ExchangeStoredRows(TShownRow ARow1, TShownRow ARow2) = 0;
    // Row ALeft + I takes the texts and object slots of the row that stood at ALeft +
    // AOrigins[I], each row moved once, where nothing but the stored rows follows them (no
    // merged block, no cell record); false, and nothing moved, else.
    [[nodiscard]] virtual bool PlaceStoredRows(TShownRow ALeft, std::span<const int> AOrigins) = 0;
    virtual int RowHeight(TShownRow ARow) const = 0;
    // False while every row has the same height, which no exchange then changes.
    virtual bool RowHeightsDiffer() const = 0;
    virtual void SetRowHeight(TShownRow ARow, int AHeight) = 0;
    // The rows' disjunct selection flags change places, without asking or telling the owner.
    virtual void ExchangeRowSelection(TShownRow ARow1, TShownRow ARow2) = 0;
    // The rows' modified and disabled marks change places.
    virtual void ExchangeRowMarks(TShownRow ARow1, TShownRow ARow2) = 0;
    // The grid's sort cross-reference: the row each shown position held when it was initialised.
    virtual TIntList& SortXRef() = 0;
    // The hidden rows, ascending: the cross-reference tells where the shown rows were while the
    // rows hidden are those hidden when it was made.
    virtual std::vector<TRealRow> HiddenRealRows() const = 0;
    // Told after rows changed places, also after a sort that failed part way: what the grid
    // keeps by row order (the outline's node index) is stale.
    virtual void RowsReordered() = 0;
    // Rows AFirst .. ALast are about to change places with their node cells: a contracted node
    // whose rows (its own and those it covers) reach among them would leave its hidden rows
    // without it, and is expanded first, its rows shown among them. Whether the grid lives: the
    // rows coming back may free it.
    [[nodiscard]] virtual bool ExpandNodesOver(TShownRow AFirst, TShownRow ALast) = 0;
    // Whether ExpandNodesOver would expand a node.
    virtual bool ContractedNodesOver(TShownRow AFirst, TShownRow ALast) = 0;

    // ---- Settings of the grid and of other groups ------------------------------------------------
    virtual TSortSettings& SortSettings() = 0;
    virtual bool IsIgnoredColumn(TRealCol ACol) const = 0;
    virtual bool DisjunctRowSelect() const = 0;
    // Navigation: the current row follows its data; TopRow comes back after a sort.
    virtual bool MoveRowOnSort() const = 0;
    virtual bool KeepScrollOnSort() const = 0;
    // False while no row carries a modified or disabled mark, which no exchange then changes.
    virtual bool RowsMayCarryMarks() const = 0;

    // ---- Outline -------------------------------------------------------------------------------
    [[nodiscard]] virtual bool IsNode(TShownRow ARow) = 0;
    virtual int NodeLevel(TShownRow ARow) = 0;
    // Rows of the node's group, its own row included.
    virtual int NodeSpan(TShownRow ARow) = 0;
    [[nodiscard]] virtual bool NodeContracted(TShownRow ARow) = 0;

    // ---- The grid's virtual operations and events ----------------------------------------------
    // The grid's GetCellFormat (OnGetFormat): the column's style, prefix and suffix.
    virtual void CellFormat(TRealCol ACol, TSortStyle& AStyle, std::string& APrefix, std::string& ASuffix) = 0;
    // Whether OnGetFormat, OnCustomCompare or OnRawCompare is assigned.
    virtual bool HasCompareEvents() const = 0;
    // OnCustomCompare and OnRawCompare when assigned; Res is left alone otherwise.
    virtual void CustomCompare(const std::string& str1, const std::string& str2, int& Res) = 0;
    virtual void RawCompare(TRealCol ACol, TShownRow ARow1, TShownRow ARow2, int& Res) = 0;
    // The grid's virtual SortSwapRows: every exchange of a sort goes through it, unless
    // SortSwapRowsIsOwn.
    virtual void SortSwapRows(TShownRow ARow1, TShownRow ARow2) = 0;
    // Whether SortSwapRows is the sort's own SwapRows, which no derived grid watches: a pass that
    // no owner's event enters may then exchange its keys alone and move every row once at its
    // end, with the same order, counters and cross-reference.
    virtual bool SortSwapRowsIsOwn() const = 0;
    // OnRowChanged, when assigned; whether the grid lives after the owner heard of it.
    [[nodiscard]] virtual bool RowChangedEvent(TShownRow AOldRow, TShownRow ANewRow) = 0;
    virtual void RepaintFooterPanel() = 0;
    // The search footer's panel, when it shows.
    virtual void RepaintSearchPanel() = 0;
    [[noreturn]] virtual void RaiseGridError(const std::string& Message) = 0;

protected:
    ~TSortHost() = default;
};

}  // namespace skelda::grid
