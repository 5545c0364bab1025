/*
 * Passes the UTF-8 and UTF-16 conversions on to the platform routines and adds a substring search
 * that counts from 1.
 */
#include "foundation/text/Utf16Text.h"

#include "platform/core/Utf8.h"

namespace skelda::foundation {

std::u16string Utf8ToUtf16(std::string_view Text)
{
    return plat::Utf8ToUtf16(Text);
}

std::string Utf16ToUtf8(std::u16string_view Text)
{
    return plat::Utf16ToUtf8(Text);
}

int WidePos(std::u16string_view SubText, std::u16string_view Text)
{
    // An empty SubText counts as not found, although find would return 0 for it. For example, "bc"
    // in "abc" gives 2.
    const std::size_t Found = SubText.empty() ? std::u16string_view::npos : Text.find(SubText);
    return Found == std::u16string_view::npos ? 0 : static_cast<int>(Found) + 1;
}

}  // namespace skelda::foundation
