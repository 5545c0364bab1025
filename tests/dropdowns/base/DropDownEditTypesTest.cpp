/*
 * Checks how each edit type handles text: formatting by SetText, SetFloatValue and SetIntValue,
 * prefix and suffix kept around the value, typing filtered per type, sign toggling, decimal
 * separators in both conventions, formatting on leaving, money regrouping, the length limit,
 * pastes, clipboard events, change counts and Backspace. Every test drives the fixture's focused
 * drop-down, mostly after Prepare resets type, prefix, suffix and precision. Leave and Paste go
 * through a focus change and WM_PASTE, so the edit's own handling formats and vets the text. With
 * the fixture's separators '.' is the decimal mark and ',' groups thousands, as the expected
 * strings show, unless a test switches them.
 */
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/standard/TEdit.h"
#include "platform/system/ClipboardText.h"
#include "tests/dropdowns/base/DropDownEditFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using namespace plat;
using namespace skelda::dropdowns;
using ::testing::ElementsAre;

namespace {

class DropDownEditTypesTest : public skelda::dropdowns::testing::DropDownEditFixture {
protected:
    // Moves the focus away, which formats the value.
    void Leave()
    {
        // Each call adds a new edit to the form; taking the focus from the drop-down is what makes
        // it format its value.
        auto* other = new TEdit(form);
        other->SetParent(form);
        other->SetBounds(20, 100, 80, 21);
        other->SetFocus();
    }
    void Paste(const std::string& Clip)
    {
        // The text goes through the clipboard and WM_PASTE, the same path as a user's paste, so
        // type checks and clipboard events apply.
        SetClipboardText(Clip);
        dropDown->Perform(WM_PASTE);
    }
};

TEST_F(DropDownEditTypesTest, TheTextWriterFormatsByTypeAndTheGettersReadTheValueBack)
{
    struct Case {
        TDropDownEditType Type;
        int Precision;
        const char* Written;
        const char* Raw;
        double Number;
    };
    // An empty numeric value is written as 0 while a lone minus stays; a float loses its grouping
    // and gets two decimals, money gets grouping, hex is uppercased, and Error stays as written
    // and reads as 0. FFFFFFFF and 1FFFFFFFF both read as -1; an uppercase edit reads no number,
    // while a string one does.
    const Case cases[] = {
        {etString, 0, "abc", "abc", 0},
        {etString, 0, "2.5", "2.5", 2.5},
        {etNumeric, 0, "", "0", 0},
        {etNumeric, 0, "-", "-", 0},
        {etNumeric, 0, "1,234", "1,234", 1234},
        {etFloat, 2, "12", "12.00", 12},
        {etFloat, 2, "1,234.5", "1234.50", 1234.5},
        {etFloat, 2, "Error", "Error", 0},
        {etFloat, 0, "", "0", 0},
        {etMoney, 2, "1234567.5", "1,234,567.50", 1234567.5},
        {etMoney, 0, "12.", "12.", 12},
        {etHex, 0, "ff", "FF", 255},
        {etHex, 0, "", "0", 0},
        {etHex, 0, "FFFFFFFF", "FFFFFFFF", -1},
        {etHex, 0, "1FFFFFFFF", "1FFFFFFFF", -1},
        {etUppercase, 0, "12", "12", 0},
    };
    for (const Case& c : cases) {
        // All cases run on the same edit in order; the type is set before the precision because a
        // numeric edit keeps its precision.
        dropDown->SetEditType(c.Type);
        dropDown->SetPrecision(c.Precision);
        dropDown->SetText(c.Written);
        EXPECT_EQ(Raw(), c.Raw) << c.Written;
        EXPECT_EQ(dropDown->GetText(), c.Raw) << c.Written;
        EXPECT_DOUBLE_EQ(dropDown->GetFloatValue(), c.Number) << c.Written;
        // Writing the text does not mark the edit modified; the number setters below do.
        EXPECT_FALSE(dropDown->GetIsModified()) << c.Written;
    }
}

TEST_F(DropDownEditTypesTest, PrefixAndSuffixSurroundTheValueAndTextReadsTheValueAlone)
{
    Prepare(etFloat, "12.5", "$", " EUR");
    // Prepare left the precision at 0; raising it reformats 12.5 to 12.50.
    dropDown->SetPrecision(2);
    EXPECT_EQ(Raw(), "$12.50 EUR");
    EXPECT_EQ(dropDown->GetText(), "12.50");
    EXPECT_DOUBLE_EQ(dropDown->GetFloatValue(), 12.5);

    // Only a suffix that is there is taken off: an unformatted value keeps its last characters.
    dropDown->SetTextUnformatted("12.50");
    EXPECT_EQ(dropDown->GetText(), "12.50");
    // A prefix and suffix that are there are both taken off, leaving 7.
    dropDown->SetTextUnformatted("$7 EUR");
    EXPECT_EQ(dropDown->GetText(), "7");

    // A new prefix or suffix keeps the value.
    dropDown->SetPrefix("USD ");
    dropDown->SetSuffix("");
    EXPECT_EQ(Raw(), "USD 7");
    EXPECT_EQ(dropDown->GetText(), "7");
}

TEST_F(DropDownEditTypesTest, NumbersAreWrittenByTypeAndPrecision)
{
    struct Case {
        TDropDownEditType Type;
        int Precision;
        double Value;
        const char* Expected;
    };
    // Precision stays as it is for the types that take none.
    const Case cases[] = {
        {etNumeric, 0, 1234567, "1,234,567"}, {etString, 1, 2.25, "2.3"},   {etFloat, 3, -1.5, "-1.500"},
        {etMoney, 2, 1234.5, "1,234.50"},     {etHex, 2, 255.9, "FF"},      {etHex, 2, -1, "FFFFFFFF"},
    };
    for (const Case& c : cases) {
        dropDown->SetEditType(c.Type);
        dropDown->SetPrecision(c.Precision);
        dropDown->SetFloatValue(c.Value);
        EXPECT_EQ(dropDown->GetText(), c.Expected) << c.Value;
        // Unlike the text writer, the number setters mark the edit modified.
        EXPECT_TRUE(dropDown->GetIsModified()) << c.Value;
    }
    dropDown->SetEditType(etMoney);
    dropDown->SetPrecision(0);
    // Money with no decimals still groups a negative whole number.
    dropDown->SetIntValue(-9876543);
    EXPECT_EQ(dropDown->GetText(), "-9,876,543");
}

TEST_F(DropDownEditTypesTest, ChangingTypeOrPrecisionKeepsAValueThatFitsAndResetsOneThatDoesNot)
{
    dropDown->SetText("abc");
    dropDown->SetPrecision(2);
    EXPECT_EQ(dropDown->GetText(), "abc") << "a plain text is no number to format";
    // abc is made of hex digits, so hex keeps it; numeric takes no letters and resets it to 0.
    dropDown->SetEditType(etHex);
    EXPECT_EQ(dropDown->GetText(), "abc");
    dropDown->SetEditType(etNumeric);
    EXPECT_EQ(dropDown->GetText(), "0");
    dropDown->SetTextUnformatted("12.5");
    // A type change keeps a value that fits without reformatting it; the precision change below
    // does reformat.
    dropDown->SetEditType(etMoney);
    EXPECT_EQ(dropDown->GetText(), "12.5");
    dropDown->SetPrecision(3);
    EXPECT_EQ(dropDown->GetText(), "12.500");
    dropDown->SetEditType(etNumeric);
    // 12.500 is no whole number, so numeric resets it.
    EXPECT_EQ(dropDown->GetText(), "0");
    dropDown->SetPrecision(1);
    EXPECT_EQ(dropDown->GetPrecision(), 3) << "a numeric edit keeps its precision";
    // A password edit masks with * and has no undo; going back to a string clears the mask.
    dropDown->SetEditType(etPassword);
    EXPECT_EQ(dropDown->GetPasswordChar(), U'*');
    EXPECT_FALSE(dropDown->GetCanUndo());
    dropDown->SetEditType(etString);
    EXPECT_EQ(dropDown->GetPasswordChar(), 0u);
}

TEST_F(DropDownEditTypesTest, EachTypeTakesOnlyItsCharactersAndKeepsPrefixAndSuffix)
{
    struct Case {
        TDropDownEditType Type;
        const char* Prefix;
        const char* Suffix;
        const char* Start;
        const char* Typed;
        const char* Expected;
    };
    // Numeric drops letters and the point; float keeps one point; hex keeps its digits and a
    // minus, lowercase as typed; mixed case capitalises each word; alphanumeric drops - and _;
    // valid chars keeps only x, y and z; range refuses a leading comma and a second minus or
    // semicolon in a row.
    const Case cases[] = {
        {etString, "$", " kg", "", "a-1 b", "a-1 b"},
        {etPassword, "", "", "", "pw!", "pw!"},
        {etNumeric, "", "", "1", "2a.3", "123"},
        {etNumeric, "#", " pcs", "1", "23x", "123"},
        {etFloat, "", " m", "1", "2a.5", "12.5"},
        {etUppercase, "<", ">", "", "abC", "ABC"},
        {etLowerCase, "", "", "", "AbC", "abc"},
        {etMixedCase, "[", "]", "", "hello wORLD", "Hello World"},
        {etHex, "0x", "", "1", "fZ-9", "1f-9"},
        {etAlphaNumeric, "", "!", "", "a-1_B", "a1B"},
        {etValidChars, "", "", "", "axbyc", "xy"},
        {etRange, "", "", "", "1-5,7", "1-5,7"},
        {etRange, "", "", "", ",1--5;;7,", "1-5;7,"},
    };
    // Set once for the etValidChars cases.
    dropDown->SetValidChars("xyz");
    for (const Case& c : cases) {
        // Float gets a precision of 2 so it takes a decimal separator; the others get 0.
        Prepare(c.Type, "", c.Prefix, c.Suffix, c.Type == etFloat ? 2 : 0);
        // The prefix and suffix in this text are taken off again, leaving Start as the value.
        dropDown->SetTextUnformatted(std::string(c.Prefix) + c.Start + c.Suffix);
        CaretToValueEnd();
        Type(c.Typed);
        EXPECT_EQ(dropDown->GetText(), c.Expected) << c.Typed;
        EXPECT_EQ(Raw(), std::string(c.Prefix) + c.Expected + c.Suffix) << c.Typed;
    }
}

TEST_F(DropDownEditTypesTest, TypingNeverReachesPrefixOrSuffixEvenWithEverythingSelected)
{
    Prepare(etString, "ab", "$", " kg");
    dropDown->Perform(WM_CHAR, 1);  // Ctrl+A selects the whole text
    Type("x");
    EXPECT_EQ(Raw(), "$x kg");
    // The caret is put behind the suffix, outside the value.
    dropDown->SetSelStart(static_cast<int>(Raw().size()));
    Type("y");
    EXPECT_EQ(Raw(), "$xy kg") << "a caret behind the suffix types at the end of the value";
}

TEST_F(DropDownEditTypesTest, MinusTogglesTheSignKeepingTheCaretOnItsDigit)
{
    Prepare(etNumeric, "123", "#");
    dropDown->SetSigned(true);
    // Caret 2 in #123 sits between the 1 and the 2; after the sign is added it is at 3, still
    // before the 2.
    dropDown->SetSelStart(2);
    Type("-");
    EXPECT_EQ(Raw(), "#-123");
    EXPECT_EQ(Caret(), 3);
    EXPECT_TRUE(dropDown->GetIsModified());
    Type("-");
    EXPECT_EQ(Raw(), "#123");
    EXPECT_EQ(Caret(), 2);

    // Only a leading minus is a sign: toggling keeps every digit of a value holding another one.
    dropDown->SetTextUnformatted("#12-3");
    // Caret 3 sits between the 2 and the inner minus; the typed minus adds or removes only the
    // leading one.
    dropDown->SetSelStart(3);
    Type("-");
    EXPECT_EQ(dropDown->GetText(), "-12-3");
    Type("-");
    EXPECT_EQ(dropDown->GetText(), "12-3");

    dropDown->SetSigned(false);
    Type("-");
    EXPECT_EQ(dropDown->GetText(), "12-3") << "without Signed a minus is refused";

    dropDown->SetSigned(true);
    dropDown->SetEditType(etFloat);
    dropDown->SetText("4.5");
    // A float toggles its sign the same way.
    dropDown->SetSelStart(3);
    Type("-");
    EXPECT_EQ(dropDown->GetText(), "-4.5");
}

TEST_F(DropDownEditTypesTest, DecimalEditingInBothSeparatorConventions)
{
    for (const char decimal : {'.', ','}) {
        // Settings() swaps the decimal and thousand separators for the second round.
        Settings().DecimalSeparator = decimal;
        Settings().ThousandSeparator = decimal == '.' ? ',' : '.';
        const std::string sep(1, decimal);
        dropDown->SetFocus();
        // Prepare writes an empty float as 0, so the value is cleared unformatted before typing.
        Prepare(etFloat, "");
        dropDown->SetPrecision(2);
        dropDown->SetTextUnformatted("");
        Type("12");
        Leave();
        EXPECT_EQ(dropDown->GetText(), "12" + sep + "00");

        dropDown->SetFocus();
        CaretToValueEnd();
        // The caret is behind 12.00; the typed separator moves it behind the existing one instead
        // of adding a second.
        Type(sep);
        EXPECT_EQ(Caret(), 3) << "a second separator jumps behind the first";
        Type("5");
        EXPECT_EQ(dropDown->GetText(), "12" + sep + "50") << "a digit overtypes a full decimal part";
        Type("7");
        Type("8");
        EXPECT_EQ(dropDown->GetText(), "12" + sep + "57") << "at the end of a full decimal part a digit is refused";

        // Into an empty value a separator comes out as 0 and the separator, with the caret behind
        // both.
        dropDown->SetTextUnformatted("");
        Type(sep);
        EXPECT_EQ(dropDown->GetText(), "0" + sep);
        EXPECT_EQ(Caret(), 2);
    }
}

TEST_F(DropDownEditTypesTest, LeavingFormatsNumbersAndEmptiesUnlessNullIsAllowed)
{
    struct Case {
        TDropDownEditType Type;
        bool AllowNull;
        const char* Expected;
    };
    const Case cases[] = {
        {etNumeric, false, "0"}, {etNumeric, true, ""}, {etFloat, false, "0.00"},
        {etFloat, true, ""},     {etMoney, false, "0.00"},
    };
    for (const Case& c : cases) {
        dropDown->SetFocus();
        Prepare(c.Type, "");
        // Numeric gets no decimals and the others two, matching the 0.00 expected.
        dropDown->SetPrecision(c.Type == etNumeric ? 0 : 2);
        dropDown->SetAllowNumericNullValue(c.AllowNull);
        // Cleared unformatted, so only leaving decides what an empty value becomes.
        dropDown->SetTextUnformatted("");
        Leave();
        EXPECT_EQ(dropDown->GetText(), c.Expected) << c.Type << " " << c.AllowNull;
    }
    // "Error" is never reformatted: it would read as 0.
    for (const TDropDownEditType type : {etFloat, etMoney}) {
        dropDown->SetFocus();
        Prepare(type, "");
        dropDown->SetPrecision(2);
        dropDown->SetText("Error");
        Leave();
        EXPECT_EQ(dropDown->GetText(), "Error") << type;
    }
}

TEST_F(DropDownEditTypesTest, ALongValueKeepsEveryDigitWhenItIsFormattedWithItsPrecision)
{
    // Leaving the edit and pasting reformat the value with its precision: a float round trip
    // would turn the digits beyond its precision into others.
    const std::string digits = "98765432109876543210";
    for (const TDropDownEditType type : {etMoney, etFloat}) {
        dropDown->SetFocus();
        Prepare(type, "", "", "", 2);
        dropDown->SetTextUnformatted("");
        Type(digits);
        Leave();
        std::string shown = dropDown->GetText();
        // Money groups thousands and float does not, so the commas are dropped before comparing.
        std::erase(shown, ',');
        EXPECT_EQ(shown, digits + ".00") << type;

        dropDown->SetFocus();
        // The whole value is selected so the paste replaces it; .125 at two decimals shows as .13.
        dropDown->SelectAll();
        Paste(digits + ".125");
        shown = dropDown->GetText();
        std::erase(shown, ',');
        EXPECT_EQ(shown, digits + ".13") << type;
    }
}

TEST_F(DropDownEditTypesTest, MoneyRegroupsEveryDigitWhileTyping)
{
    Prepare(etMoney, "", "$ ");
    // The value is cleared down to the bare prefix before typing.
    dropDown->SetTextUnformatted("$ ");
    CaretToValueEnd();
    const char* const shown[] = {"1", "12", "123", "1,234", "12,345", "123,456", "1,234,567"};
    for (int digit = 1; digit <= 7; ++digit) {
        Type(std::to_string(digit));
        EXPECT_EQ(dropDown->GetText(), shown[digit - 1]);
        EXPECT_EQ(Caret(), static_cast<int>(Raw().size())) << "the caret stays behind the last digit";
    }
    // With no precision set, a decimal separator is refused.
    Type(".");
    EXPECT_EQ(dropDown->GetText(), "1,234,567") << "no decimals without a precision";

    // Inside the value a digit keeps its place among the groups.
    dropDown->SetSelStart(3);
    Type("0");
    EXPECT_EQ(dropDown->GetText(), "10,234,567");
    EXPECT_EQ(Caret(), 4);

    // Delete and Backspace regroup too.
    dropDown->SetSelStart(5);
    Press(VK_DELETE);
    EXPECT_EQ(dropDown->GetText(), "1,034,567");
    // Caret 5 is now before the 3, so Backspace takes the 0, leaving 134,567 with the caret at 3,
    // still before the 3.
    dropDown->SetSelStart(5);
    Press(VK_BACK);
    EXPECT_EQ(dropDown->GetText(), "134,567");
    EXPECT_EQ(Caret(), 3);

    // A long value keeps every digit: no float round trip.
    const std::string digits = "1234567890123456789012345678901234567890";
    // Cleared back to the bare prefix before typing forty digits.
    dropDown->SetTextUnformatted("$ ");
    CaretToValueEnd();
    Type(digits);
    std::string grouped = dropDown->GetText();
    EXPECT_EQ(grouped.substr(0, 6), "1,234,");
    std::erase(grouped, ',');
    EXPECT_EQ(grouped, digits);
}

TEST_F(DropDownEditTypesTest, AMoneyDecimalSeparatorGoesOnlyBehindACompleteGroup)
{
    Prepare(etMoney, "");
    dropDown->SetPrecision(2);
    dropDown->SetTextUnformatted("1,234");
    // Caret 4 is between the 3 and the 4 of 1,234, inside a group, so the separator is refused.
    dropDown->SetSelStart(4);
    Type(".");
    EXPECT_EQ(dropDown->GetText(), "1,234");
    CaretToValueEnd();
    Type(".5");
    EXPECT_EQ(dropDown->GetText(), "1,234.5");
    // Caret 6 is just behind the separator of 1,234.5.
    Type(".");
    EXPECT_EQ(Caret(), 6) << "a second separator jumps behind the first";

    // Over a selected value the separator starts a fresh fraction.
    dropDown->SelectAll();
    Type(".");
    EXPECT_EQ(dropDown->GetText(), "0.00");
    EXPECT_EQ(Caret(), 2);
}

TEST_F(DropDownEditTypesTest, LengthLimitCountsTheDigitsBeforeTheDecimalSeparator)
{
    Prepare(etFloat, "");
    dropDown->SetPrecision(2);
    dropDown->SetSigned(true);
    dropDown->SetLengthLimit(3);
    dropDown->SetTextUnformatted("");
    // Only the first three digits go in.
    Type("12345");
    EXPECT_EQ(dropDown->GetText(), "123");
    Type(".4");
    EXPECT_EQ(dropDown->GetText(), "123.4");
    dropDown->SetSelStart(0);
    Type("-");
    EXPECT_EQ(dropDown->GetText(), "-123.4") << "the sign is no digit";

    // Deleting the separator would pull a fourth digit in front of it; deleting a digit is fine.
    dropDown->SetSelStart(4);
    // Caret 4 is before the separator in -123.4, so Delete would make 1234 the whole part and is
    // refused.
    Press(VK_DELETE);
    EXPECT_EQ(dropDown->GetText(), "-123.4");
    // Caret 1 is before the 1; removing a digit is allowed.
    dropDown->SetSelStart(1);
    Press(VK_DELETE);
    EXPECT_EQ(dropDown->GetText(), "-23.4");
}

TEST_F(DropDownEditTypesTest, PastesAreVettedByType)
{
    struct Case {
        TDropDownEditType Type;
        int Precision;
        bool Signed;
        const char* Start;
        const char* Clip;
        const char* Expected;
    };
    // A string paste keeps only the first line. Numeric, alphanumeric and valid-chars pastes with
    // one bad character are refused whole, not filtered, and the hex and range pastes here are
    // refused too. A signed numeric value takes a pasted minus when empty but not behind 12, and
    // an unsigned one refuses it; a float paste is formatted to its precision, and one with a
    // separator is refused at precision 0. Case types convert the pasted text.
    const Case cases[] = {
        {etString, 0, false, "ab", "cd\nef", "abcd"},
        {etNumeric, 0, false, "12", "34", "1234"},
        {etNumeric, 0, false, "12", "3a", "12"},
        {etNumeric, 0, false, "12", "-5", "12"},
        {etNumeric, 0, true, "", "-5", "-5"},
        {etNumeric, 0, true, "12", "-3", "12"},
        {etFloat, 2, false, "1", "2.5", "12.50"},
        {etFloat, 2, false, "1", "x", "1"},
        {etFloat, 0, false, "1", ".5", "1"},
        {etMoney, 2, false, "", "1234567", "1,234,567.00"},
        {etHex, 0, false, "A", "F", "A"},
        {etRange, 0, false, "1", "-2", "1"},
        {etUppercase, 0, false, "A", "bc", "ABC"},
        {etLowerCase, 0, false, "a", "BC", "abc"},
        {etMixedCase, 0, false, "big ", "dog", "Big Dog"},
        {etAlphaNumeric, 0, false, "a", "b_1", "a"},
        {etAlphaNumeric, 0, false, "a", "b1", "ab1"},
        {etValidChars, 0, false, "x", "ya", "x"},
        {etValidChars, 0, false, "x", "yz", "xyz"},
    };
    dropDown->SetValidChars("xyz");
    for (const Case& c : cases) {
        Prepare(c.Type, "");
        dropDown->SetPrecision(c.Precision);
        dropDown->SetSigned(c.Signed);
        dropDown->SetTextUnformatted(c.Start);
        CaretToValueEnd();
        Paste(c.Clip);
        EXPECT_EQ(dropDown->GetText(), c.Expected) << c.Type << " " << c.Clip;
    }
}

TEST_F(DropDownEditTypesTest, ClipboardEventsSeeTheValueAndMayRefuse)
{
    Prepare(etString, "hello", "<", ">");
    std::string seen;
    // The handler sees the value as it would be after the paste, without prefix and suffix, and
    // refuses it.
    dropDown->OnClipboardPaste = [&](TObject*, const std::string& Value, bool& Allow) {
        seen = Value;
        Allow = false;
    };
    dropDown->SetSelStart(3);
    // In <hello> this selects ll, so the pasted value would be heLLo.
    dropDown->SetSelLength(2);
    Paste("LL");
    EXPECT_EQ(seen, "heLLo");
    EXPECT_EQ(dropDown->GetText(), "hello") << "a refused paste changes nothing";

    dropDown->OnClipboardCopy = [&](TObject*, const std::string& Value, bool&) { log.Add("copy " + Value); };
    dropDown->OnClipboardCut = [&](TObject*, const std::string& Value, bool& Allow) {
        log.Add("cut " + Value);
        Allow = false;
    };
    SetClipboardText("before");
    dropDown->SetSelStart(1);
    // This selects he; the cut handler logs it and refuses.
    dropDown->SetSelLength(2);
    dropDown->Perform(WM_CUT);
    EXPECT_EQ(dropDown->GetText(), "hello");
    EXPECT_EQ(GetClipboardText(), "before") << "a refused cut leaves the clipboard alone";

    // A handler that leaves Allow alone lets the cut go through.
    dropDown->OnClipboardCut = [&](TObject*, const std::string& Value, bool&) { log.Add("cut " + Value); };
    dropDown->Perform(WM_CUT);
    EXPECT_EQ(dropDown->GetText(), "llo");
    EXPECT_EQ(GetClipboardText(), "he");
    dropDown->SetSelStart(1);
    dropDown->SetSelLength(1);
    // The copy handler logs l, the first character of llo.
    dropDown->Perform(WM_COPY);
    EXPECT_THAT(log.Entries(), ElementsAre("cut he", "cut he", "copy l")) << "a cut fires no copy event";
}

TEST_F(DropDownEditTypesTest, AKeyOverTheWholeValueReportsOneChange)
{
    int changes = 0;
    dropDown->OnChange = [&](TObject*) { ++changes; };
    for (const TDropDownEditType type : {etString, etMoney}) {
        // Money writes 1234 as 1,234; each type is emptied and then retyped over a full selection.
        Prepare(type, "1234", "$");
        dropDown->SelectAll();
        changes = 0;
        Press(VK_BACK);
        EXPECT_EQ(dropDown->GetText(), "");
        // Removing the whole selected value fires OnChange once, not once per step.
        EXPECT_EQ(changes, 1) << type;

        dropDown->SetText("1234");
        dropDown->SelectAll();
        changes = 0;
        Type("5");
        EXPECT_EQ(dropDown->GetText(), "5");
        EXPECT_EQ(changes, 1) << type;
    }
    // Numeric keeps the 5, and the full selection makes the next key act on the whole value.
    dropDown->SelectAll();
    dropDown->SetEditType(etNumeric);
    dropDown->SelectAll();
    changes = 0;
    Type("x");
    EXPECT_EQ(changes, 0) << "a refused key changes nothing";
    Type("7");
    EXPECT_EQ(changes, 1) << "and leaves no block behind for the next key";
}

TEST_F(DropDownEditTypesTest, BackspaceDeletesEveryValueCharacterButNeverThePrefix)
{
    Prepare(etString, "12", "$", "%");
    // Caret 2 in $12% is behind the 1, which Backspace takes, leaving the caret at 1.
    dropDown->SetSelStart(2);
    Press(VK_BACK);
    EXPECT_EQ(Raw(), "$2%");
    EXPECT_EQ(Caret(), 1);
    // At the start of the value Backspace would reach the prefix and does nothing.
    Press(VK_BACK);
    EXPECT_EQ(Raw(), "$2%");
    CaretToValueEnd();
    Press(VK_BACK);
    EXPECT_EQ(Raw(), "$%");
    // At the end of the value Delete would reach the suffix and does nothing.
    Press(VK_DELETE);
    EXPECT_EQ(Raw(), "$%") << "nor the suffix";
}

}  // namespace
