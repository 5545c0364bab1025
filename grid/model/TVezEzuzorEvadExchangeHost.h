/*
 * Adapts one TVezEzuzorEvad to the nine host interfaces through which the grid's markup, office,
 * cell stream, clipboard, drag and drop, print and persistence parts read and change it, so those
 * parts never handle the grid type directly. Most members with a body here make one call on the
 * wrapped grid, often under a shorter name, and return its result unchanged. Where several
 * interfaces declare an operation with the same signature, the single override here answers all of
 * them, so changing its signature or behaviour affects every part that uses it. The host keeps no
 * state beyond its reference to the grid.
 */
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
#include "grid/data/persistence/TPersistenceHost.h"
#include "grid/data/print/TPrintCellHost.h"
#include "grid/data/print/TPrintHost.h"
#include "grid/data/print/TPrintPageHost.h"
#include "grid/model/TVezEzuzorEvad.h"

namespace skelda::grid {

// Because the class is nested in TVezEzuzorEvad, it may call the grid's private and protected
// members as well as its public ones.
class TVezEzuzorEvad::TExchangeHost final : public TMarkupHost, public TOfficeHost, public TCellStreamHost,
                                             public TClipboardHost, public TDragDropHost,
                                             public TPrintHost, public TPrintCellHost, public TPrintPageHost,
                                             public TPersistenceHost {
public:
    // The constructor stores a reference, not a copy, so the grid must outlive this host. The
    // reference member also makes the host non-assignable, and explicit stops a grid from turning
    // into a host by accident.
    explicit TExchangeHost(TVezEzuzorEvad& AGrid)
        : FGrid(AGrid)
    {
    }

    // ---- TMarkupHost (TVezEzuzorEvadMarkup.cpp); its lines, save range, hooks and notices that
    // TOfficeHost shares are answered in the office section ------------------------------------
    int NumHiddenColumns() const override { return FGrid.NumHiddenColumns(); }
    // The save range's end column and row are read from the grid on every call, so a change to the
    // grid's save settings between two calls is seen at once.
    int SaveEndCol() const override { return FGrid.GetSaveEndCol(); }
    int SaveEndRow() const override { return FGrid.GetSaveEndRow(); }
    bool SaveHiddenCells() const override { return FGrid.GetSaveHiddenCells(); }
    bool QuoteEmptyCells() const override { return FGrid.GetQuoteEmptyCells(); }
    const THTMLSettings& HTMLSettings() const override { return FGrid.HTMLSettings(); }
    std::string XMLEncoding() const override { return FGrid.GetXMLEncoding(); }
    bool URLShow() const override { return FGrid.GetURLShow(); }
    bool URLFull() const override { return FGrid.GetURLFull(); }
    // This passes the grid's own reference through, so the text lives in the grid's storage. A
    // caller that changes cells while holding it should copy the text first. CellDisplayText and
    // CellPlainText below return new strings instead.
    const std::string& RawText(int ACol, int ARow) const override { return FGrid.GetRawCell(ACol, ARow); }
    plat::TPoint CellSpan(int ACol, int ARow) const override { return FGrid.CellSpan(ACol, ARow); }
    plat::TPoint BaseCell(int ACol, int ARow) const override { return FGrid.BaseCell(ACol, ARow); }
    const TCellGraphic* CellGraphic(int ACol, int ARow) const override { return FGrid.GetCellGraphic(ACol, ARow); }
    plat::TImageList* GridImages(int ACol, int ARow) override { return FGrid.GetGridImages(ACol, ARow); }
    // The grid fills Visual, AFont, ABrush and AState in place. The three bool flags travel in the
    // same order, so swapping Remap, WithSelection or Print at a call site compiles without
    // complaint.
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
    // The counts and their setters go straight to the grid, so an import that calls SetColCount or
    // SetRowCount reads the new size back on its next ColCount or RowCount.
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
    // Value is a non-const reference, which lets the grid's SaveCell change the text before it is
    // written out.
    void SaveCell(int ACol, int ARow, std::string& Value) override { FGrid.SaveCell(ACol, ARow, Value); }
    // The text is taken by value and moved on, so a caller that passes a temporary or uses
    // std::move pays for no extra copy.
    void LoadCell(int ACol, int ARow, std::string Value) override { FGrid.LoadCell(ACol, ARow, std::move(Value)); }
    void ExportNotification(TGridExportState AState, int ARow) override { FGrid.ExportNotification(AState, ARow); }
    plat::TAlignment CellHAlignment(int ACol, int ARow) override;
    std::string WindowText() const override { return FGrid.GetText(); }
    void CellsChanged(const plat::TRect& R) override { FGrid.CellsChanged(R); }
    void CalcFooterColumn(int ACol) override { FGrid.CalcFooterColumn(ACol); }
    plat::TCursor ScreenCursor() const override;
    void SetScreenCursor(plat::TCursor Value) override;
    // Because this is marked noreturn, its definition must leave by an exception or by ending the
    // program, and callers may treat code after the call as unreachable.
    [[noreturn]] void RaiseGridError(const std::string& Message) override;

    // TCellStreamHost (TVezEzuzorEvadCellStream.cpp); its lines, save range, cell object and
    // notices are answered above
    int ColWidthPx(int ACol) const override { return FGrid.GetColWidths(ACol); }
    int RowHeightPx(int ARow) const override { return FGrid.GetRowHeights(ARow); }
    // Widths and heights are in pixels as the grid keeps them, and the setters write straight into
    // the grid with no scaling here.
    void SetColWidthPx(int ACol, int WidthPx) override { FGrid.SetColWidths(ACol, WidthPx); }
    void SetRowHeightPx(int ARow, int HeightPx) override { FGrid.SetRowHeights(ARow, HeightPx); }
    // The ID is the address of the wrapped grid. Two hosts over the same live grid object
    // therefore give the same value. The value can differ between runs, and it can repeat if a
    // grid is destroyed and another is created at the same address.
    std::int64_t GridID() const override { return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(&FGrid)); }
    // The display text comes from GetCellText, which is a different call from RawText's
    // GetRawCell. A new string is returned on each call.
    std::string CellDisplayText(int ACol, int ARow) override { return FGrid.GetCellText(ACol, ARow); }
    const TCellProperties* FindCellRecord(int ACol, int ARow) const override;
    // Unlike FindCellRecord's pointer, this returns a reference from GetCellProperties, so it
    // always yields a record object the caller can write to.
    TCellProperties& CellRecord(int ACol, int ARow) override { return FGrid.GetCellProperties(ACol, ARow); }
    // The result of CreateCellGraphic is dereferenced, so this relies on that call never giving
    // null.
    TCellGraphic& NewCellGraphic(int ACol, int ARow) override { return *FGrid.CreateCellGraphic(ACol, ARow); }
    TImageChangeEvent ImageChangeHandler() override;
    bool MergeCells(int ACol, int ARow, int SpanX, int SpanY) override { return FGrid.MergeCells(ACol, ARow, SpanX, SpanY); }
    void Clear() override { FGrid.Clear(); }
    void NodesChanged() override;
    void RepaintCol(int ACol) override { FGrid.RepaintCol(ACol); }

    // TClipboardHost (TVezEzuzorEvadClipboard.cpp); its lines, save range, cells, hooks and
    // notices shared with the parts above are answered there, its selection, row insertion and
    // binary load in the drag and drop section
    TClipboardSettings ClipboardSettings() const override;
    int FixedRightCols() const override { return FGrid.GetFixedRightCols(); }
    int RealRowIndex(int ADisplRow) const override { return FGrid.RealRowIndex(ADisplRow); }
    void SetRowModified(int ARow, bool State) override { FGrid.SetRowModified(ARow, State); }
    void ClearRows(int RowIndex, int RCount) override { FGrid.ClearRows(RowIndex, RCount); }
    void ClearCols(int ColIndex, int CCount) override { FGrid.ClearCols(ColIndex, CCount); }
    // The selection queries map to GetRowSelect and GetColSelect, and the current-cell setters
    // below map to SetRow and SetCol.
    bool RowSelected(int ARow) const override { return FGrid.GetRowSelect(ARow); }
    bool ColSelected(int ACol) const override { return FGrid.GetColSelect(ACol); }
    void SetCurrentRow(int ARow) override { FGrid.SetRow(ARow); }
    void SetCurrentCol(int ACol) override { FGrid.SetCol(ACol); }
    void Repaint() override { FGrid.Repaint(); }
    bool IsMergedCell(int ACol, int ARow) const override { return FGrid.IsMergedCell(ACol, ARow); }
    std::string CellPlainText(int ACol, int ARow) override { return FGrid.GetCellPlainText(ACol, ARow); }
    bool IsEditable(int ACol, int ARow) override { return FGrid.IsEditable(ACol, ARow); }
    bool HasCheckBox(int ACol, int ARow) override { return FGrid.HasCheckBox(ACol, ARow); }
    bool GetCheckBoxState(int ACol, int ARow, bool& State) override { return FGrid.GetCheckBoxState(ACol, ARow, State); }
    bool ApplyCheckBoxState(int ACol, int ARow, bool State) override { return FGrid.ApplyCheckBoxState(ACol, ARow, State); }
    // The rectangle is given by two corner cells, each passed as column then row, and it is handed
    // to the grid unchanged.
    void FreeCellProperties(int ACol1, int ARow1, int ACol2, int ARow2) override
    {
        FGrid.FreeCellProperties(ACol1, ARow1, ACol2, ARow2);
    }
    void RepaintCell(int ACol, int ARow) override { FGrid.RepaintCell(ACol, ARow); }
    void StartUndoSequence() override;
    void StopUndoSequence() override;
    void RecordTextChange(int ACol, int ARow, const std::string& OldText, const std::string& NewText) override;
    void PasteCellText(int ACol, int ARow, const std::string& Value) override { FGrid.PasteCellText(ACol, ARow, Value); }
    void CellsPasted(const plat::TPoint& SourceTopLeft, const plat::TRect& Target, TClipOperation Op) override
    {
        FGrid.CellsPasted(SourceTopLeft, Target, Op);
    }
    void PasteBegin() override { FGrid.PasteBegin(); }
    void PasteEnd() override { FGrid.PasteEnd(); }
    bool CanPasteCells() override { return FGrid.CanPasteCells(); }
    bool BeforePasteCell(int ACol, int ARow, std::string& Value) override;
    bool BeforePasteWideCell(int ACol, int ARow, std::u16string& Value) override;
    void AfterPasteCell(int ACol, int ARow, const std::string& Value) override;
    void AfterPasteWideCell(int ACol, int ARow, const std::u16string& Value) override;
    // The caller's stream is written to by the grid and stays owned by the caller.
    void SaveRectToBinStream(const plat::TRect& Rect, plat::TStream& Stream) override
    {
        FGrid.SaveRectToBinStream(Rect, Stream);
    }
    // Bytes is a view, so the caller's buffer must stay alive for the whole call. ColCount,
    // RowCount and ID are outputs filled through the references.
    void ReadCellStreamHeader(std::string_view Bytes, int& ColCount, int& RowCount, std::int64_t& ID) override;
    std::string HTMLTableWithoutPictures() override;

    // TDragDropHost (TVezEzuzorEvadDragDrop.cpp); its lines, real columns, row count and cell
    // texts are answered above; the selection, row insertion and cell stream here answer
    // TClipboardHost too
    bool FixedRowAlways() const override { return FGrid.GetFixedRowAlways(); }
    int DisplColIndex(int ACol) const override { return FGrid.DisplColIndex(ACol); }
    int TopRow() const override { return FGrid.GetTopRow(); }
    void SetTopRow(int ARow) override { FGrid.SetTopRow(ARow); }
    int LeftCol() const override { return FGrid.GetLeftCol(); }
    void SetLeftCol(int ACol) override { FGrid.SetLeftCol(ACol); }
    int VisibleRowCount() const override { return FGrid.GetVisibleRowCount(); }
    int VisibleColCount() const override { return FGrid.GetVisibleColCount(); }
    // This is true only while goRowSelect is in the grid's options, and it is read fresh on each
    // call.
    bool RowSelectGrid() const override { return FGrid.GetOptions().Contains(plat::goRowSelect); }
    bool DisjunctRowSelect() const override;
    plat::TGridCoord CellAtClient(plat::TPoint ClientPt) override;
    // Points handed to CellAtClient must already be client coordinates. These two calls convert
    // between screen and client coordinates through the grid.
    plat::TPoint ScreenToClient(plat::TPoint ScreenPt) const override { return FGrid.ScreenToClient(ScreenPt); }
    plat::TPoint ClientToScreen(plat::TPoint ClientPt) const override { return FGrid.ClientToScreen(ClientPt); }
    plat::TRect CellRect(int ACol, int ARow) override { return FGrid.CellRect(ACol, ARow); }
    int TimerTicks() const override { return FGrid.GetTimerTicks(); }
    void SetTimerTicks(int Value) override;
    const TDragDropSettings& DragDropSettings() const override;
    // This is true while csDesigning is in the grid's component state, so the drag and drop part
    // can tell design time from run time.
    bool Designing() const override { return FGrid.ComponentState().Contains(plat::csDesigning); }
    plat::HWND GridWindowHandle() override;
    plat::TGridRect Selection() const override { return FGrid.GetSelection(); }
    void SetSelection(const plat::TGridRect& ARect) override { FGrid.SetSelection(ARect); }
    plat::TGridRect DropSelection() const override;
    void SetDropSelection(const plat::TGridRect& ARect) override;
    // The grid fills Dims in place. Text is a view and must stay valid while the call runs.
    void GetTextDimensions(std::string_view Text, std::array<int, 2>& Dims) override
    {
        FGrid.GetTextDimensions(Text, Dims);
    }
    // The grid's result is returned, and Rows and Cols are filled through the references. Text is
    // a view, so its buffer must stay valid during the call.
    int PasteTextAt(int ACol, int ARow, int& Rows, int& Cols, std::string_view Text) override
    {
        return FGrid.PasteTextAt(ACol, ARow, Rows, Cols, Text);
    }
    void InsertRows(int RowIndex, int RCount, bool UpdateCellControls) override
    {
        FGrid.InsertRows(RowIndex, RCount, UpdateCellControls);
    }
    void LoadAtPointFromBinStream(const plat::TPoint& Point, plat::TStream& Stream) override
    {
        FGrid.LoadAtPointFromBinStream(Point, Stream);
    }
    // The grid reads the file itself, and MaxRows is passed on unchanged.
    void LoadFromCSV(const std::string& FileName, int MaxRows) override { FGrid.LoadFromCSV(FileName, MaxRows); }
    void LoadFromXLS(const std::string& FileName) override { FGrid.LoadFromXLS(FileName); }
    int ColumnOrderPosition(int ACol) const override;
    void UnHideColumn(int ACol) override { FGrid.UnHideColumn(ACol); }
    void MoveColumnEnhanced(int FromIndex, int ToIndex) override;
    void PlaceArrow(TArrowDirection Dir, plat::TPoint ScreenPt) override;
    void HideArrow(TArrowDirection Dir) override;
    void HideMoveButton() override;
    plat::TPoint CursorPos() const override;
    void PlaceDragImage(plat::TPoint ScreenPt) override;
    void PlaceHeaderButton(plat::TPoint ScreenPt) override;
    void FreeDragImage() override;
    const plat::TBitmap* TakeDragPicture() override;
    void OleDragOver(int ARow, int ACol, bool& Allow) override;
    void OleDrop(int ARow, int ACol, const std::string& Data, bool& Allow) override;
    void OleDropped(const plat::TGridRect& ARect) override;
    void OleDropCol(int ARow, int ACol, int DropCol) override;
    void OleDropFile(int ARow, int ACol, const std::string& FileName, bool& Allow) override;
    void OleDropURL(int ARow, int ACol, const std::string& URL, bool& Allow) override;

    // TPrintHost, TPrintCellHost and TPrintPageHost (TVezEzuzorEvadPrint.cpp,
    // TVezEzuzorEvadPrintCells.cpp, TVezEzuzorEvadPrintPage.cpp)
    const TPrintSettings& PrintSettings() const override;
    // TPrintHost (TVezEzuzorEvadPrint.cpp); its lines, screen sizes, merged blocks, selection
    // flags and notices are answered above
    int FixedFooters() const override { return FGrid.GetFixedFooters(); }
    int ScreenPixelsPerInch() const override;
    bool DisjunctColSelect() const override;
    bool RowSelectPersistent() const override;
    // The OnPrintStart handler is converted to bool, so this is true only while a handler is
    // assigned. The print part can use it to decide whether calling PrintStart is worthwhile.
    bool HasPrintStart() const override { return static_cast<bool>(FGrid.OnPrintStart); }
    void PrintStart(int NrOfPages, int& FromPage, int& ToPage) override;
    void PrintPage(plat::TCanvas& Canvas, int PageNr, int PageXSize, int PageYSize) override;
    void PrintNewPage(int ARow, bool& NewPage) override;
    void PrintPageDone(plat::TCanvas& Canvas, int LastRow, int LastRowOffset, int LastPage, int PageXSize,
                       int PageYSize) override;
    void PrintCancel(int PageNr, bool& Cancel) override;
    void PrintSetColumnWidth(int ACol, int& Width) override;
    void PrintSetRowHeight(int ARow, int& Height) override;
    void FitToPage(double& ScaleFactor, bool& Allow) override;
    void PrinterBeginDoc() override;
    void PrinterEndDoc() override;
    void PrinterAbort() override;
    void PrinterNewPage() override;
    void SetPrinterTitle(const std::string& Title) override;
    TPrinterOrientation PrinterOrientation() const override;
    void SetPrinterOrientation(TPrinterOrientation Value) override;
    int PrinterPageWidthPx() const override;
    int PrinterPageHeightPx() const override;
    int PrinterXDpi() const override;
    int PrinterYDpi() const override;
    plat::TCanvas& PrinterCanvas() override;

    // TPrintCellHost (TVezEzuzorEvadPrintCells.cpp); its lines, screen sizes, merged blocks,
    // looks, cell objects, check states, display texts and mini-HTML are answered above
    std::string FormattedCellText(int ARealCol, int ARow) override
    {
        return FGrid.GetFormattedCellText(ARealCol, ARow);
    }
    std::string ReadCellText(int ARealCol, int ARow) override;
    bool WordWrap() const override { return FGrid.GetWordWrap(); }
    bool Multilinecells() const override { return FGrid.GetMultilinecells(); }
    bool EnhTextSize() const override { return FGrid.GetEnhTextSize(); }
    plat::TPoint XYOffset() const override { return FGrid.GetXYOffset(); }
    // The answer comes from UseRightToLeftAlignment, so it follows the grid's alignment mode
    // rather than a print setting of its own.
    bool RightToLeftReading() const override { return FGrid.UseRightToLeftAlignment(); }
    // The grid's answer is returned, and the angle is written into AngleDeg through the reference.
    bool IsRotated(int ARealCol, int ARow, int& AngleDeg) const override
    {
        return FGrid.IsRotated(ARealCol, ARow, AngleDeg);
    }
    bool PrinterDriverFix() const override { return FGrid.GetPrinterDriverFix(); }
    int PrinterOrientationAngle() override { return FGrid.GetPrinterOrientationAngle(); }
    void CellPrintBorder(int ARealCol, int ARow, plat::TPen& APen, TCellBorders& Borders) override
    {
        FGrid.GetCellPrintBorder(ARealCol, ARow, APen, Borders);
    }
    plat::TSize CellGraphicSize(int ARealCol, int ARow) override { return FGrid.GetCellGraphicSize(ARealCol, ARow); }
    // The zoom, row height and column width are passed to GetCellGraphicSizeEx in this order. Both
    // sizes are ints, so swapping them at a call site compiles without a warning.
    plat::TSize CellGraphicPrintSize(int ARealCol, int ARow, double Zoom, int RowHeightPx, int ColWidthPx) override
    {
        return FGrid.GetCellGraphicSizeEx(ARealCol, ARow, Zoom, RowHeightPx, ColWidthPx);
    }
    int CellIntValue(int ARealCol, int ARow) override;
    double CellFloatValue(int ARealCol, int ARow) override;
    const TControlLook& ControlLook() const override { return FGrid.ControlLook(); }
    const TCellNode& CellNode() const override { return FGrid.CellNode(); }
    // This hands out the grid itself as a plat::TObject pointer. The implicit conversion compiles
    // because TVezEzuzorEvad derives from plat::TObject, and the pointer lives only as long as the
    // grid does.
    plat::TObject* GridObject() override { return &FGrid; }
    void CustomCellPrintSize(plat::TCanvas& Canvas, int ARealCol, int ARow, plat::TPoint& ASize) override;
    // Like HasPrintStart, these are true only while the matching event has a handler, so the print
    // part can skip the custom draw and size calls otherwise.
    bool HasCustomCellDraw() const override { return static_cast<bool>(FGrid.OnCustomCellDraw); }
    bool HasCustomCellSize() const override { return static_cast<bool>(FGrid.OnCustomCellSize); }
    void CustomCellPrintDraw(plat::TCanvas& Canvas, int ARealCol, int ARow, const plat::TRect& Rect) override;

    // TPrintPageHost (TVezEzuzorEvadPrintPage.cpp); EnableHTML and PrintHtmlRoles answer
    // TPrintCellHost too, the print settings are answered above
    bool EnableHTML() const override { return FGrid.GetEnableHTML(); }
    TGridHtmlRoles PrintHtmlRoles() override;
    // The grid's PrintGetPageNum fills Text in place for the given page and page column.
    void PrintGetPageNum(int PageNum, int PageColNum, std::string& Text) override
    {
        FGrid.PrintGetPageNum(PageNum, PageColNum, Text);
    }
    plat::TDateTime PrintNow() const override;

    // TPersistenceHost (TVezEzuzorEvadPersistence.cpp); the column count, widths, hidden count,
    // design state and print settings are answered above
    int DefaultColWidthPx() const override { return FGrid.GetDefaultColWidth(); }
    // The default width, in pixels, goes straight to the grid's default column width.
    void SetDefaultColWidthPx(int WidthPx) override { FGrid.SetDefaultColWidth(WidthPx); }
    bool IsHiddenColumn(int ARealCol) const override { return FGrid.IsHiddenColumn(ARealCol); }
    void HideColumn(int ARealCol) override { FGrid.HideColumn(ARealCol); }
    void UnHideColumnsAll() override { FGrid.UnHideColumnsAll(); }
    TIntList& ColumnOrder() override;
    void ResetColumnOrder() override { FGrid.ResetColumnOrder(); }
    // A reference into the grid is returned, so changes made through it alter the grid's column
    // sizing directly.
    TColumnSize& ColumnSize() override { return FGrid.ColumnSize(); }
    plat::TColor VisualColor(TVisualColor Which) const override;
    void SetVisualColor(TVisualColor Which, plat::TColor Value) override;
    bool VisualFlag(TVisualFlag Which) const override;
    void SetVisualFlag(TVisualFlag Which, bool Value) override;
    int VisualNumber(TVisualNumber Which) const override;
    void SetVisualNumber(TVisualNumber Which, int Value) override;
    const plat::TFont& VisualFont(TVisualFont Which) const override;
    void SetVisualFont(TVisualFont Which, const plat::TFont& Value) override;
    int VisualChoice(TVisualChoice Which) const override;
    void SetVisualChoice(TVisualChoice Which, int Ordinal) override;
    void SetPrintSettings(const TPrintSettings& Value) override { FGrid.SetPrintSettings(Value); }

private:
    // This is the only data member: a non-owning reference bound once in the constructor, so the
    // host can never be pointed at another grid.
    TVezEzuzorEvad& FGrid;
};

}  // namespace skelda::grid
