/*
 * Copies the template piece by piece: each round appends the text before the next complete tag and
 * the column text that tag names, then drops the template through the tag's ">".
 */
#include "foundation/text/FooterTemplate.h"

#include <charconv>

namespace skelda::foundation {

namespace {

constexpr std::string_view TagOpen = "<#";

// The whole of Text as a column number; nothing else in the tag may stand beside it.
bool ReadColumn(std::string_view Text, int& Column)
{
    const char* const End = Text.data() + Text.size();
    // from_chars takes a leading "-" but no blank or "+", so "<#-1>" asks for column -1 and "<#
    // 3>" gives nothing; an out-of-range number fails as well.
    const auto [Stop, Error] = std::from_chars(Text.data(), End, Column);
    return Error == std::errc() && Stop == End && !Text.empty();
}

}  // namespace

std::string FillFooterTemplate(std::string_view Template, const TFooterColumnText& ColumnText)
{
    std::string Result;
    Result.reserve(Template.size());
    for (;;) {
        const std::size_t Open = Template.find(TagOpen);
        const std::size_t Close =
            Open == std::string_view::npos ? std::string_view::npos : Template.find('>', Open + TagOpen.size());
        if (Close == std::string_view::npos) {
            Result.append(Template);
            return Result;
        }
        Result.append(Template.substr(0, Open));
        int Column = 0;
        // An empty ColumnText drops every tag.
        if (ReadColumn(Template.substr(Open + TagOpen.size(), Close - Open - TagOpen.size()), Column) && ColumnText)
            Result.append(ColumnText(Column));
        Template.remove_prefix(Close + 1);
    }
}

}  // namespace skelda::foundation
