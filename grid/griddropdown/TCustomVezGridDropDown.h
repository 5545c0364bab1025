#pragma once

#include "dropdowns/base/TVezCustomDropDown.h"
#include "dropdowns/columns/TColumnKeys.h"
#include "dropdowns/columns/TColumnKeysHost.h"
#include "grid/griddropdown/GridDropDownTypes.h"
#include "grid/griddropdown/TDropDownColumns.h"
#include "grid/griddropdown/TDropDownItems.h"
#include "grid/griddropdown/TVezColGrid.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "platform/controls/core/TControl.h"

#include <memory>
#include <string>

namespace plat {
class TBrush;
class TCanvas;
class TFont;
class TImageList;
}  // namespace plat

namespace skelda::grid {

class TBands;
class TMouseActions;
class TNavigation;
class TSearchFooter;

class TVezColGrid;

// A drop-down edit whose popup holds a whole string grid (TVezColGrid). The rows come from Items
// (UseItems, copied into the grid at each opening) or from cells the application writes into the
// grid itself (GetGrid). The edit shows the text of the lookup column (LookupColumn) of the
// chosen row: ItemIndex is the chosen item, or without UseItems the chosen data row counted
// from 0.
//
// Typing into the edit completes it from the items' lookup lines as the multi-column drop-down
// does. Characters typed into the edit or the open popup also build a search text that, by
// LookupMethod, moves to the first row whose lookup text begins with it (lmLookup), keeps only
// the rows that contain it (lmNarrowDown; the filters stay until the edit takes the focus again
// or the search text is empty), or does nothing (lmNone). A header click sorts with Sorting; the
// chosen item's row stays current. Every event of the grid is relayed as an OnGrid... event of
// this control (see the relays below), with the grid's Sender except where noted.
//
// A cancelled popup puts back the item and the text of its opening; an accepted one keeps the
// row the user confirmed by a key or a click, never one only highlighted by the wheel. While
// OnGridAnchorClick, OnGridButtonClick or OnGridEllipsClick runs the popup stays open whatever
// window the handler shows.
//
// Cost: an opening copies every item into the grid's cells and measures the columns; a lookup
// keystroke compares the search text with the lookup texts in turn; a narrowing keystroke is one
// filter pass of the grid.
class TCustomVezGridDropDown : public dropdowns::TVezCustomDropDown, private dropdowns::columns::TColumnKeysHost {
public:
    explicit TCustomVezGridDropDown(plat::TComponent* AOwner);
    ~TCustomVezGridDropDown() override;

    std::string ClassName() const override { return "TCustomVezGridDropDown"; }

    void AfterConstruction() override;

    // The popup grid; nullptr at design time. Without UseItems the application fills its cells.
    TVezColGrid* GetGrid() const { return FVezColGrid.Get(); }

    // Nothing: EndUpdate does the work.
    void BeginUpdate() {}
    // Takes the lookup lines from Items.
    void EndUpdate();

    // --- properties ---
    bool GetAutoShowDropDown() const { return FAutoShowDropDown; }
    void SetAutoShowDropDown(bool Value) { FAutoShowDropDown = Value; }
    bool GetAutoSizeColumns() const { return FAutoSizeColumns; }
    void SetAutoSizeColumns(bool Value) { FAutoSizeColumns = Value; }
    TBands& Bands() const { return *FBands; }
    void SetBands(const TBands& Value);
    bool GetCaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool Value) { FCaseSensitive = Value; }
    bool GetColumnMoving() const { return FColumnMoving; }
    void SetColumnMoving(bool Value) { FColumnMoving = Value; }
    bool GetColumnSizeWithDropDown() const { return FColumnSizeWithDropDown; }
    void SetColumnSizeWithDropDown(bool Value) { FColumnSizeWithDropDown = Value; }
    bool GetColumnSizing() const { return FColumnSizing; }
    void SetColumnSizing(bool Value) { FColumnSizing = Value; }
    TDropDownColumns& GetColumns() const { return *FColumns; }
    void SetColumns(const TDropDownColumns& Value);
    bool GetDropDownAutoWidth() const { return FDropDownAutoWidth; }
    void SetDropDownAutoWidth(bool Value) { FDropDownAutoWidth = Value; }
    int GetDropDownRowHeight() const { return FDropDownRowHeight; }
    void SetDropDownRowHeight(int Value) { FDropDownRowHeight = Value; }
    plat::TColor GetFixedLineColor() const { return FFixedLineColor; }
    void SetFixedLineColor(plat::TColor Value) { FFixedLineColor = Value; }
    plat::TColor GetLineColor() const { return FLineColor; }
    void SetLineColor(plat::TColor Value) { FLineColor = Value; }
    bool GetGridEditable() const { return FGridEditable; }
    void SetGridEditable(bool Value) { FGridEditable = Value; }
    plat::TImageList* GetGridImages() const { return FGridImages; }
    void SetGridImages(plat::TImageList* Value);
    plat::TColor GetHeaderColor() const { return FHeaderColor; }
    void SetHeaderColor(plat::TColor Value) { FHeaderColor = Value; }
    plat::TColor GetHeaderColorTo() const { return FHeaderColorTo; }
    void SetHeaderColorTo(plat::TColor Value) { FHeaderColorTo = Value; }
    plat::TFont& HeaderFont() const { return *FHeaderFont; }
    void SetHeaderFont(const plat::TFont& Value);
    int GetHeaderHeight() const { return FHeaderHeight; }
    void SetHeaderHeight(int Value) { FHeaderHeight = Value; }
    bool GetHoverRow() const { return FHoverRow; }
    void SetHoverRow(bool Value) { FHoverRow = Value; }
    plat::TColor GetHoverRowColor() const { return FHoverRowColor; }
    void SetHoverRowColor(plat::TColor Value) { FHoverRowColor = Value; }
    plat::TColor GetHoverRowColorTo() const { return FHoverRowColorTo; }
    void SetHoverRowColorTo(plat::TColor Value) { FHoverRowColorTo = Value; }
    int GetItemIndex() const { return FItemIndex; }
    // With UseItems: an index at or past the item count is ignored, a negative one chooses none
    // and empties the text, any other shows the item's lookup line. Without UseItems the index
    // is a data row counted from 0: stored only while there is no grid; otherwise the same index
    // again or one at or past the grid's RowCount is ignored, a negative one empties the text and
    // any other shows the row's lookup cell. Fires no event.
    void SetItemIndex(int Value);
    TDropDownItems& GetItems() const { return *FItems; }
    void SetItems(const TDropDownItems& Value);
    int GetLookupColumn() const { return FLookupColumn; }
    void SetLookupColumn(int Value) { FLookupColumn = Value; }
    TLookupMethod GetLookupMethod() const { return FLookupMethod; }
    void SetLookupMethod(TLookupMethod Value) { FLookupMethod = Value; }
    TMouseActions& MouseActions() const { return *FMouseActions; }
    void SetMouseActions(const TMouseActions& Value);
    TNavigation& Navigation() const { return *FNavigation; }
    void SetNavigation(const TNavigation& Value);
    bool GetRowMoving() const { return FRowMoving; }
    void SetRowMoving(bool Value) { FRowMoving = Value; }
    bool GetRowSizing() const { return FRowSizing; }
    void SetRowSizing(bool Value) { FRowSizing = Value; }
    bool GetRowSelect() const { return FRowSelect; }
    void SetRowSelect(bool Value) { FRowSelect = Value; }
    TSearchFooter& SearchFooter() const { return *FSearchFooter; }
    void SetSearchFooter(const TSearchFooter& Value);
    plat::TColor GetSelectionTextColor() const { return FSelectionTextColor; }
    void SetSelectionTextColor(plat::TColor Value) { FSelectionTextColor = Value; }
    TGridSorting GetSorting() const { return FSorting; }
    void SetSorting(TGridSorting Value) { FSorting = Value; }
    TDropDownStyle GetStyle() const { return FStyle; }
    // dsDropDownList makes the edit's text read-only (EditorEnabled false).
    void SetStyle(TDropDownStyle Value);
    bool GetUseItems() const { return FUseItems; }
    void SetUseItems(bool Value) { FUseItems = Value; }
    // The item count.
    int GetRowCount() const { return FItems->Count(); }
    // Whether the edit's completion compares case and all.
    bool GetMatchCase() const { return FMatchCase; }
    void SetMatchCase(bool Value) { FMatchCase = Value; }
    // Stored only; no operation consults it.
    bool GetMatchStart() const { return FMatchStart; }
    void SetMatchStart(bool Value) { FMatchStart = Value; }
    // Enter moves the focus on as Tab does and is not typed. This drop-down's own setting: the
    // base's ReturnIsTab stays off.
    bool GetReturnIsTab() const { return FReturnIsTabHere; }
    void SetReturnIsTab(bool Value) { FReturnIsTabHere = Value; }

    // Over the rows: Items.Count with UseItems, else the grid's data rows. From no item, each
    // but SelectLast goes to the first.
    void SelectFirst();
    void SelectLast();
    void SelectNext();
    void SelectPrevious();
    void SelectNextPage();
    void SelectPreviousPage();

    void SetComponentStyle(foundation::TZORStyle AStyle) override;
    void SetSelectionColorStyle(dropdowns::TSelectionColorStyle Value) override;
    // Cancelled: the item and the text of the opening come back. Accepted: the row the user
    // confirmed in the grid becomes the item.
    void DoHideDropDown(bool Cancelled) override;
    void Dispatch(plat::TMessage& Message) override;

    plat::TNotifyEvent OnSelect;
    // Kept for code written against them; never fired.
    TGetCellTextEvent OnDropDownGetItemText;
    TDrawCellEvent OnDropDownDrawItem;
    TGetCellPropEvent OnDropDownGetItemProp;

    // --- the grid's events, relayed ---
    TAnchorClickEvent OnGridAnchorClick;
    TAnchorEvent OnGridAnchorEnter;
    TAnchorEvent OnGridAnchorExit;
    TGridHintEvent OnGridAnchorHint;
    TCellClickEvent OnGridButtonClick;
    // Never fired: the drop-down's own sorting takes the grid's sort events.
    TCanSortEvent OnGridCanSort;
    TClickSortEvent OnGridClickSort;
    TCustomCompareEvent OnGridCustomCompare;
    TRawCompareEvent OnGridRawCompare;
    TColumnSizeEvent OnGridColumnSize;
    TLineSizingEvent OnGridColumnSizing;
    TEndColumnSizeEvent OnGridEndColumnSize;
    TRowSizeEvent OnGridRowSize;
    TLineSizingEvent OnGridRowSizing;
    TEndRowSizeEvent OnGridEndRowSize;
    TRowSizeEvent OnGridRowMove;
    TRowSizeEvent OnGridRowMoving;
    plat::TMovedEvent OnGridRowMoved;
    TColumnSizeEvent OnGridColumnMove;
    TColumnSizeEvent OnGridColumnMoving;
    plat::TMovedEvent OnGridColumnMoved;
    // Reach the grid only when assigned as the popup opens.
    TCustomCellDrawEvent OnGridCustomCellDraw;
    TCustomCellDrawEvent OnGridCustomCellBkgDraw;
    TCellBalloonEvent OnGridCellBalloon;
    // Start from the column's Alignment and Color.
    TGridAlignEvent OnGridGetAlignment;
    TGridColorEvent OnGridGetCellColor;
    TGridGradientEvent OnGridGetCellGradient;
    // FloatFormat starts empty.
    TFloatFormatEvent OnGridGetFloatFormat;
    TGetEditorTypeEvent OnGridGetEditorType;
    TRowColClickEvent OnGridGetEditorProp;
    TRowColFlagEvent OnGridCanEditCell;
    TEllipsClickEvent OnGridEllipsClick;
    TGetDisplTextEvent OnGridGetDiplText;
    TGridFormatEvent OnGridGetFormat;
    TGridHintEvent OnGridHint;
    TOfficeHintEvent OnGridOfficeHint;
    plat::TMouseMoveEvent OnGridMouseMove;
    plat::TMouseEvent OnGridMouseDown;
    plat::TMouseEvent OnGridMouseUp;
    // Sender is the drop-down.
    plat::TKeyEvent OnGridKeyDown;
    plat::TKeyEvent OnGridKeyUp;
    plat::TKeyPressEvent OnGridKeyPress;
    TRowColClickEvent OnGridRightClickCell;
    TScrollHintEvent OnGridScrollHint;
    // Sender is the drop-down.
    plat::TNotifyEvent OnGridTopLeftChanged;
    TVezEzuzorEvad::TSearchEditChangeEvent OnGridSearchEditChange;
    // Never fired.
    TSpinClickEvent OnGridSpinClick;
    TRowEvent OnGridAutoAddRow;
    TRowEvent OnGridInsertRow;
    TAutoInsertColEvent OnGridInsertCol;
    TRowEvent OnGridDeleteRow;
    TCanAddRowEvent OnGridCanAddRow;
    TCanInsertRowEvent OnGridCanInsertRow;
    TCanDeleteRowEvent OnGridCanDeleteRow;
    TCheckBoxClickEvent OnGridCheckBoxClick;

protected:
    void Loaded() override;
    void Notification(plat::TComponent* AComponent, plat::TOperation Operation) override;
    void DoEnter() override;
    void Change() override;
    void KeyDown(unsigned& Key, plat::TShiftState Shift) override;
    void KeyUp(unsigned& Key, plat::TShiftState Shift) override;
    void KeyPress(char32_t& Key) override;

    int GetVersionNr() const override { return 0x06000100; }
    void CreateDropDownForm() override;
    void BeforeDropDown() override;
    void DoShowDropDown() override;
    void LayoutDropDownControl() override;
    void UpdateDropDownSize() override;
    void ControlKeyDown(unsigned& Key, plat::TShiftState Shift) override;
    void ControlKeyUp(unsigned& Key, plat::TShiftState Shift) override;
    void ControlKeyPress(char32_t& Key) override;
    void DropDownSizing() override;
    void WheelDown() override;
    void WheelUp() override;

    // Makes the Items collection; a descendant may answer one of another item class.
    virtual std::unique_ptr<TDropDownItems> CreateItems(plat::TPersistent* AOwner);

    // The relays: each fires its event with the arguments it received when that is assigned.
    virtual void GridAnchorClick(plat::TObject* Sender, int ARow, int ACol, const std::string& Anchor,
                                 bool& AutoHandle);
    virtual void GridAnchorEnter(plat::TObject* Sender, int ARow, int ACol, const std::string& Anchor);
    virtual void GridAnchorExit(plat::TObject* Sender, int ARow, int ACol, const std::string& Anchor);
    virtual void GridAnchorHint(plat::TObject* Sender, int ARow, int ACol, std::string& Hint);
    virtual void GridButtonClick(plat::TObject* Sender, int ACol, int ARow);
    virtual void GridCanSort(plat::TObject* Sender, int ACol, bool& DoSort);
    virtual void GridClickSort(plat::TObject* Sender, int ACol);
    virtual void GridCustomCompare(plat::TObject* Sender, const std::string& Str1, const std::string& Str2, int& Res);
    virtual void GridRawCompare(plat::TObject* Sender, int ACol, int Row1, int Row2, int& Res);
    virtual void GridColumnSize(plat::TObject* Sender, int ACol, bool& Allow);
    virtual void GridColumnSizing(plat::TObject* Sender, int ALine, int SizePx);
    virtual void GridEndColumnSize(plat::TObject* Sender, int ACol);
    virtual void GridRowSize(plat::TObject* Sender, int ARow, bool& Allow);
    virtual void GridRowSizing(plat::TObject* Sender, int ALine, int SizePx);
    virtual void GridEndRowSize(plat::TObject* Sender, int ARow);
    virtual void GridRowMove(plat::TObject* Sender, int ARow, bool& Allow);
    virtual void GridRowMoving(plat::TObject* Sender, int ARow, bool& Allow);
    virtual void GridRowMoved(plat::TObject* Sender, int FromIndex, int ToIndex);
    virtual void GridColumnMove(plat::TObject* Sender, int ACol, bool& Allow);
    virtual void GridColumnMoving(plat::TObject* Sender, int ACol, bool& Allow);
    virtual void GridColumnMoved(plat::TObject* Sender, int FromIndex, int ToIndex);
    virtual void GridCustomCellDraw(plat::TObject* Sender, plat::TCanvas& Canvas, int ACol, int ARow,
                                    plat::TGridDrawState AState, plat::TRect ARect, bool Printing);
    virtual void GridCustomCellBkgDraw(plat::TObject* Sender, plat::TCanvas& Canvas, int ACol, int ARow,
                                       plat::TGridDrawState AState, plat::TRect ARect, bool Printing);
    virtual void GridCellBalloon(plat::TObject* Sender, int ACol, int ARow, std::string& ATitle, std::string& AText,
                                 int& AIcon);
    virtual void GridGetAlignment(plat::TObject* Sender, int ARow, int ACol, plat::TAlignment& HAlign,
                                  TVAlignment& VAlign);
    virtual void GridGetCellColor(plat::TObject* Sender, int ARow, int ACol, plat::TGridDrawState AState,
                                  plat::TBrush& ABrush, plat::TFont& AFont);
    virtual void GridGetCellGradient(plat::TObject* Sender, int ARow, int ACol, plat::TColor& Color,
                                     plat::TColor& ColorTo, plat::TColor& ColorMirror, plat::TColor& ColorMirrorTo,
                                     TCellGradientDirection& GD);
    virtual void GridGetFloatFormat(plat::TObject* Sender, int ACol, int ARow, bool& IsFloat,
                                    std::string& FloatFormat);
    virtual void GridGetEditorType(plat::TObject* Sender, int ACol, int ARow, TEditorType& AEditor);
    virtual void GridGetEditorProp(plat::TObject* Sender, int ARow, int ACol);
    virtual void GridCanEditCell(plat::TObject* Sender, int ARow, int ACol, bool& CanEdit);
    virtual void GridEllipsClick(plat::TObject* Sender, int ACol, int ARow, std::string& S);
    virtual void GridGetDiplText(plat::TObject* Sender, int ACol, int ARow, std::string& Value);
    virtual void GridGetFormat(plat::TObject* Sender, int ACol, TSortStyle& AStyle, std::string& APrefix,
                               std::string& ASuffix);
    virtual void GridHint(plat::TObject* Sender, int ARow, int ACol, std::string& Hint);
    virtual void GridOfficeHint(plat::TObject* Sender, int ACol, int ARow, foundation::TVezHintInfo& OfficeHint);
    virtual void GridMouseMove(plat::TObject* Sender, plat::TShiftState Shift, int X, int Y);
    virtual void GridMouseDown(plat::TObject* Sender, plat::TMouseButton Button, plat::TShiftState Shift, int X,
                               int Y);
    virtual void GridMouseUp(plat::TObject* Sender, plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y);
    virtual void GridKeyDown(plat::TObject* Sender, unsigned& Key, plat::TShiftState Shift);
    virtual void GridKeyUp(plat::TObject* Sender, unsigned& Key, plat::TShiftState Shift);
    virtual void GridKeyPress(plat::TObject* Sender, char32_t& Key);
    virtual void GridRightClickCell(plat::TObject* Sender, int ARow, int ACol);
    virtual void GridScrollHint(plat::TObject* Sender, int ARow, std::string& HintStr);
    virtual void GridTopLeftChanged(plat::TObject* Sender);
    virtual void GridSearchEditChange(plat::TObject* Sender, const std::string& Value, bool& DefaultSearch);
    virtual void GridSpinClick(plat::TObject* Sender, int ACol, int ARow, int AValue, bool UpDown);
    virtual void GridAutoAddRow(plat::TObject* Sender, int ARow);
    virtual void GridInsertRow(plat::TObject* Sender, int ARow);
    virtual void GridInsertCol(plat::TObject* Sender, int ACol);
    virtual void GridDeleteRow(plat::TObject* Sender, int ARow);
    virtual void GridCanAddRow(plat::TObject* Sender, bool& CanAdd);
    virtual void GridCanInsertRow(plat::TObject* Sender, int ARow, bool& CanInsert);
    virtual void GridCanDeleteRow(plat::TObject* Sender, int ARow, bool& CanDelete);

private:
    friend class TVezColGrid;

    // The grid's events to the relays and to this control's own handling.
    void ConnectGridEvents(TVezColGrid& Grid);
    // Runs Event with the popup form's BlockActivate raised, so that a window it opens keeps the
    // popup open.
    template <typename Event, typename... Args>
    void FireBlockingActivation(const Event& Handler, Args&&... args);
    void GridCheckBoxClick(plat::TObject* Sender, int ACol, int ARow, bool State);
    void GridSelectCell(int ARow);
    // With UseItems: the item ARow shows becomes the choice, if it is still there; a Confirmed
    // row of an item that went shows the choice again.
    void ChooseItemOfRow(TVezColGrid& Grid, int ARow, bool Confirmed);
    void GridSelect();
    void SortStarting();
    void SortDone();

    // Whether the popup grid is editing one of its cells.
    bool EditingGridCell() const;
    // Ends the grid's cell editing; the edited row's lookup cell becomes the text and its item
    // the chosen one.
    void EndGridCellEdit();
    // Enter in the grid's cell editor: the editing ends, and for a lookup cell the popup closes.
    void GridCellEditEnter();
    // What the shared keys ask of this drop-down. The stepping counts Items with UseItems, else
    // the grid's data rows.
    dropdowns::TVezCustomDropDown& Edit() override { return *this; }
    int ItemCount() const override { return FItems->Count(); }
    std::string ItemLine(int Index, int Column) const override { return FItems->GetItem(Index).Line(Column); }
    int LookupColumn() const override { return FLookupColumn; }
    int StepCount() const override;
    bool MatchCase() const override { return FMatchCase; }
    bool ReturnIsTab() const override { return FReturnIsTabHere; }
    bool HomeEndChooseItems() const override;
    int ChosenItem() const override { return FItemIndex; }
    void ChooseItem(int Index) override { SetItemIndex(Index); }
    void MarkItem(int Index) override { FItemIndex = Index; }
    // A character typed into the edit or the popup: the row (lmNarrowDown, and lmLookup without
    // UseItems) or item (lmLookup with UseItems) found, or -1.
    // InPopup: typed into the popup grid, where the edit text is not what the user typed.
    int LookupKey(char32_t Ch, bool InPopup);
    // The first lookup text that begins with S: the item index with UseItems, else the grid row.
    bool FindLookupMatch(const std::u32string& S, std::string& Text, int& Index);
    // Whether the editable text before the caret is the search text, but for case, with nothing
    // behind it but a selected tail: only then may a find of the search replace the text.
    bool SearchIsTyped() const;
    // The edit shows Text with the part after the search text selected.
    void ShowLookupText(const std::string& Text);
    // A character typed into the popup: the search, then the row it found becomes current.
    void MoveToLookup(TVezColGrid& Grid, char32_t Key);
    // The search text without blanks and control characters at either end.
    std::string SearchText() const;
    // Only the rows whose lookup cell contains S; every row for an empty S.
    void NarrowGrid(const std::string& S);
    // The popup's width spread over the columns, in proportion to their Width.
    void SizeColumnsToDropDown();
    // The grid's cell in LookupColumn; empty without a grid or outside it.
    std::string LookupCell(int Row) const;

    std::unique_ptr<TDropDownItems> FItems;
    std::unique_ptr<TDropDownColumns> FColumns;
    std::unique_ptr<plat::TFont> FHeaderFont;
    std::unique_ptr<TSearchFooter> FSearchFooter;
    std::unique_ptr<TBands> FBands;
    std::unique_ptr<TNavigation> FNavigation;
    std::unique_ptr<TMouseActions> FMouseActions;

    bool FAutoShowDropDown = false;
    bool FAutoSizeColumns = true;
    bool FCaseSensitive = false;
    bool FColumnMoving = false;
    bool FColumnSizeWithDropDown = true;
    bool FColumnSizing = false;
    bool FDropDownAutoWidth = true;
    int FDropDownRowHeight = 22;
    plat::TColor FFixedLineColor = 0xD1BBA4;
    plat::TColor FLineColor = 0xF1EDEB;
    bool FGridEditable = false;
    plat::TImageList* FGridImages = nullptr;
    plat::TColor FHeaderColor = 0xFFFFFF;
    plat::TColor FHeaderColorTo = 0x808080;
    int FHeaderHeight = 25;
    bool FHoverRow = false;
    plat::TColor FHoverRowColor = plat::clInfoBk;
    plat::TColor FHoverRowColorTo = plat::clNone;
    int FItemIndex = -1;
    int FLookupColumn = 0;
    TLookupMethod FLookupMethod = lmLookup;
    bool FRowMoving = false;
    bool FRowSizing = false;
    bool FRowSelect = true;
    plat::TColor FSelectionTextColor = 0;
    TGridSorting FSorting = gsNone;
    TDropDownStyle FStyle = dsDropDown;
    bool FUseItems = true;
    bool FMatchCase = false;
    bool FMatchStart = true;
    bool FReturnIsTabHere = false;

    plat::TControlRef<TVezColGrid> FVezColGrid;
    bool FDesignTime = false;
    // The grid's balloons were switched off and on since the popup was last prepared.
    bool FBalloonInit = false;
    // The grid row last passed to the cell-selection event.
    int FSelRow = -1;
    // ItemIndex as a header-click sort started.
    int FTempItemIndex = -1;
    // What a cancelled popup puts back.
    int FOldItemIndex = -1;
    std::string FTextAtDropDown;
    // The completion of the edit, its keys and the search text built by typing.
    dropdowns::columns::TColumnKeys FKeys{*this};
    // The popup is being prepared: the grid's row moves are not the user's.
    bool FShowing = false;
};

}  // namespace skelda::grid
