#pragma once

// A shown form holding a focused image picker, a button to click outside it, and items with
// solid-coloured pictures.

#include "dropdowns/base/TDropDownEditButton.h"
#include "dropdowns/base/TDropDownForm.h"
#include "dropdowns/imagepicker/TVezImagePickerDropDown.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/standard/TButton.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TPicture.h"
#include "platform/testing/EventLog.h"
#include "platform/testing/UiTestEnvironment.h"

#include <gtest/gtest.h>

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

class ImagePickerFixture : public ::testing::Test {
protected:
    ImagePickerFixture()
    {
        form->SetBounds(100, 100, 500, 400);
        picker = CreateDropDown<TTestImagePicker>(form);
        picker->SetParent(form);
        picker->SetBounds(20, 20, 120, 30);
        other = new plat::TButton(form);
        other->SetParent(form);
        other->SetBounds(20, 330, 80, 25);
        form->Show();
        picker->SetFocus();
        picker->OnChange = log.Notify("change");
        picker->OnSelect = log.Notify("select");
    }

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

    TDropDownForm& Popup() const { return *picker->GetDropDownForm(); }
    TCustomItemSelector& Panel() const { return *picker->GetItemSelector()->ItemSelectorPanel(); }
    void ClickDropButton(plat::TPoint Pos = {4, 4}) { ui.Simulator().Click(picker->GetButton()->SpeedButton(), Pos); }
    // Clicks the middle of the item as the popup shows it.
    void ClickItem(int Index)
    {
        const plat::TRect r = Panel().GetItemRect(Index);
        ui.Simulator().Click(Panel(), {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    }
    void Press(unsigned Key, plat::TShiftState Shift = {}) { ui.Simulator().KeyPress(Key, Shift); }
    std::vector<std::string> Events()
    {
        std::vector<std::string> entries = log.Entries();
        log.Clear();
        return entries;
    }

    plat::testing::UiTestEnvironment ui;
    plat::testing::EventLog log;
    plat::TForm* form = new plat::TForm(plat::Application);
    TTestImagePicker* picker = nullptr;
    plat::TButton* other = nullptr;
};

}  // namespace skelda::dropdowns::testing
