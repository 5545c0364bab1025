/*
 * Answers TVezInplaceEdit's TInplaceEditHost queries from public fields. It reports what the
 * editor does in the shared Log as strings such as "Validate v" or "Advance forward 2,1
 * LeftRight", which the tests compare in order. Fields split into those a test sets before an
 * action and those the editor leaves behind, such as the editing flags and Old. EventCols collects
 * the real column of each owner event about the cell. Hooks such as OnValidate, OnEditChange and
 * BeforePaste let a test change state in the middle of a step, even delete the editor. Navigation
 * settings and the current cell come from FakeInteractionGrid's Nav, Actions and Current.
 */
#pragma once

// The in-place editor's grid without a window: FakeInteractionGrid's lines and cells, the edit
// under way and the input settings as plain fields, validation answered by Accept, and every
// move, event and hook written to the log.

#include "grid/editing/inplace/TInplaceEditHost.h"
#include "tests/grid/cells/FakeInteractionGrid.h"

#include <algorithm>

namespace skelda::grid::testing {

class FakeInplaceGrid : public FakeInteractionGrid<TInplaceEditHost> {
public:
    using FakeInteractionGrid::FakeInteractionGrid;

    // ---- What a test sets ---------------------------------------------------------------------
    TEditorType Kind = edNormal;
    // Limit is what EditLimit reports; the tests set the editor's own length limit separately with
    // SetLengthLimit.
    int Limit = 0;
    bool Accept = true;
    bool Wrap = false;
    bool MultiLine = false;
    bool ExcelDecimal = false;
    // With a comma as the decimal separator and a full stop as the thousand separator, a '.' typed
    // in a float cell is not taken as the decimal point.
    char32_t Decimal = U',';
    char32_t Thousand = U'.';
    std::string Valid;
    std::bitset<256> ValidSet;
    bool LookupOn = false;
    bool History = false;
    std::vector<std::string> Items;
    bool CaseSensitive = false;
    bool Tabs = false;
    bool WidthWhileTyping = false;
    bool HeightWhileTyping = false;
    // The (shown column, shown row) pairs for which IsControlCell answers true.
    std::set<std::pair<int, int>> ControlCells;
    // Columns hidden before every scrolled one: the real column lies this far right of the shown.
    // Whether a clipboard event allows, and the pasted text the owner makes of the clipboard's.
    bool AllowClipboard = true;
    std::function<void(std::string&, bool&)> BeforePaste;
    std::function<void()> OnValidate;
    // The owner's OnEditChange (it may free the editor, as a grid freed in the event does).
    std::function<void()> OnEditChange;

    // ---- What the editor left ------------------------------------------------------------------
    bool NoChange = false;
    bool IsEditing = true;
    bool Validating = false;
    bool Mode = true;
    std::string Old;
    std::string New;
    std::string Original;
    std::string Cell;
    TAdvanceDirection Direction = adLeftRight;
    // The column each owner event about the cell was given.
    std::vector<int> EventCols;

    TEditorType EditControl() const override { return Kind; }
    int EditLimit() override { return Limit; }
    bool NoEditChange() const override { return NoChange; }
    void SetNoEditChange(bool Value) override { NoChange = Value; }
    void SetEditing(bool Value) override { IsEditing = Value; }
    void SetValidating(bool Value) override { Validating = Value; }
    void SetEditMode(bool Value) override { Mode = Value; }
    std::string OldCellText() const override { return Old; }
    void SetOldCellText(const std::string& Value) override { Old = Value; }
    std::string NewCellText() const override { return New; }
    std::string OriginalCellValue() const override { return Original; }
    void ClearStartEditChar() override { Log.push_back("ClearStartEditChar"); }
    bool StartedByClick() const override { return false; }
    void ClearStartedByClick() override {}
    std::string CurrentCell() override { return Cell; }
    bool SetCurrentCell(const std::string& Value) override
    {
        // The " validating" suffix marks a cell load made while SetValidating(true) is in force,
        // so a test can see that the load happened during validation.
        Log.push_back(std::string("SetCurrentCell ") + Value + (Validating ? " validating" : ""));
        Cell = Value;
        return true;
    }
    bool SetCurrentEditText(const std::string& Value) override
    {
        Log.push_back("SetCurrentEditText " + Value);
        return true;
    }
    char32_t PasswordChar() const override { return U'*'; }
    bool WordWrap() const override { return Wrap; }
    bool Multilinecells() const override { return MultiLine; }
    bool ExcelStyleDecimalSeparator() const override { return ExcelDecimal; }
    char32_t DecimalSeparator() const override { return Decimal; }
    char32_t ThousandSeparator() const override { return Thousand; }
    std::string ValidChars() const override { return Valid; }
    std::bitset<256> ValidCharSet() const override { return ValidSet; }
    bool Lookup() const override { return LookupOn; }
    bool LookupHistory() const override { return History; }
    bool LookupCaseSensitive() const override { return CaseSensitive; }
    std::vector<std::string> LookupItems() const override { return Items; }
    void AddLookupItem(const std::string& Value) override { Items.push_back(Value); }
    bool SizeWhileTypingWidth() const override { return WidthWhileTyping; }
    bool SizeWhileTypingHeight() const override { return HeightWhileTyping; }
    bool DisjunctRowSelect() const override { return Actions.GetDisjunctRowSelect(); }
    void SetAdvanceDirection(TAdvanceDirection Value) override
    {
        Log.push_back(Value == adLeftRight ? "Direction LeftRight" : "Direction TopBottom");
        // The direction is logged and then kept in Nav, so a test can read it back after the step.
        Nav.SetAdvanceDirection(Value);
    }
    void CellLook(TShownCol, TShownRow, plat::TColor&, plat::TFont&, plat::TAlignment&) override {}
    // EventCols gathers the real columns the events are told.
    bool GetEditorProp(TRealCol ACol, TShownRow) override
    {
        EventCols.push_back(ACol.Index());
        return true;
    }
    bool ValidateEdit(const std::string& Value, bool& Accepted) override
    {
        Log.push_back("Validate " + Value);
        // New takes the value before OnValidate runs, so the hook can replace what NewCellText
        // then returns. Accepted copies Accept, and the call always returns true.
        New = Value;
        if (OnValidate)
            OnValidate();
        Accepted = Accept;
        return true;
    }
    bool WantTab() const override { return Tabs; }
    bool EditingDone(TRealCol ACol, TShownRow ARow) override
    {
        Log.push_back("EditingDone " + std::to_string(ACol.Index()) + "," + std::to_string(ARow.Index()));
        return true;
    }
    bool TabNavigation(bool Backward) override
    {
        Log.push_back(Backward ? "TabNavigation back" : "TabNavigation");
        return true;
    }
    bool AdvanceToNextCell(TShownCol ACol, TShownRow ARow, bool, bool, bool Forward, bool, bool) override
    {
        // The suffix reflects the direction in force during the call. RaiseOnAdvance throws only
        // after the log entry, so a test sees the call and can then check that the direction was
        // put back.
        Log.push_back(std::string("Advance ") + (Forward ? "forward " : "back ") + std::to_string(ACol.Index()) + "," +
                      std::to_string(ARow.Index()) + (Nav.GetAdvanceDirection() == adLeftRight ? " LeftRight" : ""));
        if (RaiseOnAdvance)
            throw std::runtime_error("owner");
        return true;
    }
    bool SelectEditedCell(TShownCol ACol, TShownRow ARow) override
    {
        Log.push_back("SelectCell " + std::to_string(ACol.Index()) + "," + std::to_string(ARow.Index()));
        return true;
    }
    bool IsControlCell(TShownCol ACol, TShownRow ARow) override
    {
        return ControlCells.count({ACol.Index(), ARow.Index()}) > 0;
    }
    bool GridKeyPress(char32_t& Key) override
    {
        Log.push_back("GridKeyPress " + std::to_string(static_cast<unsigned>(Key)));
        return true;
    }
    bool PassKeyToGrid(unsigned Key) override
    {
        Log.push_back("PassKey " + std::to_string(Key));
        return true;
    }
    void FocusGrid() override { Log.push_back("FocusGrid"); }
    // Reports GridControl. The tests point it at the second edit control, or clear it before
    // moving the focus there.
    const void* GridWindow() const override { return GridControl; }
    void ReselectCurrentRow() override { Log.push_back("ReselectCurrentRow"); }
    void SizeColumnToContent(TShownCol ACol) override { Log.push_back("SizeColumn " + std::to_string(ACol.Index())); }
    bool FitRowWhileTyping(TShownRow ARow) override
    {
        Log.push_back("FitRow " + std::to_string(ARow.Index()));
        return true;
    }
    bool GrowRowForLines(TShownRow ARow, int Lines) override
    {
        Log.push_back("GrowRow " + std::to_string(ARow.Index()) + " " + std::to_string(Lines));
        return true;
    }
    bool FireEditChange(TRealCol ACol, TShownRow, const std::string& Value) override
    {
        // The entry and the column are recorded before OnEditChange runs. When the hook deletes
        // the editor, "EditChange ..." is therefore the last entry before the hook's own.
        Log.push_back("EditChange " + Value);
        EventCols.push_back(ACol.Index());
        if (OnEditChange)
            OnEditChange();
        return true;
    }
    bool FireDblClickCell(TShownCol ACol, TShownRow ARow) override
    {
        Log.push_back("DblClickCell " + std::to_string(ARow.Index()) + "," + std::to_string(ACol.Index()));
        return true;
    }
    bool FireClipboardCopy(plat::TObject*, bool& Allow) override { return Clipboard("Copy", Allow); }
    bool FireClipboardCut(plat::TObject*, bool& Allow) override { return Clipboard("Cut", Allow); }
    bool FireClipboardPaste(plat::TObject*, bool& Allow) override { return Clipboard("Paste", Allow); }
    bool FireClipboardBeforePasteCell(plat::TObject*, TRealCol ACol, TShownRow, std::string& Value,
                                      bool& Allow) override
    {
        Log.push_back("BeforePaste " + Value);
        EventCols.push_back(ACol.Index());
        // The hook may rewrite Value and clear Allow; both are references the editor reads back
        // after this call.
        if (BeforePaste)
            BeforePaste(Value, Allow);
        return true;
    }
    bool FireClipboardAfterPasteCell(plat::TObject*, TRealCol ACol, TShownRow, const std::string& Value) override
    {
        Log.push_back("AfterPaste " + Value);
        EventCols.push_back(ACol.Index());
        return true;
    }
    bool EditorMessageKeyHook(plat::TMessage&) override { return true; }
    bool EditorKeyDownHook(unsigned&, plat::TShiftState) override { return true; }
    bool EditKeyUpHook(const std::string& Text, plat::TPoint, int CaretIndex) override
    {
        Log.push_back("EditKeyUpHook " + Text + " " + std::to_string(CaretIndex));
        return true;
    }
    bool EditorKeyHook(bool IsFormula) override
    {
        LastFormula = IsFormula;
        return true;
    }

    const void* GridControl = nullptr;
    bool RaiseOnAdvance = false;
    bool LastFormula = false;

private:
    // A refusal already in Allow stays a refusal; otherwise Allow follows AllowClipboard. The
    // request is logged first, so a refused copy or cut still shows in the log.
    bool Clipboard(const char* What, bool& Allow)
    {
        Log.push_back(What);
        Allow = Allow && AllowClipboard;
        return true;
    }
};

}  // namespace skelda::grid::testing
