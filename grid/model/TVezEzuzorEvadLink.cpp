// The editor link: an owner's own control as the editor of edCustom cells.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/cells/TCellVisualProperties.h"
#include "grid/editing/keyboard/TKeyboardState.h"
#include "grid/editing/link/TEditControlHook.h"
#include "grid/editing/link/TEditLink.h"
#include "grid/editing/link/TLinkEditing.h"
#include "grid/editing/selection/TGridSelecting.h"
#include "grid/model/TVezEzuzorEvadInteractionHost.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "platform/controls/core/MessageDelivery.h"
#include "platform/graphics/TBrush.h"
#include "platform/grids/TInplaceEdit.h"

namespace skelda::grid {

void TVezEzuzorEvad::ShowLinkEditor(int ACol, int ARow)
{
    TEditLink* Link = FState->Edit.EditLink;
    if (!Link)
        return;
    Link->Attach(*this, this, *FInteraction);
    TLinkEditing(*FInteraction).Show(*Link, ACol, ARow);
}

void TVezEzuzorEvad::HideLinkEditor(int ACol, int ARow)
{
    if (TEditLink* Link = FState->Edit.EditLink)
        TLinkEditing(*FInteraction).Commit(*Link, ACol, ARow);
}

plat::TWinControl* TVezEzuzorEvad::LinkEditControl() const
{
    const TEditSession& Edit = FState->Edit;
    if (!Edit.EditLink || !Edit.EditMode || Edit.EditControl != edCustom)
        return nullptr;
    return Edit.EditLink->GetEditControl();
}

TEditLink* TVezEzuzorEvad::GetEditLink() const
{
    return FState->Edit.EditLink;
}

void TVezEzuzorEvad::SetEditLink(TEditLink* Value)
{
    // The notice stays for a link given up: it may have been shown here, and then it hears of
    // the grid's freeing through the same pair.
    FState->Edit.EditLink = Value;
    if (Value)
        FreeNotification(Value);
}

void TVezEzuzorEvad::LinkNotification(plat::TComponent* AComponent)
{
    TEditSession& Edit = FState->Edit;
    if (Edit.EditLink != AComponent)
        return;
    // Only the component part of a link being freed may be touched. Its control may go with it:
    // the grid keeps no pointer to either.
    if (Edit.ControlHook)
        Edit.ControlHook->Restore();
    if (Edit.EditMode && Edit.EditControl == edCustom)
        Edit.EditCtrl = nullptr;
    Edit.EditLink = nullptr;
}

// ---- TEditLinkHost -----------------------------------------------------------------------------

plat::TRect TVezEzuzorEvad::TInteractionHost::EditorRect(int ACol, int ARow)
{
    plat::TRect R = FGrid.CellRect(ACol, ARow);
    if (FGrid.UseRightToLeftAlignment())
        ++R.Left;
    return R;
}

plat::TColor TVezEzuzorEvad::TInteractionHost::EditorLook(int ACol, int ARow, plat::TFont& Font)
{
    TCellVisualProperties Visual;
    plat::TBrush Brush;
    Brush.SetColor(FGrid.GetColor());
    Font.Assign(FGrid.Font());
    plat::TGridDrawState State;
    FGrid.GetVisualProperties(ACol, ARow, Visual, Font, Brush, true, false, false, State);
    return Brush.GetColor();
}

std::string TVezEzuzorEvad::TInteractionHost::EditText(int ACol, int ARow)
{
    return FGrid.GetEditText(ACol, ARow);
}

bool TVezEzuzorEvad::TInteractionHost::GetEditorProp(int ARealCol, int ARow, TEditLink* Link)
{
    return FGrid.FireAlive([&] { FGrid.GetEditorProp(ARealCol, ARow, Link); });
}

char32_t TVezEzuzorEvad::TInteractionHost::StartEditChar() const
{
    return FGrid.FKeyboard->StartEditChar;
}

void TVezEzuzorEvad::TInteractionHost::SetStartEditChar(char32_t Value)
{
    FGrid.FKeyboard->StartEditChar = Value;
}

void TVezEzuzorEvad::TInteractionHost::RouteEditControl(plat::TWinControl& Control)
{
    std::unique_ptr<TEditControlHook>& Hook = FGrid.FState->Edit.ControlHook;
    if (!Hook)
        Hook = std::make_unique<TEditControlHook>([this] { return FGrid.GetOptions().Contains(plat::goTabs); });
    Hook->Route(Control);
}

void TVezEzuzorEvad::TInteractionHost::RestoreEditControl()
{
    if (FGrid.FState->Edit.ControlHook)
        FGrid.FState->Edit.ControlHook->Restore();
}

void TVezEzuzorEvad::TInteractionHost::PostGridKey(unsigned Key)
{
    plat::PostMessage(&FGrid, plat::WM_KEYDOWN, Key);
}

void TVezEzuzorEvad::TInteractionHost::SetEditorText(const std::string& Value)
{
    if (plat::TInplaceEdit* Editor = FGrid.InplaceEditor())
        Editor->SetText(Value);
}

void TVezEzuzorEvad::TInteractionHost::IgnoreNextFocusArrival()
{
    FGrid.FSelecting->State.InvokedFocusChange = true;
}

}  // namespace skelda::grid
