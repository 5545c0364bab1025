// The grid as a table in a word processor's document on a fake grid and a recording word
// processor: the calls and their order, where the table goes, alignments, and that every path
// quits a word processor started for it and puts the cursor back.

#include "tests/grid/data/office/FakeOfficeGrid.h"

#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skelda::grid {
namespace {

using testing::FakeOfficeGrid;
using testing::TOfficeGridError;
using Calls = std::vector<std::string>;

// Two rows of two cells under a caption, the second column right-aligned and a cell centred.
void MakeSampleGrid(FakeOfficeGrid& Grid)
{
    Grid.Fill(2, 2);
    Grid.Caption = "Contacts";
    // Alignment is set per grid column: column 1 right-justified becomes SetAlignment 2 on the
    // second cell of each table row in TableCells.
    Grid.Alignments[1] = plat::taRightJustify;
}

// Everything after the table's cells.
const Calls TableCells{"Table.InsertAfter 1,1 0:0", "Table.InsertAfter 1,2 1:0", "Table.SetAlignment 1,2 2",
                       "Table.InsertAfter 2,1 0:1", "Table.InsertAfter 2,2 1:1", "Table.SetAlignment 2,2 2"};

// Head is taken by value, so the caller's lists stay unchanged and the joined copy is returned.
Calls Joined(Calls Head, const Calls& Tail)
{
    Head.insert(Head.end(), Tail.begin(), Tail.end());
    return Head;
}

TEST(GridWordDocument, ANewDocumentTakesTheCaptionAndTheTableAtItsStart)
{
    FakeOfficeGrid Grid;
    MakeSampleGrid(Grid);
    Grid.Office.Document.SaveToDOC("out.docx", true);

    // Table cells are addressed 1-based as row,column, so cell 1,2 holds grid text "1:0". A new
    // document places the table at 0,0, right after the caption's paragraph, and the word
    // processor started here is quit last.
    EXPECT_EQ(Grid.Servers.Calls,
              Joined(Joined({"RunningWordProcessor", "CreateWordProcessor", "Word.AddDocument",
                             "Doc.SetShowSpellingErrors false", "Word.TypeText Contacts", "Word.TypeParagraph",
                             "Doc.AddTable 0,0 2x2"},
                            TableCells),
                     {"Doc.SaveAs out.docx", "Word.Quit"}));
    // Export states start at 0, report each grid row by its index, and end with -1.
    EXPECT_EQ(Grid.Exports, (std::vector<std::pair<TGridExportState, int>>{
                                {esExportStart, 0}, {esExportNextRow, 0}, {esExportNextRow, 1}, {esExportDone, -1}}));
    // The hourglass is shown for the work, then the cross cursor is put back.
    EXPECT_EQ(Grid.Cursors, (std::vector<plat::TCursor>{plat::crHourGlass, plat::crCross}));
}

TEST(GridWordDocument, CentredCellsAreCentred)
{
    FakeOfficeGrid Grid;
    Grid.Fill(1, 1);
    Grid.Alignments[0] = plat::taCenter;
    Grid.Office.Document.SaveToDOC("out.docx", true);
    // Centre becomes alignment 1, next to right-justify's 2.
    EXPECT_TRUE(Grid.Servers.Called("Table.SetAlignment 1,1 1"));
}

TEST(GridWordDocument, ARunningWordProcessorWritesIntoItsActiveDocumentAndKeepsRunning)
{
    FakeOfficeGrid Grid;
    MakeSampleGrid(Grid);
    Grid.Servers.WordProcessorRunning = true;
    Grid.Servers.RunningDocuments = 1;
    Grid.Office.Document.SaveToDOC("out.docx", false);

    // A running word processor with an open document is neither created nor quit, and the table
    // goes into its active document.
    EXPECT_EQ(Grid.Servers.Calls,
              Joined(Joined({"RunningWordProcessor", "Word.DocumentCount", "Word.ActiveDocument",
                             "Doc.SetShowSpellingErrors false", "Word.TypeText Contacts", "Word.TypeParagraph",
                             "Doc.AddTable 0,0 2x2"},
                            TableCells),
                     {"Doc.SaveAs out.docx"}));
}

TEST(GridWordDocument, AppendingGoesToTheBookmarkOrAfterANewLastParagraph)
{
    struct TCase {
        const char* Name;
        std::string Bookmark;
        Calls Placing;
    };
    // A found bookmark places the table at the bookmark's start (40). A missing or empty one adds
    // a paragraph and places the table at the selection end of the last line (75); an empty name
    // skips BookmarkExists.
    const TCase Cases[] = {
        {"bookmark", "Table1", {"Doc.BookmarkExists Table1", "Doc.GotoBookmark Table1", "Doc.AddTable 40,40 2x2"}},
        {"missing bookmark", "Nope",
         {"Doc.BookmarkExists Nope", "Doc.AddParagraph", "Word.GotoLastLine", "Word.SelectionEnd",
          "Doc.AddTable 75,75 2x2"}},
        {"no bookmark", "", {"Doc.AddParagraph", "Word.GotoLastLine", "Word.SelectionEnd", "Doc.AddTable 75,75 2x2"}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        FakeOfficeGrid Grid;
        MakeSampleGrid(Grid);
        Grid.Servers.Bookmarks = {"Table1"};
        Grid.Servers.BookmarkStart = 40;
        Grid.Servers.SelectionEnd = 75;
        Grid.Office.Document.AppendToDoc("report.docx", Case.Bookmark);

        EXPECT_EQ(Grid.Servers.Calls,
                  Joined(Joined(Joined({"RunningWordProcessor", "CreateWordProcessor", "Word.OpenDocument report.docx",
                                        "Doc.SetShowSpellingErrors false", "Word.TypeText Contacts",
                                        "Word.TypeParagraph"},
                                       Case.Placing),
                                TableCells),
                         {"Doc.SaveAs report.docx", "Word.Quit"}));
    }
}

TEST(GridWordDocument, EveryErrorQuitsTheWordProcessorAndPutsTheCursorBack)
{
    // Each of these calls fails in turn, from document opening through saving.
    const char* const Failing[] = {"Word.OpenDocument", "Doc.AddTable", "Table.InsertAfter", "Doc.SaveAs"};
    for (const char* Call : Failing) {
        SCOPED_TRACE(Call);
        FakeOfficeGrid Grid;
        MakeSampleGrid(Grid);
        Grid.Servers.FailFrom(Call);
        try {
            Grid.Office.Document.AppendToDoc("report.docx", "");
            ADD_FAILURE() << "no error";
        } catch (const plat::Exception& E) {
            EXPECT_EQ(E.Message(), std::string(Call) + " failed");
        }
        // Whichever call fails, Word.Quit is the final call.
        EXPECT_EQ(Grid.Servers.Calls.back(), "Word.Quit");
        EXPECT_EQ(Grid.Cursors, (std::vector<plat::TCursor>{plat::crHourGlass, plat::crCross}));
    }

    FakeOfficeGrid Grid;
    // Without a word processor to start, the grid's own error carries a fixed message, and the
    // cursor is still restored.
    Grid.Servers.CanStartWordProcessor = false;
    try {
        Grid.Office.Document.SaveToDOC("out.docx", true);
        ADD_FAILURE() << "no error";
    } catch (const TOfficeGridError& E) {
        EXPECT_STREQ(E.what(), "Word OLE server not found");
    }
    EXPECT_EQ(Grid.Cursors, (std::vector<plat::TCursor>{plat::crHourGlass, plat::crCross}));
}

}  // namespace
}  // namespace skelda::grid
