#pragma once

#include "platform/core/TComponent.h"

namespace skelda::dropdowns {

// Points Field at Value and moves Owner's free notification from the old component to the new
// one, so that Owner's Notification hears when Value is freed and can clear Field.
template <typename T>
void SetFreeNotified(plat::TComponent& Owner, T*& Field, T* Value)
{
    if (Field == Value)
        return;
    if (Field)
        Field->RemoveFreeNotification(&Owner);
    Field = Value;
    if (Field)
        Field->FreeNotification(&Owner);
}

}  // namespace skelda::dropdowns
