#pragma once

#include "grid/editing/celleditors/TCellEditor.h"
#include "grid/editing/celleditors/TItemWidths.h"
#include "grid/editing/controls/TVeeCustomCombo.h"

namespace skelda::grid {

// The grid's combo box editor (edComboEdit editable, edComboList a choice from the list). Tab,
// Enter and Escape go back to the grid, Enter (and a claimed Tab) after validation; Up and Down
// of a closed list move the grid's row unless Navigation.ComboGetUpDown keeps them for the
// list. Typing completes from the items and then from the grid's lookup list, the wheel steps
// through the items, a click that opened it puts the caret under the mouse, and with
// LookupHistory a new text joins the items when the focus leaves.
class TGridCombo : public TCellEditor<TVeeComboBox> {
public:
    explicit TGridCombo(plat::TComponent* AOwner);

    std::string ClassName() const override { return "TGridCombo"; }

    // Cleared at every key-down.
    bool GetForced() const { return FForced; }
    void SetForced(bool Value) { FForced = Value; }
    // Completion allowed; off after Backspace or Delete.
    bool GetWorkMode() const { return FWorkMode; }
    void SetWorkMode(bool Value) { FWorkMode = Value; }
    // The item the last completion chose.
    int GetItemIdx() const { return FItemIdx; }
    void SetItemIdx(int Value) { FItemIdx = Value; }
    // A completion chose an item of the list.
    bool GetItemChange() const { return FItemChange; }
    void SetItemChange(bool Value) { FItemChange = Value; }

    // The open list as wide as its widest item measured on the grid's canvas (and never narrower
    // than the combo), with room for the scroll bar when the items outnumber DropDownCount. The
    // items are measured again only when they or the canvas font changed since the last time.
    void SizeDropDownWidth();
    // Completes the text before the caret: from the items, else from the grid's lookup list.
    void DoChange();
    // Chooses an item as the user would, the change handling (the owner's OnEditChange) included.
    void ChooseItem(int Index);

    void Dispatch(plat::TMessage& Message) override;

    // Enter was typed in the combo.
    plat::TNotifyEvent OnReturnKey;

protected:
    void DoExit() override;
    void Change() override;
    void KeyDown(unsigned& Key, plat::TShiftState Shift) override;
    void KeyUp(unsigned& Key, plat::TShiftState Shift) override;
    void KeyPress(char32_t& Key) override;

private:
    bool IsListStyle() const;
    bool IsGridKey(unsigned Key, plat::TShiftState Shift, bool ListKeys) const;
    // Up or Down on a closed list: the editor hides and the grid moves its row.
    void LeaveForRowMove(unsigned& Key, plat::TShiftState Shift);
    // Enter or a claimed Tab: the text into the cell and validated. False when the key ends here,
    // refused (the settled text shown again) or with the grid gone.
    [[nodiscard]] bool SettleValue(unsigned& Key, bool CaretToEnd);
    // Closing the editor must not close it a second time through the list's close-up.
    [[nodiscard]] bool HideWhileListCloses();
    [[nodiscard]] bool FireChoice(int Index);
    void StepByWheel(int Delta);
    void CaretUnderMouse();

    bool FForced = false;
    bool FWorkMode = true;
    int FItemIdx = 0;
    bool FItemChange = false;
    TItemWidths FItemWidths;
};

}  // namespace skelda::grid
