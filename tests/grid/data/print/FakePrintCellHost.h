/*
 * Stands in for the grid that the cell printer reads from. Each query answers from a public map
 * keyed by (real column index, shown row index) or from a plain field, so a test sets what each
 * cell shows, prints, and then reads PrintFlag. A cell missing from a map gets a default: empty
 * text, a white brush, no rotation, no cell object and a zero object size. The owner events are
 * optional std::function fields. The exception is custom drawing, which invokes OnCustomDraw
 * without a check, so it may only run when HasCustomCellDraw is true.
 */
#pragma once

// A grid for the printed cells without a window: texts, looks, rotations and cell objects by cell
// (real column and shown row), the grid's flags and the owner's events as fields. Its lines,
// fixed lines, hidden columns and merged blocks are the lines' (TFakeGridLines): four columns,
// none fixed or hidden, to begin with.

#include "grid/data/print/TPrintCellHost.h"
#include "grid/settings/TCellNode.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TPrintSettings.h"
#include "grid/support/TCellGraphic.h"
#include "platform/graphics/TBrush.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TFont.h"
#include "platform/graphics/TImageList.h"
#include "tests/grid/support/FakeGridLines.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace skelda::grid::testing {

using TCellKey = std::pair<int, int>;

class TFakePrintCellHost : public TPrintCellHost, public TFakeGridLines {
public:
    TFakePrintCellHost() : TFakeGridLines(4, 0, 0, 0) {}

    TPrintSettings Settings;
    int ColPx = 64;
    int RowPx = 24;
    std::map<TCellKey, std::string> Texts;
    std::map<TCellKey, std::string> FormulaResults;
    std::map<TCellKey, plat::TColor> Colors;
    plat::TColor ColorTo = plat::clNone;
    plat::TAlignment HAlign = plat::taLeftJustify;
    TVAlignment VAlign = vtaTop;
    std::map<TCellKey, int> Angles;
    // Owned cell objects. A cell has an object, and so a check box and the ObjectPx size, only
    // while it has an entry here.
    std::map<TCellKey, std::unique_ptr<TCellGraphic>> Objects;
    // The size reported for every cell that has an object, both on screen and in print; cells
    // without one report zero.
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
    void Merge(int Col, int Row, int SpanX, int SpanY) { Blocks[{Col, Row}] = {SpanX - 1, SpanY - 1}; }
    // Replaces any object already at the cell with a fresh default one and returns it for the test
    // to fill in. The map owns it, so the reference lives until that cell is replaced again or the
    // host is destroyed.
    TCellGraphic& Object(int Col, int Row)
    {
        auto& Slot = Objects[{Col, Row}];
        Slot = std::make_unique<TCellGraphic>();
        return *Slot;
    }

    const TPrintSettings& PrintSettings() const override { return Settings; }
    int ColWidthPx(TShownCol) const override { return ColPx; }
    int RowHeightPx(TShownRow) const override { return RowPx; }
    std::string FormattedCellText(TRealCol ACol, TShownRow ARow) override { return TextOf(ACol, ARow); }
    std::string ReadCellText(TRealCol ACol, TShownRow ARow) override
    {
        // A formula result, when set, wins only for raw reads. For example, with text "=A1" and
        // result "5" the cell reads as "5" but formats and displays as "=A1".
        const auto It = FormulaResults.find({ACol.Index(), ARow.Index()});
        return It == FormulaResults.end() ? TextOf(ACol, ARow) : It->second;
    }
    std::string CellDisplayText(TRealCol ACol, TShownRow ARow) override { return TextOf(ACol, ARow); }
    bool EnableHTML() const override { return Html; }
    bool WordWrap() const override { return Wrap; }
    bool Multilinecells() const override { return MultiLine; }
    bool URLShow() const override { return UrlShow; }
    bool URLFull() const override { return UrlFull; }
    bool EnhTextSize() const override { return EnhText; }
    plat::TPoint XYOffset() const override { return {2, 1}; }
    bool RightToLeftReading() const override { return false; }
    TGridHtmlRoles PrintHtmlRoles() override { return {}; }
    void VisualProperties(TRealCol ACol, TShownRow ARow, TCellVisualProperties& Visual, plat::TFont& AFont,
                          plat::TBrush& ABrush, bool, bool Print, plat::TGridDrawState&) override
    {
        // Records the print flag of this call, which is the last one, so a test can see whether
        // the printer asked for the printing look.
        PrintFlag = Print;
        AFont.SetName("Arial");
        AFont.SetSize(10);
        AFont.SetColor(plat::clBlack);
        // Only the brush varies per cell: it is white unless Colors holds the cell. The font is
        // always 10-point black Arial, and the gradient end and alignments come from the shared
        // fields.
        const auto It = Colors.find({ACol.Index(), ARow.Index()});
        ABrush.SetColor(It == Colors.end() ? plat::clWhite : It->second);
        Visual.ColorTo = ColorTo;
        Visual.HAlign = HAlign;
        Visual.VAlign = VAlign;
    }
    bool IsRotated(TRealCol ACol, TShownRow ARow, int& AngleDeg) const override
    {
        const auto It = Angles.find({ACol.Index(), ARow.Index()});
        // AngleDeg is left untouched for an unrotated cell, so callers may read it only when this
        // returns true.
        if (It == Angles.end())
            return false;
        AngleDeg = It->second;
        return true;
    }
    bool PrinterDriverFix() const override { return DriverFix; }
    int PrinterOrientationAngle() override { return OrientationAngle; }
    void CellPrintBorder(TRealCol ACol, TShownRow ARow, plat::TPen& APen, TCellBorders& Borders) override
    {
        if (OnBorder)
            OnBorder(ACol.Index(), ARow.Index(), APen, Borders);
    }
    const TCellGraphic* CellGraphic(TRealCol ACol, TShownRow ARow) const override
    {
        const auto It = Objects.find({ACol.Index(), ARow.Index()});
        return It == Objects.end() ? nullptr : It->second.get();
    }
    plat::TSize CellGraphicSize(TRealCol ACol, TShownRow ARow) override
    {
        return CellGraphic(ACol, ARow) ? ObjectPx : plat::TSize{};
    }
    // The scale and resolution arguments are ignored, so the print size is the screen size, which
    // is ObjectPx or zero.
    plat::TSize CellGraphicPrintSize(TRealCol ACol, TShownRow ARow, double, int, int) override
    {
        return CellGraphicSize(ACol, ARow);
    }
    plat::TImageList* GridImages(TRealCol, TShownRow) override { return Images; }
    // Check boxes are kept by real row: a shown row's box is its real row's.
    bool GetCheckBoxState(TRealCol ACol, TRealRow ARow, bool& State) override
    {
        const TCellGraphic* Object = CellGraphic(ACol, ToShown(ARow));
        // Without an object, both State and the result are false; with one, State is the object's
        // boolean.
        State = Object && Object->GetCellBoolean();
        return Object != nullptr;
    }
    // Parses the text the way atoi/atof do: leading digits count and unparsable text gives zero.
    // For example, "12abc" is 12 and an empty cell is 0.
    int CellIntValue(TRealCol ACol, TShownRow ARow) override { return std::atoi(TextOf(ACol, ARow).c_str()); }
    double CellFloatValue(TRealCol ACol, TShownRow ARow) override { return std::atof(TextOf(ACol, ARow).c_str()); }
    const TControlLook& ControlLook() const override { return Look; }
    const TCellNode& CellNode() const override { return Node; }
    plat::TObject* GridObject() override { return nullptr; }
    void CustomCellPrintSize(plat::TCanvas&, TRealCol ACol, TShownRow ARow, plat::TPoint& ASize) override
    {
        if (OnCustomSize)
            OnCustomSize(ACol.Index(), ARow.Index(), ASize);
    }
    // A set handler is what makes the custom size and custom drawing exist for the printer.
    bool HasCustomCellSize() const override { return static_cast<bool>(OnCustomSize); }
    bool HasCustomCellDraw() const override { return static_cast<bool>(OnCustomDraw); }
    void CustomCellPrintDraw(plat::TCanvas& Canvas, TRealCol ACol, TShownRow ARow, const plat::TRect& Rect) override
    {
        // Invoked without a check: this is only valid when HasCustomCellDraw is true.
        OnCustomDraw(Canvas, ACol.Index(), ARow.Index(), Rect);
    }

    // The last look asked for it with the print flag.
    bool PrintFlag = false;

private:
    // A cell missing from Texts reads as empty text.
    std::string TextOf(TRealCol Col, TShownRow Row) const
    {
        const auto It = Texts.find({Col.Index(), Row.Index()});
        return It == Texts.end() ? std::string() : It->second;
    }
};

}  // namespace skelda::grid::testing
