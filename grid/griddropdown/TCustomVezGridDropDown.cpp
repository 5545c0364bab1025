// The grid drop-down: construction, properties, styles and the popup protocol.
#include "grid/griddropdown/TCustomVezGridDropDown.h"

#include "dropdowns/base/TDropDownForm.h"
#include "grid/griddropdown/ColumnSpreading.h"
#include "grid/griddropdown/TVezColGrid.h"
#include "dropdowns/columns/MultiColumnStyles.h"
#include "grid/settings/TBands.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TNavigation.h"
#include "grid/settings/TSearchFooter.h"
#include "grid/settings/TSortSettings.h"
#include "platform/core/Utf8.h"
#include "platform/graphics/TFont.h"
#include "platform/graphics/TImageList.h"
#include "platform/system/SystemMetrics.h"

#include <algorithm>
#include <vector>

namespace skelda::grid {

using namespace dropdowns;

namespace {

constexpr int InitialGridHeightPx = 180;
constexpr int DefaultDropDownHeightPx = 200;
constexpr int DesignTimeColumns = 3;

bool IsOffice2010(foundation::TZORStyle Style)
{
    return Style == foundation::tsOffice2010Blue || Style == foundation::tsOffice2010Silver ||
           Style == foundation::tsOffice2010Black;
}

}  // namespace

TCustomVezGridDropDown::TCustomVezGridDropDown(plat::TComponent* AOwner)
    : TVezCustomDropDown(AOwner),
      FColumns(std::make_unique<TDropDownColumns>(this)),
      FHeaderFont(std::make_unique<plat::TFont>()),
      FBands(std::make_unique<TBands>()),
      FNavigation(std::make_unique<TNavigation>()),
      FMouseActions(std::make_unique<TMouseActions>())
{
    const bool ownerLoading = AOwner && AOwner->ComponentState().Contains(plat::csLoading);
    FDesignTime = ComponentState().Contains(plat::csDesigning) && !ownerLoading;
    // Outside a stored form the captions are not read from anywhere: they start with their texts.
    FSearchFooter = std::make_unique<TSearchFooter>(true);
    FNavigation->SetHomeEndKey(heFirstLastRow);
}

TCustomVezGridDropDown::~TCustomVezGridDropDown()
{
    // The grid's events reach this object's handlers and fields: the grid goes first.
    delete FVezColGrid.Get();
}

void TCustomVezGridDropDown::AfterConstruction()
{
    // Items come from the overridable CreateItems, which needs the whole object.
    FItems = CreateItems(this);
    // With UseItems the chosen item, and the one a cancel puts back, stay on their entries as the
    // application deletes or inserts items; without it they are rows of the grid. The popup's
    // rows, filled at the opening, name their items until the next one: a choice made after an
    // item went must still choose the item its row shows.
    FItems->FollowEntries(
        EntryFollowing(), FItemIndex, FOldItemIndex, [this] { Invalidate(); }, [this] { return FUseItems; },
        [this] {
            if (TVezColGrid* grid = FVezColGrid.Get())
                grid->ItemsChanged();
        });
    TVezCustomDropDown::AfterConstruction();
    // The base's style has set the header font's colour; the header's colours start from the
    // drop-down's own defaults.
    FHeaderColorTo = 0x808080;
    FHeaderColor = 0xFFFFFF;
    FHeaderHeight = 25;
    SetDropDownColor(0xFFFFFF);
    SetDropDownHeight(DefaultDropDownHeightPx);
    SetAutoSelect(true);
    SetSelectionColorStyle(scOffice2007);
    FSelectionTextColor = 0;
    if (FDesignTime) {
        FColumns->Clear();
        for (int i = 0; i < DesignTimeColumns; ++i)
            FColumns->Add();
    }
}

std::unique_ptr<TDropDownItems> TCustomVezGridDropDown::CreateItems(plat::TPersistent* AOwner)
{
    return std::make_unique<TDropDownItems>(AOwner);
}

void TCustomVezGridDropDown::Loaded()
{
    TVezCustomDropDown::Loaded();
    EndUpdate();
    if (TVezColGrid* grid = FVezColGrid.Get())
        grid->FillCells();
}

void TCustomVezGridDropDown::Notification(plat::TComponent* AComponent, plat::TOperation Operation)
{
    TVezCustomDropDown::Notification(AComponent, Operation);
    if (Operation != plat::opRemove || !AComponent || AComponent != FGridImages)
        return;
    FGridImages = nullptr;
    if (TVezColGrid* grid = FVezColGrid.Get())
        grid->SetGridImages(nullptr);
}

void TCustomVezGridDropDown::EndUpdate()
{
    FKeys.TakeLines();
}

// --- properties ---

void TCustomVezGridDropDown::SetBands(const TBands& Value)
{
    FBands->Assign(Value);
}

void TCustomVezGridDropDown::SetColumns(const TDropDownColumns& Value)
{
    FColumns->Assign(Value);
}

void TCustomVezGridDropDown::SetItems(const TDropDownItems& Value)
{
    FItems->Assign(Value);
}

void TCustomVezGridDropDown::SetHeaderFont(const plat::TFont& Value)
{
    FHeaderFont->Assign(Value);
}

void TCustomVezGridDropDown::SetMouseActions(const TMouseActions& Value)
{
    FMouseActions->Assign(Value);
}

void TCustomVezGridDropDown::SetNavigation(const TNavigation& Value)
{
    FNavigation->Assign(Value);
}

void TCustomVezGridDropDown::SetSearchFooter(const TSearchFooter& Value)
{
    FSearchFooter->Assign(Value);
}

void TCustomVezGridDropDown::SetGridImages(plat::TImageList* Value)
{
    FGridImages = Value;
    if (Value)
        Value->FreeNotification(this);
    if (TVezColGrid* grid = FVezColGrid.Get())
        grid->SetGridImages(Value);
}

void TCustomVezGridDropDown::SetStyle(TDropDownStyle Value)
{
    FStyle = Value;
    SetEditorEnabled(Value == dsDropDown);
}

std::string TCustomVezGridDropDown::LookupCell(int Row) const
{
    TVezColGrid* grid = FVezColGrid.Get();
    if (!grid || Row < 0 || Row >= grid->GetRowCount() || FLookupColumn < 0 || FLookupColumn >= grid->GetColCount())
        return {};
    return grid->GetCellText(FLookupColumn, Row);
}

void TCustomVezGridDropDown::SetItemIndex(int Value)
{
    if (FUseItems) {
        if (Value >= FItems->Count())
            return;
        FItemIndex = std::max(-1, Value);
        std::string text;
        if (FItemIndex >= 0 && FLookupColumn >= 0)
            text = FItems->GetItem(FItemIndex).Line(FLookupColumn);
        SetText(text);
        return;
    }
    TVezColGrid* grid = FVezColGrid.Get();
    if (!grid) {
        FItemIndex = Value;
        return;
    }
    if (Value == FItemIndex || Value >= grid->GetRowCount())
        return;
    FItemIndex = Value;
    SetText(Value < 0 ? std::string() : LookupCell(Value + grid->GetFixedRows()));
}

// --- item stepping ---

int TCustomVezGridDropDown::StepCount() const
{
    if (FUseItems)
        return FItems->Count();
    const TVezColGrid* grid = FVezColGrid.Get();
    return grid ? grid->GetRowCount() - grid->GetFixedRows() : 0;
}

void TCustomVezGridDropDown::SelectFirst()
{
    FKeys.Step(columns::TItemStep::First);
}

void TCustomVezGridDropDown::SelectLast()
{
    FKeys.Step(columns::TItemStep::Last);
}

void TCustomVezGridDropDown::SelectNext()
{
    FKeys.Step(columns::TItemStep::Next);
}

void TCustomVezGridDropDown::SelectPrevious()
{
    FKeys.Step(columns::TItemStep::Previous);
}

void TCustomVezGridDropDown::SelectNextPage()
{
    FKeys.Step(columns::TItemStep::NextPage);
}

void TCustomVezGridDropDown::SelectPreviousPage()
{
    FKeys.Step(columns::TItemStep::PreviousPage);
}

// --- styles ---

void TCustomVezGridDropDown::SetSelectionColorStyle(TSelectionColorStyle Value)
{
    columns::ApplyMultiColumnLines(*this, Value);
    TVezCustomDropDown::SetSelectionColorStyle(Value);
}

void TCustomVezGridDropDown::SetComponentStyle(foundation::TZORStyle AStyle)
{
    TVezCustomDropDown::SetComponentStyle(AStyle);
    if (IsOffice2010(AStyle))
        return;
    const columns::TMultiColumnStyleColors* style = columns::FindMultiColumnStyle(AStyle);
    if (style)
        columns::ApplyMultiColumnStyle(*this, *style);
}

// --- the popup ---

void TCustomVezGridDropDown::CreateDropDownForm()
{
    TVezCustomDropDown::CreateDropDownForm();
    TDropDownForm* form = GetDropDownForm();
    if (!form)
        return;
    if (!FVezColGrid) {
        auto* grid = new TVezColGrid(this);
        FVezColGrid = plat::TControlRef<TVezColGrid>(grid);
        grid->SetParent(form);
        grid->SetVezDropDown(this);
    }
    TVezColGrid& grid = *FVezColGrid.Get();
    grid.SetBounds(0, 0, grid.GetWidth(), InitialGridHeightPx);
    grid.SetColor(GetDropDownColor());
    grid.SetDoubleBuffered(true);
    grid.Navigation().SetHomeEndKey(heFirstLastRow);
}

void TCustomVezGridDropDown::LayoutDropDownControl()
{
    SetControl(FVezColGrid.Get());
    TVezCustomDropDown::LayoutDropDownControl();
}

void TCustomVezGridDropDown::BeforeDropDown()
{
    const plat::TControlRef<> alive(this);
    if (TDropDownForm* form = GetDropDownForm())
        form->SetCancelOnDeActivate(false);
    FShowing = true;
    FTextAtDropDown = GetText();
    if (TVezColGrid* grid = FVezColGrid.Get()) {
        grid->UpdateFromDropDown(this);
        grid->SetColor(GetDropDownColor());
        TSortSettings& sorting = grid->SortSettings();
        sorting.SetShow(FSorting != gsNone);
        sorting.SetIndexShow(FSorting == gsMultiColumn);
        FBalloonInit = false;
        ConnectGridEvents(*grid);
        grid->SetSearchFooter(*FSearchFooter);
        grid->SetMouseActions(*FMouseActions);
        grid->SetNavigation(*FNavigation);
        grid->SetBands(*FBands);
        plat::TGridOptions options = grid->GetOptions();
        options.Include(plat::goThumbTracking);
        if (FRowSelect)
            options.Include(plat::goRowSelect);
        else
            options.Exclude(plat::goRowSelect);
        if (FGridEditable)
            options.Include(plat::goEditing);
        else
            options.Exclude(plat::goEditing);
        grid->SetOptions(options);
        grid->SetGridImages(FGridImages);
        grid->SetComponentStyle(GetComponentStyle());
        const plat::TControlRef<TVezColGrid> gridAlive(grid);
        if (FUseItems) {
            TVezCustomDropDown::BeforeDropDown();
            if (!alive || !gridAlive) {
                if (alive)
                    FShowing = false;
                return;
            }
            // Cells are written afresh (the rows a narrowing hid came back with UpdateFromDropDown),
            // and the narrowing is made again on the new cells below.
            grid->SetRowCount(FItems->Count() + 1);
            grid->SetFixedRows(1);
            grid->FillCells();
            // The items OnBeforeDropDown filled size the columns and rows of this opening.
            if (FAutoSizeColumns)
                grid->AutoSizeItemColumns();
            grid->UpdateRowHeights();
        }
        if (grid->SortSettings().GetColumn() >= 0 && grid->SortSettings().GetShow())
            grid->QSort();
        // The current row is found after sorting, so that it shows the chosen item.
        if (FUseItems) {
            const std::string narrowing = SearchText();
            if (FLookupMethod == lmNarrowDown && !narrowing.empty()) {
                NarrowGrid(narrowing);
                if (grid->GetRowCount() > grid->GetFixedRows())
                    grid->SetRow(grid->GetFixedRows());
            } else {
                // Without a row for the item the first data row is highlighted.
                const int row = grid->ItemToRow(FItemIndex, -1);
                if (row >= grid->GetFixedRows() && row < grid->GetRowCount())
                    grid->SetRow(row);
                else if (grid->GetRowCount() > grid->GetFixedRows())
                    grid->SetRow(grid->GetFixedRows());
            }
        } else {
            std::string text;
            int row = -1;
            if (FindLookupMatch(plat::Utf8ToCodePoints(GetText()), text, row))
                grid->SetRow(row);
            else if (grid->GetRowCount() > grid->GetFixedRows())
                grid->SetRow(grid->GetFixedRows());
        }
    }
    FOldItemIndex = FItemIndex;
    if (!FUseItems) {
        TVezCustomDropDown::BeforeDropDown();
        if (!alive)
            return;
    }
    FShowing = false;
}

void TCustomVezGridDropDown::DoShowDropDown()
{
    const plat::TControlRef<> alive(this);
    TVezCustomDropDown::DoShowDropDown();
    if (!alive)
        return;
    FShowing = false;
    TVezColGrid* grid = FVezColGrid.Get();
    if (!grid)
        return;
    if (!FUseItems)
        while (FColumns->Count() < grid->GetColCount())
            FColumns->Add();
    if (!GetDroppedDown())
        return;
    SizeColumnsToDropDown();
    const int row = grid->GetRow();
    if (grid->GetVisibleRowCount() + grid->GetFixedRows() < grid->GetRowCount()) {
        if (grid->GetTopRow() + grid->GetVisibleRowCount() <= row)
            grid->SetTopRow(std::max(grid->GetFixedRows(), row - grid->GetVisibleRowCount() + 1));
        if (row < grid->GetTopRow())
            grid->SetTopRow(row);
    }
    FSelRow = grid->GetRow();
    grid->SetTabStop(true);
    if (grid->CanFocus())
        grid->SetFocus();
}

void TCustomVezGridDropDown::UpdateDropDownSize()
{
    TVezCustomDropDown::UpdateDropDownSize();
    TDropDownForm* form = GetDropDownForm();
    TVezColGrid* grid = FVezColGrid.Get();
    if (!FDropDownAutoWidth || !form || !grid)
        return;
    const int width = grid->RequiredWidth();
    grid->SetAlign(plat::alNone);
    grid->SetWidth(width);
    form->SetWidth(width + 2 * GetDropDownBorderWidth());
    grid->SetAlign(plat::alClient);
}

void TCustomVezGridDropDown::DropDownSizing()
{
    TVezCustomDropDown::DropDownSizing();
    SizeColumnsToDropDown();
}

void TCustomVezGridDropDown::SizeColumnsToDropDown()
{
    TVezColGrid* grid = FVezColGrid.Get();
    if (!FColumnSizeWithDropDown || !grid || !GetDropDownForm())
        return;
    grid->SetScrollBars(plat::ssVertical);
    // The grid's copy of the columns holds the widths AutoSize measured at this opening.
    const TDropDownColumns& columns = grid->GetColumns();
    std::vector<int> weights;
    for (int i = 0; i < columns.Count(); ++i)
        weights.push_back(columns.GetItem(i).GetWidth());
    // The cells' room: the grid's width less its frame and scroll bar.
    int roomPx = grid->plat::TWinControl::GetClientRect().Width();
    if (grid->GetVisibleRowCount() < grid->GetRowCount() - grid->GetFixedRows())
        roomPx -= plat::GetSystemMetrics(plat::SM_CXVSCROLL);
    const std::vector<int> widths = SpreadColumnWidths(weights, roomPx);
    for (int i = 0; i < std::min(columns.Count(), grid->GetColCount()); ++i)
        grid->SetColWidths(i, widths[static_cast<std::size_t>(i)]);
}

void TCustomVezGridDropDown::GridSelectCell(int ARow)
{
    TVezColGrid* grid = FVezColGrid.Get();
    FSelRow = ARow;
    if (!grid || grid->GetMouseWheelSelection() || FShowing)
        return;
    if (ARow < grid->GetFixedRows() || ARow >= grid->GetRowCount())
        return;
    if (FUseItems) {
        ChooseItemOfRow(*grid, ARow, false);
        return;
    }
    SetText(LookupCell(ARow));
    FItemIndex = ARow - grid->GetFixedRows();
}

void TCustomVezGridDropDown::ChooseItemOfRow(TVezColGrid& Grid, int ARow, bool Confirmed)
{
    // The row of an item deleted while the popup is open chooses nothing: the choice stays, and
    // a row confirmed there leaves the edit showing it, whatever the search wrote.
    const int item = Grid.RowToItem(ARow);
    if (item >= 0)
        SetItemIndex(item);
    else if (Confirmed && FItemIndex >= 0)
        SetItemIndex(FItemIndex);
}

void TCustomVezGridDropDown::GridSelect()
{
    TVezColGrid* grid = FVezColGrid.Get();
    if (!grid)
        return;
    const plat::TControlRef<> alive(this);
    const int row = grid->GetRow();
    if (grid->GetConfirmSelection() && row >= grid->GetFixedRows() && row < grid->GetRowCount()) {
        if (FUseItems)
            ChooseItemOfRow(*grid, row, true);
        else
            SetItemIndex(row - grid->GetFixedRows());
    }
    if (!alive)
        return;
    DoHideDropDown(false);
    if (alive && OnSelect)
        OnSelect(this);
}

void TCustomVezGridDropDown::DoHideDropDown(bool Cancelled)
{
    const TDropDownForm* form = GetDropDownForm();
    if (!form || !form->GetVisible()) {
        TVezCustomDropDown::DoHideDropDown(Cancelled);
        return;
    }
    const plat::TControlRef<> alive(this);
    TVezColGrid* grid = FVezColGrid.Get();
    if (Cancelled) {
        // The item and the text of the opening, also a typed text that names no item.
        FItemIndex = FOldItemIndex;
        SetText(FTextAtDropDown);
    } else if (grid && grid->GetConfirmSelection() && FSelRow >= grid->GetFixedRows() &&
               FSelRow < grid->GetRowCount()) {
        if (FUseItems)
            ChooseItemOfRow(*grid, FSelRow, true);
        else
            SetItemIndex(FSelRow - grid->GetFixedRows());
        if (!alive)
            return;
        FOldItemIndex = FItemIndex;
    }
    // A search typed into the popup ends with it: the next opening shows every row.
    if (alive)
        FKeys.Search().clear();
    if (alive)
        TVezCustomDropDown::DoHideDropDown(Cancelled);
}

// --- sorting by a header click ---

void TCustomVezGridDropDown::SortStarting()
{
    FTempItemIndex = FItemIndex;
}

void TCustomVezGridDropDown::SortDone()
{
    TVezColGrid* grid = FVezColGrid.Get();
    if (!grid || !FUseItems)
        return;
    // Only a data row that shows the item becomes current: while the grid is narrowed the item
    // may have none.
    const int row = grid->ItemToRow(FTempItemIndex, -1);
    if (row >= grid->GetFixedRows())
        grid->SetRow(row);
    else
        SetItemIndex(FTempItemIndex);
}

void TCustomVezGridDropDown::DoEnter()
{
    TVezCustomDropDown::DoEnter();
    if (TVezColGrid* grid = FVezColGrid.Get())
        grid->RemoveAllFilters();
    FKeys.Search().clear();
}

}  // namespace skelda::grid
