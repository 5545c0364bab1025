// The grid's XML files on a fake grid: what reaches the file in each encoding, what comes back
// through LoadCell, where the records land, how the grid is sized and what it is told, and the
// files it refuses.

#include "tests/grid/data/markup/FakeMarkupGrid.h"
#include "tests/grid/data/markup/ReferenceMarkupChecks.h"

#include "grid/data/markup/XmlRecordReader.h"
#include "foundation/text/TextKinds.h"
#include "platform/core/Exception.h"
#include "platform/core/TStringList.h"
#include "tests/platform/core/TempFiles.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace skelda::grid {
namespace {

using testing::FakeMarkupGrid;
using testing::TMarkupGridError;
using testing::XmlFault;
using Texts = std::vector<std::string>;

// Runs a load that does not take field names and returns the message of the plat::Exception it
// raises, or "no error" when the load succeeds. Exceptions of any other type reach the test
// unchanged. The tests compare this text exactly, including the file path.
std::string LoadError(FakeMarkupGrid& Grid, const std::string& File, bool LevelToRow = false)
{
    try {
        Grid.Markup.Xml.LoadFromXML(File, LevelToRow, false);
    } catch (const plat::Exception& Error) {
        return Error.Message();
    }
    return "no error";
}

// The grid is saved with the default encoding, so the declaration says ISO-8859-1. Every line ends
// in CRLF, and "&" and "<" are escaped. With a last argument of false, an empty cell writes no
// element, so the first record holds only FIELD0.
TEST(GridXmlFile, WritesTheDocumentedRecords)
{
    TempFolder Folder;
    const std::string File = Folder.File("grid.xml");
    FakeMarkupGrid Grid;
    Grid.Cols = 2;
    Grid.Rows = 2;
    Grid.SetRow(0, {"a & b < c", ""});
    Grid.SetRow(1, {"x", "y"});
    Grid.Markup.Xml.SaveToXML(File, "list", "rec", nullptr, false);
    EXPECT_EQ(ReadBytes(File), "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\r\n<list>\r\n<rec>\r\n"
                               "<FIELD0>a &amp; b &lt; c</FIELD0>\r\n</rec>\r\n<rec>\r\n<FIELD0>x</FIELD0>\r\n"
                               "<FIELD1>y</FIELD1>\r\n</rec>\r\n</list>\r\n");
    // One start notification, one next-row notification for each of the two records, then done.
    EXPECT_EQ(Grid.Exports, (std::vector<TGridExportState>{esExportStart, esExportNextRow, esExportNextRow,
                                                           esExportDone}));

    // A name list shorter than the columns names only column 0. Column 1 keeps its FIELD1 name.
    // With the last argument true, its empty text comes out as &quot;&quot;.
    plat::TStringList Names;
    Names.Add("call");
    Grid.Markup.Xml.SaveToXML(File, "list", "rec", &Names, true);
    EXPECT_NE(ReadBytes(File).find("<rec>\r\n<call>a &amp; b &lt; c</call>\r\n<FIELD1>&quot;&quot;</FIELD1>\r\n"),
              std::string::npos);
}

// Bytes is searched for in the written file, not compared with the whole file. In the single-byte
// encodings the second character becomes a numeric character reference.
struct TEncodingCase {
    const char* Encoding;
    std::string Bytes;  // of the cell "é Ω"
};

TEST(GridXmlFile, WritesTheEncodingItDeclaresAndReadsEveryTextBack)
{
    // Several cells already look escaped ("&lt;", "$amp;"). They must come back as those exact
    // characters and must not be decoded. A CRLF inside a cell, a lone blank, a tab and a control
    // character must also survive each encoding.
    const Texts Cells = {"\xC3\xA9 \xCE\xA9", "&lt; $amp; \"q\" >", "two\r\nlines", " ", "tab\there\x01", "x"};
    // The UTF-16 bytes are built with an explicit length of 6 because they contain zero bytes,
    // which would end a plain C string.
    const TEncodingCase Cases[] = {
        {"ISO-8859-1", "\xE9 &#937;"},
        {"UTF-8", "\xC3\xA9 \xCE\xA9"},
        {"windows-1252", "\xE9 &#937;"},
        {"UTF-16", std::string("\xE9\0 \0\xA9\x03", 6)},
    };
    for (const TEncodingCase& Case : Cases) {
        SCOPED_TRACE(Case.Encoding);
        TempFolder Folder;
        const std::string File = Folder.File("grid.xml");
        FakeMarkupGrid Grid;
        Grid.Encoding = Case.Encoding;
        Grid.Cols = static_cast<int>(Cells.size());
        Grid.Rows = 1;
        Grid.SetRow(0, Cells);
        Grid.Markup.Xml.SaveToXML(File, "list", "rec", nullptr, false);
        EXPECT_NE(ReadBytes(File).find(Case.Bytes), std::string::npos);

        // A fresh grid must take its size from the file alone: one column per cell and one row.
        FakeMarkupGrid Loaded;
        Loaded.Markup.Xml.LoadFromXML(File, false, false);
        EXPECT_EQ(Loaded.Cols, Grid.Cols);
        EXPECT_EQ(Loaded.Rows, 1);
        EXPECT_EQ(Loaded.Row(0), Cells);
    }
}

// Each byte from 0x00 to 0x1F is placed between two letters. This includes the ones XML 1.0 does
// not allow as characters. In every encoding, the file must still pass the strict libxml2 check
// and load back byte for byte.
TEST(GridXmlFile, WritesControlCharactersAsXmlAllowsThemAndReadsThemBack)
{
    Texts Cells;
    for (unsigned char C = 0; C < 0x20; ++C)
        Cells.push_back(std::string("a") + static_cast<char>(C) + "b");
    // The private-use character that stands in for them, alone and as if it stood in for one.
    Cells.push_back("\xEE\x80\x80");
    Cells.push_back("\xEE\x80\x80" "A\x01\xEE\x80\x80\xEE\x80\x80" "I");
    // The length 4 keeps the leading zero byte inside the std::string.
    Cells.push_back(std::string("\0\x1F\r\n", 4));
    // DEL, and U+FFFE and U+FFFF: no characters, which XML bars too.
    Cells.push_back("a\x7F" "b\xEF\xBF\xBE" "c\xEF\xBF\xBF");
    for (const char* Encoding : {"ISO-8859-1", "UTF-8", "windows-1252", "UTF-16", "US-ASCII"}) {
        SCOPED_TRACE(Encoding);
        TempFolder Folder;
        const std::string File = Folder.File("grid.xml");
        FakeMarkupGrid Grid;
        Grid.Encoding = Encoding;
        Grid.Cols = static_cast<int>(Cells.size());
        Grid.Rows = 1;
        Grid.SetRow(0, Cells);
        Grid.Markup.Xml.SaveToXML(File, "list", "rec", nullptr, false);
        // XmlFault returns an empty string only when libxml2, without recovery, network or DTD,
        // reads the file without any error.
        EXPECT_EQ(XmlFault(File), "");

        FakeMarkupGrid Loaded;
        Loaded.Markup.Xml.LoadFromXML(File, false, false);
        EXPECT_EQ(Loaded.Row(0), Cells);
    }
}

// Empty cells appear at the start, middle and end of rows. Two of the rows are mostly empty, yet
// the column count of 3 must still come from the file. Both QuoteEmpty settings are checked on the
// saving side and the loading side.
TEST(GridXmlFile, ReadsAnEmptyElementBackAsAnEmptyCell)
{
    const std::vector<Texts> Rows = {{"a", "", "c"}, {"", "b", ""}, {"", "", "x"}};
    for (const bool Quote : {false, true}) {
        SCOPED_TRACE(Quote ? "quoted" : "unquoted");
        TempFolder Folder;
        const std::string File = Folder.File("grid.xml");
        FakeMarkupGrid Grid;
        Grid.QuoteEmpty = Quote;
        Grid.Cols = 3;
        Grid.Rows = static_cast<int>(Rows.size());
        for (std::size_t R = 0; R < Rows.size(); ++R)
            Grid.SetRow(static_cast<int>(R), Rows[R]);
        Grid.Markup.Xml.SaveToXML(File, "list", "rec", nullptr, true);

        FakeMarkupGrid Loaded;
        Loaded.QuoteEmpty = Quote;
        Loaded.Markup.Xml.LoadFromXML(File, false, false);
        // This is an ASSERT so that the row loop below never reads rows that the load did not
        // create.
        ASSERT_EQ(Loaded.Rows, static_cast<int>(Rows.size()));
        EXPECT_EQ(Loaded.Cols, 3);
        for (std::size_t R = 0; R < Rows.size(); ++R)
            EXPECT_EQ(Loaded.Row(static_cast<int>(R)), Rows[R]) << "row " << R;
    }
}

// One name list and encoding per case, with the error message expected from the save.
struct TNameCase {
    const char* Encoding;
    const char* Name;
    const char* Error;  // empty: written and read back
};

// Field names become element names, so each name must fit the declared encoding. A name the
// encoding cannot hold, an empty encoding or an unknown encoding is refused with TMarkupGridError.
TEST(GridXmlFile, WritesNamesInTheEncodingAndRefusesWhatItCannotHold)
{
    const TNameCase Cases[] = {
        {"windows-1252", "Gr\xC3\xB6\xC3\x9F" "e\xE2\x82\xAC", ""},
        {"ISO-8859-1", "Gr\xC3\xB6\xC3\x9F" "e", ""},
        {"UTF-8", "\xCE\xA9", ""},
        {"UTF-16", "\xCE\xA9", ""},
        {"US-ASCII", "Gr\xC3\xB6\xC3\x9F" "e",
         "The XML encoding \"US-ASCII\" cannot hold the name \"Gr\xC3\xB6\xC3\x9F" "e\""},
        {"ISO-8859-1", "e\xE2\x82\xAC", "The XML encoding \"ISO-8859-1\" cannot hold the name \"e\xE2\x82\xAC\""},
        {"windows-1252", "\xCE\xA9", "The XML encoding \"windows-1252\" cannot hold the name \"\xCE\xA9\""},
        {"", "call", "Unknown XML encoding \"\""},
        {"EBCDIC-US", "call", "Unknown XML encoding \"EBCDIC-US\""},
    };
    for (const TNameCase& Case : Cases) {
        SCOPED_TRACE(std::string(Case.Encoding) + " " + Case.Name);
        TempFolder Folder;
        const std::string File = Folder.File("grid.xml");
        FakeMarkupGrid Grid;
        Grid.Encoding = Case.Encoding;
        Grid.Cols = 2;
        Grid.Rows = 1;
        Grid.SetRow(0, {"DL1AB", "\xC3\xA9"});
        plat::TStringList Names;
        Names.Add("call");
        Names.Add(Case.Name);
        if (*Case.Error) {
            try {
                Grid.Markup.Xml.SaveToXML(File, "list", "rec", &Names, false);
                ADD_FAILURE() << "no error";
            } catch (const TMarkupGridError& Error) {
                EXPECT_EQ(std::string(Error.what()), Case.Error);
            }
            // The refusal must come before the file is created and before the start notification,
            // so nothing is left on disk and nothing is reported.
            EXPECT_FALSE(std::filesystem::exists(File));
            EXPECT_TRUE(Grid.Exports.empty());
            continue;
        }
        Grid.Markup.Xml.SaveToXML(File, "list", "rec", &Names, false);
        EXPECT_EQ(XmlFault(File), "");
        FakeMarkupGrid Loaded;
        // With one fixed row and field names loaded, the element names land in row 0 and the
        // single record lands in row 1.
        Loaded.Fixed.Y = 1;
        Loaded.Markup.Xml.LoadFromXML(File, false, true);
        EXPECT_EQ(Loaded.Row(0), (Texts{"call", Case.Name}));
        EXPECT_EQ(Loaded.Row(1), (Texts{"DL1AB", "\xC3\xA9"}));
    }
}

// A cell packed by PackWideText is written as the UTF-8 of its characters. The merge starting at
// (0,0) covers column 1, whose "covered" text is left out. Column 2 keeps its own FIELD2 name, so
// numbering follows the real column.
TEST(GridXmlFile, WritesAPackedWideTextAsItsCharactersAndLeavesOutCoveredCells)
{
    TempFolder Folder;
    const std::string File = Folder.File("grid.xml");
    FakeMarkupGrid Grid;
    Grid.Encoding = "UTF-8";
    Grid.Cols = 3;
    Grid.Rows = 1;
    Grid.SetRow(0, {PackWideText(u"\u03A9"), "covered", "z"});
    Grid.Merge(0, 0, 2, 1);
    Grid.Markup.Xml.SaveToXML(File, "l", "r", nullptr, true);
    const std::string Bytes = ReadBytes(File);
    EXPECT_NE(Bytes.find("<FIELD0>\xCE\xA9</FIELD0>\r\n<FIELD2>z</FIELD2>"), std::string::npos) << Bytes;
}

// One fixed row is not saved, since FixedCells is false, so four data rows are written. Progress
// is reported once per row as 0, 1/3, 2/3 and 3/3 of 100, rounded: 0, 33, 67, 100.
TEST(GridXmlFile, ReadsEmptyCellsBackAndTellsItsProgress)
{
    TempFolder Folder;
    const std::string File = Folder.File("grid.xml");
    FakeMarkupGrid Grid;
    Grid.Cols = 2;
    Grid.Rows = 5;
    Grid.Fixed.Y = 1;
    Grid.FixedCells = false;
    for (int R = 0; R < 5; ++R)
        Grid.SetRow(R, {"a" + std::to_string(R), ""});
    Grid.Markup.Xml.SaveToXML(File, "l", "r", nullptr, true);
    EXPECT_EQ(Grid.Progress, (std::vector<short>{0, 33, 67, 100}));

    FakeMarkupGrid Loaded;
    Loaded.Fixed.Y = 1;
    Loaded.FixedCells = false;
    // This stale text sits where the file has an empty element (column 1, row 2). The load must
    // clear it, as Row(2) checks.
    Loaded.Texts[{1, 2}] = "old";
    Loaded.Markup.Xml.LoadFromXML(File, false, false);
    EXPECT_EQ(Loaded.Rows, 5);
    // The fixed row 0 was never written, so it comes back empty.
    EXPECT_EQ(Loaded.Row(0), (Texts{"", ""}));
    EXPECT_EQ(Loaded.Row(2), (Texts{"a2", ""}));
    // A successful load sends only start and done, recalculates the footers once and reports one
    // changed rectangle.
    EXPECT_EQ(Loaded.Imports, (std::vector<TGridImportState>{isImportStart, isImportDone}));
    EXPECT_EQ(Loaded.FooterCalcs, 1);
    EXPECT_EQ(Loaded.Changed.size(), 1u);
}

// One file text with the two load flags and the rows the grid must hold afterwards, column by
// column.
struct TLoadCase {
    const char* Name;
    std::string Xml;
    bool LevelToRow;
    bool LoadFieldDescr;
    std::vector<Texts> Rows;
};

TEST(GridXmlFile, PlacesTheRecordsAsDocumented)
{
    const TLoadCase Cases[] = {
        {"three leaf fields per record",
         "<l><r><a>1</a><b>2</b><c>3</c></r><r><a>4</a><b>5</b><c>6</c></r></l>", false, false,
         {{"1", "2", "3"}, {"4", "5", "6"}}},
        {"field names in row 0", "<l><r><a>1</a><b>2</b></r><r><a>3</a><b>4</b></r></l>", false, true,
         {{"a", "b"}, {"1", "2"}, {"3", "4"}}},
        {"attributes as cells", "<l><r id=\"7\" call=\"K1&amp;\"/><r id=\"8\"><x>y</x></r></l>", false, false,
         {{"7", "K1&"}, {"8", "y"}}},
        // A node with attributes moves the row on and indents by the depth, which is never lowered.
        {"levels to rows", "<l><g n=\"A\"><i>1</i><i>2</i></g><g n=\"B\"><i>3</i><i>4</i></g></l>", true, false,
         {{"A", "", "", ""}, {"B", "1", "2", ""}, {"", "", "3", "4"}}},
        {"a first record without attributes stays in row 0", "<l><r>only</r><r>next</r></l>", true, false,
         {{"next"}}},
        {"text decoded once", "<l><r><a>&amp;lt;</a><b>$amp;</b><c><![CDATA[<x>]]></c></r></l>", false, false,
         {{"&lt;", "$amp;", "<x>"}}},
        {"no DTD and no entity of its own",
         "<!DOCTYPE l [<!ENTITY e SYSTEM \"file:///etc/passwd\"><!ENTITY f \"fff\">]>"
         "<l><r><a>&e;&f;</a><b>x</b></r></l>",
         false, false, {{"&e;&f;", "x"}}},
    };
    for (const TLoadCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TempFolder Folder;
        const std::string File = Folder.File("in.xml");
        WriteBytes(File, Case.Xml);
        FakeMarkupGrid Grid;
        // The fixed row follows LoadFieldDescr, so the row of names is the fixed one.
        Grid.Fixed.Y = Case.LoadFieldDescr ? 1 : 0;
        Grid.Markup.Xml.LoadFromXML(File, Case.LevelToRow, Case.LoadFieldDescr);
        ASSERT_EQ(Grid.Rows, static_cast<int>(Case.Rows.size()));
        for (int R = 0; R < Grid.Rows; ++R)
            EXPECT_EQ(Grid.Row(R), Case.Rows[static_cast<std::size_t>(R)]) << "row " << R;
    }
}

// Each refused file must leave the size, the cell texts and the import notifications exactly as
// they were before the load.
TEST(GridXmlFile, RefusesFilesItCannotTakeAndLeavesTheGridAsItWas)
{
    TempFolder Folder;
    FakeMarkupGrid Grid;
    Grid.Cols = 1;
    Grid.Rows = 1;
    Grid.Texts[{0, 0}] = "kept";
    EXPECT_EQ(LoadError(Grid, Folder.File("none.xml")), "XML file " + Folder.File("none.xml") + " not found");
    // Folder.File("") names the folder itself, so the open fails with the system's directory
    // message.
    EXPECT_EQ(LoadError(Grid, Folder.File("")), "Cannot open file \"" + Folder.File("") + "\". Is a directory");

    WriteBytes(Folder.File("bad.xml"), "<l>\r\n<r>\r\n<a>1</b>\r\n</l>");
    EXPECT_EQ(LoadError(Grid, Folder.File("bad.xml")),
              "XMLDOM Parsing error 14 on line 3 of " + Folder.File("bad.xml") + ": Start-end tags mismatch");
    WriteBytes(Folder.File("empty.xml"), "");
    EXPECT_EQ(LoadError(Grid, Folder.File("empty.xml")),
              "XMLDOM Parsing error 16 on line 1 of " + Folder.File("empty.xml") + ": No document element found");

    // Nesting with LevelToRow indents each level by a column: a small file, a wide grid.
    std::string Deep = "<l>";
    // Each level has an attribute, so with LevelToRow it moves the row on and indents one column
    // further. Rows and columns both grow with the depth, and the error reports the cell limit.
    for (int I = 0; I < MaxXmlColumns + 10; ++I)
        Deep += "<g a=\"\"><i/>";
    Deep += "<i>x</i>";
    for (int I = 0; I < MaxXmlColumns + 10; ++I)
        Deep += "</g>";
    WriteBytes(Folder.File("deep.xml"), Deep + "</l>");
    EXPECT_EQ(LoadError(Grid, Folder.File("deep.xml"), true),
              "XML file " + Folder.File("deep.xml") + " has more than 16777216 cells");
    // This is one record with MaxXmlColumns + 1 attributes, one column each. It is just one over
    // the column limit named in the message.
    std::string Wide = "<l><r";
    for (int I = 0; I <= MaxXmlColumns; ++I)
        Wide += " a" + std::to_string(I) + "=\"\"";
    WriteBytes(Folder.File("wide.xml"), Wide + "/></l>");
    EXPECT_EQ(LoadError(Grid, Folder.File("wide.xml")), "XML file " + Folder.File("wide.xml") + " has more than 16384 columns");

    EXPECT_EQ(Grid.Cols, 1);
    EXPECT_EQ(Grid.Rows, 1);
    EXPECT_EQ(Grid.Texts, (std::map<FakeMarkupGrid::TCell, std::string>{{{0, 0}, "kept"}}));
    EXPECT_TRUE(Grid.Imports.empty());
}

TEST(GridXmlFile, WalksDeepNestingWithoutRecursion)
{
    TempFolder Folder;
    const int Depth = 200000;
    std::string Deep = "<l><r><a>1</a>";
    for (int I = 0; I < Depth; ++I)
        Deep += "<g><i/>";
    for (int I = 0; I < Depth; ++I)
        Deep += "</g>";
    WriteBytes(Folder.File("deep.xml"), Deep + "</r></l>");
    FakeMarkupGrid Grid;
    // The 200000 nested levels must load. Their empty leaves add only one empty column beside "1".
    Grid.Markup.Xml.LoadFromXML(Folder.File("deep.xml"), false, false);
    EXPECT_EQ(Grid.Row(0), (Texts{"1", ""}));
}

TEST(GridXmlFile, RaisesTheGridErrorWhenTheFileCannotBeCreated)
{
    TempFolder Folder;
    // The folder "no/such" does not exist, so the file cannot be created.
    const std::string File = Folder.File("no/such/folder.xml");
    FakeMarkupGrid Grid;
    Grid.Cols = 1;
    Grid.Rows = 1;
    try {
        Grid.Markup.Xml.SaveToXML(File, "l", "r", nullptr, false);
        FAIL() << "no error";
    } catch (const TMarkupGridError& Error) {
        EXPECT_EQ(std::string(Error.what()), "Cannot Create file " + File);
    }
    // The failure comes before any export notification.
    EXPECT_TRUE(Grid.Exports.empty());
}

}  // namespace
}  // namespace skelda::grid
