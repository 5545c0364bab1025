/*
 * Tests three input rules of the in-place cell editor: filtering each keystroke by editor kind,
 * applying a paste to the editor's text and selection, and completing typed text from a lookup
 * list. Each function takes a plain input struct or plain arguments and returns a result value, so
 * the tests fill in the input fields, call the function and compare the outcome without an editor
 * window. Most tests loop over a table of cases under SCOPED_TRACE.
 */
#include "grid/editing/inplace/EditorCharFilter.h"
#include "grid/editing/inplace/LookupCompletion.h"
#include "grid/editing/inplace/PasteRules.h"

#include <gtest/gtest.h>

using namespace skelda::grid;

namespace {

TEST(EditorCharFilterTest, EachKindPassesBeepsOrDropsACharacter)
{
    // Pass lets the character through, possibly rewritten, while Beep and Drop both refuse it.
    // Which refusal applies depends on the kind: a '5' typed in front of "-1" beeps for edNumeric
    // but drops for edFloat.
    constexpr auto P = TCharVerdict::Pass;
    constexpr auto B = TCharVerdict::Beep;
    constexpr auto D = TCharVerdict::Drop;
    // One keystroke: the editor kind, its text and selection, the character, whether Ctrl is held,
    // the expected verdict and, for Pass, the character that should reach the text.
    struct Case {
        TEditorType kind;
        const char32_t* text;
        int selStart, selLength;
        char32_t ch;
        bool ctrl;
        TCharVerdict verdict;
        char32_t typed;
    };
    // A minus passes only at position 0, and only when the text has no minus or the selection
    // covers it. A second '.' drops unless the selection holds the existing one, as with "1.5" at
    // SelStart 1, SelLength 1. The case-changing kinds rewrite the character they pass.
    const Case cases[] = {
        {edNormal, U"", 0, 0, U'x', false, P, U'x'},
        {edPassword, U"", 0, 0, U'#', false, P, U'#'},
        {edNumeric, U"12", 2, 0, U'3', false, P, U'3'},
        {edNumeric, U"12", 0, 0, U'-', false, P, U'-'},
        {edNumeric, U"12", 1, 0, U'-', false, B, 0},
        {edNumeric, U"-12", 0, 0, U'-', false, B, 0},
        {edNumeric, U"", 0, 0, U'a', false, B, 0},
        // Nothing goes in front of a leading minus.
        {edNumeric, U"-1", 0, 0, U'5', false, B, 0},
        {edNumeric, U"-1", 0, 1, U'5', false, P, U'5'},
        {edFloat, U"-1", 0, 0, U'5', false, D, 0},
        {edFloat, U"-1", 0, 0, U'.', false, D, 0},
        {edNumeric, U"1", 1, 0, 8, false, P, 8},
        {edPositiveNumeric, U"", 0, 0, U'-', false, B, 0},
        {edPositiveNumeric, U"", 0, 0, 27, false, P, 27},
        {edFloat, U"1.5", 3, 0, U'.', false, D, 0},
        {edFloat, U"1.5", 1, 1, U'.', false, P, U'.'},
        {edFloat, U"15", 2, 0, U'.', false, P, U'.'},
        {edFloat, U"1.5", 3, 0, U',', false, D, 0},
        {edFloat, U"15", 0, 0, U'-', false, P, U'-'},
        {edFloat, U"15", 1, 0, U'-', false, B, 0},
        {edFloat, U"-15", 0, 1, U'-', false, P, U'-'},
        {edFloat, U"1", 1, 0, U'a', false, D, 0},
        {edFloat, U"1", 1, 0, 3, true, P, 3},
        // The clipboard's and undo's Ctrl keys are commands in every kind; Ctrl+Enter is text.
        {edNumeric, U"1", 1, 0, 22, true, P, 22},
        {edPositiveNumeric, U"1", 1, 0, 3, true, P, 3},
        {edValidChars, U"a", 1, 0, 24, true, P, 24},
        {edNumeric, U"1", 1, 0, 26, true, P, 26},
        {edNumeric, U"1", 1, 0, 10, true, B, 0},
        {edPositiveFloat, U"15", 0, 0, U'-', false, D, 0},
        {edCapital, U"", 0, 0, U'ä', false, P, U'Ä'},
        {edUpperCase, U"", 0, 0, U'q', false, P, U'Q'},
        {edLowerCase, U"", 0, 0, U'Q', false, P, U'q'},
        {edValidChars, U"", 0, 0, U'b', false, P, U'b'},
        {edValidChars, U"", 0, 0, U'z', false, B, 0},
        {edValidChars, U"", 0, 0, 8, false, P, 8},
        {edSpinEdit, U"", 0, 0, U'1', false, D, 0},
    };
    for (const Case& c : cases) {
        // Each failing row is labelled with the kind and character as numbers, so control codes
        // stay readable in the output.
        SCOPED_TRACE(std::to_string(c.kind) + " '" + std::to_string(static_cast<unsigned>(c.ch)) + "' in " +
                     std::to_string(c.selStart));
        TCharFilterInput in;
        in.Kind = c.kind;
        in.Text = c.text;
        in.SelStart = c.selStart;
        in.SelLength = c.selLength;
        in.Ch = c.ch;
        in.Ctrl = c.ctrl;
        // Every row gets the same allowed set, but only the edValidChars rows depend on it: 'b'
        // passes and 'z' beeps.
        in.ValidChars = U"abc";
        const TCharFilterResult out = FilterEditorChar(in);
        EXPECT_EQ(out.Verdict, c.verdict);
        // The output character is compared only for passed keys; the 0 in refused rows is never
        // checked.
        if (c.verdict == P) {
            EXPECT_EQ(out.Ch, c.typed);
        }
    }
}

// ValidCharSet decides only while ValidChars is empty, and edMixedCase flags printable characters
// for case rewriting but not control codes.
TEST(EditorCharFilterTest, ValidCharSetCountsOnlyWithoutValidCharsAndMixedCaseRewritesAfterPrintables)
{
    TCharFilterInput in;
    in.Kind = edValidChars;
    in.ValidCharSet.set('7');
    in.Ch = U'7';
    EXPECT_EQ(FilterEditorChar(in).Verdict, TCharVerdict::Pass);
    in.ValidChars = U"x";
    EXPECT_EQ(FilterEditorChar(in).Verdict, TCharVerdict::Beep);
    // This character's low byte is '7', yet it still beeps, so the set is not matched on the low
    // byte alone.
    in.Ch = 0x100 + '7';
    in.ValidChars.clear();
    EXPECT_EQ(FilterEditorChar(in).Verdict, TCharVerdict::Beep);

    in.Kind = edMixedCase;
    in.Ch = U'a';
    EXPECT_TRUE(FilterEditorChar(in).MixedCase);
    // A control code leaves MixedCase unset.
    in.Ch = 8;
    EXPECT_FALSE(FilterEditorChar(in).MixedCase);
}

TEST(PasteRulesTest, PastesAreCheckedByKindAndLimit)
{
    // One paste: the kind, text and selection before, the clipboard text, the length limit,
    // whether it is refused and, if not, the text and selection after. Rows with limit 0 are never
    // refused, whatever their length.
    struct Case {
        const char* what;
        TEditorType kind;
        const char* text;
        int selStart, selLength;
        const char* pasted;
        int limit;
        bool refused;
        const char* result;
        int resultStart, resultLength;
    };
    // In these rows a paste the kind rejects leaves text and selection unchanged instead of
    // setting Refused; only the limit rows are refused. edNormal leaves the pasted text selected
    // ("aXYef", start 1, length 2), while the other kinds put the caret after it. The limit counts
    // the result after the selection is replaced: "ab" plus "cd" is 4 > 3, but replacing the
    // selected "ab" leaves 2.
    const Case cases[] = {
        {"number with line end", edNumeric, "", 0, 0, "12\r\n", 0, false, "12", 2, 0},
        {"minus refused when positive", edPositiveNumeric, "5", 1, 0, "-3", 0, false, "5", 1, 0},
        {"minus taken", edNumeric, "", 0, 0, "-3", 0, false, "-3", 2, 0},
        {"letters into a number", edNumeric, "1", 1, 0, "x", 0, false, "1", 1, 0},
        {"float", edFloat, "1", 1, 0, ".25", 0, false, "1.25", 4, 0},
        {"positive float minus", edPositiveFloat, "", 0, 0, "-1.5", 0, false, "", 0, 0},
        {"replaces the selection", edNormal, "abcdef", 1, 3, "XY", 0, false, "aXYef", 1, 2},
        {"upper case, the whole text", edUpperCase, "a", 1, 0, "bc", 0, false, "ABC", 3, 0},
        {"lower case", edLowerCase, "", 0, 0, "AB", 0, false, "ab", 2, 0},
        {"capital kept as pasted", edCapital, "", 0, 0, "ab", 0, false, "ab", 2, 0},
        {"valid chars", edValidChars, "a", 1, 0, "bc", 0, false, "abc", 3, 0},
        {"invalid chars", edValidChars, "a", 1, 0, "bz", 0, false, "a", 1, 0},
        {"longer than the limit alone", edNormal, "", 0, 0, "abcd", 3, true, "", 0, 0},
        {"result over the limit", edNormal, "ab", 2, 0, "cd", 3, true, "", 0, 0},
        {"within the limit by the selection", edNormal, "ab", 0, 2, "cd", 3, false, "cd", 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TPasteInput in;
        in.Kind = c.kind;
        in.Text = c.text;
        in.SelStart = c.selStart;
        in.SelLength = c.selLength;
        // Each paste goes through TrimPastedLineEnd first, which is how "12" with its line end
        // becomes a valid number.
        in.Pasted = TrimPastedLineEnd(c.pasted);
        in.LengthLimit = c.limit;
        in.ValidChars = "abc";
        const TPasteOutcome out = ApplyPaste(in);
        EXPECT_EQ(out.Refused, c.refused);
        if (c.refused)
            continue;
        EXPECT_EQ(out.Text, c.result);
        EXPECT_EQ(out.SelStart, c.resultStart);
        EXPECT_EQ(out.SelLength, c.resultLength);
    }
}

// Pastes follow the same rule as typing: the set serves while ValidChars is empty, and once
// ValidChars is given it alone decides.
TEST(PasteRulesTest, ValidCharSetServesPastesAsItServesTyping)
{
    TPasteInput in;
    in.Kind = edValidChars;
    in.Pasted = "77";
    in.ValidCharSet.set('7');
    EXPECT_EQ(ApplyPaste(in).Text, "77");
    in.ValidChars = "x";
    EXPECT_EQ(ApplyPaste(in).Text, "") << "ValidChars, when given, rules alone";
}

// A single CR LF is trimmed only when it closes the text; text with two line ends, or with one
// inside it, is kept whole.
TEST(PasteRulesTest, OnlyAClosingLoneLineEndIsTrimmed)
{
    EXPECT_EQ(TrimPastedLineEnd("12\r\n"), "12");
    EXPECT_EQ(TrimPastedLineEnd("1\r\n2\r\n"), "1\r\n2\r\n");
    EXPECT_EQ(TrimPastedLineEnd("1\r\n2"), "1\r\n2");
}

// The first item that starts with the typed text, ignoring case, completes it. The typed part
// keeps its own case and the added rest is selected: "ap" at 2 against "Apple" gives "ap" plus
// "ple", with SelStart 2 and SelLength 3.
TEST(LookupCompletionTest, TheFirstMatchingItemCompletesAndItsRestIsSelected)
{
    const std::vector<std::string> items = {"Apple", "Apricot"};
    TLookupCompletion c = CompleteFromLookup("ap", 2, items, false);
    ASSERT_TRUE(c.Completed);
    EXPECT_EQ(c.Text, "apple");
    EXPECT_EQ(c.SelStart, 2);
    EXPECT_EQ(c.SelLength, 3);

    c = CompleteFromLookup("apr", 3, items, false);
    EXPECT_EQ(c.Text, "apricot");
    // A true fourth argument turns completion off; empty text or no matching item also leave it
    // uncompleted.
    EXPECT_FALSE(CompleteFromLookup("ap", 2, items, true).Completed);
    EXPECT_FALSE(CompleteFromLookup("", 0, items, false).Completed);
    EXPECT_FALSE(CompleteFromLookup("b", 1, items, false).Completed);

    // A 401-character item is cut so that the completed text is 256 characters long.
    const std::string longItem = "x" + std::string(400, 'y');
    c = CompleteFromLookup("x", 1, {longItem}, false);
    EXPECT_EQ(c.Text.size(), 256u);

    // The length limit holds for what completion adds too.
    c = CompleteFromLookup("ap", 2, items, false, 4);
    // With limit 4 the result is the two typed characters plus two added ones, and only the added
    // two are selected.
    EXPECT_EQ(c.Text, "appl");
    EXPECT_EQ(c.SelLength, 2);
    // With limit 2 the typed "ap" already fills the limit, so there is nothing to add and no
    // completion.
    EXPECT_FALSE(CompleteFromLookup("ap", 2, items, false, 2).Completed);
}

}  // namespace
