/*
 * Stands in for the grid behind the cell painters, with no window. It implements the painter host
 * and the look-settings host over TFakeGridLines. Geometry comes from fixed cell sizes placed by
 * shown index. Every owner question is answered from public fields a test sets before painting.
 * Texts and cell objects live in maps keyed by real column and shown row, and the type, integer
 * and float queries read from them. Formatted text and visual properties are forwarded to the
 * TCellLook in Look, which must be set before any paint. Most owner events are empty or answer
 * false, so the painter's own defaults show.
 */
#pragma once

// A grid for the cell painters without a window: equal cells on the lines of TFakeGridLines
// (hidden lines among them), texts by cell, the owner's questions answered from fields, the
// grid's repaints counted. The painters' look comes
// from a real TCellLook, as in the string grid, which answers the same questions in the program.

#include "foundation/ColorTones.h"
#include "grid/cells/TCellProperties.h"
#include "foundation/text/NumberTexts.h"
#include "grid/painting/TCellLook.h"
#include "grid/painting/TCellPainterHost.h"
#include "grid/settings/TCellNode.h"
#include "grid/settings/TGridProgressAppearance.h"
#include "grid/support/TCellGraphic.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TFont.h"
#include "tests/grid/support/FakeGridLines.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace skelda::grid::testing {

class TFakeCellPainterHost : public TCellPainterHost, public TFakeGridLines {
public:
    // 6 x 8 cells, one fixed column and row; the current cell and the range are the last cell.
    TFakeCellPainterHost() : TFakeGridLines(6, 8)
    {
        // The current cell and the selected range are both the last cell, (5, 7), so cells other
        // than that one paint unselected.
        Current = {5, 7};
        Sel = {5, 7, 5, 7};
    }

    // Fixed and normal grid lines in both directions, plus range selection.
    plat::TGridOptions GridOptions{plat::goFixedVertLine, plat::goFixedHorzLine, plat::goVertLine, plat::goHorzLine,
                                   plat::goRangeSelect};
    // Cells of ColWidthPx x RowHeightPx pixels, the first at (0, 0).
    int ColWidthPx = 64;
    // With 64 x 24 cells, cell (2, 2) spans (128, 48) .. (192, 72).
    int RowHeightPx = 24;
    plat::TFont Font;
    // Texts by stored cell: real column, shown row.
    std::map<std::pair<int, int>, std::string> Texts;
    // What the owner answers for every normal cell.
    bool SpinEdit = false;
    bool ComboBox = false;
    // Handed to the painter for mini-HTML cells.
    TGridHtmlRoles Html;
    // The look the grid decides; set by the test before painting.
    TCellLook* Look = nullptr;
    // Counted by RepaintGrid, so a test can see whether a settings change asked for a repaint.
    int GridRepaints = 0;
    // The rows the enabled-rows list switches off.
    std::set<int> DisabledRows;
    // Cell objects by stored cell, owned by the fake as the grid owns them.
    std::map<std::pair<int, int>, std::unique_ptr<TCellGraphic>> Objects;
    // Null until a test points it at its list; GridImages then answers with it for every cell.
    plat::TImageList* Images = nullptr;
    // Returned by CheckTrueText for every cell; a text equal to it counts as checked.
    std::string CheckTrue = "Y";
    // Combined by AND into CanEdit, so it can only switch editing off, never on.
    bool Editable = true;
    // Empty means no button is hovered.
    std::optional<TShownCell> HoverButton;
    // Pixels of node indent by row; rows not listed stand at 0.
    std::map<int, int> Indents;
    TCellNode Node;
    // The outline: levels and span types by row.
    std::map<int, int> Levels;
    std::map<int, int> SpanTypes;
    TGridProgressAppearance Progress;
    foundation::TColorTones Tones;
    bool RightToLeft = false;
    bool Themed = false;
    // The measuring canvas; MeasureCanvas gives it the grid font on each request.
    plat::TBitmap MeasureBitmap;

    // ACols x ARows real lines, none hidden.
    void SetCounts(int ACols, int ARows)
    {
        // Resizes the hidden-line lists to the new counts, with every line shown.
        HiddenCols.assign(static_cast<std::size_t>(ACols), false);
        HiddenRows.assign(static_cast<std::size_t>(ARows), false);
    }
    // A new object of Kind at the stored cell, replacing the one before.
    TCellGraphic& AddObject(int ARealCol, int ARow, TCellType Kind)
    {
        // operator[] creates the slot if missing. Assigning a new object destroys the old one, so
        // references returned by an earlier call for the same cell no longer hold.
        auto& Slot = Objects[{ARealCol, ARow}];
        Slot = std::make_unique<TCellGraphic>();
        Slot->SetCellType(Kind);
        return *Slot;
    }

    // TLookSettingsHost
    void RepaintGrid() override { ++GridRepaints; }
    void RepaintRowIndicator() override {}
    bool IsUpdating() const override { return false; }
    bool IsLoading() const override { return false; }

    // TCellPainterHost
    plat::TGridOptions Options() const override { return GridOptions; }
    bool HasFocus() const override { return false; }
    bool IsEnabled() const override { return true; }
    bool IsDesigning() const override { return false; }
    // Themed is the single switch for the XP look.
    bool IsWinXP() const override { return Themed; }
    TGridHtmlRoles HtmlRoles(TShownCol, TShownRow) override { return Html; }
    plat::TColor GridColor() const override { return plat::clWhite; }
    plat::TColor FixedColor() const override { return plat::clBtnFace; }
    const plat::TFont& GridFont() const override { return Font; }
    int GridLineWidth() const override { return 1; }
    int RowHeight(TShownRow) const override { return RowHeightPx; }
    plat::TRect CellRect(TShownCol ACol, TShownRow ARow) const override
    {
        // Bounds takes left, top, width and height. Shown column 2, row 2 gives (128, 48, 64, 24).
        return plat::Bounds(ACol.Index() * ColWidthPx, ARow.Index() * RowHeightPx, ColWidthPx, RowHeightPx);
    }
    int ClientWidth() const override { return ColCount() * ColWidthPx; }
    int ClientHeight() const override { return RowCount() * RowHeightPx; }
    // Widened to 64 bits before the multiply, so large indexes cannot overflow an int.
    std::int64_t ColPosition(TShownCol ACol) const override { return std::int64_t{ACol.Index()} * ColWidthPx; }
    std::int64_t RowPosition(TShownRow ARow) const override { return std::int64_t{ARow.Index()} * RowHeightPx; }
    // No cell records exist here, so every per-cell property falls back to the painter's defaults.
    const TCellProperties* CellRecord(TRealCol, TShownRow) const override { return nullptr; }
    const TCellGraphic* CellGraphic(TRealCol ACol, TShownRow ARow) const override
    {
        // Lookup uses the plain indexes of the real column and the shown row, the same key
        // AddObject stores under.
        const auto It = Objects.find({ACol.Index(), ARow.Index()});
        return It == Objects.end() ? nullptr : It->second.get();
    }
    const std::string& RawText(TRealCol ACol, TShownRow ARow) const override
    {
        // A static empty string keeps the returned reference valid for cells without text.
        static const std::string Empty;
        const auto It = Texts.find({ACol.Index(), ARow.Index()});
        return It == Texts.end() ? Empty : It->second;
    }
    std::string CellText(TRealCol ACol, TShownRow ARow) override { return RawText(ACol, ARow); }
    TCellType CellType(TRealCol ACol, TShownRow ARow) override
    {
        const TCellGraphic* Object = CellGraphic(ACol, ARow);
        // A cell without an object reads as ctEmpty.
        return Object ? Object->GetCellType() : ctEmpty;
    }
    bool IsFixedCell(TRealCol ACol, TShownRow ARow) override
    {
        // The column is converted to shown first because FixedCols counts shown columns. A cell is
        // fixed if either its column or its row lies before the fixed lines.
        return ToShown(ACol).Index() < FixedCols() || ARow.Index() < FixedRows();
    }
    bool RowModified(TShownRow) const override { return false; }
    bool RowDisabled(TShownRow ARow) const override { return DisabledRows.count(ARow.Index()) > 0; }
    void QueryCellColor(TRealCol, TShownRow, plat::TFont&, plat::TBrush&, plat::TGridDrawState) override {}
    void CellPrintColor(TRealCol, TShownRow, plat::TFont&, plat::TBrush&, plat::TGridDrawState) override {}
    void QueryCellAlignment(TRealCol, TShownRow, plat::TAlignment&, TVAlignment&) override {}
    void CellWordWrap(TRealCol, TShownRow, bool&) override {}
    void CellBorder(TRealCol, TShownRow, TCellBorders&, plat::TPen&) override {}
    void QueryPasswordCell(TRealCol, TShownRow, bool&) override {}
    void CanEditCellCheck(TRealCol, TShownRow, bool& CanEdit) override { CanEdit = CanEdit && Editable; }
    // Editor buttons appear only on normal cells, so painting a fixed cell shows none even when
    // the flag is set.
    bool HasComboBox(TRealCol ACol, TShownRow ARow) override { return ComboBox && !IsFixedCell(ACol, ARow); }
    bool HasSpinEdit(TRealCol ACol, TShownRow ARow) override { return SpinEdit && !IsFixedCell(ACol, ARow); }
    bool FilterItems(TRealCol) override { return false; }
    bool CanShowFixedDropDown(TRealCol) override { return true; }
    std::string FormattedCellText(TRealCol ACol, TShownRow ARow) override
    {
        // Look must point to a TCellLook before anything is painted; the fixture sets it in its
        // constructor.
        return Look->GetFormattedCellText(ACol, ARow);
    }
    void VisualProperties(TShownCol ACol, TShownRow ARow, TCellVisualProperties& Visual, plat::TFont& AFont,
                          plat::TBrush& ABrush, bool WithSelection, bool Print, plat::TGridDrawState& AState) override
    {
        Look->GetVisualProperties(ACol, ARow, Visual, AFont, ABrush, WithSelection, Print, AState);
    }
    bool CellGradient(TRealCol, TShownRow, plat::TColor&, plat::TColor&, plat::TColor&, plat::TColor&,
                      TCellGradientDirection&) override
    {
        // No cell has a gradient.
        return false;
    }
    bool FloatFormat(TRealCol, TShownRow, bool&, std::string&) override { return false; }
    void CellBorderPens(TRealCol, TShownRow, plat::TPen&, plat::TPen&, plat::TPen&, plat::TPen&) override {}
    void CustomCellBackground(plat::TCanvas&, TRealCol, TShownRow, plat::TGridDrawState, const plat::TRect&) override {}
    void CustomCellDraw(plat::TCanvas&, TRealCol, TShownRow, plat::TGridDrawState, const plat::TRect&) override {}
    void OwnerDrawCell(TRealCol, TShownRow, const plat::TRect&, plat::TGridDrawState) override {}
    bool HasCellDrawEvents() const override { return false; }
    void RepaintCell(TShownCol, TShownRow) override {}
    void RepaintCol(TShownCol) override {}

    int RealColWidth(TRealCol) const override { return ColWidthPx; }
    plat::TImageList* GridImages(TRealCol, TShownRow) override { return Images; }
    int CellIntValue(TRealCol ACol, TShownRow ARow) override
    {
        int Value = 0;
        // Text that fails to parse reads as 0. For example, "41" gives 41 and "" gives 0.
        return TryCellTextToInt(RawText(ACol, ARow), Value) ? Value : 0;
    }
    double CellFloatValue(TRealCol ACol, TShownRow ARow) override
    {
        double Value = 0;
        // "2.5" reads as 2.5; text that fails to parse reads as 0.
        return TryCellTextToFloat(RawText(ACol, ARow), Value) ? Value : 0;
    }
    std::string CheckTrueText(TRealCol, TShownRow) override { return CheckTrue; }
    void StoreButtonOffset(TRealCol ACol, TShownRow ARow, double Offset) override
    {
        // The offset is kept in the cell's object as its value. A cell without an object ignores
        // it.
        if (const auto It = Objects.find({ACol.Index(), ARow.Index()}); It != Objects.end())
            It->second->SetCellValue(Offset);
    }
    std::optional<TShownCell> HoverButtonCell() const override { return HoverButton; }
    int NodeIndent(TShownRow ARow) override { return ValueAt(Indents, ARow); }
    const TCellNode& CellNode() const override { return Node; }
    // Any listed level turns the outline on, even a level of 0.
    bool HasNodes() override { return !Levels.empty(); }
    int NodeLevel(TShownRow ARow) override { return ValueAt(Levels, ARow); }
    int NodeSpanType(TShownRow ARow) override { return ValueAt(SpanTypes, ARow); }
    const TGridProgressAppearance& ProgressAppearance() const override { return Progress; }
    const foundation::TColorTones& ColorTones() const override { return Tones; }
    bool UseRightToLeftAlignment() const override { return RightToLeft; }
    plat::TCanvas& MeasureCanvas() override
    {
        // The font is copied on every call, so changes to Font made between paints reach
        // measurement.
        MeasureBitmap.Canvas().Font().Assign(Font);
        return MeasureBitmap.Canvas();
    }
    plat::TObject* GridObject() override { return nullptr; }

private:
    // Rows missing from the map answer 0.
    static int ValueAt(const std::map<int, int>& AByRow, TShownRow ARow)
    {
        const auto It = AByRow.find(ARow.Index());
        return It == AByRow.end() ? 0 : It->second;
    }
};

}  // namespace skelda::grid::testing
