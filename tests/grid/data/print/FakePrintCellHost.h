#pragma once

// A grid for the printed cells without a window: texts, looks, merged blocks, rotations and cell
// objects by cell, the grid's flags and the owner's events as fields. Display and real columns
// are the same unless RealOf maps them.

#include "grid/data/print/TPrintCellHost.h"
#include "grid/settings/TCellNode.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TPrintSettings.h"
#include "grid/support/TCellGraphic.h"
#include "platform/graphics/TBrush.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TFont.h"
#include "platform/graphics/TImageList.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace skelda::grid::testing {

using TCellKey = std::pair<int, int>;

class TFakePrintCellHost : public TPrintCellHost {
public:
    TPrintSettings Settings;
    int Cols = 4;
    int Fixed = 0;
    int ColPx = 64;
    int RowPx = 24;
    std::map<int, int> RealOf;
    std::map<TCellKey, std::string> Texts;
    std::map<TCellKey, std::string> FormulaResults;
    std::map<TCellKey, plat::TColor> Colors;
    plat::TColor ColorTo = plat::clNone;
    plat::TAlignment HAlign = plat::taLeftJustify;
    TVAlignment VAlign = vtaTop;
    // Spans by base cell; every cell of a block names its base.
    std::map<TCellKey, plat::TPoint> Spans;
    std::map<TCellKey, TCellKey> Bases;
    std::map<TCellKey, int> Angles;
    std::map<TCellKey, std::unique_ptr<TCellGraphic>> Objects;
    plat::TSize ObjectPx{16, 16};
    plat::TImageList* Images = nullptr;
    bool Html = true;
    bool Wrap = false;
    bool MultiLine = false;
    bool UrlShow = false;
    bool UrlFull = false;
    bool EnhText = false;
    bool DriverFix = false;
    int OrientationAngle = 270;
    TControlLook Look;
    TCellNode Node;
    std::function<void(int ARealCol, int ARow, plat::TPen& APen, TCellBorders& Borders)> OnBorder;
    std::function<void(plat::TCanvas& Canvas, int ARealCol, int ARow, const plat::TRect& Rect)> OnCustomDraw;
    std::function<void(int ARealCol, int ARow, plat::TPoint& Size)> OnCustomSize;

    // Merges the block of SpanX x SpanY cells from (Col, Row).
    void Merge(int Col, int Row, int SpanX, int SpanY)
    {
        Spans[{Col, Row}] = {SpanX - 1, SpanY - 1};
        for (int C = Col; C < Col + SpanX; ++C)
            for (int R = Row; R < Row + SpanY; ++R)
                Bases[{C, R}] = {Col, Row};
    }
    TCellGraphic& Object(int Col, int Row)
    {
        auto& Slot = Objects[{Col, Row}];
        Slot = std::make_unique<TCellGraphic>();
        return *Slot;
    }

    const TPrintSettings& PrintSettings() const override { return Settings; }
    int ColCount() const override { return Cols; }
    int FixedCols() const override { return Fixed; }
    int RealColIndex(int ADisplCol) const override
    {
        const auto It = RealOf.find(ADisplCol);
        return It == RealOf.end() ? ADisplCol : It->second;
    }
    int DisplColIndex(int ACol) const override
    {
        for (const auto& [Displ, Real] : RealOf)
            if (Real == ACol)
                return Displ;
        return ACol;
    }
    int ColWidthPx(int) const override { return ColPx; }
    int RowHeightPx(int) const override { return RowPx; }
    plat::TPoint CellSpan(int ACol, int ARow) const override
    {
        const auto It = Spans.find({ACol, ARow});
        return It == Spans.end() ? plat::TPoint{0, 0} : It->second;
    }
    plat::TPoint BaseCell(int ACol, int ARow) const override
    {
        const auto It = Bases.find({ACol, ARow});
        return It == Bases.end() ? plat::TPoint{ACol, ARow} : plat::TPoint{It->second.first, It->second.second};
    }
    std::string FormattedCellText(int ARealCol, int ARow) override { return TextOf(ARealCol, ARow); }
    std::string ReadCellText(int ARealCol, int ARow) override
    {
        const auto It = FormulaResults.find({ARealCol, ARow});
        return It == FormulaResults.end() ? TextOf(ARealCol, ARow) : It->second;
    }
    std::string CellDisplayText(int ACol, int ARow) override { return TextOf(ACol, ARow); }
    bool EnableHTML() const override { return Html; }
    bool WordWrap() const override { return Wrap; }
    bool Multilinecells() const override { return MultiLine; }
    bool URLShow() const override { return UrlShow; }
    bool URLFull() const override { return UrlFull; }
    bool EnhTextSize() const override { return EnhText; }
    plat::TPoint XYOffset() const override { return {2, 1}; }
    bool RightToLeftReading() const override { return false; }
    TGridHtmlRoles PrintHtmlRoles() override { return {}; }
    void VisualProperties(int ACol, int ARow, TCellVisualProperties& Visual, plat::TFont& AFont, plat::TBrush& ABrush,
                          bool, bool, bool Print, plat::TGridDrawState&) override
    {
        PrintFlag = Print;
        AFont.SetName("Arial");
        AFont.SetSize(10);
        AFont.SetColor(plat::clBlack);
        const auto It = Colors.find({ACol, ARow});
        ABrush.SetColor(It == Colors.end() ? plat::clWhite : It->second);
        Visual.ColorTo = ColorTo;
        Visual.HAlign = HAlign;
        Visual.VAlign = VAlign;
    }
    bool IsRotated(int ARealCol, int ARow, int& AngleDeg) const override
    {
        const auto It = Angles.find({ARealCol, ARow});
        if (It == Angles.end())
            return false;
        AngleDeg = It->second;
        return true;
    }
    bool PrinterDriverFix() const override { return DriverFix; }
    int PrinterOrientationAngle() override { return OrientationAngle; }
    void CellPrintBorder(int ARealCol, int ARow, plat::TPen& APen, TCellBorders& Borders) override
    {
        if (OnBorder)
            OnBorder(ARealCol, ARow, APen, Borders);
    }
    const TCellGraphic* CellGraphic(int ACol, int ARow) const override
    {
        const auto It = Objects.find({ACol, ARow});
        return It == Objects.end() ? nullptr : It->second.get();
    }
    plat::TSize CellGraphicSize(int ARealCol, int ARow) override
    {
        return CellGraphic(ARealCol, ARow) ? ObjectPx : plat::TSize{};
    }
    plat::TSize CellGraphicPrintSize(int ARealCol, int ARow, double, int, int) override
    {
        return CellGraphicSize(ARealCol, ARow);
    }
    plat::TImageList* GridImages(int, int) override { return Images; }
    bool GetCheckBoxState(int ACol, int ARow, bool& State) override
    {
        const TCellGraphic* Object = CellGraphic(ACol, ARow);
        State = Object && Object->GetCellBoolean();
        return Object != nullptr;
    }
    int CellIntValue(int ARealCol, int ARow) override { return std::atoi(TextOf(ARealCol, ARow).c_str()); }
    double CellFloatValue(int ARealCol, int ARow) override { return std::atof(TextOf(ARealCol, ARow).c_str()); }
    const TControlLook& ControlLook() const override { return Look; }
    const TCellNode& CellNode() const override { return Node; }
    plat::TObject* GridObject() override { return nullptr; }
    void CustomCellPrintSize(plat::TCanvas&, int ARealCol, int ARow, plat::TPoint& ASize) override
    {
        if (OnCustomSize)
            OnCustomSize(ARealCol, ARow, ASize);
    }
    bool HasCustomCellSize() const override { return static_cast<bool>(OnCustomSize); }
    bool HasCustomCellDraw() const override { return static_cast<bool>(OnCustomDraw); }
    void CustomCellPrintDraw(plat::TCanvas& Canvas, int ARealCol, int ARow, const plat::TRect& Rect) override
    {
        OnCustomDraw(Canvas, ARealCol, ARow, Rect);
    }

    // The last look asked for it with the print flag.
    bool PrintFlag = false;

private:
    std::string TextOf(int Col, int Row) const
    {
        const auto It = Texts.find({Col, Row});
        return It == Texts.end() ? std::string() : It->second;
    }
};

}  // namespace skelda::grid::testing
