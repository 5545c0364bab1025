#include "dropdowns/base/TItemSelectorPicker.h"

#include "dropdowns/base/TDropDownForm.h"
#include "dropdowns/base/TFooterAppearance.h"
#include "dropdowns/base/THeaderAppearance.h"
#include "dropdowns/base/TItemSelectorPickerHost.h"
#include "dropdowns/base/TVezCustomDropDown.h"
#include "dropdowns/base/TVezCustomItemSelector.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/TControl.h"
#include "platform/controls/core/VirtualKeyText.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/system/SystemMetrics.h"

#include <algorithm>
#include <utility>

namespace skelda::dropdowns {

namespace {

bool KeyHeld(unsigned VirtualKey)
{
    return plat::GetKeyState(VirtualKey) < 0;
}

}  // namespace

void TItemSelectorPicker::UpdateSelector()
{
    TVezCustomItemSelector* selector = FHost.PickerSelector();
    if (!selector)
        return;
    selector->OnItemSelect = nullptr;
    FHost.FillPickerSelector(*selector);
    selector->UpdateSelectorPanel();
    selector->SetItemIndex(FHost.PickerItemIndex());
    selector->OnItemSelect = [this](plat::TObject*) { SelectorItemSelect(); };
    selector->SetShowHint(FHost.PickerDropDown().GetShowHint());
}

void TItemSelectorPicker::SyncSelector()
{
    TVezCustomItemSelector* selector = FHost.PickerSelector();
    if (!selector)
        return;
    if (selector->GetItems().Count() != FHost.PickerItemCount()) {
        UpdateSelector();
        return;
    }
    if (selector->GetItemIndex() == FHost.PickerItemIndex())
        return;
    // Quietly: the picker has this item already.
    const plat::TNotifyEvent onItemSelect = std::exchange(selector->OnItemSelect, nullptr);
    selector->SetItemIndex(FHost.PickerItemIndex());
    selector->OnItemSelect = onItemSelect;
}

void TItemSelectorPicker::SelectorItemSelect()
{
    TVezCustomItemSelector* selector = FHost.PickerSelector();
    if (!selector)
        return;
    TVezCustomDropDown& dropDown = FHost.PickerDropDown();
    const plat::TControlRef<> alive(&dropDown);
    FHost.SetPickerItemIndex(selector->GetItemIndex());
    if (alive && !FInternalCall)
        dropDown.DoHideDropDown(false);
}

void TItemSelectorPicker::InternalSelect(const std::function<void()>& Step)
{
    const bool was = std::exchange(FInternalCall, true);
    const plat::TControlRef<> alive(&FHost.PickerDropDown());
    Step();
    if (alive)
        FInternalCall = was;
}

void TItemSelectorPicker::SelectByMove(TListMove Move)
{
    const int target = ListMoveTarget(Move, FHost.PickerItemIndex(), FHost.PickerItemCount());
    if (target >= 0)
        FHost.SetPickerItemIndex(target);
}

void TItemSelectorPicker::SizePopupToSelector()
{
    TVezCustomDropDown& dropDown = FHost.PickerDropDown();
    TVezCustomItemSelector* selector = FHost.PickerSelector();
    TDropDownForm* form = dropDown.GetDropDownForm();
    if (!selector || !form) {
        FHost.SizePopupAsDropDown();
        return;
    }
    selector->SetAlign(plat::alNone);
    const plat::TPoint panel = selector->GetSelectorPanelSize();
    if (dropDown.GetDropDownWidth() < 1)
        selector->SetWidth(panel.X);
    if (dropDown.GetDropDownHeight() < 1)
        selector->SetHeight(panel.Y);
    FHost.SizePopupAsDropDown();
    // The drop-down sizes the popup by its content's size when that first came in; the
    // selector's follows its items, so the popup takes the size just set.
    const int borders = 2 * dropDown.GetDropDownBorderWidth();
    int bars = 0;
    if (dropDown.GetDropDownHeader().GetVisible())
        bars += dropDown.GetDropDownHeader().GetHeight();
    if (dropDown.GetDropDownFooter().GetVisible())
        bars += dropDown.GetDropDownFooter().GetHeight();
    int width = dropDown.GetDropDownWidth() > 0 ? form->GetWidth() : selector->GetWidth() + borders;
    const int height =
        dropDown.GetDropDownHeight() > 0 ? form->GetHeight() : selector->GetHeight() + borders + bars;
    // A height that cannot hold every row gets a scroll bar, and room for it beside the items.
    if (panel.Y > height - borders - bars)
        width += plat::GetSystemMetrics(plat::SM_CXVSCROLL);
    form->SetBounds(form->GetLeft(), form->GetTop(), width, height);
}

bool TItemSelectorPicker::TakeHotItem(unsigned Key)
{
    TVezCustomDropDown& dropDown = FHost.PickerDropDown();
    TVezCustomItemSelector* selector = FHost.PickerSelector();
    if (Key != plat::VK_RETURN || !dropDown.GetEnabled() || !dropDown.GetDroppedDown() || !selector ||
        selector->GetItemHot() < 0)
        return false;
    // As a click takes it: the selection's event closes the popup.
    selector->SetItemIndex(selector->GetItemHot());
    return true;
}

void TItemSelectorPicker::ListKey(unsigned Key, bool HotTaken)
{
    TVezCustomItemSelector* selector = FHost.PickerSelector();
    if (!selector)
        return;
    // The drop-down's own handling may have opened or closed the popup.
    const bool dropped = FHost.PickerDropDown().GetDroppedDown();
    const bool editorEnabled = FHost.PickerDropDown().GetEditorEnabled();
    const int selected = selector->GetItemIndex();
    switch (Key) {
    case plat::VK_RETURN:
        if (!HotTaken)
            FHost.PickerEntered();
        break;
    case plat::VK_PRIOR:
        PageMove(-1);
        break;
    case plat::VK_NEXT:
        PageMove(1);
        break;
    case plat::VK_END:
        if (dropped)
            InternalSelect([selector] { selector->SelectLast(); });
        else
            SelectByMove(lmLast);
        break;
    case plat::VK_HOME:
        if (dropped)
            InternalSelect([selector] { selector->SelectFirst(); });
        else
            SelectByMove(lmFirst);
        break;
    case plat::VK_LEFT:
        if (dropped && !editorEnabled)
            InternalSelect([selector] { selector->SelectPrevious(); });
        break;
    case plat::VK_RIGHT:
        if (dropped && !editorEnabled)
            InternalSelect([selector] { selector->SelectNext(); });
        break;
    case plat::VK_UP:
        // A row up or down is as many items as the selector shows columns.
        if (!dropped)
            SelectByMove(lmPrevious);
        else if (selected < 0)
            SetSelectorTarget(0);
        else if (selected - selector->GetColumns() >= 0)
            SetSelectorTarget(selected - selector->GetColumns());
        break;
    case plat::VK_DOWN:
        if (!dropped)
            SelectByMove(lmNext);
        else
            SetSelectorTarget(selected < 0 ? 0 : selected + selector->GetColumns());
        break;
    default:
        // The drop-down takes every key-down of an edit that cannot be typed into, so no
        // character follows: the search reads what the key types from the key itself, and keys
        // that type nothing (Shift, F4, Escape) stay out of the search text.
        if (!KeyHeld(plat::VK_CONTROL) && FSearch.Add(plat::CharOfKeyDown(Key, KeyHeld(plat::VK_SHIFT), false))) {
            SyncSelector();
            InternalSelect([this, selector] { selector->LookupItem(FSearch.Text()); });
        }
        break;
    }
}

void TItemSelectorPicker::SetSelectorTarget(int Target)
{
    TVezCustomItemSelector* selector = FHost.PickerSelector();
    if (!selector || Target < 0 || Target >= selector->GetItems().Count())
        return;
    InternalSelect([selector, Target] { selector->SetItemIndex(Target); });
}

void TItemSelectorPicker::PageMove(int Direction)
{
    SyncSelector();
    TVezCustomItemSelector* selector = FHost.PickerSelector();
    if (!selector)
        return;
    // Before the first opening the hidden popup may have no size, and so the list no page.
    if (!FHost.PickerDropDown().GetDroppedDown() && selector->GetHeight() <= 0)
        FHost.LayOutHiddenPopup();
    const int page = selector->GetVisibleItemCount();
    if (page < 1)
        return;
    const int last = selector->GetItems().Count() - 1;
    SetSelectorTarget(std::clamp(selector->GetItemIndex() + Direction * page, 0, last));
}

void RefillSelectorItems(TSelectorItems& Target, int Count, const std::function<void(TSelectorItem&, int)>& Fill)
{
    const auto onChange = std::exchange(Target.OnChange, nullptr);
    while (Target.Count() > Count)
        Target.Delete(Target.Count() - 1);
    for (int i = 0; i < Count; ++i)
        Fill(i < Target.Count() ? Target.GetItem(i) : Target.Add(), i);
    Target.OnChange = onChange;
}

}  // namespace skelda::dropdowns
