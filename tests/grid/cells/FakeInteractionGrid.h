#pragma once

// A grid without a window for the mouse's and the keyboard's workers: column widths and row
// heights in lists, the fixed lines first and the scrolled ones from LeftCol/TopRow on, one pixel
// of grid line after each line, the settings as plain objects, and every repaint and editor call
// written to a log.
// A part's own fake derives from FakeInteractionGrid<ItsHost> and answers the rest of its host.

#include "grid/cells/TGridInteractionHost.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TNavigation.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {

template <typename THostInterface>
class FakeInteractionGrid : public THostInterface {
public:
    FakeInteractionGrid(int ACols, int ARows, int AFixedCols = 1, int AFixedRows = 1)
        : Widths(ACols, 64), Heights(ARows, 20), Fixed{AFixedCols, AFixedRows}
    {
    }

    // ---- What a test sets ---------------------------------------------------------------------
    std::vector<int> Widths;
    std::vector<int> Heights;
    plat::TGridCoord Fixed;
    int Footers = 0;
    int RightCols = 0;
    plat::TGridCoord TopLeft{-1, -1};  // -1: the first scrolled line
    plat::TGridCoord Current{1, 1};
    plat::TGridRect Sel{1, 1, 1, 1};
    plat::TGridState State = plat::gsNormal;
    plat::TGridOptions Opts{plat::goFixedVertLine, plat::goFixedHorzLine, plat::goVertLine, plat::goHorzLine,
                            plat::goRangeSelect};
    TMouseActions Actions;
    TNavigation Nav;
    TControlLook Look;
    bool IsDesigning = false;
    bool Editing = false;
    bool RTL = false;
    bool ForceSel = false;
    int Width = 800;
    int Height = 600;
    std::map<std::pair<int, int>, std::string> Texts;
    // Merged blocks by base cell: the span in columns and rows.
    std::map<std::pair<int, int>, plat::TPoint> Blocks;
    // Cells fixed besides the fixed lines, footers and right columns; cells that may not be edited.
    std::set<std::pair<int, int>> FixedCells;
    std::set<std::pair<int, int>> ReadOnly;
    std::vector<std::string> Log;

    // ---- Lines ----------------------------------------------------------------------------------
    int ColCount() const override { return static_cast<int>(Widths.size()); }
    int RowCount() const override { return static_cast<int>(Heights.size()); }
    int FixedCols() const override { return Fixed.X; }
    int FixedRows() const override { return Fixed.Y; }
    int FixedFooters() const override { return Footers; }
    int FixedRightCols() const override { return RightCols; }
    int LeftCol() const override { return TopLeft.X < 0 ? Fixed.X : TopLeft.X; }
    int TopRow() const override { return TopLeft.Y < 0 ? Fixed.Y : TopLeft.Y; }
    void SetLeftCol(int Value) override { TopLeft.X = Value; }
    void SetTopRow(int Value) override { TopLeft.Y = Value; }
    int VisibleColCount() const override { return VisibleCount(Widths, Fixed.X, LeftCol(), Width); }
    int VisibleRowCount() const override { return VisibleCount(Heights, Fixed.Y, TopRow(), Height); }
    int ColWidth(int ACol) const override { return ACol >= 0 && ACol < ColCount() ? Widths[ACol] : 64; }
    int RowHeight(int ARow) const override { return ARow >= 0 && ARow < RowCount() ? Heights[ARow] : 20; }
    int GridLineWidth() const override { return 1; }
    int ClientWidth() const override { return Width; }
    int ClientHeight() const override { return Height; }

    // ---- Cells ----------------------------------------------------------------------------------
    plat::TRect CellRect(int ACol, int ARow) const override
    {
        const int Left = Start(Widths, Fixed.X, LeftCol(), ACol);
        const int Top = Start(Heights, Fixed.Y, TopRow(), ARow);
        if (Left < 0 || Top < 0)
            return {};
        return {Left, Top, Left + Widths[ACol], Top + Heights[ARow]};
    }
    plat::TGridCoord MouseToCell(int X, int Y) const override
    {
        const int C = LineAt(Widths, Fixed.X, LeftCol(), X);
        const int R = LineAt(Heights, Fixed.Y, TopRow(), Y);
        if (C < 0 || R < 0)
            return {-1, -1};
        return {C, R};
    }
    plat::TPoint BaseCell(int ACol, int ARow) const override
    {
        for (const auto& [Base, Span] : Blocks)
            if (ACol >= Base.first && ACol < Base.first + Span.X && ARow >= Base.second && ARow < Base.second + Span.Y)
                return {Base.first, Base.second};
        return {ACol, ARow};
    }
    bool IsMergedCell(int ACol, int ARow) const override
    {
        const plat::TPoint B = BaseCell(ACol, ARow);
        return Blocks.count({B.X, B.Y}) > 0;
    }
    int RealCol(int ACol) const override { return ACol; }
    int RealRow(int ARow) const override { return ARow; }
    bool IsFixed(int ACol, int ARow) override
    {
        return ACol < Fixed.X || ARow < Fixed.Y || ARow >= RowCount() - Footers || ACol >= ColCount() - RightCols ||
               FixedCells.count({ACol, ARow}) > 0;
    }
    std::string CellText(int ACol, int ARow) const override
    {
        const auto It = Texts.find({ACol, ARow});
        return It == Texts.end() ? std::string() : It->second;
    }
    bool RightToLeft() const override { return RTL; }

    // ---- Current cell and selection ---------------------------------------------------------------
    int Col() const override { return Current.X; }
    int Row() const override { return Current.Y; }
    plat::TGridRect Selection() const override { return Sel; }
    void SetSelection(const plat::TGridRect& Value) override
    {
        Sel = Value;
        Log.push_back("Selection " + std::to_string(Value.Left) + "," + std::to_string(Value.Top) + "-" +
                      std::to_string(Value.Right) + "," + std::to_string(Value.Bottom));
    }
    plat::TGridState GridState() const override { return State; }
    void SetGridState(plat::TGridState Value) override { State = Value; }

    // ---- Settings and condition -------------------------------------------------------------------
    plat::TGridOptions Options() const override { return Opts; }
    void SetOptions(plat::TGridOptions Value) override { Opts = Value; }
    const TMouseActions& MouseActions() const override { return Actions; }
    const TNavigation& Navigation() const override { return Nav; }
    const TControlLook& ControlLook() const override { return Look; }
    bool Designing() const override { return IsDesigning; }
    plat::TPoint ClientToScreen(plat::TPoint P) const override { return {P.X + 1000, P.Y + 500}; }

    // ---- Repaints and the editor --------------------------------------------------------------------
    void InvalidateCell(int ACol, int ARow) override
    {
        Log.push_back("InvalidateCell " + std::to_string(ACol) + "," + std::to_string(ARow));
    }
    void InvalidateRow(int ARow) override { Log.push_back("InvalidateRow " + std::to_string(ARow)); }
    void InvalidateCol(int ACol) override { Log.push_back("InvalidateCol " + std::to_string(ACol)); }
    void InvalidateGrid() override { Log.push_back("InvalidateGrid"); }
    void HideInplaceEdit() override
    {
        Log.push_back("HideInplaceEdit");
        Editing = false;
    }
    void ShowInplaceEdit() override
    {
        Log.push_back("ShowInplaceEdit");
        Editing = true;
    }
    bool IsEditable(int ACol, int ARow) override
    {
        return (Opts.Contains(plat::goEditing) || Actions.GetRangeSelectAndEdit()) && !ReadOnly.count({ACol, ARow}) &&
               !IsFixed(ACol, ARow);
    }
    bool CellEditQuery(int ACol, int ARow, bool& CanEdit) override
    {
        CanEdit = CanEdit && !ReadOnly.count({ACol, ARow});
        return true;
    }
    bool EditMode() const override { return Editing; }
    void SetForceSel(bool Value) override { ForceSel = Value; }

    // ---- Moves and clicks ---------------------------------------------------------------------------
    bool SetCol(int ACol) override { return FocusCell(ACol, Current.Y); }
    bool SetRow(int ARow) override { return FocusCell(Current.X, ARow); }
    bool FocusCell(int ACol, int ARow) override
    {
        Current = {ACol, ARow};
        Sel = {ACol, ARow, ACol, ARow};
        return true;
    }
    bool MouseDown(plat::TMouseButton, plat::TShiftState, int X, int Y) override
    {
        Log.push_back("MouseDown " + std::to_string(X) + "," + std::to_string(Y));
        return true;
    }
    bool MouseUp(plat::TMouseButton, plat::TShiftState, int X, int Y) override
    {
        Log.push_back("MouseUp " + std::to_string(X) + "," + std::to_string(Y));
        return true;
    }

    // Whether the log holds an entry.
    bool Logged(const std::string& Entry) const
    {
        for (const std::string& E : Log)
            if (E == Entry)
                return true;
        return false;
    }

private:
    // The pixel a line starts at: fixed lines from 0, scrolled lines from First on; -1 for a
    // scrolled line before First or past the extent.
    static int Start(const std::vector<int>& Sizes, int FixedCount, int First, int Index)
    {
        if (Index < 0 || Index >= static_cast<int>(Sizes.size()))
            return -1;
        int Px = 0;
        for (int I = 0; I < FixedCount && I < Index; ++I)
            Px += Sizes[I] + 1;
        if (Index < FixedCount)
            return Px;
        if (Index < First)
            return -1;
        for (int I = First; I < Index; ++I)
            Px += Sizes[I] + 1;
        return Px;
    }
    static int LineAt(const std::vector<int>& Sizes, int FixedCount, int First, int Px)
    {
        if (Px < 0)
            return -1;
        const int Count = static_cast<int>(Sizes.size());
        for (int I = 0; I < Count; ++I) {
            if (I >= FixedCount && I < First)
                continue;
            const int S = Start(Sizes, FixedCount, First, I);
            if (Px >= S && Px <= S + Sizes[I])
                return I;
        }
        return -1;
    }
    static int VisibleCount(const std::vector<int>& Sizes, int FixedCount, int First, int ExtentPx)
    {
        int Px = 0;
        for (int I = 0; I < FixedCount; ++I)
            Px += Sizes[I] + 1;
        int N = 0;
        for (int I = First; I < static_cast<int>(Sizes.size()); ++I) {
            Px += Sizes[I] + 1;
            if (Px > ExtentPx)
                break;
            ++N;
        }
        return N;
    }
};

}  // namespace skelda::grid::testing
