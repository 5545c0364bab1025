// The grid's XHTML, XML and .xlsx files for texts that users have put into cells, read by a
// conforming XML parser (libxml2) without recovery, as other programs read them: a file that is
// not well-formed is refused whole. The grid reads each file back to the texts it wrote.

#include "VezGridTesting.h"

#include "grid/data/office/files/ZipPackage.h"
#include "grid/settings/THTMLSettings.h"
#include "platform/core/Exception.h"
#include "platform/testing/Artifacts.h"
#include "tests/grid/data/markup/ReferenceMarkupChecks.h"
#include "tests/platform/core/TempFiles.h"

#include <functional>
#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

using Texts = std::vector<std::string>;

// Mini-HTML that is well-formed to the grid's renderer and must be so in XHTML too, and plain
// texts with the characters XML bars (control characters, U+FFFE and U+FFFF, a byte-order mark
// read the wrong way round) or uses for itself.
const Texts CellTexts = {
    "<b>Smith & Sons</b>",
    "<b>end</b> of a ]]> section",
    "<i>x</i> &bogus; &amp; &eacute; &#x41; &#65 &#X41;",
    "<b>a&#1;b&#xFFFE;c&#55296;d</b>",
    "<font face=\"a&b\" color=\"red\">t</font>",
    "<font face=\"two\r\nlines\">f</font>",
    "a\x0B" "b",
    std::string("\0\x01\x1F\x7F", 4),
    "a\xEF\xBF\xBE" "b\xEF\xBF\xBF" "c",
    "\xEE\x80\x80" "K and _x0041_ and <tag> & \"q\"",
    "two\r\nlines \xC3\xA9",
};

// The text of the first element named Name, as the parser gives it.
std::string ElementText(const std::string& Bytes, const std::string& Name)
{
    const TXmlDocument Document = ParseXmlStrictly(Bytes);
    std::vector<xmlNodePtr> Nodes = {xmlDocGetRootElement(Document.get())};
    while (!Nodes.empty()) {
        xmlNodePtr Node = Nodes.back();
        Nodes.pop_back();
        if (!Node)
            continue;
        if (Node->type == XML_ELEMENT_NODE && Name == reinterpret_cast<const char*>(Node->name)) {
            xmlChar* Content = xmlNodeGetContent(Node);
            std::string Text(reinterpret_cast<const char*>(Content));
            xmlFree(Content);
            return Text;
        }
        for (xmlNodePtr Child = Node->children; Child; Child = Child->next)
            Nodes.push_back(Child);
    }
    return "(no " + Name + ")";
}

class VezGridStrictFilesTest : public VezGridTest {
protected:
    void SetUp() override
    {
        VezGridTest::SetUp();
        Unfixed(*grid);
        grid->SetColCount(static_cast<int>(CellTexts.size()));
        grid->SetRowCount(1);
        for (int C = 0; C < grid->GetColCount(); ++C)
            grid->SetCells(C, 0, CellTexts[static_cast<std::size_t>(C)]);
    }
    static void Unfixed(TVezEzuzorEvad& Grid)
    {
        Grid.SetFixedCols(0);
        Grid.SetFixedRows(0);
    }
    TVezEzuzorEvad* NewGrid()
    {
        auto* Grid = new TProbeGrid(form);
        Unfixed(*Grid);
        return Grid;
    }
    // Every XML part of the workbook File is well-formed; Check sees each of the sheets the
    // tests write, read back into a fresh grid.
    void ExpectWellFormedSheets(const std::string& File, const std::function<void(TVezEzuzorEvad&)>& Check)
    {
        for (const TPackagePart& Part : ReadPackage(ReadFileBytes(File, MaxPackageBytes), File)) {
            if (!Part.Name.ends_with(".xml") && !Part.Name.ends_with(".rels"))
                continue;
            SCOPED_TRACE(Part.Name);
            EXPECT_EQ(XmlTextFault(Part.Bytes), "");
        }
        for (const char* Sheet : {"Sheet1", "Again"}) {
            SCOPED_TRACE(Sheet);
            TVezEzuzorEvad* Loaded = NewGrid();
            Loaded->LoadFromXLSSheet(File, Sheet);
            Check(*Loaded);
        }
    }
    static Texts Row(TVezEzuzorEvad& Grid)
    {
        Texts Cells;
        for (int C = 0; C < Grid.GetColCount(); ++C)
            Cells.push_back(Grid.GetCells(C, 0));
        return Cells;
    }

    TempFolder folder;
};

TEST_F(VezGridStrictFilesTest, XhtmlIsWellFormedForEveryText)
{
    grid->HTMLSettings().SetXHTML(true);
    for (const bool Unicode : {false, true}) {
        for (const bool Special : {false, true}) {
            SCOPED_TRACE(std::string(Unicode ? "UTF-16" : "ASCII") + (Special ? ", special characters" : ""));
            grid->HTMLSettings().SetConvertSpecialChars(Special);
            const std::string File = folder.File("log.html");
            grid->SaveToHTML(File, false, Unicode);
            const std::string Bytes = ReadBytes(File);
            EXPECT_EQ(XmlTextFault(Bytes), "") << grid->SaveToHTMLString("");
        }
    }
    grid->HTMLSettings().SetConvertSpecialChars(false);
    grid->SaveToHTML(plat::testing::ArtifactPath("grid-strict-sample.html"), false, false);
}

// What a reader shows of the mini-HTML: the text the grid draws, an attribute's line break and
// a "&" that starts no reference kept.
TEST_F(VezGridStrictFilesTest, XhtmlKeepsWhatTheMiniHtmlShows)
{
    grid->HTMLSettings().SetXHTML(true);
    const std::string Html = grid->SaveToHTMLString("");
    EXPECT_NE(Html.find(">Smith &amp; Sons</b>"), std::string::npos) << Html;
    EXPECT_NE(Html.find(" of a ]]&gt; section"), std::string::npos) << Html;
    EXPECT_NE(Html.find("</i> &amp;bogus; &amp; &#233; &#x41; &amp;#65 &amp;#X41;"), std::string::npos) << Html;
    EXPECT_NE(Html.find("<b>abcd</b>"), std::string::npos) << Html;
    EXPECT_NE(Html.find("<font face=\"a&amp;b\" color=\"red\">"), std::string::npos) << Html;
    EXPECT_NE(Html.find("<font face=\"two&#13;&#10;lines\">f</font>"), std::string::npos) << Html;
    EXPECT_NE(Html.find(">abc</td>"), std::string::npos) << Html;
}

TEST_F(VezGridStrictFilesTest, XmlIsWellFormedInEveryEncodingAndReadsBack)
{
    for (const char* Encoding : {"ISO-8859-1", "UTF-8", "UTF-16", "windows-1252", "US-ASCII"}) {
        SCOPED_TRACE(Encoding);
        grid->SetXMLEncoding(Encoding);
        const std::string File = folder.File("log.xml");
        grid->SaveToXML(File, "list", "rec", nullptr, true);
        EXPECT_EQ(XmlTextFault(ReadBytes(File)), "");

        TVezEzuzorEvad* Loaded = NewGrid();
        Loaded->LoadFromXML(File, false, false);
        EXPECT_EQ(Row(*Loaded), CellTexts);
    }
    grid->SetXMLEncoding("UTF-8");
    grid->SaveToXML(plat::testing::ArtifactPath("grid-strict-sample.xml"), "list", "rec", nullptr, true);
}

// Another program shows the marker and a symbol that names the character; files written with
// the letters that stood for them before read back as they were written.
TEST_F(VezGridStrictFilesTest, XmlNamesControlCharactersAndReadsTheOldStandInsBack)
{
    grid->SetXMLEncoding("UTF-8");
    const std::string File = folder.File("log.xml");
    grid->SaveToXML(File, "list", "rec", nullptr, true);
    const std::string Bytes = ReadBytes(File);
    EXPECT_EQ(ElementText(Bytes, "FIELD6"), "a\xEE\x80\x80\xE2\x90\x8B" "b");  // U+240B
    EXPECT_EQ(ElementText(Bytes, "FIELD7"), "\xEE\x80\x80\xE2\x90\x80\xEE\x80\x80\xE2\x90\x81"
                                            "\xEE\x80\x80\xE2\x90\x9F\xEE\x80\x80\xE2\x90\xA1");
    EXPECT_EQ(ElementText(Bytes, "FIELD8"), "a\xEE\x80\x80\xE2\x90\xA6" "b\xEE\x80\x80\xEF\xBF\xBD" "c");

    const std::string Old = folder.File("old.xml");
    WriteBytes(Old, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n<list>\r\n<rec>\r\n"
                    "<FIELD0>a\xEE\x80\x80Kb</FIELD0>\r\n<FIELD1>\xEE\x80\x80@\xEE\x80\x80_</FIELD1>\r\n"
                    "<FIELD2>\xEE\x80\x80\xEE\x80\x80K</FIELD2>\r\n</rec>\r\n</list>\r\n");
    TVezEzuzorEvad* Loaded = NewGrid();
    Loaded->LoadFromXML(Old, false, false);
    EXPECT_EQ(Row(*Loaded), (Texts{"a\x0B" "b", std::string("\0\x1F", 2), "\xEE\x80\x80K"}));
}

// A new workbook, and the sheet then written into it (the workbook updated in place).
TEST_F(VezGridStrictFilesTest, WorkbookPartsAreWellFormedAndReadBack)
{
    const std::string File = folder.File("log.xlsx");
    grid->SaveToXLS(File, true);
    grid->SaveToXLSSheet(File, "Again");
    ExpectWellFormedSheets(File, [](TVezEzuzorEvad& Loaded) { EXPECT_EQ(Row(Loaded), CellTexts); });
    grid->SaveToXLS(plat::testing::ArtifactPath("grid-strict-sample.xlsx"), true);
}

// A cell holds 32,767 characters, control characters, NUL, U+FFFE, U+FFFF and literal escapes
// among them, however long their escapes in the file, in a new workbook as in one updated in
// place; one more is refused, naming the cell.
TEST_F(VezGridStrictFilesTest, WorkbookCellsHoldTheirCharactersUpToTheLimit)
{
    const auto Repeated = [](const std::string& Piece, int Times) {
        std::string Text;
        for (int I = 0; I < Times; ++I)
            Text += Piece;
        return Text;
    };
    const struct {
        const char* Name;
        std::string Full;
    } Cases[] = {
        {"control characters", std::string(1000, '\x01') + std::string(31767, 'a')},
        {"NUL", std::string(1000, '\0') + std::string(31767, 'a')},
        {"U+FFFE", Repeated("\xEF\xBF\xBE", 1000) + std::string(31767, 'a')},
        {"U+FFFF", std::string(31767, 'a') + Repeated("\xEF\xBF\xBF", 1000)},
        {"literal escapes", Repeated("_x0041_", 1000) + std::string(25767, 'a')},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TVezEzuzorEvad* Saved = NewGrid();
        Saved->SetColCount(2);
        Saved->SetRowCount(1);
        Saved->SetCells(0, 0, Case.Full);
        Saved->SetCells(1, 0, "beside");
        const std::string File = folder.File("log.xlsx");
        Saved->SaveToXLS(File, true);
        Saved->SaveToXLSSheet(File, "Again");
        ExpectWellFormedSheets(File, [&](TVezEzuzorEvad& Loaded) {
            EXPECT_TRUE(Loaded.GetCells(0, 0) == Case.Full) << Loaded.GetCells(0, 0).size() << " bytes";
            EXPECT_EQ(Loaded.GetCells(1, 0), "beside");
        });

        Saved->SetCells(0, 0, Case.Full + "a");
        try {
            Saved->SaveToXLS(folder.File("long.xlsx"), true);
            ADD_FAILURE() << "a text over the limit saved";
        } catch (const plat::Exception& E) {
            EXPECT_EQ(E.Message(), "Cell A1 holds 32768 characters; a spreadsheet cell holds at most 32767");
        }
    }
}

// Bytes that are not UTF-8 are written as U+FFFD, in a new workbook as in one updated in place,
// as the XML file writes them: every part stays well-formed.
TEST_F(VezGridStrictFilesTest, WorkbookPartsTakeBytesThatAreNotUtf8AsReplacementCharacters)
{
    TVezEzuzorEvad* Saved = NewGrid();
    Saved->SetColCount(3);
    Saved->SetRowCount(1);
    const Texts Broken = {"a\xFF" "b", "\xC3(", "\xED\xA0\x80 surrogate"};
    for (int C = 0; C < 3; ++C)
        Saved->SetCells(C, 0, Broken[static_cast<std::size_t>(C)]);
    const std::string File = folder.File("broken.xlsx");
    Saved->SaveToXLS(File, true);
    Saved->SaveToXLSSheet(File, "Again");
    ExpectWellFormedSheets(File, [](TVezEzuzorEvad& Loaded) {
        EXPECT_EQ(Row(Loaded), (Texts{"a\xEF\xBF\xBD" "b", "\xEF\xBF\xBD(",
                                     "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD surrogate"}));
    });
}

// A document holds a table of the same texts, and of bytes that are not UTF-8: every part of it
// is well-formed, or a word processor opens none of it (U+FFFE comes into a grid from a
// workbook's "_xFFFE_", and is kept there).
TEST_F(VezGridStrictFilesTest, DocumentPartsAreWellFormedForEveryText)
{
    Texts Cells = CellTexts;
    for (const char* Broken : {"a\xFF" "b", "\xC3(", "\xED\xA0\x80 surrogate", "\xF4\x90\x80\x80 past U+10FFFF"})
        Cells.push_back(Broken);
    grid->SetColCount(static_cast<int>(Cells.size()));
    for (int C = 0; C < grid->GetColCount(); ++C)
        grid->SetCells(C, 0, Cells[static_cast<std::size_t>(C)]);
    const std::string File = folder.File("log.docx");
    grid->SaveToDOC(File, true);
    for (const TPackagePart& Part : ReadPackage(ReadFileBytes(File, MaxPackageBytes), File)) {
        if (!Part.Name.ends_with(".xml") && !Part.Name.ends_with(".rels"))
            continue;
        SCOPED_TRACE(Part.Name);
        EXPECT_EQ(XmlTextFault(Part.Bytes), "");
    }
}

}  // namespace
}  // namespace skelda::grid::testing
