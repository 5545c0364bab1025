#pragma once

namespace skelda::dropdowns {

class TVezCustomDropDown;
class TVezCustomItemSelector;

// What TItemSelectorPicker asks of a picker whose popup holds an item selector: the picker's
// own items and selection, and the look it gives the selector. Keeping the questions this narrow
// leaves the key table, the page moves and the quiet sync in one place for every such picker.
class TItemSelectorPickerHost {
public:
    virtual ~TItemSelectorPickerHost() = default;

    // The picker as a drop-down: its popup state, its enabled editor and its alive checks.
    virtual TVezCustomDropDown& PickerDropDown() = 0;
    // The popup's selector; nullptr while there is none.
    virtual TVezCustomItemSelector* PickerSelector() const = 0;

    virtual int PickerItemCount() const = 0;
    // -1 for none.
    virtual int PickerItemIndex() const = 0;
    // As the picker's own ItemIndex setter does it, events and all.
    virtual void SetPickerItemIndex(int Index) = 0;
    // Enter on the edit that took no hot item.
    virtual void PickerEntered() = 0;

    // Gives Selector the picker's columns, layout, colours and look, and its items through
    // RefillSelectorItems; the selection follows from the caller.
    virtual void FillPickerSelector(TVezCustomItemSelector& Selector) = 0;
    // The drop-down's own sizing of its popup, by the content's size when that came in.
    virtual void SizePopupAsDropDown() = 0;
    // A page move on the closed edit found the selector without height (before the first
    // opening): the hidden popup is to be sized and laid out, so that the selector has a page.
    virtual void LayOutHiddenPopup() = 0;
};

}  // namespace skelda::dropdowns
