/*
 * Drives the colour picker drop-down on the fixture's shown form and checks how the chosen entry
 * and the selected colour follow each other, which "select" events each change reports, and the
 * text shown in each colour-text mode. The same picker is opened in each selection style (list,
 * palette, cube, spectrum) by the drop button, F4 or Alt+Down. Mouse clicks, keys, the wheel and
 * type-ahead are then checked both in the popup and on the closed edit. Escape and outside clicks
 * are checked for what they put back. Events() is called on its own wherever earlier reports
 * should not count.
 */
#include "dropdowns/base/TItemAppearance.h"
#include "dropdowns/colorpicker/TColorBoxItem.h"
#include "dropdowns/colorpicker/TColorBoxItems.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/standard/TImage.h"
#include "platform/core/RectOps.h"
#include "platform/system/SystemMetrics.h"
#include "platform/testing/Screenshot.h"
#include "tests/dropdowns/colorpicker/ColorPickerFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace plat;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace skelda::dropdowns::testing {
namespace {

class ColorPickerTest : public ColorPickerFixture {};

TEST_F(ColorPickerTest, AddDefaultColorsAppendsTheSixteenEachTime)
{
    // The fixture has already added the sixteen, so this second call makes 32 entries, and entry i
    // + 16 repeats entry i in caption and colour.
    picker->AddDefaultColors();
    ASSERT_EQ(picker->Colors().Count(), 32);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(picker->Colors().GetItem(i + 16).GetCaption(), picker->Colors().GetItem(i).GetCaption());
        EXPECT_EQ(picker->Colors().GetItem(i + 16).GetColor(), picker->Colors().GetItem(i).GetColor());
    }
    EXPECT_EQ(picker->Colors().GetItem(BlackEntry).GetColor(), 0x000000);
    EXPECT_EQ(picker->Colors().GetItem(LimeEntry).GetCaption(), "Lime");
    EXPECT_EQ(picker->Colors().GetItem(BlueEntry).GetColor(), 0xFF0000) << "stored blue, green, red";
    EXPECT_EQ(picker->Colors().GetItem(WhiteEntry).GetCaption(), "White");
}

TEST_F(ColorPickerTest, ItemIndexAndSelectedColorFollowEachOther)
{
    // In cvtHTML mode a colour with no entry shows as "#RRGGBB", so the text below shows whether
    // it comes from a caption or from the colour.
    picker->SetColorValueText(cvtHTML);
    picker->SetSelectedColor(0x00FF00);
    EXPECT_EQ(picker->GetItemIndex(), LimeEntry);
    EXPECT_EQ(picker->SelectedColorText(), "Lime") << "the list names the entry";
    EXPECT_THAT(Events(), ElementsAre("select"));
    // SetSelectedColor with the colour already selected reports nothing, while SetItemIndex below
    // reports even for an unchanged index.
    picker->SetSelectedColor(0x00FF00);
    EXPECT_THAT(Events(), IsEmpty()) << "unchanged";

    // A colour no entry has names itself, not the entry chosen before.
    picker->SetSelectedColor(0x7D491F);
    // 0x7D491F holds blue 7D, green 49 and red 1F, so its HTML text reverses the bytes to #1F497D.
    EXPECT_EQ(picker->GetItemIndex(), -1);
    EXPECT_EQ(picker->SelectedColorText(), "#1F497D");

    picker->SetItemIndex(RedEntry);
    EXPECT_EQ(picker->GetSelectedColor(), 0x0000FF);
    // Index 16 is one past the last of the sixteen entries, so the call is ignored.
    picker->SetItemIndex(16);
    EXPECT_EQ(picker->GetItemIndex(), RedEntry) << "past the list";
    picker->SetItemIndex(RedEntry);
    // -1 drops the entry but not its colour, so the text falls back to the HTML code of 0x0000FF,
    // #FF0000.
    picker->SetItemIndex(-1);
    EXPECT_EQ(picker->GetSelectedColor(), 0x0000FF) << "no entry keeps the colour";
    EXPECT_EQ(picker->SelectedColorText(), "#FF0000");
    EXPECT_THAT(Events(), ElementsAre("select", "select", "select")) << "also for the same index again";
}

TEST_F(ColorPickerTest, TheTextIsTheNameTheEditShows)
{
    // No colour-text mode has been set yet, and a colour that matches an entry shows that entry's
    // caption.
    picker->SetSelectedColor(clBlue);
    EXPECT_EQ(picker->GetText(), "Blue");
    picker->SetColorValueText(cvtHTML);
    picker->SetSelectedColor(0x7D491F);
    EXPECT_EQ(picker->GetText(), "#1F497D") << "a colour no entry has";
    // Hiding the text empties GetText even though a colour is still selected.
    picker->SetShowText(false);
    EXPECT_EQ(picker->GetText(), "") << "only the swatch shows";
    picker->SetShowText(true);
    // clNone gives an empty text even with the text shown and cvtHTML set.
    picker->SetSelectedColor(clNone);
    EXPECT_EQ(picker->GetText(), "") << "nothing shows";
}

TEST_F(ColorPickerTest, ShorteningTheListPastTheChosenEntryLetsTheTextFollowTheColourTextMode)
{
    picker->SetColorValueText(cvtWebName);
    // Cutting the list to entries 0 to 4 removes entry 12, so the index becomes -1 while the
    // colour stays blue and its text now comes from cvtWebName.
    picker->SetItemIndex(BlueEntry);
    while (picker->Colors().Count() > 5)
        picker->Colors().Delete(picker->Colors().Count() - 1);
    EXPECT_EQ(picker->GetItemIndex(), -1);
    EXPECT_EQ(picker->SelectedColorText(), "clWebBlue");

    // Clearing removes entry 3, and the refilled list starts with nothing chosen.
    picker->SetItemIndex(3);
    picker->Colors().Clear();
    picker->AddDefaultColors();
    EXPECT_EQ(picker->GetItemIndex(), -1) << "a list filled again does not bring the old choice back";

    picker->SetItemIndex(3);
    // Removing entry 7, which comes after the chosen entry 3, leaves the index at 3.
    picker->Colors().Delete(7);
    EXPECT_EQ(picker->GetItemIndex(), 3) << "an entry after the chosen one";
}

TEST_F(ColorPickerTest, SelectMovesStepThroughTheList)
{
    const auto first = [](TVezColorPickerDropDown& p) { p.SelectFirst(); };
    const auto last = [](TVezColorPickerDropDown& p) { p.SelectLast(); };
    const auto next = [](TVezColorPickerDropDown& p) { p.SelectNext(); };
    const auto previous = [](TVezColorPickerDropDown& p) { p.SelectPrevious(); };
    // Each case sets From, makes one move and expects To. Next and Previous both go from -1 to 0,
    // and both stop at 0 and at 15.
    const struct {
        std::function<void(TVezColorPickerDropDown&)> Move;
        int From;
        int To;
    } cases[] = {
        {first, 5, 0},     {last, 5, 15},    {next, -1, 0}, {next, 15, 15},
        {previous, -1, 0}, {previous, 0, 0}, {previous, 5, 4},
    };
    for (const auto& c : cases) {
        picker->SetItemIndex(c.From);
        c.Move(*picker);
        EXPECT_EQ(picker->GetItemIndex(), c.To) << "from " << c.From;
    }
    // On an empty list SelectNext has nothing to choose, so the index stays -1.
    picker->Colors().Clear();
    picker->SelectNext();
    EXPECT_EQ(picker->GetItemIndex(), -1);
}

TEST_F(ColorPickerTest, EachStyleOpensByMouseAndKeyboardAtTheSizeOfItsContent)
{
    const auto cube = [this]() -> TControl* { return picker->GetColorCubePanel(); };
    const auto spectrum = [this]() -> TControl* { return picker->GetSpectrumPanel(); };
    const auto palette = [this]() -> TControl* { return picker->GetColorSelector(); };
    // Popup sizes are in pixels. The content control of each style must be parented to the popup
    // and visible while it is open.
    const struct {
        TColorSelectionStyle Style;
        std::function<TControl*()> Content;
        int WidthPx;
        int HeightPx;
    } cases[] = {{csColorCube, cube, 184, 162}, {csSpectrum, spectrum, 152, 176}, {csDiscrete, palette, 167, 86}};
    // DropDownWidth and DropDownHeight play no part for the panels.
    picker->SetDropDownWidth(300);
    // Each style is opened with the drop button and closed, then opened with Alt+Down and closed
    // with Alt+Up.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Style);
        picker->SetColorSelectionStyle(c.Style);
        // The clock moves one second before each opening, as in the fixture's Open, so the
        // previous closing holds nothing back.
        ui.Clock().Advance(1000);
        ClickDropButton();
        ASSERT_TRUE(picker->GetDroppedDown());
        EXPECT_EQ(Popup().GetWidth(), c.WidthPx);
        EXPECT_EQ(Popup().GetHeight(), c.HeightPx);
        EXPECT_FALSE(Popup().GetSizeable());
        ASSERT_NE(c.Content(), nullptr);
        EXPECT_EQ(c.Content()->GetParent(), &Popup());
        EXPECT_TRUE(c.Content()->GetVisible());
        picker->HideDropDown(false);

        ui.Clock().Advance(1000);
        Press(VK_DOWN, {ssAlt});
        EXPECT_TRUE(picker->GetDroppedDown());
        Press(VK_UP, {ssAlt});
        EXPECT_FALSE(picker->GetDroppedDown());
    }
    // The last style in the loop is csDiscrete, so only the palette is visible and the list and
    // cube are hidden.
    EXPECT_FALSE(picker->GetItemSelector()->GetVisible()) << "the other contents are hidden";
    EXPECT_FALSE(picker->GetColorCubePanel()->GetVisible());
}

TEST_F(ColorPickerTest, TheListPopupIsTwoHundredHighWithRoomForTheScrollBar)
{
    ClickDropButton();
    ASSERT_TRUE(picker->GetDroppedDown());
    TVezCustomItemSelector& selector = *picker->GetItemSelector();
    EXPECT_EQ(selector.GetItems().Count(), 16);
    EXPECT_EQ(selector.GetSelectorType(), stColor);
    EXPECT_EQ(Popup().GetHeight(), 200);
    ASSERT_TRUE(selector.VertScrollBar().IsScrollBarVisible());
    // Sixteen rows overflow the 200-pixel height, so the width is the panel width plus 2 plus the
    // system width of a vertical scroll bar.
    EXPECT_EQ(Popup().GetWidth(), selector.GetSelectorPanelSize().X + 2 + GetSystemMetrics(SM_CXVSCROLL));
    picker->HideDropDown(false);

    // Rows that all fit: no bar, and the popup as large as the entries.
    auto* fitting = CreateDropDown<TVezColorPickerDropDown>(form);
    fitting->SetParent(form);
    fitting->SetBounds(20, 60, 120, 21);
    fitting->AddDefaultColors();
    // Four columns make four rows of four. With DropDownHeight 0 the test expects the popup to
    // take the panel's own height, so no scroll bar shows.
    fitting->SetColumns(4);
    fitting->SetDropDownHeight(0);
    fitting->SetFocus();
    Press(VK_F4);
    ASSERT_TRUE(fitting->GetDroppedDown());
    TVezCustomItemSelector& four = *fitting->GetItemSelector();
    EXPECT_FALSE(four.VertScrollBar().IsScrollBarVisible());
    EXPECT_EQ(fitting->GetDropDownForm()->GetWidth(), four.GetSelectorPanelSize().X + 2);
    EXPECT_EQ(fitting->GetDropDownForm()->GetHeight(), four.GetSelectorPanelSize().Y + 2);
}

TEST_F(ColorPickerTest, AClickOnAnEntryPicksItAndEnterTakesTheHotOne)
{
    picker->SetItemIndex(RedEntry);
    // Called only to drop the report of the setup selection.
    Events();
    ClickDropButton();
    ClickEntry(LimeEntry);
    EXPECT_FALSE(picker->GetDroppedDown());
    EXPECT_EQ(picker->GetItemIndex(), LimeEntry);
    EXPECT_EQ(picker->GetSelectedColor(), 0x00FF00);
    EXPECT_THAT(Events(), ElementsAre("select"));

    Open();
    const TRect hot = Panel().GetItemRect(BlueEntry);
    // Hovering makes Blue hot without selecting it. Enter then takes the hot entry, not the one
    // chosen when the popup opened.
    ui.Simulator().MouseMove(Panel(), {hot.Left + 3, hot.Top + 3});
    ASSERT_EQ(picker->GetItemSelector()->GetItemHot(), BlueEntry);
    Press(VK_RETURN);
    EXPECT_FALSE(picker->GetDroppedDown());
    EXPECT_EQ(picker->GetItemIndex(), BlueEntry);
    EXPECT_THAT(Events(), ElementsAre("select")) << "Enter on the hot entry reports once";

    // Enter on the closed edit changes nothing but still reports the current selection.
    Press(VK_RETURN);
    EXPECT_THAT(Events(), ElementsAre("select")) << "Enter on the closed edit reports the selection again";
}

TEST_F(ColorPickerTest, EscapeAndAnOutsideClickPutBackTheEntryOfTheOpening)
{
    picker->SetItemIndex(RedEntry);
    Events();
    Open();
    // Down moves from Red (9) to Lime (10) in the popup. The move and the restore on Escape each
    // report, which gives the two selects.
    Press(VK_DOWN);
    EXPECT_TRUE(picker->GetDroppedDown()) << "a move keeps the popup open";
    EXPECT_EQ(picker->GetItemIndex(), LimeEntry);
    Press(VK_ESCAPE);
    EXPECT_FALSE(picker->GetDroppedDown());
    EXPECT_EQ(picker->GetItemIndex(), RedEntry);
    EXPECT_EQ(picker->GetSelectedColor(), 0x0000FF);
    EXPECT_THAT(Events(), ElementsAre("select", "select"));

    Open();
    // End moves to entry 15. The click on the other button then closes the popup and puts Red back
    // as Escape does.
    Press(VK_END);
    ui.Simulator().Click(*other, {5, 5});
    EXPECT_FALSE(picker->GetDroppedDown());
    EXPECT_EQ(picker->GetItemIndex(), RedEntry);
}

TEST_F(ColorPickerTest, EscapeOnTheClosedPickerChangesNothing)
{
    // The same check runs in the list style and in the palette style.
    for (const TColorSelectionStyle style : {csList, csDiscrete}) {
        SCOPED_TRACE(style);
        picker->SetColorSelectionStyle(style);
        picker->SetItemIndex(RedEntry);
        Open();
        Press(VK_RETURN);
        ASSERT_FALSE(picker->GetDroppedDown());
        // On the closed edit Down changes the selection at once, so the colour compared below is
        // no longer Red.
        Press(VK_DOWN);
        const TColor moved = picker->GetSelectedColor();
        ASSERT_NE(moved, 0x0000FF) << "the key moved the selection on the closed edit";
        Events();
        // Escape on the closed edit has no opening colour to return to, so it changes nothing and
        // reports nothing.
        Press(VK_ESCAPE);
        EXPECT_EQ(picker->GetSelectedColor(), moved);
        EXPECT_THAT(Events(), IsEmpty());
    }
}

TEST_F(ColorPickerTest, TypeAheadSearchesTheCaptionsByTheCharactersTyped)
{
    Open();
    const struct {
        const char* Typed;
        int Entry;
    } steps[] = {{"b", BlackEntry}, {"l", BlackEntry}, {"u", BlueEntry}};
    for (const auto& step : steps) {
        ui.Simulator().TypeText(step.Typed);
        EXPECT_EQ(picker->GetItemIndex(), step.Entry) << "after " << step.Typed;
    }
    EXPECT_TRUE(picker->GetDroppedDown()) << "a search keeps the popup open";

    // After the half-second pause "w" starts a new search, and the Shift press in between adds no
    // character to it.
    ui.Clock().Advance(500);
    Press(VK_SHIFT);
    ui.Simulator().TypeText("w");
    EXPECT_EQ(picker->GetItemIndex(), WhiteEntry) << "a new burst; Shift types nothing";
    picker->HideDropDown(false);

    ui.Clock().Advance(500);
    // Type-ahead also works on the closed edit and does not open the popup.
    ui.Simulator().TypeText("r");
    EXPECT_EQ(picker->GetItemIndex(), RedEntry) << "on the closed edit too";
    EXPECT_FALSE(picker->GetDroppedDown());
}

TEST_F(ColorPickerTest, ArrowKeysWithFourColumnsMoveByRowsInThePopupAndByEntriesOnTheEdit)
{
    struct Case {
        bool Open;
        int From;
        unsigned Key;
        int To;
    } const cases[] = {
        {true, 0, VK_DOWN, 4},   {true, 12, VK_DOWN, 12}, {true, 1, VK_UP, 1},     {true, 6, VK_UP, 2},
        {true, -1, VK_UP, 0},    {true, 5, VK_RIGHT, 6},  {true, 5, VK_LEFT, 4},   {true, 5, VK_HOME, 0},
        {true, 5, VK_END, 15},   {false, 5, VK_DOWN, 6},  {false, 5, VK_UP, 4},    {false, 5, VK_LEFT, 5},
        {false, 5, VK_RIGHT, 5}, {false, 5, VK_HOME, 0},  {false, 5, VK_END, 15},
    };
    picker->SetColumns(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.Open ? "open" : "closed") << " from " << c.From << " key " << c.Key);
        picker->SetItemIndex(c.From);
        // Closed cases press the key on the edit without opening. HideDropDown below is called in
        // every case, whether the popup is open or closed.
        if (c.Open)
            Open();
        Press(c.Key);
        EXPECT_EQ(picker->GetItemIndex(), c.To);
        EXPECT_EQ(picker->GetDroppedDown(), c.Open);
        picker->HideDropDown(false);
    }
}

TEST_F(ColorPickerTest, PageKeysMoveByTheEntriesThatShowOpenOrClosed)
{
    picker->SetItemIndex(2);
    // Before the first opening the page size already comes from the popup's item selector.
    Press(VK_NEXT);
    const int page = picker->GetItemSelector()->GetVisibleItemCount();
    ASSERT_GT(page, 1) << "the popup is sized for it, also before the first opening";
    ASSERT_LT(page, 16);
    // With a page of p entries, PageDown from entry 2 lands on 2 + p.
    EXPECT_EQ(picker->GetItemIndex(), 2 + page) << "from the entry shown on the closed edit";
    EXPECT_FALSE(picker->GetDroppedDown());
    Open();
    EXPECT_EQ(picker->GetItemSelector()->GetVisibleItemCount(), page) << "the page the popup shows";
    Press(VK_NEXT);
    Press(VK_NEXT);
    // Paging stops at the last entry, 15, and does not go past it.
    EXPECT_EQ(picker->GetItemIndex(), 15);
    Press(VK_PRIOR);
    // PageUp from 15 moves back by the same page.
    EXPECT_EQ(picker->GetItemIndex(), 15 - page);
    EXPECT_TRUE(picker->GetDroppedDown());
}

TEST_F(ColorPickerTest, ThePaletteTakesKeysClicksAndEnter)
{
    picker->SetColorSelectionStyle(csDiscrete);
    Open();
    TCustomColorSelector& palette = *picker->GetColorSelector();
    // Box 3 holds 0x7D491F, which no list entry has, so the picker takes the box's colour and the
    // list index becomes -1.
    ClickAt(palette, palette.GetBoxRect(3));
    EXPECT_FALSE(picker->GetDroppedDown());
    EXPECT_EQ(picker->GetSelectedColor(), palette.Items().GetItem(3).GetColor());
    EXPECT_EQ(picker->GetItemIndex(), -1);

    Open();
    // Right in the open palette moves the selection from box 3 to box 4 and leaves the popup open.
    Press(VK_RIGHT);
    EXPECT_TRUE(picker->GetDroppedDown());
    EXPECT_EQ(picker->GetSelectedColor(), palette.Items().GetItem(4).GetColor());
    const TRect hot = palette.GetBoxRect(7);
    // Hovering makes box 7 hot, and Enter then takes the hot box.
    ui.Simulator().MouseMove(palette, {hot.Left + 2, hot.Top + 2});
    ASSERT_EQ(palette.GetItemHot(), 7);
    Events();
    Press(VK_RETURN);
    EXPECT_FALSE(picker->GetDroppedDown());
    EXPECT_EQ(picker->GetSelectedColor(), palette.Items().GetItem(7).GetColor());
    EXPECT_THAT(Events(), ElementsAre("select"));
}

TEST_F(ColorPickerTest, ACancelledPalettePutsBackTheColourOfTheOpeningAlsoOneThatIsNoBox)
{
    picker->SetColorSelectionStyle(csDiscrete);
    // One opening colour that matches no box and one that does. Escape must restore both.
    for (const TColor opening : {TColor(0x7D491F), TColor(0xFFFFFF)}) {
        SCOPED_TRACE(opening);
        picker->SetSelectedColor(opening);
        Open();
        // End moves to the last box, so the colour differs from the opening one before Escape.
        Press(VK_END);
        ASSERT_NE(picker->GetSelectedColor(), opening);
        Press(VK_ESCAPE);
        EXPECT_FALSE(picker->GetDroppedDown());
        EXPECT_EQ(picker->GetSelectedColor(), opening);
        EXPECT_EQ(picker->GetItemIndex(), -1);
    }
    // The loop ends with white selected. Home and Right change the colour, and the outside click
    // brings white back.
    Open();
    Press(VK_HOME);
    Press(VK_RIGHT);
    ui.Simulator().Click(*other, {5, 5});
    EXPECT_EQ(picker->GetSelectedColor(), 0xFFFFFF) << "an outside click cancels too";
}

TEST_F(ColorPickerTest, PickingWhiteInTheCubeReportsTwiceAndNamesItAsAsked)
{
    picker->SetItemIndex(RedEntry);
    picker->SetColorSelectionStyle(csColorCube);
    Events();
    ClickDropButton();
    TVezColorCubePanel& cube = *picker->GetColorCubePanel();
    // The click goes to the centre of the cube's white cell.
    const TPoint white = cube.Cell(TVezColorCubePanel::WhiteCell).Centre;
    ui.Simulator().Click(cube, white);
    EXPECT_FALSE(picker->GetDroppedDown());
    EXPECT_EQ(picker->GetSelectedColor(), 0xFFFFFF);
    EXPECT_EQ(picker->GetItemIndex(), -1);
    EXPECT_THAT(Events(), ElementsAre("select", "select")) << "the White entry, then no entry";

    const struct {
        TColorValueText Mode;
        const char* Text;
    } texts[] = {{cvtNone, ""},
                 {cvtHex, "FFFFFF"},
                 {cvtWebName, "clWebWhite"},
                 {cvtRGB, "Red:255,Green:255,Blue:255"},
                 {cvtHTML, "#FFFFFF"}};
    // Each mode names the same white. cvtWebName finds its web name, and cvtNone gives no text.
    for (const auto& t : texts) {
        picker->SetColorValueText(t.Mode);
        EXPECT_EQ(picker->SelectedColorText(), t.Text);
    }

    Open();
    // Unlike the list and the palette, Escape from the cube keeps the colour picked last.
    Press(VK_ESCAPE);
    EXPECT_EQ(picker->GetSelectedColor(), 0xFFFFFF) << "the cube puts nothing back";
}

TEST_F(ColorPickerTest, APressOnTheSpectrumPicksThePixelUnderIt)
{
    picker->SetColorSelectionStyle(csSpectrum);
    ClickDropButton();
    TVezColorSpectrumPanel& spectrum = *picker->GetSpectrumPanel();
    TImage& image = spectrum.SpectrumImage();
    // The screenshot is taken before the click. The point (40, 70) inside the image is offset by
    // the image's position so that it reads the same pixel in the panel.
    const QImage shown = plat::testing::Screenshot(spectrum);
    const QColor pixel = shown.pixelColor(image.GetLeft() + 40, image.GetTop() + 70);
    ui.Simulator().Click(image, {40, 70});
    EXPECT_FALSE(picker->GetDroppedDown());
    // RGB packs the QColor channels into the picker's blue, green, red order before comparing.
    EXPECT_EQ(picker->GetSelectedColor(), RGB(pixel.red(), pixel.green(), pixel.blue()));
    EXPECT_EQ(picker->GetItemIndex(), -1);
}

TEST_F(ColorPickerTest, TheWheelMovesTheSelectionOnTheClosedEditAndTheHotEntryInThePopup)
{
    picker->SetItemIndex(RedEntry);
    Events();
    // A delta of -120 moves one entry forward, from Red (9) to Lime (10).
    ui.Simulator().Wheel(*picker, {10, 10}, -120);
    EXPECT_FALSE(picker->GetDroppedDown());
    EXPECT_EQ(picker->GetItemIndex(), LimeEntry);
    EXPECT_THAT(Events(), ElementsAre("select"));
    Press(VK_DOWN);
    // Down on the closed edit moves from 10 to 11, and the wheel then moves on to 12, so the wheel
    // starts from the entry the key chose.
    ui.Simulator().Wheel(*picker, {10, 10}, -120);
    EXPECT_EQ(picker->GetItemIndex(), BlueEntry) << "from the entry a key chose";

    Open();
    // In the popup the wheel moves the hot entry and leaves the selection where it was.
    ui.Simulator().Wheel(Panel(), {5, 5}, -120);
    EXPECT_TRUE(picker->GetDroppedDown());
    EXPECT_EQ(picker->GetItemIndex(), BlueEntry);
    EXPECT_GE(picker->GetItemSelector()->GetItemHot(), 0);
    picker->HideDropDown(false);

    // A forward delta on a read-only picker and then on a disabled one. Neither may move the
    // selection.
    picker->SetReadOnly(true);
    ui.Simulator().Wheel(*picker, {10, 10}, 120);
    picker->SetReadOnly(false);
    picker->SetEnabled(false);
    ui.Simulator().Wheel(*picker, {10, 10}, 120);
    picker->SetEnabled(true);
    EXPECT_EQ(picker->GetItemIndex(), BlueEntry) << "read-only and disabled pickers ignore it";
    picker->SetFocus();

    // Wheeling the closed cube style leaves the colour unchanged.
    picker->SetColorSelectionStyle(csColorCube);
    const TColor before = picker->GetSelectedColor();
    ui.Simulator().Wheel(*picker, {10, 10}, -120);
    EXPECT_EQ(picker->GetSelectedColor(), before) << "the cube ignores it";

    picker->SetColorSelectionStyle(csDiscrete);
    Events();
    // In the palette style the wheel selects box 0.
    ui.Simulator().Wheel(*picker, {10, 10}, -120);
    EXPECT_FALSE(picker->GetDroppedDown());
    ASSERT_EQ(picker->GetSelectedColor(), picker->GetColorSelector()->Items().GetItem(0).GetColor());
    EXPECT_THAT(Events(), ElementsAre("select", "select")) << "the box is white, an entry: once for it, once for none";
}

TEST_F(ColorPickerTest, TheContentsGoWithThePopupFormAndComeBackWhenNeeded)
{
    picker->SetColorSelectionStyle(csColorCube);
    ASSERT_NE(picker->GetColorCubePanel(), nullptr);
    // Deleting the popup form clears the picker's pointers to all of its contents.
    delete picker->GetDropDownForm();
    EXPECT_EQ(picker->GetItemSelector(), nullptr);
    EXPECT_EQ(picker->GetColorCubePanel(), nullptr);
    // Without a popup form, switching back to csList does not bring the list back.
    picker->SetColorSelectionStyle(csList);
    EXPECT_EQ(picker->GetItemSelector(), nullptr) << "no popup form to hold it";
}

TEST_F(ColorPickerTest, TheSelectionStyleReachesTheListAndThePaletteAtTheNextOpening)
{
    picker->SetSelectionColorStyle(scWindows7);
    Open();
    // The Windows 7 style reaches the list's hot colour once the popup opens after it was set.
    EXPECT_EQ(picker->GetItemSelector()->GetItemAppearance().GetColorHot(), 0xFCEBDCu);
    picker->HideDropDown(false);
    picker->SetColorSelectionStyle(csDiscrete);
    Open();
    // The palette, too, gets the selection style at its opening.
    EXPECT_EQ(picker->GetColorSelector()->GetItemColorStyle(), scWindows7);
}

TEST_F(ColorPickerTest, OnDrawColorDrawsTheEntriesOfThePopup)
{
    std::vector<int> drawn;
    // The handler checks that the picker is the sender and records each entry index it is asked to
    // draw.
    picker->OnDrawColor = [&](TObject* Sender, TCanvas&, const TRect&, int Index) {
        EXPECT_EQ(Sender, picker);
        drawn.push_back(Index);
    };
    Open();
    // Taking a screenshot paints the popup, which is what runs the handler.
    plat::testing::Screenshot(Popup());
    EXPECT_THAT(drawn, ::testing::Contains(0));
}

}  // namespace
}  // namespace skelda::dropdowns::testing
