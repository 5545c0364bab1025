/*
 * Exercises TStringList: sorting and duplicates, case sensitivity, Find's insertion point, index
 * checks, custom sorts, comma, delimited and line text in both directions, name=value pairs,
 * object ownership, change events and Assign. It also loads and saves files in Windows-1252, UTF-8
 * and UTF-16. Lines and Fill read and replace a list's content through TStrings, so expectations
 * compare plain string vectors. Many cases write text out and read it back to show the round trip
 * loses nothing. File cases check exact bytes with WriteBytes and ReadBytes in a TempFolder.
 */
#include "platform/core/Exception.h"
#include "platform/core/TStringList.h"
#include "tests/platform/core/ForkedCall.h"
#include "tests/platform/core/TempFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <sys/stat.h>

using namespace plat;

namespace {

// Copies each string by index, so a list can be compared with a vector in EXPECT_EQ.
std::vector<std::string> Lines(const TStrings& list)
{
    std::vector<std::string> lines;
    for (int i = 0; i < list.Count(); ++i)
        lines.push_back(list.GetStrings(i));
    return lines;
}

// Clears first, so the list holds only the given lines; on a sorted list Add places each line by
// order, so the result can differ from the input order.
void Fill(TStrings& list, const std::vector<std::string>& lines)
{
    list.Clear();
    for (const std::string& line : lines)
        list.Add(line);
}

// Counts its own deletions so that ownership faults show as a count, not only under ASan.
class TCounted : public TObject {
public:
    // Keeps a reference to a counter owned by the test, which must outlive every instance.
    explicit TCounted(int& deletions) : FDeletions(deletions) {}
    ~TCounted() override { ++FDeletions; }

private:
    int& FDeletions;
};

}  // namespace

TEST(StringList, SortedListsHandleDuplicatesAsConfigured)
{
    struct Case {
        TDuplicates duplicates;
        std::vector<std::string> expected;
        bool raises;
    };
    // "PEAR" equals "Pear" when case is ignored. dupIgnore keeps the existing entry, dupAccept
    // inserts the new one before the equal entry, and dupError raises and leaves three items.
    const Case cases[] = {
        {dupIgnore, {"apple", "Pear", "zebra"}, false},
        {dupAccept, {"apple", "PEAR", "Pear", "zebra"}, false},
        {dupError, {"apple", "Pear", "zebra"}, true},
    };
    for (const Case& c : cases) {
        TStringList list;
        list.SetSorted(true);
        list.SetDuplicates(c.duplicates);
        for (const char* s : {"zebra", "Pear", "apple"})
            list.Add(s);
        if (c.raises) {
            try {
                list.Add("PEAR");
                ADD_FAILURE() << "no error for a duplicate";
            } catch (const EStringListError& e) {
                EXPECT_EQ(e.Message(), "String list does not allow duplicates");
            }
        } else {
            const int index = list.Add("PEAR");
            // Under dupIgnore, Add answers the index of the kept "Pear" instead of a new one.
            EXPECT_EQ(list.GetStrings(index), c.duplicates == dupIgnore ? "Pear" : "PEAR");
        }
        EXPECT_EQ(Lines(list), c.expected) << c.duplicates;
    }
}

TEST(StringList, CaseSensitivityDecidesOrderAndLookUp)
{
    TStringList list;
    Fill(list, {"b", "B", "A", "a", "é", "E"});
    list.SetCaseSensitive(true);
    list.SetSorted(true);
    // Case-sensitive order puts each lower-case letter before its capital, and é after E.
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"a", "A", "b", "B", "E", "é"}));
    EXPECT_EQ(list.IndexOf("B"), 3);

    list.SetCaseSensitive(false);  // re-sorts; equal texts keep their order
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"a", "A", "b", "B", "E", "é"}));
    // Ignoring case, "b" and "B" are equal and "b" comes first, so IndexOf finds the first match
    // at 2.
    EXPECT_EQ(list.IndexOf("B"), 2);
    EXPECT_EQ(list.IndexOf("missing"), -1);
}

TEST(StringList, FindGivesTheInsertionPointWhenAbsent)
{
    TStringList list;
    list.SetSorted(true);
    // Sorted on the way in: alpha, charlie, delta.
    Fill(list, {"delta", "alpha", "charlie"});
    int index = -1;
    // Found at 1 despite the different case.
    EXPECT_TRUE(list.Find("CHARLIE", index));
    EXPECT_EQ(index, 1);
    // When absent, the index is where the text would be inserted: "bravo" belongs before "charlie"
    // at 1.
    EXPECT_FALSE(list.Find("bravo", index));
    EXPECT_EQ(index, 1);
    // "zulu" goes past the last item, at 3, the count.
    EXPECT_FALSE(list.Find("zulu", index));
    EXPECT_EQ(index, 3);
}

TEST(StringList, SortedListsRefusePositionalChanges)
{
    TStringList list;
    list.SetSorted(true);
    list.Add("a");
    // Both would break the order of a sorted list, so both raise.
    EXPECT_THROW(list.Insert(0, "b"), EStringListError);
    EXPECT_THROW(list.SetStrings(0, "b"), EStringListError);
}

TEST(StringList, IndexErrorsNameTheIndex)
{
    TStringList list;
    list.Add("only");
    try {
        list.GetStrings(5);
        FAIL();
    } catch (const EStringListError& e) {
        EXPECT_EQ(e.Message(), "List index out of bounds (5)");
    }
    EXPECT_THROW(list.Delete(1), EStringListError);
    EXPECT_THROW(list.Insert(2, "x"), EStringListError);
    // A negative index raises as well.
    EXPECT_THROW(list.SetObjects(-1, nullptr), EStringListError);
    list.Insert(1, "end");  // one past the last is a place to insert
    EXPECT_EQ(list.Count(), 2);
}

TEST(StringList, CustomSortIsStableAndSurvivesAnInconsistentComparison)
{
    TStringList list;
    Fill(list, {"b1", "a1", "b2", "a2", "c1"});
    // Compares first characters only, so b1/b2 and a1/a2 tie; their input order is kept, which
    // shows the sort is stable.
    list.CustomSort([](const TStringList& l, int i, int j) { return l.GetStrings(i)[0] - l.GetStrings(j)[0]; });
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"a1", "a2", "b1", "b2", "c1"}));

    std::vector<std::string> many;
    for (int i = 0; i < 200; ++i)
        many.push_back(std::to_string(i));
    Fill(list, many);
    int calls = 0;
    // The answers cycle 0, 1, -1 whatever the arguments are, so the sort must still end and keep
    // all 200 items.
    list.CustomSort([&](const TStringList&, int, int) { return (++calls % 3) - 1; });
    EXPECT_EQ(list.Count(), 200);
}

TEST(StringList, CommaTextQuotesWhatWouldNotReadBack)
{
    struct Case {
        std::vector<std::string> items;
        std::string text;
    };
    // An item is quoted when it holds blanks, commas or quotes, with inner quotes doubled. A lone
    // empty item is written as "" because empty text reads back as no items. Empty items among
    // others need no quotes. UTF-8 letters are not quoted.
    const Case cases[] = {
        {{}, ""},
        {{""}, "\"\""},
        {{"a", "b"}, "a,b"},
        {{"a b", "c"}, "\"a b\",c"},
        {{"say \"hi\"", "x,y"}, "\"say \"\"hi\"\"\",\"x,y\""},
        {{"a", "", "b"}, "a,,b"},
        {{"", ""}, ","},
        {{"tab\there"}, "\"tab\there\""},
        {{"°C", "Zürich"}, "°C,Zürich"},
    };
    for (const Case& c : cases) {
        TStringList list;
        Fill(list, c.items);
        EXPECT_EQ(list.GetCommaText(), c.text);
        TStringList back;
        // Reading the written text back must give the same items.
        back.SetCommaText(c.text);
        EXPECT_EQ(Lines(back), c.items) << c.text;
    }
}

TEST(StringList, CommaTextReading)
{
    struct Case {
        std::string text;
        std::vector<std::string> items;
    };
    // Unquoted blanks split and are trimmed, so "  a  b ,c" gives three items, and a trailing
    // comma adds an empty one. Text after a closing quote starts a new item, an unclosed quote
    // runs to the end, and tab and NUL act as blanks.
    const Case cases[] = {
        {"  a  b ,c", {"a", "b", "c"}},
        {"a,", {"a", ""}},
        {"\"a,b\"c,d", {"a,b", "c", "d"}},
        {"\"unterminated, quote", {"unterminated, quote"}},
        {"a\tb", {"a", "b"}},
        {std::string("a\0b", 3), {"a", "b"}},
    };
    for (const Case& c : cases) {
        TStringList list;
        list.SetCommaText(c.text);
        EXPECT_EQ(Lines(list), c.items) << c.text;
    }
}

TEST(StringList, DelimitedTextFollowsDelimiterQuoteAndStrictness)
{
    TStringList list;
    list.SetDelimiter(';');
    list.SetQuoteChar('\'');
    Fill(list, {"a b", "it's", "c;d", "e,f"});
    // Only the set quote is doubled. Items with blanks or ';' are quoted, and "e,f" is not,
    // because the comma is no delimiter here.
    EXPECT_EQ(list.GetDelimitedText(), "'a b';'it''s';'c;d';e,f");
    list.SetStrictDelimiter(true);
    // Under strictness blanks no longer force quotes.
    EXPECT_EQ(list.GetDelimitedText(), "a b;'it''s';'c;d';e,f");
    // Comma text uses the comma and double quote whatever is set, and still quotes "a b" although
    // the list is strict.
    EXPECT_EQ(list.GetCommaText(), "\"a b\",it's,c;d,\"e,f\"");

    // Strict reading splits only on the delimiter and keeps the blanks.
    list.SetDelimitedText(" x y ;z");
    EXPECT_EQ(Lines(list), (std::vector<std::string>{" x y ", "z"}));
    list.SetStrictDelimiter(false);
    list.SetDelimitedText(" x y ;z");
    // Non-strict reading also splits on blanks and trims them.
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"x", "y", "z"}));
}

TEST(StringList, BlankDelimitersAndQuotesAreNotSkippedAsBlanks)
{
    struct Case {
        char delimiter;
        char quote;
        std::vector<std::string> items;
    };
    // A tab or space used as delimiter, or a blank or control character used as quote, must keep
    // that role instead of being skipped as a blank.
    const Case cases[] = {
        {'\t', '"', {"a", "", "c"}},
        {' ', '"', {"", "b"}},
        {'\t', '"', {"a", ""}},
        {' ', '"', {"", ""}},
        {',', ' ', {"a b", "c"}},
        {' ', '\x1f', {" \"hi\"", "x"}},
    };
    for (const Case& c : cases) {
        TStringList list;
        list.SetDelimiter(c.delimiter);
        list.SetQuoteChar(c.quote);
        Fill(list, c.items);
        const std::string text = list.GetDelimitedText();
        TStringList back;
        // Assign copies the delimiter and quote, so back reads with the settings that wrote the
        // text.
        back.Assign(list);
        back.SetDelimitedText(text);
        EXPECT_EQ(Lines(back), c.items) << "delimiter " << int(c.delimiter) << ", quote " << int(c.quote) << ": " << text;
    }
    TStringList list;
    list.SetDelimiter('\t');
    list.SetDelimitedText(" a \t\t c\n");
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"a", "", "c"})) << "other blanks around items still go";
}

TEST(StringList, TextEndsEveryLineWithCrLfAndReadsAnyLineBreak)
{
    TStringList list;
    Fill(list, {"a", "", "b", ""});
    // Every line, the last one too, ends with CRLF, so a trailing empty line shows as one more
    // CRLF.
    EXPECT_EQ(list.GetText(), "a\r\n\r\nb\r\n\r\n");
    TStringList back;
    back.SetText(list.GetText());
    EXPECT_EQ(Lines(back), Lines(list));

    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // LF, CR and CRLF all split. One break at the end adds no empty line, but "\r\n" alone is one
    // empty line.
    const Case cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"a\nb\rc\r\nd", {"a", "b", "c", "d"}},
        {"a\r\n", {"a"}},
        {"\r\n", {""}},
        {"a\n\nb\n", {"a", "", "b"}},
    };
    for (const Case& c : cases) {
        back.SetText(c.text);
        EXPECT_EQ(Lines(back), c.lines) << c.text;
    }
}

TEST(StringList, NamesAndValues)
{
    TStringList list;
    // A name is the text before the first '='; "plain" has none.
    Fill(list, {"Call=DL1ABC", "plain", "Grid=JO62", "Note=a=b"});
    EXPECT_EQ(list.Names(0), "Call");
    EXPECT_EQ(list.Names(1), "");
    // Name look-ups ignore case.
    EXPECT_EQ(list.IndexOfName("grid"), 2);
    // The value is everything after the first '=', so "a=b" stays whole.
    EXPECT_EQ(list.GetValues("NOTE"), "a=b");
    EXPECT_EQ(list.GetValues("plain"), "");

    // An existing name gets its value replaced and a new one is appended; an empty value deletes
    // the line, as "Call" shows below.
    list.SetValues("Grid", "JO61");
    list.SetValues("Power", "100");
    list.SetValues("Call", "");
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"plain", "Grid=JO61", "Note=a=b", "Power=100"}));
}

TEST(StringList, OwnedObjectsAreDeletedOnceWhateverRemovesThem)
{
    int deletions = 0;
    {
        // Passing true makes the list own its objects.
        TStringList list(true);
        list.AddObject("deleted", new TCounted(deletions));
        list.AddObject("replaced", new TCounted(deletions));
        list.AddObject("cleared", new TCounted(deletions));
        // Deleting an item deletes its owned object.
        list.Delete(0);
        EXPECT_EQ(deletions, 1);
        // Replacing an object deletes the previous one.
        list.SetObjects(0, new TCounted(deletions));
        EXPECT_EQ(deletions, 2);
        list.SetObjects(0, list.GetObjects(0));  // the same object again stays
        EXPECT_EQ(deletions, 2);
        // Clear deletes the two remaining objects, bringing the count to 4.
        list.Clear();
        EXPECT_EQ(deletions, 4);
        list.AddObject("destroyed", new TCounted(deletions));
    }
    // The list's destructor deletes the last owned object.
    EXPECT_EQ(deletions, 5);

    TCounted kept(deletions);
    {
        // A default list does not own, so the stack object it holds is never deleted.
        TStringList list;
        list.AddObject("borrowed", &kept);
        EXPECT_EQ(list.IndexOfObject(&kept), 0);
    }
    EXPECT_EQ(deletions, 5);
}

TEST(StringList, ChangeEventsBracketEachChangeOrOneUpdateBlock)
{
    TStringList list;
    std::string events;
    // OnChanging fires before a change and OnChange after it, each with the list as sender.
    list.OnChanging = [&](TObject* sender) {
        EXPECT_EQ(sender, &list);
        events += '<';
    };
    list.OnChange = [&](TObject*) { events += '>'; };

    list.Add("a");
    list.Insert(0, "b");
    list.Delete(1);
    // Three single changes give three bracket pairs.
    EXPECT_EQ(events, "<><><>");

    events.clear();
    list.BeginUpdate();
    list.BeginUpdate();
    list.SetText("x\ny\nz");
    list.Sort();
    list.EndUpdate();
    // Inside nested blocks the text and sort changes show a single OnChanging, and OnChange waits
    // for the outermost EndUpdate.
    EXPECT_EQ(events, "<");
    list.EndUpdate();
    list.EndUpdate();  // one too many is ignored
    EXPECT_EQ(events, "<>");

    events.clear();
    list.SetCommaText("p,q");
    // Replacing all items through comma text counts as one change.
    EXPECT_EQ(events, "<>");
}

TEST(StringList, AssignCopiesLinesObjectsAndDelimiters)
{
    TObject marker;
    TStringList source;
    source.SetDelimiter('|');
    source.AddObject("one", &marker);
    source.Add("two");

    TStringList copy;
    copy.SetSorted(true);
    copy.Add("old");
    // The lines, objects and delimiter of source replace "old".
    copy.Assign(source);
    EXPECT_EQ(Lines(copy), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(copy.GetObjects(0), &marker);
    EXPECT_EQ(copy.GetDelimiter(), '|');

    // Assigning a list to itself keeps its two items.
    copy.Assign(copy);
    EXPECT_EQ(copy.Count(), 2);
    copy.SetSorted(false);
    // Appending a list to itself adds one copy of the original two, not of the lines being added.
    copy.AddStrings(copy);
    EXPECT_EQ(Lines(copy), (std::vector<std::string>{"one", "two", "one", "two"}));

    struct TOther : TPersistent {};
    // Assign from a TPersistent that is no string list raises EConvertError.
    EXPECT_THROW(copy.Assign(TOther()), EConvertError);
}

TEST(StringList, FilesInWindows1252AndUtf8)
{
    TempFolder folder;
    const std::string ansi = folder.File("ansi.txt");
    // Without an encoding the file is read as Windows-1252, where these bytes are °, é and €.
    WriteBytes(ansi, "20\xB0" "C\r\ncaf\xE9\r\n\x80 5");

    TStringList list;
    list.LoadFromFile(ansi);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"20°C", "café", "€ 5"}));

    list.Add("Łódź");  // no such letters in Windows-1252
    list.SaveToFile(ansi);
    // Ł and ź become '?', while ó has a byte of its own (\xF3).
    EXPECT_EQ(ReadBytes(ansi), "20\xB0" "C\r\ncaf\xE9\r\n\x80 5\r\n?\xF3" "d?\r\n");

    const std::string utf8 = folder.File("utf8.txt");
    list.SaveToFile(utf8, TTextEncoding::Utf8);
    // A UTF-8 save starts with a byte order mark and ends every line with CRLF.
    EXPECT_EQ(ReadBytes(utf8), "\xEF\xBB\xBF" "20°C\r\ncafé\r\n€ 5\r\nŁódź\r\n");
    TStringList back;
    back.LoadFromFile(utf8);  // the byte order mark wins over the default
    EXPECT_EQ(Lines(back), Lines(list));

    WriteBytes(utf8, "ok\nbad \xFF byte");
    back.LoadFromFile(utf8, TTextEncoding::Utf8);
    // An invalid UTF-8 byte becomes U+FFFD instead of failing the load.
    EXPECT_EQ(Lines(back), (std::vector<std::string>{"ok", "bad \xEF\xBF\xBD byte"}));
}

TEST(StringList, NonAsciiTextRoundTripsInEveryEncoding)
{
    TempFolder folder;
    const std::string file = folder.File("round.txt");
    // Holds a character outside the basic plane, which takes a surrogate pair in UTF-16, and an
    // empty last line.
    const std::vector<std::string> text{"20°C café", "Łódź 日本", "😀 past the plane", ""};
    struct Case {
        TTextEncoding encoding;
        std::string start;  // the file's first bytes
    };
    const Case cases[] = {
        {TTextEncoding::Utf8, "\xEF\xBB\xBF" "20"},
        {TTextEncoding::Utf16LE, std::string("\xFF\xFE" "2\0" "0\0", 6)},
    };
    for (const Case& c : cases) {
        TStringList list;
        Fill(list, text);
        list.SaveToFile(file, c.encoding);
        EXPECT_TRUE(ReadBytes(file).starts_with(c.start));
        for (const TTextEncoding readAs : {TTextEncoding::Windows1252, TTextEncoding::Utf8, TTextEncoding::Utf16LE}) {
            TStringList back;
            // Reading as Windows-1252, UTF-8 or UTF-16LE gives the same lines each time.
            back.LoadFromFile(file, readAs);  // the byte order mark decides
            EXPECT_EQ(Lines(back), text);
        }
    }

    TStringList list;
    Fill(list, {"😀"});
    list.SaveToFile(file, TTextEncoding::Utf16LE);
    // U+1F600 is the little-endian surrogate pair D83D DE00, followed by CR and LF as 16-bit
    // units.
    EXPECT_EQ(ReadBytes(file), std::string("\xFF\xFE\x3D\xD8\x00\xDE\r\0\n\0", 10));
}

TEST(StringList, Utf16FilesInEitherByteOrder)
{
    TempFolder folder;
    const std::string file = folder.File("utf16.txt");
    struct Case {
        const char* what;
        std::string bytes;
        TTextEncoding encoding;
        std::vector<std::string> lines;
    };
    // A big-endian mark overrides the Windows-1252 asked for. Without a mark, UTF-16LE is used
    // only when asked. An odd last byte and an unpaired surrogate each become U+FFFD, and a mark
    // alone gives no lines.
    const Case cases[] = {
        {"big endian by its mark", std::string("\xFE\xFF\0a\0\xE9\0\r\0\n\xD8\x3D\xDE\x00\0\r\0b", 18),
         TTextEncoding::Windows1252, {"aé", "😀", "b"}},
        {"little endian without a mark", std::string("a\0\n\0\xAC\x20", 6), TTextEncoding::Utf16LE, {"a", "€"}},
        {"odd last byte", std::string("\xFF\xFE" "a\0b", 5), TTextEncoding::Windows1252, {"a\xEF\xBF\xBD"}},
        {"odd and unpaired", std::string("\xFF\xFE\x3D\xD8" "x", 5), TTextEncoding::Windows1252,
         {"\xEF\xBF\xBD\xEF\xBF\xBD"}},
        {"mark alone", "\xFF\xFE", TTextEncoding::Utf8, {}},
    };
    for (const Case& c : cases) {
        WriteBytes(file, c.bytes);
        TStringList list;
        list.LoadFromFile(file, c.encoding);
        EXPECT_EQ(Lines(list), c.lines) << c.what;
    }
}

TEST(StringList, FileErrorsRaise)
{
    TempFolder folder;
    TStringList list;
    list.Add("kept");
    EXPECT_THROW(list.LoadFromFile(folder.File("missing.txt")), EFOpenError);
    EXPECT_THROW(list.LoadFromFile(folder.File("")), EFOpenError);
    EXPECT_THROW(list.SaveToFile(folder.File("no/such/folder.txt")), EFCreateError);
    // Failed loads and saves raise and leave the list's lines as they were.
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"kept"}));
    // A named pipe is refused at once, not waited on for a writer.
    const std::string pipe = folder.File("pipe");
    // The rest needs the pipe, so a failure to make it ends the test.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Runs in a child so a blocking open would come back as a timeout; fork gives the child its
    // own copy of the list, so the parent's list stays as it was.
    EXPECT_EQ(CallInChild([&] {
                  try {
                      list.LoadFromFile(pipe);
                      return std::string("loaded");
                  } catch (const EFOpenError& e) {
                      return e.Message();
                  }
              }),
              "Cannot open file \"" + pipe + "\". Is a named pipe (FIFO)");
}
