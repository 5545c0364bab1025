/*
 * The base of an editor link: it attaches to a grid through TEditLinkHost, forgets the host when
 * the grid component is removed, decides which keys end an edit, and ends the edit on such a key,
 * on the control's loss of focus or on the popup form's deactivation. FHost is cleared as soon as
 * the grid goes, so every step after a call that can fire an owner's event checks FHost again
 * before going on. FForcedExit marks the focus moves the link makes itself, so FormExit and
 * ControlExit do not end the edit a second time. FSubClassed keeps the control routed through the
 * grid's hook once per edit, until RestoreWinProc.
 */
#include "grid/editing/link/TEditLink.h"

#include "grid/editing/link/TEditLinkHost.h"
#include "grid/support/OnExit.h"
#include "platform/controls/core/TWinControl.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TForm.h"

namespace skelda::grid {

TEditLink::TEditLink(plat::TComponent* AOwner) : plat::TComponent(AOwner) {}

TEditLink::~TEditLink() = default;

void TEditLink::Attach(plat::TComponent& GridComponent, TVezEzuzorEvad* AGrid, TEditLinkHost& Host)
{
    // Both ways, and never taken back: the grid that holds the link as its EditLink must keep
    // hearing of its freeing after the link has served another grid.
    if (FGridComponent != &GridComponent)
        GridComponent.FreeNotification(this);
    FGridComponent = &GridComponent;
    FOwner = AGrid;
    FHost = &Host;
}

void TEditLink::Notification(plat::TComponent* AComponent, plat::TOperation Operation)
{
    plat::TComponent::Notification(AComponent, Operation);
    // Clearing all three fields is what every later check of FHost relies on once an event has
    // freed the grid.
    if (Operation == plat::opRemove && AComponent == FGridComponent) {
        FGridComponent = nullptr;
        FOwner = nullptr;
        FHost = nullptr;
    }
}

// For example, with FWantKeyUpDown set, Down answers false and stays in the control, while Tab
// always answers true.
bool TEditLink::IsNavigationKey(unsigned Key) const
{
    switch (Key) {
    case plat::VK_TAB:
        return true;
    case plat::VK_RETURN:
        return !FWantKeyReturn;
    case plat::VK_ESCAPE:
        return !FWantKeyEscape;
    case plat::VK_PRIOR:
    case plat::VK_NEXT:
        return !FWantKeyPriorNext;
    case plat::VK_END:
        return !FWantKeyHomeEnd;
    case plat::VK_LEFT:
    case plat::VK_RIGHT:
        return !FWantKeyLeftRight;
    case plat::VK_UP:
    case plat::VK_DOWN:
        return !FWantKeyUpDown;
    default:
        // Home among them: it never ends the edit.
        return false;
    }
}

void TEditLink::ForcedFocus()
{
    FForcedExit = true;
    // FForcedExit is true only while FocusGrid runs, because the guard resets it when the scope
    // ends, also when FocusGrid raises.
    const TOnExit Restore([this] { FForcedExit = false; });
    if (FHost)
        FHost->FocusGrid();
}

void TEditLink::EditKeyDown(plat::TObject* Sender, unsigned& Key, plat::TShiftState Shift)
{
    if (!FHost || !IsNavigationKey(Key))
        return;
    // G is taken before the calls that may clear FHost, and it is used only after FHost has been
    // checked again.
    TEditLinkHost& G = *FHost;
    const unsigned Pressed = Key;
    const bool Escape = Pressed == plat::VK_ESCAPE;
    // The value is read before anything else happens, because the popup path writes it after
    // EditExit has destroyed the control.
    const std::string Value = GetEditorValue();
    if (Escape) {
        SetEditorValue(G.OriginalCellValue());
        // The value is taken back: the check of the cell below has nothing to validate.
        G.CancelEdit();
    }
    // The focus moves while FForcedExit is set, so the control's exit is not taken as the user
    // leaving the cell.
    ForcedFocus();
    if (!FHost || !G.CommitSpecialEditor(G.CurrentCol(), G.CurrentRow()))
        return;
    if (FEditStyle == esPopup) {
        EditExit(Sender);
        if (!FHost)
            return;
        // Escape keeps the cell's original text, as it does in place.
        if (!Escape) {
            SetCellValue(Value);
            if (!FHost)
                return;
        }
    }
    G.SetEditMode(false);
    // A false answer from the check ends the key here.
    if (!G.CheckSelectCell(G.CurrentCol(), G.CurrentRow()))
        return;
    if (!G.LastValidation()) {
        // A refused value: the editor opens again on the same cell.
        G.SetLastValidation(true);
        (void)G.ReopenSpecialEditor(G.CurrentCol(), G.CurrentRow());
        return;
    }
    if (Pressed == plat::VK_RETURN) {
        (void)G.AdvanceToNextCell(G.CurrentCol(), G.CurrentRow(), true, false, !Shift.Contains(plat::ssShift), true,
                                  false);
        Key = 0;
        return;
    }
    if (Escape) {
        Key = 0;
        return;
    }
    // VK_LEFT to VK_DOWN are four consecutive codes: left, up, right and down.
    const bool Arrow = Pressed >= plat::VK_LEFT && Pressed <= plat::VK_DOWN;
    // Prior, Next and End skip the grid's own handling and reach the focus change with Key
    // unchanged.
    if ((Pressed == plat::VK_TAB || Arrow) && !G.GridKeyDown(Key, Shift))
        return;
    // SetFocus(true) enables the control again at the next edit.
    if (plat::TWinControl* Control = GetEditControl())
        Control->SetEnabled(false);
    ForcedFocus();
    if (FHost && Pressed == plat::VK_TAB && G.Options().Contains(plat::goTabs))
        G.PostGridKey(plat::VK_F2);
}

void TEditLink::SetFocus(bool Value)
{
    plat::TWinControl* Control = GetEditControl();
    if (Value && Control) {
        if (!Control->GetVisible())
            Control->SetVisible(true);
        if (!Control->GetEnabled())
            Control->SetEnabled(true);
    }
    // The control is routed at most once per edit. RestoreWinProc clears FSubClassed so that the
    // next edit routes it again.
    if (FHost && Control && FEditStyle == esInplace && !FSubClassed) {
        FHost->RouteEditControl(*Control);
        FSubClassed = true;
    }
    if (Value) {
        if (Control)
            Control->SetFocus();
    } else if (FHost) {
        FHost->FocusGrid();
    }
}

void TEditLink::SetRect(plat::TRect R)
{
    plat::TWinControl* Control = GetEditControl();
    if (!Control)
        return;
    const int LineWidth = FHost ? FHost->GridLineWidth() : 0;
    // For example, R = {10, 20, 110, 40} with a line width of 1 gives left 10, top 20, width 99
    // and height 19.
    Control->SetBounds(R.Left, R.Top, R.Right - R.Left - LineWidth, R.Bottom - R.Top - LineWidth);
}

void TEditLink::SetVisible(bool Value)
{
    if (plat::TWinControl* Control = GetEditControl())
        Control->SetVisible(Value);
}

plat::TWinControl* TEditLink::GetParent() const
{
    if (FEditStyle == esPopup)
        return FPopupForm.Get();
    return FHost ? FHost->EditorParent() : nullptr;
}

std::string TEditLink::GetCellValue() const
{
    return FHost ? FHost->CellText(FHost->CurrentCol(), FHost->CurrentRow()) : std::string();
}

void TEditLink::SetCellValue(const std::string& S)
{
    if (FHost)
        (void)FHost->WriteEditText(FHost->ToReal(FHost->CurrentCol()), FHost->CurrentRow(), S);
}

void TEditLink::HideEditor()
{
    SetCellValue(GetEditorValue());
    // When closing reports that the grid is gone, the control is left alone.
    if (!FHost || !FHost->CloseInplaceEdit())
        return;
    RestoreWinProc();
}

void TEditLink::EditExit(plat::TObject* /*Sender*/)
{
    HideEditor();
    if (FEditStyle != esPopup)
        return;
    if (plat::TForm* Form = FPopupForm.Get()) {
        DestroyEditor();
        // The edit is over: the deactivation that hiding may bring is no longer the link's.
        Form->OnDeactivate = nullptr;
        Form->Hide();
    }
}

void TEditLink::FormExit(plat::TObject* Sender)
{
    if (!FHost)
        return;
    // The in-place text editor is given the same text.
    if (FHost->EditorExists())
        FHost->SetEditorText(GetEditorValue());
    // A forced exit only stores the value; the edit itself goes on.
    if (FForcedExit) {
        SetCellValue(GetEditorValue());
        return;
    }
    // Set first: hiding the form below hands the focus back to the grid.
    FHost->IgnoreNextFocusArrival();
    EditExit(Sender);
}

void TEditLink::ControlExit()
{
    // A popup link ends its edit through FormExit instead.
    if (FForcedExit || !FHost || FEditStyle == esPopup)
        return;
    (void)FHost->CloseInplaceEdit();
}

void TEditLink::RestoreWinProc()
{
    plat::TWinControl* Control = GetEditControl();
    if (!Control || FEditStyle == esPopup)
        return;
    // FSubClassed is cleared even when no host remains to unroute the control.
    if (FSubClassed && FHost)
        FHost->RestoreEditControl();
    FSubClassed = false;
    if (Control->HandleAllocated())
        Control->SetVisible(false);
}

}  // namespace skelda::grid
