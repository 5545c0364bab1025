#pragma once

// A shown form holding a focused image picker, a button to click outside it, and items with
// solid-coloured pictures.

#include "dropdowns/imagepicker/TVezImagePickerDropDown.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TPicture.h"
#include "tests/dropdowns/base/SelectorPickerFixture.h"

#include <string>
#include <vector>

namespace skelda::dropdowns::testing {

// The picker with its edit rectangle in view.
class TTestImagePicker : public TVezImagePickerDropDown {
public:
    using TVezImagePickerDropDown::TVezImagePickerDropDown;
    using TVezImagePickerDropDown::GetEditRect;
};

inline void FillBitmap(plat::TBitmap& Bitmap, int WidthPx, int HeightPx, plat::TColor Color)
{
    Bitmap.SetSize(WidthPx, HeightPx);
    Bitmap.Canvas().Brush().SetColor(Color);
    Bitmap.Canvas().FillRect(plat::Rect(0, 0, WidthPx, HeightPx));
}

class ImagePickerFixture : public SelectorPickerFixture<TTestImagePicker> {
protected:
    ImagePickerFixture() : SelectorPickerFixture(30) { picker->OnChange = log.Notify("change"); }

    // Count items captioned by Captions (or "Item <i>"), each with a 16 x 16 picture of its own
    // colour.
    void AddItems(int Count, const std::vector<std::string>& Captions = {})
    {
        for (int i = 0; i < Count; ++i) {
            TImageItem& item = picker->GetItems().Add();
            item.SetCaption(i < static_cast<int>(Captions.size()) ? Captions[i] : "Item " + std::to_string(i));
            plat::TBitmap bitmap;
            FillBitmap(bitmap, 16, 16, static_cast<plat::TColor>(0x101010 * (i % 15 + 1)));
            item.GetImage().Assign(bitmap);
        }
    }

    // Clicks the middle of the item as the popup shows it.
    void ClickItem(int Index)
    {
        const plat::TRect r = Panel().GetItemRect(Index);
        ui.Simulator().Click(Panel(), {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    }
};

}  // namespace skelda::dropdowns::testing
