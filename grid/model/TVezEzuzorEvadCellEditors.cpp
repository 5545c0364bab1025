// The special editors: the controls the grid owns for the special kinds (the drop-down editors
// among them), their rows in the editor table, the pickers' events, and how the grid answers the
// editors and their rows.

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
#include "grid/model/TVezEzuzorEvadInteractionHost.h"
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
    Editor.SetVisible(false);
    Editor.SetEnabled(false);
    Editor.SetParent(&Grid);
}

// A drop-down editor takes the grid's style and colour tones as it is made; the styles reach it
// again when they change, and its row gives it the grid's style each time it opens.
void StyleAsGrid(dropdowns::TVezCustomDropDown& Editor, const TVezEzuzorEvad& Grid)
{
    Editor.SetComponentStyle(Grid.GetComponentStyle());
    Editor.SetColorTones(Grid.GetColorTones());
}

// Made on first use, reaching the grid through its host.
template <typename T>
T& EditorOf(T*& Slot, TVezEzuzorEvad& Grid, TCellEditorHost* Host)
{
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
    const bool Made = FState->SpinEdit;
    TGridSpin& Spin = EditorOf(FState->SpinEdit, *this, FInteraction.get());
    if (!Made) {
        Spin.SetBorderStyle(plat::bsNone);
        Spin.SetIsWinXP(FState->IsWinXP);
    }
    return Spin;
}

TGridCombo& TVezEzuzorEvad::Combobox()
{
    return EditorOf(FState->GridCombo, *this, FInteraction.get());
}

TGridEditBtn& TVezEzuzorEvad::BtnEdit()
{
    return EditorOf(FState->EditBtn, *this, FInteraction.get());
}

TGridUnitEditBtn& TVezEzuzorEvad::BtnUnitEdit()
{
    return EditorOf(FState->UnitEditBtn, *this, FInteraction.get());
}

TGridButton& TVezEzuzorEvad::Btn()
{
    return EditorOf(FState->GridButton, *this, FInteraction.get());
}

TGridCheckBox& TVezEzuzorEvad::CheckEditor()
{
    return EditorOf(FState->GridCheck, *this, FInteraction.get());
}

TGridDatePicker& TVezEzuzorEvad::DateTimePicker()
{
    const bool Made = FState->DatePicker;
    TGridDatePicker& Picker = EditorOf(FState->DatePicker, *this, FInteraction.get());
    if (!Made) {
        Picker.OnChange = [this](plat::TObject* Sender) { DatePickerChange(Sender); };
        Picker.OnDropDown = [this](plat::TObject* Sender) { DatePickerDropDown(Sender); };
        Picker.OnCloseUp = [this](plat::TObject* Sender) { DatePickerCloseUp(Sender); };
    }
    return Picker;
}

TGridDateTimePicker& TVezEzuzorEvad::DateAndTimePicker()
{
    const bool Made = FState->DateAndTimePicker;
    TGridDateTimePicker& Picker = EditorOf(FState->DateAndTimePicker, *this, FInteraction.get());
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
    TGridTrackbarDropDown& Editor = DropDownEditorOf(FState->TrackbarDropDown, *this, FInteraction.get());
    if (!Made)
        Editor.SetEditorEnabled(true);
    return Editor;
}

TGridMemoDropDown& TVezEzuzorEvad::MemoDropDown()
{
    return DropDownEditorOf(FState->MemoDropDown, *this, FInteraction.get());
}

TGridCalculatorDropDown& TVezEzuzorEvad::CalculatorDropDown()
{
    const bool Made = FState->CalculatorDropDown;
    TGridCalculatorDropDown& Editor = DropDownEditorOf(FState->CalculatorDropDown, *this, FInteraction.get());
    if (!Made)
        Editor.SetEditorEnabled(true);
    return Editor;
}

TGridTimepickerDropDown& TVezEzuzorEvad::TimePickerDropDown()
{
    return DropDownEditorOf(FState->TimePickerDropDown, *this, FInteraction.get());
}

TGridDetailPickerDropDown& TVezEzuzorEvad::DetailPickerDropDown()
{
    return DropDownEditorOf(FState->DetailPickerDropDown, *this, FInteraction.get());
}

TGridImageDropDown& TVezEzuzorEvad::ImagePickerDropDown()
{
    const bool Made = FState->ImagePickerDropDown;
    TGridImageDropDown& Picker = DropDownEditorOf(FState->ImagePickerDropDown, *this, FInteraction.get());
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
    TGridColorDropDown& Picker = DropDownEditorOf(FState->ColorPickerDropDown, *this, FInteraction.get());
    if (!Made) {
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
    return DropDownEditorOf(FState->GridDropDown, *this, FInteraction.get());
}

TVezGridDropDownEditor* TVezEzuzorEvad::VezGridDropDown()
{
    if (!FState->VezGridDropDown) {
        TVezGridDropDownEditor* Made = MakeVezGridDropDownEditor(this);
        if (!Made)
            return nullptr;
        Adopt(Made->Control(), *this);
        Made->BindHost(FInteraction.get());
        StyleAsGrid(Made->Control(), *this);
        FState->VezGridDropDown = Made;
    }
    return FState->VezGridDropDown;
}

// ---- Their rows in the editor table -------------------------------------------------------------

TCellEditorRows& TVezEzuzorEvad::CellEditorRows()
{
    if (!FState->CellEditorRows)
        FState->CellEditorRows = std::make_unique<TCellEditorRows>(*FInteraction);
    return *FState->CellEditorRows;
}

TDropDownEditorRows& TVezEzuzorEvad::DropDownEditorRows()
{
    if (!FState->DropDownEditorRows)
        FState->DropDownEditorRows = std::make_unique<TDropDownEditorRows>(*FInteraction);
    return *FState->DropDownEditorRows;
}

void TVezEzuzorEvad::RegisterCellEditorRows(TSpecialEditorTable& Table)
{
    for (int K = edNormal; K <= edFloatUnitEditBtn; ++K) {
        const auto Kind = static_cast<TEditorType>(K);
        if (!TCellEditorRows::Serves(Kind))
            continue;
        TSpecialEditorRow Row{
            [this, Kind](int ACol, int ARow) { return CellEditorRows().Show(Kind, ACol, ARow); },
            [this, Kind](int ARealCol, int ARow) { return CellEditorRows().Commit(Kind, ARealCol, ARow); }, {}};
        if (TCellEditorRows::TypesLive(Kind))
            Row.LiveText = [this, Kind] { return CellEditorRows().LiveText(Kind); };
        Table.Register(Kind, std::move(Row));
    }
    for (int K = edNormal; K <= edFloatUnitEditBtn; ++K) {
        const auto Kind = static_cast<TEditorType>(K);
        // Without a creator the grid drop-down has no row, and its cells open nothing.
        if (Kind == edVezGridDropDown && !HasVezGridDropDownCreator())
            continue;
        if (TDropDownEditorRows::Serves(Kind))
            Table.Register(
                Kind, {[this, Kind](int ACol, int ARow) { return DropDownEditorRows().Show(Kind, ACol, ARow); },
                       [this, Kind](int ARealCol, int ARow) { return DropDownEditorRows().Commit(Kind, ARealCol, ARow); },
                       {}});
    }
}

// ---- The owner's events ---------------------------------------------------------------------------

std::string TVezEzuzorEvad::EllipsisClick(int ACol, int ARow, const std::string& Text)
{
    std::string S = Text;
    if (OnEllipsClick)
        OnEllipsClick(this, ACol, ARow, S);
    return S;
}

void TVezEzuzorEvad::UnitEditChange(plat::TObject* /*Sender*/, const std::string& Value)
{
    if (OnUnitChanged)
        OnUnitChanged(this, RealColIndex(GetCol()), GetRow(), Value);
}

void TVezEzuzorEvad::DatePickerChange(plat::TObject* /*Sender*/)
{
    if (!OnEditChange || !FState->DatePicker)
        return;
    const TGridDatePicker& Picker = *FState->DatePicker;
    const std::string Text = Picker.GetKind() == plat::dtkTime ? plat::FormatDateTime("tt", Picker.Time())
                                                               : plat::FormatDateTime("ddddd", Picker.Date());
    OnEditChange(this, RealColIndex(GetCol()), GetRow(), Text);
}

void TVezEzuzorEvad::DateTimePickerTimeChange(plat::TObject* /*Sender*/)
{
    if (OnDateTimeChange && FState->DateAndTimePicker)
        OnDateTimeChange(this, RealColIndex(GetCol()), GetRow(), FState->DateAndTimePicker->GetDateTime());
}

void TVezEzuzorEvad::DatePickerCloseUp(plat::TObject* /*Sender*/)
{
    if (OnDatePickerCloseUp && !FireAlive([&] { OnDatePickerCloseUp(this, GetRow(), RealColIndex(GetCol())); }))
        return;
    if (FState->MouseActions->GetDirectDateClose())
        HideInplaceEdit();
}

void TVezEzuzorEvad::DatePickerDropDown(plat::TObject* /*Sender*/)
{
    if (TGridDatePicker* Picker = FState->DatePicker) {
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
    if (OnDatePickerDropDown)
        OnDatePickerDropDown(this, GetRow(), RealColIndex(GetCol()));
}

// ---- How the grid answers the editors (TCellEditorHost) ----------------------------------------

plat::TDateTime TVezEzuzorEvad::TInteractionHost::OriginalDateTime() const
{
    return FGrid.FState->Edit.OriginalDateTime;
}

void TVezEzuzorEvad::TInteractionHost::SetOriginalDateTime(plat::TDateTime Value)
{
    FGrid.FState->Edit.OriginalDateTime = Value;
}

int TVezEzuzorEvad::TInteractionHost::CanvasTextWidth(const std::string& Text)
{
    return FGrid.Canvas().TextWidth(Text);
}

bool TVezEzuzorEvad::TInteractionHost::DoneInplaceEdit(unsigned& Key, plat::TShiftState Shift)
{
    return FGrid.FireAlive([&] { FGrid.DoneInplaceEdit(Key, Shift); });
}

bool TVezEzuzorEvad::TInteractionHost::SendKeyToGrid(unsigned Msg, unsigned Key)
{
    return FGrid.FireAlive([&] { FGrid.Perform(Msg, Key, 0); });
}

void TVezEzuzorEvad::TInteractionHost::SetDirectComboClose(bool Value)
{
    FGrid.FState->MouseActions->SetDirectComboClose(Value);
}

bool TVezEzuzorEvad::TInteractionHost::KeyPressEvent(plat::TObject* Sender, char32_t& Key)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnKeyPress)
            FGrid.OnKeyPress(Sender, Key);
    });
}

bool TVezEzuzorEvad::TInteractionHost::KeyUpEvent(unsigned& Key, plat::TShiftState Shift)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnKeyUp)
            FGrid.OnKeyUp(&FGrid, Key, Shift);
    });
}

bool TVezEzuzorEvad::TInteractionHost::FireComboChange(int ARealCol, int ARow, int ItemIndex, const std::string& Value,
                                                       plat::TObject* Object)
{
    if (FGrid.OnComboChange && !FGrid.FireAlive([&] { FGrid.OnComboChange(&FGrid, ARealCol, ARow, ItemIndex, Value); }))
        return false;
    if (FGrid.OnComboObjectChange)
        return FGrid.FireAlive(
            [&] { FGrid.OnComboObjectChange(&FGrid, ARealCol, ARow, ItemIndex, Value, Object); });
    return true;
}

bool TVezEzuzorEvad::TInteractionHost::FireSpinClick(int ARealCol, int ARow, int Value, bool Up)
{
    return !FGrid.OnSpinClick || FGrid.FireAlive([&] { FGrid.OnSpinClick(&FGrid, ARealCol, ARow, Value, Up); });
}

bool TVezEzuzorEvad::TInteractionHost::FireFloatSpinClick(int ARealCol, int ARow, double Value, bool Up)
{
    return !FGrid.OnFloatSpinClick ||
           FGrid.FireAlive([&] { FGrid.OnFloatSpinClick(&FGrid, ARealCol, ARow, Value, Up); });
}

bool TVezEzuzorEvad::TInteractionHost::FireDateSpinClick(int ARealCol, int ARow, plat::TDateTime Value, bool Up)
{
    return !FGrid.OnDateSpinClick ||
           FGrid.FireAlive([&] { FGrid.OnDateSpinClick(&FGrid, ARealCol, ARow, Value, Up); });
}

bool TVezEzuzorEvad::TInteractionHost::FireTimeSpinClick(int ARealCol, int ARow, plat::TDateTime Value, bool Up)
{
    return !FGrid.OnTimeSpinClick ||
           FGrid.FireAlive([&] { FGrid.OnTimeSpinClick(&FGrid, ARealCol, ARow, Value, Up); });
}

bool TVezEzuzorEvad::TInteractionHost::FireEllipsClick(int ARealCol, int ARow, std::string& Value)
{
    return FGrid.FireAlive([&] { Value = FGrid.EllipsisClick(ARealCol, ARow, Value); });
}

// ---- How the grid answers the editors' rows (TCellEditorRowsHost) -------------------------------

TGridSpin& TVezEzuzorEvad::TInteractionHost::SpinEditor()
{
    return FGrid.SpinEdit();
}

TGridCombo& TVezEzuzorEvad::TInteractionHost::ComboEditor()
{
    return FGrid.Combobox();
}

TGridEditBtn& TVezEzuzorEvad::TInteractionHost::EditBtnEditor()
{
    return FGrid.BtnEdit();
}

TGridUnitEditBtn& TVezEzuzorEvad::TInteractionHost::UnitEditor()
{
    return FGrid.BtnUnitEdit();
}

TGridCheckBox& TVezEzuzorEvad::TInteractionHost::CheckBoxEditor()
{
    return FGrid.CheckEditor();
}

TGridButton& TVezEzuzorEvad::TInteractionHost::ButtonEditor()
{
    return FGrid.Btn();
}

TGridDatePicker& TVezEzuzorEvad::TInteractionHost::DateEditor()
{
    return FGrid.DateTimePicker();
}

TGridDateTimePicker& TVezEzuzorEvad::TInteractionHost::DateTimeEditor()
{
    return FGrid.DateAndTimePicker();
}

std::string TVezEzuzorEvad::TInteractionHost::DisplayText(int ARealCol, int ARow)
{
    return FGrid.GetCellText(ARealCol, ARow);
}

std::string TVezEzuzorEvad::TInteractionHost::CheckText(int ARealCol, int ARow, bool Checked)
{
    std::string Text;
    if (Checked)
        FGrid.GetCheckTrue(ARealCol, ARow, Text);
    else
        FGrid.GetCheckFalse(ARealCol, ARow, Text);
    return Text;
}

bool TVezEzuzorEvad::TInteractionHost::FireEditorProp(int ARealCol, int ARow)
{
    return FGrid.FireAlive([&] { FGrid.GetEditorProp(ARealCol, ARow, FGrid.FState->Edit.EditLink); });
}

bool TVezEzuzorEvad::TInteractionHost::CustomStrToDate(const std::string& Text, plat::TDateTime& Date, bool& Converted)
{
    Converted = static_cast<bool>(FGrid.OnCustomStrToDate);
    if (!Converted)
        return true;
    return FGrid.FireAlive([&] { FGrid.OnCustomStrToDate(&FGrid, Text, Date); });
}

int TVezEzuzorEvad::TInteractionHost::ComboIdx() const
{
    return FGrid.FState->Edit.ComboIdx;
}

bool TVezEzuzorEvad::TInteractionHost::SpinUpPressed() const
{
    return FGrid.FMouse->SpinUpClick;
}

bool TVezEzuzorEvad::TInteractionHost::SpinDownPressed() const
{
    return FGrid.FMouse->SpinDnClick;
}

bool TVezEzuzorEvad::TInteractionHost::WriteCellInt(int ARealCol, int ARow, int Value)
{
    return FGrid.FireAlive([&] { FGrid.SetCellInt(ARealCol, ARow, Value); });
}

bool TVezEzuzorEvad::TInteractionHost::WriteCellFloat(int ARealCol, int ARow, double Value)
{
    return FGrid.FireAlive([&] { FGrid.SetCellFloat(ARealCol, ARow, Value); });
}

bool TVezEzuzorEvad::TInteractionHost::WriteCellDate(int ARealCol, int ARow, plat::TDateTime Value)
{
    return FGrid.FireAlive([&] { FGrid.SetCellDate(ARealCol, ARow, Value); });
}

int TVezEzuzorEvad::TInteractionHost::MaxComboLength() const
{
    return FGrid.GetMaxComboLength();
}

TGridLook TVezEzuzorEvad::TInteractionHost::Look() const
{
    return FGrid.GetLook();
}

bool TVezEzuzorEvad::TInteractionHost::DatePickersAvailable() const
{
    return FGrid.FState->DatePickersAvailable;
}

bool TVezEzuzorEvad::TInteractionHost::SelectionChangedNotify()
{
    const plat::TGridRect S = FGrid.GetSelection();
    return FGrid.FireAlive([&] { FGrid.SelectionChangedNotify(S.Left, S.Top, S.Right, S.Bottom); });
}

// ---- How the grid answers the drop-down editors' rows (TDropDownEditorRowsHost) -----------------

TGridTrackbarDropDown& TVezEzuzorEvad::TInteractionHost::TrackbarEditor()
{
    return FGrid.TrackbarDropDown();
}

TGridMemoDropDown& TVezEzuzorEvad::TInteractionHost::MemoEditor()
{
    return FGrid.MemoDropDown();
}

TGridCalculatorDropDown& TVezEzuzorEvad::TInteractionHost::CalculatorEditor()
{
    return FGrid.CalculatorDropDown();
}

TGridTimepickerDropDown& TVezEzuzorEvad::TInteractionHost::TimePickerEditor()
{
    return FGrid.TimePickerDropDown();
}

TGridDetailPickerDropDown& TVezEzuzorEvad::TInteractionHost::DetailEditor()
{
    return FGrid.DetailPickerDropDown();
}

TGridImageDropDown& TVezEzuzorEvad::TInteractionHost::ImageEditor()
{
    return FGrid.ImagePickerDropDown();
}

TGridColorDropDown& TVezEzuzorEvad::TInteractionHost::ColorEditor()
{
    return FGrid.ColorPickerDropDown();
}

TGridGridDropDown& TVezEzuzorEvad::TInteractionHost::GridDropDownEditor()
{
    return FGrid.GridDropDown();
}

TVezGridDropDownEditor* TVezEzuzorEvad::TInteractionHost::VezGridDropDownEditor()
{
    return FGrid.VezGridDropDown();
}

bool TVezEzuzorEvad::TInteractionHost::HasCellObject(int ARealCol, int ARow, TCellType Kind)
{
    return FGrid.HasCellTypeIn(ARealCol, ARow, {Kind});
}

bool TVezEzuzorEvad::TInteractionHost::CellImageIndex(int ARealCol, int ARow, int& Index)
{
    return FGrid.GetImageIdx(ARealCol, ARow, Index);
}

plat::TImageList* TVezEzuzorEvad::TInteractionHost::GridImages()
{
    return FGrid.GetGridImages();
}

plat::TColor TVezEzuzorEvad::TInteractionHost::CellColor(int ARealCol, int ARow)
{
    return FGrid.GetCellColor(ARealCol, ARow);
}

plat::TColor TVezEzuzorEvad::TInteractionHost::ShapeColor(int ARealCol, int ARow)
{
    return FGrid.GetShapeColor(ARealCol, ARow);
}

foundation::TZORStyle TVezEzuzorEvad::TInteractionHost::GridStyle() const
{
    return FGrid.GetComponentStyle();
}

bool TVezEzuzorEvad::TInteractionHost::FireDropDownHeaderClick(plat::TObject* Sender, int ButtonIndex)
{
    return FGrid.FireAlive([&] { FGrid.DropDownHeaderButtonClick(Sender, ButtonIndex); });
}

bool TVezEzuzorEvad::TInteractionHost::FireDropDownFooterClick(plat::TObject* Sender, int ButtonIndex)
{
    return FGrid.FireAlive([&] { FGrid.DropDownFooterButtonClick(Sender, ButtonIndex); });
}

bool TVezEzuzorEvad::TInteractionHost::FireImageSelected(int ARealCol, int ARow, int& Index)
{
    return !FGrid.OnImageSelected || FGrid.FireAlive([&] { FGrid.OnImageSelected(&FGrid, ARealCol, ARow, Index); });
}

bool TVezEzuzorEvad::TInteractionHost::FireColorSelected(int ARealCol, int ARow, plat::TColor& Color, std::string& Text)
{
    return !FGrid.OnColorSelected ||
           FGrid.FireAlive([&] { FGrid.OnColorSelected(&FGrid, ARealCol, ARow, Color, Text); });
}

bool TVezEzuzorEvad::TInteractionHost::WriteCellImageIndex(int ARealCol, int ARow, int Index)
{
    return FGrid.FireAlive([&] { FGrid.SetImageIdx(ARealCol, ARow, Index); });
}

bool TVezEzuzorEvad::TInteractionHost::WriteCellColor(int ARealCol, int ARow, plat::TColor Color)
{
    return FGrid.FireAlive([&] { FGrid.SetCellColor(ARealCol, ARow, Color); });
}

bool TVezEzuzorEvad::TInteractionHost::WriteShapeColor(int ARealCol, int ARow, plat::TColor Color)
{
    return FGrid.FireAlive([&] { FGrid.SetShapeColor(ARealCol, ARow, Color); });
}

}  // namespace skelda::grid
