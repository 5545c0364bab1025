/*
 * Tests a custom check box. It covers the defaults, toggling by mouse, space and the Alt
 * accelerator with and without ReadOnly, tracking the pressed state while the mouse moves, Enter
 * acting as Tab, a box freed inside its own click, and a picture sheet of its states. AddBox
 * places a 120 x 20 box at (10, Top) with an accelerator caption and a logged click.
 */
#include "ControlsFixture.h"

#include "grid/controls/TVezCheckBox.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/standard/TButton.h"
#include "platform/controls/standard/TEdit.h"
#include "platform/testing/Artifacts.h"
#include "platform/testing/Screenshot.h"

#include <QImage>
#include <QPainter>

#include <gmock/gmock.h>

#include <functional>

namespace skelda::grid {
namespace {

using ::testing::ElementsAre;

class VezCheckBoxTest : public testing::ControlsFixture {
protected:
    TVezCheckBox* AddBox(int Top)
    {
        auto* box = Add<TVezCheckBox>(plat::Bounds(10, Top, 120, 20));
        box->SetCaption("&Match case");
        box->OnClick = log.Notify("click");
        return box;
    }
};

TEST_F(VezCheckBoxTest, StartsUncheckedCaptionedWithItsClassName)
{
    // With no owner, these are the control's own defaults, untouched by the fixture.
    TVezCheckBox box(nullptr);
    EXPECT_EQ(box.GetCaption(), "TVezCheckBox");
    EXPECT_EQ(box.GetState(), plat::cbUnchecked);
    EXPECT_EQ(box.GetWidth(), 98);
    EXPECT_EQ(box.GetHeight(), 20);
    EXPECT_FALSE(box.GetTabStop());
    EXPECT_TRUE(box.GetParentColor());
}

TEST_F(VezCheckBoxTest, ClicksSpaceAndTheAcceleratorToggleUnlessReadOnly)
{
    // A grayed box goes to checked, not to unchecked; a read-only box keeps whatever state it had.
    const struct {
        plat::TCheckBoxState From;
        bool ReadOnly;
        plat::TCheckBoxState To;
    } cases[] = {
        {plat::cbUnchecked, false, plat::cbChecked}, {plat::cbChecked, false, plat::cbUnchecked},
        {plat::cbGrayed, false, plat::cbChecked},    {plat::cbUnchecked, true, plat::cbUnchecked},
        {plat::cbGrayed, true, plat::cbGrayed},
    };
    form->Show();
    TVezCheckBox* box = AddBox(10);
    const std::function<void()> inputs[] = {
        [&] { ClickAt(*box, {30, 10}); },
        [&] { ui.Simulator().KeyPress(plat::VK_SPACE); },
        [&] { ui.Simulator().KeyPress('M', plat::TShiftState{plat::ssAlt}); },
    };
    const char* names[] = {"mouse", "space", "accelerator"};
    for (const auto& c : cases) {
        // Each case runs once per input, and the read-only flag and the state are set again before
        // every run.
        for (int input = 0; input < 3; ++input) {
            box->SetReadOnly(c.ReadOnly);
            box->SetState(c.From);
            // Focus is needed for the space key to reach the box.
            box->SetFocus();
            log.Clear();
            inputs[input]();
            EXPECT_EQ(box->GetState(), c.To) << names[input] << " from " << c.From << (c.ReadOnly ? " read-only" : "");
            // GetChecked is true only for cbChecked, so a grayed box reads as not checked.
            EXPECT_EQ(box->GetChecked(), c.To == plat::cbChecked);
            // The accelerator toggles without a click, as the box did.
            EXPECT_EQ(Count("click"), input == 2 ? 0 : 1) << names[input];
        }
    }
}

TEST_F(VezCheckBoxTest, APressReleasedOutsideDoesNotToggle)
{
    form->Show();
    TVezCheckBox* box = AddBox(10);
    ui.Simulator().MouseDown(*box, {30, 10});
    EXPECT_TRUE(box->GetDown());
    // x 121 is past the 120-px width, so the box shows as released.
    ui.Simulator().MouseMove(*box, {121, 10});
    EXPECT_FALSE(box->GetDown());
    // The point (120, 20) equals the width and the height, and it still counts as inside.
    ui.Simulator().MouseMove(*box, {120, 20});
    EXPECT_TRUE(box->GetDown()) << "the edges count as inside";
    ui.Simulator().MouseMove(*box, {30, 40});
    // The press ends outside, so the box is neither toggled nor clicked.
    ui.Simulator().MouseUp(*box, {30, 40});
    EXPECT_FALSE(box->GetChecked());
    EXPECT_EQ(Count("click"), 0);
}

TEST_F(VezCheckBoxTest, EnterMovesOnLikeTabWhenReturnIsTab)
{
    form->Show();
    TVezCheckBox* box = AddBox(10);
    box->SetTabStop(true);
    auto* edit = Add<plat::TEdit>(plat::Bounds(10, 40, 100, 21));
    auto* defaultButton = Add<plat::TButton>(plat::Bounds(10, 70, 75, 25));
    defaultButton->SetDefault(true);
    defaultButton->OnClick = log.Notify("default button");
    // Without ReturnIsTab, Enter falls through to the form's default button; with it, focus moves
    // on to the edit.
    for (const bool returnIsTab : {false, true}) {
        box->SetReturnIsTab(returnIsTab);
        box->SetFocus();
        log.Clear();
        ui.Simulator().KeyPress(plat::VK_RETURN);
        // Pumping lets the queued focus change and the button press take effect before they are
        // checked.
        ui.Pump();
        EXPECT_EQ(edit->Focused(), returnIsTab);
        EXPECT_EQ(Count("default button"), returnIsTab ? 0 : 1) << "Enter as Tab presses no button";
    }
}

TEST_F(VezCheckBoxTest, ACheckBoxFreedByItsOwnClickStopsAtOnce)
{
    form->Show();
    const std::function<void(TVezCheckBox&)> inputs[] = {
        [this](TVezCheckBox& B) { ClickAt(B, {30, 10}); },
        [this](TVezCheckBox& B) {
            B.SetFocus();
            ui.Simulator().KeyPress(plat::VK_SPACE);
        },
    };
    for (const auto& input : inputs) {
        TVezCheckBox* box = AddBox(10);
        // The handler deletes the box, so nothing on the click or space path may touch the box
        // after OnClick returns.
        box->OnClick = [box](plat::TObject*) { delete box; };
        const int before = form->ControlCount();
        input(*box);
        // One control fewer shows that the delete went through.
        EXPECT_EQ(form->ControlCount(), before - 1);
    }
}

TEST_F(VezCheckBoxTest, PictureOfEveryStateThemedAndClassic)
{
    constexpr int widthPx = 110;
    constexpr int heightPx = 24;
    const plat::TCheckBoxState states[] = {plat::cbUnchecked, plat::cbChecked, plat::cbGrayed};
    // Three columns for the states by four rows, one for each pairing of themed or classic with
    // enabled or disabled.
    QImage sheet(widthPx * 3, heightPx * 4, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    form->SetColor(plat::RGB(230, 236, 245));
    form->Show();
    int row = 0;
    for (const bool themed : {true, false}) {
        ui.Base().Themes().SetThemesEnabled(themed);
        for (const bool enabled : {true, false}) {
            for (int s = 0; s < 3; ++s) {
                TVezCheckBox* box = AddBox(10);
                box->SetBounds(10, 10, widthPx - 4, heightPx - 2);
                // A transparent box lets the form's colour show through in the pictures.
                box->SetTransparent(true);
                box->SetState(states[s]);
                box->SetEnabled(enabled);
                box->SetCaption(themed ? "Themed box" : "Classic box");
                painter.drawImage(s * widthPx + 2, row * heightPx + 1, plat::testing::Screenshot(*box));
                delete box;
            }
            ++row;
        }
    }
    // Switches themes back on so later tests start out themed.
    ui.Base().Themes().SetThemesEnabled(true);
    painter.end();
    // The sheet is only saved for a person to look at; no pixels are compared.
    EXPECT_TRUE(sheet.save(QString::fromStdString(plat::testing::ArtifactPath("vez-check-boxes.png"))));
}

}  // namespace
}  // namespace skelda::grid
