/*
 * Stands in for the office programs so grid code can be tested without them. Every override on the
 * servers and on the spreadsheet, workbook, sheet, word processor, document, table, connection and
 * record set objects they hand out first calls Record, which logs the call to Calls and throws if
 * FailFrom scripted a failure for it. Answers come from the public script fields as they are at
 * the moment of each call. Workbooks and documents stay owned by the servers, so references to
 * them stay valid for the servers' lifetime. Set the script and any FailFrom before the code under
 * test runs.
 */
#pragma once

#include "grid/data/office/files/OfficeServers.h"
#include "platform/core/Exception.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {

// Office programs that write every call the grid makes, with its arguments, in order into one
// log ("Book.SaveAs out.xlsx"), answer from a script and fail where a test says.
class TRecordingOfficeServers final : public IOfficeServers {
public:
    // A sheet's scripted answers and what was written to it. It defaults to a used range of "$A$1"
    // and empty values.
    struct TScriptSheet {
        TScriptSheet(std::string AName, std::string AUsedRange = "$A$1", TSheetValues AValues = {},
                     TSheetValue ACell = {})
            : Name(std::move(AName)), UsedRange(std::move(AUsedRange)), Values(std::move(AValues)),
              Cell(std::move(ACell))
        {
        }

        std::string Name;
        // Returned verbatim by UsedRangeAddress, in the "$B$3:$E$7" form ParseUsedRange reads.
        std::string UsedRange;
        // RangeValue's answer, whatever the address; CellValue's answer.
        TSheetValues Values;
        TSheetValue Cell;
        // What SetRangeValue was given.
        TSheetValues Written;
    };

    // ---- Script ---------------------------------------------------------------------------------
    bool CanStartSpreadsheet = true;
    bool CanStartWordProcessor = true;
    // A program found running, which the grid must not quit.
    bool SpreadsheetRunning = false;
    bool WordProcessorRunning = false;
    // The sheets of a workbook opened, and of a running spreadsheet's active workbook; a new
    // workbook has one sheet, "Sheet1".
    std::vector<TScriptSheet> Sheets{TScriptSheet("Sheet1")};
    // One-based index into Sheets. Each workbook opened, or taken as the active one, starts with
    // this sheet active.
    int ActiveSheet = 1;
    // Reported by WorkbookCount as is, whatever Sheets or the workbooks made so far hold.
    int RunningWorkbooks = 0;
    int ActiveCellRow = 1;
    int RunningDocuments = 0;
    std::vector<std::string> Bookmarks;
    // What GotoBookmark returns for any name, found or not.
    int BookmarkStart = 0;
    int SelectionEnd = 0;
    std::vector<std::string> FieldNames;
    // A missing value is a null field.
    std::vector<std::vector<std::optional<std::string>>> Records;
    // Returned as is by RecordCount. Eof and the cursor go by Records.size() instead.
    int RecordCount = -1;

    // From the Nth call of that name on ("Book.SaveAs"), each raises plat::Exception("<name>
    // failed").
    void FailFrom(const std::string& Name, int Nth = 1) { FFailing[Name] = Nth; }

    // ---- Record ---------------------------------------------------------------------------------
    std::vector<std::string> Calls;
    // The sheets of the last workbook opened or added.
    std::vector<TScriptSheet>& BookSheets() { return FBooks.back()->Sheets; }

    // Logs the name alone when Args is empty, otherwise "Name Args". The entry is logged before
    // any throw, so a failing call still shows in Calls. Only names given to FailFrom are counted,
    // and only from that point on. With FailFrom("Book.Save", 2), the first later call counts 1
    // and passes, the second counts 2 and throws, and so does every one after. Calling FailFrom
    // again does not reset the count.
    void Record(const std::string& Name, const std::string& Args = {})
    {
        Calls.push_back(Args.empty() ? Name : Name + " " + Args);
        const auto It = FFailing.find(Name);
        if (It != FFailing.end() && ++FCounts[Name] >= It->second)
            throw plat::Exception(Name + " failed");
    }
    // Matches a whole entry exactly, arguments included, so "Book.SaveAs" alone does not match
    // "Book.SaveAs out.xlsx".
    bool Called(const std::string& Call) const
    {
        return std::find(Calls.begin(), Calls.end(), Call) != Calls.end();
    }

    // ---- IOfficeServers -------------------------------------------------------------------------
    ISpreadsheetApp* RunningSpreadsheet() override
    {
        // Records first, so a scripted failure throws before the running state is even looked at.
        Record("RunningSpreadsheet");
        if (!SpreadsheetRunning)
            return nullptr;
        // Created once and cached, so repeated calls return the same object while
        // SpreadsheetRunning stays true.
        if (!FRunningSpreadsheet)
            FRunningSpreadsheet = std::make_unique<TSpreadsheet>(*this);
        return FRunningSpreadsheet.get();
    }
    std::unique_ptr<ISpreadsheetApp> CreateSpreadsheet() override
    {
        Record("CreateSpreadsheet");
        // A refused start is still logged and yields nullptr, not an exception.
        return CanStartSpreadsheet ? std::make_unique<TSpreadsheet>(*this) : nullptr;
    }
    IWordProcessor* RunningWordProcessor() override
    {
        Record("RunningWordProcessor");
        if (!WordProcessorRunning)
            return nullptr;
        if (!FRunningWord)
            FRunningWord = std::make_unique<TWord>(*this);
        return FRunningWord.get();
    }
    std::unique_ptr<IWordProcessor> CreateWordProcessor() override
    {
        Record("CreateWordProcessor");
        return CanStartWordProcessor ? std::make_unique<TWord>(*this) : nullptr;
    }
    std::unique_ptr<IDbConnection> CreateConnection() override
    {
        Record("CreateConnection");
        // Connections and record sets are always created; only FailFrom makes them fail.
        return std::make_unique<TConnection>(*this);
    }
    std::unique_ptr<IRecordSet> CreateRecordSet() override
    {
        Record("CreateRecordSet");
        return std::make_unique<TRecordSet>(*this);
    }

private:
    // A view onto a TScriptSheet held by reference. Its changes land in the owning workbook's copy
    // of the sheets, never in the servers' Sheets script.
    class TSheet final : public ISheet {
    public:
        TSheet(TRecordingOfficeServers& AServers, TScriptSheet& AData) : S(AServers), D(AData) {}
        std::string Name() const override
        {
            S.Record("Sheet.Name");
            return D.Name;
        }
        void SetName(const std::string& Value) override
        {
            S.Record("Sheet.SetName", Value);
            D.Name = Value;
        }
        std::string UsedRangeAddress() const override
        {
            S.Record("Sheet.UsedRangeAddress");
            return D.UsedRange;
        }
        TSheetValues RangeValue(const std::string& Address) const override
        {
            S.Record("Sheet.RangeValue", Address);
            // The address is ignored; every range read gets the same scripted values.
            return D.Values;
        }
        void SetRangeValue(const std::string& Address, const TSheetValues& Values) override
        {
            S.Record("Sheet.SetRangeValue", Address);
            // Each write replaces the previous one, so Written holds only the last.
            D.Written = Values;
        }
        TSheetValue CellValue(int Row, int Col) const override
        {
            S.Record("Sheet.CellValue", std::to_string(Row) + "," + std::to_string(Col));
            return D.Cell;
        }

    private:
        TRecordingOfficeServers& S;
        TScriptSheet& D;
    };

    // Owns its own copy of the sheets it was given, reachable through BookSheets for the last
    // workbook made.
    class TWorkbook final : public IWorkbook {
    public:
        TWorkbook(TRecordingOfficeServers& AServers, std::vector<TScriptSheet> ASheets, int AActive)
            : Sheets(std::move(ASheets)), S(AServers), FActive(AActive)
        {
            // Spare capacity keeps the references held by existing sheet views valid while
            // AddWorksheet appends, for up to 16 additions.
            Sheets.reserve(Sheets.size() + 16);
        }
        int SheetCount() const override
        {
            S.Record("Book.SheetCount");
            return static_cast<int>(Sheets.size());
        }
        ISheet& Sheet(int Index) override
        {
            S.Record("Book.Sheet", std::to_string(Index));
            return SheetAt(Index);
        }
        ISheet& ActiveSheet() override
        {
            S.Record("Book.ActiveSheet");
            return SheetAt(FActive);
        }
        ISheet& AddWorksheet() override
        {
            S.Record("Book.AddWorksheet");
            // Named after the new count, so a workbook of one sheet adds "Sheet2", which becomes
            // the active sheet.
            Sheets.emplace_back("Sheet" + std::to_string(Sheets.size() + 1));
            FActive = static_cast<int>(Sheets.size());
            return SheetAt(FActive);
        }
        void MarkSaved() override { S.Record("Book.MarkSaved"); }
        void Close(bool SaveChanges) override { S.Record("Book.Close", SaveChanges ? "true" : "false"); }
        void SaveAs(const std::string& FileName) override { S.Record("Book.SaveAs", FileName); }
        void Save() override { S.Record("Book.Save"); }

        std::vector<TScriptSheet> Sheets;

    private:
        // Index is one-based and must lie between 1 and Sheets.size(). Views are built in order up
        // to Index, so the same sheet always yields the same view object.
        ISheet& SheetAt(int Index)
        {
            while (static_cast<int>(FViews.size()) < Index)
                FViews.push_back(std::make_unique<TSheet>(S, Sheets[FViews.size()]));
            return *FViews[static_cast<std::size_t>(Index - 1)];
        }

        TRecordingOfficeServers& S;
        int FActive;
        std::vector<std::unique_ptr<TSheet>> FViews;
    };

    class TSpreadsheet final : public ISpreadsheetApp {
    public:
        explicit TSpreadsheet(TRecordingOfficeServers& AServers) : S(AServers) {}
        IWorkbook& OpenWorkbook(const std::string& FileName) override
        {
            S.Record("Excel.OpenWorkbook", FileName);
            // Copies the servers' Sheets and ActiveSheet at call time into a new workbook, so each
            // call starts with nothing in Written.
            return S.AddBook(S.Sheets, S.ActiveSheet);
        }
        IWorkbook& AddWorkbook() override
        {
            S.Record("Excel.AddWorkbook");
            // A fresh workbook of one "Sheet1", whatever the script's Sheets hold.
            return S.AddBook({TScriptSheet("Sheet1")}, 1);
        }
        int WorkbookCount() const override
        {
            S.Record("Excel.WorkbookCount");
            return S.RunningWorkbooks;
        }
        IWorkbook& ActiveWorkbook() override
        {
            S.Record("Excel.ActiveWorkbook");
            // Each call makes a new workbook rather than returning one shared workbook, so
            // BookSheets then refers to this latest one.
            return S.AddBook(S.Sheets, S.ActiveSheet);
        }
        int ActiveCellRow() const override
        {
            S.Record("Excel.ActiveCellRow");
            return S.ActiveCellRow;
        }
        // Quitting is only logged; the running spreadsheet stays cached.
        void Quit() override { S.Record("Excel.Quit"); }

    private:
        TRecordingOfficeServers& S;
    };

    // Each document holds one table, and every AddTable returns it.
    class TTable final : public IDocTable {
    public:
        explicit TTable(TRecordingOfficeServers& AServers) : S(AServers) {}
        void InsertAfter(int Row, int Column, const std::string& Text) override
        {
            // Logged as "Row,Column Text", for example "Table.InsertAfter 2,3 Name".
            S.Record("Table.InsertAfter", std::to_string(Row) + "," + std::to_string(Column) + " " + Text);
        }
        void SetAlignment(int Row, int Column, int Alignment) override
        {
            S.Record("Table.SetAlignment",
                     std::to_string(Row) + "," + std::to_string(Column) + " " + std::to_string(Alignment));
        }

    private:
        TRecordingOfficeServers& S;
    };

    class TDocument final : public IDocument {
    public:
        explicit TDocument(TRecordingOfficeServers& AServers) : S(AServers), FTable(AServers) {}
        void SetShowSpellingErrors(bool Value) override
        {
            S.Record("Doc.SetShowSpellingErrors", Value ? "true" : "false");
        }
        bool BookmarkExists(const std::string& Name) const override
        {
            S.Record("Doc.BookmarkExists", Name);
            // Looks the name up in the servers' Bookmarks as they are at call time.
            return std::find(S.Bookmarks.begin(), S.Bookmarks.end(), Name) != S.Bookmarks.end();
        }
        int GotoBookmark(const std::string& Name) override
        {
            S.Record("Doc.GotoBookmark", Name);
            return S.BookmarkStart;
        }
        void AddParagraph() override { S.Record("Doc.AddParagraph"); }
        IDocTable& AddTable(int Start, int End, int NumRows, int NumColumns) override
        {
            S.Record("Doc.AddTable", std::to_string(Start) + "," + std::to_string(End) + " " +
                                         std::to_string(NumRows) + "x" + std::to_string(NumColumns));
            // The same table object for every AddTable on this document, whatever the arguments.
            return FTable;
        }
        void SaveAs(const std::string& FileName) override { S.Record("Doc.SaveAs", FileName); }

    private:
        TRecordingOfficeServers& S;
        TTable FTable;
    };

    class TWord final : public IWordProcessor {
    public:
        explicit TWord(TRecordingOfficeServers& AServers) : S(AServers) {}
        IDocument& OpenDocument(const std::string& FileName) override
        {
            S.Record("Word.OpenDocument", FileName);
            // Opening, adding and asking for the active document each make and keep a new
            // TDocument.
            return S.AddDocument();
        }
        IDocument& AddDocument() override
        {
            S.Record("Word.AddDocument");
            return S.AddDocument();
        }
        int DocumentCount() const override
        {
            S.Record("Word.DocumentCount");
            return S.RunningDocuments;
        }
        IDocument& ActiveDocument() override
        {
            S.Record("Word.ActiveDocument");
            return S.AddDocument();
        }
        void TypeText(const std::string& Text) override { S.Record("Word.TypeText", Text); }
        void TypeParagraph() override { S.Record("Word.TypeParagraph"); }
        void GotoLastLine() override { S.Record("Word.GotoLastLine"); }
        int SelectionEnd() const override
        {
            S.Record("Word.SelectionEnd");
            return S.SelectionEnd;
        }
        void Quit() override { S.Record("Word.Quit"); }

    private:
        TRecordingOfficeServers& S;
    };

    class TConnection final : public IDbConnection {
    public:
        explicit TConnection(TRecordingOfficeServers& AServers) : S(AServers) {}
        void Open(const std::string& ConnectionString) override { S.Record("Connection.Open", ConnectionString); }
        void Close() override { S.Record("Connection.Close"); }

    private:
        TRecordingOfficeServers& S;
    };

    // A cursor over the servers' Records that starts at the first record. MoveNext advances it
    // without a bound, and Eof is true once it reaches Records.size(). Open does not move the
    // cursor.
    class TRecordSet final : public IRecordSet {
    public:
        explicit TRecordSet(TRecordingOfficeServers& AServers) : S(AServers) {}
        void SetActiveConnection(IDbConnection&) override { S.Record("RecordSet.SetActiveConnection"); }
        void Open(const std::string& SQL) override { S.Record("RecordSet.Open", SQL); }
        int FieldCount() const override
        {
            S.Record("RecordSet.FieldCount");
            return static_cast<int>(S.FieldNames.size());
        }
        std::string FieldName(int Index) const override
        {
            S.Record("RecordSet.FieldName", std::to_string(Index));
            // at() throws std::out_of_range for an index past FieldNames.
            return S.FieldNames.at(static_cast<std::size_t>(Index));
        }
        int FieldActualSize(int Index) const override
        {
            S.Record("RecordSet.FieldActualSize", std::to_string(Index));
            const std::optional<std::string>& Value = Field(Index);
            // A null field measures 0, the same as an empty string.
            return Value ? static_cast<int>(Value->size()) : 0;
        }
        std::string FieldValue(int Index) const override
        {
            S.Record("RecordSet.FieldValue", std::to_string(Index));
            // A null field reads as an empty string.
            return Field(Index).value_or("");
        }
        int RecordCount() const override
        {
            S.Record("RecordSet.RecordCount");
            return S.RecordCount;
        }
        bool Eof() const override
        {
            S.Record("RecordSet.Eof");
            return FCurrent >= S.Records.size();
        }
        void MoveNext() override
        {
            S.Record("RecordSet.MoveNext");
            ++FCurrent;
        }
        void Close() override { S.Record("RecordSet.Close"); }

    private:
        const std::optional<std::string>& Field(int Index) const
        {
            // Both lookups use at(), so reading a field after Eof or past the record's fields
            // throws std::out_of_range.
            return S.Records.at(FCurrent).at(static_cast<std::size_t>(Index));
        }

        TRecordingOfficeServers& S;
        std::size_t FCurrent = 0;
    };

    // Kept for the servers' lifetime so the returned reference and BookSheets stay valid.
    // BookSheets needs at least one workbook to have been added.
    IWorkbook& AddBook(std::vector<TScriptSheet> ASheets, int AActive)
    {
        FBooks.push_back(std::make_unique<TWorkbook>(*this, std::move(ASheets), AActive));
        return *FBooks.back();
    }
    // Kept, like workbooks, so the returned reference outlives the call.
    IDocument& AddDocument()
    {
        FDocuments.push_back(std::make_unique<TDocument>(*this));
        return *FDocuments.back();
    }

    // Call name mapped to the number of its first failing call.
    std::map<std::string, int> FFailing;
    // Calls counted per name, only for names in FFailing.
    std::map<std::string, int> FCounts;
    std::unique_ptr<TSpreadsheet> FRunningSpreadsheet;
    std::unique_ptr<TWord> FRunningWord;
    std::vector<std::unique_ptr<TWorkbook>> FBooks;
    std::vector<std::unique_ptr<TDocument>> FDocuments;
};

}  // namespace skelda::grid::testing
