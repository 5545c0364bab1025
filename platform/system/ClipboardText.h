#pragma once

#include <string>

namespace plat {

// Plain text on the clipboard (Clipboard.h), UTF-8: the text format alone. Setting replaces
// every format the clipboard held; reading gives an empty text when it holds no text. Without a
// graphical application there is no clipboard: setting does nothing and reading gives an empty
// text. User-interface thread only.
void SetClipboardText(const std::string& Text);
std::string GetClipboardText();

}  // namespace plat
