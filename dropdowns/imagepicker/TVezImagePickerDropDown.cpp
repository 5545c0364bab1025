#include "dropdowns/imagepicker/TVezImagePickerDropDown.h"

#include "dropdowns/base/ListMoves.h"
#include "dropdowns/base/TDropDownForm.h"
#include "dropdowns/base/TFooterAppearance.h"
#include "dropdowns/base/THeaderAppearance.h"
#include "dropdowns/base/TItemAppearance.h"
#include "platform/controls/core/ControlCanvas.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/PaintContext.h"
#include "platform/controls/core/VirtualKeyText.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/core/Exception.h"
#include "platform/core/RectOps.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TCanvasBackend.h"
#include "platform/graphics/TGraphic.h"
#include "platform/graphics/TImageList.h"
#include "platform/graphics/TPicture.h"
#include "platform/system/FileSearch.h"
#include "platform/system/SystemMetrics.h"

#include <algorithm>
#include <utility>

namespace skelda::dropdowns {

namespace {

bool KeyHeld(unsigned VirtualKey)
{
    return plat::GetKeyState(VirtualKey) < 0;
}

// The file name part of a path: all after the last '/'.
std::string FileNameOf(const std::string& Path)
{
    const std::size_t slash = Path.rfind('/');
    return slash == std::string::npos ? Path : Path.substr(slash + 1);
}

}  // namespace

TVezImagePickerDropDown::TVezImagePickerDropDown(plat::TComponent* AOwner)
    : TVezCustomDropDown(AOwner),
      FItems(std::make_unique<TImageItems>(this)),
      FItemAppearance(std::make_unique<TItemAppearance>(this))
{
    SetCursor(plat::crArrow);
}

TVezImagePickerDropDown::~TVezImagePickerDropDown() = default;

void TVezImagePickerDropDown::AfterConstruction()
{
    TVezCustomDropDown::AfterConstruction();
    SetEditorEnabled(false);
    SetDropDownEnabled(true);
}

void TVezImagePickerDropDown::SetItems(const TImageItems& Value)
{
    FItems->Assign(Value);
}

void TVezImagePickerDropDown::SetItemAppearance(const TItemAppearance& Value)
{
    FItemAppearance->Assign(Value);
}

void TVezImagePickerDropDown::SetItemIndex(int Value)
{
    if (Value == FItemIndex || Value >= FItems->Count())
        return;
    // Every negative value means no selection.
    FItemIndex = std::max(Value, -1);
    const plat::TControlRef<> alive(this);
    Invalidate();
    Change();
    if (alive && OnSelect)
        OnSelect(this);
}

int TVezImagePickerDropDown::GetImageIndex() const
{
    return FItemIndex >= 0 ? FItems->GetItem(FItemIndex).GetImageIndex() : -1;
}

void TVezImagePickerDropDown::SetImageIndex(int Value)
{
    for (int i = 0; i < FItems->Count(); ++i) {
        if (FItems->GetItem(i).GetImageIndex() == Value) {
            SetItemIndex(i);
            return;
        }
    }
    SetItemIndex(-1);
}

void TVezImagePickerDropDown::SelectFirst()
{
    SelectByMove(lmFirst);
}

void TVezImagePickerDropDown::SelectLast()
{
    SelectByMove(lmLast);
}

void TVezImagePickerDropDown::SelectNext()
{
    SelectByMove(lmNext);
}

void TVezImagePickerDropDown::SelectPrevious()
{
    SelectByMove(lmPrevious);
}

void TVezImagePickerDropDown::SelectByMove(TListMove Move)
{
    const int target = ListMoveTarget(Move, FItemIndex, FItems->Count());
    if (target >= 0)
        SetItemIndex(target);
}

void TVezImagePickerDropDown::AddImagesFromFolder(const std::string& FolderAndMask, bool SetImageCaption)
{
    const std::size_t slash = FolderAndMask.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : FolderAndMask.substr(0, slash + 1);
    for (const plat::TFileSearchEntry& entry : plat::FindFiles(FolderAndMask)) {
        if (!entry.Directory)
            AddImageFile(folder + entry.Name, SetImageCaption);
    }
}

void TVezImagePickerDropDown::AddImageFile(const std::string& FileName, bool SetImageCaption)
{
    TImageItem& item = FItems->Add();
    try {
        item.GetImage().LoadFromFile(FileName);
    } catch (const plat::Exception&) {
        // A file that is no picture still takes its place in the list, blank.
        item.GetImage().SetGraphic(nullptr);
        return;
    }
    if (SetImageCaption)
        item.SetCaption(FileNameOf(FileName));
}

void TVezImagePickerDropDown::AddImagesFromImageList()
{
    plat::TImageList* images = GetImages();
    if (!images)
        return;
    const int count = images->GetCount();
    for (int i = 0; i < count; ++i)
        FItems->Add().SetImageIndex(i);
}

void TVezImagePickerDropDown::SetComponentStyle(foundation::TZORStyle AStyle)
{
    TVezCustomDropDown::SetComponentStyle(AStyle);
    SetItemAppearanceStyle(FItemAppearance.get(), AStyle);
}

void TVezImagePickerDropDown::SetSelectionColorStyle(TSelectionColorStyle Value)
{
    TVezCustomDropDown::SetSelectionColorStyle(Value);
    // The selector takes this appearance at every opening, so the style goes here too, or the
    // next opening would lose it.
    FItemAppearance->SetColorStyle(Value);
    if (FItemSelector)
        FItemSelector->GetItemAppearance().SetColorStyle(Value);
}

// --- the popup ---

void TVezImagePickerDropDown::CreateDropDownForm()
{
    TVezCustomDropDown::CreateDropDownForm();
    if (!GetDropDownForm())
        return;
    if (!FItemSelector) {
        FItemSelector = new TVezCustomItemSelector(this);
        FItemSelector->SetSelectorType(stImage);
        FItemSelector->SetBounds(0, 0, FItemSelector->GetWidth(), 150);
    }
    FItemSelector->SetColor(GetDropDownColor());
    FItemSelector->UpdateSelectorPanel();
    SetControl(FItemSelector);
}

void TVezImagePickerDropDown::BeforeDropDown()
{
    const plat::TControlRef<> alive(this);
    TVezCustomDropDown::BeforeDropDown();
    if (!alive)
        return;
    UpdateSelector();
    if (FItemSelector) {
        if (OnDrawItem)
            FItemSelector->OnDrawItem = [this](plat::TObject* Sender, plat::TCanvas& Canvas, const plat::TRect& R,
                                               int Index) { SelectorDrawItem(Sender, Canvas, R, Index); };
        else
            FItemSelector->OnDrawItem = nullptr;
    }
    FOldItemIndex = FItemIndex;
}

void TVezImagePickerDropDown::UpdateDropDownSize()
{
    TDropDownForm* form = GetDropDownForm();
    if (!FItemSelector || !form) {
        TVezCustomDropDown::UpdateDropDownSize();
        return;
    }
    FItemSelector->SetAlign(plat::alNone);
    const plat::TPoint panel = FItemSelector->GetSelectorPanelSize();
    if (GetDropDownWidth() < 1)
        FItemSelector->SetWidth(panel.X);
    if (GetDropDownHeight() < 1)
        FItemSelector->SetHeight(panel.Y);
    TVezCustomDropDown::UpdateDropDownSize();
    // The base sizes the popup by its content's size when that first came in; the selector's
    // follows its items, so the popup takes the size just set.
    const int borders = 2 * GetDropDownBorderWidth();
    int bars = 0;
    if (GetDropDownHeader().GetVisible())
        bars += GetDropDownHeader().GetHeight();
    if (GetDropDownFooter().GetVisible())
        bars += GetDropDownFooter().GetHeight();
    int width = GetDropDownWidth() > 0 ? form->GetWidth() : FItemSelector->GetWidth() + borders;
    const int height = GetDropDownHeight() > 0 ? form->GetHeight() : FItemSelector->GetHeight() + borders + bars;
    // A fixed height that cannot hold every row gets a scroll bar, and room for it beside the items.
    if (panel.Y > height - borders - bars)
        width += plat::GetSystemMetrics(plat::SM_CXVSCROLL);
    form->SetBounds(form->GetLeft(), form->GetTop(), width, height);
}

void TVezImagePickerDropDown::DoShowDropDown()
{
    const plat::TControlRef<> alive(this);
    TVezCustomDropDown::DoShowDropDown();
    // The selector has its final size only now that the popup is laid out.
    if (alive && GetDroppedDown() && FItemSelector)
        FItemSelector->ScrollItemInView(FItemSelector->GetItemIndex());
}

void TVezImagePickerDropDown::DoHideDropDown(bool Cancelled)
{
    const bool open = GetDropDownForm() && GetDropDownForm()->GetVisible();
    const plat::TControlRef<> alive(this);
    TVezCustomDropDown::DoHideDropDown(Cancelled);
    // An Escape on the closed edit cancels nothing: changes made there stay.
    if (alive && open && Cancelled && FItemSelector)
        SetItemIndex(FOldItemIndex);
}

void TVezImagePickerDropDown::WheelDown()
{
    if (!GetEnabled() || GetReadOnly())
        return;
    if (GetDroppedDown() && FItemSelector)
        FItemSelector->HotNext();
    else
        SelectNext();
}

void TVezImagePickerDropDown::WheelUp()
{
    if (!GetEnabled() || GetReadOnly())
        return;
    if (GetDroppedDown() && FItemSelector)
        FItemSelector->HotPrevious();
    else
        SelectPrevious();
}

// --- the selector ---

void TVezImagePickerDropDown::UpdateSelector()
{
    if (!FItemSelector)
        return;
    FItemSelector->OnItemSelect = nullptr;
    FItemSelector->SetColumns(FColumns);
    FItemSelector->SetImages(GetImages());
    FItemSelector->SetItemLayout(FLayout);
    FItemSelector->SetColor(GetDropDownColor());
    FItemSelector->GetItemAppearance().Assign(*FItemAppearance);
    FillSelectorItems();
    FItemSelector->UpdateSelectorPanel();
    FItemSelector->SetItemIndex(FItemIndex);
    FItemSelector->OnItemSelect = [this](plat::TObject* Sender) { SelectorItemSelect(Sender); };
    FItemSelector->SetShowHint(GetShowHint());
}

void TVezImagePickerDropDown::FillSelectorItems()
{
    TSelectorItems& target = FItemSelector->GetItems();
    // One layout for the whole fill, done by the caller, not one per item.
    const auto onChange = std::exchange(target.OnChange, nullptr);
    // The items are brought up to date where they stand rather than made anew: an item whose
    // caption did not change keeps its measured size, so reopening a long list measures nothing.
    while (target.Count() > FItems->Count())
        target.Delete(target.Count() - 1);
    for (int i = 0; i < FItems->Count(); ++i) {
        const TImageItem& source = FItems->GetItem(i);
        TSelectorItem& item = i < target.Count() ? target.GetItem(i) : target.Add();
        item.SetCaption(source.GetCaption());
        if (source.GetImage().GetGraphic() || item.GetImage().GetGraphic())
            item.SetImage(source.GetImage());
        item.SetImageIndex(source.GetImageIndex());
        item.SetHint(source.GetHint());
    }
    target.OnChange = onChange;
}

void TVezImagePickerDropDown::SyncSelector()
{
    if (!FItemSelector)
        return;
    if (FItemSelector->GetItems().Count() != FItems->Count()) {
        UpdateSelector();
        return;
    }
    if (FItemSelector->GetItemIndex() == FItemIndex)
        return;
    // Quietly: the picker has this item already.
    const plat::TNotifyEvent onItemSelect = std::exchange(FItemSelector->OnItemSelect, nullptr);
    FItemSelector->SetItemIndex(FItemIndex);
    FItemSelector->OnItemSelect = onItemSelect;
}

void TVezImagePickerDropDown::SelectorItemSelect(plat::TObject*)
{
    const plat::TControlRef<> alive(this);
    SetItemIndex(FItemSelector->GetItemIndex());
    if (alive && !FInternalCall)
        DoHideDropDown(false);
}

void TVezImagePickerDropDown::SelectorDrawItem(plat::TObject*, plat::TCanvas& Canvas, const plat::TRect& R, int Index)
{
    if (OnDrawItem)
        OnDrawItem(this, Canvas, R, Index);
}

void TVezImagePickerDropDown::InternalSelect(const std::function<void()>& Step)
{
    const bool was = std::exchange(FInternalCall, true);
    Step();
    FInternalCall = was;
}

void TVezImagePickerDropDown::SetSelectorTarget(int Target)
{
    if (Target < 0 || Target >= FItemSelector->GetItems().Count())
        return;
    InternalSelect([this, Target] {
        FItemSelector->SetItemIndex(Target);
        FItemSelector->ScrollItemInView(FItemSelector->GetItemIndex());
    });
}

void TVezImagePickerDropDown::PageMove(int Direction)
{
    SyncSelector();
    const int page = FItemSelector->GetVisibleItemCount();
    if (page < 1)
        return;
    const int last = FItemSelector->GetItems().Count() - 1;
    SetSelectorTarget(std::clamp(FItemSelector->GetItemIndex() + Direction * page, 0, last));
}

// --- messages and keys ---

void TVezImagePickerDropDown::Dispatch(plat::TMessage& Message)
{
    switch (Message.Msg) {
    case plat::WM_KEYDOWN:
        WMKeyDown(Message);
        return;
    default:
        TVezCustomDropDown::Dispatch(Message);
    }
}

void TVezImagePickerDropDown::WMKeyDown(plat::TMessage& Message)
{
    const plat::TControlRef<> alive(this);
    const unsigned key = plat::TWMKey(Message).CharCode();
    const bool open = GetDroppedDown() && FItemSelector;
    bool hotTaken = false;
    if (GetEnabled() && open && key == plat::VK_RETURN && FItemSelector->GetItemHot() >= 0) {
        FItemSelector->SetItemIndex(FItemSelector->GetItemHot());
        hotTaken = true;
    }
    if (!alive)
        return;
    TVezCustomDropDown::Dispatch(Message);
    if (!alive || !GetEnabled() || KeyHeld(plat::VK_MENU))
        return;
    // The base may have opened or closed the popup.
    const bool dropped = GetDroppedDown() && FItemSelector;
    const int selected = FItemSelector ? FItemSelector->GetItemIndex() : -1;
    switch (key) {
    case plat::VK_RETURN:
        if (!hotTaken && OnSelect)
            OnSelect(this);
        break;
    case plat::VK_PRIOR:
        if (FItemSelector)
            PageMove(-1);
        break;
    case plat::VK_NEXT:
        if (FItemSelector)
            PageMove(1);
        break;
    case plat::VK_END:
        if (dropped)
            InternalSelect([this] { FItemSelector->SelectLast(); });
        else
            SelectLast();
        break;
    case plat::VK_HOME:
        if (dropped)
            InternalSelect([this] { FItemSelector->SelectFirst(); });
        else
            SelectFirst();
        break;
    case plat::VK_LEFT:
        if (dropped && !GetEditorEnabled())
            InternalSelect([this] { FItemSelector->SelectPrevious(); });
        break;
    case plat::VK_RIGHT:
        if (dropped && !GetEditorEnabled())
            InternalSelect([this] { FItemSelector->SelectNext(); });
        break;
    case plat::VK_UP:
        if (!dropped)
            SelectPrevious();
        else if (selected < 0)
            SetSelectorTarget(0);
        else if (selected - FItemSelector->GetColumns() >= 0)
            SetSelectorTarget(selected - FItemSelector->GetColumns());
        break;
    case plat::VK_DOWN:
        if (!dropped)
            SelectNext();
        else
            SetSelectorTarget(selected < 0 ? 0 : selected + FItemSelector->GetColumns());
        break;
    default:
        // The base takes every key-down of an edit that cannot be typed into, so no character
        // follows: the search reads what the key types from the key itself.
        if (FItemSelector && !KeyHeld(plat::VK_CONTROL) &&
            FSearch.Add(plat::CharOfKeyDown(key, KeyHeld(plat::VK_SHIFT), false))) {
            SyncSelector();
            InternalSelect([this] { FItemSelector->LookupItem(FSearch.Text()); });
        }
        break;
    }
}

// --- painting ---

void TVezImagePickerDropDown::PaintWindow(plat::TPaintContext& Context)
{
    const plat::TControlRef<> alive(this);
    TVezCustomDropDown::PaintWindow(Context);
    if (!alive || !Context.Painter)
        return;
    plat::TCanvas canvas(plat::MakeContextCanvasBackend(Context));
    // The canvas draws in the window's coordinates, the edit rectangle is in the client's.
    DrawSelectedImage(canvas, plat::MovedRect(GetEditRect(), Context.Origin.X, Context.Origin.Y));
}

void TVezImagePickerDropDown::DrawSelectedImage(plat::TCanvas& Canvas, const plat::TRect& EditRect)
{
    if (OnDrawSelectedImage) {
        OnDrawSelectedImage(this, Canvas, EditRect);
        return;
    }
    if (FItemIndex < 0)
        return;
    const TImageItem& item = FItems->GetItem(FItemIndex);
    const plat::TGraphic* graphic = item.GetImage().GetGraphic();
    const auto centred = [&EditRect](int WidthPx, int HeightPx) {
        return plat::TPoint{EditRect.Left + (EditRect.Width() - WidthPx) / 2,
                            EditRect.Top + (EditRect.Height() - HeightPx) / 2};
    };
    if (graphic && !graphic->GetEmpty()) {
        const plat::TPoint at = centred(graphic->GetWidth(), graphic->GetHeight());
        Canvas.Draw(at.X, at.Y, graphic);
        return;
    }
    plat::TImageList* images = GetImages();
    if (images && item.GetImageIndex() >= 0 && item.GetImageIndex() < images->GetCount()) {
        const plat::TPoint at = centred(images->GetWidth(), images->GetHeight());
        images->Draw(Canvas, at.X, at.Y, item.GetImageIndex());
    }
}

}  // namespace skelda::dropdowns
