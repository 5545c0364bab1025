// The detail drop-down: construction, properties, the popup protocol and the item selector.
#include "dropdowns/detail/TVezDetailDropDown.h"

#include "dropdowns/base/ListMoves.h"
#include "dropdowns/base/TDropDownForm.h"
#include "dropdowns/base/TFooterAppearance.h"
#include "dropdowns/base/THeaderAppearance.h"
#include "dropdowns/base/TItemAppearance.h"
#include "dropdowns/base/TTypeAheadSearch.h"
#include "dropdowns/base/TVezCustomItemSelector.h"
#include "platform/graphics/TFont.h"
#include "platform/graphics/TPicture.h"
#include "platform/system/SystemMetrics.h"

#include <algorithm>

namespace skelda::dropdowns {

namespace {

// The list's height when DropDownHeight leaves it to the control.
constexpr int DefaultListHeightPx = 100;

}  // namespace

TVezDetailDropDown::TVezDetailDropDown(plat::TComponent* AOwner)
    : TVezCustomDropDown(AOwner),
      FItems(std::make_unique<TDetailItems>(this)),
      FItemAppearance(std::make_unique<TItemAppearance>(this)),
      FSearch(std::make_unique<TTypeAheadSearch>()),
      FCaptionFont(std::make_unique<plat::TFont>()),
      FNotesFont(std::make_unique<plat::TFont>())
{
    // FItems is handed references to FItemIndex and FOldItemIndex and a callback that repaints.
    // Both fields belong to this object, so they live as long as FItems does.
    FItems->FollowEntries(EntryFollowing(), FItemIndex, FOldItemIndex, [this] { Invalidate(); });
    SetDropDownEnabled(true);
    // The caption and notes fonts start as copies of the control's font and are changed apart from
    // it afterwards.
    FCaptionFont->Assign(Font());
    FNotesFont->Assign(Font());
}

TVezDetailDropDown::~TVezDetailDropDown()
{
    // The selector is freed with the popup after this object's own fields.
    if (TVezCustomItemSelector* selector = FItemSelector.Get()) {
        // The handlers capture this, so they are cleared to keep a selector that outlives this
        // object from calling into it.
        selector->OnItemSelect = nullptr;
        selector->OnDrawItem = nullptr;
        selector->OnItemSize = nullptr;
        selector->OnResize = nullptr;
        selector->OnMouseWheel = nullptr;
    }
}

// --- properties ---

void TVezDetailDropDown::SetItems(const TDetailItems& Value)
{
    FItems->Assign(Value);
}

void TVezDetailDropDown::SetItemIndex(int Value)
{
    // Only an index inside the items that differs from the current one applies. With 3 items,
    // Value 5 or the current index changes nothing.
    if (Value != FItemIndex && Value >= 0 && Value < FItems->Count()) {
        // SetText may run change handlers that free the control; nothing below touches it unless
        // it is still alive.
        const plat::TControlRef<> alive(this);
        // The index is set before the text, so handlers run by SetText already see the new item.
        FItemIndex = Value;
        SetText(FItems->GetItem(Value).GetCaption());
        if (!alive)
            return;
        SelectAll();
        Invalidate();
        if (TVezCustomItemSelector* selector = FItemSelector.Get())
            selector->Invalidate();
        // OnSelect fires for a newly chosen item only, never when the choice is cleared to -1.
        if (OnSelect)
            OnSelect(this);
        return;
    }
    // Clearing empties the text; any other negative or too large value is ignored.
    if (Value == -1 && Value != FItemIndex) {
        FItemIndex = -1;
        SetText("");
    }
}

void TVezDetailDropDown::SetItemHeight(int Value)
{
    // Example: 0 or a negative height becomes 1.
    FItemHeight = std::max(1, Value);
}

void TVezDetailDropDown::SetItemAppearance(const TItemAppearance& Value)
{
    FItemAppearance->Assign(Value);
}

void TVezDetailDropDown::SetCaptionFont(const plat::TFont& Value)
{
    FCaptionFont->Assign(Value);
}

void TVezDetailDropDown::SetNotesFont(const plat::TFont& Value)
{
    FNotesFont->Assign(Value);
}

void TVezDetailDropDown::SelectFirst()
{
    SelectByMove(lmFirst);
}

void TVezDetailDropDown::SelectLast()
{
    SelectByMove(lmLast);
}

void TVezDetailDropDown::SelectNext()
{
    SelectByMove(lmNext);
}

void TVezDetailDropDown::SelectPrevious()
{
    SelectByMove(lmPrevious);
}

void TVezDetailDropDown::SelectByMove(TListMove Move)
{
    // A negative target leaves the chosen item as it is.
    const int target = ListMoveTarget(Move, FItemIndex, FItems->Count());
    if (target >= 0)
        SetItemIndex(target);
}

// --- styles ---

void TVezDetailDropDown::SetComponentStyle(foundation::TZORStyle AStyle)
{
    TVezCustomDropDown::SetComponentStyle(AStyle);
    // The item appearance takes the component style together with the control.
    SetItemAppearanceStyle(FItemAppearance.get(), AStyle);
}

void TVezDetailDropDown::SetSelectionColorStyle(TSelectionColorStyle Value)
{
    TVezCustomDropDown::SetSelectionColorStyle(Value);
    // Each opening hands the control's appearance to the list, so both take the style.
    FItemAppearance->SetColorStyle(Value);
    if (TVezCustomItemSelector* selector = FItemSelector.Get())
        selector->GetItemAppearance().SetColorStyle(Value);
}

// --- the popup ---

void TVezDetailDropDown::CreateDropDownForm()
{
    TVezCustomDropDown::CreateDropDownForm();
    TDropDownForm* form = GetDropDownForm();
    // Without a popup form there is no parent for the list, so nothing further is set up.
    if (!form)
        return;
    // The list is made once and kept across openings; later calls only refresh its colour and
    // layout.
    if (!FItemSelector) {
        auto* selector = new TVezCustomItemSelector(this);
        FItemSelector = plat::TControlRef<TVezCustomItemSelector>(selector);
        selector->SetParent(form);
        selector->SetSelectorType(stImage);
        // 150 is only a starting height; UpdateDropDownSize sets DefaultListHeightPx when
        // DropDownHeight leaves it to the control.
        selector->SetBounds(0, 0, selector->GetWidth(), 150);
        selector->SetDoubleBuffered(true);
        selector->OnDrawItem = [this](plat::TObject* Sender, plat::TCanvas& Canvas, const plat::TRect& R, int Index) {
            DrawDetailItem(Sender, Canvas, R, Index);
        };
        selector->OnItemSize = [this](plat::TObject* Sender, plat::TPoint& ASize) { GetDetailItemSize(Sender, ASize); };
        // The first layout runs once OnItemSize is set, so item sizes come from GetDetailItemSize,
        // and before OnResize and OnItemSelect are attached, so it calls neither.
        selector->UpdateSelectorPanel();
        selector->OnResize = [this](plat::TObject* Sender) { SelectorResize(Sender); };
        selector->OnItemSelect = [this](plat::TObject* Sender) { SelectorItemSelect(Sender); };
        // The focused list hears the wheel first: it moves the selection, as over the edit, and
        // the list scrolls along.
        selector->OnMouseWheel = [this](plat::TObject*, plat::TShiftState, int WheelDelta, plat::TPoint,
                                        bool& Handled) {
            // A negative delta (wheel turned towards the user) moves down the list.
            if (WheelDelta < 0)
                WheelDown();
            else if (WheelDelta > 0)
                WheelUp();
            // Marked handled so the wheel is not passed on to scroll the list a second time.
            Handled = true;
        };
    }
    // Runs on every creation call, so a changed DropDownColor reaches a list made earlier.
    FItemSelector->SetColor(GetDropDownColor());
    FItemSelector->UpdateSelectorPanel();
    SetControl(FItemSelector.Get());
}

void TVezDetailDropDown::BeforeDropDown()
{
    const plat::TControlRef<> alive(this);
    TVezCustomDropDown::BeforeDropDown();
    // The base's preparation may free the control.
    if (!alive)
        return;
    // The list is filled before the snapshot; the saved index, text and modified flag are what a
    // cancel puts back.
    UpdateSelector();
    FOldItemIndex = FItemIndex;
    FTextAtDropDown = GetText();
    FModifiedAtDropDown = GetIsModified();
}

void TVezDetailDropDown::DoShowDropDown()
{
    const plat::TControlRef<> alive(this);
    TVezCustomDropDown::DoShowDropDown();
    // Nothing more when the base did not actually open the popup.
    if (!alive || !GetDroppedDown())
        return;
    if (TVezCustomItemSelector* selector = FItemSelector.Get()) {
        // Items span the popup, whose width is known only now.
        selector->UpdateSelectorPanel();
        selector->ScrollItemInView(selector->GetItemIndex());
        if (selector->CanFocus())
            selector->SetFocus();
    }
}

void TVezDetailDropDown::UpdateDropDownSize()
{
    TVezCustomItemSelector* selector = FItemSelector.Get();
    if (selector) {
        // With alNone the width and height set here are kept rather than taken from the form.
        selector->SetAlign(plat::alNone);
        if (GetDropDownWidth() <= 0)
            selector->SetWidth(GetWidth());
        if (GetDropDownHeight() <= 0)
            selector->SetHeight(DefaultListHeightPx);
    }
    TVezCustomDropDown::UpdateDropDownSize();
    TDropDownForm* form = GetDropDownForm();
    if (!selector || !form)
        return;
    // The base sizes the popup by the list's size when it first came in; the list follows the
    // edit's width and its own height instead.
    const int border = 2 * GetDropDownBorderWidth();
    // Example: a 1-pixel border gives border 2; a list 200 wide and 100 high, with a visible
    // 20-pixel header, makes a popup 202 by 122.
    int width = GetDropDownWidth() > 0 ? GetDropDownWidth() : selector->GetWidth() + border;
    int height = GetDropDownHeight();
    if (height <= 0) {
        height = border + selector->GetHeight();
        if (GetDropDownHeader().GetVisible())
            height += GetDropDownHeader().GetHeight();
        if (GetDropDownFooter().GetVisible())
            height += GetDropDownFooter().GetHeight();
    }
    // Only the size changes; the position the base chose stays.
    form->SetBounds(form->GetLeft(), form->GetTop(), width, height);
}

void TVezDetailDropDown::DoHideDropDown(bool Cancelled)
{
    const TDropDownForm* form = GetDropDownForm();
    // Only a cancel of a popup still on screen puts things back; a confirmed close keeps the new
    // choice.
    if (Cancelled && form && form->GetVisible()) {
        const plat::TControlRef<> alive(this);
        // What was picked while the popup was open does not survive a cancel, also when nothing
        // was selected at the opening. Put back through SetText, the text is also what the
        // closing puts back, exactly as it stood.
        if (FOldItemIndex >= 0)
            SetItemIndex(FOldItemIndex);
        else
            FItemIndex = -1;
        if (!alive)
            return;
        // The text is restored afterwards, since it may differ from the caption, as typed text or
        // in case.
        SetText(FTextAtDropDown);
        SetIsModified(FModifiedAtDropDown);
        SelectAll();
        Invalidate();
    }
    // The base closes the popup in every case, after the restore.
    TVezCustomDropDown::DoHideDropDown(Cancelled);
}

void TVezDetailDropDown::DropDownSizing()
{
    TVezCustomDropDown::DropDownSizing();
    if (TVezCustomItemSelector* selector = FItemSelector.Get())
        selector->UpdateSelectorPanel();
}

void TVezDetailDropDown::WheelDown()
{
    TVezCustomDropDown::WheelDown();
    TVezCustomItemSelector* selector = FItemSelector.Get();
    // With the popup closed or no list, the wheel changes the chosen item directly.
    if (!GetDroppedDown() || !selector) {
        SelectNext();
        return;
    }
    const plat::TControlRef<> alive(this);
    // From no selection the wheel goes to item 0; past either end MoveSelectorTo ignores the
    // target, e.g. index 4 of 5 items gives 5, which is dropped.
    MoveSelectorTo(selector->GetItemIndex() < 0 ? 0 : selector->GetItemIndex() + 1);
    if (alive)
        Invalidate();
}

void TVezDetailDropDown::WheelUp()
{
    TVezCustomDropDown::WheelUp();
    TVezCustomItemSelector* selector = FItemSelector.Get();
    if (!GetDroppedDown() || !selector) {
        SelectPrevious();
        return;
    }
    const plat::TControlRef<> alive(this);
    MoveSelectorTo(selector->GetItemIndex() < 0 ? 0 : selector->GetItemIndex() - 1);
    if (alive)
        Invalidate();
}

void TVezDetailDropDown::MoveSelectorTo(int Target)
{
    TVezCustomItemSelector* selector = FItemSelector.Get();
    // Out-of-range targets are ignored, so the wheel stops at the first and last item.
    if (!selector || Target < 0 || Target >= selector->GetItems().Count())
        return;
    const plat::TControlRef<TVezCustomItemSelector> selectorAlive(selector);
    // Run through InternalMove so SelectorItemSelect sees FInternalCall and leaves the popup open.
    InternalMove([selector, Target] { selector->SetItemIndex(Target); });
    // The selection handlers may free the list.
    if (selectorAlive)
        selector->ScrollItemInView(selector->GetItemIndex());
}

void TVezDetailDropDown::InternalMove(const std::function<void()>& Move)
{
    // The handlers the move runs may raise, or free this control.
    const plat::TControlRef<> alive(this);
    // The flag is reset on both the normal and the exception path, but only while the control
    // exists, as its fields go with it.
    FInternalCall = true;
    try {
        Move();
    } catch (...) {
        if (alive)
            FInternalCall = false;
        // The exception is passed on unchanged once the flag is cleared.
        throw;
    }
    if (alive)
        FInternalCall = false;
}

// --- the item selector ---

void TVezDetailDropDown::UpdateSelector()
{
    TVezCustomItemSelector* selector = FItemSelector.Get();
    if (!selector)
        return;
    // Detached while the list is refilled and its index set, so these steps do not choose an item
    // or close the popup; reattached at the end.
    selector->OnItemSelect = nullptr;
    selector->SetColumns(1);
    selector->SetImages(GetImages());
    selector->SetItemLayout(FLayout);
    selector->SetColor(GetDropDownColor());
    // The control's appearance is copied into the list on every opening, so changes made while
    // closed show up.
    selector->GetItemAppearance().Assign(*FItemAppearance);
    FillSelectorItems();
    selector->UpdateSelectorPanel();
    selector->SetItemIndex(FItemIndex);
    selector->OnItemSelect = [this](plat::TObject* Sender) { SelectorItemSelect(Sender); };
}

void TVezDetailDropDown::FillSelectorItems()
{
    TVezCustomItemSelector* selector = FItemSelector.Get();
    if (!selector)
        return;
    TSelectorItems& items = selector->GetItems();
    // Filled item by item, the list would lay itself out once per caption.
    auto changed = std::move(items.OnChange);
    items.OnChange = nullptr;
    // A different count rebuilds the whole list; with the same count items are updated in place by
    // position.
    if (items.Count() != FItems->Count()) {
        items.Clear();
        for (int i = 0; i < FItems->Count(); ++i) {
            const TDetailItem& source = FItems->GetItem(i);
            TSelectorItem& item = items.Add();
            item.SetCaption(source.GetCaption());
            item.SetImage(source.GetImage());
            item.SetImageIndex(source.GetImageIndex());
        }
    } else {
        // Reopening a long list copies only what changed since it was filled.
        for (int i = 0; i < FItems->Count(); ++i) {
            const TDetailItem& source = FItems->GetItem(i);
            TSelectorItem& item = items.GetItem(i);
            item.SetCaption(source.GetCaption());
            item.SetImageIndex(source.GetImageIndex());
        }
    }
    items.OnChange = std::move(changed);
}

void TVezDetailDropDown::SyncHiddenSelector()
{
    TVezCustomItemSelector* selector = FItemSelector.Get();
    // While the popup is open the list is the user's and is left alone.
    if (!selector || GetDroppedDown())
        return;
    // Unlike UpdateSelector, the existing handler is moved aside and put back as it was, not
    // replaced.
    auto select = std::move(selector->OnItemSelect);
    selector->OnItemSelect = nullptr;
    FillSelectorItems();
    selector->UpdateSelectorPanel();
    selector->SetItemIndex(FItemIndex);
    selector->OnItemSelect = std::move(select);
}

void TVezDetailDropDown::SelectorResize(plat::TObject*)
{
    // Nothing to lay out once the list is gone.
    if (FItemSelector)
        FItemSelector->UpdateSelectorPanel();
}

void TVezDetailDropDown::SelectorItemSelect(plat::TObject*)
{
    TVezCustomItemSelector* selector = FItemSelector.Get();
    if (!selector)
        return;
    // The list's index is read first; SetItemIndex below ignores it when it equals the current
    // item.
    const int index = selector->GetItemIndex();
    const plat::TControlRef<> alive(this);
    SetItemIndex(index);
    if (!alive)
        return;
    if (index >= 0 && index < FItems->Count()) {
        const std::string& caption = FItems->GetItem(index).GetCaption();
        // The caption is written again when the text differs, for example after typing while the
        // item stayed chosen.
        if (GetText() != caption)
            SetText(caption);
        if (!alive)
            return;
        SelectAll();
    }
    // A click or key in the list closes the popup; moves made through InternalMove leave it open.
    if (!FInternalCall)
        DoHideDropDown(false);
}

void TVezDetailDropDown::GetDetailItemSize(plat::TObject*, plat::TPoint& ASize)
{
    // The width is DropDownWidth, else the popup's width, less two borders and 4 pixels and, when
    // shown, the scroll bar; e.g. 200 with 1-pixel borders and a 17-pixel bar gives 177.
    int width = GetDropDownWidth();
    if (width <= 0 && GetDropDownForm())
        width = GetDropDownForm()->GetWidth();
    width -= 2 * plat::GetSystemMetrics(plat::SM_CXBORDER) + 4;
    TVezCustomItemSelector* selector = FItemSelector.Get();
    if (selector && selector->VertScrollBar().IsScrollBarVisible())
        width -= plat::GetSystemMetrics(plat::SM_CXVSCROLL);
    // Never below 1 pixel wide; the height always follows ItemHeight.
    ASize.X = std::max(1, width);
    ASize.Y = FItemHeight;
}

}  // namespace skelda::dropdowns
