#pragma once

#include "grid/editing/celleditors/TCellEditor.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/standard/TCustomEdit.h"

#include <string>

namespace skelda::grid {

// What the grid's drop-down editors share over their drop-down kind: the grid's keys handed
// back to it before the drop-down acts on them, Enter, Up and Down (and a claimed Tab) after
// validation, Escape putting the cell's value back, the owner's OnKeyPress before the
// drop-down's own, the caret under the mouse when a click opened the editor, and the wheel kept
// from the grid beneath.
//
// The grid's keys are Tab, Enter and Escape, and with the popup closed Page Up, Page Down, Up and
// Down too: those leave the cell (Up and Down to the row above or below). With the popup open
// the navigation keys move in the popup, as they would in an open list. End, Alt+Up and Alt+Down
// and every other key stay with the drop-down. A member may hand back a different set of keys
// (IsGridKey) and validate on fewer of them (ValidatesKey).
//
// The value a member stands for in the cell is CellValue; ShowCellValue puts a cell's value
// into the control. Both are the edit's text unless the member says otherwise (the memo's
// lines, the image picker's image).
template <typename TKind>
class TDropDownCellEditor : public TCellEditor<TKind> {
public:
    explicit TDropDownCellEditor(plat::TComponent* AOwner) : TCellEditor<TKind>(AOwner) {}

    // Cleared at every key-down.
    bool GetForced() const { return FForced; }
    void SetForced(bool Value) { FForced = Value; }
    // Off after Backspace or Delete, on after any other key.
    bool GetWorkMode() const { return FWorkMode; }
    void SetWorkMode(bool Value) { FWorkMode = Value; }

    virtual std::string CellValue() { return this->GetText(); }
    virtual void ShowCellValue(const std::string& Value) { this->SetText(Value); }

    void Dispatch(plat::TMessage& Message) override
    {
        if (!this->GetHost()) {
            TKind::Dispatch(Message);
            return;
        }
        switch (Message.Msg) {
        case plat::CM_WANTSPECIALKEY:
            ClaimKeys(Message);
            return;
        case plat::WM_KEYDOWN:
            if (HandOverGridKey(Message))
                return;
            break;
        case plat::WM_SETFOCUS:
            if (CaretFollowsClick()) {
                const plat::TControlRef<> Alive(this);
                TKind::Dispatch(Message);
                if (Alive && this->Host().StartedByClick())
                    CaretUnderMouse();
                return;
            }
            break;
        default:
            break;
        }
        TKind::Dispatch(Message);
    }

protected:
    // Over a cell the wheel is the editor's alone: passed on, it would scroll the grid or move
    // its current cell, closing the editor and writing its value behind the user's back.
    [[nodiscard]] bool DoMouseWheel(plat::TShiftState Shift, int WheelDelta, plat::TPoint MousePos) override
    {
        const bool Handled = TKind::DoMouseWheel(Shift, WheelDelta, MousePos);
        return this->GetHost() ? true : Handled;
    }
    // Besides Tab (when the grid wants it) the member claims Enter and Escape from the dialog
    // manager.
    virtual bool ClaimsEnterAndEscape() const { return false; }
    // A click that opened the editor leaves the caret under the mouse.
    virtual bool CaretFollowsClick() const { return false; }
    // Enter is about to validate the value; false when the control went with the grid.
    [[nodiscard]] virtual bool BeforeEnter() { return true; }
    // Escape: the control shows the cell's value as it was.
    virtual void RestoreCellValue() { ShowCellValue(this->Host().CurrentCell()); }
    // The keys that go back to the grid; Dropped: the popup is open.
    virtual bool IsGridKey(unsigned Key, plat::TShiftState Shift, bool Dropped) const
    {
        switch (Key) {
        case plat::VK_TAB:
        case plat::VK_RETURN:
        case plat::VK_ESCAPE:
            return true;
        case plat::VK_PRIOR:
        case plat::VK_NEXT:
            return !Dropped;
        case plat::VK_UP:
        case plat::VK_DOWN:
            // Alt with either opens or closes the popup.
            return !Dropped && !Shift.Contains(plat::ssAlt);
        default:
            return false;
        }
    }
    // The grid keys among Enter, Up and Down that put the value into the cell and validate it
    // before the edit ends.
    virtual bool ValidatesKey(unsigned Key) const
    {
        return Key == plat::VK_RETURN || Key == plat::VK_UP || Key == plat::VK_DOWN;
    }

    void DoExit() override { this->ExitToGrid(); }
    void Change() override
    {
        // Filling the editor before it shows, and the popup closing behind it after the commit,
        // are no edits of the cell.
        if (this->GetHost() && !this->GetVisible()) {
            TKind::Change();
            return;
        }
        this->ReportChange();
    }

    void KeyPress(char32_t& Key) override
    {
        if (!this->GetHost()) {
            TKind::KeyPress(Key);
            return;
        }
        if (!this->Host().KeyPressEvent(this, Key))
            return;
        // The drop-down would beep at them or take them as text.
        if (Key == U'\x1B' || Key == U'\r' || Key == U'\t')
            Key = 0;
        TKind::KeyPress(Key);
    }

private:
    // CM_WANTSPECIALKEY: the drop-down's own answer, then the member's claims.
    void ClaimKeys(plat::TMessage& Message)
    {
        // The drop-down's answer may consume the key's code.
        const unsigned Key = plat::TWMKey(Message).CharCode();
        TKind::Dispatch(Message);
        if ((Key == plat::VK_TAB && this->Host().WantTab()) ||
            ((Key == plat::VK_RETURN || Key == plat::VK_ESCAPE) && ClaimsEnterAndEscape()))
            Message.Result = 1;
    }

    // A key reaches the editor (from the popup too, which hands the edit the keys it does not
    // take): a grid key goes to the grid before the drop-down sees it, so that the drop-down does
    // not act on it first. True when the key was handled here.
    [[nodiscard]] bool HandOverGridKey(plat::TMessage& Message)
    {
        unsigned Key = plat::TWMKey(Message).CharCode();
        plat::TShiftState Shift = plat::KeyDataToShiftState(plat::TWMKey(Message).KeyData());
        // A key the popup hands over carries no key data.
        if (plat::GetKeyState(plat::VK_MENU) < 0)
            Shift.Include(plat::ssAlt);
        FForced = false;
        FWorkMode = Key != plat::VK_BACK && Key != plat::VK_DELETE;
        const bool Dropped = this->GetDroppedDown();
        if (!IsGridKey(Key, Shift, Dropped))
            return false;
        // Swallowed, so that no character of the key follows.
        plat::TWMKey(Message).SetCharCode(0);
        Message.Result = 0;
        if (Key == plat::VK_ESCAPE) {
            const plat::TControlRef<> Alive(this);
            RestoreCellValue();
            if (Alive)
                (void)this->CancelToGrid();
            return true;
        }
        if (Key == plat::VK_RETURN && !BeforeEnter())
            return true;
        if (ValidatesKey(Key) && !SettleValue(false))
            return true;
        const bool TabOut = Key == plat::VK_TAB && this->Host().WantTab();
        if (TabOut) {
            if (!SettleValue(true))
                return true;
            if (this->Host().Options().Contains(plat::goTabs)) {
                (void)this->TabToNextCell(Shift);
                return true;
            }
        }
        // The popup goes with the editor.
        if (Dropped && !this->CloseValidated())
            return true;
        const unsigned Done = Key;
        if (!this->Host().DoneInplaceEdit(Key, Shift))
            return true;
        const TNavigation& Navigation = this->Host().Navigation();
        if (Done == plat::VK_RETURN && Navigation.GetAdvanceOnEnter() && Navigation.GetAdvanceAutoEdit() &&
            !this->Host().ReopenEditor())
            return true;
        // After the edit ended, the grid takes the Tab, which leaves it.
        if (TabOut)
            (void)this->Host().PassKeyToGrid(plat::VK_TAB);
        return true;
    }

    // Enter, Up, Down or a claimed Tab: the value into the cell and validated. False when the key
    // ends here: refused (the settled value shown again, all of it selected or, after Tab, the
    // caret at its end) or with the grid gone.
    [[nodiscard]] bool SettleValue(bool CaretToEnd)
    {
        const plat::TControlRef<> Alive(this);
        const auto Verdict = this->WriteAndValidate(CellValue());
        if (Verdict == TCellEditor<TKind>::TVerdict::Gone || !Alive)
            return false;
        if (Verdict == TCellEditor<TKind>::TVerdict::Refused) {
            ShowCellValue(this->Host().NewCellText());
            if (!Alive)
                return false;
            this->SelectAll();
            if (CaretToEnd)
                this->SetSelStart(this->GetSelStart() + this->GetSelLength());
            this->Invalidate();
            return false;
        }
        ShowCellValue(this->Host().CurrentCell());
        return static_cast<bool>(Alive);
    }

    void CaretUnderMouse()
    {
        const plat::TPoint At = this->ScreenToClient(plat::GetCursorPos());
        const plat::LRESULT Found = this->Perform(plat::EM_CHARFROMPOS, 0, plat::PointToLParam(At));
        this->SetSelStart(static_cast<int>(Found & 0xFFFF));
        this->Host().ClearStartedByClick();
    }

    bool FForced = false;
    bool FWorkMode = true;
};

}  // namespace skelda::grid
