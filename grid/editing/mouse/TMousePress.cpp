#include "grid/editing/mouse/TMousePress.h"
#include "grid/editing/mouse/PointedCell.h"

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

namespace {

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

bool InsideBlock(const plat::TGridRect& Block, int ACol, int ARow)
{
    return ACol >= Block.Left && ACol <= Block.Right && ARow >= Block.Top && ARow <= Block.Bottom;
}

// More than 3 pixels inside the rectangle horizontally: a press nearer an edge may be sizing.
bool InsideEdges(const plat::TRect& R, int X)
{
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
// step), the message's keys, the pressed cell (its base cell from step 11 on), its rectangle
// and where the press began.
struct TMousePress::TPress {
    int X = 0;
    int Y = 0;
    // Where the press really was, for the edge and same-cell tests after the merge step moved X, Y.
    int PressX = 0;
    int PressY = 0;
    unsigned Keys = 0;
    int ACol = -1;
    int ARow = -1;
    int Column = -1;  // the real column
    plat::TRect R{};
    plat::TGridRect S0{};
    bool InFixedArea = false;
    bool FixedElsewhere = false;
    bool RangeEditDisabled = false;
};

// ---- WM_LBUTTONDOWN ---------------------------------------------------------------------------

int TMousePress::WMLButtonDown(int X, int Y, unsigned Keys)
{
    FState.DoOnClick = true;
    FState.MouseDownMove = true;
    FState.MouseKeepDown = true;
    FState.SpinUpClick = false;
    FState.SpinDnClick = false;

    TPress P;
    P.X = P.PressX = X;
    P.Y = P.PressY = Y;
    P.Keys = Keys;
    const plat::TGridCoord Cell = PointedCell(FHost, X, Y);
    P.ACol = Cell.X;
    P.ARow = Cell.Y;
    P.S0 = FHost.Selection();
    const TMouseActions& Actions = FHost.MouseActions();

    if (FHost.SelectionResizer() && FHost.SelectionRectangle()) {
        const plat::TRect Corner = FHost.CellRect(TShownCol(P.S0.Right), TShownRow(P.S0.Bottom));
        if (InSelectionGrip(Corner, FHost.RightToLeft(), {X, Y})) {
            const bool RunLibrary =
                !FHost.Options().Contains(plat::goEditing) && !Actions.GetRangeSelectAndEdit();
            StartSelectionResize(X, Y, Keys, RunLibrary);
            return 1;
        }
    }

    if (FHost.Options().Contains(plat::goEditing) && Actions.GetRangeSelectAndEdit() &&
        !InsideBlock(P.S0, P.ACol, P.ARow))
        FHost.SetOptions(Without(FHost.Options(), plat::goEditing));

    bool Allow = true;
    if (!FHost.CanClickCell(P.ARow, P.ACol, Allow) || !Allow)
        return 0;

    if (FHost.CellSelectorMode()) {
        FHost.LeftButtonDownHook(P.ACol, P.ARow);
        return 0;
    }

    if (FState.MouseSelectMode == msResize) {
        StartSelectionResize(X, Y, Keys, !FHost.Options().Contains(plat::goEditing));
        return 0;
    }

    const bool Valid = P.ACol >= 0 && P.ARow >= 0;
    if (Actions.GetDisjunctCellSelect() && !CtrlDown() && Valid && P.ACol >= FHost.FixedCols() &&
        P.ARow >= FHost.FixedRows()) {
        FHost.ClearSelectedCells();
        FHost.InvalidateGrid();
    }
    FHost.ClearSearchText();
    FState.MoveColInd = -1;
    FState.MoveRowInd = -1;
    FState.SelectionClick = false;
    FState.PushedCellButton = {-1, -1};
    FState.OldKeepLeftCol = FHost.LeftCol().Index();
    FState.OldTopRow = FHost.TopRow().Index();

    // The cell a few pixels up and left of the point: the line whose edge the press may be sizing.
    const plat::TGridCoord Clicked = P.ARow == 0   ? PointedCell(FHost, X - 5, Y)
                                     : P.ACol != 0 ? PointedCell(FHost, X - 5, Y - 4)
                                                   : PointedCell(FHost, X, Y - 4);
    FState.ColClicked = Clicked.X;
    FState.RowClicked = Clicked.Y;
    const plat::TPoint Hot = FState.HotFixedCell;
    if (FHost.ListViewLook() && Hot.X >= 0 && Hot.Y >= 0 && (Hot.Y < FHost.FixedRows() || Hot.X < FHost.FixedCols()))
        FHost.InvalidateCell(TShownCol(Hot.X), TShownRow(Hot.Y));
    if (Clicked.X >= 0 && Clicked.Y >= 0) {
        FState.ColClickedSize = FHost.ColWidth(TShownCol(Clicked.X));
        FState.RowClickedSize = FHost.RowHeight(TShownRow(Clicked.Y));
    }
    FState.ClickPosX = X;
    FState.ClickPosY = Y;

    P.InFixedArea = Valid && (P.ARow < FHost.FixedRows() || P.ACol < FHost.FixedCols());

    if (!Valid) {
        FHost.HideInplaceEdit();
        if (!FHost.FixedRowAlways())
            FHost.LibraryPress(X, Y, Keys);
        return 0;
    }

    const TShownCell Base = FHost.ShownBase(TShownCol(P.ACol), TShownRow(P.ARow));
    P.ACol = Base.Col.Index();
    P.ARow = Base.Row.Index();
    P.R = FHost.CellRect(TShownCol(P.ACol), TShownRow(P.ARow));
    if (Actions.GetCaretPositioning())
        FState.LButFlg = true;

    if (FixedSizing(P) == TStep::Done)
        return 0;
    MainPath(P);
    return 0;
}

bool TMousePress::StartSelectionResize(int X, int Y, unsigned Keys, bool RunLibrary)
{
    FHost.SetGridState(plat::gsSelecting);
    FState.DropSelection = FHost.Selection();
    FHost.HoldGripBlock();
    FState.MouseResize = true;
    const plat::TGridRect Sel = FHost.Selection();
    const int Col = FHost.CurrentCol().Index();
    const int Row = FHost.CurrentRow().Index();
    if (RunLibrary && !FHost.LibraryPress(X, Y, Keys))
        return false;
    // The library moved the current cell to the press; the drag grows the old selection from its
    // top-left corner.
    if ((FHost.CurrentCol().Index() != Col || FHost.CurrentRow().Index() != Row) &&
        !FHost.MoveColRow(Col, Row, true, false))
        return false;
    FHost.SetSelectionFromTopLeft(Sel);
    return FHost.MouseMove({}, X, Y);
}

TMousePress::TStep TMousePress::FixedSizing(const TPress& P)
{
    // Hovering a fixed line's edge armed the sizing; the press starts it at the line whose
    // running edge lies near the point.
    const auto Start = [this](bool& Sizing, int& SizePos, int& SizingLine, int Pos, int FixedCount,
                              const std::function<int(int)>& SizePx) {
        Sizing = true;
        SizePos = Pos;
        if (FixedCount > 0 && !FHost.Designing())
            if (const int Line = FixedEdgeAt(FixedCount, SizePx, Pos); Line >= 0)
                SizingLine = Line;
    };
    if (FState.SizeFixed) {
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

// ---- The main path ----------------------------------------------------------------------------

void TMousePress::MainPath(TPress& P)
{
    if (FixedAndObjects(P) == TStep::Done)
        return;
    if (OleDragArm(P) == TStep::Done || Rating(P) == TStep::Done || ButtonOrExpand(P) == TStep::Done)
        return;

    if (FHost.IsMergedCell(TShownCol(P.ACol), TShownRow(P.ARow)) &&
        !FHost.IsFixed(TShownCol(P.ACol), TShownRow(P.ARow)) && !FHost.HasMouseDownHandler()) {
        // The library selects the cell under the point: put the point on the block's base.
        const plat::TPoint Pressed{PointedCell(FHost, P.X, P.Y).X, 0};
        if (FHost.RightToLeft()) {
            for (int C = P.ACol; C < Pressed.X; ++C)
                P.X += FHost.ColWidth(TShownCol(C));
        } else {
            P.X = P.R.Left + 2;
        }
        P.Y = P.R.Top + 2;
    }

    if (P.ACol >= FHost.ColCount() || P.ARow >= FHost.RowCount()) {
        FHost.LibraryPress(P.X, P.Y, P.Keys);
        return;
    }

    const plat::TRect Corner = FState.ColClicked >= 0 && FState.RowClicked >= 0
                                   ? FHost.CellRect(TShownCol(FState.ColClicked), TShownRow(FState.RowClicked))
                                   : plat::TRect{};
    FState.ClickPosDX = FState.ClickPosX - Corner.Right;
    FState.ClickPosDY = FState.ClickPosY - Corner.Bottom;

    if (DisjunctLines(P) == TStep::Done || Links(P) == TStep::Done || HeaderSelection(P) == TStep::Done)
        return;

    const TMouseActions& Actions = FHost.MouseActions();
    bool Editable = FHost.Options().Contains(plat::goEditing) || Actions.GetRangeSelectAndEdit();
    Editable = FHost.CanEditCell(P.ACol, P.ARow, Editable);

    if (CheckBoxes(P, Editable) == TStep::Done)
        return;

    const bool Normal = P.ACol >= FHost.FixedCols() && P.ARow >= FHost.FixedRows() &&
                        !FHost.IsFixed(TShownCol(P.ACol), TShownRow(P.ARow));
    const bool DropVisible =
        Normal && FHost.ControlLook().GetDropDownAlwaysVisible() && FHost.HasComboBox(P.Column, P.ARow);
    const bool DirectEdit = Normal &&
                            (Editable || (DropVisible && Actions.GetEditOnDblClickOnly())) &&
                            (Actions.GetDirectEdit() || DropVisible);
    if (DirectEdit) {
        FHost.HideInplaceEdit();
        FHost.FocusGrid();
    }

    const bool SameCell = P.R.Contains({P.PressX, P.PressY}) && P.S0 == plat::TGridRect{P.ACol, P.ARow, P.ACol, P.ARow};
    if (!SameCell && Actions.GetRangeSelectAndEdit() && !FHost.IsFixed(TShownCol(P.ACol), TShownRow(P.ARow)) &&
        !Editable) {
        FHost.SetOptions(Without(FHost.Options(), plat::goEditing));
        P.RangeEditDisabled = true;
    }

    if (P.FixedElsewhere) {
        const bool FooterRow = P.ARow == FHost.RowCount() - 1 && FHost.FooterTakesLastRow();
        if (!FooterRow)
            FHost.ClickCell(P.ARow, P.ACol);
        return;
    }

    if (LibraryPress(P) == TStep::Done)
        return;

    // A press near a header's edge is a sizing press and clicks nothing.
    if (InsideEdges(P.R, P.PressX) || !FHost.Options().Contains(plat::goColSizing) || P.ARow >= FHost.FixedRows())
        if (!FHost.ClickCell(P.ARow, P.ACol))
            return;

    if (FHost.ValidatesCells())
        FHost.SaveOldCellValue(FHost.CurrentCol().Index(), FHost.CurrentRow().Index());

    if (FHost.IsMergedCell(TShownCol(P.ACol), TShownRow(P.ARow)) &&
        !FHost.IsFixed(TShownCol(P.ACol), TShownRow(P.ARow)) && Editable && (SameCell || DirectEdit))
        FHost.ShowInplaceEdit();

    EditOnPress(P, DirectEdit, DropVisible);
}

TMousePress::TStep TMousePress::FixedAndObjects(TPress& P)
{
    const int ACol = P.ACol;
    const int ARow = P.ARow;
    const bool IsFixed = FHost.IsFixed(TShownCol(ACol), TShownRow(ARow));
    if (P.InFixedArea || IsFixed)
        FHost.HideInplaceEdit();
    P.FixedElsewhere = IsFixed && !P.InFixedArea;

    const plat::TGridOptions Options = FHost.Options();
    const bool OnNodeGlyph = ACol == 0 && FHost.IsNode(ARow) && FHost.IsOnNodeGlyph(ARow, P.X);
    if ((P.InFixedArea || P.FixedElsewhere) && FHost.FixedAsButtons() && Options.Contains(plat::goFixedVertLine) &&
        Options.Contains(plat::goFixedHorzLine) && !OnNodeGlyph) {
        FState.PushedFixedCell = P.R;
        FState.PushedCellButton = {ACol, ARow};
        FState.FixedCellPushed = true;
        FHost.DrawPushedFixedCell(P.R);
    }

    P.Column = FHost.ToReal(TShownCol(ACol)).Index();
    if (!FHost.Designing() && FHost.ControlLook().GetSpinButtonsAlwaysVisible() && FHost.HasSpinEdit(P.Column, ARow) &&
        P.X > P.R.Right - 18) {
        if (P.Y > P.R.Top + (P.R.Bottom - P.R.Top) / 2)
            FState.SpinDnClick = true;
        else
            FState.SpinUpClick = true;
    }

    const TMouseActions& Actions = FHost.MouseActions();
    if (ARow < FHost.FixedRows() && OnNodeGlyph && Actions.GetNodeAllExpandContract()) {
        const bool Contracted = FHost.NodeContracted(ARow);
        if (Contracted)
            FHost.ExpandAll();
        else
            FHost.ContractAll();
        FHost.SetNodeContracted(ARow, !Contracted);
    }

    if (NodeGlyph(P) == TStep::Done)
        return TStep::Done;

    if (FHost.IsRadio(P.Column, ARow) &&
        (FHost.IsEditable(TShownCol(ACol), TShownRow(ARow)) || FHost.ControlLook().GetRadioAlwaysActive())) {
        FHost.HideInplaceEdit();
        if (FHost.ClickRadioItem(P.Column, ARow, P.X - P.R.Left, P.Y - P.R.Top))
            FHost.FocusGrid();
        return TStep::Done;
    }

    if (ACol == 0 && ARow >= FHost.FixedRows() && FHost.NumNodes() > 0 && !Actions.GetRowSelect() &&
        !Options.Contains(plat::goRowSizing)) {
        if (FHost.FireMouseDown(SingleModifier(), P.X, P.Y))
            FHost.ClickCell(ARow, ACol);
        return TStep::Done;
    }
    return TStep::Next;
}

TMousePress::TStep TMousePress::NodeGlyph(const TPress& P)
{
    const int ARow = P.ARow;
    if (ARow < FHost.FixedRows() || P.ACol != 0 || !FHost.IsNode(ARow) || !FHost.IsOnNodeGlyph(ARow, P.X))
        return TStep::Next;
    if (!FHost.FireMouseDown(SingleModifier(), P.X, P.Y) || !FHost.ClickCell(ARow, P.ACol))
        return TStep::Done;
    const int RealRow = FHost.ToReal(TShownRow(ARow)).Index();
    bool Allow = true;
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
    if (FHost.MouseActions().GetMoveRowOnNodeClick())
        FHost.MoveColRow(FHost.CurrentCol().Index(), ARow, true, true);
    return TStep::Done;
}

TMousePress::TStep TMousePress::OleDragArm(const TPress& P)
{
    const int ACol = P.ACol;
    const int ARow = P.ARow;
    const TMouseActions& Actions = FHost.MouseActions();
    const plat::TGridOptions Options = FHost.Options();
    const bool Source = FHost.IsSelected(ACol, ARow) || (ARow < FHost.FixedRows() && !FHost.EnhRowColMove());
    if (!Source || Options.Contains(plat::goEditing) || FHost.HasButton(ACol, ARow) || FHost.HasCheckBox(ACol, ARow) ||
        !FHost.OleDropSource())
        return TStep::Next;
    if ((Actions.GetColSelect() || Actions.GetAllSelect()) && ARow < FHost.FixedRows())
        return TStep::Next;
    if (ACol < FHost.FixedCols() || !(InsideEdges(P.R, P.X) || !Options.Contains(plat::goColSizing)))
        return TStep::Next;
    FHost.FocusGrid();
    if (!FHost.FireMouseDown(SingleModifier(), P.X, P.Y))
        return TStep::Done;
    FState.SelectionClick = true;
    FHost.ClickCell(ARow, ACol);
    return TStep::Done;
}

TMousePress::TStep TMousePress::Rating(const TPress& P)
{
    if (!FHost.HasRating(P.ACol, P.ARow) || !FHost.IsEditable(TShownCol(P.ACol), TShownRow(P.ARow)))
        return TStep::Next;
    FHost.HideInplaceEdit();
    // Stars 9 pixels wide in half steps; a half rounds to the even whole number.
    const double NewRate = std::nearbyint((P.X - P.R.Left) / 9.0) / 2.0;
    bool Allow = true;
    if (!FHost.RatingChange(P.Column, P.ARow, NewRate, Allow))
        return TStep::Done;
    if (Allow) {
        FHost.SetCellFloat(P.Column, P.ARow, NewRate);
        FHost.InvalidateCell(TShownCol(P.ACol), TShownRow(P.ARow));
    }
    return TStep::Done;
}

TMousePress::TStep TMousePress::ButtonOrExpand(const TPress& P)
{
    const int ACol = P.ACol;
    const int ARow = P.ARow;
    const bool Button = FHost.HasButton(ACol, ARow);
    if (!Button && !FHost.HasExpand(ACol, ARow))
        return TStep::Next;
    FHost.HideInplaceEdit();
    if (!FHost.IsFixed(TShownCol(ACol), TShownRow(ARow))) {
        TOnExit Forced([this] { FHost.SetForceSel(false); });
        FHost.SetForceSel(true);
        if (!FHost.MoveColRow(ACol, ARow, true, false)) {
            Forced.Dismiss();
            return TStep::Done;
        }
    }
    const plat::TRect Glyph = Button ? FHost.ButtonRect(ACol, ARow) : FHost.ExpandRect(ACol, ARow);
    if (!Glyph.Contains({P.X, P.Y}))
        return TStep::Next;
    FHost.PushButton(ACol, ARow);
    FState.PushedCellButton = {ACol, ARow};
    FHost.CaptureMouse();
    FHost.ClickCell(ARow, ACol);
    return TStep::Done;
}

TMousePress::TStep TMousePress::DisjunctLines(const TPress& P)
{
    const int ACol = P.ACol;
    const int ARow = P.ARow;
    const TMouseActions& Actions = FHost.MouseActions();
    if (Actions.GetDisjunctRowSelect() && ARow >= FHost.FixedRows() && !(ACol == 0 && Actions.GetHotmailRowSelect())) {
        if (ShiftDown()) {
            if (!FHost.LibraryPress(P.X, P.Y, P.Keys))
                return TStep::Done;
            FHost.SetSelection({std::min(ACol, P.S0.Left), std::min(ARow, P.S0.Top), std::max(ACol, P.S0.Left),
                                std::max(ARow, P.S0.Top)});
            return TStep::Done;
        }
        if (CtrlDown() || Actions.GetDisjunctRowSelectNoCtrl()) {
            const int Row = Actions.GetRowSelectPersistent() ? FHost.ToReal(TShownRow(ARow)).Index() : ARow;
            if (FHost.RowSelected(Row))
                FState.DeselectState = true;
        } else {
            FState.MouseDown = true;
            if (!AltDown())
                FHost.ClearRowSelect();
        }
    }
    if (Actions.GetDisjunctColSelect() && ACol >= FHost.FixedCols()) {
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
    const int ACol = P.ACol;
    const int ARow = P.ARow;
    const std::string Text = FHost.CellText(TShownCol(ACol), TShownRow(ARow));
    const bool Html = GetTextKind(Text, FHost.EnableHTML()) == tkHtml;
    if (!FHost.URLShow() && !Html)
        return TStep::Next;

    TMousePressHost::TAnchorHit Hit;
    if (!Html) {
        if (IsURL(Text))
            Hit.Anchor = Text;
    } else {
        const plat::TRect R = GridHtmlHitRect(
            P.R, FHost.XYOffset(), FHost.HasCellScrollBar(ACol, ARow) ? plat::GetSystemMetrics(plat::SM_CXVSCROLL) : 0,
            FHost.HasCheckBox(ACol, ARow) ? FHost.ControlLook().GetCheckSize() : 0);
        Hit = FHost.AnchorAt(ACol, ARow, R, P.PressX, P.PressY);
    }

    if (Hit.Anchor.empty()) {
        if (Html && Text.find("<CONTROL") != std::string::npos) {
            if (!FHost.ClickCell(ARow, ACol))
                return TStep::Done;
            FHost.HideInplaceEdit();
            FHost.SetSelection({ACol, ARow, ACol, ARow});
            return TStep::Done;
        }
        return TStep::Next;
    }

    const bool ControlHit = !Hit.ControlId.empty();
    if (ControlHit && FHost.IsEditable(TShownCol(ACol), TShownRow(ARow))) {
        FHost.FormControlClick(ACol, ARow, Hit);
        return TStep::Done;
    }
    bool AutoHandle = true;
    if (!FHost.AnchorClick(ARow, ACol, Hit.Anchor, AutoHandle) || ControlHit || !AutoHandle)
        return TStep::Done;
    const std::string Upper = UpperCase(Hit.Anchor);
    const std::size_t Ref = Upper.find("CELL://");
    if (Ref != std::string::npos) {
        plat::TPoint Target;
        if (ParseRowColReference(std::string_view(Hit.Anchor).substr(Ref + 7), Target) && Target.X >= 0 &&
            Target.Y >= 0 && Target.X < FHost.ColCount() && Target.Y < FHost.RowCount())
            FHost.MoveColRow(Target.X, Target.Y, true, true);
        return TStep::Done;
    }
    // Only web and mail links go to the desktop; anything else stays with OnAnchorClick.
    if (IsShellLink(Hit.Anchor))
        FHost.OpenLink(Hit.Anchor);
    return TStep::Done;
}

TMousePress::TStep TMousePress::HeaderSelection(const TPress& P)
{
    const int ACol = P.ACol;
    const int ARow = P.ARow;
    const int FixedCols = FHost.FixedCols();
    const int FixedRows = FHost.FixedRows();
    const TMouseActions& Actions = FHost.MouseActions();
    const bool RangeSelect = FHost.Options().Contains(plat::goRangeSelect);
    FState.MoveCell = -1;

    if (ACol < FixedCols && ARow < FixedRows && Actions.GetAllSelect() && RangeSelect &&
        FState.MouseSelectMode == msAll) {
        FHost.FocusGrid();
        FHost.HideSelection();
        const plat::TGridRect All{FixedCols, FixedRows, FHost.ColCount() - 1, FHost.RowCount() - 1};
        FHost.LeftButtonCellHook(All);
        FHost.ShowSelection(All);
        if (!FHost.DoExit())
            return TStep::Done;
        if (FHost.ActiveCellShow())
            FHost.RepaintActiveHeaders();
        return TStep::Done;
    }

    if (ACol < FixedCols && ARow >= FixedRows && Actions.GetRowSelect() && FState.MouseSelectMode == msRow) {
        if (FHost.EditMode())
            FHost.FocusGrid();
        FHost.HideSelection();
        if (Actions.GetDisjunctCellSelect())
            FHost.ClearSelectedCells();
        const int From = ShiftDown() ? std::min(ARow, P.S0.Top) : ARow;
        const int To = ShiftDown() ? std::max(ARow, P.S0.Top) : ARow;
        FHost.ShowSelection({FixedCols, From, FHost.ColCount() - 1, To});
        if (!FHost.DoExit())
            return TStep::Done;
        FState.MouseSelectStart = ARow;
        if (FHost.ActiveCellShow())
            FHost.RepaintActiveHeaders();
        if (FHost.HasRowIndicator())
            FHost.InvalidateCol(TShownCol(0));
    } else if (ARow < FixedRows && ACol >= FixedCols && Actions.GetColSelect() && RangeSelect &&
               FState.MouseSelectMode == msColumn) {
        FHost.FocusGrid();
        FHost.HideSelection();
        if (Actions.GetDisjunctCellSelect())
            FHost.ClearSelectedCells();
        int From = ACol;
        int To = ACol;
        if (ShiftDown()) {
            From = ACol < P.S0.Left ? ACol : P.S0.Left;
            To = ACol < P.S0.Left ? P.S0.Right : ACol;
        }
        FHost.ShowSelection({From, FixedRows, To, FHost.RowCount() - 1});
        if (!FHost.DoExit())
            return TStep::Done;
        FState.MouseSelectStart = ACol;
        if (FHost.ActiveCellShow())
            FHost.RepaintActiveHeaders();
    }

    if (ARow < FixedRows && ACol >= FixedCols)
        FState.MoveCell = ACol;
    else if (ACol < FixedCols && ARow >= FixedRows)
        FState.MoveCell = ARow;
    FState.MoveOfsX = P.PressX - P.R.Left;
    FState.MoveOfsY = P.PressY - P.R.Top;
    return TStep::Next;
}

TMousePress::TStep TMousePress::CheckBoxes(const TPress& P, bool Editable)
{
    const int ACol = P.ACol;
    const int ARow = P.ARow;
    const TMouseActions& Actions = FHost.MouseActions();
    const bool Radio = FHost.HasRadioButton(ACol, ARow);
    if (!Radio && !FHost.HasCheckBox(ACol, ARow))
        return TStep::Next;
    const bool Hotmail = ACol == 0 && Actions.GetHotmailRowSelect();
    if (!Editable && !FHost.ControlLook().GetCheckAlwaysActive() && !Hotmail)
        return TStep::Next;
    if (Actions.GetPreciseCheckBoxCheck() && !FHost.IsInCheckBox(ACol, ARow, P.PressX, P.PressY))
        return TStep::Next;

    FHost.HideInplaceEdit();
    FHost.FocusGrid();
    const int RealRow = FHost.ToReal(TShownRow(ARow)).Index();
    if (Radio) {
        FHost.SelectRadioButton(ACol, ARow);
        if (!FHost.RadioButtonClick(P.Column, ARow))
            return TStep::Done;
    } else {
        FHost.ToggleCheckBox(ACol, ARow);
    }
    if (FHost.ShowModifiedEnabled()) {
        FHost.SetRowModified(ARow);
        FHost.InvalidateCell(TShownCol(0), TShownRow(ARow));
    }
    if (Hotmail) {
        FHost.SetSelection({FHost.FixedCols(), ARow, FHost.ColCount() - 1, ARow});
        FHost.SetRowSelected(RealRow, !FHost.RowSelected(RealRow));
        if (RealRow != ARow)
            FHost.InvalidateCell(TShownCol(0), TShownRow(ARow));
        if (FHost.CurrentRow().Index() == ARow && !FHost.RowSelected(RealRow))
            FHost.HideSelection();
    }
    const bool State = FHost.CheckBoxState(ACol, ARow);
    const bool Normal = ACol >= FHost.FixedCols() && ARow >= FHost.FixedRows();
    if (Normal && !FHost.Navigation().GetAlwaysEdit() && !FHost.MoveColRow(ACol, ARow, true, true))
        return TStep::Done;
    if (!FHost.CheckBoxClick(ACol, ARow, State))
        return TStep::Done;
    FHost.InvalidateCell(TShownCol(ACol), TShownRow(ARow));

    if (ARow < FHost.FixedRows() && !Radio && Actions.GetCheckAllCheck()) {
        const int Last = FHost.RowCount() - 1 - FHost.FixedFooters();
        for (int Row = FHost.FixedRows(); Row <= Last; ++Row) {
            if (Hotmail)
                FHost.SetRowSelected(FHost.ToReal(TShownRow(Row)).Index(), State);
            else if (FHost.HasCheckBox(ACol, Row))
                FHost.SetCheckBoxState(ACol, Row, State);
        }
        FHost.InvalidateGrid();
    }
    if (FHost.FireMouseDown(plat::KeyboardStateToShiftState(plat::GetKeyboardState()), P.PressX, P.PressY))
        FHost.Click();
    return TStep::Done;
}

TMousePress::TStep TMousePress::LibraryPress(TPress& P)
{
    const TMouseActions& Actions = FHost.MouseActions();
    const int LeftCol = FHost.LeftCol().Index();
    const bool AtEdge = P.ARow == FHost.TopRow().Index() + FHost.VisibleRowCount() ||
                        P.ACol == LeftCol + FHost.VisibleColCount() ||
                        (P.ACol == LeftCol && LeftCol > FHost.FixedCols());

    // With whole-row selection and a kept horizontal scroll, the press may not scroll sideways.
    const bool KeepLeft = FHost.Options().Contains(plat::goRowSelect) && FHost.Navigation().GetKeepHorizScroll();
    if (KeepLeft)
        FHost.BeginUpdate();
    TOnExit Unlock([this, KeepLeft, LeftCol] {
        if (!KeepLeft)
            return;
        FHost.SetLeftCol(TShownCol(LeftCol));
        FHost.EndUpdate();
    });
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
    if (AtEdge && Actions.GetNoAutoRangeScroll() && FHost.GridState() == plat::gsSelecting)
        FHost.SetGridState(plat::gsNormal);
    if (FHost.TopRow().Index() != FState.OldTopRow && Actions.GetNoScrollOnPartialRow()) {
        FHost.SetTopRow(TShownRow(FState.OldTopRow));
        if (!FHost.PostButtonUp()) {
            Unlock.Dismiss();
            return TStep::Done;
        }
    }
    return TStep::Next;
}

void TMousePress::EditOnPress(const TPress& P, bool DirectEdit, bool DropVisible)
{
    if (InsideEdges(P.R, P.PressX) && DirectEdit && !FHost.IsControlCell(P.ACol, P.ARow)) {
        if (FHost.MouseActions().GetEditOnDblClickOnly() && DropVisible) {
            FHost.SetOptions(With(FHost.Options(), plat::goEditing));
            FHost.FocusGrid();
        }
        bool Allow = true;
        if (!FHost.RowColChanging(P.ACol, P.ARow, Allow))
            return;
        if (Allow) {
            if (!FHost.MoveColRow(P.ACol, P.ARow, true, true))
                return;
            FHost.SaveOldCellValue(P.ACol, P.ARow);
            FHost.ShowEditor();
        }
    }
    if (P.RangeEditDisabled)
        FHost.SetGridState(plat::gsSelecting);
}

// ---- MouseDown --------------------------------------------------------------------------------

void TMousePress::MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    const plat::TGridCoord Cell = PointedCell(FHost, X, Y);
    const int ACol = Cell.X;
    const int ARow = Cell.Y;
    const TMouseActions& Actions = FHost.MouseActions();

    if (Button == plat::mbLeft && Actions.GetRangeSelectAndEdit() && !Actions.GetEditOnDblClickOnly()) {
        const bool Editing = FHost.Options().Contains(plat::goEditing);
        const bool OnCurrent = ACol == FHost.CurrentCol().Index() && ARow == FHost.CurrentRow().Index();
        if (OnCurrent && !Editing && FHost.IsEditable(TShownCol(ACol), TShownRow(ARow))) {
            FHost.SetOptions(With(FHost.Options(), plat::goEditing));
            if (FHost.LibraryMouseDown(Button, Shift, X, Y))
                FHost.ShowInplaceEdit();
            return;
        }
        if (!OnCurrent && Shift.Contains(plat::ssShift) && Editing) {
            FHost.SetOptions(Without(FHost.Options(), plat::goEditing));
            FHost.LibraryMouseDown(Button, Shift, X, Y);
            return;
        }
    }

    const bool Valid = ACol >= 0 && ARow >= 0;
    if (Valid && FixedDropDownButton(ACol, ARow, X))
        return;

    if (Valid && ARow == FHost.FixedRows() - 1 && FHost.IsHoverFixedCell(ACol, ARow) &&
        FHost.ControlLook().GetFixedGradientDownTo() != plat::clNone)
        FHost.InvalidateCell(TShownCol(ACol), TShownRow(ARow));

    {
        TOnExit EditStart([this] { FState.EditStart = false; });
        FState.EditStart = true;
        if (!FHost.LibraryMouseDown(Button, Shift, X, Y)) {
            EditStart.Dismiss();
            return;
        }
    }
    if (Shift.Contains(plat::ssShift) && FHost.SelectionRectangle())
        FHost.InvalidateGrid();

    if (Valid && (ARow < FHost.FixedRows() || ACol < FHost.FixedCols()) && FixedCellEditor(Button, ACol, ARow, X, Y))
        return;

    FHost.SyncGridTo(FHost.CurrentCol().Index(), FHost.CurrentRow().Index());
}

bool TMousePress::FixedDropDownButton(int ACol, int ARow, int X)
{
    if (!FHost.IsHoverFixedCell(ACol, ARow) || !FHost.ControlLook().GetFixedDropDownButton())
        return false;
    const plat::TRect R = FHost.CellRect(TShownCol(ACol), TShownRow(ARow));
    const int Margin = FHost.Options().Contains(plat::goColSizing) ? 2 : 0;
    if (!(X > R.Right - 16 && X < R.Right - Margin))
        return false;
    FState.DropDownDown = true;
    if (!FHost.HasFixedDropDown())
        return true;
    FState.NoMouseLeave = true;
    plat::TPopupMenu* Menu = nullptr;
    bool Keep = false;
    if (!FHost.FixedDropDownClick(ACol, ARow, Menu, Keep))
        return true;
    if (Menu) {
        FState.MouseDownMove = false;
        FState.HoverFixedX = ACol;
        FState.HoverFixedY = ARow;
        FHost.InvalidateCell(TShownCol(ACol), TShownRow(ARow));
        if (!FHost.PopupMenu(*Menu, FHost.ClientToScreen({R.Right - 16, R.Bottom})))
            return true;
        // The owner may keep the header lit while what its menu started goes on.
        if (!Keep) {
            FState.HoverFixedX = -1;
            FState.HoverFixedY = -1;
            FHost.InvalidateCell(TShownCol(ACol), TShownRow(ARow));
        }
    }
    FState.NoMouseLeave = Keep;
    return true;
}

bool TMousePress::FixedCellEditor(plat::TMouseButton Button, int ACol, int ARow, int X, int Y)
{
    const TMouseActions& Actions = FHost.MouseActions();
    const bool InFixedRow = ARow < FHost.FixedRows();
    const bool InFixedCol = ACol < FHost.FixedCols();
    // With sizing on, a press near the cell's edges sizes the line and opens nothing.
    auto NearEdge = [&](plat::TGridOption Sizing) {
        plat::TRect R = FHost.CellRect(TShownCol(ACol), TShownRow(ARow));
        R = {R.Left + 4, R.Top + 4, R.Right - 4, R.Bottom - 4};
        return FHost.Options().Contains(Sizing) && !R.Contains({X, Y});
    };
    if (Button == plat::mbLeft && InFixedRow && Actions.GetFixedRowsEdit() == fceLeftClick) {
        if (!NearEdge(plat::goColSizing))
            FHost.EditFixedCell(ACol, ARow);
        return true;
    }
    if (Button == plat::mbLeft && InFixedCol && Actions.GetFixedColsEdit() == fceLeftClick) {
        if (!NearEdge(plat::goRowSizing))
            FHost.EditFixedCell(ACol, ARow);
        return true;
    }
    if (Button == plat::mbRight && ((InFixedRow && Actions.GetFixedRowsEdit() == fceRightClick) ||
                                    (InFixedCol && Actions.GetFixedColsEdit() == fceRightClick))) {
        FHost.EditFixedCell(ACol, ARow);
        return true;
    }
    return false;
}

}  // namespace skelda::grid
