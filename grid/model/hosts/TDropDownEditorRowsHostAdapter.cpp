// The grid's answers to the drop-down editors' rows (TDropDownEditorRowsHost) that take more than a
// line.

#include "grid/model/hosts/TDropDownEditorRowsHostAdapter.h"


#include <string>

namespace skelda::grid {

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

bool TDropDownEditorRowsHostAdapter::HasCellObject(int ARealCol, int ARow, TCellType Kind)
{
    return FGrid.HasCellTypeIn(ARealCol, ARow, {Kind});
}

bool TDropDownEditorRowsHostAdapter::CellImageIndex(int ARealCol, int ARow, int& Index)
{
    return FGrid.GetImageIdx(ARealCol, ARow, Index);
}

plat::TImageList* TDropDownEditorRowsHostAdapter::GridImages()
{
    return FGrid.GetGridImages();
}

plat::TColor TDropDownEditorRowsHostAdapter::CellColor(int ARealCol, int ARow)
{
    return FGrid.GetCellColor(ARealCol, ARow);
}

plat::TColor TDropDownEditorRowsHostAdapter::ShapeColor(int ARealCol, int ARow)
{
    return FGrid.GetShapeColor(ARealCol, ARow);
}

foundation::TZORStyle TDropDownEditorRowsHostAdapter::GridStyle() const
{
    return FGrid.GetComponentStyle();
}

bool TDropDownEditorRowsHostAdapter::FireDropDownHeaderClick(plat::TObject* Sender, int ButtonIndex)
{
    return FGrid.FireAlive([&] { FGrid.DropDownHeaderButtonClick(Sender, ButtonIndex); });
}

bool TDropDownEditorRowsHostAdapter::FireDropDownFooterClick(plat::TObject* Sender, int ButtonIndex)
{
    return FGrid.FireAlive([&] { FGrid.DropDownFooterButtonClick(Sender, ButtonIndex); });
}

bool TDropDownEditorRowsHostAdapter::FireImageSelected(int ARealCol, int ARow, int& Index)
{
    return !FGrid.OnImageSelected || FGrid.FireAlive([&] { FGrid.OnImageSelected(&FGrid, ARealCol, ARow, Index); });
}

bool TDropDownEditorRowsHostAdapter::FireColorSelected(int ARealCol, int ARow, plat::TColor& Color, std::string& Text)
{
    return !FGrid.OnColorSelected ||
           FGrid.FireAlive([&] { FGrid.OnColorSelected(&FGrid, ARealCol, ARow, Color, Text); });
}

bool TDropDownEditorRowsHostAdapter::WriteCellImageIndex(int ARealCol, int ARow, int Index)
{
    return FGrid.FireAlive([&] { FGrid.SetImageIdx(ARealCol, ARow, Index); });
}

bool TDropDownEditorRowsHostAdapter::WriteCellColor(int ARealCol, int ARow, plat::TColor Color)
{
    return FGrid.FireAlive([&] { FGrid.SetCellColor(ARealCol, ARow, Color); });
}

bool TDropDownEditorRowsHostAdapter::WriteShapeColor(int ARealCol, int ARow, plat::TColor Color)
{
    return FGrid.FireAlive([&] { FGrid.SetShapeColor(ARealCol, ARow, Color); });
}

bool TDropDownEditorRowsHostAdapter::FireEditorProp(int ARealCol, int ARow)
{
    return FGrid.FireAlive([&] { FGrid.GetEditorProp(ARealCol, ARow, FState.Edit.EditLink); });
}

bool TDropDownEditorRowsHostAdapter::WriteEditText(int ARealCol, int ARow, const std::string& Value)
{
    return FGrid.FireAlive([&] { FGrid.SetDisplEditText(ARealCol, ARow, Value); });
}

}  // namespace skelda::grid
