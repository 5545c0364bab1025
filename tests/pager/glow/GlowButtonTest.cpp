// The glow button on the fake clock and the input simulator: fades, pointer states, presses,
// groups, auto-repeat, the drop-down, keys and the faults it must not have.

#include "foundation/ColorTones.h"
#include "pager/glow/GlowColors.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TMenuItem.h"
#include "platform/controls/forms/TPopupMenu.h"
#include "platform/core/Exception.h"
#include "pager/glow/TShortCutHintWindow.h"
#include "platform/controls/core/TCustomAction.h"
#include "platform/controls/core/TCustomActionList.h"
#include "platform/graphics/TImageList.h"
#include "platform/testing/Screenshot.h"
#include "tests/pager/glow/GlowButtonFixture.h"

#include <QImage>

#include <gmock/gmock.h>

namespace skelda::pager {
namespace {

using testing::GlowButtonTest;
using testing::TProbeGlowButton;
using ::testing::ElementsAre;

TEST_F(GlowButtonTest, HoverFadeRisesInFiveStepsAndEndsOnTheSixthTickWithoutPainting)
{
    // The move enters the button and starts the glow timer; each Tick then raises the hover level
    // by 20 and invalidates once, which HoverAtInvalidate records.
    ui.Simulator().MouseMove(*button, {20, 20});
    ASSERT_TRUE(button->GlowRunning());
    button->HoverAtInvalidate.clear();
    Tick(5);
    EXPECT_THAT(button->HoverAtInvalidate, ElementsAre(20, 40, 60, 80, 100));
    // The level already stands at 100, so this tick only stops the timer, and the list keeps five
    // entries, not six.
    Tick();
    EXPECT_EQ(button->HoverAtInvalidate.size(), 5u) << "the last tick ends the fade without a paint";
    EXPECT_FALSE(button->GlowRunning());
    EXPECT_EQ(button->Face().Color, button->Appearance().GetColorHot());

    // A move on the form, away from the button, starts the fade back, which runs down from 100 in
    // the same steps of 20.
    ui.Simulator().MouseMove(*form, {250, 150});
    button->HoverAtInvalidate.clear();
    Tick(5);
    EXPECT_THAT(button->HoverAtInvalidate, ElementsAre(80, 60, 40, 20, 0));
    Tick();
    EXPECT_FALSE(button->GlowRunning());
    EXPECT_EQ(button->Face().Color, button->Appearance().GetColor());
}

// The fade's last step is the last picture on the screen (the tick that ends it paints nothing),
// so that step shows the face the button then rests on, gradients and all.
TEST_F(GlowButtonTest, EachFadesLastStepShowsTheFaceTheButtonRestsOn)
{
    const QImage normal = plat::testing::Screenshot(*button);
    ui.Simulator().MouseMove(*button, {20, 20});
    Tick(5);
    // After five ticks the level is at 100 but the glow still runs, so the screenshot below is the
    // fade's last painted step.
    ASSERT_TRUE(button->GlowRunning());
    const QImage hoverLastStep = plat::testing::Screenshot(*button);
    Tick();
    ASSERT_FALSE(button->GlowRunning());
    EXPECT_TRUE(hoverLastStep == plat::testing::Screenshot(*button)) << "the hot face";

    ui.Simulator().MouseMove(*form, {250, 150});
    Tick(5);
    ASSERT_TRUE(button->GlowRunning());
    // After five ticks of fade back the level is 0 while the timer still runs, so the last painted
    // step must already match the resting normal face.
    EXPECT_TRUE(plat::testing::Screenshot(*button) == normal) << "the face before any hover";
}

TEST_F(GlowButtonTest, MidFadeColoursMixHotAndNormal)
{
    ui.Simulator().MouseMove(*button, {20, 20});
    // Two ticks bring the hover level to 40, as in the first test, so every face colour is the hot
    // colour mixed with the normal one at 40.
    Tick(2);
    const TGlowButtonAppearance& a = button->Appearance();
    const TGlowFaceRequest face = button->Face();
    EXPECT_EQ(face.Color, MixColors(a.GetColorHot(), a.GetColor(), 40));
    EXPECT_EQ(face.ColorMirrorTo, MixColors(a.GetColorMirrorHotTo(), a.GetColorMirrorTo(), 40));
    EXPECT_EQ(face.BorderColor, MixColors(a.GetBorderColorHot(), a.GetBorderColor(), 40));
}

TEST_F(GlowButtonTest, ColourTonesSwitchEveryFadeOffAndAReleaseEndsThePressAtOnce)
{
    TProbeGlowButton* other = AddButton(plat::Bounds(150, 10, 100, 41));
    // Tones set on another button turn the shared GlowAnimationInterval to 0, as the next line
    // checks, so fades stop on every glow button, the fixture's own included.
    other->SetColorTones(foundation::MakeDefaultTones());
    EXPECT_EQ(GlowAnimationInterval, 0);
    EXPECT_FALSE(other->GetRounded());

    ui.Simulator().MouseMove(*button, {20, 20});
    EXPECT_FALSE(button->GlowRunning()) << "no fade runs on any glow button";
    EXPECT_EQ(button->Face().Color, button->Appearance().GetColorHot()) << "hot at once";

    // With no fade the press shows the down colour at once, and the release must put the hot
    // colour back at once too, since no tick will come to do it.
    ui.Simulator().MouseDown(*button, {20, 20});
    EXPECT_EQ(button->Face().Color, button->Appearance().GetColorDown());
    ui.Simulator().MouseUp(*button, {20, 20});
    EXPECT_EQ(button->Face().Color, button->Appearance().GetColorHot()) << "not left looking pressed";
    EXPECT_EQ(clicks[button], 1);
}

TEST_F(GlowButtonTest, LeavingWhilePressedLooksUpAndComingBackLooksPressedAgain)
{
    GlowAnimationInterval = 0;
    const TGlowButtonAppearance& a = button->Appearance();
    ui.Simulator().MouseMove(*button, {20, 20});
    ui.Simulator().MouseDown(*button, {20, 20});
    EXPECT_EQ(button->Face().Color, a.GetColorDown());
    // Moving out while the left button is held keeps the press but shows the button up.
    ui.Simulator().MouseMove(*button, {200, 20});
    EXPECT_EQ(button->GetState(), absUp);
    EXPECT_NE(button->Face().Color, a.GetColorDown());
    ui.Simulator().MouseMove(*button, {30, 20});
    EXPECT_EQ(button->Face().Color, a.GetColorDown()) << "the left button was still held";
    ui.Simulator().MouseMove(*button, {200, 20});
    // Released at x 200, outside the button, the press ends without a click.
    ui.Simulator().MouseUp(*button, {200, 20});
    EXPECT_EQ(clicks[button], 0) << "released outside";
}

TEST_F(GlowButtonTest, APressHeldPastItsFadeEndsInTheNormalFaceOnceThePointerLeaves)
{
    const QImage normal = plat::testing::Screenshot(*button);
    // The two ways a held press can end with the pointer gone, and both must leave the normal
    // face.
    struct Case {
        const char* Name;
        bool ReleaseInside;
    } const cases[] = {{"released inside, then left", true}, {"left while held, released outside", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ui.Simulator().MouseMove(*button, {20, 20});
        ui.Simulator().MouseDown(*button, {20, 20});
        Tick(10);
        if (c.ReleaseInside) {
            ui.Simulator().MouseUp(*button, {20, 20});
            ui.Simulator().MouseMove(*form, {250, 150});
        } else {
            ui.Simulator().MouseMove(*button, {200, 20});
            ui.Simulator().MouseUp(*button, {200, 20});
        }
        Tick(20);
        EXPECT_FALSE(button->GlowRunning());
        EXPECT_EQ(button->Face().Color, button->Appearance().GetColor());
        EXPECT_TRUE(plat::testing::Screenshot(*button) == normal) << "the face before any press";

        // A full hover in and out afterwards must also come back to the first screenshot, so
        // nothing of the press lingers.
        ui.Simulator().MouseMove(*button, {20, 20});
        Tick(20);
        ui.Simulator().MouseMove(*form, {250, 150});
        Tick(20);
        EXPECT_TRUE(plat::testing::Screenshot(*button) == normal) << "hovering and leaving restore it";
    }
}

TEST_F(GlowButtonTest, HoldingARepeatButtonClicksFromTheTimerAndOnceMoreOnRelease)
{
    button->SetRepeatClick(true);
    ui.Simulator().MouseMove(*button, {20, 20});
    ui.Simulator().MouseDown(*button, {20, 20});
    // By 1050 ms the repeat timer has fired seven times, and the 1100 ms one is not yet due.
    ui.Clock().Advance(1050);
    EXPECT_EQ(clicks[button], 7) << "at 400, 500, ..., 1000 ms";
    // The release itself adds the eighth click and stops the repeat timer, so the next second adds
    // none.
    ui.Simulator().MouseUp(*button, {20, 20});
    EXPECT_EQ(clicks[button], 8);
    ui.Clock().Advance(1000);
    EXPECT_EQ(clicks[button], 8);
}

TEST_F(GlowButtonTest, DisablingAHeldRepeatButtonStopsItsClicks)
{
    button->SetRepeatClick(true);
    // This handler counts into clicks itself and disables the button on the second click; left
    // running, 2000 ms would give seventeen clicks, from 400 to 2000 in steps of 100.
    button->OnClick = [this](plat::TObject*) {
        if (++clicks[button] == 2)
            button->SetEnabled(false);
    };
    ui.Simulator().MouseDown(*button, {20, 20});
    ui.Clock().Advance(2000);
    EXPECT_EQ(clicks[button], 2);
}

TEST_F(GlowButtonTest, LosingTheCaptureStopsTheRepeat)
{
    button->SetRepeatClick(true);
    ui.Simulator().MouseDown(*button, {20, 20});
    ui.Clock().Advance(450);
    EXPECT_EQ(clicks[button], 1);
    // Handing the capture to the form takes it from the button, which must stop its repeat timer.
    plat::SetCaptureControl(form);
    ui.Clock().Advance(1000);
    EXPECT_EQ(clicks[button], 1);
}

TEST_F(GlowButtonTest, GroupButtonsPushEachOtherUp)
{
    TProbeGlowButton* second = AddButton(plat::Bounds(150, 10, 100, 41));
    button->SetGroupIndex(1);
    second->SetGroupIndex(1);
    // Both buttons share group 1, so a click leaves the clicked one down and pushes any other down
    // button in the group up.
    ui.Simulator().Click(*button, {20, 20});
    EXPECT_TRUE(button->GetDown());
    ui.Simulator().Click(*second, {20, 20});
    EXPECT_TRUE(second->GetDown());
    EXPECT_FALSE(button->GetDown());
    ui.Simulator().Click(*second, {20, 20});
    EXPECT_TRUE(second->GetDown()) << "without AllowAllUp the down button stays down";
    // With AllowAllUp a click on the down button raises it, leaving no button in the group down.
    second->SetAllowAllUp(true);
    ui.Simulator().Click(*second, {20, 20});
    EXPECT_FALSE(second->GetDown());

    TProbeGlowButton* third = AddButton(plat::Bounds(10, 100, 100, 41));
    ui.Simulator().Click(*button, {20, 20});
    third->SetGroupIndex(1);
    EXPECT_TRUE(button->GetDown()) << "a button that joins the group up pushes nothing up";

    third->SetGroupIndex(0);
    third->SetDown(true);
    EXPECT_FALSE(third->GetDown()) << "a push button outside a group is never down";
}

TEST_F(GlowButtonTest, CheckButtonTogglesAtThePressAndIsUndoneOutside)
{
    // The check style toggles down at each click without needing a group.
    button->SetStyle(bsCheck);
    ui.Simulator().Click(*button, {20, 20});
    EXPECT_TRUE(button->GetDown());
    EXPECT_EQ(clicks[button], 1);
    ui.Simulator().Click(*button, {20, 20});
    EXPECT_FALSE(button->GetDown());

    // The press alone sets down; moving out and releasing outside undoes the toggle, and that
    // release adds no click, so the count stays at 2.
    ui.Simulator().MouseDown(*button, {20, 20});
    EXPECT_TRUE(button->GetDown());
    ui.Simulator().MouseMove(*button, {200, 20});
    ui.Simulator().MouseUp(*button, {200, 20});
    EXPECT_FALSE(button->GetDown());
    EXPECT_EQ(clicks[button], 2);
}

// Turns the fixture's button into a drop-down with a one-item popup menu: items counts the item's
// clicks, droppedWhileOpen records GetDroppedDown at each popup, and each popup checks that the
// button is its popup component.
class GlowDropDownTest : public GlowButtonTest {
protected:
    GlowDropDownTest()
    {
        button->SetDropDownButton(true);
        button->SetDropDownMenu(menu);
        auto* item = new plat::TMenuItem(menu);
        item->SetCaption("Item");
        item->OnClick = [this](plat::TObject*) { ++items; };
        menu->Items().Add(item);
        menu->OnPopup = [this](plat::TObject*) {
            droppedWhileOpen.push_back(button->GetDroppedDown());
            EXPECT_EQ(menu->GetPopupComponent(), button);
        };
    }

    plat::TPopupMenu* menu = new plat::TPopupMenu(form);
    int items = 0;
    std::vector<bool> droppedWhileOpen;
};

TEST_F(GlowDropDownTest, APressInTheSplitPartDropsTheMenuAndElsewhereClicks)
{
    // Set before the press, so that the menu the press shows picks Item.
    ui.Menus().Choose("Item");
    // x 90 lies in the split drop-down part near the right edge, so the press drops the menu
    // instead of clicking.
    ui.Simulator().Click(*button, {90, 20});
    ASSERT_EQ(ui.Menus().Shown().size(), 1u);
    EXPECT_EQ(ui.Menus().Shown()[0].ScreenPos, button->ClientToScreen({0, 41})) << "below the bottom-left corner";
    EXPECT_EQ(items, 1);
    EXPECT_EQ(clicks[button], 0);
    // The button reports itself dropped down while the menu is up, and no longer once it has
    // closed.
    EXPECT_THAT(droppedWhileOpen, ElementsAre(true));
    EXPECT_FALSE(button->GetDroppedDown());

    // x 80 is in the main part, which gives a click and no second menu.
    ui.Simulator().Click(*button, {80, 20});
    EXPECT_EQ(ui.Menus().Shown().size(), 1u);
    EXPECT_EQ(clicks[button], 1);
}

TEST_F(GlowDropDownTest, HoveringNearTheEdgeHighlightsTheDropDownPart)
{
    // The boundary between the parts lies between x 85 and x 95, and the face request names the
    // part under the pointer so that part is highlighted.
    ui.Simulator().MouseMove(*button, {95, 20});
    EXPECT_EQ(button->Face().DropDownHit, dhDropDownPart);
    ui.Simulator().MouseMove(*button, {85, 20});
    EXPECT_EQ(button->Face().DropDownHit, dhMainPart);
}

TEST_F(GlowDropDownTest, WithoutTheSplitAnyPressDropsAndF4Too)
{
    // Without the split the whole button drops the menu, so even x 10 does and no click fires.
    button->SetDropDownSplit(false);
    ui.Simulator().Click(*button, {10, 10});
    EXPECT_EQ(ui.Menus().Shown().size(), 1u);
    EXPECT_EQ(clicks[button], 0);
    button->SetTabStop(true);
    button->SetFocus();
    // F4 on the focused button drops the menu again; Shown keeps every menu shown, so the count
    // rises to 2.
    ui.Simulator().KeyPress(plat::VK_F4);
    EXPECT_EQ(ui.Menus().Shown().size(), 2u);
}

TEST_F(GlowDropDownTest, AButtonFreedByItsMenuItemOrOnDropDownLeavesQuietly)
{
    // The item's handler frees the button while the button is still inside its press handling, and
    // that handling must return without touching it.
    menu->Items().Items(0)->OnClick = [this](plat::TObject*) { delete button; };
    ui.Menus().Choose("Item");
    ui.Simulator().MouseDown(*button, {90, 20});
    EXPECT_EQ(form->ControlCount(), 0);

    // A fresh button goes into the fixture's pointer, so the second case has a live one.
    button = AddButton(plat::Bounds(10, 10, 100, 41));
    button->SetDropDownButton(true);
    // OnDropDown frees the button before any menu can show; this new button has no menu assigned.
    button->OnDropDown = [this](plat::TObject*) { delete button; };
    ui.Simulator().MouseDown(*button, {90, 20});
    EXPECT_EQ(form->ControlCount(), 0);
}

TEST_F(GlowButtonTest, AButtonFreedByItsOwnHandlersLeavesQuietly)
{
    // Each case frees the button from a different handler during a full click, and the simulator
    // must finish the click without touching the freed button.
    button->OnClick = [this](plat::TObject*) { delete button; };
    ui.Simulator().Click(*button, {20, 20});
    EXPECT_EQ(form->ControlCount(), 0);

    button = AddButton(plat::Bounds(10, 10, 100, 41));
    button->OnMouseUp = [this](plat::TObject*, plat::TMouseButton, plat::TShiftState, int, int) { delete button; };
    ui.Simulator().Click(*button, {20, 20});
    EXPECT_EQ(form->ControlCount(), 0);

    button = AddButton(plat::Bounds(10, 10, 100, 41));
    button->SetRepeatClick(true);
    button->OnClick = [this](plat::TObject*) { delete button; };
    // The first repeat, at 400 ms, frees the button; the remaining 200 ms check that its repeat
    // timer no longer fires.
    ui.Simulator().MouseDown(*button, {20, 20});
    ui.Clock().Advance(600);
    EXPECT_EQ(form->ControlCount(), 0) << "freed by its first repeat click; its timers went with it";
}

TEST_F(GlowButtonTest, EnterOnAFocusedButtonClicksOnceAndEscapeClicksTheCancelButton)
{
    TProbeGlowButton* cancel = AddButton(plat::Bounds(150, 10, 100, 41));
    cancel->SetCancel(true);
    // Default and cancel are separate buttons here, so Enter and Escape each reach only their own.
    button->SetDefault(true);
    button->SetTabStop(true);
    button->SetFocus();
    // Enter on the focused default button clicks it once, not once for focus and once more for
    // being default.
    ui.Simulator().KeyPress(plat::VK_RETURN);
    EXPECT_EQ(clicks[button], 1);
    ui.Simulator().KeyPress(plat::VK_ESCAPE);
    EXPECT_EQ(clicks[cancel], 1);
    EXPECT_EQ(clicks[button], 1);
    // Space clicks the focused button too, and afterwards its state is back to absUp rather than
    // left pressed.
    ui.Simulator().KeyPress(plat::VK_SPACE);
    EXPECT_EQ(clicks[button], 2);
    EXPECT_EQ(button->GetState(), absUp);
}

TEST_F(GlowButtonTest, AltAndTheAcceleratorClick)
{
    // The ampersand makes G the accelerator, so Alt+G clicks the button.
    button->SetCaption("&Go");
    ui.Simulator().KeyPress('G', plat::TShiftState{plat::ssAlt});
    EXPECT_EQ(clicks[button], 1);
}

TEST_F(GlowButtonTest, ACaptionChangeResizesAnAutoSizedButton)
{
    button->SetAutoSize(true);
    // 3 × Spacing + content + 2 + 2 × MarginHorz by 2 × Spacing + content + 2 × MarginVert, the
    // content being the caption and the spacing: (24 + 2) × (13 + 2).
    EXPECT_EQ(button->GetWidth(), 6 + 26 + 2 + 2);
    EXPECT_EQ(button->GetHeight(), 4 + 15 + 2);
    // The test's measurer gives 24 px for Glow and 36 for Longer, so the content grows from 26 to
    // 38 and the width by 12.
    button->SetCaption("Longer");
    EXPECT_EQ(button->GetWidth(), 6 + 38 + 2 + 2);
    // The drop-down arrow adds 14 to the width.
    button->SetDropDownButton(true);
    EXPECT_EQ(button->GetWidth(), 6 + 38 + 2 + 2 + 14);
}

TEST_F(GlowButtonTest, GlyphSizeStateDropsTheCaptionAndForcesSixteenPixels)
{
    // One 32×32 image, large enough to show that bsGlyph forces 16×16 rather than keeping the
    // list's size.
    plat::TImageList images(form);
    images.SetWidth(32);
    images.SetHeight(32);
    plat::TBitmap image;
    image.SetSize(32, 32);
    images.Add(image, nullptr);
    button->SetImages(&images);
    button->SetImageIndex(0);
    button->SetAutoSize(true);
    button->SetButtonSizeState(bsGlyph);
    const TGlowFaceRequest face = button->Face();
    EXPECT_TRUE(face.Caption.empty());
    EXPECT_EQ(face.ForcedImageSize, plat::Point(16, 16));
    EXPECT_EQ(button->GetLayout(), blGlyphLeft);
    // bsLarge afterwards brings the caption back, so the glyph state hides the caption rather than
    // clearing it.
    button->SetButtonSizeState(bsLarge);
    EXPECT_EQ(button->Face().Caption, "Glow");
}

TEST(ShortCutHintPlacementTest, EveryPositionAgainstTheButton)
{
    // Worked from these values: shpTop centres the hint across, 100 + (80 − 20) / 2 = 130, with
    // half of it over the top edge, 200 − 16 / 2 = 192; shpAboveTop sits wholly above, 200 − 16 =
    // 184; shpBelowBottom sits wholly below, 200 + 40 = 240; shpLeft centres it down, 200 + (40 −
    // 16) / 2 = 212; and shpAuto places it like shpTop.
    const plat::TPoint p{100, 200};
    const plat::TSize button{80, 40};
    const plat::TSize hint{20, 16};
    const struct {
        TShortCutHintPos Position;
        plat::TPoint Expected;
    } cases[] = {
        {shpLeft, {106, 212}},          {shpTop, {130, 192}},         {shpAuto, {130, 192}},
        {shpRight, {170, 212}},         {shpBottom, {130, 232}},      {shpCenter, {130, 212}},
        {shpTopLeft, {106, 192}},       {shpTopRight, {161, 192}},    {shpAboveTop, {130, 184}},
        {shpAboveTopLeft, {106, 184}},  {shpAboveTopRight, {161, 184}}, {shpBottomLeft, {106, 232}},
        {shpBottomRight, {161, 232}},   {shpBelowBottom, {130, 240}}, {shpBelowBottomCenter, {130, 240}},
        {shpBelowBottomLeft, {106, 240}}, {shpBelowBottomRight, {161, 240}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortCutHintPlacement(c.Position, p, button, hint), c.Expected) << "position " << c.Position;
}

TEST_F(GlowButtonTest, AssignSharesTheSourcesListWhereThisButtonHasNone)
{
    plat::TImageList sourceImages(form);
    sourceImages.SetWidth(8);
    sourceImages.SetHeight(8);
    plat::TBitmap image;
    image.SetSize(8, 8);
    sourceImages.Add(image, nullptr);
    TProbeGlowButton* source = AddButton(plat::Bounds(150, 10, 100, 41));
    source->SetImages(&sourceImages);
    source->SetCaption("Source");
    source->SetSpacing(5);

    // This button has no image list, so Assign shares the source's list itself; the source had no
    // disabled list, so none is set.
    button->Assign(*source);
    EXPECT_EQ(button->GetImages(), &sourceImages);
    EXPECT_EQ(button->GetDisabledImages(), nullptr);
    EXPECT_EQ(button->GetCaption(), "Source");
    EXPECT_EQ(button->GetSpacing(), 5);

    plat::TImageList own(form);
    TProbeGlowButton* target = AddButton(plat::Bounds(10, 100, 100, 41));
    target->SetImages(&own);
    // Here the target already has a list of its own, so it keeps that pointer and takes a copy of
    // the source's one image.
    target->Assign(*source);
    EXPECT_EQ(target->GetImages(), &own);
    EXPECT_EQ(own.GetCount(), 1) << "between two lists the contents are copied";
}

TEST_F(GlowButtonTest, ShortCutHintShowsBesideTheButtonInTheAppearancesColours)
{
    button->SetShortCutHint("G");
    button->SetShortCutHintPos(shpBelowBottomLeft);
    button->ShowShortCutHint();
    TShortCutHintWindow* hint = button->ShortCutHintWindow();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->GetVisible());
    EXPECT_EQ(hint->GetCaption(), "G");
    // shpBelowBottomLeft puts the hint 6 px in from the left edge and just below the bottom, 41
    // being the button's height.
    const plat::TPoint below = button->ClientToScreen({6, 41});
    EXPECT_EQ(plat::Point(hint->GetLeft(), hint->GetTop()), below);
    EXPECT_EQ(hint->GetClientWidth(), hint->GetWidth()) << "no border";
    EXPECT_EQ(hint->GetColor(), plat::clWhite);
    EXPECT_EQ(hint->GetColorTo(), button->Appearance().GetColor());
    // Changing the component style re-colours the hint that is already shown, not only hints shown
    // later.
    button->SetComponentStyle(foundation::tsOffice2010Blue);
    EXPECT_EQ(hint->GetColorTo(), 0xFDF6EF) << "a style re-colours the hint";
    // Hiding keeps the window object, which the next line still reads, but takes it off the
    // screen.
    button->HideShortCutHint();
    EXPECT_FALSE(hint->Showing());
}

TEST_F(GlowButtonTest, AnActionsImageReachesTheButtonWhateverTheGroups)
{
    plat::TImageList actionImages(form);
    plat::TCustomActionList list(form);
    list.SetImages(&actionImages);
    auto* action = new plat::TCustomAction(form);
    action->SetActionList(&list);
    action->SetImageIndex(2);
    action->SetGroupIndex(0);
    // The check style lets the action's Checked set the button down further on.
    button->SetStyle(bsCheck);
    button->SetAction(action);
    EXPECT_EQ(button->GetImageIndex(), 2);
    EXPECT_EQ(button->Face().Images, &actionImages) << "the action list's images, the button having none";

    button->SetGroupIndex(3);
    action->SetImageIndex(4);
    EXPECT_EQ(button->GetImageIndex(), 4) << "linked by the image, not by the group";
    action->SetChecked(true);
    EXPECT_TRUE(button->GetDown());
    action->SetHelpContext(77);
    EXPECT_EQ(button->GetHelpContext(), 77);
}

TEST_F(GlowButtonTest, AChangedImageListRepaintsTheButtonsThatShowIt)
{
    plat::TImageList images(form);
    TProbeGlowButton* other = AddButton(plat::Bounds(150, 10, 100, 41));
    button->SetImages(&images);
    // One button uses the list as its normal images and the other as its hot images, and a change
    // to the list must repaint both.
    other->SetHotImages(&images);
    button->HoverAtInvalidate.clear();
    other->HoverAtInvalidate.clear();
    images.SetWidth(24);
    EXPECT_FALSE(button->HoverAtInvalidate.empty());
    EXPECT_FALSE(other->HoverAtInvalidate.empty());
}

TEST_F(GlowButtonTest, VersionIsFixed)
{
    EXPECT_EQ(button->GetVersion(), "2.1.0.7");
    // The setter is ignored, so the version reads the same afterwards.
    button->SetVersion("9.9");
    EXPECT_EQ(button->GetVersion(), "2.1.0.7");
}

}  // namespace
}  // namespace skelda::pager
