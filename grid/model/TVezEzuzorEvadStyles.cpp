/*
 * Forwards the grid's look, theme, styles and colour tones to FStyles, and styles or tones one
 * drop-down editor at a time. MadeDropDown maps a drop-down kind to the editor pointer kept in the
 * grid's state. StyleDropDown and ToneDropDown act only through that lookup, so a kind whose
 * editor has not been made, or a kind the switch does not list, is silently skipped.
 * ToneInplaceEditors accepts tones but does nothing with them.
 */
#include "grid/model/TVezEzuzorEvad.h"

#include "grid/editing/celleditors/TGridCalculatorDropDown.h"
#include "grid/editing/celleditors/TGridColorDropDown.h"
#include "grid/editing/celleditors/TGridDetailPickerDropDown.h"
#include "grid/editing/celleditors/TGridGridDropDown.h"
#include "grid/editing/celleditors/TGridImageDropDown.h"
#include "grid/editing/celleditors/TGridMemoDropDown.h"
#include "grid/editing/celleditors/TGridTimepickerDropDown.h"
#include "grid/editing/celleditors/TGridTrackbarDropDown.h"
#include "grid/editing/celleditors/TVezGridDropDownEditor.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/styles/TGridStyles.h"

namespace skelda::grid {

// Each of these setters and getters hands the call straight to FStyles with its argument
// unchanged.
void TVezEzuzorEvad::SetLook(TGridLook Value) { FStyles->SetLook(Value); }
void TVezEzuzorEvad::StyleDropDownEditors(foundation::TZORStyle AStyle) { FStyles->StyleDropDownEditors(AStyle); }
void TVezEzuzorEvad::SetTheme(int Scheme) { FStyles->SetTheme(Scheme); }
void TVezEzuzorEvad::UpdateOfficeTheme() { FStyles->UpdateOfficeTheme(); }
foundation::TZORStyle TVezEzuzorEvad::GetComponentStyle() const { return FStyles->GetStyle(); }
const foundation::TColorTones& TVezEzuzorEvad::GetColorTones() const { return FStyles->GetColorTones(); }

namespace {

// The drop-down editor of a kind when the grid has made it; nullptr otherwise.
dropdowns::TVezCustomDropDown* MadeDropDown(const TVezEzuzorEvadState& State, TDropDownKind AKind)
{
    switch (AKind) {
    case TDropDownKind::Trackbar:
        return State.TrackbarDropDown;
    case TDropDownKind::Memo:
        return State.MemoDropDown;
    case TDropDownKind::Calculator:
        return State.CalculatorDropDown;
    case TDropDownKind::Timepicker:
        return State.TimePickerDropDown;
    case TDropDownKind::DetailPicker:
        return State.DetailPickerDropDown;
    case TDropDownKind::Image:
        return State.ImagePickerDropDown;
    case TDropDownKind::Color:
        return State.ColorPickerDropDown;
    case TDropDownKind::Grid:
        return State.GridDropDown;
    case TDropDownKind::VezGrid:
        // The VezGrid kind is held as a wrapper, so its inner control is the drop-down that gets
        // styled; a null wrapper gives nullptr, like any kind not made yet.
        return State.VezGridDropDown ? &State.VezGridDropDown->Control() : nullptr;
    // Any kind without a case here yields nullptr, which makes styling or toning it a no-op.
    default:
        return nullptr;
    }
}

}  // namespace

void TVezEzuzorEvad::SetStyle(foundation::TZORStyle AStyle)
{
    FStyles->SetStyle(AStyle);
}

void TVezEzuzorEvad::SetComponentStyle(foundation::TZORStyle AStyle)
{
    FStyles->SetComponentStyle(AStyle);
}

void TVezEzuzorEvad::SetColorTones(const foundation::TColorTones& ATones)
{
    FStyles->SetColorTones(ATones);
}

void TVezEzuzorEvad::StyleDropDown(TDropDownKind AKind, foundation::TZORStyle AStyle)
{
    // No style is kept here for an editor made later; when the lookup gives nullptr the call
    // simply ends.
    if (dropdowns::TVezCustomDropDown* Editor = MadeDropDown(*FState, AKind))
        Editor->SetComponentStyle(AStyle);
}

void TVezEzuzorEvad::ToneDropDown(TDropDownKind AKind, const foundation::TColorTones& ATones)
{
    if (dropdowns::TVezCustomDropDown* Editor = MadeDropDown(*FState, AKind))
        Editor->SetColorTones(ATones);
}

// The in-place editors have no button or border colours of their own yet; they will take the
// tones' here.
void TVezEzuzorEvad::ToneInplaceEditors(const TEditorTones&) {}

}  // namespace skelda::grid
