#pragma once

#include "grid/editing/celleditors/TCellEditorHost.h"
#include "grid/settings/TNavigation.h"
#include "grid/support/OnExit.h"
#include "grid/support/TTabSuccessor.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/TControl.h"
#include "platform/controls/core/VirtualKeys.h"

#include <string>

namespace skelda::grid {

// What the grid's special editors share over whatever control they stand on: the grid they
// reach through their host, and the steps the family takes alike (the exit, the change, the
// claim of the keys the dialog manager would take, the way a value goes into the cell and is
// validated, and the ways back into the grid's navigation). Without a host the editor is its
// plain control.
template <typename TControlBase>
class TCellEditor : public TControlBase {
public:
    explicit TCellEditor(plat::TComponent* AOwner) : TControlBase(AOwner) {}

    // Set by the grid right after it made the editor.
    void SetHost(TCellEditorHost* Value) { FHost = Value; }
    TCellEditorHost* GetHost() const { return FHost; }

    // A Tab the editor does not claim from the dialog manager (by its claim of special keys or
    // its dialog code) is the dialog manager's: it moves the focus on to the next control at
    // once, and the edit ends there as on any leaving. The editor's key steps, which would keep
    // it, never see it. A Tab it claims runs its steps (validation, the walk to the next cell),
    // where an owner's handler may free the grid and the focus with it: the Tab still hands the
    // focus on.
    void WndProc(plat::TMessage& Message) override
    {
        plat::TWinControl* Grid = this->GetParent();
        if (!FHost || !Grid || Message.Msg != plat::WM_KEYDOWN || Message.WParam != plat::VK_TAB) {
            TControlBase::WndProc(Message);
            return;
        }
        if (LeavesTab(Message))
            return;
        const TTabSuccessor Successor(*Grid, plat::GetKeyState(plat::VK_SHIFT) >= 0);
        const plat::TControlRef<> Alive(this);
        TControlBase::WndProc(Message);
        if (!Alive)
            Successor.TakeOverIfGone();
    }

protected:
    // Kept: accepted, and the user had left the value as the editor showed it, so that the cell
    // holds its own text still; an editor that reads the cell afresh (a picker showing an
    // unreadable text as the present moment) keeps showing what it showed instead.
    enum class TVerdict { Gone, Accepted, Kept, Refused };

    TCellEditorHost& Host() const { return *FHost; }

    // Losing the focus ends the edit in the grid, then the control's own exit handling runs.
    void ExitToGrid()
    {
        if (FHost && !this->IsDestroying() && !FHost->CloseInplaceEdit())
            return;
        TControlBase::DoExit();
    }

    // The control's own change handling, then the grid's OnEditChange on the current cell.
    void ReportChange()
    {
        const plat::TControlRef<> Alive(this);
        TControlBase::Change();
        if (Alive && FHost && !this->IsDestroying())
            (void)FHost->FireEditChange(FHost->ToReal(FHost->CurrentCol()), FHost->CurrentRow(),
                                  this->GetText());
    }

    // CM_WANTSPECIALKEY: after the control's own answer, Enter and Escape are claimed, and Tab
    // when ClaimTab, so that the dialog manager leaves them to the editor's key handling.
    void ClaimSpecialKeys(plat::TMessage& Message, bool ClaimTab)
    {
        TControlBase::Dispatch(Message);
        const unsigned Key = plat::TWMKey(Message).CharCode();
        if (Key == plat::VK_RETURN || Key == plat::VK_ESCAPE || (Key == plat::VK_TAB && ClaimTab))
            Message.Result = 1;
    }

    // The value goes into the current cell, then validation decides whether it stays. A value
    // the user did not change goes nowhere, as the commit that follows writes nothing for it:
    // an editor that cannot show a cell's text as it stands (a date it does not read, a number
    // it normalises, a list without the text) would otherwise put its own showing in the cell.
    // Validation then sees the cell's own text, and so takes it for no change.
    TVerdict WriteAndValidate(const std::string& Text)
    {
        const bool Changed = FHost->ValueChanged(Text);
        if (Changed && !FHost->SetCurrentCell(Text))
            return TVerdict::Gone;
        const std::string Validated = Changed ? Text : FHost->CurrentCell();
        bool Accepted = false;
        if (!FHost->ValidateEdit(Validated, Accepted))
            return TVerdict::Gone;
        if (!Accepted)
            return TVerdict::Refused;
        // With AlwaysValidate the owner's handler may have changed even an untouched value.
        return Changed || FHost->CurrentCell() != Validated ? TVerdict::Accepted : TVerdict::Kept;
    }

    // The ellipsis was pressed: the owner's OnEllipsClick may change the text, which is then
    // shown all selected. False when the owner freed the grid.
    [[nodiscard]] bool TakeEllipsisText()
    {
        const plat::TControlRef<> Alive(this);
        std::string Value = this->GetText();
        if (!FHost->FireEllipsClick(FHost->ToReal(FHost->CurrentCol()), FHost->CurrentRow(), Value))
            return false;
        this->SetText(Value);
        if (!Alive)
            return false;
        this->SelectAll();
        this->Invalidate();
        return true;
    }

    // The editor hides and the grid takes the focus; false when the value was refused (below).
    [[nodiscard]] bool LeaveToGrid() { return CloseValidated() && FHost->TakeGridFocus(); }
    // Escape: the value taken back, the editor hides and the grid takes the focus.
    [[nodiscard]] bool CancelToGrid()
    {
        FHost->CancelEdit();
        return LeaveToGrid();
    }
    // The editor hides, its value validated on the way. A refused value keeps the edit on its
    // cell, the editor open there again with the focus; false then, and when the grid went.
    [[nodiscard]] bool CloseValidated()
    {
        const unsigned Refusals = FHost->RefusedValues();
        if (!FHost->CloseInplaceEdit())
            return false;
        if (FHost->RefusedValues() == Refusals)
            return true;
        if (!FHost->EditMode() && FocusGridWithoutAlwaysEdit())
            (void)FHost->ReopenEditor();
        return false;
    }
    // Hide, focus, and Tab's walk to the next cell.
    [[nodiscard]] bool TabToNextCell(plat::TShiftState Shift)
    {
        return LeaveToGrid() && FHost->TabNavigation(Shift.Contains(plat::ssShift));
    }
    // Hide, focus, and Enter's advance to the next cell.
    [[nodiscard]] bool AdvanceFromCell()
    {
        return LeaveToGrid() && FHost->AdvanceToNextCell(FHost->CurrentCol(), FHost->CurrentRow(), true,
                                                         false, true, true, false);
    }

    // The grid takes the focus without opening an editor on its arrival.
    [[nodiscard]] bool FocusGridWithoutAlwaysEdit()
    {
        return WithSwitched([this](bool Value) { FHost->SetAlwaysEdit(Value); }, FHost->Navigation().GetAlwaysEdit(),
                            false, [this] { return FHost->TakeGridFocus(); });
    }

    // Runs Step with a grid setting switched to Value; the setting comes back afterwards, also when
    // an owner's handler raises, unless the step freed the editor (and its grid with it).
    template <typename T, typename TSet, typename TStep>
    [[nodiscard]] bool WithSwitched(TSet Set, T Previous, T Value, TStep Step)
    {
        const plat::TControlRef<> Alive(this);
        Set(Value);
        const TOnExit Restore([&] {
            if (Alive)
                Set(Previous);
        });
        return Step();
    }

private:
    // Also true when the questions freed the editor: nothing of it may run on.
    bool LeavesTab(const plat::TMessage& Message)
    {
        if (plat::GetKeyState(plat::VK_CONTROL) < 0 || plat::GetKeyState(plat::VK_MENU) < 0)
            return false;
        const plat::TControlRef<> Alive(this);
        const bool Claimed = this->Perform(plat::CM_WANTSPECIALKEY, plat::VK_TAB, Message.LParam) != 0 ||
                             (Alive && (static_cast<unsigned>(this->Perform(plat::WM_GETDLGCODE)) & plat::DLGC_WANTTAB) != 0);
        return !Alive || !Claimed;
    }

    TCellEditorHost* FHost = nullptr;
};

}  // namespace skelda::grid
