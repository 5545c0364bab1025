/*
 * Handles keys for the pager. Tab moves the focus to the next control, Escape hides the shortcut
 * hints, and the arrows step through pages. Ctrl+Tab cycles pages while the focus is within the
 * pager, and an accelerator character selects its tab.
 */
#include "pager/office/TVezOfficePage.h"
#include "pager/office/TVezOfficePager.h"
#include "platform/controls/core/KeyboardFocus.h"
#include "platform/controls/core/VirtualKeys.h"

namespace skelda::pager {

void TVezOfficePager::KeyDown(unsigned& Key, plat::TShiftState Shift)
{
    // The focus leaving and the page switch reach the owner, who may free the pager: the key
    // ends there.
    switch (Key) {
    case plat::VK_TAB:
        if (plat::TWinControl* parent = GetParent()) {
            plat::TWinControl* next = parent->FindNextControl(this, true, true);
            // A false FireAlive means the pager is gone, so no member may be touched after it.
            if (next && next->CanFocus() && !FireAlive([next] { next->SetFocus(); }))
                return;
        }
        break;
    case plat::VK_ESCAPE:
        HideTabShortCutHints();
        break;
    case plat::VK_LEFT:
    case plat::VK_UP:
        HideTabShortCutHints();
        // Left and Up go back, Right and Down forward. A false result ends the key here, before
        // the base class sees it.
        if (!ActivateNext(false))
            return;
        break;
    case plat::VK_RIGHT:
    case plat::VK_DOWN:
        HideTabShortCutHints();
        if (!ActivateNext(true))
            return;
        break;
    default:
        break;
    }
    // Every key that has not ended above reaches the base class, handled ones included.
    plat::TCustomControl::KeyDown(Key, Shift);
}

bool TVezOfficePager::DialogKey(unsigned Key, plat::TShiftState Shift)
{
    if (Key != plat::VK_TAB || !Shift.Contains(plat::ssCtrl))
        return false;
    plat::TWinControl* focused = plat::GetKeyboardFocus();
    // Ctrl+Tab is taken only when the focus is on the pager or a control inside it.
    if (!focused || (focused != this && !ContainsControl(focused)))
        return false;
    // Shift reverses the direction.
    SelectNextPage(!Shift.Contains(plat::ssShift));
    return true;
}

bool TVezOfficePager::DialogChar(char32_t Char)
{
    for (int i = 0; i < FVezPages.Count(); ++i) {
        const TVezOfficePage* page = FVezPages.GetItem(i);
        const std::string caption = page->GetCaption();
        // A hidden or disabled tab cannot be reached by the mouse or the arrows either.
        if (plat::IsAccel(Char, caption.empty() ? page->GetWideCaption() : caption) && page->GetTabVisible() &&
            page->GetTabEnabled() && CanFocus()) {
            SetActivePageIndex(i);
            return true;
        }
    }
    return false;
}

}  // namespace skelda::pager
