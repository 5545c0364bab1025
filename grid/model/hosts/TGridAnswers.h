/*
 * Gathers the grid's answers to questions that several parts' host interfaces share, in one class
 * template. Each adapter derives from it with its own host interface as the base. Almost every
 * member forwards to the grid or reads the shared state object; both are held by reference and set
 * once in the constructor, so an adapter must not outlive either. Indexes arrive as plain ints
 * whose real or shown meaning is whatever each grid call takes, and some members map a shown
 * column through RealColIndex first. Members that run the owner's code return false once the grid
 * is gone, so a caller can stop before touching it.
 */
#pragma once

// The string grid's answers to the questions that the host interfaces of several of its parts share
// (grid/model/hosts/ holds one adapter per host interface on top of them). Only the grid's own
// files include this.

#include "foundation/HtmlControlTags.h"
#include "foundation/text/LocaleSettings.h"
#include "foundation/text/NumberTexts.h"
#include "foundation/text/TextKinds.h"
#include "grid/cells/TCellProperties.h"
#include "grid/cells/TCellVisualProperties.h"
#include "grid/cells/TVezGridUndoRedo.h"
#include "grid/controls/TArrowWindow.h"
#include "grid/editing/keyboard/TKeyboardState.h"
#include "grid/editing/mouse/TMouseMoveHost.h"
#include "grid/editing/mouse/TMouseState.h"
#include "grid/model/TDisjunctSelection.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/ZOdeVuzeViriz.h"
#include "grid/model/cellobjects/TCellObjectsHost.h"
#include "grid/model/hidden/THiddenLines.h"
#include "grid/painting/GridMiniHtml.h"
#include "grid/painting/TGridLookSettings.h"
#include "grid/settings/TBalloonSettings.h"
#include "grid/settings/TCellNode.h"
#include "grid/settings/TDragDropSettings.h"
#include "grid/settings/TFixedGradientHost.h"
#include "grid/settings/TFloatingFooter.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TNavigation.h"
#include "grid/settings/TPrintSettings.h"
#include "grid/settings/TSearchFooter.h"
#include "grid/settings/TSizeWhileTyping.h"
#include "grid/settings/TSortSettings.h"
#include "grid/settings/TSyncGrid.h"
#include "grid/support/TCellGraphic.h"
#include "grid/support/TControlList.h"
#include "grid/support/TGridItem.h"
#include "grid/support/TIntList.h"
#include "grid/support/TSortIndexList.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/MessageDelivery.h"
#include "platform/controls/core/TControl.h"
#include "platform/controls/core/TWinControl.h"
#include "platform/controls/core/WindowHandles.h"
#include "platform/controls/forms/TScreen.h"
#include "platform/controls/standard/TScrollBar.h"
#include "platform/core/TStringList.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TBrush.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TFont.h"
#include "platform/grids/GridTypes.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid {

// What the grid answers wherever several parts' hosts ask the same question, each answer defined
// once. An adapter derives from TGridAnswers<Host>, Host being its part's host interface: a method
// here that Host declares virtual overrides it, one that Host does not declare stays an ordinary
// member that is never instantiated, which is why none of them says override. So one definition
// serves every part that asks the same question, as it did when one class derived from all the
// interfaces. A name two interfaces declare with different signatures is answered in the adapters
// alone, so that nothing here hides a virtual of another signature; an adapter whose part means
// another cell by a shared name (a display column where the others give a real one) overrides it.
template <class Host>
class TGridAnswers : public Host {
public:
    // Stores references only; no grid data is copied, and the grid and its state must live at
    // least as long as the adapter.
    TGridAnswers(TVezEzuzorEvad& AGrid, TVezEzuzorEvadState& AState)
        : FGrid(AGrid), FState(AState)
    {
    }

    // ---- Lines and the current cell -------------------------------------------------------------
    int FixedCols() const { return FGrid.GetFixedCols(); }
    int FixedRows() const { return FGrid.GetFixedRows(); }
    int ColCount() const { return FGrid.GetColCount(); }
    // ColCount reads the grid's column count property, while TotalColCount is a separate grid
    // call; the footer panel bounds real columns by the latter.
    int TotalColCount() const { return FGrid.TotalColCount(); }
    int RowCount() const { return FGrid.GetRowCount(); }
    int FixedRightCols() const { return FGrid.GetFixedRightCols(); }
    int FixedFooters() const { return FGrid.GetFixedFooters(); }
    int NumHiddenColumns() const { return FGrid.NumHiddenColumns(); }
    int NumHiddenRows() const { return FGrid.NumHiddenRows(); }
    // CurrentCol and CurrentRow read the same values as Col and Row further down, under the names
    // other hosts ask for.
    int CurrentCol() const { return FGrid.GetCol(); }
    int CurrentRow() const { return FGrid.GetRow(); }
    void SetCurrentCol(int ACol) { FGrid.SetCol(ACol); }
    void SetCurrentRow(int ARow) { FGrid.SetRow(ARow); }
    plat::TGridOptions Options() const { return FGrid.GetOptions(); }
    int RealColIndex(int ADisplCol) const { return FGrid.RealColIndex(ADisplCol); }
    // A row indicator counts as present whenever the look's RowIndicator is not empty.
    bool HasRowIndicator() const { return !FGrid.FLook->RowIndicator().GetEmpty(); }
    // Handed out by reference, so a part that reorders columns changes the state's own list.
    TIntList& ColumnOrder() { return *FState.ColumnOrder; }
    void BeginUpdate() { FGrid.BeginUpdate(); }
    void EndUpdate() { FGrid.EndUpdate(); }
    int RealRowIndex(int ARow) const { return FGrid.RealRowIndex(ARow); }
    int DisplColIndex(int ACol) const { return FGrid.DisplColIndex(ACol); }
    void UnHideColumnsAll() { FGrid.UnHideColumnsAll(); }
    void SetColCount(int ACount) { FGrid.SetColCount(ACount); }
    // Takes a real row, unlike most row parameters here.
    bool IsHiddenRow(int ARealRow) const { return FGrid.IsHiddenRow(ARealRow); }
    int DisplRowIndex(int ARealRow) const { return FGrid.DisplRowIndex(ARealRow); }
    int VisibleRowCount() const { return FGrid.GetVisibleRowCount(); }
    int TopRow() const { return FGrid.GetTopRow(); }
    int VisibleColCount() const { return FGrid.GetVisibleColCount(); }
    void SetOptions(plat::TGridOptions Value) { FGrid.SetOptions(Value); }
    int LeftCol() const { return FGrid.GetLeftCol(); }
    void SetTopRow(int ARow) { FGrid.SetTopRow(ARow); }
    void SetLeftCol(int ACol) { FGrid.SetLeftCol(ACol); }
    void SetFixedRows(int Value) { FGrid.SetFixedRows(Value); }
    void ScrollAboveSearchFooter() { FGrid.ScrollAboveSearchFooter(); }
    void SetRowCount(int Value) { FGrid.SetRowCount(Value); }
    // RealCol, RealRow and DisplCol repeat RealColIndex, RealRowIndex and DisplColIndex under the
    // names other hosts use.
    int RealCol(int ACol) const { return FGrid.RealColIndex(ACol); }
    int RealRow(int ARow) const { return FGrid.RealRowIndex(ARow); }
    int Col() const { return FGrid.GetCol(); }
    int Row() const { return FGrid.GetRow(); }
    // Wraps the plain ints as a shown column and row before calling SyncGridTo.
    void SyncGridTo(int ACol, int ARow) { FGrid.SyncGridTo(TShownCol(ACol), TShownRow(ARow)); }
    int NumLeadingFixedCols() { return FGrid.NumLeadingFixedCols(); }
    bool IsLastNormalRow() const { return FGrid.IsLastNormalRow(); }
    bool IsHiddenColumn(int ARealCol) const { return FGrid.IsHiddenColumn(ARealCol); }
    int DisplCol(int ARealCol) const { return FGrid.DisplColIndex(ARealCol); }

    // ---- Colours, font and geometry -------------------------------------------------------------
    plat::TColor GridColor() const { return FGrid.GetColor(); }
    plat::TColor FixedColor() const { return FGrid.GetFixedColor(); }
    int GridLineWidth() const { return FGrid.GetGridLineWidth(); }
    int RowHeight(int ARow) const { return FGrid.GetRowHeights(ARow); }
    int ClientWidth() const { return FGrid.GetClientWidth(); }
    int ClientHeight() const { return FGrid.GetClientHeight(); }
    // Positions come back from the axes as 64-bit values; ColPosition takes a displayed column.
    std::int64_t ColPosition(int ADisplCol) const { return FGrid.ColAxis().Position(ADisplCol); }
    std::int64_t RowPosition(int ARow) const { return FGrid.RowAxis().Position(ARow); }
    // Measuring uses the grid's own canvas; a caller that changes its font restores it afterwards,
    // as LinkAt does.
    plat::TCanvas& MeasureCanvas() { return FGrid.Canvas(); }
    void SetColWidth(int ADisplCol, int AWidth) { FGrid.SetColWidths(ADisplCol, AWidth); }
    int ColWidth(int ADisplCol) const { return FGrid.GetColWidths(ADisplCol); }
    void SetRowHeight(int ARow, int AHeight) { FGrid.SetRowHeights(ARow, AHeight); }
    // The same reference to the grid's hover gradient that the gradient adapter hands out.
    TFixedCellGradient& ZORGradientHover() { return FGrid.FZORGradientHover; }
    // Wraps the ints as a real column and a shown row.
    plat::TAlignment CellHAlignment(int ACol, int ARow) { return FGrid.CellHAlignment(TRealCol(ACol), TShownRow(ARow)); }
    void CellFont(int ADisplCol, int ACol, int ARow, plat::TFont& AFont)
    {
        plat::TBrush Brush;
        // Only the font is wanted: GetFontProperties also fills a brush, which is a discarded
        // local, and gets an empty draw state.
        FGrid.GetFontProperties(ADisplCol, ACol, ARow, Brush, AFont, {});
    }
    int ControlWidth() const { return FGrid.GetWidth(); }
    int ControlHeight() const { return FGrid.GetHeight(); }
    plat::TPoint ClientToScreen(plat::TPoint P) const { return FGrid.ClientToScreen(P); }
    plat::TPoint XYOffset() const { return FGrid.GetXYOffset(); }
    bool RightToLeft() const { return FGrid.UseRightToLeftAlignment(); }
    // ColWidthPx, RowHeightPx and SetColWidthPx repeat ColWidth, RowHeight and SetColWidth under
    // the names other hosts use.
    int ColWidthPx(int ACol) const { return FGrid.GetColWidths(ACol); }
    int RowHeightPx(int ARow) const { return FGrid.GetRowHeights(ARow); }
    void SetColWidthPx(int ACol, int WidthPx) { FGrid.SetColWidths(ACol, WidthPx); }

    // ---- Cells ----------------------------------------------------------------------------------
    plat::TPoint BaseCell(int ACol, int ARow) const { return FGrid.BaseCell(ACol, ARow); }
    bool IsMergedCell(int ACol, int ARow) const { return FGrid.IsMergedCell(ACol, ARow); }
    plat::TPoint CellSpan(int ACol, int ARow) const { return FGrid.CellSpan(ACol, ARow); }
    const std::string& RawText(int ACol, int ARow) const { return FGrid.GetRawCell(ACol, ARow); }
    void SetCellText(int ACol, int ARow, const std::string& Value) { FGrid.SetCellText(ACol, ARow, Value); }
    TCellType CellType(int ACol, int ARow) { return FGrid.GetCellType(ACol, ARow); }
    void CanEditCellCheck(int ACol, int ARow, bool& CanEdit) { FGrid.CanEditCellCheck(ACol, ARow, CanEdit); }
    bool HasComboBox(int ACol, int ARow) { return FGrid.HasComboBox(ACol, ARow); }
    bool HasSpinEdit(int ACol, int ARow) { return FGrid.HasSpinEdit(ACol, ARow); }
    bool FilterItems(int ACol) { return FGrid.HasFilterItems(ACol); }
    bool CanShowFixedDropDown(int ACol) { return FGrid.CanShowFixedDropDown(ACol); }
    std::string FormattedCellText(int ACol, int ARow) { return FGrid.GetFormattedCellText(ACol, ARow); }
    void VisualProperties(int ACol, int ARow, TCellVisualProperties& Visual, plat::TFont& AFont, plat::TBrush& ABrush,
                          bool Remap, bool WithSelection, bool Print, plat::TGridDrawState& AState)
    {
        FGrid.GetVisualProperties(ACol, ARow, Visual, AFont, ABrush, Remap, WithSelection, Print, AState);
    }
    void SetCellColor(int ACol, int ARow, plat::TColor AColor) { FGrid.SetCellColor(ACol, ARow, AColor); }
    bool MergeCells(int ACol, int ARow, int SpanX, int SpanY) { return FGrid.MergeCells(ACol, ARow, SpanX, SpanY); }
    bool SplitCells(int ACol, int ARow) { return FGrid.SplitCells(ACol, ARow); }
    TControlList& CellControls() { return FGrid.ControlList(); }
    void CellControlsUpdate() { FGrid.CellControlsUpdate(); }
    plat::TSize CellGraphicSize(int ACol, int ARow) { return FGrid.GetCellGraphicSize(ACol, ARow); }
    std::string GetAllCellText(int ACol, int ARealRow) { return FGrid.GetAllCellText(ACol, ARealRow); }
    void SetCellFloat(int ACol, int ARow, double Value) { FGrid.SetCellFloat(ACol, ARow, Value); }
    std::string CellPlainText(int ACol, int ARow) { return FGrid.GetCellPlainText(ACol, ARow); }
    void MarkRowModified(int ARow) { FGrid.SetRowModified(ARow, true); }
    bool DisplayTextIsStored() const { return FGrid.ShowsStoredTexts(); }
    void SetRawText(int ACol, int ARow, const std::string& Value) { FGrid.SetRawCell(ACol, ARow, Value); }
    // From here on, a member that calls RealColIndex takes a displayed column and hands the grid
    // the real one. The others pass ACol as given, so their callers must already hold the index
    // the grid expects.
    bool IsFixed(int ACol, int ARow) { return FGrid.IsFixed(FGrid.RealColIndex(ACol), ARow); }
    bool IsControlCell(int ACol, int ARow) { return FGrid.IsControlCell(FGrid.RealColIndex(ACol), ARow); }
    bool RowEnabled(int ARow) const { return FGrid.GetRowEnabled(ARow); }
    std::string CurrentCell() { return FGrid.GetCurrentCell(); }
    // Maps the displayed column to real and returns only the horizontal part of the span.
    int ColSpan(int ACol, int ARow) const { return FGrid.CellSpan(FGrid.RealColIndex(ACol), ARow).X; }
    // The column goes to GetCellText unmapped, so callers pass a real column here.
    std::string CellDisplayText(int ACol, int ARow) { return FGrid.GetCellText(ACol, ARow); }

    // ---- Cell objects ---------------------------------------------------------------------------
    int CellIntValue(int ACol, int ARow) { return FGrid.CellIntValue(TRealCol(ACol), TShownRow(ARow)); }
    double CellFloatValue(int ACol, int ARow) { return FGrid.CellFloatValue(TRealCol(ACol), TShownRow(ARow)); }
    plat::TRect CellScrollBarBounds() const { return FGrid.CellScrollBarBounds(); }
    bool CellScrollBarVisible() const { return FGrid.CellScrollBarVisible(); }
    bool HasButton(int ACol, int ARow) { return FGrid.HasButton(FGrid.RealColIndex(ACol), ARow); }
    bool HasCheckBox(int ACol, int ARow) { return FGrid.HasCheckBox(FGrid.RealColIndex(ACol), ARow); }
    bool IsInCheckBox(int ACol, int ARow, int X, int Y)
    {
        return FGrid.IsInCheckBox(FGrid.RealColIndex(ACol), ARow, X, Y);
    }
    bool IsRadio(int ACol, int ARow) { return FGrid.IsRadio(ACol, ARow); }
    plat::TRect ButtonRect(int ACol, int ARow) { return FGrid.GetButtonRect(ACol, ARow); }
    bool HasRadioButton(int ACol, int ARow) { return FGrid.HasRadioButton(FGrid.RealColIndex(ACol), ARow); }
    bool ToggleCheckBox(int ACol, int ARow) { return FGrid.ToggleCellCheckBox(FGrid.RealColIndex(ACol), ARow, true); }
    // Both ints are wrapped as shown indexes, unlike GetCheckBoxState below, which passes them as
    // given.
    bool CheckBoxState(int ADisplCol, int ADisplRow) { return FGrid.CheckBoxState(TShownCol(ADisplCol), TShownRow(ADisplRow)); }
    TImageChangeEvent ImageChangeHandler() { return FGrid.ImageChangeHandler(); }
    // The column goes unmapped here, unlike HasCheckBox above; State is the grid's out-parameter.
    bool GetCheckBoxState(int ACol, int ARow, bool& State) { return FGrid.GetCheckBoxState(ACol, ARow, State); }

    // ---- Nodes and groups -----------------------------------------------------------------------
    const TCellNode& CellNode() const { return FGrid.CellNode(); }
    bool HasNodes() { return FGrid.HasNodes(); }
    // Negative levels are clamped, so a row whose level is -1 reads as level 0; a level of 2 stays
    // 2.
    int NodeLevel(int ARow) { return std::max(FGrid.GetRowLevel(ARow), 0); }
    // The group column is read from the shared state, not asked of the grid.
    int GroupColumn() const { return FState.GroupColumn; }
    bool IsNode(int ARow) { return FGrid.IsNode(ARow); }
    bool IsSummary(int ARow) { return FGrid.IsSummary(ARow); }
    int NodeSpan(int ARow) { return FGrid.GetNodeSpan(ARow); }
    bool NodeContracted(int ARow) { return FGrid.GetNodeState(ARow); }
    void ExpandNode(int ARealRow) { FGrid.ExpandNode(ARealRow); }
    void ExpandAll() { FGrid.ExpandAll(); }
    TCellNode& NodeSettings() { return FGrid.CellNode(); }
    bool HasExpand(int ACol, int ARow) { return FGrid.HasExpand(FGrid.RealColIndex(ACol), ARow); }
    int NumNodes() const { return FGrid.GetNumNodes(); }
    // Maps the displayed column to real, as HasExpand does.
    plat::TRect ExpandRect(int ACol, int ARow) { return FGrid.GetExpandRect(FGrid.RealColIndex(ACol), ARow); }

    // ---- Selection ------------------------------------------------------------------------------
    plat::TGridRect Selection() const { return FGrid.GetSelection(); }
    void SetSelection(const plat::TGridRect& Value) { FGrid.SetSelection(Value); }
    bool DisjunctRowSelect() const { return FState.MouseActions->GetDisjunctRowSelect(); }
    bool DisjunctColSelect() const { return FState.MouseActions->GetDisjunctColSelect(); }
    bool RowSelectPersistent() const { return FState.MouseActions->GetRowSelectPersistent(); }
    // The row as the owner names its pick: shown, or real with RowSelectPersistent.
    bool RowSelected(int ARow) const { return FGrid.FSelection->NamedRowFlagged(ARow); }
    // Wraps the display column as a shown column.
    bool ColSelected(int ADisplCol) const { return FGrid.FSelection->ShownColFlagged(TShownCol(ADisplCol)); }
    void ClearRowSelect() { FGrid.ClearRowSelect(); }
    void ClearColSelect() { FGrid.ClearColSelect(); }
    void SetRowSelect(int ARow, bool Select) { FGrid.SetRowSelect(ARow, Select); }
    void SetColSelect(int ACol, bool Value) { FGrid.SetColSelect(ACol, Value); }
    bool CellListed(int ADisplCol, int ADisplRow) const
    {
        // Asks the selection's cell list, not the rectangle that Selection() returns.
        return FGrid.FSelection->Cells().Contains(TShownCol(ADisplCol), TShownRow(ADisplRow));
    }
    bool SelectionResizer() const { return FGrid.GetSelectionResizer(); }
    bool SelectionRectangle() const { return FGrid.GetSelectionRectangle(); }
    bool IsSelected(int ACol, int ARow) { return FGrid.IsSelected(ACol, ARow); }
    void SelectRadioButton(int ACol, int ARow) { FGrid.SelectRadioButton(FGrid.RealColIndex(ACol), ARow, true); }

    // ---- Editing --------------------------------------------------------------------------------
    void HideEditor() { FGrid.HideEditor(); }
    // Reads the grid's editor mode, while SetEditing below writes the state's Edit.Editing flag;
    // the two are separate values.
    bool Editing() const { return FGrid.GetEditorMode(); }
    void FocusGrid() { FGrid.FocusIfPossible(); }
    void HideInplaceEdit() { FGrid.HideInplaceEdit(); }
    void ShowInplaceEdit() { FGrid.ShowInplaceEdit(); }
    bool IsEditable(int ADisplCol, int ADisplRow) { return FGrid.IsEditable(ADisplCol, ADisplRow); }
    // Edit mode, validation flags, the edit control and the new cell text all live in FState.Edit,
    // which every adapter built on the same state shares, so one part's write is seen by all.
    bool EditMode() const { return FState.Edit.EditMode; }
    // Goes through SwitchOption, which reads, edits and writes back the whole option set.
    void SetEditingOption(bool On) { SwitchOption(plat::goEditing, On); }
    bool EditorExists() const { return FGrid.InplaceEditor() != nullptr; }
    void SetAlwaysEdit(bool Value) { FState.Navigation->SetAlwaysEdit(Value); }
    void SaveOldCellValue(int ACol, int ARow) { FGrid.SaveOldCellValue(ACol, ARow); }
    void ShowEditor() { FGrid.ShowEditor(); }
    bool HasFormControls(int ACol, int ARow)
    {
        const std::string Text = FGrid.GetCellText(FGrid.RealColIndex(ACol), ARow);
        // A cell has form controls only when its text, read at the real column, counts as HTML
        // under the grid's EnableHTML setting and carries a control tag; plain text containing a
        // tag answers false.
        return GetTextKind(Text, FGrid.GetEnableHTML()) == tkHtml && foundation::HasControlTag(Text);
    }
    void SetEditing(bool Value) { FState.Edit.Editing = Value; }
    bool Validating() const { return FState.Edit.Validating; }
    void SetValidating(bool Value) { FState.Edit.Validating = Value; }
    void SetLastValidation(bool Value) { FState.Edit.LastValidation = Value; }
    int EditLimit() { return FGrid.GetEditLimit(); }
    std::string NewCellText() const { return FState.Edit.NewCellText; }
    // StartedByClick reads the left-button flag in the grid's mouse state; ClearStartedByClick
    // resets that same flag.
    bool StartedByClick() const { return FGrid.FMouse->LButFlg; }
    void ClearStartedByClick() { FGrid.FMouse->LButFlg = false; }
    std::vector<std::string> LookupItems() const
    {
        const plat::TStringList& items = FGrid.LookupItems();
        std::vector<std::string> result;
        // Copies the lookup list into a new vector sized from Count() up front, so callers get a
        // snapshot that later list changes do not touch.
        result.reserve(static_cast<std::size_t>(items.Count()));
        for (int i = 0; i < items.Count(); ++i)
            result.push_back(items.GetStrings(i));
        return result;
    }
    void SetAdvanceDirection(TAdvanceDirection Value) { FState.Navigation->SetAdvanceDirection(Value); }
    // Posts rather than sends: the key reaches the grid's WM_KEYDOWN handling only after the
    // current message returns, with lParam 0.
    void PostKeyToGrid(unsigned Key) { plat::PostMessage(&FGrid, plat::WM_KEYDOWN, Key, 0); }
    plat::TRect EditorRect(int ACol, int ARow)
    {
        plat::TRect R = FGrid.CellRect(ACol, ARow);
        // In right-to-left alignment the editor starts one pixel in from the cell's left edge; a
        // cell from 100 to 180 gives an editor from 101 to 180.
        if (FGrid.UseRightToLeftAlignment())
            ++R.Left;
        return R;
    }
    // Starts from the grid's colour and font, then lets GetVisualProperties apply the cell's look
    // with remapping on and selection and printing off. Font is changed in place, and the brush
    // colour is returned.
    plat::TColor EditorLook(int ACol, int ARow, plat::TFont& Font)
    {
        TCellVisualProperties Visual;
        plat::TBrush Brush;
        Brush.SetColor(FGrid.GetColor());
        Font.Assign(FGrid.Font());
        plat::TGridDrawState State;
        FGrid.GetVisualProperties(ACol, ARow, Visual, Font, Brush, true, false, false, State);
        return Brush.GetColor();
    }
    std::string EditText(int ACol, int ARow) { return FGrid.GetEditText(ACol, ARow); }
    // The start character lives in the keyboard state; ClearStartEditChar sets it back to 0.
    char32_t StartEditChar() const { return FGrid.FKeyboard->StartEditChar; }
    plat::TWinControl* EditorParent() { return &FGrid; }
    void SetEditMode(bool Value) { FState.Edit.EditMode = Value; }
    void SetEditActive(bool Value) { FState.Edit.EditActive = Value; }
    void SetEditCtrl(plat::TWinControl* Value) { FState.Edit.EditCtrl = Value; }
    std::string OriginalCellValue() const { return FGrid.GetOriginalCellValue(); }
    TEditorType EditControl() const { return FState.Edit.EditControl; }
    void SetNoEditChange(bool Value) { FState.Edit.NoEditChange = Value; }
    void ClearStartEditChar() { FGrid.FKeyboard->StartEditChar = 0; }

    // ---- Mouse, keys and windows ----------------------------------------------------------------
    TGridHtmlRoles HtmlRoles(int ADisplCol, int ARow) { return FGrid.HtmlRoles(TShownCol(ADisplCol), TShownRow(ARow)); }
    // Mini-HTML outside the cells (the footer panel, a header drag button): a printed cell's roles.
    void DrawHtml(plat::TCanvas& Canvas, const std::string& Text, const plat::TRect& Rect)
    {
        DrawGridHtml(Canvas, Text, Rect, PrintHtmlRoles());
    }
    // Negative parts of the result mean no cell, as the frame adapter's CellUnderMouse reads them.
    plat::TGridCoord MouseToCell(int X, int Y) const { return FGrid.MouseCoord(X, Y); }
    TLinkHit LinkAt(int ACol, int ARow, int X, int Y)
    {
        TLinkHit Hit;
        const int RealCol = FGrid.RealColIndex(ACol);
        const std::string Text = FGrid.GetCellText(RealCol, ARow);
        // Text that is not HTML returns the hit as built, before Html is set.
        if (GetTextKind(Text, FGrid.GetEnableHTML()) != tkHtml)
            return Hit;
        Hit.Html = true;
        // The place the painter gives the text.
        plat::TRect R = FGrid.CellRect(ACol, ARow);
        const plat::TPoint Offset = FGrid.GetXYOffset();
        // The right edge shrinks by the X offset only when the offset is not limited to top and
        // left; left and top always move in. Example: a cell from 100 to 200 with offset (3, 2)
        // gives text from 102 at top plus 2, and a right edge of 197 unless the top-left-only
        // setting is on.
        if (!FGrid.GetXYOffsetTopLeftOnly())
            R.Right -= Offset.X;
        R.Left += Offset.X - 1;
        R.Top += Offset.Y;
        plat::TCanvas& Canvas = FGrid.Canvas();
        plat::TFont Saved;
        // The canvas font is saved before the cell font is set and put back after the search, so
        // the measuring font does not stay on the grid canvas.
        Saved.Assign(Canvas.Font());
        CellFont(ACol, RealCol, ARow, Canvas.Font());
        TGridHtmlRoles Roles = HtmlRoles(ACol, ARow);
        Roles.Images = FGrid.GetGridImages();
        Roles.LinkColor = FGrid.GetURLColor();
        // The cell's roles get the grid's images and link colour on top, and no layouts.
        Roles.Layouts = nullptr;
        // A scrolled cell moves the hit point down by its scroll position: Y of 40 in a cell
        // scrolled by 25 is tested at 65 in the text.
        const int ScrolledPx = FGrid.HasScrollBar(RealCol, ARow) ? FGrid.GetScrollPosition(RealCol, ARow) : 0;
        const TGridHtmlHit Found = LocateGridHtml(Canvas, Text, R, Roles, {X, Y + ScrolledPx});
        Canvas.Font().Assign(Saved);
        Hit.Anchor = Found.Anchor;
        Hit.Title = Found.Title;
        Hit.LinkIndex = Found.LinkIndex;
        return Hit;
    }
    void SetScreenCursor(plat::TCursor Value) { plat::TheScreen().SetCursor(Value); }
    void PlaceArrow(TArrowDirection Dir, plat::TPoint ScreenPt) { FGrid.PlaceArrow(Dir, ScreenPt); }
    // GetKeyState sets the high bit while the key is down, which makes the result negative, so < 0
    // reads as held now.
    bool KeyDown(int VKey) const { return plat::GetKeyState(static_cast<unsigned>(VKey)) < 0; }
    void DrawColSizingLine(int X) { FGrid.DrawColSizingLine(X); }
    void DrawRowSizingLine(int Y) { FGrid.DrawRowSizingLine(Y); }
    plat::TCursor ScreenCursor() const { return plat::TheScreen().GetCursor(); }
    void HideArrow(TArrowDirection Dir) { FGrid.HideArrow(Dir); }
    // Roles that need no cell: bidi mode, window, picture container, image cache, images and link
    // colour all come from the grid. The cache is passed by address, so the roles must not outlive
    // the grid.
    TGridHtmlRoles PrintHtmlRoles()
    {
        TGridHtmlRoles Roles;
        Roles.BiDiMode = static_cast<std::uint8_t>(FGrid.GetBiDiMode());
        Roles.Window = plat::WindowHandleOf(FGrid);
        Roles.Container = FGrid.GetPictureContainer();
        Roles.Cache = &FGrid.ImageCache();
        Roles.Images = FGrid.GetGridImages();
        Roles.LinkColor = FGrid.GetURLColor();
        return Roles;
    }

    // ---- Sorting, files and notices -------------------------------------------------------------
    TSortIndexList& SortIndexes() { return FGrid.SortIndexes(); }
    // Empties the incremental search text kept in the shared state.
    void ClearSearchText() { FState.SearchInc.clear(); }
    // Never returns; the grid's error type carries Message to the catcher.
    [[noreturn]] void RaiseGridError(const std::string& Message) { throw ZOdeVuzeViriz(Message); }
    void RecordTextChange(int ACol, int ARow, const std::string& OldText, const std::string& NewText)
    {
        FGrid.RecordTextChange(TRealCol(ACol), TShownRow(ARow), OldText, NewText);
    }
    void ExportNotification(TGridExportState AState, int ARow) { FGrid.ExportNotification(AState, ARow); }
    void CalcFooterColumn(int ACol) { FGrid.CalcFooterColumn(ACol); }
    void QSort() { FGrid.QSort(); }
    void QSortIndexed() { FGrid.QSortIndexed(); }
    void ExchangeStoredRows(int ARow1, int ARow2) { FGrid.ExchangeSortRows(ARow1, ARow2); }
    void SaveCell(int ACol, int ARow, std::string& Value) { FGrid.SaveCell(ACol, ARow, Value); }
    // Value is taken by value and moved on to LoadCell.
    void LoadCell(int ACol, int ARow, std::string Value) { FGrid.LoadCell(ACol, ARow, std::move(Value)); }
    void ImportNotification(TGridImportState AState, int ARow) { FGrid.ImportNotification(AState, ARow); }
    void LoadAtPointFromBinStream(const plat::TPoint& Point, plat::TStream& Stream)
    {
        FGrid.LoadAtPointFromBinStream(Point, Stream);
    }

    // ---- The grid's state and settings ----------------------------------------------------------
    bool HasFocus() const { return FGrid.Focused(); }
    bool IsDesigning() const { return FGrid.ComponentState().Contains(plat::csDesigning); }
    bool IsWinXP() const { return FGrid.IsWinXP(); }
    bool IsLoading() const { return FGrid.IsLoading(); }
    plat::TObject* GridObject() { return &FGrid; }
    bool SaveHiddenCells() const { return FState.SaveHiddenCells; }
    bool EnhRowColMove() const { return FState.EnhRowColMove; }
    bool FloatingFooterVisible() const { return FState.FloatingFooter->GetVisible(); }
    // FooterIsLastRow looks only at the style, while FooterTakesLastRow below also needs the
    // footer visible. A hidden footer styled fsFixedLastRow therefore answers true here and false
    // there.
    bool FooterIsLastRow() const { return FState.FloatingFooter->GetFooterStyle() == fsFixedLastRow; }
    void SetSortColumn(int ACol) { FState.SortSettings->SetColumn(ACol); }
    bool FixedRowAlways() const { return FState.FixedRowAlways; }
    std::string CheckTrueText(int ACol, int ARow) { return FGrid.CheckTrueText(TRealCol(ACol), TShownRow(ARow)); }
    std::string CheckFalseText(int ACol, int ARow) { return FGrid.CheckFalseText(TRealCol(ACol), TShownRow(ARow)); }
    std::string CellFloatFormat() const { return FGrid.GetFloatFormat(); }
    bool IsIgnoredColumn(int ACol) const { return FGrid.IsIgnoredColumn(ACol); }
    bool EnableHTML() const { return FGrid.GetEnableHTML(); }
    bool BalloonEnabled() const { return FState.Balloon->GetEnable(); }
    TGridLook Look() const { return FGrid.GetLook(); }
    bool HasParent() const { return FGrid.GetParent() != nullptr; }
    // Loading and Designing repeat IsLoading and IsDesigning under the names other hosts use.
    bool Loading() const { return FGrid.IsLoading(); }
    bool Designing() const { return FGrid.ComponentState().Contains(plat::csDesigning); }
    const TMouseActions& MouseActions() const { return *FState.MouseActions; }
    TSortSettings& SortSettings() { return *FState.SortSettings; }
    TSearchFooter& SearchFooter() { return *FState.SearchFooter; }
    int SaveStartCol() const { return FGrid.GetSaveStartCol(); }
    int SaveEndCol() const { return FGrid.GetSaveEndCol(); }
    int SaveStartRow() const { return FGrid.GetSaveStartRow(); }
    int SaveEndRow() const { return FGrid.GetSaveEndRow(); }
    bool QuoteEmptyCells() const { return FGrid.GetQuoteEmptyCells(); }
    bool ShowModifiedEnabled() const { return FGrid.ModifiedMarksShown(); }
    bool SaveFixedCells() const { return FState.SaveFixedCells; }
    bool SaveFixedCols() const { return FState.SaveFixedCols; }
    bool SaveFixedRows() const { return FState.SaveFixedRows; }
    bool Multilinecells() const { return FGrid.GetMultilinecells(); }
    plat::TGridState GridState() const { return FGrid.GetGridState(); }
    void SetGridState(plat::TGridState Value) { FGrid.SetGridState(Value); }
    const TNavigation& Navigation() const { return *FState.Navigation; }
    const TDragDropSettings& DragDropSettings() const { return *FState.DragDropSettings; }
    bool FooterTakesLastRow() const
    {
        const TFloatingFooter& Footer = *FState.FloatingFooter;
        return Footer.GetVisible() && Footer.GetFooterStyle() == fsFixedLastRow;
    }
    bool OleDropSource() const { return FState.DragDropSettings->GetOleDropSource(); }
    void SetForceSel(bool Value) { FGrid.SetForceSel(Value); }
    bool FixedAsButtons() const { return FState.FixedAsButtons; }
    bool URLShow() const { return FGrid.GetURLShow(); }
    bool ListViewLook() const { return FGrid.GetLook() == glListView; }
    // False whenever no search panel exists, whatever the footer's Visible setting says.
    bool SearchFooterVisible() const { return FState.SearchPanel && FState.SearchFooter->GetVisible(); }
    bool ExcelStyleDecimalSeparator() const { return FGrid.GetExcelStyleDecimalSeparator(); }
    // The separator is widened through unsigned char, so a byte above 127 becomes a value from 128
    // to 255 rather than a negative number.
    char32_t DecimalSeparator() const { return static_cast<unsigned char>(UtilDecimalSeparator()); }
    // A wheel counts as present when the state holds a nonzero wheel message.
    bool HasWheel() const { return FState.WheelMsg != 0; }
    bool WordWrap() const { return FGrid.GetWordWrap(); }
    bool Lookup() const { return FGrid.GetLookup(); }
    bool LookupHistory() const { return FGrid.GetLookupHistory(); }
    bool LookupCaseSensitive() const { return FGrid.GetLookupCaseSensitive(); }
    bool SizeWhileTypingHeight() const { return FGrid.SizeWhileTyping().GetHeight(); }
    bool WantTab() const { return FGrid.WantTab(); }
    // The grid's address as a window control, for comparison only; nothing can be called through a
    // const void*.
    const void* GridWindow() const { return static_cast<const plat::TWinControl*>(&FGrid); }
    bool Destroying() const { return FGrid.IsDestroying(); }
    bool URLFull() const { return FGrid.GetURLFull(); }
    // The grid's address as an integer; it is distinct from other live grids but can be reused
    // once this grid is destroyed.
    std::int64_t GridID() const { return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(&FGrid)); }
    const TPrintSettings& PrintSettings() const { return FGrid.PrintSettings(); }

    // ---- The owner's events and the steps that reach them (false once the grid is gone) ---------
    void EndColumnSize(int ACol)
    {
        // EndColumnSize, EndRowSize and FileProgress call the owner directly, without FireAlive,
        // and return nothing, so their callers learn nothing about survival.
        if (FGrid.OnEndColumnSize)
            FGrid.OnEndColumnSize(&FGrid, ACol);
    }
    void EndRowSize(int ARow)
    {
        if (FGrid.OnEndRowSize)
            FGrid.OnEndRowSize(&FGrid, ARow);
    }
    void FileProgress(short Percent)
    {
        if (FGrid.OnFileProgress)
            FGrid.OnFileProgress(&FGrid, Percent);
    }
    bool CellEditQuery(int ACol, int ARow, bool& CanEdit)
    {
        // Maps the displayed column to real; CanEdit is the grid's out-parameter.
        return FGrid.FireAlive([&] { FGrid.CanEditCellCheck(FGrid.RealColIndex(ACol), ARow, CanEdit); });
    }
    bool Click() { return FGrid.FireAlive([&] { FGrid.Click(); }); }
    bool ButtonClick(int ACol, int ARow)
    {
        return FGrid.FireAlive([&] { FGrid.ButtonClick(FGrid.RealColIndex(ACol), ARow); });
    }
    bool SelectCell(int ACol, int ARow, bool& CanSelect)
    {
        // CanSelect takes SelectCell's answer; CheckSelectCell below makes the same call but
        // discards that answer.
        return FGrid.FireAlive([&] { CanSelect = FGrid.SelectCell(ACol, ARow); });
    }
    bool DblClickCell(int ARow, int ACol)
    {
        // The handler check sits inside the lambda, so FireAlive runs even when no OnDblClickCell
        // is set; the row comes before the column.
        return FGrid.FireAlive([&] {
            if (FGrid.OnDblClickCell)
                FGrid.OnDblClickCell(&FGrid, ARow, ACol);
        });
    }
    bool MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
    {
        return FGrid.FireAlive([&] { FGrid.MouseDown(Button, Shift, X, Y); });
    }
    bool MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
    {
        return FGrid.FireAlive([&] { FGrid.MouseUp(Button, Shift, X, Y); });
    }
    bool CloseInplaceEdit() { return FGrid.FireAlive([this] { FGrid.HideInplaceEdit(); }); }
    bool MoveCurrentCell(int ACol, int ARow)
    {
        // A TControlRef taken before the move tells afterwards whether the grid still exists, and
        // converts to false once it is gone.
        const plat::TControlRef<TVezEzuzorEvad> Alive(&FGrid);
        FGrid.MoveColRow(ACol, ARow, true, true);
        return static_cast<bool>(Alive);
    }
    bool RowColChanging(int NewCol, int NewRow, bool& Allow)
    {
        const plat::TControlRef<TVezEzuzorEvad> Alive(&FGrid);
        // Allow is the grid's out-parameter; survival is checked the same way as in
        // MoveCurrentCell.
        FGrid.RowColChanging(NewCol, NewRow, Allow);
        return static_cast<bool>(Alive);
    }
    bool RadioButtonClick(int ACol, int ARow)
    {
        return FGrid.FireAlive([&] {
            if (FGrid.OnRadioButtonClick)
                FGrid.OnRadioButtonClick(&FGrid, ACol, ARow);
        });
    }
    bool CheckBoxClick(int ACol, int ARow, bool State)
    {
        return FGrid.FireAlive([&] {
            FGrid.CheckBoxClick(ACol, ARow, State);
        });
    }
    bool SetCol(int ACol) { return FGrid.FireAlive([&] { FGrid.SetCol(ACol); }); }
    bool SetRow(int ARow) { return FGrid.FireAlive([&] { FGrid.SetRow(ARow); }); }
    bool TabNavigation(bool Backward) { return FGrid.FireAlive([&] { FGrid.TabNavigation(Backward); }); }
    bool CanAddRow(bool& CanAdd) { return FGrid.FireAlive([&] { FGrid.CanAddRow(CanAdd); }); }
    bool AutoAddRow(int ARow)
    {
        // With no OnAutoAddRow handler the call returns true without calling anything.
        return !FGrid.OnAutoAddRow || FGrid.FireAlive([&] { FGrid.OnAutoAddRow(&FGrid, ARow); });
    }
    bool CommitCellCache() { return FGrid.FireAlive([&] { FGrid.CommitCellCache(); }); }
    bool AdvanceToNextCell(int ACol, int ARow, bool DoEdit, bool Again, bool Forward,
                           bool AutoEdit, bool Force)
    {
        return FGrid.FireAlive([&] { FGrid.AdvanceToNextCell(ACol, ARow, DoEdit, Again, Forward, AutoEdit, Force); });
    }
    bool CheckSelectCell(int ACol, int ARow) { return FGrid.FireAlive([&] { FGrid.SelectCell(ACol, ARow); }); }
    bool KeyDownEvent(unsigned& Key, plat::TShiftState Shift)
    {
        // Calls only the owner's OnKeyDown, while GridKeyDown below runs the grid's own KeyDown;
        // in both, Key is passed by reference.
        return FGrid.FireAlive([&] {
            if (FGrid.OnKeyDown)
                FGrid.OnKeyDown(&FGrid, Key, Shift);
        });
    }
    bool ReopenEditor() { return FGrid.FireAlive([this] { FGrid.ShowInplaceEdit(); }); }
    bool SetCurrentCell(const std::string& Value) { return FGrid.FireAlive([&] { FGrid.SetCurrentCell(Value); }); }
    bool SetCurrentEditText(const std::string& Value)
    {
        return FGrid.FireAlive([&] { FGrid.SetCurrentEditText(Value); });
    }
    bool ValidateEdit(const std::string& Value, bool& Accepted)
    {
        // The value stands unless validation corrects it. Validation leaves NewCellText alone when no
        // unvalidated edit is under way (a second Enter after an accepted one), and an override of
        // ValidateCell may not set it: the editor would otherwise take back an older text.
        FState.Edit.NewCellText = Value;
        return FGrid.FireAlive([&] { Accepted = FGrid.ValidateCell(Value); });
    }
    bool FireEditChange(int ACol, int ARow, const std::string& Value)
    {
        // No OnEditChange handler means nothing runs and the result is true.
        if (!FGrid.OnEditChange)
            return true;
        return FGrid.FireAlive([&] { FGrid.OnEditChange(&FGrid, ACol, ARow, Value); });
    }
    // The same as DblClickCell, under another name.
    bool FireDblClickCell(int ARow, int ACol) { return DblClickCell(ARow, ACol); }
    bool FireClipboardPaste(plat::TObject* Sender, bool& Allow)
    {
        // Sender is passed through unchanged, not replaced by the grid.
        if (!FGrid.OnClipboardPaste)
            return true;
        return FGrid.FireAlive([&] { FGrid.OnClipboardPaste(Sender, Allow); });
    }
    bool FireClipboardBeforePasteCell(plat::TObject* Sender, int ACol, int ARow,
                                      std::string& Value, bool& Allow)
    {
        if (!FGrid.OnClipboardBeforePasteCell)
            return true;
        return FGrid.FireAlive([&] { FGrid.OnClipboardBeforePasteCell(Sender, ACol, ARow, Value, Allow); });
    }
    bool WriteEditText(int ARealCol, int ARow, const std::string& Value)
    {
        return FGrid.FireAlive([&] { FGrid.SetDisplEditText(ARealCol, ARow, Value); });
    }
    bool FireComboChange(int ARealCol, int ARow, int ItemIndex, const std::string& Value,
                         plat::TObject* Object)
    {
        // OnComboChange runs first. If the grid does not outlive it, OnComboObjectChange is
        // skipped and false comes back. With neither handler set the result is true.
        if (FGrid.OnComboChange &&
            !FGrid.FireAlive([&] { FGrid.OnComboChange(&FGrid, ARealCol, ARow, ItemIndex, Value); }))
            return false;
        if (FGrid.OnComboObjectChange)
            return FGrid.FireAlive(
                [&] { FGrid.OnComboObjectChange(&FGrid, ARealCol, ARow, ItemIndex, Value, Object); });
        return true;
    }
    bool FireEditorProp(int ARealCol, int ARow)
    {
        // GetEditorProp is handed the state's EditLink, the one every adapter on the same state
        // sees.
        return FGrid.FireAlive([&] { FGrid.GetEditorProp(ARealCol, ARow, FState.Edit.EditLink); });
    }
    bool GridKeyDown(unsigned& Key, plat::TShiftState Shift)
    {
        return FGrid.FireAlive([&] { FGrid.KeyDown(Key, Shift); });
    }
    bool TakeGridFocus() { return FGrid.FireAlive([this] { FGrid.SetFocus(); }); }

    // ---- Repaints -------------------------------------------------------------------------------
    void RepaintGrid() { FGrid.Invalidate(); }
    void RepaintCell(int ACol, int ARow) { FGrid.RepaintCell(ACol, ARow); }
    void RepaintRow(int ARow) { FGrid.RepaintRow(ARow); }
    void RepaintCol(int ACol) { FGrid.RepaintCol(ACol); }
    void RepaintFooterPanel() { FGrid.RepaintFooter(); }
    void Repaint() { FGrid.Invalidate(); }
    void RepaintFooter() { FGrid.RepaintFooter(); }
    void InvalidateCell(int ACol, int ARow) { FGrid.RepaintCell(ACol, ARow); }
    void InvalidateRow(int ARow) { FGrid.RepaintRow(ARow); }
    void InvalidateCol(int ACol) { FGrid.RepaintCol(ACol); }
    void InvalidateGrid() { FGrid.Invalidate(); }
    // Takes a rectangle of shown cells.
    void InvalidateCellRange(const plat::TGridRect& Cells) { FGrid.InvalidateShownCells(Cells); }

protected:
    // A block's base as the parts that step through displayed columns see it (the records lie at
    // real columns): a hidden base answers the block's first shown column.
    plat::TPoint DisplBaseCell(int ADisplCol, int ADisplRow) const
    {
        const plat::TGridRect Block = FGrid.DisplFullCell(ADisplCol, ADisplRow);
        // Right and Bottom of the block are dropped; only the top-left is kept.
        return {Block.Left, Block.Top};
    }
    bool DisplIsMergedCell(int ADisplCol, int ADisplRow) const
    {
        // The shown column is mapped to real, because merge records lie at real columns.
        return FGrid.IsMergedCell(FGrid.RealColIndex(ADisplCol), ADisplRow);
    }
    void SwitchOption(plat::TGridOption Option, bool On)
    {
        // A read-modify-write of the whole set: every other option keeps its value, and SetOptions
        // runs once.
        plat::TGridOptions Options = FGrid.GetOptions();
        if (On)
            Options.Include(Option);
        else
            Options.Exclude(Option);
        FGrid.SetOptions(Options);
    }
    // The record of a shown cell, or nullptr.
    const TCellProperties* ShownRecord(int ACol, int ARow) const
    {
        // The check comes first, so FindCellProperties is only asked about a cell that has a
        // record.
        return FGrid.HasCellProperties(ACol, ARow) ? FGrid.FindCellProperties(ACol, ARow) : nullptr;
    }

    // Bound at construction; the adapter cannot be pointed at another grid or state.
    TVezEzuzorEvad& FGrid;
    TVezEzuzorEvadState& FState;
};

}  // namespace skelda::grid
