/*
 * Runs the string grid's in-place editor over the library's edit: it loads the cell's text and
 * look, places itself over the cell, completes from the lookup list, and commits when the focus
 * leaves. UpdateContents records the edited cell in FColE and FRowE for FocusLost. Each host call
 * that can fire an owner event is followed by a liveness check, because that event may free the
 * grid and this editor.
 */
#include "grid/editing/inplace/TVezInplaceEdit.h"

#include "grid/editing/inplace/InplacePlacement.h"
#include "grid/editing/inplace/LookupCompletion.h"
#include "grid/editing/inplace/PasteRules.h"
#include "grid/editing/inplace/TInplaceEditHost.h"
#include "grid/support/OnExit.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/core/Utf8.h"
#include "platform/graphics/TFont.h"

#include <algorithm>

namespace skelda::grid {

TVezInplaceEdit::TVezInplaceEdit(plat::TComponent* AOwner, TInplaceEditHost& Host)
    : plat::TInplaceEdit(AOwner), FHost(Host)
{
    // The native multi-line edit always takes Enter; the key steps decide whether it gets there.
    SetWantReturn(true);
}

void TVezInplaceEdit::SetLengthLimit(int Value)
{
    FLengthLimit = Value;
    // The native edit gets 0 for any limit of 0 or less; FLengthLimit keeps the value as given.
    SetMaxLength(std::max(Value, 0));
}

int TVezInplaceEdit::TextLength() const
{
    // Counts code points, not UTF-8 bytes, for comparison with the length limit.
    return plat::Utf8Length(RawText());
}

void TVezInplaceEdit::CreateWnd()
{
    plat::TInplaceEdit::CreateWnd();
    if (FHost.EditControl() == edPassword)
        SetPasswordChar(FHost.PasswordChar());
    SetLengthLimit(FHost.EditLimit());
    FWorkmode = true;
}

void TVezInplaceEdit::UpdateContents()
{
    const bool password = FHost.EditControl() == edPassword;
    SetWordWrap(FHost.WordWrap());
    SetPasswordMode(password);
    SetPasswordChar(password ? FHost.PasswordChar() : 0);
    {
        const bool noEditChange = FHost.NoEditChange();
        // Loading the text fires Change; NoEditChange keeps it from raising OnEditChange, and the
        // guard restores the earlier value.
        FHost.SetNoEditChange(true);
        TOnExit restore([&] { FHost.SetNoEditChange(noEditChange); });
        plat::TInplaceEdit::UpdateContents();
    }
    SetLengthLimit(FHost.EditLimit());
    FColE = FHost.CurrentCol();
    FRowE = FHost.CurrentRow();
    plat::TColor color = GetColor();
    plat::TFont font;
    font.Assign(Font());
    plat::TAlignment alignment = GetAlignment();
    FHost.CellLook(FColE, FRowE, color, font, alignment);
    SetColor(color);
    Font().Assign(font);
    SetAlignment(alignment);
    (void)FHost.GetEditorProp(FHost.ToReal(FColE), FRowE);
}

void TVezInplaceEdit::InternalMove(const plat::TRect& Loc)
{
    if (Loc.IsEmpty()) {
        plat::TInplaceEdit::InternalMove(Loc);
        return;
    }
    const TShownCol col = FHost.CurrentCol();
    const TShownRow row = FHost.CurrentRow();
    // The position in Loc is unused: the editor goes over the current cell, mirrored against the
    // top-left visible cell.
    const plat::TRect placed = PlaceOverCell(FHost.CellRect(col, row), FHost.CellRect(FHost.LeftCol(), FHost.TopRow()),
                                             FHost.RightToLeft(), FHost.IsMergedCell(col, row));
    plat::TInplaceEdit::InternalMove(placed);
    SetFormatRect(EditorFormatRect(placed.Width(), placed.Height()));
}

bool TVezInplaceEdit::DoChange()
{
    // Nothing is completed while text is selected: right after a completion its added tail is
    // selected, so typing replaces it first.
    if (!FWorkmode || GetSelLength() != 0 || !FHost.Lookup())
        return true;
    const std::vector<std::string> items = FHost.LookupItems();
    if (items.empty())
        return true;
    TLookupCompletion completion =
        CompleteFromLookup(RawText(), CaretIndex(), items, FHost.LookupCaseSensitive(), FLengthLimit);
    // An item the cell's kind would not take completes nothing: a number cell stays a number.
    if (!completion.Completed || !FitTextToKind(FHost.EditControl(), FHost.ValidChars(), FHost.ValidCharSet(), completion.Text))
        return true;
    // A case kind may have changed the length.
    const int completedLength = plat::Utf8Length(completion.Text);
    if (FLengthLimit > 0 && completedLength > FLengthLimit)
        return true;
    // SelStart stays at the typed length, and the selection runs to the end of the fitted text.
    completion.SelLength = std::max(completedLength - completion.SelStart, 0);
    if (completion.Text != RawText()) {
        const plat::TControlRef<> alive(this);
        // ApplyUserEdit may end with this editor freed, so the selection is set only after the
        // check.
        ApplyUserEdit(completion.Text, completion.SelStart);
        if (!alive)
            return false;
    }
    SetSelStart(completion.SelStart);
    SetSelLength(completion.SelLength);
    return true;
}

void TVezInplaceEdit::DblClick()
{
    const plat::TControlRef<> alive(this);
    plat::TInplaceEdit::DblClick();
    if (alive)
        (void)FHost.FireDblClickCell(FHost.CurrentCol(), FHost.CurrentRow());
}

void TVezInplaceEdit::Change()
{
    const plat::TControlRef<> alive(this);
    plat::TInplaceEdit::Change();
    // OnEditChange is held back while NoEditChange is set and while the editor is being destroyed.
    if (alive && !FHost.NoEditChange() && !IsDestroying())
        (void)FHost.FireEditChange(FHost.ToReal(FHost.CurrentCol()), FHost.CurrentRow(), GetText());
}

void TVezInplaceEdit::FocusGained()
{
    FGotFocus = true;
    // Alt+Backspace released while another window had the focus never told this editor.
    FAltBack = false;
    FHost.SetNoEditChange(false);
    SetLengthLimit(FHost.EditLimit());
    const TNavigation& navigation = FHost.Navigation();
    // A masked editor entered from the keyboard with ImproveMaskSel selects its first character
    // and stops there.
    if (IsMasked() && !FHost.StartedByClick() && navigation.GetImproveMaskSel()) {
        SetSelStart(0);
        SetSelLength(1);
        return;
    }
    if (!navigation.GetEditSelectAll())
        SetSelStart(TextLength());
    if (FHost.StartedByClick()) {
        const plat::TPoint mouse = ScreenToClient(plat::GetCursorPos());
        // Only a click inside the editor moves the caret and clears the click flag.
        if (GetClientRect().Contains(mouse)) {
            SetSelStart(CharAtPoint(mouse));
            FHost.ClearStartedByClick();
        }
    }
}

void TVezInplaceEdit::FocusLost(plat::TMessage& Message)
{
    const plat::TControlRef<> alive(this);
    FHost.ClearStartEditChar();
    const std::string text = GetText();
    // With LookupHistory, the text left behind joins the lookup list once.
    if (FHost.LookupHistory()) {
        const std::vector<std::string> items = FHost.LookupItems();
        if (std::find(items.begin(), items.end(), text) == items.end())
            FHost.AddLookupItem(text);
    }
    if (!FHost.EditorKeyHook(false) || !alive)
        return;
    plat::TInplaceEdit::Dispatch(Message);
    // Losing the focus during Alt+Backspace ends here, with no validation or reload.
    if (!alive || FAltBack)
        return;
    // WM_KILLFOCUS carries the window taking the focus; a move to the grid itself skips
    // validation.
    const void* target = reinterpret_cast<const void*>(Message.WParam);
    if (target != FHost.GridWindow()) {
        bool gone = false;
        {
            // The edit ends whatever validation does, also when it raises.
            TOnExit endEdit([this] {
                if (!FHost.HideInplaceEdit())
                    return;
                FHost.SetEditing(false);
                FHost.SetEditMode(false);
            });
            bool accepted = false;
            // Accepted or not, the cell's text is loaded back; a gone grid dismisses the guard so
            // that no freed host is touched.
            gone = !FHost.ValidateEdit(text, accepted) || !alive;
            gone = gone || !LoadText(FHost.CurrentCell());
            if (gone)
                endEdit.Dismiss();
        }
        // The cell recorded by UpdateContents is reselected, not the grid's current one.
        if (gone || !alive || !FHost.SelectEditedCell(FColE, FRowE) || !alive)
            return;
    }
    {
        // NoEditChange keeps the reload from raising OnEditChange. If the editor is gone, the
        // guard is dismissed; otherwise it restores false, not the earlier value.
        FHost.SetNoEditChange(true);
        TOnExit restore([&] { FHost.SetNoEditChange(false); });
        if (!LoadText(FHost.CurrentCell())) {
            restore.Dismiss();
            return;
        }
    }
    if (!FHost.EditKeyUpHook(GetText(), {-1, -1}, -1) || !alive)
        return;
    // EditingDone runs once per focus gained.
    if (FGotFocus) {
        FGotFocus = false;
        (void)FHost.EditingDone(FHost.ToReal(FColE), FRowE);
    }
}

void TVezInplaceEdit::Dispatch(plat::TMessage& Message)
{
    switch (Message.Msg) {
    // Alt+Backspace is tracked for FocusLost; these messages still reach the base.
    case plat::WM_SYSKEYDOWN:
        if (Message.WParam == plat::VK_BACK)
            FAltBack = true;
        break;
    case plat::WM_SYSKEYUP:
        if (Message.WParam == plat::VK_BACK)
            FAltBack = false;
        break;
    // These handlers decide what reaches the base, so they return here.
    case plat::WM_KEYDOWN:
        WMKeyDown(Message);
        return;
    case plat::WM_CHAR:
        WMChar(Message);
        return;
    case plat::WM_PASTE:
        Paste();
        return;
    case plat::WM_COPY:
    case plat::WM_CUT:
        ClipboardCommand(Message, Message.Msg == plat::WM_CUT);
        return;
    case plat::WM_GETDLGCODE:
        plat::TInplaceEdit::Dispatch(Message);
        // Tab reaches the key steps whenever the grid lets the editor claim it.
        if (FHost.WantTab())
            Message.Result |= plat::DLGC_WANTTAB;
        return;
    case plat::WM_SETFOCUS: {
        const plat::TControlRef<> alive(this);
        plat::TInplaceEdit::Dispatch(Message);
        if (alive)
            FocusGained();
        return;
    }
    case plat::WM_KILLFOCUS:
        FocusLost(Message);
        return;
    default:
        break;
    }
    plat::TInplaceEdit::Dispatch(Message);
}

}  // namespace skelda::grid
