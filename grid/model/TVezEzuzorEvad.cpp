// The string grid's copying (Assign, AssignCells), the child controls it forgets when they are
// freed, its listeners and notifiers, and its version. Making and freeing the grid and its parts
// is TVezEzuzorEvadConstruction.cpp's.

#include "grid/model/TVezEzuzorEvad.h"

#include "foundation/TPictureContainer.h"
#include "foundation/TVezHintInfo.h"
#include "grid/controls/TArrowWindow.h"
#include "grid/controls/TDropCheckList.h"
#include "grid/controls/TDropList.h"
#include "grid/controls/TFooterPanel.h"
#include "grid/controls/TGridFocusWindow.h"
#include "grid/controls/THTMLHintWindow.h"
#include "grid/controls/THeaderDragButton.h"
#include "grid/controls/TScrollControl.h"
#include "grid/controls/TSearchPanel.h"
#include "grid/editing/celleditors/TGridButton.h"
#include "grid/editing/celleditors/TGridCheckBox.h"
#include "grid/editing/celleditors/TGridCombo.h"
#include "grid/editing/celleditors/TGridDatePicker.h"
#include "grid/editing/celleditors/TGridDateTimePicker.h"
#include "grid/editing/celleditors/TGridEditBtn.h"
#include "grid/editing/celleditors/TGridSpin.h"
#include "grid/editing/celleditors/TGridUnitEditBtn.h"
#include "grid/editing/formcontrols/TControlCombo.h"
#include "grid/editing/formcontrols/TControlEdit.h"
#include "grid/editing/mouse/TGridTransCombo.h"
#include "grid/editing/mouse/TGridTransEdit.h"
#include "grid/editing/richtext/ZIzoZudiZiru.h"
#include "grid/editing/validation/TVezEzuzorEvadCheck.h"
#include "grid/model/THeaderTexts.h"
#include "grid/model/TGridChangeNotifier.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/painting/TGridLookSettings.h"
#include "grid/settings/TBands.h"
#include "grid/settings/TCellNode.h"
#include "grid/settings/TColumnSize.h"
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
#include "grid/settings/TSortSettings.h"
#include "grid/settings/TSyncGrid.h"
#include "grid/support/CellGraphicCopy.h"
#include "grid/support/TCellGraphic.h"
#include "platform/controls/forms/TPopupMenu.h"
#include "platform/controls/standard/TScrollBar.h"
#include "platform/core/TStringList.h"
#include "platform/graphics/TImageList.h"
#include "platform/grids/TGridCellStore.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace skelda::grid {

namespace {

constexpr std::uint32_t VersionNr = 0x06000404;

template <typename T>
void Forget(T*& Slot, const plat::TComponent* Gone)
{
    if (Slot == Gone)
        Slot = nullptr;
}

}  // namespace

// ---- Child controls freed by others -----------------------------------------------------------

void TVezEzuzorEvad::ForgetChildControl(const plat::TComponent* Gone)
{
    Forget(FState->FooterPanel, Gone);
    Forget(FState->SearchPanel, Gone);
    Forget(FState->ScrollHintWindow, Gone);
    for (TScrollControl*& Bar : FState->ScrollControls)
        Forget(Bar, Gone);
    Forget(FState->DropList, Gone);
    Forget(FState->DropCheckList, Gone);
    Forget(FState->FocusWindow, Gone);
    for (TArrowWindow*& Arrow : FState->Arrows)
        Forget(Arrow, Gone);
    Forget(FState->GridCombo, Gone);
    Forget(FState->EditTrans, Gone);
    Forget(FState->ComboTrans, Gone);
    Forget(FState->GridCheck, Gone);
    Forget(FState->EditBtn, Gone);
    Forget(FState->UnitEditBtn, Gone);
    Forget(FState->GridButton, Gone);
    Forget(FState->SpinEdit, Gone);
    Forget(FState->DatePicker, Gone);
    Forget(FState->DateAndTimePicker, Gone);
    Forget(FState->InplaceRichEdit, Gone);
    Forget(FState->RichEdit, Gone);
    Forget(FState->MoveButton, Gone);
    Forget(FState->ControlEdit, Gone);
    Forget(FState->ControlCombo, Gone);
    Forget(FState->ScrollBar, Gone);
    Forget(FState->PaintScrollBar, Gone);
}

// ---- Copying ----------------------------------------------------------------------------------

void TVezEzuzorEvad::Assign(const plat::TPersistent& Source)
{
    const auto* Src = dynamic_cast<const TVezEzuzorEvad*>(&Source);
    if (!Src || Src == this)
        return;
    Font().Assign(Src->Font());
    SetActiveCellColor(Src->GetActiveCellColor());
    SetActiveCellColorTo(Src->GetActiveCellColorTo());
    SetActiveCellFont(Src->FLook->ActiveCellFont());
    SetActiveCellShow(Src->GetActiveCellShow());
    SetActiveRowShow(Src->GetActiveRowShow());
    SetAlign(Src->GetAlign());
    FState->FilterDropDown->Assign(*Src->FState->FilterDropDown);
    FState->AnchorHint = Src->FState->AnchorHint;
    SetAutoNumAlign(Src->GetAutoNumAlign());
    FState->AutoSize = Src->FState->AutoSize;
    SetAutoThemeAdapt(Src->FState->AutoThemeAdapt);
    FState->AutoFilterUpdate = Src->FState->AutoFilterUpdate;
    FState->MouseActions->Assign(*Src->FState->MouseActions);
    FState->Navigation->Assign(*Src->FState->Navigation);
    FState->Grouping->Assign(*Src->FState->Grouping);
    FState->SearchFooter->Assign(*Src->FState->SearchFooter);
    FState->PrintSettings->Assign(*Src->FState->PrintSettings);
    FState->Filter->Assign(*Src->FState->Filter);
    FState->HTMLSettings->Assign(*Src->FState->HTMLSettings);
    FState->Bands->Assign(*Src->FState->Bands);
    FState->CellNode->Assign(*Src->FState->CellNode);
    FState->SortSettings->Assign(*Src->FState->SortSettings);
    FState->DragScrollOptions->Assign(*Src->FState->DragScrollOptions);
    FState->DragDropSettings->Assign(*Src->FState->DragDropSettings);
    FState->ProgressAppearance->Assign(*Src->FState->ProgressAppearance);
    FState->ColumnSize->Assign(*Src->FState->ColumnSize);
    SetSyncGrid(*Src->FState->SyncGrid);
    FState->FocusHelper->Assign(*Src->FState->FocusHelper);
    FState->OfficeHint->Assign(*Src->FState->OfficeHint);
    FState->FixedRowAlways = Src->FState->FixedRowAlways;

    SetColCount(Src->GetColCount());
    SetRowCount(Src->GetRowCount());
    // The library grid's own count: rows the source hid down to its fixed ones keep them fixed
    // in the copy too, until rows come past them.
    SetFixedRows(Src->plat::TStringGrid::GetFixedRows());
    FState->ClampedFixedRows = Src->FState->ClampedFixedRows;
    SetFixedCols(Src->GetFixedCols());
    SetDefaultColWidth(Src->GetDefaultColWidth());
    SetDefaultRowHeight(Src->GetDefaultRowHeight());
    SetFixedRowHeight(Src->FState->FixedRowHeight);
    SetFixedColWidth(Src->GetFixedColWidth());
    FState->InvalidEntryTitle = Src->FState->InvalidEntryTitle;
    FState->InvalidEntryIcon = Src->FState->InvalidEntryIcon;
    FState->InvalidEntryText = Src->FState->InvalidEntryText;
    SetOptions(Src->GetOptions());
    for (int C = 0; C < GetColCount(); ++C)
        SetColWidths(C, Src->GetColWidths(C));
    SetColumnHeaders(Src->FHeaders->ColumnHeaders());
    for (int R = 0; R < GetRowCount(); ++R)
        SetRowHeights(R, Src->GetRowHeights(R));
    FState->ScrollProportional = Src->FState->ScrollProportional;
    FState->ScrollSynch = Src->FState->ScrollSynch;
    FState->ScrollWidth = Src->FState->ScrollWidth;
    FState->ScrollHints = Src->FState->ScrollHints;
    FState->ScrollBarAlways = Src->FState->ScrollBarAlways;
    SetScrollBars(Src->FState->ScrollBars);
    SetScrollColor(Src->FState->ScrollColor);
    SetScrollType(Src->FState->ScrollType);
    SetScrollWidth(Src->FState->ScrollWidth);
    AssignCells(Source);
}

// The grid's cell stream carries the whole grid: its counts, the column widths and row heights,
// every stored cell text (also of cells beyond the counts and of covered cells of merged
// blocks), every cell record with its cell object, and the merged blocks. Without that stream,
// the copy goes cell by cell from the source itself, to the same effect.
void TVezEzuzorEvad::AssignCells(const plat::TPersistent& Source)
{
    const auto* Src = dynamic_cast<const TVezEzuzorEvad*>(&Source);
    if (!Src || Src == this)
        return;
    AssignCellsFrom(*Src);
}

void TVezEzuzorEvad::AssignCellsFrom(const TVezEzuzorEvad& Source)
{
    FreeAllCellProperties();
    // The grid's hidden rows stay its own, records and all, and come back into the copy when
    // shown: the records may lie in the store again then, and go with the grid.
    if (NumHiddenRows() > 0)
        SetHasCellProps(true);
    CellStore().Clear();
    SetColCount(Source.GetColCount());
    SetRowCount(Source.GetRowCount());
    for (int C = 0; C < GetColCount(); ++C)
        SetColWidths(C, Source.GetColWidths(C));
    for (int R = 0; R < GetRowCount(); ++R)
        SetRowHeights(R, Source.GetRowHeights(R));

    // Read only: the store of the source is not changed.
    const plat::TGridCellStore& Store = const_cast<TVezEzuzorEvad&>(Source).CellStore();
    for (int R = 0; R < Store.RowExtent(); ++R)
        for (int C = 0; C < Store.ColExtent(); ++C) {
            const std::string& Text = Source.GetRawCell(C, R);
            if (!Text.empty())
                SetCellText(C, R, Text);
        }
    for (int R = 0; R < Store.RowExtent(); ++R)
        for (int C = 0; C < Store.ColExtent(); ++C) {
            const TCellProperties* From = Source.FindCellProperties(C, R);
            if (!From)
                continue;
            auto Record = std::make_unique<TCellProperties>(this, C, R);
            Record->Assign(*From);
            // Merge data comes back with the blocks below, so the block index stays true.
            Record->SetIsBaseCell(true);
            Record->SetCellSpanX(-1);
            Record->SetCellSpanY(-1);
            Record->SetGradientDirection(From->GetGradientDirection());
            // A control placed in a cell stays with the grid it was placed on.
            Record->SetControl(nullptr);
            if (const auto* Graphic = dynamic_cast<const TCellGraphic*>(From->GetGraphicObject())) {
                Record->SetGraphicObject(
                    CopyCellGraphic(*Graphic, C, R, [this](plat::TObject* List, int ACol, int ARow) {
                        MultiImageChanged(List, ACol, ARow);
                    }).release());
            }
            SetObjects(C, R, Record.release());
            // Written after the record sits in its slot: its own repaint then finds it there.
            FindCellProperties(C, R)->SetBrushColorTo(From->GetBrushColorTo());
        }
    // A row that keeps only its level has no column-0 record to copy.
    for (const int R : Store.LevelRows()) {
        CellStore().SetLevel(R, Store.GetLevel(R));
        SetHasCellProps(true);
    }
    for (const plat::TGridRect& Block : Source.MergedCells().Blocks())
        MergeCells(Block.Left, Block.Top, Block.Right - Block.Left + 1, Block.Bottom - Block.Top + 1);
    Invalidate();
}

// ---- Listeners and notifiers ------------------------------------------------------------------

void TVezEzuzorEvad::RegisterSelListener(ITVezEzuzorEvadSelect* Listener)
{
    FState->SelListener = Listener;
}

void TVezEzuzorEvad::UnRegisterSelListener(ITVezEzuzorEvadSelect*)
{
    FState->SelListener = nullptr;
}

ITVezEzuzorEvadSelect* TVezEzuzorEvad::SelListener() const
{
    return FState->SelListener;
}

void TVezEzuzorEvad::RegisterNotifier(TGridChangeNotifier* Notifier)
{
    if (!Notifier || std::find(FState->Notifiers.begin(), FState->Notifiers.end(), Notifier) != FState->Notifiers.end())
        return;
    FState->Notifiers.push_back(Notifier);
    FreeNotification(Notifier);
}

void TVezEzuzorEvad::UnRegisterNotifier(TGridChangeNotifier* Notifier)
{
    const auto It = std::find(FState->Notifiers.begin(), FState->Notifiers.end(), Notifier);
    if (It == FState->Notifiers.end())
        return;
    FState->Notifiers.erase(It);
    RemoveFreeNotification(Notifier);
}

void TVezEzuzorEvad::CellsChanged(const plat::TRect& R)
{
    if (OnCellsChanged && !FireAlive([&] { OnCellsChanged(this, R); }))
        return;
    // A notifier may unregister itself or others while it is told.
    const std::vector<TGridChangeNotifier*> Notifiers = FState->Notifiers;
    for (TGridChangeNotifier* Notifier : Notifiers)
        if (std::find(FState->Notifiers.begin(), FState->Notifiers.end(), Notifier) != FState->Notifiers.end())
            Notifier->CellsChangedNotify(R);
    CalcFooter(-1);
}

void TVezEzuzorEvad::Notification(plat::TComponent* AComponent, plat::TOperation Operation)
{
    TBaseGrid::Notification(AComponent, Operation);
    if (Operation != plat::opRemove)
        return;
    std::erase(FState->Notifiers, AComponent);
    ForgetChildControl(AComponent);
    LinkNotification(AComponent);
    // A grid that goes keeps its sync settings as they were.
    const bool GridGoes = ComponentState().Contains(plat::csDestroying);
    if (!GridGoes && FState->SyncGrid && FState->SyncGrid->GetGrid() == AComponent)
        FState->SyncGrid->SetGrid(nullptr);
    if (FState->PictureContainer == AComponent)
        FState->PictureContainer = nullptr;
    if (FState->GridImages == AComponent)
        FState->GridImages = nullptr;
    if (FState->FixedDropDownMenu == AComponent)
        FState->FixedDropDownMenu = nullptr;
    if (FState->Edit.CellChecker == AComponent)
        FState->Edit.CellChecker = nullptr;
}

// ---- Version ----------------------------------------------------------------------------------

std::uint32_t TVezEzuzorEvad::GetVersionNr() const
{
    return VersionNr;
}

std::string TVezEzuzorEvad::GetVersion() const
{
    const std::uint32_t Nr = GetVersionNr();
    std::string Result;
    for (int Shift = 24; Shift >= 0; Shift -= 8) {
        if (!Result.empty())
            Result += '.';
        Result += std::to_string((Nr >> Shift) & 0xFF);
    }
    return Result;
}

std::string TVezEzuzorEvad::GetVersionString() const
{
    return GetVersion() + " Mar, 2012";
}

// ---- Hooks with nothing of their own ----------------------------------------------------------

void TVezEzuzorEvad::ColumnHeadersChanged() {}

void TVezEzuzorEvad::MouseActionsChanged() {}

bool TVezEzuzorEvad::IsDesigning()
{
    return ComponentState().Contains(plat::csDesigning);
}

void TVezEzuzorEvad::InvalidateRequest()
{
    Invalidate();
}

void TVezEzuzorEvad::NavigationChanged() {}

}  // namespace skelda::grid
