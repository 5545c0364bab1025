// The grid's answers to the editor link (TEditLinkHost) that take more than a line.

#include "grid/model/hosts/TEditLinkHostAdapter.h"

#include "grid/editing/link/TEditControlHook.h"
#include "grid/editing/selection/TGridSelecting.h"
#include "platform/controls/core/MessageDelivery.h"
#include "platform/controls/core/Messages.h"
#include "platform/grids/TInplaceEdit.h"

#include <memory>
#include <string>

namespace skelda::grid {

// The link passed in receives the editor properties; it need not be the one held in the state.
bool TEditLinkHostAdapter::GetEditorProp(TRealCol ACol, TShownRow ARow, TEditLink* Link)
{
    return FGrid.FireAlive([&] { FGrid.GetEditorProp(ACol.Index(), ARow.Index(), Link); });
}

void TEditLinkHostAdapter::SetStartEditChar(char32_t Value)
{
    FGrid.FKeyboard->StartEditChar = Value;
}

void TEditLinkHostAdapter::RouteEditControl(plat::TWinControl& Control)
{
    std::unique_ptr<TEditControlHook>& Hook = FState.Edit.ControlHook;
    // The hook is created on the first route and kept in the state, and later routes reuse it. Its
    // first callback reports whether goTabs is on, and its second calls ControlExit.
    if (!Hook)
        Hook = std::make_unique<TEditControlHook>([this] { return FGrid.GetOptions().Contains(plat::goTabs); },
                                                  [this] { ControlExit(); });
    Hook->Route(Control);
}

// The link's control lost the focus. While the grid commits the edit (a special editor no longer
// open), its hiding is what took the focus away.
void TEditLinkHostAdapter::ControlExit()
{
    // This is forwarded only when there is a link and a special editor is in use.
    if (TEditLink* Link = FState.Edit.EditLink; Link && FState.Edit.SpecialEditor)
        Link->ControlExit();
}

void TEditLinkHostAdapter::RestoreEditControl()
{
    // Before any control has been routed there is no hook, and this does nothing.
    if (FState.Edit.ControlHook)
        FState.Edit.ControlHook->Restore();
}

void TEditLinkHostAdapter::PostGridKey(unsigned Key)
{
    // The key is posted, not sent, so the grid handles it later as a key-down message.
    plat::PostMessage(&FGrid, plat::WM_KEYDOWN, Key);
}

void TEditLinkHostAdapter::SetEditorText(const std::string& Value)
{
    if (plat::TInplaceEdit* Editor = FGrid.InplaceEditor())
        Editor->SetText(Value);
}

void TEditLinkHostAdapter::IgnoreNextFocusArrival()
{
    // Sets the flag the selecting state uses to treat the next focus arrival as one the grid
    // caused.
    FGrid.FSelecting->State.InvokedFocusChange = true;
}

bool TEditLinkHostAdapter::WriteEditText(TRealCol ACol, TShownRow ARow, const std::string& Value)
{
    return FGrid.FireAlive([&] { FGrid.SetDisplEditText(ACol.Index(), ARow.Index(), Value); });
}

bool TEditLinkHostAdapter::CommitSpecialEditor(TShownCol ACol, TShownRow ARow)
{
    // Committing hides the special editor, and reopening shows it again at the same shown cell,
    // both through FireAlive.
    return FGrid.FireAlive([&] { FGrid.HideSpecialEditor(ACol.Index(), ARow.Index()); });
}

bool TEditLinkHostAdapter::ReopenSpecialEditor(TShownCol ACol, TShownRow ARow)
{
    return FGrid.FireAlive([&] { FGrid.ShowSpecialEditor(ACol.Index(), ARow.Index()); });
}

bool TEditLinkHostAdapter::CheckSelectCell(TShownCol ACol, TShownRow ARow)
{
    return FGrid.FireAlive([&] { FGrid.SelectCell(ACol.Index(), ARow.Index()); });
}

bool TEditLinkHostAdapter::AdvanceToNextCell(TShownCol ACol, TShownRow ARow, bool DoEdit, bool Again, bool Forward,
                                             bool AutoEdit, bool Force)
{
    return FGrid.FireAlive([&] {
        FGrid.AdvanceToNextCell(ACol.Index(), ARow.Index(), DoEdit, Again, Forward, AutoEdit, Force);
    });
}

bool TEditLinkHostAdapter::GridKeyDown(unsigned& Key, plat::TShiftState Shift)
{
    // Key is passed by reference, so any change the grid's KeyDown makes to it reaches the caller.
    return FGrid.FireAlive([&] { FGrid.KeyDown(Key, Shift); });
}

}  // namespace skelda::grid
