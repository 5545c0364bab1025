#pragma once

#include "grid/controls/TDropListSelectEvent.h"
#include "platform/controls/core/ControlTypes.h"
#include "platform/controls/standard/TCheckListBox.h"

namespace skelda::grid {

// The multiple-choice list the grid drops down from a column's filter glyph: every toggle of a
// line's check box by the user reports OnSelect with -1, and the list stays open. When a press
// elsewhere cancels it (CM_CANCELMODE with the cursor outside the list) it reports OnCancel and
// hides. The toggles arrive through OnClickCheck, which the list keeps for itself.
class TDropCheckList : public plat::TCheckListBox {
public:
    explicit TDropCheckList(plat::TComponent* AOwner);

    std::string ClassName() const override { return "TDropCheckList"; }
    void Dispatch(plat::TMessage& Message) override;

    TDropListSelectEvent OnSelect;
    // The list closes without a choice: the grid forgets which column's list was open.
    plat::TNotifyEvent OnCancel;
};

}  // namespace skelda::grid
