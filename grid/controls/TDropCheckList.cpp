/*
 * Reports each check-box toggle as OnSelect with -1 and lets the shared cancel step take
 * CM_CANCELMODE before other handling.
 */
#include "grid/controls/TDropCheckList.h"

#include "grid/controls/TDropList.h"

namespace skelda::grid {

TDropCheckList::TDropCheckList(plat::TComponent* AOwner) : plat::TCheckListBox(AOwner)
{
    OnClickCheck = [this](plat::TObject*) {
        if (OnSelect)
            OnSelect(this, -1);
    };
}

void TDropCheckList::Dispatch(plat::TMessage& Message)
{
    if (TDropList::CancelOutside(*this, Message, OnCancel))
        return;
    plat::TCheckListBox::Dispatch(Message);
}

}  // namespace skelda::grid
