#pragma once

#include "dropdowns/base/DropDownTypes.h"
#include "dropdowns/base/ListMoves.h"
#include "dropdowns/base/TItemAppearance.h"
#include "dropdowns/base/TTypedCompletion.h"
#include "dropdowns/base/TVezCustomDropDown.h"
#include "dropdowns/base/TVezCustomItemSelector.h"
#include "dropdowns/detail/TDetailCompletion.h"
#include "dropdowns/detail/TDetailItems.h"

#include <functional>
#include <memory>
#include <string>

namespace plat {
class TCanvas;
class TFont;
}  // namespace plat

namespace skelda::dropdowns {

class TTypeAheadSearch;

// A drop-down edit whose popup lists items in one column, each a picture or an image of the
// image list, a caption line and notes in mini-HTML below it. The edit shows the caption of the
// selected item; typing into it completes the text from the first caption that begins with what
// was typed (the completed tail selected, the typed part kept as typed), and letters typed while
// the popup is open, or with EditorEnabled off, search the list by the beginning of the captions
// in bursts of 500 ms.
//
// The popup list is an item selector made with the popup form; this control draws its items
// and sizes them to the popup's width and ItemHeight. Each opening brings the selector up to
// the items as they stand; a cancelled popup puts back the item, the text and the modified state
// of the moment it opened. Only what the user types is completed: text written by code (an item
// selected, a cell's text) is shown as it is, and text the user wrote behind the caret is never
// replaced by a completion.
//
// Positions in the edit (SelStart, SelLength) count characters, not bytes.
//
// Cost: an opening compares each item with the selector's copy and copies what changed, then
// lays the list out (all items one size, so no caption is measured); painting draws only the
// items that show. A completion keystroke compares the typed part with each caption in turn
// until one matches; upper-case forms of the captions are kept between keystrokes.
class TVezDetailDropDown : public TVezCustomDropDown {
public:
    explicit TVezDetailDropDown(plat::TComponent* AOwner);
    ~TVezDetailDropDown() override;

    std::string ClassName() const override { return "TVezDetailDropDown"; }

    TDetailItems& GetItems() const { return *FItems; }
    void SetItems(const TDetailItems& Value);
    int GetItemIndex() const { return FItemIndex; }
    // A valid index other than the current one selects the item: the edit shows its caption,
    // wholly selected, and OnSelect fires. -1 empties the text without OnSelect. Other values
    // are ignored.
    void SetItemIndex(int Value);
    // Stored only: the next opening lays the list out with it.
    TItemLayout GetLayout() const { return FLayout; }
    void SetLayout(TItemLayout Value) { FLayout = Value; }
    int GetItemHeight() const { return FItemHeight; }
    // Values below 1 count as 1, so that a page of the list always holds whole items.
    void SetItemHeight(int Value);
    TItemAppearance& GetItemAppearance() const { return *FItemAppearance; }
    void SetItemAppearance(const TItemAppearance& Value);
    plat::TFont& CaptionFont() const { return *FCaptionFont; }
    void SetCaptionFont(const plat::TFont& Value);
    plat::TFont& NotesFont() const { return *FNotesFont; }
    void SetNotesFont(const plat::TFont& Value);
    // Whether completion compares the typed text with the captions case and all.
    bool GetMatchCase() const { return FMatchCase; }
    void SetMatchCase(bool Value) { FMatchCase = Value; }
    // The popup's list; nullptr only at design time.
    TVezCustomItemSelector* GetItemSelector() const { return FItemSelector.Get(); }

    // With items: the first or last item, or the one after or before the current (the first
    // when none is current), as SetItemIndex selects it.
    void SelectFirst();
    void SelectLast();
    void SelectNext();
    void SelectPrevious();

    void SetComponentStyle(foundation::TZORStyle AStyle) override;
    void SetSelectionColorStyle(TSelectionColorStyle Value) override;
    // Cancelled: the item, the text and the modified state of the moment the popup opened come
    // back before OnDropUp tells of the closing.
    void DoHideDropDown(bool Cancelled) override;
    void Dispatch(plat::TMessage& Message) override;

    plat::TNotifyEvent OnSelect;
    TOnDrawSelectedItem OnDrawSelectedImage;

protected:
    void Change() override;
    void KeyDown(unsigned& Key, plat::TShiftState Shift) override;
    void KeyUp(unsigned& Key, plat::TShiftState Shift) override;
    // What Enter chooses: the item whose caption the text names, case aside, becomes the current
    // one and its caption the text, so that the value kept is the item's. False when the control
    // went with a handler.
    bool TakeNamedItem();

    void CreateDropDownForm() override;
    void BeforeDropDown() override;
    void DoShowDropDown() override;
    void UpdateDropDownSize() override;
    void DropDownSizing() override;
    void WheelDown() override;
    void WheelUp() override;

private:
    void SelectByMove(TListMove Move);
    // The list keys of a key-down; true when the key is consumed.
    bool ListKeyDown(unsigned Key);
    // A typed character while letters search the list; true when it searched.
    bool SearchChar(char32_t Ch);
    bool LettersSearchList() const;
    // Selects Target in the selector as the control's own move and scrolls it into view.
    void MoveSelectorTo(int Target);
    // Runs Move with FInternalCall set, so that the selection it makes keeps the popup open.
    void InternalMove(const std::function<void()>& Move);
    // The typed part up to the caret completed from the first caption it begins.
    void Complete();

    // The selector as the closed popup's keys find it: the items and the current item.
    void SyncHiddenSelector();
    void UpdateSelector();
    // Brings the selector's items up to the control's: rebuilt when the count differs, else
    // only the captions and image indexes that changed are copied.
    void FillSelectorItems();
    void SelectorItemSelect(plat::TObject* Sender);
    // The items span the list's width: a resized list lays them out again.
    void SelectorResize(plat::TObject* Sender);
    void GetDetailItemSize(plat::TObject* Sender, plat::TPoint& ASize);
    void DrawDetailItem(plat::TObject* Sender, plat::TCanvas& Canvas, const plat::TRect& R, int Index);

    plat::TControlRef<TVezCustomItemSelector> FItemSelector;
    TItemLayout FLayout = ilCaptionRight;
    std::unique_ptr<TDetailItems> FItems;
    int FItemIndex = -1;
    std::unique_ptr<TItemAppearance> FItemAppearance;
    // The selector's selection changes because the control moved it: the popup stays open.
    bool FInternalCall = false;
    std::unique_ptr<TTypeAheadSearch> FSearch;
    // The last key-down searched the list: the character it types is not searched again.
    bool FKeySearched = false;
    // What a cancelled popup puts back: the item, the edit's text and its modified state.
    int FOldItemIndex = -1;
    std::string FTextAtDropDown;
    bool FModifiedAtDropDown = false;
    int FItemHeight = 22;
    std::unique_ptr<plat::TFont> FCaptionFont;
    std::unique_ptr<plat::TFont> FNotesFont;
    TTypedCompletion FTyping;
    // A completion happened since the last key-up; FItemIdx is its item.
    bool FItemChange = false;
    int FItemIdx = -1;
    TDetailCompletion FCompletion;
    bool FMatchCase = false;
};

}  // namespace skelda::dropdowns
