/*
 * Hides and shows a grid's columns and rows through a host, with hidden columns kept in a column
 * store and hidden rows parked, contents included, in a row store. Column hiding rebuilds the list
 * of shown widths and hands it back to the host in one go. Row hiding maps the asked rows to real
 * rows, has the host take them out and parks them with a level: 0 for plain hiding, the outline
 * level, or a filter pass number counted by FFilterLevel. Showing takes rows from the store by a
 * test on row and level and has the host put them back.
 */
#include "grid/model/hidden/THiddenLines.h"

#include "grid/model/hidden/THiddenLinesHost.h"
#include "grid/model/hidden/TIndexMap.h"
#include "grid/support/TGridItem.h"
#include "grid/support/TIntList.h"

#include <algorithm>
#include <cstddef>

namespace skelda::grid {

// ---- Columns ----------------------------------------------------------------------------------

std::vector<int> THiddenLines::ColWidths() const
{
    // One width per shown column, in shown order.
    std::vector<int> WidthsPx;
    for (TShownCol C(0); C.Index() < FHost.ColCount(); ++C)
        WidthsPx.push_back(FHost.ColWidth(C));
    return WidthsPx;
}

void THiddenLines::SetColWidths(const std::vector<int>& AWidthsPx)
{
    // The column count follows the list, so an entry removed or inserted hides or shows one
    // column.
    FHost.SetColCount(static_cast<int>(AWidthsPx.size()));
    for (std::size_t D = 0; D < AWidthsPx.size(); ++D)
        FHost.SetColWidth(TShownCol(static_cast<int>(D)), AWidthsPx[D]);
    FHost.RepaintGrid();
}

// The widths are kept by shown column, so a column's width is at its shown place.
void THiddenLines::HideColumns(TRealCol AFromCol, TRealCol AToCol)
{
    FHost.HideEditor();
    std::vector<int> WidthsPx = ColWidths();
    // Real columns number the shown ones plus the hidden ones.
    const TRealCol Last(std::min(AToCol.Index(), FHost.ColCount() + NumHiddenColumns() - 1));
    bool Changed = false;
    // Hiding stops while one shown column remains.
    for (TRealCol K = std::max(AFromCol, TRealCol(0)); K <= Last && WidthsPx.size() > 1; ++K) {
        if (FColumns.Contains(K))
            continue;
        // The shown place is taken before hiding and counts only the columns hidden so far, so it
        // matches the shrinking widths list.
        const auto D = static_cast<std::size_t>(FColumns.ToShown(K).Index());
        FColumns.Hide(K.Index(), WidthsPx[D]);
        WidthsPx.erase(WidthsPx.begin() + static_cast<std::ptrdiff_t>(D));
        Changed = true;
    }
    if (Changed)
        SetColWidths(WidthsPx);
}

void THiddenLines::UnHideColumns(TRealCol AFromCol, TRealCol AToCol)
{
    FHost.HideEditor();
    std::vector<int> WidthsPx = ColWidths();
    bool Changed = false;
    for (TRealCol K = std::max(AFromCol, TRealCol(0)); K <= AToCol && NumHiddenColumns() > 0; ++K) {
        if (!FColumns.Contains(K))
            continue;
        FColumns.Show(K.Index());
        // After Show, the column's shown place is where its kept width goes back in.
        WidthsPx.insert(WidthsPx.begin() + FColumns.ToShown(K).Index(), FColumns.Width(K.Index()));
        Changed = true;
    }
    if (Changed)
        SetColWidths(WidthsPx);
}

void THiddenLines::UnHideColumnsAll()
{
    UnHideColumns(TRealCol(0), TRealCol(FHost.ColCount() + NumHiddenColumns()));
}

void THiddenLines::ColumnsInserted(TRealCol ACol, int ACount)
{
    // Both the column store and the row store follow column changes.
    FColumns.ColumnsInserted(ACol.Index(), ACount);
    FRows.ColumnsInserted(ACol.Index(), ACount);
}

void THiddenLines::ColumnsRemoved(TRealCol ACol, int ACount)
{
    FColumns.ColumnsRemoved(ACol.Index(), ACount);
    FRows.ColumnsRemoved(ACol.Index(), ACount);
}

void THiddenLines::ColumnMoved(TRealCol AFrom, TRealCol ATo)
{
    FColumns.ColumnMoved(AFrom.Index(), ATo.Index());
    FRows.ColumnMoved(AFrom.Index(), ATo.Index());
}

// ---- Rows -------------------------------------------------------------------------------------

void THiddenLines::RowsRemoved(const std::vector<TRealRow>& ARows)
{
    std::vector<int> Rows;
    Rows.reserve(ARows.size());
    for (const TRealRow Row : ARows)
        Rows.push_back(Row.Index());
    FRows.RowsRemoved(Rows);
}

// The store keeps real rows as plain indexes.
std::vector<int> THiddenLines::ShownRealRows(TRealRow AFromRow, TRealRow AToRow) const
{
    std::vector<int> Rows;
    // Rows past the last real row are not asked about.
    const TRealRow Last(std::min(AToRow.Index(), FHost.RowCount() + NumHiddenRows() - 1));
    for (TRealRow R = std::max(AFromRow, TRealRow(0)); R <= Last; ++R)
        if (!FRows.Contains(R))
            Rows.push_back(R.Index());
    return Rows;
}

bool THiddenLines::LeavesARow(const std::vector<int>& ARealRows) const
{
    // True when some shown row would stay.
    return static_cast<int>(ARealRows.size()) < FHost.RowCount();
}

bool THiddenLines::HideRealRows(std::vector<int> ARealRows, int ALevel, bool AKeepHeight)
{
    // Nothing to hide, or hiding every shown row, answers true with nothing changed.
    if (ARealRows.empty() || !LeavesARow(ARealRows))
        return true;
    // Shown places are found before any row leaves.
    const std::vector<TShownRow> ShownRows = DisplIndexesOf<TShownRow>(FRows.RealRows(), ARealRows);
    // Taking the rows out tells of the change; what is calculated from it must find the rows
    // parked, so the block ends only after the store holds them.
    FHost.BeginUpdate();
    TParkedRows Parked;
    if (!FHost.TakeRowsOut(ShownRows, Parked))
        return false;
    Parked.SetLevel(ALevel);
    // Without kept heights, -1 is stored for each row.
    if (!AKeepHeight)
        std::fill(Parked.HeightsPx.begin(), Parked.HeightsPx.end(), -1);
    FRows.Add(std::move(ARealRows), std::move(Parked));
    FHost.EndUpdate();
    FHost.CellControlsUpdate();
    return true;
}

std::vector<int> THiddenLines::RealRowsOf(std::vector<int> AShownRows) const
{
    // A filter pass lists its rows in order already.
    if (!std::is_sorted(AShownRows.begin(), AShownRows.end()))
        std::sort(AShownRows.begin(), AShownRows.end());
    // Duplicates go after sorting, then rows outside the shown range.
    AShownRows.erase(std::unique(AShownRows.begin(), AShownRows.end()), AShownRows.end());
    const int Rows = FHost.RowCount();
    std::erase_if(AShownRows, [Rows](int D) { return D < 0 || D >= Rows; });
    // Shown rows rise with their real rows, so the map keeps the order.
    ToRealIndexes(FRows.RealRows(), AShownRows);
    return AShownRows;
}

bool THiddenLines::HideRows(TRealRow AFromRow, TRealRow AToRow)
{
    return HideRealRows(ShownRealRows(AFromRow, AToRow), 0, true);
}

bool THiddenLines::HideRowsEx(TRealRow AFromRow, TRealRow AToRow)
{
    return HideRealRows(ShownRealRows(AFromRow, AToRow), 0, false);
}

bool THiddenLines::HideOutlineRows(std::vector<int> ASortedRealRows)
{
    // The list is thinned where it stands: contracting a million rows copies no list of them.
    std::size_t Kept = 0;
    const int Total = FHost.RowCount() + NumHiddenRows();
    // A row stays when in range, not yet hidden and above the last one kept, which drops
    // duplicates and rows out of order; kept rows are written to the front of the same list.
    for (const int R : ASortedRealRows)
        if (R >= 0 && R < Total && !FRows.Contains(TRealRow(R)) && (Kept == 0 || ASortedRealRows[Kept - 1] < R))
            ASortedRealRows[Kept++] = R;
    ASortedRealRows.resize(Kept);
    return HideRealRows(std::move(ASortedRealRows), TParkedRow::OutlineLevel, true);
}

bool THiddenLines::UnHideRealRowList(const std::vector<int>& ASortedRealRows)
{
    if (ASortedRealRows.empty())
        return true;
    // The hidden rows are asked about in ascending order, as the list runs: one walk along both,
    // where a search per hidden row cost a tenth of a second when a million rows came back.
    auto Next = ASortedRealRows.begin();
    return ShowWhere([&](int ARealRow, int) {
        // List rows below the asked one are passed over.
        while (Next != ASortedRealRows.end() && *Next < ARealRow)
            ++Next;
        return Next != ASortedRealRows.end() && *Next == ARealRow;
    });
}

bool THiddenLines::HideRowList(const TIntList& ADisplRows)
{
    std::vector<int> Shown;
    Shown.reserve(static_cast<std::size_t>(ADisplRows.Count()));
    for (int I = 0; I < ADisplRows.Count(); ++I)
        Shown.push_back(ADisplRows.GetValue(I));
    return HideRowList(std::move(Shown));
}

bool THiddenLines::HideRowList(std::vector<int> ADisplRows)
{
    std::vector<int> Rows = RealRowsOf(std::move(ADisplRows));
    // The library grid keeps one row at least, so a pass that would hide every row hides none;
    // it is then no pass either, or the level would tell of hidden rows that still show.
    if (!Rows.empty() && !LeavesARow(Rows))
        return true;
    // The pass gets the next level, which is counted only if the hiding works.
    const int Level = FFilterLevel + 1;
    // An empty list hides nothing but succeeds, so it still counts as a pass that UnHideRowList
    // later takes back.
    if (!HideRealRows(std::move(Rows), Level, true))
        return false;
    FFilterLevel = Level;
    return true;
}

std::vector<int> THiddenLines::ShownRowsPicked(bool APicked) const
{
    std::vector<int> Rows;
    // Fixed rows are left out.
    for (TShownRow R(FHost.FixedRows()); R.Index() < FHost.RowCount(); ++R)
        if (FHost.RowSelected(R) == APicked)
            Rows.push_back(R.Index());
    return Rows;
}

bool THiddenLines::HideSelectedRows()
{
    return HideRealRows(RealRowsOf(ShownRowsPicked(true)), 0, true);
}

bool THiddenLines::HideUnSelectedRows()
{
    return HideRealRows(RealRowsOf(ShownRowsPicked(false)), 0, true);
}

bool THiddenLines::ShowWhere(const std::function<bool(int, int)>& AShouldReturn)
{
    // The store hands out the rows the test accepts, with the shown places they return to.
    THiddenRows::TReturning Returning = FRows.TakeWhere(AShouldReturn);
    if (Returning.Parked.Empty())
        return true;
    std::vector<TShownRow> FinalRows;
    FinalRows.reserve(Returning.DisplRows.size());
    for (const int Row : Returning.DisplRows)
        FinalRows.emplace_back(Row);
    if (!FHost.PutRowsBack(FinalRows, std::move(Returning.Parked)))
        return false;
    FHost.CellControlsUpdate();
    return true;
}

bool THiddenLines::UnHideRows(TRealRow AFromRow, TRealRow AToRow)
{
    // When AFromRow itself is not hidden nothing is shown, even if later rows of the range are.
    if (!FRows.Contains(AFromRow))
        return true;
    return ShowWhere([&](int ARealRow, int) {
        // Both ends are included.
        return ARealRow >= AFromRow.Index() && ARealRow <= AToRow.Index();
    });
}

bool THiddenLines::UnHideRowsAll()
{
    return ShowWhere([](int, int) { return true; });
}

bool THiddenLines::UnHideRowList()
{
    if (FFilterLevel == 0)
        return true;
    // The level drops before the last pass's rows come back, whatever ShowWhere then answers.
    const int Level = FFilterLevel--;
    return ShowWhere([&](int, int ARowLevel) { return ARowLevel == Level; });
}

std::vector<TRealRow> THiddenLines::OutlineRows(TRealRow AFrom, TRealRow AEnd) const
{
    std::vector<TRealRow> Rows;
    for (const int Row : FRows.RowsOfLevel(TParkedRow::OutlineLevel, AFrom.Index(), AEnd.Index()))
        Rows.emplace_back(Row);
    return Rows;
}

std::optional<TRealRow> THiddenLines::RowOfAPassGone() const
{
    // The first hidden row, in store order, whose level lies above the current filter level.
    for (std::size_t I = 0; I < FRows.RealRows().size(); ++I)
        if (FRows.LevelAt(I) > FFilterLevel)
            return TRealRow(FRows.RealRows()[I]);
    return std::nullopt;
}

TGridItem* THiddenLines::HiddenRowItem(TRealRow ARow) const
{
    return FRows.Find(ARow.Index());
}

plat::TStrings* THiddenLines::GetHiddenRowStrings(TRealRow ARow) const
{
    TGridItem* Item = FRows.Find(ARow.Index());
    // The row's strings are sized for every real column, shown and hidden; a row that is not
    // hidden gives null.
    return Item ? &Item->Items(FHost.ColCount() + NumHiddenColumns()) : nullptr;
}

void THiddenLines::ClearHiddenRows()
{
    FRows.Clear();
    // With no hidden rows, no filter pass remains.
    FFilterLevel = 0;
}

}  // namespace skelda::grid
