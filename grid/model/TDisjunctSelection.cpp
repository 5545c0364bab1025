#include "grid/model/TDisjunctSelection.h"

#include "grid/model/TDisjunctSelectionHost.h"
#include "grid/model/ZOdeVuzeViriz.h"
#include "grid/model/structure/LineIndexes.h"
#include "grid/model/hidden/TIndexMap.h"
#include "grid/settings/TMouseActions.h"
#include "platform/grids/GridLimits.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace skelda::grid {

bool TDisjunctSelection::GetRowSelect(int ARow) const
{
    if (ARow < 0 || ARow >= FHost.RowCount() + FHost.NumHiddenRows())
        throw ZOdeVuzeViriz("Invalid row " + std::to_string(ARow) + " accessed");
    if (FMouseActions.GetDisjunctRowSelect())
        return FRows.IsSelected(ARow);
    const plat::TGridRect Selection = FHost.Selection();
    return ARow >= Selection.Top && ARow <= Selection.Bottom;
}

void TDisjunctSelection::SetRowSelect(int ARow, bool Select)
{
    // A grid without normal rows takes any row, but not one beyond any grid's reach.
    const bool Beyond = ARow >= FHost.RowCount() + FHost.NumHiddenRows() && FHost.RowCount() > FHost.FixedRows();
    if (ARow < 0 || Beyond || ARow >= plat::MaxGridRows)
        throw ZOdeVuzeViriz("Invalid row accessed");
    bool Allow = true;
    if (FRows.IsSelected(ARow) != Select)
        FHost.RowDisjunctSelect(ARow, Select, Allow);
    if (!Allow)
        return;
    SetRowSelectFlag(ARow, Select);
    FHost.RowDisjunctSelected(ARow);
}

void TDisjunctSelection::SetRowSelectFlag(int ARow, bool Select)
{
    const bool Changed = Select ? FRows.Select(ARow) : FRows.Deselect(ARow);
    if (Changed)
        RepaintFlagRow(ARow);
}

// A flag kept at a real row shows at the row that real row is shown at; a hidden one shows
// nowhere.
void TDisjunctSelection::RepaintFlagRow(int AFlagRow)
{
    if (!FlagsAtRealRows()) {
        FHost.RepaintRow(TShownRow(AFlagRow));
        return;
    }
    const TRealRow Row(AFlagRow);
    if (!FHost.IsHidden(Row))
        FHost.RepaintRow(FHost.ToShown(Row));
}

bool TDisjunctSelection::GetColSelect(int ACol) const
{
    if (ACol < 0 || ACol >= FHost.ColCount())
        throw ZOdeVuzeViriz("Invalid column accessed");
    return FCols.IsSelected(ACol);
}

void TDisjunctSelection::SetColSelect(int ACol, bool Select)
{
    if (ACol < 0 || ACol >= FHost.ColCount())
        throw ZOdeVuzeViriz("Invalid column accessed");
    const bool Changed = Select ? FCols.Select(ACol) : FCols.Deselect(ACol);
    if (Changed)
        FHost.RepaintCol(TShownCol(ACol));
}

void TDisjunctSelection::SelectRows(int RowIndex, int Count)
{
    if (FMouseActions.GetDisjunctRowSelect()) {
        const int End = RowIndex + std::min(Count, FlagRowEnd() - RowIndex);
        for (int R = RowIndex; R < End; ++R)
            SetRowSelect(R, true);
    } else if (Count > 0 && RowIndex >= 0) {
        Count = std::min(Count, FHost.RowCount() - RowIndex);
        FHost.SetSelection({FHost.FixedCols(), RowIndex, FHost.ColCount() - 1, RowIndex + Count - 1});
    }
    if (FHost.HasRowIndicator())
        FHost.RepaintCol(TShownCol(0));
}

void TDisjunctSelection::SelectShownRows(TShownRow ARow, int Count)
{
    if (!FMouseActions.GetDisjunctRowSelect()) {
        SelectRows(ARow.Index(), Count);
        return;
    }
    for (TShownRow R = ARow; R < ARow + Count && R.Index() < FHost.RowCount(); ++R)
        SetRowSelect(FlagRowOf(R), true);
    if (FHost.HasRowIndicator())
        FHost.RepaintCol(TShownCol(0));
}

void TDisjunctSelection::UnSelectRows(int RowIndex, int Count)
{
    if (!FMouseActions.GetDisjunctRowSelect())
        return;
    const int End = RowIndex + std::min(Count, FlagRowEnd() - RowIndex);
    for (int R = RowIndex; R < End; ++R)
        SetRowSelect(R, false);
}

void TDisjunctSelection::SelectCols(int ColIndex, int Count)
{
    if (!FMouseActions.GetDisjunctColSelect()) {
        if (Count > 0 && ColIndex >= 0)
            FHost.SetSelection({ColIndex, FHost.FixedRows(), ColIndex + Count - 1, FHost.RowCount() - 1});
        return;
    }
    for (int C = ColIndex; C < ColIndex + Count && C < FHost.ColCount(); ++C)
        SetColSelect(C, true);
}

void TDisjunctSelection::UnSelectCols(int ColIndex, int Count)
{
    if (!FMouseActions.GetDisjunctColSelect())
        return;
    for (int C = ColIndex; C < ColIndex + Count && C < FHost.ColCount(); ++C)
        SetColSelect(C, false);
}

void TDisjunctSelection::SelectRange(int FromCol, int ToCol, int FromRow, int ToRow)
{
    FHost.SetCurrentRow(TShownRow(ToRow));
    FHost.SetCurrentCol(TShownCol(ToCol));
    FHost.SetSelection({FromCol, FromRow, ToCol, ToRow});
}

void TDisjunctSelection::ClearRowSelect()
{
    for (const int Row : FRows.Order())
        RepaintFlagRow(Row);
    FRows.Clear();
}

void TDisjunctSelection::ClearColSelect()
{
    for (const int Col : FCols.Order())
        FHost.RepaintCol(TShownCol(Col));
    FCols.Clear();
}

void TDisjunctSelection::SelectionToRowSelect(bool All)
{
    const plat::TGridRect Selection = FHost.Selection();
    const int First = All ? FHost.FixedRows() : std::max(Selection.Top, FHost.FixedRows());
    const int Last = All ? FHost.RowCount() - FHost.FixedFooters() - 1
                         : std::min(Selection.Bottom, FHost.RowCount() - 1);
    for (int ADisplRow = First; ADisplRow <= Last; ++ADisplRow)
        SetRowSelectFlag(FlagRowOf(TShownRow(ADisplRow)), ADisplRow >= Selection.Top && ADisplRow <= Selection.Bottom);
    if (FHost.NumHiddenRows() > 0)
        FHost.RepaintGrid();
}

void TDisjunctSelection::SelectionToColSelect(bool All)
{
    const plat::TGridRect Selection = FHost.Selection();
    const int First = All ? FHost.FixedCols() : std::max(Selection.Left, FHost.FixedCols());
    const int Last = All ? FHost.ColCount() - FHost.FixedRightCols() - 1
                         : std::min(Selection.Right, FHost.ColCount() - 1);
    for (int C = First; C <= Last; ++C) {
        const bool Select = C >= Selection.Left && C <= Selection.Right;
        if (Select ? FCols.Select(C) : FCols.Deselect(C))
            FHost.RepaintCol(TShownCol(C));
    }
}

int TDisjunctSelection::RowSelectCount() const
{
    if (FMouseActions.GetDisjunctRowSelect())
        return FRows.CountBelow(FHost.RowCount() + FHost.NumHiddenRows());
    const plat::TGridRect Selection = FHost.Selection();
    return Selection.Bottom - Selection.Top + 1;
}

int TDisjunctSelection::ColSelectCount() const
{
    if (FMouseActions.GetDisjunctColSelect())
        return FCols.Count();
    const plat::TGridRect Selection = FHost.Selection();
    return Selection.Right - Selection.Left + 1;
}

int TDisjunctSelection::SelectedRowCount() const
{
    if (FMouseActions.GetDisjunctRowSelect())
        return FRows.Count();
    const plat::TGridRect S = FHost.Selection();
    if (const std::optional<plat::TPoint> Span = ShownSpan(S.Left, S.Top))
        return S.Bottom >= S.Top + Span->Y ? std::abs(S.Top - S.Bottom) + 1 : Span->Y + 1;
    if (const std::optional<plat::TPoint> Span = ShownSpan(S.Left, S.Bottom))
        return std::abs(S.Top - S.Bottom) + Span->Y + 1;
    return std::abs(S.Top - S.Bottom) + 1;
}

int TDisjunctSelection::SelectedColCount() const
{
    if (FMouseActions.GetDisjunctColSelect())
        return FCols.Count();
    const plat::TGridRect S = FHost.Selection();
    if (const std::optional<plat::TPoint> Span = ShownSpan(S.Left, S.Top))
        return S.Right >= S.Left + Span->X ? std::abs(S.Left - S.Right) + 1 : Span->X + 1;
    if (const std::optional<plat::TPoint> Span = ShownSpan(S.Right, S.Top))
        return std::abs(S.Left - S.Right) + Span->X + 1;
    return std::abs(S.Left - S.Right) + 1;
}

// The selection names shown cells; the block holding one keeps its span at its real column.
std::optional<plat::TPoint> TDisjunctSelection::ShownSpan(int ADisplCol, int ADisplRow) const
{
    const TShownCol Col(ADisplCol);
    const TShownRow Row(ADisplRow);
    if (!FHost.IsMergedCell(Col, Row))
        return std::nullopt;
    return FHost.CellSpan(FHost.ToReal(Col), Row);
}

int TDisjunctSelection::SelectedCellsCount()
{
    if (!FMouseActions.GetDisjunctCellSelect()) {
        const plat::TGridRect Selection = FHost.Selection();
        const bool Single = Selection.Left == Selection.Right && Selection.Top == Selection.Bottom;
        FCells.AssignRect(
            Single ? plat::TGridRect{FHost.CurrentCol().Index(), FHost.CurrentRow().Index(), FHost.CurrentCol().Index(),
                                     FHost.CurrentRow().Index()}
                   : Selection);
    }
    return FCells.Count();
}

void TDisjunctSelection::ClearSelectedCells()
{
    FHost.SetSelection({FHost.FixedCols(), FHost.FixedRows(), FHost.FixedCols(), FHost.FixedRows()});
    FCells.Clear();
    FHost.RepaintGrid();
}

namespace {

// The selection with each index taken to Map of it, in the same order; -1 drops it.
template <typename Map>
void Remap(TLineSelection& Lines, Map Where)
{
    TLineSelection Moved;
    for (const int Index : Lines.Order())
        if (const int Now = Where(Index); Now >= 0)
            Moved.Select(Now);
    Lines = std::move(Moved);
}

int SameLine(int Index)
{
    return Index;
}

}  // namespace

void TDisjunctSelection::FollowRows(const std::function<int(int)>& FlagWhere, const std::function<int(int)>& CellWhere)
{
    Remap(FRows, FlagWhere);
    FCells.Follow(SameLine, CellWhere);
}

void TDisjunctSelection::FollowCols(const std::function<int(int)>& Where)
{
    Remap(FCols, Where);
    FCells.Follow(Where, SameLine);
}

void TDisjunctSelection::RowsInserted(int ADisplRow, int ACount)
{
    // Flags at real rows move as the hidden rows do: from the real row shown at the insertion on.
    const int AFlagRow = FlagRowOf(TShownRow(ADisplRow));
    FollowRows([=](int R) { return IndexAfterInsert(R, AFlagRow, ACount); },
               [=](int R) { return IndexAfterInsert(R, ADisplRow, ACount); });
}

void TDisjunctSelection::RowsRemoved(std::span<const int> ASortedDisplRows)
{
    std::vector<int> SortedFlagRows(ASortedDisplRows.size());
    std::transform(ASortedDisplRows.begin(), ASortedDisplRows.end(), SortedFlagRows.begin(),
                   [this](int ADisplRow) { return FlagRowOf(TShownRow(ADisplRow)); });
    FollowRows([&](int R) { return IndexAfterRemoval(R, SortedFlagRows); },
               [&](int R) { return IndexAfterRemoval(R, ASortedDisplRows); });
}

void TDisjunctSelection::ColsInserted(int ARealCol, int ACount)
{
    // The new columns are shown, at the place the real column had.
    const TShownCol At = FHost.ToShown(TRealCol(ARealCol));
    FollowCols([=](int C) { return IndexAfterInsert(TShownCol(C), At, ACount).Index(); });
}

void TDisjunctSelection::ColsRemoved(std::span<const int> ASortedRealCols)
{
    // A hidden column holds nothing of the lists: only the shown ones close.
    std::vector<int> SortedDisplCols;
    for (const int ARealCol : ASortedRealCols)
        if (!FHost.IsHidden(TRealCol(ARealCol)))
            SortedDisplCols.push_back(FHost.ToShown(TRealCol(ARealCol)).Index());
    FollowCols([&](int C) { return IndexAfterRemoval(C, SortedDisplCols); });
}

void TDisjunctSelection::ColMoved(TShownCol AFrom, TShownCol ATo)
{
    FollowCols([=](int C) { return IndexAfterMove(TShownCol(C), AFrom, ATo).Index(); });
}

void TDisjunctSelection::RowMoved(TShownRow AFrom, TShownRow ATo)
{
    const auto DisplWhere = [=](int ADisplRow) { return IndexAfterMove(TShownRow(ADisplRow), AFrom, ATo).Index(); };
    FollowRows(FlagsFollowShownRows(DisplWhere), DisplWhere);
}

namespace {

// Two lines change places as two moves: the first to the last's place, then the last, one
// nearer after that, to the first's. One map that swaps them would keep a rectangle of cells
// whose corners stay put, though a line inside it left for one outside.
void ExchangeByMoves(int ALine1, int ALine2, const std::function<void(int, int)>& Move)
{
    if (ALine1 == ALine2)
        return;
    const int First = std::min(ALine1, ALine2);
    const int Last = std::max(ALine1, ALine2);
    Move(First, Last);
    Move(Last - 1, First);
}

}  // namespace

void TDisjunctSelection::ColsExchanged(int ARealCol1, int ARealCol2)
{
    const TRealCol Col1(ARealCol1);
    const TRealCol Col2(ARealCol2);
    const bool Hidden1 = FHost.IsHidden(Col1);
    const bool Hidden2 = FHost.IsHidden(Col2);
    if (Hidden1 && Hidden2)
        return;
    if (!Hidden1 && !Hidden2) {
        ExchangeByMoves(FHost.ToShown(Col1).Index(), FHost.ToShown(Col2).Index(),
                        [this](int AFrom, int ATo) { ColMoved(TShownCol(AFrom), TShownCol(ATo)); });
        return;
    }
    const int Hiding = FHost.ToShown(Hidden1 ? Col2 : Col1).Index();
    FollowCols([=](int C) { return C == Hiding ? -1 : C; });
}

void TDisjunctSelection::RowsExchanged(int ADisplRow1, int ADisplRow2)
{
    ExchangeByMoves(ADisplRow1, ADisplRow2, [this](int AFrom, int ATo) { RowMoved(TShownRow(AFrom), TShownRow(ATo)); });
}

void TDisjunctSelection::FollowShownColumns(const std::function<void()>& AHideOrShow)
{
    std::vector<TRealCol> RealColShownAt;
    RealColShownAt.reserve(static_cast<std::size_t>(FHost.ColCount()));
    for (TShownCol C(0); C.Index() < FHost.ColCount(); ++C)
        RealColShownAt.push_back(FHost.ToReal(C));
    AHideOrShow();
    FollowCols([&](int ADisplCol) {
        // Past the columns nothing is shown, and nothing moves.
        if (ADisplCol >= static_cast<int>(RealColShownAt.size()))
            return ADisplCol;
        const TRealCol Col = RealColShownAt[static_cast<std::size_t>(ADisplCol)];
        return FHost.IsHidden(Col) ? -1 : FHost.ToShown(Col).Index();
    });
}

bool TDisjunctSelection::FlagsAtRealRows() const
{
    // Hiding and showing rows changes no real row: such flags stay where they are.
    return FMouseActions.GetRowSelectPersistent();
}

int TDisjunctSelection::FlagRowEnd() const
{
    // Hidden rows keep their flags at real rows past the shown ones.
    return FlagsAtRealRows() ? FHost.RowCount() + FHost.NumHiddenRows() : FHost.RowCount();
}

int TDisjunctSelection::FlagRowOf(TShownRow ARow) const
{
    return FlagsAtRealRows() ? FHost.ToReal(ARow).Index() : ARow.Index();
}

// Shown rows that change places keep the same real rows shown: a flag at a real row goes to the
// real row its row is shown at afterwards, and a hidden row's flag stays.
std::function<int(int)> TDisjunctSelection::FlagsFollowShownRows(const std::function<int(int)>& DisplWhere) const
{
    if (!FlagsAtRealRows())
        return DisplWhere;
    return [this, DisplWhere](int ARealRow) {
        const TRealRow Row(ARealRow);
        return FHost.IsHidden(Row) ? ARealRow
                                   : FHost.ToReal(TShownRow(DisplWhere(FHost.ToShown(Row).Index()))).Index();
    };
}

std::vector<int> TDisjunctSelection::TakeRowFlags(std::span<const int> ASortedRows)
{
    FCells.Follow(SameLine, [&](int R) { return IndexAfterRemoval(R, ASortedRows); });
    std::vector<int> Flags(ASortedRows.size());
    if (FRows.Count() == 0 || FlagsAtRealRows())
        return Flags;
    for (std::size_t I = 0; I < ASortedRows.size(); ++I)
        Flags[I] = FRows.IsSelected(ASortedRows[I]) ? 1 : 0;
    Remap(FRows, [&](int R) { return IndexAfterRemoval(R, ASortedRows); });
    return Flags;
}

void TDisjunctSelection::PutRowFlags(std::span<const int> AFinalRows, const std::vector<int>& AFlags)
{
    // A row moves down by the rows put at or before its new place.
    FCells.Follow(SameLine, [&](int R) { return RealIndexOf(AFinalRows, R); });
    if (FlagsAtRealRows() || (FRows.Count() == 0 && std::find(AFlags.begin(), AFlags.end(), 1) == AFlags.end()))
        return;
    const std::vector<int> Order = FRows.Order();
    FRows.Clear();
    for (const int Row : Order)
        FRows.Select(RealIndexOf(AFinalRows, Row));
    for (std::size_t I = 0; I < AFinalRows.size(); ++I)
        if (AFlags[I])
            FRows.Select(AFinalRows[I]);
}

void TDisjunctSelection::ExchangeRowFlags(int ARow1, int ARow2)
{
    if (FRows.IsSelected(ARow1) == FRows.IsSelected(ARow2))
        return;
    const int From = FRows.IsSelected(ARow1) ? ARow1 : ARow2;
    const int To = From == ARow1 ? ARow2 : ARow1;
    const std::vector<int> Order = FRows.Order();
    FRows.Clear();
    for (const int Row : Order)
        FRows.Select(Row == From ? To : Row);
}

}  // namespace skelda::grid
