#pragma once

#include "dropdowns/multicolumn/MultiColumnTypes.h"
#include "dropdowns/multicolumn/TDropDownColumns.h"
#include "platform/controls/core/ControlTypes.h"
#include "platform/grids/TStringGrid.h"

#include <memory>
#include <string>

namespace plat {
class TCanvas;
class TFont;
class TImageList;
}  // namespace plat

namespace skelda::dropdowns::multicolumn {

class TVezMultiColumnDropDown;

// The list inside the multi-column drop-down's popup: a string grid whose row 0 is a header of
// the columns' Header texts on a vertical gradient and whose row r shows item r - 1 of the
// drop-down, column c its line c or its image, in the column's colour, font, alignment, wrapping
// and ellipsis. The texts are never stored in the cells: each cell is drawn, and each column or
// row measured, from the drop-down's items as they stand.
//
// The library's own lines are off (its line width is 0, so lines take no room); this class
// draws lines GridLineWidth wide inside the cells, LineColor between items and FixedLineColor
// around the header.
//
// A key-down or left-button press in the grid makes the current row count as chosen
// (GetConfirmSelection); a wheel movement only highlights. Enter and a left-button release over
// an item row fire OnSelect.
//
// Cost: UpdateFromDropDown copies the columns, sets the counts and, only for AutoSize and
// Wordwrap columns, measures every item's cell; painting draws only the cells in view.
class TVezColGrid : public plat::TStringGrid {
public:
    explicit TVezColGrid(plat::TComponent* AOwner);
    ~TVezColGrid() override;

    std::string ClassName() const override { return "TVezColGrid"; }

    TVezMultiColumnDropDown* GetVezDropDown() const { return FVezDropDown; }
    void SetVezDropDown(TVezMultiColumnDropDown* DropDown) { FVezDropDown = DropDown; }
    // Takes over the drop-down's columns, item count, colours, fonts and sizes, then sizes the
    // AutoSize columns and the rows of wrapped columns. Nothing happens for nullptr.
    void UpdateFromDropDown(TVezMultiColumnDropDown* DropDown);
    // The width that shows every column whole: their sum, plus a vertical scroll bar when not
    // every row fits.
    int RequiredWidth() const;
    // Draws a cell as painting does, on any canvas (the grid's own while it paints).
    void DrawCellOn(plat::TCanvas& ACanvas, int ACol, int ARow, const plat::TRect& ARect, plat::TGridDrawState AState);
    // The cell's rectangle at its full width and height, also where the client edge cuts it.
    plat::TRect GetCellBounds(int ACol, int ARow) const;

    // Each AutoSize column as wide as its widest item cell (image and text; the header is not
    // measured). Only inside the popup form.
    void AutoSizeItemColumn(int Index);
    void AutoSizeItemColumns();
    // With a Wordwrap column, each item row as high as its tallest wrapped cell, at least 24
    // pixels. Only inside the popup form.
    void UpdateRowHeights();

    TDropDownColumns& GetColumns() const { return *FColumns; }
    void SetColumns(const TDropDownColumns& Value);
    plat::TColor GetHeaderColor() const { return FHeaderColor; }
    void SetHeaderColor(plat::TColor Value) { FHeaderColor = Value; }
    // clNone makes the header a plain HeaderColor fill.
    plat::TColor GetHeaderColorTo() const { return FHeaderColorTo; }
    void SetHeaderColorTo(plat::TColor Value) { FHeaderColorTo = Value; }
    plat::TColor GetLineColor() const { return FLineColor; }
    void SetLineColor(plat::TColor Value) { FLineColor = Value; }
    plat::TColor GetFixedLineColor() const { return FFixedLineColor; }
    void SetFixedLineColor(plat::TColor Value) { FFixedLineColor = Value; }
    int GetHeaderHeight() const { return FHeaderHeight; }
    void SetHeaderHeight(int Value) { FHeaderHeight = Value; }
    plat::TFont& HeaderFont() const { return *FHeaderFont; }
    void SetHeaderFont(const plat::TFont& Value);
    plat::TImageList* GetImages() const { return FImages; }
    void SetImages(plat::TImageList* Value);
    // The width of the lines this class draws; the library draws none.
    int GetGridLineWidth() const { return FGridLineWidth; }
    void SetGridLineWidth(int Value);

    // True while one wheel movement is handled.
    bool GetMouseWheelSelection() const { return FMouseWheelSelection; }
    // Whether the current row counts as chosen: set by a key-down or left-button press in the grid,
    // cleared by a wheel movement and by each UpdateFromDropDown.
    bool GetConfirmSelection() const { return FConfirmSelection; }

    void Dispatch(plat::TMessage& Message) override;

    plat::TNotifyEvent OnSelect;
    // Kept for code written against them; never fired: the drop-down's OnDropDownGetItemText
    // and OnDropDownDrawItem customise the cells.
    TGetCellPropEvent OnGetCellProp;
    TGetCellTextEvent OnGetCellText;

protected:
    virtual void DoSelect();

    void Notification(plat::TComponent* AComponent, plat::TOperation Operation) override;
    void DrawCell(int ACol, int ARow, const plat::TRect& ARect, plat::TGridDrawState AState) override;
    void KeyDown(unsigned& Key, plat::TShiftState Shift) override;
    void MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override;
    void MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override;
    bool DoMouseWheelDown(plat::TShiftState Shift, plat::TPoint MousePos) override;
    bool DoMouseWheelUp(plat::TShiftState Shift, plat::TPoint MousePos) override;

private:
    // What item row Row shows in Column: its text and, for an image column, its image index.
    void ItemCell(int Column, int Row, std::string& Text, int& ImageIndex) const;
    bool InPopupForm() const;
    void DrawCellLines(plat::TCanvas& ACanvas, const plat::TRect& R, bool Fixed);

    TVezMultiColumnDropDown* FVezDropDown = nullptr;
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
};

}  // namespace skelda::dropdowns::multicolumn
