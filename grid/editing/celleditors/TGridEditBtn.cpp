/*
 * Binds the button edit to the grid as a cell editor. Key down sorts out the grid keys, writes and
 * validates the text, and then moves on by the grid's navigation settings. Key up runs the owner's
 * event, then the walk into a neighbouring cell, then lookup completion, and it uses the caret
 * stored on key down. Typed characters are filtered in Dispatch, and a paste message goes through
 * Paste. After each call that may fire owner events, Alive is checked, since a handler may free
 * the editor.
 */
#include "grid/editing/celleditors/TGridEditBtn.h"

#include "grid/editing/celleditors/CellEditorCharFilter.h"
#include "grid/editing/celleditors/CellEditorCompletion.h"
#include "platform/core/Utf8.h"
#include "platform/system/ClipboardText.h"

#include <algorithm>

namespace skelda::grid {

namespace {

// The clipboard's text without one line break at its end.
std::string WithoutTrailingLineBreak(std::string Text)
{
    // A CRLF pair goes whole, otherwise one lone LF or CR: "x\r\n" gives "x" and "x\n\n" gives
    // "x\n".
    if (Text.size() >= 2 && Text.compare(Text.size() - 2, 2, "\r\n") == 0)
        Text.resize(Text.size() - 2);
    else if (!Text.empty() && (Text.back() == '\n' || Text.back() == '\r'))
        Text.pop_back();
    return Text;
}

}  // namespace

TGridEditBtn::TGridEditBtn(plat::TComponent* AOwner) : TCellEditor<TVeeEditBtn>(AOwner) {}

void TGridEditBtn::ReCreate()
{
    // Without a window there is nothing to re-create.
    if (HandleAllocated())
        RecreateWnd();
}

void TGridEditBtn::ClickBtn(plat::TObject* Sender)
{
    // The button's handler may free the editor; Alive tells whether it still exists afterwards.
    const plat::TControlRef<> Alive(this);
    TVeeEditBtn::ClickBtn(Sender);
    if (!Alive || !GetHost())
        return;
    // The edit ends only when the ellipsis text was taken and StopEditAfterClick is set.
    if (TakeEllipsisText() && FStopEditAfterClick)
        (void)LeaveToGrid();
}

void TGridEditBtn::DoExit()
{
    ExitToGrid();
}

void TGridEditBtn::Change()
{
    ReportChange();
}

bool TGridEditBtn::IsGridKey(unsigned Key) const
{
    switch (Key) {
    case plat::VK_TAB:
    case plat::VK_RETURN:
    case plat::VK_ESCAPE:
    case plat::VK_PRIOR:
    case plat::VK_NEXT:
    case plat::VK_UP:
    case plat::VK_DOWN:
        return true;
    default:
        return false;
    }
}

void TGridEditBtn::KeyDown(unsigned& Key, plat::TShiftState Shift)
{
    if (!GetHost()) {
        TVeeEditBtn::KeyDown(Key, Shift);
        return;
    }
    // The caret before the key acts; WalkOut reads it on key up to tell whether the caret stood at
    // an edge.
    FSelKeyDown = GetSelStart();
    // Backspace and Delete turn completion off, so removing a completed tail does not bring it
    // back.
    FWorkMode = Key != plat::VK_BACK && Key != plat::VK_DELETE;
    const bool GridKey = IsGridKey(Key);
    // The owner's key-down event can swallow a key the grid does not take, and then the control
    // never sees it.
    if (!GridKey && !Host().KeyDownEvent(Key, Shift))
        return;
    // Every key the grid does not take, and a grid key with Ctrl, goes to the button edit
    // unchanged.
    if (!GridKey || Shift.Contains(plat::ssCtrl)) {
        TVeeEditBtn::KeyDown(Key, Shift);
        return;
    }
    const plat::TControlRef<> Alive(this);
    if (OnKeyDown) {
        OnKeyDown(this, Key, Shift);
        if (!Alive || Key == 0)
            return;
    }
    if (Key == plat::VK_TAB || Key == plat::VK_RETURN || Key == plat::VK_UP || Key == plat::VK_DOWN) {
        // Gone means the editor was freed, so nothing after this may touch it.
        const TVerdict Verdict = WriteAndValidate(GetText());
        if (Verdict == TVerdict::Gone) {
            Key = 0;
            return;
        }
        // The text then shows what the grid holds after the write, whether it was accepted or
        // refused.
        SetText(Host().NewCellText());
        if (!Alive)
            return;
        // A refused value keeps the editor open, with the text selected for retyping.
        if (Verdict == TVerdict::Refused) {
            Key = 0;
            SelectAll();
            return;
        }
    }
    if (Key == plat::VK_RETURN && Host().Navigation().GetAdvanceOnEnter()) {
        Key = 0;
        (void)AdvanceFromCell();
        return;
    }
    // TabOut records a claimed Tab; without goTabs the grid takes it after DoneInplaceEdit.
    const bool TabOut = Key == plat::VK_TAB && Host().WantTab();
    if (TabOut && Host().Options().Contains(plat::goTabs)) {
        Key = 0;
        (void)TabToNextCell(Shift);
        return;
    }
    if (Key == plat::VK_ESCAPE) {
        SetText(Host().OriginalCellValue());
        if (!Alive)
            return;
    }
    // When the grid does not end the edit, the key stays as it is.
    if (!Host().DoneInplaceEdit(Key, Shift))
        return;
    Key = 0;
    // After the edit ended, the grid takes the Tab, which leaves it.
    if (TabOut)
        (void)Host().PassKeyToGrid(plat::VK_TAB);
}

bool TGridEditBtn::WalkOut(unsigned& Key, plat::TShiftState Shift)
{
    TCellEditorHost& Grid = Host();
    const TNavigation& Navigation = Grid.Navigation();
    const bool Right = Key == plat::VK_RIGHT;
    // The caret is counted in characters: in "abc", Right walks out only if the caret was at 3
    // when the key went down, and Left only if it was at 0.
    const bool AtEdge = Right ? FSelKeyDown == plat::Utf8Length(GetText()) : FSelKeyDown == 0;
    // No walk happens with Shift held, with a selection, with the option off, or for a key other
    // than Left or Right.
    if (!Navigation.GetCursorWalkEditor() || Shift.Contains(plat::ssShift) || GetSelLength() != 0 || !AtEdge ||
        (Key != plat::VK_LEFT && !Right))
        return false;
    Key = 0;
    const TShownCol Col = Grid.CurrentCol();
    const TShownRow Row = Grid.CurrentRow();
    // The cell beside the block as it shows: a hidden column inside the block takes no step.
    const TShownCol Next = Right ? TShownCol(Grid.ShownBlock(Col, Row).Right) + 1 : Col - 1;
    // From the first normal column, or the last before the right fixed ones, the walk advances.
    const bool AtBorder = Right ? Next.Index() > Grid.ColCount() - Grid.FixedRightCols() - 1
                                : Col.Index() <= Grid.FixedCols();
    // A control cell next door is entered by changing the column: the value is validated and the
    // editor closed first.
    if (!AtBorder && Grid.IsControlCell(Next, Row)) {
        // A refused value keeps the editor where it is; the walk ends there.
        bool Accepted = false;
        if (!Grid.ValidateEdit(GetText(), Accepted))
            return true;
        if (!Accepted) {
            const plat::TControlRef<> Alive(this);
            SetText(Grid.NewCellText());
            if (Alive)
                SelectAll();
            return true;
        }
        if (Grid.CloseInplaceEdit())
            (void)Grid.SetCol(Next);
        return true;
    }
    // Any other cell: the focus goes back to the grid, which advances one step with the direction
    // switched to adLeftRight for that step.
    if (!Grid.TakeGridFocus())
        return true;
    const bool Alive = WithSwitched([&Grid](TAdvanceDirection Value) { Grid.SetAdvanceDirection(Value); },
                                    Navigation.GetAdvanceDirection(), adLeftRight,
                                    [&] { return Grid.AdvanceToNextCell(Col, Row, true, false, Right, true, true); });
    // The editor opens again in the new cell only if it survived the step and CursorWalkAlwaysEdit
    // is set.
    if (Alive && Navigation.GetCursorWalkAlwaysEdit())
        (void)Grid.ReopenEditor();
    return true;
}

bool TGridEditBtn::Complete()
{
    // Completion runs only after a typing key, with no selection and a lookup grid; true lets the
    // key-up go on.
    if (!FWorkMode || GetSelLength() != 0 || !Host().Lookup())
        return true;
    const std::vector<std::string> Items = Host().LookupItems();
    if (Items.empty())
        return true;
    const TEditorCompletion Completion = CompleteTyped(GetText(), GetSelStart(), Items, Host().LookupCaseSensitive());
    // A negative Index leaves the text as it was typed.
    if (Completion.Index < 0)
        return true;
    const plat::TControlRef<> Alive(this);
    ApplyUserEdit(Completion.Text, Completion.SelStart);
    // False tells KeyUp that the editor is gone, so the base key-up must not run.
    if (!Alive)
        return false;
    SetSelStart(Completion.SelStart);
    SetSelLength(Completion.SelLength);
    return true;
}

void TGridEditBtn::KeyUp(unsigned& Key, plat::TShiftState Shift)
{
    if (!GetHost()) {
        TVeeEditBtn::KeyUp(Key, Shift);
        return;
    }
    // The order matters: the owner's event, then the walk, then completion, and each of them can
    // end the key's handling.
    if (!Host().KeyUpEvent(Key, Shift) || WalkOut(Key, Shift) || !Complete())
        return;
    TVeeEditBtn::KeyUp(Key, Shift);
}

void TGridEditBtn::KeyPress(char32_t& Key)
{
    if (GetHost() && !Host().KeyPressEvent(Owner(), Key))
        return;
    TVeeEditBtn::KeyPress(Key);
}

void TGridEditBtn::DblClick()
{
    const plat::TControlRef<> Alive(this);
    TVeeEditBtn::DblClick();
    if (Alive && GetHost())
        (void)Host().FireDblClickCell(Host().CurrentRow(), Host().CurrentCol());
}

void TGridEditBtn::Paste()
{
    if (!GetEditorEnabled() || GetReadOnly())
        return;
    std::string Pasted = plat::GetClipboardText();
    // For an empty clipboard the events see Allow already false, and the paste stops unless an
    // event returns true and leaves Allow true.
    bool Allow = !Pasted.empty();
    if (!Host().FireClipboardPaste(this, Allow) || !Allow)
        return;
    if (!Host().FireClipboardBeforePasteCell(this, Host().ToReal(Host().CurrentCol()),
                                             Host().CurrentRow(), Pasted, Allow) ||
        !Allow)
        return;
    Pasted = FitPastedText(WithoutTrailingLineBreak(Pasted));
    const int RoomChars = Room();
    // The paste is cut to the room left: with room for 5 and 8 characters pasted, only the first 5
    // go in; a negative room leaves nothing.
    if (RoomChars < plat::Utf8Length(Pasted))
        Pasted = plat::Utf8Copy(Pasted, 1, std::max(RoomChars, 0));
    const std::string Text = GetText();
    const int SelStart = GetSelStart();
    const int SelLength = GetSelLength();
    const int PastedLength = plat::Utf8Length(Pasted);
    // Utf8Copy counts from 1. For the text "abcdef" with SelStart 2 and SelLength 2, pasting "X"
    // gives "ab" + "X" + "ef".
    const std::string Result = plat::Utf8Copy(Text, 1, SelStart) + Pasted +
                               plat::Utf8Copy(Text, SelStart + SelLength + 1, plat::Utf8Length(Text));
    const plat::TControlRef<> Alive(this);
    ApplyUserEdit(Result, SelStart + PastedLength);
    // The new text reaches the grid at once; a false return stops before the selection is set.
    if (!Alive || !Host().SetCurrentEditText(GetText()))
        return;
    // What replaced a selection stays selected; an insertion leaves the caret after it.
    if (SelLength > 0) {
        SetSelStart(SelStart);
        SetSelLength(PastedLength);
    }
}

void TGridEditBtn::Dispatch(plat::TMessage& Message)
{
    if (!GetHost()) {
        TVeeEditBtn::Dispatch(Message);
        return;
    }
    switch (Message.Msg) {
    case plat::CM_WANTSPECIALKEY:
        // Tab is claimed only while the grid wants it.
        ClaimSpecialKeys(Message, Host().WantTab());
        return;
    case plat::WM_CHAR: {
        const auto Key = static_cast<char32_t>(Message.WParam);
        // Enter and Tab are handled as keys, so their characters never reach the text.
        if (Key == U'\r' || Key == U'\t')
            return;
        // ButtonEditorTakes decides from the edit control, the text, the caret and the selection
        // whether the character is taken.
        if (!ButtonEditorTakes(Host().EditControl(), Key, {GetText(), GetSelStart(), GetSelText()}))
            return;
        break;
    }
    case plat::WM_PASTE:
        Paste();
        return;
    default:
        break;
    }
    TVeeEditBtn::Dispatch(Message);
}

}  // namespace skelda::grid
