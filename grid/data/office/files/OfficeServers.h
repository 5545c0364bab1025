#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace skelda::grid {

// The office programs the grid exchanges cells with, as the grid drives them: a spreadsheet
// application with its workbooks and sheets, a word processor with its documents and tables, and
// a database connection with its record sets. The grid relies on the calls below, their order and
// their results only; TFileOfficeServers answers them from files, a recording fake in the tests.
//
// Errors: a call that the program behind it cannot carry out throws plat::Exception with the
// program's message (a file that cannot be opened or saved, an unknown table, a damaged file).
// References handed out stay valid as long as the object that handed them out.

// One value of a sheet cell as the spreadsheet hands it over.
struct TSheetValue {
    enum class EKind { Empty, Text, Number, Boolean, Error, Date };
    EKind Kind = EKind::Empty;
    std::string Text;  // Text (UTF-8)
    // Number, and Date: a cell shown as a date or a time, as its serial number of the 1900
    // system (days since 1899-12-30 from March 1900 on, the time of day as the fraction).
    double Number = 0;
    bool Boolean = false;  // Boolean

    bool operator==(const TSheetValue&) const = default;
};

// A rectangle of a sheet, rows of columns.
using TSheetValues = std::vector<std::vector<TSheetValue>>;

// A sheet value whose text stays where its owner keeps it: TSheetValue's fields otherwise.
struct TSheetValueView {
    TSheetValue::EKind Kind = TSheetValue::EKind::Empty;
    std::string_view Text;
    double Number = 0;
    bool Boolean = false;
};

inline TSheetValueView ViewOf(const TSheetValue& Value)
{
    return {Value.Kind, Value.Text, Value.Number, Value.Boolean};
}

// A rectangle of a sheet's values read whole (ISheet::RangeView), rows of columns, both 0-based.
// Nothing is left to read: Value never raises.
class ISheetRange {
public:
    virtual ~ISheetRange() = default;
    virtual std::size_t RowCount() const = 0;
    // The values row Row holds, which a sheet may hand fewer of than the rectangle's columns.
    virtual std::size_t ColCount(std::size_t Row) const = 0;
    virtual TSheetValueView Value(std::size_t Row, std::size_t Col) const = 0;
};

// RangeValue's rectangle as an ISheetRange that holds it.
class TSheetValuesRange final : public ISheetRange {
public:
    explicit TSheetValuesRange(TSheetValues Values) : FValues(std::move(Values)) {}
    std::size_t RowCount() const override { return FValues.size(); }
    std::size_t ColCount(std::size_t Row) const override { return FValues[Row].size(); }
    TSheetValueView Value(std::size_t Row, std::size_t Col) const override { return ViewOf(FValues[Row][Col]); }

private:
    TSheetValues FValues;
};

// Rows handed to a sheet one at a time, read from their owner as the sheet asks for them.
class ISheetRowSource {
public:
    virtual ~ISheetRowSource() = default;
    // The next row's values into Row, which the caller may hand back for every row; false after
    // the last row.
    [[nodiscard]] virtual bool NextRow(std::vector<TSheetValue>& Row) = 0;
};

class ISheet {
public:
    virtual ~ISheet() = default;
    virtual std::string Name() const = 0;
    virtual void SetName(const std::string& Value) = 0;
    // UsedRange.Address in absolute notation: "$A$1:$D$10", or "$B$3" for a single cell; an
    // empty sheet answers "$A$1".
    virtual std::string UsedRangeAddress() const = 0;
    // Range(Address).Value, Address in relative notation ("A1:D10", letters A … Z, AA …): the
    // rectangle's values, rows of columns.
    virtual TSheetValues RangeValue(const std::string& Address) const = 0;
    // The same values, read whole before it answers and raising as RangeValue does; a sheet that
    // keeps its cells hands their texts where it keeps them, valid while it stays unchanged, so
    // that a million texts are not held twice while they move.
    virtual std::unique_ptr<ISheetRange> RangeView(const std::string& Address) const
    {
        return std::make_unique<TSheetValuesRange>(RangeValue(Address));
    }
    // Range(Address).Value := Values: texts, line feeds being line breaks in a cell, and numbers.
    virtual void SetRangeValue(const std::string& Address, const TSheetValues& Values) = 0;
    // The same for values the caller has no more use for: a sheet that keeps its cells may take
    // them over, so that a million of them are not held twice while they move.
    virtual void TakeRangeValue(const std::string& Address, TSheetValues Values) { SetRangeValue(Address, Values); }
    // The same for values read as they are stored, so that a million of them are never held as
    // values at once. The sheet reads every row before it checks or stores any, as if they had
    // been handed over whole.
    virtual void PullRangeValue(const std::string& Address, ISheetRowSource& Rows)
    {
        TSheetValues Values;
        std::vector<TSheetValue> Row;
        while (Rows.NextRow(Row))
            Values.push_back(std::exchange(Row, {}));
        TakeRangeValue(Address, std::move(Values));
    }
    // Rows.Cells(Row, Col).Value, both 1-based.
    virtual TSheetValue CellValue(int Row, int Col) const = 0;
    // The values the sheet keeps within rows FirstRow .. LastRow and columns FirstCol .. LastCol
    // (1-based), empty cells left out, row by row and left to right, to Visit(Row, Col, Value)
    // (1-based; the text valid during the call); false, visiting nothing, for a sheet that keeps
    // no sparse form, whose values are then read as a range (an empty area asks which it is). A
    // stray cell far off so costs its cells, not every place between them.
    virtual bool VisitKeptValues(int /*FirstRow*/, int /*FirstCol*/, int /*LastRow*/, int /*LastCol*/,
                                 const std::function<void(int Row, int Col, const TSheetValueView& Value)>& /*Visit*/) const
    {
        return false;
    }
    // The memory the program holds for the sheet while its workbook is open (the cells, and what
    // it read them from), as far as it knows; 0 for a program that holds it out of this process.
    virtual std::uint64_t HeldBytes() const { return 0; }
};

class IWorkbook {
public:
    virtual ~IWorkbook() = default;
    // Sheets.Count and Sheets(Index), Index 1-based.
    virtual int SheetCount() const = 0;
    virtual ISheet& Sheet(int Index) = 0;
    virtual ISheet& ActiveSheet() = 0;
    // WorkSheets.Add: a new sheet, which becomes the active one.
    virtual ISheet& AddWorksheet() = 0;
    // Saved := true: the workbook counts as unchanged, so that closing asks nothing.
    virtual void MarkSaved() = 0;
    virtual void Close(bool SaveChanges) = 0;
    virtual void SaveAs(const std::string& FileName) = 0;
    // Save: in place, under the name it was opened from.
    virtual void Save() = 0;
};

class ISpreadsheetApp {
public:
    virtual ~ISpreadsheetApp() = default;
    // WorkBooks.Open, WorkBooks.Add (a new workbook with one sheet, "Sheet1"), WorkBooks.Count.
    virtual IWorkbook& OpenWorkbook(const std::string& FileName) = 0;
    virtual IWorkbook& AddWorkbook() = 0;
    virtual int WorkbookCount() const = 0;
    // ActiveWorkBook; only asked for when WorkbookCount is positive.
    virtual IWorkbook& ActiveWorkbook() = 0;
    // ActiveCell.Row, 1-based.
    virtual int ActiveCellRow() const = 0;
    virtual void Quit() = 0;
};

// Paragraph alignments of ParagraphFormat.Alignment.
inline constexpr int wdAlignParagraphCenter = 1;
inline constexpr int wdAlignParagraphRight = 2;

class IDocTable {
public:
    virtual ~IDocTable() = default;
    // Cell(Row, Column).Range.InsertAfter(Text), both 1-based; CR LF or LF in Text breaks lines.
    virtual void InsertAfter(int Row, int Column, const std::string& Text) = 0;
    // Cell(Row, Column).Range.ParagraphFormat.Alignment := Alignment.
    virtual void SetAlignment(int Row, int Column, int Alignment) = 0;
};

class IDocument {
public:
    virtual ~IDocument() = default;
    virtual void SetShowSpellingErrors(bool Value) = 0;
    // Bookmarks.Exists(Name).
    virtual bool BookmarkExists(const std::string& Name) const = 0;
    // Goto(what: bookmark, name: Name).Start: the character position of the bookmark.
    virtual int GotoBookmark(const std::string& Name) = 0;
    // Paragraphs.Add: an empty paragraph at the end.
    virtual void AddParagraph() = 0;
    // Tables.Add(Range(Start, End), NumRows, NumColumns): a table at that character position.
    virtual IDocTable& AddTable(int Start, int End, int NumRows, int NumColumns) = 0;
    virtual void SaveAs(const std::string& FileName) = 0;
};

class IWordProcessor {
public:
    virtual ~IWordProcessor() = default;
    // Documents.Open, Documents.Add, Documents.Count, ActiveDocument (asked for only when the
    // count is positive).
    virtual IDocument& OpenDocument(const std::string& FileName) = 0;
    virtual IDocument& AddDocument() = 0;
    virtual int DocumentCount() const = 0;
    virtual IDocument& ActiveDocument() = 0;
    // The selection of the active document: TypeText, TypeParaGraph, Goto(what: line, which:
    // last) and End, a character position.
    virtual void TypeText(const std::string& Text) = 0;
    virtual void TypeParagraph() = 0;
    virtual void GotoLastLine() = 0;
    virtual int SelectionEnd() const = 0;
    virtual void Quit() = 0;
};

class IDbConnection {
public:
    virtual ~IDbConnection() = default;
    // Open(ConnectionString): "Driver={Microsoft Access Driver (*.mdb)};DBQ=" + the file name.
    virtual void Open(const std::string& ConnectionString) = 0;
    virtual void Close() = 0;
};

class IRecordSet {
public:
    virtual ~IRecordSet() = default;
    virtual void SetActiveConnection(IDbConnection& Connection) = 0;
    // Open(SQL): the first record is current.
    virtual void Open(const std::string& SQL) = 0;
    // Fields.Count, and of field Index (0-based) its Name, ActualSize (0 for a null value) and
    // Value as text.
    virtual int FieldCount() const = 0;
    virtual std::string FieldName(int Index) const = 0;
    virtual int FieldActualSize(int Index) const = 0;
    virtual std::string FieldValue(int Index) const = 0;
    // RecordCount: -1 when the record set cannot tell.
    virtual int RecordCount() const = 0;
    virtual bool Eof() const = 0;
    virtual void MoveNext() = 0;
    virtual void Close() = 0;
};

// Creates the programs by their roles. Running instances are not owned by the caller, created
// ones are.
class IOfficeServers {
public:
    virtual ~IOfficeServers() = default;
    // The spreadsheet application already running, or null.
    virtual ISpreadsheetApp* RunningSpreadsheet() = 0;
    // A new spreadsheet application, or null when none can be started.
    virtual std::unique_ptr<ISpreadsheetApp> CreateSpreadsheet() = 0;
    virtual IWordProcessor* RunningWordProcessor() = 0;
    virtual std::unique_ptr<IWordProcessor> CreateWordProcessor() = 0;
    virtual std::unique_ptr<IDbConnection> CreateConnection() = 0;
    virtual std::unique_ptr<IRecordSet> CreateRecordSet() = 0;
};

}  // namespace skelda::grid
