/*
 * Writes the grid as a table into a word-processor document and saves it. SaveToDOC and
 * AppendToDoc only choose the arguments for WriteDOC. StartWordProcessor is reached only when no
 * word processor is running. WriteDOC picks the document, types the grid's text, places the start
 * of the table, fills every row and shown column through SaveCell between the export notices, and
 * then saves. The busy cursor lasts for the whole call.
 */
#include "grid/data/office/TGridWordDocument.h"

#include "grid/data/office/TBusyCursor.h"
#include "grid/data/office/TOfficeApplication.h"
#include "grid/data/office/TOfficeHost.h"
#include "grid/data/office/files/OfficeServers.h"

namespace skelda::grid {

void TGridWordDocument::SaveToDOC(const std::string& FileName, bool CreateNewDocument)
{
    WriteDOC(FileName, {}, false, CreateNewDocument);
}
void TGridWordDocument::AppendToDoc(const std::string& FileName, const std::string& Bookmark)
{
    WriteDOC(FileName, Bookmark, true, false);
}

std::unique_ptr<IWordProcessor> TGridWordDocument::StartWordProcessor()
{
    std::unique_ptr<IWordProcessor> Word = FHost.OfficeServers().CreateWordProcessor();
    if (!Word)
        FHost.RaiseGridError("Word OLE server not found");
    return Word;
}

void TGridWordDocument::WriteDOC(
    const std::string& FileName, const std::string& Bookmark, bool Append, bool CreateNewDocument)
{
    TBusyCursor Busy(FHost);
    IWordProcessor* const Running = FHost.OfficeServers().RunningWordProcessor();
    // Exactly one of the two arguments is set: either the running word processor, or one started
    // here.
    TOfficeApplication<IWordProcessor> Word(Running, Running ? nullptr : StartWordProcessor());
    IDocument* Document = nullptr;
    if (Append)
        Document = &Word->OpenDocument(FileName);
    else if (CreateNewDocument || Word->DocumentCount() == 0)
        Document = &Word->AddDocument();
    else
        Document = &Word->ActiveDocument();
    Document->SetShowSpellingErrors(false);
    Word->TypeText(FHost.WindowText());
    Word->TypeParagraph();

    // When not appending, Start stays 0, so the table is placed at position 0 of the document.
    int Start = 0;
    if (Append && !Bookmark.empty() && Document->BookmarkExists(Bookmark))
        Start = Document->GotoBookmark(Bookmark);
    else if (Append) {
        Document->AddParagraph();
        Word->GotoLastLine();
        Start = Word->SelectionEnd();
    }
    const int RowCount = FHost.RowCount();
    const int ColCount = FHost.ColCount();
    IDocTable& Table = Document->AddTable(Start, Start, RowCount, ColCount);
    FHost.ExportNotification(esExportStart, 0);
    std::string Value;
    // The table's rows and columns count from 1.
    for (TShownRow R(0); R.Index() < RowCount; ++R) {
        // Each row's notice carries its shown row index; the start notice carries 0 and the done
        // notice -1.
        FHost.ExportNotification(esExportNextRow, R.Index());
        const int TableRow = R.Index() + 1;
        for (TShownCol C(0); C.Index() < ColCount; ++C) {
            const TRealCol RealCol = FHost.ToReal(C);
            const int TableCol = C.Index() + 1;
            // The buffer is reused across cells and cleared first, so the previous cell's text
            // cannot carry into this one.
            Value.clear();
            FHost.SaveCell(RealCol, R, Value);
            Table.InsertAfter(TableRow, TableCol, Value);
            const plat::TAlignment Alignment = FHost.CellHAlignment(RealCol, R);
            // Only right and centred alignment are set; any other alignment leaves the table cell
            // as it is.
            if (Alignment == plat::taRightJustify)
                Table.SetAlignment(TableRow, TableCol, wdAlignParagraphRight);
            else if (Alignment == plat::taCenter)
                Table.SetAlignment(TableRow, TableCol, wdAlignParagraphCenter);
        }
    }
    FHost.ExportNotification(esExportDone, -1);
    Document->SaveAs(FileName);
    Word.Finish();
}

}  // namespace skelda::grid
