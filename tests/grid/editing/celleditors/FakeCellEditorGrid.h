#pragma once

// The special editors' grid without a window: FakeInteractionGrid's lines and cells, the edit
// under way as plain fields, validation answered by Accept (and Settle, the value the owner's
// handler makes of a refused one), the switched settings kept in Nav and Actions, and every
// way back into the grid and every owner's event written to the log. The edit closes as the
// grid closes it: the editor hides and GridControl takes the focus. Naming an operation in
// RaiseOn makes it raise; naming it in FreeOn makes it free the editor, as a handler that freed
// the grid would, and answer that the grid is gone.

#include "grid/editing/celleditors/TCellEditorHost.h"
#include "platform/controls/core/TWinControl.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/graphics/TFont.h"
#include "tests/grid/cells/FakeInteractionGrid.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace skelda::grid::testing {

class FakeCellEditorGrid : public FakeInteractionGrid<TCellEditorHost> {
public:
    FakeCellEditorGrid() : FakeInteractionGrid(6, 5) { Editing = true; }

    // ---- What a test sets ---------------------------------------------------------------------
    TEditorType Kind = edNormal;
    std::string Cell;
    std::string Original;
    // The value the user left as the editor opened, when a test gives one: the rows answer
    // whether a value differs from it; without one every value counts as the user's.
    std::optional<std::string> Opened;
    plat::TDateTime OriginalTime = 0;
    bool Accept = true;
    unsigned Refusals = 0;
    // The value the owner's handler makes of the one validated.
    std::optional<std::string> Settle;
    bool Tabs = false;
    bool LookupOn = false;
    bool History = false;
    bool CaseSensitive = false;
    std::vector<std::string> Items;
    bool Wheel = true;
    int CharWidthPx = 7;
    // The canvas font; a test that changes it changes CharWidthPx with it. Measured counts the
    // texts measured on the canvas.
    plat::TFont Font;
    int Measured = 0;
    std::set<std::pair<int, int>> ControlCells;
    // Columns hidden before every scrolled one: the real column lies this far right of the shown.
    bool ClickStarted = false;
    std::function<void(std::string&)> Ellipsis;
    bool AllowClipboard = true;
    std::function<void(std::string&, bool&)> BeforePaste;
    std::string RaiseOn;
    std::string FreeOn;
    // The editor the edit closes (and FreeOn frees), the control standing in for the grid's
    // window, and the Sender the grid's own events carry.
    plat::TWinControl* Editor = nullptr;
    plat::TWinControl* GridControl = nullptr;
    const plat::TObject* GridSender = nullptr;

    // ---- What the editor left -----------------------------------------------------------------
    std::string EditText;

    // The log without the owner's events the editors fire as the user types.
    std::string Handed() const
    {
        std::string Out;
        for (const std::string& Entry : Log) {
            if (Entry.rfind("EditChange", 0) == 0 || Entry.rfind("KeyPress", 0) == 0 ||
                Entry.rfind("KeyUpEvent", 0) == 0)
                continue;
            Out += (Out.empty() ? "" : "; ") + Entry;
        }
        return Out;
    }

    // ---- The edit under way --------------------------------------------------------------------
    TEditorType EditControl() const override { return Kind; }
    std::string CurrentCell() override { return Cell; }
    bool SetCurrentCell(const std::string& Value) override
    {
        Cell = Value;
        return Step("SetCurrentCell", Value);
    }
    bool SetCurrentEditText(const std::string& Value) override
    {
        EditText = Value;
        return Step("SetCurrentEditText", Value);
    }
    std::string OriginalCellValue() const override { return Original; }
    plat::TDateTime OriginalDateTime() const override { return OriginalTime; }
    std::string NewCellText() const override { return New; }
    void SetEditMode(bool Value) override
    {
        Editing = Value;
        Log.push_back(Value ? "EditMode on" : "EditMode off");
    }
    bool StartedByClick() const override { return ClickStarted; }
    void ClearStartedByClick() override { ClickStarted = false; }

    // ---- Settings ------------------------------------------------------------------------------
    bool Lookup() const override { return LookupOn; }
    bool LookupHistory() const override { return History; }
    bool LookupCaseSensitive() const override { return CaseSensitive; }
    std::vector<std::string> LookupItems() const override { return Items; }
    bool HasWheel() const override { return Wheel; }
    int CanvasTextWidth(const std::string& Text) override
    {
        ++Measured;
        return static_cast<int>(Text.size()) * CharWidthPx;
    }
    const plat::TFont& CanvasFont() override { return Font; }
    bool IsControlCell(TShownCol ACol, TShownRow ARow) override
    {
        return ControlCells.count({ACol.Index(), ARow.Index()}) > 0;
    }

    // ---- Validation and the ways back ------------------------------------------------------------
    bool ValueChanged(const std::string& Value) override { return Value != Opened; }
    bool ValidateEdit(const std::string& Value, bool& Accepted) override
    {
        New = Settle.value_or(Value);
        Accepted = Accept;
        if (!Accept)
            Cell = Settle.value_or(Original);
        return Step("Validate", Value);
    }
    bool WantTab() const override { return Tabs || Opts.Contains(plat::goTabs); }
    bool CloseInplaceEdit() override
    {
        if (!Editing)
            return true;
        const std::string Direct = Actions.GetDirectComboClose() ? " direct-close" : "";
        if (!Step("CloseInplaceEdit" + Direct))
            return false;
        CloseEditor();
        return true;
    }
    bool ReopenEditor() override { return Step("ReopenEditor"); }
    void CancelEdit() override { Cancelled = true; }
    // Escape ended the edit with nothing to validate.
    bool Cancelled = false;
    unsigned RefusedValues() const override { return Refusals; }
    bool DoneInplaceEdit(unsigned& Key, plat::TShiftState) override
    {
        if (!Step("DoneInplaceEdit", std::to_string(Key)))
            return false;
        CloseEditor();
        return FocusGridControl();
    }
    bool CommitCellCache() override
    {
        Cell = Original;
        return Step("CommitCellCache");
    }
    bool TabNavigation(bool Backward) override { return Step(Backward ? "TabNavigation back" : "TabNavigation"); }
    bool AdvanceToNextCell(TShownCol ACol, TShownRow ARow, bool, bool, bool Forward, bool, bool) override
    {
        return Step("Advance", Cell2(ACol, ARow) + (Forward ? " forward" : " back") +
                                   (Nav.GetAdvanceDirection() == adLeftRight ? " LeftRight" : " TopBottom"));
    }
    bool GridKeyDown(unsigned& Key, plat::TShiftState) override { return Step("GridKeyDown", std::to_string(Key)); }
    bool PassKeyToGrid(unsigned Key) override
    {
        Log.push_back("PassKey " + std::to_string(Key));
        return true;
    }
    bool SendKeyToGrid(unsigned Msg, unsigned Key) override
    {
        return Step(Msg == plat::WM_KEYUP ? "SendKeyUp" : "SendKeyDown", std::to_string(Key));
    }
    bool TakeGridFocus() override
    {
        if (!Step(Nav.GetAlwaysEdit() ? "TakeGridFocus always-edit" : "TakeGridFocus"))
            return false;
        return FocusGridControl();
    }

    // ---- Switched settings -----------------------------------------------------------------------
    void SetAlwaysEdit(bool Value) override { Nav.SetAlwaysEdit(Value); }
    void SetDirectComboClose(bool Value) override { Actions.SetDirectComboClose(Value); }
    void SetAdvanceDirection(TAdvanceDirection Value) override { Nav.SetAdvanceDirection(Value); }

    // ---- The owner's events ----------------------------------------------------------------------
    bool FireEditChange(TRealCol ACol, TShownRow ARow, const std::string& Value) override
    {
        return Step("EditChange", Cell2(ACol, ARow) + " " + Value);
    }
    bool KeyPressEvent(plat::TObject* Sender, char32_t& Key) override
    {
        const char* From = Sender == Editor ? "editor" : Sender == GridSender ? "grid" : "other";
        return Step("KeyPress", std::to_string(static_cast<unsigned>(Key)) + " " + From);
    }
    bool KeyDownEvent(unsigned& Key, plat::TShiftState) override { return Step("KeyDownEvent", std::to_string(Key)); }
    bool KeyUpEvent(unsigned& Key, plat::TShiftState) override { return Step("KeyUpEvent", std::to_string(Key)); }
    bool FireComboChange(TRealCol ACol, TShownRow ARow, int ItemIndex, const std::string& Value,
                         plat::TObject*) override
    {
        return Step("ComboChange", Cell2(ACol, ARow) + " " + std::to_string(ItemIndex) + " " + Value);
    }
    bool FireSpinClick(TRealCol ACol, TShownRow ARow, int Value, bool Up) override
    {
        return Step("SpinClick", Cell2(ACol, ARow) + " " + std::to_string(Value) + (Up ? " up" : " down"));
    }
    bool FireFloatSpinClick(TRealCol ACol, TShownRow ARow, double, bool Up) override
    {
        return Step("FloatSpinClick", Cell2(ACol, ARow) + (Up ? " up" : " down"));
    }
    bool FireDateSpinClick(TRealCol ACol, TShownRow ARow, plat::TDateTime, bool Up) override
    {
        return Step("DateSpinClick", Cell2(ACol, ARow) + (Up ? " up" : " down"));
    }
    bool FireTimeSpinClick(TRealCol ACol, TShownRow ARow, plat::TDateTime, bool Up) override
    {
        return Step("TimeSpinClick", Cell2(ACol, ARow) + (Up ? " up" : " down"));
    }
    bool FireEllipsClick(TRealCol ACol, TShownRow ARow, std::string& Value) override
    {
        const std::string Given = Value;
        if (Ellipsis)
            Ellipsis(Value);
        return Step("Ellips", Cell2(ACol, ARow) + " " + Given);
    }
    bool FireDblClickCell(TShownRow ARow, TShownCol ACol) override { return Step("DblClickCell", Cell2(ARow, ACol)); }
    bool FireClipboardPaste(plat::TObject*, bool& Allow) override
    {
        Allow = Allow && AllowClipboard;
        return Step("Paste");
    }
    bool FireClipboardBeforePasteCell(plat::TObject*, TRealCol ACol, TShownRow, std::string& Value,
                                      bool& Allow) override
    {
        const std::string Given = Value;
        if (BeforePaste)
            BeforePaste(Value, Allow);
        return Step("BeforePaste", std::to_string(ACol.Index()) + " " + Given);
    }

private:
    template <class TFirst, class TSecond>
    static std::string Cell2(TFirst A, TSecond B)
    {
        return std::to_string(A.Index()) + "," + std::to_string(B.Index());
    }

    // One operation: logged, then raising or freeing the editor when a test asked for it.
    bool Step(const std::string& Name, const std::string& Details = "")
    {
        Log.push_back(Details.empty() ? Name : Name + " " + Details);
        if (Name.rfind(RaiseOn, 0) == 0 && !RaiseOn.empty())
            throw std::runtime_error("owner");
        if (Name.rfind(FreeOn, 0) == 0 && !FreeOn.empty()) {
            delete Editor;
            Editor = nullptr;
            Log.push_back("freed");
            // The user's hand still rests on the key; its release goes elsewhere.
            FocusGridControl();
            return false;
        }
        return true;
    }
    void CloseEditor()
    {
        Editing = false;
        if (Editor)
            Editor->SetVisible(false);
    }
    bool FocusGridControl()
    {
        if (GridControl && GridControl->CanFocus())
            GridControl->SetFocus();
        return true;
    }

    std::string New;
};

}  // namespace skelda::grid::testing
