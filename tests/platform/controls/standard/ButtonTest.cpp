// Push buttons with the form's Enter and Escape, bitmap buttons, check boxes, radio buttons and
// groups, speed buttons.

#include "StandardFixture.h"

#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/standard/BitBtnGlyphs.h"
#include "platform/controls/core/TGraphicControl.h"
#include "platform/controls/standard/TBitBtn.h"
#include "platform/controls/standard/TButton.h"
#include "platform/controls/standard/TCheckBox.h"
#include "platform/controls/standard/TEdit.h"
#include "platform/controls/standard/TGroupBox.h"
#include "platform/controls/standard/TRadioButton.h"
#include "platform/controls/standard/TRadioGroup.h"
#include "platform/controls/standard/TSpeedButton.h"
#include "platform/core/Exception.h"
#include "platform/core/TStrings.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/testing/Screenshot.h"
#include "platform/testing/TestMessageQueue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace plat;
using namespace plat::testing;
using ::testing::ElementsAre;

namespace {

class ButtonTest : public StandardFixture {
protected:
    // Places a 75 x 25 button at x 10 and the given Top. Name becomes both its caption and its log
    // entry, so the log tells which button was pressed. A caption with an ampersand is logged with
    // it, as "&Save" is below.
    TButton* AddButton(const std::string& Name, int Top)
    {
        auto* button = AddControl<TButton>(*form, Bounds(10, Top, 75, 25));
        button->SetCaption(Name);
        button->OnClick = log.Notify(Name);
        return button;
    }
};

// The edit holds the focus, so Enter goes to the default button and Escape to the cancel button.
// Each press logs once and copies that button's modal result onto the form.
TEST_F(ButtonTest, EnterClicksTheDefaultButtonOnceAndEscapeTheCancelButton)
{
    auto* edit = AddControl<TEdit>(*form, Bounds(10, 10, 100, 21));
    TButton* ok = AddButton("ok", 40);
    ok->SetDefault(true);
    ok->SetModalResult(mrOk);
    TButton* cancel = AddButton("cancel", 70);
    cancel->SetCancel(true);
    cancel->SetModalResult(mrCancel);
    TButton* other = AddButton("other", 100);
    form->Show();
    // The focus sits on an edit, not on a button, so Enter has to go to the default button rather
    // than to a focused one.
    edit->SetFocus();

    ui.Simulator().KeyPress(VK_RETURN);
    EXPECT_THAT(log.Entries(), ElementsAre("ok"));
    EXPECT_EQ(form->GetModalResult(), mrOk);

    ui.Simulator().KeyPress(VK_ESCAPE);
    EXPECT_THAT(log.Entries(), ElementsAre("ok", "cancel"));
    EXPECT_EQ(form->GetModalResult(), mrCancel);

    // Enter on a focused button presses that one; Space and the mouse press it once too.
    log.Clear();
    // Resetting the form's result to mrNone lets the expectation after the three presses show that
    // other, which has no modal result, writes none.
    form->SetModalResult(mrNone);
    other->SetFocus();
    ui.Simulator().KeyPress(VK_RETURN);
    ui.Simulator().KeyPress(VK_SPACE);
    // The point (10, 10) lies inside the button's 75 x 25 area.
    ui.Simulator().Click(*other, {10, 10});
    EXPECT_THAT(log.Entries(), ElementsAre("other", "other", "other"));
    EXPECT_EQ(form->GetModalResult(), mrNone) << "a button without a modal result leaves the form's";

    // Disabled or hidden buttons are not pressed.
    log.Clear();
    edit->SetFocus();
    // With ok disabled and cancel hidden, neither key has a target. other is neither default nor
    // cancel, so the log stays empty.
    ok->SetEnabled(false);
    cancel->SetVisible(false);
    ui.Simulator().KeyPress(VK_RETURN);
    ui.Simulator().KeyPress(VK_ESCAPE);
    EXPECT_TRUE(log.Entries().empty());
}

// ShowModal does not return until the form closes. The Enter press is therefore queued to run once
// the modal loop goes idle. ok then ends the showing with mrOk and leaves the form hidden.
TEST_F(ButtonTest, AButtonWithAModalResultEndsTheModalShowing)
{
    TButton* ok = AddButton("ok", 40);
    ok->SetDefault(true);
    ok->SetModalResult(mrOk);
    ui.Queue().WhenIdle([&] { ui.Simulator().KeyPress(VK_RETURN); });
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_THAT(log.Entries(), ElementsAre("ok"));
    EXPECT_FALSE(form->GetVisible());
}

// Alt with the letter after the ampersand acts on that control. Alt+S presses Save, logged under
// its caption "&Save". Alt+G checks the box and also moves the focus to it.
TEST_F(ButtonTest, AcceleratorsPressButtonsAndToggleBoxes)
{
    TButton* save = AddButton("&Save", 10);
    auto* box = AddControl<TCheckBox>(*form, Bounds(10, 40, 100, 17));
    box->SetCaption("&Grid");
    auto* edit = AddControl<TEdit>(*form, Bounds(10, 70, 100, 21));
    form->Show();
    edit->SetFocus();
    ui.Simulator().KeyPress('S', {ssAlt});
    ui.Simulator().KeyPress('G', {ssAlt});
    EXPECT_THAT(log.Entries(), ElementsAre("&Save"));
    EXPECT_TRUE(box->GetChecked());
    EXPECT_TRUE(box->Focused());
    (void)save;
}

// Each kind sets four things: the caption, the modal result, Default and Cancel. For example,
// bkYes gets "&Yes", mrYes and Default, just as bkOK does. bkHelp and bkClose leave the result at
// mrNone.
TEST_F(ButtonTest, BitButtonKindsBringTheirCaptionsAndResults)
{
    struct Case {
        TBitBtnKind kind;
        const char* caption;
        TModalResult result;
        bool isDefault;
        bool isCancel;
    };
    const Case cases[] = {
        {bkOK, "OK", mrOk, true, false},          {bkCancel, "Cancel", mrCancel, false, true},
        {bkYes, "&Yes", mrYes, true, false},      {bkNo, "&No", mrNo, false, true},
        {bkAbort, "Abort", mrAbort, false, false}, {bkRetry, "&Retry", mrRetry, false, false},
        {bkIgnore, "&Ignore", mrIgnore, false, false}, {bkAll, "&All", mrAll, false, false},
        {bkHelp, "&Help", mrNone, false, false},  {bkClose, "&Close", mrNone, false, false},
    };
    // One button is reused for every kind. Each SetKind must therefore overwrite all four values
    // left by the kind before it; Cancel after OK, for example, has to clear Default.
    auto* button = AddControl<TBitBtn>(*form, Bounds(10, 10, 75, 25));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        button->SetKind(c.kind);
        EXPECT_EQ(button->GetCaption(), c.caption);
        EXPECT_EQ(button->GetModalResult(), c.result);
        EXPECT_EQ(button->GetDefault(), c.isDefault);
        EXPECT_EQ(button->GetCancel(), c.isCancel);
    }
}

// Each kind's glyph is a strip of two squares, each BitBtnKindGlyphSize wide: the normal sign on
// the left and its disabled form on the right. Olive is the transparent colour.
TEST_F(ButtonTest, BitButtonKindsBringTheirGlyphs)
{
    const TBitBtnKind kinds[] = {bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll};
    std::vector<std::vector<TColor>> pictures;
    for (const TBitBtnKind kind : kinds) {
        SCOPED_TRACE(kind);
        auto* button = AddControl<TBitBtn>(*form, Bounds(10, 10, 75, 25));
        button->SetKind(kind);
        TBitmap& glyph = button->Glyph();
        // The sign and its disabled form, 18 x 18 each, on olive.
        ASSERT_EQ(glyph.GetWidth(), 2 * BitBtnKindGlyphSize);
        ASSERT_EQ(glyph.GetHeight(), BitBtnKindGlyphSize);
        EXPECT_EQ(button->GetNumGlyphs(), 2);
        EXPECT_EQ(glyph.GetTransparentColor(), clOlive);
        // sign collects the left square row by row, so that whole signs can be compared between
        // kinds later.
        std::vector<TColor> sign;
        int signPixels = 0;
        for (int y = 0; y < BitBtnKindGlyphSize; ++y)
            for (int x = 0; x < BitBtnKindGlyphSize; ++x) {
                const TColor colour = glyph.Canvas().GetPixels(x, y);
                sign.push_back(colour);
                // Non-olive pixels are counted. More than 40 are required, so that no kind ends up
                // with a nearly empty sign.
                signPixels += colour != clOlive ? 1 : 0;
                // This is the same x, y in the right square, shifted by one glyph width.
                const TColor disabled = glyph.Canvas().GetPixels(BitBtnKindGlyphSize + x, y);
                EXPECT_TRUE(disabled == clOlive || disabled == clGray || disabled == clWhite) << x << "," << y;
                // The disabled form has the sign's shape in grey.
                EXPECT_EQ(colour != clOlive, disabled == clGray) << x << "," << y;
            }
        EXPECT_GT(signPixels, 40);
        pictures.push_back(sign);
        // Each button is deleted once its glyph has been read, so that none of these buttons stays
        // on the form for the screenshot below.
        delete button;
    }
    // Each kind its own sign, but Yes is OK's.
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (std::size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_EQ(pictures[i] == pictures[j], kinds[i] == bkOK && kinds[j] == bkYes) << kinds[i] << " " << kinds[j];

    // Drawn on the platform's own bitmap buttons, normal and disabled.
    form->SetClientWidth(10 + 5 * 90);
    // A width of 10 + 5 * 90 = 460 fits five columns of 82-wide buttons at 90-pixel steps. A
    // height of 80 fits two rows of 26-high buttons at tops 10 and 42, which end at 68.
    form->SetClientHeight(80);
    std::vector<TBitBtn*> buttons;
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        // i % 5 picks the column and i / 5 the row. For example, i = 7 gives left 10 + 2 * 90 =
        // 190 and top 42.
        auto* button = AddControl<TBitBtn>(*form, Bounds(10 + static_cast<int>(i % 5) * 90, 10 + static_cast<int>(i / 5) * 32, 82, 26));
        button->SetKind(kinds[i]);
        // Even positions are enabled and odd ones disabled, so the picture shows both halves of
        // the glyphs; bkCancel, at position 1, is drawn disabled.
        button->SetEnabled(i % 2 == 0);
        buttons.push_back(button);
    }
    form->Show();
    Screenshot(*form, "bit-button-kinds.png");
}

// bkClose carries no modal result, yet a click on it hides the form. The OnClick handler set here
// is not run, so the log stays empty.
TEST_F(ButtonTest, ACloseBitButtonClosesItsForm)
{
    auto* button = AddControl<TBitBtn>(*form, Bounds(10, 10, 75, 25));
    button->SetKind(bkClose);
    button->OnClick = log.Notify("click");
    form->Show();
    ui.Simulator().Click(*button, {10, 10});
    EXPECT_FALSE(form->GetVisible());
    EXPECT_TRUE(log.Entries().empty());
}

// Each case clicks repeatedly and checks the state after every click. With AllowGrayed the states
// cycle unchecked, grayed, checked, unchecked. Without it, a box that starts grayed goes to
// checked.
TEST_F(ButtonTest, CheckBoxStatesStepAndEveryChangeClicks)
{
    struct Case {
        bool allowGrayed;
        TCheckBoxState start;
        std::vector<TCheckBoxState> afterClicks;
    };
    const Case cases[] = {
        {false, cbUnchecked, {cbChecked, cbUnchecked, cbChecked}},
        {true, cbUnchecked, {cbGrayed, cbChecked, cbUnchecked, cbGrayed}},
        {false, cbGrayed, {cbChecked, cbUnchecked, cbChecked}},
    };
    for (const Case& c : cases) {
        // A Message object builds the trace text from the bool and the enum.
        SCOPED_TRACE(::testing::Message() << "grayed allowed " << c.allowGrayed << ", start " << c.start);
        auto* box = AddControl<TCheckBox>(*form, Bounds(10, 10, 120, 17));
        box->SetAllowGrayed(c.allowGrayed);
        box->SetState(c.start);
        box->OnClick = log.Notify("click");
        form->Show();
        for (const TCheckBoxState expected : c.afterClicks) {
            // Advancing the clock between clicks keeps each click from being paired with the one
            // before it as a double click.
            ui.Clock().Advance(1000);
            // The point (5, 8) is near the left edge of the 17-high control, about halfway down,
            // where the box is drawn.
            ui.Simulator().Click(*box, {5, 8});
            EXPECT_EQ(box->GetState(), expected);
        }
        // Every click changes the state, and each change logs exactly one click.
        EXPECT_EQ(Count("click"), static_cast<int>(c.afterClicks.size()));
        log.Clear();
        form->Hide();
        // The box is deleted so that the next case starts from a fresh box at the same bounds.
        delete box;
    }

    // By code: a change clicks, setting the same state does not, disabled clicks stay silent.
    auto* box = AddControl<TCheckBox>(*form, Bounds(10, 10, 120, 17));
    box->OnClick = log.Notify("click");
    // The second SetChecked(true) finds the same state and does not click. SetState(cbGrayed) is a
    // change and clicks, which makes two clicks in all.
    box->SetChecked(true);
    box->SetChecked(true);
    box->SetState(cbGrayed);
    EXPECT_EQ(Count("click"), 2);
    // With clicks disabled, the state still changes but OnClick is not run.
    box->SetClicksDisabled(true);
    box->SetChecked(false);
    EXPECT_EQ(Count("click"), 2);
    EXPECT_FALSE(box->GetChecked());

    // Space toggles the focused box.
    box->SetClicksDisabled(false);
    form->Show();
    box->SetFocus();
    ui.Simulator().KeyPress(VK_SPACE);
    EXPECT_TRUE(box->GetChecked());
}

// Checking a radio button unchecks only the buttons with the same parent. a and b sit on the form,
// while elsewhere sits inside the group box.
TEST_F(ButtonTest, CheckingARadioButtonUnchecksItsSiblingsOnly)
{
    auto* a = AddControl<TRadioButton>(*form, Bounds(10, 10, 100, 17));
    auto* b = AddControl<TRadioButton>(*form, Bounds(10, 30, 100, 17));
    auto* box = AddControl<TGroupBox>(*form, Bounds(150, 10, 100, 100));
    auto* elsewhere = AddControl<TRadioButton>(*box, Bounds(5, 20, 80, 17));
    a->OnClick = log.Notify("a");
    b->OnClick = log.Notify("b");
    // elsewhere is checked first and a second. They have different parents, so both stay checked.
    elsewhere->SetChecked(true);
    a->SetChecked(true);
    form->Show();

    ui.Simulator().Click(*b, {5, 8});
    EXPECT_TRUE(b->GetChecked());
    EXPECT_FALSE(a->GetChecked());
    EXPECT_TRUE(elsewhere->GetChecked());
    // TabStop moves to the checked button of the siblings.
    EXPECT_TRUE(b->GetTabStop());
    EXPECT_FALSE(a->GetTabStop());

    // A click on the checked one changes nothing.
    ui.Clock().Advance(1000);
    ui.Simulator().Click(*b, {5, 8});
    EXPECT_TRUE(b->GetChecked());
    // Setting a checked by code logged "a", and the click on b logged "b". The second click on the
    // already checked b logs nothing, and unchecking a by code logs nothing either.
    a->SetChecked(false);
    EXPECT_THAT(log.Entries(), ElementsAre("a", "b"));
}

TEST_F(ButtonTest, CheckBoxesAndRadioButtonsFillTheirWindowsWithTheirColour)
{
    form->SetColor(clWindow);
    auto* radio = AddControl<TRadioButton>(*form, Bounds(10, 10, 200, 17));
    auto* check = AddControl<TCheckBox>(*form, Bounds(10, 30, 200, 17));
    radio->SetCaption("Solar flux");
    check->SetCaption("Do not ask again");
    check->SetColor(clYellow);
    form->Show();
    // x 190 lies inside both controls, which span 10 to 210, and to the right of their captions. y
    // 18 falls in the radio button (10 to 27) and y 38 in the check box (30 to 47).
    const QImage picture = Screenshot(*form);
    // Right of the captions, inside the controls' windows.
    EXPECT_EQ(picture.pixel(190, 18) & 0xFFFFFF, 0xFFFFFFu) << "the parent's colour";
    // The mask drops the alpha byte of Qt's ARGB pixel, leaving only red, green and blue to
    // compare.
    EXPECT_EQ(picture.pixel(190, 38) & 0xFFFFFF, 0xFFFF00u) << "the box's own colour";
}

// Each added item gets one radio button with that caption. The item index stays -1 until a choice
// is made.
TEST_F(ButtonTest, RadioGroupFollowsItsItemsAndReportsEveryNewChoice)
{
    auto* group = AddControl<TRadioGroup>(*form, Bounds(10, 10, 200, 110));
    group->SetCaption(" Route ");
    group->OnClick = log.Notify("click");
    TStrings& items = group->Items();
    items.Add("Short path");
    items.Add("Long path");
    items.Add("Both");
    ASSERT_EQ(group->ButtonCount(), 3);
    EXPECT_EQ(group->Buttons(1)->GetCaption(), "Long path");
    EXPECT_EQ(group->GetItemIndex(), -1);

    // By code: a new choice clicks, the same one does not; out of range is clamped.
    group->SetItemIndex(1);
    group->SetItemIndex(1);
    EXPECT_EQ(Count("click"), 1);
    EXPECT_TRUE(group->Buttons(1)->GetChecked());
    // With three items, 9 is clamped to the last index, 2. Any negative value becomes -1, meaning
    // no choice, and then no button is checked.
    group->SetItemIndex(9);
    EXPECT_EQ(group->GetItemIndex(), 2);
    group->SetItemIndex(-5);
    EXPECT_EQ(group->GetItemIndex(), -1);
    EXPECT_FALSE(group->Buttons(2)->GetChecked());
    // An index past the last button throws EListError.
    EXPECT_THROW(group->Buttons(3), EListError);

    // By the user: a click, then the arrow keys, which wrap around.
    form->Show();
    log.Clear();
    // The click chooses the first button and also focuses it.
    ui.Simulator().Click(*group->Buttons(0), {5, 5});
    EXPECT_EQ(group->GetItemIndex(), 0);
    EXPECT_TRUE(group->Buttons(0)->Focused());
    // Up from the first button wraps to the last (0 to 2), and Down from the last wraps to the
    // first (2 to 0). With the click, these make three changes and three logged clicks.
    ui.Simulator().KeyPress(VK_UP);
    EXPECT_EQ(group->GetItemIndex(), 2);
    EXPECT_TRUE(group->Buttons(2)->Focused());
    ui.Simulator().KeyPress(VK_DOWN);
    EXPECT_EQ(group->GetItemIndex(), 0);
    EXPECT_THAT(log.Entries(), ElementsAre("click", "click", "click"));

    // Fewer items: the choice stays inside them, and no button is left over.
    items.Delete(2);
    items.Delete(1);
    EXPECT_EQ(group->ButtonCount(), 1);
    EXPECT_EQ(group->GetItemIndex(), 0);
    items.Clear();
    EXPECT_EQ(group->GetItemIndex(), -1);
    EXPECT_EQ(group->ControlCount(), 0);
}

TEST_F(ButtonTest, RadioGroupColumnsShareTheButtons)
{
    auto* group = AddControl<TRadioGroup>(*form, Bounds(10, 10, 210, 100));
    for (const char* item : {"a", "b", "c", "d", "e"})
        group->Items().Add(item);
    // With five items in two columns, the first column takes three rows (a, b, c) and the second
    // takes d and e. For this 210-wide group the expectations fix the column step at 100 pixels.
    group->SetColumns(2);
    // Three rows in the first column, two in the second, each column half the width.
    EXPECT_EQ(group->Buttons(0)->GetLeft(), group->Buttons(2)->GetLeft());
    EXPECT_EQ(group->Buttons(3)->GetLeft(), group->Buttons(0)->GetLeft() + 100);
    EXPECT_EQ(group->Buttons(3)->GetTop(), group->Buttons(0)->GetTop());
    EXPECT_LT(group->Buttons(0)->GetTop(), group->Buttons(1)->GetTop());
    // A column count of 0 is stored as 1, and all five buttons go back to one column.
    group->SetColumns(0);
    EXPECT_EQ(group->GetColumns(), 1);
    EXPECT_EQ(group->Buttons(4)->GetLeft(), group->Buttons(0)->GetLeft());
}

TEST_F(ButtonTest, SpeedButtonsOfAGroupStayDownOneAtATime)
{
    struct Step {
        int button;
        bool down[3];
    };
    struct Case {
        const char* name;
        int groupIndex;
        bool allowAllUp;
        std::vector<Step> clicks;
    };
    // In group 1, a click puts the clicked button down and the others up, and a second click on a
    // down button leaves it down. With all up allowed, a second click on button 0 raises it. With
    // group 0, no button stays down.
    const Case cases[] = {
        {"group", 1, false, {{0, {true, false, false}}, {1, {false, true, false}}, {1, {false, true, false}}}},
        {"group, all up allowed",
         1,
         true,
         {{0, {true, false, false}}, {0, {false, false, false}}, {2, {false, false, true}}}},
        {"no group", 0, false, {{0, {false, false, false}}, {1, {false, false, false}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSpeedButton* buttons[3];
        for (int i = 0; i < 3; ++i) {
            buttons[i] = AddControl<TSpeedButton>(*form, Bounds(10 + 30 * i, 10, 23, 22));
            buttons[i]->SetGroupIndex(c.groupIndex);
            buttons[i]->OnClick = log.Notify("click");
        }
        // Only button 0 gets AllowAllUp. In that case, the second click on button 0 is the step
        // that relies on it.
        buttons[0]->SetAllowAllUp(c.allowAllUp);
        form->Show();
        for (const Step& step : c.clicks) {
            ui.Clock().Advance(1000);
            ui.Simulator().Click(*buttons[step.button], {5, 5});
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(buttons[i]->GetDown(), step.down[i]) << "button " << i;
        }
        // A click logs even when it changes nothing, such as the third click in the first case on
        // the already down button 1, so the count always equals the number of clicks.
        EXPECT_EQ(Count("click"), static_cast<int>(c.clicks.size()));
        log.Clear();
        form->Hide();
        // All three buttons are deleted so that the next case starts with a new set.
        for (TSpeedButton* button : buttons)
            delete button;
    }
}

// The drag ends at (60, 5), outside the 23-wide button. Its release is reported as a mouse up, but
// it is not a click.
TEST_F(ButtonTest, ASpeedButtonClicksOnlyWhenReleasedOverIt)
{
    auto* button = AddControl<TSpeedButton>(*form, Bounds(10, 10, 23, 22));
    button->OnClick = log.Notify("click");
    button->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { log.Add("up"); };
    form->Show();
    ui.Simulator().Click(*button, {5, 5});
    ui.Clock().Advance(1000);
    ui.Simulator().Drag(*button, {5, 5}, {60, 5});
    // In the plain click, the OnMouseUp handler runs before OnClick. The drag adds only "up".
    EXPECT_THAT(log.Entries(), ElementsAre("up", "click", "up"));

    // Down by code puts the others of the group up.
    auto* other = AddControl<TSpeedButton>(*form, Bounds(40, 10, 23, 22));
    // Both buttons share group index 3, so putting other down by code raises button.
    button->SetGroupIndex(3);
    other->SetGroupIndex(3);
    button->SetDown(true);
    other->SetDown(true);
    EXPECT_FALSE(button->GetDown());
    EXPECT_TRUE(other->GetDown());

    // Another kind of control telling the parent of its press is no speed button: it is not read
    // (a control smaller than a speed button, so that reading it as one would run past its end).
    auto* plain = AddControl<TGraphicControl>(*form, Bounds(70, 10, 40, 22));
    // The message carries group index 3, the group of button and other, with plain as the pressed
    // control. Other's Down and AllowAllUp staying as they were show that the form's speed buttons
    // did not take plain for one of their group.
    TMessage pressed{CM_BUTTONPRESSED, 3, reinterpret_cast<LPARAM>(static_cast<TControl*>(plain)), 0};
    // The message goes to the form's controls, which include the two speed buttons of group 3.
    form->Broadcast(pressed);
    EXPECT_TRUE(other->GetDown());
    EXPECT_FALSE(other->GetAllowAllUp());
}

}  // namespace
