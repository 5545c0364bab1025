// When the look settings ask the grid for a repaint: most on a change only, a few on every
// write, some not while the grid is updating or loading.

#include "foundation/MiniHtmlEngine.h"
#include "grid/painting/GridLookNames.h"
#include "grid/painting/TGridLookSettings.h"
#include "grid/painting/TLookSettingsHost.h"
#include "platform/graphics/TBitmap.h"

#include <gtest/gtest.h>

#include <functional>

namespace skelda::grid {
namespace {

// Counts the two kinds of repaint request, and answers IsUpdating and IsLoading from fields a case
// can set before it writes.
class TLookHost : public TLookSettingsHost {
public:
    void RepaintGrid() override
    {
        ++GridRepaints;
    }
    void RepaintRowIndicator() override
    {
        ++IndicatorRepaints;
    }
    bool IsUpdating() const override
    {
        return Updating;
    }
    bool IsLoading() const override
    {
        return Loading;
    }

    int GridRepaints = 0;
    int IndicatorRepaints = 0;
    bool Updating = false;
    bool Loading = false;
};

// Each case runs on a fresh host and fresh settings, so counts start at zero and no case sees
// another's writes. GridRepaints is the number of grid repaints the writes must cause.
TEST(LookSettingsTest, RepaintsFollowEachSettersRule)
{
    struct Case {
        const char* Name;
        std::function<void(TLookHost&, TGridLookSettings&)> Write;
        int GridRepaints;
    };
    const Case Cases[] = {
        {"a colour changed", [](TLookHost&, TGridLookSettings& L) { L.SetSelectionColor(plat::clRed); }, 1},
        {"a colour written again", [](TLookHost&, TGridLookSettings& L) { L.SetSelectionColor(0xEACAB6); }, 0},
        {"the active cell's colour written again",
         [](TLookHost&, TGridLookSettings& L) { L.SetActiveCellColor(plat::clGray); }, 1},
        {"the fixed gradient written again",
         [](TLookHost&, TGridLookSettings& L) { L.SetZORGradientFrom(plat::clWhite); }, 1},
        {"full links while links do not show", [](TLookHost&, TGridLookSettings& L) { L.SetURLFull(true); }, 0},
        {"full links while links show",
         [](TLookHost&, TGridLookSettings& L) {
             // Showing links repaints once, and full links then repaint once more now that links
             // show.
             L.SetURLShow(true);
             L.SetURLFull(true);
         },
         2},
        {"a mixer factor beyond the range, twice",
         [](TLookHost&, TGridLookSettings& L) {
             // Writing the same out-of-range factor a second time still repaints, two in all.
             L.SetSelectionColorMixerFactor(150);
             L.SetSelectionColorMixerFactor(150);
         },
         2},
        {"alignment and wrapping while updating",
         [](TLookHost& H, TGridLookSettings& L) {
             // Updating is set before the writes, so neither the alignment nor the wrapping write
             // asks for a repaint.
             H.Updating = true;
             L.SetVAlignment(vtaBottom);
             L.SetWordWrap(false);
         },
         0},
        {"flat while loading",
         [](TLookHost& H, TGridLookSettings& L) {
             H.Loading = true;
             L.SetFlat(true);
         },
         0},
        {"flat written again", [](TLookHost&, TGridLookSettings& L) { L.SetFlat(false); }, 1},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TLookHost Host;
        TGridLookSettings Look(Host, false, false);
        C.Write(Host, Look);
        EXPECT_EQ(Host.GridRepaints, C.GridRepaints);
        // None of these setters touch the row indicator.
        EXPECT_EQ(Host.IndicatorRepaints, 0);
    }
}

TEST(LookSettingsTest, HighlightColoursBecomeTheProgramsMiniHtmlHighlight)
{
    TLookHost Host;
    TGridLookSettings Look(Host, false, false);
    Look.SetHighlightColor(plat::clYellow);
    // The highlight setters write the program-wide mini-HTML highlight, read back here through
    // foundation's functions. Until it is set, the text colour reads clHighlightText.
    EXPECT_EQ(foundation::MiniHtmlHighlightBackColor(), plat::clYellow);
    EXPECT_EQ(foundation::MiniHtmlHighlightTextColor(), plat::clHighlightText);
    Look.SetHighlightTextColor(plat::clNavy);
    EXPECT_EQ(foundation::MiniHtmlHighlightBackColor(), plat::clYellow);
    EXPECT_EQ(foundation::MiniHtmlHighlightTextColor(), plat::clNavy);
    EXPECT_EQ(Host.GridRepaints, 2);
    // These values are shared by the whole program, so the test puts them back to clHighlight and
    // clHighlightText for the tests after it.
    Look.SetHighlightColor(plat::clHighlight);
    Look.SetHighlightTextColor(plat::clHighlightText);
}

TEST(LookSettingsTest, ANewRowIndicatorRepaintsOnlyItsCell)
{
    TLookHost Host;
    TGridLookSettings Look(Host, false, false);
    plat::TBitmap Indicator;
    Indicator.SetSize(6, 6);
    // A new indicator asks for one indicator repaint and no grid repaint. The settings keep a
    // bitmap that reads back the 6-pixel width.
    Look.SetRowIndicator(Indicator);
    EXPECT_EQ(Host.IndicatorRepaints, 1);
    EXPECT_EQ(Host.GridRepaints, 0);
    EXPECT_EQ(Look.RowIndicator().GetWidth(), 6);
}

// Each look has a stored name that parses back to it, and a menu name, which is empty for
// glCustom.
TEST(GridLookNames, EveryLookHasItsOwnStoredNameAndMenuName)
{
    struct Case {
        TGridLook Look;
        const char* Stored;
        const char* Shown;
    };
    const Case Cases[] = {
        {glStandard, "glStandard", "Standard"},   {glSoft, "glSoft", "Soft"},
        {glClassic, "glClassic", "Classic"},      {glZOR, "glZOR", "ZOR"},
        {glXP, "glXP", "Windows XP"},             {glListView, "glListView", "ListView"},
        {glVista, "glVista", "Windows Vista"},    {glWin7, "glWin7", "Windows 7"},
        {glOffice2007, "glOffice2007", "Office2007"}, {glCustom, "glCustom", ""},
    };
    for (const Case& c : Cases) {
        EXPECT_EQ(LookToString(c.Look), c.Stored);
        EXPECT_EQ(LookToDisplayName(c.Look), c.Shown);
        EXPECT_EQ(LookFromString(c.Stored), c.Look);
    }
    // Parsing takes only stored names, so the menu name "Windows XP" yields no value.
    EXPECT_FALSE(LookFromString("Windows XP").has_value());
}

}  // namespace
}  // namespace skelda::grid
