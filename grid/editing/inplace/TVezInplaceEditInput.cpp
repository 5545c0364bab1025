/*
 * Filters each typed character by the editor kind and the length limit before the native edit sees
 * it, and runs pastes, copies and cuts through the owner's clipboard events. WMChar passes on only
 * a character that FilterEditorChar lets through, and Paste applies the outcome of ApplyPaste.
 * After any call that may free the editor, a TControlRef check stops the method.
 */
#include "grid/editing/inplace/EditorCharFilter.h"
#include "grid/editing/inplace/PasteRules.h"
#include "grid/editing/inplace/TInplaceEditHost.h"
#include "grid/editing/inplace/TVezInplaceEdit.h"
#include "foundation/text/TextCasing.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/core/Utf8.h"
#include "platform/system/Beeper.h"
#include "platform/system/ClipboardText.h"
#include "platform/system/Environment.h"

namespace skelda::grid {

using namespace foundation;

namespace {

constexpr char32_t CtrlA = 1;
constexpr char32_t LineFeed = 10;
constexpr char32_t BackspaceChar = 8;
constexpr char32_t EnterChar = 13;
constexpr char32_t EscapeChar = 27;

void Beep()
{
    // Without a beeper in the environment, nothing sounds.
    if (plat::IBeeper* beeper = plat::Env().Beeper)
        beeper->MessageBeep(0);
}

// The kinds whose Enter types a line break when the grid feeds lines on Enter.
bool TakesLineFeed(TEditorType Kind)
{
    // Every kind not listed, the number kinds among them, sends Enter through the filter.
    switch (Kind) {
    case edNormal:
    case edCapital:
    case edMixedCase:
    case edLowerCase:
    case edUpperCase:
    case edValidChars:
        return true;
    default:
        return false;
    }
}

}  // namespace

void TVezInplaceEdit::WMChar(plat::TMessage& Message)
{
    auto ch = static_cast<char32_t>(Message.WParam);
    const bool ctrl = plat::GetKeyState(plat::VK_CONTROL) < 0;
    // In Excel style with a comma separator, the keypad's '.' types ','.
    if (ch == U'.' && (Message.LParam & plat::KF_KEYPAD) && FHost.ExcelStyleDecimalSeparator())
        ch = FHost.DecimalSeparator();
    // Ctrl+A never reaches the native edit as a character.
    if (ch == CtrlA)
        return;
    const TNavigation& navigation = FHost.Navigation();
    const bool multiLine = FHost.WordWrap() || FHost.Multilinecells();
    if (ch == LineFeed && ctrl && !(navigation.GetAllowCtrlEnter() && multiLine))
        return;
    // At the limit with nothing selected, only Backspace, Escape, Enter and the control commands
    // pass: with limit 5 and text "abcde", 'f' is dropped without a beep.
    if (FLengthLimit > 0 && TextLength() >= FLengthLimit && GetSelLength() == 0 && ch != BackspaceChar &&
        ch != EscapeChar && ch != EnterChar && !IsControlCommand(ch, ctrl))
        return;
    const TEditorType kind = FHost.EditControl();
    if (ch == EnterChar && navigation.GetLineFeedOnEnter() && TakesLineFeed(kind)) {
        // The line break is typed directly, bypassing the kind's filter.
        DefaultHandler(Message);
        return;
    }
    TCharFilterInput in;
    in.Kind = kind;
    in.Ch = ch;
    in.Ctrl = ctrl;
    in.Text = plat::Utf8ToCodePoints(RawText());
    in.SelStart = GetSelStart();
    in.SelLength = GetSelLength();
    in.ValidChars = plat::Utf8ToCodePoints(FHost.ValidChars());
    in.ValidCharSet = FHost.ValidCharSet();
    in.DecimalSeparator = FHost.DecimalSeparator();
    in.ThousandSeparator = FHost.ThousandSeparator();
    const TCharFilterResult verdict = FilterEditorChar(in);
    if (verdict.Verdict != TCharVerdict::Pass) {
        if (verdict.Verdict == TCharVerdict::Beep)
            Beep();
        return;
    }
    // The case kinds type the converted character.
    Message.WParam = verdict.Ch;
    const plat::TControlRef<> alive(this);
    if (verdict.MixedCase) {
        // The caret before typing, plus one, lands after the typed character once the whole text
        // is recased.
        const int caret = CaretIndex();
        plat::TInplaceEdit::Dispatch(Message);
        if (alive)
            ApplyUserEdit(MixedCaseText(RawText()), caret + 1);
    } else {
        plat::TInplaceEdit::Dispatch(Message);
    }
    if (!alive)
        return;
    // A fixed-length entry moves on by itself once full.
    const int limit = FHost.EditLimit();
    // With limit 4, typing the fourth character at the end hands the grid's key handling an Enter;
    // its answer is dropped because nothing follows.
    if (navigation.GetAdvanceAuto() && navigation.GetAdvanceOnEnter() && limit > 0 && TextLength() == limit &&
        GetSelLength() == 0 && CaretIndex() == TextLength()) {
        char32_t enter = U'\r';
        (void)FHost.GridKeyPress(enter);
    }
}

void TVezInplaceEdit::Paste()
{
    const plat::TControlRef<> alive(this);
    std::string pasted = plat::GetClipboardText();
    // An empty clipboard starts out disallowed; the owner's event may still allow it.
    bool allow = !pasted.empty();
    if (!FHost.FireClipboardPaste(this, allow) || !alive || !allow)
        return;
    const TRealCol col = FHost.ToReal(FHost.CurrentCol());
    const TShownRow row = FHost.CurrentRow();
    // The owner may rewrite the pasted text.
    if (!FHost.FireClipboardBeforePasteCell(this, col, row, pasted, allow) || !alive || !allow)
        return;
    TPasteInput in;
    in.Kind = FHost.EditControl();
    in.Text = RawText();
    in.SelStart = GetSelStart();
    in.SelLength = GetSelLength();
    in.Pasted = FitPastedText(TrimPastedLineEnd(pasted));
    in.LengthLimit = FLengthLimit;
    in.ValidChars = FHost.ValidChars();
    in.ValidCharSet = FHost.ValidCharSet();
    const TPasteOutcome outcome = ApplyPaste(in);
    if (outcome.Refused)
        return;
    // The text is unchanged when the kind kept the old one; the selection is placed all the same.
    if (outcome.Text != RawText())
        ApplyUserEdit(outcome.Text, outcome.SelStart);
    // SetCurrentEditText answers false when the grid went.
    if (!alive || !FHost.SetCurrentEditText(GetText()) || !alive)
        return;
    SetSelStart(outcome.SelStart);
    SetSelLength(outcome.SelLength);
    (void)FHost.FireClipboardAfterPasteCell(this, col, row, GetText());
}

void TVezInplaceEdit::ClipboardCommand(plat::TMessage& Message, bool Cut)
{
    const plat::TControlRef<> alive(this);
    bool allow = true;
    const bool live = Cut ? FHost.FireClipboardCut(this, allow) : FHost.FireClipboardCopy(this, allow);
    // Without the owner's consent, the copy or cut is swallowed.
    if (live && alive && allow)
        plat::TInplaceEdit::Dispatch(Message);
}

}  // namespace skelda::grid
