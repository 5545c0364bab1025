#include "dropdowns/calculator/TKeypadCalculator.h"
#include "dropdowns/calculator/TVezCalculatorDropdown.h"
#include "platform/core/Format.h"
#include "platform/core/FormatSettings.h"
#include "platform/system/FloatFormat.h"
#include "tests/dropdowns/base/TypeKeys.h"
#include "tests/dropdowns/calculator/CalculatorFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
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
    // A percentage goes through the text writer as "%g", which writes the precision's decimals
    // only for a positive precision.
    {"9 0 + 3 %", "2.7", nullptr, 0},
    {"9 0 + 3 % =", "93", nullptr, 0},
    // Back takes the percentage's last digit; a precision of 0 leaves no room for another.
    {"5 = 3 % Back 5", "0.1", nullptr, 0},
};

// A plain decimal model of the calculator as its user sees it: the number keyed is the number
// used. It keeps the characters keyed as they were keyed and never looks at the edit; results
// are shown as the display writes a double ("%.<precision>f", or "%g" for a negative precision),
// and read back as one.
class TPlainCalculator {
public:
    explicit TPlainCalculator(int Precision) : FPrecision(Precision) {}

    // InEdit: typed into the closed edit, where "C" leaves the accumulator (which only "%" reads)
    // as it was.
    void Key(const std::string& Key, bool InEdit = false)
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
        else if (Key == "C" || Key == "CE" || Key == "blank")
            Clear(!InEdit || Key != "C");
        else if (Key == "%")
            Percent(FAccumulator * Shown() / 100);
        else if (Key == "sqrt")
            Unary(Shown() < 0, std::sqrt(Shown()));
        else if (Key == "1/x")
            Unary(Shown() == 0, 1 / Shown());
        else if (Key == "MS")
            FMemory = Shown();
        else if (Key == "M+")
            FMemory += Shown();
        else if (Key == "MC")
            FMemory = 0;
        else if (Key == "MR")
            Show(FMemory);
        else
            Operator(Key[0]);
    }
    // The popup opens: the next digit starts a new number; a cancel comes back to here.
    void Open()
    {
        FAtOpening = std::make_shared<TPlainCalculator>(*this);
        FNew = true;
    }
    // The memory keeps what the user stored.
    void Cancel()
    {
        if (!FAtOpening)
            return;
        const long double memory = FMemory;
        *this = TPlainCalculator(*FAtOpening);
        FMemory = memory;
    }
    bool Error() const { return FError; }
    long double Shown() const { return FError ? 0 : Value(FShown); }
    const std::string& ShownText() const { return FShown; }

private:
    // The display is read as a double, the accumulator is wider.
    static long double Value(const std::string& Text) { return std::strtod(Text.c_str(), nullptr); }
    void Clear(bool Accumulator)
    {
        if (Accumulator)
            FAccumulator = 0;
        FPending = 0;
        Show(0);
    }
    void Unary(bool Fails, long double Value)
    {
        if (Fails) {
            FError = true;
            FNew = true;
        } else {
            Show(Value);
        }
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
            const std::string general = plat::FloatToStr(static_cast<double>(Shown()), plat::DefaultFormatSettings());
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
    // On a zero where the next digit starts a number the sign starts a negative zero entry.
    void Sign()
    {
        if (FError)
            return;
        if (FNew && Shown() == 0)
            Enter("-0");
        else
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
        if (!std::isfinite(static_cast<double>(FAccumulator)))
            FAccumulator = 0;
        Show(FAccumulator);
    }
    // A number the calculator worked out, written as the display writes a double ("." for the
    // point whatever the locale): the next digit starts a new one.
    void Show(long double Value)
    {
        const double shown = static_cast<double>(Value);
        const plat::TFormatSettings& plain = plat::DefaultFormatSettings();
        FShown = FPrecision >= 0 ? plat::Format("%.*f", {FPrecision, shown}, plain) : plat::Format("%g", {shown}, plain);
        FError = false;
        FNew = true;
    }
    // A percentage is written as "%g" and formatted as the display formats a text: with the
    // precision's decimals only for a positive precision.
    void Percent(long double Value)
    {
        if (FPrecision > 0) {
            Show(Value);
            return;
        }
        FShown = plat::Format("%g", {static_cast<double>(Value)}, plat::DefaultFormatSettings());
        FError = false;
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
    long double FMemory = 0;
    char FPending = 0;
    std::shared_ptr<const TPlainCalculator> FAtOpening;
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

    // A fresh calculator set up first and focused afterwards, as a form shows it.
    void Fresh(int Precision, bool Grouped, bool Editor, bool Affixes)
    {
        Renew();
        calc->SetPrecision(Precision);
        calc->SetShowThousandSeparator(Grouped);
        calc->SetEditorEnabled(Editor);
        if (Affixes) {
            calc->SetPrefix("$ ");
            calc->SetSuffix(" W");
        }
        other->SetFocus();
        calc->SetFocus();
    }
    // A key typed as the keyboard types it: the point as the locale's separator, Back as
    // Backspace.
    void TypeKey(const std::string& Key)
    {
        if (Key == "Back")
            Press(VK_BACK);
        else if (Key == "Enter")
            Press(VK_RETURN);
        else if (Key == ".")
            Type(std::string(1, Settings().DecimalSeparator));
        else
            Type(Key);
    }

    enum TWay { wClicked, wTypedIntoPopup, wTypedIntoEdit };

    // Works Drawn on the calculator as it stands, keyed the Way given, and on a plain model of
    // Precision alike: the keys up to the first on which they disagree, with what each shows, or
    // empty when they agree after every key. Escape cancels the popup and F4 closes it keeping
    // the display; keyed into the popup, the next key opens it again.
    std::string DisagreementWithThePlainModel(const std::vector<std::string>& Drawn, TWay Way, int Precision)
    {
        TPlainCalculator model(Precision);
        const auto open = [&] {
            Later();
            OpenByKeyboard();
            model.Open();
        };
        std::ostringstream trail;
        for (const std::string& key : Drawn) {
            trail << " " << key;
            if (Way != wTypedIntoEdit && !Open()) {
                open();
                if (!Open())
                    return trail.str() + ": the popup did not open";
            }
            if (key == "Escape") {
                Press(VK_ESCAPE);
                model.Cancel();
            } else if (key == "F4") {
                Press(VK_F4);
            } else {
                if (Way == wClicked && key != "Enter")
                    ClickKey(key == "blank" ? "" : key);
                else
                    TypeKey(key);
                model.Key(key, Way == wTypedIntoEdit);
            }
            bool agreed = Display() == "Error";
            if (!model.Error()) {
                const std::optional<long double> shown = ParseDisplayNumber(Display());
                agreed = shown && static_cast<double>(*shown) == static_cast<double>(model.Shown());
            }
            if (!agreed)
                return trail.str() + "\n  shows " + Display() + ", the plain model " +
                       (model.Error() ? "Error" : model.ShownText());
            trail << " [" << Display() << "]";
        }
        return {};
    }

    // Keyed on a fresh calculator as KeyCases says: clicked, typed into the popup and typed into
    // the closed edit, with the editor on and off.
    void ExpectKeyed(const KeyCase& c)
    {
        for (const bool editor : {true, false}) {
            SCOPED_TRACE(std::string(c.Start ? c.Start : "") + " | " + c.Keys + " | precision " +
                         std::to_string(c.Precision) + (editor ? "" : " | editor off"));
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
};

TEST_F(CalculatorKeysTest, KeySequencesComputeLikeADeskCalculatorByClicksAndByTyping)
{
    for (const KeyCase& c : KeyCases)
        ExpectKeyed(c);
}

// The decimals the display has room for are the decimals an entry can have: a digit keyed
// behind them is refused whatever the digits before it read, as it is behind "1.00".
const KeyCase KeyCasesAtTheEdgeOfThePrecision[] = {
    {"1 . 0 0 5", "1.00"},
    {"0 . 0 0 5", "0.00"},
    {". 0 0 5", "0.00"},
    {"3 + 0 . 0 0 5 =", "3.00"},
    {"5 - 5 = . 0 0 7", "0.00"},
    {". 0 0 0 5", "0.000", nullptr, 3},
    {"0 . 0 0 0 0 1 2", "0.00"},
    {"0 +/- . 0 0 5", "-0.00"},
};

TEST_F(CalculatorKeysTest, ADigitBeyondTheDisplaysDecimalsIsRefusedAlsoWhenTheEntryReadsZero)
{
    for (const KeyCase& c : KeyCasesAtTheEdgeOfThePrecision)
        ExpectKeyed(c);
}


TEST_F(CalculatorKeysTest, RandomKeysShowWhatAPlainDecimalModelShowsAfterEveryKey)
{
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
                Renew();
                calc->SetPrecision(precision);
                calc->SetShowThousandSeparator(grouped);
                calc->SetEditorEnabled(editor);
                EXPECT_EQ(DisagreementWithThePlainModel(drawn, way, precision), "")
                    << "precision " << precision << (grouped ? " grouped" : "") << (editor ? "" : " editor off")
                    << " way " << way;
                Later();
            }
        }
    }
}

// Every key of the keypad besides the entry keys (the memory, "%", the square root, the
// reciprocal, the clear keys), the popup closed by F4 and reopened, in both locales' separators,
// with a prefix and a suffix: the same plain model after every key.
TEST_F(CalculatorKeysTest, EveryKeyOfTheKeypadInRandomOrderShowsWhatThePlainModelShows)
{
    const std::vector<std::string> typedKeys = {"0", "0", "1", "5", "9", ".", ".", "Back", "Back", "+", "-", "*",
                                                "/",  "=", "%", "Enter", "C", "Escape", "F4"};
    std::vector<std::string> clickedKeys = typedKeys;
    for (const char* key : {"+/-", "+/-", "sqrt", "1/x", "MS", "MR", "M+", "MC", "CE", "blank"})
        clickedKeys.push_back(key);
    std::mt19937 random(20109);
    int failures = 0;
    for (int run = 0; run < 320 && failures < 8; ++run) {
        const int precision = std::array{2, 0, 3, -1}[static_cast<std::size_t>(run % 4)];
        const bool grouped = run % 8 >= 4;
        const bool comma = run % 16 >= 8;
        const bool affixes = run % 32 >= 16;
        Settings().DecimalSeparator = comma ? ',' : '.';
        Settings().ThousandSeparator = comma ? '.' : ',';
        for (const TWay way : {wClicked, wTypedIntoPopup, wTypedIntoEdit}) {
            for (const bool editor : {true, false}) {
                const std::vector<std::string>& keys = way == wClicked ? clickedKeys : typedKeys;
                std::vector<std::string> drawn;
                for (int i = 0; i < 28; ++i) {
                    std::string key = keys[std::uniform_int_distribution<std::size_t>(0, keys.size() - 1)(random)];
                    if (way == wTypedIntoEdit && (key == "Escape" || key == "F4"))
                        key = "=";
                    drawn.push_back(key);
                }
                Fresh(precision, grouped, editor, affixes);
                const std::string disagreement = DisagreementWithThePlainModel(drawn, way, precision);
                failures += disagreement.empty() ? 0 : 1;
                EXPECT_EQ(disagreement, "") << "precision " << precision << (grouped ? " grouped" : "")
                                            << (comma ? " comma" : "") << (affixes ? " prefix and suffix" : "")
                                            << (editor ? "" : " editor off") << " way " << way;
                if (Open())
                    Press(VK_ESCAPE);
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

TEST_F(CalculatorKeysTest, BackspaceInTheClosedEditWorksTheSameWithAPrefixAndASuffix)
{
    struct Case {
        const char* Typed;
        const char* Display;
    } const cases[] = {
        {"12+3=\b", "1.00"},
        {"12+3=\b\b", "0.00"},
        {"1/0=\b", "0.00"},
        {"12\b", "1.00"},
    };
    for (const Case& c : cases) {
        for (const char* prefix : {"", "$ "}) {
            for (const char* suffix : {"", " W"}) {
                SCOPED_TRACE(std::string("[") + prefix + "] " + c.Typed + " [" + suffix + "]");
                Renew();
                calc->SetPrefix(prefix);
                calc->SetSuffix(suffix);
                other->SetFocus();
                calc->SetFocus();
                skelda::dropdowns::testing::TypeKeys(ui.Simulator(), c.Typed);
                EXPECT_EQ(Display(), c.Display);
            }
        }
    }
}

TEST_F(CalculatorKeysTest, TheSignShownOnAZeroDisplayIsTheSignOfTheNumberKeyedNext)
{
    // "0 +/- 7" gives -7.00 (KeyCases); the display reads "-0.00" just the same after "+/-" on the
    // display the popup opened with, so the digits keyed next are negative too.
    for (const KeyCase& c : {KeyCase{"+/- 7", "-7.00"}, KeyCase{"+/- . 5", "-0.50"}})
        ExpectKeyed(c);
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
        int Precision = 2;
    } const cases[] = {
        {0, "2", "2.00"},
        {1, "2", "2.00"},
        {2, "5", "0.50"},
        // A click behind "0.00" puts the caret where no digit has a place: the number starts.
        {4, "12", "12.00"},
        // A click left of a negative precision's "0": the decimals keyed are the decimals shown.
        {0, ".005", "0.005", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Caret) + " " + c.Typed);
        calc->SetPrecision(c.Precision);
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
