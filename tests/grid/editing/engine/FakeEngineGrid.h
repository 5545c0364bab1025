/*
 * Stands in for the editor engine's host without a window. The edit under way lives in plain
 * public fields that the overrides read and write, and the host's queries answer from sets and
 * maps that tests fill. Each event or action pushes one line to the inherited Log and then returns
 * Fire's answer. Fire runs the handler a test put in OnEvent under that event's name, so any event
 * can be made to raise or to answer false, which the engine takes as the grid being freed. Columns
 * convert between shown and real by a one-step shift at HiddenColBefore, and cell controls come
 * from the Controls map.
 */
#pragma once

// A grid without a window for the editor engine: the edit under way as plain fields, cells with
// controls in a map, real columns shifted by the hidden ones, and every event, post and move
// written to the log.

#include "grid/editing/engine/TEditorEngineHost.h"
#include "grid/support/TControlList.h"
#include "tests/grid/cells/FakeInteractionGrid.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace skelda::grid::testing {

class FakeEngineGrid : public FakeInteractionGrid<TEditorEngineHost> {
public:
    using FakeInteractionGrid::FakeInteractionGrid;

    // The edit under way.
    TEditorType Kind = edNormal;
    bool EditingFlag = false;
    bool Special = false;
    bool Active = false;
    bool IsValidating = false;
    bool NoEditChange = false;
    bool ShowEditProcess = false;
    bool Entered = false;
    bool LastValidation = false;
    // Read back through KillBlocked, so a nested commit sees a block set by the outer one.
    bool BlockKill = false;
    bool BlockFocus = false;
    // Returned as RefusedValues.
    unsigned Refusals = 0;
    char32_t StartEditChar = 0;
    std::string Original;
    // The cell's settings and answers.
    TEditorType Default = edNormal;
    // The owner's OnGetEditorType; nullptr leaves the default.
    std::function<void(int ARealCol, int ARow, TEditorType& Kind)> OnGetEditorType;
    // Shown cells that IsControlCell reports as clickable cell objects.
    std::set<std::pair<int, int>> ControlCells;
    bool FocusHelper = false;
    bool IsDestroying = false;
    bool LastNormalRow = false;
    // WindowExists answers this; placement moves nothing without a window.
    bool Window = true;
    // Columns before this one are shifted right by one in real terms (a hidden column before it).
    int HiddenColBefore = -1;
    std::set<int> FlaggedHiddenRows;
    // Keyed by real column and shown row, as CellControl is asked.
    std::map<std::pair<int, int>, plat::TControl*> Controls;
    TControlList ControlListed;
    // Read and written by placement, which moves the cell scroll bar to follow the current cell.
    plat::TRect ScrollBar{0, 0, 0, 0};
    bool ScrollBarShown = false;
    // Run by the named event; answering false frees the grid.
    std::map<std::string, std::function<bool()>> OnEvent;

    // ---- The edit under way ---------------------------------------------------------------------
    void SetEditMode(bool Value) override { Editing = Value; }
    TEditorType EditControl() const override { return Kind; }
    void SetEditControl(TEditorType Value) override { Kind = Value; }
    void SetEditing(bool Value) override { EditingFlag = Value; }
    void SetSpecialEditor(bool Value) override { Special = Value; }
    bool EditActive() const override { return Active; }
    void SetEditActive(bool Value) override { Active = Value; }
    bool Validating() const override { return IsValidating; }
    void SetNoEditChange(bool Value) override { NoEditChange = Value; }
    void SetShowEditProcess(bool Value) override { ShowEditProcess = Value; }
    void SetEntered(bool Value) override { Entered = Value; }
    void SetLastValidation(bool Value) override { LastValidation = Value; }
    void ClearEditCtrl() override { Log.push_back("ClearEditCtrl"); }
    bool KillBlocked() const override { return BlockKill; }
    void SetBlockKill(bool Value) override { BlockKill = Value; }
    void SetBlockFocus(bool Value) override { BlockFocus = Value; }
    void ClearStartEditChar() override { StartEditChar = 0; }
    // Reads the inherited cell text at the current shown column and row.
    std::string CurrentCell() override { return CellText(CurrentCol(), CurrentRow()); }
    void SetOriginalCellValue(const std::string& Value) override { Original = Value; }

    // ---- The cell's editor ----------------------------------------------------------------------
    bool IsControlCell(TShownCol ACol, TShownRow ARow) override
    {
        return ControlCells.count({ACol.Index(), ARow.Index()}) > 0;
    }
    TEditorType DefaultEditor() const override { return Default; }
    // The owner's handler may change AKind in place before Fire's answer is returned; false tells
    // the engine the grid was freed.
    bool EditorTypeQuery(TRealCol ACol, TShownRow ARow, TEditorType& AKind) override
    {
        Log.push_back("OnGetEditorType " + Cell(ACol.Index(), ARow.Index()));
        if (OnGetEditorType)
            OnGetEditorType(ACol.Index(), ARow.Index(), AKind);
        return Fire("OnGetEditorType");
    }
    bool FocusHelperEnabled() const override { return FocusHelper; }
    void ShowFocusWindow() override { Log.push_back("ShowFocusWindow"); }
    bool Destroying() const override { return IsDestroying; }

    // ---- Ending an edit ---------------------------------------------------------------------------
    bool CloseTextEditor() override
    {
        Log.push_back("CloseTextEditor");
        return Fire("CloseTextEditor");
    }
    bool SelectCell(TShownCol ACol, TShownRow ARow, bool& CanSelect) override
    {
        Log.push_back("SelectCell " + Cell(ACol.Index(), ARow.Index()));
        // Selection is never refused here, so only Fire's answer can stop what follows.
        CanSelect = true;
        return Fire("SelectCell");
    }
    bool GridKeyDown(unsigned& Key, plat::TShiftState) override
    {
        Log.push_back("GridKeyDown " + std::to_string(Key));
        return Fire("GridKeyDown");
    }
    bool IsLastNormalRow() const override { return LastNormalRow; }
    bool AppendRow() override
    {
        Log.push_back("AppendRow");
        return Fire("AppendRow");
    }
    bool TakeGridFocus() override
    {
        // Records AlwaysEdit and BlockFocus as they are at the moment of focusing, which lets
        // tests check what the engine set around this call.
        Log.push_back(std::string("TakeGridFocus AlwaysEdit ") + (Nav.GetAlwaysEdit() ? "on" : "off") +
                      (BlockFocus ? " blocked" : ""));
        return Fire("TakeGridFocus");
    }
    // Forwards to Nav, so GetAlwaysEdit sees the engine's changes.
    void SetAlwaysEdit(bool Value) override { Nav.SetAlwaysEdit(Value); }
    bool ReopenEditor() override
    {
        Log.push_back("ReopenEditor");
        return Fire("ReopenEditor");
    }
    unsigned RefusedValues() const override { return Refusals; }
    // Only the cell is logged; the five flags are ignored.
    bool AdvanceToNextCell(TShownCol ACol, TShownRow ARow, bool, bool, bool, bool, bool) override
    {
        Log.push_back("AdvanceToNextCell " + Cell(ACol.Index(), ARow.Index()));
        return Fire("AdvanceToNextCell");
    }
    bool FireEditingDone() override
    {
        Log.push_back("OnEditingDone");
        return Fire("OnEditingDone");
    }
    // Only logs, with no Fire, so a posted notice can neither raise nor free the grid.
    void PostEditDone(TRealCol ACol, TShownRow ARow) override
    {
        Log.push_back("PostEditDone " + Cell(ACol.Index(), ARow.Index()));
    }
    bool FireEditCellDone(TRealCol ACol, TShownRow ARow) override
    {
        Log.push_back("OnEditCellDone " + Cell(ACol.Index(), ARow.Index()));
        return Fire("OnEditCellDone");
    }
    // Turns the engine's on and off into including or excluding goEditing in Opts.
    void SetEditingOption(bool On) override
    {
        if (On)
            Opts.Include(plat::goEditing);
        else
            Opts.Exclude(plat::goEditing);
    }

    // ---- Controls in cells ------------------------------------------------------------------------
    bool WindowExists() const override { return Window; }
    TControlList& CellControls() override { return ControlListed; }
    plat::TControl* CellControl(TRealCol ACol, TShownRow ARow) override
    {
        const auto It = Controls.find({ACol.Index(), ARow.Index()});
        return It == Controls.end() ? nullptr : It->second;
    }
    // A row flagged hidden keeps its place: its controls only learn that they may not show.
    bool IsHidden(TRealRow ARow) const override { return FlaggedHiddenRows.count(ARow.Index()) > 0; }
    // No column is ever flagged hidden.
    bool IsHidden(TRealCol) const override { return false; }
    TRealCol ToReal(TShownCol ACol) const override
    {
        // Shown columns at or after HiddenColBefore move up one: with 1, shown 0 stays 0, shown 1
        // becomes 2 and shown 3 becomes 4; -1 leaves every column as it is.
        return TRealCol(HiddenColBefore >= 0 && ACol.Index() >= HiddenColBefore ? ACol.Index() + 1 : ACol.Index());
    }
    TShownCol ToShown(TRealCol ACol) const override
    {
        // Real columns above HiddenColBefore move down one: with 1, real 3 becomes shown 2 and
        // real 4 becomes shown 3.
        return TShownCol(HiddenColBefore >= 0 && ACol.Index() > HiddenColBefore ? ACol.Index() - 1 : ACol.Index());
    }
    bool CellScrollBarVisible() const override { return ScrollBarShown; }
    plat::TRect CellScrollBarBounds() const override { return ScrollBar; }
    void SetCellScrollBarBounds(const plat::TRect& Bounds) override { ScrollBar = Bounds; }

    // Formats "col,row" as the log lines and the tests' expected strings write it.
    static std::string Cell(int ACol, int ARow) { return std::to_string(ACol) + "," + std::to_string(ARow); }

private:
    bool Fire(const std::string& Name)
    {
        const auto It = OnEvent.find(Name);
        // No entry or an empty function answers true; otherwise the handler's answer is returned,
        // and an exception it throws passes straight back into the engine.
        return It == OnEvent.end() || !It->second || It->second();
    }
};

}  // namespace skelda::grid::testing
