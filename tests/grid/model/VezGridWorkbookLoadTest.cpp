// The law of a workbook load, checked after every step of a random model that draws every option:
// a load completes, the grid holding the sheet's used range as its texts, or it raises and leaves
// the grid exactly as it was; either way in no more memory than the workbook's file justifies
// (WorkbookLoadBudget). The model draws grids (the plain grid or a descendant, counts, fixed
// lines, whether they are saved, hidden rows and columns, former texts, merged blocks, check
// boxes, contracted nodes, filter passes, own sizes), owners' handlers (none, one hearing every
// cell, one stopping the load) and workbooks (.xls and .xlsx, texts with line breaks of either
// kind, numbers, booleans, dates with a day in the calendar and without, a stray cell near or as
// far off as the sheet's last column and row, one long text shown by many cells, many short
// cells without an address, damaged bytes).

#include "VezGridTesting.h"
#include "WholeGrid.h"

#include "grid/data/office/TGridWorkbook.h"
#include "grid/data/office/TSheetTexts.h"
#include "grid/data/office/files/XlsxSheetXml.h"
#include "grid/settings/TFilter.h"
#include "grid/settings/TFilterData.h"
#include "platform/core/Exception.h"
#include "platform/system/DateTimeFormat.h"
#include "platform/system/FloatFormat.h"
#include "tests/grid/data/office/files/HeapUse.h"
#include "tests/grid/data/office/files/LegacyWorkbookFixture.h"
#include "tests/grid/data/office/files/XlsxWorkbookFixture.h"
#include "tests/platform/core/ForkedCall.h"
#include "tests/platform/core/TempFiles.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

// A cell of a drawn sheet and the text the grid gets for it.
struct TDrawnCell {
    int Row = 0;  // 0-based
    int Col = 0;
    enum class EKind { Text, Number, Boolean, Date } Kind = EKind::Text;
    std::string Text;
    double Number = 0;
};

struct TDrawnSheet {
    std::vector<TDrawnCell> Cells;
    // One text shown by the first Shown cells from A1 on, 256 a row.
    std::string Shared;
    int Shown = 0;
    // Rows of 16 cells without an address, each showing Shared, first in the sheet (.xlsx only).
    int ShortRows = 0;
    bool Xls = true;
};

// The grid's text of a sheet's text: an LF not after a CR is the grid's CR LF.
std::string GridText(const std::string& Text)
{
    std::string Out;
    for (std::size_t I = 0; I < Text.size(); ++I) {
        if (Text[I] == '\n' && (I == 0 || Text[I - 1] != '\r'))
            Out += '\r';
        Out += Text[I];
    }
    return Out;
}

std::string Expected(const TDrawnCell& Cell)
{
    switch (Cell.Kind) {
        case TDrawnCell::EKind::Text: return GridText(Cell.Text);
        case TDrawnCell::EKind::Number: return plat::FloatToStr(Cell.Number);
        case TDrawnCell::EKind::Boolean: return Cell.Number != 0 ? "True" : "False";
        case TDrawnCell::EKind::Date:
            return Cell.Number > 2958465 ? plat::FloatToStr(Cell.Number) : plat::FormatDateTime("c", Cell.Number);
    }
    return {};
}

std::u16string Wide(const std::string& Text) { return std::u16string(Text.begin(), Text.end()); }

std::string XmlText(const std::string& Text)
{
    std::string Out;
    for (const char C : EncodeOfficeEscapes(Text))
        Out += C == '&' ? "&amp;" : C == '<' ? "&lt;" : C == '>' ? "&gt;" : std::string(1, C);
    return Out;
}

std::string FileBytesOf(const TDrawnSheet& Sheet)
{
    if (Sheet.Xls) {
        TLegacySheet Legacy{u"Log", {}};
        Legacy.Repeated = Wide(Sheet.Shared);
        Legacy.RepeatedCells = Sheet.Shown;
        for (const TDrawnCell& Cell : Sheet.Cells) {
            TLegacyCell& Out = Legacy.Cells.emplace_back();
            Out.Row = Cell.Row;
            Out.Col = Cell.Col;
            if (Cell.Kind == TDrawnCell::EKind::Text)
                Out.Text = Wide(Cell.Text);
            else if (Cell.Kind == TDrawnCell::EKind::Boolean)
                Out.Boolean = Cell.Number != 0 ? 1 : 0;
            else
                Out.Number = Cell.Number;
            Out.Format = Cell.Kind == TDrawnCell::EKind::Date ? 14 : 0;
            Out.Label = Cell.Kind == TDrawnCell::EKind::Text && Cell.Text.size() % 2 == 1;
        }
        return LegacyWorkbookWriter::Write({Legacy});
    }
    std::string Short;
    for (int C = 0; C < 16; ++C)
        Short += "<c t=\"s\"><v>0</v></c>";
    std::string Xml;
    Xml.reserve((Short.size() + 11) * static_cast<std::size_t>(Sheet.ShortRows));
    for (int R = 0; R < Sheet.ShortRows; ++R)
        Xml += "<row>" + Short + "</row>";
    std::map<int, std::string> Rows;
    for (int I = 0; I < Sheet.Shown; ++I)
        Rows[Sheet.ShortRows + I / 256] += "<c r=\"" + ColumnLetters(I % 256 + 1) + std::to_string(I / 256 + 1) + "\" t=\"s\"><v>0</v></c>";
    for (const TDrawnCell& Cell : Sheet.Cells) {
        std::string& Row = Rows[Cell.Row];
        Row += "<c r=\"" + ColumnLetters(Cell.Col + 1) + std::to_string(Cell.Row + 1) + "\"";
        if (Cell.Kind == TDrawnCell::EKind::Text)
            Row += " t=\"inlineStr\"><is><t xml:space=\"preserve\">" + XmlText(Cell.Text) + "</t></is></c>";
        else if (Cell.Kind == TDrawnCell::EKind::Boolean)
            Row += std::string(" t=\"b\"><v>") + (Cell.Number != 0 ? "1" : "0") + "</v></c>";
        else
            Row += "><v>" + plat::FloatToStr(Cell.Number) + "</v></c>";
    }
    for (const auto& [Row, Cells] : Rows)
        Xml += "<row r=\"" + std::to_string(Row + 1) + "\">" + Cells + "</row>";
    return SharedStringWorkbook({XmlText(Sheet.Shared)}, Xml);
}

TEST_F(VezGridTest, AWorkbookLoadCompletesOrLeavesTheGridAsItWas)
{
    std::mt19937 Random(107);
    const auto Draw = [&](int From, int To) { return std::uniform_int_distribution<int>(From, To)(Random); };
    const std::string Pieces[] = {"DL1ABC", " ", "\n", "\r\n", "\r", "14.074", "&<>", "\t", "x"};
    TempFolder Folder;
    int Loaded = 0, Refused = 0, Stopped = 0, FarLoaded = 0, ShortLoaded = 0, ShortRefused = 0;
    for (int Step = 0; Step < 160; ++Step) {
        SCOPED_TRACE("step " + std::to_string(Step));
        // The grid: the plain one, whose LoadCell only stores, or a descendant; counts, fixed
        // lines and whether they are saved, texts, and what users keep in a grid: a merged block,
        // check boxes, a contracted node, a filter pass, own widths and heights, hidden lines.
        const bool Plain = Draw(0, 1) == 0;
        TVezEzuzorEvad* Grid = Plain ? new TVezEzuzorEvad(form) : new TProbeGrid(form);
        Grid->SetColCount(Draw(1, 6));
        Grid->SetRowCount(Draw(1, 8));
        Grid->SetFixedCols(Draw(0, Grid->GetColCount() - 1));
        Grid->SetFixedRows(Draw(0, Grid->GetRowCount() - 1));
        Grid->SetSaveFixedCells(Draw(0, 1) == 1);
        Grid->SetSaveFixedCols(Draw(0, 3) == 0);
        Grid->SetSaveFixedRows(Draw(0, 3) == 0);
        for (int C = 0; C < Grid->GetColCount(); ++C)
            for (int R = 0; R < Grid->GetRowCount(); ++R)
                Grid->SetCells(C, R, "g" + std::to_string(C) + ":" + std::to_string(R));
        const int Cols = Grid->GetColCount(), Rows = Grid->GetRowCount();
        if (Cols >= 3 && Rows >= 3 && Draw(0, 2) == 0)
            Grid->MergeCells(Cols - 2, Rows - 2, 2, 2);
        if (Draw(0, 2) == 0)
            Grid->AddCheckBox(Draw(0, Cols - 1), Draw(0, Rows - 1), Draw(0, 1) == 1, false);
        if (Draw(0, 1) == 0)
            Grid->SetColWidths(Draw(0, Cols - 1), Draw(20, 90));
        if (Draw(0, 1) == 0)
            Grid->SetRowHeights(Draw(0, Rows - 1), Draw(12, 40));
        if (Rows >= 5 && Draw(0, 2) == 0) {
            Grid->AddNode(Rows - 4, 3);
            Grid->ContractNode(Rows - 4);
        }
        if (Rows >= 3 && Draw(0, 3) == 0) {
            Grid->Filter().Clear();
            TFilterData& Item = Grid->Filter().Add();
            Item.SetColumn(Cols - 1);
            Item.SetCondition("!g" + std::to_string(Cols - 1) + ":" + std::to_string(Rows - 1));
            Grid->SetFilterActive(true);
        }
        for (int C = Grid->GetColCount() - 1; C >= 0; --C)
            if (Draw(0, 4) == 0)
                Grid->HideColumn(C);
        for (int R = Grid->GetRowCount() - 1; R >= 0; --R)
            if (Draw(0, 4) == 0)
                Grid->HideRow(R);

        // The owner's handler: none, one that hears every cell, or one that stops the load.
        const int Handler = Draw(0, 3);
        const int StopAt = Draw(1, 40);
        int Calls = 0;
        if (Handler == 1)
            Grid->OnLoadCell = [&Calls](plat::TObject*, int, int, std::string&) { ++Calls; };
        else if (Handler == 2)
            Grid->OnLoadCell = [&Calls, StopAt](plat::TObject*, int, int, std::string&) {
                if (++Calls == StopAt)
                    throw plat::Exception("The log is locked");
            };
        const bool Hooked = !Plain || Handler != 0;

        // The workbook.
        TDrawnSheet Sheet;
        Sheet.Xls = Draw(0, 1) == 1;
        // Every kind of sheet comes in turn, so that each outcome is drawn whatever the grids drew.
        const int Kind = Step % 12;
        if (Kind == 0) {
            // One long text in so many cells that the grid would take gigabytes.
            Sheet.Shared = std::string(32'000, 'L');
            Sheet.Shown = 9'000;
        } else if (Kind == 1) {
            Sheet.Shared = "shared\ntext";
            Sheet.Shown = Draw(1, 600);
        } else if (Kind == 2 && Draw(0, 1) == 0) {
            // Many short cells without an address, so many that the grid may take more than the
            // workbook's file justifies.
            Sheet.Xls = false;
            Sheet.Shared = "DL1ABC";
            Sheet.ShortRows = Draw(1, 140) * 1000;
        }
        const int FirstRow = Sheet.ShortRows + (Sheet.Shown + 255) / 256;
        for (int I = Draw(0, 12); I > 0; --I) {
            TDrawnCell Cell;
            Cell.Row = FirstRow + Draw(0, 6);
            Cell.Col = Draw(0, 5);
            const int What = Draw(0, Sheet.Xls ? 3 : 2);
            Cell.Kind = static_cast<TDrawnCell::EKind>(What);
            for (int P = Draw(1, 4); P > 0; --P)
                Cell.Text += Pieces[Draw(0, static_cast<int>(std::size(Pieces)) - 1)];
            Cell.Number = What == 1 ? Draw(-100000, 100000) / 8.0 : What == 2 ? Draw(0, 1)
                                                                   : Draw(0, 1) ? Draw(61, 2958465) : 2958466.0 * Draw(1, 4000);
            Sheet.Cells.push_back(Cell);
        }
        // A stray cell far off: near, or anywhere up to the sheet's last column and row.
        if (const int Stray = Draw(0, 5); Stray == 0)
            Sheet.Cells.push_back({FirstRow + 900, 200, TDrawnCell::EKind::Text, "stray", 0});
        else if (Stray == 1)
            Sheet.Cells.push_back({Draw(FirstRow + 7, Sheet.Xls ? 65'535 : 1'048'575), Draw(6, Sheet.Xls ? 255 : 16'383),
                                   TDrawnCell::EKind::Text, "far", 0});
        // A cell drawn twice keeps the last one drawn, as the file holds both.
        std::map<std::pair<int, int>, TDrawnCell> ByPlace;
        for (const TDrawnCell& Cell : Sheet.Cells)
            ByPlace[{Cell.Row, Cell.Col}] = Cell;
        Sheet.Cells.clear();
        for (const auto& [Place, Cell] : ByPlace)
            Sheet.Cells.push_back(Cell);
        std::string Bytes = FileBytesOf(Sheet);
        const bool Damaged = Draw(0, 7) == 0;
        if (Damaged)
            for (int I = Draw(1, 8); I > 0; --I)
                Bytes[static_cast<std::size_t>(Draw(0, static_cast<int>(Bytes.size()) - 1))] ^= static_cast<char>(Draw(1, 255));
        const std::string File = Folder.File(Sheet.Xls ? "drawn.xls" : "drawn.xlsx");
        WriteBytes(File, Bytes);

        // What the sheet holds: its texts, and the range they span.
        std::map<std::pair<int, int>, std::string> Texts;
        for (int I = 0; I < Sheet.Shown; ++I)
            Texts[{Sheet.ShortRows + I / 256, I % 256}] = GridText(Sheet.Shared);
        for (const TDrawnCell& Cell : Sheet.Cells)
            if (Cell.Kind != TDrawnCell::EKind::Text || !Cell.Text.empty())
                Texts[{Cell.Row, Cell.Col}] = Expected(Cell);
        int Top = 0, Left = 0, Bottom = 0, Right = 0;
        if (Sheet.ShortRows > 0) {
            Bottom = Sheet.ShortRows - 1;
            Right = 15;
        } else if (!Texts.empty()) {
            Top = Bottom = Texts.begin()->first.first;
            Left = Right = Texts.begin()->first.second;
        }
        for (const auto& [Place, Text] : Texts) {
            Top = std::min(Top, Place.first);
            Bottom = std::max(Bottom, Place.first);
            Left = std::min(Left, Place.second);
            Right = std::max(Right, Place.second);
        }
        const std::int64_t Places = std::int64_t{Right - Left + 1} * (Bottom - Top + 1);

        // The load.
        const std::string Before = WholeGrid(*Grid);
        const int ColsBefore = Grid->TotalColCount(), RowsBefore = Grid->GetAllRowCount();
        const int ColOffset = Grid->GetSaveFixedCells() || Grid->GetSaveFixedCols() ? 0 : Grid->GetFixedCols();
        const int RowOffset = Grid->GetSaveFixedCells() || Grid->GetSaveFixedRows() ? 0 : Grid->GetFixedRows();
        std::string Raised;
        const std::size_t Peak = PeakHeapGrowth([&] {
            try {
                Grid->LoadFromXLS(File);
            } catch (const std::exception& E) {
                Raised = E.what();
            }
        });

        // The law.
        EXPECT_LE(Peak, WorkbookLoadBudget(Bytes.size()));
        if (!Raised.empty()) {
            ++Refused;
            Stopped += Raised == "The log is locked";
            ShortRefused += Sheet.ShortRows > 0;
            ASSERT_EQ(Grid->TotalColCount(), ColsBefore) << "a refused load changed the grid: " << Raised;
            ASSERT_EQ(Grid->GetAllRowCount(), RowsBefore) << "a refused load changed the grid: " << Raised;
            EXPECT_EQ(WholeGrid(*Grid), Before) << "a refused load changed the grid: " << Raised;
            const bool TooManyForTheHooks = Hooked && Places > TGridWorkbook::MaxHookedPlaces;
            EXPECT_TRUE(Damaged || Kind == 0 || Sheet.ShortRows > 0 || TooManyForTheHooks ||
                        (Handler == 2 && Calls == StopAt))
                << "a sound workbook was refused: " << Raised;
        } else {
            ++Loaded;
            EXPECT_NE(Kind, 0) << "a load past its budget completed";
            if (!Damaged) {
                FarLoaded += Places > TGridWorkbook::MaxHookedPlaces;
                ShortLoaded += Sheet.ShortRows > 0;
                ASSERT_EQ(Grid->GetColCount(), Right - Left + 1 + ColOffset);
                ASSERT_EQ(Grid->GetRowCount(), Bottom - Top + 1 + RowOffset);
                // A hooked LoadCell hears every place of the range.
                if (Handler == 1) {
                    EXPECT_EQ(Calls, Places);
                }
                const auto GridTextAt = [&](int R, int C) {
                    return Grid->GetCells(Grid->RealColIndex(ColOffset + C - Left), RowOffset + R - Top);
                };
                // Every text at its place; the places the grid held texts in before, and those
                // about the sheet's texts, empty where the sheet has none.
                for (const auto& [Place, Text] : Texts)
                    EXPECT_EQ(GridTextAt(Place.first, Place.second), Text) << "sheet row " << Place.first << ", column " << Place.second;
                for (int R = Top; R <= std::min(Bottom, Top + RowsBefore + 8); ++R)
                    for (int C = Left; C <= std::min(Right, Left + ColsBefore + 8); ++C) {
                        const auto It = Texts.find({R, C});
                        const bool Short = R < Sheet.ShortRows && C < 16;
                        EXPECT_EQ(GridTextAt(R, C), Short ? Sheet.Shared : It == Texts.end() ? std::string() : It->second)
                            << "sheet row " << R << ", column " << C;
                    }
                for (int R = 0; R < Sheet.ShortRows; R += Sheet.ShortRows / 7 + 1)
                    EXPECT_EQ(GridTextAt(R, 15), Sheet.Shared) << "sheet row " << R;
                if (Sheet.ShortRows > 0) {
                    EXPECT_EQ(GridTextAt(Sheet.ShortRows - 1, 15), Sheet.Shared);
                }
            }
            // The grid's lines stay whole: every hidden line comes back.
            const int AllRows = Grid->GetAllRowCount();
            const int AllCols = Grid->TotalColCount();
            EXPECT_NO_THROW(Grid->UnHideRowsAll());
            EXPECT_NO_THROW(Grid->UnHideColumnsAll());
            EXPECT_EQ(Grid->GetRowCount(), AllRows);
            EXPECT_EQ(Grid->GetColCount(), AllCols);
        }
        delete Grid;
    }
    // The model drew every outcome often.
    EXPECT_GT(Loaded, 60);
    EXPECT_GT(Refused, 10);
    EXPECT_GT(Stopped, 3);
    EXPECT_GT(FarLoaded, 2);
    EXPECT_GT(ShortLoaded, 1);
    EXPECT_GT(ShortRefused, 0);
    std::printf("workbook loads: %d completed (%d of a range beyond %lld places, %d of many short cells), "
                "%d refused (%d by the owner's handler, %d of many short cells)\n",
                Loaded, FarLoaded, static_cast<long long>(TGridWorkbook::MaxHookedPlaces), ShortLoaded, Refused, Stopped,
                ShortRefused);
}

// A workbook of many short cells, as a log exported row by row holds them, is small on disk and
// large in the grid: the load keeps to what its file justifies (WorkbookLoadBudget) whether it
// completes or is refused, and a refusal names the sheet and leaves the grid as it was. Its
// cells name no address, as the format lets them, so the sheet packs tightly.
TEST_F(VezGridTest, AWorkbookOfManyShortCellsLoadsWithinWhatItsFileJustifies)
{
    TempFolder Folder;
    const std::string Row = [] {
        std::string Cells = "<row>";
        for (int C = 0; C < 16; ++C)
            Cells += "<c t=\"s\"><v>0</v></c>";
        return Cells + "</row>";
    }();
    for (const int Rows : {125'000, 131'072}) {
        SCOPED_TRACE(std::to_string(Rows) + " rows of 16 cells");
        std::string Xml;
        Xml.reserve(Row.size() * static_cast<std::size_t>(Rows));
        for (int R = 0; R < Rows; ++R)
            Xml += Row;
        const std::string Bytes = SharedStringWorkbook({"DL1ABC"}, Xml);
        Xml = {};
        const std::string File = Folder.File("log.xlsx");
        WriteBytes(File, Bytes);

        auto* Grid = new TProbeGrid(form);
        Grid->SetColCount(4);
        Grid->SetRowCount(4);
        for (int R = 0; R < 4; ++R)
            for (int C = 0; C < 4; ++C)
                Grid->SetCells(C, R, "kept");
        Grid->HideColumn(2);
        Grid->HideRow(2);
        const std::string Before = WholeGrid(*Grid);
        std::string Refusal;
        const std::size_t Peak = PeakHeapGrowth([&] {
            try {
                Grid->LoadFromXLS(File);
            } catch (const std::exception& E) {
                Refusal = E.what();
            }
        });
        EXPECT_LE(Peak, WorkbookLoadBudget(Bytes.size())) << "a workbook of " << Bytes.size() << " bytes";
        std::printf("%d rows of 16 cells, %zu bytes: peak heap %zu of its budget %llu, %s\n", Rows, Bytes.size(), Peak,
                    static_cast<unsigned long long>(WorkbookLoadBudget(Bytes.size())),
                    Refusal.empty() ? "loaded" : Refusal.c_str());
        if (Refusal.empty()) {
            EXPECT_EQ(Grid->GetRowCount(), Rows);
            EXPECT_EQ(Grid->GetCells(Grid->RealColIndex(15), Rows - 1), "DL1ABC");
        } else {
            EXPECT_NE(Refusal.find("Log"), std::string::npos) << Refusal;
            EXPECT_EQ(WholeGrid(*Grid), Before) << "a refused load changed the grid";
        }
        delete Grid;
    }
}

// A sheet with a cell at A1 and a stray one at the last column and row a workbook may have
// (XFD1048576; 1.6 KB on disk) loads as its two cells into a grid whose LoadCell only stores, and
// is refused naming the sheet and its range where every place would go to an owner's handler;
// either at once: the load runs in a child, which a minute without an answer ends.
TEST_F(VezGridTest, AStrayCellAtTheSheetsLastColumnAndRowLoadsOrIsRefusedAtOnce)
{
    TempFolder Folder;
    const std::string File = Folder.File("stray.xlsx");
    WriteBytes(File, SharedStringWorkbook({"DL1ABC", "stray"},
                                          "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>"
                                          "<row r=\"1048576\"><c r=\"XFD1048576\" t=\"s\"><v>1</v></c></row>"));
    const struct {
        const char* Name;
        bool Handler;
        const char* Answer;
    } Cases[] = {
        {"a grid whose LoadCell only stores", false, "loaded 16384 x 1048576: DL1ABC, stray"},
        {"a grid whose owner hears each cell loaded", true,
         "refused: Excel worksheet Log range A1:XFD1048576 holds 17179869184 cells, each handed to the grid's "
         "LoadCell hooks; a load hands at most 67108864; the grid 2 x 2: old, old"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const std::string Answer = CallInChild(
            [&] {
                TVezEzuzorEvad Grid(form);
                Grid.SetColCount(2);
                Grid.SetRowCount(2);
                Grid.SetFixedCols(0);
                Grid.SetFixedRows(0);
                Grid.SetCells(0, 0, "old");
                Grid.SetCells(1, 1, "old");
                if (Case.Handler)
                    Grid.OnLoadCell = [](plat::TObject*, int, int, std::string&) {};
                try {
                    Grid.LoadFromXLS(File);
                } catch (const std::exception& E) {
                    return std::string("refused: ") + E.what() + "; the grid " + std::to_string(Grid.GetColCount()) +
                           " x " + std::to_string(Grid.GetRowCount()) + ": " + Grid.GetCells(0, 0) + ", " +
                           Grid.GetCells(1, 1);
                }
                return "loaded " + std::to_string(Grid.GetColCount()) + " x " + std::to_string(Grid.GetRowCount()) +
                       ": " + Grid.GetCells(0, 0) + ", " + Grid.GetCells(16383, 1048575);
            },
            60'000);
        EXPECT_EQ(Answer, Case.Answer);
    }
}

}  // namespace
}  // namespace skelda::grid::testing
