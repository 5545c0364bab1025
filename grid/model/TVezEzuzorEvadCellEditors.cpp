// The special editors: the controls the grid owns for the special kinds (the drop-down editors
// among them), their rows in the editor table and the pickers' events. The grid answers the
// editors and their rows in hosts/ (TCellEditorHostAdapter, TCellEditorRowsHostAdapter,
// TDropDownEditorRowsHostAdapter).

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/editing/celleditors/TCellEditorRows.h"
#include "grid/editing/celleditors/TDropDownEditorRows.h"
#include "grid/editing/celleditors/TGridButton.h"
#include "grid/editing/celleditors/TGridCalculatorDropDown.h"
#include "grid/editing/celleditors/TGridCheckBox.h"
#include "grid/editing/celleditors/TGridColorDropDown.h"
#include "grid/editing/celleditors/TGridCombo.h"
#include "grid/editing/celleditors/TGridDatePicker.h"
#include "grid/editing/celleditors/TGridDateTimePicker.h"
#include "grid/editing/celleditors/TGridDetailPickerDropDown.h"
#include "grid/editing/celleditors/TGridEditBtn.h"
#include "grid/editing/celleditors/TGridGridDropDown.h"
#include "grid/editing/celleditors/TGridImageDropDown.h"
#include "grid/editing/celleditors/TGridMemoDropDown.h"
#include "grid/editing/celleditors/TGridSpin.h"
#include "grid/editing/celleditors/TGridTimepickerDropDown.h"
#include "grid/editing/celleditors/TGridTrackbarDropDown.h"
#include "grid/editing/celleditors/TGridUnitEditBtn.h"
#include "grid/editing/celleditors/TVezGridDropDownEditor.h"
#include "grid/editing/engine/TSpecialEditorTable.h"
#include "grid/editing/keyboard/TKeyboardState.h"
#include "grid/editing/mouse/TMouseState.h"
#include "grid/model/hosts/TCellEditorHostAdapter.h"
#include "grid/model/hosts/TCellEditorRowsHostAdapter.h"
#include "grid/model/hosts/TDropDownEditorRowsHostAdapter.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/settings/TMouseActions.h"
#include "platform/controls/core/Messages.h"
#include "platform/system/DateTimeFormat.h"

#include <type_traits>

namespace skelda::grid {

namespace {

// A special editor as the grid keeps it: owned and parented by the grid, hidden and disabled
// until a cell opens it.
void Adopt(plat::TWinControl& Editor, TVezEzuzorEvad& Grid)
{
    // Hidden and disabled first, then parented, so the editor is never shown or enabled under the
    // grid before a cell opens it.
    Editor.SetVisible(false);
    Editor.SetEnabled(false);
    Editor.SetParent(&Grid);
}

// A drop-down editor takes the grid's style and colour tones as it is made; the styles reach it
// again when they change, and its row gives it the grid's style each time it opens.
void StyleAsGrid(dropdowns::TVezCustomDropDown& Editor, const TVezEzuzorEvad& Grid)
{
    // Applied by DropDownEditorOf and VezGridDropDown right after an editor is made.
    Editor.SetComponentStyle(Grid.GetComponentStyle());
    Editor.SetColorTones(Grid.GetColorTones());
}

// Made on first use, reaching the grid through its host.
template <typename T>
T& EditorOf(T*& Slot, TVezEzuzorEvad& Grid, TCellEditorHost* Host)
{
    // On the first call the slot is filled before the editor is adopted and given the host, and
    // any later call returns the same editor untouched. Drop-down types are made through
    // CreateDropDown, the rest with the grid as owner.
    if (!Slot) {
        if constexpr (std::is_base_of_v<dropdowns::TVezCustomDropDown, T>)
            Slot = dropdowns::CreateDropDown<T>(&Grid);
        else
            Slot = new T(&Grid);
        Adopt(*Slot, Grid);
        Slot->SetHost(Host);
    }
    return *Slot;
}

template <typename T>
T& DropDownEditorOf(T*& Slot, TVezEzuzorEvad& Grid, TCellEditorHost* Host)
{
    // Whether the slot was filled is read before EditorOf fills it, so the grid's style is applied
    // only to a freshly made drop-down.
    const bool Made = Slot;
    T& Editor = EditorOf(Slot, Grid, Host);
    if (!Made)
        StyleAsGrid(Editor, Grid);
    return Editor;
}

}  // namespace

// ---- The editors --------------------------------------------------------------------------------

TGridSpin& TVezEzuzorEvad::SpinEdit()
{
    // The same first-call check runs in the accessors below: the extra setup, here a borderless
    // spin edit given the XP flag, happens once, when the editor is made.
    const bool Made = FState->SpinEdit;
    TGridSpin& Spin = EditorOf(FState->SpinEdit, *this, FState->CellEditorHost.get());
    if (!Made) {
        Spin.SetBorderStyle(plat::bsNone);
        Spin.SetIsWinXP(FState->IsWinXP);
    }
    return Spin;
}

TGridCombo& TVezEzuzorEvad::Combobox()
{
    return EditorOf(FState->GridCombo, *this, FState->CellEditorHost.get());
}

TGridEditBtn& TVezEzuzorEvad::BtnEdit()
{
    return EditorOf(FState->EditBtn, *this, FState->CellEditorHost.get());
}

TGridUnitEditBtn& TVezEzuzorEvad::BtnUnitEdit()
{
    return EditorOf(FState->UnitEditBtn, *this, FState->CellEditorHost.get());
}

TGridButton& TVezEzuzorEvad::Btn()
{
    return EditorOf(FState->GridButton, *this, FState->CellEditorHost.get());
}

TGridCheckBox& TVezEzuzorEvad::CheckEditor()
{
    return EditorOf(FState->GridCheck, *this, FState->CellEditorHost.get());
}

TGridDatePicker& TVezEzuzorEvad::DateTimePicker()
{
    const bool Made = FState->DatePicker;
    TGridDatePicker& Picker = EditorOf(FState->DatePicker, *this, FState->CellEditorHost.get());
    if (!Made) {
        // Events are bound once at creation; this picker and the date-and-time picker share the
        // close-up handler.
        Picker.OnChange = [this](plat::TObject* Sender) { DatePickerChange(Sender); };
        Picker.OnDropDown = [this](plat::TObject* Sender) { DatePickerDropDown(Sender); };
        Picker.OnCloseUp = [this](plat::TObject* Sender) { DatePickerCloseUp(Sender); };
    }
    return Picker;
}

TGridDateTimePicker& TVezEzuzorEvad::DateAndTimePicker()
{
    const bool Made = FState->DateAndTimePicker;
    TGridDateTimePicker& Picker = EditorOf(FState->DateAndTimePicker, *this, FState->CellEditorHost.get());
    if (!Made) {
        Picker.SetAutoTab(true);
        Picker.OnCloseUp = [this](plat::TObject* Sender) { DatePickerCloseUp(Sender); };
        Picker.OnTimeChange = [this](plat::TObject* Sender) { DateTimePickerTimeChange(Sender); };
    }
    return Picker;
}

TGridTrackbarDropDown& TVezEzuzorEvad::TrackbarDropDown()
{
    const bool Made = FState->TrackbarDropDown;
    TGridTrackbarDropDown& Editor = DropDownEditorOf(FState->TrackbarDropDown, *this, FState->CellEditorHost.get());
    // Enabled once at creation, not on each call.
    if (!Made)
        Editor.SetEditorEnabled(true);
    return Editor;
}

TGridMemoDropDown& TVezEzuzorEvad::MemoDropDown()
{
    return DropDownEditorOf(FState->MemoDropDown, *this, FState->CellEditorHost.get());
}

TGridCalculatorDropDown& TVezEzuzorEvad::CalculatorDropDown()
{
    const bool Made = FState->CalculatorDropDown;
    TGridCalculatorDropDown& Editor = DropDownEditorOf(FState->CalculatorDropDown, *this, FState->CellEditorHost.get());
    if (!Made)
        Editor.SetEditorEnabled(true);
    return Editor;
}

TGridTimepickerDropDown& TVezEzuzorEvad::TimePickerDropDown()
{
    return DropDownEditorOf(FState->TimePickerDropDown, *this, FState->CellEditorHost.get());
}

TGridDetailPickerDropDown& TVezEzuzorEvad::DetailPickerDropDown()
{
    return DropDownEditorOf(FState->DetailPickerDropDown, *this, FState->CellEditorHost.get());
}

TGridImageDropDown& TVezEzuzorEvad::ImagePickerDropDown()
{
    const bool Made = FState->ImagePickerDropDown;
    TGridImageDropDown& Picker = DropDownEditorOf(FState->ImagePickerDropDown, *this, FState->CellEditorHost.get());
    // The select handler is bound once; it reads the item index through the slot, which by then
    // holds this picker.
    if (!Made)
        Picker.OnSelect = [this](plat::TObject*) {
            // The picker putting back its choice as it closes behind a finished edit picks nothing.
            if (FState->Edit.EditMode)
                ImageSelect(FState->ImagePickerDropDown->GetItemIndex());
        };
    return Picker;
}

TGridColorDropDown& TVezEzuzorEvad::ColorPickerDropDown()
{
    const bool Made = FState->ColorPickerDropDown;
    TGridColorDropDown& Picker = DropDownEditorOf(FState->ColorPickerDropDown, *this, FState->CellEditorHost.get());
    if (!Made) {
        // The default colours are added once, when the picker is made, so repeated calls do not
        // add them again.
        Picker.AddDefaultColors();
        Picker.OnSelect = [this](plat::TObject*) {
            // The picker putting back its colour as it closes behind a finished edit picks nothing.
            if (FState->Edit.EditMode)
                ColorSelect(FState->ColorPickerDropDown->GetSelectedColor(),
                            FState->ColorPickerDropDown->SelectedColorText());
        };
    }
    return Picker;
}

TGridGridDropDown& TVezEzuzorEvad::GridDropDown()
{
    return DropDownEditorOf(FState->GridDropDown, *this, FState->CellEditorHost.get());
}

TVezGridDropDownEditor* TVezEzuzorEvad::VezGridDropDown()
{
    // A creator that returns nothing makes this return null without caching, so a later call tries
    // again; a made editor is adopted, bound to the host and styled before it is stored.
    if (!FState->VezGridDropDown) {
        TVezGridDropDownEditor* Made = MakeVezGridDropDownEditor(this);
        if (!Made)
            return nullptr;
        Adopt(Made->Control(), *this);
        Made->BindHost(FState->CellEditorHost.get());
        StyleAsGrid(Made->Control(), *this);
        FState->VezGridDropDown = Made;
    }
    return FState->VezGridDropDown;
}

// ---- Their rows in the editor table -------------------------------------------------------------

TCellEditorRows& TVezEzuzorEvad::CellEditorRows()
{
    // Made on first use over the rows host, which must already exist in the state.
    if (!FState->CellEditorRows)
        FState->CellEditorRows = std::make_unique<TCellEditorRows>(*FState->CellEditorRowsHost);
    return *FState->CellEditorRows;
}

TDropDownEditorRows& TVezEzuzorEvad::DropDownEditorRows()
{
    if (!FState->DropDownEditorRows)
        FState->DropDownEditorRows = std::make_unique<TDropDownEditorRows>(*FState->DropDownEditorRowsHost);
    return *FState->DropDownEditorRows;
}

void TVezEzuzorEvad::RegisterCellEditorRows(TSpecialEditorTable& Table)
{
    // Every kind from edNormal to edFloatUnitEditBtn is offered to each rows part in turn, and a
    // part registers a row only for the kinds it serves.
    for (int K = edNormal; K <= edFloatUnitEditBtn; ++K) {
        const auto Kind = static_cast<TEditorType>(K);
        if (!TCellEditorRows::Serves(Kind))
            continue;
        // The show call takes the shown cell and the commit the real column with the shown row;
        // both fetch the rows part when called, so it is made only when a kind is first used. The
        // third member starts empty.
        TSpecialEditorRow Row{[this, Kind](int ADisplCol, int ADisplRow) {
                                  return CellEditorRows().Show(Kind, TShownCol(ADisplCol), TShownRow(ADisplRow));
                              },
                              [this, Kind](int ARealCol, int ADisplRow) {
                                  return CellEditorRows().Commit(Kind, TRealCol(ARealCol), TShownRow(ADisplRow));
                              },
                              {}};
        // Only kinds whose text is typed live get a live-text answer.
        if (TCellEditorRows::TypesLive(Kind))
            Row.LiveText = [this, Kind] { return CellEditorRows().LiveText(Kind); };
        Table.Register(Kind, std::move(Row));
    }
    for (int K = edNormal; K <= edFloatUnitEditBtn; ++K) {
        const auto Kind = static_cast<TEditorType>(K);
        if (!TDropDownEditorRows::Serves(Kind))
            continue;
        TSpecialEditorRow Row{[this, Kind](int ADisplCol, int ADisplRow) {
                                  return DropDownEditorRows().Show(Kind, TShownCol(ADisplCol), TShownRow(ADisplRow));
                              },
                              [this, Kind](int ARealCol, int ADisplRow) {
                                  return DropDownEditorRows().Commit(Kind, TRealCol(ARealCol), TShownRow(ADisplRow));
                              },
                              {}};
        // The grid drop-down's creator may be registered after this grid was made: its cells
        // open nothing only while there is neither a creator nor an editor made by one.
        if (Kind == edVezGridDropDown)
            Row.Available = [this] { return FState->VezGridDropDown || HasVezGridDropDownCreator(); };
        // Only the colour picker gets a take-back answer.
        if (Kind == edColorPickerDropDown)
            Row.TakeBack = [this] { return DropDownEditorRows().TakeBackColor(); };
        Table.Register(Kind, std::move(Row));
    }
}

// ---- The owner's events ---------------------------------------------------------------------------

std::string TVezEzuzorEvad::EllipsisClick(int ARealCol, int ADisplRow, const std::string& Text)
{
    // Without a handler the text comes back as given; a handler may replace it through S.
    std::string S = Text;
    if (OnEllipsClick)
        OnEllipsClick(this, ARealCol, ADisplRow, S);
    return S;
}

void TVezEzuzorEvad::UnitEditChange(plat::TObject* /*Sender*/, const std::string& Value)
{
    // The owner gets the real column and the current shown row.
    if (OnUnitChanged)
        OnUnitChanged(this, RealColIndex(GetCol()), GetRow(), Value);
}

void TVezEzuzorEvad::DatePickerChange(plat::TObject* /*Sender*/)
{
    // Nothing is formatted without a handler or a picker; the picker's kind chooses between
    // formatting its time or its date.
    if (!OnEditChange || !FState->DatePicker)
        return;
    const TGridDatePicker& Picker = *FState->DatePicker;
    const std::string Text = Picker.GetKind() == plat::dtkTime ? plat::FormatDateTime("tt", Picker.Time())
                                                               : plat::FormatDateTime("ddddd", Picker.Date());
    OnEditChange(this, RealColIndex(GetCol()), GetRow(), Text);
}

void TVezEzuzorEvad::DateTimePickerTimeChange(plat::TObject* /*Sender*/)
{
    // Skipped when either the handler or the date-and-time picker is missing.
    if (OnDateTimeChange && FState->DateAndTimePicker)
        OnDateTimeChange(this, RealColIndex(GetCol()), GetRow(), FState->DateAndTimePicker->GetDateTime());
}

void TVezEzuzorEvad::DatePickerCloseUp(plat::TObject* /*Sender*/)
{
    // The owner's handler gets the row before the column. If FireAlive reports false the method
    // stops without touching the grid again; otherwise the editor is hidden when the mouse
    // settings ask for a direct close.
    if (OnDatePickerCloseUp && !FireAlive([&] { OnDatePickerCloseUp(this, GetRow(), RealColIndex(GetCol())); }))
        return;
    if (FState->MouseActions->GetDirectDateClose())
        HideInplaceEdit();
}

void TVezEzuzorEvad::DatePickerDropDown(plat::TObject* /*Sender*/)
{
    if (TGridDatePicker* Picker = FState->DatePicker) {
        // Each calendar option switched off on the picker adds its flag, and week numbers add
        // theirs when on; the calendar is then sized 2 pixels beyond its minimum each way.
        unsigned Style = 0;
        if (!Picker->GetShowToday())
            Style |= plat::MCS_NOTODAY;
        if (!Picker->GetShowTodayCircle())
            Style |= plat::MCS_NOTODAYCIRCLE;
        if (Picker->GetWeeknumbers())
            Style |= plat::MCS_WEEKNUMBERS;
        Picker->SetCalendarStyle(Style);
        const plat::TSize Least = Picker->CalendarMinimumSize();
        Picker->SetCalendarSize({Least.cx + 2, Least.cy + 2});
    }
    // The owner's drop-down event fires even when no date picker has been made.
    if (OnDatePickerDropDown)
        OnDatePickerDropDown(this, GetRow(), RealColIndex(GetCol()));
}

}  // namespace skelda::grid
