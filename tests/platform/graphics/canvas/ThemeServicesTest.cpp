/*
 * Tests the theme service returned by ThemeServices() inside a ScopedEnvironment, drawing onto an
 * 80x60 recording canvas. It covers opening class names, switching themes off, the colour scheme
 * index, argument checks, drawing, part sizes and colours. Before each measured draw the fixture
 * paints the canvas white and forgets the recorded calls, so InkBounds sees only that part and
 * Calls() lists only the theme call. The destructor requires every opened handle to be closed,
 * which is why each test closes what it opens.
 */
#include "CanvasFixture.h"

#include "platform/core/Exception.h"
#include "platform/graphics/ThemeParts.h"
#include "platform/graphics/ThemeServices.h"
#include "platform/system/Environment.h"
#include "platform/testing/ScopedEnvironment.h"
#include "platform/testing/TRecordingCanvas.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace plat {
namespace {

// The theme service of a test environment (themes on, Fusion) and a white recording canvas.
class ThemeServicesTest : public ::testing::Test {
protected:
    ThemeServicesTest() { Clear(); }
    // Runs after each test body, so a handle left open fails the test that opened it.
    ~ThemeServicesTest() override { EXPECT_EQ(env.Themes().OpenHandleCount(), 0) << "every open is closed"; }

    void Clear()
    {
        canvas.Brush().SetColor(clWhite);
        canvas.FillRect(Rect(0, 0, 80, 60));
        // Clearing the call list after the white fill keeps the fill out of what tests compare
        // against Calls().
        canvas.ClearCalls();
    }

    // The pixels of one part drawn alone on white.
    QImage Drawn(HTHEME Theme, int PartId, int StateId, const TRect& R)
    {
        Clear();
        // A null clip rectangle means only the part rectangle and the canvas clip limit the
        // drawing.
        EXPECT_EQ(themes.DrawThemeBackground(Theme, canvas, PartId, StateId, R, nullptr), S_OK);
        // copy() makes a deep copy, so the result stays as drawn while later draws repaint the
        // canvas.
        return canvas.Image().copy();
    }

    // Members are built in declaration order: the environment must exist before ThemeServices() is
    // asked for the service it installs.
    testing::ScopedEnvironment env;
    IThemeServices& themes = ThemeServices();
    testing::TRecordingCanvas canvas{80, 60};
    testing::SaveImageOnFailure keep{canvas.Image()};
};

TEST_F(ThemeServicesTest, OpensTheKnownClassesByAnyCaseAndTheFirstKnownOfAList)
{
    EXPECT_TRUE(themes.ThemesEnabled());
    // Class names match in any case; a semicolon list opens its first known name, and spaces
    // around the names are ignored.
    for (const char* name : {"BUTTON", "button", "Spin", "SCROLLBAR", "ComboBox", "EDIT", "header", "Progress", "TAB",
                             "WINDOW", "ListView;Button", " spin ; tab"}) {
        const HTHEME theme = themes.OpenThemeData(name);
        EXPECT_NE(theme, 0u) << name;
        EXPECT_EQ(themes.CloseThemeData(theme), S_OK) << name;
        // A second close of the same handle is refused.
        EXPECT_EQ(themes.CloseThemeData(theme), E_HANDLE) << name << ": closed already";
    }
    // Empty, unknown, near-miss, separator-only and all-unknown lists all give the null handle 0.
    for (const char* name : {"", "LISTVIEW", "BUTTONS", ";", "TREEVIEW;REBAR"})
        EXPECT_EQ(themes.OpenThemeData(name), 0u) << name;
    EXPECT_EQ(themes.CloseThemeData(0), E_HANDLE);
}

TEST_F(ThemeServicesTest, SwitchedOffNothingOpensButOpenHandlesKeepDrawing)
{
    const HTHEME open = themes.OpenThemeData("BUTTON");
    env.Themes().SetThemesEnabled(false);
    EXPECT_FALSE(themes.ThemesEnabled());
    EXPECT_EQ(themes.OpenThemeData("BUTTON"), 0u);
    // A handle opened while themes were on still draws after they are switched off.
    EXPECT_EQ(themes.DrawThemeBackground(open, canvas, BP_PUSHBUTTON, PBS_NORMAL, Rect(5, 5, 40, 25), nullptr), S_OK);
    EXPECT_EQ(themes.CloseThemeData(open), S_OK);
    // Switched back on so the remaining tests start with themes enabled.
    env.Themes().SetThemesEnabled(true);
    EXPECT_TRUE(themes.ThemesEnabled());
}

TEST_F(ThemeServicesTest, TheColourSchemeIsANumberOnlyWhileAThemeIsOn)
{
    // Known scheme names map to 1 to 3, matched in exact case: "metallic" gives 0. Unknown or
    // empty names give 0, as does any name with themes off.
    const struct {
        const char* Name;
        bool Enabled;
        int Index;
    } cases[] = {
        {"", true, 0},          {"NormalColor", true, 1}, {"HomeStead", true, 2}, {"Metallic", true, 3},
        {"metallic", true, 0},  {"Royale", true, 0},      {"NormalColor", false, 0},
    };
    for (const auto& c : cases) {
        env.Themes().SetColorSchemeName(c.Name);
        env.Themes().SetThemesEnabled(c.Enabled);
        EXPECT_EQ(GetVisualStyleColorIndex(), c.Index) << c.Name << (c.Enabled ? "" : ", themes off");
    }
    // Restored because the last case leaves themes off.
    env.Themes().SetThemesEnabled(true);
}

TEST_F(ThemeServicesTest, WrongHandlesPartsAndStatesFailWithoutDrawing)
{
    const HTHEME button = themes.OpenThemeData("BUTTON");
    const HTHEME spin = themes.OpenThemeData("SPIN");
    const TRect r = Rect(5, 5, 30, 30);
    // Parts 0 and 99 are out of range, and each state case is -1 or one past the part's last
    // state. The handle button+spin+100 is larger than both open handles.
    const struct {
        HTHEME Theme;
        int Part;
        int State;
        HRESULT Result;
    } cases[] = {
        {button, 99, 1, E_INVALIDARG},
        {button, 0, 1, E_INVALIDARG},
        {button, BP_CHECKBOX, -1, E_INVALIDARG},
        {button, BP_CHECKBOX, CBS_MIXEDDISABLED + 1, E_INVALIDARG},
        {button, BP_RADIOBUTTON, RBS_CHECKEDDISABLED + 1, E_INVALIDARG},
        {button, BP_PUSHBUTTON, PBS_DEFAULTED + 1, E_INVALIDARG},
        {spin, SPNP_DOWNHORZ + 1, 1, E_INVALIDARG},
        {spin, SPNP_UP, UPS_DISABLED + 1, E_INVALIDARG},
        {button + spin + 100, BP_PUSHBUTTON, PBS_NORMAL, E_HANDLE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Part) + "/" + std::to_string(c.State));
        // All three calls must validate alike: the same input gives the same result from drawing,
        // sizing and colour lookup.
        EXPECT_EQ(themes.DrawThemeBackground(c.Theme, canvas, c.Part, c.State, r, nullptr), c.Result);
        TSize size;
        EXPECT_EQ(themes.GetThemePartSize(c.Theme, c.Part, c.State, nullptr, TS_TRUE, size), c.Result);
        TColor color = clNone;
        EXPECT_EQ(themes.GetThemeColor(c.Theme, c.Part, c.State, TMT_FILLCOLOR, color), c.Result);
    }
    // A failing call must not touch the canvas: nothing is recorded and nothing is inked.
    EXPECT_TRUE(canvas.Calls().empty());
    EXPECT_EQ(InkBounds(canvas.Image()), TRect{});
    themes.CloseThemeData(button);
    themes.CloseThemeData(spin);
    // A closed handle is refused even though it was valid before.
    EXPECT_EQ(themes.DrawThemeBackground(button, canvas, BP_PUSHBUTTON, PBS_NORMAL, r, nullptr), E_HANDLE);
}

TEST_F(ThemeServicesTest, EveryPartDrawsInsideItsRectangleAndIsRecordedAsOneCall)
{
    const struct {
        const char* Class;
        int Part;
        int State;
    } parts[] = {
        {"BUTTON", BP_PUSHBUTTON, PBS_DEFAULTED},      {"BUTTON", BP_RADIOBUTTON, RBS_CHECKEDHOT},
        {"BUTTON", BP_CHECKBOX, CBS_MIXEDPRESSED},     {"COMBOBOX", CP_DROPDOWNBUTTON, CBXS_HOT},
        {"EDIT", EP_EDITTEXT, ETS_FOCUSED},            {"EDIT", EP_EDITTEXT, ETS_READONLY},
        {"HEADER", HP_HEADERITEMRIGHT, HIS_PRESSED},   {"PROGRESS", PP_BAR, 0},
        {"PROGRESS", PP_CHUNK, 1},                     {"PROGRESS", PP_CHUNKVERT, 1},
        {"SCROLLBAR", SBP_ARROWBTN, ABS_RIGHTPRESSED}, {"SPIN", SPNP_DOWNHORZ, DNHZS_DISABLED},
        {"TAB", TABP_TABITEM, TIS_SELECTED},           {"TAB", TABP_PANE, 0},
        {"WINDOW", WP_CAPTION, CS_INACTIVE},           {"WINDOW", WP_DIALOG, 0},
    };
    const TRect r = Rect(10, 8, 50, 32);
    for (const auto& p : parts) {
        // The recorded form is class name, part, state, then the rectangle's left, top, right,
        // bottom.
        const std::string call = "DrawThemeBackground(" + std::string(p.Class) + "," + std::to_string(p.Part) + "," +
                                 std::to_string(p.State) + ",10,8,50,32)";
        SCOPED_TRACE(call);
        const HTHEME theme = themes.OpenThemeData(p.Class);
        const QImage image = Drawn(theme, p.Part, p.State, r);
        EXPECT_EQ(canvas.Calls(), std::vector<std::string>{call});
        const TRect ink = InkBounds(image);
        EXPECT_FALSE(ink.IsEmpty());
        // Right and Bottom are compared with <=, so the ink's far edges may reach the rectangle's
        // edges but not pass them.
        EXPECT_TRUE(ink.Left >= r.Left && ink.Top >= r.Top && ink.Right <= r.Right && ink.Bottom <= r.Bottom);
        themes.CloseThemeData(theme);
    }
}

TEST_F(ThemeServicesTest, StatesOfAPartLookDifferent)
{
    const struct {
        const char* Class;
        int Part;
        int State;
        int OtherState;
    } pairs[] = {
        {"BUTTON", BP_PUSHBUTTON, PBS_NORMAL, PBS_PRESSED},
        {"BUTTON", BP_PUSHBUTTON, PBS_NORMAL, PBS_DISABLED},
        {"BUTTON", BP_PUSHBUTTON, PBS_NORMAL, PBS_DEFAULTED},
        {"BUTTON", BP_CHECKBOX, CBS_UNCHECKEDNORMAL, CBS_CHECKEDNORMAL},
        {"BUTTON", BP_CHECKBOX, CBS_CHECKEDNORMAL, CBS_MIXEDNORMAL},
        {"BUTTON", BP_CHECKBOX, CBS_CHECKEDNORMAL, CBS_CHECKEDDISABLED},
        {"BUTTON", BP_CHECKBOX, CBS_UNCHECKEDNORMAL, CBS_UNCHECKEDPRESSED},
        {"BUTTON", BP_RADIOBUTTON, RBS_UNCHECKEDNORMAL, RBS_CHECKEDNORMAL},
        {"BUTTON", BP_RADIOBUTTON, RBS_CHECKEDNORMAL, RBS_CHECKEDDISABLED},
        {"SCROLLBAR", SBP_ARROWBTN, ABS_UPNORMAL, ABS_DOWNNORMAL},
        {"SCROLLBAR", SBP_ARROWBTN, ABS_LEFTNORMAL, ABS_RIGHTNORMAL},
        {"SCROLLBAR", SBP_ARROWBTN, ABS_UPNORMAL, ABS_UPPRESSED},
        {"SPIN", SPNP_UP, UPS_NORMAL, UPS_DISABLED},
        {"COMBOBOX", CP_DROPDOWNBUTTON, CBXS_NORMAL, CBXS_PRESSED},
        {"EDIT", EP_EDITTEXT, ETS_NORMAL, ETS_DISABLED},
        {"TAB", TABP_TABITEM, TIS_NORMAL, TIS_SELECTED},
    };
    const TRect r = Rect(10, 10, 40, 34);
    for (const auto& p : pairs) {
        SCOPED_TRACE(std::string(p.Class) + " part " + std::to_string(p.Part) + " states " + std::to_string(p.State) +
                     "/" + std::to_string(p.OtherState));
        const HTHEME theme = themes.OpenThemeData(p.Class);
        // Drawn clears the canvas before each draw, so the two images differ only by the state
        // drawn.
        EXPECT_NE(Drawn(theme, p.Part, p.State, r), Drawn(theme, p.Part, p.OtherState, r));
        themes.CloseThemeData(theme);
    }
    const HTHEME spin = themes.OpenThemeData("SPIN");
    // Drawing the same state twice must give equal images, or the comparisons above would prove
    // nothing.
    EXPECT_EQ(Drawn(spin, SPNP_UP, UPS_NORMAL, r), Drawn(spin, SPNP_UP, UPS_NORMAL, r)) << "drawing repeats";
    themes.CloseThemeData(spin);
}

TEST_F(ThemeServicesTest, StateZeroIsThePartsFirstState)
{
    const HTHEME button = themes.OpenThemeData("BUTTON");
    const TRect r = Rect(10, 10, 40, 34);
    // State 0 draws as the part's first state and differs from a later one.
    EXPECT_EQ(Drawn(button, BP_CHECKBOX, 0, r), Drawn(button, BP_CHECKBOX, CBS_UNCHECKEDNORMAL, r));
    EXPECT_NE(Drawn(button, BP_CHECKBOX, 0, r), Drawn(button, BP_CHECKBOX, CBS_CHECKEDNORMAL, r));
    EXPECT_EQ(Drawn(button, BP_PUSHBUTTON, 0, r), Drawn(button, BP_PUSHBUTTON, PBS_NORMAL, r));
    themes.CloseThemeData(button);
}

TEST_F(ThemeServicesTest, TheCanvasOriginAndBothClipsApply)
{
    const HTHEME theme = themes.OpenThemeData("BUTTON");
    const TRect clip = Rect(10, 10, 30, 30);
    // The clip argument cuts the 10..60 button at 30, and the recording appends it as "clip=".
    EXPECT_EQ(themes.DrawThemeBackground(theme, canvas, BP_PUSHBUTTON, PBS_NORMAL, Rect(10, 10, 60, 30), &clip), S_OK);
    EXPECT_EQ(canvas.Calls(), std::vector<std::string>{"DrawThemeBackground(BUTTON,1,1,10,10,60,30 clip=10,10,30,30)"});
    EXPECT_EQ(InkBounds(canvas.Image()).Right, 30);

    Clear();
    // The canvas's own clip also applies: the ink stops at 20.
    canvas.IntersectClipRect(Rect(0, 0, 20, 60));
    EXPECT_EQ(themes.DrawThemeBackground(theme, canvas, BP_PUSHBUTTON, PBS_NORMAL, Rect(10, 10, 60, 30), nullptr), S_OK);
    EXPECT_EQ(InkBounds(canvas.Image()).Right, 20);

    // The clip is removed before Clear, or the white fill would only cover the clipped area.
    canvas.SelectClipRgn(nullptr);
    Clear();
    // The viewport origin shifts Rect(0,0,30,20) to Rect(20,5,50,25) on the image.
    canvas.SetViewportOrg({20, 5});
    EXPECT_EQ(themes.DrawThemeBackground(theme, canvas, BP_PUSHBUTTON, PBS_NORMAL, Rect(0, 0, 30, 20), nullptr), S_OK);
    EXPECT_EQ(InkBounds(canvas.Image()), Rect(20, 5, 50, 25));
    canvas.SetViewportOrg({0, 0});

    Clear();
    // A zero-width rectangle (left equals right) succeeds but draws nothing.
    EXPECT_EQ(themes.DrawThemeBackground(theme, canvas, BP_PUSHBUTTON, PBS_NORMAL, Rect(10, 10, 10, 30), nullptr), S_OK);
    EXPECT_EQ(InkBounds(canvas.Image()), TRect{}) << "an empty rectangle draws nothing";
    themes.CloseThemeData(theme);
}

TEST_F(ThemeServicesTest, CheckBoxHasASizeOfItsOwnAndIsDrawnAtItCentred)
{
    const HTHEME theme = themes.OpenThemeData("BUTTON");
    TSize box;
    // With no rectangle, TS_TRUE gives the check box's own square size of 10 to 20 pixels.
    ASSERT_EQ(themes.GetThemePartSize(theme, BP_CHECKBOX, CBS_CHECKEDNORMAL, nullptr, TS_TRUE, box), S_OK);
    EXPECT_EQ(box.cx, box.cy);
    EXPECT_GE(box.cx, 10);
    EXPECT_LE(box.cx, 20);
    TSize radio;
    ASSERT_EQ(themes.GetThemePartSize(theme, BP_RADIOBUTTON, RBS_UNCHECKEDNORMAL, nullptr, TS_MIN, radio), S_OK);
    EXPECT_GE(radio.cx, 10);

    const TRect small = Rect(0, 0, 8, 6);
    TSize drawn;
    // TS_DRAW returns the given rectangle's 8x6, while TS_TRUE ignores it and returns the box size
    // again.
    ASSERT_EQ(themes.GetThemePartSize(theme, BP_CHECKBOX, CBS_CHECKEDNORMAL, &small, TS_DRAW, drawn), S_OK);
    EXPECT_EQ(drawn, (TSize{8, 6}));
    ASSERT_EQ(themes.GetThemePartSize(theme, BP_CHECKBOX, CBS_CHECKEDNORMAL, &small, TS_TRUE, drawn), S_OK);
    EXPECT_EQ(drawn, box);

    const TRect button = Rect(0, 0, 75, 23);
    TSize push;
    // A push button has no size of its own: it takes the given rectangle, or 0x0 when there is
    // none.
    ASSERT_EQ(themes.GetThemePartSize(theme, BP_PUSHBUTTON, PBS_NORMAL, &button, TS_TRUE, push), S_OK);
    EXPECT_EQ(push, (TSize{75, 23})) << "a push button takes the size it is given";
    ASSERT_EQ(themes.GetThemePartSize(theme, BP_PUSHBUTTON, PBS_NORMAL, nullptr, TS_TRUE, push), S_OK);
    EXPECT_EQ(push, TSize{});
    // A THEMESIZE value outside the known ones is an invalid argument.
    EXPECT_EQ(themes.GetThemePartSize(theme, BP_CHECKBOX, CBS_CHECKEDNORMAL, nullptr, static_cast<THEMESIZE>(3), push),
              E_INVALIDARG);

    // A 40x40 cell is larger than the box, so centring shows in where the ink lies.
    const TRect cell = Rect(10, 10, 50, 50);
    const TRect ink = InkBounds(Drawn(theme, BP_CHECKBOX, CBS_UNCHECKEDNORMAL, cell));
    EXPECT_LE(ink.Width(), box.cx);
    EXPECT_LE(ink.Height(), box.cy);
    // Sums of the two edges are doubled centres: the cell gives 60, so ink 24..36 passes. A
    // tolerance of 2 allows the centre to be one pixel off.
    EXPECT_LE(std::abs((ink.Left + ink.Right) - (cell.Left + cell.Right)), 2);
    EXPECT_LE(std::abs((ink.Top + ink.Bottom) - (cell.Top + cell.Bottom)), 2);
    themes.CloseThemeData(theme);
}

TEST_F(ThemeServicesTest, ColoursFollowThePartAndItsState)
{
    const HTHEME button = themes.OpenThemeData("BUTTON");
    const HTHEME edit = themes.OpenThemeData("EDIT");
    auto color = [&](HTHEME theme, int part, int state, int prop) {
        TColor value = clNone;
        EXPECT_EQ(themes.GetThemeColor(theme, part, state, prop, value), S_OK) << prop;
        // Any bit above the low three bytes makes the colour fail.
        EXPECT_EQ(value & ~0xFFFFFF, 0) << "a plain 00BBGGRR colour";
        return value;
    };
    // The diagonal spin face draws its dividers in these three; they must be told apart.
    const TColor light = color(button, BP_PUSHBUTTON, PBS_NORMAL, TMT_EDGELIGHTCOLOR);
    const TColor hint = color(button, BP_PUSHBUTTON, PBS_NORMAL, TMT_BORDERCOLORHINT);
    const TColor shadow = color(button, BP_PUSHBUTTON, PBS_NORMAL, TMT_EDGESHADOWCOLOR);
    EXPECT_NE(light, hint);
    EXPECT_NE(light, shadow);
    EXPECT_NE(hint, shadow);

    EXPECT_NE(color(button, BP_PUSHBUTTON, PBS_NORMAL, TMT_TEXTCOLOR), color(button, BP_PUSHBUTTON, PBS_DISABLED, TMT_TEXTCOLOR));
    EXPECT_NE(color(button, BP_PUSHBUTTON, PBS_NORMAL, TMT_TEXTCOLOR), color(button, BP_PUSHBUTTON, PBS_NORMAL, TMT_FILLCOLOR));
    EXPECT_NE(color(edit, EP_EDITTEXT, ETS_NORMAL, TMT_FILLCOLOR), color(button, BP_PUSHBUTTON, PBS_NORMAL, TMT_FILLCOLOR));

    TColor unchanged = clNone;
    // Unsupported property ids return E_PROP_ID_UNSUPPORTED and leave the output colour as it was.
    EXPECT_EQ(themes.GetThemeColor(button, BP_PUSHBUTTON, PBS_NORMAL, 3809, unchanged), E_PROP_ID_UNSUPPORTED);
    EXPECT_EQ(themes.GetThemeColor(button, BP_PUSHBUTTON, PBS_NORMAL, 0, unchanged), E_PROP_ID_UNSUPPORTED);
    EXPECT_EQ(unchanged, clNone);
    themes.CloseThemeData(button);
    themes.CloseThemeData(edit);
}

TEST(ThemeServicesAccessTest, AskingWithoutAnInstalledServiceRaises)
{
    Environment& env = Env();
    IThemeServices* installed = env.Themes;
    // Removes the installed service so the accessor has none to return; an EXPECT_THROW failure
    // does not stop the test, so the restore below still runs.
    env.Themes = nullptr;
    EXPECT_THROW(ThemeServices(), EInvalidOperation);
    env.Themes = installed;
    EXPECT_EQ(&ThemeServices(), installed) << "the test main installs the production service";
}

}  // namespace
}  // namespace plat
