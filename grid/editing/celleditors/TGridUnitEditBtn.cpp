/*
 * Binds the value-and-unit edit to the grid's cell editing. Keys that leave the cell commit the
 * joined value through WriteAndValidate and then reload the cell's text. Escape puts back the
 * cell's value. Typed characters pass the grid's filter before the edit sees them. Without a host,
 * each override falls back to the plain edit's behaviour.
 */
#include "grid/editing/celleditors/TGridUnitEditBtn.h"

#include "grid/editing/celleditors/CellEditorCharFilter.h"

namespace skelda::grid {

TGridUnitEditBtn::TGridUnitEditBtn(plat::TComponent* AOwner) : TCellEditor<TVeeUnitEditBtn>(AOwner) {}

void TGridUnitEditBtn::ReCreate()
{
    if (HandleAllocated())
        RecreateWnd();
}

void TGridUnitEditBtn::LoadTextAndUnit(const std::string& Value)
{
    // The unit is cleared and the whole value set as text first, so the edit still holds the value
    // when SetTextAndUnit finds no unit in it.
    SetUnitID("");
    SetText(Value);
    SetTextAndUnit(Value);
}

void TGridUnitEditBtn::ClickBtn(plat::TObject* Sender)
{
    // With a host, the grid's ellipsis handling runs first, and the units menu opens only when
    // TakeEllipsisText returns true.
    if (GetHost() && !TakeEllipsisText())
        return;
    TVeeUnitEditBtn::ClickBtn(Sender);
}

void TGridUnitEditBtn::DoExit()
{
    ExitToGrid();
}

void TGridUnitEditBtn::KeyDown(unsigned& Key, plat::TShiftState Shift)
{
    if (!GetHost()) {
        TVeeUnitEditBtn::KeyDown(Key, Shift);
        return;
    }
    switch (Key) {
    case plat::VK_TAB:
    case plat::VK_RETURN:
    case plat::VK_UP:
    case plat::VK_DOWN: {
        const TVerdict Verdict = WriteAndValidate(GetTextAndUnit());
        // On Gone the key is swallowed and the cell is not reloaded into the edit.
        if (Verdict == TVerdict::Gone) {
            Key = 0;
            return;
        }
        // Reached for any verdict other than Gone, so the edit shows the cell's current value
        // split again.
        LoadTextAndUnit(Host().CurrentCell());
        // The editor stays on the cell with all its text selected so that the user can type over
        // it.
        if (Verdict == TVerdict::Refused) {
            Key = 0;
            SelectAll();
            return;
        }
        break;
    }
    case plat::VK_ESCAPE:
    case plat::VK_PRIOR:
    case plat::VK_NEXT:
        break;
    default:
        TVeeUnitEditBtn::KeyDown(Key, Shift);
        return;
    }
    // Only these keys get here: Tab, Enter, Up and Down after a commit that was not refused, and
    // Escape, PageUp and PageDown.
    if (Key == plat::VK_RETURN && Host().Navigation().GetAdvanceOnEnter()) {
        Key = 0;
        (void)AdvanceFromCell();
        return;
    }
    if (Key == plat::VK_TAB && Host().Options().Contains(plat::goTabs)) {
        Key = 0;
        (void)TabToNextCell(Shift);
        return;
    }
    if (Key == plat::VK_ESCAPE) {
        // The cell's value as it is, unit and all, so that the commit writes it back unchanged.
        SetUnitID("");
        SetText(Host().CurrentCell());
    }
    // All remaining keys go to the grid, and a key it reports as handled is swallowed.
    if (Host().DoneInplaceEdit(Key, Shift))
        Key = 0;
}

void TGridUnitEditBtn::Dispatch(plat::TMessage& Message)
{
    if (!GetHost()) {
        TVeeUnitEditBtn::Dispatch(Message);
        return;
    }
    switch (Message.Msg) {
    case plat::CM_WANTSPECIALKEY:
        ClaimSpecialKeys(Message, Host().Options().Contains(plat::goTabs));
        return;
    case plat::WM_CHAR: {
        const auto Key = static_cast<char32_t>(Message.WParam);
        // Carriage returns, and characters that ButtonEditorTakes rejects for the grid's edit
        // control, are dropped before the edit sees them.
        if (Key == U'\r' || !ButtonEditorTakes(Host().EditControl(), Key, {GetText(), GetSelStart(), GetSelText()}))
            return;
        break;
    }
    default:
        break;
    }
    TVeeUnitEditBtn::Dispatch(Message);
}

}  // namespace skelda::grid
