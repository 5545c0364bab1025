/*
 * A string grid that serves as the multi-column popup's list, with row 0 as the header and row r
 * showing item r - 1. At each opening, UpdateFromDropDown copies the drop-down's columns, colours,
 * fonts, images and row heights into it, then widens auto-size columns and sizes wrapped rows.
 * DrawCellOn paints every cell from the drop-down's items and the grid's copy of the columns,
 * unless the drop-down's draw event takes over. The library's grid lines are turned off and each
 * cell draws its own. Enter, and a left click on an item row, call OnSelect. Key presses and left
 * presses set FConfirmSelection; wheel scrolling and each opening clear it.
 */
#include "dropdowns/multicolumn/TVezColGrid.h"

#include "dropdowns/base/TDropDownForm.h"
#include "dropdowns/columns/ColumnMeasuring.h"
#include "dropdowns/multicolumn/TVezMultiColumnDropDown.h"
#include "foundation/drawing/DropDownGradient.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TBrush.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TFont.h"
#include "platform/graphics/TImageList.h"
#include "platform/graphics/TPen.h"
#include "platform/system/SystemMetrics.h"

#include <algorithm>

namespace skelda::dropdowns::multicolumn {

namespace {

using columns::ImageTextGapPx;

// The number of colour steps in the header's gradient.
constexpr int HeaderGradientSteps = 80;
// Pixels between a cell's left edge and its image, or its text when there is no image.
constexpr int TextInsetPx = 2;

// Maps a column's alignment to a DrawText horizontal flag. Left, and any value not listed, give
// DT_LEFT.
unsigned AlignmentFormat(plat::TAlignment Alignment)
{
    switch (Alignment) {
    case plat::taRightJustify:
        return plat::DT_RIGHT;
    case plat::taCenter:
        return plat::DT_CENTER;
    case plat::taLeftJustify:
        break;
    }
    return plat::DT_LEFT;
}

}  // namespace

TVezColGrid::TVezColGrid(plat::TComponent* AOwner)
    : plat::TStringGrid(AOwner),
      FColumns(std::make_unique<TDropDownColumns>(this)),
      FHeaderFont(std::make_unique<plat::TFont>())
{
    // One fixed header row and no fixed columns, with whole rows selected and no range selection.
    // Default drawing is off, so the cells are drawn by DrawCell.
    SetFixedRows(1);
    SetFixedCols(0);
    plat::TGridOptions options = GetOptions();
    options.Include(plat::goHorzLine);
    options.Include(plat::goRowSelect);
    options.Exclude(plat::goRangeSelect);
    options.Exclude(plat::goDrawFocusSelected);
    SetOptions(options);
    SetDefaultDrawing(false);
    SetBorderStyle(plat::bsNone);
    // This goes through the override below, so the library draws no lines and FGridLineWidth is 1.
    SetGridLineWidth(1);
}

TVezColGrid::~TVezColGrid() = default;

void TVezColGrid::SetColumns(const TDropDownColumns& Value)
{
    FColumns->Assign(Value);
}

void TVezColGrid::SetHeaderFont(const plat::TFont& Value)
{
    FHeaderFont->Assign(Value);
}

void TVezColGrid::SetImages(plat::TImageList* Value)
{
    // The free notification lets Notification forget the list when it is freed.
    FImages = Value;
    if (Value)
        Value->FreeNotification(this);
}

void TVezColGrid::SetGridLineWidth(int Value)
{
    FGridLineWidth = Value;
    // The library's own grid lines are set to 0; DrawCellLines draws them at FGridLineWidth
    // instead, and the same width insets each cell's content.
    plat::TStringGrid::SetGridLineWidth(0);
    Invalidate();
}

void TVezColGrid::Notification(plat::TComponent* AComponent, plat::TOperation Operation)
{
    plat::TStringGrid::Notification(AComponent, Operation);
    // During the grid's own destruction, FImages is left as it is.
    if (Operation == plat::opRemove && !IsDestroying() && AComponent == FImages)
        FImages = nullptr;
}

void TVezColGrid::UpdateFromDropDown(TVezMultiColumnDropDown* DropDown)
{
    if (!DropDown)
        return;
    SetVezDropDown(DropDown);
    FColumns->Assign(DropDown->GetColumns());
    // There is at least one column, even when the collection is empty.
    SetColCount(std::max(1, FColumns->Count()));
    // Without items the library takes the fixed row down with the count: the one row left is
    // an ordinary, empty one.
    const int rows = DropDown->GetItems().Count() + 1;
    SetRowCount(rows);
    // Example: 3 items give rows = 4, the header plus rows 1 to 3. The fixed row and the current
    // row 1 are set, and the count is set once more after them.
    if (rows > 1) {
        SetFixedRows(1);
        SetRow(1);
        SetRowCount(rows);
    }
    // Each column starts at its stored width; auto-size columns are widened below, once fonts and
    // images are known.
    for (int i = 0; i < FColumns->Count(); ++i)
        SetColWidths(i, FColumns->GetItem(i).GetWidth());
    FLineColor = DropDown->GetLineColor();
    FFixedLineColor = DropDown->GetFixedLineColor();
    FHeaderColor = DropDown->GetHeaderColor();
    FHeaderColorTo = DropDown->GetHeaderColorTo();
    FHeaderHeight = DropDown->GetHeaderHeight();
    FHeaderFont->Assign(DropDown->HeaderFont());
    SetImages(DropDown->GetImages());
    SetDefaultRowHeight(DropDown->GetDropDownRowHeight());
    // The header row gets its own height over the default row height.
    SetRowHeights(0, FHeaderHeight);
    plat::TGridOptions options = GetOptions();
    if (DropDown->GetColumnSizing())
        options.Include(plat::goColSizing);
    else
        options.Exclude(plat::goColSizing);
    SetOptions(options);
    // A row the user confirmed at an earlier opening is not chosen again by this one's closing.
    FConfirmSelection = false;
    // Column widths come first because the wrapped row heights depend on them.
    AutoSizeItemColumns();
    UpdateRowHeights();
}

int TVezColGrid::RequiredWidth() const
{
    int width = 0;
    for (int i = 0; i < GetColCount(); ++i)
        width += GetColWidths(i);
    // A vertical scroll bar is counted when not every row shows. Example: with 30 items and 10
    // visible rows, 10 + 1 differs from 31, so the scroll bar's width is added.
    if (GetVisibleRowCount() + GetFixedRows() != GetRowCount())
        width += plat::GetSystemMetrics(plat::SM_CXVSCROLL);
    return width;
}

plat::TRect TVezColGrid::GetCellBounds(int ACol, int ARow) const
{
    // The size comes from the column width and row height, not from CellRect's extent.
    const plat::TRect cell = CellRect(ACol, ARow);
    return {cell.Left, cell.Top, cell.Left + GetColWidths(ACol), cell.Top + GetRowHeights(ARow)};
}

bool TVezColGrid::InPopupForm() const
{
    // Measuring is done only while the grid sits in a popup form; elsewhere, autosizing and row
    // wrapping do nothing.
    return dynamic_cast<const TDropDownForm*>(GetParent()) != nullptr;
}

void TVezColGrid::ItemCell(int Column, int Row, std::string& Text, int& ImageIndex) const
{
    Text.clear();
    ImageIndex = -1;
    // The header, rows past the items and a missing drop-down give no text and image -1.
    if (!FVezDropDown || Row < 1 || Row > FVezDropDown->GetItems().Count())
        return;
    const TDropDownItem& item = FVezDropDown->GetItems().GetItem(Row - 1);
    Text = item.Line(Column);
    // Only image columns report the item's image index.
    if (Column < FColumns->Count() && FColumns->GetItem(Column).GetColumnType() == ctImage)
        ImageIndex = item.GetImageIndex();
}

void TVezColGrid::AutoSizeItemColumn(int Index)
{
    // Indexes outside the grid's copy of the columns or outside the grid, and a grid outside the
    // popup form, leave the width unchanged.
    if (Index < 0 || Index >= FColumns->Count() || Index >= GetColCount() || !InPopupForm())
        return;
    TDropDownColumn& column = FColumns->GetItem(Index);
    if (!column.GetAutoSize())
        return;
    // The column's font goes on the canvas before measuring, so widths match how DrawCellOn draws
    // the item rows 1 to RowCount - 1.
    Canvas().Font().Assign(column.Font());
    const int widest = columns::WidestCellPx(Canvas(), FImages, 1, GetRowCount(),
                                             [this, Index](int Row, std::string& Text, int& ImageIndex) {
                                                 ItemCell(Index, Row, Text, ImageIndex);
                                             });
    // The width is stored both in the grid's column copy and in the grid's column width.
    column.SetWidth(widest);
    SetColWidths(Index, widest);
}

void TVezColGrid::AutoSizeItemColumns()
{
    for (int i = 0; i < FColumns->Count(); ++i)
        if (FColumns->GetItem(i).GetAutoSize())
            AutoSizeItemColumn(i);
}

void TVezColGrid::UpdateRowHeights()
{
    std::vector<int> wrapped;
    // Only columns that exist both in the collection and in the grid are wrapped.
    for (int c = 0; c < std::min(FColumns->Count(), GetColCount()); ++c)
        if (FColumns->GetItem(c).GetWordwrap())
            wrapped.push_back(c);
    if (wrapped.empty() || !InPopupForm() || !FVezDropDown)
        return;
    // Heights are computed only for item rows that exist in the grid. Example: with 5 items and 6
    // rows, rows 1 to 5 get heights, and heights[0] belongs to row 1.
    const int firstRow = std::max(1, GetFixedRows());
    const int itemRows = std::min(GetRowCount(), FVezDropDown->GetItems().Count() + 1);
    const std::vector<int> heights = columns::WrappedRowHeightsPx(
        Canvas(), FImages, wrapped, firstRow, itemRows,
        [this](int Column) {
            // Each wrapped column's font is set before its width is returned, so its texts are
            // measured in that font.
            Canvas().Font().Assign(FColumns->GetItem(Column).Font());
            return GetColWidths(Column);
        },
        [this](int Column, int Row, std::string& Text, int& ImageIndex) { ItemCell(Column, Row, Text, ImageIndex); });
    for (int row = firstRow; row < itemRows; ++row)
        SetRowHeights(row, heights[static_cast<std::size_t>(row - firstRow)]);
}

void TVezColGrid::DoSelect()
{
    if (OnSelect)
        OnSelect(this);
}

// --- drawing ---

void TVezColGrid::DrawCell(int ACol, int ARow, const plat::TRect& ARect, plat::TGridDrawState AState)
{
    DrawCellOn(Canvas(), ACol, ARow, ARect, AState);
}

void TVezColGrid::DrawCellOn(plat::TCanvas& ACanvas, int ACol, int ARow, const plat::TRect& ARect,
                             plat::TGridDrawState AState)
{
    TVezMultiColumnDropDown* dropDown = FVezDropDown;
    // The drop-down's draw event replaces all of a cell's drawing, header cells included.
    if (dropDown && dropDown->OnDropDownDrawItem) {
        dropDown->OnDropDownDrawItem(dropDown, ACol, ARow, ACanvas, ARect);
        return;
    }
    // Where the cell stands in its row, for the rounded ends of the selection.
    const int lastCol = GetColCount() - 1;
    // 0 for a sole column, 1 for the first, 2 for the last and 3 for one in between;
    // DrawSelectionBackground uses it for the rounded ends.
    int kind = 3;
    if (ACol == GetFixedCols() && ACol == lastCol)
        kind = 0;
    else if (ACol == GetFixedCols())
        kind = 1;
    else if (ACol == lastCol)
        kind = 2;

    plat::TRect r = GetCellBounds(ACol, ARow);
    int imageIndex = -1;
    // The grid's own cell text is only a fallback: an item's line replaces it when the item has
    // one.
    std::string text = GetCells(ACol, ARow);
    plat::TColor background = GetColor();
    plat::TAlignment alignment = plat::taLeftJustify;
    bool wordWrap = false;
    bool ellipsis = false;
    // Columns outside the collection keep the grid colour and use the header font.
    const bool isColumn = ACol < FColumns->Count() && ACol >= GetFixedCols();
    if (isColumn) {
        const TDropDownColumn& column = FColumns->GetItem(ACol);
        background = column.GetColor();
        alignment = column.GetAlignment();
        wordWrap = column.GetWordwrap();
        ellipsis = column.GetEllipsis();
        // The column's font is set for the header row as well; the header font is put back before
        // the header text is drawn.
        ACanvas.Font().Assign(column.Font());
        if (dropDown && ARow > 0 && ARow - 1 < dropDown->GetItems().Count()) {
            const TDropDownItem& item = dropDown->GetItems().GetItem(ARow - 1);
            if (column.GetColumnType() == ctImage)
                imageIndex = item.GetImageIndex();
            if (item.HasLine(ACol))
                text = item.Line(ACol);
        }
    } else {
        ACanvas.Font().Assign(*FHeaderFont);
    }
    // The text event sees every cell, but with a drop-down set, a header cell's text is replaced
    // by the column header below.
    if (dropDown && dropDown->OnDropDownGetItemText)
        dropDown->OnDropDownGetItemText(dropDown, ACol, ARow, text);

    const bool fixed = AState.Contains(plat::gdFixed);
    const bool selected = AState.Contains(plat::gdSelected);
    if (fixed) {
        text.clear();
        if (dropDown && ACol < FColumns->Count()) {
            imageIndex = -1;
            text = FColumns->GetItem(ACol).GetHeader();
        }
        // When one header colour is clNone, the other fills the cell plainly. When both are
        // clNone, the header's background is not painted.
        if (FHeaderColor == plat::clNone || FHeaderColorTo == plat::clNone) {
            const plat::TColor plain = FHeaderColor != plat::clNone ? FHeaderColor : FHeaderColorTo;
            if (plain != plat::clNone) {
                ACanvas.Brush().SetStyle(plat::bsSolid);
                ACanvas.Brush().SetColor(plain);
                ACanvas.FillRect(r);
            }
        } else if (dropDown) {
            dropDown->DrawBackgroundGradient(ACanvas, FHeaderColor, FHeaderColorTo, HeaderGradientSteps, r,
                                             gdVertical);
        } else {
            foundation::DrawDropDownGradient(ACanvas, FHeaderColor, FHeaderColorTo, false, r, HeaderGradientSteps);
        }
    } else if (selected) {
        if (dropDown) {
            // The cell's position in its row decides which ends of the selection are rounded.
            dropDown->DrawSelectionBackground(ACanvas, r, background, kind);
        } else {
            // Without a drop-down, the selection is a plain fill in the active caption colour.
            ACanvas.Brush().SetStyle(plat::bsSolid);
            ACanvas.Brush().SetColor(plat::clActiveCaption);
            ACanvas.FillRect(r);
        }
    } else {
        ACanvas.Brush().SetStyle(plat::bsSolid);
        ACanvas.Brush().SetColor(background);
        ACanvas.Pen().SetColor(background);
        ACanvas.Pen().SetWidth(1);
        // The pen takes the background colour, so the rectangle shows no border of its own.
        ACanvas.Rectangle(r);
    }

    // The lines are drawn on the full cell before its content is inset.
    DrawCellLines(ACanvas, r, fixed);

    // The content is inset by the line width on every side. Example: a 20-pixel-high cell with a
    // line width of 1 leaves 18 pixels.
    r = {r.Left + FGridLineWidth, r.Top + FGridLineWidth, r.Right - FGridLineWidth, r.Bottom - FGridLineWidth};
    plat::TRect textRect = r;
    plat::TImageList* images = dropDown ? dropDown->GetImages() : nullptr;
    // An index outside the image list draws no image. An image shorter than the cell is centred
    // vertically, and the text starts after the image and the gap.
    if (images && imageIndex >= 0 && imageIndex < images->GetCount()) {
        int y = r.Top;
        if (images->GetHeight() < r.Height())
            y = r.Top + (r.Height() - images->GetHeight()) / 2;
        images->Draw(ACanvas, r.Left + TextInsetPx, y, imageIndex, true);
        textRect.Left += images->GetWidth() + ImageTextGapPx;
    } else {
        textRect.Left += TextInsetPx;
    }
    // Empty text ends the drawing after the background, the lines and any image.
    if (text.empty())
        return;
    // A clear brush keeps the text from painting over a gradient or selection background.
    ACanvas.Brush().SetStyle(plat::bsClear);
    // The header's font is put back over the column font set above. Selected item text takes the
    // drop-down's selection text colour.
    if (fixed)
        ACanvas.Font().Assign(*FHeaderFont);
    else if (selected && dropDown)
        ACanvas.Font().SetColor(dropDown->GetSelectionTextColor());
    unsigned format = plat::DT_VCENTER | plat::DT_NOPREFIX | plat::DT_EXPANDTABS | AlignmentFormat(alignment);
    // Wrapped columns break at words. Other columns stay on one line, where DT_VCENTER centres the
    // text vertically.
    format |= wordWrap ? plat::DT_WORDBREAK | plat::DT_EDITCONTROL : plat::DT_SINGLELINE;
    if (ellipsis)
        format |= plat::DT_END_ELLIPSIS;
    ACanvas.DrawText(text, textRect, format);
}

void TVezColGrid::DrawCellLines(plat::TCanvas& ACanvas, const plat::TRect& R, bool Fixed)
{
    // Header cells get 1-pixel lines in the fixed line colour. Item cells get lines FGridLineWidth
    // wide, drawn half the width in, rounded up; a width of 3 gives an offset of 2, which keeps
    // the pen inside the cell's bottom and right edges.
    int offset = 1;
    if (Fixed) {
        ACanvas.Pen().SetColor(FFixedLineColor);
        ACanvas.Pen().SetWidth(1);
    } else {
        // Without a width of its own the grid draws no lines between items.
        if (FGridLineWidth <= 0)
            return;
        ACanvas.Pen().SetColor(FLineColor);
        ACanvas.Pen().SetWidth(FGridLineWidth);
        offset = (FGridLineWidth + 1) / 2;
    }
    const plat::TGridOptions options = GetOptions();
    // Each line is drawn only when the matching grid option is on; the constructor turns on
    // goHorzLine.
    if (options.Contains(Fixed ? plat::goFixedHorzLine : plat::goHorzLine)) {
        ACanvas.MoveTo(R.Left - offset + 1, R.Bottom - offset);
        ACanvas.LineTo(R.Right - offset + 1, R.Bottom - offset);
    }
    if (options.Contains(Fixed ? plat::goFixedVertLine : plat::goVertLine)) {
        // In right-to-left layout, the vertical line moves one pixel to the right.
        const int x = R.Right - offset + (UseRightToLeftAlignment() ? 1 : 0);
        ACanvas.MoveTo(x, R.Bottom - offset);
        ACanvas.LineTo(x, R.Top - offset);
    }
}

// --- keys and mouse ---

void TVezColGrid::Dispatch(plat::TMessage& Message)
{
    // The grid asks for the arrow keys and Tab, so they come to the grid and are not taken for
    // moving the focus.
    if (Message.Msg == plat::WM_GETDLGCODE) {
        Message.Result = plat::DLGC_WANTARROWS | plat::DLGC_WANTTAB;
        return;
    }
    // Tab does nothing in the list: the popup keeps the focus.
    if (Message.Msg == plat::WM_KEYDOWN && plat::TWMKey(Message).CharCode() == plat::VK_TAB)
        return;
    plat::TStringGrid::Dispatch(Message);
}

void TVezColGrid::KeyDown(unsigned& Key, plat::TShiftState Shift)
{
    // Any key press marks the current row as chosen by the user, Alt+Up and Alt+Down included.
    FConfirmSelection = true;
    // Alt+Up and Alt+Down are passed on to the drop-down as a key-down and are not handled by the
    // grid.
    if ((Key == plat::VK_UP || Key == plat::VK_DOWN) && Shift.Contains(plat::ssAlt)) {
        // The drop-down opens and closes its popup on these.
        if (FVezDropDown)
            FVezDropDown->Perform(plat::WM_KEYDOWN, Key, 0);
        return;
    }
    // The key is saved before the base may change it. Enter calls OnSelect only if the grid
    // survived the base's handling.
    const unsigned key = Key;
    const plat::TControlRef<> alive(this);
    plat::TStringGrid::KeyDown(Key, Shift);
    if (alive && key == plat::VK_RETURN)
        DoSelect();
}

void TVezColGrid::MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    // A press of another button moves no row, so it confirms none.
    if (Button == plat::mbLeft)
        FConfirmSelection = true;
    plat::TStringGrid::MouseDown(Button, Shift, X, Y);
}

void TVezColGrid::MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    const plat::TControlRef<> alive(this);
    plat::TStringGrid::MouseUp(Button, Shift, X, Y);
    // Only the left button chooses: the others open menus or do nothing.
    if (!alive || Button != plat::mbLeft)
        return;
    // Only a release over an item row chooses; header rows and positions outside the rows do not.
    int col = -1;
    int row = -1;
    MouseToCell(X, Y, col, row);
    if (row >= GetFixedRows() && row >= 0 && row < GetRowCount())
        DoSelect();
}

bool TVezColGrid::DoMouseWheelDown(plat::TShiftState Shift, plat::TPoint MousePos)
{
    const plat::TControlRef<> alive(this);
    // Wheel scrolling moves the row without confirming it. FMouseWheelSelection is set only while
    // the base handles the wheel, and it is cleared afterwards only if the grid still exists.
    FMouseWheelSelection = true;
    FConfirmSelection = false;
    const bool handled = plat::TStringGrid::DoMouseWheelDown(Shift, MousePos);
    if (alive)
        FMouseWheelSelection = false;
    return handled;
}

bool TVezColGrid::DoMouseWheelUp(plat::TShiftState Shift, plat::TPoint MousePos)
{
    const plat::TControlRef<> alive(this);
    // The same as for downward wheel scrolling.
    FMouseWheelSelection = true;
    FConfirmSelection = false;
    const bool handled = plat::TStringGrid::DoMouseWheelUp(Shift, MousePos);
    if (alive)
        FMouseWheelSelection = false;
    return handled;
}

}  // namespace skelda::dropdowns::multicolumn
