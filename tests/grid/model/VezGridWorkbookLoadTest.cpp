// The law of a workbook load, checked after every step of a random model that draws every option:
// a load completes, the grid holding the sheet's used range as its texts, or it raises and leaves
// the grid exactly as it was; either way in no more memory than the workbook's file justifies
// (WorkbookLoadBudget). The model draws grids (counts, fixed lines, whether they are saved,
// hidden rows and columns, former texts) and workbooks (.xls and .xlsx, texts with line breaks of
// either kind, numbers, booleans, dates with a day in the calendar and without, a stray cell far
// away, one long text shown by many cells, damaged bytes).

#include "VezGridTesting.h"

#include "grid/data/office/TSheetTexts.h"
#include "grid/data/office/files/XlsxSheetXml.h"
#include "platform/system/DateTimeFormat.h"
#include "platform/system/FloatFormat.h"
#include "tests/grid/data/office/files/HeapUse.h"
#include "tests/grid/data/office/files/LegacyWorkbookFixture.h"
#include "tests/grid/data/office/files/XlsxWorkbookFixture.h"
#include "tests/platform/core/ForkedCall.h"
#include "tests/platform/core/TempFiles.h"

#include <algorithm>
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
    std::map<int, std::string> Rows;
    for (int I = 0; I < Sheet.Shown; ++I)
        Rows[I / 256] += "<c r=\"" + ColumnLetters(I % 256 + 1) + std::to_string(I / 256 + 1) + "\" t=\"s\"><v>0</v></c>";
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
    std::string Xml;
    for (const auto& [Row, Cells] : Rows)
        Xml += "<row r=\"" + std::to_string(Row + 1) + "\">" + Cells + "</row>";
    return SharedStringWorkbook({XmlText(Sheet.Shared)}, Xml);
}

// Everything of a grid a load may change.
struct TGridState {
    int Cols, Rows, FixedCols, FixedRows;
    std::vector<int> HiddenCols, HiddenRows;
    std::vector<std::string> Texts;  // by real row and column
    bool operator==(const TGridState&) const = default;
};

TGridState StateOf(TVezEzuzorEvad& Grid)
{
    TGridState State{Grid.GetColCount(), Grid.GetRowCount(), Grid.GetFixedCols(), Grid.GetFixedRows(), {}, {}, {}};
    for (int C = 0; C < Grid.TotalColCount(); ++C)
        if (Grid.IsHiddenColumn(C))
            State.HiddenCols.push_back(C);
    for (int R = 0; R < Grid.GetAllRowCount(); ++R) {
        if (Grid.IsHiddenRow(R))
            State.HiddenRows.push_back(R);
        for (int C = 0; C < Grid.TotalColCount(); ++C)
            State.Texts.push_back(Grid.GetAllCellText(C, R));
    }
    return State;
}

TEST_F(VezGridTest, AWorkbookLoadCompletesOrLeavesTheGridAsItWas)
{
    std::mt19937 Random(107);
    const auto Draw = [&](int From, int To) { return std::uniform_int_distribution<int>(From, To)(Random); };
    const std::string Pieces[] = {"DL1ABC", " ", "\n", "\r\n", "\r", "14.074", "&<>", "\t", "x"};
    TempFolder Folder;
    int Loaded = 0, Refused = 0;
    for (int Step = 0; Step < 120; ++Step) {
        SCOPED_TRACE("step " + std::to_string(Step));
        // The grid.
        auto* Grid = new TProbeGrid(form);
        Grid->SetColCount(Draw(1, 6));
        Grid->SetRowCount(Draw(1, 6));
        Grid->SetFixedCols(Draw(0, Grid->GetColCount() - 1));
        Grid->SetFixedRows(Draw(0, Grid->GetRowCount() - 1));
        Grid->SetSaveFixedCells(Draw(0, 1) == 1);
        Grid->SetSaveFixedCols(Draw(0, 3) == 0);
        Grid->SetSaveFixedRows(Draw(0, 3) == 0);
        for (int C = 0; C < Grid->GetColCount(); ++C)
            for (int R = 0; R < Grid->GetRowCount(); ++R)
                Grid->SetCells(C, R, "g" + std::to_string(C) + ":" + std::to_string(R));
        for (int C = Grid->GetColCount() - 1; C >= 0; --C)
            if (Draw(0, 4) == 0)
                Grid->HideColumn(C);
        for (int R = Grid->GetRowCount() - 1; R >= 0; --R)
            if (Draw(0, 4) == 0)
                Grid->HideRow(R);

        // The workbook.
        TDrawnSheet Sheet;
        Sheet.Xls = Draw(0, 1) == 1;
        const int Kind = Draw(0, 9);
        if (Kind == 0) {
            // One long text in so many cells that the grid would take gigabytes.
            Sheet.Shared = std::string(32'000, 'L');
            Sheet.Shown = 9'000;
        } else if (Kind == 1) {
            Sheet.Shared = "shared\ntext";
            Sheet.Shown = Draw(1, 600);
        }
        const int FirstRow = (Sheet.Shown + 255) / 256;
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
        if (Draw(0, 5) == 0)
            Sheet.Cells.push_back({FirstRow + 900, 200, TDrawnCell::EKind::Text, "stray", 0});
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

        // The load.
        const TGridState Before = StateOf(*Grid);
        const int ColOffset = Grid->GetSaveFixedCells() || Grid->GetSaveFixedCols() ? 0 : Grid->GetFixedCols();
        const int RowOffset = Grid->GetSaveFixedCells() || Grid->GetSaveFixedRows() ? 0 : Grid->GetFixedRows();
        bool Raised = false;
        const std::size_t Peak = PeakHeapGrowth([&] {
            try {
                Grid->LoadFromXLS(File);
            } catch (const std::exception&) {
                Raised = true;
            }
        });

        // The law.
        EXPECT_LE(Peak, WorkbookLoadBudget(Bytes.size()));
        if (Raised) {
            ++Refused;
            EXPECT_EQ(StateOf(*Grid), Before) << "a refused load changed the grid";
            EXPECT_TRUE(Damaged || Kind == 0) << "a sound workbook was refused";
        } else {
            ++Loaded;
            EXPECT_NE(Kind, 0) << "a load past its budget completed";
            if (!Damaged) {
                std::map<std::pair<int, int>, std::string> Texts;
                for (int I = 0; I < Sheet.Shown; ++I)
                    Texts[{I / 256, I % 256}] = GridText(Sheet.Shared);
                for (const TDrawnCell& Cell : Sheet.Cells)
                    if (Cell.Kind != TDrawnCell::EKind::Text || !Cell.Text.empty())
                        Texts[{Cell.Row, Cell.Col}] = Expected(Cell);
                int Top = 0, Left = 0, Bottom = 0, Right = 0;
                if (!Texts.empty()) {
                    Top = Texts.begin()->first.first;
                    Bottom = Texts.rbegin()->first.first;
                    Left = Right = Texts.begin()->first.second;
                    for (const auto& [Place, Text] : Texts) {
                        Left = std::min(Left, Place.second);
                        Right = std::max(Right, Place.second);
                    }
                }
                ASSERT_EQ(Grid->GetColCount(), Right - Left + 1 + ColOffset);
                ASSERT_EQ(Grid->GetRowCount(), Bottom - Top + 1 + RowOffset);
                for (int R = Top; R <= Bottom; ++R)
                    for (int C = Left; C <= Right; ++C) {
                        const auto It = Texts.find({R, C});
                        EXPECT_EQ(Grid->GetCells(Grid->RealColIndex(ColOffset + C - Left), RowOffset + R - Top),
                                  It == Texts.end() ? std::string() : It->second)
                            << "sheet row " << R << ", column " << C;
                    }
            }
            // The grid's lines stay whole: every hidden line comes back.
            const int Rows = Grid->GetAllRowCount();
            const int Cols = Grid->TotalColCount();
            EXPECT_NO_THROW(Grid->UnHideRowsAll());
            EXPECT_NO_THROW(Grid->UnHideColumnsAll());
            EXPECT_EQ(Grid->GetRowCount(), Rows);
            EXPECT_EQ(Grid->GetColCount(), Cols);
        }
        delete Grid;
    }
    // The model drew both outcomes often.
    EXPECT_GT(Loaded, 60);
    EXPECT_GT(Refused, 10);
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
        const TGridState Before = StateOf(*Grid);
        std::string Refusal;
        const std::size_t Peak = PeakHeapGrowth([&] {
            try {
                Grid->LoadFromXLS(File);
            } catch (const std::exception& E) {
                Refusal = E.what();
            }
        });
        EXPECT_LE(Peak, WorkbookLoadBudget(Bytes.size())) << "a workbook of " << Bytes.size() << " bytes";
        if (Refusal.empty()) {
            EXPECT_EQ(Grid->GetRowCount(), Rows);
            EXPECT_EQ(Grid->GetCells(Grid->RealColIndex(15), Rows - 1), "DL1ABC");
        } else {
            EXPECT_NE(Refusal.find("Log"), std::string::npos) << Refusal;
            EXPECT_EQ(StateOf(*Grid), Before) << "a refused load changed the grid";
        }
        delete Grid;
    }
}

// A sheet with a cell at A1 and a stray one at the last column and row a workbook may have
// (XFD1048576; 1.6 KB on disk) loads as its two cells, or is refused naming the sheet and its
// range, at once: the load runs in a child, which a minute without an answer ends.
TEST_F(VezGridTest, AStrayCellAtTheSheetsLastColumnAndRowLoadsOrIsRefusedAtOnce)
{
    TempFolder Folder;
    const std::string File = Folder.File("stray.xlsx");
    WriteBytes(File, SharedStringWorkbook({"DL1ABC", "stray"},
                                          "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>"
                                          "<row r=\"1048576\"><c r=\"XFD1048576\" t=\"s\"><v>1</v></c></row>"));
    grid->SetColCount(2);
    grid->SetRowCount(2);
    grid->SetFixedCols(0);
    grid->SetFixedRows(0);
    const std::string Answer = CallInChild(
        [&] {
            try {
                grid->LoadFromXLS(File);
            } catch (const std::exception& E) {
                return std::string("refused: ") + E.what();
            }
            return "loaded " + std::to_string(grid->GetColCount()) + " x " + std::to_string(grid->GetRowCount()) + ": " +
                   grid->GetCells(0, 0) + ", " + grid->GetCells(16383, 1048575);
        },
        60'000);
    if (Answer.starts_with("refused: "))
        EXPECT_TRUE(Answer.find("Log") != std::string::npos && Answer.find("XFD1048576") != std::string::npos) << Answer;
    else
        EXPECT_EQ(Answer, "loaded 16384 x 1048576: DL1ABC, stray");
}

}  // namespace
}  // namespace skelda::grid::testing
