#pragma once

#include "dropdowns/base/DropDownTypes.h"
#include "dropdowns/base/TItemAppearance.h"
#include "dropdowns/base/TItemSelectorPicker.h"
#include "dropdowns/base/TItemSelectorPickerHost.h"
#include "dropdowns/base/TVezCustomDropDown.h"
#include "dropdowns/base/TVezCustomItemSelector.h"
#include "dropdowns/colorpicker/ColorValueTexts.h"
#include "dropdowns/colorpicker/TColorBoxAppearance.h"
#include "dropdowns/colorpicker/TColorBoxItems.h"
#include "dropdowns/colorpicker/TColorItems.h"
#include "dropdowns/colorpicker/TCustomColorSelector.h"
#include "dropdowns/colorpicker/TVezColorCubePanel.h"
#include "dropdowns/colorpicker/TVezColorSpectrumPanel.h"
#include "platform/controls/standard/TImage.h"

#include <memory>
#include <string>

namespace plat {
class TCanvas;
}  // namespace plat

namespace skelda::dropdowns {

// What the popup of a colour picker holds: the Colors list, the discrete palette, the honeycomb
// cube or the spectrum.
enum TColorSelectionStyle { csList, csDiscrete, csColorCube, csSpectrum };

// A drop-down that cannot be typed into and picks a colour. The edit shows the selected colour
// as a swatch and a text: the caption of the chosen Colors entry in the list style, otherwise
// the colour written as ColorValueText asks. The popup holds one of four contents, each made the
// first time its style is used and kept until the popup form goes.
//
// Value model: SelectedColor, and ItemIndex into Colors (-1 for none). The list style refills
// its selector from Colors at every opening. A pick in the popup sets the colour, fires OnSelect
// and closes the popup; a popup cancelled while open puts back the list entry (csList) or the
// colour (csDiscrete) of the opening. Moves by keys and by the wheel leave the popup open.
//
// Cost: an opening brings the selector's items up to date in place, so reopening 100,000
// colours measures nothing again; painting the edit draws one swatch and one line of text.
//
// Errors: none raised. ItemIndex values at or past the count of Colors are ignored; operations
// on a content that does not exist do nothing.
class TVezColorPickerDropDown : public TVezCustomDropDown, private TItemSelectorPickerHost {
public:
    explicit TVezColorPickerDropDown(plat::TComponent* AOwner);
    ~TVezColorPickerDropDown() override;

    std::string ClassName() const override { return "TVezColorPickerDropDown"; }

    // Makes the edit a selector that cannot be typed into.
    void AfterConstruction() override;

    // Appends the sixteen basic colours, "Black" to "White"; the list is not cleared first.
    void AddDefaultColors();

    TColorItems& Colors() const { return *FColors; }
    void SetColors(const TColorItems& Value);
    TItemAppearance& GetItemAppearance() const { return *FItemAppearance; }
    void SetItemAppearance(const TItemAppearance& Value);

    int GetItemIndex() const { return FItemIndex; }
    // Ignored at or past the count of Colors. Any other value is taken (every negative one as
    // -1), an entry's colour becomes SelectedColor, the edit repaints and OnSelect fires, also
    // when the index did not change.
    void SetItemIndex(int Value);
    plat::TColor GetSelectedColor() const { return FSelectedColor; }
    // Nothing when unchanged. Selects the first entry of that colour through SetItemIndex;
    // without one ItemIndex becomes -1, so that the edit names the new colour.
    void SetSelectedColor(plat::TColor Value);
    // The edit's text: the caption of the chosen entry in the list style, else the colour as
    // ColorValueText writes it.
    std::string SelectedColorText() const;
    // What the edit shows beside the swatch: SelectedColorText, or nothing when ShowText is off
    // or no colour is selected.
    std::string GetText() const override;

    // Through SetItemIndex; nothing on an empty list or past either end.
    void SelectFirst();
    void SelectLast();
    void SelectNext();
    void SelectPrevious();

    TColorSelectionStyle GetColorSelectionStyle() const { return FColorSelectionStyle; }
    void SetColorSelectionStyle(TColorSelectionStyle Value);
    TColorValueText GetColorValueText() const { return FColorValueText; }
    // Repaints the edit when changed.
    void SetColorValueText(TColorValueText Value);
    bool GetShowText() const { return FShowText; }
    void SetShowText(bool Value);

    // Stored only: the next opening uses them.
    int GetColumns() const { return FColumns; }
    void SetColumns(int Value) { FColumns = Value; }
    TItemLayout GetLayout() const { return FLayout; }
    void SetLayout(TItemLayout Value) { FLayout = Value; }
    int GetColorBoxWidth() const { return FColorBoxWidth; }
    void SetColorBoxWidth(int Value) { FColorBoxWidth = Value; }
    int GetColorBoxHeight() const { return FColorBoxHeight; }
    void SetColorBoxHeight(int Value) { FColorBoxHeight = Value; }

    // The popup's contents; nullptr until their style is first used, and again after the popup
    // form went.
    TVezCustomItemSelector* GetItemSelector() const { return FItemSelector; }
    TCustomColorSelector* GetColorSelector() const { return FColorSelector; }
    TVezColorCubePanel* GetColorCubePanel() const { return FColorCubePanel; }
    TVezColorSpectrumPanel* GetSpectrumPanel() const { return FSpectrumPanel; }

    void SetComponentStyle(foundation::TZORStyle AStyle) override;
    void SetSelectionColorStyle(TSelectionColorStyle Value) override;
    void DoHideDropDown(bool Cancelled) override;
    void Dispatch(plat::TMessage& Message) override;

    plat::TNotifyEvent OnSelect;
    // Replaces the drawing of swatch and text in the edit.
    TOnDrawSelectedItem OnDrawSelectedColor;
    // Draws an entry's content in the list popup; read when the popup opens.
    TDrawItemEvent OnDrawColor;

protected:
    void KeyDown(unsigned& Key, plat::TShiftState Shift) override;
    void CreateDropDownForm() override;
    void BeforeDropDown() override;
    void UpdateDropDownSize() override;
    void LayoutDropDownControl() override;
    void DropDownDestroyed() override;
    void WheelDown() override;
    void WheelUp() override;
    void PaintWindow(plat::TPaintContext& Context) override;

private:
    void CreateItemSelector();
    void CreateColorSelector();
    void CreateCubePanel();
    void CreateSpectrumPanel();
    // Puts a content made for the popup on the popup form, which frees it when it goes.
    template <typename T>
    T* OnPopupForm(T* Content)
    {
        Content->SetParent(GetDropDownForm());
        return Content;
    }
    // Every content stands at the popup's top left on the popup's colour.
    void PrepareContent(plat::TControl& Content);
    // The content of the current style; nullptr when it does not exist.
    plat::TControl* CurrentContent() const;
    // Hides every content but Keep.
    void HideContentsBut(const plat::TControl* Keep);
    // Makes the current style's content when needed, shows it alone, and brings it up to date
    // with the picker: entries and selection for the list, SelectedColor and the selection
    // event for the panels.
    void PrepareStyleContent();
    void PrepareDiscrete();
    void PrepareCube();
    void PrepareSpectrum();
    void PrepareList();
    // The popup's size for the panel styles: the content and the bars, whatever DropDownWidth
    // and DropDownHeight say.
    void SizeToPanel();
    // The visible header's and footer's heights.
    int BarsHeight();

    void SelectorDrawItem(plat::TObject* Sender, plat::TCanvas& Canvas, const plat::TRect& R, int Index);
    void ColorSelectorSelect(plat::TObject* Sender);
    void CubeSelect(plat::TObject* Sender);
    void SpectrumSelect(plat::TObject* Sender);
    // A panel picked Color: the picker takes it, no entry chosen.
    void TakePanelColor(plat::TColor Color);

    // The picker's keys around the base's key-down handling.
    void WMKeyDown(plat::TMessage& Message);
    // The wheel over the edit or the popup: the hot entry in the open popup, the selection on
    // the closed edit.
    void Wheel(bool Down);

    // What FPicker asks of the picker.
    TVezCustomDropDown& PickerDropDown() override { return *this; }
    TVezCustomItemSelector* PickerSelector() const override { return FItemSelector; }
    int PickerItemCount() const override { return FColors->Count(); }
    int PickerItemIndex() const override { return FItemIndex; }
    void SetPickerItemIndex(int Index) override { SetItemIndex(Index); }
    void PickerEntered() override;
    void FillPickerSelector(TVezCustomItemSelector& Selector) override;
    void SizePopupAsDropDown() override;
    void LayOutHiddenPopup() override;

    // WindowRect: the edit's whole window, border included, in the canvas's coordinates.
    void DrawSelectedColor(plat::TCanvas& Canvas, const plat::TRect& WindowRect);

    TVezCustomItemSelector* FItemSelector = nullptr;
    TVezColorCubePanel* FColorCubePanel = nullptr;
    TVezColorSpectrumPanel* FSpectrumPanel = nullptr;
    TCustomColorSelector* FColorSelector = nullptr;
    int FColumns = 1;
    TItemLayout FLayout = ilCaptionRight;
    std::unique_ptr<TColorItems> FColors;
    int FItemIndex = -1;
    int FColorBoxWidth = 14;
    int FColorBoxHeight = 14;
    TColorSelectionStyle FColorSelectionStyle = csList;
    plat::TColor FSelectedColor = plat::clNone;
    bool FShowText = true;
    std::unique_ptr<TItemAppearance> FItemAppearance;
    int FOldItemIndex = -1;
    plat::TColor FOldSelectedColor = plat::clNone;
    TColorValueText FColorValueText = cvtNone;
    // Also the palette's moves run through its InternalSelect, so that they keep the popup open.
    TItemSelectorPicker FPicker{*this};
};

}  // namespace skelda::dropdowns
