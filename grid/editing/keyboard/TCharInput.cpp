/*
 * Typed characters are handled in two stages. WMChar sees the raw WM_CHAR first and either
 * swallows it, hands it to range-select-and-edit, opens the in-place editor with it, or passes it
 * to the library's handling. KeyPress then sees what gets through and handles Escape, Enter and
 * the type-ahead search. The character that opens an editor is recorded in the shared keyboard
 * state as StartEditChar. Each host call that may fire an event is checked, and a false answer
 * ends the handler at once, because the grid may already be freed.
 */
#include "grid/editing/keyboard/TCharInput.h"

#include "grid/settings/TMouseActions.h"
#include "grid/settings/TNavigation.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/core/Utf8.h"

namespace skelda::grid {

namespace {

constexpr char32_t CtrlC = 3;
constexpr char32_t CtrlV = 22;
constexpr char32_t CtrlX = 24;
constexpr char32_t Backspace = 8;
constexpr char32_t Tab = 9;
constexpr char32_t Enter = 13;
constexpr char32_t Escape = 27;

// Drops the last character, not the last byte: a search text never ends in half a character.
void DropLastChar(std::string& Text)
{
    // Bytes are popped until one that is not a UTF-8 continuation byte (10xxxxxx) has been
    // removed, which is the lead byte of the last character. For example, "aé" is 61 C3 A9: A9 is
    // popped and the loop goes on, then C3 is popped and the loop stops, leaving "a". Empty text
    // stays empty.
    while (!Text.empty()) {
        const auto last = static_cast<unsigned char>(Text.back());
        Text.pop_back();
        if ((last & 0xC0) != 0x80)
            return;
    }
}

}  // namespace

bool TCharInput::Editing() const
{
    return FHost.Options().Contains(plat::goEditing);
}

void TCharInput::WMChar(plat::TMessage& Message, const TInherited& Inherited)
{
    plat::TWMChar chars(Message);
    const TShownCol col = FHost.CurrentCol();
    const TShownRow row = FHost.CurrentRow();
    // A cell holding form controls takes keys in those controls, so Result 1 marks the character
    // as handled and nothing else here sees it.
    if (FHost.HasFormControls(col, row)) {
        Message.Result = 1;
        return;
    }
    // With EditOnDblClickOnly, the owner's edit query decides whether a typed character turns
    // goEditing on. canEdit starts true, so a query that leaves it alone allows editing.
    if (FHost.MouseActions().GetEditOnDblClickOnly()) {
        bool canEdit = true;
        if (!FHost.CellEditQuery(col, row, canEdit))
            return;
        if (canEdit && !FHost.SetOptions(FHost.Options().Include(plat::goEditing)))
            return;
    }
    const auto ch = static_cast<char32_t>(chars.CharCode());
    // The clipboard keys act on key down; their control characters must not reach a cell.
    if (FHost.Navigation().GetAllowClipboardShortCuts() && FHost.KeyDown(plat::VK_CONTROL) &&
        (ch == CtrlC || ch == CtrlV || ch == CtrlX)) {
        chars.SetCharCode(0);
        return;
    }
    // On an editable cell that is not a control cell, range-select-and-edit takes every character
    // except Tab, Escape and Ctrl chords. WMChar ends after it whatever it answers, because it
    // already ran the library's handling as its last step.
    if (FHost.MouseActions().GetRangeSelectAndEdit() && !FHost.IsControlCell(col, row) &&
        FHost.IsEditable(col, row) && ch != Tab && ch != Escape &&
        !FHost.KeyDown(plat::VK_CONTROL)) {
        (void)RangeSelectAndEdit(Message, Inherited);
        return;
    }
    // The keypad's decimal key types the locale's separator; the main full stop stays one.
    if (FHost.ExcelStyleDecimalSeparator() && ch == U'.' && (chars.KeyData() & plat::KF_KEYPAD) != 0)
        chars.SetCharCode(static_cast<unsigned>(FHost.DecimalSeparator()));
    bool handled = false;
    // For Enter on a control cell with AdvanceOnEnter, the library's handling runs here, and
    // handled stops it from running a second time at the end.
    if (ch == Enter && FHost.IsControlCell(col, row) && FHost.Navigation().GetAdvanceOnEnter()) {
        if (!Inherited())
            return;
        handled = true;
    }
    // The character is read again because the keypad branch may have replaced it. Only Backspace
    // and codes 32 to 255 open the editor; other control codes and characters above 255 go on to
    // the library.
    const auto typed = static_cast<char32_t>(chars.CharCode());
    if (Editing() && typed != Tab && (typed == Backspace || (typed >= 32 && typed <= 255))) {
        (void)TypeIntoEditor(Message);
        return;
    }
    if (!handled)
        Inherited();
}

bool TCharInput::RangeSelectAndEdit(plat::TMessage& Message, const TInherited& Inherited)
{
    const auto ch = static_cast<char32_t>(plat::TWMChar(Message).CharCode());
    // The owner sees the character; the editor starts with it as typed.
    char32_t copy = ch;
    // The owner gets a copy, so StartEditChar keeps the character as actually typed even if the
    // handler changes it.
    if (!FHost.FireKeyPress(copy))
        return false;
    FState.StartEditChar = ch;
    if (!FHost.SetOptions(FHost.Options().Include(plat::goEditing)))
        return false;
    const TShownCol col = FHost.CurrentCol();
    const TShownRow row = FHost.CurrentRow();
    // A current cell outside the visible block is scrolled into view first, because the mouse
    // press below is placed by the cell's rectangle.
    if (col > FHost.LeftCol() + FHost.VisibleColCount() || col < FHost.LeftCol() ||
        row > FHost.TopRow() + FHost.VisibleRowCount() || row < FHost.TopRow()) {
        if (!FHost.ScrollInView(col, row))
            return false;
    }
    const plat::TRect cell = FHost.CellRect(col, row);
    if (!FHost.MouseDown(plat::mbLeft, {}, cell.Left + 2, cell.Top + 2))
        return false;
    return Inherited();
}

bool TCharInput::TypeIntoEditor(plat::TMessage& Message)
{
    plat::TWMChar chars(Message);
    char32_t key = static_cast<char32_t>(chars.CharCode());
    // The owner's handler may change the key or zero it. The result is written back into the
    // message and recorded as StartEditChar before the editor opens with it.
    if (!FHost.FireKeyPress(key))
        return false;
    chars.SetCharCode(static_cast<unsigned>(key));
    FState.StartEditChar = key;
    // A handler that swallowed the character leaves the editor closed.
    if (key == 0 || FHost.IsControlCell(FHost.CurrentCol(), FHost.CurrentRow()))
        return true;
    return FHost.ShowEditorChar(key);
}

void TCharInput::KeyPress(char32_t& Key, const TInheritedKeyPress& Inherited)
{
    if (Key == Escape) {
        // With the editor open, Escape writes the text cached at the start of the edit back into
        // the cell. Escape then goes only to the owner and never reaches the library's KeyPress.
        if (Editing() && FHost.EditMode() && !FHost.CommitCellCache())
            return;
        (void)FHost.FireKeyPress(Key);
        return;
    }
    if (Key == Enter && !FHost.Navigation().GetAdvanceOnEnter() &&
        !FHost.IsEditable(FHost.CurrentCol(), FHost.CurrentRow())) {
        // Enter on a cell that cannot be edited, with AdvanceOnEnter off, goes only to the owner;
        // the key is zeroed so the caller sees it as spent.
        if (FHost.FireKeyPress(Key))
            Key = 0;
        return;
    }
    // Enter is advanced here when the focus is not on the grid's own window, or when the current
    // cell is a control cell. KeyPress goes on only when EnterAdvance answers true.
    if (Key == Enter &&
        (!FHost.GridFocused() || FHost.IsControlCell(FHost.CurrentCol(), FHost.CurrentRow())) &&
        !EnterAdvance(Key))
        return;
    if (!Editing() && FHost.Navigation().GetAutoGotoWhenSorted() && !IncrementalSearch(Key))
        return;
    Inherited(Key);
}

bool TCharInput::EnterAdvance(char32_t& Key)
{
    const TShownCol col = FHost.CurrentCol();
    // The arguments are DoEdit = EditMode, Again = false, Forward = true, AutoEdit = false and
    // Force = false.
    if (!FHost.AdvanceToNextCell(col, FHost.CurrentRow(), FHost.EditMode(), false, true, false, false))
        return false;
    if (!FHost.Navigation().GetAdvanceAutoEdit()) {
        if (FHost.FireKeyPress(Key))
            Key = 0;
        return false;
    }
    // The test uses the starting column in the row the advance reached.
    if (FHost.IsControlCell(col, FHost.CurrentRow())) {
        if (FHost.FireKeyPress(Key) && FHost.Navigation().GetAdvanceOnEnter())
            (void)FHost.ShowInplaceEdit();
        return false;
    }
    return true;
}

bool TCharInput::IncrementalSearch(char32_t Key)
{
    std::string text = FHost.SearchText();
    // With AutoGotoIncremental, each key adds to the text (Backspace removes the last character)
    // and restarts the tick count. Otherwise each key starts a new one-character search. For
    // example, typing "b" then "o" searches for "B" and then "BO".
    if (FHost.Navigation().GetAutoGotoIncremental()) {
        if (Key == Backspace)
            DropLastChar(text);
        else
            text += plat::CodePointToUtf8(Key);
        FHost.ResetSearchTics();
    } else {
        text = plat::CodePointToUtf8(Key);
    }
    FHost.SetSearchText(text);
    const std::optional<TShownRow> row = FHost.Search(plat::Utf8UpperCase(text));
    // When no row matches, the text is cleared so the next key starts a fresh search. The answer
    // is true because nothing was fired and the grid still lives.
    if (!row) {
        FHost.SetSearchText({});
        return true;
    }
    return FHost.SetRow(*row);
}

}  // namespace skelda::grid
