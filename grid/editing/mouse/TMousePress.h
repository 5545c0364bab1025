#pragma once

#include "grid/editing/mouse/TMousePressHost.h"
#include "grid/editing/mouse/TMouseState.h"
#include "platform/controls/core/ControlTypes.h"
#include "platform/grids/GridTypes.h"

#include <optional>
#include <string>

namespace skelda::grid {

// The left button's press on the grid: a fixed order of hit tests (the selection-resize grip,
// fixed-line sizing, pushed fixed cells, spin halves, nodes, radio groups, drag sources,
// ratings, buttons, links, header selections, check boxes, direct editing) before, or instead
// of, the library's own press handling; the first test that claims the press ends it. Then the
// grid's MouseDown: the fixed-cell drop-down button and the fixed-cell editors opened by a click.
//
// Any event may free the grid: each step returns at once when the host says it is gone, and
// touches neither the state nor the host afterwards.
class TMousePress {
public:
    TMousePress(TMousePressHost& AHost, TMouseState& AState)
        : FHost(AHost), FState(AState)
    {
    }

    // WM_LBUTTONDOWN at a client point with the message's key flags; answers the message's
    // result: 1 only when the selection-resize grip took the press.
    int WMLButtonDown(int X, int Y, unsigned Keys);
    void MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y);

private:
    enum class TStep { Next, Done };
    struct TPress;

    void RememberClickedCell(const std::optional<TShownCell>& Cell, int X, int Y);
    // The grip's drag: the block is held, the library may run, the selection comes back.
    [[nodiscard]] bool StartSelectionResize(int X, int Y, unsigned Keys, bool RunLibrary);
    TStep FixedSizing(const TPress& P);
    bool IsNodeColumn(TShownCol ACol) const;
    void MainPath(TPress& P);
    void PointAtBase(TPress& P);
    TStep FixedAndObjects(TPress& P);
    TStep NodeGlyph(const TPress& P);
    TStep OleDragArm(const TPress& P);
    TStep Rating(const TPress& P);
    TStep ButtonOrExpand(const TPress& P);
    TStep DisjunctLines(const TPress& P);
    TStep Links(const TPress& P);
    TStep HeaderSelection(const TPress& P);
    [[nodiscard]] bool SelectRows(const TPress& P);
    [[nodiscard]] bool SelectColumns(const TPress& P);
    TStep CheckBoxes(const TPress& P, bool Editable);
    // Each answers whether the grid lives after the owner heard of the rows picked.
    [[nodiscard]] bool FlipHotmailRow(TShownRow ARow);
    [[nodiscard]] bool CheckAllRows(TRealCol ACol, bool Hotmail, bool State);
    TStep LibraryPress(TPress& P);
    // Direct editing opens the editor at the press, after the owner allowed the move.
    void EditOnPress(const TPress& P, bool DirectEdit, bool DropVisible);
    [[nodiscard]] bool FixedDropDownButton(TShownCell ACell, int X);
    [[nodiscard]] bool FixedCellEditor(plat::TMouseButton Button, TShownCell ACell, int X, int Y);

    TMousePressHost& FHost;
    TMouseState& FState;
};

// Whether a clicked link may go to the desktop: http, https and mailto only.
[[nodiscard]] bool IsShellLink(const std::string& Anchor);

}  // namespace skelda::grid
