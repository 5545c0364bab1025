#pragma once

#include "grid/data/markup/TMarkupExchange.h"
#include "grid/data/markup/TMarkupHost.h"
#include "grid/settings/THTMLSettings.h"
#include "grid/support/TCellGraphic.h"
#include "tests/grid/data/FakeTextCells.h"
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

// A grid of texts by (column, row) behind the markup host, without hidden columns: one look for
// every cell (a font, a colour per cell when set), merged blocks, cell objects and an image
// list, and a record of what it is told.
class FakeMarkupGrid final : public TMarkupHost, public FakeTextCells {
public:
    FakeMarkupGrid() { Font.SetName("Arial"); Font.SetSize(10); Font.SetColor(plat::clBlack); }

    // Merges Cols x Rows cells from (ACol, ARow).
    void Merge(int ACol, int ARow, int ACols, int ARows)
    {
        for (int C = ACol; C < ACol + ACols; ++C)
            for (int R = ARow; R < ARow + ARows; ++R)
                Bases[{C, R}] = {ACol, ARow};
        Spans[{ACol, ARow}] = {ACols - 1, ARows - 1};
    }
    TCellGraphic& Object(int ACol, int ARow)
    {
        auto& Slot = Objects[{ACol, ARow}];
        if (!Slot)
            Slot = std::make_unique<TCellGraphic>();
        return *Slot;
    }

    int ColCount() const override { return Cols; }
    int RowCount() const override { return Rows; }
    int FixedCols() const override { return FixedC; }
    int FixedRows() const override { return FixedR; }
    int NumHiddenColumns() const override { return 0; }
    int RealColIndex(int ADisplCol) const override { return ADisplCol; }
    void SetColCount(int ACount) override
    {
        ++ColCountSets;
        Cols = ACount;
    }
    void SetRowCount(int Value) override
    {
        ++RowCountSets;
        Rows = Value;
    }

    int SaveStartCol() const override { return FixedCells || FixedColsToo ? 0 : FixedC; }
    int SaveEndCol() const override { return Cols - 1; }
    int SaveStartRow() const override { return FixedCells || FixedRowsToo ? 0 : FixedR; }
    int SaveEndRow() const override { return Rows - 1; }
    bool SaveFixedCells() const override { return FixedCells; }
    bool SaveFixedCols() const override { return FixedColsToo; }
    bool SaveFixedRows() const override { return FixedRowsToo; }
    bool SaveHiddenCells() const override { return false; }
    bool QuoteEmptyCells() const override { return QuoteEmpty; }
    const THTMLSettings& HTMLSettings() const override { return Html; }
    std::string XMLEncoding() const override { return Encoding; }
    bool URLShow() const override { return UrlShow; }
    bool URLFull() const override { return UrlFull; }

    const std::string& RawText(int ACol, int ARow) const override { return Text(ACol, ARow); }
    plat::TPoint CellSpan(int ACol, int ARow) const override
    {
        const auto It = Spans.find({ACol, ARow});
        return It == Spans.end() ? plat::TPoint{0, 0} : plat::TPoint{It->second.first, It->second.second};
    }
    plat::TPoint BaseCell(int ACol, int ARow) const override
    {
        const auto It = Bases.find({ACol, ARow});
        return It == Bases.end() ? plat::TPoint{ACol, ARow} : plat::TPoint{It->second.first, It->second.second};
    }
    const TCellGraphic* CellGraphic(int ACol, int ARow) const override
    {
        const auto It = Objects.find({ACol, ARow});
        return It == Objects.end() ? nullptr : It->second.get();
    }
    plat::TImageList* GridImages(int, int) override { return Images; }
    void VisualProperties(int ACol, int ARow, TCellVisualProperties& Visual, plat::TFont& AFont,
                          plat::TBrush& ABrush, bool, bool, bool, plat::TGridDrawState&) override
    {
        AFont.Assign(Font);
        const bool Fixed = ACol < FixedC || ARow < FixedR;
        const auto It = Colors.find({ACol, ARow});
        ABrush.SetColor(It != Colors.end() ? It->second : Fixed ? FixedColor() : GridColor());
        Visual.WordWrap = WordWrap;
        Visual.HAlign = ACol == RightAlignedCol ? plat::taRightJustify : plat::taLeftJustify;
        Visual.VAlign = vtaTop;
    }
    plat::TColor GridColor() const override { return plat::clWindow; }
    plat::TColor FixedColor() const override { return 0xE0E0E0; }

    void SaveCell(int ACol, int ARow, std::string& Value) override { Value = RawText(ACol, ARow); }
    void LoadCell(int ACol, int ARow, std::string Value) override
    {
        if (ACol < 0 || ACol >= Cols || ARow < 0 || ARow >= Rows)
            throw TMarkupGridError("a cell stored outside the grid");
        ++CellsLoaded;
        Texts[{ACol, ARow}] = std::move(Value);
    }
    void ExportNotification(TGridExportState AState, int) override { Exports.push_back(AState); }
    void ImportNotification(TGridImportState AState, int) override { Imports.push_back(AState); }
    void FileProgress(short Percent) override { Progress.push_back(Percent); }
    void CellsChanged(const plat::TRect& R) override { Changed.push_back(R); }
    void CalcFooterColumn(int) override { ++FooterCalcs; }
    [[noreturn]] void RaiseGridError(const std::string& Message) override { throw TMarkupGridError(Message); }

    int FixedC = 0;
    int FixedR = 0;
    bool FixedCells = true;
    bool FixedColsToo = false;
    bool FixedRowsToo = false;
    bool QuoteEmpty = true;
    bool UrlShow = false;
    bool UrlFull = false;
    bool WordWrap = false;
    int RightAlignedCol = -1;
    std::string Encoding = "ISO-8859-1";
    THTMLSettings Html;
    plat::TFont Font;
    plat::TImageList* Images = nullptr;
    std::map<TCell, plat::TColor> Colors;
    std::map<TCell, TCell> Bases;
    std::map<TCell, TCell> Spans;
    std::map<TCell, std::unique_ptr<TCellGraphic>> Objects;

    int ColCountSets = 0;
    int RowCountSets = 0;
    int CellsLoaded = 0;
    int FooterCalcs = 0;
    std::vector<TGridExportState> Exports;
    std::vector<TGridImportState> Imports;
    std::vector<short> Progress;
    std::vector<plat::TRect> Changed;

    TMarkupExchange Markup{*this};
};

}  // namespace skelda::grid::testing
