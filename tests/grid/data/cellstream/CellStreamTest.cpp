// The cell stream on a fake grid: the records of a rectangle, which cell objects travel,
// placement at a point, the whole-grid load, the trailing byte, the node count, merged blocks,
// notices and progress, and bad streams refused before the grid changes.

#include "CellStreamBytes.h"
#include "FakeCellStreamGrid.h"

#include "grid/data/cellstream/CellStreamEncoding.h"
#include "grid/data/cellstream/TCellStream.h"
#include "grid/data/cellstream/TCellStreamReader.h"
#include "platform/core/TStringList.h"
#include "platform/graphics/TBitmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

using Strings = std::vector<std::string>;

// The class names of the records, in stream order.
Strings ClassesOf(const std::vector<TRecordDump>& Records)
{
    Strings Out;
    for (const TRecordDump& R : Records)
        Out.push_back(R.ClassName);
    return Out;
}

TEST(CellStream, WritesAHeaderAndEveryCellOfTheRectangleWithWhatItHolds)
{
    FakeCellStreamGrid Grid(8, 5);
    Grid.Fill(8, 5);
    // (2,1) is emptied so that its cell record has no Cell property.
    Grid.Texts[{2, 1}] = "";
    // Column 1 and row 2 get sizes other than 64 and 22, the sizes written for the other lines, so
    // they show in the header.
    Grid.Widths[1] = 40;
    Grid.Heights[2] = 30;
    Grid.Record(3, 1).SetFontName("Arial");
    // (1,2) has an object only, yet a property record with HasGraphic=true and then a graphic
    // record still follow its cell.
    Grid.Object(1, 2).SetCheckBox(true, false, false, haLeft, vaTop);

    // Columns 1 to 3 and rows 1 to 2 make six cell records after the header.
    const std::vector<TRecordDump> Records = DumpRecords(SaveRect(Grid, 1, 1, 3, 2));

    // Each cell record is followed by any records of its own: (3,1) has a property record, and
    // (1,2) has a property record and a graphic record.
    EXPECT_EQ(ClassesOf(Records), (Strings{"TGridPropIO", "TGridCellIO", "TGridCellIO", "TGridCellIO",
                                           "TGridCellPropIO", "TGridCellIO", "TGridCellPropIO", "TGridGraphicIO",
                                           "TGridCellIO", "TGridCellIO"}));
    // A false Boolean and an empty text are left out.
    EXPECT_EQ(Records[0].Props, (Strings{"ColCount=3", "RowCount=2", "ColWidths=40,64,64", "RowHeights=22,30", "ID=4711"}));
    // Rows outer, columns inner.
    EXPECT_EQ(Records[1].Props, (Strings{"Col=1", "Row=1", "Cell=1:1"}));
    // (2,1) was emptied, so only its position is written.
    EXPECT_EQ(Records[2].Props, (Strings{"Col=2", "Row=1"}));
    // HasProp is true because the font name gives (3,1) a property record, which follows as
    // Records[4].
    EXPECT_EQ(Records[3].Props, (Strings{"Col=3", "Row=1", "Cell=3:1", "HasProp=true"}));
    EXPECT_TRUE(Records[4].Has("CellProperties.FontName=Arial"));
    // That record has no HasGraphic property, because (3,1) has no object and a false Boolean is
    // left out.
    EXPECT_FALSE(Records[4].Has("HasGraphic=true"));
    EXPECT_TRUE(Records[6].Has("HasGraphic=true"));
    EXPECT_TRUE(Records[7].Has("CellGraphic.CellType=ctCheckBox"));
    EXPECT_TRUE(Records[7].Has("CellGraphic.CellBoolean=true"));
    // The last cell record is (3,2), since rows are outer and columns inner.
    EXPECT_EQ(Records[9].Props, (Strings{"Col=3", "Row=2", "Cell=3:2"}));
}

TEST(CellStream, WritesACellObjectByItsKindAndWhoOwnsItsData)
{
    struct TCase {
        TCellType Kind;
        bool Created;
        Strings Records;
    };
    // The records that follow a cell depend on its kind and on CellCreated. An uncreated bitmap,
    // icon or image-index cell writes no graphic record. An uncreated empty, check box, node or
    // progress cell still writes one. A created cell writes a data record named for its kind.
    const TCase Cases[] = {
        {ctEmpty, false, {"TGridCellPropIO", "TGridGraphicIO"}},
        {ctBitmap, false, {"TGridCellPropIO"}},
        {ctBitmap, true, {"TGridCellPropIO", "TGridGraphicIO", "TGridBMPIO"}},
        {ctBitButton, true, {"TGridCellPropIO", "TGridGraphicIO", "TGridBMPIO"}},
        {ctIcon, false, {"TGridCellPropIO"}},
        {ctRadio, true, {"TGridCellPropIO", "TGridGraphicIO", "TGridSLIO"}},
        {ctImages, false, {"TGridCellPropIO"}},
        {ctPicture, true, {"TGridCellPropIO", "TGridGraphicIO", "TGridPicIO"}},
        {ctFilePicture, true, {"TGridCellPropIO", "TGridGraphicIO", "TGridFilePicIO"}},
        {ctCheckBox, false, {"TGridCellPropIO", "TGridGraphicIO"}},
        {ctNode, false, {"TGridCellPropIO", "TGridGraphicIO"}},
        {ctProgress, false, {"TGridCellPropIO", "TGridGraphicIO"}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Kind);
        FakeCellStreamGrid Grid(1, 1);
        TCellGraphic& Object = Grid.Object(0, 0);
        Object.SetCellType(Case.Kind);
        Object.SetCellCreated(Case.Created);
        Strings Classes = ClassesOf(DumpRecords(SaveRect(Grid, 0, 0, 0, 0)));
        // Drops the header and the cell record, so only the records that follow the cell are
        // compared.
        Classes.erase(Classes.begin(), Classes.begin() + 2);
        EXPECT_EQ(Classes, Case.Records);
    }
}

TEST(CellStream, PlacesARectangleAtThePointCountedFromItsFirstCell)
{
    FakeCellStreamGrid Source(8, 5);
    Source.Fill(8, 5);
    // Columns 4 to 6 and rows 2 to 3 make 3 x 2 cells.
    const TBytes Bytes = SaveRect(Source, 4, 2, 6, 3);

    FakeCellStreamGrid Target(5, 4);
    // The first cell, (4,2), goes to (1,1), so every cell moves by (-3, -1).
    LoadAt(Target, 1, 1, Bytes);
    EXPECT_EQ(Target.Row(1), (Strings{"", "4:2", "5:2", "6:2", ""}));
    EXPECT_EQ(Target.Row(2), (Strings{"", "4:3", "5:3", "6:3", ""}));
    // Exactly six cells are written and nothing else is touched.
    EXPECT_EQ(Target.Texts.size(), 6u);

    // Near the grid's end the cells beyond it are skipped, and so are cells before its start.
    FakeCellStreamGrid Edge(5, 4);
    // At (3,3) in a 5 x 4 grid only two cells fit: (4,2) goes to (3,3) and (5,2) goes to (4,3).
    // Row 3 of the source would land on row 4, which is past the grid.
    LoadAt(Edge, 3, 3, Bytes);
    EXPECT_EQ(Edge.Row(3), (Strings{"", "", "", "4:2", "5:2"}));
    EXPECT_EQ(Edge.Texts.size(), 2u);
    // At (-2,-1) only (6,3) falls inside: 6 - 4 - 2 = 0 and 3 - 2 - 1 = 0.
    LoadAt(Edge, -2, -1, Bytes);
    EXPECT_EQ(Edge.Row(0), (Strings{"6:3", "", "", "", ""}));
}

TEST(CellStream, OnlyTheWholeGridLoadTakesAFullGridStreamAsTheWholeGrid)
{
    FakeCellStreamGrid Source(3, 2);
    Source.Fill(3, 2);
    Source.Widths = {10, 20, 30};
    const TBytes Bytes = SaveRect(Source, 0, 0, 2, 1);
    // Saving the grid's whole 3 x 2 area marks the stream as FullGrid.
    EXPECT_TRUE(DumpRecords(Bytes)[0].Has("FullGrid=true"));

    // A paste of the same stream places it as a rectangle and keeps the rest of the grid.
    FakeCellStreamGrid Pasted(6, 6);
    Pasted.Texts[{5, 5}] = "kept";
    // The paste at (2,3) does not clear or resize the grid, and it does not apply the stream's
    // widths, so column 2 keeps 64.
    LoadAt(Pasted, 2, 3, Bytes);
    EXPECT_EQ(Pasted.Clears, 0);
    EXPECT_EQ(Pasted.Cols, 6);
    EXPECT_EQ(Pasted.Text(2, 3), "0:0");
    EXPECT_EQ(Pasted.Text(5, 5), "kept");
    EXPECT_EQ(Pasted.Widths[2], 64);

    FakeCellStreamGrid Whole(6, 6);
    Whole.Texts[{5, 5}] = "gone";
    // The whole-grid load clears the grid once and takes the stream's size and widths. The cell at
    // (5,5) is gone as a result.
    LoadWhole(Whole, Bytes);
    EXPECT_EQ(Whole.Clears, 1);
    EXPECT_EQ(Whole.Cols, 3);
    EXPECT_EQ(Whole.Rows, 2);
    EXPECT_EQ(Whole.Text(5, 5), "");
    EXPECT_EQ(Whole.Row(1), (Strings{"0:1", "1:1", "2:1"}));
    EXPECT_EQ(Whole.Widths, (std::vector<int>{10, 20, 30}));
}

TEST(CellStream, AWholeGridLoadWithoutFixedCellsSizesTheGridToHoldEveryCell)
{
    FakeCellStreamGrid Source(5, 4);
    Source.Fill(5, 4);
    Source.Fixed.X = 1;
    Source.Fixed.Y = 1;
    // With FixedCells false, the fixed column and row are not saved. The header therefore counts 5
    // - 1 = 4 columns.
    Source.FixedCells = false;
    Source.Widths = {11, 12, 13, 14, 15};
    plat::TMemoryStream Memory;
    TCellStream(Source).SaveToBinStream(Memory);
    EXPECT_EQ(DumpRecords(Memory.Bytes())[0].Props[0], "ColCount=4");

    FakeCellStreamGrid Target(2, 2);
    // The 2 x 2 target grows to 5 x 4 so the cells fit at the positions they were saved at. Column
    // 0 stays empty.
    LoadWhole(Target, Memory.Bytes());
    EXPECT_EQ(Target.Cols, 5);
    EXPECT_EQ(Target.Rows, 4);
    EXPECT_EQ(Target.Row(3), (Strings{"", "1:3", "2:3", "3:3", "4:3"}));
    // The sizes go to the lines they were measured at.
    EXPECT_EQ(Target.Widths, (std::vector<int>{64, 12, 13, 14, 15}));
}

TEST(CellStream, PositionsAreThirtyTwoBitsWide)
{
    // Row 70,000 lies beyond what 16 bits can hold.
    FakeCellStreamGrid Source(2, 70'002);
    Source.Texts[{1, 70'000}] = "far";
    const TBytes Bytes = SaveRect(Source, 1, 70'000, 1, 70'000);
    EXPECT_TRUE(DumpRecords(Bytes)[1].Has("Row=70000"));

    FakeCellStreamGrid Target(2, 70'002);
    // A hand-made whole-grid stream with a 1 x 1 header and one cell at row 70,000.
    LoadWhole(Target, THandStream().Header(1, 1, "64", "22", true).Cell(1, 70'000, "far").Bytes);
    EXPECT_EQ(Target.Text(1, 70'000), "far");
    // A 16-bit position would have put the text at row 70,000 - 65,536 = 4,464.
    EXPECT_EQ(Target.Text(1, 70'000 - 65'536), "");
}

TEST(CellStream, ASingleTrailingByteIsNotRead)
{
    FakeCellStreamGrid Source(2, 2);
    Source.Fill(2, 2);
    TBytes Bytes = SaveRect(Source, 0, 0, 1, 1);
    const std::size_t Size = Bytes.size();
    // One byte past the end of the saved records.
    Bytes.push_back(0x5A);

    FakeCellStreamGrid Target(2, 2);
    const auto Memory = MemoryOf(Bytes);
    // Loaded at a default TStoredCell. The rows match the source, so the cells land where they
    // were saved.
    TCellStream(Target).LoadAtPointFromBinStream(TStoredCell{}, *Memory);
    EXPECT_EQ(Target.Row(1), (Strings{"0:1", "1:1"}));
    // The load stops before the extra byte, so the stream is left at the saved size.
    EXPECT_EQ(Memory->GetPosition(), static_cast<std::int64_t>(Size));

    // Two bytes more are the start of a record cut short.
    Bytes.push_back(0x5A);
    FakeCellStreamGrid Other(2, 2);
    // With two extra bytes the load throws, and it writes no cell.
    EXPECT_THROW(LoadAt(Other, 0, 0, Bytes), ECellStreamError);
    EXPECT_TRUE(Other.Texts.empty());
}

TEST(CellStream, TheWholeGridLoadCountsTheNodesAnew)
{
    FakeCellStreamGrid Source(2, 4);
    // Row 0 is fixed. The nodes sit at (0,1), (0,3) and (1,2).
    Source.Fixed.Y = 1;
    Source.Object(0, 1).SetCellType(ctNode);
    Source.Object(0, 3).SetCellType(ctNode);
    Source.Object(1, 2).SetCellType(ctNode);

    FakeCellStreamGrid Target(2, 4);
    Target.Fixed.Y = 1;
    LoadWhole(Target, SaveRect(Source, 0, 0, 1, 3));
    // The nodes are recounted once for the whole load. Only column 0, which holds the nodes at
    // (0,1) and (0,3), is repainted. The node at (1,2) adds no repaint for column 1.
    EXPECT_EQ(Target.NodeRecounts, 1);
    EXPECT_EQ(Target.RepaintedCols, (std::vector<int>{0}));
    EXPECT_EQ(Target.ObjectAt(0, 3)->GetCellType(), ctNode);

    // No node row: counted all the same, nothing to repaint. A paste does not count.
    FakeCellStreamGrid Plain(2, 4);
    // A grid without nodes is saved and then loaded into itself.
    LoadWhole(Plain, SaveRect(Plain, 0, 0, 1, 3));
    EXPECT_EQ(Plain.NodeRecounts, 1);
    EXPECT_TRUE(Plain.RepaintedCols.empty());
    // A paste leaves the count at 1, even when it brings nodes.
    LoadAt(Plain, 0, 0, SaveRect(Source, 0, 0, 1, 3));
    EXPECT_EQ(Plain.NodeRecounts, 1);
}

TEST(CellStream, RebuildsMergedBlocksFromTheirBasesCutToTheGrid)
{
    FakeCellStreamGrid Source(4, 3);
    Source.Fill(4, 3);
    // A block of 3 x 2 from (1, 0), as the base grid's records mark it.
    for (int C = 1; C <= 3; ++C)
        for (int R = 0; R <= 1; ++R) {
            TCellProperties& P = Source.Record(C, R);
            const bool Base = C == 1 && R == 0;
            P.SetIsBaseCell(Base);
            // The base (1,0) holds spans of 2 and 1, which count the extra columns and rows. Each
            // covered cell holds its offset from the base; for example, (3,1) holds 2 and 1.
            P.SetCellSpanX(Base ? 2 : C - 1);
            P.SetCellSpanY(Base ? 1 : R);
        }
    const TBytes Bytes = SaveRect(Source, 0, 0, 3, 2);

    FakeCellStreamGrid Whole(4, 3);
    LoadAt(Whole, 0, 0, Bytes);
    // The numbers read as column, row, columns and rows: a 3 x 2 block at (1,0).
    EXPECT_EQ(Whole.Merges, (std::vector<FakeCellStreamGrid::TMerge>{{1, 0, 3, 2}}));

    FakeCellStreamGrid Cut(3, 3);
    LoadAt(Cut, 0, 1, Bytes);
    // At (0,1) in a 3 x 3 grid the block starts at (1,1) and would reach column 3. It is cut to 2
    // columns, giving {1,1,2,2}.
    EXPECT_EQ(Cut.Merges, (std::vector<FakeCellStreamGrid::TMerge>{{1, 1, 2, 2}}));

    // Spans as large as a stream may state are cut to the grid too.
    FakeCellStreamGrid Wide(3, 3);
    TBytes Huge = THandStream().Header(1, 1, "64", "22").Cell(1, 1, "wide", true).Bytes;
    TStreamRecordWriter W(Huge);
    W.Begin("TGridCellPropIO");
    W.Bool("CellProperties.IsBaseCell", true);
    // The largest int span from (1,1) is cut at the grid's third column, so the block is 2 columns
    // wide. Span 0 down leaves it 1 row high.
    W.Int("CellProperties.CellSpanX", 2147483647);
    W.Int("CellProperties.CellSpanY", 0);
    W.End();
    LoadAt(Wide, 1, 1, Huge);
    EXPECT_EQ(Wide.Merges, (std::vector<FakeCellStreamGrid::TMerge>{{1, 1, 2, 1}}));

    // Placed so that the base falls before the grid: its covered cells are skipped whole.
    FakeCellStreamGrid Shifted(4, 3);
    // At (-2,0) the base lands at column -1, so no merge is made. Row 0's (2,0) and (3,0), which
    // the block covers, are skipped even though they would land at 0 and 1.
    LoadAt(Shifted, -2, 0, Bytes);
    EXPECT_TRUE(Shifted.Merges.empty());
    EXPECT_EQ(Shifted.Row(0), (Strings{"", "", "", ""}));
    EXPECT_EQ(Shifted.Row(2), (Strings{"2:2", "3:2", "", ""}));
    EXPECT_EQ(Shifted.RecordAt(0, 0), nullptr);
}

TEST(CellStream, CellObjectGoesAsZeroAndNeitherItNorAControlComesBack)
{
    FakeCellStreamGrid Source(1, 1);
    // The record's CellObject is written as 0, whatever value it holds.
    Source.Record(0, 0).SetCellObject(1234);
    const TBytes Bytes = SaveRect(Source, 0, 0, 0, 0);
    // Records[2] is the property record, coming after the header and the cell record.
    EXPECT_TRUE(DumpRecords(Bytes)[2].Has("CellProperties.CellObject=0"));

    FakeCellStreamGrid Target(1, 1);
    Target.Record(0, 0).SetCellObject(99);
    LoadAt(Target, 0, 0, Bytes);
    // The load keeps the target's own CellObject, 99, rather than the stream's 0.
    EXPECT_EQ(Target.RecordAt(0, 0)->GetCellObject(), 99);

    FakeCellStreamGrid Named(1, 1);
    TBytes WithControl = THandStream().Header(1, 1, "64", "22").Cell(0, 0, "x", true).Bytes;
    TStreamRecordWriter W(WithControl);
    W.Begin("TGridCellPropIO");
    W.Bool("CellProperties.IsBaseCell", true);
    // A control named in the stream does not come back: the loaded record has no control.
    W.String("CellProperties.Control", "Edit1");
    W.Bool("HasGraphic", false);
    W.End();
    LoadAt(Named, 0, 0, WithControl);
    EXPECT_EQ(Named.RecordAt(0, 0)->GetControl(), nullptr);
}

TEST(CellStream, TellsItsNoticesAndProgress)
{
    FakeCellStreamGrid Source(2, 5);
    // Rows 1 to 3 of a 2 x 5 grid are saved, and the bytes are thrown away.
    SaveRect(Source, 0, 1, 1, 3);
    // One start notice with the first row, one notice for each row with its number, and a done
    // notice with -1.
    EXPECT_EQ(Source.Notices, (std::vector<std::pair<TGridExportState, int>>{
                                  {esExportStart, 1}, {esExportNextRow, 1}, {esExportNextRow, 2},
                                  {esExportNextRow, 3}, {esExportDone, -1}}));
    // On saving, progress runs from 0 to 100 across the three rows.
    EXPECT_EQ(Source.Progress, (std::vector<short>{0, 50, 100}));

    FakeCellStreamGrid Target(2, 4);
    LoadAt(Target, 0, 1, SaveRect(Source, 0, 1, 1, 3));
    // Loading at row 1 of a 4-row grid gives 25, 50 and 75. These are the target rows 1, 2 and 3
    // as quarters of its 4 rows.
    EXPECT_EQ(Target.Progress, (std::vector<short>{25, 50, 75}));
}

// A stream of a 2 x 1 rectangle with one picture cell and a list cell, and ways to spoil it.
TBytes GoodStream()
{
    FakeCellStreamGrid Source(2, 1);
    Source.Fill(2, 1);
    auto Bitmap = std::make_unique<plat::TBitmap>();
    Bitmap->SetSize(2, 2);
    TCellGraphic& Picture = Source.Object(0, 0);
    // SetBitmap with no bitmap makes (0,0) a bitmap cell. Its own 2 x 2 bitmap is then owned and
    // marked as created, so a TGridBMPIO record is written with the IHDR text that a case below
    // spoils.
    Picture.SetBitmap(nullptr, false, haLeft, vaTop);
    Picture.CellBitmap().Own(std::move(Bitmap));
    Picture.SetCellCreated(true);
    TCellGraphic& Images = Source.Object(1, 0);
    // SetMultiImage makes (1,0) an image-index cell. Its list is reached through CellBitmap and is
    // given index 3.
    Images.SetMultiImage(1, 0, 0, haLeft, vaTop, nullptr);
    Images.CellBitmap().As<TIntList>()->Add(3);
    Images.SetCellCreated(true);
    return SaveRect(Source, 0, 0, 1, 0);
}

// A name is spelled out once and then named by its entry, until the table is full; a stream
// that spells out every name reads the same.
TEST(CellStream, SpellsANameOnceUntilTheNameTableIsFull)
{
    FakeCellStreamGrid Source(2, 2);
    Source.Texts[{0, 0}] = "a";
    Source.Texts[{1, 1}] = "b";
    const TBytes Saved = SaveRect(Source, 0, 0, 1, 1);
    // The bytes are viewed as text so that the class name can be searched for.
    const std::string Text(Saved.begin(), Saved.end());
    // TGridCellIO is written for four cells, yet it is spelled out only once.
    EXPECT_EQ(Text.find("TGridCellIO"), Text.rfind("TGridCellIO"));

    TBytes Spelled;
    const auto Put = [&](std::initializer_list<std::uint8_t> Bytes) { Spelled.insert(Spelled.end(), Bytes); };
    const auto Bytes = [&](std::string_view Text) { Spelled.insert(Spelled.end(), Text.begin(), Text.end()); };
    // A name is written as a length byte followed by its characters.
    const auto Name = [&](std::string_view Text) {
        Spelled.push_back(static_cast<std::uint8_t>(Text.size()));
        Bytes(Text);
    };
    // Every record starts with the signature and then its class name.
    const auto Begin = [&](std::string_view Class) {
        Bytes(CellStreamSignature);
        Name(Class);
    };
    // Integers zigzag-encoded: 2 is 4.
    Begin("TGridPropIO");
    // Type byte 1 followed by the value.
    Name("ColCount"), Put({1, 4}), Name("RowCount"), Put({1, 4});
    // Type byte 6, then the length 5, then the five characters of "64,64".
    Name("ColWidths"), Put({6, 5}), Bytes("64,64");
    Name("RowHeights"), Put({6, 5}), Bytes("22,22");
    // A zero byte ends the record's properties.
    Put({0});
    for (std::uint8_t Row = 0; Row < 2; ++Row) {
        for (std::uint8_t Col = 0; Col < 2; ++Col) {
            Begin("TGridCellIO");
            // Positions are doubled by the zigzag encoding, so column 1 is written as 2.
            Name("Col"), Put({1, static_cast<std::uint8_t>(2 * Col)}), Name("Row"), Put({1, static_cast<std::uint8_t>(2 * Row)});
            // The text "z" with length 1, followed by the 0 that ends the record.
            Name("Cell"), Put({6, 1, 'z', 0});
        }
    }
    FakeCellStreamGrid Target(4, 4);
    // A stream that spells every name in full loads the same as one that names them from the
    // table.
    LoadAt(Target, 0, 0, Spelled);
    EXPECT_EQ(Target.Text(1, 1), "z");

    TBytes Names;
    TStreamRecordWriter W(Names);
    W.Begin("T");
    std::vector<std::string> Idents;
    // One more ident than MaxStreamNames, so at least the last one finds the table full.
    for (std::size_t I = 0; I <= MaxStreamNames; ++I)
        Idents.push_back("v" + std::to_string(I));
    for (const std::string& Ident : Idents)
        W.Ident("P", Ident);
    // The last ident and the first ident are written once more, and both must read back the same
    // as before.
    W.Ident("P", Idents.back());
    W.Ident("P", Idents.front());
    W.End();
    const std::string Written(Names.begin(), Names.end());
    const std::string Last = Idents.back();
    EXPECT_NE(Written.find(Last), Written.rfind(Last)) << "a name past the full table is spelled out each time";
    TStreamRecordReader R(Names);
    EXPECT_EQ(R.BeginRecord(), "T");
    std::string_view Property;
    TStreamValueType Type{};
    // The reader must give every ident in the order written, including the two repeats.
    Idents.push_back(Idents.back());
    Idents.push_back(Idents.front());
    for (const std::string& Ident : Idents) {
        ASSERT_TRUE(R.NextProperty(Property, Type));
        EXPECT_EQ(Property, "P");
        EXPECT_EQ(R.Ident(Type), Ident);
    }
    // No property follows the last one.
    EXPECT_FALSE(R.NextProperty(Property, Type));
}

TEST(CellStream, RefusesABadStreamWholeAndLeavesGridAndStreamAsTheyWere)
{
    const TBytes Good = GoodStream();
    // From must occur in Good. Its first occurrence is replaced by To.
    const auto Spoilt = [&](const std::string& From, const std::string& To) {
        const std::string Text(Good.begin(), Good.end());
        const std::size_t At = Text.find(From);
        EXPECT_NE(At, std::string::npos) << From;
        std::string Out = Text;
        Out.replace(At, From.size(), To);
        return TBytes(Out.begin(), Out.end());
    };
    // A balloon's lines said to belong to an interfaced cell.
    const auto LinesOnAnInterfacedCell = [] {
        FakeCellStreamGrid Source(1, 1);
        TCellGraphic& Balloon = Source.Object(0, 0);
        Balloon.SetCellType(ctBalloon);
        auto Lines = std::make_unique<plat::TStringList>();
        Lines->Add("title");
        Balloon.CellBitmap().Own(std::move(Lines));
        const TBytes Saved = SaveRect(Source, 0, 0, 0, 0);
        std::string Text(Saved.begin(), Saved.end());
        // Length 9 and "ctBalloon" become length 11 and "ctInterface", so the length prefix stays
        // right.
        const std::string From = "\x09" "ctBalloon";
        const std::size_t At = Text.find(From);
        EXPECT_NE(At, std::string::npos);
        Text.replace(At, From.size(), "\x0b" "ctInterface");
        return TBytes(Text.begin(), Text.end());
    };
    // Keeps only the first Keep bytes of Good.
    const auto Cut = [&](std::size_t Keep) { return TBytes(Good.begin(), Good.begin() + static_cast<std::ptrdiff_t>(Keep)); };
    struct TCase {
        const char* Name;
        TBytes Bytes;
    };
    // Each case breaks one rule. Most start from Good or from a hand-made stream, so that only
    // that one rule fails.
    const TCase Cases[] = {
        {"empty", {}},
        {"cut short", Cut(Good.size() - 3)},
        {"another signature", Spoilt("SKC1", "SKC2")},
        {"an unknown class", Spoilt("TGridBMPIO", "TGridXYZIO")},
        {"an unknown property", Spoilt("HasProp", "HasPrep")},
        {"properties out of order", Spoilt("ColCount", "RowCount")},
        {"a value of another type", Spoilt(std::string("ColCount\x01", 9), std::string("ColCount\x05", 9))},
        {"an unknown value name", Spoilt("ctBitmap", "ctBitmaq")},
        {"too few widths", THandStream().Header(2, 1, "64", "22").Cell(0, 0, "a").Bytes},
        {"a width that is no number", THandStream().Header(2, 1, "64,x", "22").Cell(0, 0, "a").Bytes},
        {"too many heights", THandStream().Header(1, 1, "64", "22,22").Cell(0, 0, "a").Bytes},
        {"too many columns", THandStream().Header(20'000, 1, "", "22").Bytes},
        {"a cell outside the rectangle", THandStream().Header(1, 1, "64", "22").Cell(0, 0, "a").Cell(0, 1, "b").Bytes},
        {"fewer cells than the header announces",
         THandStream().Header(2, 2, "64,64", "22,22", true).Cell(0, 0, "a").Cell(1, 0, "b").Bytes},
        {"a header without its cell", THandStream().Header(1, 1, "64", "22").Bytes},
        {"a negative position", THandStream().Header(1, 1, "64", "22").Cell(-1, 0, "a").Bytes},
        {"a damaged picture", Spoilt("IHDR", "IHDQ")},
        {"an image index that is no number", Spoilt("Strings.Strings\x0a\x01\x01" "3", "Strings.Strings\x0a\x01\x01" "x")},
        {"a text longer than the stream", Spoilt("Cell\x06\x03", "Cell\x06\xff\xff\xff\xff\x07")},
        {"an integer encoded too long", Spoilt(std::string("Col\x01\x00", 5), std::string("Col\x01\x80\x80\x80\x80\x80\x00", 10))},
        {"a name the table does not hold", TBytes{'S', 'K', 'C', '1', 0x85}},
        {"lines on an interfaced cell", LinesOnAnInterfacedCell()},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        FakeCellStreamGrid Target(3, 3);
        Target.Texts[{0, 0}] = "before";
        const auto Memory = MemoryOf(Case.Bytes);
        // The whole-grid load is used, so the check below also shows that a refused stream does
        // not clear the grid.
        EXPECT_THROW(TCellStream(Target).LoadFromBinStream(*Memory), ECellStreamError);
        // On refusal the stream is back at its start.
        EXPECT_EQ(Memory->GetPosition(), 0);
        EXPECT_EQ(Target.Texts.size(), 1u);
        EXPECT_EQ(Target.Text(0, 0), "before");
        EXPECT_EQ(Target.Clears, 0);
        EXPECT_EQ(Target.Cols, 3);
        // No cell object was made.
        EXPECT_TRUE(Target.Objects.empty());
    }
    // The stream spoilt above loads when whole.
    FakeCellStreamGrid Target(3, 3);
    LoadAt(Target, 0, 0, Good);
    // Cell (1,0) comes back as an image-index cell.
    EXPECT_EQ(Target.ObjectAt(1, 0)->GetCellType(), ctImages);
}

// Stored files and other programs' clipboards hold streams as written: a faster writer must
// write the very same bytes. Each case is a small grid and its whole stream in hex.
std::string HexOf(const TBytes& Bytes)
{
    // Two lowercase hex digits for each byte, high nibble first, so 0x5A gives "5a".
    static constexpr char Digits[] = "0123456789abcdef";
    std::string Hex;
    for (const std::uint8_t Byte : Bytes) {
        Hex += Digits[Byte >> 4];
        Hex += Digits[Byte & 0x0F];
    }
    return Hex;
}

TEST(CellStream, WritesTheSameBytesAsEver)
{
    struct TCase {
        const char* Name;
        int Cols;
        int Rows;
        // The cases use lambdas that capture nothing, so they convert to this plain function
        // pointer.
        void (*Fill)(FakeCellStreamGrid&);
        plat::TRect Rect;
        const char* Hex;
    };
    const TCase Cases[] = {
        {"plain texts, an empty one, UTF-8 and a long one", 2, 2,
         [](FakeCellStreamGrid& Grid) {
             Grid.Texts[{0, 0}] = "a";
             // A text in UTF-8 bytes.
             Grid.Texts[{1, 0}] = "Gr\xc3\xbc\xc3\x9f" "e";
             // A text much longer than the others.
             Grid.Texts[{0, 1}] = std::string(200, 'x');
             Grid.Widths[1] = 300;
         },
         plat::Rect(0, 0, 1, 1),
         "534b43310b544772696450726f70494f08436f6c436f756e74010408526f77436f756e74010409436f6c576964746873"
         "060636342c3330300a526f7748656967687473060532322c32320846756c6c477269640402494402ce4900534b43310b"
         "544772696443656c6c494f03436f6c010003526f7701000443656c6c06016100534b4331878801028901008a06074772"
         "c3bcc39f6500534b4331878801008901028a06c801787878787878787878787878787878787878787878787878787878"
         "787878787878787878787878787878787878787878787878787878787878787878787878787878787878787878787878"
         "787878787878787878787878787878787878787878787878787878787878787878787878787878787878787878787878"
         "787878787878787878787878787878787878787878787878787878787878787878787878787878787878787878787878"
         "787878787878787878787878787878787878787878787878787878787800534b43318788010289010200"},
        {"far positions, a look and a check box", 3, 300,
         [](FakeCellStreamGrid& Grid) {
             Grid.Texts[{2, 298}] = "far";
             TCellProperties& Look = Grid.Record(1, 299);
             Look.SetFontName("Arial");
             Look.SetFontStyle(plat::TFontStyles{plat::fsBold, plat::fsItalic});
             Look.SetAlignment(plat::taCenter);
             Look.SetCellSpanX(2);
             TCellGraphic& Box = Grid.Object(1, 299);
             // A check box aligned right and centred. Together with the font and span set above,
             // it fills both the property record and the graphic record.
             Box.SetCheckBox(true, false, false, haRight, vaCenter);
             // A negative double value.
             Box.SetCellValue(-2.5);
             Box.SetCellText("box");
         },
         plat::Rect(1, 298, 2, 299),
         "534b43310b544772696450726f70494f08436f6c436f756e74010408526f77436f756e74010409436f6c576964746873"
         "060536342c36340a526f7748656967687473060532322c323202494402ce4900534b43310b544772696443656c6c494f"
         "03436f6c010203526f7701d40400534b4331868701048801d4040443656c6c060366617200534b4331868701028801d6"
         "040748617350726f700400534b43310f544772696443656c6c50726f70494f1943656c6c50726f706572746965732e49"
         "734261736543656c6c041843656c6c50726f706572746965732e43656c6c5370616e5801041843656c6c50726f706572"
         "746965732e43656c6c5370616e5901011843656c6c50726f706572746965732e416c69676e6d656e740708746143656e"
         "7465721a43656c6c50726f706572746965732e426f72646572436f6c6f7201001a43656c6c50726f706572746965732e"
         "426f72646572576964746801001943656c6c50726f706572746965732e4272757368436f6c6f7201feffffff031b4365"
         "6c6c50726f706572746965732e4272757368436f6c6f72546f01feffffff031943656c6c50726f706572746965732e42"
         "727573685374796c6507076273536f6c69641943656c6c50726f706572746965732e43656c6c4f626a65637401001843"
         "656c6c50726f706572746965732e466f6e74436f6c6f7201feffffff031743656c6c50726f706572746965732e466f6e"
         "744e616d650605417269616c1743656c6c50726f706572746965732e466f6e7453697a6501001843656c6c50726f7065"
         "72746965732e466f6e745374796c650802066673426f6c640866734974616c69631543656c6c50726f70657274696573"
         "2e456469746f72070865644e6f726d616c2043656c6c50726f706572746965732e4772616469656e7444697265637469"
         "6f6e07104772616469656e74566572746963616c1943656c6c50726f706572746965732e56416c69676e6d656e740706"
         "767461546f701743656c6c50726f706572746965732e576f726457726170041843656c6c50726f706572746965732e4e"
         "6f64654c6576656c01000a486173477261706869630400534b43310e544772696447726170686963494f1443656c6c47"
         "7261706869632e43656c6c54797065070a6374436865636b426f781643656c6c477261706869632e43656c6c56416c69"
         "676e0708766143656e7465721643656c6c477261706869632e43656c6c48416c69676e0707686152696768741543656c"
         "6c477261706869632e43656c6c496e64657801001743656c6c477261706869632e43656c6c426f6f6c65616e041d4365"
         "6c6c477261706869632e43656c6c436865636b426f785374617465070b6362556e636865636b65641543656c6c477261"
         "706869632e43656c6c416e676c6501001543656c6c477261706869632e43656c6c56616c75650500000000000004c017"
         "43656c6c477261706869632e43656c6c45727246726f6d01001643656c6c477261706869632e43656c6c4572724c656e"
         "01001443656c6c477261706869632e43656c6c546578740603626f7800534b4331868701048801d60400"},
        {"radio items", 1, 1,
         [](FakeCellStreamGrid& Grid) {
             TCellGraphic& Radio = Grid.Object(0, 0);
             Radio.SetCellType(ctRadio);
             Radio.SetCellCreated(true);
             auto Items = std::make_unique<plat::TStringList>();
             Items->Add("one");
             Items->Add("two");
             Radio.CellBitmap().Own(std::move(Items));
         },
         plat::Rect(0, 0, 0, 0),
         "534b43310b544772696450726f70494f08436f6c436f756e74010208526f77436f756e74010209436f6c576964746873"
         "060236340a526f7748656967687473060232320846756c6c477269640402494402ce4900534b43310b54477269644365"
         "6c6c494f03436f6c010003526f7701000748617350726f700400534b43310f544772696443656c6c50726f70494f1943"
         "656c6c50726f706572746965732e49734261736543656c6c041843656c6c50726f706572746965732e43656c6c537061"
         "6e5801011843656c6c50726f706572746965732e43656c6c5370616e5901011843656c6c50726f706572746965732e41"
         "6c69676e6d656e74070d74614c6566744a7573746966791a43656c6c50726f706572746965732e426f72646572436f6c"
         "6f7201001a43656c6c50726f706572746965732e426f72646572576964746801001943656c6c50726f70657274696573"
         "2e4272757368436f6c6f7201feffffff031b43656c6c50726f706572746965732e4272757368436f6c6f72546f01feff"
         "ffff031943656c6c50726f706572746965732e42727573685374796c6507076273536f6c69641943656c6c50726f7065"
         "72746965732e43656c6c4f626a65637401001843656c6c50726f706572746965732e466f6e74436f6c6f7201feffffff"
         "031743656c6c50726f706572746965732e466f6e7453697a6501001843656c6c50726f706572746965732e466f6e7453"
         "74796c6508001543656c6c50726f706572746965732e456469746f72070865644e6f726d616c2043656c6c50726f7065"
         "72746965732e4772616469656e74446972656374696f6e07104772616469656e74566572746963616c1943656c6c5072"
         "6f706572746965732e56416c69676e6d656e740706767461546f701743656c6c50726f706572746965732e576f726457"
         "726170041843656c6c50726f706572746965732e4e6f64654c6576656c01000a486173477261706869630400534b4331"
         "0e544772696447726170686963494f1443656c6c477261706869632e43656c6c5479706507076374526164696f164365"
         "6c6c477261706869632e43656c6c56416c69676e07057661546f701643656c6c477261706869632e43656c6c48416c69"
         "676e070668614c6566741543656c6c477261706869632e43656c6c496e64657801001743656c6c477261706869632e43"
         "656c6c43726561746564041d43656c6c477261706869632e43656c6c436865636b426f785374617465070b6362556e63"
         "6865636b65641543656c6c477261706869632e43656c6c416e676c6501001543656c6c477261706869632e43656c6c56"
         "616c75650500000000000000001743656c6c477261706869632e43656c6c45727246726f6d01001643656c6c47726170"
         "6869632e43656c6c4572724c656e010000534b4331095447726964534c494f0f537472696e67732e537472696e67730a"
         "02036f6e650374776f00"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        FakeCellStreamGrid Grid(Case.Cols, Case.Rows);
        Case.Fill(Grid);
        const plat::TRect& R = Case.Rect;
        // The whole stream must match the given hex byte for byte.
        EXPECT_EQ(HexOf(SaveRect(Grid, R.Left, R.Top, R.Right, R.Bottom)), Case.Hex);
    }
}

}  // namespace
}  // namespace skelda::grid::testing
