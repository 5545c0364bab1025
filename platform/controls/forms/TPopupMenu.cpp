/*
 * Turns a menu's tree of items into nested popup entries, hands them to the environment's
 * popup-menu service and clicks the item the user picked. Popup records the point and runs
 * OnPopup, so handlers can still change the items. It then walks the visible items, building the
 * entries and a numbered list of commands; the number the service returns indexes that list.
 * Before the click, the chosen item is looked for again in the current tree. The popup component
 * and the image list are watched by free notification and cleared when freed.
 */
#include "platform/controls/forms/TPopupMenu.h"

#include "platform/controls/core/PopupMenuCalls.h"
#include "platform/controls/core/TControl.h"
#include "platform/controls/forms/TMenuItem.h"
#include "platform/controls/services/PopupMenuService.h"
#include "platform/controls/services/UiServices.h"
#include "platform/graphics/TImageList.h"

#include <algorithm>
#include <vector>

namespace plat {

namespace {

// The entries of the visible items below Parent; Chosen gets each entry's item at its
// command's place (commands count from 1).
std::vector<TPopupMenuEntry> EntriesOf(const TMenuItem& Parent, std::vector<TMenuItem*>& Commands)
{
    std::vector<TPopupMenuEntry> entries;
    for (int i = 0; i < Parent.Count(); ++i) {
        TMenuItem* item = Parent.Items(i);
        if (!item->GetVisible())
            continue;
        TPopupMenuEntry entry;
        entry.Caption = item->GetCaption();
        // Pushing before numbering makes each command the item's 1-based place in Commands, in
        // depth-first pre-order: if the first visible item has children, it gets 1 and its first
        // visible child gets 2, so submenu parents take numbers too.
        Commands.push_back(item);
        entry.Command = static_cast<int>(Commands.size());
        entry.Enabled = item->GetEnabled();
        entry.Checked = item->GetChecked();
        entry.RadioItem = item->GetRadioItem();
        entry.Default = item->GetDefault();
        entry.ImageIndex = item->GetImageIndex();
        // The recursion appends the children's commands after their parent's, so numbers stay
        // unique across the whole tree; a hidden item and everything below it get none.
        entry.Items = EntriesOf(*item, Commands);
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Depth-first search by pointer only, so the chosen item can be checked as still in the menu
// without touching it first.
bool Holds(const TMenuItem& Parent, const TMenuItem* Item)
{
    for (int i = 0; i < Parent.Count(); ++i)
        if (Parent.Items(i) == Item || Holds(*Parent.Items(i), Item))
            return true;
    return false;
}

// The controls below this layer reach their menus through these.
void InstallPopupMenuCalls()
{
    // The static local runs the install once per program, on the first menu's construction,
    // although every constructor calls it.
    static const bool installed = [] {
        SetPopupMenuCalls({[](TPopupMenu& Menu) -> TComponent* { return &Menu; },
                           [](TPopupMenu& Menu, TControl& Control, TPoint ScreenPos) {
                               Menu.SetPopupComponent(&Control);
                               Menu.Popup(ScreenPos.X, ScreenPos.Y);
                           }});
        return true;
    }();
    (void)installed;
}

}  // namespace

TPopupMenu::TPopupMenu(TComponent* AOwner) : TComponent(AOwner), FItems(new TMenuItem(this))
{
    InstallPopupMenuCalls();
}

TPopupMenu::~TPopupMenu()
{
    Destroying();
}

void TPopupMenu::SetPopupComponent(TComponent* Value)
{
    // Returning early on the same value keeps the free notification from being removed and
    // registered again.
    if (FPopupComponent == Value)
        return;
    if (FPopupComponent)
        FPopupComponent->RemoveFreeNotification(this);
    FPopupComponent = Value;
    if (Value)
        Value->FreeNotification(this);
}

void TPopupMenu::SetImages(TImageList* Value)
{
    if (FImages == Value)
        return;
    if (FImages)
        FImages->RemoveFreeNotification(this);
    FImages = Value;
    if (Value)
        Value->FreeNotification(this);
}

void TPopupMenu::Notification(TComponent* AComponent, TOperation Operation)
{
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FPopupComponent)
        FPopupComponent = nullptr;
    if (Operation == opRemove && AComponent == FImages)
        FImages = nullptr;
}

void TPopupMenu::Popup(int X, int Y)
{
    FPopupPoint = {X, Y};
    if (OnPopup)
        OnPopup(this);
    std::vector<TMenuItem*> commands;
    const std::vector<TPopupMenuEntry> entries = EntriesOf(*FItems, commands);
    if (entries.empty())
        return;
    const int chosen = Menus().Popup(entries, FPopupPoint, FImages);
    // Any number outside 1..commands.size() clicks nothing.
    if (chosen < 1 || chosen > static_cast<int>(commands.size()))
        return;
    // Whatever ran while the menu was open may have freed the item.
    TMenuItem* item = commands[static_cast<std::size_t>(chosen - 1)];
    // Holds runs first, so Count is never asked of a freed item; an item with children opens a
    // submenu and is never clicked.
    if (Holds(*FItems, item) && item->Count() == 0)
        item->Click();
}

}  // namespace plat
