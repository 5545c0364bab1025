// Sorting: the grid's virtual sorts forward to its part (grid/data/sort), and the row work the
// part asks of the grid through hosts/TSortHostAdapter.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/data/sort/TGridSort.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/controls/TSearchPanel.h"
#include "grid/model/outline/TOutline.h"
#include "grid/settings/TGrouping.h"
#include "grid/settings/TSearchFooter.h"
#include "grid/settings/TShowModified.h"
#include "grid/support/TIntList.h"
#include "platform/core/ScopedRestore.h"
#include "platform/grids/TGridCellStore.h"

#include <algorithm>
#include <climits>

namespace skelda::grid {

void TVezEzuzorEvad::QSort() { FSort->QSort(); }
void TVezEzuzorEvad::QSortIndexed() { FSort->QSortIndexed(); }
void TVezEzuzorEvad::QSortGroup() { FSort->QSortGroup(); }
void TVezEzuzorEvad::QSortGroupIndexed() { FSort->QSortGroupIndexed(); }
void TVezEzuzorEvad::QUnSort() { FSort->QUnSort(); }
void TVezEzuzorEvad::SortSwapRows(int ADisplRow1, int ADisplRow2)
{
    FSort->SwapRows(TShownRow(ADisplRow1), TShownRow(ADisplRow2));
}
void TVezEzuzorEvad::InitSortXRef() { FSort->InitSortXRef(); }
void TVezEzuzorEvad::QuickSort(int ARealCol, int ADisplLeft, int ADisplRight)
{
    FSort->QuickSort(TRealCol(ARealCol), TShownRow(ADisplLeft), TShownRow(ADisplRight));
}
void TVezEzuzorEvad::QuickSortIndexed(int ADisplLeft, int ADisplRight)
{
    FSort->QuickSortIndexed(TShownRow(ADisplLeft), TShownRow(ADisplRight));
}
bool TVezEzuzorEvad::SortLine(int ARealCol, int ADisplRow1, int ADisplRow2)
{
    return FSort->SortLine(TRealCol(ARealCol), TShownRow(ADisplRow1), TShownRow(ADisplRow2));
}
void TVezEzuzorEvad::Sort(int ARealCol, TSortDirection Direction) { FSort->Sort(TRealCol(ARealCol), Direction); }
void TVezEzuzorEvad::SortByColumn(int ARealCol) { FSort->SortByColumn(TRealCol(ARealCol)); }
int TVezEzuzorEvad::GetCompares() const { return FSort->Counters().Compares; }
void TVezEzuzorEvad::SetCompares(int Value) { FSort->Counters().Compares = Value; }
int TVezEzuzorEvad::GetSwaps() const { return FSort->Counters().Swaps; }
void TVezEzuzorEvad::SetSwaps(int Value) { FSort->Counters().Swaps = Value; }
int TVezEzuzorEvad::GetSortDir() const { return FSort->Counters().SortDir; }
int TVezEzuzorEvad::GetSortRow() const { return FSort->Counters().SortRow.Index(); }

// The footer rows stay where they are (as rows being inserted leave them), and the largest row
// count the grid remembers is not raised by rows that exist only while a sort runs.
void TVezEzuzorEvad::OpenSortScratchRows(int ACount)
{
    const plat::TScopedRestore Shifting(FState->RowsShifting, true);
    FSortMaxRowCount = FState->MaxRowCount;
    const int OldCount = GetRowCount();
    plat::TStringGrid::SetRowCount(OldCount + ACount);
    // The store may still hold cells of an earlier, larger grid there.
    FreeCellProperties(0, OldCount, INT_MAX, OldCount + ACount - 1);
    const int Cols = std::max(TotalColCount(), CellStore().ColExtent());
    for (int R = OldCount; R < OldCount + ACount; ++R)
        for (int C = 0; C < Cols; ++C)
            SetRawCell(C, R, "");
    SetNormalRowCount(OldCount);
}

void TVezEzuzorEvad::CloseSortScratchRows(int ACount)
{
    const plat::TScopedRestore Shifting(FState->RowsShifting, true);
    const int NewCount = GetRowCount() - ACount;
    const int Cols = std::max(TotalColCount(), CellStore().ColExtent());
    for (int R = NewCount; R < GetRowCount(); ++R)
        for (int C = 0; C < Cols; ++C) {
            SetRawCell(C, R, "");
            SetRawObject(C, R, nullptr);
        }
    plat::TStringGrid::SetRowCount(NewCount);
    FState->MaxRowCount = FSortMaxRowCount;
}

void TVezEzuzorEvad::ExchangeSortRows(TShownRow ARow1, TShownRow ARow2)
{
    // Without merged blocks there is no block to carry along: the store's rows alone change
    // places, without looking the rows up among the blocks twice per exchange.
    if (GetMergeCount() == 0)
        CellStore().ExchangeRows(ARow1.Index(), ARow2.Index());
    else
        ExchangeRows(ARow1.Index(), ARow2.Index());
    if (!GetHasCellProps())
        return;
    for (const TShownRow Row : {ARow1, ARow2})
        for (int C = 0; C < TotalColCount(); ++C)
            if (TCellProperties* Record = FindCellProperties(C, Row.Index()))
                Record->SetOwnerRow(Row.Index());
}

bool TVezEzuzorEvad::ShowsStoredTexts() const
{
    return !OnGetDisplText && !OnGetDisplWideText && !FState->URLShowInText && GetMergeCount() == 0 &&
           !(FState->Grouping->GetShowGroupCount() && FOutline->Nodes.NumNodes() > 0);
}

void TVezEzuzorEvad::SortOrderChanged()
{
    FState->SortXRef->Clear();
}

bool TVezEzuzorEvad::ModifiedMarksShown() const
{
    return FState->ShowModified->GetEnabled();
}

void TVezEzuzorEvad::RepaintSearchFooter()
{
    if (FState->SearchPanel && FState->SearchFooter->GetVisible())
        FState->SearchPanel->Invalidate();
}

}  // namespace skelda::grid
