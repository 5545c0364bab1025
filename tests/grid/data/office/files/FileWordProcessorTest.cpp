/*
 * Checks that a word processor can create or open .docx packages, place tables at character
 * positions or bookmarks, and save the result. Each test works through TFileWordProcessor,
 * IDocument and IDocTable, then saves the document and reads the package parts back. Body flattens
 * document.xml into short strings that ElementsAre compares. Fixture writes a package with parts
 * beside the document, and ExpectOtherPartsKept requires those parts to come back unchanged.
 * Positions count characters plus one for each paragraph mark; the column-width test drives
 * TDocBody directly.
 */
#include "tests/grid/data/office/files/OfficeFilesFixture.h"

#include "grid/data/office/files/DocxText.h"
#include "grid/data/office/files/OfficeXml.h"
#include "grid/data/office/files/TDocBody.h"
#include "grid/data/office/files/TFileWordProcessor.h"
#include "platform/core/Exception.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>

namespace skelda::grid {
namespace {

using ::testing::ElementsAre;
using testing::OfficeFilesTest;

// The body as a list: "p:<text>" per paragraph ("|" for a line break), "tbl:<rows>x<cols>" per
// table, "sectPr"; cells as "cell:<text>:<alignment>".
std::vector<std::string> Body(const std::string& DocumentXml)
{
    pugi::xml_document document;
    ParseXml(document, DocumentXml, "document.xml");
    const auto paragraphText = [](const pugi::xml_node& P) {
        std::string text;
        for (const pugi::xpath_node& found : P.select_nodes(".//*")) {
            const pugi::xml_node node = found.node();
            if (LocalName(node) == "t")
                text += node.text().get();
            else if (LocalName(node) == "br")
                text += "|";
        }
        return text;
    };
    std::vector<std::string> items;
    // Only the body's direct children are walked, so a table nested in a cell gets no entry of its
    // own.
    for (pugi::xml_node block : ChildNamed(document.document_element(), "body").children()) {
        if (LocalName(block) == "p") {
            items.push_back("p:" + paragraphText(block));
        } else if (LocalName(block) == "tbl") {
            // cols is reset on each row and ends as the width of the last row; rows * cols matches
            // the cells pushed only when every row is equally wide.
            int rows = 0, cols = 0;
            for (pugi::xml_node row : block.children("w:tr")) {
                ++rows;
                cols = 0;
                for (pugi::xml_node cell : row.children("w:tc")) {
                    ++cols;
                    // Only a cell's first paragraph is read; line breaks inside it show as "|".
                    const pugi::xml_node p = cell.child("w:p");
                    // With no w:jc the alignment is empty, giving entries like "cell:Band:".
                    items.push_back("cell:" + paragraphText(p) + ":" +
                                    p.child("w:pPr").child("w:jc").attribute("w:val").value());
                }
            }
            // The table's entry goes back before its cells, already pushed: for 2x3, six cells are
            // in place and "tbl:2x3" is inserted six entries from the end.
            items.insert(items.end() - rows * cols, "tbl:" + std::to_string(rows) + "x" + std::to_string(cols));
        } else {
            // Any other block, such as sectPr, is listed by its local name.
            items.push_back(LocalName(block).data());
        }
    }
    return items;
}

// The bookmark sits after "Title" plus its mark (6) and "Before " (7), at position 13.
const char* const kFixtureDocument =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
    "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>"
    "<w:p><w:pPr><w:pStyle w:val=\"Title\"/></w:pPr><w:r><w:t>Title</w:t></w:r></w:p>"
    "<w:p><w:r><w:t xml:space=\"preserve\">Before </w:t></w:r><w:bookmarkStart w:id=\"0\" w:name=\"GridHere\"/>"
    "<w:r><w:t>after</w:t></w:r><w:bookmarkEnd w:id=\"0\"/></w:p>"
    "<w:p><w:r><w:rPr><w:b/></w:rPr><w:t>Closing</w:t></w:r></w:p>"
    "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/></w:sectPr>"
    "</w:body></w:document>";

class FileWordProcessorTest : public OfficeFilesTest {
protected:
    // A document as the word processor writes one: a styled title, a bookmark inside a
    // paragraph, a bold run, the section's page size, and parts beside the document.
    std::string Fixture()
    {
        const std::string file = Path("letter.docx");
        WriteFile(
            file,
            WritePackage(
                {{"[Content_Types].xml",
                  "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                  "<Default Extension=\"rels\" "
                  "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                  "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                  "<Override PartName=\"/word/document.xml\" "
                  "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
                  "</Types>"},
                 {"_rels/.rels",
                  "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                  "<Relationship Id=\"rId1\" "
                  "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
                  "Target=\"word/document.xml\"/>"
                  "</Relationships>"},
                 {"word/document.xml", kFixtureDocument},
                 {"word/styles.xml",
                  "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"/>"},
                 {"docProps/core.xml", "<coreProperties>  keep  </coreProperties>"}},
                file));
        return file;
    }

    // Parts gives a map keyed by part name, so the comparison checks both the set of names and
    // every part's content.
    void ExpectOtherPartsKept(const std::string& Original, const std::string& Saved)
    {
        auto before = Parts(Original);
        auto after = Parts(Saved);
        before.erase("word/document.xml");
        after.erase("word/document.xml");
        EXPECT_EQ(after, before);
    }

    // Documents added or opened stay in this processor for the whole test, which DocumentCount
    // reflects.
    TFileWordProcessor FWord;
};

TEST_F(FileWordProcessorTest, ANewDocumentTakesATableAtItsStart)
{
    IDocument& document = FWord.AddDocument();
    EXPECT_EQ(FWord.DocumentCount(), 1);
    document.SetShowSpellingErrors(false);
    FWord.TypeText("Band plan \u00E9t\u00E9");
    FWord.TypeParagraph();
    // "Band plan été" is 13 characters plus one paragraph mark, giving 14. Counting UTF-8 bytes
    // would give 16.
    EXPECT_EQ(FWord.SelectionEnd(), 14);
    // A table at position 0 goes before the typed paragraph, so that paragraph follows the table,
    // then the empty paragraph TypeParagraph began.
    IDocTable& table = document.AddTable(0, 0, 2, 3);
    table.InsertAfter(1, 1, "Band");
    table.InsertAfter(1, 2, "MHz");
    table.SetAlignment(1, 2, wdAlignParagraphRight);
    // "\r\n" and "\n" both become line breaks, giving three lines in one cell.
    table.InsertAfter(2, 1, "line 1\r\nline 2\nline 3");
    // The tab becomes a w:tab, checked below. The control character does not appear in the cell's
    // text.
    table.InsertAfter(2, 3, "tab\there\x01");
    table.SetAlignment(2, 3, wdAlignParagraphCenter);
    const std::string file = Path("table.doc");
    document.SaveAs(file);

    const auto parts = Parts(file);
    // A new document saves as three parts.
    EXPECT_EQ(parts.size(), 3u);
    EXPECT_THAT(Body(parts.at("word/document.xml")),
                ElementsAre("tbl:2x3", "cell:Band:", "cell:MHz:right", "cell::", "cell:line 1|line 2|line 3:", "cell::",
                            "cell:tabhere:center", "p:Band plan \u00E9t\u00E9", "p:"));
    EXPECT_THAT(parts.at("word/document.xml"), ::testing::HasSubstr("<w:insideV w:val=\"single\""));
    EXPECT_THAT(parts.at("word/document.xml"), ::testing::HasSubstr("<w:tab/>"));
    EXPECT_NO_THROW(FWord.OpenDocument(file)) << "what was written reads back";
}

TEST_F(FileWordProcessorTest, ATableGoesInAtABookmarkAndTheRestIsKept)
{
    const std::string original = Fixture();
    IDocument& document = FWord.OpenDocument(original);
    // "gridhere" matches "GridHere", so the lookup ignores case.
    EXPECT_TRUE(document.BookmarkExists("gridhere"));
    EXPECT_FALSE(document.BookmarkExists("Missing"));
    FWord.TypeText("Caption");
    FWord.TypeParagraph();
    // "Caption" and its mark, "Title" and its mark, "Before ".
    const int position = document.GotoBookmark("GridHere");
    EXPECT_EQ(position, 21);
    // A table placed inside a paragraph splits it, so "Before " and "after" become separate
    // paragraphs around the table.
    IDocTable& table = document.AddTable(position, position, 1, 2);
    table.InsertAfter(1, 1, "a");
    table.InsertAfter(1, 2, "b");
    const std::string saved = Path("filled.docx");
    document.SaveAs(saved);

    ExpectOtherPartsKept(original, saved);
    const std::string xml = Parts(saved).at("word/document.xml");
    EXPECT_THAT(Body(xml), ElementsAre("p:Caption", "p:Title", "p:Before ", "tbl:1x2", "cell:a:", "cell:b:", "p:after",
                                       "p:Closing", "sectPr"));
    EXPECT_THAT(xml, ::testing::HasSubstr("<w:pStyle w:val=\"Title\"/>"));
    // The bookmark now follows the table: 21, + 1 for the mark that ends "Before " now, + "a" and
    // "b" with their cell marks and the row's mark.
    const auto bookmarks = FindDocxBookmarks(xml, saved);
    ASSERT_EQ(bookmarks.size(), 1u);
    EXPECT_EQ(bookmarks[0].Name, "GridHere");
    EXPECT_EQ(bookmarks[0].Position, 27);
    // Reopening the saved file finds the bookmark where FindDocxBookmarks reads it.
    EXPECT_EQ(FWord.OpenDocument(saved).GotoBookmark("GridHere"), 27);
}

TEST_F(FileWordProcessorTest, ATableGoesAfterANewLastParagraphWithoutABookmark)
{
    const std::string original = Fixture();
    IDocument& document = FWord.OpenDocument(original);
    document.AddParagraph();
    FWord.GotoLastLine();
    // "Title", "Before after" and "Closing" with their marks.
    EXPECT_EQ(FWord.SelectionEnd(), 27);
    // The table goes before the empty paragraph AddParagraph appended, which is why "p:" follows
    // it.
    document.AddTable(FWord.SelectionEnd(), FWord.SelectionEnd(), 1, 1).InsertAfter(1, 1, "x");
    const std::string saved = Path("appended.docx");
    document.SaveAs(saved);
    ExpectOtherPartsKept(original, saved);
    EXPECT_THAT(Body(Parts(saved).at("word/document.xml")),
                ElementsAre("p:Title", "p:Before after", "p:Closing", "tbl:1x1", "cell:x:", "p:", "sectPr"));
}

TEST_F(FileWordProcessorTest, APositionInsideARunDividesIt)
{
    IDocument& document = FWord.OpenDocument(Fixture());
    // Inside "Closing", after "Clo".
    document.AddTable(22, 22, 1, 1);
    const std::string saved = Path("divided.docx");
    document.SaveAs(saved);
    const std::string xml = Parts(saved).at("word/document.xml");
    EXPECT_THAT(Body(xml), ElementsAre("p:Title", "p:Before after", "p:Clo", "tbl:1x1", "cell::", "p:sing", "sectPr"));
    // Both halves of the split run keep its w:b run properties.
    EXPECT_THAT(xml, ::testing::HasSubstr("<w:r><w:rPr><w:b/></w:rPr><w:t>Clo</w:t></w:r>"));
    EXPECT_THAT(xml, ::testing::HasSubstr("<w:r><w:rPr><w:b/></w:rPr><w:t>sing</w:t></w:r>"));
}

// Columns are as wide as their longest lines, within the page's text width: a short column
// does not break its text for a long one, and a landscape page gives the table its width.
TEST_F(FileWordProcessorTest, TableColumnsAreSizedByTheirTextsWithinThePage)
{
    // 300 characters is far wider than any page, so this column takes whatever width is left.
    const std::string remark(300, 'r');
    struct TCase {
        const char* Name;
        std::string DocumentXml;  // none: a new document
        // The page's text width in twips. The landscape case gives 16838 - 1440 - 1440 = 13958.
        int Page;
    };
    const TCase Cases[] = {
        {"new document", "", 9000},
        {"landscape page",
         "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body><w:p/>"
         "<w:sectPr><w:pgSz w:w=\"16838\" w:h=\"11906\"/><w:pgMar w:left=\"1440\" w:right=\"1440\"/></w:sectPr>"
         "</w:body></w:document>",
         13958},
    };
    const std::vector<std::string> log{"DL1ABC", "2024-03-16", "14.074", "FT8", "59", "59", "1234", remark};
    std::vector<int> first;
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const auto body = Case.DocumentXml.empty() ? std::make_unique<TDocBody>()
                                                   : std::make_unique<TDocBody>(Case.DocumentXml, "document.xml");
        IDocTable& table = body->InsertTable(0, 2, static_cast<int>(log.size()));
        for (std::size_t c = 0; c < log.size(); ++c)
            table.InsertAfter(2, static_cast<int>(c) + 1, log[c]);
        // The longest line counts, not the whole text.
        table.InsertAfter(1, 5, "R\r\nS");
        pugi::xml_document document;
        ParseXml(document, body->DocumentXml(), "document.xml");
        std::vector<int> grid;
        for (const pugi::xpath_node& col : document.select_nodes("//w:gridCol"))
            grid.push_back(col.node().attribute("w:w").as_int());
        std::vector<int> cells;
        // Each first-row cell's declared width must match its grid column.
        for (const pugi::xpath_node& cell : document.select_nodes("//w:tr[1]/w:tc/w:tcPr/w:tcW"))
            cells.push_back(cell.node().attribute("w:w").as_int());
        ASSERT_EQ(grid.size(), log.size());
        EXPECT_EQ(cells, grid);
        // Expected order by longest line: "59" (2) < "FT8" (3) < "DL1ABC" (6) < "2024-03-16" (10)
        // < the remark.
        EXPECT_LT(grid[4], grid[3]);
        EXPECT_LT(grid[3], grid[0]);
        EXPECT_LT(grid[0], grid[1]);
        EXPECT_LT(grid[1], grid[7]);
        EXPECT_EQ(grid[4], grid[5]);
        const int total = std::accumulate(grid.begin(), grid.end(), 0);
        EXPECT_LE(total, Case.Page);
        // Up to 8 twips may be lost to rounding when the remark column is given the remaining
        // width.
        EXPECT_GE(total, Case.Page - 8) << "the remark takes the rest of the page";
        if (first.empty())
            first = grid;
        else
            EXPECT_TRUE(std::equal(grid.begin(), grid.end() - 1, first.begin()))
                << "a wider page widens only the column that needs it";
    }
}

TEST_F(FileWordProcessorTest, RefusesWhatTheWordProcessorRefuses)
{
    // Typing with no document open throws.
    EXPECT_THROW(FWord.TypeText("no document"), plat::Exception);
    const std::string text = Path("notes.docx");
    WriteFile(text, "plain text");
    try {
        FWord.OpenDocument(text);
        ADD_FAILURE() << "a text file was read";
    } catch (const plat::Exception& error) {
        EXPECT_THAT(error.Message(), ::testing::HasSubstr(text));
    }
    // The failed open leaves no document behind.
    EXPECT_EQ(FWord.DocumentCount(), 0);

    IDocument& document = FWord.OpenDocument(Fixture());
    EXPECT_THROW(document.GotoBookmark("Missing"), plat::Exception);
    // A negative position, too many columns or zero rows is refused.
    EXPECT_THROW(document.AddTable(-1, -1, 1, 1), plat::Exception);
    EXPECT_THROW(document.AddTable(0, 0, 1, MaxDocTableColumns + 1), plat::Exception);
    EXPECT_THROW(document.AddTable(0, 0, 0, 1), plat::Exception);
    IDocTable& table = document.AddTable(0, 0, 2, 2);
    // Row 3 of a two-row table and alignment value 7 are out of range.
    EXPECT_THROW(table.InsertAfter(3, 1, "x"), plat::Exception);
    EXPECT_THROW(table.SetAlignment(1, 1, 7), plat::Exception);
}

}  // namespace
}  // namespace skelda::grid
