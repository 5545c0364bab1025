#pragma once

#include <string>
#include <string_view>

namespace skelda::foundation {

// True when Text holds "://" or "mailto:" anywhere (letter case counts).
bool IsURL(std::string_view Text);
// Removes everything up to and including the first "://", or, without one, up to and including
// the first "mailto:"; other texts stay as they are. The grid shows and opens links so.
void StripURLProtocol(std::string& Text);

// Turns the first link in Text that starts with Prefix (given in capitals; letters compared
// without regard to ASCII case) into a mini-HTML anchor: the whole text gets "<" and ">"
// escaped as "&lt;" and "&gt;", and the link runs from the prefix while the characters are
// ASCII letters, digits or one of % ( ) - . / : @ \ _ { }, so a question mark, a blank, a
// quote or an escaped bracket ends it. Result is written only when the prefix is found, and
// the answer says so; it may be the string Text views. An empty prefix finds nothing.
bool LinkifyText(std::string_view Text, std::string_view Prefix, std::string& Result);

}  // namespace skelda::foundation
