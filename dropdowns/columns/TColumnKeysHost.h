#pragma once

#include <string>

namespace skelda::dropdowns {
class TVezCustomDropDown;
}  // namespace skelda::dropdowns

namespace skelda::dropdowns::columns {

// The moves the stepping keys and the wheel make through a column drop-down's items.
enum class TItemStep { First, Last, Next, Previous, NextPage, PreviousPage };

// What the keys of a column drop-down (TColumnKeys) ask of it: its edit, the lookup lines of
// its items, its settings, and choosing an item. Each call that writes to the edit may free the
// drop-down: the keys check that it is still alive afterwards.
class TColumnKeysHost {
public:
    // The drop-down itself, whose edit the keys read and write.
    virtual TVezCustomDropDown& Edit() = 0;

    // ---- Items ----------------------------------------------------------------------------------
    virtual int ItemCount() const = 0;
    // Item Index's text in Column; empty when the item has no such line.
    virtual std::string ItemLine(int Index, int Column) const = 0;
    virtual int LookupColumn() const = 0;
    // What the stepping keys step through: the items, or the rows the drop-down counts as such.
    virtual int StepCount() const = 0;

    // ---- Settings -------------------------------------------------------------------------------
    // Whether the edit's completion compares case and all.
    virtual bool MatchCase() const = 0;
    // Enter moves the focus on as Tab does and is not typed.
    virtual bool ReturnIsTab() const = 0;
    // Whether Home and End in the edit choose the first and last item now, rather than move the
    // caret of a text the user types.
    virtual bool HomeEndChooseItems() const = 0;

    // ---- Choosing -------------------------------------------------------------------------------
    // ItemIndex: the chosen item, -1 for none.
    virtual int ChosenItem() const = 0;
    // Through the ItemIndex setter: the text becomes the item's lookup line.
    virtual void ChooseItem(int Index) = 0;
    // The ItemIndex field alone, for a completion whose text still shows the typed case.
    virtual void MarkItem(int Index) = 0;

protected:
    ~TColumnKeysHost() = default;
};

}  // namespace skelda::dropdowns::columns
