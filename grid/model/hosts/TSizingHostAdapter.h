/*
 * Declares the adapter through which the automatic sizing code measures cells and resizes the
 * grid's columns, rows and client area. It implements TSizingHost and inherits its constructors
 * from TGridLinesAnswers; each member maps the sizing code's typed rows and columns onto the
 * grid's plain indices.
 */
#pragma once

// How the grid answers automatic sizing (TSizingHost, grid/model/sizing/).

#include "grid/model/hosts/TGridLinesAnswers.h"
#include "grid/model/sizing/TSizingHost.h"

#include <string>

namespace skelda::grid {

class TSizingHostAdapter final : public TSizingHost, public TGridLinesAnswers {
public:
    using TGridLinesAnswers::TGridLinesAnswers;

    // Sizes are addressed by shown column and row, while the text, type and graphic queries below
    // take a real column with a shown row.
    int ColWidth(TShownCol ACol) const override;
    void SetColWidth(TShownCol ACol, int AWidth) override;
    int RowHeight(TShownRow ARow) const override;
    void SetRowHeight(TShownRow ARow, int AHeight) override;
    int DefaultRowHeight() const override;
    int GridLineWidth() const override;
    TSizingSettings SizingSettings() const override;

    plat::TSize CellExtent(TShownCol ACol, TShownRow ARow) const override;
    std::string FormattedCellText(TRealCol ACol, TShownRow ARow) override;
    std::string SaveCellText(TRealCol ACol, TShownRow ARow) override;
    TCellType CellType(TRealCol ACol, TShownRow ARow) override;
    const TCellGraphic* CellGraphic(TRealCol ACol, TShownRow ARow) const override;
    plat::TSize CellGraphicSize(TRealCol ACol, TShownRow ARow) override;
    [[nodiscard]] bool IsRotated(TRealCol ACol, TShownRow ARow, int& AAngle) override;
    int MaxRowLines(TShownRow ARow) override;
    bool Editing() const override;
    bool EditingCell(TRealCol ACol, TShownRow ARow) const override;

    // MeasureCanvas hands out the grid's own canvas by reference; CellFont writes the cell's font
    // into AFont.
    plat::TCanvas& MeasureCanvas() override;
    void CellFont(TShownCol ADisplCol, TRealCol ACol, TShownRow ARow, plat::TFont& AFont) override;
    TGridHtmlRoles HtmlRoles(TShownCol ACol, TShownRow ARow) override;

    [[nodiscard]] bool HasComboBox(TRealCol ACol, TShownRow ARow) override;
    [[nodiscard]] bool FilterItems(TRealCol ACol) override;
    [[nodiscard]] bool IsSortIndicatorCell(TRealCol ACol, TShownRow ARow) override;
    bool IsIgnoredColumn(TRealCol ACol) const override;
    [[nodiscard]] bool UpdateColumnSize(TShownCol ACol, int& AWidth) override;
    void ExportNotification(TGridExportState AState, int ARow) override;

    // The members from here on change the control itself: update brackets, client size, scroll
    // bars and reopening the editor.
    void BeginUpdate() override;
    void EndUpdate() override;
    int ControlWidth() const override;
    void SetClientWidth(int AWidth) override;
    void SetClientHeight(int AHeight) override;
    int VerticalScrollBarWidth() const override;
    plat::TScrollStyle ScrollBars() const override;
    void SetScrollBars(plat::TScrollStyle Value) override;
    void UpdateScrollBarsAlways() override;
    void ShowEditorAtEnd() override;
};

}  // namespace skelda::grid
