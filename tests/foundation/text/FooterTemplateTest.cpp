#include "foundation/text/FooterTemplate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skelda::foundation {
namespace {

// Column n of the previewed row holds "c<n>", except column 2, which holds "17".
std::string Filled(const std::string& Template, std::vector<int>* Asked = nullptr)
{
    return FillFooterTemplate(Template, [Asked](int ACol) {
        if (Asked)
            Asked->push_back(ACol);
        return ACol == 2 ? std::string("17") : "c" + std::to_string(ACol);
    });
}

TEST(FooterTemplate, TagsGiveTheColumnTextsAndTheRestIsKept)
{
    const struct {
        const char* Template;
        const char* Shown;
    } Cases[] = {
        {"Total: <#2> items", "Total: 17 items"},
        {"<#x>abc", "abc"},
        {"<#>abc", "abc"},
        {"<#2 >|<#2a>", "|"},
        {"<#0><#1><#10>", "c0c1c10"},
        {"<b><#2></b> & <i>x</i>", "<b>17</b> & <i>x</i>"},
        {"no tags > here", "no tags > here"},
        {"", ""},
        {"<#99999999999999999999>end", "end"},
        // The tag runs to the first ">", whatever lies between.
        {"a<#<#2>>b", "a>b"},
        // A "<#" without a ">" after it shows the rest as it stands.
        {"Sum <#2", "Sum <#2"},
        {"<#1> then <#2 and more", "c1 then <#2 and more"},
        {"<#", "<#"},
        {"x<#<#", "x<#<#"},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(Filled(Case.Template), Case.Shown) << Case.Template;
}

TEST(FooterTemplate, ReplacementsAreNotScannedAgain)
{
    std::vector<int> Asked;
    const std::string Shown = FillFooterTemplate("<#1>|<#3>", [&Asked](int ACol) {
        Asked.push_back(ACol);
        return std::string("<#") + std::to_string(ACol) + ">";
    });
    EXPECT_EQ(Shown, "<#1>|<#3>");
    EXPECT_EQ(Asked, (std::vector<int>{1, 3}));
}

}  // namespace
}  // namespace skelda::foundation
