// The editor link: an owner's own control as the editor of edCustom cells.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/cells/TCellVisualProperties.h"
#include "grid/editing/keyboard/TKeyboardState.h"
#include "grid/editing/link/TEditControlHook.h"
#include "grid/editing/link/TEditLink.h"
#include "grid/editing/link/TLinkEditing.h"
#include "grid/editing/selection/TGridSelecting.h"
#include "grid/model/hosts/TEditLinkHostAdapter.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "platform/controls/core/MessageDelivery.h"
#include "platform/graphics/TBrush.h"
#include "platform/grids/TInplaceEdit.h"

namespace skelda::grid {

void TVezEzuzorEvad::ShowLinkEditor(int ADisplCol, int ADisplRow)
{
    TEditLink* Link = FState->Edit.EditLink;
    if (!Link)
        return;
    Link->Attach(*this, this, *FState->EditLinkHost);
    TLinkEditing(*FState->EditLinkHost).Show(*Link, TShownCol(ADisplCol), TShownRow(ADisplRow));
}

void TVezEzuzorEvad::HideLinkEditor(int ARealCol, int ADisplRow)
{
    if (TEditLink* Link = FState->Edit.EditLink)
        TLinkEditing(*FState->EditLinkHost).Commit(*Link, TRealCol(ARealCol), TShownRow(ADisplRow));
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

}  // namespace skelda::grid
