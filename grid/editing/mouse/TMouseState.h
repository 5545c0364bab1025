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

// The mouse state the press, the movement and the release share. Coordinates are client pixels;
// cells and lines are those the grid shows, none where the state holds no cell.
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
    std::optional<TShownCell> ClickedCell;
    int ColClickedSize = 0;
    int RowClickedSize = 0;
    int ClickPosX = 0;
    int ClickPosY = 0;
    // The press point minus the bottom-right corner of ClickedCell.
    int ClickPosDX = 0;
    int ClickPosDY = 0;
    // The press point minus the top-left corner of the pressed cell.
    int MoveOfsX = 0;
    int MoveOfsY = 0;
    // The column a press on a header would move, or the row a press on a fixed column would.
    std::optional<TShownCol> MoveCol;
    std::optional<TShownRow> MoveRow;
    TMouseSelectMode MouseSelectMode = msNormal;
    // First row of a whole-row selection drag, or first column of a whole-column one.
    std::optional<TShownRow> MouseSelectFromRow;
    std::optional<TShownCol> MouseSelectFromCol;
    // Where an enhanced move would drop the line.
    std::optional<TShownCol> MoveColInd;
    std::optional<TShownRow> MoveRowInd;
    // The cell whose button, expand glyph or fixed-cell button is held down.
    std::optional<TShownCell> PushedCellButton;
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
    std::optional<TShownCol> SizingFixedCol;
    int SizeFixedX = 0;
    bool SizeFixedR = false;
    bool SizingFixedR = false;
    std::optional<TShownRow> SizingFixedRow;
    int SizeFixedY = 0;
    // Top row and left column at the press.
    TShownRow OldTopRow;
    std::optional<TShownCol> OldKeepLeftCol;
    // The press may place the caret of the editor it opens.
    bool LButFlg = false;
    // True while the library's press handling runs from MouseDown.
    bool EditStart = false;
    // The fixed-cell drop-down button: held, its menu open (no mouse-leave repaint), and the
    // highlighted fixed cell.
    bool DropDownDown = false;
    bool NoMouseLeave = false;
    std::optional<TShownCell> HoverFixedCell;

    // ---- Hover and drag feedback ------------------------------------------------------------
    std::optional<TShownCell> HotFixedCell;
    // The cell whose button or expand glyph is under the pointer.
    std::optional<TShownCell> HoverButton;
    // The link under the pointer.
    std::string Anchor;
    std::string LastAnchorHint;
    // The cell the shared in-cell scroll bar serves.
    std::optional<TShownCell> ScrollCell;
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
    std::optional<TShownCell> FixedCellEdit;
    // The real column whose header filter list is open; -1 none.
    int FilterCol = -1;
};

}  // namespace skelda::grid
