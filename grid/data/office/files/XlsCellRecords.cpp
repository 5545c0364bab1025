#include "grid/data/office/files/XlsCellRecords.h"

#include "grid/data/office/files/SheetAddress.h"
#include "grid/data/office/files/XlsCompoundFile.h"
#include "grid/data/office/files/XlsNumberFormats.h"
#include "grid/data/office/files/XlsBytes.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string>

namespace skelda::grid {

namespace {

enum ERecord : unsigned {
    Formula = 0x0006,
    EndOfFile = 0x000A,
    Continue = 0x003C,
    BoundSheet = 0x0085,
    SharedStringTable = 0x00FC,
    LabelSst = 0x00FD,
    ExtendedFormat = 0x00E0,
    BoolErr = 0x0205,
    StringResult = 0x0207,
    NumberFormat = 0x041E,
};

struct TRecord {
    unsigned Type = 0;
    std::string_view Data;
};

// The records of a stream from a place on, each read once.
class TRecordReader {
public:
    TRecordReader(std::string_view Stream, std::size_t At) : m_Stream(Stream), m_At(At) {}

    bool Next(TRecord& Record)
    {
        if (m_At + 4 > m_Stream.size())
            return false;
        Record.Type = XlsU16(m_Stream, m_At);
        Record.Data = m_Stream.substr(m_At + 4, XlsU16(m_Stream, m_At + 2));
        m_At += 4 + Record.Data.size();
        return true;
    }
    // First and the data of the CONTINUE records right after it, which are read with it.
    std::vector<std::string_view> WithContinues(std::string_view First)
    {
        std::vector<std::string_view> pieces{First};
        while (XlsU16(m_Stream, m_At) == Continue && m_At + 4 <= m_Stream.size()) {
            TRecord next;
            Next(next);
            pieces.push_back(next.Data);
        }
        return pieces;
    }

private:
    std::string_view m_Stream;
    std::size_t m_At;
};

const char* ErrorText(unsigned Code)
{
    switch (Code) {
        case 0x00: return "#NULL!";
        case 0x07: return "#DIV/0!";
        case 0x0F: return "#VALUE!";
        case 0x17: return "#REF!";
        case 0x1D: return "#NAME?";
        case 0x24: return "#NUM!";
        default: return "#N/A";
    }
}

TSheetValue BooleanOrError(unsigned Value, bool Error)
{
    TSheetValue result;
    if (Error) {
        result.Kind = TSheetValue::EKind::Error;
        result.Text = ErrorText(Value);
    } else {
        result.Kind = TSheetValue::EKind::Boolean;
        result.Boolean = Value != 0;
    }
    return result;
}

// A text of the records, and how often its characters go on in a CONTINUE record.
struct TRecordText {
    std::string Text;
    int Cuts = 0;
    bool Long() const { return Cuts > 1; }
};

// Texts (BIFF8: characters, a flags byte for one or two bytes each, rich-text runs and extra
// data) in a record and the CONTINUE records after it, as one run of pieces. A text's characters
// may be cut at a piece's end; the next piece then starts with its own flags byte, so the
// one-byte or two-byte form may change within a text.
class TRecordTextReader {
public:
    explicit TRecordTextReader(std::vector<std::string_view> Pieces) : m_Pieces(std::move(Pieces)) {}

    // The shared-string table: its count of distinct texts, then the texts.
    std::vector<TRecordText> ReadSharedStrings()
    {
        std::vector<TRecordText> strings;
        const std::uint32_t unique = XlsU32(m_Pieces.front(), 4);
        m_At = 8;
        while (strings.size() < unique && !AtEnd())
            strings.push_back(ReadText());
        return strings;
    }

    TRecordText ReadText()
    {
        TRecordText result;
        std::size_t left = Word();
        const unsigned flags = Byte();
        bool wide = (flags & 1) != 0;
        const std::size_t runs = (flags & 8) ? Word() : 0;
        const std::size_t extra = (flags & 4) ? (Word() | static_cast<std::size_t>(Word()) << 16) : 0;
        std::u16string text;
        for (std::size_t piece = m_Piece; left > 0 && !AtEnd();) {
            if (m_Piece != piece) {
                // A piece that goes on with the characters starts with their flags byte.
                piece = m_Piece;
                ++result.Cuts;
                wide = (Byte() & 1) != 0;
                continue;
            }
            for (; left > 0 && m_At + (wide ? 2 : 1) <= m_Pieces[m_Piece].size(); --left)
                text += static_cast<char16_t>(wide ? Word() : Byte());
            if (left > 0 && m_At < m_Pieces[m_Piece].size())
                break;  // half a character before the piece's end: a damaged record
        }
        Skip(runs * 4 + extra);
        std::string bytes;
        for (const char16_t c : text)
            bytes += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
        result.Text = plat::Utf16BytesToUtf8(bytes, false);
        return result;
    }

private:
    bool AtEnd()
    {
        while (m_Piece < m_Pieces.size() && m_At >= m_Pieces[m_Piece].size()) {
            ++m_Piece;
            m_At = 0;
        }
        return m_Piece >= m_Pieces.size();
    }
    unsigned Byte()
    {
        if (AtEnd())
            return 0;
        return static_cast<unsigned char>(m_Pieces[m_Piece][m_At++]);
    }
    unsigned Word() { return Byte() | Byte() << 8; }
    void Skip(std::size_t Bytes)
    {
        while (Bytes > 0 && !AtEnd()) {
            const std::size_t step = std::min(Bytes, m_Pieces[m_Piece].size() - m_At);
            m_At += step;
            Bytes -= step;
        }
    }

    std::vector<std::string_view> m_Pieces;
    std::size_t m_Piece = 0;
    std::size_t m_At = 0;
};

// What the workbook's global records tell the sheets.
struct TGlobals {
    std::vector<std::size_t> SheetStarts;  // of the worksheets, in order
    std::vector<TRecordText> Strings;
    std::vector<bool> DateFormats;  // by XF index: whether the cell's number shows as a date
};

TGlobals ReadGlobals(std::string_view Stream)
{
    TGlobals globals;
    std::vector<unsigned> xfFormats;
    std::map<unsigned, bool> ownFormats;  // id: whether its code shows a date
    TRecordReader records(Stream, 0);
    for (TRecord record; records.Next(record) && record.Type != EndOfFile;) {
        const std::string_view data = record.Data;
        // BOUNDSHEET: where the sheet starts, and its kind (0: a worksheet).
        if (record.Type == BoundSheet && data.size() >= 6 && data[5] == 0)
            globals.SheetStarts.push_back(XlsU32(data, 0));
        else if (record.Type == SharedStringTable && data.size() >= 8)
            globals.Strings = TRecordTextReader(records.WithContinues(data)).ReadSharedStrings();
        else if (record.Type == ExtendedFormat && data.size() >= 4)
            xfFormats.push_back(XlsU16(data, 2));
        else if (record.Type == NumberFormat && data.size() >= 5)
            ownFormats[XlsU16(data, 0)] = DateFormatCode(TRecordTextReader({data.substr(2)}).ReadText().Text);
    }
    for (const unsigned format : xfFormats) {
        const auto own = ownFormats.find(format);
        globals.DateFormats.push_back(own != ownFormats.end() ? own->second : BuiltInDateFormat(static_cast<int>(format)));
    }
    return globals;
}

// One worksheet's records, from its BOF to its EOF or to where the next worksheet starts, kept
// within the cells the workbook may still hold.
class TSheetReader {
public:
    TSheetReader(const TGlobals& Globals, int Sheet, std::size_t CellsLeft, TXlsCellRecords& Records)
        : m_Globals(Globals), m_Sheet(Sheet), m_CellsLeft(CellsLeft), m_Records(Records)
    {
    }

    TSheetCells Read(std::string_view Stream, std::size_t At)
    {
        TRecordReader records(Stream, At);
        for (TRecord record; records.Next(record) && record.Type != EndOfFile;) {
            if (record.Type == StringResult) {
                if (m_PendingRow > 0)
                    Put(m_PendingRow, m_PendingCol,
                        {TSheetValue::EKind::Text, TRecordTextReader(records.WithContinues(record.Data)).ReadText().Text,
                         0, false});
                m_PendingRow = -1;
            } else if (record.Data.size() >= 6) {
                Cell(record);
            }
        }
        return std::move(m_Cells);
    }

private:
    void Cell(const TRecord& Record)
    {
        const std::string_view data = Record.Data;
        const int row = static_cast<int>(XlsU16(data, 0)) + 1;
        const int col = static_cast<int>(XlsU16(data, 2)) + 1;
        if (col > MaxSheetColumns)
            return;  // a damaged file may name cells beyond the sheet
        if (Record.Type == BoolErr && data.size() >= 8) {
            Put(row, col, BooleanOrError(static_cast<unsigned char>(data[6]), data[7] != 0));
        } else if (Record.Type == Formula && data.size() >= 14) {
            FormulaResult(row, col, XlsU16(data, 4), data.substr(6, 8));
        } else if (Record.Type == LabelSst && data.size() >= 10 && XlsU32(data, 6) < m_Globals.Strings.size()) {
            const TRecordText& shared = m_Globals.Strings[XlsU32(data, 6)];
            Put(row, col, {TSheetValue::EKind::Text, shared.Text, 0, false});
            if (shared.Long() && m_Records.LongTextCell.empty()) {
                m_Records.LongTextCell = ColumnLetters(col) + std::to_string(row) + " of sheet " + std::to_string(m_Sheet);
                m_Records.LongTextLength = plat::Utf8ToUtf16(shared.Text).size();
            }
        }
    }

    // A number (a date when the cell's format shows one), or a kind with 0xFFFF at its end: a
    // text in the STRING record that follows, a boolean or an error.
    void FormulaResult(int Row, int Col, unsigned Xf, std::string_view Result)
    {
        if (XlsU16(Result, 6) != 0xFFFF) {
            TSheetValue number;
            const bool date = Xf < m_Globals.DateFormats.size() && m_Globals.DateFormats[Xf];
            number.Kind = date ? TSheetValue::EKind::Date : TSheetValue::EKind::Number;
            std::memcpy(&number.Number, Result.data(), 8);
            Put(Row, Col, number);
        } else if (Result[0] == 0) {
            m_PendingRow = Row;
            m_PendingCol = Col;
        } else if (Result[0] == 1 || Result[0] == 2) {
            Put(Row, Col, BooleanOrError(static_cast<unsigned char>(Result[2]), Result[0] == 2));
        }
    }

    void Put(int Row, int Col, TSheetValue Value)
    {
        if (m_Cells.Count() < m_CellsLeft)
            m_Cells.Set(Row, Col, std::move(Value));
    }

    const TGlobals& m_Globals;
    int m_Sheet;
    std::size_t m_CellsLeft;
    TXlsCellRecords& m_Records;
    TSheetCells m_Cells;
    // The cell whose formula gave a text waits for the STRING record that follows it.
    int m_PendingRow = -1, m_PendingCol = -1;
};

}  // namespace

TXlsCellRecords ReadXlsCellRecords(std::string_view FileBytes)
{
    const std::optional<std::string> stream = ReadCompoundStream(FileBytes, "Workbook");
    // BIFF8 only: its BOF record names version 0x0600.
    if (!stream || XlsU16(*stream, 0) != 0x0809 || XlsU16(*stream, 4) != 0x0600)
        return {};
    const TGlobals globals = ReadGlobals(*stream);
    // A worksheet's records end at the next start, so that no record is read twice; worksheets
    // that start at one place share what is read there.
    std::vector<std::size_t> starts = globals.SheetStarts;
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    std::map<std::size_t, std::shared_ptr<const TSheetCells>> read;
    std::size_t cells = 0;
    TXlsCellRecords records;
    for (const std::size_t start : globals.SheetStarts) {
        auto& sheet = read[start];
        if (sheet && records.SharedStart.empty()) {
            const auto first = std::find(globals.SheetStarts.begin(), globals.SheetStarts.end(), start);
            records.SharedStart = "sheet " + std::to_string(records.Sheets.size() + 1) + " starts where sheet " +
                                  std::to_string(first - globals.SheetStarts.begin() + 1) + " starts";
        }
        if (!sheet) {
            const auto next = std::upper_bound(starts.begin(), starts.end(), start);
            const std::string_view part = std::string_view(*stream).substr(0, next == starts.end() ? stream->size() : *next);
            const int number = static_cast<int>(records.Sheets.size()) + 1;
            sheet = std::make_shared<const TSheetCells>(
                TSheetReader(globals, number, MaxWorkbookCells - cells, records).Read(part, start));
            cells += sheet->Count();
        }
        records.Sheets.push_back(sheet);
    }
    const auto unshown = std::find_if(globals.Strings.begin(), globals.Strings.end(), [](const TRecordText& String) { return String.Long(); });
    if (records.LongTextLength == 0 && unshown != globals.Strings.end())
        records.LongTextLength = plat::Utf8ToUtf16(unshown->Text).size();
    return records;
}

}  // namespace skelda::grid
