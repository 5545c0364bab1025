/*
 * Holds a list of items, each with a caption, colour and picture, and shows it as a grid in an
 * inner panel inside a scrolling outer control. The outer TVezCustomItemSelector owns the items,
 * the settings and the panel; any change to the items or the settings calls the panel's
 * LayoutItems, which measures every item at one shared size, places them in rows of Columns cells
 * and resizes the panel to fit. The panel keeps the selected and hot indexes, repaints only the
 * cells that change and reports a selection back through the outer control. The outer control
 * forwards keyboard-style moves to the panel and scrolls the result into view.
 */
#include "dropdowns/base/TVezCustomItemSelector.h"

#include "dropdowns/base/DropDownDrawing.h"
#include "dropdowns/base/TItemAppearance.h"
#include "foundation/HtmlTagText.h"
#include "foundation/drawing/RoundedGradientFace.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/PaintContext.h"
#include "platform/controls/core/WindowHandles.h"
#include "platform/controls/forms/HintManager.h"
#include "platform/core/Exception.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TFont.h"
#include "platform/graphics/TGraphic.h"
#include "platform/graphics/TImageList.h"
#include "platform/graphics/TPicture.h"

#include <algorithm>

namespace skelda::dropdowns {

namespace {

// Spacing of the panel: the items area's inset, the item's inner margins and the room between
// box and caption.
constexpr int kOffSetX = 2;
constexpr int kOffSetY = 2;
constexpr int kItemOffSetX = 4;
constexpr int kItemOffSetY = 4;
constexpr int kCaptionGap = 4;
// The room a caption is measured in.
constexpr int kMeasureWidthPx = 1000;
constexpr int kMeasureHeightPx = 500;
// Panel size used when there are no items, and reported when no panel exists.
constexpr plat::TPoint kNoPanelSize{100, 50};

// A picture with a non-empty graphic takes precedence over the item's image-list index.
bool HasGraphic(const plat::TPicture& Picture)
{
    const plat::TGraphic* graphic = Picture.GetGraphic();
    return graphic && !graphic->GetEmpty();
}

// Rectangles are half-open, so edges that only touch do not count: A.Right 10 against B.Left 10
// gives false.
bool Intersects(const plat::TRect& A, const plat::TRect& B)
{
    return A.Left < B.Right && B.Left < A.Right && A.Top < B.Bottom && B.Top < A.Bottom;
}

}  // namespace

// ---- TSelectorItem ----------------------------------------------------------------------------

TSelectorItem::TSelectorItem() : FImage(std::make_unique<plat::TPicture>()) {}

TSelectorItem::~TSelectorItem() = default;

// A selector item is copied through the setters so change notifications fire; enabled state and
// hint are copied without one. Any other source goes to the base class.
void TSelectorItem::Assign(const plat::TPersistent& Source)
{
    const auto* source = dynamic_cast<const TSelectorItem*>(&Source);
    if (!source) {
        plat::TCollectionItem::Assign(Source);
        return;
    }
    SetCaption(source->FCaption);
    SetColor(source->FColor);
    SetImageIndex(source->FImageIndex);
    FImage->Assign(*source->FImage);
    FEnabled = source->FEnabled;
    FHint = source->FHint;
}

// Clearing the cached size makes the next GetItemSize measure this caption again.
void TSelectorItem::SetCaption(const std::string& Value)
{
    if (Value == FCaption)
        return;
    FCaption = Value;
    FCaptionSizePx.reset();
    Changed();
}

void TSelectorItem::SetImageIndex(int Value)
{
    if (Value == FImageIndex)
        return;
    FImageIndex = Value;
    Changed();
}

void TSelectorItem::SetColor(plat::TColor Value)
{
    if (Value == FColor)
        return;
    FColor = Value;
    Changed();
}

void TSelectorItem::SetImage(const plat::TPicture& Value)
{
    FImage->Assign(Value);
}

std::unique_ptr<plat::TCollectionItem> TSelectorItems::NewItem() const
{
    return std::make_unique<TSelectorItem>();
}

// ---- TCustomItemSelector ----------------------------------------------------------------------

TCustomItemSelector::TCustomItemSelector(plat::TComponent* AOwner) : plat::TCustomControl(AOwner)
{
    // The panel reads every item and setting through its owner, so any other owner is refused.
    FVezItemSelector = dynamic_cast<TVezCustomItemSelector*>(AOwner);
    if (!FVezItemSelector)
        throw plat::Exception("Invalid parent");
    SetParentColor(true);
}

TCustomItemSelector::~TCustomItemSelector() = default;

bool TCustomItemSelector::ValidIndex(int Index) const
{
    return Index >= 0 && Index < FVezItemSelector->GetItems().Count();
}

// Out-of-range indexes count as selectable, so -1 (clearing) always passes; only disabled items
// are refused.
bool TCustomItemSelector::IsSelectable(int Index) const
{
    return !ValidIndex(Index) || FVezItemSelector->GetItems().GetItem(Index).GetEnabled();
}

void TCustomItemSelector::SetItemIndex(int Value)
{
    // An index past the items would leave a selection that no item shows and that readers of
    // ItemIndex cannot use.
    if (Value >= FVezItemSelector->GetItems().Count())
        return;
    // Values below -1 collapse to -1, which clears the selection without firing OnItemSelect.
    Value = std::max(Value, -1);
    if (!IsSelectable(Value))
        return;
    // Choosing the already-selected item skips the clearing but still repaints it and fires
    // OnItemSelect again.
    const int old = FItemIndex;
    if (old >= 0 && old != Value) {
        FItemIndex = -1;
        InvalidateItem(old);
    }
    FItemIndex = Value;
    if (Value < 0)
        return;
    InvalidateItem(Value);
    if (OnItemSelect)
        OnItemSelect(this);
}

void TCustomItemSelector::SetItemHot(int Value)
{
    // A pointer over a disabled item is refused outright, so the previous hot item stays hot.
    Value = ValidIndex(Value) ? Value : -1;
    if (Value == FItemHot || !IsSelectable(Value))
        return;
    const int old = FItemHot;
    if (old >= 0) {
        FItemHot = -1;
        InvalidateItem(old);
    }
    FItemHot = Value;
    if (Value >= 0)
        InvalidateItem(Value);
}

void TCustomItemSelector::SelectFirst()
{
    if (FVezItemSelector->GetItems().Count() > 0)
        SetItemIndex(0);
}

void TCustomItemSelector::SelectLast()
{
    if (const int count = FVezItemSelector->GetItems().Count(); count > 0)
        SetItemIndex(count - 1);
}

// Returns the next index, or -1 for an empty list or a step past either end: with 5 items, 4 plus
// 1 gives -1. With nothing current, both directions start at 0. Disabled items are not skipped, so
// SetItemIndex refuses them and the move stops there.
int TCustomItemSelector::StepFrom(int Current, int Delta) const
{
    const int count = FVezItemSelector->GetItems().Count();
    if (count == 0)
        return -1;
    if (Current < 0)
        return 0;
    const int next = Current + Delta;
    return next >= 0 && next < count ? next : -1;
}

void TCustomItemSelector::SelectNext()
{
    if (const int next = StepFrom(FItemIndex, 1); next >= 0)
        SetItemIndex(next);
}

void TCustomItemSelector::SelectPrevious()
{
    if (const int next = StepFrom(FItemIndex, -1); next >= 0)
        SetItemIndex(next);
}

void TCustomItemSelector::HotNext()
{
    if (const int next = StepFrom(FItemHot, 1); next >= 0)
        SetItemHot(next);
}

void TCustomItemSelector::HotPrevious()
{
    if (const int next = StepFrom(FItemHot, -1); next >= 0)
        SetItemHot(next);
}

// The first item whose caption, stripped of tags, trimmed of spaces and passed through
// CaseMatchText, starts with S gets selected. It returns true even when that item is disabled and
// the selection did not change.
bool TCustomItemSelector::LookupItem(const std::string& S)
{
    if (S.empty())
        return false;
    const TSelectorItems& items = FVezItemSelector->GetItems();
    for (int i = 0; i < items.Count(); ++i) {
        std::string text = foundation::StripHtmlTags(items.GetItem(i).GetCaption());
        const auto first = text.find_first_not_of(' ');
        const auto last = text.find_last_not_of(' ');
        // A caption of only spaces becomes empty and can never match the non-empty S.
        text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
        if (CaseMatchText(text, false).starts_with(S)) {
            SetItemIndex(i);
            return true;
        }
    }
    return false;
}

plat::TRect TCustomItemSelector::GetItemRect(int Index) const
{
    // An invalid index gives an all -1 rectangle, which DrawItem treats as an item not yet laid
    // out.
    if (!ValidIndex(Index))
        return {-1, -1, -1, -1};
    return FVezItemSelector->GetItems().GetItem(Index).GetRect();
}

// Turns a vertical span into the half-open range of item indexes in the rows it covers. With area
// top 2, row height 20, 3 columns and a span from 45 to 70, rows are 43/20=2 to 67/20=3, giving
// items 6 to 12, clipped to the count. Before the first layout the row height is 0 and every item
// is returned.
std::pair<int, int> TCustomItemSelector::ItemsInRows(const plat::TRect& Rect) const
{
    const int count = FVezItemSelector->GetItems().Count();
    const int columns = FVezItemSelector->GetColumns();
    const int heightPx = FItemSizePx.Y;
    if (heightPx <= 0)
        return {0, count};
    const int firstRow = std::max(0, (Rect.Top - FItemsArea.Top) / heightPx);
    const int lastRow = std::max(0, (Rect.Bottom - 1 - FItemsArea.Top) / heightPx);
    // The products are widened to 64 bits so a large row number times Columns cannot overflow
    // before the clip to count.
    const long long first = static_cast<long long>(firstRow) * columns;
    const long long last = (static_cast<long long>(lastRow) + 1) * columns;
    return {static_cast<int>(std::min<long long>(first, count)), static_cast<int>(std::min<long long>(last, count))};
}

// Tests only the items in the row under Y; points in margins or empty cells give -1.
int TCustomItemSelector::ItemAtPos(int X, int Y) const
{
    const TSelectorItems& items = FVezItemSelector->GetItems();
    const auto [first, last] = ItemsInRows(plat::Rect(X, Y, X + 1, Y + 1));
    for (int i = first; i < last; ++i) {
        const plat::TRect& r = items.GetItem(i).GetRect();
        if (X >= r.Left && X < r.Right && Y >= r.Top && Y < r.Bottom)
            return i;
    }
    return -1;
}

void TCustomItemSelector::InvalidateItem(int Index)
{
    if (ValidIndex(Index))
        InvalidateRect(GetItemRect(Index));
}

void TCustomItemSelector::GetItemsArea(plat::TRect& Rect) const
{
    const plat::TRect client = GetClientRect();
    Rect = plat::Rect(client.Left + kOffSetX, client.Top + kOffSetY, client.Right - kOffSetX, client.Bottom - kOffSetY);
}

// An OnItemSize handler replaces the measuring entirely. Otherwise the size is the largest box and
// caption over all items plus margins. For a side-by-side layout with a 16x16 box and a 40x14
// caption: the caption becomes 44 wide, the width is 8+16+4+44=72 and the height is
// max(14,16)+8=24.
void TCustomItemSelector::GetItemSize(plat::TPoint& Size)
{
    TVezCustomItemSelector& outer = *FVezItemSelector;
    if (outer.OnItemSize) {
        outer.OnItemSize(this, Size);
        return;
    }
    const bool colors = outer.GetSelectorType() == stColor;
    int boxW = colors ? outer.GetColorBoxWidth() : 0;
    int boxH = colors ? outer.GetColorBoxHeight() : 0;
    int textW = 0;
    int textH = 0;

    plat::TCanvas& canvas = Canvas();
    const plat::TFont& font = outer.GetItemAppearance().Font();
    canvas.Font().Assign(font);
    const TMeasureKey key{font.GetName(),  font.GetHeight(),  font.GetStyle(),
                          font.GetPitch(), font.GetStretch(), outer.GetImages()};
    // A change of font or image list makes every cached caption size stale, so all are measured
    // again in this pass.
    const bool forget = FMeasureKey != key;
    FMeasureKey = key;

    const plat::TImageList* images = outer.GetImages();
    const plat::HWND window = plat::WindowHandleOf(*this);
    TSelectorItems& items = outer.GetItems();
    for (int i = 0; i < items.Count(); ++i) {
        TSelectorItem& item = items.GetItem(i);
        if (forget)
            item.FCaptionSizePx.reset();
        // In colour mode the box is always the fixed swatch size; otherwise it grows to the
        // largest picture, or to the image-list size for items that use the list.
        if (!colors) {
            if (HasGraphic(item.GetImage())) {
                boxW = std::max(boxW, item.GetImage().GetWidth());
                boxH = std::max(boxH, item.GetImage().GetHeight());
            } else if (images && item.GetImageIndex() >= 0) {
                boxW = std::max(boxW, images->GetWidth());
                boxH = std::max(boxH, images->GetHeight());
            }
        }
        if (!item.FCaptionSizePx)
            item.FCaptionSizePx = DrawHtmlText(canvas, item.GetCaption(), plat::Rect(0, 0, kMeasureWidthPx, kMeasureHeightPx),
                                               images, false, window);
        const plat::TSize caption = *item.FCaptionSizePx;
        textW = std::max(textW, caption.cx);
        textH = std::max(textH, caption.cy);
    }
    if (textW > 0)
        textW += 4;

    switch (outer.GetItemLayout()) {
    case ilCaptionLeft:
    case ilCaptionRight:
        Size.X = 2 * kItemOffSetX + (boxW > 0 ? boxW : 0) + (textW > 0 ? (boxW > 0 ? kCaptionGap : 0) + textW : 0);
        Size.Y = std::max(textH, boxH) + 2 * kItemOffSetY;
        break;
    case ilCaptionTop:
    case ilCaptionBottom:
        Size.X = std::max(textW, boxW) + 2 * kItemOffSetX;
        Size.Y = 2 * kItemOffSetY + (boxH > 0 ? boxH : 0) + (textH > 0 ? (boxH > 0 ? kCaptionGap : 0) + textH : 0);
        break;
    }
}

// Fills the grid row by row. The loop stops on the last item so that x and y still hold its
// position. With 5 items, 2 columns, 72x24 cells and area origin 2,2: the rows fall at 2, 26 and
// 50, widest is 74, and the panel becomes 74+72+2=148 wide and 50+24+2=76 high, a right and bottom
// margin equal to the left and top.
void TCustomItemSelector::LayoutItems()
{
    TSelectorItems& items = FVezItemSelector->GetItems();
    // Items removed since the last layout may have taken the selected one with them.
    if (FItemIndex >= items.Count())
        FItemIndex = -1;
    if (items.Count() == 0) {
        FItemSizePx = {0, 0};
        SetBounds(GetLeft(), GetTop(), kNoPanelSize.X, kNoPanelSize.Y);
        FVezItemSelector->Realign();
        return;
    }
    // Hot tracking starts over because the cells may have moved under the pointer.
    FItemHot = -1;
    plat::TPoint size{0, 0};
    GetItemSize(size);
    plat::TRect area;
    GetItemsArea(area);
    FItemSizePx = size;
    FItemsArea = area;

    const int columns = FVezItemSelector->GetColumns();
    int x = area.Left;
    int y = area.Top;
    int column = 0;
    int widest = 0;
    const int count = items.Count();
    for (int i = 0; i < count; ++i) {
        items.GetItem(i).SetRect(plat::Rect(x, y, x + size.X, y + size.Y));
        ++column;
        if (i == count - 1)
            break;
        if (column < columns) {
            x += size.X;
        } else {
            widest = std::max(widest, x);
            y += size.Y;
            column = 0;
            x = area.Left;
        }
    }
    widest = std::max(widest, x);
    SetBounds(GetLeft(), GetTop(), widest + size.X + area.Left, y + size.Y + area.Top);
    Invalidate();
    // Lets the outer control adjust its scrolling to the panel's new size.
    FVezItemSelector->Realign();
}

void TCustomItemSelector::DrawItem(int Index, plat::TCanvas& Canvas)
{
    if (!ValidIndex(Index))
        return;
    TSelectorItem& item = FVezItemSelector->GetItems().GetItem(Index);
    const plat::TRect r = item.GetRect();
    // Both edges negative marks an item that has not been laid out, such as an invalid index's
    // rectangle.
    if (r.Left < 0 && r.Right < 0)
        return;
    TVezCustomItemSelector& outer = *FVezItemSelector;
    const TItemAppearance& look = outer.GetItemAppearance();

    const bool selected = Index == FItemIndex;
    const bool hot = Index == FItemHot;
    plat::TColor c1 = plat::clNone, c2 = plat::clNone, m1 = plat::clNone, m2 = plat::clNone;
    plat::TColor borderColor = look.GetBorderColor();
    plat::TColor borderTop = look.GetBorderColorTop();
    plat::TColor borderBottom = look.GetBorderColorBottom();
    plat::TColor edge = look.GetEdgeColor();
    // A non-clNone selected or hot border colour replaces the normal border and drops the top,
    // bottom and edge lines, so the plain gradient below is drawn instead of the rounded face.
    auto takeLook = [&](plat::TColor C1, plat::TColor C2, plat::TColor M1, plat::TColor M2, plat::TColor Border) {
        c1 = C1;
        c2 = C2;
        m1 = M1;
        m2 = M2;
        if (Border != plat::clNone) {
            borderColor = Border;
            borderTop = borderBottom = edge = plat::clNone;
        }
    };
    // Selected wins over hot when an item is both.
    if (selected)
        takeLook(look.GetColorSelected(), look.GetColorSelectedTo(), look.GetColorMirrorSelected(),
                 look.GetColorMirrorSelectedTo(), look.GetBorderColorSelected());
    else if (hot)
        takeLook(look.GetColorHot(), look.GetColorHotTo(), look.GetColorMirrorHot(), look.GetColorMirrorHotTo(),
                 look.GetBorderColorHot());

    if (!selected && !hot) {
        Canvas.Brush().SetStyle(plat::bsSolid);
        Canvas.Brush().SetColor(GetColor());
        Canvas.FillRect(r);
    } else if (borderTop == plat::clNone) {
        DrawItemBackground(Canvas, r, c1, c2, borderColor, 1, gdVertical);
    } else {
        foundation::DrawRoundedGradientFace(Canvas, c1, c2, foundation::feBoth, r, GetColor(), edge, borderColor, borderBottom,
                                      borderTop, m2, m1);
    }

    // A handler draws the content itself, over the background already painted.
    if (outer.OnDrawItem) {
        outer.OnDrawItem(this, Canvas, r, Index);
        return;
    }

    const bool colors = outer.GetSelectorType() == stColor;
    const plat::TImageList* images = outer.GetImages();
    // Content priority: colour swatch in colour mode, then the item's picture, then its image-list
    // image.
    const bool picture = !colors && HasGraphic(item.GetImage());
    const bool listImage = !colors && !picture && images && item.GetImageIndex() >= 0;
    int boxW = 0;
    int boxH = 0;
    if (colors) {
        boxW = outer.GetColorBoxWidth();
        boxH = outer.GetColorBoxHeight();
    } else if (picture) {
        boxW = item.GetImage().GetWidth();
        boxH = item.GetImage().GetHeight();
    } else if (listImage) {
        boxW = images->GetWidth();
        boxH = images->GetHeight();
    }
    const bool hasBox = colors || picture || listImage;

    plat::TRect text = plat::Rect(r.Left + kItemOffSetX, r.Top + kItemOffSetY, r.Right - kItemOffSetX, r.Bottom - kItemOffSetY);
    plat::TRect box = text;
    Canvas.Font().Assign(look.Font());
    if (selected)
        Canvas.Font().SetColor(look.GetColorSelectedText());
    else if (hot)
        Canvas.Font().SetColor(look.GetColorHotText());

    const plat::HWND window = plat::WindowHandleOf(*this);
    const std::string& caption = item.GetCaption();
    const bool sideways = outer.GetItemLayout() == ilCaptionLeft || outer.GetItemLayout() == ilCaptionRight;
    auto drawBox = [&](int X, int Y) {
        if (colors) {
            // Swatches always get a black outline filled with the item's colour.
            Canvas.Pen().SetColor(plat::clBlack);
            Canvas.Brush().SetStyle(plat::bsSolid);
            Canvas.Brush().SetColor(item.GetColor());
            Canvas.Rectangle(X, Y, X + boxW, Y + boxH);
            return;
        }
        // Pictures stand centred beside a caption; a swatch keeps to the top.
        if (sideways)
            Y = box.Top + (box.Height() - boxH) / 2;
        if (picture)
            Canvas.Draw(X, Y, item.GetImage().GetGraphic());
        else if (listImage)
            images->Draw(Canvas, X, Y, item.GetImageIndex(), item.GetEnabled());
    };
    // Measures only, like the flag in GetItemSize; the later calls with true draw.
    auto measure = [&](const plat::TRect& Rect) { return DrawHtmlText(Canvas, caption, Rect, images, false, window); };
    // Moves the caption down to centre it only when it is shorter than the text area; a taller
    // caption stays at the top.
    auto centre = [&](const plat::TSize& Size) {
        if (Size.cy < text.Height())
            text.Top += (text.Height() - Size.cy) / 2;
    };

    switch (outer.GetItemLayout()) {
    case ilCaptionLeft:
        // The caption area gives up the box's width; the box then follows the measured caption
        // plus the gap.
        if (!caption.empty()) {
            text.Right -= boxW;
            const plat::TSize size = measure(text);
            centre(size);
            DrawHtmlText(Canvas, caption, text, images, true, window);
            box.Left = text.Left + size.cx + kCaptionGap;
        }
        drawBox(box.Left, box.Top);
        break;
    case ilCaptionRight:
        drawBox(box.Left, box.Top);
        if (hasBox)
            text.Left = box.Left + boxW + kCaptionGap;
        if (!caption.empty()) {
            centre(measure(text));
            DrawHtmlText(Canvas, caption, text, images, true, window);
        }
        break;
    case ilCaptionTop:
        if (!caption.empty()) {
            // The caption area gives up the box's height; with no caption the box is centred
            // vertically instead.
            text.Bottom -= boxH;
            const plat::TSize size = DrawHtmlText(Canvas, caption, text, images, true, window);
            box.Top = text.Top + size.cy + kCaptionGap;
        } else {
            box.Top += (box.Height() - boxH) / 2;
        }
        box.Left += (box.Width() - boxW) / 2;
        drawBox(box.Left, box.Top);
        break;
    case ilCaptionBottom:
        if (caption.empty())
            box.Top += (box.Height() - boxH) / 2;
        box.Left += (box.Width() - boxW) / 2;
        drawBox(box.Left, box.Top);
        if (hasBox)
            text.Top = box.Top + boxH + kCaptionGap;
        if (!caption.empty())
            DrawHtmlText(Canvas, caption, text, images, true, window);
        break;
    }
}

// Only rows touching the clip rectangle are visited; within them, an item is drawn only when it
// meets the clip and one of the parts of the paint region. An empty region means the whole clip.
void TCustomItemSelector::DrawItems(plat::TCanvas& Canvas)
{
    const plat::TRect clip = Canvas.GetClipRect();
    const TSelectorItems& items = FVezItemSelector->GetItems();
    auto needsPaint = [&](const plat::TRect& R) {
        if (!Intersects(R, clip))
            return false;
        return FPaintRegion.empty() ||
               std::any_of(FPaintRegion.begin(), FPaintRegion.end(), [&](const plat::TRect& P) { return Intersects(R, P); });
    };
    const auto [first, last] = ItemsInRows(clip);
    for (int i = first; i < last; ++i)
        if (needsPaint(items.GetItem(i).GetRect()))
            DrawItem(i, Canvas);
}

void TCustomItemSelector::PaintWindow(plat::TPaintContext& Context)
{
    // The region parts are kept only for this paint, then cleared so a later Paint outside it
    // draws everything within the clip.
    FPaintRegion = PaintRegionParts();
    plat::TCustomControl::PaintWindow(Context);
    FPaintRegion.clear();
}

void TCustomItemSelector::Paint()
{
    plat::TCustomControl::Paint();
    DrawItems(Canvas());
}

void TCustomItemSelector::MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    plat::TCustomControl::MouseDown(Button, Shift, X, Y);
    const int index = ItemAtPos(X, Y);
    // Clicks in gaps or on disabled items change nothing.
    if (index >= 0 && IsSelectable(index))
        SetItemIndex(index);
}

void TCustomItemSelector::MouseMove(plat::TShiftState Shift, int X, int Y)
{
    plat::TCustomControl::MouseMove(Shift, X, Y);
    int index = ItemAtPos(X, Y);
    // A disabled item under the pointer counts as no item, so nothing is hot there.
    if (index >= 0 && !IsSelectable(index))
        index = -1;
    if (index == FItemHot)
        return;
    SetItemHot(index);
    // The hint follows the item: the one showing goes so that the next shows this item's text.
    SetHint(index >= 0 ? FVezItemSelector->GetItems().GetItem(index).GetHint() : std::string());
    plat::HintManager::CancelHint();
}

void TCustomItemSelector::Dispatch(plat::TMessage& Message)
{
    // Leaving the panel clears the hot item.
    if (Message.Msg == plat::CM_MOUSELEAVE)
        SetItemHot(-1);
    plat::TCustomControl::Dispatch(Message);
}

// ---- TVezCustomItemSelector -------------------------------------------------------------------

TVezCustomItemSelector::TVezCustomItemSelector(plat::TComponent* AOwner)
    : plat::TScrollingWinControl(AOwner), FItems(std::make_unique<TSelectorItems>(this)),
      FItemAppearance(std::make_unique<TItemAppearance>(this))
{
    // Any change to the items lays the panel out again.
    FItems->OnChange = [this](plat::TObject*) { UpdateSelectorPanel(); };
    // Appearance changes are not acted on here; a font change reaches the sizes at the next layout
    // through the measure key.
    FItemAppearance->OnChange = [](plat::TObject*) {};
    // A list follows its thumb while it is dragged.
    VertScrollBar().SetTracking(true);
    SetAutoScroll(true);
    CreateSelectorPanel();
    UpdateSelectorPanel();
}

TVezCustomItemSelector::~TVezCustomItemSelector()
{
    // Detached first so that item changes during teardown do not lay out a panel that is being
    // deleted.
    FItems->OnChange = nullptr;
    // The panel reads the items and settings to its end, so it goes while they are still here.
    delete FItemSelectorPanel;
    FItemSelectorPanel = nullptr;
}

void TVezCustomItemSelector::CreateSelectorPanel()
{
    if (FItemSelectorPanel)
        return;
    // Created with this selector as owner, which the panel's constructor requires.
    FItemSelectorPanel = new TCustomItemSelector(this);
    FItemSelectorPanel->SetParent(this);
    FItemSelectorPanel->OnItemSelect = [this](plat::TObject* Sender) { DoItemSelect(Sender); };
}

void TVezCustomItemSelector::DoItemSelect(plat::TObject*)
{
    if (OnItemSelect)
        OnItemSelect(this);
}

void TVezCustomItemSelector::UpdateSelectorPanel()
{
    if (FItemSelectorPanel)
        FItemSelectorPanel->LayoutItems();
}

void TVezCustomItemSelector::SetItems(const TSelectorItems& Value)
{
    FItems->Assign(Value);
}

void TVezCustomItemSelector::SetSelectorType(TSelectorType Value)
{
    if (Value == FSelectorType)
        return;
    FSelectorType = Value;
    UpdateSelectorPanel();
}

void TVezCustomItemSelector::SetColumns(int Value)
{
    // Zero or negative column counts are ignored.
    if (Value == FColumns || Value <= 0)
        return;
    FColumns = Value;
    UpdateSelectorPanel();
}

void TVezCustomItemSelector::SetColorBoxWidth(int Value)
{
    if (Value == FColorBoxWidth)
        return;
    FColorBoxWidth = Value;
    UpdateSelectorPanel();
}

void TVezCustomItemSelector::SetColorBoxHeight(int Value)
{
    if (Value == FColorBoxHeight)
        return;
    FColorBoxHeight = Value;
    UpdateSelectorPanel();
}

void TVezCustomItemSelector::SetImages(plat::TImageList* Value)
{
    if (Value == FImages)
        return;
    // Registers for free notification so Notification can clear the pointer when the list is
    // destroyed.
    if (FImages)
        FImages->RemoveFreeNotification(this);
    FImages = Value;
    if (FImages)
        FImages->FreeNotification(this);
    UpdateSelectorPanel();
}

void TVezCustomItemSelector::SetItemAppearance(const TItemAppearance& Value)
{
    FItemAppearance->Assign(Value);
}

void TVezCustomItemSelector::Notification(plat::TComponent* AComponent, plat::TOperation Operation)
{
    plat::TScrollingWinControl::Notification(AComponent, Operation);
    // Only cleared while this control is not itself being destroyed.
    if (Operation == plat::opRemove && AComponent == FImages && !IsDestroying())
        FImages = nullptr;
}

int TVezCustomItemSelector::GetItemIndex() const
{
    return FItemSelectorPanel ? FItemSelectorPanel->GetItemIndex() : -1;
}

void TVezCustomItemSelector::SetItemIndex(int Value)
{
    if (!FItemSelectorPanel)
        return;
    // The selection's handler may free this selector with the drop-down that owns it.
    const plat::TControlRef<> alive(this);
    FItemSelectorPanel->SetItemIndex(Value);
    if (alive)
        ScrollItemInView(FItemSelectorPanel->GetItemIndex());
}

int TVezCustomItemSelector::GetItemHot() const
{
    return FItemSelectorPanel ? FItemSelectorPanel->GetItemHot() : -1;
}

// Runs a panel move through a member pointer, then scrolls to the hot item for hot moves or to the
// selection otherwise, unless a handler freed this control in between.
void TVezCustomItemSelector::MovePanel(void (TCustomItemSelector::*Move)(), bool FollowHot)
{
    if (!FItemSelectorPanel)
        return;
    const plat::TControlRef<> alive(this);
    (FItemSelectorPanel->*Move)();
    if (!alive)
        return;
    ScrollItemInView(FollowHot ? FItemSelectorPanel->GetItemHot() : FItemSelectorPanel->GetItemIndex());
}

void TVezCustomItemSelector::SelectFirst()
{
    MovePanel(&TCustomItemSelector::SelectFirst, false);
}

void TVezCustomItemSelector::SelectLast()
{
    MovePanel(&TCustomItemSelector::SelectLast, false);
}

void TVezCustomItemSelector::SelectNext()
{
    MovePanel(&TCustomItemSelector::SelectNext, false);
}

void TVezCustomItemSelector::SelectPrevious()
{
    MovePanel(&TCustomItemSelector::SelectPrevious, false);
}

void TVezCustomItemSelector::HotNext()
{
    MovePanel(&TCustomItemSelector::HotNext, true);
}

void TVezCustomItemSelector::HotPrevious()
{
    MovePanel(&TCustomItemSelector::HotPrevious, true);
}

bool TVezCustomItemSelector::LookupItem(const std::string& S)
{
    return FItemSelectorPanel && FItemSelectorPanel->LookupItem(S);
}

// Panel offsets are in this control's client coordinates, negative when scrolled down. With margin
// 2, an item from 100 to 124, panel top -40 and client height 60: top is 58 and bottom 86, so the
// position grows by 26. Nothing scrolls while the vertical bar is hidden.
void TVezCustomItemSelector::ScrollItemInView(int Index)
{
    if (!FItemSelectorPanel || Index < 0 || Index >= FItems->Count() || !VertScrollBar().IsScrollBarVisible())
        return;
    const int margin = VertScrollBar().GetMargin();
    const plat::TRect item = FItemSelectorPanel->GetItemRect(Index);
    const int top = item.Top - margin + FItemSelectorPanel->GetTop();
    int bottom = item.Bottom + margin + FItemSelectorPanel->GetTop();
    const int clientHeight = GetClientHeight();
    plat::TControlScrollBar& bar = VertScrollBar();
    if (top < 0) {
        bar.SetPosition(bar.GetPosition() + top);
    } else if (bottom > clientHeight) {
        // An item taller than the view shows its top.
        if (bottom - top > clientHeight)
            bottom = clientHeight + top;
        bar.SetPosition(bar.GetPosition() + bottom - clientHeight);
    }
}

// Whole rows that fit in the height, times the columns; a fixed amount is taken off while the
// horizontal bar shows. Row height comes from the first item.
int TVezCustomItemSelector::GetVisibleItemCount() const
{
    if (!FItemSelectorPanel || FItems->Count() == 0)
        return 0;
    const int itemHeightPx = FItemSelectorPanel->GetItemRect(0).Height();
    if (itemHeightPx <= 0)
        return 0;
    const int heightPx = GetHeight() - (HorzScrollBar().IsScrollBarVisible() ? 20 : 0);
    return std::max(0, heightPx / itemHeightPx) * FColumns;
}

plat::TPoint TVezCustomItemSelector::GetSelectorPanelSize() const
{
    if (!FItemSelectorPanel)
        return kNoPanelSize;
    return {FItemSelectorPanel->GetWidth(), FItemSelectorPanel->GetHeight()};
}

void TVezCustomItemSelector::Dispatch(plat::TMessage& Message)
{
    // Claims arrow keys and all other keys so that dialog navigation does not take them before the
    // selector sees them.
    if (Message.Msg == plat::WM_GETDLGCODE) {
        Message.Result = plat::DLGC_WANTARROWS | plat::DLGC_WANTALLKEYS;
        return;
    }
    plat::TScrollingWinControl::Dispatch(Message);
}

}  // namespace skelda::dropdowns
