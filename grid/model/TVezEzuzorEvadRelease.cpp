// Mouse release, right button, double click and the fixed-cell editors.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/controls/TArrowWindow.h"
#include "grid/controls/TDropCheckList.h"
#include "grid/controls/TDropList.h"
#include "grid/controls/THeaderDragButton.h"
#include "grid/data/filter/TGridFilter.h"
#include "grid/editing/mouse/FilterListLayout.h"
#include "grid/support/OnExit.h"
#include "grid/editing/mouse/RadioItemAt.h"
#include "grid/editing/mouse/TGridTransCombo.h"
#include "grid/editing/mouse/TGridTransEdit.h"
#include "grid/editing/mouse/TMouseRelease.h"
#include "grid/editing/mouse/TMouseState.h"
#include "grid/model/hosts/TMouseReleaseHostAdapter.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/settings/TFilterDropDown.h"
#include "grid/settings/TNavigation.h"
#include "platform/core/TStringList.h"
#include "platform/controls/forms/WindowTimers.h"
#include "platform/system/SystemMetrics.h"

#include <algorithm>
#include <utility>

namespace skelda::grid {

namespace {

// The auto-scroll timer of a row or column move.
constexpr unsigned MoveTimerID = 1;

}  // namespace

// ---- Messages ---------------------------------------------------------------------------------

std::function<bool()> TVezEzuzorEvad::InheritedHandler(plat::TMessage& Message)
{
    // Wraps the base dispatch of this message so TMouseRelease can run it when it chooses; the
    // result is FireAlive's answer, false when the grid did not survive. Message is captured by
    // reference, so the lambda has to run while the message handler is still active.
    return [this, &Message] { return FireAlive([&] { TBaseGrid::Dispatch(Message); }); };
}

void TVezEzuzorEvad::WMLButtonUp(plat::TMessage& Message)
{
    const plat::TWMMouse Mouse(Message);
    // A TMouseRelease is built for each message over the same host and FMouse mouse state.
    TMouseRelease(*FState->MouseReleaseHost, *FMouse).LButtonUp(Mouse.XPos(), Mouse.YPos(), InheritedHandler(Message));
}

void TVezEzuzorEvad::WMRButtonDown(plat::TMessage& Message)
{
    const plat::TWMMouse Mouse(Message);
    TMouseRelease(*FState->MouseReleaseHost, *FMouse)
        .RButtonDown(Mouse.XPos(), Mouse.YPos(), InheritedHandler(Message));
}

void TVezEzuzorEvad::WMRButtonUp(plat::TMessage& Message)
{
    // A swallowed release is marked handled with Result 0 and never reaches the base grid's
    // dispatch.
    if (TMouseRelease(*FState->MouseReleaseHost, *FMouse).SwallowRButtonUp()) {
        Message.Result = 0;
        return;
    }
    TBaseGrid::Dispatch(Message);
}

void TVezEzuzorEvad::WMLButtonDblClk(plat::TMessage& Message)
{
    const plat::TWMMouse Mouse(Message);
    TMouseRelease(*FState->MouseReleaseHost, *FMouse)
        .LButtonDblClk(Mouse.XPos(), Mouse.YPos(), InheritedHandler(Message));
}

void TVezEzuzorEvad::MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    TMouseRelease(*FState->MouseReleaseHost, *FMouse).MouseUp(Button, Shift, X, Y);
}

// ---- Fixed-cell editors -----------------------------------------------------------------------

void TVezEzuzorEvad::EditFixedCell(int ADisplCol, int ADisplRow)
{
    (void)TMouseRelease(*FState->MouseReleaseHost, *FMouse).EditFixedCell(TShownCol(ADisplCol), TShownRow(ADisplRow));
}

// Every visible editor must agree to end its edit. The first refusal returns false, and the combo
// is not asked when the edit refused. An absent or hidden editor counts as stopped.
bool TVezEzuzorEvad::StopFixedCellEditors()
{
    if (FState->EditTrans && FState->EditTrans->GetVisible() && !FState->EditTrans->StopEdit())
        return false;
    return !(FState->ComboTrans && FState->ComboTrans->GetVisible() && !FState->ComboTrans->StopEdit());
}

// A missing editor makes this return quietly. fceComboEdit gives an editable drop-down, and any
// other non-edit kind a fixed list. The combo's items are replaced on every open. Bounds become a
// width and height: Left 10 and Right 110 give a width of 100.
void TVezEzuzorEvad::OpenFixedCellEditor(TGridFixedCellEditor AEditor, const plat::TRect& Bounds, TStoredCell ACell,
                                         const std::vector<std::string>& Values)
{
    plat::TWinControl* Editor = nullptr;
    if (AEditor == fceEdit) {
        if (!FState->EditTrans)
            return;
        FState->EditTrans->SetCell(ACell);
        Editor = FState->EditTrans;
    } else {
        TGridTransCombo* Combo = FState->ComboTrans;
        if (!Combo)
            return;
        Combo->SetStyle(AEditor == fceComboEdit ? plat::csDropDown : plat::csDropDownList);
        Combo->Items().Clear();
        for (const std::string& V : Values)
            Combo->Items().Add(V);
        Combo->SetCell(ACell);
        Editor = Combo;
    }
    Editor->SetBounds(Bounds.Left, Bounds.Top, Bounds.Right - Bounds.Left, Bounds.Bottom - Bounds.Top);
    Editor->SetText(GetCellText(ACell.Col.Index(), ACell.Row.Index()));
    Editor->SetVisible(true);
    // Focus is set only when the editor can take it, for example once it is visible inside a shown
    // parent.
    if (Editor->CanFocus())
        Editor->SetFocus();
}

// ---- Radio groups -----------------------------------------------------------------------------

// The group lies in the base cell of the block the pressed cell is in: its record at the base's
// real column, the cell made current where the block shows.
void TVezEzuzorEvad::ClickRadioItem(int ARealCol, int ADisplRow, int X, int Y)
{
    const int DisplCol = DisplColIndex(ARealCol);
    const plat::TGridRect Shown = DisplFullCell(DisplCol, ADisplRow);
    // The owner hears of the move, and may free the grid or take the cell away.
    if (!IsFixed(ARealCol, ADisplRow) && !FireAlive([&] { MoveColRow(Shown.Left, Shown.Top, true, true); }))
        return;
    // The bounds are checked after the move, against counts that a handler may just have changed.
    if (ARealCol >= GetColCount() + NumHiddenColumns() || ADisplRow >= GetRowCount())
        return;
    plat::TCanvas& C = Canvas();
    // Sets the canvas font and brush to the cell's look, so the text widths below are measured as
    // painted.
    GetCellPropertyDefaults(ARealCol, ADisplRow, C.Brush(), C.Font());
    const plat::TPoint Base = BaseCell(ARealCol, ADisplRow);
    const TCellGraphic* Graphic = GetCellGraphic(Base.X, Base.Y);
    plat::TStrings* Items = GetRadioStrings(Base.X, Base.Y);
    if (!Graphic || !Items)
        return;
    // XP-style controls and later use a fixed 16-pixel button; older styles use the configured
    // radio size.
    const int ItemSizePx = ControlLook().GetControlStyle() >= csWinXP ? 16 : ControlLook().GetRadioSize();
    std::vector<int> WidthsPx;
    for (int I = 0; I < Items->Count(); ++I)
        WidthsPx.push_back(C.TextWidth(Items->GetStrings(I)));
    // "gh" gives a height that spans both ascender and descender. A negative result means the
    // point hit no item, and the click ends there.
    const int Item = RadioItemAt(WidthsPx, Graphic->GetCellBoolean(), ItemSizePx, C.TextHeight("gh"), X, Y);
    if (Item < 0)
        return;
    // While the graphic's index is -1, the chosen item's text is first written as the cell's text.
    if (Graphic->GetCellIndex() == -1)
        SetCellText(Base.X, Base.Y, Items->GetStrings(Item));
    // Written again with itself: the after-set hook runs and the cell repaints.
    SetCellText(Base.X, Base.Y, GetCellText(Base.X, Base.Y));
    SetRadioIdx(Base.X, Base.Y, Item);
    // The event receives the shown column, not the real one.
    if (OnRadioClick)
        OnRadioClick(this, DisplCol, ADisplRow, Item);
}

// ---- Moves ------------------------------------------------------------------------------------

void TVezEzuzorEvad::HideMoveArrows()
{
    // Empty arrow slots are skipped.
    for (TArrowWindow* Arrow : FState->Arrows)
        if (Arrow)
            Arrow->SetVisible(false);
}

void TVezEzuzorEvad::EndMoveButton()
{
    // The button is disabled as well as hidden. The move form is then deleted and its pointer
    // reset in one step, so a later call finds nothing to delete.
    if (FState->MoveButton) {
        FState->MoveButton->SetEnabled(false);
        FState->MoveButton->SetVisible(false);
    }
    // The picture of the moved line goes with the move.
    delete std::exchange(FState->MoveForm, nullptr);
}

void TVezEzuzorEvad::KillMoveTimer() { plat::KillTimer(this, MoveTimerID); }

void TVezEzuzorEvad::MoveCurrentKeepingScroll(TShownCol ACol, TShownRow ARow)
{
    // Without both the keep-scroll option and row select, the move may scroll horizontally as
    // usual.
    if (!FState->Navigation->GetKeepHorizScroll() || !GetOptions().Contains(plat::goRowSelect)) {
        MoveColRow(ACol.Index(), ARow.Index(), true, true);
        return;
    }
    const int LeftCol = GetLeftCol();
    BeginUpdate();
    // Put back also when a handler raises; a grid freed by one has nothing left to put back.
    TOnExit Unlock([this, LeftCol] {
        SetLeftCol(LeftCol);
        EndUpdate();
    });
    // When the grid was freed, Dismiss stops TOnExit from touching it; otherwise the left column
    // and EndUpdate are restored on every exit.
    if (!FireAlive([&] { MoveColRow(ACol.Index(), ARow.Index(), true, true); }))
        Unlock.Dismiss();
}

// ---- Header filter list -----------------------------------------------------------------------

plat::TListBox* TVezEzuzorEvad::FilterListControl() const
{
    // FFilterDropDownCheck decides which of the two lists all the filter-list helpers work on.
    if (FFilterDropDownCheck)
        return FState->DropCheckList;
    return FState->DropList;
}

bool TVezEzuzorEvad::FilterListVisible() const
{
    const plat::TListBox* List = FilterListControl();
    return List && List->GetVisible();
}

void TVezEzuzorEvad::HideFilterList()
{
    if (plat::TListBox* List = FilterListControl())
        List->SetVisible(false);
}

void TVezEzuzorEvad::ShowFilterList(TRealCol ACol, const plat::TRect& CellR)
{
    plat::TListBox* List = FilterListControl();
    if (!List)
        return;
    const TFilterDropDown& Look = *FState->FilterDropDown;
    List->SetColor(Look.GetColor());
    List->Font().Assign(Look.Font());
    const std::vector<TFilterEntry> Entries = TFilterValueList::Entries(*FState->FilterList);
    // The updates are batched so that refilling the list does not repaint once for each entry.
    List->Items().BeginUpdate();
    List->Items().Clear();
    for (const TFilterEntry& Entry : Entries)
        List->Items().Add(Entry.Name);
    List->Items().EndUpdate();
    // A check list ticks the entries the column's conditions name; the plain list starts on its
    // first entry.
    if (FFilterDropDownCheck) {
        // Ticks are set by position: the i-th flag goes onto the i-th item just added.
        const std::vector<bool> Checked = FFiltering->Choices.CheckedEntries(ACol);
        for (std::size_t I = 0; I < Checked.size(); ++I)
            FState->DropCheckList->SetChecked(static_cast<int>(I), Checked[I]);
    } else if (!Entries.empty()) {
        List->SetItemIndex(0);
    }
    // Starts from the configured size; auto size replaces it with a size measured from the
    // entries' text widths, the item height and the system edge sizes.
    plat::TPoint SizePx{Look.GetWidth(), Look.GetHeight()};
    if (Look.GetAutoSize()) {
        std::vector<int> WidthsPx;
        WidthsPx.reserve(Entries.size());
        for (const TFilterEntry& Entry : Entries)
            WidthsPx.push_back(List->Canvas().TextWidth(Entry.Name));
        SizePx = FilterListAutoSize(WidthsPx, List->GetItemHeight(), plat::GetSystemMetrics(plat::SM_CXEDGE),
                                    plat::GetSystemMetrics(plat::SM_CYEDGE));
    }
    // Placed from the cell rectangle, the size, the configured column width and the grid's width.
    const plat::TRect Bounds = PlaceFilterList(CellR, SizePx, Look.GetColumnWidth(), GetWidth());
    // The grid becomes the parent before SetBounds, so the bounds are read in the grid's own
    // coordinates.
    List->SetParent(this);
    List->SetBounds(Bounds.Left, Bounds.Top, Bounds.Right - Bounds.Left, Bounds.Bottom - Bounds.Top);
    List->SetVisible(true);
    if (List->CanFocus())
        List->SetFocus();
}

}  // namespace skelda::grid
