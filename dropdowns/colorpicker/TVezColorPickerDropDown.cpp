/*
 * Implements a colour-picking drop-down whose popup holds one of four contents chosen by
 * ColorSelectionStyle: an item selector filled from Colors, the discrete palette, the honeycomb
 * cube or the spectrum. A content is created on first use as a child of the popup form, prepared
 * by PrepareStyleContent at every opening and style change, and forgotten in DropDownDestroyed
 * when the form goes. A panel's pick runs through its selection hook to TakePanelColor, which sets
 * SelectedColor and clears ItemIndex before the popup closes. List moves go through FPicker, which
 * calls back into SetItemIndex. Steps that can fire events are followed by a TControlRef check, so
 * nothing touches members once the control has been freed.
 */
#include "dropdowns/colorpicker/TVezColorPickerDropDown.h"

#include "dropdowns/base/TDropDownForm.h"
#include "dropdowns/base/TFooterAppearance.h"
#include "dropdowns/base/THeaderAppearance.h"
#include "dropdowns/base/TItemAppearance.h"
#include "dropdowns/colorpicker/TCustomColorSelector.h"
#include "dropdowns/colorpicker/TVezColorCubePanel.h"
#include "dropdowns/colorpicker/TVezColorSpectrumPanel.h"
#include "platform/controls/core/ControlCanvas.h"
#include "platform/controls/core/PaintContext.h"
#include "platform/core/RectOps.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TCanvasBackend.h"

#include <algorithm>
#include <array>

namespace skelda::dropdowns {

namespace {

struct TDefaultColor {
    const char* Caption;
    plat::TColor Color;
};

// The sixteen entries AddDefaultColors appends, in this order.
constexpr std::array<TDefaultColor, 16> DefaultColors{{
    {"Black", 0x000000},
    {"Maroon", 0x000080},
    {"Green", 0x008000},
    {"Olive", 0x008080},
    {"Navy", 0x800000},
    {"Purple", 0x800080},
    {"Teal", 0x808000},
    {"Gray", 0x808080},
    {"Silver", 0xC0C0C0},
    {"Red", 0x0000FF},
    {"Lime", 0x00FF00},
    {"Yellow", 0x00FFFF},
    {"Blue", 0xFF0000},
    {"Fuchsia", 0xFF00FF},
    {"Aqua", 0xFFFF00},
    {"White", 0xFFFFFF},
}};

// Height given to the item selector once, when it is created.
constexpr int ListHeightPx = 150;
// Popup height set in AfterConstruction.
constexpr int DefaultDropDownHeightPx = 200;

}  // namespace

TVezColorPickerDropDown::TVezColorPickerDropDown(plat::TComponent* AOwner)
    : TVezCustomDropDown(AOwner),
      FColors(std::make_unique<TColorItems>(this)),
      FItemAppearance(std::make_unique<TItemAppearance>(this))
{
    FColors->FollowEntries(EntryFollowing(), FItemIndex, FOldItemIndex, [this] { Invalidate(); });
    SetCursor(plat::crArrow);
}

TVezColorPickerDropDown::~TVezColorPickerDropDown() = default;

void TVezColorPickerDropDown::AfterConstruction()
{
    // The base runs first, so these settings override whatever it set up.
    TVezCustomDropDown::AfterConstruction();
    SetEditorEnabled(false);
    SetDropDownEnabled(true);
    SetDropDownHeight(DefaultDropDownHeightPx);
    // With both bars hidden, BarsHeight adds nothing to SizeToPanel's height until a bar is shown
    // again.
    GetDropDownHeader().SetVisible(false);
    GetDropDownFooter().SetVisible(false);
}

void TVezColorPickerDropDown::AddDefaultColors()
{
    // Calling this twice leaves 32 entries, because nothing is cleared or checked for duplicates.
    for (const TDefaultColor& entry : DefaultColors) {
        TColorItem& item = FColors->Add();
        item.SetCaption(entry.Caption);
        item.SetColor(entry.Color);
    }
}

void TVezColorPickerDropDown::SetColors(const TColorItems& Value)
{
    FColors->Assign(Value);
}

void TVezColorPickerDropDown::SetItemAppearance(const TItemAppearance& Value)
{
    FItemAppearance->Assign(Value);
}

void TVezColorPickerDropDown::SetItemIndex(int Value)
{
    // With an empty list even 0 is ignored, but -1 is still accepted.
    if (Value >= FColors->Count())
        return;
    // Every negative value is stored as -1: -5 gives -1, and then FSelectedColor keeps its
    // previous colour.
    FItemIndex = std::max(Value, -1);
    if (FItemIndex >= 0)
        FSelectedColor = FColors->GetItem(FItemIndex).GetColor();
    Invalidate();
    // OnSelect fires on every accepted call, including one that repeats the current index.
    if (OnSelect)
        OnSelect(this);
}

void TVezColorPickerDropDown::SetSelectedColor(plat::TColor Value)
{
    if (Value == FSelectedColor)
        return;
    FSelectedColor = Value;
    // SetItemIndex fires OnSelect, and its handler may free this control.
    const plat::TControlRef<> alive(this);
    bool found = false;
    for (int i = 0; i < FColors->Count(); ++i) {
        if (FColors->GetItem(i).GetColor() == Value) {
            // SetItemIndex also writes the entry's colour, which equals Value here, and fires
            // OnSelect.
            SetItemIndex(i);
            found = true;
            break;
        }
    }
    if (!alive)
        return;
    // The entry chosen before does not have this colour; keeping it would name the wrong one.
    if (!found)
        FItemIndex = -1;
    Invalidate();
}

std::string TVezColorPickerDropDown::SelectedColorText() const
{
    // The bounds are checked again because Colors can shrink after ItemIndex was set; a stale
    // index falls back to the value text.
    if (FColorSelectionStyle == csList && FItemIndex >= 0 && FItemIndex < FColors->Count())
        return FColors->GetItem(FItemIndex).GetCaption();
    return ColorValueText(FSelectedColor, FColorValueText);
}

std::string TVezColorPickerDropDown::GetText() const
{
    // The edit holds no text of its own: it shows the swatch and, beside it, this name.
    if (!FShowText || FSelectedColor == plat::clNone)
        return {};
    return SelectedColorText();
}

void TVezColorPickerDropDown::SelectFirst()
{
    // The picker moves from FItemIndex within the count of Colors and calls back
    // SetPickerItemIndex.
    FPicker.SelectByMove(lmFirst);
}

void TVezColorPickerDropDown::SelectLast()
{
    FPicker.SelectByMove(lmLast);
}

void TVezColorPickerDropDown::SelectNext()
{
    FPicker.SelectByMove(lmNext);
}

void TVezColorPickerDropDown::SelectPrevious()
{
    FPicker.SelectByMove(lmPrevious);
}

void TVezColorPickerDropDown::SetColorValueText(TColorValueText Value)
{
    if (Value == FColorValueText)
        return;
    FColorValueText = Value;
    Invalidate();
}

void TVezColorPickerDropDown::SetShowText(bool Value)
{
    if (Value == FShowText)
        return;
    FShowText = Value;
    Invalidate();
}

void TVezColorPickerDropDown::SetComponentStyle(foundation::TZORStyle AStyle)
{
    TVezCustomDropDown::SetComponentStyle(AStyle);
    // The list selector copies FItemAppearance at every fill, so the style has to reach it as
    // well.
    SetItemAppearanceStyle(FItemAppearance.get(), AStyle);
}

void TVezColorPickerDropDown::SetSelectionColorStyle(TSelectionColorStyle Value)
{
    TVezCustomDropDown::SetSelectionColorStyle(Value);
    // The selector takes this appearance at every opening, so the style goes here too, or the
    // next opening would lose it.
    FItemAppearance->SetColorStyle(Value);
    if (FItemSelector)
        FItemSelector->GetItemAppearance().SetColorStyle(Value);
}

// --- the contents ---

void TVezColorPickerDropDown::CreateDropDownForm()
{
    // The base makes the form first; only the current style's content is created here, and the
    // others wait until their style is used.
    TVezCustomDropDown::CreateDropDownForm();
    switch (FColorSelectionStyle) {
    case csList:
        CreateItemSelector();
        break;
    case csDiscrete:
        CreateColorSelector();
        break;
    case csColorCube:
        CreateCubePanel();
        break;
    case csSpectrum:
        CreateSpectrumPanel();
        break;
    }
}

void TVezColorPickerDropDown::CreateItemSelector()
{
    // Without a popup form nothing is made; PrepareStyleContent then sees a null pointer and skips
    // preparation.
    if (!GetDropDownForm())
        return;
    if (!FItemSelector) {
        // The popup form becomes the parent and frees the selector with itself; later calls only
        // reposition and refresh it.
        FItemSelector = OnPopupForm(new TVezCustomItemSelector(this));
        FItemSelector->SetSelectorType(stColor);
        FItemSelector->SetHeight(ListHeightPx);
    }
    PrepareContent(*FItemSelector);
    FItemSelector->UpdateSelectorPanel();
    SetControl(FItemSelector);
}

void TVezColorPickerDropDown::CreateColorSelector()
{
    if (!GetDropDownForm())
        return;
    if (!FColorSelector) {
        FColorSelector = OnPopupForm(new TCustomColorSelector(this));
        // The default palette is loaded only when the selector is created, not at later openings.
        FColorSelector->LoadDefaultPalette();
    }
    PrepareContent(*FColorSelector);
    FColorSelector->ArrangeBoxes();
    SetControl(FColorSelector);
}

void TVezColorPickerDropDown::CreateCubePanel()
{
    if (!GetDropDownForm())
        return;
    if (!FColorCubePanel)
        FColorCubePanel = OnPopupForm(new TVezColorCubePanel(this));
    PrepareContent(*FColorCubePanel);
    SetControl(FColorCubePanel);
}

void TVezColorPickerDropDown::CreateSpectrumPanel()
{
    if (!GetDropDownForm())
        return;
    if (!FSpectrumPanel)
        FSpectrumPanel = OnPopupForm(new TVezColorSpectrumPanel(this));
    PrepareContent(*FSpectrumPanel);
    SetControl(FSpectrumPanel);
}

void TVezColorPickerDropDown::PrepareContent(plat::TControl& Content)
{
    Content.SetLeft(0);
    Content.SetTop(0);
    // Contents take the popup colour at every opening, so a changed DropDownColor shows the next
    // time the popup opens.
    Content.SetColor(GetDropDownColor());
}

plat::TControl* TVezColorPickerDropDown::CurrentContent() const
{
    // A content that has not been created yet yields nullptr, and callers test for it.
    switch (FColorSelectionStyle) {
    case csList:
        return FItemSelector;
    case csDiscrete:
        return FColorSelector;
    case csColorCube:
        return FColorCubePanel;
    case csSpectrum:
        return FSpectrumPanel;
    }
    // Reached only for a style value outside the enum.
    return nullptr;
}

void TVezColorPickerDropDown::HideContentsBut(const plat::TControl* Keep)
{
    for (plat::TControl* content : std::initializer_list<plat::TControl*>{FItemSelector, FColorSelector,
                                                                           FColorCubePanel, FSpectrumPanel}) {
        // Contents not yet created are skipped.
        if (content && content != Keep)
            content->Hide();
    }
}

void TVezColorPickerDropDown::PrepareList()
{
    // Called only once FItemSelector exists, which PrepareStyleContent checks first.
    HideContentsBut(FItemSelector);
    if (!FItemSelector->GetVisible())
        FItemSelector->Show();
    FPicker.UpdateSelector();
    // OnDrawColor is read only here, so setting it while the popup is open takes effect at the
    // next opening.
    if (OnDrawColor)
        FItemSelector->OnDrawItem = [this](plat::TObject* Sender, plat::TCanvas& Canvas, const plat::TRect& R,
                                           int Index) { SelectorDrawItem(Sender, Canvas, R, Index); };
    else
        FItemSelector->OnDrawItem = nullptr;
    // The index at opening, which DoHideDropDown restores on a cancel.
    FOldItemIndex = FItemIndex;
}

void TVezColorPickerDropDown::PrepareDiscrete()
{
    HideContentsBut(FColorSelector);
    FColorSelector->SetAlign(plat::alNone);
    const plat::TControlRef<> alive(this);
    // The palette may select a box of this colour and report it through its last hook.
    FColorSelector->SetSelectedColor(FSelectedColor);
    // The hook may also have run code that freed the popup form, which leaves FColorSelector null
    // through DropDownDestroyed.
    if (!alive || !FColorSelector)
        return;
    FColorSelector->ArrangeBoxes();
    // The palette's picks go to ColorSelectorSelect, which closes the popup unless FPicker is
    // making an internal call.
    FColorSelector->OnItemSelect = [this](plat::TObject* Sender) { ColorSelectorSelect(Sender); };
    FColorSelector->SetItemColorStyle(GetSelectionColorStyle());
    if (!FColorSelector->GetVisible())
        FColorSelector->Show();
}

void TVezColorPickerDropDown::PrepareCube()
{
    HideContentsBut(FColorCubePanel);
    FColorCubePanel->SetAlign(plat::alNone);
    FColorCubePanel->SetSelectedColor(FSelectedColor);
    FColorCubePanel->InitCells();
    // According to the cube's header, this also gives the panel its 182 × 160 size, which
    // SizeToPanel reads.
    FColorCubePanel->ResetHot();
    FColorCubePanel->OnSelect = [this](plat::TObject* Sender) { CubeSelect(Sender); };
    if (!FColorCubePanel->GetVisible())
        FColorCubePanel->Show();
}

void TVezColorPickerDropDown::PrepareSpectrum()
{
    HideContentsBut(FSpectrumPanel);
    FSpectrumPanel->SetAlign(plat::alNone);
    FSpectrumPanel->SetSelectedColor(FSelectedColor);
    FSpectrumPanel->ArrangeSpectrum();
    // The spectrum, like the cube, sets the colour and closes the popup on every pick.
    FSpectrumPanel->OnSelect = [this](plat::TObject* Sender) { SpectrumSelect(Sender); };
    if (!FSpectrumPanel->GetVisible())
        FSpectrumPanel->Show();
}

void TVezColorPickerDropDown::PrepareStyleContent()
{
    switch (FColorSelectionStyle) {
    case csList:
        CreateItemSelector();
        // The Create call can leave the pointer null when there is no popup form.
        if (FItemSelector)
            PrepareList();
        break;
    case csDiscrete:
        CreateColorSelector();
        if (FColorSelector)
            PrepareDiscrete();
        break;
    case csColorCube:
        CreateCubePanel();
        if (FColorCubePanel)
            PrepareCube();
        break;
    case csSpectrum:
        CreateSpectrumPanel();
        if (FSpectrumPanel)
            PrepareSpectrum();
        break;
    }
}

void TVezColorPickerDropDown::SetColorSelectionStyle(TColorSelectionStyle Value)
{
    if (Value == FColorSelectionStyle)
        return;
    FColorSelectionStyle = Value;
    // A size the user gave another content does not fit this one.
    ForgetUserDropDownSize();
    // Preparation sets selections that can fire user events.
    const plat::TControlRef<> alive(this);
    PrepareStyleContent();
    if (!alive)
        return;
    // Becomes the colour a cancel returns to, as at an opening.
    FOldSelectedColor = FSelectedColor;
    if (plat::TControl* content = CurrentContent()) {
        // While the content is alNone, it keeps its own width and height for sizing; alClient then
        // makes it fill the form.
        content->SetAlign(plat::alNone);
        UpdateDropDownSize();
        content->SetAlign(plat::alClient);
    }
    if (GetDropDownForm())
        GetDropDownForm()->Invalidate();
}

// --- the popup ---

void TVezColorPickerDropDown::BeforeDropDown()
{
    const plat::TControlRef<> alive(this);
    // The base's opening work may run events that free this control, so the guard comes first.
    TVezCustomDropDown::BeforeDropDown();
    if (!alive)
        return;
    PrepareStyleContent();
    // The colour at opening, which a cancel in the discrete style puts back.
    if (alive)
        FOldSelectedColor = FSelectedColor;
}

void TVezColorPickerDropDown::UpdateDropDownSize()
{
    // The list is sized through the picker; every panel style is sized by SizeToPanel.
    if (FColorSelectionStyle == csList)
        FPicker.SizePopupToSelector();
    else
        SizeToPanel();
}

void TVezColorPickerDropDown::SizePopupAsDropDown()
{
    // The base's sizing from DropDownWidth and DropDownHeight, which the picker uses for the list.
    TVezCustomDropDown::UpdateDropDownSize();
}

void TVezColorPickerDropDown::SizeToPanel()
{
    TDropDownForm* form = GetDropDownForm();
    if (!form)
        return;
    plat::TControl* content = CurrentContent();
    // A hidden or missing content counts as zero height, and the width then falls back to the
    // edit's own width.
    const bool shown = content && content->GetVisible();
    const int borders = 2 * GetDropDownBorderWidth();
    const int width = shown ? content->GetWidth() + borders : GetWidth();
    const int height = borders + BarsHeight() + (shown ? content->GetHeight() : 0);
    // For example, with border width 1, no bars and the 182 × 160 cube, the form becomes 184 ×
    // 162; its left and top stay where they are.
    form->SetBounds(form->GetLeft(), form->GetTop(), width, height);
}

int TVezColorPickerDropDown::BarsHeight()
{
    int heightPx = 0;
    if (GetDropDownHeader().GetVisible())
        heightPx += GetDropDownHeader().GetHeight();
    if (GetDropDownFooter().GetVisible())
        heightPx += GetDropDownFooter().GetHeight();
    return heightPx;
}

void TVezColorPickerDropDown::LayoutDropDownControl()
{
    TVezCustomDropDown::LayoutDropDownControl();
    // The panels have a fixed size: no sizing corner. Without a content (it went with a popup
    // form being freed) there is nothing to lay out, and the form may be half gone.
    if (GetDropDownForm() && GetControl() && FColorSelectionStyle != csList)
        GetDropDownForm()->SetSizeable(false);
}

void TVezColorPickerDropDown::DropDownDestroyed()
{
    TVezCustomDropDown::DropDownDestroyed();
    // While this control is being destroyed, the pointers are left as they are.
    if (IsDestroying())
        return;
    // The form took its children with it.
    FItemSelector = nullptr;
    FColorSelector = nullptr;
    FColorCubePanel = nullptr;
    FSpectrumPanel = nullptr;
}

void TVezColorPickerDropDown::DoHideDropDown(bool Cancelled)
{
    // Checked before anything else runs, so a cancel on the closed edit restores nothing.
    const bool open = GetDropDownForm() && GetDropDownForm()->GetVisible();
    const plat::TControlRef<> alive(this);
    // A cancel puts the colour of the opening back before OnDropUp tells of the closing. Escape
    // on the closed edit cancels nothing: moves made there by keys or the wheel stay, and a grid
    // cell keeps its colour.
    if (open && Cancelled) {
        if (FColorSelectionStyle == csList && FItemSelector) {
            // Restores the opening's entry and colour through SetItemIndex, which fires OnSelect.
            SetItemIndex(FOldItemIndex);
        } else if (FColorSelectionStyle == csDiscrete && FColorSelector) {
            // The colour of the opening comes back also when no box of the palette has it.
            FPicker.InternalSelect([this] { FColorSelector->SetSelectedColor(FOldSelectedColor); });
            // When no box holds the old colour, the palette reports nothing, so the colour is put
            // back here.
            if (alive && FSelectedColor != FOldSelectedColor)
                TakePanelColor(FOldSelectedColor);
        }
        if (!alive)
            return;
    }
    // The base closes only after the restore, so OnDropUp sees the restored colour.
    TVezCustomDropDown::DoHideDropDown(Cancelled);
    // The panels cannot be resized: the next opening takes their size, which may have changed.
    if (alive && FColorSelectionStyle != csList)
        ForgetUserDropDownSize();
}

// --- the contents' events ---

void TVezColorPickerDropDown::FillPickerSelector(TVezCustomItemSelector& Selector)
{
    // Runs at each filling of the list selector, so the stored Columns, Layout and box sizes are
    // applied then.
    Selector.SetColumns(FColumns);
    Selector.SetImages(GetImages());
    Selector.SetItemLayout(FLayout);
    Selector.SetColor(GetDropDownColor());
    // The selector's items are rewritten in place to match Colors, as many as Colors has, copying
    // caption, colour and hint.
    RefillSelectorItems(Selector.GetItems(), FColors->Count(), [this](TSelectorItem& Item, int Index) {
        const TColorItem& source = FColors->GetItem(Index);
        Item.SetCaption(source.GetCaption());
        Item.SetColor(source.GetColor());
        Item.SetHint(source.GetHint());
    });
    Selector.SetColorBoxHeight(FColorBoxHeight);
    Selector.SetColorBoxWidth(FColorBoxWidth);
    // Appearance changes made directly on the selector are lost at the next fill, because this
    // copy replaces them.
    Selector.GetItemAppearance().Assign(*FItemAppearance);
}

void TVezColorPickerDropDown::PickerEntered()
{
    // The picker calls this when an entry is entered.
    if (OnSelect)
        OnSelect(this);
}

void TVezColorPickerDropDown::SelectorDrawItem(plat::TObject*, plat::TCanvas& Canvas, const plat::TRect& R, int Index)
{
    if (OnDrawColor)
        OnDrawColor(this, Canvas, R, Index);
}

void TVezColorPickerDropDown::TakePanelColor(plat::TColor Color)
{
    // SetSelectedColor may select a matching entry and fire OnSelect, which can free this control.
    const plat::TControlRef<> alive(this);
    SetSelectedColor(Color);
    // -1 leaves FSelectedColor unchanged but fires OnSelect again: a colour found in Colors gives
    // two OnSelect calls, one from the match and one here.
    if (alive)
        SetItemIndex(-1);
}

void TVezColorPickerDropDown::ColorSelectorSelect(plat::TObject*)
{
    if (!FColorSelector)
        return;
    const plat::TControlRef<> alive(this);
    TakePanelColor(FColorSelector->GetSelectedColor());
    // During a cancel's restore, the internal call keeps this from closing the popup a second
    // time.
    if (alive && !FPicker.InternalCall())
        DoHideDropDown(false);
}

void TVezColorPickerDropDown::CubeSelect(plat::TObject*)
{
    if (!FColorCubePanel)
        return;
    const plat::TControlRef<> alive(this);
    TakePanelColor(FColorCubePanel->GetSelectedColor());
    // Unlike the palette, every cube pick closes the popup.
    if (alive)
        DoHideDropDown(false);
}

void TVezColorPickerDropDown::SpectrumSelect(plat::TObject*)
{
    if (!FSpectrumPanel)
        return;
    const plat::TControlRef<> alive(this);
    TakePanelColor(FSpectrumPanel->GetSelectedColor());
    if (alive)
        DoHideDropDown(false);
}

// --- painting ---

void TVezColorPickerDropDown::PaintWindow(plat::TPaintContext& Context)
{
    const plat::TControlRef<> alive(this);
    TVezCustomDropDown::PaintWindow(Context);
    // Without a painter only the base's drawing happens.
    if (!alive || !Context.Painter)
        return;
    plat::TCanvas canvas(plat::MakeContextCanvasBackend(Context));
    // The canvas has the client area's (0, 0) at the context's origin; the drawing counts from
    // the window's outer corner, border included.
    const plat::TRect insets = NonClientInsets();
    // For example, an origin of (5, 5) with left and top insets of 2 places the window rectangle
    // at (3, 3).
    DrawSelectedColor(canvas, plat::MovedRect(plat::Rect(0, 0, GetWidth(), GetHeight()),
                                              Context.Origin.X - insets.Left, Context.Origin.Y - insets.Top));
}

void TVezColorPickerDropDown::DrawSelectedColor(plat::TCanvas& Canvas, const plat::TRect& WindowRect)
{
    const int x0 = WindowRect.Left;
    const int y0 = WindowRect.Top;
    // The inner rectangle leaves 1 pixel at the left and top, 2 at the right and bottom, and the
    // button; with x0 = y0 = 0, width 120, button 17 and height 22, it runs from (1, 1) to (101,
    // 20).
    const plat::TRect r = plat::Rect(x0 + 1, y0 + 1, x0 + GetWidth() - GetDropDownButtonWidth() - 2, y0 + GetHeight() - 2);
    // The user's drawing replaces everything, even when no colour is selected.
    if (OnDrawSelectedColor) {
        OnDrawSelectedColor(this, Canvas, r);
        return;
    }
    if (FSelectedColor == plat::clNone)
        return;
    // The swatch is centred on the edit's full height: with height 22 and box height 14, y = 1 + 4
    // = 5, giving a swatch from (5, 5) to (19, 19).
    const int y = r.Top + (GetHeight() - FColorBoxHeight) / 2;
    const plat::TRect swatch = plat::Rect(r.Left + 4, y, r.Left + 4 + FColorBoxWidth, y + FColorBoxHeight);
    Canvas.Pen().SetColor(plat::clBlack);
    Canvas.Brush().SetStyle(plat::bsSolid);
    Canvas.Brush().SetColor(FSelectedColor);
    Canvas.Rectangle(swatch);
    if (!FShowText)
        return;
    const bool focused = Focused();
    Canvas.Font().Assign(Font());
    // Highlight text is used only when the edit cannot be typed into and has focus.
    if (!GetEditorEnabled() && focused)
        Canvas.Font().SetColor(plat::clHighlightText);
    Canvas.Brush().SetColor(focused ? plat::clHighlight : GetColor());
    // The text starts 4 pixels past the swatch (x = 23 in the example above) and is cut with an
    // ellipsis at r.Right.
    plat::TRect textRect = plat::Rect(swatch.Right + 4, r.Top, r.Right, r.Bottom);
    Canvas.DrawText(SelectedColorText(), textRect,
                    plat::DT_LEFT | plat::DT_SINGLELINE | plat::DT_VCENTER | plat::DT_END_ELLIPSIS);
}

}  // namespace skelda::dropdowns
