#pragma once

// The grid a press sees: cell objects in sets, events answered from fields a test sets and
// written to the log, the library's press handling as a log entry that selects the pressed cell.

#include "grid/editing/mouse/TMousePressHost.h"
#include "tests/grid/cells/FakeInteractionGrid.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace skelda::grid::testing {

class FakePressGrid : public FakeInteractionGrid<TMousePressHost> {
public:
    using Cell = std::pair<int, int>;
    using FakeInteractionGrid::FakeInteractionGrid;

    // ---- What a test sets ---------------------------------------------------------------------
    bool Resizer = false;
    bool SelRectangle = false;
    bool SelectorMode = false;
    bool FixedButtons = false;
    bool RowAlways = false;
    bool ShowURL = false;
    bool Html = true;
    bool ActiveShow = false;
    bool Indicator = false;
    bool EnhMove = true;
    bool DropSource = false;
    bool ShowModified = false;
    bool ListView = false;
    bool FooterLastRow = false;
    bool Validates = false;
    bool MouseDownHandler = false;
    bool Hidden = false;
    bool DropDownHandler = false;
    plat::TPoint Offset{2, 2};
    std::set<Cell> Spins, Combos, Radios, Ratings, Buttons, Expands, CheckBoxes, RadioButtons, Controls, Hovered;
    std::set<int> Nodes, Contracted, RowsSelected, ColsSelected;
    std::set<Cell> Checked;
    std::map<Cell, double> Floats;
    int NodeGlyphRightPx = 12;
    TAnchorHit Hit;
    // Answers of the events; the grid dies in the event named by DieIn.
    bool AllowClick = true;
    bool AllowNode = true;
    bool AllowRating = true;
    bool AllowChange = true;
    bool AutoHandle = true;
    std::string DieIn;
    plat::TPopupMenu* Menu = nullptr;
    bool KeepHighlighted = false;
    std::vector<std::string> Opened;
    bool AlwaysEditWhilePress = true;

    // A merged block's base cell spans the whole block, as the grid's cells do.
    plat::TRect CellRect(TShownCol ACol, TShownRow ARow) const override
    {
        const plat::TRect First = FakeInteractionGrid::CellRect(ACol, ARow);
        const plat::TPoint Span = CellSpan(ToReal(ACol), ARow);
        const plat::TRect Last = FakeInteractionGrid::CellRect(ACol + Span.X, ARow + Span.Y);
        return {First.Left, First.Top, Last.Right, Last.Bottom};
    }

    // ---- Settings ------------------------------------------------------------------------------
    bool SelectionResizer() const override { return Resizer; }
    bool SelectionRectangle() const override { return SelRectangle; }
    bool CellSelectorMode() const override { return SelectorMode; }
    bool FixedAsButtons() const override { return FixedButtons; }
    bool FixedRowAlways() const override { return RowAlways; }
    bool URLShow() const override { return ShowURL; }
    bool EnableHTML() const override { return Html; }
    bool ActiveCellShow() const override { return ActiveShow; }
    bool HasRowIndicator() const override { return Indicator; }
    bool EnhRowColMove() const override { return EnhMove; }
    bool OleDropSource() const override { return DropSource; }
    bool ShowModifiedEnabled() const override { return ShowModified; }
    bool ListViewLook() const override { return ListView; }
    bool FooterTakesLastRow() const override { return FooterLastRow; }
    bool ValidatesCells() const override { return Validates; }
    bool HasMouseDownHandler() const override { return MouseDownHandler; }
    plat::TPoint XYOffset() const override { return Offset; }
    bool SelectionHidden() const override { return Hidden; }

    // ---- Cell objects --------------------------------------------------------------------------
    bool HasSpinEdit(int C, int R) override { return Spins.count({C, R}) > 0; }
    bool HasComboBox(int C, int R) override { return Combos.count({C, R}) > 0; }
    bool IsNode(int R) override { return Nodes.count(R) > 0; }
    bool NodeContracted(int R) override { return Contracted.count(R) > 0; }
    bool IsOnNodeGlyph(int R, int X) override { return IsNode(R) && X < NodeGlyphRightPx; }
    int NumNodes() const override { return static_cast<int>(Nodes.size()); }
    bool IsRadio(int C, int R) override { return Radios.count({C, R}) > 0; }
    bool HasRating(int C, int R) override { return Ratings.count({C, R}) > 0; }
    bool HasButton(int C, int R) override { return Buttons.count({C, R}) > 0; }
    // The right 16 pixels of the cell.
    plat::TRect ButtonRect(int C, int R) override
    {
        plat::TRect Rc = CellRect(TShownCol(C), TShownRow(R));
        Rc.Left = Rc.Right - 16;
        return Rc;
    }
    bool HasExpand(int C, int R) override { return Expands.count({C, R}) > 0; }
    plat::TRect ExpandRect(int C, int R) override { return ButtonRect(C, R); }
    bool HasCheckBox(int C, int R) override { return CheckBoxes.count({C, R}) > 0; }
    bool HasRadioButton(int C, int R) override { return RadioButtons.count({C, R}) > 0; }
    // The left 16 pixels of the cell.
    bool IsInCheckBox(int C, int R, int X, int) override { return X < CellRect(TShownCol(C), TShownRow(R)).Left + 16; }
    bool IsControlCell(int C, int R) override { return Controls.count({C, R}) > 0; }
    bool HasCellScrollBar(int, int) override { return false; }
    bool IsSelected(int C, int R) override
    {
        return C >= Sel.Left && C <= Sel.Right && R >= Sel.Top && R <= Sel.Bottom &&
               !IsFixed(TShownCol(C), TShownRow(R));
    }
    bool IsHoverFixedCell(int C, int R) override { return Hovered.count({C, R}) > 0; }
    bool CanEditCell(int C, int R, bool Editable) override { return Editable && !ReadOnly.count({C, R}); }
    TAnchorHit AnchorAt(int C, int R, const plat::TRect& Rect, int X, int Y) override
    {
        Log.push_back("AnchorAt " + std::to_string(C) + "," + std::to_string(R) + " " + std::to_string(Rect.Left) +
                      "," + std::to_string(Rect.Top) + " " + std::to_string(X) + "," + std::to_string(Y));
        return Hit;
    }

    // ---- What the press changes ----------------------------------------------------------------
    void DrawColSizingLine(int X) override { Note("ColSizingLine " + std::to_string(X)); }
    void DrawRowSizingLine(int Y) override { Note("RowSizingLine " + std::to_string(Y)); }
    void DrawPushedFixedCell(const plat::TRect& R) override
    {
        Note("PushedFixedCell " + std::to_string(R.Left) + "," + std::to_string(R.Top));
    }
    void PushButton(int C, int R) override { Note("PushButton", C, R); }
    void CaptureMouse() override { Note("CaptureMouse"); }
    void FocusGrid() override { Note("FocusGrid"); }
    void ExpandAll() override { Note("ExpandAll"); }
    void ContractAll() override { Note("ContractAll"); }
    void SetNodeContracted(int R, bool Value) override
    {
        if (Value)
            Contracted.insert(R);
        else
            Contracted.erase(R);
    }
    void ClearSearchText() override {}
    void HoldGripBlock() override { Note("HoldGripBlock"); }
    void SetCellFloat(int C, int R, double Value) override { Floats[{C, R}] = Value; }
    void SelectRadioButton(int C, int R) override { Note("SelectRadioButton", C, R); }
    bool ToggleCheckBox(int C, int R) override
    {
        Note("ToggleCheckBox", C, R);
        if (!Checked.erase({C, R}))
            Checked.insert({C, R});
        return true;
    }
    bool CheckBoxState(int C, int R) override { return Checked.count({C, R}) > 0; }
    void SetCheckBoxState(int C, int R, bool State) override
    {
        if (State)
            Checked.insert({C, R});
        else
            Checked.erase({C, R});
    }
    void SetRowModified(int R) override { Note("RowModified " + std::to_string(R)); }
    void ClearSelectedCells() override { Note("ClearSelectedCells"); }
    void ClearRowSelect() override
    {
        Note("ClearRowSelect");
        RowsSelected.clear();
    }
    void ClearColSelect() override
    {
        Note("ClearColSelect");
        ColsSelected.clear();
    }
    bool RowSelected(int R) const override { return RowsSelected.count(R) > 0; }
    void SetRowSelected(int R, bool Selected) override
    {
        if (Selected)
            RowsSelected.insert(R);
        else
            RowsSelected.erase(R);
    }
    bool ColSelected(int C) const override { return ColsSelected.count(C) > 0; }
    void HideSelection() override { Note("HideSelection"); }
    void ShowSelection(const plat::TGridRect& Value) override { SetSelection(Value); }
    void SetSelectionFromTopLeft(const plat::TGridRect& Value) override { SetSelection(Value); }
    bool MoveColRow(int C, int R, bool, bool) override
    {
        Note("MoveColRow", C, R);
        Current = {C, R};
        Sel = {C, R, C, R};
        return Alive("MoveColRow");
    }
    void RepaintActiveHeaders() override { Note("RepaintActiveHeaders"); }
    void BeginUpdate() override { Note("BeginUpdate"); }
    void SetAlwaysEdit(bool Value) override { Nav.SetAlwaysEdit(Value); }
    void EndUpdate() override { Note("EndUpdate"); }
    void SaveOldCellValue(int C, int R) override { Note("SaveOldCellValue", C, R); }
    void ShowEditor() override { Note("ShowEditor"); }
    void SyncGridTo(int C, int R) override { Note("SyncGridTo", C, R); }
    bool PostButtonUp() override
    {
        Note("PostButtonUp");
        return true;
    }
    void LeftButtonDownHook(int C, int R) override { Note("LeftButtonDownHook", C, R); }
    void LeftButtonCellHook(const plat::TGridRect&) override { Note("LeftButtonCellHook"); }

    // ---- Steps that may fire events -----------------------------------------------------------
    // Selects the pressed cell, as the library does.
    std::function<void(int, int)> OnLibraryPress;
    bool LibraryPress(int X, int Y, unsigned) override
    {
        Note("LibraryPress " + std::to_string(X) + "," + std::to_string(Y));
        AlwaysEditWhilePress = Nav.GetAlwaysEdit();
        if (OnLibraryPress)
            OnLibraryPress(X, Y);
        return Alive("LibraryPress");
    }
    bool LibraryMouseDown(plat::TMouseButton Button, plat::TShiftState, int X, int Y) override
    {
        Note("LibraryMouseDown " + std::to_string(Button) + " " + std::to_string(X) + "," + std::to_string(Y));
        return Alive("LibraryMouseDown");
    }
    bool MouseMove(plat::TShiftState, int X, int Y) override
    {
        Note("MouseMove " + std::to_string(X) + "," + std::to_string(Y));
        return Alive("MouseMove");
    }
    bool FireMouseDown(plat::TShiftState, int, int) override
    {
        Note("OnMouseDown");
        return Alive("OnMouseDown");
    }
    bool CanClickCell(int R, int C, bool& Allow) override
    {
        Note("OnCanClickCell", C, R);
        Allow = AllowClick;
        return Alive("OnCanClickCell");
    }
    bool ClickCell(int R, int C) override
    {
        Note("OnClickCell", C, R);
        return Alive("OnClickCell");
    }
    bool BeforeExpandNode(int R, int, bool& Allow) override
    {
        Note("OnBeforeExpandNode " + std::to_string(R));
        Allow = AllowNode;
        return Alive("OnBeforeExpandNode");
    }
    bool BeforeContractNode(int R, int, bool& Allow) override
    {
        Note("OnBeforeContractNode " + std::to_string(R));
        Allow = AllowNode;
        return Alive("OnBeforeContractNode");
    }
    bool ExpandClickedNode(int R, int) override
    {
        Note("ExpandNode " + std::to_string(R));
        Contracted.erase(R);
        return Alive("ExpandNode");
    }
    bool ContractClickedNode(int R, int) override
    {
        Note("ContractNode " + std::to_string(R));
        Contracted.insert(R);
        return Alive("ContractNode");
    }
    bool ClickRadioItem(int C, int R, int X, int Y) override
    {
        Note("ClickRadioItem " + std::to_string(C) + "," + std::to_string(R) + " " + std::to_string(X) + "," +
             std::to_string(Y));
        return Alive("ClickRadioItem");
    }
    bool RadioButtonClick(int C, int R) override
    {
        Note("OnRadioButtonClick", C, R);
        return Alive("OnRadioButtonClick");
    }
    bool RatingChange(int C, int R, double NewRate, bool& Allow) override
    {
        Note("OnRatingChange " + std::to_string(C) + "," + std::to_string(R) + " " + std::to_string(NewRate));
        Allow = AllowRating;
        return Alive("OnRatingChange");
    }
    bool CheckBoxClick(int C, int R, bool State) override
    {
        Note("OnCheckBoxClick " + std::to_string(C) + "," + std::to_string(R) + " " + std::to_string(State));
        return Alive("OnCheckBoxClick");
    }
    bool Click() override
    {
        Note("Click");
        return Alive("Click");
    }
    bool FormControlClick(int C, int R, const TAnchorHit& H) override
    {
        Note("FormControlClick " + std::to_string(C) + "," + std::to_string(R) + " " + H.ControlId);
        return Alive("FormControlClick");
    }
    bool AnchorClick(int R, int C, const std::string& Anchor, bool& Auto) override
    {
        Note("OnAnchorClick " + std::to_string(C) + "," + std::to_string(R) + " " + Anchor);
        Auto = AutoHandle;
        return Alive("OnAnchorClick");
    }
    void OpenLink(const std::string& Url) override { Opened.push_back(Url); }
    bool RowColChanging(int C, int R, bool& Allow) override
    {
        Note("RowColChanging", C, R);
        Allow = AllowChange;
        return Alive("RowColChanging");
    }
    bool DoExit() override
    {
        Note("DoExit");
        return Alive("DoExit");
    }
    bool EditFixedCell(int C, int R) override
    {
        Note("EditFixedCell", C, R);
        return Alive("EditFixedCell");
    }
    bool FixedDropDownClick(int C, int R, plat::TPopupMenu*& AMenu, bool& Keep) override
    {
        Note("OnFixedDropDownClick", C, R);
        AMenu = Menu;
        Keep = KeepHighlighted;
        return Alive("OnFixedDropDownClick");
    }
    bool HasFixedDropDown() const override { return DropDownHandler; }
    bool PopupMenu(plat::TPopupMenu&, plat::TPoint P) override
    {
        Note("Popup " + std::to_string(P.X) + "," + std::to_string(P.Y));
        return Alive("Popup");
    }

    // The log's entries of events, in order (repaints left out).
    std::vector<std::string> Events() const
    {
        std::vector<std::string> Out;
        for (const std::string& E : Log)
            if (E.rfind("Invalidate", 0) != 0)
                Out.push_back(E);
        return Out;
    }

private:
    void Note(const std::string& Entry) { Log.push_back(Entry); }
    void Note(const std::string& Name, int C, int R) { Log.push_back(Name + " " + std::to_string(C) + "," + std::to_string(R)); }
    bool Alive(const std::string& Name)
    {
        if (DieIn != Name)
            return true;
        Log.push_back("died");
        return false;
    }
};

}  // namespace skelda::grid::testing
