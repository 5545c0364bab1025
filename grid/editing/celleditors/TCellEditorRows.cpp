/*
 * Opens, loads and closes the grid's special cell editors, one control per kind reached through
 * FHost. Show picks the editor by kind, loads it from the cell's edit text (around the owner's
 * FireEditorProp set-up for most kinds), records FOpenedValue, then presents it with the focus and
 * types the starting character. Commit reads the editor back and writes through FHost only while
 * edit mode is on and the value differs from both FOpenedValue and the cell's original text; it
 * then conceals the editor. After each call that can run an owner's handler, a TControlRef is
 * checked, and nothing more of a freed editor runs.
 */
#include "grid/editing/celleditors/TCellEditorRows.h"

#include "grid/cells/EditedCell.h"
#include "grid/editing/celleditors/PickerDates.h"
#include "grid/editing/celleditors/TGridButton.h"
#include "grid/editing/celleditors/TGridCheckBox.h"
#include "grid/editing/celleditors/TGridCombo.h"
#include "grid/editing/celleditors/TGridDatePicker.h"
#include "grid/editing/celleditors/TGridDateTimePicker.h"
#include "grid/editing/celleditors/TGridEditBtn.h"
#include "grid/editing/celleditors/TGridSpin.h"
#include "grid/editing/celleditors/TGridUnitEditBtn.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TNavigation.h"
#include "foundation/text/DateTexts.h"
#include "foundation/text/NumberTexts.h"
#include "platform/controls/core/MessageDelivery.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/TStrings.h"
#include "platform/system/Clock.h"
#include "platform/system/Conversions.h"
#include "platform/system/Environment.h"

#include <algorithm>

namespace skelda::grid {

using namespace foundation;

namespace {

bool IsSpinKind(TEditorType Kind)
{
    return Kind == edSpinEdit || Kind == edFloatSpinEdit || Kind == edTimeSpinEdit || Kind == edDateSpinEdit;
}

bool IsEditBtnKind(TEditorType Kind)
{
    return Kind == edEditBtn || Kind == edNumericEditBtn || Kind == edFloatEditBtn;
}

bool IsUnitKind(TEditorType Kind)
{
    return Kind == edUnitEditBtn || Kind == edNumericUnitEditBtn || Kind == edFloatUnitEditBtn;
}

bool IsPickerKind(TEditorType Kind)
{
    return Kind == edDateEdit || Kind == edDateEditUpDown || Kind == edTimeEdit || Kind == edDateTimeEdit;
}

// The looks whose combo editor is drawn flat.
bool IsFlatLook(TGridLook Look)
{
    switch (Look) {
    case glSoft:
    case glZOR:
    case glXP:
    case glListView:
    case glVista:
    case glWin7:
    case glOffice2007:
        return true;
    default:
        return false;
    }
}

plat::TDateTime Now()
{
    return plat::Env().Clock->Now();
}

// The text is trimmed first. Anything that is still not a whole number opens the spin at 0.
int ReadInteger(const std::string& Text)
{
    int Value = 0;
    return TryTextToInt(plat::Trim(Text), Value) ? Value : 0;
}

double ReadFloat(const std::string& Text)
{
    // A copy of the locale settings differs only in its decimal separator, '.', so the normalised
    // text is read with a point. An unreadable text gives 0.
    plat::TFormatSettings Point = plat::FormatSettings();
    Point.DecimalSeparator = '.';
    double Value = 0;
    return plat::TryStrToFloat(NormalizeNumberText(Text), Value, Point) ? Value : 0;
}

}  // namespace

bool TCellEditorRows::Serves(TEditorType Kind)
{
    // These are exactly the kinds Show and Commit branch on. Any other kind reaches their default,
    // which does nothing and answers true.
    return IsSpinKind(Kind) || IsEditBtnKind(Kind) || IsUnitKind(Kind) || IsPickerKind(Kind) ||
           Kind == edComboEdit || Kind == edComboList || Kind == edCheckBox || Kind == edButton;
}

// ---- Opening ------------------------------------------------------------------------------------

TCellEditorRows::TPlace TCellEditorRows::PlaceOf(TShownCol ACol, TShownRow ARow, plat::TWinControl& Editor)
{
    TPlace Place;
    Place.R = FHost.EditorRect(ACol, ARow);
    // Width and height are one less than the rect's: a rect from Left 10 to Right 90 gives W 79.
    Place.W = Place.R.Right - Place.R.Left - 1;
    Place.H = Place.R.Bottom - Place.R.Top - 1;
    Place.Color = FHost.EditorLook(ACol, ARow, Editor.Font());
    return Place;
}

bool TCellEditorRows::Present(plat::TWinControl& Editor, plat::TColor Color)
{
    Editor.SetVisible(true);
    Editor.SetEnabled(true);
    Editor.SetColor(Color);
    // Taking the focus runs the grid's exit handling, which may free the grid and its editors.
    const plat::TControlRef<> Alive(&Editor);
    if (Editor.CanFocus())
        Editor.SetFocus();
    if (!Alive)
        return false;
    // The grid records the editor only after the focus step survived, so it never keeps a freed
    // editor as its edit control.
    FHost.SetEditCtrl(&Editor);
    return true;
}

// Typed at once, not posted: keys typed fast after it (a scanner, a tool that types a paste) may
// already wait in the event queue, and a posted character would come in behind them.
bool TCellEditorRows::TypeStartChar(plat::TWinControl& Editor)
{
    const plat::TControlRef<> Alive(&Editor);
    // A zero StartEditChar means no typed character began the edit, and nothing is sent.
    if (const char32_t Ch = FHost.StartEditChar(); Ch != 0)
        plat::SendMessage(&Editor, plat::WM_CHAR, Ch);
    return static_cast<bool>(Alive);
}

bool TCellEditorRows::Conceal(plat::TWinControl& Editor)
{
    // Edit mode ends before the hiding, so handlers it runs already see the edit as over.
    FHost.SetEditMode(false);
    const plat::TControlRef<> Alive(&Editor);
    // A combo's open list closes first, as a step of its own: the owner hears of it
    // (OnComboCloseUp), and its handler may free the grid with its editors, which disabling the
    // combo with the list open would go on touching.
    if (auto* Combo = dynamic_cast<TGridCombo*>(&Editor)) {
        Combo->SetDroppedDown(false);
        if (!Alive)
            return false;
    }
    Editor.SetEnabled(false);
    Editor.SetVisible(false);
    return static_cast<bool>(Alive);
}

bool TCellEditorRows::Show(TEditorType Kind, TShownCol ACol, TShownRow ARow)
{
    // Without date pickers, picker kinds open nothing and answer true, since the grid is alive.
    // Commit skips them the same way.
    if (IsPickerKind(Kind) && !FHost.DatePickersAvailable())
        return true;
    if (IsSpinKind(Kind))
        return ShowSpin(Kind, ACol, ARow);
    if (IsEditBtnKind(Kind))
        return ShowEditBtn(ACol, ARow);
    if (IsUnitKind(Kind))
        return ShowUnitEdit(ACol, ARow);
    switch (Kind) {
    case edComboEdit:
    case edComboList:
        return ShowCombo(Kind, ACol, ARow);
    case edCheckBox:
        return ShowCheckBox(ACol, ARow);
    case edButton:
        return ShowButton(ACol, ARow);
    case edDateEdit:
    case edDateEditUpDown:
    case edTimeEdit:
        return ShowDatePicker(Kind, ACol, ARow);
    case edDateTimeEdit:
        return ShowDateTimePicker(ACol, ARow);
    default:
        return true;
    }
}

bool TCellEditorRows::ShowSpin(TEditorType Kind, TShownCol ACol, TShownRow ARow)
{
    TGridSpin& Spin = FHost.SpinEditor();
    Spin.ReCreate();
    const TPlace Place = PlaceOf(ACol, ARow, Spin);
    Spin.SetBounds(Place.R.Left, Place.R.Top, Place.W, Place.H);
    Spin.SetExcelStyleDecimalSeparator(FHost.ExcelStyleDecimalSeparator());
    const std::string Text = FHost.EditText(ACol, ARow);
    // EditedCell gives the stored cell, whose column and row the owner's set-up event receives.
    const TStoredCell Edited = EditedCell(FHost, ACol, ARow);
    // The owner sets the limits and steps before the value is read through them.
    if (!FHost.FireEditorProp(Edited.Col, Edited.Row))
        return false;
    // Integer and float values go through the readers above, so an unreadable cell opens at 0. A
    // time spin takes the text as it stands.
    switch (Kind) {
    case edSpinEdit:
        Spin.SetSpinType(sptNormal);
        Spin.SetValue(ReadInteger(Text));
        break;
    case edFloatSpinEdit:
        Spin.SetSpinType(sptFloat);
        Spin.SetFloatValue(ReadFloat(Text));
        break;
    case edTimeSpinEdit:
        Spin.SetSpinType(sptTime);
        Spin.SetText(Text);
        break;
    default: {
        Spin.SetSpinType(sptDate);
        plat::TDateTime Date = Now();
        // The date kind: an empty or unreadable text opens on the present moment.
        if (!Text.empty() && !ParseDateTimeText(Text, Date))
            Date = Now();
        Spin.SetDateValue(Date);
        break;
    }
    }
    // FOpenedValue is the text as the spin shows it after loading, which can differ from the
    // cell's own text. Committing that showing unchanged then writes nothing.
    FOpenedValue = Spin.GetText();
    const plat::TControlRef<> Alive(&Spin);
    if (!Present(Spin, Place.Color))
        return false;
    // A press on the cell's own spin button opened the editor: it also takes that step.
    if (FHost.SpinUpPressed())
        Spin.UpClick(&Spin);
    else if (FHost.SpinDownPressed())
        Spin.DownClick(&Spin);
    // Alive is checked again after the step click, before the start character is typed.
    return Alive && TypeStartChar(Spin);
}

bool TCellEditorRows::ShowCombo(TEditorType Kind, TShownCol ACol, TShownRow ARow)
{
    TGridCombo& Combo = FHost.ComboEditor();
    const bool List = Kind == edComboList;
    const TStoredCell Edited = EditedCell(FHost, ACol, ARow);
    const TPlace Place = PlaceOf(ACol, ARow, Combo);
    Combo.SetStyle(List ? plat::csDropDownList : plat::csDropDown);
    Combo.SetDropDownCount(FHost.ControlLook().GetDropDownCount());
    // The owner's set-up runs before the items are searched and selected below, so the items
    // present after it are the ones matched.
    if (!FHost.FireEditorProp(Edited.Col, Edited.Row))
        return false;
    Combo.SetDroppedDown(false);
    // The open list hangs below the field; the field itself fills the cell.
    Combo.SetBounds(Place.R.Left, Place.R.Top, Place.W, Place.H);
    // Only the editable style gets a field height. For example, a 24-pixel cell gives H 23 and a
    // field of 17.
    if (!List)
        Combo.SetFieldHeight(Place.H - 6);
    const int Idx = FHost.ComboIdx();
    bool ReportFirst = false;
    if (List) {
        // The list style selects the item equal to the cell's display text. Failing that, with no
        // ComboIdx (-1) it chooses item 0; otherwise it selects ComboIdx.
        const int Match = Combo.Items().IndexOf(FHost.DisplayText(Edited.Col, Edited.Row));
        if (Match >= 0) {
            Combo.SetItemIndex(Match);
        } else if (Idx == -1) {
            // A text the list does not hold becomes its first item, and the owner hears of it.
            const plat::TControlRef<> Alive(&Combo);
            Combo.ChooseItem(0);
            if (!Alive)
                return false;
            // ReportFirst is raised only when an item 0 exists for the report below to name.
            ReportFirst = Combo.Items().Count() > 0;
        } else {
            Combo.SetItemIndex(Idx);
        }
    } else {
        Combo.SetText(FHost.EditText(ACol, ARow));
        // In the editable style ComboIdx applies only when the text matched no item.
        if (Idx != -1 && Combo.GetItemIndex() < 0)
            Combo.SetItemIndex(Idx);
        Combo.SetMaxLength(FHost.MaxComboLength());
    }
    const bool Flat = IsFlatLook(FHost.Look());
    Combo.SetFlat(Flat);
    Combo.SetEtched(Flat);
    // AutoComboDropSize sizes the open list to its items. Otherwise a positive DropWidth sets the
    // list's width, and 0 leaves it as is.
    if (FHost.Navigation().GetAutoComboDropSize())
        Combo.SizeDropDownWidth();
    else if (Combo.GetDropWidth() > 0)
        Combo.SetDroppedWidth(Combo.GetDropWidth());
    // Recorded after the text or item was set, so FOpenedValue is what the combo shows on opening.
    FOpenedValue = Combo.GetText();
    const plat::TControlRef<> Alive(&Combo);
    if (!Present(Combo, Place.Color))
        return false;
    const TMouseActions& Actions = FHost.MouseActions();
    if (Actions.GetDirectComboDrop() || FHost.ControlLook().GetDropDownAlwaysVisible())
        Combo.SetDroppedDown(true);
    // Dropping the list may have freed the combo, so each later step first checks Alive. A false
    // from SelectionChangedNotify ends here.
    if (Alive && Actions.GetDirectEdit() && Actions.GetDirectComboDrop() && !FHost.SelectionChangedNotify())
        return false;
    // The substitution of item 0 is reported only now, once the combo is shown, with item 0's text
    // and object.
    if (Alive && ReportFirst &&
        !FHost.FireComboChange(Edited.Col, Edited.Row, 0, Combo.Items().GetStrings(0), Combo.Items().GetObjects(0)))
        return false;
    return Alive && TypeStartChar(Combo);
}

bool TCellEditorRows::ShowEditBtn(TShownCol ACol, TShownRow ARow)
{
    TGridEditBtn& Edit = FHost.EditBtnEditor();
    Edit.ReCreate();
    const TPlace Place = PlaceOf(ACol, ARow, Edit);
    // Bounds use the editor's own height at first; the cell's height is applied after presenting.
    Edit.SetBounds(Place.R.Left, Place.R.Top, Place.W, Edit.GetHeight());
    Edit.SetText(FHost.EditText(ACol, ARow));
    Edit.SetMaxLength(FHost.EditLimit());
    // This kind has no owner set-up step before its opening value is recorded.
    FOpenedValue = Edit.GetText();
    if (!Present(Edit, Place.Color))
        return false;
    Edit.SetHeight(Place.H);
    return TypeStartChar(Edit);
}

bool TCellEditorRows::ShowUnitEdit(TShownCol ACol, TShownRow ARow)
{
    TGridUnitEditBtn& Edit = FHost.UnitEditor();
    Edit.ReCreate();
    const TPlace Place = PlaceOf(ACol, ARow, Edit);
    Edit.SetBounds(Place.R.Left, Place.R.Top, Place.W, Edit.GetHeight());
    Edit.SetMaxLength(FHost.EditLimit());
    const std::string Text = FHost.EditText(ACol, ARow);
    const TStoredCell Edited = EditedCell(FHost, ACol, ARow);
    // Split after the owner's set-up, so that the units it gives there are the ones matched.
    if (!FHost.FireEditorProp(Edited.Col, Edited.Row))
        return false;
    Edit.LoadTextAndUnit(Text);
    // The opening value is the text followed by the unit id, the same concatenation Commit
    // compares. For example, "12" and "mm" give "12mm".
    FOpenedValue = Edit.GetText() + Edit.GetUnitID();
    if (!Present(Edit, Place.Color))
        return false;
    Edit.SetHeight(Place.H);
    return TypeStartChar(Edit);
}

bool TCellEditorRows::ShowCheckBox(TShownCol ACol, TShownRow ARow)
{
    TGridCheckBox& Box = FHost.CheckBoxEditor();
    Box.ReCreate();
    const TPlace Place = PlaceOf(ACol, ARow, Box);
    Box.SetBounds(Place.R.Left, Place.R.Top, Place.W, Place.H);
    const std::string Text = FHost.EditText(ACol, ARow);
    Box.SetCaption(Text);
    const TStoredCell Edited = EditedCell(FHost, ACol, ARow);
    // The box is checked only when the cell's text equals the check text for the checked state.
    Box.SetChecked(Text == FHost.CheckText(Edited.Col, Edited.Row, true));
    Box.SetVisible(true);
    Box.SetEnabled(true);
    // Unlike Present, this neither colours the box nor records it with SetEditCtrl, and it types
    // no start character.
    const plat::TControlRef<> Alive(&Box);
    if (Box.CanFocus())
        Box.SetFocus();
    return static_cast<bool>(Alive);
}

bool TCellEditorRows::ShowButton(TShownCol ACol, TShownRow ARow)
{
    TGridButton& Button = FHost.ButtonEditor();
    Button.ReCreate();
    const TPlace Place = PlaceOf(ACol, ARow, Button);
    // The button reaches one pixel beyond the cell rect on every side, and it keeps its own
    // colour.
    Button.SetBounds(Place.R.Left - 1, Place.R.Top - 1, Place.W + 2, Place.H + 2);
    Button.SetCaption(FHost.EditText(ACol, ARow));
    return Present(Button, Button.GetColor());
}

bool TCellEditorRows::ShowDatePicker(TEditorType Kind, TShownCol ACol, TShownRow ARow)
{
    TGridDatePicker& Picker = FHost.DateEditor();
    // The parent is set before ReCreate.
    Picker.SetParent(FHost.EditorParent());
    Picker.ReCreate();
    const TPlace Place = PlaceOf(ACol, ARow, Picker);
    const std::string Text = FHost.EditText(ACol, ARow);
    const TStoredCell Edited = EditedCell(FHost, ACol, ARow);
    if (Kind == edTimeEdit) {
        Picker.SetKind(plat::dtkTime);
        Picker.LoadCellText(Text);
    } else {
        Picker.SetKind(plat::dtkDate);
        Picker.SetDateMode(Kind == edDateEditUpDown ? plat::dmUpDown : plat::dmComboBox);
        plat::TDateTime Date = Now();
        bool Converted = false;
        // A false from CustomStrToDate means the grid went. An unconverted text is left to the
        // picker's own LoadCellText.
        if (!Text.empty() && !FHost.CustomStrToDate(Text, Date, Converted))
            return false;
        if (Converted)
            Picker.SetDateTime(ClampPickerDate(Date, Picker.GetMinDate(), Picker.GetMaxDate()));
        else
            Picker.LoadCellText(Text);
    }
    // Here the owner's set-up runs after the value was loaded, unlike the spin and unit editors.
    if (!FHost.FireEditorProp(Edited.Col, Edited.Row))
        return false;
    Picker.SetBounds(Place.R.Left, Place.R.Top, Place.W, Place.H);
    FOpenedValue = Picker.CellText();
    const plat::TControlRef<> Alive(&Picker);
    if (!Present(Picker, Place.Color))
        return false;
    // A time picker takes no start character: a digit would land in whatever field has the caret.
    if (Kind == edTimeEdit)
        return true;
    if (FHost.MouseActions().GetDirectDateDrop())
        Picker.Perform(plat::WM_KEYDOWN, plat::VK_F4, 0);
    return Alive && TypeStartChar(Picker);
}

bool TCellEditorRows::ShowDateTimePicker(TShownCol ACol, TShownRow ARow)
{
    TGridDateTimePicker& Picker = FHost.DateTimeEditor();
    Picker.SetParent(FHost.EditorParent());
    const TPlace Place = PlaceOf(ACol, ARow, Picker);
    plat::TDateTime Value = Now();
    const std::string Text = FHost.EditText(ACol, ARow);
    const TStoredCell Edited = EditedCell(FHost, ACol, ARow);
    // An empty or unreadable text opens on the present moment, and that value is recorded as the
    // original date and time.
    if (!Text.empty() && !ParseDateTimeText(Text, Value))
        Value = Now();
    FHost.SetOriginalDateTime(Value);
    Picker.SetKind(dkDateTime);
    Picker.SetDateTime(Value);
    Picker.SetBorderStyle(plat::bsNone);
    // The picker is never made lower than its own height.
    Picker.SetBounds(Place.R.Left, Place.R.Top, Place.W, std::max(Picker.GetHeight(), Place.H));
    if (!FHost.FireEditorProp(Edited.Col, Edited.Row))
        return false;
    // In a column too narrow for both, the time part would cover the date: the editor reaches
    // over the next cells instead (at the grid's right edge over those before), with the formats
    // and font the owner just set.
    if (const int WidthPx = Picker.WidthShowingBothPx(); WidthPx > Picker.GetWidth()) {
        // The picker is shifted left to fit the client width, but never past 0. For example, with
        // ClientWidth 300, WidthPx 180 and Left 200, the left becomes min(200, 120) = 120.
        const int Left = std::max(0, std::min(Picker.GetLeft(), FHost.ClientWidth() - WidthPx));
        Picker.SetBounds(Left, Picker.GetTop(), WidthPx, Picker.GetHeight());
    }
    FOpenedValue = Picker.CellText();
    // This kind types no start character.
    return Present(Picker, Place.Color);
}

// ---- Committing ---------------------------------------------------------------------------------

bool TCellEditorRows::Unchanged(const std::string& Value) const
{
    // Either showing counts as no change. A spin that opened as "7" on a cell holding "007" writes
    // nothing for "7" or for "007".
    return Value == FOpenedValue || Value == FHost.OriginalCellValue();
}

bool TCellEditorRows::CommitText(plat::TWinControl& Editor, const std::string& Value, const TStoredCell& Edited)
{
    const plat::TControlRef<> Alive(&Editor);
    // Nothing is written once edit mode is off. A false from the write ends at once.
    if (FHost.EditMode() && !Unchanged(Value) && !FHost.WriteEditText(Edited.Col, Edited.Row, Value))
        return false;
    // A freed editor is not touched again and answers true.
    return !Alive || Conceal(Editor);
}

bool TCellEditorRows::Commit(TEditorType Kind, TRealCol ACol, TShownRow ARow)
{
    // BaseCell maps the real column and shown row to the stored cell that the writes address.
    const TStoredCell Edited = FHost.BaseCell(ACol, ARow);
    if (IsPickerKind(Kind) && !FHost.DatePickersAvailable())
        return true;
    if (IsSpinKind(Kind))
        return CommitSpin(Kind, Edited);
    if (IsEditBtnKind(Kind)) {
        TGridEditBtn& Edit = FHost.EditBtnEditor();
        return CommitText(Edit, Edit.GetText(), Edited);
    }
    if (IsUnitKind(Kind)) {
        TGridUnitEditBtn& Edit = FHost.UnitEditor();
        // Text plus unit id, matching the FOpenedValue of ShowUnitEdit.
        return CommitText(Edit, Edit.GetText() + Edit.GetUnitID(), Edited);
    }
    switch (Kind) {
    case edComboEdit:
    case edComboList: {
        TGridCombo& Combo = FHost.ComboEditor();
        return CommitText(Combo, Combo.GetText(), Edited);
    }
    case edCheckBox:
        return CommitCheckBox(Edited);
    case edButton:
        // The push button writes nothing; it is only hidden.
        return Conceal(FHost.ButtonEditor());
    case edDateEdit:
    case edDateEditUpDown:
    case edTimeEdit:
        return CommitDatePicker(Edited);
    case edDateTimeEdit:
        return CommitDateTimePicker(Edited);
    default:
        return true;
    }
}

bool TCellEditorRows::CommitSpin(TEditorType Kind, const TStoredCell& Edited)
{
    TGridSpin& Spin = FHost.SpinEditor();
    const std::string Text = Spin.GetText();
    const plat::TControlRef<> Alive(&Spin);
    bool GridAlive = true;
    if (!FHost.EditMode() || Unchanged(Text)) {
        // Escape, nothing typed, or an edit already ended: the cell keeps its text as it was.
    } else if (Spin.GetAllowEmptyValue() && plat::Trim(Text).empty()) {
        // With AllowEmptyValue, a blank text writes an empty cell rather than the spin's number.
        GridAlive = FHost.WriteEditText(Edited.Col, Edited.Row, "");
    } else {
        switch (Kind) {
        case edSpinEdit:
            // Integer, float and date spins write the spin's value rather than its text; a time
            // spin writes its text.
            GridAlive = FHost.WriteCellInt(Edited.Col, Edited.Row, Spin.GetValue());
            break;
        case edFloatSpinEdit:
            GridAlive = FHost.WriteCellFloat(Edited.Col, Edited.Row, Spin.GetFloatValue());
            break;
        case edTimeSpinEdit:
            GridAlive = FHost.WriteEditText(Edited.Col, Edited.Row, Text);
            break;
        default:
            GridAlive = FHost.WriteCellDate(Edited.Col, Edited.Row, Spin.GetDateValue());
            break;
        }
    }
    if (!GridAlive)
        return false;
    return !Alive || Conceal(Spin);
}

bool TCellEditorRows::CommitCheckBox(const TStoredCell& Edited)
{
    TGridCheckBox& Box = FHost.CheckBoxEditor();
    const plat::TControlRef<> Alive(&Box);
    // Only a toggle by the user writes: the cell then holds the text of the state it chose.
    if (Box.GetToggled() &&
        !FHost.WriteEditText(Edited.Col, Edited.Row, FHost.CheckText(Edited.Col, Edited.Row, Box.GetChecked())))
        return false;
    return !Alive || Conceal(Box);
}

bool TCellEditorRows::CommitDatePicker(const TStoredCell& Edited)
{
    TGridDatePicker& Picker = FHost.DateEditor();
    const std::string Text = Picker.CellText();
    const plat::TControlRef<> Alive(&Picker);
    if (FHost.EditMode() && !Unchanged(Text) && !FHost.WriteEditText(Edited.Col, Edited.Row, Text))
        return false;
    // A picker freed by the write answers true without being concealed.
    if (!Alive)
        return true;
    if (!Conceal(Picker))
        return false;
    // The drop-down is closed only after the picker was disabled and hidden.
    if (Picker.GetDropped())
        Picker.CloseUp();
    return true;
}

bool TCellEditorRows::CommitDateTimePicker(const TStoredCell& Edited)
{
    TGridDateTimePicker& Picker = FHost.DateTimeEditor();
    const std::string Text = Picker.CellText();
    const plat::TControlRef<> Alive(&Picker);
    // This write depends only on Unchanged, not on EditMode.
    if (!Unchanged(Text) && !FHost.WriteEditText(Edited.Col, Edited.Row, Text))
        return false;
    return !Alive || Conceal(Picker);
}

bool TCellEditorRows::TypesLive(TEditorType Kind)
{
    // Spin and edit-button kinds: the editors whose text LiveText reads.
    return IsSpinKind(Kind) || IsEditBtnKind(Kind);
}

std::string TCellEditorRows::LiveText(TEditorType Kind)
{
    if (IsSpinKind(Kind))
        return FHost.SpinEditor().GetText();
    // Any kind that is not a spin is read from the edit-button editor, so the text belongs to the
    // editor in use only where TypesLive holds.
    return FHost.EditBtnEditor().GetText();
}

}  // namespace skelda::grid
