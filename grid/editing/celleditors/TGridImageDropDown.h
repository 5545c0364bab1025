#pragma once

#include "dropdowns/imagepicker/TVezImagePickerDropDown.h"
#include "grid/editing/celleditors/TDropDownCellEditor.h"

namespace skelda::grid {

// How the cell under the image picker keeps the image picked: as the image of an image-list cell,
// as the text of a data-image cell (the image index written as a number), or not at all (any
// other cell, whose text the picker leaves alone).
enum class TImageCellBinding { None, ImageList, DataImage };

// The grid's image-picker editor (edImagePickerDropDown): the image picker bound to its grid.
// Its value is the picked image, not the edit's text: Enter, Up and Down validate what the cell
// will hold, and Escape selects the image of the opening again. The edit shows the caption of
// the selected item.
class TGridImageDropDown : public TDropDownCellEditor<dropdowns::TVezImagePickerDropDown> {
public:
    explicit TGridImageDropDown(plat::TComponent* AOwner);

    std::string ClassName() const override { return "TGridImageDropDown"; }

    // Set by the rows as the editor opens: how the cell keeps the image and which one it showed
    // (-1: none), which is then selected.
    void BindCell(TImageCellBinding Binding, int ImageIndex);
    TImageCellBinding GetBinding() const { return FBinding; }
    int GetOpenedImageIndex() const { return FOpenedImageIndex; }

    std::string CellValue() override;
    void ShowCellValue(const std::string& Value) override;

protected:
    void RestoreCellValue() override;

private:
    // Selects the first item with the image (none for -1 or an image no item has) and shows its
    // caption.
    void SelectImage(int ImageIndex);

    TImageCellBinding FBinding = TImageCellBinding::None;
    int FOpenedImageIndex = -1;
};

}  // namespace skelda::grid
