/*
 * Checks the foundation text routines one table of inputs at a time, streaming each input into its
 * failure message. Tests on the TextRoutinesTest fixture run with an apostrophe for thousands, a
 * comma for decimals, dashes in dates, dots in times and a day-first short date.
 * FormatSettingsGuard is a member of the fixture, so it is built and takes its copy of the
 * process-wide settings before the constructor body changes them. It puts the copy back when the
 * fixture is destroyed, so no test leaves its settings to the next.
 */
#include "foundation/text/CharRoutines.h"
#include "foundation/text/ClipboardHtml.h"
#include "foundation/text/CsvQuoting.h"
#include "foundation/text/DateTexts.h"
#include "foundation/text/LineBreakForms.h"
#include "foundation/text/LinkTexts.h"
#include "foundation/text/LocaleSettings.h"
#include "foundation/text/NumberTexts.h"
#include "foundation/text/OemText.h"
#include "foundation/text/TextCasing.h"
#include "foundation/text/TextFields.h"
#include "foundation/text/TextKinds.h"
#include "foundation/text/Utf16Text.h"
#include "platform/core/Exception.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/TStringList.h"
#include "platform/core/Utf8.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>

namespace skelda::foundation {
namespace {

using namespace std::string_literals;

// Puts the process-wide format settings back as they were, whatever a test changed.
class FormatSettingsGuard {
public:
    // The copy is taken at construction and assigned back in the destructor, so a fatal assertion
    // that ends a test early still restores the settings.
    FormatSettingsGuard() : FSaved(plat::FormatSettings()) {}
    ~FormatSettingsGuard() { plat::FormatSettings() = FSaved; }
    // Copying is deleted so that no snapshot can be restored by two guards.
    FormatSettingsGuard(const FormatSettingsGuard&) = delete;
    FormatSettingsGuard& operator=(const FormatSettingsGuard&) = delete;

private:
    plat::TFormatSettings FSaved;
};

// Swiss-style numbers and dashed dates, so that no routine gets by on "." and "/".
class TextRoutinesTest : public ::testing::Test {
protected:
    TextRoutinesTest()
    {
        plat::TFormatSettings& settings = plat::FormatSettings();
        settings.ThousandSeparator = '\'';
        settings.DecimalSeparator = ',';
        settings.DateSeparator = '-';
        settings.TimeSeparator = '.';
        settings.ShortDateFormat = "dd-MM-yyyy";
    }

private:
    FormatSettingsGuard FGuard;
};

// A date-time is the date's day number plus the time as a fraction of a day, so the two encodings
// add up to one value.
plat::TDateTime DateTime(int Year, int Month, int Day, int Hour = 0, int Min = 0, int Sec = 0)
{
    return plat::EncodeDate(Year, Month, Day) + plat::EncodeTime(Hour, Min, Sec, 0);
}

TEST_F(TextRoutinesTest, AccessorsFollowTheCurrentSettings)
{
    EXPECT_EQ(UtilThousandSeparator(), '\'');
    EXPECT_EQ(UtilDecimalSeparator(), ',');
    EXPECT_EQ(UtilDateSeparator(), '-');
    EXPECT_EQ(UtilTimeSeparator(), '.');
    // Changing the settings after the fixture is built shows that UtilShortDateFormat reads the
    // live settings and not a copy taken earlier.
    plat::FormatSettings().ShortDateFormat = "yyyy-MM-dd";
    EXPECT_EQ(UtilShortDateFormat(), "yyyy-MM-dd");
}

TEST(TextKinds, ClassifiesByPrefixAndHtmlMarks)
{
    // HTML counts only when Html is true: "<B>x" is plain without the flag and HTML with it.
    // "a<br>b", "<i>" and "<" stay plain, while "<b>x</b>", "x<Cell" and "a</" count as HTML. A
    // packed "=1" is a formula. A packed "=" alone, "=" before a unit beyond ASCII, and a unit
    // whose low byte merely equals "=" all stay packed wide.
    const struct {
        std::string Text;
        bool Html;
        TTextKind Expected;
    } cases[] = {
        {"", true, tkPlain},
        {"=", false, tkFormula},
        {"=SUM(A1)", true, tkFormula},
        {"a<br>b", true, tkPlain},
        {"<b>x</b>", true, tkHtml},
        {"<B>x", false, tkPlain},
        {"<B>x", true, tkHtml},
        {"x<Cell", true, tkHtml},
        {"<i>", true, tkPlain},
        {"a</", true, tkHtml},
        {"<", true, tkPlain},
        {"{\\rtf1 x}", true, tkRtf},
        {"{", true, tkPlain},
        {"|\\", true, tkPackedWide},
        {"|", true, tkPlain},
        {PackWideText(u"=1"), false, tkFormula},
        {PackWideText(u"="), false, tkPackedWide},
        {PackWideText(u"=\u4E2D"), false, tkPackedWide},
        {PackWideText(u"\u043D1"), false, tkPackedWide},  // low byte "=", as in the Cyrillic en
        {PackWideText(u"\u4E3D1"), false, tkPackedWide},
        {PackWideText(u"<b>"), true, tkPackedWide},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetTextKind(c.Text, c.Html), c.Expected) << c.Text;
}

TEST(TextKinds, PackedTextHoldsHighThenLowBytes)
{
    // Packed text is the "|\" mark followed by two bytes for each UTF-16 unit, high byte first:
    // "=A" gives 00 3D 00 41, and U+20AC gives 20 AC.
    EXPECT_EQ(PackWideText(u""), "|\\");
    EXPECT_EQ(PackWideText(u"=A"), "|\\\0=\0A"s);
    EXPECT_EQ(PackWideText(u"\u20AC"), "|\\\x20\xAC"s);
}

TEST(TextKinds, PackingRoundTripsEveryCodeUnit)
{
    std::u16string every;
    // The counter is a char32_t because a char16_t would wrap from 0xFFFF to 0 and never fail the
    // test "<= 0xFFFF".
    for (char32_t unit = 0; unit <= 0xFFFF; ++unit)
        every += static_cast<char16_t>(unit);
    const std::string packed = PackWideText(every);
    // Two mark bytes plus two bytes for each of the 65536 units make 131074 bytes.
    EXPECT_EQ(packed.size(), 2 + 2 * every.size());
    EXPECT_EQ(UnpackWideText(packed), every);
}

TEST(TextKinds, UnpackIgnoresOddByteAndConvertsOtherTexts)
{
    // A trailing odd byte is dropped. Text without the mark is read as UTF-8 and converted, and a
    // four-byte character becomes a surrogate pair.
    EXPECT_EQ(UnpackWideText("|\\\0A\0"s), u"A");
    EXPECT_EQ(UnpackWideText("|\\"), u"");
    EXPECT_EQ(UnpackWideText("plain \xC3\xA9 \xF0\x9F\x93\xA1"), u"plain \u00E9 \U0001F4E1");
    EXPECT_EQ(UnpackWideText(""), u"");
    // The Utf8 variant returns UTF-8 instead of UTF-16, here "€=" from the units 20AC and 003D.
    EXPECT_EQ(UnpackWideTextUtf8("|\\\x20\xAC\0="s), "\u20AC=");
    EXPECT_TRUE(IsPackedWideText("|\\\0=\0A"s)) << "a packed formula is packed too";
    EXPECT_FALSE(IsPackedWideText("|x"));
}

TEST(Utf16Text, ConvertsPairsAndReplacesLoneSurrogates)
{
    EXPECT_EQ(Utf8ToUtf16("\xF0\x9F\x93\xA1"), u"\U0001F4E1");
    EXPECT_EQ(Utf16ToUtf8(u"\U0001F4E1x"), "\xF0\x9F\x93\xA1x");
    // Each unpaired surrogate, high or low, becomes U+FFFD, EF BF BD in UTF-8. The invalid byte
    // 0xFF is replaced the same way in the other direction.
    const std::u16string lone{u'a', char16_t(0xD800), u'b', char16_t(0xDC00)};
    EXPECT_EQ(Utf16ToUtf8(lone), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
    EXPECT_EQ(Utf8ToUtf16("a\xFF"), u"a\uFFFD");
}

TEST(CharRoutines, PositionsCountCharacters)
{
    const std::string text = "\xC3\xA9t\xC3\xA9 (a(b)) c";  // "été (a(b)) c"
    // Positions start at 1 and count characters, not bytes: "(" is the fifth character but the
    // seventh byte, because each "é" takes two bytes. 0 means not found.
    EXPECT_EQ(CharPos(U'(', text), 5);
    EXPECT_EQ(CharPos(U'\u00E9', text), 1);
    EXPECT_EQ(CharPos(U'z', text), 0);
    EXPECT_EQ(CharPos(U'a', ""), 0);

    // FindCharPos leaves pos at 42 on a miss and sets it to the result on a hit, while FindPos
    // below sets pos to 0 on a miss.
    int pos = 42;
    EXPECT_EQ(FindCharPos(U'z', text, pos), 0);
    EXPECT_EQ(pos, 42);
    EXPECT_EQ(FindCharPos(U't', text, pos), 2);
    EXPECT_EQ(pos, 2);

    EXPECT_EQ(FindPos("(b", text, pos), 7);
    EXPECT_EQ(pos, 7);
    // The search is case-sensitive, so "(B" misses.
    EXPECT_EQ(FindPos("(B", text, pos), 0);
    EXPECT_EQ(pos, 0);

    // UpperCasePos finds "(B)" where the text has "(b)", at 7, but the upper-case pattern "ÉT"
    // finds nothing here.
    EXPECT_EQ(UpperCasePos("(B)", text), 7);
    EXPECT_EQ(UpperCasePos("\xC3\x89T", text), 0);

    EXPECT_EQ(CountChar(U'\u00E9', text), 2);
    EXPECT_EQ(CountChar(U'(', text), 2);
    EXPECT_EQ(CountChar(U'x', ""), 0);
}

TEST(CharRoutines, FillKeepsTheCharacterCount)
{
    std::string text = "\xC3\xA9t\xC3\xA9";
    // Each character becomes one fill character, so the five-byte, three-character text becomes
    // "***", and a three-byte fill then gives nine bytes.
    FillTextWithChar(text, U'*');
    EXPECT_EQ(text, "***");
    FillTextWithChar(text, U'\u25CF');
    EXPECT_EQ(text, "\xE2\x97\x8F\xE2\x97\x8F\xE2\x97\x8F");
    std::string empty;
    FillTextWithChar(empty, U'*');
    EXPECT_EQ(empty, "");
}

TEST(CharRoutines, ClosingParenWhereCountsMeet)
{
    // The result is the character position of the ")" where the closing count first equals the
    // opening count: 6 in "(a(b))c", 2 in "())", and 4 after the two-byte "é". It is 0 when the
    // counts never meet, as in "(a(b)" and "a)".
    const struct {
        std::string Text;
        int Expected;
    } cases[] = {
        {"", 0}, {"(a)", 3}, {"(a(b))c", 6}, {"(a(b)", 0}, {"a)", 0}, {"())", 2}, {"\xC3\xA9(x)", 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClosingParenPos(c.Text), c.Expected) << c.Text;
}

TEST(TextFields, TakeFirstFieldCutsBeforeTheSeparator)
{
    // TakeFirstField returns what stands before the first separator and keeps what follows it.
    // With no separator left it returns "" and leaves the text as it was.
    std::string text = "a;b;c";
    EXPECT_EQ(TakeFirstField(text, U';'), "a");
    EXPECT_EQ(text, "b;c");
    EXPECT_EQ(TakeFirstField(text, U';'), "b");
    EXPECT_EQ(TakeFirstField(text, U';'), "");
    EXPECT_EQ(text, "c");
    std::string wide = "\xC3\xA9\xE2\x80\xA2x";
    // The separator is a three-byte character and is removed whole, so the field stays well-formed
    // UTF-8.
    EXPECT_EQ(TakeFirstField(wide, U'\u2022'), "\xC3\xA9");
    EXPECT_EQ(wide, "x");
}

TEST(TextFields, JoinStringsAddsNothingBetween)
{
    // JoinStrings puts the items end to end, so an empty item adds nothing and an empty list gives
    // "".
    plat::TStringList list;
    EXPECT_EQ(JoinStrings(list), "");
    list.Add("ab");
    list.Add("");
    list.Add("c");
    EXPECT_EQ(JoinStrings(list), "abc");
}

TEST(TextFields, ParsesRowColReferences)
{
    // The point is filled with x as the column and y as the row. "r" and "c" may be lower case,
    // blanks may follow them and numbers may be negative. A missing number, C before R, trailing
    // text or an eleven-digit row fails.
    const struct {
        std::string Text;
        bool Ok;
        plat::TPoint Expected;
    } cases[] = {
        {"R1C2", true, {2, 1}},
        {"r12c-3", true, {-3, 12}},
        {"R 5C 6", true, {6, 5}},
        {"R1C", false, {}},
        {"RC12", false, {}},
        {"C1R2", false, {}},
        {"R12", false, {}},
        {"R1C2x", false, {}},
        {"R99999999999C1", false, {}},
        {"", false, {}},
    };
    // A failed parse must leave the point as it was, which the sentinel -100, -100 shows.
    const plat::TPoint untouched{-100, -100};
    for (const auto& c : cases) {
        plat::TPoint point = untouched;
        EXPECT_EQ(ParseRowColReference(c.Text, point), c.Ok) << c.Text;
        EXPECT_EQ(point, c.Ok ? c.Expected : untouched) << c.Text;
    }
}

TEST(CsvQuoting, DoublesAndCollapsesQuotes)
{
    EXPECT_EQ(DoubleQuoteChars("say \"hi\""), "say \"\"hi\"\"");
    EXPECT_EQ(DoubleQuoteChars(""), "");
    // CollapseDoubledChar reads left to right, turns each pair into one quote and keeps a lone
    // one: three quotes give two, four give two, and one stays one.
    const struct {
        std::string Text;
        std::string Expected;
    } cases[] = {
        {"abc", "abc"}, {"a\"\"b", "a\"b"}, {"\"\"\"", "\"\""}, {"\"\"\"\"", "\"\""}, {"\"", "\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CollapseDoubledChar(U'"', c.Text), c.Expected) << c.Text;
}

TEST(CsvQuoting, FindsQuotesThatOpenOrCloseAField)
{
    // FindUnpairedQuote returns the character position of the quote that opens the first quoted
    // field and also stores it in pos, giving 0 in both when there is none. CountUnpairedQuotes
    // counts the quotes that open or close fields. Doubled quotes inside a field, and a bare pair
    // on its own, count nothing.
    const struct {
        std::string Text;
        int Position;
        int Count;
    } cases[] = {
        {"", 0, 0},
        {"abc", 0, 0},
        {"\"abc\",1", 1, 2},
        {"\"a\"\"b\"", 1, 2},
        {"x,\"a", 3, 1},
        {"\"abc\",\"\"", 1, 2},    // an empty quoted field at the end pairs off
        {"\"\"", 0, 0},
        {"\"x\"\"", 1, 1},         // an escaped quote at the end leaves the field open
        {"\"x\"\"\"", 1, 2},
        {"\xC3\xA9\"a\"", 2, 2},
    };
    for (const auto& c : cases) {
        int pos = -1;
        EXPECT_EQ(FindUnpairedQuote(U'"', c.Text, pos), c.Position) << c.Text;
        EXPECT_EQ(pos, c.Position) << c.Text;
        EXPECT_EQ(CountUnpairedQuotes(U'"', c.Text), c.Count) << c.Text;
    }
}

TEST(LineBreakForms, EachRoutineConvertsOneWay)
{
    using TRoutine = std::string (*)(std::string_view);
    // ToBR turns CR LF into "<br>" plus LF but leaves a lone LF. ToEscaped and ToTilde turn CR LF
    // into a literal "\n" or "~" and drop a lone LF. EncodeLineBreaks turns CR LF into 09 08 and
    // NUL into 01, while the second Encode case leaves a text without CR LF as it was, NUL
    // included.
    const struct {
        const char* Name;
        TRoutine Routine;
        std::string Text;
        std::string Expected;
    } cases[] = {
        {"ToBR", LineBreaksToBR, "a\r\nb", "a<br>\nb"},
        {"ToBR", LineBreaksToBR, "a\nb", "a\nb"},
        {"ToEscaped", LineBreaksToEscaped, "a\r\nb\nc", "a\\nbc"},
        {"FromEscaped", EscapedToLineBreaks, "a\\nb\\n", "a\rb\r"},
        {"ToTilde", LineBreaksToTilde, "a\r\nb\n", "a~b"},
        {"FromTilde", TildeToLineBreaks, "a~b", "a\r\nb"},
        {"FromTilde", TildeToLineBreaks, "^", ""},
        {"FromTilde", TildeToLineBreaks, "^~", "^\r\n"},
        {"FromVT", VerticalTabsToLineBreaks, "a\x0B" "b", "a\r\nb"},
        {"NoCRBeforeLF", RemoveCRBeforeLF, "a\r\nb\rc\n", "a\nb\rc\n"},
        {"RemoveCR", RemoveCR, "\ra\r\nb\r", "a\nb"},
        {"CRToLF", CRToLF, "a\r\nb\r", "a\n\nb\n"},
        {"Encode", EncodeLineBreaks, "a\r\nb"s + '\0', "a\x09\x08" "b\x01"},
        {"Encode", EncodeLineBreaks, "a\nb"s + '\0', "a\nb"s + '\0'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Routine(c.Text), c.Expected) << c.Name << " of " << c.Text;
}

TEST(LineBreakForms, DecodeUndoesEncodeForCRLF)
{
    // The NUL in the middle survives the round trip when Keep is true. With false, decoding stops
    // after the first line, "one".
    const std::string text = "one\r\ntwo"s + '\0' + "\r\nthree";
    EXPECT_EQ(DecodeLineBreaks(EncodeLineBreaks(text), true), text);
    EXPECT_EQ(DecodeLineBreaks(EncodeLineBreaks(text), false), "one");
    // Encoded "a\rb" decodes with a tab in place of the CR. A raw lone CR ends the text at the
    // first line when lines are not kept.
    EXPECT_EQ(DecodeLineBreaks(EncodeLineBreaks("a\rb"), true), "a\x09" "b");
    EXPECT_EQ(DecodeLineBreaks("a\rb", false), "a");
    EXPECT_EQ(DecodeLineBreaks("plain", false), "plain");
}

TEST(LineBreakForms, CutFirstLineAndCountLines)
{
    // CutFirstLine returns the text before the first CR LF or lone CR and removes that one break,
    // so "a\r\n\nb" leaves "\nb". When Keep is false the rest is dropped too.
    const struct {
        std::string Text;
        bool Keep;
        std::string Line;
        std::string Rest;
    } cases[] = {
        {"a\r\nb\r\nc", true, "a", "b\r\nc"},
        {"a\r\nb", false, "a", ""},
        {"a\r\n\nb", true, "a", "\nb"},
        {"a\rb", true, "a", "b"},
        {"single", true, "single", ""},
        {"", true, "", ""},
        {"\r\n", true, "", ""},
    };
    for (const auto& c : cases) {
        std::string text = c.Text;
        EXPECT_EQ(CutFirstLine(text, c.Keep), c.Line) << c.Text;
        EXPECT_EQ(text, c.Rest) << c.Text;
    }
    // The same three-line text counts 3 with Keep true and 1 with false, and an empty text still
    // counts as one line.
    EXPECT_EQ(CountLines("a\r\nb\r\nc", true), 3);
    EXPECT_EQ(CountLines("a\r\nb\r\nc", false), 1);
    EXPECT_EQ(CountLines("", true), 1);
}

TEST(LinkTexts, DetectsAndStripsProtocols)
{
    // IsURL finds a protocol anywhere in the text, but "MAILTO:" in capitals and "http:/" with one
    // slash do not count.
    EXPECT_TRUE(IsURL("see https://example.org"));
    EXPECT_TRUE(IsURL("mailto:op@example.org"));
    EXPECT_FALSE(IsURL("MAILTO:op@example.org"));
    EXPECT_FALSE(IsURL("http:/x"));
    const struct {
        std::string Text;
        std::string Expected;
    } cases[] = {
        {"mailto:op@example.org", "op@example.org"},
        {"mailto:a http://b", "b"},
        {"https://x.org/p", "x.org/p"},
        {"no link", "no link"},
        {"://", ""},
    };
    for (const auto& c : cases) {
        std::string text = c.Text;
        StripURLProtocol(text);
        EXPECT_EQ(text, c.Expected) << c.Text;
    }
}

TEST(LinkTexts, LinkifyAnchorsTheFirstLinkOfThePrefixInAnEscapedText)
{
    // The prefix is given in capitals and matches any case. The whole text comes back
    // HTML-escaped, with the first link wrapped in an anchor whose href is the link itself. The
    // link stops before "?", "<", a quote or a byte beyond ASCII. No link, a one-slash "http:/" or
    // an empty prefix returns false.
    const struct {
        std::string Text;
        std::string Prefix;
        std::string Expected;  // empty: no link, Result untouched
    } cases[] = {
        {"see http://x.org/a?b=1", "HTTP://", R"(see <a href="http://x.org/a">http://x.org/a</a>?b=1)"},
        {"<b>Www.Site.com</b>", "WWW.", R"(&lt;b&gt;<a href="Www.Site.com">Www.Site.com</a>&lt;/b&gt;)"},
        {"Mailto:op@x.org, now", "MAILTO:", R"(<a href="Mailto:op@x.org">Mailto:op@x.org</a>, now)"},
        {R"(file://c:\d\(a)%20{b}_c-1.txt"x)", "FILE://",
         R"(<a href="file://c:\d\(a)%20{b}_c-1.txt">file://c:\d\(a)%20{b}_c-1.txt</a>"x)"},
        {"ftp://a.b/\xC3\xA4x ftp://c", "FTP://", R"(<a href="ftp://a.b/">ftp://a.b/</a>)" "\xC3\xA4x ftp://c"},
        {"http://a<b>", "HTTP://", R"(<a href="http://a">http://a</a>&lt;b&gt;)"},
        {"plain <text>", "HTTP://", ""},
        {"http:/x", "HTTP://", ""},
        {"http://x", "", ""},
    };
    for (const auto& c : cases) {
        // The sentinel shows that Result is written only when a link is made.
        std::string result = "untouched";
        EXPECT_EQ(LinkifyText(c.Text, c.Prefix, result), !c.Expected.empty()) << c.Text;
        EXPECT_EQ(result, c.Expected.empty() ? "untouched" : c.Expected) << c.Text;
    }
}

TEST(ClipboardHtml, EmptyFragmentGivesTheFixedEnvelope)
{
    // An empty fragment yields a fixed envelope: the header of byte offsets, then the HTML page
    // with the two fragment markers side by side.
    std::string text;
    MakeClipboardHTML(text);
    EXPECT_EQ(text, "Version:1.0\r\nStartHTML:00000097\r\nEndHTML:00000306\r\nStartFragment:00000274\r\n"
                    "EndFragment:00000274\r\n"
                    R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0 Transitional//EN">)"
                    R"(<html><head><META http-equiv=Content-Type content="text/html; charset=iso-8859-1"></head>)"
                    "<body><!--StartFragment--><!--EndFragment--></body></html>");
}

// The offsets a header announces.
std::size_t Offset(const std::string& Envelope, const std::string& Name)
{
    // The name is searched after a newline and before a colon, so only a header line matches, and
    // the 2 skips that newline and colon to reach the digits. A missing header gives npos.
    const std::size_t at = Envelope.find("\n" + Name + ":");
    return at == std::string::npos ? std::string::npos
                                   : std::strtoul(Envelope.c_str() + at + Name.size() + 2, nullptr, 10);
}

TEST(ClipboardHtml, OffsetsCountBytesOfAnyFragment)
{
    // Its length plus the 306 bytes of the empty envelope reaches 100,000,000, a nine-digit size
    // against the eight digits in the fixed header. Every check reads the offsets back with
    // strtoul, so it holds whatever width they take.
    const std::string large(100'000'000 - 306, 'x');
    // A fragment that is itself the end marker must still give EndFragment 18 bytes past
    // StartFragment, right after the fragment.
    for (const std::string& fragment : {std::string("<td>a</td>"), std::string("\xC3\xA4\xE2\x82\xAC\xF0\x9F\x93\xA1"),
                                        std::string("<!--EndFragment-->"), large}) {
        std::string text = fragment;
        MakeClipboardHTML(text);
        // Long fragments are named "large" so the failure message does not print them.
        const std::string name = fragment.size() > 20 ? "large" : fragment;
        const std::size_t start = Offset(text, "StartFragment");
        const std::size_t end = Offset(text, "EndFragment");
        EXPECT_EQ(text.compare(Offset(text, "StartHTML"), 9, "<!DOCTYPE"), 0) << name;
        // StartFragment must point just past the 20-character start marker, EndFragment at the
        // 18-character end marker, and EndHTML at the end of the text.
        EXPECT_EQ(text.rfind("<!--StartFragment-->", start) + 20, start) << name;
        EXPECT_EQ(text.compare(start, fragment.size(), fragment), 0) << name;
        EXPECT_EQ(end - start, fragment.size()) << name;
        EXPECT_EQ(text.compare(end, 18, "<!--EndFragment-->"), 0) << name;
        EXPECT_EQ(Offset(text, "EndHTML"), text.size()) << name;
    }
}

TEST_F(TextRoutinesTest, LooksLikeDateWantsTwoLocaleSeparatorsNotLeading)
{
    // Under the fixture "-" is the date separator, so a text needs two of them and must not start
    // with one: "1--" passes, while "12-05" and the slash date fail.
    const struct {
        std::string Text;
        bool Expected;
    } cases[] = {
        {"12-05-2024", true}, {"1--", true},        {"-12-05", false}, {"12-05", false},
        {"12/05/2024", false}, {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LooksLikeDate(c.Text), c.Expected) << c.Text;
}

TEST(Utf16Text, WidePosCountsCodeUnitsFromOne)
{
    // Positions start at 1 and count UTF-16 units, so the emoji before "x" takes two and "x" is at
    // 3. An empty or longer pattern gives 0.
    EXPECT_EQ(WidePos(u"b", u"abcb"), 2);
    EXPECT_EQ(WidePos(u"x", u"\U0001F4E1x"), 3);
    EXPECT_EQ(WidePos(u"abcd", u"abc"), 0);
    EXPECT_EQ(WidePos(u"", u"abc"), 0);
}

TEST_F(TextRoutinesTest, CharacterClassesFollowUnicodeAndSeparators)
{
    // Digits of any script, superscripts and numerals count as numbers. The fixture's comma and
    // apostrophe count as number parts and float characters but not as plain ones, while ".", not
    // a separator under this fixture, counts only as plain. "-" is in the minus, float and plain
    // classes, and "+" is only in float and plain.
    const struct {
        char32_t Ch;
        bool Number, NumberOrMinus, Part, Float, Plain;
    } cases[] = {
        {U'7', true, true, true, true, true},
        {U'\u0663', true, true, true, true, true},   // Arabic-Indic three
        {U'\u00B2', true, true, true, true, true},   // superscript two
        {U'\u216B', true, true, true, true, true},   // Roman numeral twelve
        {U'\U0001D7D8', true, true, true, true, true},
        {U'-', false, true, false, true, true},
        {U'+', false, false, false, true, true},
        {U'e', false, false, true, true, true},
        {U',', false, false, true, true, false},
        {U'\'', false, false, true, true, false},
        {U'.', false, false, false, false, true},
        {U'a', false, false, false, false, false},
        {U'\u00BF', false, false, false, false, false},
    };
    for (const auto& c : cases) {
        // The code point is traced so that a failing case can be told apart.
        SCOPED_TRACE(static_cast<unsigned>(c.Ch));
        EXPECT_EQ(IsNumberChar(c.Ch), c.Number);
        EXPECT_EQ(IsNumberOrMinus(c.Ch), c.NumberOrMinus);
        EXPECT_EQ(IsNumberPartChar(c.Ch), c.Part);
        EXPECT_EQ(IsFloatChar(c.Ch), c.Float);
        EXPECT_EQ(IsPlainNumberChar(c.Ch), c.Plain);
    }
}

TEST_F(TextRoutinesTest, ClassifiesNumberTexts)
{
    // The separators are the fixture's: "1'234,5" and "12'34" are numbers, but "1'23'456" and two
    // commas are not, and neither is "1.5". A lone "-" counts as an integer. "+1" is no number
    // while "+1e+5" is an exponent. An exponent needs digits on both sides, and "1'0e5" fails.
    const struct {
        std::string Text;
        TNumberTextClass Expected;
    } cases[] = {
        {"", ncNotNumber},        {"123", ncInteger},         {"-123", ncInteger},
        {"-", ncInteger},         {"1-2", ncNotNumber},       {"1'234,5", ncNumber},
        {"1,5", ncNumber},        {"12'34", ncNumber},        {"1'234", ncNumber},
        {"1'23'456", ncNotNumber}, {"1'234'567", ncNumber},   {"1,2,3", ncNotNumber},
        {"1e5", ncExponent},      {"-1,5E-3", ncExponent},    {"-1e-5", ncExponent},
        {"1e5e3", ncNotNumber},   {"e5", ncNotNumber},        {"1e", ncNotNumber},
        {"1e-", ncNotNumber},     {"1'0e5", ncNotNumber},     {"1.5", ncNotNumber},
        {"--1", ncNotNumber},     {"+1", ncNotNumber},        {"\u0661\u0662", ncInteger},
        {"abc", ncNotNumber},     {"+1e+5", ncExponent},      {"1-1e5", ncNotNumber},
        {"1e5-3", ncNotNumber},   {"1+e5", ncNotNumber},      {"-e5", ncNotNumber},
        {",e5", ncNotNumber},     {"1e5,5", ncNotNumber},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClassifyNumberText(c.Text), c.Expected) << c.Text;
}

TEST_F(TextRoutinesTest, NormalisesFormattedNumbers)
{
    // Blanks, currency signs, letters such as USD and CHF, and thousands separators are dropped.
    // Brackets become a leading minus, and the decimal comma becomes "." Text that already has "."
    // keeps it.
    const struct {
        std::string Text;
        std::string Expected;
    } cases[] = {
        {"", ""},
        {"   ", ""},
        {"(1'234,50)", "-1234.50"},
        {" (5) ", "-5"},
        {"$ 12,5 USD", "12.5"},
        {"- 7", "-7"},
        {"\t42\r\n", "42"},
        {"1,5e-3", "1.5e-3"},
        {"CHF 1'000", "1000"},
        {"-", "-"},
        {"12.5", "12.5"},
        {"\xE2\x82\xAC 3", "3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NormalizeNumberText(c.Text), c.Expected) << c.Text;
}

TEST_F(TextRoutinesTest, NumberTextForValKeepsOtherCharacters)
{
    // Only the separators change: the thousands apostrophes go and the comma becomes ".", while
    // blanks, "<" and the unit stay.
    EXPECT_EQ(NumberTextForVal("1'234'567,89"), "1234567.89");
    EXPECT_EQ(NumberTextForVal("< 1,5 kHz"), "< 1.5 kHz");
    EXPECT_EQ(NumberTextForVal(""), "");
}

TEST(NumberTexts, TryTextToIntReportsFailureWithoutRaising)
{
    // Leading blanks and "+" are accepted. A trailing blank, a comma or a value past the int range
    // fails, and value then keeps 99. The least int is written as -2147483647 - 1 because the
    // literal 2147483648 does not fit an int.
    const struct {
        std::string Text;
        bool Ok;
        int Expected;
    } cases[] = {
        {"0", true, 0},        {"-0", true, 0},   {"  17", true, 17}, {"+3", true, 3},
        {"-2147483648", true, -2147483647 - 1},   {"2147483648", false, 0},
        {"17 ", false, 0},     {"", false, 0},    {"x", false, 0},    {"1,5", false, 0},
    };
    for (const auto& c : cases) {
        int value = 99;
        EXPECT_EQ(TryTextToInt(c.Text, value), c.Ok) << c.Text;
        EXPECT_EQ(value, c.Ok ? c.Expected : 99) << c.Text;
    }
}

TEST_F(TextRoutinesTest, ParsesDateTimesInTheShortDateOrder)
{
    // The date fields follow the order of ShortDateFormat, the time uses the fixture's ".", and
    // seconds are optional. A two-digit year is taken as written, so "13" is the year 13.
    // Out-of-range fields, a ":" or "/" separator, "PM", a missing year or an empty text fails,
    // and value then stays -1.
    const struct {
        const char* Format;
        std::string Text;
        bool Ok;
        plat::TDateTime Expected;
    } cases[] = {
        {"dd-MM-yyyy", "31-12-2013 10.30", true, DateTime(2013, 12, 31, 10, 30)},
        {"dd-MM-yyyy", "31-12-2013 10.30.59", true, DateTime(2013, 12, 31, 10, 30, 59)},
        {"dd-MM-yyyy", " 1- 2-2013  ", true, DateTime(2013, 2, 1)},
        {"dd-MM-yyyy", "31-12-2013", true, DateTime(2013, 12, 31)},
        {"dd-MM-yyyy", "31-12-13", true, DateTime(13, 12, 31)},
        {"dd-MM-yyyy", "31-12-2013 10.30.60", false, 0},
        {"dd-MM-yyyy", "31-12-2013 24.00", false, 0},
        {"dd-MM-yyyy", "31-12-2013 10.60", false, 0},
        {"dd-MM-yyyy", "31-12-2013 10:30", false, 0},
        {"dd-MM-yyyy", "31-12-2013 10.30 PM", false, 0},
        {"dd-MM-yyyy", "30-02-2013", false, 0},
        {"dd-MM-yyyy", "32-01-2013", false, 0},
        {"dd-MM-yyyy", "01-13-2013", false, 0},
        {"dd-MM-yyyy", "00-01-2013", false, 0},
        {"dd-MM-yyyy", "01-01-0", false, 0},
        {"dd-MM-yyyy", "1-2", false, 0},
        {"dd-MM-yyyy", "31/12/2013", false, 0},
        {"dd-MM-yyyy", "x-12-2013", false, 0},
        {"dd-MM-yyyy", "", false, 0},
        {"MM-dd-yyyy", "12-31-2013", true, DateTime(2013, 12, 31)},
        {"yyyy-MM-dd", "2013-12-31 23.59", true, DateTime(2013, 12, 31, 23, 59)},
        {"yyyy-MM-dd", "31-12-2013", false, 0},
        {"yy-d-M", "13-31-12", true, DateTime(13, 12, 31)},
    };
    for (const auto& c : cases) {
        // Each case sets its own format, and the fixture's guard restores the settings after the
        // test.
        plat::FormatSettings().ShortDateFormat = c.Format;
        plat::TDateTime value = -1;
        EXPECT_EQ(ParseDateTimeText(c.Text, value), c.Ok) << c.Format << " " << c.Text;
        EXPECT_DOUBLE_EQ(value, c.Ok ? c.Expected : -1) << c.Format << " " << c.Text;
    }
}

TEST_F(TextRoutinesTest, ParsesTimesWithTheTimeSeparator)
{
    // Blanks around the time are trimmed, and hours and minutes are both required. ":" and the
    // hour 24 fail.
    const struct {
        std::string Text;
        bool Ok;
        plat::TDateTime Expected;
    } cases[] = {
        {"10.30", true, plat::EncodeTime(10, 30, 0, 0)},
        {" 23.59.59 ", true, plat::EncodeTime(23, 59, 59, 0)},
        {"10:30", false, 0},
        {"24.00", false, 0},
        {"10", false, 0},
        {"", false, 0},
    };
    for (const auto& c : cases) {
        plat::TDateTime value = -1;
        EXPECT_EQ(ParseTimeText(c.Text, value), c.Ok) << c.Text;
        EXPECT_DOUBLE_EQ(value, c.Ok ? c.Expected : -1) << c.Text;
    }
}

TEST_F(TextRoutinesTest, TimeOfDayBeforeTheEpochCountsForward)
{
    // Dates before the epoch are negative day counts, yet the value must decode to the 1st at hour
    // 18. The time of day therefore goes forward from that day's start whatever the value's sign.
    plat::TDateTime value = 0;
    ASSERT_TRUE(ParseDateTimeText("01-06-1850 18.00", value));
    const plat::TDateTimeParts parts = plat::DecodeDateTime(value);
    EXPECT_EQ(parts.Year, 1850);
    EXPECT_EQ(parts.Day, 1);
    EXPECT_EQ(parts.Hour, 18);
}

TEST(DateTexts, ShortDatesSplitAtTheFirstKnownSeparator)
{
    // These tests use no fixture. "-", "." and "/" each split a date, but a second kind in the
    // same text fails, as do two fields, a letter or a time part, all giving 0. Two-digit years go
    // to a century: 99 is 1999, 25 is 2025 and 26 is 1926, and " 7" is 2007. Three or four digits
    // are kept as written, so "0013" is 13.
    const struct {
        std::string Text;
        plat::TDateTime US;
        plat::TDateTime EU;
    } cases[] = {
        {"3-5-99", plat::EncodeDate(1999, 3, 5), plat::EncodeDate(1999, 5, 3)},
        {"5.3.13", plat::EncodeDate(2013, 5, 3), plat::EncodeDate(2013, 3, 5)},
        {"1/2/25", plat::EncodeDate(2025, 1, 2), plat::EncodeDate(2025, 2, 1)},
        {"1/2/26", plat::EncodeDate(1926, 1, 2), plat::EncodeDate(1926, 2, 1)},
        {"1/2/2013", plat::EncodeDate(2013, 1, 2), plat::EncodeDate(2013, 2, 1)},
        {"1/2/125", plat::EncodeDate(125, 1, 2), plat::EncodeDate(125, 2, 1)},
        {"1/2/0013", plat::EncodeDate(13, 1, 2), plat::EncodeDate(13, 2, 1)},
        {"1/2/ 7", plat::EncodeDate(2007, 1, 2), plat::EncodeDate(2007, 2, 1)},
        {"1/2.3-4", 0, 0},
        {"3/5", 0, 0},
        {"a/5/99", 0, 0},
        {"3/5/99 10:00", 0, 0},
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(ShortDateUSToDate(c.Text), c.US) << c.Text;
        EXPECT_DOUBLE_EQ(ShortDateEUToDate(c.Text), c.EU) << c.Text;
    }
    // A day the month does not have raises EConvertError instead of giving 0.
    EXPECT_THROW(ShortDateUSToDate("2/30/13"), plat::EConvertError);
    EXPECT_THROW(ShortDateEUToDate("1.13.13"), plat::EConvertError);
}

// The error names the date as read, not one whose year wrapped around the integers' range.
void ExpectDateError(const std::function<plat::TDateTime()>& Convert, const std::string& Message)
{
    // Returning without a throw is recorded as a failure, and an exception of another type is not
    // caught here.
    try {
        Convert();
        ADD_FAILURE() << "no error, expected " << Message;
    } catch (const plat::EConvertError& e) {
        EXPECT_EQ(e.Message(), Message);
    }
}

TEST(DateTexts, YearsBeyondTheCalendarRaiseWithoutWrapping)
{
    // The years in the messages are worked out beyond the int range: 2013 + 2147483647 is
    // 2147485660, and 2013 - 2147483648 is -2147481635. 2147483647 months from December are
    // 178956970 years and 7 months, which pass a year end once more, landing in July of 178958984.
    // The least int of months from January lands in May of -178954958, and minus 2013 years gives
    // the year 0.
    const plat::TDateTime start = DateTime(2013, 1, 31, 6, 30);
    constexpr int Most = std::numeric_limits<int>::max();
    constexpr int Least = std::numeric_limits<int>::min();
    ExpectDateError([] { return ShortDateUSToDate("1/2/2147483647"); }, "Invalid argument to date encode: 2147483647-1-2");
    ExpectDateError([] { return ShortDateEUToDate("2.1.-1901"); }, "Invalid argument to date encode: -1901-1-2");
    ExpectDateError([&] { return IncDateStep(Most, 0, 0, 0, start); }, "Invalid argument to date encode: 2147485660-1-31");
    ExpectDateError([&] { return IncDateStep(Least, 0, 0, 0, start); }, "Invalid argument to date encode: -2147481635-1-31");
    ExpectDateError([&] { return IncDateStep(0, Most, 0, 0, DateTime(2013, 12, 31)); },
                    "Invalid argument to date encode: 178958984-7-31");
    ExpectDateError([&] { return IncDateStep(0, Least, 0, 0, start); }, "Invalid argument to date encode: -178954958-5-31");
    ExpectDateError([&] { return IncDateStep(-2013, 0, 0, 0, start); }, "Invalid argument to date encode: 0-1-31");
}

TEST(DateTexts, IncDateStepContinuesASeries)
{
    // With a single count, that many days, years or months are added and the 6:30 is kept. Months
    // carry into years, so 26 months from January is March two years on, and -13 is December two
    // years back. In the case with both years and months the step 0.25 is added instead, and with
    // no counts the step of 7 days.
    const plat::TDateTime start = DateTime(2013, 1, 31, 6, 30);
    const struct {
        int Years, Months, Days;
        double Step;
        plat::TDateTime Expected;
    } cases[] = {
        {0, 0, 3, 0.5, DateTime(2013, 2, 3, 6, 30)},
        {0, 0, -31, 0.5, DateTime(2012, 12, 31, 6, 30)},
        {2, 0, 0, 0.5, DateTime(2015, 1, 31, 6, 30)},
        {0, -1, 0, 0.5, DateTime(2012, 12, 31, 6, 30)},
        {0, 11, 0, 0.5, DateTime(2013, 12, 31, 6, 30)},
        {0, 12, 0, 0.5, DateTime(2014, 1, 31, 6, 30)},
        {0, 26, 0, 0.5, DateTime(2015, 3, 31, 6, 30)},
        {0, -13, 0, 0.5, DateTime(2011, 12, 31, 6, 30)},
        {1, 1, 0, 0.25, start + 0.25},
        {0, 0, 0, 7, start + 7},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(IncDateStep(c.Years, c.Months, c.Days, c.Step, start), c.Expected)
            << c.Years << " " << c.Months << " " << c.Days;
    }
    // A month on from the 31st of January, or a year on from a leap day, lands on a day the month
    // lacks, so both raise.
    EXPECT_THROW(IncDateStep(0, 1, 0, 0, start), plat::EConvertError);
    EXPECT_THROW(IncDateStep(1, 0, 0, 0, plat::EncodeDate(2012, 2, 29)), plat::EConvertError);

    // A hair before midnight reads as the next day, and the series goes on from that day.
    const plat::TDateTime hairBeforeFebruary = std::nextafter(DateTime(2013, 2, 1), 0.0);
    // nextafter towards 0 gives the largest double below the first of February. It is read as that
    // day, so a month on gives the first of March at midnight instead of failing on the 31st of
    // February.
    EXPECT_DOUBLE_EQ(IncDateStep(0, 1, 0, 0, hairBeforeFebruary), DateTime(2013, 3, 1));
}

TEST(OemText, CarriesOemBytesAsAnsiCharacters)
{
    // StringToOem maps each character to its OEM byte but keeps that byte as the Windows-1252
    // character of the same value, so the text stays valid UTF-8. The euro has no OEM byte and
    // becomes "?".
    std::string text = "A\xC3\x84\xC3\xA9\xE2\x96\x91\xE2\x82\xAC";  // "AÄé░€"
    StringToOem(text);
    EXPECT_TRUE(plat::IsValidUtf8(text));
    EXPECT_EQ(plat::Utf8ToWindows1252(text), "A\x8E\x82\xB0?");
    OemToString(text);
    // OemToString reverses the mapping, and the "?" stays, so only the euro is lost.
    EXPECT_EQ(text, "A\xC3\x84\xC3\xA9\xE2\x96\x91?");
}

TEST(OemText, EveryOemByteSurvivesTheAnsiRoundTrip)
{
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes += static_cast<char>(b);
    // All 256 byte values, read as Windows-1252 text, must come back unchanged after OemToString
    // followed by StringToOem.
    std::string text = plat::Windows1252ToUtf8(bytes);
    OemToString(text);
    StringToOem(text);
    EXPECT_EQ(plat::Utf8ToWindows1252(text), bytes);
}

TEST(TextCasing, MixedCaseCapitalisesNames)
{
    // Each word starts upper-case after a blank, apostrophe, hyphen, dot or comma, with the rest
    // lower-case, accented letters included. "mcdonald" becomes "McDonald" but "mcgee" gives
    // "Mcgee". "ii" and "iii" after a name turn to capitals, while a lone "iii" and "xiv" do not.
    const struct {
        std::string Text;
        std::string Expected;
    } cases[] = {
        {"", ""},
        {"mcdonald", "McDonald"},
        {"john smith iii", "John Smith III"},
        {"louis xiv", "Louis Xiv"},
        {"henry ii", "Henry II"},
        {"o'neil-smith", "O'Neil-Smith"},
        {"JOHN mcdonald AND mcgee", "John McDonald And Mcgee"},
        {"st.john,uk", "St.John,Uk"},
        {"\xC3\xA9MILE zola", "\xC3\x89mile Zola"},
        {"iii", "Iii"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MixedCaseText(c.Text), c.Expected) << c.Text;
}

}  // namespace
}  // namespace skelda::foundation
