#pragma once

#include "dropdowns/base/TVezCustomDropDown.h"
#include "dropdowns/columns/TColumnKeys.h"
#include "dropdowns/columns/TColumnKeysHost.h"
#include "dropdowns/multicolumn/MultiColumnTypes.h"
#include "dropdowns/multicolumn/TDropDownColumns.h"
#include "dropdowns/multicolumn/TDropDownItems.h"
#include "dropdowns/multicolumn/TVezColGrid.h"
#include "platform/controls/core/TControl.h"

#include <memory>
#include <string>
#include <vector>

namespace plat {
class TFont;
}  // namespace plat

namespace skelda::dropdowns::multicolumn {

class TVezColGrid;

// A drop-down edit whose popup lists items in several columns under a header row (TVezColGrid).
// Each item holds one text line per column; the edit shows the line of the lookup column
// (LookupColumn) of the chosen item (ItemIndex).
//
// Typing into the edit completes the typed part from the first lookup line that begins with it
// (compared letter by letter in upper case unless MatchCase): the completed tail is selected,
// the typed part stays as typed until the key is released, when the text becomes the item's
// line with the tail still selected. Backspace, Delete and Escape switch completion off until
// the next other key; only what the user types is completed, and text the user wrote behind
// the caret is never replaced. Characters typed into the open popup search the lookup lines by
// their beginning, a failed search starting over from the character alone; a key that moves the
// list ends the search. The edit's keys are those of every column drop-down (TColumnKeys).
//
// The lookup lines completion works on are taken from Items by EndUpdate (and Loaded), and by
// the next key when items were added or removed since: a line changed in place in an item that
// was there waits for EndUpdate. The popup takes columns and items afresh at
// each opening. A cancelled popup puts back the item and the text of its opening; an accepted
// one keeps the row the user confirmed by a key or a click, never one only highlighted by the
// wheel.
//
// Positions in the edit count characters, not bytes. Cost: a completion keystroke compares the
// typed part with the lookup lines in turn up to the first match (their upper-case forms are
// made by EndUpdate); a popup search compares with the items' lookup texts likewise.
class TVezMultiColumnDropDown : public TVezCustomDropDown, private columns::TColumnKeysHost {
public:
    explicit TVezMultiColumnDropDown(plat::TComponent* AOwner);
    ~TVezMultiColumnDropDown() override;

    std::string ClassName() const override { return "TVezMultiColumnDropDown"; }

    void AfterConstruction() override;
    // The base's settings, then, from another multi-column drop-down, its own settings, columns,
    // items and the value of ItemIndex (the text stays as it is).
    void Assign(const plat::TPersistent& Source) override;

    // Nothing: EndUpdate does the work.
    void BeginUpdate() {}
    // Takes the lookup lines from Items, also of items whose lines changed in place.
    void EndUpdate();

    TDropDownColumns& GetColumns() const { return *FColumns; }
    void SetColumns(const TDropDownColumns& Value);
    TDropDownItems& GetItems() const { return *FItems; }
    void SetItems(const TDropDownItems& Value);
    int GetRowCount() const { return FItems->Count(); }
    int GetItemIndex() const { return FItemIndex; }
    // An index at or past the item count is ignored. Otherwise the item is chosen and the edit
    // shows its lookup line (empty when it has none); a negative index chooses none and empties
    // the text. Fires no event.
    void SetItemIndex(int Value);
    // The first item whose lookup line is Value exactly; -1 when none is.
    int GetItemIndex(const std::string& Value) const;
    int GetLookupColumn() const { return FLookupColumn; }
    // Stored only: EndUpdate takes the lines of the new column.
    void SetLookupColumn(int Value) { FLookupColumn = Value; }
    // Whether the popup's search compares case and all.
    bool GetCaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool Value) { FCaseSensitive = Value; }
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

    // The popup is as wide as its columns need.
    bool GetDropDownAutoWidth() const { return FDropDownAutoWidth; }
    void SetDropDownAutoWidth(bool Value) { FDropDownAutoWidth = Value; }
    int GetDropDownRowHeight() const { return FDropDownRowHeight; }
    void SetDropDownRowHeight(int Value) { FDropDownRowHeight = Value; }
    // The user may resize the popup's columns.
    bool GetColumnSizing() const { return FColumnSizing; }
    void SetColumnSizing(bool Value) { FColumnSizing = Value; }
    // The popup's width is spread over the columns in proportion to their Width.
    bool GetColumnSizeWithDropDown() const { return FColumnSizeWithDropDown; }
    void SetColumnSizeWithDropDown(bool Value) { FColumnSizeWithDropDown = Value; }
    plat::TColor GetHeaderColor() const { return FHeaderColor; }
    void SetHeaderColor(plat::TColor Value) { FHeaderColor = Value; }
    // clNone makes the header a plain HeaderColor fill.
    plat::TColor GetHeaderColorTo() const { return FHeaderColorTo; }
    void SetHeaderColorTo(plat::TColor Value) { FHeaderColorTo = Value; }
    int GetHeaderHeight() const { return FHeaderHeight; }
    void SetHeaderHeight(int Value) { FHeaderHeight = Value; }
    plat::TFont& HeaderFont() const { return *FHeaderFont; }
    void SetHeaderFont(const plat::TFont& Value);
    plat::TColor GetLineColor() const { return FLineColor; }
    void SetLineColor(plat::TColor Value) { FLineColor = Value; }
    plat::TColor GetFixedLineColor() const { return FFixedLineColor; }
    void SetFixedLineColor(plat::TColor Value) { FFixedLineColor = Value; }
    plat::TColor GetSelectionTextColor() const { return FSelectionTextColor; }
    void SetSelectionTextColor(plat::TColor Value) { FSelectionTextColor = Value; }

    // The popup's list; nullptr at design time.
    TVezColGrid* GetVezColGrid() const { return FVezColGrid.Get(); }

    // With items: the first, last, next or previous item, or ten items on (back), each through
    // SetItemIndex; from no item, each but SelectLast goes to the first.
    void SelectFirst();
    void SelectLast();
    void SelectNext();
    void SelectPrevious();
    void SelectNextPage();
    void SelectPreviousPage();

    void SetComponentStyle(foundation::TZORStyle AStyle) override;
    void SetSelectionColorStyle(TSelectionColorStyle Value) override;
    // Cancelled: the item and the text of the opening come back before OnDropUp. Accepted: the
    // row the user confirmed in the list becomes the item.
    void DoHideDropDown(bool Cancelled) override;
    void Dispatch(plat::TMessage& Message) override;

    plat::TNotifyEvent OnSelect;
    // May change a popup cell's text before it is drawn.
    TGetCellTextEvent OnDropDownGetItemText;
    // Replaces the whole drawing of a popup cell.
    TDrawCellEvent OnDropDownDrawItem;
    // Kept for code written against it; never fired.
    TGetCellPropEvent OnDropDownGetItemProp;

protected:
    void Loaded() override;
    void Change() override;
    void KeyDown(unsigned& Key, plat::TShiftState Shift) override;
    void KeyUp(unsigned& Key, plat::TShiftState Shift) override;
    void KeyPress(char32_t& Key) override;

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

private:
    friend class TVezColGrid;

    // What the shared keys ask of this drop-down.
    TVezCustomDropDown& Edit() override { return *this; }
    int ItemCount() const override { return FItems->Count(); }
    std::string ItemLine(int Index, int Column) const override { return FItems->GetItem(Index).Line(Column); }
    int LookupColumn() const override { return FLookupColumn; }
    bool MatchCase() const override { return FMatchCase; }
    bool ReturnIsTab() const override { return FReturnIsTabHere; }
    bool HomeEndChooseItems() const override { return !GetEditorEnabled(); }
    void ChooseItem(int Index) override { SetItemIndex(Index); }
    void MarkItem(int Index) override { FItemIndex = Index; }
    int StepCount() const override { return FItems->Count(); }
    int ChosenItem() const override { return FItemIndex; }
    // A character typed into the open list: the item the search found, or -1.
    int LookupKey(char32_t Ch);
    // The popup's width spread over the columns, in proportion to their Width.
    void SizeColumnsToDropDown();
    void GridSelectCell(int ARow);
    void GridSelect();
    // Whether the list's current row shows an item.
    bool GridRowIsItem() const;

    std::unique_ptr<TDropDownColumns> FColumns;
    std::unique_ptr<TDropDownItems> FItems;
    int FItemIndex = -1;
    int FLookupColumn = 0;
    bool FCaseSensitive = false;
    bool FMatchCase = false;
    bool FMatchStart = true;
    bool FReturnIsTabHere = false;
    bool FDropDownAutoWidth = true;
    int FDropDownRowHeight = 22;
    bool FColumnSizing = false;
    bool FColumnSizeWithDropDown = true;
    plat::TColor FHeaderColor = 0xFFFFFF;
    plat::TColor FHeaderColorTo = 0x808080;
    int FHeaderHeight = 25;
    std::unique_ptr<plat::TFont> FHeaderFont;
    plat::TColor FLineColor = 0xF1EDEB;
    plat::TColor FFixedLineColor = 0xD1BBA4;
    plat::TColor FSelectionTextColor = 0;

    plat::TControlRef<TVezColGrid> FVezColGrid;
    // The completion of the edit, its keys and the popup's search text.
    columns::TColumnKeys FKeys{*this};
    // What a cancelled popup puts back.
    int FOldItemIndex = -1;
    std::string FTextAtDropDown;
    // The popup is being prepared: the list's row moves are not the user's.
    bool FShowing = false;
};

}  // namespace skelda::dropdowns::multicolumn
