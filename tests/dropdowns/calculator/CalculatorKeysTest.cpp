#include "dropdowns/calculator/TKeypadCalculator.h"
#include "dropdowns/calculator/TVezCalculatorDropdown.h"
#include "platform/core/Format.h"
#include "platform/core/FormatSettings.h"
#include "platform/system/FloatFormat.h"
#include "tests/dropdowns/base/TypeKeys.h"
#include "tests/dropdowns/calculator/CalculatorFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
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

// Whether every key has a key of the keyboard: a character, Backspace for Back, Enter.
bool Typeable(const std::string& Keys)
{
    for (const std::string& token : Tokens(Keys)) {
        const bool character = token.size() == 1 && std::string("0123456789+-*/%=.C").find(token) != std::string::npos;
        if (!character && token != "Back" && token != "Enter")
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
};

// Keyed on a fresh calculator: clicked on the keypad of the open popup and, where every key has a
// key of the keyboard, typed into the open popup and into the closed edit, each with the editor
// on and off (a keypad-only field): the number keyed is the number used, whichever way. Back is
// Backspace on the keyboard. Enter clicked is the Enter key pressed in the open popup.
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
    // The point on a display that is no entry (the fresh one, selected whole in the closed
    // edit) starts the decimals of a new number.
    {". 6", "0.60"},
    {". 2 5", "0.25"},
    {"9 = . 5", "0.50"},
    // A number the calculator works out is no entry: the next digit starts a new one.
    {"2 0 0 + 1 0 % 5 =", "205.00"},
    {"4 MS C 1 + MR 5 =", "6.00"},
    {"9 sqrt 7 =", "7.00"},
    {"1 / 0 =", "Error"},
    // One Enter is one "=", and "=" with nothing pending leaves an error shown.
    {"1 / 0 Enter", "Error"},
    {"1 / 0 = =", "Error"},
    {"2 + 3 Enter", "5.00"},
    {"1 / 0 = 5", "5.00"},
    {"1 / 0 = . 5", "0.5", nullptr, -1},
    {"2 + 3 = =", "5.00"},
    {"2 0 0 + 1 0 %", "20.00"},
    {"2 0 0 + 1 0 % =", "220.00"},
    {"9 +/- sqrt", "Error"},
    {"0 1/x", "Error"},
    {"4 1/x", "0.25"},
    // Back takes the last character of the entry as keyed, also of the second operand, and the
    // next digit goes where it was; the decimals the display shows beyond them are no entry.
    {"1 2 Back", "1.00"},
    {"1 . 0 0 Back", "1.00"},
    {"1 . 0 0 Back 5", "1.05"},
    {"1 . 5 Back 7", "1.70"},
    {"1 . 5 0 Back 7 =", "1.57"},
    {"1 2 Back Back Back 4", "4.00"},
    {"2 + 1 Back", "0.00"},
    {"5 + 3 Back 4 =", "9.00"},
    {"5 + 1 2 Back Back Back 4 =", "9.00"},
    {"5 + 3 Back =", "5.00"},
    {"5 + 2 . 5 Back 7 =", "7.70"},
    {"3 4 Back 5 =", "35.00"},
    {"1 . 5 Back 7 =", "1.70"},
    {"1 2 + 3 4 Back 5 =", "47.00"},
    // Back over the point only moves in front of it: the decimals keep their meaning.
    {"1 2 . Back 3 =", "123.00"},
    {"1 2 . 5 Back Back Back 3 =", "13.00"},
    {"1 2 . Back . 5", "12.50"},
    {"1 2 . Back", "12", nullptr, -1},
    // Right after an operation key there is no entry to take from; a result is taken from as
    // its shortest form.
    {"5 + Back 3 =", "8.00"},
    {"5 + Back =", "10.00"},
    {"1 2 + 3 = Back", "1.00"},
    {"1 2 + 3 = Back + 2 =", "3.00"},
    {"1 / 8 0 0 0 0 0 = Back", "1.25E-6", nullptr, -1},
    // A recalled number is no entry: the point starts a new number.
    {"1 / 8 0 0 0 0 0 = MS 5 MR .", "0.", nullptr, -1},
    {"1 . 5 C 7", "7.00"},
    // CE and the blank key start a new number with its integer part.
    {"1 . 5 CE 7", "7.00"},
    {"1 . 5 blank 7", "7.00"},
    // A second point while decimals are typed is no key.
    {"1 . 5 . 3", "1.53"},
    // Digits keep the display's sign, also the sign of an entry that reads zero.
    {"5 +/- 2", "-52.00"},
    {"5 +/- . 2", "-5.20"},
    {"2 . 2 5 +/- * 4 =", "-9.00"},
    {"0 . 5 +/- Back 3", "-0.30"},
    {"0 . 5 +/- Back 3 =", "-0.30"},
    {". 0 +/- 4", "-0.04"},
    {"0 +/- 7", "-7.00"},
    {"5 +/- Back 7", "-7.00"},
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
        for (const std::string& token : Tokens(Keys)) {
            if (token == "Enter") {
                skelda::dropdowns::testing::TypeKeys(ui.Simulator(), typed);
                typed.clear();
                Press(VK_RETURN);
            } else {
                typed += token == "Back" ? "\b" : token;
            }
        }
        skelda::dropdowns::testing::TypeKeys(ui.Simulator(), typed);
    }
};

TEST_F(CalculatorKeysTest, KeySequencesComputeLikeADeskCalculatorByClicksAndByTyping)
{
    for (const KeyCase& c : KeyCases) {
        for (const bool editor : {true, false}) {
            SCOPED_TRACE(std::string(c.Start ? c.Start : "") + " | " + c.Keys + (editor ? "" : " | editor off"));
            const bool enter = std::string(c.Keys).find("Enter") != std::string::npos;
            const auto start = [&](bool Opened) {
                Renew();
                calc->SetPrecision(c.Precision);
                calc->SetEditorEnabled(editor);
                if (Opened)
                    OpenByKeyboard();
                if (c.Start)
                    calc->SetTextUnformatted(c.Start);
            };
            start(true);
            ASSERT_TRUE(Open());
            for (const std::string& key : Tokens(c.Keys))
                key == "Enter" ? Press(VK_RETURN) : ClickKey(key);
            EXPECT_EQ(Display(), c.Display) << "clicked";
            EXPECT_EQ(Open(), !enter);

            if (!Typeable(c.Keys))
                continue;
            start(true);
            TypeKeys(c.Keys);
            EXPECT_EQ(Open(), !enter);
            EXPECT_EQ(Display(), c.Display) << "typed into the popup";

            start(false);
            TypeKeys(c.Keys);
            EXPECT_FALSE(Open());
            EXPECT_EQ(Display(), c.Display) << "typed into the edit";
        }
    }
}

// A plain decimal model of the calculator as its user sees it: the number keyed is the number
// used. It keeps the characters keyed as they were keyed and never looks at the edit; results
// are shown as the display writes a double ("%.<precision>f", or "%g" for a negative precision),
// and read back as one.
class TPlainCalculator {
public:
    explicit TPlainCalculator(int Precision) : FPrecision(Precision) {}

    void Key(const std::string& Key)
    {
        if (Key.size() == 1 && Key[0] >= '0' && Key[0] <= '9')
            Digit(Key[0]);
        else if (Key == ".")
            Point();
        else if (Key == "Back")
            Back();
        else if (Key == "+/-")
            Sign();
        else if (Key == "=" || Key == "Enter")
            Result();
        else if (Key == "C")
            *this = Cleared();
        else
            Operator(Key[0]);
    }
    // The popup opens: the next digit starts a new number; a cancel comes back to here.
    void Open()
    {
        FAtOpening = std::make_shared<TPlainCalculator>(*this);
        FNew = true;
    }
    void Cancel()
    {
        if (FAtOpening)
            *this = TPlainCalculator(*FAtOpening);
    }
    bool Error() const { return FError; }
    long double Shown() const { return FError ? 0 : Value(FShown); }
    const std::string& ShownText() const { return FShown; }

private:
    // The display is read as a double, the accumulator is wider.
    static long double Value(const std::string& Text) { return std::strtod(Text.c_str(), nullptr); }
    TPlainCalculator Cleared() const
    {
        TPlainCalculator cleared(FPrecision);
        cleared.FAtOpening = FAtOpening;
        cleared.FNew = true;
        return cleared;
    }
    void Digit(char Ch)
    {
        if (FError || FNew) {
            Enter(std::string(1, Ch));
            return;
        }
        const std::size_t sign = FShown.starts_with('-') ? 1 : 0;
        const std::size_t point = FShown.find('.');
        if (point == std::string::npos && FShown.substr(sign) == "0")
            FShown = FShown.substr(0, sign) + Ch;
        else if (point == std::string::npos || FPrecision < 0 || static_cast<int>(FShown.size() - point - 1) < FPrecision)
            FShown += Ch;
    }
    void Point()
    {
        if (FError || FNew)
            Enter(FPrecision == 0 ? "0" : "0.");
        else if (FPrecision != 0 && FShown.find('.') == std::string::npos)
            FShown += '.';
    }
    void Back()
    {
        if (FError) {
            Enter("0");
        } else if (FNew) {
            if (FPending != 0)
                return;
            const std::string general = plat::FloatToStr(static_cast<double>(Shown()), plat::FormatSettings());
            if (general.find('E') != std::string::npos)
                return;
            const std::string shortened = general.substr(0, general.size() - 1);
            Enter(shortened.empty() || shortened == "-" ? "0" : shortened);
        } else {
            FShown.pop_back();
            if (FShown.empty() || FShown == "-")
                FShown += '0';
        }
    }
    void Sign()
    {
        if (!FError)
            FShown = FShown.starts_with('-') ? FShown.substr(1) : "-" + FShown;
    }
    void Operator(char Operation)
    {
        Settle();
        FPending = Operation;
    }
    void Result()
    {
        if (FPending == 0 && FError)
            return;
        Settle();
        FPending = 0;
        if (!FError)
            FAccumulator = Shown();
    }
    void Settle()
    {
        const long double x = Shown();
        FError = false;
        switch (FPending) {
        case '+':
            FAccumulator += x;
            break;
        case '-':
            FAccumulator -= x;
            break;
        case '*':
            FAccumulator *= x;
            break;
        case '/':
            if (x == 0) {
                FAccumulator = 0;
                FError = true;
                return;
            }
            FAccumulator /= x;
            break;
        default:
            FAccumulator = x;
            break;
        }
        const double shown = static_cast<double>(FAccumulator);
        FShown = FPrecision >= 0 ? plat::Format("%.*f", {FPrecision, shown}) : plat::Format("%g", {shown});
        FNew = true;
    }
    void Enter(const std::string& Text)
    {
        FShown = Text;
        FError = false;
        FNew = false;
    }

    int FPrecision;
    std::string FShown = "0";
    bool FError = false;
    bool FNew = true;
    long double FAccumulator = 0;
    char FPending = 0;
    std::shared_ptr<const TPlainCalculator> FAtOpening;
};

TEST_F(CalculatorKeysTest, RandomKeysShowWhatAPlainDecimalModelShowsAfterEveryKey)
{
    enum TWay { wClicked, wTypedIntoPopup, wTypedIntoEdit };
    const std::vector<std::string> typedKeys = {"0", "1", "2", "5", "9", ".", ".", "Back", "Back", "+",
                                                "-", "*", "/", "=", "Enter", "C", "Escape"};
    std::vector<std::string> clickedKeys = typedKeys;
    clickedKeys.push_back("+/-");
    clickedKeys.push_back("+/-");
    std::mt19937 random(109);
    for (int run = 0; run < 160; ++run) {
        const int precision = std::array{2, 0, 3, -1}[static_cast<std::size_t>(run % 4)];
        const bool grouped = run % 8 >= 4;
        for (const TWay way : {wClicked, wTypedIntoPopup, wTypedIntoEdit}) {
            for (const bool editor : {true, false}) {
                const std::vector<std::string>& keys = way == wClicked ? clickedKeys : typedKeys;
                std::vector<std::string> drawn;
                for (int i = 0; i < 32; ++i) {
                    std::string key = keys[std::uniform_int_distribution<std::size_t>(0, keys.size() - 1)(random)];
                    if (way == wTypedIntoEdit && key == "Escape")
                        key = "=";
                    drawn.push_back(key);
                }
                std::string trail = "precision " + std::to_string(precision) + (grouped ? " grouped" : "") +
                                    (editor ? "" : " editor off") + " way " + std::to_string(way) + ":";
                Renew();
                calc->SetPrecision(precision);
                calc->SetShowThousandSeparator(grouped);
                calc->SetEditorEnabled(editor);
                TPlainCalculator model(precision);
                const auto open = [&] {
                    OpenByKeyboard();
                    model.Open();
                };
                if (way != wTypedIntoEdit)
                    open();
                bool agreed = true;
                for (const std::string& key : drawn) {
                    trail += " " + key;
                    if (way != wTypedIntoEdit && !Open()) {
                        Later();
                        open();
                        ASSERT_TRUE(Open()) << trail;
                    }
                    if (key == "Escape") {
                        Press(VK_ESCAPE);
                        model.Cancel();
                    } else if (key == "Enter") {
                        Press(VK_RETURN);
                        model.Key(key);
                    } else {
                        if (way == wClicked)
                            ClickKey(key);
                        else
                            TypeKeys(key);
                        model.Key(key);
                    }
                    if (model.Error()) {
                        agreed = Display() == "Error";
                    } else {
                        const std::optional<long double> shown = ParseDisplayNumber(Display());
                        agreed = shown && static_cast<double>(*shown) == static_cast<double>(model.Shown());
                    }
                    if (!agreed)
                        break;
                }
                EXPECT_TRUE(agreed) << trail << "\n  shows " << Display() << ", the plain model "
                                    << (model.Error() ? "Error" : model.ShownText());
                Later();
            }
        }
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
        // A click behind "0.00" puts the caret where no digit has a place: the number starts.
        {4, "12", "12.00"},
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
    EXPECT_EQ(Display(), "-0") << "no lone minus: a zero entry keeps its sign";
    calc->SetTextUnformatted("-");
    Press(VK_DELETE);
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
