#pragma once

// What keys type, on the US keyboard layout the layer's key mapping follows.

#include <string>

namespace plat {

// The text a key types with or without Shift (empty for keys that type none).
std::string TextOfVirtualKey(unsigned VirtualKey, bool Shift);
// The character a key going down types, as the platform's translation of key messages gave
// it: Backspace 8 (with Ctrl 127), Enter 13 (with Ctrl 10), Escape 27, Tab 9 (none with Ctrl),
// Ctrl with a letter 1 .. 26 and with [ \ ] 27 .. 29, otherwise the key's text without Ctrl;
// 0 when it types none.
char32_t CharOfKeyDown(unsigned VirtualKey, bool Shift, bool Ctrl);

}  // namespace plat
