#pragma once

#include "platform/core/Types.h"

namespace plat {

class TComponent;
class TControl;
class TPopupMenu;

// What a control needs of its popup menu, which belongs to the forms layer above: the menu as
// a component (to hear when it is freed) and showing it. The first menu made installs them, so
// they are there whenever a control holds a menu.
struct TPopupMenuCalls {
    TComponent* (*AsComponent)(TPopupMenu& Menu) = nullptr;
    // Shows Menu popped up for Control, its top-left corner at ScreenPos.
    void (*Popup)(TPopupMenu& Menu, TControl& Control, TPoint ScreenPos) = nullptr;
};

void SetPopupMenuCalls(const TPopupMenuCalls& Calls);
const TPopupMenuCalls& GetPopupMenuCalls();

}  // namespace plat
