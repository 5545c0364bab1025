/*
 * Declares the adapter that gives the cell painters and the look settings their view of the grid.
 * Like the cell-objects adapter, it takes its constructor from TGridLinesAnswers and reaches the
 * grid through that base. Geometry is asked by shown column and row. Cell content and owner
 * questions mostly take a real column and a shown row, and column and row positions come back as
 * 64-bit values. Owner events that may be unassigned report through a bool whether a handler ran;
 * the others simply do nothing when unassigned.
 */
#pragma once

// How the grid answers the cell painters (TCellPainterHost, grid/painting/) and the look settings
// (TLookSettingsHost).

#include "grid/model/hosts/TGridLinesAnswers.h"
#include "grid/painting/TCellPainterHost.h"

#include <cstdint>
#include <optional>
#include <string>

namespace skelda::grid {

class TCellPainterHostAdapter final : public TCellPainterHost, public TGridLinesAnswers {
public:
    using TGridLinesAnswers::TGridLinesAnswers;

    // ---- TLookSettingsHost ----------------------------------------------------------------------
    void RepaintGrid() override;
    // Repaints only column 0 of the current row, not the whole row.
    void RepaintRowIndicator() override;
    bool IsUpdating() const override;
    bool IsLoading() const override;

    // ---- TCellPainterHost -----------------------------------------------------------------------
    plat::TGridOptions Options() const override;
    bool HasFocus() const override;
    bool IsEnabled() const override;
    bool IsDesigning() const override;
    bool IsWinXP() const override;

    plat::TColor GridColor() const override;
    plat::TColor FixedColor() const override;
    const plat::TFont& GridFont() const override;
    int GridLineWidth() const override;
    int RowHeight(TShownRow ARow) const override;
    // Takes a shown column, whereas RealColWidth below takes a real one and converts it before
    // asking the grid.
    plat::TRect CellRect(TShownCol ACol, TShownRow ARow) const override;
    int ClientWidth() const override;
    int ClientHeight() const override;
    std::int64_t ColPosition(TShownCol ACol) const override;
    std::int64_t RowPosition(TShownRow ARow) const override;

    const TCellProperties* CellRecord(TRealCol ACol, TShownRow ARow) const override;
    const TCellGraphic* CellGraphic(TRealCol ACol, TShownRow ARow) const override;
    const std::string& RawText(TRealCol ACol, TShownRow ARow) const override;
    std::string CellText(TRealCol ACol, TShownRow ARow) override;
    TCellType CellType(TRealCol ACol, TShownRow ARow) override;
    [[nodiscard]] bool IsFixedCell(TRealCol ACol, TShownRow ARow) override;
    bool RowModified(TShownRow ARow) const override;
    // True only while the grid uses enabled rows and the row's own flag is off.
    bool RowDisabled(TShownRow ARow) const override;
    int RealColWidth(TRealCol ACol) const override;

    plat::TImageList* GridImages(TRealCol ACol, TShownRow ARow) override;
    int CellIntValue(TRealCol ACol, TShownRow ARow) override;
    double CellFloatValue(TRealCol ACol, TShownRow ARow) override;
    std::string CheckTrueText(TRealCol ACol, TShownRow ARow) override;
    void StoreButtonOffset(TRealCol ACol, TShownRow ARow, double Offset) override;
    // Read from the adapter's state rather than the grid; empty while no cell is hovered.
    std::optional<TShownCell> HoverButtonCell() const override;
    int NodeIndent(TShownRow ARow) override;
    const TCellNode& CellNode() const override;
    [[nodiscard]] bool HasNodes() override;
    // Never below 0: negative levels from the grid come back as 0.
    int NodeLevel(TShownRow ARow) override;
    int NodeSpanType(TShownRow ARow) override;
    const TGridProgressAppearance& ProgressAppearance() const override;
    const foundation::TColorTones& ColorTones() const override;
    // FooterLeftToRight in the state can turn this off for a right-to-left grid.
    bool UseRightToLeftAlignment() const override;
    plat::TCanvas& MeasureCanvas() override;
    plat::TObject* GridObject() override;

    void QueryCellColor(TRealCol ACol, TShownRow ARow, plat::TFont& AFont, plat::TBrush& ABrush,
                        plat::TGridDrawState AState) override;
    void CellPrintColor(TRealCol ACol, TShownRow ARow, plat::TFont& AFont, plat::TBrush& ABrush,
                        plat::TGridDrawState AState) override;
    void QueryCellAlignment(TRealCol ACol, TShownRow ARow, plat::TAlignment& HAlign, TVAlignment& VAlign) override;
    void CellWordWrap(TRealCol ACol, TShownRow ARow, bool& WordWrap) override;
    void CellBorder(TRealCol ACol, TShownRow ARow, TCellBorders& Borders, plat::TPen& APen) override;
    void QueryPasswordCell(TRealCol ACol, TShownRow ARow, bool& IsPassword) override;
    void CanEditCellCheck(TRealCol ACol, TShownRow ARow, bool& CanEdit) override;
    [[nodiscard]] bool HasComboBox(TRealCol ACol, TShownRow ARow) override;
    [[nodiscard]] bool HasSpinEdit(TRealCol ACol, TShownRow ARow) override;
    [[nodiscard]] bool FilterItems(TRealCol ACol) override;
    [[nodiscard]] bool CanShowFixedDropDown(TRealCol ACol) override;
    std::string FormattedCellText(TRealCol ACol, TShownRow ARow) override;
    TGridHtmlRoles HtmlRoles(TShownCol ACol, TShownRow ARow) override;
    // The grid call behind this receives one extra flag fixed to true, so painters cannot change
    // it.
    void VisualProperties(TShownCol ACol, TShownRow ARow, TCellVisualProperties& Visual, plat::TFont& AFont,
                          plat::TBrush& ABrush, bool WithSelection, bool Print, plat::TGridDrawState& AState) override;

    // False when the owner assigned no handler, in which case the outputs keep their inputs.
    [[nodiscard]] bool CellGradient(TRealCol ACol, TShownRow ARow, plat::TColor& Color, plat::TColor& ColorTo,
                      plat::TColor& MirrorColor, plat::TColor& MirrorColorTo,
                      TCellGradientDirection& Direction) override;
    // False when no handler is assigned; IsFloat and Format are then left as passed in.
    [[nodiscard]] bool FloatFormat(TRealCol ACol, TShownRow ARow, bool& IsFloat, std::string& Format) override;
    void CellBorderPens(TRealCol ACol, TShownRow ARow, plat::TPen& Left, plat::TPen& Top, plat::TPen& Right,
                        plat::TPen& Bottom) override;
    void CustomCellBackground(plat::TCanvas& Canvas, TRealCol ACol, TShownRow ARow, plat::TGridDrawState AState,
                              const plat::TRect& Rect) override;
    void CustomCellDraw(plat::TCanvas& Canvas, TRealCol ACol, TShownRow ARow, plat::TGridDrawState AState,
                        const plat::TRect& Rect) override;
    void OwnerDrawCell(TRealCol ACol, TShownRow ARow, const plat::TRect& Rect, plat::TGridDrawState AState) override;
    // The background event is not counted, only the two drawing events.
    bool HasCellDrawEvents() const override;

    void RepaintCell(TShownCol ACol, TShownRow ARow) override;
    void RepaintCol(TShownCol ACol) override;
};

}  // namespace skelda::grid
