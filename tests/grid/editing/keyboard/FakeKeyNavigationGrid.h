/*
 * Fakes the host of keyboard navigation on top of a FakeInteractionGrid. Settings and the owner's
 * answers come from public fields, and most calls write their name to Log through Event or Named.
 * Event raises for RaiseIn and otherwise marks the grid Dead at DieIn; Dead stays set, so each
 * later Event, and each call that checks Dead, answers false. Moves go through MoveTo, which sets
 * Current and collapses Sel to one cell, and BaseKeyDown steps the current cell for the arrow
 * keys. Rows are kept twice, as Heights and as RowIds, and each insertion or removal changes both
 * at the same index.
 */
#pragma once

// The grid the keys see: the library's navigation as a plain step of the current cell, the
// owner's events written to the log and answered from fields a test sets, rows as a list of
// texts so that insertion, deletion and appending show where they went.

#include "grid/editing/keyboard/TKeyNavigationHost.h"
#include "platform/controls/core/VirtualKeys.h"
#include "tests/grid/cells/FakeInteractionGrid.h"

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {

class FakeKeyNavigationGrid : public FakeInteractionGrid<TKeyNavigationHost> {
public:
    using Cell = std::pair<int, int>;

    // One id per row, fixed rows included: r0, r1 and so on, in order.
    FakeKeyNavigationGrid(int ACols, int ARows, int AFixedCols = 1, int AFixedRows = 1)
        : FakeInteractionGrid(ACols, ARows, AFixedCols, AFixedRows)
    {
        for (int R = 0; R < ARows; ++R)
            RowIds.push_back("r" + std::to_string(R));
    }

    // ---- What a test sets ---------------------------------------------------------------------
    bool SearchFooter = false;
    bool FloatingFooter = false;
    bool RowAlways = false;
    bool SelRectangle = false;
    bool EnabledRows = false;
    bool ShowModified = false;
    bool KeyPreview = false;
    int SearchPanelPx = 30;
    // With no fixed columns, Nodes makes NumLeadingFixedCols report one.
    bool Nodes = false;
    std::set<int> NodeRows, DisabledRows, RowsSelected, ColsSelected;
    std::set<Cell> FormControls, ControlTags, Controls, CheckBoxes, Radios, RadioButtons, Buttons, Listed;
    // What the events answer; the grid dies in the event named by DieIn, and an event named by
    // RaiseIn throws.
    bool AllowAdd = true;
    bool AllowInsert = true;
    bool AllowDelete = true;
    bool AllowClipboard = true;
    bool AllowSelect = true;
    std::string DieIn;
    std::string RaiseIn;
    // Set by Event once DieIn is reached and never cleared; the calls that check it answer false
    // from then on.
    bool Dead = false;
    // The option switches and the disjunct row picks log as events only where a test asks.
    bool OptionsTell = false;
    bool RowPicksTell = false;
    // Read by FilterActive, written by SetFilterActive, and marks the delete and insert entries in
    // the log.
    bool Filtered = false;
    bool Modified = false;
    // BeginUpdate adds one and EndUpdate takes one off, so balanced calls leave 0.
    int Locks = 0;
    // The rows' identities in order: a test sees which rows an insertion or deletion moved.
    std::vector<std::string> RowIds;

    // ---- Settings ------------------------------------------------------------------------------
    bool SearchFooterVisible() const override { return SearchFooter; }
    bool FloatingFooterVisible() const override { return FloatingFooter; }
    bool FixedRowAlways() const override { return RowAlways; }
    bool SelectionRectangle() const override { return SelRectangle; }
    bool UseEnabledRows() const override { return EnabledRows; }
    bool ShowModifiedEnabled() const override { return ShowModified; }
    bool FormKeyPreview() const override { return KeyPreview; }
    int SearchPanelHeightPx() const override { return SearchPanelPx; }

    // ---- Cells and their objects ---------------------------------------------------------------
    int NumLeadingFixedCols() override { return Fixed.X == 0 && Nodes ? 1 : Fixed.X; }
    bool IsLastNormalRow() const override
    {
        // True on the last row before the footers or, with a floating footer, on the row before
        // the last. With 8 rows and 1 footer, both give row 6.
        return Current.Y == RowCount() - Footers - 1 || (FloatingFooter && Current.Y == RowCount() - 2);
    }
    bool IsNode(TShownRow ARow) override { return NodeRows.count(ARow.Index()) > 0; }
    bool RowEnabled(TShownRow ARow) const override { return DisabledRows.count(ARow.Index()) == 0; }
    bool HasFormControls(TShownCol ACol, TShownRow ARow) override { return Has(FormControls, ACol, ARow); }
    bool HasControlTag(TShownCol ACol, TShownRow ARow) override { return Has(ControlTags, ACol, ARow); }
    bool IsControlCell(TShownCol ACol, TShownRow ARow) override { return Has(Controls, ACol, ARow); }
    bool HasCheckBox(TShownCol ACol, TShownRow ARow) override { return Has(CheckBoxes, ACol, ARow); }
    // Radios holds real columns.
    bool IsRadio(TRealCol ACol, TShownRow ARow) override { return Radios.count({ACol.Index(), ARow.Index()}) > 0; }
    bool HasRadioButton(TShownCol ACol, TShownRow ARow) override { return Has(RadioButtons, ACol, ARow); }
    bool HasButton(TShownCol ACol, TShownRow ARow) override { return Has(Buttons, ACol, ARow); }
    // ReadOnly cells turn CanEdit off, and an incoming false stays false. The query is logged as
    // OnCanEditCell col, row and can kill the grid there.
    bool CellEditQuery(TShownCol ACol, TShownRow ARow, bool& CanEdit) override
    {
        CanEdit = CanEdit && !ReadOnly.count({ACol.Index(), ARow.Index()});
        return Named("OnCanEditCell", ACol.Index(), ARow.Index());
    }

    // ---- The current cell and the view -----------------------------------------------------------
    bool SetCol(TShownCol ACol) override { return MoveTo(ACol.Index(), Current.Y); }
    bool SetRow(TShownRow ARow) override { return MoveTo(Current.X, ARow.Index()); }
    bool MoveToBaseCell() override
    {
        // Moves to the cell ShownBase gives for the current cell.
        const TShownCell B = ShownBase(CurrentCol(), CurrentRow());
        return MoveTo(B.Col.Index(), B.Row.Index());
    }
    bool FocusCell(TShownCol ACol, TShownRow ARow) override { return MoveTo(ACol.Index(), ARow.Index()); }
    // A scroll tells the owner; one that changes nothing tells nothing.
    bool SetLeftCol(TShownCol Value) override
    {
        if (Value == LeftCol())
            return true;
        TopLeft.X = Value.Index();
        return Event("LeftCol " + std::to_string(Value.Index()));
    }
    bool SetTopRow(TShownRow Value) override
    {
        if (Value == TopRow())
            return true;
        TopLeft.Y = Value.Index();
        return Event("TopRow " + std::to_string(Value.Index()));
    }
    // Value is stored even on a dead grid, which then answers false. The Options entry is logged
    // only when OptionsTell is set.
    bool SetOptions(plat::TGridOptions Value) override
    {
        Opts = Value;
        return !Dead && (!OptionsTell || Event("Options"));
    }
    bool ShowInplaceEdit() override
    {
        Editing = true;
        return Event("ShowInplaceEdit");
    }
    void BeginUpdate() override { ++Locks; }
    void EndUpdate() override { --Locks; }
    bool ScrollAboveSearchFooter() override { return Event("ScrollAboveSearchFooter"); }
    bool FocusSearchEdit() override { return Event("FocusSearchEdit"); }
    void InvalidateCellRange(const plat::TGridRect& R) override
    {
        Log.push_back("InvalidateCellRange " + Rect(R));
    }
    bool SyncGridTo(TShownCol ACol, TShownRow ARow) override { return Event("Sync " + Pos(ACol, ARow)); }

    // ---- The library and the owner's events ------------------------------------------------------
    // The library's navigation runs the KeyDown override that a test hooks in here.
    std::function<void(unsigned&, plat::TShiftState)> KeyDownOverride;
    plat::TShiftState LibraryShift;
    // The override gets a copy of the key, so its changes stay here. The log shows Library with
    // the key, then a plain Library entry from Event, which is skipped once the grid is dead.
    bool LibraryKeyDown(unsigned Key) override
    {
        Log.push_back("Library " + std::to_string(Key));
        if (KeyDownOverride)
            KeyDownOverride(Key, LibraryShift);
        return !Dead && Event("Library");
    }
    bool BaseKeyDown(unsigned& Key, plat::TShiftState /*Shift*/) override
    {
        // The OnKeyDown event comes first, so a dying OnKeyDown ends the step before any move.
        if (!Event("OnKeyDown"))
            return false;
        // A zero key moves nothing.
        if (Key == 0)
            return true;
        // The library's step, clamped to the grid as it clamps.
        plat::TGridCoord To = Current;
        switch (Key) {
        case plat::VK_LEFT: --To.X; break;
        case plat::VK_RIGHT: ++To.X; break;
        case plat::VK_UP: --To.Y; break;
        case plat::VK_DOWN: ++To.Y; break;
        default: return true;
        }
        // Clamping keeps the step off the fixed lines, and a row step can reach the last row,
        // footers included. From 1,1 with one fixed column, Left gives X 0, which is clamped back
        // to 1, and MoveTo runs with the same cell.
        To.X = std::clamp(To.X, Fixed.X, ColCount() - 1);
        To.Y = std::clamp(To.Y, Fixed.Y, RowCount() - 1);
        // A disabled row is not entered while enabled rows are in use, so the current cell stays.
        if (DisabledRows.count(To.Y) && EnabledRows)
            return true;
        return MoveTo(To.X, To.Y);
    }
    bool BaseKeyUp(unsigned& /*Key*/, plat::TShiftState /*Shift*/) override { return Event("OnKeyUp"); }
    bool FireKeyDown(unsigned Key, plat::TShiftState /*Shift*/) override
    {
        // Logs OnKeyDown with the key, then the plain OnKeyDown entry from Event.
        Log.push_back("OnKeyDown " + std::to_string(Key));
        return Event("OnKeyDown");
    }
    bool TabNavigation(bool Backward) override { return Event(Backward ? "TabBack" : "Tab"); }
    bool SelectionChangedNotify(const plat::TGridRect& R) override
    {
        Log.push_back("SelectionChanged " + Rect(R));
        return Event("SelectionChanged");
    }
    bool SelectCell(TShownCol ACol, TShownRow ARow, bool& CanSelect) override
    {
        Log.push_back("OnSelectCell " + Pos(ACol, ARow));
        // CanSelect is overwritten with AllowSelect, whatever it came in as.
        CanSelect = AllowSelect;
        return Event("OnSelectCell");
    }
    bool MouseDown(plat::TMouseButton, plat::TShiftState, int X, int Y) override
    {
        return Named("MouseDown", X, Y);
    }
    bool MouseUp(plat::TMouseButton, plat::TShiftState, int X, int Y) override { return Named("MouseUp", X, Y); }

    // ---- What Space and Enter reach ----------------------------------------------------------------
    bool ToggleCheckBox(TShownCol ACol, TShownRow ARow, bool& Toggled) override
    {
        // erase answers 0 when the cell was unchecked, and then the cell is checked, so each call
        // flips it.
        if (!Checked.erase({ACol.Index(), ARow.Index()}))
            Checked.insert({ACol.Index(), ARow.Index()});
        Toggled = true;
        // The event is logged only when DieIn names ToggleCheckBox.
        return !Dead && (DieIn != "ToggleCheckBox" || Event("ToggleCheckBox"));
    }
    std::set<Cell> Checked;
    bool CheckBoxState(TShownCol ACol, TShownRow ARow) override { return Has(Checked, ACol, ARow); }
    void SetRowModified(TShownRow ARow) override { Log.push_back("RowModified " + std::to_string(ARow.Index())); }
    bool CheckBoxClick(TShownCol ACol, TShownRow ARow, bool State) override
    {
        Log.push_back("CheckBoxClick " + Pos(ACol, ARow) + (State ? " on" : " off"));
        return Event("CheckBoxClick");
    }
    bool NextRadio(TShownCol ACol, TShownRow ARow) override { return Named("NextRadio", ACol.Index(), ARow.Index()); }
    void SelectRadioButton(TShownCol ACol, TShownRow ARow) override
    {
        Log.push_back("SelectRadioButton " + Pos(ACol, ARow));
    }
    bool RadioButtonClick(TRealCol ACol, TShownRow ARow) override
    {
        return Named("RadioButtonClick", ACol.Index(), ARow.Index());
    }
    bool ButtonClick(TShownCol ACol, TShownRow ARow) override { return Named("ButtonClick", ACol.Index(), ARow.Index()); }
    bool ExpandNode(TRealRow ARow) override { return Event("Expand " + std::to_string(ARow.Index())); }
    bool ContractNode(TRealRow ARow) override { return Event("Contract " + std::to_string(ARow.Index())); }
    void SaveOldCellValue(TShownCol ACol, TShownRow ARow) override
    {
        Log.push_back("SaveOldCellValue " + Pos(ACol, ARow));
    }
    bool FocusNextCellControl() override { return Event("FocusNextCellControl"); }
    bool F2KeyHook() override { return Event("F2KeyHook"); }

    // ---- Clipboard -------------------------------------------------------------------------------
    bool Clipboard(TClipboardAction Action) override
    {
        static const char* const Names[] = {"Cut", "Copy", "Paste"};
        // The action's value indexes the names: 0 is Cut, 1 Copy, 2 Paste.
        return Event(Names[Action]);
    }

    // ---- Disjunct selections ------------------------------------------------------------------------
    // The picked rows are shown rows here; the grid maps them to where its picks are kept.
    void ClearRowSelect() override { RowsSelected.clear(); }
    bool RowSelected(TShownRow ARow) const override { return RowsSelected.count(ARow.Index()) > 0; }
    bool SetRowSelect(TShownRow ARow, bool Select) override
    {
        // The pick is logged only when RowPicksTell is set; a dead grid answers false even so.
        Flag(RowsSelected, ARow.Index(), Select);
        return !Dead && (!RowPicksTell || Event("RowSelect " + std::to_string(ARow.Index())));
    }
    void ClearColSelect() override { ColsSelected.clear(); }
    bool ColSelected(TShownCol ACol) const override { return ColsSelected.count(ACol.Index()) > 0; }
    void SetColSelect(TShownCol ACol, bool Select) override { Flag(ColsSelected, ACol.Index(), Select); }
    void SelectionToRowSelect(bool All) override
    {
        // With All, every normal row is walked, from Fixed.Y to the last row before the footers;
        // those inside Sel are set and the rest cleared. Otherwise only Sel's rows are walked and
        // set. Take Sel rows 2 to 3, 8 rows, 1 footer and Fixed.Y 1: All picks rows 2 and 3 and
        // unpicks rows 1, 4, 5 and 6.
        const plat::TGridRect S = Sel;
        for (int R = All ? Fixed.Y : S.Top; R <= (All ? RowCount() - Footers - 1 : S.Bottom); ++R)
            Flag(RowsSelected, R, R >= S.Top && R <= S.Bottom);
    }
    void SelectionToColSelect(bool All) override
    {
        // The same for columns, stopping before the right fixed columns.
        const plat::TGridRect S = Sel;
        for (int C = All ? Fixed.X : S.Left; C <= (All ? ColCount() - RightCols - 1 : S.Right); ++C)
            Flag(ColsSelected, C, C >= S.Left && C <= S.Right);
    }
    bool CellListed(TShownCol ACol, TShownRow ARow) const override { return Has(Listed, ACol, ARow); }
    void SetCellListed(TShownCol ACol, TShownRow ARow, bool On) override
    {
        if (On)
            Listed.insert({ACol.Index(), ARow.Index()});
        else
            Listed.erase({ACol.Index(), ARow.Index()});
    }
    void RepaintListedCells() override { Log.push_back("RepaintListed"); }
    void ClearListedCells() override { Listed.clear(); }

    // ---- Rows from the keyboard --------------------------------------------------------------------
    bool CanAddRow(bool& CanAdd) override
    {
        // The answer is written before the event, so it stands even when OnCanAddRow kills the
        // grid.
        CanAdd = AllowAdd;
        return Event("OnCanAddRow");
    }
    bool CanInsertRow(TShownRow ARow, bool& CanInsert) override
    {
        Log.push_back("OnCanInsertRow " + std::to_string(ARow.Index()));
        CanInsert = AllowInsert;
        return Event("OnCanInsertRow");
    }
    bool CanDeleteRow(TRealRow ARow, bool& CanDelete) override
    {
        // The log marks deletes asked while a filter is on.
        Log.push_back("OnCanDeleteRow " + std::to_string(ARow.Index()) + (Filtered ? " filtered" : ""));
        CanDelete = AllowDelete;
        return Event("OnCanDeleteRow");
    }
    bool AutoAddRow(TShownRow ARow) override { return Named("OnAutoAddRow", ARow.Index()); }
    bool AutoInsertRow(TRealRow ARow) override
    {
        return Named("OnAutoInsertRow", ARow.Index(), Filtered ? " filtered" : "");
    }
    // The rows' list holds no hidden rows: the tests that insert and delete hide none, so a real
    // row is its place in the list.
    bool IncRowCount() override
    {
        // Appends at RowCount(), after any footer.
        InsertAt(RowCount(), "new");
        return !Dead;
    }
    bool InsertRowAt(TRealRow ARow) override
    {
        InsertAt(ARow.Index(), "new");
        return !Dead;
    }
    // The row taken out tells the owner (OnAutoDeleteRow).
    bool RemoveRowAt(TRealRow ARow) override
    {
        // The event runs only when DieIn names OnAutoDeleteRow; otherwise the removal logs
        // nothing.
        Heights.erase(Heights.begin() + ARow.Index());
        RowIds.erase(RowIds.begin() + ARow.Index());
        return !Dead && (DieIn != "OnAutoDeleteRow" || Event("OnAutoDeleteRow"));
    }
    // The row's id stands for all its texts, and SetRowTexts needs at least one text.
    std::vector<std::string> RowTexts(TShownRow ARow) override { return {RowIds[ARow.Index()]}; }
    void SetRowTexts(TShownRow ARow, const std::vector<std::string>& Texts) override
    {
        RowIds[ARow.Index()] = Texts.front();
    }
    void ClearRow(TShownRow ARow) override { RowIds[ARow.Index()] = ""; }
    bool FilterActive() const override { return Filtered; }
    bool SetFilterActive(bool Value) override
    {
        Filtered = Value;
        return !Dead;
    }
    void SetGridModified() override { Modified = true; }
    bool CalcFooters() override { return Event("CalcFooters"); }
    void KeyDownHook(const plat::TGridRect& R) override { Log.push_back("KeyDownHook " + Rect(R)); }

    // ---- The search text -----------------------------------------------------------------------------
    void ClearSearchText() override { Log.push_back("ClearSearchText"); }

    // Logged events and their answers: the grid dies in DieIn and the handler raises in RaiseIn.
    bool Event(const std::string& Name)
    {
        Log.push_back(Name);
        // RaiseIn is tested before DieIn, so a name in both throws without marking the grid dead.
        if (Name == RaiseIn)
            throw std::runtime_error(Name);
        Dead = Dead || Name == DieIn;
        return !Dead;
    }
    // The second number follows a comma and a space: MouseDown at 67,23 logs MouseDown 67, 23.
    bool Named(const std::string& Name, int A, int B) { return Named(Name, A, ", " + std::to_string(B)); }
    bool Named(const std::string& Name, int A, const std::string& Rest = "")
    {
        Log.push_back(Name + " " + std::to_string(A) + Rest);
        return Event(Name);
    }
    static std::string Pos(int C, int R) { return std::to_string(C) + "," + std::to_string(R); }
    static std::string Pos(TShownCol C, TShownRow R) { return Pos(C.Index(), R.Index()); }
    static bool Has(const std::set<Cell>& Cells, TShownCol C, TShownRow R)
    {
        return Cells.count({C.Index(), R.Index()}) > 0;
    }
    // Logged as left,top-right,bottom.
    static std::string Rect(const plat::TGridRect& R) { return Pos(R.Left, R.Top) + "-" + Pos(R.Right, R.Bottom); }

private:
    bool MoveTo(int ACol, int ARow)
    {
        // Logs nothing and always answers true.
        Current = {ACol, ARow};
        Sel = {ACol, ARow, ACol, ARow};
        return true;
    }
    void InsertAt(int ARow, const std::string& Id)
    {
        // Heights and RowIds take the new row at the same index, so the ids stay lined up with the
        // rows.
        Heights.insert(Heights.begin() + ARow, 20);
        RowIds.insert(RowIds.begin() + ARow, Id);
    }
    static void Flag(std::set<int>& Set, int Index, bool On)
    {
        if (On)
            Set.insert(Index);
        else
            Set.erase(Index);
    }
};

}  // namespace skelda::grid::testing
