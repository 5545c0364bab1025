/*
 * Stands in for the grid behind a mouse press. Cell objects, node state, checked boxes and row or
 * column selections live in plain sets a test fills, and settings and event answers come from
 * public fields. Most steps the press handler takes append one entry to the base's Log, and most
 * bool steps end in Alive, which lets a test stop the press at one named step by setting DieIn.
 * The library's own press is logged and handed to the OnLibraryPress hook, which a test sets to
 * move the selection. Events() then returns the log without its repaint entries.
 */
#pragma once

// The grid a press sees: cell objects in sets, events answered from fields a test sets and
// written to the log, the library's press handling as a log entry that selects the pressed cell.

#include "grid/editing/mouse/TMousePressHost.h"
#include "tests/grid/cells/FakeInteractionGrid.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace skelda::grid::testing {

// Takes lines, cells, selection, log and editing state from FakeInteractionGrid and answers
// TMousePressHost from the fields below. A test sets the fields before the press and reads Log,
// Current, Sel and the sets after it.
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
    // Returned as XYOffset; it defaults to two pixels each way.
    plat::TPoint Offset{2, 2};
    // Cells are (column index, row index) pairs, and the method that reads a set decides which
    // index kind it holds. Hovered answers IsHoverFixedCell for shown cells.
    std::set<Cell> Spins, Combos, Radios, Ratings, Buttons, Expands, CheckBoxes, RadioButtons, Controls, Hovered;
    // These are row or column indexes. Nodes marks node rows and gives NumNodes, Contracted holds
    // the folded rows and changes with expand and contract, and RowsSelected and ColsSelected
    // answer RowSelected and ColSelected.
    std::set<int> Nodes, Contracted, RowsSelected, ColsSelected;
    // Checked boxes, keyed by real column and shown row; ToggleCheckBox and SetCheckBoxState
    // change it.
    std::set<Cell> Checked;
    // Values SetCellFloat writes, keyed by real column and shown row, so a test can read back what
    // the press stored.
    std::map<Cell, double> Floats;
    // Right edge of a node's glyph: with 12, a press at X 11 on a node row hits the glyph and a
    // press at X 12 does not.
    int NodeGlyphRightPx = 12;
    // Returned unchanged by every AnchorAt call, whatever the point.
    TAnchorHit Hit;
    // Answers of the events; the grid dies in the event named by DieIn.
    bool AllowClick = true;
    bool AllowNode = true;
    bool AllowRating = true;
    bool AllowChange = true;
    bool AutoHandle = true;
    // Compared with the whole name Alive is given, such as "OnClickCell", not with the logged
    // entry and its cell.
    std::string DieIn;
    // Handed out by FixedDropDownClick as the menu to show, with KeepHighlighted as its Keep.
    plat::TPopupMenu* Menu = nullptr;
    bool KeepHighlighted = false;
    // Links OpenLink received, in order; they never reach the log.
    std::vector<std::string> Opened;
    // The AlwaysEdit value LibraryPress found on Nav, overwritten at each press, so a test can
    // check what the press had switched it to while the library ran.
    bool AlwaysEditWhilePress = true;

    // A merged block's base cell spans the whole block, as the grid's cells do.
    plat::TRect CellRect(TShownCol ACol, TShownRow ARow) const override
    {
        // Joins the cell's top-left with the far corner of the last cell in its span. A span of
        // (1,0) at shown cell 2,3 reaches the right edge of 3,3; a span of (0,0) gives back the
        // cell's own rect.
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
    // The sets hold cells by their indexes: stored cells (real column, shown row) where the grid
    // keeps the object, shown cells where it answers for what shows.
    bool HasSpinEdit(TRealCol C, TShownRow R) override { return Has(Spins, C, R); }
    bool HasComboBox(TRealCol C, TShownRow R) override { return Has(Combos, C, R); }
    bool IsNode(TShownRow R) override { return Nodes.count(R.Index()) > 0; }
    bool NodeContracted(TShownRow R) override { return Contracted.count(R.Index()) > 0; }
    // Only node rows have a glyph, and X is compared as given, with no cell's left edge taken off.
    bool IsOnNodeGlyph(TShownRow R, int X) override { return IsNode(R) && X < NodeGlyphRightPx; }
    // Counts the entries of Nodes.
    int NumNodes() const override { return static_cast<int>(Nodes.size()); }
    bool IsRadio(TRealCol C, TShownRow R) override { return Has(Radios, C, R); }
    bool HasRating(TRealCol C, TShownRow R) override { return Has(Ratings, C, R); }
    bool HasButton(TRealCol C, TShownRow R) override { return Has(Buttons, C, R); }
    // The right 16 pixels of the cell.
    plat::TRect ButtonRect(TShownCol C, TShownRow R) override
    {
        // Built on the spanning CellRect, so a merged block's button sits at the right of the
        // whole block.
        plat::TRect Rc = CellRect(C, R);
        Rc.Left = Rc.Right - 16;
        return Rc;
    }
    bool HasExpand(TRealCol C, TShownRow R) override { return Has(Expands, C, R); }
    // Reuses the button area on the shown column, so an expand and a button in one cell share the
    // same spot.
    plat::TRect ExpandRect(TRealCol C, TShownRow R) override { return ButtonRect(ToShown(C), R); }
    bool HasCheckBox(TRealCol C, TShownRow R) override { return Has(CheckBoxes, C, R); }
    bool HasRadioButton(TRealCol C, TShownRow R) override { return Has(RadioButtons, C, R); }
    // The left 16 pixels of the cell.
    bool IsInCheckBox(TRealCol C, TShownRow R, int X, int) override { return X < CellRect(ToShown(C), R).Left + 16; }
    bool IsControlCell(TRealCol C, TShownRow R) override { return Has(Controls, C, R); }
    // No cell here has a scroll bar.
    bool HasCellScrollBar(TRealCol, TShownRow) override { return false; }
    bool IsSelected(TShownCol C, TShownRow R) override
    {
        // The cell must lie inside Sel on both axes, ends included, and must not be fixed. With
        // Sel 1,1 to 3,2, cell 3,2 is selected and 4,2 is not.
        return C.Index() >= Sel.Left && C.Index() <= Sel.Right && R.Index() >= Sel.Top && R.Index() <= Sel.Bottom &&
               !IsFixed(C, R);
    }
    bool IsHoverFixedCell(TShownCol C, TShownRow R) override { return Has(Hovered, C, R); }
    // Editable passes through unless the cell is in the base's ReadOnly set.
    bool CanEditCell(TRealCol C, TShownRow R, bool Editable) override { return Editable && !Has(ReadOnly, C, R); }
    TAnchorHit AnchorAt(TShownCol C, TShownRow R, const plat::TRect& Rect, int X, int Y) override
    {
        // Logs the cell, the top-left of the rect it was given and the point, e.g. "AnchorAt 2,3
        // 40,60 45,62", so a test can check what the press asked. The answer is always Hit.
        Log.push_back("AnchorAt " + Name(C, R) + " " + std::to_string(Rect.Left) + "," + std::to_string(Rect.Top) +
                      " " + std::to_string(X) + "," + std::to_string(Y));
        return Hit;
    }

    // ---- What the press changes ----------------------------------------------------------------
    void DrawColSizingLine(int X) override { Note("ColSizingLine " + std::to_string(X)); }
    void DrawRowSizingLine(int Y) override { Note("RowSizingLine " + std::to_string(Y)); }
    void DrawPushedFixedCell(const plat::TRect& R) override
    {
        Note("PushedFixedCell " + std::to_string(R.Left) + "," + std::to_string(R.Top));
    }
    void PushButton(TShownCol C, TShownRow R) override { Note("PushButton " + Name(C, R)); }
    void CaptureMouse() override { Note("CaptureMouse"); }
    // Closing the editor commits its value and switching the options shows or hides the
    // library's editor: the owner hears of both.
    bool HideInplaceEdit() override
    {
        Log.push_back("HideInplaceEdit");
        // Cleared before Alive, so the editor counts as closed even when the grid dies here.
        Editing = false;
        return Alive("HideInplaceEdit");
    }
    bool SetOptions(plat::TGridOptions Value) override
    {
        // Stored without a log entry; the name to die in is "Options".
        Opts = Value;
        return Alive("Options");
    }
    bool FocusGrid() override
    {
        Note("FocusGrid");
        return Alive("FocusGrid");
    }
    bool ExpandAll() override
    {
        Note("ExpandAll");
        return Alive("ExpandAll");
    }
    bool ContractAll() override
    {
        Note("ContractAll");
        return Alive("ContractAll");
    }
    void SetNodeContracted(TShownRow R, bool Value) override
    {
        // Changes Contracted directly and logs nothing, unlike the expand and contract steps
        // below.
        if (Value)
            Contracted.insert(R.Index());
        else
            Contracted.erase(R.Index());
    }
    // Search text is not kept.
    void ClearSearchText() override {}
    void HoldGripBlock() override { Note("HoldGripBlock"); }
    // Stores the value under the real column and shown row, unlogged.
    void SetCellFloat(TRealCol C, TShownRow R, double Value) override { Floats[{C.Index(), R.Index()}] = Value; }
    void SelectRadioButton(TRealCol C, TShownRow R) override { Note("SelectRadioButton " + Name(C, R)); }
    bool ToggleCheckBox(TRealCol C, TShownRow R) override
    {
        Note("ToggleCheckBox " + Name(C, R));
        // erase returns 0 when the box was clear, and only then is the box added, so each call
        // flips it.
        if (!Checked.erase({C.Index(), R.Index()}))
            Checked.insert({C.Index(), R.Index()});
        return Alive("ToggleCheckBox");
    }
    // Converts the shown column to real because Checked keys boxes by real column.
    bool CheckBoxState(TShownCol C, TShownRow R) override { return Has(Checked, ToReal(C), R); }
    // The boxes of hidden rows are not kept: a test hides no row with boxes.
    void SetCheckBoxState(TRealCol C, TRealRow R, bool State) override
    {
        // Turns the real row into its shown row to match Checked's key.
        const Cell Box{C.Index(), ToShown(R).Index()};
        if (State)
            Checked.insert(Box);
        else
            Checked.erase(Box);
    }
    void SetRowModified(TShownRow R) override { Note("RowModified " + std::to_string(R.Index())); }
    void ClearSelectedCells() override { Note("ClearSelectedCells"); }
    void ClearRowSelect() override
    {
        Note("ClearRowSelect");
        // The flags go too, so RowSelected answers false afterwards.
        RowsSelected.clear();
    }
    void ClearColSelect() override
    {
        Note("ClearColSelect");
        ColsSelected.clear();
    }
    bool RowSelected(TShownRow R) const override { return RowsSelected.count(R.Index()) > 0; }
    // Never logs and always reports the grid alive.
    bool SetRowSelected(TShownRow R, bool Selected) override
    {
        if (Selected)
            RowsSelected.insert(R.Index());
        else
            RowsSelected.erase(R.Index());
        return true;
    }
    bool ColSelected(TShownCol C) const override { return ColsSelected.count(C.Index()) > 0; }
    void HideSelection() override { Note("HideSelection"); }
    // Both calls go through the base's SetSelection, so a test sees the same result either way.
    void ShowSelection(const plat::TGridRect& Value) override { SetSelection(Value); }
    void SetSelectionFromTopLeft(const plat::TGridRect& Value) override { SetSelection(Value); }
    bool MoveColRow(TShownCol C, TShownRow R, bool, bool) override
    {
        Note("MoveColRow " + Name(C, R));
        // The current cell and a one-cell selection move together before Alive, so they stay moved
        // even when the grid dies here.
        Current = {C.Index(), R.Index()};
        Sel = {C.Index(), R.Index(), C.Index(), R.Index()};
        return Alive("MoveColRow");
    }
    void RepaintActiveHeaders() override { Note("RepaintActiveHeaders"); }
    void BeginUpdate() override { Note("BeginUpdate"); }
    // Writes Nav, which LibraryPress reads back.
    void SetAlwaysEdit(bool Value) override { Nav.SetAlwaysEdit(Value); }
    void EndUpdate() override { Note("EndUpdate"); }
    void SaveOldCellValue(TShownCol C, TShownRow R) override { Note("SaveOldCellValue " + Name(C, R)); }
    bool ShowEditor() override
    {
        Note("ShowEditor");
        return Alive("ShowEditor");
    }
    void SyncGridTo(TShownCol C, TShownRow R) override { Note("SyncGridTo " + Name(C, R)); }
    // Always answers alive, so DieIn cannot stop the press here.
    bool PostButtonUp() override
    {
        Note("PostButtonUp");
        return true;
    }
    void LeftButtonDownHook(std::optional<TShownCell> ACell) override { Note("LeftButtonDownHook " + Name(ACell)); }
    void LeftButtonCellHook(const plat::TGridRect&) override { Note("LeftButtonCellHook"); }

    // ---- Steps that may fire events -----------------------------------------------------------
    // Selects the pressed cell, as the library does.
    std::function<void(int, int)> OnLibraryPress;
    bool LibraryPress(int X, int Y, unsigned) override
    {
        Note("LibraryPress " + std::to_string(X) + "," + std::to_string(Y));
        // Read before the hook runs, so it records the value the press left, not one the hook
        // sets.
        AlwaysEditWhilePress = Nav.GetAlwaysEdit();
        // The hook runs before Alive, so a death in LibraryPress comes after its selection has
        // happened.
        if (OnLibraryPress)
            OnLibraryPress(X, Y);
        return Alive("LibraryPress");
    }
    bool LibraryMouseDown(plat::TMouseButton Button, plat::TShiftState, int X, int Y) override
    {
        // The button is logged as its enum's number.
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
    bool CanClickCell(std::optional<TShownCell> ACell, bool& Allow) override
    {
        Note("OnCanClickCell " + Name(ACell));
        // Set before Alive, so the answer stands even when the grid dies.
        Allow = AllowClick;
        return Alive("OnCanClickCell");
    }
    bool ClickCell(TShownRow R, TShownCol C) override
    {
        Note("OnClickCell " + Name(C, R));
        return Alive("OnClickCell");
    }
    bool BeforeExpandNode(TShownRow R, TRealRow, bool& Allow) override
    {
        Note("OnBeforeExpandNode " + std::to_string(R.Index()));
        Allow = AllowNode;
        return Alive("OnBeforeExpandNode");
    }
    bool BeforeContractNode(TShownRow R, TRealRow, bool& Allow) override
    {
        Note("OnBeforeContractNode " + std::to_string(R.Index()));
        Allow = AllowNode;
        return Alive("OnBeforeContractNode");
    }
    bool ExpandClickedNode(TShownRow R, TRealRow) override
    {
        Note("ExpandNode " + std::to_string(R.Index()));
        // Erasing a row that is already open changes nothing.
        Contracted.erase(R.Index());
        return Alive("ExpandNode");
    }
    bool ContractClickedNode(TShownRow R, TRealRow) override
    {
        Note("ContractNode " + std::to_string(R.Index()));
        Contracted.insert(R.Index());
        return Alive("ContractNode");
    }
    bool ClickRadioItem(TRealCol C, TShownRow R, int X, int Y) override
    {
        Note("ClickRadioItem " + Name(C, R) + " " + std::to_string(X) + "," + std::to_string(Y));
        return Alive("ClickRadioItem");
    }
    bool RadioButtonClick(TRealCol C, TShownRow R) override
    {
        Note("OnRadioButtonClick " + Name(C, R));
        return Alive("OnRadioButtonClick");
    }
    bool RatingChange(TRealCol C, TShownRow R, double NewRate, bool& Allow) override
    {
        // std::to_string prints six decimals, so a rate of 3 logs as 3.000000.
        Note("OnRatingChange " + Name(C, R) + " " + std::to_string(NewRate));
        Allow = AllowRating;
        return Alive("OnRatingChange");
    }
    bool CheckBoxClick(TShownCol C, TShownRow R, bool State) override
    {
        // State logs as 1 or 0.
        Note("OnCheckBoxClick " + Name(C, R) + " " + std::to_string(State));
        return Alive("OnCheckBoxClick");
    }
    bool Click() override
    {
        Note("Click");
        return Alive("Click");
    }
    bool FormControlClick(TShownCol C, TShownRow R, const TAnchorHit& H) override
    {
        // Logs the control id of the hit the press passes in.
        Note("FormControlClick " + Name(C, R) + " " + H.ControlId);
        return Alive("FormControlClick");
    }
    bool AnchorClick(TShownRow R, TShownCol C, const std::string& Anchor, bool& Auto) override
    {
        Note("OnAnchorClick " + Name(C, R) + " " + Anchor);
        Auto = AutoHandle;
        return Alive("OnAnchorClick");
    }
    void OpenLink(const std::string& Url) override { Opened.push_back(Url); }
    bool RowColChanging(TShownCol C, TShownRow R, bool& Allow) override
    {
        Note("RowColChanging " + Name(C, R));
        Allow = AllowChange;
        return Alive("RowColChanging");
    }
    bool DoExit() override
    {
        Note("DoExit");
        return Alive("DoExit");
    }
    bool EditFixedCell(TShownCol C, TShownRow R) override
    {
        Note("EditFixedCell " + Name(C, R));
        return Alive("EditFixedCell");
    }
    bool FixedDropDownClick(TShownCol C, TShownRow R, plat::TPopupMenu*& AMenu, bool& Keep) override
    {
        Note("OnFixedDropDownClick " + Name(C, R));
        // With Menu left null, the press is handed no menu.
        AMenu = Menu;
        Keep = KeepHighlighted;
        return Alive("OnFixedDropDownClick");
    }
    bool HasFixedDropDown() const override { return DropDownHandler; }
    bool PopupMenu(plat::TPopupMenu&, plat::TPoint P) override
    {
        // Logs only the point; the menu itself is not read.
        Note("Popup " + std::to_string(P.X) + "," + std::to_string(P.Y));
        return Alive("Popup");
    }

    // A cell as the log names it: "col,row", "-1,-1" for none.
    template <class TCol>
    static std::string Name(TCol C, TShownRow R)
    {
        // Works for real and shown columns alike, since both have Index.
        return std::to_string(C.Index()) + "," + std::to_string(R.Index());
    }
    static std::string Name(const std::optional<TShownCell>& ACell)
    {
        return ACell ? Name(ACell->Col, ACell->Row) : std::string("-1,-1");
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
    template <class TCol>
    static bool Has(const std::set<Cell>& ACells, TCol C, TShownRow R)
    {
        // Keys on plain indexes, so a real column and a shown column with the same number match
        // the same entry.
        return ACells.count({C.Index(), R.Index()}) > 0;
    }
    void Note(const std::string& Entry) { Log.push_back(Entry); }
    // Only the step whose name equals DieIn dies. It appends "died" after the step's own entry and
    // answers false, which tells the press handler the grid is gone; every other step answers
    // true.
    bool Alive(const std::string& Name)
    {
        if (DieIn != Name)
            return true;
        Log.push_back("died");
        return false;
    }
};

}  // namespace skelda::grid::testing
