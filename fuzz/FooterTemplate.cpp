// The floating footer's template filler on any template a user may type: it ends, each tag asks
// for its column once with the replacements never scanned again, and the text outside the tags
// is kept in order.

#include "FuzzSupport.h"

#include "foundation/text/FooterTemplate.h"

#include <string>
#include <vector>

using skelda::fuzz::Check;

namespace {

// Whether Part is Whole with some characters left out.
bool IsSubsequence(std::string_view Part, std::string_view Whole)
{
    std::size_t At = 0;
    for (const char C : Whole)
        if (At < Part.size() && Part[At] == C)
            ++At;
    return At == Part.size();
}

std::size_t Count(std::string_view Text, std::string_view What)
{
    std::size_t N = 0;
    for (std::size_t At = Text.find(What); At != std::string_view::npos; At = Text.find(What, At + 1))
        ++N;
    return N;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string_view Template = skelda::fuzz::AsText(Data, Size);

    std::vector<int> Plain;
    const std::string Kept = skelda::foundation::FillFooterTemplate(Template, [&Plain](int ACol) {
        Plain.push_back(ACol);
        return std::string();
    });
    Check(Kept.size() <= Template.size(), "the template grew without replacements", Kept);
    Check(IsSubsequence(Kept, Template), "text outside the tags changed", Kept);
    Check(Plain.size() <= Count(Template, "<#"), "more columns asked than tags");
    if (Template.find("<#") == std::string_view::npos || Template.find('>') == std::string_view::npos)
        Check(Kept == Template, "a template without a whole tag changed", Kept);

    // Replacements that look like tags themselves are shown as they are.
    std::vector<int> Tagged;
    const std::string Filled = skelda::foundation::FillFooterTemplate(Template, [&Tagged](int ACol) {
        Tagged.push_back(ACol);
        return "<#" + std::to_string(ACol) + ">";
    });
    Check(Tagged == Plain, "the replacements changed which columns were asked");
    Check(Filled.size() >= Kept.size(), "a replacement was lost", Filled);
    return 0;
}
