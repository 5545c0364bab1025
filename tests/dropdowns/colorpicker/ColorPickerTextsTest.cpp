/*
 * Checks the conversion of a colour to text in each colour-text mode, including system colours and
 * clNone. The 138 web colour names are compared with the CSS keywords Qt resolves, and CSS
 * keywords that share a colour are mapped to one name. Colour item lists are checked for which
 * setters report a change, for what Assign copies, and for the index each removal reports.
 */
#include "dropdowns/colorpicker/ColorValueTexts.h"
#include "dropdowns/colorpicker/TColorItems.h"
#include "platform/graphics/Colors.h"

#include <QColor>
#include <QString>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

using namespace plat;

namespace skelda::dropdowns::testing {
namespace {

TEST(ColorValueTextTest, FiveTextsForThreeColoursAndASystemColour)
{
    // Each case gives one colour and its expected text in every mode except cvtNone, which is
    // always empty.
    const struct {
        TColor Color;
        const char* Hex;
        const char* WebName;
        const char* RGBText;
        const char* HTML;
    } cases[] = {
        {0x0000FF, "0000FF", "clWebRed", "Red:255,Green:0,Blue:0", "#FF0000"},
        // No web colour has it: the web name falls back to the HTML code.
        {0x7D491F, "7D491F", "#1F497D", "Red:31,Green:73,Blue:125", "#1F497D"},
        {0x000000, "000000", "clWebBlack", "Red:0,Green:0,Blue:0", "#000000"},
        // Hex keeps the system colour's own digits; the others resolve it (51, 153, 255).
        {clHighlight, "FF00000D", "#3399FF", "Red:51,Green:153,Blue:255", "#3399FF"},
        // clNone is taken as it stands: every channel 255, but not white.
        {clNone, "1FFFFFFF", "#FFFFFF", "Red:255,Green:255,Blue:255", "#FFFFFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Hex);
        EXPECT_EQ(ColorValueText(c.Color, cvtNone), "");
        EXPECT_EQ(ColorValueText(c.Color, cvtHex), c.Hex);
        EXPECT_EQ(ColorValueText(c.Color, cvtWebName), c.WebName);
        EXPECT_EQ(ColorValueText(c.Color, cvtRGB), c.RGBText);
        EXPECT_EQ(ColorValueText(c.Color, cvtHTML), c.HTML);
    }
}

// The CSS keyword a web name stands for: its letters after "clWeb", in lower case.
QString CssKeyword(std::string_view Name)
{
    // Drops the five letters of "clWeb", so "clWebDarkGray" becomes "darkgray".
    std::string keyword(Name.substr(5));
    for (char& ch : keyword)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return QString::fromStdString(keyword);
}

TEST(ColorValueTextTest, EveryWebNameHasTheColourOfItsCssKeywordAndNoTwoShareOne)
{
    // Each name must match its CSS colour and map back to itself through WebColorName. The two
    // sets then show that no name and no colour repeats.
    ASSERT_EQ(WebColors().size(), 138u);
    std::set<std::string_view> names;
    std::set<TColor> colors;
    for (const TWebColor& web : WebColors()) {
        SCOPED_TRACE(std::string(web.Name));
        ASSERT_TRUE(web.Name.starts_with("clWeb"));
        const QColor css = QColor::fromString(CssKeyword(web.Name));
        ASSERT_TRUE(css.isValid());
        EXPECT_EQ(web.Color, RGB(css.red(), css.green(), css.blue()));
        EXPECT_EQ(WebColorName(web.Color), web.Name);
        names.insert(web.Name);
        colors.insert(web.Color);
    }
    EXPECT_EQ(names.size(), 138u);
    EXPECT_EQ(colors.size(), 138u);
}

TEST(ColorValueTextTest, CssKeywordsThatRepeatAColourGoByTheNameOfTheirColour)
{
    const struct {
        const char* Keyword;
        const char* Name;
    } aliases[] = {
        {"aqua", "clWebCyan"},          {"fuchsia", "clWebMagenta"},          {"lightgray", "clWebLightgrey"},
        {"grey", "clWebGray"},          {"darkgrey", "clWebDarkGray"},        {"dimgrey", "clWebDimGray"},
        {"slategrey", "clWebSlateGray"}, {"lightslategrey", "clWebLightSlateGray"},
        {"darkslategrey", "clWebDarkSlategray"},
    };
    for (const auto& alias : aliases) {
        const QColor css = QColor::fromString(QString::fromLatin1(alias.Keyword));
        // Each alias resolves through Qt to a colour that already has a name, and the test expects
        // that one name whatever keyword produced the colour.
        EXPECT_EQ(ColorValueText(RGB(css.red(), css.green(), css.blue()), cvtWebName), alias.Name) << alias.Keyword;
    }
}

TEST(ColorItemsTest, SettersReportChangesAndAssignCopiesEveryField)
{
    TColorItems items;
    int changes = 0;
    items.OnChange = [&changes](TObject*) { ++changes; };
    TColorItem& item = items.Add();
    item.SetCaption("Sea");
    // Setting the same caption or colour a second time reports nothing, and the hint never
    // reports, which leaves two changes.
    item.SetCaption("Sea");
    item.SetColor(0x808000);
    item.SetColor(0x808000);
    item.SetHint("no notice");
    EXPECT_EQ(changes, 2) << "one per changed caption or colour";

    TColorItem copy;
    item.SetEnabled(false);
    // Assign copies the enabled flag and the hint as well as the caption and colour.
    copy.Assign(item);
    EXPECT_EQ(copy.GetCaption(), "Sea");
    EXPECT_EQ(copy.GetColor(), 0x808000);
    EXPECT_FALSE(copy.GetEnabled());
    EXPECT_EQ(copy.GetHint(), "no notice");
}

TEST(ColorItemsTest, EveryRemovedEntryIsReportedWithTheIndexItHad)
{
    TColorItems items;
    for (int i = 0; i < 4; ++i)
        items.Add();
    std::vector<int> removed;
    items.OnItemRemoved = [&removed](int Index) { removed.push_back(Index); };
    // Delete(1) reports 1. Assign then frees the three remaining entries, each at index 0.
    // Delete(2) after Insert(1) reports 2, and Clear frees the last two at 0.
    items.Delete(1);
    TColorItems two;
    two.Add();
    two.Add();
    items.Assign(two);
    // Where the new entry stands tells the index of the one after it.
    items.Insert(1);
    items.Delete(2);
    items.Clear();
    EXPECT_THAT(removed, ::testing::ElementsAre(1, 0, 0, 0, 2, 0, 0))
        << "Assign and Clear free the entries from the first on";
}

}  // namespace
}  // namespace skelda::dropdowns::testing
