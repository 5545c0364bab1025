/*
 * Tests the calculator dropdown's popup keypad through CalculatorFixture: the ways it opens, how
 * accepting and cancelling closes treat the display and any pending operation, keys typed versus
 * clicked, memory kept across reopenings, and the keypad's colours per component style. Most tests
 * are table-driven. Each case runs under SCOPED_TRACE, so a failure names its case. Before the
 * next case, each case either calls Renew or ends with Escape followed by Later.
 */
#include "dropdowns/base/TDropDownForm.h"
#include "dropdowns/base/TVezButtonAppearance.h"
#include "dropdowns/calculator/TButtonAppearance.h"
#include "dropdowns/calculator/TCustomButtonPanel.h"
#include "dropdowns/calculator/TVezCalculatorDropdown.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/testing/Screenshot.h"
#include "tests/dropdowns/calculator/CalculatorFixture.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

using namespace plat;
using namespace plat::testing;
using namespace skelda::dropdowns;
using skelda::dropdowns::testing::CalculatorFixture;
using skelda::foundation::TZORStyle;

namespace {

class CalculatorPopupTest : public CalculatorFixture {
protected:
    // Dereferences the form pointer as returned, so it is only called once the popup has been
    // opened.
    TDropDownForm& Popup() const { return *calc->GetDropDownForm(); }
    // Clicks the labels in the order given, so {"2", "+", "3"} enters the same chain that three
    // separate clicks would.
    void ClickKeys(std::initializer_list<const char*> Keys)
    {
        for (const char* key : Keys)
            ClickKey(key);
    }
};

TEST_F(CalculatorPopupTest, TheDropButtonAndTheKeysOpenAKeypad230PixelsWideThatStartsANewNumber)
{
    struct Case {
        const char* How;
        std::function<void()> Open;
    } const cases[] = {
        {"drop button", [this] { OpenByMouse(); }},
        {"F4", [this] { OpenByKeyboard(); }},
        {"Alt+Down", [this] { Press(VK_DOWN, {ssAlt}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.How);
        // The edit already holds 12.5, so "7.00" after clicking 7 shows that the first key starts
        // a new number rather than appending to the old one.
        calc->SetText("12.5");
        c.Open();
        ASSERT_TRUE(Open());
        EXPECT_EQ(Popup().GetWidth(), 230);
        EXPECT_EQ(Keypad().GetParent(), &Popup());
        EXPECT_TRUE(Keypad().GetVisible());
        EXPECT_EQ(Keypad().GetHeight(), 150);
        ClickKey("7");
        EXPECT_EQ(Display(), "7.00");
        Press(VK_ESCAPE);
        EXPECT_FALSE(Open());
        // Runs after Escape so the next opening way begins with the popup closed.
        Later();
    }
}

TEST_F(CalculatorPopupTest, EveryAcceptingWayOfClosingKeepsTheDisplayAndWhatIsPendingEnterSettlesIt)
{
    struct Case {
        const char* How;
        std::function<void()> Close;
        const char* Display;
    } const cases[] = {
        {"Enter", [this] { Press(VK_RETURN); }, "5.00"},
        {"a click elsewhere", [this] { ui.Simulator().Click(*other, {5, 5}); }, "3.00"},
        {"Tab", [this] { Press(VK_TAB); }, "3.00"},
        {"F4", [this] { Press(VK_F4); }, "3.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.How);
        // Each case starts from a fresh calculator, so no chain or display carries over from the
        // case before.
        Renew();
        OpenByKeyboard();
        ClickKeys({"2", "+", "3"});
        c.Close();
        EXPECT_FALSE(Open());
        EXPECT_EQ(Display(), c.Display);
        // The pending addition outlives the popup.
        calc->SetFocus();
        Type("=");
        EXPECT_EQ(Display(), "5.00");
    }
}

TEST_F(CalculatorPopupTest, EscapePutsBackTheDisplayAndWhatWasPendingAtTheOpening)
{
    struct Case {
        const char* Before;
        const char* InPopup;
        const char* Display;
        // What "=" then shows: what was pending at the opening, and only that, is settled.
        const char* Settled;
    } const cases[] = {
        {"1 2", "1 2", "12.00", "12.00"},
        {"1 2", "3", "12.00", "12.00"},
        {"1 2", "3 4 + 5", "12.00", "12.00"},
        {"1 2", "Back Back", "12.00", "12.00"},
        {"5 +", "7", "5.00", "10.00"},
        {"5 + 7", "=", "7.00", "12.00"},
        {"1 / 0 =", "4", "Error", "Error"},
    };
    // Each case runs four times: typed or clicked, each with the editor on and off.
    for (const Case& c : cases) {
        for (const bool typed : {false, true}) {
            for (const bool editor : {true, false}) {
                SCOPED_TRACE(std::string(c.Before) + " | " + c.InPopup + (typed ? " typed" : " clicked") +
                             (editor ? "" : " editor off"));
                Renew();
                calc->SetEditorEnabled(editor);
                // Before is split on whitespace and typed into the closed edit, so the pending
                // state at the opening is known.
                std::istringstream before(c.Before);
                for (std::string key; before >> key;)
                    Type(key);
                ASSERT_FALSE(Open());
                OpenByKeyboard();
                ASSERT_TRUE(Open());
                std::istringstream inPopup(c.InPopup);
                for (std::string key; inPopup >> key;) {
                    // Clicked keys pass each token, including "Back", to ClickKey. Typed keys map
                    // "Back" to Backspace and Type the rest.
                    if (!typed)
                        ClickKey(key);
                    else if (key == "Back")
                        Press(VK_BACK);
                    else
                        Type(key);
                }
                Press(VK_ESCAPE);
                EXPECT_FALSE(Open());
                EXPECT_EQ(Display(), c.Display);
                Type("=");
                // Example "5 +" then "7": Escape brings back 5.00 with "5 +" pending, so "=" gives
                // 10.00. For "5 + 7" then "=", the opening showed 7.00 with 5 + pending, so Escape
                // shows 7.00 and "=" gives 12.00.
                EXPECT_EQ(Display(), c.Settled);
                Later();
            }
        }
    }
}

TEST_F(CalculatorPopupTest, OnKeyPressHearsTheEntryKeysTypedIntoTheOpenPopupAsThoseTypedIntoTheEdit)
{
    // An application that keeps the field free of decimals refuses the separator in OnKeyPress.
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "typed into the open popup" : "typed into the edit");
        Renew();
        // Zeroing Key drops the separator, so typing "12.5" enters 125 whether the edit or the
        // open popup receives the keys.
        calc->OnKeyPress = [](TObject*, char32_t& Key) {
            if (Key == U'.')
                Key = 0;
        };
        if (open)
            OpenByKeyboard();
        Type("12.5");
        EXPECT_EQ(Display(), "125.00");
        Press(VK_ESCAPE);
        Later();
    }
}

TEST_F(CalculatorPopupTest, AccumulatorAndMemorySurviveReopening)
{
    OpenByKeyboard();
    ClickKeys({"4", "MS", "*"});
    // Tab closes the popup accepting, so 4 stays in memory and "4 *" stays pending; MR then =
    // gives 4 * 4 = 16.00.
    Press(VK_TAB);
    Later();
    OpenByMouse();
    ClickKeys({"MR", "="});
    EXPECT_EQ(Display(), "16.00");
    // A cancel puts back the display and the chain, not the memory the user stored.
    ClickKeys({"5", "MS"});
    // Escape cancels after 5 was stored, yet MR later shows 5.00: the memory store is not undone.
    Press(VK_ESCAPE);
    Later();
    OpenByMouse();
    ClickKey("MR");
    EXPECT_EQ(Display(), "5.00");
}

TEST_F(CalculatorPopupTest, BackspaceInThePopupIsTheBackKey)
{
    OpenByKeyboard();
    ClickKeys({"1", "2", ".", "5"});
    // Backspace removes the last digit of 12.5, leaving 12.00. Clicking 7 then refills that first
    // decimal place, giving 12.70.
    Press(VK_BACK);
    EXPECT_EQ(Display(), "12.00");
    ClickKey("7");
    EXPECT_EQ(Display(), "12.70") << "the next digit goes where the last one was taken";

    ClickKeys({"+", "3"});
    Press(VK_BACK);
    EXPECT_EQ(Display(), "0.00") << "the second operand's digit too";
    // Back cleared the 3, so 4 becomes the second operand: 12.70 + 4 = 16.70.
    ClickKeys({"4", "="});
    EXPECT_EQ(Display(), "16.70");
}

TEST_F(CalculatorPopupTest, EachStyleGivesTheKeypadItsColoursAndHalo)
{
    struct Case {
        TZORStyle Style;
        const char* Name;
        bool Office2010;
    } const cases[] = {
        {skelda::foundation::tsOffice2007Luna, "tsOffice2007Luna", false},
        {skelda::foundation::tsWindows7, "tsWindows7", false},
        {skelda::foundation::tsOffice2010Black, "tsOffice2010Black", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        calc->SetComponentStyle(c.Style);
        const TVezButtonAppearance& button = calc->GetButtonAppearance();
        TButtonAppearance& keys = calc->CalcButtonAppearance();
        EXPECT_EQ(keys.GetColorHot(), button.GetColorHot());
        EXPECT_EQ(keys.GetColorDown(), button.GetColorDown());
        // The halo colours depend on the style: Office 2010 takes the button's hot colour for
        // both. The other styles take ColorDownTo when hot and a fixed colour when pressed.
        EXPECT_EQ(keys.GetGlowColorHot(), c.Office2010 ? button.GetColorHot() : button.GetColorDownTo());
        EXPECT_EQ(keys.GetGlowColorDown(), c.Office2010 ? button.GetColorHot() : 0xD5C244);

        Screenshot(*calc, std::string("calculator-closed-") + c.Name + ".png");
        OpenByKeyboard();
        ASSERT_TRUE(Open());
        // The open keypad holds its own appearance, copied from the calculator's when the popup
        // opens.
        EXPECT_EQ(Keypad().ButtonAppearance().GetGlowColorHot(), keys.GetGlowColorHot()) << "copied at opening";
        const int hot = KeyIndex("7");
        const int pressed = KeyIndex("8");
        // Hovering over 7 and pressing on 8 puts a hot key, a pressed key and the plain key 4 in
        // one screenshot.
        ui.Simulator().MouseMove(Keypad(), KeyCentre(hot));
        ui.Simulator().MouseDown(Keypad(), KeyCentre(pressed));
        const QImage shot = Screenshot(Popup(), std::string("calculator-open-") + c.Name + ".png");
        ASSERT_FALSE(shot.isNull());
        // The halo tints the gaps beside the hot and above the pressed key; a plain key has none.
        const TPoint origin = Keypad().ClientOrigin();
        const TPoint popupOrigin = Popup().ClientOrigin();
        // The screenshot is of the popup, so keypad client coordinates are shifted by the offset
        // between the keypad's and the popup's client origins.
        const auto pixel = [&](int X, int Y) {
            return shot.pixelColor(X + origin.X - popupOrigin.X, Y + origin.Y - popupOrigin.Y);
        };
        const TRect hotRect = Keypad().GetButtonRect(hot);
        const TRect pressedRect = Keypad().GetButtonRect(pressed);
        const TRect plainRect = Keypad().GetButtonRect(KeyIndex("4"));
        // The expected gap colour is the drop-down colour resolved to RGB and split into channels
        // for comparison with QColor pixels.
        const TColor face = ColorToRGB(calc->GetDropDownColor());
        const QColor background(GetRValue(face), GetGValue(face), GetBValue(face));
        // Probes two pixels outside each key: left of the hot key's middle, above the pressed key,
        // and left of the plain key.
        EXPECT_NE(pixel(hotRect.Left - 2, (hotRect.Top + hotRect.Bottom) / 2), background);
        EXPECT_NE(pixel((pressedRect.Left + pressedRect.Right) / 2, pressedRect.Top - 2), background);
        EXPECT_EQ(pixel(plainRect.Left - 2, (plainRect.Top + plainRect.Bottom) / 2), background);

        // The release lands at (2, 2), away from key 8, so the press must not enter a digit.
        ui.Simulator().MouseUp(Keypad(), {2, 2});
        EXPECT_EQ(Display(), "0.00") << "released away from the key, the press clicks nothing";
        Press(VK_ESCAPE);
        Later();
    }
}

}  // namespace
