/*
 * Opens the grid's drop-down editors over a cell and writes their values back. WithEditor picks
 * the editor by kind and hands each concrete editor class to a generic lambda, and ControlOf
 * reduces that editor to the shared drop-down control. Show dresses the control, lets the owner
 * set it up, places and fills it, records FOpenedValue, then focuses it, may open its popup and
 * types the starting character. Commit sends the image and colour pickers down their own paths and
 * writes any other kind's changed value. CommitColor keeps the colour it replaced in
 * FReplacedColor for TakeBackColor, and a TControlRef taken before each step that can run outside
 * events decides whether to go on.
 */
#include "grid/editing/celleditors/TDropDownEditorRows.h"

#include "grid/cells/EditedCell.h"
#include "grid/editing/celleditors/TGridCalculatorDropDown.h"
#include "grid/editing/celleditors/TGridColorDropDown.h"
#include "grid/editing/celleditors/TGridDetailPickerDropDown.h"
#include "grid/editing/celleditors/TGridGridDropDown.h"
#include "grid/editing/celleditors/TGridImageDropDown.h"
#include "grid/editing/celleditors/TGridMemoDropDown.h"
#include "grid/editing/celleditors/TGridTimepickerDropDown.h"
#include "grid/editing/celleditors/TGridTrackbarDropDown.h"
#include "grid/editing/celleditors/TVezGridDropDownEditor.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TMouseActions.h"
#include "foundation/text/NumberTexts.h"
#include "platform/controls/core/MessageDelivery.h"
#include "platform/controls/core/Messages.h"

#include <utility>


namespace skelda::grid {

using namespace foundation;

namespace {

// The control of an editor: the drop-down itself, or the one behind the grid drop-down's link.
dropdowns::TVezCustomDropDown& ControlOf(dropdowns::TVezCustomDropDown& Editor)
{
    return Editor;
}

// Overload resolution inside the generic lambdas picks this one for the grid drop-down editor,
// which is not itself a drop-down control and reaches one through Control().
dropdowns::TVezCustomDropDown& ControlOf(TVezGridDropDownEditor& Editor)
{
    return Editor.Control();
}

}  // namespace

// Lists the same kinds that WithEditor dispatches. A kind served here but missing from WithEditor
// would reach its default, which answers true without running Step, so Show and Commit would
// report success and do nothing.
bool TDropDownEditorRows::Serves(TEditorType Kind)
{
    switch (Kind) {
    case edTrackbarDropDown:
    case edMemoDropDown:
    case edCalculatorDropDown:
    case edTimePickerDropDown:
    case edDetailDropDown:
    case edColorPickerDropDown:
    case edImagePickerDropDown:
    case edGridDropDown:
    case edVezGridDropDown:
        return true;
    default:
        return false;
    }
}

// Each case passes a different static type, so Step is instantiated once per editor class. The
// answer is Step's, or true when no step ran.
template <typename TStep>
bool TDropDownEditorRows::WithEditor(TEditorType Kind, TStep Step)
{
    switch (Kind) {
    case edTrackbarDropDown:
        return Step(FHost.TrackbarEditor());
    case edMemoDropDown:
        return Step(FHost.MemoEditor());
    case edCalculatorDropDown:
        return Step(FHost.CalculatorEditor());
    case edTimePickerDropDown:
        return Step(FHost.TimePickerEditor());
    case edDetailDropDown:
        return Step(FHost.DetailEditor());
    case edColorPickerDropDown:
        return Step(FHost.ColorEditor());
    case edImagePickerDropDown:
        return Step(FHost.ImageEditor());
    case edGridDropDown:
        return Step(FHost.GridDropDownEditor());
    case edVezGridDropDown:
        if (TVezGridDropDownEditor* Editor = FHost.VezGridDropDownEditor())
            return Step(*Editor);
        // With no registered creator there is no editor, so nothing opens and the grid is reported
        // alive.
        return true;
    default:
        return true;
    }
}

// ---- Opening ------------------------------------------------------------------------------------

void TDropDownEditorRows::Dress(dropdowns::TVezCustomDropDown& Editor)
{
    Editor.SetDropDownHeader(FHost.ControlLook().DropDownHeader());
    Editor.SetDropDownFooter(FHost.ControlLook().DropDownFooter());
    Editor.SetComponentStyle(FHost.GridStyle());
    // Dress runs on every open and assigns these handlers afresh, so they replace earlier ones
    // rather than adding to them. The relay's liveness answer is dropped because the handler
    // signature returns nothing.
    Editor.OnDropDownHeaderButtonClick = [this](plat::TObject* Sender, int ButtonIndex) {
        (void)FHost.FireDropDownHeaderClick(Sender, ButtonIndex);
    };
    Editor.OnDropDownFooterButtonClick = [this](plat::TObject* Sender, int ButtonIndex) {
        (void)FHost.FireDropDownFooterClick(Sender, ButtonIndex);
    };
}

// The control is made visible before focusing, since a hidden control cannot take the focus. It
// becomes the grid's edit control only after the liveness check. When CanFocus refuses, it is
// still installed without the focus.
bool TDropDownEditorRows::Present(dropdowns::TVezCustomDropDown& Editor)
{
    Editor.SetVisible(true);
    // Taking the focus runs the grid's exit handling, which may free the grid and its editors.
    const plat::TControlRef<> Alive(&Editor);
    if (Editor.CanFocus())
        Editor.SetFocus();
    if (!Alive)
        return false;
    FHost.SetEditCtrl(&Editor);
    return true;
}

// Typed at once, not posted: keys typed fast after it (a scanner, a tool that types a paste) may
// already wait in the event queue, and a posted character would come in behind them.
bool TDropDownEditorRows::TypeStartChar(dropdowns::TVezCustomDropDown& Editor)
{
    const plat::TControlRef<> Alive(&Editor);
    // A start character of 0 sends nothing. The answer is whether the editor outlived handling the
    // character.
    if (const char32_t Ch = FHost.StartEditChar(); Ch != 0)
        plat::SendMessage(&Editor, plat::WM_CHAR, Ch);
    return static_cast<bool>(Alive);
}

void TDropDownEditorRows::FillImagePicker(const TStoredCell& Edited)
{
    TGridImageDropDown& Picker = FHost.ImageEditor();
    TImageCellBinding Binding = TImageCellBinding::None;
    // The image-list object is checked first, so a cell that has both kinds of object binds as
    // ImageList.
    if (FHost.HasCellObject(Edited.Col, Edited.Row, ctImageList))
        Binding = TImageCellBinding::ImageList;
    else if (FHost.HasCellObject(Edited.Col, Edited.Row, ctDataImage))
        Binding = TImageCellBinding::DataImage;
    if (Binding == TImageCellBinding::None) {
        // A cell with no image object leaves GridImages and the items alone and rebinds the picker
        // to the index it already holds.
        Picker.BindCell(Binding, Picker.GetImageIndex());
        return;
    }
    Picker.SetImages(FHost.GridImages());
    // Items are added only to an empty list, so those loaded on an earlier open are kept.
    if (Picker.GetItems().Count() == 0)
        Picker.AddImagesFromImageList();
    // For a data-image cell showing "3" the picker binds index 3, while "abc" binds -1. An
    // image-list cell that shows no image also binds -1.
    int ImageIndex = -1;
    if (Binding == TImageCellBinding::ImageList) {
        if (!FHost.CellImageIndex(Edited.Col, Edited.Row, ImageIndex))
            ImageIndex = -1;
    } else if (!TryCellTextToInt(FHost.DisplayText(Edited.Col, Edited.Row), ImageIndex)) {
        // A data-image cell whose text is no number shows no image rather than failing to open.
        ImageIndex = -1;
    }
    Picker.BindCell(Binding, ImageIndex);
}

void TDropDownEditorRows::FillColorPicker(const TStoredCell& Edited, const std::string& Text)
{
    // A shape cell opens on its fill colour even when the cell also has a background colour.
    const plat::TColor Color = FHost.HasCellObject(Edited.Col, Edited.Row, ctShape)
                                   ? FHost.ShapeColor(Edited.Col, Edited.Row)
                                   : FHost.CellColor(Edited.Col, Edited.Row);
    FHost.ColorEditor().BindCell(Color, Text);
}

void TDropDownEditorRows::FillMultiColumn(const std::string& Text)
{
    TGridGridDropDown& List = FHost.GridDropDownEditor();
    List.SetEditorEnabled(true);
    List.BeginUpdate();
    List.EndUpdate();
    // An empty cell opens on the first item; a text no item has chooses none.
    List.SetItemIndex(Text.empty() ? 0 : List.GetItemIndex(Text));
    List.ShowCellValue(Text);
}

void TDropDownEditorRows::FillGridDropDown(TVezGridDropDownEditor& Editor, const std::string& Text)
{
    Editor.Control().SetEditorEnabled(true);
    Editor.SetFixedRowAlways(true);
    Editor.BeginUpdate();
    Editor.EndUpdate();
    Editor.ShowCellValue(Text);
}

bool TDropDownEditorRows::Show(TEditorType Kind, TShownCol ACol, TShownRow ARow)
{
    return WithEditor(Kind, [&](auto& Editor) {
        dropdowns::TVezCustomDropDown& Control = ControlOf(Editor);
        // The edited cell is the base of the block under the shown cell, so a merged block is read
        // and written at its base.
        const TStoredCell Edited = EditedCell(FHost, ACol, ARow);
        // The grid's look is applied before FireEditorProp, so the owner's set-up sees it and can
        // override it.
        Dress(Control);
        if (!FHost.FireEditorProp(Edited.Col, Edited.Row))
            return false;
        const plat::TRect R = FHost.EditorRect(ACol, ARow);
        // EditorLook writes the cell's font into Control.Font() here. The returned background
        // colour is held back and applied only after filling.
        const plat::TColor Color = FHost.EditorLook(ACol, ARow, Control.Font());
        Control.SetBounds(R.Left, R.Top, 0, 0);
        Control.SetEnabled(true);
        Control.SetBorderStyle(plat::bsNone);
        // The editor is one pixel narrower and shorter than the cell's rectangle. For example,
        // Left 10 and Right 110 give a width of 99.
        Control.SetBounds(R.Left, R.Top, R.Right - R.Left - 1, R.Bottom - R.Top - 1);
        const std::string Text = FHost.EditText(ACol, ARow);
        // Filling runs the control's own events, which an owner may have set and which may free
        // the grid.
        const plat::TControlRef<> Alive(&Control);
        switch (Kind) {
        case edTimePickerDropDown:
            // The time picker takes its value before its edit is enabled. The detail list below
            // sets its text directly instead of using ShowCellValue.
            Editor.ShowCellValue(Text);
            Control.SetEditorEnabled(true);
            break;
        case edDetailDropDown:
            // The item of an earlier cell must not stay selected under this cell's text.
            FHost.DetailEditor().SetItemIndex(-1);
            Control.SetText(Text);
            Control.SetEditorEnabled(true);
            break;
        case edGridDropDown:
            FillMultiColumn(Text);
            break;
        case edVezGridDropDown:
            // This is reached only when WithEditor found the editor, so the pointer is not null
            // here.
            FillGridDropDown(*FHost.VezGridDropDownEditor(), Text);
            break;
        case edColorPickerDropDown:
            FillColorPicker(Edited, Text);
            break;
        case edImagePickerDropDown:
            FillImagePicker(Edited);
            break;
        default:
            Editor.ShowCellValue(Text);
            break;
        }
        if (!Alive)
            return false;
        // The opened value is read from the editor after filling, so Unchanged compares against
        // the text in whatever form the editor gives it.
        FOpenedValue = Editor.CellValue();
        // The pickers keep their own colours: the image picker shows its items in them, and the
        // colour picker's edit would hide the cell's colour under that same colour.
        if (Kind != edImagePickerDropDown && Kind != edColorPickerDropDown)
            Control.SetColor(Color);
        if (!Present(Control))
            return false;
        // The detail list's item is chosen again only after the control is presented. A text that
        // no item holds leaves the selection cleared earlier at -1.
        if (Kind == edDetailDropDown) {
            TGridDetailPickerDropDown& Detail = FHost.DetailEditor();
            const int Item = Detail.GetItems().IndexOf(Detail.GetText());
            if (Item >= 0)
                Detail.SetItemIndex(Item);
        }
        // Alive is checked again because SetItemIndex can run the control's events.
        if (Alive && FHost.MouseActions().GetDirectComboDrop())
            Control.ShowDropDown();
        // The starting character goes in last, after the popup may have opened, so it lands in the
        // fully opened editor.
        return Alive && TypeStartChar(Control);
    });
}

// ---- Committing ---------------------------------------------------------------------------------

bool TDropDownEditorRows::Unchanged(const std::string& Value) const
{
    // Either match counts. If the editor opened on "5" and the user types 6 and then 5 again,
    // Value equals FOpenedValue and nothing is written.
    return Value == FOpenedValue || Value == FHost.OriginalCellValue();
}

void TDropDownEditorRows::Conceal(dropdowns::TVezCustomDropDown& Editor)
{
    // Edit mode ends before the control is disabled and hidden, the steps that take its focus
    // away.
    FHost.SetEditMode(false);
    Editor.SetEnabled(false);
    Editor.SetVisible(false);
    // Hidden first, so that the closing popup gives the focus back to no one; cancelled, so that
    // it writes nothing the value did not already hold.
    Editor.HideDropDown(true);
}

// Outside edit mode nothing is written and the picker is only concealed. FireImageSelected may
// change ImageIndex before the write.
bool TDropDownEditorRows::CommitImage(const TStoredCell& Edited)
{
    TGridImageDropDown& Picker = FHost.ImageEditor();
    const plat::TControlRef<> Alive(&Picker);
    if (FHost.EditMode()) {
        int ImageIndex = Picker.GetImageIndex();
        if (!FHost.FireImageSelected(Edited.Col, Edited.Row, ImageIndex))
            return false;
        // A picker freed by the event while the grid survives writes nothing and still reports the
        // grid alive.
        if (!Alive)
            return true;
        switch (Picker.GetBinding()) {
        case TImageCellBinding::ImageList:
            // An image-list cell compares against the index the picker opened on. A data-image
            // cell instead writes the index as text, for example 4 as "4", and compares that text
            // through Unchanged.
            if (ImageIndex != Picker.GetOpenedImageIndex() &&
                !FHost.WriteCellImageIndex(Edited.Col, Edited.Row, ImageIndex))
                return false;
            break;
        case TImageCellBinding::DataImage: {
            const std::string Value = std::to_string(ImageIndex);
            if (!Unchanged(Value) && !FHost.WriteEditText(Edited.Col, Edited.Row, Value))
                return false;
            break;
        }
        case TImageCellBinding::None:
            break;
        }
    }
    if (Alive)
        Conceal(Picker);
    return true;
}

bool TDropDownEditorRows::CommitColor(const TStoredCell& Edited)
{
    TGridColorDropDown& Picker = FHost.ColorEditor();
    const plat::TControlRef<> Alive(&Picker);
    // The record is cleared first, so a TakeBackColor after a commit that wrote no colour restores
    // nothing.
    FReplacedColor.reset();
    if (FHost.EditMode()) {
        plat::TColor Color = Picker.GetSelectedColor();
        std::string Text = Picker.CellValue();
        if (!FHost.FireColorSelected(Edited.Col, Edited.Row, Color, Text))
            return false;
        if (!Alive)
            return true;
        // The text is written before the colour, and each only when it differs from what the cell
        // opened with.
        if (!Unchanged(Text) && !FHost.WriteEditText(Edited.Col, Edited.Row, Text))
            return false;
        if (Color != Picker.GetOpenedColor()) {
            const bool Shape = FHost.HasCellObject(Edited.Col, Edited.Row, ctShape);
            // The opened colour and whether the cell is a shape are recorded before the write, so
            // TakeBackColor restores the same place with the same kind of write.
            FReplacedColor = TReplacedColor{Edited, Shape, Picker.GetOpenedColor()};
            if (!WriteColor(*FReplacedColor, Color))
                return false;
        }
    }
    if (Alive)
        Conceal(Picker);
    return true;
}

bool TDropDownEditorRows::WriteColor(const TReplacedColor& Where, plat::TColor Color)
{
    return Where.Shape ? FHost.WriteShapeColor(Where.Cell.Col, Where.Cell.Row, Color)
                       : FHost.WriteCellColor(Where.Cell.Col, Where.Cell.Row, Color);
}

bool TDropDownEditorRows::TakeBackColor()
{
    if (!FReplacedColor)
        return true;
    // std::exchange empties the record before the write, so a second call finds nothing and
    // answers true.
    const TReplacedColor Replaced = *std::exchange(FReplacedColor, std::nullopt);
    return WriteColor(Replaced, Replaced.Color);
}

bool TDropDownEditorRows::Commit(TEditorType Kind, TRealCol ACol, TShownRow ARow)
{
    // The base cell is taken from the real column here, unlike Show, which starts from shown
    // coordinates.
    const TStoredCell Edited = FHost.BaseCell(ACol, ARow);
    if (Kind == edImagePickerDropDown)
        return CommitImage(Edited);
    if (Kind == edColorPickerDropDown)
        return CommitColor(Edited);
    return WithEditor(Kind, [&](auto& Editor) {
        dropdowns::TVezCustomDropDown& Control = ControlOf(Editor);
        const plat::TControlRef<> Alive(&Control);
        const std::string Value = Editor.CellValue();
        // Outside edit mode nothing is written, but a surviving control is still concealed.
        if (FHost.EditMode() && !Unchanged(Value) && !FHost.WriteEditText(Edited.Col, Edited.Row, Value))
            return false;
        if (Alive)
            Conceal(Control);
        return true;
    });
}

}  // namespace skelda::grid
