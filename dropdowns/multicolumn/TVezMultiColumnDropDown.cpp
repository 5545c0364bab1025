// The multi-column drop-down: construction, properties, styles and the popup protocol.
#include "dropdowns/multicolumn/TVezMultiColumnDropDown.h"

#include "dropdowns/base/TDropDownForm.h"
#include "dropdowns/columns/MultiColumnStyles.h"
#include "dropdowns/multicolumn/TVezColGrid.h"
#include "platform/graphics/TFont.h"
#include "platform/system/SystemMetrics.h"

#include <algorithm>
#include <cmath>

namespace skelda::dropdowns::multicolumn {

namespace {

constexpr int InitialGridHeightPx = 180;
constexpr int DefaultDropDownHeightPx = 200;

}  // namespace

// The items are handed EntryFollowing(), both item-index fields by reference and a callback that
// repaints this control.
TVezMultiColumnDropDown::TVezMultiColumnDropDown(plat::TComponent* AOwner)
    : TVezCustomDropDown(AOwner),
      FColumns(std::make_unique<TDropDownColumns>(this)),
      FItems(std::make_unique<TDropDownItems>(this)),
      FHeaderFont(std::make_unique<plat::TFont>())
{
    FItems->FollowEntries(EntryFollowing(), FItemIndex, FOldItemIndex, [this] { Invalidate(); });
}

TVezMultiColumnDropDown::~TVezMultiColumnDropDown()
{
    // The grid is freed with the popup after this object's own fields.
    if (TVezColGrid* grid = FVezColGrid.Get()) {
        // Both handlers are set in BeforeDropDown and capture this. The grid outlives this object,
        // so clearing them and its back-pointer keeps the grid from calling into a destroyed
        // drop-down.
        grid->OnSelectCell = nullptr;
        grid->OnSelect = nullptr;
        grid->SetVezDropDown(nullptr);
    }
}

void TVezMultiColumnDropDown::AfterConstruction()
{
    // The base runs first; the assignments below then replace what its construction and style set
    // for header, colour, height and selection.
    TVezCustomDropDown::AfterConstruction();
    // The base's style has set the header font's colour; the header's colours and the lines
    // start from the drop-down's own defaults.
    FHeaderColorTo = 0x808080;
    FHeaderColor = 0xFFFFFF;
    FHeaderHeight = 25;
    SetDropDownColor(0xFFFFFF);
    SetDropDownHeight(DefaultDropDownHeightPx);
    SetAutoSelect(true);
    // This class's override also applies the multi-column line colours for the style.
    SetSelectionColorStyle(scOffice2007);
    FSelectionTextColor = 0;
}

void TVezMultiColumnDropDown::Assign(const plat::TPersistent& Source)
{
    // A source of another class stops after the base's settings.
    TVezCustomDropDown::Assign(Source);
    const auto* other = dynamic_cast<const TVezMultiColumnDropDown*>(&Source);
    if (!other)
        return;
    FCaseSensitive = other->FCaseSensitive;
    FDropDownAutoWidth = other->FDropDownAutoWidth;
    FDropDownRowHeight = other->FDropDownRowHeight;
    FLineColor = other->FLineColor;
    FFixedLineColor = other->FFixedLineColor;
    FColumnSizing = other->FColumnSizing;
    FColumnSizeWithDropDown = other->FColumnSizeWithDropDown;
    FColumns->Assign(*other->FColumns);
    FHeaderColor = other->FHeaderColor;
    FHeaderColorTo = other->FHeaderColorTo;
    FHeaderHeight = other->FHeaderHeight;
    FHeaderFont->Assign(*other->FHeaderFont);
    FLookupColumn = other->FLookupColumn;
    FSelectionTextColor = other->FSelectionTextColor;
    FItems->Assign(*other->FItems);
    // The field is set directly rather than through SetItemIndex, so the edit's text is left as it
    // is.
    FItemIndex = other->FItemIndex;
}

void TVezMultiColumnDropDown::Loaded()
{
    TVezCustomDropDown::Loaded();
    // Once streaming has finished, the completion's lookup lines are taken from the loaded items.
    FKeys.TakeLines();
}

void TVezMultiColumnDropDown::EndUpdate()
{
    FKeys.TakeLines();
}

// --- properties ---

void TVezMultiColumnDropDown::SetColumns(const TDropDownColumns& Value)
{
    FColumns->Assign(Value);
}

void TVezMultiColumnDropDown::SetItems(const TDropDownItems& Value)
{
    FItems->Assign(Value);
}

void TVezMultiColumnDropDown::SetHeaderFont(const plat::TFont& Value)
{
    FHeaderFont->Assign(Value);
}

void TVezMultiColumnDropDown::SetItemIndex(int Value)
{
    // With three items, SetItemIndex(3) returns here and leaves the item and the text untouched.
    if (Value >= FItems->Count())
        return;
    // Any negative value becomes -1, e.g. -5 gives -1; the text then ends up empty.
    FItemIndex = std::max(-1, Value);
    std::string text;
    if (FItemIndex >= 0 && FLookupColumn >= 0)
        text = FItems->GetItem(FItemIndex).Line(FLookupColumn);
    SetText(text);
}

// A linear search with exact, case-sensitive comparison; for duplicate lines the lowest index
// wins.
int TVezMultiColumnDropDown::GetItemIndex(const std::string& Value) const
{
    if (FLookupColumn < 0)
        return -1;
    for (int i = 0; i < FItems->Count(); ++i)
        if (FItems->GetItem(i).Line(FLookupColumn) == Value)
            return i;
    return -1;
}

void TVezMultiColumnDropDown::SelectFirst()
{
    // The shared keys object works out the target item; it is the same object that handles the
    // edit's keys.
    FKeys.Step(columns::TItemStep::First);
}

void TVezMultiColumnDropDown::SelectLast()
{
    FKeys.Step(columns::TItemStep::Last);
}

void TVezMultiColumnDropDown::SelectNext()
{
    FKeys.Step(columns::TItemStep::Next);
}

void TVezMultiColumnDropDown::SelectPrevious()
{
    FKeys.Step(columns::TItemStep::Previous);
}

void TVezMultiColumnDropDown::SelectNextPage()
{
    FKeys.Step(columns::TItemStep::NextPage);
}

void TVezMultiColumnDropDown::SelectPreviousPage()
{
    FKeys.Step(columns::TItemStep::PreviousPage);
}

// --- styles ---

void TVezMultiColumnDropDown::SetSelectionColorStyle(TSelectionColorStyle Value)
{
    // The style's line colours are applied to this drop-down before the base applies its selection
    // colours.
    columns::ApplyMultiColumnLines(*this, Value);
    TVezCustomDropDown::SetSelectionColorStyle(Value);
}

void TVezMultiColumnDropDown::SetComponentStyle(foundation::TZORStyle AStyle)
{
    TVezCustomDropDown::SetComponentStyle(AStyle);
    // A style with no multi-column entry leaves the header and line colours as they were.
    const columns::TMultiColumnStyleColors* style = columns::FindMultiColumnStyle(AStyle);
    if (style)
        columns::ApplyMultiColumnStyle(*this, *style);
}

// --- the popup ---

void TVezMultiColumnDropDown::CreateDropDownForm()
{
    TVezCustomDropDown::CreateDropDownForm();
    TDropDownForm* form = GetDropDownForm();
    // The grid is made once per drop-down; without a form there is nowhere to put it.
    if (!form || FVezColGrid)
        return;
    auto* grid = new TVezColGrid(this);
    // The alive checks in this file rely on TControlRef becoming empty once its control is
    // destroyed, so Get() may return nullptr later.
    FVezColGrid = plat::TControlRef<TVezColGrid>(grid);
    grid->SetParent(form);
    grid->SetVezDropDown(this);
    // Keeps the grid's current width; the height is only a start until the popup lays it out.
    grid->SetBounds(0, 0, grid->GetWidth(), InitialGridHeightPx);
    grid->SetColor(GetDropDownColor());
    grid->SetDoubleBuffered(true);
}

void TVezMultiColumnDropDown::LayoutDropDownControl()
{
    // The grid must be the popup's control before the base lays that control out; it may be
    // nullptr.
    SetControl(FVezColGrid.Get());
    TVezCustomDropDown::LayoutDropDownControl();
}

void TVezMultiColumnDropDown::BeforeDropDown()
{
    // The base may run handlers that destroy this drop-down, so every later step first checks that
    // it still exists.
    const plat::TControlRef<> alive(this);
    TVezCustomDropDown::BeforeDropDown();
    if (!alive)
        return;
    if (TDropDownForm* form = GetDropDownForm())
        form->SetCancelOnDeActivate(false);
    // While set, GridSelectCell ignores the row moves that SetRow below triggers.
    FShowing = true;
    // Items may have shrunk since the item was chosen: the popup then opens with none.
    if (FItemIndex >= FItems->Count())
        FItemIndex = -1;
    if (TVezColGrid* grid = FVezColGrid.Get()) {
        grid->UpdateFromDropDown(this);
        plat::TGridOptions options = grid->GetOptions();
        options.Include(plat::goThumbTracking);
        grid->SetOptions(options);
        grid->SetColor(GetDropDownColor());
        // Re-attached at each opening; the destructor clears them.
        grid->OnSelectCell = [this](plat::TObject*, int, int ARow, bool&) { GridSelectCell(ARow); };
        grid->OnSelect = [this](plat::TObject*) { GridSelect(); };
        // Row 0 is the header, so item i is row i + 1; with no item (-1) row 1, the first item,
        // becomes current.
        const int row = std::max(FItemIndex + 1, 1);
        // With no items the row count is 1 and row 1 does not exist, so the row is left alone.
        if (row >= grid->GetFixedRows() && row < grid->GetRowCount())
            grid->SetRow(row);
    }
    // A snapshot for a cancelled popup to restore; the popup search starts empty.
    FOldItemIndex = FItemIndex;
    FTextAtDropDown = GetText();
    FKeys.Search().clear();
}

void TVezMultiColumnDropDown::DoShowDropDown()
{
    const plat::TControlRef<> alive(this);
    TVezCustomDropDown::DoShowDropDown();
    if (!alive)
        return;
    TVezColGrid* grid = FVezColGrid.Get();
    if (GetDroppedDown() && grid) {
        // Sized here because the spread uses the shown form's width.
        SizeColumnsToDropDown();
        const int row = std::max(FItemIndex + 1, 1);
        // A row count above 1 means at least one item row exists.
        if (grid->GetRowCount() > 1 && row < grid->GetRowCount())
            grid->SetRow(row);
        // A current row out of view becomes the last row in view.
        const plat::TRect cell = grid->CellRect(grid->GetFixedCols(), grid->GetRow());
        if (cell.Left <= 0 && cell.Top <= 0 && grid->GetRow() >= grid->GetFixedRows())
            grid->SetTopRow(std::max(grid->GetRow() - grid->GetVisibleRowCount() + 1, grid->GetFixedRows()));
        // The focus moves to the grid so its keys and wheel reach the list.
        if (grid->CanFocus())
            grid->SetFocus();
    }
    // Also when the opening was refused: the list's moves are the user's again.
    FShowing = false;
}

void TVezMultiColumnDropDown::UpdateDropDownSize()
{
    TVezCustomDropDown::UpdateDropDownSize();
    TDropDownForm* form = GetDropDownForm();
    TVezColGrid* grid = FVezColGrid.Get();
    if (!FDropDownAutoWidth || !form || !grid)
        return;
    const int width = grid->RequiredWidth();
    // The client alignment is lifted so the width can be set, then restored.
    grid->SetAlign(plat::alNone);
    grid->SetWidth(width);
    // The border is counted on both sides: a 300-pixel grid with a 1-pixel border gives a
    // 302-pixel form.
    form->SetWidth(width + 2 * GetDropDownBorderWidth());
    grid->SetAlign(plat::alClient);
}

void TVezMultiColumnDropDown::DropDownSizing()
{
    TVezCustomDropDown::DropDownSizing();
    SizeColumnsToDropDown();
}

void TVezMultiColumnDropDown::SizeColumnsToDropDown()
{
    TVezColGrid* grid = FVezColGrid.Get();
    TDropDownForm* form = GetDropDownForm();
    if (!FColumnSizeWithDropDown || !grid || !form)
        return;
    // Only a vertical bar, since the columns are made to fill the width.
    grid->SetScrollBars(plat::ssVertical);
    // The list's copy of the columns: it holds the widths AutoSize measured at this opening.
    const TDropDownColumns& weights = grid->GetColumns();
    // Never more columns than the grid has; with none there is nothing to size.
    const int columns = std::min(weights.Count(), grid->GetColCount());
    if (columns == 0)
        return;
    // Starting at 1 keeps the divisor non-zero when every width is 0.
    int total = 1;
    for (int i = 0; i < weights.Count(); ++i)
        total += weights.GetItem(i).GetWidth();
    int available = form->GetWidth();
    // When not every item row is in view, the vertical scroll bar takes its width off the space.
    if (grid->GetVisibleRowCount() < grid->GetRowCount() - grid->GetFixedRows())
        available -= plat::GetSystemMetrics(plat::SM_CXVSCROLL);
    // E.g. widths 100 and 50 give a total of 151; with 302 pixels available the factor is 2, so
    // the columns become 200 and 100.
    const double factor = static_cast<double>(available) / total;
    // The rounding error is carried along, so that the columns fill the width to the pixel.
    double error = 0;
    for (int i = 0; i < columns; ++i) {
        const double exact = weights.GetItem(i).GetWidth() * factor;
        const double rounded = std::nearbyint(exact);
        error += exact - rounded;
        int width = static_cast<int>(rounded);
        // Once the carried surplus exceeds a pixel, this column gets one pixel more and the
        // surplus drops by one.
        if (error > 1) {
            ++width;
            error -= 1;
        }
        grid->SetColWidths(i, width);
    }
}

bool TVezMultiColumnDropDown::GridRowIsItem() const
{
    const TVezColGrid* grid = FVezColGrid.Get();
    // There must be exactly one fixed row, the header, and row r from 1 to the item count shows
    // item r - 1.
    return grid && grid->GetFixedRows() == 1 && grid->GetRow() >= 1 && grid->GetRow() <= FItems->Count();
}

void TVezMultiColumnDropDown::GridSelectCell(int ARow)
{
    const TVezColGrid* grid = FVezColGrid.Get();
    // Rows highlighted by the wheel or moved while the popup is being prepared do not change the
    // item.
    if (!grid || grid->GetMouseWheelSelection() || FShowing)
        return;
    // The edit shows the highlighted item at once.
    if (ARow >= 1 && ARow <= FItems->Count())
        SetItemIndex(ARow - 1);
}

void TVezMultiColumnDropDown::GridSelect()
{
    TVezColGrid* grid = FVezColGrid.Get();
    if (!grid || !GridRowIsItem())
        return;
    const plat::TControlRef<> alive(this);
    // Only a row confirmed by a key or a click becomes the item; a row only highlighted by the
    // wheel does not.
    if (grid->GetConfirmSelection())
        SetItemIndex(grid->GetRow() - 1);
    if (!alive)
        return;
    // Hidden as accepted, and OnSelect fires only once the popup is gone and only if this
    // drop-down still exists.
    DoHideDropDown(false);
    if (alive && OnSelect)
        OnSelect(this);
}

void TVezMultiColumnDropDown::DoHideDropDown(bool Cancelled)
{
    const TDropDownForm* form = GetDropDownForm();
    // A popup that is not showing has nothing to restore or take over; only the base's hiding
    // runs.
    if (!form || !form->GetVisible()) {
        TVezCustomDropDown::DoHideDropDown(Cancelled);
        return;
    }
    const plat::TControlRef<> alive(this);
    if (Cancelled) {
        // The item and the text of the opening, also a typed text that names no item.
        FItemIndex = FOldItemIndex < FItems->Count() ? FOldItemIndex : -1;
        SetText(FTextAtDropDown);
    } else if (const TVezColGrid* grid = FVezColGrid.Get(); grid && grid->GetConfirmSelection() && GridRowIsItem()) {
        SetItemIndex(grid->GetRow() - 1);
    }
    if (!alive)
        return;
    // The item now held becomes what the next cancelled popup restores.
    FOldItemIndex = FItemIndex;
    TVezCustomDropDown::DoHideDropDown(Cancelled);
}

}  // namespace skelda::dropdowns::multicolumn
