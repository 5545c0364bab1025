#include "dropdowns/calculator/TVezCalculatorDropdown.h"
#include "platform/system/Conversions.h"
#include "tests/dropdowns/base/TypeKeys.h"
#include "tests/dropdowns/calculator/CalculatorFixture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace plat;
using namespace skelda::dropdowns;
using skelda::dropdowns::testing::CalculatorFixture;

namespace {

std::vector<std::string> Tokens(const std::string& Keys)
{
    std::istringstream in(Keys);
    std::vector<std::string> tokens;
    for (std::string token; in >> token;)
        tokens.push_back(token == "blank" ? "" : token);
    return tokens;
}

// Whether every key has a key of the keyboard: a character, or Backspace for Back.
bool Typeable(const std::string& Keys)
{
    for (const std::string& token : Tokens(Keys)) {
        const bool character = token.size() == 1 && std::string("0123456789+-*/%=.C").find(token) != std::string::npos;
        if (!character && token != "Back")
            return false;
    }
    return true;
}

struct KeyCase {
    const char* Keys;
    const char* Display;
    // What the display shows first, written as a cell writes it (unformatted); none for "0.00".
    const char* Start = nullptr;
    int Precision = 2;
    // What the closed edit leaves where its Backspace differs from the Back key; none when alike.
    const char* Edited = nullptr;
};

// Clicked on a fresh calculator's keypad; where every key has a key of the keyboard, typed as
// well, into the open popup and into the closed edit. Typing edits the display as text, which
// shows the number as typed until it is formatted, so typed runs compare numbers. In the open
// popup Backspace is the Back key; in the closed edit it deletes text at the caret as in any
// edit, which right after an operation key or "=" is not what the Back key takes back.
const KeyCase KeyCases[] = {
    {"1 2", "12.00"},
    {"1 2 . 5", "12.50"},
    {"2 + . 5 =", "2.50"},
    {"2 + 3 * 4 =", "20.00"},
    {"7 - 9 / 4 =", "-0.50"},
    // The first digit after an operator starts the second number also where the first one
    // filled every decimal of the display.
    {"2 . 2 5 * 4 =", "9.00"},
    {"1 9 . 9 9 * 3 =", "59.97"},
    {"1 . 5 * 3 = 2 + 1 =", "3.00"},
    {"2 . 2 5 Back 7 * 4 =", "9.08"},
    // Decimals past the precision are refused, whether clicked or typed; so is the point where
    // the precision allows no decimals. A negative precision shows every digit entered.
    {"1 . 2 3 4", "1.23"},
    {"1 . 2 3 5 * 2 =", "2.46"},
    {"1 . 2 3 4 5 + 1 =", "2.234", nullptr, 3},
    {"1 . 5 + 1 =", "16", nullptr, 0},
    {"1 2 3 4 5 6 7", "1234567", nullptr, -1},
    {"1 . 2 3 4 5 6 7 8 9", "1.23456789", nullptr, -1},
    // A number the calculator works out is no entry: the next digit starts a new one.
    {"2 0 0 + 1 0 % 5 =", "205.00"},
    {"4 MS C 1 + MR 5 =", "6.00"},
    {"9 sqrt 7 =", "7.00"},
    {"1 / 0 =", "Error"},
    {"1 / 0 = 5", "5.00"},
    {"1 / 0 = . 5", "0.5", nullptr, -1},
    {"2 + 3 = =", "5.00"},
    {"2 0 0 + 1 0 %", "20.00"},
    {"2 0 0 + 1 0 % =", "220.00"},
    {"9 +/- sqrt", "Error"},
    {"0 1/x", "Error"},
    {"4 1/x", "0.25"},
    // Back takes the last digit of the entry, also of the second operand, and the next digit
    // extends what is left; right after an operation key there is no entry to take from.
    {"1 2 Back", "1.00"},
    {"1 . 5 Back 7", "1.70"},
    {"1 2 Back Back Back 4", "4.00"},
    {"2 + 1 Back", "0.00"},
    {"5 + 3 Back 4 =", "9.00"},
    {"5 + 1 2 Back Back Back 4 =", "9.00"},
    {"5 + 3 Back =", "5.00"},
    {"5 + 2 . 5 Back 7 =", "7.70"},
    {"5 + Back 3 =", "8.00"},
    {"5 + Back =", "10.00", nullptr, 2, "5"},
    {"3 4 Back 5 =", "35.00"},
    {"1 . 5 Back 7 =", "1.70"},
    {"1 2 + 3 4 Back 5 =", "47.00"},
    {"1 2 + 3 = Back", "1.00", nullptr, 2, "15"},
    {"1 2 + 3 = Back + 2 =", "3.00", nullptr, 2, "17"},
    {"1 / 8 0 0 0 0 0 = Back", "1.25E-6", nullptr, -1},
    // A recalled number is no entry: the point starts a new number.
    {"1 / 8 0 0 0 0 0 = MS 5 MR .", "0.", nullptr, -1},
    {"1 . 5 C 7", "7.00"},
    // CE and the blank key start a new number with its integer part.
    {"1 . 5 CE 7", "7.00"},
    {"1 . 5 blank 7", "7.00"},
    // A second point while decimals are typed is no key.
    {"1 . 5 . 3", "1.53"},
    // Digits keep the display's sign.
    {"5 +/- 2", "-52.00"},
    {"5 +/- . 2", "-5.20"},
    {"2 . 2 5 +/- * 4 =", "-9.00"},
    {"1 / 8 0 0 0 0 0 = +/-", "-1.25E-6", nullptr, -1},
    {"1 2 . 5 MS MC MR", "0.00"},
    {"1 2 . 5 MS M+ M+ MR", "37.50"},
    // The accumulator is cleared by an overflow instead of showing what no double holds.
    {"9 9 MS * MR = MS * MR = MS * MR = MS * MR = MS * MR = MS * MR = MS * MR = MS * MR =", "0.00"},
    // A display that is no number reads as 0, and nothing raises.
    {"+ 5 =", "5.00", "-"},
    {"=", "0.00", "n/a"},
    {"%", "0.00", "n/a"},
    {"MS MR", "0.00", "n/a"},
    {"M+ MR", "0.00", "n/a"},
    {"+ 4 =", "4", "abc", 0},
    {"* 3 =", "0", "abc", -1},
};

class CalculatorKeysTest : public CalculatorFixture {
protected:
    // The keys one after another without a pause, as the user types them; Back is Backspace.
    void TypeKeys(const std::string& Keys)
    {
        std::string typed;
        for (const std::string& token : Tokens(Keys))
            typed += token == "Back" ? "\b" : token;
        skelda::dropdowns::testing::TypeKeys(ui.Simulator(), typed);
    }
    void ExpectNumber(const std::string& Expected, const char* How)
    {
        SCOPED_TRACE(How);
        if (Expected == "Error") {
            EXPECT_EQ(Display(), "Error");
            return;
        }
        const double expected = StrToFloat(Expected);
        EXPECT_NEAR(static_cast<double>(calc->GetValue()), expected, 1e-9) << "display " << Display();
    }
};

TEST_F(CalculatorKeysTest, KeySequencesComputeLikeADeskCalculatorByClicksAndByTyping)
{
    for (const KeyCase& c : KeyCases) {
        SCOPED_TRACE(std::string(c.Start ? c.Start : "") + " | " + c.Keys);
        const auto start = [&](bool Opened) {
            Renew();
            calc->SetPrecision(c.Precision);
            if (Opened)
                OpenByKeyboard();
            if (c.Start)
                calc->SetTextUnformatted(c.Start);
        };
        start(true);
        ASSERT_TRUE(Open());
        for (const std::string& key : Tokens(c.Keys))
            ClickKey(key);
        EXPECT_EQ(Display(), c.Display) << "clicked";

        if (!Typeable(c.Keys))
            continue;
        start(true);
        TypeKeys(c.Keys);
        EXPECT_TRUE(Open());
        ExpectNumber(c.Display, "typed into the popup");

        start(false);
        TypeKeys(c.Keys);
        EXPECT_FALSE(Open());
        ExpectNumber(c.Edited ? c.Edited : c.Display, "typed into the edit");
    }
}

// The keyboard's key of a calculator key, US layout.
struct TKeyOfChar {
    const char* Name;
    unsigned Key;
    bool Shifted;
};

const TKeyOfChar& KeyOf(const std::string& Name)
{
    static const TKeyOfChar keys[] = {
        {"7", '7', false},          {".", VK_OEM_PERIOD, false}, {"+", VK_OEM_PLUS, true},  {"-", VK_OEM_MINUS, false},
        {"=", VK_OEM_PLUS, false},  {"%", '5', true},            {"C", 'C', true},          {"Enter", VK_RETURN, false},
        {"Back", VK_BACK, false},
    };
    for (const TKeyOfChar& key : keys)
        if (Name == key.Name)
            return key;
    throw std::invalid_argument("no key " + Name);
}

TEST_F(CalculatorKeysTest, AChangeHandlerThatFreesTheCalculatorEndsTheKeyThere)
{
    enum TWay { wClicked, wTypedIntoPopup, wTypedIntoEdit };
    // Each key changes the display after the keys before it, and the edit's OnChange frees the
    // calculator as an owner may; the sanitizer build sees any touch of it afterwards.
    const struct {
        const char* Before;
        const char* Key;
        std::vector<TWay> Ways;
    } cases[] = {
        {"1 2", "7", {wClicked, wTypedIntoPopup, wTypedIntoEdit}},
        {"1 2 +", "7", {wClicked, wTypedIntoPopup, wTypedIntoEdit}},
        {"1 2 +", ".", {wClicked, wTypedIntoPopup, wTypedIntoEdit}},
        {"1 + 3", "+", {wClicked, wTypedIntoPopup, wTypedIntoEdit}},
        {"1 + 3", "-", {wClicked, wTypedIntoPopup, wTypedIntoEdit}},
        {"1 + 3", "=", {wClicked, wTypedIntoPopup, wTypedIntoEdit}},
        {"1 + 3", "%", {wClicked, wTypedIntoPopup, wTypedIntoEdit}},
        {"1 + 3", "Enter", {wTypedIntoPopup, wTypedIntoEdit}},
        {"1 2", "C", {wClicked, wTypedIntoPopup, wTypedIntoEdit}},
        {"1 2", "Back", {wClicked, wTypedIntoPopup, wTypedIntoEdit}},
        {"7", "Back", {wTypedIntoEdit}},
        {"1 2", "+/-", {wClicked}},
        {"1 2 MS C", "MR", {wClicked}},
        {"1 6", "sqrt", {wClicked}},
        {"4", "1/x", {wClicked}},
    };
    for (const auto& c : cases) {
        for (const TWay way : c.Ways) {
            SCOPED_TRACE(std::string(c.Before) + " | " + c.Key + " way " + std::to_string(way));
            Renew();
            if (way != wTypedIntoEdit)
                OpenByKeyboard();
            const bool clicked = way == wClicked;
            for (const std::string& key : Tokens(c.Before))
                clicked ? ClickKey(key) : TypeKeys(key);
            calc->OnChange = [this](TObject*) { delete std::exchange(calc, nullptr); };
            if (clicked) {
                ClickKey(c.Key);
            } else {
                // The key goes down only: the control it would come up on is gone.
                const TKeyOfChar& key = KeyOf(c.Key);
                ui.Simulator().KeyDown(key.Key, key.Shifted ? TShiftState{ssShift} : TShiftState{});
            }
            EXPECT_EQ(calc, nullptr);
            Later();
        }
    }
}

TEST_F(CalculatorKeysTest, TheGridsKeyPressAndCalcResultDriveTheCalculatorWithThePopupClosed)
{
    for (const char32_t key : {U'C', U'2', U'+', U'3', U'*', U'4'}) {
        char32_t k = key;
        calc->KeyPress(k);
    }
    calc->CalcResult();
    EXPECT_EQ(Display(), "20.00");

    char32_t letter = U'x';
    calc->KeyPress(letter);
    EXPECT_EQ(letter, 0U) << "only digits, the separator, Backspace and minus go on";

    calc->SetTextUnformatted("n/a");
    calc->CalcResult();
    EXPECT_EQ(Display(), "0.00") << "a cell text that is no number reads as 0";
}

TEST_F(CalculatorKeysTest, ADigitTypedWhileANewNumberIsDueReplacesTheDisplayWithTheCaretAfterIt)
{
    Type("2+");
    ASSERT_EQ(Display(), "2.00");
    Type("7");
    EXPECT_EQ(Display(), "7.00");
    EXPECT_EQ(calc->GetSelStart(), 1);
    EXPECT_EQ(calc->GetSelLength(), 0);
    Type("5=");
    EXPECT_EQ(Display(), "77.00");
}

TEST_F(CalculatorKeysTest, ADigitTypedIntoAZeroDisplayStartsTheNumberUnlessItOvertypesDecimals)
{
    struct Case {
        int Caret;
        const char* Typed;
        const char* Display;
    } const cases[] = {
        {0, "2", "2.00"},
        {1, "2", "2.00"},
        {2, "5", "0.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Caret);
        calc->SetText("0");
        calc->SetSelStart(c.Caret);
        calc->SetSelLength(0);
        Type(c.Typed);
        EXPECT_EQ(Display(), c.Display);
    }
}

TEST_F(CalculatorKeysTest, WhatIsTypedInFrontOfTheMinusGoesBehindIt)
{
    struct Case {
        int Precision;
        const char* Typed;
        const char* Display;
    } const cases[] = {
        {0, "3", "-37"},
        {-1, ".", "-.7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        calc->SetPrecision(c.Precision);
        calc->SetText("-7");
        calc->SetSelStart(0);
        calc->SetSelLength(0);
        Type(c.Typed);
        EXPECT_EQ(Display(), c.Display);
    }
}

TEST_F(CalculatorKeysTest, ASeparatorTypedIntoAnExponentIsRefused)
{
    calc->SetPrecision(-1);
    calc->SetText("7E37");
    calc->SetSelStart(2);
    calc->SetSelLength(0);
    Type(".");
    EXPECT_EQ(Display(), "7E37");
    calc->SetSelStart(1);
    Type(".");
    EXPECT_EQ(Display(), "7.E37") << "in the mantissa it has its place";
}

TEST_F(CalculatorKeysTest, DigitsBeyondADoublesRangeAreTypedOnNotReplaced)
{
    calc->SetPrecision(-1);
    const std::string digits(320, '9');
    calc->SetText(digits);
    calc->SetSelStart(320);
    calc->SetSelLength(0);
    Type("1");
    EXPECT_EQ(Display(), digits + "1");
    Press(VK_BACK);
    EXPECT_EQ(Display(), digits);
}

TEST_F(CalculatorKeysTest, DeletingEverythingOrBackspaceOnErrorLeavesZero)
{
    Type("1/0=");
    ASSERT_EQ(Display(), "Error");
    Press(VK_BACK);
    EXPECT_EQ(Display(), "0.00");

    calc->SetText("12.50");
    calc->SelectAll();
    Press(VK_DELETE);
    EXPECT_EQ(Display(), "0.00");

    calc->SetPrecision(-1);
    calc->SetText("-7");
    calc->SetSelStart(2);
    Press(VK_BACK);
    EXPECT_EQ(Display(), "0") << "a lone minus is no number";
}

TEST_F(CalculatorKeysTest, MemoryStoreOfAGroupedDisplayStoresTheNumber)
{
    calc->SetShowThousandSeparator(true);
    OpenByKeyboard();
    for (const std::string& key : Tokens("1 2 3 4 . 5"))
        ClickKey(key);
    ASSERT_EQ(Display(), "1,234.50");
    ClickKey("MS");
    ClickKey("C");
    ClickKey("MR");
    EXPECT_EQ(Display(), "1,234.50");
    EXPECT_EQ(calc->Calculator().GetMemory(), 1234.5L);

    calc->SetShowThousandSeparator(false);
    EXPECT_EQ(Display(), "1234.50");
}

TEST_F(CalculatorKeysTest, ValueReadsAndWritesTheDisplayAsANumber)
{
    calc->SetValue(2.5L);
    EXPECT_EQ(Display(), "2.50");
    calc->SetTextUnformatted("");
    EXPECT_EQ(calc->GetValue(), 0.0L);
    EXPECT_EQ(Display(), "0.00") << "an empty display becomes 0 first";
    calc->SetTextUnformatted("n/a");
    EXPECT_EQ(calc->GetValue(), 0.0L);
}

TEST_F(CalculatorKeysTest, KeysMarkTheEditModifiedAndAFullEditTakesNoDigits)
{
    OpenByKeyboard();
    ClickKey("5");
    EXPECT_TRUE(calc->GetIsModified());

    calc->SetMaxLength(5);
    ClickKey("1");
    ASSERT_EQ(Display(), "51.00");
    ClickKey("2");
    ClickKey("+/-");
    ClickKey(".");
    EXPECT_EQ(Display(), "51.00") << "digits, sign and point wait for room";
    ClickKey("C");
    EXPECT_EQ(Display(), "0.00");
}

}  // namespace
