// The grid's answers to the structure operations (TStructureHost) that take more than a line.

#include "grid/model/hosts/TStructureHostAdapter.h"

#include "grid/cells/TBaseGrid.h"
#include "grid/model/TDisjunctSelection.h"
#include "grid/model/TRowMarks.h"
#include "grid/model/grouping/TRowGrouping.h"
#include "grid/model/hidden/THiddenLines.h"
#include "grid/model/outline/TOutline.h"
#include "grid/support/TCellGraphic.h"
#include "grid/model/structure/LineIndexes.h"
#include "grid/settings/TFloatingFooter.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TSortSettings.h"
#include "platform/core/ScopedRestore.h"
#include "platform/core/TStrings.h"
#include "platform/grids/TCustomGrid.h"

#include <algorithm>
#include <vector>

namespace skelda::grid {

namespace {

// A column moved from or to the node column takes column 0's cells from their rows.
bool MovesNodeColumn(TRealCol AFrom, TRealCol ATo)
{
    // For example, 0 to 3 and 3 to 0 give true, while 2 to 5 and 0 to 0 give false.
    return AFrom != ATo && (AFrom == TRealCol(0) || ATo == TRealCol(0));
}

}  // namespace

void TStructureHostAdapter::SetHiddenCellText(TRealCol ACol, TRealRow ARow, const std::string& Value)
{
    plat::TStrings* Parked = FGrid.GetHiddenRowStrings(ARow.Index());
    // The parked strings may be missing or shorter than the column index; for example, with Count
    // 3 and column 5 the write is skipped.
    if (Parked && ACol.Index() < Parked->Count())
        Parked->SetStrings(ACol.Index(), Value);
}

// A node goes with the record of its cell, and the outline's index with it.
void TStructureHostAdapter::FreeRecord(TRealCol ACol, TShownRow ARow)
{
    // IsNode takes the shown row, but the index is keyed by real rows, so the row is converted
    // before the removal.
    if (ACol == TRealCol(0) && FGrid.FOutline->Nodes.IsNode(ARow))
        FGrid.FOutline->Nodes.Index().Removed(ToReal(ARow));
    FGrid.FreeCellProperty(ACol.Index(), ARow.Index());
}

bool TStructureHostAdapter::MoveColLine(TShownCol AFrom, TShownCol ATo)
{
    // The qualified call runs TCustomGrid's own MoveColumn rather than any override in the grid
    // class.
    return FGrid.FireAlive([&] { FGrid.plat::TCustomGrid::MoveColumn(AFrom.Index(), ATo.Index()); });
}

bool TStructureHostAdapter::MoveRowLine(TShownRow AFrom, TShownRow ATo)
{
    if (!FGrid.FireAlive([&] { FGrid.plat::TCustomGrid::MoveRow(AFrom.Index(), ATo.Index()); }))
        return false;
    // Moving a row changes which rows the nodes sit on, so the index is invalidated. This happens
    // only when the grid survived the move.
    FGrid.FOutline->Nodes.Index().Invalidate();
    return true;
}

void TStructureHostAdapter::MoveColCells(TRealCol AFrom, TRealCol ATo)
{
    // KeepOutlineOnRows is told whether column 0 is part of the move, since only then do node
    // cells change place.
    FGrid.KeepOutlineOnRows(MovesNodeColumn(AFrom, ATo), [&] { FGrid.MoveColumnCells(AFrom, ATo); });
}

void TStructureHostAdapter::MoveRowCells(TShownRow AFrom, TShownRow ATo)
{
    // OnRowMoved is held at an empty event for this scope, so the base RowMoved below moves cells
    // without reaching the user's handler. The handler is back once the scope ends.
    const plat::TScopedRestore HeldBack(FGrid.OnRowMoved, plat::TMovedEvent{});
    FGrid.TBaseGrid::RowMoved(AFrom.Index(), ATo.Index());
    FGrid.FOutline->Nodes.Index().Invalidate();
}

// The library's column-moved event names the real columns.
bool TStructureHostAdapter::ColumnMovedEvent(TRealCol AFrom, TRealCol ATo)
{
    // The qualified call fires TDrawGrid's ColumnMoved with the real indexes and skips any
    // override.
    return FGrid.FireAlive([&] { FGrid.plat::TDrawGrid::ColumnMoved(AFrom.Index(), ATo.Index()); });
}

bool TStructureHostAdapter::RowMovedEvent(TShownRow AFrom, TShownRow ATo)
{
    return FGrid.FireAlive([&] { FGrid.plat::TDrawGrid::RowMoved(AFrom.Index(), ATo.Index()); });
}

void TStructureHostAdapter::RowsInserted(TRealRow ARow, int ACount) { FGrid.FHidden->RowsInserted(ARow, ACount); }

void TStructureHostAdapter::RowsRemoved(const std::vector<TRealRow>& ASortedRows)
{
    FGrid.FHidden->RowsRemoved(ASortedRows);
}

// The parked rows' cells move as the shown rows' did, and the outline stays on them too.
void TStructureHostAdapter::ColsInserted(TRealCol ACol, int ACount)
{
    // Only an insertion at column 0 shifts the node column, hence the flag.
    FGrid.KeepOutlineOnRows(ACol == TRealCol(0), [&] { FGrid.FHidden->ColumnsInserted(ACol, ACount); });
}

void TStructureHostAdapter::ColsRemoved(TRealCol ACol, int ACount)
{
    FGrid.KeepOutlineOnRows(ACol == TRealCol(0), [&] { FGrid.FHidden->ColumnsRemoved(ACol, ACount); });
}

void TStructureHostAdapter::ColumnMoved(TRealCol AFrom, TRealCol ATo)
{
    // The parked rows follow the move first; then the group columns and subgroups are renumbered
    // for the same move.
    FGrid.KeepOutlineOnRows(MovesNodeColumn(AFrom, ATo), [&] { FGrid.FHidden->ColumnMoved(AFrom, ATo); });
    FGrid.FGrouping->Columns.ColumnMoved(AFrom, ATo);
    // The renumbering always yields a value, so no subgroup column is dropped, only moved by
    // IndexAfterMove.
    FGrid.FGrouping->SubGroups.ColumnsRenumbered(
        [=](TRealCol C) { return std::optional(IndexAfterMove(C, AFrom, ATo)); });
}

void TStructureHostAdapter::SelectedColsMoved(TShownCol AFrom, TShownCol ATo)
{
    FGrid.FSelection->ColMoved(AFrom, ATo);
}

void TStructureHostAdapter::SelectedRowsMoved(TShownRow AFrom, TShownRow ATo)
{
    FGrid.FSelection->RowMoved(AFrom, ATo);
}

void TStructureHostAdapter::RowMarksMoved(TShownRow AFrom, TShownRow ATo)
{
    FGrid.FRowMarks->MoveRow(AFrom.Index(), ATo.Index());
}

void TStructureHostAdapter::ClearHiddenRowCells() { FGrid.FHidden->ClearHiddenRowCells(); }

bool TStructureHostAdapter::ExpandNodesNaming(const std::vector<TRealRow>& ANodeRows, std::vector<TShownRow>& ARows)
{
    TOutline& Outline = *FGrid.FOutline;
    // Nothing is expanded unless at least one given row holds a node whose cell boolean is set;
    // otherwise ARows already name the right rows and true is returned.
    const bool Folded = std::any_of(ANodeRows.begin(), ANodeRows.end(), [&](TRealRow Row) {
        const TCellGraphic* Node = Outline.Nodes.NodeAt(Row);
        return Node && Node->GetCellBoolean();
    });
    if (!Folded)
        return true;
    // Expanding shows more rows and shifts shown indexes, so each named row is kept as its real
    // row first. For example, shown 5 is real 9; after a node above it shows 2 rows, real 9 shows
    // at 7.
    std::vector<TRealRow> Named;
    Named.reserve(ARows.size());
    for (const TShownRow Row : ARows)
        Named.push_back(ToReal(Row));
    // On false the grid is gone and ARows is left as it came in.
    if (!Outline.Folding.ExpandNodesAt(ANodeRows))
        return false;
    for (std::size_t I = 0; I < Named.size(); ++I)
        ARows[I] = ToShown(Named[I]);
    return true;
}

bool TStructureHostAdapter::ExpandNodesShownAt(std::vector<TShownRow>& ASortedRows)
{
    // An empty list, a grid that does not hide outline rows, or an outline with no nodes needs no
    // expanding.
    if (ASortedRows.empty() || !FGrid.FHidden->HidesOutlineRows() || !FGrid.FOutline->Nodes.HasNodes())
        return true;
    std::vector<TRealRow> Rows;
    for (const TRealRow Node : FGrid.FOutline->Nodes.Index().Rows())
        if (!IsHidden(Node) && std::binary_search(ASortedRows.begin(), ASortedRows.end(), ToShown(Node)))
            Rows.push_back(Node);
    // ASortedRows is both the list to search and the list rewritten to the rows' new shown places.
    return ExpandNodesNaming(Rows, ASortedRows);
}

// The node rows among them are found in the outline's index rather than by a look at every row;
// the rows are named one by one only when a node shows rows among them.
bool TStructureHostAdapter::ExpandNodesShownIn(TShownRow AFirst, TShownRow ALast, std::vector<TShownRow>& ARowsNow)
{
    // Cleared first, so an empty ARowsNow tells the caller the shown indexes did not change.
    ARowsNow.clear();
    // ALast before AFirst is an empty range.
    if (ALast < AFirst || !FGrid.FHidden->HidesOutlineRows() || !FGrid.FOutline->Nodes.HasNodes())
        return true;
    const TRealRow First = ToReal(AFirst);
    const TRealRow Last = ToReal(ALast);
    std::vector<TRealRow> Rows;
    for (const TRealRow Node : FGrid.FOutline->Nodes.Index().Rows())
        if (Node >= First && Node <= Last && !IsHidden(Node))
            Rows.push_back(Node);
    if (Rows.empty())
        return true;
    std::vector<TShownRow> Named;
    // Every shown row of the range is named, for example 4, 5 and 6 for AFirst 4 and ALast 6.
    for (TShownRow Row = AFirst; Row <= ALast; ++Row)
        Named.push_back(Row);
    // The row count before and after shows whether the expansion revealed any rows.
    const int Count = FGrid.GetRowCount();
    if (!ExpandNodesNaming(Rows, Named))
        return false;
    // Only when the count changed does ARowsNow receive the new places; with an unchanged count it
    // stays empty.
    if (FGrid.GetRowCount() != Count)
        ARowsNow = std::move(Named);
    return true;
}

bool TStructureHostAdapter::ExpandNodesOver(TRealRow AFirst, TRealRow ALast)
{
    return FGrid.FOutline->Folding.ExpandNodesOver(AFirst, ALast);
}

bool TStructureHostAdapter::ExpandNodesAround(TRealRow ARow)
{
    return FGrid.FOutline->Folding.ExpandNodesAround(ARow, false);
}

bool TStructureHostAdapter::FloatingFooterVisible() const { return FState.FloatingFooter->GetVisible(); }

bool TStructureHostAdapter::FooterIsLastRow() const
{
    // Only the fsFixedLastRow style makes the footer count as the grid's last row.
    return FState.FloatingFooter->GetFooterStyle() == fsFixedLastRow;
}

bool TStructureHostAdapter::DisjunctRowSelect() const { return FState.MouseActions->GetDisjunctRowSelect(); }
bool TStructureHostAdapter::DisjunctColSelect() const { return FState.MouseActions->GetDisjunctColSelect(); }
bool TStructureHostAdapter::RowSelectPersistent() const { return FState.MouseActions->GetRowSelectPersistent(); }

bool TStructureHostAdapter::RowSelected(TShownRow ARow) const { return FGrid.FSelection->ShownRowFlagged(ARow); }

bool TStructureHostAdapter::ColSelected(TShownCol ACol) const { return FGrid.FSelection->ShownColFlagged(ACol); }

void TStructureHostAdapter::SelectShownRows(TShownRow ARow, int ACount)
{
    FGrid.FSelection->SelectShownRows(ARow, ACount);
}

std::optional<TRealCol> TStructureHostAdapter::SortColumn() const
{
    const int Column = FState.SortSettings->GetColumn();
    // A negative sort column means none, so -1 gives nullopt.
    return Column < 0 ? std::nullopt : std::optional<TRealCol>(Column);
}

void TStructureHostAdapter::SetSortColumn(TRealCol ACol) { FState.SortSettings->SetColumn(ACol.Index()); }

bool TStructureHostAdapter::SortIndexShow() const { return FState.SortSettings->GetIndexShow(); }

}  // namespace skelda::grid
