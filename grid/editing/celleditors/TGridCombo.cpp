/*
 * Adapts the combo box as a grid cell editor. KeyDown sorts each key between the combo and the
 * grid. Enter and a claimed Tab write the text and validate it through SettleValue before the edit
 * ends through the host's DoneInplaceEdit. KeyUp runs DoChange after each key, which completes the
 * typed text from the items or from the host's lookup list. FWorkMode is reset by every key-down,
 * so Backspace and Delete turn completion off for the key-up that follows. Mouse wheel, focus and
 * special-key messages are routed through Dispatch. Without a host grid, each handler defers to
 * the base combo.
 */
#include "grid/editing/celleditors/TGridCombo.h"

#include "grid/editing/celleditors/CellEditorCompletion.h"
#include "grid/settings/TMouseActions.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/core/TStrings.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <vector>

namespace skelda::grid {

namespace {

// The widths the open list grows to around its widest item, with and without a scroll bar.
constexpr int ScrollBarRoomPx = 25;
constexpr int ScrollBarSlackPx = 25;
constexpr int PlainRoomPx = 8;
constexpr int PlainSlackPx = 5;

// The items are copied into a plain vector because CompleteTyped takes one.
std::vector<std::string> Lines(const plat::TStrings& Strings)
{
    std::vector<std::string> Out;
    Out.reserve(static_cast<std::size_t>(Strings.Count()));
    for (int I = 0; I < Strings.Count(); ++I)
        Out.push_back(Strings.GetStrings(I));
    return Out;
}

}  // namespace

TGridCombo::TGridCombo(plat::TComponent* AOwner) : TCellEditor<TVeeComboBox>(AOwner)
{
    SetButtonWidth(16);
}

bool TGridCombo::IsListStyle() const
{
    return GetStyle() == plat::csDropDownList || GetStyle() == plat::csOwnerDrawFixed;
}

void TGridCombo::SizeDropDownWidth()
{
    if (!GetHost())
        return;
    // The width only grows and starts at the combo's width. For example, a 100 px combo with a 90
    // px item gives 115 px when the list scrolls (100 - 25 < 90), and stays at 100 px otherwise
    // (100 - 5 is not below 90).
    const bool Scrolls = Items().Count() > GetDropDownCount();
    int WidthPx = GetWidth();
    TCellEditorHost& Grid = Host();
    const auto Measure = [&Grid](const std::string& Item) { return Grid.CanvasTextWidth(Item); };
    for (const int TextPx : FItemWidths.Of(Items(), Grid.CanvasFont(), Measure)) {
        if (Scrolls) {
            if (WidthPx - ScrollBarSlackPx < TextPx)
                WidthPx = TextPx + ScrollBarRoomPx;
        } else if (WidthPx - PlainSlackPx < TextPx) {
            WidthPx = TextPx + PlainRoomPx;
        }
    }
    SetDroppedWidth(WidthPx);
}

void TGridCombo::DoChange()
{
    // Completion runs only for an editable style whose host has a lookup, and not after Backspace
    // or Delete.
    if (!GetHost() || !FWorkMode || IsListStyle() || !Host().Lookup())
        return;
    const std::string Text = GetText();
    const int Caret = GetSelStart();
    const bool CaseSensitive = Host().LookupCaseSensitive();
    TEditorCompletion Completion = CompleteTyped(Text, Caret, Lines(Items()), CaseSensitive);
    // Only a match among the items moves the item index. A match from the lookup list only sets
    // the text.
    const bool FromItems = Completion.Index >= 0;
    if (!FromItems)
        Completion = CompleteTyped(Text, Caret, Host().LookupItems(), CaseSensitive);
    if (Completion.Index < 0)
        return;
    if (FromItems) {
        SetItemIndex(Completion.Index);
        FItemIdx = Completion.Index;
        FItemChange = true;
    }
    SetText(Completion.Text);
    SetSelStart(Completion.SelStart);
    SetSelLength(Completion.SelLength);
}

void TGridCombo::DoExit()
{
    if (GetHost() && Host().LookupHistory()) {
        const std::string Text = GetText();
        // Empty text is not added, and neither is text already among the items, so the history
        // holds no duplicates.
        if (!Text.empty() && Items().IndexOf(Text) < 0)
            Items().Add(Text);
    }
    ExitToGrid();
}

void TGridCombo::Change()
{
    ReportChange();
}

void TGridCombo::ChooseItem(int Index)
{
    SetItemIndex(Index);
    Change();
}

bool TGridCombo::IsGridKey(unsigned Key, plat::TShiftState Shift, bool ListKeys) const
{
    switch (Key) {
    case plat::VK_TAB:
    case plat::VK_RETURN:
    case plat::VK_ESCAPE:
        return true;
    case plat::VK_LEFT:
    case plat::VK_RIGHT:
        // ListKeys is true for an open list or a list-only style. Left and Right then go to the
        // grid, while in editable text they stay with the combo.
        return ListKeys;
    case plat::VK_PRIOR:
    case plat::VK_NEXT:
    case plat::VK_END:
        // In an open or list-only combo these keys stay with the combo.
        return !ListKeys;
    case plat::VK_UP:
        // Host() is used unchecked here because KeyDown only calls this after GetHost succeeded.
        return !ListKeys && !Host().Navigation().GetComboGetUpDown();
    case plat::VK_DOWN:
        // Alt+Down opens the list.
        return !ListKeys && !Host().Navigation().GetComboGetUpDown() && !Shift.Contains(plat::ssAlt);
    default:
        return false;
    }
}

void TGridCombo::LeaveForRowMove(unsigned& Key, plat::TShiftState Shift)
{
    unsigned Move = Key;
    // The key is consumed here. The grid gets the move only if closing validated and the grid took
    // the focus.
    Key = 0;
    if (!CloseValidated() || !FocusGridWithoutAlwaysEdit())
        return;
    (void)Host().GridKeyDown(Move, Shift);
}

bool TGridCombo::SettleValue(unsigned& Key, bool CaretToEnd)
{
    const std::string Text = GetText();
    // There are three outcomes. Gone means the grid no longer exists, so nothing more is touched.
    // Refused means the text the host settled on is shown again. Any other verdict means the
    // cell's final text is shown.
    const TVerdict Verdict = WriteAndValidate(Text);
    if (Verdict == TVerdict::Gone) {
        Key = 0;
        return false;
    }
    if (Verdict == TVerdict::Refused) {
        Key = 0;
        SetText(Host().NewCellText());
        // For a refused Tab the caret goes to the end of the text. For a refused Enter in an
        // editable combo the whole text is selected.
        if (CaretToEnd) {
            SetSelStart(plat::Utf8Length(GetText()));
        } else if (!IsListStyle()) {
            SetSelStart(0);
            SetSelLength(plat::Utf8Length(GetText()));
        }
        Invalidate();
        return false;
    }
    if (IsListStyle())
        SelectItem(Host().CurrentCell());
    else
        SetText(Host().CurrentCell());
    return true;
}

bool TGridCombo::HideWhileListCloses()
{
    // The host's direct combo close is switched around CloseValidated, between the mouse-actions
    // setting and false. The result is CloseValidated's own.
    return WithSwitched([this](bool Value) { Host().SetDirectComboClose(Value); },
                        Host().MouseActions().GetDirectComboClose(), false,
                        [this] { return CloseValidated(); });
}

void TGridCombo::KeyDown(unsigned& Key, plat::TShiftState Shift)
{
    if (!GetHost()) {
        TVeeComboBox::KeyDown(Key, Shift);
        return;
    }
    // Both flags are reset on every key, so completion turns back on with the next key other than
    // Backspace or Delete.
    FForced = false;
    FWorkMode = Key != plat::VK_BACK && Key != plat::VK_DELETE;
    const bool Dropped = GetDroppedDown();
    const bool ListKeys = Dropped || IsListStyle();
    // This check comes before IsGridKey, so Up and Down on a closed list move the row even with
    // Alt held.
    if ((Key == plat::VK_UP || Key == plat::VK_DOWN) && !Dropped && !Host().Navigation().GetComboGetUpDown()) {
        LeaveForRowMove(Key, Shift);
        return;
    }
    if (!IsGridKey(Key, Shift, ListKeys)) {
        TVeeComboBox::KeyDown(Key, Shift);
        return;
    }
    if (Key == plat::VK_ESCAPE) {
        Key = 0;
        // For example, if the cell holds "X" and the list has no "X", GetText differs after
        // SelectItem. The cell then gets "X" back once the cancel succeeds.
        const std::string Cell = Host().CurrentCell();
        SetText(Cell);
        SelectItem(Cell);
        // A list that does not hold the cell's text cannot show it: the cell gets its text back
        // after the editor wrote its choice.
        const bool Restored = GetText() == Cell;
        if (CancelToGrid() && !Restored)
            (void)Host().SetCurrentCell(Cell);
        return;
    }
    if (Key == plat::VK_RETURN && !SettleValue(Key, false))
        return;
    // Tab is handled here only when the host wants it; otherwise it passes as an ordinary grid
    // key.
    const bool TabOut = Key == plat::VK_TAB && Host().WantTab();
    if (TabOut) {
        if (!SettleValue(Key, true))
            return;
        if (Host().Options().Contains(plat::goTabs)) {
            Key = 0;
            (void)TabToNextCell(Shift);
            return;
        }
    }
    if (ListKeys) {
        // With an open or list-only combo, the editor closes validated before the key goes any
        // further.
        if (!HideWhileListCloses())
            return;
        if (Key == plat::VK_LEFT || Key == plat::VK_RIGHT) {
            unsigned Move = Key;
            Key = 0;
            // Left and Right go to the grid as moves, and the edit ends only if the grid handled
            // them.
            if (!Host().GridKeyDown(Move, Shift))
                return;
        }
    } else if (Key == plat::VK_END) {
        // In an editable closed combo End goes to the base combo and stops there.
        TVeeComboBox::KeyDown(Key, Shift);
        return;
    }
    const unsigned Done = Key;
    // Done keeps the key, because DoneInplaceEdit may change Key.
    if (!Host().DoneInplaceEdit(Key, Shift))
        return;
    const TNavigation& Navigation = Host().Navigation();
    // When Enter both advances and reopens editing, a failed reopen ends the key here.
    if (Done == plat::VK_RETURN && Navigation.GetAdvanceOnEnter() && Navigation.GetAdvanceAutoEdit() &&
        !Host().ReopenEditor())
        return;
    unsigned Handled = 0;
    // The base combo's key-down still runs, but with a zero key, so it acts on no grid key.
    TVeeComboBox::KeyDown(Handled, Shift);
    // Enter's character still follows, to the key press and its OnReturnKey.
    Key = Done == plat::VK_RETURN ? Done : 0;
    // After the edit ended, the grid takes the Tab, which leaves it.
    if (TabOut)
        (void)Host().PassKeyToGrid(plat::VK_TAB);
}

void TGridCombo::KeyUp(unsigned& Key, plat::TShiftState Shift)
{
    if (!GetHost()) {
        TVeeComboBox::KeyUp(Key, Shift);
        return;
    }
    // Enter skips the base key-up, but DoChange runs after every key. Alive guards against the
    // base destroying the editor.
    if (Key != plat::VK_RETURN) {
        const plat::TControlRef<> Alive(this);
        TVeeComboBox::KeyUp(Key, Shift);
        if (!Alive)
            return;
    }
    DoChange();
}

bool TGridCombo::FireChoice(int Index)
{
    // An index outside the items reports the current text with no object. The column is converted
    // to its real index for the host.
    const bool Chosen = Index >= 0 && Index < Items().Count();
    const std::string Value = Chosen ? Items().GetStrings(Index) : GetText();
    plat::TObject* Object = Chosen ? Items().GetObjects(Index) : nullptr;
    return Host().FireComboChange(Host().ToReal(Host().CurrentCol()), Host().CurrentRow(), Index, Value,
                                  Object);
}

void TGridCombo::KeyPress(char32_t& Key)
{
    if (!GetHost()) {
        TVeeComboBox::KeyPress(Key);
        return;
    }
    const int Before = GetItemIndex();
    const plat::TControlRef<> Alive(this);
    // A false result from the owner's key-press event stops the key.
    if (!Host().KeyPressEvent(this, Key))
        return;
    if (Key == U'\r' && OnReturnKey) {
        OnReturnKey(this);
        if (!Alive)
            return;
    }
    // The combo would beep at them or take them as text.
    if (Key == U'\x1B' || Key == U'\r' || Key == U'\t')
        Key = 0;
    TVeeComboBox::KeyPress(Key);
    // A choice is reported only when this key changed the item index.
    if (Alive && GetItemIndex() != Before)
        (void)FireChoice(GetItemIndex());
}

void TGridCombo::StepByWheel(int Delta)
{
    const int Count = Items().Count();
    if (Count == 0 || Delta == 0)
        return;
    // A negative Delta (wheel down) steps to the next item. For example, with 5 items, index 2
    // becomes 3, and index 4 stays at 4. A positive Delta from index -1 gives max(-2, 0) = 0.
    const int Index = Delta < 0 ? std::min(GetItemIndex() + 1, Count - 1) : std::max(GetItemIndex() - 1, 0);
    SetItemIndex(Index);
    // The choice event fires only after the edit-change event accepted the new text.
    if (Host().FireEditChange(Host().ToReal(Host().CurrentCol()), Host().CurrentRow(), GetText()))
        (void)FireChoice(Index);
}

void TGridCombo::CaretUnderMouse()
{
    // Without select-all on edit, the caret first goes to the end of an editable combo's text. A
    // character under the cursor then wins over that position.
    if (!Host().Navigation().GetEditSelectAll() && GetStyle() == plat::csDropDown)
        SetSelStart(plat::Utf8Length(GetText()));
    const int At = CharAtPos(ScreenToClient(plat::GetCursorPos()));
    if (At >= 0)
        SetSelStart(At);
    Host().ClearStartedByClick();
}

void TGridCombo::Dispatch(plat::TMessage& Message)
{
    if (!GetHost()) {
        TVeeComboBox::Dispatch(Message);
        return;
    }
    switch (Message.Msg) {
    case plat::CM_WANTSPECIALKEY:
        // The special-key claim includes Tab only when the host wants Tab.
        ClaimSpecialKeys(Message, Host().WantTab());
        return;
    case plat::WM_SETFOCUS: {
        const plat::TControlRef<> Alive(this);
        TVeeComboBox::Dispatch(Message);
        // The caret moves under the mouse only if the editor survived the focus change and the
        // edit was started by a click.
        if (Alive && Host().StartedByClick())
            CaretUnderMouse();
        return;
    }
    case plat::WM_MOUSEWHEEL:
        // Without wheel support the message goes to the base combo unchanged.
        if (!Host().HasWheel())
            break;
        StepByWheel(plat::TWMMouseWheel(Message).WheelDelta());
        // Handled: neither the native list nor the grid beneath steps again.
        Message.Result = 1;
        return;
    default:
        break;
    }
    TVeeComboBox::Dispatch(Message);
}

}  // namespace skelda::grid
