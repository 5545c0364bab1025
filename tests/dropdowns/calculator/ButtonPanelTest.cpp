/*
 * Tests the calculator's button panel: the key layout in the popup, hit testing, clicks and hot
 * tracking, the custom panel type, key sizing, and copying button items along with appearance
 * change events. TLoggingPanel logs each invalidation and every draw made outside Paint, so a log
 * shows what hot tracking redraws at once and what it leaves for the next paint. The fixture sets
 * up one such panel with the default buttons on the CalculatorFixture form and logs each button
 * click as "click N".
 */
#include "dropdowns/calculator/TButtonAppearance.h"
#include "dropdowns/calculator/TButtonItems.h"
#include "dropdowns/calculator/TCustomButtonPanel.h"
#include "platform/core/Exception.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TPicture.h"
#include "platform/testing/EventLog.h"
#include "tests/dropdowns/calculator/CalculatorFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using namespace plat;
using namespace skelda::dropdowns;
using skelda::dropdowns::testing::CalculatorFixture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Logs the keys it invalidates and draws outside a paint, which is what hot tracking costs.
class TLoggingPanel : public TCustomButtonPanel {
public:
    using TCustomButtonPanel::TCustomButtonPanel;

    void InvalidateButton(int Index) override
    {
        Log.push_back("invalidate " + std::to_string(Index));
        TCustomButtonPanel::InvalidateButton(Index);
    }
    // Draws made inside Paint are not logged; only direct draws, such as those of hot tracking,
    // are.
    void DrawButton(int Index, TCanvas& Canvas) override
    {
        if (!FPainting)
            Log.push_back("draw " + std::to_string(Index));
        TCustomButtonPanel::DrawButton(Index, Canvas);
    }

    std::vector<std::string> Log;

protected:
    void Paint() override
    {
        // FPainting marks the base Paint so that DrawButton can tell its calls apart.
        FPainting = true;
        TCustomButtonPanel::Paint();
        FPainting = false;
    }

private:
    bool FPainting = false;
};

class ButtonPanelTest : public CalculatorFixture {
protected:
    ButtonPanelTest()
    {
        panel = new TLoggingPanel(form);
        panel->SetParent(form);
        panel->SetBounds(10, 60, 228, 150);
        panel->CreateDefaultButtons();
        panel->OnButtonClick = [this](TObject*, int Index) { log.Add("click " + std::to_string(Index)); };
    }

    // The index of the first button with this caption, or -1 when there is none.
    int Key(const std::string& Caption) const
    {
        for (int i = 0; i < panel->Buttons().Count(); ++i)
            if (panel->Buttons().GetItem(i).GetCaption() == Caption)
                return i;
        return -1;
    }
    TPoint Centre(int Index) const
    {
        const TRect r = panel->GetButtonRect(Index);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }

    TLoggingPanel* panel = nullptr;
    plat::testing::EventLog log;
};

TEST_F(ButtonPanelTest, TheKeypadOfA230PixelPopupLiesInGroupsOfKeysSharingTheirBorders)
{
    // The layout is checked on the fixture's own keypad after opening the popup. Neighbouring keys
    // overlap by one pixel: 7 spans 46 to 80 and 8 starts at 79. Groups are 4 pixels apart, for
    // example 42 to 46.
    OpenByKeyboard();
    ASSERT_EQ(Keypad().GetClientRect(), (TRect{0, 0, 228, 150}));
    struct Case {
        const char* Caption;
        TRect Rect;
    } const cases[] = {
        {"", {8, 8, 42, 34}},        {"Back", {46, 8, 100, 34}}, {"CE", {104, 8, 158, 34}},
        {"C", {162, 8, 217, 34}},    {"MC", {8, 38, 42, 64}},    {"M+", {8, 113, 42, 139}},
        {"7", {46, 38, 80, 64}},     {"8", {79, 38, 113, 64}},   {"9", {112, 38, 146, 64}},
        {"4", {46, 63, 80, 89}},     {"0", {46, 113, 80, 139}},  {"/", {150, 38, 184, 64}},
        {"sqrt", {183, 38, 217, 64}}, {"%", {183, 63, 217, 89}}, {"=", {183, 113, 217, 139}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Caption);
        EXPECT_EQ(Keypad().GetButtonRect(KeyIndex(c.Caption)), c.Rect);
    }
}

TEST_F(ButtonPanelTest, HitTestingTakesTheFirstKeyWithItsRightAndBottomEdgesOutside)
{
    const int seven = Key("7");
    const int eight = Key("8");
    const TRect r = panel->GetButtonRect(seven);
    EXPECT_EQ(panel->ButtonAtPos(r.Left, r.Top), seven);
    // With 7 spanning 46 to 80 and 8 starting at 79, x 79 lies in both keys, and 7 wins because it
    // comes first. x 80 is outside 7, so it hits 8.
    EXPECT_EQ(panel->ButtonAtPos(r.Right - 1, r.Top), seven) << "the shared border belongs to the first key";
    EXPECT_EQ(panel->ButtonAtPos(r.Right, r.Top), eight);
    // r.Left - 2 is x 44, which falls in the gap between the groups starting at 8 and at 46.
    EXPECT_EQ(panel->ButtonAtPos(r.Left - 2, r.Top), -1) << "the gap between groups";
    // Indices outside the 28 buttons give a rectangle of all -1.
    EXPECT_EQ(panel->GetButtonRect(-1), (TRect{-1, -1, -1, -1}));
    EXPECT_EQ(panel->GetButtonRect(28), (TRect{-1, -1, -1, -1}));
}

TEST_F(ButtonPanelTest, AClickCountsOnlyWhereThePressBeganAndNeverOnADisabledKey)
{
    const int seven = Key("7");
    const int eight = Key("8");
    panel->Buttons().GetItem(seven).SetEnabled(false);

    // A disabled key never becomes hot or down, and releasing on it clicks nothing.
    ui.Simulator().MouseMove(*panel, Centre(seven));
    EXPECT_EQ(panel->GetButtonHot(), -1);
    ui.Simulator().MouseDown(*panel, Centre(seven));
    EXPECT_EQ(panel->GetButtonDown(), -1);
    ui.Simulator().MouseUp(*panel, Centre(seven));

    // A press on 8 released over 9 clears the down key without a click.
    ui.Simulator().MouseDown(*panel, Centre(eight));
    EXPECT_EQ(panel->GetButtonDown(), eight);
    ui.Simulator().MouseMove(*panel, Centre(Key("9")));
    ui.Simulator().MouseUp(*panel, Centre(Key("9")));
    EXPECT_EQ(panel->GetButtonDown(), -1);
    EXPECT_THAT(log.Entries(), IsEmpty());

    ui.Simulator().Click(*panel, Centre(eight));
    EXPECT_THAT(log.Entries(), ElementsAre("click " + std::to_string(eight)));
}

TEST_F(ButtonPanelTest, HotTrackingRepaintsOnlyTheTwoKeysConcerned)
{
    const int seven = Key("7");
    const int eight = Key("8");
    // The first hover draws 7 at once.
    ui.Simulator().MouseMove(*panel, Centre(seven));
    EXPECT_THAT(panel->Log, ElementsAre("draw " + std::to_string(seven)));
    panel->Log.clear();
    // Moving to 8 only invalidates 7, which is repainted later, and draws 8 at once.
    ui.Simulator().MouseMove(*panel, Centre(eight));
    EXPECT_THAT(panel->Log, ElementsAre("invalidate " + std::to_string(seven), "draw " + std::to_string(eight)));
    EXPECT_EQ(panel->GetButtonHot(), eight);
    panel->Log.clear();
    // Moving to (2, 2), outside every key, only invalidates 8.
    ui.Simulator().MouseMove(*panel, {2, 2});
    EXPECT_THAT(panel->Log, ElementsAre("invalidate " + std::to_string(eight)));
    EXPECT_EQ(panel->GetButtonHot(), -1);

    ui.Simulator().MouseMove(*panel, Centre(seven));
    ui.Simulator().Leave(*panel);
    EXPECT_EQ(panel->GetButtonHot(), -1) << "leaving the panel";
}

TEST_F(ButtonPanelTest, OnlyTheCalculatorTypeArrangesItsKeysAndItNeedsAllOfThem)
{
    // After clearing the buttons and switching to the custom type, each key keeps its own bounds.
    // SetBoundsRect(5, 6, 40, 20) yields 5, 6, 45, 26, so the last two values are width and
    // height.
    panel->ClearButtons();
    panel->SetButtonPanelType(plCustom);
    TButtonItem& key = panel->Buttons().Add();
    key.SetCaption("Go");
    key.SetBoundsRect(5, 6, 40, 20);
    panel->SetBounds(10, 60, 300, 200);
    EXPECT_EQ(panel->GetButtonRect(0), (TRect{5, 6, 45, 26}));

    // Switching to the calculator type arranges the keys at once, and with a single key that
    // throws EListError.
    EXPECT_THROW(panel->SetButtonPanelType(plCalculator), EListError) << "the change arranges the keys";

    // ResetButtons brings back the 28 default keys, with BTN_sqrt last.
    panel->ResetButtons();
    EXPECT_EQ(panel->Buttons().Count(), 28);
    EXPECT_EQ(panel->Buttons().GetItem(27).GetName(), "BTN_sqrt");
}

TEST_F(ButtonPanelTest, AKeyNeedsRoomForTheLargestPictureAndCaptionWithTheGapOnlyBetweenBoth)
{
    panel->ClearButtons();
    panel->SetButtonPanelType(plCustom);
    panel->SetCaptionGap(5);
    TBitmap picture;
    picture.SetSize(40, 40);
    TPicture own;
    own.Assign(picture);
    // A key holding a 40 x 40 picture and no caption is 8 pixels larger each way, 48 x 48, with no
    // caption gap.
    panel->Buttons().Add().SetImage(own);
    panel->SetButtonLayout(ilCaptionRight);
    EXPECT_EQ(panel->GetButtonSize(), (TSize{48, 48})) << "no caption, no gap";

    panel->Buttons().Add().SetCaption("Go");
    // Once a caption exists, the gap of 5 is added along the layout's direction: the width grows
    // when the caption is on the right and the height when it is on top, while the other side
    // stays 48.
    const TSize right = panel->GetButtonSize();
    panel->SetButtonLayout(ilCaptionTop);
    const TSize top = panel->GetButtonSize();
    EXPECT_EQ(right.cy, 48) << "the caption is lower than the picture";
    EXPECT_GT(right.cx, 48 + 5);
    EXPECT_EQ(top.cx, 48) << "the caption is narrower than the picture";
    EXPECT_GT(top.cy, 48 + 5);
}

TEST_F(ButtonPanelTest, CopiesTakeCaptionsTagsAndNamesButNeverRectanglesOrSpecial)
{
    // The copy keeps the Back key's caption, tag 31, name and caption colour, but reports Special
    // as false and a zero rectangle.
    TButtonItems copy;
    copy.Assign(panel->Buttons());
    const TButtonItem& back = copy.GetItem(Key("Back"));
    EXPECT_EQ(back.GetCaption(), "Back");
    EXPECT_EQ(back.GetTag(), 31);
    EXPECT_EQ(back.GetName(), "BTN_BACK");
    EXPECT_EQ(back.GetCaptionColor(), 0x000080U);
    EXPECT_FALSE(back.GetSpecial());
    EXPECT_EQ(back.BoundsRect(), (TRect{0, 0, 0, 0}));

    TButtonAppearance appearance;
    int changes = 0;
    // OnChange fires only when a colour really changes. Setting the current colour again, or a
    // glow colour, counts nothing, while a new colour counts once.
    appearance.OnChange = [&](TObject*) { ++changes; };
    appearance.SetColor(appearance.GetColor());
    appearance.SetGlowColorHot(0x123456);
    EXPECT_EQ(changes, 0) << "an unchanged colour and the glow colours report nothing";
    appearance.SetColor(0x010203);
    EXPECT_EQ(changes, 1);
}

}  // namespace
