#include "grid/model/structure/TGridClearing.h"

#include "grid/model/structure/TStructureHost.h"
#include "foundation/text/TextTrim.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace skelda::grid {

using namespace foundation;

namespace {

// The last of ACount lines from AFirst (ACount > 0), held at INT_MAX where the sum would pass
// it; the block is cut to the grid afterwards.
int LastOfLines(int AFirst, int ACount)
{
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{AFirst} + ACount - 1, INT_MAX));
}

}  // namespace

int TGridClearing::AllColsLast() const
{
    return FHost.TotalColCount() - 1;
}

// Shown columns past the shown ones map to no real column.
std::vector<TGridClearing::TBlockCol> TGridClearing::ShownColumns(int ACol1, int ACol2) const
{
    std::vector<TBlockCol> Cols;
    for (TShownCol C(std::max(ACol1, 0)); C.Index() <= std::min(ACol2, FHost.ColCount() - 1); ++C)
        Cols.push_back({FHost.ToReal(C), C});
    return Cols;
}

// Real columns end with the hidden ones.
std::vector<TGridClearing::TBlockCol> TGridClearing::BlockColumns(int ACol1, int ACol2) const
{
    if (FHost.SaveHiddenCells())
        return ShownColumns(ACol1, ACol2);
    std::vector<TBlockCol> Cols;
    for (TRealCol C(std::max(ACol1, 0)); C.Index() <= std::min(ACol2, AllColsLast()); ++C)
        Cols.push_back({C, std::nullopt});
    return Cols;
}

bool TGridClearing::CoversGrid(int ACol1, int ARow1, int ACol2, int ARow2) const
{
    return ACol1 <= 0 && ARow1 <= 0 && ACol2 >= FHost.ColCount() - 1 && ARow2 >= FHost.RowCount() - 1;
}

void TGridClearing::ClearRect(int ACol1, int ARow1, int ACol2, int ARow2)
{
    ClearBlock(BlockColumns(ACol1, ACol2), ARow1, ARow2, CoversGrid(ACol1, ARow1, ACol2, ARow2));
}

void TGridClearing::ClearShownRect(const plat::TGridRect& ARect)
{
    ClearBlock(ShownColumns(ARect.Left, ARect.Right), ARect.Top, ARect.Bottom,
               CoversGrid(ARect.Left, ARect.Top, ARect.Right, ARect.Bottom));
}

// A block reaching past the grid is cut to it: the walk stays within the cells that exist,
// however large the block, and a block wholly outside changes nothing.
void TGridClearing::ClearBlock(const std::vector<TBlockCol>& ACols, int ARow1, int ARow2, bool AWholeGrid)
{
    const TShownRow Top(std::max(ARow1, 0));
    const TShownRow Bottom(std::min(ARow2, FHost.RowCount() - 1));
    if (ACols.empty() || Top > Bottom)
        return;
    // A node goes with the record of its cell: a contracted one shows its rows first, and the rows
    // cleared are those shown when the block was named, wherever that puts them now.
    std::vector<TShownRow> Moved;
    const bool FreesNodeCells =
        !FHost.ClearTextOnly() &&
        std::any_of(ACols.begin(), ACols.end(), [](const TBlockCol& C) { return C.Real == TRealCol(0); });
    if (FreesNodeCells && !FHost.ExpandNodesShownIn(Top, Bottom, Moved))
        return;
    const bool Destroying = FHost.Destroying();
    const auto ClearCell = [&](const TBlockCol& Col, TShownRow R) {
        if (!FHost.ClearTextOnly() && FHost.HasRecord(Col.Real, R))
            FHost.FreeRecord(Col.Real, R);
        if (Destroying || FHost.CellText(Col.Real, R).empty())
            return;
        FHost.SetCellText(Col.Real, R, "");
        if (Col.Shown && Col.Shown->Index() != Col.Real.Index())
            FHost.RepaintCell(*Col.Shown, R);
    };
    for (const TBlockCol& Col : ACols) {
        if (Moved.empty())
            for (TShownRow R = Top; R <= Bottom; ++R)
                ClearCell(Col, R);
        else
            for (const TShownRow R : Moved)
                ClearCell(Col, R);
    }
    // The flag lets freeing every record skip the walk, so it may only fall once none is left:
    // records beyond the block, in hidden columns or past the counts would leak.
    if (AWholeGrid && Moved.empty() && !FHost.AnyRecordLeft())
        FHost.MarkRecordless();
    const TShownRow Last = Moved.empty() ? Bottom : Moved.back();
    if (!Destroying)
        (void)FHost.CellsChanged({ACols.front().Real.Index(), Top.Index(), ACols.back().Real.Index(), Last.Index()});
}

void TGridClearing::ClearRows(TShownRow RowIndex, int RCount)
{
    if (FHost.RowCount() > 0 && FHost.ColCount() > 0 && RCount > 0)
        ClearRect(0, RowIndex.Index(), AllColsLast(), LastOfLines(RowIndex.Index(), RCount));
}

void TGridClearing::ClearNormalRows(TShownRow RowIndex, int RCount)
{
    if (FHost.RowCount() > 0 && FHost.ColCount() > 0 && RCount > 0)
        ClearRect(FHost.FixedCols(), RowIndex.Index(), AllColsLast() - FHost.FixedRightCols(),
                  LastOfLines(RowIndex.Index(), RCount));
}

void TGridClearing::ClearCols(int ColIndex, int CCount)
{
    if (FHost.RowCount() > 0 && FHost.ColCount() > 0 && CCount > 0)
        ClearRect(ColIndex, 0, LastOfLines(ColIndex, CCount), FHost.RowCount() - 1);
}

void TGridClearing::ClearNormalCols(int ColIndex, int CCount)
{
    if (FHost.RowCount() > 0 && FHost.ColCount() > 0 && CCount > 0)
        ClearRect(ColIndex, FHost.FixedRows(), LastOfLines(ColIndex, CCount), FHost.RowCount() - FHost.FixedFooters() - 1);
}

void TGridClearing::ClearNormalCells()
{
    if (FHost.FixedCols() == 0)
        FHost.RemoveAllNodes();
    if (FHost.RowCount() > 0 && FHost.ColCount() > 0)
        ClearRect(FHost.FixedCols(), FHost.FixedRows(), AllColsLast() - FHost.FixedRightCols(),
                  FHost.RowCount() - FHost.FixedFooters() - 1);
}

// The selections name shown columns: each is cleared at the real column it shows, also where
// the block operations would take the owner's columns as real ones.
void TGridClearing::ClearSelection()
{
    if (FHost.DisjunctRowSelect()) {
        for (TShownRow R(FHost.FixedRows()); R.Index() < FHost.RowCount(); ++R)
            if (FHost.RowSelected(R))
                ClearRows(R, 1);
    } else if (!FHost.DisjunctColSelect()) {
        ClearShownRect(FHost.Selection());
    } else {
        for (TShownCol C(FHost.FixedCols()); C.Index() < FHost.ColCount(); ++C)
            if (FHost.ColSelected(C))
                ClearShownRect({C.Index(), 0, C.Index(), FHost.RowCount() - 1});
    }
}

void TGridClearing::Clear()
{
    if (!FHost.Destroying())
        FHost.RemoveAllNodes();
    if (FHost.RowCount() > 0 && FHost.ColCount() > 0)
        ClearRect(0, 0, AllColsLast(), FHost.RowCount() - 1);
    FHost.ClearSearchText();
    if (FHost.NumHiddenColumns() > 0)
        FHost.RepaintGrid();
}

void TGridClearing::ClearAll()
{
    Clear();
    FHost.ClearHiddenRowCells();
}

void TGridClearing::TrimRect(int ACol1, int ARow1, int ACol2, int ARow2)
{
    const TShownRow Top(std::max(ARow1, 0));
    const TShownRow Bottom(std::min(ARow2, FHost.RowCount() - 1));
    for (const TBlockCol& Col : BlockColumns(ACol1, ACol2))
        for (TShownRow R = Top; R <= Bottom; ++R) {
            const std::string Text = FHost.CellText(Col.Real, R);
            const std::string_view Trimmed = TrimText(Text);
            if (Trimmed.size() != Text.size())
                FHost.SetCellText(Col.Real, R, std::string(Trimmed));
        }
}

void TGridClearing::TrimColumn(int ACol)
{
    TrimRect(ACol, 0, ACol, FHost.RowCount() - 1);
}

void TGridClearing::TrimRow(TShownRow ARow)
{
    TrimRect(0, ARow.Index(), FHost.ColCount() - 1, ARow.Index());
}

void TGridClearing::TrimAll()
{
    TrimRect(0, 0, FHost.ColCount() - 1, FHost.RowCount() - 1);
}

void TGridClearing::ColorRect(TRealCol ACol1, TShownRow ARow1, TRealCol ACol2, TShownRow ARow2, plat::TColor AColor)
{
    const TRealCol LastCol(std::min(ACol2.Index(), AllColsLast()));
    const TShownRow LastRow(std::min(ARow2.Index(), FHost.RowCount() - 1));
    for (TRealCol C = std::max(ACol1, TRealCol(0)); C <= LastCol; ++C)
        for (TShownRow R = std::max(ARow1, TShownRow(0)); R <= LastRow; ++R)
            FHost.SetCellColor(C, R, AColor);
}

bool TGridClearing::IsWideCell(TRealCol ACol, TShownRow ARow)
{
    return FHost.CellText(ACol, ARow).starts_with("|\\");
}

bool TGridClearing::IsCell(const std::string& SubStr, int& ACol, int& ARow) const
{
    for (TShownRow R(0); R.Index() < FHost.RowCount(); ++R)
        for (TRealCol C(0); C.Index() < FHost.ColCount(); ++C)
            if (FHost.RawText(C, R) == SubStr) {
                ACol = C.Index();
                ARow = R.Index();
                return true;
            }
    return false;
}

}  // namespace skelda::grid
