#pragma once

// How the string grid answers the HTML and XML exchange, the exchange with office programs and
// the binary cell stream.
// Kept apart from THost, which answers the grid's other parts; only the grid's own files include
// this.

#include "grid/data/cellstream/TCellStreamHost.h"
#include "grid/data/clipboard/TClipboardHost.h"
#include "grid/data/dragdrop/TDragDropHost.h"
#include "grid/data/markup/TMarkupHost.h"
#include "grid/data/office/TOfficeHost.h"
#include "grid/model/TVezEzuzorEvad.h"

namespace skelda::grid {

class TVezEzuzorEvad::TExchangeHost final : public TMarkupHost, public TOfficeHost, public TCellStreamHost,
                                             public TClipboardHost, public TDragDropHost {
public:
    explicit TExchangeHost(TVezEzuzorEvad& AGrid)
        : FGrid(AGrid)
    {
    }

    // ---- TMarkupHost (TVezEzuzorEvadMarkup.cpp); its lines, save range, hooks and notices that
    // TOfficeHost shares are answered in the office section ------------------------------------
    int NumHiddenColumns() const override { return FGrid.NumHiddenColumns(); }
    int SaveEndCol() const override { return FGrid.GetSaveEndCol(); }
    int SaveEndRow() const override { return FGrid.GetSaveEndRow(); }
    bool SaveHiddenCells() const override { return FGrid.GetSaveHiddenCells(); }
    bool QuoteEmptyCells() const override { return FGrid.GetQuoteEmptyCells(); }
    const THTMLSettings& HTMLSettings() const override { return FGrid.HTMLSettings(); }
    std::string XMLEncoding() const override { return FGrid.GetXMLEncoding(); }
    bool URLShow() const override { return FGrid.GetURLShow(); }
    bool URLFull() const override { return FGrid.GetURLFull(); }
    const std::string& RawText(int ACol, int ARow) const override { return FGrid.GetRawCell(ACol, ARow); }
    plat::TPoint CellSpan(int ACol, int ARow) const override { return FGrid.CellSpan(ACol, ARow); }
    plat::TPoint BaseCell(int ACol, int ARow) const override { return FGrid.BaseCell(ACol, ARow); }
    const TCellGraphic* CellGraphic(int ACol, int ARow) const override { return FGrid.GetCellGraphic(ACol, ARow); }
    plat::TImageList* GridImages(int ACol, int ARow) override { return FGrid.GetGridImages(ACol, ARow); }
    void VisualProperties(int ACol, int ARow, TCellVisualProperties& Visual, plat::TFont& AFont, plat::TBrush& ABrush,
                          bool Remap, bool WithSelection, bool Print, plat::TGridDrawState& AState) override
    {
        FGrid.GetVisualProperties(ACol, ARow, Visual, AFont, ABrush, Remap, WithSelection, Print, AState);
    }
    plat::TColor GridColor() const override { return FGrid.GetColor(); }
    plat::TColor FixedColor() const override { return FGrid.GetFixedColor(); }
    void ImportNotification(TGridImportState AState, int ARow) override { FGrid.ImportNotification(AState, ARow); }
    void FileProgress(short Percent) override;

    // ---- TOfficeHost (TVezEzuzorEvadOffice.cpp); the lines, save range, hooks and notices also
    // answer TMarkupHost, whose operations of the same names mean the same ----------------------
    IOfficeServers& OfficeServers() override;
    int ColCount() const override { return FGrid.GetColCount(); }
    int RowCount() const override { return FGrid.GetRowCount(); }
    int FixedCols() const override { return FGrid.GetFixedCols(); }
    int FixedRows() const override { return FGrid.GetFixedRows(); }
    void SetColCount(int ACount) override { FGrid.SetColCount(ACount); }
    void SetRowCount(int Value) override { FGrid.SetRowCount(Value); }
    void SetFixedCols(int Value) override { FGrid.SetFixedCols(Value); }
    void SetFixedRows(int Value) override { FGrid.SetFixedRows(Value); }
    int RealColIndex(int ADisplCol) const override { return FGrid.RealColIndex(ADisplCol); }
    int SaveStartCol() const override { return FGrid.GetSaveStartCol(); }
    int SaveStartRow() const override { return FGrid.GetSaveStartRow(); }
    bool SaveFixedCells() const override { return FGrid.GetSaveFixedCells(); }
    bool SaveFixedCols() const override { return FGrid.GetSaveFixedCols(); }
    bool SaveFixedRows() const override { return FGrid.GetSaveFixedRows(); }
    void SetCellText(int ACol, int ARow, const std::string& Value) override { FGrid.SetCellText(ACol, ARow, Value); }
    void SaveCell(int ACol, int ARow, std::string& Value) override { FGrid.SaveCell(ACol, ARow, Value); }
    void LoadCell(int ACol, int ARow, std::string Value) override { FGrid.LoadCell(ACol, ARow, std::move(Value)); }
    void ExportNotification(TGridExportState AState, int ARow) override { FGrid.ExportNotification(AState, ARow); }
    plat::TAlignment CellHAlignment(int ACol, int ARow) override;
    std::string WindowText() const override { return FGrid.GetText(); }
    void CellsChanged(const plat::TRect& R) override { FGrid.CellsChanged(R); }
    void CalcFooterColumn(int ACol) override { FGrid.CalcFooterColumn(ACol); }
    plat::TCursor ScreenCursor() const override;
    void SetScreenCursor(plat::TCursor Value) override;
    [[noreturn]] void RaiseGridError(const std::string& Message) override;

    // TCellStreamHost (TVezEzuzorEvadCellStream.cpp); its lines, save range, cell object and
    // notices are answered above
    int ColWidthPx(int ACol) const override { return FGrid.GetColWidths(ACol); }
    int RowHeightPx(int ARow) const override { return FGrid.GetRowHeights(ARow); }
    void SetColWidthPx(int ACol, int WidthPx) override { FGrid.SetColWidths(ACol, WidthPx); }
    void SetRowHeightPx(int ARow, int HeightPx) override { FGrid.SetRowHeights(ARow, HeightPx); }
    std::int64_t GridID() const override { return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(&FGrid)); }
    std::string CellDisplayText(int ACol, int ARow) override { return FGrid.GetCellText(ACol, ARow); }
    const TCellProperties* FindCellRecord(int ACol, int ARow) const override;
    TCellProperties& CellRecord(int ACol, int ARow) override { return FGrid.GetCellProperties(ACol, ARow); }
    TCellGraphic& NewCellGraphic(int ACol, int ARow) override { return *FGrid.CreateCellGraphic(ACol, ARow); }
    TImageChangeEvent ImageChangeHandler() override;
    bool MergeCells(int ACol, int ARow, int SpanX, int SpanY) override { return FGrid.MergeCells(ACol, ARow, SpanX, SpanY); }
    void Clear() override { FGrid.Clear(); }
    void NodesChanged() override;
    void RepaintCol(int ACol) override { FGrid.RepaintCol(ACol); }

    // [clipboard: begin]
    // [clipboard: end]

    // [dragdrop: begin]
    // [dragdrop: end]

private:
    TVezEzuzorEvad& FGrid;
};

}  // namespace skelda::grid
