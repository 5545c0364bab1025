/*
 * Binds the spin edit to the grid as a cell editor. Key down sends keys three ways: the paging
 * keys step the value in SpinKey, the grid keys write and validate the value through the editor
 * base before the grid moves on, and the rest go to the spin edit. The button clicks and the
 * paging keys tell the owner after the value has changed. Each path that may fire owner events
 * checks Alive before it goes on, since a handler may free the editor.
 */
#include "grid/editing/celleditors/TGridSpin.h"

#include "platform/core/Utf8.h"
#include "platform/system/Conversions.h"

namespace skelda::grid {

TGridSpin::TGridSpin(plat::TComponent* AOwner) : TCellEditor<TVeeSpinEdit>(AOwner)
{
    // The default limits are 0 to 100, with a step of 1.
    SetMaxValue(100);
    SetMinValue(0);
    SetIncrement(1);
}

void TGridSpin::ReCreate()
{
    if (HandleAllocated())
        RecreateWnd();
}

bool TGridSpin::TellStep(bool Up)
{
    TCellEditorHost& Grid = Host();
    // Each spin type calls its own owner event with its own kind of value; sptTime leaves the
    // switch and reaches the time event, as any other value would.
    switch (GetSpinType()) {
    case sptNormal:
        return Grid.FireSpinClick(Grid.ToReal(Grid.CurrentCol()), Grid.CurrentRow(), GetValue(), Up);
    case sptFloat:
        return Grid.FireFloatSpinClick(Grid.ToReal(Grid.CurrentCol()), Grid.CurrentRow(),
                                       GetFloatValue(), Up);
    case sptDate:
        return Grid.FireDateSpinClick(Grid.ToReal(Grid.CurrentCol()), Grid.CurrentRow(), GetDateValue(),
                                      Up);
    case sptTime:
        break;
    }
    return Grid.FireTimeSpinClick(Grid.ToReal(Grid.CurrentCol()), Grid.CurrentRow(), GetTimeValue(),
                                  Up);
}

void TGridSpin::UpClick(plat::TObject* Sender)
{
    const plat::TControlRef<> Alive(this);
    // The base step runs first, so the event reports the value after it.
    TVeeSpinEdit::UpClick(Sender);
    if (Alive && GetHost())
        (void)TellStep(true);
}

void TGridSpin::DownClick(plat::TObject* Sender)
{
    const plat::TControlRef<> Alive(this);
    TVeeSpinEdit::DownClick(Sender);
    if (Alive && GetHost())
        (void)TellStep(false);
}

void TGridSpin::SpinKey(unsigned Key)
{
    // Page Up and Home count as upward steps, Page Down and End as downward ones.
    const bool Up = Key == plat::VK_PRIOR || Key == plat::VK_HOME;
    // A new value reaches the owner's OnEditChange, which may free the grid.
    const plat::TControlRef<> Alive(this);
    if (GetSpinType() == sptNormal) {
        const int Value = GetValue();
        int Stepped = Value;
        // A step happens only while it stays within the limits: with the value 99, an increment of
        // 5 and a maximum of 100, Page Up leaves 99; End and Home jump straight to a limit.
        if (Key == plat::VK_PRIOR && Value + GetIncrement() <= GetMaxValue())
            Stepped = Value + GetIncrement();
        else if (Key == plat::VK_NEXT && Value - GetIncrement() >= GetMinValue())
            Stepped = Value - GetIncrement();
        else if (Key == plat::VK_END)
            Stepped = GetMinValue();
        else if (Key == plat::VK_HOME)
            Stepped = GetMaxValue();
        // Written here rather than through SetValue, which goes on with the control after the
        // change it reports.
        SetText(plat::IntToStr(Stepped));
        if (Alive && !GetEditorEnabled())
            SelectAll();
    } else if (GetSpinType() == sptFloat) {
        const double Value = GetFloatValue();
        if (Key == plat::VK_PRIOR && Value + GetIncrementFloat() <= GetMaxFloatValue())
            SetFloatValue(Value + GetIncrementFloat());
        else if (Key == plat::VK_NEXT && Value - GetIncrementFloat() >= GetMinFloatValue())
            SetFloatValue(Value - GetIncrementFloat());
        else if (Key == plat::VK_END)
            SetFloatValue(GetMinFloatValue());
        else if (Key == plat::VK_HOME)
            SetFloatValue(GetMaxFloatValue());
    }
    // Every spin type reports the key through OnSpinClick with GetValue().
    if (Alive)
        (void)Host().FireSpinClick(Host().ToReal(Host().CurrentCol()), Host().CurrentRow(), GetValue(), Up);
}

void TGridSpin::KeyDown(unsigned& Key, plat::TShiftState Shift)
{
    if (!GetHost()) {
        TVeeSpinEdit::KeyDown(Key, Shift);
        return;
    }
    switch (Key) {
    case plat::VK_PRIOR:
    case plat::VK_NEXT:
    case plat::VK_END:
    case plat::VK_HOME: {
        // The key is copied and then zeroed, so the base control does not handle it as well.
        const unsigned Spin = Key;
        Key = 0;
        SpinKey(Spin);
        return;
    }
    case plat::VK_TAB:
    case plat::VK_RETURN:
    case plat::VK_ESCAPE:
    case plat::VK_UP:
    case plat::VK_DOWN:
        break;
    default:
        TVeeSpinEdit::KeyDown(Key, Shift);
        return;
    }
    // A text set here reaches the owner's OnEditChange, which may free the grid.
    const plat::TControlRef<> Alive(this);
    // Escape puts the first value back; the other grid keys write and validate the value.
    if (Key == plat::VK_ESCAPE) {
        SetText(Host().OriginalCellValue());
        if (!Alive)
            return;
    } else {
        const TVerdict Verdict = WriteAndValidate(GetText());
        if (Verdict == TVerdict::Gone) {
            Key = 0;
            return;
        }
        // The text shows the cell's content after the write.
        SetText(Host().CurrentCell());
        if (!Alive)
            return;
        if (Verdict == TVerdict::Refused) {
            Key = 0;
            // A refused value keeps the editor open, with the caret at the end of the text.
            SetSelStart(plat::Utf8Length(GetText()));
            return;
        }
        if (Key == plat::VK_TAB && Host().Options().Contains(plat::goTabs)) {
            Key = 0;
            (void)TabToNextCell(Shift);
            return;
        }
        if (Key == plat::VK_RETURN && Host().Navigation().GetAdvanceOnEnter()) {
            Key = 0;
            (void)AdvanceFromCell();
            return;
        }
    }
    if (!Host().DoneInplaceEdit(Key, Shift))
        return;
    Key = 0;
    TVeeSpinEdit::KeyDown(Key, Shift);
}

void TGridSpin::KeyPress(char32_t& Key)
{
    // Escape would beep as a character the spin edit does not take.
    if (GetHost() && Key == U'\x1B') {
        Key = 0;
        return;
    }
    TVeeSpinEdit::KeyPress(Key);
}

void TGridSpin::DoExit()
{
    ExitToGrid();
}

void TGridSpin::Change()
{
    ReportChange();
}

void TGridSpin::Dispatch(plat::TMessage& Message)
{
    if (!GetHost()) {
        TVeeSpinEdit::Dispatch(Message);
        return;
    }
    switch (Message.Msg) {
    case plat::CM_WANTSPECIALKEY:
        // Tab is claimed only with goTabs, where the button editor asks WantTab.
        ClaimSpecialKeys(Message, Host().Options().Contains(plat::goTabs));
        return;
    case plat::WM_CHAR:
        // The Tab and Enter characters are dropped; their keys were handled on key down.
        if (Message.WParam == U'\t' || Message.WParam == U'\r')
            return;
        break;
    case plat::WM_KEYDOWN:
        // The paging keys and the arrows are the editor's own here, not the spin edit's steps.
        switch (Message.WParam) {
        case plat::VK_PRIOR:
        case plat::VK_NEXT:
        case plat::VK_UP:
        case plat::VK_DOWN:
            plat::TCustomMaskEdit::Dispatch(Message);
            return;
        default:
            break;
        }
        break;
    default:
        break;
    }
    TVeeSpinEdit::Dispatch(Message);
}

}  // namespace skelda::grid
