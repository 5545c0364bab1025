#include "grid/data/office/files/XlsCellRecords.h"

#include "grid/data/office/files/SheetAddress.h"
#include "grid/data/office/files/XlsBytes.h"
#include "grid/data/office/files/XlsGlobals.h"
#include "grid/data/office/files/XlsRecordReader.h"
#include "platform/core/Exception.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

namespace skelda::grid {

namespace {

enum ERecord : unsigned {
    Formula = 0x0006,
    EndOfFile = 0x000A,
    MulRk = 0x00BD,
    RichString = 0x00D6,
    LabelSst = 0x00FD,
    Number = 0x0203,
    Label = 0x0204,
    BoolErr = 0x0205,
    StringResult = 0x0207,
    Rk = 0x027E,
    Bof = 0x0809,
};

constexpr unsigned WorksheetKind = 0x0010;
// A legacy sheet's columns A to IV. A cell beyond them is a damaged record; passing it over also
// bounds what putting a cell in its row's place costs, as a row's cells may come in any order.
constexpr int MaxXlsColumns = 256;

// An RK number: a 30-bit integer, or the high 30 bits of a double, either divided by 100 when the
// lowest bit says so.
double RkNumber(std::uint32_t Rk)
{
    const double number = (Rk & 2) ? static_cast<double>(static_cast<std::int32_t>(Rk) >> 2)
                                   : std::bit_cast<double>(static_cast<std::uint64_t>(Rk & 0xFFFFFFFC) << 32);
    return (Rk & 1) ? number / 100 : number;
}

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

class TSheetReader {
public:
    TSheetReader(const TXlsGlobals& Globals, std::size_t CellsLeft) : FGlobals(Globals), FCellsLeft(CellsLeft) {}

    TSheetCells Read(std::string_view Stream, std::size_t Start)
    {
        TXlsRecordReader records(Stream, Start);
        TXlsRecord bof;
        if (!records.Next(bof) || bof.Type != Bof || XlsU16(bof.Data, 2) != WorksheetKind)
            throw plat::Exception("no worksheet starts at byte " + std::to_string(Start) +
                                  " of the workbook stream, where the workbook says it does");
        FCells.ShareTexts(FGlobals.Strings);
        // A chart embedded in the sheet is a BOF to EOF of its own within the sheet's.
        int depth = 1;
        for (TXlsRecord record; depth > 0 && records.Next(record);) {
            if (record.Type == Bof)
                ++depth;
            else if (record.Type == EndOfFile)
                --depth;
            else if (depth == 1)
                Cell(records, record);
        }
        return std::move(FCells);
    }

private:
    void Cell(TXlsRecordReader& Records, const TXlsRecord& Record)
    {
        const std::string_view data = Record.Data;
        if (Record.Type == StringResult) {
            if (FPendingRow > 0)
                PutText(FPendingRow, FPendingCol, Records.WithContinues(data));
            FPendingRow = -1;
            return;
        }
        if (data.size() < 6)
            return;
        const int row = static_cast<int>(XlsU16(data, 0)) + 1;
        const int col = static_cast<int>(XlsU16(data, 2)) + 1;
        const unsigned xf = XlsU16(data, 4);
        if (col > MaxXlsColumns)
            return;
        switch (Record.Type) {
            case Number:
                if (data.size() >= 14)
                    PutNumber(row, col, xf, std::bit_cast<double>(Bits64(data, 6)));
                break;
            case Rk:
                if (data.size() >= 10)
                    PutNumber(row, col, xf, RkNumber(XlsU32(data, 6)));
                break;
            case MulRk:
                // Pairs of an XF index and an RK number, then the last column.
                for (std::size_t at = 4; at + 6 + 2 <= data.size() && col + (at - 4) / 6 <= MaxXlsColumns; at += 6)
                    PutNumber(row, col + static_cast<int>((at - 4) / 6), XlsU16(data, at), RkNumber(XlsU32(data, at + 2)));
                break;
            case LabelSst:
                if (data.size() >= 10)
                    PutShared(row, col, XlsU32(data, 6));
                break;
            case Label:
            case RichString:
                PutText(row, col, Records.WithContinues(data.substr(6)));
                break;
            case BoolErr:
                if (data.size() >= 8)
                    Put(row, col, BooleanOrError(static_cast<unsigned char>(data[6]), data[7] != 0));
                break;
            case Formula:
                if (data.size() >= 14)
                    FormulaResult(row, col, xf, data.substr(6, 8));
                break;
            default:
                break;
        }
    }

    static std::uint64_t Bits64(std::string_view Data, std::size_t At)
    {
        return XlsU32(Data, At) | static_cast<std::uint64_t>(XlsU32(Data, At + 4)) << 32;
    }

    // A number (a date when the cell's format shows one), or a kind with 0xFFFF at its end: a
    // text in the STRING record that follows, a boolean, an error or an empty text.
    void FormulaResult(int Row, int Col, unsigned Xf, std::string_view Result)
    {
        if (XlsU16(Result, 6) != 0xFFFF) {
            PutNumber(Row, Col, Xf, std::bit_cast<double>(Bits64(Result, 0)));
        } else if (Result[0] == 0) {
            FPendingRow = Row;
            FPendingCol = Col;
        } else if (Result[0] == 1 || Result[0] == 2) {
            Put(Row, Col, BooleanOrError(static_cast<unsigned char>(Result[2]), Result[0] == 2));
        }
    }

    void PutNumber(int Row, int Col, unsigned Xf, double Number)
    {
        const TNumberShown shown = Xf < FGlobals.NumberShown.size() ? FGlobals.NumberShown[Xf] : TNumberShown::Number;
        TSheetValue value;
        value.Kind = shown == TNumberShown::Number ? TSheetValue::EKind::Number : TSheetValue::EKind::Date;
        value.Number = shown == TNumberShown::Number ? Number : Serial1900(Number, FGlobals.Date1904, shown);
        Put(Row, Col, std::move(value));
    }

    void PutText(int Row, int Col, std::vector<std::string_view> Pieces)
    {
        Put(Row, Col, {TSheetValue::EKind::Text, TXlsTextReader(std::move(Pieces), FGlobals.CodePage.get()).Text(2), 0, false});
    }

    void PutShared(int Row, int Col, std::uint32_t Index)
    {
        if (Index >= FGlobals.Strings->Count())
            throw plat::Exception("cell " + ColumnLetters(Col) + std::to_string(Row) + " shows shared text " +
                                  std::to_string(Index) + ", and the workbook's table holds " +
                                  std::to_string(FGlobals.Strings->Count()) + " texts");
        FCells.SetShared(Row, Col, Index);
        CountCell();
    }

    void Put(int Row, int Col, TSheetValue Value)
    {
        FCells.Set(Row, Col, std::move(Value));
        CountCell();
    }

    void CountCell() const
    {
        if (FCells.Count() > FCellsLeft)
            throw plat::Exception("the workbook holds more cells than a workbook may have (" +
                                  std::to_string(MaxWorkbookCells) + ")");
    }

    const TXlsGlobals& FGlobals;
    const std::size_t FCellsLeft;
    TSheetCells FCells;
    // The cell whose formula gave a text waits for the STRING record that follows it.
    int FPendingRow = -1;
    int FPendingCol = -1;
};

}  // namespace

TSheetCells ReadXlsSheetCells(std::string_view Stream, std::size_t Start, std::size_t End, const TXlsGlobals& Globals,
                              std::size_t CellsLeft)
{
    return TSheetReader(Globals, CellsLeft).Read(Stream.substr(0, End), Start);
}

}  // namespace skelda::grid
