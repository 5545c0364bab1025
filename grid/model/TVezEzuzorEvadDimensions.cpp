// The string grid's dimensions: counts with their bookkeeping, rows inserted and removed one
// at a time, fixed lines and sizes, hidden rows and the sort cross-reference.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/hidden/THiddenLines.h"
#include "grid/model/outline/TOutline.h"
#include "grid/support/OnExit.h"
#include "grid/editing/inplace/TVezInplaceEdit.h"
#include "grid/model/stretch/TGridStretch.h"
#include "grid/settings/TFloatingFooter.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TSearchFooter.h"
#include "grid/settings/TSyncGrid.h"
#include "platform/core/TCollection.h"
#include "grid/support/TIntList.h"
#include "platform/core/ScopedRestore.h"
#include "platform/grids/EInvalidGridOperation.h"
#include "platform/system/SystemMetrics.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace skelda::grid {

// ---- Counts ---------------------------------------------------------------------------------

void TVezEzuzorEvad::SetRowCount(int Value)
{
    const int OldCount = GetRowCount();
    // A new count ends an edit under way, whose end the owner may hear of and free the grid.
    if (!FireAlive([&] { plat::TStringGrid::SetRowCount(Value); }))
        return;
    // An unchanged count reaches no SizeChanged, yet the setter settles the fixed rows all the same.
    if (GetRowCount() == OldCount)
        RowCountSet(OldCount);
}

void TVezEzuzorEvad::SetColCount(int Value)
{
    const int OldCount = GetColCount();
    if (!FireAlive([&] { plat::TStringGrid::SetColCount(Value); }))
        return;
    if (GetColCount() == OldCount)
        ColCountSet();
}

// The library grid calls these on every change of the counts, also when it is reached as the
// library type, whose count setters are not the string grid's.
void TVezEzuzorEvad::SizeChanging(int NewColCount, int NewRowCount)
{
    TBaseGrid::SizeChanging(NewColCount, NewRowCount);
    // Blocks in the footer row are split while that row still lies inside the grid; rows being
    // inserted or deleted take the footer row along instead.
    if (FState->FloatingFooter->GetVisible() && !FState->RowsShifting && NewRowCount != GetRowCount())
        SplitBlocksInRow(TShownRow(GetRowCount() - 1));
    // A count cut short takes the hidden lines past the last line it keeps along, which no longer
    // have a place to come back to, and the nodes of the rows it cuts; lines leaving one by one
    // tell the hidden lines and the outline themselves.
    if (FState->RowsShifting)
        return;
    if (FHidden && NewColCount < GetColCount() && FHidden->NumHiddenColumns() > 0)
        FHidden->ColumnsCut(TShownCol(std::max(NewColCount, 0)));
    if (NewRowCount == GetRowCount())
        return;
    if (FHidden && NewRowCount < GetRowCount() && FHidden->NumHiddenRows() > 0)
        FHidden->RowsCut(TShownRow(std::max(NewRowCount, 0)));
    if (FOutline && NewRowCount < GetRowCount() && FOutline->Nodes.HasNodes())
        FOutline->Nodes.CutSpansAt(TRealRow(std::max(NewRowCount, 0) + (FHidden ? FHidden->NumHiddenRows() : 0)));
    if (FOutline)
        FOutline->Nodes.Index().Invalidate();
}

void TVezEzuzorEvad::SizeChanged(int OldColCount, int OldRowCount)
{
    const bool Answers = FStretch && FStretch->Notices.CountsChanging();
    TBaseGrid::SizeChanged(OldColCount, OldRowCount);
    if (GetColCount() != OldColCount)
        ColCountSet();
    // Rows inserted or deleted take the footer row along with the others.
    if (GetRowCount() != OldRowCount) {
        if (FState->RowsShifting)
            RowCountChanged();
        else
            RowCountSet(OldRowCount);
    }
    if (Answers)
        FStretch->Notices.CountsChanged();
}

void TVezEzuzorEvad::RowCountSet(int OldCount)
{
    if (FState->FixedRowAlways && FState->MinFixedRows < GetRowCount())
        SetFixedRows(FState->MinFixedRows);
    RowCountChanged();
    if (!FState->FloatingFooter->GetVisible() || GetRowCount() == OldCount)
        return;
    MoveFooterRow(TShownRow(OldCount - 1), TShownRow(GetRowCount() - 1));
    CalcFooter(-1);
}

void TVezEzuzorEvad::RowCountChanged()
{
    if (FState->ClampedFixedRows > 0 && GetRowCount() > FState->ClampedFixedRows)
        plat::TStringGrid::SetFixedRows(std::exchange(FState->ClampedFixedRows, 0));
    FState->MaxRowCount = std::max(FState->MaxRowCount, GetRowCount());
    SetNormalRowCount(GetRowCount());
    RepaintFooter();
    UpdateScrollBarsAlways(false);
}

void TVezEzuzorEvad::ColCountSet()
{
    if (FState->FixedColAlways && FState->MinFixedCols < GetColCount())
        SetFixedCols(FState->MinFixedCols);
    FState->MaxColCount = std::max(FState->MaxColCount, GetColCount());
    RepaintFooter();
    SetBounds(GetLeft(), GetTop(), GetWidth(), GetHeight());
    UpdateScrollBarsAlways(false);
}

void TVezEzuzorEvad::SplitBlocksInRow(TShownRow ARow)
{
    if (ARow < TShownRow(0) || ARow.Index() >= GetRowCount())
        return;
    for (int C = 0; C < TotalColCount(); ++C)
        if (IsMergedCell(C, ARow.Index()))
            SplitCells(C, ARow.Index());
}

int TVezEzuzorEvad::GetMaxRowCount() const
{
    return FState->MaxRowCount;
}

int TVezEzuzorEvad::GetMaxColCount() const
{
    return FState->MaxColCount;
}

// ---- Rows of the editors and the keyboard ---------------------------------------------------

// The keys open and close rows as InsertRows and DeleteRows do, so that the hidden rows, the row
// marks, the cell controls and the selection lists stay with their rows.
void TVezEzuzorEvad::InsertRowAt(int ADisplRow)
{
    if (ADisplRow < 0 || ADisplRow > GetRowCount())
        plat::GridIndexError();
    InsertRows(ADisplRow, 1, true);
}

void TVezEzuzorEvad::RemoveRowAt(int ADisplRow)
{
    plat::CheckGridIndex(ADisplRow, GetRowCount());
    if (GetRowCount() - GetFixedRows() - FState->FixedFooters == 1 && !FState->FixedRowAlways) {
        FreeCellProperties(0, ADisplRow, INT_MAX, ADisplRow);
        for (int C = 0; C < TotalColCount(); ++C)
            SetCellText(C, ADisplRow, "");
    } else if (!FireAlive([&] { DeleteRows(ADisplRow, 1); })) {
        return;
    }
    if (OnAutoDeleteRow)
        OnAutoDeleteRow(this, ADisplRow);
}

void TVezEzuzorEvad::DeleteRow(int ADisplRow)
{
    // The view may scroll up as the row goes, which the owner hears of: a grid freed then keeps
    // no flag to put back.
    const bool WasShifting = std::exchange(FState->RowsShifting, true);
    TOnExit Shifted([&] { FState->RowsShifting = WasShifting; });
    if (!FireAlive([&] { TBaseGrid::DeleteRow(ADisplRow); }))
        Shifted.Dismiss();
}

void TVezEzuzorEvad::IncRowCount()
{
    SetRowCount(GetRowCount() + 1);
}

// ---- Fixed lines and sizes ------------------------------------------------------------------

int TVezEzuzorEvad::GetFixedRows() const
{
    const int Count = plat::TStringGrid::GetFixedRows();
    if (FState->ClampedFixedRows > Count)
        return std::min(FState->ClampedFixedRows, GetRowCount());
    return Count == 0 && FState->FixedRowAlways ? 1 : Count;
}

void TVezEzuzorEvad::SetFixedRows(int Value)
{
    if (!ExpandNodesBecomingFixed(Value))
        return;
    FState->ClampedFixedRows = 0;
    plat::TStringGrid::SetFixedRows(FState->FixedRowAlways && Value >= GetRowCount() ? GetRowCount() - 1 : Value);
    if (!IsLoading())
        FState->MinFixedRows = Value;
}

int TVezEzuzorEvad::GetFixedCols() const
{
    const int Count = plat::TStringGrid::GetFixedCols();
    return Count == 0 && FState->FixedColAlways ? 1 : Count;
}

void TVezEzuzorEvad::SetFixedCols(int Value)
{
    plat::TStringGrid::SetFixedCols(FState->FixedColAlways && Value >= GetColCount() ? GetColCount() - 1 : Value);
    if (!IsLoading())
        FState->MinFixedCols = Value;
}

bool TVezEzuzorEvad::GetFixedRowAlways() const
{
    return FState->FixedRowAlways;
}

void TVezEzuzorEvad::SetFixedRowAlways(bool Value)
{
    if (Value && !ExpandNodesBecomingFixed(1))
        return;
    FState->FixedRowAlways = Value;
}

// A node in the fixed rows folds nothing and shows no glyph to click: one contracted there would
// keep its rows beyond the user's reach, so the rows that become fixed have their nodes expanded
// first.
bool TVezEzuzorEvad::ExpandNodesBecomingFixed(int AFixedRows)
{
    const int Last = std::min(AFixedRows, GetRowCount()) - 1;
    if (!FOutline || Last < GetFixedRows())
        return true;
    return FOutline->Folding.ExpandNodesOver(FHidden->ToReal(TShownRow(0)), FHidden->ToReal(TShownRow(Last)));
}

bool TVezEzuzorEvad::GetFixedColAlways() const
{
    return FState->FixedColAlways;
}

void TVezEzuzorEvad::SetFixedColAlways(bool Value)
{
    FState->FixedColAlways = Value;
}

int TVezEzuzorEvad::GetMinFixedRows() const
{
    return FState->MinFixedRows;
}

int TVezEzuzorEvad::GetMinFixedCols() const
{
    return FState->MinFixedCols;
}

int TVezEzuzorEvad::GetFixedFooters() const
{
    return FState->FixedFooters;
}

void TVezEzuzorEvad::SetFixedFooters(int Value)
{
    FState->FixedFooters = Value;
    Invalidate();
}

int TVezEzuzorEvad::GetFixedRightCols() const
{
    return FState->FixedRightCols;
}

void TVezEzuzorEvad::SetFixedRightCols(int Value)
{
    FState->FixedRightCols = Value;
    Invalidate();
}

void TVezEzuzorEvad::SetDefaultRowHeight(int Value)
{
    plat::TStringGrid::SetDefaultRowHeight(Value);
    if (ComponentState().Contains(plat::csDesigning))
        FState->FixedRowHeight = Value;
    // The footer's height notice sizes the panel.
    FState->FloatingFooter->SetHeight(Value);
}

int TVezEzuzorEvad::GetFixedRowHeight() const
{
    return FState->FixedRowHeight;
}

void TVezEzuzorEvad::SetFixedRowHeight(int Value)
{
    FState->FixedRowHeight = Value;
    if (IsLoading())
        return;
    if (Value == GetDefaultRowHeight()) {
        SetDefaultRowHeight(Value);
        return;
    }
    for (int R = 0; R < GetFixedRows() && R < GetRowCount(); ++R)
        SetRowHeights(R, Value);
}

void TVezEzuzorEvad::SetFixedColWidth(int Value)
{
    if (IsLoading() || Value == GetDefaultColWidth())
        return;
    for (int C = 0; C < GetFixedCols() && C < GetColCount(); ++C)
        SetColWidths(C, Value);
}

void TVezEzuzorEvad::SetCol(int Value)
{
    if (!FireAlive([&] { plat::TStringGrid::SetCol(Value); }) || !FState->SyncGrid->GetSelectionColumn())
        return;
    auto* Other = dynamic_cast<TVezEzuzorEvad*>(FState->SyncGrid->GetGrid());
    // Two grids that follow each other stop once both stand on the column.
    if (Other && Other != this && Value < Other->GetColCount() && Other->GetCol() != Value)
        Other->SetCol(Value);
}

void TVezEzuzorEvad::SetRow(int Value)
{
    if ((GetCol() < 0 || GetCol() >= GetColCount()) &&
        !FireAlive([&] { plat::TCustomGrid::FocusCell(GetFixedCols(), Value, true); }))
        return;
    const int OldDisplRow = GetRow();
    if (!FireAlive([&] { plat::TStringGrid::SetRow(Value); }))
        return;
    const int NewDisplRow = GetRow();
    // A move the owner refused, or one that kept the row, changed no row: there is nothing to tell.
    if (NewDisplRow != OldDisplRow && TShownRow(NewDisplRow) != FState->ReportedRow && OnRowChanged) {
        FState->ReportedRow = TShownRow(NewDisplRow);
        if (!FireAlive([&] { OnRowChanged(this, OldDisplRow, NewDisplRow); }))
            return;
    }
    // As a committed row move from the keyboard: the new row is the one selected row.
    if (FState->MouseActions->GetDisjunctRowSelect() && NewDisplRow != OldDisplRow) {
        FSelection->ClearRowSelect();
        if (!FSelection->PickShownRow(TShownRow(NewDisplRow), true))
            return;
    }
    if (FState->SyncGrid->GetSelectionRow()) {
        auto* Other = dynamic_cast<TVezEzuzorEvad*>(FState->SyncGrid->GetGrid());
        // Two grids that follow each other stop once both stand on the row.
        if (Other && Other != this && Value < Other->GetRowCount() && Other->GetRow() != Value &&
            !FireAlive([&] { Other->SetRow(Value); }))
            return;
    }
    if (Value == GetRowCount() - 1)
        ScrollAboveSearchFooter();
}

void TVezEzuzorEvad::SetTopRow(int Value)
{
    if (Value >= GetFixedRows() && Value <= GetRowCount() - 1)
        plat::TStringGrid::SetTopRow(Value);
}

void TVezEzuzorEvad::ScrollInView(int ADisplCol, int ADisplRow)
{
    if (ADisplCol >= GetColCount() || ADisplRow >= GetRowCount())
        return;
    const int VisibleCols = GetVisibleColCount();
    const int VisibleRows = GetVisibleRowCount();
    int LeftCol = GetLeftCol();
    if (ADisplCol < LeftCol || ADisplCol >= LeftCol + VisibleCols) {
        SetCol(ADisplCol);
        LeftCol = std::max(ADisplCol - VisibleCols / 2, GetFixedCols());
    }
    int TopRow = GetTopRow();
    if (ADisplRow < TopRow || ADisplRow >= TopRow + VisibleRows) {
        SetRow(ADisplRow);
        TopRow = std::max(ADisplRow - VisibleRows / 2, GetFixedRows());
    }
    if (GetFixedCols() + VisibleCols < GetColCount())
        SetLeftCol(std::min(LeftCol, GetColCount() - VisibleCols + 1));
    if (GetFixedRows() + VisibleRows >= GetRowCount())
        return;
    SetTopRow(std::min(TopRow, GetRowCount() - VisibleRows + 1));
    if (!FState->SearchFooter->GetVisible())
        return;
    const int ScrollBarPx = VisibleCols < GetColCount() ? plat::GetSystemMetrics(plat::SM_CYHSCROLL) : 0;
    const int BottomPx = GetHeight() - SearchPanelHeight() - ScrollBarPx;
    while (CalcCellRect(0, ADisplRow).Bottom > BottomPx) {
        const int Before = GetTopRow();
        SetTopRow(Before + 1);
        if (GetTopRow() == Before)
            return;
    }
}

void TVezEzuzorEvad::SetWordWrap(bool Value)
{
    TBaseGrid::SetWordWrap(Value);
    FLook->SetWordWrap(Value);
    if (TVezInplaceEdit* Editor = NormalEdit())
        Editor->SetWordWrap(Value);
}

// ---- Hidden rows and the sort cross-reference -----------------------------------------------


int TVezEzuzorEvad::SortedRowIndex(int ADisplRow) const
{
    return ADisplRow >= 0 && ADisplRow < FState->SortXRef->Count() ? FState->SortXRef->GetValue(ADisplRow) : ADisplRow;
}

int TVezEzuzorEvad::UnSortedRowIndex(int ADisplRow) const
{
    const int Count = FState->SortXRef->Count();
    if (Count == 0)
        return ADisplRow;
    for (int I = 0; I < Count; ++I)
        if (FState->SortXRef->GetValue(I) == ADisplRow)
            return I;
    return Count;
}

TIntList& TVezEzuzorEvad::SortXRef()
{
    return *FState->SortXRef;
}

}  // namespace skelda::grid
