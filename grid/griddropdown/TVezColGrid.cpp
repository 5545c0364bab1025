#include "grid/griddropdown/TVezColGrid.h"

#include "dropdowns/base/TDropDownForm.h"
#include "dropdowns/columns/ColumnMeasuring.h"
#include "grid/griddropdown/TCustomVezGridDropDown.h"
#include "grid/cells/TCellProperties.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TFont.h"
#include "platform/graphics/TImageList.h"
#include "platform/system/SystemMetrics.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace skelda::grid {

using namespace dropdowns;

namespace {

// The padding of the string grid's own column sizing.
constexpr int AutoSizePaddingPx = 4;

}  // namespace

TVezColGrid::TVezColGrid(plat::TComponent* AOwner)
    : TVezEzuzorEvad(AOwner),
      FColumns(std::make_unique<TDropDownColumns>(this)),
      FHeaderFont(std::make_unique<plat::TFont>())
{
    SetFixedRowAlways(true);
    SetFixedRows(1);
    SetFixedCols(0);
    plat::TGridOptions options = GetOptions();
    options.Include(plat::goHorzLine);
    options.Include(plat::goRowSelect);
    options.Exclude(plat::goRangeSelect);
    SetOptions(options);
    SetBorderStyle(plat::bsNone);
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
    FImages = Value;
    if (Value)
        Value->FreeNotification(this);
}

void TVezColGrid::SetGridLineWidth(int Value)
{
    FGridLineWidth = Value;
    TVezEzuzorEvad::SetGridLineWidth(0);
    Invalidate();
}

void TVezColGrid::Notification(plat::TComponent* AComponent, plat::TOperation Operation)
{
    TVezEzuzorEvad::Notification(AComponent, Operation);
    if (Operation == plat::opRemove && !IsDestroying() && AComponent == FImages)
        FImages = nullptr;
}

void TVezColGrid::UpdateFromDropDown(TCustomVezGridDropDown* DropDown)
{
    if (!DropDown)
        return;
    SetVezDropDown(DropDown);
    FColumns->Assign(DropDown->GetColumns());
    if (GetColCount() < FColumns->Count())
        SetColCount(FColumns->Count());
    if (DropDown->GetUseItems()) {
        // The hidden-row store keeps the rows a narrowing parked by their place among all rows:
        // rows added or cut beside them would show twice, or be missed, once they come back. The
        // rows come back first; the opening narrows the new rows again.
        if (GetFilterLevel() > 0)
            RemoveAllFilters();
        SetRowCount(DropDown->GetItems().Count() + 1);
    }
    for (int i = 0; i < FColumns->Count(); ++i)
        SetColWidths(i, FColumns->GetItem(i).GetWidth());
    FLineColor = DropDown->GetLineColor();
    FFixedLineColor = DropDown->GetFixedLineColor();
    FHeaderColor = DropDown->GetHeaderColor();
    FHeaderColorTo = DropDown->GetHeaderColorTo();
    FHeaderHeight = DropDown->GetHeaderHeight();
    FHeaderFont->Assign(DropDown->HeaderFont());
    SetHoverRow(DropDown->GetHoverRow());
    SetHoverRowColor(DropDown->GetHoverRowColor());
    SetHoverRowColorTo(DropDown->GetHoverRowColorTo());
    SetImages(DropDown->GetImages());
    SetDefaultRowHeight(DropDown->GetDropDownRowHeight());
    SetRowHeights(0, FHeaderHeight);
    plat::TGridOptions options = GetOptions();
    const auto follow = [&options](plat::TGridOption Option, bool On) {
        if (On)
            options.Include(Option);
        else
            options.Exclude(Option);
    };
    follow(plat::goColSizing, DropDown->GetColumnSizing());
    follow(plat::goColMoving, DropDown->GetColumnMoving());
    follow(plat::goRowSizing, DropDown->GetRowSizing());
    follow(plat::goRowMoving, DropDown->GetRowMoving());
    SetOptions(options);
    // A row the user confirmed at an earlier opening is not chosen again by this one's closing.
    FConfirmSelection = false;
    // Items are measured by the opening once OnBeforeDropDown has filled them: measuring them here
    // too would shape every text twice.
    if (DropDown->GetUseItems())
        return;
    if (DropDown->GetAutoSizeColumns())
        AutoSizeColumnsToCells();
    UpdateRowHeights();
}

void TVezColGrid::AutoSizeColumnsToCells()
{
    AutoSizeColumns(true, AutoSizePaddingPx);
    // The columns are spread over the popup by these widths, as by those AutoSize measures for
    // items: the width each column's Width holds would narrow a column below its texts.
    for (int i = 0; i < std::min(FColumns->Count(), GetColCount()); ++i)
        FColumns->GetItem(i).SetWidth(GetColWidths(i));
}

void TVezColGrid::FillCells()
{
    if (!FVezDropDown)
        return;
    WriteCells(FVezDropDown->GetColumns(), FVezDropDown->GetItems());
    Invalidate();
}

void TVezColGrid::WriteCells(const TDropDownColumns& Columns, const TDropDownItems& Items)
{
    if (GetColCount() != Columns.Count())
        SetColCount(Columns.Count());
    for (int c = 0; c < Columns.Count(); ++c)
        WriteCell(c, 0, Columns.GetItem(c).GetHeader());
    if (GetColCount() > 0)
        GetCellProperties(0, 0).SetCellObject(-1);
    FFilledItems.clear();
    FItemIndexOfPlace.clear();
    FItemPlacesStale = false;
    for (int r = 0; r < Items.Count() && r + 1 < GetRowCount(); ++r) {
        const TDropDownItem& item = Items.GetItem(r);
        for (int c = 0; c < Columns.Count(); ++c)
            WriteCell(c, r + 1, item.Line(c));
        if (GetColCount() > 0)
            GetCellProperties(0, r + 1).SetCellObject(r);
        FFilledItems.push_back(item.Serial());
        FItemIndexOfPlace.push_back(r);
    }
}

void TVezColGrid::WriteCell(int ACol, int ARow, const std::string& Text)
{
    // The whole grid is repainted once the fill ends, so a cell's own repaint would only compute
    // its rectangle: the text goes to the store and the grid hears of it as the setter would tell
    // it. A merged cell (its text lives in the block's base cell), the current cell (its in-place
    // editor) and a hidden last row take the setter's own way.
    const bool ownWay = IsMergedCell(ACol, ARow) || (ACol == GetCol() && ARow == GetRow()) ||
                        (GetHideLastRow() && ARow == GetRowCount() - 1);
    if (ownWay) {
        SetCellText(ACol, ARow, Text);
        return;
    }
    if (GetRawCell(ACol, ARow) == Text)
        return;
    SetRawCell(ACol, ARow, Text);
    if (HasCellProperties(ACol, ARow))
        CellTextChanged(ACol, ARow);
}

int TVezColGrid::RowToItem(int Row)
{
    if (Row < 0 || Row >= GetRowCount() || GetColCount() == 0)
        return Row;
    const TCellProperties* properties = FindCellProperties(0, Row);
    return properties ? ItemAtPlace(properties->GetCellObject()) : 0;
}

int TVezColGrid::ItemAtPlace(int Place)
{
    if (Place < 0 || Place >= static_cast<int>(FFilledItems.size()))
        return -1;
    if (FItemPlacesStale && FVezDropDown) {
        // One pass over the items however many changes came since the last lookup.
        const TDropDownItems& items = FVezDropDown->GetItems();
        std::unordered_map<std::uint64_t, int> indexOfItem;
        indexOfItem.reserve(static_cast<std::size_t>(items.Count()));
        for (int i = 0; i < items.Count(); ++i)
            indexOfItem.emplace(items.GetItem(i).Serial(), i);
        for (std::size_t p = 0; p < FFilledItems.size(); ++p) {
            const auto found = indexOfItem.find(FFilledItems[p]);
            FItemIndexOfPlace[p] = found == indexOfItem.end() ? -1 : found->second;
        }
        FItemPlacesStale = false;
    }
    return FItemIndexOfPlace[static_cast<std::size_t>(Place)];
}

int TVezColGrid::ItemToRow(int Index, int Fallback)
{
    if (Index < 0)
        return Fallback;
    for (int row = GetFixedRows(); row < GetRowCount(); ++row)
        if (RowToItem(row) == Index)
            return row;
    return Fallback;
}

int TVezColGrid::RequiredWidth() const
{
    // The grid's frame takes room beside the cells too.
    int width = GetWidth() - plat::TWinControl::GetClientRect().Width();
    for (int i = 0; i < GetColCount(); ++i)
        width += GetColWidths(i);
    if (GetVisibleRowCount() + GetFixedRows() < GetRowCount())
        width += plat::GetSystemMetrics(plat::SM_CXVSCROLL);
    return width;
}

bool TVezColGrid::InPopupForm() const
{
    return dynamic_cast<const TDropDownForm*>(GetParent()) != nullptr;
}

void TVezColGrid::DataCell(int Column, int Row, std::string& Text, int& ImageIndex)
{
    Text.clear();
    ImageIndex = -1;
    if (!FVezDropDown)
        return;
    if (!FVezDropDown->GetUseItems()) {
        // Rows the application filled are measured by their own cells.
        if (Column < GetColCount() && Row < GetRowCount())
            Text = GetCellText(Column, Row);
        return;
    }
    const TDropDownItems& items = FVezDropDown->GetItems();
    if (Row < 1 || Row > items.Count())
        return;
    const TDropDownItem& item = items.GetItem(Row - 1);
    Text = item.Line(Column);
    if (Column < FColumns->Count() && FColumns->GetItem(Column).GetColumnType() == ctImage)
        ImageIndex = item.GetImageIndex();
}

void TVezColGrid::AutoSizeItemColumn(int Index)
{
    if (Index < 0 || Index >= FColumns->Count() || Index >= GetColCount() || !InPopupForm() ||
        !FColumns->GetItem(Index).GetAutoSize())
        return;
    Canvas().Font().Assign(FColumns->GetItem(Index).Font());
    const int widest = columns::WidestCellPx(Canvas(), FImages, 1, GetRowCount(),
                                             [this, Index](int Row, std::string& Text, int& ImageIndex) {
                                                 DataCell(Index, Row, Text, ImageIndex);
                                             });
    FColumns->GetItem(Index).SetWidth(widest);
    SetColWidths(Index, widest);
}

void TVezColGrid::AutoSizeItemColumns()
{
    for (int i = 0; i < FColumns->Count(); ++i)
        AutoSizeItemColumn(i);
}

void TVezColGrid::UpdateRowHeights()
{
    std::vector<int> wrapped;
    for (int c = 0; c < std::min(FColumns->Count(), GetColCount()); ++c)
        if (FColumns->GetItem(c).GetWordwrap())
            wrapped.push_back(c);
    if (wrapped.empty() || !InPopupForm() || !FVezDropDown)
        return;
    const int firstRow = std::max(1, GetFixedRows());
    const std::vector<int> heights = columns::WrappedRowHeightsPx(
        Canvas(), FImages, wrapped, firstRow, GetRowCount(),
        [this](int Column) {
            Canvas().Font().Assign(FColumns->GetItem(Column).Font());
            return GetColWidths(Column);
        },
        [this](int Column, int Row, std::string& Text, int& ImageIndex) { DataCell(Column, Row, Text, ImageIndex); });
    for (int row = firstRow; row < GetRowCount(); ++row)
        SetRowHeights(row, heights[static_cast<std::size_t>(row - firstRow)]);
}

void TVezColGrid::DoSelect()
{
    if (OnSelect)
        OnSelect(this);
}

// --- keys and mouse ---

void TVezColGrid::Dispatch(plat::TMessage& Message)
{
    switch (Message.Msg) {
    case plat::WM_GETDLGCODE:
        Message.Result = plat::DLGC_WANTARROWS | plat::DLGC_WANTTAB;
        return;
    case plat::WM_KEYDOWN:
        WMKeyDown(Message);
        return;
    case plat::WM_SYSKEYDOWN:
        // Alt+Up and Alt+Down open and close the popup through the drop-down.
        if (const unsigned key = plat::TWMKey(Message).CharCode(); key == plat::VK_UP || key == plat::VK_DOWN) {
            FConfirmSelection = true;
            if (FVezDropDown)
                FVezDropDown->Perform(plat::WM_KEYDOWN, key, 0);
            return;
        }
        break;
    case plat::WM_MOUSEWHEEL: {
        // The grid moves its row for the wheel while it handles the message.
        const plat::TControlRef<> alive(this);
        FMouseWheelSelection = true;
        FConfirmSelection = false;
        TVezEzuzorEvad::Dispatch(Message);
        if (alive)
            FMouseWheelSelection = false;
        return;
    }
    case plat::WM_CHAR:
        // Enter chooses the row (WMKeyDown); as a character it would start the grid's advance.
        if (Message.WParam == U'\r') {
            Message.Result = 1;
            return;
        }
        break;
    default:
        break;
    }
    TVezEzuzorEvad::Dispatch(Message);
}

void TVezColGrid::WMKeyDown(plat::TMessage& Message)
{
    const unsigned key = plat::TWMKey(Message).CharCode();
    // Tab does nothing in the popup: the popup keeps the focus.
    if (key == plat::VK_TAB)
        return;
    FConfirmSelection = true;
    if (key != plat::VK_RETURN) {
        TVezEzuzorEvad::Dispatch(Message);
        return;
    }
    // Enter reaches the grid as no key, so that the grid neither edits nor advances.
    const plat::TControlRef<> alive(this);
    Message.WParam = 0;
    TVezEzuzorEvad::Dispatch(Message);
    if (alive)
        DoSelect();
}

void TVezColGrid::KeyPress(char32_t& Key)
{
    // The cell editor hands its characters to the grid first: Enter ends the editing through the
    // drop-down, which shows the edited row.
    if (Key == U'\r' && FVezDropDown && GetOptions().Contains(plat::goEditing) && GetEditorMode()) {
        Key = 0;
        FVezDropDown->GridCellEditEnter();
        return;
    }
    TVezEzuzorEvad::KeyPress(Key);
}

void TVezColGrid::MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    // A press of another button moves no row, so it confirms none.
    if (Button == plat::mbLeft)
        FConfirmSelection = true;
    TVezEzuzorEvad::MouseDown(Button, Shift, X, Y);
}

void TVezColGrid::MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    const plat::TControlRef<> alive(this);
    TVezEzuzorEvad::MouseUp(Button, Shift, X, Y);
    // Only the left button chooses; a check box only toggles, and a cell's button only clicks.
    if (!alive || Button != plat::mbLeft)
        return;
    int col = -1;
    int row = -1;
    MouseToCell(X, Y, col, row);
    if (col < 0 || row < GetFixedRows() || row >= GetRowCount() || HasCheckBox(col, row))
        return;
    if (HasButton(col, row) && GetButtonRect(col, row).Contains({X, Y}))
        return;
    DoSelect();
}

}  // namespace skelda::grid
