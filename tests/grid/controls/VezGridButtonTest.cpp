/*
 * Tests a grid button. It covers looks 0 to 6 setting the face colours, theme adaptation,
 * exclusive groups, the down state, which releases count as clicks, the drop-down part and its
 * menu, a button freed by its own handlers, the glyph-derived disabled and shade pictures, hot
 * painting, and a picture sheet. AddButton places a 23 x 22 button at (Left, 10) in the given
 * group, and group 0 means no group.
 */
#include "ControlsFixture.h"

#include "grid/controls/TVezGridButton.h"
#include "foundation/drawing/ButtonGradient.h"
#include "foundation/drawing/GlyphPictures.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/forms/TMenuItem.h"
#include "platform/controls/forms/TPopupMenu.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/testing/Artifacts.h"
#include "platform/testing/ImageProbe.h"
#include "platform/testing/Screenshot.h"

#include <QImage>
#include <QPainter>

#include <gmock/gmock.h>

#include <functional>
#include <memory>

namespace skelda::grid {
namespace {

using ::testing::ElementsAre;

class VezGridButtonTest : public testing::ControlsFixture {
protected:
    TVezGridButton* AddButton(int Left, int Group = 0)
    {
        auto* button = Add<TVezGridButton>(plat::Bounds(Left, 10, 23, 22));
        button->SetGroupIndex(Group);
        return button;
    }
};

// One look's expected colours, in the order ColoursOf returns them, where clNone marks a colour
// the look leaves unused.
struct TLookRow {
    plat::TColor Color, ColorTo, Hot, HotTo, Down, DownTo, Checked, CheckedTo, BorderDown, BorderHot;
    bool Rounded;
};

std::vector<plat::TColor> ColoursOf(TVezGridButton& B)
{
    return {B.GetColor(),     B.GetColorTo(),        B.GetColorHot(),     B.GetColorHotTo(),
            B.GetColorDown(), B.GetColorDownTo(),    B.GetColorChecked(), B.GetColorCheckedTo(),
            B.GetBorderDownColor(), B.GetBorderHotColor(), B.GetBorderColor()};
}

TEST_F(VezGridButtonTest, LooksSetEveryFaceColourAndOtherNumbersChangeNothing)
{
    constexpr plat::TColor none = plat::clNone;
    // The row index is the look number.
    const TLookRow looks[] = {
        {0xEDF1F1, 0xDFEBEB, 0xFAFCFC, 0xE5ECED, 0xE0E6E7, 0xD8E0E1, 0xFFFFFF, none, 0xAF987A, 0xC3CECE, true},
        {plat::clBtnFace, none, 0xEED2C1, none, 0xE2B598, none, 0xE8E6E1, none, 0xC56A31, 0xC56A31, false},
        {0xFDEADA, 0xE4AE88, 0xCCF4FF, 0x91D0FF, 0x4E91FE, 0x8ED3FF, 0x8ED3FF, 0x55ADFF, 0, 0, false},
        {0xCFF0EA, 0x8CC0B1, 0xCCF4FF, 0x91D0FF, 0x4E91FE, 0x8ED3FF, 0x8ED3FF, 0x55ADFF, 0, 0, false},
        {0xECE2E1, 0xB39698, 0xCCF4FF, 0x91D0FF, 0x4E91FE, 0x8ED3FF, 0x8ED3FF, 0x55ADFF, 0, 0, false},
        {plat::clBtnFace, none, plat::clBtnFace, none, 0xD8D3D2, none, 0xCAC7C7, none, none, none, false},
        {0xCAFFFF, 0xA6FFFF, 0xA8F0FD, 0x7CE9FC, 0x4DE0FB, 0x7AE9FC, 0xB5E6F2, 0x9CDDED, 0x808080, 0x808080, false},
    };
    TVezGridButton* button = AddButton(10);
    for (int look = 0; look < 7; ++look) {
        const TLookRow& r = looks[look];
        // Flat is set off and the border set to red first, so the test shows that applying a look
        // makes the button flat and clears the border.
        button->SetFlat(false);
        button->SetBorderColor(plat::clRed);
        button->ApplyButtonLook(look);
        EXPECT_EQ(ColoursOf(*button), (std::vector<plat::TColor>{r.Color, r.ColorTo, r.Hot, r.HotTo, r.Down,
                                                                 r.DownTo, r.Checked, r.CheckedTo, r.BorderDown,
                                                                 r.BorderHot, none}))
            << "look " << look;
        EXPECT_EQ(button->GetRounded(), r.Rounded) << "look " << look;
        EXPECT_TRUE(button->GetFlat()) << "look " << look;
    }
    const std::vector<plat::TColor> before = ColoursOf(*button);
    button->SetFlat(false);
    // Out-of-range looks change nothing; not even flat is set.
    for (const int look : {7, -1}) {
        button->ApplyButtonLook(look);
        EXPECT_EQ(ColoursOf(*button), before) << "look " << look;
        EXPECT_FALSE(button->GetFlat()) << "look " << look;
    }
}

TEST_F(VezGridButtonTest, AutoThemeAdaptFollowsTheColourScheme)
{
    plat::testing::SwitchableThemeServices& themes = ui.Base().Themes();
    TVezGridButton* button = AddButton(10);
    // Identifies the current look by comparing its colours with a fresh probe of each look 0 to 6;
    // the result is -1 when none matches.
    const auto lookOf = [](TVezGridButton& B) {
        for (int look = 0; look < 7; ++look) {
            TVezGridButton probe(nullptr);
            probe.ApplyButtonLook(look);
            if (ColoursOf(probe) == ColoursOf(B))
                return look;
        }
        return -1;
    };
    themes.SetColorSchemeName("HomeStead");
    button->SetAutoThemeAdapt(true);
    EXPECT_EQ(lookOf(*button), 3) << "switched on";

    // Each case sets a scheme and a theme state and sends a message; both message numbers used
    // here make the button re-pick its look, and with themes off the look is 1.
    const struct {
        const char* Scheme;
        bool Themed;
        unsigned Message;
        int Look;
    } cases[] = {
        {"NormalColor", true, plat::WM_THEMECHANGED, 2}, {"Metallic", true, 0xB035, 4},
        {"HomeStead", true, 0xB035, 3},                  {"Royale", true, plat::WM_THEMECHANGED, 1},
        {"NormalColor", false, plat::WM_THEMECHANGED, 1},
    };
    for (const auto& c : cases) {
        themes.SetColorSchemeName(c.Scheme);
        themes.SetThemesEnabled(c.Themed);
        button->Perform(c.Message);
        EXPECT_EQ(lookOf(*button), c.Look) << c.Scheme << (c.Themed ? "" : ", themes off");
    }
    themes.SetThemesEnabled(true);

    // Below platform version 5.1 there is no colour scheme.
    plat::TOSVersionInfo version = ui.Base().Platform().GetVersionEx();
    // Version 5.0 ignores the scheme, so even Metallic gives look 1.
    version.MajorVersion = 5;
    version.MinorVersion = 0;
    ui.Base().Platform().SetVersionEx(version);
    themes.SetColorSchemeName("Metallic");
    button->Perform(plat::WM_THEMECHANGED);
    EXPECT_EQ(lookOf(*button), 1);

    // Once adaptation is off, a theme change leaves the look that was applied by hand.
    button->SetAutoThemeAdapt(false);
    button->ApplyButtonLook(6);
    button->Perform(plat::WM_THEMECHANGED);
    EXPECT_EQ(lookOf(*button), 6) << "switched off, the look stays";
}

TEST_F(VezGridButtonTest, GroupsKeepOneButtonDown)
{
    struct TStep {
        int Button;
        bool Down[3];
    };
    // Each step gives the button clicked and the down flag of all three buttons after that click.
    const struct {
        const char* Name;
        int Group;
        bool AllowAllUp;
        std::vector<TStep> Clicks;
    } cases[] = {
        {"group", 1, false, {{0, {true, false, false}}, {1, {false, true, false}}, {1, {false, true, false}}}},
        {"group, all up allowed", 1, true, {{0, {true, false, false}}, {0, {false, false, false}}, {2, {false, false, true}}}},
        {"no group", 0, false, {{0, {false, false, false}}, {1, {false, false, false}}}},
    };
    form->Show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TVezGridButton* buttons[3];
        for (int i = 0; i < 3; ++i) {
            buttons[i] = AddButton(10 + 30 * i, c.Group);
            buttons[i]->OnClick = log.Notify("click");
        }
        // Set on one, the others of the group take it over.
        buttons[1]->SetAllowAllUp(c.AllowAllUp);
        // Group 0 shares nothing, so AllowAllUp reaches the first button only when they share a
        // group.
        EXPECT_EQ(buttons[0]->GetAllowAllUp(), c.AllowAllUp && c.Group != 0);
        for (const TStep& step : c.Clicks) {
            ClickAt(*buttons[step.Button], {5, 5});
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(buttons[i]->GetDown(), step.Down[i]) << "button " << i;
        }
        EXPECT_EQ(Count("click"), static_cast<int>(c.Clicks.size()));
        log.Clear();
        // Deleting the buttons keeps each case's group separate from the next case's buttons.
        for (TVezGridButton* button : buttons)
            delete button;
    }
}

TEST_F(VezGridButtonTest, DownFollowsTheStyleAndTheGroup)
{
    TVezGridButton* plain = AddButton(10);
    // A plain-style button in group 0 ignores SetDown.
    plain->SetDown(true);
    EXPECT_FALSE(plain->GetDown()) << "a plain button without a group is never down";

    TVezGridButton* first = AddButton(40, 2);
    TVezGridButton* second = AddButton(70, 2);
    first->SetDown(true);
    // A down member of a group reports the exclusive state.
    EXPECT_EQ(first->GetState(), plat::bsExclusive);
    second->SetDown(true);
    EXPECT_FALSE(first->GetDown()) << "the group's down button goes up";
    second->SetDown(false);
    // Raising the only down member is refused unless AllowAllUp is set.
    EXPECT_TRUE(second->GetDown()) << "without AllowAllUp a down member cannot be raised";
    second->SetAllowAllUp(true);
    second->SetDown(false);
    EXPECT_FALSE(second->GetDown());

    // A check button toggles on each click, with or without a group.
    form->Show();
    TVezGridButton* check = AddButton(100);
    // The check style lets SetDown work without a group.
    check->SetStyle(tasCheck);
    check->SetDown(true);
    EXPECT_TRUE(check->GetDown());
    for (const bool expected : {false, true, false}) {
        ClickAt(*check, {5, 5});
        EXPECT_EQ(check->GetDown(), expected);
    }
}

TEST_F(VezGridButtonTest, OnlyAReleaseInsideClicks)
{
    form->Show();
    TVezGridButton* button = AddButton(10);
    TVezGridButton* check = AddButton(40);
    check->SetStyle(tasCheck);
    for (TVezGridButton* b : {button, check})
        b->OnClick = log.Notify("click");
    // Inside is 0 <= x < width and 0 <= y <= height.
    const struct {
        plat::TPoint Release;
        bool Clicks;
    } cases[] = {{{5, 5}, true}, {{22, 22}, true}, {{23, 5}, false}, {{5, 23}, false}, {{-1, 5}, false}, {{60, 5}, false}};
    for (const auto& c : cases) {
        for (TVezGridButton* b : {button, check}) {
            const bool wasDown = b->GetDown();
            log.Clear();
            ui.Clock().Advance(1000);
            ui.Simulator().MouseDown(*b, {5, 5});
            // The pressed state shows while the mouse is down, for both styles.
            EXPECT_EQ(b->GetState(), plat::bsDown);
            ui.Simulator().MouseMove(*b, c.Release);
            ui.Simulator().MouseUp(*b, c.Release);
            EXPECT_EQ(Count("click"), c.Clicks ? 1 : 0) << c.Release.X << "," << c.Release.Y;
            // Only the check button changes on a click; it flips, whereas a plain button stays up.
            EXPECT_EQ(b->GetDown(), b == check && c.Clicks ? !wasDown : wasDown)
                << "a press that ends outside leaves the button as it was";
        }
    }
}

TEST_F(VezGridButtonTest, TheDropDownPartPopsUpTheMenuAtTheBottomLeft)
{
    form->Show();
    // 60 px wide: x 52 falls in the drop-down part and x 47 does not.
    TVezGridButton* button = Add<TVezGridButton>(plat::Bounds(50, 40, 60, 22));
    button->SetDropDownButton(true);
    button->OnClick = log.Notify("click");
    button->OnDropDown = log.Notify("drop down");
    auto* menu = new plat::TPopupMenu(form);
    auto* item = new plat::TMenuItem(menu);
    item->SetCaption("&Mark all");
    item->OnClick = log.Notify("mark all");
    menu->Items().Add(item);
    button->SetDropDownMenu(menu);

    // Queues the item to choose, so the popup picks it and fires its OnClick.
    ui.Menus().Choose("Mark all");
    ClickAt(*button, {52, 5});
    EXPECT_THAT(log.Entries(), ElementsAre("drop down", "mark all"));
    ASSERT_EQ(ui.Menus().Shown().size(), 1u);
    // The menu opens at the button's bottom-left corner, client point (0, 22).
    EXPECT_EQ(ui.Menus().Shown()[0].ScreenPos, button->ClientToScreen({0, 22}));
    EXPECT_EQ(button->GetState(), plat::bsUp);

    log.Clear();
    ClickAt(*button, {47, 5});
    EXPECT_THAT(log.Entries(), ElementsAre("click")) << "left of the part the button clicks";

    // Deleting the menu clears the button's reference to it, so no stale menu is shown.
    delete menu;
    EXPECT_EQ(button->GetDropDownMenu(), nullptr);
    log.Clear();
    ClickAt(*button, {55, 5});
    // OnDropDown still fires even with no menu to pop up.
    EXPECT_THAT(log.Entries(), ElementsAre("drop down")) << "no menu, no popup";
}

TEST_F(VezGridButtonTest, AButtonFreedByItsOwnHandlersStopsAtOnce)
{
    form->Show();
    // Each handler frees the button; the drop-down part does so while the mouse is down.
    const struct {
        std::function<void(TVezGridButton&)> Arrange;
        bool PressOnly;
    } cases[] = {
        {[](TVezGridButton& B) { B.OnClick = [&B](plat::TObject*) { delete &B; }; }, false},
        {[](TVezGridButton& B) {
             B.SetDropDownButton(true);
             B.OnDropDown = [&B](plat::TObject*) { delete &B; };
         },
         true},
        {[](TVezGridButton& B) {
             B.SetStyle(tasCheck);
             B.OnMouseUp = [&B](plat::TObject*, plat::TMouseButton, plat::TShiftState, int, int) { delete &B; };
         },
         false},
    };
    for (const auto& c : cases) {
        const int before = form->ControlCount();
        TVezGridButton* button = AddButton(10);
        c.Arrange(*button);
        ui.Clock().Advance(1000);
        if (c.PressOnly)
            ui.Simulator().MouseDown(*button, {20, 5});
        else
            ui.Simulator().Click(*button, {20, 5});
        // The count back at its value from before AddButton shows the button was freed.
        EXPECT_EQ(form->ControlCount(), before);
        if (c.PressOnly)
            ui.Simulator().MouseUp(*form, {30, 15});
    }
}

// A 12 x 12 glyph: a dark cross on a fuchsia background, which is transparent.
std::unique_ptr<plat::TBitmap> CrossGlyph()
{
    auto glyph = std::make_unique<plat::TBitmap>();
    glyph->SetSize(12, 12);
    plat::TCanvas& canvas = glyph->Canvas();
    canvas.Brush().SetColor(plat::clFuchsia);
    // Fuchsia fills the glyph first; the cross is then drawn in 2-px diagonals.
    canvas.FillRect(plat::Rect(0, 0, 12, 12));
    canvas.Pen().SetColor(plat::RGB(0, 60, 140));
    canvas.Pen().SetWidth(2);
    canvas.MoveTo(2, 2);
    canvas.LineTo(10, 10);
    canvas.MoveTo(10, 2);
    canvas.LineTo(2, 10);
    return glyph;
}

TEST_F(VezGridButtonTest, TheGlyphSetterMakesTheDisabledGlyphAndAFreshShade)
{
    TVezGridButton* button = AddButton(10);
    const std::unique_ptr<plat::TBitmap> cross = CrossGlyph();
    // Setting the glyph makes a disabled picture and a shade from it.
    button->SetGlyph(*cross);
    ASSERT_EQ(button->GlyphDisabled().GetWidth(), 12);
    // (6, 6) lies on the cross, and the disabled glyph holds its grey form there.
    EXPECT_EQ(button->GlyphDisabled().Canvas().GetPixels(6, 6), DisabledGrey(cross->Canvas().GetPixels(6, 6)));
    EXPECT_EQ(button->ShadePicture().GetWidth(), 12);

    // A new glyph of another shape: the disabled one stays as it was, the shade follows.
    plat::TBitmap dot;
    dot.SetSize(12, 12);
    dot.Canvas().Brush().SetColor(plat::clFuchsia);
    dot.Canvas().FillRect(plat::Rect(0, 0, 12, 12));
    dot.Canvas().SetPixels(0, 0, plat::clBlack);
    button->SetGlyph(dot);
    EXPECT_EQ(button->GlyphDisabled().Canvas().GetPixels(6, 6), DisabledGrey(cross->Canvas().GetPixels(6, 6)));
    plat::TBitmap shade;
    shade.Assign(button->ShadePicture());
    // The one black pixel of the new glyph shows grey in the shade, and the fuchsia background
    // stays fuchsia.
    EXPECT_EQ(shade.Canvas().GetPixels(0, 0), plat::TColor{0x808080});
    EXPECT_EQ(shade.Canvas().GetPixels(6, 6), plat::clFuchsia);
}

TEST_F(VezGridButtonTest, TheFaceShowsTheHotColoursOnlyUnderTheMouse)
{
    form->Show();
    TVezGridButton* button = Add<TVezGridButton>(plat::Bounds(10, 10, 40, 22));
    button->ApplyButtonLook(2);
    // Row 1 shows the second of the 16 bands (the first row is the hot face's border).
    const plat::TColor normal = ButtonGradientBandColor(0xFDEADA, 0xE4AE88, 1, 16);
    const plat::TColor hot = ButtonGradientBandColor(0xCCF4FF, 0x91D0FF, 1, 16);
    EXPECT_EQ(plat::testing::PixelAt(plat::testing::Screenshot(*button), 20, 1), normal);
    button->Perform(plat::CM_MOUSEENTER);
    EXPECT_EQ(plat::testing::PixelAt(plat::testing::Screenshot(*button), 20, 1), hot);
    // Row 0 under the mouse is the hot border, black in look 2.
    EXPECT_EQ(plat::testing::PixelAt(plat::testing::Screenshot(*button), 20, 0), plat::clBlack);
    // Disabling the button while it is under the mouse drops it back to the normal face.
    button->SetEnabled(false);
    EXPECT_EQ(plat::testing::PixelAt(plat::testing::Screenshot(*button), 20, 1), normal)
        << "a disabled button under the mouse shows its normal face";
}

TEST_F(VezGridButtonTest, PictureOfEveryLookInEveryState)
{
    constexpr int widthPx = 76;
    constexpr int heightPx = 24;
    const char* states[] = {"normal", "hot", "down", "checked", "disabled", "drop-down"};
    constexpr int looks = 7;
    // One column per state and one row per look.
    QImage sheet(widthPx * static_cast<int>(std::size(states)), heightPx * looks, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    const std::unique_ptr<plat::TBitmap> glyph = CrossGlyph();
    form->Show();
    for (int look = 0; look < looks; ++look) {
        for (int state = 0; state < static_cast<int>(std::size(states)); ++state) {
            TVezGridButton* button = Add<TVezGridButton>(plat::Bounds(10, 10, widthPx - 4, heightPx - 2));
            button->ApplyButtonLook(look);
            button->SetGlyph(*glyph);
            button->SetCaption("Find");
            const std::string name = states[state];
            if (name == "hot")
                button->Perform(plat::CM_MOUSEENTER);
            if (name == "checked") {
                button->SetStyle(tasCheck);
                button->SetDown(true);
            }
            if (name == "disabled")
                button->SetEnabled(false);
            // The drop-down part is pictured with the mouse over the button.
            if (name == "drop-down") {
                button->SetDropDownButton(true);
                button->Perform(plat::CM_MOUSEENTER);
            }
            if (name == "down")
                ui.Simulator().MouseDown(*button, {5, 5});
            const QImage shot = plat::testing::Screenshot(*button);
            if (name == "down") {
                EXPECT_EQ(button->GetState(), plat::bsDown);
                // Releasing at x -20, outside the button, ends the press without a click.
                ui.Simulator().MouseUp(*button, {-20, 5});
            }
            painter.drawImage(state * widthPx + 2, look * heightPx + 1, shot);
            // Freed so that each picture shows a single button.
            delete button;
        }
    }
    painter.end();
    EXPECT_TRUE(sheet.save(QString::fromStdString(plat::testing::ArtifactPath("vez-grid-buttons.png"))));
}

}  // namespace
}  // namespace skelda::grid
