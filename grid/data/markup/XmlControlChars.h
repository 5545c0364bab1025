#pragma once

#include <string>
#include <string_view>

namespace skelda::grid {

// XML 1.0 allows no control character but tab, line feed and carriage return, nor the
// noncharacters U+FFFE and U+FFFF, not even as a character reference ("&#1;" makes the whole
// file unreadable to a conforming parser). The grid's XML files write each of them as the
// private-use character U+E000 followed by a symbol that names it, so that another program
// shows what stood there: the control picture U+2400 + C for a control character C below
// 0x20 ("␁" for 0x01), U+2421 ("␡") for DEL, U+2426 ("␦") for U+FFFE and U+FFFD ("�") for
// U+FFFF. A U+E000 of the text itself is written as two of them, so that every text reads
// back as it was.
std::string HideXmlControlChars(std::string_view Text);
// The text back from HideXmlControlChars, and from files written when the stand-in was
// U+E000 followed by the character C + 0x40 ("@" for NUL, "A" for 0x01, ... "_" for 0x1F).
// A U+E000 followed by anything else stays as it is.
std::string RestoreXmlControlChars(std::string_view Text);

}  // namespace skelda::grid
