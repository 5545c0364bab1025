#pragma once

#include "grid/cells/TBaseGrid.h"
#include "foundation/drawing/TCheckDrawer.h"
#include "grid/editing/hints/BalloonTypes.h"
#include "grid/model/TDisjunctSelection.h"
#include "grid/model/THeaderTexts.h"
#include "grid/model/TRowMarks.h"
#include "grid/model/VezGridTypes.h"
#include "grid/painting/CellPaintTypes.h"
#include "grid/painting/GridLookNames.h"
#include "grid/painting/TCellLook.h"
#include "grid/painting/TCellPainter.h"
#include "grid/painting/TGridLookSettings.h"
#include "grid/settings/TFixedGradientHost.h"
#include "grid/settings/TFloatingFooter.h"
#include "grid/settings/TSortSettings.h"
#include "grid/support/TCellType.h"
#include "grid/support/TGridExportState.h"
#include "grid/support/TGridImportState.h"
#include "grid/support/CellExchangeEvents.h"
#include "foundation/ZORStyle.h"
#include "platform/controls/core/FireAlive.h"
#include "platform/system/DateTime.h"
// What the public accessors return is complete here: a program that includes this header alone
// reaches the settings, lists, editors and windows through them (scripts/public-header-check).
#include "foundation/ColorTones.h"
#include "foundation/THTMLPictureCache.h"
#include "foundation/TPictureContainer.h"
#include "foundation/TVezHintInfo.h"
#include "grid/cells/TVezGridUndoRedo.h"
#include "grid/controls/TArrowWindow.h"
#include "grid/controls/TFooterPanel.h"
#include "grid/controls/THTMLHintWindow.h"
#include "grid/controls/TScrollControl.h"
#include "grid/controls/TSearchPanel.h"
#include "grid/editing/celleditors/TGridButton.h"
#include "grid/editing/celleditors/TGridCalculatorDropDown.h"
#include "grid/editing/celleditors/TGridCheckBox.h"
#include "grid/editing/celleditors/TGridColorDropDown.h"
#include "grid/editing/celleditors/TGridCombo.h"
#include "grid/editing/celleditors/TGridDatePicker.h"
#include "grid/editing/celleditors/TGridDateTimePicker.h"
#include "grid/editing/celleditors/TGridDetailPickerDropDown.h"
#include "grid/editing/celleditors/TGridEditBtn.h"
#include "grid/editing/celleditors/TGridGridDropDown.h"
#include "grid/editing/celleditors/TGridImageDropDown.h"
#include "grid/editing/celleditors/TGridMemoDropDown.h"
#include "grid/editing/celleditors/TGridSpin.h"
#include "grid/editing/celleditors/TGridTimepickerDropDown.h"
#include "grid/editing/celleditors/TGridTrackbarDropDown.h"
#include "grid/editing/celleditors/TGridUnitEditBtn.h"
#include "grid/editing/celleditors/TVezGridDropDownEditor.h"
#include "grid/editing/inplace/TVezInplaceEdit.h"
#include "grid/editing/link/TEditLink.h"
#include "grid/editing/richtext/ZIzoZudiZiru.h"
#include "grid/editing/validation/TVezEzuzorEvadCheck.h"
#include "grid/model/ITVezEzuzorEvadSelect.h"
#include "grid/model/stretch/TSizingDrag.h"
#include "grid/painting/TGridHtmlLayoutCache.h"
#include "grid/settings/FindTypes.h"
#include "grid/settings/TBackGround.h"
#include "grid/settings/TBalloonSettings.h"
#include "grid/settings/TBands.h"
#include "grid/settings/TCellNode.h"
#include "grid/settings/TColumnSize.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TDragDropSettings.h"
#include "grid/settings/TDragScrollOptions.h"
#include "grid/settings/TFilter.h"
#include "grid/settings/TFilterDropDown.h"
#include "grid/settings/TFocusHelper.h"
#include "grid/settings/TGridProgressAppearance.h"
#include "grid/settings/TGrouping.h"
#include "grid/settings/THTMLSettings.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TNavigation.h"
#include "grid/settings/TPrintSettings.h"
#include "grid/settings/TSearchFooter.h"
#include "grid/settings/TShowModified.h"
#include "grid/settings/TSizeWhileTyping.h"
#include "grid/settings/TSyncGrid.h"
#include "grid/support/GridLines.h"
#include "grid/support/TCellGraphic.h"
#include "grid/support/TControlList.h"
#include "grid/support/TFilePicture.h"
#include "grid/support/TIntList.h"
#include "grid/support/TSortIndexList.h"
#include "platform/controls/forms/TBalloonToolTip.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/forms/TPopupMenu.h"
#include "platform/core/TStringList.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TFont.h"
#include "platform/graphics/TIcon.h"
#include "platform/graphics/TImageList.h"
#include "platform/graphics/TPicture.h"
#include "platform/grids/TInplaceEdit.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plat {
struct SCROLLINFO;
class TCustomRichEdit;
class TStream;
class TListBox;
struct THintInfo;
}  // namespace plat

namespace skelda::foundation {
class TGridAlphaMask;
}

namespace skelda::grid {

using namespace foundation;

// The classes of grid/model/<job>, grid/editing/<job> and grid/data/<job> the grid forwards
// to. Only the grid's own files include their headers, so that a change inside one rebuilds it
// and the grid's file for it, not everything that uses the grid.
struct TCalculations;
struct TCellObjects;
struct TGridFrame;
struct TGridScrolling;
struct TGridSizing;
struct TGridStretch;
struct TGridStructure;
struct TOutline;
struct TRowGrouping;
struct TTextFormat;
class TBalloonTips;
class TGridStyles;
class THiddenLines;
class TLineMoves;
class TSpecialEditorTable;
struct TSpecialEditorRow;
enum class TDropDownKind;
struct TEditorTones;

class TCellEditorRows;
class TCellFormControls;
class TDropDownEditorRows;
class TEditorEngine;
class TRichTextEditing;
class TGridSort;
struct TDelimitedText;
class TGridFilter; class TDropCheckList;
class TGridFind;
class TGridSearchFooter;
class TCellStream;
class TGridClipboard; enum TClipOperation : std::uint8_t;
class TGridDragDrop;
class TGridPrint;
class TGridPersistence;
struct TMarkupExchange;
class IOfficeServers; struct TOfficeExchange;
class TGridFocusWindow;
class TGridChangeNotifier;
class TGridItem;
class TParkedRows;
struct TMouseState;
struct TKeyboardState;
class TGridSelecting;
class THTMLHintWindow;
struct TVezEzuzorEvadState;

// The string grid control: the base grid's cells, merged blocks and cell records, with the
// settings groups, lists and look that the grid's painting, editing and data exchange read, the
// per-cell and per-row look operations, the disjunct selections, and the questions the grid
// asks its owner about single cells (each a virtual operation that applies the grid's own rule
// and then fires its event).
//
// The grid is the front of the classes that do the work, and forwards to them: the look
// settings (TGridLookSettings), the cell painters (TCellLook, TCellPainter and its
// TCellTextPainter), the disjunct selection (TDisjunctSelection), the row marks (TRowMarks) and
// the header texts (THeaderTexts). Each talks to the grid through a narrow interface of its own,
// which the grid answers through an adapter per interface (grid/model/hosts/); the grid's remaining
// fields are in TVezEzuzorEvadState.h. docs/grid-layout.md says which file holds which operation.
//
// Columns are addressed by their real index; repaints go to display columns.
//
// Lifecycle: the constructor creates every owned object and sets every default; in design mode
// (csDesigning) the grid makes no editor controls and uses "Tahoma". When its owner is a form
// outside design mode the grid observes the form's size (SizeWithForm, the column stretch) and
// leaves the form's OnResize alone. Creating the window starts the grid timer (111, 500 ms); it
// dies with the window.
class TVezEzuzorEvad : public TBaseGrid, public foundation::IZORStyle, public foundation::IZORTones {
public:
    explicit TVezEzuzorEvad(plat::TComponent* AOwner);
    ~TVezEzuzorEvad() override;

    std::string ClassName() const override { return "TVezEzuzorEvad"; }

    // From another TVezEzuzorEvad: settings, counts and sizes first, the cells last. Other
    // sources are ignored.
    void Assign(const plat::TPersistent& Source) override;

    // ---- Virtual operations, in the grid's order ----------------------------------------------

    virtual TCellType GetCellType(int ARealCol, int ADisplRow);
    // The stored text of the current cell (of its block's base cell).
    virtual std::string GetCurrentCell();
    virtual void SetCurrentCell(const std::string& Value);
    virtual std::string GetCurrentCellText();
    virtual void SetCurrentEditText(const std::string& Value);
    virtual void PrintGetPageNum(int PageNum, int PageColNum, std::string& Text);
    virtual void GetEditorProp(int ARealCol, int ADisplRow, TEditLink* EditLink);
    virtual void CheckBoxClick(int ADisplCol, int ADisplRow, bool State);
    virtual void FixedEdit(int ADisplCol, int ADisplRow, TGridFixedCellEditor& Editor, plat::TStrings& Values);
    virtual void SelectionChangedNotify(int ADisplLeft, int ADisplTop, int ADisplRight, int ADisplBottom);
    virtual void InsertRowAt(int ADisplRow);
    virtual void RemoveRowAt(int ADisplRow);
    virtual void FilterDone();
    virtual void ColumnHeadersChanged();
    virtual void UpdateFooterCalc(int ARealCol);
    virtual void SaveOldCellValue(int ADisplCol, int ADisplRow);
    virtual void CanEditCell(int ARealCol, int ADisplRow, bool& CanEdit);
    // The cell found as the search footer's find parameters name it: shown lines, or real ones with
    // fnIncludeHiddenColumns and fnIncludeHiddenRows.
    virtual void SearchFooterAction(const std::string& Value, int ACol, int ARow, TSearchAction Action);
    virtual void ButtonClick(int ARealCol, int ADisplRow);
    virtual void ExpandClick(int ARealCol, int ADisplRow, bool Expanded);
    virtual void ComboCloseUp(int ARealCol, int ADisplRow);
    virtual void ComboDropDown(int ARealCol, int ADisplRow);
    virtual void GetCellCursor(int ADisplCol, int ADisplRow, int X, int Y);
    // OnCellsChanged, the registered notifiers in order, then every footer column.
    virtual void CellsChanged(const plat::TRect& R);
    virtual void UpdateAllFooterCalc();
    virtual void GetGridHint(int ADisplCol, int ADisplRow, std::string& WideHint, std::string& Hint);
    virtual void QueryCellColor(int ARealCol, int ADisplRow, plat::TFont& AFont, plat::TBrush& ABrush,
                                plat::TGridDrawState AState);
    virtual void GetCellPrintColor(int ARealCol, int ADisplRow, plat::TFont& AFont, plat::TBrush& ABrush,
                                   plat::TGridDrawState AState);
    virtual void GetCellBorder(int ARealCol, int ADisplRow, TCellBorders& Borders, plat::TPen& APen);
    virtual void GetCellPrintBorder(int ARealCol, int ADisplRow, plat::TPen& APen, TCellBorders& Borders);
    virtual void QueryCellAlignment(int ARealCol, int ADisplRow, plat::TAlignment& HAlign, TVAlignment& VAlign);
    virtual void GetCellFormat(int ARealCol, TSortStyle& Style, std::string& Prefix, std::string& Suffix);
    virtual void GetCellEditor(int ARealCol, int ADisplRow, TEditorType& Editor);
    virtual void GetCellEditorForShow(int ARealCol, int ADisplRow, TEditorType& Editor);
    virtual bool HasNoEditor(int ARealCol, int ADisplRow);
    virtual void IsFixedCell(int ADisplCol, int ADisplRow, bool& IsFixed);
    virtual void CanEditCellCheck(int ARealCol, int ADisplRow, bool& CanEdit);
    virtual void QueryPasswordCell(int ARealCol, int ADisplRow, bool& IsPassword);
    virtual void GetCellWordWrap(int ARealCol, int ADisplRow, bool& WordWrap);
    virtual bool HasComboBox(int ARealCol, int ADisplRow);
    virtual bool HasSpinEdit(int ARealCol, int ADisplRow);
    virtual void GetCheckTrue(int ARealCol, int ADisplRow, std::string& Value);
    virtual void GetCheckFalse(int ARealCol, int ADisplRow, std::string& Value);
    // The image list the image kinds of a cell draw from: GridImages.
    virtual plat::TImageList* GetGridImages(int ARealCol, int ADisplRow);
    // Fills FilterList with the column's values; whether any item resulted.
    virtual bool GetFilterItems(int ARealCol);
    virtual void IncRowCount();
    virtual void MouseActionsChanged();
    virtual bool IsDesigning();
    virtual void InvalidateRequest();
    virtual void NavigationChanged();
    // The full-grid copy: see TVezEzuzorEvad.cpp.
    virtual void AssignCells(const plat::TPersistent& Source);
    virtual std::uint32_t GetVersionNr() const;
    virtual std::string GetVersionString() const;
    virtual void CalcFooter(int ARealCol);
    // Progress of long row walks (calculations, sizing); the grid itself shows none.
    virtual void ExportNotification(TGridExportState /*AState*/, int /*ARow*/) {}

    // A footer row, a right fixed column or a fixed cell by IsFixedCell.
    bool IsFixed(int ARealCol, int ADisplRow) override;

    // ---- Lifecycle ------------------------------------------------------------------------------

    void RegisterSelListener(ITVezEzuzorEvadSelect* Listener);
    void UnRegisterSelListener(ITVezEzuzorEvadSelect*);
    ITVezEzuzorEvadSelect* SelListener() const;
    // A notifier is listed once and dropped when it is freed.
    void RegisterNotifier(TGridChangeNotifier* Notifier);
    void UnRegisterNotifier(TGridChangeNotifier* Notifier);

    // The version as "6.0.4.4"; writing does nothing.
    std::string GetVersion() const;
    void SetVersion(const std::string&) {}

    // Remembers every column width and the grid width, which window-size handling scales from.
    void InitOrigColSizes();
    const std::vector<int>& OrigColSizes() const;
    int GetOrigWidth() const;

    void Invalidate() override;
    // Shows (or with Force hides) the bars ScrollBarAlways asks for; see ScrollBarAlwaysShown.
    void UpdateScrollBarsAlways(bool Force);
    // What UpdateScrollBarsAlways decided for a bar (SB_HORZ or SB_VERT): shown and enabled.
    // A bar the rows or columns need shows anyway; one shown while everything fits is kept shown,
    // disabled, by the library grid.
    bool ScrollBarAlwaysShown(int ABar) const;
    bool ScrollBarAlwaysEnabled(int ABar) const;
    // The scroll bars as sizing and zooming keep them up to date: the proportional thumbs
    // (nothing while ScrollLock is set), the flat bars' visibility and their copy of the window
    // bars' state, and the thumb-drag hint. ABar is SB_HORZ, SB_VERT or SB_BOTH.
    void UpdateVScrollBar();
    void UpdateHScrollBar();
    void ShowFlatScrollBar(int ABar, bool AShow);
    void SyncFlatVScrollBar();
    void SyncFlatHScrollBar();
    void HideScrollHint();
    // Set while a zoom resizes every line, so that the thumbs are computed once afterwards.
    bool GetScrollLock() const;
    void SetScrollLock(bool Value);
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

    // ---- Scroll bars (TGridScrolling, TVezEzuzorEvadScrolling.cpp) ----------------------------
    // The window bars as flat scroll bars of the common controls (TFlatScrollBars): nothing
    // happens without the library's function, and the property calls act only while flat.
    void InitFlatScrollBars();
    void DoneFlatScrollBars();
    bool GetFlatScrollBars() const;
    void SetFlatScrollInfo(int ABar, const plat::SCROLLINFO& AInfo, bool ARedraw);
    void SetFlatScrollProp(unsigned AIndex, std::intptr_t AValue, bool ARedraw);
    void ApplyScrollStyle();
    void ApplyScrollColor();
    void ApplyScrollWidth();
    void UpdateFlatScrollBars();
    // The thin bars of ScrollType ssMetro, made when the window exists: 6 pixels along the right
    // and the bottom edge. nullptr while there are none.
    void CreateScrollControls();
    TScrollControl* GetScrollControl(bool AVertical) const;
    // Drag scrolling (DragScrollOptions) runs before the inherited handling.
    void DragOver(plat::TObject* Source, int X, int Y, plat::TDragState State, bool& Accept) override;
    TDragScrollDirection GetDragScrollDirection() const;
    bool GetDragScrolling() const;
    // The hint shown while a thumb is dragged with ScrollHints.
    THTMLHintWindow* ScrollHintWindow() const;
    bool GetScrollHintShown() const;

    TScrollHintEvent OnScrollHint;
    TDragScrollEvent OnDragScroll;
    TScrollCellEvent OnScrollCell;

    // Nested update blocks: while one is open the grid paints nothing, and when the outermost
    // ends the whole grid repaints once. Taken only while the grid is visible; an unbalanced
    // EndUpdate never takes the count below 0.
    void BeginUpdate();
    void EndUpdate();
    int GetUpdateCount() const;
    // A lock without touching the window, for scrolls that must not repaint.
    void StartUpdate();
    // Ends any lock without a repaint.
    void ResetUpdate();
    bool GetLockUpdate() const { return GetUpdateCount() != 0; }
    void SetLockUpdate(bool Value);

    // The grid timer runs while the window exists: blinking, follow-the-mouse selection and the
    // expiry of the incremental search text.
    static constexpr std::uintptr_t GridTimerID = 111;
    static constexpr unsigned GridTimerMs = 500;

    // Text in a blink tag shows in one phase of the grid timer only.
    bool GetEnableBlink() const;
    void SetEnableBlink(bool Value);
    bool GetGridBlink() const;
    int GetTimerTicks() const;
    // The incremental search text and the timer ticks since its last key; it expires after four.
    const std::string& GetSearchInc() const;
    void SetSearchInc(const std::string& Value);

    // ---- Cell look ------------------------------------------------------------------------------

    void SetCellColor(int ARealCol, int ADisplRow, plat::TColor Value);
    // clNone for a cell without a record; no record is made.
    plat::TColor GetCellColor(int ARealCol, int ADisplRow) const;
    void SetCellColorTo(int ARealCol, int ADisplRow, plat::TColor Value);
    void SetCellFontColor(int ARealCol, int ADisplRow, plat::TColor Value);
    void SetCellFontStyle(int ARealCol, int ADisplRow, plat::TFontStyles Value);
    void SetCellAlignment(int ARealCol, int ADisplRow, plat::TAlignment Value);
    bool GetCellReadOnly(int ARealCol, int ADisplRow) const;
    plat::TControl* GetCellControl(int ARealCol, int ADisplRow) const;

    // Every normal cell of the row (FixedCols .. AllColCount - 1), then one repaint of the row.
    // clNone clears that colour only; a record left with nothing but defaults is freed. A row
    // outside the grid raises EInvalidGridOperation.
    void SetRowColor(int ADisplRow, plat::TColor Value);
    void SetRowColorTo(int ADisplRow, plat::TColor Value);
    void SetRowFontColor(int ADisplRow, plat::TColor Value);

    // ---- Text -----------------------------------------------------------------------------------

    // Grid text is UTF-8 throughout, so the wide forms are the plain ones.
    std::string GetWideCellText(int ARealCol, int ADisplRow) { return GetCellText(ARealCol, ADisplRow); }
    void SetWideCellText(int ARealCol, int ADisplRow, const std::string& Value)
    {
        SetCellText(ARealCol, ADisplRow, Value);
    }
    // The cell text without its mini-HTML tags.
    std::string GetCellPlainText(int ARealCol, int ADisplRow);
    // By real row, hidden rows included; a negative index gives "" (0).
    std::string GetAllCellText(int ARealCol, int ARealRow);
    int GetAllCellObject(int ARealCol, int ARealRow);
    // The short date of the run-time settings; empty for dates up to 0 unless ShowNullDates.
    void SetCellDate(int ARealCol, int ADisplRow, plat::TDateTime Date);
    // The most lines a cell of the row holds, for sizing the row and its editor: 1 unless
    // Multilinecells is on; then the largest line count of the texts the displayed columns show,
    // hidden columns left out.
    int GetMaxRowLines(int ADisplRow) const;

    // ---- Fills ----------------------------------------------------------------------------------
    // DoFixed: every cell; otherwise the cells between the fixed rows, columns, footers and right
    // columns. Rows outer, columns inner, through SetCellText; the footer is recalculated after.

    void TextFill(bool DoFixed, const std::string& Txt);
    // Fmt with the column and the row as its two integer arguments.
    void FormatFill(bool DoFixed, const std::string& Fmt);
    // A random integer 0 .. Rnd - 1 per cell.
    void RandomFill(bool DoFixed, int Rnd);
    // "column:row" per cell.
    void LinearFill(bool DoFixed);

    // ---- Repaint --------------------------------------------------------------------------------

    void RepaintRow(int ADisplRow);
    void RepaintCol(int ADisplCol);
    // Cells of a rectangle; the whole grid when a corner is out of view.
    void RepaintRect(const plat::TRect& R);
    // The change handler of a cell's multi-image list, which names its cell as the store keeps it.
    void MultiImageChanged(plat::TObject* List, int ARealCol, int ADisplRow);

    // ---- Cells and the current cell -------------------------------------------------------------

    // Exchanges texts and records of two cells, without repaint or events. Merged blocks
    // holding either cell are split first: a block cannot follow single cells. While the grid has
    // nodes, a node and the rows' levels stay on their rows (the outline is the rows'); a node
    // whose column-0 cell is exchanged for a cell holding an object of its own is removed, its
    // rows shown first.
    void SwapCells(plat::TPoint FromCell, plat::TPoint ToCell);
    // Display indexes: the row first, then the column.
    void GotoCell(int ADisplCol, int ADisplRow);
    void EditCell(int ADisplCol, int ADisplRow);
    void MoveToCell(int ADisplCol, int ADisplRow);
    // The cell under a screen point; -1, -1 outside the cells.
    void ScreenToCell(plat::TPoint ScreenPoint, int& ADisplCol, int& ADisplRow) const;
    bool IsOnSizingBorder(int X, int Y) const;
    void SetSelection(const plat::TGridRect& Value);
    plat::TInplaceEdit* GetNormalEdit() const { return InplaceEditor(); }

    // ---- Disjunct selection (TDisjunctSelection) ------------------------------------------------

    // Invalid indexes raise ZOdeVuzeViriz. Rows as the picks name them (APickRow): shown rows, or
    // real rows under MouseActions.RowSelectPersistent; columns are shown columns.
    bool GetRowSelect(int APickRow) const { return FSelection->GetRowSelect(APickRow); }
    void SetRowSelect(int APickRow, bool Select) { FSelection->SetRowSelect(APickRow, Select); }
    bool GetColSelect(int ADisplCol) const { return FSelection->GetColSelect(ADisplCol); }
    void SetColSelect(int ADisplCol, bool Select) { FSelection->SetColSelect(ADisplCol, Select); }
    void SelectRows(int FromPickRow, int Count) { FSelection->SelectRows(FromPickRow, Count); }
    void UnSelectRows(int FromPickRow, int Count) { FSelection->UnSelectRows(FromPickRow, Count); }
    void SelectCols(int FromDisplCol, int Count) { FSelection->SelectCols(FromDisplCol, Count); }
    void UnSelectCols(int FromDisplCol, int Count) { FSelection->UnSelectCols(FromDisplCol, Count); }
    void SelectRange(int FromDisplCol, int ToDisplCol, int FromDisplRow, int ToDisplRow)
    {
        FSelection->SelectRange(FromDisplCol, ToDisplCol, FromDisplRow, ToDisplRow);
    }
    void ClearRowSelect() { FSelection->ClearRowSelect(); }
    void ClearColSelect() { FSelection->ClearColSelect(); }
    void SelectionToRowSelect(bool All) { FSelection->SelectionToRowSelect(All); }
    void SelectionToColSelect(bool All) { FSelection->SelectionToColSelect(All); }
    int RowSelectCount() const { return FSelection->RowSelectCount(); }
    int ColSelectCount() const { return FSelection->ColSelectCount(); }
    int SelectedRowCount() const { return FSelection->SelectedRowCount(); }
    int SelectedColCount() const { return FSelection->SelectedColCount(); }
    int SelectedCellsCount() { return FSelection->SelectedCellsCount(); }
    void ClearSelectedCells() { FSelection->ClearSelectedCells(); }
    // The selected rows in the order they were selected.
    std::vector<int> SelectedRows() const { return FSelection->SelectedRows(); }
    // The disjunct cell selection that the mouse handling keeps.
    TCellSelection& SelectedCells() { return FSelection->Cells(); }

    // ---- Row marks (TRowMarks) ------------------------------------------------------------------

    bool GetRowModified(int ADisplRow) const { return FRowMarks->GetRowModified(ADisplRow); }
    void SetRowModified(int ADisplRow, bool State) { FRowMarks->SetRowModified(ADisplRow, State); }
    int ModifiedRowCount() const { return FRowMarks->ModifiedRowCount(); }
    void ClearModifiedRows() { FRowMarks->ClearModifiedRows(); }
    bool GetRowEnabled(int ADisplRow) const { return FRowMarks->GetRowEnabled(ADisplRow); }

    // ---- Headers (THeaderTexts) -----------------------------------------------------------------

    plat::TStringList& ColumnHeaders() { return FHeaders->ColumnHeaders(); }
    void SetColumnHeaders(const plat::TStrings& Value) { FHeaders->SetColumnHeaders(Value); }
    plat::TStringList& RowHeaders() { return FHeaders->RowHeaders(); }
    void SetRowHeaders(const plat::TStrings& Value) { FHeaders->SetRowHeaders(Value); }
    void ShowColumnHeaders() { FHeaders->ShowColumnHeaders(); }
    void ClearColumnHeaders() { FHeaders->ClearColumnHeaders(); }
    void ShowRowHeaders() { FHeaders->ShowRowHeaders(); }
    void ClearRowHeaders() { FHeaders->ClearRowHeaders(); }

    // ---- Rows and columns: insertion, removal, clearing (TGridStructure) -------------------------
    // Rows are display rows. Removers ignore an ADisplRow outside the rows and cut the count to
    // the rows there are; each removal ends with one cells-changed notification, and bulk
    // removals take every row in one pass. Column arguments are real columns, or display
    // columns mapped to real ones while SaveHiddenCells is set.

    virtual void RemoveRowsEx(int ADisplRow, int RCount);
    virtual void RemoveRows(int ADisplRow, int RCount);
    // Ignored for a negative count or an ADisplRow outside 0 .. RowCount. Controls in cells (kept by
    // real row) at or below the new rows move down with UpdateCellControls.
    virtual void InsertRows(int ADisplRow, int RCount, bool UpdateCellControls = true);
    // Real columns, hidden ones included; the count is cut at the last real column.
    virtual void RemoveCols(int ARealCol, int CCount);
    virtual void InsertCols(int ARealCol, int CCount);
    void DeleteRows(int ADisplRow, int RCount);
    // With the floating footer showing the last row the new row opens above it.
    void AddRow();
    void AddColumn();
    // Normal rows whose display text in ADisplCol was seen above; DoCase compares with case.
    void RemoveDuplicates(int ADisplCol, bool DoCase);
    void RemoveSelectedRows();
    void RemoveUnSelectedRows();
    void RemoveSelectedCols();
    void RemoveUnSelectedCols();
    // Unless ClearTextOnly, the records of the cells go too.
    virtual void ClearRect(int ACol1, int ADisplRow1, int ACol2, int ADisplRow2);
    void ClearRows(int ADisplRow, int RCount);
    void ClearCols(int ACol, int CCount);
    void ClearNormalRows(int ADisplRow, int RCount);
    void ClearNormalCols(int ACol, int CCount);
    void ClearNormalCells();
    void ClearSelection();
    void Clear();
    void ClearAll();
    virtual void TrimRect(int ACol1, int ADisplRow1, int ACol2, int ADisplRow2);
    void TrimColumn(int ACol);
    void TrimRow(int ADisplRow);
    void TrimAll();
    void ColorRect(int ARealCol1, int ADisplRow1, int ARealCol2, int ADisplRow2, plat::TColor AColor);
    bool IsWideCell(int ARealCol, int ADisplRow);
    bool IsCell(const std::string& SubStr, int& ARealCol, int& ADisplRow) const;

    // ---- Merging, moving, swapping, column order (TGridStructure) -------------------------------
    // A move carries records, sort columns, the recorded column order and cell controls along;
    // with EnhRowColMove the widths (heights) go with their lines. A synchronised grid that
    // follows moves does each move once.

    void MergeColumnCells(int ARealCol, bool MainMerge);
    void MergeRowCells(int ADisplRow, bool MainMerge);
    void SplitColumnCells(int ARealCol);
    void SplitRowCells(int ADisplRow);
    void SplitAllCells();
    void MergeCols(int ARealCol1, int ARealCol2, const std::string& Separator);
    void MoveColumn(int ADisplFrom, int ADisplTo);
    // A row may not take the place of the floating footer's last row.
    void MoveRow(int ADisplFrom, int ADisplTo);
    void SwapColumns(int ARealCol1, int ARealCol2);
    void SwapRows(int ADisplRow1, int ADisplRow2);
    void SetColumnOrder();
    void ResetColumnOrder();
    int ColumnPosition(int ARealCol) const;
    int ColumnAtPosition(int ARealPosition);
    int ColumnByHeader(const std::string& AValue) const;

    // ---- Hidden rows and columns (THiddenLines) -------------------------------------------------
    // Columns hide from the display only; rows leave the grid, parked with their cells, records,
    // height and marks, and come back at the place their real index takes. Filter passes
    // (HideRowList) are undone last first by UnHideRowList.

    int RealColIndex(int ADisplCol) const override;
    int DisplColIndex(int ARealCol) const override;
    int RealRowIndex(int ADisplRow) const;
    int DisplRowIndex(int ARealRow) const;
    int RealCol() const;
    int RealRow() const;
    void HideColumn(int ARealCol);
    void HideColumns(int ARealFrom, int ARealTo);
    void UnHideColumn(int ARealCol);
    void UnHideColumns(int ARealFrom, int ARealTo);
    void UnHideColumnsAll();
    bool IsHiddenColumn(int ARealCol) const;
    int NumHiddenColumns() const;
    int TotalColCount() const override;
    void HideRow(int ARealRow);
    void HideRows(int ARealFrom, int ARealTo);
    void HideRowsEx(int ARealFrom, int ARealTo);
    void HideRowList(const TIntList& RowList);
    void HideSelectedRows();
    void HideUnSelectedRows();
    void UnHideRow(int ARealRow);
    // The hidden rows of ARealFrom .. ARealTo come back, but only when ARealFrom itself is
    // hidden: HideRow(3) then UnHideRows(2, 3) leaves row 3 hidden.
    void UnHideRows(int ARealFrom, int ARealTo);
    void UnHideRowsAll();
    void UnHideRowList();
    bool IsHiddenRow(int ARealRow) const;
    // The cache the callers keep is not needed: the store answers in O(log n) itself.
    bool IsHiddenRow(int ARealRow, TIntList*&) const;
    int NumHiddenRows() const;
    int TotalRowCount() const;
    int GetFilterLevel() const;
    plat::TStrings* GetHiddenRowStrings(int ARealRow) const;
    // Drops the hidden rows without showing them; their records are freed.
    void ClearHiddenRows();
    // No row is hidden beyond reach: each hidden row is shown again through why it was hidden,
    // by taking back its filter pass (still counted), by expanding a contracted node below the
    // fixed rows that covers it, or (hidden by the user or from code) by UnHideRow. The first real row for which none
    // holds, -1 while every one is reachable; one pass over the hidden rows and the nodes.
    int FirstUnreachableHiddenRow();
    bool IsIgnoredColumn(int ARealCol) const;
    // The selection parks just outside the grid while no normal row holds it, and returns as it
    // was when its rectangle still starts inside the grid, else on the first normal cell. Rows
    // leaving and coming in park and return it themselves.
    void HideSelection();
    void UnHideSelection();
    bool SelectionHidden() const;
    void UpdateEditMode() { SelectCell(GetCol(), GetRow()); }
    // Disabled rows paint with DisabledFontColor while UseEnabledRows is set.
    bool GetUseEnabledRows() const;
    void SetUseEnabledRows(bool Value);
    void SetRowEnabled(int ADisplRow, bool State) { FRowMarks->SetRowEnabled(ADisplRow, State); }

    // ---- Outline (TOutline) ----------------------------------------------------------------------
    // Nodes in column 0 own the rows of their span; contracting one parks its rows in the
    // hidden-row store, one pass for one node as for all. Rows are display rows unless a name
    // says real; rows without a node answer -1, 0 or false and nothing changes.

    // A span past the last row is cut to the rows present; 0 reaches to the next node row.
    void AddNode(int ARealRow, int Span);
    void RemoveNode(int ARealRow);
    void RemoveAllNodes();
    // Whether column 0 of the row holds an outline node / a grouping summary; false outside.
    bool IsNode(int ADisplRow);
    bool IsSummary(int ADisplRow);
    // Contracted.
    bool GetNodeState(int ADisplRow);
    void SetNodeState(int ADisplRow, bool Value);
    int GetNodeLevel(int ADisplRow);
    int GetNodeSpan(int ADisplRow);
    void SetNodeSpan(int ADisplRow, int Span);
    void UpdateNodeSpan(int ADisplRow, int Delta);
    int GetSubNodeCount(int ADisplRow);
    void UpdateSubNodeCount(int ADisplRow, int Delta);
    // The tree line of a row: 0 node row, 1 last row of a span, 2 row inside a span.
    int GetNodeSpanType(int ADisplRow);
    int GetNumNodes();
    void ExpandNode(int ARealRow);
    void ContractNode(int ARealRow);
    void ExpandAll();
    void ContractAll();
    int GetParentRow(int ADisplRow);
    void InsertChildRow(int ARealRow, int InsertAt);
    void RemoveChildRow(int ARealRow);
    void InsertNormalRow(int ARealRow);
    void RemoveNormalRow(int ADisplRow);
    void AddExpand(int ARealCol, int ADisplRow, int ExpandedHeight);
    void RemoveExpand(int ARealCol, int ADisplRow);
    bool HasExpand(int ARealCol, int ADisplRow);
    bool ToggleExpand(int ARealCol, int ADisplRow);
    bool GetExpandState(int ARealCol, int ADisplRow);
    // Whether a click at X lands on the node glyph of the row: left to right X counts from the
    // cell's left edge, right to left X is in client pixels.
    bool IsOnNodeGlyph(int ADisplRow, int X);
    bool HasNodes() override;
    int GetNodeIndent(int ADisplRow) override;

    // ---- Grouping (TRowGrouping) -----------------------------------------------------------------
    // Rows grouped by the stored text of a column under outline header nodes (the column leaves
    // the grid until ungrouping puts it back), a second level inside the groups, and a value
    // written per expanded group into its summary row, or its header row when it has none.
    // Group, UnGroup and SubGroup build the new row order in one pass.

    virtual void SubGroup(int ARealCol);
    virtual void SubUnGroup(int ARealCol);
    virtual void Group(int ARealCol);
    virtual void UnGroup();
    // Kinds 1 .. 8: sum, average, minimum, maximum, count, OnGroupCalc, distinct, deviation.
    void GroupCalc(int ARealCol, int Method);
    // Each also sets the column's footer calculation while the floating footer shows.
    void GroupSum(int ARealCol);
    void GroupAvg(int ARealCol);
    void GroupMin(int ARealCol);
    void GroupMax(int ARealCol);
    void GroupCount(int ARealCol);
    void GroupCustomCalc(int ARealCol);
    void GroupDistinct(int ARealCol);
    void GroupStdDev(int ARealCol);
    // Applies one component style's colours (TGridStyles); SetComponentStyle and the looks that
    // name a style call it.
    virtual void SetStyle(foundation::TZORStyle AStyle);

    // ---- Cell objects (TCellObjects) ------------------------------------------------------------
    // A cell owns at most one cell object besides its text; adding one replaces what the cell
    // had. Add... keeps the caller's objects, Create... makes one the cell owns and hands it out
    // for filling. Kind-specific operations touch only their own kind and answer -1, nullptr,
    // clNone or false elsewhere; outside the grid nothing happens, except that the check box and
    // radio button adds raise "Invalid cell". Check box adds and states take real rows (a hidden
    // row's box is reached in its parked row); the rest take display rows and real columns.

    // The cell's object as shown: column 0 answers the shared row check box under
    // HotmailRowSelect, as GetCellType does.
    virtual TCellGraphic* GetCellGraphic(int ARealCol, int ADisplRow);
    // Replaces the cell's object by an empty one; no text is written.
    TCellGraphic* CreateCellGraphic(int ARealCol, int ADisplRow);
    bool RemoveCellGraphic(int ARealCol, int ADisplRow);
    bool RemoveCellGraphicOfType(int ARealCol, int ADisplRow, TCellType Kind);
    bool HasCellTypeIn(int ARealCol, int ADisplRow, std::initializer_list<TCellType> Kinds);
    bool IsDataCell(int ARealCol, int ADisplRow)
    {
        return HasCellTypeIn(ARealCol, ADisplRow, {ctDataCheckBox, ctDataImage, ctVirtCheckBox, ctRowCheckBox});
    }
    bool IsControlCell(int ARealCol, int ADisplRow)
    {
        return HasCellTypeIn(ARealCol, ADisplRow,
                             {ctCheckBox, ctDataCheckBox, ctRadio, ctButton, ctVirtCheckBox, ctRowCheckBox,
                              ctRadioButton, ctTriStateCheckBox});
    }

    void AddBitmap(int ARealCol, int ADisplRow, plat::TBitmap* ABmp, bool Transparent, TCellHAlign hal,
                   TCellVAlign val);
    plat::TBitmap* CreateBitmap(int ARealCol, int ADisplRow, bool Transparent, TCellHAlign hal, TCellVAlign val);
    plat::TBitmap* GetBitmap(int ARealCol, int ADisplRow) const;
    bool HasBitmap(int ARealCol, int ADisplRow) const;
    void RemoveBitmap(int ARealCol, int ADisplRow);
    void AddPicture(int ARealCol, int ADisplRow, plat::TPicture* APicture, bool Transparent, TStretchMode StretchMode,
                    int padding, TCellHAlign hal, TCellVAlign val);
    plat::TPicture* CreatePicture(int ARealCol, int ADisplRow, bool Transparent, TStretchMode StretchMode, int padding,
                                  TCellHAlign hal, TCellVAlign val);
    plat::TPicture* GetPicture(int ARealCol, int ADisplRow) const;
    bool HasPicture(int ARealCol, int ADisplRow) const;
    void RemovePicture(int ARealCol, int ADisplRow);
    void AddFilePicture(int ARealCol, int ADisplRow, TFilePicture* AFilePicture, bool Transparent,
                        TStretchMode StretchMode, int padding, TCellHAlign hal, TCellVAlign val);
    TFilePicture* CreateFilePicture(int ARealCol, int ADisplRow, bool Transparent, TStretchMode StretchMode,
                                    int padding, TCellHAlign hal, TCellVAlign val);
    TFilePicture* GetFilePicture(int ARealCol, int ADisplRow) const;
    void RemoveFilePicture(int ARealCol, int ADisplRow);
    void AddIcon(int ARealCol, int ADisplRow, plat::TIcon* AIcon, TCellHAlign hal, TCellVAlign val);
    plat::TIcon* CreateIcon(int ARealCol, int ADisplRow, TCellHAlign hal, TCellVAlign val);
    void RemoveIcon(int ARealCol, int ADisplRow);
    // The image kinds add nothing without GridImages.
    void AddImageIdx(int ARealCol, int ADisplRow, int Aidx, TCellHAlign hal, TCellVAlign val);
    bool GetImageIdx(int ARealCol, int ADisplRow, int& idx) const;
    void SetImageIdx(int ARealCol, int ADisplRow, int Idx);
    void RemoveImageIdx(int ARealCol, int ADisplRow);
    void AddDataImage(int ARealCol, int ADisplRow, int Aidx, TCellHAlign hal, TCellVAlign val);
    void RemoveDataImage(int ARealCol, int ADisplRow);
    bool HasDataImage(int ARealCol, int ADisplRow) const;
    void AddMultiImage(int ARealCol, int ADisplRow, int Dir, TCellHAlign hal, TCellVAlign val);
    void RemoveMultiImage(int ARealCol, int ADisplRow);
    TIntList* GetCellImageList(int ARealCol, int ADisplRow) const;
    std::intptr_t GetCellImageKey(int ARealCol, int ADisplRow) const;
    void AddInterfacedCell(int ARealCol, int ADisplRow, plat::TObject* AObject);
    plat::TObject* GetInterfacedCell(int ARealCol, int ADisplRow) const;
    void RemoveInterfacedCell(int ARealCol, int ADisplRow);

    void AddRotated(int ARealCol, int ADisplRow, int AAngle, const std::string& s);
    void SetRotated(int ARealCol, int ADisplRow, int AAngle);
    bool IsRotated(int ARealCol, int ADisplRow, int& aAngle) const;
    void RemoveRotated(int ARealCol, int ADisplRow);
    void AddComment(int ARealCol, int ADisplRow, const std::string& Comment);
    void AddColorComment(int ARealCol, int ADisplRow, const std::string& Comment, plat::TColor Color);
    bool IsComment(int ARealCol, int ADisplRow, std::string& comment) const;
    void RemoveComment(int ARealCol, int ADisplRow);
    void RemoveAllComments();
    void AddMarker(int ARealCol, int ADisplRow, int ErrPos, int ErrLen);
    void RemoveMarker(int ARealCol, int ADisplRow);
    void RemoveAllMarkers();
    void GetMarker(int ARealCol, int ADisplRow, int& ErrPos, int& ErrLen) const;

    void AddProgress(int ARealCol, int ADisplRow, plat::TColor FGColor, plat::TColor BKColor);
    void AddProgressEx(int ARealCol, int ADisplRow, plat::TColor FGColor, plat::TColor FGTextColor,
                       plat::TColor BKColor, plat::TColor BKTextColor);
    void AddProgressFormatted(int ARealCol, int ADisplRow, plat::TColor FGColor, plat::TColor FGTextColor,
                              plat::TColor BKColor, plat::TColor BKTextColor, const std::string& Fmt, int Min, int Max);
    bool HasProgress(int ARealCol, int ADisplRow) const;
    void RemoveProgress(int ARealCol, int ADisplRow);
    void AddVezProgress(int ARealCol, int ADisplRow, int Min, int Max);
    void RemoveVezProgress(int ARealCol, int ADisplRow);
    void AddProgressPie(int ARealCol, int ADisplRow, plat::TColor Color, int Value);
    void SetProgressPie(int ARealCol, int ADisplRow, int Value);
    void RemoveProgressPie(int ARealCol, int ADisplRow);
    void AddRangeIndicator(int ARealCol, int ADisplRow, int Range, plat::TColor NegColor, plat::TColor PosColor,
                           bool ShowValue);
    void RemoveRangeIndicator(int ARealCol, int ADisplRow);
    void AddShape(int ARealCol, int ADisplRow, TCellShape Shape, plat::TColor FillColor, plat::TColor LineColor,
                  TCellHAlign hal, TCellVAlign val);
    void SetShapeColor(int ARealCol, int ADisplRow, plat::TColor FillColor);
    plat::TColor GetShapeColor(int ARealCol, int ADisplRow) const;
    void RemoveShape(int ARealCol, int ADisplRow);
    void AddRating(int ARealCol, int ADisplRow, int Scale, plat::TColor FillColor, plat::TColor EmptyColor);
    bool HasRating(int ARealCol, int ADisplRow) const;
    void RemoveRating(int ARealCol, int ADisplRow);
    // With AutoRange the page is the row's height and the range the height the text needs.
    void AddScrollBar(int ARealCol, int ADisplRow, bool AutoRange);
    bool HasScrollBar(int ARealCol, int ADisplRow) const;
    bool HasAutoRangeScrollBar(int ARealCol, int ADisplRow) const;
    void RemoveScrollBar(int ARealCol, int ADisplRow);
    void SetScrollPosition(int ARealCol, int ADisplRow, int Pos);
    int GetScrollPosition(int ARealCol, int ADisplRow) const;
    void SetScrollProp(int ARealCol, int ADisplRow, const TScrollProp& Prop);
    TScrollProp GetScrollProp(int ARealCol, int ADisplRow) const;

    void AddButton(int ARealCol, int ADisplRow, int bw, int bh, const std::string& Caption, TCellHAlign hal,
                   TCellVAlign val);
    void AddBitButton(int ARealCol, int ADisplRow, int bw, int bh, const std::string& Caption, plat::TBitmap* Glyph,
                      TCellHAlign hal, TCellVAlign val);
    plat::TBitmap* CreateBitButton(int ARealCol, int ADisplRow, int bw, int bh, const std::string& Caption,
                                   TCellHAlign hal, TCellVAlign val);
    // Display columns for the four below.
    void SetButtonText(int ADisplCol, int ADisplRow, const std::string& Caption);
    std::string GetButtonText(int ADisplCol, int ADisplRow) const;
    void PushButton(int ADisplCol, int ADisplRow, bool push);
    plat::TRect GetButtonRect(int ADisplCol, int ADisplRow) const;
    bool HasButton(int ARealCol, int ADisplRow) const;
    void RemoveButton(int ARealCol, int ADisplRow);
    void RemoveAllButtons();
    plat::TRect GetExpandRect(int ARealCol, int ADisplRow) const;

    void AddRadio(int ARealCol, int ADisplRow, int DirRadio, int IdxRadio, plat::TStrings* sl);
    plat::TStringList* CreateRadio(int ARealCol, int ADisplRow, int DirRadio, int IdxRadio);
    bool GetRadioIdx(int ARealCol, int ADisplRow, int& IdxRadio) const;
    bool SetRadioIdx(int ARealCol, int ADisplRow, int IdxRadio);
    plat::TStrings* GetRadioStrings(int ARealCol, int ADisplRow) const;
    bool IsRadio(int ARealCol, int ADisplRow) const;
    void RemoveRadio(int ARealCol, int ADisplRow);
    // The space key's step through a radio group.
    bool SelectNextRadio(int ARealCol, int ADisplRow, bool FromKey);

    void AddCheckBox(int ARealCol, int ARealRow, bool State, bool Data);
    void AddCheckBox(int ARealCol, int ARealRow, TCheckBoxState State);
    void AddCheckBoxColumn(int ARealCol, bool DefaultState = false, bool DataCheckBox = false);
    void AddTriStateCheckBoxColumn(int ARealCol, TCheckBoxState State);
    void RemoveCheckBoxColumn(int ARealCol);
    void RemoveCheckBox(int ARealCol, int ADisplRow);
    bool HasCheckBox(int ARealCol, int ADisplRow);
    bool HasDataCheckBox(int ARealCol, int ADisplRow);
    bool GetCheckBoxState(int ARealCol, int ARealRow, bool& State);
    bool GetCheckBoxState(int ARealCol, int ARealRow, TCheckBoxState& State);
    bool IsChecked(int ARealCol, int ARealRow);
    bool SetCheckBoxState(int ARealCol, int ARealRow, bool State);
    bool SetCheckBoxState(int ARealCol, int ARealRow, TCheckBoxState State);
    virtual bool ToggleCellCheckBox(int ARealCol, int ADisplRow, bool FromClick);
    bool ToggleCheckBox(int ARealCol, int ADisplRow) { return ToggleCellCheckBox(ARealCol, ADisplRow, false); }
    bool ApplyCheckBoxState(int ARealCol, int ADisplRow, bool State);
    void CheckAll(int ARealCol);
    void UnCheckAll(int ARealCol);
    bool IsInCheckBox(int ARealCol, int ADisplRow, int XPos, int YPos);
    static TCheckBoxState BoolToCheckBoxState(bool bChecked);
    // The rows (FixedRows and below) whose box in CheckBoxColumn is checked (RemoveChecked) or
    // unchecked go in one pass.
    void RemoveCheckedRows(int CheckBoxColumn, bool RemoveChecked);

    void AddRadioButton(int ARealCol, int ARealRow, bool State);
    void RemoveRadioButton(int ARealCol, int ADisplRow);
    bool HasRadioButton(int ARealCol, int ADisplRow) const;
    bool IsRadioButtonChecked(int ARealCol, int ADisplRow) const;
    bool SetRadioButtonState(int ARealCol, int ADisplRow, bool State);
    void AddRadioButtonColumn(int ARealCol);
    void RemoveRadioButtonColumn(int ARealCol);
    void SetRadioButtonColumnIndex(int ARealCol, int ADisplRow);
    int GetRadioButtonColumnIndex(int ARealCol) const;
    virtual bool SelectRadioButton(int ARealCol, int ADisplRow, bool FromClick);

    // Numbers in cells: "" and "-" read as 0, other texts that are no number raise
    // ZOdeVuzeViriz "Cell does not contain integer value" ("... a float value").
    void SetCellInt(int ARealCol, int ADisplRow, int Value);
    int GetCellInt(int ARealCol, int ADisplRow);
    void SetCellFloat(int ARealCol, int ADisplRow, double Value);
    double GetCellFloat(int ARealCol, int ADisplRow);
    double GetAllCellFloat(int ARealCol, int ARealRow);

    // ---- Column and row calculations, auto-numbering ------------------------------------------
    // Aggregates of cell texts (see TColumnCalcs, TRowCalcs). FromRow or ToRow -1: the whole
    // non-fixed range up to the footer rows; a ToRow past the shown rows names real rows, hidden
    // rows included. In a grouped grid node and summary rows are not counted; average and
    // deviation divide by the rows counted; an empty range gives 0.
    double ColumnSum(int ARealCol, int FromRow, int ToRow);
    double ColumnAvg(int ARealCol, int FromRow, int ToRow);
    double ColumnMin(int ARealCol, int FromRow, int ToRow);
    double ColumnMax(int ARealCol, int FromRow, int ToRow);
    double ColumnStdDev(int ARealCol, int FromRow, int ToRow);
    double ColumnDistinct(int ARealCol, int FromRow, int ToRow);
    // OnColumnCalc's result; 0 without a handler.
    double ColumnCustomCalc(int ARealCol, int FromRow, int ToRow);
    double RowSum(int ADisplRow, int FromRealCol, int ToRealCol);
    double RowAvg(int ADisplRow, int FromRealCol, int ToRealCol);
    double RowMin(int ADisplRow, int FromRealCol, int ToRealCol);
    double RowMax(int ADisplRow, int FromRealCol, int ToRealCol);
    // Numbers the non-fixed rows of a column / shown columns of a row (TAutoNumbering).
    void AutoNumberCol(int ARealCol);
    void AutoNumberRow(int ADisplRow);
    int GetAutoNumberStart() const;
    void SetAutoNumberStart(int Value);
    int GetAutoNumberOffset() const;
    void SetAutoNumberOffset(int Value);
    TSortDirection GetAutoNumberDirection() const;
    void SetAutoNumberDirection(TSortDirection Value);
    // The floating footer's calculation of a column (-1: all), see TFooterCalc; CalcFooter
    // waits for the end of an update block.
    virtual void CalcFooterColumn(int ARealCol);

    // The dispatchers: each fires its event.
    virtual void CheckBoxChange(int ARealCol, int ADisplRow, bool State);
    // OnRatingChange's Allow, which starts true.
    virtual bool RatingChange(int ARealCol, int ADisplRow, double Value);
    // The current cell with the colour (its text) or image the picker editors chose.
    virtual void ColorSelect(plat::TColor Color, const std::string& Value);
    virtual void ImageSelect(int Index);
    virtual void CanAddRow(bool& CanAdd);
    virtual void CanInsertRow(int ADisplRow, bool& CanInsert);
    // Called by the key handling after F2; does nothing here.
    virtual void F2Pressed() {}

    TCheckBoxClickEvent OnCheckBoxChange;
    TRatingChangeEvent OnRatingChange;
    TColorSelectEvent OnColorSelect;
    TImageSelectEvent OnImageSelect;
    TCanAddRowEvent OnCanAddRow;
    TCanInsertRowEvent OnCanInsertRow;

    // ---- Frame, notifications and the design-time panel (TGridFrame) ----------------------------
    // The one-pixel coloured border of the soft and modern looks, drawn after the window's own
    // non-client paint on the window's canvas (its (0, 0) the window's top-left corner).
    void DrawNCBorder(plat::TCanvas& WindowCanvas);
    // The background picture or gradient right of the last column and below the last row, not
    // under a visible search footer or floating footer.
    void PaintBackgroundOutsideCells();
    void DrawBackgroundPicture(const plat::TRect& R);
    void DrawBackgroundTiles(const plat::TRect& R);
    // Inverting dotted lines: the same line drawn again is gone.
    void DrawColSizingLine(int X);
    void DrawRowSizingLine(int Y);
    // A rich-text cell (display column) through the grid's rich-text reader.
    void DrawRichCell(int ADisplCol, int ADisplRow, const plat::TRect& ARect, plat::TCanvas& ACanvas);
    // The design-time quick-configuration panel: the item under a client point (1 "Allow edit",
    // 2 "Column numbers", 3 the look menu, 4 close; -1 none), a click on it and its painting.
    int DesignHelperHitTest(int X, int Y);
    virtual void DesignHelperClick(int X, int Y);
    virtual void PaintDesignHelper();
    // The display cell of the last balloon text asked for; (-1, -1) before any, and again once
    // the pointer left it.
    plat::TPoint GetLastBalloonPos() const;
    // Column numbers shown at design time.
    bool GetShowColNrs() const;
    void SetShowColNrs(bool Value);
    // Selected rich-text cells keep their own text colours instead of SelectionTextColor.
    bool GetSelectionRTFKeep() const;
    void SetSelectionRTFKeep(bool Value);

    // After every paint of the grid.
    plat::TNotifyEvent OnPainted;
    TCellBalloonEvent OnCellBalloon;
    TDateTimeChangeEvent OnDateTimeChange;

    // ---- Search footer --------------------------------------------------------------------------

    bool LastRowAboveSearchFooter() const;
    void ScrollAboveSearchFooter();

    // ---- Notifications --------------------------------------------------------------------------

    // The selection-change handler of the grid's rich-text editor.
    void RichTextSelChange(plat::TObject* Sender);
    // Expanded or contracted height of an expand cell; DefaultRowHeight without a cell object.
    int GetExpandHeight(int ARealCol, int ADisplRow, bool Expanded);

    // ---- Dimensions -----------------------------------------------------------------------------

    void SetRowCount(int Value);
    void SetColCount(int Value);
    // 1 while the library has none and FixedRowAlways is set.
    int GetFixedRows() const;
    // Also reached as the library type: the value set is kept as MinFixedRows (MinFixedCols).
    void SetFixedRows(int Value) override;
    int GetFixedCols() const;
    void SetFixedCols(int Value) override;
    int GetFixedFooters() const;
    void SetFixedFooters(int Value);
    int GetFixedRightCols() const;
    void SetFixedRightCols(int Value);
    void SetDefaultRowHeight(int Value);
    int GetFixedRowHeight() const;
    void SetFixedRowHeight(int Value);
    int GetFixedColWidth() const { return GetColWidths(0); }
    void SetFixedColWidth(int Value);
    plat::TAlignment GetDefaultAlignment() const { return FLook->GetDefaultAlignment(); }
    void SetDefaultAlignment(plat::TAlignment Value) { FLook->SetDefaultAlignment(Value); }
    void SetCol(int Value);
    // A current column outside the grid first moves to (FixedCols, Value). OnRowChanged fires
    // when the row changed and differs from the one it told last; a synchronised grid with SelectionRow
    // follows; on the last row the grid scrolls it above the search footer.
    void SetRow(int Value);
    // Taken only within FixedRows .. RowCount - 1; other values change nothing.
    void SetTopRow(int Value);
    // Display indexes; a cell out of view becomes the current cell and is scrolled to the middle
    // of the view, and above the search footer when that shows. Cells outside the grid are left.
    void ScrollInView(int ADisplCol, int ADisplRow);
    bool GetWordWrap() const { return FLook->GetWordWrap(); }
    void SetWordWrap(bool Value);
    bool GetFixedRowAlways() const;
    void SetFixedRowAlways(bool Value);
    bool GetFixedColAlways() const;
    void SetFixedColAlways(bool Value);
    int GetMinFixedRows() const;
    int GetMinFixedCols() const;
    int GetMaxRowCount() const;
    int GetMaxColCount() const;
    // ColCount and RowCount with the hidden columns and rows.
    int GetAllColCount() const { return GetColCount() + NumHiddenColumns(); }
    int GetAllRowCount() const { return GetRowCount() + NumHiddenRows(); }
    // Through the sort cross-reference.
    int SortedRowIndex(int ADisplRow) const;
    int UnSortedRowIndex(int ADisplRow) const;
    TIntList& SortXRef();

    // ---- Owned groups and objects ---------------------------------------------------------------

    TFocusHelper& FocusHelper();
    void SetFocusHelper(const TFocusHelper& Value);
    TSearchFooter& SearchFooter();
    void SetSearchFooter(const TSearchFooter& Value);
    TFloatingFooter& FloatingFooter();
    void SetFloatingFooter(const TFloatingFooter& Value);
    TPrintSettings& PrintSettings();
    void SetPrintSettings(const TPrintSettings& Value);
    THTMLSettings& HTMLSettings();
    void SetHTMLSettings(const THTMLSettings& Value);
    TSortSettings& SortSettings();
    void SetSortSettings(const TSortSettings& Value);
    TDragDropSettings& DragDropSettings();
    void SetDragDropSettings(const TDragDropSettings& Value);
    TDragScrollOptions& DragScrollOptions();
    void SetDragScrollOptions(const TDragScrollOptions& Value);
    TControlLook& ControlLook();
    void SetControlLook(const TControlLook& Value);
    TNavigation& Navigation();
    void SetNavigation(const TNavigation& Value);
    TColumnSize& ColumnSize();
    void SetColumnSize(const TColumnSize& Value);
    TCellNode& CellNode();
    void SetCellNode(const TCellNode& Value);
    TBands& Bands();
    void SetBands(const TBands& Value);
    TSizeWhileTyping& SizeWhileTyping();
    TMouseActions& MouseActions();
    void SetMouseActions(const TMouseActions& Value);
    TGrouping& Grouping();
    void SetGrouping(const TGrouping& Value);
    foundation::THTMLPictureCache& ImageCache();
    // The named pictures of the mini-HTML cells' image tags; none at first, forgotten when freed.
    foundation::TPictureContainer* GetPictureContainer() const;
    void SetPictureContainer(foundation::TPictureContainer* Value);
    // The pictures of the image-list cells; none at first, forgotten when freed.
    plat::TImageList* GetGridImages() const;
    void SetGridImages(plat::TImageList* Value);
    // The layouts of the mini-HTML cell texts painted lately, kept so that a repaint only draws.
    TGridHtmlLayoutCache& HtmlLayouts();
    plat::TFont& FixedFont() { return FLook->FixedFont(); }
    void SetFixedFont(const plat::TFont& Value) { FLook->SetFixedFont(Value); }
    plat::TFont& ActiveCellFont() { return FLook->ActiveCellFont(); }
    void SetActiveCellFont(const plat::TFont& Value) { FLook->SetActiveCellFont(Value); }
    plat::TStringList& LookupItems();
    void SetLookupItems(const plat::TStrings* Value);
    TSortIndexList& SortIndexes();
    TIntList& MergedColumns();
    plat::TBitmap& RowIndicator() { return FLook->RowIndicator(); }
    void SetRowIndicator(const plat::TBitmap& Value) { FLook->SetRowIndicator(Value); }
    TBackGround& BackGround();
    void SetBackGround(const TBackGround& Value);
    TControlList& ControlList();
    TGridProgressAppearance& ProgressAppearance();
    void SetProgressAppearance(const TGridProgressAppearance& Value);
    TSyncGrid& SyncGrid();
    void SetSyncGrid(const TSyncGrid& Value);
    TFilter& Filter();
    void SetFilter(const TFilter& Value);
    TBalloonSettings& Balloon();
    void SetBalloon(const TBalloonSettings& Value);
    TShowModified& ShowModified();
    void SetShowModified(const TShowModified& Value);
    TCellGraphic& SharedCellGraphic();
    foundation::TVezHintInfo& OfficeHint();
    void SetOfficeHint(const foundation::TVezHintInfo& Value);
    TIntList& IgnoreColumns();
    TFilterDropDown& FilterDropDown();
    void SetFilterDropDown(const TFilterDropDown& Value);
    plat::TStringList& FilterList();

    // ---- Child controls -------------------------------------------------------------------------

    // nullptr when the grid was made in design mode.
    TFooterPanel* FooterPanel() const;
    TSearchPanel* SearchPanel() const;

    // ---- Focus window (TVezEzuzorEvadFocus.cpp) -------------------------------------------------
    // The glow around the cell at ARect (client coordinates): built for its size, cut to a ring
    // around it and shown there without activation. From then on, until HideFocusWindow or the
    // grid goes, the window follows the current cell whenever a window of the program moves.
    void ShowFocusWindow(const plat::TRect& ARect);
    // Puts the shown glow over the current cell without drawing it anew.
    void MoveFocusWindow();
    void HideFocusWindow();
    // Window becomes a layered window showing Mask at its place; an empty mask changes nothing.
    void UpdateLayeredFocus(TGridFocusWindow& Window, const foundation::TGridAlphaMask& Mask);
    // The grid whose focus window follows the moves; nullptr when none is shown.
    static TVezEzuzorEvad* FocusWindowGrid();

    // ---- Floating footer (TVezEzuzorEvadFooters.cpp) --------------------------------------------
    // Repaints the footer panel while the footer shows.
    void UpdateFooter() { RepaintFooter(); }
    // The calculation of a footer column: the CalcType of its cell in the last row (a record is
    // made when missing; EInvalidGridOperation for a column outside the grid), then CalcFooter.
    void SetColumnCalc(int ARealCol, TColumnCalcType Value);

    // ---- Plain settings -------------------------------------------------------------------------

    bool GetFitCellsInGrid() const;
    void SetFitCellsInGrid(bool Value);
    bool GetFilterNormalCellsOnly() const;
    void SetFilterNormalCellsOnly(bool Value);
    bool GetAutoFilterUpdate() const;
    void SetAutoFilterUpdate(bool Value);
    bool GetUseInternalHintClass() const;
    void SetUseInternalHintClass(bool Value);
    bool GetShowDesignHelper() const { return FLook->GetShowDesignHelper(); }
    void SetShowDesignHelper(bool Value) { FLook->SetShowDesignHelper(Value); }
    bool GetEnhRowColMove() const;
    void SetEnhRowColMove(bool Value);
    bool GetUseDisabledFont() const { return FLook->GetUseDisabledFont(); }
    void SetUseDisabledFont(bool Value) { FLook->SetUseDisabledFont(Value); }
    bool GetEnableWheel() const;
    void SetEnableWheel(bool Value);
    bool GetIntelliZoom() const;
    void SetIntelliZoom(bool Value);
    bool GetLoadFirstRow() const;
    void SetLoadFirstRow(bool Value);
    bool GetShowSelection() const { return FLook->GetShowSelection(); }
    void SetShowSelection(bool Value);
    bool GetQuoteEmptyCells() const;
    void SetQuoteEmptyCells(bool Value);
    bool GetEnableHTML() const { return FLook->GetEnableHTML(); }
    void SetEnableHTML(bool Value) { FLook->SetEnableHTML(Value); }
    bool GetShowNullDates() const;
    void SetShowNullDates(bool Value);
    bool GetSaveFixedCells() const;
    void SetSaveFixedCells(bool Value);
    bool GetSaveVirtCells() const;
    void SetSaveVirtCells(bool Value);
    bool GetSaveWithHTML() const;
    void SetSaveWithHTML(bool Value);
    THoverFixedCells GetHoverFixedCells() const { return FLook->GetHoverFixedCells(); }
    void SetHoverFixedCells(THoverFixedCells Value) { FLook->SetHoverFixedCells(Value); }
    int GetSelectionColorMixerFactor() const { return FLook->GetSelectionColorMixerFactor(); }
    // Kept within 0 .. 100.
    void SetSelectionColorMixerFactor(int Value) { FLook->SetSelectionColorMixerFactor(Value); }
    TFilterDropDownColumns GetFilterDropDownColumns() const;
    void SetFilterDropDownColumns(TFilterDropDownColumns Value);
    const std::string& GetXMLEncoding() const;
    void SetXMLEncoding(const std::string& Value);
    const std::string& GetFilterDropDownClear() const;
    void SetFilterDropDownClear(const std::string& Value);
    bool GetFilterDropDownAuto() const;
    void SetFilterDropDownAuto(bool Value);
    TEditorType GetDefaultEditor() const;
    void SetDefaultEditor(TEditorType Value);
    plat::TColor GetDisabledFontColor() const { return FLook->GetDisabledFontColor(); }
    void SetDisabledFontColor(plat::TColor Value) { FLook->SetDisabledFontColor(Value); }
    bool GetActiveCellShow() const { return FLook->GetActiveCellShow(); }
    void SetActiveCellShow(bool Value) { FLook->SetActiveCellShow(Value); }
    plat::TColor GetActiveCellColor() const { return FLook->GetActiveCellColor(); }
    void SetActiveCellColor(plat::TColor Value) { FLook->SetActiveCellColor(Value); }
    plat::TColor GetActiveCellColorTo() const { return FLook->GetActiveCellColorTo(); }
    void SetActiveCellColorTo(plat::TColor Value) { FLook->SetActiveCellColorTo(Value); }
    plat::TPoint GetXYOffset() const { return FLook->GetXYOffset(); }
    // Repaints; UpdateXYOffset does not.
    void SetXYOffset(plat::TPoint Value);
    plat::TScrollStyle GetScrollBars() const;
    void SetScrollBars(plat::TScrollStyle Value);
    bool GetLookupCaseSensitive() const;
    void SetLookupCaseSensitive(bool Value);
    bool GetSizeGrowOnly() const;
    void SetSizeGrowOnly(bool Value);
    bool GetAlwaysQuotes() const;
    void SetAlwaysQuotes(bool Value);
    bool GetSaveFixedRows() const;
    void SetSaveFixedRows(bool Value);
    bool GetSaveFixedCols() const;
    void SetSaveFixedCols(bool Value);
    bool GetSaveHiddenCells() const;
    void SetSaveHiddenCells(bool Value);
    bool GetExcelClipboardFormat() const;
    void SetExcelClipboardFormat(bool Value);
    bool GetJavaCSV() const;
    void SetJavaCSV(bool Value);
    bool GetClearTextOnly() const;
    void SetClearTextOnly(bool Value);
    bool GetFilterIncremental() const;
    void SetFilterIncremental(bool Value);
    int GetMinRowHeight() const;
    void SetMinRowHeight(int Value);
    int GetMaxRowHeight() const;
    void SetMaxRowHeight(int Value);
    int GetMinColWidth() const;
    void SetMinColWidth(int Value);
    int GetMaxColWidth() const;
    void SetMaxColWidth(int Value);
    int GetZoomFactor() const { return FLook->GetZoomFactor(); }
    void SetZoomFactor(int Value) { FLook->SetZoomFactor(Value); }
    // The column the grid is grouped by, -1 when it is not. Writing -1 ungroups, a column
    // above 0 groups by it (see Group), other values change nothing.
    int GetGroupColumn() const;
    void SetGroupColumn(int Value);
    TInvalidEntryIcon GetInvalidEntryIcon() const;
    void SetInvalidEntryIcon(TInvalidEntryIcon Value);
    const std::string& GetInvalidEntryTitle() const;
    void SetInvalidEntryTitle(const std::string& Value);
    const std::string& GetInvalidEntryText() const;
    void SetInvalidEntryText(const std::string& Value);
    plat::TColor GetHintColor() const;
    void SetHintColor(plat::TColor Value);
    plat::TColor GetHighlightColor() const { return FLook->GetHighlightColor(); }
    void SetHighlightColor(plat::TColor Value) { FLook->SetHighlightColor(Value); }
    plat::TColor GetHighlightTextColor() const { return FLook->GetHighlightTextColor(); }
    void SetHighlightTextColor(plat::TColor Value) { FLook->SetHighlightTextColor(Value); }
    plat::TColor GetSelectionColor() const { return FLook->GetSelectionColor(); }
    void SetSelectionColor(plat::TColor Value) { FLook->SetSelectionColor(Value); }
    plat::TColor GetSelectionColorTo() const { return FLook->GetSelectionColorTo(); }
    void SetSelectionColorTo(plat::TColor Value) { FLook->SetSelectionColorTo(Value); }
    plat::TColor GetSelectionMirrorColor() const { return FLook->GetSelectionMirrorColor(); }
    void SetSelectionMirrorColor(plat::TColor Value) { FLook->SetSelectionMirrorColor(Value); }
    plat::TColor GetSelectionMirrorColorTo() const { return FLook->GetSelectionMirrorColorTo(); }
    void SetSelectionMirrorColorTo(plat::TColor Value) { FLook->SetSelectionMirrorColorTo(Value); }
    plat::TColor GetSelectionTextColor() const { return FLook->GetSelectionTextColor(); }
    void SetSelectionTextColor(plat::TColor Value) { FLook->SetSelectionTextColor(Value); }
    bool GetSelectionColorMixer() const { return FLook->GetSelectionColorMixer(); }
    void SetSelectionColorMixer(bool Value) { FLook->SetSelectionColorMixer(Value); }
    bool GetSelectionRectangle() const { return FLook->GetSelectionRectangle(); }
    void SetSelectionRectangle(bool Value) { FLook->SetSelectionRectangle(Value); }
    bool GetSelectionResizer() const { return FLook->GetSelectionResizer(); }
    void SetSelectionResizer(bool Value) { FLook->SetSelectionResizer(Value); }
    plat::TColor GetURLColor() const { return FLook->GetURLColor(); }
    void SetURLColor(plat::TColor Value) { FLook->SetURLColor(Value); }
    TVAlignment GetVAlignment() const { return FLook->GetVAlignment(); }
    void SetVAlignment(TVAlignment Value) { FLook->SetVAlignment(Value); }
    char GetDelimiter() const;
    void SetDelimiter(char Value);
    const std::string& GetFloatFormat() const { return FLook->GetFloatFormat(); }
    void SetFloatFormat(const std::string& Value) { FLook->SetFloatFormat(Value); }
    char GetPasswordChar() const { return FLook->GetPasswordChar(); }
    void SetPasswordChar(char Value) { FLook->SetPasswordChar(Value); }
    const std::string& GetCheckTrue() const;
    void SetCheckTrue(const std::string& Value);
    const std::string& GetCheckFalse() const;
    void SetCheckFalse(const std::string& Value);
    TGridLook GetLook() const { return FLook->GetLook(); }
    void SetLook(TGridLook Value);
    // ---- Styles and looks (TGridStyles, TVezEzuzorEvadStyles.cpp) -------------------------------
    void SetComponentStyle(foundation::TZORStyle AStyle) override;
    void SetColorTones(const foundation::TColorTones& ATones) override;
    void StyleDropDownEditors(foundation::TZORStyle AStyle);
    // Scheme 1 blue, 2 olive, 3 silver, 4 white with a mirror, any other classic.
    void SetTheme(int Scheme);
    void UpdateOfficeTheme();
    foundation::TZORStyle GetComponentStyle() const;
    const foundation::TColorTones& GetColorTones() const;
    static std::string LookToString(TGridLook Look) { return grid::LookToString(Look); }
    static std::string LookToDisplayName(TGridLook Look) { return grid::LookToDisplayName(Look); }
    plat::TColor GetZORGradientFrom() const { return FLook->GetZORGradientFrom(); }
    void SetZORGradientFrom(plat::TColor Value) { FLook->SetZORGradientFrom(Value); }
    plat::TColor GetZORGradientTo() const { return FLook->GetZORGradientTo(); }
    void SetZORGradientTo(plat::TColor Value) { FLook->SetZORGradientTo(Value); }
    plat::TColor GetZORGradientMirrorFrom() const { return FLook->GetZORGradientMirrorFrom(); }
    void SetZORGradientMirrorFrom(plat::TColor Value) { FLook->SetZORGradientMirrorFrom(Value); }
    plat::TColor GetZORGradientMirrorTo() const { return FLook->GetZORGradientMirrorTo(); }
    void SetZORGradientMirrorTo(plat::TColor Value) { FLook->SetZORGradientMirrorTo(Value); }
    // The fixed cells' hover and pressed gradients, plain stored colours that the control look's
    // FixedGradientHover... and FixedGradientDown... settings pass on to.
    plat::TColor GetZORGradientHoverFrom() const { return FZORGradientHover.From; }
    void SetZORGradientHoverFrom(plat::TColor Value) { FZORGradientHover.From = Value; }
    plat::TColor GetZORGradientHoverTo() const { return FZORGradientHover.To; }
    void SetZORGradientHoverTo(plat::TColor Value) { FZORGradientHover.To = Value; }
    plat::TColor GetZORGradientHoverMirrorFrom() const { return FZORGradientHover.MirrorFrom; }
    void SetZORGradientHoverMirrorFrom(plat::TColor Value) { FZORGradientHover.MirrorFrom = Value; }
    plat::TColor GetZORGradientHoverMirrorTo() const { return FZORGradientHover.MirrorTo; }
    void SetZORGradientHoverMirrorTo(plat::TColor Value) { FZORGradientHover.MirrorTo = Value; }
    plat::TColor GetZORGradientHoverBorder() const { return FZORGradientHover.Border; }
    void SetZORGradientHoverBorder(plat::TColor Value) { FZORGradientHover.Border = Value; }
    plat::TColor GetZORGradientDownFrom() const { return FZORGradientDown.From; }
    void SetZORGradientDownFrom(plat::TColor Value) { FZORGradientDown.From = Value; }
    plat::TColor GetZORGradientDownTo() const { return FZORGradientDown.To; }
    void SetZORGradientDownTo(plat::TColor Value) { FZORGradientDown.To = Value; }
    plat::TColor GetZORGradientDownMirrorFrom() const { return FZORGradientDown.MirrorFrom; }
    void SetZORGradientDownMirrorFrom(plat::TColor Value) { FZORGradientDown.MirrorFrom = Value; }
    plat::TColor GetZORGradientDownMirrorTo() const { return FZORGradientDown.MirrorTo; }
    void SetZORGradientDownMirrorTo(plat::TColor Value) { FZORGradientDown.MirrorTo = Value; }
    plat::TColor GetZORGradientDownBorder() const { return FZORGradientDown.Border; }
    void SetZORGradientDownBorder(plat::TColor Value) { FZORGradientDown.Border = Value; }
    plat::TColor GetBorderColor() const { return FLook->GetBorderColor(); }
    void SetBorderColor(plat::TColor Value) { FLook->SetBorderColor(Value); }
    TScrollType GetScrollType() const;
    void SetScrollType(TScrollType Value);
    plat::TColor GetScrollColor() const;
    void SetScrollColor(plat::TColor Value);
    int GetScrollWidth() const;
    void SetScrollWidth(int Value);
    bool GetScrollProportional() const;
    void SetScrollProportional(bool Value);
    bool GetScrollSynch() const;
    void SetScrollSynch(bool Value);
    TScrollHintType GetScrollHints() const;
    void SetScrollHints(TScrollHintType Value);
    TScrollBarAlways GetScrollBarAlways() const;
    void SetScrollBarAlways(TScrollBarAlways Value);
    TIntelliPan GetIntelliPan() const;
    void SetIntelliPan(TIntelliPan Value);
    bool GetAnchorHint() const;
    void SetAnchorHint(bool Value);
    bool GetAutoNumAlign() const { return FLook->GetAutoNumAlign(); }
    void SetAutoNumAlign(bool Value) { FLook->SetAutoNumAlign(Value); }
    bool GetAutoSize() const;
    void SetAutoSize(bool Value);
    bool GetAutoThemeAdapt() const;
    void SetAutoThemeAdapt(bool Value);
    bool GetIntegralHeight() const;
    void SetIntegralHeight(bool Value);
    bool GetHovering() const;
    void SetHovering(bool Value);
    int GetMaxEditLength() const;
    void SetMaxEditLength(int Value);
    bool GetSpreadSheet() const;
    // Whatever the value, switches on the look and options of a spreadsheet.
    void SetSpreadSheet(bool Value);
    bool GetFlat() const { return FLook->GetFlat(); }
    void SetFlat(bool Value) { FLook->SetFlat(Value); }
    // Also the cursor the grid goes back to after hover cursors.
    void SetCursor(plat::TCursor Value);
    plat::TCursor GetRestoreCursor() const;
    bool GetUseHTMLHints() const;
    void SetUseHTMLHints(bool Value);
    bool GetModified() const;
    void SetModified(bool Value);
    // The page the preview draws; writing sets the first and the last page.
    int GetPreviewPage() const;
    void SetPreviewPage(int Value);
    int GetPrintPageTo() const;

    // The platform's answers, recorded at construction: version 5.1 or later (from the window's
    // creation on only while a theme is on), version 6.1 or later, common controls 6 or later.
    bool IsWinXP() const;
    bool IsWin7() const;
    bool IsThemed() const;
    bool GetGridLoaded() const;

    // The cell that was current when editing or a click started.
    struct TOldCell {
        int Col = -1;
        int Row = -1;
        std::string Text;
        bool Modified = false;
    };
    const TOldCell& OldCell() const;

    // ---- Cell selection, focus, cursor; selection queries; the owner form's size -------------------
    // (grid/editing/selection, TVezEzuzorEvadSelection.cpp)
    // Whether a cell counts as selected, as painting shows it: never a fixed cell; the listed
    // cells, rows or columns of a disjunct selection; else the selection rectangle.
    bool IsSelected(int ADisplCol, int ADisplRow);
    // The selected cells as text: TAB between cells, CR LF between rows.
    std::string SelectedText();
    // A borderless, semi-transparent, never-activating picture of a block of cells; the caller
    // owns it. Not yet shown.
    plat::TCustomForm* SelectionToForm(const plat::TGridRect& ARect);
    // Whether the cell may be edited now (the grid's editing switched on, the cell's own answer,
    // not fixed). Takes the column as shown, as the keys and the mouse find it.
    bool IsEditable(int ADisplCol, int ADisplRow);
    void ShowInplaceEdit();
    // Ends the editing under way, writing its text; nothing without one.
    void HideInplaceEdit();
    // OnRowChanging, OnColChanging and OnCellChanging for a move of the current cell.
    virtual void RowColChanging(int NewDisplCol, int NewDisplRow, bool& Allow);
    virtual void StartBlockFocus();
    virtual void EndBlockFocus();
    // OnScrollCell for the in-cell scroll bar serving the cell.
    virtual void ScrollCell(int ARealCol, int ADisplRow, int ScrollPosition, int ScrollMin, int ScrollMax);
    // The grid's own moves of the current cell (the mouse's among them): every target is accepted.
    void SetForceSel(bool Value);
    bool GetForceSel() const;
    // Selection := (FromDisplCol, FromDisplRow, ToDisplCol, ToDisplRow).
    void SelectCells(int FromDisplCol, int FromDisplRow, int ToDisplCol, int ToDisplRow);
    // The union of the screen rectangles of R's top-left and bottom-right cells, without erasing.
    void InvalidateCellRange(const plat::TGridRect& R);
    // The floating footer panel's canvas; nullptr when the grid made no panel.
    plat::TCanvas* FooterCanvas();
    // Removes goEditing from the options.
    void EditingOff();
    // Told of a keyboard selection before it is set.
    virtual void KeyDownHook(const plat::TGridRect& /*ASelection*/) {}
    // The grid grows and shrinks with its owner form.
    bool GetSizeWithForm() const;
    void SetSizeWithForm(bool Value);
    // Set by an editor's popup form that hands the focus back to the grid: WM_SETFOCUS is ignored.
    bool GetInvokedFocusChange() const;
    void SetInvokedFocusChange(bool Value);
    // The cell-selector mode shows its own cursor.
    bool GetCellSelectorMode() const;
    void SetCellSelectorMode(bool Value);
    // While a special editor commits its value: no enter handling (BlockFocus), and neither exit
    // handling nor any reaction to losing the focus (BlockKill).
    bool GetBlockFocus() const;
    void SetBlockFocus(bool Value);
    bool GetBlockKill() const;
    void SetBlockKill(bool Value);
    // The text of the current cell when it became current.
    const std::string& GetOriginalCellValue() const;

    TRowChangingEvent OnRowChanging;
    TColChangingEvent OnColChanging;
    TCellChangingEvent OnCellChanging;
    plat::TNotifyEvent OnStartBlockFocus;
    plat::TNotifyEvent OnEndBlockFocus;

protected:
    // Before the current cell moves; see TCellSelectCheck.
    bool SelectCell(int ADisplCol, int ADisplRow) override;
    void DoEnter() override;
    void DoExit() override;

public:

    // ---- Mouse press (grid/editing/mouse, TVezEzuzorEvadPress.cpp) -----------------------------------
    // The selection-resize grip copies the selection into the grid's own clipboard at the press
    // and pastes it over the new selection at the release (the smart clipboard fills it); the
    // user's clipboard is never touched.
    void HoldGripBlock();
    void PasteGripBlock();
    // Pressed fixed cells look pushed (with both fixed grid lines shown).
    bool GetFixedAsButtons() const;
    void SetFixedAsButtons(bool Value);
    // The menu the fixed cells' drop-down button shows; its Tag is the column. Not owned: the
    // grid forgets a menu that is freed.
    plat::TPopupMenu* GetFixedDropDownMenu() const;
    void SetFixedDropDownMenu(plat::TPopupMenu* Value);
    // Fired by every press on a cell before anything else; clearing Allow ends the press.
    TRowColFlagEvent OnCanClickCell;
    TNodeAllowEvent OnBeforeExpandNode;
    TNodeAllowEvent OnBeforeContractNode;
    TNodeEvent OnExpandNode;
    TNodeEvent OnContractNode;
    TCellClickEvent OnRadioButtonClick;
    TControlClickEvent OnControlClick;
    TAnchorClickEvent OnAnchorClick;
    TFixedDropDownClickEvent OnFixedDropDownClick;

protected:
    // The hit tests of a left press, then the library's press handling (TMousePress).
    void WMLButtonDown(plat::TMessage& Message);
    // The fixed-cell drop-down button and the fixed-cell editors opened by a click, around the
    // library's MouseDown.
    void MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override;
    // While a descendant picks cells (cell selector mode), a press only reaches this hook.
    virtual void LeftButtonDownHook(int /*ACol*/, int /*ARow*/) {}
    // The block a press on the top-left fixed cell is about to select.
    virtual void LeftButtonCellHook(const plat::TGridRect& /*ARect*/) {}
    // A pressed fixed cell shown as a button looks sunken until the release.
    void PaintPushedFixedCell();

public:

    // ---- Mouse movement, hover and drag feedback (grid/editing/mouse, TVezEzuzorEvadMove.cpp) ------
    // Forgets fixed-column and fixed-row sizing, the kept fixed-cell highlight and the hovered
    // fixed cell (repainting it).
    void ResetFixedCellHighlight();
    // The new width (height) shows in a hint while a line is sized by the mouse.
    bool GetHintShowSizing() const;
    void SetHintShowSizing(bool Value);
    TOleDragEvent OnOleDrag;
    TRowColClickEvent OnOleDragStart;
    TOleDragStopEvent OnOleDragStop;
    // Each step of a column (row) moved by the mouse; clearing Allow ends the move.
    TColumnSizeEvent OnColumnMove;
    TRowSizeEvent OnRowMove;
    // The column (row) an enhanced move would drop on; clearing Allow shows the no-drop cursor.
    TColumnSizeEvent OnColumnMoving;
    TRowSizeEvent OnRowMoving;
    TLineSizingEvent OnColumnSizing;
    TLineSizingEvent OnRowSizing;
    TAnchorEvent OnAnchorEnter;
    TAnchorEvent OnAnchorExit;
    // The hint of a link whose text gives none.
    TGridHintEvent OnAnchorHint;

protected:
    void MouseMove(plat::TShiftState Shift, int X, int Y) override;
    void CMMouseLeave(plat::TMessage& Message);
    void CMCursorChanged(plat::TMessage& Message);

public:

    // ---- Mouse release, right button, double click, fixed-cell editors --------------------------------
    // (grid/editing/mouse, TVezEzuzorEvadRelease.cpp)
    // Opens the transparent editor over a fixed cell.
    void EditFixedCell(int ADisplCol, int ADisplRow);
    // Picks the radio-group item under a point relative to the cell's top-left corner.
    void ClickRadioItem(int ARealCol, int ADisplRow, int X, int Y);
    // The merged column cells split before and merged again after a sort by the header.
    virtual void SplitAllColumnCells() {}
    virtual void ReapplyMergedColumns() {}
    // How long the last sort by a header click took.
    unsigned GetSortTime() const { return FSortTimeMs; }
    // A right click on a cell holding a link opens its editor (with URLShow).
    bool GetURLEdit() const { return FURLEdit; }
    void SetURLEdit(bool Value) { FURLEdit = Value; }
    // The header filter list lets several entries be ticked.
    bool GetFilterDropDownCheck() const { return FFilterDropDownCheck; }
    void SetFilterDropDownCheck(bool Value) { FFilterDropDownCheck = Value; }

    TCellClickEvent OnFixedCellClick;
    TCheckBoxClickEvent OnCheckBoxMouseUp;
    TRadioClickEvent OnRadioMouseUp;
    TRadioClickEvent OnRadioClick;
    TCanSortEvent OnCanSort;
    TClickSortEvent OnClickSort;
    // Around the paste of the grip's block over the new selection.
    TSelectionResizeEvent OnSelectionResize;
    TSelectionResizeEvent OnSelectionResized;
    TRowColClickEvent OnRightClickCell;
    TRowColClickEvent OnDblClickCell;

protected:
    void MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override;

private:
    void WMLButtonUp(plat::TMessage& Message);
    void WMRButtonDown(plat::TMessage& Message);
    void WMRButtonUp(plat::TMessage& Message);
    void WMLButtonDblClk(plat::TMessage& Message);
    // The library's handling of a message, answering whether the grid lives after it.
    std::function<bool()> InheritedHandler(plat::TMessage& Message);
    // Runs an owner's event; whether the grid lives after it.
    template <typename F>
    [[nodiscard]] bool FireAlive(F&& Fire)
    {
        return plat::FireAlive(*this, std::forward<F>(Fire));
    }
    void HideMoveArrows();
    void EndMoveButton();
    void KillMoveTimer();
    // The cell becomes current, LeftCol kept under KeepHorizScroll with rows selected whole.
    void MoveCurrentKeepingScroll(TShownCol ACol, TShownRow ARow);
    // The header's filter list: the check list with FilterDropDownCheck, else the plain list.
    plat::TListBox* FilterListControl() const;
    void ShowFilterList(TRealCol ACol, const plat::TRect& CellR);
    bool FilterListVisible() const;
    void HideFilterList();
    bool StopFixedCellEditors();
    void OpenFixedCellEditor(TGridFixedCellEditor AEditor, const plat::TRect& Bounds, TStoredCell ACell,
                             const std::vector<std::string>& Values);
    unsigned FSortTimeMs = 0;
    bool FURLEdit = false;
    bool FFilterDropDownCheck = false;

public:

    // ---- Keys: the key table, wrapping, key release, rows from the keyboard ----------------------------
    // (grid/editing/keyboard, TVezEzuzorEvadKeys.cpp)
    // The first column the keyboard may enter: FixedCols, or 1 when there are no fixed columns and
    // column 0 holds the node glyphs.
    int NumLeadingFixedCols();
    // FixedRightCols less those of the last FixedRightCols columns (hidden ones counted) that
    // are hidden.
    int NumVisibleFixedRightCols() const;
    // The current row is the last before the fixed footers, or before the floating footer's row.
    bool IsLastNormalRow() const;
    virtual void GotoFirstRow();
    // Fired by the keys and by the Tab and Enter walks after a row was added at the end.
    TRowEvent OnAutoAddRow;
    // Steps through the form controls in the current cell's text.
    virtual void FocusNextCellControl();
    // F2 on an editable cell, after its value was kept for validation.
    virtual void F2KeyHook() {}
    // Every key the in-place editor receives, as it receives it.
    virtual void EditorKeyDownHook(unsigned& /*Key*/, plat::TShiftState /*Shift*/) {}
    virtual void EditorMessageKeyHook(plat::TMessage& /*Message*/) {}
    TClipboardEvent OnClipboardCut;
    TClipboardEvent OnClipboardCopy;
    TClipboardEvent OnClipboardPaste;
    // A row inserted from the keyboard: its real index.
    TRowEvent OnAutoInsertRow;
    TCanDeleteRowEvent OnCanDeleteRow;

protected:
    void KeyDown(unsigned& Key, plat::TShiftState Shift) override;
    void KeyUp(unsigned& Key, plat::TShiftState Shift) override;

private:
    // The key table around the library's navigation (TKeyNavigation).
    void WMKeyDown(plat::TMessage& Message);

public:

    // ---- Tab and Enter: advance to the next cell --------------------------------------------------------
    // (grid/editing/keyboard, TVezEzuzorEvadAdvance.cpp)
    void TabNavigation(bool Backward);
    void AdvanceToNextCell(int ADisplCol, int ADisplRow, bool DoEdit, bool Again, bool Forward, bool AutoEdit,
                           bool Force);
    TAutoAdvanceEvent OnAutoAdvance;
    TAutoInsertColEvent OnAutoInsertCol;

    // ---- Type-ahead search (grid/data/find, TVezEzuzorEvadFind.cpp) ----------------------------------------
    // The first normal row whose plain text in the sort column, cut to the length of s, equals
    // s (which the caller upper-cases); -1 when none.
    int Search(const std::string& s);
    // ---- Find, replace, highlight and mark (grid/data/find, TVezEzuzorEvadFind.cpp) --------------------
    // The next cell after StartCell whose text matches s as FindParams say ((-1, -1) starts at
    // the range's first cell, or its last backwards); (-1, -1) when none. No wrap-around within
    // one call. FindWide compares the cells' wide text and never moves the cursor.
    plat::TPoint Find(plat::TPoint StartCell, const std::string& s, TFindParams FindParams);
    plat::TPoint FindWide(plat::TPoint StartCell, const std::string& s, TFindParams FindParams);
    // Find from (-1, -1), and Find from the last match with the last text and parameters; both
    // keep the result in SearchCell.
    plat::TPoint FindFirst(const std::string& s, TFindParams FindParams);
    plat::TPoint FindNext();
    // Replaces OrigStr by NewStr in every matching cell; the number of cells changed.
    int Replace(const std::string& OrigStr, const std::string& NewStr, TFindParams FindParams);
    // S with every occurrence of Text in its visible text wrapped in the "hi" tag ("e" for
    // marking), and back.
    std::string HilightText(bool DoCase, const std::string& S, const std::string& Text);
    std::string UnHilightText(const std::string& S);
    std::string MarkText(bool DoCase, const std::string& S, const std::string& Text);
    std::string UnMarkText(const std::string& S);
    // Highlighting and marking in cells (Col is a real column; HilightInRow covers FixedCols ..
    // ColCount - FixedRightCols - 1, the un- operations and HilightInGrid the hidden columns
    // too); un-highlighting gives a cell back the text it had before, as long as nobody changed
    // it since. Rich-text cells are left alone.
    void HilightInCell(bool DoCase, int ARealCol, int ADisplRow, const std::string& HiText);
    void HilightInCol(bool DoFixed, bool DoCase, int ARealCol, const std::string& HiText);
    void HilightInRow(bool DoFixed, bool DoCase, int ADisplRow, const std::string& HiText);
    void HilightInGrid(bool DoFixed, bool DoCase, const std::string& HiText);
    void UnHilightInCell(int ARealCol, int ADisplRow);
    void UnHilightInCol(bool DoFixed, int ARealCol);
    void UnHilightInRow(bool DoFixed, int ADisplRow);
    void UnHilightInGrid(bool DoFixed);
    void MarkInCell(bool DoCase, int ARealCol, int ADisplRow, const std::string& HiText);
    void MarkInCol(bool DoFixed, bool DoCase, int ARealCol, const std::string& HiText);
    void MarkInRow(bool DoFixed, bool DoCase, int ADisplRow, const std::string& HiText);
    void MarkInGrid(bool DoFixed, bool DoCase, const std::string& HiText);
    void UnMarkInCell(int ARealCol, int ADisplRow);
    void UnMarkInCol(bool DoFixed, int ARealCol);
    void UnMarkInRow(bool DoFixed, int ADisplRow);
    void UnMarkInGrid(bool DoFixed);
    // The last match, (-1, -1) when none; FindNext continues from it.
    plat::TPoint GetSearchCell() const;
    void SetSearchCell(plat::TPoint Value);
    // The column and row fnFindInPresetCol and fnFindInPresetRow search.
    int GetFindCol() const;
    void SetFindCol(int Value);
    int GetFindRow() const;
    void SetFindRow(int Value);
    // True while a find scans.
    bool GetFindBusy() const;
    // The fixed-cell edit box's change: OnEditChange with the fixed cell and the edit's text.
    void FixedEditChanged(plat::TObject* Sender);
    // The text a highlighted or marked cell held before, while it still holds the tagged text;
    // what SaveCell, and with it every writer, takes.
    bool TextBeforeHighlight(int ARealCol, int ADisplRow, std::string& Text) const;

    // ---- Delimited, fixed-width and plain text files (grid/data/delimited, TVezEzuzorEvadDelimited.cpp) ---
    // CSV with the settings Delimiter, QuoteEmptyCells, AlwaysQuotes, JavaCSV, OemConvert and
    // LoadFirstRow (TGridCsvFile: what is written and read, and the errors): ANSI, or UTF-8 with
    // Unicode. MaxRows > 0 reads that many lines at most.
    void SaveToCSV(const std::string& FileName, bool Unicode);
    void AppendToCSV(const std::string& FileName, bool Unicode);
    void LoadFromCSV(const std::string& FileName, int MaxRows);
    void InsertFromCSV(const std::string& FileName, int MaxRows);
    void LoadFromCSVStream(plat::TStream& AStream, int MaxRows);
    // Plain text in padded columns (TGridPlainTextFile): ANSI, or UTF-16 with Unicode.
    void SaveToASCII(const std::string& FileName, bool Unicode);
    void AppendToASCII(const std::string& FileName, bool Unicode);
    // Fixed-width text (TGridFixedWidthFile): widths of the saved columns, which the writer
    // completes; start positions of the fields read, the last one ending the last field, and
    // MaxRows -1 for every line.
    void SaveToFixed(const std::string& FileName, TIntList& WidthsChars);
    void LoadFromFixed(const std::string& FileName, const TIntList& PositionsChars, bool DoTrim, int MaxRows);
    // CSV fields are written in the OEM code page and read back from it.
    bool GetOemConvert() const { return FOemConvert; }
    void SetOemConvert(bool Value) { FOemConvert = Value; }

    // ---- HTML and XML files (grid/data/markup, TVezEzuzorEvadMarkup.cpp) ------------------------
    // The cells as an HTML table or XHTML document with HTMLSettings (TGridHtmlTable: looks,
    // spans, links, pictures); Dir is the images folder's prefix, ending in "/".
    std::string SaveToHTMLString(const std::string& Dir);
    // As a file (TGridHtmlFile): XHTML in UTF-8, else UTF-16 with Unicode and 7-bit ASCII with
    // character references without; Show or AutoPreview opens it afterwards.
    void SaveToHTML(const std::string& FileName, bool Show, bool Unicode);
    void AppendToHTML(const std::string& FileName, bool Show, bool Unicode);
    // Record-per-row XML in XMLEncoding, and such files read back (TGridXmlFile: what is written
    // and read, and the errors). FieldDescr may be nullptr: the fields are FIELD0, FIELD1, ...
    void SaveToXML(const std::string& FileName, const std::string& ListDescr, const std::string& RecordDescr,
                   const plat::TStrings* FieldDescr, bool ExportEmptyCells);
    void LoadFromXML(const std::string& FileName, bool LevelToRow, bool LoadFieldDescr);

    // ---- Office programs (grid/data/office, TVezEzuzorEvadOffice.cpp) ------------------------------
    // Spreadsheet workbooks, word-processor documents and database files through the grid's office
    // programs (TGridWorkbook, TGridWordDocument, TGridDatabaseImport: what is read and written,
    // and the errors). The names of a workbook's sheets, in order; the caller owns the list.
    std::unique_ptr<plat::TStringList> GetXLSSheets(const std::string& FileName);
    void LoadFromXLS(const std::string& FileName);
    void LoadFromXLSSheet(const std::string& FileName, const std::string& SheetName);
    void SaveToXLS(const std::string& FileName, bool CreateNewSheet);
    void SaveToXLSSheet(const std::string& FileName, const std::string& SheetName);
    void SaveToDOC(const std::string& FileName, bool CreateNewDocument);
    void AppendToDoc(const std::string& FileName, const std::string& Bookmark);
    void LoadFromMDBTable(const std::string& FileName, const std::string& Table);
    void LoadFromMDBSQL(const std::string& FileName, const std::string& SQL);

    // ---- Binary cell stream (grid/data/cellstream, TVezEzuzorEvadCellStream.cpp) ---------------------
    // Rect: inclusive column and row indexes.
    void SaveRectToBinStream(const plat::TRect& Rect, plat::TStream& Stream);
    void SaveToBinStream(plat::TStream& Stream);
    void SaveToBinFile(const std::string& FileName);
    // A stream is checked whole before the grid changes; a bad one raises ECellStreamError and
    // changes nothing. Only the two whole-grid loads take a FullGrid stream as the whole grid.
    void LoadAtPointFromBinStream(const plat::TPoint& Point, plat::TStream& Stream);
    void LoadFromBinStream(plat::TStream& Stream);
    void LoadFromBinFile(const std::string& FileName);

    // ---- Printing (grid/data/print, TVezEzuzorEvadPrint.cpp) -----------------------------------
    // Printing on plat::Printer(), a preview of page PreviewPage scaled into a rectangle of a
    // canvas (laid out on the printer's page, so it breaks where printing does), and the first
    // page drawn into a rectangle. Grid rectangles are columns and rows, inclusive; docs/grid-printing.md.
    void Print();
    void PrintSelection();
    void PrintRect(const plat::TRect& AShownRect);
    void PrintSelectedRows();
    void PrintSelectedCols();
    // Displayrect and DrawRect are device pixels of Canvas.
    void PrintPreview(plat::TCanvas& Canvas, const plat::TRect& Displayrect);
    void PrintPreviewRect(plat::TCanvas& Canvas, const plat::TRect& Displayrect, const plat::TRect& AShownRect);
    void PrintPreviewSelection(plat::TCanvas& Canvas, const plat::TRect& Displayrect);
    void PrintPreviewSelectedRows(plat::TCanvas& Canvas, const plat::TRect& Displayrect);
    void PrintPreviewSelectedCols(plat::TCanvas& Canvas, const plat::TRect& Displayrect);
    void PrintDraw(plat::TCanvas& Canvas, const plat::TRect& DrawRect);
    void PrintDrawRect(plat::TCanvas& Canvas, const plat::TRect& DrawRect, const plat::TRect& AShownRect);
    // Font heights in tenths of a millimetre, at the running print's font scale (1 outside).
    int MapFontHeight(int PointSize) const;
    int MapFontSize(int Height) const;
    // Skip counting the pages; no page count is then known.
    bool GetFastPrint() const;
    void SetFastPrint(bool Value);
    // Rotated text on printers whose landscape turn is not 270 degrees turns the other way.
    bool GetPrinterDriverFix() const;
    void SetPrinterDriverFix(bool Value);
    // Of the last print command: pages, page rectangle (0, 0, width, bottom), last column band.
    int GetPrintNrOfPages() const;
    plat::TRect GetPrintPageRect() const;
    int GetPrintPageWidth() const;
    int GetPrintColStart() const;
    int GetPrintColEnd() const;
    bool GetIsPrintPreview() const;

    using TPrintStartEvent = std::function<void(plat::TObject* Sender, int NrOfPages, int& FromPage, int& ToPage)>;
    using TPrintPageEvent =
        std::function<void(plat::TObject* Sender, plat::TCanvas& Canvas, int PageNr, int PageXSize, int PageYSize)>;
    using TPrintNewPageEvent = std::function<void(plat::TObject* Sender, int ARow, bool& NewPage)>;
    using TPrintPageDoneEvent = std::function<void(plat::TObject* Sender, plat::TCanvas& Canvas, int LastRow,
                                                   int LastRowOffset, int LastPage, int PageXSize, int PageYSize)>;
    using TPrintCancelEvent = std::function<void(plat::TObject* Sender, int PageNr, bool& Cancel)>;
    using TPrintColumnWidthEvent = std::function<void(plat::TObject* Sender, int ACol, int& Width)>;
    using TPrintRowHeightEvent = std::function<void(plat::TObject* Sender, int ARow, int& Height)>;
    using TFitToPageEvent = std::function<void(plat::TObject* Sender, double& ScaleFactor, bool& Allow)>;
    // Once before drawing, after counting: pages outside FromPage .. ToPage are not printed, and
    // a 0 or a ToPage before FromPage prints nothing.
    TPrintStartEvent OnPrintStart;
    TPrintPageEvent OnPrintPage;
    // After each row; NewPage breaks the page before ARow.
    TPrintNewPageEvent OnPrintNewPage;
    TPrintPageDoneEvent OnPrintPageDone;
    TPrintCancelEvent OnPrintCancel;
    TPrintColumnWidthEvent OnPrintSetColumnWidth;
    TPrintRowHeightEvent OnPrintSetRowHeight;
    // With FitToPage fpCustom, when the fitted scale is not 1; Allow false keeps 1.
    TFitToPageEvent OnFitToPage;

    // ---- Printed cells (grid/data/print, TVezEzuzorEvadPrint.cpp) ------------------------------
    // The whole bitmap stretched over Rect of Canvas (in its units, either way up), with the copy
    // operation or Rop; an empty bitmap draws nothing.
    void StretchBitmapToCanvas(plat::TCanvas& Canvas, const plat::TRect& Rect, const plat::TBitmap& Bitmap);
    void StretchBitmapToCanvasRop(plat::TCanvas& Canvas, const plat::TRect& Rect, const plat::TBitmap& Bitmap,
                                  plat::TRasterOp Rop);
    // The printer's turn of landscape pages in degrees: 90, 270 or 0.
    int GetPrinterOrientationAngle() const;

    // The owner's say over the room a cell's content takes: ASize in the canvas's units (tenths
    // of a millimetre while Printing).
    using TCustomCellSizeEvent = std::function<void(plat::TObject* Sender, plat::TCanvas& Canvas, int ACol, int ARow,
                                                    plat::TPoint& ASize, bool Printing)>;
    TCustomCellSizeEvent OnCustomCellSize;

    // ---- Stored settings (grid/data/persistence, TVezEzuzorEvadPersistence.cpp) -----------------
    // Every load checks what it reads before the grid changes and writes nothing back; bad
    // values raise plat::EConvertError naming what is wrong. docs/grid-settings-files.md gives
    // the forms.

    // "<n>#<widths>#<order>#<flags>" of all columns, hidden ones included; a text for another
    // number of columns, or not of that form, raises (a text without "#" changes nothing).
    std::string ColumnStatesToString() const;
    void StringToColumnStates(const std::string& Value);
    // "Col<p>" and "Pos<p>" in the store ColumnSize names (Location, Key, Section); nothing
    // without Key or Section or while designing. A store that does not fit the grid changes
    // nothing. With ColumnSize.Save the widths are saved as the grid goes and loaded as its window
    // is made and as its loading ends.
    void SaveColSizes();
    void LoadColSizes();
    virtual void SaveColPositions();
    virtual void LoadColPositions();
    // Colours, fonts and looks as "<key>=<value>" lines; "Cannot Create <file>" and "Cannot open
    // file <file>" when the file cannot be written or read.
    void SaveVisualProps(const std::string& FileName);
    void LoadVisualProps(const std::string& FileName);
    // PrintSettings in the section of the INI file Key.
    void SavePrintSettings(const std::string& Key, const std::string& Section);
    void LoadPrintSettings(const std::string& Key, const std::string& Section);

    // ---- Clipboard (grid/data/clipboard, TVezEzuzorEvadClipboard.cpp) --------------------------------
    // The clipboard's operations (TGridClipboard: formats, options, what is cut and pasted) on the
    // desktop's clipboard. The save range: copied, and emptied of its editable cells (any with
    // AllowClipboardAlways) by the cut; the selection widened over merged cells, or the selected
    // rows (columns) of a disjunct selection; the grid as an HTML table beside its text.
    void CopyToClipBoard();
    virtual void CopySelectionToClipboard();
    void CutToClipboard();
    virtual void CutSelectionToClipboard();
    void CopyToClipBoardAsHTML();
    // Pastes at the save range's first cell; at the selection's top-left cell, filling the rest
    // of the selection with AllowSmartClipboard.
    void PasteFromClipboard();
    virtual void PasteSelectionFromClipboard();
    // Rect: inclusive display columns and rows.
    void CopyRectToClipboard(const plat::TRect& Rect, bool SelectedOnly);
    void CopyRTFToClipboard(int ADisplCol, int ADisplRow);
    void CopyCellsToClipboard(const plat::TRect& Rect);
    // The count of cells pasted at (ADisplCol, ADisplRow); Rows and Cols as TGridClipboard tells.
    int PasteFromClipboardAt(int ADisplCol, int ADisplRow, int& Rows, int& Cols);
    void ExpandSelectionToMergedCells();
    // Stores one pasted value: a check box is checked exactly by CheckTrue.
    virtual void PasteCellText(int ADisplCol, int ADisplRow, const std::string& Value);
    // Around binary-cell pastes and the smart fill.
    virtual void PasteBegin() {}
    virtual void PasteEnd() {}
    // Pasted cells arrived in Target from SourceTopLeft ((-1, -1): another grid); the rows are
    // marked modified with ShowModified.
    virtual void CellsPasted(const plat::TPoint& SourceTopLeft, const plat::TRect& Target, TClipOperation Op);
    // A cell clicked in cell-selector mode, and the in-place editor's text turning into a
    // formula (or no longer).
    virtual void CellSelectorClick(int /*ACol*/, int /*ARow*/) {}
    virtual void FormulaEditing(bool /*Active*/) {}
    // Whether binary cells are pasted: Navigation.AllowFmtClipboard.
    virtual bool CanPasteCells();
    using TBeforeCellPasteWideEvent =
        std::function<void(plat::TObject* Sender, int ACol, int ARow, std::u16string& Value, bool& Allow)>;
    using TAfterCellPasteWideEvent =
        std::function<void(plat::TObject* Sender, int ACol, int ARow, const std::u16string& Value)>;
    // A pasted packed wide text, before and after it is stored.
    TBeforeCellPasteWideEvent OnClipboardBeforePasteWideCell;
    TAfterCellPasteWideEvent OnClipboardAfterPasteWideCell;
    // Pastes tab- and line-separated Text with its top-left at (ADisplCol, ADisplRow); Rows and Cols come
    // back as the lines and the most fields of a line; the result is the count of fields, without
    // the empty rest after a final break. Only where the grid takes edits (goEditing,
    // RangeSelectAndEdit or AllowClipboardAlways).
    int PasteTextAt(int ADisplCol, int ADisplRow, int& Rows, int& Cols, std::string_view Text);
    // Dims[0]: the most fields on a line; Dims[1]: the breaks between the text's lines, empty inner
    // lines counted, the empty rest after a final break not ("a" CR LF CR LF "b" has two, so it
    // covers three rows).
    void GetTextDimensions(std::string_view Text, std::array<int, 2>& Dims);

    // ---- Drag and drop (grid/data/dragdrop, TVezEzuzorEvadDragDrop.cpp) -------------------------------
    // The drag loops of a drag out, each answering the drop's effect (DROPEFFECT_COPY 1,
    // DROPEFFECT_MOVE 2) or DRAGDROP_S_CANCEL (0x40101), also for a drop with no effect. A column drag offers the real column; a cell
    // drag the selected text, the rich text of a single rich-text cell and, with
    // Navigation.AllowFmtClipboard, the selection in the grid's cell format.
    virtual int StartColumnDragDrop(int ARealCol, int AllowedEffects);
    virtual int StartCellDragDrop(const std::string& Text, const std::string& RichText, plat::TStream* CellStream);
    // A column of this grid (numbered as before any column moved) handed over from item AIndex
    // of AList; the caller starts the column drag, and a column drop on this grid moves the
    // column to the drop position and deletes the item.
    void OleColumnDragStart(int AOriginalRealCol, int AIndex, plat::TListBox* AList);
    // The grid's window took the drop-target registration that OleDropTarget asked for.
    bool GetOleDropTargetAssigned() const;
    using TOleDragOverEvent = std::function<void(plat::TObject* Sender, int ARow, int ACol, bool& Allow)>;
    using TOleDropEvent =
        std::function<void(plat::TObject* Sender, int ARow, int ACol, const std::string& Data, bool& Allow)>;
    using TOleDroppedEvent = std::function<void(plat::TObject* Sender, const plat::TGridRect& ARect)>;
    using TOleDropColEvent = std::function<void(plat::TObject* Sender, int ARow, int ACol, int DropCol)>;
    using TOleDropFileEvent =
        std::function<void(plat::TObject* Sender, int ARow, int ACol, const std::string& FileName, bool& Allow)>;
    using TOleDropURLEvent =
        std::function<void(plat::TObject* Sender, int ARow, int ACol, const std::string& URL, bool& Allow)>;
    // Every move of a drag over the grid; the cell is -1, -1 outside the cells.
    TOleDragOverEvent OnOleDragOver;
    // Before text or rich text goes into the grid; for a dropped CSV or spreadsheet file with
    // -1, -1 and the file's name. Clearing Allow refuses the drop.
    TOleDropEvent OnOleDrop;
    // After text or grid cells were dropped, with the cells they cover (the selection).
    TOleDroppedEvent OnOleDropped;
    TOleDropColEvent OnOleDropCol;
    TOleDropFileEvent OnOleDropFile;
    TOleDropURLEvent OnOleDropURL;

    // ---- Filtering (grid/data/filter, TVezEzuzorEvadFilter.cpp) -----------------------------------------
    using TCustomFilterEvent = std::function<void(plat::TObject* Sender, int ARow, bool& AcceptRow)>;
    using TFilterProgressEvent = std::function<void(plat::TObject* Sender, short Progress)>;
    using TFilterSelectEvent = std::function<void(plat::TObject* Sender, int Column, int ItemIndex,
                                                  const std::string& FriendlyName, std::string& FilterCondition)>;
    using TFilterCheckEvent =
        std::function<void(plat::TObject* Sender, int Column, int ItemIndex, const std::string& FriendlyName,
                           std::string& FilterCondition, TDropCheckList& CheckList)>;
    // Whether display row ADisplRow passes Filter: the items in order, joined by their operations,
    // then OnCustomFilter. A filter pass asks it for every row it tests.
    virtual bool MatchFilter(int ADisplRow);
    // Hides display row ADisplRow, outside the filter passes, when MatchFilter rejects it.
    void FilterRow(int ADisplRow);
    // One filter pass: the normal rows MatchFilter rejects are hidden as the next pass of the
    // hidden-row store (GetFilterLevel counts the passes); rows hidden already are not tested.
    void ApplyFilter();
    // On: a pass is applied. Off: the latest pass is taken back. The keyboard's row insertion
    // and deletion switch it off while they run.
    bool GetFilterActive() const;
    void SetFilterActive(bool Value);
    // Takes back the latest pass; false when none was held, else whether more than one pass is
    // still held.
    bool RemoveLastFilter();
    // Takes back every pass; with none held, empties Filter instead.
    void RemoveAllFilters();
    // Type-ahead narrowing to the rows whose cell in ARealCol (any cell with -1) contains
    // ACondition, ignoring case: one pass per added character, one taken back per removed one.
    void NarrowDown(const std::string& ACondition, int ARealCol);
    // A choice in the header's single list (ItemIndex) and a check toggled in its check list.
    virtual void FilterListSelect(plat::TObject* Sender, int ItemIndex);
    // Whether GetFilterItems would list an entry for real column ARealCol, told without gathering the
    // column while no OnGetColumnFilter is set: the header's glyph and clicks ask it. A
    // descendant that lists entries of its own in GetFilterItems answers here too.
    virtual bool HasFilterItems(int ARealCol);
    virtual void FilterCheckSelect(plat::TObject* Sender, int ItemIndex);
    TCustomFilterEvent OnCustomFilter;
    // The share of rows a pass has tested, in percent: after every row and once at the end.
    TFilterProgressEvent OnFilterProgress;
    TFilterSelectEvent OnFilterSelect;
    TFilterCheckEvent OnFilterCheck;

    // ---- Search footer's handlers (grid/data/searchfooter, TVezEzuzorEvadSearchFooter.cpp) --------------
    // What the search bar's controls run (SearchFooterFindNext, SearchFooterFindPrevious and
    // SearchFooterHighlight below, with the keys): the text box changed (OnSearchEditChange, then
    // a find from the top that turns the box red on a miss and renews the highlights), and the
    // close button (OnSearchFooterClose, then SearchFooter.Visible := false).
    virtual void SearchFooterEditChange();
    virtual void SearchFooterClose();
    using TSearchEditChangeEvent =
        std::function<void(plat::TObject* Sender, const std::string& Value, bool& DefaultSearch)>;
    // After the search bar's window and children are made.
    plat::TNotifyEvent OnCreatedSearchFooter;
    // The search text changed; clearing DefaultSearch leaves the search to the owner.
    TSearchEditChangeEvent OnSearchEditChange;
    // The close button was pressed; the footer hides after this.
    plat::TNotifyEvent OnSearchFooterClose;

    // ---- Sorting (grid/data/sort, TVezEzuzorEvadSort.cpp) ----------------------------------------------
    // Quick sorts of the normal rows (TGridSort): by SortSettings.Column and Direction (the sort
    // index list cleared), by the sort index list, inside the deepest expanded node groups, and
    // back to the order at the last InitSortXRef. Whole rows move through SortSwapRows with their
    // records, cell objects, heights, and, as the settings say, selection flags and modified marks.
    virtual void QSort();
    virtual void QSortIndexed();
    virtual void QSortGroup();
    virtual void QSortGroupIndexed();
    virtual void QUnSort();
    virtual void SortSwapRows(int ADisplRow1, int ADisplRow2);
    void InitSortXRef();
    // Passes over the rows Left .. Right only: no update block, no cross-reference check.
    void QuickSort(int ARealCol, int ADisplLeft, int ADisplRight);
    void QuickSortIndexed(int ADisplLeft, int ADisplRight);
    // Orders one pair of rows; true when they were exchanged.
    bool SortLine(int ARealCol, int ADisplRow1, int ADisplRow2);
    void Sort(int ARealCol, TSortDirection Direction);
    void SortByColumn(int ARealCol);
    // Cell comparisons and row exchanges so far; the sign of the last pass; the row that was
    // current when the last sort began, where its data is now.
    int GetCompares() const;
    void SetCompares(int Value);
    int GetSwaps() const;
    void SetSwaps(int Value);
    int GetSortDir() const;
    int GetSortRow() const;
    TCustomCompareEvent OnCustomCompare;
    TRawCompareEvent OnRawCompare;

private:
    // The sort's scratch rows after the last row, beyond the normal rows, the footer rows left
    // where they are; closing empties them without freeing what their slots point to.
    void OpenSortScratchRows(int ACount);
    void CloseSortScratchRows(int ACount);
    // Two rows' texts and object slots change places, the records learning their new row; a
    // merged block within one of the rows goes along, one reaching beyond it is split first.
    void ExchangeSortRows(TShownRow ARow1, TShownRow ARow2);
    // Rows came, went or moved: the sort cross-reference no longer tells where they were, and
    // the next sort or unsort makes it anew.
    void SortOrderChanged();
    // Whether every cell shows exactly its stored text.
    bool ShowsStoredTexts() const;
    bool ModifiedMarksShown() const;
    // The search footer's panel, when it shows.
    void RepaintSearchFooter();
    int FSortMaxRowCount = 0;

public:

    // ---- Save range, cell hooks, own text format (grid/data/textformat, TVezEzuzorEvadTextFormat.cpp) ---
    // What a whole-grid export covers, in display columns and rows, from the visible counts at each
    // call: the fixed lines on both sides come in with SaveFixedCells or the axis's own flag
    // (SaveFixedCols, SaveFixedRows).
    int GetSaveStartCol() const;
    int GetSaveEndCol() const;
    int GetSaveColCount() const;
    int GetSaveStartRow() const;
    int GetSaveEndRow() const;
    int GetSaveRowCount() const;
    // Rich-text cells are written as RTF on one line; otherwise as their plain text.
    bool GetSaveWithRTF() const { return FSaveWithRTF; }
    void SetSaveWithRTF(bool Value) { FSaveWithRTF = Value; }
    // The text filtering, alignment, text sizing and printing read: GetCellText.
    virtual void ReadCellText(int ARealCol, int ADisplRow, std::string& Value)
    {
        Value = GetCellText(ARealCol, ADisplRow);
    }
    // The text every writer stores for a cell (real column), and the store of a text a reader read;
    // descendants override them (TCellExchange does the grid's own).
    virtual void SaveCell(int ARealCol, int ADisplRow, std::string& Value);
    virtual void LoadCell(int ARealCol, int ADisplRow, std::string Value);
    // The bounding rectangle of the cells with a display text, fixed cells included, in display
    // columns; (0, 0, 0, 0) when there is none. Reads every cell.
    virtual plat::TGridRect GetUsedCells();
    // Told around the work of every reader of cells; empty here, a hook for descendants.
    virtual void ImportNotification(TGridImportState /*AState*/, int /*ARow*/) {}
    // The grid's own text format in a file (ANSI, or UTF-16 with Unicode) and in a stream
    // (TTextFileFormat, TTextStreamFormat: what is written, and what a load refuses or skips).
    void SaveToFile(const std::string& FileName, bool Unicode);
    void LoadFromFile(const std::string& FileName);
    void SaveToStream(plat::TStream& Stream);
    void LoadFromStream(plat::TStream& Stream);
    // The cell's display text read as a number; 0 when empty; ZOdeVuzeViriz "Error at position:
    // <n> in Cell [<column>, <row>]." for a text that is no number.
    double CellToReal(int ARealCol, int ADisplRow);
    // FixedFont and ActiveCellFont follow a change of scale by M / D (Qt scales the screen itself).
    void RescaleGrid(int M, int D);
    TCellSaveLoadEvent OnSaveCell;
    TCellSaveLoadEvent OnLoadCell;
    // Rows saved and cell lines loaded, 0 .. 100, told when the percentage changes.
    TGridProgressEvent OnFileProgress;

private:
    bool FSaveWithRTF = false;
    // The width of any real column in pixels, a hidden one's the width it was hidden with (the
    // default when none was kept), for the files that carry real columns. Setting reaches shown
    // columns only: a hidden one keeps its width.
    int RealColWidthPx(TRealCol ACol) const;
    void SetRealColWidthPx(TRealCol ACol, int AWidthPx);

public:

    // ---- Characters (grid/editing/keyboard, TVezEzuzorEvadChars.cpp) --------------------------------------
    // The keypad's decimal key types the decimal separator of the number settings, not a full stop.
    bool GetExcelStyleDecimalSeparator() const { return FExcelStyleDecimalSeparator; }
    void SetExcelStyleDecimalSeparator(bool Value) { FExcelStyleDecimalSeparator = Value; }
    // Writes the text cached when editing began back into the cell (Escape while editing).
    virtual void CommitCellCache();

protected:
    // A typed character opens the editor with it, is swallowed or goes to the library (TCharInput).
    void WMChar(plat::TMessage& Message);
    // Escape, the Enter advance and the type-ahead search before the library's KeyPress.
    void KeyPress(char32_t& Key) override;

private:
    bool FExcelStyleDecimalSeparator = false;

public:

    // ---- Wheel, panning and the window procedure's steps ---------------------------------------------
    // (grid/editing/wheel, TVezEzuzorEvadWheel.cpp)
    // A left click on a cell without the owner's mouse events, the selection check accepting it.
    void ClickCellAt(int ADisplCol, int ADisplRow);
    // Runs the selection check for the current cell.
    void Select();
    // Given to the drop-down editors' header and footer buttons: the owner's event with the
    // current column and row.
    void DropDownHeaderButtonClick(plat::TObject* Sender, int ButtonIndex);
    void DropDownFooterButtonClick(plat::TObject* Sender, int ButtonIndex);
    // Middle-button panning runs.
    bool GetPanning() const;
    // The search bar's find next (its button and Enter), find previous (its button and Ctrl+Enter)
    // and highlight (the toggle's present state applied: down highlights every occurrence in the
    // grid or the search column, up removes them); also run by the buttons' accelerators.
    virtual void SearchFooterFindNext();
    virtual void SearchFooterFindPrevious();
    virtual void SearchFooterHighlight();
    // An editor posted that its value is in ("GridEditDone"); the column is a real one.
    TCellClickEvent OnEditCellDone;
    TComboChangeEvent OnComboChange;
    TComboObjectChangeEvent OnComboObjectChange;
    TDropDownButtonClickEvent OnDropDownHeaderButtonClick;
    TDropDownButtonClickEvent OnDropDownFooterButtonClick;

protected:
    // The library's wheel hooks; after the grid's own step for a notch they only tell the owner.
    bool DoMouseWheelDown(plat::TShiftState Shift, plat::TPoint MousePos) override;
    bool DoMouseWheelUp(plat::TShiftState Shift, plat::TPoint MousePos) override;
    // A descendant's say over a notch that moved the current row by Moved rows.
    virtual void WndProcHook(int /*Moved*/, bool& /*Handled*/) {}

private:
    // The steps before the message handlers: tear-down, the editors' notice, the drag's
    // cancellation, the proportional bars, the theme, panning and the wheel. True when the
    // message ends there.
    bool WndProcSteps(plat::TMessage& Message);
    void WMEditCellDone(plat::TMessage& Message);
    void CancelEnhancedMove();
    bool WheelStep(plat::TMessage& Message, const plat::TGridRect& Remembered);
    bool PanStep(plat::TMessage& Message, const plat::TGridRect& Remembered);
    void CMDialogChar(plat::TMessage& Message);
    // The resize taken by stretching (with ScrollBarAlways saNone it ends there).
    bool StretchOnResize(int ClientWidth, bool& Ended);
    void TakeOverScrollInfo();
    void PaintPanMark();
    void EndPanning();

public:

    // ---- Hints and balloons (grid/editing/hints, TVezEzuzorEvadHints.cpp) -----------------------------------
    // The hint over the cell at HintInfo.CursorPos: its text, screen place, colour and window.
    void BuildCellHint(plat::THintInfo& HintInfo);
    // Hints show the cell's text over every normal cell, or over cells whose text is cut; with
    // HTMLHint mini-HTML shows as it is, else without its tags.
    bool GetHintShowCells() const;
    void SetHintShowCells(bool Value);
    bool GetHintShowLargeText() const;
    void SetHintShowLargeText(bool Value);
    bool GetHTMLHint() const;
    void SetHTMLHint(bool Value);
    // A cell's own balloon: an object of its own, or attached to a check box or radio button
    // (real column, display row). A cell with another object gets none.
    void AddBalloon(int ARealCol, int ADisplRow, const std::string& Title, const std::string& Text, TBalloonIcon Icon);
    void RemoveBalloon(int ARealCol, int ADisplRow);
    bool HasBalloon(int ARealCol, int ADisplRow);
    bool IsBalloon(int ARealCol, int ADisplRow, std::string& Title, std::string& Text, TBalloonIcon& Icon);
    // The grid's one balloon tooltip window, set up once and freed (Balloon.Enable's handler).
    void BalloonInit();
    void BalloonDone();
    void BalloonEnableChange();
    // The balloon window while balloons are set up, else nullptr.
    plat::TBalloonToolTip* BalloonWindow() const;

public:
    // ---- Editor engine (grid/editing/engine, TVezEzuzorEvadEngine.cpp) ---------------------------------------
    // Shows the special editor of the current kind over the cell (a display column), and commits it.
    void ShowSpecialEditor(int ADisplCol, int ADisplRow);
    void HideSpecialEditor(int ADisplCol, int ADisplRow);
    // A special editor's key ended the edit: commit, then the key's own move.
    void DoneInplaceEdit(unsigned& Key, plat::TShiftState Shift);
    // OnEditingDone, then "GridEditDone" posted to the grid with the real column.
    void EditingDone(int ARealCol, int ADisplRow);
    // The editors claim Tab only with goTabs or a validation event.
    bool WantTab() const;
    // An editor's value into the cell at the real column ARealCol.
    virtual void SetDisplEditText(int ARealCol, int ADisplRow, const std::string& Value);
    TEditorType CurrentEditor() const;
    // A special editor kind gets its editor by one registration; a kind without one opens nothing.
    void RegisterSpecialEditor(TEditorType Kind, TSpecialEditorRow Row);
    // The controls in cells are placed again after their cells moved; with RebuildList the list
    // of them is made again from the cells' properties first.
    virtual void CellControlsUpdate(bool RebuildList = false);
    // F2 to the grid, which opens the editor; the special editor of the current cell committed.
    void ShowCellEdit();
    void HideCellEdit();
    // The first form up the parent chain from AControl (itself when it is one); nullptr when none.
    static plat::TCustomForm* FindParentForm(plat::TControl* AControl);
    // The owner's answer (OnIsPasswordCell), starting from false; painting masks such cells.
    bool IsPasswordCell(int ARealCol, int ADisplRow);
    // The combo editor's items. SetComboSelectionString and RemoveComboString answer false, and
    // change nothing, for a text not in the list; a selection is taken when the cell's text
    // matches no item.
    void ClearComboString();
    void AddComboString(const std::string& S);
    void AddComboStringObject(const std::string& S, plat::TObject* AObject);
    bool RemoveComboString(const std::string& S);
    bool SetComboSelectionString(const std::string& S);
    void SetComboSelection(int Index);
    int GetComboCount();
    // Kept in the cell's edit text unless stripped: mini-HTML tags (<BR> and <HR> as line breaks).
    bool GetEditWithTags() const;
    void SetEditWithTags(bool Value);
    // The in-place editor's mask for every cell; OnGetEditMask may change it per cell.
    std::string GetEditMask() const;
    void SetEditMask(const std::string& Value);
    // The combo editor's length limit; 0 for none.
    int GetMaxComboLength() const;
    void SetMaxComboLength(int Value);
    // A special editor was shown and not yet committed.
    bool GetEditActive() const;

protected:
    bool CanEditShow() override;
    // The base cell's text, with the column made real; mini-HTML tags stripped unless EditWithTags.
    std::string GetEditText(int ADisplCol, int ADisplRow) override;
    void SetEditText(int ADisplCol, int ADisplRow, const std::string& Value) override;
    std::string GetEditMask(int ADisplCol, int ADisplRow) override;
    int GetEditLimit() override;
    // Scrolling commits a special editor (not the in-place text editor) and moves what sits over
    // the cells with them.
    void TopLeftChanged() override;

private:
    TEditorEngine& Engine();
    // Notifications of the child controls: the live text of the editor into the cell, the combo
    // editors' choices; every other one goes back to its control.
    void WMCommand(plat::TMessage& Message);
    bool LiveEditText(plat::TControl* Sender);
    void ComboCommand(plat::TControl* Sender, unsigned Code);
    bool FireComboChange(TGridCombo& Combo);
    bool CloseComboEditor(TGridCombo& Combo);

public:

    // ---- Validation (grid/editing/validation, TVezEzuzorEvadValidation.cpp) ----------------------------------
    // Whether an edited value stays; see TCellValidation.
    virtual bool ValidateCell(const std::string& NewValue);
    virtual bool ValidateCellWide(const std::u16string& NewValue);
    // The cell checker over cells (display columns); true when every cell stayed as it was. See
    // TCellChecking.
    bool CheckCells(int FromDisplCol, int FromDisplRow, int ToDisplCol, int ToDisplRow);
    bool CheckCell(int ADisplCol, int ADisplRow);
    bool CheckCol(bool DoFixed, int ADisplCol);
    bool CheckRow(bool DoFixed, int ADisplRow);
    bool CheckGrid(bool DoFixed);
    // Validate also a value that did not change.
    bool GetAlwaysValidate() const;
    void SetAlwaysValidate(bool Value);
    // The grid forgets a checker that is freed.
    TVezEzuzorEvadCheck* GetCellChecker() const;
    void SetCellChecker(TVezEzuzorEvadCheck* Value);
    TCellValidateWideEvent OnCellValidateWide;

protected:
    // An edit whose value the next validation checks is under way.
    bool GetEditing() const;

public:

    // ---- In-place editor (grid/editing/inplace, TVezEzuzorEvadInplace.cpp) -----------------------------------
    // The editor over plain cells, made on the first edit; nullptr before.
    TVezInplaceEdit* NormalEdit() const;
    // Typed text completes from LookupItems; LookupHistory adds each edited text to them.
    bool GetLookup() const { return FLookup; }
    void SetLookup(bool Value) { FLookup = Value; }
    bool GetLookupHistory() const { return FLookupHistory; }
    void SetLookupHistory(bool Value) { FLookupHistory = Value; }
    // The characters edValidChars takes; when empty, the set (characters up to 255) decides.
    const std::string& GetValidChars() const { return FValidChars; }
    void SetValidChars(const std::string& Value) { FValidChars = Value; }
    const std::bitset<256>& GetValidCharSet() const { return FValidCharSet; }
    void SetValidCharSet(const std::bitset<256>& Value) { FValidCharSet = Value; }
    // After each key released in the editor: the point of the character before the caret and
    // the caret (when above 0); on focus loss (-1,-1) and -1. Then whether the text is a formula.
    virtual void EditKeyUpHook(const std::string& /*Text*/, plat::TPoint /*CaretPoint*/, int /*CaretIndex*/) {}
    virtual void EditorKeyHook(bool /*IsFormula*/) {}
    TEditChangeEvent OnEditChange;
    TBeforeCellPasteEvent OnClipboardBeforePasteCell;
    TAfterCellPasteEvent OnClipboardAfterPasteCell;

protected:
    plat::TInplaceEdit* CreateEditor() override;

private:
    bool FLookup = false;
    bool FLookupHistory = false;
    std::string FValidChars;
    std::bitset<256> FValidCharSet;

public:

    // ---- Editor link (grid/editing/link, TVezEzuzorEvadLink.cpp) ---------------------------------------------
    // The edCustom row of the special editors: the link's control over the cell, and its commit.
    void ShowLinkEditor(int ADisplCol, int ADisplRow);
    void HideLinkEditor(int ARealCol, int ADisplRow);
    // The control of the link now editing, whose combo notifications the grid relays; else nullptr.
    plat::TWinControl* LinkEditControl() const;
    // The owner's link for edCustom cells; the grid forgets a link that is freed.
    TEditLink* GetEditLink() const;
    void SetEditLink(TEditLink* Value);

private:
    void LinkNotification(plat::TComponent* AComponent);

public:
    // ---- Special editors (grid/editing/celleditors, TVezEzuzorEvadCellEditors.cpp) ----------------------
    // The editors the special kinds open, owned by the grid: the spin and the pickers are made on
    // first use, the others with the grid.
    TGridSpin& SpinEdit();
    TGridCombo& Combobox();
    // The combo editor by its other name.
    TGridCombo& UniCombo() { return Combobox(); }
    TGridEditBtn& BtnEdit();
    TGridUnitEditBtn& BtnUnitEdit();
    TGridButton& Btn();
    TGridCheckBox& CheckEditor();
    TGridDatePicker& DateTimePicker();
    TGridDateTimePicker& DateAndTimePicker();
    // The drop-down editors, made on first use in the grid's style and colour tones; the track
    // bar and the calculator with their edit enabled.
    TGridTrackbarDropDown& TrackbarDropDown();
    TGridMemoDropDown& MemoDropDown();
    TGridCalculatorDropDown& CalculatorDropDown();
    TGridTimepickerDropDown& TimePickerDropDown();
    TGridDetailPickerDropDown& DetailPickerDropDown();
    // Made with the sixteen default colours; its picks while it edits a cell fire OnColorSelect on
    // the current cell.
    TGridColorDropDown& ColorPickerDropDown();
    // Its picks while it edits a cell fire OnImageSelect on the current cell.
    TGridImageDropDown& ImagePickerDropDown();
    TGridGridDropDown& GridDropDown();
    // Made through the registered creator (TVezGridDropDownEditor.h); nullptr when none is
    // registered.
    TVezGridDropDownEditor* VezGridDropDown();
    // The ellipsis of an edit-with-button or button editor: OnEllipsClick (real column) may
    // change the text; the answer is the text the editor shows.
    virtual std::string EllipsisClick(int ARealCol, int ADisplRow, const std::string& Text);
    // The unit editor's unit chosen from its menu: OnUnitChanged on the current cell.
    void UnitEditChange(plat::TObject* Sender, const std::string& Value);

    // The rich-text editor of edRichEdit cells, and the hidden rich edit cells are converted
    // through; both made on first use.
    ZIzoZudiZiru& InplaceRichEdit();
    ZIzoZudiZiru& RichEdit();
    // A cell's text (real column) into a rich edit, plain text as lines; the rich edit's content
    // back into the cell, and as a text, always as rich text.
    void CellToRich(int ARealCol, int ADisplRow, plat::TCustomRichEdit& RichEditor);
    void RichToCell(int ARealCol, int ADisplRow, plat::TCustomRichEdit& RichEditor);
    std::string RichToString(const plat::TCustomRichEdit& RichEditor);

    TSpinClickEvent OnSpinClick;
    TFloatSpinClickEvent OnFloatSpinClick;
    TDateTimeSpinClickEvent OnDateSpinClick;
    TDateTimeSpinClickEvent OnTimeSpinClick;
    TEllipsClickEvent OnEllipsClick;
    TUnitChangedEvent OnUnitChanged;
    TCustomStrToDateEvent OnCustomStrToDate;
    TRowColClickEvent OnDatePickerDropDown;
    TRowColClickEvent OnDatePickerCloseUp;
    // The image picker editor writes its image into an image-list or data-image cell (real column).
    TImageSelectedEvent OnImageSelected;
    // The colour picker editor writes its text and colour into its cell (real column).
    TColorSelectedEvent OnColorSelected;

public:
    // ---- In-cell form controls (grid/editing/formcontrols, TVezEzuzorEvadFormControls.cpp) -------------
    // The editor of an EDIT, PASSWORD, MASK or COMBO control of a cell (ARealCol, shown at
    // ADisplCol) over R, the control's place; other types open nothing.
    void EditCellControl(const std::string& CellText, const std::string& CtrlType, int ADisplRow, int ARealCol,
                         int ADisplCol, const plat::TRect& R, const std::string& CtrlValue, const std::string& CtrlID);
    // The open control editor's value into its tag's VALUE; nothing without one.
    void EndCellControlEdit();
    // The first edited control of the cell (ADisplCol, ADisplRow) after the one with AfterID (from the
    // first when empty) opens; with none the grid takes the focus.
    void FocusNextCellControl(int ADisplCol, int ADisplRow, const std::string& AfterID);

    TControlComboListEvent OnControlComboList;
    TControlComboSelectEvent OnControlComboSelect;
    TControlEditDoneEvent OnControlEditDone;

private:
    // A cell's mini-HTML laid out in R in the cell's font, as a press finds it: what lies at At, or
    // with At (-1, -1) the form control ControlId names.
    struct THtmlHitTest {
        bool Hit = false;
        std::string Anchor;
        std::string ControlId;
        std::string ControlType;
        std::string ControlValue;
        plat::TRect ControlRect;
    };
    THtmlHitTest HitTestCellHtml(TShownCol ACol, TShownRow ARow, const std::string& Text, const plat::TRect& R, plat::TPoint At,
                                 const std::string& ControlId);

    TCellEditorRows& CellEditorRows();
    TDropDownEditorRows& DropDownEditorRows();
    TRichTextEditing& RichTextEditing();
    void RegisterRichTextRow(TSpecialEditorTable& Table);
    void RegisterCellEditorRows(TSpecialEditorTable& Table);
    // The pickers' events, routed to the grid's.
    void DatePickerChange(plat::TObject* Sender);
    void DatePickerDropDown(plat::TObject* Sender);
    void DatePickerCloseUp(plat::TObject* Sender);
    void DateTimePickerTimeChange(plat::TObject* Sender);

public:

public:

    // ---- Events ---------------------------------------------------------------------------------

    TGridColorEvent OnGetCellColor;
    TGridColorEvent OnGetCellPrintColor;
    TGridBorderEvent OnGetCellBorder;
    TGridBorderEvent OnGetCellPrintBorder;
    TGridAlignEvent OnGetAlignment;
    TGridFormatEvent OnGetFormat;
    TGetEditorTypeEvent OnGetEditorType;
    TCellFlagEvent OnHasComboBox;
    TCellFlagEvent OnHasSpinEdit;
    TRowColFlagEvent OnIsFixedCell;
    TRowColFlagEvent OnCanEditCell;
    TRowColFlagEvent OnIsPasswordCell;
    TCellFlagEvent OnGetWordWrap;
    TGetCheckEvent OnGetCheckTrue;
    TGetCheckEvent OnGetCheckFalse;
    TGridHintEvent OnGridHint;
    TGridHintEvent OnGridWideHint;
    TOfficeHintEvent OnOfficeHint;
    TGetCellCursorEvent OnGetCellCursor;
    TGetColumnFilterEvent OnGetColumnFilter;
    TSearchFooterActionEvent OnSearchFooterAction;
    TCellClickEvent OnButtonClick;
    TExpandClickEvent OnExpandClick;
    // Footer cells of columns with a custom calculation; before FloatingFooter.OnCalcFooter.
    TCalcFooterEvent OnFooterCalc;
    TFooterPaintEvent OnFooterPaint;
    // Fired when the footer panel's window is made.
    plat::TNotifyEvent OnCreatedFloatingFooter;
    // A cell clicked; the footer panel reports its cells as cells of the last row.
    TRowColClickEvent OnClickCell;
    TGroupCalcEvent OnGroupCalc;
    TGroupCalcEvent OnColumnCalc;
    TRowColClickEvent OnComboCloseUp;
    TRowColClickEvent OnComboDropDown;
    TPrintPageNumEvent OnPrintGetPageNum;
    TGetEditorPropEvent OnGetEditorProp;
    TRowColClickEvent OnGetEditorPropInt;
    TCheckBoxClickEvent OnCheckBoxClick;
    TFixedEditEvent OnFixedEdit;
    plat::TNotifyEvent OnFilterDone;
    TSelectionChangedEvent OnSelectionChanged;
    plat::TNotifyEvent OnRichEditSelectionChange;
    TRowEvent OnAutoDeleteRow;
    TRowChangedEvent OnRowChanged;
    TCellsChangedEvent OnCellsChanged;
    TRowDisjunctSelectEvent OnRowDisjunctSelect;
    TRowEvent OnRowDisjunctSelected;
    // Every value an editor is about to write; refusing keeps the editor open.
    TCellValidateEvent OnCellValidate;
    // An edit ended and its value was accepted.
    plat::TNotifyEvent OnEditingDone;

protected:
    TCellLookDefaults GetCellPropertyDefaults(int ARealCol, int ADisplRow, plat::TBrush& Brush,
                                              plat::TFont& Font) override;
    void Click() override;
    void Loaded() override;
    void Resize() override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void Notification(plat::TComponent* AComponent, plat::TOperation Operation) override;
    void Dispatch(plat::TMessage& Message) override;
    // The counts' bookkeeping: the footer row's blocks split while that row is still inside the
    // grid; then fixed rows and columns kept, the rows that pass through the display-text
    // event, the footer row moved to the last row.
    void SizeChanging(int NewColCount, int NewRowCount) override;
    void SizeChanged(int OldColCount, int OldRowCount) override;
    void DeleteRow(int ADisplRow) override;
    // A write into the footer row shows in the footer panel.
    void LastRowTextChanged() override;
    // An auto-range scroll bar in the cell takes the row's height as its page and the height its
    // text needs, line by line in the grid's font, as its range.
    void CellTextChanged(int ARealCol, int ADisplRow) override;
    // The undo of a toggle gives the box its state back.
    void RestoreCheckBoxState(int ARealCol, int ADisplRow, TCheckBoxState State) override;
    void ColumnMoved(int ADisplFrom, int ADisplTo) override;
    void RowMoved(int ADisplFrom, int ADisplTo) override;
    // A row dropped where MoveRow would refuse it stays where it was.
    bool EndRowDrag(int ADisplFrom, int ADisplTo) override;

    // The cells, the frame of the cell being edited, the background outside the cells, the
    // design-time panel, then OnPainted.
    void Paint() override;

    // Set by an edit change that asks for no repaint: the next Invalidate only clears it.
    void SetEditChange(bool Value);

    // ---- Cell painting (TCellLook, TCellPainter, TCellTextPainter) ------------------------------
    // The look of one cell and the content the base grid's painter asks for: fixed-cell looks,
    // row indicator, modified marker, in-cell buttons, the text with its glyphs and
    // backgrounds, borders and the owner's drawing, firing the owner's events in a fixed order.
public:
    // Text settings of the painter; each repaints when changed.
    bool GetMultilinecells() const { return FLook->GetMultilinecells(); }
    void SetMultilinecells(bool Value) { FLook->SetMultilinecells(Value); }
    bool GetEnhTextSize() const { return FLook->GetEnhTextSize(); }
    void SetEnhTextSize(bool Value) { FLook->SetEnhTextSize(Value); }
    bool GetURLShow() const { return FLook->GetURLShow(); }
    void SetURLShow(bool Value) { FLook->SetURLShow(Value); }
    bool GetURLFull() const { return FLook->GetURLFull(); }
    // Repaints when URLShow is on.
    void SetURLFull(bool Value) { FLook->SetURLFull(Value); }
    // Display texts show their first link of a known kind as an anchor (HTTP://, WWW., MAILTO:,
    // HTTPS://, NNTP://, FILE://, FTP://, tried in that order). Repaints when changed.
    bool GetURLShowInText() const;
    void SetURLShowInText(bool Value);
    // Links of mini-HTML cells are underlined only while the mouse is over them.
    bool GetURLUnderlineOnHover() const { return FLook->GetURLUnderlineOnHover(); }
    void SetURLUnderlineOnHover(bool Value) { FLook->SetURLUnderlineOnHover(Value); }
    bool GetXYOffsetTopLeftOnly() const { return FLook->GetXYOffsetTopLeftOnly(); }
    void SetXYOffsetTopLeftOnly(bool Value) { FLook->SetXYOffsetTopLeftOnly(Value); }
    bool GetHideFocusRect() const { return FLook->GetHideFocusRect(); }
    void SetHideFocusRect(bool Value) { FLook->SetHideFocusRect(Value); }
    // With OnDrawCell or OnCustomCellDraw assigned, the owner draws the text.
    bool GetNoDefaultDraw() const { return FLook->GetNoDefaultDraw(); }
    void SetNoDefaultDraw(bool Value) { FLook->SetNoDefaultDraw(Value); }
    // Cells with a cell object show no text.
    bool GetNoImageAndText() const { return FLook->GetNoImageAndText(); }
    void SetNoImageAndText(bool Value) { FLook->SetNoImageAndText(Value); }
    plat::TColor GetSelectionRectangleColor() const { return FLook->GetSelectionRectangleColor(); }
    void SetSelectionRectangleColor(plat::TColor Value) { FLook->SetSelectionRectangleColor(Value); }
    // The fixed row whose cells show the filter glyph; only rows above FixedRows are taken.
    int GetFilterDropDownRow() const { return FPainter->GetFilterDropDownRow().Index(); }
    void SetFilterDropDownRow(int ADisplRow) { FPainter->SetFilterDropDownRow(TShownRow(ADisplRow)); }

    // The fixed cell the mouse lights up; the mouse handling keeps it. Repaints the cells whose
    // look the change touches.
    const TFixedCellHover& GetFixedCellHover() const { return FPainter->GetFixedCellHover(); }
    void SetFixedCellHover(const TFixedCellHover& Value) { FPainter->SetFixedCellHover(Value); }
    // The link of a mini-HTML cell the mouse is over: the cell (display column, row) and the
    // link's number in it, counted from 1; (-1, -1) and -1 for none. The mouse handling keeps it;
    // with URLUnderlineOnHover only that link is underlined. Repaints the cells it leaves and enters.
    plat::TPoint GetHoverCell() const;
    int GetHoverLink() const;
    void SetHoverLink(plat::TPoint ADisplCell, int ALink);
    // Whether HoverFixedCells lets the cell light up: a cell of the fixed columns with hfAll or
    // hfFixedColumns, of the fixed rows with hfAll or hfFixedRows.
    bool IsHoverFixedCell(int ADisplCol, int ADisplRow) const
    {
        return FPainter->IsHoverFixedCell(TShownCol(ADisplCol), TShownRow(ADisplRow));
    }
    // The cell lies in the row that shows sort glyphs: SortSettings.Row with Show on and more than
    // one normal row (a merged block counts with its last row).
    bool IsSortIndicatorCell(int ARealCol, int ADisplRow)
    {
        return FPainter->TextPainter().IsSortIndicatorCell(TRealCol(ARealCol), TShownRow(ADisplRow));
    }
    // OnCanShowFixedDropDown, starting from true.
    virtual bool CanShowFixedDropDown(int ACol);

    // The text the painter shows: the display text, a number formatted by the float format
    // OnGetFloatFormat agrees to; a value or format that fails leaves the display text.
    virtual std::string GetFormattedCellText(int ARealCol, int ADisplRow);
    // The cell's object and the room it takes beside the text.
    TCellGraphicLayout GetCellGraphicLayout(int ARealCol, int ADisplRow)
    {
        return FCellLook->GetCellGraphicLayout(TRealCol(ARealCol), TShownRow(ADisplRow));
    }
    // DefaultAlignment and VAlignment; numbers right-aligned with AutoNumAlign; the record's
    // alignment unless the text is a formula; then QueryCellAlignment.
    void GetCellAlignment(int ARealCol, int ADisplRow, plat::TAlignment& HAlign, TVAlignment& VAlign)
    {
        FCellLook->GetCellAlignment(TRealCol(ARealCol), TShownRow(ADisplRow), HAlign, VAlign);
    }
    // The font a cell is measured with: FixedFont or Font, the record's font, then
    // QueryCellColor with ABrush and AState.
    void GetFontProperties(int ADisplCol, int ARealCol, int ADisplRow, plat::TBrush& ABrush, plat::TFont& AFont,
                           plat::TGridDrawState AState)
    {
        FCellLook->GetFontProperties(TShownCol(ADisplCol), TRealCol(ARealCol), TShownRow(ADisplRow), ABrush, AFont,
                                     AState);
    }
    // Percent of Color1 over Color2, each channel rounded: 100 or more gives Color1, below 1
    // (or Color1 clNone) Color2, Color2 clNone gives Color1.
    static plat::TColor BlendColor(plat::TColor Color1, plat::TColor Color2, int Percent)
    {
        return TCellLook::BlendColor(Color1, Color2, Percent);
    }
    // BlendColor with the mixer on, Color1 otherwise.
    static plat::TColor BlendSelectionColor(plat::TColor Color1, plat::TColor Color2, bool Mixer, int Percent)
    {
        return TCellLook::BlendSelectionColor(Color1, Color2, Mixer, Percent);
    }
    // One check box on the grid's canvas, and a radio group on any canvas, in the control look.
    void DrawCheck(const plat::TRect& Rect, bool Checked, TCheckBoxState TriStateValue, bool TriState,
                   TControlStyle Style, bool Greyed, bool Enabled);
    void DrawRadioGroup(plat::TCanvas& Canvas, const TRadioGroupItems& Group);
    // The sort glyph of a column centred on (X, Y): the index sort's numbered triangle, else
    // the direction's glyph or a 3-D arrow.
    void DrawSortIndicator(plat::TCanvas& Canvas, int ARealCol, int Y, int X)
    {
        FPainter->TextPainter().DrawSortIndicator(Canvas, TRealCol(ARealCol), Y, X);
    }

    // ---- Automatic sizing (TGridSizing) ----------------------------------------------------------
    // Columns and rows sized to their content (text in the cell's font raised by ZoomFactor, with
    // the XYOffset inset, the cell object's room, buttons and glyphs), clamped to MinColWidth ..
    // MaxColWidth and MinRowHeight .. MaxRowHeight (0 is no limit); with SizeGrowOnly nothing
    // shrinks. Columns are display columns; indexes outside the grid size nothing.

    // The room the cell's content needs; VS wraps it at word boundaries within the cell's width,
    // SB leaves room for a scroll bar in the cell.
    plat::TSize GetCellTextSize(int ARealCol, int ADisplRow, bool VS, bool SB);
    void AutoSizeCells(bool DoFixedCells, int PaddingX, int PaddingY);
    // The rows ColumnSize.Rows names are measured.
    void AutoSizeColumns(bool DoFixedCols, int Padding);
    void AutoSizeCol(int ADisplCol, int Padding);
    // With WordWrap each row takes its wrapped content, otherwise its most lines; progress goes to
    // ExportNotification.
    void AutoSizeRows(bool DoFixedRows, int Padding);
    void AutoSizeRow(int ADisplRow, int Padding);
    // Scales the columns to fill the control's width; columns of no width at all stay.
    void AutoFitColumns(bool DoFixedCells);
    void SizeToCols();
    void SizeToRows();
    void SizeToCells();
    // The display text saved for a cell; a formula cell is measured by it.
    virtual std::string SaveCellText(int ARealCol, int ADisplRow) { return GetCellText(ARealCol, ADisplRow); }

    // A column sized to its content is about to take AWidth (display column); the owner may
    // change it.
    TUpdateColumnSizeEvent OnUpdateColumnSize;

    // ---- Cell-object measuring (TCellObjectMeasure) ----------------------------------------------
    // The room the cell's object asks for when lines are sized to their content, and on paper in
    // a cell of ColWidth x RowHeight at Zoom; 0 x 0 without an object.
    virtual plat::TSize GetCellGraphicSize(int ARealCol, int ADisplRow)
    {
        return FPainter->ObjectMeasure().GetCellGraphicSize(TRealCol(ARealCol), TShownRow(ADisplRow));
    }
    virtual plat::TSize GetCellGraphicSizeEx(int ARealCol, int ADisplRow, double Zoom, int RowHeight, int ColWidth)
    {
        return FPainter->ObjectMeasure().GetCellGraphicSizeEx(TRealCol(ARealCol), TShownRow(ADisplRow), Zoom,
                                                              RowHeight, ColWidth);
    }

    TGridGradientEvent OnGetCellGradient;
    TFloatFormatEvent OnGetFloatFormat;
    TGridBorderPropEvent OnGetCellBorderProp;
    TCustomCellDrawEvent OnCustomCellBkgDraw;
    TCustomCellDrawEvent OnCustomCellDraw;
    TCanShowFixedDropDownEvent OnCanShowFixedDropDown;

    // ---- Column stretch, sizing notices and zoom (TGridStretch) ----------------------------------
    // With ColumnSize.Stretch the column takes the width the others leave in the client area
    // (see TColumnStretch); ADisplCol -1 is the last column, a column outside the grid raises
    // EInvalidGridOperation "Stretch column index out of range". Setting ColumnSize.Stretch
    // stretches at once while the grid has a parent window.
    void ApplyColumnStretch(int ADisplCol);
    void StretchRightColumn();
    // ZoomFactor by AStep within -10 .. 10, the lines by AStep pixels; see TGridZoom.
    void Zoom(int AStep);
    // XYOffset without a repaint.
    void UpdateXYOffset(int X, int Y);
    // The colour of the column and row move arrows (the up arrow's; clNone in design mode,
    // which makes no arrows).
    plat::TColor GetArrowColor() const;
    void SetArrowColor(plat::TColor Value);
    // What the mouse leaves when the user drags a column or row border, for the notices of new
    // widths and heights (proportional sizing, OnEndColumnSize, OnEndRowSize).
    TSizingDrag& SizingDrag();
    // A column the user sized (UpdateColumnSize) or automatic sizing sized (UpdateAutoColumnSize)
    // is about to keep AWidth; both ask OnUpdateColumnSize.
    virtual void UpdateColumnSize(int ADisplCol, int& AWidth);
    virtual void UpdateAutoColumnSize(int ADisplCol, int& AWidth);

    TEndColumnSizeEvent OnEndColumnSize;
    TEndRowSizeEvent OnEndRowSize;
    TColumnSizeEvent OnColumnSize;
    TRowSizeEvent OnRowSize;

protected:
    void ColWidthsChanged() override;
    void RowHeightsChanged() override;
    // After the library's hit test, OnColumnSize and OnRowSize may refuse the line.
    void CalcSizingState(int X, int Y, plat::TGridState& State, int& Index, int& SizingPosPx,
                         int& SizingOfsPx) override;
    void DrawCellContent(plat::TCanvas& Canvas, int ADisplCol, int ADisplRow, const plat::TRect& ARect,
                         plat::TGridDrawState AState) override
    {
        FPainter->DrawCellContent(Canvas, TShownCol(ADisplCol), TShownRow(ADisplRow), ARect, AState);
    }
    // Remap takes ACol as a shown column, else as a real one.
    void GetVisualProperties(int ACol, int ADisplRow, TCellVisualProperties& Visual, plat::TFont& AFont,
                             plat::TBrush& ABrush, bool Remap, bool WithSelection, bool Print,
                             plat::TGridDrawState& AState) override;
    // Also while grouping draws lines under headers or over summaries.
    bool HasCustomBorders() override;
    // After the base grid's text and its event, the link step of URLShowInText; then with
    // Grouping.ShowGroupCount column 1 of a node row shows the rows of its group.
    void GetDisplText(int ARealCol, int ADisplRow, std::string& Value) override;
    // Through Grouping.GroupCountFormat, else " (" count ")".
    std::string GroupCountText(int ACount) const;

private:
    // The grid's answers to its parts' hosts (grid/model/hosts/) reach its fields and steps.
    friend class TGridLinesAnswers;
    friend class TLoadKeepingAnswers;
    friend class TGridInteractionAnswers;
    friend class TBalloonHostAdapter;
    friend class TCalcHostAdapter;
    friend class TCellAdvanceHostAdapter;
    friend class TCellEditorHostAdapter;
    friend class TCellEditorRowsHostAdapter;
    friend class TCellHintHostAdapter;
    friend class TCellObjectsHostAdapter;
    friend class TCellPainterHostAdapter;
    friend class TCellStreamHostAdapter;
    friend class TCharInputHostAdapter;
    friend class TClipboardHostAdapter;
    friend class TDelimitedHostAdapter;
    friend class TDisjunctSelectionHostAdapter;
    friend class TDragDropHostAdapter;
    friend class TDropDownEditorRowsHostAdapter;
    friend class TEditLinkHostAdapter;
    friend class TEditorEngineHostAdapter;
    friend class TFilterHostAdapter;
    friend class TFindHostAdapter;
    friend class TFixedCellEditHostAdapter;
    friend class TFixedGradientHostAdapter;
    friend class TFooterPanelHostAdapter;
    friend class TFormControlsHostAdapter;
    friend class TFrameHostAdapter;
    friend class TGroupingHostAdapter;
    friend class THeaderDragButtonHostAdapter;
    friend class THeaderTextsHostAdapter;
    friend class THiddenLinesHostAdapter;
    friend class TInplaceEditHostAdapter;
    friend class TKeyNavigationHostAdapter;
    friend class TMarkupHostAdapter;
    friend class TMouseMoveHostAdapter;
    friend class TMousePressHostAdapter;
    friend class TMouseReleaseHostAdapter;
    friend class TOfficeHostAdapter;
    friend class TOutlineHostAdapter;
    friend class TPersistenceHostAdapter;
    friend class TPrintCellHostAdapter;
    friend class TPrintHostAdapter;
    friend class TPrintPageHostAdapter;
    friend class TRichEditHostAdapter;
    friend class TScrollControlHostAdapter;
    friend class TScrollingHostAdapter;
    friend class TSearchFooterHostAdapter;
    friend class TSelectionHostAdapter;
    friend class TSizingHostAdapter;
    friend class TSortHostAdapter;
    friend class TStretchHostAdapter;
    friend class TStructureHostAdapter;
    friend class TStylesHostAdapter;
    friend class TTextFormatHostAdapter;
    friend class TValidationHostAdapter;
    friend class TWheelHostAdapter;

    // ---- What the parts' hosts share: answers of more than a line that several host adapters
    // give alike (TVezEzuzorEvadAnswers.cpp).
    // The synchronised grid (SyncGrid) follows a move of the current cell, where it follows moves.
    void SyncGridTo(TShownCol ACol, TShownRow ARow);
    // The cell's horizontal alignment as the painter asks it (OnGetAlignment).
    plat::TAlignment CellHAlignment(TRealCol ACol, TShownRow ARow);
    // The cell's shown text read as a number; 0 for a text that is none.
    int CellIntValue(TRealCol ACol, TShownRow ARow);
    double CellFloatValue(TRealCol ACol, TShownRow ARow);
    // The in-cell scroll bar's place, and whether it shows.
    plat::TRect CellScrollBarBounds() const;
    bool CellScrollBarVisible() const;
    // Whether the cell's check box is checked; a radio button reads as checked.
    bool CheckBoxState(TShownCol ACol, TShownRow ARow);
    TImageChangeEvent ImageChangeHandler();
    // The focus comes to the grid where it can take it.
    void FocusIfPossible();
    // The mini-HTML roles of a shown cell's text: hover, the held link, blinking, the layouts.
    TGridHtmlRoles HtmlRoles(TShownCol ACol, TShownRow ARow);
    // The roles of mini-HTML printed, or drawn outside the cells (the footer panel, a header drag
    // button) as printed: the grid's pictures, images and link colour; no hover, blink or held
    // link.
    TGridHtmlRoles PrintHtmlRoles();
    // The drag's arrows at a screen point, and hidden again.
    void PlaceArrow(TArrowDirection ADirection, plat::TPoint AScreenPt);
    void HideArrow(TArrowDirection ADirection);
    // The texts a checked and an unchecked box of the cell stand for (CheckTrue, OnGetCheckTrue).
    std::string CheckTrueText(TRealCol ACol, TShownRow ARow);
    std::string CheckFalseText(TRealCol ACol, TShownRow ARow);
    // The shown cells of the block in view, edges included, are painted again.
    void InvalidateShownCells(const plat::TGridRect& AShownCells);
    // The undo component (UndoRedo) learns of a cell's new text.
    void RecordTextChange(TRealCol ACol, TShownRow ARow, const std::string& AOldText, const std::string& ANewText);
    // The link the mouse is over, in a shown cell (SetHoverLink); the cells it leaves and enters
    // are painted again.
    void SetHover(std::optional<TShownCell> ACell, int ALink);
    // The text the file writers give a cell of a hidden row, which the grid keeps apart by its
    // real row: the stored text, mini-HTML and RTF treated as SaveCell treats them, without the
    // hooks, which name shown rows.
    std::string HiddenRowSaveText(TRealCol ACol, TRealRow ARow) const;
    // The stored text of a cell of a hidden row, which the grid keeps apart by its real row, set
    // as a file has it (the hidden row takes as many columns as it needs); kept first while a
    // load keeps.
    void SetHiddenRowText(TRealCol ACol, TRealRow ARow, std::string Value);
    // LoadCell runs code beyond storing the text: an OnLoadCell handler, or a descendant's
    // override (only the grid's own stores and nothing else).
    bool LoadCellHooked() const;
    // Empties the stored texts of the rows ATop .. ABottom in the shown columns AFirst .. ALast
    // (the hidden ones among them keep theirs), or in every real column AFirst .. ALast: no hooks,
    // no repaint, records and objects stay; each text kept first while a load keeps. Only what the
    // store holds is visited.
    void ClearStoredTexts(TShownCol AFirst, TShownCol ALast, TShownRow ATop, TShownRow ABottom);
    void ClearStoredTexts(TRealCol AFirst, TRealCol ALast, TShownRow ATop, TShownRow ABottom);
    template <class TCol>
    void ClearStoredTextsOf(TCol AFirst, TCol ALast, TShownRow ATop, TShownRow ABottom);

    // ---- What a load replaces, kept until it completes (TLoadKeeping, TVezEzuzorEvadLoadKeep.cpp).
    void KeepForLoad();
    void LoadCompleted();
    void LoadFailed();
    // Before a load's step changes the stored cell (its real column and shown row), a hidden
    // row's cell, or exchanges two rows: noted while a load keeps, nothing otherwise.
    void KeepStoredText(TRealCol ACol, TShownRow ARow);
    void KeepHiddenRowText(TRealCol ACol, TRealRow ARow);
    void KeepRowsExchanged(TShownRow ARow1, TShownRow ARow2);

    void RecordPlatformAnswers();
    void CreateOwnedObjects();
    void CreateEditorControls();
    // Frees the child controls the grid made, in its documented order.
    void FreeChildControls();
    void ForgetChildControl(const plat::TComponent* Gone);
    void SetDefaults();
    // The owner form's WM_SIZE is observed, before the form's handling (SizeWithForm) and after it
    // (the column stretch).
    void ObserveOwnerForm();
    void OwnerFormSizing();
    void OwnerFormSized();
    // WM_SETFOCUS, WM_KILLFOCUS and WM_SETCURSOR.
    void WMSetFocus(plat::TMessage& Message);
    void WMKillFocus(plat::TMessage& Message);
    void WMSetCursor(plat::TMessage& Message);
    void UpdateSearchPanel();
    // After a change of the grid's size.
    void LayOutSearchPanel();
    int SearchPanelHeight() const;
    void RepaintFooter();
    // What a write into FloatingFooter changes in the grid and its panel.
    void FloatingFooterChanged(TFooterChange What);
    // The panel Height - 1 high while the footer shows, else 0 and hidden.
    void LayOutFooterPanel();
    // With fsFixedLastRow shown, the last row becomes the footer row: FixedFooters 1, the grid
    // leaves it unpainted and its calculations run.
    void TakeOverFooterRow(bool WithFixedFooters);
    void FooterWindowCreated();
    // A new RowCount or ColCount, from either setter.
    void RowCountSet(int OldCount);
    void ColCountSet();
    void RowCountChanged();
    bool IsLoading() const { return ComponentState().Contains(plat::csLoading); }
    bool Updating() const { return GetUpdateCount() > 0; }

    void WMTimer(plat::TMessage& Message);
    // The library's answer, and characters also for incremental search.
    void WMGetDlgCode(plat::TMessage& Message);
    // ColumnSize.Stretch was set.
    void ColumnStretchSet();
    // The window's own non-client paint, then the coloured border unless an update block is open.
    void WMNCPaint(plat::TMessage& Message);
    void WMNotify(plat::TMessage& Message);
    void CMHintShow(plat::TMessage& Message);
    // Over an item of the design-time panel the grid takes the mouse from the designer.
    void CMDesignHitTest(plat::TMessage& Message);
    void WMSize(plat::TMessage& Message);
    void WMPaint(plat::TMessage& Message);
    // The scroll messages of the window bars and of the in-cell scroll bar.
    void WMVScroll(plat::TMessage& Message);
    void WMHScroll(plat::TMessage& Message);
    bool CellScrollBarMessage(plat::TMessage& Message);
    void ShowScrollHint(const std::string& APrefix, int ALine);
    // The cells a fixed background picture covers now; an empty block at (-1, -1) without one.
    plat::TGridRect BackgroundCells() const;
    void RepaintBackgroundCells(const plat::TGridRect& Before);
    void HideEditorOverCheckBox();
    void FreeScrollControls();
    // The normal cell under the mouse becomes the current cell.
    void FollowMouse();
    // Cells whose text holds a blink tag, in view.
    void RepaintBlinkingCells();
    void RepaintIfBlinking(TShownCol ACol, TShownRow ARow);
    // Columns keep their share of the grid's width.
    void SynchColumnsWithWidth(int ClientWidth);

    // Cells of the fills and the row setters.
    template <typename F>
    void ForFillCells(bool DoFixed, F Fill);
    // Clears one colour field in the row's records, freeing those left with nothing else.
    void ClearRowField(TShownRow ARow, void (*Clear)(TCellProperties&));
    class TRecordSetAside;
    bool HoldsOnlyDefaults(TStoredCell ACell, const TCellProperties& Record);
    void MoveFooterRow(TShownRow AOldLast, TShownRow ANewLast);
    void SplitBlocksInRow(TShownRow ARow);
    void AssignCellsFrom(const TVezEzuzorEvad& Source);

    // The line operations the structure part asks for (TVezEzuzorEvadLines.cpp): rows and
    // columns open, close and change places with their records, sizes and every list kept
    // with them (selection flags, row marks, cell controls).
    void InsertRowLines(TShownRow ARow, int ACount, bool AMoveControls);
    void InsertRowsOneByOne(TShownRow ARow, int ACount);
    void InsertRowsInOnePass(TShownRow ARow, int ACount);
    void RemoveRowLines(const std::vector<TShownRow>& ASortedRows, bool AFreeRecords);
    void RemoveRowsInOnePass(std::span<const TShownRow> ASortedShownRows);
    void InsertColLines(TRealCol ACol, int ACount);
    void MoveColumnCells(TRealCol AFrom, TRealCol ATo);
    // The texts and records of two cells (real column, shown row) change places, nothing else.
    void ExchangeCells(plat::TPoint FromCell, plat::TPoint ToCell);
    void ClearStaleColumns(TRealCol AFirst, int ACount);
    void RemoveColLines(TRealCol ACol, int ACount);
    void RemoveColLine(TRealCol ACol);
    void ExchangeRowLines(TShownRow ARow1, TShownRow ARow2);
    void ExchangeColLines(TRealCol ACol1, TRealCol ACol2);
    bool HoldsAnyRecord();
    TLineMoves* SyncedMoves(bool AColumns);
    // The outline belongs to its rows: while AMove moves column 0's cells apart from them
    // (AZeroMoves), each row's node and level are lifted out of its column-0 cell and given to
    // the cell standing there afterwards (TNodeColumnParts).
    void KeepOutlineOnRows(bool AZeroMoves, const std::function<void()>& AMove);
    // Runs column work that may bring a hidden column to 0; see the definition.
    void WithNodeColumnInView(const std::function<void()>& AWork);
    // See TStructureHost::NodeColumnGivesWayTo.
    bool NodeColumnGivesWayTo(TRealCol ANext);

    // The grid's row primitives, which the parts reach through their hosts: display rows taken
    // out into parked rows and parked rows put back at final display rows, each one pass over
    // the rows and every list kept in step with them, with one cells-changed notice.
    TParkedRows TakeRowsOut(const std::vector<TShownRow>& ASortedShownRows);
    void PutRowsBack(const std::vector<TShownRow>& AFinalShownRows, TParkedRows AParked);
    // The real indexes of the hidden rows, ascending.
    std::vector<TRealRow> HiddenRealRows() const;
    // The parked rows' levels too go into records.
    void MoveLevelsIntoRecords() override;
    [[nodiscard]] bool RecordMayGo(int ACol, int ADisplRow) override;
    // Column 0's cell of real row ARow is given another object, or loses its object or record,
    // by other work than the outline's: a contracted node there goes, its rows shown first.
    // Whether the grid lives.
    [[nodiscard]] bool NodeCellGivesWay(TRealRow ARow);
    // Before the first AFixedRows shown rows become fixed; whether the grid lives.
    [[nodiscard]] bool ExpandNodesBecomingFixed(int AFixedRows);
    // Blank rows open at final display rows (strictly ascending) in one pass; the rows there
    // keep their order around them, and hidden rows and controls in cells below move down.
    void OpenRowsInOnePass(std::span<const TShownRow> AFinalRows);
    // Where a style and the colour tones reach the editors the grid has made
    // (TVezEzuzorEvadStyles.cpp).
    void StyleDropDown(TDropDownKind AKind, foundation::TZORStyle AStyle);
    void ToneDropDown(TDropDownKind AKind, const foundation::TColorTones& ATones);
    void ToneInplaceEditors(const TEditorTones& ATones);

    // Made first and freed last: it keeps the adapters the classes below talk to the grid through.
    std::unique_ptr<TVezEzuzorEvadState> FState;
    std::unique_ptr<TGridSort> FSort;
    std::unique_ptr<THiddenLines> FHidden;
    std::unique_ptr<TGridLookSettings> FLook;
    std::unique_ptr<TDisjunctSelection> FSelection;
    std::unique_ptr<TRowMarks> FRowMarks;
    std::unique_ptr<THeaderTexts> FHeaders;
    std::unique_ptr<TCellLook> FCellLook;
    std::unique_ptr<TCellPainter> FPainter;
    std::unique_ptr<TGridStructure> FStructure;
    TFixedCellGradient FZORGradientHover = DefaultHoverGradient;
    TFixedCellGradient FZORGradientDown = DefaultDownGradient;
    std::unique_ptr<TCellObjects> FCellObjects;
    std::unique_ptr<TGridSizing> FSizing;
    std::unique_ptr<TOutline> FOutline;
    std::unique_ptr<TCalculations> FCalc;
    std::unique_ptr<TRowGrouping> FGrouping;
    std::unique_ptr<TGridStretch> FStretch;
    std::unique_ptr<TGridFrame> FFrame;
    // Last, so that it goes first: its drag-scroll timer never outlives the grid.
    std::unique_ptr<TGridScrolling> FScrolling;
    std::unique_ptr<TGridStyles> FStyles;
    // What the pointer pressed, armed and hovers; shared by the press, movement and release.
    std::unique_ptr<TMouseState> FMouse;
    // What a key leaves for the next one; shared by the keys, the walks and the characters.
    std::unique_ptr<TKeyboardState> FKeyboard;
    // Cell selection, focus and cursor, selection queries, following the owner form's size.
    std::unique_ptr<TGridSelecting> FSelecting;
    // The balloon tooltip window; last, so that it goes before the grid's fields.
    std::unique_ptr<TBalloonTips> FBalloons;
    std::unique_ptr<TTextFormat> FTextFormat;
    std::unique_ptr<TDelimitedText> FDelimited;
    bool FOemConvert = false;
    std::unique_ptr<TGridFilter> FFiltering;
    // A press outside the open header list cancelled it.
    void FilterListCancelled();
    std::unique_ptr<TGridFind> FFind;
    std::unique_ptr<TGridSearchFooter> FSearchFooterPart;
    std::unique_ptr<TMarkupExchange> FMarkup;
    std::unique_ptr<TOfficeExchange> FOffice;
    // Made on first use.
    std::unique_ptr<IOfficeServers> FOfficeServers;
    std::unique_ptr<TCellStream> FCellStream;
    std::unique_ptr<TGridClipboard> FClipboard;
    std::unique_ptr<TGridDragDrop> FDragDrop;
    std::unique_ptr<TGridPrint> FPrint;
    std::unique_ptr<TGridPersistence> FPersistence;
};

}  // namespace skelda::grid
