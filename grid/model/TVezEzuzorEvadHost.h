/*
 * An adapter that lets the grid's helper classes reach the grid through their own narrow host
 * interfaces rather than through the grid class. THost implements all of those interfaces at once
 * and holds only a reference to the grid. Almost every override reads a getter, reads a field of
 * the grid's FState, FMouse, FSelection or FLook, calls a grid operation, or fires an owner event
 * when one is assigned. A few answers do more than forward: they build settings snapshots, build
 * HTML drawing roles, or reach cells of hidden rows parked in string lists through TCellSlot. No
 * answer caches anything, so every answer reflects the grid's state at the time of the call.
 */
#pragma once

// How the string grid answers the narrow interfaces of the classes it forwards to: every answer
// is the grid's own operation or event, so that overriding the grid's virtual operations still
// reaches the painters and the selection. Only the grid's own files include this. An answer that
// reaches into the hidden lines or the outline themselves is defined in the grid's file for them
// (TVezEzuzorEvadHidden.cpp, TVezEzuzorEvadOutline.cpp): this header needs only their interfaces,
// so a change inside them rebuilds that file and not every file that includes this one.

#include "grid/cells/TVezGridUndoRedo.h"
#include "grid/controls/TFooterPanel.h"
#include "grid/controls/TFooterPanelHost.h"
#include "grid/controls/THeaderDragButtonHost.h"
#include "grid/controls/TScrollControlHost.h"
#include "grid/settings/TDragDropSettings.h"
#include "grid/editing/mouse/TMouseState.h"
#include "foundation/text/LinkTexts.h"
#include "grid/support/TCellSelection.h"
#include "platform/controls/forms/TScreen.h"
#include <chrono>
#include "grid/model/ITVezEzuzorEvadSelect.h"
#include "grid/model/TDisjunctSelectionHost.h"
#include "grid/model/THeaderTextsHost.h"
#include "grid/model/hidden/THiddenLinesHost.h"
#include "grid/model/outline/TOutlineHost.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/ZOdeVuzeViriz.h"
#include "grid/model/calc/TCalcHost.h"
#include "grid/model/cellobjects/TCellObjectsHost.h"
#include "grid/model/sizing/TSizingHost.h"
#include "grid/model/scrolling/TScrollingHost.h"
#include "grid/model/stretch/TStretchHost.h"
#include "grid/model/frame/TFrameHost.h"
#include "grid/settings/TBackGround.h"
#include "grid/settings/TBalloonSettings.h"
#include "grid/settings/TSearchFooter.h"
#include "platform/controls/forms/TForm.h"
#include "grid/model/styles/TStylesHost.h"
#include "grid/data/delimited/TDelimitedHost.h"
#include "grid/data/filter/TFilterHost.h"
#include "grid/data/find/TFindHost.h"
#include "grid/data/searchfooter/TSearchFooterHost.h"
#include "grid/data/sort/TSortHost.h"
#include "grid/data/textformat/TTextFormatHost.h"
#include "grid/settings/TColumnSize.h"
#include "grid/settings/TSizeWhileTyping.h"
#include "grid/model/grouping/TGroupingHost.h"
#include "grid/model/structure/TStructureHost.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TFixedGradientHost.h"
#include "grid/settings/TFloatingFooter.h"
#include "grid/settings/TGrouping.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TNavigation.h"
#include "grid/settings/TSearchFooter.h"
#include "grid/settings/TSortSettings.h"
#include "foundation/ColorTones.h"
#include "foundation/OfficeTheme.h"
#include "grid/painting/TCellPainterHost.h"
#include "grid/support/TCellGraphic.h"
#include "grid/support/TGridItem.h"
#include "foundation/text/NumberTexts.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/WindowHandles.h"
#include "platform/controls/forms/IFormRunner.h"
#include "platform/core/TStrings.h"
#include "platform/core/Utf8.h"
#include "platform/grids/TInplaceEdit.h"
#include "platform/system/SystemMetrics.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TBrush.h"
#include "platform/graphics/TFont.h"
#include "platform/graphics/TCanvas.h"

namespace skelda::grid {

// One object serves as every host interface listed here, so the grid can hand the same THost to
// each helper as that helper's own base type. Because it holds the grid by reference, it must not
// outlive the grid.
class TVezEzuzorEvad::THost final : public TCellPainterHost,
                                    public TDisjunctSelectionHost,
                                    public THeaderTextsHost,
                                    public TStructureHost,
                                    public THiddenLinesHost,
                                    public TFixedGradientHost,
                                    public TCellObjectsHost,
                                    public TSizingHost,
                                    public TOutlineHost,
                                    public TCalcHost,
                                    public TGroupingHost,
                                    public TFooterPanelHost,
                                    public THeaderDragButtonHost,
                                    public TScrollingHost,
                                    public TScrollControlHost,
                                    public TStretchHost,
                                    public TFrameHost,
                                    public TStylesHost,
                                    public TDelimitedHost,
                                    public TFilterHost,
                                    public TFindHost,
                                    public TSearchFooterHost,
                                    public TSortHost,
                                    public TTextFormatHost {
public:
    // The constructor only stores the reference and calls nothing on the grid, so building the
    // host does not depend on any grid state being ready.
    explicit THost(TVezEzuzorEvad& AGrid)
        : FGrid(AGrid)
    {
    }

    // ---- Lines and the current cell -----------------------------------------------------------
    int FixedCols() const override
    {
        // These line counts are read from the grid on every call, so a helper sees a change in
        // fixed or total lines at once.
        return FGrid.GetFixedCols();
    }
    int FixedRows() const override
    {
        return FGrid.GetFixedRows();
    }
    int ColCount() const override
    {
        return FGrid.GetColCount();
    }
    int TotalColCount() const override
    {
        // TotalColCount comes from a different grid member than ColCount; answers that index real
        // columns, such as SlotText and ColumnText, check against TotalColCount.
        return FGrid.TotalColCount();
    }
    int RowCount() const override
    {
        return FGrid.GetRowCount();
    }
    int FixedRightCols() const override
    {
        return FGrid.GetFixedRightCols();
    }
    int FixedFooters() const override
    {
        return FGrid.GetFixedFooters();
    }
    int NumHiddenColumns() const override
    {
        return FGrid.NumHiddenColumns();
    }
    int NumHiddenRows() const override
    {
        return FGrid.NumHiddenRows();
    }
    int CurrentCol() const override
    {
        return FGrid.GetCol();
    }
    int CurrentRow() const override
    {
        return FGrid.GetRow();
    }
    // Setting the current cell goes through the grid's own SetCol and SetRow, so any logic those
    // setters run on a change also runs for helpers.
    void SetCurrentCol(int ACol) override
    {
        FGrid.SetCol(ACol);
    }
    void SetCurrentRow(int ARow) override
    {
        FGrid.SetRow(ARow);
    }
    plat::TGridRect Selection() const override
    {
        return FGrid.GetSelection();
    }
    void SetSelection(const plat::TGridRect& Value) override
    {
        FGrid.SetSelection(Value);
    }
    plat::TGridOptions Options() const override
    {
        return FGrid.GetOptions();
    }
    bool HasFocus() const override
    {
        return FGrid.Focused();
    }
    bool IsEnabled() const override
    {
        return FGrid.GetEnabled();
    }
    bool IsDesigning() const override
    {
        // Design time is read from the csDesigning flag of the component state; Designing and
        // IsDesigning give the same answer.
        return FGrid.ComponentState().Contains(plat::csDesigning);
    }
    bool IsWinXP() const override
    {
        return FGrid.IsWinXP();
    }
    bool IsUpdating() const override
    {
        return FGrid.Updating();
    }
    bool IsLoading() const override
    {
        return FGrid.IsLoading();
    }

    // ---- Colours, font and geometry -----------------------------------------------------------
    plat::TColor GridColor() const override
    {
        return FGrid.GetColor();
    }
    plat::TColor FixedColor() const override
    {
        return FGrid.GetFixedColor();
    }
    const plat::TFont& GridFont() const override
    {
        return FGrid.Font();
    }
    int GridLineWidth() const override
    {
        return FGrid.GetGridLineWidth();
    }
    int RowHeight(int ARow) const override
    {
        return FGrid.GetRowHeights(ARow);
    }
    plat::TRect CellRect(int ADisplCol, int ARow) const override
    {
        return FGrid.CellRect(ADisplCol, ARow);
    }
    int ClientWidth() const override
    {
        return FGrid.GetClientWidth();
    }
    int ClientHeight() const override
    {
        return FGrid.GetClientHeight();
    }
    // Positions come from the grid's column and row axis objects as 64-bit values, so offsets in
    // very long grids do not overflow an int.
    std::int64_t ColPosition(int ADisplCol) const override
    {
        return FGrid.ColAxis().Position(ADisplCol);
    }
    std::int64_t RowPosition(int ARow) const override
    {
        return FGrid.RowAxis().Position(ARow);
    }

    // ---- Cells ----------------------------------------------------------------------------------
    const TCellProperties* CellRecord(int ACol, int ARow) const override
    {
        // The record is looked up only when HasCellProperties reports one, so a cell without
        // properties yields nullptr and no record is created for it. This differs from
        // GetCellProperties, which the writing answers below use.
        return FGrid.HasCellProperties(ACol, ARow) ? FGrid.FindCellProperties(ACol, ARow) : nullptr;
    }
    const TCellGraphic* CellGraphic(int ACol, int ARow) const override
    {
        // The object is returned only when it really is a TCellGraphic; any other object, or none,
        // yields nullptr.
        return dynamic_cast<const TCellGraphic*>(FGrid.GetGraphicObject(ACol, ARow));
    }
    plat::TPoint BaseCell(int ACol, int ARow) const override
    {
        return FGrid.BaseCell(ACol, ARow);
    }
    plat::TGridRect FullCell(int ACol, int ARow) const override
    {
        // The full extent of a merged cell is taken from the grid's merged-cell store.
        return FGrid.MergedCells().FullCell(ACol, ARow);
    }
    bool IsMergedCell(int ACol, int ARow) const override
    {
        return FGrid.IsMergedCell(ACol, ARow);
    }
    plat::TPoint CellSpan(int ACol, int ARow) const override
    {
        return FGrid.CellSpan(ACol, ARow);
    }
    const std::string& RawText(int ACol, int ARow) const override
    {
        return FGrid.GetRawCell(ACol, ARow);
    }
    std::string CellText(int ACol, int ARow) override
    {
        return FGrid.GetCellText(ACol, ARow);
    }
    void SetCellText(int ACol, int ARow, const std::string& Value) override
    {
        FGrid.SetCellText(ACol, ARow, Value);
    }
    TCellType CellType(int ACol, int ARow) override
    {
        return FGrid.GetCellType(ACol, ARow);
    }
    bool IsFixedCell(int ACol, int ARow) override
    {
        return FGrid.IsFixed(ACol, ARow);
    }
    bool RowModified(int ARow) const override
    {
        return FGrid.GetRowModified(ARow);
    }
    bool RowDisabled(int ARow) const override
    {
        // A row counts as disabled only while enabled rows are in use and that row is switched
        // off; with GetUseEnabledRows false, no row is disabled.
        return FGrid.GetUseEnabledRows() && !FGrid.GetRowEnabled(ARow);
    }
    int RealColIndex(int ADisplCol) const override
    {
        return FGrid.RealColIndex(ADisplCol);
    }
    // Widths are read by displayed column, so the real column is first converted with
    // DisplColIndex.
    int RealColWidth(int ACol) const override { return FGrid.GetColWidths(FGrid.DisplColIndex(ACol)); }
    // A row indicator counts as present when the look's RowIndicator is not empty.
    bool HasRowIndicator() const override { return !FGrid.FLook->RowIndicator().GetEmpty(); }
    // Only column 0 of the current row is repainted, which is where the row indicator is drawn.
    void RepaintRowIndicator() override { FGrid.RepaintCell(0, FGrid.GetRow()); }

    // ---- Cell objects ---------------------------------------------------------------------------
    plat::TImageList* GridImages(int ACol, int ARow) override
    {
        return FGrid.GetGridImages(ACol, ARow);
    }
    int CellIntValue(int ACol, int ARow) override
    {
        int Value = 0;
        // Text that does not parse gives 0, the same as an empty cell: "12" gives 12, while "abc"
        // gives 0.
        return TryCellTextToInt(FGrid.GetCellText(ACol, ARow), Value) ? Value : 0;
    }
    double CellFloatValue(int ACol, int ARow) override
    {
        double Value = 0;
        // As with the int value, text that fails TryCellTextToFloat yields 0, so a caller cannot
        // tell an unparsable cell from a real zero.
        return TryCellTextToFloat(FGrid.GetCellText(ACol, ARow), Value) ? Value : 0;
    }
    void StoreButtonOffset(int ACol, int ARow, double Offset) override
    {
        // A cell without a TCellGraphic object is skipped without error, and the offset is lost.
        if (auto* Object = dynamic_cast<TCellGraphic*>(FGrid.GetGraphicObject(ACol, ARow)))
            Object->SetCellValue(Offset);
    }
    // The mouse handling keeps one hovered cell; a button there shows hot.
    plat::TPoint HoverButtonCell() const override
    {
        return FGrid.GetHoverCell();
    }
    int NodeIndent(int ARow) override
    {
        return FGrid.GetNodeIndent(ARow);
    }
    const TCellNode& CellNode() const override
    {
        return FGrid.CellNode();
    }
    bool HasNodes() override { return FGrid.HasNodes(); }
    int NodeLevel(int ARow) override
    {
        // The node level is kept in the column-0 record of the row; a row without such a record
        // reports level 0.
        const TCellProperties* Record = CellRecord(0, ARow);
        return Record ? Record->GetNodeLevel() : 0;
    }
    int NodeSpanType(int ARow) override { return FGrid.GetNodeSpanType(ARow); }
    const TGridProgressAppearance& ProgressAppearance() const override
    {
        return FGrid.ProgressAppearance();
    }
    // Unset until SetColorTones gives some.
    const foundation::TColorTones& ColorTones() const override { return FGrid.GetColorTones(); }
    bool UseRightToLeftAlignment() const override
    {
        // This returns false while FooterLeftToRight is set. DrawCellContent below sets it during
        // footer drawing, so footer cells are not mirrored a second time.
        return FGrid.UseRightToLeftAlignment() && !FGrid.FState->FooterLeftToRight;
    }
    plat::TCanvas& MeasureCanvas() override
    {
        return FGrid.Canvas();
    }
    plat::TObject* GridObject() override
    {
        // The grid itself is returned as the object that events and helpers treat as the sender.
        return &FGrid;
    }

    // ---- The owner's questions ----------------------------------------------------------------
    void QueryCellColor(int ACol, int ARow, plat::TFont& AFont, plat::TBrush& ABrush,
                        plat::TGridDrawState AState) override
    {
        // The font, brush and state are passed by reference, so the grid and its owner's handlers
        // change them in place for the caller.
        FGrid.QueryCellColor(ACol, ARow, AFont, ABrush, AState);
    }
    void CellPrintColor(int ACol, int ARow, plat::TFont& AFont, plat::TBrush& ABrush,
                        plat::TGridDrawState AState) override
    {
        FGrid.GetCellPrintColor(ACol, ARow, AFont, ABrush, AState);
    }
    void QueryCellAlignment(int ACol, int ARow, plat::TAlignment& HAlign, TVAlignment& VAlign) override
    {
        FGrid.QueryCellAlignment(ACol, ARow, HAlign, VAlign);
    }
    void CellWordWrap(int ACol, int ARow, bool& WordWrap) override
    {
        FGrid.GetCellWordWrap(ACol, ARow, WordWrap);
    }
    void CellBorder(int ACol, int ARow, TCellBorders& Borders, plat::TPen& APen) override
    {
        FGrid.GetCellBorder(ACol, ARow, Borders, APen);
    }
    void QueryPasswordCell(int ACol, int ARow, bool& IsPassword) override
    {
        FGrid.QueryPasswordCell(ACol, ARow, IsPassword);
    }
    void CanEditCellCheck(int ACol, int ARow, bool& CanEdit) override
    {
        FGrid.CanEditCellCheck(ACol, ARow, CanEdit);
    }
    bool HasComboBox(int ACol, int ARow) override
    {
        return FGrid.HasComboBox(ACol, ARow);
    }
    bool HasSpinEdit(int ACol, int ARow) override
    {
        return FGrid.HasSpinEdit(ACol, ARow);
    }
    bool FilterItems(int ACol) override { return FGrid.HasFilterItems(ACol); }
    bool CanShowFixedDropDown(int ACol) override
    {
        return FGrid.CanShowFixedDropDown(ACol);
    }
    std::string FormattedCellText(int ACol, int ARow) override
    {
        return FGrid.GetFormattedCellText(ACol, ARow);
    }
    void VisualProperties(int ACol, int ARow, TCellVisualProperties& Visual, plat::TFont& AFont, plat::TBrush& ABrush,
                          bool Remap, bool WithSelection, bool Print, plat::TGridDrawState& AState) override
    {
        FGrid.GetVisualProperties(ACol, ARow, Visual, AFont, ABrush, Remap, WithSelection, Print, AState);
    }
    void ColumnHeadersChanged() override
    {
        FGrid.ColumnHeadersChanged();
    }

    // ---- The owner's events -------------------------------------------------------------------
    bool CellGradient(int ACol, int ARow, plat::TColor& Color, plat::TColor& ColorTo, plat::TColor& MirrorColor,
                      plat::TColor& MirrorColorTo, TCellGradientDirection& Direction) override
    {
        // Returns false when no handler is assigned, so the caller keeps its own gradient. The
        // event takes the row before the column, unlike this method's parameters.
        if (!FGrid.OnGetCellGradient)
            return false;
        FGrid.OnGetCellGradient(&FGrid, ARow, ACol, Color, ColorTo, MirrorColor, MirrorColorTo, Direction);
        return true;
    }
    bool FloatFormat(int ACol, int ARow, bool& IsFloat, std::string& Format) override
    {
        if (!FGrid.OnGetFloatFormat)
            return false;
        // Unlike the gradient and border events, this event takes the column before the row.
        FGrid.OnGetFloatFormat(&FGrid, ACol, ARow, IsFloat, Format);
        return true;
    }
    void CellBorderPens(int ACol, int ARow, plat::TPen& Left, plat::TPen& Top, plat::TPen& Right,
                        plat::TPen& Bottom) override
    {
        // Without a handler the four pens keep what the caller put in them. This event also takes
        // the row first.
        if (FGrid.OnGetCellBorderProp)
            FGrid.OnGetCellBorderProp(&FGrid, ARow, ACol, Left, Top, Right, Bottom);
    }
    void CustomCellBackground(plat::TCanvas& Canvas, int ACol, int ARow, plat::TGridDrawState AState,
                              const plat::TRect& Rect) override
    {
        if (FGrid.OnCustomCellBkgDraw)
            FGrid.OnCustomCellBkgDraw(&FGrid, Canvas, ACol, ARow, AState, Rect, false);
    }
    void CustomCellDraw(plat::TCanvas& Canvas, int ACol, int ARow, plat::TGridDrawState AState,
                        const plat::TRect& Rect) override
    {
        if (FGrid.OnCustomCellDraw)
            FGrid.OnCustomCellDraw(&FGrid, Canvas, ACol, ARow, AState, Rect, false);
    }
    void OwnerDrawCell(int ACol, int ARow, const plat::TRect& Rect, plat::TGridDrawState AState) override
    {
        if (FGrid.OnDrawCell)
            FGrid.OnDrawCell(&FGrid, ACol, ARow, Rect, AState);
    }
    bool HasCellDrawEvents() const override
    {
        // Only OnDrawCell and OnCustomCellDraw count here; a background draw handler alone does
        // not make this true.
        return FGrid.OnDrawCell || FGrid.OnCustomCellDraw;
    }
    void RowDisjunctSelect(int ARow, bool Select, bool& Allow) override
    {
        // Without a handler, Allow keeps the caller's value, so the selection change proceeds as
        // the caller decided.
        if (FGrid.OnRowDisjunctSelect)
            FGrid.OnRowDisjunctSelect(&FGrid, ARow, Select, Allow);
    }
    void RowDisjunctSelected(int ARow) override
    {
        if (FGrid.OnRowDisjunctSelected)
            FGrid.OnRowDisjunctSelected(&FGrid, ARow);
    }

    // ---- Repaints --------------------------------------------------------------------------------
    void RepaintGrid() override
    {
        // RepaintGrid invalidates the whole control rather than individual cells.
        FGrid.Invalidate();
    }
    void RepaintCell(int ACol, int ARow) override
    {
        FGrid.RepaintCell(ACol, ARow);
    }
    void RepaintRow(int ARow) override
    {
        FGrid.RepaintRow(ARow);
    }
    void RepaintCol(int ACol) override
    {
        FGrid.RepaintCol(ACol);
    }
    TGridHtmlRoles HtmlRoles(int ADisplCol, int ARow) override
    {
        // New roles are built on each call. HoverAnchor is the hovered link only when the hovered
        // cell equals the cell asked about: with hover cell (3,5) and link 2, asking (3,5) gives 2
        // and asking (4,5) gives -1. HeldAt is filled only while Ctrl is held over this same cell,
        // from the cursor converted to client coordinates.
        TGridHtmlRoles roles;
        roles.BiDiMode = static_cast<std::uint8_t>(FGrid.GetBiDiMode());
        roles.Window = plat::WindowHandleOf(FGrid);
        roles.Container = FGrid.GetPictureContainer();
        roles.Cache = &FGrid.ImageCache();
        roles.HoverAnchor = FGrid.GetHoverCell() == plat::TPoint{ADisplCol, ARow} ? FGrid.GetHoverLink() : -1;
        roles.UnderlineOnHover = FGrid.GetURLUnderlineOnHover();
        roles.BlinkVisible = FGrid.GetGridBlink();
        if (FGrid.FMouse->CtrlDown && FGrid.FMouse->CtrlXY == plat::TPoint{ADisplCol, ARow})
            roles.HeldAt = FGrid.ScreenToClient(plat::GetCursorPos());
        roles.Layouts = &FGrid.HtmlLayouts();
        return roles;
    }

    // ---- Structure operations (TStructureHost) ------------------------------------------------
    void SetColWidth(int ADisplCol, int AWidth) override { FGrid.SetColWidths(ADisplCol, AWidth); }
    int ColWidth(int ADisplCol) const override { return FGrid.GetColWidths(ADisplCol); }
    void SetRowHeight(int ARow, int AHeight) override { FGrid.SetRowHeights(ARow, AHeight); }
    bool HasRecord(int ACol, int ARow) const override { return FGrid.HasCellProperties(ACol, ARow); }
    void FreeRecord(int ACol, int ARow) override { FGrid.FreeCellProperty(ACol, ARow); }
    // AnyRecordLeft and MarkRecordless let a helper check whether any cell record remains after
    // freeing records, and then clear the grid's has-records flag.
    bool AnyRecordLeft() const override { return FGrid.HoldsAnyRecord(); }
    void MarkRecordless() override { FGrid.SetHasCellProps(false); }
    void SetCellColor(int ACol, int ARow, plat::TColor AColor) override { FGrid.SetCellColor(ACol, ARow, AColor); }
    bool MergeCells(int ACol, int ARow, int SpanX, int SpanY) override { return FGrid.MergeCells(ACol, ARow, SpanX, SpanY); }
    bool SplitCells(int ACol, int ARow) override { return FGrid.SplitCells(ACol, ARow); }
    bool RowSpanIdentical(int ARow1, int ARow2) const override { return FGrid.MergedCells().RowSpanIdentical(ARow1, ARow2); }
    bool ColSpanIdentical(int ACol1, int ACol2) const override { return FGrid.MergedCells().ColSpanIdentical(ACol1, ACol2); }
    void InsertColLines(int ACol, int ACount) override { FGrid.InsertColLines(ACol, ACount); }
    void RemoveColLines(int ACol, int ACount) override { FGrid.RemoveColLines(ACol, ACount); }
    // The qualified call runs TCustomGrid's MoveColumn directly, skipping any override of it in
    // the grid, so only the library's line move happens.
    void MoveColLine(int AFrom, int ATo) override { FGrid.plat::TCustomGrid::MoveColumn(AFrom, ATo); }
    void MoveRowLine(int AFrom, int ATo) override;
    void ExchangeRowLines(int ARow1, int ARow2) override { FGrid.ExchangeRowLines(ARow1, ARow2); }
    void ExchangeColLines(int ACol1, int ACol2) override { FGrid.ExchangeColLines(ACol1, ACol2); }
    // Reports the FState flag that is set while rows are being shifted.
    bool ShiftingLines() const override { return FGrid.FState->RowsShifting; }
    void MoveColCells(int AFrom, int ATo) override
    {
        // Displayed indices are converted to real ones first, and the qualified call reaches
        // TBaseGrid's ColumnMoved rather than the grid's override or the ColumnMoved answer of
        // this host.
        FGrid.TBaseGrid::ColumnMoved(FGrid.RealColIndex(AFrom), FGrid.RealColIndex(ATo));
    }
    void MoveRowCells(int AFrom, int ATo) override;
    bool SaveHiddenCells() const override { return FGrid.FState->SaveHiddenCells; }
    bool ClearTextOnly() const override { return FGrid.FState->ClearTextOnly; }
    bool EnhRowColMove() const override { return FGrid.FState->EnhRowColMove; }
    bool Destroying() const override { return FGrid.ComponentState().Contains(plat::csDestroying); }
    bool FloatingFooterVisible() const override { return FGrid.FState->FloatingFooter->GetVisible(); }
    // The footer counts as the grid's last row only with the fsFixedLastRow style.
    bool FooterIsLastRow() const override { return FGrid.FState->FloatingFooter->GetFooterStyle() == fsFixedLastRow; }
    // A negative GroupColumn means the grid is not grouped; StoreGroupColumn below writes the same
    // field.
    bool Grouped() const override { return FGrid.FState->GroupColumn >= 0; }
    int GroupColumn() const override { return FGrid.FState->GroupColumn; }
    bool DisjunctRowSelect() const override { return FGrid.FState->MouseActions->GetDisjunctRowSelect(); }
    bool DisjunctColSelect() const override { return FGrid.FState->MouseActions->GetDisjunctColSelect(); }
    bool RowSelectPersistent() const override { return FGrid.FState->MouseActions->GetRowSelectPersistent(); }
    // Row and column selection flags are read from the grid's FSelection store, not from the
    // rectangular Selection.
    bool RowSelected(int ARow) const override { return FGrid.FSelection->Rows().IsSelected(ARow); }
    bool ColSelected(int ACol) const override { return FGrid.FSelection->Cols().IsSelected(ACol); }
    void SelectRows(int ARow, int ACount) override { FGrid.SelectRows(ARow, ACount); }
    void ClearRowSelect() override { FGrid.ClearRowSelect(); }
    void ClearColSelect() override { FGrid.ClearColSelect(); }
    int SortColumn() const override { return FGrid.FState->SortSettings->GetColumn(); }
    void SetSortColumn(int ACol) override { FGrid.FState->SortSettings->SetColumn(ACol); }
    bool SortIndexShow() const override { return FGrid.FState->SortSettings->GetIndexShow(); }
    TSortIndexList& SortIndexes() override { return FGrid.SortIndexes(); }
    TControlList& CellControls() override { return FGrid.ControlList(); }
    void CellControlsUpdate() override { FGrid.CellControlsUpdate(); }
    void RepaintFooterPanel() override { FGrid.RepaintFooter(); }
    TIntList& ColumnOrder() override { return *FGrid.FState->ColumnOrder; }
    // Only the incremental search text in FState is emptied; nothing is repainted.
    void ClearSearchText() override { FGrid.FState->SearchInc.clear(); }
    void BeginUpdate() override { FGrid.BeginUpdate(); }
    void EndUpdate() override { FGrid.EndUpdate(); }
    void CellsChanged(const plat::TRect& R) override { FGrid.CellsChanged(R); }
    // Returns whatever SyncedMoves gives for columns or rows; the pointer may be null.
    TLineMoves* SyncedMoves(bool AColumns) override { return FGrid.SyncedMoves(AColumns); }

    // ---- Answered from the hidden lines -------------------------------------------------------
    // Rows open and close through the grid's own line operations (TVezEzuzorEvadLines.cpp).
    void InsertRowLines(int ARow, int ACount, bool AMoveControls) override
    {
        FGrid.InsertRowLines(ARow, ACount, AMoveControls);
    }
    void RemoveRowLines(const std::vector<int>& ASortedRows, bool AFreeRecords) override
    {
        FGrid.RemoveRowLines(ASortedRows, AFreeRecords);
    }
    int RealRowIndex(int ARow) const override { return FGrid.RealRowIndex(ARow); }
    int DisplColIndex(int ACol) const override { return FGrid.DisplColIndex(ACol); }
    void RowsInserted(int ARealRow, int ACount) override;
    void RowsRemoved(const std::vector<int>& ASortedRealRows) override;
    void ColsInserted(int ARealCol, int ACount) override;
    void ColsRemoved(int ARealCol, int ACount) override;
    void ColumnMoved(int ARealFrom, int ARealTo) override;
    void UnHideColumnsAll() override { FGrid.UnHideColumnsAll(); }
    void ClearHiddenRowCells() override;
    void RemoveAllNodes() override { FGrid.RemoveAllNodes(); }

    // ---- Hidden rows and columns (THiddenLinesHost) --------------------------------------------
    void SetColCount(int ACount) override { FGrid.SetColCount(ACount); }
    bool FixedRowAlways() const override { return FGrid.FState->FixedRowAlways; }
    bool FixedColAlways() const override { return FGrid.FState->FixedColAlways; }
    void HideEditor() override { FGrid.HideEditor(); }
    // The taken rows come back as owned items; whatever the caller does not hand to PutRowsBack is
    // destroyed when the vector goes out of scope.
    std::vector<std::unique_ptr<TGridItem>> TakeRowsOut(std::span<const int> ASortedDisplRows) override
    {
        return FGrid.TakeRowsOut(ASortedDisplRows);
    }
    void PutRowsBack(std::span<const int> AFinalDisplRows, std::vector<std::unique_ptr<TGridItem>> AItems) override
    {
        // The items are moved into the grid, so the caller's vector is left without them.
        FGrid.PutRowsBack(AFinalDisplRows, std::move(AItems));
    }

    // ---- Fixed-cell gradients the control look passes on (TFixedGradientHost) ------------------
    void SetZORGradientFrom(plat::TColor Value) override { FGrid.SetZORGradientFrom(Value); }
    void SetZORGradientTo(plat::TColor Value) override { FGrid.SetZORGradientTo(Value); }
    void SetZORGradientMirrorFrom(plat::TColor Value) override { FGrid.SetZORGradientMirrorFrom(Value); }
    void SetZORGradientMirrorTo(plat::TColor Value) override { FGrid.SetZORGradientMirrorTo(Value); }
    // The hover and down gradients are returned by reference, so the control look edits the grid's
    // own objects in place.
    TFixedCellGradient& ZORGradientHover() override { return FGrid.FZORGradientHover; }
    TFixedCellGradient& ZORGradientDown() override { return FGrid.FZORGradientDown; }

    // ---- Cell objects (TCellObjectsHost) ----------------------------------------------------------
    bool IsHiddenRow(int ARealRow) const override { return FGrid.IsHiddenRow(ARealRow); }
    // Returns the grid's parent row for the given row as GetParentRow computes it.
    int ParentRow(int ARow) override { return FGrid.GetParentRow(ARow); }
    bool AutoCheckGroup() const override { return FGrid.FState->Grouping->GetAutoCheckGroup(); }
    int DisplRowIndex(int ARealRow) const override { return FGrid.DisplRowIndex(ARealRow); }
    TCellGraphic* SlotGraphic(const TCellSlot& ASlot) const override
    {
        // Works for both shown and parked slots through SlotRecord; nullptr when there is no
        // record or its object is not a TCellGraphic.
        const TCellProperties* Record = SlotRecord(ASlot);
        return Record ? dynamic_cast<TCellGraphic*>(Record->GetGraphicObject()) : nullptr;
    }
    // The record takes the object without a blank text: the store carries records of empty cells.
    void SetSlotGraphic(const TCellSlot& ASlot, std::unique_ptr<TCellGraphic> Value) override
    {
        // For a shown cell, the record from GetCellProperties takes ownership through release.
        if (!ASlot.Parked) {
            FGrid.GetCellProperties(ASlot.Col, ASlot.Row).SetGraphicObject(Value.release());
            return;
        }
        // For a parked row, a missing string list or an out-of-range column returns early without
        // releasing Value, so the graphic is destroyed here instead of being stored.
        plat::TStrings* Parked = FGrid.GetHiddenRowStrings(ASlot.Row);
        if (!Parked || ASlot.Col < 0 || ASlot.Col >= Parked->Count())
            return;
        auto* Record = dynamic_cast<TCellProperties*>(Parked->GetObjects(ASlot.Col));
        // When the parked column has no record yet, a new TCellProperties is made and stored as
        // that column's object in the list, before it takes the graphic.
        if (!Record) {
            Record = new TCellProperties(&FGrid, ASlot.Col, ASlot.Row);
            Parked->SetObjects(ASlot.Col, Record);
        }
        Record->SetGraphicObject(Value.release());
    }
    std::string SlotText(const TCellSlot& ASlot) override
    {
        // Parked rows are read by real row through GetAllCellText. Shown cells are bounds-checked
        // first, so Col equal to TotalColCount, or a negative row, gives an empty string.
        if (ASlot.Parked)
            return FGrid.GetAllCellText(ASlot.Col, ASlot.Row);
        const bool Inside = ASlot.Col >= 0 && ASlot.Row >= 0 && ASlot.Col < FGrid.TotalColCount() &&
                            ASlot.Row < FGrid.GetRowCount();
        return Inside ? FGrid.GetCellText(ASlot.Col, ASlot.Row) : std::string();
    }
    void SetSlotText(const TCellSlot& ASlot, const std::string& Value) override
    {
        // A shown cell goes through SetCellText. A parked cell's string is written straight into
        // its list, so none of the grid's text-change handling runs, and an out-of-range column is
        // ignored.
        if (!ASlot.Parked) {
            FGrid.SetCellText(ASlot.Col, ASlot.Row, Value);
            return;
        }
        plat::TStrings* Parked = FGrid.GetHiddenRowStrings(ASlot.Row);
        if (Parked && ASlot.Col >= 0 && ASlot.Col < Parked->Count())
            Parked->SetStrings(ASlot.Col, Value);
    }
    TCellGraphic* ShownCellGraphic(int ACol, int ARow) override { return FGrid.GetCellGraphic(ACol, ARow); }
    std::string CheckTrueText(int ACol, int ARow) override
    {
        // The grid-wide check text is the default, and GetCheckTrue may replace it per cell; the
        // false text below works the same way.
        std::string Value = FGrid.FState->CheckTrue;
        FGrid.GetCheckTrue(ACol, ARow, Value);
        return Value;
    }
    std::string CheckFalseText(int ACol, int ARow) override
    {
        std::string Value = FGrid.FState->CheckFalse;
        FGrid.GetCheckFalse(ACol, ARow, Value);
        return Value;
    }
    bool CellEditable(int ACol, int ARow) override
    {
        // A cell counts as editable unless CanEditCell clears the flag.
        bool CanEdit = true;
        FGrid.CanEditCell(ACol, ARow, CanEdit);
        return CanEdit;
    }
    plat::TImageList* CellImages(int ACol, int ARow) override { return FGrid.GetGridImages(ACol, ARow); }
    TImageChangeEvent ImageChangeHandler() override
    {
        // The handler captures this host, so it works only while the host exists and forwards each
        // image change to the grid's MultiImageChanged.
        return [this](plat::TObject* List, int ACol, int ARow) { FGrid.MultiImageChanged(List, ACol, ARow); };
    }
    void CellTextChanged(int ACol, int ARow) override { FGrid.CellTextChanged(ACol, ARow); }
    plat::TAlignment CellHAlignment(int ACol, int ARow) override
    {
        // Alignment starts as left and top before the grid is asked, and only the horizontal part
        // is returned.
        plat::TAlignment HAlign = plat::taLeftJustify;
        TVAlignment VAlign = vtaTop;
        FGrid.GetCellAlignment(ACol, ARow, HAlign, VAlign);
        return HAlign;
    }
    int CellTextWidth(int ACol, int ARow, const std::string& AText) override
    {
        // The cell's font is set on the grid canvas's own font rather than on a copy, so the width
        // is measured in that font. The local brush receives the brush result and is discarded.
        plat::TBrush Brush;
        plat::TCanvas& Canvas = FGrid.Canvas();
        FGrid.GetFontProperties(FGrid.DisplColIndex(ACol), ACol, ARow, Brush, Canvas.Font(), {});
        return Canvas.TextWidth(AText);
    }
    bool GetRowSelect(int ARow) const override { return FGrid.GetRowSelect(ARow); }
    void SetRowSelect(int ARow, bool Select) override { FGrid.SetRowSelect(ARow, Select); }
    int SelectedRowCount() const override { return FGrid.RowSelectCount(); }
    TVAlignment VAlignment() const override { return FGrid.GetVAlignment(); }
    bool HotmailRowSelect() const override { return FGrid.FState->MouseActions->GetHotmailRowSelect(); }
    bool CheckAllCheck() const override { return FGrid.FState->MouseActions->GetCheckAllCheck(); }
    bool PreciseCheckBoxCheck() const override { return FGrid.FState->MouseActions->GetPreciseCheckBoxCheck(); }
    bool CheckAlwaysActive() const override { return FGrid.FState->ControlLook->GetCheckAlwaysActive(); }
    bool RadioAlwaysActive() const override { return FGrid.FState->ControlLook->GetRadioAlwaysActive(); }
    int CheckSize() const override { return FGrid.FState->ControlLook->GetCheckSize(); }
    bool FlatControls() const override { return FGrid.FState->ControlLook->GetControlStyle() == csFlat; }
    plat::TColor CommentColor() const override { return FGrid.FState->ControlLook->GetCommentColor(); }
    std::string CellFloatFormat() const override { return FGrid.GetFloatFormat(); }
    // Always throws ZOdeVuzeViriz with the message, so a caller's code after this call never runs.
    [[noreturn]] void RaiseGridError(const std::string& Message) override { throw ZOdeVuzeViriz(Message); }
    void CheckBoxChange(int ACol, int ARow, bool State) override { FGrid.CheckBoxChange(ACol, ARow, State); }
    void RecordTextChange(int ACol, int ARow, const std::string& OldText, const std::string& NewText) override
    {
        // A change is recorded only when the grid has an undo store; without one, text and state
        // changes go unrecorded.
        if (TVezGridUndoRedo* Undo = FGrid.GetUndoRedo())
            Undo->RegisterChange(ACol, ARow, OldText, NewText);
    }
    void RecordStateChange(int ACol, int ARow, TCheckBoxState OldState, TCheckBoxState NewState) override
    {
        if (TVezGridUndoRedo* Undo = FGrid.GetUndoRedo())
            Undo->RegisterStateChange(ACol, ARow, OldState, NewState);
    }

    // ---- Automatic sizing (TSizingHost) ---------------------------------------------------------
    int DefaultRowHeight() const override { return FGrid.GetDefaultRowHeight(); }
    TSizingSettings SizingSettings() const override
    {
        // The settings are copied into a value on each call, partly from grid getters and partly
        // from FState's sub-objects, so later grid changes do not reach a copy already handed out.
        const TVezEzuzorEvadState& State = *FGrid.FState;
        TSizingSettings S;
        S.XYOffset = FGrid.GetXYOffset();
        S.XYOffsetTopLeftOnly = FGrid.GetXYOffsetTopLeftOnly();
        S.SizeGrowOnly = FGrid.GetSizeGrowOnly();
        S.MinColWidth = FGrid.GetMinColWidth();
        S.MaxColWidth = FGrid.GetMaxColWidth();
        S.MinRowHeight = FGrid.GetMinRowHeight();
        S.MaxRowHeight = FGrid.GetMaxRowHeight();
        S.ColumnSizeRows = State.ColumnSize->GetRows();
        S.ZoomFactor = FGrid.GetZoomFactor();
        S.WordWrap = FGrid.GetWordWrap();
        S.Multilinecells = FGrid.GetMultilinecells();
        S.EnableHTML = FGrid.GetEnableHTML();
        S.URLShow = FGrid.GetURLShow();
        S.URLFull = FGrid.GetURLFull();
        S.EnhTextSize = FGrid.GetEnhTextSize();
        S.URLColor = FGrid.GetURLColor();
        S.DropDownAlwaysVisible = State.ControlLook->GetDropDownAlwaysVisible();
        S.FilterDropDownAuto = State.FilterDropDownAuto;
        S.FilterDropDownRow = FGrid.GetFilterDropDownRow();
        S.SortColumn = State.SortSettings->GetColumn();
        S.VertLines = FGrid.GetOptions().Contains(plat::goVertLine);
        S.FixedVertLines = FGrid.GetOptions().Contains(plat::goFixedVertLine);
        // The vertical bar counts as shown for ssVertical and ssBoth, and as always shown for
        // saVert and saBoth.
        S.VertScrollBars = FGrid.GetScrollBars() == plat::ssVertical || FGrid.GetScrollBars() == plat::ssBoth;
        // saBoth shows the vertical bar as well.
        S.VertScrollBarAlways = FGrid.GetScrollBarAlways() == saVert || FGrid.GetScrollBarAlways() == saBoth;
        S.SingleBorder = FGrid.GetBorderStyle() == plat::bsSingle;
        // Ctl3D is simply the inverse of the grid's flat setting.
        S.Ctl3D = !FGrid.GetFlat();
        S.SizeWhileTypingHeight = State.SizeWhileTyping->GetHeight();
        S.Designing = IsDesigning();
        return S;
    }
    plat::TSize CellExtent(int ADisplCol, int ARow) const override
    {
        const plat::TPoint Size = FGrid.CellSize(ADisplCol, ARow);
        // CellSize gives width in X and height in Y, repacked as a size.
        return {Size.X, Size.Y};
    }
    std::string SaveCellText(int ACol, int ARow) override { return FGrid.SaveCellText(ACol, ARow); }
    plat::TSize CellGraphicSize(int ACol, int ARow) override { return FGrid.GetCellGraphicSize(ACol, ARow); }
    bool IsRotated(int ACol, int ARow, int& AAngle) override { return FGrid.IsRotated(ACol, ARow, AAngle); }
    int MaxRowLines(int ARow) override { return FGrid.GetMaxRowLines(ARow); }
    bool Editing() const override { return FGrid.GetEditorMode(); }
    bool EditingCell(int ACol, int ARow) const override
    {
        // The column is compared with RealCol(), so ACol must be a real index while ARow is the
        // grid's row.
        return FGrid.GetEditorMode() && FGrid.RealCol() == ACol && FGrid.GetRow() == ARow;
    }
    void CellFont(int ADisplCol, int ACol, int ARow, plat::TFont& AFont) override
    {
        plat::TBrush Brush;
        FGrid.GetFontProperties(ADisplCol, ACol, ARow, Brush, AFont, {});
    }
    bool IsSortIndicatorCell(int ACol, int ARow) override { return FGrid.IsSortIndicatorCell(ACol, ARow); }
    bool IsIgnoredColumn(int ACol) const override { return FGrid.IsIgnoredColumn(ACol); }
    void UpdateColumnSize(int ADisplCol, int& AWidth) override { FGrid.UpdateAutoColumnSize(ADisplCol, AWidth); }
    void ExportNotification(TGridExportState AState, int ARow) override { FGrid.ExportNotification(AState, ARow); }
    int ControlWidth() const override { return FGrid.GetWidth(); }
    void SetClientWidth(int AWidth) override { FGrid.SetClientWidth(AWidth); }
    void SetClientHeight(int AHeight) override { FGrid.SetClientHeight(AHeight); }
    // This width comes from the system metric, unlike VertScrollBarWidth below, which uses the
    // grid's own ScrollWidth.
    int VerticalScrollBarWidth() const override { return plat::GetSystemMetrics(plat::SM_CXVSCROLL); }
    int VisibleRowCount() const override { return FGrid.GetVisibleRowCount(); }
    plat::TScrollStyle ScrollBars() const override { return FGrid.GetScrollBars(); }
    void SetScrollBars(plat::TScrollStyle Value) override { FGrid.SetScrollBars(Value); }
    void UpdateScrollBarsAlways() override { FGrid.UpdateScrollBarsAlways(false); }
    // The editor is hidden and shown again so it reopens on the current cell. The caret then goes
    // to the end, counted in code points rather than bytes: "héllo", which is 6 bytes of UTF-8,
    // puts it at 5.
    void ShowEditorAtEnd() override
    {
        FGrid.HideEditor();
        FGrid.ShowEditor();
        if (plat::TInplaceEdit* Editor = FGrid.InplaceEditor())
            Editor->SetSelStart(static_cast<int>(plat::Utf8ToCodePoints(Editor->GetText()).size()));
    }

    // ---- Frame painting, notifications and the design panel (TFrameHost) -------------------------
    int ControlHeight() const override { return FGrid.GetHeight(); }
    plat::TRect ClientRect() const override { return FGrid.GetClientRect(); }
    bool ParentBrushColor(plat::TColor& AColor) const override
    {
        // Without a parent, this returns false and AColor is left untouched.
        if (!FGrid.GetParent())
            return false;
        AColor = FGrid.GetParent()->GetColor();
        return true;
    }
    TFrameBorderLook BorderLook() const override
    {
        // The fields are, in order: look, flat, whether any border is shown (anything but bsNone),
        // border colour, fit-cells setting and theming.
        return {FGrid.GetLook(), FGrid.GetFlat(), FGrid.GetBorderStyle() != plat::bsNone, FGrid.GetBorderColor(),
                FGrid.GetFitCellsInGrid(), FGrid.IsThemed()};
    }
    plat::TCanvas& GridCanvas() override { return FGrid.Canvas(); }
    void InvalidateRect(const plat::TRect& R) override { FGrid.InvalidateRect(R); }
    plat::TPoint ClientToScreen(plat::TPoint P) const override { return FGrid.ClientToScreen(P); }
    int TopRow() const override { return FGrid.GetTopRow(); }
    int VisibleColCount() const override { return FGrid.GetVisibleColCount(); }
    plat::TColor GridLineColor() const override { return FGrid.GetGridLineColor(); }
    void SetOptions(plat::TGridOptions Value) override { FGrid.SetOptions(Value); }
    std::string DisplayCellText(int ADisplCol, int ARow) override
    {
        // The displayed column is converted to its real index before the text is read.
        return FGrid.GetCellText(FGrid.RealColIndex(ADisplCol), ARow);
    }
    bool EnableHTML() const override { return FGrid.GetEnableHTML(); }
    plat::TPoint CellUnderMouse() const override
    {
        // The cell is worked out from the current cursor position, converted to client
        // coordinates, rather than from a message's coordinates.
        const plat::TPoint Pos = FGrid.ScreenToClient(plat::GetCursorPos());
        const plat::TGridCoord Cell = FGrid.MouseCoord(Pos.X, Pos.Y);
        return {Cell.X, Cell.Y};
    }
    TBackGround& BackGround() override { return *FGrid.FState->BackGround; }
    plat::TPoint XYOffset() const override { return FGrid.GetXYOffset(); }
    bool SelectionRTFKeep() const override { return FGrid.GetSelectionRTFKeep(); }
    plat::TColor SelectionTextColor() const override { return FGrid.GetSelectionTextColor(); }
    int SearchFooterHeight() const override { return FGrid.SearchPanelHeight(); }
    int FloatingFooterHeight() const override
    {
        const TFooterPanel* Panel = FGrid.FState->FooterPanel;
        // The height counts only when a panel exists and the floating footer is visible; otherwise
        // it is 0.
        return Panel && FGrid.FState->FloatingFooter->GetVisible() ? Panel->GetHeight() : 0;
    }
    bool BalloonEnabled() const override { return FGrid.FState->Balloon->GetEnable(); }
    plat::TColor BalloonTextColor() const override { return FGrid.FState->Balloon->GetTextColor(); }
    plat::TColor BalloonBackgroundColor() const override { return FGrid.FState->Balloon->GetBackgroundColor(); }
    void CellBalloonData(int ACol, int ARow, TCellBalloon& ABalloon) override;
    void SetLastBalloonPos(plat::TPoint ACell) override;
    bool CellBalloonEvent(int ACol, int ARow, TCellBalloon& ABalloon) override
    {
        // Without a handler, this returns true. With one, the handler may change the balloon's
        // title, text and icon in place, and the result is whatever FireAlive returns for that
        // call.
        if (!FGrid.OnCellBalloon)
            return true;
        return FGrid.FireAlive(
            [&] { FGrid.OnCellBalloon(&FGrid, ACol, ARow, ABalloon.Title, ABalloon.Text, ABalloon.Icon); });
    }
    bool DateTimeChangeEvent(int ACol, int ARow, plat::TDateTime Value) override
    {
        // Returns false when no handler is assigned, and true after calling one.
        if (!FGrid.OnDateTimeChange)
            return false;
        FGrid.OnDateTimeChange(&FGrid, ACol, ARow, Value);
        return true;
    }
    bool ShowDesignHelper() const override { return FGrid.GetShowDesignHelper(); }
    void SetShowDesignHelper(bool Value) override { FGrid.SetShowDesignHelper(Value); }
    bool ShowColNrs() const override { return FGrid.GetShowColNrs(); }
    void SetShowColNrs(bool Value) override { FGrid.SetShowColNrs(Value); }
    std::string VersionText() const override { return FGrid.GetVersion(); }
    TGridLook Look() const override { return FGrid.GetLook(); }
    void SetLook(TGridLook Value) override { FGrid.SetLook(Value); }
    void DrawCheck(const plat::TRect& R, bool Checked) override
    {
        // The design panel's check box is always drawn with these fixed options; only the
        // rectangle and the checked state vary.
        FGrid.DrawCheck(R, Checked, cbUnchecked, false, csWinXP, false, true);
    }
    void NudgeParentForm() override
    {
        // The parent form's width is reduced by one pixel and then restored, so the form goes
        // through two resizes and ends at its old width; nothing happens without a parent form.
        plat::TCustomForm* Form = plat::GetParentForm(&FGrid);
        if (!Form)
            return;
        Form->SetWidth(Form->GetWidth() - 1);
        Form->SetWidth(Form->GetWidth() + 1);
    }
    void Repaint() override { FGrid.Invalidate(); }

    // ---- Outline (TOutlineHost) ------------------------------------------------------------------
    std::vector<int> HiddenRealRows() const override;
    // Row objects, levels and records are kept in column 0 and reached through RowSlot, so hidden
    // rows are covered as well as shown ones.
    TCellGraphic* RowObject(int ARealRow) const override { return SlotGraphic(RowSlot(ARealRow)); }
    void SetRowObject(int ARealRow, std::unique_ptr<TCellGraphic> Value) override
    {
        SetSlotGraphic(RowSlot(ARealRow), std::move(Value));
    }
    bool HasLevelRecord(int ARealRow) const override { return SlotRecord(RowSlot(ARealRow)) != nullptr; }
    int RowLevel(int ARealRow) const override
    {
        const TCellProperties* Record = SlotRecord(RowSlot(ARealRow));
        return Record ? Record->GetNodeLevel() : 0;
    }
    void SetRowLevel(int ARealRow, int ALevel) override
    {
        // This follows the same path as SetSlotGraphic, but for column 0: a shown row's record is
        // written directly, and a parked row gets a record created when it lacks one.
        const TCellSlot Slot = RowSlot(ARealRow);
        if (!Slot.Parked) {
            FGrid.GetCellProperties(0, Slot.Row).SetNodeLevel(ALevel);
            return;
        }
        plat::TStrings* Parked = FGrid.GetHiddenRowStrings(Slot.Row);
        // A parked row with no list, or with an empty list, is left unchanged and the level is
        // dropped.
        if (!Parked || Parked->Count() == 0)
            return;
        auto* Record = dynamic_cast<TCellProperties*>(Parked->GetObjects(0));
        if (!Record) {
            Record = new TCellProperties(&FGrid, 0, Slot.Row);
            Parked->SetObjects(0, Record);
        }
        Record->SetNodeLevel(ALevel);
    }
    void HideRealRows(const std::vector<int>& ASortedRealRows) override;
    void ShowRealRows(const std::vector<int>& ASortedRealRows) override;
    // InsertRows is always called with true as its third argument.
    void InsertRows(int ARow, int ACount) override { FGrid.InsertRows(ARow, ACount, true); }
    void DeleteRows(int ARow, int ACount) override { FGrid.RemoveRows(ARow, ACount); }
    std::string StoredText(int ACol, int ARow) override { return FGrid.GetRawCell(ACol, ARow); }
    void SetStoredText(int ACol, int ARow, const std::string& Value) override { FGrid.SetCellText(ACol, ARow, Value); }
    // The tag is the integer kept by GetCellObject and SetCellObject, separate from the graphic
    // objects above.
    int CellTag(int ACol, int ARow) override { return FGrid.GetCellObject(ACol, ARow); }
    void SetCellTag(int ACol, int ARow, int ATag) override { FGrid.SetCellObject(ACol, ARow, ATag); }
    TCellGraphic* CellObject(int ACol, int ARow) const override
    {
        return dynamic_cast<TCellGraphic*>(FGrid.GetGraphicObject(ACol, ARow));
    }
    TCellGraphic* CreateCellObject(int ACol, int ARow) override { return FGrid.CreateCellGraphic(ACol, ARow); }
    void RemoveCellObject(int ACol, int ARow) override { FGrid.RemoveCellGraphic(ACol, ARow); }
    bool RightToLeft() const override { return FGrid.UseRightToLeftAlignment(); }
    int GridWidth() const override { return FGrid.GetWidth(); }
    int VertScrollBarWidth() const override
    {
        // The scroll width counts only when fewer rows are visible than there are non-fixed rows:
        // with RowCount 20 and FixedRows 1, 15 visible rows give ScrollWidth, while 19 give 0.
        return FGrid.GetVisibleRowCount() < FGrid.GetRowCount() - FGrid.GetFixedRows() ? FGrid.FState->ScrollWidth : 0;
    }
    // ---- Calculations (TCalcHost) ----------------------------------------------------------------
    std::string GetAllCellText(int ACol, int ARealRow) override { return FGrid.GetAllCellText(ACol, ARealRow); }
    std::vector<plat::TGridRect> ParkedBlocks() const override;
    // A shown row is a group row when it is a node or a summary.
    bool IsGroupRow(int ARow) override { return FGrid.IsNode(ARow) || FGrid.IsSummary(ARow); }
    bool IsParkedGroupRow(int ARealRow) override
    {
        // A parked row is tested through its column-0 graphic, with the same node or summary cell
        // types.
        const TCellGraphic* Graphic = SlotGraphic({0, ARealRow, true});
        return Graphic && (Graphic->GetCellType() == ctNode || Graphic->GetCellType() == ctSummary);
    }
    void SetCellFloat(int ACol, int ARow, double Value) override { FGrid.SetCellFloat(ACol, ARow, Value); }
    void SetCellInt(int ACol, int ARow, int Value) override { FGrid.SetCellInt(ACol, ARow, Value); }
    bool EnableCalculation() const override { return FGrid.FState->FloatingFooter->GetEnableCalculation(); }
    bool CalculateHiddenRows() const override { return FGrid.FState->FloatingFooter->GetCalculateHiddenRows(); }
    bool CellCalcType(int ACol, int ARow, TColumnCalcType& Value) const override
    {
        // Without a record, this returns false and leaves Value as the caller set it.
        const TCellProperties* Record = CellRecord(ACol, ARow);
        if (Record)
            Value = Record->GetCalcType();
        return Record != nullptr;
    }
    void CalcFooterColumn(int ACol) override { FGrid.CalcFooterColumn(ACol); }
    bool ColumnCalcEvent(int ACol, int FromRow, int ToRow, double& Res) override
    {
        if (!FGrid.OnColumnCalc)
            return false;
        FGrid.OnColumnCalc(&FGrid, ACol, FromRow, ToRow, Res);
        return true;
    }
    bool FooterCalcEvent(int ACol, int ARow, std::string& Value) override
    {
        // The grid's own OnFooterCalc takes precedence; the floating footer's OnCalcFooter is used
        // only when the grid has none, so at most one of them fires.
        const TCalcFooterEvent& Event =
            FGrid.OnFooterCalc ? FGrid.OnFooterCalc : FGrid.FState->FloatingFooter->OnCalcFooter;
        if (!Event)
            return false;
        Event(&FGrid, ACol, ARow, Value);
        return true;
    }

    // ---- Grouping (TGroupingHost) ----------------------------------------------------------------
    void OpenRowsAt(std::span<const int> AFinalRows) override { FGrid.OpenRowsInOnePass(AFinalRows); }
    void CloseRows(std::span<const int> ASortedRows) override;
    void InsertCols(int ACol, int ACount) override { FGrid.InsertCols(ACol, ACount); }
    void RemoveCols(int ACol, int ACount) override { FGrid.RemoveCols(ACol, ACount); }
    void SetRowColor(int ARow, plat::TColor AColor) override { FGrid.SetRowColor(ARow, AColor); }
    void SetRowColorTo(int ARow, plat::TColor AColor) override { FGrid.SetRowColorTo(ARow, AColor); }
    void SetRowFontColor(int ARow, plat::TColor AColor) override { FGrid.SetRowFontColor(ARow, AColor); }
    void SetCellColorTo(int ACol, int ARow, plat::TColor AColor) override { FGrid.SetCellColorTo(ACol, ARow, AColor); }
    void SetCellFontColor(int ACol, int ARow, plat::TColor AColor) override
    {
        FGrid.SetCellFontColor(ACol, ARow, AColor);
    }
    bool IsNode(int ARow) override { return FGrid.IsNode(ARow); }
    bool IsSummary(int ARow) override { return FGrid.IsSummary(ARow); }
    // The column-0 graphic is fetched or made by CreateCellGraphic and marked as a summary.
    void MarkSummary(int ARow) override { FGrid.CreateCellGraphic(0, ARow)->SetCellType(ctSummary); }
    void AddNode(int ARealRow, int ASpan) override { FGrid.AddNode(ARealRow, ASpan); }
    void RemoveNode(int ARealRow) override { FGrid.RemoveNode(ARealRow); }
    int NodeSpan(int ARow) override { return FGrid.GetNodeSpan(ARow); }
    void GrowNode(int ARow, int ADelta) override
    {
        // The span and the sub-node count are both changed by the same delta, span first.
        FGrid.UpdateNodeSpan(ARow, ADelta);
        FGrid.UpdateSubNodeCount(ARow, ADelta);
    }
    bool NodeContracted(int ARow) override { return FGrid.GetNodeState(ARow); }
    int NodeColumn(int ARow) override
    {
        // Returns -1 for a row that is not a node, a node without a graphic, or a graphic whose
        // value does not hold an int.
        const TCellGraphic* Node = FGrid.IsNode(ARow) ? FGrid.GetCellGraphic(0, ARow) : nullptr;
        const int* Column = Node ? std::get_if<int>(&Node->GetCellVar()) : nullptr;
        return Column ? *Column : -1;
    }
    void SetNodeColumn(int ARow, int ACol) override
    {
        // Rows that are not nodes are ignored, so no graphic is created for them.
        if (TCellGraphic* Node = FGrid.IsNode(ARow) ? FGrid.GetCellGraphic(0, ARow) : nullptr)
            Node->SetCellVar(ACol);
    }
    void ExpandNode(int ARealRow) override { FGrid.ExpandNode(ARealRow); }
    void ExpandAll() override { FGrid.ExpandAll(); }
    TCellNode& NodeSettings() override { return FGrid.CellNode(); }
    TGrouping& Grouping() override { return FGrid.Grouping(); }
    bool AutoSortForGrouping() const override { return FGrid.FState->SortSettings->GetAutoSortForGrouping(); }
    void QSort() override { FGrid.QSort(); }
    void StoreGroupColumn(int ACol) override { FGrid.FState->GroupColumn = ACol; }
    double ColumnSum(int ACol, int FromRow, int ToRow) override { return FGrid.ColumnSum(ACol, FromRow, ToRow); }
    double ColumnAvg(int ACol, int FromRow, int ToRow) override { return FGrid.ColumnAvg(ACol, FromRow, ToRow); }
    double ColumnMin(int ACol, int FromRow, int ToRow) override { return FGrid.ColumnMin(ACol, FromRow, ToRow); }
    double ColumnMax(int ACol, int FromRow, int ToRow) override { return FGrid.ColumnMax(ACol, FromRow, ToRow); }
    double ColumnDistinct(int ACol, int FromRow, int ToRow) override
    {
        return FGrid.ColumnDistinct(ACol, FromRow, ToRow);
    }
    double ColumnStdDev(int ACol, int FromRow, int ToRow) override { return FGrid.ColumnStdDev(ACol, FromRow, ToRow); }
    double GroupCustomCalc(int ACol, int FromRow, int ToRow) override
    {
        // Without a handler, the custom result is 0.
        double Res = 0;
        if (FGrid.OnGroupCalc)
            FGrid.OnGroupCalc(&FGrid, ACol, FromRow, ToRow, Res);
        return Res;
    }
    void SetFooterCalcType(int ACol, TColumnCalcType AType) override
    {
        // The calculation type is stored in the record of the last row, which the footer uses, and
        // the record is made if needed.
        FGrid.GetCellProperties(ACol, FGrid.GetRowCount() - 1).SetCalcType(AType);
    }

    // ---- Stretch, sizing notices and zoom (TStretchHost) ------------------------------------------
    int DefaultColWidth() const override { return FGrid.GetDefaultColWidth(); }
    void AddToColWidths(int AStepPx) override { FGrid.AddToColWidths(AStepPx); }
    void AddToRowHeights(int AStepPx) override { FGrid.AddToRowHeights(AStepPx); }
    plat::TGridCoord CellAt(int X, int Y) const override { return FGrid.MouseCoord(X, Y); }
    bool HasParent() const override { return FGrid.GetParent() != nullptr; }
    bool Loading() const override { return FGrid.IsLoading(); }
    bool Designing() const override { return FGrid.ComponentState().Contains(plat::csDesigning); }
    bool ApplicationTerminating() const override
    {
        // With no form runner, the application does not count as terminating.
        const plat::IFormRunner* Runner = plat::GetFormRunner();
        return Runner && Runner->Terminated();
    }
    plat::TObject* Sender() override { return &FGrid; }
    const TColumnSize& ColumnSize() const override { return *FGrid.FState->ColumnSize; }
    const TMouseActions& MouseActions() const override { return *FGrid.FState->MouseActions; }
    bool ScrollProportional() const override { return FGrid.GetScrollProportional(); }
    int ZoomFactor() const override { return FGrid.GetZoomFactor(); }
    void SetZoomFactor(int Value) override { FGrid.SetZoomFactor(Value); }
    // The qualified calls run TBaseGrid's handlers directly, skipping any override of them in the
    // grid.
    void LibraryColWidthsChanged() override { FGrid.TBaseGrid::ColWidthsChanged(); }
    void LibraryRowHeightsChanged() override { FGrid.TBaseGrid::RowHeightsChanged(); }
    void SetScrollLock(bool Value) override { FGrid.SetScrollLock(Value); }
    void UpdateVScrollBar() override { FGrid.UpdateVScrollBar(); }
    void UpdateHScrollBar() override { FGrid.UpdateHScrollBar(); }
    void ShowFlatScrollBar(int ABar, bool AShow) override { FGrid.ShowFlatScrollBar(ABar, AShow); }
    void SyncFlatVScrollBar() override { FGrid.SyncFlatVScrollBar(); }
    void SyncFlatHScrollBar() override { FGrid.SyncFlatHScrollBar(); }
    void HideScrollHint() override { FGrid.HideScrollHint(); }
    void AlignFooterPanel() override
    {
        // The footer panel is docked to the bottom only when it exists and the floating footer is
        // visible.
        if (FGrid.FState->FloatingFooter->GetVisible() && FGrid.FState->FooterPanel)
            FGrid.FState->FooterPanel->SetAlign(plat::alBottom);
    }
    void RepaintFooter() override { FGrid.RepaintFooter(); }
    void PlaceEditor() override
    {
        // Only a visible editor is moved, onto the current cell's rectangle.
        plat::TInplaceEdit* Editor = FGrid.InplaceEditor();
        if (Editor && Editor->GetVisible())
            Editor->Move(FGrid.CellRect(FGrid.GetCol(), FGrid.GetRow()));
    }
    void HideEditorOnCheckBox() override
    {
        const int Col = FGrid.GetCol();
        const int Row = FGrid.GetRow();
        // The current cell is bounds-checked before HasCheckBox is asked with its real column;
        // outside the grid, nothing happens.
        if (Col >= 0 && Col < FGrid.GetColCount() && Row >= 0 && Row < FGrid.GetRowCount() &&
            FGrid.HasCheckBox(FGrid.RealCol(), Row))
            FGrid.HideEditor();
    }
    void PlaceCellControls() override { FGrid.CellControlsUpdate(); }
    void EndColumnSize(int ACol) override
    {
        if (FGrid.OnEndColumnSize)
            FGrid.OnEndColumnSize(&FGrid, ACol);
    }
    void EndRowSize(int ARow) override
    {
        if (FGrid.OnEndRowSize)
            FGrid.OnEndRowSize(&FGrid, ARow);
    }
    void ColumnSizedByUser(int ACol, int& AWidth) override { FGrid.UpdateColumnSize(ACol, AWidth); }
    bool AllowColumnSize(int ACol) override
    {
        // Sizing is allowed unless the owner's handler clears the flag; the same holds for row
        // sizing.
        bool Allow = true;
        if (FGrid.OnColumnSize)
            FGrid.OnColumnSize(&FGrid, ACol, Allow);
        return Allow;
    }
    bool AllowRowSize(int ARow) override
    {
        bool Allow = true;
        if (FGrid.OnRowSize)
            FGrid.OnRowSize(&FGrid, ARow, Allow);
        return Allow;
    }
    // ---- Styles (TStylesHost) ----------------------------------------------------------------------
    TGridLookSettings& LookSettings() override { return *FGrid.FLook; }
    TControlLook& ControlLook() override { return *FGrid.FState->ControlLook; }
    TSortSettings& SortSettings() override { return *FGrid.FState->SortSettings; }
    TSearchFooter& SearchFooter() override { return *FGrid.FState->SearchFooter; }
    TFloatingFooter& FloatingFooter() override { return *FGrid.FState->FloatingFooter; }
    void SetGridColor(plat::TColor Value) override { FGrid.SetColor(Value); }
    void SetFixedColor(plat::TColor Value) override { FGrid.SetFixedColor(Value); }
    plat::TFont& CellsFont() override { return FGrid.Font(); }
    void SetGridLineColor(plat::TColor Value) override { FGrid.SetGridLineColor(Value); }
    void SetGridFixedLineColor(plat::TColor Value) override { FGrid.SetGridFixedLineColor(Value); }
    void SetSelectionStyle(TGridSelectionStyle Value) override { FGrid.SetSelectionStyle(Value); }
    // A single border maps to bsSingle, and no border maps to bsNone.
    void SetSingleBorder(bool Value) override { FGrid.SetBorderStyle(Value ? plat::bsSingle : plat::bsNone); }
    bool MetroScrolling() const override { return FGrid.GetScrollType() == ssMetro; }
    // Metro scrolling switches between ssMetro and ssNormal; any other scroll type reads as not
    // Metro.
    void SetMetroScrolling(bool Value) override { FGrid.SetScrollType(Value ? ssMetro : ssNormal); }
    void SetStyle(foundation::TZORStyle AStyle) override { FGrid.SetStyle(AStyle); }
    void UpdateFooter() override { FGrid.UpdateFooter(); }
    void StyleDropDown(TDropDownKind AKind, foundation::TZORStyle AStyle) override
    {
        FGrid.StyleDropDown(AKind, AStyle);
    }
    void ToneDropDown(TDropDownKind AKind, const foundation::TColorTones& ATones) override
    {
        FGrid.ToneDropDown(AKind, ATones);
    }
    void ToneInplaceEditors(const TEditorTones& ATones) override { FGrid.ToneInplaceEditors(ATones); }
    foundation::TOfficeTheme DetectOfficeTheme() override { return foundation::DetectOfficeTheme(); }

private:
    // A hidden real row gives a parked slot keyed by the real row, and a shown one gives a slot at
    // its displayed row; the column is always 0. Real row 7 shown at position 4 gives {0, 4,
    // false}.
    TCellSlot RowSlot(int ARealRow) const
    {
        if (FGrid.IsHiddenRow(ARealRow))
            return {0, ARealRow, true};
        return {0, FGrid.DisplRowIndex(ARealRow), false};
    }

    const TCellProperties* SlotRecord(const TCellSlot& ASlot) const
    {
        // A shown slot is looked up without creating a record. A parked slot reads the object
        // stored in the row's list at that column, and gives nullptr for a missing list, an
        // out-of-range column, or an object that is not a TCellProperties.
        if (!ASlot.Parked)
            return FGrid.HasCellProperties(ASlot.Col, ASlot.Row) ? FGrid.FindCellProperties(ASlot.Col, ASlot.Row)
                                                                 : nullptr;
        const plat::TStrings* Parked = FGrid.GetHiddenRowStrings(ASlot.Row);
        return Parked && ASlot.Col >= 0 && ASlot.Col < Parked->Count()
                   ? dynamic_cast<const TCellProperties*>(Parked->GetObjects(ASlot.Col))
                   : nullptr;
    }

    // The reference is bound once at construction; every answer goes through it.
    TVezEzuzorEvad& FGrid;
    // ---- Floating footer panel (TFooterPanelHost) -------------------------------------------------
    const TFloatingFooter& FloatingFooter() const override { return *FGrid.FState->FloatingFooter; }
    int LeftCol() const override { return FGrid.GetLeftCol(); }
    // Footer blocks are measured in the last row at real columns. A cell covered by a merge gives
    // 0; a base cell gives its span's X plus one, so an X of 2 gives 3, and any X below 0 still
    // gives 1.
    int FooterCellSpan(int ACol) const override
    {
        // Blocks lie at real columns.
        const int Row = FGrid.GetRowCount() - 1;
        const int RealCol = FGrid.RealColIndex(ACol);
        if (!FGrid.IsBaseCell(RealCol, Row))
            return 0;
        return std::max(FGrid.CellSpan(RealCol, Row).X + 1, 1);
    }
    TFooterLines FooterLines() const override
    {
        const plat::TGridOptions Options = FGrid.GetOptions();
        const TGridLook Look = FGrid.GetLook();
        TFooterLines Lines;
        Lines.GridLineColor = FGrid.GetGridLineColor();
        Lines.FixedVertLine = Options.Contains(plat::goFixedVertLine);
        Lines.FixedHorzLine = Options.Contains(plat::goFixedHorzLine);
        // Scrolled edges use the line colour only for the Vista look.
        Lines.ScrolledEdgesInLineColor = Look == glVista;
        // Cells shift right only with fixed horizontal lines, a non-flat grid and one of these
        // four looks.
        Lines.CellsShiftRight = Lines.FixedHorzLine && !FGrid.GetFlat() &&
                                (Look == glSoft || Look == glZOR || Look == glXP || Look == glVista);
        return Lines;
    }
    plat::TColor FooterCellColor(int ACol) override
    {
        const int Row = FGrid.GetRowCount() - 1;
        const int RealCol = FGrid.RealColIndex(ACol);
        // The cell's own colour wins. Without one, the owner's handler is asked with a brush
        // preset to clNone and the gdFixed state, row first. Without a handler, the result is
        // clNone.
        const plat::TColor Own = FGrid.GetCellColor(RealCol, Row);
        if (Own != plat::clNone)
            return Own;
        if (!FGrid.OnGetCellColor)
            return plat::clNone;
        plat::TBrush Brush;
        plat::TFont Font;
        Brush.SetColor(plat::clNone);
        FGrid.OnGetCellColor(&FGrid, Row, RealCol, plat::TGridDrawState{plat::gdFixed}, Brush, Font);
        return Brush.GetColor();
    }
    bool FooterPaint(plat::TObject* Panel, int ACol, plat::TCanvas& Canvas, const plat::TRect& Rect) override
    {
        // Returns false when no paint handler is assigned; the handler gets the panel, not the
        // grid, as sender.
        if (!FGrid.OnFooterPaint)
            return false;
        FGrid.OnFooterPaint(Panel, ACol, Canvas, Rect);
        return true;
    }
    void DrawCellContent(plat::TCanvas& Canvas, int ACol, int ARow, const plat::TRect& Rect,
                         plat::TGridDrawState State) override
    {
        // The panel lays the cells out mirrored already; their content reads left to right.
        FGrid.FState->FooterLeftToRight = true;
        // The flag is cleared on both the normal and the exception path, so a throw during drawing
        // does not leave later cells drawn left to right.
        try {
            FGrid.DrawCellContent(Canvas, ACol, ARow, Rect, State);
        } catch (...) {
            FGrid.FState->FooterLeftToRight = false;
            throw;
        }
        FGrid.FState->FooterLeftToRight = false;
    }
    std::string ColumnText(int ARealCol, int ARow) override
    {
        // Indices outside the real columns or the rows give an empty string rather than reaching
        // the grid.
        if (ARealCol < 0 || ARealCol >= FGrid.TotalColCount() || ARow < 0 || ARow >= FGrid.GetRowCount())
            return {};
        return FGrid.GetCellText(ARealCol, ARow);
    }
    void DrawHtml(plat::TCanvas& Canvas, const std::string& Text, const plat::TRect& Rect) override
    {
        // Unlike HtmlRoles, these roles carry no hover, blink or Ctrl state, but they add the grid
        // images and the link colour.
        TGridHtmlRoles Roles;
        Roles.BiDiMode = static_cast<std::uint8_t>(FGrid.GetBiDiMode());
        Roles.Window = plat::WindowHandleOf(FGrid);
        Roles.Container = FGrid.GetPictureContainer();
        Roles.Cache = &FGrid.ImageCache();
        Roles.Images = FGrid.GetGridImages();
        Roles.LinkColor = FGrid.GetURLColor();
        DrawGridHtml(Canvas, Text, Rect, Roles);
    }
    void PaintFixedCellBackground(plat::TCanvas& Canvas, const plat::TRect& Rect) override
    {
        // The background is painted as fixed cell (0,0), so the footer takes the fixed cells'
        // look.
        FGrid.PaintCellExt(Canvas, 0, 0, Rect, plat::TGridDrawState{plat::gdFixed});
    }
    void FooterHint(int ACol, std::string& Hint) override
    {
        // The hint event gets the last row with the column, row first; without a handler, Hint
        // stays as it was.
        if (FGrid.OnGridHint)
            FGrid.OnGridHint(&FGrid, FGrid.GetRowCount() - 1, ACol, Hint);
    }
    void FooterClick(int ACol) override
    {
        // OnClick fires first; OnClickCell follows only for a non-negative column, at the last row
        // and row first.
        if (FGrid.OnClick)
            FGrid.OnClick(&FGrid);
        if (ACol >= 0 && FGrid.OnClickCell)
            FGrid.OnClickCell(&FGrid, FGrid.GetRowCount() - 1, ACol);
    }
    void FooterWindowCreated() override { FGrid.FooterWindowCreated(); }

    // ---- Scroll bars (TScrollingHost, TScrollControlHost) ---------------------------------------
    void SetTopRow(int ARow) override { FGrid.SetTopRow(ARow); }
    void SetLeftCol(int ACol) override { FGrid.SetLeftCol(ACol); }
    TScrollingSettings ScrollingSettings() const override
    {
        const TVezEzuzorEvadState& State = *FGrid.FState;
        // These values are read from FState fields directly, whereas SizingSettings reads the
        // scroll bars through getters.
        TScrollingSettings Settings;
        Settings.ScrollType = State.ScrollType;
        Settings.ScrollBars = State.ScrollBars;
        Settings.ScrollBarAlways = State.ScrollBarAlways;
        Settings.ScrollColor = State.ScrollColor;
        Settings.ScrollWidth = State.ScrollWidth;
        Settings.ScrollProportional = State.ScrollProportional;
        Settings.Loading = FGrid.IsLoading();
        Settings.Designing = IsDesigning();
        Settings.Locked = State.ScrollLock;
        return Settings;
    }
    plat::HWND ScrollWindow() override { return plat::WindowHandleOf(FGrid); }
    plat::TGridScrollInfo WindowScrollInfo(int ABar) const override { return FGrid.GetScrollInfo(ABar); }
    void SetWindowScrollInfo(int ABar, const plat::TGridScrollInfo& AInfo) override { FGrid.SetScrollInfo(ABar, AInfo); }
    // The window's own scroll bar is forced off through SetScrollBarForced.
    void HideWindowScrollBar(int ABar) override { FGrid.SetScrollBarForced(ABar, false, true); }
    const TDragScrollOptions& DragScrollOptions() const override { return *FGrid.FState->DragScrollOptions; }
    void DragScroll(int ATopRow, int ALeftCol, TDragScrollDirection& ADirection, bool& ACanScroll) override
    {
        if (FGrid.OnDragScroll)
            FGrid.OnDragScroll(&FGrid, ATopRow, ALeftCol, ADirection, ACanScroll);
    }
    // Each of these picks rows when AVertical is true and columns otherwise.
    int LineCount(bool AVertical) const override { return AVertical ? FGrid.GetRowCount() : FGrid.GetColCount(); }
    int FixedLines(bool AVertical) const override { return AVertical ? FGrid.GetFixedRows() : FGrid.GetFixedCols(); }
    // Footer lines are counted for rows only, so the direction is ignored.
    int FooterLines(bool) const override { return FGrid.GetFixedFooters(); }
    int FirstLine(bool AVertical) const override { return AVertical ? FGrid.GetTopRow() : FGrid.GetLeftCol(); }
    void SetFirstLine(bool AVertical, int ALine) override
    {
        if (AVertical)
            FGrid.SetTopRow(ALine);
        else
            FGrid.SetLeftCol(ALine);
    }
    int VisibleLines(bool AVertical) const override
    {
        return AVertical ? FGrid.GetVisibleRowCount() : FGrid.GetVisibleColCount();
    }
    int LineSizePx(bool AVertical, int ALine) const override
    {
        // Row heights and column widths are read by displayed index.
        return AVertical ? FGrid.GetRowHeights(ALine) : FGrid.GetColWidths(ALine);
    }

    // ---- TDelimitedHost (TVezEzuzorEvadDelimited.cpp) -----------------------------------------
    int SaveStartCol() const override { return FGrid.GetSaveStartCol(); }
    int SaveEndCol() const override { return FGrid.GetSaveEndCol(); }
    int SaveStartRow() const override { return FGrid.GetSaveStartRow(); }
    int SaveEndRow() const override { return FGrid.GetSaveEndRow(); }
    // The delimited-text answers read the grid's save ranges and quoting options from its getters
    // on each call.
    char Delimiter() const override { return FGrid.GetDelimiter(); }
    bool QuoteEmptyCells() const override { return FGrid.GetQuoteEmptyCells(); }
    bool AlwaysQuotes() const override { return FGrid.GetAlwaysQuotes(); }
    bool JavaCSV() const override { return FGrid.GetJavaCSV(); }
    bool OemConvert() const override { return FGrid.GetOemConvert(); }
    bool LoadFirstRow() const override { return FGrid.GetLoadFirstRow(); }

    // ---- TFilterHost (TVezEzuzorEvadFilter.cpp) -----------------------------------------------
    void SetFixedRows(int Value) override;
    void SetFixedRowAlways(bool Value) override;
    void FocusCell(int ADisplCol, int ARow) override;
    void FocusGrid() override;
    std::string CalculatedCellText(int ACol, int ARow) override;
    bool MatchFilter(int ARow) override;
    void HideRow(int ARealRow) override;
    void HideRowList(const TIntList& ADisplRows) override;
    void UnHideRowList() override;
    int FilterLevel() const override;
    void UnHideSelection() override;
    void CalcFooter(int ACol) override;
    TFilter& Filter() override;
    TFilterSettings FilterSettings() const override;
    plat::TStringList& FilterList() override;
    int FilterColumn() const override;
    void SetFilterColumn(int ACol) override;
    void CustomFilter(int ARow, bool& AcceptRow) override;
    void FilterProgress(short Percent) override;
    void FilterDone() override;
    void GetColumnFilter(int ACol, plat::TStrings& AFilter) override;
    // Reports whether the owner's column filter handler is assigned.
    bool HasColumnFilterEvent() const override { return static_cast<bool>(FGrid.OnGetColumnFilter); }
    // Prepares the filter items of the column and passes on the grid's answer.
    bool PrepareFilterItems(int ACol) override { return FGrid.GetFilterItems(ACol); }
    void FilterSelect(int ACol, int AItemIndex, const std::string& FriendlyName, std::string& Condition) override;
    void FilterCheck(int ACol, int AItemIndex, const std::string& FriendlyName, std::string& Condition,
                     TDropCheckList& CheckList) override;
    TDropCheckList* FilterCheckList() override;

    // ---- TFindHost (TVezEzuzorEvadFind.cpp) ---------------------------------------------------
    std::string CellPlainText(int ACol, int ARow) override { return FGrid.GetCellPlainText(ACol, ARow); }
    // Reports whether the owner's display-text handler is assigned.
    bool HasDisplTextEvent() const override { return static_cast<bool>(FGrid.OnGetDisplText); }
    // A find helper marks a row as modified through the grid's own setter.
    void MarkRowModified(int ARow) override { FGrid.SetRowModified(ARow, true); }
    int NodeRowCovering(int ARealRow) override;
    bool TextBeforeHighlight(int ACol, int ARow, std::string& Text) const override
    {
        return FGrid.TextBeforeHighlight(ACol, ARow, Text);
    }

    // ---- TSearchFooterHost (TVezEzuzorEvadSearchFooter.cpp) -----------------------------------
    TSearchPanel* SearchFooterPanel() override { return FGrid.FState->SearchPanel; }
    bool AutoThemeAdapt() const override { return FGrid.GetAutoThemeAdapt(); }
    void ScrollAboveSearchFooter() override { FGrid.ScrollAboveSearchFooter(); }
    void ScrollCellIntoView(int ACol, int ARow) override { FGrid.ScrollInView(ACol, ARow); }
    plat::TPoint Find(plat::TPoint StartCell, const std::string& s, TFindParams FindParams) override
    {
        return FGrid.Find(StartCell, s, FindParams);
    }
    plat::TPoint GetSearchCell() const override { return FGrid.GetSearchCell(); }
    void SetSearchCell(plat::TPoint Value) override { FGrid.SetSearchCell(Value); }
    void SetFindCol(int Value) override { FGrid.SetFindCol(Value); }
    void HilightInGrid(bool DoFixed, bool DoCase, const std::string& HiText) override
    {
        FGrid.HilightInGrid(DoFixed, DoCase, HiText);
    }
    void HilightInCol(bool DoFixed, bool DoCase, int Col, const std::string& HiText) override
    {
        FGrid.HilightInCol(DoFixed, DoCase, Col, HiText);
    }
    void UnHilightInGrid(bool DoFixed) override { FGrid.UnHilightInGrid(DoFixed); }
    void UnHilightInCol(bool DoFixed, int Col) override { FGrid.UnHilightInCol(DoFixed, Col); }
    bool SearchEditChange(const std::string& Value, bool& DefaultSearch) override;
    bool SearchFooterAction(const std::string& Value, plat::TPoint Cell, TSearchFooterStep Step) override;
    bool SearchFooterClosing() override;

    // ---- TSortHost (TVezEzuzorEvadSort.cpp) ---------------------------------------------------
    void QSortIndexed() override { FGrid.QSortIndexed(); }
    void OpenScratchRows(int ACount) override { FGrid.OpenSortScratchRows(ACount); }
    void CloseScratchRows(int ACount) override { FGrid.CloseSortScratchRows(ACount); }
    // SetRawText is answered with TTextFormatHost's.
    plat::TObject* RawObject(int ACol, int ARow) const override { return FGrid.GetRawObject(ACol, ARow); }
    void SetRawObject(int ACol, int ARow, plat::TObject* Value) override { FGrid.SetRawObject(ACol, ARow, Value); }
    bool CellChecked(int ACol, int ARow) override
    {
        bool Checked = false;
        // Counts as checked only when the state can be read and is checked; a cell without a check
        // box gives false.
        return FGrid.GetCheckBoxState(ACol, ARow, Checked) && Checked;
    }
    std::intptr_t CellImageKey(int ACol, int ARow) override { return FGrid.GetCellImageKey(ACol, ARow); }
    bool DisplayTextIsStored() const override { return FGrid.ShowsStoredTexts(); }
    // Sorting swaps stored rows, selection flags and modified flags through separate calls, so a
    // sort must swap all three to keep them on the same row.
    void ExchangeStoredRows(int ARow1, int ARow2) override { FGrid.ExchangeSortRows(ARow1, ARow2); }
    void ExchangeRowSelection(int ARow1, int ARow2) override { FGrid.FSelection->ExchangeRowFlags(ARow1, ARow2); }
    void ExchangeRowModified(int ARow1, int ARow2) override { FGrid.FRowMarks->ExchangeModified(ARow1, ARow2); }
    TIntList& SortXRef() override { return FGrid.SortXRef(); }
    void RowsReordered() override;
    bool MoveRowOnSort() const override { return FGrid.FState->Navigation->GetMoveRowOnSort(); }
    bool KeepScrollOnSort() const override { return FGrid.FState->Navigation->GetKeepScrollOnSort(); }
    bool ShowModifiedEnabled() const override { return FGrid.ModifiedMarksShown(); }
    void CellFormat(int ACol, TSortStyle& AStyle, std::string& APrefix, std::string& ASuffix) override
    {
        FGrid.GetCellFormat(ACol, AStyle, APrefix, ASuffix);
    }
    bool HasCompareEvents() const override
    {
        // Any one of the three handlers makes this true.
        return FGrid.OnGetFormat || FGrid.OnCustomCompare || FGrid.OnRawCompare;
    }
    void CustomCompare(const std::string& str1, const std::string& str2, int& Res) override
    {
        // Without a handler, Res keeps the caller's value; RawCompare below works the same way.
        if (FGrid.OnCustomCompare)
            FGrid.OnCustomCompare(&FGrid, str1, str2, Res);
    }
    void RawCompare(int ACol, int ARow1, int ARow2, int& Res) override
    {
        if (FGrid.OnRawCompare)
            FGrid.OnRawCompare(&FGrid, ACol, ARow1, ARow2, Res);
    }
    void SortSwapRows(int ARow1, int ARow2) override { FGrid.SortSwapRows(ARow1, ARow2); }
    void RowChangedEvent(int AOldRow, int ANewRow) override
    {
        // The row-change event fires only when a handler is assigned.
        if (FGrid.OnRowChanged)
            FGrid.OnRowChanged(&FGrid, AOldRow, ANewRow);
    }
    void RepaintSearchPanel() override { FGrid.RepaintSearchFooter(); }

    // ---- TTextFormatHost (TVezEzuzorEvadTextFormat.cpp) ---------------------------------------
    void SetRowCount(int Value) override { FGrid.SetRowCount(Value); }
    int RealColumnWidth(int ARealCol) const override;
    bool SaveFixedCells() const override { return FGrid.FState->SaveFixedCells; }
    bool SaveFixedCols() const override { return FGrid.FState->SaveFixedCols; }
    bool SaveFixedRows() const override { return FGrid.FState->SaveFixedRows; }
    bool SaveVirtCells() const override { return FGrid.FState->SaveVirtCells; }
    bool SaveWithHTML() const override { return FGrid.FState->SaveWithHTML; }
    bool SaveWithRTF() const override { return FGrid.GetSaveWithRTF(); }
    bool Multilinecells() const override { return FGrid.GetMultilinecells(); }
    plat::TFont& FixedFont() override { return FGrid.FixedFont(); }
    plat::TFont& ActiveCellFont() override { return FGrid.ActiveCellFont(); }
    // The raw cell is set through SetRawCell, not through SetCellText, which SetStoredText and
    // SetSlotText use.
    void SetRawText(int ACol, int ARow, const std::string& Value) override { FGrid.SetRawCell(ACol, ARow, Value); }
    void ClearTexts(const plat::TGridRect& ARange) override;
    bool CellCheckBoxState(int ACol, int ARealRow, TCheckBoxState& State) override
    {
        // The real row is passed straight to GetCheckBoxState.
        return FGrid.GetCheckBoxState(ACol, ARealRow, State);
    }
    void SaveCell(int ACol, int ARow, std::string& Value) override { FGrid.SaveCell(ACol, ARow, Value); }
    void LoadCell(int ACol, int ARow, std::string Value) override { FGrid.LoadCell(ACol, ARow, std::move(Value)); }
    void ImportNotification(TGridImportState AState, int ARow) override { FGrid.ImportNotification(AState, ARow); }
    void SaveCellEvent(int ACol, int ARow, std::string& Value) override
    {
        // Without a handler, the saved or loaded value passes through unchanged.
        if (FGrid.OnSaveCell)
            FGrid.OnSaveCell(&FGrid, ACol, ARow, Value);
    }
    void LoadCellEvent(int ACol, int ARow, std::string& Value) override
    {
        if (FGrid.OnLoadCell)
            FGrid.OnLoadCell(&FGrid, ACol, ARow, Value);
    }
    void FileProgress(short Percent) override
    {
        // Progress reaches the owner only when a handler is assigned.
        if (FGrid.OnFileProgress)
            FGrid.OnFileProgress(&FGrid, Percent);
    }
};

}  // namespace skelda::grid
