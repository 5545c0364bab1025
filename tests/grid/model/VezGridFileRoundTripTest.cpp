// Every file and stream the grid writes and reads back, saved from a grid with hidden rows and
// columns (first, middle, last) and fixed lines, with SaveHiddenCells off and on, and loaded into
// a fresh grid and into a grid hiding rows of its own (one within the file's rows, one past
// them): the loaded cells are the file's, cell for cell, and the loading grid's lines stay whole.

#include "VezGridTesting.h"

#include "grid/support/TIntList.h"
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
    // The loaded rows are the loading grid's real rows with SaveHiddenCells (the own text file).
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
        {"CSV", true, true, false, false, [](TVezEzuzorEvad& G, const std::string& F) { G.SaveToCSV(F, true); },
         [](TVezEzuzorEvad& G, const std::string& F) { G.LoadFromCSV(F, 0); }},
        {"fixed width", true, true, false, false,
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
        {"XML", true, true, false, false,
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

}  // namespace
}  // namespace skelda::grid::testing
