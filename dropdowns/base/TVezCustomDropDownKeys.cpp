/*
 * Handles the drop-down edit's keys, typed characters, focus changes, mouse clicks and change
 * notices. Dispatch sends each message to its handler, and most handlers call the base edit's
 * Dispatch before or after their own work. Because that call, or an event it fires, can destroy
 * the control, a TControlRef is checked before any member is touched again. Typed characters end
 * in TypeChar and ReplaceSelection, and KeepSelectionInValue keeps the selection between the
 * prefix and the suffix. WMKeyDown opens and closes the popup, and it sets FAltToggled while the
 * base runs so that KeyDown does not toggle the popup a second time.
 */
#include "dropdowns/base/TVezCustomDropDown.h"

#include "dropdowns/base/DropDownNumberTexts.h"
#include "dropdowns/base/TDropDownEditButton.h"
#include "dropdowns/base/TDropDownForm.h"
#include "platform/controls/core/ControlCanvas.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/MessageDelivery.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/PaintContext.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/standard/TLabel.h"
#include "platform/core/Utf8.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TCanvasBackend.h"
#include "platform/graphics/TFont.h"

#include <algorithm>

namespace skelda::dropdowns {

namespace {

bool KeyHeld(unsigned VirtualKey)
{
    // A negative state means the sign (high) bit is set, which marks a key that is down right now.
    return plat::GetKeyState(VirtualKey) < 0;
}

// Reads the modifiers from the live keyboard, not from the message, so keys that were posted or
// performed see the real Shift, Ctrl and Alt (VK_MENU).
plat::TShiftState CurrentShift()
{
    plat::TShiftState shift;
    if (KeyHeld(plat::VK_SHIFT))
        shift.Include(plat::ssShift);
    if (KeyHeld(plat::VK_CONTROL))
        shift.Include(plat::ssCtrl);
    if (KeyHeld(plat::VK_MENU))
        shift.Include(plat::ssAlt);
    return shift;
}

// Posting a key-down and key-up pair gives the target a complete keystroke, delivered after the
// current message has finished.
void PostKeyPair(plat::TControl* Target, unsigned Key)
{
    plat::PostMessage(Target, plat::WM_KEYDOWN, Key, 0);
    plat::PostMessage(Target, plat::WM_KEYUP, Key, 0);
}

// Zeroing WParam clears the key code, so the base handler and any caller reading the message
// afterwards see no key.
void Consume(plat::TMessage& Message)
{
    Message.WParam = 0;
    Message.Result = 0;
}

}  // namespace

void TVezCustomDropDown::Dispatch(plat::TMessage& Message)
{
    // Watches this control so that, after the base Dispatch has fired events that might free it,
    // the branches below can test alive before touching members.
    const plat::TControlRef<> alive(this);
    switch (Message.Msg) {
    case plat::WM_KEYDOWN:
        WMKeyDown(Message);
        return;
    case plat::WM_CHAR:
        WMChar(Message);
        return;
    case plat::CM_WANTSPECIALKEY:
        CMWantSpecialKey(Message);
        return;
    case plat::WM_SETFOCUS:
        WMSetFocus(Message);
        return;
    case plat::WM_KILLFOCUS:
        WMKillFocus(Message);
        return;
    case plat::WM_LBUTTONDOWN:
        WMLButtonDown(Message);
        return;
    case plat::WM_LBUTTONUP:
        WMLButtonUp(Message);
        return;
    case plat::WM_COPY:
        WMCopy(Message);
        return;
    case plat::WM_CUT:
        WMCut(Message);
        return;
    case plat::WM_PASTE:
        WMPaste(Message);
        return;
    case plat::CN_COMMAND:
        CNCommand(Message);
        return;
    case plat::WM_SIZE:
        // The base applies the new size first, so ResizeEdit lays out the inner edit for that
        // size.
        plat::TCustomMaskEdit::Dispatch(Message);
        if (alive)
            ResizeEdit();
        return;
    case plat::WM_NCPAINT: {
        plat::TCustomMaskEdit::Dispatch(Message);
        const plat::TPaintContext* context = plat::TWMPaint(Message).Context();
        // The border is painted over the frame only when the paint context has a painter and
        // WantsBorder says a border is wanted.
        if (alive && context && context->Painter && WantsBorder()) {
            plat::TCanvas canvas(plat::MakeContextCanvasBackend(*context));
            DrawBorder(canvas);
        }
        return;
    }
    case plat::CM_ENTER:
        // A focus that arrives with the left button held is a click, and that click places the
        // caret instead of selecting everything.
        if (GetAutoSelect() && !KeyHeld(plat::VK_LBUTTON))
            SelectAll();
        plat::TCustomMaskEdit::Dispatch(Message);
        if (alive)
            DrawBorders();
        return;
    case plat::CM_EXIT:
        plat::TCustomMaskEdit::Dispatch(Message);
        if (alive)
            DrawBorders();
        return;
    case plat::CM_MOUSEENTER:
    case plat::CM_MOUSELEAVE: {
        plat::TCustomMaskEdit::Dispatch(Message);
        const bool inside = Message.Msg == plat::CM_MOUSEENTER;
        // Only an enter or leave of this control itself (Control() is null) that flips
        // FMouseInControl redraws; a repeat of the same state is ignored.
        if (alive && GetEnabled() && plat::TCMMouseEnterLeave(Message).Control() == nullptr && inside != FMouseInControl) {
            FMouseInControl = inside;
            DrawBorders();
        }
        return;
    }
    case plat::CM_ENABLEDCHANGED:
        plat::TCustomMaskEdit::Dispatch(Message);
        if (alive && FButton)
            FButton->SetEnabled(GetEnabled());
        return;
    case plat::CM_FONTCHANGED:
        plat::TCustomMaskEdit::Dispatch(Message);
        if (alive && HandleAllocated())
            SetEditRect();
        return;
    case plat::CM_PARENTFONTCHANGED:
        plat::TCustomMaskEdit::Dispatch(Message);
        if (alive && FLabel) {
            if (GetParentFont())
                FLabel->Font().Assign(Font());
            UpdateLabel();
        }
        return;
    case plat::CM_VISIBLECHANGED:
        plat::TCustomMaskEdit::Dispatch(Message);
        // A label with no caption stays as it is and does not follow the edit's visibility.
        if (alive && FLabel && !FLabel->GetCaption().empty())
            FLabel->SetVisible(GetVisible());
        return;
    default:
        break;
    }
    plat::TCustomMaskEdit::Dispatch(Message);
}

void TVezCustomDropDown::WndProc(plat::TMessage& Message)
{
    const plat::TControlRef<> alive(this);
    // The base runs first, so the button is only invalidated after the read-only state has really
    // changed.
    plat::TCustomMaskEdit::WndProc(Message);
    // The drop button looks different on a read-only edit.
    if (alive && Message.Msg == plat::EM_SETREADONLY && FButton)
        FButton->Invalidate();
}

void TVezCustomDropDown::DefaultHandler(plat::TMessage& Message)
{
    // A character the filters let through is typed here and now, not later by the native field,
    // so that the rules that follow it (regrouping, mixed case, the change of an emptied value)
    // see its result, whichever way the character came.
    if (Message.Msg == plat::WM_CHAR) {
        const auto ch = static_cast<char32_t>(Message.WParam);
        // Backspace and every printable character are typed here; DEL (127) and the other control
        // characters go to the base handler.
        if (ch == U'\b' || (ch >= 32 && ch != 127)) {
            TypeChar(ch);
            return;
        }
    }
    plat::TCustomMaskEdit::DefaultHandler(Message);
}

void TVezCustomDropDown::TypeChar(char32_t Ch)
{
    // A read-only edit drops the character silently; the message still counts as handled because
    // DefaultHandler returns.
    if (GetReadOnly())
        return;
    KeepSelectionInValue();
    if (Ch == U'\b') {
        if (GetSelLength() == 0) {
            const int caret = GetSelStart();
            // With prefix "$ " (length 2) and the caret at 2, a backspace would eat the prefix, so
            // it does nothing.
            if (caret <= PrefixLength())
                return;
            SetSelStart(caret - 1);
            SetSelLength(1);
        }
        ReplaceSelection("");
        return;
    }
    // When Room() is zero or less the character is dropped. Otherwise it is cased by ApplyCharCase
    // and encoded as UTF-8 to replace the selection.
    if (Room() <= 0)
        return;
    ReplaceSelection(plat::CodePointToUtf8(ApplyCharCase(Ch)));
}

void TVezCustomDropDown::KeepSelectionInValue()
{
    // Without a prefix or suffix the whole text is value, so no clamping is needed.
    if (FPrefix.empty() && FSuffix.empty())
        return;
    const int first = PrefixLength();
    const int last = first + ValueLength();
    const int start = GetSelStart();
    const int end = start + GetSelLength();
    // With prefix "$", value "12" and suffix " USD", first is 1 and last is 3. A selection from 0
    // of length 7 becomes start 1, length 2.
    const int newStart = std::clamp(start, first, last);
    const int newEnd = std::clamp(end, first, last);
    if (newStart == start && newEnd == end)
        return;
    SetSelStart(newStart);
    SetSelLength(newEnd - newStart);
}

// --- key-down ---

void TVezCustomDropDown::WMKeyDown(plat::TMessage& Message)
{
    // At design time the key is not passed on at all.
    if (ComponentState().Contains(plat::csDesigning))
        return;
    const plat::TControlRef<> alive(this);
    const unsigned key = plat::TWMKey(Message).CharCode();
    const plat::TShiftState shift = CurrentShift();
    bool altToggled = false;
    // Alt+Up and Alt+Down toggle the popup before the base sees the key. altToggled then tells
    // KeyDown, which the base calls, that this has already been done.
    if (shift.Contains(plat::ssAlt) && (key == plat::VK_UP || key == plat::VK_DOWN)) {
        if (FDroppedDown)
            DoHideDropDown(false);
        else
            DoShowDropDown();
        if (!alive)
            return;
        altToggled = true;
    }
    // FAltToggled is set only while the base Dispatch runs, and it is cleared only if the control
    // still exists.
    const auto inherited = [&] {
        FAltToggled = altToggled;
        plat::TCustomMaskEdit::Dispatch(Message);
        if (alive)
            FAltToggled = false;
    };
    // The popup form's visibility decides the toggle here, not FDroppedDown.
    const auto togglePopup = [&] {
        if (FDropDownForm && FDropDownForm->GetVisible())
            DoHideDropDown(false);
        else
            DoShowDropDown();
    };

    // With the editor disabled the text cannot change by keys. Return closes and keeps the value,
    // Escape closes and cancels, F4 toggles the popup, and only Return and Escape go on to the
    // base.
    if (!FEditorEnabled) {
        if (!GetEnabled()) {
            inherited();
            return;
        }
        if (!GetReadOnly()) {
            if (key == plat::VK_RETURN)
                DoHideDropDown(false);
            else if (key == plat::VK_ESCAPE)
                DoHideDropDown(true);
            else if (key == plat::VK_F4)
                togglePopup();
            if (!alive)
                return;
        }
        if (key == plat::VK_RETURN || key == plat::VK_ESCAPE)
            inherited();
        else
            Consume(Message);
        return;
    }

    // Ctrl+Tab and Ctrl+Return go straight to the base, skipping the caret rules and the popup
    // keys.
    if (shift.Contains(plat::ssCtrl) && (key == plat::VK_TAB || key == plat::VK_RETURN)) {
        inherited();
        return;
    }
    // The message is rewritten to Tab, and a real Tab key-down is posted when the control is
    // visible so the focus moves on. key keeps VK_RETURN, so the popup still closes below.
    if (key == plat::VK_RETURN && FReturnIsTab) {
        plat::TWMKey(Message).SetCharCode(plat::VK_TAB);
        if (GetVisible())
            plat::PostMessage(this, plat::WM_KEYDOWN, plat::VK_TAB, 0);
    }
    if (ConsumedByCaretRules(plat::TWMKey(Message).CharCode(), shift)) {
        Consume(Message);
        return;
    }
    // The raw text from before lets the code see whether the native field has already done a
    // deletion.
    const std::string before = RawText();
    inherited();
    if (!alive)
        return;
    const unsigned after = plat::TWMKey(Message).CharCode();
    if (after == plat::VK_DELETE && FEditType == etMoney && shift.Empty()) {
        // The deletion is done now (when the native field has not done it yet), so that the
        // groups can follow it.
        if (RawText() == before && !GetReadOnly()) {
            KeepSelectionInValue();
            if (GetSelLength() == 0)
                SetSelLength(1);
            ReplaceSelection("");
            Consume(Message);
        }
        FormatMoneyText();
    }
    // A caret that the base left inside the prefix is pulled back into the value.
    if (!FPrefix.empty() && GetSelStart() < PrefixLength())
        KeepSelectionInValue();
    // The popup keys act after the base, using the key as it was pressed, not as rewritten.
    if (key == plat::VK_RETURN)
        DoHideDropDown(false);
    else if (key == plat::VK_ESCAPE)
        DoHideDropDown(true);
    else if (key == plat::VK_F4 && !shift.Contains(plat::ssAlt))
        togglePopup();
}

// Returns true when the key must not reach the native field. End and Home are done here by moving
// the selection to the value's bounds, and Right, Left, Backspace and Delete are refused at those
// bounds.
bool TVezCustomDropDown::ConsumedByCaretRules(unsigned Key, plat::TShiftState Shift)
{
    const int prefixEnd = PrefixLength();
    const int valueEnd = prefixEnd + ValueLength();
    const int caret = GetSelStart();
    const int selLength = GetSelLength();
    const int selEnd = caret + selLength;
    switch (Key) {
    case plat::VK_RIGHT:
        // With a suffix, Right stops where the selection reaches the value's end. The same rule
        // applies to Left at the prefix end.
        return !FSuffix.empty() && selEnd >= valueEnd;
    case plat::VK_LEFT:
        return !FPrefix.empty() && selEnd <= prefixEnd;
    case plat::VK_END:
        if (FSuffix.empty())
            return false;
        if (Shift.Contains(plat::ssShift)) {
            SetSelStart(caret);
            // Shift+End selects from the caret to the value's end, never into the suffix.
            SetSelLength(valueEnd - caret);
        } else {
            SetSelStart(valueEnd);
        }
        return true;
    case plat::VK_HOME:
        if (FPrefix.empty())
            return false;
        SetSelStart(prefixEnd);
        if (Shift.Contains(plat::ssShift))
            SetSelLength(valueEnd - prefixEnd);
        return true;
    case plat::VK_BACK:
        // One past the prefix the first value character goes; only the prefix itself is kept.
        if (!FPrefix.empty() && caret <= prefixEnd && selLength == 0)
            return true;
        // A backspace that the native field will carry out marks the value modified.
        SetIsModified(true);
        return false;
    case plat::VK_DELETE: {
        if (!FSuffix.empty() && selEnd >= valueEnd && selLength == 0)
            return true;
        if (caret < prefixEnd)
            return false;
        // A deletion is tried on a copy of the text first. Its offset is counted from the caret
        // less the prefix length, and it is refused when the integer digits of the result, as
        // IntegerDigitsEnd counts them less one, would pass FLengthLimit.
        if (FLengthLimit > 0) {
            const std::u32string value = plat::Utf8ToCodePoints(GetText());
            const int from = caret - prefixEnd;
            const int count = selLength > 0 ? selLength : 1;
            std::u32string rest = value;
            if (from < static_cast<int>(rest.size()))
                rest.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(count));
            if (IntegerDigitsEnd(plat::CodePointsToUtf8(rest)) - 1 > FLengthLimit)
                return true;
        }
        SetIsModified(true);
        return false;
    }
    default:
        return false;
    }
}

void TVezCustomDropDown::KeyDown(unsigned& Key, plat::TShiftState Shift)
{
    const plat::TControlRef<> alive(this);
    plat::TCustomMaskEdit::KeyDown(Key, Shift);
    // A toggle already done by WMKeyDown for this key is not repeated; the other paths that reach
    // KeyDown get the Alt+Up and Alt+Down toggle here.
    if (!alive || FAltToggled)
        return;
    if (Shift.Contains(plat::ssAlt) && (Key == plat::VK_UP || Key == plat::VK_DOWN)) {
        if (FDroppedDown)
            DoHideDropDown(false);
        else
            DoShowDropDown();
    }
}

void TVezCustomDropDown::KeyPress(char32_t& Key)
{
    plat::TCustomMaskEdit::KeyPress(Key);
    // Return is zeroed after the base's KeyPress, so it is never typed into the edit.
    if (Key == U'\r')
        Key = 0;
}

// --- characters ---

void TVezCustomDropDown::WMChar(plat::TMessage& Message)
{
    // With the editor disabled every character is swallowed, and the base never sees it.
    if (!FEditorEnabled)
        return;
    const char32_t ch = static_cast<char32_t>(Message.WParam);
    const bool ctrl = KeyHeld(plat::VK_CONTROL);
    plat::TCustomForm* form = plat::GetParentForm(this);
    const bool preview = form && form->GetKeyPreview();
    // Ctrl+Return and Ctrl+line-feed are claimed with Result 1 and go nowhere else.
    if ((ch == U'\r' || ch == U'\n') && ctrl) {
        Message.Result = 1;
        return;
    }
    // OnKeyPress is called directly, and the Return is then consumed. Without default handling the
    // parent gets a posted Return key-down, followed by a key-up unless the form previews keys, in
    // which case the base gets the consumed message.
    if (ch == U'\r') {
        char32_t key = U'\r';
        if (OnKeyPress)
            OnKeyPress(this, key);
        Consume(Message);
        const bool postToParent = !FDefaultHandling && GetParent();
        if (postToParent)
            plat::PostMessage(GetParent(), plat::WM_KEYDOWN, plat::VK_RETURN, 0);
        if (preview)
            plat::TCustomMaskEdit::Dispatch(Message);
        else if (postToParent)
            plat::PostMessage(GetParent(), plat::WM_KEYUP, plat::VK_RETURN, 0);
        return;
    }
    // Without default handling, Escape is sent on to the parent as a posted keystroke, or through
    // the base when the form previews keys.
    if (ch == U'\x1B' && !FDefaultHandling && GetParent()) {
        if (preview) {
            plat::TCustomMaskEdit::Dispatch(Message);
            return;
        }
        PostKeyPair(GetParent(), plat::VK_ESCAPE);
    }
    if (ch == U'\x1B' && !FCanUndo) {
        plat::TCustomMaskEdit::Dispatch(Message);
        return;
    }
    // Codes 3, 22 and 24 are Ctrl+C, Ctrl+V and Ctrl+X, and they go to the base for its clipboard
    // handling.
    if (ch == 3 || ch == 22 || ch == 24) {
        plat::TCustomMaskEdit::Dispatch(Message);
        return;
    }
    FilterChar(Message);
}

void TVezCustomDropDown::CMWantSpecialKey(plat::TMessage& Message)
{
    plat::TCustomForm* form = plat::GetParentForm(this);
    if (!form)
        return;
    const unsigned key = plat::TWMKey(Message).CharCode();
    // With undo enabled and no key preview, Escape selects all and clears the modified flag, and
    // the message is consumed.
    if (key == plat::VK_ESCAPE && FCanUndo && !form->GetKeyPreview()) {
        SelectAll();
        SetIsModified(false);
        Consume(Message);
        if (GetParent() && FDefaultHandling)
            PostKeyPair(GetParent(), plat::VK_ESCAPE);
    }
    if (key == plat::VK_RETURN && FDefaultHandling && !form->GetKeyPreview() && GetParent() && GetParent()->Focused())
        PostKeyPair(GetParent(), plat::VK_RETURN);
    const plat::TControlRef<> alive(this);
    plat::TCustomMaskEdit::Dispatch(Message);
    // While the popup is open, Escape is claimed as a key the edit wants.
    if (alive && plat::TWMKey(Message).CharCode() == plat::VK_ESCAPE && FDroppedDown)
        Message.Result = 1;
}

// --- focus ---

void TVezCustomDropDown::WMSetFocus(plat::TMessage& Message)
{
    // Focus that arrives while loading is ignored and not passed to the base.
    if (ComponentState().Contains(plat::csLoading))
        return;
    const plat::TControlRef<> alive(this);
    plat::TCustomMaskEdit::Dispatch(Message);
    if (!alive)
        return;
    if (FEditorEnabled) {
        // Keeps the text as it stood when the focus arrived.
        FOldString = GetText();
        if (GetAutoSelect())
            SelectAll();
        else if (FEditType == etFloat || FEditType == etMoney)
            SelectBeforeDecimal();
    } else {
        // With the editor disabled there is no caret, and the repaint shows the focus instead.
        plat::HideCaret(this);
        Invalidate();
    }
}

void TVezCustomDropDown::WMKillFocus(plat::TMessage& Message)
{
    if (!ComponentState().Contains(plat::csLoading)) {
        const bool decimalType = FEditType == etFloat || FEditType == etMoney;
        const bool empty = GetText().empty();
        // "Error" is never reformatted: it would read as 0.
        if (FPrecision > 0 && decimalType && (!empty || !FAllowNumericNullValue) && GetText() != "Error") {
            // Reformatting writes the text, so the modified flag is saved and restored around it.
            const bool kept = FIsModified;
            ReformatNumber();
            SetIsModified(kept);
        }
        if (FEditType == etNumeric && empty && !FAllowNumericNullValue)
            SetText("0");
        if (decimalType && GetText().empty() && !FAllowNumericNullValue)
            SetFloatValue(0);
    }
    const plat::TControlRef<> alive(this);
    plat::TCustomMaskEdit::Dispatch(Message);
    if (alive && !FEditorEnabled)
        Invalidate();
}

// --- mouse ---

void TVezCustomDropDown::WMLButtonDown(plat::TMessage& Message)
{
    const plat::TControlRef<> alive(this);
    // With the editor disabled a click on the field opens the popup, like the drop button does.
    if (!FEditorEnabled) {
        plat::TCustomMaskEdit::Dispatch(Message);
        if (alive)
            ClickDropDown();
        return;
    }
    const int start = GetSelStart();
    const int length = GetSelLength();
    if (length > 0 && Focused()) {
        const int index = CharFromPos(plat::TWMMouse(Message).Pos());
        // The end bound is inclusive, so a press just after the last selected character counts as
        // inside.
        if (index >= start && index <= start + length) {
            // A press inside the selection keeps it: the release decides.
            FButtonDown = true;
            return;
        }
    }
    plat::TCustomMaskEdit::Dispatch(Message);
}

void TVezCustomDropDown::WMLButtonUp(plat::TMessage& Message)
{
    // A press kept inside the selection and released without a drag places the caret where it was
    // released.
    if (FButtonDown)
        SetSelStart(CharFromPos(plat::TWMMouse(Message).Pos()));
    FButtonDown = false;
    const plat::TControlRef<> alive(this);
    plat::TCustomMaskEdit::Dispatch(Message);
    if (!alive)
        return;
    if (!FEditorEnabled || GetReadOnly()) {
        DrawFocus();
        return;
    }
    const int prefixEnd = PrefixLength();
    const int valueEnd = prefixEnd + ValueLength();
    const int start = GetSelStart();
    const int end = start + GetSelLength();
    // A click that lands in the prefix selects everything.
    if (!FPrefix.empty() && start < prefixEnd) {
        SelectAll();
        return;
    }
    if (!FSuffix.empty()) {
        if (start > valueEnd) {
            SetSelStart(valueEnd);
        } else if (end > valueEnd) {
            SetSelStart(start);
            SetSelLength(valueEnd - start);
        }
    }
}

int TVezCustomDropDown::CharFromPos(plat::TPoint Point)
{
    // EM_CHARFROMPOS gives the character index in the low word, so only indexes up to 65535 can
    // come back.
    const auto answer = static_cast<std::uintptr_t>(Perform(plat::EM_CHARFROMPOS, 0, plat::PointToLParam(Point)));
    return static_cast<int>(plat::LOWORD(answer));
}

// --- change notices ---

void TVezCustomDropDown::CNCommand(plat::TMessage& Message)
{
    // FBlockChange swallows one EN_CHANGE, then resets itself, and FChangeSwallowed records that a
    // change was held back.
    if (plat::TWMCommand(Message).NotifyCode() == plat::EN_CHANGE && FBlockChange) {
        FBlockChange = false;
        FChangeSwallowed = true;
        return;
    }
    plat::TCustomMaskEdit::Dispatch(Message);
}

}  // namespace skelda::dropdowns
