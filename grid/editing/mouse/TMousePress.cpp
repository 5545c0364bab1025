/*
 * Handles a left-button press on the grid and the MouseDown that follows it. WMLButtonDown records
 * the press in the shared TMouseState and tries the selection grip, the select modes and
 * fixed-line sizing; MainPath then runs a chain of steps, each answering TStep::Done to end the
 * press or TStep::Next to pass it on. The steps cover fixed cells and cell objects, drag arming,
 * ratings, buttons, disjunct selections, links, header selections, check boxes, the library's own
 * press and the editor. TPress carries the press between the steps. Host calls that fire events
 * answer false when the grid is freed, and the step then stops without touching it. MouseDown
 * wraps the library's mouse-down with range-edit switching, fixed drop-down buttons and fixed-cell
 * editors.
 */
#include "grid/editing/mouse/TMousePress.h"

#include "grid/editing/mouse/CellBlock.h"
#include "grid/editing/mouse/FixedEdges.h"
#include "grid/support/OnExit.h"
#include "grid/editing/mouse/MouseModifiers.h"
#include "grid/editing/mouse/SelectionGrip.h"
#include "grid/painting/GridMiniHtml.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TNavigation.h"
#include "foundation/text/LinkTexts.h"
#include "foundation/text/TextFields.h"
#include "foundation/text/TextKinds.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/graphics/Colors.h"
#include "platform/system/SystemMetrics.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <utility>

namespace skelda::grid {

using namespace foundation;

namespace {

// Takes the options by value and answers a changed copy, for SetOptions calls.
plat::TGridOptions Without(plat::TGridOptions Options, plat::TGridOption Option)
{
    Options.Exclude(Option);
    return Options;
}

plat::TGridOptions With(plat::TGridOptions Options, plat::TGridOption Option)
{
    Options.Include(Option);
    return Options;
}

bool InsideBlock(const plat::TGridRect& Block, TShownCell ACell)
{
    const int Col = ACell.Col.Index();
    const int Row = ACell.Row.Index();
    // Every edge is inclusive, so a block {2, 3, 2, 3} contains exactly the cell at column 2 and
    // row 3.
    return Col >= Block.Left && Col <= Block.Right && Row >= Block.Top && Row <= Block.Bottom;
}

// More than 3 pixels inside the rectangle horizontally: a press nearer an edge may be sizing.
bool InsideEdges(const plat::TRect& R, int X)
{
    // For example, with Left 100 and Right 180, X from 104 to 176 counts as inside.
    return X > R.Left + 3 && X < R.Right - 3;
}

std::string UpperCase(std::string Text)
{
    for (char& C : Text)
        C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
    return Text;
}

}  // namespace

bool IsShellLink(const std::string& Anchor)
{
    const std::string Upper = UpperCase(Anchor);
    return Upper.rfind("HTTP://", 0) == 0 || Upper.rfind("HTTPS://", 0) == 0 || Upper.rfind("MAILTO:", 0) == 0;
}

// What every step knows of the press: the point (moved to a merged block's base by the merge
// step), the message's keys, the pressed cell (its base cell from step 11 on) and the real column
// its objects lie at, its rectangle and where the press began.
struct TMousePress::TPress {
    int X = 0;
    int Y = 0;
    // Where the press really was, for the edge and same-cell tests after the merge step moved X, Y.
    int PressX = 0;
    int PressY = 0;
    // The key flags of the message, passed on to the library press unchanged.
    unsigned Keys = 0;
    // The base cell of a merged block, else the pressed cell.
    TShownCol ACol;
    TShownRow ARow;
    // The real column of ACol, where the cell's objects and data are asked for.
    TRealCol Column;
    // ACol and ARow's rectangle, used for the object hit tests and the edge tests.
    plat::TRect R{};
    // The selection before the press changed anything.
    plat::TGridRect S0{};
    // Whether the pressed cell (not its base) lies in the fixed rows or columns.
    bool InFixedArea = false;
    // A cell flagged fixed outside the fixed rows and columns: it gets a click and nothing else.
    bool FixedElsewhere = false;
    // Editing was switched off for a range selection, and the grid enters the selecting state at
    // the end.
    bool RangeEditDisabled = false;
};

// ---- WM_LBUTTONDOWN ---------------------------------------------------------------------------

int TMousePress::WMLButtonDown(int X, int Y, unsigned Keys)
{
    // MouseMove reads MouseDownMove and MouseKeepDown; the spin flags start false and
    // FixedAndObjects may set them.
    FState.DoOnClick = true;
    FState.MouseDownMove = true;
    FState.MouseKeepDown = true;
    FState.SpinUpClick = false;
    FState.SpinDnClick = false;

    TPress P;
    P.X = P.PressX = X;
    P.Y = P.PressY = Y;
    P.Keys = Keys;
    const std::optional<TShownCell> Cell = FHost.MouseToCell(X, Y);
    // Taken before any step moves the selection; the grip, the Shift extensions and the same-cell
    // test compare against it.
    P.S0 = FHost.Selection();
    const TMouseActions& Actions = FHost.MouseActions();

    // A press on the selection grip starts resizing it. The library's press runs only when neither
    // goEditing nor RangeSelectAndEdit is on. The answer is 1 here and 0 on every other path.
    if (FHost.SelectionResizer() && FHost.SelectionRectangle()) {
        const plat::TRect Corner = FHost.CellRect(TShownCol(P.S0.Right), TShownRow(P.S0.Bottom));
        if (InSelectionGrip(Corner, FHost.RightToLeft(), {X, Y})) {
            const bool RunLibrary =
                !FHost.Options().Contains(plat::goEditing) && !Actions.GetRangeSelectAndEdit();
            (void)StartSelectionResize(X, Y, Keys, RunLibrary);
            return 1;
        }
    }

    // Under RangeSelectAndEdit, a press outside the current selection turns editing off before
    // anything else; false from SetOptions means the grid is gone.
    if (FHost.Options().Contains(plat::goEditing) && Actions.GetRangeSelectAndEdit() &&
        !(Cell && InsideBlock(P.S0, *Cell)) && !FHost.SetOptions(Without(FHost.Options(), plat::goEditing)))
        return 0;

    bool Allow = true;
    // False means the grid is gone, and Allow false means the owner refused the click.
    if (!FHost.CanClickCell(Cell, Allow) || !Allow)
        return 0;

    // In cell-selector mode, the hook gets the press and nothing else runs.
    if (FHost.CellSelectorMode()) {
        FHost.LeftButtonDownHook(Cell);
        return 0;
    }

    // Mouse moves over the grip choose msResize; here the library press runs only when goEditing
    // is off.
    if (FState.MouseSelectMode == msResize) {
        (void)StartSelectionResize(X, Y, Keys, !FHost.Options().Contains(plat::goEditing));
        return 0;
    }

    // A plain press on a normal cell ends a disjunct cell selection; Ctrl keeps it.
    if (Actions.GetDisjunctCellSelect() && !CtrlDown() && Cell && Cell->Col.Index() >= FHost.FixedCols() &&
        Cell->Row.Index() >= FHost.FixedRows()) {
        FHost.ClearSelectedCells();
        FHost.InvalidateGrid();
    }
    FHost.ClearSearchText();
    // Each press starts without move indicators, selection click or pushed button.
    FState.MoveColInd.reset();
    FState.MoveRowInd.reset();
    FState.SelectionClick = false;
    FState.PushedCellButton.reset();
    // TKeptLeftCol and LibraryPress put these back after the library scrolled.
    FState.OldKeepLeftCol = FHost.LeftCol();
    FState.OldTopRow = FHost.TopRow();

    RememberClickedCell(Cell, X, Y);
    // MainPath turns these into the offsets from the clicked cell's edges, which the sizing width
    // and height use.
    FState.ClickPosX = X;
    FState.ClickPosY = Y;

    if (!Cell) {
        // A press over no cell reaches the library only when the editor hides and the fixed row is
        // not always shown.
        if (FHost.HideInplaceEdit() && !FHost.FixedRowAlways())
            (void)FHost.LibraryPress(X, Y, Keys);
        return 0;
    }

    // Judged on the pressed cell, before the merged block's base replaces it.
    P.InFixedArea = Cell->Row.Index() < FHost.FixedRows() || Cell->Col.Index() < FHost.FixedCols();
    const TShownCell Base = FHost.ShownBase(Cell->Col, Cell->Row);
    P.ACol = Base.Col;
    P.ARow = Base.Row;
    P.Column = FHost.ToReal(P.ACol);
    P.R = FHost.CellRect(P.ACol, P.ARow);
    // Marks the press for caret positioning in the editor.
    if (Actions.GetCaretPositioning())
        FState.LButFlg = true;

    // A press that starts a fixed line's sizing ends here.
    if (FixedSizing(P) == TStep::Done)
        return 0;
    MainPath(P);
    return 0;
}

// The cell a few pixels up and left of the point: the line whose edge the press may be sizing.
void TMousePress::RememberClickedCell(const std::optional<TShownCell>& Cell, int X, int Y)
{
    // In row 0 only the column to the left is looked at, in column 0 only the row above, elsewhere
    // both. For example, a press at (205, 64) takes the cell under (200, 60), the one whose right
    // or bottom edge lies just before the press.
    if (Cell && Cell->Row == TShownRow(0))
        FState.ClickedCell = FHost.MouseToCell(X - 5, Y);
    else if (!Cell || Cell->Col != TShownCol(0))
        FState.ClickedCell = FHost.MouseToCell(X - 5, Y - 4);
    else
        FState.ClickedCell = FHost.MouseToCell(X, Y - 4);
    const std::optional<TShownCell> Hot = FState.HotFixedCell;
    // Under the list-view look, the lit fixed cell is repainted as the press starts.
    if (FHost.ListViewLook() && Hot && (Hot->Row.Index() < FHost.FixedRows() || Hot->Col.Index() < FHost.FixedCols()))
        FHost.InvalidateCell(Hot->Col, Hot->Row);
    if (const std::optional<TShownCell> Clicked = FState.ClickedCell) {
        // The line sizes at the press, for comparison once the sizing ends.
        FState.ColClickedSize = FHost.ColWidth(Clicked->Col);
        FState.RowClickedSize = FHost.RowHeight(Clicked->Row);
    }
}

bool TMousePress::StartSelectionResize(int X, int Y, unsigned Keys, bool RunLibrary)
{
    FHost.SetGridState(plat::gsSelecting);
    // DropSelection keeps the range as the press found it.
    FState.DropSelection = FHost.Selection();
    FHost.HoldGripBlock();
    FState.MouseResize = true;
    // The selection and the current cell are read before the library press, because that press
    // moves the current cell to the point.
    const plat::TGridRect Sel = FHost.Selection();
    const TShownCol Col = FHost.CurrentCol();
    const TShownRow Row = FHost.CurrentRow();
    if (RunLibrary && !FHost.LibraryPress(X, Y, Keys))
        return false;
    // The owner may have taken the block away as it heard of the press: nothing is left to pull.
    if (Sel.Right >= FHost.ColCount() || Sel.Bottom >= FHost.RowCount()) {
        FState.MouseResize = false;
        return true;
    }
    // The library moved the current cell to the press; the drag grows the old selection from its
    // top-left corner.
    if ((FHost.CurrentCol() != Col || FHost.CurrentRow() != Row) && !FHost.MoveColRow(Col, Row, true, false))
        return false;
    FHost.SetSelectionFromTopLeft(Sel);
    // A move at the press point with no keys follows at once, and its answer says whether the grid
    // lives.
    return FHost.MouseMove({}, X, Y);
}

TMousePress::TStep TMousePress::FixedSizing(const TPress& P)
{
    // Hovering a fixed line's edge armed the sizing; the press starts it at the line whose
    // running edge lies near the point.
    const auto Start = [this](bool& Sizing, int& SizePos, auto& SizingLine, int Pos, int FixedCount,
                              const std::function<int(int)>& SizePx) {
        // Starts the sizing and records the line whose edge the point is on; at design time or
        // without fixed lines no line is recorded.
        Sizing = true;
        SizePos = Pos;
        if (FixedCount > 0 && !FHost.Designing())
            if (const int Line = FixedEdgeAt(FixedCount, SizePx, Pos); Line >= 0)
                SizingLine.emplace(Line);
    };
    // Column sizing wins when both edges are armed, as at a corner.
    if (FState.SizeFixed) {
        // The first line is drawn at the press. The move handling draws at SizeFixedX again before
        // each new line.
        FHost.DrawColSizingLine(P.X);
        Start(FState.SizingFixed, FState.SizeFixedX, FState.SizingFixedCol, P.X, FHost.FixedCols(),
              [this](int I) { return FHost.ColWidth(TShownCol(I)); });
        return TStep::Done;
    }
    if (FState.SizeFixedR) {
        FHost.DrawRowSizingLine(P.Y);
        Start(FState.SizingFixedR, FState.SizeFixedY, FState.SizingFixedRow, P.Y, FHost.FixedRows(),
              [this](int I) { return FHost.RowHeight(TShownRow(I)); });
        return TStep::Done;
    }
    return TStep::Next;
}

// The outline keeps its nodes in the first real column, wherever that shows.
bool TMousePress::IsNodeColumn(TShownCol ACol) const { return FHost.ToReal(ACol) == TRealCol(0); }

// ---- The main path ----------------------------------------------------------------------------

void TMousePress::MainPath(TPress& P)
{
    // The order matters: fixed cells and objects, drag arming, ratings and buttons each claim the
    // press before any selection or link handling sees it.
    if (FixedAndObjects(P) == TStep::Done)
        return;
    if (OleDragArm(P) == TStep::Done || Rating(P) == TStep::Done || ButtonOrExpand(P) == TStep::Done)
        return;

    // Merged non-fixed cells without an OnMouseDown handler move the point onto their base, so the
    // library selects the base.
    if (FHost.IsMergedCell(P.ACol, P.ARow) && !FHost.IsFixed(P.ACol, P.ARow) && !FHost.HasMouseDownHandler())
        PointAtBase(P);

    // A base outside the counts goes to the library as it stands.
    if (P.ACol.Index() >= FHost.ColCount() || P.ARow.Index() >= FHost.RowCount()) {
        (void)FHost.LibraryPress(P.X, P.Y, P.Keys);
        return;
    }

    const std::optional<TShownCell> Clicked = FState.ClickedCell;
    // Without a clicked cell the corner is empty, so the offsets equal the press point itself.
    const plat::TRect Corner = Clicked ? FHost.CellRect(Clicked->Col, Clicked->Row) : plat::TRect{};
    // For example, a press at X 182 with the clicked cell's right edge at 180 gives ClickPosDX 2.
    FState.ClickPosDX = FState.ClickPosX - Corner.Right;
    FState.ClickPosDY = FState.ClickPosY - Corner.Bottom;

    if (DisjunctLines(P) == TStep::Done || Links(P) == TStep::Done || HeaderSelection(P) == TStep::Done)
        return;

    const TMouseActions& Actions = FHost.MouseActions();
    // Editability starts from goEditing or RangeSelectAndEdit, and the owner's CanEditCell may
    // change it.
    bool Editable = FHost.Options().Contains(plat::goEditing) || Actions.GetRangeSelectAndEdit();
    Editable = FHost.CanEditCell(P.Column, P.ARow, Editable);

    if (CheckBoxes(P, Editable) == TStep::Done)
        return;

    const bool Normal =
        P.ACol.Index() >= FHost.FixedCols() && P.ARow.Index() >= FHost.FixedRows() && !FHost.IsFixed(P.ACol, P.ARow);
    const bool DropVisible =
        Normal && FHost.ControlLook().GetDropDownAlwaysVisible() && FHost.HasComboBox(P.Column, P.ARow);
    // A normal cell opens its editor on the press with DirectEdit, or when a visible drop-down is
    // shown; an EditOnDblClickOnly grid also counts a visible drop-down as editable.
    const bool DirectEdit = Normal &&
                            (Editable || (DropVisible && Actions.GetEditOnDblClickOnly())) &&
                            (Actions.GetDirectEdit() || DropVisible);
    // The press ends when hiding the editor or focusing the grid answers false.
    if (DirectEdit && (!FHost.HideInplaceEdit() || !FHost.FocusGrid()))
        return;

    // A press inside the base cell while the selection was already just that cell.
    const bool SameCell = P.R.Contains({P.PressX, P.PressY}) && P.S0 == CellBlock(P.ACol, P.ARow);
    // Pressing a different, non-editable cell under RangeSelectAndEdit turns editing off, so the
    // drag selects a range; EditOnPress then enters the selecting state.
    if (!SameCell && Actions.GetRangeSelectAndEdit() && !FHost.IsFixed(P.ACol, P.ARow) && !Editable) {
        if (!FHost.SetOptions(Without(FHost.Options(), plat::goEditing)))
            return;
        P.RangeEditDisabled = true;
    }

    if (P.FixedElsewhere) {
        // A floating footer takes the last row, so a press there clicks nothing.
        const bool FooterRow = P.ARow.Index() == FHost.RowCount() - 1 && FHost.FooterTakesLastRow();
        if (!FooterRow)
            (void)FHost.ClickCell(P.ARow, P.ACol);
        return;
    }

    if (LibraryPress(P) == TStep::Done)
        return;

    // A press near a header's edge is a sizing press and clicks nothing.
    if (InsideEdges(P.R, P.PressX) || !FHost.Options().Contains(plat::goColSizing) ||
        P.ARow.Index() >= FHost.FixedRows())
        if (!FHost.ClickCell(P.ARow, P.ACol))
            return;

    if (FHost.ValidatesCells())
        FHost.SaveOldCellValue(FHost.CurrentCol(), FHost.CurrentRow());

    // A merged, editable cell opens its editor when it was pressed again or edits directly; false
    // stops the press.
    if (FHost.IsMergedCell(P.ACol, P.ARow) && !FHost.IsFixed(P.ACol, P.ARow) && Editable &&
        (SameCell || DirectEdit) && !FHost.ShowInplaceEdit())
        return;

    EditOnPress(P, DirectEdit, DropVisible);
}

// The library selects the cell under the point: the point moves onto the block's base.
void TMousePress::PointAtBase(TPress& P)
{
    // Right to left, the widths of the columns from the base up to the pressed column are added to
    // X.
    if (FHost.RightToLeft()) {
        const std::optional<TShownCell> Pressed = FHost.MouseToCell(P.X, P.Y);
        for (TShownCol C = P.ACol; Pressed && C < Pressed->Col; ++C)
            P.X += FHost.ColWidth(C);
    } else {
        // Two pixels inside the base's top-left corner, so the point lies surely within the base.
        P.X = P.R.Left + 2;
    }
    P.Y = P.R.Top + 2;
}

TMousePress::TStep TMousePress::FixedAndObjects(TPress& P)
{
    const TShownCol ACol = P.ACol;
    const TShownRow ARow = P.ARow;
    const bool IsFixed = FHost.IsFixed(ACol, ARow);
    // A press on the fixed area or on a fixed cell ends when the editor does not hide.
    if ((P.InFixedArea || IsFixed) && !FHost.HideInplaceEdit())
        return TStep::Done;
    P.FixedElsewhere = IsFixed && !P.InFixedArea;

    const plat::TGridOptions Options = FHost.Options();
    const bool OnNodeGlyph = IsNodeColumn(ACol) && FHost.IsNode(ARow) && FHost.IsOnNodeGlyph(ARow, P.X);
    // Fixed cells look pushed only when they act as buttons with both fixed grid lines shown, and
    // not on a node glyph.
    if ((P.InFixedArea || P.FixedElsewhere) && FHost.FixedAsButtons() && Options.Contains(plat::goFixedVertLine) &&
        Options.Contains(plat::goFixedHorzLine) && !OnNodeGlyph) {
        FState.PushedFixedCell = P.R;
        FState.PushedCellButton = TShownCell{ACol, ARow};
        FState.FixedCellPushed = true;
        FHost.DrawPushedFixedCell(P.R);
    }

    // Always-visible spin buttons take the rightmost 18 pixels, with the lower half for down. For
    // example, with Top 40 and Bottom 60, Y 51 presses down and Y 50 presses up.
    if (!FHost.Designing() && FHost.ControlLook().GetSpinButtonsAlwaysVisible() && FHost.HasSpinEdit(P.Column, ARow) &&
        P.X > P.R.Right - 18) {
        if (P.Y > P.R.Top + (P.R.Bottom - P.R.Top) / 2)
            FState.SpinDnClick = true;
        else
            FState.SpinUpClick = true;
    }

    const TMouseActions& Actions = FHost.MouseActions();
    // A node glyph in a header row expands or contracts every node, then flips the header's own
    // node state.
    if (ARow.Index() < FHost.FixedRows() && OnNodeGlyph && Actions.GetNodeAllExpandContract()) {
        const bool Contracted = FHost.NodeContracted(ARow);
        if (!(Contracted ? FHost.ExpandAll() : FHost.ContractAll()))
            return TStep::Done;
        FHost.SetNodeContracted(ARow, !Contracted);
    }

    if (NodeGlyph(P) == TStep::Done)
        return TStep::Done;

    // Radio groups claim the press whenever editable or always active; the focus moves only after
    // a radio item was clicked.
    if (FHost.IsRadio(P.Column, ARow) && (FHost.IsEditable(ACol, ARow) || FHost.ControlLook().GetRadioAlwaysActive())) {
        if (FHost.HideInplaceEdit() && FHost.ClickRadioItem(P.Column, ARow, P.X - P.R.Left, P.Y - P.R.Top))
            (void)FHost.FocusGrid();
        return TStep::Done;
    }

    // In the node column of a grid with nodes, no row select and no row sizing, a press only fires
    // OnMouseDown and clicks the cell.
    if (IsNodeColumn(ACol) && ARow.Index() >= FHost.FixedRows() && FHost.NumNodes() > 0 && !Actions.GetRowSelect() &&
        !Options.Contains(plat::goRowSizing)) {
        if (FHost.FireMouseDown(SingleModifier(), P.X, P.Y))
            (void)FHost.ClickCell(ARow, ACol);
        return TStep::Done;
    }
    return TStep::Next;
}

TMousePress::TStep TMousePress::NodeGlyph(const TPress& P)
{
    const TShownRow ARow = P.ARow;
    // Only the glyph of a node row in the node column counts.
    if (ARow.Index() < FHost.FixedRows() || !IsNodeColumn(P.ACol) || !FHost.IsNode(ARow) ||
        !FHost.IsOnNodeGlyph(ARow, P.X))
        return TStep::Next;
    // OnMouseDown and the click come first; false from either means the grid is gone.
    if (!FHost.FireMouseDown(SingleModifier(), P.X, P.Y) || !FHost.ClickCell(ARow, P.ACol))
        return TStep::Done;
    const TRealRow RealRow = FHost.ToReal(ARow);
    bool Allow = true;
    // A contracted node expands, an expanded one contracts, each only if its before event allows
    // it.
    if (FHost.NodeContracted(ARow)) {
        if (!FHost.BeforeExpandNode(ARow, RealRow, Allow))
            return TStep::Done;
        if (Allow && !FHost.ExpandClickedNode(ARow, RealRow))
            return TStep::Done;
    } else {
        if (!FHost.BeforeContractNode(ARow, RealRow, Allow))
            return TStep::Done;
        if (Allow && !FHost.ContractClickedNode(ARow, RealRow))
            return TStep::Done;
    }
    // With MoveRowOnNodeClick the current cell moves to the node's row, in the same column.
    if (FHost.MouseActions().GetMoveRowOnNodeClick())
        (void)FHost.MoveColRow(FHost.CurrentCol(), ARow, true, true);
    return TStep::Done;
}

TMousePress::TStep TMousePress::OleDragArm(const TPress& P)
{
    const TShownCol ACol = P.ACol;
    const TShownRow ARow = P.ARow;
    const TMouseActions& Actions = FHost.MouseActions();
    const plat::TGridOptions Options = FHost.Options();
    const bool InFixedRows = ARow.Index() < FHost.FixedRows();
    // Drags start from selected cells, or from header cells when enhanced moves are off.
    const bool Source = FHost.IsSelected(ACol, ARow) || (InFixedRows && !FHost.EnhRowColMove());
    if (!Source || Options.Contains(plat::goEditing) || FHost.HasButton(P.Column, ARow) ||
        FHost.HasCheckBox(P.Column, ARow) || !FHost.OleDropSource())
        return TStep::Next;
    // Header presses that select whole columns or everything do not arm a drag.
    if ((Actions.GetColSelect() || Actions.GetAllSelect()) && InFixedRows)
        return TStep::Next;
    // Fixed columns never start a drag, and neither does a press near a column edge while column
    // sizing is on.
    if (ACol.Index() < FHost.FixedCols() || !(InsideEdges(P.R, P.X) || !Options.Contains(plat::goColSizing)))
        return TStep::Next;
    if (!FHost.FocusGrid() || !FHost.FireMouseDown(SingleModifier(), P.X, P.Y))
        return TStep::Done;
    // The press counts as a selection click; the cell is clicked but the selection stays for the
    // drag.
    FState.SelectionClick = true;
    (void)FHost.ClickCell(ARow, ACol);
    return TStep::Done;
}

TMousePress::TStep TMousePress::Rating(const TPress& P)
{
    if (!FHost.HasRating(P.Column, P.ARow) || !FHost.IsEditable(P.ACol, P.ARow))
        return TStep::Next;
    if (!FHost.HideInplaceEdit())
        return TStep::Done;
    // Stars 9 pixels wide in half steps; a half rounds to the even whole number.
    const double NewRate = std::nearbyint((P.X - P.R.Left) / 9.0) / 2.0;
    bool Allow = true;
    if (!FHost.RatingChange(P.Column, P.ARow, NewRate, Allow))
        return TStep::Done;
    if (Allow) {
        // Stored and repainted only when the owner allows the change.
        FHost.SetCellFloat(P.Column, P.ARow, NewRate);
        FHost.InvalidateCell(P.ACol, P.ARow);
    }
    return TStep::Done;
}

TMousePress::TStep TMousePress::ButtonOrExpand(const TPress& P)
{
    const TShownCol ACol = P.ACol;
    const TShownRow ARow = P.ARow;
    const bool Button = FHost.HasButton(P.Column, ARow);
    if (!Button && !FHost.HasExpand(P.Column, ARow))
        return TStep::Next;
    if (!FHost.HideInplaceEdit())
        return TStep::Done;
    if (!FHost.IsFixed(ACol, ARow)) {
        // ForceSel stays on while the current cell moves and goes off on every way out, also when
        // a handler raises. Dismiss skips that when the grid is gone.
        TOnExit Forced([this] { FHost.SetForceSel(false); });
        FHost.SetForceSel(true);
        if (!FHost.MoveColRow(ACol, ARow, true, false)) {
            Forced.Dismiss();
            return TStep::Done;
        }
    }
    const plat::TRect Glyph = Button ? FHost.ButtonRect(ACol, ARow) : FHost.ExpandRect(P.Column, ARow);
    // A press outside the button or expand glyph passes on to the rest of the chain.
    if (!Glyph.Contains({P.X, P.Y}))
        return TStep::Next;
    FHost.PushButton(ACol, ARow);
    FState.PushedCellButton = TShownCell{ACol, ARow};
    // The mouse is captured, so the release reaches the grid and the pushed button goes up.
    FHost.CaptureMouse();
    (void)FHost.ClickCell(ARow, ACol);
    return TStep::Done;
}

TMousePress::TStep TMousePress::DisjunctLines(const TPress& P)
{
    const TShownCol ACol = P.ACol;
    const TShownRow ARow = P.ARow;
    const TMouseActions& Actions = FHost.MouseActions();
    // Column 0 under HotmailRowSelect is left to its check box.
    if (Actions.GetDisjunctRowSelect() && ARow.Index() >= FHost.FixedRows() &&
        !(ACol == TShownCol(0) && Actions.GetHotmailRowSelect())) {
        if (ShiftDown()) {
            if (!FHost.LibraryPress(P.X, P.Y, P.Keys))
                return TStep::Done;
            // With Shift, the selection spans the pressed cell and the old selection's top-left
            // corner. For example, S0 with Left 2 and Top 5 and a press at column 4, row 9 give
            // {2, 5, 4, 9}.
            FHost.SetSelection({std::min(ACol.Index(), P.S0.Left), std::min(ARow.Index(), P.S0.Top),
                                std::max(ACol.Index(), P.S0.Left), std::max(ARow.Index(), P.S0.Top)});
            return TStep::Done;
        }
        // With Ctrl or DisjunctRowSelectNoCtrl, pressing a selected row marks a deselect.
        if (CtrlDown() || Actions.GetDisjunctRowSelectNoCtrl()) {
            if (FHost.RowSelected(ARow))
                FState.DeselectState = true;
        } else {
            // A plain press starts a new row selection; Alt keeps the rows already selected.
            FState.MouseDown = true;
            if (!AltDown())
                FHost.ClearRowSelect();
        }
    }
    // Columns follow the same rule, with Ctrl only and without the Alt exception.
    if (Actions.GetDisjunctColSelect() && ACol.Index() >= FHost.FixedCols()) {
        if (CtrlDown()) {
            if (FHost.ColSelected(ACol))
                FState.DeselectState = true;
        } else {
            FState.MouseDown = true;
            FHost.ClearColSelect();
        }
    }
    return TStep::Next;
}

TMousePress::TStep TMousePress::Links(const TPress& P)
{
    const TShownCol ACol = P.ACol;
    const TShownRow ARow = P.ARow;
    const std::string Text = FHost.CellText(ACol, ARow);
    const bool Html = GetTextKind(Text, FHost.EnableHTML()) == tkHtml;
    if (!FHost.URLShow() && !Html)
        return TStep::Next;

    TMousePressHost::TAnchorHit Hit;
    if (!Html) {
        // Plain text is a link only when the whole text is a URL.
        if (IsURL(Text))
            Hit.Anchor = Text;
    } else {
        // The hit area leaves out the cell scroll bar's width and the check box, as the painting
        // does.
        const plat::TRect R =
            GridHtmlHitRect(P.R, FHost.XYOffset(),
                            FHost.HasCellScrollBar(P.Column, ARow) ? plat::GetSystemMetrics(plat::SM_CXVSCROLL) : 0,
                            FHost.HasCheckBox(P.Column, ARow) ? FHost.ControlLook().GetCheckSize() : 0);
        Hit = FHost.AnchorAt(ACol, ARow, R, P.PressX, P.PressY);
    }

    if (Hit.Anchor.empty()) {
        // HTML with embedded controls but no anchor under the point still claims the press,
        // selecting just that cell.
        if (Html && Text.find("<CONTROL") != std::string::npos) {
            if (FHost.ClickCell(ARow, ACol) && FHost.HideInplaceEdit())
                FHost.SetSelection(CellBlock(ACol, ARow));
            return TStep::Done;
        }
        return TStep::Next;
    }

    const bool ControlHit = !Hit.ControlId.empty();
    // Embedded form controls of editable cells get the click instead of the anchor event.
    if (ControlHit && FHost.IsEditable(ACol, ARow)) {
        (void)FHost.FormControlClick(ACol, ARow, Hit);
        return TStep::Done;
    }
    bool AutoHandle = true;
    // Control hits in non-editable cells, and anchors whose handler clears AutoHandle, end after
    // the event.
    if (!FHost.AnchorClick(ARow, ACol, Hit.Anchor, AutoHandle) || ControlHit || !AutoHandle)
        return TStep::Done;
    const std::string Upper = UpperCase(Hit.Anchor);
    // Found anywhere in the anchor, without case. The reference after its 7 characters moves the
    // current cell only when it parses and lies inside the grid.
    const std::size_t Ref = Upper.find("CELL://");
    if (Ref != std::string::npos) {
        plat::TPoint Target;
        if (ParseRowColReference(std::string_view(Hit.Anchor).substr(Ref + 7), Target) && Target.X >= 0 &&
            Target.Y >= 0 && Target.X < FHost.ColCount() && Target.Y < FHost.RowCount())
            (void)FHost.MoveColRow(TShownCol(Target.X), TShownRow(Target.Y), true, true);
        return TStep::Done;
    }
    // Only web and mail links go to the desktop; anything else stays with OnAnchorClick.
    if (IsShellLink(Hit.Anchor))
        FHost.OpenLink(Hit.Anchor);
    return TStep::Done;
}

TMousePress::TStep TMousePress::HeaderSelection(const TPress& P)
{
    const TShownCol ACol = P.ACol;
    const TShownRow ARow = P.ARow;
    const int FixedCols = FHost.FixedCols();
    const int FixedRows = FHost.FixedRows();
    const bool InFixedCols = ACol.Index() < FixedCols;
    const bool InFixedRows = ARow.Index() < FixedRows;
    const TMouseActions& Actions = FHost.MouseActions();
    const bool RangeSelect = FHost.Options().Contains(plat::goRangeSelect);
    // Cleared on every press, so LineMoves sees a header only when this press set one.
    FState.MoveCol.reset();
    FState.MoveRow.reset();

    // The top-left corner selects every normal cell when AllSelect and range select are on and the
    // mode is msAll.
    if (InFixedCols && InFixedRows && Actions.GetAllSelect() && RangeSelect && FState.MouseSelectMode == msAll) {
        if (!FHost.FocusGrid())
            return TStep::Done;
        FHost.HideSelection();
        const plat::TGridRect All{FixedCols, FixedRows, FHost.ColCount() - 1, FHost.RowCount() - 1};
        FHost.LeftButtonCellHook(All);
        FHost.ShowSelection(All);
        // DoExit answers false when the grid is gone.
        if (!FHost.DoExit())
            return TStep::Done;
        if (FHost.ActiveCellShow())
            FHost.RepaintActiveHeaders();
        return TStep::Done;
    }

    // Row headers select whole rows in msRow mode, column headers whole columns in msColumn mode
    // with range select.
    if (InFixedCols && !InFixedRows && Actions.GetRowSelect() && FState.MouseSelectMode == msRow) {
        if (!SelectRows(P))
            return TStep::Done;
    } else if (InFixedRows && !InFixedCols && Actions.GetColSelect() && RangeSelect &&
               FState.MouseSelectMode == msColumn) {
        if (!SelectColumns(P))
            return TStep::Done;
    }

    // The pressed header becomes the line a later move may move.
    if (InFixedRows && !InFixedCols)
        FState.MoveCol = ACol;
    else if (InFixedCols && !InFixedRows)
        FState.MoveRow = ARow;
    // Where the press fell inside the cell, for placing the moved image.
    FState.MoveOfsX = P.PressX - P.R.Left;
    FState.MoveOfsY = P.PressY - P.R.Top;
    return TStep::Next;
}

// Whole rows from the pressed one, to the old selection's top with Shift; false when the grid
// is gone.
bool TMousePress::SelectRows(const TPress& P)
{
    if (FHost.EditMode() && !FHost.FocusGrid())
        return false;
    FHost.HideSelection();
    if (FHost.MouseActions().GetDisjunctCellSelect())
        FHost.ClearSelectedCells();
    const int Row = P.ARow.Index();
    // For example, a press on row 3 with Shift and S0.Top 7 selects rows 3 to 7.
    const int From = ShiftDown() ? std::min(Row, P.S0.Top) : Row;
    const int To = ShiftDown() ? std::max(Row, P.S0.Top) : Row;
    FHost.ShowSelection({FHost.FixedCols(), From, FHost.ColCount() - 1, To});
    if (!FHost.DoExit())
        return false;
    // The move handling extends the row drag from this anchor.
    FState.MouseSelectFromRow = P.ARow;
    if (FHost.ActiveCellShow())
        FHost.RepaintActiveHeaders();
    // The row indicator in column 0 shows the selection too, so it repaints.
    if (FHost.HasRowIndicator())
        FHost.InvalidateCol(TShownCol(0));
    return true;
}

// Whole columns from the pressed one, to the old selection's far side with Shift; false when the
// grid is gone.
bool TMousePress::SelectColumns(const TPress& P)
{
    if (!FHost.FocusGrid())
        return false;
    FHost.HideSelection();
    if (FHost.MouseActions().GetDisjunctCellSelect())
        FHost.ClearSelectedCells();
    const int Col = P.ACol.Index();
    int From = Col;
    int To = Col;
    if (ShiftDown()) {
        // Pressed left of the old selection, the range runs to its right side; otherwise from its
        // left side. For example, S0 spanning columns 4 to 6 gives 2 to 6 for a press on column 2
        // and 4 to 8 for a press on column 8.
        From = Col < P.S0.Left ? Col : P.S0.Left;
        To = Col < P.S0.Left ? P.S0.Right : Col;
    }
    FHost.ShowSelection({From, FHost.FixedRows(), To, FHost.RowCount() - 1});
    if (!FHost.DoExit())
        return false;
    FState.MouseSelectFromCol = P.ACol;
    if (FHost.ActiveCellShow())
        FHost.RepaintActiveHeaders();
    return true;
}

TMousePress::TStep TMousePress::CheckBoxes(const TPress& P, bool Editable)
{
    const TShownCol ACol = P.ACol;
    const TShownRow ARow = P.ARow;
    const TMouseActions& Actions = FHost.MouseActions();
    const bool Radio = FHost.HasRadioButton(P.Column, ARow);
    if (!Radio && !FHost.HasCheckBox(P.Column, ARow))
        return TStep::Next;
    // Check boxes in column 0 under HotmailRowSelect act even when the cell is not editable.
    const bool Hotmail = ACol == TShownCol(0) && Actions.GetHotmailRowSelect();
    if (!Editable && !FHost.ControlLook().GetCheckAlwaysActive() && !Hotmail)
        return TStep::Next;
    // With PreciseCheckBoxCheck, only a press on the box itself counts.
    if (Actions.GetPreciseCheckBoxCheck() && !FHost.IsInCheckBox(P.Column, ARow, P.PressX, P.PressY))
        return TStep::Next;

    if (!FHost.HideInplaceEdit() || !FHost.FocusGrid())
        return TStep::Done;
    if (Radio) {
        FHost.SelectRadioButton(P.Column, ARow);
        if (!FHost.RadioButtonClick(P.Column, ARow))
            return TStep::Done;
    } else if (!FHost.ToggleCheckBox(P.Column, ARow)) {
        return TStep::Done;
    }
    // Marks the row modified and repaints its first cell, where the mark shows.
    if (FHost.ShowModifiedEnabled()) {
        FHost.SetRowModified(ARow);
        FHost.InvalidateCell(TShownCol(0), ARow);
    }
    if (Hotmail && !FlipHotmailRow(ARow))
        return TStep::Done;
    // The state after the toggle, which the event and CheckAllCheck use.
    const bool State = FHost.CheckBoxState(ACol, ARow);
    const bool Normal = ACol.Index() >= FHost.FixedCols() && ARow.Index() >= FHost.FixedRows();
    // Without AlwaysEdit, a normal cell also becomes current; false means the grid is gone.
    if (Normal && !FHost.Navigation().GetAlwaysEdit() && !FHost.MoveColRow(ACol, ARow, true, true))
        return TStep::Done;
    if (!FHost.CheckBoxClick(ACol, ARow, State))
        return TStep::Done;
    FHost.InvalidateCell(ACol, ARow);

    // A header box under CheckAllCheck sets every row below it and repaints the grid.
    if (ARow.Index() < FHost.FixedRows() && !Radio && Actions.GetCheckAllCheck()) {
        if (!CheckAllRows(P.Column, Hotmail, State))
            return TStep::Done;
        FHost.InvalidateGrid();
    }
    // OnMouseDown hears the keys held now; Click fires only while the grid lives.
    if (FHost.FireMouseDown(plat::KeyboardStateToShiftState(plat::GetKeyboardState()), P.PressX, P.PressY))
        (void)FHost.Click();
    return TStep::Done;
}

// A box in column 0 under HotmailRowSelect selects its row whole and flips the row's place in the
// disjunct row selection.
bool TMousePress::FlipHotmailRow(TShownRow ARow)
{
    // The row is selected across every normal column.
    FHost.SetSelection({FHost.FixedCols(), ARow.Index(), FHost.ColCount() - 1, ARow.Index()});
    if (!FHost.SetRowSelected(ARow, !FHost.RowSelected(ARow)))
        return false;
    // The first cell shows the row's real number, which differs from its place below a hidden row.
    if (FHost.ToReal(ARow).Index() != ARow.Index())
        FHost.InvalidateCell(TShownCol(0), ARow);
    // When the current row leaves the disjunct selection, the focus look hides.
    if (FHost.CurrentRow() == ARow && !FHost.RowSelected(ARow))
        FHost.HideSelection();
    return true;
}

// A header's box under CheckAllCheck sets the normal rows below it alike: their place in the
// disjunct row selection under HotmailRowSelect, else the box of the same column.
bool TMousePress::CheckAllRows(TRealCol ACol, bool Hotmail, bool State)
{
    // The last normal row, above the fixed footers.
    const TShownRow Last(FHost.RowCount() - 1 - FHost.FixedFooters());
    for (TShownRow Row(FHost.FixedRows()); Row <= Last; ++Row) {
        if (Hotmail) {
            if (!FHost.SetRowSelected(Row, State))
                return false;
        } else if (FHost.HasCheckBox(ACol, Row)) {
            // Box states are stored by real row.
            FHost.SetCheckBoxState(ACol, FHost.ToReal(Row), State);
        }
    }
    return true;
}

TMousePress::TStep TMousePress::LibraryPress(TPress& P)
{
    const TMouseActions& Actions = FHost.MouseActions();
    const TShownCol LeftCol = FHost.LeftCol();
    // At the edge means on the row just below the visible ones, on the column just right of them,
    // or on the first scrollable column while scrolled.
    const bool AtEdge = P.ARow == FHost.TopRow() + FHost.VisibleRowCount() ||
                        P.ACol == LeftCol + FHost.VisibleColCount() ||
                        (P.ACol == LeftCol && LeftCol.Index() > FHost.FixedCols());

    // With whole-row selection and a kept horizontal scroll, the press may not scroll sideways.
    const bool KeepLeft = FHost.Options().Contains(plat::goRowSelect) && FHost.Navigation().GetKeepHorizScroll();
    // Painting is held until the left column is put back.
    if (KeepLeft)
        FHost.BeginUpdate();
    // Put back also when a handler raises; a grid freed on the way has nothing left to put back.
    TOnExit Unlock([this, KeepLeft, LeftCol] {
        // Ends the update only when restoring the column leaves the grid alive.
        if (KeepLeft && FHost.SetLeftCol(LeftCol))
            FHost.EndUpdate();
    });
    // The library press runs only while the selection shows, with AlwaysEdit off for its duration.
    if (!FHost.SelectionHidden()) {
        const bool AlwaysEdit = FHost.Navigation().GetAlwaysEdit();
        FHost.SetAlwaysEdit(false);
        TOnExit Restore([this, AlwaysEdit] { FHost.SetAlwaysEdit(AlwaysEdit); });
        if (!FHost.LibraryPress(P.X, P.Y, P.Keys)) {
            Restore.Dismiss();
            Unlock.Dismiss();
            return TStep::Done;
        }
    }
    // NoAutoRangeScroll stops a range selection started at the edge, so it does not scroll by
    // itself.
    if (AtEdge && Actions.GetNoAutoRangeScroll() && FHost.GridState() == plat::gsSelecting)
        FHost.SetGridState(plat::gsNormal);
    // With NoScrollOnPartialRow, a press that scrolled a partly shown row into view scrolls back
    // and posts a button release.
    if (FHost.TopRow() != FState.OldTopRow && Actions.GetNoScrollOnPartialRow() &&
        (!FHost.SetTopRow(FState.OldTopRow) || !FHost.PostButtonUp())) {
        Unlock.Dismiss();
        return TStep::Done;
    }
    // Dismissed before the explicit restore, so the column is not put back twice.
    Unlock.Dismiss();
    if (KeepLeft) {
        if (!FHost.SetLeftCol(LeftCol))
            return TStep::Done;
        FHost.EndUpdate();
    }
    return TStep::Next;
}

void TMousePress::EditOnPress(const TPress& P, bool DirectEdit, bool DropVisible)
{
    // The editor opens only for a press more than 3 pixels inside the cell, and never on a control
    // cell.
    if (InsideEdges(P.R, P.PressX) && DirectEdit && !FHost.IsControlCell(P.Column, P.ARow)) {
        // An EditOnDblClickOnly grid whose drop-down shows turns editing on for this press.
        if (FHost.MouseActions().GetEditOnDblClickOnly() && DropVisible &&
            (!FHost.SetOptions(With(FHost.Options(), plat::goEditing)) || !FHost.FocusGrid()))
            return;
        bool Allow = true;
        // The owner may refuse the move; false means the grid is gone.
        if (!FHost.RowColChanging(P.ACol, P.ARow, Allow))
            return;
        if (Allow) {
            if (!FHost.MoveColRow(P.ACol, P.ARow, true, true))
                return;
            // The old value is kept before the editor opens, for validation.
            FHost.SaveOldCellValue(P.ACol, P.ARow);
            if (!FHost.ShowEditor())
                return;
        }
    }
    // After editing was switched off for a range, the drag goes on as a selection.
    if (P.RangeEditDisabled)
        FHost.SetGridState(plat::gsSelecting);
}

// ---- MouseDown --------------------------------------------------------------------------------

void TMousePress::MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    const std::optional<TShownCell> Cell = FHost.MouseToCell(X, Y);
    const TMouseActions& Actions = FHost.MouseActions();

    if (Button == plat::mbLeft && Actions.GetRangeSelectAndEdit() && !Actions.GetEditOnDblClickOnly()) {
        const bool Editing = FHost.Options().Contains(plat::goEditing);
        const bool OnCurrent = Cell && Cell->Col == FHost.CurrentCol() && Cell->Row == FHost.CurrentRow();
        // Pressing the current editable cell turns editing on and opens the editor after the
        // library's mouse-down.
        if (OnCurrent && !Editing && FHost.IsEditable(Cell->Col, Cell->Row)) {
            if (FHost.SetOptions(With(FHost.Options(), plat::goEditing)) && FHost.LibraryMouseDown(Button, Shift, X, Y))
                (void)FHost.ShowInplaceEdit();
            return;
        }
        // A Shift-press elsewhere while editing turns editing off, so the library extends the
        // range.
        if (!OnCurrent && Shift.Contains(plat::ssShift) && Editing) {
            if (FHost.SetOptions(Without(FHost.Options(), plat::goEditing)))
                (void)FHost.LibraryMouseDown(Button, Shift, X, Y);
            return;
        }
    }

    // The fixed drop-down button claims the press before the library sees it.
    if (Cell && FixedDropDownButton(*Cell, X))
        return;

    // The last fixed row under a gradient repaints the lit header at the press.
    if (Cell && Cell->Row.Index() == FHost.FixedRows() - 1 && FHost.IsHoverFixedCell(Cell->Col, Cell->Row) &&
        FHost.ControlLook().GetFixedGradientDownTo() != plat::clNone)
        FHost.InvalidateCell(Cell->Col, Cell->Row);

    {
        // EditStart stays true only during the library's mouse-down; the guard clears it also when
        // that raises, and is dismissed when the grid is gone.
        TOnExit EditStart([this] { FState.EditStart = false; });
        FState.EditStart = true;
        if (!FHost.LibraryMouseDown(Button, Shift, X, Y)) {
            EditStart.Dismiss();
            return;
        }
    }
    // Under the rectangle look, a Shift range repaints the whole grid.
    if (Shift.Contains(plat::ssShift) && FHost.SelectionRectangle())
        FHost.InvalidateGrid();

    if (Cell && (Cell->Row.Index() < FHost.FixedRows() || Cell->Col.Index() < FHost.FixedCols()) &&
        FixedCellEditor(Button, *Cell, X, Y))
        return;

    // Brings what follows the grid to the cell now current.
    FHost.SyncGridTo(FHost.CurrentCol(), FHost.CurrentRow());
}

bool TMousePress::FixedDropDownButton(TShownCell ACell, int X)
{
    if (!FHost.IsHoverFixedCell(ACell.Col, ACell.Row) || !FHost.ControlLook().GetFixedDropDownButton())
        return false;
    const plat::TRect R = FHost.CellRect(ACell.Col, ACell.Row);
    // With column sizing, the last 2 pixels stay free for the sizing edge.
    const int Margin = FHost.Options().Contains(plat::goColSizing) ? 2 : 0;
    // The button is the 16 pixels at the right. For example, with Right 200 and sizing on, X from
    // 185 to 197 presses it.
    if (!(X > R.Right - 16 && X < R.Right - Margin))
        return false;
    FState.DropDownDown = true;
    // Without an OnFixedDropDown handler the press is still taken, but nothing opens.
    if (!FHost.HasFixedDropDown())
        return true;
    // Set while the owner handles the click.
    FState.NoMouseLeave = true;
    plat::TPopupMenu* Menu = nullptr;
    bool Keep = false;
    if (!FHost.FixedDropDownClick(ACell.Col, ACell.Row, Menu, Keep))
        return true;
    if (Menu) {
        FState.MouseDownMove = false;
        FState.HoverFixedCell = ACell;
        FHost.InvalidateCell(ACell.Col, ACell.Row);
        // The menu opens below the button's left edge, in screen coordinates.
        if (!FHost.PopupMenu(*Menu, FHost.ClientToScreen({R.Right - 16, R.Bottom})))
            return true;
        // The owner may keep the header lit while what its menu started goes on.
        if (!Keep) {
            FState.HoverFixedCell.reset();
            FHost.InvalidateCell(ACell.Col, ACell.Row);
        }
    }
    // Keep holds the hover look after the menu and stops the leave handling from clearing it.
    FState.NoMouseLeave = Keep;
    return true;
}

bool TMousePress::FixedCellEditor(plat::TMouseButton Button, TShownCell ACell, int X, int Y)
{
    const TMouseActions& Actions = FHost.MouseActions();
    const bool InFixedRow = ACell.Row.Index() < FHost.FixedRows();
    const bool InFixedCol = ACell.Col.Index() < FHost.FixedCols();
    // With sizing on, a press near the cell's edges sizes the line and opens nothing.
    auto NearEdge = [&](plat::TGridOption Sizing) {
        plat::TRect R = FHost.CellRect(ACell.Col, ACell.Row);
        // A 4-pixel frame inside the cell counts as near the edge. For example, a cell from 100 to
        // 180 opens the editor only for X from 104 to 176, when sizing is on.
        R = {R.Left + 4, R.Top + 4, R.Right - 4, R.Bottom - 4};
        return FHost.Options().Contains(Sizing) && !R.Contains({X, Y});
    };
    // A left click in a fixed row edits it with fceLeftClick; the press is taken even near an
    // edge, where it only sizes.
    if (Button == plat::mbLeft && InFixedRow && Actions.GetFixedRowsEdit() == fceLeftClick) {
        if (!NearEdge(plat::goColSizing))
            (void)FHost.EditFixedCell(ACell.Col, ACell.Row);
        return true;
    }
    if (Button == plat::mbLeft && InFixedCol && Actions.GetFixedColsEdit() == fceLeftClick) {
        if (!NearEdge(plat::goRowSizing))
            (void)FHost.EditFixedCell(ACell.Col, ACell.Row);
        return true;
    }
    // A right click edits a fixed cell whenever the matching setting is fceRightClick, with no
    // edge test.
    if (Button == plat::mbRight && ((InFixedRow && Actions.GetFixedRowsEdit() == fceRightClick) ||
                                    (InFixedCol && Actions.GetFixedColsEdit() == fceRightClick))) {
        (void)FHost.EditFixedCell(ACell.Col, ACell.Row);
        return true;
    }
    return false;
}

}  // namespace skelda::grid
