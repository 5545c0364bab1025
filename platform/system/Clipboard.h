#pragma once

#include "platform/system/ClipboardService.h"

#include <string>
#include <string_view>

namespace plat {

// The clipboard of the environment (Env().Clipboard), there from the start.
IClipboard& Clipboard();

// Adds one format to what the clipboard holds: the formats already there are read whole and
// offered again beside it (a format of the same type is replaced), as the widget library's
// clipboard kept what it held when a format was set without emptying it first.
void AddClipboardFormat(std::string_view MimeType, std::string Bytes);

}  // namespace plat
