/*
 * Stands in for the grid behind the markup host, with no hidden rows or columns, so real and shown
 * indices are the same. Cell texts and counts come from FakeTextCells, and fixed lines and merged
 * blocks come from TFakeGridLines. The exchange under test is the Markup member, built over *this
 * after every other member, and tests drive saving and loading through it. The settings the
 * exchange reads are public fields that tests set directly. Its calls back into the grid (count
 * changes, stored cells, notifications, progress, changed rectangles, footer recalculations) are
 * counted or logged in public fields for the tests to check.
 */
#pragma once

#include "grid/data/markup/TMarkupExchange.h"
#include "grid/data/markup/TMarkupHost.h"
#include "grid/settings/THTMLSettings.h"
#include "grid/support/TCellGraphic.h"
#include "tests/grid/data/FakeTextCells.h"
#include "tests/grid/support/FakeGridLines.h"
#include "platform/graphics/TBrush.h"
#include "platform/graphics/TFont.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace plat {
class TImageList;
}  // namespace plat

namespace skelda::grid::testing {

// The grid's own error as the fake raises it.
struct TMarkupGridError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A grid of texts by (column, row) behind the markup host, without hidden lines, so that its
// columns and rows are the same in both spaces: one look for every cell (a font, a colour per cell
// when set), merged blocks (the lines', TFakeGridLines), cell objects and an image list, and a
// record of what it is told. Its fixed lines are the lines', none to begin with.
class FakeMarkupGrid final : public TMarkupHost, public TFakeGridLines, public FakeTextCells {
public:
    // The font is set once here and given to every cell. The table tests' style classes therefore
    // all read Arial, 10pt, black.
    FakeMarkupGrid() : TFakeGridLines(0, 0, 0, 0)
    {
        Font.SetName("Arial");
        Font.SetSize(10);
        Font.SetColor(plat::clBlack);
    }

    // Merges Cols x Rows cells from (ACol, ARow).
    void Merge(int ACol, int ARow, int ACols, int ARows) { Blocks[{ACol, ARow}] = {ACols - 1, ARows - 1}; }
    // Creates a cell's graphic the first time it is asked for, so a test can give any cell a
    // bitmap, picture or image index. Cells never asked for stay absent, and CellGraphic returns
    // null for them.
    TCellGraphic& Object(int ACol, int ARow)
    {
        auto& Slot = Objects[{ACol, ARow}];
        if (!Slot)
            Slot = std::make_unique<TCellGraphic>();
        return *Slot;
    }

    // The counts are the texts' (FakeTextCells), which the tests set.
    int ColCount() const override { return Cols; }
    int RowCount() const override { return Rows; }
    int TotalColCount() const override { return Cols; }
    int TotalRowCount() const override { return Rows; }
    int NumHiddenColumns() const override { return 0; }
    int NumHiddenRows() const override { return 0; }
    // Counts each call, so tests can see how often a load resized the grid, as well as the new
    // count.
    void SetColCount(int AShownCount) override
    {
        ++ColCountSets;
        Cols = AShownCount;
    }
    void SetRowCount(int Value) override
    {
        ++RowCountSets;
        Rows = Value;
    }

    // With FixedCells on (the default), saving starts at column 0. With it and FixedColsToo both
    // off, saving skips the fixed columns: for example, one fixed column gives start column 1.
    // SaveStartRow follows the same rule for rows.
    TShownCol SaveStartCol() const override { return TShownCol(FixedCells || FixedColsToo ? 0 : FixedCols()); }
    TShownCol SaveEndCol() const override { return TShownCol(Cols - 1); }
    TShownRow SaveStartRow() const override { return TShownRow(FixedCells || FixedRowsToo ? 0 : FixedRows()); }
    TShownRow SaveEndRow() const override { return TShownRow(Rows - 1); }
    bool SaveFixedCells() const override { return FixedCells; }
    bool SaveFixedCols() const override { return FixedColsToo; }
    bool SaveFixedRows() const override { return FixedRowsToo; }
    bool SaveHiddenCells() const override { return false; }
    bool QuoteEmptyCells() const override { return QuoteEmpty; }
    const THTMLSettings& HTMLSettings() const override { return Html; }
    std::string XMLEncoding() const override { return Encoding; }
    bool URLShow() const override { return UrlShow; }
    bool URLFull() const override { return UrlFull; }

    // Using the shown row as a real index is only valid because the fake hides no rows.
    const std::string& RawText(TRealCol ACol, TShownRow ARow) const override { return Text(ACol.Index(), ARow.Index()); }
    // The fake hides no row.
    void SetHiddenRowText(TRealCol, TRealRow, std::string) override {}
    // Passes the start, success and failure of a load on to FakeTextCells' kept-cell calls: keep,
    // drop and put back.
    void KeepForLoad() override { KeepCells(); }
    void LoadCompleted() override { DropKeptCells(); }
    void LoadFailed() override { PutKeptCellsBack(); }
    const TCellGraphic* CellGraphic(TRealCol ACol, TShownRow ARow) const override
    {
        const auto It = Objects.find({ACol.Index(), ARow.Index()});
        return It == Objects.end() ? nullptr : It->second.get();
    }
    plat::TImageList* GridImages(TRealCol, TShownRow) override { return Images; }
    // Every cell gets the one font. The brush takes the cell's entry in Colors if it has one,
    // otherwise FixedColor for a cell in a fixed line, otherwise GridColor. Only RightAlignedCol
    // is right-justified, and every cell is aligned to the top. The two bools and the draw state
    // are ignored.
    void VisualProperties(TRealCol ACol, TShownRow ARow, TCellVisualProperties& Visual, plat::TFont& AFont,
                          plat::TBrush& ABrush, bool, bool, plat::TGridDrawState&) override
    {
        AFont.Assign(Font);
        // A cell counts as fixed if either its column or its row is fixed. A header row's cells
        // therefore all get 0xE0E0E0, which the table test expects as the background of class c0.
        const bool Fixed = ACol.Index() < FixedCols() || ARow.Index() < FixedRows();
        const auto It = Colors.find({ACol.Index(), ARow.Index()});
        // An entry in Colors takes precedence over the fixed and grid colours, even when its value
        // is one of the "no colour" values.
        ABrush.SetColor(It != Colors.end() ? It->second : Fixed ? FixedColor() : GridColor());
        Visual.WordWrap = WordWrap;
        Visual.HAlign = ACol.Index() == RightAlignedCol ? plat::taRightJustify : plat::taLeftJustify;
        Visual.VAlign = vtaTop;
    }
    plat::TColor GridColor() const override { return plat::clWindow; }
    plat::TColor FixedColor() const override { return 0xE0E0E0; }

    void SaveCell(TRealCol ACol, TShownRow ARow, std::string& Value) override { Value = RawText(ACol, ARow); }
    // The fake hides no row.
    std::string HiddenRowSaveText(TRealCol, TRealRow) override { throw std::logic_error("no hidden rows"); }
    // Refuses any cell outside the current Cols x Rows, so a load must set the counts before it
    // stores cells. CellsLoaded counts only the cells actually stored.
    void LoadCell(TRealCol ACol, TShownRow ARow, std::string Value) override
    {
        if (ACol.Index() < 0 || ACol.Index() >= Cols || ARow.Index() < 0 || ARow.Index() >= Rows)
            throw TMarkupGridError("a cell stored outside the grid");
        ++CellsLoaded;
        Texts[{ACol.Index(), ARow.Index()}] = std::move(Value);
    }
    void ExportNotification(TGridExportState AState, int) override { Exports.push_back(AState); }
    void ImportNotification(TGridImportState AState, int) override { Imports.push_back(AState); }
    void FileProgress(short Percent) override { Progress.push_back(Percent); }
    void CellsChanged(const plat::TRect& R) override { Changed.push_back(R); }
    void CalcFooterColumns() override { ++FooterCalcs; }
    // Marked noreturn, and throwing keeps that promise: control never returns to the caller.
    [[noreturn]] void RaiseGridError(const std::string& Message) override { throw TMarkupGridError(Message); }

    // Saving includes the fixed lines by default. FixedColsToo and FixedRowsToo only matter once a
    // test turns this off.
    bool FixedCells = true;
    bool FixedColsToo = false;
    bool FixedRowsToo = false;
    bool QuoteEmpty = true;
    bool UrlShow = false;
    bool UrlFull = false;
    bool WordWrap = false;
    // -1 matches no column, so every cell stays left-justified until a test picks one.
    int RightAlignedCol = -1;  // a real column
    std::string Encoding = "ISO-8859-1";
    THTMLSettings Html;
    plat::TFont Font;
    // GridImages hands out this same list for every cell. It stays null unless a test supplies a
    // list.
    plat::TImageList* Images = nullptr;
    std::map<TCell, plat::TColor> Colors;
    std::map<TCell, std::unique_ptr<TCellGraphic>> Objects;

    // These counters and logs only ever grow. A test reads them after a call to see what the
    // exchange told the grid.
    int ColCountSets = 0;
    int RowCountSets = 0;
    int CellsLoaded = 0;
    int FooterCalcs = 0;
    std::vector<TGridExportState> Exports;
    std::vector<TGridImportState> Imports;
    std::vector<short> Progress;
    std::vector<plat::TRect> Changed;

    // Declared last, so it is constructed after the base classes and every setting and record it
    // can reach through the host.
    TMarkupExchange Markup{*this};
};

}  // namespace skelda::grid::testing
