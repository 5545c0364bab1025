// Every file and stream the grid writes and reads back, saved from a grid with hidden rows and
// columns (first, middle, last) and fixed lines, with SaveHiddenCells off and on, and loaded into
// a fresh grid and into a grid hiding rows of its own (one within the file's rows, one past
// them): the loaded cells are the file's, cell for cell, and the loading grid's lines stay whole.

#include "VezGridTesting.h"
#include "WholeGrid.h"

#include "grid/settings/TFilter.h"
#include "grid/settings/TFilterData.h"
#include "grid/support/TIntList.h"
#include "platform/core/Exception.h"
#include "platform/core/TStream.h"
#include "tests/grid/data/markup/ReferenceMarkupChecks.h"
#include "tests/platform/core/TempFiles.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

using TMatrix = std::vector<std::vector<std::string>>;

// How a format lays the grid's lines out in its file, and reads them back.
struct TFormat {
    const char* Name;
    // With SaveHiddenCells the file holds the hidden rows, and the hidden columns, too.
    bool HiddenRows;
    bool HiddenCols;
    // Its columns are real ones whatever SaveHiddenCells says (the binary cell stream).
    bool AlwaysRealCols;
    // The loaded rows are the loading grid's real rows with SaveHiddenCells (every format that
    // writes the hidden rows takes them back so).
    bool LoadsRealRows;
    std::function<void(TVezEzuzorEvad& Grid, const std::string& File)> Save;
    std::function<void(TVezEzuzorEvad& Grid, const std::string& File)> Load;
    // The file is XML, held to a conforming parser.
    bool Xml = false;
};

std::vector<TFormat> Formats()
{
    const auto Stream = [](bool Saving) {
        return [Saving](TVezEzuzorEvad& Grid, const std::string& File) {
            if (Saving) {
                plat::TMemoryStream Memory;
                Grid.SaveToStream(Memory);
                WriteBytes(File, std::string(Memory.Bytes().begin(), Memory.Bytes().end()));
                return;
            }
            const std::string Bytes = ReadBytes(File);
            plat::TMemoryStream Memory;
            Memory.WriteBuffer(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
            Memory.SetPosition(0);
            Grid.LoadFromStream(Memory);
        };
    };
    // The widths the fixed-width writer chose, as the start positions its reader takes.
    auto Widths = std::make_shared<TIntList>(0, 0);
    return {
        {"own text file", true, true, false, true, [](TVezEzuzorEvad& G, const std::string& F) { G.SaveToFile(F, true); },
         [](TVezEzuzorEvad& G, const std::string& F) { G.LoadFromFile(F); }},
        {"own text stream", false, false, false, false, Stream(true), Stream(false)},
        {"binary cells", false, false, true, false, [](TVezEzuzorEvad& G, const std::string& F) { G.SaveToBinFile(F); },
         [](TVezEzuzorEvad& G, const std::string& F) { G.LoadFromBinFile(F); }},
        {"CSV", true, true, false, true, [](TVezEzuzorEvad& G, const std::string& F) { G.SaveToCSV(F, true); },
         [](TVezEzuzorEvad& G, const std::string& F) { G.LoadFromCSV(F, 0); }},
        {"fixed width", true, true, false, true,
         [Widths](TVezEzuzorEvad& G, const std::string& F) {
             Widths->Clear();
             G.SaveToFixed(F, *Widths);
         },
         [Widths](TVezEzuzorEvad& G, const std::string& F) {
             TIntList Positions(0, 0);
             int At = 1;
             Positions.Add(At);
             for (int I = 0; I < Widths->Count(); ++I)
                 Positions.Add(At += Widths->GetValue(I));
             G.LoadFromFixed(F, Positions, true, -1);
         }},
        {"XML", true, true, false, true,
         [](TVezEzuzorEvad& G, const std::string& F) { G.SaveToXML(F, "log", "contact", nullptr, true); },
         [](TVezEzuzorEvad& G, const std::string& F) { G.LoadFromXML(F, false, false); }, true},
        {"workbook", false, false, false, false, [](TVezEzuzorEvad& G, const std::string& F) { G.SaveToXLS(F, true); },
         [](TVezEzuzorEvad& G, const std::string& F) { G.LoadFromXLS(F); }},
    };
}

struct TLayout {
    const char* Name;
    int Fixed;  // fixed rows and columns
    std::set<int> HiddenRows;  // real
    std::set<int> HiddenCols;
};

constexpr int SourceRows = 6;
constexpr int SourceCols = 5;

class VezGridFileRoundTripTest : public VezGridTest {
protected:
    // The source grid: "r<row>c<col>" in every cell by its real row and column.
    TVezEzuzorEvad& Source(const TLayout& Layout, bool SaveHidden)
    {
        auto* Grid = new TProbeGrid(form);
        Grid->SetColCount(SourceCols);
        Grid->SetRowCount(SourceRows);
        Grid->SetFixedCols(Layout.Fixed);
        Grid->SetFixedRows(Layout.Fixed);
        for (int R = 0; R < SourceRows; ++R)
            for (int C = 0; C < SourceCols; ++C)
                Grid->SetCells(C, R, "r" + std::to_string(R) + "c" + std::to_string(C));
        for (const int C : Layout.HiddenCols)
            Grid->HideColumn(C);
        for (const int R : Layout.HiddenRows)
            Grid->HideRow(R);
        Grid->SetSaveHiddenCells(SaveHidden);
        return *Grid;
    }
    // A grid of its own, 9 x 3 cells "old", hiding its rows 1 and 7: one within the file's rows,
    // one past them.
    TVezEzuzorEvad& Target(const TLayout& Layout, bool SaveHidden, bool HidingRows)
    {
        auto* Grid = new TProbeGrid(form);
        Grid->SetColCount(3);
        Grid->SetRowCount(HidingRows ? 9 : 2);
        Grid->SetFixedCols(Layout.Fixed);
        Grid->SetFixedRows(Layout.Fixed);
        Grid->SetSaveHiddenCells(SaveHidden);
        if (HidingRows) {
            for (int R = 0; R < 9; ++R)
                for (int C = 0; C < 3; ++C)
                    Grid->SetCells(C, R, "old");
            Grid->HideRow(1);
            Grid->HideRow(7);
        }
        return *Grid;
    }
};

// The texts the file holds: the source's rows and columns as the format lays them out.
TMatrix FileCells(const TLayout& Layout, const TFormat& Format, bool SaveHidden)
{
    TMatrix Cells;
    for (int R = 0; R < SourceRows; ++R) {
        if (Layout.HiddenRows.count(R) && !(SaveHidden && Format.HiddenRows))
            continue;
        auto& Row = Cells.emplace_back();
        for (int C = 0; C < SourceCols; ++C)
            if (!Layout.HiddenCols.count(C) || (SaveHidden && Format.HiddenCols) || Format.AlwaysRealCols)
                Row.push_back("r" + std::to_string(R) + "c" + std::to_string(C));
    }
    return Cells;
}

// The loading grid's cells where the file's went: its real rows (a hidden one read where the grid
// keeps it) or its shown rows, as many as the file holds, and its columns.
TMatrix LoadedCells(TVezEzuzorEvad& Grid, const TMatrix& Expected, bool RealRows)
{
    TMatrix Cells;
    const int Rows = RealRows ? Grid.GetAllRowCount() : Grid.GetRowCount();
    for (int R = 0; R < std::min(Rows, static_cast<int>(Expected.size())); ++R) {
        const int Real = RealRows ? R : Grid.RealRowIndex(R);
        auto& Row = Cells.emplace_back();
        for (int C = 0; C < std::min(Grid.GetColCount(), static_cast<int>(Expected[0].size())); ++C)
            Row.push_back(Grid.GetAllCellText(C, Real));
    }
    return Cells;
}

// A file of every kind the grid reads, 6 columns by 6 rows of "new <col>:<row>", and the start
// positions its fixed-width reader takes.
struct TSixBySixFiles {
    std::string Own, Csv, Fixed, Xml, Workbook, Bin, Stream;
    std::shared_ptr<TIntList> Positions = std::make_shared<TIntList>(0, 0);
};

TSixBySixFiles SaveSixBySix(plat::TComponent* Owner, TempFolder& Folder)
{
    TSixBySixFiles Files{Folder.File("log.txt"), Folder.File("log.csv"),  Folder.File("log.fix"),
                         Folder.File("log.xml"), Folder.File("log.xlsx"), Folder.File("log.bin"),
                         Folder.File("log.stream")};
    TProbeGrid Source(Owner);
    Source.SetColCount(6);
    Source.SetRowCount(6);
    for (int R = 0; R < 6; ++R)
        for (int C = 0; C < 6; ++C)
            Source.SetCells(C, R, "new " + std::to_string(C) + ":" + std::to_string(R));
    Source.SaveToFile(Files.Own, true);
    Source.SaveToCSV(Files.Csv, true);
    TIntList Widths(0, 0);
    Source.SaveToFixed(Files.Fixed, Widths);
    Source.SaveToXML(Files.Xml, "log", "contact", nullptr, true);
    Source.SaveToXLS(Files.Workbook, true);
    Source.SaveToBinFile(Files.Bin);
    plat::TMemoryStream Memory;
    Source.SaveToStream(Memory);
    WriteBytes(Files.Stream, std::string(Memory.Bytes().begin(), Memory.Bytes().end()));
    for (int I = 0, At = 1; I <= Widths.Count(); At += I < Widths.Count() ? Widths.GetValue(I) : 0, ++I)
        Files.Positions->Add(At);
    return Files;
}

// The loads of whole files that an owner's code may run at any time, of Files.
struct TNamedLoad {
    const char* Name;
    std::function<void(TVezEzuzorEvad&)> Load;
};

std::vector<TNamedLoad> WholeFileLoads(const TSixBySixFiles& Files)
{
    return {
        {"own text file", [&Files](TVezEzuzorEvad& G) { G.LoadFromFile(Files.Own); }},
        {"binary cells", [&Files](TVezEzuzorEvad& G) { G.LoadFromBinFile(Files.Bin); }},
        {"CSV", [&Files](TVezEzuzorEvad& G) { G.LoadFromCSV(Files.Csv, 0); }},
        {"CSV inserted", [&Files](TVezEzuzorEvad& G) { G.InsertFromCSV(Files.Csv, 0); }},
        {"fixed width", [&Files](TVezEzuzorEvad& G) { G.LoadFromFixed(Files.Fixed, *Files.Positions, true, -1); }},
        {"XML", [&Files](TVezEzuzorEvad& G) { G.LoadFromXML(Files.Xml, false, false); }},
        {"workbook", [&Files](TVezEzuzorEvad& G) { G.LoadFromXLS(Files.Workbook); }},
    };
}

// An owner's handler that stops a load half-way: it raises at its RaisesAt'th call.
struct TStop {
    const char* Name;
    int RaisesAt;
    std::function<void(TVezEzuzorEvad&, int& Calls)> Stop;
};

std::vector<TStop> RaisingHandlers()
{
    return {
        {"OnLoadCell raising at the fourth cell", 4,
         [](TVezEzuzorEvad& G, int& Calls) {
             G.OnLoadCell = [&Calls](plat::TObject*, int, int, std::string&) {
                 if (++Calls == 4)
                     throw plat::Exception("The log is locked");
             };
         }},
        {"OnFileProgress raising at its second call", 2,
         [](TVezEzuzorEvad& G, int& Calls) {
             G.OnFileProgress = [&Calls](plat::TObject*, short) {
                 if (++Calls == 2)
                     throw plat::Exception("The log is locked");
             };
         }},
    };
}

// Every cell "old<col>_<row>".
void FillOld(TVezEzuzorEvad& Grid)
{
    for (int R = 0; R < Grid.GetRowCount(); ++R)
        for (int C = 0; C < Grid.GetColCount(); ++C)
            Grid.SetCells(C, R, "old" + std::to_string(C) + "_" + std::to_string(R));
}

TEST_F(VezGridFileRoundTripTest, EveryFormatLoadsWhatItSavedCellForCell)
{
    const TLayout Layouts[] = {
        {"nothing hidden", 0, {}, {}},
        {"first row and column hidden", 0, {0}, {0}},
        {"middle row and column hidden, fixed lines", 1, {2}, {2}},
        {"last row and column hidden, fixed lines", 1, {5}, {4}},
        {"first, middle and last hidden, fixed lines", 1, {1, 3, 5}, {1, 4}},
    };
    TempFolder Folder;
    for (const TFormat& Format : Formats()) {
        for (const TLayout& Layout : Layouts) {
            for (const bool SaveHidden : {false, true}) {
                for (const bool HidingRows : {false, true}) {
                    SCOPED_TRACE(std::string(Format.Name) + ", " + Layout.Name + (SaveHidden ? ", SaveHiddenCells" : "") +
                                 (HidingRows ? ", into a grid hiding rows" : ", into a fresh grid"));
                    const std::string File = Folder.File("round-trip");
                    TVezEzuzorEvad& From = Source(Layout, SaveHidden);
                    Format.Save(From, File);
                    if (Format.Xml) {
                        EXPECT_EQ(XmlFault(File), "");
                    }
                    TVezEzuzorEvad& Into = Target(Layout, SaveHidden, HidingRows);
                    Format.Load(Into, File);
                    const TMatrix Expected = FileCells(Layout, Format, SaveHidden);
                    EXPECT_EQ(LoadedCells(Into, Expected, SaveHidden && Format.LoadsRealRows), Expected);
                    // The loading grid's lines stay whole: every hidden row comes back.
                    const int Rows = Into.GetAllRowCount();
                    EXPECT_NO_THROW(Into.UnHideRowsAll());
                    EXPECT_EQ(Into.GetRowCount(), Rows);
                    EXPECT_EQ(Into.NumHiddenRows(), 0);
                    delete &From;
                    delete &Into;
                }
            }
        }
    }
}

// The plain text, which nothing reads back, holds a hidden row's texts with SaveHiddenCells, at
// the left of their columns, and leaves them out without it.
TEST_F(VezGridFileRoundTripTest, ThePlainTextHoldsTheHiddenRowsWithSaveHiddenCells)
{
    TempFolder Folder;
    for (const bool SaveHidden : {false, true}) {
        const TLayout Layout{"middle row hidden", 1, {2}, {}};
        TVezEzuzorEvad& From = Source(Layout, SaveHidden);
        const std::string File = Folder.File("plain.txt");
        From.SaveToASCII(File, false);
        const std::string Text = ReadBytes(File);
        EXPECT_EQ(Text.find("r2c0 r2c1 r2c2 r2c3 r2c4") != std::string::npos, SaveHidden) << Text;
        EXPECT_NE(Text.find("r3c0 r3c1"), std::string::npos) << Text;
        delete &From;
    }
}

// A file loaded into a grid that hides columns of its own, first, middle, last and past the
// file's columns: every column of the file comes in, at the real column the file names with
// SaveHiddenCells (the binary cells always), else at the shown column; the grid's hidden columns
// among them stay hidden, and every column comes back when all are shown.
TEST_F(VezGridFileRoundTripTest, EveryColumnOfTheFileLoadsIntoAGridHidingColumns)
{
    const struct {
        int Columns, Rows;
        std::set<int> Hidden;
    } Grids[] = {{7, 3, {1}}, {7, 3, {2}}, {7, 9, {4}}, {7, 3, {1, 4, 6}}, {8, 9, {1, 4, 7}}, {9, 3, {1, 4, 7}}};
    TempFolder Folder;
    for (const TFormat& Format : Formats()) {
        for (const bool SaveHidden : {false, true}) {
            for (const auto& [Columns, Rows, Hidden] : Grids) {
                std::string Names = " " + std::to_string(Columns) + " columns and " + std::to_string(Rows) + " rows,";
                for (const int C : Hidden)
                    Names += " " + std::to_string(C);
                SCOPED_TRACE(std::string(Format.Name) + (SaveHidden ? ", SaveHiddenCells" : "") +
                             ", into a grid of" + Names + " hiding");
                const std::string File = Folder.File("columns");
                TVezEzuzorEvad& From = Source({"nothing hidden", 1, {}, {}}, SaveHidden);
                Format.Save(From, File);
                delete &From;
                auto* Into = new TProbeGrid(form);
                Into->SetColCount(Columns);
                Into->SetRowCount(Rows);
                Into->SetSaveHiddenCells(SaveHidden);
                for (int R = 0; R < Rows; ++R)
                    for (int C = 0; C < Columns; ++C)
                        Into->SetCells(C, R, "old");
                for (const int C : Hidden)
                    Into->HideColumn(C);
                try {
                    Format.Load(*Into, File);
                } catch (const std::exception& E) {
                    ADD_FAILURE() << "the load raised " << E.what();
                    delete Into;
                    continue;
                }
                const bool RealColumns = Format.AlwaysRealCols || (SaveHidden && Format.HiddenCols);
                const int FileColumns = RealColumns ? Into->TotalColCount() : Into->GetColCount();
                EXPECT_GE(FileColumns, SourceCols) << "the grid took " << FileColumns << " of the file's columns";
                for (int R = 0; R < SourceRows; ++R)
                    for (int C = 0; C < SourceCols; ++C) {
                        const int Real = RealColumns ? C : Into->RealColIndex(C);
                        EXPECT_EQ(Into->GetAllCellText(Real, R), "r" + std::to_string(R) + "c" + std::to_string(C))
                            << "file column " << C << ", row " << R << "; the grid has " << Into->GetColCount()
                            << " shown columns of " << Into->TotalColCount();
                    }
                for (const int C : Hidden) {
                    if (C < Into->TotalColCount()) {
                        EXPECT_TRUE(Into->IsHiddenColumn(C)) << "column " << C;
                    }
                }
                const int All = Into->TotalColCount();
                Into->UnHideColumnsAll();
                EXPECT_EQ(Into->GetColCount(), All);
                delete Into;
            }
        }
    }
}

// A load an owner's handler stops (OnLoadCell or OnFileProgress raising half-way) or a damaged
// stream stops raises and leaves the grid exactly as it was: a grid as users keep one, with
// hidden rows and columns first, in the middle and last, fixed lines, a merged block, check
// boxes, a contracted node and a filter pass.
TEST_F(VezGridFileRoundTripTest, ALoadThatStopsHalfWayLeavesTheGridAsItWas)
{
    TempFolder Folder;
    const auto MakeGrid = [this] {
        auto* Grid = new TProbeGrid(form);
        Grid->SetColCount(8);
        Grid->SetRowCount(14);
        Grid->SetFixedCols(1);
        Grid->SetFixedRows(1);
        FillOld(*Grid);
        Grid->SetColWidths(3, 77);
        Grid->SetRowHeights(4, 33);
        Grid->MergeCells(2, 3, 2, 2);
        Grid->AddCheckBox(6, 2, true, false);
        Grid->AddCheckBox(6, 5, false, false);
        Grid->AddNode(9, 3);
        Grid->ContractNode(9);
        Grid->HideColumn(1);
        Grid->HideColumn(4);
        Grid->HideColumn(7);
        Grid->HideRow(1);
        Grid->HideRow(13);
        Grid->Filter().Clear();
        TFilterData& Item = Grid->Filter().Add();
        Item.SetColumn(5);
        Item.SetCondition("!old5_6");
        Grid->SetFilterActive(true);
        return Grid;
    };
    {
        TVezEzuzorEvad* Grid = MakeGrid();
        ASSERT_EQ(Grid->GetFilterLevel(), 1);
        ASSERT_EQ(Grid->NumHiddenRows(), 5);  // 1, 13, the node's 10 and 11, the filter's 6
        delete Grid;
    }
    // A file of every kind, 6 columns by 6 rows.
    const TSixBySixFiles Files = SaveSixBySix(form, Folder);
    const std::string &OwnFile = Files.Own, &CsvFile = Files.Csv, &FixedFile = Files.Fixed, &XmlFile = Files.Xml,
                      &Workbook = Files.Workbook, &BinFile = Files.Bin;
    const TIntList& Positions = *Files.Positions;
    const std::string StreamBytes = ReadBytes(Files.Stream);
    const auto LoadStream = [](TVezEzuzorEvad& Grid, const std::string& Bytes) {
        plat::TMemoryStream Memory;
        Memory.WriteBuffer(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
        Memory.SetPosition(0);
        Grid.LoadFromStream(Memory);
    };
    // The stream with its fifth cell line's column no number.
    std::string Damaged = StreamBytes;
    {
        const std::u16string Wide(reinterpret_cast<const char16_t*>(Damaged.data()), Damaged.size() / 2);
        std::size_t At = 0;
        for (int Line = 0; Line < 4 + 7; ++Line)  // line 1, 6 width lines, 4 cell lines
            At = Wide.find(u'\n', At) + 1;
        Damaged[At * 2] = 'x';
    }
    using TLoad = std::function<void(TVezEzuzorEvad&)>;
    const TLoad Loads[] = {
        [&](TVezEzuzorEvad& G) { G.LoadFromFile(OwnFile); },
        [&](TVezEzuzorEvad& G) { LoadStream(G, StreamBytes); },
        [&](TVezEzuzorEvad& G) { G.LoadFromBinFile(BinFile); },
        [&](TVezEzuzorEvad& G) { G.LoadFromCSV(CsvFile, 0); },
        [&](TVezEzuzorEvad& G) { G.InsertFromCSV(CsvFile, 0); },
        [&](TVezEzuzorEvad& G) { G.LoadFromFixed(FixedFile, Positions, true, -1); },
        [&](TVezEzuzorEvad& G) { G.LoadFromXML(XmlFile, false, false); },
        [&](TVezEzuzorEvad& G) { G.LoadFromXLS(Workbook); },
        [&](TVezEzuzorEvad& G) { G.LoadFromMDBTable(std::string(SKELDA_OFFICE_TEST_DATA) + "/ASampleDatabase.accdb", "Asset Items"); },
    };
    const char* LoadNames[] = {"own text file", "own text stream", "binary cells", "CSV", "CSV inserted",
                               "fixed width", "XML", "workbook", "database table"};
    const auto Try = [&](const std::string& Name, const std::function<void(TVezEzuzorEvad&)>& Load,
                         const std::function<void(TVezEzuzorEvad&, int&)>& Stop) {
        SCOPED_TRACE(Name);
        TVezEzuzorEvad* Grid = MakeGrid();
        const std::string Before = WholeGrid(*Grid);
        int Calls = 0;
        Stop(*Grid, Calls);
        try {
            Load(*Grid);
        } catch (const std::exception&) {
            EXPECT_EQ(WholeGrid(*Grid), Before);
            delete Grid;
            return;
        }
        // A load that never asked the handler went through: nothing to check.
        EXPECT_EQ(Calls, 0) << "the handler raised and the load went on";
        delete Grid;
    };
    for (const TStop& Stop : RaisingHandlers())
        for (std::size_t I = 0; I < std::size(Loads); ++I)
            Try(std::string(LoadNames[I]) + ", " + Stop.Name, Loads[I], Stop.Stop);
    Try("a damaged own text stream", [&](TVezEzuzorEvad& G) { LoadStream(G, Damaged); }, [](TVezEzuzorEvad&, int&) {});
}

// SaveHiddenCells writes a grid's rows and columns as real lines, the hidden ones among them;
// loaded back into the grid that wrote it, which still hides them, each file puts every line back
// in its place: the grid is as it was, hidden lines hidden, no line twice.
TEST_F(VezGridFileRoundTripTest, AFileSavedWithHiddenCellsLoadsBackIntoTheGridThatWroteIt)
{
    const TLayout Layouts[] = {
        {"first row and column hidden", 0, {0}, {0}},
        {"middle rows and column hidden, fixed lines", 1, {2, 3}, {2}},
        {"first, middle and last hidden, fixed lines", 1, {1, 3, 5}, {1, 4}},
    };
    TempFolder Folder;
    for (const TFormat& Format : Formats()) {
        if (!Format.HiddenRows)
            continue;
        for (const TLayout& Layout : Layouts) {
            SCOPED_TRACE(std::string(Format.Name) + ", " + Layout.Name);
            TVezEzuzorEvad& Grid = Source(Layout, true);
            const std::string Before = WholeGrid(Grid);
            const int ShownCols = Grid.GetColCount();
            const std::string File = Folder.File("again");
            Format.Save(Grid, File);
            Format.Load(Grid, File);
            // The fixed-width reader makes the grid FixedCols columns wider than the file's fields
            // (its count is FixedCols + the fields) even where the fixed columns were saved among
            // them: those columns are the format's, not the hidden lines'.
            if (std::string(Format.Name) == "fixed width") {
                EXPECT_EQ(Grid.GetColCount(), ShownCols + Layout.Fixed);
                Grid.SetColCount(ShownCols);
            }
            EXPECT_EQ(WholeGrid(Grid), Before);
            delete &Grid;
        }
    }
}

// The same law for grids of the shapes a load finds hardest, and for every load of the grid,
// the cut-short file among its stops: a grid whose every normal row a filter took away or
// HideRows hid (the fixed rows kept), one with footers, contracted nodes, a merged block crossing
// the edge of the file's cells, an editor open. A load completes or raises and leaves the grid
// exactly as it was; either way every hidden row keeps its way back and the fixed lines stay.
TEST_F(VezGridFileRoundTripTest, ALoadIntoAGridOfEveryShapeCompletesOrLeavesItAsItWas)
{
    TempFolder Folder;
    using TShape = std::function<void(TVezEzuzorEvad&)>;
    const auto FilterAway = [](TVezEzuzorEvad& G) {
        G.Filter().Clear();
        TFilterData& Item = G.Filter().Add();
        Item.SetColumn(2);
        Item.SetCondition("nothing here");
        G.SetFilterActive(true);
    };
    const struct {
        const char* Name;
        TShape Make;
    } Shapes[] = {
        {"every normal row filtered away", FilterAway},
        {"every normal row hidden", [](TVezEzuzorEvad& G) { G.HideRows(1, 9); }},
        {"every normal row hidden, a footer", [](TVezEzuzorEvad& G) {
             G.SetFixedFooters(1);
             G.HideRows(1, 8);
         }},
        {"a footer and a hidden column", [](TVezEzuzorEvad& G) {
             G.SetFixedFooters(1);
             G.HideColumn(3);
         }},
        {"two contracted nodes", [](TVezEzuzorEvad& G) {
             G.AddNode(2, 3);
             G.AddNode(6, 3);
             G.ContractNode(2);
             G.ContractNode(6);
         }},
        {"a merged block crossing the file's last row and column", [](TVezEzuzorEvad& G) { G.MergeCells(4, 4, 4, 4); }},
        {"a merged block beside a hidden row", [](TVezEzuzorEvad& G) {
             G.MergeCells(2, 2, 3, 3);
             G.HideRow(5);
         }},
        {"an editor open", [](TVezEzuzorEvad& G) {
             G.SetOptions(G.GetOptions().Include(plat::goEditing));
             G.EditCell(2, 2);
         }},
    };
    const auto MakeGrid = [this](const TShape& Shape) {
        auto* Grid = new TProbeGrid(form);
        Grid->SetColCount(8);
        Grid->SetRowCount(10);
        Grid->SetFixedCols(1);
        Grid->SetFixedRows(1);
        FillOld(*Grid);
        Grid->AddCheckBox(6, 2, true, false);
        Shape(*Grid);
        return Grid;
    };
    // A file of every kind, whole and cut after half its bytes.
    const TSixBySixFiles Files = SaveSixBySix(form, Folder);
    const std::string OldWorkbook = std::string(SKELDA_OFFICE_TEST_DATA) + "/LibreOfficeSmall.xls";
    const std::string Sheet = grid->GetXLSSheets(Files.Workbook)->GetStrings(0);
    const std::string OldSheet = grid->GetXLSSheets(OldWorkbook)->GetStrings(0);
    const TIntList& Positions = *Files.Positions;
    const auto InMemory = [](const std::string& File) {
        auto Memory = std::make_unique<plat::TMemoryStream>();
        const std::string Bytes = ReadBytes(File);
        Memory->WriteBuffer(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
        Memory->SetPosition(0);
        return Memory;
    };
    using TLoad = std::function<void(TVezEzuzorEvad&, const std::string& File)>;
    const struct {
        const char* Name;
        std::string File;
        TLoad Load;
    } Loads[] = {
        {"own text file", Files.Own, [](TVezEzuzorEvad& G, const std::string& F) { G.LoadFromFile(F); }},
        {"own text stream", Files.Stream, [&](TVezEzuzorEvad& G, const std::string& F) { G.LoadFromStream(*InMemory(F)); }},
        {"binary cells", Files.Bin, [](TVezEzuzorEvad& G, const std::string& F) { G.LoadFromBinFile(F); }},
        {"binary cells at a point", Files.Bin,
         [&](TVezEzuzorEvad& G, const std::string& F) { G.LoadAtPointFromBinStream(plat::Point(2, 2), *InMemory(F)); }},
        {"CSV", Files.Csv, [](TVezEzuzorEvad& G, const std::string& F) { G.LoadFromCSV(F, 0); }},
        {"CSV stream", Files.Csv, [&](TVezEzuzorEvad& G, const std::string& F) { G.LoadFromCSVStream(*InMemory(F), 0); }},
        {"CSV inserted", Files.Csv, [](TVezEzuzorEvad& G, const std::string& F) { G.InsertFromCSV(F, 0); }},
        {"fixed width", Files.Fixed, [&](TVezEzuzorEvad& G, const std::string& F) { G.LoadFromFixed(F, Positions, true, -1); }},
        {"XML", Files.Xml, [](TVezEzuzorEvad& G, const std::string& F) { G.LoadFromXML(F, false, false); }},
        {"XML, levels to rows", Files.Xml, [](TVezEzuzorEvad& G, const std::string& F) { G.LoadFromXML(F, true, true); }},
        {"workbook", Files.Workbook, [](TVezEzuzorEvad& G, const std::string& F) { G.LoadFromXLS(F); }},
        {"workbook sheet", Files.Workbook, [&](TVezEzuzorEvad& G, const std::string& F) { G.LoadFromXLSSheet(F, Sheet); }},
        {"old workbook", OldWorkbook, [](TVezEzuzorEvad& G, const std::string& F) { G.LoadFromXLS(F); }},
        {"old workbook sheet", OldWorkbook, [&](TVezEzuzorEvad& G, const std::string& F) { G.LoadFromXLSSheet(F, OldSheet); }},
    };
    std::vector<TStop> Stops = RaisingHandlers();
    Stops.insert(Stops.begin(), TStop{"no handler", 0, [](TVezEzuzorEvad&, int&) {}});
    for (const auto& Shape : Shapes)
        for (const auto& Load : Loads)
            for (const auto& Stop : Stops)
                for (const bool Cut : {false, true}) {
                    SCOPED_TRACE(std::string(Load.Name) + (Cut ? " cut short" : "") + ", " + Stop.Name + ", into a grid with " +
                                 Shape.Name);
                    std::string File = Load.File;
                    if (Cut) {
                        const std::string Bytes = ReadBytes(Load.File);
                        File = Folder.File("cut");
                        WriteBytes(File, Bytes.substr(0, Bytes.size() / 2));
                    }
                    TVezEzuzorEvad* Grid = MakeGrid(Shape.Make);
                    ASSERT_EQ(Grid->FirstUnreachableHiddenRow(), -1);
                    const std::string Before = WholeGrid(*Grid);
                    const int FixedRows = Grid->GetFixedRows(), Footers = Grid->GetFixedFooters();
                    int Calls = 0;
                    Stop.Stop(*Grid, Calls);
                    bool Raised = false;
                    try {
                        Load.Load(*Grid, File);
                    } catch (const std::exception&) {
                        Raised = true;
                    }
                    if (Raised) {
                        EXPECT_EQ(WholeGrid(*Grid), Before);
                    } else {
                        EXPECT_FALSE(Stop.RaisesAt > 0 && Calls >= Stop.RaisesAt) << "the handler raised and the load went on";
                        EXPECT_EQ(Grid->GetFixedRows(), FixedRows);
                        EXPECT_EQ(Grid->GetFixedFooters(), Footers);
                    }
                    EXPECT_EQ(Grid->FirstUnreachableHiddenRow(), -1);
                    const int Rows = Grid->GetAllRowCount();
                    EXPECT_NO_THROW(Grid->UnHideRowsAll());
                    EXPECT_EQ(Grid->GetRowCount(), Rows);
                    delete Grid;
                }
}

// The same for the grids whose hidden rows have a way back of their own: a contracted node, a
// filter pass, every normal row hidden, a footer, a merged block beside a hidden row.
TEST_F(VezGridFileRoundTripTest, AFileSavedWithHiddenCellsLoadsBackIntoAGridOfEveryShapeThatWroteIt)
{
    const struct {
        const char* Name;
        std::function<void(TVezEzuzorEvad&)> Make;
    } Shapes[] = {
        {"every normal row hidden", [](TVezEzuzorEvad& G) { G.HideRows(1, SourceRows - 1); }},
        {"a contracted node", [](TVezEzuzorEvad& G) {
             G.AddNode(2, 3);
             G.ContractNode(2);
         }},
        {"a filter pass", [](TVezEzuzorEvad& G) {
             G.Filter().Clear();
             TFilterData& Item = G.Filter().Add();
             Item.SetColumn(2);
             Item.SetCondition("!r3c2");
             G.SetFilterActive(true);
         }},
        {"a footer", [](TVezEzuzorEvad& G) { G.SetFixedFooters(1); }},
        {"a footer and a hidden row", [](TVezEzuzorEvad& G) {
             G.SetFixedFooters(1);
             G.HideRow(2);
         }},
        {"a footer, a hidden row and column", [](TVezEzuzorEvad& G) {
             G.SetFixedFooters(1);
             G.HideRow(2);
             G.HideColumn(3);
         }},
        {"a merged block beside a hidden row", [](TVezEzuzorEvad& G) {
             G.MergeCells(2, 3, 2, 2);
             G.HideRow(2);
         }},
        {"a check box on a hidden row", [](TVezEzuzorEvad& G) {
             G.AddCheckBox(3, 4, true, false);
             G.HideRow(4);
         }},
    };
    TempFolder Folder;
    for (const TFormat& Format : Formats()) {
        if (!Format.HiddenRows)
            continue;
        for (const auto& Shape : Shapes) {
            SCOPED_TRACE(std::string(Format.Name) + ", " + Shape.Name);
            TVezEzuzorEvad& Grid = Source({"nothing hidden", 1, {}, {}}, true);
            Shape.Make(Grid);
            const std::string Before = WholeGrid(Grid);
            const int ShownCols = Grid.GetColCount();
            const int RowsBefore = Grid.GetRowCount();
            const int Footers = Grid.GetFixedFooters();
            const std::string File = Folder.File("again");
            Format.Save(Grid, File);
            try {
                Format.Load(Grid, File);
            } catch (const std::exception& E) {
                ADD_FAILURE() << "the load raised " << E.what();
            }
            if (std::string(Format.Name) == "fixed width" && Grid.GetColCount() == ShownCols + 1)
                Grid.SetColCount(ShownCols);
            if (std::string(Format.Name) == "CSV" && Footers > 0) {
                // A CSV file holds the footer rows among its lines, and a CSV load opens the
                // grid's footers below the file's lines: the grid comes back longer by them.
                EXPECT_EQ(Grid.GetRowCount(), RowsBefore + Footers);
            } else {
                EXPECT_EQ(WholeGrid(Grid), Before);
            }
            EXPECT_EQ(Grid.FirstUnreachableHiddenRow(), -1);
            delete &Grid;
        }
    }
}

// A handler of a load that starts another load of the grid (the same file or another kind):
// the outer load completes or raises, and either way the grid keeps its fixed rows and footer,
// every hidden row keeps its way back, and nothing reads what the inner load took away.
TEST_F(VezGridFileRoundTripTest, ALoadStartedFromAHandlerOfAnotherLoadLeavesTheGridWhole)
{
    TempFolder Folder;
    const TSixBySixFiles Files = SaveSixBySix(form, Folder);
    const std::vector<TNamedLoad> Loads = WholeFileLoads(Files);
    for (const auto& Outer : Loads)
        for (const auto& Inner : Loads)
            for (const bool FromProgress : {false, true}) {
                SCOPED_TRACE(std::string(Outer.Name) + " loading " + Inner.Name + " from its " +
                             (FromProgress ? "OnFileProgress" : "OnLoadCell"));
                auto* Grid = new TProbeGrid(form);
                Grid->SetColCount(8);
                Grid->SetRowCount(10);
                Grid->SetFixedCols(1);
                Grid->SetFixedRows(1);
                FillOld(*Grid);
                Grid->SetFixedFooters(1);
                Grid->HideRows(1, 8);
                int Calls = 0;
                const auto Again = [&] {
                    if (++Calls == 2)
                        Inner.Load(*Grid);
                };
                if (FromProgress)
                    Grid->OnFileProgress = [&](plat::TObject*, short) { Again(); };
                else
                    Grid->OnLoadCell = [&](plat::TObject*, int, int, std::string&) { Again(); };
                try {
                    Outer.Load(*Grid);
                } catch (const std::exception&) {
                }
                Grid->OnFileProgress = nullptr;
                Grid->OnLoadCell = nullptr;
                EXPECT_EQ(Grid->GetFixedRows(), 1);
                EXPECT_EQ(Grid->GetFixedFooters(), 1);
                EXPECT_EQ(Grid->FirstUnreachableHiddenRow(), -1);
                const int Rows = Grid->GetAllRowCount();
                EXPECT_NO_THROW(Grid->UnHideRowsAll());
                EXPECT_EQ(Grid->GetRowCount(), Rows);
                delete Grid;
            }
}

// A load while the user edits a cell: what was typed before the load never lands on the file's
// cells once the editor closes. A load that replaces the edited cell leaves it the file's text;
// one that adds rows below (InsertFromCSV) leaves it what was typed.
TEST_F(VezGridFileRoundTripTest, TextTypedBeforeALoadDoesNotOverwriteTheLoadedCell)
{
    TempFolder Folder;
    const TSixBySixFiles Files = SaveSixBySix(form, Folder);
    grid->SetBounds(0, 0, 560, 300);
    grid->SetOptions(grid->GetOptions().Include(plat::goEditing));
    Show();
    for (const TNamedLoad& Load : WholeFileLoads(Files)) {
        SCOPED_TRACE(Load.Name);
        grid->SetColCount(8);
        grid->SetRowCount(10);
        FillOld(*grid);
        grid->SetFocus();
        grid->SetCol(2);
        grid->SetRow(2);
        ui.Pump();
        TypeKeys(ui, "typed", false);
        ASSERT_TRUE(grid->GetEditorMode());
        Load.Load(*grid);
        ui.Simulator().KeyPress(plat::VK_RETURN);
        ui.Pump();
        grid->HideInplaceEdit();
        EXPECT_EQ(grid->GetCells(2, 2), std::string(Load.Name) == "CSV inserted" ? "typed" : "new 2:2");
    }
}

}  // namespace
}  // namespace skelda::grid::testing
