/*
 * Tests of how the drop-down edit handles keys, mouse presses and the wheel on its own text.
 * DropDownEditFixture supplies dropDown, form, log and ui, plus the helpers Prepare, Press, Type,
 * Caret and Raw. Here Prepare sets an edit type, a value, a prefix and a suffix, and Raw reads the
 * whole shown text including both. The cases check that the caret and selection stay out of the
 * prefix and suffix, which keys open, close or cancel the popup, and that wheel messages reach a
 * kind's WheelDown and WheelUp overrides.
 */
#include "dropdowns/base/TDropDownForm.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/standard/TEdit.h"
#include "tests/dropdowns/base/DropDownEditFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace plat;
using namespace skelda::dropdowns;
using ::testing::ElementsAre;

namespace {

// Counts the wheel notches it is told of.
class TWheelDropDown : public TVezCustomDropDown {
public:
    using TVezCustomDropDown::TVezCustomDropDown;
    // Counts one per call, whatever the delta's size: a -240 message still counts once.
    int Downs = 0;
    int Ups = 0;

protected:
    void WheelDown() override { ++Downs; }
    void WheelUp() override { ++Ups; }
};

class DropDownKeysTest : public skelda::dropdowns::testing::DropDownEditFixture {
protected:
    // Every close of the popup is logged together with whether it was cancelled, so tests can
    // check how many closes happened and in what order.
    DropDownKeysTest()
    {
        dropDown->OnDropUp = [this](TObject*, bool Cancelled) { log.Add(Cancelled ? "up cancelled" : "up"); };
    }
};

TEST_F(DropDownKeysTest, TheCaretStaysBetweenPrefixAndSuffix)
{
    // The value shows as $12.50 EUR, and caret positions count in that whole text. The value
    // therefore runs from 1, after the one-character prefix, to 6, before the suffix.
    Prepare(etString, "12.50", "$", " EUR");
    EXPECT_EQ(dropDown->GetText(), "12.50");
    struct Case {
        unsigned Key;
        TShiftState Shift;
        int StartCaret;
        int Caret;
        int Selected;
    };
    // Each row sets the caret, presses one key and checks the caret and selection length. Home
    // goes to 1, not 0, and End to 6, not 10. Right at 6 and Left at 1 stay put. Shift+Home from 4
    // ends at 1 with 5 selected, and Shift+End from 2 keeps 2 and selects 4, up to the suffix.
    // Delete at 6 removes nothing.
    const Case cases[] = {
        {VK_HOME, {}, 4, 1, 0},       {VK_END, {}, 2, 6, 0},        {VK_RIGHT, {}, 6, 6, 0},
        {VK_LEFT, {}, 1, 1, 0},       {VK_HOME, {ssShift}, 4, 1, 5}, {VK_END, {ssShift}, 2, 2, 4},
        {VK_DELETE, {}, 6, 6, 0},
    };
    for (const Case& c : cases) {
        dropDown->SetSelStart(c.StartCaret);
        Press(c.Key, c.Shift);
        EXPECT_EQ(Caret(), c.Caret) << c.Key;
        EXPECT_EQ(dropDown->GetSelLength(), c.Selected) << c.Key;
        // Raw stays the same after every key, so no key moves or removes a prefix or suffix
        // character.
        EXPECT_EQ(Raw(), "$12.50 EUR") << c.Key;
    }

    // A click behind the suffix puts the caret at the end of the value; one in the prefix
    // selects the value.
    ui.Simulator().Click(*dropDown, {190, 10});
    // Position 6 is the end of the value, just before the suffix.
    EXPECT_EQ(Caret(), 6);
    // The clock moves on so the second click is not joined with the first into a double click.
    ui.Clock().Advance(1000);
    ui.Simulator().Click(*dropDown, {1, 10});
    EXPECT_EQ(Caret(), 1);
    // Start 1 with length 5 is exactly the value 12.50.
    EXPECT_EQ(dropDown->GetSelLength(), 5);
}

TEST_F(DropDownKeysTest, FocusSelectsTheValueAloneAndAPressInsideTheSelectionKeepsIt)
{
    Prepare(etString, "abcdef", "<", ">");
    auto* other = new TEdit(form);
    other->SetParent(form);
    other->SetBounds(20, 100, 80, 21);
    other->SetFocus();
    dropDown->SetFocus();
    // Focus coming from another control selects the six value characters from position 1, leaving
    // < and > out.
    EXPECT_EQ(Caret(), 1);
    EXPECT_EQ(dropDown->GetSelLength(), 6);

    // The press leaves the selection as it is (a drag may start there); the release puts the
    // caret where it went up.
    ui.Simulator().MouseDown(*dropDown, {30, 10});
    EXPECT_EQ(dropDown->GetSelLength(), 6);
    ui.Simulator().MouseUp(*dropDown, {30, 10});
    EXPECT_EQ(dropDown->GetSelLength(), 0);
    // The release point lies inside the value, so the caret falls strictly between the end of the
    // prefix and the start of the suffix.
    EXPECT_GT(Caret(), 1);
    EXPECT_LT(Caret(), 7);
}

TEST_F(DropDownKeysTest, AltArrowsAndF4OpenAndCloseTheEscapeCancels)
{
    // While the popup is open its keys reach the edit; the text changes as typing would.
    dropDown->SetText("kept");
    Press(VK_DOWN, {ssAlt});
    ASSERT_TRUE(dropDown->GetDroppedDown());
    // SetTextUnformatted changes the shown text as typing would, without changing the value
    // SetText stored.
    dropDown->SetTextUnformatted("typed");
    Press(VK_UP, {ssAlt});
    EXPECT_FALSE(dropDown->GetDroppedDown());
    EXPECT_EQ(dropDown->GetText(), "typed") << "Alt+Up keeps the text";

    Press(VK_F4);
    ASSERT_TRUE(dropDown->GetDroppedDown());
    Press(VK_F4);
    EXPECT_FALSE(dropDown->GetDroppedDown());

    dropDown->SetText("written");
    Press(VK_DOWN, {ssAlt});
    ASSERT_TRUE(dropDown->GetDroppedDown());
    dropDown->SetTextUnformatted("changed");
    // Escape cancels: the text returns to the value last written with SetText, and the close is
    // logged as cancelled.
    Press(VK_ESCAPE);
    EXPECT_FALSE(dropDown->GetDroppedDown());
    EXPECT_EQ(dropDown->GetText(), "written") << "Escape puts back the value written through SetText";
    // The Alt+Up close and the F4 close are both plain closes; only the Escape close is cancelled.
    EXPECT_THAT(log.Entries(), ElementsAre("up", "up", "up cancelled"));
}

TEST_F(DropDownKeysTest, ASelectorOpensOnClickAndTakesNoTyping)
{
    dropDown->SetText("pick");
    // With the editor disabled the drop-down acts as a selector, so neither typed characters nor
    // Delete change its text.
    dropDown->SetEditorEnabled(false);
    Type("abc");
    EXPECT_EQ(dropDown->GetText(), "pick");
    Press(VK_DELETE);
    EXPECT_EQ(dropDown->GetText(), "pick");

    ui.Simulator().Click(*dropDown, {20, 10});
    EXPECT_TRUE(dropDown->GetDroppedDown());
    // Enter closes the popup that the click opened, as a plain, uncancelled close.
    Press(VK_RETURN);
    EXPECT_FALSE(dropDown->GetDroppedDown());
    EXPECT_THAT(log.Entries(), ElementsAre("up"));

    // Read-only, the keys leave the popup alone.
    dropDown->SetReadOnly(true);
    // While read-only, F4 no longer opens the popup.
    Press(VK_F4);
    EXPECT_FALSE(dropDown->GetDroppedDown());
}

TEST_F(DropDownKeysTest, EnterIsNeverTypedAndReturnIsTabMovesOn)
{
    std::vector<char32_t> pressed;
    // The handler is set before Prepare, so it records every key the edit passes to OnKeyPress.
    dropDown->OnKeyPress = [&](TObject*, char32_t& Key) { pressed.push_back(Key); };
    Prepare(etString, "ab");
    Press(VK_RETURN);
    EXPECT_EQ(dropDown->GetText(), "ab");
    EXPECT_THAT(pressed, ElementsAre(U'\r')) << "OnKeyPress still hears Enter";
    // Ctrl+Enter adds nothing to the text either.
    Press(VK_RETURN, {ssCtrl});
    EXPECT_EQ(dropDown->GetText(), "ab");

    auto* next = new TEdit(form);
    next->SetParent(form);
    next->SetBounds(20, 100, 80, 21);
    // With ReturnIsTab set, Enter moves the focus to the next control; Pump runs pending messages
    // before the focus is checked.
    dropDown->SetReturnIsTab(true);
    Press(VK_RETURN);
    ui.Pump();
    EXPECT_TRUE(next->Focused());
}

TEST_F(DropDownKeysTest, EscapeWithCanUndoSelectsTheValueAndForgetsTheChange)
{
    Prepare(etString, "abc", "<", ">");
    // Typing one character marks the edit modified. Escape then clears the flag and selects 4
    // characters from position 1, just after the < prefix.
    Type("d");
    ASSERT_TRUE(dropDown->GetIsModified());
    Press(VK_ESCAPE);
    EXPECT_FALSE(dropDown->GetIsModified());
    EXPECT_EQ(Caret(), 1);
    EXPECT_EQ(dropDown->GetSelLength(), 4);
}

TEST_F(DropDownKeysTest, TheWheelReachesTheKindAfterTheEditsOwnEvents)
{
    // A second drop-down whose kind counts the wheel calls. Its OnMouseWheel handler logs once for
    // each of the three messages and the kind's counters still move, so the edit's own event does
    // not stop the kind from hearing the wheel.
    auto* wheel = CreateDropDown<TWheelDropDown>(form);
    wheel->SetParent(form);
    wheel->SetBounds(20, 120, 200, 21);
    wheel->OnMouseWheel = [this](TObject*, TShiftState, int, TPoint, bool&) { log.Add("wheel"); };
    wheel->SetFocus();
    // Negative deltas scroll down and positive ones up; the -240 message is still a single
    // WheelDown call.
    ui.Simulator().Wheel(*wheel, {10, 10}, -120);
    ui.Simulator().Wheel(*wheel, {10, 10}, -240);
    ui.Simulator().Wheel(*wheel, {10, 10}, 120);
    EXPECT_EQ(wheel->Downs, 2);
    EXPECT_EQ(wheel->Ups, 1);
    EXPECT_EQ(log.Entries().size(), 3u);
}

}  // namespace
