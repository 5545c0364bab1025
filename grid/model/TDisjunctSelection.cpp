/*
 * Carries out the disjunct selection against the host grid: each operation reads the mouse-action
 * switches and either works on the lists of picked lines or falls back to the host's range
 * selection. Row picks go through FlagsAtRealRows, which chooses between the real-row list and the
 * shown-row list, and any flag change that alters a list repaints its row or column through the
 * host. Every line operation (insert, remove, move, exchange, hide or show) becomes a map from old
 * line to new line, and FollowRows or FollowCols applies that map to the lists through Remap and
 * to the cell selection. Lookups between shown and real lines that need the host's state from
 * before a change are made first, and only then is the map run.
 */
#include "grid/model/TDisjunctSelection.h"

#include "grid/model/TDisjunctSelectionHost.h"
#include "grid/model/ZOdeVuzeViriz.h"
#include "grid/model/hosts/LineIndexLists.h"
#include "grid/model/structure/LineIndexes.h"
#include "grid/settings/TMouseActions.h"
#include "platform/grids/GridLimits.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace skelda::grid {

namespace {

// The selection with each line taken to where Where puts it, in the same order; a line that went
// drops out.
template <class TLine>
void Remap(TLineSelection<TLine>& Lines, const TCellSelection::TLineWhere<TLine>& Where)
{
    // A fresh list is filled in picking order and then replaces the old one, so a line mapped onto
    // an index another line is leaving never meets an old entry.
    TLineSelection<TLine> Moved;
    for (const TLine Line : Lines.Order())
        if (const std::optional<TLine> Now = Where(Line))
            Moved.Select(*Now);
    Lines = std::move(Moved);
}

// Two lines' picks change places, the picked one keeping its place in the order of picking.
template <class TLine>
void ExchangePicks(TLineSelection<TLine>& Lines, TLine ALine1, TLine ALine2)
{
    // Both picked or both unpicked: exchanging them would change nothing.
    if (Lines.IsSelected(ALine1) == Lines.IsSelected(ALine2))
        return;
    const TLine From = Lines.IsSelected(ALine1) ? ALine1 : ALine2;
    const TLine To = From == ALine1 ? ALine2 : ALine1;
    // Example: picks 3 then 7, exchanging 3 and 5 gives From 3 and To 5, and the list becomes 5
    // then 7, so the pick keeps its first place.
    Remap<TLine>(Lines, [=](TLine ALine) { return std::optional(ALine == From ? To : ALine); });
}

}  // namespace

// Without disjunct row picks the owner's row is taken as the range selection takes it, shown.
bool TDisjunctSelection::GetRowSelect(int APickRow) const
{
    // Rows past RowCount stay valid because real-row picks of hidden rows are named there: with
    // RowCount 10 and 2 hidden rows, 0 to 11 are accepted and 12 throws.
    if (APickRow < 0 || APickRow >= FHost.RowCount() + FHost.NumHiddenRows())
        throw ZOdeVuzeViriz("Invalid row " + std::to_string(APickRow) + " accessed");
    if (FMouseActions.GetDisjunctRowSelect())
        return NamedRowFlagged(APickRow);
    return RangeHolds(TShownRow(APickRow));
}

bool TDisjunctSelection::SetRowSelect(int APickRow, bool Select)
{
    // A grid without normal rows takes any row, but not one beyond any grid's reach.
    const bool Beyond =
        APickRow >= FHost.RowCount() + FHost.NumHiddenRows() && FHost.RowCount() > FHost.FixedRows();
    // Example: RowCount 3 with FixedRows 3 makes Beyond false, so row 50 is accepted, but
    // plat::MaxGridRows still caps it; RowCount 5, FixedRows 1 and no hidden rows throws at row 5.
    if (APickRow < 0 || Beyond || APickRow >= plat::MaxGridRows)
        throw ZOdeVuzeViriz("Invalid row accessed");
    bool Allow = true;
    // The host is asked only when the flag would really change; a false answer means the grid did
    // not survive the event, so the method stops at once and touches no member.
    if (NamedRowFlagged(APickRow) != Select && !FHost.RowDisjunctSelect(APickRow, Select, Allow))
        return false;
    // The host vetoed the change but the grid lives, so true lets a caller's loop go on.
    if (!Allow)
        return true;
    SetNamedRowFlag(APickRow, Select);
    // The answer of the notification says whether the grid still lives; SelectRows,
    // SelectShownRows and UnSelectRows stop at the first false.
    return FHost.RowDisjunctSelected(APickRow);
}

bool TDisjunctSelection::ShownRowPicked(TShownRow ARow) const
{
    return FMouseActions.GetDisjunctRowSelect() ? ShownRowFlagged(ARow) : RangeHolds(ARow);
}

// The shown row is converted to the index the picks are named by, so the host events see the same
// number as a direct SetRowSelect call would.
bool TDisjunctSelection::PickShownRow(TShownRow ARow, bool Select) { return SetRowSelect(FlagRowOf(ARow), Select); }

bool TDisjunctSelection::RangeHolds(TShownRow ARow) const
{
    const plat::TGridRect Selection = FHost.Selection();
    // Only rows are compared; the range's columns play no part, and Top and Bottom are both
    // inclusive.
    return ARow.Index() >= Selection.Top && ARow.Index() <= Selection.Bottom;
}

void TDisjunctSelection::SetNamedRowFlag(int ARow, bool Select)
{
    // The int is taken as already named: a real index under RowSelectPersistent, unlike
    // SetShownRowFlag, which converts a shown row to its real row.
    if (FlagsAtRealRows())
        SetRowFlag(FRealRows, TRealRow(ARow), Select);
    else
        SetRowFlag(FShownRows, TShownRow(ARow), Select);
}

void TDisjunctSelection::SetShownRowFlag(TShownRow ARow, bool Select)
{
    if (FlagsAtRealRows())
        SetRowFlag(FRealRows, FHost.ToReal(ARow), Select);
    else
        SetRowFlag(FShownRows, ARow, Select);
}

template <class TRow>
void TDisjunctSelection::SetRowFlag(TLineSelection<TRow>& ARows, TRow ARow, bool Select)
{
    // Repainting only on a real change keeps repeated picks of a picked row from redrawing it.
    const bool Changed = Select ? ARows.Select(ARow) : ARows.Deselect(ARow);
    if (Changed)
        RepaintPickedRow(ARow);
}

void TDisjunctSelection::RepaintPickedRow(TShownRow ARow) { FHost.RepaintRow(ARow); }

// A pick kept at a real row shows at the row that real row is shown at; a hidden one shows
// nowhere.
void TDisjunctSelection::RepaintPickedRow(TRealRow ARow)
{
    // A hidden real row has no shown place to repaint.
    if (!FHost.IsHidden(ARow))
        FHost.RepaintRow(FHost.ToShown(ARow));
}

bool TDisjunctSelection::GetColSelect(int ADisplCol) const
{
    // Columns have no hidden extension: column picks live only at shown columns, so 0 to ColCount
    // - 1 are valid.
    if (ADisplCol < 0 || ADisplCol >= FHost.ColCount())
        throw ZOdeVuzeViriz("Invalid column accessed");
    return FCols.IsSelected(TShownCol(ADisplCol));
}

void TDisjunctSelection::SetColSelect(int ADisplCol, bool Select)
{
    if (ADisplCol < 0 || ADisplCol >= FHost.ColCount())
        throw ZOdeVuzeViriz("Invalid column accessed");
    const TShownCol Col(ADisplCol);
    const bool Changed = Select ? FCols.Select(Col) : FCols.Deselect(Col);
    if (Changed)
        FHost.RepaintCol(Col);
}

void TDisjunctSelection::SelectRows(int FromPickRow, int Count)
{
    if (FMouseActions.GetDisjunctRowSelect()) {
        // Example: FromPickRow 8, Count 5 and FlagRowEnd 10 give End 10, so rows 8 and 9; a zero
        // or negative Count leaves the loop empty.
        const int End = FromPickRow + std::min(Count, FlagRowEnd() - FromPickRow);
        for (int R = FromPickRow; R < End; ++R)
            if (!SetRowSelect(R, true))
                return;
    } else if (Count > 0 && FromPickRow >= 0) {
        // Example: RowCount 10, FromPickRow 7 and Count 5 clamp Count to 3, so the range runs over
        // rows 7 to 9 and from the first non-fixed column to the last column.
        Count = std::min(Count, FHost.RowCount() - FromPickRow);
        FHost.SetSelection({FHost.FixedCols(), FromPickRow, FHost.ColCount() - 1, FromPickRow + Count - 1});
    }
    // Column 0 carries the row indicator, which shows the picks, so it is redrawn once after all
    // rows rather than per row.
    if (FHost.HasRowIndicator())
        FHost.RepaintCol(TShownCol(0));
}

void TDisjunctSelection::SelectShownRows(TShownRow ARow, int Count)
{
    if (!FMouseActions.GetDisjunctRowSelect()) {
        SelectRows(ARow.Index(), Count);
        return;
    }
    // Stops at the last shown row; FlagRowOf sends each pick to the real row under
    // RowSelectPersistent.
    for (TShownRow R = ARow; R < ARow + Count && R.Index() < FHost.RowCount(); ++R)
        if (!SetRowSelect(FlagRowOf(R), true))
            return;
    if (FHost.HasRowIndicator())
        FHost.RepaintCol(TShownCol(0));
}

void TDisjunctSelection::UnSelectRows(int FromPickRow, int Count)
{
    // Without disjunct row picks the range selection is left as it is; nothing is unselected.
    if (!FMouseActions.GetDisjunctRowSelect())
        return;
    const int End = FromPickRow + std::min(Count, FlagRowEnd() - FromPickRow);
    for (int R = FromPickRow; R < End; ++R)
        if (!SetRowSelect(R, false))
            return;
}

void TDisjunctSelection::SelectCols(int FromDisplCol, int Count)
{
    if (!FMouseActions.GetDisjunctColSelect()) {
        // The range covers the whole height, from the first non-fixed row to the last row.
        if (Count > 0 && FromDisplCol >= 0)
            FHost.SetSelection({FromDisplCol, FHost.FixedRows(), FromDisplCol + Count - 1, FHost.RowCount() - 1});
        return;
    }
    // Only shown columns are picked; SetColSelect repaints each one that changes.
    for (int C = FromDisplCol; C < FromDisplCol + Count && C < FHost.ColCount(); ++C)
        SetColSelect(C, true);
}

void TDisjunctSelection::UnSelectCols(int FromDisplCol, int Count)
{
    if (!FMouseActions.GetDisjunctColSelect())
        return;
    // Clamped to ColCount like SelectCols, so SetColSelect never throws for a run past the end.
    for (int C = FromDisplCol; C < FromDisplCol + Count && C < FHost.ColCount(); ++C)
        SetColSelect(C, false);
}

void TDisjunctSelection::SelectRange(int FromDisplCol, int ToDisplCol, int FromDisplRow, int ToDisplRow)
{
    FHost.SetCurrentRow(TShownRow(ToDisplRow));
    FHost.SetCurrentCol(TShownCol(ToDisplCol));
    FHost.SetSelection({FromDisplCol, FromDisplRow, ToDisplCol, ToDisplRow});
}

void TDisjunctSelection::ClearRowSelect()
{
    // Both lists are read for repainting before they are cleared; a real row that is hidden is not
    // repainted.
    for (const TShownRow Row : FShownRows.Order())
        RepaintPickedRow(Row);
    for (const TRealRow Row : FRealRows.Order())
        RepaintPickedRow(Row);
    FShownRows.Clear();
    FRealRows.Clear();
    // The host's own record of picks for hidden rows goes too, so no pick comes back when rows are
    // shown again.
    FHost.ForgetPicksOfHiddenRows();
}

void TDisjunctSelection::ClearColSelect()
{
    for (const TShownCol Col : FCols.Order())
        FHost.RepaintCol(Col);
    FCols.Clear();
}

void TDisjunctSelection::SelectionToRowSelect(bool All)
{
    const plat::TGridRect Selection = FHost.Selection();
    // Example: FixedRows 1, RowCount 10, FixedFooters 1 and range rows 3 to 5: with All, rows 1 to
    // 8 are visited, 3 to 5 picked and the rest unpicked; without All, only rows 3 to 5 are
    // visited.
    const int First = All ? FHost.FixedRows() : std::max(Selection.Top, FHost.FixedRows());
    const int Last = All ? FHost.RowCount() - FHost.FixedFooters() - 1
                         : std::min(Selection.Bottom, FHost.RowCount() - 1);
    for (TShownRow Row(First); Row.Index() <= Last; ++Row)
        SetShownRowFlag(Row, Row.Index() >= Selection.Top && Row.Index() <= Selection.Bottom);
    if (FHost.NumHiddenRows() > 0)
        FHost.RepaintGrid();
}

void TDisjunctSelection::SelectionToColSelect(bool All)
{
    const plat::TGridRect Selection = FHost.Selection();
    const int First = All ? FHost.FixedCols() : std::max(Selection.Left, FHost.FixedCols());
    // The same clipping as for rows, with the right-hand fixed columns excluded under All.
    const int Last = All ? FHost.ColCount() - FHost.FixedRightCols() - 1
                         : std::min(Selection.Right, FHost.ColCount() - 1);
    for (TShownCol Col(First); Col.Index() <= Last; ++Col) {
        const bool Select = Col.Index() >= Selection.Left && Col.Index() <= Selection.Right;
        // Columns are set directly rather than through SetColSelect: the bounds were already
        // clipped, and a column that changes is repainted.
        if (Select ? FCols.Select(Col) : FCols.Deselect(Col))
            FHost.RepaintCol(Col);
    }
}

int TDisjunctSelection::RowSelectCount() const
{
    if (!FMouseActions.GetDisjunctRowSelect()) {
        const plat::TGridRect Selection = FHost.Selection();
        // The range's row count; the range is taken to have Top not above Bottom.
        return Selection.Bottom - Selection.Top + 1;
    }
    // The picks of the rows any row of the grid, shown or hidden, may name.
    const int End = FHost.TotalRowCount();
    // CountBefore leaves out picks at or past TotalRowCount, such as far rows accepted in a grid
    // with only fixed rows, while SelectedRowCount counts every pick.
    return FlagsAtRealRows() ? FRealRows.CountBefore(TRealRow(End)) : FShownRows.CountBefore(TShownRow(End));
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
        return FlagsAtRealRows() ? FRealRows.Count() : FShownRows.Count();
    const plat::TGridRect S = FHost.Selection();
    if (const std::optional<plat::TPoint> Span = ShownSpan(TShownCol(S.Left), TShownRow(S.Top)))
        return S.Bottom >= S.Top + Span->Y ? std::abs(S.Top - S.Bottom) + 1 : Span->Y + 1;
    if (const std::optional<plat::TPoint> Span = ShownSpan(TShownCol(S.Left), TShownRow(S.Bottom)))
        return std::abs(S.Top - S.Bottom) + Span->Y + 1;
    return std::abs(S.Top - S.Bottom) + 1;
}

int TDisjunctSelection::SelectedColCount() const
{
    if (FMouseActions.GetDisjunctColSelect())
        return FCols.Count();
    const plat::TGridRect S = FHost.Selection();
    if (const std::optional<plat::TPoint> Span = ShownSpan(TShownCol(S.Left), TShownRow(S.Top)))
        return S.Right >= S.Left + Span->X ? std::abs(S.Left - S.Right) + 1 : Span->X + 1;
    if (const std::optional<plat::TPoint> Span = ShownSpan(TShownCol(S.Right), TShownRow(S.Top)))
        return std::abs(S.Left - S.Right) + Span->X + 1;
    return std::abs(S.Left - S.Right) + 1;
}

// The selection names shown cells; the block holding one keeps its span at its real column.
std::optional<plat::TPoint> TDisjunctSelection::ShownSpan(TShownCol ACol, TShownRow ARow) const
{
    if (!FHost.IsMergedCell(ACol, ARow))
        return std::nullopt;
    // CellSpan is asked with the real column but the shown row, since only columns are converted
    // here.
    return FHost.CellSpan(FHost.ToReal(ACol), ARow);
}

int TDisjunctSelection::SelectedCellsCount()
{
    // Without disjunct cell picks FCells is rebuilt from the range on every call, which is why the
    // method is not const.
    if (!FMouseActions.GetDisjunctCellSelect()) {
        const plat::TGridRect Selection = FHost.Selection();
        const bool Single = Selection.Left == Selection.Right && Selection.Top == Selection.Bottom;
        // A one-cell range is replaced by the current cell.
        FCells.AssignRect(
            Single ? plat::TGridRect{FHost.CurrentCol().Index(), FHost.CurrentRow().Index(), FHost.CurrentCol().Index(),
                                     FHost.CurrentRow().Index()}
                   : Selection);
    }
    return FCells.Count();
}

void TDisjunctSelection::ClearSelectedCells()
{
    // The range shrinks to the first non-fixed cell, and the whole grid is repainted because the
    // removed cells may be anywhere.
    FHost.SetSelection({FHost.FixedCols(), FHost.FixedRows(), FHost.FixedCols(), FHost.FixedRows()});
    FCells.Clear();
    FHost.RepaintGrid();
}

std::vector<int> TDisjunctSelection::SelectedRows() const
{
    std::vector<int> Rows;
    // One generic lambda serves both list types, and each pushes its indexes in picking order.
    const auto Name = [&Rows](const auto& APicks) {
        for (const auto Row : APicks.Order())
            Rows.push_back(Row.Index());
    };
    if (FlagsAtRealRows())
        Name(FRealRows);
    else
        Name(FShownRows);
    return Rows;
}

void TDisjunctSelection::FollowRows(const TCellSelection::TLineWhere<TShownRow>& AShownWhere,
                                    const TCellSelection::TLineWhere<TRealRow>& ARealWhere)
{
    Remap(FShownRows, AShownWhere);
    Remap(FRealRows, ARealWhere);
    // Cells are kept at shown rows, so only the shown map reaches them.
    FCells.FollowRows(AShownWhere);
}

void TDisjunctSelection::FollowCols(const TCellSelection::TLineWhere<TShownCol>& AWhere)
{
    Remap(FCols, AWhere);
    FCells.FollowCols(AWhere);
}

void TDisjunctSelection::RowsInserted(TShownRow ARow, int ACount)
{
    // Picks at real rows move as the hidden rows do: from the real row shown at the insertion on.
    const TRealRow RealAt = FHost.ToReal(ARow);
    FollowRows([=](TShownRow R) { return std::optional(IndexAfterInsert(R, ARow, ACount)); },
               [=](TRealRow R) { return std::optional(IndexAfterInsert(R, RealAt, ACount)); });
}

void TDisjunctSelection::RowsRemoved(std::span<const TShownRow> ASortedRows)
{
    std::vector<TRealRow> SortedRealRows;
    // The real rows are looked up only when real picks exist; with none, the real map is never
    // called, so the empty vector is never read.
    if (FRealRows.Count() > 0) {
        SortedRealRows.reserve(ASortedRows.size());
        for (const TShownRow Row : ASortedRows)
            SortedRealRows.push_back(FHost.ToReal(Row));
    }
    // The lambdas hold references to ASortedRows and SortedRealRows, which live until FollowRows
    // returns.
    FollowRows([&](TShownRow R) { return LineAfterRemoval(R, ASortedRows); },
               [&](TRealRow R) { return LineAfterRemoval<TRealRowSpace>(R, SortedRealRows); });
}

void TDisjunctSelection::ColsInserted(TRealCol ACol, int ACount)
{
    // The new columns are shown, at the place the real column had.
    const TShownCol At = FHost.ToShown(ACol);
    FollowCols([=](TShownCol C) { return std::optional(IndexAfterInsert(C, At, ACount)); });
}

void TDisjunctSelection::ColsRemoved(std::span<const TRealCol> ASortedCols)
{
    // A hidden column holds nothing of the lists: only the shown ones close.
    std::vector<TShownCol> SortedShownCols;
    // Removed hidden columns are skipped, since no list holds a hidden column.
    for (const TRealCol Col : ASortedCols)
        if (!FHost.IsHidden(Col))
            SortedShownCols.push_back(FHost.ToShown(Col));
    FollowCols([&](TShownCol C) { return LineAfterRemoval<TShownColSpace>(C, SortedShownCols); });
}

void TDisjunctSelection::ColMoved(TShownCol AFrom, TShownCol ATo)
{
    FollowCols([=](TShownCol C) { return std::optional(IndexAfterMove(C, AFrom, ATo)); });
}

// Shown rows that change places keep the same real rows shown: a pick at a real row goes to the
// real row its row is shown at afterwards, and a hidden row's pick stays.
void TDisjunctSelection::RowMoved(TShownRow AFrom, TShownRow ATo)
{
    FollowRows([=](TShownRow R) { return std::optional(IndexAfterMove(R, AFrom, ATo)); },
               [=, this](TRealRow R) {
                   // A hidden row keeps its real index; only shown rows' real rows move.
                   if (FHost.IsHidden(R))
                       return std::optional(R);
                   // The real row is taken to its shown row, moved as a shown row, and then
                   // converted back to the real row now shown there.
                   return std::optional(FHost.ToReal(IndexAfterMove(FHost.ToShown(R), AFrom, ATo)));
               });
}

namespace {

// Two lines change places as two moves: the first to the last's place, then the last, one
// nearer after that, to the first's. One map that swaps them would keep a rectangle of cells
// whose corners stay put, though a line inside it left for one outside.
template <class TLine>
void ExchangeByMoves(TLine ALine1, TLine ALine2, const std::function<void(TLine, TLine)>& Move)
{
    if (ALine1 == ALine2)
        return;
    const TLine First = std::min(ALine1, ALine2);
    const TLine Last = std::max(ALine1, ALine2);
    Move(First, Last);
    Move(Last - 1, First);
}

}  // namespace

void TDisjunctSelection::ColsExchanged(TRealCol ACol1, TRealCol ACol2)
{
    const bool Hidden1 = FHost.IsHidden(ACol1);
    const bool Hidden2 = FHost.IsHidden(ACol2);
    // Neither column is in any list, so nothing moves.
    if (Hidden1 && Hidden2)
        return;
    if (!Hidden1 && !Hidden2) {
        ExchangeByMoves<TShownCol>(FHost.ToShown(ACol1), FHost.ToShown(ACol2),
                                   [this](TShownCol AFrom, TShownCol ATo) { ColMoved(AFrom, ATo); });
        return;
    }
    // The shown one of the pair becomes hidden, so its picks and cells are dropped; the hidden one
    // that comes into view brings none.
    const TShownCol Hiding = FHost.ToShown(Hidden1 ? ACol2 : ACol1);
    FollowCols([=](TShownCol C) { return C == Hiding ? std::nullopt : std::optional(C); });
}

void TDisjunctSelection::RowsExchanged(TShownRow ARow1, TShownRow ARow2)
{
    // Rows come as shown rows, so there is no hidden case to handle.
    ExchangeByMoves<TShownRow>(ARow1, ARow2, [this](TShownRow AFrom, TShownRow ATo) { RowMoved(AFrom, ATo); });
}

void TDisjunctSelection::FollowShownColumns(const std::function<void()>& AHideOrShow)
{
    // The real column behind each shown column is recorded before AHideOrShow runs, so after it
    // each old shown place can be followed through its real column.
    std::vector<TRealCol> RealColShownAt;
    RealColShownAt.reserve(static_cast<std::size_t>(FHost.ColCount()));
    for (TShownCol C(0); C.Index() < FHost.ColCount(); ++C)
        RealColShownAt.push_back(FHost.ToReal(C));
    AHideOrShow();
    FollowCols([&](TShownCol ACol) -> std::optional<TShownCol> {
        // Past the columns nothing is shown, and nothing moves.
        if (ACol.Index() >= static_cast<int>(RealColShownAt.size()))
            return ACol;
        const TRealCol Col = RealColShownAt[static_cast<std::size_t>(ACol.Index())];
        // A column hidden by the call loses its picks and cells.
        if (FHost.IsHidden(Col))
            return std::nullopt;
        return FHost.ToShown(Col);
    });
}

bool TDisjunctSelection::FlagsAtRealRows() const
{
    // Hiding and showing rows changes no real row: such picks stay where they are.
    return FMouseActions.GetRowSelectPersistent();
}

int TDisjunctSelection::FlagRowEnd() const
{
    // Hidden rows keep their picks at real rows past the shown ones.
    return FlagsAtRealRows() ? FHost.RowCount() + FHost.NumHiddenRows() : FHost.RowCount();
}

int TDisjunctSelection::FlagRowOf(TShownRow ARow) const
{
    return FlagsAtRealRows() ? FHost.ToReal(ARow).Index() : ARow.Index();
}

bool TDisjunctSelection::ShownRowFlagged(TShownRow ARow) const
{
    return FlagsAtRealRows() ? FRealRows.IsSelected(FHost.ToReal(ARow)) : FShownRows.IsSelected(ARow);
}

bool TDisjunctSelection::NamedRowFlagged(int ARow) const
{
    return FlagsAtRealRows() ? FRealRows.IsSelected(TRealRow(ARow)) : FShownRows.IsSelected(TShownRow(ARow));
}

std::vector<int> TDisjunctSelection::TakeRowFlags(std::span<const TShownRow> ASortedRows)
{
    // Cells follow the removal even when no row is picked, so the early return below cannot leave
    // cells behind.
    FCells.FollowRows([&](TShownRow R) { return LineAfterRemoval(R, ASortedRows); });
    // Nothing selected by rows: the rows take an empty list, none of them flagged.
    if (FShownRows.Count() == 0)
        return {};
    // Flags run parallel to ASortedRows: 1 for a picked row and 0 otherwise.
    std::vector<int> Flags(ASortedRows.size());
    for (std::size_t I = 0; I < ASortedRows.size(); ++I)
        Flags[I] = FShownRows.IsSelected(ASortedRows[I]) ? 1 : 0;
    // Removed rows drop out and the other picks close up, keeping their picking order.
    Remap<TShownRow>(FShownRows, [&](TShownRow R) { return LineAfterRemoval(R, ASortedRows); });
    return Flags;
}

void TDisjunctSelection::PutRowFlags(std::span<const TShownRow> AFinalRows, const std::vector<int>& AFlags)
{
    // A row moves down by the rows put at or before its new place.
    const auto Below = [&](TShownRow R) { return std::optional(LineAfterPut(R, AFinalRows)); };
    FCells.FollowRows(Below);
    // Nothing is picked and nothing picked comes back, so only the cells needed to move.
    if (FShownRows.Count() == 0 && std::find(AFlags.begin(), AFlags.end(), 1) == AFlags.end())
        return;
    Remap<TShownRow>(FShownRows, Below);
    // The put rows that were picked are appended after the existing picks; AFinalRows must hold at
    // least as many rows as AFlags, and an empty AFlags picks nothing.
    for (std::size_t I = 0; I < AFlags.size(); ++I)
        if (AFlags[I])
            FShownRows.Select(AFinalRows[I]);
}

void TDisjunctSelection::ExchangeRowFlags(TShownRow ARow1, TShownRow ARow2)
{
    ExchangePicks(FShownRows, ARow1, ARow2);
    // The real list swaps the real rows shown at the two places, read as the host maps them when
    // called.
    ExchangePicks(FRealRows, FHost.ToReal(ARow1), FHost.ToReal(ARow2));
}

}  // namespace skelda::grid
