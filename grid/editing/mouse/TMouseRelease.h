#pragma once

#include "grid/editing/mouse/TMouseReleaseHost.h"
#include "grid/editing/mouse/TMouseState.h"

#include <functional>
#include <optional>

namespace skelda::grid {

// The end of what a left press started, the right button and the double click: the release ends
// fixed-cell sizing, held cell buttons, enhanced moves, disjunct selections and the grip's
// selection resize, and turns a click on the sort header into a sort; the right button selects
// what it presses on; a double click on a header edge fits the column, elsewhere it edits. Also
// the editors that open over fixed cells.
//
// A handler stops at once when an event it fires frees the grid (its host answers false).
class TMouseRelease {
public:
    // Runs the library's handling of the message being handled; answers whether the grid lives.
    using TInherited = std::function<bool()>;

    TMouseRelease(TMouseReleaseHost& AHost, TMouseState& AState) : FHost(AHost), FState(AState) {}

    void LButtonUp(int X, int Y, const TInherited& Inherited);
    // The grid's MouseUp: the header filter list, disjunct cells and the selection notices.
    void MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y);
    void RButtonDown(int X, int Y, const TInherited& Inherited);
    // Whether the right button's release belongs to an enhanced move (and the library never
    // sees it).
    bool SwallowRButtonUp() const;
    void LButtonDblClk(int X, int Y, const TInherited& Inherited);
    // Answers whether the grid is still alive.
    [[nodiscard]] bool EditFixedCell(TShownCol ACol, TShownRow ARow);

private:
    using TCellUnder = std::optional<TShownCell>;

    [[nodiscard]] bool EndFixedSizing(int X, int Y);
    [[nodiscard]] bool EndFixedColSizing(TShownCol ACol, int X);
    [[nodiscard]] bool EndFixedRowSizing(TShownRow ARow, int Y);
    [[nodiscard]] bool ReleaseCellButton(int X, int Y, TShownCell Pushed, const TCellUnder& Cell);
    [[nodiscard]] bool OnCellGlyph(int X, int Y, const TCellUnder& Cell);
    // False: the handler ends.
    [[nodiscard]] bool OleSourceClick(const TCellUnder& Cell);
    // Each answers whether the grid lives after the owner heard of the rows picked.
    [[nodiscard]] bool EndDisjunctLines(const TCellUnder& Cell);
    [[nodiscard]] bool SelectNodeSpan(TShownRow ANodeRow);
    // Whether an enhanced move ended here; false in Alive when an event freed the grid.
    [[nodiscard]] bool EndEnhancedMove(const TCellUnder& Cell, bool& Alive);
    // Whether the grid lives after the owner heard of the move.
    [[nodiscard]] bool DropMovedLine(const TCellUnder& Cell, bool ColumnMove);
    [[nodiscard]] bool EndSelectionResize();
    [[nodiscard]] bool CellObjectRelease(TShownCell Cell);
    bool ShowFilterList(const TCellUnder& Cell, int X, int Y);
    // False: the handler ends (a refused or freeing OnSelectCell).
    [[nodiscard]] bool DisjunctCellRelease(TShownCell Cell);
    [[nodiscard]] bool SelectOnRightClick(const TCellUnder& Cell, int X, int Y);
    [[nodiscard]] bool RightClickRowSelect(TShownRow ARow);
    [[nodiscard]] bool DoubleClick(int X, int Y, TCellUnder Cell, const TInherited& Inherited);
    [[nodiscard]] bool AutoSizeOnDblClick(int X, TShownCell Cell, const TInherited& Inherited, bool& Alive);
    [[nodiscard]] bool EditOnDblClick(TShownCell Cell);
    bool IsNormalCol(TShownCol ACol) const;
    bool IsNormalRow(TShownRow ARow) const;
    bool IsNodeColumn(TShownCol ACol) const;
    bool InFixedLines(TShownCell Cell) const;

    TMouseReleaseHost& FHost;
    TMouseState& FState;
};

}  // namespace skelda::grid
