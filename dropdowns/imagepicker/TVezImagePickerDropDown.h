#pragma once

#include "dropdowns/base/DropDownTypes.h"
#include "dropdowns/base/TItemAppearance.h"
#include "dropdowns/base/TItemSelectorPicker.h"
#include "dropdowns/base/TItemSelectorPickerHost.h"
#include "dropdowns/base/TVezCustomDropDown.h"
#include "dropdowns/base/TVezCustomItemSelector.h"
#include "dropdowns/imagepicker/TImageItems.h"

#include <memory>
#include <string>
#include <vector>

namespace plat {
class TCanvas;
}  // namespace plat

namespace skelda::dropdowns {

// A drop-down that cannot be typed into and shows the picture of its selected item centred in
// the edit; its popup holds an item selector with the items in Columns columns. Items come from
// the files of a folder, from the image list, or by hand. Arrow keys move through the grid by
// rows and columns, typed letters find an item by the beginning of its caption.
//
// Value model: ItemIndex (-1 for none) into Items; the edit's text is not touched. The selector
// in the popup is refilled from Items at every opening; a cancelled popup puts back the item of
// the opening.
//
// Cost: an opening brings the selector's items up to date in place and lays them out once; a
// caption is measured again only when it changed, so reopening 100,000 items takes a few
// milliseconds. Painting and hot tracking draw only what shows or changes.
//
// Errors: none raised; a file that does not load gives an item without picture and caption, a
// file refused unread is named in AddImagesFromFolder's answer.
class TVezImagePickerDropDown : public TVezCustomDropDown, private TItemSelectorPickerHost {
public:
    explicit TVezImagePickerDropDown(plat::TComponent* AOwner);
    ~TVezImagePickerDropDown() override;

    std::string ClassName() const override { return "TVezImagePickerDropDown"; }

    // Makes the edit a selector that cannot be typed into.
    void AfterConstruction() override;

    // Stored only: the next opening uses them.
    int GetColumns() const { return FColumns; }
    void SetColumns(int Value) { FColumns = Value; }
    TItemLayout GetLayout() const { return FLayout; }
    void SetLayout(TItemLayout Value) { FLayout = Value; }

    TImageItems& GetItems() const { return *FItems; }
    void SetItems(const TImageItems& Value);
    TItemAppearance& GetItemAppearance() const { return *FItemAppearance; }
    void SetItemAppearance(const TItemAppearance& Value);
    // The popup's selector; it exists from construction on.
    TVezCustomItemSelector* GetItemSelector() const { return FItemSelector; }

    int GetItemIndex() const { return FItemIndex; }
    // Ignored for the current index and for one at or past the count; a negative value clears
    // the selection. A change repaints the edit and fires OnChange, then OnSelect.
    void SetItemIndex(int Value);
    // The selected item's image index; -1 without a selection.
    int GetImageIndex() const;
    // Selects the first item with that image index; none has it: no selection.
    void SetImageIndex(int Value);

    void SelectFirst();
    void SelectLast();
    void SelectNext();
    void SelectPrevious();

    // Appends an item per entry that FolderAndMask (a folder followed by a file mask, as
    // "/pictures/*.png") lists, directories skipped, in name order. A file that does not load
    // gives an item without picture and caption; otherwise SetImageCaption captions it with the
    // file name. What is no regular file once links are followed (a FIFO, a device) or is larger
    // than any item picture (MaxItemPictureFileBytes) is not read and gives no item: the answer
    // lists those paths, in name order, and the rest of the folder is still added.
    std::vector<std::string> AddImagesFromFolder(const std::string& FolderAndMask, bool SetImageCaption);
    // Appends an item per image of Images, image indexes 0 .. Count - 1, no captions.
    void AddImagesFromImageList();

    void SetComponentStyle(foundation::TZORStyle AStyle) override;
    void SetSelectionColorStyle(TSelectionColorStyle Value) override;
    void DoHideDropDown(bool Cancelled) override;
    void Dispatch(plat::TMessage& Message) override;

    plat::TNotifyEvent OnSelect;
    TOnDrawSelectedItem OnDrawSelectedImage;
    // Draws an item's content in the popup; read when the popup opens.
    TDrawItemEvent OnDrawItem;

protected:
    void CreateDropDownForm() override;
    void BeforeDropDown() override;
    void UpdateDropDownSize() override;
    void DoShowDropDown() override;
    void WheelDown() override;
    void WheelUp() override;
    void PaintWindow(plat::TPaintContext& Context) override;

private:
    void AddImageFile(const std::string& FileName, bool SetImageCaption);
    void SelectorDrawItem(plat::TObject* Sender, plat::TCanvas& Canvas, const plat::TRect& R, int Index);
    // EditRect in the canvas's coordinates.
    void DrawSelectedImage(plat::TCanvas& Canvas, const plat::TRect& EditRect);
    // The picker's keys around the base's key-down handling.
    void WMKeyDown(plat::TMessage& Message);

    // What FPicker asks of the picker.
    TVezCustomDropDown& PickerDropDown() override { return *this; }
    TVezCustomItemSelector* PickerSelector() const override { return FItemSelector; }
    int PickerItemCount() const override { return FItems->Count(); }
    int PickerItemIndex() const override { return FItemIndex; }
    void SetPickerItemIndex(int Index) override { SetItemIndex(Index); }
    void PickerEntered() override;
    void FillPickerSelector(TVezCustomItemSelector& Selector) override;
    void SizePopupAsDropDown() override;
    void LayOutHiddenPopup() override;

    TVezCustomItemSelector* FItemSelector = nullptr;
    int FColumns = 1;
    TItemLayout FLayout = ilCaptionRight;
    std::unique_ptr<TImageItems> FItems;
    int FItemIndex = -1;
    std::unique_ptr<TItemAppearance> FItemAppearance;
    int FOldItemIndex = -1;
    TItemSelectorPicker FPicker{*this};
};

}  // namespace skelda::dropdowns
