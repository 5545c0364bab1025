// Workbooks, documents and database files on a real grid and the file backends: .xlsx round
// trips, a sheet added beside the ones a workbook holds, a .docx table read back from the file,
// database tables loaded, the grid's errors, and sample files of a small log for a person to
// open in an office suite.

#include "VezGridTesting.h"

#include "grid/data/office/files/DocTableWidths.h"
#include "grid/data/office/files/ZipPackage.h"
#include "grid/model/ZOdeVuzeViriz.h"
#include "platform/controls/forms/TScreen.h"
#include "platform/core/Exception.h"
#include "platform/core/TStringList.h"
#include "platform/testing/Artifacts.h"
#include "tests/platform/core/TempFiles.h"

#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>
#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {
namespace {

using Texts = std::vector<std::string>;

// The database files kept with the office file tests.
std::string DatabaseFixture(const std::string& Name) { return std::string(SKELDA_OFFICE_TEST_DATA) + "/" + Name; }

// The cells of a .docx file's first table, rows of cells; a cell's paragraphs and line breaks
// are CR LF, the grid's line break.
std::vector<Texts> DocxTable(const std::string& FileName)
{
    const TPackageParts Parts = ReadPackage(ReadFileBytes(FileName, MaxPackageBytes), FileName);
    const TPackagePart* Document = FindPart(Parts, "word/document.xml");
    if (!Document)
        return {};
    pugi::xml_document Xml;
    Xml.load_buffer(Document->Bytes.data(), Document->Bytes.size());
    std::vector<Texts> Rows;
    const pugi::xml_node Table = Xml.select_node("//w:tbl").node();
    for (const pugi::xml_node Row : Table.children("w:tr")) {
        Texts& Cells = Rows.emplace_back();
        for (const pugi::xml_node Cell : Row.children("w:tc")) {
            std::string Text;
            bool First = true;
            for (const pugi::xml_node Paragraph : Cell.children("w:p")) {
                if (!std::exchange(First, false))
                    Text += "\r\n";
                pugi::xpath_node_set Pieces = Paragraph.select_nodes(".//w:t | .//w:br");
                Pieces.sort();
                for (const pugi::xpath_node Piece : Pieces)
                    Text += std::string(Piece.node().name()) == "w:br" ? "\r\n" : Piece.node().child_value();
            }
            Cells.push_back(Text);
        }
    }
    return Rows;
}

// A small contact log: one fixed column of row numbers, one header row; every corner filled, so
// that the sheet's used range is the whole grid.
class VezGridOfficeTest : public VezGridTest {
protected:
    void SetUp() override
    {
        VezGridTest::SetUp();
        Fill(*grid, {{"#", "Call", "kHz", "Note"},
                     {"1", "DL1AB", "14074", "strong, \"clean\""},
                     {"2", "K1ABC", "", "two\r\nlines"},
                     {"3", "JA1\xC3\x9C", "7074", "QRP"}});
    }
    static void Fill(TVezEzuzorEvad& Grid, const std::vector<Texts>& Rows)
    {
        Grid.SetColCount(static_cast<int>(Rows[0].size()));
        Grid.SetRowCount(static_cast<int>(Rows.size()));
        for (int R = 0; R < Grid.GetRowCount(); ++R)
            for (int C = 0; C < Grid.GetColCount(); ++C)
                Grid.SetCells(C, R, Rows[static_cast<std::size_t>(R)][static_cast<std::size_t>(C)]);
    }
    // The texts of the cells as the grid shows them.
    static std::vector<Texts> Cells(TVezEzuzorEvad& Grid)
    {
        std::vector<Texts> Rows;
        for (int R = 0; R < Grid.GetRowCount(); ++R) {
            Texts& Row = Rows.emplace_back();
            for (int C = 0; C < Grid.GetColCount(); ++C)
                Row.push_back(Grid.GetCells(Grid.RealColIndex(C), R));
        }
        return Rows;
    }
    TVezEzuzorEvad* NewGrid() { return new TProbeGrid(form); }

    TempFolder folder;
};

TEST_F(VezGridOfficeTest, WorkbooksRoundTrip)
{
    const std::string File = folder.File("log.xlsx");
    grid->SaveToXLS(File, true);
    TVezEzuzorEvad* Loaded = NewGrid();
    Loaded->LoadFromXLS(File);
    EXPECT_EQ(Cells(*Loaded), Cells(*grid));
    EXPECT_EQ(Loaded->GetFixedCols(), grid->GetFixedCols());
    EXPECT_EQ(plat::TheScreen().GetCursor(), plat::crDefault);
}

// A sheet fills the columns the grid shows: a hidden column keeps its own texts.
TEST_F(VezGridOfficeTest, ASheetFillsTheShownColumnsBesideAHiddenOne)
{
    const std::string File = folder.File("log.xlsx");
    grid->SaveToXLS(File, true);
    TVezEzuzorEvad* Loaded = NewGrid();
    Fill(*Loaded, {{"a", "b", "kept", "c", "d"}, {"a", "b", "kept", "c", "d"}});
    Loaded->HideColumn(2);
    Loaded->LoadFromXLS(File);
    EXPECT_EQ(Cells(*Loaded), Cells(*grid));
    EXPECT_EQ(Loaded->GetCells(2, 0), "kept");
}

TEST_F(VezGridOfficeTest, ASheetGoesInBesideTheSheetsAWorkbookHolds)
{
    const std::string File = folder.File("log.xlsx");
    grid->SaveToXLS(File, true);
    TVezEzuzorEvad* Other = NewGrid();
    Fill(*Other, {{"Band", "QSOs"}, {"20m", "12"}});
    Other->SaveToXLSSheet(File, "Bands");

    const std::unique_ptr<plat::TStringList> Names = grid->GetXLSSheets(File);
    ASSERT_EQ(Names->Count(), 2);
    // As the spreadsheet adds a sheet: before the active one.
    EXPECT_EQ(Names->GetStrings(0) + "," + Names->GetStrings(1), "Bands,Sheet1");
    TVezEzuzorEvad* First = NewGrid();
    First->LoadFromXLSSheet(File, "Sheet1");
    EXPECT_EQ(Cells(*First), Cells(*grid));
    TVezEzuzorEvad* Second = NewGrid();
    Second->LoadFromXLSSheet(File, "Bands");
    EXPECT_EQ(Cells(*Second), Cells(*Other));
}

TEST_F(VezGridOfficeTest, ErrorsReachTheCallerAndLeaveTheFileAlone)
{
    const std::string Missing = folder.File("missing.xlsx");
    EXPECT_THROW(grid->LoadFromXLS(Missing), plat::Exception);
    EXPECT_FALSE(std::filesystem::exists(Missing));

    const std::string File = folder.File("log.xlsx");
    grid->SaveToXLS(File, true);
    try {
        grid->LoadFromXLSSheet(File, "Nope");
        FAIL() << "no error";
    } catch (const ZOdeVuzeViriz& E) {
        EXPECT_EQ(E.Message(), "Excel worksheet Nope not found");
    }

    // A file that is no workbook is refused, not replaced by a new one.
    const std::string NotABook = folder.File("notes.xlsx");
    WriteBytes(NotABook, "just some notes");
    EXPECT_THROW(grid->SaveToXLSSheet(NotABook, "Log"), plat::Exception);
    EXPECT_EQ(ReadBytes(NotABook), "just some notes");
    EXPECT_EQ(plat::TheScreen().GetCursor(), plat::crDefault);
}

TEST_F(VezGridOfficeTest, DocumentsHoldTheGridAsATable)
{
    const std::string File = folder.File("log.docx");
    grid->SaveToDOC(File, true);
    EXPECT_EQ(DocxTable(File), Cells(*grid));

    // Appended after a new last paragraph: the first table stays the first.
    TVezEzuzorEvad* Other = NewGrid();
    Fill(*Other, {{"Band", "QSOs"}});
    Other->AppendToDoc(File, "");
    EXPECT_EQ(DocxTable(File), Cells(*grid));
}

// The integer values of an attribute at Path in a .docx file's document part, read by a strict
// parser; fails the test when the part is not well-formed.
std::vector<int> DocxValues(const std::string& FileName, const char* Path)
{
    const TPackageParts Parts = ReadPackage(ReadFileBytes(FileName, MaxPackageBytes), FileName);
    const TPackagePart* Document = FindPart(Parts, "word/document.xml");
    if (!Document) {
        ADD_FAILURE() << FileName << " has no document part";
        return {};
    }
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> Xml(
        xmlReadMemory(Document->Bytes.data(), static_cast<int>(Document->Bytes.size()), "document.xml", nullptr,
                      XML_PARSE_NONET),
        &xmlFreeDoc);
    if (!Xml) {
        ADD_FAILURE() << "word/document.xml of " << FileName << " is not well-formed";
        return {};
    }
    const std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> Context(xmlXPathNewContext(Xml.get()),
                                                                                 &xmlXPathFreeContext);
    xmlXPathRegisterNs(Context.get(), BAD_CAST "w",
                       BAD_CAST "http://schemas.openxmlformats.org/wordprocessingml/2006/main");
    const std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> Found(
        xmlXPathEvalExpression(BAD_CAST Path, Context.get()), &xmlXPathFreeObject);
    std::vector<int> Values;
    if (Found && Found->nodesetval)
        for (int I = 0; I < Found->nodesetval->nodeNr; ++I) {
            xmlChar* Text = xmlNodeGetContent(Found->nodesetval->nodeTab[I]);
            Values.push_back(std::stoi(reinterpret_cast<const char*>(Text)));
            xmlFree(Text);
        }
    return Values;
}

// A log of 8 columns saved as a new document: no column is narrower than its longest word or
// heading (up to an even share of the page's text width of 9,000 twips), so that every column's
// text shows, and the table stays within the page.
TEST_F(VezGridOfficeTest, DocumentColumnsHoldTheirWordsWithinThePage)
{
    std::string Remark;
    for (int I = 0; I < 300; ++I)
        Remark += "remark" + std::to_string(I) + " ";
    const Texts Headings{"Call", "Date", "Time", "Frequency", "Mode", "Report", "Locator", "Remark"};
    const Texts Row{"DL1ABC/P portable", "2024-03-16 Saturday", "14:30 UTC", "14.074 MHz", "FT8 digital",
                    "-12 dB sent", "JO62QM Berlin", "short"};
    struct TCase {
        const char* Name;
        Texts Headings;
        Texts Row;
    };
    Texts LongText = Row;
    LongText.back() = Remark;
    Texts AllShort{"DL1AB", "03-16", "14:30", "14.074", "FT8", "-12", "JO62", "ok"};
    Texts LongHeadings{"Station callsign worked", "Date of contact", "Time in UTC", "Frequency in MHz",
                       "Mode of emission", "Signal report", "Maidenhead locator", "Remark"};
    Texts LongWord = Row;
    LongWord.back() = "https://example.org/log/" + std::string(400, 'x');
    const TCase Cases[] = {
        {"one long text among 8 columns", Headings, LongText},
        {"all short", Headings, AllShort},
        {"headings longer than data", LongHeadings, LongText},
        {"one long word", Headings, LongWord},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Fill(*grid, {Case.Headings, Case.Row, Case.Row});
        const std::string File = folder.File("widths.docx");
        grid->SaveToDOC(File, true);
        if (&Case == &Cases[0])
            grid->SaveToDOC(plat::testing::ArtifactPath("grid-office-long-remark.docx"), true);

        const std::vector<int> Columns = DocxValues(File, "//w:tbl/w:tblGrid/w:gridCol/@w:w");
        ASSERT_EQ(Columns.size(), 8U);
        for (int R = 1; R <= 3; ++R)
            EXPECT_EQ(DocxValues(File, ("//w:tbl/w:tr[" + std::to_string(R) + "]/w:tc/w:tcPr/w:tcW/@w:w").c_str()),
                      Columns)
                << "row " << R;
        EXPECT_LE(std::accumulate(Columns.begin(), Columns.end(), 0), DefaultPageTextTwips);
        for (std::size_t C = 0; C < 8; ++C) {
            const int Least = std::max(DefaultDocTextTwips(Case.Headings[C]), DefaultDocWordTwips(Case.Row[C]));
            EXPECT_GE(Columns[C], std::min(Least + DocCellMarginTwips, DefaultPageTextTwips / 8))
                << "column " << C << " (" << Case.Headings[C] << ")";
        }
    }
}

// A table of many columns stays on the paper with every column showing its widest character: 30
// columns of numbers fit the upright page with narrow cell margins, 60 turn the page of a new
// document. A document's own page is never turned; there the table takes what it needs.
TEST_F(VezGridOfficeTest, WideTablesStayOnThePaper)
{
    struct TCase {
        int Columns;
        bool Turned;
        int Margin;  // each side, twips
    };
    const TCase Cases[] = {{8, false, 108}, {30, false, 36}, {60, true, 36}};
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(std::to_string(Case.Columns) + " columns");
        Texts Row;
        for (int C = 0; C < Case.Columns; ++C)
            Row.push_back(std::to_string(10 + C % 90));
        Fill(*grid, {Row, Row, Row});
        const std::string File = folder.File("wide.docx");
        grid->SaveToDOC(File, true);
        if (Case.Columns == 60)
            grid->SaveToDOC(plat::testing::ArtifactPath("grid-office-60-columns.docx"), true);
        const std::vector<int> Columns = DocxValues(File, "//w:tbl/w:tblGrid/w:gridCol/@w:w");
        ASSERT_EQ(Columns.size(), static_cast<std::size_t>(Case.Columns));
        const int Page = Case.Turned ? LandscapePageTextTwips : DefaultPageTextTwips;
        EXPECT_LE(std::accumulate(Columns.begin(), Columns.end(), 0), Page);
        const std::vector<int> None;
        const std::vector<int> Landscape{16838, 11906};
        EXPECT_EQ(DocxValues(File, "//w:body/w:sectPr/w:pgSz[@w:orient='landscape']/@w:*[local-name() != 'orient']"),
                  Case.Turned ? Landscape : None);
        const std::vector<int> Narrow{Case.Margin, Case.Margin};
        EXPECT_EQ(DocxValues(File, "//w:tbl/w:tblPr/w:tblCellMar/*/@w:w"), Case.Margin == 108 ? None : Narrow);
        for (std::size_t C = 0; C < Columns.size(); ++C)
            EXPECT_GE(Columns[C], 2 * Case.Margin + DefaultDocCharTwips("0")) << "column " << C;
    }
}

TEST_F(VezGridOfficeTest, DatabaseTablesLoadBehindTheFixedLines)
{
    struct TCase {
        const char* File;
        const char* Table;
        int Fields;
        int Records;
        Texts FirstRecord;
    };
    const TCase Cases[] = {
        {"DateTestDatabase.mdb", "DateTest", 6, 6, {"", "1"}},
        {"ASampleDatabase.accdb", "Asset Items", 13, 65, {"", "30050", "Computer Hardware"}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Table);
        const std::string File = folder.File(Case.File);
        std::filesystem::copy_file(DatabaseFixture(Case.File), File);
        TVezEzuzorEvad* Loaded = NewGrid();
        Loaded->SetFixedCols(1);
        Loaded->SetFixedRows(1);
        Loaded->LoadFromMDBTable(File, Case.Table);
        EXPECT_EQ(Loaded->GetColCount(), 1 + Case.Fields);
        EXPECT_EQ(Loaded->GetRowCount(), 1 + Case.Records);
        for (std::size_t C = 1; C < Case.FirstRecord.size(); ++C)
            EXPECT_EQ(Loaded->GetCells(static_cast<int>(C), 1), Case.FirstRecord[C]);
    }
    TVezEzuzorEvad* Loaded = NewGrid();
    const std::string File = folder.File("DateTestDatabase.mdb");
    Loaded->LoadFromMDBTable(File, "DateTest");
    EXPECT_EQ(Loaded->GetCells(1, 0), "IDCol");
    EXPECT_EQ(Loaded->GetCells(6, 0), "ShortTextCol");
    EXPECT_EQ(Loaded->GetCells(6, 1), "Hello");
}

// The fields fill the columns the grid shows after its fixed one: a hidden column keeps its own
// texts.
TEST_F(VezGridOfficeTest, DatabaseFieldsFillTheShownColumnsBesideAHiddenOne)
{
    const std::string File = folder.File("DateTestDatabase.mdb");
    std::filesystem::copy_file(DatabaseFixture("DateTestDatabase.mdb"), File);
    TVezEzuzorEvad* Loaded = NewGrid();
    Loaded->SetColCount(8);
    Loaded->SetCells(3, 0, "kept");
    Loaded->HideColumn(3);
    Loaded->LoadFromMDBTable(File, "DateTest");
    EXPECT_EQ(Loaded->GetColCount(), 7);
    EXPECT_EQ(Loaded->GetCells(Loaded->RealColIndex(1), 0), "IDCol");
    EXPECT_EQ(Loaded->GetCells(Loaded->RealColIndex(6), 0), "ShortTextCol");
    EXPECT_EQ(Loaded->GetCells(Loaded->RealColIndex(6), 1), "Hello");
    EXPECT_EQ(Loaded->GetCells(3, 0), "kept");
}

TEST_F(VezGridOfficeTest, WritesSampleFiles)
{
    grid->SetText("Contact log");
    grid->SaveToXLS(plat::testing::ArtifactPath("grid-office-sample.xlsx"), true);
    grid->SaveToDOC(plat::testing::ArtifactPath("grid-office-sample.docx"), true);
    TVezEzuzorEvad* Loaded = NewGrid();
    Loaded->LoadFromXLS(plat::testing::ArtifactPath("grid-office-sample.xlsx"));
    EXPECT_EQ(Cells(*Loaded), Cells(*grid));
    EXPECT_EQ(DocxTable(plat::testing::ArtifactPath("grid-office-sample.docx")), Cells(*grid));
}

}  // namespace
}  // namespace skelda::grid::testing
