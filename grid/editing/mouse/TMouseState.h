#pragma once

#include "grid/support/GridLines.h"
#include "platform/core/Types.h"
#include "platform/grids/GridTypes.h"

#include <optional>
#include <string>

namespace skelda::grid {

// What the pointer over the grid is doing, as the press starts it, the movement follows it and
// the release ends it: the cell that was pressed, what it armed and what hovers.
enum TMouseSelectMode { msNormal, msColumn, msRow, msAll, msURL, msResize };

// The mouse state the press, the movement and the release share. Coordinates are client pixels,
// cells display indexes; -1 (or an empty point) means none.
struct TMouseState {
    // ---- The press --------------------------------------------------------------------------
    // The release fires OnClick for fixed cells only while set.
    bool DoOnClick = false;
    // Set by every press and cleared by its release: movement treats the button as held.
    bool MouseDownMove = false;
    bool MouseKeepDown = false;
    // The press cleared the disjunct row or column selection; movement may extend it.
    bool MouseDown = false;
    // The press hit a selected cell of a drag source: movement may start a drag, the release
    // turns it into a plain selection.
    bool SelectionClick = false;
    // The press hit a row (column) already in the disjunct selection; the release deselects it.
    bool DeselectState = false;
    // A selection-resize drag and the selection it started from.
    bool MouseResize = false;
    plat::TGridRect DropSelection{};
    // The cell a few pixels up and left of the press point, its size and the press point.
    int ColClicked = -1;
    int RowClicked = -1;
    int ColClickedSize = 0;
    int RowClickedSize = 0;
    int ClickPosX = 0;
    int ClickPosY = 0;
    // The press point minus the bottom-right corner of the ColClicked/RowClicked cell.
    int ClickPosDX = 0;
    int ClickPosDY = 0;
    // The press point minus the top-left corner of the pressed cell.
    int MoveOfsX = 0;
    int MoveOfsY = 0;
    // The column (press on a header) or row (press on a fixed column) a move would take.
    int MoveCell = -1;
    TMouseSelectMode MouseSelectMode = msNormal;
    // First row or column of a whole-row or whole-column selection drag.
    int MouseSelectStart = -1;
    // Where an enhanced move would drop the line.
    int MoveColInd = -1;
    int MoveRowInd = -1;
    // The cell whose button, expand glyph or fixed-cell button is held down.
    plat::TPoint PushedCellButton{-1, -1};
    // The fixed cell drawn pushed, in client pixels.
    plat::TRect PushedFixedCell{};
    bool FixedCellPushed = false;
    // An in-cell BUTTON form control held down, and its cell.
    bool CtrlDown = false;
    plat::TPoint CtrlXY{-1, -1};
    // The press hit the upper or lower half of an always-visible spin button.
    bool SpinUpClick = false;
    bool SpinDnClick = false;
    // Sizing of a fixed column: armed by hovering its edge, started by the press, the column and
    // the x of the sizing line. Then the same for a fixed row.
    bool SizeFixed = false;
    bool SizingFixed = false;
    int SizingFixedCol = -1;
    int SizeFixedX = 0;
    bool SizeFixedR = false;
    bool SizingFixedR = false;
    int SizingFixedRow = -1;
    int SizeFixedY = 0;
    // Top row and left column at the press.
    int OldTopRow = -1;
    int OldKeepLeftCol = -1;
    // The press may place the caret of the editor it opens.
    bool LButFlg = false;
    // True while the library's press handling runs from MouseDown.
    bool EditStart = false;
    // The fixed-cell drop-down button: held, its menu open (no mouse-leave repaint), and the
    // highlighted fixed cell.
    bool DropDownDown = false;
    bool NoMouseLeave = false;
    int HoverFixedX = -1;
    int HoverFixedY = -1;

    // ---- Hover and drag feedback ------------------------------------------------------------
    int HoverRowIdx = -1;
    plat::TPoint HotFixedCell{-1, -1};
    // The cell whose button or expand glyph is under the pointer.
    plat::TPoint HoverButton{-1, -1};
    // Link underlining: the hovered cell and link (-1 none).
    plat::TPoint HoverCell{-1, -1};
    int HoverLink = -1;
    std::string Anchor;
    std::string LastAnchorHint;
    // The cell the shared in-cell scroll bar serves.
    int ScrollCol = -1;
    int ScrollRow = -1;
    plat::TGridRect SizeSelection{};
    plat::TGridRect MoveSelection{};
    // The cursor to return to, and whether the next cursor change keeps the select mode.
    int OldCursor = 0;
    bool InvokedChange = false;
    bool ColSized = false;
    bool RowSized = false;
    // The cell of the last hint built; the balloon's is the shown cell the grid last asked for one.
    std::optional<TShownCell> LastHintPos;
    plat::TPoint LastBalloonPos{-1, -1};

    // ---- The release ------------------------------------------------------------------------
    // A double click auto-sized a column; the next release does nothing else.
    bool DblClk = false;
    // The fixed cell being edited.
    int FixedColEdit = -1;
    int FixedRowEdit = -1;
    // The real column whose header filter list is open; -1 none.
    int FilterCol = -1;
};

}  // namespace skelda::grid
