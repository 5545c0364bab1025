/*
 * Tests TVezButton on the BarsFixture form. The tests cover closing the host drop-down through the
 * modal result, clicks by key and accelerator, sizing to caption and image, groups and check
 * buttons, the un-hot timer, the colours painted for each state, and dropping a freed image list.
 * host.Log collects what the button tells the host, such as "hide accepted". Count reads the
 * fixture's event log.
 */
#include "BarsFixture.h"

#include "tests/grid/editing/controls/EditorControlsFixture.h"

#include "dropdowns/base/TVezButton.h"
#include "dropdowns/base/DropDownDrawing.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TTimer.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TFont.h"
#include "platform/graphics/TImageList.h"
#include "platform/testing/ImageProbe.h"
#include "platform/testing/Screenshot.h"

#include <vector>

namespace skelda::dropdowns::testing {
namespace {

class VezButtonTest : public BarsFixture {
protected:
    // A 40 x 22 button at (Left, 10) that uses the host's button appearance. Group 0 means it
    // belongs to no group.
    TVezButton* AddButton(int Left, int Group = 0)
    {
        auto* button = Add<TVezButton>(plat::Bounds(Left, 10, 40, 22));
        button->SetAppearance(&host.ButtonAppearance);
        button->SetGroupIndex(Group);
        return button;
    }
};

TEST_F(VezButtonTest, TheModalResultClosesThePopupAcceptingOrCancelling)
{
    // For each modal result the host is told to hide accepting, to hide cancelling, or nothing at
    // all. In every case OnClick fires once and the form takes the result.
    const struct {
        int ModalResult;
        std::vector<std::string> Host;
    } cases[] = {
        {0, {}},
        {1, {"hide accepted"}},
        {2, {"hide cancelled"}},
        {3, {"hide cancelled"}},
        {4, {}},
        {5, {"hide cancelled"}},
        {6, {"hide accepted"}},
        {7, {"hide cancelled"}},
        {8, {"hide accepted"}},
        {9, {"hide cancelled"}},
        {10, {"hide accepted"}},
        {11, {}},
        {-1, {}},
    };
    form->Show();
    TVezButton* button = AddButton(10);
    button->SetVezDropDown(&host);
    button->OnClick = log.Notify("click");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ModalResult);
        host.Log.clear();
        log.Clear();
        // The form's result is reset so that each case sees only its own click.
        form->SetModalResult(plat::mrNone);
        button->SetModalResult(c.ModalResult);
        ClickAt(*button, {5, 5});
        EXPECT_EQ(host.Log, c.Host);
        EXPECT_EQ(Count("click"), 1);
        EXPECT_EQ(form->GetModalResult(), c.ModalResult);
    }

    // Without a drop-down the result only reaches the form.
    button->SetVezDropDown(nullptr);
    host.Log.clear();
    button->SetModalResult(plat::mrOk);
    ClickAt(*button, {5, 5});
    EXPECT_TRUE(host.Log.empty());
}

TEST_F(VezButtonTest, KeysClickWithoutOnClickAndTheFaceComesBackUp)
{
    form->Show();
    TVezButton* button = AddButton(10);
    button->SetVezDropDown(&host);
    button->SetModalResult(plat::mrCancel);
    button->OnClick = log.Notify("click");
    button->SetFocus();
    for (const unsigned key : {plat::VK_RETURN, plat::VK_SPACE}) {
        host.Log.clear();
        // Return and Space on the focused button hide the host, and the face is back to absUp
        // afterwards. The click count checked below stays 0 for both keys.
        ui.Simulator().KeyPress(key);
        EXPECT_EQ(host.Log, std::vector<std::string>{"hide cancelled"}) << key;
        EXPECT_EQ(button->GetState(), absUp) << key;
    }
    EXPECT_EQ(Count("click"), 0);

    // "&Apply" makes 'a' the accelerator; CM_DIALOGCHAR returns 1 when the button handles the
    // character.
    button->SetCaption("&Apply");
    EXPECT_EQ(button->Perform(plat::CM_DIALOGCHAR, 'a'), 1);
    EXPECT_EQ(Count("click"), 1) << "the accelerator clicks as the mouse does";
    // A disabled button, or a character that is not its accelerator, returns 0 and does not click.
    button->SetEnabled(false);
    EXPECT_EQ(button->Perform(plat::CM_DIALOGCHAR, 'a'), 0);
    EXPECT_EQ(button->Perform(plat::CM_DIALOGCHAR, 'x'), 0);
    EXPECT_EQ(Count("click"), 1);
}

TEST_F(VezButtonTest, SizeToContentFitsCaptionAndImage)
{
    // A 40 x 30 image, and the size of "OK" measured in the appearance's own font, give the
    // expected sizes below.
    plat::TImageList images(nullptr);
    images.SetWidth(40);
    images.SetHeight(30);
    plat::TBitmap picture;
    picture.SetSize(40, 30);
    images.Add(picture, nullptr);
    plat::TBitmap measure;
    measure.Canvas().Font().Assign(host.ButtonAppearance.Font());
    const plat::TSize okPx = MeasureText(measure.Canvas(), "OK");
    ASSERT_GT(okPx.cx, 0);

    // Content plus 8 pixels wide and 4 pixels high. No caption and no image gives 8 x 4, and the
    // image alone gives 40 + 8 = 48 by 30 + 4 = 34. With both, each side takes the larger of the
    // two.
    const struct {
        const char* Caption;
        int ImageIndex;
        int WidthPx, HeightPx;
    } cases[] = {
        {"", -1, 8, 4},
        {"OK", -1, okPx.cx + 8, okPx.cy + 4},
        {"", 0, 48, 34},
        {"OK", 0, std::max(okPx.cx, 40) + 8, std::max(okPx.cy, 30) + 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Caption) + " " + std::to_string(c.ImageIndex));
        TVezButton* button = AddButton(10);
        button->SetCaption(c.Caption);
        button->SetImages(&images);
        button->SetImageIndex(c.ImageIndex);
        button->SizeToContent();
        EXPECT_EQ(button->GetWidth(), c.WidthPx);
        EXPECT_EQ(button->GetHeight(), c.HeightPx);
        delete button;
    }

    TVezButton bare(nullptr);
    bare.SetCaption("A long caption");
    // Without an appearance the caption is not measured and the button stays at 22 x 23.
    bare.SizeToContent();
    EXPECT_EQ(bare.GetWidth(), 22) << "without an appearance nothing is measured";
    EXPECT_EQ(bare.GetHeight(), 23);
}

TEST_F(VezButtonTest, GroupsKeepOneButtonDownAndCheckButtonsToggle)
{
    TVezButton* plain = AddButton(10);
    plain->SetDown(true);
    EXPECT_FALSE(plain->GetDown()) << "a plain button without a group is never down";

    // Buttons first and second share group 3, while other is alone in group 4.
    TVezButton* first = AddButton(60, 3);
    TVezButton* second = AddButton(110, 3);
    TVezButton* other = AddButton(160, 4);
    other->SetDown(true);
    first->SetDown(true);
    EXPECT_EQ(first->GetState(), absExclusive);
    // second is allowed all-up before it goes down; when first goes up it takes that setting over.
    second->SetAllowAllUp(true);
    second->SetDown(true);
    EXPECT_FALSE(first->GetDown()) << "the group's down button goes up";
    EXPECT_EQ(first->GetState(), absUp);
    EXPECT_TRUE(first->GetAllowAllUp()) << "taken from the button that went down";
    EXPECT_TRUE(other->GetDown()) << "another group";
    second->SetDown(false);
    EXPECT_FALSE(second->GetDown()) << "AllowAllUp lets it up";
    // With AllowAllUp off again, first goes down and refuses to come back up.
    first->SetAllowAllUp(false);
    first->SetDown(true);
    first->SetDown(false);
    EXPECT_TRUE(first->GetDown()) << "without AllowAllUp a down member stays down";

    form->Show();
    TVezButton* check = AddButton(210);
    // A check button toggles its Down state on each completed click.
    check->SetStyle(tasCheck);
    for (const bool expected : {true, false, true}) {
        ClickAt(*check, {5, 5});
        EXPECT_EQ(check->GetDown(), expected);
    }
    ui.Clock().Advance(1000);
    // The press ends outside the button, so the check state is not toggled.
    ui.Simulator().MouseDown(*check, {5, 5});
    ui.Simulator().MouseMove(*check, {5, 40});
    ui.Simulator().MouseUp(*check, {5, 40});
    EXPECT_TRUE(check->GetDown()) << "a press that ends outside leaves it as it was";
}

TEST_F(VezButtonTest, TheUnHotTimerRepairsAMissedLeave)
{
    form->Show();
    TVezButton* button = AddButton(10);
    button->OnMouseEnter = log.Notify("enter");
    // The timer runs every millisecond, but only while the mouse is over the button.
    EXPECT_EQ(button->UnHotTimer().GetInterval(), 1u);
    EXPECT_FALSE(button->UnHotTimer().GetEnabled());
    ui.Simulator().MouseMove(*button, {5, 5});
    EXPECT_TRUE(button->GetMouseInControl());
    EXPECT_TRUE(button->UnHotTimer().GetEnabled());
    EXPECT_EQ(Count("enter"), 1);

    ui.Clock().Advance(5);
    EXPECT_TRUE(button->GetMouseInControl()) << "the cursor is still over it";
    // The cursor is gone without a leave reaching the button.
    ui.Input().SetCursorPos(button->ClientToScreen({-20, 5}));
    // The next tick finds the cursor outside, so it clears the hot state and stops itself.
    ui.Clock().Advance(1);
    EXPECT_FALSE(button->GetMouseInControl());
    EXPECT_FALSE(button->UnHotTimer().GetEnabled());
}

TEST_F(VezButtonTest, TheFaceShowsEachStateInItsColours)
{
    form->Show();
    grid::testing::PictureSheet sheet(60, 28, 1, 7);
    // Adds each screenshot to the 1 x 7 sheet and samples the face at mid-width in row 3, just
    // inside the border. The expected colours come from the fixture.
    const auto face = [&](TVezButton& Button, const char* Name) {
        const QImage picture = plat::testing::Screenshot(Button);
        sheet.Add(picture);
        SCOPED_TRACE(Name);
        return plat::testing::PixelAt(picture, picture.width() / 2, 3);
    };

    TVezButton* button = AddButton(10);
    button->SetCaption("Apply");
    EXPECT_EQ(face(*button, "normal"), kNormal);
    const QImage normal = plat::testing::Screenshot(*button);
    // The left edge at y 10 shows the border colour.
    EXPECT_EQ(plat::testing::PixelAt(normal, 0, 10), kBorder);

    host.ButtonAppearance.SetColor(plat::clNone);
    host.ButtonAppearance.SetColorTo(plat::clNone);
    EXPECT_EQ(face(*button, "transparent"), kFormColor) << "no colour: the parent shows through";

    ui.Simulator().MouseMove(*button, {5, 5});
    EXPECT_EQ(face(*button, "hot"), kHot);

    ui.Simulator().MouseDown(*button, {5, 5});
    EXPECT_EQ(face(*button, "pressed"), kPressed);
    // Dragging out while pressed drops the pressed colour.
    ui.Simulator().MouseMove(*button, {5, 40});
    EXPECT_NE(face(*button, "pressed, cursor outside"), kPressed);
    ui.Simulator().MouseUp(*button, {5, 40});

    TVezButton* grouped = AddButton(60, 1);
    grouped->SetCaption("Down");
    // A grouped button that is down paints the checked colour.
    grouped->SetDown(true);
    EXPECT_EQ(face(*grouped, "checked"), kChecked);

    button->SetEnabled(false);
    EXPECT_EQ(face(*button, "disabled"), kDisabled);
    EXPECT_EQ(button->GetState(), absDisabled);
    button->SetEnabled(true);
    button->Repaint();
    EXPECT_EQ(button->GetState(), absUp);
    EXPECT_TRUE(sheet.Save("vezbutton-states.png"));
}

TEST_F(VezButtonTest, AFreedImageListIsForgotten)
{
    // After the image list is deleted, the button's GetImages returns null.
    auto* images = new plat::TImageList(nullptr);
    TVezButton* button = AddButton(10);
    button->SetImages(images);
    delete images;
    EXPECT_EQ(button->GetImages(), nullptr);
}

}  // namespace
}  // namespace skelda::dropdowns::testing
