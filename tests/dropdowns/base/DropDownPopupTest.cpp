/*
 * Tests of a drop-down's popup seen from outside. They cover how it opens, where it is placed on
 * fake monitors, how keys, clicks, deactivation and footer buttons close it, and whether the text
 * is kept or put back. They also cover how the user and the configuration size it, and how its
 * header, footer and border look. DropDownPopupTest adds a two-monitor layout and an event log to
 * the memo fixture, whose popup content is a memo. Between a close and the next opening the clock
 * is moved on, because the drop button does not reopen the popup until more than 250 ms after it
 * closed.
 */
#include "dropdowns/base/TDropDownEditButton.h"
#include "dropdowns/base/TDropDownForm.h"
#include "dropdowns/base/TFooterAppearance.h"
#include "dropdowns/base/THeaderAppearance.h"
#include "dropdowns/base/TVezButton.h"
#include "dropdowns/base/TVezFooter.h"
#include "dropdowns/base/TVezHeader.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/FocusManager.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/forms/TScreen.h"
#include "platform/controls/standard/TButton.h"
#include "platform/controls/standard/TEdit.h"
#include "platform/testing/EventLog.h"
#include "platform/testing/FakeMonitorLayout.h"
#include "platform/testing/Screenshot.h"
#include "platform/testing/UiTestEnvironment.h"
#include "tests/dropdowns/base/MemoDropDownFixture.h"

#include <QImage>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace plat;
using namespace plat::testing;
using namespace skelda::dropdowns;
using skelda::dropdowns::testing::MemoDropDownFixture;
using skelda::dropdowns::testing::TMemoDropDown;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class DropDownPopupTest : public MemoDropDownFixture {
protected:
    DropDownPopupTest()
    {
        // Clicks on other are logged, so tests can see that a click which closes the popup still
        // reaches its target, after the close.
        other->OnClick = log.Notify("other clicked");
        dropDown->OnDropUp = [this](TObject*, bool Cancelled) { log.Add(Cancelled ? "up cancelled" : "up"); };
    }

    // Points a few pixels apart on the drop button, so that two clicks never make a double click.
    void ClickDropButton(TPoint Pos = {4, 4}) { ui.Simulator().Click(dropDown->GetButton()->SpeedButton(), Pos); }
    // The edit's top-left corner in screen coordinates, from its position in the form's client
    // area.
    TPoint Anchor() const { return form->ClientToScreen({dropDown->GetLeft(), dropDown->GetTop()}); }
    // Moves the form so that the edit's top-left corner lands on Target on the screen.
    void PutEditAt(TPoint Target)
    {
        // Shifts the form by the difference and keeps its size, so Anchor() then equals Target, as
        // the placement test asserts.
        const TPoint anchor = Anchor();
        form->SetBounds(form->GetLeft() + Target.X - anchor.X, form->GetTop() + Target.Y - anchor.Y, form->GetWidth(),
                        form->GetHeight());
    }
    // Without header and footer, the popup is just the 180 x 100 memo inside a 1-pixel border: 182
    // x 102.
    void HideBars()
    {
        dropDown->GetDropDownHeader().SetVisible(false);
        dropDown->GetDropDownFooter().SetVisible(false);
    }
    // The footer button control at Index in the open popup, as opposed to the configured button
    // item in GetDropDownFooter().
    TVezButton* FooterButton(int Index) const { return Popup().GetFooter()->ButtonList().GetItem(Index); }

    // Every test starts on the two-monitor layout; the placement tests replace it through
    // SetMonitors.
    FakeMonitorLayout monitors{FakeMonitorLayout::TwoMonitors()};
    EventLog log;
};

TEST_F(DropDownPopupTest, TheDropButtonOpensThePopupBelowTheEditWithTheContentFocused)
{
    ClickDropButton();

    ASSERT_TRUE(dropDown->GetDroppedDown());
    EXPECT_TRUE(Popup().GetVisible());
    const TPoint anchor = Anchor();
    // The memo's 180 x 100 inside the 1-pixel border, with the header and footer (22 each).
    EXPECT_EQ(Popup().GetBoundsRect(), Bounds(anchor.X, anchor.Y + 20, 182, 146));
    // Opening activates the popup form and puts the focus on the memo, its content.
    EXPECT_EQ(Screen->ActiveForm(), &Popup());
    EXPECT_EQ(FocusManager::Focused(), dropDown->Memo);
    ASSERT_NE(Popup().GetHeader(), nullptr);
    ASSERT_NE(Popup().GetFooter(), nullptr);
    // The header sits at y 1, the memo at 1 + 22 = 23 and the footer at 23 + 100 = 123, all inside
    // the 1-pixel border.
    EXPECT_EQ(Popup().GetHeader()->GetBoundsRect(), Bounds(1, 1, 180, 22));
    EXPECT_EQ(Popup().GetFooter()->GetBoundsRect(), Bounds(1, 123, 180, 22));
    EXPECT_EQ(dropDown->Memo->GetBoundsRect(), Bounds(1, 23, 180, 100));

    ui.Simulator().KeyPress(VK_ESCAPE);
    // The clock moves past the reopen delay before the second click on the drop button.
    ui.Clock().Advance(1000);
    ClickDropButton();
    EXPECT_EQ(Popup().GetBoundsRect(), Bounds(anchor.X, anchor.Y + 20, 182, 146)) << "the same size again";
}

TEST_F(DropDownPopupTest, KeysOnTheEditOpenThePopupAndKeysInItCloseItKeepingOrPuttingBackTheText)
{
    struct Case {
        const char* Name;
        unsigned OpenKey;
        TShiftState OpenShift;
        unsigned CloseKey;
        TShiftState CloseShift;
        const char* Text;
        const char* Log;
    } const cases[] = {
        {"Alt+Down, Alt+Up", VK_DOWN, {ssAlt}, VK_UP, {ssAlt}, "changed", "up"},
        {"Alt+Down, Alt+Down", VK_DOWN, {ssAlt}, VK_DOWN, {ssAlt}, "changed", "up"},
        {"F4, F4", VK_F4, {}, VK_F4, {}, "changed", "up"},
        {"F4, Enter", VK_F4, {}, VK_RETURN, {}, "changed", "up"},
        {"F4, Escape", VK_F4, {}, VK_ESCAPE, {}, "start", "up cancelled"},
    };
    // Each case starts from the same text and focus, changes the text while open and closes with
    // one key. Every close keeps the changed text except Escape, the only cancelled close, and in
    // each case the focus returns to the edit.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The log is cleared so each case sees only its own close.
        log.Clear();
        dropDown->SetText("start");
        dropDown->SetFocus();
        ui.Simulator().KeyPress(c.OpenKey, c.OpenShift);
        ASSERT_TRUE(dropDown->GetDroppedDown());
        // SetTextUnformatted changes the shown text but not the value SetText last wrote, which is
        // the value a cancel puts back.
        dropDown->SetTextUnformatted("changed");

        ui.Simulator().KeyPress(c.CloseKey, c.CloseShift);
        EXPECT_FALSE(dropDown->GetDroppedDown());
        EXPECT_FALSE(Popup().GetVisible());
        EXPECT_EQ(dropDown->GetText(), c.Text);
        EXPECT_THAT(log.Entries(), ElementsAre(c.Log));
        EXPECT_EQ(FocusManager::Focused(), dropDown) << "the edit takes the focus back";
    }
}

TEST_F(DropDownPopupTest, AClickOnANonEditableEditOpensThePopup)
{
    // With the editor disabled, a click on the edit's body opens the popup as the drop button
    // would.
    dropDown->SetEditorEnabled(false);
    ui.Simulator().Click(*dropDown, {30, 10});
    EXPECT_TRUE(dropDown->GetDroppedDown());
}

TEST_F(DropDownPopupTest, ACancelPutsBackWhatTheEditShowedAtOpeningOrWhatTheTextWriterWroteSince)
{
    enum TClose { Escape, OutsideClick };
    // Each case prepares a text before opening, changes it while open and then cancels with Escape
    // or an outside click. The text expected back is checked both through GetText and as the
    // edit's whole text.
    struct Case {
        const char* Name;
        std::function<void(TMemoDropDown&, UiTestEnvironment&)> BeforeOpening;
        std::function<void(TMemoDropDown&)> WhileOpen;
        TClose Close;
        const char* Text;
    } const cases[] = {
        {"typed before opening, Escape",
         [](TMemoDropDown&, UiTestEnvironment& Ui) { Ui.Simulator().TypeText("abc"); },
         [](TMemoDropDown& D) { D.SetTextUnformatted("zzz"); }, Escape, "abc"},
        {"typed before opening, outside click",
         [](TMemoDropDown&, UiTestEnvironment& Ui) { Ui.Simulator().TypeText("abc"); },
         [](TMemoDropDown& D) { D.SetTextUnformatted("zzz"); }, OutsideClick, "abc"},
        {"written while open",
         [](TMemoDropDown& D, UiTestEnvironment&) { D.SetText("start"); },
         [](TMemoDropDown& D) {
             // SetText while open moves the value a cancel returns to; the SetTextUnformatted
             // after it is then undone.
             D.SetText("moved");
             D.SetTextUnformatted("zzz");
         },
         Escape, "moved"},
        {"unformatted cell text",
         [](TMemoDropDown& D, UiTestEnvironment&) {
             // A float edit with 2 decimals is given 12 unformatted, and a cancel returns exactly
             // the 12 that was shown, with no formatting applied.
             D.SetEditType(etFloat);
             D.SetPrecision(2);
             D.SetTextUnformatted("12");
         },
         [](TMemoDropDown&) {}, Escape, "12"},
        {"typed text beyond ASCII, outside click",
         [](TMemoDropDown&, UiTestEnvironment& Ui) { Ui.Simulator().TypeText("Größe 7 MHz"); },
         [](TMemoDropDown& D) { D.SetTextUnformatted("zzz"); }, OutsideClick, "Größe 7 MHz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh edit for each case, deleted at the end, keeps one case's saved text from
        // reaching the next.
        auto* edit = CreateDropDown<TMemoDropDown>(form);
        edit->SetParent(form);
        edit->SetBounds(250, 20, 200, 21);
        edit->SetFocus();
        c.BeforeOpening(*edit, ui);
        ui.Simulator().KeyPress(VK_F4);
        ASSERT_TRUE(edit->GetDroppedDown());
        c.WhileOpen(*edit);
        if (c.Close == Escape)
            ui.Simulator().KeyPress(VK_ESCAPE);
        else
            ui.Simulator().Click(*other, {5, 5});
        EXPECT_FALSE(edit->GetDroppedDown());
        EXPECT_EQ(edit->GetText(), c.Text);
        EXPECT_EQ(edit->GetEditText(), c.Text) << "the edit's whole text, byte for byte";
        delete edit;
    }
}

TEST_F(DropDownPopupTest, AClickOutsideCancelsThePopupAndStillReachesItsTarget)
{
    dropDown->SetText("start");
    ClickDropButton();
    ASSERT_TRUE(dropDown->GetDroppedDown());
    // The text changed while open is the one the outside click's cancel drops.
    dropDown->SetTextUnformatted("zzz");

    ui.Simulator().Click(*other, {5, 5});

    EXPECT_FALSE(dropDown->GetDroppedDown());
    EXPECT_FALSE(Popup().GetVisible());
    EXPECT_EQ(dropDown->GetText(), "start");
    EXPECT_THAT(log.Entries(), ElementsAre("up cancelled", "other clicked"));
}

TEST_F(DropDownPopupTest, AClickOnAnotherFormClosesThePopupAndLeavesTheFocusThere)
{
    // A second shown form with its own edit, to the right of the first, takes the click.
    auto* second = new TForm(Application);
    second->SetBounds(700, 100, 300, 200);
    auto* secondEdit = new TEdit(second);
    secondEdit->SetParent(second);
    secondEdit->SetBounds(10, 10, 100, 21);
    second->Show();
    form->Show();
    dropDown->SetFocus();
    ClickDropButton();
    ASSERT_TRUE(dropDown->GetDroppedDown());

    ui.Simulator().Click(*secondEdit, {5, 5});

    EXPECT_FALSE(dropDown->GetDroppedDown());
    EXPECT_EQ(Screen->ActiveForm(), second);
    EXPECT_EQ(FocusManager::Focused(), secondEdit) << "the closing edit does not take the focus back";
}

TEST_F(DropDownPopupTest, ClosingByDeactivationKeepsTheTextWhenTheKindSaysSo)
{
    // With CancelOnDeActivate off, losing activation closes the popup as a plain close and keeps
    // the text changed while open.
    Popup().SetCancelOnDeActivate(false);
    ClickDropButton();
    dropDown->SetTextUnformatted("picked");
    ui.Simulator().Click(*other, {5, 5});
    EXPECT_EQ(dropDown->GetText(), "picked");
    EXPECT_THAT(log.Entries(), ElementsAre("up", "other clicked"));
}

TEST_F(DropDownPopupTest, TheDropButtonWhileOpenClosesThePopupWhichOpensAgainOnlyAfter250Ms)
{
    ClickDropButton({4, 4});
    ASSERT_TRUE(dropDown->GetDroppedDown());
    ui.Clock().Advance(1000);

    ClickDropButton({12, 12});
    EXPECT_FALSE(dropDown->GetDroppedDown()) << "the press closed it; its release must not open it again";

    // Exactly 250 ms after the close still falls inside the delay; one more millisecond lets the
    // click open it.
    ui.Clock().Advance(250);
    ClickDropButton({4, 4});
    EXPECT_FALSE(dropDown->GetDroppedDown());

    ui.Clock().Advance(1);
    ClickDropButton({12, 12});
    EXPECT_TRUE(dropDown->GetDroppedDown());
}

TEST_F(DropDownPopupTest, KeysInTheContentReachTheEditThroughItsOwnKeyHandling)
{
    // A numeric edit refuses letters, so the typed a shows in the memo but not in the edit's text,
    // while the 7 reaches both.
    dropDown->SetEditType(etNumeric);
    ClickDropButton();
    ASSERT_EQ(FocusManager::Focused(), dropDown->Memo);

    ui.Simulator().TypeText("a7");

    EXPECT_EQ(dropDown->Memo->GetText(), "a7") << "the content handles its keys as well";
    EXPECT_THAT(dropDown->GetText(), HasSubstr("7"));
    EXPECT_THAT(dropDown->GetText(), Not(HasSubstr("a"))) << "the numeric edit refuses the letter";
}

TEST_F(DropDownPopupTest, KeysOnThePopupItselfReachTheEditAndEscapeClosesIt)
{
    // With no focus control and a memo that is not a tab stop, the focus lands on the popup form
    // itself.
    dropDown->SetFocusControl(nullptr);
    dropDown->Memo->SetTabStop(false);
    dropDown->SetText("start");
    ClickDropButton();
    ASSERT_EQ(FocusManager::Focused(), &Popup());

    // Keys sent to the popup form reach the edit's text, and Escape there cancels back to start.
    ui.Simulator().TypeText("x");
    EXPECT_THAT(dropDown->GetText(), HasSubstr("x"));
    ui.Simulator().KeyPress(VK_ESCAPE);
    EXPECT_FALSE(dropDown->GetDroppedDown());
    EXPECT_EQ(dropDown->GetText(), "start");
}

TEST_F(DropDownPopupTest, TheWheelOverThePopupReachesTheKind)
{
    // The memo would scroll with the wheel itself; not a tab stop, it leaves the focus to the
    // popup form.
    dropDown->SetFocusControl(nullptr);
    dropDown->Memo->SetTabStop(false);
    ClickDropButton();
    // Two notches down and one up are sent on the popup; they reach the kind's counters and the
    // popup stays open.
    ui.Simulator().Wheel(Popup(), {0, 0}, -120);
    ui.Simulator().Wheel(Popup(), {0, 0}, -120);
    ui.Simulator().Wheel(Popup(), {0, 0}, 120);
    EXPECT_EQ(dropDown->WheelDowns, 2);
    EXPECT_EQ(dropDown->WheelUps, 1);
    EXPECT_TRUE(dropDown->GetDroppedDown());
}

TEST_F(DropDownPopupTest, AnOnDropDownHandlerThatRefusesKeepsThePopupClosed)
{
    dropDown->OnBeforeDropDown = log.Notify("before");
    // OnBeforeDropDown runs first, then OnDropDown refuses by clearing Accept; no close is logged
    // because nothing opened.
    dropDown->OnDropDown = [this](TObject*, bool& Accept) {
        log.Add("asked");
        Accept = false;
    };
    dropDown->SetText("kept");
    ClickDropButton();
    EXPECT_FALSE(dropDown->GetDroppedDown());
    EXPECT_FALSE(Popup().GetVisible());
    EXPECT_EQ(dropDown->GetText(), "kept");
    EXPECT_THAT(log.Entries(), ElementsAre("before", "asked"));
}

TEST_F(DropDownPopupTest, ADropDownFreedWhileItsPopupShowsTakesThePopupWithIt)
{
    auto* edit = CreateDropDown<TMemoDropDown>(form);
    edit->SetParent(form);
    edit->SetBounds(250, 20, 200, 21);
    edit->OnDropUp = [this](TObject*, bool) { log.Add("up"); };
    edit->ShowDropDown();
    ASSERT_TRUE(edit->GetDroppedDown());
    // The reference reads false once the popup form is gone, as the next check expects.
    const TControlRef<TForm> popup(edit->GetDropDownForm());
    delete edit;
    EXPECT_FALSE(popup);
    // The outside click logs no close, only the click itself, so the freed drop-down's popup left
    // nothing behind to close.
    ui.Simulator().Click(*other, {5, 5});
    EXPECT_THAT(log.Entries(), ElementsAre("other clicked"));
}

TEST_F(DropDownPopupTest, ThePopupDoesNotOpenOnADisabledOrReadOnlyDropDown)
{
    // Neither the read-only nor the disabled state lets ShowDropDown open the popup.
    dropDown->SetReadOnly(true);
    dropDown->ShowDropDown();
    EXPECT_FALSE(dropDown->GetDroppedDown());
    dropDown->SetReadOnly(false);
    dropDown->SetEnabled(false);
    dropDown->ShowDropDown();
    EXPECT_FALSE(dropDown->GetDroppedDown());
    dropDown->HideDropDown(true);
    EXPECT_TRUE(log.Entries().empty()) << "closing a closed popup does nothing";
}

TEST_F(DropDownPopupTest, ThePopupOpensAtTheSizeTheUserLeftItAtUntilTheWidthIsConfigured)
{
    Popup().SetSizeable(true);
    struct Case {
        const char* Name;
        std::function<void()> Resize;
    } const cases[] = {
        // The popup's own bottom-right pixel: its border, outside the footer.
        {"corner", [this] { ui.Simulator().Drag(Popup(), {181, 145}, {221, 175}); }},
        // Given on the popup, whose corner stays put while the footer moves with the size.
        {"grip", [this] {
             // The grip point is 3 pixels in from the footer's bottom-right corner; dragging it by
             // (40, 30) must give the same size as the corner drag.
             const TRect footer = Popup().GetFooter()->GetBoundsRect();
             const TPoint grip{footer.Right - 3, footer.Bottom - 3};
             ui.Simulator().Drag(Popup(), grip, {grip.X + 40, grip.Y + 30});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A write that changes the configured size forgets the user's.
        for (const int sizePx : {1, 0}) {
            // Writing 1 then 0 makes the last write a change even when the size is already 0, so
            // the popup opens at its default width of 182.
            dropDown->SetDropDownWidth(sizePx);
            dropDown->SetDropDownHeight(sizePx);
        }
        dropDown->SetFocus();
        ClickDropButton();
        ASSERT_EQ(Popup().GetBoundsRect().Width(), 182);
        // The counter is reset so the check after the drag counts only this drag's sizing steps.
        dropDown->SizingSteps = 0;
        c.Resize();
        EXPECT_GT(dropDown->SizingSteps, 0) << "each step of the drag is reported";
        // 182 + 40 = 222 and 146 + 30 = 176.
        EXPECT_EQ(Popup().GetWidth(), 222);
        EXPECT_EQ(Popup().GetHeight(), 176);
        ui.Simulator().KeyPress(VK_ESCAPE);
        ASSERT_FALSE(dropDown->GetDroppedDown());
        // The size the user left is kept after the close and used at the next opening.
        EXPECT_EQ(dropDown->GetUserDropDownWidth(), 222);
        EXPECT_EQ(dropDown->GetUserDropDownHeight(), 176);

        ui.Clock().Advance(1000);
        ClickDropButton();
        EXPECT_EQ(Popup().GetWidth(), 222);
        EXPECT_EQ(Popup().GetHeight(), 176);
        ui.Simulator().KeyPress(VK_ESCAPE);

        dropDown->SetDropDownWidth(250);
        ui.Clock().Advance(1000);
        ClickDropButton();
        EXPECT_EQ(Popup().GetWidth(), 250) << "a configured width replaces the user's";
        EXPECT_EQ(Popup().GetHeight(), 176) << "the user's height stays";
        ui.Simulator().KeyPress(VK_ESCAPE);
        ui.Clock().Advance(1000);
    }

    // Left 250 x 176 by the last case, the popup's bottom-right pixel is at (249, 175); a drag
    // from there changes nothing once the popup is not sizeable.
    Popup().SetSizeable(false);
    ClickDropButton();
    const TRect before = Popup().GetBoundsRect();
    ui.Simulator().Drag(Popup(), {249, 175}, {289, 205});
    EXPECT_EQ(Popup().GetBoundsRect(), before) << "the corner does not size a popup that is not sizeable";
}

TEST_F(DropDownPopupTest, ASizeablePopupSizesFromEachEdgeWithinTheWorkAreaAndItsMinimum)
{
    HideBars();
    // One 1024 x 768 monitor whose work area ends at 740 bounds every resize below.
    monitors.SetMonitors({{Rect(0, 0, 1024, 768), Rect(0, 0, 1024, 740), true}});
    PutEditAt({100, 100});
    Popup().SetSizeable(true);
    // The popup opens 182 x 102 at (100, 120).
    struct Case {
        const char* Name;
        TPoint Press;
        TPoint By;
        TRect Expected;
    } const cases[] = {
        {"left", {1, 50}, {-30, 0}, Bounds(70, 120, 212, 102)},
        {"top", {90, 1}, {0, -30}, Bounds(100, 90, 182, 132)},
        {"right", {181, 50}, {30, 0}, Bounds(100, 120, 212, 102)},
        {"bottom", {90, 101}, {0, 30}, Bounds(100, 120, 182, 132)},
        {"top left", {1, 1}, {-30, -20}, Bounds(70, 100, 212, 122)},
        {"top right", {181, 1}, {30, -20}, Bounds(100, 100, 212, 122)},
        {"bottom left", {1, 101}, {-30, 20}, Bounds(70, 120, 212, 122)},
        {"left beyond the work area", {1, 50}, {-2000, 0}, Bounds(0, 120, 282, 102)},
        {"top beyond the work area", {90, 1}, {0, -2000}, Bounds(100, 0, 182, 222)},
        {"right beyond the work area", {181, 50}, {2000, 0}, Bounds(100, 120, 924, 102)},
        {"bottom beyond the work area", {90, 101}, {0, 2000}, Bounds(100, 120, 182, 620)},
        {"top left down to the minimum", {1, 1}, {500, 500}, Bounds(202, 172, 80, 50)},
    };
    // Left and top drags move that edge and grow the popup by the same amount, while right and
    // bottom drags grow only the size. An edge dragged past the work area stops at it. Left to 0
    // gives 182 + 100 = 282 wide, right to 1024 gives 924, top to 0 gives 102 + 120 = 222 high,
    // and bottom to 740 gives 620. The top-left drag inward stops at the 80 x 50 minimum, keeping
    // the right at 282 and the bottom at 222.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Forgets the size the last case left.
        for (const int sizePx : {1, 0}) {
            dropDown->SetDropDownWidth(sizePx);
            dropDown->SetDropDownHeight(sizePx);
        }
        dropDown->ShowDropDown();
        ASSERT_EQ(Popup().GetBoundsRect(), Bounds(100, 120, 182, 102));
        dropDown->SizingSteps = 0;
        // One step: the simulator's points are the popup's, which moves with its left and top
        // edges.
        ui.Simulator().Drag(Popup(), c.Press, {c.Press.X + c.By.X, c.Press.Y + c.By.Y}, 1);
        EXPECT_EQ(Popup().GetBoundsRect(), c.Expected);
        EXPECT_GT(dropDown->SizingSteps, 0);
        EXPECT_TRUE(dropDown->GetDroppedDown());
        dropDown->HideDropDown(true);
    }
}

// The content reaches the popup's border, so a press on its edge is where the user takes the
// popup's edge: the popup, not the content, decides.
TEST_F(DropDownPopupTest, APressOnTheContentAtThePopupsEdgeSizesThePopup)
{
    HideBars();
    monitors.SetMonitors({{Rect(0, 0, 1024, 768), Rect(0, 0, 1024, 740), true}});
    PutEditAt({100, 100});
    Popup().SetSizeable(true);
    dropDown->ShowDropDown();
    ASSERT_EQ(Popup().GetBoundsRect(), Bounds(100, 120, 182, 102));

    // The memo starts 1 pixel in; its column 178 is the popup's 179, inside the 4-pixel edge.
    ui.Simulator().Drag(*dropDown->Memo, {178, 49}, {208, 49}, 1);

    // The 30-pixel drag on the memo moved the popup's right edge: 182 + 30 = 212.
    EXPECT_EQ(Popup().GetBoundsRect(), Bounds(100, 120, 212, 102));
    EXPECT_TRUE(dropDown->GetDroppedDown());
}

TEST_F(DropDownPopupTest, EscapeWhileSizingPutsTheSizeBackAndKeepsThePopupOpen)
{
    dropDown->SetText("start");
    // The press, given on the popup's corner or the footer's grip, at At on the popup.
    struct Case {
        const char* Name;
        std::function<void()> Press;
        TPoint At;
    } const cases[] = {
        {"corner", [this] { ui.Simulator().MouseDown(Popup(), {181, 145}); }, {181, 145}},
        {"grip", [this] { ui.Simulator().MouseDown(*Popup().GetFooter(), {177, 19}); }, {178, 142}},
    };
    // For the grip, the footer point (177, 19) is the popup point (178, 142), since the footer
    // starts at (1, 123).
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Popup().SetSizeable(true);
        dropDown->SetFocus();
        ClickDropButton();
        ASSERT_TRUE(dropDown->GetDroppedDown());
        const TRect before = Popup().GetBoundsRect();
        dropDown->SetTextUnformatted("changed");
        c.Press();
        // The move sizes the popup live. Escape then restores the bounds from before the press and
        // ends the drag without closing, so later moves and the release size nothing.
        ui.Simulator().MouseMove(Popup(), {c.At.X + 40, c.At.Y + 30});
        ASSERT_EQ(Popup().GetWidth(), before.Width() + 40);

        ui.Simulator().KeyPress(VK_ESCAPE);
        EXPECT_EQ(Popup().GetBoundsRect(), before);
        EXPECT_TRUE(dropDown->GetDroppedDown()) << "Escape ended the drag, not the popup";
        EXPECT_EQ(dropDown->GetText(), "changed");
        ui.Simulator().MouseMove(Popup(), {c.At.X + 60, c.At.Y + 50});
        ui.Simulator().MouseUp(Popup(), {c.At.X + 60, c.At.Y + 50});
        EXPECT_EQ(Popup().GetBoundsRect(), before) << "the drag is over";

        // The second Escape cancels the popup and puts back start.
        ui.Simulator().KeyPress(VK_ESCAPE);
        EXPECT_FALSE(dropDown->GetDroppedDown()) << "the next Escape cancels the popup";
        EXPECT_EQ(dropDown->GetText(), "start");
        ui.Clock().Advance(1000);
    }
}

TEST_F(DropDownPopupTest, ThePopupFollowsItsDropDownToAnotherForm)
{
    ClickDropButton();
    ASSERT_TRUE(dropDown->GetDroppedDown());
    ui.Simulator().KeyPress(VK_ESCAPE);
    ui.Clock().Advance(1000);

    auto* second = new TForm(Application);
    second->SetBounds(700, 100, 400, 300);
    auto* secondEdit = new TEdit(second);
    secondEdit->SetParent(second);
    secondEdit->SetBounds(10, 200, 100, 21);
    // Reparenting moves the drop-down to the second form. The next popup is owned by that form,
    // and a click there or Escape closes it as on the first form.
    dropDown->SetParent(second);
    second->Show();
    dropDown->SetFocus();
    ClickDropButton();
    ASSERT_TRUE(dropDown->GetDroppedDown());
    EXPECT_EQ(Popup().OwnerWindow(), second);
    EXPECT_EQ(Screen->ActiveForm(), &Popup());

    ui.Simulator().Click(*secondEdit, {5, 5});
    EXPECT_FALSE(dropDown->GetDroppedDown()) << "a click on its new form closes it";
    EXPECT_EQ(Screen->ActiveForm(), second);

    ui.Clock().Advance(1000);
    dropDown->SetFocus();
    ClickDropButton();
    ASSERT_TRUE(dropDown->GetDroppedDown());
    ui.Simulator().KeyPress(VK_ESCAPE);
    EXPECT_FALSE(dropDown->GetDroppedDown()) << "and so does Escape";
    EXPECT_EQ(FocusManager::Focused(), dropDown);
}

TEST_F(DropDownPopupTest, ThePopupIsPlacedOnTheWorkAreaOfTheMonitorNearestTheEdit)
{
    HideBars();
    // The popup is 182 x 102: the memo and the border; the edit is 21 high.
    struct Case {
        const char* Name;
        std::vector<TMonitorArea> Monitors;
        TDropPosition Position;
        TPoint Edit;
        TPoint Popup;
    };
    const std::vector<TMonitorArea> two = FakeMonitorLayout::TwoMonitors();
    // A second monitor below the primary one.
    const std::vector<TMonitorArea> stacked = {{Rect(0, 0, 1920, 1080), Rect(0, 0, 1920, 1040), true},
                                               {Rect(0, 1080, 1920, 2160), Rect(0, 1080, 1920, 2120), false}};
    // Placed below, the popup's top is the edit's top + 20; placed above, its bottom is the edit's
    // top, so top = edit - 102. At 918 the popup ends at 938 + 102 = 1040 and still fits. At 919
    // it would end at 1041, so it goes above to 919 - 102 = 817. A popup running past a monitor's
    // side is pushed back: at 1850 it moves to 1738, whose right edge is 1920.
    const Case cases[] = {
        {"room below", two, dpAuto, {300, 300}, {300, 320}},
        {"bottom just fits", two, dpAuto, {300, 918}, {300, 938}},
        {"one pixel too low", two, dpAuto, {300, 919}, {300, 817}},
        {"forced down", two, dpDown, {300, 300}, {300, 320}},
        {"forced up", two, dpUp, {300, 300}, {300, 198}},
        // A forced side that cannot hold the popup gives way to the other side.
        {"forced down at the foot", two, dpDown, {300, 1000}, {300, 898}},
        {"forced up at the top", two, dpUp, {300, 50}, {300, 70}},
        {"forced up at the foot", two, dpUp, {300, 1000}, {300, 898}},
        {"right edge", two, dpAuto, {1850, 300}, {1738, 320}},
        {"left edge", two, dpAuto, {-50, 300}, {0, 320}},
        {"right edge of the second monitor", two, dpAuto, {3100, 0}, {3018, 20}},
        {"bottom of the second monitor", two, dpAuto, {2000, 650}, {2000, 548}},
        {"top of a monitor below", stacked, dpAuto, {300, 1100}, {300, 1120}},
        {"bottom of a monitor below", stacked, dpAuto, {300, 2100}, {300, 1998}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case sets the layout and direction, moves the form so the edit sits at Edit, and
        // checks the popup's origin at its fixed 182 x 102.
        monitors.SetMonitors(c.Monitors);
        dropDown->SetDropPosition(c.Position);
        PutEditAt(c.Edit);
        ASSERT_EQ(Anchor(), c.Edit);
        dropDown->ShowDropDown();
        ASSERT_TRUE(dropDown->GetDroppedDown());
        EXPECT_EQ(Popup().GetBoundsRect(), Bounds(c.Popup.X, c.Popup.Y, 182, 102));
        dropDown->HideDropDown(true);
    }
}

TEST_F(DropDownPopupTest, APopupThatFitsOnNeitherSideTakesTheSideWithMoreRoomAndIsCutToTheWorkArea)
{
    HideBars();
    // One 1024 x 768 monitor with a 28-pixel panel at its bottom; the edit is 21 high.
    monitors.SetMonitors({{Rect(0, 0, 1024, 768), Rect(0, 0, 1024, 740), true}});
    const TRect workArea = Rect(0, 0, 1024, 740);
    struct Case {
        const char* Name;
        int EditTop;
        TSize Asked;
        TRect Popup;
    };
    // The work area is 740 high; below starts at the edit's top + 20, and above ends at the edit's
    // top. At 500 a 700-high popup fits neither side: above has 500, below 740 - 520 = 220, so it
    // goes above, cut to 0..500. At 200, above has 200 and below 520, so it goes below at 220, cut
    // to 520 high. A width of 1200 is cut to 1024 and moved to x 0.
    const Case cases[] = {
        {"fits below", 100, {200, 400}, Bounds(100, 120, 200, 400)},
        {"fits above only", 600, {200, 400}, Bounds(100, 200, 200, 400)},
        {"fits neither, more room above", 500, {200, 700}, Bounds(100, 0, 200, 500)},
        {"fits neither, more room below", 200, {200, 700}, Bounds(100, 220, 200, 520)},
        {"wider than the work area", 100, {1200, 400}, Bounds(0, 120, 1024, 400)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        dropDown->SetDropDownWidth(c.Asked.cx);
        dropDown->SetDropDownHeight(c.Asked.cy);
        PutEditAt({100, c.EditTop});
        dropDown->ShowDropDown();
        ASSERT_TRUE(dropDown->GetDroppedDown());
        const TRect popup = Popup().GetBoundsRect();
        EXPECT_EQ(popup, c.Popup);
        EXPECT_TRUE(popup.Left >= workArea.Left && popup.Top >= workArea.Top && popup.Right <= workArea.Right &&
                    popup.Bottom <= workArea.Bottom)
            << "inside the work area";
        dropDown->HideDropDown(true);
        EXPECT_EQ(TSize({dropDown->GetUserDropDownWidth(), dropDown->GetUserDropDownHeight()}), c.Asked)
            << "the cut is not taken for the user's size";
    }
}

TEST_F(DropDownPopupTest, ThePopupIsNeverSmallerThan80By50)
{
    // The asked 30 x 10 is raised to the minimum, not refused.
    dropDown->SetDropDownWidth(30);
    dropDown->SetDropDownHeight(10);
    dropDown->ShowDropDown();
    EXPECT_EQ(Popup().GetWidth(), 80);
    EXPECT_EQ(Popup().GetHeight(), 50);
}

TEST_F(DropDownPopupTest, WithoutABorderTheContentFillsThePopup)
{
    HideBars();
    dropDown->SetDropDownBorderColor(clRed);
    // With border 0 the memo starts at (0, 0) and the top-left pixel is not red; with border 1 the
    // memo moves in one pixel and that pixel is the red border. The asked size adds the border on
    // each side, so the memo stays 180 x 100 both times.
    for (const int borderPx : {0, 1}) {
        SCOPED_TRACE(borderPx);
        dropDown->SetDropDownBorderWidth(borderPx);
        dropDown->SetDropDownWidth(180 + 2 * borderPx);
        dropDown->SetDropDownHeight(100 + 2 * borderPx);
        dropDown->ShowDropDown();
        ASSERT_TRUE(dropDown->GetDroppedDown());
        EXPECT_EQ(dropDown->Memo->GetBoundsRect(), Bounds(borderPx, borderPx, 180, 100));
        const QImage shot = Screenshot(Popup());
        EXPECT_EQ(shot.pixelColor(0, 0) == QColor(Qt::red), borderPx > 0);
        dropDown->HideDropDown(true);
    }
}

TEST_F(DropDownPopupTest, FooterButtonsCloseThePopupByTheirModalResult)
{
    struct Case {
        int ModalResult;
        bool Closes;
        const char* Text;
        std::vector<std::string> Log;
    } const cases[] = {
        {mrNone, false, "zzz", {"footer 0"}},
        {mrOk, true, "zzz", {"up", "footer 0"}},
        {mrCancel, true, "start", {"up cancelled", "footer 0"}},
        {mrRetry, false, "zzz", {"footer 0"}},
    };
    // The handler checks that the sender is the drop-down itself, not the footer button or the
    // popup.
    dropDown->OnDropDownFooterButtonClick = [this](TObject* Sender, int Index) {
        log.Add(Sender == dropDown ? "footer " + std::to_string(Index) : "footer from elsewhere");
    };
    // The item is configured on the drop-down; FooterButton(0) is the control built from it in the
    // open popup.
    TFooterButton& button = dropDown->GetDropDownFooter().Buttons().Add();
    button.SetCaption("Done");
    // Only mrOk and mrCancel close the popup. Ok is a plain close that keeps the text, and Cancel
    // is a cancelled close that puts back start. mrNone and mrRetry only report the click. A close
    // is logged before the footer handler runs.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ModalResult);
        log.Clear();
        button.SetModalResult(c.ModalResult);
        dropDown->SetText("start");
        dropDown->ShowDropDown();
        dropDown->SetTextUnformatted("zzz");
        ui.Simulator().Click(*FooterButton(0), {5, 5});
        EXPECT_EQ(dropDown->GetDroppedDown(), !c.Closes);
        EXPECT_EQ(dropDown->GetText(), c.Text);
        EXPECT_EQ(log.Entries(), c.Log);
        // Closes any popup a non-closing case left open, and the clock moves on, before the next
        // case opens it again.
        dropDown->HideDropDown(false);
        ui.Clock().Advance(1000);
    }
}

TEST_F(DropDownPopupTest, HeaderButtonsReportTheirIndexWithTheDropDownAsSender)
{
    dropDown->GetDropDownHeader().Buttons().Add().SetCaption("A");
    dropDown->GetDropDownHeader().Buttons().Add().SetCaption("B");
    // Header buttons report their index with the drop-down as sender, and clicking them does not
    // close the popup.
    dropDown->OnDropDownHeaderButtonClick = [this](TObject* Sender, int Index) {
        log.Add(Sender == dropDown ? "header " + std::to_string(Index) : "header from elsewhere");
    };
    dropDown->ShowDropDown();
    TVezHeader& header = *Popup().GetHeader();
    ASSERT_EQ(header.ButtonList().Count(), 2);
    for (int i = 0; i < 2; ++i)
        ui.Simulator().Click(*header.ButtonList().GetItem(i), {3, 3});
    EXPECT_THAT(log.Entries(), ElementsAre("header 0", "header 1"));
    EXPECT_TRUE(dropDown->GetDroppedDown());
}

TEST_F(DropDownPopupTest, ChangedBarSettingsRebuildTheBarsOfAnOpenPopup)
{
    dropDown->ShowDropDown();
    ASSERT_EQ(Popup().GetFooter()->ButtonList().Count(), 0);
    // Bar settings changed while the popup is open show at once in the open popup's header and
    // footer, without reopening.
    dropDown->GetDropDownFooter().Buttons().Add().SetCaption("New");
    EXPECT_EQ(Popup().GetFooter()->ButtonList().Count(), 1);
    dropDown->GetDropDownHeader().SetVisible(false);
    EXPECT_FALSE(Popup().GetHeader()->GetVisible());
}

TEST_F(DropDownPopupTest, AFooterButtonsHandlerMayChangeTheButtonsOfTheOpenPopup)
{
    dropDown->GetDropDownFooter().Buttons().Add().SetCaption("More");
    // The handler adds a footer button while the popup is open; after the pump the popup is still
    // open and shows both buttons.
    dropDown->OnDropDownFooterButtonClick = [this](TObject*, int) {
        dropDown->GetDropDownFooter().Buttons().Add().SetCaption("Another");
    };
    ClickDropButton();
    ui.Simulator().Click(*FooterButton(0), {5, 5});
    ui.Pump();
    EXPECT_TRUE(dropDown->GetDroppedDown());
    EXPECT_EQ(Popup().GetFooter()->ButtonList().Count(), 2);
}

TEST_F(DropDownPopupTest, AModalDialogFromAFooterButtonTakesTheKeysAndThePopupStaysOpen)
{
    dropDown->GetDropDownFooter().Buttons().Add().SetCaption("Pick...");
    // The dialog is a form owned by the popup; its typing and its result are queued to run when
    // idle, inside ShowModal's loop.
    auto* dialog = new TForm(&Popup());
    auto* dialogEdit = new TEdit(dialog);
    dialogEdit->SetParent(dialog);
    dialogEdit->SetBounds(5, 5, 100, 21);
    dropDown->OnDropDownFooterButtonClick = [&](TObject*, int) {
        ui.Queue().WhenIdle([&] {
            ui.Simulator().TypeText("ok");
            dialog->SetModalResult(mrOk);
        });
        log.Add(dialog->ShowModal() == mrOk ? "dialog ok" : "dialog not ok");
    };
    dropDown->SetText("start");
    ClickDropButton();
    ui.Simulator().Click(*FooterButton(0), {5, 5});

    EXPECT_EQ(dialogEdit->GetText(), "ok");
    EXPECT_THAT(log.Entries(), ElementsAre("dialog ok"));
    EXPECT_TRUE(dropDown->GetDroppedDown());
    EXPECT_TRUE(Popup().GetVisible());
    // The popup stays open through the modal dialog, and the edit's text is unchanged.
    EXPECT_EQ(dropDown->GetText(), "start");
}

TEST_F(DropDownPopupTest, TheOpenPopupWithBothBarsLooksRightInEachStyle)
{
    dropDown->GetDropDownHeader().SetCaption("Header <b>caption</b>");
    dropDown->GetDropDownFooter().SetCaption("Footer");
    dropDown->GetDropDownFooter().Buttons().Add().SetCaption("OK");
    dropDown->GetDropDownFooter().Buttons().Add().SetCaption("Cancel");
    dropDown->Memo->SetText("content");
    struct Case {
        skelda::foundation::TZORStyle Style;
        const char* File;
    } const cases[] = {
        {skelda::foundation::tsOffice2007Luna, "popup-open-tsOffice2007Luna.png"},
        {skelda::foundation::tsWindows7, "popup-open-tsWindows7.png"},
        {skelda::foundation::tsOffice2010Black, "popup-open-tsOffice2010Black.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        dropDown->SetComponentStyle(c.Style);
        dropDown->ShowDropDown();
        ASSERT_TRUE(dropDown->GetDroppedDown());
        const QImage shot = Screenshot(Popup(), c.File);
        ASSERT_FALSE(shot.isNull());
        // The left edge beside the memo: the border's colour, or the popup's face where the
        // style gives the border none.
        const TColor border = dropDown->GetDropDownBorderColor();
        // ColorToRGB gives the plain RGB value whose channels are compared with the screenshot
        // pixel.
        const TColor edge = ColorToRGB(border != clNone ? border : dropDown->GetDropDownColor());
        EXPECT_EQ(shot.pixelColor(0, 60), QColor(GetRValue(edge), GetGValue(edge), GetBValue(edge)));
        dropDown->HideDropDown(false);
    }
}

}  // namespace
