#pragma once

// The lines of a grid without a window, for the parts' fakes: a hidden flag per real column and
// per real row, the fixed lines, the current cell, the selection and the view as plain fields,
// merged blocks by their base cell, and the cells the user may not edit. The two index spaces
// map through the hidden flags as the grid maps them. A part's fake derives from its host and
// from this class, and answers the rest of its host; it may answer any of these again.

#include "grid/support/TGridLines.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace skelda::grid::testing {

class TFakeGridLines : public virtual TGridLines {
public:
    TFakeGridLines(int ATotalCols, int ATotalRows, int AFixedCols = 1, int AFixedRows = 1)
        : HiddenCols(static_cast<std::size_t>(ATotalCols))
        , HiddenRows(static_cast<std::size_t>(ATotalRows))
        , Fixed{AFixedCols, AFixedRows}
    {
    }

    // ---- What a test sets ---------------------------------------------------------------------
    // One flag per real line; their sizes are the total counts.
    std::vector<bool> HiddenCols;
    std::vector<bool> HiddenRows;
    plat::TGridCoord Fixed;
    int RightCols = 0;
    int Footers = 0;
    plat::TGridCoord Current{1, 1};
    plat::TGridRect Sel{1, 1, 1, 1};
    plat::TGridCoord TopLeft{1, 1};
    int VisibleCols = 10;
    int VisibleRows = 10;
    // Merged blocks by base cell (real column, shown row): the span in columns and rows, each
    // one less than the block's size.
    std::map<std::pair<int, int>, plat::TPoint> Blocks;
    bool EditingOn = true;
    // Shown cells the user may not edit.
    std::set<std::pair<int, int>> ReadOnly;

    void HideCol(int ARealCol) { HiddenCols[static_cast<std::size_t>(ARealCol)] = true; }
    void HideRow(int ARealRow) { HiddenRows[static_cast<std::size_t>(ARealRow)] = true; }

    // ---- TGridLines -----------------------------------------------------------------------------
    int ColCount() const override { return TotalColCount() - NumHiddenColumns(); }
    int RowCount() const override { return TotalRowCount() - NumHiddenRows(); }
    int TotalColCount() const override { return static_cast<int>(HiddenCols.size()); }
    int TotalRowCount() const override { return static_cast<int>(HiddenRows.size()); }
    int NumHiddenColumns() const override { return Count(HiddenCols); }
    int NumHiddenRows() const override { return Count(HiddenRows); }
    int FixedCols() const override { return Fixed.X; }
    int FixedRightCols() const override { return RightCols; }
    int FixedRows() const override { return Fixed.Y; }
    int FixedFooters() const override { return Footers; }

    TRealCol ToReal(TShownCol ACol) const override { return TRealCol(RealOf(HiddenCols, ACol.Index())); }
    TShownCol ToShown(TRealCol ACol) const override { return TShownCol(ShownOf(HiddenCols, ACol.Index())); }
    TRealRow ToReal(TShownRow ARow) const override { return TRealRow(RealOf(HiddenRows, ARow.Index())); }
    TShownRow ToShown(TRealRow ARow) const override { return TShownRow(ShownOf(HiddenRows, ARow.Index())); }
    bool IsHidden(TRealCol ACol) const override { return IsSet(HiddenCols, ACol.Index()); }
    bool IsHidden(TRealRow ARow) const override { return IsSet(HiddenRows, ARow.Index()); }

    TShownCol CurrentCol() const override { return TShownCol(Current.X); }
    TShownRow CurrentRow() const override { return TShownRow(Current.Y); }
    plat::TGridRect Selection() const override { return Sel; }
    TShownCol LeftCol() const override { return TShownCol(TopLeft.X); }
    TShownRow TopRow() const override { return TShownRow(TopLeft.Y); }
    int VisibleColCount() const override { return VisibleCols; }
    int VisibleRowCount() const override { return VisibleRows; }

    TStoredCell BaseCell(TRealCol ACol, TShownRow ARow) const override
    {
        for (const auto& [Base, Span] : Blocks)
            if (Covers(Base, Span, ACol, ARow))
                return {TRealCol(Base.first), TShownRow(Base.second)};
        return {ACol, ARow};
    }
    bool IsMergedCell(TRealCol ACol, TShownRow ARow) const override
    {
        return std::any_of(Blocks.begin(), Blocks.end(), [&](const auto& Block) {
            return (Block.second.X > 0 || Block.second.Y > 0) && Covers(Block.first, Block.second, ACol, ARow);
        });
    }
    bool IsMergedCell(TShownCol ACol, TShownRow ARow) const override { return IsMergedCell(ToReal(ACol), ARow); }
    // Any cell of a block answers the block's span, as the grid does.
    plat::TPoint CellSpan(TRealCol ACol, TShownRow ARow) const override
    {
        const TStoredCell Base = BaseCell(ACol, ARow);
        const auto Found = Blocks.find({Base.Col.Index(), Base.Row.Index()});
        return Found == Blocks.end() ? plat::TPoint{0, 0} : Found->second;
    }
    plat::TGridRect ShownBlock(TShownCol ACol, TShownRow ARow) const override
    {
        const TStoredCell Base = BaseCell(ToReal(ACol), ARow);
        const plat::TPoint Span = CellSpan(Base.Col, Base.Row);
        // The block's edges as they show: a hidden edge column gives way to its shown neighbour.
        return {ToShown(Base.Col).Index(), Base.Row.Index(), ToShown(Base.Col + (Span.X + 1)).Index() - 1,
                Base.Row.Index() + Span.Y};
    }

    bool IsFixed(TShownCol ACol, TShownRow ARow) override
    {
        return ACol.Index() < Fixed.X || ARow.Index() < Fixed.Y || ARow.Index() >= RowCount() - Footers;
    }
    bool IsEditable(TShownCol ACol, TShownRow ARow) override
    {
        return EditingOn && ACol.Index() >= Fixed.X && ARow.Index() >= Fixed.Y &&
               !ReadOnly.contains({ACol.Index(), ARow.Index()});
    }

private:
    static int Count(const std::vector<bool>& AHidden)
    {
        return static_cast<int>(std::count(AHidden.begin(), AHidden.end(), true));
    }
    static bool IsSet(const std::vector<bool>& AHidden, int AReal)
    {
        return AReal >= 0 && AReal < static_cast<int>(AHidden.size()) && AHidden[static_cast<std::size_t>(AReal)];
    }
    // The real line that AShown lines are shown before; lines past the flags map one to one.
    static int RealOf(const std::vector<bool>& AHidden, int AShown)
    {
        int Real = 0;
        for (int Left = AShown; Real < static_cast<int>(AHidden.size()); ++Real)
            if (!AHidden[static_cast<std::size_t>(Real)] && Left-- == 0)
                return Real;
        return Real + AShown - (static_cast<int>(AHidden.size()) - Count(AHidden));
    }
    static int ShownOf(const std::vector<bool>& AHidden, int AReal)
    {
        const int Before = std::min(AReal, static_cast<int>(AHidden.size()));
        return AReal - static_cast<int>(std::count(AHidden.begin(), AHidden.begin() + Before, true));
    }
    static bool Covers(std::pair<int, int> ABase, plat::TPoint ASpan, TRealCol ACol, TShownRow ARow)
    {
        return ACol.Index() >= ABase.first && ACol.Index() <= ABase.first + ASpan.X && ARow.Index() >= ABase.second &&
               ARow.Index() <= ABase.second + ASpan.Y;
    }
};

}  // namespace skelda::grid::testing
