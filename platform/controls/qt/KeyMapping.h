#pragma once

// Between Qt's key codes and the platform's virtual-key codes, for the keyboard adapter and the
// input simulator. Punctuation follows the US keyboard layout.

#include "platform/controls/core/VirtualKeyText.h"

#include <Qt>

namespace plat {

struct TVirtualKey {
    unsigned Code = 0;
    // The key data's extended flag: the grey navigation keys, keypad Enter and Divide.
    bool Extended = false;
    // The key lies on the numeric keypad (the key data's KF_KEYPAD).
    bool Keypad = false;
};

TVirtualKey VirtualKeyFromQt(int QtKey, Qt::KeyboardModifiers Modifiers);
// The Qt key of a virtual key (Shift chooses among the shifted punctuation keys Qt reports),
// and whether it lies on the keypad.
int QtKeyFromVirtualKey(unsigned VirtualKey, bool Shift, bool& Keypad);

}  // namespace plat
