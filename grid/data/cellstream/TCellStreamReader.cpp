/*
 * Decodes the bytes of a cell stream into a TCellStreamContent and validates as it goes, so a bad
 * stream throws ECellStreamError before anything reaches a grid. Read takes the header record,
 * then repeats ReadCell. Each cell record may be followed by a look record, and that by an
 * object's field record and its data record, in that fixed order. ReadProperties is the shared
 * walker: it enforces each record's property order and hands each property to a switch by its
 * index. LineSizes, EnumValue and ToInt turn property values into checked numbers and enums.
 */
#include "grid/data/cellstream/TCellStreamReader.h"

#include "grid/data/cellstream/CellStreamEncoding.h"
#include "grid/data/cellstream/CellStreamNames.h"
#include "grid/data/cellstream/CellStreamPictures.h"
#include "grid/data/cellstream/CellStreamRecords.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TIcon.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

namespace skelda::grid {

namespace {

namespace Names = CellStreamNames;
using Reader = TStreamRecordReader;
using Type = TStreamValueType;

// Every check in this file goes through here, so each refusal raises the same exception type.
void Require(bool Condition)
{
    if (!Condition)
        throw ECellStreamError();
}

// A record of any other class, including one out of place in the sequence, fails here.
void ExpectRecord(Reader& R, std::string_view ClassName)
{
    Require(R.BeginRecord() == ClassName);
}

// Calls OnProperty with the index of every property of the record among Props; the names must
// be known and come in that order, each at most once. So a name is looked for only among the
// properties after the last one read, where it is mostly the first.
template <typename F>
void ReadProperties(Reader& R, std::span<const std::string_view> Props, F&& OnProperty)
{
    int Last = -1;
    std::string_view Name;
    Type T{};
    while (R.NextProperty(Name, T)) {
        // Example with properties a,b,c,d: reading b searches all four and sets Last to 1. Reading
        // d next searches c,d, finds it at 1 and sets Last to 3. A later a or b, or a second d, is
        // not in the remaining span and fails.
        const int Found = Names::IndexOf(Props.subspan(static_cast<std::size_t>(Last + 1)), Name);
        Require(Found >= 0);
        Last += 1 + Found;
        // Properties may be left out, so the callback sees rising indexes, not necessarily every
        // one.
        OnProperty(Last, T);
    }
}

// The name's position in ValueNames becomes the enum value, so each names table must list its
// enumerators in declaration order; an unknown name fails. The writer's NameOf uses the same
// tables the other way.
template <typename E>
E EnumValue(Reader& R, Type T, std::span<const std::string_view> ValueNames)
{
    const int Index = Names::IndexOf(ValueNames, R.Ident(T));
    Require(Index >= 0);
    return static_cast<E>(Index);
}

// The whole text must be one decimal int. Empty text, trailing characters, a leading '+', spaces
// or a value outside int's range all answer false.
bool ToInt(std::string_view Text, int& Value)
{
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    return Error == std::errc() && End == Text.data() + Text.size();
}

// The decimal sizes joined by ","; exactly Count of them, each within the cap.
std::vector<int> LineSizes(std::string_view Text, int Count)
{
    std::vector<int> Sizes;
    // With no lines, the text must be empty too.
    if (Count == 0) {
        Require(Text.empty());
        return Sizes;
    }
    // Every entry takes a digit and all but the last a comma: the text bounds the count.
    Require(static_cast<std::size_t>(Count) <= Text.size() / 2 + 1);
    // Example: "10,20" has five bytes and allows at most three entries. A huge Count paired with a
    // short text therefore fails before anything is reserved.
    Sizes.reserve(static_cast<std::size_t>(Count));
    std::size_t Start = 0;
    while (true) {
        const std::size_t Comma = Text.find(',', Start);
        int Size = 0;
        // An empty piece, as from a doubled or trailing comma, fails ToInt.
        Require(ToInt(Text.substr(Start, Comma == std::string_view::npos ? std::string_view::npos : Comma - Start), Size));
        Require(Size >= 0 && Size <= TCellStreamReader::MaxLineSizePx);
        Sizes.push_back(Size);
        if (Comma == std::string_view::npos)
            break;
        Start = Comma + 1;
    }
    // The bound above only limits how many pieces there can be; this requires the count to match
    // exactly.
    Require(Sizes.size() == static_cast<std::size_t>(Count));
    return Sizes;
}

TStreamHeader ReadHeader(Reader& R)
{
    ExpectRecord(R, CellStreamRecords::GridPropIO);
    TStreamHeader H;
    std::string_view Widths;
    std::string_view Heights;
    ReadProperties(R, CellStreamRecords::GridPropProps, [&](int I, Type T) {
        switch (I) {
            case 0: H.ColCount = R.Int(T); break;
            case 1: H.RowCount = R.Int(T); break;
            // The size lists stay views until the counts are known, because LineSizes needs the
            // counts.
            case 2: Widths = R.String(T, TCellStreamReader::MaxTextBytes); break;
            case 3: Heights = R.String(T, TCellStreamReader::MaxTextBytes); break;
            case 4: H.FullGrid = R.Bool(T); break;
            default: H.ID = R.Int64(T); break;
        }
    });
    // The counts are checked before LineSizes, which compares them against the text and reserves
    // by them, so they must be in range and non-negative.
    Require(H.ColCount >= 0 && H.ColCount <= TCellStreamReader::MaxColumns);
    Require(H.RowCount >= 0 && H.RowCount <= TCellStreamReader::MaxRows);
    H.ColWidthsPx = LineSizes(Widths, H.ColCount);
    H.RowHeightsPx = LineSizes(Heights, H.RowCount);
    return H;
}

// HasGraphic takes the look's last property, which tells ReadCell whether an object's records
// follow. A look without that property leaves the caller's false.
std::unique_ptr<TStreamCellLook> ReadLook(Reader& R, bool& HasGraphic)
{
    ExpectRecord(R, CellStreamRecords::GridCellPropIO);
    auto Look = std::make_unique<TStreamCellLook>();
    TStreamCellLook& L = *Look;
    ReadProperties(R, CellStreamRecords::GridCellPropProps, [&](int I, Type T) {
        switch (I) {
            case 0: L.IsBaseCell = R.Bool(T); break;
            case 1: L.CellSpanX = R.Int(T); break;
            case 2: L.CellSpanY = R.Int(T); break;
            case 3: L.Alignment = EnumValue<plat::TAlignment>(R, T, Names::Alignments); break;
            case 4: L.BorderColor = static_cast<plat::TColor>(R.Int(T)); break;
            case 5: L.BorderWidth = R.Int(T); break;
            case 6: L.BrushColor = static_cast<plat::TColor>(R.Int(T)); break;
            case 7: L.BrushColorTo = static_cast<plat::TColor>(R.Int(T)); break;
            case 8: L.BrushStyle = EnumValue<plat::TBrushStyle>(R, T, Names::BrushStyles); break;
            // CellObject is kept in the description, but the loader's PutLook does not apply it.
            case 9: L.CellObject = R.Int(T); break;
            case 10: L.FontColor = static_cast<plat::TColor>(R.Int(T)); break;
            case 11: L.FontName = std::string(R.String(T, TCellStreamReader::MaxTextBytes)); break;
            case 12: L.FontSize = R.Int(T); break;
            case 13:
                // Every set member must be a known font style name; a repeated member includes the
                // style again.
                for (const std::string& Member : R.Set(T)) {
                    const int Style = Names::IndexOf(Names::FontStyles, Member);
                    Require(Style >= 0);
                    L.FontStyle.Include(static_cast<plat::TFontStyle>(Style));
                }
                break;
            case 14: L.Editor = EnumValue<TEditorType>(R, T, Names::Editors); break;
            case 15: L.GradientDirection = EnumValue<TCellGradientDirection>(R, T, Names::GradientDirections); break;
            case 16: L.ReadOnly = R.Bool(T); break;
            case 17: L.VAlignment = EnumValue<TVAlignment>(R, T, Names::VAlignments); break;
            case 18: L.WordWrap = R.Bool(T); break;
            case 19: L.NodeLevel = R.Int(T); break;
            case 20: L.Control = std::string(R.String(T, TCellStreamReader::MaxTextBytes)); break;
            default: HasGraphic = R.Bool(T); break;
        }
    });
    return Look;
}

// Fills the object's plain fields. Its data, if its type has any, comes in the next record, read
// by ReadObjectData.
void ReadObjectFields(Reader& R, TStreamCellObject& O)
{
    ExpectRecord(R, CellStreamRecords::GridGraphicIO);
    ReadProperties(R, CellStreamRecords::GridGraphicProps, [&](int I, Type T) {
        switch (I) {
            case 0: O.CellType = EnumValue<TCellType>(R, T, Names::CellTypes); break;
            case 1: O.CellVAlign = EnumValue<TCellVAlign>(R, T, Names::CellVAligns); break;
            case 2: O.CellHAlign = EnumValue<TCellHAlign>(R, T, Names::CellHAligns); break;
            case 3: O.CellIndex = R.Int(T); break;
            case 4: O.CellTransparent = R.Bool(T); break;
            case 5: O.CellCreated = R.Bool(T); break;
            case 6: O.CellBoolean = R.Bool(T); break;
            case 7: O.CellCheckBoxState = EnumValue<TCheckBoxState>(R, T, Names::CheckBoxStates); break;
            case 8: O.CellAngle = R.Int(T); break;
            case 9: O.CellValue = R.Double(T); break;
            case 10: O.CellErrFrom = R.Int(T); break;
            case 11: O.CellErrLen = R.Int(T); break;
            case 12: O.CellText = std::string(R.String(T, TCellStreamReader::MaxTextBytes)); break;
            case 13: O.MarkerFrom = R.Int(T); break;
            case 14: O.MarkerLen = R.Int(T); break;
            case 15: O.BitmapColor = static_cast<plat::TColor>(R.Int(T)); break;
            case 16: O.IconColor = static_cast<plat::TColor>(R.Int(T)); break;
            case 17: O.Lines = R.List(T, TCellStreamReader::MaxListItems, TCellStreamReader::MaxTextBytes); break;
            default: O.Expanded = R.Bool(T); break;
        }
    });
    // Lines stand only where no data record holds the object's reference, and never for an
    // interfaced cell, whose object is the application's.
    Require(!O.Lines || (CellStreamRecords::DataRecordOf(O.CellType) == CellStreamRecords::TDataRecord::None &&
                         O.CellType != ctInterface));
}

// The record expected here depends only on the type read in ReadObjectFields, which must therefore
// be read first.
void ReadObjectData(Reader& R, TStreamCellObject& O)
{
    namespace Pictures = CellStreamPictures;
    TStreamCellData& D = O.Data;
    switch (CellStreamRecords::DataRecordOf(O.CellType)) {
        case CellStreamRecords::TDataRecord::None:
            return;
        case CellStreamRecords::TDataRecord::Bitmap:
            ExpectRecord(R, CellStreamRecords::GridBMPIO);
            ReadProperties(R, CellStreamRecords::GridBMPProps, [&](int, Type T) {
                D.Bitmap = Pictures::BitmapFromPng(R.Binary(T, Pictures::MaxPictureBytes));
            });
            // A bitmap record without its property still yields an empty bitmap, so the loader
            // always has one to hand over.
            if (!D.Bitmap)
                D.Bitmap = std::make_unique<plat::TBitmap>();
            return;
        case CellStreamRecords::TDataRecord::Icon:
            ExpectRecord(R, CellStreamRecords::GridIconIO);
            ReadProperties(R, CellStreamRecords::GridIconProps, [&](int, Type T) {
                D.Icon = Pictures::IconFromIco(R.Binary(T, Pictures::MaxPictureBytes));
            });
            // The same for an icon record without its property.
            if (!D.Icon)
                D.Icon = std::make_unique<plat::TIcon>();
            return;
        case CellStreamRecords::TDataRecord::Picture:
            ExpectRecord(R, CellStreamRecords::GridPicIO);
            ReadProperties(R, CellStreamRecords::GridPicProps, [&](int I, Type T) {
                const std::span<const std::uint8_t> Bytes = R.Binary(T, Pictures::MaxPictureBytes);
                // One picture: a record holding both is not one this stream writes.
                Require(!D.Picture);
                // Property 0 holds PNG bytes; any other index holds an icon's ICO bytes.
                if (I == 0)
                    D.Picture = Pictures::BitmapFromPng(Bytes);
                else
                    D.Picture = Pictures::IconFromIco(Bytes);
            });
            return;
        case CellStreamRecords::TDataRecord::FilePicture:
            ExpectRecord(R, CellStreamRecords::GridFilePicIO);
            ReadProperties(R, CellStreamRecords::GridFilePicProps,
                           [&](int, Type T) { D.FileName = std::string(R.String(T, TCellStreamReader::MaxTextBytes)); });
            return;
        case CellStreamRecords::TDataRecord::Strings:
            ExpectRecord(R, CellStreamRecords::GridSLIO);
            ReadProperties(R, CellStreamRecords::GridSLProps, [&](int, Type T) {
                D.Strings = R.List(T, TCellStreamReader::MaxListItems, TCellStreamReader::MaxTextBytes);
            });
            // Image indexes are only checked here; they stay strings until the loader converts
            // them.
            if (O.CellType == ctImages)
                for (const std::string& Item : D.Strings) {
                    int Index = 0;
                    Require(ToInt(Item, Index));
                }
            return;
    }
}

// Col and Row are checked against the caps here; Read checks them against the header's rectangle.
// HasProp says a look record follows; without it, the cell carries only its position and text.
TStreamCell ReadCell(Reader& R)
{
    ExpectRecord(R, CellStreamRecords::GridCellIO);
    TStreamCell C;
    bool HasProp = false;
    ReadProperties(R, CellStreamRecords::GridCellProps, [&](int I, Type T) {
        switch (I) {
            case 0: C.Col = R.Int(T); break;
            case 1: C.Row = R.Int(T); break;
            case 2: C.Text = R.String(T, TCellStreamReader::MaxTextBytes); break;
            default: HasProp = R.Bool(T); break;
        }
    });
    Require(C.Col >= 0 && C.Col < TCellStreamReader::MaxColumns && C.Row >= 0 && C.Row < TCellStreamReader::MaxRows);
    if (!HasProp)
        return C;
    bool HasGraphic = false;
    C.Look = ReadLook(R, HasGraphic);
    if (!HasGraphic)
        return C;
    C.Look->Object = std::make_unique<TStreamCellObject>();
    ReadObjectFields(R, *C.Look->Object);
    ReadObjectData(R, *C.Look->Object);
    return C;
}

}  // namespace

TCellStreamContent TCellStreamReader::Read(std::span<const std::uint8_t> Bytes, std::size_t& Consumed)
{
    Reader R(Bytes);
    TCellStreamContent Content;
    Content.Header = ReadHeader(R);
    const TStreamHeader& H = Content.Header;
    // Computed in 64 bits: 16384 columns times 10,000,000 rows does not fit an int.
    const std::int64_t MaxCells = std::int64_t{H.ColCount} * H.RowCount;
    // A cell record takes at least MinCellRecordBytes (its signature, its class by the name
    // table and its end), so the bytes bound what is reserved.
    constexpr std::size_t MinCellRecordBytes = 6;
    Content.Cells.reserve(static_cast<std::size_t>(
        std::min<std::int64_t>(MaxCells, static_cast<std::int64_t>(R.Left() / MinCellRecordBytes))));
    // A header with a zero count leaves MaxCells at zero, so any further record fails the first
    // check. Such a stream passes only if at most one byte follows its header.
    while (R.Left() > 1) {
        Require(static_cast<std::int64_t>(Content.Cells.size()) < MaxCells);
        TStreamCell Cell = ReadCell(R);
        // The rectangle from the first cell on lies within the caps, and every later cell in it.
        if (Content.Cells.empty()) {
            // Example: with ColCount 3, the first cell may sit at column 16381 at most, since
            // 16381 + 3 = 16384.
            Require(std::int64_t{Cell.Col} + H.ColCount <= TCellStreamReader::MaxColumns &&
                    std::int64_t{Cell.Row} + H.RowCount <= TCellStreamReader::MaxRows);
        } else {
            const TStreamCell& First = Content.Cells.front();
            const std::int64_t DX = std::int64_t{Cell.Col} - First.Col;
            const std::int64_t DY = std::int64_t{Cell.Row} - First.Row;
            // Later cells must lie within ColCount columns and RowCount rows counted from the
            // first, so every cell stays in the rectangle the header describes.
            Require(DX >= 0 && DX < H.ColCount && DY >= 0 && DY < H.RowCount);
        }
        Content.Cells.push_back(std::move(Cell));
    }
    // Every cell of the rectangle is written, empty ones too: fewer is a stream cut short.
    if (static_cast<std::int64_t>(Content.Cells.size()) != MaxCells)
        throw ECellStreamError("it ends after " + std::to_string(Content.Cells.size()) + " of the " +
                               std::to_string(MaxCells) + " cells its header announces");
    // Stops at the last record read, so a single trailing byte left by the loop is not counted.
    Consumed = R.Position();
    return Content;
}

}  // namespace skelda::grid
