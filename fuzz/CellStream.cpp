// Cell streams loaded into a small grid, at a point or as the whole grid: a load either refuses
// the stream with ECellStreamError and leaves the grid exactly as it was, or puts every cell it
// places, and only inside the grid; the heap a load holds stays within what its pictures and
// texts may take. And grids holding any kinds of mark and object, streamed out and into a fresh
// grid: every cell comes back with its text and its object as it was.
//
// Input: a byte of options (bit 0: the whole-grid load; bit 1: the round trip), the point's
// column and row as signed bytes (for the load at a point), then the stream; for the round trip,
// the cells to fill instead (see FillFromInput).

#include "FuzzSupport.h"
#include "HeadlessQt.h"
#include "HeapPeak.h"

#include "TakeValue.h"

#include "grid/cells/TCellProperties.h"
#include "grid/data/cellstream/CellStreamEncoding.h"
#include "grid/data/cellstream/CellStreamNames.h"
#include "grid/data/cellstream/CellStreamRecords.h"
#include "grid/data/cellstream/TCellStream.h"
#include "grid/data/cellstream/TCellStreamHost.h"
#include "grid/data/cellstream/TCellStreamReader.h"
#include "grid/support/TCellGraphic.h"
#include "platform/core/TStream.h"
#include "platform/core/TStringList.h"
#include "tests/grid/support/FakeGridLines.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

using skelda::fuzz::Check;
namespace grid = skelda::grid;

namespace {

// Qt's picture readers refuse more than this, so that a few bytes cannot make the search slow.
constexpr int AllocationLimitMB = 4;
// What a load may hold beyond a few copies of its input: the decoded pictures within Qt's limit
// and the readers' own state.
constexpr std::size_t LoadHeapBytes = 48u << 20;

using TCell = std::pair<int, int>;

// A grid of 6 x 5 cells by (column, row), none hidden, so that its columns and rows are the same
// in both spaces; line sizes kept only where set, so that a whole-grid load of a large rectangle
// costs no more than its records.
class FuzzGrid final : public grid::TCellStreamHost, public grid::testing::TFakeGridLines {
public:
    FuzzGrid() : TFakeGridLines(0, 0, 1, 1) {}

    // The counts are the grid's own, not the hidden flags' (of which there are none).
    int ColCount() const override { return Cols; }
    int RowCount() const override { return Rows; }
    int TotalColCount() const override { return Cols; }
    int TotalRowCount() const override { return Rows; }
    int NumHiddenColumns() const override { return 0; }
    int NumHiddenRows() const override { return 0; }

    void SetColCount(int AShownCount) override { Cols = AShownCount; }
    void SetRowCount(int Value) override { Rows = Value; }
    int ColWidthPx(grid::TRealCol ACol) const override
    {
        return Sizes.contains({ACol.Index(), -1}) ? Sizes.at({ACol.Index(), -1}) : 64;
    }
    int RowHeightPx(grid::TShownRow ARow) const override
    {
        return Sizes.contains({-1, ARow.Index()}) ? Sizes.at({-1, ARow.Index()}) : 22;
    }
    void SetColWidthPx(grid::TRealCol ACol, int WidthPx) override
    {
        Check(ACol.Index() >= 0 && ACol.Index() < Cols, "a width for a column outside the grid");
        Sizes[{ACol.Index(), -1}] = WidthPx;
    }
    void SetRowHeightPx(grid::TShownRow ARow, int HeightPx) override
    {
        Check(ARow.Index() >= 0 && ARow.Index() < Rows, "a height for a row outside the grid");
        Sizes[{-1, ARow.Index()}] = HeightPx;
    }
    grid::TShownCol SaveStartCol() const override { return grid::TShownCol(0); }
    grid::TShownCol SaveEndCol() const override { return grid::TShownCol(Cols - 1); }
    grid::TShownRow SaveStartRow() const override { return grid::TShownRow(0); }
    grid::TShownRow SaveEndRow() const override { return grid::TShownRow(Rows - 1); }
    bool SaveFixedCells() const override { return true; }
    std::int64_t GridID() const override { return 1; }
    std::string CellDisplayText(grid::TRealCol ACol, grid::TShownRow ARow) override
    {
        const auto It = Texts.find({ACol.Index(), ARow.Index()});
        return It == Texts.end() ? std::string() : It->second;
    }
    void SetCellText(grid::TRealCol ACol, grid::TShownRow ARow, const std::string& Value) override
    {
        Inside(ACol.Index(), ARow.Index(), "a text written outside the grid");
        Texts[{ACol.Index(), ARow.Index()}] = Value;
    }
    const grid::TCellProperties* FindCellRecord(grid::TRealCol ACol, grid::TShownRow ARow) const override
    {
        const auto It = Records.find({ACol.Index(), ARow.Index()});
        return It == Records.end() ? nullptr : It->second.get();
    }
    grid::TCellProperties& CellRecord(grid::TRealCol ACol, grid::TShownRow ARow) override
    {
        return Record(ACol.Index(), ARow.Index());
    }
    grid::TCellProperties& Record(int ACol, int ARow)
    {
        Inside(ACol, ARow, "a record made outside the grid");
        auto& Slot = Records[{ACol, ARow}];
        if (!Slot)
            Slot = std::make_unique<grid::TCellProperties>(nullptr, ACol, ARow);
        return *Slot;
    }
    const grid::TCellGraphic* CellGraphic(grid::TRealCol ACol, grid::TShownRow ARow) const override
    {
        return Object(ACol.Index(), ARow.Index());
    }
    const grid::TCellGraphic* Object(int ACol, int ARow) const
    {
        const auto It = Objects.find({ACol, ARow});
        return It == Objects.end() ? nullptr : It->second.get();
    }
    grid::TCellGraphic& NewCellGraphic(grid::TRealCol ACol, grid::TShownRow ARow) override
    {
        return NewObject(ACol.Index(), ARow.Index());
    }
    grid::TCellGraphic& NewObject(int ACol, int ARow)
    {
        Inside(ACol, ARow, "a cell object made outside the grid");
        auto& Slot = Objects[{ACol, ARow}];
        Slot = std::make_unique<grid::TCellGraphic>();
        return *Slot;
    }
    grid::TImageChangeEvent ImageChangeHandler() override { return {}; }
    bool MergeCells(grid::TRealCol ACol, grid::TShownRow ARow, int SpanX, int SpanY) override
    {
        Inside(ACol.Index(), ARow.Index(), "a block based outside the grid");
        Check(SpanX >= 1 && SpanY >= 1 && ACol.Index() + SpanX <= Cols && ARow.Index() + SpanY <= Rows,
              "a block beyond the grid");
        ++Merges;
        return true;
    }
    void Clear() override
    {
        Texts.clear();
        Records.clear();
        Objects.clear();
        ++Clears;
    }
    void NodesChanged() override {}
    void RepaintCol(grid::TShownCol) override {}
    void ExportNotification(grid::TGridExportState, int) override {}
    void FileProgress(short Percent) override { Check(Percent >= 0 && Percent <= 100, "progress beyond 0 .. 100"); }

    void Inside(int ACol, int ARow, const char* What) const
    {
        Check(ACol >= 0 && ARow >= 0 && ACol < Cols && ARow < Rows, What);
    }
    // What a refused load must leave as it was.
    auto State() const { return std::make_tuple(Cols, Rows, Texts, Records.size(), Objects.size(), Sizes, Merges, Clears); }

    int Cols = 6;
    int Rows = 5;
    std::map<TCell, std::string> Texts{{{0, 0}, "head"}, {{2, 3}, "cell"}};
    std::map<TCell, std::unique_ptr<grid::TCellProperties>> Records;
    std::map<TCell, std::unique_ptr<grid::TCellGraphic>> Objects;
    std::map<TCell, int> Sizes;
    int Merges = 0;
    int Clears = 0;
};

namespace Records = grid::CellStreamRecords;

// Fills cells of Grid, each from: the cell's number, the object's kind, a flags byte (bit 0
// transparent, 1 Boolean, 2 made by the grid, 3 a colour in the main reference, 4 a colour in
// the icon reference, 5 lines or indexes, 6 expanded), the alignments and check box state, six
// 16-bit fields (index, angle, range from and length, marker from and length), the colours and
// up to three short texts: the caption and two lines. References are set as the grid's own
// operations set them: colours and balloon lines on kinds without a data record, and a radio
// group or image list always with its items.
void FillFromInput(FuzzGrid& Grid, std::string_view In)
{
    using skelda::fuzz::Take;
    const auto Kinds = static_cast<int>(grid::CellStreamNames::CellTypes.size());
    auto ShortText = [&In] {
        // The length byte comes off first: as arguments of one call, the two reads of In could
        // come in either order.
        const std::size_t Wanted = Take<std::uint8_t>(In) % 16;
        const std::size_t Length = std::min(Wanted, In.size());
        std::string Text(In.substr(0, Length));
        In.remove_prefix(Length);
        return Text;
    };
    while (!In.empty()) {
        const int Index = Take<std::uint8_t>(In) % (Grid.Cols * Grid.Rows);
        const int Col = Index % Grid.Cols;
        const int Row = Index / Grid.Cols;
        const auto Kind = static_cast<grid::TCellType>(Take<std::uint8_t>(In) % Kinds);
        const auto Flags = Take<std::uint8_t>(In);
        const auto Aligns = Take<std::uint8_t>(In);
        Grid.Texts[{Col, Row}] = ShortText();
        Grid.Record(Col, Row);
        grid::TCellGraphic& G = Grid.NewObject(Col, Row);
        G.SetCellType(Kind);
        G.SetCellTransparent(Flags & 1);
        G.SetCellBoolean(Flags & 2);
        G.SetCellCreated(Flags & 4);
        G.SetCellVAlign(static_cast<grid::TCellVAlign>(Aligns % 6));
        G.SetCellHAlign(static_cast<grid::TCellHAlign>(Aligns / 6 % 6));
        G.SetCellCheckBoxState(static_cast<grid::TCheckBoxState>(Aligns / 36 % 3));
        G.SetCellIndex(Take<std::int16_t>(In));
        G.SetCellAngle(Take<std::int16_t>(In));
        G.SetCellErrFrom(Take<std::int16_t>(In));
        G.SetCellErrLen(Take<std::int16_t>(In));
        G.SetMarkerFrom(Take<std::int16_t>(In));
        G.SetMarkerLen(Take<std::int16_t>(In));
        G.SetCellText(ShortText());
        const auto BitmapColor = static_cast<plat::TColor>(Take<std::int32_t>(In));
        const auto IconColor = static_cast<plat::TColor>(Take<std::int32_t>(In));
        const std::string Lines[] = {ShortText(), ShortText()};
        const Records::TDataRecord Data = Records::DataRecordOf(Kind);
        if (Data == Records::TDataRecord::None) {
            if (Flags & 8)
                G.CellBitmap().SetColor(BitmapColor);
            else if (Flags & 32) {
                auto List = std::make_unique<plat::TStringList>();
                for (const std::string& Line : Lines)
                    List->Add(Line);
                G.CellBitmap().Own(std::move(List));
            }
            if (Flags & 16)
                G.CellIcon().SetColor(IconColor);
        } else if (Data == Records::TDataRecord::Strings) {
            if (Kind == grid::ctImages) {
                auto List = std::make_unique<grid::TIntList>(Col, Row);
                for (const std::string& Line : Lines)
                    List->Add(static_cast<int>(Line.size()) - 3);
                G.CellBitmap().Own(std::move(List));
            } else {
                auto List = std::make_unique<plat::TStringList>();
                for (const std::string& Line : Lines)
                    List->Add(Line);
                G.CellBitmap().Own(std::move(List));
            }
        }
        if (Kind == grid::ctExpand)
            G.SetCellVar(static_cast<bool>(Flags & 64));
    }
}

std::vector<std::string> LinesOf(const grid::TCellReference& Reference)
{
    std::vector<std::string> Lines;
    if (const auto* Strings = Reference.As<plat::TStrings>())
        for (int I = 0; I < Strings->Count(); ++I)
            Lines.push_back(Strings->GetStrings(I));
    if (const auto* Indexes = Reference.As<grid::TIntList>())
        Lines.push_back(Indexes->GetStrValue());
    return Lines;
}

// An interfaced cell's object is the application's own and stays behind, a list among them.
bool SameReference(const grid::TCellReference& A, const grid::TCellReference& B, bool LinesTravel = true)
{
    return A.IsColor() == B.IsColor() && A.GetColor() == B.GetColor() && (!LinesTravel || LinesOf(A) == LinesOf(B));
}

// Whether the copy holds what defines the original: kind, fields, marker, references and
// free value. A picture's pixels are the unit tests' concern.
bool SameObject(const grid::TCellGraphic& A, const grid::TCellGraphic& B)
{
    return A.GetCellType() == B.GetCellType() && A.GetCellVAlign() == B.GetCellVAlign() &&
           A.GetCellHAlign() == B.GetCellHAlign() && A.GetCellIndex() == B.GetCellIndex() &&
           A.GetCellTransparent() == B.GetCellTransparent() && A.GetCellBoolean() == B.GetCellBoolean() &&
           A.GetCellCheckBoxState() == B.GetCellCheckBoxState() && A.GetCellAngle() == B.GetCellAngle() &&
           A.GetCellErrFrom() == B.GetCellErrFrom() && A.GetCellErrLen() == B.GetCellErrLen() &&
           A.GetMarkerFrom() == B.GetMarkerFrom() && A.GetMarkerLen() == B.GetMarkerLen() &&
           A.GetCellText() == B.GetCellText() && A.GetCellVar() == B.GetCellVar() &&
           SameReference(A.CellBitmap(), B.CellBitmap(), B.GetCellType() != grid::ctInterface) &&
           SameReference(A.CellIcon(), B.CellIcon());
}

void RoundTrip(std::string_view In)
{
    FuzzGrid Source;
    FillFromInput(Source, In);
    plat::TMemoryStream Stream;
    grid::TCellStream(Source).SaveRectToBinStream({}, {grid::TRealCol(Source.Cols - 1), grid::TShownRow(Source.Rows - 1)},
                                                  Stream);
    Stream.SetPosition(0);
    FuzzGrid Copy;
    grid::TCellStream(Copy).LoadAtPointFromBinStream({}, Stream);
    for (grid::TShownRow R(0); R.Index() < Source.Rows; ++R)
        for (grid::TRealCol C(0); C.Index() < Source.Cols; ++C) {
            const std::string Where = std::to_string(C.Index()) + "," + std::to_string(R.Index());
            Check(Copy.CellDisplayText(C, R) == Source.CellDisplayText(C, R), "a cell's text changed", Where);
            const grid::TCellGraphic* Original = Source.CellGraphic(C, R);
            const grid::TCellGraphic* Back = Copy.CellGraphic(C, R);
            // Only data a caller owns stays behind: a marker on an otherwise empty cell travels too.
            const bool Travels = Original && (Records::DataRecordOf(Original->GetCellType()) == Records::TDataRecord::None ||
                                              Original->GetCellCreated());
            Check(Travels == (Back != nullptr), "a cell object came or went", Where);
            if (Travels)
                Check(SameObject(*Back, *Original), "a cell object changed", Where);
        }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv)
{
    skelda::fuzz::StartHeadlessQt(Argc, Argv, AllocationLimitMB);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size < 3)
        return 0;
    if (Data[0] & 2) {
        RoundTrip(std::string_view(reinterpret_cast<const char*>(Data) + 3, Size - 3));
        return 0;
    }
    const bool WholeGrid = (Data[0] & 1) != 0;
    // The whole-grid load always starts at (0, 0).
    const grid::TStoredCell Point = WholeGrid ? grid::TStoredCell{}
                                              : grid::TStoredCell{grid::TRealCol(static_cast<std::int8_t>(Data[1])),
                                                                  grid::TShownRow(static_cast<std::int8_t>(Data[2]))};
    const std::span<const std::uint8_t> Bytes(Data + 3, Size - 3);

    FuzzGrid Grid;
    const auto Before = Grid.State();
    plat::TMemoryStream Stream;
    Stream.WriteBuffer(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
    Stream.SetPosition(0);
    bool Refused = false;
    const std::size_t PeakBytes = skelda::fuzz::PeakHeapGrowthBytes([&] {
        try {
            grid::TCellStream Loader(Grid);
            if (WholeGrid)
                Loader.LoadFromBinStream(Stream);
            else
                Loader.LoadAtPointFromBinStream(Point, Stream);
        } catch (const grid::ECellStreamError&) {
            Refused = true;
        }
    });
    Check(PeakBytes <= LoadHeapBytes + 16 * Size, "a load held far more heap than its stream",
          std::to_string(PeakBytes));
    if (Refused) {
        Check(Grid.State() == Before, "a refused stream changed the grid");
        Check(Stream.GetPosition() == 0, "a refused stream moved the position");
        return 0;
    }

    // Read again on its own, the stream tells which texts must now stand where.
    std::size_t Consumed = 0;
    const grid::TCellStreamContent Content = grid::TCellStreamReader::Read(Bytes, Consumed);
    Check(Stream.GetPosition() == static_cast<std::int64_t>(Consumed), "the position is not after the records");
    Check(Bytes.size() - Consumed <= 1, "more than one byte left unread");
    Check(Grid.Cols <= grid::TCellStreamReader::MaxColumns + 127 && Grid.Rows <= grid::TCellStreamReader::MaxRows + 127,
          "the grid grew beyond the caps");
    if (Content.Cells.empty())
        return 0;
    const bool Whole = WholeGrid && Content.Header.FullGrid;
    const plat::TPoint Origin = Whole ? plat::TPoint{} : plat::TPoint{Content.Cells[0].Col, Content.Cells[0].Row};
    std::map<TCell, std::string> Expected;
    for (const grid::TStreamCell& Cell : Content.Cells) {
        const TCell Target{Cell.Col + Point.Col.Index() - Origin.X, Cell.Row + Point.Row.Index() - Origin.Y};
        if (Target.first < 0 || Target.second < 0 || Target.first >= Grid.Cols || Target.second >= Grid.Rows)
            continue;
        if (!Cell.Look || Cell.Look->IsBaseCell)
            Expected[Target] = Cell.Text;
        else
            Expected.erase(Target);
    }
    for (const auto& [Target, Text] : Expected)
        Check(Grid.CellDisplayText(grid::TRealCol(Target.first), grid::TShownRow(Target.second)) == Text,
              "a placed cell does not hold its text");
    return 0;
}
