#pragma once

#include "grid/controls/TDropListSelectEvent.h"
#include "platform/controls/core/ControlTypes.h"
#include "platform/controls/standard/TListBox.h"

namespace skelda::grid {

// The single-choice list the grid drops down from a column's filter glyph. A release of the
// left button in it, or Enter, hides it and reports the current line through OnSelect. When a
// press elsewhere cancels it (CM_CANCELMODE with the cursor outside the list) it reports
// OnCancel and hides.
class TDropList : public plat::TListBox {
public:
    using plat::TListBox::TListBox;

    std::string ClassName() const override { return "TDropList"; }
    void Dispatch(plat::TMessage& Message) override;

    TDropListSelectEvent OnSelect;
    // The list closes without a choice: the grid forgets which column's list was open.
    plat::TNotifyEvent OnCancel;

    // The cancel step both filter lists share: on CM_CANCELMODE with the cursor outside List,
    // OnCancel and the list hidden. Whether Message was that message.
    static bool CancelOutside(plat::TWinControl& List, const plat::TMessage& Message,
                              const plat::TNotifyEvent& OnCancel);

protected:
    void MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override;
    void KeyDown(unsigned& Key, plat::TShiftState Shift) override;

private:
    void Choose();
};

}  // namespace skelda::grid
