#pragma once

#include <string>
#include <string_view>

namespace skelda::grid {

// XML 1.0 allows no control character but tab, line feed and carriage return, not even as a
// character reference ("&#1;" makes the whole file unreadable to a conforming parser). The
// grid's XML files write each other control character C as the private-use character U+E000
// followed by the character C + 0x40 ("@" for NUL, "A" for 0x01, ... "_" for 0x1F), and a
// U+E000 of the text itself as two of them, so that every text reads back as it was.
std::string HideXmlControlChars(std::string_view Text);
// The text back from HideXmlControlChars. A U+E000 followed by anything else stays as it is.
std::string RestoreXmlControlChars(std::string_view Text);

}  // namespace skelda::grid
