#include "grid/editing/celleditors/TGridImageDropDown.h"

#include "grid/support/OnExit.h"
#include "foundation/text/NumberTexts.h"

#include <utility>

namespace skelda::grid {

using namespace foundation;

TGridImageDropDown::TGridImageDropDown(plat::TComponent* AOwner)
    : TDropDownCellEditor<dropdowns::TVezImagePickerDropDown>(AOwner)
{
}

void TGridImageDropDown::BindCell(TImageCellBinding Binding, int ImageIndex)
{
    FBinding = Binding;
    SelectImage(ImageIndex);
    FOpenedImageIndex = GetImageIndex();
}

void TGridImageDropDown::SelectImage(int ImageIndex)
{
    // The editor's own selections (the cell's image as it opens, Escape) are no picks.
    plat::TNotifyEvent Select = std::move(OnSelect);
    const plat::TControlRef<> Alive(this);
    const TOnExit Restore([&] {
        if (Alive)
            OnSelect = std::move(Select);
    });
    if (ImageIndex < 0)
        SetItemIndex(-1);
    else
        SetImageIndex(ImageIndex);
    const int Item = GetItemIndex();
    SetText(Item >= 0 ? GetItems().GetItem(Item).GetCaption() : std::string());
}

std::string TGridImageDropDown::CellValue()
{
    if (FBinding == TImageCellBinding::DataImage)
        return std::to_string(GetImageIndex());
    return GetHost() ? Host().CurrentCell() : GetText();
}

void TGridImageDropDown::ShowCellValue(const std::string& Value)
{
    // Only a data-image cell's text names an image; other cells' texts are not the picker's.
    int ImageIndex = -1;
    if (FBinding == TImageCellBinding::DataImage)
        SelectImage(TryCellTextToInt(Value, ImageIndex) ? ImageIndex : -1);
}

void TGridImageDropDown::RestoreCellValue()
{
    SelectImage(FOpenedImageIndex);
}

}  // namespace skelda::grid
