#pragma once

// A grid without a window for automatic sizing: texts, spans, objects and rotations in maps,
// widths and heights in lists, one font for every cell, and the events and control sizes
// recorded.

#include "grid/model/sizing/TSizingHost.h"
#include "grid/support/TCellGraphic.h"
#include "foundation/text/LineBreakForms.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TFont.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {

class TFakeSizingHost final : public TSizingHost {
public:
    TFakeSizingHost(int ACols, int ARows)
        : Widths(ACols, 64), Heights(ARows, 24)
    {
        Font.SetName("DejaVu Sans");
        Font.SetSize(10);
    }

    using TCell = std::pair<int, int>;
    struct TNotice {
        TGridExportState State;
        int Row;
        bool operator==(const TNotice&) const = default;
    };

    int ColCount() const override { return static_cast<int>(Widths.size()); }
    int RowCount() const override { return static_cast<int>(Heights.size()); }
    int FixedCols() const override { return Fixed.X; }
    int FixedRows() const override { return Fixed.Y; }
    int FixedRightCols() const override { return RightCols; }
    int FixedFooters() const override { return Footers; }
    int RealColIndex(int ADisplCol) const override { return ADisplCol; }
    int DisplColIndex(int ACol) const override { return ACol; }
    int ColWidth(int ADisplCol) const override { return Widths.at(ADisplCol); }
    void SetColWidth(int ADisplCol, int AWidth) override { Widths.at(ADisplCol) = AWidth; }
    int RowHeight(int ARow) const override { return Heights.at(ARow); }
    void SetRowHeight(int ARow, int AHeight) override { Heights.at(ARow) = AHeight; }
    int DefaultRowHeight() const override { return 24; }
    int GridLineWidth() const override { return LineWidth; }
    TSizingSettings SizingSettings() const override { return Settings; }

    plat::TPoint CellSpan(int ACol, int ARow) const override
    {
        const auto It = Spans.find({ACol, ARow});
        return It == Spans.end() ? plat::TPoint{0, 0} : It->second;
    }
    plat::TPoint BaseCell(int ACol, int ARow) const override
    {
        const auto It = Bases.find({ACol, ARow});
        return It == Bases.end() ? plat::TPoint{ACol, ARow} : It->second;
    }
    plat::TSize CellExtent(int ADisplCol, int ARow) const override
    {
        const plat::TPoint Span = CellSpan(ADisplCol, ARow);
        int Width = 0;
        for (int Col = ADisplCol; Col <= ADisplCol + Span.X; ++Col)
            Width += Widths.at(Col);
        int Height = 0;
        for (int Row = ARow; Row <= ARow + Span.Y; ++Row)
            Height += Heights.at(Row);
        return {Width, Height};
    }
    std::string FormattedCellText(int ACol, int ARow) override
    {
        const auto It = Texts.find({ACol, ARow});
        return It == Texts.end() ? std::string() : It->second;
    }
    std::string SaveCellText(int ACol, int ARow) override { return "saved " + FormattedCellText(ACol, ARow); }
    TCellType CellType(int ACol, int ARow) override
    {
        const TCellGraphic* Object = CellGraphic(ACol, ARow);
        return Object ? Object->GetCellType() : ctEmpty;
    }
    const TCellGraphic* CellGraphic(int ACol, int ARow) const override
    {
        const auto It = Objects.find({ACol, ARow});
        return It == Objects.end() ? nullptr : It->second.get();
    }
    plat::TSize CellGraphicSize(int ACol, int ARow) override
    {
        const auto It = ObjectSizes.find({ACol, ARow});
        return It == ObjectSizes.end() ? plat::TSize{0, 0} : It->second;
    }
    bool IsRotated(int ACol, int ARow, int& AAngle) override
    {
        const auto It = Angles.find({ACol, ARow});
        if (It == Angles.end())
            return false;
        AAngle = It->second;
        return true;
    }
    int MaxRowLines(int ARow) override
    {
        int Lines = 1;
        for (int Col = 0; Col < ColCount(); ++Col)
            Lines = std::max(Lines, CountLines(FormattedCellText(Col, ARow), Settings.Multilinecells));
        return Lines;
    }
    bool Editing() const override { return false; }
    bool EditingCell(int, int) const override { return false; }

    plat::TCanvas& MeasureCanvas() override { return Bitmap.Canvas(); }
    void CellFont(int, int, int, plat::TFont& AFont) override { AFont.Assign(Font); }
    TGridHtmlRoles HtmlRoles(int, int) override { return {}; }

    bool HasComboBox(int ACol, int) override { return ACol == ComboCol; }
    bool FilterItems(int ACol) override { return ACol == FilterCol; }
    bool IsSortIndicatorCell(int, int ARow) override { return ARow == 0; }
    bool IsIgnoredColumn(int ACol) const override { return ACol == IgnoredCol; }
    void UpdateColumnSize(int ADisplCol, int& AWidth) override
    {
        if (OnUpdateColumnSize)
            OnUpdateColumnSize(ADisplCol, AWidth);
    }
    void ExportNotification(TGridExportState AState, int ARow) override { Notices.push_back({AState, ARow}); }

    void BeginUpdate() override { ++UpdateDepth; }
    void EndUpdate() override { --UpdateDepth; }
    int ControlWidth() const override { return Width; }
    void SetClientWidth(int AWidth) override { ClientSize.X = AWidth; }
    void SetClientHeight(int AHeight) override { ClientSize.Y = AHeight; }
    int VerticalScrollBarWidth() const override { return 17; }
    int VisibleRowCount() const override { return VisibleRows; }
    plat::TScrollStyle ScrollBars() const override { return Bars; }
    void SetScrollBars(plat::TScrollStyle Value) override
    {
        Bars = Value;
        BarsHistory.push_back(Value);
    }
    void UpdateScrollBarsAlways() override { ++ScrollBarUpdates; }
    void ShowEditorAtEnd() override {}

    // The extent of a one-line text in the cells' font.
    plat::TSize TextSize(const std::string& Text)
    {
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
        Objects[{ACol, ARow}] = std::move(Object);
        ObjectSizes[{ACol, ARow}] = Size;
    }

    std::vector<int> Widths;
    std::vector<int> Heights;
    plat::TPoint Fixed{0, 0};
    int RightCols = 0;
    int Footers = 0;
    int LineWidth = 1;
    TSizingSettings Settings;
    std::map<TCell, std::string> Texts;
    std::map<TCell, plat::TPoint> Spans;
    std::map<TCell, plat::TPoint> Bases;
    std::map<TCell, std::unique_ptr<TCellGraphic>> Objects;
    std::map<TCell, plat::TSize> ObjectSizes;
    std::map<TCell, int> Angles;
    int ComboCol = -1;
    int FilterCol = -1;
    int IgnoredCol = -1;
    std::function<void(int, int&)> OnUpdateColumnSize;
    std::vector<TNotice> Notices;
    int UpdateDepth = 0;
    int Width = 400;
    plat::TPoint ClientSize{-1, -1};
    int VisibleRows = 100;
    plat::TScrollStyle Bars = plat::ssBoth;
    std::vector<plat::TScrollStyle> BarsHistory;
    int ScrollBarUpdates = 0;
    plat::TFont Font;
    plat::TBitmap Bitmap;
};

}  // namespace skelda::grid::testing
