/*
 * Answers a grid host's questions about geometry, selection, editing and repaints from public
 * fields that a test sets, so a worker can run against it and the test can read back what the
 * worker did. CellRect, MouseToCell and the two visible counts all go through the private Start,
 * LineAt and VisibleCount. These walk Widths or Heights using the fixed count and the first
 * scrolled line, so a call to SetLeftCol or SetTopRow shifts every later answer. Moving the focus
 * collapses the selection onto the new cell. Selection changes, invalidations, editor calls and
 * mouse events each add a text entry to Log, which Logged searches.
 */
#pragma once

// A grid without a window for the mouse's and the keyboard's workers: the widths of the shown
// columns and the heights of the shown rows in lists, the fixed lines first and the scrolled ones
// from LeftCol/TopRow on, one pixel of grid line after each line, the settings as plain objects,
// and every repaint and editor call written to a log. The lines (hidden ones, the fixed lines, the
// current cell, the selection, merged blocks, read-only cells) are those of TFakeGridLines; a
// hidden line has no width or height here.
// A part's own fake derives from FakeInteractionGrid<ItsHost> and answers the rest of its host.

#include "grid/cells/TGridInteractionHost.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TNavigation.h"
#include "tests/grid/support/FakeGridLines.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {

template <typename THostInterface>
class FakeInteractionGrid : public THostInterface, public TFakeGridLines {
public:
    // Every shown column starts 64 pixels wide and every shown row 20 high. After that, resizing
    // Widths or Heights changes ColCount and RowCount directly.
    FakeInteractionGrid(int ACols, int ARows, int AFixedCols = 1, int AFixedRows = 1)
        : TFakeGridLines(ACols, ARows, AFixedCols, AFixedRows), Widths(ACols, 64), Heights(ARows, 20)
    {
        // -1: the first scrolled line.
        TopLeft = {-1, -1};
    }

    // ---- What a test sets ---------------------------------------------------------------------
    // One entry per shown line; their sizes are the shown counts.
    std::vector<int> Widths;
    std::vector<int> Heights;
    plat::TGridState State = plat::gsNormal;
    // Starts with all grid lines and range selection but without goEditing, so IsEditable answers
    // false until a test adds goEditing or turns on the range-select-and-edit mouse action.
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
    // Shown cells fixed besides the fixed lines, footers and right columns.
    std::set<std::pair<int, int>> FixedCells;
    std::vector<std::string> Log;

    // ---- Lines ----------------------------------------------------------------------------------
    int ColCount() const override { return static_cast<int>(Widths.size()); }
    int RowCount() const override { return static_cast<int>(Heights.size()); }
    int TotalColCount() const override { return ColCount() + NumHiddenColumns(); }
    int TotalRowCount() const override { return RowCount() + NumHiddenRows(); }
    // A negative origin, as the constructor sets, stands for the first line after the fixed ones,
    // so with one fixed column LeftCol is 1 until SetLeftCol is called.
    TShownCol LeftCol() const override { return TShownCol(TopLeft.X < 0 ? Fixed.X : TopLeft.X); }
    TShownRow TopRow() const override { return TShownRow(TopLeft.Y < 0 ? Fixed.Y : TopLeft.Y); }
    // Both setters store the index as given, with no range check, and report success.
    bool SetLeftCol(TShownCol Value) override
    {
        TopLeft.X = Value.Index();
        return true;
    }
    bool SetTopRow(TShownRow Value) override
    {
        TopLeft.Y = Value.Index();
        return true;
    }
    // With default sizes, the fixed column plus its grid line takes 65 px and each scrolled column
    // another 65. In 800 px and with at least 12 shown columns, 11 scrolled columns fit in 780 px,
    // and a twelfth would reach 845.
    int VisibleColCount() const override { return VisibleCount(Widths, Fixed.X, LeftCol().Index(), Width); }
    int VisibleRowCount() const override { return VisibleCount(Heights, Fixed.Y, TopRow().Index(), Height); }
    // An index outside the list answers the default size, 64 or 20, instead of failing.
    int ColWidth(TShownCol ACol) const override { return SizeOf(Widths, ACol.Index(), 64); }
    int RowHeight(TShownRow ARow) const override { return SizeOf(Heights, ARow.Index(), 20); }
    int GridLineWidth() const override { return 1; }
    int ClientWidth() const override { return Width; }
    int ClientHeight() const override { return Height; }

    // ---- Cells ----------------------------------------------------------------------------------
    plat::TRect CellRect(TShownCol ACol, TShownRow ARow) const override
    {
        // Example: with one fixed column, LeftCol 3 and widths of 64, column 4 starts at 65 for
        // column 0 plus 65 for column 3, so its rect runs from 130 to 194.
        const int Left = Start(Widths, Fixed.X, LeftCol().Index(), ACol.Index());
        const int Top = Start(Heights, Fixed.Y, TopRow().Index(), ARow.Index());
        // A line outside the list, or a scrolled line before the first shown one, yields an empty
        // rect.
        if (Left < 0 || Top < 0)
            return {};
        return {Left, Top, Left + ColWidth(ACol), Top + RowHeight(ARow)};
    }
    std::optional<TShownCell> MouseToCell(int X, int Y) const override
    {
        // LineAt accepts each pixel from a line's start through its start plus its size, so the
        // grid-line pixel after a line counts as that line. With widths of 64 and one fixed
        // column, X 64 is column 0 and X 65 is the first scrolled column.
        const int C = LineAt(Widths, Fixed.X, LeftCol().Index(), X);
        const int R = LineAt(Heights, Fixed.Y, TopRow().Index(), Y);
        if (C < 0 || R < 0)
            return std::nullopt;
        return TShownCell{TShownCol(C), TShownRow(R)};
    }
    bool IsFixed(TShownCol ACol, TShownRow ARow) override
    {
        const int C = ACol.Index();
        const int R = ARow.Index();
        // Besides the leading fixed lines, the last Footers rows, the last RightCols columns and
        // any cell listed in FixedCells count as fixed.
        return C < Fixed.X || R < Fixed.Y || R >= RowCount() - Footers || C >= ColCount() - RightCols ||
               FixedCells.count({C, R}) > 0;
    }
    std::string CellText(TShownCol ACol, TShownRow ARow) const override
    {
        const auto It = Texts.find({ACol.Index(), ARow.Index()});
        return It == Texts.end() ? std::string() : It->second;
    }
    bool RightToLeft() const override { return RTL; }

    // ---- Selection and state ----------------------------------------------------------------------
    void SetSelection(const plat::TGridRect& Value) override
    {
        Sel = Value;
        // Logged as "Selection Left,Top-Right,Bottom", for instance "Selection 1,2-3,4", which is
        // the form a test passes to Logged.
        Log.push_back("Selection " + std::to_string(Value.Left) + "," + std::to_string(Value.Top) + "-" +
                      std::to_string(Value.Right) + "," + std::to_string(Value.Bottom));
    }
    plat::TGridState GridState() const override { return State; }
    void SetGridState(plat::TGridState Value) override { State = Value; }

    // ---- Settings and condition -------------------------------------------------------------------
    plat::TGridOptions Options() const override { return Opts; }
    bool SetOptions(plat::TGridOptions Value) override
    {
        Opts = Value;
        return true;
    }
    const TMouseActions& MouseActions() const override { return Actions; }
    const TNavigation& Navigation() const override { return Nav; }
    const TControlLook& ControlLook() const override { return Look; }
    bool Designing() const override { return IsDesigning; }
    // Screen points are client points moved by 1000 and 500, so a test can tell which of the two a
    // worker used.
    plat::TPoint ClientToScreen(plat::TPoint P) const override { return {P.X + 1000, P.Y + 500}; }

    // ---- Repaints and the editor --------------------------------------------------------------------
    void InvalidateCell(TShownCol ACol, TShownRow ARow) override
    {
        Log.push_back("InvalidateCell " + std::to_string(ACol.Index()) + "," + std::to_string(ARow.Index()));
    }
    void InvalidateRow(TShownRow ARow) override { Log.push_back("InvalidateRow " + std::to_string(ARow.Index())); }
    void InvalidateCol(TShownCol ACol) override { Log.push_back("InvalidateCol " + std::to_string(ACol.Index())); }
    void InvalidateGrid() override { Log.push_back("InvalidateGrid"); }
    // The editor calls log their names and flip Editing, which EditMode reports. Both always
    // succeed.
    bool HideInplaceEdit() override
    {
        Log.push_back("HideInplaceEdit");
        Editing = false;
        return true;
    }
    bool ShowInplaceEdit() override
    {
        Log.push_back("ShowInplaceEdit");
        Editing = true;
        return true;
    }
    bool IsEditable(TShownCol ACol, TShownRow ARow) override
    {
        // Editing needs goEditing or the range-select-and-edit mouse action, and is still refused
        // for a read-only cell or for any cell IsFixed counts as fixed.
        return (Opts.Contains(plat::goEditing) || Actions.GetRangeSelectAndEdit()) &&
               !ReadOnly.count({ACol.Index(), ARow.Index()}) && !IsFixed(ACol, ARow);
    }
    bool CellEditQuery(TShownCol ACol, TShownRow ARow, bool& CanEdit) override
    {
        // Can only turn CanEdit off, for a read-only cell, and never turns it on; the call always
        // answers true.
        CanEdit = CanEdit && !ReadOnly.count({ACol.Index(), ARow.Index()});
        return true;
    }
    bool EditMode() const override { return Editing; }
    void SetForceSel(bool Value) override { ForceSel = Value; }

    // ---- Moves and clicks ---------------------------------------------------------------------------
    bool SetCol(TShownCol ACol) override { return FocusCell(ACol, CurrentRow()); }
    bool SetRow(TShownRow ARow) override { return FocusCell(CurrentCol(), ARow); }
    bool FocusCell(TShownCol ACol, TShownRow ARow) override
    {
        // Focusing writes nothing to Log, unlike SetSelection, though it replaces the selection
        // too.
        Current = {ACol.Index(), ARow.Index()};
        Sel = {ACol.Index(), ARow.Index(), ACol.Index(), ARow.Index()};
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
    static int SizeOf(const std::vector<int>& Sizes, int Index, int Default)
    {
        return Index >= 0 && Index < static_cast<int>(Sizes.size()) ? Sizes[static_cast<std::size_t>(Index)] : Default;
    }
    // The pixel a line starts at: fixed lines from 0, scrolled lines from First on; -1 for a
    // scrolled line before First or past the extent.
    static int Start(const std::vector<int>& Sizes, int FixedCount, int First, int Index)
    {
        if (Index < 0 || Index >= static_cast<int>(Sizes.size()))
            return -1;
        // Each line adds its size plus one pixel for its grid line. Fixed lines before Index count
        // first, then scrolled lines from First up to Index.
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
            // Lines scrolled out of view are skipped, so a point over the fixed area never maps to
            // them.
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
        // Fixed lines take their room first, as in Start. Then scrolled lines from First are
        // counted while each one's end, grid line included, stays within ExtentPx, so a partly
        // shown line is not counted.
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
