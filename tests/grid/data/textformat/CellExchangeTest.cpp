/*
 * Drives the text format's cell exchange through FakeTextFormatGrid. It checks which text SaveCell
 * writes under the save settings, what LoadCell stores after the OnLoadCell event, the bounds of
 * the cells holding text, how CellToReal reads numbers and words its errors, and font rescaling.
 * Each case builds a fresh grid, so no setting carries over between cases.
 */
#include "grid/data/textformat/GridRescale.h"
#include "grid/data/textformat/TCellExchange.h"

#include "tests/grid/data/textformat/FakeTextFormatGrid.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace skelda::grid {
namespace {

using testing::FakeTextFormatGrid;
using testing::TGridError;

// Value starts non-empty, so a case expecting "" proves that SaveCell overwrote it rather than
// leaving it as it was.
std::string Saved(FakeTextFormatGrid& Grid, TRealCol ACol, TShownRow ARow)
{
    std::string Value = "left over";
    Grid.Format.Cells.SaveCell(ACol, ARow, Value);
    return Value;
}

TEST(CellExchange, SaveCellTakesTheTextThatTheSettingsName)
{
    struct Case {
        const char* Name;
        std::function<void(FakeTextFormatGrid&)> Setup;  // on the cell (1, 1)
        std::string Saved;
    };
    // With virtual cells saved, the formatted text wins; otherwise the stored text is used. A
    // check box without text saves CheckTrue or CheckFalse, with a grayed box counting as false.
    // Boxes are found by real row: with rows 0 and 1 hidden, shown row 1 maps to real row 3.
    // OnSaveCell runs after HTML stripping and receives the real column and shown row.
    const Case Cases[] = {
        {"empty", [](FakeTextFormatGrid&) {}, ""},
        {"formatted display text", [](FakeTextFormatGrid& G) {
             G.Texts[{1, 1}] = "1.5";
             G.Formatted[{1, 1}] = "1.50";
         }, "1.50"},
        {"stored text without SaveVirtCells", [](FakeTextFormatGrid& G) {
             G.VirtCells = false;
             G.Texts[{1, 1}] = "1.5";
             G.Display[{1, 1}] = "shown";
         }, "1.5"},
        {"checked box", [](FakeTextFormatGrid& G) { G.Boxes[{1, 1}] = {ctCheckBox, cbChecked}; }, "Y"},
        {"unchecked box", [](FakeTextFormatGrid& G) { G.Boxes[{1, 1}] = {ctCheckBox, cbUnchecked}; }, "N"},
        {"grayed tri-state box", [](FakeTextFormatGrid& G) { G.Boxes[{1, 1}] = {ctTriStateCheckBox, cbGrayed}; },
         "N"},
        {"checked tri-state box", [](FakeTextFormatGrid& G) { G.Boxes[{1, 1}] = {ctTriStateCheckBox, cbChecked}; },
         "Y"},
        {"a box with a text keeps its text", [](FakeTextFormatGrid& G) {
             G.Boxes[{1, 1}] = {ctCheckBox, cbChecked};
             G.Texts[{1, 1}] = "own";
         }, "own"},
        {"a box read at the real row", [](FakeTextFormatGrid& G) {
             G.HiddenRows = {0, 1};
             G.Boxes[{1, 3}] = {ctCheckBox, cbChecked};
         }, "Y"},
        {"mini-HTML kept", [](FakeTextFormatGrid& G) { G.Texts[{1, 1}] = "<B>a</B><BR>b"; }, "<B>a</B><BR>b"},
        {"mini-HTML stripped", [](FakeTextFormatGrid& G) {
             G.WithHtml = false;
             G.Texts[{1, 1}] = "<B>a</B><BR>b";
         }, "a\r\nb"},
        {"RTF as plain text", [](FakeTextFormatGrid& G) { G.Texts[{1, 1}] = "{\\rtf1 a\\par\r\n{\\b b}}"; }, "a\r\nb"},
        {"RTF kept on one line", [](FakeTextFormatGrid& G) {
             G.WithRtf = true;
             G.Texts[{1, 1}] = "{\\rtf1 a\\par\r\n{\\b b}}";
         }, "{\\rtf1 a\\par{\\b b}}"},
        {"OnSaveCell last", [](FakeTextFormatGrid& G) {
             G.WithHtml = false;
             G.Texts[{1, 1}] = "<B>a</B>";
             G.OnSaveCell = [](int ACol, int ARow, std::string& V) {
                 V += "@" + std::to_string(ACol) + std::to_string(ARow);
             };
         }, "a@11"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        FakeTextFormatGrid Grid;
        C.Setup(Grid);
        EXPECT_EQ(Saved(Grid, TRealCol(1), TShownRow(1)), C.Saved);
    }
}

// OnLoadCell may rewrite the text before it is stored, here wrapping "b" as "<b>".
TEST(CellExchange, LoadCellStoresWhatOnLoadCellLeaves)
{
    FakeTextFormatGrid Grid;
    const TRealCol Col2(2);
    const TShownRow Row3(3);
    Grid.Format.Cells.LoadCell(Col2, Row3, "a");
    EXPECT_EQ(Grid.At(2, 3), "a");
    Grid.OnLoadCell = [](int, int, std::string& V) { V = "<" + V + ">"; };
    Grid.Format.Cells.LoadCell(Col2, Row3, "b");
    EXPECT_EQ(Grid.At(2, 3), "<b>");
}

// The result is the smallest rectangle around every cell with non-empty display text, or all zeros
// on an empty grid. It is given in display columns, so with column 1 hidden, real column 4 counts
// as column 3.
TEST(CellExchange, UsedCellsBoundTheCellsWithDisplayText)
{
    FakeTextFormatGrid Grid;
    Grid.TotalCols = 6;
    Grid.Rows = 6;
    EXPECT_EQ(Grid.Format.Cells.UsedCells(), (plat::TGridRect{0, 0, 0, 0}));
    Grid.Display[{2, 3}] = "x";
    EXPECT_EQ(Grid.Format.Cells.UsedCells(), (plat::TGridRect{2, 3, 2, 3}));
    Grid.Texts[{0, 5}] = "y";
    Grid.Texts[{4, 1}] = "z";
    EXPECT_EQ(Grid.Format.Cells.UsedCells(), (plat::TGridRect{0, 1, 4, 5}));
    // Display columns: real column 4 shows as column 3 with column 1 hidden.
    Grid.HiddenCols = {1};
    EXPECT_EQ(Grid.Format.Cells.UsedCells(), (plat::TGridRect{0, 1, 3, 5}));
}

// Parentheses mean negative, and thousands separators and a currency prefix and suffix are
// accepted. A failure raises the grid error with the 1-based position where reading broke and the
// cell: "1.2.3" breaks at 4, the second point, and "1e" and "-" break one past their end.
TEST(CellExchange, CellToRealReadsNumbersAndNamesWhereOthersFail)
{
    struct Case {
        const char* Text;
        double Value;
        const char* Error;
    };
    const Case Cases[] = {
        {"", 0, nullptr},
        {"12", 12, nullptr},
        {"(1,234.50)", -1234.5, nullptr},
        {"$ 12.5 USD", 12.5, nullptr},
        {"-2.5e3", -2500, nullptr},
        {"abc", 0, "Error at position: 1 in Cell [1, 2]."},
        {"1.2.3", 0, "Error at position: 4 in Cell [1, 2]."},
        {"-", 0, "Error at position: 2 in Cell [1, 2]."},
        {"1e", 0, "Error at position: 3 in Cell [1, 2]."},
        {"1e999", 0, "Error at position: 6 in Cell [1, 2]."},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Text);
        FakeTextFormatGrid Grid;
        Grid.Display[{1, 2}] = C.Text;
        if (!C.Error) {
            EXPECT_DOUBLE_EQ(Grid.Format.Cells.CellToReal(TRealCol(1), TShownRow(2)), C.Value);
            continue;
        }
        try {
            Grid.Format.Cells.CellToReal(TRealCol(1), TShownRow(2));
            ADD_FAILURE() << "no error";
        } catch (const TGridError& E) {
            EXPECT_STREQ(E.what(), C.Error);
        }
    }
}

// Both fonts scale by M/D, so 10 * 144 / 96 gives 15. They stay unchanged while designing or when
// D is 0.
TEST(CellExchange, RescaleScalesTheFixedAndActiveFonts)
{
    struct Case {
        const char* Name;
        int M;
        int D;
        bool Designing;
        int Size;
    };
    const Case Cases[] = {
        {"scaled, rounded", 144, 96, false, 15},
        {"same scale", 96, 96, false, 10},
        {"designing", 144, 96, true, 10},
        {"no denominator", 144, 0, false, 10},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        FakeTextFormatGrid Grid;
        Grid.Fixed.SetSize(10);
        Grid.Active.SetSize(10);
        Grid.Designing = C.Designing;
        RescaleGridFonts(Grid, C.M, C.D);
        EXPECT_EQ(Grid.Fixed.GetSize(), C.Size);
        EXPECT_EQ(Grid.Active.GetSize(), C.Size);
    }
}

}  // namespace
}  // namespace skelda::grid
