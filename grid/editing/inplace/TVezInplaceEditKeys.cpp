/*
 * Handles the keys of the grid's in-place text editor. WMKeyDown sees each raw key message first
 * and decides whether a key that leaves the cell validates and commits the text through the host.
 * The keys that do so are Tab, Enter, Escape, Up/Down on the edge lines, and Shift+Left/Right at
 * the text ends. KeyDown, KeyUp and KeyPress then run the platform edit's handling with the grid's
 * hooks around it. A TControlRef taken before each host call tells whether the editor survived it;
 * every path returns at once when it did not. FRowCommitted carries a commit from WMKeyDown into
 * KeyDown across Dispatch, and FSelKeyDown carries the caret from KeyDown to KeyUp.
 */
#include "grid/editing/inplace/TInplaceEditHost.h"
#include "grid/editing/inplace/TVezInplaceEdit.h"
#include "grid/support/OnExit.h"
#include "grid/support/TTabSuccessor.h"
#include "foundation/text/LineBreakForms.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/core/Utf8.h"

namespace skelda::grid {

using namespace foundation;

namespace {

// Only a bare arrow walks out of the cell in KeyUp; Shift, Ctrl or Alt held keeps the key inside
// the edit.
bool NoModifiers(plat::TShiftState Shift)
{
    return !Shift.Contains(plat::ssShift) && !Shift.Contains(plat::ssCtrl) && !Shift.Contains(plat::ssAlt);
}

}  // namespace

// Gone covers both a false host answer and the editor freed during the call; callers must touch no
// member after it.
TVezInplaceEdit::TVerdict TVezInplaceEdit::Validate(const std::string& Text)
{
    const plat::TControlRef<> alive(this);
    bool accepted = false;
    if (!FHost.ValidateEdit(Text, accepted) || !alive)
        return TVerdict::Gone;
    return accepted ? TVerdict::Accepted : TVerdict::Refused;
}

TVezInplaceEdit::TVerdict TVezInplaceEdit::WriteAndValidate(const std::string& Text)
{
    {
        // The validating flag is on only while the text is written to the cell, so the validation
        // that follows runs with it off again.
        FHost.SetValidating(true);
        TOnExit validating([this] { FHost.SetValidating(false); });
        const plat::TControlRef<> alive(this);
        if (!FHost.SetCurrentCell(Text) || !alive) {
            // On Gone the reset is skipped and no further call reaches the host.
            validating.Dismiss();
            return TVerdict::Gone;
        }
    }
    return Validate(Text);
}

// Returns whether the editor survived SetText.
bool TVezInplaceEdit::LoadText(const std::string& Text)
{
    const plat::TControlRef<> alive(this);
    SetText(Text);
    return static_cast<bool>(alive);
}

// After a refusal the editor shows the text the host now holds for the cell. The old-text record
// is put back to its value from before the attempt.
bool TVezInplaceEdit::RestoreAfterRefusal(const std::string& SavedOldText)
{
    if (!LoadText(FHost.NewCellText()))
        return false;
    if (FHost.Navigation().GetEditSelectAll())
        SelectAll();
    else
        SetSelStart(TextLength());
    Invalidate();
    FHost.SetOldCellText(SavedOldText);
    return true;
}

namespace {

// The key ends in the steps: no character follows and the native edit does not see it.
void Swallow(plat::TMessage& Message)
{
    Message.WParam = 0;
    Message.Result = 1;
}

}  // namespace

// Swallow writes only to the caller's message, so it is still reached when the editor itself is
// gone.
bool TVezInplaceEdit::GoneWithTheGrid(TVerdict Verdict, plat::TMessage& Message)
{
    if (Verdict != TVerdict::Gone)
        return false;
    Swallow(Message);
    return true;
}

// Refused swallows the key and restores the editor, returning false. Accepted reloads the host's
// new cell text and returns false only if that freed the editor.
bool TVezInplaceEdit::CommitVerdict(TVerdict Verdict, plat::TMessage& Message, const std::string& SavedOldText)
{
    if (Verdict == TVerdict::Refused) {
        Swallow(Message);
        (void)RestoreAfterRefusal(SavedOldText);
        return false;
    }
    if (!LoadText(FHost.NewCellText())) {
        Swallow(Message);
        return false;
    }
    return true;
}

void TVezInplaceEdit::WMKeyDown(plat::TMessage& Message)
{
    const plat::TControlRef<> alive(this);
    if (!FHost.EditorMessageKeyHook(Message) || !alive)
        return;
    const auto key = static_cast<unsigned>(Message.WParam);
    // GetKeyState is negative while the key is held.
    const bool ctrl = plat::GetKeyState(plat::VK_CONTROL) < 0;
    const bool shift = plat::GetKeyState(plat::VK_SHIFT) < 0;
    // A Tab the editor does not claim (neither goTabs nor a validation event) is the dialog
    // manager's: it moves the focus on to the next control at once, and the edit ends as on any
    // leaving. Neither the editor's steps nor the grid's keys take it.
    if (key == plat::VK_TAB && !ctrl && !FHost.WantTab())
        return;
    bool rowCommitted = false;
    if (key == plat::VK_ESCAPE) {
        if (!LoadText(FHost.OriginalCellValue()))
            return;
        // The text is taken back: closing the editor has nothing to validate.
        FHost.SetEditing(false);
        // Escape does not return here: after hiding, the key goes on through the checks below and
        // is dispatched.
        if (!FHost.HideInplaceEdit() || !alive)
            return;
    }
    // Right Alt held (AltGr, which also reports Ctrl) leaves Ctrl+A to the edit as a character.
    if (key == 'A' && ctrl && plat::GetKeyState(plat::VK_RMENU) >= 0) {
        SelectAll();
        Swallow(Message);
        return;
    }
    const TNavigation& navigation = FHost.Navigation();
    const bool multiLine = FHost.WordWrap() || FHost.Multilinecells();
    // Ctrl+Enter is dropped unless AllowCtrlEnter is set and the cell is multi-line; then the
    // checks below handle it.
    if (key == plat::VK_RETURN && ctrl && !(navigation.GetAllowCtrlEnter() && multiLine)) {
        Swallow(Message);
        return;
    }
    // Taken before any host call, as validation may reload the text and the old-text record.
    const std::string text = GetText();
    const std::string savedOld = FHost.OldCellText();
    const int length = TextLength();
    if (key == plat::VK_TAB && FHost.WantTab()) {
        // An owner's handler on the way may free the grid with the focus: the Tab still hands
        // the focus on.
        const TTabSuccessor successor(*GetParent(), !shift);
        TabStep(Message, text, savedOld, shift);
        if (!alive)
            successor.TakeOverIfGone();
        return;
    }
    // Shift+Left with the caret at 0, or Shift+Right with it at the end, leaves the cell when
    // CursorWalkEditor is set.
    const bool walkLeft = key == plat::VK_LEFT && shift && CaretIndex() == 0;
    const bool walkRight = key == plat::VK_RIGHT && shift && CaretIndex() == length;
    if ((walkLeft || walkRight) && navigation.GetCursorWalkEditor()) {
        // These steps end the key whatever the verdict.
        const TVerdict verdict = WriteAndValidate(text);
        Swallow(Message);
        if (GoneWithTheGrid(verdict, Message) || !CommitVerdict(verdict, Message, savedOld))
            return;
        if (FHost.HideInplaceEdit() && alive)
            FHost.FocusGrid();
        return;
    }
    // A single-line text has LineCount 1 and CaretLine 0, so both Up and Down commit there. The
    // key is not swallowed: it reaches KeyDown with FRowCommitted set and goes on to the grid.
    const bool leaveUp = key == plat::VK_UP && CaretLine() == 0;
    const bool leaveDown = key == plat::VK_DOWN && CaretLine() == LineCount() - 1;
    if (leaveUp || leaveDown) {
        const TVerdict verdict = WriteAndValidate(text);
        if (GoneWithTheGrid(verdict, Message) || !CommitVerdict(verdict, Message, savedOld))
            return;
        rowCommitted = true;
    } else if (key == plat::VK_RETURN && !ctrl && !navigation.GetLineFeedOnEnter()) {
        const TVerdict verdict = Validate(text);
        if (GoneWithTheGrid(verdict, Message) || !CommitVerdict(verdict, Message, savedOld))
            return;
    }
    if (key == plat::VK_HOME && !ctrl && !shift)
        SetSelStart(0);
    if (key == plat::VK_END && !ctrl && !shift)
        SetSelStart(TextLength());
    // The carriage return goes straight to the base KeyPress, past this class's KeyPress and its
    // validation of Enter.
    if (key == plat::VK_RETURN && ctrl && navigation.GetLineFeedOnEnter()) {
        Swallow(Message);
        char32_t enter = U'\r';
        plat::TInplaceEdit::KeyPress(enter);
        return;
    }
    // Set only for the Dispatch call. It is cleared afterwards unless the editor was freed there.
    FRowCommitted = rowCommitted;
    plat::TInplaceEdit::Dispatch(Message);
    if (!alive)
        return;
    FRowCommitted = false;
    if (rowCommitted && FHost.DisjunctRowSelect())
        FHost.ReselectCurrentRow();
}

// Tab that the editor claims: the value validated and committed, then the walk to the next cell
// (goTabs), or the Tab handed to the grid. These steps end the key whatever the verdict.
void TVezInplaceEdit::TabStep(plat::TMessage& Message, const std::string& Text, const std::string& SavedOld,
                              bool Shift)
{
    const plat::TControlRef<> alive(this);
    const TVerdict verdict = Validate(Text);
    Swallow(Message);
    if (GoneWithTheGrid(verdict, Message) || !CommitVerdict(verdict, Message, SavedOld))
        return;
    if (!FHost.HideInplaceEdit() || !alive)
        return;
    // With goTabs the host walks to the next cell, Shift walking back; otherwise the grid gets the
    // Tab as a plain key.
    if (FHost.Options().Contains(plat::goTabs))
        (void)FHost.TabNavigation(Shift);
    else
        (void)FHost.PassKeyToGrid(plat::VK_TAB);
}

void TVezInplaceEdit::KeyDown(unsigned& Key, plat::TShiftState Shift)
{
    const plat::TControlRef<> alive(this);
    // Compared in KeyUp to tell whether the caret already stood at an end before the arrow moved
    // it.
    FSelKeyDown = CaretIndex();
    // Enter, Up and Down leave FWorkmode as it was.
    if (Key == plat::VK_BACK || Key == plat::VK_DELETE)
        FWorkmode = false;
    else if (Key != plat::VK_RETURN && Key != plat::VK_UP && Key != plat::VK_DOWN)
        FWorkmode = true;
    if (Key == plat::VK_RETURN) {
        const bool multiLine = FHost.WordWrap() || FHost.Multilinecells();
        if (!FHost.Navigation().GetAllowCtrlEnter() && multiLine)
            FHost.SetEditing(false);
        if ((Shift.Contains(plat::ssCtrl) || Shift.Contains(plat::ssShift)) && FHost.SizeWhileTypingHeight() &&
            FHost.Multilinecells()) {
            // Counts the lines the text would have with one more line started. For example, "ab"
            // becomes "ab\r\n ", which is two lines.
            const int lines = CountLines(GetText() + "\r\n ", true);
            if (!FHost.GrowRowForLines(FHost.CurrentRow(), lines) || !alive)
                return;
        }
    }
    // Between lines the native edit moves the caret; the grid does not see the key.
    // The commit may have reloaded the text and moved the caret: a committed row leaves whatever
    // line the caret is on now.
    if (!FRowCommitted &&
        ((Key == plat::VK_UP && CaretLine() > 0) || (Key == plat::VK_DOWN && CaretLine() < LineCount() - 1)))
        return;
    // The host hook can end the key before the base handling.
    if (!FHost.EditorKeyDownHook(Key, Shift) || !alive)
        return;
    plat::TInplaceEdit::KeyDown(Key, Shift);
}

// For example, forward from column 3 inside a merged block spanning columns 3 to 5, the target is
// column 6. At the edge, or when the target holds no control, the walk goes through
// AdvanceToNextCell with a left-right direction. The walk validates first only when going back.
bool TVezInplaceEdit::WalkOut(unsigned& Key, bool Forward)
{
    const plat::TControlRef<> alive(this);
    const TShownCol col = FHost.CurrentCol();
    const TShownRow row = FHost.CurrentRow();
    // Forward the merged block decides, by the columns it shows in: the target may lie among the
    // fixed right columns.
    const TShownCol target = Forward ? TShownCol(FHost.ShownBlock(col, row).Right) + 1 : col - 1;
    const bool atEdge = Forward ? target.Index() >= FHost.ColCount() - FHost.FixedRightCols()
                                : col.Index() <= FHost.FixedCols();
    if (atEdge || !FHost.IsControlCell(target, row)) {
        if (!Forward) {
            // Walking back validates first; a refusal does not stop the walk.
            const TVerdict verdict = Validate(GetText());
            if (verdict == TVerdict::Gone)
                return false;
            if ((verdict == TVerdict::Accepted && !FHost.HideInplaceEdit()) || !alive)
                return false;
        }
        const TAdvanceDirection direction = FHost.Navigation().GetAdvanceDirection();
        // The left-right direction holds for this one advance. The TOnExit puts the owner's
        // setting back, except when the advance failed or freed the editor.
        FHost.SetAdvanceDirection(adLeftRight);
        TOnExit restore([&] { FHost.SetAdvanceDirection(direction); });
        if (!FHost.AdvanceToNextCell(col, row, true, false, Forward, true, true) || !alive) {
            restore.Dismiss();
            return false;
        }
        // With CursorWalkAlwaysEdit, Key becomes Enter and reaches the base KeyUp in AfterKeyUp;
        // otherwise the editor is hidden.
        Key = FHost.Navigation().GetCursorWalkAlwaysEdit() ? static_cast<unsigned>(plat::VK_RETURN) : 0u;
        return (Key != 0 || FHost.HideInplaceEdit()) && alive;
    }
    // A control cell as target: the key is used up. An accepted value hides the editor and moves
    // to the target column. A refused one stays in the editor and still returns true.
    Key = 0;
    const TVerdict verdict = Validate(GetText());
    if (verdict == TVerdict::Gone)
        return false;
    if (verdict == TVerdict::Accepted && (!FHost.HideInplaceEdit() || !alive || !FHost.SetCol(target)))
        return false;
    return static_cast<bool>(alive);
}

void TVezInplaceEdit::KeyUp(unsigned& Key, plat::TShiftState Shift)
{
    const bool walks = FHost.Navigation().GetCursorWalkEditor() && NoModifiers(Shift) && GetSelLength() == 0;
    bool consumed = false;
    // Left walks out only if the caret stood at 0 both at key down and now. From caret 1, the
    // first Left only reaches 0 and the second one walks.
    if (walks && Key == plat::VK_LEFT && FSelKeyDown == 0 && CaretIndex() == 0) {
        consumed = true;
        if (!WalkOut(Key, false))
            return;
    } else if (walks && Key == plat::VK_RIGHT && FSelKeyDown == TextLength()) {
        consumed = true;
        if (!WalkOut(Key, true))
            return;
    }
    // Left and Right that did not walk end here, without the change handling of AfterKeyUp.
    if (!consumed && (Key == plat::VK_LEFT || Key == plat::VK_RIGHT))
        return;
    AfterKeyUp(Key);
}

void TVezInplaceEdit::AfterKeyUp(unsigned Key)
{
    const plat::TControlRef<> alive(this);
    plat::TInplaceEdit::KeyUp(Key, {});
    // Nothing after this runs when DoChange returns false.
    if (!alive || !DoChange())
        return;
    if (FHost.SizeWhileTypingWidth())
        FHost.SizeColumnToContent(FHost.CurrentCol());
    if (FHost.SizeWhileTypingHeight() && FHost.WordWrap() &&
        (!FHost.FitRowWhileTyping(FHost.CurrentRow()) || !alive))
        return;
    const std::string text = GetText();
    const int caret = CaretIndex();
    // At caret 0 there is no character before the caret, so the hook is skipped.
    if (caret > 0 && (!FHost.EditKeyUpHook(text, PointOfChar(caret - 1), caret) || !alive))
        return;
    (void)FHost.EditorKeyHook(!text.empty() && text[0] == '=');
}

void TVezInplaceEdit::KeyPress(char32_t& Key)
{
    const plat::TControlRef<> alive(this);
    // A refused Enter is dropped and the editor reloads the host's current cell text. An accepted
    // one reaches the base KeyPress as '\r'.
    if (Key == U'\r' && !FHost.Navigation().GetLineFeedOnEnter()) {
        const TVerdict verdict = Validate(GetText());
        if (verdict == TVerdict::Gone) {
            Key = 0;
            return;
        }
        if (verdict == TVerdict::Refused) {
            Key = 0;
            (void)LoadText(FHost.CurrentCell());
            return;
        }
    }
    plat::TInplaceEdit::KeyPress(Key);
    if (!alive)
        return;
    const std::string text = GetText();
    // A masked text with no space left and the caret at its end sends Enter to the grid when
    // AdvanceAuto is set.
    if (FHost.Navigation().GetAdvanceAuto() && IsMasked() && text.find(' ') == std::string::npos &&
        CaretIndex() == TextLength()) {
        char32_t enter = U'\r';
        (void)FHost.GridKeyPress(enter);
    }
}

}  // namespace skelda::grid
