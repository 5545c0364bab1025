#pragma once

#include "dropdowns/base/DropDownTypes.h"
#include "platform/controls/core/TCustomControl.h"
#include "platform/controls/standard/TScrollingWinControl.h"
#include "platform/core/TCollection.h"
#include "platform/core/TCollectionItem.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/TFont.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace plat {
class TCanvas;
class TImageList;
class TPicture;
}  // namespace plat

namespace skelda::dropdowns {

class TItemAppearance;
class TVezCustomItemSelector;

// What the box of an item shows: a picture or an image of the image list, or a colour swatch.
enum TSelectorType { stImage, stColor };

// Draws an item's content after the selector painted its background (R the item rectangle on
// the selector panel's canvas).
using TDrawItemEvent =
    std::function<void(plat::TObject* Sender, plat::TCanvas& Canvas, const plat::TRect& R, int Index)>;
// Answers the size of every item in pixels (ASize.X the width, ASize.Y the height).
using TItemSizeEvent = std::function<void(plat::TObject* Sender, plat::TPoint& ASize)>;

// One item: a box (picture, image of the list, or colour swatch) and a mini-HTML caption. The
// Caption, Color and ImageIndex setters tell the collection (OnChange) when the value changes,
// so that the selector lays out again; the picture and Hint do not.
class TSelectorItem : public plat::TCollectionItem {
public:
    TSelectorItem();
    ~TSelectorItem() override;

    std::string ClassName() const override { return "TSelectorItem"; }

    // From another TSelectorItem: caption, colour and image index through the setters, the
    // picture, Enabled and Hint. Other sources go the generic way.
    void Assign(const plat::TPersistent& Source) override;

    const std::string& GetCaption() const { return FCaption; }
    void SetCaption(const std::string& Value);
    int GetImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value);
    plat::TColor GetColor() const { return FColor; }
    void SetColor(plat::TColor Value);
    // A disabled item is never made hot or selected by the selector.
    bool GetEnabled() const { return FEnabled; }
    void SetEnabled(bool Value) { FEnabled = Value; }
    plat::TPicture& GetImage() const { return *FImage; }
    // Copies Value's picture; no change notification.
    void SetImage(const plat::TPicture& Value);
    const std::string& GetHint() const { return FHint; }
    void SetHint(const std::string& Value) { FHint = Value; }
    // Where the last layout put the item, in the panel's client coordinates; all -1 before.
    const plat::TRect& GetRect() const { return FRect; }
    void SetRect(const plat::TRect& Value) { FRect = Value; }

private:
    friend class TCustomItemSelector;

    std::string FCaption;
    // The caption's measured size, kept until the caption changes (the panel forgets every one
    // when the font or the image list changes).
    std::optional<plat::TSize> FCaptionSizePx;
    int FImageIndex = -1;
    bool FEnabled = true;
    plat::TColor FColor = plat::clNone;
    std::unique_ptr<plat::TPicture> FImage;
    plat::TRect FRect{-1, -1, -1, -1};
    std::string FHint;
};

class TSelectorItems : public plat::TCollectionOf<TSelectorItem> {
public:
    explicit TSelectorItems(plat::TPersistent* AOwner = nullptr) : FOwner(AOwner) {}

    std::string ClassName() const override { return "TSelectorItems"; }
    plat::TPersistent* GetOwner() const { return FOwner; }

protected:
    std::unique_ptr<plat::TCollectionItem> NewItem() const override;

private:
    plat::TPersistent* FOwner;
};

// The inner panel of an item selector: sized to hold every item, it lays them out in rows of
// Columns equal cells, draws them and answers hit tests. It reads every setting from its outer
// selector, which scrolls it. Hot and selected state live here.
//
// Cost: a layout sizes every item by the largest, measuring a caption only the first time it
// lays it out (the measure is kept until the caption, the font or the image list changes);
// painting draws only the items inside the paint's clip; a hover repaints the item that stops
// being hot and the one that becomes hot, never the whole panel.
//
// Errors: made with an owner that is not a TVezCustomItemSelector it raises plat::Exception
// "Invalid parent".
class TCustomItemSelector : public plat::TCustomControl {
public:
    explicit TCustomItemSelector(plat::TComponent* AOwner);
    ~TCustomItemSelector() override;

    std::string ClassName() const override { return "TCustomItemSelector"; }

    TVezCustomItemSelector& VezItemSelector() const { return *FVezItemSelector; }

    int GetItemIndex() const { return FItemIndex; }
    // Ignored for a disabled item and for an index at or past the count (no item could show
    // it). Otherwise both items concerned are repainted and, for an item, OnItemSelect fires,
    // also when Value is the current item; -1 (or less) selects none without telling.
    void SetItemIndex(int Value);
    int GetItemHot() const { return FItemHot; }
    // A disabled item never becomes hot; an index outside the items means none.
    void SetItemHot(int Value);

    void SelectFirst();
    void SelectLast();
    void SelectNext();
    void SelectPrevious();
    void HotNext();
    void HotPrevious();
    // Selects the first item whose caption, without tags, trimmed and upper-cased, begins with
    // S (S is taken as it is; an empty S matches nothing).
    bool LookupItem(const std::string& S);

    // The item's rectangle; all -1 outside the items.
    plat::TRect GetItemRect(int Index) const;
    // The first item containing the point (right and bottom edges outside), -1 when none.
    int ItemAtPos(int X, int Y) const;

    virtual void DrawItem(int Index, plat::TCanvas& Canvas);
    virtual void GetItemsArea(plat::TRect& Rect) const;
    virtual void GetItemSize(plat::TPoint& Size);
    virtual void InvalidateItem(int Index);
    virtual void LayoutItems();

    plat::TNotifyEvent OnItemSelect;

protected:
    void Paint() override;
    void PaintWindow(plat::TPaintContext& Context) override;
    void Dispatch(plat::TMessage& Message) override;
    void MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override;
    void MouseMove(plat::TShiftState Shift, int X, int Y) override;

private:
    // What a caption's measure depends on besides its text.
    using TMeasureKey = std::tuple<std::string, int, plat::TFontStyles, plat::TFontPitch, int, const plat::TImageList*>;

    void DrawItems(plat::TCanvas& Canvas);
    bool ValidIndex(int Index) const;
    bool IsSelectable(int Index) const;
    // The item Delta away from Current for the Next and Previous moves: the first item when there
    // is no current one, -1 past either end.
    int StepFrom(int Current, int Delta) const;
    // The range of items the last layout placed in Rect's rows, as [First, Last); all items when
    // the layout gave no usable size.
    std::pair<int, int> ItemsInRows(const plat::TRect& Rect) const;

    int FItemIndex = -1;
    int FItemHot = -1;
    TVezCustomItemSelector* FVezItemSelector = nullptr;
    std::optional<TMeasureKey> FMeasureKey;
    // The item size and items area of the last layout.
    plat::TPoint FItemSizePx{0, 0};
    plat::TRect FItemsArea;
    // While painting: the rectangles of the region to paint, when the window system told it;
    // two items invalidated far apart so repaint only themselves, not all between them.
    std::vector<plat::TRect> FPaintRegion;
};

// A scrolling grid of items for the list-like drop-downs: rows of Columns items, each a box and
// a mini-HTML caption in one of four arrangements, a hot item under the mouse and one selected
// item drawn in office looks. It owns the items and settings; its child, the
// TCustomItemSelector panel, does the work and is scrolled by this control (the vertical bar
// tracks the thumb at once; the wheel scrolls where no drop-down takes it first). Neither control
// handles keys: the drop-downs drive the selection through the Select*, Hot* and LookupItem
// operations and ItemIndex.
class TVezCustomItemSelector : public plat::TScrollingWinControl {
public:
    explicit TVezCustomItemSelector(plat::TComponent* AOwner);
    ~TVezCustomItemSelector() override;

    std::string ClassName() const override { return "TVezCustomItemSelector"; }

    // Lays the panel out again (the setters below do it; the drop-downs call it after refilling
    // the items and before showing).
    void UpdateSelectorPanel();

    TSelectorItems& GetItems() const { return *FItems; }
    void SetItems(const TSelectorItems& Value);
    TSelectorType GetSelectorType() const { return FSelectorType; }
    void SetSelectorType(TSelectorType Value);
    // Stored only: the next UpdateSelectorPanel uses it.
    TItemLayout GetItemLayout() const { return FItemLayout; }
    void SetItemLayout(TItemLayout Value) { FItemLayout = Value; }
    // 0 and negative values are ignored.
    int GetColumns() const { return FColumns; }
    void SetColumns(int Value);
    int GetColorBoxWidth() const { return FColorBoxWidth; }
    void SetColorBoxWidth(int Value);
    int GetColorBoxHeight() const { return FColorBoxHeight; }
    void SetColorBoxHeight(int Value);
    // Cleared when the image list is freed.
    plat::TImageList* GetImages() const { return FImages; }
    void SetImages(plat::TImageList* Value);
    TItemAppearance& GetItemAppearance() const { return *FItemAppearance; }
    void SetItemAppearance(const TItemAppearance& Value);

    // The panel's; -1 without a panel. Writing scrolls the selected item into view.
    int GetItemIndex() const;
    void SetItemIndex(int Value);
    int GetItemHot() const;

    void SelectFirst();
    void SelectLast();
    void SelectNext();
    void SelectPrevious();
    void HotNext();
    void HotPrevious();
    bool LookupItem(const std::string& S);

    // Scrolls vertically so that the item shows with the vertical bar's margin above and below
    // (a taller item shows its top); nothing for an item in view or without a visible bar.
    void ScrollItemInView(int Index);
    // Items that fit the control's height, times Columns; 0 without items or when the item
    // height is 0 or less.
    int GetVisibleItemCount() const;
    // The panel's size; (100, 50) without a panel.
    plat::TPoint GetSelectorPanelSize() const;

    TCustomItemSelector* ItemSelectorPanel() const { return FItemSelectorPanel; }

    plat::TNotifyEvent OnItemSelect;
    TDrawItemEvent OnDrawItem;
    TItemSizeEvent OnItemSize;

protected:
    virtual void CreateSelectorPanel();
    virtual void DoItemSelect(plat::TObject* Sender);
    void Notification(plat::TComponent* AComponent, plat::TOperation Operation) override;
    void Dispatch(plat::TMessage& Message) override;

private:
    // Runs one of the panel's moves and scrolls the item it made selected or hot into view.
    void MovePanel(void (TCustomItemSelector::*Move)(), bool FollowHot);

    std::unique_ptr<TSelectorItems> FItems;
    TSelectorType FSelectorType = stImage;
    TItemLayout FItemLayout = ilCaptionRight;
    int FColumns = 1;
    int FColorBoxWidth = 14;
    int FColorBoxHeight = 14;
    plat::TImageList* FImages = nullptr;
    TCustomItemSelector* FItemSelectorPanel = nullptr;
    std::unique_ptr<TItemAppearance> FItemAppearance;
};

}  // namespace skelda::dropdowns
