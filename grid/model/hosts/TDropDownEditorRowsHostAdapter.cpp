// The grid's answers to the drop-down editors' rows (TDropDownEditorRowsHost) that take more than a
// line.

#include "grid/model/hosts/TDropDownEditorRowsHostAdapter.h"


#include <string>

namespace skelda::grid {

// These accessors return the grid's own drop-down editors by reference, all except the Vez grid
// editor, which comes back as a pointer.
TGridTrackbarDropDown& TDropDownEditorRowsHostAdapter::TrackbarEditor()
{
    return FGrid.TrackbarDropDown();
}

TGridMemoDropDown& TDropDownEditorRowsHostAdapter::MemoEditor()
{
    return FGrid.MemoDropDown();
}

TGridCalculatorDropDown& TDropDownEditorRowsHostAdapter::CalculatorEditor()
{
    return FGrid.CalculatorDropDown();
}

TGridDetailPickerDropDown& TDropDownEditorRowsHostAdapter::DetailEditor()
{
    return FGrid.DetailPickerDropDown();
}

TGridImageDropDown& TDropDownEditorRowsHostAdapter::ImageEditor()
{
    return FGrid.ImagePickerDropDown();
}

TGridTimepickerDropDown& TDropDownEditorRowsHostAdapter::TimePickerEditor()
{
    return FGrid.TimePickerDropDown();
}

TGridColorDropDown& TDropDownEditorRowsHostAdapter::ColorEditor()
{
    return FGrid.ColorPickerDropDown();
}

TGridGridDropDown& TDropDownEditorRowsHostAdapter::GridDropDownEditor()
{
    return FGrid.GridDropDown();
}

TVezGridDropDownEditor* TDropDownEditorRowsHostAdapter::VezGridDropDownEditor()
{
    return FGrid.VezGridDropDown();
}

bool TDropDownEditorRowsHostAdapter::HasCellObject(TRealCol ACol, TShownRow ARow, TCellType Kind)
{
    // The single kind is wrapped in a one-element list for HasCellTypeIn.
    return FGrid.HasCellTypeIn(ACol.Index(), ARow.Index(), {Kind});
}

bool TDropDownEditorRowsHostAdapter::CellImageIndex(TRealCol ACol, TShownRow ARow, int& Index)
{
    // Returns whether the cell has an image index; the index arrives through the out parameter.
    return FGrid.GetImageIdx(ACol.Index(), ARow.Index(), Index);
}

plat::TImageList* TDropDownEditorRowsHostAdapter::GridImages()
{
    return FGrid.GetGridImages();
}

plat::TColor TDropDownEditorRowsHostAdapter::CellColor(TRealCol ACol, TShownRow ARow)
{
    return FGrid.GetCellColor(ACol.Index(), ARow.Index());
}

plat::TColor TDropDownEditorRowsHostAdapter::ShapeColor(TRealCol ACol, TShownRow ARow)
{
    return FGrid.GetShapeColor(ACol.Index(), ARow.Index());
}

foundation::TZORStyle TDropDownEditorRowsHostAdapter::GridStyle() const
{
    return FGrid.GetComponentStyle();
}

bool TDropDownEditorRowsHostAdapter::FireDropDownHeaderClick(plat::TObject* Sender, int ButtonIndex)
{
    // Button clicks in the drop-down header and footer run through FireAlive, whose result is
    // returned.
    return FGrid.FireAlive([&] { FGrid.DropDownHeaderButtonClick(Sender, ButtonIndex); });
}

bool TDropDownEditorRowsHostAdapter::FireDropDownFooterClick(plat::TObject* Sender, int ButtonIndex)
{
    return FGrid.FireAlive([&] { FGrid.DropDownFooterButtonClick(Sender, ButtonIndex); });
}

bool TDropDownEditorRowsHostAdapter::FireImageSelected(TRealCol ACol, TShownRow ARow, int& Index)
{
    // With no handler assigned, the result is true without a call. Index is passed by reference,
    // so the handler can change the chosen image.
    return !FGrid.OnImageSelected || FGrid.FireAlive([&] { FGrid.OnImageSelected(&FGrid, ACol.Index(), ARow.Index(), Index); });
}

bool TDropDownEditorRowsHostAdapter::FireColorSelected(TRealCol ACol, TShownRow ARow, plat::TColor& Color, std::string& Text)
{
    // Color and Text are passed by reference, so the handler can change both before they are
    // written.
    return !FGrid.OnColorSelected ||
           FGrid.FireAlive([&] { FGrid.OnColorSelected(&FGrid, ACol.Index(), ARow.Index(), Color, Text); });
}

bool TDropDownEditorRowsHostAdapter::WriteCellImageIndex(TRealCol ACol, TShownRow ARow, int Index)
{
    // These writes run through FireAlive, so the caller learns whether the grid came through them.
    return FGrid.FireAlive([&] { FGrid.SetImageIdx(ACol.Index(), ARow.Index(), Index); });
}

bool TDropDownEditorRowsHostAdapter::WriteCellColor(TRealCol ACol, TShownRow ARow, plat::TColor Color)
{
    return FGrid.FireAlive([&] { FGrid.SetCellColor(ACol.Index(), ARow.Index(), Color); });
}

bool TDropDownEditorRowsHostAdapter::WriteShapeColor(TRealCol ACol, TShownRow ARow, plat::TColor Color)
{
    return FGrid.FireAlive([&] { FGrid.SetShapeColor(ACol.Index(), ARow.Index(), Color); });
}

bool TDropDownEditorRowsHostAdapter::FireEditorProp(TRealCol ACol, TShownRow ARow)
{
    // The state's current edit link is passed as the target that GetEditorProp fills.
    return FGrid.FireAlive([&] { FGrid.GetEditorProp(ACol.Index(), ARow.Index(), FState.Edit.EditLink); });
}

bool TDropDownEditorRowsHostAdapter::WriteEditText(TRealCol ACol, TShownRow ARow, const std::string& Value)
{
    // The text is written through SetDisplEditText at the real column.
    return FGrid.FireAlive([&] { FGrid.SetDisplEditText(ACol.Index(), ARow.Index(), Value); });
}

}  // namespace skelda::grid
