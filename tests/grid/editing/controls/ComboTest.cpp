/*
 * Tests TVeeComboBox on a form from EditorControlsFixture. The tests cover its defaults and the
 * range its button width accepts, where its label goes for each position, and how the label
 * follows font, moves and visibility. They also cover how the flat, disabled and focus states swap
 * its colour, item selection by text, button hover, auto focus, the drop-up event, and frame
 * colours read back from screenshots. AddCombo puts every combo at 150,100 sized 160x22 with three
 * items, and the label-place numbers below are worked from those bounds. The last test saves
 * picture sheets for a person to look at instead of checking pixels.
 */
#include "EditorControlsFixture.h"

#include "grid/editing/controls/TVeeCustomCombo.h"
#include "platform/controls/standard/TEdit.h"
#include "platform/system/SystemMetrics.h"

namespace skelda::grid {
namespace {

class ComboTest : public testing::EditorControlsFixture {
protected:
    // The combo is owned and parented by the form through Add. The default bounds 150,100,160,22
    // are what the label-place expectations are computed from, so changing them means reworking
    // those numbers.
    TVeeComboBox* AddCombo(plat::TRect Bounds = plat::Bounds(150, 100, 160, 22))
    {
        auto* combo = Add<TVeeComboBox>(Bounds);
        for (const char* item : {"Alpha", "Bravo", "Charlie"})
            combo->Items().Add(item);
        return combo;
    }
};

TEST_F(ComboTest, StartsWithTheDocumentedDefaults)
{
    // Built with no owner and no parent, so only stored defaults are read. The button width
    // default is the system's vertical scroll bar width plus 2, and no label exists until a
    // caption is set.
    TVeeComboBox combo(nullptr);
    EXPECT_EQ(combo.GetButtonWidth(), plat::GetSystemMetrics(plat::SM_CXVSCROLL) + 2);
    EXPECT_EQ(combo.GetLabelMargin(), 4);
    EXPECT_EQ(combo.GetLabelPosition(), lpLeftTop);
    EXPECT_TRUE(combo.GetFlatParentColor());
    EXPECT_TRUE(combo.GetDisabledBorder());
    EXPECT_EQ(combo.GetFocusColor(), plat::clNone);
    EXPECT_EQ(combo.ButtonColors().Color, plat::clNone);
    EXPECT_EQ(combo.ComboLabel(), nullptr);
}

TEST_F(ComboTest, ButtonWidthTakesOnly14To32)
{
    TVeeComboBox combo(nullptr);
    const struct {
        int Set;
        int Expected;
    } cases[] = {{20, 20}, {10, 20}, {40, 20}, {14, 14}, {32, 32}, {13, 32}, {33, 32}};
    for (const auto& c : cases) {
        combo.SetButtonWidth(c.Set);
        EXPECT_EQ(combo.GetButtonWidth(), c.Expected) << c.Set;
    }
}

TEST_F(ComboTest, TheLabelTakesEachOfItsThirteenPlaces)
{
    // The form is shown first so the label made by SetLabelCaption has a parent and a measured
    // width and height to place with.
    form->Show();
    TVeeComboBox* combo = AddCombo();
    combo->SetLabelCaption("Mode");
    plat::TLabel* label = combo->ComboLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetParent(), form);
    const int lw = label->GetWidth();
    const int lh = label->GetHeight();
    // Vertical centre against the 22-pixel combo: with a 15-pixel label, 100 + (22 - 15) / 2 =
    // 103, the integer division dropping the half.
    const int mid = 100 + (22 - lh) / 2;
    // With the combo at left 150, top 100, width 160, height 22 and a margin of 4, each place is
    // worked as follows. Left places put the label's right edge 4 before 150. Top places put its
    // bottom 4 above 100. Bottom places start at 122 + 4 = 126. Right places start at 150 + 160 +
    // 4 = 314. The LeftLeft places pin the label's left at 150 - 4 = 146 whatever its width.
    const struct {
        TLabelPosition Position;
        int Left;
        int Top;
    } cases[] = {
        {lpLeftTop, 150 - lw - 4, 100},
        {lpLeftCenter, 150 - lw - 4, mid},
        {lpLeftBottom, 150 - lw - 4, 122 - lh},
        {lpTopLeft, 150, 100 - lh - 4},
        {lpBottomLeft, 150, 126},
        {lpLeftTopLeft, 146, 100},
        {lpLeftCenterLeft, 146, mid},
        {lpLeftBottomLeft, 146, 122 - lh},
        {lpTopCenter, 150 + (160 - lw) / 2, 100 - lh - 4},
        {lpBottomCenter, 150 + (160 - lw) / 2, 126},
        {lpRightTop, 314, 100},
        {lpRightCenter, 314, mid},
        {lpRighBottom, 314, 122 - lh},
    };
    for (const auto& c : cases) {
        combo->SetLabelPosition(c.Position);
        EXPECT_EQ(label->GetLeft(), c.Left) << c.Position;
        EXPECT_EQ(label->GetTop(), c.Top) << c.Position;
    }
    // The label follows the combo's moves and visibility.
    combo->SetLabelPosition(lpRightTop);
    // Moving the combo to left 160, top 50 carries the right-placed label to 160 + 160 + 4 = 324
    // and to the new top.
    combo->SetBounds(160, 50, 160, 22);
    EXPECT_EQ(label->GetLeft(), 324);
    EXPECT_EQ(label->GetTop(), 50);
    combo->Hide();
    EXPECT_FALSE(label->GetVisible());
    combo->Show();
    EXPECT_TRUE(label->GetVisible());
}

TEST_F(ComboTest, ALabelTallerThanTheComboSitsAboveAndBelowByHalfTheDifference)
{
    form->Show();
    TVeeComboBox* combo = AddCombo();
    // ParentFont is turned off first so the form's font does not replace the 28-point label font,
    // which makes the label taller than the 22-pixel combo.
    combo->SetParentFont(false);
    combo->LabelFont().SetSize(28);
    combo->SetLabelPosition(lpLeftCenter);
    combo->SetLabelCaption("Tall");
    plat::TLabel* label = combo->ComboLabel();
    ASSERT_GT(label->GetHeight(), combo->GetHeight());
    const int difference = label->GetHeight() - combo->GetHeight();
    // A centred label taller than the combo rises above the combo's top by half the height
    // difference, so both middles line up.
    EXPECT_EQ(label->GetTop(), 100 - difference / 2);
    // LabelPlace checked directly with control top 10 and height 20. A label height of 25 gives 10
    // + (20 - 25) / 2 = 10 - 2 = 8, since C++ division truncates toward zero. A label height of 15
    // gives 10 + 5 / 2 = 12.
    EXPECT_EQ(LabelPlace(lpLeftCenter, plat::Bounds(0, 10, 50, 20), {30, 25}, 30, 4).Y, 8);
    EXPECT_EQ(LabelPlace(lpRightCenter, plat::Bounds(0, 10, 50, 20), {30, 15}, 30, 4).Y, 12);
}

TEST_F(ComboTest, TheLabelFollowsTheParentsFontAndADesignedLabelFontEndsParentFont)
{
    form->Show();
    TVeeComboBox* combo = AddCombo();
    combo->SetLabelPosition(lpLeftCenter);
    combo->SetLabelCaption("Mode");
    plat::TLabel* label = combo->ComboLabel();
    // While ParentFont holds, the form's new font size reaches the label, and the label is placed
    // again for its new width.
    form->Font().SetSize(20);
    EXPECT_EQ(label->Font().GetSize(), 20);
    EXPECT_EQ(label->GetLeft(), 150 - label->GetWidth() - 4);

    // In design mode, editing LabelFont clears ParentFont, so the 9-point size stays instead of
    // being replaced by the form's 20.
    combo->SetDesigning(true);
    combo->LabelFont().SetSize(9);
    EXPECT_FALSE(combo->GetParentFont());
    EXPECT_EQ(label->Font().GetSize(), 9);
}

TEST_F(ComboTest, FlatTakesTheParentsColourAndGivesTheLoadedColourBack)
{
    form->SetColor(plat::RGB(200, 220, 240));
    TVeeComboBox* combo = AddCombo();
    // The colour set between BeginLoading and EndLoading is the one SetFlat(false) gives back
    // after flat mode has shown the form's colour.
    combo->BeginLoading();
    combo->SetColor(plat::RGB(255, 250, 205));
    combo->EndLoading();
    EXPECT_EQ(combo->GetColor(), plat::RGB(255, 250, 205));
    combo->SetFlat(true);
    EXPECT_EQ(combo->GetColor(), plat::RGB(200, 220, 240));
    combo->SetFlat(false);
    EXPECT_EQ(combo->GetColor(), plat::RGB(255, 250, 205));
    // With FlatParentColor off, going flat keeps the combo's own colour.
    combo->SetFlatParentColor(false);
    combo->SetFlat(true);
    EXPECT_EQ(combo->GetColor(), plat::RGB(255, 250, 205));
}

TEST_F(ComboTest, DisablingAFlatComboShowsTheParentsColourUntilEnabled)
{
    form->SetColor(plat::RGB(200, 220, 240));
    TVeeComboBox* combo = AddCombo();
    // FlatParentColor is off here, yet a disabled flat combo still shows the form's colour.
    // Enabling it again restores the colour set while flat, and ParentColor stays false.
    combo->SetFlatParentColor(false);
    combo->SetFlat(true);
    combo->SetColor(plat::RGB(255, 255, 240));
    combo->SetEnabled(false);
    EXPECT_EQ(combo->GetColor(), plat::RGB(200, 220, 240));
    combo->SetEnabled(true);
    EXPECT_EQ(combo->GetColor(), plat::RGB(255, 255, 240));
    EXPECT_FALSE(combo->GetParentColor());
}

TEST_F(ComboTest, FocusColourOnEntryAndTheInitColourOnExit)
{
    form->Show();
    TVeeComboBox* combo = AddCombo();
    auto* other = Add<plat::TEdit>(plat::Bounds(10, 10, 80, 22));
    // Init records the colour of that moment, 250,250,250. Focus exit returns to that recorded
    // colour, not to the 240,240,240 set afterwards.
    combo->SetColor(plat::RGB(250, 250, 250));
    combo->Init();
    combo->SetColor(plat::RGB(240, 240, 240));
    combo->SetFocusColor(plat::RGB(255, 255, 200));
    combo->SetFocusLabel(true);
    combo->SetLabelCaption("Mode");
    combo->SetFocus();
    EXPECT_TRUE(combo->GetHasFocus());
    EXPECT_EQ(combo->GetColor(), plat::RGB(255, 255, 200));
    // FocusLabel makes the label bold only while the combo holds focus.
    EXPECT_TRUE(combo->ComboLabel()->Font().GetStyle().Contains(plat::fsBold));
    other->SetFocus();
    EXPECT_FALSE(combo->GetHasFocus());
    EXPECT_EQ(combo->GetColor(), plat::RGB(250, 250, 250));
    EXPECT_FALSE(combo->ComboLabel()->Font().GetStyle().Contains(plat::fsBold));
}

TEST_F(ComboTest, WithoutInitTheFocusColourStays)
{
    form->Show();
    TVeeComboBox* combo = AddCombo();
    auto* other = Add<plat::TEdit>(plat::Bounds(10, 10, 80, 22));
    combo->SetFocusColor(plat::RGB(255, 255, 200));
    combo->SetFocus();
    other->SetFocus();
    // Without Init there is no recorded colour to go back to, so the focus colour remains after
    // focus leaves.
    EXPECT_EQ(combo->GetColor(), plat::RGB(255, 255, 200));
}

TEST_F(ComboTest, SelectItemChoosesAKnownTextAndIgnoresAnUnknownOne)
{
    TVeeComboBox* combo = AddCombo();
    // SelectItem matches the whole item text case-sensitively. Bravo is index 1, and both the
    // unknown Delta and the lower-case bravo leave the index where it was.
    combo->SelectItem("Bravo");
    EXPECT_EQ(combo->GetItemIndex(), 1);
    combo->SelectItem("Delta");
    EXPECT_EQ(combo->GetItemIndex(), 1);
    combo->SelectItem("bravo");
    EXPECT_EQ(combo->GetItemIndex(), 1);
}

TEST_F(ComboTest, TheButtonIsHotWhileThePointerIsOverIt)
{
    form->Show();
    TVeeComboBox* combo = AddCombo();
    combo->SetButtonWidth(20);
    combo->SetFocusBorder(true);
    const struct {
        int X;
        bool Hover;
    } cases[] = {{10, false}, {140, false}, {141, true}, {159, true}, {80, false}};
    for (const auto& c : cases) {
        ui.Simulator().MouseMove(*combo, {c.X, 10});
        EXPECT_EQ(combo->GetButtonHover(), c.Hover) << c.X;
        EXPECT_TRUE(combo->GetMouseInControl());
    }
    // Leaving from over the button clears both the hover flag and the in-control flag.
    ui.Simulator().MouseMove(*combo, {150, 10});
    ui.Simulator().Leave(*combo);
    EXPECT_FALSE(combo->GetButtonHover());
    EXPECT_FALSE(combo->GetMouseInControl());
}

TEST_F(ComboTest, AutoFocusTakesTheFocusOnEntry)
{
    form->Show();
    TVeeComboBox* combo = AddCombo();
    // Focus is first put in another edit so the check shows AutoFocus taking the focus on pointer
    // entry, not keeping a focus it already had.
    Add<plat::TEdit>(plat::Bounds(10, 10, 80, 22))->SetFocus();
    combo->SetAutoFocus(true);
    ui.Simulator().MouseMove(*combo, {20, 10});
    EXPECT_TRUE(combo->Focused());
}

TEST_F(ComboTest, ClosingTheListRunsOnDropUp)
{
    form->Show();
    TVeeComboBox* combo = AddCombo();
    combo->OnDropUp = log.Notify("drop up");
    // Opening the list logs nothing. Only closing it runs OnDropUp, once.
    combo->SetDroppedDown(true);
    EXPECT_TRUE(log.Entries().empty());
    combo->SetDroppedDown(false);
    EXPECT_EQ(log.Entries(), std::vector<std::string>{"drop up"});
}

TEST_F(ComboTest, ADisabledThemedComboWithoutItsDisabledBorderIsFramedInGreyBlue)
{
    form->Show();
    TVeeComboBox* combo = AddCombo();
    combo->SetDisabledBorder(false);
    combo->SetEnabled(false);
    // The named screenshot is kept as an artifact. The corner and a bottom-edge pixel must both
    // carry the grey-blue 127,157,185 frame.
    const QImage picture = plat::testing::Screenshot(*combo, "vee-combo-disabled-themed.png");
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(127, 157, 185));
    EXPECT_EQ(picture.pixelColor(80, picture.height() - 1), QColor(127, 157, 185));
    // With the disabled border the native frame stays.
    combo->SetDisabledBorder(true);
    EXPECT_NE(plat::testing::Screenshot(*combo).pixelColor(80, 0), QColor(127, 157, 185));
}

TEST_F(ComboTest, ABorderColourFramesTheComboUntilAFocusBorderColourTakesOver)
{
    form->Show();
    TVeeComboBox* combo = AddCombo();
    auto* other = Add<plat::TEdit>(plat::Bounds(10, 10, 80, 22));
    combo->SetBorderColor(plat::clRed);
    // The pixel at 80,0 lies mid-way along the top frame line, away from the button at the right
    // end.
    EXPECT_EQ(plat::testing::Screenshot(*combo).pixelColor(80, 0), QColor(Qt::red));
    // The focus border colour replaces the border colour only while focused; moving focus to the
    // other edit brings red back.
    combo->SetFocusBorderColor(plat::clBlue);
    combo->SetFocus();
    EXPECT_EQ(plat::testing::Screenshot(*combo).pixelColor(80, 0), QColor(Qt::blue));
    other->SetFocus();
    EXPECT_EQ(plat::testing::Screenshot(*combo).pixelColor(80, 0), QColor(Qt::red));
}

TEST_F(ComboTest, LooksAreSavedForAPersonToCheck)
{
    form->SetColor(plat::RGB(230, 236, 245));
    form->Show();
    // Two columns of 170x30 cells and seven rows hold fourteen pictures: six looks in each of the
    // two theme modes plus the two focused looks.
    testing::PictureSheet sheet(170, 30, 2, 7);
    const std::function<void(TVeeComboBox&)> looks[] = {
        [](TVeeComboBox&) {},
        [](TVeeComboBox& c) { c.SetFlat(true); },
        [](TVeeComboBox& c) {
            c.SetFlat(true);
            c.SetFlatLineColor(plat::clNavy);
        },
        [](TVeeComboBox& c) {
            c.ButtonColors().Color = plat::RGB(90, 140, 210);
            c.ButtonColors().BorderColor = plat::clNavy;
            c.ButtonColors().TextColor = plat::clWhite;
        },
        [](TVeeComboBox& c) { c.SetBorderColor(plat::clGreen); },
        [](TVeeComboBox& c) {
            c.SetDisabledBorder(false);
            c.SetEnabled(false);
        },
    };
    // Each look is drawn on a fresh combo that is deleted once captured, so every look starts from
    // defaults and the form holds no leftovers.
    for (const bool themed : {true, false}) {
        ui.Base().Themes().SetThemesEnabled(themed);
        for (const auto& look : looks) {
            TVeeComboBox* combo = AddCombo(plat::Bounds(150, 100, 160, 22));
            combo->SetItemIndex(1);
            look(*combo);
            sheet.Add(plat::testing::Screenshot(*combo));
            delete combo;
        }
    }
    // Themes are turned back on for the focused pictures and for the tests that follow.
    ui.Base().Themes().SetThemesEnabled(true);
    TVeeComboBox* focused = AddCombo();
    focused->SetFocusBorderColor(plat::clBlue);
    focused->SetFocus();
    sheet.Add(plat::testing::Screenshot(*focused));
    focused->SetFocusBorderColor(plat::clNone);
    focused->SetFocusBorder(true);
    focused->SetFlat(true);
    sheet.Add(plat::testing::Screenshot(*focused));
    delete focused;
    EXPECT_TRUE(sheet.Save("vee-combo-looks.png"));

    // Labels around combos, one per place.
    const TLabelPosition places[] = {lpLeftTop, lpLeftCenter, lpTopLeft, lpTopCenter, lpBottomCenter, lpRightCenter};
    for (int i = 0; i < 6; ++i) {
        // Even places go in a left column at x 80 and odd ones at x 290, in three rows 80 pixels
        // apart from y 30. These combos stay on the form for the whole-form screenshot.
        TVeeComboBox* combo = AddCombo(plat::Bounds(i % 2 == 0 ? 80 : 290, 30 + (i / 2) * 80, 120, 22));
        combo->SetLabelPosition(places[i]);
        combo->SetLabelCaption("Place " + std::to_string(i));
    }
    plat::testing::Screenshot(*form, "vee-combo-label-places.png");
}

}  // namespace
}  // namespace skelda::grid
