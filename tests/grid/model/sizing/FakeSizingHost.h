/*
 * A fake TSizingHost that TGridSizing reads and writes without a window. Texts come through
 * FormattedCellText or, prefixed, SaveCellText. Cells are measured on the same bitmap canvas in
 * the same font that TextSize uses, so tests compute expected sizes from the real font metrics.
 * Sizes written through SetColWidth and SetRowHeight land in the Widths and Heights vectors the
 * tests inspect. Export notices, scroll-bar changes, update nesting and client size are recorded
 * for the tests to check after each call.
 */
#pragma once

// A grid without a window for automatic sizing: texts, objects and rotations in maps by stored
// cell (real column, shown row), widths and heights in lists by shown line, one font for every
// cell, and the events and control sizes recorded. The lines, hidden columns and merged blocks are
// the shared model's.

#include "grid/model/sizing/TSizingHost.h"
#include "grid/support/TCellGraphic.h"
#include "foundation/text/LineBreakForms.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TFont.h"
#include "tests/grid/support/FakeGridLines.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {

class TFakeSizingHost final : public TSizingHost, public TFakeGridLines {
public:
    // ACols columns and ARows rows, none fixed and none hidden.
    TFakeSizingHost(int ACols, int ARows)
        : TFakeGridLines(ACols, ARows, 0, 0), Widths(ACols, 64), Heights(ARows, 24)
    {
        // With every row in view AutoFitColumns keeps no room for a vertical bar; tests lower
        // VisibleRows to bring one in.
        VisibleRows = 100;
        // A fixed font and size keep the measured texts and TextSize in agreement.
        Font.SetName("DejaVu Sans");
        Font.SetSize(10);
    }

    using TCell = std::pair<int, int>;
    struct TNotice {
        TGridExportState State;
        int Row;
        // The defaulted equality lets tests compare whole vectors of notices.
        bool operator==(const TNotice&) const = default;
    };

    // A column hidden leaves the display with its width, as the grid's hidden lines keep it.
    void HideColumn(int ARealCol)
    {
        // The width is erased while the column is still shown, since ToShown needs the visible
        // mapping to find its index.
        Widths.erase(Widths.begin() + ToShown(TRealCol(ARealCol)).Index());
        HideCol(ARealCol);
    }

    // at() throws on a shown index past the vectors, so a wrong index fails the test instead of
    // reading past the end.
    int ColWidth(TShownCol ACol) const override { return Widths.at(ACol.Index()); }
    void SetColWidth(TShownCol ACol, int AWidth) override { Widths.at(ACol.Index()) = AWidth; }
    int RowHeight(TShownRow ARow) const override { return Heights.at(ARow.Index()); }
    void SetRowHeight(TShownRow ARow, int AHeight) override { Heights.at(ARow.Index()) = AHeight; }
    int DefaultRowHeight() const override { return 24; }
    int GridLineWidth() const override { return LineWidth; }
    TSizingSettings SizingSettings() const override { return Settings; }

    // Sums widths and heights over every shown line of the cell's block, so a merged cell reports
    // its whole area.
    plat::TSize CellExtent(TShownCol ACol, TShownRow ARow) const override
    {
        const plat::TGridRect Block = ShownBlock(ACol, ARow);
        int Width = 0;
        for (int Col = Block.Left; Col <= Block.Right; ++Col)
            Width += Widths.at(Col);
        int Height = 0;
        for (int Row = Block.Top; Row <= Block.Bottom; ++Row)
            Height += Heights.at(Row);
        return {Width, Height};
    }
    std::string FormattedCellText(TRealCol ACol, TShownRow ARow) override
    {
        const auto It = Texts.find({ACol.Index(), ARow.Index()});
        return It == Texts.end() ? std::string() : It->second;
    }
    std::string SaveCellText(TRealCol ACol, TShownRow ARow) override
    {
        // The prefix lets a test tell whether the measurer used the saved text or the formatted
        // one.
        return "saved " + FormattedCellText(ACol, ARow);
    }
    TCellType CellType(TRealCol ACol, TShownRow ARow) override
    {
        const TCellGraphic* Object = CellGraphic(ACol, ARow);
        return Object ? Object->GetCellType() : ctEmpty;
    }
    const TCellGraphic* CellGraphic(TRealCol ACol, TShownRow ARow) const override
    {
        const auto It = Objects.find({ACol.Index(), ARow.Index()});
        return It == Objects.end() ? nullptr : It->second.get();
    }
    plat::TSize CellGraphicSize(TRealCol ACol, TShownRow ARow) override
    {
        const auto It = ObjectSizes.find({ACol.Index(), ARow.Index()});
        return It == ObjectSizes.end() ? plat::TSize{0, 0} : It->second;
    }
    // Without a stored angle AAngle is left untouched and false is returned.
    bool IsRotated(TRealCol ACol, TShownRow ARow, int& AAngle) override
    {
        const auto It = Angles.find({ACol.Index(), ARow.Index()});
        if (It == Angles.end())
            return false;
        AAngle = It->second;
        return true;
    }
    // Takes the most lines over all shown columns, each mapped to its real column, and never fewer
    // than one.
    int MaxRowLines(TShownRow ARow) override
    {
        int Lines = 1;
        for (TShownCol Col(0); Col.Index() < ColCount(); ++Col)
            Lines = std::max(Lines, CountLines(FormattedCellText(ToReal(Col), ARow), Settings.Multilinecells));
        return Lines;
    }
    bool Editing() const override { return false; }
    bool EditingCell(TRealCol, TShownRow) const override { return false; }

    // The same bitmap canvas TextSize uses, so the measures match.
    plat::TCanvas& MeasureCanvas() override { return Bitmap.Canvas(); }
    void CellFont(TShownCol, TRealCol, TShownRow, plat::TFont& AFont) override { AFont.Assign(Font); }
    TGridHtmlRoles HtmlRoles(TShownCol, TShownRow) override { return {}; }

    bool HasComboBox(TRealCol ACol, TShownRow) override { return ACol.Index() == ComboCol; }
    bool FilterItems(TRealCol ACol) override { return ACol.Index() == FilterCol; }
    // Row 0 counts as a sort-indicator cell in every column; the settings decide whether a glyph
    // adds width.
    bool IsSortIndicatorCell(TRealCol, TShownRow ARow) override { return ARow.Index() == 0; }
    bool IsIgnoredColumn(TRealCol ACol) const override { return ACol.Index() == IgnoredCol; }
    // The handler may rewrite the width; the call always reports success.
    bool UpdateColumnSize(TShownCol ACol, int& AWidth) override
    {
        if (OnUpdateColumnSize)
            OnUpdateColumnSize(ACol.Index(), AWidth);
        return true;
    }
    void ExportNotification(TGridExportState AState, int ARow) override { Notices.push_back({AState, ARow}); }

    // Nested depth; a balanced Begin/End pair leaves it at 0.
    void BeginUpdate() override { ++UpdateDepth; }
    void EndUpdate() override { --UpdateDepth; }
    int ControlWidth() const override { return Width; }
    void SetClientWidth(int AWidth) override { ClientSize.X = AWidth; }
    void SetClientHeight(int AHeight) override { ClientSize.Y = AHeight; }
    // The 17 px the fit test subtracts when a vertical bar is needed.
    int VerticalScrollBarWidth() const override { return 17; }
    plat::TScrollStyle ScrollBars() const override { return Bars; }
    void SetScrollBars(plat::TScrollStyle Value) override
    {
        Bars = Value;
        // Every value is kept so a test can check the order of changes.
        BarsHistory.push_back(Value);
    }
    void UpdateScrollBarsAlways() override { ++ScrollBarUpdates; }
    void ShowEditorAtEnd() override {}

    // The extent of a one-line text in the cells' font.
    plat::TSize TextSize(const std::string& Text)
    {
        // Height taken from "gh", a rising and a descending letter, gives the line height the
        // tests compare with.
        plat::TCanvas& Canvas = Bitmap.Canvas();
        Canvas.Font().Assign(Font);
        return {Canvas.TextWidth(Text), Canvas.TextHeight("gh")};
    }
    void SetObject(int ACol, int ARow, TCellType Kind, plat::TSize Size, TCellHAlign HAlign = haLeft,
                   TCellVAlign VAlign = vaTop)
    {
        auto Object = std::make_unique<TCellGraphic>();
        Object->SetCellType(Kind);
        Object->SetCellHAlign(HAlign);
        Object->SetCellVAlign(VAlign);
        // A second call for the same cell replaces both the object and its size.
        Objects[{ACol, ARow}] = std::move(Object);
        ObjectSizes[{ACol, ARow}] = Size;
    }

    // By shown line.
    std::vector<int> Widths;
    std::vector<int> Heights;
    int LineWidth = 1;
    TSizingSettings Settings;
    // By stored cell: real column, shown row.
    std::map<TCell, std::string> Texts;
    std::map<TCell, std::unique_ptr<TCellGraphic>> Objects;
    std::map<TCell, plat::TSize> ObjectSizes;
    std::map<TCell, int> Angles;
    // −1 matches no column, so combo, filter and ignored columns are off until a test sets one.
    int ComboCol = -1;
    int FilterCol = -1;
    int IgnoredCol = -1;
    std::function<void(int, int&)> OnUpdateColumnSize;
    std::vector<TNotice> Notices;
    int UpdateDepth = 0;
    int Width = 400;
    // Stays at −1 until SizeToCells sets the client size.
    plat::TPoint ClientSize{-1, -1};
    plat::TScrollStyle Bars = plat::ssBoth;
    std::vector<plat::TScrollStyle> BarsHistory;
    int ScrollBarUpdates = 0;
    plat::TFont Font;
    plat::TBitmap Bitmap;
};

}  // namespace skelda::grid::testing
