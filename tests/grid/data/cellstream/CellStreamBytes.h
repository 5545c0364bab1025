/*
 * Helpers that turn a fake grid into cell stream bytes and back, read those bytes as records, and
 * build streams by hand. SaveRect runs TCellStream's rectangle save into a memory stream and
 * returns its bytes. LoadAt and LoadWhole wrap the bytes in a new memory stream that starts at its
 * first byte, then hand it to the point load or the whole-grid load. DumpRecords walks the bytes
 * with TStreamRecordReader and turns each property into a "name=value" text, so tests can compare
 * records as strings. THandStream appends header and cell records to its own Bytes through its
 * writer, so the caller can chain calls and keep adding records through W.
 */
#pragma once

// Streams for the cell stream's tests: written from a fake grid, loaded into one, walked record
// by record, and made by hand record by record.

#include "FakeCellStreamGrid.h"

#include "grid/data/cellstream/CellStreamEncoding.h"
#include "grid/data/cellstream/TCellStream.h"
#include "platform/core/TStream.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace skelda::grid::testing {

using TBytes = std::vector<std::uint8_t>;

// The cells from column Left to Right and row Top to Bottom (the fake hides none).
inline TBytes SaveRect(FakeCellStreamGrid& Grid, int Left, int Top, int Right, int Bottom)
{
    TCellStream Stream(Grid);
    plat::TMemoryStream Memory;
    // Both corners are inclusive. Columns 1 to 3 and rows 1 to 2 give a header of ColCount=3 and
    // RowCount=2, as CellStreamTest's dump shows.
    Stream.SaveRectToBinStream({TRealCol(Left), TShownRow(Top)}, {TRealCol(Right), TShownRow(Bottom)}, Memory);
    return Memory.Bytes();
}

inline std::unique_ptr<plat::TMemoryStream> MemoryOf(const TBytes& Bytes)
{
    auto Memory = std::make_unique<plat::TMemoryStream>();
    Memory->WriteBuffer(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
    // Rewound so that the load starts reading at the first byte that was written.
    Memory->SetPosition(0);
    return Memory;
}

inline void LoadAt(FakeCellStreamGrid& Grid, int ACol, int ARow, const TBytes& Bytes)
{
    // The temporary TCellStream and the memory stream both live until the end of this full
    // expression, so the load is finished before either one is destroyed.
    TCellStream(Grid).LoadAtPointFromBinStream({TRealCol(ACol), TShownRow(ARow)}, *MemoryOf(Bytes));
}

inline void LoadWhole(FakeCellStreamGrid& Grid, const TBytes& Bytes)
{
    TCellStream(Grid).LoadFromBinStream(*MemoryOf(Bytes));
}

// One record as read: its class and its properties as "name=value" texts (pictures and lists by
// their sizes).
struct TRecordDump {
    std::string ClassName;
    std::vector<std::string> Props;
    bool Has(const std::string& Prop) const
    {
        for (const std::string& P : Props)
            if (P == Prop)
                return true;
        return false;
    }
};

inline std::vector<TRecordDump> DumpRecords(const TBytes& Bytes)
{
    TStreamRecordReader R(Bytes);
    std::vector<TRecordDump> Out;
    // Stops when one byte or none is left. A single trailing byte is not a record, as
    // ASingleTrailingByteIsNotRead shows.
    while (R.Left() > 1) {
        // Each record opens with its class name. Its properties then follow until NextProperty
        // returns false.
        TRecordDump Dump{std::string(R.BeginRecord()), {}};
        std::string_view Name;
        TStreamValueType T{};
        while (R.NextProperty(Name, T)) {
            std::string Value;
            switch (T) {
                case TStreamValueType::Int32: Value = std::to_string(R.Int(T)); break;
                case TStreamValueType::Int64: Value = std::to_string(R.Int64(T)); break;
                case TStreamValueType::False:
                case TStreamValueType::True: Value = R.Bool(T) ? "true" : "false"; break;
                case TStreamValueType::Double: Value = std::to_string(R.Double(T)); break;
                // The size of the whole stream is passed along with the type when a string, binary
                // or list is read.
                case TStreamValueType::String: Value = R.String(T, Bytes.size()); break;
                case TStreamValueType::Ident: Value = R.Ident(T); break;
                case TStreamValueType::Set:
                    // Set members are joined with "+". For example, fsBold and fsItalic give
                    // "fsBold+fsItalic", and an empty set gives an empty value.
                    for (const std::string& M : R.Set(T))
                        Value += (Value.empty() ? "" : "+") + M;
                    break;
                // Pictures and lists show only their sizes, such as "12 bytes" or "3 items", so a
                // dump does not depend on pixel data.
                case TStreamValueType::Binary: Value = std::to_string(R.Binary(T, Bytes.size()).size()) + " bytes"; break;
                case TStreamValueType::List: Value = std::to_string(R.List(T, Bytes.size(), Bytes.size()).size()) + " items"; break;
            }
            Dump.Props.push_back(std::string(Name) + "=" + Value);
        }
        Out.push_back(std::move(Dump));
    }
    return Out;
}

// Records written by hand, for streams this grid would never write.
class THandStream {
public:
    // Writes a TGridPropIO record with its properties in this fixed order. The bad-stream test
    // shows that a stream with these properties out of order is refused. Widths and heights are
    // comma-joined texts, one number for each column and row.
    THandStream& Header(int Cols, int Rows, const std::string& Widths, const std::string& Heights, bool FullGrid = false)
    {
        W.Begin("TGridPropIO");
        W.Int("ColCount", Cols);
        W.Int("RowCount", Rows);
        W.String("ColWidths", Widths);
        W.String("RowHeights", Heights);
        W.Bool("FullGrid", FullGrid);
        W.Int64("ID", 1);
        W.End();
        return *this;
    }
    // With HasProp set, the caller must add the cell's TGridCellPropIO record through W itself, as
    // the tests do.
    THandStream& Cell(int Col, int Row, const std::string& Text, bool HasProp = false)
    {
        W.Begin("TGridCellIO");
        W.Int("Col", Col);
        W.Int("Row", Row);
        W.String("Cell", Text);
        W.Bool("HasProp", HasProp);
        W.End();
        return *this;
    }
    TBytes Bytes;
    // W appends to Bytes, so Bytes is declared first and is therefore constructed before W.
    TStreamRecordWriter W{Bytes};
};

}  // namespace skelda::grid::testing
