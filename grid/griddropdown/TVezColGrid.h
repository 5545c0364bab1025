#pragma once

#include "grid/griddropdown/GridDropDownTypes.h"
#include "grid/griddropdown/TDropDownColumns.h"
#include "grid/griddropdown/TDropDownItems.h"
#include "grid/model/TVezEzuzorEvad.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {
class TFont;
class TImageList;
}  // namespace plat

namespace skelda::grid {

class TCustomVezGridDropDown;

// The grid inside the grid drop-down's popup: a whole string grid with one header row, painted
// by the string grid itself. Each opening takes over the drop-down's columns, sizes, options and
// (with the drop-down's UseItems) its items: FillCells writes item r into row r + 1 and keeps r,
// the item's place at the fill, as the cell object of column 0 (header cells keep -1), so that
// the row of an item is found again after sorting and narrowing. The grid knows which item stood
// at each place, so a row names its item wherever the item has gone since.
//
// A key-down or a left-button press in the grid makes the current row count as chosen
// (GetConfirmSelection); a wheel movement only highlights. Enter and a left-button release over
// a data row fire OnSelect, unless the release is on a check box or a cell's button. Tab is
// swallowed, and so is the Enter character, which would otherwise start the advance of the string
// grid.
//
// Cost: UpdateFromDropDown copies the columns and settings and measures only what AutoSize and
// Wordwrap ask for; FillCells writes every cell of every item once; AutoSizeItemColumn measures
// every item's cell of its column (a text shaping each). A change of the items costs the grid
// nothing but a mark (ItemsChanged); the first row looked up after it finds every item's place
// once, in one pass over the items.
class TVezColGrid : public TVezEzuzorEvad {
public:
    explicit TVezColGrid(plat::TComponent* AOwner);
    ~TVezColGrid() override;

    std::string ClassName() const override { return "TVezColGrid"; }

    TCustomVezGridDropDown* GetVezDropDown() const { return FVezDropDown; }
    void SetVezDropDown(TCustomVezGridDropDown* DropDown) { FVezDropDown = DropDown; }
    // Takes over the drop-down's columns (ColCount only grows here), with UseItems its item count
    // (the rows a narrowing hid come back first), the column widths, colours, header, hover settings, row heights and the sizing and moving
    // options; without UseItems it then sizes every column to its cells (AutoSizeColumns) and the
    // rows of wrapped columns. With UseItems that sizing is left to AutoSizeItemColumns and
    // UpdateRowHeights, which the opening calls once the items are final. Nothing happens for
    // nullptr.
    void UpdateFromDropDown(TCustomVezGridDropDown* DropDown);
    // The header texts into row 0 and every item into its row, with the item index as the cell
    // object of column 0, then the grid repainted once. Only with a drop-down.
    void FillCells();
    // The width that shows every column whole: their sum, plus a vertical scroll bar when not
    // every row fits.
    int RequiredWidth() const;
    // Each AutoSize column as wide as its widest data cell (image and text; the header is not
    // measured). Only inside the popup form.
    void AutoSizeItemColumn(int Index);
    void AutoSizeItemColumns();
    // With a Wordwrap column, each data row as high as its tallest wrapped cell, at least 24
    // pixels: with UseItems the cells of item row - 1, else the grid's own cells. Only inside the
    // popup form.
    void UpdateRowHeights();

    // The index of the item a row shows (the item at its column-0 place at the fill), -1 once
    // that item is gone; the row itself for a row outside the grid. Rows the narrowing hides
    // name theirs alike when they come back.
    int RowToItem(int Row);
    // The drop-down's items came or went: the rows keep naming the items they show.
    void ItemsChanged() { FItemPlacesStale = true; }
    // The first data row that shows item Index; Fallback when Index < 0 or no row shows it.
    int ItemToRow(int Index, int Fallback);

    TDropDownColumns& GetColumns() const { return *FColumns; }
    void SetColumns(const TDropDownColumns& Value);
    // Kept for the application; the string grid's own painting does not read the header
    // colours, the line colours or the header font.
    plat::TColor GetHeaderColor() const { return FHeaderColor; }
    void SetHeaderColor(plat::TColor Value) { FHeaderColor = Value; }
    plat::TColor GetHeaderColorTo() const { return FHeaderColorTo; }
    void SetHeaderColorTo(plat::TColor Value) { FHeaderColorTo = Value; }
    plat::TColor GetLineColor() const { return FLineColor; }
    void SetLineColor(plat::TColor Value) { FLineColor = Value; }
    plat::TColor GetFixedLineColor() const { return FFixedLineColor; }
    void SetFixedLineColor(plat::TColor Value) { FFixedLineColor = Value; }
    plat::TFont& HeaderFont() const { return *FHeaderFont; }
    void SetHeaderFont(const plat::TFont& Value);
    int GetHeaderHeight() const { return FHeaderHeight; }
    void SetHeaderHeight(int Value) { FHeaderHeight = Value; }
    // The drop-down's image list, for the item images AutoSize measures.
    plat::TImageList* GetImages() const { return FImages; }
    void SetImages(plat::TImageList* Value);
    // Stores the width and takes the string grid's own lines away (its line width becomes 0).
    int GetGridLineWidth() const { return FGridLineWidth; }
    void SetGridLineWidth(int Value);

    // True while one wheel movement is handled.
    bool GetMouseWheelSelection() const { return FMouseWheelSelection; }
    // Whether the current row counts as chosen: set by a key-down or press in the grid and by
    // Enter in the drop-down's edit, cleared by a wheel movement and by each UpdateFromDropDown.
    bool GetConfirmSelection() const { return FConfirmSelection; }
    void SetConfirmSelection(bool Value) { FConfirmSelection = Value; }

    plat::TNotifyEvent OnSelect;
    // Kept for code written against them; never fired.
    TGetCellPropEvent OnGetCellProp;
    TGetCellTextEvent OnGetCellText;

protected:
    virtual void DoSelect();

    void Notification(plat::TComponent* AComponent, plat::TOperation Operation) override;
    void Dispatch(plat::TMessage& Message) override;
    void KeyPress(char32_t& Key) override;
    void MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override;
    void MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override;

private:
    void WMKeyDown(plat::TMessage& Message);
    // What data row Row shows in Column: its text and, for an image column, its image index.
    void DataCell(int Column, int Row, std::string& Text, int& ImageIndex);
    void WriteCells(const TDropDownColumns& Columns, const TDropDownItems& Items);
    // The index now of the item at Place of the fill; -1 for none.
    int ItemAtPlace(int Place);
    // Without UseItems: every column as wide as its widest cell, and the copy of the columns
    // told so.
    void AutoSizeColumnsToCells();
    // One cell's text as SetCellText stores it, without a repaint of its own where none is due.
    void WriteCell(int ACol, int ARow, const std::string& Text);
    bool InPopupForm() const;

    TCustomVezGridDropDown* FVezDropDown = nullptr;
    std::unique_ptr<TDropDownColumns> FColumns;
    plat::TColor FHeaderColor = 0xFFFFFF;
    plat::TColor FHeaderColorTo = 0x808080;
    plat::TColor FLineColor = 0x808080;
    plat::TImageList* FImages = nullptr;
    int FHeaderHeight = 25;
    std::unique_ptr<plat::TFont> FHeaderFont;
    plat::TColor FFixedLineColor = 0;
    int FGridLineWidth = 1;
    bool FMouseWheelSelection = false;
    bool FConfirmSelection = false;
    // The items of the last fill, by their place there, and the index each has now (-1: gone),
    // found again at the first lookup after a change.
    std::vector<std::uint64_t> FFilledItems;
    std::vector<int> FItemIndexOfPlace;
    bool FItemPlacesStale = false;
};

}  // namespace skelda::grid
